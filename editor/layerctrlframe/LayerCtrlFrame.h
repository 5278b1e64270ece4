#pragma once
// The layer panel of the design window (its right dock). Two pages, switched
// by two tab buttons: the layer page lists the design's elements as an
// indented tree of rows (LayerCtrlFrameItem), the topmost element first and
// each group followed by its members; the colour-sync page lists the cut
// elements grouped by fill colour. A header strip holds the tutorial button
// and the delete, group / ungroup, copy, undo and redo buttons; the layer
// page adds slice, merge (with its pop-up menu of boolean operations),
// attach and flatten.
//
// The panel never edits the design: every button, menu entry, shortcut and
// key typed into it leaves as a command word on sig_mergeType, which the
// design window carries out; selection, visibility, reordering, recolouring,
// renaming and fitting leave on their own signals. The design window hands
// back the document's reports: property reports to updateTool, full element
// lists to addSvgRootElement, added / removed / changed records to
// addElement / removeChildElement / updateElementData, canvas selection to
// addSelectItem / clearAllSelect, machine and mat changes to deviceChange /
// updateWarn. Selections the panel sends are not echoed back.
//
// Rows removed while a signal of a row may still be running are taken out of
// every map, list and layout at once and released with deleteLater.
//
// Large designs: every report is first turned into a plan of both pages
// (LayerPagePlan). A full rebuild gives each row that stays to its element
// again instead of making it anew, so a command over a thousand shapes makes
// only the rows of the elements it created. Rows still to be made are made
// a bounded number per turn of the event loop (rowsPerSlice; a row given
// back costs an eighth of a new one), and a rebuild larger than one slice
// starts on the turn after its report; between turns
// the pages show every planned row made so far in its place, and released
// rows are deleted a bounded number per turn. A canvas selection acts on
// whole row trees, as on a page built at once: one whose row, or a row
// below it, is still to be made waits until they exist, and the selections
// reported after it wait behind it, so what ends selected does not depend
// on which turn made a row. A selection of many elements reported at once
// waits the same way for a turn of its own, rows made or not, so that it
// does not share the stretch of the event loop that reported it (a select
// all, with the canvas's frame). Reports that
// change or remove rows, and the user's clicks, drags and eye buttons,
// first finish the pages. The colour page makes its rows only while it is
// the current page, unless they fit in one turn (colourPageWaits); its plan
// follows every report meanwhile. isBuilding tells whether work is left;
// pagesComplete is emitted when it is done.
//
// GUI thread only; row thumbnails render on the background pool from
// copies of the records (see LayerCtrlFrameItem).

#include "LayerCtrlFrameItem.h"

#include "JxDeviceData.h"
#include "SVGDocument/SVGDocument.h"
#include "SVGElement/SVGElementData.h"

#include <QLayoutItem>
#include <QFrame>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPainterPath>
#include <QPointer>
#include <QRect>
#include <QRectF>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>
#include <memory>
#include <string>

class Dll_Dialog;
class ItemWarnFrame;
struct ColourPageIndex;
struct LayerPagePlan;
class LayerPageView;
struct PlannedRow;
class JxPushButton;
class QButtonGroup;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLayout;
class QPushButton;
class QScrollArea;
class QSpacerItem;
class QStackedWidget;
class QTimer;
class QTreeView;
class QVBoxLayout;
class QWidget;
namespace Jxen {
class JxFlowLayout;
class JxToolMenu;
}  // namespace Jxen

// The widgets and layouts of the panel's form, named as style-sheet hooks.
struct LayerCtrlFrameForm {
    QVBoxLayout* verticalLayout_2 = nullptr;
    QFrame* frame_3 = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QFrame* frame = nullptr;
    QHBoxLayout* horizontalLayout_4 = nullptr;
    QPushButton* layersPb = nullptr;
    QPushButton* colorSyncPb = nullptr;
    QButtonGroup* buttonGroup = nullptr;
    QFrame* frame_2 = nullptr;
    QStackedWidget* stackedWidget = nullptr;
    QWidget* page = nullptr;
    QGridLayout* gridLayout = nullptr;
    QHBoxLayout* layerOptHlay = nullptr;
    QVBoxLayout* vlay_layer = nullptr;
    QWidget* page_2 = nullptr;
    QGridLayout* gridLayout_5 = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QHBoxLayout* horizontalLayout_3 = nullptr;
    QLabel* label = nullptr;
    QVBoxLayout* vlay_color = nullptr;

