// The upload worker: the record, loading, conversion, click cut-out, the
// background-removal client and the cloud upload (against the fake server).

#include "FakeHttpServer.h"
#include "FileUtil.h"
#include "ImageData.h"
#include "ImageProcess.h"
#include "imgloader.h"
#include "PictureData.h"
#include "JxAccountManager.h"
#include "JxConfigManager.h"
#include "TestSupport.h"
#include "WorkerThreadEnd.h"

#include <QFile>
#include <QImageWriter>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QPainter>
#include <QSvgRenderer>
#include <QThread>
#include <QtTest>

#include <opencv2/core.hpp>

using testsupport::FakeHttpServer;
using testsupport::FakeResponse;
using testsupport::RecordedRequest;

namespace {

QString workFile(const char* name)
{
    return UploadWorkDir::path() + QLatin1Char('/') + QLatin1String(name);
}

QString netError()
{
    return QCoreApplication::translate("ImageProcess", "cut_NetworkAbnormality");
}

QString conversionFailed()
{
    return QCoreApplication::translate("ImageProcess", "Conversion failed");
}

// Left half red, right half blue.
QImage twoColour(int w = 40, int h = 40)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(QColor(255, 0, 0));
    QPainter p(&image);
    p.fillRect(w / 2, 0, w - w / 2, h, QColor(0, 0, 255));
    return image;
}

// A smooth ramp of colour: no plain colours of its own, so every count of
// colours is a conversion of its own.
QImage ramp(int w = 64, int h = 32)
{
    QImage image(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixelColor(x, y, QColor(x * 255 / (w - 1), 255 - x * 255 / (w - 1), y * 255 / (h - 1)));
    return image;
}

// A 1 × 1 GIF (one frame, opaque green via its palette).
QByteArray tinyGif()
{
    static const unsigned char bytes[] = {'G',  'I',  'F',  '8',  '9',  'a',  0x01, 0x00, 0x01, 0x00, 0x80, 0x00,
                                          0x00, 0x00, 0xff, 0x00, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00, 0x00, 0x00,
                                          0x01, 0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3b};
    return QByteArray(reinterpret_cast<const char*>(bytes), sizeof(bytes));
}

// Receives the worker's signals on the test thread.
struct Recorder : QObject {
    QList<IMAGE_DATA> layers;
    QList<QList<IMAGE_DATA>> lists;
    QStringList errors;
    QList<QPair<QImage, QString>> updates;
    QList<QVariantList> uploads;
    int terminalCount() const { return errors.size() + updates.size() + uploads.size(); }

    void watch(ImageProcess* worker, Qt::ConnectionType type = Qt::AutoConnection)
    {
        connect(
            worker, &ImageProcess::sig_imageConverResult, this, [this](IMAGE_DATA d) { layers << d; }, type);
        connect(worker, &ImageProcess::sig_imageToSVGResult, this, [this](QList<IMAGE_DATA> l) { lists << l; });
        connect(worker, &ImageProcess::sig_queryError, this, [this](QString e) { errors << e; });
        connect(worker, &ImageProcess::sig_updateImageData, this,
                [this](QImage i, QString p) { updates << qMakePair(i, p); });
        connect(worker, &ImageProcess::sig_uploadSvgDataSuccess, this,
                [this](bool ok, QString id, QString url, QString key, QString msg) {
                    uploads << QVariantList{ok, id, url, key, msg};
                });
    }
};

// Nothing of the worker is on its way any more: no request of its clients
// runs, none of its timers is active, and what they queued for it (a
// client's failure is told through the queue) has been delivered. A second
// answer could only come from one of those.
bool settled(ImageProcess& worker)
{
    const auto busy = [&worker] {
        for (const QNetworkReply* reply : worker.findChildren<QNetworkReply*>())
            if (reply->isRunning())
                return true;
        for (const QTimer* timer : worker.findChildren<QTimer*>())
            if (timer->isActive())
                return true;
        return false;
    };
    if (!testsupport::waitUntil([&busy] { return !busy(); }))
        return false;
    QCoreApplication::sendPostedEvents();
    return !busy();
}

}  // namespace

class TestImageProcess : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void recordDefaultsAndQueuedRoundTrip();
    void loading_data();
    void loading();
    void secondLoadOverwritesWorkFiles();
    void fitToBox_data();
    void fitToBox();
    void fitRefusals();
    void reencodeIntoWorkFolder_data();
    void reencodeIntoWorkFolder();
    void reencodeFailures();
    void matrixConversions();
    void compressToSize();
    void conversionModes_data();
    void conversionModes();
    void largePicturesConvertInTheirOwnPixels_data();
    void largePicturesConvertInTheirOwnPixels();
    void conversionStopBetweenLayers();
    void conversionEndsAtAnyLookAtItsStop();
    void conversionStoppedBeforeItBegins();
    void conversionEndsWhenItsThreadIsLetGo();
    void conversionOfUnreadableFile();
    void layerRecordFromTracerResult();
    void subtractImageKeepsOnlyDifferingPixels();
    void clickCutOut();
    void clickCutOutAfterCropAndOnNullPicture();
    void backgroundRemoval_data();
    void backgroundRemoval();
    void backgroundRemovalStopWhilePolling();
    void backgroundRemovalDeadlineBoundsEveryRequest();
    void cloudUploadQueryAndToken();
    void cloudUploadReplies_data();
    void cloudUploadReplies();
    void cloudUploadServerDown();

private:
    QTemporaryDir m_dir;
    QString fixture(const QString& name, const QImage& image);
};

void TestImageProcess::initTestCase()
{
    QVERIFY(m_dir.isValid());
    registerImageDataMetaTypes();
}

void TestImageProcess::cleanup()
{
    QDir(UploadWorkDir::path()).removeRecursively();
}

QString TestImageProcess::fixture(const QString& name, const QImage& image)
{
    const QString path = m_dir.filePath(name);
    if (!image.isNull())
        image.save(path);
    return path;
}

void TestImageProcess::recordDefaultsAndQueuedRoundTrip()
{
    const IMAGE_DATA d;
    QCOMPARE(d.colors, QStringLiteral("#FFFFFF"));
    QCOMPARE(d.layers, 9);
    QCOMPARE(d.sourcePath, QStringLiteral("file"));
    QVERIFY(d.viewTransform.isIdentity());
    QCOMPARE(d.viewScale, 1.0f);
    QVERIFY(d.baseImage.isNull() && d.curImage.isNull());
    QVERIFY(!d.isSvg && !d.isEdited && !d.aiRemoveBg && !d.isLayered && !d.selectRemoveBg && !d.eraseRemoveBg);
    QVERIFY(d.fileType.isNull() && d.cropType.isNull() && d.convertType.isNull());
    QVERIFY(QMetaType::type("IMAGE_DATA") != QMetaType::UnknownType);
    QVERIFY(QMetaType::type("QList<IMAGE_DATA>") != QMetaType::UnknownType);

    // A record crosses to a worker thread and back by value: the worker
    // answers a null-picture cut-out with the record unchanged.
    ImageProcess* worker = nullptr;
    QThread* thread = makeImageProcessThread(worker, nullptr);
    QPointer<ImageProcess> guard(worker);
    Recorder rec;
    rec.watch(worker);
    thread->start();
    IMAGE_DATA sent;
    sent.name = QStringLiteral("trip");
    sent.layers = 4;
    sent.cropType = QStringLiteral("1x1");
    sent.viewTransform = QTransform::fromScale(2, 3);
    sent.viewScale = 2.5f;
    sent.svgData = "<svg/>";
    QMetaObject::invokeMethod(worker, "slot_imageMatting", Qt::QueuedConnection, Q_ARG(QPoint, QPoint(1, 1)),
                              Q_ARG(IMAGE_DATA, sent));
    QVERIFY(testsupport::waitUntil([&] { return rec.layers.size() == 1; }));
    const IMAGE_DATA back = rec.layers.first();
    QCOMPARE(back.name, sent.name);
    QCOMPARE(back.layers, 4);
    QCOMPARE(back.cropType, sent.cropType);
    QCOMPARE(back.viewTransform, sent.viewTransform);
    QCOMPARE(back.viewScale, 2.5f);
    QCOMPARE(back.svgData, sent.svgData);
    thread->quit();
    QVERIFY(thread->wait(10000));
    QVERIFY(testsupport::waitUntil([&] { return guard.isNull(); }));
}

