#pragma once
// The document of the QML editor: one printable label.
//
// The paper is at once the sheet that is drawn (background colour or picture,
// bleed and safe-area guides), the parent item of every element on it, and
// the owner of the selection, the undo stack, the clipboard state and the
// saved file of the document. The view puts it in a Flickable's content at a
// fixed position and shows it scaled by `zoom` about its top-left corner; the
// paper never scales itself, so its size and every item coordinate stay in
// unzoomed paper pixels (`pxPerMm` per millimetre, 300 per inch by default).
//
// Values. Every double setter compares by |a - b| * 1e12 <= min(|a|, |b|)
// (CanvasItem::differs) and does nothing for an equal value; colours, URLs
// and bools compare exactly. Setters only set repaint flags and call update().
//
// Items. The item list holds every item (group items and their members) in z
// order, bottom first; each item's z is its position + 1 after any reorder. The
// id table maps item ids to items. An item taken off the paper by a command
// stays a child object of the paper (and keeps its connections), so undo and
// redo can put it back; the destructor deletes the items still on the paper.
//
// Undo. Every undoable change is one CanvasCommand pushed on the stack; one
// user gesture is one step. Changes made while the stack replays a command are
// never recorded again.
//
// Selection. Units are free items and whole groups; a member of a group is
// selected alone only in kind SingleChild, where its group is the context
// group. Kind and context group are derived, never set.
//
// Configuration shared by every paper: the unit ("mm"/"inch") and whether the
// bleed guides show (Jxen::JxConfigManager).
//
// GUI thread only; updatePaintNode runs in Qt Quick's synchronisation step
// while the GUI thread waits.

#include "CanvasGroup.h"
#include "CanvasGroupBounds.h"
#include "CanvasGroupHost.h"
#include "CanvasGroupTransformSession.h"
#include "CanvasItem.h"
#include "CanvasSelection.h"
#include "CanvasText.h"

#include <QColor>
#include <QCursor>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QPointF>
#include <QQuickItem>
#include <QRectF>
#include <QSet>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QVector>

#include <functional>
#include <memory>
#include <string>

class CanvasCommand;
class CanvasCommandStack;
class MacroCommand;
class PictureRefusalTally;
class CanvasText;
class QJsonArray;
class QMimeData;
class CanvasSelectionChrome;
class QSGGeometryNode;
class QSGImageNode;
class QSGRectangleNode;
class TemporarySelectionGroupItem;

class CanvasPaper : public QQuickItem, public CanvasGroupHost {
    Q_OBJECT
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY backgroundColorChanged FINAL)
    Q_PROPERTY(QUrl paperImage READ paperImage WRITE setPaperImage NOTIFY paperImageChanged FINAL)
    Q_PROPERTY(bool useImageFill READ useImageFill WRITE setUseImageFill NOTIFY useImageFillChanged FINAL)
    Q_PROPERTY(double paperW READ paperW WRITE setPaperW NOTIFY paperSizeChanged FINAL)
    Q_PROPERTY(double paperH READ paperH WRITE setPaperH NOTIFY paperSizeChanged FINAL)
    Q_PROPERTY(double paperWmm READ paperWmm WRITE setPaperWmm NOTIFY bleedLayoutChanged FINAL)
    Q_PROPERTY(double paperHmm READ paperHmm WRITE setPaperHmm NOTIFY bleedLayoutChanged FINAL)
    Q_PROPERTY(double safeWmm READ safeWmm WRITE setSafeWmm NOTIFY bleedLayoutChanged FINAL)
    Q_PROPERTY(double safeHmm READ safeHmm WRITE setSafeHmm NOTIFY bleedLayoutChanged FINAL)
    Q_PROPERTY(double bleedTopMm READ bleedTopMm WRITE setBleedTopMm NOTIFY bleedLayoutChanged FINAL)
    Q_PROPERTY(double bleedBottomMm READ bleedBottomMm WRITE setBleedBottomMm NOTIFY bleedLayoutChanged FINAL)
    Q_PROPERTY(double bleedLeftMm READ bleedLeftMm WRITE setBleedLeftMm NOTIFY bleedLayoutChanged FINAL)
    Q_PROPERTY(double bleedRightMm READ bleedRightMm WRITE setBleedRightMm NOTIFY bleedLayoutChanged FINAL)
    Q_PROPERTY(double pxPerMm READ pxPerMm WRITE setPxPerMm NOTIFY bleedLayoutChanged FINAL)
    Q_PROPERTY(bool showBleedLines READ showBleedLines WRITE setShowBleedLines NOTIFY showBleedLinesChanged FINAL)
    Q_PROPERTY(QColor bleedLineColor READ bleedLineColor WRITE setBleedLineColor NOTIFY bleedLayoutChanged FINAL)
    Q_PROPERTY(QColor safeAreaColor READ safeAreaColor WRITE setSafeAreaColor NOTIFY bleedLayoutChanged FINAL)
    Q_PROPERTY(CanvasItem* selectedItem READ selectedItem NOTIFY selectedItemChanged FINAL)
    Q_PROPERTY(QVariantList selectedItems READ selectedItems NOTIFY selectedItemChanged FINAL)
    Q_PROPERTY(int itemCount READ itemCount NOTIFY itemCountChanged FINAL)
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY canUndoChanged FINAL)
    Q_PROPERTY(bool canRedo READ canRedo NOTIFY canRedoChanged FINAL)
    Q_PROPERTY(int selectionKind READ selectionKindValue NOTIFY selectionChanged FINAL)
    Q_PROPERTY(CanvasItem* contextGroup READ contextGroupItem NOTIFY selectionChanged FINAL)
    Q_PROPERTY(QColor selectionColor READ selectionColor WRITE setSelectionColor NOTIFY selectionColorChanged FINAL)
    Q_PROPERTY(bool spacePanning READ spacePanning NOTIFY spacePanningChanged FINAL)
    Q_PROPERTY(double zoom READ zoom WRITE setZoom NOTIFY zoomChanged FINAL)
    Q_PROPERTY(int zoomPercent READ zoomPercent WRITE setZoomPercent NOTIFY zoomPercentChanged FINAL)
    Q_PROPERTY(int minZoomPercent READ minZoomPercent CONSTANT)
    Q_PROPERTY(int maxZoomPercent READ maxZoomPercent CONSTANT)
    Q_PROPERTY(bool autoFit READ autoFit WRITE setAutoFit NOTIFY autoFitChanged FINAL)
    Q_PROPERTY(bool rubberBandActive READ rubberBandActive NOTIFY rubberBandActiveChanged FINAL)
    Q_PROPERTY(bool dragging READ dragging NOTIFY draggingChanged FINAL)
    Q_PROPERTY(bool outerResizing READ outerResizing NOTIFY draggingChanged FINAL)
    Q_PROPERTY(bool outerRotating READ outerRotating NOTIFY draggingChanged FINAL)
    Q_PROPERTY(double outerRotateAngle READ outerRotateAngle NOTIFY outerRotateAngleChanged FINAL)
    Q_PROPERTY(int unitMode READ unitMode WRITE setUnitMode NOTIFY unitModeChanged FINAL)
    Q_PROPERTY(QString currentFile READ currentFile NOTIFY currentFileChanged FINAL)
    Q_PROPERTY(QRectF outerSelectionRect READ outerSelectionRect NOTIFY outerSelectionRectChanged FINAL)
    Q_PROPERTY(QRectF contextSelectionRect READ contextSelectionRect NOTIFY contextSelectionRectChanged FINAL)

