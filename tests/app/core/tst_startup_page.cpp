#include "TestSupport.h"

#include "JxStartupPage.h"

#include <QEasingCurve>
#include <QGridLayout>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QTranslator>

#include <memory>

namespace {

// The English text of the checking line, as the translation file gives it.
class EnglishStartupPage : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        if (qstrcmp(context, "JxStartupPage") == 0 && qstrcmp(source, "cut_Checkingupdate") == 0)
            return QStringLiteral("Checking for updates...");
        return QString();
    }
    bool isEmpty() const override { return false; }
};

class MoveRecorder : public QObject {
public:
    QList<QPoint> positions;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Move) {
            const QPoint position = static_cast<QMoveEvent*>(event)->pos();
            if (positions.isEmpty() || positions.constLast() != position)
                positions << position;
        }
        return QObject::eventFilter(watched, event);
    }
};

QLabel* label(QWidget* page, const char* name)
{
    return page->findChild<QLabel*>(QLatin1String(name));
}

}  // namespace

// The start page: its form, its place on the screen and its timeline, with
// real timers (it finishes some 2.6 s after it is shown), decided by the
// order of its events.
class TestStartupPage : public QObject {
    Q_OBJECT
private:
    EnglishStartupPage m_english;

private slots:
    void initTestCase() { QCoreApplication::installTranslator(&m_english); }

    void form()
    {
        JxStartupPage page;
        QCOMPARE(page.objectName(), QStringLiteral("JxStartupPage"));
        QCOMPARE(page.windowTitle(), QStringLiteral("Dorvik"));
        QVERIFY(page.testAttribute(Qt::WA_TranslucentBackground));

        QVERIFY(page.findChild<QFrame*>(QStringLiteral("LAYER_FRAME_BK")));

        auto* outer = qobject_cast<QGridLayout*>(page.layout());
        QVERIFY(outer);
        QCOMPARE(outer->objectName(), QStringLiteral("gridLayout_2"));
        QCOMPARE(outer->contentsMargins(), QMargins(12, 12, 12, 18));

        QLabel* logo = label(&page, "label");
        QVERIFY(logo);
        QCOMPARE(logo->minimumSize(), QSize(176, 48));
        QCOMPARE(logo->maximumSize(), QSize(176, 48));
        QVERIFY(!logo->pixmap(Qt::ReturnByValue).isNull());

        QLabel* version = label(&page, "version_label");
        QLabel* checking = label(&page, "checking_label");
        QVERIFY(version && checking);
        QCOMPARE(version->text(), QStringLiteral("V 1.10.1"));
        QCOMPARE(version->font().pixelSize(), 18);
        QCOMPARE(checking->font().pixelSize(), 18);
        QCOMPARE(checking->text(), QStringLiteral("Checking for updates..."));
        QCOMPARE(checking->alignment(), Qt::AlignCenter);
        QVERIFY(checking->wordWrap());
    }

    // The card's shadow is a picture painted behind it, not an effect on
    // the card (which blurred it again whenever the sliding line moved): 6 px
    // down, blurred, black at about 12 % where it is darkest.
    void cardCastsItsShadowBelowIt()
    {
        JxStartupPage page;
        page.resize(807, 574);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto* frame = page.findChild<QFrame*>(QStringLiteral("LAYER_FRAME_BK"));
        QVERIFY(frame);
        QVERIFY(!frame->graphicsEffect());

        const QImage look = page.grab().toImage().convertToFormat(QImage::Format_ARGB32);
        const QRect card = frame->geometry();
        const int x = card.center().x();
        auto alphaAt = [&](int y) { return qAlpha(look.pixel(x, y)); };
        QCOMPARE(look.pixel(x, card.center().y()), qRgb(255, 255, 255));
        // Below the card the shadow fades out within the page's margin;
        // above it, offset downwards, there is almost none.
        const int below = alphaAt(card.bottom() + 1);
        QVERIFY2(below >= 20 && below <= qRound(0.12 * 255), qPrintable(QString::number(below)));
        QVERIFY(alphaAt(card.bottom() + 6) < below && alphaAt(card.bottom() + 6) > 0);
        QCOMPARE(alphaAt(look.height() - 1), 0);
        QVERIFY(alphaAt(card.top() - 1) <= 2);
        QCOMPARE(qRed(look.pixel(x, card.bottom() + 1)), 0);
    }