void TestImageProcess::loading_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QSize>("expected");  // invalid: a failure
    QTest::addColumn<bool>("svg");
    QTest::addColumn<int>("why");  // of a failed picture, as the user is told it
    using R = ImgLoader::Refusal;

    auto png = [](QSize size) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    };
    QTest::newRow("large png shrinks") << "large.png" << png(QSize(4000, 1000)) << QSize(2000, 500) << false
                                       << int(R::None);
    QTest::newRow("small png kept") << "small.PNG" << png(QSize(1500, 1000)) << QSize(1500, 1000) << false
                                    << int(R::None);
    QTest::newRow("gif first frame") << "anim.gif" << tinyGif() << QSize(1, 1) << false << int(R::None);
    QTest::newRow("svg") << "shape.svg"
                         << QByteArray(
                                "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"30\" height=\"20\">"
                                "<rect width=\"30\" height=\"20\" fill=\"red\"/></svg>")
                         << QSize(30, 20) << true << int(R::None);
    QTest::newRow("unrenderable svg") << "broken.svg" << QByteArray("not an svg") << QSize() << true << int(R::None);
    QTest::newRow("unreadable picture") << "broken.png" << QByteArray("garbage") << QSize() << false
                                        << int(R::NotAPicture);
    QTest::newRow("unsupported suffix") << "picture.txt" << png(QSize(10, 10)) << QSize() << false
                                        << int(R::NotAPicture);
    QTest::newRow("SVGZ named .png") << "drawing.png" << testsupport::drawingSvgz() << QSize() << false
                                     << int(R::NotAPicture);
    QTest::newRow("past the size cap") << "huge.png" << testsupport::pngHeaderOf(16000, 16000) << QSize() << false
                                       << int(R::TooLarge);
    QTest::newRow("cut short") << "cut.png" << testsupport::truncatedPng() << QSize() << false << int(R::Unreadable);
    QTest::newRow("missing file") << "" << QByteArray() << QSize() << false << int(R::Unreadable);
}

void TestImageProcess::loading()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);
    QFETCH(QSize, expected);
    QFETCH(bool, svg);
    QFETCH(int, why);

    QString path = m_dir.filePath(fileName.isEmpty() ? QStringLiteral("absent.png") : fileName);
    if (!fileName.isEmpty()) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    ImageProcess worker;
    Recorder rec;
    rec.watch(&worker);
    if (svg)
        worker.slot_loadLocalSVG(path);
    else
        worker.slot_loadLocalImage(path);
    QCOMPARE(rec.terminalCount() + rec.layers.size(), 1);

    if (svg) {
        // An SVG always gives a record, null pictures when it does not render.
        QCOMPARE(rec.layers.size(), 1);
        const IMAGE_DATA d = rec.layers.first();
        QVERIFY(d.isSvg);
        QCOMPARE(d.svgData, content);
        QCOMPARE(d.svgPath, path);
        QVERIFY(d.baseImagePath.isEmpty());
        QCOMPARE(d.curImagePath, workFile(UploadWorkDir::CurImage));
        if (!expected.isValid()) {
            QVERIFY(d.curImage.isNull() && d.baseImage.isNull());
            return;
        }
        QCOMPARE(d.curImage.size(), expected);
        QCOMPARE(d.baseImage.size(), expected);
        QCOMPARE(QImage(d.curImagePath).size(), expected);
        return;
    }
    if (!expected.isValid()) {
        QCOMPARE(rec.errors, QStringList{ImgLoader::refusalText(ImgLoader::Refusal(why))});
        QVERIFY(rec.layers.isEmpty());
        return;
    }
    QCOMPARE(rec.layers.size(), 1);
    const IMAGE_DATA d = rec.layers.first();
    QCOMPARE(d.curImage.size(), expected);
    QCOMPARE(d.baseImage, d.curImage);
    QCOMPARE(d.name, QFileInfo(path).completeBaseName());
    QCOMPARE(d.fileType, QFileInfo(path).suffix());  // as the file has it ("PNG" stays upper case)
    QCOMPARE(d.baseImagePath, workFile(UploadWorkDir::BaseImage));
    QCOMPARE(d.curImagePath, workFile(UploadWorkDir::CurImage));
    QVERIFY(d.svgPath.isEmpty());
    QVERIFY(!d.isSvg && !d.isEdited);
    QCOMPARE(QImage(d.baseImagePath).size(), expected);
    QCOMPARE(QImage(d.curImagePath).size(), expected);
}

void TestImageProcess::secondLoadOverwritesWorkFiles()
{
    ImageProcess worker;
    Recorder rec;
    rec.watch(&worker);
    QImage first(20, 10, QImage::Format_RGB32);
    first.fill(Qt::red);
    QImage second(8, 16, QImage::Format_RGB32);
    second.fill(Qt::green);
    worker.slot_loadLocalImage(fixture("first.png", first));
    worker.slot_loadLocalImage(fixture("second.jpg", second));
    QCOMPARE(rec.layers.size(), 2);
    QCOMPARE(rec.layers.at(1).name, QStringLiteral("second"));
    // The first record still names the same files, which now hold the second picture.
    QCOMPARE(QImage(rec.layers.at(0).curImagePath).size(), QSize(8, 16));
    QCOMPARE(QImage(rec.layers.at(0).baseImagePath).size(), QSize(8, 16));
}

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A picture of one colour (40, 80, 120), half transparent when asked.
QImage plain(const QSize& size, bool alpha)
{
    QImage image(size, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    image.fill(alpha ? QColor(40, 80, 120, 128) : QColor(40, 80, 120));
    return image;
}

// The blue, green and red of the matrix's middle pixel are the plain colour's.
bool middleIsPlain(const cv::Mat& mat)
{
    const uchar* pixel = mat.ptr(mat.rows / 2) + (mat.cols / 2) * mat.elemSize();
    return std::abs(pixel[0] - 120) <= 2 && std::abs(pixel[1] - 80) <= 2 && std::abs(pixel[2] - 40) <= 2;
}

}  // namespace

// Fitting never enlarges and rounds the side it scales; a picture that fits
// is written in its target's format and comes back as BGRA, a shrunk one is
// written as PNG and comes back as the file holds it.
void TestImageProcess::fitToBox_data()
{
    QTest::addColumn<QSize>("source");
    QTest::addColumn<bool>("alpha");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QSize>("expected");
    QTest::addColumn<int>("channels");
    QTest::addColumn<QByteArray>("written");  // the target's format as its content tells

    QTest::newRow("4000x3000 into 2000x2000")
        << QSize(4000, 3000) << false << QSize(2000, 2000) << "fit.png" << QSize(2000, 1500) << 3 << QByteArray("png");
    QTest::newRow("tall, side rounded") << QSize(1000, 3000) << false << QSize(2000, 2000) << "fit.png"
                                        << QSize(667, 2000) << 3 << QByteArray("png");
    QTest::newRow("alpha kept when shrunk")
        << QSize(3000, 100) << true << QSize(2000, 2000) << "fit.png" << QSize(2000, 67) << 4 << QByteArray("png");
    QTest::newRow("narrow box") << QSize(1500, 1500) << false << QSize(2000, 1000) << "fit.png" << QSize(1000, 1000)
                                << 3 << QByteArray("png");
    QTest::newRow("shrunk into a .jpg name: PNG")
        << QSize(900, 300) << false << QSize(300, 300) << "fit.jpg" << QSize(300, 100) << 3 << QByteArray("png");
    QTest::newRow("fits: its target's format")
        << QSize(1500, 1000) << false << QSize(2000, 2000) << "fit.jpg" << QSize(1500, 1000) << 4 << QByteArray("jpeg");
    QTest::newRow("exactly the box") << QSize(200, 100) << true << QSize(200, 100) << "fit.png" << QSize(200, 100) << 4
                                     << QByteArray("png");
    QTest::newRow("a full path in the work folder")
        << QSize(400, 400) << false << QSize(100, 100) << UploadWorkDir::file(QStringLiteral("full.png"))
        << QSize(100, 100) << 3 << QByteArray("png");
}

