#pragma once
// The one top-level window of the widget editor: a frameless, translucent
// main window that draws its own title bar (caption buttons, page tabs, the
// device and the login button), keeps the embedded main web page on the left
// of a fixed splitter and a stack of native pages on the right, shows the QML
// upper bar above them, and hosts the message boxes, shadow masks, pooled web
// pages and the page error pop-up over its central frame.
//
// The window moves and resizes itself (chrome): resize bands along the edges
// (top, left and bottom 7 px, right 4 px), a title-bar drag area, a double
// click that toggles full screen, a switch that turns the title bar and the
// edges off (beginner guide) and a counter of open overlays that blocks the
// edges; while either holds, the window's size is locked. The platform's
// system move and resize are used when they work; otherwise the window moves
// and resizes itself with the same result.
//
// The window reaches the frame and its managers only through JxWindowHost
// and its web pages only through JxWindowPages (by default the pool and page
// registry of the base library).
//
// Choices of this implementation:
// - The close request and closeEvent ask the main web page; when that page
//   has no bridge (it is gone and cannot answer), the canvas auto-save is
//   flushed and the application quits.
// - The size file is written through QSaveFile into the shared window-size
//   folder ("recently used/windowsize") that the frame reads at start.
// - Repeated _connect calls keep one needs-save relay, not one per call.
// - showWebView records the shown page in the registry of named web views.
// - onScreenChanged follows the window handle's screen changes (connected on
//   the first show).
// - The delays (message-box re-show 1000 ms, heartbeat restart 2000 ms,
//   first message 100 ms, reused page 800 ms, title tip 1000 ms) can be
//   shortened with setTiming for tests.
//
// GUI thread only.

#include "DelayedStep.h"

#include <QHash>
#include <QMainWindow>
#include <QMap>
#include <QMetaObject>
#include <QPair>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <utility>

#include "AIChatStyleItem.h"
#include "JxDeviceData.h"
#include "MaterInfo.h"
#include "PlateData.h"
#include "CSVGParse/ProjectNodes.h"
#include "SVGElement/SVGElementData.h"

class JxQuickWidget;
class JxWindowPages;
class JxDeviceSelection;
class JxWebCommon;
class NoDragSplitter;
class QButtonGroup;
class QFrame;
class QHBoxLayout;
class QQuickWidget;
class QScreen;
class QStackedWidget;
class QVBoxLayout;
class WindowControls;
class WindowTabButton;
class View_MainWindow;
class MakePageWindow;
class UploadPageWindow;
class JxCanvasCommon;
class QJsonObject;
class AIChatController;
namespace Jxen {
class JxBeginner;
}

// Pages of the main window.
enum Page_Type : int {
    PAGE_HOME = 0,
    PAGE_CANVAS = 1,
    PAGE_MAKE_VIEW = 3,
    PAGE_MAKE_EXE = 4,
    PAGE_MAKE_FINISH = 5,
    PAGE_UPLOAD = 6,
    PAGE_MANUAL = 7,
    PAGE_CANVAS_AI = 10,
};

// Keys of the title-bar buttons.
enum WindowBarItem : int {
    BAR_HOME_TAB = 0,
    BAR_CANVAS_TAB = 1,
    BAR_MANUAL_TAB = 3,
    BAR_DEVICE_BTN = 5,
    BAR_LOGIN_BTN = 6,
};

// Requests of showView (4 closes the window).
enum ShowWindowType : int {
    SHOW_WINDOW_CLOSE = 4,
};

class JxMainWindow : public QMainWindow {
    Q_OBJECT
public:
    struct Timing {
        int msgBoxReshowMs = 1000;
        int heartbeatRestartMs = 2000;
        int msgBoxInfoMs = 100;
        int reusedViewShowMs = 800;
        int titleHideMs = 1000;
    };

    // pages: where the window's web pages come from; null gives the
    // program's pool (parent: the frame, through JxWindowHost::poolOwner).
    explicit JxMainWindow(QWidget* parent = nullptr, JxWindowPages* pages = nullptr);
    ~JxMainWindow() override;

    static void setTiming(const Timing& timing);
    static Timing timing();
    // What runs the message box's post after its page announced itself (a
    // Qt timer unless set; see DelayedStep.h). An empty function restores
    // the timer.
    static void setDelayScheduler(Jxen::DelayScheduler scheduler);
    // Ends the application (default QCoreApplication::quit).
    static std::function<void()>& quitApplication();