    void setupUi(QFrame* panel);
    void retranslateUi(QFrame* panel);
};

// True when a's record comes before b's in the document (element index).
bool SortElementByIndex(LayerCtrlFrameItem* a, LayerCtrlFrameItem* b);

class LayerCtrlFrame : public QFrame {
    Q_OBJECT
public:
    static constexpr int kBaseRowWidth = 260;

    explicit LayerCtrlFrame(QWidget* parent = nullptr);
    ~LayerCtrlFrame() override;

    // ---- Tool state ---------------------------------------------------------------------
    void updateTool(QHash<QString, QVariant> report);

    // ---- Building and keeping the pages in step ------------------------------------------
    void addSvgRootElement(QList<STRUCT_ELEMENT_DATA> elements, std::wstring id, QList<STRUCT_ELEMENT_DATA> selected);
    LayerCtrlFrameItem* addLayerElement(STRUCT_ELEMENT_DATA data, int& index, int level, LayerCtrlFrameItem* parent);
    void addChildElement(STRUCT_ELEMENT_DATA data, int& index, int level, LayerCtrlFrameItem* parent);
    void addColorItem(STRUCT_ELEMENT_DATA data);
    void updateColorArea();
    void clearLayout(QLayout* layout, bool deleteWidgets);
    void addElement(QVector<STRUCT_ELEMENT_DATA> elements);
    void removeChildElement(STRUCT_ELEMENT_DATA element);
    // removeChildElement for each record in order, with the pages tidied
    // once at the end (the design window's report of removed elements).
    void removeChildElements(QVector<STRUCT_ELEMENT_DATA> elements);
    void updateElementData(QVector<STRUCT_ELEMENT_DATA> elements);
    QList<STRUCT_ELEMENT_DATA> getElementDataByAttach(const STRUCT_ELEMENT_DATA& data) const;
    // The layer page as a tree view, an alternative presentation the panel
    // itself never shows: a one-column model of the page's rows as the page
    // lists them (names, each member under its row; an item's id in
    // Qt::UserRole), whole-row single selection, moves by drag and drop
    // inside the view, no header, items painted by CutLayerItemDelegate.
    // Made hidden on the first call; each call fills it again from the page.
    QTreeView* initTreeView();
    QList<STRUCT_ELEMENT_DATA> getElementDataByMerge(STRUCT_ELEMENT_DATA data) const;
    QList<STRUCT_ELEMENT_DATA> getAllElementData(STRUCT_ELEMENT_DATA data) const;
    void resetLayerItem();
    void resetLayerItemWidth();
    void resetOpenItem();
    void resetChildItemLevel(LayerCtrlFrameItem* item, int level);
    QList<QLayoutItem*> takeParentItems(LayerCtrlFrameItem* item);
    void deleteChildItem(LayerCtrlFrameItem* item);
    void updateChildItemPos(LayerCtrlFrameItem*, int) {}
    // Whether a leaf may be listed on the colour page.
    static bool isColourEligible(const STRUCT_ELEMENT_DATA& leaf);

    // ---- Selection and small services ----------------------------------------------------
    void addSelectItem(STRUCT_ELEMENT_DATA data, const QString& checked);
    // Several rows selected at once, in order, in a later turn (see
    // isBuilding).
    void addSelectItems(const QList<STRUCT_ELEMENT_DATA>& selected);
    void addSelectItem(LayerCtrlFrameItem* item);
    void removeSelectItem(LayerCtrlFrameItem* item);
    void clearAllSelect();
    int getSelectCount() const;
    int getCurrIndex() const;
    void restName();
    QRect getNewhandRect() const;
    void OnKeyEvent(QKeyEvent* event);

    // ---- Drag predicates -----------------------------------------------------------------
    bool IsParentToChildItem(LayerCtrlFrameItem* a, LayerCtrlFrameItem* b) const;
    bool IsToMergeItem(LayerCtrlFrameItem* source, LayerCtrlFrameItem* target) const;
    bool IsToMergeFlatItem(LayerCtrlFrameItem* item) const;
    bool IsMergeToMergeItem(LayerCtrlFrameItem*, LayerCtrlFrameItem*) const { return false; }

