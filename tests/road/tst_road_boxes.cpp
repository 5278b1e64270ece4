// The main window's message box at a fractional scale (this test runs with
// QT_SCALE_FACTOR set), as a new user meets it: "Leave the tutorial?" after
// the guide's Skip, and "Start a new canvas?" after New canvas on a canvas
// that holds a shape. On the screen the box's card is whole: each of its
// edges is one colour to its last pixel, and the row under the card is the
// dimmed page, without fragments of the card or of what the box covers.

#include "TestSupport.h"

#include "RoadApp.h"

#include "jxmainwindow.h"
#include "WindowTabButton.h"
#include "view_mainwindow.h"

#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWebEngineView>

#include <cmath>

namespace {

// Whether two colours differ by more than a trace of smoothing.
bool differ(QRgb a, QRgb b)
{
    constexpr int kTolerance = 32;
    return std::abs(qRed(a) - qRed(b)) > kTolerance || std::abs(qGreen(a) - qGreen(b)) > kTolerance
           || std::abs(qBlue(a) - qBlue(b)) > kTolerance;
}

// The first pixel of a line of the picture that differs from the line's
// first pixel, as a text; empty when the line is one colour.
QString lineFault(const QImage& image, const QString& line, QPoint from, QPoint step, int length)
{
    const QRgb first = image.pixel(from);
    for (int i = 1; i < length; ++i) {
        const QPoint at = from + step * i;
        if (differ(image.pixel(at), first))
            return QStringLiteral("%1: pixel (%2, %3) is #%4, the line's first #%5")
                .arg(line)
                .arg(at.x())
                .arg(at.y())
                .arg(image.pixel(at) & 0xffffff, 6, 16, QLatin1Char('0'))
                .arg(first & 0xffffff, 6, 16, QLatin1Char('0'));
    }
    return QString();
}

// What is wrong with the message box's card on the screen: its outermost
// rows and columns of pixels, each one colour along the card, and, when
// `rowBelow`, the row under it the same; empty when nothing is.
QString cardFault(QWidget* view, bool rowBelow)
{
    QScreen* screen = view->screen();
    const QImage shot = screen->grabWindow(0).toImage();
    const qreal scale = screen->devicePixelRatio();
    // The pixels of the view as the window system lays it out: the window
    // at its own position rounded to whole pixels, the view inside it at its
    // offset rounded likewise.
    QWidget* topLevel = view->window();
    const QPoint origin = topLevel->mapToGlobal(QPoint(0, 0)) - screen->geometry().topLeft();
    const QRect inside(view->mapTo(topLevel, QPoint(0, 0)), view->size());
    const auto pixel = [scale](int origin, int offset) { return qRound(origin * scale) + qRound(offset * scale); };
    const int left = pixel(origin.x(), inside.left());
    const int top = pixel(origin.y(), inside.top());
    const int right = pixel(origin.x(), inside.left() + inside.width()) - 1;
    const int bottom = pixel(origin.y(), inside.top() + inside.height()) - 1;
    if (left < 1 || top < 1 || right + 1 >= shot.width() || bottom + 1 >= shot.height())
        return QStringLiteral("the card is not inside the screen");
    // The corner pixels are left out: the edges meet there.
    const int across = right - left - 1;
    const int down = bottom - top - 1;
    QStringList faults{lineFault(shot, QStringLiteral("top row"), {left + 1, top}, {1, 0}, across),
                       lineFault(shot, QStringLiteral("bottom row"), {left + 1, bottom}, {1, 0}, across),
                       lineFault(shot, QStringLiteral("left column"), {left, top + 1}, {0, 1}, down),
                       lineFault(shot, QStringLiteral("right column"), {right, top + 1}, {0, 1}, down)};
    if (rowBelow)
        faults << lineFault(shot, QStringLiteral("row under the card"), {left + 1, bottom + 1}, {1, 0}, across);
    const QRgb cardColour = shot.pixel(left + 3, bottom - 3);
    for (const QPoint& corner :
         {QPoint(left + 1, top), QPoint(left + 1, bottom), QPoint(left, top + 1), QPoint(right, top + 1)})
        if (differ(shot.pixel(corner), cardColour))
            faults << QStringLiteral("edge at (%1, %2) is not the card's colour").arg(corner.x()).arg(corner.y());
    faults.removeAll(QString());
    return faults.join(QStringLiteral("; "));
}

JxMainWindow* window()
{
    return road::RoadApp::instance().window();
}

// The message box, once it shows the title.
bool boxShows(const QString& title)
{
    QWidget* box = nullptr;
    return testsupport::waitUntil(
               [&box] {
                   box = window()->msgBoxContainer();
                   return box && box->isVisible();
               },
               60000)
           && road::RoadApp::waitIn(box, QStringLiteral("document.getElementById('boxTitle').textContent"), title);
}

// The card is checked once the screen shows the box at rest: the same
// fault (or none) in two pictures one after the other.
QString settledCardFault(bool rowBelow)
{
    QWidget* view = window()->msgBoxView();
    QString fault = cardFault(view, rowBelow);
    testsupport::waitUntil(
        [&] {
            const QString again = cardFault(view, rowBelow);
            const bool same = again == fault;
            fault = again;
            return same;
        },
        20000);
    return fault;
}

}  // namespace

