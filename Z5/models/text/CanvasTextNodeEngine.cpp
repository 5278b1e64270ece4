#include "CanvasTextNodeEngine.h"

#include "CanvasGlyphAtlasRenderer.h"
#include "CanvasTextPerf.h"
#include "DorvikLog.h"
#include "GlyphAtlasMaterials.h"
#include "TextDistanceFieldMaterial.h"
#include "ThreadCopy.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QMetaObject>
#include <QMutexLocker>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QPainter>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGGeometry>
#include <QSGGeometryNode>
#include <QSGImageNode>
#include <QSGMaterial>
#include <QSGMaterialShader>
#include <QSGTexture>
#include <QSemaphore>
#include <QThreadPool>
#include <QtConcurrent>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numeric>

namespace {

// --- timing log ------------------------------------------------------------

struct OutlineOpStats {
    qint64 total = 0, clear = 0, glyph = 0, raster = 0, color = 0, upload = 0;
    qint64 frames = 0, tiles = 0, pixels = 0;
    QElapsedTimer window;
};

struct OutlineTimes {
    qint64 total = 0, clear = 0, glyph = 0, raster = 0, color = 0, upload = 0;
};

using CanvasTextPerf::ms;

void recordOutlinePerf(const QString& op, const OutlineTimes& t, qint64 tiles, qint64 pixels)
{
    static QMutex mutex;
    static QHash<QString, OutlineOpStats> table;
    QString sample;
    QString summary;
    {
        QMutexLocker lock(&mutex);
        OutlineOpStats& s = table[op];
        const bool first = !s.window.isValid();
        if (first)
            s.window.start();
        s.total += t.total;
        s.clear += t.clear;
        s.glyph += t.glyph;
        s.raster += t.raster;
        s.color += t.color;
        s.upload += t.upload;
        s.frames += 1;
        s.tiles += tiles;
        s.pixels += pixels;
        if (first || s.frames == 1) {
            sample = QStringLiteral("[TextOutlinePerf] sample op=") + op + QStringLiteral(" total=") + ms(t.total)
                     + QStringLiteral(" clear=") + ms(t.clear) + QStringLiteral(" glyph=") + ms(t.glyph)
                     + QStringLiteral(" raster=") + ms(t.raster) + QStringLiteral(" color=") + ms(t.color)
                     + QStringLiteral(" upload=") + ms(t.upload) + QStringLiteral(" tiles=") + QString::number(tiles)
                     + QStringLiteral(" mpixels=") + QString::number(double(pixels) / 1e6, 'g', 6);
        }
        if (s.window.elapsed() >= 1000) {
            const double n = double(std::max<qint64>(s.frames, 1));
            summary = QStringLiteral("[TextOutlinePerf] op=") + op + QStringLiteral(" frames=")
                      + QString::number(s.frames) + QStringLiteral(" avg.total=") + ms(s.total / n)
                      + QStringLiteral(" clear=") + ms(s.clear / n) + QStringLiteral(" glyph=") + ms(s.glyph / n)
                      + QStringLiteral(" raster=") + ms(s.raster / n) + QStringLiteral(" color=") + ms(s.color / n)
                      + QStringLiteral(" upload=") + ms(s.upload / n) + QStringLiteral(" avg.tiles=")
                      + QString::number(s.tiles / n, 'g', 6) + QStringLiteral(" avg.mpixels=")
                      + QString::number(s.pixels / n / 1e6, 'g', 6);
            s = OutlineOpStats();
        }
    }
    if (!sample.isEmpty())
        qCInfo(lcDorvik).noquote() << sample;
    if (!summary.isEmpty())
        qCInfo(lcDorvik).noquote() << summary;
}

qint64 pixelCount(const QVector<QImage>& images)
{
    qint64 n = 0;
    for (const QImage& image : images)
        n += qint64(image.width()) * image.height();
    return n;
}

QRectF scaled(const QRectF& r, double s)
{
    return QRectF(r.x() * s, r.y() * s, r.width() * s, r.height() * s);
}

bool opaque(const QColor& c)
{
    return c.isValid() && c.alpha() == 255;
}

// --- distance-field material -----------------------------------------------

class TextDistanceFieldShader : public GlyphAtlasInternal::AtlasShader {
public:
    void updateState(const RenderState& state, QSGMaterial* newMaterial, QSGMaterial*) override
    {
        auto* m = static_cast<TextDistanceFieldMaterial*>(newMaterial);
        updateCommon(state);
        QOpenGLShaderProgram* p = program();
        p->setUniformValue(m_fillSource, 1);
        p->setUniformValue(m_radius, GLfloat(m->radiusPx));
        p->setUniformValue(m_outlineColor, m->outlineColor);
        p->setUniformValue(m_fillColor, m->fillColor);
        p->setUniformValue(m_aaLimit, GLfloat(m->aaLimit));
        QOpenGLFunctions* f = QOpenGLContext::currentContext()->functions();
        f->glActiveTexture(GL_TEXTURE1);
        if (m->fillTexture)
            m->fillTexture->bind();
        f->glActiveTexture(GL_TEXTURE0);
        if (m->distanceTexture)
            m->distanceTexture->bind();
    }

protected:
    const char* fragmentShader() const override
    {
        return "#version 150\n"
               "in vec2 uv;\n"
               "uniform sampler2D source;\n"
               "uniform sampler2D fillSource;\n"
               "uniform float qt_Opacity;\n"
               "uniform float radiusPx;\n"
               "uniform vec4 outlineColor;\n"
               "uniform vec4 fillColor;\n"
               "uniform float aaLimit;\n"
               "out vec4 fragColor;\n"
               "void main() {\n"
               "    float d = texture(source, uv).r * 255.0;\n"
               "    float f = texture(fillSource, uv).r;\n"
               "    float aa = min(max(fwidth(d), 0.75), aaLimit);\n"
               "    float stroke = 1.0 - smoothstep(radiusPx - aa, radiusPx + aa, d);\n"
               "    float outside = stroke * (1.0 - f);\n"
               "    vec4 fill = vec4(fillColor.rgb * f * fillColor.a, f * fillColor.a);\n"
               "    float ao = outside * outlineColor.a;\n"
               "    vec4 outline = vec4(outlineColor.rgb * ao, ao);\n"
               "    fragColor = (fill + outline * (1.0 - fill.a)) * qt_Opacity;\n"
               "}\n";
    }
    void initialize() override
    {
        AtlasShader::initialize();
        QOpenGLShaderProgram* p = program();
        m_fillSource = p->uniformLocation("fillSource");
        m_radius = p->uniformLocation("radiusPx");
        m_outlineColor = p->uniformLocation("outlineColor");
        m_fillColor = p->uniformLocation("fillColor");
        m_aaLimit = p->uniformLocation("aaLimit");
    }

private:
    int m_fillSource = -1, m_radius = -1, m_outlineColor = -1, m_fillColor = -1, m_aaLimit = -1;
};

}  // namespace

