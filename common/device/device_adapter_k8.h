#pragma once
// Adapter of the K8 cutter family: the full "SSS" text command set (LCD,
// edge scan, mark offset, get-all, begin-update bytes) and the full reply
// table: besides the replies both text families share, the LCD settings, the
// job reports (start, cancel, unload, continue, pause), the registration-mark
// scan result, the language-pack result and the mark zero-position offsets.
//
// - Any bytes from the machine stop the reply watchdog of a cut-data packet.
// - A mat-check error asks for the alarm log only after the next unload
//   report.
// - A scan result with fewer than eight numbers is logged and ends the
//   current block; replies behind it are handled with the next block.
// - Before the first edge scan the scan area is four zeros, so the source
//   points of a scan result that arrives earlier are all (0, 0).

#include "device_adapter_text.h"

#include "WorkerThreadEnd.h"
#include "langupgradeworker.h"

#include <QPointer>
#include <QRect>
#include <QStringList>
#include <QThread>

namespace Jxen {

class DeviceAdapterK8 : public DeviceAdapterText {
    Q_OBJECT
public:
    explicit DeviceAdapterK8(JxDeviceManagerBase* manager, QObject* parent = nullptr);
    ~DeviceAdapterK8() override;

    bool makstrXYWL(int x, int y, int width, int length);
    bool setOffest(int x, int y);
    QByteArray getBeginUpdate() const;

    // Language-pack transfer (the transfer itself lives with the language-pack
    // worker). While it runs, an acknowledgement asks for the next chunk.
    // Only a path ending in ".bin" is taken. The flag clears with the
    // machine's verdict, and also when the latest worker ends, the link
    // drops or a stopped transfer gets no acknowledgement within the grace
    // time, so a transfer without a verdict never keeps the acknowledgements
    // of later cut data.
    void upgradeLang(const QString& path);
    void setLangTransferActive(bool active) { m_langTransferActive = active; }
    bool isLangTransferActive() const { return m_langTransferActive; }
    LangUpgradeWorker* langWorker() const { return m_langWorker.data(); }
    // After the user stops a transfer, how long the acknowledgement of the
    // chunk in flight is awaited before the transfer is ended without it.
    static constexpr int kDefaultLangStopGraceMs = 10000;
    void setLangStopGrace(int ms) { m_langStopGraceMs = ms > 0 ? ms : kDefaultLangStopGraceMs; }
    int langStopGrace() const { return m_langStopGraceMs; }
    // Runs each later worker's pause before its first chunk, on the worker's
    // thread (see LangUpgradeWorker). An empty function restores the timer.
    void setLangDelayScheduler(DelayScheduler scheduler) { m_langDelayScheduler = std::move(scheduler); }
    // The latest transfer's thread. Each transfer's thread ends with it;
    // this going lets those still there go, and the program's end gives them
    // its one bound. From the end on no transfer starts: upgradeLang answers
    // sig_upgradeLangStatu(false).
    QThread* langThread() const { return m_langThread.data(); }
    QList<QThread*> langThreads() const { return m_langThreads.threads(); }

    // The numbers of a scan result reply, as texts, in reply order.
    QStringList getDestinationPoints(const QString& text) const;

    // Observers.
    bool isPaused() const { return m_paused; }
    bool isAlarmLogPending() const { return m_alarmLogPending; }
    QRect scanArea() const { return QRect(m_scanX, m_scanY, m_scanWidth, m_scanLength); }

signals:
    void sig_transportLcd(const QMap<QString, int>& info);
    void sig_responseStartCut();
    void sig_continueCutting();
    void sig_scanSuccess(QVector<QPointF> destPoints, QVector<QPointF> sourcePoints);
    void sig_upgradeLangStatu(bool state);
    void sig_requestNextChunk();
    void sig_cancelFinish();
    void sig_unloadFinish();
    void sig_machineOffest(const QMap<QString, int>& info);

protected:
    bool isCurrentFamily() const override;
    bool hasCommand(TYPE_COMMAND command) const override;
    bool hasLcdItem(TYPE_MACHINE item) const override;
    void beforeBuffering() override;
    bool handleEarlyReply(const QString& text) override;
    Handled handleLateReply(const QString& text) override;
    void handleOtherMatCheck(const QString& field) override;
    void afterMatCheckError() override;
    bool takeAcceptance() override;
    QString firmwareVersionFrom(const QString& field) const override;
    void logPlateCheck(float width, float length) const override;

private:
    void handleLcd(const QString& text);
    void handleStartAcknowledged();
    bool handleScanResult(const QString& text);
    void handleLangResult(const QString& text);
    void handleOffsets(const QString& text);
    void connectLangHooks();

    bool m_paused = false;
    bool m_langTransferActive = false;
    Jxen::WorkerThreads m_langThreads;
    QPointer<QThread> m_langThread;
    QPointer<LangUpgradeWorker> m_langWorker;
    int m_langGeneration = 0;
    int m_langStopGraceMs = kDefaultLangStopGraceMs;
    DelayScheduler m_langDelayScheduler;
    bool m_langHooksConnected = false;
    int m_scanX = 0;
    int m_scanY = 0;
    int m_scanWidth = 0;
    int m_scanLength = 0;
    bool m_alarmLogPending = false;
};

}  // namespace Jxen
