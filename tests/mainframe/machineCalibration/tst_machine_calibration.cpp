// The calibration window outside the cutter's replies: kinds and pages, the
// title-bar buttons, connection changes, the warnings, the mat check, the
// check and finish pages, the sheet, printing and the K8 job.

#include "TestSupport.h"

#include "CalibrationFixture.h"
#include "CommonCloseButton.h"
#include "CalibrationGeometry.h"
#include "JxDeviceMgr.h"
#include "JxPath.h"

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QMovie>
#include <QMutex>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>

using namespace calibrationtest;

namespace {

// A printer that records its jobs; its page size is chosen by the test.
struct FakePrinter {
    QPageSize pageSize{QPageSize::A4};
    bool opens = true;
    QMutex mutex;
    QList<CalibrationPrinter::Job> jobs;

    void install()
    {
        CalibrationPrinter& printer = CalibrationPrinter::instance();
        printer.defaultPrinter = [this](const QPageSize&) {
            CalibrationPrinter::Setup setup;
            setup.printerName = QStringLiteral("Desk printer");
            setup.pageSize = pageSize;
            setup.copies = 1;
            return setup;
        };
        printer.print = [this](const CalibrationPrinter::Job& job) {
            QMutexLocker lock(&mutex);
            jobs.append(job);
            return opens;
        };
    }
    int count()
    {
        QMutexLocker lock(&mutex);
        return jobs.size();
    }
    ~FakePrinter() { CalibrationPrinter::instance() = CalibrationPrinter::defaults(); }
};

// Tool-path library in place of CNCTool: records its arguments and answers
// a fixed text.
struct FakeToolPath {
    std::string answer = "PU0,0;PD100,200;";
    QStringList calls;

    void install()
    {
        CalibrationToolPath& toolPath = CalibrationToolPath::instance();
        toolPath.pltString = [this](std::string& text, CNCDeviceType device, CNCToolType tool, int radius, int times,
                                    bool outline, float angle, float closure, std::vector<CNCPoint> source,
                                    std::vector<CNCPoint> target, bool finalCut) {
            calls << QStringLiteral("plt:%1,%2,%3,%4,%5,%6,%7,%8,%9,%10")
                         .arg(device)
                         .arg(tool)
                         .arg(radius)
                         .arg(times)
                         .arg(outline)
                         .arg(double(angle))
                         .arg(double(closure))
                         .arg(int(source.size()))
                         .arg(int(target.size()))
                         .arg(finalCut)
                  << QStringLiteral("text:") + QString::fromStdString(text).left(1);
            return answer;
        };
        toolPath.scanString = [this](int x, int y, int w, int l) {
            calls << QStringLiteral("scan:%1,%2,%3,%4").arg(x).arg(y).arg(w).arg(l);
            return std::string("!MK;");
        };
    }
    ~FakeToolPath() { CalibrationToolPath::instance() = CalibrationToolPath::defaults(); }
};

}  // namespace

