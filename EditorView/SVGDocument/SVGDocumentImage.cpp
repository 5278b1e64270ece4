// The design rendered into a picture: every visible leaf drawn the way its
// cut type looks on the mat (not with its screen styling; filled with the
// colour, gradient or pattern the canvas fills it with; texts as the canvas
// paints them), fitted with a margin and centred; and SVG text rendered
// through a temporary document.

#include "SVGDocument.h"
#include "SVGDocumentEditCommon.h"

#include "AppConstants.h"
#include "JsonNumber.h"
#include "SVGElementImage/SVGElementImage.h"
#include "SVGGlobal.h"
#include "SVGUnits.h"

#include <QLineF>
#include <QPainter>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace svgedit;

namespace {

// The colour of guides in the picture.
const QColor kGuideColour(26, 153, 162);

void preparePainter(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

// Pen and brush of a leaf by its cut type ("pre-ctype" is the cut type a
// leaf had before a flatten made it print-then-cut).
void penAndBrush(CSVGElementShape* leaf, float zoom, QPen& pen, QBrush& brush)
{
    const QString c = QString::fromStdWString(leaf->getAttribute(L"ctype"));
    QPen start = leaf->GetSignalPen();
    start.setJoinStyle(Qt::MiterJoin);
    start.setCapStyle(Qt::SquareCap);
    auto black = [&start](qreal width) {
        QPen p = start;
        p.setColor(QColor(QStringLiteral("#000000")));
        p.setWidthF(width);
        return p;
    };
    brush = QBrush(Qt::NoBrush);
    if (c == CTYPE_HB || c == CTYPE_BZY) {
        pen = start;
    } else if (c == CTYPE_CK || c == CTYPE_YW || c == CTYPE_KH) {
        pen = black(1.0);
        QVector<qreal> dashes =
            start.style() == Qt::SolidLine || start.style() == Qt::NoPen ? QVector<qreal>() : start.dashPattern();
        if (!dashes.isEmpty() && zoom > 0) {
            for (qreal& d : dashes)
                d /= zoom;
            pen.setDashPattern(dashes);
        }
    } else if (c == CTYPE_YD) {
        pen = QPen();
        pen.setWidthF(1.0);
        pen.setColor(kGuideColour);
    } else if (c == CTYPE_PC) {
        brush = leaf->canvasFill();
        pen = leaf->getAttribute(L"pre-ctype") == CTYPE_HB.toStdWString() ? start : QPen(Qt::NoPen);
    } else if (c == CTYPE_WL) {
        pen = black(2.0);
    } else if (c == CTYPE_DK) {
        pen = black(1.0);
    } else {
        brush = leaf->canvasFill();
        pen = black(1.0);
    }
}

// Fills under the fitting transform, strokes in picture pixels.
void fillAndStroke(QPainter& painter, const QTransform& fit, const QPainterPath& outline, const QPen& pen,
                   const QBrush& brush)
{
    painter.setTransform(fit);
    painter.fillPath(outline, brush);
    painter.resetTransform();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(pen);
    painter.drawPath(fit.map(outline));
    painter.setTransform(fit);
}

// The transform that fits `box` into a picture of W x H and centres it.
QTransform fitting(const QRectF& box, int width, int height)
{
    const double W = width;
    const double H = height;
    const double w = box.width();
    const double h = box.height();
    float sx = 1.0f;
    float sy = 1.0f;
    if (w < W && h < H) {
        if (w > h)
            sx = sy = static_cast<float>(W / w);
        else if (h > w)
            sx = sy = static_cast<float>(H / h);
    } else {
        const double m = std::max(w, h);
        sx = static_cast<float>(W / m);
        sy = static_cast<float>(H / m);
    }
    QTransform fit;
    fit.translate(box.x(), box.y());
    fit.scale(sx, sy);
    fit.translate(-box.x(), -box.y());
    const QPointF centre = fit.mapRect(box).center();
    return fit * QTransform::fromTranslate(W / 2 - centre.x(), H / 2 - centre.y());
}

}  // namespace

QImage CSVGDocument::SaveElementImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    if (image.isNull())
        return image;
    image.fill(QColor(255, 255, 255, 0));
    if (!m_root)
        return image;

