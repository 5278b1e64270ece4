#include "JxCanvasCommon.h"

#include "CProjectSqliteOperator.h"
#include "CSVGParse/ProjectCipher.h"
#include "Common.h"
#include "CustomMaterFile.h"
#include "FileUtil.h"
#include "FontTaskPool.h"
#include "JxAccountManager.h"
#include "JxCanvasParseThread.h"
#include "LibraryFontRoad.h"
#include "ProjectLoadReader.h"
#include "WorkerThreadEnd.h"
#include "jxload_font_task.h"
#include "DorvikLog.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QSemaphore>
#include <QThread>
#include <QWidget>

#include <memory>

namespace {

const QString kMainPage = QStringLiteral("MainPage");
const QString kLoadState = QStringLiteral("resLoadstate");
const QString kLocalProjectTable = QStringLiteral("project_local");

}  // namespace

JxCanvasCommon::JxCanvasCommon(QObject* parent) : QObject(parent), m_fontLoads(lcDorvik, "canvas: a font loader")
{
    initCanvasParseThread();
}

JxCanvasCommon::~JxCanvasCommon()
{
    Jxen::releaseWorkerThread(m_thread, lcDorvik, "canvas loading: the worker");
}

void JxCanvasCommon::setHandlers(QObject* owner, std::function<void(int, STRUCT_BASE_PLATE_DATA)> make,
                                 std::function<void(const QString&, int)> recentPad)
{
    m_canvasMgr = owner;
    m_make = std::move(make);
    m_recentPad = std::move(recentPad);
}

QString JxCanvasCommon::materialSetUrl() const
{
    const QString main = m_host.mainPageUrl ? m_host.mainPageUrl() : QString();
    return main + QStringLiteral("?page=MaterialSetPage");
}

void JxCanvasCommon::sendMainPage(const QString& message, const QString& value)
{
    if (m_host.sendMsg)
        m_host.sendMsg(kMainPage, message, value);
}

void JxCanvasCommon::showCanvasTab()
{
    if (m_host.showCanvasTab)
        m_host.showCanvasTab();
}

void JxCanvasCommon::replyLoadState(bool loaded)
{
    sendMainPage(kLoadState, loaded ? QStringLiteral("1") : QStringLiteral("0"));
}

// ---- the worker ------------------------------------------------------------------------