    // --- Start-up steps ---
    // After a fresh installation (marker "install.ini" with Installed=true)
    // deletes the marker and removes the start-up keys "userAlreadyLogged",
    // "debugH5", "test" and "deginnerGuide" from the application's
    // "config.ini". A missing marker or a false/missing value changes nothing.
    static void checkIsUpdate();
    // The marker file read by checkIsUpdate: "install.ini" in the folder of
    // the executable unless set; an empty path restores that default.
    static QString installMarkerPath();
    static void setInstallMarkerPath(const QString& path);
    // Binds the beginner-guide overlay to the window frame (covering it), or
    // to host at the given rectangle, and turns edge resizing and title-bar
    // dragging off while the guide runs.
    void initBeginner();
    void initBeginner(QWidget* host, int x, int y, int width, int height);
    // A rectangle of the main web page (in its CSS pixels, as the page
    // measures its elements) in the window frame's coordinates, where the
    // guide overlay lies; a null rectangle while the page does not show.
    QRect mainPageRectInFrame(const QRectF& cssRect) const;
    // --- Manual page ---
    // Opens the product manual of the current machine in the page stack
    // (made on first use); a second call while it is open changes nothing
    // but the tab.
    void showManualView();
    // The family whose manual Help shows: the machine in use, else the one
    // used last, else K8.
    static QString manualFamily();
    void hideManualView();
    // The built-in manual picture for a translation name ("Mervo_en_US",
    // "Mervo_de" ...) and machine model: the locale's own picture for English
    // and, outside the K8 family, German; else the model's English picture.
    static QString manualPicturePath(const QString& translationName, const QString& model, bool isK8);
    // Pages opened, each once, the newest last.
    QList<int> pageHistory() const { return m_pageHistory; }
    Page_Type currentPage() const { return m_currentPage; }
    QWidget* manualView() const { return m_manualView; }

    // Login view, then the device manager and the reconnect loop of the
    // last machine, once the application version query has finished.
    void appUpdateVersionFinished();
    // Shows the start-up machine chooser over the frame when the
    // configuration asks for it (false otherwise, nothing created).
    bool showDeviceSelection();
    // With the chooser shown, starts the device manager once after the
    // first machine choice.
    void initDeviceSelection();
    JxDeviceSelection* deviceSelection() const;
    bool deviceSelectionShown() const { return m_deviceSelectionShown; }

    // --- Construction and title bar ---
    QWidget* getDraggableWidget() const { return m_draggableWidget; }
    // Sets the optional draggable strip (none in this program by default).
    void setDraggableWidget(QWidget* widget) { m_draggableWidget = widget; }
    void hideStartupPage() {}
    void showView(ShowWindowType type);
    void showWeb(QWidget* host, QString& url);
    QString mainPageUrl() const { return m_mainPageUrl; }
    QString msgBoxUrl() const { return m_msgBoxUrl; }
    JxWindowPages* pages() const;
    // The About page of the embedded pages (config.ini "web/aboutPage"),
    // one of the pool's public page URLs.
    static QString aboutPageUrl();
    WindowTabButton* tabButton(WindowBarItem key) const { return m_tabButtons.value(key); }
    QList<WindowBarItem> tabKeys() const { return m_tabButtons.keys(); }
    // Files a title-bar button under key; its unsaved-changes flag reaches
    // the frame (and from there the web pages).
    void registerTabButton(WindowBarItem key, WindowTabButton* button);
    WindowControls* windowControls() const { return m_windowControls; }
    QWidget* titleBar() const { return m_titleBar; }
    // Whether the title bar's tabs, buttons and moving take the pointer (its
    // close button always does).
    bool titleBarEnabled() const { return m_frameResizeEnabled; }
    QWidget* windowFrame() const { return m_windowFrame; }
    QQuickWidget* upperBar() const;
    NoDragSplitter* splitter() const;
    QStackedWidget* stack() const { return m_stack; }
    QWidget* mainPageView() const { return m_mainPageView; }
    // The main page's controls at its top end this many pixels below its
    // top (the page says so as they change): toasts over the window go
    // below them.
    void setToastClearance(int height);
    QWidget* canvasContainer() const { return m_canvasContainer; }
    QSize normalSize() const { return m_normalSize; }