public:
    // Where pictures pasted from other programs are stored (the user's
    // picture library); the paper imports nothing without one.
    class ImageImporter {
    public:
        virtual ~ImageImporter() = default;
        // A readable local picture file of a kind the library takes.
        virtual bool isSupportedImage(const QUrl& url) const = 0;
        // Stores a copy of the file: done(the stored copy's URL, empty on
        // failure; what the user is told of a refused picture, else empty)
        // follows later, from the event loop, and only while context
        // lives. Nobody waits for it.
        virtual void importImage(const QUrl& url, QObject* context,
                                 std::function<void(const QUrl&, const QString&)> done) = 0;
        // The stored copy's URL; empty on failure.
        virtual QUrl importImage(const QImage& image, const QString& sourceTag) = 0;
    };

    // What a point on the outer selection frame touches, and the running
    // outer gesture.
    enum OuterHandle {
        None = 0,
        TopLeft = 1,
        Top = 2,
        TopRight = 3,
        Left = 4,
        Right = 5,
        BottomLeft = 6,
        Bottom = 7,
        BottomRight = 8,
        Body = 9,
        Rotate = 10,
    };
    Q_ENUM(OuterHandle)

    using OrientedFrame = CanvasGroupBounds::OrientedFrame;

    static CanvasGroup* asGroup(QObject* object) { return qobject_cast<CanvasGroup*>(object); }
    static CanvasText* asText(QObject* object) { return qobject_cast<CanvasText*>(object); }
    static void setFrameRect(OrientedFrame& f, const QRectF& rect)
    {
        f.x = rect.x();
        f.y = rect.y();
        f.w = rect.width();
        f.h = rect.height();
    }
    static OrientedFrame makeFrame(const QRectF& rect, double rotation)
    {
        OrientedFrame f;
        f.x = rect.x();
        f.y = rect.y();
        f.w = rect.width();
        f.h = rect.height();
        f.rotation = rotation;
        return f;
    }

    // 300 dots per inch.
    static constexpr double kPxPerMm = 300.0 / 25.4;
    // 5 mm at kPxPerMm: the step between automatically placed items.
    static constexpr double kCascadeOffset = 59.05511811023622;
    static constexpr double kMinZoom = 0.16;
    static constexpr double kMaxZoom = 4.0;

    explicit CanvasPaper(QQuickItem* parent = nullptr);
    ~CanvasPaper() override;

    // --- Paper settings. ---
    QColor backgroundColor() const { return m_backgroundColor; }
    QUrl paperImage() const { return m_paperImage; }
    const QImage& paperPicture() const { return m_paperPicture; }
    bool useImageFill() const { return m_useImageFill; }
    double paperW() const { return m_paperW; }
    double paperH() const { return m_paperH; }
    double paperWmm() const { return m_paperWmm; }
    double paperHmm() const { return m_paperHmm; }
    double safeWmm() const { return m_safeWmm; }
    double safeHmm() const { return m_safeHmm; }
    double bleedTopMm() const { return m_bleedTopMm; }
    double bleedBottomMm() const { return m_bleedBottomMm; }
    double bleedLeftMm() const { return m_bleedLeftMm; }
    double bleedRightMm() const { return m_bleedRightMm; }
    double pxPerMm() const { return m_pxPerMm; }
    bool showBleedLines() const { return m_showBleedLines; }
    QColor bleedLineColor() const { return m_bleedLineColor; }
    QColor safeAreaColor() const { return m_safeAreaColor; }
    QColor selectionColor() const override { return m_selectionColor; }
    double zoom() const { return m_zoom; }
    int zoomPercent() const;
    int minZoomPercent() const { return 16; }
    int maxZoomPercent() const { return 400; }
    bool autoFit() const { return m_autoFit; }
    int unitMode() const { return m_unitMode; }
    // The unit the configuration holds ("editor/unit"): 1 for "inch" in any
    // case, else 0.
    static int configuredUnitMode();
    bool canUndo() const;
    bool canRedo() const;
    bool spacePanning() const { return m_spacePanning; }
    bool rubberBandActive() const { return m_rubberBandActive; }
    bool dragging() const { return m_dragging; }
    bool outerResizing() const;
    bool outerRotating() const;
    double outerRotateAngle() const { return m_outerRotateAngle; }
    QString currentFile() const { return m_currentFile; }
    QRectF outerSelectionRect() const;
    QRectF contextSelectionRect() const;

    void setBackgroundColor(const QColor& color);
    void setPaperImage(const QUrl& url);
    void setUseImageFill(bool on);
    void setPaperW(double px);
    void setPaperH(double px);
    void setPaperWmm(double mm);
    void setPaperHmm(double mm);
    void setSafeWmm(double mm);
    void setSafeHmm(double mm);
    void setBleedTopMm(double mm);
    void setBleedBottomMm(double mm);
    void setBleedLeftMm(double mm);
    void setBleedRightMm(double mm);
    void setPxPerMm(double value);
    void setShowBleedLines(bool on);
    void setBleedLineColor(const QColor& color);
    void setSafeAreaColor(const QColor& color);
    void setSelectionColor(const QColor& color);
    void setZoom(double z);
    void setZoomPercent(int percent);
    void setAutoFit(bool on);
    void setUnitMode(int mode);

    // --- Selection state. ---
    CanvasItem* selectedItem() const override { return m_selectedItem; }
    QVariantList selectedItems() const;
    const QList<CanvasItem*>& selectionList() const { return m_selectedItems; }
    int itemCount() const { return m_items.size(); }
    int selectionKindValue() const { return m_selectionKind; }
    CanvasSelection::Kind selectionKind() const override { return static_cast<CanvasSelection::Kind>(m_selectionKind); }
    CanvasGroup* contextGroup() const override { return m_contextGroup; }
    CanvasItem* contextGroupItem() const { return m_contextGroup; }

    // --- CanvasGroupHost. ---
    QQuickItem* paperItem() override { return this; }
    QList<CanvasItem*> selection() const override { return m_selectedItems; }
    void finishTextEdit(CanvasItem* item) override;
    QByteArray serializeItems(const QList<CanvasItem*>& items) override;
    QList<CanvasItem*> deserializeItems(const QByteArray& bytes) override;
    void installDuplicatedItemsIntoGroup(CanvasGroup* group, const QList<CanvasItem*>& items, double dx,
                                         double dy) override;
    void insertItemsAboveGroupMembers(CanvasGroup* group, const QList<CanvasItem*>& items);
    // --- Pasting pictures from other programs. ---
    // The editor's upload image library, the paper's importer unless a
    // caller sets another.
    static ImageImporter* uploadLibraryImporter();
    void setImageImporter(ImageImporter* importer);
    static bool hasExternalClipboardImages(const QMimeData* data);
    bool pasteExternalImagesFromClipboard(const QVariant& extraData);
    bool importExternalImageUrls(const QList<QUrl>& urls, const QVariant& extraData);
    struct UrlImport;
    void importNextUrl(const std::shared_ptr<UrlImport>& import);
    void placeImportedImage(const QUrl& url, const QVariant& point);
    // picturesRefused, once, when the tally counted refused pictures.
    void tellRefusedPictures(const PictureRefusalTally& refused);
    const QByteArray& clipboardBuffer() const { return m_clipboardBuffer; }
    QList<CanvasItem*> itemsForClipboardExport(const QList<CanvasItem*>& selection) const;
    // Rebuilds membership among freshly read items from the document's ids;
    // answers the nested groups the caller must discard.
    QList<CanvasItem*> wireGroupStructureFromClipboard(const QList<CanvasItem*>& items, const QJsonArray& array) const;

    // --- Questions the items ask by name. ---
    Q_INVOKABLE bool hasSelectionChrome() const;
    Q_INVOKABLE bool outerSelectionConsumesPaperPoint(QPointF paperLocal);
    Q_INVOKABLE bool shouldSelectGroupMemberOnClick(CanvasItem* item);
    Q_INVOKABLE bool isMemberOfSelectedRootGroupInMultiRoot(CanvasItem* item);
    Q_INVOKABLE bool isActiveGroupSelectionMemberItem(CanvasItem* item);

    // --- QML surface. ---
    Q_INVOKABLE void applyCachedSettings();
    Q_INVOKABLE CanvasItem* createText();
    Q_INVOKABLE CanvasItem* createText(double x, double y);
    Q_INVOKABLE CanvasItem* createShape(int shapeType, double x = -1, double y = -1);
    Q_INVOKABLE CanvasItem* createImage(const QUrl& source = QUrl(), double x = -1, double y = -1);
    Q_INVOKABLE CanvasItem* createImageFromData(const QByteArray& imageData, double x = -1, double y = -1,
                                                const QString& cacheKey = QString());
    Q_INVOKABLE CanvasItem* createSvgShape(const QString& svgFilePath = QString(), double x = -1, double y = -1);
    Q_INVOKABLE CanvasItem* createSvgShapeFromData(const QByteArray& svgData, double x = -1, double y = -1);
    Q_INVOKABLE void deleteItem(CanvasItem* item) override;
    Q_INVOKABLE void selectItem(CanvasItem* item);
    Q_INVOKABLE void clearSelection() override;
    Q_INVOKABLE void selectAll();
    Q_INVOKABLE void toggleItemSelection(CanvasItem* item);
    Q_INVOKABLE void addItemToSelection(CanvasItem* item);
    Q_INVOKABLE void deleteSelectedItems();
    Q_INVOKABLE void clearAll();
    Q_INVOKABLE void copySelectedItems();
    Q_INVOKABLE void cutSelectedItems();
    Q_INVOKABLE void pasteItems(const QVariant& extraData = QVariant());
    // How long a paste of outside pictures waits (a frame for the loading
    // view) before it asks for the import.
    static constexpr int kExternalImportDelayMs = 50;
    // Pictures from outside (files dropped on the canvas): each supported
    // file goes into the user's picture library and onto the paper, the
    // first one centred on the paper point when one is given. False when
    // there is nothing to import.
    Q_INVOKABLE bool importExternalImages(const QVariantList& urls, const QVariant& paperPoint = QVariant());
    Q_INVOKABLE void duplicateSelectedItems();
    Q_INVOKABLE void groupSelection(const QVariant& extraData = QVariant());
    Q_INVOKABLE void ungroupSelection(const QVariant& extraData = QVariant());
    Q_INVOKABLE bool canGroupSelection() const override;
    Q_INVOKABLE bool canUngroupSelection() const;
    Q_INVOKABLE bool hasClipboardData() const;
    Q_INVOKABLE bool isPureTextMultiSelection() const;
    Q_INVOKABLE CanvasItem* firstSelectedText() const;
    Q_INVOKABLE void applyTextStyleToSelection(const QString& prop, const QVariant& value);
    Q_INVOKABLE void applyFontToSelection(const QString& renderFamily, const QString& displayName);
    Q_INVOKABLE QRectF outerSelectionVisualRect() const;
    Q_INVOKABLE QRectF outerSelectionFrameRect() const;
    Q_INVOKABLE double outerSelectionRotation() const;
    Q_INVOKABLE void setOuterSelectionPos(double aabbLeft, double aabbTop);
    Q_INVOKABLE void setOuterSelectionSize(double width, double height);
    Q_INVOKABLE void setOuterSelectionRotation(double degrees);
    Q_INVOKABLE void beginOuterPropertyGesture();
    Q_INVOKABLE void endOuterPropertyGesture();
    Q_INVOKABLE void setLayoutPropertyDragging(bool active);
    Q_INVOKABLE void alignOuterSelection(const QString& alignType);
    Q_INVOKABLE void alignSelection(const QString& alignType);
    Q_INVOKABLE void flipSelection(const QString& axis);
    Q_INVOKABLE void setAppCursor(int shape);
    Q_INVOKABLE void clearAppCursor();
    Q_INVOKABLE void bringSelectionToFront();
    Q_INVOKABLE void sendSelectionToBack();
    Q_INVOKABLE void raiseSelection();
    Q_INVOKABLE void lowerSelection();
    Q_INVOKABLE QPointF outerSelectionTopCenter() const;
    Q_INVOKABLE QPointF contextSelectionTopCenter() const;
    Q_INVOKABLE QPointF outerSelectionRotateLabelAnchor() const;
    Q_INVOKABLE QPointF selectionRotateIconCenter() const;
    Q_INVOKABLE bool selectionRotateHandleVisible() const;
    Q_INVOKABLE bool hasSelectionRotateTarget() const;
    Q_INVOKABLE void beginSelectionRotateAt(double viewX, double viewY, double windowX, double windowY);
    Q_INVOKABLE void updateSelectionRotateAt(double viewX, double viewY, double windowX, double windowY);
    Q_INVOKABLE void endSelectionRotate();
    Q_INVOKABLE bool saveToFile(const QString& filePath);
    // Loads a label document; the opened label starts with an empty undo
    // history.
    Q_INVOKABLE bool loadFromFile(const QString& filePath);
    // Whether the paper holds work its file (or, never saved or opened, the
    // blank paper) does not: the label document it would write differs from
    // the one last saved or opened. A paper never saved or opened has unsaved
    // changes while it holds items.
    Q_INVOKABLE bool hasUnsavedChanges();
    Q_INVOKABLE void startRubberBandAt(double viewX, double viewY);
    Q_INVOKABLE void updateRubberBandAt(double viewX, double viewY);
    Q_INVOKABLE void finishRubberBandAt(double viewX, double viewY);
    Q_INVOKABLE void handlePressAt(double viewX, double viewY);
    Q_INVOKABLE void handleMoveAt(double viewX, double viewY);
    Q_INVOKABLE void takeKeyboardFocus();
    Q_INVOKABLE void handleContextMenuAt(double viewX, double viewY, double sceneX = qQNaN(), double sceneY = qQNaN());
    Q_INVOKABLE void handleReleaseAt(double viewX, double viewY, int button);
    Q_INVOKABLE int hitTestOuterHandleAt(double viewX, double viewY);
    Q_INVOKABLE int outerHandleCursorShape(int handleId) const;
    Q_INVOKABLE int cursorShapeAtView(double viewX, double viewY);
    Q_INVOKABLE void updateOuterCursorAtView(double viewX, double viewY);
    Q_INVOKABLE void clearOuterHoverCursor();
    Q_INVOKABLE void zoomAt(double step, double cx, double cy);
    Q_INVOKABLE void zoomToAt(double newZoom, double cx, double cy);
    Q_INVOKABLE void layerBringToFront(CanvasItem* item);
    Q_INVOKABLE void layerSendToBack(CanvasItem* item);
    Q_INVOKABLE void layerRaise(CanvasItem* item);
    Q_INVOKABLE void layerLower(CanvasItem* item);
    Q_INVOKABLE void undo();
    Q_INVOKABLE void redo();
    Q_INVOKABLE QList<CanvasItem*> items() const override { return m_items; }
    Q_INVOKABLE CanvasItem* itemById(int id) const override { return m_idTable.value(id, nullptr); }

    // --- Undo. ---
    void pushUndo(CanvasCommand* command) override;
    CanvasCommandStack* commandStack() const { return m_stack; }
    QQuickItem* enclosingFlickable() const;

    // --- Creating and registering items. ---
    CanvasItem* finishCreateItem(CanvasItem* item, double x, double y, bool restoring, bool useGivenPosition,
                                 bool keepSelection);
    QPointF resolveCreateTopLeft(const QString& placementKind, double width, double height, double x, double y) const;
    QPointF paperCenterTopLeft(double width, double height) const;
    void rememberCreatedItem(CanvasItem* item);
    CanvasItem* lastCreatedItem() const { return m_lastCreated.data(); }
    int biggestZ() const;
    void addItemInternal(CanvasItem* item) { addItemInternal(item, -1); }
    void addItemInternal(CanvasItem* item, int index) override;
    void removeItemInternal(CanvasItem* item) override;
    void installDuplicatedItems(const QList<CanvasItem*>& items, double dx, double dy,
                                const QList<CanvasItem*>& roots) override;
    void connectItemSignals(CanvasItem* item) override;

    // --- Layer order. ---
    bool canBringSelectionToFront() const;
    bool canSendSelectionToBack() const;
    bool canRaiseSelection() const { return canBringSelectionToFront(); }
    bool canLowerSelection() const { return canSendSelectionToBack(); }
    void restoreItemOrder(const QList<CanvasItem*>& order) override;
    void updateGroupMembersZOrder(const QList<CanvasItem*>& members) override;
    static QList<CanvasItem*> mergeSiblingOrder(const QList<CanvasItem*>& full, const QList<CanvasItem*>& scope);

    // --- Selection model. ---
    void setSelectedInternal(CanvasItem* item, const QVariant& extra = QVariant()) override;
    void selectMultipleItems(const QList<CanvasItem*>& items) override;
    void promoteSelectionToRootUnits();
    void updateMultiSelectState();
    void updateSelectionKind();
    void notifySelectionRectsChanged();
    void syncContextSelectionFrame(bool keepAngle);
    void clearGroupMemberSelectionStates(CanvasGroup* group) const;
    CanvasGroup* parentGroupOf(CanvasItem* item) const;
    CanvasItem* rootSelectableOf(CanvasItem* item) const;
    bool isMemberOfGroup(CanvasItem* item, CanvasGroup* group) const;
    void selectParentGroupOf(CanvasItem* item);
    bool canDeleteSelection() const { return !m_selectedItems.isEmpty(); }
    bool canCopySelection() const { return !m_selectedItems.isEmpty(); }
    bool canCutSelection() const { return !m_selectedItems.isEmpty(); }
    bool canDuplicateSelection() const { return !m_selectedItems.isEmpty(); }
    void notifyActionAvailabilityChanged() override;
    void emitCanUndoRedo();

    // --- Group-aware click rules. ---
    void onItemClicked(CanvasItem* item);
    void handleItemDoubleClicked(CanvasItem* item);
    bool applyPriorityBlankPress(const QPointF& paperPoint);
    bool trySelectGroupAt(const QPointF& paperPoint);
    bool tryUnSelectGroupAt(const QPointF& paperPoint);
    CanvasItem* topmostItemAt(const QPointF& paperPoint) const;
    OrientedFrame contextSelectionFrame() const;
    QList<CanvasItem*> rootItemsIntersectingRect(const QRectF& rect) const;
    void syncEditedMemberGroupFrame(CanvasItem* item);

    // --- Group membership. ---
    CanvasGroup* groupById(int id) const;
    // Attaches and answers whether the group graph took the item.
    bool attachGroupChildChecked(CanvasGroup* group, CanvasItem* item);
    void attachGroupChild(CanvasGroup* group, CanvasItem* item) override { attachGroupChildChecked(group, item); }
    bool detachGroupChild(CanvasGroup* group, CanvasItem* item) override;
    bool replaceGroupChildren(CanvasGroup* group, const QList<CanvasItem*>& items) override;
    bool replaceGroupChildrenByIds(CanvasGroup* group, const QList<int>& ids) override;
    void reparentItemPreservingPaperTransform(CanvasItem* item, QQuickItem* newParent);
    QList<CanvasItem*> flattenGroupMembers(CanvasGroup* group) const override;
    void invalidateGroupTopology(CanvasGroup* group);
    void invalidateGroupBoundsChain(CanvasGroup* group);
    bool groupGraphIsValid() const;
    CanvasGroupBounds::IdLookup lookup() const;

    // --- Deleting. ---
    void deleteGroupWithMembers(CanvasGroup* group);
    void deleteGroupChildrenAndSelectGroup(const QList<CanvasItem*>& children);

    // --- Outer selection frame. ---
    QRectF multiRootFrameRect() const;
    OrientedFrame multiRootOrientedFrame() const;
    double multiRootFrameRotation() const;
    void setMultiRootFrame(const QRectF& rect, double rotation);
    void clearMultiRootFrame();
    // The multi-selection frame over the outer rectangle for a multi-root
    // selection (none otherwise), then the outer and context rectangles'
    // change signals.
    void publishSelectionFrames();
    void syncMultiRootOuterRect(bool resetAngle);
    void refreshMultiRootGroupHighlights();
    QHash<int, OrientedFrame> selectedRootGroupFrames() const;
    void syncSingleGroupOuterRect(CanvasGroup* group);
    void recomputeOuterSelRectFromTargets();
    void restoreGroupOrientedFrame(CanvasGroup* group, const QRectF& rect, double rotation);
    QRectF computeMultiSelectBounds() const;
    bool hasActiveOuterSelectionBox() const;
    QRectF itemBoundsInPaper(CanvasItem* item) const;
    QRectF itemLayoutAlignBounds(CanvasItem* item) const;
    QRectF rootUnitVisualBounds(CanvasItem* item) const;
    QRectF computeGroupBounds(CanvasGroup* group) const;
    QList<CanvasItem*> outerTransformTargets() const;
    TemporarySelectionGroupItem* multiRootFrameItem() const { return m_multiRootFrame; }

    // --- Transforms (shared by the gestures and the multi-item drag). ---
    void recomputeDragging();
    void captureSelectedGroupFramesForTransform();
    void applySelectedGroupFramesForMove(const QPointF& delta);
    void commitOuterGeometryMacro(const QString& description, const QList<CanvasItem*>& items,
                                  const QList<CanvasItem::GeomSnapshot>& starts, CanvasGroup* group,
                                  const QRectF& groupStartRect, double groupStartRotation,
                                  const QHash<int, OrientedFrame>& groupFramesAtStart);
    void beginOuterMoveAt(const QPointF& p);
    void applyOuterMoveAt(const QPointF& p);
    void beginOuterResizeAt(int handle, const QPointF& p);
    void applyOuterResizeAt(const QPointF& p);
    void beginOuterRotateAt(const QPointF& p, const QPointF& sceneP);
    void applyOuterRotateAt(const QPointF& p, const QPointF& sceneP);
    void finishOuterTransform();
    void applySelectedGroupFramesForPreview(const std::function<QPointF(const QPointF&)>& transform, double scale,
                                            double rotationDelta);
    // --- Pointer front end. ---
    int hitTestOuterHandle(const QPointF& p) const;
    int hitTestOuterHandleOriented(const OrientedFrame& frame, const QPointF& p) const;
    int outerHandleCursor(int handle) const;
    double outerRotateCursorAngle() const;
    // The rotate cursor drawn turned by the angle.
    QCursor outerRotateCursor(double angle) const;
    bool tryShowContextMenuAt(const QPointF& p, const QPointF& scenePoint);
    int outerHandleMode() const { return m_outerHandleMode; }
    CanvasSelectionChrome* selectionChrome() const { return m_chrome; }
    bool appCursorActive() const { return m_appCursorActive; }

    // --- Rubber band. ---
    void beginRubberBandSelection(const QPointF& p, bool additive);
    void updateRubberBandPreview();
    void finishRubberBandSelection(const QPointF& p);
    void applyRubberBandPreviewSelection(const QList<CanvasItem*>& list);
    QRectF rubberBandRect() const;

    // --- Drawing. ---
    QRectF sheetRect() const;
    QVector<QPointF> safeAreaGuideSegments() const;
    void renderRubberBand(QImage* image, QRectF* rect) const;
    // Two points per dash; each side starts and ends with a full dash.
    static void appendDashedSegments(QVector<QPointF>* out, const QPointF& a, const QPointF& b, double dash,
                                     double gap);

    // --- Align, flip and the layout panel. ---
    QRectF canvasAlignReferenceBounds() const;
    QRectF selectionAlignReferenceBounds() const;
    static bool alignedTopLeft(const QRectF& unit, const QRectF& reference, const QString& key, QPointF* topLeft);
    bool alignUnitsToReference(const QList<CanvasItem*>& units, const QRectF& reference, const QString& key,
                               const std::function<QRectF(CanvasItem*)>& bounds,
                               const std::function<void(CanvasItem*, double, double)>& move);
    void alignMultiRootUnits(const QString& key);
    void alignSingleRootToCanvas(const QString& key);
    void alignSingleGroupToCanvas(const QString& key);
    void moveRootUnit(CanvasItem* item, double dx, double dy);
    void moveSelectionBy(double dx, double dy);
    void moveRigidGroupBy(CanvasGroup* group, double dx, double dy);

    bool batchActive() const { return m_batch; }
    bool multiDragActive() const { return m_multiDrag; }
    int outerHandle() const { return m_outerHandle; }

    // Repaint flags: which layers of the paper's picture the next paint rebuilds.
    bool m_backgroundDirty = true;
    bool m_pictureDirty = true;
    bool m_guidesDirty = true;
    bool m_outerRectDirty = false;
    bool m_contextRectDirty = false;
    bool m_rubberBandDirty = false;

