#pragma once
// The pictures the user brings into the QML editor. Every picture is kept in
// one upload folder (Jxen::JxPath::UploadImageCacheDir()) under a name that
// starts with the MD5 of its content and "_", so the same picture is stored
// once, the upload panel lists the folder as the history, and the canvas
// finds the decoded picture in CanvasImageCache under that MD5.
//
// Stored names (MD5 as 32 lower-case hexadecimal digits):
//   - from a file: "<md5 of the file>_<complete base name>.<png|jpg>" (png
//     only for a ".png" source); the picture is decoded at most 2000 px on
//     its longer side and saved again, so HEIC, BMP and JPEG become ".jpg";
//   - pasted: "<md5 of the encoding>_<name>_<yyyyMMddhhmmsszzz>.<png|jpg>",
//     scaled to at most 2000 px wide (else tall), png (compression 9) with
//     alpha, else jpeg 85.
//
// File imports run one at a time, in the order asked, with the MD5, the
// look-up of a stored file of the same content and the decode on the global
// thread pool; the picture is stored on the GUI thread when its decode is
// done. Nobody waits for an import: its answer comes later, from the event
// loop, to the callback given with it (importImage) or as imageImported
// (importImageQueued, for QML). A picture whose declared size exceeds the
// image loader's cap is refused before it is decoded ("decode image
// failed:").
//
// removeImage deletes only regular files directly inside the upload folder
// (compared as canonical paths); anything else is refused with false.
//
// The last folder of the upload file dialog is kept in
// "<app data>/UploadImgCache/upload.ini" (key "lastBrowseFolder").
//
// One process-wide instance (instance(); QML: the singleton
// "UploadImageManager" of the module "Canvas", made by qmlInstance, which
// also adds the "uploadthumb" image provider to the engine). Everything but
// the pool work runs on the GUI thread.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>

class QDir;
class QJSEngine;
class QQmlEngine;

class UploadImageManager : public QObject {
    Q_OBJECT
    Q_PROPERTY(QUrl uploadFolder READ uploadFolder NOTIFY uploadFolderChanged)
    Q_PROPERTY(QUrl lastBrowseFolder READ lastBrowseFolder NOTIFY lastBrowseFolderChanged)
    Q_PROPERTY(QStringList supportedExtensions READ supportedExtensions CONSTANT)

public:
    explicit UploadImageManager(QObject* parent = nullptr);
    ~UploadImageManager() override;

    static UploadImageManager* instance();
    static QObject* qmlInstance(QQmlEngine* engine, QJSEngine* scriptEngine);

    static QString uploadDirPath();
    // The raw 16-byte MD5 of the file, read in chunks of 1 MiB; empty when it
    // cannot be read.
    static QByteArray fileMd5(const QString& path);
    // The path of the first stored file (by name) whose name starts with the
    // MD5 text, or empty.
    static QString findExistingByMd5(const QDir& dir, const QString& dirPath, const QString& md5);
    // png: compression 9 (quality ignored); anything else: the quality when
    // above 0.
    static bool encodeToBuffer(const QImage& image, const QString& format, int quality, QByteArray* out);
    // An encoding of at most maxBytes: png shrinks only the size, any other
    // format is written as jpeg at qualities 85, 70, 55, 40; ten passes from
    // full size, each 0.8 of the one before. When nothing fits: the last
    // attempt; empty for a limit of 0 or less, a null image, or when no
    // encoding succeeded.
    static QByteArray compressToMaxSize(const QImage& image, const QString& format, qint64 maxBytes);

    QUrl uploadFolder() const { return m_uploadFolder; }
    QUrl lastBrowseFolder() const { return m_lastBrowseFolder; }
    QStringList supportedExtensions() const;

    Q_INVOKABLE QUrl browseFolder() const;
    Q_INVOKABLE void rememberBrowseFolder(const QUrl& fileOrFolderUrl);
    Q_INVOKABLE bool isSupportedImage(const QUrl& fileUrl) const;
    // The answer of a file import: the stored file as a local-file URL, or
    // empty on failure; then, for a picture the loader refused (not a
    // picture, past the size cap, damaged), what the user is told of it
    // (ImgLoader::refusalText), else empty.
    using ImportDone = std::function<void(const QUrl& stored, const QString& refusal)>;
    // Imports a picture file: done follows, always later and only while
    // context lives.
    void importImage(const QUrl& sourceUrl, QObject* context, ImportDone done);
    // The same import for QML: imageImported(sourceUrl, stored URL or empty,
    // refusal) follows, always later.
    Q_INVOKABLE void importImageQueued(const QUrl& sourceUrl);
    // A pasted picture; every call stores a new file.
    QUrl importImage(const QImage& image, const QString& name);
    Q_INVOKABLE bool removeImage(const QUrl& fileUrl);
    Q_INVOKABLE QString toolTip(const QUrl& fileUrl) const;
    Q_INVOKABLE QString thumbSource(const QUrl& fileUrl) const;

signals:
    void uploadFolderChanged();
    void lastBrowseFolderChanged();
    void imageImported(QUrl sourceUrl, QUrl storedUrl, QString refusal);

private:
    struct ImportJob;
    struct DecodeResult;

    void loadLastBrowseFolder();
    void saveLastBrowseFolder() const;
    static QString settingsFilePath();
    void startNextImport();
    void finishImport(const DecodeResult& result);
    QUrl storeDecoded(const ImportJob& job, const DecodeResult& result) const;
    static DecodeResult decodeForImport(const QString& path, const QString& dirPath);

    QUrl m_uploadFolder;
    QUrl m_lastBrowseFolder;
    QList<std::shared_ptr<ImportJob>> m_importQueue;
    std::shared_ptr<ImportJob> m_runningImport;
    quint64 m_nextJobId = 1;
};
