#pragma once
// TEMPORARY MINIMAL STAND-IN. Placeholder for the Bluetooth-module upgrader:
// it carries the two signals the sub-window manager wires and records
// checkUpgradeVersion(); it talks to no machine.

#include <QObject>

class BlueUpgrade : public QObject {
    Q_OBJECT
public:
    explicit BlueUpgrade(QObject* parent = nullptr) : QObject(parent) {}

    void checkUpgradeVersion() { ++m_versionChecksForStandIn; }

    // Stand-in only: how often checkUpgradeVersion ran.
    int m_versionChecksForStandIn = 0;

signals:
    void sig_showBleUpgrade();
    void sig_showMachineLangUpgrade();
};
