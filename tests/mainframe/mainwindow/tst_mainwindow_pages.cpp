#include "TestSupport.h"
#include "LibraryItem.h"
#include "TrackRecorder.h"

#include "AIChatController.h"
#include "CatalogueTranslator.h"
#include "Common.h"
#include "FakeWindowPages.h"
#include "FileUtil.h"
#include "JxConfigManager.h"
#include "JxHelper.h"
#include "JxPageHost.h"
#include "JxToastEx.h"
#include "JxTrack.h"
#include "NoDragSplitter.h"
#include "ImageFilterPageView.h"
#include "UploadPageWindow.h"
#include "UploadCanvasView.h"
#include "ChoseConverPageView.h"
#include "UploadToast.h"
#include "ImageEditPageView.h"
#include "UploadPageView.h"
#include "UploadDBManager.h"
#include "UploadLayerPageView.h"
#include "LayerButtons.h"
#include "JxAccountManager.h"
#include "WindowHostRecorder.h"
#include "WindowTabButton.h"
#include "jxmainwindow.h"
#include "CanvasToolBar.h"
#include "JxPushButton.h"
#include "ToolBarItem.h"
#include "editorview.h"
#include "view_mainwindow.h"
#include "device_manager.h"
#include "makepagewindow.h"
#include "matersetwidget.h"
#include "CutTypes.h"
#include "ElementInfo.h"
#include "plt_manager.h"
#include "editorview.h"
#include "view_mainwindow.h"

#include <QDataStream>
#include <QScopeGuard>
#include <QQuickItem>
#include <QQuickWidget>
#include <QDir>
#include <QTemporaryDir>
#include <QLabel>
#include <QFile>
#include <QQuickItem>
#include <QQuickWidget>
#include <QStackedWidget>
#include <QDockWidget>
#include <QPushButton>

#include <algorithm>
#include <memory>