    // --- Chrome (edges, title bar, size lock) ---
    Qt::Edges getMouseEdges(const QPoint& p) const;
    bool isInResizeArea(const QPoint& p) const;
    bool isOnWindowControls(const QPoint& p) const;
    bool isInTitleBarArea(const QPoint& p) const;
    bool isWindowControlWidget(QObject* o) const;
    bool shouldForwardChromeMouseEvents(QObject* o) const;
    bool isMaximizedOrFullScreen() const;
    bool isFrameEdgeResizeEnabled() const;
    QRect frameRectInWindow() const;
    int span() const;
    void installChromeMouseFilterOn(QWidget* w);
    void setupChromeMouseTracking();
    void updateResizeCursor(const QPoint& p, QWidget* target);
    bool handleWindowChromeMousePress(const QPoint& p, QMouseEvent* e);
    bool handleWindowChromeMouseMove(const QPoint& p, QMouseEvent* e);
    void handleWindowChromeMouseRelease(QMouseEvent* e);
    void resetResizableWidget(const bool& enabled);
    void pushFrameResizeBlock();
    void popFrameResizeBlock();
    void syncFrameResizeConstraint();
    void updateShadowForState();
    void closeWindowByH5();
    bool frameResizeEnabled() const { return m_frameResizeEnabled; }
    int frameResizeBlocks() const { return m_frameResizeBlocks; }
    int shadowMargin() const { return m_shadowMargin; }

    // --- Placement and saved size ---
    void centerWidget(int a, int b);
    void setDraggable(int x, int y, int w, int h);
    void closeWindow();
    // Deletes the pooled page views now; the program calls it while quitting,
    // before the application object and its GL context go.
    void releaseWebViews();
    bool _isMaximized() const { return isMaximized(); }
    bool _isFullScreen() const { return isFullScreen(); }
    // Writes the size to the window-size file under the application data
    // folder (QDataStream, two big-endian int32) through a QSaveFile.
    static bool saveWindowSize(const QSize& size);
    static QString windowSizeFilePath();
    // Whether the window was closed maximised or full screen (one big-endian
    // int32 of Qt::WindowStates beside the size file, the same way), so a
    // start (the language switch's restart among them) shows it so again.
    static bool saveWindowState(Qt::WindowStates state);
    static Qt::WindowStates savedWindowState();
    static QString windowStateFilePath();

    // --- Message boxes and shadow masks ---
    void _createMsgBox();
    void showMsgBox(const QString& description);
    void resizeMsgBox(const QString& description);
    void hideMsgBox();
    // A message of the program in the web message box: the title, the text
    // and an OK button.
    void showNotice(const QString& title, const QString& text);
    void showMsgbox();
    void showShadowMask(bool raiseDraggable, QString styleSheet);
    void showShadowMask2(bool raiseDraggable, QString styleSheet);
    void hideShadowMask();
    void hideShadowMask2();
    bool checkMask();
    void showWithMask(QWidget* widget, bool inLayout);
    void hideWithMask(QWidget* widget);
    void raiseDrag();
    QWidget* msgBoxContainer() const { return m_msgBoxContainer; }
    QWidget* msgBoxContent() const { return m_msgBoxContent; }
    QWidget* msgBoxView() const { return m_msgBoxView; }
    QString msgBoxJson() const { return m_msgBoxJson; }
    JxQuickWidget* quickMsgBox() const { return m_quickMsgBox; }
    QWidget* shadowMask() const { return m_shadowMask; }
    QWidget* shadowMask2() const { return m_shadowMask2; }

    // --- Pooled web views and the page error pop-up ---
    bool _sendMsg(const QString& url, const QString& name, const QByteArray& data);
    QWidget* showWebView(int x, int y, int width, int height, const QString& styleSheet, int webWidth, int webHeight,
                         const QString& url, const QString& id, const QString& data, const QString& xRatio,
                         const QString& yRatio, bool& created, QWidget* updateWindow, bool isToast, const int& inset);
    void hideWebView(const QString& url);
    void closeWebView(const QString& url);
    void closeWebView();
    bool checkWebView(const QString& url);
    void setWebView(const QString& url, int width, int height, int webWidth, int webHeight);
    QWidget* getWebView(const QString& page);
    void showWebErrorPopup(const QString& message, std::function<void()> reload);