void JxCanvasCommon::initCanvasParseThread()
{
    m_parseThread = new JxCanvasParseThread;
    // Its end writes the auto-saves still queued to it (JxCanvasWorkerThread).
    m_thread = new JxCanvasWorkerThread(m_parseThread, this);
    m_parseThread->moveToThread(m_thread);
    // The main window, and this with it, may still be there when the
    // program ends (a save of the canvas on the way out in hand): the end
    // then lets the thread go and waits for it as for the others. Made
    // after the end has begun, it starts no worker.
    const bool named = Jxen::endWithProgram(m_thread, lcDorvik, "canvas loading: the worker");

    qRegisterMetaType<ProjectJsonInfo>("ProjectJsonInfo");
    qRegisterMetaType<QList<QSharedPointer<Node_JSON>>>("QList<QSharedPointer<Node_JSON> >");
    qRegisterMetaType<ProjectType>("ProjectType");
    qRegisterMetaType<QSharedPointer<Node_JSON>>("QSharedPointer<Node_JSON>");
    qRegisterMetaType<QList<STRUCT_ELEMENT_DATA>>("QList<ELEMENT_DATA>");
    qRegisterMetaType<CanvasProjectIdentity>("CanvasProjectIdentity");
    qRegisterMetaType<MaterialType>("MaterialType");

    JxCanvasParseThread* worker = m_parseThread;
    connect(m_thread, &QThread::finished, worker, &QObject::deleteLater);
    connect(m_thread, &QThread::finished, m_thread, &QObject::deleteLater);

    connect(this, &JxCanvasCommon::sig_parseProjectJson, worker, &JxCanvasParseThread::slot_parseProjectJson);
    connect(this, &JxCanvasCommon::sig_parsePhraseJson, worker, &JxCanvasParseThread::slot_parsePhraseJson);
    connect(this, &JxCanvasCommon::sig_parseFontData, worker, &JxCanvasParseThread::slot_parseFontJson);
    connect(this, &JxCanvasCommon::sig_downloadShapeData, worker, &JxCanvasParseThread::slot_downloadShapeData);
    connect(this, &JxCanvasCommon::sig_downloadImageData, worker, &JxCanvasParseThread::slot_downloadImageData);
    connect(this, &JxCanvasCommon::sig_saveCurrCanvasProject, worker, &JxCanvasParseThread::slot_saveCurrCanvasProject);

    connect(worker, &JxCanvasParseThread::sig_projectDatas, this, &JxCanvasCommon::slot_projectDatas);
    connect(worker, &JxCanvasParseThread::sig_projectNameModified, this,
            [this](const QString& name, const QString& id) { emit projectNameModified(name, id); });
    connect(worker, &JxCanvasParseThread::sig_phraseDatas, this, [this](const QList<QSharedPointer<Node_JSON>>& datas) {
        showCanvasTab();
        emit sigPhraseDatas(datas);
    });
    connect(worker, &JxCanvasParseThread::sig_addSVGShapeData, this,
            [this](const QByteArray& bytes, const QString& name, const QString& materialId, MaterialType type) {
                showCanvasTab();
                emit sigAddSVGShapeData(bytes, name, materialId, type);
            });
    connect(worker, &JxCanvasParseThread::sig_imageDatas, this, &JxCanvasCommon::slot_imageDatas);
    connect(worker, &JxCanvasParseThread::sig_parseDataErr, this, [this] {
        emit sig_hideLoading();
        replyLoadState(false);
    });
    connect(worker, &JxCanvasParseThread::loadFontSuccess, this, [this] {
        emit sig_hideLoading();
        replyLoadState(true);
    });
    connect(worker, &JxCanvasParseThread::sig_fontData, this,
            [this](int fontId, const QString& jsonFontId, const QString& fontName, const QStringList& families,
                   const QString& fontStyle, bool changed) {
                showCanvasTab();
                replyLoadState(true);
                if (m_host.drawText)
                    m_host.drawText(false);
                emit sigFontData(fontId, jsonFontId, fontName, families, fontStyle, changed);
            });
    connect(worker, &JxCanvasParseThread::sig_SVGFontData, this,
            [this](int fontId, const QString& jsonFontId, const QString& fontName, const QByteArray& bytes,
                   const QString& fontStyle,
                   bool changed) { emit sigSVGFontData(fontId, jsonFontId, fontName, bytes, fontStyle, changed); });
    connect(worker, &JxCanvasParseThread::sig_materialNodeData, this,
            [this](const QSharedPointer<Node_JSON>& node) { emit sig_materialNodeData(node); });

    if (named)
        m_thread->start(QThread::InheritPriority);
}

JxCanvasParseThread* JxCanvasCommon::parseThread() const
{
    return m_parseThread;
}

bool JxCanvasCommon::waitForWorker(int timeoutMs)
{
    if (!m_thread || !m_thread->isRunning() || !m_parseThread)
        return true;
    auto done = std::make_shared<QSemaphore>(0);
    JxCanvasParseThread* worker = m_parseThread;
    QMetaObject::invokeMethod(
        worker, [worker, done] { worker->afterPendingJobs([done] { done->release(); }); }, Qt::QueuedConnection);
    return done->tryAcquire(1, timeoutMs);
}

void JxCanvasCommon::slot_projectDatas(QList<QSharedPointer<Node_JSON>> datas, ProjectJsonInfo projectInfo)
{
    showCanvasTab();
    m_projectHeader = projectInfo;
    emit sigProjectDatas(datas, m_projectHeader, m_editFlag);
}

// ---- opening projects ------------------------------------------------------------------

void JxCanvasCommon::editProject(const QString& fileKey, QString materialId, const QString& projectName,
                                 ProjectType type)
{
    m_aboutAdding = true;
    if (needSave(fileKey, materialId, projectName, QString()))
        return;
    m_editFlag = true;
    onQueryProjectFileData(fileKey, materialId, projectName, type, QString(), isEncrypt);
}

