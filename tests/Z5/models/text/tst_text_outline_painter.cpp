// Outlined text painting: stroke band, fill or punched-out interior, the
// margins of images, tile splits, distance-field tiles and underline bars.
// Pictures are checked by sampling pixels.

#include "TestSupport.h"
#include "TextTestSupport.h"

#include "TextLayoutEngine.h"
#include "TextOutlinePainter.h"

#include <QPainter>
#include <QtTest>

using Painter = TextOutlinePainter;

using texttest::rectPath;

namespace {

// The pixel of an image at a point given in path coordinates.
QRgb pixelAt(const QImage& image, const QRectF& area, QPointF point, double scale = 1.0)
{
    const QPoint p(int((point.x() - area.x()) * scale), int((point.y() - area.y()) * scale));
    return image.pixel(p);
}

Painter::PaintOptions options(double width, const QColor& fill = QColor())
{
    Painter::PaintOptions o;
    o.outlineColor = QColor(255, 0, 0);
    o.outlineWidth = width;
    o.fillColor = fill;
    return o;
}

}  // namespace

class TestTextOutlinePainter : public QObject {
    Q_OBJECT

private slots:
    // The glyph path is the engine's ink-aligned, vertically aligned path.
    void glyphPath()
    {
        Painter::LayoutInput input;
        input.text = QStringLiteral("Ok");
        input.font = texttest::font();
        input.layoutWidth = 400;
        input.layoutHeight = 300;
        input.alignment = Qt::AlignRight | Qt::AlignVCenter;
        const QPainterPath path = Painter::buildGlyphPath(input);
        QVERIFY(!path.isEmpty());
        QVERIFY(qAbs(path.boundingRect().right() - 400) < 1e-6);
        QVERIFY(path.boundingRect().top() > 100);
        input.text.clear();
        QVERIFY(Painter::buildGlyphPath(input).isEmpty());
        input.text = QStringLiteral("Ok");
        input.layoutWidth = 0;
        QVERIFY(Painter::buildGlyphPath(input).isEmpty());
    }

    void subpaths()
    {
        QPainterPath path;
        path.addRect(0, 0, 10, 10);
        path.addEllipse(QRectF(20, 0, 10, 10));
        path.moveTo(50, 50);  // a lone move makes no contour
        const QVector<QPainterPath> parts = Painter::splitSubpaths(path);
        QCOMPARE(parts.size(), 2);
        QCOMPARE(parts.at(0).boundingRect(), QRectF(0, 0, 10, 10));
        QVERIFY(qAbs(parts.at(1).boundingRect().left() - 20) < 1e-6);
        QVERIFY(qAbs(parts.at(1).boundingRect().width() - 10) < 1e-6);
    }

    // The stroke band lies outside the edge, the fill covers the inside;
    // without a fill colour the inside is punched out, even through earlier
    // painting.
    void strokeAndFill_data()
    {
        QTest::addColumn<QColor>("fill");
        QTest::newRow("opaque fill") << QColor(0, 0, 255);
        QTest::newRow("invalid fill") << QColor();
        QTest::newRow("transparent fill") << QColor(0, 0, 255, 0);
    }
    void strokeAndFill()
    {
        QFETCH(QColor, fill);
        QImage image(60, 60, QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(0, 255, 0));
        {
            QPainter painter(&image);
            Painter::paint(&painter, rectPath(QRectF(20, 20, 20, 20)), options(4, fill));
        }
        const bool filled = fill.isValid() && fill.alpha() > 0;
        QCOMPARE(image.pixel(30, 30), filled ? qRgb(0, 0, 255) : 0u);
        QCOMPARE(image.pixel(21, 30), filled ? qRgb(0, 0, 255) : 0u);
        QCOMPARE(image.pixel(17, 30), qRgb(255, 0, 0));  // inside the 4-pixel band
        QCOMPARE(image.pixel(30, 42), qRgb(255, 0, 0));
        QCOMPARE(image.pixel(10, 30), qRgb(0, 255, 0));  // beyond the band
    }

    void nothingWithoutOutline()
    {
        QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(0, 255, 0));
        {
            QPainter painter(&image);
            Painter::paint(&painter, rectPath(QRectF(10, 10, 20, 20)), options(0, Qt::blue));
            Painter::paint(nullptr, rectPath(QRectF(10, 10, 20, 20)), options(3, Qt::blue));
        }
        QCOMPARE(image.pixel(20, 20), qRgb(0, 255, 0));

