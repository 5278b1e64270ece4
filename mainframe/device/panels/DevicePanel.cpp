#include "DevicePanel.h"

#include "JxDeviceMgr.h"
#include "JxDeviceWindowHost.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void centerDevicePanel(QWidget* panel)
{
    if (!panel)
        return;
    QSize area;
    if (QWidget* parent = panel->parentWidget()) {
        area = parent->size();
    } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
        area = screen->size();
    } else {
        return;
    }
    panel->move((area.width() - panel->width()) / 2, (area.height() - panel->height()) / 2);
}

bool deviceInterfaceIsChinese()
{
    JxDeviceMgr* manager = JxDeviceMgr::programManager();
    JxDeviceWindowHost* host = manager ? manager->windowHost() : nullptr;
    return host && host->interfaceIsChinese();
}

void disconnectAndOpenHelpCenter()
{
    JxDeviceMgr* manager = JxDeviceMgr::programManager();
    if (!manager)
        return;
    manager->disconnectCurrentDevice(false);
    if (JxDeviceWindowHost* host = manager->windowHost())
        host->openHelpCenter();
}
