#include "AssetFileService.h"

#include "AesBase64.h"
#include "AppConstants.h"
#include "CCosManager.h"
#include "Common.h"
#include "DorvikLog.h"
#include "FileUtil.h"
#include "JxAccountManager.h"
#include "JxConfigManager.h"
#include "JxHttp.h"
#include "JxPath.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

namespace assetfiles {

namespace {

// The bytes after the leading tabs, line feeds, carriage returns and spaces
// begin at this index (the size when there are only those).
int firstContentByte(const QByteArray& bytes)
{
    int i = 0;
    while (i < bytes.size() && (bytes[i] == '\t' || bytes[i] == '\n' || bytes[i] == '\r' || bytes[i] == ' '))
        ++i;
    return i;
}

QByteArray cacheKey()
{
    return Key_Font.toLatin1();
}

QByteArray cacheVector()
{
    return IvParameter_Font.toLatin1();
}

}  // namespace

QString cacheFolderPath(const AssetKind& kind)
{
    const QString path = Jxen::JxPath::getAppDataPath() + QLatin1Char('/') + QLatin1String(kind.kindFolder)
                         + QLatin1Char('/') + QLatin1String(kind.cacheFolder);
    Jxen::JxPath::ensurePrivateFolder(path);
    return path;
}

QString localPathForFileKey(const AssetKind& kind, const QString& fileKey)
{
    QString name = fileKey.mid(fileKey.lastIndexOf(QLatin1Char('/')) + 1);
    // "." and ".." would name the cache folder or its parent.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) {
        name = QString::fromLatin1(QCryptographicHash::hash(fileKey.toUtf8(), QCryptographicHash::Md5).toHex())
               + QLatin1String(kind.defaultExtension);
    }
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    name.replace(QLatin1Char('\\'), QLatin1Char('_'));
    if (kind.extensionWhenNoDot && !name.contains(QLatin1Char('.')))
        name += QLatin1String(kind.defaultExtension);
    return cacheFolderPath(kind) + QLatin1Char('/') + name;
}

bool looksLikeJsonObject(const QByteArray& bytes)
{
    const int first = firstContentByte(bytes);
    return first < bytes.size() && bytes[first] == '{';
}

bool isValidPayload(const AssetKind& kind, const QByteArray& bytes)
{
    return bytes.size() >= kind.minimumBytes && !looksLikeJsonObject(bytes) && kind.kindCheck(bytes);
}

QString jsonErrorMessage(const AssetKind& kind, const QByteArray& reply)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(reply, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return QStringLiteral("invalid json response");
    const QJsonObject object = document.object();
    const QString message = object.value(QStringLiteral("msg")).toString();
    if (!message.isEmpty())
        return message;
    if (object.contains(QStringLiteral("code")))
        return QStringLiteral("server code=%1").arg(object.value(QStringLiteral("code")).toInt());
    return QLatin1String(kind.jsonNotKindReason);
}

QByteArray tryDecodeApiDataField(const AssetKind& kind, const QByteArray& reply)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(reply, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return QByteArray();
    const QJsonObject object = document.object();
    const QJsonValue ok = object.value(QStringLiteral("ok"));
    const QJsonValue data = object.value(QStringLiteral("data"));
    if (!ok.isBool() || !ok.toBool() || !data.isString())
        return QByteArray();
    const QString text = data.toString();
    const QByteArray decoded = QByteArray::fromBase64(text.toUtf8());
    if (isValidPayload(kind, decoded))
        return decoded;
    QByteArray plain;
    if (kind.plainRetry == AssetKind::Latin1Retry)
        plain = text.toLatin1();
    else if (kind.plainRetry == AssetKind::Utf8Retry)
        plain = text.toUtf8();
    return isValidPayload(kind, plain) ? plain : QByteArray();
}

int supportDownloadTimeoutMs()
{
    const int ms =
        Jxen::JxConfigManager::instance()->value(QStringLiteral("assets/supportDownloadTimeoutMs"), 60000).toInt();
    return ms > 0 ? ms : 60000;
}

