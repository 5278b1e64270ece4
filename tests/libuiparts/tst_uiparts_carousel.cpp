#include "TestSupport.h"

#include "JxCarouselImageWindow.h"

#include <QButtonGroup>
#include <QDesktopServices>
#include <QHoverEvent>
#include <QPointer>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>

using namespace Jxen;

// Receives the URLs the carousel hands to the desktop services.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

namespace {

const QList<QColor> kColours = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
const QColor kFallback(0xFF, 0x00, 0xFF);  // the test bundle's CarouselImageBack.png

QPixmap solid(const QColor& colour)
{
    QPixmap pixmap(400, 240);
    pixmap.fill(colour);
    return pixmap;
}

QColor colourOf(const QPixmap& pixmap)
{
    return pixmap.isNull() ? QColor() : pixmap.toImage().pixelColor(5, 5);
}

// A carousel 400 x 240 in pixmap mode with n solid images.
struct Banner {
    QWidget host;
    JxCarouselImageWindow* carousel;

    explicit Banner(int n)
    {
        host.resize(400, 240);
        carousel = new JxCarouselImageWindow(&host);
        carousel->setGeometry(0, 0, 400, 240);
        carousel->setImageLoadType(JxCarouselImageWindow::LoadFromPixmap);
        for (int i = 0; i < n; ++i)
            carousel->addPixmap(solid(kColours.at(i)));
    }

    QColor shown()
    {
        QImage image(carousel->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        carousel->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        return image.pixelColor(200, 20);
    }

    int checkedIndicator() const { return carousel->indicatorGroup()->checkedId(); }

    void hover(bool enter)
    {
        QHoverEvent event(enter ? QEvent::HoverEnter : QEvent::HoverLeave, QPointF(10, 10), QPointF(-1, -1));
        QCoreApplication::sendEvent(carousel, &event);
    }

    // Stops a running fade and shows its end.
    void finishFade()
    {
        carousel->fadeAnimation()->stop();
        carousel->setProperty("ImageOpacity", 0.0);
    }
};

}  // namespace

class TestCarousel : public QObject {
    Q_OBJECT

private slots:
    void freshCarousel()
    {
        JxCarouselImageWindow carousel;
        QCOMPARE(carousel.height(), 240);
        QCOMPARE(carousel.minimumHeight(), 240);
        QCOMPARE(carousel.maximumHeight(), 240);
        QVERIFY(carousel.testAttribute(Qt::WA_Hover));
        QCOMPARE(carousel.property("ImageOpacity").toDouble(), 1.0);
        QPropertyAnimation* fade = carousel.fadeAnimation();
        QCOMPARE(fade->targetObject(), &carousel);
        QCOMPARE(fade->propertyName(), QByteArray("ImageOpacity"));
        QCOMPARE(fade->duration(), 1000);
        QCOMPARE(fade->loopCount(), 1);
        QCOMPARE(fade->startValue().toDouble(), 1.0);
        QCOMPARE(fade->endValue().toDouble(), 0.0);
        QCOMPARE(carousel.changeInterval(), 2000);
        QCOMPARE(carousel.currentIndex(), 0);
        QVERIFY(!carousel.isPlaying());
        for (QPushButton* arrow : {carousel.leftArrow(), carousel.rightArrow()}) {
            QCOMPARE(arrow->size(), QSize(66, 66));
            QCOMPARE(arrow->cursor().shape(), Qt::PointingHandCursor);
            QVERIFY(!arrow->isHidden());  // until the first hover change or image change
        }
        QVERIFY(carousel.leftArrow()->styleSheet().contains(QStringLiteral(":/images/mainpage/turn_left.png")));
        QVERIFY(carousel.rightArrow()->styleSheet().contains(QStringLiteral(":/images/mainpage/turn_right.png")));
    }

