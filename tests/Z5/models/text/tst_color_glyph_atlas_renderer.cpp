// The colour glyph atlas renderer: tallest-first first-fit packing, scales
// in eighths, its own request id, waits instead of direct builds, a build
// aside that keeps the previous atlas when it fails, the quads over each
// cluster, clearing and abandoning, and, through the
// OpenGL scene graph (Xvfb, software GL), the colour image with its outline
// band. The clusters are symbol code points of the test font.

#include "AtlasTestSupport.h"
#include "SceneWindow.h"
#include "TestSupport.h"
#include "TextTestSupport.h"

#include "CanvasColorGlyphAtlasRenderer.h"
#include "CanvasGlyphAtlasRenderer.h"
#include "ColorGlyphCache.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSGGeometry>
#include <QSGGeometryNode>
#include <QSGTexture>
#include <QtTest>

#include <memory>

using Renderer = CanvasColorGlyphAtlasRenderer;
using Cluster = TextLayoutEngine::ColorGlyphInstance;

namespace {

class ColorHost : public testsupport::SceneHost {
    Q_OBJECT
public:
    ~ColorHost() override { renderer.abandon(); }

    Renderer renderer;
    QVector<Cluster> clusters;
    QColor outlineColor = QColor(255, 0, 0);
    qreal outlineWidth = 4;
    QPointF origin{20, 20};
    bool result = false;
    int builds = 0;

protected:
    void fill(QSGNode* root, bool) override
    {
        result = renderer.rebuild(window(), this, root, clusters, outlineColor, outlineWidth, origin);
    }
};

QVector<Cluster> clustersOf(const QString& text, int pixelSize = 60)
{
    return TextLayoutEngine::layout(texttest::request(text, 100000, pixelSize)).colorGlyphs;
}

const QString kSymbols = QString::fromUtf16(u"\u2605\u2600\u2602");

}  // namespace

class TestColorGlyphAtlasRenderer : public testsupport::SceneWindowTest {
    Q_OBJECT

    std::unique_ptr<ColorHost> host(const QString& text, int pixelSize = 60)
    {
        auto h = testsupport::sceneItem<ColorHost>(m_window, QSizeF(600, 200));
        h->clusters = clustersOf(text, pixelSize);
        return h;
    }

private slots:
    void initTestCase() { QVERIFY(showWindow(QSize(700, 300))); }
    void init() { ColorGlyphCache::Cache::instance().clear(); }
    void cleanup() { QVERIFY(QThreadPool::globalInstance()->waitForDone(60000)); }

    void packing()
    {
        // Heights 300, 200, 300: placed 300, 300, 200.
        const QVector<Renderer::PackedTile> row = Renderer::pack({QSize(100, 300), QSize(100, 200), QSize(100, 300)});
        QCOMPARE(row.at(0).at, QPoint(8, 8));
        QCOMPARE(row.at(2).at, QPoint(116, 8));
        QCOMPARE(row.at(1).at, QPoint(224, 8));
        // First fit: once a second page exists, a tile that still fits the
        // first goes there.
        const QVector<Renderer::PackedTile> pages = Renderer::pack({QSize(600, 600), QSize(600, 600), QSize(300, 300)});
        QCOMPARE(pages.at(0).page, 0);
        QCOMPARE(pages.at(1).page, 1);
        QCOMPARE(pages.at(2).page, 0);
        QCOMPARE(pages.at(2).at, QPoint(616, 8));
        // A new row of the same page.
        const QVector<Renderer::PackedTile> rows = Renderer::pack({QSize(600, 300), QSize(600, 300)});
        QCOMPARE(rows.at(1).page, 0);
        QCOMPARE(rows.at(1).at, QPoint(8, 316));
    }

    void scalesInEighths_data()
    {
        QTest::addColumn<double>("capped");
        QTest::addColumn<double>("used");
        QTest::newRow("1.97 rounds to 2") << 1.97 << 2.0;
        QTest::newRow("0.55 rounds to 0.5") << 0.55 << 0.5;
    }
    void scalesInEighths()
    {
        QFETCH(double, capped);
        QFETCH(double, used);
        // spread 16: room = 1008 − 2 × 20
        Cluster c;
        const double m = 968.0 * 0.97 / capped;
        c.bounds = QRectF(0, 0, m, 10);
        QCOMPARE(Renderer::usableScale({c}, 4, 16), used);
        QCOMPARE(Renderer::usableScale({Cluster()}, 2, 16), 2.0);
    }

    void requestIds()
    {
        QQuickItem item;
        QCOMPARE(Renderer::requestIdFor(&item), quint64(quintptr(&item)) ^ 0x434F4C52u);
        QVERIFY(Renderer::requestIdFor(&item) != quint64(quintptr(&item)));
    }

