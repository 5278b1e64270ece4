#include "SimulatedMachine.h"

#include "JxDeviceLink.h"
#include "TestSupport.h"

#include <QTimer>

namespace testsupport {

SimulatedMachine::SimulatedMachine(QObject* parent) : QObject(parent)
{
    setIdentity(QStringLiteral("M720-HID"), QStringLiteral("sim-0"), Jxen::LinkHid);
    Jxen::_Jx_DEVICE_DATA rec = m_peer.record();
    rec.vid = 0x0483;
    rec.pid = 0x5750;
    m_peer.setRecord(rec);
    connect(&m_peer, &Jxen::JxLoopbackPeer::bytesFromHost, this, &SimulatedMachine::onBytesFromHost);
    connect(&m_peer, &Jxen::JxLoopbackPeer::linkOpened, this, [this] {
        m_inputBuffer.clear();
        if (m_behaviour)
            m_behaviour->onLinkOpened(*this);
        emit linkOpened();
    });
    connect(&m_peer, &Jxen::JxLoopbackPeer::hostClosed, this, &SimulatedMachine::linkEnded);
    plugIn();
}

SimulatedMachine::~SimulatedMachine()
{
    m_peer.disconnect(this);
    m_peer.detach();
}

Jxen::_Jx_DEVICE_DATA SimulatedMachine::record() const
{
    return m_peer.record();
}

void SimulatedMachine::setRecord(const Jxen::_Jx_DEVICE_DATA& record)
{
    m_peer.setRecord(record);
}

void SimulatedMachine::setIdentity(const QString& name, const QString& address, int linkKind)
{
    Jxen::_Jx_DEVICE_DATA rec = m_peer.record();
    rec.name = name;
    rec.address = address;
    Jxen::applyLinkKindToRecord(rec, linkKind);
    m_peer.setRecord(rec);
}

void SimulatedMachine::plugIn()
{
    m_peer.attach();
}

void SimulatedMachine::unplug()
{
    const bool linked = m_peer.isLinked();
    m_peer.detach();
    if (linked)
        linkEnded();
}

void SimulatedMachine::linkEnded()
{
    if (m_behaviour)
        m_behaviour->onLinkClosed(*this);
    emit linkClosed();
}

bool SimulatedMachine::isPluggedIn() const
{
    return m_peer.isAttached();
}

void SimulatedMachine::setRefuseConnections(bool refuse)
{
    m_peer.setRefuseConnections(refuse);
}

bool SimulatedMachine::isLinked() const
{
    return m_peer.isLinked();
}

void SimulatedMachine::closeLink()
{
    const bool linked = m_peer.isLinked();
    m_peer.closeLink();
    if (linked)
        linkEnded();
}

void SimulatedMachine::on(const QByteArray& pattern, const QByteArray& reply, Match match)
{
    on(pattern, QList<QByteArray>{reply}, match);
}

namespace {

SimulatedMachine::Matcher matcherFor(const QByteArray& pattern, SimulatedMachine::Match match)
{
    return [pattern, match](const QByteArray& command) {
        switch (match) {
        case SimulatedMachine::Match::Exact: return command == pattern;
        case SimulatedMachine::Match::Prefix: return command.startsWith(pattern);
        case SimulatedMachine::Match::Contains: return command.contains(pattern);
        }
        return false;
    };
}

}  // namespace

void SimulatedMachine::on(const QByteArray& pattern, const QList<QByteArray>& replies, Match match)
{
    addRule(matcherFor(pattern, match), [replies](const QByteArray&) { return replies; });
}

void SimulatedMachine::onceOn(const QByteArray& pattern, const QByteArray& reply, Match match)
{
    addRule(
        matcherFor(pattern, match), [reply](const QByteArray&) { return QList<QByteArray>{reply}; }, 1);
}

void SimulatedMachine::addRule(Matcher matcher, Responder responder, int times)
{
    m_rules.push_back(Rule{std::move(matcher), std::move(responder), times});
}

void SimulatedMachine::clearRules()
{
    m_rules.clear();
}

void SimulatedMachine::setBehaviour(std::shared_ptr<Behaviour> behaviour)
{
    m_behaviour = std::move(behaviour);
}

void SimulatedMachine::setTerminator(const QByteArray& terminator)
{
    m_terminator = terminator;
    m_framer = nullptr;
    m_inputBuffer.clear();
}

void SimulatedMachine::setFramer(Framer framer)
{
    m_framer = std::move(framer);
    m_terminator.clear();
    m_inputBuffer.clear();
}

void SimulatedMachine::setSilent(bool silent)
{
    m_silent = silent;
}

void SimulatedMachine::ignoreNext(int commands)
{
    m_ignoreNext = qMax(0, commands);
}

void SimulatedMachine::setSplitSize(int bytes)
{
    m_splitSize = qMax(0, bytes);
}

void SimulatedMachine::setMergeReplies(bool merge)
{
    m_merge = merge;
}

void SimulatedMachine::holdReplies()
{
    m_holding = true;
}

void SimulatedMachine::releaseReplies()
{
    m_holding = false;
    if (m_held.isEmpty())
        return;
    const QByteArray block = m_held;
    m_held.clear();
    deliverBlock(block);
}

void SimulatedMachine::setReplyDelay(int ms)
{
    m_replyDelayMs = qMax(0, ms);
}

void SimulatedMachine::send(const QByteArray& bytes)
{
    emitReplies({bytes});
}

QList<QByteArray> SimulatedMachine::receivedBlocks() const
{
    return m_receivedBlocks;
}

QList<QByteArray> SimulatedMachine::receivedCommands() const
{
    return m_receivedCommands;
}

QByteArray SimulatedMachine::receivedBytes() const
{
    QByteArray all;
    for (const QByteArray& block : m_receivedBlocks)
        all += block;
    return all;
}

QList<QByteArray> SimulatedMachine::sentBlocks() const
{
    return m_sentBlocks;
}

void SimulatedMachine::clearRecording()
{
    m_receivedBlocks.clear();
    m_receivedCommands.clear();
    m_sentBlocks.clear();
}

bool SimulatedMachine::waitForCommands(int count, int timeoutMs) const
{
    return testsupport::waitUntil([this, count] { return m_receivedCommands.size() >= count; }, timeoutMs);
}

Jxen::JxLoopbackPeer& SimulatedMachine::peer()
{
    return m_peer;
}

void SimulatedMachine::onBytesFromHost(const QByteArray& bytes)
{
    m_receivedBlocks.append(bytes);
    QList<QByteArray> commands;
    if (m_framer) {
        m_inputBuffer += bytes;
        commands = m_framer(m_inputBuffer);
    } else if (!m_terminator.isEmpty()) {
        m_inputBuffer += bytes;
        int end;
        while ((end = m_inputBuffer.indexOf(m_terminator)) >= 0) {
            const int length = end + m_terminator.size();
            commands.append(m_inputBuffer.left(length));
            m_inputBuffer.remove(0, length);
        }
    } else {
        commands.append(bytes);
    }
    for (const QByteArray& command : commands)
        handleCommand(command);
}

void SimulatedMachine::handleCommand(const QByteArray& command)
{
    m_receivedCommands.append(command);
    emit commandReceived(command);
    if (m_silent)
        return;
    if (m_ignoreNext > 0) {
        --m_ignoreNext;
        return;
    }
    for (auto it = m_rules.begin(); it != m_rules.end(); ++it) {
        if (it->remaining == 0 || !it->matcher(command))
            continue;
        if (it->remaining > 0)
            --it->remaining;
        const QList<QByteArray> replies = it->responder(command);
        emitReplies(replies);
        return;
    }
    if (m_behaviour)
        m_behaviour->onCommand(*this, command);
}

void SimulatedMachine::emitReplies(const QList<QByteArray>& replies)
{
    if (m_holding) {
        for (const QByteArray& reply : replies)
            m_held += reply;
        return;
    }
    if (m_merge) {
        QByteArray block;
        for (const QByteArray& reply : replies)
            block += reply;
        if (!block.isEmpty())
            deliverBlock(block);
        return;
    }
    for (const QByteArray& reply : replies) {
        if (!reply.isEmpty())
            deliverBlock(reply);
    }
}

void SimulatedMachine::deliverBlock(const QByteArray& block)
{
    QList<QByteArray> pieces;
    if (m_splitSize > 0) {
        for (int at = 0; at < block.size(); at += m_splitSize)
            pieces.append(block.mid(at, m_splitSize));
    } else {
        pieces.append(block);
    }
    for (const QByteArray& piece : pieces) {
        if (m_replyDelayMs == 0) {
            if (m_peer.sendToHost(piece))
                m_sentBlocks.append(piece);
            continue;
        }
        QTimer::singleShot(m_replyDelayMs, Qt::PreciseTimer, this, [this, piece] {
            if (m_peer.sendToHost(piece))
                m_sentBlocks.append(piece);
        });
    }
}

}  // namespace testsupport
