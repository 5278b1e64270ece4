// The canvas manager's content upload: a phrase or a project of the canvas
// to the content library. A name window asks for the name; the document
// (plain JSON) and a 220 x 220 picture are written and uploaded side by
// side to the content-admin server ("server/designHost"); when both file
// keys are back the creation request registers the content.
//
// One upload at a time; each run has a number (shared with the cloud save)
// and replies of an earlier run are dropped; both keys are emptied when a
// run starts and on every failure. File names come from the typed name made
// safe, so they always lie inside their folders.

#include "JxCanvasMgr.h"

#include "CProjectSqliteOperator.h"
#include "FileUtil.h"
#include "JxAccountManager.h"
#include "JxConfigManager.h"
#include "JxHttp.h"
#include "ProjectSaveWorker.h"
#include "jxmainwindow.h"
#include "view_mainwindow.h"
#include "DorvikLog.h"

#include <QBuffer>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QUrl>
#include <QUrlQuery>

namespace {

const QString kMaskStyle = QStringLiteral("background-color: rgba(0, 0, 0, 76);");
const int kLoginInvalid = 30007;

JxCanvasMgr::UploadNameWindowFactory& nameWindowFactory()
{
    static JxCanvasMgr::UploadNameWindowFactory factory;
    return factory;
}

QString adminUrl(const QString& path, int folder = -1)
{
    QUrl url(Jxen::JxConfigManager::instance()->designHost() + path);
    if (folder >= 0) {
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("folder"), QString::number(folder));
        url.setQuery(query);
    }
    return url.url();
}

}  // namespace

void JxCanvasMgr::setUploadNameWindowFactory(UploadNameWindowFactory factory)
{
    nameWindowFactory() = std::move(factory);
}

void JxCanvasMgr::onLoadSvgFilePath(const QString& path)
{
    m_uploadProjectName = QFileInfo(path).completeBaseName();
}

QString JxCanvasMgr::safeUploadName(const QString& name)
{
    QString safe = FileUtil::safeFileNamePart(name).trimmed();
    if (safe == QLatin1String(".") || safe == QLatin1String(".."))
        safe.clear();
    return safe.isEmpty() ? QStringLiteral("untitled") : safe;
}

void JxCanvasMgr::showUploadPhraseWindow()
{
    showUploadWindow(true);
}
void JxCanvasMgr::showUploadProjectWindow()
{
    showUploadWindow(false);
}

void JxCanvasMgr::showUploadWindow(bool phrase)
{
    JxMainWindow* window = mainWindow();
    if (!nameWindowFactory()) {
        qCWarning(lcDorvik) << "no name window for the content upload";
        return;
    }
    QWidget* nameWindow =
        nameWindowFactory()(phrase, phrase ? projectUploadInfo.phraseName : m_uploadProjectName, window);
    if (!nameWindow)
        return;
    m_uploadWindow = nameWindow;
    connect(nameWindow, SIGNAL(closeBtnClicked()), this, SLOT(onUploadWindowClosed()));
    connect(this, SIGNAL(saveSuccessful()), nameWindow, SLOT(onCloseBtnClicked()));
    connect(this, SIGNAL(saveFail()), nameWindow, SLOT(onCloseBtnClicked()));
    if (phrase)
        connect(nameWindow, SIGNAL(savePhraseBtnClicked(bool, QString)), this,
                SLOT(onSavePhraseBtnClicked(bool, QString)));
    else
        connect(nameWindow, SIGNAL(saveProjectBtnClicked(bool, QString)), this,
                SLOT(onUploadProjectBtnClicked(bool, QString)));
    connect(this, SIGNAL(resetSaveState()), nameWindow, SLOT(onResetSaveStated()));
    if (window)
        window->showShadowMask(true, kMaskStyle);
    nameWindow->show();
    nameWindow->raise();
    QMetaObject::invokeMethod(nameWindow, "centerWidget");
    if (View_MainWindow* design = window ? window->designWindow() : nullptr)
        design->showCanvas();
    emit manualCanvasAreaClicked();
}

void JxCanvasMgr::onUploadWindowClosed()
{
    if (JxMainWindow* window = mainWindow())
        window->hideShadowMask();
}

void JxCanvasMgr::onSavePhraseBtnClicked(bool toCloud, const QString& name)
{
    if (m_contentUploading || m_saving) {
        qCInfo(lcDorvik) << "a save or content upload is running; the new upload is refused";
        emit resetSaveState();
        return;
    }
    slot_showLoading();
    m_saveToCloud = toCloud;
    projectUploadInfo.saveName = name;
    savePhrase();
}

