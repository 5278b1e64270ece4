// Drawing of outlines whose edges cross every row many times (a path of
// hundreds of random segments crossing itself): which outlines are taken
// for such, and that their fills and pens look as Qt paints them, under
// turns, clips, translucent and gradient paint and pictures of two pixels
// a point (closer to the true cover of each pixel than Qt's own fill); a
// pen's kept outline follows changes of the path and the pen; and a path
// element drawn as the canvas draws it is filled as its outline truly
// covers the pixels.

#include "TestSupport.h"
#include "kinds_fixtures.h"

#include "SVGDensePaint.h"
#include "SVGElementPath.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPathStroker>
#include <QRandomGenerator>

#include <cmath>
#include <functional>
#include <memory>

using namespace kinds;

namespace {

// `segments` segments between random points of the square from 10 to 190,
// a cubic curve every fifth.
QPainterPath crossing(int segments, quint32 seed = 7)
{
    QRandomGenerator random(seed);
    const auto point = [&random] { return QPointF(10 + random.bounded(180.0), 10 + random.bounded(180.0)); };
    QPainterPath path(point());
    for (int i = 0; i < segments; ++i) {
        if (i % 5 == 4)
            path.cubicTo(point(), point(), point());
        else
            path.lineTo(point());
    }
    return path;
}

QPainterPath ellipse(const QRectF& box)
{
    QPainterPath path;
    path.addEllipse(box);
    return path;
}

QPainterPath star()
{
    QPainterPath path(QPointF(100, 10));
    for (int i = 1; i <= 5; ++i) {
        const double a = M_PI / 2 + i * 4 * M_PI / 5;
        path.lineTo(100 + 90 * std::cos(a), 100 - 90 * std::sin(a));
    }
    return path;
}

// Many small circles in one outline, as a traced picture gives.
QPainterPath dots()
{
    QPainterPath path;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            path.addEllipse(QPointF(10 + 9 * x, 10 + 9 * y), 3, 3);
    return path;
}

QImage blank(int side = 200, qreal ratio = 1)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(QColor(250, 250, 250));
    return image;
}

// How far two pictures of one size are apart: the mean difference of a
// channel, and the share of pixels with a channel more than 64 apart.
struct Apart {
    double mean = 0;
    double farShare = 0;
};

Apart apart(const QImage& a, const QImage& b)
{
    Apart d;
    long long sum = 0;
    long far = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const int channels[4] = {std::abs(qRed(p[x]) - qRed(q[x])), std::abs(qGreen(p[x]) - qGreen(q[x])),
                                     std::abs(qBlue(p[x]) - qBlue(q[x])), std::abs(qAlpha(p[x]) - qAlpha(q[x]))};
            sum += channels[0] + channels[1] + channels[2] + channels[3];
            far += std::max({channels[0], channels[1], channels[2], channels[3]}) > 64;
        }
    }
    const double pixels = double(a.width()) * a.height();
    d.mean = sum / (pixels * 4);
    d.farShare = far / pixels;
    return d;
}

// `paint` on a fresh picture (its painter antialiased, set up by `setUp`).
QImage painted(const std::function<void(QPainter&)>& setUp, const std::function<void(QPainter&)>& paint,
               qreal ratio = 1)
{
    QImage image = blank(200 * ratio, ratio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    setUp(painter);
    paint(painter);
    return image;
}

using SetUp = std::function<void(QPainter&)>;

// The fill of `path` with `brush` as it truly covers each pixel, under the
// painter state `setUp` gives: the share of each pixel inside the outline
// from 16 x 16 samples, the brush as it lies on the pixel painted over the
// ground by that share.
QImage trueFill(const QPainterPath& path, const QBrush& brush, const SetUp& setUp, qreal ratio = 1)
{
    constexpr int n = 16;
    const int side = int(200 * ratio);
    QImage paint(side, side, QImage::Format_ARGB32_Premultiplied);
    paint.setDevicePixelRatio(ratio);
    paint.fill(Qt::transparent);
    QTransform toDevice;
    {
        QPainter painter(&paint);
        setUp(painter);
        toDevice = painter.deviceTransform();
        painter.fillRect(painter.transform().inverted().mapRect(QRectF(-10, -10, 220, 220)), brush);
    }
    QImage samples(side * n, side * n, QImage::Format_Alpha8);
    samples.fill(0);
    {
        QPainter painter(&samples);
        painter.setTransform(toDevice * QTransform::fromScale(n, n));
        painter.fillPath(path, Qt::black);
    }
    QImage out = blank(side, ratio);
    for (int y = 0; y < side; ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        const auto* brushRow = reinterpret_cast<const QRgb*>(paint.constScanLine(y));
        for (int x = 0; x < side; ++x) {
            int inside = 0;
            for (int k = 0; k < n; ++k) {
                const uchar* s = samples.constScanLine(y * n + k) + x * n;
                for (int j = 0; j < n; ++j)
                    inside += s[j] != 0;
            }
            const double share = inside / double(n * n);
            const QRgb b = brushRow[x];
            const double keep = 1 - qAlpha(b) / 255.0 * share;
            row[x] = qRgba(int(qRed(b) * share + qRed(row[x]) * keep + 0.5),
                           int(qGreen(b) * share + qGreen(row[x]) * keep + 0.5),
                           int(qBlue(b) * share + qBlue(row[x]) * keep + 0.5), 255);
        }
    }
    return out;
}

}  // namespace

