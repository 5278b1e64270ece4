#include "TestSupport.h"

#include "RoadApp.h"
#include "road_toolbar.h"

#include "CanvasToolBar.h"
#include "JxPushButton.h"
#include "JxWebCommon.h"
#include "LayerCtrlFrame.h"
#include "SVGDocument/SVGDocument.h"
#include "WindowTabButton.h"
#include "editorview.h"
#include "jxmainwindow.h"
#include "offestoolWidget.h"
#include "view_mainwindow.h"


#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QWebEngineView>

// A person's projects, from an empty home folder and by what shows on the
// screen only: past the first screens, the sample project changed and saved
// on this computer, opened again from its card on the home page (the canvas
// page and its tab come up with it), opened once more over itself (the
// canvas is replaced, its layers listed once), an offset applied to it
// from the tool bar's "Offset effect", and the sample project opened over
// it (asked about only while the canvas holds unsaved changes).
namespace {

road::RoadApp& app()
{
    return road::RoadApp::instance();
}

WindowTabButton* canvasTab()
{
    return app().window()->tabButton(BAR_CANVAS_TAB);
}

bool canvasPageShown()
{
    return app().window()->currentPage() == PAGE_CANVAS && app().designWindow() && app().designWindow()->isVisible()
           && app().isShown(QStringLiteral("canvasView"));
}

bool homePageShown()
{
    return app().window()->currentPage() == PAGE_HOME && app().isShown(QStringLiteral("homeView"));
}

// The layer panel's rows once it has made them all.
int layerRows()
{
    LayerCtrlFrame* panel = app().designWindow()->layerCtrlFrame();
    testsupport::waitUntil([panel] { return !panel->isBuilding(); });
    return panel->pageRows(0).size();
}

// The button of the main page's box (the box is a page of its own).
bool answerBox(const QString& button)
{
    QWidget* box = app().window()->msgBoxContainer();
    if (!testsupport::waitUntil([box] { return box && box->isVisible(); }))
        return false;
    return road::clickPageText(app().window()->msgBoxView(), button)
           && testsupport::waitUntil([box] { return !box->isVisible(); });
}

bool home()
{
    return road::clickText(QStringLiteral("Home")) && testsupport::waitUntil(homePageShown);
}

}  // namespace

class TestRoadProjects : public QObject {
    Q_OBJECT

    int m_elements = 0;
    int m_rows = 0;
    static inline int m_sample = 0;

private slots:
    void initTestCase()
    {
        road::RoadApp::startAsNewUser();
        QVERIFY(app().isRunning());
        QVERIFY(app().passFirstScreens(QStringLiteral("M74")));
        // No machine is at hand, and leaving the guide asks for none.
        QVERIFY(!app().connectionDialogShown());
    }

    // The sample project, changed (a star from the library beside the
    // canvas), saved on this computer as "MyTag".
    void saveAProject()
    {
        QVERIFY(road::clickPageText(app().mainPage(), QStringLiteral("Sample project")));
        QVERIFY(testsupport::waitUntil([] { return app().canvasElementCount() > 0; }));
        QVERIFY(testsupport::waitUntil(canvasPageShown));
        const int sample = app().canvasElementCount();
        m_sample = sample;
        QVERIFY(road::clickPageText(app().mainPage(), QStringLiteral("Star")));
        QVERIFY(testsupport::waitUntil([sample] { return app().canvasElementCount() == sample + 1; }));
        QTRY_VERIFY_WITH_TIMEOUT(canvasTab()->isDirty(), 30000);

        QVERIFY(app().saveOnThisComputer(QStringLiteral("MyTag")));
        m_elements = app().canvasElementCount();
        m_rows = layerRows();
    }

    // A new, empty canvas, then the project's card on the home page: the
    // canvas page comes up with the project and its tab.
    void openItFromItsCard()
    {
        QVERIFY(home());
        QVERIFY(road::clickPageText(app().mainPage(), QStringLiteral("New canvas")));
        QVERIFY(answerBox(QStringLiteral("Replace")));
        QTRY_COMPARE_WITH_TIMEOUT(app().canvasElementCount(), 0, 30000);
        QVERIFY(home());
        QVERIFY(road::pageShowsText(app().mainPage(), QStringLiteral("MyTag")));
        app().clearPageMessages();
        QVERIFY(road::clickPageText(app().mainPage(), QStringLiteral("Open")));
        QVERIFY(app().waitForPageMessage(QStringLiteral("ProjectLoadingCompleted")));
        QVERIFY(testsupport::waitUntil(canvasPageShown));
        QTRY_COMPARE_WITH_TIMEOUT(app().canvasElementCount(), m_elements, 30000);
        QVERIFY(canvasTab()->isVisible() && canvasTab()->isChecked());
        QCOMPARE(canvasTab()->tabText(), QStringLiteral("MyTag"));
        // The page shows the name once the bridge's property reaches it (in
        // the channel's next batch of property changes).
        QTRY_COMPARE_WITH_TIMEOUT(app().evalMainPage(road::textScript("projectName")).toString(),
                                  QStringLiteral("MyTag"), 30000);
        QCOMPARE(layerRows(), m_rows);
    }

