#include "CanvasGlyphAtlasRenderer.h"

#include "CanvasTextPerf.h"
#include "DorvikLog.h"
#include "GlyphAtlasMaterials.h"
#include "GlyphDistanceFieldCache.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QMutexLocker>
#include <QOpenGLContext>
#include <QOpenGLShaderProgram>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGGeometry>
#include <QSGGeometryNode>
#include <QSGMaterial>
#include <QSGMaterialShader>
#include <QSGTexture>

#include <algorithm>
#include <cmath>

using CanvasTextPerf::ms;
using GlyphDistanceFieldCache::Cache;
using Glyph = TextLayoutEngine::GlyphInstance;

namespace {

// --- material ----------------------------------------------------------------

class GlyphMaterial : public QSGMaterial {
public:
    GlyphMaterial(const QSharedPointer<QSGTexture>& tex, bool fill) : texture(tex), fillPass(fill)
    {
        setFlag(Blending, true);
    }
    ~GlyphMaterial() override = default;
    QSGMaterialType* type() const override
    {
        static QSGMaterialType type;
        return &type;
    }
    QSGMaterialShader* createShader() const override;
    int compare(const QSGMaterial* other) const override
    {
        const auto* o = static_cast<const GlyphMaterial*>(other);
        if (texture.data() != o->texture.data())
            return texture.data() < o->texture.data() ? -1 : 1;
        if (fillPass != o->fillPass)
            return fillPass ? 1 : -1;
        if (color.rgba() != o->color.rgba())
            return color.rgba() < o->color.rgba() ? -1 : 1;
        if (fillInnerContour != o->fillInnerContour)
            return fillInnerContour ? 1 : -1;
        return 0;
    }

    QSharedPointer<QSGTexture> texture;
    QColor color;
    double radiusPx = 0.0;
    bool fillPass = true;
    bool fillInnerContour = false;
    bool layerVisible = true;
    double aaLimit = 0.75;
};

class GlyphShader : public GlyphAtlasInternal::OutlineBandShader {
public:
    void updateState(const RenderState& state, QSGMaterial* newMaterial, QSGMaterial*) override
    {
        auto* m = static_cast<GlyphMaterial*>(newMaterial);
        updateOutlined(state, *m);
        QOpenGLShaderProgram* p = program();
        p->setUniformValue(m_fillPass, GLfloat(m->fillPass ? 1 : 0));
        p->setUniformValue(m_inner, GLfloat(m->fillInnerContour ? 1 : 0));
    }

protected:
    void initialize() override
    {
        OutlineBandShader::initialize();
        m_fillPass = program()->uniformLocation("fillPass");
        m_inner = program()->uniformLocation("fillInnerContour");
    }
    const char* fragmentShader() const override
    {
        return GLYPH_ATLAS_FRAGMENT_HEAD
            "uniform vec4 color;\n"
            "uniform float fillPass;\n"
            "uniform float fillInnerContour;\n"
            "uniform float layerVisible;\n"
            "out vec4 fragColor;\n" GLYPH_ATLAS_STROKE_GLSL
            "void main() {\n"
            "    vec4 f = texture(source, uv);\n"
            "    float stroke = max(strokeOf(f), f.g * fillInnerContour);\n"
            "    float coverage = mix(stroke, f.b, fillPass);\n"
            "    float a = coverage * color.a;\n"
            "    fragColor = vec4(color.rgb * a, a) * qt_Opacity * layerVisible;\n"
            "}\n";
    }

private:
    int m_fillPass = -1, m_inner = -1;
};

QSGMaterialShader* GlyphMaterial::createShader() const
{
    return new GlyphShader;
}

// --- logs --------------------------------------------------------------------

QString flag(bool v)
{
    return v ? QStringLiteral("true") : QStringLiteral("false");
}

struct AtlasPerfWindow {
    QMutex mutex;
    QElapsedTimer timer;
    qint64 sum = 0;
    qint64 count = 0;
};

struct StepTimes {
    qint64 signature = 0, atlas = 0, geometry = 0, material = 0, bounds = 0;
};

void logAtlasDetail(const QString& op, qint64 total, const StepTimes& t, int glyphs, int pages, int spread,
                    bool needsAtlas, bool needsGeometry)
{
    qCInfo(lcDorvik).noquote() << QStringLiteral("[TextGlyphAtlasDetail] op=") + op + QStringLiteral(" total=")
                                      + ms(total) + QStringLiteral(" signature=") + ms(t.signature)
                                      + QStringLiteral(" atlas=") + ms(t.atlas) + QStringLiteral(" geometry=")
                                      + ms(t.geometry) + QStringLiteral(" material=") + ms(t.material)
                                      + QStringLiteral(" bounds=") + ms(t.bounds) + QStringLiteral(" glyphs=")
                                      + QString::number(glyphs) + QStringLiteral(" pages=") + QString::number(pages)
                                      + QStringLiteral(" spread=") + QString::number(spread)
                                      + QStringLiteral(" needsAtlas=") + flag(needsAtlas)
                                      + QStringLiteral(" needsGeometry=") + flag(needsGeometry);
}

}  // namespace