void TestImageProcess::fitToBox()
{
    QFETCH(QSize, source);
    QFETCH(bool, alpha);
    QFETCH(QSize, box);
    QFETCH(QString, target);
    QFETCH(QSize, expected);
    QFETCH(int, channels);
    QFETCH(QByteArray, written);

    const QString path = fixture(QStringLiteral("source.png"), plain(source, alpha));
    QString why = QStringLiteral("not cleared");
    const cv::Mat mat = ImageProcess::loadAndResizeImage(path, target, box.width(), box.height(), &why);
    QVERIFY(why.isEmpty());
    QCOMPARE(QSize(mat.cols, mat.rows), expected);
    QCOMPARE(mat.channels(), channels);
    QVERIFY(middleIsPlain(mat));
    const QString file = QFileInfo(target).isAbsolute() ? target : workFile(qPrintable(target));
    QImageReader reader(file);
    reader.setDecideFormatFromContent(true);
    QCOMPARE(reader.format(), written);
    QCOMPARE(reader.size(), expected);
}

// What is not read or not written gives an empty matrix and what the user is
// told; a file left from before is never taken for the picture, and no file
// outside the work folder is written, whatever the target names.
void TestImageProcess::fitRefusals()
{
    const QString small = fixture(QStringLiteral("small.png"), plain(QSize(300, 200), false));
    const QString drawing = m_dir.filePath(QStringLiteral("drawing.png"));
    QVERIFY(testsupport::writeFile(drawing, testsupport::drawingSvgz()));
    const QString damaged = m_dir.filePath(QStringLiteral("damaged.png"));
    QVERIFY(testsupport::writeFile(damaged, testsupport::truncatedPng()));
    const QString own = fixture(QStringLiteral("own.png"), plain(QSize(7, 7), true));
    const QByteArray ownBytes = bytesOf(own);

    const QString folder = UploadWorkDir::ensure();
    QImage red(5, 5, QImage::Format_RGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(workFile("fit.png")));
    QVERIFY(testsupport::writeFile(workFile("fit.xyz"), "left from before"));
    QVERIFY(QFile::link(own, workFile("link.png")));
    QVERIFY(QDir(folder).mkdir(QStringLiteral("dir.png")));
    QVERIFY(testsupport::writeFile(workFile("plain"), "a file, not a folder"));
    const QByteArray staleBytes = bytesOf(workFile("fit.png"));
    const QByteArray staleXyz = bytesOf(workFile("fit.xyz"));

    const QString failed = QCoreApplication::translate("ImageProcess", "cut_LoadingImgFailed");
    const int side = ImgLoader::maxSide();
    const qint64 pixels = ImgLoader::maxPixels();
    using R = ImgLoader::Refusal;
    const struct {
        const char* name;
        QString source;
        QString target;
        int cap;
        QString why;
    } cases[] = {
        {"past the cap", small, "fit.png", 100, ImgLoader::refusalText(R::TooLarge)},
        {"a drawing", drawing, "fit.png", 0, ImgLoader::refusalText(R::NotAPicture)},
        {"damaged", damaged, "fit.png", 0, ImgLoader::refusalText(R::Unreadable)},
        {"missing", m_dir.filePath(QStringLiteral("missing.png")), "fit.png", 0, ImgLoader::refusalText(R::Unreadable)},
        {"the user's own file", small, own, 0, failed},
        {"the source itself", small, small, 0, failed},
        {"a link out of the work folder", small, "link.png", 0, failed},
        {"a folder of that name", small, "dir.png", 0, failed},
        {"a folder that cannot be made", small, workFile("plain") + QStringLiteral("/fit.png"), 0, failed},
        {"a format that cannot be written", small, "fit.xyz", 0, failed},
        {"no target", small, QString(), 0, failed},
    };
    const QByteArray smallBytes = bytesOf(small);
    for (const auto& c : cases) {
        ImgLoader::setSizeCap(c.cap > 0 ? c.cap : side, pixels);
        QString why;
        const cv::Mat mat = ImageProcess::loadAndResizeImage(c.source, c.target, 1000, 1000, &why);
        ImgLoader::setSizeCap(side, pixels);
        QVERIFY2(mat.empty(), c.name);
        QVERIFY2(why == c.why, c.name);
        QVERIFY2(bytesOf(workFile("fit.png")) == staleBytes, c.name);
        QVERIFY2(bytesOf(workFile("fit.xyz")) == staleXyz, c.name);
        QVERIFY2(bytesOf(own) == ownBytes, c.name);
        QVERIFY2(bytesOf(small) == smallBytes, c.name);
    }
    QVERIFY(QFileInfo(workFile("link.png")).isSymLink());
}

// Re-encoding into the work folder at full size (the two numbers unused): a
// PNG keeps every pixel, transparency included, and a picture that is not a
// PNG goes through the two JPEG work files first. A stale baseImage.png from
// before is replaced, never returned.
void TestImageProcess::reencodeIntoWorkFolder_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("format");    // written as
    QTest::addColumn<QString>("formatEntry");  // the picture's "format" text entry
    QTest::addColumn<bool>("throughJpeg");

    QTest::newRow("png") << "picture.png" << QByteArray("png") << QString() << false;
    QTest::newRow("jpeg") << "picture.jpg" << QByteArray("jpeg") << QString() << true;
    QTest::newRow("bmp") << "picture.bmp" << QByteArray("bmp") << QString() << true;
    QTest::newRow("png named .jpg") << "named.jpg" << QByteArray("png") << QString() << false;
    QTest::newRow("png whose entry says jpeg") << "entry.png" << QByteArray("png") << "jpeg" << true;
}

void TestImageProcess::reencodeIntoWorkFolder()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, format);
    QFETCH(QString, formatEntry);
    QFETCH(bool, throughJpeg);

    QImage picture = format == "png" ? twoColour(400, 300) : twoColour(400, 300).convertToFormat(QImage::Format_RGB32);
    if (format == "png")
        picture.setPixelColor(0, 0, QColor(1, 2, 3, 40));
    if (!formatEntry.isEmpty())
        picture.setText(QStringLiteral("format"), formatEntry);
    const QString path = m_dir.filePath(fileName);
    QVERIFY(picture.save(path, format.constData()));
    UploadWorkDir::ensure();
    QVERIFY(plain(QSize(9, 9), false).save(workFile(UploadWorkDir::BaseImage)));

    QString why = QStringLiteral("not cleared");
    const IMAGE_DATA data = ImageProcess::loadAndResizeImage(path, 10, 10, &why);
    QVERIFY(why.isEmpty());
    QCOMPARE(data.baseImagePath, workFile(UploadWorkDir::BaseImage));
    QCOMPARE(data.curImagePath, workFile(UploadWorkDir::CurImage));
    QCOMPARE(data.baseImage, data.curImage);
    QCOMPARE(data.curImage.size(), QSize(400, 300));
    QCOMPARE(QImage(data.baseImagePath), QImage(data.curImagePath));
    QCOMPARE(QImage(data.baseImagePath).size(), QSize(400, 300));
    QCOMPARE(QFileInfo::exists(workFile(UploadWorkDir::BaseImageJpg)), throughJpeg);
    QCOMPARE(QFileInfo::exists(workFile(UploadWorkDir::CurImageJpg)), throughJpeg);
    const QColor left = data.curImage.pixelColor(100, 150);
    const QColor right = data.curImage.pixelColor(300, 150);
    QVERIFY(left.red() > 200 && left.blue() < 60);
    QVERIFY(right.blue() > 200 && right.red() < 60);
    if (!throughJpeg) {
        QCOMPARE(data.curImage.convertToFormat(QImage::Format_ARGB32).pixel(0, 0), qRgba(1, 2, 3, 40));
        QCOMPARE(data.curImage.convertToFormat(QImage::Format_ARGB32).pixel(100, 150), qRgb(255, 0, 0));
    } else {
        QCOMPARE(data.curImage, QImage(workFile(UploadWorkDir::BaseImageJpg)));
    }
}

