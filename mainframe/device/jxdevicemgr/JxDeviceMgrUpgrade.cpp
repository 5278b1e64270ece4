// TEMPORARY MINIMAL STAND-IN for the firmware offer, the make entry and the
// print view of the connection manager: each operation records its call and
// acts on nothing. showFirmwareUpgradeView records its arguments in
// m_firmwareViewCallsForStandIn, the others a line in m_viewCallsForStandIn.

#include "JxDeviceMgr.h"

void JxDeviceMgr::showFirmwareUpgradeView(const QString& filePath, bool forced, const QString& latestVersion,
                                          bool askedByHand, bool skippable)
{
    m_firmwareViewCallsForStandIn << QVariantList{filePath, forced, latestVersion, askedByHand, skippable};
}

void JxDeviceMgr::enterMakeView()
{
    m_viewCallsForStandIn << QStringLiteral("enterMakeView");
}

void JxDeviceMgr::doFirmwareUpdate(bool skippable)
{
    m_viewCallsForStandIn << QStringLiteral("doFirmwareUpdate:%1")
                                 .arg(skippable ? QStringLiteral("true") : QStringLiteral("false"));
}

void JxDeviceMgr::raisePrintView()
{
    m_viewCallsForStandIn << QStringLiteral("raisePrintView");
}
