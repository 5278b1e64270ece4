#include "ComponentHost.h"

ComponentHost* ComponentHost::instance()
{
    static ComponentHost host;
    return &host;
}

QWidget* ComponentHost::mainWindowDraggableWidget() const
{
    return draggableWidget ? draggableWidget() : nullptr;
}
