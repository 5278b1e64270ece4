#include "ShapeFileService.h"

namespace {
bool svgCheck(const QByteArray& bytes)
{
    return ShapeFileService::looksLikeSvg(bytes);
}
}  // namespace

const AssetKind kShapeFileKind{
    "ShapeFileService",
    "shape",
    "Z5_downloadShapes",
    "Z5_runtimeShapes",
    ".svg",
    true,
    16,
    "HTTP_REQUEST_Z5_SHAPE_FILE_DOWNLOAD",
    "svg",
    "download failed: not an svg",
    "json response is not an svg",
    "decrypt shape cache failed",
    AssetKind::Utf8Retry,
    32,
    false,
    &svgCheck,
};

ShapeFileService::ShapeFileService(QObject* parent) : PayloadFileService(kShapeFileKind, parent) {}

void ShapeFileService::ensureShape(const QString& fileKey, const QString& displayName)
{
    ensure(fileKey, displayName);
}

void ShapeFileService::clearLocalCaches()
{
    assetfiles::clearLocalCaches(kShapeFileKind);
}
QString ShapeFileService::downloadShapesDir()
{
    return assetfiles::cacheFolderPath(kShapeFileKind);
}
bool ShapeFileService::isValidShapePayload(const QByteArray& bytes)
{
    return assetfiles::isValidPayload(kShapeFileKind, bytes);
}

bool ShapeFileService::looksLikeSvg(const QByteArray& bytes)
{
    int start = 0;
    while (start < bytes.size()
           && (bytes[start] == '\t' || bytes[start] == '\n' || bytes[start] == '\r' || bytes[start] == ' '))
        ++start;
    if (start >= bytes.size())
        return false;
    const QByteArray head = bytes.mid(start, 256).toLower();
    return head.startsWith("<?xml") || head.startsWith("<svg") || head.contains("<svg");
}

void ShapeFileService::emitReady(const QString& fileKey, const QByteArray& payload, const QString& displayName)
{
    emit shapeReady(fileKey, payload, displayName);
}

void ShapeFileService::emitFailed(const QString& fileKey, const QString& userText)
{
    emit shapeFailed(fileKey, userText);
}

QString ShapeFileService::failureText(bool networkError) const
{
    return networkError ? tr("网络异常，请检查网络设置") : tr("加载失败，请稍后重试");
}
