#pragma once
// The parse worker of project loading. A plain QObject without state: the
// loading front (JxCanvasCommon) makes one without parent, moves it to a
// QThread of its own and talks to it only through queued signals, so that
// downloading, deciphering and reading documents never block the design
// window. Every slot works on locals; results leave by value (node lists as
// shared pointers the worker no longer touches), in the order the requests
// came, one job at a time.
//
// Documents: slot_parseProjectJson downloads a project file by its storage
// key (CCosManager, bounded by its download time-out), deciphers it when
// asked (Base64, AES-128-CBC under the project key, PKCS7 checked) and reads
// it (parseProjectJson: sig_projectDatas then sig_projectNameModified, or
// sig_parseDataErr alone); slot_parsePhraseJson downloads a phrase file and
// reads it, never deciphered (sig_phraseDatas or sig_parseDataErr). The
// readers are the project format's with the worker's options
// (ProjectLoadReader.h).
//
// A download waits for its reply in a local event loop of the worker's
// thread, which may deliver the next request meanwhile: such a request is
// kept and run when the current job has returned, so jobs never nest and
// always run in the order they came.
//
// Library materials: slot_downloadShapeData / slot_downloadImageData fetch an
// SVG by its storage key and hand its bytes on, also when nothing came back.
// Library fonts (LibraryFontRoad.h): slot_parseFontJson asks the server for
// the font's record, onQueryFileByFontId keeps the font cache current,
// downloads the Regular file when needed and runs the font loader on this
// thread, re-emitting its signals; every failure ends in sig_parseDataErr,
// and a failed font's folder is deleted so that the next request downloads
// it again. slot_downloadFontData is the font panel's plain download.
//
// Auto-save: slot_saveCurrCanvasProject turns the canvas's element records
// into project nodes (ElementNodeConverter, shared with the canvas
// manager's saving) and writes the project document, enciphered under the
// project key and Base64-encoded, with the identity of the project the
// canvas belongs to, to "<app data>/canvas/curProject.json"
// through a temporary file renamed into place, so a failed write keeps the
// last good copy. Failures are logged only.
//
// The end: the thread the loading front runs the worker on
// (JxCanvasWorkerThread) writes, once its event loop was asked to quit,
// the auto-saves still queued to the worker (the one the window's close
// handed over included), so that what was asked before the end is on disk
// when the thread has finished; every other request still queued is
// dropped then (nothing new starts at the end).
//
// Diagnostics use the category "default".

#include "CSVGParse/ProjectNodes.h"
#include "SVGElement/SVGElementData.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QSharedPointer>
#include <QString>
#include <QQueue>
#include <QStringList>
#include <QThread>
#include <QTransform>

#include <functional>

class JxLoadFontTask;

class JxCanvasParseThread : public QObject {
    Q_OBJECT
public:
    explicit JxCanvasParseThread(QObject* parent = nullptr);

    // ---- Document readers (run on the worker's thread)
    // Reads a project document for the material `materialId` opened under
    // `projectName`; emits the results itself. False when the bytes are no
    // JSON object.
    bool parseProjectJson(const QByteArray& bytes, const QString& materialId, ProjectType projecttype,
                          const QString& projectName, const QString& reportInfo);
    // Reads a phrase document (a JSON array); emits sig_phraseDatas or
    // sig_parseDataErr. False when the bytes are no JSON array.
    bool parsePhraseJson(const QByteArray& bytes, const QString& materialId, ProjectType projecttype,
                         const QString& name);

    // The node readers with the worker's options: the header's project name
    // for every node when projecttype is 0, the current topic id for an empty
    // "topicInfo", {parentId, parentType} for an empty "parentInfo" when
    // fillParent is set. They always return true.
    bool parseShapeJsonObject(const QJsonObject& object, const QString& parentId, ShapeNode_JSON* node,
                              ProjectJsonInfo header, ProjectType projecttype, int parentType, bool fillParent);
    bool parseTextJsonObject(const QJsonObject& object, const QString& parentId, TextNode_JSON* node,
                             ProjectJsonInfo header, ProjectType projecttype, int parentType, bool fillParent);
    bool parseImageJsonObject(const QJsonObject& object, const QString& parentId, ImageNode_JSON* node,
                              ProjectJsonInfo header, ProjectType projecttype, int parentType, bool fillParent);
    bool parseGroupJsonObject(const QJsonObject& object, const QString& parentId, GroupNode_JSON* node,
                              ProjectJsonInfo header, ProjectType projecttype, int parentType);

    // Runs `done` on the worker's thread once every job asked for before it
    // has ended.
    void afterPendingJobs(std::function<void()> done) { runJob(std::move(done), true); }

