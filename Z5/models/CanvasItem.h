#pragma once
// The base of every item on the QML editor's canvas (shapes, SVG artwork,
// pictures, groups, texts).
//
// Geometry. An item lives in a paper (the nearest ancestor whose class is
// "CanvasPaper"), directly or inside groups. Its paper-space box is `ix`,
// `iy` (top-left of the unrotated box), `iw`, `ih` and `irot` (degrees,
// clockwise, about the box centre); the paper is zoomed by its QML scale, so
// these values never depend on the zoom. Without a paper they are the plain
// parent-space values. A double counts as changed only when
// |a - b| * 1e12 > min(|a|, |b|) (differs()); setters given equal values
// emit nothing.
//
// Undo. Every undoable change of geometry ends in one geometryCommitted(item,
// before, after) (the end of a pointer drag, applyLayoutGeometry); undo, redo
// and programmatic placement use setGeometrySilent, which never emits it.
//
// The paper. The item asks its paper questions by invoking methods by name
// ("takeKeyboardFocus", "hasSelectionChrome",
// "isActiveGroupSelectionMemberItem", "outerSelectionConsumesPaperPoint",
// "isMemberOfSelectedRootGroupInMultiRoot", "shouldSelectGroupMemberOnClick"
// and the property "selectionKind"); a missing paper, a missing method and a
// false answer all count as false. It tells the paper by signals (clicked,
// doubleClicked, rightClicked, the multi-drag signals, geometryCommitted).
//
// Drawing. Content is painted by paint() into an image (renderContent) and
// shown as a texture under a transform node that mirrors it for `flip`;
// subclasses may hang nodes of their own under the same transform
// (updateContentNode / invalidateContentNode). Setters only mark the
// content (invalidate()) or the selection look dirty; the next scene-graph
// update does the work.
//
// The image is painted at the resolution the item shows at (contentScale():
// the zoom times the window's pixel ratio, at most the item's own units), so
// a label of a thousand items zoomed to fit holds small pictures, which the
// scene graph packs into shared atlas textures and draws in few batches.
// The paper tells every item when its scale changes (zoomChanged()); an
// item paints again once the resolution it needs is half as large again
// as, or half, the one it was last painted at. The frame and handles of an ordinary
// selection are drawn by the paper; the item's own thin frame only marks
// highlight-only members of a selection.
//
// Handles keep their screen size: 12-pixel squares on the corners, edge
// strips only where the edge is at least 29 screen pixels long, a 28-pixel
// rotate icon 10 pixels below the bottom edge, all divided by the zoom
// (effectiveZoom()).
//
// GUI thread only, except updatePaintNode and what it calls, which run in
// Qt Quick's synchronisation step while the GUI thread waits.

#include <QColor>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QQuickItem>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVariant>

class QPainter;
class QSGImageNode;
class QSGInternalRectangleNode;
class QSGOpacityNode;
class QSGRectangleNode;
class QSGTransformNode;

class CanvasItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(bool selected READ isSelected WRITE setSelected NOTIFY selectedChanged)
    Q_PROPERTY(bool locked READ isLocked WRITE setLocked NOTIFY lockedChanged)
    Q_PROPERTY(QColor selectionColor READ selectionColor WRITE setSelectionColor NOTIFY selectionColorChanged)
    Q_PROPERTY(QString itemType READ itemType CONSTANT)
    Q_PROPERTY(int itemId READ itemId CONSTANT)
    Q_PROPERTY(double ix READ ix WRITE setIx NOTIFY ixChanged)
    Q_PROPERTY(double iy READ iy WRITE setIy NOTIFY iyChanged)
    Q_PROPERTY(double iw READ iw WRITE setIw NOTIFY iwChanged)
    Q_PROPERTY(double ih READ ih WRITE setIh NOTIFY ihChanged)
    Q_PROPERTY(double irot READ irot WRITE setIrot NOTIFY irotChanged)
    Q_PROPERTY(int flip READ flip WRITE setFlip NOTIFY flipChanged)
    Q_PROPERTY(bool highlightOnly READ highlightOnly WRITE setHighlightOnly NOTIFY highlightOnlyChanged)
    Q_PROPERTY(int parentGroupId READ parentGroupId WRITE setParentGroupId NOTIFY parentGroupIdChanged)
    Q_PROPERTY(bool dragging READ isDragging NOTIFY draggingChanged)
    Q_PROPERTY(bool rotating READ isRotating NOTIFY draggingChanged)
    Q_PROPERTY(bool resizing READ isResizing NOTIFY draggingChanged)
    Q_PROPERTY(bool aspectRatioLocked READ aspectRatioLocked WRITE setAspectRatioLocked NOTIFY aspectRatioLockedChanged)
    Q_PROPERTY(double selectionPad READ selectionPad NOTIFY selectionPadChanged)
    Q_PROPERTY(bool isGroup READ isGroup CONSTANT)
    Q_PROPERTY(bool isEditing READ isEditing NOTIFY editingChanged)