    void emptyCarouselShowsFallback()
    {
        Banner banner(0);
        banner.carousel->startPlay();
        QVERIFY(!banner.carousel->isPlaying());
        QVERIFY(banner.carousel->indicatorButtons().isEmpty());
        QCOMPARE(banner.shown(), kFallback);
    }

    void periodShowsImagesInTurn_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("sequence");
        QTest::newRow("two") << 2 << QList<int>{1, 0, 1, 0};
        QTest::newRow("three") << 3 << QList<int>{1, 2, 0, 1};
        QTest::newRow("four") << 4 << QList<int>{1, 2, 3, 0, 1};
    }

    void periodShowsImagesInTurn()
    {
        QFETCH(int, count);
        QFETCH(QList<int>, sequence);
        Banner banner(count);
        banner.carousel->startPlay();
        QVERIFY(banner.carousel->isPlaying());
        QCOMPARE(banner.carousel->indicatorButtons().size(), count);
        QCOMPARE(banner.checkedIndicator(), 0);
        QCOMPARE(banner.shown(), kColours.at(0));
        int previous = 0;
        for (int expected : sequence) {
            banner.carousel->onImageChangeTimeout();
            QCOMPARE(banner.carousel->currentIndex(), expected);
            QCOMPARE(banner.checkedIndicator(), expected);
            QCOMPARE(colourOf(banner.carousel->outgoingImage()), kColours.at(previous));
            QCOMPARE(colourOf(banner.carousel->incomingImage()), kColours.at(expected));
            QCOMPARE(banner.carousel->fadeAnimation()->state(), QAbstractAnimation::Running);
            // Fading: the outgoing image on top at the start, the incoming at the end.
            banner.carousel->fadeAnimation()->stop();
            banner.carousel->setProperty("ImageOpacity", 1.0);
            QCOMPARE(banner.shown(), kColours.at(previous));
            banner.finishFade();
            QCOMPARE(banner.shown(), kColours.at(expected));
            previous = expected;
        }
    }

    void timerDrivesTheChanges()
    {
        Banner banner(3);
        banner.carousel->setChangeInterval(40);
        banner.carousel->startPlay();
        QVERIFY(testsupport::waitUntil([&] { return banner.carousel->currentIndex() == 1; }, 10000));
        QVERIFY(testsupport::waitUntil([&] { return banner.carousel->currentIndex() == 2; }, 10000));
        QVERIFY(testsupport::waitUntil([&] { return banner.carousel->currentIndex() == 0; }, 10000));
        QVERIFY(
            testsupport::waitUntil([&] { return banner.carousel->property("ImageOpacity").toDouble() < 1.0; }, 10000));
    }

    void oneImageStandsStill()
    {
        Banner banner(1);
        banner.carousel->startPlay();
        QVERIFY(!banner.carousel->isPlaying());
        QCOMPARE(banner.checkedIndicator(), 0);
        QCOMPARE(banner.carousel->fadeAnimation()->state(), QAbstractAnimation::Stopped);
        QCOMPARE(banner.shown(), kColours.at(0));
        banner.hover(true);
        QVERIFY(banner.carousel->leftArrow()->isHidden());
        QVERIFY(banner.carousel->rightArrow()->isHidden());
    }

