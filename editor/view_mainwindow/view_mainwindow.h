#pragma once
// The design window of the widget editor: the canvas tool bar across the
// top, the canvas view (EditorView) with its two scroll bars in the middle,
// the layer panel in a dock at the right and the left menu in a dock of zero
// width at the left, plus the pop-up menus, toasts and fonts of the design.
//
// The window's work is spread over several source files, one per area
// (view_mainwindow.cpp holds construction, canvas show / hide / new, toasts,
// window events and the scroll bars; view_mainwindow_reports.cpp the
// document's reports). Members are grouped by area below; an area adds its
// own group.
//
// Everything runs on the GUI thread.

#include "CSVGParse/ProjectNodes.h"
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

#include <string>

class CanvasToolBar;
class CSVGDocument;
class EditorView;
class LayerCtrlFrame;
class MainWindow;
class QDockWidget;
class QGridLayout;
class QLabel;
class QMenuBar;
class QScrollBar;
class QStatusBar;
class QTimer;
class View_Menu_Frame;
namespace Jxen {
class JxToolMenu;
}

class View_MainWindow : public QMainWindow {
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
    View_Menu_Frame* menuFrame() const { return m_menuFrame; }
    QDockWidget* leftDock() const { return m_leftDock; }
    QDockWidget* rightDock() const { return m_rightDock; }
    QMainWindow* canvasArea() const { return m_canvasArea; }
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
    // Shows a dark toast on the window for kToastMs; with center set,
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

    // Called by the view after most edits; refreshes nothing of its own.
    void ResetToolBarEnable() {}
    // The save key of the canvas view: emits sig_saveProject.
    void saveProject();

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
    void sig_layerCtrlFramHelp();
    void seralizeRecentUsedFont();
    void deseralizeRecentUsedFont();
    void resetRecentUsedFont();
    void loadFont();
    void canvasItemChange();
    void sig_loadProjectError();
    void sig_autoCTypeSuccess();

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
    void initToolFrame();
    void initLayerFrame();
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
    QDockWidget* m_leftDock = nullptr;
    QDockWidget* m_rightDock = nullptr;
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
};
