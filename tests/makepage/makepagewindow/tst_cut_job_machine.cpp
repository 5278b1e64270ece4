// One small cutting job per machine family, end to end: the make page
// drives the process-wide device manager, which talks to the simulated
// machine over the loopback link, from loading the material to the end of
// the job.

#include "TestSupport.h"

#include "cut_job_fixtures.h"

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
#include "makepagewindow.h"
#include "machine_job_fixtures.h"
#include "matersetwidget.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

using testsupport::SimulatedMachine;
using testsupport::SimulatedTaggedCutter;
using testsupport::SimulatedTextCutter;

using machinejob::addBaseCutCard;
using machinejob::cutReports;
using machinejob::MachinePage;
using machinejob::rotaryMaterial;

namespace {

// Bounds of the points a PLT text moves and draws through ("PU"/"PD" x,y).
QRectF pltBounds(const QByteArray& plt)
{
    QRectF bounds;
    for (const QByteArray& command : plt.split(';')) {
        if (!command.startsWith("PU") && !command.startsWith("PD"))
            continue;
        const QList<QByteArray> xy = command.mid(2).split(',');
        if (xy.size() != 2)
            continue;
        const QRectF point(xy.at(0).toDouble(), xy.at(1).toDouble(), 0.0001, 0.0001);
        bounds = bounds.isNull() ? point : bounds.united(point);
    }
    return bounds;
}

// A mat of two elements: a knife's rectangle and, right of and below it, a
// red pen's rectangle of 50 x 30; the pen comes first in the tool list.
void addPenAndKnifeCard(MachinePage& page)
{
    MaterSetWidget* card = addBaseCutCard(page);
    ELEMENT_INFO both;
    both.pathInfos = {cutjobtest::record(QRectF(100, 120, 60, 40), "_ct_jc"),
                      cutjobtest::record(QRectF(300, 320, 50, 30), "_ct_hb", QColor("#ff0000"))};
    card->setElementInfos({{0, both}}, false, false);
    page.m_knifeSelectList = {{"", "Pen"}, {"R1", "Rotary"}};
}

// The pen's pass drew the pen's rectangle alone, apart from the knife's cut.
void checkPenApartFromKnife(const QByteArray& penPass, const QByteArray& knifePass)
{
    const QRectF pen = pltBounds(penPass);
    const QRectF knife = pltBounds(knifePass);
    QVERIFY(!pen.isEmpty() && !knife.isEmpty());
    QVERIFY(!pen.intersects(knife));
    QVERIFY(qAbs(pen.width() / pen.height() - 50.0 / 30.0) < 0.05);
}

// Waits until the machine reported the mat check complete and passed.
bool waitForMatCheck(const QSignalSpy& checked)
{
    return testsupport::waitUntil([&] {
        for (const QList<QVariant>& c : checked)
            if (c == QVariantList({true, false}))
                return true;
        return false;
    });
}

}  // namespace

class TestCutJobMachine : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void textFamilyJobFromMaterialToFinish_data();
    void textFamilyJobFromMaterialToFinish();
    void k7JobFromFeedToFinish();
    void textFamilyPenThenKnifeJob_data();
    void textFamilyPenThenKnifeJob();
    void k7PenThenKnifeJob();

private:
    void connectMachine();
    std::shared_ptr<testsupport::SimulatedK7> connectK7();
    struct TextFamily {
        std::shared_ptr<SimulatedTextCutter> text;
        std::shared_ptr<SimulatedTaggedCutter> cutter;
    };
    TextFamily connectTextFamily(int family);
    std::unique_ptr<SimulatedMachine> m_machine;
};

void TestCutJobMachine::init()
{
    machinejob::prepareJobTest();
    m_machine = std::make_unique<SimulatedMachine>();
}

void TestCutJobMachine::cleanup()
{
    QVERIFY(machinejob::endJobTest());
    m_machine.reset();
}

void TestCutJobMachine::connectMachine()
{
    Jxen::_Jx_DEVICE_DATA record = m_machine->record();
    record.isConnected = true;
    Common::Instance()->setCurrentDeviceData(record);
    Jxen::DeviceManager::instance().connectToDevice(m_machine->record(), false);
    QVERIFY(testsupport::waitUntil([] { return Jxen::DeviceManager::instance().isDeviceConnected(); }));
}

// A K7 machine with a rotary blade and paper in, connected.
std::shared_ptr<testsupport::SimulatedK7> TestCutJobMachine::connectK7()
{
    // The link key both ends share (a setting); the adapters are made anew to read it.
    const QByteArray key("0123456789abcdef");
    Jxen::JxConfigManager::instance()->setValue(Jxen::DeviceAdapterK7::linkKeySettingName(), QString::fromLatin1(key));
    Jxen::DeviceManager::instance().initDeviceAdapter();
    auto k7 = testsupport::SimulatedK7::install(*m_machine, key);
    k7->setBladeCode("R1");
    k7->setHasPaper(true);
    Jxen::_Jx_DEVICE_DATA record = m_machine->record();
    record.type = QStringLiteral("M720");
    m_machine->setRecord(record);
    connectMachine();
    return k7;
}

