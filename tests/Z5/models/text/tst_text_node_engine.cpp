// The node engine of outlined and filled canvas text, driven from a Qt Quick
// item's scene-graph update (software scene graph, offscreen): raster
// outline tiles with their coverage and recolouring, filled paths, the
// background distance-field build and its hand-over, corner-drag bakes, and
// the invalidation rules.

#include "SceneWindow.h"
#include "TestSupport.h"
#include "TextTestSupport.h"

#include "CanvasTextNodeEngine.h"
#include "TextDistanceFieldMaterial.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSGNode>
#include <QThreadPool>
#include <QtTest>

namespace {

// A Qt Quick item whose content node the engine fills, as the canvas text's
// does.
class EngineHost : public testsupport::SceneHost {
    Q_OBJECT
public:
    ~EngineHost() override { engine.clearParent(); }

    CanvasTextNodeEngine engine;
    TextOutlinePainter::LayoutInput input;
    TextOutlinePainter::PaintOptions options;
    QPointF origin{7, 6};
    bool passItem = true;
    bool fillRoute = false;
    bool onlyWhenDirty = false;  // as the text item's route choice does
    QPainterPath fillPath;
    QColor fillColor;

protected:
    void fill(QSGNode* root, bool) override
    {
        if (onlyWhenDirty && !engine.isDirty())
            return;
        if (fillRoute)
            engine.rebuildFill(window(), root, fillPath, fillColor, origin);
        else
            engine.rebuild(window(), root, passItem ? this : nullptr, input, options, origin);
    }
};

bool buildsDone()
{
    return CanvasTextDistanceFieldJob::pool().waitForDone(60000);
}

}  // namespace

class TestTextNodeEngine : public QObject {
    Q_OBJECT

    QQuickWindow* m_window = nullptr;

    EngineHost* host(const QString& text = QStringLiteral("Hi"), double outline = 4)
    {
        auto* h = new EngineHost;
        h->setParentItem(m_window->contentItem());
        h->setSize(QSizeF(400, 120));
        h->input.text = text;
        h->input.font = texttest::font();
        h->input.layoutWidth = 386;
        h->options.fillColor = QColor(0, 0, 0);
        h->engine.setSize(400, 120);
        h->engine.setOutlineColor(QColor(255, 0, 0));
        h->engine.setOutlineWidth(outline);
        return h;
    }

private slots:
    void initTestCase()
    {
        m_window = new QQuickWindow;
        m_window->resize(600, 400);
        QSignalSpy swapped(m_window, &QQuickWindow::frameSwapped);
        m_window->show();
        QVERIFY(testsupport::waitForSignal(swapped));
        QVERIFY(m_window->isSceneGraphInitialized());
    }
    void cleanupTestCase() { delete m_window; }
    void cleanup() { QVERIFY(buildsDone()); }

    void outlineWidthRange()
    {
        CanvasTextNodeEngine engine;
        engine.setOutlineWidth(150);
        QCOMPARE(engine.outlineWidth(), 100.0);
        engine.setOutlineWidth(-3);
        QCOMPARE(engine.outlineWidth(), 0.0);
        engine.setOutlineWidth(5);
        engine.clearDirty();
        engine.setOutlineWidth(5 + 1e-14);
        QCOMPARE(engine.outlineWidth(), 5.0);
        QVERIFY(!engine.isDirty());
        engine.setOutlineWidthValue(300);
        QCOMPARE(engine.outlineWidth(), 100.0);
    }

    // The recolour formula on a 2 × 2 coverage tile.
    void recolorFormula()
    {
        QImage coverage(2, 2, QImage::Format_ARGB32_Premultiplied);
        coverage.setPixel(0, 0, qRgba(255, 0, 0, 255));    // outline only
        coverage.setPixel(1, 0, qRgba(0, 255, 0, 255));    // fill only
        coverage.setPixel(0, 1, qRgba(100, 100, 0, 200));  // both, partly
        coverage.setPixel(1, 1, qRgba(0, 0, 0, 0));
        const QColor outline(10, 200, 30);
        const QColor fill(250, 5, 100);
        const QImage out = CanvasTextNodeEngine::recolorCoverage(coverage, outline, fill);
        QCOMPARE(out.pixel(0, 0), qRgba(10, 200, 30, 255));
        QCOMPARE(out.pixel(1, 0), qRgba(250, 5, 100, 255));
        QCOMPARE(out.pixel(0, 1), qRgba((100 * 10 + 100 * 250 + 127) / 255, (100 * 200 + 100 * 5 + 127) / 255,
                                        (100 * 30 + 100 * 100 + 127) / 255, 200));
        QCOMPARE(out.pixel(1, 1), 0u);
        // A tile of a million pixels or more goes row by row in parallel
        // with the same result.
        QImage big(1000, 1000, QImage::Format_ARGB32_Premultiplied);
        big.fill(qRgba(100, 100, 0, 200));
        const QImage bigOut = CanvasTextNodeEngine::recolorCoverage(big, outline, fill);
        QCOMPARE(bigOut.pixel(999, 999), out.pixel(0, 1));
        QCOMPARE(bigOut.pixel(0, 0), out.pixel(0, 1));
    }

