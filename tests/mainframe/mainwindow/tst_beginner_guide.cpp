#include "TestSupport.h"

#include "FakeWindowPages.h"
#include "JxBeginner.h"
#include "WindowHostRecorder.h"
#include "jxmainwindow.h"

#include <QLabel>
#include <QMovie>
#include <QQuickItem>
#include <QQuickWidget>

#include <memory>

using Jxen::JxBeginner;
using Jxen::SkipStep;

namespace {

// The overlay painted into a transparent image of its size.
QImage painted(JxBeginner* overlay)
{
    QImage image(overlay->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    overlay->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

void reportTarget(int step, const QRect& rect)
{
    emit JxWindowHost::instance()->sig_getMakeBtnPosition(step, rect);
}

}  // namespace

// The beginner guide overlay: its step machine, targets, bubble, finger and
// painting.
class TestBeginnerGuide : public QObject {
    Q_OBJECT

    WindowHostRecorder host;
    JxWebCommon shared;
    QPointer<JxBeginner> overlay;

    // A new overlay as the program prepares it: bound to a size and given a
    // first bubble without hole.
    void fresh()
    {
        JxBeginner::destroyInstance();
        overlay = JxBeginner::instance();
        overlay->resize(800, 600);
        overlay->setFocusArea(QRect(), 16, true, true, Jxen::JxBubbleWidget::ArrowNone, QString(),
                              QStringLiteral("start"), true);
    }

private slots:
    void initTestCase()
    {
        registerFakeQmlModules(&shared);
        host.shared = &shared;
        host.install();
    }

    void init() { fresh(); }

    void cleanupTestCase()
    {
        JxBeginner::destroyInstance();
        WindowHostRecorder::uninstall();
    }

    void skipSteps_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<bool>("withTarget");
        QTest::addColumn<int>("to");
        QTest::addColumn<QRect>("focus");
        QTest::addColumn<bool>("bubble");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QPoint>("finger");
        const QRect e0(40, 50, 200, 100);
        const QRect e1(100, 200, 80, 40);
        const QRect e4(300, 100, 120, 60);
        const QRect e5(500, 400, 90, 30);
        const QRect none;
        QTest::newRow("0: tutorial entrance")
            << 0 << true << 1 << e0 << true << "cut_viewtutorials_entrance" << QPoint();
        QTest::newRow("0 without its target") << 0 << false << 1 << none << true << "" << QPoint();
        QTest::newRow("1: Make button") << 1 << true << 3 << e1 << true << "cut_finishdesign_clickmake"
                                        << QPoint(-10, 169);
        QTest::newRow("1 without its target") << 1 << false << 3 << none << true << "" << QPoint();
        QTest::newRow("2 resets") << 2 << true << 0 << none << true << "" << QPoint();
        QTest::newRow("3 clears the highlight") << 3 << true << 4 << none << false << "" << QPoint();
        QTest::newRow("4: mat choice") << 4 << true << 5 << e4 << true << "cut_SelectPlate_guide" << QPoint();
        QTest::newRow("5: confirm") << 5 << true << 0 << e5 << true << "cut_clikeconfirm_nextstep"
                                    << QPoint(500 - 110, (400 + 429) / 2 - 50);
        QTest::newRow("5 without its target") << 5 << false << 0 << none << true << "" << QPoint();
        QTest::newRow("other values stay") << 7 << true << 7 << none << true << "" << QPoint();
    }

    void skipSteps()
    {
        QFETCH(int, from);
        QFETCH(bool, withTarget);
        QFETCH(int, to);
        QFETCH(QRect, focus);
        QFETCH(bool, bubble);
        QFETCH(QString, text);
        QFETCH(QPoint, finger);
        if (withTarget) {
            reportTarget(0, QRect(40, 50, 200, 100));
            reportTarget(1, QRect(100, 200, 80, 40));
            reportTarget(4, QRect(300, 100, 120, 60));
            reportTarget(5, QRect(500, 400, 90, 30));
        }
        overlay->setStep(SkipStep(from));
        overlay->bubble()->show();
        overlay->skip();
        QCOMPARE(int(overlay->step()), to);
        QCOMPARE(overlay->focusRect(), focus);
        QCOMPARE(overlay->bubble()->isVisibleTo(overlay), bubble);
        if (!text.isEmpty()) {
            QStringList texts;
            for (QLabel* label : overlay->bubble()->findChildren<QLabel*>())
                texts << label->text();
            QVERIFY2(texts.contains(text), qPrintable(texts.join('|')));
        }
        QCOMPARE(overlay->fingerPosition(), finger);
        QCOMPARE(overlay->fingerMovie()->state() == QMovie::Running, !finger.isNull());
        if (from == 1 && withTarget)
            QVERIFY(overlay->clickThrough());
    }

    void fingerIsAHundredPixelsSquare()
    {
        QCOMPARE(overlay->fingerMovie()->scaledSize(), QSize(100, 100));
        QVERIFY(overlay->fingerMovie()->isValid());
        QCOMPARE(overlay->fingerMovie()->fileName(), QStringLiteral(":/default/guide_finger.gif"));
    }

    void stepZeroAsksTheMainWindowForTheMakeButton()
    {
        JxMainWindow window(nullptr, new FakeWindowPages);
        host.window = &window;
        window.resize(1000, 700);
        window.show();
        window.upperBar()->show();
        shared.changeUpperBarIndex(1);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!overlay->targets().contains(Jxen::SkipMakeButton));
        overlay->skip();
        QVERIFY(overlay->targets().contains(Jxen::SkipMakeButton));
        // The button with 5 pixels round it (its width follows its word).
        auto* make = window.upperBar()->rootObject()->property("makeButton").value<QQuickItem*>();
        QVERIFY(make);
        QCOMPARE(overlay->targets().value(Jxen::SkipMakeButton).size(), QSize(int(make->width()) + 10, 38));
        QCOMPARE(host.count(QStringLiteral("reportMakeBtnPosition:1")), 1);
        shared.changeUpperBarIndex(0);
        host.window = nullptr;
    }

