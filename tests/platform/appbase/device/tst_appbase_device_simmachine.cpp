// The simulated machine itself: scripted replies, framing of what it
// receives, silence, split and merged replies, fallback behaviour.

#include "TestSupport.h"

#include <QSignalSpy>

#include "DeviceSignalLog.h"
#include "JxDeviceManagerBase.h"
#include "JxLoopbackLink.h"
#include "SimulatedMachine.h"

#include <memory>

using testsupport::SimulatedMachine;

namespace {

// A manager connected to a fresh simulated machine, with its reads recorded.
struct Rig {
    SimulatedMachine machine;
    Jxen::JxDeviceManagerBase manager;
    DeviceSignalLog log{manager};

    bool connect()
    {
        manager.setBackends({std::make_shared<Jxen::JxLoopbackBackend>()});
        manager.connectToDevice(machine.record(), false);
        return testsupport::waitUntil([this] { return manager.isDeviceConnected(); });
    }
    // Sends and waits until the machine has framed `commands` more commands.
    bool ask(const QByteArray& bytes, int commands = 1)
    {
        const int before = machine.receivedCommands().size();
        return manager.sendData(bytes, false) && machine.waitForCommands(before + commands);
    }
    // Replies that must not come would have arrived by now: a marker the
    // machine sends after them, past its script and its hold, has come (the
    // loopback keeps the order of the blocks). The marker leaves the log.
    bool settle()
    {
        const QByteArray marker("MARK!");
        if (!machine.peer().sendToHost(marker)
            || !testsupport::waitUntil([this, &marker] { return log.reads.contains(marker); }))
            return false;
        log.reads.removeAll(marker);
        log.events.removeAt(log.events.lastIndexOf(QStringLiteral("read")));
        return true;
    }
    // Waits until at least `count` reads have arrived.
    bool waitForReads(int count)
    {
        return testsupport::waitUntil([this, count] { return log.reads.size() >= count; });
    }
};

}  // namespace

class TestSimulatedMachine : public QObject {
    Q_OBJECT

private slots:
    void rulesMatchFirstInOrder_data();
    void rulesMatchFirstInOrder();
    void onceRuleAnswersOnlyOnce();
    void responderSeesTheCommand();
    void terminatorJoinsAndCutsWrites();
    void framerCutsLengthPrefixedCommands();
    void silenceAndIgnoredCommandsAreStillRecorded();
    void heldRepliesLeaveAsOneBlock();
    void delayedRepliesKeepTheirOrder();
    void behaviourGetsUnmatchedCommandsAndLinkEvents();
    void repliesWithoutLinkGoNowhere();
};

void TestSimulatedMachine::rulesMatchFirstInOrder_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("exact beats later prefix") << QByteArray("SSSGETSN;") << QByteArray("exact");
    QTest::newRow("prefix") << QByteArray("SSSGETVER;") << QByteArray("prefix");
    QTest::newRow("contains") << QByteArray("xxPINGxx") << QByteArray("contains");
    QTest::newRow("no rule: no reply") << QByteArray("other") << QByteArray();
    QTest::newRow("exact does not match a longer command") << QByteArray("SSSGETSN;;") << QByteArray("prefix");
}

void TestSimulatedMachine::rulesMatchFirstInOrder()
{
    QFETCH(QByteArray, command);
    QFETCH(QByteArray, expected);
    Rig rig;
    rig.machine.on("SSSGETSN;", QByteArray("exact"));
    rig.machine.on("SSS", QByteArray("prefix"), SimulatedMachine::Match::Prefix);
    rig.machine.on("PING", QByteArray("contains"), SimulatedMachine::Match::Contains);
    QVERIFY(rig.connect());
    QVERIFY(rig.ask(command));
    if (expected.isEmpty())
        QVERIFY(rig.settle());  // no reply may come
    else
        QVERIFY(testsupport::waitUntil([&] { return rig.log.readBytes().size() >= expected.size(); }));
    QCOMPARE(rig.log.readBytes(), expected);
    QCOMPARE(rig.machine.receivedCommands(), QList<QByteArray>{command});
}