// A K8 or K9 machine that answers the text commands and reads the job
// packets, connected.
TestCutJobMachine::TextFamily TestCutJobMachine::connectTextFamily(int family)
{
    TextFamily machine;
    machine.text = SimulatedTextCutter::install(*m_machine, SimulatedTextCutter::Family(family));
    machine.cutter = SimulatedTaggedCutter::install(*m_machine, SimulatedTaggedCutter::factorySecrets());
    connectMachine();
    return machine;
}

void TestCutJobMachine::textFamilyJobFromMaterialToFinish_data()
{
    QTest::addColumn<int>("family");
    QTest::newRow("K8") << int(SimulatedTextCutter::K8);
    QTest::newRow("K9") << int(SimulatedTextCutter::K9);
}

void TestCutJobMachine::textFamilyJobFromMaterialToFinish()
{
    QFETCH(int, family);
    const TextFamily machine = connectTextFamily(family);
    const auto& cutter = machine.cutter;

    MachinePage page;
    addBaseCutCard(page);
    QSignalSpy checked(&page, &MakePageWindow::sig_materialChecking);
    QSignalSpy finished(&page, &MakePageWindow::sig_cutAllFinish);
    QSignalSpy rates(&page, &MakePageWindow::sig_updateCutCurrRate);

    // Material: K8 unloads first and checks the mat on the unload report;
    // K9 checks at once. The check passes.
    page.slot_materPbClicked(QString(), rotaryMaterial());
    QVERIFY(waitForMatCheck(checked));
    QVERIFY(m_machine->receivedBytes().contains("SSSSTART:"));

    // Start: generation, pressure and speed of the rotary setting, the
    // packets one per acknowledgement, progress to 100, job end.
    page.slot_start();
    QVERIFY(testsupport::waitForSignal(finished, 1));
    QCOMPARE(page.cutStage, 7);
    QCOMPARE(cutter->badPackets(), 0);
    QCOMPARE(cutter->toolTexts().size(), 1);
    const QByteArray plt = cutter->toolTexts().first();
    QVERIFY(plt.startsWith("IN;"));
    QVERIFY(plt.endsWith("!PG;"));
    // The rotary setting's pressure went to the machine before the packets.
    QVERIFY(m_machine->receivedBytes().contains("SP300;"));
    QVERIFY(page.messages.contains(QStringLiteral("onStartCut:0")));
    QCOMPARE(page.messages.contains(QStringLiteral("startCut:")), family == int(SimulatedTextCutter::K9));
    QCOMPARE(rates.last().at(0).toInt(), 100);
    QVERIFY(cutReports() >= 1);
    QVERIFY(page.m_cards.value(1)->getFinishCutState());
}

void TestCutJobMachine::k7JobFromFeedToFinish()
{
    const std::shared_ptr<testsupport::SimulatedK7> k7 = connectK7();
    QVERIFY(Common::Instance()->currentMachineIsK7());

    MachinePage page;
    addBaseCutCard(page);
    QSignalSpy checked(&page, &MakePageWindow::sig_materialChecking);
    QSignalSpy tools(&page, &MakePageWindow::sig_switchTool);
    QSignalSpy finished(&page, &MakePageWindow::sig_cutAllFinish);
    QSignalSpy rates(&page, &MakePageWindow::sig_updateCutCurrRate);

    // Material: the feed switch finds paper, which is ejected and fed again;
    // measured, the machine gets ready and the first tool is announced.
    page.slot_materPbClicked(QString(), rotaryMaterial());
    QVERIFY(testsupport::waitForSignal(checked, 1));
    QCOMPARE(checked.first(), QVariantList({true, false}));
    QVERIFY(testsupport::waitUntil([&] { return page.cutStage == 2 && tools.count() >= 2; }));
    QCOMPARE(tools.last(), QVariantList({1, "", "_ct_jc", ""}));

    // The start: knife head, blade tag, tool type, pressure, the cut file;
    // the machine's job end report finishes the mat and the job.
    page.slot_start();
    QVERIFY(testsupport::waitForSignal(finished, 1));
    QCOMPARE(page.cutStage, 7);
    QCOMPARE(k7->badFrames(), 0);
    QCOMPARE(k7->jobName(), QStringLiteral("Dorvik_CUT_FILE_"));
    QVERIFY(!k7->plotData().isEmpty());
    QCOMPARE(k7->commandsWithId(0xbb, 0x48).size(), 1);  // knife head
    QCOMPARE(k7->commandsWithId(0xbb, 0x52).size(), 1);  // tool type
    QCOMPARE(k7->commandsWithId(0xbb, 0x11).size(), 1);  // tool pressure
    QVERIFY(page.messages.contains(QStringLiteral("updateMakeStep:3")));
    QCOMPARE(rates.last().at(0).toInt(), 100);
    QVERIFY(cutReports() >= 1);
}

