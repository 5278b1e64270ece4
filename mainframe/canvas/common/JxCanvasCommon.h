#pragma once
// The canvas common object of the main window (one per main window, created
// without parent): the front of project loading, and two small services of
// the make page.
//
// Project loading. Everything the rest of the widget editor opens on the
// design canvas goes through here: projects to edit or to make (local files
// or storage keys), library materials (pictures, phrases, fonts, shapes) and
// guide pictures, the SVG import and the upload windows, the deletion of a
// local project. The front owns the parse worker (JxCanvasParseThread) on a
// thread of its own, hands every slow step to it by queued signals and
// relays its results to the design window and the canvas manager. Before a
// project replaces a canvas that holds work it asks the main web page
// ("ReplaceCanvas") and keeps the request until the page answers
// (loadProject). While content loads it drives the loading view and reports
// the outcome to the page ("resLoadstate"). Local project files are read
// here, on the GUI thread, but only files inside the application data
// folder's "project" folder: any other path is taken as a storage key.
//
// Make page services: it completes the mat chooser's list JSON with the
// window fields and asks for the mat window (sig_showPadSetting), carries
// out the chooser's confirmation, and keeps the two material text stores of
// the web page ("customMater" and "recentlyMater", one file per machine
// model and account in the folder "material" of the app data folder).
//
// It knows neither the main window's class nor the frame: what it asks of
// them goes through the hooks of setHost (a hook not set stands for an
// object that is not there: nothing is sent, the canvas counts as empty).
// GUI thread only; the destructor does not wait for the worker: its thread
// is asked to quit and let go, the job in hand ends on its own (downloads by
// their time-out), and the thread and the worker delete themselves.

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QVariantMap>
#include <QWidget>

#include <functional>

#include "CSVGParse/ProjectNodes.h"
#include "PlateData.h"
#include "SVGElement/SVGElementData.h"
#include "FontCache.h"
#include "WorkerThreadEnd.h"

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QSharedPointer>
#include <QStringList>

class JxCanvasParseThread;
class JxLoadFontTask;
class QThread;
class QWidget;

class JxCanvasCommon : public QObject {
    Q_OBJECT
public:
    explicit JxCanvasCommon(QObject* parent = nullptr);
    ~JxCanvasCommon() override;

    // What the front asks of the windows and managers above it.
    struct Host {
        // JxMainFrame::sendMsg(page, message, value).
        std::function<void(const QString& page, const QString& message, const QString& value)> sendMsg;
        // JxMainFrame::getMainPageUrl().
        std::function<QString()> mainPageUrl;
        // JxMainWindow::addTab with the canvas page.
        std::function<void()> showCanvasTab;
        // !JxMainWindow::dataIsEmpty(): the canvas holds elements.
        std::function<bool()> canvasHoldsElements;
        // JxCanvasMgr::drawText(flag), when the frame has its canvas manager.
        std::function<void(bool flag)> drawText;
        // JxLoginMgr::getLoginAccount(): empty when nobody is signed in.
        std::function<QString()> loginAccount;
    };
    void setHost(const Host& host) { m_host = host; }
    Host& host() { return m_host; }

    // The main window whose size the mat window takes.
    void setMainWindow(QWidget* window) { m_mainWindow = window; }
    // Where a confirmed mat goes. owner: the canvas manager (nothing is
    // handed over while it is gone or was never given); make: the hand-over
    // of mat index and mat; recentPad: remembers index + 1 as the series'
    // last mat (empty when there is no user centre).
    void setHandlers(QObject* owner, std::function<void(int, STRUCT_BASE_PLATE_DATA)> make,
                     std::function<void(const QString&, int)> recentPad);

    // ---- mat chooser
    void showMaterialSetView(const QJsonObject& object, int count);
    void updateMaterialSetView(QJsonObject object, const QSize& size, QWidget* widget);
    // "type", "height" and "width" of the window fields for a main window of that height.
    static void addWindowSize(QJsonObject& object, int windowHeight);
    // The main page URL followed by "?page=MaterialSetPage".
    QString materialSetUrl() const;

    // ---- material text stores
    QString getCustomMaterData();
    bool setCustomMaterData(const QString& text);
    QString getRecentlyMaterData();
    bool setRecentlyMaterData(const QString& text);

