// The picture item and the picture cache: content keys from file names,
// loading by cache key, by file-name MD5 or by decoding (counted through a
// test decoder) without waiting for it, items deleted or given another
// source while their picture decodes,
// initial sizes, fill modes, the traced outline, the outline-width gesture
// and the frozen texture during drags.
#include "TestSupport.h"

#include "CanvasImage.h"
#include "CanvasImageCache.h"
#include "TestCanvasPaper.h"

#include <QPainter>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThreadPool>

#include <atomic>

namespace {

const QColor kOutline(48, 204, 216);

// Reaches the dirty mark a subclass sees.
class ProbeImage : public CanvasImage {
public:
    using CanvasImage::CanvasImage;
    void markClean() { m_contentDirty = false; }
};

// Counts the decodes and decodes with ImgLoader's rules.
struct CountingDecoder {
    CountingDecoder()
    {
        CanvasImage::setDecoder([this](const QString& path) {
            ++calls;
            QImage image;
            image.load(path);
            return image;
        });
    }
    ~CountingDecoder() { CanvasImage::setDecoder(nullptr); }
    std::atomic<int> calls{0};
};

QImage filled(int w, int h, const QColor& colour)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// An opaque disk (or ring) on a transparent picture.
QImage disk(int side, double outer, double inner = 0)
{
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addEllipse(QPointF(side / 2.0, side / 2.0), outer, outer);
    if (inner > 0)
        path.addEllipse(QPointF(side / 2.0, side / 2.0), inner, inner);
    p.fillPath(path, Qt::red);
    return image;
}

bool isColour(QRgb pixel, const QColor& colour, int tolerance = 3)
{
    return qAbs(qRed(pixel) - colour.red()) <= tolerance && qAbs(qGreen(pixel) - colour.green()) <= tolerance
           && qAbs(qBlue(pixel) - colour.blue()) <= tolerance && qAlpha(pixel) > 250;
}

bool near(double a, double b, double tolerance = 1e-4)
{
    return qAbs(a - b) < tolerance;
}

}  // namespace

class TestCanvasImage : public QObject {
    Q_OBJECT

private slots:
    void init() { CanvasImageCache::instance().clear(); }

