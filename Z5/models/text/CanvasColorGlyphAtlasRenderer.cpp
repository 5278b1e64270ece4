#include "CanvasColorGlyphAtlasRenderer.h"

#include "CanvasGlyphAtlasRenderer.h"
#include "ColorGlyphCache.h"
#include "GlyphAtlasMaterials.h"

#include <QMutexLocker>
#include <QOpenGLShaderProgram>
#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGMaterial>
#include <QSGMaterialShader>
#include <QSGTexture>

#include <algorithm>
#include <cmath>
#include <numeric>

using Cluster = TextLayoutEngine::ColorGlyphInstance;
using ColorGlyphCache::Cache;

namespace {

constexpr int kGap = GlyphAtlasInternal::kTileGap;
constexpr int kEnd = GlyphAtlasInternal::kTileEnd;
constexpr int kMaxTile = GlyphAtlasInternal::kMaxTile;

// Textures compare by address only.
template <typename Material>
int compareTextures(const Material* a, const QSGMaterial* other)
{
    const auto* b = static_cast<const Material*>(other);
    if (a->texture.data() == b->texture.data())
        return 0;
    return a->texture.data() < b->texture.data() ? -1 : 1;
}

class OutlineMaterial : public QSGMaterial {
public:
    explicit OutlineMaterial(const QSharedPointer<QSGTexture>& t, bool visible) : texture(t), layerVisible(visible)
    {
        setFlag(Blending, true);
    }
    QSGMaterialType* type() const override
    {
        static QSGMaterialType type;
        return &type;
    }
    QSGMaterialShader* createShader() const override;
    int compare(const QSGMaterial* other) const override { return compareTextures(this, other); }

    QSharedPointer<QSGTexture> texture;
    QColor color;
    double radiusPx = 0.0;
    bool layerVisible = true;
    double aaLimit = 1.0;
};

class ColorMaterial : public QSGMaterial {
public:
    explicit ColorMaterial(const QSharedPointer<QSGTexture>& t, bool visible) : texture(t), layerVisible(visible)
    {
        setFlag(Blending, true);
    }
    QSGMaterialType* type() const override
    {
        static QSGMaterialType type;
        return &type;
    }
    QSGMaterialShader* createShader() const override;
    int compare(const QSGMaterial* other) const override { return compareTextures(this, other); }

    QSharedPointer<QSGTexture> texture;
    bool layerVisible = true;
};

class OutlineShader : public GlyphAtlasInternal::OutlineBandShader {
public:
    void updateState(const RenderState& state, QSGMaterial* newMaterial, QSGMaterial*) override
    {
        updateOutlined(state, *static_cast<OutlineMaterial*>(newMaterial));
    }

protected:
    const char* fragmentShader() const override
    {
        return GLYPH_ATLAS_FRAGMENT_HEAD
            "uniform vec4 color;\n"
            "uniform float layerVisible;\n"
            "out vec4 fragColor;\n" GLYPH_ATLAS_STROKE_GLSL
            "void main() {\n"
            "    float a = strokeOf(texture(source, uv)) * color.a;\n"
            "    fragColor = vec4(color.rgb * a, a) * qt_Opacity * layerVisible;\n"
            "}\n";
    }
};

class ColorShader : public GlyphAtlasInternal::AtlasShader {
public:
    void updateState(const RenderState& state, QSGMaterial* newMaterial, QSGMaterial*) override
    {
        auto* m = static_cast<ColorMaterial*>(newMaterial);
        updateLayer(state, m->layerVisible, m->texture.data());
    }

protected:
    const char* fragmentShader() const override
    {
        return GLYPH_ATLAS_FRAGMENT_HEAD
            "uniform float layerVisible;\n"
            "out vec4 fragColor;\n"
            "void main() {\n"
            "    fragColor = texture(source, uv) * qt_Opacity * layerVisible;\n"
            "}\n";
    }
};

QSGMaterialShader* OutlineMaterial::createShader() const
{
    return new OutlineShader;
}

QSGMaterialShader* ColorMaterial::createShader() const
{
    return new ColorShader;
}

void setOutlineState(OutlineMaterial* m, const QColor& color, qreal radius, bool visible, int spread)
{
    m->color = color;
    m->radiusPx = radius;
    m->layerVisible = GlyphAtlasInternal::layerShown(visible, false, radius);
    m->aaLimit = GlyphAtlasInternal::aaLimitFor(spread, radius);
}

QVector<QString> signatureOf(const QVector<Cluster>& glyphs, qreal scale, int spread)
{
    return GlyphAtlasInternal::signatureOf(Cache::instance(), glyphs, scale, spread);
}

CanvasColorGlyphAtlasRenderer::TextureFactory g_textureFactory = nullptr;

QSGTexture* makeTexture(QQuickWindow* window, const QImage& image, QQuickWindow::CreateTextureOptions options)
{
    if (g_textureFactory)
        return g_textureFactory(window, image, int(options));
    return window->createTextureFromImage(image, options);
}

}  // namespace

