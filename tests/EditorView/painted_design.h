// What a design paints, fill by fill as the canvas fills it (a text's runs
// each in its own paint where the canvas tells them apart), and a picture
// of those fills: two generations of one design (saved and opened again,
// restored after a crash) are compared by their pictures.

#pragma once

#include "SVGDocument/SVGDocument.h"
#include "SVGElement/SVGElement.h"
#include "SVGElement/SVGElementShape.h"
#include "SVGElementTextServices.h"

#include <QImage>
#include <QPainter>
#include <QStringList>

namespace painted {

struct Fill {
    QColor colour;
    QPainterPath outline;
};

inline QColor fillColour(CSVGElementShape* shape)
{
    return shape->HasSingleBrush() ? shape->GetSingleBrush().color() : QColor();
}

inline void collect(CSVGElement* element, QList<Fill>& out)
{
    if (!element || !element->IsShape())
        return;
    auto* shape = static_cast<CSVGElementShape*>(element);
    const unsigned short type = element->getNodeType();
    if (type == SVGNode::Text) {
        QList<QPair<QPainterPath, CSVGElementShape*>> runs;
        auto* text = dynamic_cast<CSVGTextServices*>(element);
        if (text && text->runOutlines(runs)) {
            for (const auto& run : runs)
                out.append({run.second->HasSingleBrush() ? fillColour(run.second) : fillColour(shape), run.first});
        } else {
            out.append({fillColour(shape), shape->GetPainterPath()});
        }
        return;
    }
    if (type == SVGNode::G || type == SVGNode::Svg || type == SVGNode::Merge || type == SVGNode::Distort) {
        for (CSVGElement* child : element->childList())
            collect(child, out);
        return;
    }
    out.append({fillColour(shape), shape->GetPainterPath()});
}

// The fills of a document's design, in drawing order.
inline QList<Fill> fills(CSVGDocument& document)
{
    QList<Fill> out;
    if (CSVGElement* root = document.GetRootSVGElement())
        for (CSVGElement* child : root->childList())
            collect(child, out);
    return out;
}

inline QRectF frameOf(const QList<Fill>& fills)
{
    QRectF frame;
    for (const Fill& fill : fills)
        frame |= fill.outline.boundingRect();
    return frame.adjusted(-2, -2, 2, 2);
}

// The fills drawn in their colours on white, `frame` (in the design's
// units) spread over `width` pixels, without smoothing.
inline QImage picture(const QList<Fill>& fills, const QRectF& frame, int width = 800)
{
    const double scale = width / frame.width();
    QImage image(width, qMax(1, qRound(frame.height() * scale)), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(scale, scale);
    painter.translate(-frame.topLeft());
    for (const Fill& fill : fills)
        painter.fillPath(fill.outline, fill.colour);
    return image;
}

// The colours a picture shows besides its white ground.
inline QStringList colours(const QImage& image)
{
    QStringList names;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (pixel != qRgb(255, 255, 255) && !names.contains(QColor(pixel).name()))
                names << QColor(pixel).name();
        }
    names.sort();
    return names;
}

// Whether `later` paints what `first` paints: the same colours, and in
// their pixels at most `share` of the ink of `first` differing. A text of
// one run is filled by the union of its glyphs, whose curves the union
// flattens (a turned text's edges move by some hundredths of a unit, 2 %
// of its ink); a run moved by half a unit differs in a third of its ink.
// `why` tells what differs.
inline bool samePicture(const QImage& first, const QImage& later, QString& why, double share = 0.03)
{
    if (first.size() != later.size()) {
        why = QStringLiteral("pictures of different sizes");
        return false;
    }
    const QStringList a = colours(first);
    const QStringList b = colours(later);
    if (a != b) {
        why = QStringLiteral("colours %1 became %2").arg(a.join(QLatin1Char(' ')), b.join(QLatin1Char(' ')));
        return false;
    }
    int ink = 0;
    int differing = 0;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x) {
            const QRgb pixel = first.pixel(x, y);
            ink += pixel != qRgb(255, 255, 255) ? 1 : 0;
            differing += pixel != later.pixel(x, y) ? 1 : 0;
        }
    if (ink == 0 || differing > share * ink) {
        why = QStringLiteral("%1 of %2 pixels of ink differ").arg(differing).arg(ink);
        return false;
    }
    return true;
}

}  // namespace painted
