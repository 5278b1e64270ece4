#include "JxPdfWidget.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QtGlobal>

namespace {

constexpr int kMinScale = 30;
constexpr int kMaxScale = 600;
constexpr int kScaleStep = 10;
constexpr int kWheelStep = 50;

QTransform scaledAround(const QPointF& centre, qreal factor)
{
    return QTransform::fromTranslate(-centre.x(), -centre.y()) * QTransform::fromScale(factor, factor)
           * QTransform::fromTranslate(centre.x(), centre.y());
}

}  // namespace

PDFView::PDFView(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
}

void PDFView::apply(const QTransform& t)
{
    m_transform = m_transform * t;
    m_imageRect = t.mapRect(m_imageRect);
}

void PDFView::setImage(const QImage& image)
{
    m_image = image;
    m_scale = 100;
    m_transform.reset();
    m_imageRect = QRectF(image.rect());
    translate((width() - 1) / 2 - (m_imageRect.width() / 2 + m_imageRect.x()), y());
    updateScrollBarValue();
    update();
}

void PDFView::resizeWin()
{
    translate((width() - 1) / 2 - (m_imageRect.width() / 2 + m_imageRect.x()), 0);
}

void PDFView::updateScrollBarValue()
{
    // Along one axis: the picture's start and length, the view's length;
    // answers the shift that keeps it in place and the scroll range.
    auto fit = [](qreal start, qreal length, int view, int* range) {
        qreal shift = 0;
        if (length > view) {
            if (start > 0)
                shift = -start;
            if (start + shift + length < view - 1)
                shift = (view - 1) - (start + length);
            *range = int(length - view);
        } else {
            if (start < 0)
                shift = -start;
            if (start + shift + length > view - 1)
                shift = (view - 1) - (start + length);
            *range = 0;
        }
        return shift;
    };
    int hRange = 0;
    int vRange = 0;
    const qreal dx = fit(m_imageRect.x(), m_imageRect.width(), width(), &hRange);
    const qreal dy = fit(m_imageRect.y(), m_imageRect.height(), height(), &vRange);
    if (dx != 0 || dy != 0)
        translate(dx, dy);
    emit sig_scrollBarMaxValueChange(hRange, vRange);
}

void PDFView::moveCanvas(float dx, float dy)
{
    translate(-dx, -dy);
    update();
}

void PDFView::setScale(int percent)
{
    const QPointF centre(width() / 2, height() / 2);
    apply(scaledAround(centre, qreal(percent) / m_scale));
    m_scale = percent;
    updateScrollBarValue();
    update();
}

void PDFView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_lastPoint = mapFromGlobal(event->globalPos());
    QWidget::mousePressEvent(event);
}

void PDFView::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF pos = mapFromGlobal(event->globalPos());
    if (event->buttons() & Qt::LeftButton) {
        translate(pos.x() - m_lastPoint.x(), pos.y() - m_lastPoint.y());
        updateScrollBarValue();
    }
    update();
    m_lastPoint = pos;
    QWidget::mouseMoveEvent(event);
}

void PDFView::mouseReleaseEvent(QMouseEvent* event)
{
    m_lastPoint = mapFromGlobal(event->globalPos());
    QWidget::mouseReleaseEvent(event);
}

void PDFView::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    if (event->modifiers() == Qt::ControlModifier) {
        const int old = int(m_scale);
        const bool zoomIn = delta > 0;
        if ((zoomIn && old < kMaxScale) || (!zoomIn && old > kMinScale)) {
            const int next = zoomIn ? qMin(kMaxScale, old + kScaleStep) : qMax(kMinScale, old - kScaleStep);
            apply(scaledAround(event->position(), qreal(next) / old));
            m_scale = next;
            emit sig_canvasScale(next);
            updateScrollBarValue();
        }
    } else {
        emit sig_vBarValueChange(delta <= 0 ? kWheelStep : -kWheelStep);
    }
    update();
    QWidget::wheelEvent(event);
}

void PDFView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    updateScrollBarValue();
}

void PDFView::paintEvent(QPaintEvent*)
{
    if (m_image.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);
    painter.setTransform(m_transform);
    painter.drawImage(QPointF(0, 0), m_image);
}

JxPdfWidget::JxPdfWidget(QWidget* parent) : QFrame(parent)
{
    initWin();
}

void JxPdfWidget::initWin()
{
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    m_view = new PDFView(this);
    m_vBar = new QScrollBar(Qt::Vertical, this);
    m_hBar = new QScrollBar(Qt::Horizontal, this);
    row->addWidget(m_view, 1);
    row->addWidget(m_vBar, 0);
    main->addLayout(row);
    main->addWidget(m_hBar);

    m_zoomBar = new QFrame(this);
    m_zoomBar->setObjectName(QStringLiteral("UPLOAD_TITLE_FRAME"));
    m_zoomBar->setCursor(Qt::PointingHandCursor);
    m_zoomBar->setFixedSize(141, 40);
    auto* bar = new QHBoxLayout(m_zoomBar);
    bar->setSpacing(0);
    bar->setContentsMargins(20, 0, 20, 0);
    auto makeButton = [this](const char* name) {
        auto* button = new QPushButton(m_zoomBar);
        button->setObjectName(QLatin1String(name));
        return button;
    };
    m_zoomOutButton = makeButton("UPLOAD_OUT_PB");
    m_scaleButton = makeButton("SCALE_PB");
    m_zoomInButton = makeButton("UPLOAD_IN_PB");
    for (QPushButton* button : {m_zoomOutButton, m_zoomInButton}) {
        button->setFixedSize(20, 20);
        button->setIconSize(QSize(20, 20));
    }
    QFont font = m_scaleButton->font();
    font.setPixelSize(16);
    m_scaleButton->setFont(font);
    resetScaleLabel();
    bar->addWidget(m_zoomOutButton);
    bar->addWidget(m_scaleButton);
    bar->addWidget(m_zoomInButton);

    connectBars();
    connect(m_view, &PDFView::sig_canvasScale, this, [this](float scale) {
        const int s = int(scale);
        setScaleLabel(s);
        m_zoomOutButton->setEnabled(s != kMinScale);
        m_zoomInButton->setEnabled(s != kMaxScale);
    });
    connect(m_view, &PDFView::sig_scrollBarMaxValueChange, this, &JxPdfWidget::onScrollRanges);
    connect(m_view, &PDFView::sig_vBarValueChange, this, &JxPdfWidget::onWheelStep);
    connect(m_zoomOutButton, &QPushButton::clicked, this, &JxPdfWidget::zoomOut);
    connect(m_zoomInButton, &QPushButton::clicked, this, &JxPdfWidget::zoomIn);
}

