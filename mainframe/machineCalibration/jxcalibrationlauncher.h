#pragma once
// Opens the calibration that suits the connected cutter: the machine
// calibration window for K7 and K8 cutters, the pressure calibration page
// for K9 cutters, the device connection view when no cutter is connected,
// or a warning naming the machines the calibration is meant for. The
// application frame owns one and hands it the pages' calibration requests.
//
// The window covers the main window's central frame; while it is open the
// make page's K7 signal set is detached (connectAdapterK7(false)) and both
// exits attach it again. The operations of the neighbours are hooks; the
// defaults reach them through JxWindowHost and jxSubWinManager.

#include <QObject>
#include <QPointer>

#include <functional>

#include "jxmachinecalibration.h"

class JxCalibrationLauncher : public QObject {
    Q_OBJECT
public:
    struct Hooks {
        std::function<void()> showDeviceConnectionView;
        std::function<void()> showPressCalibration;
        std::function<void(bool connect)> connectAdapterK7;
        std::function<void()> closeSettingDialog;
        std::function<QWidget*()> centralFrame;
    };
    static Hooks defaultHooks();

    explicit JxCalibrationLauncher(QObject* parent = nullptr);

    Hooks& hooks() { return m_hooks; }
    void showMachineCalibraView(Type_MachCal type, bool fromMake);

    // The kind of the latest request and whether it waits for a cutter to
    // connect (the connection handler starts it then).
    int lastType() const { return m_lastType; }
    bool isWaitingForMachine() const { return m_waiting; }
    void setWaitingForMachine(bool waiting) { m_waiting = waiting; }

    JxMachineCalibration* calibrationWindow() const { return m_window; }
    JxCalibraWarningWidget* warningBox() const { return m_warning; }

private:
    void showNotSupported(const QString& models);
    void closeWindow();

    Hooks m_hooks;
    int m_lastType = MachCal_Pressure;
    bool m_waiting = false;
    QPointer<JxMachineCalibration> m_window;
    QPointer<JxCalibraWarningWidget> m_warning;
};
