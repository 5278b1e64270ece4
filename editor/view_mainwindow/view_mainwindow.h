#pragma once
// The design window of the widget editor: the canvas tool bar across the
// top, the canvas view (EditorView) with its two scroll bars in the middle,
// the layer panel in a dock at the right and the left menu in a dock of zero
// width at the left, plus the pop-up menus, toasts and fonts of the design.
//
// The window's work is spread over several source files, one per area
// (view_mainwindow.cpp holds construction, canvas show / hide / new, toasts,
// window events and the scroll bars; view_mainwindow_dispatch.cpp and
// view_mainwindow_records.cpp the document's reports). Members are grouped by area below; an area adds its
// own group.
//
// Everything runs on the GUI thread.

#include "CSVGParse/ProjectNodes.h"
#include "EditorViewOwner.h"
#include "JxDeviceData.h"
#include "SVGDocument/SVGDocument.h"
#include "CToastWidget.h"
#include "SVGElement/SVGElementData.h"

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QMap>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <QColor>
#include <QImage>
#include <QPoint>

#include <functional>
#include <string>
#include <vector>

namespace fontcache {
struct FontRecord;
}

class CanvasToolBar;
class JxPushButton;
class QAbstractButton;
class QAction;
class QDragEnterEvent;
class QDropEvent;
class CSVGDocument;
class EditorView;
class FontTaskPool;
class JxLoadFontTask;
class JxFontWidget;
class QJsonObject;
class LayerCtrlFrame;
class MainWindow;
class QDockWidget;
class QGridLayout;
class QLabel;
class QMenuBar;
class QScrollBar;
class QStatusBar;
class QThread;
class QTimer;
class View_Menu_Frame;
namespace Jxen {
class JxToolMenu;
}

class View_MainWindow : public QMainWindow, public EditorViewOwner {
    Q_OBJECT
public:
    // ---- Constants shared by the window's source files ----------------------
    // The default font's id in project files and font rows.
    static const QString kDefaultFontId;
    // Separators of the numbers in a node's path data.
    static const QStringList kPathSeparators;
    // Request id of the font-file query.
    static const QString kFontFileQueryRequestId;
    // File suffix of the SVG single-stroke default fonts.
    static const QString kSvgFontSuffix;
    // The font cache folder below the application data folder.
    static const QString kFontCacheFolder;
    // Extent of the design canvas in document units (square).
    static constexpr int kCanvasExtent = 14175;
    // Margin between a scroll bar's end and the canvas edge, in pixels.
    static constexpr int kScrollMargin = 20;
    // How long a toast of showToast stays up.
    static constexpr int kToastMs = 3000;

    // ---- Construction -----------------------------------------------------------
    View_MainWindow(QWidget* parent, MainWindow* window);
    ~View_MainWindow() override;

    // The widgets of the window's form.
    struct Form {
        QWidget* centralwidget = nullptr;
        QGridLayout* gridLayout_2 = nullptr;
        QGridLayout* gLay_view = nullptr;
        QMenuBar* menubar = nullptr;
        QStatusBar* statusbar = nullptr;
    };
    const Form* form() const { return m_ui; }

    // ---- Children -----------------------------------------------------------------
    EditorView* editorView() const { return m_editorView; }
    // The view's document (null without a view).
    CSVGDocument* document() const;
    CanvasToolBar* canvasToolBar() const { return m_canvasToolBar; }
    LayerCtrlFrame* layerCtrlFrame() const { return m_layerCtrlFrame; }
    // How many reports of changed elements wait for their delay before they
    // reach the layer panel (see slot_updateElement).
    int layerUpdatesWaiting() const { return m_layerUpdatesWaiting; }
    View_Menu_Frame* menuFrame() const { return m_menuFrame; }
    QDockWidget* leftDock() const { return m_leftDock; }
    QDockWidget* rightDock() const { return m_rightDock; }
    // The dock across the window's top that holds the tool bar, over the
    // canvas and the layer panel alike.
    QDockWidget* toolBarDock() const { return m_topDock; }
    QMainWindow* canvasArea() const { return m_canvasArea; }
    // The width at which the window shows its whole tool bar and a canvas
    // at least as wide as the layer panel beside it.
    int wantedWidth() const;
    // Whether the canvas keeps at least the layer panel's width beside it
    // at `width`: where it does not (a narrow window with the AI chat
    // panel beside it), the layer panel gives way until there is room.
    bool roomForLayerPanel(int width) const;
    QScrollBar* verticalBar() const { return m_vScrollBar; }
    QScrollBar* horizontalBar() const { return m_hScrollBar; }
    Jxen::JxToolMenu* toolMenu() const { return m_toolMenu; }
    Jxen::JxToolMenu* mergeMenu() const { return m_mergeMenu; }
    CToastWidget* currentToast() const { return m_toast; }
    QTimer* guideTimer() const { return m_guideTimer; }