QSGMaterialShader* TextDistanceFieldMaterial::createShader() const
{
    return new TextDistanceFieldShader;
}

int TextDistanceFieldMaterial::compare(const QSGMaterial* other) const
{
    const auto* o = static_cast<const TextDistanceFieldMaterial*>(other);
    if (distanceTexture != o->distanceTexture)
        return distanceTexture < o->distanceTexture ? -1 : 1;
    if (!qFuzzyCompare(radiusPx, o->radiusPx))
        return radiusPx < o->radiusPx ? -1 : 1;
    if (outlineColor != o->outlineColor)
        return outlineColor.rgba() < o->outlineColor.rgba() ? -1 : 1;
    if (fillColor != o->fillColor)
        return fillColor.rgba() < o->fillColor.rgba() ? -1 : 1;
    return 0;
}

TextDistanceFieldMaterial::~TextDistanceFieldMaterial()
{
    delete distanceTexture;
    delete fillTexture;
}

QSGMaterialType* TextDistanceFieldMaterial::type() const
{
    static QSGMaterialType type;
    return &type;
}

namespace {

void setMaterialState(TextDistanceFieldMaterial* m, double radius, const QColor& outline, const QColor& fill)
{
    m->radiusPx = radius;
    m->aaLimit = std::max(201.0 - radius, 0.75);
    m->outlineColor = outline;
    m->fillColor = fill;
}

void setTexturedRect(QSGGeometryNode* node, const QRectF& rect)
{
    auto* material = static_cast<TextDistanceFieldMaterial*>(node->material());
    const QRectF source = material && material->distanceTexture ? material->distanceTexture->normalizedTextureSubRect()
                                                                : QRectF(0, 0, 1, 1);
    QSGGeometry::updateTexturedRectGeometry(node->geometry(), rect, source);
    node->markDirty(QSGNode::DirtyGeometry);
}

// --- distance-field build --------------------------------------------------

QSemaphore& buildPermit()
{
    static QSemaphore permit(1);
    return permit;
}

std::atomic<int> g_rendering{0};
std::atomic<int> g_mostAtOnce{0};

}  // namespace

QThreadPool& CanvasTextDistanceFieldJob::pool()
{
    static QThreadPool* pool = [] {
        auto* p = new QThreadPool;
        p->setMaxThreadCount(1);
        p->setExpiryTimeout(-1);
        return p;
    }();
    return *pool;
}

int CanvasTextDistanceFieldJob::mostAtOnce()
{
    return g_mostAtOnce.load();
}