    void indicatorClickFadesFromThePreviousImage_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("clicked");
        QTest::addColumn<int>("from");
        QTest::newRow("0 while 2 shown") << 2 << 0 << 2;
        QTest::newRow("1 while 0 shown") << 0 << 1 << 0;
        QTest::newRow("2 while 0 shown") << 0 << 2 << 1;
    }

    void indicatorClickFadesFromThePreviousImage()
    {
        QFETCH(int, current);
        QFETCH(int, clicked);
        QFETCH(int, from);
        Banner banner(3);
        banner.carousel->startPlay();
        while (banner.carousel->currentIndex() != current)
            banner.carousel->onImageChangeTimeout();
        banner.carousel->fadeAnimation()->stop();

        banner.carousel->setChangeInterval(100000);
        banner.carousel->indicatorButtons().at(clicked)->click();
        QCOMPARE(banner.carousel->currentIndex(), clicked);
        QCOMPARE(banner.checkedIndicator(), clicked);
        QCOMPARE(colourOf(banner.carousel->outgoingImage()), kColours.at(from));
        QCOMPARE(colourOf(banner.carousel->incomingImage()), kColours.at(clicked));
        QCOMPARE(banner.carousel->fadeAnimation()->state(), QAbstractAnimation::Running);
        // The period restarts with the current interval.
        QVERIFY(banner.carousel->isPlaying());
    }

    void arrowsFollowHoverAndPosition()
    {
        Banner banner(3);
        JxCarouselImageWindow* c = banner.carousel;
        c->startPlay();
        banner.hover(true);
        QVERIFY(c->leftArrow()->isHidden());
        QVERIFY(!c->rightArrow()->isHidden());

        c->rightArrow()->click();
        QCOMPARE(c->currentIndex(), 1);
        QVERIFY(!c->leftArrow()->isHidden());
        QVERIFY(!c->rightArrow()->isHidden());
        QCOMPARE(colourOf(c->outgoingImage()), kColours.at(0));
        QCOMPARE(colourOf(c->incomingImage()), kColours.at(1));
        QCOMPARE(c->fadeAnimation()->state(), QAbstractAnimation::Running);

        c->rightArrow()->click();
        QCOMPARE(c->currentIndex(), 2);
        QVERIFY(c->rightArrow()->isHidden());
        // No wrapping: a step past the end is not taken.
        c->onImageTurnDirectionButtonClicked(1);
        QCOMPARE(c->currentIndex(), 2);

        c->leftArrow()->click();
        c->leftArrow()->click();
        QCOMPARE(c->currentIndex(), 0);
        c->onImageTurnDirectionButtonClicked(0);
        QCOMPARE(c->currentIndex(), 0);
        QCOMPARE(banner.checkedIndicator(), 0);

        banner.hover(false);
        QVERIFY(c->leftArrow()->isHidden());
        QVERIFY(c->rightArrow()->isHidden());
        // Changes while not hovered keep both hidden.
        c->onImageChangeTimeout();
        QVERIFY(c->leftArrow()->isHidden());
        QVERIFY(c->rightArrow()->isHidden());
    }

    void onlyWebLinksAreOpened()
    {
        UrlCatcher catcher;
        for (const char* scheme : {"http", "https", "file", "mailto", "ftp"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &catcher, "open");

        Banner banner(4);
        banner.carousel->addImageLinkUrl(QStringLiteral("https://example.com/topic?id=7"));
        banner.carousel->addImageLinkUrl(QString());
        banner.carousel->addImageLinkUrl(QStringLiteral("file:///etc/passwd"));
        banner.carousel->addImageLinkUrl(QStringLiteral("HTTP://example.com/upper"));
        banner.carousel->startPlay();
        banner.carousel->setChangeInterval(100000);

        const QList<QString> expected = {QStringLiteral("https://example.com/topic?id=7"), QString(), QString(),
                                         QStringLiteral("http://example.com/upper")};
        for (int i = 0; i < 4; ++i) {
            while (banner.carousel->currentIndex() != i)
                banner.carousel->onImageChangeTimeout();
            catcher.opened.clear();
            QTest::mousePress(banner.carousel, Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
            if (expected.at(i).isEmpty())
                QVERIFY2(catcher.opened.isEmpty(), qPrintable(QString::number(i)));
            else
                QCOMPARE(catcher.opened, QList<QUrl>{QUrl(expected.at(i))});
        }

        // Path mode never opens links.
        JxCarouselImageWindow paths;
        paths.addImage(QStringLiteral(":/images/mainpage/select.png"));
        paths.addImageLinkUrl(QStringLiteral("https://example.com/"));
        paths.startPlay();
        catcher.opened.clear();
        QTest::mousePress(&paths, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QVERIFY(catcher.opened.isEmpty());

        for (const char* scheme : {"http", "https", "file", "mailto", "ftp"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }

    void resetShowsFallbackAndRefillShowsNewFirstImage()
    {
        Banner banner(3);
        JxCarouselImageWindow* c = banner.carousel;
        c->startPlay();
        c->onImageChangeTimeout();
        banner.finishFade();
        const QList<QPushButton*> old = c->indicatorButtons();

        c->resetBannerInfo();
        QVERIFY(!c->isPlaying());
        QCOMPARE(c->currentIndex(), 0);
        QVERIFY(c->indicatorButtons().isEmpty());
        QVERIFY(c->indicatorGroup()->buttons().isEmpty());
        for (QPushButton* b : old)
            QVERIFY(!b->isHidden());  // still in the row until the next rebuild
        QCOMPARE(banner.shown(), kFallback);

        // Refill: the new first image shows at once, not the last fade's picture.
        c->addPixmap(solid(Qt::cyan));
        c->addPixmap(solid(Qt::darkGray));
        c->startPlay();
        QCOMPARE(c->property("ImageOpacity").toDouble(), 1.0);
        QCOMPARE(colourOf(c->incomingImage()), QColor(Qt::cyan));
        banner.finishFade();  // even at the end of a fade the first image shows
        QCOMPARE(banner.shown(), QColor(Qt::cyan));
        QCOMPARE(c->indicatorButtons().size(), 2);
        QPointer<QPushButton> gone = old.first();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(gone.isNull());
    }

    void indicatorsAreRebuiltAtEachStart()
    {
        Banner banner(3);
        JxCarouselImageWindow* c = banner.carousel;
        c->startPlay();
        QCOMPARE(c->indicatorButtons().first()->size(), QSize(10, 10));
        QPointer<QPushButton> first = c->indicatorButtons().first();
        c->setTagBtnSize(QSize(16, 6));
        QCOMPARE(c->indicatorButtons().first()->size(), QSize(10, 10));
        c->startPlay();
        QCOMPARE(c->indicatorButtons().size(), 3);
        QCOMPARE(c->indicatorGroup()->buttons().size(), 3);
        QCOMPARE(c->indicatorButtons().first()->size(), QSize(16, 6));
        QVERIFY(c->indicatorButtons().first() != first.data());
        QVERIFY(c->indicatorButtons().first()->isCheckable());
        QVERIFY(c->indicatorGroup()->exclusive());
        QVERIFY(c->indicatorButtons().first()->styleSheet().contains(
            QStringLiteral(":/images/mainpage/unselect.png);background:transparent;}") + QString(32, QLatin1Char(' '))
            + QStringLiteral("QPushButton:checked{border-image:url(:/images/mainpage/select.png);}")));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());
    }

    void pathModeLoadsOnDemandAndSkipsBrokenPaths()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString red = dir.filePath(QStringLiteral("red.png"));
        QVERIFY(solid(Qt::red).save(red));
        Banner banner(0);
        JxCarouselImageWindow* c = banner.carousel;
        c->setImageLoadType(JxCarouselImageWindow::LoadFromPath);
        c->setImageList({red, dir.filePath(QStringLiteral("missing.png"))});
        c->startPlay();
        QVERIFY(c->isPlaying());
        QCOMPARE(banner.shown(), QColor(Qt::red));
        c->onImageChangeTimeout();
        QVERIFY(c->incomingImage().isNull());
        banner.finishFade();
        QCOMPARE(banner.shown().alpha(), 0);  // the broken picture draws nothing
        c->onImageChangeTimeout();
        QCOMPARE(c->currentIndex(), 0);
        banner.finishFade();
        QCOMPARE(banner.shown(), QColor(Qt::red));
    }
};

DORVIK_TEST_MAIN(TestCarousel)
#include "tst_uiparts_carousel.moc"
