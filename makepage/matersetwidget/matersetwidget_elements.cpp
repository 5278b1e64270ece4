// The card's elements: receiving, adding and taking them, the cut-type
// labels, the small queries, recolouring for a material, the arrangement in
// rows on the mat, the overlap marks and mirroring.

#include "matersetwidget.h"

#include "Common.h"
#include "CutTypes.h"
#include "multilinelabel.h"
#include "DorvikLog.h"

#include <QComboBox>
#include <QDebug>

using MatGeometry::roundTo2;

namespace {
constexpr double U = kMatUnitsPerCm;

QString foilSize(const PATH_INFO& part)
{
    return part.elementData.attrs.value(QStringLiteral("ft-style"));
}
}  // namespace

// ---- labels ------------------------------------------------------------------------

QString MaterSetWidget::cutTypeLabel(const PATH_INFO& part)
{
    const QString& code = part.ctype;
    if (code == CutType::Base)
        return tr("cut_base");
    if (code == CutType::Ripple)
        return tr("cut_ripple");
    if (code == CutType::Hole)
        return tr("cut_hole");
    if (code == CutType::Pen)
        return tr("cut_pen");
    if (code == CutType::Embossing)
        return tr("cut_ambossing");
    if (code == CutType::Sunken)
        return tr("cut_sunken");
    if (code == CutType::Sculpture)
        return tr("cut_sculpture");
    if (code == CutType::PrintCut)
        return tr("cut_CutAfterPrint");
    if (code == CutType::Guide)
        return tr("cut_guide");
    if (code == CutType::Foil) {
        const QString style = foilSize(part);
        const QString size = style == QLatin1String("FM")   ? tr("cut_Fine")
                             : style == QLatin1String("FN") ? tr("cut_middle")
                                                            : tr("cut_Thick");
        return tr("cut_Foil") + QStringLiteral("-%1").arg(size);
    }
    if (code == CutType::Scoring)
        return tr("cut_\u200BScoring");
    return QString();
}

void MaterSetWidget::mergeLabels(const ELEMENT_INFO& element)
{
    for (const PATH_INFO& part : element.pathInfos) {
        const QString label = cutTypeLabel(part);
        if (!m_cutTypeTexts.contains(label))
            m_cutTypeTexts << label;
    }
}

void MaterSetWidget::rebuildLabelText()
{
    if (!m_pOperationValueLabel)
        return;
    QString text = m_cutTypeTexts.join(tr("cut_symbolComma") + QStringLiteral(" "));
    setCTypeText(text);
}

void MaterSetWidget::relabelAll()
{
    m_cutTypeTexts.clear();
    for (const ELEMENT_INFO& e : m_elementInfos)
        mergeLabels(e);
    rebuildLabelText();
}

void MaterSetWidget::setCTypeText(const QString& text)
{
    if (m_pOperationValueLabel) {
        m_pOperationValueLabel->setText(text);
        m_pOperationValueLabel->setToolTip(text);
    }
    m_cutPlateType = (text.contains(tr("cut_base")) || text.contains(tr("cut_ripple"))) ? 0 : 1;
}

void MaterSetWidget::enableChoiceWidgets(bool mirrorToo)
{
    const bool any = !m_elementInfos.isEmpty();
    if (m_pPlateSizeCombo)
        m_pPlateSizeCombo->setEnabled(any);
    if (m_pPlateTypeCombo)
        m_pPlateTypeCombo->setEnabled(any);
    if (mirrorToo && m_pMirrorSwitch)
        m_pMirrorSwitch->setEnabled(any);
}

// ---- receiving, adding, taking -------------------------------------------------------

void MaterSetWidget::setElementInfos(const QMap<int, ELEMENT_INFO>& elements, bool replace, bool updateSize)
{
    m_elementInfos = elements;
    m_cutTypeTexts.clear();
    for (const ELEMENT_INFO& e : m_elementInfos)
        mergeLabels(e);
    rebuildLabelText();
    updatePlateState();
    updateStackWidget(updateSize);
    if (replace)
        updateElementPos();
    updateIntersectElement();
    enableChoiceWidgets(false);
    updatePlatePixmap();
    m_canvasImageDirty = true;
    m_pcImageDirty = true;
    update();
}