void CanvasTextDistanceFieldJob::start(const QSharedPointer<CanvasTextDistanceFieldJob>& job, const QPainterPath& path,
                                       bool underline, const TextOutlinePainter::LayoutInput& input, QQuickItem* item)
{
    QPointer<QQuickItem> guarded(item);
    // The GUI thread draws the same path as the raster outline, and lays out
    // text in the same font, meanwhile.
    TextOutlinePainter::LayoutInput own = input;
    own.font = unsharedFont(input.font);
    pool().start(QRunnable::create([job, path = unsharedPath(path), underline, input = std::move(own), guarded] {
        QSemaphore& permit = buildPermit();
        permit.acquire();
        QElapsedTimer timer;
        timer.start();
        QVector<TextOutlinePainter::DistanceFieldTile> tiles;
        bool success = false;
        if (job->cancelled.loadAcquire() == 0) {
            const int now = ++g_rendering;
            int most = g_mostAtOnce.load();
            while (now > most && !g_mostAtOnce.compare_exchange_weak(most, now)) {
            }
            success =
                TextOutlinePainter::renderDistanceFieldTiles(path, underline ? &input : nullptr, 100, 2, &tiles, 2048);
            --g_rendering;
        }
        {
            QMutexLocker lock(&job->mutex);
            job->tiles = std::move(tiles);
            job->success = success;
            job->elapsedNs = timer.nsecsElapsed();
        }
        permit.release();
        job->done.fetchAndStoreOrdered(1);
        if (QCoreApplication* app = QCoreApplication::instance()) {
            QMetaObject::invokeMethod(
                app,
                [guarded] {
                    if (guarded)
                        guarded->update();
                },
                Qt::QueuedConnection);
        }
    }));
}

CanvasTextNodeEngine::CanvasTextNodeEngine() = default;

CanvasTextNodeEngine::~CanvasTextNodeEngine()
{
    clear();
    if (m_buildJob)
        m_buildJob->cancelled.fetchAndStoreOrdered(1);
}

void CanvasTextNodeEngine::clear()
{
    for (QSGImageNode* node : qAsConst(m_outlineNodes))
        GlyphAtlasInternal::removeChild(m_parentNode, node);
    for (QSGGeometryNode* node : qAsConst(m_distanceFieldNodes))
        GlyphAtlasInternal::removeChild(m_parentNode, node);
    m_outlineNodes.clear();
    m_distanceFieldNodes.clear();
    m_parentNode = nullptr;
}

void CanvasTextNodeEngine::clearParent()
{
    m_parentNode = nullptr;
    m_outlineNodes.clear();
    m_distanceFieldNodes.clear();
}

void CanvasTextNodeEngine::invalidateOutlineCache()
{
    m_outlineValid = false;
    m_bakedOutlineWidth = -1;
    m_dragScale = 1;
    m_outlineTiles.clear();
    m_nodeRects.clear();
    m_coverageTiles.clear();
    m_coverageRects.clear();
    m_coverageFillColor = QColor();
    m_coverageValid = false;
    m_recolorPending = false;
}

void CanvasTextNodeEngine::invalidateDistanceField()
{
    ++m_buildGeneration;
    if (m_buildJob)
        m_buildJob->cancelled.fetchAndStoreOrdered(1);
    m_distanceFieldReady = false;
    m_distanceFieldTiles.clear();
    m_distanceFieldTileRects.clear();
    m_distanceFieldBounds = QRectF(0, 0, 0, 0);
}

void CanvasTextNodeEngine::invalidateGlyphCache()
{
    m_glyphPathValid = false;
    m_glyphPath = QPainterPath();
    m_layoutInput = TextOutlinePainter::LayoutInput();
    invalidateOutlineCache();
    invalidateDistanceField();
    m_distanceFieldScale = 1;
    m_bakedFrame = m_commitQuietPending = m_reapplyNodeRects = false;
    m_dirty = true;
}

void CanvasTextNodeEngine::invalidateLayoutGeometry()
{
    m_glyphPathValid = false;
    m_glyphPath = QPainterPath();
    m_layoutInput = TextOutlinePainter::LayoutInput();
    m_bakedFrame = false;
    m_commitQuietPending = false;
    m_dirty = true;
}

void CanvasTextNodeEngine::clearDirty()
{
    m_dirty = m_bakedFrame = m_commitQuietPending = false;
}

bool CanvasTextNodeEngine::isDirty() const
{
    return m_dirty || (!m_dragActive && buildFinished());
}

bool CanvasTextNodeEngine::buildRunning() const
{
    return m_buildJob && m_buildJob->done.loadAcquire() == 0;
}

bool CanvasTextNodeEngine::buildFinished() const
{
    return m_buildJob && m_buildJob->done.loadAcquire() != 0;
}

