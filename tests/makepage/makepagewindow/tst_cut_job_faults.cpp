// Faults of the machine during a job, against the simulated machine over the
// loopback link: the link lost mid-job, an error the machine reports, and a
// machine that stops answering. In each the user is told, nothing counts as
// a finished or successful cut, and after a lost link the job can be cut
// again whole.

#include "TestSupport.h"
#include "TrackRecorder.h"

#include "MachineTimeOuts.h"

#include "Common.h"
#include "CutReportContext.h"
#include "JxConfigManager.h"
#include "JxLoopbackLink.h"
#include "JxTrack.h"
#include "SimulatedK7.h"
#include "SimulatedMachine.h"
#include "SimulatedTaggedCutter.h"
#include "SimulatedTextCutter.h"
#include "device_manager.h"
#include "machine_job_fixtures.h"

#include <QPushButton>
#include <QSignalSpy>

using machinejob::MachinePage;
using testsupport::SimulatedK7;
using testsupport::SimulatedMachine;
using testsupport::SimulatedTaggedCutter;
using testsupport::SimulatedTextCutter;

namespace {

bool hasChecked(const QSignalSpy& checked)
{
    for (const QList<QVariant>& c : checked)
        if (c == QVariantList({true, false}))
            return true;
    return false;
}

// Plays the application's device manager: it updates the current machine
// record and then hands each connection change to the page.
void followConnectionChanges(MachinePage& page)
{
    QObject::connect(&Jxen::DeviceManager::instance(), &Jxen::JxDeviceManagerBase::sig_connectStateChanged, &page,
                     [&page](const Jxen::_Jx_DEVICE_DATA& device, bool connected, bool passive, bool, bool) {
                         Jxen::_Jx_DEVICE_DATA current = Common::Instance()->getCurrentDevice();
                         current.isConnected = connected;
                         Common::Instance()->setCurrentDeviceData(current);
                         page.slot_connectStateChanged(device, connected, passive);
                     });
}

}  // namespace

class TestCutJobFaults : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void lostLinkMidJobThenWholeJobOnceMore_data();
    void lostLinkMidJobThenWholeJobOnceMore();
    void k7LostLinkMidJobResumesWithEveryPackageOnce_data();
    void k7LostLinkMidJobResumesWithEveryPackageOnce();
    void machineErrorMidJobShowsItsMessage_data();
    void machineErrorMidJobShowsItsMessage();
    void k7FaultEndShowsItsMessage_data();
    void k7FaultEndShowsItsMessage();
    void silentMachineEndsTheJobWithAMessage_data();
    void silentMachineEndsTheJobWithAMessage();

private:
    void connectMachine();
    // Installs the family's cutter (K8 and K9 get both the text and the
    // packet side) and connects it.
    void startFamily(const QString& family);
    // Loads the material; the machine gets ready for the start.
    void loadMaterial(MachinePage& page);

    std::unique_ptr<SimulatedMachine> m_machine;
    std::shared_ptr<SimulatedTaggedCutter> m_cutter;
    std::shared_ptr<SimulatedK7> m_k7;
};

void TestCutJobFaults::init()
{
    machinejob::prepareJobTest();
    Common::Instance()->setK7MakeStepType(0);
    m_machine = std::make_unique<SimulatedMachine>();
}

void TestCutJobFaults::cleanup()
{
    QVERIFY(machinejob::endJobTest());
    m_cutter.reset();
    m_k7.reset();
    m_machine.reset();
    // Fresh adapters with their default time-outs for the next test.
    Jxen::DeviceManager::instance().initDeviceAdapter();
}

void TestCutJobFaults::connectMachine()
{
    Jxen::_Jx_DEVICE_DATA record = m_machine->record();
    record.isConnected = true;
    Common::Instance()->setCurrentDeviceData(record);
    Jxen::DeviceManager::instance().connectToDevice(m_machine->record(), false);
    QVERIFY(testsupport::waitUntil([] { return Jxen::DeviceManager::instance().isDeviceConnected(); }));
}

void TestCutJobFaults::startFamily(const QString& family)
{
    auto& dm = Jxen::DeviceManager::instance();
    if (family == QLatin1String("K7")) {
        const QByteArray key("0123456789abcdef");
        Jxen::JxConfigManager::instance()->setValue(Jxen::DeviceAdapterK7::linkKeySettingName(),
                                                    QString::fromLatin1(key));
        dm.initDeviceAdapter();
        m_k7 = SimulatedK7::install(*m_machine, key);
        m_k7->setBladeCode("R1");
        m_k7->setHasPaper(true);
        Jxen::_Jx_DEVICE_DATA record = m_machine->record();
        record.type = QStringLiteral("M720");
        m_machine->setRecord(record);
    } else {
        SimulatedTextCutter::install(*m_machine,
                                     family == QLatin1String("K8") ? SimulatedTextCutter::K8 : SimulatedTextCutter::K9);
        m_cutter = SimulatedTaggedCutter::install(*m_machine, SimulatedTaggedCutter::factorySecrets());
    }
    connectMachine();
}