    void refusals()
    {
        Renderer renderer;
        QSGNode node;
        const QVector<Cluster> clusters = clustersOf(kSymbols);
        QVERIFY(!renderer.rebuild(nullptr, nullptr, &node, clusters, Qt::red, 1, QPointF()));
        QVERIFY(!renderer.rebuild(m_window, nullptr, nullptr, clusters, Qt::red, 1, QPointF()));
        QVERIFY(!renderer.rebuild(m_window, nullptr, &node, clusters, Qt::red, -1, QPointF()));
        QVERIFY(!renderer.rebuild(m_window, nullptr, &node, {}, Qt::red, 1, QPointF()));
        QVERIFY(!renderer.prepareResources(m_window, nullptr, &node, {}, 1));
        QCOMPARE(node.childCount(), 0);
    }

    // Missing entries: a wait (false without an atlas), then the build on
    // the queued "update"; an outline too wide for the largest spread is
    // accepted and limited.
    void waitThenBuild()
    {
        const auto h = host(kSymbols);
        h->outlineWidth = 200;
        QVERIFY(h->repaint());
        QVERIFY(!h->result);
        QVERIFY(h->renderer.prewarmPending());
        QCOMPARE(h->renderer.prewarmRequest(), Renderer::requestIdFor(h.get()));
        QTRY_VERIFY_WITH_TIMEOUT(h->renderer.atlasValid(), 60000);
        QVERIFY(h->result);
        QCOMPARE(h->renderer.spread(), 254);
        QCOMPARE(h->renderer.radius(), 248.0);
        QCOMPARE(h->renderer.placements().size(), 3);
        // Tiles of over 600 texels at spread 254: one page each, each with
        // its outline node and its run.
        QCOMPARE(h->renderer.pageCount(), 3);
        QCOMPARE(h->renderer.fillNodes().size(), 3);
        QCOMPARE(h->renderer.outlineNodes().size(), 3);
        QCOMPARE(h->renderer.outlineNodes().first()->geometry()->vertexCount(), 4);

        // A new content node with entries missing waits instead of building.
        h->clusters = clustersOf(QString::fromUtf16(u"\u2665"));
        h->newNode = true;
        QVERIFY(h->repaint());
        QVERIFY(h->result);  // the old atlas stays
        QVERIFY(h->renderer.prewarmStale());
        QVERIFY(h->renderer.parentNode() != h->content);  // not built at once
        QTRY_COMPARE_WITH_TIMEOUT(h->renderer.parentNode(), h->content, 60000);

        // clear() resets the spread: it is chosen afresh.
        h->renderer.clear();
        QCOMPARE(h->renderer.spread(), 0);
        h->outlineWidth = 1;
        QVERIFY(h->repaint());
        QTRY_COMPARE_WITH_TIMEOUT(h->renderer.spread(), 16, 60000);
    }

    // A build whose textures cannot be made leaves the previous atlas.
    void failedUploadKeepsAtlas()
    {
        const auto h = host(kSymbols);
        QVERIFY(h->repaint());
        QTRY_VERIFY_WITH_TIMEOUT(h->renderer.atlasValid(), 60000);
        const auto placements = h->renderer.placements();
        const int children = h->content->childCount();
        Renderer::setTextureFactory([](QQuickWindow*, const QImage&, int) -> QSGTexture* { return nullptr; });
        const bool built = h->renderer.rebuildAtlas(m_window, h->content, clustersOf(QStringLiteral("\u2602")), 2, 16);
        Renderer::setTextureFactory(nullptr);
        QVERIFY(!built);
        QCOMPARE(h->renderer.placements().size(), placements.size());
        QCOMPARE(h->content->childCount(), children);
        QVERIFY(h->renderer.atlasValid());
        QCOMPARE(h->renderer.pageCount(), 1);
    }

    // Each cluster's outline quad and colour quad lie over its ink, sample
    // only its own tile and show it where the tile's offset from the
    // cluster's origin puts it; the tiles keep apart.
    void quadsOverTheirClusters()
    {
        const auto h = host(kSymbols);
        QVERIFY(h->repaint());
        QTRY_VERIFY_WITH_TIMEOUT(h->renderer.atlasValid(), 60000);
        const Renderer& r = h->renderer;
        QCOMPARE(r.pageCount(), 1);
        QCOMPARE(r.placements().size(), 3);
        const QVector<QSGGeometryNode*> outlines = r.outlineNodes();
        const QVector<QPair<int, QSGNode*>> fills = r.fillNodes();
        QCOMPARE(outlines.size(), 1);
        QCOMPARE(fills.size(), 1);
        const QSGGeometry* outline = outlines.first()->geometry();
        const QSGGeometry* color = static_cast<QSGGeometryNode*>(fills.first().second)->geometry();
        QCOMPARE(outline->vertexCount(), 4 * h->clusters.size());
        QCOMPARE(color->vertexCount(), outline->vertexCount());
        const ColorGlyphCache::Cache& cache = ColorGlyphCache::Cache::instance();
        const QSize page(CanvasGlyphAtlasRenderer::kPageSize, CanvasGlyphAtlasRenderer::kPageSize);
        QVector<QRect> tiles;
        for (int i = 0; i < h->clusters.size(); ++i) {
            const Cluster& c = h->clusters.at(i);
            const QString key = cache.key(c, r.rasterScale(), r.spread());
            QVERIFY(r.placements().contains(key));
            const Renderer::Placement placement = r.placements().value(key);
            const QRect tile = placement.rect;
            for (const QRect& other : qAsConst(tiles))
                QVERIFY(!other.intersects(tile));
            tiles.append(tile);
            for (const QSGGeometry* geometry : {outline, color}) {
                QVERIFY(atlastest::holds(atlastest::quadRect(geometry, i), c.bounds.translated(h->origin)));
                const QRectF texels = atlastest::quadTexels(geometry, i, page);
                QVERIFY(texels.width() > 0 && texels.height() > 0);
                QVERIFY(atlastest::holds(QRectF(tile), texels, 1e-2));
                const QPointF at = Renderer::anchorOf(c) + h->origin + placement.offset;
                QVERIFY(atlastest::near(atlastest::quadRect(geometry, i),
                                        atlastest::tileArea(texels, tile, at, placement.size)));
            }
        }
    }