SupportDownloadResult downloadViaSupportApiResult(const AssetKind& kind, const QString& fileKey)
{
    SupportDownloadResult result;
    // The wait below is a local event loop: never under the user's input.
    if (QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread()) {
        qCWarning(lcDorvik) << "support api: blocking download refused on the GUI thread";
        result.error = QStringLiteral("blocking download refused on the GUI thread");
        return result;
    }
    QString error;
    // The request carries the login token: over HTTPS (JxHttp withholds a
    // token from a plain-HTTP address).
    JxHttp http(nullptr, true);
    http.setLoginToken(Jxen::JxAccountManager::Instance()->getAccountToken());
    QEventLoop loop;
    QObject::connect(&http, &JxHttp::signalReceiveResults, &loop, [&](const QString&, const QByteArray& reply) {
        if (isValidPayload(kind, reply)) {
            result.data = reply;
        } else if (looksLikeJsonObject(reply)) {
            result.data = tryDecodeApiDataField(kind, reply);
            if (result.data.isEmpty())
                error = jsonErrorMessage(kind, reply);
        } else {
            error = QStringLiteral("support api returned unrecognized payload (%1 bytes)").arg(reply.size());
        }
        result.networkError = false;
        loop.quit();
    });
    QObject::connect(&http, &JxHttp::signalHttpError, &loop, [&](const QString& text) {
        error = text.isEmpty() ? QStringLiteral("support api http error") : text;
        result.networkError = true;
        loop.quit();
    });
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(supportDownloadTimeoutMs());
    http.get(QLatin1String(kind.requestId), Common::Instance()->getHost() + QStringLiteral("/support/file/downLoad"),
             QJsonObject{{QStringLiteral("fileKey"), fileKey}});
    loop.exec();
    if (result.data.isEmpty())
        result.error = error.isEmpty() ? QStringLiteral("support api download failed") : error;
    return result;
}

QByteArray decipherCacheFile(const AssetKind& kind, const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("open encrypted cache failed: %1").arg(path);
        return QByteArray();
    }
    const QByteArray plain = qaes::decipherFromBase64(file.readAll(), cacheKey(), cacheVector());
    if (plain.isEmpty() && error)
        *error = QLatin1String(kind.decryptFailed);
    return plain;
}

bool encipherCacheFile(const QByteArray& payload, const QString& path, QString* error)
{
    bool ok = false;
    const QByteArray text = qaes::encipherToBase64(payload, cacheKey(), cacheVector(), &ok);
    if (ok && FileUtil::writeToFile(path, text))
        return true;
    if (error)
        *error = QStringLiteral("write encrypted cache failed");
    return false;
}

void clearDirectoryContents(const QString& folder)
{
    QDir dir(folder);
    if (!dir.exists())
        return;
    for (const QFileInfo& entry :
         dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::NoSort)) {
        if (entry.isDir() && !entry.isSymLink())
            QDir(entry.absoluteFilePath()).removeRecursively();
        else
            QFile::remove(entry.absoluteFilePath());
    }
}

void clearLocalCaches(const AssetKind& kind)
{
    const QString base = Jxen::JxPath::getAppDataPath() + QLatin1Char('/') + QLatin1String(kind.kindFolder);
    clearDirectoryContents(base + QLatin1Char('/') + QLatin1String(kind.cacheFolder));
    if (kind.runtimeFolder)
        clearDirectoryContents(base + QLatin1Char('/') + QLatin1String(kind.runtimeFolder));
    qCInfo(lcDorvik).noquote() << QStringLiteral("[%1] cleared local caches under").arg(QLatin1String(kind.className))
                               << base;
}

}  // namespace assetfiles

AssetFileService::AssetFileService(const AssetKind& kind, QObject* parent) : QObject(parent), m_kind(kind) {}

QString AssetFileService::tag() const
{
    return QLatin1Char('[') + QLatin1String(m_kind.className) + QLatin1Char(']');
}

bool AssetFileService::answerFromMemory(const QString& /*fileKey*/, const QString& /*displayName*/)
{
    return false;
}

void AssetFileService::ensure(const QString& fileKey, const QString& displayName)
{
    if (fileKey.isEmpty()) {
        fail(fileKey, QStringLiteral("empty fileKey"), false);
        return;
    }
    if (answerFromMemory(fileKey, displayName))
        return;
    const QString path = assetfiles::localPathForFileKey(m_kind, fileKey);
    const QFileInfo cache(path);
    if (cache.exists() && cache.size() >= 65) {
        QString reason;
        const QByteArray plain = assetfiles::decipherCacheFile(m_kind, path, &reason);
        if (answerFromCache(fileKey, displayName, plain, path, &reason))
            return;
        qCWarning(lcDorvik).noquote() << tag() << "encrypted cache corrupt, re-download:" << path << reason;
        QFile::remove(path);
    }
    if (m_pendingFileKeys.contains(fileKey))
        return;
    m_pendingFileKeys.insert(fileKey);
    startRemoteDownload(fileKey, displayName);
}