    // Set from the main page's "canvasNeedSave".
    bool m_needSave = false;
    void setNeedSave(bool needSave) { m_needSave = needSave; }

    // ---- opening projects
    // Whether the project file of the next open request is enciphered; set
    // by the canvas manager before each request.
    bool isEncrypt = false;
    // Open a project for editing / for making. The request waits (see
    // needSave) while the canvas holds work, else goes to the file.
    void editProject(const QString& fileKey, QString materialId, const QString& projectName, ProjectType type);
    void makeProject(const QString& fileKey, QString materialId, const QString& projectName, ProjectType type,
                     const QString& reportInfo);
    // Replays the pending request (for making when forMake, with its report
    // info; else for editing); nothing when none is pending.
    void loadProject(bool forMake, ProjectType type);
    // True (request kept, "ReplaceCanvas" sent) when the page must first
    // agree to replace the canvas; false (pending request emptied) otherwise.
    bool needSave(const QString& fileKey, const QString& materialId, const QString& projectName,
                  const QString& reportInfo);
    // A local project file is read here; any other path is a storage key
    // handed to the worker behind the loading view.
    void onQueryProjectFileData(const QString& path, const QString& materialId, const QString& projectName,
                                ProjectType type, const QString& reportInfo, bool isEncrypt);
    // Whether a path may be read as a local project file: an existing file
    // whose canonical path lies inside the app data folder's "project" folder.
    static bool isLocalProjectFile(const QString& path);
    QVariantMap pendingRequest() const { return m_pendingRequest; }
    bool editFlag() const { return m_editFlag; }
    ProjectJsonInfo projectHeader() const { return m_projectHeader; }

    // Deletes the row of the local project from the signed-in account's
    // project database ("public" when nobody is signed in), and its file
    // once no row names it.
    void deleteProject(const QString& projectId);
    void importSVG() { emit sig_loadSVGFile(); }
    void uploadPhrase() { emit sig_showUploadPhraseWindows(); }
    void uploadProject() { emit sig_showUploadProjectWindows(); }
    // Whether content was asked for through the front since the last call;
    // reading clears it.
    bool isAboutAdding();

    // ---- readers on the GUI thread (the worker's readers with the front's
    // options: every node keeps its own "name", no topic id is added)
    bool parseProjectJson(const QByteArray& bytes, const QString& materialId, const QString& projectName,
                          const QString& reportInfo);
    bool parsePhraseJson(const QByteArray& bytes, const QString& materialId);
    bool parseShapeJsonObject(const QJsonObject& object, const QString& parentId, ShapeNode_JSON* node, int parentType,
                              bool fillParent);
    bool parseTextJsonObject(const QJsonObject& object, const QString& parentId, TextNode_JSON* node, int parentType,
                             bool fillParent);
    bool parseImageJsonObject(const QJsonObject& object, const QString& parentId, ImageNode_JSON* node, int parentType,
                              bool fillParent);
    bool parseGroupJsonObject(const QJsonObject& object, const QString& parentId, GroupNode_JSON* node, int parentType);

    // ---- library materials
    // By kind: 0 image (a guide picture while the beginner guide runs), 1
    // phrase, 2 font, 3 shape, each behind the loading view; other kinds
    // only mark that content is about to be added.
    void addImageToCanvas(const QString& materialId, MaterialType materialType, const QString& url, const QString& name,
                          const QString& extra = QString());

    // ---- library fonts on the GUI thread (the worker road's variant; the
    // program itself uses the worker's road)
    void onAddFontToCanvas(const QString& fontId, const QString& url = QString(), const QString& name = QString());
    void onQueryFileByFontId(const QByteArray& reply, const QString& unused = QString());
    // The cache check; a folder that cannot be made is reported (loading
    // view hidden, "resLoadstate" "0") and answered false, fontPath empty.
    bool checkUpdateInfo(const QString& fontId, const QString& fontName, const QString& updateTime, QString& fontPath);
    // The threads of the library fonts being loaded. Each ends with its
    // load, never waited for; this going away lets them go, and the
    // program's end gives them its one bound. From the end on no font load
    // starts: the road ends as a failed one.
    QList<QThread*> fontLoaderThreads() const { return m_fontLoads.threads(); }