    // ---- Warnings ------------------------------------------------------------------------
    QStringList hasComplianceCutType(LayerCtrlFrameItem* item);
    QList<STRUCT_ELEMENT_DATA> hasComplianceSize(LayerCtrlFrameItem* item);
    void updateWarn();
    void deviceChange(Jxen::_Jx_DEVICE_DATA device);
    QList<STRUCT_ELEMENT_DATA> getMakeELementData() const { return m_elementList; }

    // ---- Pictures ------------------------------------------------------------------------
    // Draws the leaves below data with painter, their union fitted and centred
    // into the 28 x 28 pixmap the painter works on.
    void drawPixmap(STRUCT_ELEMENT_DATA data, QPixmap* pixmap, QPainter* painter, QPainterPath path);
    // The 28 x 28 picture of a colour row: path fitted and centred, filled
    // with data's brush and outlined by data's cut type.
    QPixmap drawLabelPixmap(STRUCT_ELEMENT_DATA data, QPainterPath path);

    // ---- Building in slices ----------------------------------------------------------------
    // A report of more records than this (a full rebuild, an addition) is
    // planned in a turn of its own after the report, not within it: the
    // document's command that reported it (an undo, a file brought in) and
    // the plan of ten thousand rows each take a stretch of the event loop.
    // Until then the pages show what they showed, reports and selections
    // that follow wait behind it, and anything that acts on the rows plans
    // it first.
    static constexpr int kRecordsPlannedAtOnce = 500;
    // Sets that bound (tests).
    void setRecordsPlannedAtOnce(int records) { m_recordsPlannedAtOnce = qMax(0, records); }
    static constexpr int kRowsPerSlice = 32;
    // What making a row costs in a slice's budget; setting up a row given
    // back to its element costs one.
    static constexpr int kNewRowCost = 8;
    static constexpr int kReleasesPerSlice = 32;
    // Whether rows are still to be made or released, or canvas selections
    // wait for their rows (not counting a hidden colour page that waits to
    // be shown).
    bool isBuilding() const;
    // The colour page, while it is not the current page, makes no rows
    // unless all of its rows still to come fit in one turn: the rest wait
    // until it is shown, and are then made a slice per turn like a shown
    // page. Until then its plan keeps in step with every report, so the
    // page shown at last is the one a panel building both pages at once
    // would show.
    bool colourPageWaits() const;
    // Makes every row still to be made now, a hidden colour page's too (the
    // pages are complete after it).
    void completePages();
    // Plans the reports waiting for a turn of their own now.
    void settleReports();
    // How many new rows one turn of the event loop makes (tests and the
    // benchmark; at least 1).
    void setRowsPerSlice(int rows) { m_rowsPerSlice = qMax(1, rows); }
    int rowsPerSlice() const { return m_rowsPerSlice; }
    // Rows made and rows given to their element again since construction.
    int rowsMade() const { return m_rowsMade; }
    int rowsReused() const { return m_rowsReused; }
    // The panel defers two kinds of step: the next turn of building, and the
    // re-selection of the records a rebuild's report names, which comes
    // kReselectDelayMs after the report. Unless a scheduler is set, turns
    // take the GUI's turn queue (Jxen::TurnQueue) and re-selections a Qt
    // timer; a test sets one that keeps the steps and runs them in the order
    // it chooses (a step outliving the panel does nothing).
    enum class DeferredStep { Turn, Reselection };
    static constexpr int kReselectDelayMs = 20;
    using StepScheduler = std::function<void(DeferredStep kind, std::function<void()> step)>;
    void setStepScheduler(StepScheduler scheduler) { m_stepScheduler = std::move(scheduler); }

