#include "TestSupport.h"

#include "RoadApp.h"
#include "RoadGeometry.h"
#include "RoadPrint.h"
#include "road_design_file.h"

#include "JxDoingButton.h"
#include "SimulatedMachine.h"
#include "SimulatedTaggedCutter.h"
#include "SimulatedTextCutter.h"
#include "calibridge.h"
#include "jxSubWinManager.h"
#include "jxmainwindow.h"
#include "makepagewindow.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QTemporaryDir>
#include <QQuickItem>
#include <QQuickWidget>
#include <QTest>

#include <algorithm>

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

// The size of a cut across the middle of its box: where its paths cross the
// box's middle lines, so that a blade's turns at the corners (swivel arcs,
// overcut) do not count (plotter units).
QSizeF sizeAcrossTheMiddle(const QList<road::Outline>& cut)
{
    const QPointF middle = road::boundsOf(cut).center();
    QList<double> xs, ys;
    for (const road::Outline& outline : cut) {
        for (int i = 1; i < outline.points.size(); ++i) {
            const QPointF a = outline.points.at(i - 1), b = outline.points.at(i);
            if (a.y() != b.y() && (a.y() - middle.y()) * (b.y() - middle.y()) <= 0)
                xs << a.x() + (middle.y() - a.y()) * (b.x() - a.x()) / (b.y() - a.y());
            if (a.x() != b.x() && (a.x() - middle.x()) * (b.x() - middle.x()) <= 0)
                ys << a.y() + (middle.x() - a.x()) * (b.y() - a.y()) / (b.x() - a.x());
        }
    }
    if (xs.isEmpty() || ys.isEmpty())
        return QSizeF();
    return QSizeF(*std::max_element(xs.cbegin(), xs.cend()) - *std::min_element(xs.cbegin(), xs.cend()),
                  *std::max_element(ys.cbegin(), ys.cend()) - *std::min_element(ys.cbegin(), ys.cend()));
}

