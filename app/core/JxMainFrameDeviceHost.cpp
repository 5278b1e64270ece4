#include "JxMainFrameDeviceHost.h"

#include "JxMainFrame.h"
#include "jxmainwindow.h"

#include <QWidget>

QWidget* JxMainFrameDeviceHost::mainWindow() const
{
    return m_frame ? m_frame->getMainWindow() : nullptr;
}

void JxMainFrameDeviceHost::hideWithMask(QWidget* widget)
{
    if (JxMainWindow* window = m_frame ? m_frame->getMainWindow() : nullptr)
        window->hideWithMask(widget);
    else if (widget)
        widget->hide();
}

void JxMainFrameDeviceHost::hideShadowMask()
{
    if (JxMainWindow* window = m_frame ? m_frame->getMainWindow() : nullptr)
        window->hideShadowMask();
}