void CanvasColorGlyphAtlasRenderer::setTextureFactory(TextureFactory factory)
{
    g_textureFactory = factory;
}

CanvasColorGlyphAtlasRenderer::CanvasColorGlyphAtlasRenderer() = default;

CanvasColorGlyphAtlasRenderer::~CanvasColorGlyphAtlasRenderer()
{
    clear();
}

QPointF CanvasColorGlyphAtlasRenderer::anchorOf(const Cluster& glyph)
{
    return Cache::origin(glyph);
}

qreal CanvasColorGlyphAtlasRenderer::usableScale(const QVector<Cluster>& glyphs, qreal rasterScale, int spread)
{
    const qreal capped = GlyphAtlasInternal::scaleCap(glyphs, rasterScale, spread, 4);
    return std::max(std::min(rasterScale, qRound(capped * 8) / 8.0), 0.5);
}

QVector<CanvasColorGlyphAtlasRenderer::PackedTile> CanvasColorGlyphAtlasRenderer::pack(const QVector<QSize>& sizes)
{
    QVector<int> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&sizes](int a, int b) {
        if (sizes.at(a).height() != sizes.at(b).height())
            return sizes.at(a).height() > sizes.at(b).height();
        return sizes.at(a).width() > sizes.at(b).width();
    });
    struct Cursor {
        int x = kGap, y = kGap, row = 0;
    };
    QVector<Cursor> pages;
    QVector<PackedTile> places(sizes.size());
    for (int index : qAsConst(order)) {
        const int w = sizes.at(index).width();
        const int h = sizes.at(index).height();
        int chosen = -1;
        for (int p = 0; p < pages.size() && chosen < 0; ++p) {
            Cursor& c = pages[p];
            if (c.x + w <= kEnd && c.y + h <= kEnd) {
                chosen = p;
            } else if (w <= kMaxTile && c.y + c.row + kGap + h <= kEnd) {
                c.x = kGap;
                c.y = c.y + c.row + kGap;
                c.row = 0;
                chosen = p;
            }
        }
        if (chosen < 0) {
            pages.append(Cursor());
            chosen = pages.size() - 1;
        }
        Cursor& c = pages[chosen];
        places[index] = PackedTile{chosen, QPoint(c.x, c.y)};
        c.x += w + kGap;
        c.row = std::max(c.row, h);
    }
    return places;
}

quint64 CanvasColorGlyphAtlasRenderer::geometryHash(const QVector<Cluster>& glyphs, const QPointF& origin)
{
    GlyphAtlasInternal::GeometryHash h(origin, glyphs.size());
    for (const Cluster& g : glyphs) {
        h.mix(g.textStart);
        h.mix(anchorOf(g));
    }
    return h.value();
}