signals:
    void backgroundColorChanged();
    void paperImageChanged();
    void useImageFillChanged();
    void paperSizeChanged();
    void bleedLayoutChanged();
    void showBleedLinesChanged();
    void selectedItemChanged();
    void selectionChanged();
    void itemCountChanged();
    void canUndoChanged();
    void canRedoChanged();
    void selectionColorChanged();
    void spacePanningChanged();
    void zoomChanged();
    void zoomPercentChanged();
    void autoFitChanged();
    void rubberBandActiveChanged();
    void draggingChanged();
    void outerRotateAngleChanged();
    void outerSelectionRectChanged();
    void contextSelectionRectChanged();
    void unitModeChanged();
    void currentFileChanged();
    void actionAvailabilityChanged();
    // Pictures were not placed; `refusal` tells the user why the loader
    // refused one (ImgLoader::refusalText), empty when no such reason is
    // known.
    void imageImportFailed(const QString& refusal);
    // Pictures inside what was opened or placed (a label file, an SVG
    // drawing, a server's picture) were refused by the picture loader and
    // left out: `text` tells the user (once per file or picture).
    void picturesRefused(const QString& text);
    void externalImageImportStarted();
    void externalImageImportFinished();
    void itemAdded(CanvasItem* item);
    void itemRemoved(CanvasItem* item);
    void contextMenuRequested(double screenX, double screenY, bool hasSelectedItem = true);
    void textEditRequested(CanvasItem* item);