    // --- Queries of other parts of the program ---
    // Reports the Make button's rectangle (central-frame coordinates, grown
    // by 5 px) through the canvas manager, for the beginner guide.
    void getMakeBtnPosition();
    // True while the canvas holds no element (or there is no design window).
    bool dataIsEmpty() const;

    // --- Canvas page and AI chat panel (jxmainwindow_canvas.cpp) ---
    // Makes the canvas page once: the AI chat panel and the design window
    // side by side in the page stack, wired to this window and to the
    // window's project-loading front; sig_designWindowCreated lets the
    // application frame add the canvas manager's connections.
    void createViewEidtor();
    View_MainWindow* designWindow() const { return m_designWindow; }
    QWidget* aiChatWidget() const;
    AIChatController* aiChatController() const;
    bool aiPanelShown() const { return m_aiPanelShown; }
    int webWidth() const { return m_webWidth; }
    void ensureAiChatWidget();
    void showAiChatPanel();
    void hideAiChatPanel();
    // The AI panel and the main web page share 460 px: the panel shows on
    // the canvas page while the web page is narrower.
    void updateAiChatGeometry();
    // {"width": n} from the main web page: its width in the splitter.
    void resizeWeb(const QString& data);
    AIChatStyleItem getStyleItemForId(qint64 id) const;

    // --- Page switching (jxmainwindow_pages.cpp) ---
    // Announces the page to the main web page ("titlerbarClick") and opens it
    // after the page-open delay (100 ms).
    void titlerbarClick(const int& page);
    void showPrePage();
    void canvasTabClick();
    void showCanvasView();
    void showMainPage();
    // Trades the places of the main web page and the page stack.
    void swapWebAndStack(bool stackFirst);
    // With the main page on the left of a page of the stack: the web panel
    // gets the width the page asked for (resizeWeb), else kWebPanelWidth,
    // and the page (the canvas) the rest. Beside the canvas the panel holds
    // what the user adds to the design (text, uploads, shapes, phrases): in
    // a window too narrow for a panel of the default width and a page of
    // kCanvasPageMinWidth, the panel narrows, down to kWebPanelMinWidth (a
    // width the page asked for stands; asking for 0 goes back to the
    // default). Beside the design window it also narrows, down to
    // kWebPanelToolBarWidth, where that leaves the design window the width
    // it wants (its whole tool bar and a canvas as wide as its layer panel).
    // The upload page beside the panel gets the same width: one panel, one
    // width. Done again whenever the splitter changes its size.
    void fitWebPanelBesideTheStack();
    static constexpr int kCanvasPageMinWidth = 760;
    static constexpr int kWebPanelMinWidth = 180;
    static constexpr int kWebPanelToolBarWidth = 130;
    // Places a pooled page view at rect inside its container: the view
    // leaves the container's layout, which would stretch it over the whole
    // container (a box over the dimmed window).
    static void placeInContainer(QWidget* container, QWidget* view, const QRect& rect);
    static constexpr int kWebPanelWidth = 360;
    void loadSVGSuccess(bool ok);
    // Removes the pages of the canvas tab (1, 3, 4, 5, 6) from the history.
    void purgeCanvasPages();

    // --- Title-bar tabs (jxmainwindow_tabs.cpp) ---
    void addTab(int pageType);
    void closeCanvasTab();
    void resetCanvsTab();
    // The canvas tab's text; a tab made later starts with the last name.
    void updateProjectName(const QString& name);
    // The design as it is now counts as saved: the unsaved dot goes, and
    // only a later change of its content brings it back.
    void clearDirty();
    // The design whose content digest is `content` (contentDigest of the
    // elements a save wrote) counts as saved: when the design holds that
    // content still, as clearDirty; when it changed meanwhile (an edit while
    // the save was running), it stays unsaved and its Save stays offered.
    void markSaved(const QByteArray& content);
    // The digest the unsaved mark compares: the kind, text, attributes (but
    // the ids) and picture of every element and its members, in order.
    static QByteArray contentDigest(const QList<STRUCT_ELEMENT_DATA>& elements);
    // A project the canvas just loaded is the saved state (clearDirty),
    // unless the load was announced as the restore of unsaved work
    // (keepNextLoadUnsaved): that one stays unsaved, so closing asks for it
    // and a later start still finds it. A design changed since the load
    // (`changedSince`) keeps its unsaved mark as well.
    void keepNextLoadUnsaved() { m_nextLoadUnsaved = true; }
    void projectLoaded(bool changedSince = false);
    // Whether the canvas tab shows and its design holds elements.
    bool canvasHoldsDesign() const;
    // The canvas changed in a way no report of the design window told (the
    // design the beginner guide let the user make): auto-save, upper bar and
    // the unsaved dot, as for any change.
    void markCanvasChanged() { announceCanvasChange(); }