// A picture not read, or a work file not written, gives a default record and
// what the user is told; the work files from before are left as they were.
void TestImageProcess::reencodeFailures()
{
    const QString jpeg = m_dir.filePath(QStringLiteral("photo.jpg"));
    QVERIFY(twoColour(60, 40).save(jpeg, "JPEG"));
    const QString png = fixture(QStringLiteral("shape.png"), twoColour(60, 40));
    const QString drawing = m_dir.filePath(QStringLiteral("drawing.png"));
    QVERIFY(testsupport::writeFile(drawing, testsupport::drawingSvgz()));
    const QString huge = m_dir.filePath(QStringLiteral("huge.png"));
    QVERIFY(testsupport::writeFile(huge, testsupport::pngHeaderOf(16000, 16000)));

    const QString failed = QCoreApplication::translate("ImageProcess", "cut_LoadingImgFailed");
    using R = ImgLoader::Refusal;
    const struct {
        const char* name;
        QString source;
        const char* blocked;  // a work file made a folder, so that it cannot be written
        QString why;
    } cases[] = {
        {"past the cap", huge, nullptr, ImgLoader::refusalText(R::TooLarge)},
        {"a drawing", drawing, nullptr, ImgLoader::refusalText(R::NotAPicture)},
        {"missing", m_dir.filePath(QStringLiteral("missing.png")), nullptr, ImgLoader::refusalText(R::Unreadable)},
        {"first JPEG not written", jpeg, UploadWorkDir::BaseImageJpg, failed},
        {"second JPEG not written", jpeg, UploadWorkDir::CurImageJpg, failed},
        {"baseImage.png not written", png, UploadWorkDir::BaseImage, failed},
        {"curImage.png not written", png, UploadWorkDir::CurImage, failed},
    };
    for (const auto& c : cases) {
        QDir(UploadWorkDir::path()).removeRecursively();
        UploadWorkDir::ensure();
        const char* const kept[] = {UploadWorkDir::BaseImage, UploadWorkDir::CurImage};
        for (const char* name : kept) {
            if (!c.blocked || qstrcmp(c.blocked, name) != 0)
                QVERIFY(plain(QSize(9, 9), false).save(workFile(name)));
        }
        if (c.blocked)
            QVERIFY(QDir(UploadWorkDir::path()).mkdir(QLatin1String(c.blocked)));
        QString why;
        const IMAGE_DATA data = ImageProcess::loadAndResizeImage(c.source, 0, 0, &why);
        QVERIFY2(why == c.why, c.name);
        QVERIFY2(data.baseImage.isNull() && data.curImage.isNull(), c.name);
        QVERIFY2(data.baseImagePath.isEmpty() && data.curImagePath.isEmpty(), c.name);
        // The second PNG is not written once the first failed.
        const QString cur = workFile(UploadWorkDir::CurImage);
        if (!c.blocked || qstrcmp(c.blocked, UploadWorkDir::CurImage) != 0)
            QVERIFY2(QImage(cur).size() == QSize(9, 9), c.name);
    }
}

// QImage2Mat gives BGRA of any picture; Mat2QImage takes 8-bit and float
// matrices of one, three or four channels, and nothing it would misread.
void TestImageProcess::matrixConversions()
{
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(qRgba(10, 20, 30, 200));
    for (QImage::Format format : {QImage::Format_ARGB32, QImage::Format_RGB888, QImage::Format_Indexed8}) {
        const QImage converted = image.convertToFormat(format);
        const cv::Mat mat = ImageProcess::QImage2Mat(converted);
        QCOMPARE(mat.type(), CV_8UC4);
        QCOMPARE(QSize(mat.cols, mat.rows), QSize(3, 2));
        const cv::Vec4b pixel = mat.at<cv::Vec4b>(1, 2);
        const QRgb expected = converted.convertToFormat(QImage::Format_ARGB32).pixel(2, 1);
        QCOMPARE(pixel, cv::Vec4b(qBlue(expected), qGreen(expected), qRed(expected), qAlpha(expected)));
        // And back.
        QCOMPARE(ImageProcess::Mat2QImage(mat).pixel(2, 1), expected);
    }
    QVERIFY(ImageProcess::QImage2Mat(QImage()).empty());

    const struct {
        const char* name;
        cv::Mat mat;
        QRgb expected;  // 0: a null picture
    } cases[] = {
        {"float, scaled by 255", cv::Mat(4, 6, CV_32FC3, cv::Scalar(1.0, 0.5, 0.0)), qRgba(0, 128, 255, 255)},
        {"BGR opaque", cv::Mat(2, 2, CV_8UC3, cv::Scalar(255, 0, 0)), qRgba(0, 0, 255, 255)},
        {"BGRA kept", cv::Mat(2, 2, CV_8UC4, cv::Scalar(1, 2, 3, 4)), qRgba(3, 2, 1, 4)},
        {"grey", cv::Mat(2, 2, CV_8UC1, cv::Scalar(9)), qRgba(9, 9, 9, 255)},
        {"16-bit", cv::Mat(2, 2, CV_16UC3, cv::Scalar(9, 9, 9)), 0},
        {"two channels", cv::Mat(2, 2, CV_8UC2, cv::Scalar(9, 9)), 0},
        {"empty", cv::Mat(), 0},
    };
    for (const auto& c : cases) {
        const QImage out = ImageProcess::Mat2QImage(c.mat);
        if (c.expected == 0) {
            QVERIFY2(out.isNull(), c.name);
            continue;
        }
        QCOMPARE(out.format(), QImage::Format_ARGB32);
        QCOMPARE(out.size(), QSize(c.mat.cols, c.mat.rows));
        QVERIFY2(out.pixel(out.width() - 1, out.height() - 1) == c.expected, c.name);
    }
}

// The two compression helpers reach their limit or give a null picture;
// they write only work files.
void TestImageProcess::compressToSize()
{
    QImage noise(400, 400, QImage::Format_RGB32);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * y) % 256, (x * 7 + y * 91) % 256));
    const QString jpeg = m_dir.filePath(QStringLiteral("noise.jpg"));
    QVERIFY(noise.save(jpeg, "JPEG", 100));
    const qint64 sourceKb = QFileInfo(jpeg).size() / 1024;
    QVERIFY(sourceKb > 60);
    const QString out = workFile("out.jpg");
    const QString probe = workFile("probe.jpg");

    // A limit above the file: the picture as it is, in both files.
    QImage result = ImageProcess::compressJpegToSize(jpeg, "out.jpg", "probe.jpg", int(sourceKb) + 1);
    QCOMPARE(result.size(), QSize(400, 400));
    QCOMPARE(QImageReader(out).size(), QSize(400, 400));
    QCOMPARE(QImageReader(probe).size(), QSize(400, 400));
    // Below the file but above half of it: full size, lower quality.
    const int limitKb = int(sourceKb * 3 / 4);
    result = ImageProcess::compressJpegToSize(jpeg, "out.jpg", "probe.jpg", limitKb);
    QCOMPARE(result.size(), QSize(400, 400));
    QVERIFY(QFileInfo(probe).size() <= qint64(limitKb) * 1024);
    QVERIFY(QFileInfo(out).size() <= qint64(limitKb) * 1024);
    // Less than half of it: halved first.
    result = ImageProcess::compressJpegToSize(jpeg, "out.jpg", "probe.jpg", int(sourceKb / 3));
    QVERIFY(!result.isNull() && result.width() <= 200 && result.height() <= 200);
    QVERIFY(QFileInfo(out).size() <= qint64(sourceKb / 3) * 1024);

    const QString png = fixture(QStringLiteral("noise.png"), noise);
    result = ImageProcess::compressPngToSize(png, "out.png", int(QFileInfo(png).size() / 1024) + 10);
    QCOMPARE(result.size(), QSize(400, 400));
    QCOMPARE(QImage(workFile("out.png")).convertToFormat(QImage::Format_RGB32), noise);
    QVERIFY(ImageProcess::compressPngToSize(png, "out.png", 0).isNull());  // not reached at any level

    // Outside the work folder nothing is written.
    const QString own = fixture(QStringLiteral("own.jpg"), plain(QSize(5, 5), false));
    const QByteArray ownBytes = bytesOf(own);
    QVERIFY(ImageProcess::compressJpegToSize(jpeg, own, "probe.jpg", 1).isNull());
    QVERIFY(ImageProcess::compressJpegToSize(jpeg, "out.jpg", own, 1).isNull());
    QVERIFY(ImageProcess::compressPngToSize(png, own, 1000).isNull());
    QCOMPARE(bytesOf(own), ownBytes);
    // A source that is not read.
    QVERIFY(ImageProcess::compressJpegToSize(m_dir.filePath(QStringLiteral("missing.jpg")), "out.jpg", "probe.jpg", 10)
                .isNull());
    QVERIFY(ImageProcess::compressPngToSize(m_dir.filePath(QStringLiteral("missing.png")), "out.png", 10).isNull());
}