void JxCanvasCommon::makeProject(const QString& fileKey, QString materialId, const QString& projectName,
                                 ProjectType type, const QString& reportInfo)
{
    m_aboutAdding = true;
    if (needSave(fileKey, materialId, projectName, reportInfo))
        return;
    m_editFlag = false;
    onQueryProjectFileData(fileKey, materialId, projectName, type, reportInfo, isEncrypt);
}

void JxCanvasCommon::loadProject(bool forMake, ProjectType type)
{
    if (m_pendingRequest.isEmpty())
        return;
    const QString fileKey = m_pendingRequest.value(QStringLiteral("fileKey")).toString();
    const QString materialId = m_pendingRequest.value(QStringLiteral("materialId")).toString();
    const QString projectName = m_pendingRequest.value(QStringLiteral("projectName")).toString();
    const QString reportInfo = m_pendingRequest.value(QStringLiteral("reportInfo")).toString();
    if (forMake)
        makeProject(fileKey, materialId, projectName, type, reportInfo);
    else
        editProject(fileKey, materialId, projectName, type);
}

bool JxCanvasCommon::needSave(const QString& fileKey, const QString& materialId, const QString& projectName,
                              const QString& reportInfo)
{
    const bool holdsWork = m_host.canvasHoldsElements && m_host.canvasHoldsElements();
    if (!Common::Instance()->m_holdCanvas.load() && !holdsWork) {
        m_pendingRequest.clear();
        return false;
    }
    m_pendingRequest.insert(QStringLiteral("bEditProject"), true);
    m_pendingRequest.insert(QStringLiteral("fileKey"), fileKey);
    m_pendingRequest.insert(QStringLiteral("materialId"), materialId);
    m_pendingRequest.insert(QStringLiteral("projectName"), projectName);
    m_pendingRequest.insert(QStringLiteral("reportInfo"), reportInfo);
    sendMainPage(QStringLiteral("ReplaceCanvas"), QString());
    return true;
}

bool JxCanvasCommon::isLocalProjectFile(const QString& path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile())
        return false;
    const QString root =
        QDir(FileUtil::getAppdataDir() + QDir::separator() + QStringLiteral("project")).canonicalPath();
    const QString file = info.canonicalFilePath();
    return !root.isEmpty() && file.startsWith(root + QLatin1Char('/'));
}

void JxCanvasCommon::onQueryProjectFileData(const QString& path, const QString& materialId, const QString& projectName,
                                            ProjectType type, const QString& reportInfo, bool isEncrypt)
{
    // A page message names the path: only the program's own project files
    // are read from disk, anything else is a storage key.
    if (!isLocalProjectFile(path)) {
        emit sig_showLoading();
        emit sig_parseProjectJson(path, materialId, projectName, type, reportInfo, isEncrypt);
        return;
    }
    QByteArray data;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        data = file.readAll();
    file.close();
    if (isEncrypt)
        data = ProjectCipher::decipher(data);
    parseProjectJson(data, materialId, projectName, reportInfo);
}

bool JxCanvasCommon::isAboutAdding()
{
    const bool announced = m_aboutAdding;
    m_aboutAdding = false;
    return announced;
}

void JxCanvasCommon::deleteProject(const QString& projectId)
{
    const QString account = m_host.loginAccount ? m_host.loginAccount() : QString();
    const QString folder = CProjectSqliteOperator::accountFolder(account);
    if (!FileUtil::isDirExist(folder))
        return;
    QString file;
    {
        CProjectSqliteOperator database(folder + QDir::separator() + CProjectSqliteOperator::databaseFileName(),
                                        nullptr);
        database.openDb();
        if (!database.isTableExist(kLocalProjectTable))
            return;
        QString name, image, time;
        database.queryTableByProjectId(kLocalProjectTable, projectId, name, image, file, time);
        if (!database.deleteProjectById(kLocalProjectTable, projectId))
            return;
    }
    // The project's file goes with its row, unless another row names it.
    CProjectSqliteOperator::removeUnnamedProjectFiles({file});
}

// ---- readers on the GUI thread ---------------------------------------------------------

