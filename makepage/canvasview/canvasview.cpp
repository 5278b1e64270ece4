#include "canvasview.h"

#include "Common.h"
#include "canvasresources.h"
#include "shadowlabel.h"

#include <QCursor>
#include <QResizeEvent>
#include <QShowEvent>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>

CanvasView::CanvasView(QWidget* parent, PlateStyle style) : QWidget(parent), m_plateStyle(style)
{
    ensureCanvasViewResources();
    registerElementInfoMetaTypes();
    m_shadowLabel = new ShadowLabel(this);
    m_shadowLabel->setFixedSize(40, 120);
    m_shadowLabel->hide();
    connect(m_shadowLabel, &ShadowLabel::sig_rotate, this, &CanvasView::slot_rotate);
    connect(m_shadowLabel, &ShadowLabel::sig_move, this, &CanvasView::slot_addMovePlate);
    connect(m_shadowLabel, &ShadowLabel::sig_hide, this, &CanvasView::slot_hideElement);
    setStyleSheet(
        QStringLiteral("background-color: #F7F7F7;border: 1px solid #666666;border-right: 1px solid #666666;"));
    setMouseTracking(true);
}

CanvasView::~CanvasView() = default;

// ---- view -------------------------------------------------------------------

void CanvasView::applyBaseTransform()
{
    m_screenMat.reset();
    m_screenMat.translate(width() / 2 - m_plateData.width * kMatUnitsPerCm * 0.5, 50);
}

void CanvasView::buildScrollRect()
{
    QRectF r(0, 0, m_plateSize.width(), m_plateSize.height() + 40);
    if (m_plateData.type == QLatin1String("None"))
        r = QRectF(-12, -12, m_plateSize.width() + 17, m_plateSize.height() + 52);
    m_scrollRect = m_screenMat.mapRect(r);
}

void CanvasView::applyStep(const QTransform& step)
{
    m_screenMat = m_screenMat * step;
    m_scrollRect = step.mapRect(m_scrollRect);
}

void CanvasView::zoomAbout(const QPointF& point, double factor)
{
    QTransform step;
    step.translate(point.x(), point.y());
    step.scale(factor, factor);
    step.translate(-point.x(), -point.y());
    applyStep(step);
}

void CanvasView::redraw()
{
    updatePlatePixmap();
    m_updateImage = true;
    update();
}

void CanvasView::placeToolbar(const ELEMENT_INFO& element)
{
    const QRectF r = m_screenMat.mapRect(element.path.boundingRect());
    const int x = int(r.x() + r.width() + 16);
    const int y = int(r.height() * 0.5 + r.y() - m_shadowLabel->height() / 2);
    m_shadowLabel->move(x, y);
    m_shadowLabel->show();
}

void CanvasView::placeToolbarForSelection()
{
    for (const ELEMENT_INFO& e : qAsConst(m_elementInfoMap)) {
        if (e.isSelected && e.isVisible) {
            placeToolbar(e);
            return;
        }
    }
}

void CanvasView::setPlateData(const STRUCT_BASE_PLATE_DATA& plate)
{
    m_screenMat.reset();
    m_plateData = plate;
    applyBaseTransform();
    m_scale = 100;
    emit sig_canvasScale(100);
    m_plateStyle = Common::StringToPlateStyle(plate.type);
    m_plateSize = QSizeF(plate.width * kMatUnitsPerCm, plate.height * kMatUnitsPerCm);
    buildScrollRect();
    updateScrollBarValue();
    m_materSize = m_plateSize;
    redraw();
}

void CanvasView::setPlateType(PlateStyle style)
{
    applyBaseTransform();
    m_plateStyle = style;
    m_plateData = Common::Instance()->getPalteData(style == PlateStyle_Multiple ? PlateStyle_General : style);
    m_updateImage = true;
    updatePlatePixmap();
    update();
}

