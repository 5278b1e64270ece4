#include "jxload_font_task.h"

#include "AppConstants.h"
#include "CCosManager.h"
#include "Common.h"
#include "FileUtil.h"
#include "FontCache.h"
#include "JxAccountManager.h"
#include "JxConfigManager.h"
#include "JxHttp.h"
#include "DorvikLog.h"

#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QJsonObject>
#include <QMutexLocker>
#include <QRecursiveMutex>
#include <QSettings>

QMutex JxLoadFontTask::m_mutex;

namespace {

// One lock per font name: tasks of the same font (two loads of one id, or
// a load and a style change) check, store, encipher and read its cache
// folder one at a time. Recursive, as the query road runs the store and
// cached roads itself.
QRecursiveMutex* fontFolderLock(const QString& fontName)
{
    static QMutex tableMutex;
    static QHash<QString, QRecursiveMutex*> locks;
    QMutexLocker lock(&tableMutex);
    QRecursiveMutex*& entry = locks[fontName];
    if (!entry)
        entry = new QRecursiveMutex;
    return entry;
}

}  // namespace

JxLoadFontTask::JxLoadFontTask(QObject* parent) : QObject(parent), m_fontName(QStringLiteral("思源黑体")) {}

void JxLoadFontTask::setLocalFontFileState(bool local)
{
    QMutexLocker lock(&m_mutex);
    m_localFileState = local;
}

bool JxLoadFontTask::getLocalFontFileState() const
{
    QMutexLocker lock(&m_mutex);
    return m_localFileState;
}

bool JxLoadFontTask::checkUpdateInfo(const QString& fontId, const QString& fontName, QString& updateTime,
                                     QString& fontPath)
{
    return fontcache::checkUpdateInfo(fontId, fontName, updateTime, fontPath);
}

void JxLoadFontTask::getFontFilePathList(const QString& folder, QList<QString>& list)
{
    list.append(fontcache::fontFilePaths(folder));
}

// ---- Query road ----------------------------------------------------------------

void JxLoadFontTask::runTask()
{
    qCDebug(lcDorvik) << "Font task run started";
    auto* http = new JxHttp(this, true);
    http->setLoginToken(Jxen::JxConfigManager::instance()->isDesignToolModel()
                            ? QString()
                            : Jxen::JxAccountManager::Instance()->getAccountToken());
    connect(http, &JxHttp::signalReceiveResults, this,
            [this](const QString&, const QByteArray& reply) { onQueryReply(reply); });
    connect(http, &JxHttp::signalHttpError, this, [this](const QString&) { emit sig_fontRequestError(0); });
    connect(this, &JxLoadFontTask::loadFontFail, this, [this](const QString&) {
        if (!m_currentCopyFolder.isEmpty())
            fontcache::removeFontFolder(m_currentCopyFolder);
    });
    QJsonObject body;
    body.insert(QStringLiteral("fontId"), m_loadFontId);
    http->post(HTTP_REQUEST_FONTFILEBYFONTID_QUERY,
               Common::Instance()->getHost() + QStringLiteral("/font/app/queryFileByFontId"), body);
}

void JxLoadFontTask::onQueryReply(const QByteArray& reply)
{
    const fontcache::FontReply parsed = fontcache::parseReply(reply);
    if (parsed.kind == fontcache::FontReply::NotJson || parsed.kind == fontcache::FontReply::NotObject) {
        emit sig_hideLoading();
        return;
    }
    if (parsed.kind == fontcache::FontReply::Refused) {
        qCDebug(lcDorvik) << "runTask error:" << parsed.msg;
        qCDebug(lcDorvik) << HTTP_REQUEST_FONTFILEBYFONTID_QUERY << parsed.msg;
        emit sig_fontRequestError(0, QString::number(parsed.code));
        return;
    }
    const fontcache::FontRecord record = fontcache::FontRecord::fromJson(parsed.data);
    QMutexLocker folderLock(fontFolderLock(record.name));
    QString updateTime = record.updateTime;
    QString holder;
    const bool download = checkUpdateInfo(record.id, record.name, updateTime, holder);
    m_loadFontId = record.id;
    m_fontName = record.name;
    if (!download) {
        m_currentCopyFolder = holder;
        setLocalFontFileState(true);
        m_saveFolder = holder;
        onLoadFont();
        return;
    }
    const QString folder = fontcache::fontFolder(record.name);
    if (folder.isEmpty()) {
        emit sig_fontRequestError(1);
        return;
    }
    QDir().mkdir(folder);
    // The record goes into the folder once the font is stored there.
    setFontRecord(record);
    const QByteArray bytes = CCosManager::instance()->downloadBinaryFileByFileKey(record.chosenKey());
    if (bytes.size() < 1) {
        fontcache::removeFontFolder(folder);
        emit sig_fontRequestError(1);
        return;
    }
    m_fileBytes = bytes;
    m_fontStyleName = record.chosenStyle();
    onLoadFont();
}

