// Font files of the design window: the font-file query by font id with its
// cached and download roads (the download runs on the global thread pool),
// the cache check, and the font style change of the canvas tool bar.

#include "view_mainwindow.h"

#include "AppConstants.h"
#include "CCosManager.h"
#include "Common.h"
#include "EditorHost.h"
#include "FileUtil.h"
#include "FontCache.h"
#include "FontTaskPool.h"
#include "JxAccountManager.h"
#include "JxConfigManager.h"
#include "JxHttp.h"
#include "editorview.h"
#include "jxload_font_task.h"
#include "DorvikLog.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QJsonObject>

#include <memory>

namespace {

const QString kDefaultFontName = QStringLiteral("思源黑体");
const QString kDefaultFontFamily = QStringLiteral("Source Han Sans");
const char* const kDownloadFallbackText = "字体下载失败，使用默认字体-思源黑体！";

}  // namespace

bool View_MainWindow::checkUpdateInfo(const QString& fontId, const QString& fontName, QString& updateTime,
                                      QString& fontPath)
{
    return fontcache::checkUpdateInfo(fontId, fontName, updateTime, fontPath);
}

// ---- Font-file query ----------------------------------------------------------------------------

void View_MainWindow::queryFontFileByFontId(const QString& fontId)
{
    auto* http = new JxHttp(this, true);
    http->setLoginToken(Jxen::JxConfigManager::instance()->isDesignToolModel()
                            ? QString()
                            : Jxen::JxAccountManager::Instance()->getAccountToken());
    const quint64 generation = m_fontLoadGeneration;
    connect(http, &JxHttp::signalReceiveResults, this,
            [this, http, fontId, generation](const QString&, const QByteArray& reply) {
                http->deleteLater();
                onFontFileReply(fontId, reply, generation);
            });
    connect(http, &JxHttp::signalHttpError, this, [this, http, generation](const QString&) {
        http->deleteLater();
        if (generation != m_fontLoadGeneration)
            return;
        resetFontBookkeeping();
        emit sig_hideLoading();
        showAddErrorToast();
    });
    QJsonObject body;
    body.insert(QStringLiteral("fontId"), fontId);
    http->post(kFontFileQueryRequestId, Common::Instance()->getHost() + QStringLiteral("/font/app/queryFileByFontId"),
               body);
}

void View_MainWindow::onFontFileReply(const QString& requestedFontId, const QByteArray& reply, quint64 generation)
{
    if (generation != m_fontLoadGeneration)
        return;
    const fontcache::FontReply parsed = fontcache::parseReply(reply);
    if (parsed.kind == fontcache::FontReply::NotJson || parsed.kind == fontcache::FontReply::NotObject) {
        if (parsed.kind == fontcache::FontReply::NotJson)
            qCWarning(lcDorvik) << "CutSetting_HTTP:" << kFontFileQueryRequestId
                                << "parse data Failed to parse text message as JSON object:" << reply.left(200)
                                << "Error is:" << parsed.parseError;
        else
            qCWarning(lcDorvik) << "CutSetting_HTTP:" << kFontFileQueryRequestId
                                << "parse data Received JSON message that is not an object: " << reply.left(200);
        // Such a font counts as failed, so the load still ends.
        onFontFileFailed(requestedFontId, QString(), generation);
        return;
    }
    if (parsed.kind == fontcache::FontReply::Refused) {
        resetFontBookkeeping();
        emit sig_hideLoading();
        emit sig_loadProjectError();
        showAddErrorToast();
        return;
    }
    const fontcache::FontRecord record = fontcache::FontRecord::fromJson(parsed.data);
    if (!fontcache::isSafeFontName(record.name)) {
        qCWarning(lcDorvik) << "font query: the font's name is no folder name; font" << record.id << "not loaded";
        onFontFileFailed(requestedFontId, QString(), generation);
        return;
    }
    QString updateTime = record.updateTime;
    QString fontPath;
    if (!checkUpdateInfo(record.id, record.name, updateTime, fontPath)) {
        auto* task = new JxLoadFontTask;
        task->setLocalFontFileState(true);
        task->setLoadFontId(record.id);
        task->setZipFileSaveDir(fontPath);
        task->setFontName(record.name);
        task->m_bChanged = true;
        startFontFileTask(task, fontPath, generation);
        return;
    }
    const QString folder = fontcache::fontFolder(record.name);
    QDir().mkdir(folder);
    // The load goes on here when the download is done; the font's record
    // goes into its folder once the font is stored there.
    CCosManager::instance()->downloadAsync(
        record.chosenKey(), this, [this, requestedFontId, folder, record, generation](const QByteArray& bytes) {
            onFontFileDownloaded(requestedFontId, folder, record, bytes, generation);
        });
}

void View_MainWindow::onFontFileDownloaded(const QString& requestedFontId, const QString& folder,
                                           const fontcache::FontRecord& record, const QByteArray& bytes,
                                           quint64 generation)
{
    if (generation != m_fontLoadGeneration)
        return;
    if (bytes.isEmpty()) {
        qCDebug(lcDorvik) << "font download gave nothing:" << folder;
        onFontFileFailed(requestedFontId, folder, generation);
        return;
    }
    auto* task = new JxLoadFontTask;
    task->setRequestCode(record.name);
    task->setLoadFontId(record.id);
    task->setZipFileBytes(bytes);
    task->setFontName(record.name);
    task->setFontStyleName(record.chosenStyle());
    task->setFontRecord(record);
    task->m_bChanged = true;
    startFontFileTask(task, folder, generation);
}

