// The distance-field glyph atlas renderer: its rules (raster scale, spread,
// per-glyph caps, signature, geometry hash, tile border, coverage), packing
// over several pages and the quads over each glyph, the three levels of
// work, prewarm waits, fill runs, clearing and abandoning, the resize preview
// and, through the OpenGL scene graph (Xvfb, software GL), what its shader
// draws: fill, outline band, filled inner contour, hidden layers.

#include "AtlasTestSupport.h"
#include "SceneWindow.h"
#include "TestSupport.h"
#include "TextTestSupport.h"

#include "CanvasGlyphAtlasRenderer.h"
#include "GlyphDistanceFieldCache.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSGGeometry>
#include <QSGGeometryNode>
#include <QSGNode>
#include <QtTest>

#include <memory>

using Renderer = CanvasGlyphAtlasRenderer;
using Glyph = TextLayoutEngine::GlyphInstance;

namespace {

// An item whose content node the renderer fills, as the canvas text's does.
class AtlasHost : public testsupport::SceneHost {
    Q_OBJECT
public:
    ~AtlasHost() override { renderer.abandon(); }

    Renderer renderer;
    QVector<Glyph> glyphs;
    QColor outlineColor = QColor(255, 0, 0);
    qreal outlineWidth = 3;
    QColor fillColor = QColor(0, 0, 255);
    bool inner = false;
    QPointF origin{10, 10};
    bool result = false;
    bool prepare = false;

protected:
    void fill(QSGNode* root, bool replacing) override
    {
        if (replacing)
            renderer.abandon();
        if (!prepare || renderer.prepareResources(window(), this, root, glyphs, outlineWidth))
            result =
                renderer.rebuild(window(), this, root, glyphs, outlineColor, outlineWidth, fillColor, inner, origin);
    }
};

QVector<Glyph> glyphsOf(const QString& text, int pixelSize = 60)
{
    TextLayoutEngine::LayoutRequest r = texttest::request(text, 100000, pixelSize);
    r.buildPath = false;
    return TextLayoutEngine::layout(r).glyphs;
}

}  // namespace

class TestGlyphAtlasRenderer : public testsupport::SceneWindowTest {
    Q_OBJECT

    std::unique_ptr<AtlasHost> host(const QString& text, int pixelSize = 60)
    {
        auto h = testsupport::sceneItem<AtlasHost>(m_window, QSizeF(600, 200));
        h->glyphs = glyphsOf(text, pixelSize);
        return h;
    }

private slots:
    void initTestCase() { QVERIFY(showWindow(QSize(700, 300))); }
    void init() { GlyphDistanceFieldCache::Cache::instance().clear(); }
    void cleanup() { QVERIFY(QThreadPool::globalInstance()->waitForDone(60000)); }

    void spreads_data()
    {
        QTest::addColumn<double>("outline");
        QTest::addColumn<int>("spread");
        // scale 2, render scale 1: need = ceil(2w + 2 + 4)
        QTest::newRow("0") << 0.0 << 16;
        QTest::newRow("3.5 (need 13)") << 3.5 << 16;
        QTest::newRow("4 (need 14)") << 4.0 << 32;
        QTest::newRow("11.5 (need 29)") << 11.5 << 32;
        QTest::newRow("12 (need 30)") << 12.0 << 64;
        QTest::newRow("28 (need 62)") << 28.0 << 128;
        QTest::newRow("60 (need 126)") << 60.0 << 254;
    }
    void spreads()
    {
        QFETCH(double, outline);
        QFETCH(int, spread);
        QCOMPARE(Renderer::spreadFor(outline, 2, 1), spread);
    }

