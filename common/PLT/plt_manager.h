#pragma once
// PLT_Manager: the process-wide manager of the K8 / K9 calibration cuts.
//
// - Builds tagged packets (getPackageData) and cuts PLT text into them
//   (getPltData, 200 bytes of text per packet) with the one packet codec of
//   the program (pltcodec), the secrets of Common::getSecrets and the CRC of
//   StrUtil::calcCRC32.
// - Sends the cutter's fixed text commands and callers' packets: every byte
//   string goes out through sig_sendData, which is connected to the device
//   front's sendData(bytes, false), unchanged.
// - Follows the replies of a K9 cutter while the calibration-open flag of
//   Common (m_isCalibration) is set: acknowledgements ("0100") raise
//   sig_cutNextCali; rejections ("0800") resend the last packet given to
//   sendData twice, then fail the job (pause packet, warning, sig_cutFailed);
//   "SSSPAPERERR:" reports the mat check or a machine error; "SSSRATE:"
//   reports progress and the end of the job. Replies are complete at ";"; a
//   read without ";" replaces what was kept before.
//
// Choices this manager makes where the protocol leaves room:
// - The packet resent on a rejection is the last one given to sendData.
// - The rejection count returns to 1 on an acknowledgement and in clear().
// - clear() (called when a job starts or its page closes) forgets the reply
//   buffer, the kept packet and the rejection count, lets the next failure
//   send the pause packet again and stops the two timers, so nothing of an
//   earlier job fires into the next one.
// - The mat-size message uses the mat given with setPlateData; without one
//   the generic "Unknow Error" text is shown.
// - A secret missing or empty is reported once at construction; a packet that
//   would need it is not built (empty result).
// - Warning texts are translation keys of the context "PLT_Manager"; while no
//   translation provides them the English text is used.
//
// Timers: the watchdog (3000 ms after a resend or a pause packet without a
// reply) and the completion fallback (600 ms after a progress report of 95 to
// 99) can be shortened for tests.
//
// Everything runs on the GUI thread; only Instance() may be called from any
// thread.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include "PlateData.h"

#include <atomic>

class QTimer;

// The fixed text commands of execCommand (values in device_adapter_text.h).
enum TYPE_COMMAND : int;

namespace Jxen {
class JxDeviceManagerBase;
}

class PLT_Manager : public QObject {
    Q_OBJECT
public:
    static constexpr int kDefaultWatchdogMs = 3000;
    static constexpr int kDefaultFinishFallbackMs = 600;

    // The process-wide manager, created on the first call with that call's
    // parent (later parents are ignored). Safe from any thread; the manager
    // lives in the application's thread.
    static PLT_Manager* Instance(QObject* parent = nullptr);

    // A manager on the process-wide device front (Jxen::DeviceManager), which
    // should exist before (the main window creates it in the GUI thread).
    explicit PLT_Manager(QObject* parent = nullptr);
    // A manager on the given device front (tests and embedding); null sends
    // nowhere and hears nothing.
    PLT_Manager(Jxen::JxDeviceManagerBase* device, QObject* parent);
    ~PLT_Manager() override;

    // ---- packets
    QByteArray getPackageData(const QString& tag, const QString& payload);
    QList<QByteArray> getPltData(const QString& tag, const QString& text);

    // ---- text commands
    void execCommand(TYPE_COMMAND command);
    void setCutCount(int count);
    void checkedPlate(float a, float b);
    void requestMachineErrorLog();
    // Writes the bytes and keeps them as the packet to resend on a rejection.
    void sendData(const QByteArray& bytes);

    void pause(bool resume);
    void clear();

    // The mat whose usable size the mat-size error names.
    void setPlateData(const STRUCT_BASE_PLATE_DATA& plate);
    void clearPlateData();

    // ---- state (read-only views, for callers and tests)
    bool isRunning() const { return m_isRunning; }
    int sendAttempts() const { return m_sendAttempts; }
    QByteArray currentPacket() const { return m_currentPacket; }
    QByteArray pausePacket() const { return m_pausePacket; }
    QString replyBuffer() const { return m_replyBuffer; }
    bool isWatchdogActive() const;
    bool isFinishFallbackActive() const;

    // ---- timers
    void setWatchdogInterval(int ms);
    int watchdogInterval() const;
    void setFinishFallbackInterval(int ms);
    int finishFallbackInterval() const { return m_finishIntervalMs; }

signals:
    void sig_sendData(const QByteArray& byte);
    void sig_showWarn(const QString& content, bool bDefault = false);
    void sig_pauseChanged(bool state, bool bDefault = false);
    void sig_materialChecking(bool state, bool bDefault = false);
    void sig_cutRate(int value, bool bDefault = false);
    void sig_cutFinish(bool state, bool bDefault = false);
    void sig_cutFailed(bool bDefault = false);
    void sig_cutNextCali();

public slots:
    void slot_readData(const QByteArray& byte);

private:
    void initialise(Jxen::JxDeviceManagerBase* device);
    void sendText(const QString& text);
    void handlePart(const QString& part);
    void handleRejection();
    void failJob();
    void handleMatCheck(const QString& part);
    void handleProgress(const QString& part);
    void onWatchdog();
    void onFinishFallback();
    void showMachineError(const QString& message);
    QString matSizeText() const;
    static QString text(const char* key);

    static PLT_Manager* createInstance(QObject* parent);
    // The manager Instance() made; null before the first call.
    static PLT_Manager* _instance;

    QString m_replyBuffer;
    bool m_isRunning = true;
    QByteArray m_pausePacket;
    QByteArray m_currentPacket;
    int m_sendAttempts = 1;
    QTimer* m_watchdogTimer = nullptr;
    QTimer* m_finishTimer = nullptr;
    int m_finishIntervalMs = kDefaultFinishFallbackMs;
    bool m_hasPlate = false;
    STRUCT_BASE_PLATE_DATA m_plate;
};
