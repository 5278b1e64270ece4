#pragma once
// Adapter of the K7 cutter family: frames every command, decodes every reply
// into a signal, sends cut-data packages with acknowledgement and resend, keeps
// the heartbeat query and hands firmware files to the Ymodem sender.
//
// Choices made here where the protocol leaves room:
// - The link key is a setting (see linkKeyFromSettings); it is never logged.
//   Without a valid 16-byte key nothing can be framed and commands return false.
// - Building a command frame keeps the receive buffer: a reply half received
//   when a command (or the heartbeat) goes out is still decoded.
// - Replies too short for the fields a handler reads are logged and dropped.
// - A cipher text that is not a whole number of blocks, or whose padding is
//   malformed, is dropped with a warning.
// - The heartbeat is suspended from prepareUpgradeFirmware until the firmware
//   transfer finishes or fails, so it cannot clear the upgrade acceptance.
// - The resend count also clears when a job is given up, so the next job gets
//   its three resends again.
// - A start mark split over two chunks is kept and completed by the next chunk.
// - A chunk beginning with "C" is the firmware receiver's request when no
//   frame is half received, and always once the cutter has accepted an
//   upgrade (what is left half received is then stale and dropped);
//   otherwise it continues that frame.
// - A connect or disconnect of the transport clears the heartbeat suspension
//   (as the device manager does), and stopUpgradeFirmware ends the hand-off on
//   this side (the sender is dropped, the heartbeat runs again).
// - The resend interval can be set (setResendInterval) so tests run fast.
// - A connection is usable only with the machine's link key: without a key,
//   or when the heartbeats of a new connection (kUnansweredHeartbeats of
//   them) bring back nothing that deciphers, sig_linkKeyRefused says so once
//   per connection (the machine ignores, or answers in a way the program
//   cannot read, what it cannot decipher).

#include "DeviceAdapterBase.h"
#include "k7_frame_codec.h"

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QTimer>

class YmodemFileTransmit;

namespace Jxen {

class JxDeviceManagerBase;

class DeviceAdapterK7 : public DeviceAdapterBase {
    Q_OBJECT
public:
    static constexpr int kDefaultResendIntervalMs = 3000;
    static constexpr int kMachineStatusDelayMs = 300;
    static constexpr int kMaxResends = 3;
    // Heartbeats a new connection may go unanswered before its link key
    // counts as refused.
    static constexpr int kUnansweredHeartbeats = 3;

    // Request states that the adapter tests or that tests observe.
    enum RequestState {
        StateIdle = 0,
        StateAnswered = 1,
        StateMachineStatus = 3,
        StateSerialNumber = 4,
        StateSetSerialNumber = 5,
        StateFirmwareVersion = 6,
        StateUpgradeRequested = 9,
        StateUpgradeReceiverReady = 10,
        StateUpgradeTransmitting = 11,
        StateFeedSwitch = 12,
        StateReadyFeedPaper = 13,
        StateFeedPaperAccepted = 14,
        StateCancelFeedPaper = 15,
        StatePaperEjection = 16,
        StatePaperEjectionNow = 17,
        StateCuttingHead = 18,
        StateToolType = 19,
        StateToolPressure = 20,
        StateCheckBladeCode = 21,
        StateSetBladeCode = 22,
        StateReadyCut = 23,
        StateReadyCutAccepted = 24,
        StatePause = 25,
        StateContinue = 26,
        StateCuttingData = 27,
    };

    // Uses the link key of the settings.
    explicit DeviceAdapterK7(JxDeviceManagerBase* manager, QObject* parent = nullptr);
    DeviceAdapterK7(JxDeviceManagerBase* manager, const QByteArray& linkKey, QObject* parent = nullptr);
    ~DeviceAdapterK7() override;

    // The one place the link key is read: the setting "device/k7LinkKey" of
    // the configuration. The cutters' key is deployment configuration; the
    // default is empty, which leaves the link unusable until it is set.
    static QByteArray linkKeyFromSettings();
    static QString linkKeySettingName();
    bool hasValidLinkKey() const { return K7::isValidKey(m_linkKey); }

    // Frame codec.
    QByteArray encryptionECB(const QByteArray& plain) const;
    QByteArray decryptionECB(const QByteArray& cipher) const;
    QByteArray getCheckCode(const QByteArray& command) const;
    QByteArray splicingCommand(const QByteArray& command) const;
    void parseDeviceResponseData(const QByteArray& bytes);
    void processCompleteFrame(const QByteArray& frame);
    void parseDeviceResponseDetailData(const QByteArray& reply);

    // Operations of the transport base.
    bool sendDataProcess(const QByteArray& bytes, bool heartbeat) override;
    bool getSNNumber(bool flag = false) override;
    bool getFirmwareVersion() override;
    bool getBleVersion() override;

    // Commands.
    bool getMachineStatus();
    bool setSNNumber(const QByteArray& sn);
    bool prepareUpgradeFirmware(const QString& file);
    bool stopUpgradeFirmware();
    bool readFeedPaperSwitchState();
    bool requestReadyFeedPaper(int length);
    bool requestCancelFeedPaper();
    bool requestPaperEjection();
    bool requestPaperEjectionRightNow();
    bool requestReadyCutPause();
    bool setCuttingHead(int head);
    bool checkBladeCode();
    bool setBladeCode(const QString& code);
    bool setCuttingToolType(int type);
    bool setCuttingToolPressure(int pressure);
    bool requestReadyCut();
    bool sendCalibraData();
    bool readCalibraStatus();
    bool readEccentricToolRadius();
    bool setEccentricToolRadius(int radius);
    bool CameraCalibration();
    bool readCameraCalibrationStatus();