    // --- Make page (jxmainwindow_makepage.cpp, verbs in jxmainwindow_makeverbs.cpp) ---
    // The make page: created once, on the first make step, in the page
    // stack and wired to this window (sig_makePageCreated lets the
    // application frame add its own connections); reused for every job.
    MakePageWindow* existingMakePage() const { return m_makePage; }
    // The question a close asks while a cut job runs, while it shows.
    QWidget* closeDuringJobQuestion() const { return m_closeDuringJobBox.data(); }
    void showMakeView(int page);
    // The window's canvas common object (jxmainwindow_canvascommon.cpp):
    // created without parent on first use, released with the window; its
    // sig_hideMsgBox hides the window's message box.
    JxCanvasCommon* canvasCommon();
    void setMakeViewVisible(bool visible, bool clear);
    bool makeViewIsVisible() const;
    void hideMakeView();
    void connectAdapterK7(bool connect);
    void connectAdapterK9(bool connect);
    void finishPrint();
    void metricChange(bool inch);
    // A make request of the main web page ({"id": verb, ...}); bridge is the
    // sending page's bridge (null when that page is gone).
    void onMakeView(const QString& value, JxWebCommon* bridge);
    QWidget* connectPrinterTips() const { return m_connectPrinterTips; }
    // The material of a "materPbClicked" / "updateMater" payload and, when
    // asked, its knife choices (code, name).
    static MATER_INFO materialFromPayload(const QJsonObject& data,
                                          QVector<std::pair<QString, QString>>* knifeChoices = nullptr);
    // Where the printer-connection tips go for the page's anchor (x, y).
    static QPoint printerTipsPosition(const QString& language, double x, double y);

    // --- Make logs (jxmainwindow_makelog.cpp) ---
    void uploadProcject(const QString& canvasImageFileKey, int makeTimes);
    void makeLog(const QString& canvasImageFileKey, const QString& projectFileKey, int makeTimes);

    // --- Upload page (jxmainwindow_upload.cpp) ---
    void showUploadView(int preIndex);
    void hideUploadView();
    UploadPageWindow* uploadPage() const { return m_uploadPage; }
    // Fills the upload pages' host with this window (made with the upload page).
    void installUploadPageHost();

