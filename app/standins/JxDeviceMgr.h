#pragma once
// TEMPORARY MINIMAL STAND-IN. Placeholder for the device connection manager:
// it has the interface the application frame calls; it shows no view and
// records the calls.

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>

#include "JxDeviceData.h"

class JxDeviceMgr : public QObject {
    Q_OBJECT
public:
    explicit JxDeviceMgr(QObject* parent = nullptr) : QObject(parent) {}

    void showFirmwareUpgradeView(const QString& filePath, bool forced, const QString& newVersion, bool ignoreSkipped,
                                 bool extra)
    {
        m_firmwareViewCallsForStandIn << QVariantList{filePath, forced, newVersion, ignoreSkipped, extra};
    }
    void showDeviceConnectionView(bool a, bool b, bool c)
    {
        m_connectionViewCallsForStandIn << QVariantList{a, b, c};
    }

    // Stand-in only: the arguments of each call above.
    QList<QVariantList> m_firmwareViewCallsForStandIn;
    QList<QVariantList> m_connectionViewCallsForStandIn;
    int m_serverDeviceInfoRequestsForStandIn = 0;

public slots:
    void slot_getServerDeviceInfo() { ++m_serverDeviceInfoRequestsForStandIn; }

signals:
    void sig_currentDeviceDataChanged(Jxen::_Jx_DEVICE_DATA device);
    void sig_closePadSettingWidget();
    void sig_updateDeviceList();
    void sig_updateDeviceConnectionStatus(bool connected, QString name);
};
