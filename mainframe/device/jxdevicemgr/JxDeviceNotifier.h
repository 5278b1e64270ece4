#pragma once
// What the device components tell the rest of the program without knowing
// it: the application frame connects these process-wide signals to its own
// (the frame's deviceChange, the notify hub's loading indicator).

#include <QObject>

class JxDeviceNotifier : public QObject
{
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
};
