// SVG text through the parse worker's reader, the way a material, an
// upload and pasted markup are read: read on the worker into a tree of its
// own (its structure prepared as an imported file's), handed over, written,
// and the written elements loaded into a document whose saves are checked
// as a file's (fuzz::checkSaves).

#include "FuzzSupport.h"
#include "SvgSaves.h"

#include "CSVGParse/CSVGParse.h"
#include "SVGDocument/SVGDocument.h"

#include <QMetaObject>

#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    if (size > 256 * 1024)
        return 0;
    const std::wstring text = fuzz::utf8(data, size).toStdWString();
    {
        CSVGDocument document;
        CSVGParse* worker = document.svgParse();
        CSVGElement* read = nullptr;
        QMetaObject::invokeMethod(
            worker, [&]() { read = worker->readSvgForPaste(text); }, Qt::BlockingQueuedConnection);
        if (read) {
            document.parseHandover().received(read);
            const std::unique_ptr<CSVGElement> root(read);
            std::wstring written;
            root->Toxml(written, 0);
            CSVGDocument again;
            const std::wstring file = L"<svg xmlns=\"http://www.w3.org/2000/svg\">" + written + L"</svg>";
            again.LoadFromBuff(file, QStringLiteral("again"));
            fuzz::checkSaves(again, fuzz::holdsNonFiniteNumber(QString::fromStdWString(file)));
        }
    }
    fuzz::settle();
    return 0;
}