    void contentKeysFromFileNames_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("key");
        QTest::newRow("hex, underscore, name") << "/a/0123456789ABCDEF0123456789abcdef_flower.png"
                                               << "0123456789abcdef0123456789abcdef";
        QTest::newRow("hex and suffix") << "0123456789abcdef0123456789abcdef.jpg"
                                        << "0123456789abcdef0123456789abcdef";
        QTest::newRow("thumbnail variant") << "0123456789abcdef0123456789abcdef.thumb.png"
                                           << "";
        QTest::newRow("not hexadecimal") << "0123456789abcdef0123456789abcdeg_x.png"
                                         << "";
        QTest::newRow("underscore too early") << "ab_0123456789abcdef0123456789abcdef.png"
                                              << "";
        QTest::newRow("underscore in the folder") << "/up_load/0123456789abcdef0123456789abcdef.png"
                                                  << "0123456789abcdef0123456789abcdef";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("no suffix") << "0123456789abcdef0123456789abcdef"
                                   << "0123456789abcdef0123456789abcdef";
    }
    void contentKeysFromFileNames()
    {
        QFETCH(QString, path);
        QFETCH(QString, key);
        QCOMPARE(CanvasImageCache::md5KeyFromFileName(path), key);
    }

    void cacheTable()
    {
        CanvasImageCache& cache = CanvasImageCache::instance();
        cache.put(QString(), filled(2, 2, Qt::red));
        cache.put("null", QImage());
        QVERIFY(!cache.contains(QString()));
        QVERIFY(!cache.contains("null"));
        QVERIFY(cache.get("null").isNull());
        cache.put("k", filled(2, 2, Qt::red));
        cache.put("k", filled(3, 3, Qt::blue));
        QCOMPARE(cache.get("k").size(), QSize(3, 3));
        QVERIFY(cache.contains("k"));
        cache.remove("k");
        QVERIFY(!cache.contains("k"));
        cache.put("a", filled(1, 1, Qt::red));
        cache.clear();
        QVERIFY(cache.get("a").isNull());
    }

    void cachedPicturesAreNotDecodedAgain()
    {
        CountingDecoder decoder;
        QTemporaryDir dir;
        const QString key = QStringLiteral("00112233445566778899aabbccddeeff");
        const QString path = dir.filePath(key + "_leaf.png");
        QVERIFY(filled(8, 4, Qt::green).save(path));

        // Decoded once, then stored under the content key of its name.
        CanvasImage first;
        QSignalSpy firstLoaded(&first, &CanvasImage::loadedChanged);
        first.setSource(QUrl::fromLocalFile(path));
        QVERIFY(testsupport::waitForSignal(firstLoaded));
        QVERIFY(first.isLoaded());
        QCOMPARE(decoder.calls.load(), 1);
        QCOMPARE(first.imageCacheKey(), key);
        QVERIFY(CanvasImageCache::instance().contains(key));

        // The same name is served from the cache, within the call.
        CanvasImage second;
        QSignalSpy loaded(&second, &CanvasImage::loadedChanged);
        second.setSource(QUrl::fromLocalFile(path));
        QCOMPARE(decoder.calls.load(), 1);
        QCOMPARE(second.imageCacheKey(), key);
        QCOMPARE(second.image().size(), QSize(8, 4));
        QCOMPARE(loaded.count(), 1);

        // A caller's key.
        CanvasImageCache::instance().put("clip_1", filled(5, 5, Qt::red));
        CanvasImage third;
        third.applyImageCacheKey("clip_1");
        QCOMPARE(third.image().size(), QSize(5, 5));
        QCOMPARE(decoder.calls.load(), 1);
        QCOMPARE(third.image().constBits(), CanvasImageCache::instance().get("clip_1").constBits());
    }

    void sourceForms()
    {
        CountingDecoder decoder;
        QTemporaryDir dir;
        const QString path = dir.filePath("p.png");
        QVERIFY(filled(6, 6, Qt::red).save(path));
        for (const QUrl& url : {QUrl::fromLocalFile(path), QUrl(QStringLiteral("FILE://") + path), QUrl(path)}) {
            CanvasImage item;
            QSignalSpy loaded(&item, &CanvasImage::loadedChanged);
            item.setSource(url);
            QVERIFY(testsupport::waitForSignal(loaded));
            QVERIFY2(item.isLoaded(), qPrintable(url.toString()));
            QVERIFY(item.imageCacheKey().isEmpty());  // No content key in the name.
        }
        QCOMPARE(decoder.calls.load(), 3);
        CanvasImage empty;
        QTest::ignoreMessage(QtWarningMsg, "CanvasImage: empty source URL");
        empty.applyImageCacheKey(QString());
        QVERIFY(!empty.isLoaded());
        CanvasImage broken;
        QSignalSpy brokenDone(&broken, &CanvasImage::loadedChanged);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^CanvasImage: failed to load \".*missing.png\" ->"));
        broken.setSource(QUrl::fromLocalFile(dir.filePath("missing.png")));
        QVERIFY(testsupport::waitForSignal(brokenDone));
        QVERIFY(!broken.isLoaded());
    }

    // The real decoder refuses a file whose header declares a huge picture.
    void hugePicturesAreRefused()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("wide.png");
        QImage wide(30000, 1, QImage::Format_Mono);
        wide.fill(0);
        QVERIFY(wide.save(path));
        CanvasImage item;
        QSignalSpy done(&item, &CanvasImage::loadedChanged);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^CanvasImage: failed to load"));
        item.setSource(QUrl::fromLocalFile(path));
        QVERIFY(testsupport::waitForSignal(done));
        QVERIFY(!item.isLoaded());
    }

    // Nobody waits for the decoder: setSource returns while it is held, the
    // item gets its picture (and its size) once the decode is over, and an
    // item deleted meanwhile drops the picture.
    void theDecodeIsNotWaitedFor()
    {
        QSemaphore proceed;
        CanvasImage::setDecoder([&proceed](const QString& path) {
            proceed.acquire();
            QImage image;
            image.load(path);
            return image;
        });
        QTemporaryDir dir;
        const QString key = QStringLiteral("ffeeddccbbaa99887766554433221100");
        const QString path = dir.filePath(key + ".png");
        QVERIFY(filled(40, 20, Qt::red).save(path));
        const QString other = dir.filePath("other.png");
        QVERIFY(filled(20, 40, Qt::blue).save(other));
        CanvasPaper paper;
        auto* kept = new CanvasImage(&paper);
        kept->setSourceKind(CanvasImage::UploadSource);
        QSignalSpy loaded(kept, &CanvasImage::loadedChanged);
        QSignalSpy changed(kept, &CanvasImage::sourceChanged);
        QPointer<CanvasImage> gone = new CanvasImage;
        {
            testsupport::StuckGuiRescue rescue([&proceed] { proceed.release(2); });
            kept->setSource(QUrl::fromLocalFile(other));
            gone->setSource(QUrl::fromLocalFile(path));
            QVERIFY(rescue.back());
        }
        QCOMPARE(changed.count(), 1);
        QVERIFY(!kept->isLoaded());
        QCOMPARE(loaded.count(), 0);
        delete gone.data();
        proceed.release(2);
        QVERIFY(testsupport::waitForSignal(loaded));
        CanvasImage::setDecoder(nullptr);
        QCOMPARE(kept->image().size(), QSize(20, 40));
        QVERIFY(kept->width() > 0 && kept->height() > kept->width());
        // The deleted item's decode ends without anyone to take it.
        QThreadPool::globalInstance()->waitForDone(testsupport::kDefaultWaitMs);
        QVERIFY(testsupport::settlePosted());  // the ended tasks' answers delivered
        QVERIFY(!CanvasImageCache::instance().contains(key));
    }

    void overtakenLoadDropsItsResult()
    {
        QSemaphore proceed;
        CanvasImage::setDecoder([&proceed](const QString& path) {
            if (path.endsWith("slow.png"))
                proceed.acquire();
            QImage image;
            image.load(path);
            return image;
        });
        QTemporaryDir dir;
        const QString slow = dir.filePath("slow.png");
        const QString fast = dir.filePath("fast.png");
        QVERIFY(filled(4, 4, Qt::red).save(slow));
        QVERIFY(filled(9, 9, Qt::blue).save(fast));
        CanvasImage item;
        QSignalSpy loaded(&item, &CanvasImage::loadedChanged);
        item.setSource(QUrl::fromLocalFile(slow));
        item.setSource(QUrl::fromLocalFile(fast));
        QVERIFY(testsupport::waitForSignal(loaded));
        proceed.release();
        // The slow decode ends later and is dropped.
        QThreadPool::globalInstance()->waitForDone(testsupport::kDefaultWaitMs);
        QVERIFY(testsupport::settlePosted());  // the ended tasks' answers delivered
        CanvasImage::setDecoder(nullptr);
        QCOMPARE(item.source(), QUrl::fromLocalFile(fast));
        QCOMPARE(item.image().size(), QSize(9, 9));
        QCOMPARE(loaded.count(), 1);
    }

    void initialSizes_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSizeF>("size");
        QTest::newRow("wide upload") << 1 << QSize(1000, 500) << QSizeF(472.4409, 236.2205);
        QTest::newRow("tall upload") << 1 << QSize(500, 1000) << QSizeF(236.2205, 472.4409);
        QTest::newRow("square upload") << 1 << QSize(1000, 1000) << QSizeF(472.4409, 472.4409);
        QTest::newRow("nearly square upload") << 1 << QSize(1040, 1000) << QSizeF(472.4409, 454.2701);
        QTest::newRow("wide element") << 2 << QSize(1000, 500) << QSizeF(472.4409, 236.2205);
        QTest::newRow("tall element") << 2 << QSize(300, 1200) << QSizeF(118.1102, 472.4409);
        QTest::newRow("plain item") << 0 << QSize(1000, 500) << QSizeF(0, 0);
    }
    void initialSizes()
    {
        QFETCH(int, kind);
        QFETCH(QSize, picture);
        QFETCH(QSizeF, size);
        CanvasPaper paper;
        CanvasImage item(&paper);
        item.setSourceKind(kind);
        QSignalSpy iw(&item, &CanvasItem::iwChanged);
        item.setSourceImage(filled(picture.width(), picture.height(), Qt::red));
        QVERIFY2(near(item.width(), size.width()) && near(item.height(), size.height()),
                 qPrintable(QStringLiteral("%1 x %2").arg(item.width()).arg(item.height())));
        QCOMPARE(iw.count(), kind == 0 ? 0 : 1);
        // A sized item keeps its size when another picture arrives.
        if (kind != 0) {
            item.setSourceImage(filled(10, 300, Qt::red));
            QVERIFY(near(item.width(), size.width()));
        }
    }

    void placementKindsAndPlaceholder()
    {
        ProbeImage item;
        QCOMPARE(item.createPlacementKind(), QStringLiteral("CanvasImage"));
        item.setSourceKind(1);
        QCOMPARE(item.createPlacementKind(), QStringLiteral("CanvasImageUpload"));
        item.setSourceKind(2);
        QCOMPARE(item.createPlacementKind(), QStringLiteral("CanvasImageElement"));
        QSignalSpy iw(&item, &CanvasItem::iwChanged);
        item.onCreated();
        QCOMPARE(item.size(), QSizeF(160, 120));
        QCOMPARE(iw.count(), 1);
        item.renderContent();
        const QImage placeholder = item.contentImage();
        QVERIFY(isColour(placeholder.pixel(20, 60), QColor(245, 245, 245)));
        int text = 0;
        for (int x = 40; x < 120; ++x)
            text += qGray(placeholder.pixel(x, 60)) < 200;
        QVERIFY(text > 0);  // "No Image" in the middle.
    }

    void fillModes()
    {
        CanvasImage item;
        item.setSize(QSizeF(100, 100));
        const QImage picture = filled(200, 100, Qt::red);
        QCOMPARE(item.targetRectForImage(picture), QRectF(0, 0, 100, 100));
        QSignalSpy spy(&item, &CanvasImage::fillModeChanged);
        item.setFillMode(CanvasImage::PreserveAspectCrop);
        QCOMPARE(item.targetRectForImage(picture), QRectF(-50, 0, 200, 100));
        item.setFillInt(1);
        QCOMPARE(item.fillMode(), CanvasImage::PreserveAspectFit);
        QCOMPARE(item.targetRectForImage(picture), QRectF(0, 25, 100, 50));
        QCOMPARE(spy.count(), 2);
        item.setSourceImage(picture);
        item.renderContent();
        QCOMPARE(qAlpha(item.contentImage().pixel(50, 10)), 0);
        QVERIFY(isColour(item.contentImage().pixel(50, 50), Qt::red));
    }

    void outlineWidthAndMargins()
    {
        CanvasImage item;
        item.setSize(QSizeF(100, 50));
        item.setSourceImage(filled(100, 50, Qt::red));
        QSignalSpy width(&item, &CanvasImage::outlineWidthChanged);
        QSignalSpy pad(&item, &CanvasItem::selectionPadChanged);
        item.setOutlineWidth(150);
        QCOMPARE(item.outlineWidth(), 100.0);
        item.setOutlineWidth(-3);
        QCOMPARE(item.outlineWidth(), 0.0);
        item.setOutlineWidth(0);
        QCOMPARE(width.count(), 2);
        QCOMPARE(pad.count(), 2);
        item.setOutlineWidth(4);
        QCOMPARE(item.selectionPad(), 5.0);
        QCOMPARE(item.visualBounds(), QRectF(-5, -5, 110, 60));
        item.renderContent();
        QCOMPARE(item.contentImage().size(), QSize(110, 60));
        QCOMPARE(item.appliedContentPad(), 5.0);
        // The traced outline of the opaque rectangle reaches 4 beyond it.
        QVERIFY(!item.strokePath().isEmpty());
        QVERIFY(item.strokeSourceRect().width() > 0);
        const QRectF outline = item.strokePathInItemSpace().boundingRect();
        QVERIFY2(qAbs(outline.left()) < 2 && qAbs(outline.right() - 100) < 2,
                 qPrintable(QStringLiteral("%1 %2").arg(outline.left()).arg(outline.right())));
        QVERIFY(isColour(item.contentImage().pixel(2, 30), kOutline));
        QVERIFY(qAlpha(item.contentImage().pixel(0, 30)) < 40);
        QVERIFY(isColour(item.contentImage().pixel(55, 30), Qt::red));  // The picture lies above.
        item.setOutlineWidth(0);
        item.renderContent();
        QCOMPARE(item.contentImage().size(), QSize(100, 50));
        QCOMPARE(item.appliedContentPad(), 0.0);
    }

    void innerFillCoversHoles()
    {
        CanvasImage item;
        item.setSize(QSizeF(200, 200));
        item.setSourceImage(disk(200, 80, 30));
        item.setOutlineWidth(3);
        item.renderContent();
        QImage content = item.contentImage();
        const int m = 4;
        QVERIFY(isColour(content.pixel(100 + m, 100 + m), kOutline));       // The hole, filled.
        QVERIFY(isColour(content.pixel(100 + m, 100 - 82 + m), kOutline));  // Just outside the disk.
        QCOMPARE(qAlpha(content.pixel(100 + m, 100 - 90 + m)), 0);
        item.setFillInner(false);
        item.renderContent();
        content = item.contentImage();
        QCOMPARE(qAlpha(content.pixel(100 + m, 100 + m)), 0);
        QVERIFY(isColour(content.pixel(100 + m, 100 - 82 + m), kOutline));
    }

    // 4, then 10 and 2 while the slider is held: the margin stays 11 until
    // the end, then shrinks to 3.
    void outlineGestureKeepsTheLargestMargin()
    {
        ProbeImage item;
        item.setSize(QSizeF(100, 50));
        item.setSourceImage(filled(100, 50, Qt::red));
        item.setOutlineWidth(4);
        item.beginOutlineWidthGesture();
        QVERIFY(item.outlineGestureActive());
        item.markClean();
        item.setOutlineWidth(10);
        QVERIFY(!item.isContentDirty());  // A preview follows on the throttle timer.
        QTRY_VERIFY_WITH_TIMEOUT(item.isContentDirty(), 30000);
        item.setOutlineWidth(2);
        item.renderContent();
        QCOMPARE(item.appliedContentPad(), 11.0);
        QCOMPARE(item.contentImage().size(), QSize(122, 72));
        QCOMPARE(item.selectionPad(), 3.0);
        item.endOutlineWidthGesture();
        QVERIFY(!item.outlineGestureActive());
        item.renderContent();
        QCOMPARE(item.appliedContentPad(), 3.0);
        QCOMPARE(item.contentImage().size(), QSize(106, 56));
    }

    void dragsFreezeTheTexture()
    {
        CanvasPaper paper;
        ProbeImage item(&paper);
        item.setGeometrySilent(0, 0, 100, 50, 0);
        item.setSourceImage(filled(100, 50, Qt::red));
        item.setOutlineWidth(4);
        item.renderContent();
        const qint64 before = item.contentImage().cacheKey();
        item.setAspectRatioLocked(false);
        item.beginHandleDrag(CanvasItem::Right);
        item.updateHandleDrag(30, 0);
        QCOMPARE(item.width(), 130.0);
        QVERIFY(!item.isContentDirty());
        item.renderContent();
        QCOMPARE(item.contentImage().cacheKey(), before);
        item.endHandleDrag();
        QVERIFY(item.isContentDirty());
        item.renderContent();
        QCOMPARE(item.contentImage().size(), QSize(140, 60));
        // Without an outline a resize renders as usual.
        item.setOutlineWidth(0);
        item.beginHandleDrag(CanvasItem::Right);
        item.updateHandleDrag(10, 0);
        QVERIFY(item.isContentDirty());
        item.endHandleDrag();
    }
};

DORVIK_TEST_GUI_MAIN(TestCanvasImage)
#include "tst_canvas_image.moc"