    // Cut data and heartbeat.
    QByteArray getFirstPackage(const QString& fileName, int totalSize);
    QByteArray getOtherPackage(const QByteArray& chunk, int index) const;
    bool sendCuttingData(const QByteArray& packet);
    bool getHeartbeatPacket();
    void setHeartbeatSuspended(bool suspended) { m_heartbeatSuspended = suspended; }
    bool isHeartbeatSuspended() const { return m_heartbeatSuspended; }

    // The resend interval (3000 ms unless a test injects a shorter one).
    void setResendInterval(int ms);
    // The link ended: the package waiting for its acknowledgement is neither
    // sent again nor given up on (the job's owner resumes after a reconnect).
    void abandonTransfer();
    int resendInterval() const;

    // Observers.
    int requestState() const { return m_requestState; }
    int resendCount() const { return m_resendCount; }
    bool isUpgradeAccepted() const { return m_upgradeAccepted; }
    bool isResendTimerActive() const { return m_resendTimer.isActive(); }
    int currentHead() const { return m_currentHead; }
    QString firmwarePath() const { return m_firmwarePath; }
    QByteArray receiveBuffer() const { return m_assembler.buffer(); }
    YmodemFileTransmit* firmwareTransmit() const { return m_firmwareTransmit.data(); }

public slots:
    void parseData(const QByteArray& bytes) override;

signals:
    // The machine acknowledged no cut data through all resends; the job then
    // ends with sig_cuttingStatus(4, 0).
    void sig_sendDataTimeout();
    void sig_updateFirmwareProgress(int progress);
    void sig_updateFirmwareFinished();
    void sig_feedPaperSwitchStatus(bool hasPaper);
    void sig_readyPaperSuccess(bool success);
    void sig_cancelFeedPaperSuccess();
    void sig_requestPaperEjectionSuccess();
    void sig_requestPaperEjectionRightNowSuccess();
    void sig_checkCuttingHead(QString tagId);
    void sig_setCuttingHeadSuccess(bool success);
    void sig_setCuttingToolTypeSuccess(bool success);
    void sig_setRBCalibraSuccess(bool success);
    void sig_setCuttingToolPressureSuccess(bool success);
    void sig_requestReadyCutSuccess(bool success);
    void sig_responseStartCut();
    void sig_sendCuttingDataSuccess(bool success);
    void sig_reSendCuttData();
    void sig_cuttingSuccess(bool success);
    void sig_feedPaperStatus(bool success);
    void sig_updateCutCurrRate(int value, bool bDefault = false);
    void sig_cuttingStatus(int status, int errorCode = 0);
    void sig_readCalibraStatus(bool success);
    void sig_eccentricToolRadius(int radius);
    void sig_setEccentricToolRadiusSuccess(bool success);
    void sig_cameraCalibrationSuccess(bool success);
    void sig_pauseCutting();
    void sig_continueCutting();
    void sig_continueCutWhenReconnect(bool status);
    // The connection cannot be used: the program has no link key (missing
    // true) or the machine's replies do not decipher with it.
    void sig_linkKeyRefused(bool missing);

private:
    bool hasTransport() const;
    // Frames a plain command and sends it; false without transport or key.
    bool sendCommand(const QByteArray& command, QByteArray* frameOut = nullptr);
    // Frames the command, records the request its reply answers, logs the
    // note with the frame and sends it; false (state unchanged) without a frame.
    bool sendRequest(const QByteArray& command, int state, const QString& note);
    bool prepareFrame(const QByteArray& command, QByteArray& frame) const;
    // The answers to query commands ("AA"): one handler per command id.
    void handleQueryReply(const QByteArray& reply);
    void onMachineStateReply(const QByteArray& reply);
    void onCameraCalibrationStatusReply(const QByteArray& reply);
    void onFeedPaperSwitchReply(const QByteArray& reply);
    void onCutProgressReply(const QByteArray& reply);
    void onCalibrationStatusReply(const QByteArray& reply);
    void onCuttingHeadReply(const QByteArray& reply);
    void onToolRadiusReply(const QByteArray& reply);
    void onReadyFeedPaperReply(const QByteArray& reply);
    void onStartPressedReply(const QByteArray& reply);
    void onPausePressedReply(const QByteArray& reply);
    void onContinuePressedReply(const QByteArray& reply);
    void onCutFinishedReply(const QByteArray& reply);
    void onPaperEjectedReply(const QByteArray& reply);
    void onSerialNumberReply(const QByteArray& reply);
    void onFirmwareVersionReply(const QByteArray& reply);
    void onFeedPaperStatusReply(const QByteArray& reply);
    void handleSetReply(const QByteArray& reply);
    void handleCutDataAck(const QByteArray& reply);
    void onResendTimeout();
    // Whether a chunk beginning with "C" is the firmware receiver's request
    // rather than the continuation of a half-received frame.
    bool isFirmwareRequestChunk();
    void handleFirmwareRequest();
    void tryStartFirmwareTransfer();
    void endFirmwareTransfer();

    QByteArray m_linkKey;
    K7::FrameAssembler m_assembler;
    int m_requestState = StateIdle;
    int m_currentHead = 0;
    QString m_firmwarePath;
    bool m_upgradeAccepted = false;
    QPointer<YmodemFileTransmit> m_firmwareTransmit;
    bool m_heartbeatSuspended = false;
    // Of the current connection: a reply deciphered, heartbeats sent without
    // one, the refusal told.
    bool m_linkProven = false;
    int m_unansweredHeartbeats = 0;
    bool m_linkRefusalTold = false;
    QTimer m_resendTimer;
    int m_resendCount = 0;
};

}  // namespace Jxen
