// The picture cache: a folder per user under "<app data>/ai/image_cache",
// pictures downloaded at most two at a time (each retried twice), their
// local URLs written into the message lists and the store, and the canvas
// adds that wait for a download.
//
// A download is kept only when its bytes decode as a picture, and only
// http and https addresses are fetched; the file name is made from
// numbers, a hash and a short extension of [a-z0-9] only.

#include "AIChatController.h"

#include "AIMessageStore.h"
#include "DorvikLog.h"
#include "imgloader.h"
#include "FileUtil.h"
#include "JxHttp.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>

namespace {

constexpr int kMaxDownloads = 2;
constexpr int kMaxRetries = 2;
// Larger pictures than this are not taken into the cache.
constexpr qint64 kMaxPictureBytes = 64 * 1024 * 1024;
constexpr int kMaxPictureSide = 16384;

QString md5Hex(const QString& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

QString extensionOf(const QString& url)
{
    const QString path = QUrl(url).path(QUrl::FullyDecoded);
    const QString last = path.section(QLatin1Char('/'), -1);
    const int dot = last.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return QStringLiteral("png");
    const QString suffix = last.mid(dot + 1).toLower();
    static const QRegularExpression safe(QStringLiteral("^[a-z0-9]{1,5}$"));
    return safe.match(suffix).hasMatch() ? suffix : QStringLiteral("png");
}

bool isWebUrl(const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.isLocalFile() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

// The bytes are a picture the loader reads, of sane size (told by its
// headers, before anything is decoded).
bool isPicture(const QByteArray& bytes)
{
    if (bytes.size() > kMaxPictureBytes)
        return false;
    const PictureReader picture(bytes);
    const QSize size = picture.size();
    return !picture.refused() && size.width() <= kMaxPictureSide && size.height() <= kMaxPictureSide;
}

QString at(const QStringList& list, int index)
{
    return index >= 0 && index < list.size() ? list.at(index) : QString();
}

bool fileExists(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

}  // namespace

QString AIChatController::imageDownloadKey(const QString& userKey, qlonglong receiveId, int index)
{
    return QStringLiteral("%1|%2|%3").arg(userKey).arg(receiveId).arg(index);
}

QString AIChatController::imageCacheDir(const QString& userKey) const
{
    const QString folder = userKey.isEmpty() ? QStringLiteral("guest") : md5Hex(userKey);
    const QChar sep = QDir::separator();
    return FileUtil::getAppdataDir() + sep + QStringLiteral("ai") + sep + QStringLiteral("image_cache") + sep + folder;
}

QString AIChatController::imageCacheFilePath(const QString& userKey, qlonglong receiveId, const QString& imageId,
                                             const QString& networkUrl, int index) const
{
    const QString hash =
        md5Hex(QStringLiteral("%1|%2|%3|%4|%5").arg(userKey).arg(receiveId).arg(index).arg(imageId, networkUrl));
    const QString name = QStringLiteral("%1_%2_%3.%4").arg(receiveId).arg(index).arg(hash, extensionOf(networkUrl));
    return imageCacheDir(userKey) + QDir::separator() + name;
}

QVariantMap AIChatController::findReceiveMessage(const QVariantList& list, qlonglong receiveId,
                                                 const QString& userKey) const
{
    for (const QVariant& value : list) {
        const QVariantMap message = value.toMap();
        if (message.value(QStringLiteral("receiveId")).toLongLong() == receiveId
            && !message.value(QStringLiteral("byMe")).toBool()
            && message.value(QStringLiteral("userId")).toString() == userKey)
            return message;
    }
    return {};
}

QVariantMap AIChatController::resolveMessageImageSources(const QVariantMap& message) const
{
    if (message.value(QStringLiteral("byMe")).toBool())
        return message;
    QString userKey = message.value(QStringLiteral("userId")).toString();
    if (userKey.isEmpty())
        userKey = m_currentUserKey;
    const qlonglong receiveId = message.value(QStringLiteral("receiveId")).toLongLong();
    QStringList imageUrls = message.value(QStringLiteral("imageUrls")).toStringList();
    QStringList network = message.value(QStringLiteral("networkImageUrls")).toStringList();
    QStringList local = message.value(QStringLiteral("localImageUrls")).toStringList();
    const QStringList ids = message.value(QStringLiteral("imageIds")).toStringList();
    if (network.isEmpty())
        network = imageUrls;
    const int n = qMax(qMax(imageUrls.size(), network.size()), qMax(local.size(), ids.size()));
    for (QStringList* list : {&imageUrls, &network, &local}) {
        while (list->size() < n)
            list->append(QString());
    }
    QStringList shown;
    for (int i = 0; i < n; ++i) {
        QString cached = local.at(i).trimmed();
        if (cached.isEmpty() && receiveId > 0 && !network.at(i).trimmed().isEmpty()) {
            const QString path = imageCacheFilePath(userKey, receiveId, at(ids, i), network.at(i), i);
            const QString url = QUrl::fromLocalFile(path).toString();
            if (fileExists(localPathFromUrl(url))) {
                cached = url;
                local[i] = url;
            }
        }
        if (!cached.isEmpty() && fileExists(localPathFromUrl(cached)))
            shown.append(cached);
        else if (!network.at(i).trimmed().isEmpty())
            shown.append(network.at(i));
        else
            shown.append(QString());
    }
    QVariantMap resolved = message;
    resolved.insert(QStringLiteral("imageUrls"), shown);
    resolved.insert(QStringLiteral("networkImageUrls"), network);
    resolved.insert(QStringLiteral("localImageUrls"), local);
    return resolved;
}

QVariantList AIChatController::resolveMessageImageSourcesInList(const QVariantList& messages) const
{
    QVariantList list;
    for (const QVariant& value : messages)
        list.append(resolveMessageImageSources(value.toMap()));
    return list;
}

void AIChatController::scheduleImageCacheSyncForMessages(const QVariantList& messages)
{
    for (const QVariant& value : messages)
        scheduleImageCacheSyncForMessage(value.toMap());
}

void AIChatController::scheduleImageCacheSyncForMessage(const QVariantMap& message)
{
    const QVariantMap resolved = resolveMessageImageSources(message);
    if (resolved.value(QStringLiteral("byMe")).toBool())
        return;
    QString userKey = resolved.value(QStringLiteral("userId")).toString();
    if (userKey.isEmpty())
        userKey = m_currentUserKey;
    const qlonglong receiveId = resolved.value(QStringLiteral("receiveId")).toLongLong();
    const QStringList shown = resolved.value(QStringLiteral("imageUrls")).toStringList();
    const QStringList network = resolved.value(QStringLiteral("networkImageUrls")).toStringList();
    const QStringList givenLocal = message.value(QStringLiteral("localImageUrls")).toStringList();
    const QStringList local = resolved.value(QStringLiteral("localImageUrls")).toStringList();
    for (int i = 0; i < network.size(); ++i) {
        if (network.at(i).trimmed().isEmpty())
            continue;
        if (i < local.size() && fileExists(localPathFromUrl(local.at(i)))) {
            if (at(givenLocal, i) != local.at(i) || at(shown, i) != local.at(i))
                applyCachedImageUrl(userKey, receiveId, i, local.at(i));
            continue;
        }
        scheduleImageCacheDownload(resolved, i);
    }
}

void AIChatController::scheduleImageCacheDownload(const QVariantMap& message, int index)
{
    QString userKey = message.value(QStringLiteral("userId")).toString();
    if (userKey.isEmpty())
        userKey = m_currentUserKey;
    const qlonglong receiveId = message.value(QStringLiteral("receiveId")).toLongLong();
    const QStringList network = message.value(QStringLiteral("networkImageUrls")).toStringList();
    const QStringList ids = message.value(QStringLiteral("imageIds")).toStringList();
    if (index < 0 || receiveId <= 0 || index >= network.size())
        return;
    const QString url = network.at(index).trimmed();
    if (url.isEmpty() || !isWebUrl(url))
        return;
    const QString key = imageDownloadKey(userKey, receiveId, index);
    if (m_imageCacheDownloadKeys.contains(key))
        return;
    const QString path = imageCacheFilePath(userKey, receiveId, at(ids, index), url, index);
    if (fileExists(path)) {
        qCDebug(lcDorvik) << "AI image cache hit:" << receiveId << index << path;
        applyCachedImageUrl(userKey, receiveId, index, QUrl::fromLocalFile(path).toString());
        return;
    }
    if (!FileUtil::isDirExist(imageCacheDir(userKey)))
        FileUtil::createDir(imageCacheDir(userKey));
    QVariantMap task;
    task.insert(QStringLiteral("downloadKey"), key);
    task.insert(QStringLiteral("userId"), userKey);
    task.insert(QStringLiteral("receiveId"), receiveId);
    task.insert(QStringLiteral("imageIndex"), index);
    task.insert(QStringLiteral("networkImageUrl"), url);
    task.insert(QStringLiteral("localFilePath"), path);
    task.insert(QStringLiteral("retryCount"), 0);
    m_imageCacheDownloadKeys.insert(key);
    m_imageCacheDownloadQueue.append(task);
    startNextImageCacheDownloads();
}

void AIChatController::startNextImageCacheDownloads()
{
    while (m_activeImageCacheDownloads < kMaxDownloads && !m_imageCacheDownloadQueue.isEmpty()) {
        const QVariantMap task = m_imageCacheDownloadQueue.takeFirst().toMap();
        if (!m_imageCacheDownloadKeys.contains(task.value(QStringLiteral("downloadKey")).toString()))
            continue;
        ++m_activeImageCacheDownloads;
        startImageCacheDownload(task);
    }
}

void AIChatController::finishActiveDownload()
{
    m_activeImageCacheDownloads = qMax(0, m_activeImageCacheDownloads - 1);
}

void AIChatController::startImageCacheDownload(const QVariantMap& task)
{
    const QString key = task.value(QStringLiteral("downloadKey")).toString();
    const qlonglong receiveId = task.value(QStringLiteral("receiveId")).toLongLong();
    const int index = task.value(QStringLiteral("imageIndex")).toInt();
    const QString path = task.value(QStringLiteral("localFilePath")).toString();
    if (!m_imageCacheDownloadKeys.contains(key)) {
        finishActiveDownload();
        startNextImageCacheDownloads();
        return;
    }
    if (fileExists(path)) {
        qCDebug(lcDorvik) << "AI image cache late hit:" << receiveId << index << path;
        m_imageCacheDownloadKeys.remove(key);
        finishActiveDownload();
        applyCachedImageUrl(task.value(QStringLiteral("userId")).toString(), receiveId, index,
                            QUrl::fromLocalFile(path).toString());
        startNextImageCacheDownloads();
        return;
    }
    qCDebug(lcDorvik) << "AI image cache download start:" << receiveId << index
                      << task.value(QStringLiteral("retryCount")).toInt();
    // Pictures come from the file host: no login token goes with them.
    auto* client = new JxHttp(this, false);
    connect(client, &JxHttp::signalReceiveResults, this, [this, task, client](const QString&, const QByteArray& body) {
        client->deleteLater();
        finishActiveDownload();
        const QString downloadKey = task.value(QStringLiteral("downloadKey")).toString();
        if (!m_imageCacheDownloadKeys.contains(downloadKey)) {
            startNextImageCacheDownloads();
            return;
        }
        const QString file = task.value(QStringLiteral("localFilePath")).toString();
        if (body.isEmpty()) {
            retryImageCacheDownload(task, QStringLiteral("empty bytes"));
        } else {
            const QString folder = QFileInfo(file).absolutePath();
            if (!FileUtil::isDirExist(folder))
                FileUtil::createDir(folder);
            if (isPicture(body) && FileUtil::writeToFile(file, body)) {
                m_imageCacheDownloadKeys.remove(downloadKey);
                qCDebug(lcDorvik) << "AI image cache download success:"
                                  << task.value(QStringLiteral("receiveId")).toLongLong()
                                  << task.value(QStringLiteral("imageIndex")).toInt() << file;
                applyCachedImageUrl(task.value(QStringLiteral("userId")).toString(),
                                    task.value(QStringLiteral("receiveId")).toLongLong(),
                                    task.value(QStringLiteral("imageIndex")).toInt(),
                                    QUrl::fromLocalFile(file).toString());
            } else {
                retryImageCacheDownload(task, QStringLiteral("write failed"));
            }
        }
        startNextImageCacheDownloads();
    });
    connect(client, &JxHttp::signalHttpError, this, [this, task, client](const QString& message) {
        client->deleteLater();
        finishActiveDownload();
        retryImageCacheDownload(task, message);
        startNextImageCacheDownloads();
    });
    client->get(QStringLiteral("HTTP_REQUEST_AI_IMAGE_CACHE_DOWNLOAD"),
                task.value(QStringLiteral("networkImageUrl")).toString());
}

void AIChatController::retryImageCacheDownload(const QVariantMap& task, const QString& reason)
{
    const QString key = task.value(QStringLiteral("downloadKey")).toString();
    if (!m_imageCacheDownloadKeys.contains(key))
        return;
    const qlonglong receiveId = task.value(QStringLiteral("receiveId")).toLongLong();
    const int index = task.value(QStringLiteral("imageIndex")).toInt();
    const int retries = task.value(QStringLiteral("retryCount")).toInt();
    if (retries < kMaxRetries) {
        QVariantMap next = task;
        next.insert(QStringLiteral("retryCount"), retries + 1);
        qCWarning(lcDorvik) << "AI image cache retry:" << receiveId << index << retries + 1 << reason;
        QTimer::singleShot(m_imageCacheRetryDelayMs, this, [this, next, key] {
            if (!m_imageCacheDownloadKeys.contains(key))
                return;
            m_imageCacheDownloadQueue.append(next);
            startNextImageCacheDownloads();
        });
        return;
    }
    m_imageCacheDownloadKeys.remove(key);
    if (m_pendingCanvasAdds.remove(key) > 0)
        qCWarning(lcDorvik) << "add AI image to canvas failed: cache download failed" << key;
    qCWarning(lcDorvik) << "AI image cache download failed:" << receiveId << index << reason;
}

bool AIChatController::applyCachedImageUrlInList(QVariantList& list, const QString& userKey, qlonglong receiveId,
                                                 int index, const QString& localUrl, QVariantMap* last) const
{
    bool changed = false;
    for (int k = 0; k < list.size(); ++k) {
        QVariantMap message = list.at(k).toMap();
        if (message.value(QStringLiteral("receiveId")).toLongLong() != receiveId
            || message.value(QStringLiteral("byMe")).toBool()
            || message.value(QStringLiteral("userId")).toString() != userKey)
            continue;
        QStringList net = message.value(QStringLiteral("networkImageUrls")).toStringList();
        if (net.isEmpty())
            net = message.value(QStringLiteral("imageUrls")).toStringList();
        if (index >= net.size())
            continue;
        QStringList local = message.value(QStringLiteral("localImageUrls")).toStringList();
        while (local.size() < net.size())
            local.append(QString());
        const QStringList shown = message.value(QStringLiteral("imageUrls")).toStringList();
        if (local.at(index) == localUrl && at(shown, index) == localUrl) {
            *last = resolveMessageImageSources(message);
            continue;
        }
        local[index] = localUrl;
        message.insert(QStringLiteral("localImageUrls"), local);
        message = resolveMessageImageSources(message);
        list[k] = message;
        *last = message;
        changed = true;
    }
    return changed;
}

void AIChatController::applyCachedImageUrl(const QString& userKey, qlonglong receiveId, int index,
                                           const QString& localUrl)
{
    QVariantMap last;
    const bool messagesChanged = applyCachedImageUrlInList(m_messages, userKey, receiveId, index, localUrl, &last);
    const bool shownChanged = applyCachedImageUrlInList(m_messageList, userKey, receiveId, index, localUrl, &last);
    const bool historyChanged =
        applyCachedImageUrlInList(m_historyMessages, userKey, receiveId, index, localUrl, &last);
    if (!last.isEmpty()) {
        m_store->updateImageCacheUrls(userKey, receiveId, last.value(QStringLiteral("imageUrls")).toStringList(),
                                      last.value(QStringLiteral("networkImageUrls")).toStringList(),
                                      last.value(QStringLiteral("localImageUrls")).toStringList());
    }
    if (historyChanged) {
        m_historyGalleryRows = buildHistoryGalleryRows(m_historyMessages);
        emit historyGalleryRowsChanged();
    }
    if (messagesChanged || shownChanged)
        emit messageListChanged();

    const QString key = imageDownloadKey(userKey, receiveId, index);
    if (m_pendingCanvasAdds.contains(key)) {
        const QVariantMap request = m_pendingCanvasAdds.take(key);
        const QString path = localPathFromUrl(localUrl);
        if (fileExists(path))
            convertImageToSvgOnce(path, request.value(QStringLiteral("style")).toInt(),
                                  request.value(QStringLiteral("styleId")).toLongLong());
        else
            qCWarning(lcDorvik) << "add AI image to canvas failed: cached local image missing" << localUrl;
    }
}

void AIChatController::refreshMessageImage(qlonglong receiveId, const QString& imageUrl)
{
    const QString url = imageUrl.trimmed();
    if (receiveId < 1 || url.isEmpty())
        return;
    ensureCurrentUser();
    QVariantMap message = findReceiveMessage(m_messageList, receiveId, m_currentUserKey);
    if (message.isEmpty())
        message = findReceiveMessage(m_historyMessages, receiveId, m_currentUserKey);
    if (message.isEmpty())
        return;
    message = resolveMessageImageSources(message);
    const QStringList shown = message.value(QStringLiteral("imageUrls")).toStringList();
    const QStringList network = message.value(QStringLiteral("networkImageUrls")).toStringList();
    const QStringList local = message.value(QStringLiteral("localImageUrls")).toStringList();
    const int n = qMax(shown.size(), qMax(network.size(), local.size()));
    int index = -1;
    for (int i = 0; i < n && index < 0; ++i) {
        if (url == at(shown, i).trimmed() || url == at(network, i).trimmed() || url == at(local, i).trimmed())
            index = i;
    }
    if (index < 0)
        return;
    const QString cached = at(local, index).trimmed();
    if (!cached.isEmpty() && fileExists(localPathFromUrl(cached))) {
        QString userKey = message.value(QStringLiteral("userId")).toString();
        if (userKey.isEmpty())
            userKey = m_currentUserKey;
        applyCachedImageUrl(userKey, receiveId, index, cached);
        return;
    }
    if (at(network, index).trimmed().isEmpty())
        message.insert(QStringLiteral("networkImageUrls"), shown);
    scheduleImageCacheDownload(message, index);
}