    std::vector<CSVGElementShape*> leaves;
    for (CSVGElement* e : m_root->GetAllChildElementByAttachAndFlat()) {
        CSVGElementShape* s = shape(e);
        if (s && !isHidden(e))
            leaves.push_back(s);
    }

    QPainterPath outline;
    for (CSVGElementShape* leaf : leaves) {
        if (leaf->getNodeType() == SVGNode::Merge) {
            leaf->setPathHasChanged(false);
            outline.addPath(leaf->GetMergePath());
        } else {
            outline.addPath(leaf->GetPainterPath());
        }
    }
    const QRectF box = outline.boundingRect().adjusted(-20, -20, 20, 20);
    const QTransform fit = fitting(box, width, height);

    QPainter painter(&image);
    preparePainter(painter);
    painter.setTransform(fit);
    const float zoom = getScale();
    const double pixelsPerUnit = std::sqrt(std::abs(fit.determinant()));
    for (CSVGElementShape* leaf : leaves) {
        QPen pen;
        QBrush brush;
        switch (leaf->getNodeType()) {
        case SVGNode::Text:
            // As the canvas paints it: a text without a colour of its own
            // is white and shows by its outline, one pixel wide as on the
            // screen.
            painter.setTransform(fit);
            leaf->DrawTextLook(&painter, pixelsPerUnit);
            break;
        case SVGNode::Line: {
            penAndBrush(leaf, zoom, pen, brush);
            auto at = [leaf](const wchar_t* name) { return static_cast<int>(leaf->getFloatAttribute(name)); };
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            const QLineF segment(at(L"x1"), at(L"y1"), at(L"x2"), at(L"y2"));
            painter.drawLines(&segment, 1);
            break;
        }
        case SVGNode::Image:
            if (auto* picture = dynamic_cast<CSVGElementImage*>(leaf)) {
                painter.setTransform(leaf->getTotalQTransform() * fit);
                painter.drawImage(QPointF(0, 0), picture->getImage());
                painter.setTransform(fit);
            }
            break;
        default:
            penAndBrush(leaf, zoom, pen, brush);
            fillAndStroke(painter, fit, leaf->GetPainterPath(), pen, brush);
            break;
        }
    }
    painter.end();
    return image;
}

// ---------------------------------------------------------------------------
// SVG text as a picture

namespace {

// SVG text read into a temporary document and normalised there; its
// top-level svg element. The
// holder, and with it the read elements, goes before the document.
class TemporaryDrawing {
public:
    explicit TemporaryDrawing(const std::wstring& svg) : m_holder(&m_document, L"document", SVGNode::Document)
    {
        m_document.ParserBuffer(svg.c_str(), &m_holder);
        for (CSVGElement* e : m_holder.childList()) {
            if (e && e->getNodeType() == SVGNode::Svg) {
                m_root = e;
                break;
            }
        }
        // Normalised as a loaded design is, so shapes carry cut types and
        // the styles the canvas draws with.
        if (m_root)
            m_document.outputTagName(m_root);
    }
    TemporaryDrawing(const TemporaryDrawing&) = delete;
    TemporaryDrawing& operator=(const TemporaryDrawing&) = delete;

    CSVGElement* root() const { return m_root; }

    std::vector<CSVGElementShape*> shapes() const
    {
        std::vector<CSVGElementShape*> out;
        if (m_root)
            for (CSVGElement* e : m_root->childList())
                if (CSVGElementShape* s = shape(e))
                    out.push_back(s);
        return out;
    }

    QRectF bounds() const
    {
        QRectF box;
        for (CSVGElementShape* s : shapes())
            box = box.united(s->GetPainterPath().boundingRect());
        return box;
    }