    // Raster outline with an opaque outline and text: coverage tiles, and an
    // opaque colour change recolours them without a new raster; a
    // half-transparent one renders again.
    void rasterAndRecolor()
    {
        EngineHost* h = host();
        h->passItem = false;  // no background distance field here
        QVERIFY(h->repaint());
        CanvasTextNodeEngine& e = h->engine;
        QCOMPARE(e.lastOp(), QStringLiteral("stable"));
        QVERIFY(!e.outlineTiles().isEmpty());
        QVERIFY(e.coverageValid());
        QCOMPARE(e.nodeCount(), e.outlineTiles().size());
        QCOMPARE(e.parentNode(), h->content);
        QVERIFY(!e.isDirty());
        // The tiles cover the glyph path grown by the margin, moved by the
        // origin, at 2 pixels a unit.
        const QRectF ink = TextOutlinePainter::buildGlyphPath(h->input).boundingRect();
        QCOMPARE(e.cachedOutlineBounds(), ink.adjusted(-5, -5, 5, 5).translated(h->origin));
        QCOMPARE(e.outlineTiles().first().width(), int(std::ceil(e.nodeRects().first().width() * 2)));
        const QImage before = e.outlineTiles().first();

        e.setOutlineColor(QColor(0, 0, 255));
        QVERIFY(e.recolorPending());
        QVERIFY(e.isDirty());
        QVERIFY(h->repaint());
        QCOMPARE(e.lastOp(), QStringLiteral("color"));
        QVERIFY(e.outlineTiles().first() != before);
        // A band pixel: left of the ink at its middle height.
        const QRectF tileRect = e.nodeRects().first();
        const QPointF band = QPointF(ink.left() - 2, ink.center().y()) + h->origin;
        const QPoint px(int((band.x() - tileRect.x()) * 2), int((band.y() - tileRect.y()) * 2));
        QCOMPARE(e.outlineTiles().first().pixel(px), qRgb(0, 0, 255));

        e.setOutlineColor(QColor(0, 255, 0, 128));
        QVERIFY(!e.outlineValid());
        QVERIFY(h->repaint());
        QCOMPARE(e.lastOp(), QStringLiteral("stable"));
        QVERIFY(!e.coverageValid());
        delete h;
    }

    void outlineZeroClears()
    {
        EngineHost* h = host();
        h->passItem = false;
        QVERIFY(h->repaint());
        QVERIFY(h->engine.nodeCount() > 0);
        QVERIFY(h->content->childCount() > 0);
        h->engine.setOutlineWidth(0);
        QVERIFY(h->repaint());
        QCOMPARE(h->engine.nodeCount(), 0);
        QCOMPARE(h->content->childCount(), 0);
        QVERIFY(!h->engine.isDirty());
        delete h;
    }

    void fillRoute()
    {
        EngineHost* h = host();
        h->fillRoute = true;
        h->fillPath = texttest::rectPath(QRectF(3, 4, 1000, 10));
        h->fillColor = QColor(0, 0, 255);
        QVERIFY(h->repaint());
        const CanvasTextNodeEngine& e = h->engine;
        QCOMPARE(e.outlineTiles().size(), 1);
        QCOMPARE(e.outlineTiles().first().size(), QSize(2048, 21));
        QCOMPARE(e.nodeRects().first(), QRectF(QPointF(10, 10), QSizeF(1000, 10)));
        QCOMPARE(e.nodeCount(), 1);
        QCOMPARE(e.outlineTiles().first().pixel(1024, 10), qRgb(0, 0, 255));
        // A transparent colour draws nothing.
        h->fillColor = QColor(0, 0, 255, 0);
        h->engine.markDirty();
        QVERIFY(h->repaint());
        QCOMPARE(h->engine.nodeCount(), 0);
        delete h;
    }