void TestImageProcess::conversionModes_data()
{
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("onePass");
    QTest::addColumn<int>("layers");
    QTest::addColumn<QStringList>("mustHaveColours");  // of the last layer, each channel within 32

    QImage grey(40, 40, QImage::Format_Grayscale8);
    grey.fill(40);
    QPainter(&grey).fillRect(0, 0, 20, 40, QColor(200, 200, 200));
    QImage transparent = twoColour().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 40; ++x)
            transparent.setPixelColor(x, y, QColor(0, 0, 0, 0));
    QImage deep = twoColour().convertToFormat(QImage::Format_RGBA64);

    QTest::newRow("single layer") << twoColour() << 0 << false << 1 << QStringList{"#000000"};
    QTest::newRow("single layer, one pass ignored") << twoColour() << 0 << true << 1 << QStringList{"#000000"};
    QTest::newRow("progressive 3") << ramp() << 3 << false << 3 << QStringList();
    // No more layers than the picture holds colours: of two colours, the
    // conversions of one and two, and a one-pass conversion of both.
    QTest::newRow("progressive 9 of two colours")
        << twoColour() << 9 << false << 2 << QStringList{"#ff0000", "#0000ff"};
    QTest::newRow("one pass 9 of two colours") << twoColour() << 9 << true << 1 << QStringList{"#ff0000", "#0000ff"};
    QTest::newRow("one pass 2") << twoColour() << 2 << true << 1 << QStringList{"#ff0000", "#0000ff"};
    QTest::newRow("rgba with transparency") << transparent << 2 << true << 1 << QStringList{"#ff0000", "#0000ff"};
    QTest::newRow("grey picture") << grey << 2 << true << 1 << QStringList{"#282828", "#c8c8c8"};
    QTest::newRow("16-bit picture") << deep << 2 << true << 1 << QStringList{"#ff0000", "#0000ff"};
}

void TestImageProcess::conversionModes()
{
    QFETCH(QImage, picture);
    QFETCH(int, count);
    QFETCH(bool, onePass);
    QFETCH(int, layers);
    QFETCH(QStringList, mustHaveColours);

    const QString path = fixture(QStringLiteral("conv.png"), picture);
    ImageProcess worker;
    Recorder rec;
    rec.watch(&worker);
    worker.slot_imageConverToSVG(path, count, onePass);
    QVERIFY2(rec.errors.isEmpty(), qPrintable(rec.errors.join(',')));
    QCOMPARE(rec.layers.size(), layers);
    QCOMPARE(rec.lists.size(), 1);
    QCOMPARE(rec.lists.first().size(), layers);
    QVERIFY(worker.isStopConverSVG());
    for (int i = 0; i < layers; ++i) {
        const IMAGE_DATA& layer = rec.layers.at(i);
        QCOMPARE(rec.lists.first().at(i).svgData, layer.svgData);
        QVERIFY(layer.svgData.startsWith("<svg"));
        QCOMPARE(layer.svgPath, workFile(UploadWorkDir::CurSvg));
        QVERIFY(!QFile::exists(layer.svgPath));  // named, not written
        QCOMPARE(layer.curImage.format(), QImage::Format_ARGB32);
        QCOMPARE(layer.curImage.size(), picture.size());
        QVERIFY(layer.baseImage.isNull() && layer.curImagePath.isEmpty() && layer.name.isEmpty());
        QCOMPARE(layer.layers, 9);
        if (count > 0 && !onePass)  // progressive: layer i has at most i + 1 colours
            QVERIFY(layer.colors.split(';').size() <= i + 1);
    }
    // The quantiser moves colours a little towards its cell centres; what
    // matters is the channel order: red comes out as "#ff…", never "#…ff".
    const QStringList colours = rec.layers.last().colors.split(';');
    for (const QString& wanted : mustHaveColours) {
        const QColor w(wanted);
        const bool found = std::any_of(colours.begin(), colours.end(), [&](const QString& text) {
            const QColor c(text);
            return text.size() == 7 && text == text.toLower() && std::abs(c.red() - w.red()) <= 32
                   && std::abs(c.green() - w.green()) <= 32 && std::abs(c.blue() - w.blue()) <= 32;
        });
        QVERIFY2(found, qPrintable(wanted + " in " + rec.layers.last().colors));
    }
}

void TestImageProcess::conversionStopBetweenLayers()
{
    const QString path = fixture(QStringLiteral("stop.png"), ramp());
    ImageProcess* worker = nullptr;
    QThread* thread = makeImageProcessThread(worker, nullptr);
    Recorder rec;
    rec.watch(worker);
    // The layer signal blocks the worker until the test thread has seen the
    // layer, so the stop lands between layer 2 and layer 3.
    QList<IMAGE_DATA> seen;
    QObject::connect(
        worker, &ImageProcess::sig_imageConverResult, &rec,
        [&](IMAGE_DATA d) {
            seen << d;
            if (seen.size() == 2)
                worker->stopConverSVG();
        },
        Qt::BlockingQueuedConnection);
    thread->start();
    QSignalSpy done(thread, &QThread::finished);
    QMetaObject::invokeMethod(worker, "slot_imageConverToSVG", Qt::QueuedConnection, Q_ARG(QString, path),
                              Q_ARG(int, 9), Q_ARG(bool, false));
    // A second request queued behind: it starts only after the stopped one ended.
    QMetaObject::invokeMethod(worker, "slot_imageConverToSVG", Qt::QueuedConnection, Q_ARG(QString, path),
                              Q_ARG(int, 1), Q_ARG(bool, true));
    QVERIFY(testsupport::waitUntil([&] { return rec.lists.size() == 1; }, 60000));
    QCOMPARE(seen.size(), 3);               // two of the stopped conversion, one of the next
    QCOMPARE(rec.lists.first().size(), 1);  // the list belongs to the second request
    QCOMPARE(rec.lists.first().first().svgData, seen.last().svgData);
    thread->quit();
    QVERIFY(done.wait(10000) || done.count() == 1);
}

// A conversion looks at its stop before each of its steps and within the
// long ones (the colour count, each layer's clustering and tracing): a stop
// asked for at any of those looks ends it there, with no further layer, no
// answer and no error (it looks once more at most, at the end of the step
// that stopped). Unstopped, the same conversion gives its nine layers.
void TestImageProcess::conversionEndsAtAnyLookAtItsStop()
{
    const QString path = fixture(QStringLiteral("looks.png"), ramp(96, 64));
    // The clustering's generator is seeded alike for every run, so that each
    // run makes the same looks.
    const auto convert = [&path](ImageProcess& worker) {
        cv::setRNGSeed(5);
        worker.slot_imageConverToSVG(path, 9, false);
    };
    int looks = 0;
    {
        ImageProcess worker;
        Recorder rec;
        rec.watch(&worker);
        worker.setStopLookObserver([&looks] { ++looks; });
        convert(worker);
        QCOMPARE(rec.layers.size(), 9);
        QCOMPARE(rec.lists.size(), 1);
    }
    // Nine layers, each clustered in ten attempts of two rounds at least.
    QVERIFY2(looks >= 9 * 10 * 2, qPrintable(QString::number(looks)));
    for (const int at : {1, 2, 3, 4, 5, 6, looks / 9, looks / 3, looks / 2, looks - 1}) {
        ImageProcess worker;
        Recorder rec;
        rec.watch(&worker);
        int seen = 0;
        worker.setStopLookObserver([&] {
            if (++seen == at)
                worker.stopConverSVG();
        });
        convert(worker);
        const QString where = QStringLiteral("stopped at look %1 of %2, looked %3 times").arg(at).arg(looks).arg(seen);
        QVERIFY2(seen == at || seen == at + 1, qPrintable(where));
        QVERIFY2(rec.layers.size() < 9, qPrintable(where));
        QVERIFY(rec.lists.isEmpty());
        QVERIFY(rec.errors.isEmpty());
    }
}

namespace {
Q_LOGGING_CATEGORY(lcConversionTest, "dorvik.test.conversion")
}

// The owner goes (or the program ends) during a conversion: the thread let
// go is asked to end, and the conversion ends after the stage in hand,
// without tracing the next layer and without an answer.
void TestImageProcess::conversionEndsWhenItsThreadIsLetGo()
{
    const QString path = fixture(QStringLiteral("letgo.png"), ramp());
    ImageProcess* worker = nullptr;
    const QPointer<QThread> thread = makeImageProcessThread(worker, nullptr);
    Recorder rec;
    rec.watch(worker);
    int seen = 0;
    QObject::connect(
        worker, &ImageProcess::sig_imageConverResult, &rec,
        [&](IMAGE_DATA) {
            if (++seen == 1)
                Jxen::releaseWorkerThread(thread, lcConversionTest, "conversion under test");
        },
        Qt::BlockingQueuedConnection);
    thread->start();
    QMetaObject::invokeMethod(worker, "slot_imageConverToSVG", Qt::QueuedConnection, Q_ARG(QString, path),
                              Q_ARG(int, 9), Q_ARG(bool, false));
    QVERIFY(testsupport::waitUntil([&] { return thread.isNull(); }, 60000));
    QCOMPARE(seen, 1);
    QVERIFY(rec.lists.isEmpty());
    QVERIFY(rec.errors.isEmpty());
}

