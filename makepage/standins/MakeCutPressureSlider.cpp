#include "MakeCutPressureSlider.h"

#include <QPainter>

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
    update();
}

void MakeCutPressureSlider::slot_mulValue()
{
    m_value = qMin(m_max, m_value + 5.0f);
    emit sig_updatePressure(static_cast<int>(m_value));
    update();
}

void MakeCutPressureSlider::slot_subValue()
{
    const float next = m_value - 5.0f;
    if (next < m_min) {
        m_value = m_min;
        return;
    }
    m_value = next;
    emit sig_updatePressure(static_cast<int>(m_value));
    update();
}

void MakeCutPressureSlider::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(160, 160, 164));
    const int top = (height() - 1) / 2 - 10;
    painter.drawRect(10, top, qMax(0, width() - 20), 10);
}