// --- rules -------------------------------------------------------------------

qreal CanvasGlyphAtlasRenderer::renderScale(QQuickWindow* window, QQuickItem* item)
{
    if (!item)
        return 1.0;
    const QPointF o = item->mapToScene(QPointF(0, 0));
    const QPointF x = item->mapToScene(QPointF(1, 0)) - o;
    const QPointF y = item->mapToScene(QPointF(0, 1)) - o;
    const qreal dpr = window ? window->effectiveDevicePixelRatio() : 1.0;
    const qreal r = std::max(std::hypot(x.x(), x.y()), std::hypot(y.x(), y.y())) * dpr;
    return std::max(r, qreal(0.01));
}

qreal CanvasGlyphAtlasRenderer::chooseRasterScale(QQuickWindow* window, QQuickItem* item, bool sameNode, qreal current)
{
    const qreal base = (window && item && renderScale(window, item) > 1.6) ? 4.0 : 2.0;
    if (sameNode && current >= base)
        return current;
    return base;
}

int CanvasGlyphAtlasRenderer::spreadFor(qreal outlineWidth, qreal scale, qreal r)
{
    const int need = int(std::ceil(outlineWidth * scale + std::max(scale / r, qreal(0.75)) + 4));
    if (need <= 13)
        return 16;
    if (need <= 29)
        return 32;
    if (need <= 61)
        return 64;
    if (need <= 125)
        return 128;
    return 254;
}

qreal CanvasGlyphAtlasRenderer::cappedScale(const QVector<Glyph>& glyphs, qreal scale, int spread)
{
    return GlyphAtlasInternal::scaleCap(glyphs, scale, spread, 2);
}

QVector<QString> CanvasGlyphAtlasRenderer::signatureOf(const QVector<Glyph>& glyphs, qreal scale, int spread)
{
    return GlyphAtlasInternal::signatureOf(Cache::instance(), glyphs, scale, spread);
}

quint64 CanvasGlyphAtlasRenderer::geometryHash(const QVector<Glyph>& glyphs, const QPointF& origin)
{
    GlyphAtlasInternal::GeometryHash h(origin, glyphs.size());
    for (const Glyph& g : glyphs) {
        h.mix(qint64(g.glyphIndex));
        h.mix(g.position);
    }
    return h.value();
}

QImage CanvasGlyphAtlasRenderer::coverageImage(const QImage& image)
{
    if (image.isNull())
        return QImage();
    const QImage src =
        image.format() == QImage::Format_RGBA8888 ? image : image.convertToFormat(QImage::Format_RGBA8888);
    QImage out(src.size(), QImage::Format_ARGB32_Premultiplied);
    if (out.isNull())
        return out;
    for (int y = 0; y < src.height(); ++y) {
        const uchar* s = src.constScanLine(y);
        QRgb* d = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < src.width(); ++x) {
            const uint c = s[4 * x + 2];
            d[x] = (c << 24) | (c << 16) | (c << 8) | c;
        }
    }
    return out;
}

