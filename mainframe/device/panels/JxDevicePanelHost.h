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
// operations (masks, beginner guide, make page) that the panels use, with
// the main window's widgets, which the device core only asks about.

#include "JxDeviceWindowHost.h"

#include <QPointer>

class QWidget;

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
    // The panel host of the manager's window host (null when it has none or
    // another kind).
    static JxDevicePanelHost* of(const JxDeviceMgr* manager);

    // ---- the main window's widgets
    // The main window (parent and anchor of the connection toast); null when
    // there is none.
    virtual QWidget* mainWindow() const = 0;
    // The make page; null while it does not exist.
    virtual QWidget* makePage() const = 0;
    // The frame widget ("windowFrame") that hosts the pages; most panels are
    // its children.
    virtual QWidget* centralFrame() const { return mainWindow(); }
    // Shows a panel over the central frame behind a mask bound to it (layout:
    // the panel centred in a layout on the mask); by default plainly, raised.
    virtual void showWithMask(QWidget* widget, bool layout);
    // Hides a panel shown with a mask, together with its mask.
    virtual void hideWithMask(QWidget* widget) = 0;

    // What the device core asks about them.
    bool hasMainWindow() const override;
    bool mainWindowVisible() const override;
    bool hasMakePage() const override;
    bool makePageVisible() const override;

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

    // `parent` is the calibration window's widget.
    void openCalibrationConnectionPanel(JxDeviceMgr* manager, QObject* parent) override;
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
