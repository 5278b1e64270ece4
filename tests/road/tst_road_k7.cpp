// A K7 as a new user meets it: without the machine's link key the program
// does not pretend to be connected (the user hears why and what to set); a
// machine holding another tool than the cut needs asks once for the right
// one, in the words of the make panel, and the job goes on once it is in.

#include "TestSupport.h"

#include "RoadApp.h"
#include "RoadGeometry.h"

#include "JxConfigManager.h"
#include "JxMessageBox.h"
#include "SimulatedK7.h"
#include "SimulatedMachine.h"
#include "device_manager.h"
#include "WindowTabButton.h"
#include "jxmainwindow.h"
#include "makepagewindow.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// The wrong-tool boxes showing.
QList<Jxen::JxMessageBox*> wrongToolBoxes()
{
    QList<Jxen::JxMessageBox*> boxes;
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* box = qobject_cast<Jxen::JxMessageBox*>(widget); box && box->isVisible())
            boxes << box;
    return boxes;
}

}  // namespace

class TestRoadK7 : public QObject {
    Q_OBJECT

    QTemporaryDir folder;

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        QVERIFY(road::RoadApp::instance().isRunning());
        Jxen::DeviceManager::instance().setHeartbeatInterval(50);
    }

    void cleanup()
    {
        road::RoadApp& app = road::RoadApp::instance();
        app.unplugMachine();
        if (QWidget* box = app.window()->msgBoxContainer())
            box->hide();
        // A row that failed half-way leaves no other key to the next one.
        app.setProgramK7LinkKey(road::RoadApp::kK7LinkKey);
    }

    // The program's key and the machine's differ (none at all in the
    // program, or another one): the machine is let go and the user is told.
    void withoutItsLinkKeyTheMachineIsLetGo_data()
    {
        QTest::addColumn<QByteArray>("programKey");
        QTest::addColumn<QByteArray>("machineKey");
        QTest::addColumn<QString>("told");
        QTest::newRow("no key in the program") << QByteArray() << QByteArray("0123456789abcdef") << "no link key";
        QTest::newRow("another key") << QByteArray("0123456789abcdef") << QByteArray("fedcba9876543210")
                                     << "does not answer";
    }

    void withoutItsLinkKeyTheMachineIsLetGo()
    {
        QFETCH(QByteArray, programKey);
        QFETCH(QByteArray, machineKey);
        QFETCH(QString, told);
        road::RoadApp& app = road::RoadApp::instance();
        app.setProgramK7LinkKey(programKey);
        app.plugMachine(QStringLiteral("K7"), machineKey);
        Jxen::DeviceManager& manager = Jxen::DeviceManager::instance();
        QSignalSpy refused(&manager, &Jxen::DeviceManager::sig_linkKeyRefused);
        QVERIFY(app.clickMainPage("#connectBtn"));
        QVERIFY(app.chooseInDialog());
        // The machine connects, then its heartbeats show the key is of no use.
        QVERIFY(testsupport::waitForSignal(refused));
        QCOMPARE(refused.first().first().toBool(), programKey.isEmpty());

        // Let go: neither the main page nor the title bar says "Connected"
        // or names the machine, and a box says why.
        QTRY_VERIFY_WITH_TIMEOUT(!manager.isDeviceConnected(), 20000);
        QVERIFY(app.waitMainPage(road::textScript("deviceState"), "Not connected"));
        QTRY_COMPARE_WITH_TIMEOUT(app.window()->tabButton(BAR_DEVICE_BTN)->tabText(), QStringLiteral("Connect machine"),
                                  20000);
        QTRY_VERIFY_WITH_TIMEOUT(app.window()->msgBoxContainer() && app.window()->msgBoxContainer()->isVisible(),
                                 20000);
        QWidget* box = app.window()->msgBoxView();
        QVERIFY(road::RoadApp::waitIn(box, road::textScript("boxTitle"), "The machine cannot be used"));
        // (The box may still hold the text of an earlier one for a moment.)
        road::RoadApp::waitIn(
            box, QStringLiteral("String(%1.indexOf('%2') >= 0)").arg(road::textScript("boxText"), told), "true");
        const QString text = road::RoadApp::evalIn(box, road::textScript("boxText")).toString();
        QVERIFY2(text.contains(told) && text.contains(QLatin1String("device/k7LinkKey")), qPrintable(text));
        QCOMPARE(refused.count(), 1);

        // With the machine's key set, the same machine clicked again in the
        // dialog that is still open connects and stays.
        road::RoadApp::evalIn(box, QStringLiteral("document.querySelector('#boxButtons [data-value=ok]').click()"));
        QTRY_VERIFY_WITH_TIMEOUT(!app.window()->msgBoxContainer()->isVisible(), 20000);
        app.setProgramK7LinkKey(machineKey);
        QVERIFY(app.connectInDialog());
        QVERIFY(app.waitMainPage(road::textScript("deviceState"), "Connected"));
        QCOMPARE(app.window()->tabButton(BAR_DEVICE_BTN)->tabText(), QStringLiteral("Simulated K7"));
        QCOMPARE(refused.count(), 1);
    }

    // The machine holds another tool than the material's blade: one box asks
    // for it in the words of the make panel ("press Continue"), nothing is
    // asked again until the user goes on; with the blade in, Continue cuts.
    void wrongToolIsAskedForOnce()
    {
        road::RoadApp& app = road::RoadApp::instance();
        testsupport::SimulatedFamilyMachine& machine = app.plugMachine(QStringLiteral("K7"));
        machine.k7->setBladeCode("AB");
        QVERIFY(app.connectMachine());
        QVERIFY(app.openCanvas());
        QVERIFY(app.openDesign(road::writeRoadDesign(folder.path())));
        QVERIFY(app.make());
        QVERIFY(app.nextToMaterials());
        QVERIFY(app.chooseMaterialAndStart(QStringLiteral("onSwitchTool")));

        QVERIFY(testsupport::waitUntil([] { return wrongToolBoxes().size() == 1; }, 20000));
        Jxen::JxMessageBox* box = wrongToolBoxes().first();
        QVERIFY2(box->contentLabel()->text().contains(QLatin1String("press Continue")),
                 qPrintable(box->contentLabel()->text()));
        QVERIFY(app.waitMainPage(road::shownScript("nextBtn"), "true"));
        // Nothing more happens by itself: once the program and the machine
        // have handled all they had queued (the link's writes and answers
        // are queued; heartbeats are off while a job runs), the machine's
        // tool is not asked for again.
        const int asked = machine.k7->commandsWithId(0xaa, 0x53).size();
        QVERIFY(testsupport::settlePosted());
        QCOMPARE(machine.k7->commandsWithId(0xaa, 0x53).size(), asked);
        QCOMPARE(wrongToolBoxes().size(), 1);

        // The blade goes in; the box is closed; Continue.
        machine.k7->setBladeCode("FP1");
        QTest::mouseClick(box->enterButton(), Qt::LeftButton);
        QTRY_VERIFY(wrongToolBoxes().isEmpty());
        QVERIFY(app.clickMainPage("#nextBtn"));
        QVERIFY(app.waitMainPage(road::shownScript("makeDone"), "true", 30000));
        QVERIFY(wrongToolBoxes().isEmpty());
        QCOMPARE(app.finishedJobs().size(), 1);
        QVERIFY(app.finishJob());
    }
};

DORVIK_TEST_WEB_MAIN(TestRoadK7)
#include "tst_road_k7.moc"
