// Faults on the way of a job, in the running program as a user meets them:
// the machine's link drops mid-job, the machine reports an error, the machine
// stops answering. Each time the user is told, nothing reports a finished
// cut, and after a dropped link the job is cut whole once more.

#include "TestSupport.h"
#include "TrackRecorder.h"

#include "RoadApp.h"
#include "RoadGeometry.h"

#include "JxTrack.h"
#include "MachineTimeOuts.h"
#include "JxWarningWidget.h"
#include "SimulatedK7.h"
#include "SimulatedMachine.h"
#include "SimulatedTaggedCutter.h"
#include "device_manager.h"
#include "makepagewindow.h"
#include "view_mainwindow.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <string>

namespace {

// "title|content" of every warning box showing in the program.
QStringList shownWarnings()
{
    QStringList texts;
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* box = qobject_cast<JxFramedWarningBox*>(widget); box && box->isVisible())
            texts << box->title() + QLatin1Char('|') + box->warnContent();
    return texts;
}

int successfulCutReports()
{
    int reports = 0;
    for (const std::string& call : testsupport::TrackRecorder::calls())
        reports += call.rfind("trackEvent:PCPerformanceCutLog:", 0) == 0
                   && call.find("\"cut_result\":true") != std::string::npos;
    return reports;
}

}  // namespace

class TestRoadFaults : public QObject {
    Q_OBJECT

    QTemporaryDir folder;

    // The machine of the family is connected from the main page, the design
    // is dropped on a canvas, Make lays it out and Next leads to the
    // materials. Answers what went wrong, or nothing.
    QString readyToStart(const QString& family);
    // What the main page is told once the machine is ready for Start.
    static QString readyMessage();
    // After a fault the user acknowledges it, picks the material again,
    // starts, and the job is cut to its end and finished. After a machine's
    // error the make panel goes back to the material by itself; after a cut
    // that failed it still shows the cut, and the user unloads. Answers what
    // went wrong, or nothing.
    enum class AfterFault { BackToMaterial, UserUnloads };
    QString cutAgainToTheEnd(AfterFault after);
    QList<STRUCT_ELEMENT_DATA> m_design;
    QMetaObject::Connection m_quiet;

    // Healthy phases, however loaded the machine running the tests: the
    // K7's own resend interval, and an answer awaited as long as a test
    // waits for anything.
    static void useHealthyTimeOuts()
    {
        testsupport::setMachineTimeOuts(Jxen::DeviceManager::instance(),
                                        {Jxen::DeviceAdapterK7::kDefaultResendIntervalMs, testsupport::kDefaultWaitMs});
    }

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        QVERIFY(road::RoadApp::instance().isRunning());
        useHealthyTimeOuts();
    }
    void init() { testsupport::TrackRecorder::clear(); }
    void cleanup()
    {
        disconnect(m_quiet);
        useHealthyTimeOuts();
        road::RoadApp& app = road::RoadApp::instance();
        app.unplugMachine();
        // Each test ends on the canvas; after a failed one the user closes
        // what is left open (a fault's box acknowledged, a question
        // cancelled) and goes back from the make page to the canvas.
        const auto shownBoxes = [] {
            QList<JxFramedWarningBox*> boxes;
            for (QWidget* widget : QApplication::allWidgets()) {
                auto* box = qobject_cast<JxFramedWarningBox*>(widget);
                if (box && box->isVisible())
                    boxes << box;
            }
            return boxes;
        };
        const auto closeBoxes = [&shownBoxes] {
            for (JxFramedWarningBox* box : shownBoxes()) {
                const bool question = qobject_cast<JxWarningWidget*>(box) != nullptr;
                auto* button = box->findChild<QPushButton*>(question ? "SECOND_BTN_SMALL" : "FIRST_BTN_SMALL");
                if (button && button->isVisible())
                    QTest::mouseClick(button, Qt::LeftButton);
                else
                    box->close();
            }
        };
        closeBoxes();
        const auto makeViewShown = [&] {
            return app.evalMainPage(road::shownScript("makeView")).toString() == QLatin1String("true");
        };
        // Back goes to the canvas, or first asks (a box, closed in turn).
        for (int i = 0; i < 3 && makeViewShown(); ++i) {
            app.clickMainPage("#makeBackBtn");
            testsupport::waitUntil([&] { return !makeViewShown() || !shownBoxes().isEmpty(); });
            closeBoxes();
        }
        QVERIFY2(!makeViewShown(), "the make page stays open after going back");
    }

    void droppedLinkIsToldAndTheJobCutWholeAfterReconnecting_data();
    void droppedLinkIsToldAndTheJobCutWholeAfterReconnecting();
    void droppedLinkOnK7ResumesAfterReconnecting();
    void machineErrorShowsItsMessage_data();
    void machineErrorShowsItsMessage();
    void silentMachineEndsTheJobWithAMessage_data();
    void silentMachineEndsTheJobWithAMessage();
};

