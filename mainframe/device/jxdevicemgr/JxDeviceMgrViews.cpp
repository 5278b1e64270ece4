// TEMPORARY MINIMAL STAND-IN for the device views of the connection manager
// (connection dialog, status and new-device tips, firmware offer and make
// entry): each operation records its call and opens no view.
// showDeviceConnectionView and showFirmwareUpgradeView record their
// arguments in m_connectionViewCallsForStandIn and
// m_firmwareViewCallsForStandIn, the others a line in m_viewCallsForStandIn.

#include "JxDeviceMgr.h"

#include "device_manager.h"

void JxDeviceMgr::showDeviceConnectionView(bool forMake, bool hideAfterConnect, bool focus)
{
    m_connectionViewCallsForStandIn << QVariantList{forMake, hideAfterConnect, focus};
}

void JxDeviceMgr::showFirmwareUpgradeView(const QString& filePath, bool forced, const QString& newVersion,
                                          bool ignoreSkipped, bool extra)
{
    m_firmwareViewCallsForStandIn << QVariantList{filePath, forced, newVersion, ignoreSkipped, extra};
}

void JxDeviceMgr::showDeviceStatusTipsView(const Jxen::_Jx_DEVICE_DATA& device, bool incompatible)
{
    m_viewCallsForStandIn << QStringLiteral("showDeviceStatusTipsView:%1:%2")
                                 .arg(device.type, incompatible ? QStringLiteral("true") : QStringLiteral("false"));
}

void JxDeviceMgr::enterMakeView()
{
    m_viewCallsForStandIn << QStringLiteral("enterMakeView");
}

void JxDeviceMgr::doFirmwareUpdate(bool upgradeFlag)
{
    m_viewCallsForStandIn << QStringLiteral("doFirmwareUpdate:%1")
                                 .arg(upgradeFlag ? QStringLiteral("true") : QStringLiteral("false"));
}

void JxDeviceMgr::showChangeToNewDevice(const QString& oldName, const QString& newName)
{
    m_viewCallsForStandIn << QStringLiteral("showChangeToNewDevice:%1:%2").arg(oldName, newName);
}

void JxDeviceMgr::disconnectCurrentDevice(bool keepSearching)
{
    m_viewCallsForStandIn << QStringLiteral("disconnectCurrentDevice:%1")
                                 .arg(keepSearching ? QStringLiteral("true") : QStringLiteral("false"));
}

void JxDeviceMgr::disconnectConnectingDevice()
{
    m_viewCallsForStandIn << QStringLiteral("disconnectConnectingDevice");
}
