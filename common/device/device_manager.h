#pragma once
// The one front through which the program talks to the connected cutter.
// It is the program's transport (search, connect, send, read come from
// JxDeviceManagerBase), holds one adapter per machine family (K7 frames, K8
// and K9 "SSS" texts), hands each operation to the adapter of the current
// family (asked from Common at every call) and re-emits the adapters' reply
// signals as its own, so callers connect once whatever the family.
//
// Choices made here where the protocol leaves room:
// - The K9 adapter's watchdog failure (sig_cuttingStatus 4) and its
//   sig_pauseCutting are relayed like the K8 adapter's, so a silent K9 machine
//   ends the job with an error instead of leaving it hanging.
// - The 1000 ms heartbeat timer runs while a machine is connected over the
//   HID link (kind 4), but a tick sends the K7 heartbeat query only while the
//   current machine is a K7; other families get nothing.
// - sig_sendDataTimeout comes from every family's adapter when the machine
//   stopped answering cut data (K7: after the resends; K8 / K9: the reply
//   watchdog), just before the job's end with sig_cuttingStatus(4, 0), so
//   the page can tell a silent machine from a cutting fault.
// - When the link ends, every adapter abandons the transfer in flight (K7
//   resends, K8 / K9 reply watchdog and progress fallbacks): the job waits
//   for a reconnect instead of ending as a failed or finished cut.
// - The heartbeat interval can be shortened (setHeartbeatInterval) for tests.
// - A K7 connection without the machine's link key cannot be used: on the
//   K7 adapter's refusal the machine is disconnected and
//   sig_linkKeyRefused(missing) tells the program, which tells the user.
// - The adapters have no Qt parent and outlive the manager; only
//   initDeviceAdapter() replaces (and deletes) them.

#include "JxDeviceManagerBase.h"
#include "device_adapter_k7.h"
#include "device_adapter_k8.h"
#include "device_adapter_k9.h"
#include "ymodemfiletransmit.h"  // completes the K7 adapter's inline accessor

#include <QByteArray>
#include <QMap>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QVector>

class QTimer;

namespace Jxen {

class DeviceManager : public JxDeviceManagerBase {
    Q_OBJECT
public:
    static constexpr int kHeartbeatIntervalMs = 1000;

    // The process-wide manager, built on first use.
    static DeviceManager& instance();

    explicit DeviceManager(QObject* parent = nullptr);
    ~DeviceManager() override;

    // (Re)creates the three adapters and wires their signals to this manager.
    void initDeviceAdapter();

    // The adapters (never null after construction).
    DeviceAdapterK7* k7Adapter() const { return m_k7Adapter.data(); }
    DeviceAdapterK8* k8Adapter() const { return m_k8Adapter.data(); }
    DeviceAdapterK9* k9Adapter() const { return m_k9Adapter.data(); }

    // Heartbeat.
    void setHeartbeatInterval(int ms);
    int heartbeatInterval() const { return m_heartbeatIntervalMs; }
    bool isHeartbeatRunning() const;
    void restoreHIDHeartbeat();
    void disableHIDHeartbeat();
    bool getHeartbeat();

    // Operations of every family.
    bool getMachineStatus();
    bool getSNNumber(bool flag);
    bool setSNNumber(const QByteArray& sn);
    bool getFirmwareVersion();
    bool getBleVersion();
    bool stopUpgradeFirmware();
    bool sendCuttingData(const QByteArray& packet);

    // K8 / K9 text commands (the K9 adapter on a K9 machine, else the K8).
    bool setSP(int pressure);
    bool setCutCount(int count);
    bool setCutTYP(int type);
    bool setCutSpeed(int first, int second);
    bool checkedK8Lcd(TYPE_MACHINE item, int value);
    bool execCommand(TYPE_COMMAND command);
    void setProgressBarValue(int value);
    void clearCache();
    void stopSingleRateTimer();
    bool setOffest(int x, int y);
    bool makstrXYWL(int x, int y, int width, int length);
    void upgradeLang(const QString& path);
    void checkedPlate(float width, float length, const QString& matName);

