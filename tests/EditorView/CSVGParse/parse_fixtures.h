#pragma once
// Shared helpers of the project format and parse worker tests.

#include "CSVGParse/CSVGParse.h"
#include "SVGDocument/SVGDocument.h"
#include "SVGElement/SVGElementShape.h"
#include "SVGGlobal.h"
#include "Undo/SVGElementLife.h"
#include "TestSupport.h"

#include <QMetaObject>
#include <QMutex>
#include <QThread>

#include <functional>
#include <utility>
#include <vector>

namespace parsefx {

inline QString ws(const std::wstring& s)
{
    return QString::fromStdWString(s);
}

inline QString attr(CSVGElement* e, const wchar_t* name)
{
    return e ? ws(e->getAttribute(name)) : QString();
}

inline CSVGElementShape* shape(CSVGElement* e)
{
    return e && e->IsShape() ? static_cast<CSVGElementShape*>(e) : nullptr;
}

// Runs `work` on the document's worker thread and waits for it.
inline CSVGElement* onWorker(CSVGDocument& doc, const std::function<CSVGElement*(CSVGParse*)>& work)
{
    CSVGParse* worker = doc.svgParse();
    CSVGElement* result = nullptr;
    QMetaObject::invokeMethod(
        worker, [&]() { result = work(worker); }, Qt::BlockingQueuedConnection);
    return result;
}

// Family of the font file shipped with the tests, loaded once.
inline QString testFontFamily()
{
    return testsupport::fontFamily(QStringLiteral("tests/EditorView/fonts/DejaVuSansMono.ttf"));
}

// Elements a worker result handed over, with their life serials, recorded
// on the worker thread as the result is emitted.
class ResultRecorder {
public:
    void record(CSVGElement* e)
    {
        if (!e)
            return;
        QMutexLocker lock(&m_mutex);
        m_seen.emplace_back(e, svgElementLife::serial(e));
    }
    int count() const
    {
        QMutexLocker lock(&m_mutex);
        return static_cast<int>(m_seen.size());
    }
    int alive() const
    {
        QMutexLocker lock(&m_mutex);
        int n = 0;
        for (const auto& seen : m_seen)
            if (svgElementLife::isAlive(seen.first, seen.second))
                ++n;
        return n;
    }

private:
    mutable QMutex m_mutex;
    std::vector<std::pair<CSVGElement*, quint64>> m_seen;
};

}  // namespace parsefx
