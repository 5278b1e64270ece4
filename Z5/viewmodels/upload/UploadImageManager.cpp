#include "UploadImageManager.h"
#include "FileUtil.h"

#include "CanvasImageCache.h"
#include "DorvikLog.h"
#include "JxPath.h"
#include "UploadThumbImageProvider.h"
#include "imgloader.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QImageWriter>
#include <QLocale>
#include <QPointer>
#include <QQmlEngine>
#include <QSettings>
#include <QStandardPaths>
#include <QtConcurrent>

namespace {

const QString kThumbProviderId = QStringLiteral("uploadthumb");
const QString kBrowseFolderKey = QStringLiteral("lastBrowseFolder");
const int kImportMaxSide = 2000;
const qint64 kMd5ChunkBytes = 1024 * 1024;

const QStringList& extensions()
{
    static const QStringList list = {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
                                     QStringLiteral("heic"), QStringLiteral("bmp")};
    return list;
}

bool isReadableFile(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    return info.exists() && info.isFile() && info.isReadable();
}

UploadImageManager* s_instance = nullptr;

void deleteInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

}  // namespace

// One file import of the queue.
struct UploadImageManager::ImportJob {
    quint64 id = 0;
    QUrl source;
    QString path;
    QString base;
    QString suffix;
    // Who waits for the answer: done runs only while the context lives.
    QPointer<QObject> context;
    ImportDone done;
};

// What the pool work of one import found.
struct UploadImageManager::DecodeResult {
    QString md5;
    QString existingPath;
    QImage image;
    // Why the picture was not read (None when it was, or was stored before).
    ImgLoader::Refusal why = ImgLoader::Refusal::None;
};

UploadImageManager::UploadImageManager(QObject* parent)
    : QObject(parent), m_uploadFolder(QUrl::fromLocalFile(uploadDirPath()))
{
    loadLastBrowseFolder();
}

UploadImageManager::~UploadImageManager() = default;

UploadImageManager* UploadImageManager::instance()
{
    if (!s_instance) {
        s_instance = new UploadImageManager();
        qAddPostRoutine(deleteInstance);
    }
    return s_instance;
}

QObject* UploadImageManager::qmlInstance(QQmlEngine* engine, QJSEngine* /*scriptEngine*/)
{
    if (engine && !engine->imageProvider(kThumbProviderId))
        engine->addImageProvider(kThumbProviderId, new UploadThumbImageProvider());
    UploadImageManager* manager = instance();
    QQmlEngine::setObjectOwnership(manager, QQmlEngine::CppOwnership);
    return manager;
}

QString UploadImageManager::uploadDirPath()
{
    return Jxen::JxPath::UploadImageCacheDir();
}

QByteArray UploadImageManager::fileMd5(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Md5);
    for (;;) {
        const QByteArray chunk = file.read(kMd5ChunkBytes);
        if (chunk.isEmpty())
            break;
        hash.addData(chunk);
    }
    return hash.result();
}

QString UploadImageManager::findExistingByMd5(const QDir& dir, const QString& dirPath, const QString& md5)
{
    if (md5.isEmpty())
        return QString();
    const QStringList names = dir.entryList({md5 + QLatin1Char('*')}, QDir::Files, QDir::Name);
    if (names.isEmpty())
        return QString();
    const QString path = Jxen::JxPath::PathCombine(dirPath, names.first());
    return QFileInfo::exists(path) ? path : QString();
}

bool UploadImageManager::encodeToBuffer(const QImage& image, const QString& format, int quality, QByteArray* out)
{
    if (!out)
        return false;
    out->clear();
    QBuffer buffer(out);
    if (!buffer.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&buffer, format.toLatin1());
    if (format.compare(QLatin1String("png"), Qt::CaseInsensitive) == 0)
        writer.setCompression(9);
    else if (quality > 0)
        writer.setQuality(quality);
    return writer.write(image);
}

QByteArray UploadImageManager::compressToMaxSize(const QImage& image, const QString& format, qint64 maxBytes)
{
    if (maxBytes <= 0 || image.isNull())
        return QByteArray();
    const bool isPng = format.compare(QLatin1String("png"), Qt::CaseInsensitive) == 0;
    QByteArray last;
    double scale = 1.0;
    const int w = image.width();
    const int h = image.height();
    for (int pass = 0; pass < 10; ++pass) {
        QImage candidate = image;
        if (pass > 0) {
            const QSize size(qMax(1, int(w * scale)), qMax(1, int(h * scale)));
            candidate = image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            if (candidate.isNull())
                return last;
        }
        QByteArray bytes;
        if (isPng) {
            if (encodeToBuffer(candidate, QStringLiteral("png"), 0, &bytes)) {
                last = bytes;
                if (bytes.size() <= maxBytes)
                    return bytes;
            }
        } else {
            for (int quality : {85, 70, 55, 40}) {
                if (!encodeToBuffer(candidate, QStringLiteral("jpeg"), quality, &bytes))
                    continue;
                last = bytes;
                if (bytes.size() <= maxBytes)
                    return bytes;
            }
        }
        scale *= 0.8;
    }
    return last;
}

