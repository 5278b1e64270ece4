#include "JxLoopbackLink.h"

#include <QDebug>
#include <QMetaObject>

namespace Jxen {

namespace {

quint64 nextSession()
{
    static quint64 counter = 0;
    return ++counter;
}

}  // namespace

// ---------------------------------------------------------------- bus

JxLoopbackBus& JxLoopbackBus::instance()
{
    static JxLoopbackBus bus;
    return bus;
}

QList<JxLoopbackPeer*> JxLoopbackBus::peers() const
{
    QList<JxLoopbackPeer*> result;
    for (const QPointer<JxLoopbackPeer>& peer : m_peers) {
        if (peer)
            result.append(peer.data());
    }
    return result;
}

JxLoopbackPeer* JxLoopbackBus::find(const _Jx_DEVICE_DATA& record) const
{
    for (JxLoopbackPeer* peer : peers()) {
        const _Jx_DEVICE_DATA advertised = peer->record();
        if (!record.address.isEmpty()) {
            if (advertised.address == record.address)
                return peer;
        } else if (!record.name.isEmpty() && advertised.name == record.name) {
            return peer;
        }
    }
    return nullptr;
}

void JxLoopbackBus::attach(JxLoopbackPeer* peer)
{
    m_peers.removeAll(nullptr);
    if (!m_peers.contains(peer))
        m_peers.append(peer);
}

void JxLoopbackBus::detach(JxLoopbackPeer* peer)
{
    m_peers.removeAll(peer);
    m_peers.removeAll(nullptr);
}

// ---------------------------------------------------------------- peer

JxLoopbackPeer::JxLoopbackPeer(QObject* parent) : QObject(parent) {}

JxLoopbackPeer::~JxLoopbackPeer()
{
    JxLoopbackBus::instance().detach(this);
    closeLink();
}

void JxLoopbackPeer::setRecord(const _Jx_DEVICE_DATA& record)
{
    m_record = record;
}

_Jx_DEVICE_DATA JxLoopbackPeer::record() const
{
    return m_record;
}

void JxLoopbackPeer::attach()
{
    m_attached = true;
    JxLoopbackBus::instance().attach(this);
}

void JxLoopbackPeer::detach()
{
    m_attached = false;
    JxLoopbackBus::instance().detach(this);
    closeLink();
}

bool JxLoopbackPeer::isAttached() const
{
    return m_attached;
}

void JxLoopbackPeer::setRefuseConnections(bool refuse)
{
    m_refuse = refuse;
}

void JxLoopbackPeer::setRefuseReason(const QString& reason)
{
    m_refuseReason = reason;
}

bool JxLoopbackPeer::refusesConnections() const
{
    return m_refuse;
}

bool JxLoopbackPeer::isLinked() const
{
    return m_session != 0;
}

bool JxLoopbackPeer::sendToHost(const QByteArray& bytes)
{
    if (m_session == 0 || !m_link)
        return false;
    QPointer<JxLoopbackLink> link = m_link;
    const quint64 session = m_session;
    QMetaObject::invokeMethod(
        link.data(),
        [link, session, bytes] {
            if (link)
                link->deliverFromPeer(session, bytes);
        },
        Qt::QueuedConnection);
    return true;
}

void JxLoopbackPeer::closeLink()
{
    if (m_session == 0)
        return;
    QPointer<JxLoopbackLink> link = m_link;
    const quint64 session = m_session;
    m_session = 0;
    m_link = nullptr;
    if (link) {
        QMetaObject::invokeMethod(
            link.data(),
            [link, session] {
                if (link)
                    link->peerGone(session, QStringLiteral("closed by the machine"));
            },
            Qt::QueuedConnection);
    }
}

bool JxLoopbackPeer::acceptLink(JxLoopbackLink* link, QString* reason)
{
    if (!m_attached) {
        *reason = QStringLiteral("no such machine");
        return false;
    }
    if (m_refuse) {
        *reason = m_refuseReason;
        return false;
    }
    if (m_session != 0) {
        *reason = QStringLiteral("busy");
        return false;
    }
    m_link = link;
    m_session = nextSession();
    return true;
}

void JxLoopbackPeer::endSession(quint64 session)
{
    if (session == 0 || session != m_session)
        return;
    m_session = 0;
    m_link = nullptr;
    emit hostClosed();
}

// ---------------------------------------------------------------- link

JxLoopbackLink::JxLoopbackLink(const _Jx_DEVICE_DATA& record, QObject* parent) : JxDeviceLink(parent), m_record(record)
{}

JxLoopbackLink::~JxLoopbackLink()
{
    close();
}

int JxLoopbackLink::linkKind() const
{
    return linkKindOfRecord(m_peer ? m_peer->record() : m_record);
}

void JxLoopbackLink::open()
{
    if (m_open || m_opening)
        return;
    m_opening = true;
    QMetaObject::invokeMethod(
        this, [this] { finishOpen(); }, Qt::QueuedConnection);
}

void JxLoopbackLink::finishOpen()
{
    if (!m_opening)
        return;  // closed before the open went through
    m_opening = false;
    JxLoopbackPeer* peer = JxLoopbackBus::instance().find(m_record);
    QString reason = QStringLiteral("no such machine");
    if (!peer || !peer->acceptLink(this, &reason)) {
        emit openFailed(reason);
        return;
    }
    m_peer = peer;
    m_session = peer->m_session;
    m_open = true;
    emit opened();
    if (m_peer && m_peer->m_session == m_session)
        emit m_peer->linkOpened();
}

void JxLoopbackLink::close()
{
    m_opening = false;
    if (!m_open)
        return;
    m_open = false;
    QPointer<JxLoopbackPeer> peer = m_peer;
    const quint64 session = m_session;
    m_peer = nullptr;
    m_session = 0;
    if (peer) {
        // Queued behind the writes already on their way.
        QMetaObject::invokeMethod(
            peer.data(),
            [peer, session] {
                if (peer)
                    peer->endSession(session);
            },
            Qt::QueuedConnection);
    }
}

bool JxLoopbackLink::isOpen() const
{
    return m_open;
}

bool JxLoopbackLink::write(const QByteArray& bytes)
{
    if (!m_open || !m_peer)
        return false;
    QPointer<JxLoopbackPeer> peer = m_peer;
    const quint64 session = m_session;
    QMetaObject::invokeMethod(
        peer.data(),
        [peer, session, bytes] {
            if (peer && peer->m_session == session)
                emit peer->bytesFromHost(bytes);
        },
        Qt::QueuedConnection);
    return true;
}

void JxLoopbackLink::deliverFromPeer(quint64 session, const QByteArray& bytes)
{
    if (!m_open || session != m_session)
        return;
    emit dataReceived(bytes);
}

void JxLoopbackLink::peerGone(quint64 session, const QString& reason)
{
    if (!m_open || session != m_session)
        return;
    m_open = false;
    m_peer = nullptr;
    m_session = 0;
    emit lost(reason);
}

// ---------------------------------------------------------------- backend

QString JxLoopbackBackend::name() const
{
    return QStringLiteral("Loopback");
}

QList<_Jx_DEVICE_DATA> JxLoopbackBackend::search(const QList<_Jx_DEVICE_DATA>& knownModels, const QString& modelCode)
{
    Q_UNUSED(knownModels)
    Q_UNUSED(modelCode)
    QList<_Jx_DEVICE_DATA> found;
    for (JxLoopbackPeer* peer : JxLoopbackBus::instance().peers()) {
        if (peer->isAttached())
            found.append(peer->record());
    }
    return found;
}

bool JxLoopbackBackend::handles(const _Jx_DEVICE_DATA& record) const
{
    Q_UNUSED(record)
    return true;
}

std::unique_ptr<JxDeviceLink> JxLoopbackBackend::createLink(const _Jx_DEVICE_DATA& record)
{
    return std::make_unique<JxLoopbackLink>(record);
}

}  // namespace Jxen
