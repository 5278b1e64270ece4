// A design that becomes two mats, from the file to "All done!", per machine
// family: each mat is cut once, in its turn; after the first mat the make
// panel says the mat is done (not a running cut), the job moves on to the
// second mat by itself once the first is out of the machine, and the end of
// the job keeps no notice about a next mat.
//
// The same test runs in the program's test start as the README describes it
// (tst_road_test_start_k7 ...: the program's plugin offers the machine, the
// embedded pages show), for the one family of that start.

#include "TestSupport.h"

#include "RoadApp.h"
#include "RoadGeometry.h"
#include "road_design_file.h"

#include "SimulatedK7.h"
#include "SimulatedMachine.h"
#include "SimulatedTaggedCutter.h"
#include "jxmainwindow.h"
#include "makepagewindow.h"
#include "matersetwidget.h"
#include "view_mainwindow.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWindow>
#include <QWebEngineView>

namespace {

// Two shapes of two fills, so two mats: a black 30 x 20 mm rectangle and a
// red circle of 25 mm round, both cut with the base blade.
QString writeTwoMatDesign(const QString& folder)
{
    const auto u = road::canvasUnits;
    return road::writeDesignFile(
        folder, QStringLiteral("twomats.svg"), 100, 40,
        QStringLiteral("  <rect x=\"%1\" y=\"%1\" width=\"%2\" height=\"%3\" fill=\"#000000\" ctype=\"_ct_jc\"/>\n")
                .arg(u(10), u(30), u(20))
            + QStringLiteral("  <circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"#ff0000\" ctype=\"_ct_jc\"/>\n")
                  .arg(u(62.5), u(20), u(12.5)));
}

// Four shapes of four fills, so four mats.
QString writeFourMatDesign(const QString& folder)
{
    const auto u = road::canvasUnits;
    QString shapes;
    const char* fills[] = {"#000000", "#ff0000", "#00aa00", "#0000ff"};
    for (int i = 0; i < 4; ++i)
        shapes +=
            QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%3\" fill=\"%4\" ctype=\"_ct_jc\"/>\n")
                .arg(u(10 + 30 * i), u(10), u(20), QLatin1String(fills[i]));
    return road::writeDesignFile(folder, QStringLiteral("fourmats.svg"), 140, 40, shapes);
}

// What the main page is told once the machine is ready for Start: the K7
// has fed the material and asks for its tool, a K8 / K9 has checked the mat.
QString readyMessageOf(const QString& family)
{
    return family == QLatin1String("K7") ? QStringLiteral("onSwitchTool")
                                         : QStringLiteral("materPbClickedCheckSuccess");
}

}  // namespace

class TestRoadMultiMat : public QObject {
    Q_OBJECT