Q_DECLARE_METATYPE(QPainterPath)
Q_DECLARE_METATYPE(QBrush)
Q_DECLARE_METATYPE(SetUp)
Q_DECLARE_METATYPE(QPen)

class TestSvgDrawDense : public QObject {
    Q_OBJECT

private slots:
    void denseOutlines_data()
    {
        QTest::addColumn<QPainterPath>("path");
        QTest::addColumn<QTransform>("toDevice");
        QTest::addColumn<bool>("dense");
        QTest::newRow("rectangle") << [] {
            QPainterPath p;
            p.addRect(10, 10, 180, 120);
            return p;
        }() << QTransform() << false;
        QTest::newRow("circle") << ellipse(QRectF(10, 10, 180, 180)) << QTransform() << false;
        QTest::newRow("star crossing itself") << star() << QTransform() << false;
        QTest::newRow("400 dots of a traced picture") << dots() << QTransform() << false;
        QTest::newRow("600 random segments") << crossing(600) << QTransform() << true;
        // Small on screen, Qt's own fill is quick.
        QTest::newRow("600 random segments, a tenth the size")
            << crossing(600) << QTransform::fromScale(0.1, 0.1) << false;
        QTest::newRow("600 random segments, three times the size")
            << crossing(600) << QTransform::fromScale(3, 3) << true;
        QTest::newRow("100 random segments (few elements)") << crossing(100) << QTransform() << false;
    }
    void denseOutlines()
    {
        QFETCH(QPainterPath, path);
        QFETCH(QTransform, toDevice);
        QFETCH(bool, dense);
        QCOMPARE(svgdraw::isDense(path, toDevice, 200), dense);
    }

