#include "JxCanvasParseThread.h"

#include "CCosManager.h"
#include "CSVGParse/ElementNodeConverter.h"
#include "CSVGParse/ProjectCipher.h"
#include "FileUtil.h"
#include "LibraryFontRoad.h"
#include "ProjectLoadReader.h"
#include "jxload_font_task.h"
#include "DorvikLog.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

#include <new>

JxCanvasParseThread::JxCanvasParseThread(QObject* parent) : QObject(parent) {}

JxCanvasWorkerThread::JxCanvasWorkerThread(JxCanvasParseThread* worker, QObject* parent)
    : QThread(parent), m_worker(worker)
{}

void JxCanvasWorkerThread::run()
{
    exec();
    // Asked to quit (the end, or the front gone): what was queued before
    // that is delivered now; the worker keeps only the auto-saves.
    m_worker->m_ending = true;
    QCoreApplication::sendPostedEvents();
}

void JxCanvasParseThread::runJob(std::function<void()> job, bool keptAtTheEnd)
{
    if (m_ending && !keptAtTheEnd)
        return;
    m_jobs.enqueue(std::move(job));
    if (m_running)
        return;
    m_running = true;
    while (!m_jobs.isEmpty())
        m_jobs.dequeue()();
    m_running = false;
}

// ---- Documents ------------------------------------------------------------------------

void JxCanvasParseThread::slot_parseProjectJson(const QString& path, const QString& materialId,
                                                const QString& projectName, ProjectType projecttype,
                                                const QString& reportInfo, bool isEncrypt)
{
    runJob([=] {
        QByteArray bytes = CCosManager::instance()->downloadFileByFileKey(path).toUtf8();
        if (isEncrypt)
            bytes = ProjectCipher::decipher(bytes);
        parseProjectJson(bytes, materialId, projecttype, projectName, reportInfo);
    });
}

void JxCanvasParseThread::slot_parsePhraseJson(const QString& materialId, const QString& url, const QString& name,
                                               ProjectType projecttype)
{
    runJob([=] {
        const QByteArray bytes = CCosManager::instance()->downloadFileByFileKey(url).toUtf8();
        parsePhraseJson(bytes, materialId, projecttype, name);
    });
}

bool JxCanvasParseThread::parseProjectJson(const QByteArray& bytes, const QString& materialId, ProjectType projecttype,
                                           const QString& projectName, const QString& reportInfo)
{
    ProjectJsonInfo header;
    QList<QSharedPointer<Node_JSON>> nodes;
    const ProjectJson::ReadOptions options =
        ProjectLoad::workerOptions(projectName, projecttype, materialId, ProjectLoad::kProjectParent);
    if (!ProjectLoad::readProject(bytes, materialId, projectName, reportInfo, options, header, nodes)) {
        emit sig_parseDataErr();
        return false;
    }
    emit sig_projectDatas(nodes, header);
    emit sig_projectNameModified(projectName, materialId);
    return true;
}

bool JxCanvasParseThread::parsePhraseJson(const QByteArray& bytes, const QString& materialId, ProjectType projecttype,
                                          const QString& name)
{
    QList<QSharedPointer<Node_JSON>> nodes;
    const ProjectJson::ReadOptions options =
        ProjectLoad::workerOptions(name, projecttype, materialId, ProjectLoad::kPhraseParent);
    if (!ProjectLoad::readPhrase(bytes, options, nodes)) {
        emit sig_parseDataErr();
        return false;
    }
    emit sig_phraseDatas(nodes);
    return true;
}

// ---- Node readers -----------------------------------------------------------------------

namespace {

ProjectJson::ReadOptions nodeOptions(const QString& parentId, const ProjectJsonInfo& header, ProjectType type,
                                     int parentType, bool fillParent)
{
    ProjectJson::ReadOptions options = ProjectLoad::workerOptions(header.projectName, type, parentId, parentType);
    options.fillParent = fillParent;
    return options;
}

}  // namespace

bool JxCanvasParseThread::parseShapeJsonObject(const QJsonObject& object, const QString& parentId, ShapeNode_JSON* node,
                                               ProjectJsonInfo header, ProjectType projecttype, int parentType,
                                               bool fillParent)
{
    return ProjectJson::readShape(object, *node, nodeOptions(parentId, header, projecttype, parentType, fillParent));
}