    void laterReportReplacesTheTarget()
    {
        reportTarget(4, QRect(1, 2, 3, 4));
        reportTarget(4, QRect(5, 6, 7, 8));
        QCOMPARE(overlay->targets().size(), 1);
        QCOMPARE(overlay->targets().value(Jxen::SkipSelectPlate), QRect(5, 6, 7, 8));
    }

    void paintingLeavesARoundedHole()
    {
        reportTarget(4, QRect(200, 150, 160, 80));
        overlay->setStep(Jxen::SkipSelectPlate);
        overlay->skip();
        QImage image = painted(overlay);
        const QColor inside = image.pixelColor(280, 190);
        const QColor outside = image.pixelColor(50, 50);
        QCOMPARE(inside.alpha(), 0);
        QCOMPARE(outside.alpha(), 100);
        QCOMPARE(outside.rgb() & 0xFFFFFF, 0u);

        overlay->setOverlayColor(QColor(10, 20, 30, 200));
        image = painted(overlay);
        const QColor tinted = image.pixelColor(50, 50);
        QCOMPARE(tinted.alpha(), 200);
        QVERIFY(qAbs(tinted.red() - 10) <= 1 && qAbs(tinted.green() - 20) <= 1 && qAbs(tinted.blue() - 30) <= 1);
        QCOMPARE(image.pixelColor(280, 190).alpha(), 0);
    }

    void afterMakeWasPressedTheWholeWindowIsDark()
    {
        reportTarget(1, QRect(100, 200, 80, 40));
        overlay->setStep(Jxen::SkipMakeButton);
        overlay->skip();
        QImage image = painted(overlay);
        QCOMPARE(image.pixelColor(140, 220).alpha(), 0);  // the hole
        // The finger frame is drawn left of the hole.
        bool fingerDrawn = false;
        for (int x = -10; x < 90 && !fingerDrawn; ++x)
            for (int y = 169; y < 269 && !fingerDrawn; ++y)
                if (x >= 0 && image.pixelColor(x, y).alpha() > 100)
                    fingerDrawn = true;
        QVERIFY(fingerDrawn);

        overlay->skip();  // step 3: no hole, no bubble, no finger
        QCOMPARE(int(overlay->step()), int(Jxen::SkipSelectPlate));
        image = painted(overlay);
        for (const QPoint& p : {QPoint(140, 220), QPoint(40, 220), QPoint(5, 5), QPoint(795, 595)})
            QCOMPARE(image.pixelColor(p), QColor(0, 0, 0, 100));
        QVERIFY(overlay->bubble()->isHidden());
    }

    void stopMovieRemovesTheFinger()
    {
        reportTarget(5, QRect(500, 400, 90, 30));
        overlay->setStep(Jxen::SkipConfirm);
        overlay->skip();
        QVERIFY(!overlay->fingerPosition().isNull());
        overlay->stopMovie();
        QCOMPARE(overlay->fingerPosition(), QPoint(0, 0));
        QCOMPARE(overlay->fingerMovie()->state(), QMovie::NotRunning);
    }

    void skipButtonAsksThePageAndNextSkips()
    {
        host.calls.clear();
        emit overlay->skipClick();
        QCOMPARE(host.calls, QStringList{"sendMsg:MainPage:showLeaveTutorial:"});
        QCOMPARE(int(overlay->step()), 0);
        emit overlay->bubble()->sig_clickNextStep();
        QCOMPARE(int(overlay->step()), 1);
    }

    void instanceLifecycle()
    {
        JxBeginner* first = JxBeginner::instance();
        QCOMPARE(JxBeginner::instance(), first);
        first->setStep(Jxen::SkipConfirm);
        reportTarget(1, QRect(1, 1, 1, 1));
        QPointer<JxBeginner> guard(first);
        JxBeginner::destroyInstance();
        JxBeginner::destroyInstance();  // harmless
        QVERIFY(!JxBeginner::exists());
        QTRY_VERIFY(!guard);
        JxBeginner* second = JxBeginner::instance();
        QVERIFY(second);
        QCOMPARE(int(second->step()), 0);
        QVERIFY(second->targets().isEmpty());
        overlay = second;
    }
};

DORVIK_TEST_MAIN(TestBeginnerGuide)
#include "tst_beginner_guide.moc"