    // A dense fill looks as Qt's own fill, whatever the paint and the
    // painter's state; an outline that is not dense is Qt's to the pixel.
    void fillsAsQt_data()
    {
        QTest::addColumn<QPainterPath>("path");
        QTest::addColumn<QBrush>("brush");
        QTest::addColumn<SetUp>("setUp");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<bool>("samePixels");
        const SetUp none = [](QPainter&) {};
        QLinearGradient gradient(0, 0, 200, 200);
        gradient.setColorAt(0, QColor(200, 30, 30));
        gradient.setColorAt(1, QColor(30, 30, 200, 160));
        QPainterPath winding = crossing(600);
        winding.setFillRule(Qt::WindingFill);
        QTest::newRow("opaque colour") << crossing(600) << QBrush(QColor(70, 120, 190)) << none << 1.0 << false;
        QTest::newRow("translucent colour")
            << crossing(600) << QBrush(QColor(200, 80, 20, 120)) << none << 1.0 << false;
        QTest::newRow("winding rule") << winding << QBrush(QColor(70, 120, 190)) << none << 1.0 << false;
        QTest::newRow("gradient") << crossing(600) << QBrush(gradient) << none << 1.0 << false;
        QTest::newRow("turned and zoomed") << crossing(600) << QBrush(QColor(70, 120, 190)) << SetUp([](QPainter& p) {
            p.translate(100, 100);
            p.rotate(30);
            p.scale(0.8, 0.8);
            p.translate(-100, -100);
        }) << 1.0 << false;
        QTest::newRow("clipped") << crossing(600) << QBrush(QColor(70, 120, 190))
                                 << SetUp([](QPainter& p) { p.setClipRect(QRect(30, 40, 90, 70)); }) << 1.0 << false;
        QTest::newRow("two pixels a point") << crossing(600) << QBrush(QColor(70, 120, 190)) << none << 2.0 << false;
        QTest::newRow("not dense: Qt's pixels") << star() << QBrush(QColor(70, 120, 190)) << none << 1.0 << true;
    }
    void fillsAsQt()
    {
        QFETCH(QPainterPath, path);
        QFETCH(QBrush, brush);
        QFETCH(SetUp, setUp);
        QFETCH(qreal, ratio);
        QFETCH(bool, samePixels);
        const QImage ours = painted(
            setUp, [&](QPainter& p) { svgdraw::fillPath(&p, path, brush); }, ratio);
        const QImage qt = painted(
            setUp, [&](QPainter& p) { p.fillPath(path, brush); }, ratio);
        if (samePixels) {
            QCOMPARE(ours, qt);
            return;
        }
        // Closer to the outline's true cover of each pixel than Qt's own
        // fill is (which takes edges crossing within a pixel for one).
        const QImage truth = trueFill(path, brush, setUp, ratio);
        const Apart ourError = apart(ours, truth);
        const Apart qtError = apart(qt, truth);
        QVERIFY2(ourError.mean < 3.0 && ourError.mean <= qtError.mean && ourError.farShare <= qtError.farShare,
                 qPrintable(QStringLiteral("from the true cover: ours %1 (far %2), Qt's %3 (far %4)")
                                .arg(ourError.mean)
                                .arg(ourError.farShare)
                                .arg(qtError.mean)
                                .arg(qtError.farShare)));
        // Something was painted, and only there.
        QVERIFY(ours != blank(200 * ratio, ratio));
        if (QTest::currentDataTag() == QByteArray("clipped")) {
            for (int y = 0; y < 200; y += 3)
                for (int x = 0; x < 200; x += 3)
                    if (!QRect(29, 39, 92, 72).contains(x, y))
                        QCOMPARE(ours.pixelColor(x, y), QColor(250, 250, 250));
        }
    }

    // Pens along a dense outline look as Qt draws them: one a pixel wide as
    // Qt's line a pixel wide (also where its width times the zoom comes out
    // a hair above one, where Qt would outline it), a wide one with its
    // joins, a dashed one and a cosmetic one as their outlines truly cover
    // the pixels.
    void strokesAsQt_data()
    {
        QTest::addColumn<QPen>("pen");
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<bool>("line");
        const auto pen = [](qreal width, Qt::PenStyle style = Qt::SolidLine, bool cosmetic = false) {
            QPen p(QColor(20, 20, 20), width, style, Qt::SquareCap, Qt::MiterJoin);
            p.setCosmetic(cosmetic);
            return p;
        };
        // The canvas's outline pen: 1 / zoom, the zoom a float.
        const float zoom = 1.1f;
        QTest::newRow("a pixel wide at 1.1") << pen(1.0 / zoom) << qreal(zoom) << true;
        QTest::newRow("a pixel wide at 1") << pen(1.0) << qreal(1) << true;
        QTest::newRow("three pixels, mitred") << pen(3.0) << qreal(1) << false;
        QTest::newRow("dashed, two pixels") << pen(1.0, Qt::DashLine) << qreal(2) << false;
        QTest::newRow("cosmetic, three pixels") << pen(3.0, Qt::SolidLine, true) << qreal(2) << false;
    }
    void strokesAsQt()
    {
        QFETCH(QPen, pen);
        QFETCH(qreal, scale);
        QFETCH(bool, line);
        const QPainterPath path = crossing(300);
        const SetUp setUp = [&](QPainter& p) {
            p.translate(3.5, -2.25);
            p.scale(scale, scale);
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
        };
        QVERIFY(svgdraw::isDense(path, QTransform::fromScale(scale, scale), 200));
        const QImage ours = painted(setUp, [&](QPainter& p) {
            svgdraw::strokePath(&p, path);
            // The painter keeps the pen it was given.
            QCOMPARE(p.pen(), pen);
        });
        if (line) {
            QPen hairline = pen;
            hairline.setCosmetic(true);
            hairline.setWidthF(1);
            QCOMPARE(ours, painted(setUp, [&](QPainter& p) {
                         p.setPen(hairline);
                         p.drawPath(path);
                     }));
            return;
        }
        // The pen's outline made in pixels, as Qt strokes at this zoom, and
        // taken back to the path's space.
        const QTransform zoom = QTransform::fromScale(scale, scale);
        QPen widened = pen;
        if (!pen.isCosmetic())
            widened.setWidthF(pen.widthF() * scale);
        const QPainterPath outline = zoom.inverted().map(QPainterPathStroker(widened).createStroke(zoom.map(path)));
        const QImage truth = trueFill(outline, pen.brush(), setUp);
        const Apart fromTruth = apart(ours, truth);
        const Apart fromQt = apart(ours, painted(setUp, [&](QPainter& p) { p.drawPath(path); }));
        QVERIFY2(fromTruth.mean < 2.0 && fromQt.mean < 4.0 && fromQt.farShare < 0.03,
                 qPrintable(QStringLiteral("from the true cover %1, from Qt's %2 (far %3)")
                                .arg(fromTruth.mean)
                                .arg(fromQt.mean)
                                .arg(fromQt.farShare)));
    }

