#pragma once
// The scene-graph side of a canvas text's outline and of plain filled text:
// image or distance-field nodes under the item's content node.
//
// Three kinds of content, one at a time:
// - a raster outline: the glyph outline rendered into image tiles at 2 pixels
//   per item unit (at most 4096 pixels a tile), shown as textured image
//   nodes; with an opaque outline and text colour it also keeps a
//   colour-neutral coverage (red = outline, green = fill) so that an outline
//   colour change only recolours pixels;
// - a distance-field outline: tiles of a distance field of the glyphs, built
//   in the background one build at a time in the process (see
//   CanvasTextDistanceFieldJob), drawn by the engine's own material so that
//   any outline width up to 100 and any colour costs only a uniform update;
// - a filled path at 4 pixels per unit (at most 2048 pixels a side), for text
//   without outline and for the underline.
// During a corner drag the existing nodes are only rescaled; the scaled
// result is kept ("baked") when the drag ends.
//
// A plain member of its item, used on the GUI thread and in the item's
// scene-graph update while the GUI thread waits. The nodes it appends belong
// to the scene graph: when the item's node tree is dropped and made anew, the
// item calls clearParent() so that the engine forgets them.
//
// Logs "[TextOutlinePerf] ..." info lines: one sample for the first rebuild
// of each kind per window of a second, one average line per busy second.

#include "TextOutlinePainter.h"

#include <QAtomicInteger>
#include <QColor>
#include <QImage>
#include <QMutex>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSharedPointer>
#include <QVector>

class QQuickItem;
class QQuickWindow;
class QSGGeometryNode;
class QSGImageNode;
class QSGNode;
class QSGTexture;
class QThreadPool;

// One background distance-field build of a text's glyph outline, shared by
// the engine and its task.
struct CanvasTextDistanceFieldJob {
    QMutex mutex;  // guards tiles, success and elapsedNs
    QVector<TextOutlinePainter::DistanceFieldTile> tiles;
    QAtomicInteger<quint8> done = 0;
    QAtomicInteger<quint8> cancelled = 0;
    bool success = false;
    int generation = 0;
    qint64 elapsedNs = 0;

    // The builds of the whole process run one at a time: on one dedicated
    // pool thread (so waiting builds occupy no global-pool thread), each
    // holding the process-wide one-permit semaphore while it renders and
    // stores its result. Spread 100, scale 2, tiles of at most 2048 pixels.
    // When the item still exists, its update() is queued on the GUI thread
    // once the result is stored.
    static void start(const QSharedPointer<CanvasTextDistanceFieldJob>& job, const QPainterPath& path, bool underline,
                      const TextOutlinePainter::LayoutInput& input, QQuickItem* item);
    static QThreadPool& pool();
    // The most builds that rendered at the same time in this process.
    static int mostAtOnce();
};

class CanvasTextNodeEngine {
public:
    CanvasTextNodeEngine();
    ~CanvasTextNodeEngine();
    CanvasTextNodeEngine(const CanvasTextNodeEngine&) = delete;
    CanvasTextNodeEngine& operator=(const CanvasTextNodeEngine&) = delete;

    // Removes and destroys the engine's nodes (tiles and flags stay).
    void clear();
    // Forgets the nodes without touching them: the scene graph has dropped
    // (or is dropping) the tree they hang in.
    void clearParent();

    void invalidateOutlineCache();
    void invalidateGlyphCache();
    void invalidateDistanceField();
    void invalidateLayoutGeometry();
    void clearOutlineBake() { invalidateGlyphCache(); }
    void markDirty() { m_dirty = true; }
    void clearDirty();
    bool isDirty() const;

    void setOutlineColor(const QColor& color);
    void setOutlineWidth(double width);
    void setOutlineWidthValue(double width);
    void setOutlineWidthInteractive(bool on);
    void setSize(double width, double height);

    void setDragMode(bool active, bool scaleOutline, bool reflow);
    void setOutlineDragScale(double scale);
    bool applyOutlineDragScale();
    void setCachedNodeRect(int index, const QRectF& rect);
    bool takeOutlineCommitQuiet();
    bool consumeBakedFrame();
    QRectF cachedOutlineBounds() const;

