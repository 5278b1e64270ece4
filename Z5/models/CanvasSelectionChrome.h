#pragma once
// The overlay that draws the paper's selection decorations above every item:
// the outer box of a multi-item or group selection with its corner handles,
// the frame and handles of a single selected item, the dashed context box
// around the group of a selected member, the outlines of the groups inside a
// multi-item selection, and the rotate icon. It takes presses only where a
// handle or the rotate icon lies (contains()), so everything else falls
// through to the items and the paper, and forwards the gestures it starts to
// the paper's outer gestures or to the selected item's own handle drag.
//
// Its coordinates are the paper's (it covers the paper at z 1000000); every
// size is view pixels divided by the paper's zoom. The node tree is built once
// and refilled on every paint. GUI thread, except updatePaintNode and
// releaseResources (Qt Quick's synchronisation step, GUI thread blocked).

#include <QImage>
#include <QLineF>
#include <QList>
#include <QPointer>
#include <QPointF>
#include <QQuickItem>

class CanvasItem;
class CanvasPaper;
class QSGGeometryNode;
class QSGImageNode;
class QSGInternalRectangleNode;
class QSGOpacityNode;
class QSGTransformNode;

// Colours of the selection decorations.
namespace CanvasSelectionMetrics {
const QColor BorderColor(0x30, 0xCC, 0xD8);
const QColor HandleBorderColor(0xB4, 0xB8, 0xC4);
const QColor HandleFillColor(0xFF, 0xFF, 0xFF);
}  // namespace CanvasSelectionMetrics

class CanvasSelectionChrome : public QQuickItem {
    Q_OBJECT
public:
    enum HitKind { None = 0, ItemHandle = 1, OuterHandle = 2, Rotate = 3 };
    struct HitResult {
        int kind = None;
        // An item handle id (kind 1), an outer handle (kind 2), 10 for an
        // item's rotate icon, 0 for the outer rotate icon.
        int handle = 0;
        CanvasItem* item = nullptr;
    };

    explicit CanvasSelectionChrome(CanvasPaper* paper);

    Q_INVOKABLE void syncFromPaper();
    void cancelInteraction();
    double zoom() const;
    bool contains(const QPointF& p) const override;
    HitResult hitTest(const QPointF& p) const;
    bool beginAtPaperPoint(const QPointF& p, const QPointF& scene);
    bool updateAtPaperPoint(const QPointF& p, const QPointF& scene);
    bool endAtPaperPoint();
    bool interactionActive() const { return m_active; }
    int interactionKind() const { return m_kind; }
    CanvasItem* targetItem() const;
    // The rendered rotate icon (56 x 56, twice its on-screen size).
    QImage renderRotateIconImage() const;

    // The dashes of a dashed segment a-b, each from its start to its end:
    // as many as come nearest to the asked lengths, stretched so that the
    // segment starts and ends with a full dash. None along a point or
    // without a dash length.
    static QVector<QLineF> dashesAlong(const QPointF& a, const QPointF& b, double dash, double gap);
    // Dashed outline of the segment a-b as triangles (six points per dash).
    static void appendDashedQuads(QVector<QPointF>* out, const QPointF& a, const QPointF& b, double dash, double gap,
                                  double halfThickness);

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void releaseResources() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void hoverMoveEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;

private:
    void ensureTree(QSGNode* root);
    QSGInternalRectangleNode* acquireRect(QSGNode* parent);
    void clearAllChrome();
    void paintContextBox();
    void paintGroupHighlights();
    void paintOuterBox();
    void paintSingleItem(CanvasItem* item, bool hideHandles);
    void paintRotateAt(const QRectF& rect);
    void setDashedGeometry(QSGGeometryNode* node, const QList<QPointF>& corners, double dash, double half);
    QPointF snapToDevicePixel(const QPointF& p) const;
    void resetInteraction();
    QPointF viewPoint(const QPointF& p) const;

    QPointer<CanvasPaper> m_paper;
    QPointer<CanvasItem> m_target;
    bool m_active = false;
    int m_kind = None;
    QPointF m_pressScene;
    QPointF m_pressPaper;
    mutable QImage m_iconImage;
    bool m_iconTextureMade = false;
    bool m_treeBuilt = false;
    QSGOpacityNode* m_opacity = nullptr;
    QSGGeometryNode* m_contextOutline = nullptr;
    QSGNode* m_groupContainer = nullptr;
    QSGTransformNode* m_itemTransform = nullptr;
    QList<QSGInternalRectangleNode*> m_itemRects;  // frame, 4 corners, 4 edges
    QSGTransformNode* m_outerTransform = nullptr;
    QSGInternalRectangleNode* m_outerBox = nullptr;
    QSGGeometryNode* m_outerDashed = nullptr;
    QList<QSGInternalRectangleNode*> m_outerHandles;  // TopLeft .. BottomRight
    QSGImageNode* m_icon = nullptr;
    QList<QSGTransformNode*> m_highlightTransforms;
    QList<QSGInternalRectangleNode*> m_highlightRects;
};
