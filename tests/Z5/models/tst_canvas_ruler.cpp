// The canvas rulers: tick steps by scale and unit, numbers (negative ones
// with U+2212, odd ones dropped when crowded), the bands, and what paint()
// puts where.
#include "TestSupport.h"

#include "CanvasRuler.h"

#include <QSignalSpy>

#include <QPainter>

#include <cmath>

namespace {

QImage painted(CanvasRuler& ruler)
{
    QImage image(int(ruler.width()), int(ruler.height()), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    ruler.paint(&painter);
    return image;
}

QColor over(const QColor& band, const QColor& below)
{
    const double a = band.alphaF();
    return QColor(qRound(band.red() * a + below.red() * (1 - a)), qRound(band.green() * a + below.green() * (1 - a)),
                  qRound(band.blue() * a + below.blue() * (1 - a)));
}

bool near(QRgb pixel, const QColor& colour, int tolerance = 2)
{
    return qAbs(qRed(pixel) - colour.red()) <= tolerance && qAbs(qGreen(pixel) - colour.green()) <= tolerance
           && qAbs(qBlue(pixel) - colour.blue()) <= tolerance;
}

QStringList labels(const QVector<CanvasRuler::Tick>& ticks)
{
    QStringList result;
    for (const CanvasRuler::Tick& tick : ticks) {
        if (!tick.label.isEmpty())
            result << tick.label;
    }
    return result;
}

const CanvasRuler::Tick* tickNear(const QVector<CanvasRuler::Tick>& ticks, double position)
{
    for (const CanvasRuler::Tick& tick : ticks) {
        if (std::abs(tick.position - position) < 1e-6)
            return &tick;
    }
    return nullptr;
}

}  // namespace

class TestCanvasRuler : public QObject {
    Q_OBJECT

private slots:
    void defaults()
    {
        CanvasRuler ruler;
        QCOMPARE(ruler.orientation(), Qt::Horizontal);
        QCOMPARE(ruler.pxPerMm(), 11.811023622047244);
        QCOMPARE(ruler.unitMode(), 0);
        QCOMPARE(ruler.color(), QColor(QStringLiteral("#777C8D")));
        QCOMPARE(ruler.bgColor(), QColor(Qt::white));
        QCOMPARE(ruler.fillColor(), QColor(Qt::white));
        QCOMPARE(ruler.fixedRangeMin(), 0.0);
        QCOMPARE(ruler.fixedRangeMax(), 94.0);
        QCOMPARE(ruler.fixedRangeColor(), QColor(48, 204, 216, 31));
        QCOMPARE(ruler.font().pixelSize(), 9);
        QVERIFY(!ruler.antialiasing());
        QVERIFY(!ruler.highlightVisible());
    }

    void steps_data()
    {
        QTest::addColumn<double>("pxPerMm");
        QTest::addColumn<int>("unit");
        QTest::addColumn<double>("minor");
        QTest::addColumn<double>("labelled");
        QTest::newRow("mm at zoom 1") << 11.811 << 0 << 1.0 << 10.0;
        QTest::newRow("mm at 4 px") << 4.0 << 0 << 1.0 << 10.0;
        QTest::newRow("mm at 3 px") << 3.0 << 0 << 2.0 << 10.0;
        QTest::newRow("unknown unit reads as mm") << 3.0 << 5 << 2.0 << 10.0;
        QTest::newRow("inch at 300 px") << 11.811 << 1 << 0.125 << 1.0;
        QTest::newRow("inch at 20 px") << 20 / 25.4 << 1 << 0.25 << 1.0;
        QTest::newRow("inch at 10 px") << 10 / 25.4 << 1 << 0.5 << 1.0;
        QTest::newRow("inch at 7.62 px") << 0.3 << 1 << 1.0 << 1.0;
        QTest::newRow("inch at 2.54 px") << 0.1 << 1 << 1.0 << 2.0;
    }
    void steps()
    {
        QFETCH(double, pxPerMm);
        QFETCH(int, unit);
        QFETCH(double, minor);
        QFETCH(double, labelled);
        const CanvasRuler::Steps steps = CanvasRuler::stepsFor(pxPerMm, unit);
        QCOMPARE(steps.minor, minor);
        QCOMPARE(steps.labelled, labelled);
    }