// A window's conversion stopped while it still waits in the worker's queue
// (the user left the page before the worker took it up) never begins; the
// next one does.
void TestImageProcess::conversionStoppedBeforeItBegins()
{
    const QString path = fixture(QStringLiteral("queued.png"), twoColour());
    ImageProcess* worker = nullptr;
    QThread* thread = makeImageProcessThread(worker, nullptr);
    Recorder rec;
    rec.watch(worker);
    worker->announceConversion();
    QMetaObject::invokeMethod(worker, "slot_imageConverToSVG", Qt::QueuedConnection, Q_ARG(QString, path),
                              Q_ARG(int, 9), Q_ARG(bool, false));
    worker->stopConverSVG();
    worker->announceConversion();
    QMetaObject::invokeMethod(worker, "slot_imageConverToSVG", Qt::QueuedConnection, Q_ARG(QString, path),
                              Q_ARG(int, 1), Q_ARG(bool, true));
    QSignalSpy done(thread, &QThread::finished);
    thread->start();
    QVERIFY(testsupport::waitUntil([&] { return rec.lists.size() == 1; }, 60000));
    QCOMPARE(rec.layers.size(), 1);  // the stopped one traced nothing
    QCOMPARE(rec.lists.first().size(), 1);
    QVERIFY(worker->isStopConverSVG());
    thread->quit();
    QVERIFY(done.wait(10000) || done.count() == 1);
}

// The tracer works on pictures bounded to 2000 (single layer) or 1200 x 1800
// (colour layers) pixels; the converted layer has the picture's own size and
// its outline lies on the picture's ink.
void TestImageProcess::largePicturesConvertInTheirOwnPixels_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("count");
    for (const QSize& size : {QSize(1999, 500), QSize(2001, 500), QSize(4000, 500), QSize(500, 4000)}) {
        QTest::addRow("single layer, %d x %d", size.width(), size.height()) << size << 0;
        QTest::addRow("colour layers, %d x %d", size.width(), size.height()) << size << 2;
    }
}

void TestImageProcess::largePicturesConvertInTheirOwnPixels()
{
    QFETCH(QSize, size);
    QFETCH(int, count);
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    const QRect ink(size.width() / 4, size.height() / 4, size.width() / 2, size.height() / 4);
    QPainter(&picture).fillRect(ink, Qt::black);
    const QString path = fixture(QStringLiteral("large.png"), picture);

    ImageProcess worker;
    Recorder rec;
    rec.watch(&worker);
    worker.slot_imageConverToSVG(path, count, true);
    QVERIFY2(rec.errors.isEmpty(), qPrintable(rec.errors.join(',')));
    QCOMPARE(rec.layers.size(), 1);
    const IMAGE_DATA& layer = rec.layers.first();
    QSvgRenderer renderer(layer.svgData);
    QCOMPARE(renderer.defaultSize(), size);
    QCOMPARE(layer.curImage.size(), size);
    // Where the rendered layer is dark.
    QRect dark;
    for (int y = 0; y < layer.curImage.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(layer.curImage.constScanLine(y));
        for (int x = 0; x < layer.curImage.width(); ++x)
            if (qAlpha(line[x]) > 128 && qGray(line[x]) < 64)
                dark |= QRect(x, y, 1, 1);
    }
    const int pixel = qMax(2, qMax(size.width(), size.height()) / 1000);
    const bool near = qAbs(dark.left() - ink.left()) <= pixel && qAbs(dark.top() - ink.top()) <= pixel
                      && qAbs(dark.right() - ink.right()) <= pixel && qAbs(dark.bottom() - ink.bottom()) <= pixel;
    QVERIFY2(near, qPrintable(QStringLiteral("dark %1,%2 %3x%4, ink %5,%6 %7x%8")
                                  .arg(dark.x())
                                  .arg(dark.y())
                                  .arg(dark.width())
                                  .arg(dark.height())
                                  .arg(ink.x())
                                  .arg(ink.y())
                                  .arg(ink.width())
                                  .arg(ink.height())));
}