    // The distance field arrives in the background and replaces the raster
    // outline; later width and colour changes only update uniforms.
    void distanceFieldHandOver()
    {
        EngineHost* h = host();
        QVERIFY(h->repaint());
        CanvasTextNodeEngine& e = h->engine;
        QCOMPARE(e.lastOp(), QStringLiteral("stable"));
        QVERIFY(e.buildRunning() || e.buildFinished());
        // The finished build queues the item's update; its rebuild takes it.
        QTRY_VERIFY_WITH_TIMEOUT(e.distanceFieldReady(), 60000);
        QCOMPARE(e.lastOp(), QStringLiteral("distance-uniform"));
        QVERIFY(e.outlineTiles().isEmpty());
        QCOMPARE(e.nodeCount(), e.distanceFieldTiles().size());
        QCOMPARE(e.nodeRects().size(), e.distanceFieldTiles().size());
        const QRectF ink = TextOutlinePainter::buildGlyphPath(h->input).boundingRect().translated(h->origin);
        const QRectF bounds = e.distanceFieldBounds();
        QVERIFY2(qAbs(bounds.left() - ink.left()) < 1e-6 && qAbs(bounds.width() - ink.width()) < 1e-6,
                 qPrintable(QStringLiteral("%1 %2").arg(bounds.width()).arg(ink.width())));
        QCOMPARE(e.cachedOutlineBounds(), bounds.adjusted(-4, -4, 4, 4));
        QCOMPARE(e.radiusPx(), 8.0);

        e.setOutlineWidth(10);
        e.setOutlineColor(QColor(0, 128, 0));
        QVERIFY(e.isDirty());
        QVERIFY(h->repaint());
        QCOMPARE(e.lastOp(), QStringLiteral("distance-uniform"));
        QCOMPARE(e.radiusPx(), 20.0);
        QVERIFY(e.outlineTiles().isEmpty());

        // A corner drag ending at 1.5 bakes the scaled result.
        const QVector<QRectF> rects = e.nodeRects();
        e.setDragMode(true, true, false);
        e.setOutlineDragScale(1.5);
        QVERIFY(e.applyOutlineDragScale());
        QVERIFY(qAbs(e.cachedOutlineBounds().width() - (bounds.width() + 20) * 1.5) < 1e-6);
        e.setDragMode(false, false, false);
        QCOMPARE(e.distanceFieldScale(), 1.5);
        QCOMPARE(e.radiusPx(), 10 * 2 / 1.5);
        for (int i = 0; i < rects.size(); ++i)
            QCOMPARE(e.nodeRects().at(i), QRectF(rects.at(i).x() * 1.5, rects.at(i).y() * 1.5,
                                                 rects.at(i).width() * 1.5, rects.at(i).height() * 1.5));
        QVERIFY(!e.isDirty());
        QVERIFY(e.takeOutlineCommitQuiet());
        QVERIFY(!e.takeOutlineCommitQuiet());
        QVERIFY(e.consumeBakedFrame());
        delete h;
    }

    // A corner drag over a raster outline: nodes move, nothing renders, the
    // end bakes the rectangles.
    void rasterDragBake()
    {
        EngineHost* h = host();
        h->passItem = false;
        QVERIFY(h->repaint());
        CanvasTextNodeEngine& e = h->engine;
        const QVector<QRectF> rects = e.nodeRects();
        e.setDragMode(true, true, false);
        QVERIFY(!e.isDirty());
        e.setOutlineDragScale(0.001);  // raised to 0.01
        e.setOutlineDragScale(2);
        // Width and size changes during the drag keep the baked outline.
        e.setOutlineWidth(6);
        e.setSize(800, 240);
        QVERIFY(e.outlineValid());
        QVERIFY(e.applyOutlineDragScale());
        QVERIFY(h->repaint());
        QCOMPARE(e.lastOp(), QStringLiteral("box-scale-reupload"));
        e.setDragMode(false, false, false);
        QCOMPARE(e.nodeRects().first(), QRectF(rects.first().topLeft() * 2, rects.first().size() * 2));
        QVERIFY(e.consumeBakedFrame());
        // Marking dirty ends the baked frame.
        e.markDirty();
        QVERIFY(!e.consumeBakedFrame());
        delete h;
    }