    // ---- Canvas visibility and small services -------------------------------------
    // Starts an empty design and tells the main page that Make may be used.
    void newCanvas();
    bool isCanvasViewVisible() const;
    // Shows a dark toast on the window for kToastMs, or the longer time its
    // text takes to read (Jxen::JxToastEx::lifeFor); with center set,
    // (x, y) is the toast's centre, otherwise its top-left corner.
    void showToast(const QString& text, int x, int y, int fontSize, bool center);
    // How long the next toasts stay up (kToastMs unless a test shortens it).
    void setToastDuration(int ms) { m_toastMs = ms; }
    void setupStatusBar();
    // Forgets (does not delete) both pop-up menus and the canvas area.
    void setObjNULL();
    void initToolBar() {}
    bool maybeSave() { return true; }
    bool isNewCanvas() const { return m_bNewCanvas; }
    void setNewCanvas(bool on) { m_bNewCanvas = on; }

    // The save key of the canvas view: emits sig_saveProject.
    void saveProject() override;

    // ---- Pop-up menus (built by the menu area) ---------------------------------------
    void createToolMenu();
    void createMergeMenu();

    // ---- Fonts (built by the font area) ----------------------------------------------
    void loadDefaultFont();

    // ---- Scroll bars -------------------------------------------------------------------
    int lastVerticalValue() const { return m_nLastVValue; }
    int lastHorizontalValue() const { return m_nLastHValue; }
    // Sets the bars' ranges and values from the view (the first show does this).
    void initScrollBars();

public slots:
    void showCanvas();
    void hideCanvas();
    void onChangeEditViewToCursor(int cursorShape);

    void slot_canvasVBarValueChanged(int value);
    void slot_canvasHBarValueChanged(int value);
    // The view panned / zoomed: the bars follow (arguments are not used).
    void slot_canvasMoved(int hMove, int vMove);
    void slot_canvasScaled(float scale);

    // ---- Document reports ---------------------------------------------------------------
    void slot_textToolbarChange(QMap<int, QString> attrs, bool show);
    void slot_toolBarChange(QHash<QString, QVariant> info);
    void slot_selectElement(ELEMENT_DATA element, bool select);
    void slot_selectElements(QList<STRUCT_ELEMENT_DATA> elements);
    void slot_clearAllSelectElement();
    void slot_addSvgRootElement(QList<STRUCT_ELEMENT_DATA> elements, std::wstring rootId,
                                QList<STRUCT_ELEMENT_DATA> selectInfos);
    void slot_addElement(QVector<STRUCT_ELEMENT_DATA> elements);
    void slot_removeElement(QVector<STRUCT_ELEMENT_DATA> elements);
    void slot_updateElement(QVector<STRUCT_ELEMENT_DATA> elements);
    void slot_showWarnContent(QString content);
    void slot_saveDoProject();

signals:
    void sig_newCanvas();
    void sig_resetProjectName();
    void sig_changePage();
    void sig_changeLayerName(const QString& name, STRUCT_ELEMENT_DATA elementData);
    void clientSizeChangeByDrag(bool bPress);
    void projectNameModified(const QString& projectName, QString projectId);
    void enterCollectBtnClicked();
    void enterCollectSelect(int materialType);
    void loginFromInvalidLogin();
    void phraseNameModified(const QString& phraseName);
    void sig_saveProject();
    void sig_projectDatas(QList<QSharedPointer<Node_JSON>> datas, ProjectJsonInfo projectInfo, bool bEditProject);
    void sig_saveCurrCanvasProject();
    void loadSvgFilePath(const QString& filePath);
    void sig_showLoading();
    void sig_hideLoading();
    // The restore of the auto-saved canvas (loadDefaultCanvasProject) has
    // ended; `restored`: it brought elements onto the canvas.
    void canvasRestoreEnded(bool restored);
    void sig_layerCtrlFramHelp();
    void seralizeRecentUsedFont();
    void deseralizeRecentUsedFont();
    void resetRecentUsedFont();
    void loadFont();
    void canvasItemChange();
    void sig_loadProjectError();
    void sig_autoCTypeSuccess();