class TestMachineCalibration : public QObject {
    Q_OBJECT
private slots:
    void kindsChooseStackTitleAndPages_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("stack");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("kbPages");
        QTest::addColumn<QString>("ready");
        QTest::newRow("blade") << 0 << 0 << "cut_CuttingToolCal" << 7 << "cut_setblader1";
        QTest::newRow("print-then-cut K7") << 1 << 1 << "cut_CutAfterPrintCal" << 7 << "cut_Insert_pen";
        QTest::newRow("print-then-cut K8") << 3 << 0 << "cut_CutAfterPrintCal" << 8 << "cut_clamp";
    }
    void kindsChooseStackTitleAndPages()
    {
        QFETCH(int, kind);
        QFETCH(int, stack);
        QFETCH(QString, title);
        QFETCH(int, kbPages);
        QFETCH(QString, ready);
        Fixture f(Type_MachCal(kind), kind == 3 ? k8() : k7(), kind != 0);
        if (kind == 0)
            f.window->setCalibraType(MachCal_CuttingTool);
        QCOMPARE(f.window->objectName(), QStringLiteral("frame_Overlay"));
        QVERIFY(f.window->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(f.window->mainFrame()->size(), QSize(700, 540));
        QCOMPARE(f.window->calibraStack()->currentIndex(), stack);
        QCOMPARE(f.window->titleLabel()->text(), title);
        QCOMPARE(f.window->kbStack()->count(), kbPages);
        QVERIFY(!f.window->backButton()->icon().isNull());
        QVERIFY(!f.window->closeButton()->icon().pixmap(28, 28).isNull());
        QCOMPARE(f.window->pcStack()->count(), 4);
        QStackedWidget* own = stack == 0 ? f.window->kbStack() : f.window->pcStack();
        QCOMPARE(own->currentIndex(), 0);
        QWidget* readyPage = own->widget(stack == 0 ? 1 : 0);
        bool found = false;
        for (QLabel* label : readyPage->findChildren<QLabel*>())
            found = found || label->text() == ready;
        QVERIFY(found);
    }

    void pagesShowTheirPictures_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("blade") << int(MachCal_CuttingTool);
        QTest::newRow("pen on K7") << int(MachCal_PrintCutK7);
        QTest::newRow("K8") << int(MachCal_PrintCutK8);
    }

    void pagesShowTheirPictures()
    {
        QFETCH(int, kind);
        const Type_MachCal type = Type_MachCal(kind);
        Fixture f(type, type == MachCal_PrintCutK8 ? k8() : k7());
        // Every fixed-size picture area of every page carries its picture.
        int pictures = 0;
        for (QLabel* label : f.window->findChildren<QLabel*>()) {
            if (label->minimumSize() != label->maximumSize() || !label->text().isEmpty() || label->movie()
                || label->minimumWidth() < 100)
                continue;
            QVERIFY2(!label->pixmap(Qt::ReturnByValue).isNull(),
                     qPrintable(QStringLiteral("empty picture of %1 x %2").arg(label->width()).arg(label->height())));
            ++pictures;
        }
        QVERIFY(pictures >= 8);
        // The background of the status and finish pages and the key of a paused cut.
        QVERIFY(!QPixmap(QStringLiteral(":/images/machineCalibration/bg.png")).isNull());
        QVERIFY(!QPixmap(QStringLiteral(":/images/machineCalibration/startKey1.png")).isNull());
    }

    void otherKindLeavesTheFirstPage()
    {
        Fixture f(MachCal_CuttingTool, k7());
        f.window->setCalibraType(MachCal_Pressure);
        QCOMPARE(f.window->titleLabel()->text(), QStringLiteral("cut_CuttingToolCal"));
        QCOMPARE(f.kbPage(), 0);
    }

    void k8FinishPageIsTaller()
    {
        Fixture f(MachCal_PrintCutK8, k8());
        f.window->kbStack()->setCurrentIndex(7);
        QCOMPARE(f.window->mainFrame()->size(), QSize(700, 650));
        f.window->kbStack()->setCurrentIndex(5);
        QCOMPARE(f.window->mainFrame()->size(), QSize(700, 540));
        f.window->resize(1000, 600);
        f.window->kbStack()->setCurrentIndex(7);
        QCOMPARE(f.window->mainFrame()->size(), QSize(700, 600));
    }

    void backArrow_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("after");  // page afterwards
        QTest::addColumn<bool>("settings");
        QTest::addColumn<bool>("warning");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("K8 print page") << 3 << 0 << 0 << true << false << QStringList();
        QTest::newRow("K8 ready page") << 3 << 1 << 0 << false << false << QStringList();
        QTest::newRow("K8 push-mat ejects") << 3 << 2 << 1 << false << false << QStringList{"execCommand:3"};
        QTest::newRow("K8 start asks") << 3 << 3 << 3 << false << true << QStringList();
        QTest::newRow("K8 status does nothing") << 3 << 4 << 4 << false << false << QStringList();
        QTest::newRow("K8 check asks") << 3 << 6 << 6 << false << true << QStringList();
        QTest::newRow("blade print page") << 0 << 0 << 0 << true << false << QStringList();
        QTest::newRow("blade ready page leaves") << 0 << 1 << 1 << true << false << QStringList();
        QTest::newRow("blade result steps back") << 0 << 5 << 4 << false << false << QStringList();
        QTest::newRow("PC ready page") << 1 << 0 << 0 << true << false << QStringList();
        QTest::newRow("PC push-mat steps back") << 1 << 1 << 0 << false << false << QStringList();
    }
    void backArrow()
    {
        QFETCH(int, kind);
        QFETCH(int, page);
        QFETCH(int, after);
        QFETCH(bool, settings);
        QFETCH(bool, warning);
        QFETCH(QStringList, calls);
        Fixture f(Type_MachCal(kind), kind == 3 ? k8() : k7());
        QStackedWidget* stack = kind == 1 ? f.window->pcStack() : f.window->kbStack();
        stack->setCurrentIndex(page);
        f.takeCalls();
        QSignalSpy toSettings(f.window.data(), &JxMachineCalibration::sig_returnSettingView);
        f.window->backButton()->click();
        QCOMPARE(stack->currentIndex(), after);
        QCOMPARE(toSettings.count(), settings ? 1 : 0);
        QCOMPARE(f.box() != nullptr, warning);
        QCOMPARE(f.takeCalls(), calls);
    }

    void closeButton_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("settings");
        QTest::addColumn<bool>("warning");
        QTest::newRow("K8 any page asks") << 3 << 2 << false << true;
        QTest::newRow("K8 print page leaves") << 3 << 0 << true << false;
        QTest::newRow("blade print page") << 0 << 0 << true << false;
        QTest::newRow("blade push-mat asks") << 0 << 2 << false << true;
        QTest::newRow("blade status page") << 0 << 4 << false << false;
        QTest::newRow("blade finish page") << 0 << 6 << false << false;
        QTest::newRow("PC ready page leaves at once") << 1 << 0 << true << false;
        QTest::newRow("PC push-mat asks") << 1 << 1 << false << true;
        QTest::newRow("PC status page") << 1 << 2 << false << false;
    }
    void closeButton()
    {
        QFETCH(int, kind);
        QFETCH(int, page);
        QFETCH(bool, settings);
        QFETCH(bool, warning);
        Fixture f(Type_MachCal(kind), kind == 3 ? k8() : k7());
        QStackedWidget* stack = kind == 1 ? f.window->pcStack() : f.window->kbStack();
        stack->setCurrentIndex(page);
        QSignalSpy toSettings(f.window.data(), &JxMachineCalibration::sig_returnSettingView);
        f.window->closeButton()->click();
        QCOMPARE(toSettings.count(), settings ? 1 : 0);
        QCOMPARE(f.box() != nullptr, warning);
        if (warning)
            QCOMPARE(f.box()->titleLabel()->text(), QStringLiteral("cut_Warm_Hint"));
    }

    void closeOnBladeReadyPageResetsThePrintPage()
    {
        Fixture f(MachCal_CuttingTool, k7());
        f.window->printButton()->setText(QStringLiteral("cut_Next"));
        f.window->kbStack()->setCurrentIndex(1);
        f.window->closeButton()->click();
        QCOMPARE(f.window->printButton()->text(), QStringLiteral("cut_send"));
        QCOMPARE(f.window->printDescLabel()->text(), QStringLiteral("cut_print_send"));
        QVERIFY(!f.window->printSent());
        QVERIFY(f.box());
        QCOMPARE(f.box()->titleLabel()->text(), QStringLiteral("cut_Warm_Hint"));
    }

    void leavingWarningExitEjects_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("eject");
        QTest::newRow("K7 ejects at once") << 0 << "requestPaperEjectionRightNow";
        QTest::newRow("K8 unloads") << 3 << "execCommand:3";
    }
    void leavingWarningExitEjects()
    {
        QFETCH(int, kind);
        QFETCH(QString, eject);
        Fixture f(Type_MachCal(kind), kind == 3 ? k8() : k7());
        f.window->kbStack()->setCurrentIndex(3);
        f.window->showExitWarnView();
        QPointer<JxCalibraWarningWidget> box = f.box();
        QVERIFY(box);
        QCOMPARE(box->enterButton()->text(), QStringLiteral("cut_calibration"));
        QSignalSpy toSettings(f.window.data(), &JxMachineCalibration::sig_returnSettingView);
        box->cancelButton()->click();
        QCOMPARE(toSettings.count(), 1);
        QCOMPARE(f.takeCalls(), QStringList{eject});
        QTRY_VERIFY(!f.box());
    }

    void exitWarningShortcuts()
    {
        Fixture pc(MachCal_PrintCutK7, k7());
        pc.window->pcStack()->setCurrentIndex(3);
        QSignalSpy toSettings(pc.window.data(), &JxMachineCalibration::sig_returnSettingView);
        pc.window->showExitWarnView();
        QCOMPARE(toSettings.count(), 1);
        QCOMPARE(pc.pcPage(), 0);
        QVERIFY(!pc.box());

        Fixture k8Window(MachCal_PrintCutK8, k8());
        k8Window.window->kbStack()->setCurrentIndex(7);
        QSignalSpy exit(k8Window.window.data(), &JxMachineCalibration::sig_exitCalibra);
        k8Window.window->showExitWarnView();
        QCOMPARE(exit.count(), 1);
        QVERIFY(!k8Window.box());
    }

    void laterWarningReplacesTheTrackedOne()
    {
        Fixture f(MachCal_CuttingTool, k7());
        f.window->kbStack()->setCurrentIndex(3);
        f.window->showExitWarnView();
        QPointer<JxCalibraWarningWidget> first = f.box();
        f.window->showConnectWarnView();
        QPointer<JxCalibraWarningWidget> second = f.box();
        QVERIFY(first && second && first != second);
        QVERIFY(first->isVisible());
        first->close();
        // The destruction of any raised box clears the tracked pointer.
        QTRY_VERIFY(first.isNull());
        QVERIFY(!f.window->warningBox());
        second->close();
    }

    void readyPageNeedsAConnectedCutter()
    {
        Fixture f(MachCal_CuttingTool, k7(false));
        f.window->kbStack()->setCurrentIndex(1);
        f.window->slot_KBNextBtnClicked();
        QCOMPARE(f.kbPage(), 1);
        QPointer<JxCalibraWarningWidget> box = f.box();
        QVERIFY(box);
        QCOMPARE(box->titleLabel()->text(), QStringLiteral("cut_DeviceDisconnect"));
        QCOMPARE(box->parentWidget(), f.host.get());
        QSignalSpy connectView(f.window.data(), &JxMachineCalibration::sig_showDeviceConnectView);
        box->enterButton()->click();
        // Reconnect asks once; the end of the box, still without a cutter,
        // asks for the connection view again.
        QCOMPARE(connectView.count(), 1);
        QTRY_COMPARE(connectView.count(), 2);
    }

    void notConnectedCancelReturnsToTheReadyPage()
    {
        Fixture f(MachCal_CuttingTool, k7(false));
        f.window->kbStack()->setCurrentIndex(3);
        f.window->printButton()->setText(QStringLiteral("cut_Next"));
        f.window->showConnectWarnView();
        QPointer<JxCalibraWarningWidget> box = f.box();
        QSignalSpy connectView(f.window.data(), &JxMachineCalibration::sig_showDeviceConnectView);
        box->cancelButton()->click();
        QCOMPARE(f.kbPage(), 1);
        QCOMPARE(f.window->printButton()->text(), QStringLiteral("cut_send"));
        QTRY_VERIFY(box.isNull());
        QCOMPARE(connectView.count(), 0);
    }

    void bladeNextPreparesTheJobAndAsksTheFeedSwitch()
    {
        FakeToolPath toolPath;
        toolPath.install();
        Fixture f(MachCal_CuttingTool, k7());
        f.window->kbStack()->setCurrentIndex(1);
        f.window->slot_KBNextBtnClicked();
        QCOMPARE(f.kbPage(), 2);
        QVERIFY(f.window->titleFrame()->isVisible());
        QCOMPARE(int(f.window->feedLength()), 322);  // 29.7 + 2.54 cm
        // Scan rectangle then the cut text of the K7 family with the fine blade.
        QCOMPARE(toolPath.calls.value(0), QStringLiteral("scan:739,500,7400,10880"));
        QCOMPARE(toolPath.calls.value(1), QStringLiteral("plt:1,3,0,1,1,0,0,0,0,0"));
        const QList<QByteArray> packets = f.window->cutPackets();
        QCOMPARE(packets.value(0), QByteArray("first:Dorvik_CUT_FILE_:") + QByteArray::number(4 + 16));
        QCOMPARE(packets.value(1), QByteArray("0|!MK;PU0,0;PD100,200;"));
        QTRY_COMPARE(f.front->calls, QStringList{"readFeedPaperSwitchState"});
    }

    void k8MatCheckAfterThePushMatPage()
    {
        Fixture f(MachCal_PrintCutK8, k8());
        f.window->kbStack()->setCurrentIndex(1);
        f.window->slot_KBNextBtnClicked();
        QCOMPARE(f.kbPage(), 2);
        QTRY_COMPARE(f.front->calls, QStringList{"checkedPlate:8640,12192,"});
        // A good mat goes to the start page; a bad one shows the mask.
        f.window->slot_materialChecking(false, false);
        QVERIFY(f.window->loadingMask()->isVisible());
        f.window->slot_materialChecking(true, false);
        QVERIFY(!f.window->loadingMask()->isVisible());
        QCOMPARE(f.kbPage(), 3);
    }

    void k8MatCheckNeverOutlivesTheWindow()
    {
        // The recording front stays installed, so a late mat check would show.
        Fixture f(MachCal_PrintCutK8, k8());
        KeptSteps kept;
        f.window->checkoutPlate();
        QCOMPARE(kept.steps.size(), 1);
        delete f.window.data();
        QCOMPARE(kept.runAll(), 1);  // the check's delay is over
        QVERIFY(f.front->calls.isEmpty());
    }

    void printedButtonGoesToTheReadyPage()
    {
        Fixture f(MachCal_PrintCutK8, k8());
        f.window->kbStack()->setCurrentIndex(0);
        f.window->printedButton()->click();
        QCOMPARE(f.kbPage(), 1);
        QVERIFY(!f.window->isCheckRun());
    }

    void printingTheK8Sheet()
    {
        FakePrinter printer;
        printer.install();
        Fixture f(MachCal_PrintCutK8, k8(), true);
        QCOMPARE(f.window->printPixmap().size(), QSize(2381, 3367));
        QVERIFY(QFile::exists(Jxen::JxPath::getAppCachePath() + QStringLiteral("print_preview.png")));

        // A printer that cannot be opened changes nothing; the button prints again.
        printer.opens = false;
        f.window->printButton()->click();
        QVERIFY(printsAnswered());
        QCOMPARE(printer.count(), 1);
        QVERIFY(!f.window->printSent());
        printer.opens = true;
        f.window->printButton()->click();
        QTRY_VERIFY(f.window->printSent());
        QCOMPARE(printer.count(), 2);
        QCOMPARE(printer.jobs.last().image.size(), QSize(2381, 3367));
        QCOMPARE(printer.jobs.last().printerName, QStringLiteral("Desk printer"));
        QCOMPARE(f.window->printButton()->text(), QStringLiteral("cut_Next"));
        QCOMPARE(f.window->printDescLabel()->text(), QStringLiteral("cut_click_next"));
        // The second button now prints once more per click.
        QCOMPARE(f.window->printedButton()->text(), QStringLiteral("cut_send"));
        f.window->printedButton()->click();
        QTRY_COMPARE(printer.count(), 3);
        QCOMPARE(f.kbPage(), 0);
        // After a successful print the first button moves on.
        f.window->printButton()->click();
        QCOMPARE(f.kbPage(), 1);
        QCOMPARE(printer.count(), 3);
        // A fresh print page takes the printed button back.
        f.window->clearToPrint();
        QCOMPARE(f.window->printedButton()->text(), QStringLiteral("cut_printed_calibration"));
        f.window->printedButton()->click();
        QCOMPARE(f.kbPage(), 1);
        QCOMPARE(printer.count(), 3);
    }

    void letterPrinterRedrawsTheSheetOnLetter()
    {
        FakePrinter printer;
        printer.pageSize = QPageSize(QPageSize::Letter);
        printer.install();
        Fixture f(MachCal_PrintCutK8, k8(), true);
        f.window->showPrint();
        QTRY_COMPARE(printer.count(), 1);
        QCOMPARE(f.window->paperData().name, QStringLiteral("Letter"));
        QCOMPARE(printer.jobs.first().image.size(),
                 QSize(int(f.window->paperData().width * 28.35 * 4), int(f.window->paperData().height * 28.35 * 4)));
    }

    void k8SheetPathsInMachineUnits()
    {
        Fixture f(MachCal_PrintCutK8, k8(), true);
        const QPainterPath cut = f.window->calibraPath();
        QCOMPARE(cut.elementCount(), 64);
        const double unitsPerCm = 400.0;
        // First numbered cut line (offset 1.6 mm) at 1.93 cm.
        QVERIFY(qAbs(cut.elementAt(0).x - 1.93 * unitsPerCm) < 1e-6);
        // Ninth line meets its ticks at 2.09 + 8 x 1.1573 cm.
        QVERIFY(qAbs(cut.elementAt(16).x - (2.09 + 8 * 1.1573) * unitsPerCm) < 1e-6);
        const QRectF square = f.window->checkPath().boundingRect();
        QVERIFY(qAbs(square.x() - 1.82 * unitsPerCm) < 1e-6);
        QVERIFY(qAbs(square.y() - 11.24 * unitsPerCm) < 1e-6);
        QVERIFY(qAbs(square.width() - 5 * unitsPerCm) < 1e-6);
    }

    void bladeSheetCutsSevenLinesOnTheMat()
    {
        Fixture f(MachCal_CuttingTool, k7(), true);
        QCOMPARE(f.window->printPixmap().size(), QSize(4200, 5940));
        const QPainterPath cut = f.window->calibraPath();
        QCOMPARE(cut.elementCount(), 14);
        // Every line is horizontal and the lines are evenly spaced.
        const double step = cut.elementAt(2).y - cut.elementAt(0).y;
        QVERIFY(step > 0);
        for (int i = 0; i < 7; ++i) {
            QCOMPARE(cut.elementAt(2 * i).y, cut.elementAt(2 * i + 1).y);
            QVERIFY(qAbs(cut.elementAt(2 * i).y - cut.elementAt(0).y - i * step) < 1e-6);
        }
    }

    void sheetTooLargeToDrawStaysOnThePrintPage()
    {
        FakePrinter printer;
        printer.install();
        Fixture f(MachCal_CuttingTool, k7());
        STRUCT_PAPER_DATA huge = a4();
        huge.width = 3000;
        huge.height = 4000;
        f.window->setPaperData(huge);
        f.window->setCalibraType(MachCal_CuttingTool);
        QVERIFY(f.window->printPixmap().isNull());
        QVERIFY(f.window->calibraPath().isEmpty());
        f.window->printButton()->click();
        QVERIFY(printsAnswered());
        QCOMPARE(printer.count(), 0);
        QVERIFY(!f.window->printSent());
        QCOMPARE(f.kbPage(), 0);
    }

    void closedConnectionViewAsksAgain()
    {
        Fixture f(MachCal_CuttingTool, k7(false));
        f.window->slot_connectionViewClosed();
        QVERIFY(f.box());
        QCOMPARE(f.box()->titleLabel()->text(), QStringLiteral("cut_DeviceDisconnect"));
        f.box()->close();
        QTRY_VERIFY(!f.box());
        Common::Instance()->setCurrentDeviceData(k8());
        f.window->slot_connectionViewClosed();
        QVERIFY(f.box());
        QCOMPARE(f.box()->titleLabel()->text(), QStringLiteral("cut_not_supported"));
        // The × of the program's other dialogs.
        QVERIFY(testsupport::showsTheCommonClose(f.box()->closeButton()));
        f.window->hide();
        f.box()->close();
        QTRY_VERIFY(!f.box());
        f.window->slot_connectionViewClosed();
        QVERIFY(!f.box());
    }

    void penCalibrationDrawsNoSheet()
    {
        const QString preview = Jxen::JxPath::getAppCachePath() + QStringLiteral("print_preview.png");
        QFile::remove(preview);
        Fixture f(MachCal_PrintCutK7, k7(), true);
        f.window->drawPcImage();
        QVERIFY(f.window->printPixmap().isNull());
        QVERIFY(!QFile::exists(preview));
    }

    void checkPageEndsOrRestarts()
    {
        Fixture f(MachCal_PrintCutK8, k8());
        f.window->kbStack()->setCurrentIndex(6);
        f.window->titleFrame()->show();
        // No choice ever made: the calibration ends.
        f.window->checkOkButton()->click();
        QCOMPARE(f.kbPage(), 7);
        QVERIFY(!f.window->titleFrame()->isVisible());
        QCOMPARE(f.takeCalls(), QStringList{"execCommand:3"});

        f.window->kbStack()->setCurrentIndex(6);
        f.window->checkGroup()->button(1)->click();
        QCOMPARE(f.window->checkChoice(), 1);
        f.window->checkOkButton()->click();
        QCOMPARE(f.kbPage(), 0);
        // The choice is unchecked but kept: OK restarts once more.
        QVERIFY(!f.window->checkGroup()->checkedButton());
        f.window->kbStack()->setCurrentIndex(6);
        f.window->checkOkButton()->click();
        QCOMPARE(f.kbPage(), 0);
    }

    void finishPagesButtons()
    {
        Fixture k8Window(MachCal_PrintCutK8, k8());
        QVERIFY(!k8Window.window->kbReCalibraButton());
        emit k8Window.window->sig_calibraFromMake();
        QCOMPARE(k8Window.window->kbFinishButton()->text(), QStringLiteral("cut_ReturnToProject"));
        k8Window.window->kbStack()->setCurrentIndex(7);
        QSignalSpy exit(k8Window.window.data(), &JxMachineCalibration::sig_exitCalibra);
        k8Window.window->kbFinishButton()->click();
        QCOMPARE(exit.count(), 1);
        QCOMPARE(k8Window.kbPage(), 0);

        Fixture blade(MachCal_CuttingTool, k7());
        QVERIFY(blade.window->kbReCalibraButton());
        QCOMPARE(blade.window->kbFinishButton()->text(), QStringLiteral("cut_Completed"));
        blade.window->kbStack()->setCurrentIndex(6);
        blade.window->kbReCalibraButton()->click();
        QCOMPARE(blade.kbPage(), 0);
        QVERIFY(blade.window->titleFrame()->isVisible());
    }

    void connectionChanges()
    {
        // Kind 3 on its finish page ignores a disconnection.
        Fixture k8Window(MachCal_PrintCutK8, k8());
        k8Window.window->kbStack()->setCurrentIndex(7);
        k8Window.window->slot_connectStateChanged(k8(false), false);
        QVERIFY(!k8Window.box());
        // Elsewhere a disconnection warns.
        k8Window.window->kbStack()->setCurrentIndex(3);
        k8Window.window->slot_connectStateChanged(k8(false), false);
        QVERIFY(k8Window.box());
        QCOMPARE(k8Window.box()->titleLabel()->text(), QStringLiteral("cut_DeviceDisconnect"));
        // The reconnection closes it and falls back to the ready page.
        Jxen::_Jx_DEVICE_DATA again = k8();
        again.address = QStringLiteral("AA:BB");
        k8Window.window->slot_connectStateChanged(again, true);
        QTRY_VERIFY(!k8Window.box());
        QCOMPARE(k8Window.kbPage(), 1);
        QCOMPARE(k8Window.window->device().address, QStringLiteral("AA:BB"));
    }

    void followsTheProgramsConnectionManager()
    {
        JxDeviceMgr manager;
        Fixture f(MachCal_CuttingTool, k7());
        f.window->kbStack()->setCurrentIndex(3);
        emit manager.sig_connectStateChanged(k7(false), false, false, false);
        QVERIFY(f.box());
        QCOMPARE(f.box()->titleLabel()->text(), QStringLiteral("cut_DeviceDisconnect"));
        f.box()->close();
        QTRY_VERIFY(!f.box());
        Common::Instance()->setCurrentDeviceData(k7(false));
        emit manager.sig_closeConnectionView();
        QVERIFY(f.box());
        QCOMPARE(f.box()->titleLabel()->text(), QStringLiteral("cut_DeviceDisconnect"));
    }

    void bladeReconnectOnTheReadyPageChangesNoPage()
    {
        Fixture f(MachCal_CuttingTool, k7());
        KeptSteps kept;
        f.window->kbStack()->setCurrentIndex(1);
        Jxen::_Jx_DEVICE_DATA device = k7();
        device.address = QStringLiteral("usb-1");
        device.isUsb = true;
        f.window->slot_connectStateChanged(device, true);
        QCOMPARE(f.kbPage(), 1);
        QCOMPARE(kept.runAll(), 0);
        QVERIFY(f.front->calls.isEmpty());
        QCOMPARE(f.window->device().address, QStringLiteral("usb-1"));
    }

    void bladeResultPageReconnect_data()
    {
        QTest::addColumn<bool>("usb");
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("choice");
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("same Bluetooth cutter with a choice")
            << false << "BT-1" << 2 << 5 << QStringList{"readEccentricToolRadius"};
        QTest::newRow("same Bluetooth cutter without a choice") << false << "BT-1" << -1 << 5 << QStringList();
        QTest::newRow("other Bluetooth cutter") << false << "BT-2" << 2 << 2 << QStringList{"readFeedPaperSwitchState"};
        QTest::newRow("USB link") << true << "BT-1" << 2 << 2 << QStringList{"readFeedPaperSwitchState"};
    }
    void bladeResultPageReconnect()
    {
        QFETCH(bool, usb);
        QFETCH(QString, address);
        QFETCH(int, choice);
        QFETCH(int, page);
        QFETCH(QStringList, calls);
        Fixture f(MachCal_CuttingTool, k7());
        KeptSteps kept;
        Jxen::_Jx_DEVICE_DATA known = k7();
        known.address = QStringLiteral("BT-1");
        f.window->setDevice(known);
        f.window->kbStack()->setCurrentIndex(5);
        f.window->resultBox()->setCurrentIndex(choice);
        Jxen::_Jx_DEVICE_DATA device = k7();
        device.address = address;
        device.isUsb = usb;
        f.window->slot_connectStateChanged(device, true);
        QCOMPARE(f.kbPage(), page);
        QVERIFY(f.front->calls.isEmpty());  // asked once the delay is over
        QCOMPARE(kept.runAll(), calls.size());
        QCOMPARE(f.front->calls, calls);
    }

    void cutterOfAnotherSeriesIsRefused()
    {
        Fixture f(MachCal_CuttingTool, k7());
        Jxen::_Jx_DEVICE_DATA before = k7();
        before.address = QStringLiteral("first");
        f.window->setDevice(before);
        f.window->kbStack()->setCurrentIndex(2);
        const Jxen::_Jx_DEVICE_DATA other = k8();
        Common::Instance()->setCurrentDeviceData(other);
        f.window->slot_connectStateChanged(other, true);
        QPointer<JxCalibraWarningWidget> box = f.box();
        QVERIFY(box);
        QCOMPARE(box->titleLabel()->text(), QStringLiteral("cut_not_supported"));
        QCOMPARE(box->contentLabel()->text(), QStringLiteral("cut_calibration_supported"));
        QCOMPARE(f.window->device().address, QStringLiteral("first"));
        QCOMPARE(f.kbPage(), 2);
        QSignalSpy exit(f.window.data(), &JxMachineCalibration::sig_exitCalibra);
        box->closeButton()->click();
        QCOMPARE(exit.count(), 1);
    }

    void machineMatchListsTheSeriesModels()
    {
        Fixture f(MachCal_PrintCutK7, k7());
        QVERIFY(f.window->showMachineNotMatch());
        QVERIFY(!f.box());
        Common::Instance()->setCurrentDeviceData(machine(QStringLiteral("M760"), QStringLiteral("Velta Lumo"), true));
        QVERIFY(!f.window->showMachineNotMatch());
        QVERIFY(f.box());
        QCOMPARE(f.box()->parentWidget(), f.host->window());
    }

    void pcNextStartsThePenCalibration()
    {
        FakeToolPath toolPath;
        toolPath.install();
        Fixture f(MachCal_PrintCutK7, k7());
        STRUCT_BASE_PLATE_DATA mat = testMat();
        mat.border.top = 1.0;
        f.window->setPlateData(mat);
        f.window->slot_PCNextBtnClicked();
        QCOMPARE(f.pcPage(), 1);
        QCOMPARE(int(f.window->feedLength()), 307);
        QVERIFY(!f.window->cutPackets().isEmpty());
        QTRY_COMPARE(f.front->calls, QStringList{"readFeedPaperSwitchState"});
    }

    void k8JobOfTheFirstRun()
    {
        FakeToolPath toolPath;
        toolPath.install();
        Fixture f(MachCal_PrintCutK8, k8(), true);
        QPainterPath path;
        path.moveTo(0, 0);
        path.lineTo(10, 10);
        f.window->slot_scanSuccess({QPointF(1.7, 2.2), QPointF(3, 4), QPointF(5, 6), QPointF(7, 8)},
                                   {QPointF(739, 500), QPointF(8139, 500), QPointF(739, 11380), QPointF(8139, 11380)});
        QCOMPARE(toolPath.calls.value(0), QStringLiteral("plt:2,3,0,1,1,0.6,0.6,4,4,0"));
        QCOMPARE(f.front->lastPltText, QStringLiteral("CMD_IN;PU0,0;PD100,200;PU100,200;!PG;"));
        QCOMPARE(f.takeCalls(), (QStringList{"getPltData:TOVA", "setCutCount:2", "setSP:780", "setCutSpeed:140,10",
                                             "execCommand:5", "sendCuttingData"}));
        QCOMPARE(f.front->sentPackets, QList<QByteArray>{"TOVA#1"});
        QCOMPARE(f.window->cutPackets(), QList<QByteArray>{"TOVA#2"});
    }

    void k8CheckRunCorrectsTheOffsetsBeforeTheJob()
    {
        FakeToolPath toolPath;
        toolPath.install();
        Fixture f(MachCal_PrintCutK8, k8(), true);
        CalibrationTiming::instance().offsetSettleMs = 20;
        f.window->topResultBox()->setCurrentIndex(0);  // 1.6 mm
        f.window->resultBox()->setCurrentIndex(0);     // A, -1.6 mm
        f.window->slot_getMachineOffest({});
        f.window->kbStack()->setCurrentIndex(5);
        f.window->slot_KBOkBtnClicked();
        QVERIFY(f.window->isCheckRun());
        QCOMPARE(f.kbPage(), 4);
        QCOMPARE(f.takeCalls(), (QStringList{"clearCache", "makstrXYWL:739,500,7400,10880"}));
        f.window->slot_scanSuccess({}, {});
        // The offsets go first; the job follows from the event loop.
        QCOMPARE(f.takeCalls(), QStringList{"setOffest:1600,63936"});
        QTRY_COMPARE(f.front->calls.value(0), QStringLiteral("getPltData:TOVA"));
        QVERIFY(f.front->calls.contains(QStringLiteral("sendCuttingData")));
        QCOMPARE(f.window->machineOffsets().value(QStringLiteral("SorZroPstOft_X"), -1), 0);
    }

    void k8CheckRunJobNeverOutlivesTheWindow()
    {
        FakeToolPath toolPath;
        toolPath.install();
        Fixture f(MachCal_PrintCutK8, k8(), true);
        KeptSteps kept;
        f.window->topResultBox()->setCurrentIndex(8);
        f.window->resultBox()->setCurrentIndex(8);
        f.window->kbStack()->setCurrentIndex(5);
        f.window->slot_KBOkBtnClicked();
        f.window->slot_scanSuccess({}, {});
        QCOMPARE(f.takeCalls(), (QStringList{"clearCache", "makstrXYWL:739,500,7400,10880", "setOffest:0,0"}));
        // Closed while the cutter stores the offsets: no job reaches it.
        QCOMPARE(kept.steps.size(), 1);
        delete f.window.data();
        QCOMPARE(kept.runAll(), 1);  // the offsets' delay is over
        QVERIFY(f.front->calls.isEmpty());
    }

    void k8FallbackAfterAReconnection_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("checkRun");
        QTest::addColumn<int>("expected");
        QTest::addColumn<bool>("freshPrintPage");
        QTest::newRow("push-mat page") << 2 << false << 1 << false;
        QTest::newRow("status page") << 4 << false << 1 << false;
        QTest::newRow("start page of the check run") << 3 << true << 0 << true;
        QTest::newRow("status page of the check run") << 4 << true << 0 << true;
        QTest::newRow("result page") << 5 << false << 0 << true;
        QTest::newRow("check page") << 6 << false << 0 << true;
        QTest::newRow("ready page stays") << 1 << false << 1 << false;
        QTest::newRow("print page stays") << 0 << false << 0 << false;
    }

    void k8FallbackAfterAReconnection()
    {
        QFETCH(int, page);
        QFETCH(bool, checkRun);
        QFETCH(int, expected);
        QFETCH(bool, freshPrintPage);
        Fixture f(MachCal_PrintCutK8, k8());
        f.window->topResultBox()->setCurrentIndex(0);
        f.window->resultBox()->setCurrentIndex(0);
        if (checkRun) {
            f.window->kbStack()->setCurrentIndex(5);
            f.window->slot_KBOkBtnClicked();
            QVERIFY(f.window->isCheckRun());
        }
        f.window->titleFrame()->hide();
        f.window->kbStack()->setCurrentIndex(page);
        f.takeCalls();

        f.window->slot_connectStateChanged(k8(), true);
        QCOMPARE(f.kbPage(), expected);
        QVERIFY(!f.window->isCheckRun());
        QCOMPARE(f.window->titleFrame()->isVisible(), page != 0 && page != 1);
        // A fresh print page drops the choices and has the mat ejected.
        QCOMPARE(f.takeCalls().contains(QStringLiteral("execCommand:3")), freshPrintPage);
        QCOMPARE(f.window->resultBox()->currentIndex(), freshPrintPage ? -1 : 0);
        QCOMPARE(f.window->topResultBox()->currentIndex(), freshPrintPage ? -1 : 0);
    }

    void followsTheMainWindowSize()
    {
        Fixture f(MachCal_CuttingTool, k7());
        f.window->kbStack()->setCurrentIndex(3);
        f.window->showExitWarnView();
        QPointer<JxCalibraWarningWidget> box = f.box();
        QVERIFY(box);
        box->move(40, 30);
        f.host->resize(1200, 900);
        emit JxWindowHost::instance()->mainWindowResized(QSize(1200, 900));
        QCOMPARE(f.window->geometry(), QRect(0, 0, 1200, 900));
        // The tracked warning covers the enlarged central frame again.
        QCOMPARE(box->geometry(), QRect(0, 0, 1200, 900));
        box->close();
    }
};

DORVIK_TEST_MAIN(TestMachineCalibration)
#include "tst_machine_calibration.moc"
