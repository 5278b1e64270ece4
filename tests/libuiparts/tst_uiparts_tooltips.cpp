#include "TestSupport.h"

#include "JxGlobalToolTip.h"
#include "JxMaskWidgetBase.h"
#include "JxToolTip.h"
#include "JxToolTipWidget.h"

#include "Common.h"

#include <QCursor>
#include <QLabel>
#include <QMovie>
#include <QPointer>

using Jxen::JxToolTip;

namespace {

JxToolTip* tips()
{
    return JxToolTip::Instance(nullptr);
}

// A label styled like the tip's content label, to find texts of a given width.
int contentWidthOf(const QString& text)
{
    JxToolTipWidget probe;
    probe.contentLabel()->setText(text);
    probe.contentLabel()->adjustSize();
    return probe.contentLabel()->width();
}

// A text whose content-label width is exactly `target`, built from two
// characters of different widths; empty when none is found.
QString textOfWidth(int target)
{
    const QString chars = QStringLiteral("aiWl.m");
    for (QChar wide : chars) {
        for (QChar thin : chars) {
            for (int n = 0; n < 60; ++n) {
                for (int k = 0; k < 30; ++k) {
                    const QString text = QString(n, wide) + QString(k, thin);
                    const int w = contentWidthOf(text);
                    if (w == target)
                        return text;
                    if (w > target)
                        break;
                }
            }
        }
    }
    return QString();
}

}  // namespace

class TestToolTips : public QObject {
    Q_OBJECT
private:
    QWidget* m_window = nullptr;
    QWidget* m_anchor = nullptr;

private slots:
    void initTestCase()
    {
        Jxen::setProcessorBrandQuery([] { return QByteArray("Generic CPU"); });
    }

    void init()
    {
        Common::Instance()->setMainframeRect(QRect());
        Jxen::setProcessorBrandQuery([] { return QByteArray("Generic CPU"); });
        m_window = new QWidget;
        m_window->setGeometry(100, 100, 600, 400);
        m_anchor = new QWidget(m_window);
        m_anchor->setGeometry(50, 60, 80, 30);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }

