#include "TestSupport.h"

#include "RoadApp.h"

#include "JxCanvasParseThread.h"
#include "JxLineEditInputName.h"
#include "JxSaveDialog.h"
#include "JxWebCommon.h"
#include "LayerCtrlFrame.h"
#include "UploadPageWindow.h"
#include "WindowTabButton.h"
#include "device_connection_view.h"
#include "device_manager.h"
#include "editorview.h"
#include "jxmainwindow.h"
#include "view_mainwindow.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QQuickItem>
#include <QQuickWidget>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTest>

// The canvas page, its tab and the main page beside it name the same design
// and agree on the page shown, as a user goes: the sample project of the
// home page, saved under a name on this computer, opened again from its card
// (the canvas page and its tab come up with it), made from its card (the
// canvas page comes up with it too), opened once more over itself (the
// canvas is replaced, its layers listed once), and moved between
// by the tabs and the main page's buttons. Only a change of the design marks
// it unsaved.
namespace {

road::RoadApp& app()
{
    return road::RoadApp::instance();
}

WindowTabButton* canvasTab()
{
    return app().window()->tabButton(BAR_CANVAS_TAB);
}

// The main page's heading: the bridge's project name, which reaches the
// page in the channel's next batch of property changes (wait for it).
QString heading()
{
    return app().evalMainPage(road::textScript("projectName")).toString();
}

// The window shows the canvas page with the design window, and the main page
// its canvas view.
bool canvasPageShown()
{
    JxMainWindow* window = app().window();
    return window->currentPage() == PAGE_CANVAS && app().designWindow() && app().designWindow()->isVisible()
           && app().isShown(QStringLiteral("canvasView")) && !app().isShown(QStringLiteral("homeView"));
}

// What the window and the main page show, for failure messages.
QString pagesShown()
{
    return QStringLiteral("window page %1, main page: home %2, canvas %3")
        .arg(app().window()->currentPage())
        .arg(app().isShown(QStringLiteral("homeView")))
        .arg(app().isShown(QStringLiteral("canvasView")));
}

bool homePageShown()
{
    JxMainWindow* window = app().window();
    return window->currentPage() == PAGE_HOME && !window->stack()->isVisible()
           && app().isShown(QStringLiteral("homeView")) && !app().isShown(QStringLiteral("canvasView"));
}

// What the page's close question reads: the unsaved state the main page holds.
bool pageHoldsUnsaved()
{
    JxWebCommon* bridge = app().mainPageBridge();
    return bridge && bridge->m_canvasNeedSave;
}

// The layer panel's rows once it has made them all.
int layerRows()
{
    LayerCtrlFrame* panel = app().designWindow()->layerCtrlFrame();
    testsupport::waitUntil([panel] { return !panel->isBuilding(); }, 30000);
    return panel->pageRows(0).size();
}

QQuickItem* upperBarItemShowing(const QString& text)
{
    QQuickWidget* bar = app().window()->upperBar();
    QList<QQuickItem*> items{bar ? bar->rootObject() : nullptr};
    while (!items.isEmpty()) {
        QQuickItem* item = items.takeFirst();
        if (!item)
            continue;
        if (item->isVisible() && item->property("text").toString() == text)
            return item;
        items += item->childItems();
    }
    return nullptr;
}

// A click where the upper bar shows the text (the mouse area under it takes it).
bool clickUpperBar(const QString& text)
{
    QQuickItem* item = upperBarItemShowing(text);
    if (!item)
        return false;
    QQuickWidget* bar = app().window()->upperBar();
    const QPoint at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, at);
    return true;
}

bool clickTab(WindowTabButton* tab)
{
    if (!tab || !tab->isVisible())
        return false;
    QTest::mouseClick(tab, Qt::LeftButton);
    return true;
}