    // The outline route: options carry the text colour and the underline
    // flag; the engine's own outline colour and width are drawn.
    void rebuild(QQuickWindow* window, QSGNode* parent, QQuickItem* item, const TextOutlinePainter::LayoutInput& input,
                 const TextOutlinePainter::PaintOptions& options, const QPointF& origin,
                 const QPainterPath* path = nullptr);
    // Filled text or underline: one image of the path at 4 pixels a unit.
    void rebuildFill(QQuickWindow* window, QSGNode* parent, const QPainterPath& path, const QColor& color,
                     const QPointF& origin);

    void startDistanceFieldBuild(QQuickItem* item, const TextOutlinePainter::PaintOptions& options);
    bool consumeDistanceFieldBuild(const QPointF& origin);

    // The recoloured tiles of a coverage (red = outline, green = fill).
    static QImage recolorCoverage(const QImage& coverage, const QColor& outline, const QColor& fill);

    // State, for the text item's route choice and for tests.
    QColor outlineColor() const { return m_outlineColor; }
    double outlineWidth() const { return m_outlineWidth; }
    bool outlineValid() const { return m_outlineValid; }
    bool holdsBakedOutline() const;
    bool inScalingDrag() const { return m_dragActive && m_dragScalesOutline; }
    bool inReflowDrag() const { return m_dragActive && m_dragReflow; }
    bool buildRunning() const;
    bool buildFinished() const;
    bool distanceFieldReady() const { return m_distanceFieldReady; }
    double distanceFieldScale() const { return m_distanceFieldScale; }
    QRectF distanceFieldBounds() const { return m_distanceFieldBounds; }
    const QVector<QRectF>& nodeRects() const { return m_nodeRects; }
    const QVector<QImage>& outlineTiles() const { return m_outlineTiles; }
    const QVector<QImage>& distanceFieldTiles() const { return m_distanceFieldTiles; }
    bool coverageValid() const { return m_coverageValid; }
    bool recolorPending() const { return m_recolorPending; }
    int nodeCount() const;
    QSGNode* parentNode() const { return m_parentNode; }
    // The outline radius in distance-field pixels of the materials.
    double radiusPx() const;
    // The op of the last rebuild ("stable", "color", "distance-uniform", ...).
    QString lastOp() const { return m_lastOp; }

private:
    bool rebuildFromColorCoverage(const QColor& fill, const QPointF& origin);
    void appendOutlineNodes(QQuickWindow* window, QSGNode* parent, const QVector<QRectF>& rects);
    void appendDistanceFieldNodes(QQuickWindow* window, QSGNode* parent, const QColor& fill);
    void updateDistanceFieldMaterials(const QColor& fill);

    QColor m_outlineColor = Qt::white;
    double m_outlineWidth = 0.0;
    double m_boxWidth = 0.0;
    double m_boxHeight = 0.0;
    bool m_dragActive = false;
    bool m_dragScalesOutline = false;
    bool m_dragReflow = false;
    double m_dragScale = 1.0;
    bool m_outlineValid = false;
    double m_bakedOutlineWidth = -1.0;
    QVector<QRectF> m_nodeRects;
    bool m_commitQuietPending = false;
    bool m_reapplyNodeRects = false;
    bool m_bakedFrame = false;
    bool m_widthInteractive = false;
    bool m_recolorPending = false;
    bool m_dirty = true;
    QPainterPath m_glyphPath;
    bool m_glyphPathValid = false;
    TextOutlinePainter::LayoutInput m_layoutInput;
    QVector<QSGImageNode*> m_outlineNodes;
    QVector<QImage> m_outlineTiles;
    QVector<QSGGeometryNode*> m_distanceFieldNodes;
    QVector<QImage> m_distanceFieldTiles;
    QVector<QRectF> m_distanceFieldTileRects;
    QRectF m_distanceFieldBounds;
    double m_distanceFieldScale = 1.0;
    bool m_distanceFieldReady = false;
    int m_buildGeneration = 0;
    QSharedPointer<CanvasTextDistanceFieldJob> m_buildJob;
    QVector<QImage> m_coverageTiles;
    QVector<QRectF> m_coverageRects;
    QColor m_coverageFillColor;
    bool m_coverageValid = false;
    QSGNode* m_parentNode = nullptr;
    QString m_lastOp;
};
