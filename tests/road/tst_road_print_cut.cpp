#include "TestSupport.h"

#include "RoadApp.h"
#include "RoadGeometry.h"
#include "road_design_file.h"

#include "FoundPrinterView.h"
#include "JxComboBox.h"
#include "JxDoingButton.h"
#include "JxK7PrintView.h"
#include "JxQuickWidget.h"
#include "SimulatedMachine.h"
#include "SimulatedTaggedCutter.h"
#include "SimulatedTextCutter.h"
#include "jxmainwindow.h"
#include "makepagewindow.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMutex>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPushButton>
#include <QQuickItem>
#include <QQuickWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kPrinter = QStringLiteral("Road PDF printer");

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

// The system's printers: one, which writes what it is given into a PDF file
// of the folder ("sheet-<n>.pdf", one per job).
struct PdfPrinter {
    QString folder;
    QMutex mutex;
    QStringList files;  // written, in order
    QList<QImage> images;

    void install()
    {
        JxK7PrintView::printerBackend().printerNames = [] { return QStringList{kPrinter}; };
        JxK7PrintView::printerBackend().print = [this](const JxK7PrintView::PrintJob& job) {
            QMutexLocker lock(&mutex);
            const QString path = QDir(folder).filePath(QStringLiteral("sheet-%1.pdf").arg(files.size() + 1));
            QPrinter printer(QPrinter::ScreenResolution);
            JxK7PrintView::configurePrinter(printer, QString(), job.pageSize, job.copies);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            QPainter painter(&printer);
            if (!painter.isActive())
                return false;
            JxK7PrintView::paintPage(painter, job.image);
            painter.end();
            files << path;
            images << job.image;
            return true;
        };
    }
    int fileCount()
    {
        QMutexLocker lock(&mutex);
        return files.size();
    }
    ~PdfPrinter() { JxK7PrintView::printerBackend() = JxK7PrintView::defaultPrinterBackend(); }
};

bool hasColour(const QImage& image, const QColor& colour)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); y += 2)
        for (int x = 0; x < rgb.width(); x += 2) {
            const QColor c = rgb.pixelColor(x, y);
            if (qAbs(c.red() - colour.red()) < 24 && qAbs(c.green() - colour.green()) < 24
                && qAbs(c.blue() - colour.blue()) < 24)
                return true;
        }
    return false;
}

// The item of the object name in the item tree (items a repeater made have
// no object parent, so the visual children are walked).
QQuickItem* quickItemNamed(QQuickItem* root, const QString& objectName)
{
    if (!root)
        return nullptr;
    if (root->objectName() == objectName)
        return root;
    for (QQuickItem* child : root->childItems())
        if (QQuickItem* found = quickItemNamed(child, objectName))
            return found;
    return nullptr;
}

// Clicks the QML item of the object name in the visible QML window over the
// main window, as a user does; false when there is none.
bool clickQuickItem(road::RoadApp& app, const QString& objectName)
{
    QQuickItem* item = nullptr;
    QQuickWidget* view = nullptr;
    const bool found = testsupport::waitUntil(
        [&] {
            for (JxQuickWidget* frame : app.window()->findChildren<JxQuickWidget*>()) {
                if (!frame->isVisible() || !frame->rootObject())
                    continue;
                item = quickItemNamed(frame->rootObject(), objectName);
                view = frame->view();
                if (item && item->isVisible() && item->isEnabled() && item->width() > 0)
                    return true;
            }
            return false;
        },
        10000);
    if (!found) {
        qWarning() << "road: no QML item" << objectName << "to click";
        return false;
    }
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    return true;
}

JxK7PrintView* printView(road::RoadApp& app)
{
    for (JxK7PrintView* view : app.window()->findChildren<JxK7PrintView*>())
        if (view->isVisible())
            return view;
    return nullptr;
}

// The print page as a user goes through it: the printer chosen from the
// list, Print, and Done on the check page once the sheet is out.
bool printSheet(road::RoadApp& app)
{
    JxK7PrintView* view = nullptr;
    if (!testsupport::waitUntil([&] { return (view = printView(app)) != nullptr; }, 20000)) {
        qWarning() << "road: Print showed no print page";
        return false;
    }
    if (!testsupport::waitUntil([&] { return view->printerCombo()->isEnabled(); }, 10000))
        return false;
    QTest::mouseClick(view->printerCombo(), Qt::LeftButton);
    QListWidget* list = nullptr;
    const bool listed = testsupport::waitUntil(
        [&] {
            FoundPrinterView* popup = view->printerPopup();
            list = popup ? popup->listWidget() : nullptr;
            return list && list->isVisible() && list->count() > 0;
        },
        10000);
    if (!listed) {
        qWarning() << "road: the print page lists no printer";
        return false;
    }
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(0)).center());
    if (!testsupport::waitUntil([&] { return view->printButton()->isEnabled(); }, 10000)) {
        qWarning() << "road: choosing the printer left Print disabled";
        return false;
    }
    QTest::mouseClick(view->printButton(), Qt::LeftButton);
    if (!testsupport::waitUntil([&] { return view->currentPage() == JxK7PrintView::PagePrintEnd; }, 20000)) {
        qWarning() << "road: the print page did not reach its check page";
        return false;
    }
    QTest::mouseClick(view->findChild<QPushButton*>(QStringLiteral("btnFinished")), Qt::LeftButton);
    return testsupport::waitUntil([&] { return printView(app) == nullptr; }, 10000);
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
    QByteArray cutOneSheet(road::RoadApp& app, PdfPrinter& printer, bool first)
    {
        QByteArray none;
        [&] {
            QVERIFY(
                app.waitMainPage("String(document.querySelectorAll('#materialGroups .material').length > 0)", "true"));
            QVERIFY(app.clickMainPage("#materialGroups .material"));
            if (first) {
                QVERIFY(app.waitMainPage(road::shownScript("printStep"), "true"));
                QVERIFY(app.clickMainPage("#printBtn"));
                QVERIFY(printSheet(app));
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
        PdfPrinter printer;
        printer.folder = folder.path();
        printer.install();
        testsupport::SimulatedFamilyMachine& machine = app.plugMachine("K8");

        QVERIFY(app.connectMachine());
        QVERIFY(app.openCanvas());
        QVERIFY(app.openDesign(writePrintDesign(folder.path())));
        app.clearPageMessages();
        QVERIFY(app.clickMainPage("#canvasMakeBtn"));
        // The design needs a sheet to print on: the mat chooser offers the
        // printable sheet (mat kind 1), which the user takes.
        QVERIFY(clickQuickItem(app, "plateItem_1"));
        QVERIFY(clickQuickItem(app, "okButton"));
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
        QVERIFY(hasColour(sheet, QColor("#2050c0")));  // the card is printed
        QVERIFY(hasColour(sheet, QColor(Qt::black)));  // and so are the marks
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