void JxCanvasMgr::onUploadProjectBtnClicked(bool toCloud, const QString& name)
{
    if (m_contentUploading || m_saving) {
        qCInfo(lcDorvik) << "a save or content upload is running; the new upload is refused";
        emit resetSaveState();
        return;
    }
    slot_showLoading();
    m_saveToCloud = toCloud;
    projectUploadInfo.saveName = name;
    uploadProject();
}

void JxCanvasMgr::savePhrase()
{
    contentUpload(true);
}
void JxCanvasMgr::uploadProject()
{
    contentUpload(false);
}

QString JxCanvasMgr::savePhraseJson(const QString& json, bool& ok)
{
    return uploadProjectJson(json, ok);
}

QString JxCanvasMgr::uploadProjectJson(const QString& json, bool& ok)
{
    const QString folder = ProjectSave::jsonFolder(loginAccount());
    if (!FileUtil::isDirExist(folder))
        FileUtil::createDir(folder);
    const QString path =
        folder + QDir::separator() + safeUploadName(projectUploadInfo.saveName) + QStringLiteral(".json");
    ok = false;
    QSaveFile file(path);
    if (!FileUtil::openPrivate(file, QIODevice::WriteOnly))
        return path;
    const QByteArray bytes = json.toUtf8();
    const qint64 written = file.write(bytes);
    ok = written >= 1 && FileUtil::commitSaveFile(file) && QFileInfo(path).size() >= 1;
    if (!ok)
        file.cancelWriting();
    projectUploadInfo.jsonFilePath = path;
    return path;
}

void JxCanvasMgr::contentUpload(bool phrase)
{
    ProjectUploadInfo& info = projectUploadInfo;
    const QString json =
        phrase ? generatePhraseJson(m_saveToCloud, info.saveName) : generateProjectJson(m_saveToCloud, info.saveName);
    bool ok = true;
    phrase ? savePhraseJson(json, ok) : uploadProjectJson(json, ok);
    JxMainWindow* window = mainWindow();
    View_MainWindow* design = window ? window->designWindow() : nullptr;
    QByteArray png;
    if (design) {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        design->SaveElementImage(220, 220).save(&buffer, "PNG", -1);
    }
    info.projectImageBytes = png.toBase64();
    // What goes up is on disk first: a document or a picture that cannot be
    // written stops the upload before it begins.
    const auto failLocally = [this](const QString& text) {
        emit saveFail();
        slot_hideLoading();
        showProjectSaveStatus(false, text);
    };
    if (!ok) {
        failLocally(phrase ? tr("上传短语失败，请重试") : tr("cut_ProjectSaveFailed"));
        return;
    }
    if (!m_saveToCloud)
        return;
    const QString picture = writeCanvasPicture(safeUploadName(info.saveName) + QStringLiteral(".png"), png);
    if (picture.isEmpty()) {
        failLocally(tr("cut_CanvasPictureNotSaved"));
        return;
    }

    m_contentUploading = true;
    ++m_cloudRun;
    info.projectFile = UploadedFileInfo();
    info.canvasImageFile = UploadedFileInfo();
    newRequest([this, phrase](QByteArray reply) { onContentFileReply(phrase, true, reply); },
               [this, phrase](QString error) { onContentFileError(phrase, true, error); })
        ->uploadFile(phrase ? QStringLiteral("HTTP_REQUEST_PHRASE_JSON_UPLOAD")
                            : QStringLiteral("HTTP_REQUEST_PROJ_JSON_UPLOAD"),
                     adminUrl(QStringLiteral("/support/file/upload"), 11), info.jsonFilePath);
    newRequest([this, phrase](QByteArray reply) { onContentFileReply(phrase, false, reply); },
               [this, phrase](QString error) { onContentFileError(phrase, false, error); })
        ->uploadFile(phrase ? QStringLiteral("HTTP_REQUEST_PHRASE_IMAGE_UPLOAD")
                            : QStringLiteral("HTTP_REQUEST_PROJ_IMAGE_UPLOAD"),
                     adminUrl(QStringLiteral("/support/file/upload"), 10), picture);
}

