#pragma once
// The canvas manager. Its make side carries a design from the Make button to
// the make page: it checks that something is makeable, that a machine is
// connected, that the design fits and that the machine family can do every
// cut type, then runs the per-mat checks (MakeChecks) and either asks for the
// make page at once (sig_make, with the series' default mat) or opens the mat
// chooser, whose confirmation comes back through make(int, mat).
//
// It knows no window of the application: the design window is reached
// through JxMakeDesignSource, messages to the web main page leave as
// sig_sendMsg, analytics events as sig_reportEvent; slot_showLoading /
// slot_hideLoading lay the canvas loading view over the main window and tell
// sig_loadingVisible. The main window (geometry, central frame "windowFrame") and the device
// connection manager are handed in by their owners.
// Modal boxes are created here; tests reach them through lastWarning().
//
// Beside the make road it owns the mat chooser's window slot (the mat list,
// the big cut picture and the alignment calibration share one QML window,
// JxCanvasMgrMatChooser.cpp), relays the make page's job to the web main
// page and applies a change of the current machine (JxCanvasMgrRelays.cpp),
// and reports the Make press to the analytics and the server
// (JxCanvasMgrAnalytics.cpp). The frame's other managers are reached through
// AppServices.
//
// Its project side (JxCanvasMgrSave.cpp) keeps the open project's record
// (projectUploadInfo), debounces the auto-save, saves the canvas through the
// save dialog (JxSaveDialog.h) and the save worker (ProjectSaveWorker.h) to
// the account's project database (sqlite/) or to the cloud, reports every
// outcome (toast, "ProjectSaveStatus", project name), and shows the canvas
// loading views; the content upload of phrases and projects is in
// JxCanvasMgrUpload.cpp. The signed-in account comes from
// Jxen::JxAccountManager, the login view from JxWindowHost.

#include <QMap>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSemaphore>
#include <QSet>
#include <QStringList>

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "AiStyleInfo.h"
#include "CSVGParse/ProjectNodes.h"
#include "JxDeviceData.h"
#include "MaterInfo.h"
#include "MakeChecks.h"
#include "PlateData.h"
#include "SVGElement/SVGElementData.h"
#include "CProjectSqliteOperator.h"
#include "ProjectSaveWorker.h"

class JxDeviceMgr;
class JxCanvasCommon;
class JxMainWindow;
class JxMakeDesignSource;
class JxMakeToolTips;
class JxQuickWidget;
class JxWarningWidget;
class JxSaveDialog;
class JxSaveTipDialog;
class JxHttp;
#include <QImage>
#include <QJsonObject>
class QDeadlineTimer;
class QTimer;
class QWidget;
namespace Jxen {
class JxToastEx;
}

// What the server returned for one uploaded file (the "data" object of an
// upload reply).
struct UploadedFileInfo {
    qint32 fileId = 0;
    QString fileKey;
    QString fileName;
    qint32 fileSize = 0;
    QString fileUrl;
};

// The open project: its ids, names and the state of the save or upload in
// progress. GUI thread only.
struct ProjectUploadInfo {
    QString cloudProjectId;  // server id; empty without a cloud copy
    QString localProjectId;  // row id in project_local as decimal text; empty when none
    QString saveName;        // the name the running save or upload writes under
    QString projectName;
    QString phraseName;  // the phrase on the canvas, as the design window reports it
    UploadedFileInfo projectFile;
    QString jsonFilePath;  // the last JSON document written by a save or an upload
    UploadedFileInfo canvasImageFile;
    QByteArray projectImageBytes;  // Base64 text of the last thumbnail PNG
    QString cloudUpdateTime;
    QString localUpdateTime;  // "yyyy-MM-dd hh:mm:ss.zzz"
};

class JxCanvasMgr : public QObject {
    Q_OBJECT
public:
    explicit JxCanvasMgr(QObject* parent = nullptr);
    ~JxCanvasMgr() override;

