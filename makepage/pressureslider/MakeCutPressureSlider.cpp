#include "MakeCutPressureSlider.h"
#include "NumberText.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int kShift = 625;
constexpr double kRadius = 10.0;
}  // namespace

MakeCutPressureSlider::MakeCutPressureSlider(QWidget* parent) : QWidget(parent)
{
    setContentsMargins(0, 0, 0, 0);
}

void MakeCutPressureSlider::setRange(float min, float max)
{
    m_min = min > max ? max : min;
    m_max = max;
    update();
}

void MakeCutPressureSlider::setCurValue(float value)
{
    m_value = qMax(m_min, qMin(m_max, value));
    placeHandle();
    update();
}

void MakeCutPressureSlider::setDrawText(bool draw)
{
    m_drawText = draw;
    update();
}

// The numbers as the program's language writes them (its digits, no group
// sign); pressures are whole numbers.
QString MakeCutPressureSlider::valueText() const
{
    return NumberText::number(static_cast<int>(m_value) - kShift, 0);
}

QString MakeCutPressureSlider::minimumText() const
{
    return NumberText::number(double(m_min) - kShift, 0);
}

QString MakeCutPressureSlider::maximumText() const
{
    return NumberText::number(double(m_max) - kShift, 0);
}

double MakeCutPressureSlider::fraction() const
{
    // An empty range (maximum 0, or minimum equal to maximum) has no place
    // to divide: the handle and the fill stand at the start.
    if (m_max == 0.0f || m_max - m_min <= 0.0f)
        return 0.0;
    return (double(m_value) - m_min) / (double(m_max) - m_min);
}

int MakeCutPressureSlider::handleY() const
{
    return (height() - 1) / 2 - 5;
}

void MakeCutPressureSlider::placeHandle()
{
    const double track = width() - 20;
    double x = 10.0 + track * fraction();
    x = qBound(10.0, x, qMax(10.0, double(width()) - 10.0));
    QPainterPath path;
    path.addEllipse(QPointF(x, handleY()), kRadius, kRadius);
    m_handle = path;
}

void MakeCutPressureSlider::step(float delta)
{
    m_value = qMax(m_min, qMin(m_max, m_value + delta));
    placeHandle();
    emit sig_updatePressure(static_cast<int>(m_value));
    update();
}

void MakeCutPressureSlider::slot_mulValue()
{
    step(5.0f);
}

void MakeCutPressureSlider::slot_subValue()
{
    step(-5.0f);
}

void MakeCutPressureSlider::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    QFont font = painter.font();
    font.setPixelSize(18);
    painter.setFont(font);

    const int w = width();
    const QRectF track(10, (height() - 1) / 2 - 10, w - 20, 10);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(160, 160, 164));
    painter.drawRoundedRect(track, 5, 5);
    QRectF fill = track;
    fill.setWidth((w - 20) * fraction());
    painter.setBrush(QColor(QStringLiteral("#0078D6")));
    painter.drawRoundedRect(fill, 5, 5);

    painter.setPen(Qt::white);
    painter.drawPath(m_handle);
    painter.fillPath(m_handle, QColor(QStringLiteral("#0078D6")));

    if (!m_drawText)
        return;
    painter.setPen(Qt::black);
    const QFontMetrics metrics(font);
    const QRectF handle = m_handle.boundingRect();
    const QString value = valueText();
    double x = handle.center().x() - metrics.horizontalAdvance(value) / 2.0 - 3;
    if (handle.left() < 0)
        x -= handle.left();
    if (handle.right() > w - 1)
        x -= handle.right() - (w - 1);
    painter.drawText(QPointF(x, handle.top()), value);

    const QString low = minimumText();
    const QString high = maximumText();
    QPainterPath outline;
    outline.addText(0, 0, font, low);
    const double baseline = handle.bottom() + outline.boundingRect().height();
    painter.drawText(QPointF(10, baseline), low);
    painter.drawText(QPointF(w - 10 - metrics.horizontalAdvance(high), baseline), high);
}

void MakeCutPressureSlider::mousePressEvent(QMouseEvent* event)
{
    m_dragging = m_handle.boundingRect().contains(event->pos());
    if (m_dragging) {
        m_lastX = event->localPos().x();
        m_lastY = event->localPos().y();
    }
    update();
    event->accept();
}

void MakeCutPressureSlider::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragging) {
        const double dx = event->localPos().x() - m_lastX;
        const QPainterPath moved = m_handle.translated(dx, 0);
        const double c = moved.boundingRect().center().x();
        const int w = width();
        if (c >= 10 && c <= w - 10) {
            m_handle = moved;
            m_value = w > 20 ? m_min + (m_max - m_min) * float((c - 10) / (w - 20)) : m_min;
        } else {
            m_value = c < 10 ? m_min : m_max;
        }
        emit sig_updatePressure(static_cast<int>(m_value));
        m_lastX = event->localPos().x();
        m_lastY = event->localPos().y();
    }
    update();
    QWidget::mouseMoveEvent(event);
}

void MakeCutPressureSlider::mouseReleaseEvent(QMouseEvent* event)
{
    m_dragging = false;
    QWidget::mouseReleaseEvent(event);
}

void MakeCutPressureSlider::leaveEvent(QEvent* event)
{
    m_dragging = false;
    update();
    QWidget::leaveEvent(event);
}