    void rasterScale()
    {
        auto* item = new QQuickItem(m_window->contentItem());
        QCOMPARE(Renderer::renderScale(m_window, item), m_window->effectiveDevicePixelRatio());
        QCOMPARE(Renderer::chooseRasterScale(m_window, item, false, 2), 2.0);
        item->setScale(2);
        QCOMPARE(Renderer::chooseRasterScale(m_window, item, false, 2), 4.0);
        item->setScale(1);
        // For the same node the raster scale only grows.
        QCOMPARE(Renderer::chooseRasterScale(m_window, item, true, 4), 4.0);
        QCOMPARE(Renderer::chooseRasterScale(nullptr, item, false, 4), 2.0);
        QCOMPARE(Renderer::renderScale(m_window, nullptr), 1.0);
        delete item;
    }

    void scaleCaps()
    {
        Glyph big;
        big.bounds = QRectF(0, 0, 400, 100);
        Glyph empty;
        // room = 1008 − 2 × 34 = 940 at spread 32
        QCOMPARE(Renderer::cappedScale({empty}, 4, 32), 4.0);
        QVERIFY(qAbs(Renderer::cappedScale({empty, big}, 4, 32) - 940.0 / 400 * 0.97) < 1e-12);
        big.bounds.setWidth(100000);
        QCOMPARE(Renderer::cappedScale({big}, 4, 32), 0.5);
        QCOMPARE(Renderer::cappedScale({}, 0.1, 32), 0.5);
    }

    void signatureAndHash()
    {
        const QVector<Glyph> glyphs = glyphsOf(QStringLiteral("abba"));
        const QVector<QString> signature = Renderer::signatureOf(glyphs, 2, 16);
        QCOMPARE(signature.size(), 2);
        QVERIFY(std::is_sorted(signature.begin(), signature.end()));
        QCOMPARE(Renderer::signatureOf(glyphsOf(QStringLiteral("baab")), 2, 16), signature);
        QVERIFY(Renderer::signatureOf(glyphs, 4, 16) != signature);

        const quint64 hash = Renderer::geometryHash(glyphs, QPointF(1, 2));
        QCOMPARE(Renderer::geometryHash(glyphs, QPointF(1, 2)), hash);
        QCOMPARE(Renderer::geometryHash(glyphs, QPointF(1 + 1.0 / 256, 2)), hash);  // within 1/64
        QVERIFY(Renderer::geometryHash(glyphs, QPointF(1 + 1.0 / 32, 2)) != hash);
        QVector<Glyph> moved = glyphs;
        moved.last().position.rx() += 0.5;
        QVERIFY(Renderer::geometryHash(moved, QPointF(1, 2)) != hash);
        QVERIFY(Renderer::geometryHash({}, QPointF()) != 0);
    }