    // ---- collaborators handed in by the application
    void setDesignSource(JxMakeDesignSource* source) { m_design = source; }
    JxMakeDesignSource* designSource() const { return m_design; }
    // The main window; a JxMainWindow's canvas common is wired to the mat
    // chooser (its mat list opens the mat window, its confirmation comes
    // back to make(int, mat)).
    void setMainWindow(QWidget* window);
    // The canvas common the mat chooser works with (set by setMainWindow).
    void setCanvasCommon(JxCanvasCommon* common);
    void setDeviceMgr(JxDeviceMgr* mgr);
    // How long the hover tip waits before it shows (500 ms).
    void setTipShowDelay(int ms) { m_tipShowDelayMs = ms; }

    // ---- make road
    void makeBtnClicked(const ProjectJsonInfo& header);
    void make();
    void makeToAlign();
    // The OK of the unsupported-type box: converts copies of the records and goes on.
    void continueToMake();
    void JumpProductionPage(QList<STRUCT_ELEMENT_DATA> elements);
    void showMakeError(const QString& text);
    void showMakeTip(bool show, int delayMs);
    // Make was pressed: the hover tip goes at once (it would stand over the
    // boxes and dialogs Make opens) and a tip still waiting never shows.
    void dismissMakeTip();
    // The auto-saved canvas back on the canvas, under the project it names:
    // unsaved work stays unsaved; with asSaved (the canvas was a project as
    // saved when the program was cut off) it counts as saved.
    void loadDefaultCanvasProject(bool asSaved = false);
    void openSampleProject();
    void getOfflineGuideMaterial();
    // The mat chooser's confirmation: slot_make, then "onMakeViewType" "0".
    void make(int index, STRUCT_BASE_PLATE_DATA plate);

    QString cutProcessId() const { return m_cutProcessId; }
    QList<STRUCT_ELEMENT_DATA> makeElementList() const { return m_makeElementList; }
    JxMakeToolTips* makeTip() const;
    JxWarningWidget* lastWarning() const;

    // ---- checks, on the current machine's tables (see MakeChecks)
    void checkedMakeData(QList<STRUCT_ELEMENT_DATA> list, QMap<int, bool>& results, QMap<int, QString>& reasons,
                         QList<STRUCT_ELEMENT_DATA>& printThenCut, QList<STRUCT_ELEMENT_DATA>& otherTools,
                         QList<STRUCT_ELEMENT_DATA>& baseAndRipple, QStringList& fillColors) const;
    bool hasJCorBWCType(STRUCT_ELEMENT_DATA element) const;
    bool hasPCType(STRUCT_ELEMENT_DATA element) const;
    QStringList getCTypeByElementDatas(QList<STRUCT_ELEMENT_DATA> list) const;
    STRUCT_ADAPTER_SIZES_DATA getK9AdapaterData(QString tag, STRUCT_PAPER_DATA paper) const;
    bool isDefaultPalteEnable(QList<STRUCT_ELEMENT_DATA> list) const;
    STRUCT_ELEMENT_DATA AutoCType(STRUCT_ELEMENT_DATA record) const;
    QList<STRUCT_ELEMENT_DATA> getElementDataByGroup(STRUCT_ELEMENT_DATA record) const;
    QList<STRUCT_ELEMENT_DATA> getAllElementData(STRUCT_ELEMENT_DATA record) const;
    QStringList getCTypeByElementData(STRUCT_ELEMENT_DATA record) const;