public slots:
    void onItemGeometryCommitted(CanvasItem* item, CanvasItem::GeomSnapshot before, CanvasItem::GeomSnapshot after);
    // A text's finished style change: one step, or a part of the step that
    // the selection's style writers are collecting.
    void onTextStyleCommitted(CanvasText* text, CanvasItem::GeomSnapshot before, CanvasItem::GeomSnapshot after);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void hoverMoveEvent(QHoverEvent* event) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void releaseResources() override;

private:
    // A continuous edit of the layout panel (a label scrub).
    struct PropertyGesture {
        bool active = false;
        QList<CanvasItem*> targets;
        QList<CanvasItem::GeomSnapshot> starts;
        int groupId = 0;
        QRectF groupRect;
        double groupRotation = 0;
        QHash<int, OrientedFrame> groupFrames;
    };

    double hitZoom() const;
    // The label document of the paper as saveToFile writes it; empty when
    // it cannot be made.
    std::string labelDocumentText();
    int cornerHandleAt(const QRectF& frameRect, const QPointF& unrotatedPoint) const;
    // Puts one pasted or duplicated copy on the paper (moved, registered,
    // connected, recorded); with a group, attaches it and answers whether it joined.
    bool installCopy(CanvasItem* item, double dx, double dy, CanvasGroup* group);
    void moveSelectionToEnd(bool front);
    QPointF viewToPaper(double viewX, double viewY) const;
    bool startOuterGestureAt(const QPointF& p, const QPointF& windowPos);
    void pressOnBlankOrGroup(const QPointF& p);
    bool continueOuterGestureAt(const QPointF& p, const QPointF& windowPos);
    int itemCursorShapeAt(CanvasItem* item, const QPointF& local) const;
    bool paperIsLive() const;
    bool focusInWorkspace() const;
    bool spaceBelongsToText() const;
    void moveRubberBandTo(const QPointF& p);
    void commonLayoutEnding();
    bool panelKind() const;
    void markGuidesDirtyAndUpdate(bool background, bool picture, bool guides);
    // Sets ix and iy, keeping size and rotation, and emits both change signals.
    static void placeTopLeft(CanvasItem* item, const QPointF& topLeft);
    void applyPaperPixelSize();
    void recomputePaperPixels();
    void onItemGeometryChanged(CanvasItem* item);
    void onItemStateChanged();
    void onMultiDragStarted(CanvasItem* item);
    void onMultiDragMoved(const QPointF& delta);
    void onMultiDragFinished();
    void onItemRightClicked(CanvasItem* item, const QPointF& scenePos);
    bool handlersQuiet() const;
    void finishTextEditOf(CanvasItem* item);
    void deselect(CanvasItem* item) const;
    void reorderScope(const QList<CanvasItem*>& scope, const QList<CanvasItem*>& newScope);
    QList<CanvasItem*> layerScopeOf(CanvasItem* item) const;
    bool selectionScope(QList<CanvasItem*>* scope) const;
    bool groupHit(CanvasGroup* group, const QPointF& paperPoint) const;
    void syncChrome();
    void cancelChromeInteraction();
    // Outer gestures.
    void startOuterGesture(int handle);
    void resetOuterGesture();
    void applyPreviewToTargets(const CanvasGroupTransformSession::GroupTransformPreview& preview);
    void announceOuterFrame();
    // The application override cursor the paper pushes.
    void pushAppCursor(const QCursor& cursor);
    void restoreAppCursor();
    void clearRotateCursor();
    void applyOuterRotateCursor(double angle);

    // Settings.
    QColor m_backgroundColor = Qt::white;
    QUrl m_paperImage;
    QImage m_paperPicture;
    bool m_useImageFill = false;
    double m_paperWmm = 100;
    double m_paperHmm = 223;
    double m_pxPerMm = kPxPerMm;
    double m_paperW = 0;
    double m_paperH = 0;
    double m_safeWmm = 94;
    double m_safeHmm = 200;
    double m_bleedTopMm = 3;
    double m_bleedBottomMm = 3;
    double m_bleedLeftMm = 3;
    double m_bleedRightMm = 3;
    bool m_showBleedLines = true;
    QColor m_bleedLineColor = QColor(0xDC, 0x3C, 0x3C);
    QColor m_safeAreaColor = QColor(0, 0, 0, 0x66);
    QColor m_selectionColor = QColor(0x30, 0xCC, 0xD8);
    double m_zoom = 1.0;
    bool m_autoFit = false;
    int m_unitMode = 0;

    // Owned objects.
    CanvasCommandStack* m_stack = nullptr;
    TemporarySelectionGroupItem* m_multiRootFrame = nullptr;

    // Items.
    QList<CanvasItem*> m_items;
    QHash<int, CanvasItem*> m_idTable;
    mutable QHash<int, QList<CanvasItem*>> m_memberCache;
    QPointer<CanvasItem> m_lastCreated;
    QSet<CanvasItem*> m_connected;

    // Selection.
    QList<CanvasItem*> m_selectedItems;
    CanvasItem* m_selectedItem = nullptr;
    int m_selectionKind = CanvasSelection::None;
    CanvasGroup* m_contextGroup = nullptr;
    QList<int> m_lastMultiRootIds;

    // Outer frame.
    QRectF m_outerRect;
    QRectF m_contextRect;
    int m_outerHandleMode = 0;

    // Gestures and drags.
    int m_outerHandle = None;
    bool m_outerMoveActive = false;
    bool m_layoutPropertyDragging = false;
    bool m_dragging = false;
    double m_outerRotateAngle = 0;
    QHash<int, OrientedFrame> m_outerGroupFramesAtStart;
    bool m_outerMoved = false;
    bool m_pressSelectedGroup = false;
    int m_pressedGroupId = 0;
    QPointF m_outerPressPoint;
    OrientedFrame m_outerStartFrame;
    QPointF m_rotatePressPoint;
    QPointF m_rotatePressScene;
    QPointF m_rotatePivot;
    QPointF m_rotatePivotScene;
    QList<CanvasItem*> m_outerTargets;
    QList<CanvasItem::GeomSnapshot> m_outerStartGeoms;
    QList<int> m_outerStartFontSizes;
    QHash<CanvasItem*, quint8> m_pendingGeomSignals;
    CanvasGroupTransformSession::State m_outerSession;
    bool m_appCursorActive = false;
    bool m_rotateCursorActive = false;
    bool m_batch = false;
    // The step the selection's style writers collect their texts' changes in.
    MacroCommand* m_styleMacro = nullptr;
    bool m_multiDrag = false;
    QList<CanvasItem*> m_dragTargets;
    QList<CanvasItem::GeomSnapshot> m_dragStarts;
    QRectF m_dragStartRect;
    double m_dragStartRotation = 0;

    PropertyGesture m_propertyGesture;
    CanvasSelectionChrome* m_chrome = nullptr;

    // Rubber band.
    bool m_rubberBandActive = false;
    bool m_rubberBandAdditive = false;
    QPointF m_rubberBandStart;
    QPointF m_rubberBandCurrent;
    QList<CanvasItem*> m_rubberBandBase;

    // Scene-graph nodes (owned by the scene graph).
    QSGRectangleNode* m_backgroundNode = nullptr;
    QSGImageNode* m_pictureNode = nullptr;
    QSGGeometryNode* m_guidesNode = nullptr;
    QSGImageNode* m_rubberBandNode = nullptr;

    // Input and the rest of the document.
    bool m_spacePanning = false;
    QString m_currentFile;
    // The label document as last saved or opened; empty for the blank paper.
    std::string m_savedDocument;
    // The paper's own copy of the last copied items (clipboard document).
    QByteArray m_clipboardBuffer;
    QByteArray m_lastPasteData;
    QPointF m_lastPasteTopLeft;
    bool m_hasLastPaste = false;
    ImageImporter* m_imageImporter = uploadLibraryImporter();
};

// The invisible item whose position, size and rotation carry the frame of a
// multi-item selection. It never takes pointer input.
class TemporarySelectionGroupItem : public QQuickItem {
    Q_OBJECT
public:
    explicit TemporarySelectionGroupItem(QQuickItem* parent = nullptr);
    bool contains(const QPointF&) const override { return false; }
};