    // ==== Content loading and fonts =========================================================
    // Projects, phrases and materials handed to the canvas, the fonts their
    // texts need, font data applied to texts, the font-file query and the
    // font style change (view_mainwindow_load.cpp, view_mainwindow_fonts.cpp,
    // view_mainwindow_fontfiles.cpp).
public:
    // Parks a project and hands it to the view now (no fonts to load) or
    // once its fonts are in.
    void addProjectDatas(QList<QSharedPointer<Node_JSON>> datas, const ProjectJsonInfo& projectInfo, bool bEditProject);
    // The same for a phrase (default header, isProject false).
    void onPhraseDatas(QList<QSharedPointer<Node_JSON>> datas);
    // Font ids of the texts of one node (a group's children in order).
    QStringList getTextCount(QSharedPointer<Node_JSON> node);
    // Font ids of a node list, each once, "-1" first, the others in the
    // order first met.
    static QStringList collectFontIds(const QList<QSharedPointer<Node_JSON>>& nodes);
    // Shows loading and passes an SVG material to the view (the last flag
    // is accepted and ignored).
    void _addSVGShapeData(QByteArray svg, QVector<GoodsInfo> goodsInfo, QVector<QString> topicInfo, MaterialType type,
                          QString name, long long aiStyleId, bool flag);

    // Loads m_loadFontIdList: true = canvas-font mode (each font applied as
    // it arrives), false = project-font mode (rows collected, the parked
    // project handed over when the last font is in). A new call ends the
    // interest in every earlier load: their results are ignored.
    void loadDefaultProjectFont(bool bCanvasFontMode);
    // Asks the server for one font and loads it through the font cache.
    void queryFontFileByFontId(const QString& fontId);
    // True when the font must be downloaded (its folder exists then); false
    // when the cached copy is current (fontPath = its folder), or when the
    // cache root cannot be made or the name is no safe folder name.
    bool checkUpdateInfo(const QString& fontId, const QString& fontName, QString& updateTime, QString& fontPath);