void MaterSetWidget::addElementInfo(ELEMENT_INFO element, bool replace, bool updateSize)
{
    for (auto it = m_elementInfos.begin(); it != m_elementInfos.end(); ++it)
        it.value().isSelected = false;
    element.index = m_elementInfos.size();
    m_elementInfos.insert(element.index, element);
    updatePlateState();
    mergeLabels(element);
    rebuildLabelText();
    if (replace)
        updateElementPos();
    updateStackWidget(updateSize);
    enableChoiceWidgets(false);
    updatePlatePixmap();
    m_canvasImageDirty = true;
    update();
}

// Keys 0, 1, 2 ... in the old order; the primary-copy flag of a taken
// element passes to the first remaining element with its id.
void MaterSetWidget::renumber(ELEMENT_INFO* taken)
{
    QMap<int, ELEMENT_INFO> renumbered;
    bool passed = false;
    for (ELEMENT_INFO e : m_elementInfos) {
        e.index = renumbered.size();
        if (taken && taken->followPlate && !passed && e.id == taken->id) {
            e.followPlate = true;
            passed = true;
        }
        renumbered.insert(e.index, e);
    }
    if (taken && passed)
        taken->followPlate = false;
    m_elementInfos = renumbered;
}

ELEMENT_INFO MaterSetWidget::takeElementData(int index)
{
    ELEMENT_INFO result;
    auto it = m_elementInfos.find(index);
    if (it != m_elementInfos.end()) {
        result = it.value();
        m_elementInfos.erase(it);
    }
    renumber(nullptr);
    relabelAll();
    return result;
}

ELEMENT_INFO MaterSetWidget::takeSelectElementData()
{
    ELEMENT_INFO result;
    for (auto it = m_elementInfos.begin(); it != m_elementInfos.end(); ++it) {
        if (it.value().isSelected) {
            result = it.value();
            m_elementInfos.erase(it);
            break;
        }
    }
    renumber(&result);
    updatePlateState();
    qCDebug(lcDorvik) << "takeSelectElementData==================" << m_sortIndex << m_elementInfos.size();
    relabelAll();
    enableChoiceWidgets(true);
    m_hasMove = true;
    updatePlatePixmap();
    m_canvasImageDirty = true;
    m_pcImageDirty = true;
    update();
    return result;
}

ELEMENT_INFO MaterSetWidget::getSelectElementData() const
{
    for (const ELEMENT_INFO& e : m_elementInfos)
        if (e.isSelected)
            return e;
    return ELEMENT_INFO();
}

// ---- queries -----------------------------------------------------------------------

QStringList MaterSetWidget::getCutTypeData() const
{
    QStringList codes;
    for (const ELEMENT_INFO& e : m_elementInfos) {
        for (const PATH_INFO& part : e.pathInfos) {
            if (!part.visible)
                continue;
            QString code = part.ctype;
            if (code == CutType::Foil) {
                const QString style = foilSize(part);
                code = style == QLatin1String("FM")   ? QStringLiteral("FoilTransferMin")
                       : style == QLatin1String("FN") ? QStringLiteral("FoilTransferMid")
                                                      : QStringLiteral("FoilTransferBig");
            }
            if (!codes.contains(code))
                codes << code;
        }
    }
    return codes;
}

bool MaterSetWidget::hasPCType() const
{
    return getCutTypeData().contains(CutType::PrintCut);
}

bool MaterSetWidget::IsVisible() const
{
    for (const ELEMENT_INFO& e : m_elementInfos)
        if (e.isVisible)
            return true;
    return false;
}

bool MaterSetWidget::IsHasHide() const
{
    for (const ELEMENT_INFO& e : m_elementInfos)
        if (!e.isVisible)
            return true;
    return false;
}

bool MaterSetWidget::IsHasRotate() const
{
    for (const ELEMENT_INFO& e : m_elementInfos)
        if (e.angle != 0.0f)
            return true;
    return false;
}

QRectF MaterSetWidget::getMaxElementRect() const
{
    float maxW = 0;
    float maxH = 0;
    for (const ELEMENT_INFO& e : m_elementInfos) {
        QRectF r = e.path.boundingRect();
        if (r.height() < r.width())
            r = MatGeometry::rotationAbout(r.center(), 90).map(e.path).boundingRect();
        if (float(r.width()) > maxW)
            maxW = float(r.width());
        if (float(r.height()) > maxH)
            maxH = float(r.height());
    }
    return QRectF(0, 0, maxW, maxH);
}