    // ---- make-button analytics and material-use upload
    // Rebuilds the feature-usage map and the two process-wide sets from the
    // design's make elements.
    void checkFunctionUsage();
    static void collectAttrib(const STRUCT_ELEMENT_DATA& element, QMap<QString, bool>& flags,
                              std::set<std::string>& distortTypes, std::set<AiStyleInfo>& aiStyles);
    // Adds the records of an element's AI style text (a JSON array) to the
    // set (addAiStyleInfo).
    static void getAiStyleInfoList(std::set<AiStyleInfo>& aiStyles, QString text);
    // "PCToMake" (noProjectId: the first entry is the canvas).
    void toMakeTrack(bool noProjectId);
    // Posts the library materials the elements use to "/materialUse/collect".
    void uploadGoodsInfo(const QList<STRUCT_ELEMENT_DATA>& elements);
    // Distortion types and AI styles of the last Make press, shared by the
    // whole process.
    static std::set<std::string>& distortTypeSet();
    static std::set<AiStyleInfo>& aiStyleSet();
    // Feature usage ("is_AImake" ...) of the last Make press.
    QMap<QString, bool> m_featureUsage;

    // ---- mat chooser (the mat-setting window and the views sharing it)
    // Builds the mat list JSON and hands it to the main window's canvas common.
    void showMaterialSetView(QMap<int, bool> results, QMap<int, QString> reasons, bool hasPrintThenCut);
    // The mat list JSON of the current series, without the window fields.
    static QJsonObject materialSetJson(const QMap<int, bool>& results, const QMap<int, QString>& reasons,
                                       bool hasPrintThenCut);
    void getPadingPosition(int width, int height);
    JxQuickWidget* padSettingWidget() const;
    bool isBigImageShown() const { return m_bigImage; }
    bool isAlignShown() const { return m_align; }
    // The mat handed to the calibration bridge by the calibration view: the
    // make page's print-then-cut mat, stored by setPlateSize.
    STRUCT_BASE_PLATE_DATA m_currentPlate;
    void setPlateSize(const STRUCT_BASE_PLATE_DATA& plate) { m_currentPlate = plate; }
    bool eventFilter(QObject* watched, QEvent* event) override;

    // ---- collaborators of the application frame
    // What the canvas manager asks of the frame's other managers; an empty
    // function stands for a manager the frame does not hold.
    struct AppServices {
        // User centre: make the machine current (rebuilding its settings).
        std::function<void(const Jxen::_Jx_DEVICE_DATA&, bool)> setUserCentreDevice;
        // User centre: remember the last mat (index + 1) of a series.
        std::function<void(const QString&, int)> seralizeRecentUsedPad;
        // Saves the canvas and restarts into the editor of the stored machine.
        std::function<void()> restartToApplyMachineSwitch;
        // The process-wide notice that the machine changed.
        std::function<void()> notifyDeviceChange;
        // User centre: a restart for a language switch no longer waits
        // (the user abandoned closing in the save prompt).
        std::function<void()> clearLanguageRestart;
    };
    void setAppServices(const AppServices& services) { m_services = services; }
    // Makes a new name window of the content upload over the parent (phrase
    // or project), showing the proposed name. The window has the signals
    // closeBtnClicked() and savePhraseBtnClicked(bool,QString) /
    // saveProjectBtnClicked(bool,QString), the slots onCloseBtnClicked() and
    // onResetSaveStated(), and deletes itself when it closes. Set once by the
    // application, which owns the windows' classes.
    using UploadNameWindowFactory = std::function<QWidget*(bool phrase, const QString& name, QWidget* parent)>;
    static void setUploadNameWindowFactory(UploadNameWindowFactory factory);
    const AppServices& appServices() const { return m_services; }

    // New canvas of the main page: an untouched empty canvas (no element, no
    // undo history) loses its unsaved mark and the page is sent "JumpPage"
    // with "MainPage/Canvas/Image"; a canvas holding a design makes the page
    // ask first ("NewCanvas" with the page's data). Nothing without a design
    // window.
    void newCanvas(const QString& target);

    // ---- the open project
    // The header of the project loaded last (the make flow reads it).
    ProjectJsonInfo m_projectHeader;
    // What the last open request opened (ProjectType: 1 cloud, 2 local).
    int m_projectType = 0;
    bool m_isCloudProject = true;
    ProjectUploadInfo projectUploadInfo;
    // The save or upload in progress goes to the server.
    bool m_saveToCloud = true;