    void pageHelpers()
    {
        QImage page = Renderer::newPageImage();
        QCOMPARE(page.size(), QSize(1024, 1024));
        QCOMPARE(page.pixelColor(500, 500), QColor(255, 0, 0, 255));
        QImage tile(10, 6, QImage::Format_RGBA8888);
        tile.fill(QColor(1, 2, 3, 4));
        QVERIFY(Renderer::blitTile(page, tile, 8, 8));
        QVERIFY(!Renderer::blitTile(page, tile, 1020, 8));
        QVERIFY(!Renderer::blitTile(page, tile, -1, 8));
        Renderer::clearTileBorder(page, QRect(8, 8, 10, 6), 2);
        QCOMPARE(page.pixelColor(9, 9), QColor(255, 0, 0, 255));
        QCOMPARE(page.pixelColor(10, 10), QColor(1, 2, 3, 4));
        QCOMPARE(page.pixelColor(15, 11), QColor(1, 2, 3, 4));
        QCOMPARE(page.pixelColor(16, 11), QColor(255, 0, 0, 255));

        QImage field(2, 1, QImage::Format_RGBA8888);
        field.setPixelColor(0, 0, QColor(9, 9, 200, 255));
        field.setPixelColor(1, 0, QColor(9, 9, 0, 255));
        const QImage coverage = Renderer::coverageImage(field);
        QCOMPARE(coverage.format(), QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(coverage.pixel(0, 0), qRgba(200, 200, 200, 200));
        QCOMPARE(coverage.pixel(1, 0), 0u);
        QVERIFY(Renderer::coverageImage(QImage()).isNull());
    }

    // Refusals change nothing and start no prewarm.
    void refusals()
    {
        Renderer renderer;
        QSGNode node;
        const QVector<Glyph> glyphs = glyphsOf(QStringLiteral("x"));
        QVERIFY(!renderer.rebuild(nullptr, nullptr, &node, glyphs, Qt::red, 1, Qt::blue, false, QPointF()));
        QVERIFY(!renderer.rebuild(m_window, nullptr, nullptr, glyphs, Qt::red, 1, Qt::blue, false, QPointF()));
        QVERIFY(!renderer.rebuild(m_window, nullptr, &node, glyphs, Qt::red, -1, Qt::blue, false, QPointF()));
        QVERIFY(!renderer.rebuild(m_window, nullptr, &node, {}, Qt::red, 1, Qt::blue, false, QPointF()));
        // 2 × 126 + 4 > 254
        QVERIFY(!renderer.rebuild(m_window, nullptr, &node, glyphs, Qt::red, 126, Qt::blue, false, QPointF()));
        QVERIFY(!renderer.prepareResources(m_window, nullptr, nullptr, glyphs, 1));
        QVERIFY(!renderer.prewarmPending());
        QCOMPARE(node.childCount(), 0);
        QCOMPARE(GlyphDistanceFieldCache::Cache::instance().stats().entries, 0);
    }

    // First a prewarm wait, then the atlas once the item is told; one tile
    // per distinct glyph however often it appears.
    void prewarmThenBuild()
    {
        const auto h = host(QString(1000, QLatin1Char('o')));
        QVERIFY(h->repaint());
        QCOMPARE(h->renderer.lastOp(), QStringLiteral("prewarm-wait-initial"));
        QVERIFY(!h->result);
        QVERIFY(h->renderer.prewarmPending());
        // The cache's queued "update" brings the next rebuild.
        QTRY_COMPARE_WITH_TIMEOUT(h->renderer.lastOp(), QStringLiteral("atlas-build"), 60000);
        QVERIFY(h->result);
        QVERIFY(!h->renderer.prewarmPending());
        QCOMPARE(h->renderer.placements().size(), 1);
        QCOMPARE(h->renderer.pageCount(), 1);
        QCOMPARE(h->renderer.strokeNodes().size(), 1);
        QCOMPARE(h->renderer.strokeNodes().first()->geometry()->vertexCount(), 4000);
        QCOMPARE(h->renderer.fillNodes().size(), 1);
    }

    // 16-bit indices address 16,384 quads: more glyphs of a page go into
    // further nodes instead of wrapping.
    void manyGlyphsOnOnePage()
    {
        const auto h = host(QString(20000, QLatin1Char('i')), 20);
        QVERIFY(h->repaint());
        QTRY_COMPARE_WITH_TIMEOUT(h->renderer.lastOp(), QStringLiteral("atlas-build"), 60000);
        const QVector<QSGGeometryNode*> strokes = h->renderer.strokeNodes();
        QCOMPARE(strokes.size(), 2);
        QCOMPARE(strokes.at(0)->geometry()->vertexCount(), 4 * 16384);
        QCOMPARE(strokes.at(1)->geometry()->vertexCount(), 4 * (20000 - 16384));
        const QVector<QPair<int, QSGNode*>> fills = h->renderer.fillNodes();
        QCOMPARE(fills.size(), 2);
        QCOMPARE(fills.at(0).first, fills.at(1).first);
    }

    // Moving the text rebuilds the geometry only, a colour change only the
    // uniforms; a new content node builds at once.
    void levelsOfWork()
    {
        const auto h = host(QStringLiteral("Hello"));
        h->prepare = true;
        QVERIFY(h->repaint());
        QTRY_COMPARE_WITH_TIMEOUT(h->renderer.lastOp(), QStringLiteral("atlas-build"), 60000);
        h->origin = QPointF(30, 12);
        QVERIFY(h->repaint());
        QCOMPARE(h->renderer.lastOp(), QStringLiteral("geometry"));
        h->outlineColor = Qt::green;
        h->inner = true;
        QVERIFY(h->repaint());
        QCOMPARE(h->renderer.lastOp(), QStringLiteral("uniform"));
        // A narrower outline keeps the spread (it never shrinks on a node).
        const int spread = h->renderer.spread();
        h->outlineWidth = 0.5;
        QVERIFY(h->repaint());
        QCOMPARE(h->renderer.spread(), spread);
        QCOMPARE(h->renderer.lastOp(), QStringLiteral("uniform"));
        h->newNode = true;
        QVERIFY(h->repaint());
        QCOMPARE(h->renderer.lastOp(), QStringLiteral("atlas-build"));
        QCOMPARE(h->renderer.parentNode(), h->content);
    }

    // A wider outline than the spread allows while fields are missing: the
    // old atlas stays, its outline limited to spread − 6 texels.
    void spreadGrowsWhileWaiting()
    {
        const auto h = host(QStringLiteral("wait"));
        h->outlineWidth = 1;
        QVERIFY(h->repaint());
        QTRY_COMPARE_WITH_TIMEOUT(h->renderer.lastOp(), QStringLiteral("atlas-build"), 60000);
        QCOMPARE(h->renderer.spread(), 16);
        h->outlineWidth = 20;
        QVERIFY(h->repaint());
        QCOMPARE(h->renderer.lastOp(), QStringLiteral("prewarm-wait-spread"));
        QVERIFY(h->result);
        QVERIFY(!h->renderer.prewarmStale());
        QCOMPARE(h->renderer.radius(), 10.0);
        QTRY_COMPARE_WITH_TIMEOUT(h->renderer.lastOp(), QStringLiteral("atlas-build"), 60000);
        QCOMPARE(h->renderer.spread(), 64);
        QCOMPARE(h->renderer.radius(), 40.0);
    }

    // Text ranges with a gap (a colour glyph between) make separate fill
    // runs; touching ranges share one.
    void fillRuns()
    {
        const auto h = host(QStringLiteral("ab"));
        QVector<Glyph> glyphs = h->glyphs;
        QCOMPARE(glyphs.size(), 2);
        glyphs[0].textStart = 0;
        glyphs[0].textLength = 1;
        glyphs[1].textStart = 3;
        glyphs[1].textLength = 1;
        h->glyphs = glyphs;
        GlyphDistanceFieldCache::Cache::instance().prewarm(glyphs, 2, 16, 0, nullptr);
        QVERIFY(QThreadPool::globalInstance()->waitForDone(60000));
        QVERIFY(h->repaint());
        QCOMPARE(h->renderer.lastOp(), QStringLiteral("atlas-build"));
        QVector<QPair<int, QSGNode*>> fills = h->renderer.fillNodes();
        QCOMPARE(fills.size(), 2);
        QCOMPARE(fills.at(0).first, 0);
        QCOMPARE(fills.at(1).first, 3);
        glyphs[1].textStart = 1;
        h->glyphs = glyphs;
        h->origin += QPointF(1, 0);
        QVERIFY(h->repaint());
        QCOMPARE(h->renderer.fillNodes().size(), 1);
        QCOMPARE(h->content->childCount(), 2);  // one stroke node, one fill node
    }

    // Tiles that do not fit a page start the next one: every tile inside its
    // page's margins and apart from the others; each page draws its own
    // glyphs, in text order, each quad over its glyph's ink, sampling only
    // its own tile and showing it where the tile's offset puts it.
    void pagesOverflow()
    {
        const auto h = host(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), 200);
        QVERIFY(h->repaint());
        QTRY_COMPARE_WITH_TIMEOUT(h->renderer.lastOp(), QStringLiteral("atlas-build"), 60000);
        const Renderer& r = h->renderer;
        QVERIFY2(r.pageCount() >= 3, qPrintable(QString::number(r.pageCount())));
        QCOMPARE(r.placements().size(), 26);
        const QRect usable(Renderer::kTileGap, Renderer::kTileGap, Renderer::kTileEnd - Renderer::kTileGap,
                           Renderer::kTileEnd - Renderer::kTileGap);
        QVector<QVector<QRect>> tiles(r.pageCount());
        for (const Renderer::Placement& p : r.placements()) {
            QVERIFY(p.page >= 0 && p.page < r.pageCount());
            QVERIFY(usable.contains(p.rect));
            for (const QRect& other : qAsConst(tiles[p.page]))
                QVERIFY(!other.intersects(p.rect));
            tiles[p.page].append(p.rect);
        }
        for (const QVector<QRect>& page : qAsConst(tiles))
            QVERIFY(!page.isEmpty());

        const QVector<QSGGeometryNode*> strokes = r.strokeNodes();
        QCOMPARE(strokes.size(), r.pageCount());
        const GlyphDistanceFieldCache::Cache& cache = GlyphDistanceFieldCache::Cache::instance();
        QVector<int> next(r.pageCount(), 0);
        for (const Glyph& g : qAsConst(h->glyphs)) {
            const QString key = cache.key(g, r.rasterScale(), r.spread());
            QVERIFY(r.placements().contains(key));
            const Renderer::Placement p = r.placements().value(key);
            const QSGGeometry* geometry = strokes.at(p.page)->geometry();
            const int i = next[p.page]++;
            QVERIFY(i < geometry->vertexCount() / 4);
            QVERIFY(atlastest::holds(atlastest::quadRect(geometry, i), g.bounds.translated(h->origin)));
            const QRectF texels = atlastest::quadTexels(geometry, i, QSize(Renderer::kPageSize, Renderer::kPageSize));
            QVERIFY(texels.width() > 0 && texels.height() > 0);
            QVERIFY(atlastest::holds(QRectF(p.rect), texels, 1e-2));
            QVERIFY(atlastest::near(atlastest::quadRect(geometry, i),
                                    atlastest::tileArea(texels, p.rect, g.position + h->origin + p.offset, p.size)));
        }
        for (int page = 0; page < r.pageCount(); ++page)
            QCOMPARE(strokes.at(page)->geometry()->vertexCount(), 4 * next.at(page));
    }

