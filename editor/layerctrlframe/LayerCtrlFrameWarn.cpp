// The layer panel's side of the compliance warnings (which cut types and
// which records of a top-level row fail, recomputing them on request and on
// a machine change, and the warning pop-up near a row), and the pictures
// the panel draws itself: the leaves of a flattened merge for its companion
// row and the thumbnails of colour rows.

#include "LayerCtrlFrame.h"

#include "AppConstants.h"
#include "Dll_Dialog.h"
#include "ItemWarnFrame.h"
#include "SVGElement/SVGElement.h"

#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

namespace {

constexpr qreal kPictureSize = LayerCtrlFrameItem::kThumbnailSize;

// The pen of an outline by its cut type: the record's own pen for pens,
// otherwise one telling the cut types apart.
QPen cutTypePen(const STRUCT_ELEMENT_DATA& record)
{
    const QString ctype = record.attrs.value(QStringLiteral("ctype"));
    QPen pen = record.pen;
    if (ctype == CTYPE_HB)
        return pen;
    if (ctype == CTYPE_CK || ctype == CTYPE_YW) {
        QVector<qreal> dashes = pen.dashPattern();
        if (record.scale != 0)
            for (qreal& dash : dashes)
                dash /= record.scale;
        if (!dashes.isEmpty())
            pen.setDashPattern(dashes);
        pen.setColor(QColor(QStringLiteral("#000000")));
        pen.setWidthF(1.0);
    } else if (ctype == CTYPE_YD) {
        pen.setWidthF(1.0);
        pen.setColor(QColor(26, 153, 162));
    } else if (ctype == CTYPE_PC) {
        pen.setWidthF(0);
    } else if (ctype == CTYPE_WL) {
        pen.setWidthF(2.0);
        pen.setColor(QColor(QStringLiteral("#000000")));
    } else {
        pen.setWidthF(1.0);
        pen.setColor(QColor(QStringLiteral("#000000")));
    }
    return pen;
}

// Scales a rectangle's contents so that its larger side measures 28 and
// centres them on (14, 14); a side of 0 does not take part in the scale.
// False when both sides are 0 (nothing to draw).
bool fitInto28(const QRectF& bounds, QTransform* fit)
{
    const qreal larger = qMax(bounds.width(), bounds.height());
    if (!(larger > 0))
        return false;
    const qreal s = qreal(float(kPictureSize / larger));
    const QPointF c = bounds.center();
    *fit = QTransform::fromTranslate(-c.x(), -c.y()) * QTransform::fromScale(s, s)
           * QTransform::fromTranslate(kPictureSize / 2, kPictureSize / 2);
    return true;
}

void collectLeaves(const STRUCT_ELEMENT_DATA& record, QList<STRUCT_ELEMENT_DATA>* leaves)
{
    for (const STRUCT_ELEMENT_DATA& child : record.children) {
        const bool descend = child.nodeType == SVGNode::G || child.nodeType == SVGNode::Text
                             || child.nodeType == SVGNode::Distort
                             || (child.nodeType == SVGNode::Merge && child.mergeType == MERGE_FLATTEN);
        if (descend)
            collectLeaves(child, leaves);
        else
            leaves->append(child);
    }
}

}  // namespace

// ---- Collectors -----------------------------------------------------------------------------

QStringList LayerCtrlFrame::hasComplianceCutType(LayerCtrlFrameItem* item)
{
    QStringList codes;
    if (!item)
        return codes;
    const QList<LayerCtrlFrameItem*> below = item->getAllChildNodes();
    const QList<LayerCtrlFrameItem*> rows = below.isEmpty() ? QList<LayerCtrlFrameItem*>{item} : below;
    for (LayerCtrlFrameItem* row : rows) {
        row->updateWarn();
        const STRUCT_ELEMENT_DATA record = row->getSVGElementData();
        const QString code = record.attrs.value(QStringLiteral("ctype"));
        if (!record.cutTypeCompliant && !codes.contains(code))
            codes.append(code);
    }
    return codes;
}

QStringList LayerCtrlFrame::collectNonCompliantCutTypes(LayerCtrlFrameItem* item) const
{
    QStringList codes;
    const QList<LayerCtrlFrameItem*> below = item->getAllChildNodes();
    const QList<LayerCtrlFrameItem*> rows = below.isEmpty() ? QList<LayerCtrlFrameItem*>{item} : below;
    for (const LayerCtrlFrameItem* row : rows) {
        const STRUCT_ELEMENT_DATA& record = row->elementData();
        const QString code = record.attrs.value(QStringLiteral("ctype"));
        if (!record.cutTypeCompliant && !codes.contains(code))
            codes.append(code);
    }
    return codes;
}

const LayerCtrlFrame::CutTypeContext& LayerCtrlFrame::cutTypeContext() const
{
    if (m_cutTypeContextValid)
        return m_cutTypeContext;
    m_cutTypeContext = CutTypeContext();
    for (const STRUCT_ELEMENT_DATA& other : m_elementList) {
        const QString visibility = other.attrs.value(QStringLiteral("visibility"));
        if (other.attrs.value(QStringLiteral("ctype")) == CTYPE_YD || visibility == QLatin1String("hidden")
            || visibility == QLatin1String("none"))
            continue;
        if (LayerCtrlFrameItem::hasBWCType(other))
            m_cutTypeContext.rippleFills.insert(other.attrs.value(QStringLiteral("fill")).toCaseFolded());
        else if (LayerCtrlFrameItem::hasTowCType(other))
            m_cutTypeContext.specialToolWithoutRipple = true;
    }
    m_cutTypeContextValid = true;
    return m_cutTypeContext;
}

