// The K8 adapter's side of the language-pack transfer: it starts a
// LangUpgradeWorker on a thread of its own and connects it to the reply
// parser's acknowledgements, the device manager's stop and disconnect
// signals and the transport.
#include "device_adapter_k8.h"

#include "device_manager.h"
#include "langupgradeworker.h"
#include "DorvikLog.h"

#include <QDebug>
#include <QThread>
#include <QTimer>

namespace Jxen {

void DeviceAdapterK8::upgradeLang(const QString& path)
{
    if (!path.endsWith(QLatin1String(".bin"))) {
        qCWarning(lcDorvik) << "the lang format is incorrect";
        return;
    }
    connectLangHooks();
    if (m_langWorker)
        QMetaObject::invokeMethod(m_langWorker.data(), "stop", Qt::QueuedConnection);

    auto* thread = new QThread;
    if (!m_langThreads.add(thread)) {
        // The program's end has begun: nothing is sent, and the transfer ends
        // as a failed one, told after this returns as every verdict is.
        delete thread;
        m_langTransferActive = false;
        qCWarning(lcDorvik) << "language pack transfer not started: the program is ending";
        QMetaObject::invokeMethod(
            this, [this] { emit sig_upgradeLangStatu(false); }, Qt::QueuedConnection);
        return;
    }
    m_langTransferActive = true;
    m_langThread = thread;
    auto* worker = new LangUpgradeWorker(path);
    worker->setDelayScheduler(m_langDelayScheduler);
    m_langWorker = worker;
    worker->moveToThread(thread);
    const int generation = ++m_langGeneration;

    connect(thread, &QThread::started, worker, &LangUpgradeWorker::start);
    connect(worker, &LangUpgradeWorker::finished, thread, &QThread::quit);
    connect(thread, &QThread::finished, worker, &QObject::deleteLater);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    connect(this, &DeviceAdapterK8::sig_requestNextChunk, worker, &LangUpgradeWorker::onDeviceAck,
            Qt::QueuedConnection);
    connect(worker, &LangUpgradeWorker::requestNextChunk, worker, &LangUpgradeWorker::sendNextChunk,
            Qt::QueuedConnection);
    if (auto* manager = qobject_cast<DeviceManager*>(transport())) {
        connect(manager, &DeviceManager::sig_closeLangUpdate, worker, &LangUpgradeWorker::stop);
        connect(manager, &DeviceManager::sig_closeFromDisconnect, worker, &LangUpgradeWorker::disconnect);
        // A stopped transfer ends with the acknowledgement of the chunk in
        // flight. A machine that never sends it would leave the flag set and
        // swallow the first acknowledgement of the next cut job: after the
        // grace time the transfer is ended here. (The thread object lives in
        // this thread and goes with the transfer, so it scopes the connection.)
        connect(manager, &DeviceManager::sig_closeLangUpdate, thread, [this, generation] {
            QTimer::singleShot(m_langStopGraceMs, this, [this, generation] {
                if (generation != m_langGeneration || !m_langTransferActive)
                    return;
                qCWarning(lcDorvik) << "language pack: no acknowledgement after the stop; transfer ended";
                m_langTransferActive = false;
                if (m_langWorker)
                    QMetaObject::invokeMethod(m_langWorker.data(), "disconnect", Qt::QueuedConnection);
            });
        });
    }
    // The transport belongs to this (the GUI) thread: the worker's packets
    // are handed over here, queued, in the order the worker made them.
    connect(
        worker, &LangUpgradeWorker::packetReady, this,
        [this](const QByteArray& packet, bool flag) {
            if (JxDeviceManagerBase* link = transport())
                link->sendData(packet, flag);
        },
        Qt::QueuedConnection);
    // A transfer that ends without the machine's verdict must not leave the
    // parser turning every acknowledgement into a chunk request: neither one
    // whose worker finished nor one whose thread was let go (the program's
    // end) before.
    connect(
        thread, &QThread::finished, this,
        [this, generation] {
            if (generation == m_langGeneration)
                m_langTransferActive = false;
        },
        Qt::QueuedConnection);
    // A pack that cannot be read gets an answer instead of silence.
    connect(
        worker, &LangUpgradeWorker::error, this,
        [this, generation](const QString& err) {
            qCWarning(lcDorvik) << "language pack transfer failed:" << err;
            if (generation != m_langGeneration)
                return;
            m_langTransferActive = false;
            emit sig_upgradeLangStatu(false);
        },
        Qt::QueuedConnection);

    thread->start(QThread::InheritPriority);
}

void DeviceAdapterK8::connectLangHooks()
{
    if (m_langHooksConnected)
        return;
    JxDeviceManagerBase* link = transport();
    if (!link)
        return;
    m_langHooksConnected = true;
    // The link is gone: no verdict will come.
    connect(link, &JxDeviceManagerBase::sig_connectStateChanged, this,
            [this](const _Jx_DEVICE_DATA&, bool connected, bool, bool, bool) {
                if (!connected)
                    m_langTransferActive = false;
            });
}

}  // namespace Jxen
