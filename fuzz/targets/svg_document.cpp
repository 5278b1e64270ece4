// An SVG document read from a buffer the way a file is loaded, drawn as the
// canvas draws its shapes (their paint servers included), saved, the save
// reopened and saved again, and the text drawn as a small picture (its own
// size read from the root's size or view box). Every save is well-formed
// XML, the reopened design draws as many shapes as the one saved, the
// second save equals the first (fuzz::comparableSave), and a
// save never holds a non-finite number the input did not spell out itself.

#include "FuzzSupport.h"
#include "SvgSaves.h"

#include "SVGDocument/SVGDocument.h"
#include "SVGElement/SVGElementShape.h"

#include <QImage>
#include <QPainter>

#include <string>
#include <vector>

namespace {

// Every shape of the document that draws itself (groups draw nothing of
// their own), on a small picture.
void draw(CSVGDocument& document)
{
    CSVGElement* root = document.GetRootSVGElement();
    if (!root)
        return;
    std::vector<CSVGElement*> all;
    root->GetAllElementFlat(all, false);
    QImage picture(64, 64, QImage::Format_ARGB32_Premultiplied);
    picture.fill(0);
    QPainter painter(&picture);
    CSVGMatrix identity;
    for (CSVGElement* e : all)
        if (e && e->IsShape() && !e->IsGroup())
            static_cast<CSVGElementShape*>(e)->Draw(&painter, &identity);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    if (size > 1024 * 1024)
        return 0;
    const QString text = fuzz::utf8(data, size);
    const bool spelledOut = fuzz::holdsNonFiniteNumber(text);
    {
        CSVGDocument document;
        document.LoadFromBuff(text.toStdWString(), QStringLiteral("fuzz"));
        draw(document);
        fuzz::checkSaves(document, spelledOut);
    }
    (void)CSVGDocument::SVGFileAsImage(text.toStdWString(), [](const QSize&) { return QSize(8, 8); });
    fuzz::settle();
    return 0;
}
