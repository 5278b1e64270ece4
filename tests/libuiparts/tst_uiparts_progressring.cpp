#include "TestSupport.h"

#include "JxCircleProgressBar.h"

#include <QtMath>

using namespace Jxen;

namespace {

QImage renderRing(JxCircleProgressBar& ring)
{
    QImage image(ring.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    ring.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

// Pixel at a radius and a clock angle (0 = 12 o'clock, clockwise, degrees)
// from the widget's centre.
QColor sample(const QImage& image, const QPoint& centre, double radius, double clockDegrees)
{
    const double a = qDegreesToRadians(clockDegrees);
    const int x = qRound(centre.x() + radius * qSin(a));
    const int y = qRound(centre.y() - radius * qCos(a));
    return image.pixelColor(x, y);
}

bool isBlue(const QColor& c)
{
    return c.alpha() == 255 && c.blue() > 200 && c.red() < 80;
}

bool isTrack(const QColor& c)
{
    return c.alpha() == 255 && qAbs(c.red() - 0xD7) <= 2 && qAbs(c.green() - 0xDA) <= 2 && qAbs(c.blue() - 0xE0) <= 2;
}

}  // namespace

class TestProgressRing : public QObject {
    Q_OBJECT

private slots:
    void valuesAreClamped_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("stored");
        QTest::newRow("below") << -5 << 0;
        QTest::newRow("zero") << 0 << 0;
        QTest::newRow("middle") << 42 << 42;
        QTest::newRow("full") << 100 << 100;
        QTest::newRow("above") << 150 << 100;
    }

    void valuesAreClamped()
    {
        QFETCH(int, value);
        QFETCH(int, stored);
        JxCircleProgressBar ring;
        ring.resize(200, 200);
        ring.setCurrentProgress(value);
        QCOMPARE(ring.currentProgress(), stored);
        // Drawn exactly as the clamped value.
        JxCircleProgressBar reference;
        reference.resize(200, 200);
        reference.setCurrentProgress(stored);
        QCOMPARE(renderRing(ring), renderRing(reference));
    }

    void layersFollowTheWidthAlone_data()
    {
        QTest::addColumn<int>("height");
        QTest::newRow("square") << 200;
        QTest::newRow("tall") << 320;
    }

    void layersFollowTheWidthAlone()
    {
        QFETCH(int, height);
        JxCircleProgressBar ring;
        ring.resize(200, height);
        ring.setCurrentProgress(0);
        const QImage image = renderRing(ring);
        const QPoint centre(100, height / 2);
        for (double clock : {30.0, 135.0, 225.0, 315.0}) {
            // White disc up to 72 (away from the digits in the middle).
            QCOMPARE(sample(image, centre, 66, clock).rgba(), qRgba(255, 255, 255, 255));
            // Track from 70 to 82 (on top of the disc's edge).
            QVERIFY(isTrack(sample(image, centre, 72, clock)));
            QVERIFY(isTrack(sample(image, centre, 80, clock)));
            // Light ring from 82 to 100: #BAD4FC at alpha 0x61.
            const QColor light = sample(image, centre, 91, clock);
            QVERIFY2(qAbs(light.alpha() - 0x61) <= 2, qPrintable(light.name(QColor::HexArgb)));
            QVERIFY(qAbs(light.red() - 0xBA) <= 3 && qAbs(light.blue() - 0xFC) <= 3);
            // Nothing beyond the outer radius.
            QCOMPARE(sample(image, centre, 103, clock).alpha(), 0);
        }
        // The centre holds the digits: dark pixels inside the text box.
        bool dark = false;
        for (int y = centre.y() - 25; y < centre.y() + 25 && !dark; ++y) {
            for (int x = 40; x < 160 && !dark; ++x)
                dark = qGray(image.pixel(x, y)) < 100 && qAlpha(image.pixel(x, y)) > 200;
        }
        QVERIFY(dark);
    }

    void arcRunsClockwiseFromTwelve_data()
    {
        QTest::addColumn<int>("progress");
        QTest::addColumn<double>("filledTo");  // clock degrees
        QTest::newRow("quarter") << 25 << 90.0;
        QTest::newRow("half") << 50 << 180.0;
        QTest::newRow("three quarters") << 75 << 270.0;
    }

    void arcRunsClockwiseFromTwelve()
    {
        QFETCH(int, progress);
        QFETCH(double, filledTo);
        JxCircleProgressBar ring;
        ring.resize(200, 200);
        ring.setCurrentProgress(progress);
        const QImage image = renderRing(ring);
        const QPoint centre(100, 100);
        for (double clock = 5; clock < filledTo - 4; clock += 10)
            QVERIFY2(isBlue(sample(image, centre, 76, clock)), qPrintable(QString::number(clock)));
        for (double clock = filledTo + 5; clock < 356; clock += 10)
            QVERIFY2(isTrack(sample(image, centre, 76, clock)), qPrintable(QString::number(clock)));
    }

    void emptyAndFullRing()
    {
        JxCircleProgressBar ring;
        ring.resize(200, 200);
        ring.setCurrentProgress(-5);
        QImage image = renderRing(ring);
        for (double clock = 0; clock < 360; clock += 15)
            QVERIFY(isTrack(sample(image, QPoint(100, 100), 76, clock)));
        ring.setCurrentProgress(150);
        image = renderRing(ring);
        for (double clock = 0; clock < 360; clock += 15)
            QVERIFY2(isBlue(sample(image, QPoint(100, 100), 76, clock)), qPrintable(QString::number(clock)));
    }
};

DORVIK_TEST_MAIN(TestProgressRing)
#include "tst_uiparts_progressring.moc"
