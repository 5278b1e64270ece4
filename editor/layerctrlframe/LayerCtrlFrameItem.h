#pragma once
// One row of the layer panel. On the layers page (page kind 0) a row stands
// for one element of the design: an expand arrow, a 28 x 28 thumbnail, the
// editable name and, at the right edge, the eye and warning buttons. On the
// colour-sync page (page kind 1) a row is a colour group header (no record,
// its name is the colour) or one element of that colour, with a drag handle
// instead of the eye.
//
// A row makes its widgets (arrow, thumbnail, name, buttons) only when it is
// first shown, and its picture only then: the panel shows only the rows
// near the visible part of a page (LayerPageView), so most rows of a large
// design stay bare frames holding their state. The eye, warning and drag
// buttons are made when the first of them is to show in view, and the
// expand arrow with the first row kind that has one (its place is kept
// empty until then).
// Rows form a tree through parent and child links that mirror the element
// tree; the rows below a collapsed row are folded: left out of their page
// (a row outside a panel is hidden instead).
//
// The row keeps a copy of its element record and never reaches the
// document: selection, visibility, renaming, drag and drop and key input
// leave as signals to the panel. Its dynamic properties "checked" ("false",
// "true", "child_true", "child_false") and "hover" ("true", "false") drive
// the style sheet through the object name "ITEM_WIDGET".
//
// Thumbnails of non-image elements are painted on the background pool
// from copies of the record into a QImage; the picture is turned into a
// pixmap on the GUI thread. A row renders again whenever its record changes
// and keeps only the newest picture: a render that finishes after a newer
// one was started is dropped. GUI thread only, except renderThumbnail.

#include "SVGDocument/SVGDocument.h"
#include "SVGElement/SVGElementData.h"
#include "JxFlowLayout.h"

#include <QByteArray>
#include <QColor>
#include <QFrame>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QStyledItemDelegate>

#include <functional>
#include <string>

// The allowed size travels on the warning signals of rows and panel.
Q_DECLARE_METATYPE(CUTSIZE)

class ItemLabel;
class LayerCtrlFrame;
class QHBoxLayout;
class QKeyEvent;
class QLabel;
class QPushButton;
class QSpacerItem;
class QDropEvent;
class QMimeData;

class LayerCtrlFrameItem : public QFrame, public Jxen::JxFlowPlaced {
    Q_OBJECT
    // The row's place in its page's flow layout, which writes it straight
    // into the row (moving thousands of rows makes no property call for
    // each); read by name as well.
    Q_PROPERTY(int INDEX READ layoutIndex WRITE setLayoutIndex)
public:
    static constexpr int kRowHeight = 62;
    static constexpr int kIndentStep = 32;
    static constexpr int kThumbnailSize = 28;
    static constexpr int kOpenButtonSize = 18;

    LayerCtrlFrameItem(QWidget* parent, LayerCtrlFrameItem* parentItem, int pageKind);
    ~LayerCtrlFrameItem() override;
    int layoutIndex() const { return m_layoutIndex; }
    void setLayoutIndex(int index) { m_layoutIndex = index; }
    int flowPlace() const override { return m_layoutIndex; }
    void setFlowPlace(int place) override { m_layoutIndex = place; }
    // The row being destroyed on this thread and its last place (its
    // class's part is gone by the time its page hears it leave).
    static const QObject* dyingRow(int* index);
    // Registers the pictures of the design window's resource bundle (once;
    // every row and the panel do it before they use a picture).
    static void registerPictures();
    // A shortcut of the owner, active while the owner has the focus.
    static void addFocusShortcut(QWidget* owner, int keys, std::function<void()> action);