    void cleanup()
    {
        tips()->setDelayScheduler({});
        tips()->hideToolTip();
        delete tips()->currentTip();
        delete m_window;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void instanceIsOneController()
    {
        JxToolTip* first = JxToolTip::Instance(nullptr);
        QObject other;
        QCOMPARE(JxToolTip::Instance(&other), first);
        QVERIFY(first->parent() != &other);  // later parents are ignored
    }

    void immediateTipAppearsOnNextTurn()
    {
        tips()->showToolTip(QString(), QStringLiteral("Hello"), QString(), m_anchor, JxToolTip::BelowAnchor, 0, true);
        QVERIFY(!tips()->currentTip());  // not built synchronously
        QVERIFY(testsupport::waitUntil([] { return tips()->currentTip() && tips()->currentTip()->isVisible(); }));
        JxToolTipWidget* tip = tips()->currentTip();
        QCOMPARE(tip->contentLabel()->text(), QStringLiteral("Hello"));
        QVERIFY(tip->titleLabel()->isHidden());
        QVERIFY(tip->movieLabel()->isHidden());
        QVERIFY(tip->windowFlags() & Qt::ToolTip);
        QVERIFY(tip->testAttribute(Qt::WA_DeleteOnClose));
        const QPoint g = m_anchor->mapToGlobal(QPoint(0, 0));
        QCOMPARE(tip->pos(), QPoint(g.x() - 8, g.y() + 30));
    }

    void delayedTipAndRestart()
    {
        const QTimer& timer = tips()->showTimer();
        tips()->showToolTip(QString(), QStringLiteral("Later"), QString(), m_anchor, JxToolTip::BelowAnchor, 0, false);
        QVERIFY(timer.isActive());
        QCOMPARE(timer.interval(), 500);
        QVERIFY(!tips()->currentTip());
        // A second request while the first waits starts the delay again,
        // with its own content.
        tips()->showToolTip(QString(), QStringLiteral("Later again"), QString(), m_anchor, JxToolTip::BelowAnchor, 0,
                            false);
        QVERIFY(timer.isActive());
        QCOMPARE(timer.interval(), 500);
        QVERIFY(!tips()->currentTip());
        QVERIFY(testsupport::waitUntil([] { return tips()->currentTip() != nullptr; }));
        QVERIFY(!timer.isActive());
        QCOMPARE(tips()->currentTip()->contentLabel()->text(), QStringLiteral("Later again"));
    }

    void sameContentWhileVisibleDoesNothing()
    {
        tips()->showToolTip(QString(), QStringLiteral("Same"), QString(), m_anchor, JxToolTip::BelowAnchor, 0, true);
        QVERIFY(testsupport::waitUntil([] { return tips()->currentTip() && tips()->currentTip()->isVisible(); }));
        QPointer<JxToolTipWidget> first = tips()->currentTip();
        const QPoint where = first->pos();

        auto* other = new QWidget(m_window);
        other->setGeometry(300, 200, 40, 40);
        other->show();
        tips()->showToolTip(QStringLiteral("Title"), QStringLiteral("Same"), QString(), other, JxToolTip::AtCursor, 0,
                            true);
        // No show is pending, so nothing rebuilds the tip later.
        QVERIFY(!tips()->showTimer().isActive());
        QCOMPARE(tips()->currentTip(), first.data());
        QCOMPARE(first->pos(), where);

        // With other content the tip is rebuilt at the new anchor.
        tips()->showToolTip(QString(), QStringLiteral("Other"), QString(), other, JxToolTip::BelowAnchor, 0, true);
        QVERIFY(testsupport::waitUntil([&] { return !first; }));
        QVERIFY(testsupport::waitUntil([] { return tips()->currentTip() != nullptr; }));
        QCOMPARE(tips()->currentTip()->pos(), other->mapToGlobal(QPoint(-8, 40)));
    }

    void sameContentWithoutVisibleTipSchedulesAgain()
    {
        tips()->showToolTip(QString(), QStringLiteral("Again"), QString(), m_anchor, JxToolTip::BelowAnchor, 0, true);
        QVERIFY(testsupport::waitUntil([] { return tips()->currentTip() != nullptr; }));
        tips()->hideToolTip();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(testsupport::waitUntil([] { return tips()->currentTip() == nullptr; }));
        tips()->showToolTip(QString(), QStringLiteral("Again"), QString(), m_anchor, JxToolTip::BelowAnchor, 0, true);
        QVERIFY(testsupport::waitUntil([] { return tips()->currentTip() != nullptr; }));
    }

    void hiddenOrDeletedAnchorGetsNoTip()
    {
        tips()->showToolTip(QString(), QStringLiteral("Old"), QString(), m_anchor, JxToolTip::BelowAnchor, 0, true);
        QVERIFY(testsupport::waitUntil([] { return tips()->currentTip() != nullptr; }));
        QPointer<JxToolTipWidget> old = tips()->currentTip();

        m_anchor->hide();
        tips()->showToolTip(QString(), QStringLiteral("New"), QString(), m_anchor, JxToolTip::BelowAnchor, 0, true);
        // The show has run (its timer ends only there): the previous tip
        // went all the same, and no other took its place.
        QTRY_VERIFY(!old && !tips()->showTimer().isActive());
        QVERIFY(!tips()->currentTip());

        auto* doomed = new QWidget(m_window);
        doomed->show();
        tips()->showToolTip(QString(), QStringLiteral("Doomed"), QString(), doomed, JxToolTip::BelowAnchor, 0, false);
        delete doomed;
        // The delayed show ran (its timer ends only there) and placed nothing.
        QVERIFY(tips()->showTimer().isActive());
        QTRY_VERIFY(!tips()->showTimer().isActive());
        QVERIFY(!tips()->currentTip());
    }

    void cursorPlacement()
    {
        QCursor::setPos(300, 200);
        if (QCursor::pos() != QPoint(300, 200))
            QSKIP("this platform does not move the cursor");
        tips()->showToolTip(QString(), QStringLiteral("At cursor"), QString(), m_anchor, JxToolTip::AtCursor, 0, true);
        QVERIFY(testsupport::waitUntil([] { return tips()->currentTip() != nullptr; }));
        QCOMPARE(tips()->currentTip()->pos(), QPoint(302, 205));
    }

    void processorTextShiftsBelowAnchorTips_data()
    {
        QTest::addColumn<QByteArray>("brand");
        QTest::addColumn<int>("extra");
        QTest::newRow("plain") << QByteArray("Intel(R) Core(TM) i7") << 0;
        QTest::newRow("Pro") << QByteArray("Apple M1 Pro") << 15;
        QTest::newRow("processor counts too") << QByteArray("AMD Ryzen Processor") << 15;
        QTest::newRow("stops at zero byte") << QByteArray("Apple M2\0 Pro", 13) << 0;
        QTest::newRow("silent") << QByteArray() << 0;
    }

    void processorTextShiftsBelowAnchorTips()
    {
        QFETCH(QByteArray, brand);
        QFETCH(int, extra);
        int asked = 0;
        Jxen::setProcessorBrandQuery([&] {
            ++asked;
            return brand;
        });
        QCOMPARE(isMacBookPro(), extra == 15);
        QCOMPARE(isMacBookPro(), extra == 15);
        QCOMPARE(asked, 1);  // asked once, then cached

        tips()->showToolTip(QString(), QString::fromLatin1(QTest::currentDataTag()), QString(), m_anchor,
                            JxToolTip::BelowAnchor, 0, true);
        QVERIFY(testsupport::waitUntil([] { return tips()->currentTip() != nullptr; }));
        QCOMPARE(tips()->currentTip()->pos(), m_anchor->mapToGlobal(QPoint(-8, 30 + extra)));
        QCOMPARE(asked, 1);
        Jxen::setProcessorBrandQuery([] { return QByteArray("Generic CPU"); });
    }

    void systemQueryAnswersFalseHere()
    {
        // On Linux "sysctl" has no such key (or is missing): the answer is false.
        Jxen::setProcessorBrandQuery({});
        QVERIFY(!isMacBookPro());
        Jxen::setProcessorBrandQuery([] { return QByteArray("Generic CPU"); });
    }

    void clampIntoMainWindow_data()
    {
        QTest::addColumn<QRect>("mainRect");
        QTest::addColumn<QPoint>("anchorPos");
        QTest::addColumn<QString>("edge");
        QTest::newRow("right overflow") << QRect(100, 100, 300, 400) << QPoint(280, 60) << "right";
        QTest::newRow("left overflow") << QRect(150, 100, 500, 400) << QPoint(0, 60) << "left";
        QTest::newRow("bottom overflow") << QRect(100, 100, 600, 200) << QPoint(50, 170) << "bottom";
        QTest::newRow("both sides: far side wins") << QRect(105, 100, 60, 400) << QPoint(0, 60) << "right";
    }

    void clampIntoMainWindow()
    {
        QFETCH(QRect, mainRect);
        QFETCH(QPoint, anchorPos);
        QFETCH(QString, edge);
        Common::Instance()->setMainframeRect(mainRect);
        m_anchor->move(anchorPos);
        tips()->showToolTip(QString(), QStringLiteral("A tip that needs some room"), QString(), m_anchor,
                            JxToolTip::BelowAnchor, 0, true);
        QVERIFY(testsupport::waitUntil([] { return tips()->currentTip() != nullptr; }));
        const QRect tip = tips()->currentTip()->geometry();
        const QPoint unclamped = m_anchor->mapToGlobal(QPoint(-8, m_anchor->height()));
        if (edge == "right") {
            QCOMPARE(tip.right(), mainRect.right());
            QCOMPARE(tip.top(), unclamped.y());
        } else if (edge == "left") {
            QCOMPARE(tip.left(), mainRect.left());
            QCOMPARE(tip.top(), unclamped.y());
        } else {
            QCOMPARE(tip.bottom(), mainRect.bottom());
            QCOMPARE(tip.left(), unclamped.x());
        }
    }

    void noMainWindowRectMeansNoClamp()
    {
        m_anchor->move(5, 5);
        tips()->showToolTip(QString(), QStringLiteral("Free"), QString(), m_anchor, JxToolTip::BelowAnchor, 0, true);
        QVERIFY(testsupport::waitUntil([] { return tips()->currentTip() != nullptr; }));
        QCOMPARE(tips()->currentTip()->pos(), m_anchor->mapToGlobal(QPoint(-8, 30)));
    }

    void displayTimeClosesTip()
    {
        tips()->showToolTip(QString(), QStringLiteral("Brief"), QString(), m_anchor, JxToolTip::BelowAnchor, 100, true);
        QVERIFY(testsupport::waitUntil([] { return tips()->currentTip() != nullptr; }));
        QCOMPARE(tips()->currentTip()->closeTimer().interval(), 100);
        QVERIFY(testsupport::waitUntil([] { return tips()->currentTip() == nullptr; }));

        // Display time 0: no close timer runs, so the tip stays until closed
        // otherwise.
        tips()->showToolTip(QString(), QStringLiteral("Stays"), QString(), m_anchor, JxToolTip::BelowAnchor, 0, true);
        QVERIFY(testsupport::waitUntil([] { return tips()->currentTip() != nullptr; }));
        QVERIFY(!tips()->currentTip()->closeTimer().isActive());
        QVERIFY(!tips()->showTimer().isActive());
        QVERIFY(tips()->currentTip()->isVisible());
        tips()->hideToolTip();
        QVERIFY(testsupport::waitUntil([] { return tips()->currentTip() == nullptr; }));
    }

    void closingTipCancelsPendingShow()
    {
        tips()->showToolTip(QString(), QStringLiteral("First"), QString(), m_anchor, JxToolTip::BelowAnchor, 0, true);
        QVERIFY(testsupport::waitUntil([] { return tips()->currentTip() != nullptr; }));
        tips()->showToolTip(QString(), QStringLiteral("Second"), QString(), m_anchor, JxToolTip::BelowAnchor, 0, false);
        QVERIFY(tips()->showTimer().isActive());
        delete tips()->currentTip();  // the tip goes on its own while the show is pending
        QVERIFY(!tips()->showTimer().isActive());
        QVERIFY(!tips()->currentTip());
    }

    void animatedTipStaysUnderMouse()
    {
        tips()->showToolTip(QStringLiteral("Title"), QStringLiteral("Moving"),
                            QStringLiteral(":/images/common/doing.gif"), m_anchor, JxToolTip::BelowAnchor, 150, true);
        QVERIFY(testsupport::waitUntil([] { return tips()->currentTip() != nullptr; }));
        QPointer<JxToolTipWidget> tip = tips()->currentTip();
        QCOMPARE(tip->size(), QSize(166, tip->movieLabel()->height() + tip->contentLabel()->height() + 42));
        QCOMPARE(tip->movieLabel()->size(), QSize(136, 80));
        QVERIFY(tip->movieLabel()->movie());
        QCOMPARE(tip->movieLabel()->movie()->state(), QMovie::Running);
        QVERIFY(tip->contentLabel()->wordWrap());

        tip->setAttribute(Qt::WA_UnderMouse, true);  // the pointer rests on the tip
        QList<QPair<int, std::function<void()>>> delayed;
        tips()->setDelayScheduler([&](int ms, std::function<void()> step) { delayed << qMakePair(ms, step); });
        tips()->hideToolTip();
        QCOMPARE(delayed.size(), 1);
        QCOMPARE(delayed.first().first, 100);
        delayed.takeFirst().second();  // the 100 ms wait is over
        QVERIFY(tip && tip->isVisible());
        // The tip's own 150 ms close timer comes due under the pointer.
        QSignalSpy closeDue(&tip->closeTimer(), &QTimer::timeout);
        QVERIFY(testsupport::waitForSignal(closeDue));
        QVERIFY(tip);
        QVERIFY(tip->isVisible());

        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(tip, &leave);
        QVERIFY(testsupport::waitUntil([&] { return !tip; }));
        QVERIFY(!tips()->currentTip());
    }

    // The pointer moves on from one control to the next: the first tip goes
    // (hidden by its control, or left by the pointer) and the next control
    // asks for its own tip. The first tip's close or deferred deletion must
    // not cancel that show, and the delayed close of an animated tip must not
    // take the next tip with it.
    void nextControlGetsItsTip_data()
    {
        QTest::addColumn<QString>("animation");
        QTest::addColumn<bool>("byLeave");
        QTest::addColumn<bool>("immediate");
        const QString gif = QStringLiteral(":/images/common/doing.gif");
        QTest::newRow("hidden, next after the delay") << QString() << false << false;
        QTest::newRow("hidden, next at once") << QString() << false << true;
        QTest::newRow("animated hidden, next after the delay") << gif << false << false;
        QTest::newRow("animated hidden, next at once") << gif << false << true;
        QTest::newRow("left by the pointer, next after the delay") << QString() << true << false;
        QTest::newRow("animated left by the pointer, next at once") << gif << true << true;
    }

    void nextControlGetsItsTip()
    {
        QFETCH(QString, animation);
        QFETCH(bool, byLeave);
        QFETCH(bool, immediate);
        auto* next = new QWidget(m_window);
        next->setGeometry(300, 60, 80, 30);
        next->show();

        tips()->showToolTip(QString(), QStringLiteral("First control"), animation, m_anchor, JxToolTip::BelowAnchor, 0,
                            true);
        QVERIFY(testsupport::waitUntil([] { return tips()->currentTip() != nullptr; }));
        QPointer<JxToolTipWidget> first = tips()->currentTip();
        // The 100 ms close of an animated first tip runs when the test says:
        // before the next tip's 500 ms delay is over, or after the next tip
        // showed at once.
        std::vector<std::function<void()>> delayed;
        tips()->setDelayScheduler([&](int, std::function<void()> step) { delayed.push_back(std::move(step)); });
        const auto delayIsOver = [&delayed] {
            const std::vector<std::function<void()>> due = std::move(delayed);
            delayed.clear();
            for (const auto& step : due)
                step();
        };
        if (byLeave) {
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(first, &leave);
        } else {
            tips()->hideToolTip();
        }
        tips()->showToolTip(QString(), QStringLiteral("Next control"), QString(), next, JxToolTip::BelowAnchor, 0,
                            immediate);
        QCOMPARE(delayed.size(), size_t(!animation.isEmpty() && !byLeave));
        if (!immediate)
            delayIsOver();

        QVERIFY(testsupport::waitUntil([] {
            JxToolTipWidget* tip = tips()->currentTip();
            return tip && tip->contentLabel()->text() == QLatin1String("Next control");
        }));
        QPointer<JxToolTipWidget> second = tips()->currentTip();
        QCOMPARE(second->pos(), next->mapToGlobal(QPoint(-8, 30)));
        delayIsOver();
        QVERIFY(testsupport::waitUntil([&] { return !first; }));
        QVERIFY(second);
        QVERIFY(second->isVisible());
        QCOMPARE(tips()->currentTip(), second.data());
    }

    void hideWithoutAnimationClosesAtOnce()
    {
        tips()->showToolTip(QString(), QStringLiteral("Plain"), QString(), m_anchor, JxToolTip::BelowAnchor, 0, true);
        QVERIFY(testsupport::waitUntil([] { return tips()->currentTip() != nullptr; }));
        QPointer<JxToolTipWidget> tip = tips()->currentTip();
        tips()->hideToolTip();
        QVERIFY(!tip->isVisible());
        QVERIFY(testsupport::waitUntil([&] { return !tip; }));
    }

    void widthRules()
    {
        JxToolTipWidget tip;
        tip.setContent(QString(), QStringLiteral("Short"), QString());
        const int shortW = tip.contentLabel()->width();
        const QFontMetrics metrics(tip.contentLabel()->font());
        const int lineH = metrics.boundingRect(QRect(0, 0, 238, 2147483647), Qt::TextWordWrap, "Short").height();
        QCOMPARE(tip.size(), QSize(shortW + 30, lineH + 44));
        QVERIFY(tip.titleLabel()->isHidden());

        // A title wider than the content widens the tip: the title's first
        // letters are not cut at its edge.
        tip.setContent(QStringLiteral("Heading"), QStringLiteral("Short"), QString());
        QVERIFY(!tip.titleLabel()->isHidden());
        QCOMPARE(tip.titleLabel()->text(), QStringLiteral("Heading"));
        const int headingW = QFontMetrics(tip.titleLabel()->font()).horizontalAdvance(QStringLiteral("Heading"));
        QCOMPARE(tip.size(), QSize(qMax(shortW, headingW) + 30, lineH + 60));
        QVERIFY(tip.width() - 30 >= headingW);
    }

    // A long title shows whole: beside a short content, and wrapped in the
    // width of an animated tip, whose height grows by its further lines.
    void titlesShowWhole()
    {
        const QString title = QStringLiteral(
            "\u0627\u0644\u0642\u0637\u0639 \u0627\u0644\u0645\u0646\u0641\u0635\u0644 "
            "\u0644\u0644\u0637\u0628\u0642\u0627\u062a");
        JxToolTipWidget plain;
        plain.setContent(title, QStringLiteral("x"), QString());
        plain.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plain));
        const int titleW = QFontMetrics(plain.titleLabel()->font()).horizontalAdvance(title);
        QVERIFY2(plain.titleLabel()->width() >= titleW,
                 qPrintable(QStringLiteral("%1 < %2").arg(plain.titleLabel()->width()).arg(titleW)));