    // clear() takes its nodes out of the content node; abandon() only
    // forgets them (the scene graph drops that node tree itself). Either way
    // nothing of the atlas is left and the next rebuild makes a new one.
    void clearAndAbandon_data() { atlastest::addClearOrAbandonRows(); }
    void clearAndAbandon()
    {
        QFETCH(bool, abandon);
        const auto h = host(QStringLiteral("Gone"));
        QVERIFY(h->repaint());
        QTRY_COMPARE_WITH_TIMEOUT(h->renderer.lastOp(), QStringLiteral("atlas-build"), 60000);
        QSGNode* const content = h->content;
        const int children = content->childCount();
        QVERIFY(children > 0);
        if (abandon)
            h->renderer.abandon();
        else
            h->renderer.clear();
        QCOMPARE(content->childCount(), abandon ? children : 0);
        QVERIFY(atlastest::forgotten(h->renderer));
        QVERIFY(h->renderer.strokeNodes().isEmpty());
        QCOMPARE(h->renderer.radius(), 0.0);
        h->newNode = abandon;
        QVERIFY(h->repaint());
        QCOMPARE(h->renderer.lastOp(), QStringLiteral("atlas-build"));
        QCOMPARE(h->renderer.parentNode(), h->content);
        QCOMPARE(h->content->childCount(), children);
    }

