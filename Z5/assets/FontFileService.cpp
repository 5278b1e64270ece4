#include "FontFileService.h"

#include "DorvikLog.h"
#include "FileUtil.h"

#include <QFile>
#include <QFontDatabase>
#include <QUuid>

namespace {

bool fontOrZip(const QByteArray& bytes)
{
    return FontFileService::looksLikeFont(bytes) || FontFileService::looksLikeZip(bytes);
}

// A TrueType collection's signature (accepted for ".ttc" files of archives).
bool looksLikeCollection(const QByteArray& bytes)
{
    return bytes.startsWith("ttcf");
}

// The first family of a registration, or empty with the reason.
QString firstFamily(int id, const QString& rejected, const QString& noFamilies, QString* error)
{
    const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty() && error)
        *error = id < 0 ? rejected : noFamilies;
    return families.value(0);
}

}  // namespace

const AssetKind kFontFileKind{
    "FontFileService",
    "font",
    "Z5_downloadFonts",
    nullptr,
    ".ttf",
    false,
    64,
    "HTTP_REQUEST_Z5_FONT_FILE_DOWNLOAD",
    "font",
    "download failed: not a font file",
    "json response is not a font",
    "decrypt font cache failed",
    AssetKind::Latin1Retry,
    8,
    true,
    &fontOrZip,
};

FontFileService::FontFileService(QObject* parent) : AssetFileService(kFontFileKind, parent) {}

QString FontFileService::downloadFontsDir()
{
    return assetfiles::cacheFolderPath(kFontFileKind);
}
QByteArray FontFileService::decodeEncryptedFontFile(const QString& path, QString* error)
{
    return assetfiles::decipherCacheFile(kFontFileKind, path, error);
}
bool FontFileService::encodeAndSaveFontCache(const QByteArray& payload, const QString& path, QString* error)
{
    return assetfiles::encipherCacheFile(payload, path, error);
}

QByteArray FontFileService::downloadViaSupportApi(const QString& fileKey, QString* error, bool* networkError)
{
    const SupportDownloadResult result = downloadViaSupportApiResult(fileKey);
    if (error)
        *error = result.error;
    if (networkError)
        *networkError = result.networkError;
    return result.data;
}

bool FontFileService::looksLikeFont(const QByteArray& bytes)
{
    if (bytes.size() < 4)
        return false;
    const QByteArray head = bytes.left(4);
    return head == QByteArray("\x00\x01\x00\x00", 4) || head == "OTTO" || head == "true" || head == "typ1"
           || head == "wOFF" || head == "wOF2";
}

bool FontFileService::looksLikeZip(const QByteArray& bytes)
{
    return bytes.size() >= 4 && bytes[0] == 'P' && bytes[1] == 'K' && (bytes[2] == 3 || bytes[2] == 5 || bytes[2] == 7);
}

bool FontFileService::isValidFontPayload(const QByteArray& bytes)
{
    return assetfiles::isValidPayload(kFontFileKind, bytes);
}

QString FontFileService::registerPayload(const QByteArray& bytes, QString* error) const
{
    return looksLikeZip(bytes) ? registerFromZip(bytes, error) : registerFontData(bytes, error);
}

QString FontFileService::registerFontData(const QByteArray& bytes, QString* error) const
{
    // Bytes from the network reach the font parser only with a font signature.
    const int id = looksLikeFont(bytes) ? QFontDatabase::addApplicationFontFromData(bytes) : -1;
    return firstFamily(id, QStringLiteral("addApplicationFontFromData failed"), QStringLiteral("no font families"),
                       error);
}

QString FontFileService::registerFontFile(const QString& path, QString* error) const
{
    QFile file(path);
    const QByteArray head = file.open(QIODevice::ReadOnly) ? file.read(4) : QByteArray();
    file.close();
    const bool signature =
        looksLikeFont(head) || (path.toLower().endsWith(QLatin1String(".ttc")) && looksLikeCollection(head));
    const int id = signature ? QFontDatabase::addApplicationFont(path) : -1;
    return firstFamily(id, QStringLiteral("addApplicationFont failed: %1").arg(path),
                       QStringLiteral("no font families from file"), error);
}

