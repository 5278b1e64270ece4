// PLT_Manager::Instance: one manager for the process, created once even when
// many threads ask at the same moment, living in the application's thread,
// with the first caller's parent, and talking through the device front.
#include "TestSupport.h"

#include "Common.h"
#include "JxDeviceManagerBase.h"
#include "JxLoopbackLink.h"
#include "SimulatedMachine.h"
#include "device_manager.h"
#include "plt_manager.h"

#include <QSemaphore>
#include <QThread>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

class TestPltInstance : public QObject {
    Q_OBJECT
private slots:
    void concurrentFirstCallsShareOneManager();
    void laterParentsAreIgnored();
    void instanceFollowsTheDeviceFront();
};

void TestPltInstance::concurrentFirstCallsShareOneManager()
{
    Common::Instance();
    Jxen::DeviceManager::instance();

    constexpr int kThreads = 8;
    std::vector<PLT_Manager*> seen(kThreads, nullptr);
    std::atomic<int> ready{0};
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&, i] {
            ++ready;
            while (!go.load())
                std::this_thread::yield();
            seen[i] = PLT_Manager::Instance(nullptr);
        });
    }
    while (ready.load() < kThreads)
        std::this_thread::yield();
    go.store(true);
    for (std::thread& thread : threads)
        thread.join();

    PLT_Manager* manager = seen.front();
    QVERIFY(manager);
    for (PLT_Manager* other : seen)
        QCOMPARE(other, manager);
    QCOMPARE(PLT_Manager::Instance(), manager);
    QCOMPARE(manager->thread(), QCoreApplication::instance()->thread());
    QVERIFY(!manager->parent());
    // Its timers moved with it: the watchdog can be driven from here.
    manager->setWatchdogInterval(10);
    QCOMPARE(manager->watchdogInterval(), 10);
}

void TestPltInstance::laterParentsAreIgnored()
{
    QObject later;
    PLT_Manager* manager = PLT_Manager::Instance(&later);
    QCOMPARE(manager, PLT_Manager::Instance());
    QVERIFY(!manager->parent());
    QVERIFY(later.children().isEmpty());
}

void TestPltInstance::instanceFollowsTheDeviceFront()
{
    // Bytes the process-wide manager sends reach the machine through the
    // device front, and what the front reads reaches the manager.
    Jxen::DeviceManager& front = Jxen::DeviceManager::instance();
    front.setBackends({std::make_shared<Jxen::JxLoopbackBackend>()});
    testsupport::SimulatedMachine machine;
    front.connectToDevice(machine.record(), false);
    QVERIFY(testsupport::waitUntil([&] { return front.isDeviceConnected(); }));

    PLT_Manager* manager = PLT_Manager::Instance();
    manager->setCutCount(3);
    QVERIFY(machine.waitForCommands(1));
    QCOMPARE(machine.receivedBlocks(), QList<QByteArray>{"SSSDDDTOTALCUT:3;"});

    QSignalSpy next(manager, &PLT_Manager::sig_cutNextCali);
    Jxen::_Jx_DEVICE_DATA k9;
    k9.type = QStringLiteral("M760");
    Common::Instance()->setCurrentDeviceData(k9);
    Common::Instance()->m_isCalibration.store(true);
    machine.send("0100;");
    QVERIFY(testsupport::waitForSignal(next));
    Common::Instance()->m_isCalibration.store(false);
    front.disconnectDevice();
}

DORVIK_TEST_CORE_MAIN(TestPltInstance)
#include "tst_plt_instance.moc"
