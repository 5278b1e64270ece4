#pragma once
// The firmware upgrade prompt: the machine's current and latest firmware
// versions with a short description, "upgrade now" and, unless the upgrade is
// forced, "upgrade later". Frameless, deleted when it closes, centred over its
// parent (again on every main-window resize). Heights: 470 (Chinese
// interface) or 510, 420 or 460 in the forced mode and the mode without the
// upgrade-later button.
//
// Closing it (close button or Escape, in every mode) asks for the
// Bluetooth-module check (JxDeviceNotifier::requestModuleUpgradeCheck);
// "upgrade later" stores the offered version as the one not to offer again
// and asks for nothing.

#include <QWidget>

namespace Ui {
class FirmwareUpgradeView;
}

class FirmwareUpgradeView : public QWidget {
    Q_OBJECT
public:
    explicit FirmwareUpgradeView(QWidget* parent = nullptr);
    ~FirmwareUpgradeView() override;

    void setCurrentVersion(const QString& version);
    void setLatestVersion(const QString& version);
    // No close and no upgrade-later button; the forced description.
    void setForcedUpgradeMode();
    // No upgrade-later button.
    void setNotSecondsModel();
    void centerWidget();

    Ui::FirmwareUpgradeView* form() const { return ui; }

signals:
    void sig_upgradeNow();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void on_btnClose_clicked();

private:
    void applyShortHeight();

    Ui::FirmwareUpgradeView* ui;
    QString m_latestVersion;
};