    // Pending content and font rows (read by the element-loaded handler).
    const QList<QSharedPointer<Node_JSON>>& projectNodeList() const { return m_projectNodeList; }
    const ProjectJsonInfo& projectJsonInfo() const { return m_projectJsonInfo; }
    bool isEditProject() const { return m_bEditProject; }
    const QStringList& loadFontIdList() const { return m_loadFontIdList; }
    int loadFontCount() const { return m_nLoadFontCount; }
    bool isCanvasFontMode() const { return m_bCanvasFontMode; }
    // The five font-row columns as the map the text setters take.
    QMap<QString, QStringList> fontRowMap() const;
    void clearFontRows();
    FontTaskPool* fontTaskPool() const { return m_fontTaskPool; }

public slots:
    void slot_addSVGShapeData(const QByteArray& svg, QString name, const QString& materialId, MaterialType type);
    void onImageDatas(const QByteArray& svg, const QString& name, const QString& materialId, MaterialType type);
    void slot_materialNodeData(QSharedPointer<Node_JSON> node);
    void slot_fontData(int fontId, QString jsonFontId, QString fontName, QStringList families, QString fontStyle,
                       bool bChanged);
    void slot_SVGFontData(int fontId, QString jsonFontId, QString fontName, const QByteArray& bytes, QString fontStyle,
                          bool bChanged);
    void slot_SVGFontDataByAddText(int fontId, QString jsonFontId, QString fontName, const QByteArray& bytes,
                                   QString fontStyle, bool bChanged);
    void OntextFamilyChange(const QString& family);
    void OntextFontSizeChange(const QString& size);
    void slot_fontStyleChange(const QString& stylePath, const QString& fontName, const QString& styleName,
                              const QString& fontId);

protected:
    // Pending content.
    QList<QSharedPointer<Node_JSON>> m_projectNodeList;
    ProjectJsonInfo m_projectJsonInfo;
    bool m_bEditProject = true;
    QStringList m_loadFontIdList;
    int m_nLoadFontCount = 0;
    // The mode of the last loadDefaultProjectFont (true: canvas fonts).
    bool m_bCanvasFontMode = false;
    // Font rows, one entry per loaded font in each column.
    QStringList m_fontIdList;
    QStringList m_jsonFontIdList;
    QStringList m_fontNameList;
    QStringList m_fontFamilyList;
    QStringList m_fontStyleList;

private:
    // Counts the fonts of parked content; with any, shows loading and starts
    // loading them in project-font mode (true).
    bool waitForFonts(const QStringList& ids);
    // A task of load `generation`, run on the pool (handlers in
    // view_mainwindow_fonts.cpp).
    void startProjectFontTask(const QString& fontId, quint64 generation);
    // One row per font, as the font-data signals deliver it; a font with
    // several families carries its first one (the rows stay aligned).
    void appendFontRow(int fontId, const QString& jsonFontId, const QString& fontName, const QString& family,
                       const QString& fontStyle);
    void appendDefaultFontRow(const QString& jsonFontId);
    // A font of a project: its row names no face, so that each text in it
    // keeps the face it was saved in (the family holds them all).
    void appendFontRowKeepingFaces(int fontId, const QString& jsonFontId, const QString& fontName,
                                   const QString& family);
    // An SVG font arrived: count down (loading off below 1) and build its
    // attribute lists; false when the SVG font data lacks it or no view.
    bool takeSvgFontData(int fontId, const QString& jsonFontId, const QString& fontName, const QString& fontStyle,
                         std::vector<std::wstring>& names, std::vector<std::wstring>& values);
    // Applies the built-in default font in place of fontId (a log line first).
    void applyDefaultFont(const QString& jsonFontId, const char* marker);
    // A font of the project-font mode is accounted for: count down and hand
    // the parked content over at 0.
    void countProjectFontDone(const char* logText);
    void handParkedContentOver(const char* logText);
    // The font query gave up: count -1, queue and rows emptied.
    void resetFontBookkeeping();
    void showAddErrorToast();
    // Font-file query roads (view_mainwindow_fontfiles.cpp).
    void onFontFileReply(const QString& requestedFontId, const QByteArray& reply, quint64 generation);
    void onFontFileDownloaded(const QString& requestedFontId, const QString& folder,
                              const fontcache::FontRecord& record, const QByteArray& bytes, quint64 generation);
    void startFontFileTask(JxLoadFontTask* task, const QString& folder, quint64 generation);
    void onFontFileFailed(const QString& requestedFontId, const QString& folder, quint64 generation);
    void startStyleTask(JxLoadFontTask* task, bool downloaded);
    // Runs a task on the window's pool: the launch connects loadFont to
    // the task's slot, emits it and disconnects again. tag: the load the
    // task belongs to (0: none; pending tasks of older loads are dropped).
    QThread* submitFontTask(JxLoadFontTask* task, bool (JxLoadFontTask::*road)(), quint64 tag = 0);
    QThread* submitFontTask(JxLoadFontTask* task, void (JxLoadFontTask::*road)(), quint64 tag = 0);
    QThread* submitFontTask(JxLoadFontTask* task, std::function<QMetaObject::Connection()> connectRoad, quint64 tag);