    // ---- opening projects and library content (the loading front of the
    // main window does the work, JxCanvasCommon)
    // Records the kind (cloud when 1), sets the front's enciphered-file flag
    // and asks the front to open the project for editing / making.
    void editProject(const QString& fileKey, QString id, const QString& name, int type, bool isEncrypt);
    void makeProject(const QString& fileKey, QString id, const QString& name, int type, const QString& reportInfo,
                     bool isEncrypt);
    // The page's answer to "NewCanvas" / "ReplaceCanvas": clears the canvas;
    // fresh: a new empty canvas (canvas tab, auto-save file removed,
    // "ProjectLoadingCompleted" "0" outside the guide); else the pending
    // open request is replayed (for making when toMake).
    void replaceCanvas(bool fresh, bool toMake);
    // Forgets the open project's name and ids when id is empty or the cloud id.
    void resetProjectId(const QString& id);
    // The open project as the auto-save keeps it beside the canvas.
    CanvasProjectIdentity projectIdentity() const;
    // A restored canvas is the project its auto-save names again: its name
    // on the tab and the pages, its ids, where its next save goes. The
    // local row counts only for the account it belongs to and while the
    // account's database still holds it under that name; without it the
    // next save asks for a name. An auto-save without an identity leaves
    // the open project as it is.
    void adoptRestoredIdentity(const CanvasProjectIdentity& identity);
    // A library item to the canvas, forwarded unchanged to the front.
    void addImageToCanvas(const QString& materialId, MaterialType type, const QString& url, const QString& name,
                          const QString& extra);

    // ---- auto-save: 500 ms after the last change the canvas's view, zoom and
    // element records leave as sig_saveCurrCanvasProject with the open
    // project's identity (the front's worker writes them); nothing while the
    // beginner guide runs or without a design window. A change of the
    // identity (a save, a project opened) restarts it too.
    void saveCurrCanvasProject();
    // Saves a pending auto-save at once (nothing when none is pending).
    void flushSaveCurrCanvasProject();
    void doSaveCurrCanvasProject();
    QTimer* autoSaveTimer() const { return m_autoSaveTimer; }
    QString uploadProjectName() const { return m_uploadProjectName; }

    // Tells the main web page that the calibration returned to making: "1"
    // once it finished, "0" when the user left it unfinished.
    void calicationReturnToMake(bool finished)
    {
        emit sig_sendMsg(QStringLiteral("MainPage"), QStringLiteral("calitionReturnMake"),
                         finished ? QStringLiteral("1") : QStringLiteral("0"));
    }

    // ---- small services of the open project
    // After the beginner guide: shows the open project's name again; nothing
    // without a design window. What the user made meanwhile (the guide lets
    // them design on a new canvas) stays on the canvas and counts as a change
    // not saved yet, which the guide itself never marks; only a canvas left
    // empty is made anew.
    void stopGuideRevertCanvas();
    // Pushes the open project's name to the frame.
    void modifyCanvasProjectName();
    // Renews the analytics make session id.
    void canvasEmbeddingCleanup();
    // Writes the second-guide flag file "<app data>/recently used/secondGuide/guide.dat".
    void deseralizeGuide();
    static QString secondGuideFlagPath();
    // The frame's login view (through the window host).
    void showLoginView();

    // ---- project documents (GUI thread). Both set projectName and
    // m_saveToCloud first; the project document is "" when it cannot be made.
    QString generateProjectJson(bool saveToCloud, const QString& name);
    QString generatePhraseJson(bool saveToCloud, const QString& name);
    // Writes json as a saved project file of the signed-in account
    // (enciphered, unique name); ok tells the success; once the file is
    // open its path is also kept in projectUploadInfo.jsonFilePath.
    QString saveProjectJson(const QString& json, bool& ok);
    // The signed-in account's name, empty when nobody is signed in.
    static QString loginAccount();

