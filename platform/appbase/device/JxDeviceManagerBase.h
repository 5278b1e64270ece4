#pragma once
// Base of the program's device manager: machine search, one connection at a
// time over a pluggable link (HID, plain USB, Bluetooth, or the in-process
// loopback that tests use), raw writes and reads.
//
// Behaviour the rest of the program relies on:
// - Everything here lives on the GUI thread and every signal is emitted there,
//   also for links whose reading runs on a thread of their own.
// - connectToDevice(record, isAutoConnect) answers later, never from inside
//   the call: on success sig_connectStateChanged(record, true, false,
//   isAutoConnect, false); on failure sig_connectFailed() and then
//   sig_connectStateChanged(record, false, false, isAutoConnect, true) while
//   isConnecting() still reports the attempt (it clears right after).
//   sig_startConnect() is emitted at the start of every attempt.
// - A connection that ends gives sig_connectStateChanged(record, false, true,
//   true, upload) followed by sig_disconnectDevice(); upload is true when the
//   link was lost (machine unplugged or closed by the other side) and false
//   when disconnectDevice() ended it. isDeviceConnected() is already false
//   when these signals are emitted.
// - resetDeviceManager() ends a running search (as stopSearchDeviceList(true))
//   and forgets the failure text of the last attempt; an open connection and
//   an attempt under way are left as they are (the connection dialog calls it
//   whenever it closes).
// - The five values of sig_connectStateChanged are: the machine record (its
//   link flags and connected flag set to match), connected, passive (the
//   change was not the outcome of a connect request), isAutoConnect (the flag
//   given to connectToDevice; true for every disconnect) and upload (ask for
//   the connection log to be uploaded).
// - sendData(bytes, keepAlive) writes the bytes unchanged, in call order, and
//   returns false (writing nothing) when no link is open. An empty byte array
//   writes nothing and returns true. keepAlive marks periodic keep-alive
//   writes, which are not logged. sendData and isDeviceConnected may also be
//   called from another thread (a transfer worker): such writes are handed to
//   the GUI thread in the calling thread's order.
// - startSearchDeviceList(models, modelCode, timeoutMs) searches every backend
//   once, from the event loop: each wired machine as sig_updateDeviceData, then
//   sig_updateUSBDeviceDataFinished and sig_updateHIDDeviceDataFinished; each
//   Bluetooth machine as sig_updateRssi and sig_updateDeviceData, then
//   sig_bluetoothSearchFinished. The searches here finish at once, so the
//   time-out is not needed. Bluetooth on Linux reports no machines.
//   stopSearchDeviceList(true) cancels a search whose results are not out
//   yet; stopSearchDeviceList(false) ends only its wired side (no further
//   wired results or end signals), and the Bluetooth side still reports.
// - getConnectType(): link kind of the open link (see JxDeviceLink.h; 4 = HID),
//   0 when none is open.
// - Connection-attempt values kept for analytics: isConnecting(), the failure
//   text of the last failed attempt, the connect routine ("auto" for automatic
//   reconnects, "manual" otherwise), the connect method (the backend's name,
//   e.g. "HID"), getConnectTime() (milliseconds the last attempt took).
// - The upgrade flag (default true): an offered firmware upgrade may be put
//   off by the user; false makes every offer mandatory to show.
// - Plugging in: after initDeviceManager() the wired backends are looked at
//   every plugMonitorInterval() ms (2000 by default, 0 = never). A HID machine
//   that appears is handed to slot_comHIDDevicePlug(its device path); the
//   base's slot then asks for a switch to it with sig_changeToHID(kind). A
//   plain USB machine that appears gives sig_changeToUSB(kind). A switch is
//   asked for only while nothing is connected or the connection is Bluetooth,
//   no connection attempt runs and no cut data is under way.
// - hasClientExistNotRun() is true when every backend reports itself ready
//   (JxDeviceBackend::isReady); the platform backends always are, since there
//   is no separate transport client process to wait for on this platform.
// - The Bluetooth side of a search ends with sig_bluetoothSearchFinished
//   unless a backend reports another outcome (JxDeviceBackend::
//   bluetoothOutcome): then no Bluetooth machine is reported and the search
//   ends with sig_bluetoothNotTurnedOn, sig_bluetoothSetUpError or
//   sig_bluetoothSearchErrorOccurred(text) instead. The platform backends
//   always finish; the loopback backend of the tests can be told otherwise.
//   sig_clientDisconnected and sig_changeToNewDevice are never emitted here:
//   nothing on this platform reports those events. They are declared for the
//   program's handlers.
// - Backends: initDeviceManager() (or the first search or connect) installs
//   HID, plain USB and Bluetooth unless setBackends() chose others first.
//   Tests install the loopback backend with setBackends().

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>
#include <vector>

