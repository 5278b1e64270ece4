#include "TestSupport.h"

#include "Common.h"
#include "FakeWindowPages.h"
#include "FileUtil.h"
#include "JxHelper.h"
#include "JxDraggableWidget.h"
#include "ProgramLanguage.h"
#include "WindowControls.h"
#include "WindowTabButton.h"

#include <QPushButton>
#include "WindowHostRecorder.h"
#include "jxmainwindow.h"

#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QScreen>

#include <memory>

namespace {

void sendMouse(QWidget* widget, QEvent::Type type, const QPoint& local, Qt::MouseButton button,
               Qt::MouseButtons buttons, const QPoint& global)
{
    QMouseEvent event(type, local, global, button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

QString edgeNames(Qt::Edges edges)
{
    QStringList names;
    if (edges.testFlag(Qt::LeftEdge))
        names << "left";
    if (edges.testFlag(Qt::TopEdge))
        names << "top";
    if (edges.testFlag(Qt::RightEdge))
        names << "right";
    if (edges.testFlag(Qt::BottomEdge))
        names << "bottom";
    return names.join(QLatin1Char('+'));
}

}  // namespace

// The frameless window's chrome: resize bands and cursors, manual move and
// resize, the full-screen toggle, the resize switch, blocks and size lock,
// the window events and the saved size.
class TestMainWindowChrome : public QObject {
    Q_OBJECT

    WindowHostRecorder host;
    JxWebCommon shared;
    std::unique_ptr<JxMainWindow> window;

    // A shown 900 x 600 window at (100, 80) that may be resized freely.
    void makeWindow()
    {
        window.reset();
        window = std::make_unique<JxMainWindow>(nullptr, new FakeWindowPages);
        host.window = window.get();
        window->setMinimumSize(200, 150);
        window->setGeometry(100, 80, 900, 600);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        host.calls.clear();
    }

    QWidget* central() const { return window->centralWidget(); }

    // A press, moves and a release of the left button on the central widget,
    // starting at the window point p and moving by each delta in turn.
    void drag(const QPoint& p, const QList<QPoint>& deltas)
    {
        const QPoint global = window->geometry().topLeft() + p;
        sendMouse(central(), QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton, global);
        for (const QPoint& d : deltas)
            sendMouse(central(), QEvent::MouseMove, p + d, Qt::NoButton, Qt::LeftButton, global + d);
        const QPoint last = deltas.isEmpty() ? QPoint() : deltas.last();
        sendMouse(central(), QEvent::MouseButtonRelease, p + last, Qt::LeftButton, Qt::NoButton, global + last);
    }

    void doubleClick(const QPoint& p)
    {
        const QPoint global = window->geometry().topLeft() + p;
        sendMouse(central(), QEvent::MouseButtonDblClick, p, Qt::LeftButton, Qt::LeftButton, global);
    }

    // A point of the title bar that is neither a button nor a control.
    QPoint titlePoint() const { return QPoint(window->width() / 2, 20); }

private slots:
    void initTestCase()
    {
        registerFakeQmlModules(&shared);
        host.shared = &shared;
        host.install();
    }

    void init() { makeWindow(); }

    void cleanupTestCase()
    {
        window.reset();
        WindowHostRecorder::uninstall();
    }

    // Without a compositing manager nothing shows through the window: a
    // pixel it leaves see-through is black on such a screen, and at a scale
    // that is no whole number each repaint clears device pixels at the edge
    // of what it repaints without painting them again.
    void seeThroughOnlyWhereTheScreenComposites_data()
    {
        QTest::addColumn<bool>("composites");
        QTest::newRow("compositing manager") << true;
        QTest::newRow("no compositing manager") << false;
    }

    void seeThroughOnlyWhereTheScreenComposites()
    {
        QFETCH(bool, composites);
        Jxen::JxHelper::setScreenComposites(composites);
        makeWindow();
        Jxen::JxHelper::setScreenComposites(std::nullopt);
        QCOMPARE(window->testAttribute(Qt::WA_TranslucentBackground), composites);
        if (composites)
            return;
        const QImage shown = window->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        int seeThrough = 0;
        for (int y = 0; y < shown.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
            for (int x = 0; x < shown.width(); ++x)
                seeThrough += qAlpha(row[x]) < 255 ? 1 : 0;
        }
        QCOMPARE(seeThrough, 0);
    }

    void mouseEdges_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QString>("state");  // normal, maximized, fullscreen, blocked, off
        QTest::addColumn<QString>("edges");
        QTest::addColumn<int>("cursor");  // -1: unset
        const QSize s(900, 600);
        QTest::newRow("left band") << s << QPoint(3, 300) << "normal"
                                   << "left" << int(Qt::SizeHorCursor);
        QTest::newRow("left band's last pixel") << s << QPoint(6, 300) << "normal"
                                                << "left" << int(Qt::SizeHorCursor);
        QTest::newRow("first pixel right of left band") << s << QPoint(7, 300) << "normal"
                                                        << "" << -1;
        QTest::newRow("right band w-4") << s << QPoint(896, 300) << "normal"
                                        << "right" << int(Qt::SizeHorCursor);
        QTest::newRow("right band w-1") << s << QPoint(899, 300) << "normal"
                                        << "right" << int(Qt::SizeHorCursor);
        QTest::newRow("w-5 is inside") << s << QPoint(895, 300) << "normal"
                                       << "" << -1;
        QTest::newRow("top band") << s << QPoint(450, 6) << "normal"
                                  << "top" << int(Qt::SizeVerCursor);
        QTest::newRow("below top band") << s << QPoint(450, 7) << "normal"
                                        << "" << -1;
        QTest::newRow("bottom band h-7") << s << QPoint(450, 593) << "normal"
                                         << "bottom" << int(Qt::SizeVerCursor);
        QTest::newRow("bottom band h-1") << s << QPoint(450, 599) << "normal"
                                         << "bottom" << int(Qt::SizeVerCursor);
        QTest::newRow("above bottom band") << s << QPoint(450, 592) << "normal"
                                           << "" << -1;
        QTest::newRow("top-left") << s << QPoint(0, 0) << "normal"
                                  << "left+top" << int(Qt::SizeFDiagCursor);
        QTest::newRow("bottom-right") << s << QPoint(899, 599) << "normal"
                                      << "right+bottom" << int(Qt::SizeFDiagCursor);
        QTest::newRow("bottom-left") << s << QPoint(2, 598) << "normal"
                                     << "left+bottom" << int(Qt::SizeBDiagCursor);
        QTest::newRow("top-right") << s << QPoint(898, 2) << "normal"
                                   << "top+right" << int(Qt::SizeBDiagCursor);
        QTest::newRow("on the window controls") << s << QPoint(20, 3) << "normal"
                                                << "" << -1;
        QTest::newRow("maximized") << s << QPoint(3, 300) << "maximized"
                                   << "" << -1;
        QTest::newRow("full screen") << s << QPoint(3, 300) << "fullscreen"
                                     << "" << -1;
        QTest::newRow("blocked") << s << QPoint(3, 300) << "blocked"
                                 << "" << -1;
        QTest::newRow("switch off") << s << QPoint(3, 300) << "off"
                                    << "" << -1;
        // Narrower than both bands: left and right at once, the left decides.
        QTest::newRow("narrow: both sides") << QSize(8, 600) << QPoint(5, 300) << "normal"
                                            << "left+right" << int(Qt::SizeHorCursor);
        QTest::newRow("narrow: both sides at the top") << QSize(8, 600) << QPoint(5, 2) << "normal"
                                                       << "left+top+right" << int(Qt::SizeFDiagCursor);
        QTest::newRow("narrow: both sides at the bottom") << QSize(8, 600) << QPoint(5, 597) << "normal"
                                                          << "left+right+bottom" << int(Qt::SizeFDiagCursor);
    }

    void mouseEdges()
    {
        QFETCH(QSize, size);
        QFETCH(QPoint, point);
        QFETCH(QString, state);
        QFETCH(QString, edges);
        QFETCH(int, cursor);
        window->setMinimumSize(1, 1);
        window->resize(size);
        if (state == QLatin1String("maximized"))
            window->showMaximized();
        else if (state == QLatin1String("fullscreen"))
            window->showFullScreen();
        else if (state == QLatin1String("blocked"))
            window->pushFrameResizeBlock();
        else if (state == QLatin1String("off"))
            window->resetResizableWidget(false);
        if (state == QLatin1String("maximized") || state == QLatin1String("fullscreen"))
            QTRY_VERIFY(window->isMaximizedOrFullScreen());

        QCOMPARE(edgeNames(window->getMouseEdges(point)), edges);
        QCOMPARE(window->isInResizeArea(point), !edges.isEmpty());
        QWidget parent;
        auto* target = new QWidget(&parent);
        target->setCursor(Qt::CrossCursor);
        window->updateResizeCursor(point, target);
        if (cursor < 0) {
            QVERIFY(!target->testAttribute(Qt::WA_SetCursor));
        } else {
            QVERIFY(target->testAttribute(Qt::WA_SetCursor));
            QCOMPARE(int(target->cursor().shape()), cursor);
        }
    }

    void movingOverTheEdgeSetsTheCursor()
    {
        const QPoint p(898, 300);
        sendMouse(central(), QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton, window->geometry().topLeft() + p);
        QCOMPARE(central()->cursor().shape(), Qt::SizeHorCursor);
        const QPoint inside(450, 300);
        sendMouse(central(), QEvent::MouseMove, inside, Qt::NoButton, Qt::NoButton,
                  window->geometry().topLeft() + inside);
        QVERIFY(!central()->testAttribute(Qt::WA_SetCursor));
    }

    void titleBarArea()
    {
        QVERIFY(window->isInTitleBarArea(titlePoint()));
        QVERIFY(!window->isInTitleBarArea(QPoint(450, 45)));  // below the 40 px bar
        QVERIFY(!window->isInTitleBarArea(QPoint(20, 20)));   // the window controls
        QVERIFY(window->isOnWindowControls(QPoint(20, 20)));
        window->resetResizableWidget(false);
        QVERIFY(!window->isInTitleBarArea(titlePoint()));
    }

    void windowControlWidgets()
    {
        QVERIFY(window->isWindowControlWidget(window->windowControls()));
        QVERIFY(window->isWindowControlWidget(window->windowControls()->closeButton()));
        QVERIFY(window->isWindowControlWidget(window->tabButton(BAR_LOGIN_BTN)));
        QVERIFY(!window->isWindowControlWidget(window->titleBar()));
        QVERIFY(window->shouldForwardChromeMouseEvents(window->titleBar()));
        QVERIFY(window->shouldForwardChromeMouseEvents(central()));
        QVERIFY(!window->shouldForwardChromeMouseEvents(window.get()));
        QVERIFY(!window->shouldForwardChromeMouseEvents(window->windowControls()));
        QWidget stray;
        QVERIFY(!window->shouldForwardChromeMouseEvents(&stray));
        QVERIFY(!window->shouldForwardChromeMouseEvents(nullptr));
        QCOMPARE(window->span(), 5);
        QCOMPARE(window->frameRectInWindow(), QRect(0, 0, 900, 600));
    }

    void manualResizeFollowsTheMouse_data()
    {
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<QPoint>("delta");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("right") << QPoint(898, 300) << QPoint(30, 5) << QRect(100, 80, 930, 600);
        QTest::newRow("bottom") << QPoint(450, 597) << QPoint(-7, 20) << QRect(100, 80, 900, 620);
        QTest::newRow("left") << QPoint(2, 300) << QPoint(-25, 9) << QRect(75, 80, 925, 600);
        QTest::newRow("top") << QPoint(450, 2) << QPoint(4, 12) << QRect(100, 92, 900, 588);
        QTest::newRow("top-left") << QPoint(1, 1) << QPoint(10, 15) << QRect(110, 95, 890, 585);
        QTest::newRow("bottom-right") << QPoint(899, 599) << QPoint(-40, -30) << QRect(100, 80, 860, 570);
    }

    void manualResizeFollowsTheMouse()
    {
        QFETCH(QPoint, press);
        QFETCH(QPoint, delta);
        QFETCH(QRect, geometry);
        drag(press, {QPoint(delta.x() / 2, delta.y() / 2), delta});
        QCOMPARE(window->geometry(), geometry);
    }

    void titleBarDragMovesTheWindow()
    {
        QSignalSpy moved(JxWindowHost::instance(), &JxWindowHost::mainWindowMoved);
        drag(titlePoint(), {QPoint(5, 5), QPoint(37, -11)});
        QCOMPARE(window->geometry(), QRect(137, 69, 900, 600));
        // The move notices carry deltas, not positions.
        int dx = 0;
        int dy = 0;
        for (const QList<QVariant>& args : moved) {
            dx += args.at(0).toInt();
            dy += args.at(1).toInt();
        }
        QCOMPARE(QPoint(dx, dy), QPoint(37, -11));
        QCOMPARE(Common::Instance()->getMainframeRect(), window->geometry());

        // With an overlay open the edges are blocked but the title bar still drags.
        window->pushFrameResizeBlock();
        drag(QPoint(898, 300), {QPoint(30, 0)});
        QCOMPARE(window->size(), QSize(900, 600));
        drag(titlePoint(), {QPoint(-7, 3)});
        QCOMPARE(window->pos(), QPoint(130, 72));
    }

    // A press on the title bar moves the window only once the pointer has
    // travelled 4 pixels: the jitter of a double click moves nothing (and
    // starts no move of the window manager, which would take the second
    // click).
    void titleBarMovesOnlyAfterFourPixels_data()
    {
        QTest::addColumn<QPoint>("delta");
        QTest::addColumn<QPoint>("moved");
        QTest::newRow("3 px") << QPoint(2, 1) << QPoint();
        QTest::newRow("4 px") << QPoint(3, -1) << QPoint(3, -1);
        QTest::newRow("far, by steps") << QPoint(40, 30) << QPoint(40, 30);
    }

    void titleBarMovesOnlyAfterFourPixels()
    {
        QFETCH(QPoint, delta);
        QFETCH(QPoint, moved);
        const QPoint start = window->pos();
        drag(titlePoint(), {QPoint(1, 1), delta / 2, delta});
        QCOMPARE(window->pos(), start + moved);
        // Then a double click still makes the window full screen.
        doubleClick(titlePoint());
        QTRY_VERIFY(window->isFullScreen());
    }

    void pressesThatDoNotMove()
    {
        // Inside the window controls, below the title bar, with the right button.
        drag(QPoint(20, 20), {QPoint(30, 30)});
        drag(QPoint(450, 300), {QPoint(30, 30)});
        const QPoint global = window->geometry().topLeft() + titlePoint();
        sendMouse(central(), QEvent::MouseButtonPress, titlePoint(), Qt::RightButton, Qt::RightButton, global);
        sendMouse(central(), QEvent::MouseMove, titlePoint() + QPoint(30, 30), Qt::NoButton, Qt::RightButton,
                  global + QPoint(30, 30));
        QCOMPARE(window->geometry(), QRect(100, 80, 900, 600));
        // The guide switch off: no drag, no double click.
        window->resetResizableWidget(false);
        drag(titlePoint(), {QPoint(30, 30)});
        doubleClick(titlePoint());
        QCOMPARE(window->geometry(), QRect(100, 80, 900, 600));
        QVERIFY(!window->isFullScreen());
    }

    void doubleClickTogglesFullScreen()
    {
        doubleClick(titlePoint());
        QTRY_VERIFY(window->isFullScreen());
        QVERIFY(!window->isMaximized());
        // The caption buttons stay: they are the way back besides the title bar.
        QVERIFY(window->windowControls()->closeButton()->isVisible());
        QVERIFY(window->windowControls()->maximizeButton()->isVisible());
        doubleClick(titlePoint());
        QTRY_VERIFY(!window->isFullScreen());
        QTRY_COMPARE(window->geometry(), QRect(100, 80, 900, 600));
        QVERIFY(!window->windowControls()->closeButton()->isHidden());
    }

    void dragOnAFullScreenWindowRestoresAfterFourPixels_data()
    {
        QTest::addColumn<QPoint>("delta");
        QTest::addColumn<bool>("restored");
        QTest::newRow("3 px") << QPoint(2, 1) << false;
        QTest::newRow("3 px up") << QPoint(0, -3) << false;
        QTest::newRow("4 px") << QPoint(3, -1) << true;
        QTest::newRow("far") << QPoint(40, 30) << true;
    }

    void dragOnAFullScreenWindowRestoresAfterFourPixels()
    {
        QFETCH(QPoint, delta);
        QFETCH(bool, restored);
        window->showFullScreen();
        QTRY_VERIFY(window->isFullScreen());
        const QPoint p = titlePoint();
        const QPoint global = window->geometry().topLeft() + p;
        sendMouse(central(), QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton, global);
        sendMouse(central(), QEvent::MouseMove, p + delta, Qt::NoButton, Qt::LeftButton, global + delta);
        QTRY_COMPARE(window->isFullScreen(), !restored);
        if (restored) {
            // The restored window does not follow the rest of that drag.
            QTRY_COMPARE(window->geometry(), QRect(100, 80, 900, 600));
            sendMouse(central(), QEvent::MouseMove, p + delta * 2, Qt::NoButton, Qt::LeftButton, global + delta * 2);
            QCOMPARE(window->geometry(), QRect(100, 80, 900, 600));
        }
        sendMouse(central(), QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton, global);
    }

    void sizeLockFollowsSwitchAndBlocks()
    {
        const QSize minimum(200, 150);
        const QSize maximum(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        auto locked = [&] {
            return window->minimumSize() == window->size() && window->maximumSize() == window->size();
        };
        auto free = [&] { return window->minimumSize() == minimum && window->maximumSize() == maximum; };

        window->popFrameResizeBlock();  // below zero: stays 0
        QCOMPARE(window->frameResizeBlocks(), 0);
        QVERIFY(free());

        window->pushFrameResizeBlock();
        window->pushFrameResizeBlock();
        QCOMPARE(window->frameResizeBlocks(), 2);
        QVERIFY(locked());
        QVERIFY(!window->isFrameEdgeResizeEnabled());
        window->popFrameResizeBlock();
        QVERIFY(locked());
        window->popFrameResizeBlock();
        window->popFrameResizeBlock();
        QCOMPARE(window->frameResizeBlocks(), 0);
        QVERIFY(free());
        QVERIFY(window->isFrameEdgeResizeEnabled());

        window->resetResizableWidget(false);
        QVERIFY(!window->titleBarEnabled());
        QVERIFY(locked());
        window->pushFrameResizeBlock();
        window->resetResizableWidget(true);
        QVERIFY(window->titleBarEnabled());
        QVERIFY(locked());  // still blocked
        window->popFrameResizeBlock();
        QVERIFY(free());

        // A window made full screen or maximised while locked is let go, so
        // that the window manager may make it fill the screen; going back
        // to normal locks it again, at the size it goes back to.
        for (const auto large : {&QWidget::showFullScreen, &QWidget::showMaximized}) {
            window->pushFrameResizeBlock();
            QVERIFY(locked());
            (window.get()->*large)();
            QTRY_VERIFY(window->isFullScreen() || window->isMaximized());
            QVERIFY(free());
            window->showNormal();
            QTRY_VERIFY(!window->isFullScreen() && !window->isMaximized());
            QTRY_COMPARE(window->size(), QSize(900, 600));
            QCOMPARE(window->minimumSize(), QSize(900, 600));
            QCOMPARE(window->maximumSize(), QSize(900, 600));
            window->popFrameResizeBlock();
            QVERIFY(free());
        }
    }

    void resizeEventsAndNormalSize()
    {
        QSignalSpy resized(JxWindowHost::instance(), &JxWindowHost::mainWindowResized);
        window->resize(1000, 650);
        QCOMPARE(resized.last().at(0).toSize(), QSize(1000, 650));
        QCOMPARE(window->normalSize(), QSize(1000, 650));
        QCOMPARE(Common::Instance()->getMainframeRect(), window->geometry());
        window->showMaximized();
        QTRY_VERIFY(window->isMaximized());
        QTRY_VERIFY(window->size() != QSize(1000, 650));
        QCOMPARE(window->normalSize(), QSize(1000, 650));
    }

    void centerWidget_data()
    {
        QTest::addColumn<bool>("withParent");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::newRow("screen") << false << 0 << 0;
        QTest::newRow("screen, offsets halve toward zero") << false << -61 << 7;
        QTest::newRow("parent") << true << 0 << 0;
        QTest::newRow("parent, offsets") << true << 9 << -9;
    }

    void centerWidget()
    {
        QFETCH(bool, withParent);
        QFETCH(int, a);
        QFETCH(int, b);
        QWidget parent;
        parent.resize(1921, 1055);
        if (withParent) {
            window->setParent(&parent, window->windowFlags() & ~Qt::Window);
            window->resize(1200, 800);
            window->centerWidget(a, b);
            QCOMPARE(window->pos(), QPoint(a / 2 + (1921 - 1200) / 2, b / 2 + (1055 - 800) / 2));
            window->setParent(nullptr);
            return;
        }
        window->resize(300, 200);
        window->centerWidget(a, b);
        const QRect area = window->screen()->availableGeometry();
        QCOMPARE(window->pos(),
                 QPoint(a / 2 + area.x() + (area.width() - 300) / 2, b / 2 + area.y() + (area.height() - 200) / 2));
    }

    void dragStripSizing()
    {
        window->setDraggable(0, 0, 300, 40);  // no strip: nothing happens
        auto* strip = new JxDraggableWidget(window.get());
        window->setDraggableWidget(strip);
        QCOMPARE(window->getDraggableWidget(), strip);
        window->resize(1280, 700);
        window->setDraggable(0, 0, 300, 40);
        QCOMPARE(strip->geometry(), QRect(0, 0, 980, 40));
        window->setDraggable(12, 3, 100, 30);
        QCOMPARE(strip->geometry(), QRect(12, 3, 1180, 30));
    }

    void closeWindowWritesTheNormalSize_data()
    {
        QTest::addColumn<bool>("maximized");
        QTest::newRow("normal") << false;
        QTest::newRow("maximized") << true;
    }

    void closeWindowWritesTheNormalSize()
    {
        QFETCH(bool, maximized);
        const QString path = JxMainWindow::windowSizeFilePath();
        QVERIFY(path.startsWith(FileUtil::getAppdataDir()));
        QVERIFY(path.endsWith(QStringLiteral("recently used/windowsize/last_used_windowsize_seralize.dat")));
        QDir(QFileInfo(path).path()).removeRecursively();
        window->resize(1111, 666);
        if (maximized) {
            window->showMaximized();
            QTRY_VERIFY(window->isMaximized());
        }
        window->closeWindow();
        QCOMPARE(host.calls, (QStringList{"flushCanvasSave", "saveLanguageForRestart"}));

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.size(), qint64(8));
        QDataStream stream(&file);
        stream.setByteOrder(QDataStream::BigEndian);
        qint32 w = 0;
        qint32 h = 0;
        stream >> w >> h;
        QCOMPARE(QSize(w, h), QSize(1111, 666));
        // And the state the next start shows it in.
        QCOMPARE(JxMainWindow::savedWindowState(),
                 maximized ? Qt::WindowStates(Qt::WindowMaximized) : Qt::WindowStates(Qt::WindowNoState));
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
        QCOMPARE(QFileInfo(JxMainWindow::windowStateFilePath()).permissions() & others, QFile::Permissions());
    }

    void screenChange()
    {
        window->onScreenChanged(nullptr);  // nothing
        QScreen* screen = QGuiApplication::primaryScreen();
        const QSize area = screen->size();

        // Fits on the screen: nudged by one pixel on the next turn.
        window->resize(area.width() / 2, area.height() / 2);
        window->onScreenChanged(screen);
        QCOMPARE(window->width(), area.width() / 2);
        QTRY_COMPARE(window->width(), area.width() / 2 - 1);
        window->setMinimumSize(window->size());
        window->onScreenChanged(screen);
        QTRY_COMPARE(window->width(), area.width() / 2);

        // Larger than the screen: back to the minimum size.
        window->setMinimumSize(200, 150);
        window->resize(area.width() + 50, 300);
        window->onScreenChanged(screen);
        QCOMPARE(window->size(), QSize(200, 150));

        // Full screen: back to normal.
        window->showFullScreen();
        QTRY_VERIFY(window->isFullScreen());
        window->onScreenChanged(screen);
        QTRY_VERIFY(!window->isFullScreen());
    }

    // A closable tab with unsaved changes: its centred title, whole or
    // elided at the widest, ends before the red dot on its right, in the
    // program's style sheet.
    void tabTitleKeepsClearOfTheDot_data()
    {
        QTest::addColumn<QString>("title");
        QTest::newRow("short") << QStringLiteral("Untitled");
        QTest::newRow("Russian") << QStringLiteral("Без названия");
        QTest::newRow("elided") << QStringLiteral("Ein sehr langer Name für die Arbeitsfläche");
    }

    void tabTitleKeepsClearOfTheDot()
    {
        QFETCH(QString, title);
        QFile sheet(testsupport::sourcePath(QStringLiteral("resources/ui_style/cut.qss")));
        QVERIFY(sheet.open(QIODevice::ReadOnly));
        QWidget host;
        host.setStyleSheet(QString::fromUtf8(sheet.readAll()));
        auto* tab = new WindowTabButton(&host);
        tab->setCloseBtnVisible(true);
        tab->setTabText(title);
        tab->setDirtyState(true);
        host.resize(400, 60);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        const QImage shot = tab->grab().toImage();
        const QRect dot = tab->dirtyDot()->geometry();
        int textRight = -1;
        int redLeft = shot.width();
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = dot.left() - 40; x < shot.width(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                if (c.red() > 200 && c.green() < 120 && c.blue() < 120)
                    redLeft = qMin(redLeft, x);
                else if (c.red() > 150 && qAbs(c.red() - c.green()) < 30 && qAbs(c.red() - c.blue()) < 30)
                    textRight = qMax(textRight, x);
            }
        }
        QVERIFY2(redLeft < shot.width(), "the dot shows");
        QVERIFY2(textRight >= 0, "the title reaches the last 40 px before the dot");
        QVERIFY2(textRight + 2 < redLeft, qPrintable(QStringLiteral("title ends at %1, dot starts at %2 (%3 wide)")
                                                         .arg(textRight)
                                                         .arg(redLeft)
                                                         .arg(tab->width())));
    }

