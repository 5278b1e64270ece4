// The filled-counter outline underlay: scales and sizes of the mask, counters
// filled but openings kept, the exact band edge, the pixel budget, and the
// colouring of the mask.

#include "TestSupport.h"
#include "TextTestSupport.h"

#include "TextOutlineUnderlay.h"

#include <QtTest>

using Underlay = TextOutlineUnderlay;

using texttest::rectPath;

namespace {

QPainterPath letter(const QString& text)
{
    QPainterPath p;
    p.addText(QPointF(0, 0), texttest::font(120), text);
    return p;
}

uchar maskAt(const Underlay::UnderlayMask& m, QPointF point)
{
    const QPoint p(int((point.x() - m.rect.x()) * m.scale), int((point.y() - m.rect.y()) * m.scale));
    return m.mask.constScanLine(p.y())[p.x()];
}

}  // namespace

class TestTextOutlineUnderlay : public QObject {
    Q_OBJECT

private slots:
    void nothingToBuild_data()
    {
        QTest::addColumn<bool>("emptyPath");
        QTest::addColumn<double>("width");
        QTest::newRow("outline 0") << false << 0.0;
        QTest::newRow("negative outline") << false << -1.0;
        QTest::newRow("empty path") << true << 2.0;
    }
    void nothingToBuild()
    {
        QFETCH(bool, emptyPath);
        QFETCH(double, width);
        const Underlay::UnderlayMask m =
            Underlay::buildMask(emptyPath ? QPainterPath() : rectPath(QRectF(0, 0, 10, 10)), width, 2);
        QVERIFY(m.mask.isNull());
        QCOMPARE(m.rect, QRectF(0, 0, 0, 0));
        QCOMPARE(m.scale, 2.0);
    }

    void scales_data()
    {
        QTest::addColumn<QRectF>("pathRect");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("usedScale");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRectF>("rect");
        // pad = 2 / s + width
        QTest::newRow("scale 5 acts as 3") << QRectF(0, 0, 10, 10) << 1.0 << 5.0 << 3.0 << QSize(40, 40)
                                           << QRectF(-5.0 / 3, -5.0 / 3, 10 + 10.0 / 3, 10 + 10.0 / 3);
        QTest::newRow("scale 0.5 acts as 1")
            << QRectF(0, 0, 10, 10) << 1.0 << 0.5 << 1.0 << QSize(16, 16) << QRectF(-3, -3, 16, 16);
        QTest::newRow("wide text capped at 4096") << QRectF(0, 0, 3000, 100) << 1.0 << 2.0 << 2.0 * 4096 / 6008
                                                  << QSize(4096, 142) << QRectF(-2, -2, 3004, 104);
        QTest::newRow("wider text keeps scale 1")
            << QRectF(0, 0, 5000, 100) << 1.0 << 2.0 << 1.0 << QSize(5004, 104) << QRectF(-2, -2, 5004, 104);
    }
    void scales()
    {
        QFETCH(QRectF, pathRect);
        QFETCH(double, width);
        QFETCH(double, scale);
        QFETCH(double, usedScale);
        QFETCH(QSize, size);
        QFETCH(QRectF, rect);
        const Underlay::UnderlayMask m = Underlay::buildMask(rectPath(pathRect), width, scale);
        QVERIFY(!m.mask.isNull());
        QCOMPARE(m.mask.format(), QImage::Format_Alpha8);
        QVERIFY(qAbs(m.scale - usedScale) < 1e-12);
        QCOMPARE(m.mask.size(), size);
        QVERIFY(qAbs(m.rect.x() - rect.x()) < 1e-9 && qAbs(m.rect.y() - rect.y()) < 1e-9);
        QVERIFY(qAbs(m.rect.width() - rect.width()) < 1e-9 && qAbs(m.rect.height() - rect.height()) < 1e-9);
        // Every byte is 0 or 255; the middle of the path is inside.
        for (int y = 0; y < m.mask.height(); y += 7) {
            const uchar* row = m.mask.constScanLine(y);
            for (int x = 0; x < m.mask.width(); x += 7)
                QVERIFY(row[x] == 0 || row[x] == 255);
        }
        QCOMPARE(maskAt(m, pathRect.center()), uchar(255));
    }

    // The band reaches exactly s × width beyond the silhouette.
    void bandEdge_data()
    {
        QTest::addColumn<double>("scale");
        QTest::newRow("scale 1") << 1.0;
        QTest::newRow("scale 2") << 2.0;
    }
    void bandEdge()
    {
        QFETCH(double, scale);
        const Underlay::UnderlayMask m = Underlay::buildMask(rectPath(QRectF(0, 0, 10, 10)), 2, scale);
        const int s = int(scale);
        const int pad = int((2.0 / scale + 2) * scale);  // mask pixels before the silhouette
        const int lastInk = pad + 10 * s - 1;
        const int row = pad + 5 * s;
        const uchar* line = m.mask.constScanLine(row);
        QCOMPARE(line[lastInk + 2 * s], uchar(255));
        QCOMPARE(line[lastInk + 2 * s + 1], uchar(0));
        QCOMPARE(line[pad - 2 * s], uchar(255));
        QCOMPARE(line[pad - 2 * s - 1], uchar(0));
    }