    // The outline a pen keeps is that of the path and pen drawn now.
    void keptOutlineFollowsChanges()
    {
        QPainterPath path = crossing(300);
        const QPen wide(QColor(20, 20, 20), 4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
        const auto draw = [](const QPainterPath& p, const QPen& pen) {
            return painted([&](QPainter& painter) { painter.setPen(pen); },
                           [&](QPainter& painter) { svgdraw::strokePath(&painter, p); });
        };
        const QImage first = draw(path, wide);
        QCOMPARE(draw(path, wide), first);

        QPen wider = wide;
        wider.setWidthF(7);
        const QImage widened = draw(path, wider);
        QVERIFY(widened != first);
        const QImage qtWider = painted([&](QPainter& p) { p.setPen(wider); }, [&](QPainter& p) { p.drawPath(path); });
        QVERIFY(apart(widened, qtWider).mean < 2.5);

        path.setElementPositionAt(3, 5, 195);
        const QImage moved = draw(path, wide);
        QVERIFY(moved != first);
        const QImage qtMoved = painted([&](QPainter& p) { p.setPen(wide); }, [&](QPainter& p) { p.drawPath(path); });
        QVERIFY(apart(moved, qtMoved).mean < 2.5);
    }

    // A path element of hundreds of crossing segments, drawn as the canvas
    // draws a print-then-cut shape (filled, without outline), is filled as
    // its outline truly covers the pixels.
    void pathElementDrawsItsTrueCover()
    {
        CSVGDocument doc;
        auto* element = make<CSVGElementPath>(doc, L"path", {{L"fill", L"#4a7fc0"}, {L"ctype", L"_ct_pc"}});
        QVERIFY(element);
        QString d;
        const QPainterPath path = crossing(600);
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPainterPath::Element& e = path.elementAt(i);
            const QString point = QStringLiteral("%1 %2 ").arg(e.x, 0, 'f', 3).arg(e.y, 0, 'f', 3);
            d += e.isMoveTo()                             ? QStringLiteral("M") + point
                 : e.isLineTo()                           ? QStringLiteral("L") + point
                 : e.type == QPainterPath::CurveToElement ? QStringLiteral("C") + point
                                                          : point;
        }
        element->setAttribute(L"d", d.toStdWString(), false);
        doc.GetRootSVGElement()->addChild(element, true, false);
        element->resetPath();
        element->calBBox();
        const QPainterPath& outline = element->GetPainterPath();
        QCOMPARE(outline.elementCount(), path.elementCount());

        const CSVGMatrix identity;
        const QImage drawn = painted([](QPainter&) {}, [&](QPainter& p) { element->Draw(&p, &identity); });
        const QImage expected = trueFill(outline, element->GetSingleBrush(), [](QPainter&) {});
        const Apart apartBy = apart(drawn, expected);
        QVERIFY2(apartBy.mean < 3.0 && apartBy.farShare < 0.01,
                 qPrintable(QStringLiteral("mean %1, far %2").arg(apartBy.mean).arg(apartBy.farShare)));
        QCOMPARE(drawn.pixelColor(0, 0), QColor(250, 250, 250));
    }
};

DORVIK_TEST_GUI_MAIN(TestSvgDrawDense)
#include "tst_svg_draw_dense.moc"
