#include "GlyphAtlasRendererBase.h"

#include <algorithm>
#include <utility>

void GlyphAtlasRendererBase::previewNodes(const QPointF& origin, qreal scale)
{
    GlyphAtlasInternal::forEachChunk(
        m_pages, [&](Chunk& chunk, bool) { GlyphAtlasInternal::previewChunk(chunk, origin, scale); });
}

void GlyphAtlasRendererBase::commitNodes(const QPointF& origin, qreal scale)
{
    GlyphAtlasInternal::forEachChunk(
        m_pages, [&](Chunk& chunk, bool) { GlyphAtlasInternal::commitChunk(chunk, origin, scale); });
}

QRectF GlyphAtlasRendererBase::previewBounds(const QRectF& bounds, const QPointF& origin, qreal previewScale)
{
    if (bounds.width() > 0 && bounds.height() > 0 && !qFuzzyCompare(previewScale, 1.0))
        return GlyphAtlasInternal::scaledAbout(bounds, origin, previewScale);
    return bounds;
}

void GlyphAtlasRendererBase::adoptAtlas(QVector<QString> placed, QSGNode* node, qreal scale, int spread)
{
    std::sort(placed.begin(), placed.end());
    m_signature = std::move(placed);
    m_parentNode = node;
    m_rasterScale = scale;
    m_spread = spread;
}

void GlyphAtlasRendererBase::removeNodes()
{
    GlyphAtlasInternal::forEachChunk(
        m_pages, [this](Chunk& chunk, bool) { GlyphAtlasInternal::removeChild(m_parentNode, chunk.node); });
}

void GlyphAtlasRendererBase::forgetAtlas()
{
    m_pages.clear();
    m_placements.clear();
    m_signature.clear();
    m_parentNode = nullptr;
    m_atlasValid = false;
    m_prewarmPending = m_prewarmStale = false;
}