    // ---- project records (the per-account project database)
    // The row of the project (this computer's or the cloud's table) names
    // the file the save wrote, then the save's status shows; the file the
    // row named before is removed once no row names it.
    void saveLocalProject();
    void saveCloudProject();
    // Appends the account's local projects, newest first; creates nothing.
    void queryLocalDbLocalProject(QList<LocalProjectInfo>& projects);
    QString getLocalProjectIdByJsonUrl(QString jsonPath);
    // The database file of an account ("public" for an empty name).
    static QString databasePath(const QString& account);

    // ---- save status: the dialog released, a toast, "ProjectSaveStatus"
    // to the page, the project name to the frame on success.
    void showProjectSaveStatus(bool ok, const QString& text);
    // The toast of the last report (tests read it).
    QWidget* lastToast() const { return m_lastToast; }

    // ---- save flow
    void saveCanvas(bool pageRequest);
    void showSaveProjectWindow(bool pageRequest);
    bool needLoginUser();
    void closeSaveWindow();
    void showSameNameWindow(bool toCloud, const QString& name, const QList<LocalProjectInfo>& projects);
    // The copy name of `name` among the listed projects: base(1) ... ;
    // counts on past 9999 so that it is never empty.
    static QString copyName(const QString& name, const QList<LocalProjectInfo>& projects);
    void saveProject();
    // Whether a save runs now (from the snapshot to its report).
    bool isSaving() const { return m_saving; }
    // The program's end (and a restart): a save still writing its file is
    // waited for within the deadline and then finished as the running
    // program finishes it (its row names the new file, the file the row
    // named before goes, the design counts as saved), without telling the
    // user, who is gone. A save asked for while it ran then runs the same
    // way when it needs nobody (a project with its name and id, saved on this
    // computer). A save that needs the user (a name, the cloud) or that does
    // not end in time is not made: the design stays unsaved in the auto-save,
    // which the next start restores.
    void finishSavesAtEnd(const QDeadlineTimer& deadline);
    // Runs inside the save worker after the file's bytes were written and
    // before they are committed; a throw abandons the write (how tests stop
    // a save half way).
    void setSaveWriteInterrupt(std::function<void()> interrupt) { m_saveWriteInterrupt = std::move(interrupt); }
    JxSaveDialog* saveDialog() const;
    JxSaveTipDialog* sameNamePrompt() const;

    // ---- cloud save requests
    void detectDuplicateName(bool toCloud, const QString& name);
    // Writes the canvas picture first: when it cannot be written nothing is
    // uploaded and the user is told (an older picture of the same name must
    // never go up in its place).
    void uploadProjectFiles(const QString& projectFilePath, const QByteArray& png);
    // The picture written as <temporary folder>/canvas_image/<fileName>; its
    // path, or empty (logged) when it could not be written.
    static QString writeCanvasPicture(const QString& fileName, const QByteArray& png);
    // The reply to the upload of the canvas picture (`image`) or the project
    // file.
    void onUploadReply(const QByteArray& reply, bool image);
    void onCanvasSave(QByteArray reply);

    // ---- content upload
    void showUploadPhraseWindow();
    void showUploadProjectWindow();
    void savePhrase();
    void uploadProject();
    // Write the (plain) upload document as "<safe saveName>.json" in the
    // account's project folder; ok tells the success; the path in any case.
    QString savePhraseJson(const QString& json, bool& ok);
    QString uploadProjectJson(const QString& json, bool& ok);
    // A name made safe for a file name inside its folder ("untitled" when
    // nothing is left).
    static QString safeUploadName(const QString& name);
    QWidget* uploadWindow() const { return m_uploadWindow; }