bool CanvasTextNodeEngine::holdsBakedOutline() const
{
    return m_outlineValid && (!m_outlineTiles.isEmpty() || (m_distanceFieldReady && !m_distanceFieldTiles.isEmpty()));
}

int CanvasTextNodeEngine::nodeCount() const
{
    int n = 0;
    for (auto* node : m_outlineNodes)
        n += node ? 1 : 0;
    for (auto* node : m_distanceFieldNodes)
        n += node ? 1 : 0;
    return n;
}

double CanvasTextNodeEngine::radiusPx() const
{
    return m_outlineWidth * 2.0 / std::max(m_distanceFieldScale, 0.0001);
}

void CanvasTextNodeEngine::setOutlineColor(const QColor& color)
{
    if (color == m_outlineColor)
        return;
    m_outlineColor = color;
    if (m_outlineWidth > 0) {
        m_bakedFrame = false;
        m_commitQuietPending = false;
        if (!m_distanceFieldReady) {
            if (m_coverageValid && color.alpha() == 255)
                m_recolorPending = true;
            else
                invalidateOutlineCache();
        }
        m_dirty = true;
    }
}

void CanvasTextNodeEngine::setOutlineWidth(double width)
{
    const double v = std::clamp(width, 0.0, 100.0);
    if (qFuzzyCompare(v, m_outlineWidth))
        return;
    m_outlineWidth = v;
    if (inScalingDrag() && holdsBakedOutline())
        return;
    m_bakedFrame = false;
    m_commitQuietPending = false;
    if (m_distanceFieldReady) {
        m_dirty = true;
    } else if (m_buildJob && m_outlineValid && !m_outlineTiles.isEmpty()) {
        m_dirty = m_buildJob->done.loadAcquire() != 0;
    } else {
        invalidateOutlineCache();
        m_dirty = true;
    }
}

void CanvasTextNodeEngine::setOutlineWidthValue(double width)
{
    m_outlineWidth = std::clamp(width, 0.0, 100.0);
}

void CanvasTextNodeEngine::setOutlineWidthInteractive(bool on)
{
    if (on == m_widthInteractive)
        return;
    m_widthInteractive = on;
    m_bakedFrame = false;
    m_commitQuietPending = false;
    if (!on && !m_distanceFieldReady) {
        if (buildRunning() && holdsBakedOutline())
            return;
        if (m_outlineValid && m_coverageValid && qFuzzyCompare(m_bakedOutlineWidth, m_outlineWidth))
            return;
        invalidateOutlineCache();
        if (m_outlineWidth > 0)
            m_dirty = true;
    }
}

void CanvasTextNodeEngine::setSize(double width, double height)
{
    if (qFuzzyCompare(width, m_boxWidth) && qFuzzyCompare(height, m_boxHeight))
        return;
    m_boxWidth = width;
    m_boxHeight = height;
    if ((inScalingDrag() || m_bakedFrame) && holdsBakedOutline())
        return;
    if (m_outlineWidth > 0)
        invalidateGlyphCache();
}

void CanvasTextNodeEngine::setDragMode(bool active, bool scaleOutline, bool reflow)
{
    if (active) {
        if (m_dragActive && m_dragScalesOutline == scaleOutline && m_dragReflow == reflow)
            return;
        m_dragActive = true;
        m_dragScalesOutline = scaleOutline;
        m_dragReflow = reflow;
        m_dragScale = 1;
        m_commitQuietPending = m_reapplyNodeRects = false;
        if (reflow) {
            m_bakedFrame = false;
            invalidateGlyphCache();
        } else if (scaleOutline && m_outlineWidth > 0 && !holdsBakedOutline()) {
            m_dirty = true;
        }
        return;
    }
    if (!m_dragScalesOutline) {
        if (m_dragReflow) {
            m_dragActive = m_dragScalesOutline = m_dragReflow = false;
            m_dragScale = 1;
            m_bakedFrame = false;
            invalidateGlyphCache();
        } else if (m_dragActive) {
            m_dragActive = false;
            m_dragScale = 1;
        }
        return;
    }
    m_dragActive = false;
    if (holdsBakedOutline()) {
        if (!qFuzzyCompare(m_dragScale, 1.0)) {
            for (QRectF& r : m_nodeRects)
                r = scaled(r, m_dragScale);
            if (m_distanceFieldReady && m_distanceFieldBounds.width() > 0 && m_distanceFieldBounds.height() > 0)
                m_distanceFieldBounds = scaled(m_distanceFieldBounds, m_dragScale);
            m_distanceFieldScale *= m_dragScale;
        }
        m_bakedOutlineWidth = m_outlineWidth;
        m_dragScale = 1;
        m_dragScalesOutline = m_dragReflow = false;
        m_commitQuietPending = true;
        m_reapplyNodeRects = true;
        m_bakedFrame = true;
        m_dirty = false;
    } else {
        const bool wasReflow = m_dragReflow;
        m_dragScalesOutline = m_dragReflow = false;
        m_dragScale = 1;
        if (wasReflow) {
            m_bakedFrame = false;
            invalidateGlyphCache();
        }
    }
}