    // The card opened again while the canvas holds the project: the main
    // page asks, Replace replaces, the layers are listed once.
    void replaceTheCanvasWithIt()
    {
        QVERIFY(home());
        app().clearPageMessages();
        QVERIFY(road::clickPageText(app().mainPage(), QStringLiteral("Open")));
        QVERIFY(answerBox(QStringLiteral("Replace")));
        QVERIFY(app().waitForPageMessage(QStringLiteral("ProjectLoadingCompleted")));
        QVERIFY(testsupport::waitUntil(canvasPageShown));
        QTRY_COMPARE_WITH_TIMEOUT(app().canvasElementCount(), m_elements, 30000);
        QCOMPARE(layerRows(), m_rows);
        QCOMPARE(canvasTab()->tabText(), QStringLiteral("MyTag"));
        QVERIFY(!canvasTab()->isDirty());
    }

    // Everything selected, "Offset effect" in the tool bar, a distance typed
    // into its panel, Apply: the outlines join the design.
    void applyAnOffset()
    {
        EditorView* canvas = app().designWindow()->editorView();
        QVERIFY(road::clickWidget(canvas));
        road::pressKey(Qt::Key_A, Qt::ControlModifier);
        QTRY_VERIFY(!canvas->document()->GetSelectElements().isEmpty());
        CanvasToolBar* bar = app().designWindow()->canvasToolBar();
        JxPushButton* offset = bar->item(BarItem_Offset)->offsetButton();
        QTRY_VERIFY(offset->isEnabled());
        QVERIFY(road::scrollToolBarTo(bar, offset));
        QVERIFY(road::clickWidget(offset));
        offestoolWidget* panel = offestoolWidget::instance();
        QTRY_VERIFY_WITH_TIMEOUT(panel->isVisible(), 30000);
        QVERIFY(road::clickWidget(panel->distanceField()));
        road::pressKey(Qt::Key_A, Qt::ControlModifier);
        road::typeText(QStringLiteral("0.5"));
        road::pressKey(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!canvas->document()->offsetPreviews().isEmpty(), 30000);
        QVERIFY(road::clickWidget(panel->applyButton()));
        QTRY_VERIFY_WITH_TIMEOUT(app().canvasElementCount() > m_elements, 30000);
        QTRY_VERIFY(!panel->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(canvasTab()->isDirty(), 30000);
        QVERIFY2(app().scriptProblems().isEmpty(), qPrintable(app().scriptProblems().join('\n')));
    }

    // The sample project over the canvas asks first only when the canvas
    // holds unsaved changes: over the changed project it asks ("Don't
    // save" lets them go); over the project just opened from its card it
    // does not.
    void sampleOverTheProjectAsksOnlyForUnsavedChanges()
    {
        QVERIFY(canvasTab()->isDirty());
        QVERIFY(home());
        QVERIFY(road::clickPageText(app().mainPage(), QStringLiteral("Sample project")));
        QVERIFY(road::clickText(QStringLiteral("Don't save")));
        QVERIFY(testsupport::waitUntil([] { return canvasPageShown() && !canvasTab()->isDirty(); }));
        QTRY_COMPARE_WITH_TIMEOUT(canvasTab()->tabText(), QStringLiteral("Untitled"), 30000);

        QVERIFY(home());
        QVERIFY(road::clickPageText(app().mainPage(), QStringLiteral("Open")));
        QVERIFY(answerBox(QStringLiteral("Replace")));
        QTRY_COMPARE_WITH_TIMEOUT(canvasTab()->tabText(), QStringLiteral("MyTag"), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(app().canvasElementCount(), m_elements, 30000);
        QVERIFY(!canvasTab()->isDirty());
        QVERIFY(home());
        QVERIFY(road::clickPageText(app().mainPage(), QStringLiteral("Sample project")));
        QTRY_COMPARE_WITH_TIMEOUT(canvasTab()->tabText(), QStringLiteral("Untitled"), 30000);
        QVERIFY(testsupport::waitUntil([] { return canvasPageShown() && app().canvasElementCount() == m_sample; }));
        QVERIFY(!road::visibleWidget(QStringLiteral("Don't save")));
    }
};

DORVIK_TEST_WEB_MAIN(TestRoadProjects)
#include "tst_road_projects.moc"
