#include "TestSupport.h"

#include "Z5WindowHelper.h"

#include <QLabel>
#include <QQuickWindow>
#include <QScreen>

#include <memory>

namespace {

// A shown window with the properties the main window document carries.
std::unique_ptr<QQuickWindow> chromeWindow(const QRect& geometry, int shadow = 12, int titleBar = 36)
{
    auto window = std::make_unique<QQuickWindow>();
    window->setFlags(Qt::Window | Qt::FramelessWindowHint);
    window->setProperty("maximallyExpanded", false);
    window->setProperty("shadowMargin", shadow);
    window->setProperty("titleBarHeight", titleBar);
    window->setGeometry(geometry);
    window->show();
    return window;
}

QRect workArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

bool settledAt(QQuickWindow& window, const QRect& geometry)
{
    return testsupport::waitUntil([&] { return window.geometry() == geometry; });
}

}  // namespace

// The main window chrome: maximise and restore with the snapshot overlay,
// and the settling of move and resize gestures against the work area.
class TestZ5WindowHelper : public QObject {
    Q_OBJECT
private slots:
    void toggleTwiceRestoresExactly()
    {
        const QRect normal(200, 150, 900, 600);
        auto window = chromeWindow(normal);
        window->setMinimumSize(QSize(700, 500));
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QVERIFY(settledAt(*window, normal));
        Z5WindowHelper helper(window.get());
        QSignalSpy maximized(&helper, &Z5WindowHelper::maximizedChanged);

        helper.toggleMaximize();
        QVERIFY(helper.maximized());
        QVERIFY(window->property("maximallyExpanded").toBool());
        QCOMPARE(window->color(), QColor(240, 242, 245));
        QVERIFY(settledAt(*window, workArea()));
        QVERIFY(helper.overlay());
        QCOMPARE(helper.overlay()->geometry(), workArea());
        // The overlay goes with the second frame rendered after the change,
        // or after 120 ms when nothing renders.
        QTRY_VERIFY_WITH_TIMEOUT(!helper.overlay()->isVisible(), 30000);

        helper.toggleMaximize();
        QVERIFY(!helper.maximized());
        QVERIFY(settledAt(*window, normal));
        QCOMPARE(window->minimumSize(), QSize(700, 500));
        QVERIFY(!window->property("maximallyExpanded").toBool());
        QCOMPARE(window->color(), QColor(Qt::transparent));
        QCOMPARE(maximized.count(), 2);
        QTRY_VERIFY_WITH_TIMEOUT(!helper.overlay()->isVisible(), 30000);
    }

    // A minimum larger than the work area is lowered while maximised and
    // put back afterwards; a restore without snapshot hides the overlay at once.
    void minimumAboveTheWorkArea()
    {
        const QRect work = workArea();
        auto window = chromeWindow(QRect(0, 0, 800, 600));
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const QSize tooLarge(work.width() + 100, 400);
        window->setMinimumSize(tooLarge);
        const QRect normal = window->geometry();
        Z5WindowHelper helper(window.get());
        helper.maximize();
        QCOMPARE(window->minimumSize(), QSize(work.width(), 400));
        helper.maximize();  // already maximised: nothing
        QCOMPARE(window->minimumSize(), QSize(work.width(), 400));
        helper.restoreFromMaximized();
        QVERIFY(!helper.overlay()->isVisible());
        QCOMPARE(window->minimumSize(), tooLarge);
        QVERIFY(!helper.maximized());
        Q_UNUSED(normal)
        helper.restoreFromMaximized();  // not maximised: nothing
        QVERIFY(!helper.maximized());
    }

    void hiddenWindowGetsAPlainSnapshot()
    {
        QQuickWindow window;
        window.setProperty("shadowMargin", 12);
        window.setGeometry(QRect(100, 100, 640, 480));
        Z5WindowHelper helper(&window);
        helper.maximize();
        QVERIFY(helper.overlay());
        const QImage picture = helper.overlay()->pixmap(Qt::ReturnByValue).toImage();
        QCOMPARE(picture.size(), workArea().size());
        QCOMPARE(picture.pixelColor(5, 5), QColor(240, 242, 245));
        // No frame ever renders: the 120 ms timer hides the overlay.
        QTRY_VERIFY_WITH_TIMEOUT(!helper.overlay()->isVisible(), 30000);
    }