    // ---- loading views
    void createLoadingWidget();
    // The language-update panel (the user centre's retry of a language pack).
    void showLoading();
    QWidget* loadingView() const { return m_loadingView; }
    QWidget* loadingMask() const { return m_loadingMask; }
    QWidget* langUpdatePanel() const { return m_langUpdatePanel; }

public slots:
    void slot_make(int index, STRUCT_BASE_PLATE_DATA plate);
    // Nothing connects to it; it runs make().
    void slot_autoCTypeSuccess();
    // The canvas loading view over the main window (also told by sig_loadingVisible).
    void slot_showLoading();
    void slot_hideLoading();
    // Selects the design window's text tool (true also gives the canvas the
    // keyboard focus a moment later); nothing without a design window.
    void drawText(bool flag);
    // The import of an SVG file: shows the design window's canvas and opens
    // its file dialog (the files chosen are opened on the canvas); nothing
    // without a design window.
    void slot_loadSVGFile();
    void slot_hideSettingLoading();
    void slot_hideCanvasView();
    // The design window's button press on a resize handle; nothing to do.
    void clientSizeChangeByDrag(bool dragging) { Q_UNUSED(dragging) }
    void on_collect_enter_clicked() {}
    void onChangeMakeMode() {}
    void onLoginFromInvalidLogin();
    void on_pb_save_clicked() { showSaveProjectWindow(false); }
    void slot_phraseNameModified(const QString& name) { projectUploadInfo.phraseName = name; }
    void onSaveBtnClicked(bool toCloud, const QString& name);
    void onSaveProjectInfoReady();

    // ---- content upload (phrases and projects to the content library): the
    // name proposed for a project upload is the complete base name of the
    // SVG file opened last.
    void onLoadSvgFilePath(const QString& path);
    void slot_showUploadPhraseWindows() { showUploadPhraseWindow(); }
    void slot_showUploadProjectWindows() { showUploadProjectWindow(); }
    void onSavePhraseBtnClicked(bool toCloud, const QString& name);
    void onUploadProjectBtnClicked(bool toCloud, const QString& name);
    void onSavePhraseInfoReady();
    void onUploadProjectInfoReady();
    void onUploadWindowClosed();

    // ---- a parsed project (from the front): put on an empty canvas, else the
    // page is asked to replace the canvas ("ReplaceCanvas") and the nodes go.
    void slot_projectDatas(QList<QSharedPointer<Node_JSON>> datas, ProjectJsonInfo info, bool editProject);
    // Its name and id, after its nodes: the id is kept for a cloud or local
    // project (ProjectType not 0).
    void slot_projectNameModified(const QString& name, const QString& id);
    // A project the design window failed to load: the open project is forgotten.
    void slot_loadProjectError();

    // ---- machine change
    void slot_deviceChange(Jxen::_Jx_DEVICE_DATA device);
    void slot_selectMachineValidate(Jxen::_Jx_DEVICE_DATA device, int index);
    void slot_deviceQT2WebChange(Jxen::_Jx_DEVICE_DATA device);
    void slot_sizeChange();
    void slot_changeLayerName(const QString& name, STRUCT_ELEMENT_DATA element);

    // ---- mat chooser
    void slot_showPadSetting(const QString& json);
    void slot_showBigImg();
    void slot_showCail();
    void slot_closePadSettingWidget();
    void slot_skipAlign();
    // The alignment frame of a print-then-cut job was cut or skipped: the
    // job goes on to the make page on the mat chosen before it.
    void slot_alignFrameClosed();
    void slot_padSettingConfirmed(int type, bool defalult);
    void slot_centerInPadSettingWidget(int width, int height);

