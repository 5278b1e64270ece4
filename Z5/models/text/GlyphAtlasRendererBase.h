#pragma once
// What the two glyph atlas renderers of the canvas text
// (CanvasGlyphAtlasRenderer, CanvasColorGlyphAtlasRenderer) hold and do
// alike: the atlas pages with their nodes, the placements of the cache
// keys, the signature, raster scale, spread and outline radius of the
// atlas, its state flags, and the node work on them (visibility, resize
// preview, lay-out, forgetting). The renderers keep their own materials,
// bounds and origin. Not part of the text library's interface.

#include "GlyphAtlasInternal.h"

#include <QHash>
#include <QPair>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVector>

class QSGNode;

class GlyphAtlasRendererBase {
public:
    struct Placement {
        int page = 0;
        QRect rect;      // the tile in the page, texels
        QPointF offset;  // the tile's top-left relative to the glyph's anchor, layout units
        QSizeF size;     // the tile's extent, layout units
    };

    // Every fill node (first text position, node), pages and runs in order.
    QVector<QPair<int, QSGNode*>> fillNodes() const { return GlyphAtlasInternal::fillNodesOf(m_pages); }
    void invalidate() { m_atlasValid = false; }

    bool atlasValid() const { return m_atlasValid; }
    bool prewarmPending() const { return m_prewarmPending; }
    bool prewarmStale() const { return m_prewarmStale; }
    int pageCount() const { return int(m_pages.size()); }
    qreal rasterScale() const { return m_rasterScale; }
    int spread() const { return m_spread; }
    qreal radius() const { return m_radius; }
    QSGNode* parentNode() const { return m_parentNode; }
    const QHash<QString, Placement>& placements() const { return m_placements; }

protected:
    using Chunk = GlyphAtlasInternal::Chunk;
    using AtlasPage = GlyphAtlasInternal::AtlasPage;
    // The raster scale and spread a build uses; sameNode: the atlas was
    // built for the same content node.
    struct Choice {
        bool sameNode = false;
        qreal scale = 2;
        int spread = 16;
    };

    GlyphAtlasRendererBase() = default;
    ~GlyphAtlasRendererBase() = default;
    GlyphAtlasRendererBase(const GlyphAtlasRendererBase&) = delete;
    GlyphAtlasRendererBase& operator=(const GlyphAtlasRendererBase&) = delete;

    // Stores the visibility; when it changed, show(chunk, fill, shown) sets
    // each node's material and the node is marked dirty.
    template <typename Show>
    void showLayers(bool visible, Show show)
    {
        if (visible == m_visible)
            return;
        m_visible = visible;
        GlyphAtlasInternal::forEachChunk(m_pages, [&](Chunk& chunk, bool fill) {
            if (!chunk.node)
                return;
            show(chunk, fill, GlyphAtlasInternal::layerShown(m_visible, fill, m_radius));
            chunk.node->markDirty(QSGNode::DirtyMaterial);
        });
    }

    // Writes the quads of the glyphs at the origin into the pages' nodes
    // (keyOf: a glyph's cache key, anchorOf: its anchor, ensure: makes a
    // chunk's node); nodes left without quads are removed.
    template <typename Glyph, typename KeyOf, typename AnchorOf, typename Ensure>
    void layOut(const QVector<Glyph>& glyphs, const QPointF& origin, KeyOf keyOf, AnchorOf anchorOf, Ensure ensure)
    {
        GlyphAtlasInternal::layOutPages(
            m_pages, m_placements, glyphs, origin, keyOf, anchorOf, ensure,
            [this](QSGGeometryNode* node) { GlyphAtlasInternal::removeChild(m_parentNode, node); });
    }

    // The resize preview of every node about the origin, and its commit.
    void previewNodes(const QPointF& origin, qreal scale);
    void commitNodes(const QPointF& origin, qreal scale);
    // The bounds as a preview scale about the origin shows them.
    static QRectF previewBounds(const QRectF& bounds, const QPointF& origin, qreal previewScale);
    // What a built atlas holds besides its pages: the signature (the
    // placed keys, sorted here), the content node, the raster scale and the
    // spread.
    void adoptAtlas(QVector<QString> placed, QSGNode* node, qreal scale, int spread);
    // Takes every node out of the content node.
    void removeNodes();
    // Forgets the pages, placements, signature and content node; the atlas
    // is invalid and no prewarm is pending.
    void forgetAtlas();

    // The atlas: its pages, whether it is current, its content node, raster
    // scale and spread, and the keys it holds (sorted).
    GlyphAtlasInternal::Pages m_pages;
    bool m_atlasValid = false;
    QSGNode* m_parentNode = nullptr;
    qreal m_rasterScale = 2.0;
    int m_spread = 0;
    QVector<QString> m_signature;
    // The outline radius (texels) the materials draw, the layers' visibility,
    // the hash of the geometry last written and where each key lies.
    qreal m_radius = 0.0;
    bool m_visible = true;
    quint64 m_geometryHash = 0;
    QHash<QString, Placement> m_placements;
    // Cache work asked for and not yet built into the atlas.
    bool m_prewarmPending = false;
    bool m_prewarmStale = false;
};
