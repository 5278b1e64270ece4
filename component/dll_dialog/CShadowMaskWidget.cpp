#include "CShadowMaskWidget.h"

#include "ComponentHost.h"

CShadowMaskWidget::CShadowMaskWidget(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setWindowFlags(Qt::WindowStaysOnTopHint);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setStyleSheet(QStringLiteral("background-color:rgba(0, 0, 0, 50);"));
    setAttribute(Qt::WA_StyledBackground);
    connect(ComponentHost::instance(), &ComponentHost::mainWindowResized, this,
            [this](QSize size) { setFixedSize(size); });
}

void CShadowMaskWidget::showEvent(QShowEvent* event)
{
    if (QWidget* strip = ComponentHost::instance()->mainWindowDraggableWidget())
        strip->raise();
    QWidget::showEvent(event);
}