bool JxCanvasCommon::parseProjectJson(const QByteArray& bytes, const QString& materialId, const QString& projectName,
                                      const QString& reportInfo)
{
    if (QLoggingCategory::defaultCategory()->isDebugEnabled()) {
        const QJsonDocument doc = QJsonDocument::fromJson(bytes);
        qCDebug(lcDorvik) << (doc.isArray() ? "true" : "false") << (doc.isObject() ? "true" : "false");
    }
    QList<QSharedPointer<Node_JSON>> nodes;
    const ProjectJson::ReadOptions options = ProjectLoad::frontOptions(materialId, ProjectLoad::kProjectParent);
    if (!ProjectLoad::readProject(bytes, materialId, projectName, reportInfo, options, m_projectHeader, nodes)) {
        emit sig_hideLoading();
        replyLoadState(false);
        return false;
    }
    emit sigProjectDatas(nodes, m_projectHeader, m_editFlag);
    emit projectNameModified(projectName, materialId);
    return true;
}

bool JxCanvasCommon::parsePhraseJson(const QByteArray& bytes, const QString& materialId)
{
    QList<QSharedPointer<Node_JSON>> nodes;
    if (!ProjectLoad::readPhrase(bytes, ProjectLoad::frontOptions(materialId, ProjectLoad::kPhraseParent), nodes)) {
        emit sig_hideLoading();
        replyLoadState(false);
        return false;
    }
    emit sigPhraseDatas(nodes);
    return true;
}

namespace {

ProjectJson::ReadOptions twinOptions(const QString& parentId, int parentType, bool fillParent)
{
    ProjectJson::ReadOptions options = ProjectLoad::frontOptions(parentId, parentType);
    options.fillParent = fillParent;
    return options;
}

}  // namespace

bool JxCanvasCommon::parseShapeJsonObject(const QJsonObject& object, const QString& parentId, ShapeNode_JSON* node,
                                          int parentType, bool fillParent)
{
    return ProjectJson::readShape(object, *node, twinOptions(parentId, parentType, fillParent));
}

bool JxCanvasCommon::parseTextJsonObject(const QJsonObject& object, const QString& parentId, TextNode_JSON* node,
                                         int parentType, bool fillParent)
{
    return ProjectJson::readText(object, *node, twinOptions(parentId, parentType, fillParent));
}

bool JxCanvasCommon::parseImageJsonObject(const QJsonObject& object, const QString& parentId, ImageNode_JSON* node,
                                          int parentType, bool fillParent)
{
    return ProjectJson::readImage(object, *node, twinOptions(parentId, parentType, fillParent));
}

bool JxCanvasCommon::parseGroupJsonObject(const QJsonObject& object, const QString& parentId, GroupNode_JSON* node,
                                          int parentType)
{
    return ProjectJson::readGroup(object, *node, twinOptions(parentId, parentType, true));
}

// ---- library materials -----------------------------------------------------------------

void JxCanvasCommon::addImageToCanvas(const QString& materialId, MaterialType materialType, const QString& url,
                                      const QString& name, const QString&)
{
    m_aboutAdding = true;
    switch (materialType) {
    case MaterialType_Image: {
        emit sig_showLoading();
        if (!Common::Instance()->isGuide() || !materialId.contains(QLatin1String("guideSvg_"))) {
            emit sig_downloadImageData(materialId, MaterialType_Image, url, name);
            return;
        }
        // A guide picture of the first-use guide comes from the resources;
        // each file carries its own complete prolog.
        const QString fileName = QFileInfo(url).fileName();
        QByteArray data;
        QFile file(QStringLiteral(":/images/guide_svg/%1").arg(fileName));
        if (file.open(QIODevice::ReadOnly))
            data = file.readAll();
        else
            qCDebug(lcDorvik) << "无法打开文件:" << fileName;
        file.close();
        emit sigImageDatas(data, name, materialId, MaterialType_Image);
        return;
    }
    case MaterialType_Phrase:
        emit sig_showLoading();
        emit sig_parsePhraseJson(materialId, url, name, ProjectType_Content);
        return;
    case MaterialType_Font:
        emit sig_showLoading();
        emit sig_parseFontData(materialId, url, name);
        return;
    case MaterialType_Shape:
        emit sig_showLoading();
        emit sig_downloadShapeData(materialId, MaterialType_Shape, url, name);
        return;
    default: return;
    }
}