    // Delays of the page flow; tests shorten them.
    struct PageTiming {
        int pageOpenMs = 100;
        int feedPaperMs = 1000;
    };
    static void setPageTiming(const PageTiming& timing);
    static PageTiming pageTiming();

signals:
    // The restore of the auto-saved canvas has ended; `restored`: a design
    // came back onto the canvas.
    void canvasRestoreEnded(bool restored);
    // The make page's machine signals of a family (7 or 9) were handed to it
    // (connect) or taken from it for the calibration windows.
    void sig_makePageAdapter(int family, bool connect);
    void sig_mousePressPos(QPoint pos);
    void sig_loadFinished(QString url, bool ok);
    // The main web page was closed, or a load of it failed: whatever it was
    // leading (the beginner guide) has lost it.
    void sig_mainPageLost();
    void sig_selectDevice(Jxen::_Jx_DEVICE_DATA deviceData);
    void sig_restartFromCail();
    void sig_makeUnload();
    void sig_cancel();
    void sig_start();
    void sig_stop(bool state);
    void sig_restart();
    void sig_cutNext();
    void sig_resetMaterial();
    void sig_makeUnloadPlate();
    void sig_hadprinted();
    void sig_disconnetFromK7MakeStart();
    void sig_guideFeedPaperRead();
    void sig_showBigImg();
    void sig_showUserInfo();
    void sig_hideUserInfo();
    void sig_makePageCreated(MakePageWindow* page);
    // The design window was made (once), for the application frame's wiring.
    void sig_designWindowCreated(View_MainWindow* design);
    // Make-flow requests of the main web page for the make page.
    void sig_materPbClicked(const QString& key, const MATER_INFO& info);
    void sig_updateMater(const MATER_INFO& info, const QVector<std::pair<QString, QString>>& knifeSelectList);

public slots:
    void onMemoryThresholdExceeded() {}
    void Resizeactive();
    void onNext(QStringList cutTypeList, QString plateType);
    void onUpdateDeviceConnectionStatus(bool connect, QString displayName);
    void onUpdateLoginStatus(QString avatarPath, QString userName);
    void slot_make(STRUCT_BASE_PLATE_DATA plate, QMap<int, QList<STRUCT_ELEMENT_DATA>> elementsPerMat, QString text,
                   ProjectJsonInfo project, QList<STRUCT_ELEMENT_DATA> elements);
    void showTargetPage(int page_type, QString data);
    void slot_closeMsgbox();
    void onSlotCalication(QString id, QString data);
    void onScreenChanged(QScreen* screen);
    void slot_makeLog(int makeTimes);

private slots:
    // The make page loads the cut: the catalogue materials used are reported.
    void onMakeCutLoading();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    // Runs `step` after `delayMs` through the delay scheduler (see above).
    static void runAfter(int delayMs, QObject* context, std::function<void()> step);
    // The canvas tab's unsaved dot and the upper bar's Make and Save as
    // they follow a save or a load.
    void showSaveState(bool unsaved, bool saveOffered);
    void openCloseButtonToGuide(Jxen::JxBeginner* guide);
    // A tab click opens its page a moment later; a page the user opens
    // meanwhile by any other way (Make pressed right after the click, say)
    // wins over that pending open. A page opened while they are kept (a
    // pending open running, or a page the program opens on its own, see
    // showTargetPage) cancels none: pending opens of several clicks still
    // run in order, and a late answer does not undo a click.
    quint64 m_pageOpenTicket = 0;
    bool m_keepPendingPageOpens = false;
    // Tab clicks whose pages have yet to open. A click tells the main page
    // its page at once: while an earlier click's page opens with a later
    // one still to come, the main page is not told the earlier page again
    // (it would show it for a moment, until the later page opens).
    int m_tabOpensPending = 0;
    bool m_laterTabToldMainPage = false;
    void supersedePendingPageOpens()
    {
        if (!m_keepPendingPageOpens)
            ++m_pageOpenTicket;
    }

    void _createWidget();
    void initWin();
    void _connect();
    // A failed load of the main page is announced as sig_mainPageLost.
    void watchMainPageLoads();
    void onReloadView(const QString& url);
    void onHomeTabClicked();
    void onStackChanged(int index);
    void onCloseRequested();
    void onLoginClicked();
    void onMsgBoxPageMessage(const QString& name, const QString& data);
    // The message box page announced itself: a box posted to it before then
    // (and so lost) is posted again while it shows.
    void onMsgBoxPageReady();
    // While a cut job runs (MakePageWindow::runningJob) the close asks
    // first, naming the job: keeping it on keeps the window; stopping stops
    // the job as the make page's own way back does and goes on with the
    // close. Then sends "CloseWindow" to the main page; quits when the page
    // has no bridge (after flushing the canvas save), and with the flag also
    // when the page registry reports the main page missing or failed.
    void requestCloseFromMainPage(bool quitWhenLoadFailed);
    void sendCloseToMainPage(bool quitWhenLoadFailed);
    void showShadowMaskImpl(QPointer<QWidget>& mask, bool raiseDraggable, const QString& styleSheet, bool onTop);
    void hideShadowMaskImpl(QWidget* mask);
    void removeFrameResizeBlock();
    // Page hosting.
    void onCanvasTabClicked();
    void onCanvasTabClose();
    // The design window's canvas changed: auto-save, upper bar, unsaved dot.
    void announceCanvasChange();
    // Keeps the settings' word that a canvas is open (JxConfigManager::
    // setCanvasOpen) in step with the canvas tab, written when it changes.
    void noteCanvasOpen(bool open);
    // Tells the main page that the home (0) or canvas (1) page opened.
    void announcePageToMainPage(int page);
    void onLayerPanelHelp();
    void onAiSvgData(const QByteArray& svg, const QString& name, qint64 id);
    // Makes the one AI chat controller, fills its host and prepares it.
    void createAiChatController();
    void createMakePage();
    // The make page shows the preview or execution step in the visible page
    // stack; the finished step shows no page and counts as on screen.
    bool makeStepIsOnScreen(int page) const;
    void openMakeStep(int page);
    void onMaterialVerb(const QString& verb, const QString& data);
    void onPrinterTips(const QString& data);
    void onMakeFinish();