    // Waits, at most timeoutMs, until the worker has done every job asked
    // for so far (an auto-save before the program restarts); false on
    // time-out.
    bool waitForWorker(int timeoutMs);
    // The worker (lives on its own thread; for connections only).
    JxCanvasParseThread* parseThread() const;

public slots:
    void slot_nextMaterialSet(int index, bool defalult);
    void slot_projectDatas(QList<QSharedPointer<Node_JSON>> datas, ProjectJsonInfo projectInfo);
    void slot_imageDatas(const QByteArray& bytes, QString name, const QString& materialId, MaterialType materialType);

signals:
    // The mat list JSON (indented) for the mat window.
    void sig_showPadSetting(const QString& json);
    void sig_hideMsgBox();

    // ---- requests to the worker
    void sig_parseProjectJson(const QString& path, const QString& materialId, const QString& projectName,
                              ProjectType type, const QString& reportInfo, bool isEncrypt);
    void sig_parsePhraseJson(const QString& materialId, const QString& url, const QString& name, ProjectType type);
    void sig_parseFontData(const QString& fontId, const QString& url, const QString& name);
    void sig_downloadShapeData(const QString& materialId, MaterialType materialType, const QString& url,
                               const QString& name);
    void sig_downloadImageData(const QString& materialId, MaterialType materialType, const QString& url,
                               const QString& name);
    // The canvas manager's auto-save snapshot, passed on to the worker.
    void sig_saveCurrCanvasProject(QPoint canvasCurPos, float canvasScale,
                                   const QList<STRUCT_ELEMENT_DATA>& elementDataList,
                                   const CanvasProjectIdentity& identity);

    // ---- results to the design window and the canvas manager
    void sigPhraseDatas(QList<QSharedPointer<Node_JSON>> datas);
    void sigImageDatas(const QByteArray& svg, const QString& name, const QString& materialId, MaterialType type);
    void sigFontData(int fontId, QString jsonFontId, QString fontName, QStringList families, QString fontStyle,
                     bool changed);
    void sigSVGFontData(int fontId, QString jsonFontId, QString fontName, const QByteArray& bytes, QString fontStyle,
                        bool changed);
    void sigAddSVGShapeData(const QByteArray& svg, QString name, const QString& materialId, MaterialType type);
    void sigProjectDatas(QList<QSharedPointer<Node_JSON>> datas, ProjectJsonInfo projectInfo, bool editProject);
    void projectNameModified(const QString& name, QString id);
    void sig_loadSVGFile();
    void sig_showUploadPhraseWindows();
    void sig_showUploadProjectWindows();
    void sig_showLoading();
    void sig_hideLoading();
    void sig_materialNodeData(QSharedPointer<Node_JSON> node);
    // Starts the GUI road's font loader (connected to one loader at a time).
    void loadFont();

private:
    void initCanvasParseThread();
    void sendMainPage(const QString& message, const QString& value);
    void showCanvasTab();
    void replyLoadState(bool loaded);
    void fontFailed();
    // The GUI road's loader on a thread of its own.
    void startFontLoader(JxLoadFontTask* loader, const fontcache::FontRecord& record, const QString& folder,
                         bool downloaded);
    QString _getMaterData(const QString& kind);
    // Through CustomMaterFile: false, the previous file kept, when the text
    // could not be written.
    bool _setMaterData(const QString& text, const QString& kind);
    QString _getMaterFile(const QString& kind);

    Host m_host;
    ProjectJsonInfo m_projectHeader;
    bool m_editFlag = false;
    QVariantMap m_pendingRequest;
    // Guarded: the program's end may let the thread go while this is still
    // there, and the thread and its worker then delete themselves.
    QPointer<JxCanvasParseThread> m_parseThread;
    QPointer<QThread> m_thread;
    bool m_aboutAdding = false;
    Jxen::WorkerThreads m_fontLoads;

    QPointer<QWidget> m_mainWindow;
    QPointer<QObject> m_canvasMgr;
    std::function<void(int, STRUCT_BASE_PLATE_DATA)> m_make;
    std::function<void(const QString&, int)> m_recentPad;
};