bool JxCanvasParseThread::parseTextJsonObject(const QJsonObject& object, const QString& parentId, TextNode_JSON* node,
                                              ProjectJsonInfo header, ProjectType projecttype, int parentType,
                                              bool fillParent)
{
    return ProjectJson::readText(object, *node, nodeOptions(parentId, header, projecttype, parentType, fillParent));
}

bool JxCanvasParseThread::parseImageJsonObject(const QJsonObject& object, const QString& parentId, ImageNode_JSON* node,
                                               ProjectJsonInfo header, ProjectType projecttype, int parentType,
                                               bool fillParent)
{
    return ProjectJson::readImage(object, *node, nodeOptions(parentId, header, projecttype, parentType, fillParent));
}

bool JxCanvasParseThread::parseGroupJsonObject(const QJsonObject& object, const QString& parentId, GroupNode_JSON* node,
                                               ProjectJsonInfo header, ProjectType projecttype, int parentType)
{
    // Groups hand the reference down to every leaf below them.
    return ProjectJson::readGroup(object, *node, nodeOptions(parentId, header, projecttype, parentType, true));
}

// ---- Library materials -------------------------------------------------------------------

void JxCanvasParseThread::slot_downloadShapeData(const QString& materialId, MaterialType materialType,
                                                 const QString& url, const QString& name)
{
    runJob([=] {
        const QByteArray bytes = CCosManager::instance()->downloadFileByFileKey(url).toUtf8();
        emit sig_addSVGShapeData(bytes, name, materialId, materialType);
    });
}

void JxCanvasParseThread::slot_downloadImageData(const QString& materialId, MaterialType materialType,
                                                 const QString& url, const QString& name)
{
    runJob([=] {
        const QByteArray bytes = CCosManager::instance()->downloadFileByFileKey(url).toUtf8();
        emit sig_imageDatas(bytes, name, materialId, materialType);
    });
}

// ---- Library fonts -------------------------------------------------------------------------

void JxCanvasParseThread::slot_parseFontJson(const QString& fontId, const QString&, const QString&)
{
    runJob([=] {
        libraryfont::query(
            this, fontId, libraryfont::kWorkerRequestId,
            [this](const QByteArray& reply) { runJob([this, reply] { onQueryFileByFontId(reply); }); },
            [this](const QString& error) {
                runJob([this, error] {
                    emit sig_parseDataErr();
                    qCWarning(lcDorvik).noquote() << libraryfont::kQueryPath + QLatin1Char(':') << error;
                });
            });
    });
}

bool JxCanvasParseThread::checkUpdateInfo(const QString& fontId, const QString& fontName, const QString& updateTime,
                                          QString& fontPath)
{
    const fontcache::CacheCheck check = libraryfont::checkCache(fontId, fontName, updateTime, fontPath);
    if (check == fontcache::CacheCheck::Failed)
        emit sig_parseDataErr();
    return check == fontcache::CacheCheck::Download;
}

void JxCanvasParseThread::onQueryFileByFontId(const QByteArray& reply, const QString&)
{
    fontcache::FontRecord record;
    if (!libraryfont::readReply(reply, record)) {
        emit sig_parseDataErr();
        return;
    }
    QString cached;
    if (!checkUpdateInfo(record.id, record.name, record.updateTime, cached)) {
        if (!cached.isEmpty())
            runLoader(libraryfont::cachedLoader(record, cached), record.id, cached, false);
        return;
    }
    const QString folder = fontcache::fontFolder(record.name);
    QString styleName;
    const QByteArray bytes = libraryfont::download(record, styleName);
    if (bytes.isEmpty()) {
        qCDebug(lcDorvik) << "====JxCanvasParseThread::onQueryFileByFontId===="
                          << "字体下载失败";
        if (libraryfont::isFontFolder(folder))
            FileUtil::deleteDir(folder);
        emit sig_parseDataErr();
        return;
    }
    runLoader(libraryfont::downloadLoader(record, bytes, styleName), record.id, folder, true);
}

void JxCanvasParseThread::runLoader(JxLoadFontTask* loader, const QString& fontId, const QString& folder,
                                    bool downloaded)
{
    connect(loader, &JxLoadFontTask::loadFontSuccess, this, &JxCanvasParseThread::loadFontSuccess);
    connect(loader, &JxLoadFontTask::loadFontFail, this, [this, folder, downloaded](const QString&) {
        if (downloaded)
            qCDebug(lcDorvik) << "====JxCanvasParseThread::onQueryFileByFontId===="
                              << "非默认字体解析失败";
        if (libraryfont::isFontFolder(folder))
            FileUtil::deleteDir(folder);
        emit sig_parseDataErr();
    });
    connect(loader, &JxLoadFontTask::sig_fontData, this, &JxCanvasParseThread::sig_fontData);
    connect(loader, &JxLoadFontTask::sig_SVGFontData, this, &JxCanvasParseThread::sig_SVGFontData);
    connect(loader, &JxLoadFontTask::sig_materialData, this,
            [this, fontId] { emit sig_materialNodeData(libraryfont::materialNode(fontId)); });
    loader->onLoadFont();
    delete loader;
}