void CanvasGlyphAtlasRenderer::clearTileBorder(QImage& page, const QRect& tile, int width)
{
    const QRect r = tile & page.rect();
    if (r.isEmpty() || width <= 0)
        return;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        uchar* row = page.scanLine(y);
        const bool edgeRow = y - tile.top() < width || tile.bottom() - y < width;
        for (int x = r.left(); x <= r.right(); ++x) {
            if (!edgeRow && x - tile.left() >= width && tile.right() - x >= width)
                continue;
            uchar* p = row + 4 * x;
            p[0] = 255;
            p[1] = 0;
            p[2] = 0;
            p[3] = 255;
        }
    }
}

bool CanvasGlyphAtlasRenderer::blitTile(QImage& page, const QImage& tile, int x, int y)
{
    if (page.format() != QImage::Format_RGBA8888 || tile.format() != QImage::Format_RGBA8888 || x < 0 || y < 0
        || x + tile.width() > page.width() || y + tile.height() > page.height())
        return false;
    for (int row = 0; row < tile.height(); ++row)
        std::copy_n(tile.constScanLine(row), 4 * tile.width(), page.scanLine(y + row) + 4 * x);
    return true;
}

QImage CanvasGlyphAtlasRenderer::newPageImage()
{
    QImage page(kPageSize, kPageSize, QImage::Format_RGBA8888);
    if (!page.isNull())
        page.fill(QColor(255, 0, 0, 255));
    return page;
}

// --- renderer ----------------------------------------------------------------

CanvasGlyphAtlasRenderer::CanvasGlyphAtlasRenderer() = default;

CanvasGlyphAtlasRenderer::~CanvasGlyphAtlasRenderer()
{
    clear();
}

CanvasGlyphAtlasRenderer::Choice CanvasGlyphAtlasRenderer::choose(QQuickWindow* window, QQuickItem* item, QSGNode* node,
                                                                  const QVector<Glyph>& glyphs,
                                                                  qreal outlineWidth) const
{
    Choice c;
    c.sameNode = m_atlasValid && m_parentNode == node;
    c.scale = chooseRasterScale(window, item, c.sameNode, m_rasterScale);
    c.spread = spreadFor(outlineWidth, c.scale, renderScale(window, item));
    if (c.sameNode && m_spread >= c.spread)
        c.spread = m_spread;
    c.scale = cappedScale(glyphs, c.scale, c.spread);
    return c;
}

void CanvasGlyphAtlasRenderer::adoptPrewarmOwner(QQuickItem* item)
{
    if (m_prewarmOwner && m_prewarmOwner != item)
        Cache::instance().cancelPrewarm(quint64(quintptr(m_prewarmOwner)));
    m_prewarmOwner = item;
}

bool CanvasGlyphAtlasRenderer::prepareResources(QQuickWindow* window, QQuickItem* item, QSGNode* node,
                                                const QVector<Glyph>& glyphs, qreal outlineWidth)
{
    if (!window || !node || outlineWidth < 0 || glyphs.isEmpty())
        return false;
    const Choice c = choose(window, item, node, glyphs, outlineWidth);
    Cache& cache = Cache::instance();
    if (cache.containsAll(glyphs, c.scale, c.spread))
        return true;
    adoptPrewarmOwner(item);
    m_prewarmPending = m_prewarmStale = true;
    cache.prewarm(glyphs, c.scale, c.spread, quint64(quintptr(item)), item);
    return false;
}

