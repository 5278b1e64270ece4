// What the paper and its selection chrome draw, read back from a shown window
// under Xvfb with software OpenGL: the dashed safe-area guide inside the
// sheet, the sheet cropped to the safe area when the bleed is hidden, the
// outer frame's corner handles at their screen size and the items painted at
// the paper's zoom; and the dashes both draw their dashed lines with.
#include "TestSupport.h"

#include "CanvasSelectionChrome.h"
#include "PaperFixture.h"

#include <QQuickWindow>
#include <QtTest>

#include <cmath>

using namespace paperfixture;

namespace {

bool isWhite(QRgb p)
{
    return qRed(p) > 245 && qGreen(p) > 245 && qBlue(p) > 245;
}

// A paper at the given zoom in the top-left corner of a shown window whose
// own colour is dark, so the sheet's edges show.
struct Scene {
    explicit Scene(double zoom)
    {
        window.resize(500, 700);
        window.setColor(QColor(0x20, 0x20, 0x20));
        paper = new CanvasPaper(window.contentItem());
        paper->setTransformOrigin(QQuickItem::TopLeft);
        paper->setZoom(zoom);
        paper->setScale(zoom);
        paper->setShowBleedLines(true);
        window.show();
    }
    QImage grab()
    {
        window.update();
        return window.grabWindow();
    }
    QQuickWindow window;
    CanvasPaper* paper = nullptr;
};

int darkPixelsInColumn(const QImage& image, int x, int fromY, int toY)
{
    int n = 0;
    for (int y = fromY; y < toY; ++y) {
        if (!isWhite(image.pixel(x, y)))
            ++n;
    }
    return n;
}

}  // namespace

class TestCanvasPaperRender : public QObject {
    Q_OBJECT

private slots:
    void safeAreaGuideSitsThreeMillimetresIn()
    {
        Scene s(0.25);
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        QImage image;
        // The guide's left side lies 3 mm = 35.4 paper pixels in, 8.9 on screen.
        QTRY_VERIFY_WITH_TIMEOUT(
            (image = s.grab(), darkPixelsInColumn(image, 8, 100, 300) + darkPixelsInColumn(image, 9, 100, 300) > 40),
            20000);
        const int dashed = darkPixelsInColumn(image, 8, 100, 300) + darkPixelsInColumn(image, 9, 100, 300);
        // Dashes and gaps alternate: far from a solid line of 200 pixels.
        QVERIFY2(dashed < 200, qPrintable(QString::number(dashed)));
        QCOMPARE(darkPixelsInColumn(image, 4, 100, 300), 0);
        QCOMPARE(darkPixelsInColumn(image, 40, 100, 300), 0);
        // The guide's dashes are the safe-area colour over the white sheet.
        const QVector<QPointF> segments = s.paper->safeAreaGuideSegments();
        QVERIFY(!segments.isEmpty());
        QCOMPARE(segments.first(), QPointF(3 * s.paper->pxPerMm(), 3 * s.paper->pxPerMm()));
    }

    // A shape on the paper paints at the paper's zoom: the paper tells its
    // items when its scale changes, and they paint again when they need to.
    void itemsPaintAtThePapersZoom()
    {
        Scene s(1);
        CanvasShape* shape = addShape(*s.paper, QStringLiteral("S"), 100, 100, 200, 100);
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        QTRY_COMPARE_WITH_TIMEOUT((s.grab(), shape->contentImage().size()), QSize(200, 100), 20000);
        s.paper->setZoom(0.25);
        s.paper->setScale(0.25);
        QTRY_COMPARE_WITH_TIMEOUT((s.grab(), shape->contentImage().size()), QSize(50, 25), 20000);
        s.paper->setZoom(1);
        s.paper->setScale(1);
        QTRY_COMPARE_WITH_TIMEOUT((s.grab(), shape->contentImage().size()), QSize(200, 100), 20000);
    }