    QWidget* m_draggableWidget = nullptr;
    QString m_mainPageUrl;
    QString m_msgBoxUrl;
    QPointer<QWidget> m_msgBoxContainer;
    bool m_nextLoadUnsaved = false;
    QPointer<QWidget> m_msgBoxContent;
    QPointer<QWidget> m_msgBoxView;
    QPointer<QWidget> m_shadowMask;
    QPointer<QWidget> m_shadowMask2;
    QPointer<QWidget> m_deviceSelection;    // the start-up machine chooser
    QPointer<QWidget> m_closeDuringJobBox;  // the question before a close stops a cut job
    QRect m_dragRect;
    QMap<QString, QPair<QPointer<QWidget>, QWidget*>> m_webViews;
    QSize m_normalSize;
    bool m_checkUpdateOnShow = true;
    bool m_deviceSelectionShown = false;
    QPointer<JxWindowPages> m_pages;  // the web-view pool of this window
    QString m_msgBoxJson;
    bool m_msgBoxPageAnnounced = false;  // the box page announced itself since it was made
    bool m_msgBoxUnheard = false;        // a box was posted before the page announced itself
    JxQuickWidget* m_quickMsgBox = nullptr;
    QButtonGroup* m_tabGroup = nullptr;
    QStackedWidget* m_stack = nullptr;
    QWidget* m_mainPageView = nullptr;
    JxCanvasCommon* m_canvasCommon = nullptr;
    View_MainWindow* m_designWindow = nullptr;
    MakePageWindow* m_makePage = nullptr;
    UploadPageWindow* m_uploadPage = nullptr;
    QWidget* m_manualView = nullptr;
    Page_Type m_currentPage = PAGE_HOME;
    QList<int> m_pageHistory;
    QPointer<QQuickWidget> m_upperBar;
    QPointer<QQuickWidget> m_aiChatWidget;
    QPointer<AIChatController> m_aiChatController;
    QMetaObject::Connection m_aiAddSvgConnection;
    QPointer<NoDragSplitter> m_splitter;
    QPointer<QWidget> m_canvasContainer;
    int m_webWidth = 0;
    bool m_aiPanelShown = false;
    bool m_homeTabActive = true;
    QString m_canvasTabText;    // the last project name given to the canvas tab
    QByteArray m_savedContent;  // the design's content when it last counted as saved
    bool m_frameResizeEnabled = true;
    int m_frameResizeBlocks = 0;
    bool m_sizeConstraintSaved = false;
    QSize m_savedMinSize;
    QSize m_savedMaxSize;
    int m_shadowMargin = 0;
    bool m_resizing = false;
    bool m_manualResize = false;
    QRect m_pressFrameGeometry;
    QPoint m_pressGlobalPos;
    bool m_moving = false;
    // A press on the title bar that has not travelled far enough to move
    // the window: a double click stays the window's own.
    bool m_movePending = false;
    QPoint m_movePressGlobalPos;
    bool m_restorePending = false;
    QPoint m_dragOffset;
    QPoint m_restorePressGlobalPos;
    Qt::Edges m_resizeEdges;
    QVBoxLayout* m_rootLayout = nullptr;
    QHBoxLayout* m_tabLayout = nullptr;
    QWidget* m_titleBar = nullptr;
    WindowControls* m_windowControls = nullptr;
    QWidget* m_windowFrame = nullptr;
    QHash<WindowBarItem, WindowTabButton*> m_tabButtons;

    // The needs-save relay made by _connect (one at a time).
    QMetaObject::Connection m_needSaveConnection;
    // Page hosting.
    QPointer<QWidget> m_connectPrinterTips;

    // The first-message links of pages made by showWebView, per URL.
    QHash<QString, QMetaObject::Connection> m_jsInitConnections;
};
