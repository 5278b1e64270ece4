#include "JxDeviceManagerBase.h"

#include "JxMachineKinds.h"
#include "DorvikLog.h"
#include "JxTrafficLog.h"

#include <QDebug>
#include <QPointer>
#include <QThread>
#include <QTimer>

Q_LOGGING_CATEGORY(lcMachineTraffic, "dorvik.traffic", QtWarningMsg)

namespace Jxen {

namespace {

QString hexPreview(const QByteArray& bytes)
{
    constexpr int limit = 64;
    QString text = QString::fromLatin1(bytes.left(limit).toHex(' '));
    if (bytes.size() > limit)
        text += QStringLiteral(" ... (%1 bytes)").arg(bytes.size());
    return text;
}

}  // namespace

int linkKindOfRecord(const _Jx_DEVICE_DATA& record)
{
    if (record.isUsb)
        return LinkUsb;
    if (record.isHid)
        return LinkHid;
    return LinkBluetooth;
}

void applyLinkKindToRecord(_Jx_DEVICE_DATA& record, int linkKind)
{
    record.isUsb = linkKind == LinkUsb;
    record.isHid = linkKind == LinkHid;
}

JxDeviceManagerBase::JxDeviceManagerBase(QObject* parent) : QObject(parent)
{
    registerDeviceDataMetaType();
    qRegisterMetaType<DEVICETYPE>("DEVICETYPE");
}

JxDeviceManagerBase::~JxDeviceManagerBase()
{
    // Closing here stops a reading thread before its link goes away; no
    // signal is emitted from a half-destroyed manager.
    if (m_link) {
        m_link->disconnect(this);
        m_link->close();
        m_link.reset();
    }
}

void JxDeviceManagerBase::initDeviceManager()
{
    ensureBackends();
    qCInfo(lcDorvik) << "device manager ready, backends:" << int(m_backends.size());
    if (!m_plugTimer) {
        m_plugTimer = new QTimer(this);
        connect(m_plugTimer, &QTimer::timeout, this, &JxDeviceManagerBase::scanForPluggedMachines);
    }
    m_plugPrimed = false;
    scanForPluggedMachines();  // what is plugged in already is no plug event
    if (m_plugIntervalMs > 0)
        m_plugTimer->start(m_plugIntervalMs);
}

void JxDeviceManagerBase::setPlugMonitorInterval(int ms)
{
    m_plugIntervalMs = qMax(0, ms);
    if (!m_plugTimer)
        return;
    if (m_plugIntervalMs > 0)
        m_plugTimer->start(m_plugIntervalMs);
    else
        m_plugTimer->stop();
}

int JxDeviceManagerBase::plugMonitorInterval() const
{
    return m_plugIntervalMs;
}

void JxDeviceManagerBase::scanForPluggedMachines()
{
    QHash<QString, _Jx_DEVICE_DATA> present;
    const BackendList backends = m_backends;
    for (const auto& backend : backends) {
        if (!backend)
            continue;
        for (const _Jx_DEVICE_DATA& device : backend->search({}, QString())) {
            if (!device.isUsb && !device.isHid)
                continue;
            const QString key = QStringLiteral("%1|%2|%3:%4")
                                    .arg(linkKindOfRecord(device))
                                    .arg(device.address)
                                    .arg(device.vid)
                                    .arg(device.pid);
            present.insert(key, device);
        }
    }
    const QHash<QString, _Jx_DEVICE_DATA> before = m_wiredPresent;
    const bool primed = m_plugPrimed;
    m_wiredPresent = present;
    m_plugPrimed = true;
    if (!primed)
        return;
    QPointer<JxDeviceManagerBase> self(this);
    for (auto it = present.cbegin(); it != present.cend(); ++it) {
        if (!self)
            return;
        if (before.contains(it.key()))
            continue;
        const _Jx_DEVICE_DATA& device = it.value();
        qCInfo(lcDorvik) << "machine plugged in:" << device.name << device.address;
        if (device.isUsb) {
            const auto kind = machineKindOf(device.vid, device.pid, false);
            if (kind && mayAskForSwitch())
                emit sig_changeToUSB(*kind);
        } else {
            slot_comHIDDevicePlug(device.address);
        }
    }
}

bool JxDeviceManagerBase::mayAskForSwitch() const
{
    if (m_cuttingData || m_state == State::Connecting)
        return false;
    return m_state == State::Idle || m_connectType == LinkBluetooth;
}

bool JxDeviceManagerBase::hasClientExistNotRun() const
{
    for (const auto& backend : m_backends) {
        if (backend && !backend->isReady())
            return false;
    }
    return true;
}

qint64 JxDeviceManagerBase::getConnectTime() const
{
    return m_connectTime;
}

void JxDeviceManagerBase::setIsCuttingData(bool cutting)
{
    m_cuttingData = cutting;
}

bool JxDeviceManagerBase::isCuttingData() const
{
    return m_cuttingData;
}

int JxDeviceManagerBase::getConnectType() const
{
    return m_state == State::Connected ? m_connectType : int(LinkNone);
}

bool JxDeviceManagerBase::isConnecting() const
{
    return m_state == State::Connecting;
}

QString JxDeviceManagerBase::getConnectFailReason() const
{
    return m_connectFailReason;
}

QString JxDeviceManagerBase::getConnectRoutine() const
{
    return m_connectRoutine;
}

QString JxDeviceManagerBase::getConnectMethod() const
{
    return m_connectMethod;
}

bool JxDeviceManagerBase::getUpgradeFlag() const
{
    return m_upgradeFlag;
}

void JxDeviceManagerBase::setUpgradeFlag(bool skippable)
{
    m_upgradeFlag = skippable;
}

_Jx_DEVICE_DATA JxDeviceManagerBase::connectedDevice() const
{
    return m_state == State::Connected ? m_device : _Jx_DEVICE_DATA();
}

void JxDeviceManagerBase::setBackends(BackendList backends)
{
    m_backends = std::move(backends);
    m_backendsChosen = true;
}

JxDeviceManagerBase::BackendList JxDeviceManagerBase::backends() const
{
    return m_backends;
}

void JxDeviceManagerBase::ensureBackends()
{
    if (m_backendsChosen)
        return;
    m_backends = platformBackends();
    m_backendsChosen = true;
}

std::shared_ptr<JxDeviceBackend> JxDeviceManagerBase::backendFor(const _Jx_DEVICE_DATA& device) const
{
    for (const auto& backend : m_backends) {
        if (backend && backend->handles(device))
            return backend;
    }
    return nullptr;
}

void JxDeviceManagerBase::slot_comHIDDevicePlug(const QString& devicePath)
{
    qCInfo(lcDorvik) << "HID device plugged:" << devicePath;
    for (const _Jx_DEVICE_DATA& device : qAsConst(m_wiredPresent)) {
        if (!device.isHid || device.address != devicePath)
            continue;
        const auto kind = machineKindOf(device.vid, device.pid, true);
        if (kind && mayAskForSwitch())
            emit sig_changeToHID(*kind);
        return;
    }
}

void JxDeviceManagerBase::startSearchDeviceList(const QList<Jxen::_Jx_DEVICE_DATA>& knownModels,
                                                const QString& modelCode, int timeoutMs)
{
    Q_UNUSED(timeoutMs)
    ensureBackends();
    const quint64 generation = ++m_searchGeneration;
    QTimer::singleShot(0, this,
                       [this, generation, knownModels, modelCode] { runSearch(generation, knownModels, modelCode); });
}

void JxDeviceManagerBase::runSearch(quint64 generation, const QList<_Jx_DEVICE_DATA>& knownModels,
                                    const QString& modelCode)
{
    if (generation != m_searchGeneration)
        return;  // stopped, or a newer search replaced this one
    QList<_Jx_DEVICE_DATA> wired;
    QList<_Jx_DEVICE_DATA> wireless;
    JxDeviceBackend::BluetoothOutcome outcome = JxDeviceBackend::BluetoothOutcome::Finished;
    QString bluetoothError;
    const BackendList backends = m_backends;
    for (const auto& backend : backends) {
        if (!backend)
            continue;
        if (outcome == JxDeviceBackend::BluetoothOutcome::Finished)
            outcome = backend->bluetoothOutcome(&bluetoothError);
        const QList<_Jx_DEVICE_DATA> found = backend->search(knownModels, modelCode);
        for (const _Jx_DEVICE_DATA& device : found) {
            if (device.isUsb || device.isHid)
                wired.append(device);
            else
                wireless.append(device);
        }
    }
    // A slot below may stop or restart the search; results of a search that
    // is no longer current are not reported further.
    QPointer<JxDeviceManagerBase> self(this);
    auto current = [&] { return self && generation == m_searchGeneration; };
    // stopSearchDeviceList(false) ends only the wired side.
    auto wiredCurrent = [&] { return current() && m_wiredStoppedGeneration != generation; };
    for (const _Jx_DEVICE_DATA& device : wired) {
        if (!wiredCurrent())
            break;
        emit sig_updateDeviceData(device);
    }
    if (wiredCurrent())
        emit sig_updateUSBDeviceDataFinished();
    if (wiredCurrent())
        emit sig_updateHIDDeviceDataFinished();
    if (!current())
        return;
    switch (outcome) {
    case JxDeviceBackend::BluetoothOutcome::Finished: break;
    case JxDeviceBackend::BluetoothOutcome::NotTurnedOn:
        if (current())
            emit sig_bluetoothNotTurnedOn();
        return;
    case JxDeviceBackend::BluetoothOutcome::SetUpError:
        if (current())
            emit sig_bluetoothSetUpError();
        return;
    case JxDeviceBackend::BluetoothOutcome::SearchError:
        if (current())
            emit sig_bluetoothSearchErrorOccurred(bluetoothError);
        return;
    }
    for (const _Jx_DEVICE_DATA& device : wireless) {
        if (!current())
            return;
        emit sig_updateRssi(device);
        if (!current())
            return;
        emit sig_updateDeviceData(device);
    }
    if (!current())
        return;
    emit sig_bluetoothSearchFinished();
}

void JxDeviceManagerBase::stopSearchDeviceList(bool clearResults)
{
    if (clearResults)
        ++m_searchGeneration;
    else
        m_wiredStoppedGeneration = m_searchGeneration;
}

void JxDeviceManagerBase::connectToDevice(const Jxen::_Jx_DEVICE_DATA& device, bool isAutoConnect)
{
    ensureBackends();
    if (m_state != State::Idle) {
        qCInfo(lcDorvik) << "connect requested while a connection exists; the old one ends first";
        if (m_state == State::Connected) {
            dropLink();
            endConnection(false);
        } else {
            const _Jx_DEVICE_DATA previous = m_device;
            dropLink();
            setState(State::Idle);
            emit sig_connectStateChanged(previous, false, true, m_autoConnect, false);
        }
    }

    m_device = device;
    m_device.isConnected = false;
    m_autoConnect = isAutoConnect;
    m_connectFailReason.clear();
    m_connectRoutine = isAutoConnect ? QStringLiteral("auto") : QStringLiteral("manual");
    m_connectTime = 0;
    m_attemptClock.start();
    ++m_attempt;
    setState(State::Connecting);

    const std::shared_ptr<JxDeviceBackend> backend = backendFor(device);
    m_connectMethod = backend ? backend->name() : QString();
    qCInfo(lcDorvik) << "connect to device" << device.name << device.address << "via"
                     << (backend ? backend->name() : QStringLiteral("<none>"));
    emit sig_startConnect();
    if (m_state != State::Connecting)
        return;  // a slot of sig_startConnect changed the course

    // Failures are reported from the event loop too, never inside this call.
    auto failLater = [this, attempt = m_attempt](const QString& reason) {
        QTimer::singleShot(0, this, [this, attempt, reason] {
            if (attempt == m_attempt && m_state == State::Connecting && !m_link)
                failAttempt(reason);
        });
    };
    if (!backend) {
        failLater(QStringLiteral("no transport for this kind of link"));
        return;
    }
    m_link = backend->createLink(device);
    if (!m_link) {
        failLater(QStringLiteral("the machine cannot be opened"));
        return;
    }
    JxDeviceLink* link = m_link.get();
    connect(link, &JxDeviceLink::opened, this, [this, link] { onLinkOpened(link); });
    connect(link, &JxDeviceLink::openFailed, this,
            [this, link](const QString& reason) { onLinkOpenFailed(link, reason); });
    connect(link, &JxDeviceLink::lost, this, [this, link](const QString& reason) { onLinkLost(link, reason); });
    connect(link, &JxDeviceLink::dataReceived, this,
            [this, link](const QByteArray& bytes) { onLinkData(link, bytes); });
    link->open();
}

void JxDeviceManagerBase::onLinkOpened(JxDeviceLink* link)
{
    if (link != m_link.get() || m_state != State::Connecting)
        return;
    m_connectTime = m_attemptClock.elapsed();
    m_connectType = link->linkKind();
    applyLinkKindToRecord(m_device, m_connectType);
    m_device.isConnected = true;
    setState(State::Connected);
    qCInfo(lcDorvik) << "device connected:" << m_device.name << "link kind" << m_connectType << "after" << m_connectTime
                     << "ms";
    emit sig_connectStateChanged(m_device, true, false, m_autoConnect, false);
}

void JxDeviceManagerBase::onLinkOpenFailed(JxDeviceLink* link, const QString& reason)
{
    if (link != m_link.get() || m_state != State::Connecting)
        return;
    dropLink();
    failAttempt(reason);
}

void JxDeviceManagerBase::failAttempt(const QString& reason)
{
    m_connectTime = m_attemptClock.isValid() ? m_attemptClock.elapsed() : 0;
    m_connectFailReason = reason;
    qCWarning(lcDorvik) << "device connection failed:" << m_device.name << reason;
    const _Jx_DEVICE_DATA device = m_device;
    // The attempt stays visible (isConnecting) while listeners handle it. A
    // listener may start a new attempt; this one then says no more.
    QPointer<JxDeviceManagerBase> self(this);
    const quint64 attempt = m_attempt;
    auto stillThisAttempt = [&] { return self && m_attempt == attempt && m_state == State::Connecting; };
    emit sig_connectFailed();
    if (!stillThisAttempt())
        return;
    emit sig_connectStateChanged(device, false, false, m_autoConnect, true);
    if (!stillThisAttempt())
        return;
    setState(State::Idle);
}

void JxDeviceManagerBase::onLinkLost(JxDeviceLink* link, const QString& reason)
{
    if (link != m_link.get())
        return;
    if (m_state == State::Connecting) {
        dropLink();
        failAttempt(reason);
        return;
    }
    qCWarning(lcDorvik) << "device link lost:" << m_device.name << reason;
    dropLink();
    endConnection(true);
}

void JxDeviceManagerBase::onLinkData(JxDeviceLink* link, const QByteArray& bytes)
{
    if (link != m_link.get() || m_state != State::Connected || bytes.isEmpty())
        return;
    qCDebug(lcMachineTraffic).noquote() << "device read:" << hexPreview(bytes);
    emit sig_readData(bytes);
}

void JxDeviceManagerBase::dropLink()
{
    if (!m_link)
        return;
    JxDeviceLink* link = m_link.release();
    link->disconnect(this);
    link->close();
    // The link may be inside one of its own signals right now.
    link->deleteLater();
}

void JxDeviceManagerBase::endConnection(bool upload)
{
    _Jx_DEVICE_DATA device = m_device;
    device.isConnected = false;
    setState(State::Idle);
    m_connectType = LinkNone;
    m_device.isConnected = false;
    QPointer<JxDeviceManagerBase> self(this);
    emit sig_connectStateChanged(device, false, true, true, upload);
    if (!self)
        return;
    emit sig_disconnectDevice();
}

void JxDeviceManagerBase::disconnectDevice()
{
    switch (m_state) {
    case State::Idle: return;
    case State::Connecting: {
        qCInfo(lcDorvik) << "connection attempt cancelled:" << m_device.name;
        dropLink();
        setState(State::Idle);
        _Jx_DEVICE_DATA device = m_device;
        emit sig_connectStateChanged(device, false, true, m_autoConnect, false);
        return;
    }
    case State::Connected:
        qCInfo(lcDorvik) << "disconnect device:" << m_device.name;
        dropLink();
        endConnection(false);
        return;
    }
}

void JxDeviceManagerBase::resetDeviceManager()
{
    // The connection dialog calls this when it closes: the search ends, the
    // machine the user connected stays connected.
    stopSearchDeviceList(true);
    m_connectFailReason.clear();
    if (m_state != State::Connected)
        m_cuttingData = false;
}

void JxDeviceManagerBase::setState(State state)
{
    m_state = state;
    m_connected = state == State::Connected;
}

bool JxDeviceManagerBase::isDeviceConnected() const
{
    if (QThread::currentThread() != thread())
        return m_connected;
    return m_state == State::Connected && m_link && m_link->isOpen();
}

bool JxDeviceManagerBase::sendData(const QByteArray& bytes, bool keepAlive)
{
    if (QThread::currentThread() != thread()) {
        // Another thread (a transfer worker): the write joins the GUI thread's
        // queue, keeping this thread's order.
        if (!m_connected)
            return false;
        QMetaObject::invokeMethod(
            this, [this, bytes, keepAlive] { sendData(bytes, keepAlive); }, Qt::QueuedConnection);
        return true;
    }
    if (!isDeviceConnected()) {
        qCWarning(lcDorvik) << "sendData without a connected device:" << bytes.size() << "bytes dropped";
        return false;
    }
    if (bytes.isEmpty())
        return true;
    if (!keepAlive)
        qCDebug(lcMachineTraffic).noquote() << "device write:" << hexPreview(bytes);
    return m_link->write(bytes);
}

}  // namespace Jxen