    // The editor is prepared on the page's thread while the page shows, and
    // holds the page's events up: the line keeps to its time since the show
    // (sliding from 100 ms to 1600 ms after it), going on from where it
    // would be by then instead of starting its slide late.
    void slideKeepsToItsTimeSinceTheShow_data()
    {
        QTest::addColumn<int>("sinceShownMs");
        QTest::addColumn<qreal>("firstProgress");
        QTest::newRow("held up 1000 ms") << 1000 << QEasingCurve(QEasingCurve::OutQuad).valueForProgress(0.6);
        QTest::newRow("held up past the slide") << 2000 << qreal(1);
    }
    void slideKeepsToItsTimeSinceTheShow()
    {
        QFETCH(int, sinceShownMs);
        QFETCH(qreal, firstProgress);
        JxStartupPage page;
        page.setSinceShown([sinceShownMs] { return qint64(sinceShownMs); });
        QLabel* checking = label(&page, "checking_label");
        MoveRecorder moves;
        checking->installEventFilter(&moves);
        bool dotsAtTheFirstStep = false;
        connect(page.dotTimer(), &QTimer::timeout, &page, [&] { dotsAtTheFirstStep = true; });
        bool finished = false;
        connect(&page, &JxStartupPage::finished, &page, [&] { finished = true; });
        page.exec();

        QVERIFY(testsupport::waitUntil([&] { return moves.positions.size() >= 3; }));
        const QPoint resting = moves.positions.constFirst();
        const int start = checking->parentWidget()->height();
        QCOMPARE(moves.positions.at(1), QPoint(resting.x(), start));
        const qreal expected = start + (resting.y() - start) * firstProgress;
        QVERIFY2(qAbs(moves.positions.at(2).y() - expected) <= 1.0,
                 qPrintable(QStringLiteral("%1 against %2").arg(moves.positions.at(2).y()).arg(expected)));
        if (firstProgress >= 1) {
            // Arrived at once: the dots run, and the pause still ends after
            // the first of them.
            QCOMPARE(checking->pos(), resting);
            QVERIFY(page.dotTimer()->isActive());
        }
        QVERIFY(testsupport::waitUntil([&] { return finished; }));
        QVERIFY(dotsAtTheFirstStep);
        QCOMPARE(checking->pos(), resting);
    }

    void versionLineIgnoresTheApplicationVersion()
    {
        QCoreApplication::setApplicationVersion(QStringLiteral("Ver 1.0(2026-11-05 09:03:01)"));
        JxStartupPage page;
        QCOMPARE(label(&page, "version_label")->text(), QStringLiteral("V 1.10.1"));
    }

    void execShowsTheCardCentredOnTheScreen()
    {
        JxStartupPage page;
        page.exec();
        QVERIFY(page.isVisible());
        QCOMPARE(page.size(), QSize(807, 574));
        QVERIFY(page.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(page.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!page.testAttribute(Qt::WA_DeleteOnClose));
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        // Integer halves truncating toward zero (the card may be wider than
        // a small screen).
        QCOMPARE(page.pos(),
                 QPoint(available.x() + (available.width() - 807) / 2, available.y() + (available.height() - 574) / 2));
        page.close();
        QVERIFY(!page.isVisible());
    }

    // The steps follow each other in their order, decided by the events of
    // the page's own timers and animation, not by the clock: the line slides
    // up and rests, the dots begin only then, and the end (the page's 1000 ms
    // after the line arrived) comes after the first dot step (500 ms after
    // it).
    void timeline()
    {
        JxStartupPage page;
        QStringList order;
        QLabel* checking = label(&page, "checking_label");
        const QString initial = checking->text();
        bool dotsBeforeTheEnd = false;
        connect(&page, &JxStartupPage::finished, &page, [&] {
            order << QStringLiteral("finished");
            dotsBeforeTheEnd = checking->text() != initial;
        });
        connect(&page, &JxStartupPage::sig_queryVersion, &page, [&order] { order << QStringLiteral("query"); });

        // Every place the line takes, recorded as it moves (robust against
        // a slow test machine).
        MoveRecorder moves;
        checking->installEventFilter(&moves);

        // Every text of the line from now on, and where the line was at the
        // first dot step (run after the page's own step).
        QStringList seen{checking->text()};
        int dotSteps = 0;
        bool restingAtFirstDot = false;
        connect(page.dotTimer(), &QTimer::timeout, &page, [&] {
            if (dotSteps++ == 0)
                restingAtFirstDot = moves.positions.size() >= 3 && checking->pos() == moves.positions.constFirst();
            seen << checking->text();
        });
        page.exec();
        QVERIFY(!page.dotTimer()->isActive());

        QVERIFY(testsupport::waitUntil([&] { return !order.isEmpty(); }));
        QCOMPARE(order, (QStringList{QStringLiteral("finished"), QStringLiteral("query")}));
        QVERIFY(dotsBeforeTheEnd);
        // It slid in from below the frame's content, straight up, and rests
        // where the layout put it.
        QVERIFY(moves.positions.size() >= 3);
        const QPoint resting = moves.positions.constFirst();
        QCOMPARE(checking->pos(), resting);
        QCOMPARE(moves.positions.constLast(), resting);
        QCOMPARE(moves.positions.at(1), QPoint(resting.x(), checking->parentWidget()->height()));
        for (const QPoint& position : qAsConst(moves.positions)) {
            QCOMPARE(position.x(), resting.x());
            QVERIFY(position.y() >= resting.y());
        }
        QVERIFY(page.dotTimer()->isActive());
        QCOMPARE(page.dotTimer()->interval(), 500);

        // Dots start once the line has arrived; the English text ends with
        // "..." and cycles through none, one, two and three.
        QVERIFY(testsupport::waitUntil([&] { return seen.size() >= 6; }));
        QVERIFY(restingAtFirstDot);
        QCOMPARE(seen.mid(0, 6),
                 (QStringList{"Checking for updates...", "Checking for updates", "Checking for updates.",
                              "Checking for updates..", "Checking for updates...", "Checking for updates"}));

        // Hiding stops them.
        page.hide();
        QVERIFY(!page.dotTimer()->isActive());
        const QString frozen = checking->text();
        QVERIFY(testsupport::letTimersFire(2 * page.dotTimer()->interval()));
        QCOMPARE(checking->text(), frozen);
    }
};

DORVIK_TEST_MAIN(TestStartupPage)
#include "tst_startup_page.moc"