void CanvasTextNodeEngine::setOutlineDragScale(double scale)
{
    const double s = std::max(scale, 0.01);
    if (!qFuzzyCompare(s, m_dragScale))
        m_dragScale = s;
}

bool CanvasTextNodeEngine::applyOutlineDragScale()
{
    const int count = m_distanceFieldReady ? m_distanceFieldNodes.size() : m_outlineNodes.size();
    if (count == 0 || !m_outlineValid || !m_dragScalesOutline)
        return false;
    for (int i = 0; i < count && i < m_nodeRects.size(); ++i)
        setCachedNodeRect(i, scaled(m_nodeRects.at(i), m_dragScale));
    return true;
}

void CanvasTextNodeEngine::setCachedNodeRect(int index, const QRectF& rect)
{
    if (m_distanceFieldReady) {
        if (index < 0 || index >= m_distanceFieldNodes.size() || !m_distanceFieldNodes.at(index))
            return;
        setTexturedRect(m_distanceFieldNodes.at(index), rect);
    } else {
        if (index < 0 || index >= m_outlineNodes.size() || !m_outlineNodes.at(index))
            return;
        m_outlineNodes.at(index)->setRect(rect);
    }
}

bool CanvasTextNodeEngine::takeOutlineCommitQuiet()
{
    const bool quiet = m_commitQuietPending;
    m_commitQuietPending = false;
    if (m_reapplyNodeRects) {
        for (int i = 0; i < m_nodeRects.size(); ++i)
            setCachedNodeRect(i, m_nodeRects.at(i));
        m_reapplyNodeRects = false;
    }
    return quiet && !buildFinished();
}

bool CanvasTextNodeEngine::consumeBakedFrame()
{
    if (!m_bakedFrame || !holdsBakedOutline())
        return false;
    if (m_dirty) {
        m_bakedFrame = false;
        return false;
    }
    return !buildFinished();
}

QRectF CanvasTextNodeEngine::cachedOutlineBounds() const
{
    const bool scaling = inScalingDrag();
    if (m_distanceFieldReady && m_distanceFieldBounds.width() > 0 && m_distanceFieldBounds.height() > 0) {
        const double m = scaling ? std::max(m_bakedOutlineWidth, 0.0) : m_outlineWidth;
        const QRectF grown = m_distanceFieldBounds.adjusted(-m, -m, m, m);
        return scaling ? scaled(grown, m_dragScale) : grown;
    }
    QRectF all;
    for (const QRectF& r : m_nodeRects)
        all = all | (scaling ? scaled(r, m_dragScale) : r);
    return m_nodeRects.isEmpty() ? QRectF(0, 0, 0, 0) : all;
}

QImage CanvasTextNodeEngine::recolorCoverage(const QImage& coverage, const QColor& outline, const QColor& fill)
{
    const QImage src = coverage.format() == QImage::Format_ARGB32_Premultiplied
                           ? coverage
                           : coverage.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage out(src.size(), QImage::Format_ARGB32_Premultiplied);
    if (out.isNull())
        return out;
    const int ro = outline.red(), go = outline.green(), bo = outline.blue();
    const int rf = fill.red(), gf = fill.green(), bf = fill.blue();
    uchar* const base = out.bits();
    const qsizetype stride = out.bytesPerLine();
    auto row = [&](int y) {
        const QRgb* s = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        QRgb* d = reinterpret_cast<QRgb*>(base + y * stride);
        for (int x = 0; x < src.width(); ++x) {
            const int r = qRed(s[x]);
            const int g = qGreen(s[x]);
            d[x] = qRgba((r * ro + g * rf + 127) / 255, (r * go + g * gf + 127) / 255, (r * bo + g * bf + 127) / 255,
                         std::min(r + g, 255));
        }
    };
    if (qint64(src.width()) * src.height() < 1000000) {
        for (int y = 0; y < src.height(); ++y)
            row(y);
    } else {
        QVector<int> rows(src.height());
        std::iota(rows.begin(), rows.end(), 0);
        QtConcurrent::blockingMap(rows, [&row](int y) { row(y); });
    }
    return out;
}