CanvasColorGlyphAtlasRenderer::Choice CanvasColorGlyphAtlasRenderer::choose(QQuickWindow* window, QQuickItem* item,
                                                                            QSGNode* node,
                                                                            const QVector<Cluster>& glyphs,
                                                                            qreal outlineWidth, bool resetSpread) const
{
    Choice c;
    c.sameNode = m_atlasValid && m_parentNode == node;
    const qreal raster = CanvasGlyphAtlasRenderer::chooseRasterScale(window, item, c.sameNode, m_rasterScale);
    c.spread =
        CanvasGlyphAtlasRenderer::spreadFor(outlineWidth, raster, CanvasGlyphAtlasRenderer::renderScale(window, item));
    if (!resetSpread && c.sameNode && m_spread >= c.spread)
        c.spread = m_spread;
    c.scale = usableScale(glyphs, raster, c.spread);
    return c;
}

void CanvasColorGlyphAtlasRenderer::adoptRequest(quint64 id)
{
    if (m_prewarmRequest != 0 && m_prewarmRequest != id)
        Cache::instance().cancelPrewarm(m_prewarmRequest);
    m_prewarmRequest = id;
}

bool CanvasColorGlyphAtlasRenderer::prepareResources(QQuickWindow* window, QQuickItem* item, QSGNode* node,
                                                     const QVector<Cluster>& glyphs, qreal outlineWidth,
                                                     bool resetSpread)
{
    if (!window || !node || outlineWidth < 0 || glyphs.isEmpty())
        return false;
    const Choice c = choose(window, item, node, glyphs, outlineWidth, resetSpread);
    Cache& cache = Cache::instance();
    if (cache.containsAll(glyphs, c.scale, c.spread))
        return true;
    const quint64 id = requestIdFor(item);
    adoptRequest(id);
    m_prewarmPending = m_prewarmStale = true;
    cache.prewarm(glyphs, c.scale, c.spread, id, item);
    return false;
}

bool CanvasColorGlyphAtlasRenderer::rebuild(QQuickWindow* window, QQuickItem* item, QSGNode* node,
                                            const QVector<Cluster>& glyphs, const QColor& outlineColor,
                                            qreal outlineWidth, const QPointF& origin, bool resetSpread)
{
    if (!window || !node || outlineWidth < 0 || glyphs.isEmpty())
        return false;
    const Choice c = choose(window, item, node, glyphs, outlineWidth, resetSpread);
    adoptRequest(requestIdFor(item));
    Cache& cache = Cache::instance();
    const QVector<QString> signature = signatureOf(glyphs, c.scale, c.spread);
    bool needsAtlas = true;
    bool stale = true;
    if (m_atlasValid && m_parentNode == node) {
        needsAtlas = !(signature == m_signature && c.spread == m_spread);
        stale = m_spread < 1 ? false : signatureOf(glyphs, c.scale, m_spread) != m_signature;
    }
    const qreal outlinePx = c.scale * outlineWidth;

    if (needsAtlas) {
        if (!cache.containsAll(glyphs, c.scale, c.spread)) {
            m_prewarmPending = true;
            m_prewarmStale = stale;
            cache.prewarm(glyphs, c.scale, c.spread, m_prewarmRequest, item);
            if (!m_atlasValid || stale) {
                if (m_atlasValid)
                    updateMaterial(outlineColor, m_radius);
                return m_atlasValid;
            }
            refreshGeometry(glyphs, origin);
            updateMaterial(outlineColor, GlyphAtlasInternal::radiusFor(m_spread, outlinePx));
            storeBounds(glyphs, outlineWidth, origin);
            return true;
        }
        if (!rebuildAtlas(window, node, glyphs, c.scale, c.spread))
            return false;
        m_geometryHash = geometryHash(glyphs, origin);
        updateGeometry(glyphs, origin);
    } else {
        refreshGeometry(glyphs, origin);
    }
    updateMaterial(outlineColor, GlyphAtlasInternal::radiusFor(m_spread, outlinePx));
    storeBounds(glyphs, outlineWidth, origin);
    {
        QMutexLocker lock(&m_scaleMutex);
        m_previewScale = 1.0;
    }
    m_atlasValid = true;
    m_prewarmPending = m_prewarmStale = false;
    return true;
}