    // ---- Identity and tree --------------------------------------------------------------
    void setOwnerFrame(LayerCtrlFrame* frame) { m_ownerFrame = frame; }
    LayerCtrlFrame* ownerFrame() const { return m_ownerFrame; }
    int pageKind() const { return m_pageKind; }
    void setItemType(unsigned short type);
    unsigned short getItemType() const { return m_itemType; }
    void setItemID(const QString& id) { m_itemId = id; }
    QString getItemID() const { return m_itemId; }
    void setItemName(const QString& name);
    QString getItemName() const { return m_itemName; }
    void setPixmap(const QPixmap& pixmap);
    // The picture is painted by `source` when the row first shows (or now,
    // when it has shown already).
    void setPixmapSource(std::function<QPixmap()> source);
    QPixmap pixmap() const;
    void setItemLevel(int level);
    int getItemLevel() const { return m_itemLevel; }
    int getMoveItemLevel() const { return m_moveItemLevel; }
    double indent() const { return m_indent; }
    bool getOpenState() const { return m_openState; }
    bool IsVisible() const { return m_visible; }
    bool getIsTop() const { return m_isTop; }
    void setParentItem(LayerCtrlFrameItem* parent);
    // Only the link to the parent row (no repositioning).
    void setParentLink(LayerCtrlFrameItem* parent) { m_parentItem = parent; }
    LayerCtrlFrameItem* getParentItem() const { return m_parentItem.data(); }
    LayerCtrlFrameItem* getTopParentLayerItem();
    void setChildNodes(const QList<LayerCtrlFrameItem*>& children) { m_childNodes = children; }
    QList<LayerCtrlFrameItem*> getChildNodes() const { return m_childNodes; }
    int getChildNodeCount() const { return m_childNodes.size(); }
    // The child at the index; null outside the list.
    LayerCtrlFrameItem* getChild(int index) const;
    void addChildItem(LayerCtrlFrameItem* item);
    void removeChildItem(LayerCtrlFrameItem* item);
    // Deletes every descendant row (the row itself stays).
    void deleteChildItem();
    // Moves child a to the place of child b; nothing unless both are children.
    void moveItem(LayerCtrlFrameItem* a, LayerCtrlFrameItem* b);
    // Whether a row with item's id lies below this one (any depth; false for null).
    bool IsContainsChild(LayerCtrlFrameItem* item) const;
    // All descendants depth first, each before its own descendants.
    QList<LayerCtrlFrameItem*> getAllChildNodes() const;
    QStringList getAllChildId() const;
    // The leaf records of a record: a path, a text or a boolean merge (2..5)
    // stands for itself; otherwise its children, groups, distortion groups,
    // attach and flatten merges replaced by their own leaves.
    static QList<STRUCT_ELEMENT_DATA> GetAllChildElementData(const STRUCT_ELEMENT_DATA& record);
    // Whether the row is the companion row of a flattened merge.
    bool isFlatCompanion() const;

    // ---- Reuse by a rebuild of the panel ------------------------------------------------------
    // Whether the panel may give this row to the same element again: not
    // while the user presses, drags or renames it.
    bool isReusable() const;
    // Back to the state of a row just made: unchecked, no hover, open, no
    // parent or child rows, no drop mark (record, level, name and picture
    // stay until they are set again).
    void resetForReuse();

    // ---- States -----------------------------------------------------------------------------
    void setItemVisible(bool visible);
    void setHideButtonVisible(bool visible);
    void setChildHide(bool open);
    // Left out of its page because a row above it is collapsed.
    void setFolded(bool folded);
    bool isFolded() const { return m_folded; }
    void updateChildVisible(LayerCtrlFrameItem* item, bool visible);
    void updateChildChecked(const QString& state);
    void updateOpenStatus();
    // Places the buttons and labels (a pending placement first); a row not
    // shown is placed once it is shown.
    void updatePos();
    // A placement left for later while the row was out of sight (its eye
    // shown, its buttons placed): done now, or only once the row is in view.
    void settlePlacement();
    void settleIfInView();
    bool placementPending() const { return m_placePending; }
    // Places the buttons now, or once in view for a shown row out of sight.
    void placeWhenInView();
    void updateItemOptPos(int offset);
    int optPosOffset() const { return m_optPosOffset; }
    // Sets "checked" and restyles the row (the property and its look wait
    // for the next paint while the row is out of sight).
    void setChecked(const QString& state);
    QString checked() const;
    void setHover(const QString& state);
    // Applies "checked" and "hover" to the row's look (at the next paint
    // when the row is out of sight).
    void repolish();
    // Whether the row lies in the visible part of its page.
    bool inView() const;
    bool restylePending() const { return m_restylePending; }