void TestCutJobMachine::textFamilyPenThenKnifeJob_data()
{
    textFamilyJobFromMaterialToFinish_data();
}

void TestCutJobMachine::textFamilyPenThenKnifeJob()
{
    QFETCH(int, family);
    const TextFamily machine = connectTextFamily(family);
    const auto& text = machine.text;
    const auto& cutter = machine.cutter;

    MachinePage page;
    addPenAndKnifeCard(page);
    QSignalSpy checked(&page, &MakePageWindow::sig_materialChecking);
    QSignalSpy tools(&page, &MakePageWindow::sig_switchTool);
    QSignalSpy finished(&page, &MakePageWindow::sig_cutAllFinish);

    page.slot_materPbClicked(QString(), rotaryMaterial());
    QVERIFY(waitForMatCheck(checked));
    QVERIFY(!tools.isEmpty());
    QCOMPARE(tools.last(), QVariantList({0, "#ff0000", "_ct_hb", ""}));

    // The pen draws first; its end asks for the knife and moves the head to
    // the change position, and nothing else is sent until the user goes on.
    page.slot_start();
    QVERIFY(testsupport::waitUntil([&] { return tools.last() == QVariantList({1, "", "_ct_jc", ""}); }));
    // The head move and the blade announcement reach the machine over its
    // link, after the page asked for them.
    QVERIFY(testsupport::waitUntil([&] {
        return text->textCommands().contains("SSSCUTGTORPCPOS")
               && text->textCommands().contains("SSSDDDCUTRPCTYP:1;");  // a blade comes next
    }));
    QCOMPARE(finished.count(), 0);
    QCOMPARE(cutter->passTexts().size(), 1);

    // The user mounts the knife and goes on: the knife cuts and the job ends.
    page.slot_cutNext();
    QVERIFY(testsupport::waitForSignal(finished, 1));
    QCOMPARE(page.cutStage, 7);
    QCOMPARE(cutter->badPackets(), 0);
    const QList<QByteArray> passes = cutter->passTexts();
    QCOMPARE(passes.size(), 2);
    QVERIFY(passes.at(0).startsWith("IN;"));
    QVERIFY(!passes.at(0).contains("!PG;"));
    QVERIFY(passes.at(1).endsWith("!PG;"));
    checkPenApartFromKnife(passes.at(0), passes.at(1));
}

void TestCutJobMachine::k7PenThenKnifeJob()
{
    const std::shared_ptr<testsupport::SimulatedK7> k7 = connectK7();

    MachinePage page;
    addPenAndKnifeCard(page);
    QSignalSpy checked(&page, &MakePageWindow::sig_materialChecking);
    QSignalSpy tools(&page, &MakePageWindow::sig_switchTool);
    QSignalSpy finished(&page, &MakePageWindow::sig_cutAllFinish);

    page.slot_materPbClicked(QString(), rotaryMaterial());
    QVERIFY(testsupport::waitForSignal(checked, 1));
    QVERIFY(testsupport::waitUntil([&] { return page.cutStage == 2 && !tools.isEmpty(); }));
    QCOMPARE(tools.last(), QVariantList({0, "#ff0000", "_ct_hb", ""}));

    // The pen's file runs to its end; the knife is asked for and the machine
    // made ready to cut.
    const int readyRequests = k7->commandsWithId(0xbb, 0x61).size();
    page.slot_start();
    QVERIFY(testsupport::waitUntil([&] { return k7->commandsWithId(0xbb, 0x61).size() > readyRequests; }));
    QVERIFY(testsupport::waitUntil([&] { return tools.last() == QVariantList({1, "", "_ct_jc", ""}); }));
    QCOMPARE(k7->finishedJobs().size(), 1);
    QCOMPARE(finished.count(), 0);

    // The user mounts the knife and presses start on the machine.
    k7->report(*m_machine, 0x62);
    QVERIFY(testsupport::waitForSignal(finished, 1));
    QCOMPARE(page.cutStage, 7);
    QCOMPARE(k7->badFrames(), 0);
    const QList<QByteArray> jobs = k7->finishedJobs();
    QCOMPARE(jobs.size(), 2);
    checkPenApartFromKnife(jobs.at(0), jobs.at(1));
    QCOMPARE(k7->commandsWithId(0xbb, 0x48).size(), 2);  // pen head, then knife head
}

DORVIK_TEST_MAIN(TestCutJobMachine)
#include "tst_cut_job_machine.moc"
