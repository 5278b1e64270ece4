// Every control a new user meets on the way does something: the main page's
// Sign in and the title bar's "Log in now" open the account window, Help
// opens the help centre in the browser, About the About dialog, the sample
// project comes onto the canvas, and the make panel's New material opens the
// consumables page of the settings dialog, whose new material the panel
// then offers.

#include "TestSupport.h"

#include "AppConstants.h"

#include "RoadApp.h"

#include "JxMainFrame.h"
#include "JxMakeToolTips.h"
#include "JxQuickWidget.h"
#include "JxUserInfoViewMgr.h"
#include "WindowTabButton.h"
#include "jxSubWinManager.h"
#include "jxmainwindow.h"
#include "makepagewindow.h"
#include "view_mainwindow.h"

#include <QApplication>
#include <QDesktopServices>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QTest>

class TestRoadControls : public QObject {
    Q_OBJECT

    QList<QUrl> opened;

    // Back to the home page, with no box left open.
    static void home()
    {
        road::RoadApp& app = road::RoadApp::instance();
        if (QWidget* box = app.window()->msgBoxContainer())
            box->hide();
        app.window()->showMainPage();
        QVERIFY(app.waitMainPage(road::shownScript("homeView"), "true"));
    }

    // A K8 plugged in and connected, the sample project on the canvas and
    // the canvas shown.
    static bool sampleOnTheCanvasOfAK8(road::RoadApp& app)
    {
        app.plugMachine(QStringLiteral("K8"));
        return app.connectMachine() && app.clickMainPage("#sampleBtn")
               && testsupport::waitUntil([&app] { return app.canvasElementCount() > 0; }, 20000) && app.openCanvas();
    }

public slots:
    // Addresses the program gives the desktop's browser.
    void openUrl(const QUrl& url) { opened << url; }

private slots:
    void initTestCase()
    {
        QVERIFY(road::RoadApp::instance().isRunning());
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "openUrl");
    }
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }
    void init() { home(); }

    void signInOpensTheAccountWindow_data()
    {
        QTest::addColumn<bool>("titleBar");
        QTest::newRow("Sign in on the main page") << false;
        QTest::newRow("Log in now in the title bar") << true;
    }

    void signInOpensTheAccountWindow()
    {
        QFETCH(bool, titleBar);
        road::RoadApp& app = road::RoadApp::instance();
        QQuickWindow* account = jxSubWinManager::instance()->getQQuickWindow();
        QVERIFY(account);
        if (titleBar)
            QTest::mouseClick(app.window()->tabButton(BAR_LOGIN_BTN), Qt::LeftButton);
        else
            QVERIFY(app.clickMainPage("#loginBtn"));
        QTRY_VERIFY_WITH_TIMEOUT(account->isVisible(), 20000);
        QCOMPARE(account->property("currentIndex").toInt(), 0);
        QVERIFY(QMetaObject::invokeMethod(account, "closeWindow"));
        QTRY_VERIFY(!account->isVisible());
    }

    void helpOpensTheHelpCentre()
    {
        road::RoadApp& app = road::RoadApp::instance();
        opened.clear();
        QVERIFY(app.clickMainPage("#helpBtn"));
        QTRY_VERIFY_WITH_TIMEOUT(!opened.isEmpty(), 20000);
        QCOMPARE(opened.first().toString(), JxUserInfoViewMgr::helpCenterUrl());
        QVERIFY(opened.first().toString().endsWith(QLatin1String("&pl=dorvik")));
    }

    void aboutOpensTheAboutDialog()
    {
        road::RoadApp& app = road::RoadApp::instance();
        JxUserInfoViewMgr* user = JxMainFrame::install()->m_userInfoViewMgr;
        QVERIFY(app.clickMainPage("#aboutBtn"));
        QTRY_VERIFY_WITH_TIMEOUT(user->aboutView() && user->aboutView()->isVisible(), 20000);
        QQuickItem* about = user->aboutView()->rootObject();
        QVERIFY(about);
        QCOMPARE(about->property("currentVersion").toString(), JxUserInfoViewMgr::kCurrentVersion);
        // The version as it shows, the same text as the QML editor's title bar.
        auto* shown = about->findChild<QQuickItem*>(QStringLiteral("versionText"));
        QVERIFY(shown && shown->isVisible());
        QCOMPARE(shown->property("text").toString(), QStringLiteral("V") + QString::fromLatin1(APP_VERSION_TEXT));
        QVERIFY(QMetaObject::invokeMethod(about, "closeWindow"));
        QTRY_VERIFY(!user->aboutView());
    }

    void sampleProjectComesOntoTheCanvas()
    {
        road::RoadApp& app = road::RoadApp::instance();
        QVERIFY(app.clickMainPage("#sampleBtn"));
        QTRY_VERIFY_WITH_TIMEOUT(app.designWindow() && app.designWindow()->isVisible(), 20000);
        // The bundled gift tag (its body with the hole), a heart and a star.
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
        QCOMPARE(shapes, 3);
        // Each has its name in the layer panel, as a shape from the library.
        QStringList names, groups;
        std::function<void(const QList<STRUCT_ELEMENT_DATA>&)> collect = [&](const QList<STRUCT_ELEMENT_DATA>& list) {
            for (const STRUCT_ELEMENT_DATA& element : list) {
                if (element.children.isEmpty()) {
                    names << element.attrs.value(QStringLiteral("name"));
                } else {
                    groups << element.attrs.value(QStringLiteral("name"));
                    collect(element.children);
                }
            }
        };
        collect(app.designWindow()->getCanvasELementData());
        names.sort();
        QCOMPARE(names, QStringList({"Gift tag", "Heart", "Star"}));
        // The group row that holds them is the sample project.
        QCOMPARE(groups, QStringList{"Sample project"});
        for (const QString& name : qAsConst(names) + groups)
            QVERIFY2(road::waitForWidget(name, 20000), qPrintable(name));
    }

    void newMaterialOpensTheEditor()
    {
        road::RoadApp& app = road::RoadApp::instance();
        QVERIFY(sampleOnTheCanvasOfAK8(app));
        QVERIFY(app.make());
        QVERIFY(app.nextToMaterials());

        QVERIFY(app.clickMainPage("#addMaterialBtn"));
        JxUserInfoViewMgr* user = JxMainFrame::install()->m_userInfoViewMgr;
        QTRY_VERIFY_WITH_TIMEOUT(user->settingDialog() && user->settingDialog()->isVisible(), 20000);
        QQuickItem* dialog = user->settingDialog()->rootObject();
        QVERIFY(dialog);
        QTRY_COMPARE(dialog->property("page").toInt(), 3);
        QCOMPARE(dialog->property("editorMode").toInt(), 0);
        auto* name = dialog->findChild<QObject*>(QStringLiteral("materialName"));
        QVERIFY(name);
        name->setProperty("text", QStringLiteral("Road felt"));
        QVERIFY(QMetaObject::invokeMethod(dialog, "saveMaterial"));
        QVERIFY(app.waitMainPage(
            "String(document.getElementById('materialGroups').textContent.indexOf('Road felt') >= 0)", "true"));
        user->closeSettingDialog();
        app.unplugMachine();
        QVERIFY(app.clickMainPage("#makeBackBtn"));
    }

    // Make shows the make panel beside the mat chooser; Cancel in the
    // chooser leads to the canvas and its panel again, nothing of the make
    // panel left on the main page.
    void cancelInTheMatChooserLeadsBackToTheCanvas()
    {
        road::RoadApp& app = road::RoadApp::instance();
        QVERIFY(sampleOnTheCanvasOfAK8(app));
        QVERIFY(app.makeOffered());
        QVERIFY(road::clickPageText(app.mainPage(), QStringLiteral("Make")));
        QVERIFY(testsupport::waitUntil([&app] { return app.shownMatChooser() != nullptr; }, 60000));
        QVERIFY(app.waitMainPage(road::shownScript("makeView"), "true"));
        QVERIFY(road::clickQuickText(QStringLiteral("Cancel")));
        QVERIFY(testsupport::waitUntil([&app] { return !app.shownMatChooser(); }, 60000));
        QVERIFY(app.waitMainPage(road::shownScript("canvasView"), "true"));
        QVERIFY(app.waitMainPage(road::shownScript("makeView"), "false"));
        QVERIFY(app.designWindow()->isVisible());
        app.unplugMachine();
    }

    // The pointer on Make shows its tip; pressing Make without a machine
    // opens the connection dialog, and the tip is gone from over it.
    void theMakeTipGoesWhenMakeOpensTheConnectionDialog()
    {
        road::RoadApp& app = road::RoadApp::instance();
        QVERIFY(app.clickMainPage("#sampleBtn"));
        QVERIFY(testsupport::waitUntil([&app] { return app.canvasElementCount() > 0; }, 20000));
        QVERIFY(app.openCanvas());
        QVERIFY(app.waitMainPage("String(!document.getElementById('canvasMakeBtn').disabled)", "true"));
        const QStringList box = app.evalMainPage(
                                       "(function () { var r = document.getElementById('canvasMakeBtn')"
                                       ".getBoundingClientRect(); return [r.left + r.width / 2,"
                                       " r.top + r.height / 2].join(' '); })()")
                                    .toString()
                                    .split(' ');
        QCOMPARE(box.size(), 2);
        const QPoint centre =
            app.mainPage()->mapToGlobal(QPoint(qRound(box.at(0).toDouble()), qRound(box.at(1).toDouble())));
        QWindow* window = app.window()->windowHandle();
        // From below the button onto it, as the pointer comes.
        for (int step = 4; step >= 0; --step)
            QTest::mouseMove(window, window->mapFromGlobal(centre + QPoint(0, 30 * step)));
        const auto tipShown = [] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (qobject_cast<JxMakeToolTips*>(top) && top->isVisible())
                    return true;
            return false;
        };
        QVERIFY(testsupport::waitUntil(tipShown, 60000));
        QVERIFY(road::clickPageText(app.mainPage(), QStringLiteral("Make")));
        QVERIFY(testsupport::waitUntil([&app] { return app.connectionDialogShown(); }, 60000));
        QVERIFY(!tipShown());
        QVERIFY(app.closeConnectionDialog());
    }
};

DORVIK_TEST_WEB_MAIN(TestRoadControls)
#include "tst_road_controls.moc"