    // Dragging a selection moves the items' drawn nodes without painting
    // the items again: what shows after the drag is what a fresh paint of
    // every item at its new place shows (shapes, a text, their frames).
    void draggedSelectionShowsAsPaintedAfresh()
    {
        Scene s(1);
        addShape(*s.paper, QStringLiteral("A"), 40, 40, 120, 80);
        addShape(*s.paper, QStringLiteral("B"), 200, 120, 90, 140);
        CanvasItem* text = s.paper->createText(60, 300);
        QVERIFY(text);
        text->setProperty("text", QStringLiteral("Moved"));
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        s.paper->selectAll();
        QImage before;
        QTRY_VERIFY_WITH_TIMEOUT((before = s.grab(), !isWhite(before.pixel(100, 80))), 20000);
        QPoint at(100, 80);
        QTest::mousePress(&s.window, Qt::LeftButton, Qt::NoModifier, at);
        for (int step = 0; step < 6; ++step) {
            at += QPoint(7, 5);
            QTest::mouseMove(&s.window, at);
            s.grab();
        }
        const QImage dragged = s.grab();
        QVERIFY(dragged != before);
        QCOMPARE(s.paper->items().first()->ix(), 82.0);
        for (CanvasItem* item : s.paper->items())
            item->invalidate();
        QCOMPARE(s.grab(), dragged);
        QTest::mouseRelease(&s.window, Qt::LeftButton, Qt::NoModifier, at);
    }

    // A dashed side starts and ends with a dash; its dashes, and its gaps,
    // are all alike, in the asked proportion, as many as come nearest to the
    // asked lengths. The chrome's dashed quads are those dashes, thickened.
    void dashesFillTheSegment_data()
    {
        QTest::addColumn<QPointF>("a");
        QTest::addColumn<QPointF>("b");
        QTest::addColumn<double>("dash");
        QTest::addColumn<double>("gap");
        QTest::newRow("horizontal") << QPointF(0, 0) << QPointF(100, 0) << 10.0 << 10.0;
        QTest::newRow("rounds down") << QPointF(5, 5) << QPointF(5, 107) << 10.0 << 6.0;
        QTest::newRow("diagonal") << QPointF(0, 0) << QPointF(30, -40) << 3.0 << 2.0;
        QTest::newRow("shorter than a dash") << QPointF(1, 1) << QPointF(4, 1) << 10.0 << 10.0;
        QTest::newRow("no gap") << QPointF(0, 0) << QPointF(0, 25) << 4.0 << 0.0;
    }
    void dashesFillTheSegment()
    {
        QFETCH(QPointF, a);
        QFETCH(QPointF, b);
        QFETCH(double, dash);
        QFETCH(double, gap);
        auto near = [](const QPointF& p, const QPointF& q) { return QLineF(p, q).length() < 1e-6; };
        QVector<QPointF> segments;
        CanvasPaper::appendDashedSegments(&segments, a, b, dash, gap);
        QVERIFY(!segments.isEmpty() && segments.size() % 2 == 0);
        const int n = segments.size() / 2;
        QVERIFY(near(segments.first(), a));
        QVERIFY(near(segments.last(), b));
        const double length = QLineF(a, b).length();
        const double dashLength = QLineF(segments.at(0), segments.at(1)).length();
        const double gapLength = n > 1 ? QLineF(segments.at(1), segments.at(2)).length() : 0.0;
        for (int i = 0; i < n; ++i) {
            QVERIFY(std::abs(QLineF(segments.at(2 * i), segments.at(2 * i + 1)).length() - dashLength) < 1e-6);
            QVERIFY(std::abs(QLineF(a, segments.at(2 * i)).length() - i * (dashLength + gapLength)) < 1e-6);
        }
        if (n > 1)
            QVERIFY(std::abs(dashLength / (dashLength + gapLength) - dash / (dash + gap)) < 1e-9);
        auto misfit = [&](int count) { return std::abs(count * (dash + gap) - gap - length); };
        QVERIFY(misfit(n) <= misfit(n + 1) + 1e-9);
        if (n > 1)
            QVERIFY(misfit(n) <= misfit(n - 1) + 1e-9);

        const double half = 1.5;
        QVector<QPointF> quads;
        CanvasSelectionChrome::appendDashedQuads(&quads, a, b, dash, gap, half);
        QCOMPARE(quads.size(), 6 * n);
        for (int i = 0; i < n; ++i) {
            const QPointF* q = quads.constData() + 6 * i;
            QVERIFY(near((q[0] + q[1]) / 2, segments.at(2 * i)));
            QVERIFY(near((q[2] + q[5]) / 2, segments.at(2 * i + 1)));
            QVERIFY(std::abs(QLineF(q[0], q[1]).length() - 2 * half) < 1e-6);
        }
    }

