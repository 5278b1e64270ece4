// A design that becomes four mats, from the file to "All done!", per machine
// family: each mat is cut once, in its turn (1, 2, 3, 4: a K7, which
// reports two ejections at the end of a mat, moves on once); after each
// mat the make panel says the mat is done (not a running cut), the job
// moves on to the next mat by itself once the done one is out of the
// machine, and the end of the job keeps no notice about a next mat.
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

#include <algorithm>
#include <cmath>

namespace {

// Four shapes of four fills, so four mats, each of its own size (mm): a
// black 30 x 20 rectangle, a red circle of 25 round, a green 15 x 15 square
// and a blue 10 x 22 rectangle, all cut with the base blade.
const QList<QSizeF> kMatShapes{{30, 20}, {25, 25}, {15, 15}, {10, 22}};

QString writeMatsDesign(const QString& folder)
{
    const auto u = road::canvasUnits;
    return road::writeDesignFile(
        folder, QStringLiteral("mats.svg"), 140, 40,
        QStringLiteral("  <rect x=\"%1\" y=\"%1\" width=\"%2\" height=\"%3\" fill=\"#000000\" ctype=\"_ct_jc\"/>\n")
                .arg(u(10), u(30), u(20))
            + QStringLiteral("  <circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"#ff0000\" ctype=\"_ct_jc\"/>\n")
                  .arg(u(62.5), u(20), u(12.5))
            + QStringLiteral(
                  "  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%3\" fill=\"#00aa00\" ctype=\"_ct_jc\"/>\n")
                  .arg(u(85), u(10), u(15))
            + QStringLiteral(
                  "  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"#0000ff\" ctype=\"_ct_jc\"/>\n")
                  .arg(u(115), u(10), u(10), u(22)));
}

// The number of the card the job has moved on to (the one chosen), 0 when
// none is, -1 when more than one is.
int chosenCard(MakePageWindow* page)
{
    int chosen = 0;
    for (MaterSetWidget* card : page->findChildren<MaterSetWidget*>())
        if (card->isChecked())
            chosen = chosen == 0 ? card->getIndex() : -1;
    return chosen;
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
        QVERIFY(app.openDesign(writeMatsDesign(folder.path())));
        const QList<STRUCT_ELEMENT_DATA> design = app.designWindow()->getMakeELementData();
        const int mats = kMatShapes.size();
        QCOMPARE(design.size(), mats);

        QVERIFY(app.make());
        QCOMPARE(app.makePage()->findChildren<MaterSetWidget*>().size(), mats);
        QVERIFY(app.nextToMaterials());
        QString matDone;
        for (int mat = 1; mat <= mats; ++mat) {
            // Its material (each mat may take another), then Start.
            QVERIFY(app.chooseMaterialAndStart(readyMessageOf(family)));
            if (mat == mats)
                break;
            // The mat is cut; the panel says so and offers no pause of a
            // cut that is over.
            QVERIFY(app.waitForPageMessage(QStringLiteral("onCutFinish"), QString(), 30000));
            QTRY_COMPARE(app.finishedJobs().size(), mat);
            matDone = app.evalMainPage("dorvikPages.t('make_mat_finished')").toString();
            QVERIFY(!matDone.isEmpty());

            // The mat comes out: the machine's own ejection (K7, K9) or
            // Unload in the panel (K8, whose mat the user unloads); the job
            // moves to the next mat by itself and asks for Start again.
            app.clearPageMessages();
            if (app.evalMainPage(road::shownScript("unloadBtn")).toString() == QLatin1String("true")
                && app.evalMainPage(road::shownScript("makeCutting")).toString() == QLatin1String("true")) {
                QCOMPARE(app.evalMainPage(road::shownScript("pauseBtn")).toString(), QStringLiteral("false"));
                QCOMPARE(app.evalMainPage(road::textScript("cutStatus")).toString(), matDone);
                QVERIFY(app.clickMainPage("#unloadBtn"));
            }
            QVERIFY(app.waitMainPage(road::shownScript("makeMaterial"), "true", 30000));
            QCOMPARE(chosenCard(app.makePage()), mat + 1);
            QCOMPARE(app.finishedJobs().size(), mat);  // nothing sent again meanwhile
        }
        // The last mat is cut, the job ends, and no notice about a next mat
        // is left.
        QVERIFY(app.waitMainPage(road::shownScript("makeDone"), "true", 30000));
        QCOMPARE(app.evalMainPage(QStringLiteral("document.querySelector('#makeDone h3').textContent")).toString(),
                 QStringLiteral("All done!"));
        QVERIFY(app.evalMainPage(road::shownScript("notice")).toString() == QLatin1String("false")
                || app.evalMainPage(road::textScript("noticeText")).toString() != matDone);

        // One job per mat, each holding one of the shapes once, every shape
        // cut once.
        const QList<QByteArray> jobs = app.finishedJobs();
        QCOMPARE(jobs.size(), mats);
        QList<QSizeF> left = kMatShapes;
        const auto near = [](double mm, double designMm) { return std::abs(mm - designMm) <= 0.5 + 2 * 1.1; };
        for (const QByteArray& job : jobs) {
            const QList<road::Outline> cut = road::decodePlt(job, (0.5 + 0.6) * road::kUnitsPerMm);
            QCOMPARE(cut.size(), 1);
            const QSizeF size = cut.first().box().size() / road::kUnitsPerMm;
            const auto shape = std::find_if(left.begin(), left.end(), [&](const QSizeF& s) {
                return near(size.width(), s.width()) && near(size.height(), s.height());
            });
            QVERIFY2(shape != left.end(),
                     qPrintable(QStringLiteral("a cut of %1 x %2 mm").arg(size.width()).arg(size.height())));
            left.erase(shape);
        }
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