bool CanvasGlyphAtlasRenderer::rebuild(QQuickWindow* window, QQuickItem* item, QSGNode* node,
                                       const QVector<Glyph>& glyphs, const QColor& outlineColor, qreal outlineWidth,
                                       const QColor& fillColor, bool fillInnerContour, const QPointF& origin)
{
    QElapsedTimer total;
    total.start();
    if (!window || !node || outlineWidth < 0 || glyphs.isEmpty())
        return false;
    const Choice c = choose(window, item, node, glyphs, outlineWidth);
    const qreal outlinePx = outlineWidth * c.scale;
    if (outlinePx + 4 > c.spread)
        return false;
    adoptPrewarmOwner(item);
    Cache& cache = Cache::instance();
    StepTimes times;
    QElapsedTimer step;
    step.start();
    const QVector<QString> signature = signatureOf(glyphs, c.scale, c.spread);
    times.signature = step.nsecsElapsed();

    const bool sameParent = m_atlasValid && m_parentNode == node;
    const bool needsAtlas = !(sameParent && signature == m_signature && c.spread == m_spread);
    bool stale = true;
    if (sameParent && m_spread > 0)
        stale = signatureOf(glyphs, c.scale, m_spread) != m_signature;

    bool build = false;
    if (!m_atlasValid || (needsAtlas && m_parentNode == node)) {
        if (cache.containsAll(glyphs, c.scale, c.spread)) {
            build = true;
        } else {
            m_prewarmPending = true;
            m_prewarmStale = stale;
            cache.prewarm(glyphs, c.scale, c.spread, quint64(quintptr(item)), item);
            QString op;
            if (!m_atlasValid || stale) {
                if (m_atlasValid)
                    updateMaterials(outlineColor, m_radius, fillColor, fillInnerContour);
                op = m_atlasValid ? QStringLiteral("prewarm-wait-signature") : QStringLiteral("prewarm-wait-initial");
            } else {
                refreshGeometry(glyphs, origin);
                updateMaterials(outlineColor, GlyphAtlasInternal::radiusFor(m_spread, outlinePx), fillColor,
                                fillInnerContour);
                m_bounds = GlyphAtlasInternal::outlineBounds(glyphs, outlineWidth, origin);
                op = QStringLiteral("prewarm-wait-spread");
            }
            logAtlasPerf(op, total.nsecsElapsed(), glyphs.size());
            return m_atlasValid;
        }
    } else if (needsAtlas) {
        build = true;  // a new content node: build at once
    }

    bool atlasRebuilt = false;
    bool geometryRebuilt = false;
    if (build) {
        step.restart();
        if (!rebuildAtlas(window, node, glyphs, c.scale, c.spread))
            return false;
        times.atlas = step.nsecsElapsed();
        step.restart();
        m_geometryHash = geometryHash(glyphs, origin);
        updateGeometry(glyphs, origin);
        times.geometry = step.nsecsElapsed();
        atlasRebuilt = geometryRebuilt = true;
    } else {
        step.restart();
        geometryRebuilt = refreshGeometry(glyphs, origin);
        if (geometryRebuilt)
            times.geometry = step.nsecsElapsed();
    }
    step.restart();
    updateMaterials(outlineColor, GlyphAtlasInternal::radiusFor(m_spread, outlinePx), fillColor, fillInnerContour);
    times.material = step.nsecsElapsed();
    m_previewScale = 1.0;
    step.restart();
    m_bounds = GlyphAtlasInternal::outlineBounds(glyphs, outlineWidth, origin);
    times.bounds = step.nsecsElapsed();
    m_atlasValid = true;
    m_prewarmPending = m_prewarmStale = false;
    const QString op = atlasRebuilt      ? QStringLiteral("atlas-build")
                       : geometryRebuilt ? QStringLiteral("geometry")
                                         : QStringLiteral("uniform");
    const qint64 ns = total.nsecsElapsed();
    logAtlasPerf(op, ns, glyphs.size());
    if (GlyphDistanceFieldCache::perfDetailEnabled() && (atlasRebuilt || geometryRebuilt || ns >= 2000000))
        logAtlasDetail(op, ns, times, glyphs.size(), pageCount(), m_spread, atlasRebuilt, geometryRebuilt);
    return true;
}