    QTemporaryDir folder;

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        QVERIFY(road::RoadApp::instance().isRunning());
    }

    void cleanup() { road::RoadApp::instance().unplugMachine(); }

    // A click on a card only half shown in the list chooses that card.
    void halfShownCardIsTheOneClicked();

    void eachMatIsCutOnce_data()
    {
        QTest::addColumn<QString>("family");
        const QString testStart = road::RoadApp::testStartFamily();
        for (const char* family : {"K7", "K8", "K9"})
            if (testStart.isEmpty() || testStart == QLatin1String(family))
                QTest::newRow(family) << family;
    }

    void eachMatIsCutOnce()
    {
        QFETCH(QString, family);
        road::RoadApp& app = road::RoadApp::instance();
        app.clearScriptProblems();
        app.plugMachine(family);
        QVERIFY(app.hasMachine());
        // The main page is the program's embedded one.
        QVERIFY(app.mainPage()->url().isLocalFile());
        QVERIFY(app.connectMachine());
        // The main page names the machine the title bar names.
        QVERIFY(app.waitMainPage(road::textScript("deviceName"), QStringLiteral("Simulated ") + family));
        QVERIFY(app.openCanvas());
        QVERIFY(app.openDesign(writeTwoMatDesign(folder.path())));
        const QList<STRUCT_ELEMENT_DATA> design = app.designWindow()->getMakeELementData();
        QCOMPARE(design.size(), 2);

        QVERIFY(app.make());
        QCOMPARE(app.makePage()->findChildren<MaterSetWidget*>().size(), 2);
        QVERIFY(app.nextToMaterials());
        QVERIFY(app.chooseMaterialAndStart(readyMessageOf(family)));

        // The first mat is cut; the panel says so and offers no pause of a
        // cut that is over.
        QVERIFY(app.waitForPageMessage(QStringLiteral("onCutFinish"), QString(), 30000));
        QTRY_COMPARE(app.finishedJobs().size(), 1);
        const QString matDone = app.evalMainPage("dorvikPages.t('make_mat_finished')").toString();
        QVERIFY(!matDone.isEmpty());

        // The mat comes out: the machine's own ejection (K7, K9) or Unload
        // in the panel (K8, whose mat the user unloads); the job moves to
        // the second mat by itself and asks for Start again.
        app.clearPageMessages();
        if (app.evalMainPage(road::shownScript("unloadBtn")).toString() == QLatin1String("true")
            && app.evalMainPage(road::shownScript("makeCutting")).toString() == QLatin1String("true")) {
            QCOMPARE(app.evalMainPage(road::shownScript("pauseBtn")).toString(), QStringLiteral("false"));
            QCOMPARE(app.evalMainPage(road::textScript("cutStatus")).toString(), matDone);
            QVERIFY(app.clickMainPage("#unloadBtn"));
        }
        QVERIFY(app.waitMainPage(road::shownScript("makeMaterial"), "true", 30000));
        MaterSetWidget* second = nullptr;
        for (MaterSetWidget* card : app.makePage()->findChildren<MaterSetWidget*>())
            if (card->getIndex() == 2)
                second = card;
        QVERIFY(second && second->isChecked());
        QCOMPARE(app.finishedJobs().size(), 1);  // nothing sent again meanwhile

        // Its material (each mat may take another), then Start: the second
        // mat is cut, the job ends, and no notice about a next mat is left.
        QVERIFY(app.chooseMaterialAndStart(readyMessageOf(family)));
        QVERIFY(app.waitMainPage(road::shownScript("makeDone"), "true", 30000));
        QCOMPARE(app.evalMainPage(QStringLiteral("document.querySelector('#makeDone h3').textContent")).toString(),
                 QStringLiteral("All done!"));
        QVERIFY(app.evalMainPage(road::shownScript("notice")).toString() == QLatin1String("false")
                || app.evalMainPage(road::textScript("noticeText")).toString() != matDone);

        // Two jobs, one per mat, each holding its own shape once.
        const QList<QByteArray> jobs = app.finishedJobs();
        QCOMPARE(jobs.size(), 2);
        QVERIFY(jobs.at(0) != jobs.at(1));
        QList<QSizeF> sizes;
        for (const QByteArray& job : jobs) {
            const QList<road::Outline> cut = road::decodePlt(job, (0.5 + 0.6) * road::kUnitsPerMm);
            QCOMPARE(cut.size(), 1);
            sizes << cut.first().box().size() / road::kUnitsPerMm;
        }
        const auto near = [](double mm, double designMm) { return std::abs(mm - designMm) <= 0.5 + 2 * 1.1; };
        const bool rectangleThenCircle = near(sizes.at(0).width(), 30) && near(sizes.at(0).height(), 20)
                                         && near(sizes.at(1).width(), 25) && near(sizes.at(1).height(), 25);
        const bool circleThenRectangle = near(sizes.at(1).width(), 30) && near(sizes.at(1).height(), 20)
                                         && near(sizes.at(0).width(), 25) && near(sizes.at(0).height(), 25);
        QVERIFY2(rectangleThenCircle || circleThenRectangle, qPrintable(QStringLiteral("%1x%2, %3x%4")
                                                                            .arg(sizes.at(0).width())
                                                                            .arg(sizes.at(0).height())
                                                                            .arg(sizes.at(1).width())
                                                                            .arg(sizes.at(1).height())));
        QVERIFY2(app.scriptProblems().isEmpty(), qPrintable(app.scriptProblems().join('\n')));
        QVERIFY(app.finishJob());
    }
};

void TestRoadMultiMat::halfShownCardIsTheOneClicked()
{
    // Any family lays the design out on cards; the test start offers its own.
    const QString testStart = road::RoadApp::testStartFamily();
    road::RoadApp& app = road::RoadApp::instance();
    app.plugMachine(testStart.isEmpty() ? QStringLiteral("K8") : testStart);
    QVERIFY(app.connectMachine());
    QVERIFY(app.openCanvas());
    QVERIFY(app.openDesign(writeFourMatDesign(folder.path())));
    QVERIFY(app.make());
    QMap<int, MaterSetWidget*> cards;
    for (MaterSetWidget* card : app.makePage()->findChildren<MaterSetWidget*>())
        cards.insert(card->getIndex(), card);
    QCOMPARE(cards.size(), 4);
    QScrollArea* area = nullptr;
    for (QWidget* w = cards.value(1)->parentWidget(); w && !area; w = w->parentWidget())
        area = qobject_cast<QScrollArea*>(w);
    QVERIFY(area);

    // Card 2 shows only its top, at the bottom of the list.
    QWidget* viewport = area->viewport();
    MaterSetWidget* second = cards.value(2);
    QTRY_VERIFY(second->isVisible() && second->height() > 40);
    const int top = second->mapTo(area->widget(), QPoint(0, 0)).y();
    area->verticalScrollBar()->setValue(qMax(0, top + second->height() / 3 - viewport->height()));
    const QRect shownPart = QRect(second->mapTo(viewport, QPoint(0, 0)), second->size()).intersected(viewport->rect());
    QVERIFY2(shownPart.height() > 10 && shownPart.height() < second->height(),
             qPrintable(QStringLiteral("%1 of %2 shown").arg(shownPart.height()).arg(second->height())));

    // A real click there (through the window, as the pointer's events come).
    QWindow* window = app.window()->windowHandle();
    const QPoint at = viewport->mapTo(app.window(), shownPart.center());
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at);
    QTRY_VERIFY(second->isChecked());
    for (int index : {1, 3, 4})
        QVERIFY2(!cards.value(index)->isChecked(), qPrintable(QStringLiteral("card %1 chosen").arg(index)));
    QVERIFY(app.clickMainPage("#makeBackBtn"));
}

DORVIK_TEST_WEB_MAIN(TestRoadMultiMat)
#include "tst_road_multimat.moc"