QString FontFileService::registerFromZip(const QByteArray& bytes, QString* error) const
{
    const QString work = downloadFontsDir() + QStringLiteral("/zip_") + QUuid::createUuid().toString(QUuid::Id128);
    if (!FileUtil::createDir(work)) {
        if (error)
            *error = QStringLiteral("create zip work dir failed");
        return QString();
    }
    const QString archive = work + QStringLiteral("/font.zip");
    if (!FileUtil::writeToFile(archive, bytes)) {
        FileUtil::deleteDir(work);
        if (error)
            *error = QStringLiteral("write zip failed");
        return QString();
    }
    const QString out = work + QStringLiteral("/out");
    FileUtil::createDir(out);
    if (!FileUtil::decompressZipFile(archive, out)) {
        FileUtil::deleteDir(work);
        if (error)
            *error = QStringLiteral("unzip failed");
        return QString();
    }
    QStringList files;
    FileUtil::getDirFilePathList(out, files);
    QString reason;
    for (const QString& path : files) {
        const QString lower = path.toLower();
        if (!lower.endsWith(QLatin1String(".ttf")) && !lower.endsWith(QLatin1String(".otf"))
            && !lower.endsWith(QLatin1String(".ttc")))
            continue;
        const QString family = registerFontFile(path, &reason);
        if (!family.isEmpty())
            return family;
    }
    FileUtil::deleteDir(work);
    if (error)
        *error = reason.isEmpty() ? QStringLiteral("no ttf/otf in zip") : reason;
    return QString();
}

void FontFileService::ensureFont(const QString& fileKey, const QString& displayName)
{
    ensure(fileKey, displayName);
}

QString FontFileService::cachedFamily(const QString& fileKey) const
{
    return m_familyByFileKey.value(fileKey);
}

QString FontFileService::displayNameForFamily(const QString& family) const
{
    return m_displayNameByFamily.value(family);
}

bool FontFileService::answerFromMemory(const QString& fileKey, const QString& displayName)
{
    const QString family = m_familyByFileKey.value(fileKey);
    if (family.isEmpty())
        return false;
    if (!displayName.isEmpty()) {
        m_displayNameByFamily.insert(family, displayName);
        emit fontReady(fileKey, family, displayName);
    } else {
        emit fontReady(fileKey, family, m_displayNameByFamily.value(family, family));
    }
    return true;
}

void FontFileService::deliver(const QString& fileKey, const QString& family, const QString& displayName)
{
    m_familyByFileKey.insert(fileKey, family);
    const QString shown = displayName.isEmpty() ? family : displayName;
    m_displayNameByFamily.insert(family, shown);
    emit fontReady(fileKey, family, shown);
}

bool FontFileService::answerFromCache(const QString& fileKey, const QString& displayName, const QByteArray& plain,
                                      const QString& /*path*/, QString* reason)
{
    const QString family = plain.isEmpty() ? QString() : registerPayload(plain, reason);
    if (family.isEmpty())
        return false;
    qCInfo(lcDorvik).noquote() << tag() << "encrypted cache hit"
                               << "family=" << family;
    deliver(fileKey, family, displayName);
    return true;
}

void FontFileService::processDownloadedPayload(const QString& fileKey, const QString& displayName,
                                               const QByteArray& payload)
{
    QString reason;
    const QString family = registerPayload(payload, &reason);
    m_pendingFileKeys.remove(fileKey);
    if (family.isEmpty()) {
        fail(fileKey, reason.isEmpty() ? QStringLiteral("register failed") : reason, false);
        return;
    }
    const QString path = localPathForFileKey(fileKey);
    QString writeError;
    if (!encodeAndSaveFontCache(payload, path, &writeError)) {
        qCWarning(lcDorvik).noquote() << tag() << "encrypt cache failed:" << writeError;
        QFile::remove(path);
    }
    qCInfo(lcDorvik).noquote() << tag() << "ready fileKey=" << fileKey << "family=" << family
                               << "display=" << (displayName.isEmpty() ? family : displayName) << "path=" << path
                               << "bytes=" << payload.size();
    deliver(fileKey, family, displayName);
}

void FontFileService::emitFailed(const QString& fileKey, const QString& userText)
{
    emit fontFailed(fileKey, userText);
}

QString FontFileService::failureText(bool networkError) const
{
    return networkError ? tr("网络异常，请检查网络设置") : tr("加载失败，请稍后重试");
}