    // ---- Element record ---------------------------------------------------------------------
    void setSVGElementData(const STRUCT_ELEMENT_DATA& record);
    // Takes the record over like setSVGElementData but keeps the picture
    // (the caller sets or renders it).
    void takeSVGElementData(const STRUCT_ELEMENT_DATA& record);
    STRUCT_ELEMENT_DATA getSVGElementData() const { return m_elementData; }
    // The record's "name": what resetLayerItem() shows next.
    void setRecordName(const QString& name) { m_elementData.attrs.insert(QStringLiteral("name"), name); }
    const STRUCT_ELEMENT_DATA& elementData() const { return m_elementData; }
    void updateElementData(const STRUCT_ELEMENT_DATA& record);
    // Puts `record` in the place of the child record with its id (among the
    // record's children, `places` their places by id when given, made on
    // first use); whether there was one. The row's own state stays.
    bool replaceChildRecord(const STRUCT_ELEMENT_DATA& record, QHash<QString, int>* places = nullptr);
    // The same for the first record with its id at any depth below.
    bool replaceRecordBelow(const STRUCT_ELEMENT_DATA& record);
    // Takes the compliance results of `from` (a record whose checks would
    // come out as those of the row's own).
    void keepCompliance(const STRUCT_ELEMENT_DATA& from);
    void resetLayerItem();

    // ---- Name -----------------------------------------------------------------------------
    void restName();
    void setEditNameEnable(bool enable);

    // ---- Drop mark ------------------------------------------------------------------------
    void setDrawDragPos(bool draw, const QColor& color);
    bool drawDragPos() const { return m_drawDragPos; }
    QColor dragPosColor() const { return m_dragPosColor; }
    void setPosState(bool) {}

    // ---- Warnings -------------------------------------------------------------------------
    void setWarnState(bool on);
    bool warnState() const;
    void setWarnCutTypeList(const QList<QString>& codes);
    QList<QString> warnCutTypeList() const { return m_warnCutTypeList; }
    void setWarnSize(const QRectF& rect);
    QRectF warnSize() const { return m_warnSize; }
    // What the warning button says when it is pressed (sig_showWarn): the
    // cut types the machine does not make, or the size the element must
    // keep; type -1 when there is nothing to say.
    struct WarnMessage {
        QString title;
        QString content;
        int type = -1;
        CUTSIZE size;
    };
    WarnMessage warnMessage() const;
    // The warning button's tool tip: the reason the button would give.
    QString warnReason() const;
    // Re-evaluates the record (cut type and size) for the current machine,
    // mat and paper, then every child row.
    void updateWarn();
    // The same for the row's own record alone.
    void updateOwnWarn();
    bool IsComplianceCutType() const;
    QString IsComplianceSize() const;
    static QStringList getCutTypeData(const STRUCT_ELEMENT_DATA& record);

    // ---- Thumbnails and record queries ----------------------------------------------------
    void updateImage();
    // The thumbnail of a record, painted without touching anything but its
    // arguments and compiled-in pictures (safe on any thread).
    static QImage renderThumbnail(const STRUCT_ELEMENT_DATA& record, const QString& id);
    // The same as a pixmap (GUI thread).
    static QPixmap drawPixmap(const STRUCT_ELEMENT_DATA& record, const QString& id);
    bool hasPCtype() const;
    static bool hasBWCType(const STRUCT_ELEMENT_DATA& record);
    static bool hasTowCType(const STRUCT_ELEMENT_DATA& record);
    static QList<STRUCT_ELEMENT_DATA> getAllElementData(const STRUCT_ELEMENT_DATA& record);
    static QList<STRUCT_ELEMENT_DATA> getElementDataByMerge(const STRUCT_ELEMENT_DATA& record);