void TestCutJobFaults::loadMaterial(MachinePage& page)
{
    QSignalSpy checked(&page, &MakePageWindow::sig_materialChecking);
    page.slot_materPbClicked(QString(), machinejob::rotaryMaterial());
    QVERIFY(testsupport::waitUntil([&] { return hasChecked(checked); }, 10000));
    if (Common::Instance()->currentMachineIsK7())
        QVERIFY(testsupport::waitUntil([&] { return page.cutStage == 2; }, 10000));
}

void TestCutJobFaults::lostLinkMidJobThenWholeJobOnceMore_data()
{
    QTest::addColumn<QString>("family");
    QTest::newRow("K8") << "K8";
    QTest::newRow("K9") << "K9";
}

void TestCutJobFaults::lostLinkMidJobThenWholeJobOnceMore()
{
    QFETCH(QString, family);
    startFamily(family);
    auto& dm = Jxen::DeviceManager::instance();

    // The job as an undisturbed run sends it.
    MachinePage page;
    page.show();
    page.echoMakeSteps = true;
    followConnectionChanges(page);
    QByteArray wholeJob;
    {
        machinejob::addBaseCutCard(page, machinejob::severalEllipses());
        loadMaterial(page);
        QSignalSpy finished(&page, &MakePageWindow::sig_cutAllFinish);
        page.slot_start();
        QVERIFY(testsupport::waitForSignal(finished, 1, 15000));
        QCOMPARE(m_cutter->toolTexts().size(), 1);
        wholeJob = m_cutter->toolTexts().first();
    }
    QVERIFY(m_cutter->packets().size() >= 3);  // the fault below falls mid-job
    const int packetsOfOneJob = m_cutter->packets().size();
    testsupport::TrackRecorder::clear();
    CutReportContext::clear();

    // The same design made again on the same page, as Make does.
    page.initMake();
    page.m_makeStarted = true;  // the execution step
    machinejob::addBaseCutCard(page, machinejob::severalEllipses());
    // The web page reports the material step when the user picks one.
    Common::Instance()->setK7MakeStepType(1);
    loadMaterial(page);
    QSignalSpy finished(&page, &MakePageWindow::sig_cutAllFinish);
    QSignalSpy rates(&page, &MakePageWindow::sig_updateCutCurrRate);

    // The second packet of the job is never answered: the cable is pulled
    // while the machine works on it.
    m_cutter->queueAnswers({"0100;", ""});
    const int before = m_cutter->packets().size();
    page.slot_start();
    QVERIFY(testsupport::waitUntil([&] { return m_cutter->packets().size() >= before + 2; }));
    m_machine->unplug();
    QVERIFY(testsupport::waitUntil([&] { return !dm.isDeviceConnected(); }));
    QVERIFY(testsupport::waitUntil([&] { return page.cutStage == 0 || !machinejob::shownWarnings(page).isEmpty(); }));

    // Nothing counts as done.
    QCOMPARE(finished.count(), 0);
    QCOMPARE(machinejob::cutReports(), 0);
    for (const QList<QVariant>& rate : qAsConst(rates))
        QVERIFY(rate.at(0).toInt() < 100);
    QVERIFY(!page.messages.contains(QStringLiteral("onCutFinish:")));
    QVERIFY(!page.m_cards.value(1)->getFinishCutState());
    if (family == QLatin1String("K8"))
        QVERIFY(
            machinejob::shownWarnings(page).contains(QStringLiteral("cut_DeviceDisconnect|cut_machine_disconnected")));

    // Plugged in again and connected: the page applies the material again;
    // the user starts once more and the whole job is cut, each packet once.
    m_machine->plugIn();
    m_machine->clearRecording();
    connectMachine();
    QSignalSpy checked(&page, &MakePageWindow::sig_materialChecking);
    if (page.cutStage != 0 || !hasChecked(checked))
        loadMaterial(page);
    const int afterReconnect = m_cutter->packets().size();
    page.slot_start();
    QVERIFY(testsupport::waitForSignal(finished, 1, 15000));
    QCOMPARE(m_cutter->badPackets(), 0);
    QCOMPARE(m_cutter->toolTexts().size(), 2);
    QCOMPARE(m_cutter->toolTexts().last(), wholeJob);
    QCOMPARE(m_cutter->packets().size() - afterReconnect, packetsOfOneJob);
    QCOMPARE(rates.last().at(0).toInt(), 100);
    QVERIFY(machinejob::cutReports() >= 1);
}