void TestImageProcess::conversionOfUnreadableFile()
{
    QFile f(m_dir.filePath("bad.png"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("not a picture");
    f.close();
    for (const QString& path : {f.fileName(), m_dir.filePath("missing.png")}) {
        ImageProcess worker;
        Recorder rec;
        rec.watch(&worker);
        worker.slot_imageConverToSVG(path, 3, false);
        QCOMPARE(rec.errors, QStringList{conversionFailed()});
        QVERIFY(rec.layers.isEmpty() && rec.lists.isEmpty());
    }
}

void TestImageProcess::layerRecordFromTracerResult()
{
    const QByteArray doc =
        "<svg id=\"svg\" version=\"1.1\" width=\"12\" height=\"7\" "
        "xmlns=\"http://www.w3.org/2000/svg\">\n<path d=\"M0 0h12v7h-12z\" fill=\"#ff0000\"/>\n</svg>";
    const IMAGE_DATA layer = ImageProcess::parseMatLayerData(std::vector<std::string>{doc.toStdString(), ""});
    QCOMPARE(layer.svgData, doc);
    QCOMPARE(layer.colors, QStringLiteral("#000000"));
    QCOMPARE(layer.curImage.size(), QSize(12, 7));
    QCOMPARE(layer.curImage.pixelColor(5, 3), QColor(255, 0, 0));
    QCOMPARE(ImageProcess::parseMatLayerData(QStringList{"x", "#112233;#445566"}).colors,
             QStringLiteral("#112233;#445566"));
    const IMAGE_DATA empty = ImageProcess::parseMatLayerData(QStringList{"only one"});
    QVERIFY(empty.svgData.isEmpty() && empty.svgPath.isEmpty());
    QCOMPARE(empty.colors, QStringLiteral("#FFFFFF"));
}

void TestImageProcess::subtractImageKeepsOnlyDifferingPixels()
{
    QImage a(3, 1, QImage::Format_ARGB32);
    a.setPixel(0, 0, qRgba(10, 20, 30, 255));
    a.setPixel(1, 0, qRgba(10, 20, 30, 255));
    a.setPixel(2, 0, qRgba(10, 20, 30, 255));
    QImage b(3, 1, QImage::Format_ARGB32);
    b.setPixel(0, 0, qRgba(10, 20, 30, 255));  // equal: cleared
    b.setPixel(1, 0, qRgba(10, 20, 30, 254));  // alpha differs: kept
    b.setPixel(2, 0, qRgba(11, 20, 30, 255));  // red differs: kept
    const QImage r = ImageProcess::subtractImage(a, b.convertToFormat(QImage::Format_RGBA8888));
    QCOMPARE(r.format(), QImage::Format_ARGB32);
    QCOMPARE(r.pixel(0, 0), 0u);
    QCOMPARE(r.pixel(1, 0), qRgba(10, 20, 30, 255));
    QCOMPARE(r.pixel(2, 0), qRgba(10, 20, 30, 255));
}

namespace {
const QRgb kGround = qRgba(220, 180, 160, 255);

// A uniform 60 × 60 ground with an opaque red 20 × 20 square at (20, 20).
// (The region finder never takes pixels whose green is already 255.)
QImage squareOnGround()
{
    QImage image(60, 60, QImage::Format_ARGB32);
    image.fill(QColor::fromRgba(kGround));
    QPainter(&image).fillRect(20, 20, 20, 20, Qt::red);
    return image;
}
}  // namespace

void TestImageProcess::clickCutOut()
{
    const QImage picture = squareOnGround();
    IMAGE_DATA record;
    record.baseImage = picture;
    record.curImage = picture;
    record.curImagePath = UploadWorkDir::ensure() + QStringLiteral("/curImage.png");
    record.baseImagePath = UploadWorkDir::ensure() + QStringLiteral("/baseImage.png");
    ImageProcess worker;
    Recorder rec;
    rec.watch(&worker);
    worker.slot_imageMatting(QPoint(3, 3), record);
    QCOMPARE(rec.layers.size(), 1);
    const QImage result = rec.layers.first().curImage;
    QCOMPARE(result.size(), picture.size());
    QCOMPARE(qAlpha(result.pixel(3, 3)), 0);
    QCOMPARE(qAlpha(result.pixel(58, 58)), 0);
    QCOMPARE(result.pixel(30, 30), qRgba(255, 0, 0, 255));  // the square stays
    QCOMPARE(QImage(record.curImagePath).convertToFormat(QImage::Format_ARGB32), result);

    // subImage.png: the removed region in the base colours, the rest transparent.
    const QImage sub = QImage(workFile(UploadWorkDir::SubImage)).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(sub.size(), picture.size());
    QCOMPARE(sub.pixel(3, 3), kGround);
    QCOMPARE(sub.pixel(30, 30), 0u);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x)
            QCOMPARE(qAlpha(sub.pixel(x, y)) == 0, qAlpha(result.pixel(x, y)) != 0);

    // A second click on the square removes it too and keeps the first removal.
    IMAGE_DATA next = rec.layers.first();
    worker.slot_imageMatting(QPoint(30, 30), next);
    QCOMPARE(rec.layers.size(), 2);
    QCOMPARE(qAlpha(rec.layers.last().curImage.pixel(30, 30)), 0);
    QCOMPARE(qAlpha(rec.layers.last().curImage.pixel(3, 3)), 0);
}

void TestImageProcess::clickCutOutAfterCropAndOnNullPicture()
{
    const QImage picture = squareOnGround();
    IMAGE_DATA record;
    record.baseImage = picture;
    record.curImage = picture;
    record.curImagePath = UploadWorkDir::ensure() + QStringLiteral("/cropImage.png");
    ImageProcess worker;
    Recorder rec;
    rec.watch(&worker);
    worker.slot_imageMatting(QPoint(3, 3), record);
    QCOMPARE(rec.layers.size(), 1);
    QCOMPARE(rec.layers.first().curImagePath, record.curImagePath);
    QCOMPARE(QImage(workFile(UploadWorkDir::CropImage)).convertToFormat(QImage::Format_ARGB32),
             rec.layers.first().curImage);
    // The intermediate result still goes to curImage.png.
    QVERIFY(QFile::exists(workFile(UploadWorkDir::CurImage)));

    IMAGE_DATA empty;
    empty.name = QStringLiteral("empty");
    worker.slot_imageMatting(QPoint(1, 1), empty);
    QCOMPARE(rec.layers.size(), 2);
    QCOMPARE(rec.layers.last().name, empty.name);
    QVERIFY(rec.layers.last().curImage.isNull());
}

// ---------------------------------------------------------------- network

namespace {

QByteArray status(const QString& state, const QString& image = QString(), const QString& taskId = "T1",
                  bool numericState = false)
{
    QJsonObject data{{"task_id", taskId}, {"image", image}};
    if (numericState)
        data.insert("state", state.toInt());
    else
        data.insert("state", state);
    return QJsonDocument(QJsonObject{{"status", true}, {"message", "ok"}, {"data", data}}).toJson();
}

QByteArray pngBytes(QSize size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::magenta);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

const QString kCreate = QStringLiteral("/api/tasks/visual/segmentation");
const QString kStatus = QStringLiteral("/api/tasks/visual/segmentation/T1");

}  // namespace

void TestImageProcess::backgroundRemoval_data()
{
    // Status answers, in order; "IMG" stands for the result address of the
    // fake server. The last answer repeats.
    QTest::addColumn<QByteArray>("creation");
    QTest::addColumn<QList<QByteArray>>("answers");
    QTest::addColumn<QString>("statusPath");
    QTest::addColumn<QString>("error");  // "-" for a picture result
    QTest::addColumn<int>("downloads");

    const QByteArray created = QJsonDocument(QJsonObject{{"data", QJsonObject{{"task_id", "T1"}}}}).toJson();
    QTest::newRow("running then done") << created << QList<QByteArray>{status("0"), status("2"), status("1", "IMG")}
                                       << kStatus << "-" << 1;
    QTest::newRow("-4 and -6 still running")
        << created << QList<QByteArray>{status("-4"), status("-6"), status("7", "IMG")} << kStatus << "-" << 1;
    QTest::newRow("failure -7") << created << QList<QByteArray>{status("0"), status("-7")} << kStatus << "" << 0;
    QTest::newRow("failure -8") << created << QList<QByteArray>{status("-8")} << kStatus << "" << 0;
    QTest::newRow("-1 with image downloads")
        << created << QList<QByteArray>{status("-1", "IMG")} << kStatus << "-" << 1;
    QTest::newRow("state as number reads 0")
        << created << QList<QByteArray>{status("1", QString(), "T1", true), status("-2")} << kStatus << "" << 0;
    QTest::newRow("state 1 without image") << created << QList<QByteArray>{status("1")} << kStatus << netError() << 0;
    QTest::newRow("image address not http")
        << created << QList<QByteArray>{status("1", "file:///etc/passwd")} << kStatus << netError() << 0;
    QTest::newRow("missing task id") << QByteArray("{\"status\":true}")
                                     << QList<QByteArray>{status("0", QString(), ""), status("-3", QString(), "")}
                                     << kCreate + "/"
                                     << "" << 0;
    QTest::newRow("creation not json") << QByteArray("<html>busy</html>") << QList<QByteArray>{} << kStatus
                                       << netError() << 0;
    QTest::newRow("status not an object")
        << created << QList<QByteArray>{QByteArray("[1,2]")} << kStatus << netError() << 0;
    QTest::newRow("transport error on status")
        << created << QList<QByteArray>{QByteArray("DROP")} << kStatus << netError() << 0;
    QTest::newRow("download not a picture")
        << created << QList<QByteArray>{status("1", "BAD")} << kStatus << netError() << 1;
}

void TestImageProcess::backgroundRemoval()
{
    QFETCH(QByteArray, creation);
    QFETCH(QList<QByteArray>, answers);
    QFETCH(QString, statusPath);
    QFETCH(QString, error);
    QFETCH(int, downloads);

    FakeHttpServer server;
    QVERIFY(server.listen());
    server.route("POST", kCreate, FakeResponse::json(creation));
    const QString imageUrl = server.baseUrl() + QStringLiteral("/result/cut.png");
    server.route("GET", "/result/cut.png", FakeResponse::bytes(pngBytes(QSize(7, 5)), "image/png"));
    server.route("GET", "/result/bad.png", FakeResponse::bytes("not a picture", "image/png"));
    for (int i = 0; i < answers.size(); ++i) {
        QByteArray body = answers.at(i);
        body.replace("\"IMG\"", ("\"" + imageUrl + "\"").toUtf8());
        body.replace("\"BAD\"", ("\"" + server.baseUrl() + "/result/bad.png\"").toUtf8());
        const FakeResponse r = body == "DROP" ? FakeResponse::dropped() : FakeResponse::json(body);
        if (i + 1 < answers.size())
            server.enqueue("GET", statusPath, r);
        else
            server.route("GET", statusPath, r);
    }

    ImageProcess worker;
    worker.setCutOutServiceBase(server.baseUrl());
    worker.setStatusPollInterval(0);
    Recorder rec;
    rec.watch(&worker);
    const QString picture = fixture(QStringLiteral("upload.png"), squareOnGround());
    worker.queryAutoCutOutKey(picture);
    QVERIFY(testsupport::waitUntil([&] { return rec.terminalCount() > 0; }, 20000));
    QVERIFY(settled(worker));
    QCOMPARE(rec.terminalCount(), 1);

    const QList<RecordedRequest> created = server.requests("POST", kCreate);
    QCOMPARE(created.size(), 1);
    QCOMPARE(created.first().header("token"), QByteArray());  // no account token on this client
    bool sentFile = false;
    for (const auto& part : created.first().parts) {
        if (part.name == "sync")
            QCOMPARE(part.body, QByteArray("0"));
        if (part.name == "image_file")
            sentFile = !part.body.isEmpty();
    }
    QVERIFY(sentFile);
    if (!creation.startsWith('<'))
        QVERIFY(!server.requests("GET", statusPath).isEmpty());
    QCOMPARE(server.requests("GET", "/result/cut.png").size() + server.requests("GET", "/result/bad.png").size(),
             downloads);

    if (error == QLatin1String("-")) {
        QCOMPARE(rec.updates.size(), 1);
        QCOMPARE(rec.updates.first().first.size(), QSize(7, 5));
        QCOMPARE(rec.updates.first().second, workFile(UploadWorkDir::CurImage));
        QCOMPARE(QImage(workFile(UploadWorkDir::CurImage)).size(), QSize(7, 5));
    } else {
        QCOMPARE(rec.errors, QStringList{error});
    }
}

void TestImageProcess::backgroundRemovalStopWhilePolling()
{
    FakeHttpServer server;
    QVERIFY(server.listen());
    server.route("POST", kCreate, FakeResponse::json(status("0")));
    server.route("GET", kStatus, FakeResponse::json(status("0")));
    ImageProcess worker;
    worker.setCutOutServiceBase(server.baseUrl());
    worker.setStatusPollInterval(20);
    Recorder rec;
    rec.watch(&worker);
    worker.queryAutoCutOutKey(fixture(QStringLiteral("upload.png"), squareOnGround()));
    QVERIFY(testsupport::waitUntil([&] { return server.requests("GET", kStatus).size() >= 2; }));
    worker.stopRequest();
    QCOMPARE(rec.errors, QStringList{QString()});  // at once
    const int sent = server.requests("GET", kStatus).size();
    QVERIFY(settled(worker));                                     // what was on its way answered
    QVERIFY(server.requests("GET", kStatus).size() <= sent + 1);  // at most the one already on its way
    QCOMPARE(rec.terminalCount(), 1);

    // A stop that comes before the worker begins an announced request stops
    // that request: one empty answer, nothing sent.
    const int posts = server.requests("POST", kCreate).size();
    worker.announceAutoCut();
    worker.stopRequest();
    QCOMPARE(rec.errors.size(), 2);
    worker.queryAutoCutOutKey(fixture(QStringLiteral("upload.png"), squareOnGround()));
    QVERIFY(settled(worker));
    QCOMPARE(server.requests("POST", kCreate).size(), posts);
    QCOMPARE(rec.terminalCount(), 2);
    // A stop while nothing runs answers nothing.
    worker.stopRequest();
    QCOMPARE(rec.terminalCount(), 2);

    // The same worker serves a new request afterwards.
    server.route("GET", kStatus, FakeResponse::json(status("-5")));
    worker.queryAutoCutOutKey(fixture(QStringLiteral("upload.png"), squareOnGround()));
    QVERIFY(testsupport::waitUntil([&] { return rec.terminalCount() == 3; }));
    QCOMPARE(rec.errors, (QStringList{QString(), QString(), QString()}));
}

void TestImageProcess::backgroundRemovalDeadlineBoundsEveryRequest()
{
    FakeHttpServer server;
    QVERIFY(server.listen());
    server.route("POST", kCreate, FakeResponse::json(status("0")));
    server.route("GET", kStatus, FakeResponse::json(status("0")));
    ImageProcess worker;
    worker.setCutOutServiceBase(server.baseUrl());
    worker.setStatusPollInterval(10);
    worker.setCutOutDeadline(150);
    Recorder rec;
    rec.watch(&worker);
    const QString picture = fixture(QStringLiteral("upload.png"), squareOnGround());
    for (int round = 1; round <= 2; ++round) {
        worker.queryAutoCutOutKey(picture);
        QVERIFY(testsupport::waitUntil([&] { return rec.terminalCount() == round; }, 20000));
        QCOMPARE(rec.errors.last(), netError());
        const int sent = server.requests("GET", kStatus).size();
        QVERIFY(settled(worker));
        QVERIFY(server.requests("GET", kStatus).size() <= sent + 1);
        QCOMPARE(rec.terminalCount(), round);
    }
    // The second request started its status queries again.
    QVERIFY(server.requests("POST", kCreate).size() == 2);
}

void TestImageProcess::cloudUploadQueryAndToken()
{
    FakeHttpServer server;
    QVERIFY(server.listen());
    server.route("POST", "/user/image/upload", FakeResponse::json("{\"ok\":true,\"data\":{}}"));
    Jxen::JxConfigManager::instance()->setValue(QStringLiteral("server/host"), server.baseUrl() + "/");
    Jxen::JxAccountManager::Instance()->setAccountToken(QStringLiteral("tok-up"));
    const QString file = m_dir.filePath("up.svg");
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("<svg/>");
    f.close();

    ImageProcess worker;
    Recorder rec;
    rec.watch(&worker);
    worker.slot_uploadSVG(QStringLiteral("My pic é"), file);
    QVERIFY(testsupport::waitUntil([&] { return rec.terminalCount() == 1; }));
    const RecordedRequest req = server.lastRequest();
    QCOMPARE(req.path, QStringLiteral("/user/image/upload"));
    QCOMPARE(req.query.toString(QUrl::FullyEncoded), QStringLiteral("userUploadType=6&name=My%20pic%20%C3%A9"));
    QCOMPARE(req.header("token"), QByteArray("tok-up"));
    bool sent = false;
    for (const auto& part : req.parts)
        sent = sent || part.body == "<svg/>";
    QVERIFY(sent);
    Jxen::JxAccountManager::Instance()->setAccountToken(QString());
}

void TestImageProcess::cloudUploadReplies_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QVariantList>("expected");  // empty: a network error

    const QByteArray full = R"({"ok":true,"msg":"fine","data":{"id":"42","fileUrl":"u","imageFileKey":"k"}})";
    QTest::newRow("ok with data") << full << QVariantList{true, "42", "u", "k", QString::fromUtf8(full)};
    const QByteArray missing = R"({"data":{"id":"1"}})";
    QTest::newRow("ok missing") << missing << QVariantList{false, "1", "", "", QString::fromUtf8(missing)};
    const QByteArray number = R"({"ok":1,"data":{"id":"1"}})";
    QTest::newRow("ok as number") << number << QVariantList{false, "1", "", "", QString::fromUtf8(number)};
    const QByteArray idNumber = R"({"ok":true,"data":{"id":42,"fileUrl":"u"}})";
    QTest::newRow("id as number") << idNumber << QVariantList{true, "", "u", "", QString::fromUtf8(idNumber)};
    const QByteArray noData = R"({"ok":true})";
    QTest::newRow("no data") << noData << QVariantList{true, "", "", "", QString::fromUtf8(noData)};
    QTest::newRow("not json") << QByteArray("<html>gateway</html>") << QVariantList{};
    QTest::newRow("json array") << QByteArray("[true]") << QVariantList{};
}

