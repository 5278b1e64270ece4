#pragma once
// Asks the application server whether newer firmware exists for the connected
// machine, downloads it, and transfers a firmware file to a K8 or K9 machine,
// reporting through signals. It shows nothing. Users create it without a
// parent and connect its signals before calling it.
//
// Choices of this model:
// - Downloads go to their own sub-folder "firmware" of the per-user data
//   folder (upgradeDownloadFolder()); only the ".bin" files there are removed
//   before a download, so other files of the user's folder stay. The file name
//   is upgradeFileNameForUrl() of the download address (FirmwareOffer.h).
// - A lookup that gets no answer (a transport error, a reply that is not the
//   server's) and a failed or empty download end in sig_checkUpgradeFailed,
//   never in sig_alreadyLatestVersion: only an answered lookup says that
//   nothing newer exists.
// - The machine's verdict is collected from the blocks that arrive during a
//   transfer until six bytes are there; text replies of the machine (blocks
//   ending in ";", version replies) are skipped, so a stray reply does not
//   fail a good upgrade. The verdict handler is connected once per model.
// - With the flag of checkUpgradeVersion set and nothing newer, the
//   Bluetooth-module check is asked for through JxDeviceNotifier
//   (requestModuleUpgradeCheck), which the application frame hands to the
//   sub-window manager.

#include "FirmwareOffer.h"
#include "upgrade_packets.h"

#include <QObject>
#include <QString>

class QTimer;

// The folder the firmware and module downloads are stored in (created).
QString upgradeDownloadFolder();

class FirmwareUpgradeViewModel : public QObject {
    Q_OBJECT
public:
    enum OperatorStatus {
        Status_Upgrade_Invalid = 1000,
        Status_Upgrade_Doing = 1001,
        Status_Upgrade_Success = 1002,
        Status_Upgrade_Failed = 1003,
    };
    Q_ENUM(OperatorStatus)

    // Time-out of a transfer's verdict and the delay between the begin frame
    // and the file (milliseconds; tests shorten them).
    struct Timing {
        int verdictTimeoutMs = 15000;
        int fileDelayMs = 2000;
    };
    static Timing& timing();

    explicit FirmwareUpgradeViewModel(QObject* parent = nullptr);
    ~FirmwareUpgradeViewModel() override;

    virtual void checkUpgradeVersion(bool thenModuleCheck);
    void upgradeFirmware(const QString& filePath);
    void setCurrentStatus(OperatorStatus status);
    OperatorStatus currentStatus() const { return m_status; }
    void stopUpgradeTimer();

signals:
    void sig_checkUpgradeFinish();
    void sig_upgradeVersion(const QString& filePath, bool forceVersion, const QString& newVersion);
    void sig_noLocalVersionInfo();
    void sig_alreadyLatestVersion(const QString& latestVersion);
    // The check could not be made (after sig_checkUpgradeFinish); reason is
    // for the log.
    void sig_checkUpgradeFailed(const QString& reason);
    void sig_upgradeStatus(FirmwareUpgradeViewModel::OperatorStatus status);
    void sig_updateProcess(int value);

private slots:
    void slot_upgradeTimeout();

private:
    void onReadData(const QByteArray& bytes);
    void failTransfer();

    PortData m_portData;
    QString m_fileCrc;
    OperatorStatus m_status = Status_Upgrade_Invalid;
    QTimer* m_timeoutTimer = nullptr;
    QByteArray m_verdict;
    bool m_readConnected = false;
};