    // Nothing is dashed along a point, with no dash length or no thickness.
    void noDashes()
    {
        QVector<QPointF> out;
        CanvasPaper::appendDashedSegments(&out, QPointF(3, 3), QPointF(3, 3), 5, 5);
        CanvasPaper::appendDashedSegments(&out, QPointF(0, 0), QPointF(50, 0), 0, 5);
        CanvasSelectionChrome::appendDashedQuads(&out, QPointF(0, 0), QPointF(50, 0), 5, 5, 0);
        CanvasSelectionChrome::appendDashedQuads(&out, QPointF(0, 0), QPointF(0, 0), 5, 5, 1);
        QVERIFY(out.isEmpty());
    }

    void hiddenBleedCropsTheSheet()
    {
        Scene s(0.25);
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        QImage image;
        QTRY_VERIFY_WITH_TIMEOUT((image = s.grab(), isWhite(image.pixel(4, 200))), 20000);
        s.paper->setShowBleedLines(false);
        QTRY_VERIFY_WITH_TIMEOUT((image = s.grab(), !isWhite(image.pixel(4, 200))), 20000);
        QCOMPARE(image.pixelColor(4, 200), QColor(0x20, 0x20, 0x20));
        QVERIFY(isWhite(image.pixel(20, 200)));
        QCOMPARE(darkPixelsInColumn(image, 9, 100, 300), 0);
    }

    void chromeDrawsCornerHandlesAtScreenSize()
    {
        Scene s(2);
        CanvasShape* a = addShape(*s.paper, QStringLiteral("A"), 20, 20, 60, 60);
        CanvasShape* b = addShape(*s.paper, QStringLiteral("B"), 120, 20, 60, 60);
        a->setFillColor(QColor(0, 0, 200));
        b->setFillColor(QColor(0, 0, 200));
        s.paper->selectMultipleItems({a, b});
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        // The frame's top-left corner is (20, 20), 40 on screen, and its
        // handle a white disc of 12 screen pixels centred on it.
        QImage image;
        QTRY_VERIFY_WITH_TIMEOUT((image = s.grab(), isWhite(image.pixel(39, 39)) && !isWhite(image.pixel(34, 39))),
                                 20000);
        // Along a row just above the frame line: border, white inside, border.
        int left = 28;
        while (left < 39 && isWhite(image.pixel(left, 37)))
            ++left;
        int right = 50;
        while (right > 39 && isWhite(image.pixel(right, 37)))
            --right;
        QCOMPARE(right - left + 1, 12);
        const QColor outside = image.pixelColor(52, 52);
        QVERIFY2(outside.blue() > 150 && outside.red() < 60, qPrintable(outside.name()));
        // The frame line is the selection colour, 2 screen pixels wide, dashed:
        // somewhere along the top edge between the items it shows.
        bool line = false;
        for (int x = 170; x < 230 && !line; ++x) {
            for (int y = 39; y <= 41 && !line; ++y) {
                const QColor c = image.pixelColor(x, y);
                line = c.green() > 150 && c.blue() > 150 && c.red() < 120;
            }
        }
        QVERIFY(line);
    }

    // The rotate icon: a white disc with the dark rotate glyph inside.
    void theRotateIconShowsItsGlyph()
    {
        Scene s(1);
        const QImage icon = s.paper->selectionChrome()->renderRotateIconImage();
        QCOMPARE(icon.size(), QSize(56, 56));
        QCOMPARE(icon.pixelColor(27, 6), QColor(Qt::white));
        int dark = 0;
        for (int y = 8; y < 48; ++y) {
            for (int x = 8; x < 48; ++x) {
                const QColor c = icon.pixelColor(x, y);
                dark += c.alpha() == 255 && c.red() < 100 ? 1 : 0;
            }
        }
        QVERIFY2(dark > 40, qPrintable(QString::number(dark)));
    }
};

DORVIK_TEST_GUI_MAIN(TestCanvasPaperRender)
#include "tst_canvas_paper_render.moc"
