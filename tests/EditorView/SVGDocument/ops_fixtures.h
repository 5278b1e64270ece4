#pragma once
// Small trees of real elements for the document operation tests (boolean
// commands, slice, offset, distortion, layer drag), on top of the editing
// core's fixtures, and a capture of the debug log.

#include "../Edit/edit_fixtures.h"

#include <QMutex>
#include <QPainterPath>
#include <QString>
#include <QStringList>
#include <QUndoStack>

namespace opsfx {

using editfx::childIds;
using editfx::qs;
using editfx::selectionIds;
using editfx::settle;
using editfx::sh;

inline QString attr(CSVGElement* e, const wchar_t* name)
{
    return QString::fromStdWString(e->getAttribute(name));
}

// A path element with the given outline, appended to `parent` when given.
inline CSVGElementShape* pathOf(CSVGDocument& doc, const QPainterPath& outline, const std::wstring& id,
                                CSVGElement* parent = nullptr)
{
    auto* p = sh(doc.createElement(L"path"));
    p->setAttribute(L"d", global.pathToString(outline), false);
    p->setAttribute(L"id", id, false);
    settle(p);
    if (parent)
        parent->addChild(p, true, false);
    return p;
}

inline CSVGElementShape* rectPath(CSVGDocument& doc, qreal x, qreal y, qreal w, qreal h, const std::wstring& id,
                                  CSVGElement* parent = nullptr)
{
    QPainterPath outline;
    outline.addRect(QRectF(x, y, w, h));
    return pathOf(doc, outline, id, parent);
}

// A container ("g", "merge" with a kind, "distort") appended to `parent`.
inline CSVGElementShape* container(CSVGDocument& doc, const wchar_t* tag, const std::wstring& id, CSVGElement* parent,
                                   int mergeKind = -1)
{
    auto* c = sh(doc.createElement(tag));
    if (mergeKind >= 0)
        c->setMergeType(mergeKind);
    c->setAttribute(L"id", id, false);
    parent->addChild(c, true, false);
    return c;
}

inline void selectOnly(CSVGDocument& doc, std::initializer_list<CSVGElement*> elements)
{
    doc.ClearAllSelect();
    for (CSVGElement* e : elements)
        doc.AddToSelect(e, QColor(Qt::green), false);
}

// Collects the debug lines written while it lives.
class LogCapture {
public:
    LogCapture()
    {
        current() = this;
        m_previous = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture()
    {
        qInstallMessageHandler(m_previous);
        current() = nullptr;
    }
    bool contains(const QString& line) const
    {
        QMutexLocker lock(&m_mutex);
        return m_lines.contains(line);
    }
    QStringList lines() const
    {
        QMutexLocker lock(&m_mutex);
        return m_lines;
    }

private:
    static LogCapture*& current()
    {
        static LogCapture* capture = nullptr;
        return capture;
    }
    static void handle(QtMsgType, const QMessageLogContext&, const QString& message)
    {
        if (LogCapture* c = current()) {
            QMutexLocker lock(&c->m_mutex);
            c->m_lines << message;
        }
    }
    mutable QMutex m_mutex;
    QStringList m_lines;
    QtMessageHandler m_previous = nullptr;
};

}  // namespace opsfx
