// The scene-graph tree of canvas items in a shown window: the first update
// renders, builds the tree and uploads the texture in one pass; the content
// is painted at the resolution it shows at; moves reuse the texture; flip mirrors the content but not the highlight frame; the
// frame keeps two screen pixels at every zoom and is crisp on the axes.
// Content rendering without a window: empty sizes and failed allocations.
#include "TestSupport.h"

#include "CanvasImage.h"
#include "CanvasItem.h"
#include "TestCanvasPaper.h"

#include <QPainter>
#include <QQuickWindow>

#include <atomic>

namespace {

const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);
const QColor kFrame(48, 204, 216);

// Paints its left half red and its right half green, and counts the
// rendering steps the scene graph runs.
class ProbeItem : public CanvasItem {
public:
    using CanvasItem::CanvasItem;
    void paint(QPainter* p) override
    {
        p->fillRect(QRectF(0, 0, width() / 2, height()), kRed);
        p->fillRect(QRectF(width() / 2, 0, width() / 2, height()), kGreen);
    }
    void renderContent() override
    {
        ++renders;
        CanvasItem::renderContent();
    }
    void updateContentNode(QSGNode* parent) override
    {
        ++contentNodesBuilt;
        CanvasItem::updateContentNode(parent);
    }
    void invalidateContentNode() override
    {
        ++contentNodeUpdates;
        CanvasItem::invalidateContentNode();
    }
    QRectF visualBounds() const override
    {
        return leftHalfBounds ? QRectF(0, 0, width() / 2, height()) : CanvasItem::visualBounds();
    }
    bool paperDrawsSelectionFrame() const override { return paperFrame; }
    bool antialiasedFrame() const { return frameAntialiased(); }
    double penWidth() const { return framePenWidth(); }

    std::atomic<int> renders{0};
    std::atomic<int> contentNodesBuilt{0};
    std::atomic<int> contentNodeUpdates{0};
    bool leftHalfBounds = false;
    bool paperFrame = false;
};

bool sameColour(QRgb pixel, const QColor& colour, int tolerance = 8)
{
    return qAbs(qRed(pixel) - colour.red()) <= tolerance && qAbs(qGreen(pixel) - colour.green()) <= tolerance
           && qAbs(qBlue(pixel) - colour.blue()) <= tolerance;
}

QString describe(QRgb pixel)
{
    return QStringLiteral("(%1, %2, %3)").arg(qRed(pixel)).arg(qGreen(pixel)).arg(qBlue(pixel));
}

struct Scene {
    explicit Scene(double zoom = 1)
    {
        window.resize(500, 400);
        window.setColor(Qt::white);
        paper = new CanvasPaper(window.contentItem());
        paper->setTransformOrigin(QQuickItem::TopLeft);
        paper->setSize(QSizeF(500, 400));
        paper->setScale(zoom);
        item = new ProbeItem(paper);
        item->setGeometrySilent(50, 50, 100, 50, 0);
        window.show();
    }
    bool exposed() { return QTest::qWaitForWindowExposed(&window); }
    // A pixel at an item-local point, in a fresh frame.
    QRgb pixelAt(const QImage& frame, double x, double y) const
    {
        const QPointF p = item->mapToScene(QPointF(x, y));
        return frame.pixel(int(p.x()), int(p.y()));
    }

    QQuickWindow window;
    CanvasPaper* paper = nullptr;
    ProbeItem* item = nullptr;
};

}  // namespace

class TestCanvasItemRender : public QObject {
    Q_OBJECT

private slots:
    void firstUpdateRendersBuildsAndUploadsInOnePass()
    {
        Scene s;
        QVERIFY(s.exposed());
        const QImage frame = s.window.grabWindow();
        QCOMPARE(s.item->renders.load(), 1);
        QCOMPARE(s.item->contentNodesBuilt.load(), 1);
        QVERIFY(s.item->contentNodeUpdates.load() >= 1);
        QVERIFY(!s.item->isContentDirty());
        QCOMPARE(s.item->contentImage().size(), QSize(100, 50));
        QCOMPARE(s.item->contentImage().format(), QImage::Format_ARGB32_Premultiplied);
        QVERIFY2(sameColour(s.pixelAt(frame, 20, 25), kRed), qPrintable(describe(s.pixelAt(frame, 20, 25))));
        QVERIFY2(sameColour(s.pixelAt(frame, 80, 25), kGreen), qPrintable(describe(s.pixelAt(frame, 80, 25))));
        QVERIFY(sameColour(frame.pixel(20, 20), Qt::white));
    }