    // ---- Input ------------------------------------------------------------------------------
    void OnKeyEvent(QKeyEvent* event);
    bool IsLastElement(const STRUCT_ELEMENT_DATA& record);
    QString mimeType() const { return m_mimeType; }
    // The drag offer of this row: the row's format, "start-x" and the "INDEX" text.
    QMimeData* createDragData() const;
    // A grab of the row with the selection colour turned into the drag colour.
    QImage dragImage();
    // Which object a drag event comes from: the running drag's source unless
    // replaced (tests replace it to deliver constructed drag events; an empty
    // function restores the default).
    using DragSourceResolver = std::function<QObject*(const QDropEvent*)>;
    static void setDragSourceResolver(DragSourceResolver resolver);

    // Whether the row's widgets are made (when it is first shown, or asked
    // for below).
    bool insidesMade() const { return m_rowLayout != nullptr; }
    // Whether the row's picture is still to be painted (when it first
    // shows, or its picture is asked for).
    bool pictureWaits() const { return m_pixmapSource != nullptr || m_renderPending; }
    // The children, for the panel and tests (made here if they are not yet).
    ItemLabel* nameLabel() const;
    QLabel* thumbnailLabel() const;
    // The expand arrow, made with the first row kind that has one (made
    // here if it is not made yet).
    QPushButton* openButton() const;
    // The eye and warning buttons and their frame are made when one of them
    // is first shown (most rows of a large design never show them); these
    // make them if they are not made yet.
    QPushButton* visibleButton() const;
    QPushButton* warnButton() const;
    QFrame* buttonFrame() const;
    bool buttonsMade() const { return m_buttonFrame != nullptr; }

signals:
    void signalOnDragItem(int from, int to, bool top, int type);
    void sig_onDragPosItem(int from, int to, bool top, int type);
    void sig_mouseDragPos(QPoint pos);
    void sig_scrollBarValueChange(bool change);
    void sig_moveOver(int type);
    void signalOnClickedItem(LayerCtrlFrameItem* item, QString id, QString checked, int type, bool bCtrl, bool bShift);
    void sig_itemVisible(QString id, bool visible);
    void sig_updateLayer(QList<std::wstring> ids, std::wstring attrKey, std::wstring attrValue, bool bChange);
    void sig_showWarn(QString itemID, QString title, QString content, int type, std::wstring id, QRectF rect,
                      CUTSIZE size);
    void sig_updateLayerName(QString id);
    void sig_changeLayerName(QString name, ELEMENT_DATA elementData);
    void sig_mergeType(QString mergeType, QString keyEventText = QString());
    void sig_updateItemPixmap(std::wstring id, ELEMENT_DATA elementData);
    void sig_openChange(QString id, bool bOpen);

public slots:
    void slot_visibleClicked();
    void slot_openClicked();
    void slot_warnClicked();

    void setVisible(bool visible) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Makes the row's widgets from its state.
    void makeInsides();
    void setLabelVisibleState(bool visible);
    void setLabelEnabled(bool enabled);
    // The thumbnail shown (kept while the label is not made).
    void showPicture(const QPixmap& pixmap);
    // Makes the expand arrow in the place kept for it.
    void makeOpenButton();
    // Makes the button frame with its hidden eye and warning buttons.
    void makeButtons();
    // Shows or hides the eye (made only to be shown).
    void showEye(bool on);
    // The warning button's tool tip made anew from the row's warning.
    void updateWarnTip();
    // The buttons and labels placed by the row's width and the button frame's.
    void placeButtons();
    // The row's shortcuts act only while it has the focus: they are made
    // when it first takes it (a design of a thousand shapes would otherwise
    // register seven thousand of them with the application).
    void setShortcutkeyOpt();
    void applyEyeLook(bool visible);
    // The selection state without restyling (the one way it is set).
    void setCheckedState(const QString& state);
    // Restyles the row for its states now (a property left for it first).
    void restyleNow();
    // The arrow's picture (null: none), set only when it changes.
    void setOpenIcon(const char* name);
    void applyContainerIcon();
    void applyNameRule();
    bool isSiblingSource(const QDropEvent* event) const;
    QString clickReportId() const;
    void onNameSelected(bool bCtrl, bool bShift);
    void onNameHover();
    void onNameChanged(const QString& name);
    void startDrag(QMouseEvent* event);
    void showImagePicture();