    // K7 operations (the K7 adapter whatever the family).
    bool startUpgradeFirmwareRequest(const QString& file);
    bool readFeedPaperSwitchState();
    bool requestReadyFeedPaper(int length);
    bool requestCancelFeedPaper();
    bool requestPaperEjection();
    bool requestPaperEjectionRightNow();
    bool setCuttingHead(int head);
    bool checkBladeCode();
    bool setBladeCode(const QString& code);
    bool setCuttingToolType(int type);
    bool setCuttingToolPressure(int pressure);
    bool requestReadyCut();
    bool requestReadyCutPause();
    bool sendCalibraData();
    bool readCalibraStatus();
    bool readEccentricToolRadius();
    bool setEccentricToolRadius(int radius);
    bool CameraCalibration();
    bool readCameraCalibrationStatus();
    QByteArray getFirstPackage(const QString& fileName, int totalSize);
    QByteArray getOtherPackage(const QByteArray& chunk, int index);

public slots:
    void slot_comHIDDevicePlug(const QString& devicePath) override;

signals:
    void clearBuffer();
    void sig_sendDataTimeout();
    void sig_transportSN(const QString& sn);
    void sig_transportFirmwareVersion(const QString& version);
    void sig_transportMacAddr(const QString& address);
    void sig_transportBlueVer(const QString& version);
    void sig_transportMachineError();
    void sig_reportMachineError();
    void sig_updateFirmwareProgress(int progress);
    void sig_updateFirmwareFinished();
    void sig_feedPaperSwitchStatus(bool hasPaper);
    void sig_readyPaperSuccess(bool success);
    void sig_cancelFeedPaperSuccess();
    void sig_requestPaperEjectionSuccess();
    void sig_requestPaperEjectionRightNowSuccess();
    void sig_setCuttingHeadSuccess(bool success);
    void sig_setCuttingToolTypeSuccess(bool success);
    void sig_setCuttingToolPressureSuccess(bool success);
    void sig_requestReadyCutSuccess(bool success);
    void sig_responseStartCut();
    void sig_checkCuttingHead(QString tagId);
    void sig_sendCuttingDataSuccess(bool success);
    void sig_feedPaperStatus(bool success);
    void sig_updateCutCurrRate(int value, bool bDefault);
    void sig_updateCutCurrRateK8(float value, bool bDefault);
    void sig_cuttingStatus(int status, int errorCode);
    void sig_readCalibraStatus(bool success);
    void sig_eccentricToolRadius(int radius);
    void sig_setEccentricToolRadiusSuccess(bool success);
    void sig_cameraCalibrationSuccess(bool success);
    void sig_pauseCutting();
    void sig_continueCutting();
    void sig_reSendCuttData();
    void sig_materialChecking(bool state, bool bDefault);
    void sig_transportLcd(const QMap<QString, int>& info);
    void sig_scanSuccess(QVector<QPointF> destPoints, QVector<QPointF> sourcePoints);
    void sig_error(const QString& error);
    void sig_upgradeLangStatu(bool state);
    void sig_continueCutWhenReconnect(bool status);
    // The connected K7 machine was let go: no link key (missing), or one its
    // replies do not decipher with.
    void sig_linkKeyRefused(bool missing);
    void sig_closeLangUpdate();
    void sig_closeFromDisconnect();
    void sig_cancelFinish();
    void sig_unloadFinish();
    void sig_machineOffest(const QMap<QString, int>& info);
    // The link to the machine has ended (asked for or lost), emitted before the
    // heartbeat stops; the application tells its pages ("DeviceConnect" "0").
    void sig_deviceDisconnected();

private:
    void startHeartbeat();
    void onHeartbeatTick();
    void onConnectStateChanged(bool connected);
    void onDisconnectDevice();
    void stopHeartbeatAndResume();
    // The adapter of the "K9 else K8" rule.
    DeviceAdapterText* textAdapter() const;
    // The adapter of the current machine's family (K9 when it is none of K7, K8).
    DeviceAdapterBase* familyAdapter() const;
    void relayIdentity(DeviceAdapterBase* adapter);
    void relayText(DeviceAdapterText* adapter);
    void relayK7(DeviceAdapterK7* adapter);
    void relayK8(DeviceAdapterK8* adapter);
    void relayK9(DeviceAdapterK9* adapter);

    QPointer<DeviceAdapterK7> m_k7Adapter;
    QPointer<DeviceAdapterK8> m_k8Adapter;
    QPointer<DeviceAdapterK9> m_k9Adapter;
    QTimer* m_heartbeatTimer = nullptr;
    int m_heartbeatIntervalMs = kHeartbeatIntervalMs;
};

}  // namespace Jxen