QString TestRoadFaults::readyToStart(const QString& family)
{
    road::RoadApp& app = road::RoadApp::instance();
    testsupport::SimulatedFamilyMachine& machine = app.plugMachine(family);
    if (!machine.isValid() || !app.connectMachine())
        return QStringLiteral("the machine did not connect");
    if (!app.openCanvas() || !app.openDesign(road::writeRoadDesign(folder.path())))
        return QStringLiteral("the design did not open on a canvas");
    m_design = app.designWindow()->getMakeELementData();
    if (!app.make() || !app.nextToMaterials())
        return QStringLiteral("Make and Next did not lead to the materials");
    return QString();
}

QString TestRoadFaults::readyMessage()
{
    // The machine is ready for Start: a K7 has fed the material and asks
    // for its tool, a K8 / K9 has checked the mat.
    return road::RoadApp::instance().machine().k7 ? QStringLiteral("onSwitchTool")
                                                  : QStringLiteral("materPbClickedCheckSuccess");
}

QString TestRoadFaults::cutAgainToTheEnd(AfterFault after)
{
    road::RoadApp& app = road::RoadApp::instance();
    testsupport::SimulatedFamilyMachine& machine = app.machine();
    // The machine works normally again.
    machine.machine->setSilent(false);
    if (machine.k7)
        machine.k7->setJobEndResult(1);
    else
        machine.tagged->setDefaultAnswer("0100;");
    // The fault's box is acknowledged.
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* box = qobject_cast<MakeWarningWidgetK7*>(widget);
        auto* ok = box && box->isVisible() ? box->findChild<QPushButton*>("FIRST_BTN_SMALL") : nullptr;
        if (ok && ok->isVisible())
            QTest::mouseClick(ok, Qt::LeftButton);
    }
    // The make panel goes back to the material step: by itself (the
    // program unloads after a machine's error), or when the user unloads.
    if (after == AfterFault::UserUnloads && !app.clickMainPage("#unloadBtn"))
        return QStringLiteral("there is no unload button to press");
    if (!app.waitMainPage(road::shownScript("makeMaterial"), "true"))
        return QStringLiteral("the make panel does not go back to the material");
    if (!app.chooseMaterialAndStart(readyMessage()) || !app.waitMainPage(road::shownScript("makeDone"), "true", 30000))
        return QStringLiteral("the job started again did not reach its end");
    if (successfulCutReports() < 1)
        return QStringLiteral("the cut started again was not reported");
    if (!app.finishJob())
        return QStringLiteral("Finish did not go back to the canvas");
    return QString();
}

void TestRoadFaults::droppedLinkIsToldAndTheJobCutWholeAfterReconnecting_data()
{
    QTest::addColumn<QString>("family");
    // Besides the main page's machine state: the box a K8 page shows (a K9
    // page goes back to the material at once).
    QTest::addColumn<QString>("warning");
    QTest::newRow("K8") << "K8"
                        << "Machine disconnected|The machine is disconnected. Reconnect it to go on cutting.";
    QTest::newRow("K9") << "K9" << QString();
}