    // ---- Access for the design window and tests -------------------------------------------
    const LayerCtrlFrameForm& form() const { return *m_ui; }
    QList<LayerCtrlFrameItem*> layerRows(const QString& id) const { return m_layerItems.values(id); }
    LayerCtrlFrameItem* layerRow(const QString& id) const { return m_layerItems.value(id); }
    QMultiMap<QString, LayerCtrlFrameItem*> layerRowMap() const { return m_layerItems; }
    QMap<QString, QList<LayerCtrlFrameItem*>> colourGroups() const { return m_colorItems; }
    QList<LayerCtrlFrameItem*> selectedRows() const { return m_selectItems; }
    QHash<QString, bool> openStates() const { return m_openStates; }
    Jxen::JxFlowLayout* layerLayout() const { return m_layerLayout; }
    Jxen::JxFlowLayout* colorLayout() const { return m_colorLayout; }
    QScrollArea* layerArea() const { return m_layerArea; }
    QScrollArea* colorArea() const { return m_colorArea; }
    Jxen::JxToolMenu* mergeMenu() const { return m_mergeMenu; }
    JxPushButton* toolButton(const QString& key) const;
    JxPushButton* mergeEntry(const QString& key) const;
    JxPushButton* newhandButton() const { return m_newhandButton; }
    QTimer* scrollTimer() const { return m_scrollTimer; }
    int scrollDirection() const { return m_scrollDirection; }
    int rowWidth() const { return m_rowWidth; }
    // The width of a top-level row on the layer page, of every row on the
    // colour page: the room their page's view gives them.
    int baseRowWidth() const { return m_baseRowWidth; }
    // The width of the layer page's rows when the deepest is at that level:
    // the page's room, wider only where the indentation would leave a row
    // less than the base row width, or than the page's room where that is
    // narrower (the page then scrolls sideways).
    int rowWidthFor(int level) const;
    int colourRowWidth() const { return m_colourRowWidth; }
    ItemWarnFrame* warnFrame() const { return m_warnFrame; }
    Dll_Dialog* warnDialog() const { return m_warnDialog; }
    // Rows in page order (layout order) of a page (0 layers, 1 colours).
    QList<LayerCtrlFrameItem*> pageRows(int page) const;
    // What places the rows of a page (0 layers, 1 colours) in its view.
    LayerPageView* pageView(int page) const { return page == 0 ? m_layerView : m_colourView; }
    // Rows of a page were folded or unfolded (a row opened or closed).
    void rowsFolded(int page);
    // The delay of the merge menu after a click (injectable for tests).
    void setMenuDelay(int ms) { m_menuDelayMs = ms; }
    // Where the pointer is on screen while a row drag moves (QCursor::pos
    // unless set; tests place the pointer through it).
    void setCursorSource(std::function<QPoint()> source) { m_cursorPos = std::move(source); }

public slots:
    void slot_OnDragItem(int from, int to, bool top, int type);
    void slot_OnDragPosItem(int from, int to, bool top, int type);
    void slot_OnMouseDropPos(QPoint) {}
    void slot_OnClickedItem(LayerCtrlFrameItem* clickItem, QString id, QString checked, int type, bool bCtrl,
                            bool bShift);
    void slot_scrollBarValueChange(bool change);
    void slot_OnItemVisible(QString id, bool visible);
    void slot_moveOver(int type);
    void slot_showWarn(QString itemId, QString title, QString content, int type, std::wstring id, QRectF rect,
                       CUTSIZE size);
    void slot_updateLayerName(QString id);
    void scrollDown();
    void stopScrolling() {}
    void slot_menuShow() {}
    void slot_image(std::wstring id, QPixmap pixmap);
    void slot_openChange(QString id, bool bOpen);
    void slot_updateItemOptPos(int value);

signals:
    void sig_mergeType(QString mergeType, QString keyEventText = QString());
    void sig_selectElement(QStringList ids);
    void sig_updateLayer(QList<std::wstring> ids, std::wstring attrKey, std::wstring attrValue, bool bChange);
    void sig_moveElement();
    void sig_removeChild(std::wstring parentId, std::wstring childId);
    void sig_appendChild(std::wstring fromParentId, std::wstring toParentId, std::wstring fromId, std::wstring toId,
                         bool toTop);
    void sig_elementVisible(QList<std::wstring> idList, std::wstring visible);
    void sig_changePage();
    void sig_autoSize(std::wstring id, QRectF rect, CUTSIZE size);
    void sig_changeLayerName(QString name, ELEMENT_DATA elementData);
    void sig_LayerCtrlFramHelp();
    void sig_menuShow();
    void sig_updateItemPixmap(std::wstring id, ELEMENT_DATA elementData);
    // Both pages show every row of the last report (see isBuilding).
    void pagesComplete();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct PendingReport {
        bool rebuild = false;  // else an addition
        QList<STRUCT_ELEMENT_DATA> elements;
        std::wstring id;
        QList<STRUCT_ELEMENT_DATA> selected;
    };
    void rebuildNow(const QList<STRUCT_ELEMENT_DATA>& elements, const std::wstring& id,
                    const QList<STRUCT_ELEMENT_DATA>& selected);
    // Whether the colour page's plan of that many rows may wait (see m_colourLater).
    bool colourPlanCanWait(int rows) const;
    // The colour page's plan of a rebuild from `elements`, and the one made
    // from the top-level layer rows (ascending id); `failed` when planning
    // threw, what was planned before is kept.
    std::unique_ptr<LayerPagePlan> colourPlanOf(const QList<STRUCT_ELEMENT_DATA>& elements, int records);
    std::unique_ptr<LayerPagePlan> colourPlanOfLayerRows(bool& failed);
    // Runs `make`, which makes or changes colour rows; false (the fault
    // logged) when it throws.
    static bool colourRowsMade(const std::function<void()>& make);
    // Makes the colour page's plan left for later, if there is one.
    void makeColourPlan();
    void addElementsNow(const QVector<STRUCT_ELEMENT_DATA>& elements);
    void initLayerWin();
    void initColorWin();
    void createMergeMenu();
    void setShortcutkeyOpt();
    void initLayerCtrlFrameNewHand();
    JxPushButton* newToolButton(const QString& key, const QString& iconName, const char* description, const char* name,
                                const QString& picture);
    void setToolIcon(JxPushButton* button, const QString& iconName);
    // The steps of updateTool.
    void updateToolButtons(const QHash<QString, QVariant>& report);
    // Shows the button while `on`, else its alternative instead;
    // disableAlternative also disables the alternative it hides.
    void showToolOrAlternative(JxPushButton* button, JxPushButton* alternative, bool on, bool disableAlternative);
    void updateMergeTool(const QHash<QString, QVariant>& report);
    void updateMergeMenuEntry(JxPushButton* entry, const QHash<QString, QVariant>& report);
    void showMergeUndo(JxPushButton* entry, int mergeType);
    void updateAttachAndFlatTools(const QHash<QString, QVariant>& report);
    void openMergeMenu();
    void emitKey(const QString& key);
    void wireLayerRow(LayerCtrlFrameItem* row, bool withVisibility);
    void wireColourRow(LayerCtrlFrameItem* row);
    void addColourLeaves(const STRUCT_ELEMENT_DATA& record);
    void closeWarn();
    void markPage(int type, LayerCtrlFrameItem* marked, const QColor& colour);
    void autoScroll(QScrollArea* area);
    LayerCtrlFrameItem* rowAt(Jxen::JxFlowLayout* layout, int index) const;
    bool layerDropRefused(LayerCtrlFrameItem* source, LayerCtrlFrameItem* target) const;
    bool colourDropRefused(LayerCtrlFrameItem* source, LayerCtrlFrameItem* target) const;
    void clickColourRow(LayerCtrlFrameItem* row, const QString& id);
    QString rowIdOrRoot(LayerCtrlFrameItem* row) const;
    void placeWarnDialog();
    // Brings a row selected by the canvas into view on the next turn.
    void scrollIntoView(LayerCtrlFrameItem* row);

