// A new user without a network, from an empty home folder, by what the
// screens show: signing in with an e-mail address and a password ends in the
// network message on the login page; the user menu under "Log in now" opens
// Settings, which covers the window at its size and closes by its close
// button, Escape and a press beside it; the login window takes the user
// menu's place; About opens centred on the window and says that the check
// failed; Help, and the connection dialog's "No connectable device found?",
// say where their page is; and the font panel, without
// its catalogue, offers the fonts of the computer. Through all of it the
// QML pages write no errors, and each unreachable service is logged once.

#include "TestSupport.h"

#include "RoadApp.h"

#include "JxQuickWidget.h"
#include "JxToastEx.h"
#include "JxUserInfoViewMgr.h"
#include "JxMainFrame.h"
#include "JxMainFrameDeviceHost.h"
#include "WindowTabButton.h"
#include "device_connection_view.h"
#include "jxSubWinManager.h"
#include "jxfont_view.h"
#include "jxmainwindow.h"
#include "view_mainwindow.h"

#include <QClipboard>
#include <QPointer>
#include <QLabel>
#include <QListWidget>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QWebEngineView>

namespace {

// The warnings the program writes from its start on.
QStringList& warnings()
{
    static QStringList lines;
    return lines;
}

QtMessageHandler previousHandler = nullptr;

void keepWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg)
        warnings() << message;
    if (previousHandler)
        previousHandler(type, context, message);
}

const QString kNetworkMessage = QStringLiteral("Network problem. Please try again later.");

QQuickWindow* accountWindow()
{
    return jxSubWinManager::instance()->getQQuickWindow();
}

QQuickView* userMenu()
{
    return jxSubWinManager::instance()->getUserView();
}

JxUserInfoViewMgr* userCentre()
{
    return JxMainFrame::install()->m_userInfoViewMgr;
}

// A toast of the main window showing the text.
// The toast that shows the text, once it shows (null when none comes).
Jxen::JxToastEx* shownToast(const QString& text)
{
    Jxen::JxToastEx* shown = nullptr;
    testsupport::waitUntil(
        [&] {
            for (Jxen::JxToastEx* toast : road::RoadApp::instance().window()->findChildren<Jxen::JxToastEx*>())
                for (QLabel* label : toast->findChildren<QLabel*>())
                    if (toast->isVisible() && label->text() == text)
                        shown = toast;
            return shown != nullptr;
        },
        60000);
    return shown;
}

}  // namespace