void TestRoadFaults::droppedLinkIsToldAndTheJobCutWholeAfterReconnecting()
{
    QFETCH(QString, family);
    QFETCH(QString, warning);
    road::RoadApp& app = road::RoadApp::instance();
    const QString notReady = readyToStart(family);
    QVERIFY2(notReady.isEmpty(), qPrintable(notReady));
    testsupport::SimulatedFamilyMachine& machine = app.machine();

    // The cable is pulled while the machine works on the second packet of
    // the job (the job commands in front of it take no answer).
    machine.tagged->queueAnswers({"0100;", ""});
    QVERIFY(app.chooseMaterialAndStart(readyMessage()));
    QVERIFY(testsupport::waitUntil([&] { return machine.tagged->queuedAnswers() == 0; }, 20000));
    machine.machine->unplug();

    // The main page shows the machine gone; nothing reports the cut done.
    QVERIFY(app.waitMainPage("document.getElementById('deviceState').textContent", "Not connected"));
    if (!warning.isEmpty())
        QVERIFY(testsupport::waitUntil([&] { return shownWarnings().contains(warning); }));
    QVERIFY(!app.pageMessages().join(QLatin1Char('\n')).contains(QStringLiteral("onCutAllFinish")));
    QCOMPARE(app.evalMainPage(road::shownScript("makeDone")).toString(), QStringLiteral("false"));
    QCOMPARE(successfulCutReports(), 0);
    QVERIFY(app.receivedToolTexts().isEmpty());

    // Plugged in and connected again; the material is applied again and the
    // user starts once more: the machine gets the whole job, each outline
    // once.
    app.clearPageMessages();
    machine.machine->plugIn();
    QVERIFY(app.connectMachine());
    QVERIFY(app.waitForPageMessage(QStringLiteral("materPbClickedCheckSuccess")));
    QVERIFY(app.clickMainPage("#startBtn"));
    QVERIFY(app.waitMainPage(road::shownScript("makeDone"), "true", 30000));
    QCOMPARE(machine.tagged->badPackets(), 0);
    QCOMPARE(app.receivedToolTexts().size(), 1);
    // Each outline of the design cut once (the blade's compensation as in
    // the undisturbed cut: up to 1.1 mm a side, closing within 0.6 mm).
    const road::GeometryReport report =
        road::compareOutlines(road::decodePlt(app.receivedToolTexts().first(), (0.5 + 0.6) * road::kUnitsPerMm),
                              road::canvasOutlines(m_design), road::Placement::PerGroup, 0.5 + 1.1);
    QVERIFY2(report.ok(), qPrintable(report.text()));
    QVERIFY(app.finishJob());
}

void TestRoadFaults::droppedLinkOnK7ResumesAfterReconnecting()
{
    road::RoadApp& app = road::RoadApp::instance();
    const QString notReady = readyToStart(QStringLiteral("K7"));
    QVERIFY2(notReady.isEmpty(), qPrintable(notReady));
    testsupport::SimulatedFamilyMachine& machine = app.machine();

    // The cable is pulled once a few packages of the job are in.
    const int before = machine.k7->packageSequence().size();
    QVERIFY(app.chooseMaterialAndStart(readyMessage()));
    QVERIFY(testsupport::waitUntil([&] { return machine.k7->packageSequence().size() >= before + 3; }, 20000));
    machine.machine->unplug();

    // The user is told and chooses Reconnect; the machine, plugged in again,
    // still holds the job, and the rest of it follows: the job ends, the
    // machine having received the whole design once.
    const QString told =
        QStringLiteral("Machine disconnected|The machine is disconnected. Reconnect it to go on cutting.");
    JxWarningWidget* box = nullptr;
    QVERIFY(testsupport::waitUntil([&] {
        for (QWidget* widget : QApplication::allWidgets())
            if (auto* b = qobject_cast<JxWarningWidget*>(widget);
                b && b->isVisible() && b->title() + QLatin1Char('|') + b->warnContent() == told)
                box = b;
        return box != nullptr;
    }));
    QCOMPARE(successfulCutReports(), 0);
    QCOMPARE(app.evalMainPage(road::shownScript("makeDone")).toString(), QStringLiteral("false"));
    auto* reconnect = box->findChild<QPushButton*>("FIRST_BTN_SMALL");
    QVERIFY(reconnect && reconnect->isVisible());
    QTest::mouseClick(reconnect, Qt::LeftButton);
    machine.k7->setUnfinishedJob(true);
    machine.machine->plugIn();
    QVERIFY(app.connectMachine());
    QVERIFY(app.waitMainPage(road::shownScript("makeDone"), "true", 30000));
    // (A frame cut by the pulled cable may reach the machine broken; it is
    // dropped there and its package sent again.)
    const road::GeometryReport report =
        road::compareOutlines(road::decodePlt(machine.k7->plotData(), (0.5 + 0.6) * road::kUnitsPerMm),
                              road::canvasOutlines(m_design), road::Placement::PerGroup, 0.5 + 1.1);
    QVERIFY2(report.ok(), qPrintable(report.text()));
    QVERIFY(app.finishJob());
}

void TestRoadFaults::machineErrorShowsItsMessage_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QByteArray>("report");
    QTest::addColumn<QString>("shown");
    QTest::newRow("K7 fault")
        << "K7" << QByteArray()
        << "Cutting error|The cut stopped because the material could not move. Check the rollers and "
           "the material, then try again.";
    QTest::newRow("K8 X motor") << "K8" << QByteArray("SSSPAPERERR:X_Motor;") << "Cutting error|X-axis motor error";
    QTest::newRow("K9 Y motor") << "K9" << QByteArray("SSSPAPERERR:Y_Motor;") << "Cutting error|Y-axis motor error";
}

