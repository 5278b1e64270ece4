#include "JxDraggableWidget.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

JxDraggableWidget::JxDraggableWidget(QWidget* parent) : QWidget(parent)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
}

void JxDraggableWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        setFocus(Qt::OtherFocusReason);
        if (QWidget* parent = parentWidget()) {
            m_pressPos = event->globalPos();
            m_dragging = true;
            m_windowOrigin = parent->mapToGlobal(QPoint(0, 0));
        }
    }
    QWidget::mousePressEvent(event);
}

void JxDraggableWidget::mouseMoveEvent(QMouseEvent* event)
{
    QWidget* window = parentWidget();
    if (m_dragging && window && window->inherits("JxMainWindow") && !window->isFullScreen()) {
        if (window->isMaximized()) {
            const int before = window->width();
            emit doubleClick();
            m_windowOrigin.rx() += (before - window->width()) / 2;
        }
        QPoint topLeft = m_windowOrigin + (event->globalPos() - m_pressPos);
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            const int lowest = screen->availableGeometry().height() - 20;
            if (topLeft.y() > lowest)
                topLeft.setY(lowest);
        }
        window->setGeometry(QRect(topLeft, window->size()));
    }
    QWidget::mouseMoveEvent(event);
}

void JxDraggableWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragging = false;
        clearFocus();
    }
    QWidget::mouseReleaseEvent(event);
}

void JxDraggableWidget::mouseDoubleClickEvent(QMouseEvent*)
{
    emit doubleClick();
}
