// Applying a chosen font: the card decision against the downloaded-font
// cache, the font-file request, the cache check, the download of one style
// file and the hand-over to a font task on a thread of its own; and the
// default fonts shipped with the application.

#include "jxfont_view.h"

#include "AppConstants.h"
#include "Common.h"
#include "FileUtil.h"
#include "FontCache.h"
#include "FontFileDownloader.h"
#include "FontTaskPool.h"
#include "JxAccountManager.h"
#include "JxFontCard.h"
#include "JxHttp.h"
#include "JxPath.h"
#include "jxload_font_task.h"
#include "DorvikLog.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLocale>
#include <QSettings>
#include <QThread>

namespace {

const QString kCardTimeFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");
const QString kStoredTimeFormat = QStringLiteral("yyyy-MM-dd hh-mm-ss");
const QString kIniName = QStringLiteral("fontList.ini");
const QString kQueryPath = QStringLiteral("/font/app/queryFileByFontId");

// Whether a is earlier than b; a time that does not parse is earlier than
// every time that parses, two that do not parse are equal.
bool earlier(const QDateTime& a, const QDateTime& b)
{
    if (!a.isValid() || !b.isValid())
        return !a.isValid() && b.isValid();
    return a < b;
}

}  // namespace

QString JxFontWidget::defaultFontFolder()
{
    return Jxen::JxPath::getAppResPath() + QStringLiteral("font") + QDir::separator() + QStringLiteral("defaultFont");
}

void JxFontWidget::loadFontData(Jxen::JxFontCard* card)
{
    if (card->property("defaultFont").toBool()) {
        loadDefaultFont();
        return;
    }
    const QString materialId = card->property("materialId").toString();
    const QString name = card->property("sourceMaterialName").toString();
    const QDateTime cardTime = QLocale::c().toDateTime(card->property("updateTime").toString(), kCardTimeFormat);
    // The cache is read under the same data folder as the rest of the road.
    const QString folder = fontcache::fontFolder(name);
    bool cached = false;
    if (!folder.isEmpty() && QFileInfo::exists(folder + QDir::separator() + kIniName)) {
        QSettings ini(folder + QDir::separator() + kIniName, QSettings::IniFormat);
        const QString storedId = ini.value(QStringLiteral("fontId")).toString();
        const QDateTime stored =
            QLocale::c().toDateTime(ini.value(QStringLiteral("fontUpdateTime")).toString(), kStoredTimeFormat);
        cached = storedId == materialId && !earlier(stored, cardTime);
    }
    if (!cached) {
        emit loadFont();
        queryFontFileByFontId(materialId);
        return;
    }
    auto* task = new JxLoadFontTask;
    task->setLocalFontFileState(true);
    task->setLoadFontId(materialId);
    task->setZipFileSaveDir(folder);
    task->setFontName(name);
    startTask(Road::Card, task, QString());
}

void JxFontWidget::queryFontFileByFontId(const QString& fontId, const QString&)
{
    auto* http = new JxHttp(this, true);
    QPointer<JxHttp> client(http);
    connect(http, &JxHttp::signalReceiveResults, this, [this, client](const QString&, const QByteArray& reply) {
        const fontcache::FontReply parsed = fontcache::parseReply(reply);
        if (parsed.kind == fontcache::FontReply::NotJson || parsed.kind == fontcache::FontReply::NotObject
            || parsed.kind == fontcache::FontReply::Refused) {
            emit finishRequest();
        } else {
            const fontcache::FontRecord record = fontcache::FontRecord::fromJson(parsed.data);
            if (!fontcache::isSafeFontName(record.name)) {
                qCWarning(lcDorvik) << "font panel: refused a font record without a usable name";
                emit finishRequest();
            } else {
                QString updateTime = record.updateTime;
                QString found;
                if (checkUpdateInfo(record.id, record.name, updateTime, found)) {
                    // The record goes into the font's folder once the
                    // downloaded font is stored there.
                    fontcache::FontRecord stored = record;
                    stored.updateTime = updateTime;
                    m_downloadRecords.insert(record.id, stored);
                    onQueryFontFileData(record.chosenKey(), record.id, record.name, record.chosenStyle());
                } else if (!found.isEmpty()) {
                    auto* task = new JxLoadFontTask;
                    task->setLocalFontFileState(true);
                    task->setLoadFontId(record.id);
                    task->setZipFileSaveDir(found);
                    task->setFontName(record.name);
                    task->setFontStyleName(record.chosenStyle());
                    startTask(Road::CachedReply, task, found);
                } else {
                    // The cache folder could not be made: nothing to load from.
                    emit finishRequest();
                }
            }
        }
        if (client)
            client->deleteLater();
    });
    connect(http, &JxHttp::signalHttpError, this, [this, client](const QString& error) {
        qCWarning(lcDorvik) << kQueryPath + QLatin1Char(':') << error;
        emit networkError();
        if (client)
            client->deleteLater();
    });
    http->setLoginToken(Jxen::JxAccountManager::Instance()->getAccountToken());
    http->post(QStringLiteral("HTTP_REQUEST_QUERY_FILEBYFONTID"), Common::Instance()->getHost() + kQueryPath,
               QJsonObject{{QStringLiteral("fontId"), fontId}});
}