void TestCutJobFaults::k7LostLinkMidJobResumesWithEveryPackageOnce_data()
{
    // The link drops with the third package of the job on its way: it never
    // reached the machine, or it did and its acknowledgement was lost.
    QTest::addColumn<bool>("packageLost");
    QTest::newRow("package lost") << true;
    QTest::newRow("acknowledgement lost") << false;
}

void TestCutJobFaults::k7LostLinkMidJobResumesWithEveryPackageOnce()
{
    QFETCH(bool, packageLost);
    startFamily(QStringLiteral("K7"));
    auto& dm = Jxen::DeviceManager::instance();

    // The job as an undisturbed run sends it.
    QByteArray wholeJob;
    {
        MachinePage page;
        machinejob::addBaseCutCard(page, machinejob::severalEllipses());
        loadMaterial(page);
        QSignalSpy finished(&page, &MakePageWindow::sig_cutAllFinish);
        page.slot_start();
        QVERIFY(testsupport::waitForSignal(finished, 1, 15000));
        wholeJob = m_k7->plotData();
    }
    QVERIFY(m_k7->packageSequence().size() >= 4);  // the fault below falls mid-job
    testsupport::TrackRecorder::clear();

    MachinePage page;
    page.show();
    page.echoMakeSteps = true;
    page.m_makeStarted = true;
    page.statusQueryDelayMs = 1;
    machinejob::addBaseCutCard(page, machinejob::severalEllipses());
    followConnectionChanges(page);
    loadMaterial(page);
    QSignalSpy finished(&page, &MakePageWindow::sig_cutAllFinish);

    dm.k7Adapter()->setResendInterval(200);  // longer than the answers take below
    // The cable is pulled as the third package of the job arrives.
    const int before = m_k7->packageSequence().size();
    m_machine->setReplyDelay(50);
    auto pulled = std::make_shared<bool>(false);
    QMetaObject::Connection pull =
        connect(m_machine.get(), &SimulatedMachine::commandReceived, this, [this, before, pulled, packageLost] {
            if (*pulled || m_k7->packageSequence().size() != before + 2)
                return;
            *pulled = true;
            if (packageLost)
                m_machine->ignoreNext(1);  // this package never reaches the machine
            QMetaObject::invokeMethod(
                m_machine.get(), [this] { m_machine->unplug(); }, Qt::QueuedConnection);
        });
    page.slot_start();
    QVERIFY(testsupport::waitUntil([&] { return !dm.isDeviceConnected(); }, 10000));
    disconnect(pull);
    m_machine->setReplyDelay(0);
    // The user takes longer to come back than the resends of a package
    // would last.
    QVERIFY(testsupport::letTimersFire(8 * dm.k7Adapter()->resendInterval()));
    QCOMPARE(finished.count(), 0);
    QCOMPARE(machinejob::cutReports(), 0);
    QVERIFY(!machinejob::shownWarnings(page).join(QLatin1Char('\n')).contains(QStringLiteral("cut_cutError_title")));

    // The user is told and chooses to reconnect; the machine, plugged in
    // again, still has the job and the rest of it follows.
    JxWarningWidget* box = nullptr;
    QVERIFY(testsupport::waitUntil([&] {
        for (JxWarningWidget* b : page.findChildren<JxWarningWidget*>())
            if (b->isVisible() && b->title() == QLatin1String("cut_DeviceDisconnect"))
                box = b;
        return box != nullptr;
    }));
    QPushButton* reconnect = nullptr;
    for (QPushButton* button : box->findChildren<QPushButton*>())
        if (button->text() == QLatin1String("cut_UpgradeReconnect"))
            reconnect = button;
    QVERIFY(reconnect);
    QTest::mouseClick(reconnect, Qt::LeftButton);
    m_k7->setUnfinishedJob(true);
    m_machine->plugIn();
    connectMachine();
    QVERIFY(testsupport::waitForSignal(finished, 1, 15000));
    QCOMPARE(m_k7->badFrames(), 0);
    QCOMPARE(m_k7->plotData(), wholeJob);
    QVERIFY(machinejob::cutReports() >= 1);
}

