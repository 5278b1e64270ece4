#include "JxDoubleClickedLabel.h"

#include <QMouseEvent>

JxDoubleClickedLabel::JxDoubleClickedLabel(QWidget* parent) : QLabel(parent) {}

void JxDoubleClickedLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        if (QWidget* top = window()) {
            m_pressed = true;
            if (!top->isMaximized())
                m_dragOffset = event->globalPos() - top->frameGeometry().topLeft();
        }
    }
    QLabel::mousePressEvent(event);
}

void JxDoubleClickedLabel::mouseMoveEvent(QMouseEvent* event)
{
    QWidget* top = window();
    if (m_pressed && (event->buttons() & Qt::LeftButton) && top) {
        if (top->isMaximized())
            top->showNormal();
        else
            top->move(event->globalPos() - m_dragOffset);
    }
    QLabel::mouseMoveEvent(event);
}

void JxDoubleClickedLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = false;
    QLabel::mouseReleaseEvent(event);
}

void JxDoubleClickedLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        if (QWidget* top = window()) {
            if (top->isMaximized())
                top->showNormal();
            else
                top->showMaximized();
        }
    }
    QWidget::mouseDoubleClickEvent(event);
}
