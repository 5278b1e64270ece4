#include "TestSupport.h"

#include "RoadApp.h"
#include "RoadGeometry.h"
#include "road_design_file.h"

#include "SVGElement/SVGElementData.h"
#include "SimulatedK7.h"
#include "SimulatedMachine.h"
#include "SimulatedTaggedCutter.h"
#include "view_mainwindow.h"

#include <QPainterPath>
#include <QTemporaryDir>

namespace {

// Whether the main page was told of a tool change whose object holds the text.
bool toolAnnounced(road::RoadApp& app, const QString& part)
{
    for (const QString& message : app.pageMessages())
        if (message.startsWith(QLatin1String("onSwitchTool:")) && message.contains(part))
            return true;
    return false;
}

// How often the main page was told the message whose object holds the text.
int toldTimes(road::RoadApp& app, const QString& method, const QString& part)
{
    int times = 0;
    for (const QString& message : app.pageMessages())
        times += message.startsWith(method) && message.contains(part) ? 1 : 0;
    return times;
}

// A small design with two tools, in canvas units: a card of 60 x 40 mm with
// a triangle drawn on it with a red pen, attached to it (the group's id marks
// the attachment and the triangle's id the pen, the way the program's files
// carry them), and a circle beside it; the card and the circle are cut with
// the base blade. One fill, so one mat.
QString writeToolsDesign(const QString& folder)
{
    const auto u = road::canvasUnits;
    return road::writeDesignFile(
        folder, QStringLiteral("tools.svg"), 120, 60,
        QStringLiteral("  <g id=\"card_ct_fs\">\n"
                       "    <rect x=\"%1\" y=\"%1\" width=\"%2\" height=\"%3\" fill=\"#000000\"/>\n")
                .arg(u(10), u(60), u(40))
            + QStringLiteral("    <path id=\"sign_ct_hb\" d=\"M %1 %2 L %3 %2 L %4 %5 Z\" fill=\"#000000\""
                             " stroke=\"#ff0000\"/>\n  </g>\n")
                  .arg(u(25), u(42), u(55), u(40), u(18))
            + QStringLiteral("  <circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"#000000\"/>\n")
                  .arg(u(97.5), u(30), u(12.5)));
}

// The design's leaves of one cut type, as the canvas has them.
QList<STRUCT_ELEMENT_DATA> leavesOfType(const QList<STRUCT_ELEMENT_DATA>& design, const QString& ctype)
{
    QList<STRUCT_ELEMENT_DATA> chosen;
    for (const STRUCT_ELEMENT_DATA& element : design) {
        if (!element.children.isEmpty())
            chosen += leavesOfType(element.children, ctype);
        else if (element.attrs.value(QStringLiteral("ctype")) == ctype)
            chosen << element;
    }
    return chosen;
}

QList<road::Outline> outlinesOfType(const QList<STRUCT_ELEMENT_DATA>& design, const QString& ctype)
{
    return road::canvasOutlines(leavesOfType(design, ctype));
}

// The outline of the size (plotter units), within the tolerance (mm) on
// each dimension, if any.
const road::Outline* sameSize(const QList<road::Outline>& outlines, double width, double height, double toleranceMm)
{
    const double tolerance = toleranceMm * road::kUnitsPerMm;
    for (const road::Outline& outline : outlines)
        if (qAbs(outline.box().width() - width) <= tolerance && qAbs(outline.box().height() - height) <= tolerance)
            return &outline;
    return nullptr;
}

QList<road::Outline> shifted(QList<road::Outline> outlines, const QPointF& by)
{
    for (road::Outline& outline : outlines)
        outline.points.translate(by);
    return outlines;
}

// The PLT text of each tool pass the machine took, in order: a K7 runs one
// job per pass, a K8 / K9 begins each pass with its pressure.
QList<QByteArray> passesOf(const testsupport::SimulatedFamilyMachine& machine)
{
    if (machine.k7)
        return machine.k7->finishedJobs();
    return machine.tagged ? machine.tagged->passTexts() : QList<QByteArray>();
}

}  // namespace

// The same small design with a pen and a knife, from the file to the end of
// the cut, per machine family: the pen draws first, then the program asks
// for the knife (the make panel's tool prompt) and waits; once the user goes
// on (K8 / K9: Continue in the make panel; K7: the start key on the machine)
// the knife cuts and the job ends. The machine gets the pen's outline and
// the knife's outlines in separate passes, each where the design has it.
class TestRoadTools : public QObject {
    Q_OBJECT

    QTemporaryDir folder;

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        QVERIFY(road::RoadApp::instance().isRunning());
    }

    void cleanup() { road::RoadApp::instance().unplugMachine(); }