void TestCutJobFaults::machineErrorMidJobShowsItsMessage_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QByteArray>("word");
    QTest::addColumn<QString>("shown");
    const char* families[] = {"K8", "K9"};
    for (const char* family : families) {
        const QString f = QString::fromLatin1(family);
        QTest::addRow("%s X motor", family) << f << QByteArray("X_Motor") << "cut_cutError_title|cut_XaxisError";
        QTest::addRow("%s Y motor", family) << f << QByteArray("Y_Motor") << "cut_cutError_title|cut_YaxisError";
        QTest::addRow("%s X limit", family) << f << QByteArray("X_PLimit") << "cut_cutError_title|cut_XthanError";
        QTest::addRow("%s mat sensor", family)
            << f << QByteArray("M_Sensor") << "cut_Material_Error|cut_MaterialMissCentre";
    }
}

void TestCutJobFaults::machineErrorMidJobShowsItsMessage()
{
    QFETCH(QString, family);
    QFETCH(QByteArray, word);
    QFETCH(QString, shown);
    startFamily(family);

    MachinePage page;
    page.show();
    machinejob::addBaseCutCard(page, machinejob::severalEllipses());
    loadMaterial(page);
    QSignalSpy finished(&page, &MakePageWindow::sig_cutAllFinish);

    // The machine reports its error after the first packet, which it keeps
    // unanswered.
    m_cutter->queueAnswers({""});
    const int before = m_cutter->packets().size();
    page.slot_start();
    QVERIFY(testsupport::waitUntil([&] { return m_cutter->packets().size() > before; }));
    m_machine->send("SSSPAPERERR:" + word + ";");

    QVERIFY(testsupport::waitUntil([&] { return machinejob::shownWarnings(page).contains(shown); }));
    QCOMPARE(finished.count(), 0);
    QCOMPARE(machinejob::cutReports(), 0);
    QVERIFY(!page.m_cards.value(1)->getFinishCutState());
}

void TestCutJobFaults::k7FaultEndShowsItsMessage_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("shown");
    QTest::newRow("cut not finished") << 2 << "cut_cutError_title|cut_cutError";
    QTest::newRow("x axis") << 1 << "cut_cutError_title|cut_bladeobstacles";
}

void TestCutJobFaults::k7FaultEndShowsItsMessage()
{
    QFETCH(int, fault);
    QFETCH(QString, shown);
    startFamily(QStringLiteral("K7"));
    m_k7->setJobEndResult(4, fault);

    MachinePage page;
    page.show();
    machinejob::addBaseCutCard(page);
    loadMaterial(page);
    QSignalSpy finished(&page, &MakePageWindow::sig_cutAllFinish);
    page.slot_start();

    QVERIFY(testsupport::waitUntil([&] { return machinejob::shownWarnings(page).contains(shown); }, 20000));
    QCOMPARE(finished.count(), 0);
    QCOMPARE(machinejob::cutReports(), 0);
    QVERIFY(!page.m_cards.value(1)->getFinishCutState());
}

void TestCutJobFaults::silentMachineEndsTheJobWithAMessage_data()
{
    QTest::addColumn<QString>("family");
    QTest::newRow("K7") << "K7";
    QTest::newRow("K8") << "K8";
    QTest::newRow("K9") << "K9";
}

void TestCutJobFaults::silentMachineEndsTheJobWithAMessage()
{
    QFETCH(QString, family);
    startFamily(family);
    auto& dm = Jxen::DeviceManager::instance();
    const testsupport::MachineTimeOuts healthy = testsupport::machineTimeOuts(dm);

    MachinePage page;
    page.show();
    machinejob::addBaseCutCard(page, machinejob::severalEllipses());
    loadMaterial(page);
    QSignalSpy finished(&page, &MakePageWindow::sig_cutAllFinish);

    // The machine goes quiet once cut data starts to arrive.
    if (m_k7) {
        connect(m_machine.get(), &SimulatedMachine::commandReceived, this, [this] {
            if (m_k7->jobSize() >= 0)
                m_machine->setSilent(true);
        });
    } else {
        m_cutter->setDefaultAnswer(QByteArray());
    }
    // Short time-outs once the machine is quiet (the healthy set-up above ran
    // with the program's own): the job ends by them.
    testsupport::setMachineTimeOuts(dm, {100, 100});
    page.slot_start();

    const bool told = testsupport::waitUntil(
        [&] { return machinejob::shownWarnings(page).contains(QStringLiteral("cut_cutError_title|cut_CutFailed")); });
    testsupport::setMachineTimeOuts(dm, healthy);
    QVERIFY(told);
    QCOMPARE(finished.count(), 0);
    QCOMPARE(machinejob::cutReports(), 0);
    QVERIFY(!page.m_cards.value(1)->getFinishCutState());
}

DORVIK_TEST_MAIN(TestCutJobFaults)
#include "tst_cut_job_faults.moc"