    // ---- Element records to project nodes (ElementNodeConverter)
    static NodeMergeType mergeTypeStrToEnum(const STRUCT_ELEMENT_DATA& element);
    static void generateShapeObject(ShapeNode_JSON* node, QTransform transform, const STRUCT_ELEMENT_DATA& element,
                                    float parentAngle, bool preCutType);
    static void generateTextObject(TextNode_JSON* node, QTransform transform, const STRUCT_ELEMENT_DATA& element,
                                   bool preCutType);
    static void generateImageObject(ImageNode_JSON* node, QTransform transform, const STRUCT_ELEMENT_DATA& element,
                                    float parentAngle, bool unused);
    static void generateGroupObject(GroupNode_JSON* node, QTransform transform, const STRUCT_ELEMENT_DATA& element,
                                    float parentAngle, bool preCutType);
    // "<app data>/canvas/curProject.json".
    static QString autoSavePath();

    // ---- Library fonts
    // Handles a reply of the font query (the second argument is not used).
    void onQueryFileByFontId(const QByteArray& reply, const QString& unused = QString());
    // The cache check (FontCache.h): true when the font must be downloaded
    // into its folder, false when the copy in fontPath is current. A folder
    // that cannot be made is reported (warning with the path,
    // sig_parseDataErr) and answered false with fontPath left empty.
    bool checkUpdateInfo(const QString& fontId, const QString& fontName, const QString& updateTime, QString& fontPath);

public slots:
    void slot_parseProjectJson(const QString& path, const QString& materialId, const QString& projectName,
                               ProjectType projecttype, const QString& reportInfo, bool isEncrypt);
    void slot_parsePhraseJson(const QString& materialId, const QString& url, const QString& name,
                              ProjectType projecttype);
    void slot_downloadShapeData(const QString& materialId, MaterialType materialType, const QString& url,
                                const QString& name);
    void slot_downloadImageData(const QString& materialId, MaterialType materialType, const QString& url,
                                const QString& name);
    void slot_parseFontJson(const QString& fontId, const QString& url, const QString& name);
    void slot_downloadFontData(const QString& path, const QString& fontId, const QString& fontName,
                               const QString& fontStyleName);
    // `identity`: the saved project the canvas belongs to, kept in the file
    // beside the canvas (none for a canvas never saved).
    void slot_saveCurrCanvasProject(QPoint canvasCurPos, float canvasScale,
                                    const QList<STRUCT_ELEMENT_DATA>& elementDataList,
                                    const CanvasProjectIdentity& identity = CanvasProjectIdentity());

signals:
    void sig_projectDatas(QList<QSharedPointer<Node_JSON>> datas, ProjectJsonInfo projectInfo);
    void sig_projectNameModified(const QString& projectName, const QString& projectId = QString());
    void sig_parseDataErr();
    void sig_phraseDatas(QList<QSharedPointer<Node_JSON>> datas);
    void sig_addSVGShapeData(const QByteArray& bytes, const QString& name, const QString& materialId,
                             MaterialType materialType);
    void sig_imageDatas(const QByteArray& bytes, const QString& name, const QString& materialId,
                        MaterialType materialType);
    void sig_fontDatas(const QByteArray& bytes, const QString& fontId, const QString& fontName,
                       const QString& fontStyleName);
    void loadFontSuccess();
    void sig_fontData(int fontId, const QString& jsonFontId, const QString& fontName, const QStringList& families,
                      const QString& fontStyle, bool bChanged);
    void sig_SVGFontData(int fontId, const QString& jsonFontId, const QString& fontName, const QByteArray& bytes,
                         const QString& fontStyle, bool bChanged);
    void sig_materialNodeData(QSharedPointer<Node_JSON> pMaterialNode);

private:
    void saveCanvas(QPoint canvasCurPos, float canvasScale, const QList<STRUCT_ELEMENT_DATA>& elementDataList,
                    const CanvasProjectIdentity& identity);
    // Runs the job now, or after the job that is running has returned; at
    // the end (see above) only a job kept for it.
    void runJob(std::function<void()> job, bool keptAtTheEnd = false);
    friend class JxCanvasWorkerThread;
    // Set on the worker's thread once its event loop has ended.
    bool m_ending = false;
    // Runs a loader on this thread and passes its outcome on; a failure
    // deletes `folder` (the font's cache folder) first.
    void runLoader(JxLoadFontTask* loader, const QString& fontId, const QString& folder, bool downloaded);

    QQueue<std::function<void()>> m_jobs;
    bool m_running = false;
};

// The worker's thread: its event loop, then, once that was asked to quit,
// the requests still queued to the worker, of which only the auto-saves run
// (see above). The worker must live in this thread.
class JxCanvasWorkerThread : public QThread {
    Q_OBJECT
public:
    JxCanvasWorkerThread(JxCanvasParseThread* worker, QObject* parent);

protected:
    void run() override;

private:
    JxCanvasParseThread* m_worker;
};
