#pragma once
// The firmware upgrade run: starts the upgrade that fits the machine family
// (K7 through the device manager's Ymodem route, K8 and K9 through
// FirmwareUpgradeViewModel), shows its progress and ends on a success or a
// failure page with help and retry. Frameless, deleted when it closes.
//
// - Progress of the view model is followed by a 16 ms timer that raises the
//   bar by 2 while it is at most 87 and stops on the first tick that finds it
//   above the reported value (so it reaches 89 at most); K7 progress sets the
//   bar directly.
// - Retry reads the same file again: for K7 machines the kept path goes to
//   the device manager once more, for K8 and K9 to the kept view model. The
//   bar starts from 0 again.
// - Success with a machine address disconnects the machine 300 ms later
//   through the program's connection manager (it restarts after flashing).

#include <QPointer>
#include <QWidget>

#include "FirmwareUpgradeViewModel.h"

class QTimer;

namespace Ui {
class UpgradeProcessView;
}

class UpgradeProcessView : public QWidget {
    Q_OBJECT
public:
    // Delay of the disconnect after a successful upgrade, in ms.
    static int& successDisconnectMs();

    explicit UpgradeProcessView(QWidget* parent = nullptr);
    ~UpgradeProcessView() override;

    void doUpgradeAction(const QString& path);
    void setForcedUpgradeMode();
    void setUpgradeProcess(int percent);
    void setDeviceFailed();
    void centerWidget();
    void adjustWindowHeight();
    void stopTimer(QTimer* timer);

    Ui::UpgradeProcessView* form() const { return ui; }
    FirmwareUpgradeViewModel* viewModel() const { return m_viewModel; }
    QTimer* progressTimer() const { return m_progressTimer; }

signals:
    void sig_showDeviceConnectionView();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void on_btnClose_clicked();
    void on_btnCancel_clicked();
    void on_btnCloseSuccess_clicked();
    void on_btnGotIt_clicked();
    void on_btnCloseFailed_clicked();
    void on_btnHelpCenter_clicked();
    void on_btnRetry_clicked();

private:
    void onProgressTick();
    void onUpgradeStatus(FirmwareUpgradeViewModel::OperatorStatus status);
    void onDeviceProgress(int value);
    void onDeviceFinished();
    void showSuccess();
    void startUpgrade();

    Ui::UpgradeProcessView* ui;
    bool m_forced = false;
    QString m_filePath;
    QPointer<FirmwareUpgradeViewModel> m_viewModel;
    QPointer<QTimer> m_progressTimer;
    int m_target = 0;
};