bool CanvasTextNodeEngine::rebuildFromColorCoverage(const QColor& fill, const QPointF& origin)
{
    if (!m_coverageValid || m_coverageTiles.isEmpty() || !opaque(m_outlineColor) || !opaque(fill)
        || fill != m_coverageFillColor)
        return false;
    QVector<QImage> tiles;
    tiles.reserve(m_coverageTiles.size());
    for (const QImage& coverage : qAsConst(m_coverageTiles))
        tiles.append(recolorCoverage(coverage, m_outlineColor, fill));
    m_outlineTiles = tiles;
    m_nodeRects.clear();
    for (const QRectF& r : qAsConst(m_coverageRects))
        m_nodeRects.append(r.translated(origin));
    m_outlineValid = true;
    m_recolorPending = false;
    return true;
}

void CanvasTextNodeEngine::appendOutlineNodes(QQuickWindow* window, QSGNode* parent, const QVector<QRectF>& rects)
{
    if (!window || !parent || m_outlineTiles.isEmpty() || m_outlineTiles.size() != rects.size())
        return;
    for (int i = 0; i < m_outlineTiles.size(); ++i) {
        const QImage& image = m_outlineTiles.at(i);
        const QRectF& rect = rects.at(i);
        QSGImageNode* recorded = nullptr;
        if (!image.isNull() && rect.width() > 0 && rect.height() > 0) {
            QSGTexture* texture = window->createTextureFromImage(
                image, QQuickWindow::CreateTextureOptions(QQuickWindow::TextureHasAlphaChannel
                                                          | QQuickWindow::TextureHasMipmaps));
            if (texture) {
                QSGImageNode* node = window->createImageNode();
                node->setTexture(texture);
                node->setOwnsTexture(true);
                node->setRect(rect);
                node->setFiltering(QSGTexture::Linear);
                node->setMipmapFiltering(QSGTexture::Linear);
                parent->appendChildNode(node);
                recorded = node;
            }
        }
        m_outlineNodes.append(recorded);
    }
}

void CanvasTextNodeEngine::appendDistanceFieldNodes(QQuickWindow* window, QSGNode* parent, const QColor& fill)
{
    if (!window || !parent || m_distanceFieldTiles.isEmpty() || m_distanceFieldTiles.size() != m_nodeRects.size())
        return;
    for (int i = 0; i < m_distanceFieldTiles.size(); ++i) {
        const QImage& tile = m_distanceFieldTiles.at(i);
        const QRectF& rect = m_nodeRects.at(i);
        QSGGeometryNode* recorded = nullptr;
        if (!tile.isNull() && rect.width() > 0 && rect.height() > 0) {
            const GlyphAtlasInternal::TexturePair textures = GlyphAtlasInternal::makeTexturePair(
                [window](const QImage& i, QQuickWindow::CreateTextureOptions o) {
                    return window->createTextureFromImage(i, o);
                },
                tile, CanvasGlyphAtlasRenderer::coverageImage(tile));
            if (textures) {
                auto* geometry = new QSGGeometry(QSGGeometry::defaultAttributes_TexturedPoint2D(), 4);
                geometry->setDrawingMode(QSGGeometry::DrawTriangleStrip);
                auto* material = new TextDistanceFieldMaterial;
                material->distanceTexture = textures.field;
                material->fillTexture = textures.fill;
                setMaterialState(material, radiusPx(), m_outlineColor, fill);
                auto* node = new QSGGeometryNode;
                node->setGeometry(geometry);
                node->setMaterial(material);
                node->setFlags(QSGNode::OwnsGeometry | QSGNode::OwnsMaterial);
                setTexturedRect(node, rect);
                parent->appendChildNode(node);
                recorded = node;
            }
        }
        m_distanceFieldNodes.append(recorded);
    }
}

void CanvasTextNodeEngine::updateDistanceFieldMaterials(const QColor& fill)
{
    for (QSGGeometryNode* node : qAsConst(m_distanceFieldNodes)) {
        if (!node)
            continue;
        setMaterialState(static_cast<TextDistanceFieldMaterial*>(node->material()), radiusPx(), m_outlineColor, fill);
        node->markDirty(QSGNode::DirtyMaterial);
    }
}

