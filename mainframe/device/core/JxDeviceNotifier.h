#pragma once
// What the device components tell the rest of the program without knowing
// it, and what they hear from it: the application frame connects these
// process-wide signals to its own (the frame's deviceChange, the notify hub's
// loading indicator and its request to hide the connection dialogs).

#include <QObject>

class JxDeviceNotifier : public QObject {
    Q_OBJECT
public:
    // Created on first use, lives until the process ends.
    static JxDeviceNotifier* instance();

signals:
    // A connected machine was installed as the current machine.
    void deviceChange();
    // The machine chooser asks for the loading indicator and ends it.
    void showLoading();
    void hideLoading();
    // The program asks the connection dialogs to go (the notify hub's
    // sig_hideDeviceConnect, relayed by the frame).
    void hideDeviceConnect();
    // The connection manager asks the notify hub to emit its
    // sig_hideDeviceConnect (the user left the beginner guide).
    void requestHideDeviceConnect();
    // A firmware check found nothing newer and asks for the Bluetooth-module
    // check (the sub-window manager's checkUpgradeVersion).
    void requestModuleUpgradeCheck();
};
