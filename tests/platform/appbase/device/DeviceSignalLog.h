#pragma once
// Records the manager's signals in emission order, with the details tests
// look at, so the order of a whole exchange can be compared in one go.

#include <QStringList>
#include <QThread>

#include "JxDeviceManagerBase.h"

struct ConnectState {
    Jxen::_Jx_DEVICE_DATA device;
    bool connected = false;
    bool passive = false;
    bool isAutoConnect = false;
    bool upload = false;
    bool linkOpenDuringSignal = false;
    bool attemptDuringSignal = false;
};

class DeviceSignalLog {
public:
    explicit DeviceSignalLog(Jxen::JxDeviceManagerBase& manager) : m_manager(manager)
    {
        using M = Jxen::JxDeviceManagerBase;
        QObject::connect(&manager, &M::sig_startConnect, &m_context, [this] { events << "startConnect"; });
        QObject::connect(&manager, &M::sig_connectFailed, &m_context, [this] {
            events << "connectFailed";
            attemptDuringFailed = m_manager.isConnecting();
        });
        QObject::connect(&manager, &M::sig_disconnectDevice, &m_context, [this] {
            events << "disconnectDevice";
            connectedDuringDisconnect = m_manager.isDeviceConnected();
        });
        QObject::connect(
            &manager, &M::sig_connectStateChanged, &m_context,
            [this](const Jxen::_Jx_DEVICE_DATA& device, bool connected, bool passive, bool isAuto, bool upload) {
                events << (connected ? "connected" : "notConnected");
                ConnectState s{device,
                               connected,
                               passive,
                               isAuto,
                               upload,
                               m_manager.isDeviceConnected(),
                               m_manager.isConnecting()};
                states.append(s);
            });
        QObject::connect(&manager, &M::sig_readData, &m_context, [this](const QByteArray& bytes) {
            events << "read";
            reads.append(bytes);
            if (QThread::currentThread() != m_manager.thread())
                readOffThread = true;
        });
        QObject::connect(&manager, &M::sig_updateDeviceData, &m_context,
                         [this](const Jxen::_Jx_DEVICE_DATA& d) { events << "update:" + d.name; });
        QObject::connect(&manager, &M::sig_updateRssi, &m_context,
                         [this](const Jxen::_Jx_DEVICE_DATA& d) { events << "rssi:" + d.name; });
        QObject::connect(&manager, &M::sig_updateUSBDeviceDataFinished, &m_context, [this] { events << "usbDone"; });
        QObject::connect(&manager, &M::sig_updateHIDDeviceDataFinished, &m_context, [this] { events << "hidDone"; });
        QObject::connect(&manager, &M::sig_bluetoothSearchFinished, &m_context, [this] { events << "btDone"; });
    }

    QByteArray readBytes() const
    {
        QByteArray all;
        for (const QByteArray& block : reads)
            all += block;
        return all;
    }

    QStringList events;
    QList<ConnectState> states;
    QList<QByteArray> reads;
    bool readOffThread = false;
    bool attemptDuringFailed = false;
    bool connectedDuringDisconnect = false;

private:
    Jxen::JxDeviceManagerBase& m_manager;
    QObject m_context;
};