// The answer button of the box the main page asked through.
bool answerBox(const QString& value)
{
    QWidget* box = app().window()->msgBoxContainer();
    if (!testsupport::waitUntil([box] { return box && box->isVisible(); }, 30000))
        return false;
    const QString button = QStringLiteral("#boxButtons [data-value=%1]").arg(value);
    if (!road::RoadApp::waitIn(app().window()->msgBoxView(),
                               QStringLiteral("String(!!document.querySelector('%1'))").arg(button), "true"))
        return false;
    road::RoadApp::evalIn(app().window()->msgBoxView(),
                          QStringLiteral("document.querySelector('%1').click()").arg(button));
    return testsupport::waitUntil([box] { return !box->isVisible(); }, 30000);
}

// The project card of that name on the home page: whether it shows, and a
// click on one of its buttons ("open", "make").
QString onCard(const QString& name, const QString& action)
{
    return QStringLiteral(
               "(function () { var cards = document.querySelectorAll('#projectGrid .project');"
               " for (var i = 0; i < cards.length; ++i)"
               "   if (cards[i].querySelector('.project-name').textContent === '%1' && cards[i].offsetParent) {"
               "     %2 }"
               " return 'missing'; })()")
        .arg(name, action);
}

QString cardShown(const QString& name)
{
    return onCard(name, QStringLiteral("return 'shown';"));
}

// The card's date and whether its buttons (Open, Make, Delete) sit on one
// row, each whole: "<date>|one row" or "<date>|wrapped".
QString cardLayout(const QString& name)
{
    return onCard(name, QStringLiteral("var buttons = cards[i].querySelectorAll('.project-actions button');"
                                       " var card = cards[i].getBoundingClientRect();"
                                       " var row = buttons.length === 3;"
                                       " for (var b = 0; b < buttons.length; ++b) {"
                                       "   var box = buttons[b].getBoundingClientRect();"
                                       "   row = row && buttons[b].offsetTop === buttons[0].offsetTop"
                                       "     && buttons[b].scrollWidth <= buttons[b].clientWidth"
                                       "     && box.left >= card.left && box.right <= card.right; }"
                                       " return cards[i].querySelector('.project-date').textContent + '|'"
                                       "   + (row ? 'one row' : 'wrapped');"));
}

QString clickCard(const QString& name, const char* button)
{
    return onCard(name, QStringLiteral("cards[i].querySelector('.%1').click(); return 'clicked';").arg(button));
}

}  // namespace

class TestRoadCanvasPages : public QObject {
    Q_OBJECT

    int m_designElements = 0;
    int m_designRows = 0;

private slots:
    void initTestCase() { QVERIFY(app().isRunning()); }

    // The sample comes onto the canvas page beside the main page's canvas
    // view, as a new design: untitled everywhere and nothing unsaved.
    void sampleProjectOpensAsANewDesign()
    {
        QVERIFY(homePageShown());
        QVERIFY(app().clickMainPage("#sampleBtn"));
        QVERIFY(testsupport::waitUntil([] { return app().canvasElementCount() > 0; }, 30000));
        QVERIFY(testsupport::waitUntil(canvasPageShown, 30000));
        QTRY_COMPARE_WITH_TIMEOUT(heading(), QStringLiteral("Untitled"), 20000);
        QCOMPARE(canvasTab()->tabText(), QStringLiteral("Untitled"));
        QVERIFY(canvasTab()->isChecked());
        QVERIFY(!canvasTab()->isDirty());
        QVERIFY(!pageHoldsUnsaved());
    }

    // A change, saved on this computer under a name: the tab and the heading
    // take the name, and the saved design has nothing unsaved.
    void savedDesignTakesItsName()
    {
        app().clearPageMessages();
        QVERIFY(app().clickMainPage("#library button[data-id='shape-star']"));
        QTRY_VERIFY_WITH_TIMEOUT(canvasTab()->isDirty(), 30000);
        QVERIFY(pageHoldsUnsaved());

        QVERIFY(clickUpperBar(QStringLiteral("Save")));
        JxSaveDialog* dialog = nullptr;
        QVERIFY(testsupport::waitUntil(
            [&dialog] {
                dialog = app().window()->findChild<JxSaveDialog*>();
                return dialog && dialog->isVisible();
            },
            30000));
        QLineEdit* name = dialog->nameEdit();
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("MyTag"));
        QTest::mouseClick(dialog->localBox(), Qt::LeftButton);
        QVERIFY(dialog->localBox()->isChecked());
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
        QVERIFY(app().waitForPageMessage("ProjectSaveStatus", "1", 30000));