QList<STRUCT_ELEMENT_DATA> LayerCtrlFrame::hasComplianceSize(LayerCtrlFrameItem* item)
{
    QList<STRUCT_ELEMENT_DATA> failing;
    if (!item)
        return failing;
    const STRUCT_ELEMENT_DATA& record = item->elementData();
    if (record.nodeType == SVGNode::G || record.nodeType == SVGNode::Distort) {
        for (LayerCtrlFrameItem* child : item->getChildNodes())
            failing += hasComplianceSize(child);
    } else if (!record.sizeCompliance.isEmpty()) {
        failing.append(record);
    }
    return failing;
}

void LayerCtrlFrame::updateWarn()
{
    for (LayerCtrlFrameItem* row : m_layerItems)
        row->updateWarn();
    resetLayerItem();
}

void LayerCtrlFrame::deviceChange(Jxen::_Jx_DEVICE_DATA)
{
    updateWarn();
    resetLayerItemWidth();
}

// ---- Pop-up ---------------------------------------------------------------------------------

void LayerCtrlFrame::closeWarn()
{
    if (m_warnDialog)
        m_warnDialog->close();
}

void LayerCtrlFrame::slot_showWarn(QString itemId, QString title, QString content, int type, std::wstring id,
                                   QRectF rect, CUTSIZE size)
{
    if (!m_warnDialog) {
        m_warnDialog = new Dll_Dialog(QStringLiteral("layerItemWarn"), this);
        m_warnDialog->setObjectName(QStringLiteral("layerItemWarn"));
        m_warnDialog->setMargin(0, 0, 0, 0);
        m_warnFrame = new ItemWarnFrame(title, content);
        m_warnFrame->setFixedWidth(260);
        m_warnDialog->addWidget(m_warnFrame);
        connect(m_warnFrame, &ItemWarnFrame::sig_changePage, this, [this]() {
            m_warnDialog->close();
            emit sig_changePage();
        });
        connect(m_warnFrame, &ItemWarnFrame::sig_autoSize, this, [this](std::wstring elementId, QRectF r, CUTSIZE s) {
            m_warnDialog->close();
            emit sig_autoSize(elementId, r, s);
        });
    }
    LayerCtrlFrameItem* row = m_layerItems.value(itemId);
    if (!row)
        return;
    m_warnFrame->setData(id, rect, size);
    m_warnFrame->setType(type);
    m_warnFrame->setContent(content);
    m_warnFrame->setTitle(title);
    m_warnDialog->setFixedSize(m_warnFrame->size());
    const int x = row->x() + (width() - 1) / 2 - m_warnDialog->width() / 2;
    int y = row->y() - m_layerArea->verticalScrollBar()->value() + row->height() / 2 + m_warnDialog->height();
    if (y + m_warnDialog->height() > height())
        y = height() - m_warnDialog->height();
    m_warnDialog->move(x, y);
    m_warnDialog->show();
    m_warnDialog->raise();
}

// ---- Pictures -------------------------------------------------------------------------------

void LayerCtrlFrame::drawPixmap(STRUCT_ELEMENT_DATA data, QPixmap* pixmap, QPainter* painter, QPainterPath path)
{
    if (!painter || !pixmap)
        return;
    QList<STRUCT_ELEMENT_DATA> leaves;
    collectLeaves(data, &leaves);
    for (const STRUCT_ELEMENT_DATA& leaf : leaves)
        path.addPath(leaf.path);
    // All leaves share one fit, so the picture shows them as they lie together.
    QTransform fit;
    if (!fitInto28(path.boundingRect(), &fit))
        return;
    for (const STRUCT_ELEMENT_DATA& leaf : leaves) {
        painter->setBrush(leaf.brush);
        painter->setPen(cutTypePen(leaf));
        painter->drawPath(fit.map(leaf.path));
    }
}

QPixmap LayerCtrlFrame::drawLabelPixmap(STRUCT_ELEMENT_DATA data, QPainterPath path)
{
    QPixmap picture(LayerCtrlFrameItem::kThumbnailSize, LayerCtrlFrameItem::kThumbnailSize);
    picture.fill(QColor(255, 255, 255, 0));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool text = data.nodeType == SVGNode::Text;
    const QPainterPath outline = text ? data.path : path;
    QTransform fit;
    if (fitInto28(outline.boundingRect(), &fit)) {
        const QPainterPath fitted = fit.map(outline);
        painter.fillPath(fitted, data.brush);
        painter.setBrush(data.brush);
        QPen pen = data.pen;
        if (text) {
            pen = cutTypePen(data);
        } else {
            const QString ctype = data.attrs.value(QStringLiteral("ctype"));
            if ((ctype == CTYPE_CK || ctype == CTYPE_YW) && data.scale != 0) {
                QVector<qreal> dashes = pen.dashPattern();
                for (qreal& dash : dashes)
                    dash /= data.scale;
                if (!dashes.isEmpty())
                    pen.setDashPattern(dashes);
            }
        }
        painter.setPen(pen);
        painter.drawPath(fitted);
    }
    painter.end();
    return picture;
}