    // ---- Page plans (LayerCtrlFramePlan.cpp) ------------------------------------------------
    // The active plan of a page, or one made from the page's rows.
    LayerPagePlan& layerPlan();
    LayerPagePlan& colourPlan();
    // Plans the layer rows of a record and its members in page order.
    void planLayerRecord(LayerPagePlan& plan, const STRUCT_ELEMENT_DATA& record, int level, int parent);
    // addColorItem on a plan: files the record's leaves under their colours.
    void planColourItem(LayerPagePlan& plan, const STRUCT_ELEMENT_DATA& record);
    // Whether addColorItem files a leaf (its cut type and font allow it).
    static bool isColourListed(const STRUCT_ELEMENT_DATA& leaf);
    // Gives rows to the planned rows with their key, in page order; the
    // rest are released.
    void reuseRows(LayerPagePlan& plan, const QList<LayerCtrlFrameItem*>& rows);
    // Places the rows whose parents are placed, making new ones while the
    // budget lasts, and brings the page in line; returns the plan indices
    // placed.
    QList<int> placeRows(LayerPagePlan& plan, int& budget);
    LayerCtrlFrameItem* makeLayerRow(const PlannedRow& planned);
    LayerCtrlFrameItem* makeColourRow(const PlannedRow& planned);
    void setUpLayerRow(LayerPagePlan& plan, int index);
    void setUpColourRow(LayerPagePlan& plan, int index);
    // Puts the rows into the layout in this order (others are taken out).
    void syncLayout(Jxen::JxFlowLayout* layout, const QList<LayerCtrlFrameItem*>& rows);
    // A change of paint gives the colour index its new order and places the
    // page's rows in that order in a turn of its own: listing and placing
    // them visits every row below the first that moved, which on a page of
    // twenty thousand rows takes as long as the rest of the change. The
    // rows set up by the change are refreshed then. Anything that acts on
    // the page's rows or changes them places them first (arrangeColourPage).
    void arrangeColourPageLater(const QList<LayerCtrlFrameItem*>& setUp, bool foldsChanged);
    // The rows in the colour index's order.
    QList<LayerCtrlFrameItem*> waitingColourOrder() const;
    void arrangeColourPage();
    // The finishing passes of a later turn for the rows it placed.
    void finishPlaced(LayerPagePlan& plan, const QList<int>& placed);
    // The first turn of a report runs inside the report, which then runs
    // its own finishing passes over the whole page.
    void placeFirstSlice();
    void afterFirstSlice();
    // Places a slice of both pages (a hidden colour page that waits only
    // when asked to).
    void buildSlice(int budget, bool withHiddenColourPage = false);
    // The first slice of the colour plan after a report (none while the
    // page waits to be shown).
    void placeColourSlice();
    // completePages but for a colour page that waits to be shown.
    void completeShownPages();
    // What acting on a row of `page` needs: the whole of both pages for the
    // colour page (1), the shown pages for the layer page (0).
    void completePagesFor(int page);
    void completePlans(bool withHiddenColourPage);
    // The colour page became the current page.
    void colourPageShown();
    // The rows of the colour page, those of an unfinished plan included.
    QList<LayerCtrlFrameItem*> colourPageRows() const;
    // m_colorItems' entry of a colour from the rows of the plan placed so far.
    void listPlacedGroup(const LayerPagePlan& plan, const QString& colour);
    // Takes a planned row out of its plan (its row, if it has one, goes to
    // released).
    void dropPlanned(LayerPagePlan& plan, int index, QList<LayerCtrlFrameItem*>& released);
    // The colour part of a removal on an unfinished colour plan; false when
    // there is none (the rows are then the page).
    bool dropPlannedMember(const QString& fill, const QString& id, QList<LayerCtrlFrameItem*>& released);
    int sliceBudget() const { return m_rowsPerSlice * kNewRowCost; }
    // What placing the rest of a plan costs in slice budget.
    static int planCost(const LayerPagePlan& plan);
    void scheduleWork();
    void workTurn();
    void finishPlans();
    // Keeps a canvas selection behind the waiting ones, or while its row
    // tree is not whole yet; false when it may act now.
    bool waitForRow(const STRUCT_ELEMENT_DATA& data, const QString& checked);
    // Whether every row a selection of the element touches exists.
    bool rowTreeComplete(const QString& id) const;
    // Lets the waiting selections act, in the order reported, while the
    // first one's row tree is whole.
    void applyWaitingSelections();
    // addSelectItem on the rows there are.
    void selectRow(const STRUCT_ELEMENT_DATA& data, const QString& checked);
    // selectRow for each, in order, in one pass over the rows selected.
    void selectRows(const QList<QPair<STRUCT_ELEMENT_DATA, QString>>& selections);
    // Runs a deferred step through the scheduler, or in a turn of its own
    // (a re-selection after delayMs).
    void defer(DeferredStep kind, int delayMs, std::function<void()> step);
    void releaseRow(LayerCtrlFrameItem* row);
    void releaseSome();
    // A colour group's header for `colour`: one a group left behind since
    // (an undo brings back hundreds of colours at once, and making a row
    // costs as much as placing a hundred), or a new one. A header is kept
    // for that when its group goes (up to kSpareHeaders of them), released
    // otherwise.
    LayerCtrlFrameItem* colourHeader(const QString& colour);
    void spareColourHeader(LayerCtrlFrameItem* header);
    void dropSpareHeaders();
    // The finishing pass of resetLayerItem for one layer row.
    void refreshLayerRow(LayerCtrlFrameItem* row);
    // A top-level row's warning from the results its rows hold.
    void applyWarnState(LayerCtrlFrameItem* top);