        QImage out(5, 5, QImage::Format_ARGB32);
        QRectF rect(1, 2, 3, 4);
        QVERIFY(!Painter::renderToImage(rectPath(QRectF(0, 0, 10, 10)), options(0), &out, &rect));
        QVERIFY(out.isNull());
        QCOMPARE(rect, QRectF(0, 0, 0, 0));
        QVERIFY(!Painter::renderToImage(QPainterPath(), options(2), &out, &rect));
        // A missing output resets the other one.
        rect = QRectF(1, 2, 3, 4);
        QVERIFY(!Painter::renderToImage(rectPath(QRectF(0, 0, 10, 10)), options(2), nullptr, &rect));
        QCOMPARE(rect, QRectF(0, 0, 0, 0));
        QVector<Painter::RasterTile> tiles(3);
        QVERIFY(!Painter::renderToTiles(rectPath(QRectF(0, 0, 10, 10)), options(0), &tiles, 256));
        QVERIFY(tiles.isEmpty());
        QVERIFY(!Painter::renderToTiles(rectPath(QRectF(0, 0, 10, 10)), options(2), nullptr, 256));
    }

    // Contours are stroked one by one: a semi-transparent outline darkens
    // where two contours' strokes overlap.
    void contoursStrokedApart()
    {
        QPainterPath path;
        path.addRect(10, 10, 20, 20);
        path.addRect(34, 10, 20, 20);
        Painter::PaintOptions o = options(4, Qt::blue);
        o.outlineColor = QColor(255, 0, 0, 128);
        QImage image(70, 40, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            Painter::paint(&painter, path, o);
        }
        const int single = qAlpha(image.pixel(20, 7));
        const int overlap = qAlpha(image.pixel(32, 7));
        QVERIFY2(overlap > single + 30, qPrintable(QStringLiteral("%1 %2").arg(single).arg(overlap)));
    }

    void margins_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("margin");
        QTest::newRow("2") << 2.0 << 3.0;
        QTest::newRow("50") << 50.0 << 54.0;
        QTest::newRow("10") << 10.0 << 11.0;
    }
    void margins()
    {
        QFETCH(double, width);
        QFETCH(double, margin);
        QImage image;
        QRectF rect;
        QVERIFY(Painter::renderToImage(rectPath(QRectF(10, 20, 100, 40)), options(width, Qt::blue), &image, &rect));
        QCOMPARE(rect, QRectF(10 - margin, 20 - margin, 100 + 2 * margin, 40 + 2 * margin));
        QCOMPARE(image.size(), QSize(int(std::ceil(rect.width())), int(std::ceil(rect.height()))));
        QCOMPARE(image.format(), QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(pixelAt(image, rect, QPointF(60, 40)), qRgb(0, 0, 255));
    }

    // The largest dimension scales the whole image; the rectangle stays the
    // full area.
    void largestDimension()
    {
        QImage image;
        QRectF rect;
        // Outline 2 gives a margin of 3: the area is 2000 × 500.
        QVERIFY(Painter::renderToImage(rectPath(QRectF(0, 0, 1994, 494)), options(2, Qt::blue), &image, &rect, 512));
        QCOMPARE(rect, QRectF(-3, -3, 2000, 500));
        QCOMPARE(image.size(), QSize(512, 128));
        QCOMPARE(pixelAt(image, rect, QPointF(1000, 250), 0.256), qRgb(0, 0, 255));

        // Scale 2 without a limit doubles the pixels.
        Painter::PaintOptions twice = options(2, Qt::blue);
        twice.scale = 2;
        QVERIFY(Painter::renderToImage(rectPath(QRectF(0, 0, 94, 44)), twice, &image, &rect));
        QCOMPARE(image.size(), QSize(200, 100));
        // A scale below 1 acts as 1.
        twice.scale = 0.25;
        QVERIFY(Painter::renderToImage(rectPath(QRectF(0, 0, 94, 44)), twice, &image, &rect));
        QCOMPARE(image.size(), QSize(100, 50));
    }

    void tiles_data()
    {
        QTest::addColumn<QRectF>("pathRect");
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("maxTile");
        QTest::addColumn<QVector<QRectF>>("expected");
        // Outline 2: a margin of 3 around the path.
        QTest::newRow("two tiles, the second 904 wide") << QRectF(
            0, 0, 4994, 94) << 1.0 << 4096 << QVector<QRectF>{QRectF(-3, -3, 4096, 100), QRectF(4093, -3, 904, 100)};
        QTest::newRow("scale 2 covers 2048 units") << QRectF(
            0, 0, 2994, 94) << 2.0 << 4096 << QVector<QRectF>{QRectF(-3, -3, 2048, 100), QRectF(2045, -3, 952, 100)};
        QTest::newRow("at least 64 pixels, row major")
            << QRectF(0, 0, 94, 94) << 1.0 << 32
            << QVector<QRectF>{QRectF(-3, -3, 64, 64), QRectF(61, -3, 36, 64), QRectF(-3, 61, 64, 36),
                               QRectF(61, 61, 36, 36)};
    }
    void tiles()
    {
        QFETCH(QRectF, pathRect);
        QFETCH(double, scale);
        QFETCH(int, maxTile);
        QFETCH(QVector<QRectF>, expected);
        Painter::PaintOptions o = options(2, Qt::blue);
        o.scale = scale;
        QVector<Painter::RasterTile> tiles;
        QVERIFY(Painter::renderToTiles(rectPath(pathRect), o, &tiles, maxTile));
        QCOMPARE(tiles.size(), expected.size());
        for (int i = 0; i < tiles.size(); ++i) {
            QCOMPARE(tiles.at(i).rect, expected.at(i));
            QCOMPARE(tiles.at(i).image.size(), QSize(int(std::ceil(expected.at(i).width() * scale)),
                                                     int(std::ceil(expected.at(i).height() * scale))));
        }
        // Each tile draws its part of the one picture.
        const Painter::RasterTile& last = tiles.last();
        QCOMPARE(pixelAt(last.image, last.rect, QPointF(last.rect.center().x(), pathRect.bottom() + 1), scale),
                 qRgb(255, 0, 0));
        QCOMPARE(pixelAt(last.image, last.rect, QPointF(last.rect.center().x(), pathRect.bottom() - 1), scale),
                 qRgb(0, 0, 255));
    }

    // Distance-field tiles: R = √d − 0.5 rounded, B the coverage.
    void distanceFieldValues()
    {
        // A square on whole pixels: ink at x, y in [10, 20).
        QVector<Painter::DistanceFieldTile> tiles;
        QVERIFY(Painter::renderDistanceFieldTiles(rectPath(QRectF(10, 10, 10, 10)), nullptr, 10, 1, &tiles, 2048));
        QCOMPARE(tiles.size(), 1);
        const Painter::DistanceFieldTile& tile = tiles.first();
        QCOMPARE(tile.rect, QRectF(-2, -2, 34, 34));  // pad min(10 + 2, 254)
        QCOMPARE(tile.image.format(), QImage::Format_RGBA8888);
        QCOMPARE(tile.image.size(), QSize(34, 34));
        auto at = [&](int x, int y) { return QColor::fromRgba(tile.image.pixel(x + 2, y + 2)); };
        struct Case {
            int x, y, r;
        };
        for (const Case& c :
             {Case{15, 15, 0}, Case{20, 15, 1}, Case{20, 20, 1}, Case{22, 15, 3}, Case{9, 12, 1}, Case{15, 5, 5}}) {
            QCOMPARE(at(c.x, c.y).red(), c.r);
            QCOMPARE(at(c.x, c.y).green(), 0);
            QCOMPARE(at(c.x, c.y).alpha(), 255);
        }
        QCOMPARE(at(15, 15).blue(), 255);
        QCOMPARE(at(22, 15).blue(), 0);
    }

    // Tiles join without seams: every tile sees the ink of its halo.
    void distanceFieldTilesJoin()
    {
        QVector<Painter::DistanceFieldTile> tiles;
        // Pad 12: the area starts at x = -12 and the first 64-pixel tile
        // ends at x = 52; the right square begins 3 units beyond it.
        QPainterPath path = rectPath(QRectF(0, 0, 10, 10));
        path.addRect(55, 0, 10, 10);
        QVERIFY(Painter::renderDistanceFieldTiles(path, nullptr, 10, 1, &tiles, 32));
        QVERIFY(tiles.size() >= 2);
        const Painter::DistanceFieldTile& first = tiles.first();
        QCOMPARE(first.rect.width(), 64.0);
        // The last column of the first tile (x = 51) is 4 pixels from the
        // right square: √16 − 0.5 → 4 (rounded half away), not far.
        QCOMPARE(QColor::fromRgba(first.image.pixel(63, 17)).red(), 4);
        QCOMPARE(tiles.at(1).rect.left(), 52.0);
        QCOMPARE(QColor::fromRgba(tiles.at(1).image.pixel(0, 17)).red(), 3);
    }

    void distanceFieldPad_data()
    {
        QTest::addColumn<double>("spread");
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("pad");
        QTest::newRow("capped at 254 pixels") << 200.0 << 2.0 << 127.0;
        QTest::newRow("node engine") << 100.0 << 2.0 << 101.0;
        QTest::newRow("scale below 1") << 10.0 << 0.5 << 12.0;
    }
    void distanceFieldPad()
    {
        QFETCH(double, spread);
        QFETCH(double, scale);
        QFETCH(double, pad);
        QVector<Painter::DistanceFieldTile> tiles;
        QVERIFY(
            Painter::renderDistanceFieldTiles(rectPath(QRectF(0, 0, 50, 20)), nullptr, spread, scale, &tiles, 2048));
        QRectF all;
        for (const auto& tile : tiles)
            all = all | tile.rect;
        QCOMPARE(all, QRectF(-pad, -pad, 50 + 2 * pad, 20 + 2 * pad));
    }

    void distanceFieldRefusals()
    {
        QVector<Painter::DistanceFieldTile> tiles(2);
        QVERIFY(!Painter::renderDistanceFieldTiles(rectPath(QRectF(0, 0, 5, 5)), nullptr, 0, 1, &tiles, 256));
        QVERIFY(tiles.isEmpty());
        QVERIFY(!Painter::renderDistanceFieldTiles(QPainterPath(), nullptr, 10, 1, &tiles, 256));
        QVERIFY(!Painter::renderDistanceFieldTiles(rectPath(QRectF(0, 0, 5, 5)), nullptr, 10, 1, nullptr, 256));
    }

    // Underline bars come from the raw text in one layout: they stay at the
    // top lines while the glyph path moves down, and join the distance field.
    void underlineBars()
    {
        Painter::LayoutInput input;
        input.text = QStringLiteral("Under");
        input.font = texttest::font();
        input.layoutWidth = 500;
        input.layoutHeight = 400;
        input.alignment = Qt::AlignVCenter;
        const QVector<QRectF> bars = Painter::underlineBars(input);
        QCOMPARE(bars.size(), 1);
        const QPainterPath glyphs = Painter::buildGlyphPath(input);
        QVERIFY(glyphs.boundingRect().top() > bars.first().bottom());

        Painter::PaintOptions o = options(2, QColor(0, 0, 255));
        o.underline = true;
        QImage image(520, 420, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            Painter::paint(&painter, input, o);
        }
        const QPoint barCentre = bars.first().center().toPoint();
        const QRgb bar = image.pixel(barCentre);
        QVERIFY(qAlpha(bar) > 100 && qBlue(bar) == qAlpha(bar) && qRed(bar) == 0 && qGreen(bar) == 0);
        // No bars without a fill colour or without the flag.
        o.fillColor = QColor();
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            Painter::paint(&painter, input, o);
        }
        QCOMPARE(qAlpha(image.pixel(barCentre)), 0);

        QVector<Painter::DistanceFieldTile> tiles;
        QVERIFY(Painter::renderDistanceFieldTiles(glyphs, &input, 10, 1, &tiles, 4096));
        QRectF all;
        for (const auto& tile : tiles)
            all = all | tile.rect;
        QVERIFY(all.top() <= bars.first().top() - 12 + 1e-6);
    }

    // A text drawn into an image with its underline through the input form.
    void renderInput()
    {
        Painter::LayoutInput input;
        input.text = QStringLiteral("Mo");
        input.font = texttest::font(60);
        input.layoutWidth = 300;
        Painter::PaintOptions o = options(3, QColor(0, 0, 0));
        o.underline = true;
        QImage image;
        QRectF rect;
        QVERIFY(Painter::renderToImage(input, o, &image, &rect));
        const QVector<QRectF> bars = Painter::underlineBars(input);
        QCOMPARE(bars.size(), 1);
        QVERIFY(rect.contains(Painter::buildGlyphPath(input).boundingRect()));
        // The "M" stem is filled black, the band around it red.
        const QRectF ink = Painter::buildGlyphPath(input).boundingRect();
        QCOMPARE(pixelAt(image, rect, QPointF(ink.left() + 2, ink.center().y())), qRgb(0, 0, 0));
        QCOMPARE(pixelAt(image, rect, QPointF(ink.left() - 1.5, ink.center().y())), qRgb(255, 0, 0));
    }
};

DORVIK_TEST_GUI_MAIN(TestTextOutlinePainter)
#include "tst_text_outline_painter.moc"