    FontTaskPool* m_fontTaskPool = nullptr;
    // Tags every font load; results of an earlier load are ignored.
    quint64 m_fontLoadGeneration = 0;
    // ==== End of content loading and fonts ================================================

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void createView();
    // The canvas view's document to this window's slots.
    void connectDocument(CSVGDocument* doc);
    // The document's selection to the layer panel (off while the panel's
    // own selection is applied, so that it is not echoed back).
    void connectSelectionEcho(bool on);
    void initToolFrame();
    void initLayerFrame();
    // The tool bar in a dock across the top of the window.
    void initToolBarDock();
    // The canvas takes the keys of the window and of the layer panel.
    void giveTheKeysToTheCanvas();
    // Shows the layer panel with the canvas where there is room for it
    // (roomForLayerPanel), hides it where not.
    void fitLayerPanel();
    // Maps the canvas extent to view pixels.
    QRectF mappedCanvas() const;
    void connectScrollBars();
    void disconnectScrollBars();
    // Sets a bar's range and value from the mapped canvas along it.
    void fitScrollBar(QScrollBar* bar, double mappedStart, double mappedExtent, int visibleExtent);
    // A bar's value changed: pans the canvas along that bar.
    void panByScrollBar(Qt::Orientation orientation, int value);

    // ---- Frame ----------------------------------------------------------------------------
    Form* m_ui = nullptr;
    MainWindow* m_mainWindow = nullptr;
    CanvasToolBar* m_canvasToolBar = nullptr;
    View_Menu_Frame* m_menuFrame = nullptr;
    LayerCtrlFrame* m_layerCtrlFrame = nullptr;
    int m_layerUpdatesWaiting = 0;
    // Whole layer lists given to the panel so far.
    int m_layerListsGiven = 0;
    QDockWidget* m_leftDock = nullptr;
    QDockWidget* m_rightDock = nullptr;
    QDockWidget* m_topDock = nullptr;
    EditorView* m_editorView = nullptr;
    QLabel* m_statusLabel = nullptr;
    Jxen::JxToolMenu* m_toolMenu = nullptr;
    Jxen::JxToolMenu* m_mergeMenu = nullptr;
    QMainWindow* m_canvasArea = nullptr;
    bool m_bRuleShown = true;
    bool m_bGridShown = false;
    QPointer<CToastWidget> m_toast;
    int m_toastMs = kToastMs;
    QTimer* m_guideTimer = nullptr;
    bool m_bNewCanvas = false;
    bool m_bGuidePending = false;

    // ---- Scroll bars ------------------------------------------------------------------------
    int m_nLastVValue = kScrollMargin;
    QScrollBar* m_vScrollBar = nullptr;
    int m_nLastHValue = kScrollMargin;
    QScrollBar* m_hScrollBar = nullptr;

    // ==== Commands, pop-up menus, element records and files =================================
    // (view_mainwindow_dispatch.cpp, view_mainwindow_commands.cpp, view_mainwindow_slots.cpp,
    // view_mainwindow_menus.cpp, view_mainwindow_records.cpp, view_mainwindow_files.cpp)
public:
    // The merge pop-up menu closes this long after the pointer left "merge"
    // (unless the pointer is inside it).
    static constexpr int kMergeMenuCloseMs = 100;
    // Delay of the keyboard focus after the text tool was chosen.
    static constexpr int kTextFocusDelayMs = 200;
    // Delay of the layer panel's refresh after an element update.
    static constexpr int kLayerUpdateDelayMs = 100;