void JxCanvasMgr::onContentFileReply(bool phrase, bool document, const QByteArray& bytes)
{
    ProjectUploadInfo& info = projectUploadInfo;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes);
    const QJsonObject reply = doc.object();
    if (doc.isObject() && reply.value(QStringLiteral("ok")).toBool()) {
        if (phrase && document) {
            if (reply.contains(QStringLiteral("msg")))
                qCDebug(lcDorvik) << "msg:" << reply.value(QStringLiteral("msg")).toString();
            if (reply.contains(QStringLiteral("code")))
                qCDebug(lcDorvik) << "code:" << reply.value(QStringLiteral("code")).toInt();
        }
        const QJsonObject data = reply.value(QStringLiteral("data")).toObject();
        UploadedFileInfo& file = document ? info.projectFile : info.canvasImageFile;
        file.fileId = data.value(QStringLiteral("fileId")).toInt();
        file.fileKey = data.value(QStringLiteral("fileKey")).toString();
        file.fileName = data.value(QStringLiteral("fileName")).toString();
        file.fileSize = data.value(QStringLiteral("fileSize")).toInt();
        file.fileUrl = data.value(QStringLiteral("fileUrl")).toString();
        if (!info.projectFile.fileKey.isEmpty() && !info.canvasImageFile.fileKey.isEmpty()) {
            if (phrase)
                emit savePhraseInfoReady();
            else
                emit uploadProjectInfoReady();
        }
        return;
    }
    // Refused, or an answer that is not the server's JSON: the run ends here.
    info.projectFile.fileKey.clear();
    info.canvasImageFile.fileKey.clear();
    ++m_cloudRun;
    m_contentUploading = false;
    if (phrase)
        qCWarning(lcDorvik).noquote() << "/support/file/upload:" << reply.value(QStringLiteral("msg")).toString();
    if (reply.value(QStringLiteral("code")).toInt() == kLoginInvalid) {
        Jxen::JxAccountManager::Instance()->resetAccount();
        showLoginView();
    }
    emit resetSaveState();
    if (phrase && Jxen::JxConfigManager::instance()->isDesignToolModel())
        emit saveFail();
    slot_hideLoading();
    showProjectSaveStatus(false, phrase ? tr("上传短语失败，请重试") : tr("项目上传失败，请重试"));
}

void JxCanvasMgr::onContentFileError(bool phrase, bool document, const QString& error)
{
    qCWarning(lcDorvik).noquote() << "/support/file/upload:" << error;
    projectUploadInfo.projectFile.fileKey.clear();
    projectUploadInfo.canvasImageFile.fileKey.clear();
    ++m_cloudRun;
    m_contentUploading = false;
    if (!phrase || document)
        emit resetSaveState();
    slot_hideLoading();
    showProjectSaveStatus(false, tr("cut_NetworkAbnormality"));
}

void JxCanvasMgr::onSavePhraseInfoReady()
{
    postCreation(true);
}
void JxCanvasMgr::onUploadProjectInfoReady()
{
    postCreation(false);
}

void JxCanvasMgr::postCreation(bool phrase)
{
    if (!m_saveToCloud)
        return;
    const ProjectUploadInfo& info = projectUploadInfo;
    const QString path =
        phrase ? QStringLiteral("/creation/upload/phrase") : QStringLiteral("/creation/upload/project");
    QJsonObject body{{QStringLiteral("thumbnailFileKey"), info.canvasImageFile.fileKey},
                     {QStringLiteral("materialFileKey"), info.projectFile.fileKey}};
    if (!phrase) {
        // "height" 22 is what the server's contract asks for.
        body.insert(QStringLiteral("length"), 220);
        body.insert(QStringLiteral("width"), 220);
        body.insert(QStringLiteral("height"), 22);
    }
    newRequest([this, phrase](QByteArray reply) { onCreationReply(phrase, reply); },
               [this, path](QString error) {
                   qCWarning(lcDorvik).noquote() << path + QLatin1Char(':') << error;
                   m_contentUploading = false;
                   slot_hideLoading();
                   showProjectSaveStatus(false, tr("cut_NetworkAbnormality"));
               })
        ->post(phrase ? QStringLiteral("HTTP_REQUEST_PHRASE_SAVE") : QStringLiteral("HTTP_REQUEST_PROJECT_UPLOAD"),
               adminUrl(path), body);
}

void JxCanvasMgr::onCreationReply(bool phrase, const QByteArray& bytes)
{
    ProjectUploadInfo& info = projectUploadInfo;
    m_contentUploading = false;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes);
    const QJsonObject reply = doc.object();
    if (doc.isObject() && reply.value(QStringLiteral("ok")).toBool()) {
        emit saveSuccessful();
        slot_hideLoading();
        showProjectSaveStatus(true, phrase ? tr("短语上传成功") : tr("项目上传成功"));
        info.projectFile.fileKey.clear();
        info.canvasImageFile.fileKey.clear();
        return;
    }
    const int code = reply.value(QStringLiteral("code")).toInt();
    if (!phrase)
        qCWarning(lcDorvik).noquote() << "/creation/upload/project:" << reply.value(QStringLiteral("msg")).toString();
    emit saveFail();
    slot_hideLoading();
    showProjectSaveStatus(false, phrase ? tr("短语上传失败，请重试") : tr("项目上传失败，请重试"));
    info.projectFile.fileKey.clear();
    info.canvasImageFile.fileKey.clear();
    if (code == kLoginInvalid) {
        Jxen::JxAccountManager::Instance()->resetAccount();
        showLoginView();
    }
}