    // Compliance helpers (size limits of the current machine).
    QString effectiveCutTypeForSize() const;

    int m_layoutIndex = -1;
    // The state the row's widgets show, kept while they are not made.
    QPixmap m_pixmap;
    // The colour the header's swatch shows (null: the picture is another).
    QString m_swatchOf;
    std::function<QPixmap()> m_pixmapSource;
    // A render asked for before the widgets were made.
    bool m_renderPending = false;
    bool m_labelVisibleState = true;
    bool m_labelEnabled = true;
    bool m_labelEditEnabled = true;
    bool m_warnOn = false;
    bool m_folded = false;
    // The row has an expand arrow (made with its widgets), enabled or not.
    bool m_hasArrow = false;
    bool m_arrowEnabled = false;

    QHBoxLayout* m_rowLayout = nullptr;
    QPushButton* m_openButton = nullptr;
    QSpacerItem* m_openSpace = nullptr;
    QLabel* m_thumbnailLabel = nullptr;
    ItemLabel* m_nameLabel = nullptr;
    QFrame* m_buttonFrame = nullptr;
    QPushButton* m_visibleButton = nullptr;
    QPushButton* m_warnButton = nullptr;
    LayerCtrlFrame* m_ownerFrame = nullptr;
    int m_itemLevel = 0;
    int m_moveItemLevel = 0;
    double m_indent = 16;
    unsigned short m_itemType = 0;
    QString m_itemId;
    QString m_itemName;
    QString m_mimeType;
    bool m_dragging = false;
    QPointF m_pressPos;
    QPointF m_dropPos;
    bool m_mousePressed = false;
    bool m_drawDragPos = false;
    bool m_isTop = false;
    QColor m_dragPosColor = QColor(0, 0, 0);
    bool m_visible = true;
    bool m_openState = true;
    bool m_nameClicked = false;
    QPointer<LayerCtrlFrameItem> m_parentItem;
    QList<LayerCtrlFrameItem*> m_childNodes;
    int m_pageKind = 0;
    STRUCT_ELEMENT_DATA m_elementData;
    QList<QString> m_warnCutTypeList;
    QRectF m_warnSize;
    int m_optPosOffset = 0;
    // Serial of the newest thumbnail render; older results are dropped.
    quint64 m_renderSerial = 0;
    bool m_restylePending = false;
    bool m_placePending = false;
    bool m_eyeShowPending = false;
    // Whether the eye is to be shown (also while it is not made yet).
    bool m_eyeOn = false;
    // The selection state the look was last restyled for ("" none yet).
    QString m_lookChecked;
    // The "checked" and "hover" properties as last set; a row out of sight
    // sets "checked" when it is restyled.
    QString m_checked = QStringLiteral("false");
    bool m_checkedPropertyPending = false;
    QString m_hover;
    bool m_hoverSet = false;
    bool m_shortcutsMade = false;
    int m_eyeLook = -1;           // the eye's picture: -1 the initial one, 0 hidden, 1 shown
    QByteArray m_openIcon = "-";  // the arrow's picture set last ("" none, "-" not set yet)
};

// Paints tree-view items over a grey background (used by the panel's
// optional tree view).
class CutLayerItemDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit CutLayerItemDelegate(QObject* parent = nullptr) : QStyledItemDelegate(parent) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