        JxToolTipWidget animated;
        const QString longTitle = QStringLiteral("Separate the welded shapes again");
        animated.setContent(longTitle, QStringLiteral("Moving"), QStringLiteral(":/images/common/doing.gif"));
        animated.show();
        QVERIFY(QTest::qWaitForWindowExposed(&animated));
        QVERIFY(animated.titleLabel()->wordWrap());
        QVERIFY(animated.titleLabel()->width() <= 136);
        QVERIFY(animated.titleLabel()->height()
                >= animated.titleLabel()->heightForWidth(animated.titleLabel()->width()));
        QVERIFY(animated.height() > animated.movieLabel()->height() + animated.contentLabel()->height() + 42);
    }

    // A tip kept for its control (no display time) goes when another window
    // opens over the program, when the pointer moves off both the control
    // and the tip, and at a click elsewhere.
    void tipGoesWhenAWindowOpensOrThePointerLeaves_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("a window opens") << "window";
        QTest::newRow("the pointer moves away") << "move";
        QTest::newRow("a click elsewhere") << "click";
    }

    void tipGoesWhenAWindowOpensOrThePointerLeaves()
    {
        QFETCH(QString, what);
        tips()->showToolTip(QStringLiteral("Separate"), QStringLiteral("Splits the shapes"),
                            QStringLiteral(":/images/common/doing.gif"), m_anchor, JxToolTip::BelowAnchor, 0, true);
        QVERIFY(testsupport::waitUntil([] { return tips()->currentTip() && tips()->currentTip()->isVisible(); }));
        QPointer<JxToolTipWidget> tip = tips()->currentTip();
        // The pointer on the control keeps it (the move reaches the window
        // before mouseMove returns).
        QTest::mouseMove(m_window->windowHandle(), m_anchor->geometry().center());
        QVERIFY(tip && tip->isVisible());

        QWidget about;
        if (what == QLatin1String("window")) {
            about.setGeometry(200, 200, 300, 200);
            about.show();
        } else if (what == QLatin1String("move")) {
            QTest::mouseMove(m_window, QPoint(500, 350));
        } else {
            QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(500, 350));
        }
        QVERIFY(testsupport::waitUntil([&] { return !tip || !tip->isVisible(); }));
        QVERIFY(!tips()->currentTip());
    }

    // The beginner guide's veil hides what it covers: no tip for a control
    // under it (one in a hole that lets clicks through keeps its tip), and
    // a tip shown goes when the guide shows a step.
    void guideVeilHidesTips_data()
    {
        QTest::addColumn<QRect>("hole");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QRect>("before");  // the step before, the pointer in its hole
        const QRect none;
        QTest::newRow("under the veil") << QRect(300, 200, 80, 40) << false << none;
        QTest::newRow("in a hole") << QRect(40, 50, 100, 50) << true << none;
        QTest::newRow("the hole moved from under the pointer")
            << QRect(300, 200, 80, 40) << false << QRect(40, 50, 100, 50);
    }

    void guideVeilHidesTips()
    {
        QFETCH(QRect, hole);
        QFETCH(bool, shown);
        QFETCH(QRect, before);
        // The pointer rests on the control (a tip at the cursor is for it).
        const QPoint onAnchor = m_anchor->mapToGlobal(m_anchor->rect().center());
        QCursor::setPos(onAnchor);
        if (QCursor::pos() != onAnchor)
            QSKIP("this platform does not move the cursor");
        Jxen::JxMaskWidgetBase veil(m_window);
        veil.setMainWidget(m_window);
        veil.setGeometry(m_window->rect());
        if (!before.isNull()) {
            veil.setFocusArea(before, 6, true, false, Jxen::JxBubbleWidget::ArrowNone, QString(), QString(), false);
            QMouseEvent move(QEvent::MouseMove, QPointF(50, 50), QPointF(onAnchor), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            QCoreApplication::sendEvent(m_anchor, &move);
            QVERIFY(veil.testAttribute(Qt::WA_TransparentForMouseEvents));
        }
        veil.setFocusArea(hole, 6, true, false, Jxen::JxBubbleWidget::ArrowNone, QString(), QString(), false);
        tips()->showToolTip(QString(), QStringLiteral("Connect"), QString(), m_window, JxToolTip::AtCursor, 0, true);
        QVERIFY(testsupport::waitUntil([] { return !tips()->showTimer().isActive(); }));
        QCOMPARE(tips()->currentTip() != nullptr, shown);
        if (!shown)
            return;
        QPointer<JxToolTipWidget> tip = tips()->currentTip();
        QVERIFY(tip->isVisible());
        veil.hide();
        veil.setFocusArea(hole.translated(300, 200), 6, true, false, Jxen::JxBubbleWidget::ArrowNone, QString(),
                          QString(), false);
        QVERIFY(testsupport::waitUntil([&] { return !tip || !tip->isVisible(); }));
        QVERIFY(!tips()->currentTip());
    }

    void wrapBoundary_data()
    {
        QTest::addColumn<int>("contentWidth");
        QTest::addColumn<bool>("wraps");
        QTest::newRow("208 stays on one line") << 208 << false;
        QTest::newRow("209 wraps") << 209 << true;
    }

    void wrapBoundary()
    {
        QFETCH(int, contentWidth);
        QFETCH(bool, wraps);
        const QString text = textOfWidth(contentWidth);
        if (text.isEmpty())
            QSKIP("no text of that exact width in this font");
        JxToolTipWidget tip;
        tip.setContent(QString(), text, QString());
        QCOMPARE(tip.width(), 238);
        QCOMPARE(tip.contentLabel()->wordWrap(), wraps);
        const int h = QFontMetrics(tip.contentLabel()->font())
                          .boundingRect(QRect(0, 0, 238, 2147483647), Qt::TextWordWrap, text)
                          .height();
        QCOMPARE(tip.height(), h + (wraps ? 54 : 44));
    }

    void adjustWidgetWidthCountsEmptyLines()
    {
        JxToolTipWidget tip;
        tip.setContent(QString(), QStringLiteral("first line\n\nthe third and longest line"), QString());
        tip.adjustWidgetWidth();
        QCOMPARE(tip.height(), 73);
        const QFontMetrics metrics(tip.contentLabel()->font());
        QCOMPARE(tip.width(), metrics.horizontalAdvance(QStringLiteral("the third and longest line")) + 32);
    }

    void longestLineWidth()
    {
        QLabel label;
        QCOMPARE(getLongestLineWidth(&label), 0);
        label.setText(QStringLiteral("\n\n"));
        QCOMPARE(getLongestLineWidth(&label), 0);
        label.setText(QStringLiteral("ab\nabcdef\nabc"));
        QCOMPARE(getLongestLineWidth(&label), QFontMetrics(label.font()).horizontalAdvance(QStringLiteral("abcdef")));
        QCOMPARE(getLongestLineWidth(nullptr), 0);
    }

    void globalTipWindow()
    {
        QWidget owner;
        auto* tip = new JxGlobalToolTip(&owner);
        QCOMPARE(tip->getContentText(), QStringLiteral("TextLabel"));
        tip->setContentText(QStringLiteral("Copy"));
        QCOMPARE(tip->getContentText(), QStringLiteral("Copy"));
        QCOMPARE(tip->size(), tip->sizeHint());
        QVERIFY(tip->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(tip->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(tip->testAttribute(Qt::WA_ShowWithoutActivating));
        const QSize small = tip->size();
        tip->setContentText(QStringLiteral("A much longer tool tip text than before"));
        QVERIFY(tip->width() > small.width());
    }
};

DORVIK_TEST_MAIN(TestToolTips)
#include "tst_uiparts_tooltips.moc"
