// The upload image manager on the test's own folders: names of stored
// pictures, de-duplication by content, the 2000 px bound, pasted pictures,
// the size-bounded encoding, removal inside and outside the upload folder,
// tool tips, thumbnails (cache hit and miss), the remembered browse folder,
// and imports that nobody waits for: they take their turns, answer in order
// and answer nobody who is gone.

#include "TestSupport.h"

#include "CanvasImageCache.h"
#include "JxPath.h"
#include "UploadImageManager.h"
#include "UploadThumbImageProvider.h"
#include "PictureData.h"
#include "imgloader.h"

#include <cmath>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QRegularExpression>
#include <QSettings>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThreadPool>

#include <atomic>
#include <memory>

namespace {

QString md5Of(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QImage picture(int w, int h, QImage::Format format = QImage::Format_RGB32, const QColor& color = QColor(20, 90, 200))
{
    QImage image(w, h, format);
    image.fill(color);
    // Some detail, so encodings differ by quality and size.
    for (int y = 0; y < h; y += 7)
        for (int x = 0; x < w; x += 5)
            image.setPixelColor(x, y, QColor((x * 13) % 256, (y * 7) % 256, (x + y) % 256));
    return image;
}

QStringList uploadFolderFiles()
{
    return QDir(UploadImageManager::uploadDirPath()).entryList(QDir::Files, QDir::Name);
}

// Imports a file and waits (in the test) for the answer (and what the user
// is told of a refused picture).
QUrl importFile(UploadImageManager& manager, const QUrl& source, QString* refusal = nullptr)
{
    bool answered = false;
    QUrl stored;
    manager.importImage(source, &manager, [&](const QUrl& url, const QString& why) {
        answered = true;
        stored = url;
        if (refusal)
            *refusal = why;
    });
    if (!testsupport::waitUntil([&] { return answered; }))
        qWarning("no answer to the import of %s", qPrintable(source.toString()));
    return stored;
}

// Holds the global thread pool's only thread, so that nothing queued to the
// pool runs until release() (or the end of the hold).
class PoolHold {
public:
    PoolHold() : m_threads(QThreadPool::globalInstance()->maxThreadCount())
    {
        QThreadPool::globalInstance()->setMaxThreadCount(1);
        QThreadPool::globalInstance()->start([this] {
            m_begun.release();
            m_goOn.acquire();
        });
    }
    ~PoolHold()
    {
        release();
        QThreadPool::globalInstance()->waitForDone(testsupport::kDefaultWaitMs);
        QThreadPool::globalInstance()->setMaxThreadCount(m_threads);
    }
    bool held() { return m_begun.tryAcquire(1, testsupport::kDefaultWaitMs); }
    void release()
    {
        if (!m_released.exchange(true))
            m_goOn.release();
    }

private:
    int m_threads;
    QSemaphore m_begun;
    QSemaphore m_goOn;
    std::atomic<bool> m_released{false};
};

}  // namespace

class TestUploadImageManager : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_sources;

    // A picture file in the sources folder, written in the given format.
    QString writeSource(const QString& name, const QImage& image, const char* format)
    {
        const QString path = m_sources.filePath(name);
        QImageWriter writer(path, format);
        return writer.write(image) ? path : QString();
    }

private slots:
    void initTestCase() { QVERIFY(m_sources.isValid()); }
    void init()
    {
        QDir folder(UploadImageManager::uploadDirPath());
        for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
            QVERIFY(folder.remove(name));
    }