public:
    enum Handle {
        None = 0,
        Move = 1,
        TopLeft = 2,
        Top = 3,
        TopRight = 4,
        Left = 5,
        Right = 6,
        BottomLeft = 7,
        Bottom = 8,
        BottomRight = 9,
        Rotate = 10,
    };
    Q_ENUM(Handle)

    // A box in paper space (x, y = ix, iy; w, h; rotation = irot): the before
    // and after of every undoable geometry change. Also used for the
    // parent-space geometry at the start of a drag. content is what else of
    // the item belongs with its box (a text's size and style, contentState()),
    // given back with it by restore(); it is invalid for most kinds.
    struct GeomSnapshot {
        double x = 0;
        double y = 0;
        double w = 0;
        double h = 0;
        double rotation = 0;
        QVariant content;
    };

    explicit CanvasItem(QQuickItem* parent = nullptr);
    ~CanvasItem() override;

    // The change rule of every double setter and geometry operation.
    static bool differs(double a, double b);

    // --- The operations subclasses override, in this order. ---
    // Sets the paper-space box and records it as one undoable change when
    // anything differs (geometryCommitted).
    Q_INVOKABLE virtual void applyLayoutGeometry(double x, double y, double w, double h, double rot);
    virtual double selectionPad() const;
    virtual bool isEditing() const;
    virtual QString itemType() const;
    virtual QString createPlacementKind() const;
    virtual bool isGroup() const;
    // Drawn extent in item coordinates; hit tests, handles and frame use it.
    virtual QRectF visualBounds() const;
    // The box selection frames and group frames enclose: visualBounds().
    QRectF selectionLocalRect() const { return visualBounds(); }
    virtual QSizeF minimumTransformSize() const;
    virtual bool paperDrawsSelectionFrame() const;
    virtual void onCreated();
    // Draws the content in item units into the content image.
    virtual void paint(QPainter* painter);
    virtual void onLayoutGeometryApplied();
    virtual void onFlipChanged();
    virtual bool isMovable() const;
    virtual QSizeF minSize() const;
    virtual QList<int> supportedHandles() const;
    // Called once when the node tree is built, with the flip node as parent.
    virtual void updateContentNode(QSGNode* parent);
    // Called at every update of the node tree.
    virtual void invalidateContentNode();
    Q_INVOKABLE virtual void beginHandleDrag(int handleId);
    Q_INVOKABLE virtual void endHandleDrag();
    virtual void renderContent();
    // dx, dy: the scene delta since the drag started.
    virtual void applyHandleDrag(double dx, double dy);
    virtual void updateSelectionGeometry();
    // What of the item follows its box beyond the geometry, kept in every
    // snapshot (invalid here), and the application of a snapshot with it.
    virtual QVariant contentState() const;
    virtual void restore(const GeomSnapshot& s);

    // --- Properties. ---
    bool isSelected() const { return m_selected; }
    bool isLocked() const { return m_locked; }
    QColor selectionColor() const { return m_selectionColor; }
    int itemId() const { return m_itemId; }
    int flip() const { return m_flip; }
    bool highlightOnly() const { return m_highlightOnly; }
    int parentGroupId() const { return m_parentGroupId; }
    bool isDragging() const { return m_dragging; }
    bool isRotating() const { return m_dragging && m_activeHandle == Rotate; }
    bool isResizing() const { return m_dragging && m_activeHandle != Rotate && m_activeHandle != Move; }
    bool aspectRatioLocked() const { return m_aspectRatioLocked; }
    int activeHandle() const { return m_activeHandle; }

    void setSelected(bool on);
    void setHighlightOnly(bool on);
    void setLocked(bool on);
    void setSelectionColor(const QColor& color);
    void setParentGroupId(int id);
    void setAspectRatioLocked(bool on);
    // Keeps the two low bits: 1 mirrors left-right, 2 top-bottom.
    void setFlip(int value);
    // Marks the content for rendering at the next scene-graph update.
    void invalidate();
    // The frame pen depends on the zoom: the paper calls this on every
    // selected item when the zoom changes.
    void refreshSelectionForZoom();
    // The paper calls this on every item when its scale changes: the content
    // is painted again when the resolution it needs is 1.5 times or half
    // the one it was painted at.
    void zoomChanged();
    // Nearest filtering for a picture shown one texel to a pixel, else linear.
    void updateContentFiltering();
    // Device pixels per item unit the content is painted at (see Drawing).
    double contentScale() const;
    // The scale of the image the content shows (1 before the first painting).
    double paintedScale() const { return m_paintedScale; }

    // --- Paper space. ---
    QQuickItem* paperItem() const;
    double ix() const;
    double iy() const;
    double iw() const { return width(); }
    double ih() const { return height(); }
    double irot() const;
    // Product of the ancestors' scales up to and including the paper.
    double effectiveZoom() const;
    // The paper's pixels per millimetre ("pxPerMm"), or kDefaultPxPerMm
    // (300 dpi) without a paper.
    static constexpr double kDefaultPxPerMm = 11.811023622047244;
    double paperPxPerMm() const;
    void setIx(double v);
    void setIy(double v);
    void setIw(double v);
    void setIh(double v);
    void setIrot(double v);

    // --- Geometry operations (paper space unless said otherwise). ---
    void setGeometrySilent(double x, double y, double w, double h, double rot);
    // Places without emitting or marking anything; returns the change mask
    // (1 ix, 2 iy, 4 iw, 8 ih, 16 irot) for emitGeometryNotifications.
    quint8 setGeometryBatched(double x, double y, double w, double h, double rot);
    void emitGeometryNotifications(quint8 mask);
    void refreshAfterGeometryEdit(bool sizeChanged);
    // Parent space, as while dragging.
    void setLocalGeometrySilent(double x, double y, double w, double h, double rot);
    GeomSnapshot snapshot() const;
    void captureDragStartGeometry();
    void commitGeometryChange();

    // --- Handles. ---
    int handleAt(const QPointF& local) const;
    QRectF handleRect(int handle) const;
    bool horizontalEdgeHandlesVisible() const;
    bool verticalEdgeHandlesVisible() const;
    QRectF rotateIconRect() const;
    Q_INVOKABLE bool supportsRotateHandle() const;
    Q_INVOKABLE QPointF rotateIconCenterInParent() const;
    Q_INVOKABLE QPointF rotationTopCenter() const;
    int cursorFor(int handle) const;
    // The resize cursor across a handle whose drag direction lies at the
    // angle in degrees (0 horizontal, 45 top-left to bottom-right, 90
    // vertical, 135 top-right to bottom-left), rotations included.
    static int resizeCursorAt(double degrees);
    void updateCursor(const QPointF& local);
    bool contains(const QPointF& local) const override;

    // --- Drags driven by QML (the paper's selection chrome). ---
    // Deltas are cumulative since the start, in scene units.
    Q_INVOKABLE void updateHandleDrag(double deltaX, double deltaY);
    Q_INVOKABLE bool beginRotateDragAt(double windowX, double windowY);
    Q_INVOKABLE void updateRotateDragAt(double windowX, double windowY, bool shiftSnap);
    Q_INVOKABLE void endRotateDrag();
    void setDraggingState(bool on);

    // The last rendered content (premultiplied ARGB at item size).
    const QImage& contentImage() const { return m_contentImage; }
    bool isContentDirty() const { return m_contentDirty; }

