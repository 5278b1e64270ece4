#pragma once
// GPU drawing of a canvas text's plain (single-colour) glyphs, with an
// optional outline, from per-glyph distance fields.
//
// The renderer picks a raster scale (2, or 4 when the item is shown larger
// than 1.6 device pixels a unit; it only grows for one content node) and a
// distance range ("spread": 16, 32, 64, 128 or 254 texels; it only grows for
// one content node) for the zoom and the outline width, takes one field per
// distinct glyph from the process-wide GlyphDistanceFieldCache (preferably
// prewarmed in the background, the item's "update" slot being called when
// they are ready), packs them into 1024 × 1024 atlas pages and builds
// geometry nodes under the item's content node: per page the outline
// ("stroke") of all its glyphs, and one fill node per run of consecutive
// text (so that the item can put colour glyphs between them). A node holds
// at most 16,384 glyph quads (16-bit indices); more glyphs of one page are
// spread over several nodes. Three levels of work, cheapest first: uniforms
// only, new vertex data, new atlas. A live resize only scales vertex
// positions (applyScale / commitScale).
//
// Called by the item while its scene-graph content is synchronised (GUI
// thread blocked); no lock. The GLSL "#version 150" shader needs Qt Quick's
// OpenGL scene graph. When the item's node tree is dropped and made anew,
// the item calls abandon() so that the renderer forgets the old nodes.
//
// Logs "[TextGlyphAtlasPerf] op=..." (info, at most one a second besides
// the first) and, with DORVIK_TEXT_PERF_DETAIL above 0,
// "[TextGlyphAtlasDetail] ..." lines.

#include "GlyphAtlasRendererBase.h"
#include "TextLayoutEngine.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QPair>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSharedPointer>
#include <QSizeF>
#include <QString>
#include <QVector>

#include <memory>
#include <vector>

class QQuickItem;
class QQuickWindow;
class QSGGeometryNode;
class QSGNode;
class QSGTexture;

// Placement: a glyph's tile; its offset is the field's top-left relative to
// the pen position.
class CanvasGlyphAtlasRenderer : public GlyphAtlasRendererBase {
public:
    // Atlas page geometry.
    static constexpr int kPageSize = GlyphAtlasInternal::kPageSize;
    static constexpr int kTileGap = GlyphAtlasInternal::kTileGap;
    static constexpr int kTileEnd = GlyphAtlasInternal::kTileEnd;
    static constexpr int kMaxTile = GlyphAtlasInternal::kMaxTile;
    // Glyph quads one node addresses with 16-bit indices.
    static constexpr int kMaxQuadsPerNode = GlyphAtlasInternal::kMaxQuads;

    CanvasGlyphAtlasRenderer();
    ~CanvasGlyphAtlasRenderer();

    bool prepareResources(QQuickWindow* window, QQuickItem* item, QSGNode* node,
                          const QVector<TextLayoutEngine::GlyphInstance>& glyphs, qreal outlineWidth);
    bool rebuild(QQuickWindow* window, QQuickItem* item, QSGNode* node,
                 const QVector<TextLayoutEngine::GlyphInstance>& glyphs, const QColor& outlineColor, qreal outlineWidth,
                 const QColor& fillColor, bool fillInnerContour, const QPointF& origin);
    bool rebuildAtlas(QQuickWindow* window, QSGNode* node, const QVector<TextLayoutEngine::GlyphInstance>& glyphs,
                      qreal scale, int spread);
    void updateGeometry(const QVector<TextLayoutEngine::GlyphInstance>& glyphs, const QPointF& origin);
    void updateMaterials(const QColor& outlineColor, qreal radius, const QColor& fillColor, bool fillInnerContour);
    void setVisible(bool visible);
    void applyScale(qreal scale);
    void commitScale(qreal scale);
    QRectF visibleBounds() const;
    void clear();
    void abandon();

    QRectF bounds() const { return m_bounds; }
    // The op of the last rebuild that logged ("atlas-build", "geometry", ...).
    QString lastOp() const { return m_lastOp; }
    // The stroke nodes of every page, in order (for tests and diagnostics).
    QVector<QSGGeometryNode*> strokeNodes() const;

    // The rules, usable on their own.
    static qreal renderScale(QQuickWindow* window, QQuickItem* item);
    static qreal chooseRasterScale(QQuickWindow* window, QQuickItem* item, bool sameNode, qreal current);
    static int spreadFor(qreal outlineWidth, qreal scale, qreal renderScale);
    static qreal cappedScale(const QVector<TextLayoutEngine::GlyphInstance>& glyphs, qreal scale, int spread);
    static QVector<QString> signatureOf(const QVector<TextLayoutEngine::GlyphInstance>& glyphs, qreal scale,
                                        int spread);
    static quint64 geometryHash(const QVector<TextLayoutEngine::GlyphInstance>& glyphs, const QPointF& origin);
    // Premultiplied white with the blue channel (fill coverage) as alpha.
    static QImage coverageImage(const QImage& image);
    // Resets the outer ring of a tile to "far, no hole, no fill".
    static void clearTileBorder(QImage& page, const QRect& tile, int width);
    static bool blitTile(QImage& page, const QImage& tile, int x, int y);
    static QImage newPageImage();

private:
    Choice choose(QQuickWindow* window, QQuickItem* item, QSGNode* node,
                  const QVector<TextLayoutEngine::GlyphInstance>& glyphs, qreal outlineWidth) const;
    void adoptPrewarmOwner(QQuickItem* item);
    void ensureChunk(AtlasPage& page, Chunk& chunk, bool fillPass, int glyphs);
    // Rewrites the quads when the glyphs or the origin moved; whether it did.
    bool refreshGeometry(const QVector<TextLayoutEngine::GlyphInstance>& glyphs, const QPointF& origin);
    void logAtlasPerf(const QString& op, qint64 ns, int glyphs);

    QRectF m_bounds;
    QPointF m_origin;
    qreal m_previewScale = 1.0;
    bool m_fillInnerContour = false;
    QQuickItem* m_prewarmOwner = nullptr;
    QString m_lastOp;
};