bool JxFontWidget::checkUpdateInfo(const QString& fontId, const QString& fontName, QString& updateTime,
                                   QString& fontPath)
{
    const QString root = fontcache::cacheRoot();
    if (!FileUtil::isDirExist(root) && !FileUtil::createDir(root))
        return false;
    const QString folder = fontcache::fontFolder(fontName);
    if (folder.isEmpty())
        return false;
    for (const QString& sub : fontcache::subFolders(root)) {
        if (fontcache::storedFontId(sub) != fontId)
            continue;
        QString stored = QSettings(sub + QDir::separator() + kIniName, QSettings::IniFormat)
                             .value(QStringLiteral("fontUpdateTime"))
                             .toString();
        stored.replace(QLatin1Char('-'), QLatin1Char(':'));
        updateTime.replace(QLatin1Char('-'), QLatin1Char(':'));
        const QDateTime storedTime = QLocale::c().toDateTime(stored, FONT_UPDATE_TIME_FORMAT);
        const QDateTime serverTime = QLocale::c().toDateTime(updateTime, FONT_UPDATE_TIME_FORMAT);
        if (storedTime.isValid() && serverTime.isValid() && storedTime.secsTo(serverTime) >= 1) {
            fontcache::removeFontFolder(sub);
            break;
        }
        fontPath = QFileInfo(sub).canonicalFilePath();
        return false;
    }
    if (FileUtil::isDirExist(folder))
        return true;
    return FileUtil::createDir(folder);
}

void JxFontWidget::onQueryFontFileData(const QString& path, const QString& fontId, const QString& fontName,
                                       const QString& fontStyleName)
{
    auto* thread = new QThread(this);
    if (!m_downloads.add(thread)) {
        // The program's end has begun: no download starts, and the road ends
        // as one that downloaded nothing.
        delete thread;
        onReceivedFontFileData(QByteArray(), fontId, fontName, fontStyleName);
        return;
    }
    auto* worker = new FontFileDownloader;
    worker->moveToThread(thread);
    connect(thread, &QThread::finished, worker, &QObject::deleteLater);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    connect(this, &JxFontWidget::sig_downloadFontData, worker, &FontFileDownloader::slot_downloadFontData);
    connect(worker, &FontFileDownloader::sig_fontDatas, this,
            [this, thread](const QByteArray& bytes, const QString& id, const QString& name, const QString& style) {
                onReceivedFontFileData(bytes, id, name, style);
                Jxen::WorkerThreads::finish(thread);
            });
    thread->start(QThread::InheritPriority);
    emit sig_downloadFontData(path, fontId, fontName, fontStyleName);
    disconnect(this, &JxFontWidget::sig_downloadFontData, worker, &FontFileDownloader::slot_downloadFontData);
}