void CanvasTextNodeEngine::rebuild(QQuickWindow* window, QSGNode* parent, QQuickItem* item,
                                   const TextOutlinePainter::LayoutInput& input,
                                   const TextOutlinePainter::PaintOptions& options, const QPointF& origin,
                                   const QPainterPath* path)
{
    if (!window || !parent)
        return;
    QElapsedTimer total;
    total.start();
    OutlineTimes times;
    consumeDistanceFieldBuild(origin);
    const bool havePath = path && !path->isEmpty();
    if (m_outlineWidth <= 0 || m_boxWidth <= 0 || m_boxHeight <= 0 || (input.text.isEmpty() && !havePath)) {
        clear();
        m_dirty = false;
        return;
    }
    const QColor fill = options.fillColor;
    auto finish = [&](const QString& op, qint64 tiles, qint64 pixels) {
        times.total = total.nsecsElapsed();
        m_lastOp = op;
        recordOutlinePerf(op, times, tiles, pixels);
        m_dirty = false;
    };

    if (m_distanceFieldReady && !m_distanceFieldTiles.isEmpty()) {
        if (parent == m_parentNode && m_distanceFieldNodes.size() == m_distanceFieldTiles.size()
            && !m_distanceFieldNodes.isEmpty()) {
            for (int i = 0; i < m_nodeRects.size(); ++i)
                setCachedNodeRect(i, m_nodeRects.at(i));
            updateDistanceFieldMaterials(fill);
        } else {
            clear();
            m_parentNode = parent;
            appendDistanceFieldNodes(window, parent, fill);
        }
        m_outlineValid = true;
        m_bakedOutlineWidth = m_outlineWidth;
        finish(QStringLiteral("distance-uniform"), m_distanceFieldNodes.size(), 0);
        return;
    }

    QElapsedTimer step;
    step.start();
    clear();
    m_parentNode = parent;
    times.clear = step.nsecsElapsed();

    if (m_recolorPending) {
        step.restart();
        if (rebuildFromColorCoverage(fill, origin)) {
            times.color = step.nsecsElapsed();
            step.restart();
            appendOutlineNodes(window, parent, m_nodeRects);
            times.upload = step.nsecsElapsed();
            finish(QStringLiteral("color"), m_outlineTiles.size(), pixelCount(m_outlineTiles));
            return;
        }
    }
    if (inScalingDrag() && m_outlineValid && !m_outlineTiles.isEmpty()) {
        QVector<QRectF> rects;
        for (const QRectF& r : qAsConst(m_nodeRects))
            rects.append(scaled(r, m_dragScale));
        appendOutlineNodes(window, parent, rects);
        finish(QStringLiteral("box-scale-reupload"), m_outlineTiles.size(), pixelCount(m_outlineTiles));
        return;
    }
    if (m_bakedFrame && m_outlineValid && !m_outlineTiles.isEmpty() && !inReflowDrag()) {
        appendOutlineNodes(window, parent, m_nodeRects);
        finish(QStringLiteral("baked-reupload"), m_outlineTiles.size(), pixelCount(m_outlineTiles));
        return;
    }

    step.restart();
    TextOutlinePainter::PaintOptions raster = options;
    raster.outlineColor = m_outlineColor;
    raster.outlineWidth = m_outlineWidth;
    raster.antialias = true;
    raster.scale = 2;
    if (havePath) {
        m_glyphPath = *path;
        m_layoutInput = input;
        m_glyphPathValid = true;
    } else if (!m_glyphPathValid) {
        m_glyphPath = TextOutlinePainter::buildGlyphPath(input);
        m_layoutInput = input;
        m_glyphPathValid = !m_glyphPath.isEmpty();
    }
    const bool coverageMode = opaque(m_outlineColor) && opaque(fill);
    startDistanceFieldBuild(item, raster);
    if (coverageMode) {
        raster.outlineColor = QColor(255, 0, 0, 255);
        raster.fillColor = QColor(0, 255, 0, 255);
    }
    times.glyph = step.nsecsElapsed();
    if (m_glyphPathValid) {
        step.restart();
        QVector<TextOutlinePainter::RasterTile> tiles;
        const bool rendered = TextOutlinePainter::renderToTiles(m_glyphPath, raster, &tiles, 4096,
                                                                options.underline ? &m_layoutInput : nullptr);
        times.raster = step.nsecsElapsed();
        if (rendered) {
            step.restart();
            QVector<QImage> images;
            QVector<QRectF> rects;
            for (const auto& tile : qAsConst(tiles)) {
                images.append(tile.image);
                rects.append(tile.rect);
            }
            if (coverageMode) {
                m_coverageTiles = images;
                m_coverageRects = rects;
                m_coverageFillColor = fill;
                m_coverageValid = true;
                m_recolorPending = true;
                if (!rebuildFromColorCoverage(fill, origin)) {
                    m_outlineTiles = images;
                    m_nodeRects.clear();
                    for (const QRectF& r : qAsConst(rects))
                        m_nodeRects.append(r.translated(origin));
                }
            } else {
                m_outlineTiles = images;
                m_nodeRects.clear();
                for (const QRectF& r : qAsConst(rects))
                    m_nodeRects.append(r.translated(origin));
                m_recolorPending = false;
            }
            times.color = step.nsecsElapsed();
            m_outlineValid = true;
            m_bakedOutlineWidth = m_outlineWidth;
            m_dragScale = 1;
            step.restart();
            appendOutlineNodes(window, parent, m_nodeRects);
            times.upload = step.nsecsElapsed();
        }
    }
    const QString op = m_widthInteractive ? QStringLiteral("width")
                       : inReflowDrag()   ? QStringLiteral("box-reflow")
                                          : QStringLiteral("stable");
    finish(op, m_outlineTiles.size(), pixelCount(m_outlineTiles));
}