void TestRoadFaults::machineErrorShowsItsMessage()
{
    QFETCH(QString, family);
    QFETCH(QByteArray, report);
    QFETCH(QString, shown);
    road::RoadApp& app = road::RoadApp::instance();
    const QString notReady = readyToStart(family);
    QVERIFY2(notReady.isEmpty(), qPrintable(notReady));
    testsupport::SimulatedFamilyMachine& machine = app.machine();
    if (machine.k7)
        machine.k7->setJobEndResult(4, 2);
    else
        machine.tagged->queueAnswers({""});  // the first packet stays unanswered

    QVERIFY(app.chooseMaterialAndStart(readyMessage()));
    if (!report.isEmpty()) {
        QVERIFY(testsupport::waitUntil([&] { return !machine.tagged->packets().isEmpty(); }, 20000));
        machine.machine->send(report);
    }
    QVERIFY2(testsupport::waitUntil([&] { return shownWarnings().contains(shown); }, 30000),
             qPrintable(shownWarnings().join('\n')));
    QVERIFY(!app.pageMessages().join(QLatin1Char('\n')).contains(QStringLiteral("onCutAllFinish")));
    QCOMPARE(successfulCutReports(), 0);
    const QString again = cutAgainToTheEnd(AfterFault::BackToMaterial);
    QVERIFY2(again.isEmpty(), qPrintable(again));
}

void TestRoadFaults::silentMachineEndsTheJobWithAMessage_data()
{
    QTest::addColumn<QString>("family");
    QTest::newRow("K7") << "K7";
    QTest::newRow("K8") << "K8";
    QTest::newRow("K9") << "K9";
}

void TestRoadFaults::silentMachineEndsTheJobWithAMessage()
{
    QFETCH(QString, family);
    road::RoadApp& app = road::RoadApp::instance();
    // The connection asks a K8 / K9 for its serial number and then its MAC
    // address a while after it is made (on the program's own timers).
    QSignalSpy identified(&Jxen::DeviceManager::instance(), &Jxen::DeviceManager::sig_transportMacAddr);
    const QString notReady = readyToStart(family);
    QVERIFY2(notReady.isEmpty(), qPrintable(notReady));
    testsupport::SimulatedFamilyMachine& machine = app.machine();
    // The machine goes quiet, answering nothing at all, once the cut data
    // starts. (A machine that still answered other commands, such as the
    // identity queries of a fresh connection, would count as answering.)
    // Nothing the machine said before may still be on its way then either:
    // on a K8 any bytes from the machine answer the packet in flight, so a
    // late answer to those queries or to the mat check would stop the reply
    // watchdog for good. The job starts once the last of the queries is
    // answered and the mat check is over.
    if (!machine.k7)
        QVERIFY(testsupport::waitForSignal(identified));
    const QString ready = machine.k7 ? readyMessage() : QStringLiteral("onMaterialCheckComplete");
    testsupport::SimulatedMachine* link = machine.machine;
    if (machine.k7) {
        testsupport::SimulatedK7* k7 = machine.k7.get();
        m_quiet = connect(link, &testsupport::SimulatedMachine::commandReceived, this, [k7, link] {
            if (k7->jobSize() >= 0)
                link->setSilent(true);
        });
    } else {
        testsupport::SimulatedTaggedCutter* tagged = machine.tagged.get();
        m_quiet = connect(link, &testsupport::SimulatedMachine::commandReceived, this, [tagged, link] {
            if (!tagged->packets().isEmpty())
                link->setSilent(true);
        });
    }
    // The K8 / K9 reply watchdog guards cut-data packets only, and the one
    // packet it guards here is never answered: a short time-out ends the job
    // while every healthy step keeps its long one. (The healthy time-out is
    // as long as the wait below, so with it the box could not come in time.)
    // A K7 sends its unanswered data again a few times before it gives up:
    // short intervals here as well.
    testsupport::setMachineTimeOuts(Jxen::DeviceManager::instance(), {200, 200});
    QVERIFY(app.chooseMaterialAndStart(ready));
    const bool told = testsupport::waitUntil(
        [&] { return shownWarnings().contains(QStringLiteral("Cutting error|Cutting failed. Please try again.")); });
    useHealthyTimeOuts();
    QVERIFY2(told, qPrintable(shownWarnings().join('\n')));
    disconnect(m_quiet);
    QVERIFY(!app.pageMessages().join(QLatin1Char('\n')).contains(QStringLiteral("onCutAllFinish")));
    QCOMPARE(successfulCutReports(), 0);
    const QString again = cutAgainToTheEnd(AfterFault::UserUnloads);
    QVERIFY2(again.isEmpty(), qPrintable(again));
}

DORVIK_TEST_WEB_MAIN(TestRoadFaults)
#include "tst_road_faults.moc"
