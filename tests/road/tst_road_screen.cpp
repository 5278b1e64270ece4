// The road support's way of acting as a person (RoadApp.h): controls are
// found by what they show and reached only where they are on screen. A
// button covered by a box is out of the pointer's reach, a page element by
// its text opens what it names, a title-bar tab is found by its name, a QML
// window's item by its text, and typed keys land in the focused field.

#include "TestSupport.h"

#include "RoadApp.h"

#include "jxSubWinManager.h"
#include "jxmainwindow.h"
#include "view_mainwindow.h"

#include <QLineEdit>
#include <QPushButton>
#include <QQuickItem>
#include <QQuickWindow>
#include <QWebEngineView>

namespace {

// The item of that name among the visual children (pages of a stack are
// not object children of the window).
QQuickItem* itemNamed(QQuickItem* item, const QString& name)
{
    if (!item)
        return nullptr;
    if (item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = itemNamed(child, name))
            return found;
    return nullptr;
}

}  // namespace

class TestRoadScreen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(road::RoadApp::instance().isRunning()); }

    // "New canvas" on the main page by its text; the canvas tab of the
    // title bar by its name, the home tab likewise.
    void pageTextAndTitleBarTabs()
    {
        road::RoadApp& app = road::RoadApp::instance();
        QVERIFY(road::clickPageText(app.mainPage(), QStringLiteral("New canvas")));
        QTRY_VERIFY_WITH_TIMEOUT(app.designWindow() && app.designWindow()->isVisible(), 60000);
        QVERIFY(road::clickText(QStringLiteral("Home")));
        QVERIFY(app.waitMainPage(road::shownScript("homeView"), "true"));
        QVERIFY(road::clickText(QStringLiteral("Untitled")));
        QVERIFY(app.waitMainPage(road::shownScript("canvasView"), "true"));
        // A text the page does not show is not found.
        QVERIFY(!road::pageElementRect(app.mainPage(), QStringLiteral("No such control")).isValid());
    }

    // A control under a box is out of reach: the click is refused and the
    // control is not pressed; once the box is gone it is reached.
    void coveredControlIsOutOfReach()
    {
        road::RoadApp& app = road::RoadApp::instance();
        JxMainWindow* window = app.window();
        auto* button = new QPushButton(QStringLiteral("Road probe"), window->windowFrame());
        button->setGeometry(40, 120, 160, 40);
        button->show();
        button->raise();
        int clicks = 0;
        connect(button, &QPushButton::clicked, this, [&clicks] { ++clicks; });
        auto* cover = new QWidget(window->windowFrame());
        cover->setGeometry(0, 0, 400, 400);
        cover->show();
        cover->raise();
        QCOMPARE(road::visibleWidget(QStringLiteral("Road probe")), button);
        QVERIFY(!road::clickWidget(button));
        QCOMPARE(clicks, 0);
        delete cover;
        QVERIFY(road::clickText(QStringLiteral("Road probe")));
        QCOMPARE(clicks, 1);
        delete button;
    }

    // The title bar's "Log in now" opens the account window, whose field
    // takes typed keys and whose close mark closes it.
    void quickWindowItemsAndKeys()
    {
        QQuickWindow* account = jxSubWinManager::instance()->getQQuickWindow();
        QVERIFY(account);
        QVERIFY(road::clickText(QStringLiteral("Log in now")));
        QTRY_VERIFY_WITH_TIMEOUT(account->isVisible(), 30000);
        QVERIFY(road::clickQuickText(QStringLiteral("Continue with email or phone")));
        QQuickItem* field = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            (field = itemNamed(account->contentItem(), QStringLiteral("loginAccount"))) && field->isVisible(), 30000);
        QVERIFY(road::clickAt(
            account->mapToGlobal(field->mapToScene(QPointF(field->width() / 2, field->height() / 2)).toPoint())));
        road::typeText(QStringLiteral("road@example.com"));
        QTRY_COMPARE(field->property("text").toString(), QStringLiteral("road@example.com"));
        QVERIFY(road::clickQuickText(QStringLiteral("\u00d7")));
        QTRY_VERIFY_WITH_TIMEOUT(!account->isVisible(), 30000);
    }
};

DORVIK_TEST_WEB_MAIN(TestRoadScreen)
#include "tst_road_screen.moc"