    void penThenKnife_data()
    {
        QTest::addColumn<QString>("family");
        QTest::newRow("K7") << "K7";
        QTest::newRow("K8") << "K8";
        QTest::newRow("K9") << "K9";
    }

    void penThenKnife()
    {
        QFETCH(QString, family);
        road::RoadApp& app = road::RoadApp::instance();
        app.clearScriptProblems();
        testsupport::SimulatedFamilyMachine& machine = app.plugMachine(family);

        QVERIFY(app.connectMachine());
        QVERIFY(app.openCanvas());
        QVERIFY(app.openDesign(writeToolsDesign(folder.path())));

        const QList<STRUCT_ELEMENT_DATA> design = app.designWindow()->getMakeELementData();
        QCOMPARE(outlinesOfType(design, "_ct_hb").size(), 1);

        // Make, Next, the material: the machine gets ready and the pen is
        // named as the first tool; then Start.
        QVERIFY(app.make());
        QVERIFY(app.nextToMaterials());
        QVERIFY(app.chooseMaterialAndStart(machine.k7 ? "onSwitchTool" : "materPbClickedCheckSuccess"));
        QVERIFY(toolAnnounced(app, "\"colorCode\": \"#ff0000\""));

        // The pen's pass, then the prompt for the blade; nothing more reaches
        // the machine and nothing is finished until the user goes on.
        QVERIFY(testsupport::waitUntil([&] { return toolAnnounced(app, "\"curKnife\": \"_ct_jc\""); }, 30000));
        QVERIFY(app.waitMainPage("String(!document.getElementById('toolPrompt').hidden)", "true"));
        const QString prompt = app.evalMainPage("document.getElementById('toolPrompt').textContent").toString();
        QVERIFY(!prompt.isEmpty());
        QCOMPARE(prompt, app.evalMainPage("dorvikPages.t('make_tool_blade')").toString());
        QCOMPARE(passesOf(machine).size(), 1);
        QVERIFY(!app.pageMessages().join('\n').contains("onCutAllFinish"));

        if (machine.k7) {
            QVERIFY(app.isShown("nextBtn"));
            machine.k7->report(*machine.machine, 0x62);  // the start key on the machine
        } else {
            QVERIFY(app.clickMainPage("#nextBtn"));
        }
        QVERIFY(app.waitMainPage("String(!document.getElementById('makeDone').hidden)", "true", 30000));
        QVERIFY(app.waitForPageMessage("onCutAllFinish"));
        // The page is told of the blade once, and of the cut going on once
        // per start of a tool's pass.
        QCOMPARE(toldTimes(app, "onSwitchTool:", "\"curKnife\": \"_ct_jc\""), 1);
        QCOMPARE(toldTimes(app, "updateMakeStep:", "\"stepType\": 3"), machine.k7 ? 2 : 1);

        // Two passes: the pen's triangle alone, then the knife's card and
        // circle. Each element is cut in its own shape where the mat layout
        // put it; the blade leaves the outline by its compensation (swivel
        // arcs and corner overcut: up to 1.1 mm a side, closing within
        // 0.6 mm), checked within half a millimetre beyond that. The pen
        // draws exactly: its triangle lies on the card where the design puts
        // it, within half a millimetre.
        const QList<QByteArray> passes = passesOf(machine);
        QCOMPARE(passes.size(), 2);
        const double bladeMm = 1.1;
        const QList<road::Outline> knifeCut = road::decodePlt(passes.at(1), (0.5 + 0.6) * road::kUnitsPerMm);
        const QList<road::Outline> knifeDesign = outlinesOfType(design, "_ct_jc");
        QCOMPARE(knifeDesign.size(), 2);
        const road::GeometryReport knife =
            road::compareOutlines(knifeCut, knifeDesign, road::Placement::PerGroup, 0.5 + bladeMm);
        QVERIFY2(knife.ok(), qPrintable(knife.text()));
        const road::Outline* card = sameSize(knifeDesign, 60 * road::kUnitsPerMm, 40 * road::kUnitsPerMm, 1);
        QVERIFY(card);
        const road::Outline* cardCut = sameSize(knifeCut, card->box().width(), card->box().height(), 1 + 2 * bladeMm);
        QVERIFY(cardCut);
        const QPointF cardShift = cardCut->box().center() - card->box().center();
        const road::GeometryReport pen =
            road::compareOutlines(road::decodePlt(passes.at(0)), shifted(outlinesOfType(design, "_ct_hb"), cardShift),
                                  road::Placement::AsGiven);
        QVERIFY2(pen.ok(), qPrintable(pen.text()));
        QVERIFY(app.finishJob());
        QVERIFY2(app.scriptProblems().isEmpty(), qPrintable(app.scriptProblems().join('\n')));
    }
};

DORVIK_TEST_WEB_MAIN(TestRoadTools)
#include "tst_road_tools.moc"