    // The end of a gesture, against the work area of the window's screen.
    void gestureSettling_data()
    {
        QTest::addColumn<bool>("resize");
        QTest::addColumn<QRect>("origin");
        QTest::addColumn<QRect>("released");
        QTest::addColumn<QRect>("settled");
        const QRect work = workArea();
        const QRect origin(300, 200, 800, 600);
        // The visible top (window top + shadow 12) 30 px above the work area.
        const QRect above(420, work.top() - 42, 800, 600);
        QTest::newRow("move pulled down") << false << origin << above << above.translated(0, 30);
        QTest::newRow("resize pulled down")
            << true << origin << QRect(420, work.top() - 42, 700, 500) << QRect(420, work.top() - 12, 700, 500);
        QTest::newRow("move inside stays") << false << origin << QRect(500, 300, 800, 600) << QRect(500, 300, 800, 600);
        // The title bar entirely off the work area.
        const QRect off(work.right() + 200, 300, 800, 600);
        QTest::newRow("move off undone") << false << origin << off << QRect(300, 200, 800, 600);
        QTest::newRow("resize off undone") << true << origin << QRect(work.right() + 200, 300, 500, 400) << origin;
    }

    void gestureSettling()
    {
        QFETCH(bool, resize);
        QFETCH(QRect, origin);
        QFETCH(QRect, released);
        QFETCH(QRect, settled);
        auto window = chromeWindow(origin);
        window->setMinimumSize(QSize(100, 100));
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QVERIFY(settledAt(*window, origin));
        Z5WindowHelper helper(window.get());
        if (resize)
            helper.beginResizeGesture();
        else
            helper.beginMoveGesture();
        window->setGeometry(released);
        QVERIFY(settledAt(*window, released));
        helper.endMoveResizeGesture();
        QVERIFY2(settledAt(*window, settled), qPrintable(QStringLiteral("at %1,%2 %3x%4")
                                                             .arg(window->x())
                                                             .arg(window->y())
                                                             .arg(window->width())
                                                             .arg(window->height())));
        // The gesture is over: a second end does nothing.
        window->setGeometry(released);
        QVERIFY(settledAt(*window, released));
        helper.endMoveResizeGesture();
        QCOMPARE(window->geometry(), released);
    }

    void moveOffAMaximisedWindowMaximisesAgain()
    {
        auto window = chromeWindow(QRect(300, 200, 800, 600));
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        Z5WindowHelper helper(window.get());
        helper.maximize();
        helper.beginMoveGesture();
        helper.restoreFromMaximized();
        window->setPosition(workArea().right() + 300, 300);
        helper.endMoveResizeGesture();
        QVERIFY(helper.maximized());
        QVERIFY(settledAt(*window, workArea()));
    }

    void titleBarTest()
    {
        const QRect work = workArea();
        auto window = chromeWindow(QRect(300, 200, 800, 600));
        Z5WindowHelper helper(window.get());
        QCOMPARE(helper.currentScreenWorkRect(), work);
        QVERIFY(helper.titleBarInCurrentScreenWorkArea());
        // No wider than twice the shadow margin: no title bar at all.
        window->setProperty("shadowMargin", 400);
        QVERIFY(!helper.titleBarInCurrentScreenWorkArea());
        // A missing title-bar height counts as 40 px.
        window->setProperty("shadowMargin", QVariant());
        window->setProperty("titleBarHeight", QVariant());
        window->setGeometry(QRect(300, work.top() - 39, 800, 600));
        QVERIFY(settledAt(*window, QRect(300, work.top() - 39, 800, 600)));
        QVERIFY(helper.titleBarInCurrentScreenWorkArea());
        window->setGeometry(QRect(300, work.top() - 40, 800, 600));
        QVERIFY(settledAt(*window, QRect(300, work.top() - 40, 800, 600)));
        QVERIFY(!helper.titleBarInCurrentScreenWorkArea());
    }

    void goneWindowDoesNothing()
    {
        auto window = std::make_unique<QQuickWindow>();
        Z5WindowHelper helper(window.get());
        window.reset();
        helper.maximize();
        helper.toggleMaximize();
        helper.beginMoveGesture();
        helper.endMoveResizeGesture();
        QVERIFY(!helper.maximized());
        QVERIFY(!helper.overlay());
        QVERIFY(helper.currentScreenWorkRect().isNull());
        QVERIFY(helper.titleBarInCurrentScreenWorkArea());
        QVERIFY(!helper.nativeEventFilter(QByteArray(), nullptr, nullptr));
    }
};

DORVIK_TEST_MAIN(TestZ5WindowHelper)
#include "tst_z5_window_helper.moc"
