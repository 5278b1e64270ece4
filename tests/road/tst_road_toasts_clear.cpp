// The window's toasts keep clear of the home page's buttons, restored and
// maximised, in the road's language (an Arabic run too): with a machine
// connected, the firmware check that leaving the first guide starts finds
// no server to answer, and the toast that says the firmware could not be
// checked shows below the home page's bar and tool bar (New canvas, Upload,
// Sample project, ...), not over a button a new user is about to press.

#include "TestSupport.h"

#include "RoadApp.h"

#include "Common.h"
#include "JxMainFrame.h"
#include "JxToastEx.h"
#include "jxmainwindow.h"

#include <QPushButton>
#include <QWebEngineView>

namespace {

// The shown toast over the main window with the text, null when none shows.
Jxen::JxToastEx* shownToast(const QString& text)
{
    JxMainWindow* window = road::RoadApp::instance().window();
    for (Jxen::JxToastEx* toast : window->findChildren<Jxen::JxToastEx*>())
        if (toast->isVisible() && toast->textLabel()->text() == text)
            return toast;
    return nullptr;
}

}  // namespace

class TestRoadToastsClear : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        road::RoadApp& app = road::RoadApp::instance();
        QVERIFY(app.isRunning());
        app.plugMachine(QStringLiteral("K9"));
        QVERIFY(app.connectMachine());
        // The machine has told its serial number and firmware version.
        QVERIFY(testsupport::waitUntil(
            [] {
                const Jxen::_Jx_DEVICE_DATA machine = Common::Instance()->getCurrentDevice();
                return machine.isConnected && !machine.firmwareVer.isEmpty() && !machine.snNumber.isEmpty();
            },
            60000));
    }

    void firmwareToastLeavesTheHomeButtonsFree_data()
    {
        QTest::addColumn<bool>("maximised");
        QTest::newRow("restored") << false;
        QTest::newRow("maximised") << true;
    }

    void firmwareToastLeavesTheHomeButtonsFree()
    {
        QFETCH(bool, maximised);
        road::RoadApp& app = road::RoadApp::instance();
        JxMainWindow* window = app.window();
        if (maximised) {
            window->showMaximized();
            QTRY_VERIFY_WITH_TIMEOUT(window->isMaximized(), 30000);
        }
        QVERIFY(app.waitMainPage(road::shownScript("homeView"), "true"));
        app.frame()->queryLastestFirmwareVersion();
        const QString failed = road::shown(QStringLiteral("The firmware could not be checked."));
        Jxen::JxToastEx* toast = nullptr;
        QVERIFY(testsupport::waitUntil([&] { return (toast = shownToast(failed)) != nullptr; }, 60000));
        const QRect taken(toast->mapToGlobal(QPoint(0, 0)), toast->size());
        QWidget* page = app.mainPage();
        QStringList covered;
        for (const char* button :
             {"New canvas", "Upload", "Sample project", "Product mock-ups", "Help", "About", "Log in", "Connect"}) {
            const QString text = road::shown(QString::fromLatin1(button));
            const QRect inPage = road::pageElementRect(page, text);
            if (!inPage.isValid())
                continue;
            const QRect onScreen(page->mapToGlobal(inPage.topLeft()), inPage.size());
            if (onScreen.intersects(taken))
                covered << QStringLiteral("%1 at (%2, %3)").arg(text).arg(onScreen.x()).arg(onScreen.y());
        }
        QVERIFY2(covered.isEmpty(), qPrintable(QStringLiteral("the toast at (%1, %2) %3 x %4 covers %5")
                                                   .arg(taken.x())
                                                   .arg(taken.y())
                                                   .arg(taken.width())
                                                   .arg(taken.height())
                                                   .arg(covered.join(QStringLiteral(", ")))));
        // Still over the window, at its top part.
        const QRect windowOnScreen(window->mapToGlobal(QPoint(0, 0)), window->size());
        QVERIFY(windowOnScreen.contains(taken));
        QVERIFY(taken.top() < windowOnScreen.top() + windowOnScreen.height() / 3);
        toast->close();
        QTRY_VERIFY_WITH_TIMEOUT(!shownToast(failed), 30000);
        if (maximised) {
            window->showNormal();
            QTRY_VERIFY_WITH_TIMEOUT(!window->isMaximized(), 30000);
        }
    }
};

DORVIK_TEST_WEB_MAIN(TestRoadToastsClear)
#include "tst_road_toasts_clear.moc"