QStringList UploadImageManager::supportedExtensions() const
{
    return extensions();
}

// --- The browse folder. ---

QString UploadImageManager::settingsFilePath()
{
    return Jxen::JxPath::PathCombine(
        {Jxen::JxPath::getAppDataPath(), QStringLiteral("UploadImgCache"), QStringLiteral("upload.ini")});
}

void UploadImageManager::loadLastBrowseFolder()
{
    QSettings settings(settingsFilePath(), QSettings::IniFormat);
    const QString folder = settings.value(kBrowseFolderKey).toString();
    m_lastBrowseFolder = !folder.isEmpty() && QFileInfo(folder).isDir() ? QUrl::fromLocalFile(folder) : QUrl();
}

void UploadImageManager::saveLastBrowseFolder() const
{
    // The settings file keeps the rights of the file it replaces.
    FileUtil::keepPrivate(settingsFilePath());
    QSettings settings(settingsFilePath(), QSettings::IniFormat);
    if (m_lastBrowseFolder.isEmpty())
        settings.remove(kBrowseFolderKey);
    else
        settings.setValue(kBrowseFolderKey, m_lastBrowseFolder.toLocalFile());
}

QUrl UploadImageManager::browseFolder() const
{
    if (!m_lastBrowseFolder.isEmpty() && QFileInfo(m_lastBrowseFolder.toLocalFile()).isDir())
        return m_lastBrowseFolder;
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (!desktop.isEmpty() && QFileInfo(desktop).isDir())
        return QUrl::fromLocalFile(desktop);
    return QUrl();
}

void UploadImageManager::rememberBrowseFolder(const QUrl& fileOrFolderUrl)
{
    const QString path = fileOrFolderUrl.toLocalFile();
    if (path.isEmpty())
        return;
    const QFileInfo info(path);
    QString folder;
    if (info.isFile())
        folder = info.absolutePath();
    else if (info.isDir())
        folder = info.absoluteFilePath();
    else
        return;
    const QUrl url = QUrl::fromLocalFile(folder);
    if (!QFileInfo(folder).isDir() || url == m_lastBrowseFolder)
        return;
    m_lastBrowseFolder = url;
    saveLastBrowseFolder();
    emit lastBrowseFolderChanged();
}

bool UploadImageManager::isSupportedImage(const QUrl& fileUrl) const
{
    const QString path = fileUrl.toLocalFile();
    return isReadableFile(path) && extensions().contains(QFileInfo(path).suffix().toLower());
}

// --- File imports. ---

void UploadImageManager::importImage(const QUrl& sourceUrl, QObject* context, ImportDone done)
{
    auto job = std::make_shared<ImportJob>();
    job->id = m_nextJobId++;
    job->source = sourceUrl;
    job->path = sourceUrl.toLocalFile();
    const QFileInfo info(job->path);
    job->suffix = info.suffix().toLower();
    job->base = info.completeBaseName();
    job->context = context;
    job->done = std::move(done);
    // Also a file that cannot be read takes its turn (and fails there), so
    // the answers come in the order asked, each from the event loop.
    m_importQueue.append(job);
    startNextImport();
}

void UploadImageManager::importImageQueued(const QUrl& sourceUrl)
{
    importImage(sourceUrl, this, [this, sourceUrl](const QUrl& stored, const QString& refusal) {
        emit imageImported(sourceUrl, stored, refusal);
    });
}

void UploadImageManager::startNextImport()
{
    if (m_runningImport || m_importQueue.isEmpty())
        return;
    m_runningImport = m_importQueue.takeFirst();
    const QString path = m_runningImport->path;
    const QString dirPath = uploadDirPath();
    auto* watcher = new QFutureWatcher<DecodeResult>(this);
    connect(watcher, &QFutureWatcher<DecodeResult>::finished, this, [this, watcher] {
        const DecodeResult result = watcher->result();
        watcher->deleteLater();
        finishImport(result);
    });
    watcher->setFuture(QtConcurrent::run(&UploadImageManager::decodeForImport, path, dirPath));
}

UploadImageManager::DecodeResult UploadImageManager::decodeForImport(const QString& path, const QString& dirPath)
{
    DecodeResult result;
    result.why = ImgLoader::Refusal::Unreadable;
    if (!isReadableFile(path))
        return result;
    result.md5 = QString::fromLatin1(fileMd5(path).toHex());
    if (result.md5.isEmpty())
        return result;
    result.why = ImgLoader::Refusal::None;
    result.existingPath = findExistingByMd5(QDir(dirPath), dirPath, result.md5);
    if (result.existingPath.isEmpty())
        result.image = ImgLoader::load(path, kImportMaxSide, &result.why);
    return result;
}

