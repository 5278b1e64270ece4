#pragma once
// GPU drawing of a canvas text's colour glyph clusters (emoji), with the
// same optional outline as its plain glyphs: the twin of
// CanvasGlyphAtlasRenderer (same raster scale, spread, three levels of work,
// runs, quads and resize preview), fed by the process-wide
// ColorGlyphCache. Per page pair (distance fields and colour images, 1024 ×
// 1024 texels each) one outline node and one colour node per text run;
// nodes hold at most 16,384 quads.
//
// Differences from the plain renderer: clusters are packed tallest first,
// each into the first page with room; a new atlas is built aside and
// installed only on success, so a failed build (a texture that cannot be
// made) keeps the previous emoji on screen; an outline wider than the
// spread allows is not refused but limited to spread − 6 texels; a changed
// content node waits for missing entries instead of building at once; the
// prewarm request id is the item's address XOR 0x434F4C52, so it differs
// from the plain renderer's; clear() resets the spread. No log lines.
//
// origin, bounds and the preview scale are guarded by a mutex (visibleBounds
// is read from the GUI thread too); everything else is used only from the
// scene-graph synchronisation and the item's destructor.

#include "GlyphAtlasRendererBase.h"
#include "TextLayoutEngine.h"

#include <QColor>
#include <QHash>
#include <QMutex>
#include <QPair>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSharedPointer>
#include <QString>
#include <QVector>

#include <memory>
#include <vector>

class QQuickItem;
class QQuickWindow;
class QSGNode;
class QSGTexture;

// Placement: a cluster's tile; its offset is the entry's, relative to the
// cluster origin.
class CanvasColorGlyphAtlasRenderer : public GlyphAtlasRendererBase {
public:
    // Where a tile of a packing goes.
    struct PackedTile {
        int page = 0;
        QPoint at;
    };

    static constexpr quint64 kRequestSalt = 0x434F4C52;  // "COLR"

    CanvasColorGlyphAtlasRenderer();
    ~CanvasColorGlyphAtlasRenderer();

    bool prepareResources(QQuickWindow* window, QQuickItem* item, QSGNode* node,
                          const QVector<TextLayoutEngine::ColorGlyphInstance>& glyphs, qreal outlineWidth,
                          bool resetSpread = false);
    bool rebuild(QQuickWindow* window, QQuickItem* item, QSGNode* node,
                 const QVector<TextLayoutEngine::ColorGlyphInstance>& glyphs, const QColor& outlineColor,
                 qreal outlineWidth, const QPointF& origin, bool resetSpread = false);
    bool rebuildAtlas(QQuickWindow* window, QSGNode* node, const QVector<TextLayoutEngine::ColorGlyphInstance>& glyphs,
                      qreal scale, int spread);
    void updateGeometry(const QVector<TextLayoutEngine::ColorGlyphInstance>& glyphs, const QPointF& origin);
    void updateMaterial(const QColor& outlineColor, qreal radius);
    void setVisible(bool visible);
    void applyScale(qreal scale);
    void commitScale(qreal scale);
    QRectF visibleBounds() const;
    void clear();
    void abandon();

    quint64 prewarmRequest() const { return m_prewarmRequest; }
    QVector<QSGGeometryNode*> outlineNodes() const;

    // Makes the page textures (null: the window's createTextureFromImage);
    // a failing factory shows that a failed upload keeps the atlas.
    using TextureFactory = QSGTexture* (*)(QQuickWindow* window, const QImage& image, int options);
    static void setTextureFactory(TextureFactory factory);

    static quint64 requestIdFor(const QQuickItem* item) { return quint64(quintptr(item)) ^ kRequestSalt; }
    // The scale used for a set of clusters: the per-cluster caps, rounded to
    // eighths and at most the raster scale, at least 0.5.
    static qreal usableScale(const QVector<TextLayoutEngine::ColorGlyphInstance>& glyphs, qreal rasterScale,
                             int spread);
    // Tallest first (then widest), each into the first page with room; the
    // places in the order of the given sizes.
    static QVector<PackedTile> pack(const QVector<QSize>& sizes);
    static QPointF anchorOf(const TextLayoutEngine::ColorGlyphInstance& glyph);
    static quint64 geometryHash(const QVector<TextLayoutEngine::ColorGlyphInstance>& glyphs, const QPointF& origin);

private:
    Choice choose(QQuickWindow* window, QQuickItem* item, QSGNode* node,
                  const QVector<TextLayoutEngine::ColorGlyphInstance>& glyphs, qreal outlineWidth,
                  bool resetSpread) const;
    void adoptRequest(quint64 id);
    void ensureChunk(AtlasPage& page, Chunk& chunk, bool colorPass, int count);
    // Rewrites the quads when the clusters or the origin moved; whether it did.
    bool refreshGeometry(const QVector<TextLayoutEngine::ColorGlyphInstance>& glyphs, const QPointF& origin);
    void storeBounds(const QVector<TextLayoutEngine::ColorGlyphInstance>& glyphs, qreal outlineWidth,
                     const QPointF& origin);

    mutable QMutex m_scaleMutex;  // guards the three below
    QRectF m_bounds;
    QPointF m_origin;
    qreal m_previewScale = 1.0;
    quint64 m_prewarmRequest = 0;
};