    // The root's "width" and "height", or the viewBox's size when either is
    // a percentage or below 2, or a physical length (the saved file of such
    // a page draws in points, the viewBox giving the page in them).
    QSize rootSize() const
    {
        if (!m_root)
            return QSize();
        const std::wstring w = m_root->getAttribute(L"width");
        const std::wstring h = m_root->getAttribute(L"height");
        // A size beyond the range of int reads as 0 (no size).
        const int width = Jxen::truncatedInt(global.atof_3(w)).value_or(0);
        const int height = Jxen::truncatedInt(global.atof_3(h)).value_or(0);
        const bool percent = w.find(L'%') != std::wstring::npos || h.find(L'%') != std::wstring::npos;
        const bool physical = svgunits::isPhysicalLength(w) || svgunits::isPhysicalLength(h);
        if (!percent && !physical && width >= 2 && height >= 2)
            return QSize(width, height);
        const QStringList numbers = QString::fromStdWString(m_root->getAttribute(L"viewBox"))
                                        .split(QRegularExpression(QStringLiteral("[ ;,]+")), Qt::SkipEmptyParts);
        if (numbers.size() < 4)
            return QSize(width, height);
        return QSize(Jxen::truncatedInt(numbers.at(2).toDouble()).value_or(0),
                     Jxen::truncatedInt(numbers.at(3).toDouble()).value_or(0));
    }

    // Elements draw in document units under the painter's transform.
    void draw(QPainter& painter, const CSVGMatrix& matrix) const
    {
        painter.setTransform(global.SVGMatrixToQTransform(matrix));
        for (CSVGElementShape* s : shapes())
            s->Draw(&painter, &matrix);
    }

private:
    CSVGDocument m_document;
    CSVGElement m_holder;
    CSVGElement* m_root = nullptr;
};

}  // namespace

QImage CSVGDocument::SVGFileAsImageBound(const std::wstring& svg)
{
    TemporaryDrawing drawing(svg);
    const QRectF box = drawing.bounds();
    const bool empty = !(box.width() > 0 && box.height() > 0);
    QImage image(empty ? QSize(20, 20) : box.toAlignedRect().size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    if (empty)
        return image;
    QPainter painter(&image);
    preparePainter(painter);
    drawing.draw(painter, CSVGMatrix(1, 0, 0, 1, static_cast<float>(-box.x()), static_cast<float>(-box.y())));
    return image;
}

QImage CSVGDocument::SVGFileAsImage(const std::wstring& svg, const std::wstring& type)
{
    TemporaryDrawing drawing(svg);
    const QSize size = drawing.rootSize().expandedTo(QSize(1, 1));
    const bool jpg = type == L"jpg";
    QImage image(size, jpg ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    image.fill(jpg ? QColor(Qt::white) : QColor(Qt::transparent));
    QPainter painter(&image);
    preparePainter(painter);
    drawing.draw(painter, CSVGMatrix(1, 0, 0, 1, 0, 0));
    return image;
}

namespace {

// The drawing fitted into `size` (of at least a pixel a side), its
// proportions kept, centred.
QImage fittedDrawing(const TemporaryDrawing& drawing, const QSize& own, const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const double k = std::min(double(size.width()) / own.width(), double(size.height()) / own.height());
    const double dx = (size.width() - own.width() * k) / 2;
    const double dy = (size.height() - own.height() * k) / 2;
    QPainter painter(&image);
    preparePainter(painter);
    drawing.draw(painter, CSVGMatrix(static_cast<float>(k), 0, 0, static_cast<float>(k), static_cast<float>(dx),
                                     static_cast<float>(dy)));
    return image;
}

}  // namespace

QImage CSVGDocument::SVGFileAsImage(const std::wstring& svg, const std::wstring&, int width, int height)
{
    TemporaryDrawing drawing(svg);
    const QSize own = drawing.rootSize().expandedTo(QSize(1, 1));
    const QSize size = width == -1 && height == -1 ? own : QSize(std::max(width, 1), std::max(height, 1));
    return fittedDrawing(drawing, own, size);
}

QImage CSVGDocument::SVGFileAsImage(const std::wstring& svg, const std::function<QSize(const QSize&)>& sizeFor)
{
    TemporaryDrawing drawing(svg);
    const QSize own = drawing.rootSize();
    const QSize size = sizeFor ? sizeFor(own) : QSize();
    if (size.isEmpty() || own.isEmpty())
        return QImage();
    return fittedDrawing(drawing, own, size);
}
