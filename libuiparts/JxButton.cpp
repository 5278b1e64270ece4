#include "JxButton.h"

#include <QGraphicsOpacityEffect>

namespace Jxen {

JxButton::JxButton(QWidget* parent) : QPushButton(parent)
{
    setAttribute(Qt::WA_TranslucentBackground, true);
}

JxButton::JxButton(const QString& text, QWidget* parent) : QPushButton(text, parent)
{
    setAttribute(Qt::WA_TranslucentBackground, true);
}

void JxButton::setEnabled(bool enabled)
{
    m_enabled = enabled;
    QWidget::setEnabled(enabled);
}

void JxButton::disableOverallTransparency()
{
    m_effectsOff = true;
}

void JxButton::setOverallTransparency(double opacity)
{
    if (m_effectsOff)
        return;
    auto* effect = new QGraphicsOpacityEffect(this);
    effect->setOpacity(opacity);
    setGraphicsEffect(effect);  // releases the previous effect
}

void JxButton::mousePressEvent(QMouseEvent* event)
{
    if (!m_enabled)
        return;
    setOverallTransparency(0.5);
    QPushButton::mousePressEvent(event);
}

void JxButton::enterEvent(QEvent* event)
{
    if (!m_enabled) {
        setCursor(Qt::ArrowCursor);
        return;
    }
    setCursor(Qt::PointingHandCursor);
    setOverallTransparency(0.8);
    QPushButton::enterEvent(event);
}

void JxButton::leaveEvent(QEvent* event)
{
    if (!m_enabled)
        return;
    setOverallTransparency(1.0);
    QPushButton::leaveEvent(event);
}

void JxButton::moveEvent(QMoveEvent* event)
{
    QPushButton::moveEvent(event);
}

}  // namespace Jxen