class TestRoadBoxes : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        road::RoadApp::startAsNewUser();
        road::RoadApp& app = road::RoadApp::instance();
        QVERIFY(app.isRunning());
        QVERIFY(app.passFirstScreens(QStringLiteral("M74"), 120000, false));
        QVERIFY(window()->devicePixelRatioF() != std::round(window()->devicePixelRatioF()));
    }

    // The guide's Skip asks "Leave the tutorial?" over the home page.
    void leaveTheTutorial()
    {
        road::RoadApp& app = road::RoadApp::instance();
        QVERIFY(testsupport::waitUntil([&app] { return app.guideOverlay() != nullptr; }, 60000));
        QVERIFY(road::clickText(QStringLiteral("Skip")));
        QVERIFY(boxShows(QStringLiteral("Leave the tutorial?")));
        const QString fault = settledCardFault(true);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY(road::clickPageText(window()->msgBoxContainer(), QStringLiteral("Leave")));
        // The guide ends; with no machine connected the connection dialog
        // opens in its place, and its close mark takes it away.
        QVERIFY(testsupport::waitUntil([&app] { return !app.guideOverlay(); }, 60000));
        QVERIFY(app.closeConnectionDialog());
        QVERIFY(app.waitForGuideEnd(60000));
    }

    // New canvas on a canvas with a heart asks "Start a new canvas?" over
    // the canvas (the heart lies under the box, so only the card's own edges
    // are checked): in the restored window at heights that lay the box on
    // every fraction of a pixel the scale gives, and in a full-screen window.
    void startANewCanvas()
    {
        road::RoadApp& app = road::RoadApp::instance();
        QVERIFY(road::clickPageText(app.mainPage(), QStringLiteral("New canvas")));
        QTRY_VERIFY_WITH_TIMEOUT(app.designWindow() && app.designWindow()->isVisible(), 60000);
        QVERIFY(road::clickPageText(app.mainPage(), QStringLiteral("Heart")));
        QTRY_COMPARE_WITH_TIMEOUT(app.canvasElementCount(), 1, 60000);
        QStringList faults;
        const auto askAndCancel = [&](const QString& where) {
            QVERIFY(road::clickText(QStringLiteral("Home")));
            QVERIFY(app.waitMainPage(road::shownScript("homeView"), "true"));
            QVERIFY(road::clickPageText(app.mainPage(), QStringLiteral("New canvas")));
            QVERIFY(boxShows(QStringLiteral("Start a new canvas?")));
            const QString fault = settledCardFault(false);
            if (!fault.isEmpty())
                faults << where + QStringLiteral(": ") + fault;
            QVERIFY(road::clickPageText(window()->msgBoxContainer(), QStringLiteral("Cancel")));
            QTRY_VERIFY_WITH_TIMEOUT(!window()->msgBoxContainer()->isVisible(), 60000);
        };
        for (int height = 600; height < 624; ++height) {
            window()->resize(900, height);
            QTRY_COMPARE_WITH_TIMEOUT(window()->height(), height, 20000);
            askAndCancel(QStringLiteral("%1 high").arg(height));
            if (QTest::currentTestFailed())
                return;
        }
        QVERIFY(road::clickText(QStringLiteral("Full screen")));
        QTRY_VERIFY_WITH_TIMEOUT(window()->isFullScreen(), 60000);
        askAndCancel(QStringLiteral("full screen"));
        QVERIFY(road::clickText(QStringLiteral("Restore")));
        QTRY_VERIFY_WITH_TIMEOUT(!window()->isFullScreen(), 60000);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        QCOMPARE(app.canvasElementCount(), 1);
    }

    // The program ends as a person ends it (its pages released before the
    // web engine goes).
    void cleanupTestCase()
    {
        road::RoadApp& app = road::RoadApp::instance();
        WindowTabButton* canvas = window()->tabButton(BAR_CANVAS_TAB);
        QVERIFY(app.quitByCloseButton(canvas && canvas->isDirty() ? QStringLiteral("Discard") : QString()));
    }
};

DORVIK_TEST_WEB_MAIN(TestRoadBoxes)
#include "tst_road_boxes.moc"