    // The content is painted at the resolution it shows at: a quarter of
    // its units at zoom 0.25, its own units again once zoomed back to 1,
    // and not again for a zoom step that leaves it sharp enough.
    void contentIsPaintedAtTheResolutionItShowsAt()
    {
        Scene s(0.25);
        QVERIFY(s.exposed());
        QImage frame = s.window.grabWindow();
        QCOMPARE(s.item->contentImage().size(), QSize(25, 13));
        QCOMPARE(s.item->paintedScale(), 0.25);
        QVERIFY2(sameColour(s.pixelAt(frame, 20, 25), kRed), qPrintable(describe(s.pixelAt(frame, 20, 25))));
        QVERIFY2(sameColour(s.pixelAt(frame, 80, 25), kGreen), qPrintable(describe(s.pixelAt(frame, 80, 25))));

        s.paper->setScale(1);
        s.item->zoomChanged();
        frame = s.window.grabWindow();
        QCOMPARE(s.item->contentImage().size(), QSize(100, 50));
        QVERIFY(sameColour(s.pixelAt(frame, 20, 25), kRed));
        QVERIFY(sameColour(s.pixelAt(frame, 80, 25), kGreen));

        const int rendered = s.item->renders.load();
        s.paper->setScale(0.8);
        s.item->zoomChanged();
        frame = s.window.grabWindow();
        QCOMPARE(s.item->renders.load(), rendered);
        QVERIFY(sameColour(s.pixelAt(frame, 20, 25), kRed));
        s.paper->setScale(0.3);
        s.item->zoomChanged();
        frame = s.window.grabWindow();
        QCOMPARE(s.item->renders.load(), rendered + 1);
        QCOMPARE(s.item->contentImage().size(), QSize(30, 15));
        // Zoomed in past its own units it is not painted larger.
        s.paper->setScale(3);
        s.item->zoomChanged();
        frame = s.window.grabWindow();
        QCOMPARE(s.item->contentImage().size(), QSize(100, 50));
        QVERIFY(sameColour(s.pixelAt(frame, 20, 25), kRed));
    }

    void movesReuseTheTextureAndResizesRenderAgain()
    {
        Scene s;
        QVERIFY(s.exposed());
        s.window.grabWindow();
        const int rendered = s.item->renders.load();
        s.item->setGeometrySilent(200, 150, 100, 50, 30);
        QImage frame = s.window.grabWindow();
        QCOMPARE(s.item->renders.load(), rendered);
        QVERIFY(sameColour(s.pixelAt(frame, 20, 25), kRed));
        QCOMPARE(s.item->contentNodesBuilt.load(), 1);
        s.item->setGeometrySilent(200, 150, 120, 50, 30);
        frame = s.window.grabWindow();
        QCOMPARE(s.item->renders.load(), rendered + 1);
        QCOMPARE(s.item->contentImage().size(), QSize(120, 50));
        QVERIFY(sameColour(s.pixelAt(frame, 100, 25), kGreen));
    }

    // The mirror is about the centre and leaves the highlight frame where it
    // is (here around the left half only).
    void flipMirrorsTheContentButNotTheFrame()
    {
        Scene s;
        QVERIFY(s.exposed());
        s.item->leftHalfBounds = true;
        s.item->setSelected(true);
        s.item->setHighlightOnly(true);
        QImage frame = s.window.grabWindow();
        QVERIFY2(sameColour(s.pixelAt(frame, 49, 25), kFrame), qPrintable(describe(s.pixelAt(frame, 49, 25))));
        QVERIFY(sameColour(s.pixelAt(frame, 25, 25), kRed));
        s.item->setFlip(1);
        frame = s.window.grabWindow();
        QVERIFY2(sameColour(s.pixelAt(frame, 25, 25), kGreen), qPrintable(describe(s.pixelAt(frame, 25, 25))));
        QVERIFY(sameColour(s.pixelAt(frame, 75, 25), kRed));
        QVERIFY2(sameColour(s.pixelAt(frame, 49, 25), kFrame), qPrintable(describe(s.pixelAt(frame, 49, 25))));
        QVERIFY(sameColour(s.pixelAt(frame, 51, 25), kRed));
        QVERIFY(sameColour(s.pixelAt(frame, 0.5, 25), kFrame));
        // A vertical flip alone keeps left and right.
        s.item->setFlip(2);
        frame = s.window.grabWindow();
        QVERIFY(sameColour(s.pixelAt(frame, 25, 25), kRed));
    }