    // The canvas view operations that command keys and slots name (each is
    // called on the view; see view_mainwindow_commands.cpp).
    enum class ViewCommand {
        None,
        Cut,
        Copy,
        Paste,
        CopyPaste,
        Delete,
        Undo,
        Redo,
        SelectAll,
        Group,
        UnGroup,
        LayerUp,
        LayerTop,
        LayerDown,
        LayerBottom,
        MirrorRight,
        MirrorBottom,
        TurnRight,
        TurnLeft,
        LeftAlign,
        TopAlign,
        RightAlign,
        BottomAlign,
        VerLineAlign,
        HorLineAlign,
        CenterAlign,
        VerticalAlign,
        HorizontalAlign,
        HorSpaceAlign,
        VerSpaceAlign,
        SameWidthAlign,
        SameHeightAlign,
        SameSizeAlign,
        LayerWeld,
        LayerUnified,
        LayerSub,
        LayerIntersect,
        LayerDifference,
        LayerSection,
        LayerAttach,
        LayerUnAttach,
        LayerFlat,
        LayerUnFlat,
        LayerMerge,
        LayerUndoMerge,
        InputBackSpace,
        KeyLeft,
        KeyRight,
        InputText,
        Rotate,
        DrawImage,
        DrawContinue,
        ZoomRestore,
        Lock,
        UnLock,
        ShowRule,
        ShowGrid,
    };
    // The command a key names (None when it names none), per source of keys.
    static ViewCommand canvasOptCommand(const QString& key);
    // Exact keys of the layer panel (tried before the "contains" tests).
    static ViewCommand mergeOptCommand(const QString& key);
    // The layer panel's keys tested by "contains", in their order of testing.
    enum class TextKeyCommand {
        None,
        UndoMerge,
        ZoomPlus,
        ZoomMinus,
        ZoomOne,
        BackSpace,
        CaretLeft,
        CaretRight,
        InputText
    };
    static TextKeyCommand mergeOptTextCommand(const QString& key);
    static ViewCommand toolMenuCommand(const QString& key);
    static ViewCommand layerArrangeCommand(const QString& key);
    static ViewCommand layerEditorCommand(const QString& key);
    static ViewCommand layerAlignCommand(const QString& key);

    // Notices of other parts of the application.
    void deviceChange(Jxen::_Jx_DEVICE_DATA device);
    void updateLayerWarn();
    void setUpDistort();
    void metricChange(bool inch);
    void resetTextFocus();

    // Queries answered by the view (neutral values without one).
    float getCanvasScale() const;
    QPoint getCanvasCurPos() const;
    QTransform getPXTOCMScale() const;
    QList<STRUCT_ELEMENT_DATA> getMakeELementData() const;
    QList<STRUCT_ELEMENT_DATA> getCanvasELementData() const;
    bool undoStatckEmpty() const;
    bool hasDistortElement() const;
    bool IsComplianceCutType() const;
    SizeCompliance IsComplianceSize() const;
    QStringList getComplianceCutTypeList() const;
    QImage SaveElementImage(int width, int height) const;
    QList<GoodsInfo> getElementGoodsInfoDatas() const;
    QVector<QString> getElementTopicInfoDatas() const;
    QList<ParentInfo> getElementParentInfoDatas() const;
    QList<STRUCT_ELEMENT_DATA> GetDefaultSVGElement(const QString& path) const;
    void setExGoodsInfoById(std::wstring id, const QVector<GoodsInfo>& goods);

    // Opens an SVG file on the canvas when the path's suffix is "svg" (any
    // letter case). The file replaces the design; a design with unsaved
    // changes is never replaced without asking (ShowSaveMessage). `done`
    // tells whether the file was opened: at once, or once the question was
    // answered.
    void OpenFile(const QString& path, const std::function<void(bool opened)>& done = {});
    // The files one after the other (each replaces the one before, each
    // asked for like OpenFile); `opened` for each file opened.
    void openFiles(QStringList paths, const std::function<void(const QString& path)>& opened) override;
    // The sample project bundled with the program on the canvas, asked for
    // like an opened file.
    void openSampleProject(const std::function<void(bool opened)>& done = {});
    // Whether the design may be replaced: true at once for an empty canvas,
    // else what the save question (ShowSaveMessage) answers.
    void mayReplaceTheDesign(const std::function<void(bool replace)>& then);
    // Asks whether to save a modified view (a window-modal box); `then`
    // tells whether the caller may go on: at once when nothing is to be
    // asked, else once the box was answered (and the design saved, for
    // Save). Nothing is told when the view goes before the answer.
    void ShowSaveMessage(QWidget* widget, const std::function<void(bool goOn)>& then) override;