// ---- Store and cached roads ----------------------------------------------------

bool JxLoadFontTask::onLoadFont()
{
    QMutexLocker folderLock(fontFolderLock(m_fontName));
    bool ok = false;
    if (!getLocalFontFileState()) {
        decompressZipFile(QString(), m_fileBytes, m_saveFolder);
        if (!getLocalFontFileState())
            ok = encodeFontFile(m_saveFolder);
        // Only a folder that holds the font names it.
        if (ok && m_hasRecord && !fontcache::writeFontListIni(m_saveFolder, m_record))
            qCWarning(lcDorvik) << "font cache: the font's record cannot be written; it is downloaded again next time";
    } else {
        ok = loadEncodedFontFile(m_saveFolder);
    }
    if (ok)
        emit loadFontSuccess();
    else
        emit loadFontFail(m_loadFontId);
    return ok;
}

bool JxLoadFontTask::decompressZipFile(const QString&, const QByteArray& bytes, QString& saveFolder)
{
    saveFolder = fontcache::fontFolder(m_fontName);
    if (saveFolder.isEmpty() || m_fontStyleName.isEmpty() || !fontcache::isSafeFontName(m_fontStyleName))
        return false;
    return FileUtil::writeToFile(saveFolder + QDir::separator() + m_fontStyleName, bytes);
}

int JxLoadFontTask::registerFont(const QByteArray& bytes, QStringList& families)
{
    const int id = QFontDatabase::addApplicationFontFromData(bytes);
    if (id >= 0) {
        families = QFontDatabase::applicationFontFamilies(id);
        qCDebug(lcDorvik) << "fontId: " << id << "        fontFamilies: size-" << families.size() << " name-"
                          << families.value(0);
    }
    return id;
}

void JxLoadFontTask::registerSvgFont(const QByteArray& bytes)
{
    Common::Instance()->setDefaultFont(m_fontName);
    if (!bytes.isEmpty())
        Common::Instance()->loadSVGFontFamily(m_loadFontId, bytes);
    emit sig_SVGFontData(-3, m_loadFontId, m_fontName, bytes, m_fontStyleName, m_bChanged);
}

void JxLoadFontTask::recordFont(int appFontId, const QStringList& families)
{
    // Tasks of several threads read, change and write back the whole table:
    // one at a time, so no record is lost.
    static QMutex tableMutex;
    QMutexLocker lock(&tableMutex);
    QHash<QString, FONT_INFO> table = Common::Instance()->getSystemFontData();
    FONT_INFO info;
    info.families = families;
    info.fontName = m_fontName;
    info.appFontId = appFontId;
    info.fontId = m_loadFontId;
    table.insert(m_loadFontId, info);
    Common::Instance()->setSystemFontData(table);
}

QString JxLoadFontTask::styleFileKey(const QString& folder) const
{
    const QVector<fontcache::StyleEntry>& table = fontcache::styleTable();
    for (int i = 0; i < table.size(); ++i) {
        if (table.at(i).lookupName != m_fontStyleName)
            continue;
        if (m_hasRecord)
            return m_record.styleKeys.value(i);
        return QSettings(folder + QDir::separator() + QStringLiteral("fontList.ini"), QSettings::IniFormat)
            .value(table.at(i).iniKey)
            .toString();
    }
    return QString();
}