    // The resize preview moves vertices about the origin, from positions kept
    // in double precision; committing keeps the result.
    void resizePreview()
    {
        const auto h = host(QStringLiteral("Pre"));
        QVERIFY(h->repaint());
        QTRY_COMPARE_WITH_TIMEOUT(h->renderer.lastOp(), QStringLiteral("atlas-build"), 60000);
        const QRectF bounds = h->renderer.bounds();
        QSGGeometry* geometry = h->renderer.strokeNodes().first()->geometry();
        const QPointF first(geometry->vertexDataAsTexturedPoint2D()[0].x, geometry->vertexDataAsTexturedPoint2D()[0].y);
        h->renderer.applyScale(3);
        h->renderer.applyScale(2);
        const QPointF scaled(geometry->vertexDataAsTexturedPoint2D()[0].x,
                             geometry->vertexDataAsTexturedPoint2D()[0].y);
        const QPointF expected = (first - h->origin) * 2 + h->origin;
        QVERIFY(qAbs(scaled.x() - expected.x()) < 1e-3 && qAbs(scaled.y() - expected.y()) < 1e-3);
        QCOMPARE(h->renderer.visibleBounds(),
                 QRectF((bounds.topLeft() - h->origin) * 2 + h->origin, bounds.size() * 2));
        h->renderer.commitScale(2);
        QCOMPARE(h->renderer.visibleBounds(), h->renderer.bounds());
        QCOMPARE(h->renderer.bounds().size(), bounds.size() * 2);
        h->renderer.applyScale(0);  // scales by 0.01
        QVERIFY(h->renderer.visibleBounds().width() < bounds.width() * 0.03);
        QCOMPARE(h->renderer.lastOp(), QStringLiteral("atlas-build"));
    }