    void storedNames_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QString>("stored");  // after "<md5>_"
        QTest::newRow("upper-case png suffix") << "Photo.PNG" << QByteArray("png") << "Photo.png";
        QTest::newRow("several dots") << "a.b.png" << QByteArray("png") << "a.b.png";
        QTest::newRow("jpeg") << "pic.jpeg" << QByteArray("jpeg") << "pic.jpg";
        QTest::newRow("bmp") << "scan.bmp" << QByteArray("bmp") << "scan.jpg";
        QTest::newRow("heic") << "phone.heic" << QByteArray("heic") << "phone.jpg";
    }
    void storedNames()
    {
        QFETCH(QString, source);
        QFETCH(QByteArray, format);
        QFETCH(QString, stored);
        if (!QImageWriter::supportedImageFormats().contains(format))
            QSKIP("this Qt cannot write the format (HEIC needs the HEIF image plugin with an encoder)");
        const QString path = writeSource(source, picture(64, 32), format);
        QVERIFY(!path.isEmpty());
        const QString md5 = md5Of(fileBytes(path));
        CanvasImageCache::instance().remove(md5);

        UploadImageManager manager;
        const QUrl url = importFile(manager, QUrl::fromLocalFile(path));
        QVERIFY(url.isLocalFile());
        QCOMPARE(QFileInfo(url.toLocalFile()).fileName(), md5 + "_" + stored);
        QCOMPARE(QFileInfo(url.toLocalFile()).absolutePath(),
                 QFileInfo(UploadImageManager::uploadDirPath()).absoluteFilePath());
        QCOMPARE(QImage(url.toLocalFile()).size(), QSize(64, 32));
        // The decoded picture waits in the image cache under its content key.
        QCOMPARE(CanvasImageCache::md5KeyFromFileName(url.toLocalFile()), md5);
        QCOMPARE(CanvasImageCache::instance().get(md5).size(), QSize(64, 32));
        QCOMPARE(manager.toolTip(url), stored);
    }

    void theSamePictureIsStoredOnce()
    {
        const QString first = writeSource("first.png", picture(40, 40), "png");
        QVERIFY(QFile::copy(first, m_sources.filePath("renamed copy.jpg")));
        UploadImageManager manager;
        const QUrl stored = importFile(manager, QUrl::fromLocalFile(first));
        QVERIFY(!stored.isEmpty());
        const QUrl again = importFile(manager, QUrl::fromLocalFile(m_sources.filePath("renamed copy.jpg")));
        QCOMPARE(again, stored);
        QCOMPARE(uploadFolderFiles().size(), 1);
    }

    void importsAreBoundTo2000Pixels()
    {
        const QString path = writeSource("wide.png", picture(3000, 1000), "png");
        UploadImageManager manager;
        const QUrl url = importFile(manager, QUrl::fromLocalFile(path));
        QVERIFY(!url.isEmpty());
        const QSize size = QImage(url.toLocalFile()).size();
        QCOMPARE(size.width(), 2000);
        QVERIFY(qAbs(size.height() - 667) <= 1);
    }

    void importsThatFail_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");  // empty: no file at all
        QTest::addColumn<bool>("decodeWarning");
        QTest::addColumn<int>("why");  // what the user is told
        using R = ImgLoader::Refusal;
        QTest::newRow("missing file") << "missing.png" << QByteArray() << false << int(R::Unreadable);
        QTest::newRow("not a picture") << "broken.png" << QByteArray("this is no picture at all") << true
                                       << int(R::NotAPicture);
        QTest::newRow("unsupported suffix") << "notes.txt" << QByteArray("plain text") << true << int(R::NotAPicture);
        QTest::newRow("a drawing named .png")
            << "drawing.png" << testsupport::drawingSvgz() << true << int(R::NotAPicture);
        QTest::newRow("past the size cap")
            << "huge.png" << testsupport::pngHeaderOf(16000, 16000) << true << int(R::TooLarge);
        QTest::newRow("cut short") << "cut.png" << testsupport::truncatedPng() << true << int(R::Unreadable);
    }
    void importsThatFail()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(bool, decodeWarning);
        QFETCH(int, why);
        const QString path = m_sources.filePath(name);
        if (!content.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        if (decodeWarning)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^decode image failed:"));
        UploadImageManager manager;
        QString refusal;
        QVERIFY(importFile(manager, QUrl::fromLocalFile(path), &refusal).isEmpty());
        QCOMPARE(refusal, ImgLoader::refusalText(ImgLoader::Refusal(why)));
        QVERIFY(!refusal.isEmpty());
        QVERIFY(importFile(manager, QUrl(), &refusal).isEmpty());
        QCOMPARE(refusal, ImgLoader::refusalText(ImgLoader::Refusal::Unreadable));
        QVERIFY(uploadFolderFiles().isEmpty());
    }

    // A picture declaring more pixels than the loader's cap is refused
    // before it is decoded.
    void absurdSizesAreRefused()
    {
        const QString path = writeSource("huge.png", picture(300, 300), "png");
        const int side = ImgLoader::maxSide();
        const qint64 pixels = ImgLoader::maxPixels();
        ImgLoader::setSizeCap(200, 40000);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^decode image failed:"));
        UploadImageManager manager;
        const QUrl url = importFile(manager, QUrl::fromLocalFile(path));
        ImgLoader::setSizeCap(side, pixels);
        QVERIFY(url.isEmpty());
        QVERIFY(uploadFolderFiles().isEmpty());
    }

    // Nobody waits for an import: while the decode is held the call returns
    // at once (no local event loop runs under the user's input). A second
    // import asked meanwhile takes its turn, the answers come in the order
    // asked, and one whose caller is gone answers nobody, its picture stored
    // all the same.
    void importsAreNotWaitedFor()
    {
        const QString a = writeSource("a.png", picture(30, 30, QImage::Format_RGB32, Qt::red), "png");
        const QString b = writeSource("b.png", picture(20, 20, QImage::Format_RGB32, Qt::green), "png");
        const QString c = writeSource("c.png", picture(10, 10, QImage::Format_RGB32, Qt::blue), "png");
        UploadImageManager manager;
        QStringList answers;
        auto gone = std::make_unique<QObject>();
        {
            PoolHold pool;
            QVERIFY(pool.held());
            testsupport::StuckGuiRescue rescue([&pool] { pool.release(); });
            const auto named = [&](const QUrl& url, const QString&) {
                answers << QFileInfo(url.toLocalFile()).fileName();
            };
            manager.importImage(QUrl::fromLocalFile(a), &manager, named);
            manager.importImage(QUrl::fromLocalFile(b), gone.get(),
                                [&](const QUrl&, const QString&) { answers << "gone"; });
            manager.importImage(QUrl::fromLocalFile(c), &manager, named);
            QVERIFY(rescue.back());
            QVERIFY(testsupport::letTimersFire(0));
            QVERIFY(answers.isEmpty());
            gone.reset();
        }
        QVERIFY(testsupport::waitUntil([&] { return answers.size() == 2; }));
        QCOMPARE(answers, (QStringList{md5Of(fileBytes(a)) + "_a.png", md5Of(fileBytes(c)) + "_c.png"}));
        QCOMPARE(uploadFolderFiles().size(), 3);
    }

    void queuedImportsAnswerInOrder()
    {
        QStringList sources;
        for (int i = 0; i < 3; ++i)
            sources << writeSource(QStringLiteral("q%1.png").arg(i), picture(10 + i, 10), "png");
        UploadImageManager manager;
        QSignalSpy imported(&manager, &UploadImageManager::imageImported);
        for (const QString& path : sources)
            manager.importImageQueued(QUrl::fromLocalFile(path));
        manager.importImageQueued(QUrl::fromLocalFile(m_sources.filePath("none.png")));
        QCOMPARE(imported.count(), 0);
        QVERIFY(testsupport::waitForSignal(imported, 4));
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(imported.at(i).at(0).toUrl(), QUrl::fromLocalFile(sources.at(i)));
            QVERIFY(imported.at(i).at(1).toUrl().toLocalFile().endsWith(QStringLiteral("_q%1.png").arg(i)));
            QVERIFY(imported.at(i).at(2).toString().isEmpty());
        }
        QVERIFY(imported.at(3).at(1).toUrl().isEmpty());
        QCOMPARE(imported.at(3).at(2).toString(), ImgLoader::refusalText(ImgLoader::Refusal::Unreadable));
    }

    void pastedPictures_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("alpha");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("stored");
        QTest::addColumn<QString>("storedName");
        QTest::addColumn<QString>("extension");
        QTest::newRow("wide") << QSize(4000, 1000) << false << "clipboard" << QSize(2000, 500) << "clipboard"
                              << "jpg";
        QTest::newRow("tall") << QSize(1000, 3000) << false << " shot " << QSize(667, 2000) << "shot"
                              << "jpg";
        QTest::newRow("alpha") << QSize(50, 40) << true << "a/b\\c:d" << QSize(50, 40) << "a_b_c_d"
                               << "png";
        QTest::newRow("no name") << QSize(50, 40) << false << "  " << QSize(50, 40) << "clipboard"
                                 << "jpg";
    }
    void pastedPictures()
    {
        QFETCH(QSize, size);
        QFETCH(bool, alpha);
        QFETCH(QString, name);
        QFETCH(QSize, stored);
        QFETCH(QString, storedName);
        QFETCH(QString, extension);
        const QImage image = picture(size.width(), size.height(), alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32,
                                     QColor(0, 0, 0, alpha ? 0 : 255));
        UploadImageManager manager;
        const QUrl url = manager.importImage(image, name);
        QVERIFY(url.isLocalFile());
        const QString fileName = QFileInfo(url.toLocalFile()).fileName();
        const QRegularExpression pattern(QStringLiteral("^([0-9a-f]{32})_%1_(\\d{17})\\.%2$")
                                             .arg(QRegularExpression::escape(storedName), extension));
        const QRegularExpressionMatch match = pattern.match(fileName);
        QVERIFY2(match.hasMatch(), qPrintable(fileName));
        const QSize actual = QImage(url.toLocalFile()).size();
        QVERIFY2(qAbs(actual.width() - stored.width()) <= 1 && qAbs(actual.height() - stored.height()) <= 1,
                 qPrintable(QStringLiteral("%1 x %2").arg(actual.width()).arg(actual.height())));
        // The name's MD5 is that of the encoding of the scaled picture.
        QImage scaled = image;
        if (image.width() > 2000)
            scaled = image.scaledToWidth(2000, Qt::FastTransformation);
        else if (image.height() > 2000)
            scaled = image.scaledToHeight(2000, Qt::FastTransformation);
        QByteArray encoded;
        QVERIFY(UploadImageManager::encodeToBuffer(scaled, alpha ? "png" : "jpeg", alpha ? 0 : 85, &encoded));
        QCOMPARE(match.captured(1), md5Of(encoded));
        QVERIFY(manager.importImage(QImage(), name).isEmpty());
    }

    void pastingTwiceStoresTwoFiles()
    {
        const QImage image = picture(30, 30);
        UploadImageManager manager;
        const QUrl first = manager.importImage(image, "clipboard");
        // The names differ by their time stamp (milliseconds).
        const QString stamp = QDateTime::currentDateTime().toString("yyyyMMddhhmmsszzz");
        QVERIFY(testsupport::waitUntil(
            [&] { return QDateTime::currentDateTime().toString("yyyyMMddhhmmsszzz") != stamp; }));
        const QUrl second = manager.importImage(image, "clipboard");
        QVERIFY(!first.isEmpty() && !second.isEmpty());
        QVERIFY(first != second);
        QCOMPARE(uploadFolderFiles().size(), 2);
    }

    void compressToMaxSize()
    {
        const QImage image = picture(400, 300);
        QVERIFY(UploadImageManager::compressToMaxSize(image, "jpeg", 0).isEmpty());
        QVERIFY(UploadImageManager::compressToMaxSize(QImage(), "jpeg", 100000).isEmpty());

        QByteArray q85;
        QVERIFY(UploadImageManager::encodeToBuffer(image, "jpeg", 85, &q85));
        QCOMPARE(UploadImageManager::compressToMaxSize(image, "jpeg", q85.size()), q85);

        // A limit that nothing meets: the last attempt, quality 40 at 0.8^9
        // of the size; any format but png is written as jpeg.
        const double scale = std::pow(0.8, 9);
        const QImage smallest =
            image.scaled(QSize(int(400 * scale), int(300 * scale)), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QByteArray q40;
        QVERIFY(UploadImageManager::encodeToBuffer(smallest, "jpeg", 40, &q40));
        QCOMPARE(UploadImageManager::compressToMaxSize(image, "webp", 1), q40);

        // Between: the first encoding within the limit.
        const QByteArray fitted = UploadImageManager::compressToMaxSize(image, "jpg", q85.size() / 3);
        QVERIFY(!fitted.isEmpty());
        QVERIFY(fitted.size() <= q85.size() / 3);
        QVERIFY(!QImage::fromData(fitted, "JPEG").isNull());

        // png in any case only shrinks the size.
        const QByteArray png = UploadImageManager::compressToMaxSize(image, "PNG", 1);
        const QImage decoded = QImage::fromData(png, "PNG");
        QCOMPARE(decoded.size(), smallest.size());
        QByteArray fullPng;
        QVERIFY(UploadImageManager::encodeToBuffer(image, "png", 0, &fullPng));
        QCOMPARE(UploadImageManager::compressToMaxSize(image, "Png", fullPng.size()), fullPng);
    }

    void removeOnlyInsideTheUploadFolder()
    {
        UploadImageManager manager;
        const QUrl stored = manager.importImage(picture(20, 20), "keep");
        QVERIFY(!stored.isEmpty());
        const QString folder = UploadImageManager::uploadDirPath();

        const QString outside = writeSource("outside.png", picture(5, 5), "png");
        QDir(folder).mkdir("sub");
        const QString symlink = QDir(folder).filePath("link.png");
        QVERIFY(QFile::link(outside, symlink));
        const QString traversal = folder + "/../" + QFileInfo(folder).fileName() + "/../outside-of-it.png";
        QVERIFY(QFile::copy(outside, QFileInfo(traversal).absoluteFilePath()));

        for (const QString& path :
             {outside, symlink, QDir(folder).filePath("sub"), traversal, QDir(folder).filePath("missing.png")}) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^remove refused"));
            QVERIFY2(!manager.removeImage(QUrl::fromLocalFile(path)), qPrintable(path));
        }
        QVERIFY(!manager.removeImage(QUrl()));
        QVERIFY(QFileInfo::exists(outside));
        QVERIFY(QFileInfo::exists(QFileInfo(traversal).absoluteFilePath()));
        QVERIFY(QFileInfo(symlink).isSymLink());

        QVERIFY(manager.removeImage(stored));
        QVERIFY(!QFileInfo::exists(stored.toLocalFile()));
        QFile::remove(QFileInfo(traversal).absoluteFilePath());
        QFile::remove(symlink);
    }

    void toolTips()
    {
        const QString folder = UploadImageManager::uploadDirPath();
        const QString md5(32, QLatin1Char('a'));
        for (const QString& name : {md5 + "_holiday_2024.jpg", QStringLiteral("plain.jpg")}) {
            QFile file(QDir(folder).filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        UploadImageManager manager;
        QCOMPARE(manager.toolTip(QUrl::fromLocalFile(QDir(folder).filePath(md5 + "_holiday_2024.jpg"))),
                 QStringLiteral("holiday_2024.jpg"));
        QCOMPARE(manager.toolTip(QUrl::fromLocalFile(QDir(folder).filePath("plain.jpg"))), QStringLiteral("plain.jpg"));
        QVERIFY(manager.toolTip(QUrl::fromLocalFile(QDir(folder).filePath("gone.jpg"))).isEmpty());
    }

    void thumbnails()
    {
        UploadImageManager manager;
        const QString path = QDir(m_sources.path()).filePath("thumb dir/ö 1.png");
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QVERIFY(picture(1024, 256).save(path));
        const QString source = manager.thumbSource(QUrl::fromLocalFile(path));
        QVERIFY(source.startsWith("image://uploadthumb/%2F"));
        QVERIFY(!source.contains(' '));
        QVERIFY(!source.mid(QStringLiteral("image://uploadthumb/").size()).contains('/'));
        QVERIFY(manager.thumbSource(QUrl()).isEmpty());
        const QString id = source.mid(QStringLiteral("image://uploadthumb/").size());

        UploadThumbImageProvider provider;
        QSize size;
        // Not in the cache: decoded, 512 px without a requested size.
        QCOMPARE(provider.requestImage(id, &size, QSize()).size(), QSize(512, 128));
        QCOMPARE(size, QSize(512, 128));
        QCOMPARE(provider.requestImage(id, &size, QSize(100, 40)).size(), QSize(100, 25));
        // A "file:" URL as the id.
        const QString fileId = QString::fromLatin1(QUrl::toPercentEncoding(QUrl::fromLocalFile(path).toString()));
        QCOMPARE(provider.requestImage(fileId, &size, QSize(64, 64)).size(), QSize(64, 16));
        QVERIFY(provider.requestImage(QString(), &size, QSize()).isNull());
        QCOMPARE(size, QSize(-1, -1));

        // In the cache (a picture imported in this run): taken from there,
        // even when the file says otherwise; scaled only down.
        const QString key(32, QLatin1Char('b'));
        const QString cachedPath = QDir(m_sources.path()).filePath(key + "_cached.png");
        QVERIFY(picture(10, 10).save(cachedPath));
        CanvasImageCache::instance().put(key, picture(800, 400, QImage::Format_RGB32, Qt::yellow));
        const QString cachedId = QString::fromLatin1(QUrl::toPercentEncoding(cachedPath));
        QCOMPARE(provider.requestImage(cachedId, &size, QSize(200, 200)).size(), QSize(200, 100));
        QCOMPARE(provider.requestImage(cachedId, &size, QSize()).size(), QSize(512, 256));
        QCOMPARE(provider.requestImage(cachedId, &size, QSize(1000, 0)).size(), QSize(800, 400));
        CanvasImageCache::instance().remove(key);
    }

    void theBrowseFolderIsRemembered()
    {
        QTemporaryDir folder;
        const QString file = QDir(folder.path()).filePath("pick.png");
        QVERIFY(picture(4, 4).save(file));
        {
            UploadImageManager manager;
            QSignalSpy changed(&manager, &UploadImageManager::lastBrowseFolderChanged);
            manager.rememberBrowseFolder(QUrl::fromLocalFile(file));
            QCOMPARE(changed.count(), 1);
            QCOMPARE(manager.lastBrowseFolder(), QUrl::fromLocalFile(folder.path()));
            manager.rememberBrowseFolder(QUrl::fromLocalFile(folder.path()));
            manager.rememberBrowseFolder(QUrl::fromLocalFile(folder.path() + "/does-not-exist"));
            manager.rememberBrowseFolder(QUrl());
            QCOMPARE(changed.count(), 1);
            QCOMPARE(manager.browseFolder(), QUrl::fromLocalFile(folder.path()));
        }
        const QString ini = Jxen::JxPath::getAppDataPath() + "/UploadImgCache/upload.ini";
        QVERIFY(QFileInfo::exists(ini));
        QCOMPARE(QSettings(ini, QSettings::IniFormat).value("lastBrowseFolder").toString(), folder.path());
        {
            UploadImageManager manager;
            QCOMPARE(manager.lastBrowseFolder(), QUrl::fromLocalFile(folder.path()));
        }
        folder.remove();
        UploadImageManager manager;
        QVERIFY(manager.lastBrowseFolder().isEmpty());
        const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
        QCOMPARE(manager.browseFolder(), QFileInfo(desktop).isDir() ? QUrl::fromLocalFile(desktop) : QUrl());
    }

    void supportedImages_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("supported");
        for (const char* name : {"a.jpg", "b.JPEG", "c.png", "d.HEIC", "e.bmp"})
            QTest::newRow(name) << QString::fromLatin1(name) << true;
        QTest::newRow("gif") << "f.gif" << false;
        QTest::newRow("svg") << "g.svg" << false;
        QTest::newRow("no suffix") << "h" << false;
    }
    void supportedImages()
    {
        QFETCH(QString, name);
        QFETCH(bool, supported);
        const QString path = m_sources.filePath(name);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        UploadImageManager manager;
        QCOMPARE(manager.isSupportedImage(QUrl::fromLocalFile(path)), supported);
        QVERIFY(!manager.isSupportedImage(QUrl::fromLocalFile(m_sources.filePath("missing.png"))));
        QVERIFY(!manager.isSupportedImage(QUrl::fromLocalFile(m_sources.path())));
        QCOMPARE(manager.supportedExtensions(), (QStringList{"jpg", "jpeg", "png", "heic", "bmp"}));
    }
};

DORVIK_TEST_GUI_MAIN(TestUploadImageManager)
#include "tst_upload_image_manager.moc"