class TestRoadAccountScreens : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        previousHandler = qInstallMessageHandler(keepWarning);
        road::RoadApp::startAsNewUser();
        QVERIFY(road::RoadApp::instance().isRunning());
    }

    // The account window of the first start: e-mail, password, "Log in";
    // without a network the login page says what failed, and the window
    // stays for another try.
    void signInWithoutANetwork()
    {
        QVERIFY(testsupport::waitUntil([] { return accountWindow() && accountWindow()->isVisible(); }, 120000));
        QVERIFY(road::clickQuickText(QStringLiteral("Continue with email or phone")));
        QVERIFY(road::clickQuickText(QStringLiteral("Email or phone number")));
        road::typeText(QStringLiteral("someone@example.com"));
        QVERIFY(road::clickQuickText(QStringLiteral("Password")));
        road::typeText(QStringLiteral("secret-7"));
        QVERIFY(road::clickQuickText(QStringLiteral("Log in")));
        QVERIFY(testsupport::waitUntil([] { return road::visibleQuickItem(kNetworkMessage) != nullptr; }, 120000));
        QVERIFY(accountWindow()->isVisible());
        road::RoadApp& app = road::RoadApp::instance();
        QVERIFY(app.passFirstScreens(QStringLiteral("M74")));
        // Leaving the guide opens nothing the user did not ask for.
        QVERIFY(!app.connectionDialogShown());
    }

    // "Log in now" → the user menu → Settings: the dialog lies inside the
    // window with its pages, and every way out closes it.
    void settingsOpensAndCloses()
    {
        JxMainWindow* window = road::RoadApp::instance().window();
        QVERIFY(road::openSettings());
        QQuickItem* dialog = road::settingsDialog();
        const QRect frame(window->windowFrame()->mapToGlobal(QPoint(0, 0)), window->windowFrame()->size());
        const QRect shown(userCentre()->settingDialog()->view()->mapToGlobal(QPoint(0, 0)),
                          userCentre()->settingDialog()->view()->size());
        QVERIFY2(shown.width() >= 600 && shown.height() >= 400,
                 qPrintable(QStringLiteral("dialog %1 x %2").arg(shown.width()).arg(shown.height())));
        QVERIFY2(frame.contains(shown), qPrintable(QStringLiteral("dialog outside the window")));
        QVERIFY(road::visibleQuickItem(QStringLiteral("General")));
        QVERIFY(road::clickQuickText(QStringLiteral("Machine")));
        QTRY_COMPARE(dialog->property("page").toInt(), 2);

        road::pressKey(Qt::Key_Escape);
        QVERIFY(road::settingsClosed());

        QVERIFY(road::openSettings());
        // A press on the dim mask beside the dialog.
        QVERIFY(road::clickAt(QPoint(frame.left() + 4, frame.bottom() - 4)));
        QVERIFY(road::settingsClosed());

        QVERIFY(road::openSettings());
        QVERIFY(road::clickQuickText(QStringLiteral("\u00d7")));
        QVERIFY(road::settingsClosed());
    }

    // The Machine page shows each calibration button whole, inside the page,
    // in the window as it comes and maximised.
    void machinePageShowsItsButtonsWhole()
    {
        JxMainWindow* window = road::RoadApp::instance().window();
        for (const bool maximised : {false, true}) {
            if (maximised)
                window->showMaximized();
            QVERIFY(testsupport::waitUntil([window, maximised] { return window->isMaximized() == maximised; }, 60000));
            QVERIFY(road::openSettings());
            QVERIFY(road::clickQuickText(QStringLiteral("Machine")));
            QQuickItem* dialog = road::settingsDialog();
            QTRY_COMPARE(dialog->property("page").toInt(), 2);
            auto* page = dialog->findChild<QQuickItem*>(QStringLiteral("machinePage"));
            QVERIFY(page);
            const QRectF shown = page->mapRectToScene(QRectF(0, 0, page->width(), page->height()));
            for (const QString& text :
                 {QStringLiteral("Blade calibration"), QStringLiteral("Post-print cutting calibration"),
                  QStringLiteral("Blade pressure calibration")}) {
                QQuickItem* button = road::visibleQuickItem(text);
                QVERIFY2(button, qPrintable(text));
                const QRectF at = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
                QVERIFY2(shown.contains(at) && button->width() >= button->implicitWidth(),
                         qPrintable(QStringLiteral("%1 at %2,%3 %4 x %5 (needs %6), the page %7 x %8")
                                        .arg(text)
                                        .arg(at.x())
                                        .arg(at.y())
                                        .arg(at.width())
                                        .arg(at.height())
                                        .arg(button->implicitWidth())
                                        .arg(shown.width())
                                        .arg(shown.height())));
            }
            road::pressKey(Qt::Key_Escape);
            QVERIFY(road::settingsClosed());
        }
        window->showNormal();
        QVERIFY(testsupport::waitUntil([window] { return !window->isMaximized(); }, 60000));
    }

    // The click on "Log in now" opens the login window instead of the menu
    // the pointer opened on its way.
    void loginWindowTakesTheMenusPlace()
    {
        QVERIFY(road::pointAtLoginButton());
        QVERIFY(road::clickText(QStringLiteral("Log in now")));
        QVERIFY(testsupport::waitUntil([] { return accountWindow()->isVisible(); }, 60000));
        QVERIFY(!userMenu()->isVisible());
        // Over the open login window the menu does not come back: the
        // pointer's coming onto the button is what would bring it, and the
        // window has handled that once the button has the pointer.
        // On a loaded machine the window that just opened may take the
        // pointer's first coming (it becomes active meanwhile): the pointer
        // comes again until the button has it.
        QWidget* login = nullptr;
        QVERIFY(testsupport::waitUntil(
            [&login] {
                login = road::moveOntoLoginButton();
                return login && login->underMouse();
            },
            60000));
        QVERIFY(!userMenu()->isVisible());
        QVERIFY(road::clickQuickText(QStringLiteral("\u00d7")));
        QVERIFY(testsupport::waitUntil([] { return !accountWindow()->isVisible(); }, 60000));
    }

    // About from the main page: centred on the main window, and without an
    // answer from the server it says the check failed, not that this is the
    // latest version.
    void aboutWithoutANetwork()
    {
        road::RoadApp& app = road::RoadApp::instance();
        QVERIFY(road::clickPageText(app.mainPage(), QStringLiteral("About")));
        QVERIFY(testsupport::waitUntil(
            [] { return userCentre()->aboutView() && userCentre()->aboutView()->isVisible(); }, 60000));
        QQuickView* about = userCentre()->aboutView();
        const QPoint dialogCentre = about->geometry().center();
        const QPoint windowCentre = app.window()->frameGeometry().center();
        QVERIFY2((dialogCentre - windowCentre).manhattanLength() <= 4,
                 qPrintable(QStringLiteral("About centred at %1,%2, the window at %3,%4")
                                .arg(dialogCentre.x())
                                .arg(dialogCentre.y())
                                .arg(windowCentre.x())
                                .arg(windowCentre.y())));
        QVERIFY(testsupport::waitUntil(
            [] {
                return road::visibleQuickItem(
                           QStringLiteral("Could not check for updates (no connection). Click to try again."))
                       != nullptr;
            },
            120000));
        QVERIFY(!road::visibleQuickItem(QStringLiteral("The current version is the latest one.")));
        // Its own close mark (the account window has one too).
        QQuickItem* close = nullptr;
        for (QQuickItem* item : about->rootObject()->findChildren<QQuickItem*>())
            if (item->isVisible() && item->property("text").toString() == QStringLiteral("\u00d7"))
                close = item;
        QVERIFY(close);
        QVERIFY(road::clickAt(
            about->mapToGlobal(close->mapToScene(QPointF(close->width() / 2, close->height() / 2)).toPoint())));
        QVERIFY(testsupport::waitUntil([] { return !userCentre()->aboutView(); }, 60000));
    }

    // The windows the user menu opens close by Escape: About, and the
    // connection dialog that Firmware update opens without a machine.
    void userMenuWindowsCloseByEscape()
    {
        road::RoadApp& app = road::RoadApp::instance();
        QVERIFY(road::pointAtLoginButton());
        QVERIFY(road::clickQuickText(QStringLiteral("About Dorvik")));
        QVERIFY(testsupport::waitUntil(
            [] { return userCentre()->aboutView() && userCentre()->aboutView()->isVisible(); }, 60000));
        QVERIFY(
            testsupport::waitUntil([] { return QGuiApplication::focusWindow() == userCentre()->aboutView(); }, 60000));
        road::pressKey(Qt::Key_Escape);
        QVERIFY(testsupport::waitUntil([] { return !userCentre()->aboutView(); }, 60000));

        QVERIFY(road::pointAtLoginButton());
        QVERIFY(road::clickQuickText(QStringLiteral("Firmware update")));
        QVERIFY(testsupport::waitUntil([&app] { return app.connectionDialogShown(); }, 60000));
        road::pressKey(Qt::Key_Escape);
        QVERIFY(
            testsupport::waitUntil([&app] { return !app.connectionDialogShown() && app.titleBarEnabled(); }, 60000));
    }

    // Help from the user menu, with no web browser to open the page: the
    // user is told, and the page's address is at hand.
    void helpWithoutABrowser()
    {
        QVERIFY(road::pointAtLoginButton());
        QVERIFY(road::clickQuickText(QStringLiteral("Help & Feedback")));
        QVERIFY(shownToast(
            QStringLiteral("No web browser opened the help centre. Its address is copied: paste it into a browser.")));
        QCOMPARE(QGuiApplication::clipboard()->text(), JxUserInfoViewMgr::helpCenterUrl());
    }

    // "No connectable device found?" in the connection dialog, with no web
    // browser to open its page: the user is told, and the page's address is
    // at hand.
    void connectionHelpWithoutABrowser()
    {
        road::RoadApp& app = road::RoadApp::instance();
        QVERIFY(road::clickText(QStringLiteral("Connect machine")));
        QVERIFY(testsupport::waitUntil([&app] { return app.connectionDialogShown(); }, 60000));
        QGuiApplication::clipboard()->clear();
        QVERIFY(road::clickText(QStringLiteral("No connectable device found?"), 60000));
        QPointer<Jxen::JxToastEx> toast = shownToast(
            QStringLiteral("No web browser opened the help page. Its address is copied: paste it into a browser."));
        QVERIFY(toast);
        QCOMPARE(QGuiApplication::clipboard()->text(), DeviceConnectionView::helpUrl().toString());
        // The toast lies over the dialog's close button for its life: its
        // timer is run past that, and the toast goes.
        QVERIFY(toast->closeTimer()->isActive());
        toast->closeTimer()->start(0);
        QTRY_VERIFY_WITH_TIMEOUT(!toast || !toast->isVisible(), 60000);
        QVERIFY(app.closeConnectionDialog());
    }

    // A text on the canvas in the default font shows that font's English
    // name; the font panel, without its catalogue, says so and applies a
    // font of this computer.
    void fontsWithoutTheCatalogue()
    {
        road::RoadApp& app = road::RoadApp::instance();
        QVERIFY(app.openCanvas());
        QVERIFY(road::clickPageText(app.mainPage(), QStringLiteral("Hello")));
        QTRY_VERIFY_WITH_TIMEOUT(app.canvasElementCount() > 0, 60000);
        QWidget* fontButton = road::waitForWidget(QStringLiteral("Source Han Sans"), 60000);
        QVERIFY(fontButton);
        QVERIFY(!road::visibleWidget(QStringLiteral("思源黑体")));
        // Toasts of the steps before may still be up: only those shown
        // from the click on count.
        QSet<Jxen::JxToastEx*> shownBefore;
        for (Jxen::JxToastEx* toast : app.window()->findChildren<Jxen::JxToastEx*>())
            if (toast->isVisible())
                shownBefore.insert(toast);
        QVERIFY(road::clickWidget(fontButton));
        QVERIFY(road::waitForWidget(QStringLiteral("Loading failed"), 120000));
        auto* panel = qobject_cast<JxFontWidget*>(road::visibleWidget(QStringLiteral("Loading failed"))->window());
        QVERIFY(panel);
        // The panel says it once: no toast repeats the network message.
        for (Jxen::JxToastEx* toast : app.window()->findChildren<Jxen::JxToastEx*>())
            QVERIFY2(
                shownBefore.contains(toast) || !toast->isVisible() || toast->textLabel()->text() != kNetworkMessage,
                "a toast repeats it");
        QListWidget* fonts = panel->localFontList();
        QVERIFY(fonts && fonts->isVisible());
        QCOMPARE(fonts->item(0)->text(), QStringLiteral("Source Han Sans"));
        const QList<QListWidgetItem*> dejaVu = fonts->findItems(QStringLiteral("DejaVu Sans"), Qt::MatchExactly);
        QCOMPARE(dejaVu.size(), 1);
        fonts->scrollToItem(dejaVu.first());
        const QRect row = fonts->visualItemRect(dejaVu.first());
        QVERIFY(road::clickAt(fonts->viewport()->mapToGlobal(row.center())));
        // The tool bar names the text's font now.
        QTRY_VERIFY_WITH_TIMEOUT(road::visibleWidget(QStringLiteral("DejaVu Sans"))
                                     && !road::visibleWidget(QStringLiteral("Source Han Sans")),
                                 60000);
    }

    // From the start to here no QML page wrote an error or a warning (a
    // failed binding, a missing property, a binding loop, a context set
    // twice), and each service that cannot be reached was logged once, not
    // once per request.
    void theLogStaysShort()
    {
        QStringList qml;
        QStringList unreachable;
        const QRegularExpression service(QStringLiteral("^http: host (\\S+) cannot be reached"));
        for (const QString& line : warnings()) {
            if (line.contains(QLatin1String(".qml:")) || line.startsWith(QLatin1String("QQml"))
                || line.contains(QLatin1String("Binding loop")))
                qml << line;
            const QRegularExpressionMatch match = service.match(line);
            if (match.hasMatch())
                unreachable << match.captured(1);
        }
        QVERIFY2(qml.isEmpty(), qPrintable(qml.join('\n')));
        // Offline, the program's own services were tried and logged.
        QVERIFY2(unreachable.contains(QStringLiteral("api.dorvik.example:443")), qPrintable(unreachable.join(' ')));
        QStringList once = unreachable;
        once.removeDuplicates();
        QCOMPARE(unreachable, once);
    }
};

DORVIK_TEST_WEB_MAIN(TestRoadAccountScreens)
#include "tst_road_account_screens.moc"