    void millimetreTicksAtZoomOne()
    {
        CanvasRuler ruler;
        ruler.setSize(QSizeF(600, 24));
        ruler.setPxPerMm(11.811);
        const QVector<CanvasRuler::Tick> ticks = ruler.ticks();
        QCOMPARE(labels(ticks), QStringList({"0", "10", "20", "30", "40", "50"}));
        const CanvasRuler::Tick* one = tickNear(ticks, 11.811);
        QVERIFY(one && !one->major && one->label.isEmpty());
        const CanvasRuler::Tick* ten = tickNear(ticks, 118.11);
        QVERIFY(ten && ten->major);
        // Every millimetre that lies on the ruler has a tick.
        int visible = 0;
        for (const CanvasRuler::Tick& tick : ticks)
            visible += tick.position >= 0 && tick.position <= 600;
        QCOMPARE(visible, 51);
    }

    void inchTicks()
    {
        CanvasRuler ruler;
        ruler.setSize(QSizeF(700, 24));
        ruler.setUnitMode(1);
        ruler.setPxPerMm(300 / 25.4);
        QVector<CanvasRuler::Tick> ticks = ruler.ticks();
        QCOMPARE(labels(ticks), QStringList({"0", "1", "2"}));
        QVERIFY(tickNear(ticks, 37.5) && !tickNear(ticks, 37.5)->major);
        QVERIFY(tickNear(ticks, 300)->major);
        // At 2.54 pixels per inch the numbered step is 2 inches; numbers 5
        // pixels apart crowd, so of those every other one is dropped too.
        ruler.setPxPerMm(0.1);
        ticks = ruler.ticks();
        const QStringList shown = labels(ticks);
        QVERIFY(shown.contains("0") && shown.contains("4") && shown.contains("8"));
        QVERIFY(!shown.contains("1") && !shown.contains("2") && !shown.contains("3"));
        QVERIFY(tickNear(ticks, 2.54) && !tickNear(ticks, 2.54)->major);
        QVERIFY(tickNear(ticks, 5.08) && !tickNear(ticks, 5.08)->major);
        QVERIFY(tickNear(ticks, 10.16)->major);
    }

    // Crowded numbers: only even multiples of the labelled step keep one.
    void crowdedNumbersDropEveryOther()
    {
        CanvasRuler ruler;
        ruler.setSize(QSizeF(600, 24));
        ruler.setPxPerMm(1);
        const QVector<CanvasRuler::Tick> ticks = ruler.ticks();
        const QStringList shown = labels(ticks);
        QVERIFY(shown.contains("0") && shown.contains("20") && shown.contains("580"));
        QVERIFY(!shown.contains("10") && !shown.contains("590"));
        QVERIFY(!tickNear(ticks, 10)->major);
        QVERIFY(tickNear(ticks, 20)->major);
        QCOMPARE(CanvasRuler::stepsFor(1, 0).minor, 2.0);
    }

    void negativeNumbersCarryTheMinusSign()
    {
        CanvasRuler ruler;
        ruler.setSize(QSizeF(600, 24));
        ruler.setOffset(300);
        const QVector<CanvasRuler::Tick> ticks = ruler.ticks();
        const CanvasRuler::Tick* zero = tickNear(ticks, 300);
        QVERIFY(zero && zero->label == "0");
        const CanvasRuler::Tick* minusTen = tickNear(ticks, 300 - 118.11023622047244);
        QVERIFY(minusTen);
        QCOMPARE(minusTen->label, QString(QChar(0x2212)) + "10");
        QVERIFY(!labels(ticks).join(' ').contains('-'));
    }

