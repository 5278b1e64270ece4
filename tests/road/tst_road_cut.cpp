#include "TestSupport.h"

#include <algorithm>
#include <cmath>

#include "RoadApp.h"
#include "RoadGeometry.h"

#include "makepagewindow.h"
#include "matersetwidget.h"
#include "SimulatedK7.h"
#include "SimulatedTaggedCutter.h"
#include "view_mainwindow.h"

#include <QTemporaryDir>

// A design file to the cut, per machine family, as a user goes: the machine
// is connected from the main page, the file dropped on the canvas, Make on
// the main page lays the mats out, a material is chosen and the cut started
// in the main page's make panel; the machine receives the job, the progress
// reaches 100 and the end shows. What the machine received is read back and
// compared with the design.
class TestRoadCut : public QObject {
    Q_OBJECT

    QTemporaryDir folder;

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        QVERIFY(road::RoadApp::instance().isRunning());
    }

    void cleanup() { road::RoadApp::instance().unplugMachine(); }

    void designToFinishedCut_data()
    {
        QTest::addColumn<QString>("family");
        // What the main page is told when the machine is ready for Start: the
        // K7 has fed the material and asks for its tool.
        QTest::addColumn<QString>("ready");
        // Whether the machine is connected first from the main page, or when
        // Make asks for one (then Make is clicked again).
        QTest::addColumn<bool>("connectFirst");
        QTest::newRow("K7") << "K7"
                            << "onSwitchTool" << true;
        QTest::newRow("K8") << "K8"
                            << "materPbClickedCheckSuccess" << true;
        QTest::newRow("K9, connected when Make asks") << "K9"
                                                      << "materPbClickedCheckSuccess" << false;
    }

    void designToFinishedCut()
    {
        QFETCH(QString, family);
        QFETCH(QString, ready);
        QFETCH(bool, connectFirst);
        road::RoadApp& app = road::RoadApp::instance();
        app.clearScriptProblems();
        testsupport::SimulatedFamilyMachine& machine = app.plugMachine(family);
        QVERIFY(machine.isValid());

        // The machine from the main page's Connect; the design dropped on a
        // new canvas.
        if (connectFirst)
            QVERIFY(app.connectMachine());
        QVERIFY(app.openCanvas());
        QVERIFY(app.openDesign(road::writeRoadDesign(folder.path())));
        const QList<STRUCT_ELEMENT_DATA> design = app.designWindow()->getMakeELementData();
        QCOMPARE(design.size(), 4);  // rectangle, circle, triangle, text

        // Without a machine Make opens the connection dialog instead.
        if (!connectFirst) {
            QVERIFY(app.clickMainPage("#canvasMakeBtn"));
            QVERIFY(app.connectInDialog());
            QVERIFY(!app.makePage() || !app.makePage()->isVisible());
        }

        // Make on the main page: the make page lays the design out on a mat.
        QVERIFY(app.make());
        const QList<MaterSetWidget*> mats = app.makePage()->findChildren<MaterSetWidget*>();
        QCOMPARE(mats.size(), 1);
        QCOMPARE(mats.first()->getElementInfos().size(), design.size());

        // Next on the make page, a material in the make panel; once the
        // machine is ready for it, Start.
        QVERIFY(app.nextToMaterials());
        QVERIFY(app.chooseMaterialAndStart(ready));

        // The whole job reaches the machine; the progress ends at 100 and the
        // end of the job shows.
        QTRY_VERIFY_WITH_TIMEOUT(app.isShown("makeDone"), 30000);
        QCOMPARE(app.evalMainPage("document.getElementById('cutBar').style.width").toString(), QStringLiteral("100%"));
        QCOMPARE(app.evalMainPage("document.querySelector('#makeDone h3').textContent").toString(),
                 QStringLiteral("All done!"));
        QTRY_VERIFY(app.isShown("finishImage"));  // the picture of what was cut
        QVERIFY2(app.scriptProblems().isEmpty(), qPrintable(app.scriptProblems().join('\n')));
        const QList<QByteArray> texts = app.receivedToolTexts();
        QCOMPARE(texts.size(), 1);  // one blade
        if (machine.tagged) {
            QCOMPARE(machine.tagged->badPackets(), 0);
            QVERIFY(texts.first().startsWith("IN;"));
            QVERIFY(texts.first().endsWith("!PG;"));
        } else {
            QCOMPARE(machine.k7->badFrames(), 0);
        }

        // What was cut is the design: one closed path per outline of the
        // canvas (the text's glyph contours included), an element's outlines
        // in place relative to each other (the mat layout places the
        // elements), the rectangle at the file's size. The blade's path
        // leaves the outline by its compensation: the swivel arcs (0.5 mm) and
        // the corner overcut (up to 0.6 mm) widen a box by up to 1.1 mm a
        // side, the closing overlap or gap is up to 0.6 mm; boxes and closing
        // are compared within half a millimetre beyond that.
        const double bladeMm = 1.1;
        const double toleranceMm = 0.5 + bladeMm;
        const QList<road::Outline> cut = road::decodePlt(texts.first(), (0.5 + 0.6) * road::kUnitsPerMm);
        const road::GeometryReport report =
            road::compareOutlines(cut, road::canvasOutlines(design), road::Placement::PerGroup, toleranceMm);
        QVERIFY2(report.ok(), qPrintable(report.text()));
        const auto near = [&](double length, double designMm) {
            return std::abs(length / road::kUnitsPerMm - designMm) <= 0.5 + 2 * bladeMm;
        };
        const bool rectangleCut = std::any_of(cut.cbegin(), cut.cend(), [&](const road::Outline& path) {
            return near(path.box().width(), 30) && near(path.box().height(), 20);
        });
        QVERIFY2(rectangleCut, "no 30 x 20 mm path");

        // Finish: the make page closes and the canvas shows again.
        QVERIFY(app.finishJob());
    }
};

DORVIK_TEST_WEB_MAIN(TestRoadCut)
#include "tst_road_cut.moc"
