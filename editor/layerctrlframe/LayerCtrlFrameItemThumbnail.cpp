// Layer row thumbnails and the record queries on cut types. A raster image
// is scaled on the GUI thread; groups, distortion groups, attach merges and
// flatten merges show fixed icons; every other element is painted into a
// 28 x 28 transparent picture on the background pool (below the GUI
// thread's priority) from a copy of its record with paths of its own, with
// pen and fill chosen by its cut type (the fill in the colour, gradient or
// pattern the canvas paints it with).

#include "LayerCtrlFrameItem.h"
#include "LayerRecords.h"

#include "AppConstants.h"
#include "BackgroundPool.h"
#include "SVGElement/SVGElement.h"
#include "SVGGlobal.h"
#include "SVGMatrix.h"
#include "ThreadCopy.h"

#include <QFutureWatcher>
#include <QLabel>
#include <QPainter>
#include <QSet>

namespace {

using layerrecords::attr;
using layerrecords::hidden;
using layerrecords::isMerge;

constexpr int kSize = LayerCtrlFrameItem::kThumbnailSize;
constexpr qreal kCentre = kSize / 2.0;
const QColor kGuideColour(26, 153, 162);
constexpr qreal kHiddenAlpha = 0.3;


QColor faded(QColor colour, bool faint)
{
    if (faint)
        colour.setAlphaF(kHiddenAlpha);
    return colour;
}

// Cut types drawn as outlines only: no fill.
bool outlineOnly(const QString& ctype)
{
    return ctype == CTYPE_HB || ctype == CTYPE_YD || ctype == CTYPE_DK || ctype == CTYPE_WL || ctype == CTYPE_CK
           || ctype == CTYPE_YW || ctype == CTYPE_BZY || ctype == CTYPE_KH;
}

// Which table entry of the standard pen rule applies.
enum class PenCase { ScaledStroke, Dashed, Guide, PrintThenCut, Recessed, Plain };

PenCase penCase(const QString& ctype)
{
    if (ctype == CTYPE_HB || ctype == CTYPE_BZY)
        return PenCase::ScaledStroke;
    if (ctype == CTYPE_CK || ctype == CTYPE_YW || ctype == CTYPE_KH)
        return PenCase::Dashed;
    if (ctype == CTYPE_YD)
        return PenCase::Guide;
    if (ctype == CTYPE_PC)
        return PenCase::PrintThenCut;
    if (ctype == CTYPE_WL)
        return PenCase::Recessed;
    return PenCase::Plain;
}

// The pen of the table for every case but print-then-cut (left to callers).
QPen tablePen(const QPen& base, const QString& ctype, PenCase which, qreal scale, qreal plainWidth, qreal guideWidth)
{
    QPen pen = base;
    switch (which) {
    case PenCase::ScaledStroke: pen.setWidthF(base.widthF() * scale); break;
    case PenCase::Dashed:
        pen.setDashPattern(ctype == CTYPE_CK ? QVector<qreal>{5, 2.5} : QVector<qreal>{10, 5});
        pen.setColor(QColor(QStringLiteral("#000000")));
        pen.setWidthF(1);
        break;
    case PenCase::Guide:
        pen = QPen();
        pen.setWidthF(guideWidth);
        pen.setColor(kGuideColour);
        break;
    case PenCase::PrintThenCut: break;
    case PenCase::Recessed:
        pen.setWidthF(2);
        pen.setColor(QColor(QStringLiteral("#000000")));
        break;
    case PenCase::Plain:
        pen.setWidthF(plainWidth);
        pen.setColor(QColor(QStringLiteral("#000000")));
        break;
    }
    return pen;
}

// The brush rule: the record's fill colour (faded when hidden) unless the
// cut type draws outlines only.
QBrush fillBrush(const STRUCT_ELEMENT_DATA& record, const QString& ctype, bool noFill)
{
    if (outlineOnly(ctype) || noFill)
        return QBrush(Qt::NoBrush);
    QBrush brush = record.brush;
    brush.setColor(faded(brush.color(), hidden(record)));
    return brush;
}

// Fills `outline`, the record's path under `fit`, by the brush rule: with
// the gradient or pattern the canvas fills the element with where it has
// one (laid over the outline by `fit` too), else with its colour; faded
// when hidden.
void fillOutline(QPainter& painter, const STRUCT_ELEMENT_DATA& record, const QString& ctype, bool noFill,
                 const QTransform& fit, const QPainterPath& outline)
{
    if (record.paintFill.style() == Qt::NoBrush || outlineOnly(ctype) || noFill) {
        painter.fillPath(outline, fillBrush(record, ctype, noFill));
        return;
    }
    QBrush brush = record.paintFill;
    brush.setTransform(brush.transform() * fit);
    painter.save();
    if (hidden(record))
        painter.setOpacity(kHiddenAlpha);
    painter.fillPath(outline, brush);
    painter.restore();
}

// Whether a text's fill shows on its own in the picture: a colour that is
// not about white, or a gradient or pattern.
bool fillShows(const STRUCT_ELEMENT_DATA& record)
{
    if (record.paintFill.style() != Qt::NoBrush)
        return true;
    const QColor colour = record.brush.color();
    return record.brush.style() != Qt::NoBrush && colour.alphaF() > 0.3 && colour.lightnessF() < 0.9;
}

struct Fit {
    QTransform transform;
    qreal scale = 1;
    bool thin = false;
};

// Fits the outline's bounds (thin shapes widened first) into the picture,
// centred on (14, 14).
Fit fitOf(const STRUCT_ELEMENT_DATA& record)
{
    Fit fit;
    qreal x = 0, y = 0, w = 0, h = 0;
    record.path.boundingRect().getRect(&x, &y, &w, &h);
    if (record.nodeType == SVGNode::Line) {
        if (w < 1) {
            x -= 10;
            w += 20;
        } else if (h < 1) {
            y -= 10;
            h += 20;
        }
    } else if (record.lineType == 1) {
        x -= 10;
        w += 20;
        fit.thin = true;
    } else if (record.lineType == 2) {
        y -= 10;
        h += 20;
        fit.thin = true;
    }
    float s = 1;
    if (w > h)
        s = float(kSize / w);
    else if (h > w)
        s = float(kSize / h);
    else if (!(w < kSize && h < kSize) && w > 0)
        s = float(kSize / w);
    fit.scale = s;
    QTransform f;
    f.translate(x, y);
    f.scale(s, s);
    f.translate(-x, -y);
    const QRectF r2 = f.mapRect(QRectF(x, y, w, h));
    fit.transform = f * QTransform::fromTranslate(kCentre - r2.center().x(), kCentre - r2.center().y());
    return fit;
}

QTransform imageTransform(const STRUCT_ELEMENT_DATA& record, const QTransform& fit)
{
    const QString text = attr(record, "transform");
    if (text.isEmpty())
        return fit;
    CSVGMatrix matrix;
    matrix.setText(text.toStdWString());
    return global.SVGMatrixToQTransform(matrix) * fit;
}

void drawImage(QPainter& painter, const STRUCT_ELEMENT_DATA& record, const QTransform& fit)
{
    painter.setTransform(imageTransform(record, fit));
    painter.drawImage(QPointF(0, 0), record.image);
    painter.resetTransform();
}

// One leaf of a flattened merge's preview.
void drawFlatLeaf(QPainter& painter, const STRUCT_ELEMENT_DATA& leaf, const Fit& fit)
{
    if (leaf.nodeType == SVGNode::Image) {
        drawImage(painter, leaf, fit.transform);
        return;
    }
    const QString ctype = attr(leaf, "ctype");
    const bool prePen = attr(leaf, "pre-ctype") == CTYPE_HB;
    const bool faint = layerrecords::hidden(leaf);
    const PenCase which = penCase(ctype);
    QPen pen = tablePen(leaf.pen, ctype, which, fit.scale, 1, 1);
    if (which == PenCase::PrintThenCut) {
        if (!prePen)
            pen = QPen(Qt::NoPen);
        else if (leaf.nodeType != SVGNode::Text)
            pen.setWidthF(pen.widthF() * fit.scale);
    }
    pen.setColor(faded(pen.color(), faint));
    const QPainterPath outline = fit.transform.map(leaf.path);
    fillOutline(painter, leaf, ctype, prePen, fit.transform, outline);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);
}