#include "AppConstants.h"
#include "JxDeviceLink.h"
#include "JxDeviceRecord.h"

class QTimer;

namespace Jxen {

class JxDeviceManagerBase : public QObject {
    Q_OBJECT
public:
    explicit JxDeviceManagerBase(QObject* parent = nullptr);
    ~JxDeviceManagerBase() override;

    void initDeviceManager();
    bool hasClientExistNotRun() const;
    qint64 getConnectTime() const;

    void setIsCuttingData(bool cutting);
    bool isCuttingData() const;

    int getConnectType() const;
    bool isConnecting() const;
    QString getConnectFailReason() const;
    QString getConnectRoutine() const;
    QString getConnectMethod() const;
    bool getUpgradeFlag() const;
    void setUpgradeFlag(bool skippable);

    void setPlugMonitorInterval(int ms);
    int plugMonitorInterval() const;
    // One look at the wired backends now (what the monitor does on each
    // tick); the first look only notes what is there.
    void scanForPluggedMachines();

    // The record of the open connection (default record when none).
    _Jx_DEVICE_DATA connectedDevice() const;

    using BackendList = std::vector<std::shared_ptr<JxDeviceBackend>>;
    // Replaces the backends; an open connection stays as it is.
    void setBackends(BackendList backends);
    BackendList backends() const;
    // The default backends of this platform: plain USB, HID, Bluetooth.
    static BackendList platformBackends();

public slots:
    virtual void slot_comHIDDevicePlug(const QString& devicePath);
    virtual void startSearchDeviceList(const QList<Jxen::_Jx_DEVICE_DATA>& knownModels, const QString& modelCode,
                                       int timeoutMs);
    virtual void stopSearchDeviceList(bool clearResults);
    virtual void connectToDevice(const Jxen::_Jx_DEVICE_DATA& device, bool isAutoConnect);
    virtual void disconnectDevice();
    virtual void resetDeviceManager();
    virtual bool isDeviceConnected() const;
    virtual bool sendData(const QByteArray& bytes, bool keepAlive);

signals:
    void sig_readData(const QByteArray& bytes);
    void sig_connectStateChanged(const Jxen::_Jx_DEVICE_DATA& device, bool connected, bool passive, bool isAutoConnect,
                                 bool upload);
    void sig_disconnectDevice();
    void sig_connectFailed();
    void sig_clientDisconnected();
    void sig_startConnect();
    void sig_updateDeviceData(const Jxen::_Jx_DEVICE_DATA& device);
    void sig_updateRssi(const Jxen::_Jx_DEVICE_DATA& device);
    void sig_updateUSBDeviceDataFinished();
    void sig_updateHIDDeviceDataFinished();
    void sig_bluetoothNotTurnedOn();
    void sig_bluetoothSetUpError();
    void sig_bluetoothSearchFinished();
    void sig_bluetoothSearchErrorOccurred(const QString& error);
    void sig_changeToNewDevice(const QString& oldName, const QString& newName);
    void sig_changeToUSB(DEVICETYPE type);
    void sig_changeToHID(DEVICETYPE type);

private:
    enum class State { Idle, Connecting, Connected };

    void setState(State state);
    bool mayAskForSwitch() const;

    void ensureBackends();
    std::shared_ptr<JxDeviceBackend> backendFor(const _Jx_DEVICE_DATA& device) const;
    void runSearch(quint64 generation, const QList<_Jx_DEVICE_DATA>& knownModels, const QString& modelCode);
    void onLinkOpened(JxDeviceLink* link);
    void onLinkOpenFailed(JxDeviceLink* link, const QString& reason);
    void onLinkLost(JxDeviceLink* link, const QString& reason);
    void onLinkData(JxDeviceLink* link, const QByteArray& bytes);
    void failAttempt(const QString& reason);
    // Ends the current link (closing it quietly) and forgets it.
    void dropLink();
    void endConnection(bool upload);

    BackendList m_backends;
    bool m_backendsChosen = false;
    std::unique_ptr<JxDeviceLink> m_link;
    State m_state = State::Idle;
    std::atomic<bool> m_connected{false};
    _Jx_DEVICE_DATA m_device;
    bool m_autoConnect = false;
    int m_connectType = LinkNone;
    QString m_connectFailReason;
    QString m_connectRoutine;
    QString m_connectMethod;
    QElapsedTimer m_attemptClock;
    qint64 m_connectTime = 0;
    quint64 m_attempt = 0;
    bool m_upgradeFlag = true;
    bool m_cuttingData = false;
    quint64 m_searchGeneration = 0;
    quint64 m_wiredStoppedGeneration = 0;
    QTimer* m_plugTimer = nullptr;
    int m_plugIntervalMs = 2000;
    bool m_plugPrimed = false;
    QHash<QString, _Jx_DEVICE_DATA> m_wiredPresent;
};

}  // namespace Jxen
