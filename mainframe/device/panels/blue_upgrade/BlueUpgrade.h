#pragma once
// The model behind the window that upgrades the Bluetooth module of the
// connected machine: it learns the module's version from the machine, asks
// the server for the newest module firmware, downloads it, decides whether to
// offer it, and transfers it (over a plain USB link in one frame, otherwise
// through a short AT-command dialogue). Progress and outcome are properties
// the window shows. One instance lives for the whole run.
//
// Choices of this model:
// - Downloads go to the upgrade sub-folder of the per-user data folder
//   (upgradeDownloadFolder()) under a sanitised name; an empty download is
//   not offered.
// - The module's answers ("OK", "ERROR", "+UPGRADE:") are acted on only
//   while an upgrade runs (status 1001); "OK" only after the mode line was
//   sent. clearBuffer is emitted only then. A "+UPGRADE:" answer succeeds only
//   when it ends in "OK" and carries the file's checksum; "NG" or a wrong
//   checksum fail with the fail packet.
// - The window's actions that reach the rest of the program: closing the
//   window goes out as sig_closeWindow, which the sub-window manager
//   connects; the connection dialog, the disconnect and the help centre go
//   through the program's connection manager.

#include "upgrade_packets.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class QTimer;

class BlueUpgrade : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString curVer READ curVer WRITE setCurVer NOTIFY curVerChanged)
    Q_PROPERTY(QString lastVer READ lastVer WRITE setLastVer NOTIFY lastVerChanged)
    Q_PROPERTY(bool forced READ forced WRITE setForced NOTIFY forcedChanged)
    Q_PROPERTY(OperatorStatus upgradeStatus READ upgradeStatus WRITE setUpgradeStatus NOTIFY upgradeChanged)
    Q_PROPERTY(OperatorType opType READ opType WRITE setOpType NOTIFY opTypeChanged)
    Q_PROPERTY(int processValue READ processValue WRITE setProcessValue NOTIFY processtValueChanged)

public:
    enum OperatorStatus {
        Status_Upgrade_Invalid = 1000,
        Status_Upgrade_Doing = 1001,
        Status_Upgrade_Success = 1002,
        Status_Upgrade_Failed = 1003,
    };
    Q_ENUM(OperatorStatus)
    enum OperatorType {
        Type_Invalid = 0,
        Type_Upgrade_Firmware = 1,
        Type_Upgrade_Bluetooth = 2,
        Type_Setting_Sensor = 3,
    };
    Q_ENUM(OperatorType)

    // Delays in ms (tests shorten them).
    struct Timing {
        int timeoutMs = 66000;     // no answer after the file was read
        int modeLineMs = 1000;     // mode line after the begin packet
        int afterUploadMs = 2000;  // progress 80 after the upload line / the file
        int trackingMs = 1000;     // USB progress tracking step
    };
    static Timing& timing();

    explicit BlueUpgrade(QObject* parent = nullptr);
    ~BlueUpgrade() override;

    QString curVer() const { return m_curVer; }
    void setCurVer(const QString& value);
    QString lastVer() const { return m_lastVer; }
    void setLastVer(const QString& value);
    bool forced() const { return m_forced; }
    void setForced(bool value);
    OperatorStatus upgradeStatus() const { return m_upgradeStatus; }
    void setUpgradeStatus(OperatorStatus value);
    OperatorType opType() const { return m_opType; }
    void setOpType(OperatorType value);
    int processValue() const { return m_processValue; }
    void setProcessValue(int value);

    QString moduleFilePath() const { return m_bleFilePath; }

    void checkUpgradeVersion();
    void setCurrentBlueVer(const QString& version);
    void showUpgradeView();

    Q_INVOKABLE void upgrade();
    Q_INVOKABLE void closeWin();
    Q_INVOKABLE void retry();
    Q_INVOKABLE void setNotUpdateBleVersion();
    Q_INVOKABLE void stopUpgrade();
    Q_INVOKABLE void openHelpCenter();

public slots:
    void slot_upgradeTimeout();
    void slot_readData(const QByteArray& recvbuf);

signals:
    void curVerChanged();
    void lastVerChanged();
    void forcedChanged();
    void upgradeChanged();
    void opTypeChanged();
    void processtValueChanged();
    void sig_showBleUpgrade();
    void sig_showMachineLangUpgrade();
    // The window is to close (the sub-window manager closes and forgets it).
    void sig_closeWindow();

private:
    void upgradeBlue(const QByteArray& file);
    void upgradeFirmware(const QByteArray& file);
    void handelBlue(const QByteArray& bytes);
    void handelFirmware(const QByteArray& bytes);
    void progressTracking(int start);
    void setCurrentStatus(OperatorStatus status);
    void updateProcess(int value);
    void stopUpgradeTimer();
    void fail(bool sendFailPacket);

    QString m_curVer;
    QString m_lastVer;
    bool m_forced = false;
    QString m_bleFilePath;
    QString m_firmwareFilePath;
    OperatorStatus m_upgradeStatus = Status_Upgrade_Invalid;
    OperatorType m_opType = Type_Upgrade_Bluetooth;
    PortData m_portData;
    QString m_fileCrc;
    QByteArray m_payload;
    bool m_modeLineSent = false;
    int m_processValue = 0;
    QTimer* m_timeoutTimer = nullptr;
    QPointer<QTimer> m_trackingTimer;
    int m_run = 0;  // counts upgrade runs; delayed steps of an earlier run do nothing
};