    // A side drag drops the glyph cache at its start and its end.
    void reflowDrag()
    {
        EngineHost* h = host();
        h->passItem = false;
        QVERIFY(h->repaint());
        CanvasTextNodeEngine& e = h->engine;
        e.setDragMode(true, false, true);
        QVERIFY(!e.outlineValid());
        QVERIFY(e.isDirty());
        QVERIFY(h->repaint());
        QCOMPARE(e.lastOp(), QStringLiteral("box-reflow"));
        QVERIFY(e.outlineValid());
        e.setDragMode(false, false, false);
        QVERIFY(!e.outlineValid());
        QVERIFY(e.isDirty());
        delete h;
    }

    // A text change during a build drops its result at the next rebuild,
    // which starts a new build for the new text.
    void staleBuildDropped()
    {
        EngineHost* h = host();
        QVERIFY(h->repaint());
        CanvasTextNodeEngine& e = h->engine;
        QVERIFY(e.buildRunning() || e.buildFinished());
        h->input.text = QStringLiteral("Hello world");
        e.invalidateGlyphCache();
        QVERIFY(!e.distanceFieldReady());
        QVERIFY(h->repaint());
        QTRY_VERIFY_WITH_TIMEOUT(e.distanceFieldReady(), 60000);
        const QRectF ink = TextOutlinePainter::buildGlyphPath(h->input).boundingRect().translated(h->origin);
        QVERIFY(qAbs(e.distanceFieldBounds().width() - ink.width()) < 1e-6);
        delete h;
    }

    // A build finished during a drag waits for the drag's end.
    void buildWaitsForDragEnd()
    {
        EngineHost* h = host();
        h->onlyWhenDirty = true;
        QVERIFY(h->repaint());
        CanvasTextNodeEngine& e = h->engine;
        e.setDragMode(true, true, false);
        QVERIFY(buildsDone());
        QCoreApplication::processEvents();  // the build's repaint request
        QVERIFY(e.buildFinished());
        QVERIFY(!e.isDirty());
        e.setDragMode(false, false, false);
        QVERIFY(e.isDirty());
        QVERIFY(!e.distanceFieldReady());
        QVERIFY(!e.consumeBakedFrame());
        QVERIFY(h->repaint());
        QVERIFY(e.distanceFieldReady());
        delete h;
    }

    // Builds of several texts render one at a time; deleting an item while
    // its build runs is harmless.
    void buildsOneAtATime()
    {
        QVector<EngineHost*> hosts;
        for (const QString& text : {QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")}) {
            hosts << host(text);
            QVERIFY(hosts.last()->repaint());
        }
        EngineHost* doomed = host(QStringLiteral("gone"));
        QVERIFY(doomed->repaint());
        delete doomed;
        for (EngineHost* h : qAsConst(hosts))
            QTRY_VERIFY_WITH_TIMEOUT(h->engine.distanceFieldReady(), 60000);
        QCOMPARE(CanvasTextDistanceFieldJob::mostAtOnce(), 1);
        QVERIFY(buildsDone());
        QCoreApplication::processEvents();
        qDeleteAll(hosts);
    }

    // A dropped node tree is forgotten, not touched; the next rebuild fills
    // the new content node.
    void droppedTreeForgotten()
    {
        EngineHost* h = host();
        h->passItem = false;
        QVERIFY(h->repaint());
        CanvasTextNodeEngine& e = h->engine;
        const int tiles = e.nodeCount();
        e.clearParent();
        QCOMPARE(e.nodeCount(), 0);
        QCOMPARE(e.parentNode(), nullptr);
        QVERIFY(e.outlineValid());
        e.markDirty();
        QVERIFY(h->repaint());
        QCOMPARE(e.lastOp(), QStringLiteral("stable"));
        QCOMPARE(e.nodeCount(), tiles);
        // The forgotten nodes were left where they were.
        QCOMPARE(h->content->childCount(), 2 * tiles);
        delete h;
    }

    void materialOrder()
    {
        TextDistanceFieldMaterial a;
        TextDistanceFieldMaterial b;
        a.radiusPx = 4.0;
        b.radiusPx = 4.0 + 1e-13;
        a.outlineColor = b.outlineColor = Qt::white;
        a.fillColor = b.fillColor = Qt::black;
        QCOMPARE(a.compare(&b), 0);
        b.radiusPx = 5;
        QCOMPARE(a.compare(&b), -1);
        QCOMPARE(b.compare(&a), 1);
        b.radiusPx = 4;
        b.outlineColor = QColor(0, 0, 0);
        QCOMPARE(a.compare(&b), 1);  // 0xFFFFFFFF above 0xFF000000
        QCOMPARE(a.type(), b.type());
    }
};

DORVIK_TEST_GUI_MAIN(TestTextNodeEngine)
#include "tst_text_node_engine.moc"
