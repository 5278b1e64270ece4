// Closing the window in the middle of a job of two mats, from the file to
// the program's end: the first mat is cut on the simulated K9, and the
// second is in the machine, checked for its material, when the user presses
// the window's close button. The program asks first, naming the machine and how far the job
// is; "Keep cutting" keeps the window and the job (nothing is sent to the
// machine, the main page is not asked to close). Asked again, "Stop and
// close" stops the job as the make page's own way back does (the mat comes
// out of the machine) before the close goes on, and the program ends.

#include "TestSupport.h"

#include "RoadApp.h"
#include "road_design_file.h"

#include "JxCommonDialog.h"
#include "SimulatedMachine.h"
#include "SimulatedTextCutter.h"
#include "jxmainwindow.h"
#include "makepagewindow.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>

namespace {

// Two shapes of two fills, so two mats.
QString writeTwoMatDesign(const QString& folder)
{
    const auto u = road::canvasUnits;
    return road::writeDesignFile(
        folder, QStringLiteral("twomats.svg"), 80, 40,
        QStringLiteral("  <rect x=\"%1\" y=\"%1\" width=\"%2\" height=\"%2\" fill=\"#000000\" ctype=\"_ct_jc\"/>\n")
                .arg(u(10), u(20))
            + QStringLiteral(
                  "  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%3\" fill=\"#ff0000\" ctype=\"_ct_jc\"/>\n")
                  .arg(u(45), u(10), u(20)));
}

int ejections(const QList<QByteArray>& commands)
{
    return commands.count(QByteArrayLiteral("SSSUPLOAD;"));
}

}  // namespace

class TestRoadCloseDuringCut : public QObject {
    Q_OBJECT

    QTemporaryDir folder;

    static JxMainWindow* window() { return road::RoadApp::instance().window(); }
    static Jxen::JxCommonDialog* question()
    {
        return qobject_cast<Jxen::JxCommonDialog*>(window() ? window()->closeDuringJobQuestion() : nullptr);
    }
    static bool closeAndWaitForTheQuestion()
    {
        QWidget* close = road::visibleWidget(road::shown(QStringLiteral("Close")));
        return close && road::clickWidget(close)
               && testsupport::waitUntil([] { return question() && question()->isVisible(); }, 60000);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        QVERIFY(road::RoadApp::instance().isRunning());
    }

    void closingDuringAJobAsksAndStopsIt()
    {
        road::RoadApp& app = road::RoadApp::instance();
        app.plugMachine(QStringLiteral("K9"));
        const std::shared_ptr<testsupport::SimulatedTextCutter> machine = app.machine().text;
        QVERIFY(machine);
        QVERIFY(app.connectMachine());
        QVERIFY(app.openDesign(writeTwoMatDesign(folder.path())));
        QVERIFY(app.make());
        QVERIFY(app.nextToMaterials());
        QVERIFY(app.chooseMaterialAndStart(QStringLiteral("materPbClickedCheckSuccess")));
        // The first mat is cut; the job moves on to the second.
        QVERIFY(app.waitForPageMessage(QStringLiteral("onCutFinish"), QString(), 60000));
        QTRY_COMPARE_WITH_TIMEOUT(app.finishedJobs().size(), 1, 30000);
        QVERIFY(app.waitMainPage(road::shownScript("makeMaterial"), "true", 60000));
        // The second mat's material: the machine takes the mat in and checks
        // it.
        app.clearPageMessages();
        QVERIFY(app.clickMainPage(QStringLiteral("#materialGroups .material")));
        QVERIFY(app.waitForPageMessage(QStringLiteral("materPbClickedCheckSuccess")));
        QVERIFY(app.makePage()->runningJob().running);

        // The question names the machine and how far the job is.
        app.clearPageMessages();
        const int ejectedBefore = ejections(machine->textCommands());
        QVERIFY(closeAndWaitForTheQuestion());
        QCOMPARE(question()->title(), road::shown(QStringLiteral("Stop the cut and close Dorvik?")));
        auto* content = question()->findChild<QLabel*>(QStringLiteral("closeDuringJobText"));
        QVERIFY(content);
        const QString text = content->text();
        // Both answers show whole.
        for (QPushButton* button : question()->findChildren<QPushButton*>())
            if (button != question()->closeButton() && button->isVisible())
                QVERIFY2(button->width() >= button->fontMetrics().horizontalAdvance(button->text()) + 2 * 12,
                         qPrintable(button->text()));
        QVERIFY2(text.contains(QStringLiteral("Simulated K9")) && text.contains(QStringLiteral("mats cut: 1 of 2")),
                 qPrintable(text));
        QVERIFY(road::clickText(road::shown(QStringLiteral("Keep cutting"))));
        QTRY_VERIFY_WITH_TIMEOUT(!question(), 30000);
        QVERIFY(window()->isVisible());
        QVERIFY(app.makePage()->runningJob().running);
        QCOMPARE(ejections(machine->textCommands()), ejectedBefore);
        for (const QString& message : app.pageMessages())
            QVERIFY2(!message.startsWith(QStringLiteral("CloseWindow:")), qPrintable(message));

        // Stop and close: the mat comes out, then the close goes on (the
        // design from the file is unsaved: the main page asks, Discard).
        int ejectedAtStop = -1;
        QVERIFY(app.quitBy([&] {
            if (!closeAndWaitForTheQuestion() || !road::clickText(road::shown(QStringLiteral("Stop and close"))))
                return false;
            ejectedAtStop = ejections(machine->textCommands());
            return window()->msgBoxContainer() == nullptr
                   || !testsupport::waitUntil([] { return window()->msgBoxContainer()->isVisible(); }, 20000)
                   || road::clickPageText(window()->msgBoxContainer(), road::shown(QStringLiteral("Discard")));
        }));
        QCOMPARE(ejectedAtStop, ejectedBefore + 1);
    }
};

DORVIK_TEST_WEB_MAIN(TestRoadCloseDuringCut)
#include "tst_road_close_during_cut.moc"