        QTRY_COMPARE_WITH_TIMEOUT(canvasTab()->tabText(), QStringLiteral("MyTag"), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(heading(), QStringLiteral("MyTag"), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!canvasTab()->isDirty(), 20000);
        QVERIFY(!pageHoldsUnsaved());
        m_designElements = app().canvasElementCount();
        m_designRows = layerRows();
        QVERIFY(m_designElements >= 2);
    }

    // A new, empty canvas, its tab closed, then the project opened from its
    // card on the home page: the canvas page comes up with its tab, named as
    // the project.
    void projectOpensFromItsCard()
    {
        QVERIFY(clickTab(app().window()->tabButton(BAR_HOME_TAB)));
        QVERIFY(testsupport::waitUntil(homePageShown, 30000));
        QVERIFY(app().clickMainPage("#newCanvasBtn"));
        QVERIFY(answerBox(QStringLiteral("replace")));
        QTRY_COMPARE_WITH_TIMEOUT(app().canvasElementCount(), 0, 30000);
        QVERIFY(testsupport::waitUntil(canvasPageShown, 30000));
        QCOMPARE(canvasTab()->tabText(), QStringLiteral("Untitled"));
        QTRY_COMPARE_WITH_TIMEOUT(heading(), QStringLiteral("Untitled"), 20000);
        WindowTabButton* tab = canvasTab();
        QTest::mouseMove(tab);
        QTRY_VERIFY_WITH_TIMEOUT(tab->closeButton()->isVisible(), 20000);
        QTest::mouseClick(tab->closeButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!tab->isVisible(), 20000);
        QVERIFY(testsupport::waitUntil(homePageShown, 30000));
        QVERIFY(app().waitMainPage(cardShown("MyTag"), "shown"));
        // The card tells the day and the minute it was saved, and its
        // buttons stay on one row, in the window as it comes and maximised.
        static const QRegularExpression minute(QStringLiteral("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}\\|one row$"));
        for (const bool maximised : {false, true}) {
            if (maximised)
                app().window()->showMaximized();
            QString layout;
            QVERIFY2(testsupport::waitUntil(
                         [&] {
                             layout = app().evalMainPage(cardLayout("MyTag")).toString();
                             return minute.match(layout).hasMatch();
                         },
                         20000),
                     qPrintable(layout));
        }
        app().window()->showNormal();

        app().clearPageMessages();
        QCOMPARE(app().evalMainPage(clickCard("MyTag", "open")).toString(), QStringLiteral("clicked"));
        QVERIFY(app().waitForPageMessage("ProjectLoadingCompleted", QString(), 30000));
        QVERIFY(testsupport::waitUntil(canvasPageShown, 30000));
        QTRY_VERIFY_WITH_TIMEOUT(canvasTab()->isVisible() && canvasTab()->isChecked(), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(app().canvasElementCount(), m_designElements, 30000);
        QTRY_COMPARE_WITH_TIMEOUT(canvasTab()->tabText(), QStringLiteral("MyTag"), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(heading(), QStringLiteral("MyTag"), 20000);
        QCOMPARE(layerRows(), m_designRows);
        QTRY_VERIFY_WITH_TIMEOUT(!canvasTab()->isDirty(), 20000);
        QVERIFY(!pageHoldsUnsaved());
    }

    // Make on the card of the project the canvas holds: the main page asks,
    // Replace puts the project on the canvas page, which the window and the
    // main page both show; without a machine the connection dialog comes
    // over it, and closing it leaves the user on that page.
    void makingFromACardShowsTheCanvasPage()
    {
        QVERIFY(clickTab(app().window()->tabButton(BAR_HOME_TAB)));
        QVERIFY(testsupport::waitUntil(homePageShown, 30000));
        QVERIFY(!Jxen::DeviceManager::instance().isDeviceConnected());
        app().clearPageMessages();
        QCOMPARE(app().evalMainPage(clickCard("MyTag", "make")).toString(), QStringLiteral("clicked"));
        QVERIFY(app().waitForPageMessage("ReplaceCanvas"));
        QVERIFY(answerBox(QStringLiteral("replace")));
        QVERIFY(app().waitForPageMessage("ProjectLoadingCompleted", QString(), 30000));
        QVERIFY(testsupport::waitUntil([] { return app().connectionDialogShown(); }, 30000));
        QVERIFY2(canvasPageShown(), qPrintable(pagesShown()));
        QWidget* close = app().window()->findChild<DeviceConnectionView*>()->findChild<QWidget*>("btnClose");
        QTest::mouseClick(close, Qt::LeftButton);
        QVERIFY(testsupport::waitUntil([] { return !app().connectionDialogShown(); }, 30000));
        QVERIFY2(canvasPageShown(), qPrintable(pagesShown()));
        QTRY_COMPARE_WITH_TIMEOUT(app().canvasElementCount(), m_designElements, 30000);
        QCOMPARE(canvasTab()->tabText(), QStringLiteral("MyTag"));
        QTRY_COMPARE_WITH_TIMEOUT(heading(), QStringLiteral("MyTag"), 20000);
    }

    // The same project opened over the canvas that holds it: the main page
    // asks, Replace replaces, and the layer panel lists the design once.
    void replacingTheCanvasListsTheDesignOnce()
    {
        QVERIFY(clickTab(app().window()->tabButton(BAR_HOME_TAB)));
        QVERIFY(testsupport::waitUntil(homePageShown, 30000));
        app().clearPageMessages();
        QCOMPARE(app().evalMainPage(clickCard("MyTag", "open")).toString(), QStringLiteral("clicked"));
        QVERIFY(app().waitForPageMessage("ReplaceCanvas"));
        QVERIFY(answerBox(QStringLiteral("replace")));
        QVERIFY(app().waitForPageMessage("ProjectLoadingCompleted", QString(), 30000));
        QVERIFY(testsupport::waitUntil(canvasPageShown, 30000));
        QTRY_COMPARE_WITH_TIMEOUT(app().canvasElementCount(), m_designElements, 30000);
        QCOMPARE(layerRows(), m_designRows);
        QTRY_COMPARE_WITH_TIMEOUT(canvasTab()->tabText(), QStringLiteral("MyTag"), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(heading(), QStringLiteral("MyTag"), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!canvasTab()->isDirty(), 20000);
    }

    // The tabs and the main page's buttons move between the pages; the
    // window and the main page always show the same one.
    void tabsAndPagesAgree()
    {
        QVERIFY(clickTab(app().window()->tabButton(BAR_HOME_TAB)));
        QVERIFY(testsupport::waitUntil(homePageShown, 30000));
        QVERIFY(clickTab(canvasTab()));
        QVERIFY(testsupport::waitUntil(canvasPageShown, 30000));
        QVERIFY(app().clickMainPage("#canvasHomeBtn"));
        QVERIFY(testsupport::waitUntil(homePageShown, 30000));
        QVERIFY(clickTab(canvasTab()));
        QVERIFY(testsupport::waitUntil(canvasPageShown, 30000));
        QCOMPARE(canvasTab()->tabText(), QStringLiteral("MyTag"));
        QTRY_COMPARE_WITH_TIMEOUT(heading(), QStringLiteral("MyTag"), 20000);
        QVERIFY(!canvasTab()->isDirty());
    }

    // Upload from the canvas, then Cancel on the upload page's library: the
    // window is back on the canvas page (and the main page beside it); from
    // the home page, back on the home page.
    void cancelOnTheUploadPageGoesBack()
    {
        JxMainWindow* window = app().window();
        QVERIFY(app().clickMainPage("#uploadBtn"));
        QTRY_COMPARE_WITH_TIMEOUT(window->currentPage(), int(PAGE_UPLOAD), 20000);
        QPushButton* cancel = window->uploadPage()->cancelButton();
        QTRY_VERIFY_WITH_TIMEOUT(cancel->isVisible(), 20000);
        QTest::mouseClick(cancel, Qt::LeftButton);
        QVERIFY2(testsupport::waitUntil(canvasPageShown, 30000), qPrintable(pagesShown()));
        // From the home page: back on the home page.
        QVERIFY(clickTab(window->tabButton(BAR_HOME_TAB)));
        QVERIFY(testsupport::waitUntil(homePageShown, 30000));
        QVERIFY(app().clickMainPage("#homeUploadBtn"));
        QTRY_COMPARE_WITH_TIMEOUT(window->currentPage(), int(PAGE_UPLOAD), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(cancel->isVisible(), 20000);
        QTest::mouseClick(cancel, Qt::LeftButton);
        QVERIFY2(testsupport::waitUntil(homePageShown, 30000), qPrintable(pagesShown()));
        QVERIFY(clickTab(canvasTab()));
        QVERIFY(testsupport::waitUntil(canvasPageShown, 30000));
    }

    // AI Creation beside the canvas: the main page narrows to a strip that
    // holds its close button, readable on at most two lines and with
    // nothing to scroll; the panel shows its offline pane (no server here)
    // without a turning indicator; the close button brings the page back.
    void aiCreationLeavesAReadableStrip()
    {
        JxMainWindow* window = app().window();
        const int pageWidth = window->mainPageView()->width();
        QVERIFY(app().clickMainPage("#canvasAiBtn"));
        QTRY_VERIFY_WITH_TIMEOUT(window->aiChatWidget() && window->aiChatWidget()->isVisible(), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(window->mainPageView()->width() < pageWidth, 20000);
        QVERIFY(app().waitMainPage(
            "(function () { var b = document.getElementById('aiCloseBtn'); var r = b.getBoundingClientRect();"
            " var line = parseFloat(getComputedStyle(b).lineHeight); var d = document.scrollingElement;"
            " return String(r.width > 0 && r.right <= window.innerWidth && r.height <= 2 * line + 16"
            " && d.scrollWidth <= window.innerWidth && d.scrollHeight <= window.innerHeight); })()",
            "true"));
        auto* panel = qobject_cast<QQuickWidget*>(window->aiChatWidget());
        QVERIFY(panel && panel->rootObject());
        QList<QQuickItem*> items{panel->rootObject()};
        bool offlineShown = false;
        while (!items.isEmpty()) {
            QQuickItem* item = items.takeFirst();
            if (item->objectName() == QLatin1String("aiOfflinePane"))
                offlineShown = item->isVisible();
            if (QByteArray(item->metaObject()->className()).contains("BusyIndicator"))
                QVERIFY2(!item->isVisible() || !item->property("running").toBool(), "an indicator turns");
            items += item->childItems();
        }
        QVERIFY(offlineShown);
        QVERIFY(app().clickMainPage("#aiCloseBtn"));
        QTRY_VERIFY_WITH_TIMEOUT(!window->aiChatWidget()->isVisible(), 20000);
        QVERIFY(app().waitMainPage("String(document.getElementById('canvasMakeBtn').offsetWidth > 0)", "true"));
        QTRY_VERIFY_WITH_TIMEOUT(window->mainPageView()->width() >= pageWidth - 1, 20000);
    }

    // AI Creation left open beside the canvas, then the Home tab: the home
    // page shows its whole top bar (the machine and the account), not the
    // canvas's narrow strip; back on the canvas the strip is there again.
    void homePageKeepsItsTopBarWhileAiCreationWaits()
    {
        JxMainWindow* window = app().window();
        const char* topBarShown =
            "(function () { var bar = document.querySelector('.topbar'); var r = bar.getBoundingClientRect();"
            " return String(r.height > 0 && document.getElementById('connectBtn').offsetWidth > 0"
            " && document.getElementById('loginBtn').offsetWidth > 0); })()";
        QVERIFY(app().clickMainPage("#canvasAiBtn"));
        QTRY_VERIFY_WITH_TIMEOUT(window->aiChatWidget() && window->aiChatWidget()->isVisible(), 30000);
        QVERIFY(app().waitMainPage(topBarShown, "false"));
        QVERIFY(clickTab(window->tabButton(BAR_HOME_TAB)));
        QVERIFY(testsupport::waitUntil(homePageShown, 30000));
        QVERIFY(app().waitMainPage(topBarShown, "true"));
        QVERIFY(app().waitMainPage("String(document.getElementById('newCanvasBtn').offsetWidth > 0)", "true"));
        QVERIFY(clickTab(canvasTab()));
        QVERIFY(testsupport::waitUntil(canvasPageShown, 30000));
        QTRY_VERIFY_WITH_TIMEOUT(window->aiChatWidget()->isVisible(), 20000);
        QVERIFY(app().waitMainPage("String(document.getElementById('aiCloseBtn').offsetWidth > 0)", "true"));
        QVERIFY(app().clickMainPage("#aiCloseBtn"));
        QTRY_VERIFY_WITH_TIMEOUT(!window->aiChatWidget()->isVisible(), 20000);
        QVERIFY(app().waitMainPage(topBarShown, "true"));
    }

    // Selecting is no change; adding a shape is, and undoing it leaves the
    // design as it was saved.
    void onlyAChangeMarksTheDesignUnsaved()
    {
        EditorView* canvas = app().designWindow()->editorView();
        QTest::keyClick(canvas, Qt::Key_A, Qt::ControlModifier);
        QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(5, canvas->height() - 5));
        layerRows();  // the panel has taken the selections
        QVERIFY(!canvasTab()->isDirty());
        QVERIFY(app().clickMainPage("#library button[data-id='shape-heart']"));
        QTRY_COMPARE_WITH_TIMEOUT(app().canvasElementCount(), m_designElements + 1, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(canvasTab()->isDirty(), 20000);
        QVERIFY(pageHoldsUnsaved());
        canvas->setFocus();
        QTest::keyClick(canvas, Qt::Key_Z, Qt::ControlModifier);
        QTRY_COMPARE_WITH_TIMEOUT(app().canvasElementCount(), m_designElements, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!canvasTab()->isDirty(), 20000);
        QVERIFY(!pageHoldsUnsaved());
    }

    // What the program keeps in the data folder after these steps (the
    // saved project and its database, the auto-saved canvas, the window's
    // size as a close writes it, the analytics records ...) is the user's alone: folders
    // 0700, files 0600. The web engine's own profile is its own.
    void theDataFolderIsTheUsersAlone()
    {
        QVERIFY(JxMainWindow::saveWindowSize(app().window()->size()));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(JxCanvasParseThread::autoSavePath()), 30000);
        int files = 0;
        QStringList seen;
        const QStringList open = road::openToOthers(&files, &seen);
        QVERIFY2(open.isEmpty(), qPrintable(QStringLiteral("open to others: ") + open.join(QLatin1String(", "))));
        // The analytics records the run left there are among them.
        QVERIFY2(seen.contains(road::analyticsStagingFile()), qPrintable(seen.join(QLatin1String(", "))));
        QVERIFY2(files >= 4, qPrintable(QString::number(files)));
        for (const QString& kept : {JxCanvasParseThread::autoSavePath(), JxMainWindow::windowSizeFilePath()})
            QVERIFY2(QFileInfo::exists(kept), qPrintable(kept));
    }
};

DORVIK_TEST_WEB_MAIN(TestRoadCanvasPages)
#include "tst_road_canvas_pages.moc"