void CanvasView::setPlateSize(double width, double height)
{
    applyBaseTransform();
    const QString kind = m_plateData.type;
    if (kind == QLatin1String("General")) {
        for (STRUCT_BASE_PLATE_DATA plate : Common::Instance()->getBasePlateData()) {
            if (plate.height >= height && plate.type == QLatin1String("General")) {
                plate.materColor = m_plateData.materColor;
                plate.materColorAlpha = m_plateData.materColorAlpha;
                m_plateData = plate;
                break;
            }
        }
        m_plateSize = QSizeF(m_plateData.width * kMatUnitsPerCm, m_plateData.height * kMatUnitsPerCm);
        m_materSize = QSizeF(width * kMatUnitsPerCm, height * kMatUnitsPerCm);
    } else if (kind == QLatin1String("None")) {
        m_plateSize = m_materSize = QSizeF(width * kMatUnitsPerCm, height * kMatUnitsPerCm);
    } else if (kind == QLatin1String("Card")) {
        m_materSize = QSizeF(width * kMatUnitsPerCm, height * kMatUnitsPerCm);
    }
    buildScrollRect();
    updateScrollBarValue();
    redraw();
}

void CanvasView::setMaterData(const STRUCT_PAPER_DATA& paper, bool updateContent)
{
    m_paperData = paper;
    if (Common::Instance()->currentMachineIsK9()) {
        const STRUCT_ADAPTER_SIZES_DATA size = getK9AdapaterData(m_plateData.spec);
        m_materSize = QSizeF(size.width * kMatUnitsPerCm, size.height * kMatUnitsPerCm);
    } else {
        m_materSize = QSizeF(paper.width * kMatUnitsPerCm, paper.height * kMatUnitsPerCm);
    }
    updatePlatePixmap();
    m_updateImage = true;
    m_updateContentRect = updateContent;
    update();
}

STRUCT_ADAPTER_SIZES_DATA CanvasView::getK9AdapaterData(const QString& tag) const
{
    for (const STRUCT_ADAPTER_SIZES_DATA& size : m_paperData.adapterSizes)
        if (size.tag == tag)
            return size;
    return STRUCT_ADAPTER_SIZES_DATA();
}

STRUCT_ADAPTER_SIZES_DATA CanvasView::getK9ContentData(const QString& tag) const
{
    for (const STRUCT_ADAPTER_SIZES_DATA& size : m_paperData.contentSizes)
        if (size.tag == tag)
            return size;
    return STRUCT_ADAPTER_SIZES_DATA();
}

void CanvasView::updatePlatePixmap()
{
    if (m_plateStyle != PlateStyle_Card)
        return;
    Common* common = Common::Instance();
    const bool inch = common->getMetric();
    QString path;
    if (common->currentMachineIsK9()) {
        const bool narrow = std::abs(m_materSize.width() - 252.315) < 0.01;
        if (narrow)
            path = inch ? QStringLiteral(":/images/Make_icon/CardPlate_inch1.png")
                        : QStringLiteral(":/images/Make_icon/CardPlate_cm1.png");
        else
            path = inch ? QStringLiteral(":/images/Make_icon/CardPlate_inch2.png")
                        : QStringLiteral(":/images/Make_icon/CardPlate_cm2.png");
    } else if (common->currentMachineIsK8()) {
        path = inch ? QStringLiteral(":/images/Make_icon/CardPlate_inch_K8.png")
                    : QStringLiteral(":/images/Make_icon/CardPlate_cm_K8.png");
    }
    m_platePixmapPath = path;
    m_platePixmap = common->get(path);
}

void CanvasView::setScale(int percent)
{
    if (percent <= 0 || m_scale <= 0)
        return;
    const double factor = double(percent) / m_scale;
    zoomAbout(QPointF(width() / 2, height() / 2), factor);
    m_scale = percent;
    updateScrollBarValue();
    redraw();
}

void CanvasView::moveCanvas(float dx, float dy)
{
    applyStep(QTransform::fromTranslate(-dx, -dy));
    placeToolbarForSelection();
    redraw();
}

void CanvasView::updateSize()
{
    m_imageRect = QRectF(0, 0, width(), height());
    m_viewRect = m_imageRect;
    m_center = QPointF((width() - 1) / 2, (height() - 1) / 2);
    applyBaseTransform();
    if (m_scale != 100)
        zoomAbout(QPointF(width() / 2, height() / 2), m_scale / 100.0);
    buildScrollRect();
    updateScrollBarValue();
    redraw();
}

