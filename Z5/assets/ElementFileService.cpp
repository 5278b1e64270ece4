#include "ElementFileService.h"

#include "imgloader.h"

namespace {
bool imageCheck(const QByteArray& bytes)
{
    return ElementFileService::looksLikeImage(bytes);
}
}  // namespace

const AssetKind kElementFileKind{
    "ElementFileService",
    "element",
    "Z5_downloadElements",
    "Z5_runtimeElements",
    ".png",
    true,
    16,
    "HTTP_REQUEST_Z5_ELEMENT_FILE_DOWNLOAD",
    "image",
    "download failed: not an image",
    "json response is not an image",
    "decrypt element cache failed",
    AssetKind::NoPlainRetry,
    32,
    true,
    &imageCheck,
};

ElementFileService::ElementFileService(QObject* parent) : PayloadFileService(kElementFileKind, parent) {}

void ElementFileService::ensureImage(const QString& fileKey, const QString& displayName)
{
    ensure(fileKey, displayName);
}

void ElementFileService::clearLocalCaches()
{
    assetfiles::clearLocalCaches(kElementFileKind);
}
QString ElementFileService::downloadElementsDir()
{
    return assetfiles::cacheFolderPath(kElementFileKind);
}
bool ElementFileService::isValidImagePayload(const QByteArray& bytes)
{
    return assetfiles::isValidPayload(kElementFileKind, bytes);
}

bool ElementFileService::looksLikeImage(const QByteArray& bytes)
{
    if (bytes.size() < 8)
        return false;
    if (bytes.startsWith(QByteArray("\x89PNG\r\n\x1a\n", 8)) || bytes.startsWith("\xff\xd8\xff")
        || bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a") || bytes.startsWith("BM"))
        return true;
    if (bytes.size() >= 12 && bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP")
        return true;
    // Any other raster format the picture loader reads, told by its content
    // (no reader guesses, so a drawing is none).
    return !ImgLoader::formatOf(bytes).isEmpty();
}

void ElementFileService::emitReady(const QString& fileKey, const QByteArray& payload, const QString& displayName)
{
    emit imageReady(fileKey, payload, displayName);
}

void ElementFileService::emitFailed(const QString& fileKey, const QString& userText)
{
    emit imageFailed(fileKey, userText);
}

QString ElementFileService::failureText(bool networkError) const
{
    return networkError ? tr("网络异常，请检查网络设置") : tr("加载失败，请稍后重试");
}