void JxCanvasCommon::slot_imageDatas(const QByteArray& bytes, QString name, const QString& materialId,
                                     MaterialType materialType)
{
    showCanvasTab();
    const bool guide = Common::Instance()->isGuide();
    replyLoadState(!bytes.isEmpty());
    if (guide && bytes.isEmpty()) {
        emit sig_hideLoading();
        return;
    }
    emit sigImageDatas(bytes, name, materialId, materialType);
}

// ---- library fonts on the GUI thread ---------------------------------------------------

void JxCanvasCommon::onAddFontToCanvas(const QString& fontId, const QString&, const QString&)
{
    emit sig_showLoading();
    libraryfont::query(
        this, fontId, libraryfont::kFrontRequestId, [this](const QByteArray& reply) { onQueryFileByFontId(reply); },
        [this](const QString& error) {
            emit sig_hideLoading();
            replyLoadState(false);
            qCWarning(lcDorvik).noquote() << libraryfont::kQueryPath + QLatin1Char(':') << error;
        });
}

void JxCanvasCommon::fontFailed()
{
    emit sig_hideLoading();
    replyLoadState(false);
}

bool JxCanvasCommon::checkUpdateInfo(const QString& fontId, const QString& fontName, const QString& updateTime,
                                     QString& fontPath)
{
    const fontcache::CacheCheck check = libraryfont::checkCache(fontId, fontName, updateTime, fontPath);
    if (check == fontcache::CacheCheck::Failed)
        fontFailed();
    return check == fontcache::CacheCheck::Download;
}

void JxCanvasCommon::onQueryFileByFontId(const QByteArray& reply, const QString&)
{
    fontcache::FontRecord record;
    if (!libraryfont::readReply(reply, record)) {
        fontFailed();
        return;
    }
    QString cached;
    if (!checkUpdateInfo(record.id, record.name, record.updateTime, cached)) {
        if (!cached.isEmpty())
            startFontLoader(libraryfont::cachedLoader(record, cached), record, cached, false);
        return;
    }
    // The download blocks: it runs on the thread pool, the GUI thread goes on.
    struct Fetched {
        QByteArray bytes;
        QString style;
    };
    // No font without its file: the folder goes, so that the next request
    // downloads again.
    const auto dropFont = [this, record]() {
        const QString folder = fontcache::fontFolder(record.name);
        if (libraryfont::isFontFolder(folder))
            FileUtil::deleteDir(folder);
        fontFailed();
    };
    Common::runAsyncWithWatcher(
        this,
        [record]() {
            Fetched fetched;
            fetched.bytes = libraryfont::download(record, fetched.style);
            return fetched;
        },
        [this, record, dropFont](const Fetched& fetched) {
            if (fetched.bytes.isEmpty()) {
                dropFont();
                return;
            }
            startFontLoader(libraryfont::downloadLoader(record, fetched.bytes, fetched.style), record,
                            fontcache::fontFolder(record.name), true);
        },
        [dropFont](const QString&) { dropFont(); });
}

void JxCanvasCommon::startFontLoader(JxLoadFontTask* loader, const fontcache::FontRecord& record, const QString& folder,
                                     bool downloaded)
{
    auto* thread = new QThread;
    if (!m_fontLoads.add(thread)) {
        // The program's end has begun: the font is not loaded, and a folder
        // made for its download goes as after a failed download.
        delete thread;
        delete loader;
        if (downloaded && libraryfont::isFontFolder(folder))
            FileUtil::deleteDir(folder);
        fontFailed();
        return;
    }
    loader->moveToThread(thread);
    connect(thread, &QThread::finished, loader, &QObject::deleteLater);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    const QString fontId = record.id;
    connect(loader, &JxLoadFontTask::loadFontSuccess, this, [this, thread, downloaded] {
        FontTaskPool::finish(thread);
        emit sig_hideLoading();
        if (!downloaded)
            replyLoadState(true);
    });
    connect(loader, &JxLoadFontTask::loadFontFail, this, [this, thread, folder](const QString&) {
        FontTaskPool::finish(thread);
        if (libraryfont::isFontFolder(folder))
            FileUtil::deleteDir(folder);
        fontFailed();
    });
    connect(loader, &JxLoadFontTask::sig_fontData, this,
            [this, downloaded](int fontId, const QString& jsonFontId, const QString& fontName,
                               const QStringList& families, const QString& fontStyle, bool changed) {
                if (downloaded)
                    replyLoadState(true);
                if (m_host.drawText)
                    m_host.drawText(false);
                emit sigFontData(fontId, jsonFontId, fontName, families, fontStyle, changed);
            });
    connect(loader, &JxLoadFontTask::sig_SVGFontData, this, &JxCanvasCommon::sigSVGFontData);
    connect(loader, &JxLoadFontTask::sig_materialData, this,
            [this, fontId] { emit sig_materialNodeData(libraryfont::materialNode(fontId)); });
    thread->start(QThread::InheritPriority);
    // Each loader is started exactly once.
    const QMetaObject::Connection start = connect(this, &JxCanvasCommon::loadFont, loader, &JxLoadFontTask::onLoadFont);
    emit loadFont();
    disconnect(start);
}