void CanvasView::updateScrollBarValue()
{
    const int w = width();
    const int h = height();
    int hMax = 0;
    int vMax = 0;

    if (m_scrollRect.width() > w) {
        if (m_scrollRect.x() > 0)
            applyStep(QTransform::fromTranslate(-m_scrollRect.x(), 0));
        if ((w - 1) > m_scrollRect.x() + m_scrollRect.width())
            applyStep(QTransform::fromTranslate((w - 1) - (m_scrollRect.x() + m_scrollRect.width()), 0));
        hMax = int(m_scrollRect.width()) - w;
    } else {
        if (m_scrollRect.x() < 0)
            applyStep(QTransform::fromTranslate(-m_scrollRect.x(), 0));
        if (m_scrollRect.x() + m_scrollRect.width() > w - 1)
            applyStep(QTransform::fromTranslate((w - 1) - (m_scrollRect.x() + m_scrollRect.width()), 0));
    }

    if (m_scrollRect.height() > h) {
        if (m_scrollRect.y() > 0)
            applyStep(QTransform::fromTranslate(0, -m_scrollRect.y()));
        if ((h - 1) > m_scrollRect.y() + m_scrollRect.height())
            applyStep(QTransform::fromTranslate(0, (h - 1) - (m_scrollRect.y() + m_scrollRect.height())));
        vMax = int(m_scrollRect.height()) - h;
    } else {
        if (m_scrollRect.y() < 0)
            applyStep(QTransform::fromTranslate(0, -m_scrollRect.y()));
        if (m_scrollRect.y() + m_scrollRect.height() > h - 1)
            applyStep(QTransform::fromTranslate(0, (h - 1) - (m_scrollRect.y() + m_scrollRect.height())));
    }

    placeToolbarForSelection();
    emit sig_scrollBarMaxValueChange(hMax, vMax);
}

void CanvasView::showViewPos(const ELEMENT_INFO& element)
{
    const QRectF r = m_screenMat.mapRect(element.path.boundingRect());
    const double w1 = width() - 1;
    const double h1 = height() - 1;
    float dx = 0;
    float dy = 0;
    const bool pastLeft = r.x() < 0;
    const bool pastRight = w1 < r.right();
    if (pastLeft != pastRight)
        dx = float(-r.x());
    const bool pastTop = r.y() < 0;
    const bool pastBottom = h1 < r.bottom();
    if (pastTop && !pastBottom)
        dy = float(-r.y());
    else if (pastBottom && !pastTop)
        dy = float(h1 - r.bottom());
    if (dx != 0 || dy != 0) {
        applyStep(QTransform::fromTranslate(dx, dy));
        updateScrollBarValue();
        redraw();
    }
}

void CanvasView::setELementInfoData(const QMap<int, ELEMENT_INFO>& map)
{
    m_shadowLabel->hide();
    m_elementInfoMap = map;
    m_curElementInfo = ELEMENT_INFO();
    for (const ELEMENT_INFO& e : qAsConst(m_elementInfoMap)) {
        if (e.isSelected && e.isVisible) {
            placeToolbar(e);
            m_curElementInfo = e;
            break;
        }
    }
    redraw();
    m_updateIntersect = true;
}

void CanvasView::updateELementInfoData(const QMap<int, ELEMENT_INFO>& map)
{
    setELementInfoData(map);
}

void CanvasView::setMoveEable(bool on)
{
    m_moveEable = on;
    if (!on && m_shadowLabel)
        m_shadowLabel->setMoveEable(false);
    update();
}

// ---- events -------------------------------------------------------------------

void CanvasView::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    if (event->modifiers() == Qt::ControlModifier) {
        const int old = m_scale;
        int next = 0;
        if (delta > 0) {
            if (old == 600)
                return;
            next = old < 591 ? old + 10 : 600;
        } else {
            if (old == 30)
                return;
            next = old >= 40 ? old - 10 : 30;
        }
        m_scale = next;
        zoomAbout(event->position(), float(double(next) / old));
        emit sig_canvasScale(next);
        updateScrollBarValue();
    } else if (delta > 0) {
        emit sig_vBarValueChange(-50);
    } else if (delta < 0) {
        emit sig_vBarValueChange(50);
    }
    redraw();
    QWidget::wheelEvent(event);
}