    // clear() takes its nodes out of the content node and resets the
    // spread; abandon() only forgets the nodes. Either way nothing of the
    // atlas is left and the next rebuild makes a new one.
    void clearAndAbandon_data() { atlastest::addClearOrAbandonRows(); }
    void clearAndAbandon()
    {
        QFETCH(bool, abandon);
        const auto h = host(kSymbols);
        QVERIFY(h->repaint());
        QTRY_VERIFY_WITH_TIMEOUT(h->renderer.atlasValid(), 60000);
        QSGNode* const content = h->content;
        const int children = content->childCount();
        const int spread = h->renderer.spread();
        QVERIFY(children > 0);
        if (abandon)
            h->renderer.abandon();
        else
            h->renderer.clear();
        QCOMPARE(content->childCount(), abandon ? children : 0);
        QCOMPARE(h->renderer.spread(), abandon ? spread : 0);
        QVERIFY(atlastest::forgotten(h->renderer));
        QVERIFY(h->renderer.outlineNodes().isEmpty());
        QCOMPARE(h->renderer.prewarmRequest(), quint64(0));
        QCOMPARE(h->renderer.visibleBounds(), QRectF());
        h->newNode = abandon;
        QVERIFY(h->repaint());
        QVERIFY(h->renderer.atlasValid());
        QCOMPARE(h->renderer.parentNode(), h->content);
        QCOMPARE(h->content->childCount(), children);
    }

    void resizePreview()
    {
        const auto h = host(kSymbols);
        QVERIFY(h->repaint());
        QTRY_VERIFY_WITH_TIMEOUT(h->renderer.atlasValid(), 60000);
        const QRectF bounds = h->renderer.visibleBounds();
        h->renderer.applyScale(1.5);
        QCOMPARE(h->renderer.visibleBounds(),
                 QRectF((bounds.topLeft() - h->origin) * 1.5 + h->origin, bounds.size() * 1.5));
        h->renderer.commitScale(1.5);
        QCOMPARE(h->renderer.visibleBounds().size(), bounds.size() * 1.5);
    }

    // Pixels: the cluster's own image inside, the outline band around it,
    // nothing when hidden.
    void drawnPixels()
    {
        if (m_window->rendererInterface()->graphicsApi() != QSGRendererInterface::OpenGL)
            QSKIP("needs the OpenGL scene graph");
        const auto h = host(QString::fromUtf16(u"\u2B24"), 80);  // a black disc
        QVERIFY(!h->clusters.isEmpty());
        h->outlineWidth = 5;
        QVERIFY(h->repaint());
        QTRY_VERIFY_WITH_TIMEOUT(h->renderer.atlasValid(), 60000);
        const QRectF ink = h->clusters.first().bounds.translated(h->origin);
        const qreal dpr = m_window->effectiveDevicePixelRatio();
        auto at = [&](QPointF p) { return grab().pixelColor((p * dpr).toPoint()); };
        QVERIFY(testsupport::waitUntil([&] { return at(ink.center()).value() < 40; }));
        QColor band = at(QPointF(ink.left() - 2.5, ink.center().y()));
        QVERIFY2(band.red() > 200 && band.green() < 60, qPrintable(band.name()));
        QCOMPARE(at(QPointF(ink.right() + 30, ink.center().y())), QColor(Qt::white));
        h->renderer.setVisible(false);
        QVERIFY(h->repaint());
        QVERIFY(testsupport::waitUntil([&] { return at(ink.center()) == QColor(Qt::white); }));
    }
};

DORVIK_TEST_GUI_MAIN(TestColorGlyphAtlasRenderer)
#include "tst_color_glyph_atlas_renderer.moc"