QRectF MaterSetWidget::getAllElementRect() const
{
    QPainterPath all;
    for (const ELEMENT_INFO& e : m_elementInfos)
        all.addRect(e.path.boundingRect());
    return all.boundingRect();
}

void MaterSetWidget::setMaterColor(const QString& color)
{
    const QColor fill(color);
    for (auto it = m_elementInfos.begin(); it != m_elementInfos.end(); ++it) {
        MatGeometry::forEachLeafPart(it.value(), [&](PATH_INFO& part) {
            part.brush.setColor(fill);
            const QString code = part.elementData.attrs.value(QStringLiteral("ctype"));
            if (code != CutType::Pen && code != CutType::Foil)
                part.pen.setColor(MatGeometry::closeToBlack(fill) ? Qt::white : Qt::black);
        });
    }
}

// ---- arrangement -------------------------------------------------------------------

void MaterSetWidget::updateElementPos()
{
    const STRUCT_BASE_PLATE_DATA& m = m_plateData;
    const bool card = m.type == QLatin1String("Card");
    double x0, y0, w, h;
    if (card || !m_cutPadAfterPrinting) {
        x0 = roundTo2((m.border.left + m.contentOffset.left) * U);
        y0 = roundTo2((m.border.top + m.contentOffset.top) * U);
        w = roundTo2((m_adapterSizeData.width - m.contentOffset.right - m.contentOffset.left) * U);
        h = roundTo2((m_adapterSizeData.height - m.contentOffset.bottom - m.contentOffset.top) * U);
        if (card)
            m_contentRect = QRectF(x0, y0, w, h);
    } else if (Common::Instance()->currentMachineIsK9()) {
        const STRUCT_EDGE_DATA& pc = m_paperData.contentOffset;
        x0 = roundTo2((m.border.left + pc.left) * U);
        y0 = roundTo2((m.border.top + pc.top) * U);
        const STRUCT_ADAPTER_SIZES_DATA s = getK9ContentData(m.spec);
        w = roundTo2(s.width * U);
        h = roundTo2(s.height * U);
    } else {
        const STRUCT_EDGE_DATA& pb = m_paperData.border;
        const STRUCT_EDGE_DATA& pc = m_paperData.contentOffset;
        x0 = roundTo2((m.border.left + pb.left + pc.left) * U);
        y0 = roundTo2((m.border.top + pb.top + pc.top) * U);
        w = roundTo2((m_paperData.width - pb.right - pb.left - pc.right - pc.left) * U);
        h = roundTo2((m_paperData.height - pb.bottom - pb.top - pc.bottom - pc.top) * U);
    }

    double rowTop = y0, curX = x0, rowUsed = 0, rowHeight = 0;
    int n = 0;
    QRectF group;
    for (auto it = m_elementInfos.begin(); it != m_elementInfos.end(); ++it, ++n) {
        ELEMENT_INFO& e = it.value();
        QRectF r = e.path.boundingRect();
        double rw = roundTo2(r.width());
        double rh = roundTo2(r.height());
        if (rw > w && rh <= w) {
            const QPointF centre(r.x() + rw / 2, r.y() + rh / 2);
            MatGeometry::transformElement(e, MatGeometry::rotationAbout(centre, 90), true);
            r = e.path.boundingRect();
            rw = r.width();
            rh = r.height();
        }
        const double step = n == 0 ? rw : rw + kElementGap;
        QPointF target;
        if (rowUsed + step > w) {
            rowTop = rowTop + rowHeight + (n > 0 ? kElementGap : 0);
            target = QPointF(x0, rowTop);
            rowUsed = rw + kElementGap;
            curX = x0 + rw + kElementGap;
            rowHeight = rh;
        } else {
            target = QPointF(curX, rowTop);
            rowUsed += step;
            curX += rw + kElementGap;
            rowHeight = n == 0 ? rh : qMax(rowHeight, rh);
        }
        MatGeometry::transformElement(e, QTransform::fromTranslate(target.x() - r.x(), target.y() - r.y()), true);
        r = e.path.boundingRect();
        QRectF corners = r;
        if (e.elementData.lineType == 1)
            corners = QRectF(r.x() - 10, r.y(), r.width() + 20, r.height());
        else if (e.elementData.lineType == 2)
            corners = QRectF(r.x(), r.y() - 10, r.width(), r.height() + 20);
        MatGeometry::setCorners(e, corners);
        if (card)
            group = n == 0 ? corners : group.united(corners);
    }

    if (!card || m_elementInfos.isEmpty())
        return;
    const double dx = x0 + w / 2 - group.center().x();
    const double dy = y0 + h / 2 - group.center().y();
    for (auto it = m_elementInfos.begin(); it != m_elementInfos.end(); ++it) {
        ELEMENT_INFO& e = it.value();
        MatGeometry::transformElement(e, QTransform::fromTranslate(dx, dy), true);
        MatGeometry::setCorners(e, MatGeometry::selectableRect(e.path.boundingRect()));
    }
}