void CanvasView::showEvent(QShowEvent* event)
{
    updateSize();
    if (m_autoSize && width() >= 2 && m_plateSize.width() > width() - 1) {
        const float factor = float((width() - 1) / m_plateSize.width());
        zoomAbout(QPointF(width() / 2, height() / 2), factor);
        updateScrollBarValue();
        m_scale = qMax(1, int(float(m_scale) * factor));
        emit sig_canvasScale(m_scale);
        update();
    }
    QWidget::showEvent(event);
}

void CanvasView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
}

void CanvasView::leaveEvent(QEvent* event)
{
    m_mouseInPlate = false;
    update();
    QWidget::leaveEvent(event);
}

// ---- toolbar commands -----------------------------------------------------------

void CanvasView::slot_rotate()
{
    m_rotateAngle = m_curElementInfo.angle;
    m_opType = 3;
    grabMouse();
}

void CanvasView::slot_addMovePlate()
{
    setCursor(Qt::ArrowCursor);
    emit sig_movePlate(m_curElementInfo.index);
    m_updateIntersect = true;
    update();
}

namespace {
void setPartsVisible(ELEMENT_INFO& element, bool visible)
{
    MatGeometry::forEachLeafPart(element, [visible](PATH_INFO& part) { part.visible = visible; });
}
}  // namespace

void CanvasView::slot_hideElement()
{
    setCursor(Qt::ArrowCursor);
    m_shadowLabel->hide();
    const int key = m_curElementInfo.index;
    if (key == -1)
        return;
    ELEMENT_INFO element = m_elementInfoMap.value(key, ELEMENT_INFO());
    if (element.path.elementCount() == 0)
        return;
    element.isVisible = false;
    setPartsVisible(element, false);
    m_elementInfoMap.insert(key, element);
    m_updateIntersect = true;
    update();
    emit sig_hideElementInfo(element);
    emit sig_updateElementData(m_elementInfoMap);
}

void CanvasView::slot_showElement(int index)
{
    ELEMENT_INFO element = m_elementInfoMap.value(index, ELEMENT_INFO());
    if (index != -1 && element.path.elementCount() > 0) {
        element.isVisible = true;
        setPartsVisible(element, true);
        if (element.isSelected)
            placeToolbar(element);
        m_elementInfoMap.insert(index, element);
    }
    m_updateIntersect = true;
    update();
}

// ---- mirroring -------------------------------------------------------------------

void CanvasView::setMirror()
{
    QPainterPath all;
    for (const ELEMENT_INFO& e : qAsConst(m_elementInfoMap))
        all.addPath(e.path);
    const QRectF b = all.boundingRect();
    const QPointF c(b.x() + b.width() * 0.5, b.y() + b.height() * 0.5);
    QTransform mirror;
    mirror.translate(c.x(), c.y());
    mirror.scale(-1, 1);
    mirror.translate(-c.x(), -c.y());
    const bool card = m_plateData.type == QLatin1String("Card");

    for (auto it = m_elementInfoMap.begin(); it != m_elementInfoMap.end(); ++it) {
        ELEMENT_INFO& e = it.value();
        e.path = mirror.map(e.path);
        MatGeometry::forEachLeafPart(e, [&](PATH_INFO& part) {
            part.path = mirror.map(part.path);
            if (!card && part.elementData.nodeType == 64)
                part.transform = part.transform * mirror;
        });
        e.topLeft = mirror.map(e.topLeft);
        e.topRight = mirror.map(e.topRight);
        e.bottomLeft = mirror.map(e.bottomLeft);
        e.bottomRight = mirror.map(e.bottomRight);
        e.center = e.path.boundingRect().center();
    }
    update();
    QTimer::singleShot(50, this, [this] { emit sig_updateElementData(m_elementInfoMap); });
}