void View_MainWindow::onFontFileFailed(const QString& requestedFontId, const QString& folder, quint64 generation)
{
    if (!folder.isEmpty())
        FileUtil::deleteDir(folder);
    if (generation != m_fontLoadGeneration)
        return;
    if (m_bCanvasFontMode) {
        qCDebug(lcDorvik) << "====queryFontFileByFontId====" << kDownloadFallbackText;
        slot_fontData(-1, requestedFontId, kDefaultFontName, {kDefaultFontFamily}, QStringLiteral("Regular"), false);
        return;
    }
    resetFontBookkeeping();
    emit sig_hideLoading();
    emit sig_loadProjectError();
    showAddErrorToast();
}

void View_MainWindow::startFontFileTask(JxLoadFontTask* task, const QString& folder, quint64 generation)
{
    auto thread = std::make_shared<QPointer<QThread>>();
    auto current = [this, generation] { return generation == m_fontLoadGeneration; };
    connect(task, &JxLoadFontTask::loadFontSuccess, this, [this, thread, current] {
        FontTaskPool::finish(*thread);
        if (!current() || m_bCanvasFontMode)
            return;
        --m_nLoadFontCount;
        if (m_nLoadFontCount == 0 && m_editorView) {
            m_editorView->addProjectData(m_projectNodeList, m_projectJsonInfo, m_bEditProject, true);
            EditorHost::instance()->sendMsg(QStringLiteral("MainPage"), QStringLiteral("resLoadstate"),
                                            QStringLiteral("1"));
        }
    });
    connect(task, &JxLoadFontTask::sig_fontData, this,
            [this, current](int id, QString json, QString name, QStringList families, QString style, bool) {
                if (!current())
                    return;
                if (m_bCanvasFontMode)
                    slot_fontData(id, json, name, families, style, false);
                else
                    appendFontRow(id, json, name, families.value(0), style);
            });
    connect(task, &JxLoadFontTask::sig_SVGFontData, this,
            [this, current](int id, QString json, QString name, const QByteArray& bytes, QString style, bool changed) {
                if (!current())
                    return;
                if (m_bCanvasFontMode)
                    slot_SVGFontData(id, json, name, bytes, style, changed);
                else
                    appendFontRow(id, json, name, name, style);
            });
    connect(task, &JxLoadFontTask::loadFontFail, this, [this, thread, folder, generation](QString failedId) {
        FontTaskPool::finish(*thread);
        onFontFileFailed(failedId, folder, generation);
    });
    *thread = submitFontTask(task, &JxLoadFontTask::onLoadFont, generation);
}

// ---- Font style change ----------------------------------------------------------------------------

void View_MainWindow::slot_fontStyleChange(const QString& stylePath, const QString& fontName, const QString& styleName,
                                           const QString& fontId)
{
    QString matched;
    for (const QString& folder : fontcache::subFolders(fontcache::cacheRoot())) {
        if (QFileInfo(folder).baseName() == fontName) {
            matched = folder;
            break;
        }
    }
    if (matched.isEmpty())
        return;
    const QStringList styles = QFontDatabase().styles(fontName);
    qCDebug(lcDorvik) << "=========font style===========" << fontName << "style: " << styles;
    if (styles.contains(styleName)) {
        if (m_editorView)
            m_editorView->SetTextAttribute({L"font-style"}, {styleName.toStdWString()}, true, false);
        return;
    }
    bool cached = false;
    for (const QString& file : fontcache::plainFiles(matched)) {
        if (QFileInfo(file).baseName().contains(styleName)) {
            cached = true;
            break;
        }
    }
    emit sig_showLoading();
    if (cached) {
        auto* task = new JxLoadFontTask;
        task->setLocalFontFileState(true);
        task->setLoadFontId(fontId);
        task->setZipFileSaveDir(QFileInfo(matched).absoluteFilePath());
        task->setFontName(fontName);
        startStyleTask(task, false);
        return;
    }
    CCosManager::instance()->downloadAsync(
        stylePath, this, [this, fontName, fontId, styleName](const QByteArray& bytes) {
            if (bytes.isEmpty()) {
                qCDebug(lcDorvik) << "====slot_fontStyleChange====" << kDownloadFallbackText;
                slot_fontData(-1, fontId, kDefaultFontName, {kDefaultFontFamily}, QStringLiteral("Regular"), false);
                emit sig_hideLoading();
                return;
            }
            auto* task = new JxLoadFontTask;
            task->setRequestCode(fontName);
            task->setLoadFontId(fontId);
            task->setZipFileBytes(bytes);
            task->setFontName(fontName);
            task->setFontStyleName(styleName);
            task->m_bChanged = true;
            startStyleTask(task, true);
        });
}

void View_MainWindow::startStyleTask(JxLoadFontTask* task, bool downloaded)
{
    auto thread = std::make_shared<QPointer<QThread>>();
    auto end = [this, thread] {
        emit sig_hideLoading();
        FontTaskPool::finish(*thread);
    };
    connect(task, &JxLoadFontTask::loadFontSuccess, this, end);
    connect(task, &JxLoadFontTask::loadFontFail, this, end);
    if (downloaded) {
        connect(task, &JxLoadFontTask::sig_fontData, this, &View_MainWindow::slot_fontData);
        connect(task, &JxLoadFontTask::sig_SVGFontData, this, &View_MainWindow::slot_SVGFontData);
        *thread = submitFontTask(task, &JxLoadFontTask::onLoadFont);
    } else {
        *thread = submitFontTask(task, &JxLoadFontTask::onLoadStyle);
    }
}