// ---- overlap marks -----------------------------------------------------------------

void MaterSetWidget::updateIntersectElement()
{
    const QList<ELEMENT_INFO> list = m_elementInfos.values();
    QSet<int> overlapping;
    for (const ELEMENT_INFO& a : list) {
        if (!a.isVisible)
            continue;
        for (const ELEMENT_INFO& b : list) {
            if (!b.isVisible || a.index == b.index)
                continue;
            if (a.path.intersects(b.path) || a.path.intersected(b.path).elementCount() > 0) {
                overlapping.insert(a.index);
                overlapping.insert(b.index);
            }
        }
    }
    const QColor mark(QStringLiteral("#DD33FF"));
    const QColor contrast(QStringLiteral("#191A1A"));
    const QColor matSecond(m_plateData.materColor);
    const QColor readSecond = matSecond.isValid() ? matSecond : QColor(0, 0, 0, 255);
    const QColor overlapColor = MatGeometry::colorsClose(readSecond, mark) ? contrast : mark;
    for (auto it = m_elementInfos.begin(); it != m_elementInfos.end(); ++it) {
        const bool marked = overlapping.contains(it.value().index);
        MatGeometry::forEachLeafPart(it.value(), [&](PATH_INFO& part) {
            if (marked && m_cutPadAfterPrinting) {
                if (part.ctype == CutType::PrintCut && part.brush.color() == QColor(255, 255, 255, 255)) {
                    part.pen.setColor(contrast);
                    part.pen.setWidthF(1);
                } else {
                    part.pen.setWidthF(0);
                }
            } else if (marked) {
                part.pen.setColor(overlapColor);
            } else if (part.ctype == CutType::Base || part.ctype == CutType::Ripple) {
                part.pen.setColor(MatGeometry::closeToBlack(part.brush.color()) ? Qt::white : Qt::black);
            } else if (part.ctype == CutType::PrintCut) {
                part.pen.setWidthF(0);
            }
        });
    }
}

// ---- mirroring ---------------------------------------------------------------------

void MaterSetWidget::slot_mirror(bool)
{
    if (isChecked()) {
        emit sig_mirror();
        return;
    }
    QPainterPath all;
    for (const ELEMENT_INFO& e : m_elementInfos)
        all.addPath(e.path);
    const QPointF c = all.boundingRect().center();
    QTransform t;
    t.translate(c.x(), c.y());
    t.scale(-1, 1);
    t.translate(-c.x(), -c.y());
    const bool imagesToo = m_plateData.type != QLatin1String("Card");
    for (auto it = m_elementInfos.begin(); it != m_elementInfos.end(); ++it) {
        ELEMENT_INFO& e = it.value();
        MatGeometry::forEachLeafPart(e, [&](PATH_INFO& part) {
            part.path = t.map(part.path);
            if (imagesToo && part.elementData.nodeType == ElementNode::Image)
                part.transform = part.transform * t;
        });
        e.path = t.map(e.path);
        e.topLeft = t.map(e.topLeft);
        e.topRight = t.map(e.topRight);
        e.bottomLeft = t.map(e.bottomLeft);
        e.bottomRight = t.map(e.bottomRight);
        e.center = e.path.boundingRect().center();
    }
    m_canvasImageDirty = true;
    m_pcImageDirty = true;
    update();
    emit sig_updateElementData(m_index, m_elementInfos);
}