namespace {

const QString kMain = QStringLiteral("file:///pages/index.html?page=MainPage");

void writeUnitFile(const QString* unit)
{
    const QString folder = FileUtil::getAppdataDir() + QStringLiteral("/recently used/unti");
    if (!unit) {
        QDir(folder).removeRecursively();
        return;
    }
    QVERIFY(FileUtil::createDir(folder));
    QFile file(folder + QStringLiteral("/last_unti_seralize.dat"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QDataStream out(&file);
    out << *unit;
}

}  // namespace

// Page switching, the page history, the title-bar tabs, the make page's
// steps and the AI chat panel of the main window.
class TestMainWindowPages : public QObject {
    Q_OBJECT

    WindowHostRecorder host;
    JxWebCommon shared;
    FakeWindowPages* pages = nullptr;
    std::unique_ptr<JxMainWindow> window;
    QStringList reported;  // analytics events as "name:page code:element name"

    void makeWindow()
    {
        window.reset();
        pages = new FakeWindowPages;
        window = host.openWindow(pages);
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    WindowTabButton* canvasTab() const { return window->tabButton(BAR_CANVAS_TAB); }

    // Opens the upload page, chooses the picture (saved as `file`) on its
    // file page and waits for the edit page; null when it did not open. The
    // host's calls are recorded from the choice on.
    UploadPageWindow* openInUploadPage(const QImage& picture, const QString& file)
    {
        window->showUploadView(0);
        UploadPageWindow* page = window->uploadPage();
        if (!picture.save(file))
            return nullptr;
        page->filterPage()->filePage()->setDialogRunner(
            [file](const QString&, const std::function<void(const QString&)>& chosen) { chosen(file); });
        host.calls.clear();
        page->filterPage()->filePage()->uploadButton()->click();
        if (!testsupport::waitUntil([page] { return page->editPage() && page->editPage()->isVisible(); }))
            return nullptr;
        return page;
    }

    // Messages of the main page's bridge as "method=payload".
    JxWebCommon* mainBridge() const { return pages->getWebCommon(kMain); }

    // A job of one 5 x 5 cm base cut on the mat without mat, as the design
    // window hands it to the window when Make is pressed.
    void makeJob()
    {
        STRUCT_ELEMENT_DATA cut;
        cut.nodeType = 1;
        cut.path.addRect(QRectF(10, 10, 5 * kMatUnitsPerCm, 5 * kMatUnitsPerCm));
        cut.rect = cut.path.boundingRect();
        cut.center = cut.rect.center();
        cut.attrs.insert(QStringLiteral("ctype"), CutType::Base);
        STRUCT_BASE_PLATE_DATA plate;
        plate.type = QStringLiteral("None");
        plate.width = 30.5;
        plate.height = 30.5;
        window->slot_make(plate, {{2, {cut}}}, QString(), ProjectJsonInfo(), {cut});
    }

    // Lets every page open queued so far run: a timer of the same delay
    // started after them fires after them.
    void letQueuedPageOpensRun()
    {
        bool passed = false;
        QTimer::singleShot(JxMainWindow::pageTiming().pageOpenMs, window.get(), [&passed] { passed = true; });
        QTRY_VERIFY(passed);
    }

private slots:
    void initTestCase()
    {
        registerFakeQmlModules(&shared);
        host.shared = &shared;
        host.install();
        JxMainWindow::PageTiming timing;
        timing.pageOpenMs = 5;
        timing.feedPaperMs = 5;
        JxMainWindow::setPageTiming(timing);
        JxPageHost::instance()->reportEventHook = [this](const QString& name, const QJsonObject& page,
                                                         const QJsonObject& element) {
            reported << name + QLatin1Char(':') + page.value("page_code").toString() + QLatin1Char(':')
                            + element.value("element_name").toString();
        };
    }

    void init()
    {
        Common::Instance()->setGuide(false);
        Common::Instance()->m_holdCanvas = false;
        makeWindow();
    }

    void cleanupTestCase()
    {
        window.reset();
        WindowHostRecorder::uninstall();
        JxPageHost::instance()->clearHooks();
        JxMainWindow::setPageTiming(JxMainWindow::PageTiming());
    }

    // The canvas page is built with the window: the design window beside the
    // AI panel in the stack, made once.
    void canvasPageIsMadeOnce()
    {
        View_MainWindow* design = window->designWindow();
        QVERIFY(design);
        QVERIFY(window->canvasCommon());
        QCOMPARE(design->parentWidget(), window->canvasContainer());
        QVERIFY(window->stack()->indexOf(window->canvasContainer()) >= 0);
        QCOMPARE(window->aiChatWidget()->parentWidget(), window->canvasContainer());
        const int pagesInStack = window->stack()->count();
        QSignalSpy created(window.get(), &JxMainWindow::sig_designWindowCreated);
        window->createViewEidtor();
        QCOMPARE(window->designWindow(), design);
        QCOMPARE(window->stack()->count(), pagesInStack);
        QCOMPARE(created.count(), 0);
        QVERIFY(window->dataIsEmpty());
    }

    void titleBarTextsAndDelayedOpening_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("homeActive");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("opened");
        // The page the home tab shows when it is not the home page.
        QTest::addColumn<QString>("homeTabPage");
        QTest::newRow("home") << 0 << true << "[0, false]" << int(PAGE_HOME) << QString();
        QTest::newRow("canvas") << 1 << true << "[1, false, false]" << int(PAGE_CANVAS) << QString();
        QTest::newRow("preview") << 3 << true << "[1, true]" << int(PAGE_MAKE_VIEW) << QString();
        QTest::newRow("execution") << 4 << true << "[1, true, true]" << int(PAGE_MAKE_EXE) << QString();
        QTest::newRow("finished") << 5 << true << "[1, true, true]" << int(PAGE_MAKE_FINISH) << QString();
        // The main page beside the upload page shows its upload panel.
        QTest::newRow("upload from home") << 6 << true << "[0, false, true]" << int(PAGE_UPLOAD) << QString();
        QTest::newRow("home tab showing the upload page")
            << 0 << true << "[0, false, true]" << int(PAGE_UPLOAD) << QStringLiteral("upload");
        QTest::newRow("upload from canvas") << 6 << false << "[1, false]" << int(PAGE_UPLOAD) << QString();
        QTest::newRow("manual") << 7 << true << "[3, false]" << int(PAGE_MANUAL) << QString();
        QTest::newRow("no page 2") << 2 << true << "" << int(PAGE_HOME) << QString();
        QTest::newRow("no page 9") << 9 << true << "" << int(PAGE_HOME) << QString();
    }

    void titleBarTextsAndDelayedOpening()
    {
        QFETCH(int, page);
        QFETCH(bool, homeActive);
        QFETCH(QString, text);
        QFETCH(int, opened);
        QFETCH(QString, homeTabPage);
        if (page == PAGE_UPLOAD || opened == PAGE_UPLOAD)
            window->showUploadView(-1);  // the show type goes to an existing page
        if (!homeActive)
            window->showCanvasView();
        window->showMainPage();
        if (!homeTabPage.isEmpty())
            window->tabButton(BAR_HOME_TAB)->setProperty("page", homeTabPage);
        QSignalSpy toWeb(&shared, &JxWebCommon::sigSendMsgToWeb);
        window->titlerbarClick(page);
        QCOMPARE(toWeb.count(), 1);
        QCOMPARE(toWeb.at(0), (QList<QVariant>{"MainPage", "titlerbarClick", text}));
        if (page == PAGE_MAKE_FINISH) {
            // The finished step opens at once.
            QCOMPARE(int(window->currentPage()), opened);
            QVERIFY(!window->stack()->isVisible());
        } else if (opened != PAGE_HOME) {
            QCOMPARE(int(window->currentPage()), int(PAGE_HOME));
        }
        QTRY_COMPARE(int(window->currentPage()), opened);
        if (opened == PAGE_UPLOAD) {
            QVERIFY(window->uploadPage());
            QCOMPARE(window->uploadPage()->showType(), homeActive ? 0 : 1);
            QVERIFY(window->tabButton(homeActive ? BAR_HOME_TAB : BAR_CANVAS_TAB)->isChecked());
        }
    }

    // Opening home starts a new make session for the analytics, keyed by
    // this computer's identifier.
    void homeRequestRefreshesTheMakeSession()
    {
        window->showCanvasView();
        testsupport::TrackRecorder::clear();
        window->titlerbarClick(PAGE_HOME);
        const std::string expected =
            "refreshMakeSessionId:key_session_id=" + Jxen::JxHelper::getDeviceUuid().toUtf8().toStdString();
        QTRY_COMPARE(window->currentPage(), PAGE_HOME);
        const std::vector<std::string> calls = testsupport::TrackRecorder::calls();
        QCOMPARE(std::count(calls.begin(), calls.end(), expected), 1);
    }

    void twoQuickRequestsOpenBothInOrder()
    {
        window->titlerbarClick(PAGE_CANVAS);
        window->titlerbarClick(PAGE_MANUAL);
        QTRY_COMPARE(window->currentPage(), PAGE_MANUAL);
        QCOMPARE(window->pageHistory(), (QList<int>{PAGE_CANVAS, PAGE_MANUAL}));
    }

    // Tabs clicked one right after the other: each click tells the main page
    // its page at once, and the pages open in order. An earlier click's
    // open does not tell the main page its page again after a later click
    // told it another: the main page would show the earlier page for a
    // moment, until the later click's page opens.
    void quickTabClicksLeaveTheMainPageOnTheLastClick_data()
    {
        QTest::addColumn<int>("shownFirst");
        QTest::addColumn<QList<int>>("clicks");
        QTest::newRow("home, then canvas") << int(PAGE_CANVAS) << QList<int>{PAGE_HOME, PAGE_CANVAS};
        QTest::newRow("canvas, then home") << int(PAGE_HOME) << QList<int>{PAGE_CANVAS, PAGE_HOME};
        QTest::newRow("home, canvas, home") << int(PAGE_CANVAS) << QList<int>{PAGE_HOME, PAGE_CANVAS, PAGE_HOME};
    }

    void quickTabClicksLeaveTheMainPageOnTheLastClick()
    {
        QFETCH(int, shownFirst);
        QFETCH(QList<int>, clicks);
        if (shownFirst == PAGE_CANVAS)
            window->showCanvasView();
        else
            window->showMainPage();
        const auto told = [](int page) {
            return QList<QVariant>{"MainPage", "titlerbarClick",
                                   page == PAGE_HOME ? "[0, false]" : "[1, false, false]"};
        };
        QSignalSpy toWeb(&shared, &JxWebCommon::sigSendMsgToWeb);
        for (const int page : clicks)
            window->titlerbarClick(page);
        QCOMPARE(toWeb.count(), clicks.size());
        letQueuedPageOpensRun();
        QCOMPARE(int(window->currentPage()), clicks.last());
        for (int i = clicks.size(); i < toWeb.count(); ++i)
            QCOMPARE(toWeb.at(i), told(clicks.last()));
    }

    // Make pressed right after a click on the canvas tab: the tab's pending
    // open must not take the user back from the make page.
    void aPageShownAfterATabClickWinsOverItsPendingOpen()
    {
        window->showCanvasView();
        window->titlerbarClick(PAGE_CANVAS);
        window->showMakeView(PAGE_MAKE_VIEW);
        letQueuedPageOpensRun();
        QCOMPARE(window->currentPage(), PAGE_MAKE_VIEW);
        QVERIFY(window->makeViewIsVisible());
    }

    // Two tabs clicked one right after the other, and before their pages
    // open the main page asks for a page: its late answer to the guide's end
    // or to a project loaded leaves the clicks to open in order (the last
    // click wins); a page the user opened from the main page wins over them.
    void aPageTheProgramOpensLeavesTheTabClicksPending_data()
    {
        QTest::addColumn<int>("firstTab");
        QTest::addColumn<int>("secondTab");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("data");
        QTest::addColumn<int>("shown");
        QTest::newRow("home for the guide's end")
            << int(PAGE_HOME) << int(PAGE_CANVAS) << int(PAGE_HOME) << R"({"unasked":true})" << int(PAGE_CANVAS);
        QTest::newRow("canvas for a loaded project")
            << int(PAGE_CANVAS) << int(PAGE_HOME) << int(PAGE_CANVAS) << R"({"unasked":true})" << int(PAGE_HOME);
        QTest::newRow("home from the main page's button")
            << int(PAGE_HOME) << int(PAGE_CANVAS) << int(PAGE_HOME) << "" << int(PAGE_HOME);
    }

    void aPageTheProgramOpensLeavesTheTabClicksPending()
    {
        QFETCH(int, firstTab);
        QFETCH(int, secondTab);
        QFETCH(int, page);
        QFETCH(QString, data);
        QFETCH(int, shown);
        window->showCanvasView();
        QSignalSpy toWeb(&shared, &JxWebCommon::sigSendMsgToWeb);
        window->titlerbarClick(firstTab);
        window->titlerbarClick(secondTab);
        window->showTargetPage(page, data);
        letQueuedPageOpensRun();
        QCOMPARE(int(window->currentPage()), shown);
        QCOMPARE(window->stack()->isVisible(), shown == PAGE_CANVAS);
        // The main page was last told the page the window shows.
        QCOMPARE(toWeb.last(), (QList<QVariant>{"MainPage", "titlerbarClick",
                                                shown == PAGE_HOME ? "[0, false]" : "[1, false, false]"}));
    }

    // Quick page changes around a make page that holds a job, each ending on
    // a page whose widgets agree with it: steps are "canvas" (the canvas
    // shown), "make" (Make pressed: a job), "back" (the make page's back),
    // "tab" (a click on the canvas tab), "upload" (the upload page opened),
    // "uploaded" (the upload page hands over to the canvas), "k9 off" / "k9
    // on" (the machine signals taken for the calibration and given back) and
    // "finish" (the make finished). The make page stays usable afterwards.
    void quickPageChangesAroundAMakeJob_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("landed");
        QTest::newRow("back, then the canvas opens") << QStringList{"canvas", "make", "back"} << int(PAGE_CANVAS);
        QTest::newRow("back, then Make before the canvas opens")
            << QStringList{"canvas", "make", "back", "make"} << int(PAGE_MAKE_VIEW);
        QTest::newRow("canvas, make, canvas quickly")
            << QStringList{"canvas", "make", "canvas", "make", "canvas"} << int(PAGE_CANVAS);
        QTest::newRow("canvas tab while the preview shows")
            << QStringList{"canvas", "make", "canvas", "tab", "make"} << int(PAGE_MAKE_VIEW);
        QTest::newRow("upload to the canvas while make is up")
            << QStringList{"canvas", "make", "upload", "uploaded"} << int(PAGE_CANVAS);
        QTest::newRow("upload to the canvas, then Make")
            << QStringList{"canvas", "make", "upload", "uploaded", "make"} << int(PAGE_MAKE_VIEW);
        QTest::newRow("machine signals move during the switch")
            << QStringList{"canvas", "make", "back", "k9 off", "k9 on"} << int(PAGE_CANVAS);
        QTest::newRow("finished, then Make") << QStringList{"canvas", "make", "finish", "make"} << int(PAGE_MAKE_VIEW);
    }

    void quickPageChangesAroundAMakeJob()
    {
        QFETCH(QStringList, steps);
        QFETCH(int, landed);
        for (const QString& step : qAsConst(steps)) {
            if (step == QLatin1String("canvas")) {
                window->showCanvasView();
            } else if (step == QLatin1String("make")) {
                makeJob();
            } else if (step == QLatin1String("back")) {
                emit window->existingMakePage()->sig_cancel();
            } else if (step == QLatin1String("tab")) {
                canvasTab()->click();
            } else if (step == QLatin1String("upload")) {
                window->showUploadView(-1);
            } else if (step == QLatin1String("uploaded")) {
                emit window->uploadPage()->showCanvas();
            } else if (step == QLatin1String("k9 off") || step == QLatin1String("k9 on")) {
                window->connectAdapterK9(step == QLatin1String("k9 on"));
            } else if (step == QLatin1String("finish")) {
                window->onMakeView(QStringLiteral("{\"id\":\"makeFinish\"}"), nullptr);
            } else {
                QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
            }
        }
        letQueuedPageOpensRun();
        QCOMPARE(int(window->currentPage()), landed);
        QVERIFY(window->stack()->isVisible());
        if (landed == PAGE_CANVAS) {
            QCOMPARE(window->stack()->currentWidget(), window->canvasContainer());
            QCOMPARE(canvasTab()->property("page").toString(), QStringLiteral("canvas"));
            // Make works from here.
            makeJob();
            letQueuedPageOpensRun();
        }
        QCOMPARE(window->currentPage(), PAGE_MAKE_VIEW);
        MakePageWindow* page = window->existingMakePage();
        QCOMPARE(window->stack()->currentWidget(), page);
        QCOMPARE(canvasTab()->property("page").toString(), QStringLiteral("make_view"));
        QTRY_COMPARE(page->findChildren<MaterSetWidget*>().size(), 1);
    }

    void historyKeepsEachPageOnceAndPurgesCanvasPages()
    {
        window->showCanvasView();
        window->showMakeView(PAGE_MAKE_VIEW);
        window->showManualView();
        window->showUploadView(-1);
        window->showCanvasView();
        window->showMainPage();
        QCOMPARE(window->pageHistory(), (QList<int>{3, 7, 6, 1, 0}));
        window->purgeCanvasPages();
        QCOMPARE(window->pageHistory(), (QList<int>{7, 0}));
    }

    void previousPageAfterClosingTheManual()
    {
        window->showMainPage();
        window->showCanvasView();
        window->showManualView();
        window->showMainPage();
        window->showCanvasView();
        window->showManualView();
        QCOMPARE(window->pageHistory(), (QList<int>{0, 1, 7}));
        window->addTab(PAGE_MANUAL);
        emit window->tabButton(BAR_MANUAL_TAB)->sig_close();
        QCOMPARE(window->pageHistory(), QList<int>{0});
        QTRY_COMPARE(window->currentPage(), PAGE_CANVAS);
        QCOMPARE(window->pageHistory(), (QList<int>{0, 1}));
    }

    void previousPageOfAnEmptyHistoryIsHome()
    {
        QVERIFY(window->pageHistory().isEmpty());
        QSignalSpy toWeb(&shared, &JxWebCommon::sigSendMsgToWeb);
        window->showPrePage();
        QCOMPARE(toWeb.count(), 1);
        QCOMPARE(toWeb.at(0).at(2).toString(), QStringLiteral("[0, false]"));
    }

    void canvasTabReopensItsStep_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("text");
        QTest::newRow("execution") << "make_exe"
                                   << "[1, true, true]";
        QTest::newRow("preview") << "make_view"
                                 << "[1, true]";
        QTest::newRow("finished") << "make_finish"
                                  << "[1, true, true]";
        QTest::newRow("canvas") << "canvas"
                                << "[1, false, false]";
        QTest::newRow("no tab") << ""
                                << "[1, false, false]";
    }