    // Counters are filled; an opening to the outside stays open.
    void counters()
    {
        const QPainterPath o = letter(QStringLiteral("O"));
        const Underlay::UnderlayMask filled = Underlay::buildMask(o, 1, 2);
        QCOMPARE(maskAt(filled, o.boundingRect().center()), uchar(255));

        const QPainterPath c = letter(QStringLiteral("C"));
        const Underlay::UnderlayMask open = Underlay::buildMask(c, 1, 2);
        QCOMPARE(maskAt(open, c.boundingRect().center()), uchar(0));
        // The opening itself (right of the centre, at its height) stays open.
        const QRectF box = c.boundingRect();
        QCOMPARE(maskAt(open, QPointF(box.right() - 2, box.center().y())), uchar(0));

        // Two touching glyphs that enclose a gap fill it too.
        QPainterPath ring;
        ring.addRect(0, 0, 40, 10);
        ring.addRect(0, 30, 40, 10);
        ring.addRect(0, 0, 10, 40);
        ring.addRect(30, 0, 10, 40);
        QCOMPARE(maskAt(Underlay::buildMask(ring, 1, 1), QPointF(20, 20)), uchar(255));
    }

    // A mask beyond the pixel budget is refused instead of asking for
    // gigabytes; the caller strokes the path.
    void pixelBudget()
    {
        const Underlay::UnderlayMask huge = Underlay::buildMask(rectPath(QRectF(0, 0, 9000, 9000)), 1, 2);
        QVERIFY(huge.mask.isNull());
        QCOMPARE(huge.scale, 1.0);
        QVERIFY(qint64(9004) * 9004 > Underlay::kMaxMaskPixels);
    }

    void colorize_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<int>("byte");
        QTest::addColumn<uint>("pixel");
        QTest::newRow("half red, full mask") << QColor(255, 0, 0, 128) << 255 << 0x80800000u;
        QTest::newRow("half red, no mask") << QColor(255, 0, 0, 128) << 0 << 0u;
        QTest::newRow("opaque white, half mask") << QColor(255, 255, 255) << 128 << 0x80808080u;
        QTest::newRow("truncating") << QColor(100, 200, 30, 200) << 100
                                    << ((78u << 24) | (30u << 16) | (61u << 8) | 9u);
    }
    void colorize()
    {
        QFETCH(QColor, color);
        QFETCH(int, byte);
        QFETCH(uint, pixel);
        QImage mask(3, 2, QImage::Format_Alpha8);
        mask.fill(uint(byte));
        const QImage out = Underlay::colorizeMask(mask, color);
        QCOMPARE(out.format(), QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(out.size(), QSize(3, 2));
        QCOMPARE(uint(out.pixel(1, 1)), pixel);
        QVERIFY(Underlay::colorizeMask(QImage(), color).isNull());
        // Another format is read as its alpha.
        QImage argb(1, 1, QImage::Format_ARGB32);
        argb.fill(qRgba(0, 0, 0, byte));
        QCOMPARE(uint(Underlay::colorizeMask(argb, color).pixel(0, 0)), pixel);
    }

    void compose()
    {
        const QPainterPath path = rectPath(QRectF(0, 0, 10, 10));
        const Underlay::UnderlayMask m = Underlay::buildMask(path, 3, 2);
        const QImage alone = Underlay::colorizeMask(m.mask, Qt::red);
        QCOMPARE(Underlay::composeUnderlayAndFill(m.mask, m.rect, m.scale, Qt::red, path, QColor()), alone);
        const QImage filled = Underlay::composeUnderlayAndFill(m.mask, m.rect, m.scale, Qt::red, path, Qt::blue);
        auto at = [&](QPointF p) {
            return filled.pixel(int((p.x() - m.rect.x()) * m.scale), int((p.y() - m.rect.y()) * m.scale));
        };
        QCOMPARE(at(QPointF(5, 5)), qRgb(0, 0, 255));
        QCOMPARE(at(QPointF(-2, 5)), qRgb(255, 0, 0));
        QVERIFY(Underlay::composeUnderlayAndFill(QImage(), m.rect, 2, Qt::red, path, Qt::blue).isNull());
    }
};

DORVIK_TEST_GUI_MAIN(TestTextOutlineUnderlay)
#include "tst_text_outline_underlay.moc"
