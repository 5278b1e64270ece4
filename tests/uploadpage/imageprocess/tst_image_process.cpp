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
    QVERIFY(testsupport::letTimersFire(50));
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
    QVERIFY(testsupport::waitForClientsQuiet({&worker}, 20));     // what was on its way answered
    QVERIFY(server.requests("GET", kStatus).size() <= sent + 1);  // at most the one already on its way
    QCOMPARE(rec.terminalCount(), 1);

    // A stop that comes before the worker begins an announced request stops
    // that request: one empty answer, nothing sent.
    const int posts = server.requests("POST", kCreate).size();
    worker.announceAutoCut();
    worker.stopRequest();
    QCOMPARE(rec.errors.size(), 2);
    worker.queryAutoCutOutKey(fixture(QStringLiteral("upload.png"), squareOnGround()));
    QVERIFY(testsupport::waitForClientsQuiet({&worker}, 20));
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
        QVERIFY(testsupport::waitForClientsQuiet({&worker}, 10));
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
    QVERIFY(testsupport::letTimersFire(20));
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