void JxCanvasParseThread::slot_downloadFontData(const QString& path, const QString& fontId, const QString& fontName,
                                                const QString& fontStyleName)
{
    runJob([=] {
        const QByteArray bytes = CCosManager::instance()->downloadBinaryFileByFileKey(path);
        emit sig_fontDatas(bytes, fontId, fontName, fontStyleName);
    });
}

// ---- Auto-save -------------------------------------------------------------------------------

NodeMergeType JxCanvasParseThread::mergeTypeStrToEnum(const STRUCT_ELEMENT_DATA& element)
{
    return ElementNodeConverter::mergeTypeStrToEnum(element);
}

void JxCanvasParseThread::generateShapeObject(ShapeNode_JSON* node, QTransform transform,
                                              const STRUCT_ELEMENT_DATA& element, float parentAngle, bool preCutType)
{
    ElementNodeConverter::generateShapeObject(node, transform, element, parentAngle, preCutType);
}

void JxCanvasParseThread::generateTextObject(TextNode_JSON* node, QTransform transform,
                                             const STRUCT_ELEMENT_DATA& element, bool preCutType)
{
    ElementNodeConverter::generateTextObject(node, transform, element, preCutType);
}

void JxCanvasParseThread::generateImageObject(ImageNode_JSON* node, QTransform transform,
                                              const STRUCT_ELEMENT_DATA& element, float parentAngle, bool unused)
{
    ElementNodeConverter::generateImageObject(node, transform, element, parentAngle, unused);
}

void JxCanvasParseThread::generateGroupObject(GroupNode_JSON* node, QTransform transform,
                                              const STRUCT_ELEMENT_DATA& element, float parentAngle, bool preCutType)
{
    ElementNodeConverter::generateGroupObject(node, transform, element, parentAngle, preCutType);
}

QString JxCanvasParseThread::autoSavePath()
{
    return FileUtil::getAppdataDir() + QDir::separator() + QStringLiteral("canvas") + QDir::separator()
           + QStringLiteral("curProject.json");
}


void JxCanvasParseThread::slot_saveCurrCanvasProject(QPoint canvasCurPos, float canvasScale,
                                                     const QList<STRUCT_ELEMENT_DATA>& elementDataList,
                                                     const CanvasProjectIdentity& identity)
{
    runJob([=] { saveCanvas(canvasCurPos, canvasScale, elementDataList, identity); }, true);
}

void JxCanvasParseThread::saveCanvas(QPoint canvasCurPos, float canvasScale,
                                     const QList<STRUCT_ELEMENT_DATA>& elementDataList,
                                     const CanvasProjectIdentity& identity)
{
    const QString path = autoSavePath();
    try {
        QByteArray json = ElementNodeConverter::autoSaveDocument(identity, canvasCurPos, canvasScale, elementDataList);
        const QString folder = QFileInfo(path).absolutePath();
        if (!FileUtil::isDirExist(folder))
            FileUtil::createDir(folder);
        const QByteArray base64 = ProjectCipher::encipherReleasing(json);
        // Written beside the file and renamed over it: an interrupted or
        // failed write leaves the last good auto-save as it was.
        QSaveFile file(path);
        bool done = false;
        if (!base64.isEmpty() && FileUtil::openPrivate(file, QIODevice::WriteOnly)) {
            const qint64 written = file.write(base64);
            done = written >= 1 && FileUtil::commitSaveFile(file) && QFileInfo(path).size() >= 1;
        }
        if (!done) {
            file.cancelWriting();
            qCWarning(lcDorvik).noquote() << "slot_saveCurrCanvasProject: failed to write" << path;
        }
    } catch (const std::bad_alloc&) {
        qCWarning(lcDorvik) << "slot_saveCurrCanvasProject: out of memory while saving curProject.json";
    } catch (...) {
        qCWarning(lcDorvik) << "slot_saveCurrCanvasProject threw an exception";
    }
}