    // Pixels of the OpenGL scene graph: fill, outline band, inner contour,
    // and nothing when the layers are hidden.
    void drawnPixels()
    {
        if (m_window->rendererInterface()->graphicsApi() != QSGRendererInterface::OpenGL)
            QSKIP("needs the OpenGL scene graph");
        const auto h = host(QStringLiteral("O"), 120);
        h->outlineWidth = 6;
        QVERIFY(h->repaint());
        QTRY_COMPARE_WITH_TIMEOUT(h->renderer.lastOp(), QStringLiteral("atlas-build"), 60000);
        const Glyph o = h->glyphs.first();
        const QRectF ink = o.bounds.translated(h->origin);
        const qreal dpr = m_window->effectiveDevicePixelRatio();
        auto at = [&](QPointF p) { return grab().pixelColor((p * dpr).toPoint()); };
        const QPointF ring(ink.left() + ink.width() * 0.06, ink.center().y());
        const QPointF band(ink.left() - 3, ink.center().y());
        const QPointF counter = ink.center();
        const QPointF far(ink.right() + 40, ink.center().y());
        QVERIFY(testsupport::waitUntil([&] { return at(ring).blue() > 200 && at(ring).red() < 60; }));
        QColor c = at(band);
        QVERIFY2(c.red() > 200 && c.blue() < 60, qPrintable(c.name()));
        c = at(counter);
        QVERIFY2(c == QColor(Qt::white), qPrintable(c.name()));
        QCOMPARE(at(far), QColor(Qt::white));

        h->inner = true;
        QVERIFY(h->repaint());
        QVERIFY(testsupport::waitUntil([&] { return at(counter).red() > 200 && at(counter).green() < 60; }));

        h->outlineWidth = 0;  // stroke layers hidden, the fill stays
        QVERIFY(h->repaint());
        QVERIFY(testsupport::waitUntil([&] { return at(band) == QColor(Qt::white); }));
        QVERIFY(at(ring).blue() > 200);

        h->renderer.setVisible(false);
        QVERIFY(h->repaint());
        QVERIFY(testsupport::waitUntil([&] { return at(ring) == QColor(Qt::white); }));
    }
};

DORVIK_TEST_GUI_MAIN(TestGlyphAtlasRenderer)
#include "tst_glyph_atlas_renderer.moc"