    // The numbers are written in the digits of the editor's language, the
    // minus sign kept; the crowding test measures them so.
    void numbersInTheLanguagesDigits_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("ten");
        QTest::addColumn<QString>("minusTen");
        const QString minus(QChar(0x2212));
        QTest::newRow("Arabic") << "ar" << QString::fromUtf8("١٠") << minus + QString::fromUtf8("١٠");
        QTest::newRow("German") << "de"
                                << "10" << minus + "10";
        QTest::newRow("Chinese") << "zh_CN"
                                 << "10" << minus + "10";
    }
    void numbersInTheLanguagesDigits()
    {
        QFETCH(QString, language);
        QFETCH(QString, ten);
        QFETCH(QString, minusTen);
        CanvasRuler ruler;
        ruler.setSize(QSizeF(600, 24));
        ruler.setOffset(300);
        QSignalSpy changed(&ruler, &CanvasRuler::languageChanged);
        ruler.setLanguage(language);
        ruler.setLanguage(language);
        QCOMPARE(changed.count(), 1);
        const QVector<CanvasRuler::Tick> ticks = ruler.ticks();
        QCOMPARE(tickNear(ticks, 300 + 118.11023622047244)->label, ten);
        QCOMPARE(tickNear(ticks, 300 - 118.11023622047244)->label, minusTen);
        // Inches too.
        ruler.setUnitMode(1);
        QCOMPARE(tickNear(ruler.ticks(), 300 + 300)->label, ruler.language() == "ar" ? QString::fromUtf8("١") : "1");
    }

    void settersRefuseEqualAndInvalidValues()
    {
        CanvasRuler ruler;
        QSignalSpy px(&ruler, &CanvasRuler::pxPerMmChanged);
        QSignalSpy range(&ruler, &CanvasRuler::fixedRangeChanged);
        QSignalSpy highlight(&ruler, &CanvasRuler::highlightChanged);
        QSignalSpy bg(&ruler, &CanvasRuler::bgColorChanged);
        ruler.setPxPerMm(0);
        ruler.setPxPerMm(-2);
        ruler.setPxPerMm(11.811023622047244 + 1e-14);
        QCOMPARE(px.count(), 0);
        QCOMPARE(ruler.pxPerMm(), 11.811023622047244);
        ruler.setPxPerMm(5);
        QCOMPARE(px.count(), 1);
        ruler.setFixedRangeMin(3);
        ruler.setFixedRangeMax(50);
        ruler.setFixedRangeColor(Qt::red);
        ruler.setFixedRangeColor(Qt::red);
        QCOMPARE(range.count(), 3);
        ruler.setHighlightPos(1);
        ruler.setHighlightSize(2);
        ruler.setHighlightVisible(true);
        ruler.setHighlightVisible(true);
        QCOMPARE(highlight.count(), 3);
        ruler.setBgColor(Qt::yellow);
        QCOMPARE(ruler.fillColor(), QColor(Qt::yellow));
        QCOMPARE(bg.count(), 1);
    }