void CanvasColorGlyphAtlasRenderer::storeBounds(const QVector<Cluster>& glyphs, qreal outlineWidth,
                                                const QPointF& origin)
{
    const QRectF b = GlyphAtlasInternal::outlineBounds(glyphs, outlineWidth, origin);
    QMutexLocker lock(&m_scaleMutex);
    m_bounds = b;
    m_origin = origin;
}

bool CanvasColorGlyphAtlasRenderer::rebuildAtlas(QQuickWindow* window, QSGNode* node, const QVector<Cluster>& glyphs,
                                                 qreal scale, int spread)
{
    Cache& cache = Cache::instance();
    QVector<QString> keys;
    QVector<QSharedPointer<ColorGlyphCache::Entry>> entries;
    QSet<QString> seen;
    for (const Cluster& g : glyphs) {
        const QString k = cache.key(g, scale, spread);
        if (seen.contains(k))
            continue;
        seen.insert(k);
        const QSharedPointer<ColorGlyphCache::Entry> entry = cache.get(g, scale, spread);
        if (!entry || entry->distanceField.width() > kMaxTile || entry->distanceField.height() > kMaxTile)
            continue;
        keys.append(k);
        entries.append(entry);
    }
    if (entries.isEmpty())
        return false;
    QVector<QSize> sizes;
    for (const auto& entry : qAsConst(entries))
        sizes.append(entry->distanceField.size());
    const QVector<PackedTile> places = pack(sizes);
    int pageTotal = 0;
    for (const PackedTile& place : places)
        pageTotal = std::max(pageTotal, place.page + 1);
    QVector<QImage> outlineImages;
    QVector<QImage> colorImages;
    for (int p = 0; p < pageTotal; ++p) {
        outlineImages.append(CanvasGlyphAtlasRenderer::newPageImage());
        QImage color(CanvasGlyphAtlasRenderer::kPageSize, CanvasGlyphAtlasRenderer::kPageSize,
                     QImage::Format_ARGB32_Premultiplied);
        color.fill(Qt::transparent);
        colorImages.append(color);
    }
    QHash<QString, Placement> placements;
    QVector<QString> placed;
    for (int i = 0; i < entries.size(); ++i) {
        const PackedTile& place = places.at(i);
        const QRect tile(place.at, sizes.at(i));
        {
            QPainter painter(&outlineImages[place.page]);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(place.at, entries.at(i)->distanceField);
        }
        {
            QPainter painter(&colorImages[place.page]);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(place.at, entries.at(i)->colorImage);
        }
        CanvasGlyphAtlasRenderer::clearTileBorder(outlineImages[place.page], tile, 2);
        placements.insert(keys.at(i), Placement{place.page, tile, entries.at(i)->offset, entries.at(i)->size});
        placed.append(keys.at(i));
    }
    GlyphAtlasInternal::Pages pages;
    for (int p = 0; p < pageTotal; ++p) {
        const GlyphAtlasInternal::TexturePair textures = GlyphAtlasInternal::makeTexturePair(
            [window](const QImage& i, QQuickWindow::CreateTextureOptions o) { return makeTexture(window, i, o); },
            outlineImages.at(p), colorImages.at(p));
        if (!textures)
            return false;  // the previous atlas stays
        pages.push_back(GlyphAtlasInternal::pageOf(textures));
    }
    const quint64 request = m_prewarmRequest;
    clear();
    m_prewarmRequest = request;
    m_pages = std::move(pages);
    m_placements = placements;
    adoptAtlas(placed, node, scale, spread);
    cache.trimToLimit();
    return true;
}

