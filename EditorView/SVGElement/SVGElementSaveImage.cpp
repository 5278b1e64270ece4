// An element drawn into a picture of its own: the outlines of its leaves
// scaled to fit the picture and centred, each leaf filled (with the colour,
// gradient or pattern the canvas fills it with) and stroked by its cut
// type, pictures drawn as pictures, hidden leaves faded.

#include "SVGElement.h"
#include "SVGElementShape.h"

#include "SVGElementImage/SVGElementImage.h"
#include "SVGGlobal.h"

#include <QLineF>
#include <QPainter>
#include <QTransform>

#include <algorithm>

namespace {

QString ctypeOf(CSVGElement* e)
{
    return QString::fromStdWString(e->getAttribute(L"ctype"));
}

bool isHidden(CSVGElement* e)
{
    const std::wstring v = e->getAttribute(L"visibility");
    return v == L"hidden" || v == L"none";
}

bool isAttachOrFlatten(CSVGElement* e)
{
    return e->getNodeType() == SVGNode::Merge
           && (e->getMergeType() == MERGE_ATTACH || e->getMergeType() == MERGE_FLATTEN);
}

// Which column of the pen table applies.
enum class PenColumn { Shape, Text, Outline };

struct PenWidths {
    qreal w1 = 1;
    qreal w2 = 2;
    qreal w3 = 3;
    qreal s = 1;
};

bool hasNoFill(const QString& c)
{
    static const QStringList kinds = {QStringLiteral("_ct_hb"),  QStringLiteral("_ct_yd"), QStringLiteral("_ct_dk"),
                                      QStringLiteral("_ct_ax"),  QStringLiteral("_ct_ck"), QStringLiteral("_ct_yw"),
                                      QStringLiteral("_ct_bzy"), QStringLiteral("_ct_kh")};
    return kinds.contains(c);
}

QPen blackPen(qreal width)
{
    QPen pen(QColor(QStringLiteral("#000000")));
    pen.setWidthF(width);
    return pen;
}

QPen penFor(CSVGElementShape* leaf, const QString& c, PenColumn column, const PenWidths& w, bool mergeOutline)
{
    if (c == QLatin1String("_ct_hb") || c == QLatin1String("_ct_bzy")) {
        QPen pen = leaf->GetSignalPen();
        pen.setWidthF(pen.widthF() * w.s);
        return pen;
    }
    if (c == QLatin1String("_ct_ck") || c == QLatin1String("_ct_yw") || c == QLatin1String("_ct_kh")) {
        QPen pen = blackPen(column == PenColumn::Shape ? w.w1 : 1.0);
        if (c == QLatin1String("_ct_ck"))
            pen.setDashPattern({5.0, 2.5});
        else
            pen.setDashPattern({10.0, 5.0});
        return pen;
    }
    if (c == QLatin1String("_ct_yd")) {
        QPen pen(QColor(26, 153, 162));
        pen.setStyle(Qt::SolidLine);
        pen.setWidthF(mergeOutline ? w.w3 : 1.0);
        return pen;
    }
    if (c == QLatin1String("_ct_pc"))
        return leaf->GetSignalPen();
    if (c == QLatin1String("_ct_ax"))
        return blackPen(column == PenColumn::Shape ? w.w2 : 2.0);
    return blackPen(column == PenColumn::Text ? 0.1 : 1.0);
}

QColor faded(QColor colour)
{
    colour.setAlphaF(0.3);
    return colour;
}

class LeafPainter {
public:
    LeafPainter(QPainter& painter, const QTransform& fit, const PenWidths& widths)
        : m_painter(painter), m_fit(fit), m_widths(widths)
    {}

    void paintLeaf(CSVGElementShape* leaf)
    {
        switch (leaf->getNodeType()) {
        case SVGNode::Image: paintPicture(leaf); break;
        case SVGNode::Line: paintLine(leaf); break;
        case SVGNode::Merge:
            if (isAttachOrFlatten(leaf)) {
                for (CSVGElement* part : leaf->GetAllChildElement()) {
                    if (!part || !part->IsShape())
                        continue;
                    auto* shape = static_cast<CSVGElementShape*>(part);
                    if (part->getNodeType() == SVGNode::Image)
                        paintPicture(shape);
                    else if (part->getNodeType() == SVGNode::Merge)
                        paintPath(shape, mergeOutline(shape), PenColumn::Outline, true);
                    else
                        paintPath(shape, shape->GetPainterPath(), PenColumn::Outline, false);
                }
            } else {
                paintPath(leaf, mergeOutline(leaf), PenColumn::Outline, true);
            }
            break;
        case SVGNode::Text: paintPath(leaf, leaf->GetPainterPath(), PenColumn::Text, false); break;
        default: paintPath(leaf, leaf->GetPainterPath(), PenColumn::Shape, false); break;
        }
    }