    // The title bar's home tab, device and login buttons keep the widths the
    // window gives them: their texts show whole in every shipped language.
    void titleBarTextsShowWholeInEveryLanguage_data() { testsupport::ProgramLanguage::addRows("code"); }

    void titleBarTextsShowWholeInEveryLanguage()
    {
        QFETCH(QString, code);
        const testsupport::ProgramLanguage language(code);
        QVERIFY(language.loaded());
        QFile sheet(testsupport::sourcePath(QStringLiteral("resources/ui_style/cut.qss")));
        QVERIFY(sheet.open(QIODevice::ReadOnly));
        QWidget host;
        host.setStyleSheet(QString::fromUtf8(sheet.readAll()));
        const struct {
            const char* key;
            int widest;
            const char* objectName;
        } buttons[] = {{"cut_Home", 170, "TAB_BTN"},
                       {"cut_ConnectedDevice", 180, "TAB_BTN_2"},
                       {"cut_LoginNow", 170, "TAB_BTN_2"}};
        for (const auto& entry : buttons) {
            auto* button = new WindowTabButton(&host);
            button->setObjectName(QLatin1String(entry.objectName));
            button->setWidthRange(100, entry.widest);
            const QString text = QCoreApplication::translate("JxMainWindow", entry.key);
            QVERIFY2(text != QLatin1String(entry.key), entry.key);
            button->setTabText(text);
            host.show();
            button->ensurePolished();
            button->setTabText(text);
            QVERIFY2(button->text() == text,
                     qPrintable(QStringLiteral("%1: \"%2\" shows as \"%3\"").arg(entry.key, text, button->text())));
        }
    }

    void everyPressIsAnnounced()
    {
        QSignalSpy presses(window.get(), &JxMainWindow::sig_mousePressPos);
        const QPoint p(450, 300);
        const QPoint global = window->geometry().topLeft() + p;
        // A press the central widget leaves alone travels on to the window:
        // the filter sees it on both.
        sendMouse(central(), QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton, global);
        sendMouse(central(), QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton, global);
        QCOMPARE(presses.count(), 2);
        QCOMPARE(presses.at(0).at(0).toPoint(), global);
        sendMouse(window.get(), QEvent::MouseButtonPress, p, Qt::RightButton, Qt::RightButton, global + QPoint(1, 1));
        QCOMPARE(presses.count(), 3);
        QCOMPARE(presses.last().at(0).toPoint(), global + QPoint(1, 1));
    }
};

DORVIK_TEST_MAIN(TestMainWindowChrome)
#include "tst_mainwindow_chrome.moc"