// ---- mat chooser ------------------------------------------------------------------------

void JxCanvasCommon::showMaterialSetView(const QJsonObject& object, int)
{
    emit sig_hideMsgBox();
    const QSize size = m_mainWindow ? m_mainWindow->size() : QSize(0, 0);
    updateMaterialSetView(object, size, nullptr);
}

void JxCanvasCommon::addWindowSize(QJsonObject& object, int h)
{
    if (h < 607) {
        object.insert(QStringLiteral("type"), 0);
        object.insert(QStringLiteral("height"), h - 80);
    } else {
        object.insert(QStringLiteral("type"), 1);
        object.insert(QStringLiteral("height"), qMin(h - 80, 650));
    }
    object.insert(QStringLiteral("width"), 450);
}

void JxCanvasCommon::updateMaterialSetView(QJsonObject object, const QSize& size, QWidget*)
{
    Common* common = Common::Instance();
    addWindowSize(object, size.height());
    object.insert(QStringLiteral("isGuide"), common->isGuide());
    object.insert(QStringLiteral("curMachine"), common->currentMachineType());
    object.insert(QStringLiteral("I18nName"), common->getI18nName());
    emit sig_showPadSetting(QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented)));
}

void JxCanvasCommon::slot_nextMaterialSet(int index, bool defalult)
{
    if (!m_canvasMgr || !m_make)
        return;
    Common* common = Common::Instance();
    if (defalult) {
        common->setDefaultPlateData(index);
        if (m_recentPad)
            m_recentPad(common->getCurrentDevice().series, index + 1);
    }
    const QList<STRUCT_BASE_PLATE_DATA> plates = common->getBasePlateData();
    if (index >= 0 && index < plates.size())
        m_make(index, plates.at(index));
}

// ---- material text stores ---------------------------------------------------------------

QString JxCanvasCommon::_getMaterFile(const QString& kind)
{
    const QString folder = QDir(FileUtil::getAppdataDir()).filePath(QStringLiteral("material"));
    if (!FileUtil::isDirExist(folder))
        FileUtil::createDir(folder);
    // The model code and the account become part of the name: they are made
    // safe so the file always lies directly in "material".
    const QString model = FileUtil::safeFileNamePart(Common::Instance()->getCurrentDevice().type);
    const QString account = FileUtil::safeFileNamePart(Jxen::JxAccountManager::Instance()->getAccount());
    return QDir(folder).filePath(kind + QStringLiteral("_%1_%2.json").arg(model, account));
}

QString JxCanvasCommon::_getMaterData(const QString& kind)
{
    QFile file(_getMaterFile(kind));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QByteArray bytes = file.readAll();
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    return QString::fromUtf8(bytes);
}

bool JxCanvasCommon::_setMaterData(const QString& text, const QString& kind)
{
    return CustomMaterFile::writeBytes(_getMaterFile(kind), text.toUtf8());
}

QString JxCanvasCommon::getCustomMaterData()
{
    return _getMaterData(QStringLiteral("customMater"));
}
bool JxCanvasCommon::setCustomMaterData(const QString& text)
{
    return _setMaterData(text, QStringLiteral("customMater"));
}
QString JxCanvasCommon::getRecentlyMaterData()
{
    return _getMaterData(QStringLiteral("recentlyMater"));
}
bool JxCanvasCommon::setRecentlyMaterData(const QString& text)
{
    return _setMaterData(text, QStringLiteral("recentlyMater"));
}
