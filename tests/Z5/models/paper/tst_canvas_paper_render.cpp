// What the paper and its selection chrome draw, read back from a shown window
// under Xvfb with software OpenGL: the dashed safe-area guide inside the
// sheet, the sheet cropped to the safe area when the bleed is hidden, and the
// outer frame's corner handles at their screen size.
#include "TestSupport.h"

#include "CanvasSelectionChrome.h"
#include "PaperFixture.h"

#include <QQuickWindow>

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