    static QPainterPath mergeOutline(CSVGElementShape* merge)
    {
        return isHidden(merge) ? merge->GetMergePath() : merge->GetPainterPath();
    }

private:
    void choose(CSVGElementShape* leaf, PenColumn column, bool outline, QPen& pen, QBrush& brush)
    {
        const QString c = ctypeOf(leaf);
        const bool ownBrush = !hasNoFill(c);
        brush = ownBrush ? leaf->canvasFill() : QBrush(Qt::NoBrush);
        pen = penFor(leaf, c, column, m_widths, outline);
        if (isHidden(leaf)) {
            pen.setColor(faded(pen.color()));
            if (ownBrush)
                brush.setColor(faded(brush.color()));
        }
    }

    void paintPicture(CSVGElementShape* leaf)
    {
        auto* picture = dynamic_cast<CSVGElementImage*>(leaf);
        if (!picture)
            return;
        m_painter.save();
        m_painter.setTransform(leaf->getTotalQTransform() * m_fit);
        m_painter.drawImage(QPointF(0, 0), picture->getImage());
        m_painter.restore();
    }

    void paintLine(CSVGElementShape* leaf)
    {
        QPen pen;
        QBrush brush;
        choose(leaf, PenColumn::Outline, false, pen, brush);
        auto coordinate = [leaf](const wchar_t* name) {
            return static_cast<qreal>(global.strtoi(leaf->getAttribute(name)));
        };
        const QLineF segment(coordinate(L"x1"), coordinate(L"y1"), coordinate(L"x2"), coordinate(L"y2"));
        m_painter.save();
        m_painter.setTransform(m_fit);
        m_painter.setBrush(brush);
        m_painter.setPen(pen);
        m_painter.drawLine(segment);
        m_painter.restore();
    }

    void paintPath(CSVGElementShape* leaf, const QPainterPath& path, PenColumn column, bool outline)
    {
        QPen pen;
        QBrush brush;
        choose(leaf, column, outline, pen, brush);
        m_painter.save();
        m_painter.setTransform(m_fit);
        // A gradient or a pattern fades as a whole.
        if (isHidden(leaf) && brush.style() != Qt::SolidPattern)
            m_painter.setOpacity(0.3);
        m_painter.fillPath(path, brush);
        m_painter.setOpacity(1);
        m_painter.resetTransform();
        m_painter.strokePath(m_fit.map(path), pen);
        m_painter.restore();
    }

    QPainter& m_painter;
    QTransform m_fit;
    PenWidths m_widths;
};

}  // namespace

QImage CSVGElement::SaveElementImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    if (image.isNull())
        return image;
    image.fill(Qt::transparent);

    QList<CSVGElementShape*> leaves;
    for (CSVGElement* e : GetAllChildElementByGroup())
        if (e && e->IsShape())
            leaves.append(static_cast<CSVGElementShape*>(e));

    QPainterPath outline;
    for (CSVGElementShape* leaf : leaves) {
        if (leaf->getNodeType() == SVGNode::Merge) {
            leaf->setPathHasChanged(false);
            outline.addPath(LeafPainter::mergeOutline(leaf));
        } else {
            outline.addPath(leaf->GetPainterPath());
        }
    }

    // A thin outline is widened so it can be scaled.
    QRectF box = outline.boundingRect();
    bool lineStyled = false;
    if (m_nodeType == SVGNode::Line) {
        if (box.width() < 1)
            box.adjust(-10, 0, 10, 0);
        else if (box.height() < 1)
            box.adjust(0, -10, 0, 10);
    } else if (IsShape()) {
        const LINE_TYPE type = static_cast<CSVGElementShape*>(this)->getLineType();
        if (type == 1) {
            box.adjust(-10, 0, 10, 0);
        } else if (type == 2) {
            box.adjust(0, -10, 0, 10);
            lineStyled = true;
        }
    }

    const qreal W = width;
    const qreal H = height;
    const qreal w = box.width();
    const qreal h = box.height();
    qreal sx = 1;
    qreal sy = 1;
    if (w < W && h < H) {
        if (w > h)
            sx = sy = W / w;
        else if (h > w)
            sx = sy = H / h;
    } else {
        const qreal longest = std::max(w, h);
        sx = W / longest;
        sy = H / longest;
    }
    QTransform fit;
    fit.translate(W / 2 - sx * w / 2, H / 2 - sy * h / 2);
    fit.scale(sx, sy);
    fit.translate(-box.x(), -box.y());

    PenWidths widths;
    widths.s = std::max(sx, sy);
    if (lineStyled) {
        widths.w1 = 1 / widths.s;
        widths.w2 = 2 / widths.s;
        widths.w3 = 1 / widths.s;
    }

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    LeafPainter leafPainter(painter, fit, widths);
    for (CSVGElementShape* leaf : leaves)
        leafPainter.paintLeaf(leaf);
    painter.end();
    return image;
}
