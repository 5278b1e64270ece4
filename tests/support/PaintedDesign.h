#pragma once
// A design whose shapes paint with a linear gradient, a radial gradient, a
// pattern, a red text and a plain colour (tests/data/svg/picture-paint.svg),
// taken in as the upload page's Confirm takes an SVG; the canvas's drawing
// of it; and the comparison of a small picture with that drawing, region by
// region of each element. For tests linking the SVG model (editorview).

#include "TestSupport.h"

#include "SVGDocument/SVGDocument.h"
#include "SVGElement/SVGElementShape.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <functional>
#include <vector>

namespace paintfixture {

inline QByteArray file()
{
    QFile svg(testsupport::sourcePath(QStringLiteral("tests/data/svg/picture-paint.svg")));
    return svg.open(QIODevice::ReadOnly) ? svg.readAll() : QByteArray();
}

// The elements of the file in their order, with the box each has there and
// the parts of that box (as fractions of it) whose paint is compared: both
// ends of the linear gradient, the centre and the rim of the radial one,
// the pattern's tiles taken together, the text's glyphs, the plain shape.
struct Element {
    const char* name;
    QRectF box;
    std::vector<QRectF> regions;
};

inline const std::vector<Element>& elements()
{
    static const std::vector<Element> all = {
        {"linear gradient", QRectF(10, 10, 100, 60), {QRectF(0.05, 0.3, 0.15, 0.4), QRectF(0.8, 0.3, 0.15, 0.4)}},
        {"radial gradient", QRectF(150, 10, 60, 60), {QRectF(0.4, 0.4, 0.2, 0.2), QRectF(0.42, 0.14, 0.16, 0.1)}},
        {"pattern", QRectF(10, 100, 100, 60), {QRectF(0.1, 0.1, 0.8, 0.8)}},
        {"red text", QRectF(), {QRectF(0, 0, 1, 1)}},
        {"plain shape", QRectF(240, 10, 50, 60), {QRectF(0.2, 0.2, 0.6, 0.6)}},
    };
    return all;
}

inline void collectLeaves(CSVGElement* e, std::vector<CSVGElementShape*>& out)
{
    for (CSVGElement* child : e->childList()) {
        if (!child || !child->IsShape())
            continue;
        if (child->getNodeType() == SVGNode::G)
            collectLeaves(child, out);
        else
            out.push_back(static_cast<CSVGElementShape*>(child));
    }
}

// The file brought into `doc` as an upload; its leaves in the file's order
// (empty when it did not load).
inline std::vector<CSVGElementShape*> load(CSVGDocument& doc)
{
    std::vector<CSVGElementShape*> leaves;
    if (!doc.LoadSVGBuff(QString::fromUtf8(file()).toStdWString(), QStringLiteral("paint"), {}, {},
                         MaterialType_UserSvg, 0)
        || !testsupport::waitUntil([&] { return !doc.isBusy(); }))
        return leaves;
    collectLeaves(doc.GetRootSVGElement(), leaves);
    return leaves;
}

// The box of a leaf as the canvas draws it.
inline QRectF drawnBox(CSVGElementShape* leaf)
{
    return leaf->GetPainterPath().boundingRect();
}

// The canvas's drawing of `leaves` of the area `area` at the zoom `zoom`
// (pixels per unit), the document's scale set to it as the canvas sets it.
inline QImage canvas(CSVGDocument& doc, const std::vector<CSVGElementShape*>& leaves, const QRectF& area,
                     double zoom = 1)
{
    doc.SetScale(static_cast<float>(zoom));
    QImage image((area.size() * zoom).toSize(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(zoom, zoom);
    painter.translate(-area.topLeft());
    const QTransform view = painter.transform();
    CSVGMatrix at(static_cast<float>(view.m11()), 0, 0, static_cast<float>(view.m22()), static_cast<float>(view.dx()),
                  static_cast<float>(view.dy()));
    for (CSVGElementShape* leaf : leaves)
        leaf->Draw(&painter, &at);
    painter.end();
    doc.SetScale(1);
    return image;
}

// The mean colour of the pixels of `image` inside `area` (its own pixels),
// the colour weighted by coverage; its alpha the mean coverage.
inline QColor meanColour(const QImage& image, const QRectF& area)
{
    const QRect pixels = area.toAlignedRect().intersected(image.rect());
    double r = 0, g = 0, b = 0, a = 0;
    int count = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            r += c.redF() * c.alphaF();
            g += c.greenF() * c.alphaF();
            b += c.blueF() * c.alphaF();
            a += c.alphaF();
            ++count;
        }
    if (count == 0 || a <= 0)
        return QColor(0, 0, 0, 0);
    return QColor::fromRgbF(r / a, g / a, b / a, a / count);
}

inline QString describe(const QColor& c)
{
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
}

inline bool alike(const QColor& a, const QColor& b, int tolerance)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
           && qAbs(a.blue() - b.blue()) <= tolerance && qAbs(a.alpha() - b.alpha()) <= tolerance;
}

inline QRectF part(const QRectF& box, const QRectF& fraction)
{
    return QRectF(box.x() + fraction.x() * box.width(), box.y() + fraction.y() * box.height(),
                  fraction.width() * box.width(), fraction.height() * box.height());
}

// Compares each region of the element `index` of the file (its box in the
// reference `box`, its box in the picture `shown`), in `picture` and in
// `reference`; empty when they agree within `tolerance`, else what differs.
inline QString comparePaint(const QImage& picture, const QRectF& shown, const QImage& reference, const QRectF& box,
                            size_t index, int tolerance)
{
    QString differences;
    const Element& element = elements().at(index);
    for (const QRectF& fraction : element.regions) {
        const QColor seen = meanColour(picture, part(shown, fraction));
        const QColor expected = meanColour(reference, part(box, fraction));
        if (!alike(seen, expected, tolerance))
            differences += QStringLiteral("%1 at %2,%3: %4, the canvas %5\n")
                               .arg(QLatin1String(element.name))
                               .arg(fraction.x())
                               .arg(fraction.y())
                               .arg(describe(seen), describe(expected));
    }
    return differences;
}

}  // namespace paintfixture
