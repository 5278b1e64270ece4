// Every control a new user meets on the way does something: the main page's
// Sign in and the title bar's "Log in now" say that signing in is not
// available yet, Help opens the bundled manual, About the About page, the
// sample project comes onto the canvas, and the make panel's New material
// opens the editor of the user's own materials, whose new material the panel
// then offers.

#include "TestSupport.h"

#include "RoadApp.h"

#include "JxPdfWidget.h"
#include "WindowTabButton.h"
#include "jxmainwindow.h"
#include "makecustommaterwidget.h"
#include "makepagewindow.h"
#include "view_mainwindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QTest>

class TestRoadControls : public QObject {
    Q_OBJECT

    // Back to the home page, with no box left open.
    static void home()
    {
        road::RoadApp& app = road::RoadApp::instance();
        if (QWidget* box = app.window()->msgBoxContainer())
            box->hide();
        app.window()->showMainPage();
        QVERIFY(app.waitMainPage(road::shownScript("homeView"), "true"));
    }

private slots:
    void initTestCase() { QVERIFY(road::RoadApp::instance().isRunning()); }
    void init() { home(); }

    void signInSaysItIsNotAvailable_data()
    {
        QTest::addColumn<bool>("titleBar");
        QTest::newRow("Sign in on the main page") << false;
        QTest::newRow("Log in now in the title bar") << true;
    }

    void signInSaysItIsNotAvailable()
    {
        QFETCH(bool, titleBar);
        road::RoadApp& app = road::RoadApp::instance();
        if (titleBar)
            QTest::mouseClick(app.window()->tabButton(BAR_LOGIN_BTN), Qt::LeftButton);
        else
            QVERIFY(app.clickMainPage("#loginBtn"));
        QTRY_VERIFY_WITH_TIMEOUT(app.window()->msgBoxContainer() && app.window()->msgBoxContainer()->isVisible(),
                                 20000);
        QWidget* box = app.window()->msgBoxView();
        QVERIFY(road::RoadApp::waitIn(box, road::textScript("boxTitle"), "Sign in"));
        QVERIFY(road::RoadApp::evalIn(box, road::textScript("boxText"))
                    .toString()
                    .contains(QLatin1String("not available")));
        // Its box is the size of a box, not of the window.
        QVERIFY(box->width() < app.window()->width() / 2);
        road::RoadApp::evalIn(box, "document.querySelector('#boxButtons button').click()");
        QTRY_VERIFY(!app.window()->msgBoxContainer()->isVisible());
    }

    void helpOpensTheManual()
    {
        road::RoadApp& app = road::RoadApp::instance();
        QVERIFY(app.clickMainPage("#helpBtn"));
        QTRY_VERIFY(app.window()->manualView() && app.window()->manualView()->isVisible());
        auto* manual = qobject_cast<JxPdfWidget*>(app.window()->manualView());
        QVERIFY(manual);
        QVERIFY(manual->view()->getScrollRect().height() > 0);  // a picture shows
        QCOMPARE(app.window()->stack()->currentWidget(), manual);
    }

    void aboutShowsTheAboutPage()
    {
        road::RoadApp& app = road::RoadApp::instance();
        QVERIFY(app.clickMainPage("#aboutBtn"));
        QTRY_VERIFY_WITH_TIMEOUT(app.window()->getWebView(QStringLiteral("AboutPage")), 20000);
        QWidget* about = app.window()->getWebView(QStringLiteral("AboutPage"));
        QVERIFY(road::RoadApp::waitIn(about, "document.querySelector('.about h2').textContent", "About Dorvik"));
        // The version comes once the page's bridge is up.
        QVERIFY(road::RoadApp::waitIn(about, "String(document.getElementById('aboutVersion').textContent.indexOf('Version ') === 0)",
                                      "true"));
        road::RoadApp::evalIn(about, "document.getElementById('aboutCloseBtn').click()");
        QTRY_VERIFY(!app.window()->getWebView(QStringLiteral("AboutPage")));
    }

    void sampleProjectComesOntoTheCanvas()
    {
        road::RoadApp& app = road::RoadApp::instance();
        QVERIFY(app.clickMainPage("#sampleBtn"));
        QTRY_VERIFY_WITH_TIMEOUT(app.designWindow() && app.designWindow()->isVisible(), 20000);
        // The bundled gift tag: its body and hole, a heart and a star.
        QTRY_VERIFY_WITH_TIMEOUT(app.canvasElementCount() > 0, 20000);
        int shapes = 0;
        std::function<void(const QList<STRUCT_ELEMENT_DATA>&)> count = [&](const QList<STRUCT_ELEMENT_DATA>& list) {
            for (const STRUCT_ELEMENT_DATA& element : list) {
                if (element.children.isEmpty())
                    ++shapes;
                else
                    count(element.children);
            }
        };
        count(app.designWindow()->getMakeELementData());
        QCOMPARE(shapes, 4);
    }

    void newMaterialOpensTheEditor()
    {
        road::RoadApp& app = road::RoadApp::instance();
        app.plugMachine(QStringLiteral("K8"));
        QVERIFY(app.connectMachine());
        QVERIFY(app.clickMainPage("#sampleBtn"));
        QTRY_VERIFY_WITH_TIMEOUT(app.canvasElementCount() > 0, 20000);
        QVERIFY(app.openCanvas());
        QVERIFY(app.make());
        QVERIFY(app.nextToMaterials());

        QVERIFY(app.clickMainPage("#addMaterialBtn"));
        MakeCustomMaterWidget* editor = nullptr;
        QVERIFY(testsupport::waitUntil([&] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (widget->isVisible() && widget->objectName() == QLatin1String("customMaterialEditor"))
                    editor = widget->findChild<MakeCustomMaterWidget*>();
            return editor != nullptr;
        }));
        QTest::mouseClick(editor->addMaterButton(), Qt::LeftButton);
        editor->nameEdit()->setText(QStringLiteral("Road felt"));
        QTest::mouseClick(editor->newSaveButton(), Qt::LeftButton);
        QVERIFY(app.waitMainPage("String(document.getElementById('materialGroups').textContent.indexOf('Road felt') >= 0)",
                                 "true"));
        editor->window()->close();
        app.unplugMachine();
        QVERIFY(app.clickMainPage("#makeBackBtn"));
    }
};

DORVIK_TEST_WEB_MAIN(TestRoadControls)
#include "tst_road_controls.moc"