    // ---- relays of the make page's job to the main web page
    void onSelectChange(const MATER_INFO& info, const QStringList& ctypeList, const QString& plateType, bool bPrint);
    void onCutAllFinish(QImage image);
    void onMaterialChecking(bool done, bool);
    void onStartCut(int count, bool);
    void onUpdateCutCurrRate(int rate, bool);
    void onSwitchTool(int type, QString color, QString knifeCode, QString colorName);
    void onUpdateCutImage(QImage image);
    void onInitCut();
    void showPressCalibration();

signals:
    // A message to an embedded web page (page, name, value).
    void sig_sendMsg(const QString& page, const QString& name, const QString& value);
    // An analytics event: name, page properties, element properties.
    void sig_reportEvent(const QString& name, const QJsonObject& page, const QJsonObject& element);
    // Show (true) or hide the canvas loading view.
    void sig_loadingVisible(bool visible);
    // Declared for the design window's connection; nothing emits it yet.
    void changeEditViewToCursor(int cursor);
    // The auto-save snapshot for the front's worker.
    void sig_saveCurrCanvasProject(QPoint pos, float scale, const QList<STRUCT_ELEMENT_DATA>& elements,
                                   const CanvasProjectIdentity& identity);
    // Before the canvas is shown, cleared or replaced.
    void manualCanvasAreaClicked();
    // A loaded project replaced the canvas's content.
    void sig_canvasContentReplaced();
    // The make page's job notices of the same names, relayed.
    void sig_cutTotalRate(int total);
    void sig_cutRate(int rate);
    void sig_showChecking();
    void sig_showWarn(const QString& text);
    void sig_checkingMaterialSuccess();
    void sig_updateSettingPageMachine(int index);
    void sig_closeLangUpdate();
    // Both files of a cloud save are on the server.
    void saveProjectInfoReady();
    void savePhraseInfoReady();
    void uploadProjectInfoReady();
    // The content upload's name window closes on these; resetSaveState
    // enables its save button again.
    void saveSuccessful();
    void saveFail();
    void resetSaveState();
    // Asks the main window for the make page: the mat, the grouped design
    // {1: print then cut, 2: other tools, 3: base and ripple}, the project
    // text, the project header and the make element list.
    void sig_make(STRUCT_BASE_PLATE_DATA plate, QMap<int, QList<STRUCT_ELEMENT_DATA>> groups, QString text,
                  ProjectJsonInfo project, QList<STRUCT_ELEMENT_DATA> elements);
    // The canvas was replaced by a new one (the layer panel shows its
    // tutorial button again).
    void sig_showCanvasGuide();
    // A rectangle of the beginner guide (guide step, rectangle in the
    // central frame's coordinates).
    void sig_getMakeBtnPosition(int step, QRect rect);
    // Make was pressed while the beginner guide runs, before anything of the
    // make road: a guide led by the main page ends here (its last step points
    // at Make), so that the make goes on as any other.
    void sig_makePressedInGuide();
    // The live cut picture ("data:image/png;base64,..."), as sent to the web page.
    void sig_updateCutImage(QString imgSrc);

private:
    QList<STRUCT_ELEMENT_DATA> readMakeElements();
    void openConnectionView(bool hideAfterConnect);
    JxWarningWidget* newWarning(const QString& title, const QString& text, int width, int height);
    void showSizeWarning(const QSizeF& size);
    void showUnsupportedTypeWarning();
    QString projectIdentityText() const;
    // False when the sign-in opened instead of the save.
    bool saveOrSignIn();
    // One save from its snapshot to its completion: the worker's result,
    // set on the pool thread before `written` is released, and whether the
    // GUI thread has completed it (a run completes once, by its watcher or
    // by the end).
    struct SaveRun {
        QSemaphore written;
        ProjectSaveResult result;
        bool completed = false;
        bool toCloud = false;
        QString saveName;
        QByteArray png;
    };
    void completeSave(const std::shared_ptr<SaveRun>& run);
    void finishSave(const ProjectSaveResult& result, bool toCloud, const QString& saveName, const QByteArray& png);
    // The save asked for while the last one ran, once that one has ended well.
    void runSaveAskedMeanwhile();
    // Whether the save entry saves at once, without the dialog: the project
    // has its name and an id.
    bool savesAtOnce() const;
    // The rows of saveLocalProject / saveCloudProject (the database released
    // on return); `replaced` gets the file the row named before.
    bool writeLocalRow(QString& replaced);
    bool writeCloudRow(QString& replaced);
    void endRowSave(bool ok, const QString& replaced);
    void showCloudSameNameWindow(bool toCloud, const QString& name, const QString& nextName, const QString& canvasId);
    JxSaveTipDialog* newSameNamePrompt();
    void duplicateCheckFailed(const QString& textWithoutDialog);
    void uploadFailed(const QJsonObject& reply, bool image);
    void endSave();
    JxHttp* newRequest(std::function<void(QByteArray)> onReply, std::function<void(QString)> onError);
    void placeToast(Jxen::JxToastEx* toast);
    void showUploadWindow(bool phrase);
    void contentUpload(bool phrase);
    void onContentFileReply(bool phrase, bool document, const QByteArray& bytes);
    void onContentFileError(bool phrase, bool document, const QString& error);
    void postCreation(bool phrase);
    void onCreationReply(bool phrase, const QByteArray& bytes);
    JxMainWindow* mainWindow() const;
    // The open design's name on the pages (through the frame) and on the
    // canvas tab; no name reads as "Untitled" there.
    void nameTheDesign(const QString& name);
    QWidget* windowFrame() const;
    void postGuideRects(int width, int height);
    void onPadSettingReady(const QString& json);
    void onPadSettingGone(QObject* window);
    AppServices m_services;
    QPointer<JxCanvasCommon> m_canvasCommon;
    bool m_bigImage = false;
    bool m_align = false;
    QObject* m_alignWindow = nullptr;    // compared only, never used
    QObject* m_chooserWindow = nullptr;  // the mat chooser's window; compared only
    // The mat chosen for a job that waits for its alignment frame.
    struct AlignedMake {
        bool waiting = false;
        int index = -1;
        STRUCT_BASE_PLATE_DATA plate;
    } m_makeAfterAlign;