bool CanvasGlyphAtlasRenderer::rebuildAtlas(QQuickWindow* window, QSGNode* node, const QVector<Glyph>& glyphs,
                                            qreal scale, int spread)
{
    QElapsedTimer timer;
    timer.start();
    clear();
    Cache& cache = Cache::instance();
    std::vector<QImage> images;
    QVector<QString> placed;
    int x = kTileGap, y = kTileGap, rowHeight = 0;
    int unique = 0;
    qint64 getNs = 0, packNs = 0, uploadNs = 0;
    QElapsedTimer step;
    for (const Glyph& g : glyphs) {
        const QString k = cache.key(g, scale, spread);
        step.restart();
        const QSharedPointer<GlyphDistanceFieldCache::Field> field = cache.get(g, scale, spread);
        getNs += step.nsecsElapsed();
        if (!field || m_placements.contains(k))
            continue;
        ++unique;
        step.restart();
        const int w = field->image.width();
        const int h = field->image.height();
        if (w > kMaxTile || h > kMaxTile)
            continue;
        if (images.empty()) {
            images.push_back(newPageImage());
            x = y = kTileGap;
            rowHeight = 0;
        } else {
            if (x + w > kTileEnd) {
                x = kTileGap;
                y = y + rowHeight + kTileGap;
                rowHeight = 0;
            }
            if (y + h > kTileEnd) {
                images.push_back(newPageImage());
                x = y = kTileGap;
                rowHeight = 0;
            }
        }
        QImage& page = images.back();
        if (!blitTile(page, field->image, x, y))
            continue;
        const QRect tile(x, y, w, h);
        clearTileBorder(page, tile, 2);
        m_placements.insert(k, Placement{int(images.size()) - 1, tile, field->origin, field->size});
        x += w + kTileGap;
        rowHeight = std::max(rowHeight, h);
        placed.append(k);
        packNs += step.nsecsElapsed();
    }
    if (m_placements.isEmpty()) {
        clear();
        return false;
    }
    for (const QImage& image : images) {
        step.restart();
        const QImage field = (image.isNull() || image.format() == QImage::Format_ARGB32
                              || image.format() == QImage::Format_ARGB32_Premultiplied)
                                 ? image
                                 : image.convertToFormat(QImage::Format_ARGB32);
        const GlyphAtlasInternal::TexturePair textures = GlyphAtlasInternal::makeTexturePair(
            [window](const QImage& i, QQuickWindow::CreateTextureOptions o) {
                return window->createTextureFromImage(i, o);
            },
            field, coverageImage(image));
        if (!textures) {
            clear();
            return false;
        }
        m_pages.push_back(GlyphAtlasInternal::pageOf(textures));
        uploadNs += step.nsecsElapsed();
    }
    adoptAtlas(placed, node, scale, spread);
    cache.trimToLimit();
    if (GlyphDistanceFieldCache::perfDetailEnabled()) {
        qCInfo(lcDorvik).noquote() << QStringLiteral("[TextGlyphAtlasDetail] op=atlas-build-detail total=")
                                          + ms(timer.nsecsElapsed()) + QStringLiteral(" cacheGet=") + ms(getNs)
                                          + QStringLiteral(" pack=") + ms(packNs) + QStringLiteral(" upload=")
                                          + ms(uploadNs) + QStringLiteral(" glyphs=") + QString::number(glyphs.size())
                                          + QStringLiteral(" uniqueGlyphs=") + QString::number(unique)
                                          + QStringLiteral(" pages=") + QString::number(pageCount())
                                          + QStringLiteral(" spread=") + QString::number(spread);
    }
    return true;
}

void CanvasGlyphAtlasRenderer::ensureChunk(AtlasPage& page, Chunk& chunk, bool fillPass, int glyphs)
{
    GlyphAtlasInternal::ensureNode(chunk, m_parentNode, glyphs, [&] {
        auto* material = new GlyphMaterial(fillPass ? page.fillTexture : page.outlineTexture, fillPass);
        material->aaLimit = GlyphAtlasInternal::aaLimitFor(m_spread, material->radiusPx);
        return material;
    });
}

void CanvasGlyphAtlasRenderer::updateGeometry(const QVector<Glyph>& glyphs, const QPointF& origin)
{
    m_origin = origin;
    const Cache& cache = Cache::instance();
    layOut(
        glyphs, origin, [this, &cache](const Glyph& g) { return cache.key(g, m_rasterScale, m_spread); },
        [](const Glyph& g) { return g.position; },
        [this](AtlasPage& page, Chunk& chunk, bool fill, int n) { ensureChunk(page, chunk, fill, n); });
}