void JxPdfWidget::connectBars()
{
    connect(m_vBar, &QScrollBar::valueChanged, this, &JxPdfWidget::slot_canvasVBarValueChanged, Qt::UniqueConnection);
    connect(m_hBar, &QScrollBar::valueChanged, this, &JxPdfWidget::slot_canvasHBarValueChanged, Qt::UniqueConnection);
}

void JxPdfWidget::disconnectBars()
{
    disconnect(m_vBar, &QScrollBar::valueChanged, this, &JxPdfWidget::slot_canvasVBarValueChanged);
    disconnect(m_hBar, &QScrollBar::valueChanged, this, &JxPdfWidget::slot_canvasHBarValueChanged);
}

void JxPdfWidget::setScaleLabel(int scale)
{
    m_scaleButton->setProperty("scale", scale);
    m_scaleButton->setText(QStringLiteral("%1%").arg(scale));
}

void JxPdfWidget::resetScaleLabel()
{
    setScaleLabel(100);
}

void JxPdfWidget::setImage(QImage image)
{
    resetScaleLabel();
    m_image = image;
    m_view->setImage(m_image);
}

void JxPdfWidget::showEvent(QShowEvent* event)
{
    resetScaleLabel();
    m_view->setImage(m_image);
    placeZoomBar();
    QFrame::showEvent(event);
}

void JxPdfWidget::resizeEvent(QResizeEvent* event)
{
    m_view->resizeWin();
    m_view->updateScrollBarValue();
    m_view->update();
    placeZoomBar();
    QFrame::resizeEvent(event);
}

void JxPdfWidget::placeZoomBar()
{
    m_zoomBar->setGeometry(60, height() - 40 - 60, m_zoomBar->width(), m_zoomBar->height());
}

void JxPdfWidget::onScrollRanges(int hValue, int vValue)
{
    disconnectBars();
    const QRectF rect = m_view->getScrollRect();
    m_hBar->setRange(0, hValue);
    m_hBar->setVisible(hValue != 0);
    m_vBar->setRange(0, vValue);
    m_vBar->setVisible(vValue != 0);
    m_vBar->setValue(int(-rect.y()));
    m_lastVValue = m_vBar->value();
    m_hBar->setValue(int(-rect.x()));
    m_lastHValue = m_hBar->value();
    connectBars();
}

void JxPdfWidget::slot_canvasVBarValueChanged(int value)
{
    const int delta = value - m_lastVValue;
    m_lastVValue = value;
    m_view->moveCanvas(0, delta);
}

void JxPdfWidget::slot_canvasHBarValueChanged(int value)
{
    const int delta = value - m_lastHValue;
    m_lastHValue = value;
    m_view->moveCanvas(delta, 0);
}

void JxPdfWidget::onWheelStep(int step)
{
    disconnect(m_vBar, &QScrollBar::valueChanged, this, &JxPdfWidget::slot_canvasVBarValueChanged);
    const int min = m_vBar->minimum();
    const int max = m_vBar->maximum();
    m_lastVValue = m_vBar->value();
    const bool atEnd = (step > 0 && m_lastVValue == max) || (step < 0 && m_lastVValue == min);
    if (!atEnd && m_vBar->isVisible()) {
        const int next = qBound(min, m_lastVValue + step, max);
        m_view->moveCanvas(0, next - m_lastVValue);
        m_lastVValue = next;
        m_vBar->setValue(next);
    }
    connect(m_vBar, &QScrollBar::valueChanged, this, &JxPdfWidget::slot_canvasVBarValueChanged, Qt::UniqueConnection);
}

void JxPdfWidget::zoomOut()
{
    int s = m_scaleButton->property("scale").toInt();
    if (s == kMinScale)
        return;
    if (s > kMinScale + kScaleStep) {
        s -= kScaleStep;
    } else {
        s = kMinScale;
        m_zoomOutButton->setEnabled(false);
    }
    m_zoomInButton->setEnabled(true);
    m_view->setScale(s);
    setScaleLabel(s);
}

void JxPdfWidget::zoomIn()
{
    int s = m_scaleButton->property("scale").toInt();
    if (s == kMaxScale)
        return;
    if (s < kMaxScale - kScaleStep) {
        s += kScaleStep;
    } else {
        s = kMaxScale;
        m_zoomInButton->setEnabled(false);
    }
    m_zoomOutButton->setEnabled(true);
    m_view->setScale(s);
    setScaleLabel(s);
}
