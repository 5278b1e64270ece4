#include "TestSupport.h"

#include "FakeWindowPages.h"
#include "JxConfigManager.h"
#include "JxDoubleClickedLabel.h"
#include "JxDraggableWidget.h"
#include "JxMakeToolTips.h"
#include "JxTitleMgr.h"
#include "JxToolTip.h"
#include "JxToolTipWidget.h"
#include "WindowControls.h"
#include "WindowHostRecorder.h"
#include "WindowTabButton.h"
#include "jxmainwindow.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QScreen>

#include <memory>

namespace {

void sendMouse(QWidget* widget, QEvent::Type type, const QPoint& global, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    QMouseEvent event(type, widget->mapFromGlobal(global), global, button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void hover(QWidget* widget, bool enter)
{
    QEvent event(enter ? QEvent::Enter : QEvent::Leave);
    QApplication::sendEvent(widget, &event);
}

// Records the presses, moves and releases a widget receives.
class Recorder : public QWidget {
public:
    QList<QEvent::Type> events;

protected:
    void mousePressEvent(QMouseEvent*) override { events << QEvent::MouseButtonPress; }
    void mouseMoveEvent(QMouseEvent*) override { events << QEvent::MouseMove; }
    void mouseReleaseEvent(QMouseEvent*) override { events << QEvent::MouseButtonRelease; }
    void mouseDoubleClickEvent(QMouseEvent*) override { events << QEvent::MouseButtonDblClick; }
};

}  // namespace

class TestMainWindowParts : public QObject {
    Q_OBJECT

private slots:
    void tabWidthFollowsTheTitle_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("closeVisible");
        QTest::newRow("short title with close button") << "Design" << true;
        QTest::newRow("long title is cut") << QString("A very long project name that does not fit at all") << true;
        QTest::newRow("medium title without close button") << "Project 12" << false;
        QTest::newRow("empty title") << QString() << false;
    }

    void tabWidthFollowsTheTitle()
    {
        QFETCH(QString, title);
        QFETCH(bool, closeVisible);
        WindowTabButton tab;
        tab.setCloseBtnVisible(closeVisible);
        tab.setTabText(title);

        // Margins 10/3/10/3, 16 px icon and close button, range 100 to 150.
        int preferred = 10 + 16 + 3;
        if (!title.isEmpty())
            preferred = int(QFontMetricsF(tab.font()).horizontalAdvance(title) + preferred) + 3;
        preferred += closeVisible ? 16 + 12 : 3;
        preferred += 10;
        const int width = preferred > 150 ? 150 : qMax(preferred, 100);
        QCOMPARE(tab.width(), width);
        QCOMPARE(tab.toolTip(), title);
        if (title.isEmpty()) {
            QCOMPARE(width, 100);
            return;
        }
        const int space = width - (10 + 16 + 3 + (closeVisible ? 19 : 0)) - 10;
        QCOMPARE(tab.text(), QFontMetrics(tab.font()).elidedText(title, Qt::ElideRight, space));
        if (width == 150)
            QVERIFY(tab.text() != title);
    }

    void tabHoverShowsTheCloseButton()
    {
        WindowTabButton tab;
        tab.show();
        QSignalSpy hovered(&tab, &WindowTabButton::sig_hovered);
        QSignalSpy left(&tab, &WindowTabButton::sig_leave);

        // Neither dirty nor closable: hovering shows nothing.
        hover(&tab, true);
        QVERIFY(tab.closeButton()->isHidden());
        hover(&tab, false);

        // Dirty: the dot and the close button swap, with or without close button.
        QSignalSpy dirty(&tab, &WindowTabButton::sig_dirtyStateChanged);
        tab.setDirtyState(true);
        QVERIFY(Jxen::JxConfigManager::instance()->isExistenceProject());
        QCOMPARE(dirty.count(), 1);
        QVERIFY(!tab.dirtyDot()->isHidden());
        hover(&tab, true);
        QVERIFY(tab.dirtyDot()->isHidden());
        QVERIFY(!tab.closeButton()->isHidden());
        hover(&tab, false);
        QVERIFY(!tab.dirtyDot()->isHidden());
        QVERIFY(tab.closeButton()->isHidden());
        tab.setDirtyState(false);
        QVERIFY(!Jxen::JxConfigManager::instance()->isExistenceProject());
        QVERIFY(tab.dirtyDot()->isHidden());

        tab.setCloseBtnVisible(true);
        hover(&tab, true);
        QVERIFY(!tab.closeButton()->isHidden());
        hover(&tab, false);
        QVERIFY(tab.closeButton()->isHidden());
        QCOMPARE(hovered.count(), 3);
        QCOMPARE(left.count(), 3);

        // A disabled tab ignores the pointer.
        tab.setEnabled(false);
        hover(&tab, true);
        QCOMPARE(hovered.count(), 3);
    }

    void tabCloseButtonHidesUnlessKept()
    {
        WindowTabButton tab;
        tab.show();
        QSignalSpy closed(&tab, &WindowTabButton::sig_close);
        tab.m_bKeepOnClose = true;
        tab.closeButton()->click();
        QCOMPARE(closed.count(), 1);
        QVERIFY(tab.isVisible());
        tab.m_bKeepOnClose = false;
        tab.closeButton()->click();
        QCOMPARE(closed.count(), 2);
        QVERIFY(!tab.isVisible());
    }

    void iconPathCannotChangeTheStyleSheet()
    {
        WindowTabButton tab;
        const QString path = QStringLiteral("/avatars/a\\b\"); background: red; url(\"y.png");
        tab.setIconPath(path, 8);
        QCOMPARE(tab.iconPath(), path);
        const QString sheet = tab.iconLabel()->styleSheet();
        QCOMPARE(sheet, QStringLiteral("border-radius: 8px;border-image: url(\"/avatars/a\\\\b\\\"); background: red; "
                                       "url(\\\"y.png\");"));
        // Every quote inside the path is escaped: the url text ends only at the last quote.
        const int start = sheet.indexOf("url(\"") + 5;
        const int end = sheet.lastIndexOf("\");");
        const QString inside = sheet.mid(start, end - start);
        for (int i = inside.indexOf('"'); i >= 0; i = inside.indexOf('"', i + 1))
            QCOMPARE(inside.at(i - 1), QLatin1Char('\\'));
    }

    void captionButtonsFollowTheWindowState()
    {
        QWidget window;
        WindowControls controls(&window, &window);
        window.show();
        QCOMPARE(controls.objectName(), QStringLiteral("windowControls"));
        QCOMPARE(controls.closeButton()->size(), QSize(12, 12));
        QSignalSpy closeRequested(&controls, &WindowControls::closeRequested);
        controls.closeButton()->click();
        QCOMPARE(closeRequested.count(), 1);
        QVERIFY(window.isVisible());  // close only asks

        hover(&controls, true);
        QVERIFY(!controls.closeButton()->icon().isNull());
        QVERIFY(!controls.maximizeButton()->icon().isNull());
        hover(&controls, false);
        QVERIFY(controls.closeButton()->icon().isNull());

        controls.maximizeButton()->click();
        QTRY_VERIFY(window.isFullScreen());
        controls.updateMaximizeButton();
        // Nothing else brings the window back: the buttons stay, the third
        // offers the restore.
        QVERIFY(!controls.closeButton()->isHidden() && !controls.minimizeButton()->isHidden()
                && !controls.maximizeButton()->isHidden());
        hover(&controls, true);
        const auto glyph = [](const QIcon& icon) { return icon.pixmap(12, 12).toImage(); };
        QCOMPARE(glyph(controls.maximizeButton()->icon()),
                 glyph(QIcon(QStringLiteral(":/images/main_title/restore_maximize_mac.png"))));
        controls.maximizeButton()->click();  // full screen: back to normal
        QVERIFY(!window.isFullScreen());
        QVERIFY(!controls.closeButton()->isHidden() && !controls.maximizeButton()->isHidden());
    }

    void titleTipShowsTheTextAtTheMainWindow()
    {
        JxTitleMgr titles;
        QWidget window;
        window.resize(400, 300);
        window.show();
        Jxen::JxToolTip* tip = Jxen::JxToolTip::Instance(nullptr);

        titles.show(QStringLiteral("{\"text\":\"no window\"}"));  // no main window yet
        titles.setMainWindow([&window] { return &window; });
        titles.show(QString());
        QCOMPARE(titles.description(), QString());

        titles.show(QStringLiteral("{\"text\":\"Project A\",\"x\":3}"));
        QTRY_VERIFY(tip->currentTip() && tip->currentTip()->isVisible());
        QCOMPARE(tip->currentTip()->contentLabel()->text(), QStringLiteral("Project A"));

        titles.hide();
        QCOMPARE(titles.description(), QString());
        QTRY_VERIFY(!tip->currentTip() || !tip->currentTip()->isVisible());

        // The same description again shows it again; one without text shows an empty tip.
        titles.show(QStringLiteral("{\"text\":\"Project A\"}"));
        QTRY_VERIFY(tip->currentTip() && tip->currentTip()->isVisible());
        titles.hide();
        QTRY_VERIFY(!tip->currentTip() || !tip->currentTip()->isVisible());
        titles.show(QStringLiteral("{\"x\":1}"));
        QTRY_VERIFY(tip->currentTip() && tip->currentTip()->isVisible());
        QCOMPARE(tip->currentTip()->contentLabel()->text(), QString());
        titles.hide();
    }

    void dragLabelMovesAndToggles()
    {
        QWidget window;
        auto* label = new JxDoubleClickedLabel(&window);
        label->setGeometry(0, 0, 200, 30);
        window.setGeometry(100, 100, 400, 300);
        window.show();
        const QPoint origin = window.frameGeometry().topLeft();

        // A right press starts no drag.
        sendMouse(label, QEvent::MouseButtonPress, origin + QPoint(10, 10), Qt::RightButton, Qt::RightButton);
        QVERIFY(!label->isPressed());

        sendMouse(label, QEvent::MouseButtonPress, origin + QPoint(10, 10), Qt::LeftButton, Qt::LeftButton);
        QVERIFY(label->isPressed());
        QCOMPARE(label->dragOffset(), QPoint(10, 10));
        sendMouse(label, QEvent::MouseMove, origin + QPoint(60, 40), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(window.frameGeometry().topLeft(), origin + QPoint(50, 30));
        sendMouse(label, QEvent::MouseButtonRelease, origin + QPoint(60, 40), Qt::LeftButton, Qt::NoButton);
        QVERIFY(!label->isPressed());

        // Double click maximises; a press on the maximised window keeps the old
        // offset and its first move only restores it.
        sendMouse(label, QEvent::MouseButtonDblClick, origin, Qt::LeftButton, Qt::LeftButton);
        QTRY_VERIFY(window.isMaximized());
        sendMouse(label, QEvent::MouseButtonPress, QPoint(300, 5), Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(label->dragOffset(), QPoint(10, 10));
        sendMouse(label, QEvent::MouseMove, QPoint(310, 5), Qt::NoButton, Qt::LeftButton);
        QTRY_VERIFY(!window.isMaximized());
        sendMouse(label, QEvent::MouseMove, QPoint(320, 50), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(window.frameGeometry().topLeft(), QPoint(310, 40));
        sendMouse(label, QEvent::MouseButtonRelease, QPoint(320, 50), Qt::LeftButton, Qt::NoButton);
        sendMouse(label, QEvent::MouseButtonDblClick, QPoint(320, 50), Qt::LeftButton, Qt::LeftButton);
        QTRY_VERIFY(window.isMaximized());
        sendMouse(label, QEvent::MouseButtonDblClick, QPoint(320, 50), Qt::LeftButton, Qt::LeftButton);
        QTRY_VERIFY(!window.isMaximized());
    }

    void dragStripOfAnotherWindowPassesEventsOn()
    {
        Recorder window;
        window.setGeometry(100, 100, 500, 420);
        auto* strip = new JxDraggableWidget(&window);
        strip->setGeometry(0, 0, 500, 40);
        window.show();
        QSignalSpy doubleClick(strip, &JxDraggableWidget::doubleClick);
        QTest::mousePress(strip, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
        QTest::mouseMove(strip, QPoint(80, 30));
        QTest::mouseRelease(strip, Qt::LeftButton, Qt::NoModifier, QPoint(80, 30));
        QCOMPARE(window.geometry().topLeft(), QPoint(100, 100));
        QVERIFY(window.events.contains(QEvent::MouseButtonPress));
        QVERIFY(window.events.contains(QEvent::MouseButtonRelease));
        QTest::mouseDClick(strip, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
        QCOMPARE(doubleClick.count(), 1);
        QVERIFY(!window.events.contains(QEvent::MouseButtonDblClick));
    }

    void dragStripMovesTheMainWindow()
    {
        JxMainWindow window(nullptr, new FakeWindowPages);
        window.setGeometry(100, 100, 600, 400);
        auto* strip = new JxDraggableWidget(&window);
        strip->setGeometry(0, 0, 600, 40);
        window.show();
        const QPoint start = window.mapToGlobal(QPoint(0, 0));
        sendMouse(strip, QEvent::MouseButtonPress, start + QPoint(20, 10), Qt::LeftButton, Qt::LeftButton);
        QVERIFY(strip->isDragging());
        sendMouse(strip, QEvent::MouseMove, start + QPoint(70, 40), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(window.mapToGlobal(QPoint(0, 0)), start + QPoint(50, 30));

        // Never below the available height minus 20.
        const int lowest = QGuiApplication::primaryScreen()->availableGeometry().height() - 20;
        sendMouse(strip, QEvent::MouseMove, start + QPoint(20, 5000), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(window.geometry().top(), lowest);
        sendMouse(strip, QEvent::MouseButtonRelease, start, Qt::LeftButton, Qt::NoButton);
        QVERIFY(!strip->isDragging());

        // A full-screen window does not move.
        window.setGeometry(100, 100, 600, 400);
        window.showFullScreen();
        QTRY_VERIFY(window.isFullScreen());
        const QRect full = window.geometry();
        sendMouse(strip, QEvent::MouseButtonPress, QPoint(20, 10), Qt::LeftButton, Qt::LeftButton);
        sendMouse(strip, QEvent::MouseMove, QPoint(200, 200), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(window.geometry(), full);
        sendMouse(strip, QEvent::MouseButtonRelease, QPoint(200, 200), Qt::LeftButton, Qt::NoButton);
    }

    void draggingAMaximisedMainWindowRestoresItUnderThePointer()
    {
        JxMainWindow window(nullptr, new FakeWindowPages);
        auto* strip = new JxDraggableWidget(&window);
        strip->setGeometry(0, 0, 2000, 40);
        window.showMaximized();
        QTRY_VERIFY(window.isMaximized());
        const int maxWidth = window.width();
        connect(strip, &JxDraggableWidget::doubleClick, &window, [&window] {
            window.showNormal();
            window.setGeometry(0, 0, 600, 400);
        });
        const QPoint origin = window.mapToGlobal(QPoint(0, 0));
        sendMouse(strip, QEvent::MouseButtonPress, origin + QPoint(500, 10), Qt::LeftButton, Qt::LeftButton);
        sendMouse(strip, QEvent::MouseMove, origin + QPoint(510, 20), Qt::NoButton, Qt::LeftButton);
        QVERIFY(!window.isMaximized());
        QCOMPARE(window.width(), 600);
        QCOMPARE(window.geometry().topLeft(), origin + QPoint((maxWidth - 600) / 2 + 10, 10));
        sendMouse(strip, QEvent::MouseButtonRelease, origin, Qt::LeftButton, Qt::NoButton);
    }

    void makeCardClosesWhenThePointerIsAway_data()
    {
        QTest::addColumn<QString>("steps");  // delay, enter, leave, wait
        QTest::addColumn<bool>("open");
        QTest::newRow("delay") << "delay wait" << false;
        QTest::newRow("entered before the delay ends") << "delay enter wait" << true;
        QTest::newRow("entered, then left") << "delay enter leave wait" << false;
        QTest::newRow("left and back") << "enter leave enter wait" << true;
        QTest::newRow("two timers") << "delay delay leave wait" << false;
    }

    void makeCardClosesWhenThePointerIsAway()
    {
        QFETCH(QString, steps);
        QFETCH(bool, open);
        JxMakeToolTips::leaveCloseMs() = 20;
        QPointer<JxMakeToolTips> card = new JxMakeToolTips;
        int closes = 0;
        struct CloseCounter : QObject {
            int* count;
            explicit CloseCounter(int* c) : count(c) {}
            bool eventFilter(QObject*, QEvent* e) override
            {
                if (e->type() == QEvent::Close)
                    ++*count;
                return false;
            }
        } counter(&closes);
        card->installEventFilter(&counter);
        QList<std::function<void()>> delayed;  // the delayed closes, run when the test says
        card->setDelayScheduler([&delayed](int, std::function<void()> step) { delayed << std::move(step); });
        card->show();
        for (const QString& step : steps.split(QLatin1Char(' '))) {
            if (step == "delay") {
                card->closeDelay(10);
                QVERIFY(card->m_bClosing);
            } else if (step == "enter") {
                hover(card, true);
                QVERIFY(card->isMouseOn());
                QVERIFY(!card->m_bClosing);
            } else if (step == "leave") {
                hover(card, false);
                QVERIFY(card->m_bClosing);
            } else {
                QVERIFY(!delayed.isEmpty());
                // Every pending close has had its time.
                while (!delayed.isEmpty())
                    delayed.takeFirst()();
                if (!open)
                    QTRY_VERIFY(card.isNull());  // closed, and deleted then
            }
        }
        QCOMPARE(!card.isNull(), open);
        QCOMPARE(closes, open ? 0 : 1);
        delete card.data();
        JxMakeToolTips::leaveCloseMs() = 1000;
    }

    void makeCardForm()
    {
        WindowHostRecorder host;
        host.install();
        JxMakeToolTips card;
        QCOMPARE(card.size(), QSize(160, 132));
        QCOMPARE(card.maximumSize(), QSize(160, 139));
        QVERIFY(card.windowFlags().testFlag(Qt::Tool));
        QVERIFY(card.windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(card.testAttribute(Qt::WA_DeleteOnClose));
        auto* caption = card.findChild<QLabel*>(QStringLiteral("label"));
        QVERIFY(caption);
        QCOMPARE(caption->text(), QStringLiteral("cut_Make"));
        auto* help = card.findChild<QPushButton*>(QStringLiteral("btnOpenHelp"));
        QVERIFY(help);
        QVERIFY(help->text().isEmpty());
        card.show();
        help->click();
        QCOMPARE(host.calls, QStringList{"openHelpCenter"});
        QVERIFY(card.isVisible());
        WindowHostRecorder::uninstall();
    }
};

DORVIK_TEST_MAIN(TestMainWindowParts)

#include "tst_mainwindow_parts.moc"
