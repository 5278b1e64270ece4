#include "JxMainFrameDeviceHost.h"

#include "JxMainFrame.h"
#include "JxMainWindow.h"

#include <QWidget>

QWidget* JxMainFrameDeviceHost::mainWindow() const
{
    return m_frame ? m_frame->getMainWindow() : nullptr;
}

void JxMainFrameDeviceHost::hideWithMask(QWidget* widget)
{
    // Without masks a panel is simply hidden.
    if (widget)
        widget->hide();
}