signals:
    void selectedChanged();
    void lockedChanged();
    void selectionColorChanged();
    void ixChanged();
    void iyChanged();
    void iwChanged();
    void ihChanged();
    void irotChanged();
    void flipChanged();
    void highlightOnlyChanged();
    void parentGroupIdChanged();
    void draggingChanged();
    void aspectRatioLockedChanged();
    void selectionPadChanged();
    void editingChanged();

    void clicked(CanvasItem* item);
    void doubleClicked(CanvasItem* item);
    void rightClicked(CanvasItem* item, QPointF scenePos);
    void multiDragStarted(CanvasItem* item);
    // Cumulative delta since the press, in paper coordinates.
    void multiDragMoved(QPointF delta);
    void multiDragFinished();
    // Reaches the paper through a direct connection on the GUI thread.
    void geometryCommitted(CanvasItem* item, CanvasItem::GeomSnapshot before, CanvasItem::GeomSnapshot after);

protected:
    Q_INVOKABLE int handleIdAt(double localX, double localY) const;
    Q_INVOKABLE int cursorShapeAt(double localX, double localY) const;

    // Helpers for subclasses' drag steps.
    QPointF dragDeltaInParent(double dx, double dy) const;
    QPointF handleDragDeltaInLocalAxes(double dx, double dy) const;
    QPointF handleResizeParentTopLeft(double newW, double newH) const;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void hoverMoveEvent(QHoverEvent* event) override;
    void geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

    // Rendering steps (scene-graph synchronisation).
    void updateContentTexture();
    void updateFlipMatrix();
    void updateSelectionAppearance();
    void applyHighlightBorderGeometry(const QRectF& rect);
    QSGNode* acquireRectNode(QSGNode* parent);
    void buildSelectionTree();
    // The frame's pen width in item units (2 screen pixels) and whether it is
    // antialiased (only when the item's rotation is off the axes).
    double framePenWidth() const;
    bool frameAntialiased() const;

    // Asks the paper by name; false without a paper or a method.
    bool askPaper(const char* method) const;
    bool askPaperAboutItem(const char* method) const;
    bool askPaperAboutPoint(const char* method, const QPointF& paperPoint) const;
    int paperSelectionKind() const;

    // Fields, in this order.
    bool m_selected = false;
    bool m_highlightOnly = false;
    int m_parentGroupId = 0;
    bool m_locked = false;
    bool m_aspectRatioLocked = true;
    QColor m_selectionColor = QColor(48, 204, 216);
    int m_itemId = 0;
    int m_flip = 0;
    QImage m_contentImage;
    double m_paintedScale = 1;
    bool m_contentDirty = true;
    bool m_selectionDirty = true;
    // Owned by the scene graph, never deleted here.
    QSGNode* m_rootNode = nullptr;
    QSGRectangleNode* m_rootRect = nullptr;  // the root as a rectangle (software renderer), else null
    QSGTransformNode* m_flipNode = nullptr;
    QSGImageNode* m_imageNode = nullptr;
    QSGOpacityNode* m_selectionOpacityNode = nullptr;
    QSGInternalRectangleNode* m_selectionFrameNode = nullptr;
    int m_activeHandle = None;
    QPointF m_pressScenePos;
    GeomSnapshot m_dragStartLocal;
    GeomSnapshot m_dragStartSnapshot;
    bool m_dragging = false;
    bool m_moved = false;
    bool m_multiDragActive = false;
    bool m_groupMemberPress = false;
    bool m_clickEmittedOnPress = false;
    bool m_overrideCursorActive = false;

private:
    void applyPaperGeometry(double x, double y, double w, double h, double rot);
    void startBodyDrag(QMouseEvent* event);
    // Degrees turned about the start centre from the press to scenePos.
    double rotationSincePress(const QPointF& scenePos) const;
    void rotateStep(const QPointF& scenePos, bool snap);
    void applyResize(double dx, double dy);
    void pushDragCursor();
    void markSelectionDirty();

    static int s_nextId;
};