    void bandsAreClippedToTheSafeArea()
    {
        CanvasRuler ruler;
        ruler.setSize(QSizeF(300, 24));
        ruler.setPxPerMm(2);
        ruler.setOffset(10);
        QCOMPARE(ruler.safeAreaBand(), qMakePair(10.0, 198.0));
        QImage image = painted(ruler);
        const QColor safe = over(QColor(48, 204, 216, 31), Qt::white);
        QVERIFY(near(image.pixel(5, 2), Qt::white));
        // (Probes between the numbers, which stand at 10, 50, 90 ... here.)
        QVERIFY(near(image.pixel(40, 2), safe));
        QVERIFY(near(image.pixel(270, 2), Qt::white));
        // A selection band partly outside the safe area is drawn over it only.
        ruler.setHighlightPos(80);
        ruler.setHighlightSize(40);
        ruler.setHighlightVisible(true);
        QCOMPARE(ruler.selectionBand(), qMakePair(170.0, 198.0));
        image = painted(ruler);
        const QColor selection = over(QColor(48, 204, 216, 102), safe);
        QVERIFY(near(image.pixel(180, 2), selection));
        QVERIFY(near(image.pixel(200, 2), Qt::white));
        QVERIFY(near(image.pixel(160, 2), safe));
        // An empty safe area draws neither band.
        ruler.setFixedRangeMin(94);
        QCOMPARE(ruler.safeAreaBand(), qMakePair(0.0, 0.0));
        QCOMPARE(ruler.selectionBand(), qMakePair(0.0, 0.0));
        image = painted(ruler);
        QVERIFY(near(image.pixel(180, 2), Qt::white));
        QVERIFY(near(image.pixel(40, 2), Qt::white));
    }

    void ticksAndEdgeLineWhereTheyBelong()
    {
        CanvasRuler ruler;
        ruler.setSize(QSizeF(300, 24));
        ruler.setPxPerMm(10);
        ruler.setFixedRangeMax(0);
        const QImage image = painted(ruler);
        const QColor tick(QStringLiteral("#777C8D"));
        // The long tick at 10 mm: column 100, rows 13 to 22; the short one at
        // 11 mm from row 18.
        QVERIFY(near(image.pixel(100, 13), tick));
        QVERIFY(near(image.pixel(100, 22), tick));
        QVERIFY(near(image.pixel(100, 12), Qt::white) || qGray(image.pixel(100, 12)) > 150);
        QVERIFY(near(image.pixel(110, 18), tick));
        QVERIFY(near(image.pixel(110, 17), Qt::white));
        QVERIFY(near(image.pixel(105, 20), Qt::white));
        QVERIFY(near(image.pixel(105, 23), QColor(QStringLiteral("#ECEEF1"))));
        // The number 10 is drawn above its tick.
        bool ink = false;
        for (int y = 1; y < 12 && !ink; ++y)
            for (int x = 92; x < 108 && !ink; ++x)
                ink = qGray(image.pixel(x, y)) < 200;
        QVERIFY(ink);
    }

    void verticalNumbersReadUpwards()
    {
        CanvasRuler ruler;
        ruler.setOrientation(Qt::Vertical);
        ruler.setSize(QSizeF(24, 300));
        ruler.setPxPerMm(10);
        ruler.setFixedRangeMax(0);
        const QImage image = painted(ruler);
        const QColor tick(QStringLiteral("#777C8D"));
        QVERIFY(near(image.pixel(13, 100), tick));
        QVERIFY(near(image.pixel(22, 100), tick));
        QVERIFY(near(image.pixel(18, 110), tick));
        QVERIFY(near(image.pixel(23, 105), QColor(QStringLiteral("#ECEEF1"))));
        // The ink of "20" near its tick is taller than wide: the text is turned.
        int top = 300, bottom = -1, left = 24, right = -1;
        for (int y = 180; y < 220; ++y) {
            for (int x = 0; x < 12; ++x) {
                if (qGray(image.pixel(x, y)) < 200) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        QVERIFY(bottom >= top);
        QVERIFY2(bottom - top > right - left + 1,
                 qPrintable(QStringLiteral("%1 %2 %3 %4").arg(top).arg(bottom).arg(left).arg(right)));
        QVERIFY(top < 200 && bottom > 200);
    }

    void nothingOnAnEmptyRuler()
    {
        CanvasRuler ruler;
        ruler.setSize(QSizeF(0, 24));
        QVERIFY(ruler.ticks().isEmpty());
        QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        ruler.paint(&painter);
        painter.end();
        QCOMPARE(qAlpha(image.pixel(5, 5)), 0);
    }
};

DORVIK_TEST_GUI_MAIN(TestCanvasRuler)
#include "tst_canvas_ruler.moc"
