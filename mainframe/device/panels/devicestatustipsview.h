#pragma once
// A small frameless question panel about the machine connection with four
// pages, of which the caller picks one right after creating it:
// - disconnect (the user pressed Disconnect while the make page is open),
// - disconnect during printing,
// - incompatible machine (the new machine belongs to another series than the
//   one the make page was prepared for),
// - change machine (another machine was picked while the make page is open).
// The panel never acts on the machine: each button closes it or emits a
// signal, and the callers' handlers close it. It deletes itself when closed;
// its destroyed() signal is the callers' cue to hide their mask.
// GUI thread only.

#include <QWidget>

namespace Ui {
class DeviceStatusTipsView;
}

class DeviceStatusTipsView : public QWidget {
    Q_OBJECT
public:
    explicit DeviceStatusTipsView(QWidget* parent = nullptr);
    ~DeviceStatusTipsView() override;

    void changeToDisconnectDeviceModel();
    void changeToDisconnectDeviceInPrintModel();
    void changeToChangeDeviceModel();
    // The incompatible page, 220 px high, naming both machines by the text
    // before their first "-".
    void changeToDeviceIncompatible(const QString& connectedName, const QString& lastName);
    void centerWidget();

    Ui::DeviceStatusTipsView* form() const { return ui; }

signals:
    void sig_confirmDisconnectDevice();
    void sig_continueMake();
    void sig_confirmChangeDevice();
    void sig_closeForChangeDeviceWidget();
    void sig_reconnectDevice();
    void sig_deviceIncompatibleOK();

protected:
    // Escape closes the two disconnect pages, asks to close the change page
    // and is swallowed on the incompatible page.
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void on_btnClose_clicked();
    void on_btnClosePrint_clicked();
    void on_btnCancel_clicked();
    void on_btnCloseChange_clicked();
    void on_btnConfirm_clicked();
    void on_btnContinue_clicked();
    void on_btnConfirmChange_clicked();
    void on_btnContinueChange_clicked();
    void on_btnReconnect_clicked();
    void on_btnReconnectIncompatible_clicked();
    void on_btnOKIncompatible_clicked();

private:
    Ui::DeviceStatusTipsView* ui;
};
