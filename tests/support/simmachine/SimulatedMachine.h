#pragma once
// The simulated machine: a scriptable stand-in for a cutter, reached through
// the loopback link of the device manager (install Jxen::JxLoopbackBackend in
// the manager under test). It records everything the program sends, answers
// byte patterns with scripted replies, can stay silent, and can cut its
// replies into several blocks or merge several replies into one block.
//
// Typical use:
//   testsupport::SimulatedMachine machine;            // plugged in, HID kind
//   machine.on(QByteArray("SSSGETSN;"), QByteArray("SSSSN:E001;"));
//   manager.setBackends({std::make_shared<Jxen::JxLoopbackBackend>()});
//   manager.connectToDevice(machine.record(), false);
//
// Incoming bytes are cut into commands before matching: by default each block
// the program writes is one command; setTerminator() cuts at a terminator
// ("\n", ";"), setFramer() takes any framing (e.g. a length-prefixed frame).
// Rules are tried in the order they were added; the first match answers.
// Commands no rule matches go to the fallback behaviour, when one is set.
// Machine families add their behaviour as a Behaviour (see below).

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

#include "JxDeviceRecord.h"
#include "JxLoopbackLink.h"

namespace testsupport {

class SimulatedMachine : public QObject {
    Q_OBJECT
public:
    enum class Match { Exact, Prefix, Contains };

    using Matcher = std::function<bool(const QByteArray& command)>;
    using Responder = std::function<QList<QByteArray>(const QByteArray& command)>;
    // Cuts complete commands off the front of the buffer (and removes them).
    using Framer = std::function<QList<QByteArray>(QByteArray& buffer)>;

    // A machine family's behaviour: sees every command no rule answered.
    class Behaviour {
    public:
        virtual ~Behaviour() = default;
        virtual void onCommand(SimulatedMachine& machine, const QByteArray& command) = 0;
        virtual void onLinkOpened(SimulatedMachine&) {}
        virtual void onLinkClosed(SimulatedMachine&) {}
    };

    // A HID machine named "M720-HID", address "sim-0", USB ids 0483:5750,
    // attached to the loopback bus (plugged in).
    explicit SimulatedMachine(QObject* parent = nullptr);
    ~SimulatedMachine() override;

    // ---- identity and presence
    Jxen::_Jx_DEVICE_DATA record() const;
    void setRecord(const Jxen::_Jx_DEVICE_DATA& record);
    // Shorthands: name, address and link kind (1 Bluetooth, 2 USB, 4 HID).
    void setIdentity(const QString& name, const QString& address, int linkKind);
    void plugIn();
    void unplug();  // an open link ends as if the cable was pulled
    bool isPluggedIn() const;
    void setRefuseConnections(bool refuse);
    bool isLinked() const;
    void closeLink();  // the machine ends the link

    // ---- script
    void on(const QByteArray& pattern, const QByteArray& reply, Match match = Match::Exact);
    void on(const QByteArray& pattern, const QList<QByteArray>& replies, Match match = Match::Exact);
    void onceOn(const QByteArray& pattern, const QByteArray& reply, Match match = Match::Exact);
    void addRule(Matcher matcher, Responder responder, int times = -1);
    void clearRules();
    void setBehaviour(std::shared_ptr<Behaviour> behaviour);
    void setTerminator(const QByteArray& terminator);
    void setFramer(Framer framer);

    // ---- how replies leave the machine
    void setSilent(bool silent);         // record only, answer nothing
    void ignoreNext(int commands);       // the next n commands get no answer
    void setSplitSize(int bytes);        // cut every block into pieces of n bytes (0: off)
    void setMergeReplies(bool merge);    // all replies to one command in one block
    void holdReplies();                  // keep replies back ...
    void releaseReplies();               // ... and send everything held as one block
    void setReplyDelay(int ms);          // delay before a block leaves (0: next event-loop turn)
    void send(const QByteArray& bytes);  // unsolicited block (split like replies)

    // ---- recording
    QList<QByteArray> receivedBlocks() const;    // as written by the program
    QList<QByteArray> receivedCommands() const;  // after framing
    QByteArray receivedBytes() const;
    QList<QByteArray> sentBlocks() const;  // blocks sent to the program
    void clearRecording();
    // Waits (bounded) until at least n commands arrived.
    bool waitForCommands(int count, int timeoutMs = 5000) const;

    Jxen::JxLoopbackPeer& peer();

signals:
    void linkOpened();
    // The link ended, whichever side ended it (the program, unplug(),
    // closeLink()).
    void linkClosed();
    void commandReceived(const QByteArray& command);

private:
    struct Rule {
        Matcher matcher;
        Responder responder;
        int remaining = -1;
    };

    void onBytesFromHost(const QByteArray& bytes);
    void handleCommand(const QByteArray& command);
    void linkEnded();
    void emitReplies(const QList<QByteArray>& replies);
    void deliverBlock(const QByteArray& block);

    Jxen::JxLoopbackPeer m_peer;
    std::vector<Rule> m_rules;
    std::shared_ptr<Behaviour> m_behaviour;
    QByteArray m_terminator;
    Framer m_framer;
    QByteArray m_inputBuffer;
    bool m_silent = false;
    int m_ignoreNext = 0;
    int m_splitSize = 0;
    bool m_merge = false;
    bool m_holding = false;
    QByteArray m_held;
    int m_replyDelayMs = 0;
    QList<QByteArray> m_receivedBlocks;
    QList<QByteArray> m_receivedCommands;
    QList<QByteArray> m_sentBlocks;
};

}  // namespace testsupport