    // ---- Changed records (LayerCtrlFrameUpdate.cpp) ----------------------------------------
    // What a report of changed elements reached: the rows whose records
    // changed (the rows of the elements and those above them), in the order
    // first reached, and what is looked up on the way.
    struct RecordPatch;
    // Puts a changed element's record into its row (or the row whose record
    // holds it).
    void patchRecord(const STRUCT_ELEMENT_DATA& record, RecordPatch& patch);
    // Then into the records the rows above those hold of them, and into the
    // top-level record list, each row once.
    void carryRecordsUp(RecordPatch& patch);
    // The colour page brought in line with the layer rows, as a page planned
    // anew from them would stand: only the rows of changed elements and of
    // colours that come or go are set up, made or released. In place, from
    // the colour index, where the change moves leaves between groups
    // without changing which leaves are listed; otherwise from all the
    // leaves (which indexes them).
    bool updateColourRowsInPlace(const RecordPatch& patch);
    void updateColourRows(const RecordPatch& patch);
    // The leaves the colour page lists, in their order, from the layer rows.
    std::unique_ptr<ColourPageIndex> listColourLeaves() const;
    // Indexes the colour page as it stands (no index when it does not list
    // the leaves the layer rows give it); in a turn of its own once the
    // page is built.
    void indexColourPage();
    // Whether the page, its groups and their members stand as the index
    // places them.
    bool colourPageInOrder(ColourPageIndex& index) const;
    void scheduleColourIndex();
    // Whether the row's element would be listed on the colour page.
    bool wouldBeListed(const LayerCtrlFrameItem* row) const;
    // Anything but an update in place changed the colour page.
    void colourPageChanged() { ++m_colourPageVersion; }
    // The changed rows refreshed, their own compliance re-evaluated, and the
    // warnings of their top-level rows made again from their rows' results.
    void refreshChangedRows(const RecordPatch& patch);
    // Whether the compliance checks of a row read the same of both records.
    bool checkedAlike(const STRUCT_ELEMENT_DATA& a, const STRUCT_ELEMENT_DATA& b) const;
    // The parts of setUpColourRow: a header of `colour`, a member of
    // `header` showing `leaf`.
    void setUpColourHeader(LayerCtrlFrameItem* row, const QString& colour, bool reused);
    void setUpColourMember(LayerCtrlFrameItem* row, LayerCtrlFrameItem* header, const STRUCT_ELEMENT_DATA& leaf,
                           bool reused);
    QStringList collectNonCompliantCutTypes(LayerCtrlFrameItem* row) const;
    void removeOneElement(const STRUCT_ELEMENT_DATA& element, QHash<QString, int>& listRemovals,
                          QList<LayerCtrlFrameItem*>& released);
    void elementListChanged() { m_cutTypeContextValid = false; }

public:
    // What the size checks of the rows ask of all top-level records: the
    // fills (case-folded) of shown elements with a ripple cut, and whether a
    // shown element carries a special tool without a ripple. Made from the
    // element record list when first asked after it changed.
    struct CutTypeContext {
        QSet<QString> rippleFills;
        bool specialToolWithoutRipple = false;
    };
    const CutTypeContext& cutTypeContext() const;

private:
    LayerCtrlFrameForm* m_ui = nullptr;
    QScrollArea* m_layerArea = nullptr;
    Jxen::JxFlowLayout* m_layerLayout = nullptr;
    QScrollArea* m_colorArea = nullptr;
    Jxen::JxFlowLayout* m_colorLayout = nullptr;
    LayerPageView* m_layerView = nullptr;
    LayerPageView* m_colourView = nullptr;
    JxPushButton* m_newhandButton = nullptr;
    JxPushButton* m_undoButton = nullptr;
    JxPushButton* m_redoButton = nullptr;
    JxPushButton* m_groupButton = nullptr;
    JxPushButton* m_ungroupButton = nullptr;
    JxPushButton* m_copyButton = nullptr;
    JxPushButton* m_deleteButton = nullptr;
    JxPushButton* m_sliceButton = nullptr;
    JxPushButton* m_mergeButton = nullptr;
    JxPushButton* m_attachButton = nullptr;
    JxPushButton* m_flatButton = nullptr;
    Jxen::JxToolMenu* m_mergeMenu = nullptr;
    QMultiMap<QString, LayerCtrlFrameItem*> m_layerItems;
    QMap<QString, QList<LayerCtrlFrameItem*>> m_colorItems;
    QList<LayerCtrlFrameItem*> m_selectItems;
    QStringList m_selectIds;
    std::wstring m_currId;
    QList<STRUCT_ELEMENT_DATA> m_elementList;
    QTimer* m_scrollTimer = nullptr;
    int m_scrollDirection = 1;
    ItemWarnFrame* m_warnFrame = nullptr;
    Dll_Dialog* m_warnDialog = nullptr;
    int m_baseRowWidth = kBaseRowWidth;
    int m_rowWidth = kBaseRowWidth;
    // The level m_rowWidth was made for (rowWidthFor).
    int m_rowLevel = 0;
    int m_colourRowWidth = kBaseRowWidth;
    QHash<QString, bool> m_openStates;
    std::unique_ptr<LayerPagePlan> m_layerPlan;
    std::unique_ptr<LayerPagePlan> m_colourPlan;
    // Reports of many records waiting to be planned, in the order reported.
    QList<PendingReport> m_pendingReports;
    // A colour page that waits to be shown makes the plan of a report of
    // many rows only when it is needed (the page shown, a change of it):
    // what that plan is to be made from (the page keeps its rows
    // meanwhile, and lists none). The plan made then is the one the report
    // would have made.
    enum class ColourSource { None, Elements, LayerRows };
    ColourSource m_colourLater = ColourSource::None;
    QList<STRUCT_ELEMENT_DATA> m_colourLaterElements;
    // Canvas selections waiting for their row trees, in the order reported:
    // (record, checked).
    QList<QPair<STRUCT_ELEMENT_DATA, QString>> m_waitingSelections;
    QList<QPointer<LayerCtrlFrameItem>> m_released;
    // Colour headers whose groups went, hidden and out of the page's order.
    static constexpr int kSpareHeaders = 1024;
    QList<QPointer<LayerCtrlFrameItem>> m_spareHeaders;
    // Top-level rows whose trees got rows in this plan (refreshed when done).
    QList<QPointer<LayerCtrlFrameItem>> m_topsToRefresh;
    // A turn of building (one bounded portion of the rows still to be made
    // or released) is asked for and has not run yet.
    bool m_turnPending = false;
    StepScheduler m_stepScheduler;
    QPointer<LayerCtrlFrameItem> m_scrollTarget;
    bool m_scrollPending = false;
    int m_rowsPerSlice = kRowsPerSlice;
    int m_recordsPlannedAtOnce = kRecordsPlannedAtOnce;
    int m_rowsMade = 0;
    int m_rowsReused = 0;
    bool m_building = false;
    // A row made or given back in this pass of placeRows was folded or
    // unfolded.
    bool m_foldsChanged = false;
    // The colour page's index of leaves (see updateColourRowsInPlace) and
    // the page's version, counting its changes.
    std::unique_ptr<ColourPageIndex> m_colourIndex;
    int m_colourPageVersion = 0;
    // The colour page waits for its turn to take its index's order
    // (arrangeColourPageLater).
    bool m_colourOrderWaits = false;
    QList<QPointer<LayerCtrlFrameItem>> m_colourRowsToRefresh;
    bool m_colourFoldsChanged = false;
    mutable CutTypeContext m_cutTypeContext;
    mutable bool m_cutTypeContextValid = false;
    int m_menuDelayMs = 15;
    std::function<QPoint()> m_cursorPos;
    QPointer<QTreeView> m_treeView;
};