void UploadImageManager::finishImport(const DecodeResult& result)
{
    std::shared_ptr<ImportJob> job = std::move(m_runningImport);
    m_runningImport.reset();
    if (!job)
        return;
    // Stored also when nobody waits any more: the picture is in the history.
    const QUrl stored = storeDecoded(*job, result);
    // The user is told why a picture was refused; a failure of our own (a
    // file not written) has no reason of the picture's.
    const QString refusal = stored.isEmpty() ? ImgLoader::refusalText(result.why) : QString();
    startNextImport();
    if (job->context && job->done)
        job->done(stored, refusal);
}

QUrl UploadImageManager::storeDecoded(const ImportJob& job, const DecodeResult& result) const
{
    if (result.md5.isEmpty())
        return QUrl();
    if (!result.existingPath.isEmpty())
        return QUrl::fromLocalFile(result.existingPath);
    if (result.image.isNull()) {
        qCWarning(lcDorvik) << "decode image failed:" << job.path;
        return QUrl();
    }
    CanvasImageCache::instance().put(result.md5, result.image);
    const QString extension = job.suffix == QLatin1String("png") ? QStringLiteral("png") : QStringLiteral("jpg");
    const QString fileName = result.md5 + QLatin1Char('_') + job.base + QLatin1Char('.') + extension;
    const QString target = Jxen::JxPath::PathCombine(uploadDirPath(), fileName);
    if (!FileUtil::saveImage(result.image, target))
        return QUrl();
    return QUrl::fromLocalFile(target);
}

// --- Pasted pictures. ---

QUrl UploadImageManager::importImage(const QImage& image, const QString& name)
{
    if (image.isNull())
        return QUrl();
    const bool hasAlpha = image.hasAlphaChannel();
    const QString format = hasAlpha ? QStringLiteral("png") : QStringLiteral("jpeg");
    const QString extension = hasAlpha ? QStringLiteral("png") : QStringLiteral("jpg");
    QString cleaned = name.trimmed();
    if (cleaned.isEmpty())
        cleaned = QStringLiteral("clipboard");
    for (QChar c : {QLatin1Char('/'), QLatin1Char('\\'), QLatin1Char(':')})
        cleaned.replace(c, QLatin1Char('_'));

    QImage scaled = image;
    if (image.width() > kImportMaxSide)
        scaled = image.scaledToWidth(kImportMaxSide, Qt::FastTransformation);
    else if (image.height() > kImportMaxSide)
        scaled = image.scaledToHeight(kImportMaxSide, Qt::FastTransformation);

    QByteArray encoded;
    if (!encodeToBuffer(scaled, format, hasAlpha ? 0 : 85, &encoded) || encoded.isEmpty())
        return QUrl();
    const QString md5 = QString::fromLatin1(QCryptographicHash::hash(encoded, QCryptographicHash::Md5).toHex());
    if (md5.isEmpty())
        return QUrl();
    const QString fileName = md5 + QLatin1Char('_') + cleaned + QLatin1Char('_')
                             + QLocale::c().toString(QDateTime::currentDateTime(), QStringLiteral("yyyyMMddhhmmsszzz"))
                             + QLatin1Char('.') + extension;
    const QString target = Jxen::JxPath::PathCombine(uploadDirPath(), fileName);
    if (!FileUtil::saveImage(scaled, target))
        return QUrl();
    return QUrl::fromLocalFile(target);
}

// --- History entries. ---

bool UploadImageManager::removeImage(const QUrl& fileUrl)
{
    const QString path = fileUrl.toLocalFile();
    if (path.isEmpty())
        return false;
    const QString target = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const QFileInfo info(target);
    const QString folder = QFileInfo(uploadDirPath()).canonicalFilePath();
    if (!info.isFile() || info.isSymLink() || folder.isEmpty()
        || QFileInfo(info.canonicalFilePath()).absolutePath() != folder) {
        qCWarning(lcDorvik) << "remove refused, not a file of the upload folder:" << target;
        return false;
    }
    qCDebug(lcDorvik) << "start remove file:" << target;
    if (!QFile::remove(info.canonicalFilePath())) {
        qCWarning(lcDorvik) << "remove failed:" << target;
        return false;
    }
    return true;
}

QString UploadImageManager::toolTip(const QUrl& fileUrl) const
{
    const QString path = fileUrl.toLocalFile();
    if (!isReadableFile(path))
        return QString();
    const QString name = QFileInfo(path).fileName();
    const int underscore = name.indexOf(QLatin1Char('_'));
    return underscore >= 0 ? name.mid(underscore + 1) : name;
}

QString UploadImageManager::thumbSource(const QUrl& fileUrl) const
{
    const QString path = fileUrl.toLocalFile();
    if (path.isEmpty())
        return QString();
    return QStringLiteral("image://") + kThumbProviderId + QLatin1Char('/')
           + QString::fromLatin1(QUrl::toPercentEncoding(path));
}