void CanvasColorGlyphAtlasRenderer::ensureChunk(AtlasPage& page, Chunk& chunk, bool colorPass, int count)
{
    GlyphAtlasInternal::ensureNode(chunk, m_parentNode, count, [&]() -> QSGMaterial* {
        if (colorPass)
            return new ColorMaterial(page.fillTexture, m_visible);
        return new OutlineMaterial(page.outlineTexture, m_visible);
    });
}

void CanvasColorGlyphAtlasRenderer::updateGeometry(const QVector<Cluster>& glyphs, const QPointF& origin)
{
    const Cache& cache = Cache::instance();
    layOut(
        glyphs, origin, [this, &cache](const Cluster& g) { return cache.key(g, m_rasterScale, m_spread); },
        [](const Cluster& g) { return anchorOf(g); },
        [this](AtlasPage& page, Chunk& chunk, bool fill, int n) { ensureChunk(page, chunk, fill, n); });
}

bool CanvasColorGlyphAtlasRenderer::refreshGeometry(const QVector<Cluster>& glyphs, const QPointF& origin)
{
    return GlyphAtlasInternal::refreshOnChange(m_geometryHash, geometryHash(glyphs, origin),
                                               [&] { updateGeometry(glyphs, origin); });
}

void CanvasColorGlyphAtlasRenderer::updateMaterial(const QColor& outlineColor, qreal radius)
{
    m_radius = radius;
    GlyphAtlasInternal::forEachChunk(m_pages, [&](Chunk& chunk, bool fill) {
        if (!chunk.node || fill)
            return;
        setOutlineState(static_cast<OutlineMaterial*>(chunk.node->material()), outlineColor, radius, m_visible,
                        m_spread);
        chunk.node->markDirty(QSGNode::DirtyMaterial);
    });
}

QVector<QSGGeometryNode*> CanvasColorGlyphAtlasRenderer::outlineNodes() const
{
    return GlyphAtlasInternal::outlineNodesOf(m_pages);
}

void CanvasColorGlyphAtlasRenderer::setVisible(bool visible)
{
    showLayers(visible, [](Chunk& chunk, bool fill, bool shown) {
        if (fill)
            static_cast<ColorMaterial*>(chunk.node->material())->layerVisible = shown;
        else
            static_cast<OutlineMaterial*>(chunk.node->material())->layerVisible = shown;
    });
}

void CanvasColorGlyphAtlasRenderer::applyScale(qreal scale)
{
    const qreal s = std::max(scale, qreal(0.01));
    QPointF origin;
    {
        QMutexLocker lock(&m_scaleMutex);
        m_previewScale = s;
        origin = m_origin;
    }
    previewNodes(origin, s);
}

void CanvasColorGlyphAtlasRenderer::commitScale(qreal scale)
{
    const qreal s = std::max(scale, qreal(0.01));
    applyScale(s);
    QPointF origin;
    {
        QMutexLocker lock(&m_scaleMutex);
        origin = m_origin;
    }
    commitNodes(origin, s);
    QMutexLocker lock(&m_scaleMutex);
    m_bounds = GlyphAtlasInternal::scaledAbout(m_bounds, m_origin, s);
    m_previewScale = 1.0;
}

QRectF CanvasColorGlyphAtlasRenderer::visibleBounds() const
{
    QMutexLocker lock(&m_scaleMutex);
    return previewBounds(m_bounds, m_origin, m_previewScale);
}

void CanvasColorGlyphAtlasRenderer::clear()
{
    removeNodes();
    abandon();
    m_geometryHash = 0;
    m_radius = 0;
    m_spread = 0;
}

void CanvasColorGlyphAtlasRenderer::abandon()
{
    if (m_prewarmRequest != 0) {
        Cache::instance().cancelPrewarm(m_prewarmRequest);
        m_prewarmRequest = 0;
    }
    forgetAtlas();
    QMutexLocker lock(&m_scaleMutex);
    m_origin = QPointF();
    m_bounds = QRectF();
    m_previewScale = 1.0;
}