// The English text of a key of the web pages, as the page shows it (empty
// for a key without a text, which the page would show as it stands).
QString shownText(road::RoadApp& app, const char* key)
{
    const QString text = app.evalMainPage(QStringLiteral("dorvikPages.t('%1')").arg(QLatin1String(key))).toString();
    return text == QLatin1String(key) ? QString() : text;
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
                // The mat is checked, but the sheet is not printed yet: the
                // panel says so, and what to do, while Start and "Printed,
                // go on" wait.
                QVERIFY(app.waitForPageMessage("onMaterialCheckComplete", QString(), 30000));
                QVERIFY(app.waitMainPage(road::textScript("makeStatus"), shownText(app, "make_mat_checked_print")));
                QVERIFY(app.waitMainPage(road::shownScript("printHint"), "true"));
                QCOMPARE(app.evalMainPage(road::textScript("printHint")).toString(),
                         shownText(app, "make_print_first"));
                QCOMPARE(app.evalMainPage("String(document.getElementById('startBtn').disabled)").toString(),
                         QStringLiteral("true"));
                QCOMPARE(app.evalMainPage("String(document.getElementById('printedBtn').disabled)").toString(),
                         QStringLiteral("true"));
                QVERIFY(app.clickMainPage("#printBtn"));
                QVERIFY(road::printSheet(app));
                QCOMPARE(printer.fileCount(), 1);
                QVERIFY(app.waitForPageMessage("getPrintStatus", "1"));
                QVERIFY(app.waitMainPage(road::shownScript("printHint"), "false"));
                QVERIFY(app.clickMainPage("#printedBtn"));
                QVERIFY(app.waitMainPage(road::textScript("makeStatus"), shownText(app, "make_mat_checked")));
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

    // The K9's alignment aid as a user goes through it: create the aid frame
    // on the short mat; the calibration page shows at its size, the frame is
    // cut and Done goes on to the make page.
    void aidFrameOnTheShortMat(road::RoadApp& app)
    {
        QVERIFY(road::clickQuickItem(app, "createButton"));
        QVERIFY(road::clickQuickItem(app, "plateItem_1"));
        QVERIFY(road::clickQuickItem(app, "okButton"));
        // The calibration page, at its own size over the window.
        QQuickWidget* view = nullptr;
        QVERIFY(testsupport::waitUntil([&] { return road::shownQuickItem(app, "materialStep", &view); }, 20000));
        QVERIFY2(view->width() >= 700 && view->height() >= 500,
                 qPrintable(QStringLiteral("%1 x %2").arg(view->width()).arg(view->height())));
        QVERIFY(road::clickQuickItem(app, "card0"));
        QVERIFY(road::clickQuickItem(app, "rightButton"));  // Next: the blade's pressure
        QVERIFY(testsupport::waitUntil([&] { return road::shownQuickItem(app, "alignPressureStep"); }, 10000));
        QVERIFY(road::clickQuickItem(app, "rightButton"));  // Next: get ready
        QVERIFY(testsupport::waitUntil([&] { return road::shownQuickItem(app, "preAlignStep"); }, 20000));
        CaliBridge* bridge = jxSubWinManager::instance()->getCailBridge();
        QVERIFY(testsupport::waitUntil([&] { return bridge->canNext(); }, 30000));  // the mat is in
        QVERIFY(road::clickQuickItem(app, "rightButton"));                          // Start cutting
        QVERIFY(testsupport::waitUntil([&] { return road::shownQuickItem(app, "alignDoneStep"); }, 60000));
        QVERIFY(road::clickQuickItem(app, "rightButton"));  // Done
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
        // Exactly the card (the outline margin is 0 by default).
        const QSizeF across = sizeAcrossTheMiddle(cut) / road::kUnitsPerMm;
        QVERIFY2(qAbs(across.width() - 40) <= 0.3 && qAbs(across.height() - 25) <= 0.3,
                 qPrintable(QStringLiteral("%1 x %2 mm").arg(across.width()).arg(across.height())));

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

    // Print then cut on a K9 with its alignment frame, as a first job goes:
    // Make offers the aid frame, the user creates it on the short mat; the
    // calibration page shows at its size, the frame is cut, Done goes on to
    // the make page on that mat; the card is printed and cut. A K9, and a K7
    // as well, cuts a print-then-cut outline 1 mm outside the print (a K8 at
    // the user's outline margin, none by default): the card comes out
    // 42 x 27 mm with rounded corners where the K8 cuts it 40 x 25 mm.
    void printIsCutOneMillimetreOutside_data()
    {
        QTest::addColumn<QString>("family");
        QTest::newRow("K9, after its alignment frame") << "K9";
        QTest::newRow("K7") << "K7";
    }

    void printIsCutOneMillimetreOutside()
    {
        QFETCH(QString, family);
        road::RoadApp& app = road::RoadApp::instance();
        app.clearScriptProblems();
        road::PdfPrinter printer(folder.path());
        app.plugMachine(family);
        QVERIFY(app.connectMachine());
        QVERIFY(app.openCanvas());
        QVERIFY(app.openDesign(writePrintDesign(folder.path())));
        app.clearPageMessages();
        QVERIFY(app.clickMainPage("#canvasMakeBtn"));
        if (family == QLatin1String("K9"))
            aidFrameOnTheShortMat(app);
        else
            QVERIFY(road::clickQuickItem(app, "plateItem_1") && road::clickQuickItem(app, "okButton"));
        if (QTest::currentTestFailed())
            return;

        QVERIFY(testsupport::waitUntil([&] { return app.makePage() && app.makePage()->isVisible(); }, 20000));
        QVERIFY(app.nextToMaterials());
        QVERIFY(app.waitForPageMessage("initPrintSize"));

        const QByteArray received = cutOneSheet(app, printer, true);
        QVERIFY(!received.isEmpty());
        const double bladeMm = 1.1;
        const QList<road::Outline> cut = road::decodePlt(received, (0.5 + 0.6) * road::kUnitsPerMm);
        QPainterPath grown;
        grown.addRoundedRect(9, 9, 42, 27, 1, 1);
        const road::GeometryReport shape = road::compareOutlines(cut, road::outlinesOf(grown, QStringLiteral("card")),
                                                                 road::Placement::PerGroup, 0.5 + bladeMm);
        QVERIFY2(shape.ok(), qPrintable(shape.text()));
        // 1 mm outside the card on every side, where the K8 cuts it exactly.
        const QSizeF across = sizeAcrossTheMiddle(cut) / road::kUnitsPerMm;
        QVERIFY2(qAbs(across.width() - 42) <= 0.3 && qAbs(across.height() - 27) <= 0.3,
                 qPrintable(QStringLiteral("%1 x %2 mm").arg(across.width()).arg(across.height())));
        QVERIFY2(app.scriptProblems().isEmpty(), qPrintable(app.scriptProblems().join('\n')));
        QVERIFY(app.finishJob());
    }
};

DORVIK_TEST_WEB_MAIN(TestRoadPrintCut)
#include "tst_road_print_cut.moc"