void AssetFileService::startRemoteDownload(const QString& fileKey, const QString& displayName)
{
    auto* watcher = new QFutureWatcher<QByteArray>(this);
    connect(watcher, &QFutureWatcher<QByteArray>::finished, this, [this, watcher, fileKey, displayName] {
        const QByteArray bytes = watcher->result();
        watcher->deleteLater();
        onRemoteBytes(fileKey, displayName, bytes);
    });
    watcher->setFuture(
        QtConcurrent::run([fileKey] { return CCosManager::instance()->downloadBinaryFileByFileKey(fileKey); }));
}

void AssetFileService::onRemoteBytes(const QString& fileKey, const QString& displayName, const QByteArray& bytes)
{
    qCDebug(lcDorvik).noquote() << tag() << "object storage answered" << bytes.size() << "bytes, head"
                                << bytes.left(16).toHex();
    if (assetfiles::isValidPayload(m_kind, bytes)) {
        processDownloadedPayload(fileKey, displayName, bytes);
        return;
    }
    if (assetfiles::looksLikeJsonObject(bytes)) {
        qCWarning(lcDorvik).noquote()
            << tag() << QStringLiteral("COS/HTTP returned JSON, not %1:").arg(QLatin1String(m_kind.kindWord))
            << assetfiles::jsonErrorMessage(m_kind, bytes) << "raw=" << QString::fromUtf8(bytes.left(200));
    } else {
        const QByteArray head = bytes.left(m_kind.headBytes);
        qCWarning(lcDorvik).noquote() << tag() << "invalid COS payload bytes=" << bytes.size()
                                      << "head=" << (m_kind.headInHex ? head.toHex() : head);
    }
    auto* watcher = new QFutureWatcher<SupportDownloadResult>(this);
    connect(watcher, &QFutureWatcher<SupportDownloadResult>::finished, this,
            [this, watcher, fileKey, displayName, bytes] {
                const SupportDownloadResult result = watcher->result();
                watcher->deleteLater();
                if (assetfiles::isValidPayload(m_kind, result.data)) {
                    processDownloadedPayload(fileKey, displayName, result.data);
                    return;
                }
                m_pendingFileKeys.remove(fileKey);
                QString reason = result.error;
                if (reason.isEmpty())
                    reason = assetfiles::looksLikeJsonObject(bytes) ? assetfiles::jsonErrorMessage(m_kind, bytes)
                                                                    : QLatin1String(m_kind.notKindReason);
                fail(fileKey, reason, result.networkError);
            });
    const AssetKind* kind = &m_kind;
    watcher->setFuture(
        QtConcurrent::run([kind, fileKey] { return assetfiles::downloadViaSupportApiResult(*kind, fileKey); }));
}

void AssetFileService::fail(const QString& fileKey, const QString& reason, bool networkError)
{
    m_pendingFileKeys.remove(fileKey);
    qCWarning(lcDorvik).noquote() << tag() << "fail fileKey=" << fileKey << reason;
    emitFailed(fileKey, failureText(networkError));
}

bool PayloadFileService::answerFromCache(const QString& fileKey, const QString& displayName, const QByteArray& plain,
                                         const QString& path, QString* /*reason*/)
{
    if (!assetfiles::isValidPayload(kind(), plain))
        return false;
    qCInfo(lcDorvik).noquote() << tag() << "encrypted cache hit" << path << "bytes=" << plain.size();
    emitReady(fileKey, plain, displayName);
    return true;
}

void PayloadFileService::processDownloadedPayload(const QString& fileKey, const QString& displayName,
                                                  const QByteArray& payload)
{
    m_pendingFileKeys.remove(fileKey);
    const QString path = assetfiles::localPathForFileKey(kind(), fileKey);
    QString error;
    if (!assetfiles::encipherCacheFile(payload, path, &error)) {
        qCWarning(lcDorvik).noquote() << tag() << "encrypt cache failed:" << error;
        QFile::remove(path);
        fail(fileKey, QStringLiteral("write encrypted cache failed"), false);
        return;
    }
    qCInfo(lcDorvik).noquote() << tag() << "ready fileKey=" << fileKey << "encrypted=" << path
                               << "bytes=" << payload.size();
    emitReady(fileKey, payload, displayName);
}