void TestSimulatedMachine::onceRuleAnswersOnlyOnce()
{
    Rig rig;
    rig.machine.onceOn("q", QByteArray("first time"));
    rig.machine.on("q", QByteArray("again"));
    QVERIFY(rig.connect());
    QVERIFY(rig.ask("q"));
    QVERIFY(rig.ask("q"));
    QVERIFY(rig.ask("q"));
    QVERIFY(rig.waitForReads(3));
    QCOMPARE(rig.log.reads, (QList<QByteArray>{"first time", "again", "again"}));
    rig.machine.clearRules();
    QVERIFY(rig.ask("q"));
    QVERIFY(rig.settle());
    QCOMPARE(rig.log.reads.size(), 3);
}

void TestSimulatedMachine::responderSeesTheCommand()
{
    Rig rig;
    rig.machine.addRule([](const QByteArray& c) { return c.startsWith("ECHO "); },
                        [](const QByteArray& c) { return QList<QByteArray>{c.mid(5).toUpper()}; });
    QVERIFY(rig.connect());
    QVERIFY(rig.ask("ECHO abc"));
    QVERIFY(rig.waitForReads(1));
    QCOMPARE(rig.log.reads, QList<QByteArray>{"ABC"});
}

void TestSimulatedMachine::terminatorJoinsAndCutsWrites()
{
    Rig rig;
    rig.machine.setTerminator(";");
    rig.machine.on("SSSGETSN;", QByteArray("SN1"));
    rig.machine.on("SSSGETVER;", QByteArray("V2"));
    QVERIFY(rig.connect());
    // One command over two writes, then two commands in one write.
    QVERIFY(rig.manager.sendData("SSSGE", false));
    QVERIFY(rig.ask("TSN;", 1));
    QVERIFY(rig.ask("SSSGETVER;SSSGETSN;", 2));
    QVERIFY(rig.waitForReads(3));
    QCOMPARE(rig.machine.receivedBlocks(), (QList<QByteArray>{"SSSGE", "TSN;", "SSSGETVER;SSSGETSN;"}));
    QCOMPARE(rig.machine.receivedCommands(), (QList<QByteArray>{"SSSGETSN;", "SSSGETVER;", "SSSGETSN;"}));
    QCOMPARE(rig.log.reads, (QList<QByteArray>{"SN1", "V2", "SN1"}));
    QCOMPARE(rig.machine.receivedBytes(), QByteArray("SSSGETSN;SSSGETVER;SSSGETSN;"));
}

void TestSimulatedMachine::framerCutsLengthPrefixedCommands()
{
    Rig rig;
    // One length byte, then that many bytes.
    rig.machine.setFramer([](QByteArray& buffer) {
        QList<QByteArray> out;
        while (!buffer.isEmpty() && buffer.size() >= 1 + quint8(buffer[0])) {
            const int n = 1 + quint8(buffer[0]);
            out.append(buffer.left(n));
            buffer.remove(0, n);
        }
        return out;
    });
    QVERIFY(rig.connect());
    QVERIFY(rig.manager.sendData(QByteArray::fromHex("03aa"), false));
    QVERIFY(rig.ask(QByteArray::fromHex("bbcc01dd"), 2));
    QCOMPARE(rig.machine.receivedCommands(),
             (QList<QByteArray>{QByteArray::fromHex("03aabbcc"), QByteArray::fromHex("01dd")}));
}

void TestSimulatedMachine::silenceAndIgnoredCommandsAreStillRecorded()
{
    Rig rig;
    rig.machine.on("q", QByteArray("a"));
    QVERIFY(rig.connect());
    rig.machine.setSilent(true);
    QVERIFY(rig.ask("q"));
    rig.machine.setSilent(false);
    rig.machine.ignoreNext(2);
    QVERIFY(rig.ask("q"));
    QVERIFY(rig.ask("q"));
    QVERIFY(rig.ask("q"));
    QVERIFY(rig.waitForReads(1));
    QCOMPARE(rig.machine.receivedCommands().size(), 4);
    QCOMPARE(rig.log.reads, QList<QByteArray>{"a"});  // only the fourth was answered
    QCOMPARE(rig.machine.sentBlocks(), QList<QByteArray>{"a"});
    rig.machine.clearRecording();
    QVERIFY(rig.machine.receivedCommands().isEmpty());
    QVERIFY(rig.machine.sentBlocks().isEmpty());
}