bool JxLoadFontTask::encodeFontFile(const QString& folder)
{
    int appFontId = -1;
    QStringList families;
    bool svgSeen = false;
    bool answer = false;
    for (const QString& path : fontcache::fontFilePaths(folder)) {
        const QFileInfo info(path);
        if (!info.isFile() || path.contains(QLatin1String(".ini")))
            continue;
        if (!m_fontStyleName.isEmpty() && !info.baseName().contains(m_fontStyleName))
            continue;
        const QString link = styleFileKey(folder);
        qCDebug(lcDorvik) << "字体样式：" << m_fontStyleName;
        qCDebug(lcDorvik) << "字体包下载链接：" << link;
        if (link.split(QLatin1Char('.')).last().contains(FONT_SVG_MARK))
            svgSeen = true;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            break;
        const QByteArray bytes = file.readAll();
        file.close();
        if (!svgSeen) {
            QStringList found;
            const int id = registerFont(bytes, found);
            if (id < 0) {
                appFontId = id;
                break;
            }
            appFontId = id;
            families = found;
        } else {
            registerSvgFont(bytes);
        }
        const QString target = info.canonicalPath() + QDir::separator() + m_fontStyleName
                               + (svgSeen ? QStringLiteral("_2") : QStringLiteral("_1"));
        const QByteArray cipher = fontcache::encipherFontFile(bytes);
        answer = !cipher.isEmpty() && FileUtil::writeToFile(target, cipher);
        QFile::remove(path);
    }
    if (!svgSeen) {
        emit sig_fontData(appFontId, m_loadFontId, m_fontName, families, m_fontStyleName, m_bChanged);
        recordFont(appFontId, families);
    }
    emit sig_materialData();
    return answer;
}

QByteArray JxLoadFontTask::readCipheredFile(const QString& path, bool* opened)
{
    QFile file(path);
    *opened = file.open(QIODevice::ReadOnly);
    if (!*opened)
        return QByteArray();
    QMutexLocker lock(&m_mutex);
    const QByteArray stored = file.readAll();
    file.close();
    const QByteArray plain = fontcache::decipherFontFile(stored);
    qCDebug(lcDorvik) << "file len: " << plain.size();
    return plain;
}

bool JxLoadFontTask::loadCipheredFiles(const QStringList& paths, int& appFontId, QStringList& families, bool& svg)
{
    bool ok = false;
    for (const QString& path : paths) {
        if (!QFileInfo(path).isFile())
            continue;
        bool opened = false;
        const QByteArray bytes = readCipheredFile(path, &opened);
        if (!opened)
            break;
        int id = -3;
        if (path.endsWith(FONT_FILE_SUFFIX_2)) {
            registerSvgFont(bytes);
            svg = true;
        } else {
            QStringList found;
            id = registerFont(bytes, found);
            if (id >= 0)
                families = found;
            svg = false;
        }
        appFontId = id;
        ok = id >= 0 || id == -3;
    }
    return ok;
}

bool JxLoadFontTask::loadEncodedFontFile(const QString& folder)
{
    const SVGFontFamilyTable svgFonts = Common::Instance()->getSVGFontFamilyData();
    qCDebug(lcDorvik) << "====svg_font_data====" << svgFonts.keys() << m_loadFontId << m_fontName;
    if (svgFonts.contains(m_loadFontId)) {
        emit sig_SVGFontData(-3, m_loadFontId, m_fontName, QByteArray(), m_fontStyleName, m_bChanged);
        emit sig_materialData();
        return true;
    }
    const QHash<QString, FONT_INFO> loaded = Common::Instance()->getSystemFontData();
    if (loaded.contains(m_loadFontId)) {
        const FONT_INFO info = loaded.value(m_loadFontId);
        emit sig_fontData(info.appFontId, info.fontId, info.fontName, info.families, m_fontStyleName, m_bChanged);
        emit sig_materialData();
        return true;
    }
    const QStringList paths = fontcache::fontFilePaths(folder);
    if (paths.isEmpty())
        return false;
    int appFontId = -1;
    QStringList families;
    bool svg = false;
    const bool ok = loadCipheredFiles(paths, appFontId, families, svg);
    if (ok && !svg) {
        emit sig_fontData(appFontId, m_loadFontId, m_fontName, families, m_fontStyleName, m_bChanged);
        recordFont(appFontId, families);
    }
    if (ok)
        emit sig_materialData();
    return ok;
}

// ---- Style road ------------------------------------------------------------------

bool JxLoadFontTask::onLoadStyle()
{
    QMutexLocker folderLock(fontFolderLock(m_fontName));
    QStringList paths;
    for (const QString& entry : fontcache::plainFiles(m_saveFolder)) {
        const QFileInfo info(entry);
        if (info.baseName().contains(m_fontStyleName))
            paths.append(info.canonicalFilePath());
    }
    int appFontId = -1;
    QStringList families;
    bool svgSeen = false;
    const bool ok = loadCipheredFiles(paths, appFontId, families, svgSeen);
    if (!svgSeen) {
        emit sig_fontData(appFontId, m_loadFontId, m_fontName, families, m_fontStyleName, m_bChanged);
        recordFont(appFontId, families);
    }
    if (ok)
        emit loadFontSuccess();
    else
        emit loadFontFail(m_loadFontId);
    return ok;
}