QImage iconImage(const char* name)
{
    return QImage(QStringLiteral(":/images/Layer_icon/") + QLatin1String(name));
}

}  // namespace

QImage LayerCtrlFrameItem::renderThumbnail(const STRUCT_ELEMENT_DATA& record, const QString& id)
{
    if (record.nodeType == SVGNode::G)
        return iconImage("group.png");
    if (record.nodeType == SVGNode::Distort)
        return iconImage("distort.svg");
    if (isMerge(record, MERGE_ATTACH))
        return iconImage("attach.png");
    const bool flatPreview = isMerge(record, MERGE_FLATTEN);
    if (flatPreview && !id.contains(QLatin1String("_child")))
        return iconImage("flat.png");

    QImage picture(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
    picture.fill(QColor(255, 255, 255, 0));
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const Fit fit = fitOf(record);
    const QString ctype = attr(record, "ctype");
    const bool faint = layerrecords::hidden(record);
    const QPen base = record.pen.style() != Qt::NoPen ? record.pen : QPen();
    const PenCase which = penCase(ctype);
    const auto setPen = [&](QPen pen) {
        pen.setColor(faded(pen.color(), faint));
        painter.setPen(pen);
    };

    if (record.nodeType == SVGNode::Image) {
        drawImage(painter, record, fit.transform);
    } else if (record.nodeType == SVGNode::Line) {
        painter.setBrush(fillBrush(record, ctype, false));
        setPen(tablePen(base, ctype, which, fit.scale, 1, 1));
        painter.setTransform(fit.transform);
        const float x1 = global.atof_3(attr(record, "x1").toStdWString());
        const float y1 = global.atof_3(attr(record, "y1").toStdWString());
        const float x2 = global.atof_3(attr(record, "x2").toStdWString());
        const float y2 = global.atof_3(attr(record, "y2").toStdWString());
        painter.drawLine(QLine(int(x1), int(y1), int(x2), int(y2)));
        painter.resetTransform();
    } else if (flatPreview) {
        for (const STRUCT_ELEMENT_DATA& leaf : GetAllChildElementData(record))
            drawFlatLeaf(painter, leaf, fit);
    } else {
        const bool text = record.nodeType == SVGNode::Text;
        const bool merge = record.nodeType == SVGNode::Merge;
        const qreal guideWidth = merge ? (fit.thin ? 1 / fit.scale : 3) : 1;
        // A text's outline is a whole pixel wide, as the canvas draws it,
        // where a text shows by it (of a white fill or none); where its
        // fill shows, a whole pixel would cover the small glyphs, and the
        // outline is a trace of one.
        constexpr qreal kTextTrace = 0.25;
        const qreal plainWidth = text && fillShows(record) ? kTextTrace : 1;
        QPen pen = tablePen(base, ctype, which, fit.scale, plainWidth, guideWidth);
        bool noFill = false;
        if (text && which == PenCase::PrintThenCut && record.svgFont) {
            pen.setWidth(1);
            pen.setColor(QColor(attr(record, "fill")));
            noFill = true;
        }
        setPen(pen);
        const QPainterPath outline = fit.transform.map(record.path);
        fillOutline(painter, record, ctype, noFill, fit.transform, outline);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(outline);
    }
    painter.end();
    return picture;
}

QPixmap LayerCtrlFrameItem::drawPixmap(const STRUCT_ELEMENT_DATA& record, const QString& id)
{
    return QPixmap::fromImage(renderThumbnail(record, id));
}

void LayerCtrlFrameItem::showImagePicture()
{
    QPixmap picture = QPixmap::fromImage(m_elementData.image);
    if (!picture.isNull())
        picture = picture.scaled(QSize(kThumbnailSize, kThumbnailSize), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    showPicture(picture);
}

void LayerCtrlFrameItem::updateImage()
{
    const quint64 serial = ++m_renderSerial;
    m_pixmapSource = nullptr;
    // A row not shown yet draws its picture when it first shows.
    if (!insidesMade()) {
        m_renderPending = true;
        return;
    }
    if (m_elementData.nodeType == SVGNode::Image) {
        showImagePicture();
        return;
    }
    // The canvas draws the element's paths on this thread meanwhile.
    const STRUCT_ELEMENT_DATA record = unshared(m_elementData);
    const QString id = m_itemId;
    auto* watcher = new QFutureWatcher<QImage>(this);
    QPointer<LayerCtrlFrameItem> row(this);
    connect(watcher, &QFutureWatcher<QImage>::finished, watcher, &QObject::deleteLater);
    connect(watcher, &QFutureWatcher<QImage>::finished, this, [row, watcher, serial]() {
        // Only the newest render of a living row reaches its label.
        if (!row || row->m_renderSerial != serial)
            return;
        const QImage picture = watcher->result();
        if (!picture.isNull())
            row->showPicture(QPixmap::fromImage(picture));
    });
    watcher->setFuture(Jxen::runInBackground([record, id] { return renderThumbnail(record, id); }));
}

// ---- Record queries -------------------------------------------------------------------------

bool LayerCtrlFrameItem::hasPCtype() const
{
    if (hidden(m_elementData))
        return false;
    if (isMerge(m_elementData, MERGE_ATTACH) || isMerge(m_elementData, MERGE_FLATTEN)) {
        for (const STRUCT_ELEMENT_DATA& leaf : getAllElementData(m_elementData))
            if (leaf.attrs.view(QLatin1String("ctype")) == CTYPE_PC)
                return true;
        return false;
    }
    return m_elementData.attrs.view(QLatin1String("ctype")) == CTYPE_PC;
}

namespace {

template <typename Test>
bool attachHas(const STRUCT_ELEMENT_DATA& record, Test test)
{
    if (isMerge(record, MERGE_ATTACH)) {
        for (const STRUCT_ELEMENT_DATA& child : record.children)
            if (attachHas(child, test))
                return true;
        return false;
    }
    return test(attr(record, "ctype"));
}

}  // namespace

bool LayerCtrlFrameItem::hasBWCType(const STRUCT_ELEMENT_DATA& record)
{
    return attachHas(record, [](const QString& c) { return c == CTYPE_BW; });
}

bool LayerCtrlFrameItem::hasTowCType(const STRUCT_ELEMENT_DATA& record)
{
    return attachHas(record,
                     [](const QString& c) { return c == CTYPE_YW || c == CTYPE_CK || c == CTYPE_DK || c == CTYPE_WL; });
}

QList<STRUCT_ELEMENT_DATA> LayerCtrlFrameItem::getAllElementData(const STRUCT_ELEMENT_DATA& record)
{
    const auto descends = [](const STRUCT_ELEMENT_DATA& r) {
        return r.nodeType == SVGNode::G || r.nodeType == SVGNode::Distort || isMerge(r, MERGE_ATTACH)
               || isMerge(r, MERGE_FLATTEN);
    };
    QList<STRUCT_ELEMENT_DATA> leaves;
    if (!descends(record))
        return leaves;
    for (const STRUCT_ELEMENT_DATA& child : record.children) {
        if (descends(child))
            leaves += getAllElementData(child);
        else
            leaves.append(child);
    }
    return leaves;
}

QList<STRUCT_ELEMENT_DATA> LayerCtrlFrameItem::getElementDataByMerge(const STRUCT_ELEMENT_DATA& record)
{
    const auto descends = [](const STRUCT_ELEMENT_DATA& r) {
        return r.nodeType == SVGNode::G || r.nodeType == SVGNode::Merge || r.nodeType == SVGNode::Distort;
    };
    if (!descends(record) && record.nodeType != SVGNode::Svg)
        return {record};
    QList<STRUCT_ELEMENT_DATA> leaves;
    for (const STRUCT_ELEMENT_DATA& child : record.children) {
        if (descends(child))
            leaves += getElementDataByMerge(child);
        else
            leaves.append(child);
    }
    return leaves;
}
