#pragma once
// The device panels of the connection manager, as the host opens them
// (JxDeviceWindowHost's panel operations): the main and the calibration
// connection dialog, the new-machine, incompatible-machine and
// disconnect-during-printing tips, the firmware prompt with its progress
// view, the print page of a print-then-cut job and the connection toast.
// Every panel is a child of the central frame or the main window (the
// calibration dialog a child of its caller's window); the panels' answers go
// to the manager that opened them, bound to that manager's lifetime.
//
// The program's host derives from this class and fills the main-window
// operations (masks, beginner guide, make page) that the panels use.

#include "JxDeviceWindowHost.h"

#include <QPointer>

class DeviceConnectionView;
class DeviceStatusTipsView;
class FirmwareUpgradeView;
class JxK7PrintView;
class NewDeviceTipsView;
class UpgradeProcessView;

namespace Jxen {
class JxToastEx;
}

class JxDevicePanelHost : public JxDeviceWindowHost {
    friend struct JxDevicePanelHostTestAccess;

public:
    void openConnectionPanel(JxDeviceMgr* manager, bool forMake) override;
    void hideConnectionPanel() override;
    bool connectionPanelExists() const override;
    bool connectionPanelVisible() const override;
    bool connectionPanelForMake() const override;
    void focusConnectionPanel() override;
    void clearConnectionPanelSelection() override;
    void searchAgainInConnectionPanel() override;
    void showConnectedSerialNumber(const QString& sn) override;
    void showConnectedFirmwareVersion(const QString& version) override;
    void showConnectedBleVersion(const QString& version) override;
    void showConnectedAddress(const QString& address) override;
    void showDisconnectedInConnectionPanel(const Jxen::_Jx_DEVICE_DATA& device) override;

    void openCalibrationConnectionPanel(JxDeviceMgr* manager, QWidget* parent) override;
    bool calibrationConnectionPanelVisible() const override;
    void hideCalibrationConnectionPanel() override;

    void openNewDevicePanel(JxDeviceMgr* manager, const QString& currentName, const QString& newName) override;
    void openIncompatibleDevicePanel(JxDeviceMgr* manager, const Jxen::_Jx_DEVICE_DATA& device,
                                     bool rememberAsLast) override;
    void openDisconnectInPrintPanel(JxDeviceMgr* manager) override;

    void openFirmwarePrompt(JxDeviceMgr* manager, const QString& filePath, bool forced, const QString& latestVersion,
                            bool skippable) override;
    bool firmwarePromptOpen() const override;
    void closeFirmwarePrompt() override;
    void firmwareProgressLostMachine() override;

    void openPrintPanel(JxDeviceMgr* manager) override;
    void raisePrintPanel() override;

    void showConnectionToast(const QString& text) override;
    void closeConnectionToast() override;

    // The panels this host keeps (null while there is none).
    DeviceConnectionView* connectionView() const;
    DeviceConnectionView* calibrationConnectionView() const;
    NewDeviceTipsView* newDeviceTipsView() const;
    DeviceStatusTipsView* printTipsView() const;
    FirmwareUpgradeView* firmwareUpgradeView() const;
    UpgradeProcessView* upgradeProcessView() const;
    JxK7PrintView* printView() const;

private:
    void onUpgradeNow(JxDeviceMgr* manager, bool forced, const QString& path);

    QPointer<DeviceConnectionView> m_connectionView;
    QPointer<DeviceConnectionView> m_calibrationConnectionView;
    QPointer<NewDeviceTipsView> m_newDeviceTipsView;
    QPointer<DeviceStatusTipsView> m_printTipsView;
    QPointer<FirmwareUpgradeView> m_firmwareUpgradeView;
    QPointer<UpgradeProcessView> m_upgradeProcessView;
    QPointer<JxK7PrintView> m_printView;
    QPointer<Jxen::JxToastEx> m_connectionToast;
};