    JxMakeDesignSource* m_design = nullptr;
    QPointer<QWidget> m_mainWindow;
    QPointer<QWidget> m_loadingView;  // the canvas loading view over the main window
    QPointer<JxDeviceMgr> m_deviceMgr;
    QPointer<JxQuickWidget> m_padSettingWidget;
    QPointer<JxMakeToolTips> m_makeTip;
    QPointer<JxWarningWidget> m_lastWarning;
    bool m_tipClosing = false;
    int m_tipShowDelayMs = 500;
    QString m_cutProcessId;
    QList<STRUCT_ELEMENT_DATA> m_makeElementList;
    QTimer* m_autoSaveTimer = nullptr;
    std::function<void()> m_saveWriteInterrupt;
    QPointer<JxSaveDialog> m_saveDialog;
    QPointer<JxSaveTipDialog> m_sameNamePrompt;
    QPointer<QWidget> m_lastToast;
    QPointer<QWidget> m_loadingMask;
    QWidget* m_langUpdatePanel = nullptr;
    bool m_saving = false;
    // The save run last started.
    std::shared_ptr<SaveRun> m_saveRun;
    // The end finishes the saves: nobody is told.
    bool m_endingSaves = false;
    // A save asked for while one ran (by the page, when it asked too).
    bool m_saveAskedMeanwhile = false;
    bool m_saveAskedByPage = false;
    // The content digest of the running save's snapshot (JxMainWindow::contentDigest).
    QByteArray m_savedContent;
    // The file the running save wrote, until its status shows: removed then
    // when the save failed and no row names it.
    QString m_writtenFile;
    // The cloud save run whose replies count; replies of older runs are dropped.
    int m_cloudRun = 0;
    QString m_uploadProjectName;
    QPointer<QWidget> m_uploadWindow;
    bool m_contentUploading = false;
};