void TestImageProcess::cloudUploadReplies()
{
    QFETCH(QByteArray, reply);
    QFETCH(QVariantList, expected);
    FakeHttpServer server;
    QVERIFY(server.listen());
    server.route("POST", "/user/image/upload", FakeResponse::json(reply));
    Jxen::JxConfigManager::instance()->setValue(QStringLiteral("server/host"), server.baseUrl());
    ImageProcess worker;
    Recorder rec;
    rec.watch(&worker);
    worker.slot_uploadSVG(QStringLiteral("n"), fixture(QStringLiteral("up.png"), twoColour()));
    QVERIFY(testsupport::waitUntil([&] { return rec.terminalCount() == 1; }));
    QVERIFY(settled(worker));
    QCOMPARE(rec.terminalCount(), 1);
    if (expected.isEmpty()) {
        QCOMPARE(rec.errors, QStringList{netError()});
    } else {
        QCOMPARE(rec.uploads.size(), 1);
        QCOMPARE(rec.uploads.first(), expected);
    }
}

void TestImageProcess::cloudUploadServerDown()
{
    quint16 port = 0;
    {
        FakeHttpServer gone;
        QVERIFY(gone.listen());
        port = gone.port();
    }
    Jxen::JxConfigManager::instance()->setValue(QStringLiteral("server/host"),
                                                QStringLiteral("http://127.0.0.1:%1").arg(port));
    ImageProcess worker;
    Recorder rec;
    rec.watch(&worker);
    worker.slot_uploadSVG(QStringLiteral("n"), fixture(QStringLiteral("up.png"), twoColour()));
    QVERIFY(testsupport::waitUntil([&] { return rec.terminalCount() == 1; }, 40000));
    QCOMPARE(rec.errors, QStringList{netError()});
    QVERIFY(rec.uploads.isEmpty());
}

DORVIK_TEST_MAIN(TestImageProcess)
#include "tst_image_process.moc"