bool CanvasGlyphAtlasRenderer::refreshGeometry(const QVector<Glyph>& glyphs, const QPointF& origin)
{
    return GlyphAtlasInternal::refreshOnChange(m_geometryHash, geometryHash(glyphs, origin),
                                               [&] { updateGeometry(glyphs, origin); });
}

void CanvasGlyphAtlasRenderer::updateMaterials(const QColor& outlineColor, qreal radius, const QColor& fillColor,
                                               bool fillInnerContour)
{
    m_radius = radius;
    m_fillInnerContour = fillInnerContour;
    const double aaLimit = GlyphAtlasInternal::aaLimitFor(m_spread, radius);
    GlyphAtlasInternal::forEachChunk(m_pages, [&](Chunk& chunk, bool fill) {
        if (!chunk.node)
            return;
        auto* m = static_cast<GlyphMaterial*>(chunk.node->material());
        m->color = fill ? fillColor : outlineColor;
        m->radiusPx = radius;
        m->fillInnerContour = fillInnerContour;
        m->layerVisible = GlyphAtlasInternal::layerShown(m_visible, fill, radius);
        m->aaLimit = aaLimit;
        chunk.node->markDirty(QSGNode::DirtyMaterial);
    });
}

QVector<QSGGeometryNode*> CanvasGlyphAtlasRenderer::strokeNodes() const
{
    return GlyphAtlasInternal::outlineNodesOf(m_pages);
}

void CanvasGlyphAtlasRenderer::setVisible(bool visible)
{
    showLayers(visible, [](Chunk& chunk, bool, bool shown) {
        static_cast<GlyphMaterial*>(chunk.node->material())->layerVisible = shown;
    });
}

void CanvasGlyphAtlasRenderer::applyScale(qreal scale)
{
    m_previewScale = std::max(scale, qreal(0.01));
    previewNodes(m_origin, m_previewScale);
}

void CanvasGlyphAtlasRenderer::commitScale(qreal scale)
{
    applyScale(scale);
    commitNodes(m_origin, m_previewScale);
    m_bounds = GlyphAtlasInternal::scaledAbout(m_bounds, m_origin, m_previewScale);
    m_previewScale = 1.0;
}

QRectF CanvasGlyphAtlasRenderer::visibleBounds() const
{
    return previewBounds(m_bounds, m_origin, m_previewScale);
}

void CanvasGlyphAtlasRenderer::clear()
{
    removeNodes();
    abandon();
    m_bounds = QRectF();
}

void CanvasGlyphAtlasRenderer::abandon()
{
    if (m_prewarmOwner) {
        Cache::instance().cancelPrewarm(quint64(quintptr(m_prewarmOwner)));
        m_prewarmOwner = nullptr;
    }
    forgetAtlas();
    m_geometryHash = 0;
    m_origin = QPointF();
    m_radius = 0;
    m_fillInnerContour = false;
}

void CanvasGlyphAtlasRenderer::logAtlasPerf(const QString& op, qint64 ns, int glyphs)
{
    m_lastOp = op;
    static AtlasPerfWindow window;
    qint64 sum = 0, count = 0;
    bool write = false;
    {
        QMutexLocker lock(&window.mutex);
        if (!window.timer.isValid())
            window.timer.start();
        write = window.count == 0 || window.timer.elapsed() >= 1000;
        window.sum += ns;
        window.count += 1;
        sum = window.sum;
        count = window.count;
        if (write && window.timer.elapsed() >= 1000) {
            window.sum = 0;
            window.count = 0;
            window.timer.restart();
        }
    }
    if (write) {
        qCInfo(lcDorvik).noquote() << QStringLiteral("[TextGlyphAtlasPerf] op=") + op + QStringLiteral(" total=")
                                          + ms(ns) + QStringLiteral(" avg=") + ms(sum / std::max<qint64>(count, 1))
                                          + QStringLiteral(" glyphs=") + QString::number(glyphs)
                                          + QStringLiteral(" pages=") + QString::number(pageCount());
    }
}