    void canvasTabReopensItsStep()
    {
        QFETCH(QString, page);
        QFETCH(QString, text);
        if (!page.isEmpty()) {
            window->addTab(PAGE_CANVAS);
            canvasTab()->setProperty("page", page);
        }
        QSignalSpy toWeb(&shared, &JxWebCommon::sigSendMsgToWeb);
        window->canvasTabClick();
        QCOMPARE(toWeb.count(), 1);
        QCOMPARE(toWeb.at(0).at(2).toString(), text);
    }

    // A click on the canvas tab opens the page its "page" property names (an
    // unknown text the finished step, at once); with the canvas held it
    // always opens the canvas. The upload page then hangs on the canvas tab.
    void canvasTabClickOpensItsPage_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("held");
        QTest::addColumn<QString>("text");
        QTest::newRow("canvas") << "canvas" << false << "[1, false, false]";
        QTest::newRow("upload") << "upload" << false << "[1, false]";
        QTest::newRow("preview") << "make_view" << false << "[1, true]";
        QTest::newRow("execution") << "make_exe" << false << "[1, true, true]";
        QTest::newRow("other text") << "main" << false << "[1, true, true]";
        QTest::newRow("held canvas") << "make_exe" << true << "[1, false, false]";
    }

    void canvasTabClickOpensItsPage()
    {
        QFETCH(QString, page);
        QFETCH(bool, held);
        QFETCH(QString, text);
        window->addTab(PAGE_CANVAS);
        canvasTab()->setProperty("page", page);
        Common::Instance()->m_holdCanvas = held;
        QSignalSpy toWeb(&shared, &JxWebCommon::sigSendMsgToWeb);
        canvasTab()->click();
        QCOMPARE(toWeb.count(), 1);
        QCOMPARE(toWeb.at(0).at(2).toString(), text);
        if (page == QLatin1String("main"))
            QCOMPARE(window->currentPage(), PAGE_MAKE_FINISH);
        Common::Instance()->m_holdCanvas = false;
    }

    void canvasPageReadsTheLastUnit_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<bool>("present");
        QTest::addColumn<bool>("inch");
        QTest::newRow("inch") << "inch" << true << true;
        QTest::newRow("mm") << "mm" << true << false;
        QTest::newRow("cm") << "cm" << true << false;
        QTest::newRow("missing") << "" << false << false;
    }

    void canvasPageReadsTheLastUnit()
    {
        QFETCH(QString, unit);
        QFETCH(bool, present);
        QFETCH(bool, inch);
        Common::Instance()->setMetric(!inch);
        writeUnitFile(present ? &unit : nullptr);
        window->showCanvasView();
        QCOMPARE(Common::Instance()->getMetric(), inch);
        QCOMPARE(window->stack()->currentWidget(), window->canvasContainer());
        QVERIFY(window->stack()->isVisible());
        QVERIFY(window->upperBar()->isVisible());
        QCOMPARE(canvasTab()->property("page").toString(), QStringLiteral("canvas"));
        writeUnitFile(nullptr);
        Common::Instance()->setMetric(false);
    }

    // showMakeView from a current page to a step.
    void makeSteps_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("tabPage");
        QTest::addColumn<int>("cancels");
        QTest::addColumn<bool>("stackShown");
        QTest::addColumn<bool>("stackFirst");
        QTest::newRow("canvas to preview") << 1 << 3 << "make_view" << 0 << true << false;
        QTest::newRow("preview to execution") << 3 << 4 << "make_exe" << 0 << true << true;
        QTest::newRow("execution back to preview") << 4 << 3 << "make_view" << 1 << true << true;
        QTest::newRow("execution again") << 4 << 4 << "make_exe" << 0 << true << true;
        QTest::newRow("execution to finished") << 4 << 5 << "make_finish" << 0 << false << true;
        QTest::newRow("preview to finished") << 3 << 5 << "make_finish" << 0 << false << false;
        QTest::newRow("finished to preview") << 5 << 3 << "make_view" << 0 << true << false;
        QTest::newRow("finished to execution") << 5 << 4 << "make_exe" << 0 << true << true;
        QTest::newRow("finished again") << 5 << 5 << "make_finish" << 0 << false << false;
    }

    void makeSteps()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, tabPage);
        QFETCH(int, cancels);
        QFETCH(bool, stackShown);
        QFETCH(bool, stackFirst);
        window->showCanvasView();
        if (from != PAGE_CANVAS)
            window->showMakeView(from);
        const QList<int> history = window->pageHistory();
        QSignalSpy cancel(window.get(), &JxMainWindow::sig_cancel);
        window->showMakeView(to);
        QCOMPARE(canvasTab()->property("page").toString(), tabPage);
        QCOMPARE(cancel.count(), cancels);
        QCOMPARE(window->currentPage(), Page_Type(to));
        QCOMPARE(window->stack()->isVisible(), stackShown);
        QCOMPARE(window->splitter()->widget(0) == window->stack(), stackFirst);
        QVERIFY(window->existingMakePage());
        if (from == to)
            QCOMPARE(window->pageHistory(), history);
        if (to == PAGE_MAKE_FINISH)
            QVERIFY(window->mainPageView()->isVisible());
        if (to != PAGE_MAKE_FINISH)
            QCOMPARE(window->stack()->currentWidget(), window->existingMakePage());
        QVERIFY(window->makeViewIsVisible());
    }

    void makePageIsMadeOnceAndWired()
    {
        QList<MakePageWindow*> created;
        connect(window.get(), &JxMainWindow::sig_makePageCreated, this,
                [&created](MakePageWindow* page) { created << page; });
        window->showMakeView(PAGE_MAKE_VIEW);
        window->showMakeView(PAGE_MAKE_EXE);
        window->showCanvasView();
        window->showMakeView(PAGE_MAKE_VIEW);
        MakePageWindow* page = window->existingMakePage();
        QCOMPARE(created, QList<MakePageWindow*>{page});

        // The page's cancel goes back to the canvas; its cut end hides the stack.
        host.calls.clear();
        emit page->sig_cancel();
        QVERIFY(host.calls.contains(QStringLiteral("sendMsg:MainPage:onHideMakePage:")));
        QVERIFY(!window->stack()->isVisible());
        QTRY_COMPARE(window->currentPage(), PAGE_CANVAS);
        window->showMakeView(PAGE_MAKE_VIEW);
        emit page->sig_cutFinish();
        QVERIFY(!window->stack()->isVisible());

        // A refused mat move shows an error toast over the window for 3 s.
        emit page->sig_movePlateToast(QStringLiteral("cut_UnableMoveToPlate"));
        const QList<Jxen::JxToastEx*> toasts = window->findChildren<Jxen::JxToastEx*>();
        QCOMPARE(toasts.size(), 1);
        QCOMPARE(toasts.at(0)->type(), Jxen::JxToastEx::Error);
        QCOMPARE(toasts.at(0)->textLabel()->text(), QStringLiteral("cut_UnableMoveToPlate"));
        QCOMPARE(toasts.at(0)->pos().y(), window->mapToGlobal(QPoint(0, 200)).y());

        // The main window's make signals reach the page's slots.
        QSignalSpy materialOnPage(window.get(), &JxMainWindow::sig_materPbClicked);
        MATER_INFO info;
        info.localizedName = QStringLiteral("Vinyl");
        emit window->sig_materPbClicked(QStringLiteral("Vinyl"), info);
        QCOMPARE(materialOnPage.count(), 1);
        QVERIFY(QObject::disconnect(window.get(), &JxMainWindow::sig_guideFeedPaperRead, page,
                                    &MakePageWindow::slot_guideFeedPaperRead));
        QVERIFY(
            QObject::disconnect(window.get(), &JxMainWindow::sig_updateMater, page, &MakePageWindow::slot_updateMater));
    }

    // The job's make step (kept in the shared state) reaches the web title:
    // all mats done reads "all completed", other steps refresh the guide overlay.
    void makeStepsReachTheWebTitle()
    {
        window->showMakeView(PAGE_MAKE_VIEW);
        Common* common = Common::Instance();
        common->setK7MakeStepType(0);
        common->setGuide(true);
        QSignalSpy overlay(&shared, &JxWebCommon::guideOverlayChange);
        QSignalSpy title(&shared, &JxWebCommon::titleTextChange);
        common->setK7MakeStepType(2);
        QCOMPARE(overlay.count(), 1);
        QCOMPARE(overlay.at(0).at(0).toBool(), true);
        QCOMPARE(title.count(), 0);
        common->setK7MakeStepType(4);
        QCOMPARE(overlay.count(), 1);
        QCOMPARE(shared.property("titleText").toString(), QStringLiteral("cut_AllCompleted"));
        common->setK7MakeStepType(0);
        common->setGuide(false);
    }

    void makeViewVisibleFollowsTheCanvasTab_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("visible");
        QTest::newRow("preview") << "make_view" << true;
        QTest::newRow("execution") << "make_exe" << true;
        QTest::newRow("finished") << "make_finish" << true;
        QTest::newRow("canvas") << "canvas" << false;
        QTest::newRow("upload") << "upload" << false;
    }

    void makeViewVisibleFollowsTheCanvasTab()
    {
        QFETCH(QString, page);
        QFETCH(bool, visible);
        QVERIFY(!window->makeViewIsVisible());  // no canvas tab yet
        window->addTab(PAGE_CANVAS);
        canvasTab()->setProperty("page", page);
        QCOMPARE(window->makeViewIsVisible(), visible);
    }

    void nextStepTellsThePageBeforeTheExecutionStepOpens()
    {
        window->showMakeView(PAGE_MAKE_VIEW);
        host.calls.clear();
        window->onNext({}, QStringLiteral("CardBasePlate"));
        QCOMPARE(host.calls.size(), 2);
        QCOMPARE(host.calls.at(0), QStringLiteral("sendMsg:MainPage:onMakeViewType:1"));
        const QString prefix = QStringLiteral("sendMsg:MainPage:onMakeTypeList:");
        QVERIFY(host.calls.at(1).startsWith(prefix));
        const QJsonObject list = QJsonDocument::fromJson(host.calls.at(1).mid(prefix.size()).toUtf8()).object();
        QCOMPARE(list.value("typeList").toArray(), QJsonArray());
        QCOMPARE(list.value("plateType").toString(), QStringLiteral("CardBasePlate"));
        QVERIFY(list.contains("curMachine"));
        QVERIFY(host.calls.at(1).contains(QLatin1Char('\n')));  // indented
        QCOMPARE(window->currentPage(), PAGE_MAKE_VIEW);
        QTRY_COMPARE(window->currentPage(), PAGE_MAKE_EXE);
    }

    void hidingTheMakeViewWithoutAPage()
    {
        window->showCanvasView();
        window->setMakeViewVisible(false, true);
        QVERIFY(!window->stack()->isVisible());
        QVERIFY(!window->existingMakePage());
        window->setMakeViewVisible(true, false);
        QVERIFY(window->stack()->isVisible());
    }

    // Hiding with clearing empties an idle page; on a K9 the packet stream
    // forgets its job too (a paused stream runs again, its watchdog stops).
    void hidingTheMakeViewClearsAnIdlePage_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("clear");
        QTest::addColumn<bool>("streamCleared");
        QTest::newRow("K9 cleared") << "M760" << true << true;
        QTest::newRow("K9 only hidden") << "M760" << false << false;
        QTest::newRow("K8 cleared") << "M74" << true << false;
    }

    void hidingTheMakeViewClearsAnIdlePage()
    {
        QFETCH(QString, model);
        QFETCH(bool, clear);
        QFETCH(bool, streamCleared);
        Common* common = Common::Instance();
        const Jxen::_Jx_DEVICE_DATA previous = common->getCurrentDevice();
        Jxen::_Jx_DEVICE_DATA device;
        device.type = model;
        common->setCurrentDeviceData(device);
        window->showMakeView(PAGE_MAKE_VIEW);
        QVERIFY(!window->existingMakePage()->checkMakeCutting());
        PLT_Manager* plt = PLT_Manager::Instance();
        plt->clear();
        plt->pause(false);
        QVERIFY(!plt->isRunning());
        window->setMakeViewVisible(false, clear);
        QVERIFY(!window->stack()->isVisible());
        QCOMPARE(plt->isRunning(), streamCleared);
        QCOMPARE(plt->isWatchdogActive(), !streamCleared);
        plt->clear();
        common->setCurrentDeviceData(previous);
    }

    // The K8 / K9 switch reaches the make page when there is one and
    // re-initialises the calibration bridge whenever the page lets go.
    void machineSignalSwitchReachesThePage()
    {
        int initCali = 0;
        JxPageHost::instance()->initCaliHook = [&initCali] { ++initCali; };
        Common* common = Common::Instance();
        const Jxen::_Jx_DEVICE_DATA previous = common->getCurrentDevice();
        Jxen::_Jx_DEVICE_DATA k9;
        k9.type = QStringLiteral("M760");
        common->setCurrentDeviceData(k9);
        window->connectAdapterK9(false);  // no make page yet
        QCOMPARE(initCali, 1);
        window->connectAdapterK9(true);
        QCOMPARE(initCali, 1);

        window->showMakeView(PAGE_MAKE_VIEW);
        QSignalSpy checking(window->existingMakePage(), &MakePageWindow::sig_materialChecking);
        window->connectAdapterK9(false);
        QCOMPARE(initCali, 2);
        emit Jxen::DeviceManager::instance().sig_materialChecking(false, true);
        QCOMPARE(checking.count(), 0);
        window->connectAdapterK9(true);
        emit Jxen::DeviceManager::instance().sig_materialChecking(false, true);
        QCOMPARE(checking.count(), 1);
        JxPageHost::instance()->initCaliHook = nullptr;
        common->setCurrentDeviceData(previous);
    }

    void swappingTwiceRestoresTheOrder()
    {
        QWidget* first = window->splitter()->widget(0);
        window->swapWebAndStack(true);
        QCOMPARE(window->splitter()->widget(1), first);
        window->swapWebAndStack(true);
        QCOMPARE(window->splitter()->widget(0), first);
    }

    // --- Upload page ---

    void uploadPageFollowsWhereItWasOpened_data()
    {
        QTest::addColumn<bool>("fromCanvas");
        QTest::newRow("from home") << false;
        QTest::newRow("from the canvas") << true;
    }

    void uploadPageFollowsWhereItWasOpened()
    {
        QFETCH(bool, fromCanvas);
        if (fromCanvas)
            window->showCanvasView();
        window->showUploadView(2);
        UploadPageWindow* page = window->uploadPage();
        QVERIFY(page);
        QCOMPARE(page->preIndex(), 2);
        QCOMPARE(window->upperBar()->isVisible(), fromCanvas);
        QCOMPARE(window->stack()->currentWidget(), page);
        QVERIFY(window->stack()->isVisible() && window->mainPageView()->isVisible());
        QCOMPARE(window->currentPage(), PAGE_UPLOAD);
        // Opened again: the same page, moved to the end of the history.
        window->showManualView();
        window->showUploadView(0);
        QCOMPARE(window->uploadPage(), page);
        QCOMPARE(window->pageHistory().count(PAGE_UPLOAD), 1);
        QCOMPARE(window->pageHistory().last(), int(PAGE_UPLOAD));
    }

    void uploadPageReachesTheCanvas()
    {
        window->showUploadView(-1);
        UploadPageWindow* page = window->uploadPage();
        QSignalSpy loading(window->designWindow(), &View_MainWindow::sig_showLoading);
        host.calls.clear();
        emit page->sig_addSvgData(QByteArray("<svg xmlns='http://www.w3.org/2000/svg'/>"), QStringLiteral("logo"),
                                  true);
        QCOMPARE(host.calls, QStringList{"sendMsg:MainPage:JumpPage:MainPage/Canvas/Project"});
        QCOMPARE(loading.count(), 1);
        host.calls.clear();
        emit page->sig_showLoading();
        emit page->sig_hideLoading();
        QCOMPARE(host.calls, (QStringList{"showCanvasLoading", "hideCanvasLoading"}));
        emit page->showCanvas();
        QVERIFY(canvasTab() && canvasTab()->isChecked());
        QTRY_COMPARE(window->currentPage(), PAGE_CANVAS);
        // The canvas's answer is taken by the shown page only as the answer
        // to its library's "+": the canvas comes to the front with a toast
        // over the main window, and the loading view ends. A late answer to
        // an addition made elsewhere leaves the page alone.
        const auto toasts = [this] { return window->findChildren<Jxen::JxToastEx*>(); };
        const int before = toasts().size();
        window->showUploadView(-1);
        QCOMPARE(window->currentPage(), PAGE_UPLOAD);
        host.calls.clear();
        window->loadSVGSuccess(true);
        QCOMPARE(toasts().size(), before);
        QVERIFY(host.calls.isEmpty());
        QCOMPARE(window->currentPage(), PAGE_UPLOAD);
        QTemporaryDir folder;
        const SourceImageInfo kept = testsupport::keptLibraryItem(folder, QStringLiteral("dot"));
        QVERIFY(!kept.materialFileKey.isEmpty());
        const int elements = window->designWindow()->getCanvasELementData().size();
        page->filterPage()->slot_addToCanvas(kept);
        QTRY_COMPARE_WITH_TIMEOUT(window->designWindow()->getCanvasELementData().size(), elements + 1, 30000);
        QCOMPARE(window->currentPage(), PAGE_UPLOAD);
        // The answer, as the application's editor host hands it on.
        host.calls.clear();
        window->loadSVGSuccess(true);
        QCOMPARE(toasts().size(), before + 1);
        QCOMPARE(toasts().last()->textLabel()->text(), ImageFilterPageView::tr("cut_AddToCanvasSuccess"));
        QVERIFY(host.calls.contains(QStringLiteral("hideCanvasLoading")));
        QTRY_COMPARE(window->currentPage(), PAGE_CANVAS);
        QVERIFY(canvasTab()->isChecked());
    }

    void uploadPageOpensTheEditPage()
    {
        QTemporaryDir dir;
        QImage picture(300, 120, QImage::Format_ARGB32);
        picture.fill(QColor(30, 140, 90));
        UploadPageWindow* page = openInUploadPage(picture, dir.filePath(QStringLiteral("kitten.png")));
        QVERIFY(page);
        ImageEditPageView* edit = page->editPage();
        QCOMPARE(edit->currentData().name, QStringLiteral("kitten"));
        QCOMPARE(edit->canvas()->getImageData().curImage.size(), QSize(300, 120));
        QCOMPARE(edit->historySize(), 1);
        QVERIFY(edit->canExitDirectly());
        QCOMPARE(host.calls, (QStringList{"showCanvasLoading", "hideCanvasLoading"}));

        // Continue: the conversion-type page, whose layers preview comes from
        // the window's conversion worker.
        page->continueButton()->click();
        ChoseConverPageView* conver = page->converPage();
        QTRY_VERIFY(conver && conver->isVisible());
        QVERIFY(!page->continueButton()->isEnabled());  // layers: not converted yet
        QTRY_VERIFY_WITH_TIMEOUT(conver->layersConverted, 60000);
        QVERIFY(!conver->layersCard()->storedPreview().isNull());
        // The flat picture goes onto the canvas and into the local history
        // (opened at start-up by the application).
        UploadDBManager::instance()->init();
        QSignalSpy added(page, &UploadPageWindow::sig_addSvgData);
        conver->flatCard()->click();
        QVERIFY(page->continueButton()->isEnabled());
        QCOMPARE(page->continueButton()->text(), UploadPageWindow::tr("cut_upload"));
        Jxen::JxConfigManager::instance()->setFirstUpload(false);
        Jxen::JxConfigManager::instance()->setUploadSetting(0);
        page->continueButton()->click();
        QTRY_COMPARE(added.count(), 1);
        QVERIFY(added.first().at(0).toByteArray().contains("<svg"));
        QCOMPARE(added.first().at(1).toString(), QStringLiteral("kitten"));
        QVERIFY(!page->editPage() && !page->converPage());
        QTRY_COMPARE(window->currentPage(), PAGE_CANVAS);
    }

    // The layered road on the real main window: a two-colour picture goes
    // through the edit and conversion pages to the layer page, whose
    // conversion choices (one for each count of the colours it holds) come
    // from the window's worker; the chosen
    // conversion is saved on this computer and lands on the design canvas.
    void uploadPageLayeredRoadReachesTheCanvas()
    {
        QTemporaryDir dir;
        QImage picture(90, 60, QImage::Format_ARGB32);
        picture.fill(QColor(240, 200, 20));
        for (int y = 15; y < 45; ++y) {
            for (int x = 10; x < 40; ++x)
                picture.setPixel(x, y, qRgb(20, 20, 140));
            for (int x = 50; x < 80; ++x)
                picture.setPixel(x, y, qRgb(200, 20, 20));
        }
        UploadPageWindow* page = openInUploadPage(picture, dir.filePath(QStringLiteral("badge.png")));
        QVERIFY(page);
        page->continueButton()->click();
        ChoseConverPageView* conver = page->converPage();
        QTRY_VERIFY(conver && conver->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(conver->layersConverted, 60000);
        reported.clear();
        page->continueButton()->click();
        QCOMPARE(reported, QStringList{"PCElementClick:dorpc00052:single_multiple_layers"});
        UploadLayerPageView* layers = page->layerPage();
        QTRY_VERIFY(layers && layers->isVisible());
        QCOMPARE(page->backButton()->text(), UploadPageWindow::tr("cut_Pre"));
        // The blue and the red square on their plain yellow ground hold two
        // colours: the choices of one and of two, the two-colour one checked.
        QTRY_VERIFY_WITH_TIMEOUT(!layers->choiceButtons().isEmpty() && !layers->loadingItem()->isVisible(), 60000);
        QCOMPARE(layers->choiceButtons().size(), 2);
        QTRY_VERIFY_WITH_TIMEOUT(layers->choiceButtons().last()->isChecked(), 60000);
        QVERIFY(!layers->choiceButtons().first()->isChecked());
        QTRY_VERIFY(!layers->layerButtons().isEmpty());
        LayerListButton* choice = layers->choiceButtons().first();
        const QByteArray chosen = choice->getImageData().svgData;
        choice->click();
        // Saved on this computer by a signed-in user.
        UploadDBManager::instance()->init();
        Jxen::JxAccountManager::Instance()->setLoginState(true);
        Jxen::JxConfigManager::instance()->setFirstUpload(false);
        Jxen::JxConfigManager::instance()->setUploadSetting(0);
        QSignalSpy added(page, &UploadPageWindow::sig_addSvgData);
        const int before = window->designWindow()->getCanvasELementData().size();
        page->continueButton()->click();
        Jxen::JxAccountManager::Instance()->setLoginState(false);
        QCOMPARE(added.count(), 1);
        QCOMPARE(added.first().at(0).toByteArray(), chosen);
        QCOMPARE(added.first().at(1).toString(), QStringLiteral("badge"));
        QVERIFY(!page->layerPage() && !page->converPage() && !page->editPage());
        QTRY_COMPARE(window->currentPage(), PAGE_CANVAS);
        QTRY_VERIFY_WITH_TIMEOUT(window->designWindow()->getCanvasELementData().size() > before, 30000);
    }

    void webPageRequestsOpenPages_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("data");
        QTest::addColumn<int>("opened");
        QTest::newRow("canvas") << 1 << "" << int(PAGE_CANVAS);
        QTest::newRow("execution") << 4 << "" << int(PAGE_MAKE_EXE);
        QTest::newRow("manual") << 7 << "" << int(PAGE_MANUAL);
        QTest::newRow("upload") << 6 << "{\"preIndex\":3}" << int(PAGE_UPLOAD);
        QTest::newRow("upload, not JSON") << 6 << "three" << int(PAGE_UPLOAD);
        QTest::newRow("canvas with AI") << 10 << "" << int(PAGE_CANVAS);
        QTest::newRow("no page 2") << 2 << "" << int(PAGE_HOME);
        QTest::newRow("no page 11") << 11 << "" << int(PAGE_HOME);
    }

    void webPageRequestsOpenPages()
    {
        QFETCH(int, page);
        QFETCH(QString, data);
        QFETCH(int, opened);
        window->showTargetPage(page, data);
        QCOMPARE(int(window->currentPage()), opened);
        QCOMPARE(window->aiPanelShown(), page == PAGE_CANVAS_AI);
        if (page == PAGE_UPLOAD) {
            QCOMPARE(window->uploadPage()->preIndex(), data.startsWith('{') ? 3 : 0);
            // The home tab was checked: the page hangs on it.
            QCOMPARE(window->tabButton(BAR_HOME_TAB)->property("page").toString(), QStringLiteral("upload"));
            QCOMPARE(window->uploadPage()->showType(), 0);
        }
    }

    // --- Design window notices ---

    void designWindowNotices()
    {
        View_MainWindow* design = window->designWindow();
        QStringList calls;
        JxPageHost* pageHost = JxPageHost::instance();
        pageHost->showSettingViewHook = [&calls] { calls << "showSettingView"; };
        pageHost->setProjectNameHook = [&calls](const QString& name) { calls << "setProjectName:" + name; };
        host.calls.clear();
        emit design->sig_newCanvas();
        emit design->sig_resetProjectName();
        emit design->sig_changePage();
        QCOMPARE(host.calls, QStringList{"sendMsg:MainPage:NewCanvas:1"});
        QCOMPARE(calls, (QStringList{"setProjectName:", "showSettingView"}));
        pageHost->showSettingViewHook = nullptr;
        pageHost->setProjectNameHook = nullptr;
    }

    void layerPanelHelpStartsTheGuideOnTheMainPage()
    {
        bool connectionShown = true;
        JxPageHost::instance()->isDeviceConnectionVisibleHook = [&connectionShown] { return connectionShown; };
        window->showCanvasView();
        host.calls.clear();
        emit window->designWindow()->sig_layerCtrlFramHelp();
        QVERIFY(host.calls.isEmpty());  // the connection dialog is open
        connectionShown = false;
        Jxen::JxConfigManager* config = Jxen::JxConfigManager::instance();
        const bool guideConfigured = config->isBeginnerGuide();
        config->setBeginnerGuide(false);
        QSignalSpy toMain(mainBridge(), &JxWebCommon::qtToJs);
        emit window->designWindow()->sig_layerCtrlFramHelp();
        QCOMPARE(host.calls, QStringList{"sendMsg:MainPage:secondaryGuide:"});
        QVERIFY(Common::Instance()->isGuide());
        QCOMPARE(toMain.at(0).at(0).toString(), QStringLiteral("setGuide"));
        QCOMPARE(window->currentPage(), PAGE_HOME);
        JxPageHost::instance()->isDeviceConnectionVisibleHook = nullptr;
        Common::Instance()->setGuide(false);
        config->setBeginnerGuide(guideConfigured);
    }

    // --- Tabs ---

    void onlyHomeCanvasAndManualHaveTabs()
    {
        const int tabs = window->tabKeys().size();
        for (int page : {3, 4, 5, 6, 2, 10})
            window->addTab(page);
        QCOMPARE(window->tabKeys().size(), tabs);
        window->addTab(PAGE_CANVAS);
        window->addTab(PAGE_MANUAL);
        QCOMPARE(window->tabKeys().size(), tabs + 2);
        QCOMPARE(canvasTab()->property("tab_type").toString(), QStringLiteral("canvas"));
        QVERIFY(canvasTab()->m_bKeepOnClose);
        QVERIFY(window->tabButton(BAR_MANUAL_TAB)->isChecked());
        // A visible home tab stays as it is, unchecked.
        QVERIFY(!window->tabButton(BAR_HOME_TAB)->isChecked());
        window->addTab(PAGE_HOME);
        QVERIFY(!window->tabButton(BAR_HOME_TAB)->isChecked());
    }

    void closingTheCanvasTabAndAddingItAgain()
    {
        window->showAiChatPanel();
        window->showCanvasView();
        // The panel's choices go back to their defaults with the tab.
        window->aiChatController()->selectCount(2);
        window->aiChatController()->selectScaleStyle(2);
        WindowTabButton* tab = canvasTab();
        QSignalSpy toMain(mainBridge(), &JxWebCommon::qtToJs);
        window->closeCanvasTab();
        QVERIFY(tab->isHidden());
        QVERIFY(!window->aiPanelShown());
        QCOMPARE(window->aiChatController()->selectedImageCount(), 1);
        QCOMPARE(window->aiChatController()->selectedScaleType(), 0);
        QCOMPARE(toMain.at(0), (QList<QVariant>{"onCloseCanvasReset", ""}));
        QTRY_COMPARE(window->currentPage(), PAGE_HOME);
        window->addTab(PAGE_CANVAS);
        QCOMPARE(canvasTab(), tab);
        QVERIFY(!tab->isHidden());
        QVERIFY(tab->isChecked());
    }

    void canvasTabCloseAsksTheMainPage_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("dirty");
        QTest::addColumn<QString>("payload");
        QTest::newRow("canvas") << "canvas" << false << "{\n    \"canvasChange\": false,\n    \"inMake\": false\n}\n";
        QTest::newRow("changed canvas") << "canvas" << true
                                        << "{\n    \"canvasChange\": true,\n    \"inMake\": false\n}\n";
        QTest::newRow("make step") << "make_exe" << false
                                   << "{\n    \"canvasChange\": false,\n    \"inMake\": true\n}\n";
        QTest::newRow("changed upload") << "upload" << true
                                        << "{\n    \"canvasChange\": true,\n    \"inMake\": false\n}\n";
        QTest::newRow("clean upload") << "upload" << false << "";
    }

    void canvasTabCloseAsksTheMainPage()
    {
        QFETCH(QString, page);
        QFETCH(bool, dirty);
        QFETCH(QString, payload);
        window->addTab(PAGE_CANVAS);
        canvasTab()->setProperty("page", page);
        canvasTab()->setDirtyState(dirty);
        QSignalSpy toMain(mainBridge(), &JxWebCommon::qtToJs);
        QSignalSpy toWeb(&shared, &JxWebCommon::sigSendMsgToWeb);
        emit canvasTab()->sig_close();
        if (payload.isEmpty()) {
            // Straight back home without asking.
            QCOMPARE(toMain.count(), 0);
            QVERIFY(canvasTab()->isHidden());
            QCOMPARE(toWeb.at(0).at(2).toString(), QStringLiteral("[0, false]"));
        } else {
            QCOMPARE(toMain.count(), 1);
            QCOMPARE(toMain.at(0), (QList<QVariant>{"onCloseCanvasClick", payload}));
        }
        canvasTab()->setDirtyState(false);
    }

    void canvasTabTextAndPage()
    {
        // A name given before the tab exists is the text of the tab made later.
        window->updateProjectName(QStringLiteral("Named first"));
        window->resetCanvsTab();
        window->addTab(PAGE_CANVAS);
        QCOMPARE(canvasTab()->tabText(), QStringLiteral("Named first"));
        window->updateProjectName(QStringLiteral("Birthday card"));
        QCOMPARE(canvasTab()->tabText(), QStringLiteral("Birthday card"));
        canvasTab()->setProperty("page", QStringLiteral("make_exe"));
        window->resetCanvsTab();
        QCOMPARE(canvasTab()->property("page").toString(), QStringLiteral("canvas"));
    }

    void canvasChangeMarksTheTabAndTheUpperBar()
    {
        window->addTab(PAGE_CANVAS);
        int saves = 0;
        JxPageHost::instance()->saveCurrCanvasProjectHook = [&saves] { ++saves; };
        QQuickItem* bar = window->upperBar()->rootObject();
        QVERIFY(bar);
        bar->setProperty("makeVislable", true);
        bar->setProperty("saveVisable", true);
        emit window->designWindow()->canvasItemChange();
        QCOMPARE(saves, 1);
        QCOMPARE(bar->property("makeVislable").toBool(), false);  // nothing to cut
        QCOMPARE(bar->property("saveVisable").toBool(), false);   // empty canvas
        // A report of a design that did not change marks nothing.
        QVERIFY(!canvasTab()->isDirty());

        // A change of the design does; once it counts as saved, reports of
        // the same design leave the tab unmarked, and going back to the
        // design last saved clears the mark.
        View_MainWindow* design = window->designWindow();
        // Nothing unsaved to ask about: the sample opens at once.
        const auto openSample = [design] {
            bool opened = false;
            design->openSampleProject([&opened](bool done) { opened = done; });
            return opened;
        };
        QVERIFY(openSample());
        QVERIFY(canvasTab()->isDirty());
        QCOMPARE(bar->property("saveVisable").toBool(), true);
        window->clearDirty();
        emit design->canvasItemChange();
        QVERIFY(!canvasTab()->isDirty());
        design->editorView()->newCanvas();
        QVERIFY(canvasTab()->isDirty());
        QVERIFY(openSample());
        QVERIFY(!canvasTab()->isDirty());

        // During the beginner guide the tab is marked as elsewhere: what the
        // user made there is theirs, asked about before it goes.
        Common::Instance()->setGuide(true);
        design->editorView()->newCanvas();
        QVERIFY(canvasTab()->isDirty());
        Common::Instance()->setGuide(false);

        // Clearing: no dot, Save off.
        canvasTab()->setDirtyState(true);
        bar->setProperty("saveVisable", true);
        window->clearDirty();
        QVERIFY(!canvasTab()->isDirty());
        QCOMPARE(bar->property("saveVisable").toBool(), false);
        JxPageHost::instance()->saveCurrCanvasProjectHook = nullptr;
    }

    // --- AI chat panel ---

    void aiPanelTakesWhatTheWebPageLeaves_data()
    {
        QTest::addColumn<int>("webWidth");
        QTest::addColumn<bool>("onCanvas");
        QTest::addColumn<int>("panelWidth");  // 0: hidden
        QTest::newRow("300 on the canvas") << 300 << true << 160;
        QTest::newRow("320 on the canvas") << 320 << true << 140;
        QTest::newRow("459 on the canvas") << 459 << true << 1;
        QTest::newRow("460 on the canvas") << 460 << true << 0;
        QTest::newRow("600 on the canvas") << 600 << true << 0;
        QTest::newRow("300 on the home page") << 300 << false << 0;
    }

    void aiPanelTakesWhatTheWebPageLeaves()
    {
        QFETCH(int, webWidth);
        QFETCH(bool, onCanvas);
        QFETCH(int, panelWidth);
        if (onCanvas)
            window->showCanvasView();
        reported.clear();
        // Showing the panel prepares it: the loaded panel gets the current
        // language.
        Common::Instance()->setLanguageCode(QStringLiteral("de"));
        window->showAiChatPanel();
        QCOMPARE(reported, QStringList{"PCElementClick:dorpc00006:AImake"});
        QQuickWidget* panel = window->aiChatController()->attachedWidget();
        QVERIFY(panel);
        QTRY_VERIFY(panel->rootObject());
        window->showAiChatPanel();
        QCOMPARE(panel->rootObject()->property("i18n").toString(), QStringLiteral("de"));
        Common::Instance()->setLanguageCode(QStringLiteral("en"));
        window->resizeWeb(QStringLiteral("{\"width\": %1}").arg(webWidth));
        QCOMPARE(window->webWidth(), webWidth);
        if (onCanvas)
            QTRY_COMPARE(window->mainPageView()->width(), webWidth);
        window->updateAiChatGeometry();
        QCOMPARE(window->aiChatWidget()->isVisible(), panelWidth > 0);
        if (panelWidth > 0)
            QCOMPARE(window->aiChatWidget()->width(), panelWidth);
    }

    void aiPanelWaitsForTheCanvasPage()
    {
        window->resizeWeb(QStringLiteral("{\"width\": 300}"));
        window->showMakeView(PAGE_MAKE_VIEW);
        window->showAiChatPanel();
        QVERIFY(!window->aiChatWidget()->isVisible());
        window->showCanvasView();
        QTRY_COMPARE(window->mainPageView()->width(), 300);
        window->updateAiChatGeometry();
        QVERIFY(window->aiChatWidget()->isVisible());
        QSignalSpy preview(window->aiChatController(), &AIChatController::previewImageChanged);
        window->hideAiChatPanel();
        QVERIFY(!window->aiChatWidget()->isVisible());
        QCOMPARE(preview.count(), 1);
    }

    // The canvas page has the room it needs and the panel of what the user
    // adds stays: in the default 900 x 600 window the web panel narrows to
    // its smallest width beside the canvas; where narrowing it, down to that
    // width, leaves the design window the width of its whole tool bar, it
    // does so; in a window too narrow for that, or wider than it needs, it
    // stands at its own width, the canvas taking the rest. It follows the
    // window's size.
    void canvasTakesTheRoomBesideTheWebPanel()
    {
        window->showMainPage();
        window->resize(900, 600);
        QVERIFY(window->webWidth() == 0);
        window->showCanvasView();
        QTRY_VERIFY(window->mainPageView()->isVisible());
        QTRY_COMPARE(window->mainPageView()->width(), JxMainWindow::kWebPanelMinWidth);
        QCOMPARE(window->stack()->width(), window->splitter()->width() - JxMainWindow::kWebPanelMinWidth);
        // The canvas keeps the layer panel beside it and is the wider.
        View_MainWindow* design = window->designWindow();
        QTRY_VERIFY(design->rightDock()->isVisible());
        QVERIFY(design->editorView()->width() >= design->rightDock()->width());

        // Beside the room the splitter leaves the web panel (its width less
        // the design window's): the panel's width there, and whether the
        // whole tool bar shows.
        const int wanted = design->wantedWidth();
        const int chrome = window->width() - window->splitter()->width();
        const struct {
            int room;
            int web;
        } widths[] = {{JxMainWindow::kWebPanelToolBarWidth - 20, JxMainWindow::kWebPanelWidth},
                      {JxMainWindow::kWebPanelToolBarWidth + 5, JxMainWindow::kWebPanelToolBarWidth + 5},
                      {(JxMainWindow::kWebPanelMinWidth + JxMainWindow::kWebPanelWidth) / 2,
                       (JxMainWindow::kWebPanelMinWidth + JxMainWindow::kWebPanelWidth) / 2},
                      {JxMainWindow::kWebPanelWidth + 200, JxMainWindow::kWebPanelWidth}};
        for (const auto& w : widths) {
            window->resize(wanted + w.room + chrome, 800);
            QTRY_COMPARE(window->mainPageView()->width(), w.web);
            QCOMPARE(window->stack()->width(), window->splitter()->width() - w.web);
            QTRY_COMPARE(design->width(), window->stack()->width());
            QCOMPARE(design->canvasToolBar()->rightScrollButton()->isVisible(),
                     w.room < JxMainWindow::kWebPanelToolBarWidth);
        }

        window->resize(900, 600);
        QTRY_COMPARE(window->mainPageView()->width(), JxMainWindow::kWebPanelMinWidth);
        window->showMainPage();
        QVERIFY(window->mainPageView()->isVisible());
    }

    // A maximised full HD window, at 96 dpi (1,920 of the program's pixels
    // across) and at 100 dpi (1,844), in the languages whose words leave
    // the room: the panel narrows beside the canvas where it must, and the
    // design window's whole tool bar shows, nothing behind its scroll
    // button.
    void theWholeToolBarShowsInFullHd_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("width");
        for (int width : {1920, 1844}) {
            for (const char* code : {"en_US", "zh_CN", "de", "ar"})
                QTest::addRow("%s at %d", code, width) << QString::fromLatin1(code) << width;
        }
    }
    void theWholeToolBarShowsInFullHd()
    {
        QFETCH(QString, code);
        QFETCH(int, width);
        testsupport::CatalogueTranslator translator;
        QVERIFY(translator.loadShipped(code));
        QCoreApplication::installTranslator(&translator);
        const auto uninstall = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
        makeWindow();
        window->resize(width, 1080);
        window->showCanvasView();
        View_MainWindow* design = window->designWindow();
        QVERIFY(design);
        QTRY_COMPARE(design->width(), window->stack()->width());
        const int total = window->splitter()->width();
        const QString widths = QStringLiteral("panel %1, tool bar %2 of %3")
                                   .arg(window->mainPageView()->width())
                                   .arg(design->wantedWidth())
                                   .arg(total);
        QVERIFY2(total - design->wantedWidth() >= JxMainWindow::kWebPanelToolBarWidth, qPrintable(widths));
        QVERIFY2(
            window->mainPageView()->width() == qMin(int(JxMainWindow::kWebPanelWidth), total - design->wantedWidth()),
            qPrintable(widths));
        QTRY_VERIFY2(!design->canvasToolBar()->rightScrollButton()->isVisible(), qPrintable(widths));
        window.reset();
    }

    // One width for the panel beside the canvas whatever came before it: the
    // tool bar asks for the same room with nothing and with everything
    // selected ("Select all" and "Deselect All"), so in a window that leaves
    // the panel a little more than its narrowest beside the whole tool bar
    // (as a maximised full HD window does at 96 dpi) the panel keeps that
    // width and the whole tool bar shows after a sample project is selected
    // whole, the window restored and maximised again, the make page and
    // back, the home page and back, and the upload page (which shares the
    // panel, at that width) and back.
    void thePanelKeepsOneWidthWhateverTheRoad()
    {
        testsupport::CatalogueTranslator translator;
        QVERIFY(translator.loadShipped(QStringLiteral("en_US")));
        QCoreApplication::installTranslator(&translator);
        const auto uninstall = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
        makeWindow();
        window->resize(1920, 1000);
        window->showCanvasView();
        View_MainWindow* design = window->designWindow();
        QTRY_COMPARE(design->width(), window->stack()->width());
        bool opened = false;
        design->openSampleProject([&opened](bool done) { opened = done; });
        QVERIFY(opened);
        JxPushButton* selectAll = design->canvasToolBar()->item(BarItem_Layout)->selectAllButton();
        const QString selectText = selectAll->getText();
        const int buttonWidth = selectAll->width();
        const int wanted = design->wantedWidth();
        const int panel = JxMainWindow::kWebPanelToolBarWidth + 4;
        const QSize maximised(wanted + panel + window->width() - window->splitter()->width(), 1000);
        window->resize(maximised);
        QTRY_COMPARE(window->mainPageView()->width(), panel);
        QTRY_VERIFY(!design->canvasToolBar()->rightScrollButton()->isVisible());

        QTest::mouseClick(selectAll, Qt::LeftButton);
        QTRY_VERIFY(selectAll->getText() != selectText);
        QCOMPARE(selectAll->width(), buttonWidth);
        QCOMPARE(design->wantedWidth(), wanted);

        const auto panelStays = [&](const char* road) {
            QTRY_COMPARE(design->width(), window->stack()->width());
            QVERIFY2(window->mainPageView()->width() == panel, qPrintable(QStringLiteral("%1: %2 against %3")
                                                                              .arg(QLatin1String(road))
                                                                              .arg(window->mainPageView()->width())
                                                                              .arg(panel)));
            QTRY_VERIFY2(!design->canvasToolBar()->rightScrollButton()->isVisible(), road);
        };
        window->resize(900, 600);
        QTRY_COMPARE(window->mainPageView()->width(), JxMainWindow::kWebPanelMinWidth);
        window->resize(maximised);
        panelStays("restored and maximised");
        window->showMakeView(PAGE_MAKE_VIEW);
        QTRY_VERIFY(!window->mainPageView()->isVisible());
        window->showCanvasView();
        panelStays("back from the make page");
        window->showMainPage();
        window->showCanvasView();
        panelStays("back from the home page");
        // The upload page shares the panel, at the same width, restored too.
        window->showUploadView(0);
        QTRY_VERIFY(window->uploadPage() && window->stack()->currentWidget() == window->uploadPage());
        QTRY_COMPARE(window->mainPageView()->width(), panel);
        window->resize(900, 600);
        QTRY_COMPARE(window->mainPageView()->width(), JxMainWindow::kWebPanelMinWidth);
        window->resize(maximised);
        QTRY_COMPARE(window->mainPageView()->width(), panel);
        window->showCanvasView();
        panelStays("back from the upload page");
    }

    void resizeWebIgnoresTextWithoutWidth_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("not JSON") << "width=200";
        QTest::newRow("no width") << "{\"height\": 200}";
    }

    void resizeWebIgnoresTextWithoutWidth()
    {
        QFETCH(QString, text);
        window->resizeWeb(QStringLiteral("{\"width\": 350}"));
        window->resizeWeb(text);
        QCOMPARE(window->webWidth(), 350);
    }

    void aiResultGoesOnTheCanvasOnce()
    {
        AIChatController* controller = window->aiChatController();
        QQuickWidget* panel = controller->attachedWidget();
        window->ensureAiChatWidget();  // alive: nothing new
        QCOMPARE(controller->attachedWidget(), panel);
        QCOMPARE(window->aiChatWidget(), panel);
        QSignalSpy loading(window->designWindow(), &View_MainWindow::sig_showLoading);
        emit controller->sig_addSvgData(QByteArray("<svg xmlns='http://www.w3.org/2000/svg'/>"), QStringLiteral("cat"),
                                        42, false);
        QCOMPARE(loading.count(), 1);
    }
};

DORVIK_TEST_MAIN(TestMainWindowPages)
#include "tst_mainwindow_pages.moc"
