#include "TestSupport.h"

#include "RoadApp.h"
#include "RoadGeometry.h"
#include "RoadPrint.h"
#include "road_design_file.h"

#include "JxDoingButton.h"
#include "SimulatedMachine.h"
#include "SimulatedTaggedCutter.h"
#include "SimulatedTextCutter.h"
#include "jxmainwindow.h"
#include "makepagewindow.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A printed picture to cut out, in canvas units: a filled blue card of
// 40 x 25 mm (its id carries the print-then-cut type, the way the program's
// files mark a cut type).
QString writePrintDesign(const QString& folder)
{
    const auto u = road::canvasUnits;
    return road::writeDesignFile(
        folder, QStringLiteral("sticker.svg"), 80, 60,
        QStringLiteral("  <rect id=\"card_ct_pc\" x=\"%1\" y=\"%1\" width=\"%2\" height=\"%3\" fill=\"#2050c0\"/>\n")
            .arg(u(10), u(40), u(25)));
}

}  // namespace

// Print then cut on a K8, from the design file to the cut: Make lays the
// printed card out on a sheet, the print page prints the sheet (written as a
// PDF file here), the user says it is printed and starts; the machine scans
// the sheet's registration marks and the program cuts the card out where the
// marks say the sheet lies. Cut twice, once with the sheet where it was
// expected and once lying 1 mm right and 0.5 mm lower: the second cut is the
// first moved by as much.
class TestRoadPrintCut : public QObject {
    Q_OBJECT

    QTemporaryDir folder;

    // One sheet through the make panel: material, print, printed, start, end.
    // Answers the PLT text of the cut.
    QByteArray cutOneSheet(road::RoadApp& app, road::PdfPrinter& printer, bool first)
    {
        QByteArray none;
        [&] {
            QVERIFY(
                app.waitMainPage("String(document.querySelectorAll('#materialGroups .material').length > 0)", "true"));
            QVERIFY(app.clickMainPage("#materialGroups .material"));
            if (first) {
                QVERIFY(app.waitMainPage(road::shownScript("printStep"), "true"));
                QVERIFY(app.clickMainPage("#printBtn"));
                QVERIFY(road::printSheet(app));
                QCOMPARE(printer.fileCount(), 1);
                QVERIFY(app.waitForPageMessage("getPrintStatus", "1"));
                QVERIFY(app.clickMainPage("#printedBtn"));
            }
            QVERIFY(app.waitMainPage("String(document.getElementById('startBtn').disabled)", "false", 30000));
            app.clearPageMessages();
            QVERIFY(app.clickMainPage("#startBtn"));
            QVERIFY(app.waitMainPage(road::shownScript("makeDone"), "true", 30000));
            QVERIFY(app.waitForPageMessage("onCutAllFinish"));
        }();
        if (QTest::currentTestFailed())
            return none;
        const QList<QByteArray> texts = app.receivedToolTexts();
        return texts.isEmpty() ? none : texts.last();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        QVERIFY(road::RoadApp::instance().isRunning());
    }

    void cleanup() { road::RoadApp::instance().unplugMachine(); }

    void printedCardIsCutWhereTheMarksAre()
    {
        road::RoadApp& app = road::RoadApp::instance();
        app.clearScriptProblems();
        road::PdfPrinter printer(folder.path());
        testsupport::SimulatedFamilyMachine& machine = app.plugMachine("K8");

        QVERIFY(app.connectMachine());
        QVERIFY(app.openCanvas());
        QVERIFY(app.openDesign(writePrintDesign(folder.path())));
        app.clearPageMessages();
        QVERIFY(app.clickMainPage("#canvasMakeBtn"));
        // The design needs a sheet to print on: the mat chooser offers the
        // printable sheet (mat kind 1), which the user takes.
        QVERIFY(road::clickQuickItem(app, "plateItem_1"));
        QVERIFY(road::clickQuickItem(app, "okButton"));
        QVERIFY(app.waitForPageMessage("onMakeViewType"));
        QVERIFY(testsupport::waitUntil([&] { return app.makePage() && app.makePage()->isVisible(); }, 10000));
        QVERIFY(app.nextToMaterials());
        QVERIFY(app.waitForPageMessage("initPrintSize"));

        // The first sheet, where the program expects it.
        const QByteArray first = cutOneSheet(app, printer, true);
        QVERIFY(!first.isEmpty());
        // The printed page: a PDF file with the sheet's picture (not blank).
        QMutexLocker printed(&printer.mutex);
        QFile pdf(printer.files.value(0));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");
        QVERIFY(pdf.size() > 1000);
        const QImage sheet = printer.images.value(0);
        QVERIFY(!sheet.isNull());
        QVERIFY(road::hasColour(sheet, QColor("#2050c0")));  // the card is printed
        QVERIFY(road::hasColour(sheet, QColor(Qt::black)));  // and so are the marks
        printed.unlock();
        const QList<int> area = machine.text->lastScanArea();
        QCOMPARE(area.size(), 4);
        // The card's outline, cut as one closed path of the card's shape; the
        // blade leaves the outline by its compensation (swivel arcs and corner
        // overcut: up to 1.1 mm a side, closing within 0.6 mm), checked within
        // half a millimetre beyond that.
        const double bladeMm = 1.1;
        const QList<road::Outline> cut = road::decodePlt(first, (0.5 + 0.6) * road::kUnitsPerMm);
        QPainterPath card;
        card.addRect(10, 10, 40, 25);
        const road::GeometryReport shape = road::compareOutlines(cut, road::outlinesOf(card, QStringLiteral("card")),
                                                                 road::Placement::PerGroup, 0.5 + bladeMm);
        QVERIFY2(shape.ok(), qPrintable(shape.text()));

        // The second sheet lies 1 mm right and 0.5 mm lower.
        const QPointF shift(40, 20);
        machine.text->setSheetShift(shift);
        QVERIFY(app.clickMainPage("#restartBtn"));
        const QByteArray second = cutOneSheet(app, printer, false);
        QVERIFY(!second.isEmpty());
        QCOMPARE(machine.text->lastScanArea(), area);
        // The same cut, moved with the sheet (the blade's turns move along).
        const QRectF a = road::boundsOf(cut);
        const QRectF b = road::boundsOf(road::decodePlt(second, (0.5 + 0.6) * road::kUnitsPerMm));
        QVERIFY2(qAbs(b.left() - a.left() - shift.x()) <= 2 && qAbs(b.top() - a.top() - shift.y()) <= 2,
                 qPrintable(
                     QStringLiteral("first %1,%2 second %3,%4").arg(a.left()).arg(a.top()).arg(b.left()).arg(b.top())));
        QVERIFY(qAbs(b.width() - a.width()) <= 2 && qAbs(b.height() - a.height()) <= 2);
        QVERIFY2(app.scriptProblems().isEmpty(), qPrintable(app.scriptProblems().join('\n')));
        QVERIFY(app.finishJob());
    }
};

DORVIK_TEST_WEB_MAIN(TestRoadPrintCut)
#include "tst_road_print_cut.moc"