void TestSimulatedMachine::heldRepliesLeaveAsOneBlock()
{
    Rig rig;
    rig.machine.on("a", QList<QByteArray>{"1", "2"});
    rig.machine.on("b", QByteArray("3"));
    QVERIFY(rig.connect());
    rig.machine.holdReplies();
    QVERIFY(rig.ask("a"));
    QVERIFY(rig.ask("b"));
    QVERIFY(rig.settle());
    QVERIFY(rig.log.reads.isEmpty());
    rig.machine.setSplitSize(2);
    rig.machine.releaseReplies();
    QVERIFY(rig.waitForReads(2));
    // Held replies merged into "123", then cut into blocks of two bytes.
    QCOMPARE(rig.log.reads, (QList<QByteArray>{"12", "3"}));
}

void TestSimulatedMachine::delayedRepliesKeepTheirOrder()
{
    Rig rig;
    rig.machine.on("go", QList<QByteArray>{"x", "y", "z"});
    QVERIFY(rig.connect());
    rig.machine.setReplyDelay(300);
    QVERIFY(rig.ask("go"));
    QVERIFY(rig.log.reads.isEmpty());
    QVERIFY(testsupport::waitUntil([&] { return rig.log.reads.size() == 3; }));
    QCOMPARE(rig.log.reads, (QList<QByteArray>{"x", "y", "z"}));
}

void TestSimulatedMachine::behaviourGetsUnmatchedCommandsAndLinkEvents()
{
    struct Counter : SimulatedMachine::Behaviour {
        QList<QByteArray> commands;
        int opened = 0;
        int closed = 0;
        void onCommand(SimulatedMachine& m, const QByteArray& c) override
        {
            commands.append(c);
            m.send("seen:" + c);
        }
        void onLinkOpened(SimulatedMachine& m) override
        {
            ++opened;
            m.send("hello");
        }
        void onLinkClosed(SimulatedMachine&) override { ++closed; }
    };
    auto behaviour = std::make_shared<Counter>();
    Rig rig;
    rig.machine.setBehaviour(behaviour);
    rig.machine.on("known", QByteArray("scripted"));
    QVERIFY(rig.connect());
    QVERIFY(rig.ask("known"));
    QVERIFY(rig.ask("new"));
    QVERIFY(rig.waitForReads(3));
    QCOMPARE(behaviour->commands, QList<QByteArray>{"new"});
    QCOMPARE(rig.log.reads, (QList<QByteArray>{"hello", "scripted", "seen:new"}));
    rig.manager.disconnectDevice();
    QVERIFY(testsupport::waitUntil([&] { return behaviour->closed == 1; }));
    QCOMPARE(behaviour->opened, 1);
    // The machine's own end of the link ends it for the behaviour as well.
    QSignalSpy closedSignal(&rig.machine, &SimulatedMachine::linkClosed);
    QVERIFY(rig.connect());
    rig.machine.closeLink();
    QCOMPARE(behaviour->closed, 2);
    rig.machine.unplug();  // no link left: nothing more ends
    QCOMPARE(behaviour->closed, 2);
    rig.machine.plugIn();
    QVERIFY(rig.connect());
    rig.machine.unplug();
    QCOMPARE(behaviour->closed, 3);
    QCOMPARE(closedSignal.count(), 2);
}

void TestSimulatedMachine::repliesWithoutLinkGoNowhere()
{
    SimulatedMachine machine;
    machine.send("nobody listens");
    QVERIFY(machine.sentBlocks().isEmpty());
    QVERIFY(!machine.isLinked());
    QVERIFY(machine.isPluggedIn());
    machine.unplug();
    QVERIFY(!machine.isPluggedIn());
    QVERIFY(Jxen::JxLoopbackBus::instance().find(machine.record()) == nullptr);
    machine.plugIn();
    QCOMPARE(Jxen::JxLoopbackBus::instance().find(machine.record()), &machine.peer());
}

DORVIK_TEST_CORE_MAIN(TestSimulatedMachine)
#include "tst_appbase_device_simmachine.moc"