void JxFontWidget::onReceivedFontFileData(const QByteArray& fileContent, const QString& fontId, const QString& fontName,
                                          const QString& fontStyleName)
{
    // Nothing arrived: there is no font to store, so nothing is reported to
    // the design window either (an empty file would be "loaded" as a font
    // without families and applied to the text).
    const auto record = m_downloadRecords.constFind(fontId);
    const bool recorded = record != m_downloadRecords.constEnd() && record->name == fontName;
    const fontcache::FontRecord stored = recorded ? *record : fontcache::FontRecord();
    m_downloadRecords.remove(fontId);
    if (fileContent.isEmpty()) {
        removeFontFolder(fontcache::fontFolder(fontName));
        emit finishRequest();
        return;
    }
    auto* task = new JxLoadFontTask;
    task->setLoadFontId(fontId);
    task->setFontName(fontName);
    task->setFontStyleName(fontStyleName);
    task->setRequestCode(fontName);
    task->setZipFileBytes(fileContent);
    if (recorded)
        task->setFontRecord(stored);
    startTask(Road::Download, task, fontcache::fontFolder(fontName));
}

void JxFontWidget::startTask(Road road, JxLoadFontTask* task, const QString& folderOnFail)
{
    task->m_bChanged = true;
    connect(task, &JxLoadFontTask::loadFontSuccess, this, [this] { emit finishRequest(); });
    connect(task, &JxLoadFontTask::loadFontFail, this, [this, road, folderOnFail](const QString&) {
        if (road != Road::Card)
            removeFontFolder(folderOnFail);
        emit finishRequest();
    });
    connect(task, &JxLoadFontTask::sig_fontData, this, &JxFontWidget::sig_fontData);
    connect(task, &JxLoadFontTask::sig_SVGFontData, this, &JxFontWidget::sig_SVGFontData);
    connect(task, &JxLoadFontTask::sig_materialData, this, &JxFontWidget::sig_materialData);
    // The task's thread comes from the panel's pool: it ends with the load,
    // never waited for; the panel going away lets it go, and the program's
    // end gives it the end's one bound.
    if (!m_fontTasks)
        m_fontTasks = new FontTaskPool(FontTaskPool::kDefaultMaxRunning, this);
    QThread* thread = m_fontTasks->submit(task, [this, road, task] {
        const auto trigger = road == Road::Card ? &JxFontWidget::loadLocalFont : &JxFontWidget::loadFont;
        const QMetaObject::Connection start = connect(this, trigger, task, &JxLoadFontTask::onLoadFont);
        if (road == Road::Card)
            emit loadLocalFont();
        else
            emit loadFont();
        disconnect(start);
    });
    connect(task, &JxLoadFontTask::loadFontSuccess, thread, &QThread::quit);
    connect(task, &JxLoadFontTask::loadFontFail, thread, &QThread::quit);
}

void JxFontWidget::removeFontFolder(const QString& folder)
{
    fontcache::removeFontFolder(folder);
}

void JxFontWidget::loadDefaultFont()
{
    const QString folder = defaultFontFolder();
    if (!QFileInfo(folder).isDir()) {
        qCDebug(lcDorvik) << "default font have been deleted";
        return;
    }
    QStringList paths;
    FileUtil::getDirFilePathList(folder, paths);
    int fontId = -1;
    QStringList families;
    bool svgSeen = false;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (!info.isFile())
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            break;
        const QByteArray bytes = file.readAll();
        file.close();
        if (info.suffix().contains(FONT_SVG_MARK)) {
            emit sig_SVGFontData(-3, QString(), QString(), bytes, QStringLiteral("Regular"), false);
            svgSeen = true;
            continue;
        }
        const int id = QFontDatabase::addApplicationFontFromData(bytes);
        if (id < 0)
            break;
        fontId = id;
        families = QFontDatabase::applicationFontFamilies(id);
        qCDebug(lcDorvik) << "fontId: " << id << "        fontFamilies: size-" << families.size() << " name-"
                          << families.value(0);
    }
    if (svgSeen)
        return;
    emit sig_fontData(fontId, QStringLiteral("-1"), QStringLiteral("思源黑体"), families, QStringLiteral("Regular"),
                      false);
    emit sig_materialData();
}