    void frameKeepsTwoScreenPixels_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::newRow("zoom 1") << 1.0;
        QTest::newRow("zoom 2") << 2.0;
        QTest::newRow("zoom 0.5") << 0.5;
    }
    void frameKeepsTwoScreenPixels()
    {
        QFETCH(double, zoom);
        Scene s(zoom);
        QVERIFY(s.exposed());
        s.item->setSelected(true);
        s.item->setHighlightOnly(true);
        QCOMPARE(s.item->penWidth(), 2 / zoom);
        const QImage frame = s.window.grabWindow();
        const QPointF left = s.item->mapToScene(QPointF(0, 25));
        const int y = int(left.y());
        int x = int(left.x()) - 3;
        while (x < frame.width() && !sameColour(frame.pixel(x, y), kFrame))
            ++x;
        int width = 0;
        while (x + width < frame.width() && sameColour(frame.pixel(x + width, y), kFrame))
            ++width;
        QCOMPARE(width, 2);
        QVERIFY(sameColour(frame.pixel(x + 2, y), kRed));
    }

    void noOwnFrameUnlessHighlightOnlyAndNotDrawnByThePaper()
    {
        Scene s;
        QVERIFY(s.exposed());
        s.item->setSelected(true);
        QImage frame = s.window.grabWindow();
        QVERIFY(sameColour(s.pixelAt(frame, 0.5, 25), kRed));
        s.item->paperFrame = true;
        s.item->setHighlightOnly(true);
        frame = s.window.grabWindow();
        QVERIFY(sameColour(s.pixelAt(frame, 0.5, 25), kRed));
        s.item->paperFrame = false;
        s.item->refreshSelectionForZoom();
        frame = s.window.grabWindow();
        QVERIFY(sameColour(s.pixelAt(frame, 0.5, 25), kFrame));
        s.item->setSelected(false);
        frame = s.window.grabWindow();
        QVERIFY(sameColour(s.pixelAt(frame, 0.5, 25), kRed));
    }

    // A picture's outline lies outside the item: the image node covers the
    // texture's margin around it.
    void pictureOutlineExtendsBeyondTheItem()
    {
        Scene s;
        auto* picture = new CanvasImage(s.paper);
        picture->setGeometrySilent(200, 200, 100, 50, 0);
        QImage red(100, 50, QImage::Format_ARGB32);
        red.fill(kRed);
        picture->setSourceImage(red);
        picture->setOutlineWidth(4);
        QVERIFY(s.exposed());
        const QImage frame = s.window.grabWindow();
        const QPoint left = picture->mapToScene(QPointF(-2, 25)).toPoint();
        const QPoint inside = picture->mapToScene(QPointF(50, 25)).toPoint();
        const QPoint beyond = picture->mapToScene(QPointF(-8, 25)).toPoint();
        QVERIFY2(sameColour(frame.pixel(left), kFrame), qPrintable(describe(frame.pixel(left))));
        QVERIFY(sameColour(frame.pixel(inside), kRed));
        QVERIFY(sameColour(frame.pixel(beyond), Qt::white));
        QCOMPARE(picture->appliedContentPad(), 5.0);
    }

    void frameAntialiasingOnlyOffTheAxes_data()
    {
        QTest::addColumn<double>("rotation");
        QTest::addColumn<bool>("antialiased");
        QTest::newRow("0") << 0.0 << false;
        QTest::newRow("45") << 45.0 << true;
        QTest::newRow("90.02") << 90.02 << false;
        QTest::newRow("89.96") << 89.96 << false;
        QTest::newRow("0.06") << 0.06 << true;
        QTest::newRow("-135") << -135.0 << true;
        QTest::newRow("-180") << -180.0 << false;
    }
    void frameAntialiasingOnlyOffTheAxes()
    {
        QFETCH(double, rotation);
        QFETCH(bool, antialiased);
        ProbeItem item;
        item.setRotation(rotation);
        QCOMPARE(item.antialiasedFrame(), antialiased);
    }

    void contentOfEmptySizesIsNull()
    {
        ProbeItem item;
        item.setSize(QSizeF(40, 20));
        item.renderContent();
        QCOMPARE(item.contentImage().size(), QSize(40, 20));
        item.setWidth(0.5);
        item.renderContent();
        QVERIFY(item.contentImage().isNull());
    }

    void failedAllocationKeepsTheOldContent()
    {
        ProbeItem item;
        item.setSize(QSizeF(40, 20));
        item.renderContent();
        const qint64 before = item.contentImage().cacheKey();
        // Too wide for an image (its row would overflow), so nothing is
        // allocated at all.
        item.setSize(QSizeF(70000000, 1));
        QVERIFY(item.isContentDirty());
        QTest::ignoreMessage(QtWarningMsg,
                             "[Render] renderContent - QImage allocation FAILED: 70000000 x 1 "
                             "type= \"CanvasItem\"");
        item.renderContent();
        QVERIFY(!item.isContentDirty());
        QCOMPARE(item.contentImage().cacheKey(), before);
        QCOMPARE(item.contentImage().size(), QSize(40, 20));
    }
};

DORVIK_TEST_GUI_MAIN(TestCanvasItemRender)
#include "tst_canvas_item_render.moc"