    // Hooks without work of their own.
    void ShowMousePosition(QPoint point);
    void setTextToolBatChange(QMap<int, QString> attrs, bool flag);
    void ForceCloseFile(const QString& path);
    void ReNameFile(const QString& oldPath, const QString& newPath);
    void ResetToolBarEnable() override;
    void ResetViewFileMark(EditorView* view) override;

public slots:
    // Keyed commands.
    void slot_canvasOPt(const QString& key);
    void slot_mergeOpt(QString key, QString text);
    void slot_toolClicked();
    void slot_layerArrange(QAbstractButton* button);
    void slot_layerAlign(QAbstractButton* button);
    void slot_layerEditor(QAbstractButton* button);

    // Editing commands.
    void copy();
    void paste();
    void cut();
    void copyPaste();
    void del();
    void undo();
    void redo();
    void drawimage();
    void drawcontinue();
    void zoomrestore();
    void rotate(double angle);
    void layerUnified();
    void layerDifference();
    void layerSub();
    void layerIntersect();
    void OnLock();
    void OnUnlock();
    void OnShowRule();
    void OnShowGrid();
    void OnFillUrl(std::wstring url);
    void layertop();
    void layerbottom();
    void layerup();
    void layerdown();
    void mirrorright();
    void mirrorbottom();
    void turnright();
    void turnleft();
    void alignleft();
    void aligntop();
    void alignright();
    void alignverline();
    void alignhorline();
    void alignbottom();
    void aligncenter();
    void alignhorspace();
    void alignverspace();
    void alignsamewidth();
    void alignsameheight();
    void alignsamesize();
    void OnGroup();
    void OnUnGroup();

    // Drawing tools.
    void arrow();
    void drawline();
    void drawrect();
    void drawcircle();
    void drawellipse();
    void drawpolyline();
    void drawpolygon();
    void drawpath();
    void drawtext();
    void drawtextAAA(bool flag);
    void zoomin();
    void zoomout();
    void zoommove();
    void drawcustom(const QString& text);

    // Style setters.
    void OntextBold();
    void OntextItalic();
    void OntextUnderLine();
    void OntextColor(QColor color);
    void OnStrokeWidth(int width);
    void OnStrokeDashType(int index);
    void OnStrokeColor(QColor color);
    void OnFillColor(QColor color);
    void slot_letterSpacingChange(QString value);
    void slot_leadingChange(QString value);
    void slot_text_align(QAbstractButton* button);

    // Declared slots without work of their own.
    void fileNew();
    void perpertyview();
    void drawarc();
    void drawtextv();
    void arrowmatrix();
    void tabClose(int index);
    void tabcurrentChanged(int index);
    void OncustomContextMenuRequested(const QPoint& point);
    void OnCloseTab(QAction* action);
    void OnCloseAllTab(QAction* action);
    void OnCloseRightTab(QAction* action);
    void OnAbout();
    void OnMenuViewToShow();
    void slot_fontFamilyChange(int index);

    // Layer panel and main window.
    void slot_selectElement(QStringList ids);
    void slot_mousePressPos(QPoint point);