void CanvasTextNodeEngine::rebuildFill(QQuickWindow* window, QSGNode* parent, const QPainterPath& path,
                                       const QColor& color, const QPointF& origin)
{
    if (!window || !parent)
        return;
    clear();
    m_parentNode = parent;
    const QRectF b = path.boundingRect();
    if (!path.isEmpty() && color.isValid() && color.alpha() > 0 && m_boxWidth > 0 && m_boxHeight > 0 && b.width() > 0
        && b.height() > 0) {
        double s = 4;
        int W = std::max(1, int(std::ceil(4 * b.width())));
        int H = std::max(1, int(std::ceil(4 * b.height())));
        if (W > 2048 || H > 2048) {
            const double k = 2048.0 / std::max(W, H);
            s = 4 * k;
            W = std::max(1, int(std::ceil(W * k)));
            H = std::max(1, int(std::ceil(H * k)));
        }
        QImage image(W, H, QImage::Format_ARGB32_Premultiplied);
        if (!image.isNull()) {
            image.fill(Qt::transparent);
            {
                QPainter painter(&image);
                painter.setRenderHint(QPainter::Antialiasing, true);
                painter.setRenderHint(QPainter::TextAntialiasing, true);
                painter.translate(-s * b.x(), -s * b.y());
                painter.scale(s, s);
                painter.fillPath(path, QBrush(color));
            }
            m_outlineTiles = {image};
            m_nodeRects = {QRectF(origin + b.topLeft(), b.size())};
            m_outlineValid = true;
            m_dragScale = 1;
            appendOutlineNodes(window, parent, m_nodeRects);
        }
    }
    m_dirty = false;
}

void CanvasTextNodeEngine::startDistanceFieldBuild(QQuickItem* item, const TextOutlinePainter::PaintOptions& options)
{
    if (!item || !m_glyphPathValid || m_glyphPath.isEmpty() || m_distanceFieldReady || m_buildJob)
        return;
    m_buildJob.reset(new CanvasTextDistanceFieldJob);
    m_buildJob->generation = m_buildGeneration;
    CanvasTextDistanceFieldJob::start(m_buildJob, m_glyphPath, options.underline, m_layoutInput, item);
}

bool CanvasTextNodeEngine::consumeDistanceFieldBuild(const QPointF& origin)
{
    const QSharedPointer<CanvasTextDistanceFieldJob> job = m_buildJob;
    if (!job || job->done.loadAcquire() == 0)
        return false;
    QVector<TextOutlinePainter::DistanceFieldTile> tiles;
    bool success = false;
    int generation = 0;
    qint64 elapsed = 0;
    {
        QMutexLocker lock(&job->mutex);
        tiles = std::move(job->tiles);
        job->tiles.clear();
        success = job->success;
        generation = job->generation;
        elapsed = job->elapsedNs;
    }
    m_buildJob.reset();
    if (!success || generation != m_buildGeneration || tiles.isEmpty())
        return false;
    m_distanceFieldTiles.clear();
    m_distanceFieldTileRects.clear();
    m_nodeRects.clear();
    const bool rescale = !qFuzzyCompare(m_distanceFieldScale, 1.0);
    QRectF united;
    qint64 pixels = 0;
    for (const auto& tile : qAsConst(tiles)) {
        m_distanceFieldTiles.append(tile.image);
        m_distanceFieldTileRects.append(tile.rect);
        const QRectF node(tile.rect.topLeft() + origin, tile.rect.size());
        m_nodeRects.append(rescale ? scaled(node, m_distanceFieldScale) : node);
        united = united | tile.rect;
        pixels += qint64(tile.image.width()) * tile.image.height();
    }
    const QRectF bounds(origin + united.topLeft() + QPointF(101, 101), united.size() - QSizeF(202, 202));
    m_distanceFieldBounds = rescale ? scaled(bounds, m_distanceFieldScale) : bounds;
    m_distanceFieldReady = true;
    m_outlineValid = true;
    m_bakedOutlineWidth = m_outlineWidth;
    m_outlineTiles.clear();
    m_coverageTiles.clear();
    m_coverageRects.clear();
    m_coverageValid = false;
    m_recolorPending = false;
    qCInfo(lcDorvik).noquote() << QStringLiteral("[TextOutlinePerf] sample op=distance-build total=")
                                      + QString::number(double(elapsed) / 1e6, 'g', 6) + QStringLiteral("ms tiles=")
                                      + QString::number(m_distanceFieldTiles.size()) + QStringLiteral(" mpixels=")
                                      + QString::number(double(pixels) / 1e6, 'g', 6);
    return true;
}