    // Files.
    void fileOpen();
    void fileSave();
    void fileSaveAs();
    void fileSaveASPng();
    void fileSaveASJpg();
    void ReLoadFile(QAction* action);
    void OpenFolder(QAction* action);
    void OpenByDefault(QAction* action);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Runs the view operation of the command (nothing without a view);
    // `argument` is the text or angle of the commands that take one.
    void runViewCommand(ViewCommand command, const QVariant& argument = QVariant());
    void hideToolMenu();
    void applyReportToToolMenu(const QHash<QString, QVariant>& report);
    void applyReportToMergeMenu(const QHash<QString, QVariant>& report);
    // canvasItemChange(), unless the canvas was just cleared.
    void announceDesignChange();
    void selectDrawTool(int tool, bool startCaret);
    void setSelectionAttributes(std::vector<std::wstring> names, std::vector<std::wstring> values);
    JxPushButton* addToolMenuEntry(const char* textKey, const QString& shortcut, const QString& key);
    void openMergeMenu(QWidget* entry);
    void reportSaveFailure();
    // fileSave / fileSaveAs: the view's save, a failed write reported, the
    // view's path handed to the shared state.
    void saveThroughView(void (EditorView::*save)(const std::function<void(bool)>&));
    // ---- Wiring, notifications and the guide highlight --------------------------------------
    // (view_mainwindow_wiring.cpp) The connections between the tool bar, the
    // canvas view, the layer panel, the window and the frame, made once by the
    // constructor, and the handlers that carry decisions.
public:
    // The guide timer's work: puts the beginner-guide highlight on the tool bar.
    void updateGuidePosition();
    bool isGuidePending() const { return m_bGuidePending; }

public slots:
    // The view finished adding a project, phrase or material (ok: it worked).
    void slot_loadElementSuccess(bool ok);
    // The layer panel changed an attribute of layers ("name": a rename).
    void slot_updateLayer(QList<std::wstring> ids, std::wstring key, std::wstring value, bool flag);
    // The window's context menu at pos (window coordinates).
    void slot_customContextMenu(const QPoint& pos);

private:
    void connectWiring();
    void connectToolBar();
    void connectView();
    void connectLayerPanel();
    // Hides the tool pop-up menu and tells both panels that a menu was shown.
    void closeMenusForMove();
    // The event filter's part for the tool bar during the beginner guide.
    void watchToolBarForGuide(QObject* watched, QEvent* event);
    // The layer panel's rectangle in window coordinates, one pixel inside the
    // window's right and bottom edges.
    QRect layerArea() const;

    // ---- Project JSON reading and the restore of the auto-saved canvas ----------------------
    // (view_mainwindow_projectjson.cpp) Reading runs on any thread; the
    // hand-over of the nodes runs on the GUI thread.
public:
    // A project document (JSON object): false when it is not one; else true,
    // whatever its "contents" gave.
    bool parseProjectJson(const QByteArray& json, const QString& projectName, bool noUndo);
    // A JSON array of nodes: true when at least one node was built and handed over.
    bool parsePhraseJson(const QByteArray& json, const ProjectJsonInfo& info, bool noUndo);
    static bool parseShapeJsonObject(const QJsonObject& node, ShapeNode_JSON* record);
    static bool parseTextJsonObject(const QJsonObject& node, TextNode_JSON* record);
    static bool parseImageJsonObject(const QJsonObject& node, ImageNode_JSON* record);
    static bool parseGroupJsonObject(const QJsonObject& node, GroupNode_JSON* record);
    // Starts restoring the auto-saved canvas on the global thread pool;
    // `restored` is told, once the canvas holds what came back, the saved
    // project the file names (not called when nothing came back).
    void loadDefaultCanvasProject(const std::function<void(const CanvasProjectIdentity&)>& restored = {});
    // The auto-save file: "curProject.json" in the folder "canvas" of the
    // application data folder.
    static QString defaultCanvasProjectPath();
    // Reads and deciphers the auto-save file (creating its folder when
    // missing); empty bytes for a missing, torn or foreign file. Any thread.
    static QByteArray readDefaultCanvasProject();

private:
    // GUI thread: the pending content becomes the parsed nodes and header.
    void handOverParsedContent(const QList<QSharedPointer<Node_JSON>>& nodes, const ProjectJsonInfo& info, bool noUndo);

    // ---- Font panel pop-up ---------------------------------------------------------------------
    // (view_mainwindow_fontpanel.cpp) The font library panel beside the tool
    // bar's font box, a top-level window reused until it is destroyed.
public:
    void showTextFilterView(const QString& fontId, const QString& fontName, QPoint pos);
    JxFontWidget* fontPanel() const;

private:
    // Deletes the font panel when it is open (the window is being hidden).
    void closeFontPanel();
    void dimForFontLoad();
    void undimAfterFontLoad();
    void onFontPanelNetworkError();

    QPointer<JxFontWidget> m_fontWidget;
};
