// The glyph distance-field cache: keys and scale buckets, field geometry and
// the size limit, least-recently-used eviction with protected keys, and the
// prewarm jobs with their owners (completion, repeated and changed requests,
// cancelling, clearing, glyphs that never get a field).

#include "BusyWorkers.h"
#include "TestSupport.h"
#include "TextTestSupport.h"

#include "GlyphDistanceFieldCache.h"

#include <QSemaphore>
#include <QtTest>

#include <memory>

using GlyphDistanceFieldCache::Cache;
using GlyphDistanceFieldCache::Field;
using Glyph = TextLayoutEngine::GlyphInstance;

using texttest::poolDone;
using texttest::PoolGate;
using Owner = texttest::UpdateCounter;

namespace {

QVector<Glyph> glyphs(const QString& letters, int pixelSize = 40)
{
    QVector<Glyph> list;
    for (QChar c : letters)
        list << texttest::glyph(c, pixelSize);
    return list;
}

}  // namespace

class TestGlyphDistanceFieldCache : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QVERIFY(poolDone()); }

    // The cache goes while a prewarm job of it waits in the pool: it goes at
    // once, without waiting for the job; the job still runs to its end on
    // the bookkeeping it shares with the cache (nothing of the cache is used
    // after it is freed, which AddressSanitizer checks), and the request's
    // owner is told.
    void cacheGoesWhileItsJobWaits()
    {
        Owner owner;
        {
            PoolGate gate;
            auto cache = std::make_unique<Cache>();
            cache->prewarm(glyphs(QStringLiteral("AB")), 1.0, 8, 7, &owner);
            const qint64 held = testsupport::guiHeldMs([&cache] { cache.reset(); });
            QVERIFY2(held < testsupport::kGuiHoldLimitMs, qPrintable(QString::number(held)));
        }
        QVERIFY(poolDone());
        QTRY_COMPARE(owner.updates, 1);
    }

    void keyTexts()
    {
        Cache cache;
        const Glyph a = texttest::glyph(QLatin1Char('A'), 24);
        const QStringList parts = cache.key(a, 1.04, 40).split(QChar(0x1F));
        QCOMPARE(parts.size(), 8);
        QCOMPARE(parts.at(0), a.rawFont.familyName());
        QCOMPARE(parts.at(1), a.rawFont.styleName());
        QCOMPARE(parts.at(2), QString::number(a.rawFont.weight()));
        QCOMPARE(parts.at(3), QStringLiteral("0"));
        QCOMPARE(parts.at(4), QStringLiteral("1536"));
        QCOMPARE(parts.at(5), QString::number(a.glyphIndex));
        QCOMPARE(parts.at(6), QStringLiteral("8"));
        QCOMPARE(parts.at(7), QStringLiteral("40"));
        QCOMPARE(cache.memoryLimitBytes(), qint64(0x3000000));
    }

    void keyBuckets_data()
    {
        QTest::addColumn<double>("scaleA");
        QTest::addColumn<int>("spreadA");
        QTest::addColumn<double>("scaleB");
        QTest::addColumn<int>("spreadB");
        QTest::addColumn<bool>("same");
        QTest::newRow("1.00 and 1.05 share bucket 8") << 1.00 << 8 << 1.05 << 8 << true;
        QTest::newRow("1.07 is bucket 9") << 1.00 << 8 << 1.07 << 8 << false;
        QTest::newRow("below 0.5 clamps") << 0.1 << 8 << 0.5 << 8 << true;
        QTest::newRow("above 8 clamps") << 20.0 << 8 << 8.0 << 8 << true;
        QTest::newRow("spreads 0 and 2") << 1.0 << 0 << 1.0 << 2 << true;
        QTest::newRow("spreads 1 and 2") << 1.0 << 1 << 1.0 << 2 << true;
        QTest::newRow("spreads 300 and 254") << 1.0 << 300 << 1.0 << 254 << true;
        QTest::newRow("spreads 3 and 2") << 1.0 << 3 << 1.0 << 2 << false;
    }
    void keyBuckets()
    {
        QFETCH(double, scaleA);
        QFETCH(int, spreadA);
        QFETCH(double, scaleB);
        QFETCH(int, spreadB);
        QFETCH(bool, same);
        Cache cache;
        const Glyph g = texttest::glyph(QLatin1Char('g'));
        QCOMPARE(cache.key(g, scaleA, spreadA) == cache.key(g, scaleB, spreadB), same);
        const QSharedPointer<Field> first = cache.get(g, scaleA, spreadA);
        const QSharedPointer<Field> second = cache.get(g, scaleB, spreadB);
        QVERIFY(first && second);
        QCOMPARE(first == second, same);
        const Cache::Stats stats = cache.stats();
        QCOMPARE(stats.misses, same ? 1 : 2);
        QCOMPARE(stats.hits, same ? 1 : 0);
        QCOMPARE(stats.inserts, same ? 1 : 2);
        QCOMPARE(stats.entries, same ? 1 : 2);
    }

    // A field covers the outline plus (spread + 2) / scale on every side.
    void fieldGeometry()
    {
        Cache cache;
        const Glyph o = texttest::glyph(QLatin1Char('o'));
        const QSharedPointer<Field> field = cache.get(o, 2.0, 10);
        QVERIFY(field);
        const QRectF b = o.rawFont.pathForGlyph(o.glyphIndex).boundingRect();
        const double pad = 12.0 / 2.0;
        QCOMPARE(field->scale, 2.0);
        QCOMPARE(field->spread, 10);
        QCOMPARE(field->origin, b.topLeft() - QPointF(pad, pad));
        QCOMPARE(field->size, QSizeF(b.width() + 2 * pad, b.height() + 2 * pad));
        QCOMPARE(field->image.format(), QImage::Format_RGBA8888);
        QCOMPARE(field->image.size(),
                 QSize(int(std::ceil(2 * field->size.width())), int(std::ceil(2 * field->size.height()))));
        // The counter of the "o" is a hole; its ring is ink.
        const QPointF centre = (b.center() - field->origin) * 2.0;
        const uchar* middle = field->image.constScanLine(int(centre.y())) + 4 * int(centre.x());
        QCOMPARE(int(middle[1]), 255);
        QCOMPARE(cache.stats().bytes, field->image.sizeInBytes());
    }

    // Too large at scale 8: shrunk until both sides fit 1008 pixels.
    void sizeLimit()
    {
        Cache cache;
        const Glyph w = texttest::glyph(QLatin1Char('W'), 240);
        const QSharedPointer<Field> field = cache.get(w, 8.0, 254);
        QVERIFY(field);
        QVERIFY(field->image.width() <= 1008 && field->image.height() <= 1008);
        QVERIFY(field->image.width() > 900 || field->image.height() > 900);
        QVERIFY(field->scale < 8.0 && field->scale >= 0.5);
        QCOMPARE(field->image.width(), std::max(1, int(std::ceil(field->scale * field->size.width()))));
        // The key still names the asked-for bucket.
        QVERIFY(cache.containsKey(cache.key(w, 8.0, 254)));
    }

    // The size rule both glyph caches build their images by, with the two
    // shrink steps they use: the distance fields' (any scale down to 0.5)
    // and the colour glyphs' (eighths). The expected figures follow the
    // steps by hand: measure, then up to 8 shrinks while a side is above
    // 1008 pixels.
    void imageFit_data()
    {
        QTest::addColumn<QSizeF>("bounds");
        QTest::addColumn<int>("padPixels");
        QTest::addColumn<double>("scale");
        QTest::addColumn<bool>("eighths");
        QTest::addColumn<bool>("fits");
        QTest::addColumn<double>("finalScale");
        QTest::addColumn<QSize>("pixels");
        QTest::newRow("fits at once") << QSizeF(100, 80) << 10 << 2.0 << false << true << 2.0 << QSize(220, 180);
        QTest::newRow("already 0.5") << QSizeF(200, 30) << 6 << 0.5 << false << true << 0.5 << QSize(112, 27);
        QTest::newRow("one shrink") << QSizeF(1500, 40) << 6 << 1.0 << false << true << 0.6633333333333333
                                    << QSize(1007, 39);
        QTest::newRow("one shrink, eighths") << QSizeF(1500, 40) << 8 << 1.0 << true << true << 0.625 << QSize(954, 41);
        QTest::newRow("two shrinks") << QSizeF(300, 120) << 6 << 8.0 << false << true << 3.3033800029555196
                                     << QSize(1004, 409);
        QTest::newRow("two shrinks, eighths")
            << QSizeF(300, 120) << 8 << 8.0 << true << true << 3.25 << QSize(991, 406);
        QTest::newRow("seven shrinks") << QSizeF(240, 180) << 256 << 8.0 << false << true << 2.056533622636142
                                       << QSize(1006, 883);
        QTest::newRow("eighths stall for 8 tries")
            << QSizeF(240, 180) << 104 << 8.0 << true << false << 3.375 << QSize(1018, 816);
        QTest::newRow("too large at 0.5")
            << QSizeF(3000, 200) << 256 << 8.0 << false << false << 0.5 << QSize(2012, 612);
        QTest::newRow("too large at 0.5, eighths")
            << QSizeF(3000, 200) << 104 << 8.0 << true << false << 0.5 << QSize(1708, 308);
    }
    void imageFit()
    {
        QFETCH(QSizeF, bounds);
        QFETCH(int, padPixels);
        QFETCH(double, scale);
        QFETCH(bool, eighths);
        QFETCH(bool, fits);
        QFETCH(double, finalScale);
        QFETCH(QSize, pixels);
        GlyphImageFit fit;
        fit.scale = scale;
        const bool result =
            fit.fit(bounds, padPixels, 1008, eighths ? GlyphImageFit::shrinkInEighths : GlyphImageFit::shrinkAnyScale);
        QCOMPARE(result, fits);
        QCOMPARE(fit.scale, finalScale);
        QCOMPARE(QSize(fit.width, fit.height), pixels);
        QCOMPARE(fit.pad, padPixels / finalScale);
        QCOMPARE(fit.size, QSizeF(bounds.width() + 2 * fit.pad, bounds.height() + 2 * fit.pad));
    }

    // A glyph without an outline never gets a field, counts a miss each
    // time and is not waited for.
    void inklessGlyph()
    {
        Cache cache;
        const Glyph space = texttest::glyph(QLatin1Char(' '));
        for (int i = 1; i <= 3; ++i) {
            QVERIFY(!cache.get(space, 1.0, 8));
            QCOMPARE(cache.stats().misses, qint64(i));
        }
        QCOMPARE(cache.stats().entries, 0);
        QVERIFY(cache.isFailedKey(cache.key(space, 1.0, 8)));
        QVERIFY(cache.containsAll({space}, 1.0, 8));
        QVERIFY(!cache.containsAll({space, texttest::glyph(QLatin1Char('x'))}, 1.0, 8));
        QVERIFY(cache.containsAll({}, 1.0, 8));
        Glyph invalid;
        QVERIFY(!cache.get(invalid, 1.0, 8));
        QVERIFY(cache.containsAll({invalid}, 1.0, 8));
    }

    // Eviction removes the least recently used record first, down to the
    // limit; the limit is at least 1024.
    void leastRecentlyUsed()
    {
        Cache cache;
        const QVector<Glyph> list = glyphs(QStringLiteral("abc"));
        const qint64 a = cache.get(list.at(0), 1, 8)->image.sizeInBytes();
        const qint64 b = cache.get(list.at(1), 1, 8)->image.sizeInBytes();
        cache.get(list.at(0), 1, 8);  // "a" is now the most recent
        const qint64 c = cache.get(list.at(2), 1, 8)->image.sizeInBytes();
        cache.setMemoryLimitBytes(a + b + c - 1);
        QVERIFY(!cache.containsKey(cache.key(list.at(1), 1, 8)));
        QVERIFY(cache.containsKey(cache.key(list.at(0), 1, 8)));
        QVERIFY(cache.containsKey(cache.key(list.at(2), 1, 8)));
        QCOMPARE(cache.stats().evictions, 1);
        QCOMPARE(cache.stats().bytes, a + c);

        cache.setMemoryLimitBytes(0);
        QCOMPARE(cache.memoryLimitBytes(), qint64(1024));
        QCOMPARE(cache.stats().entries, 0);
        QCOMPARE(cache.stats().bytes, 0);
        QCOMPARE(cache.stats().evictions, 3);
        cache.setMemoryLimitBytes(1025);
        QCOMPARE(cache.memoryLimitBytes(), qint64(1025));
    }

    // A key wanted by a registered job survives trimming even when it is
    // the oldest; once the job is cancelled it can go.
    void wantedKeysProtected()
    {
        Cache cache;
        texttest::LogCapture log;
        const QVector<Glyph> list = glyphs(QStringLiteral("pq"));
        cache.get(list.at(0), 1, 8);
        // A job without an owner stays registered after its worker is done.
        cache.prewarm(list, 1, 8, 42, nullptr);
        QVERIFY(poolDone());
        QCOMPARE(log.linesStartingWith(QStringLiteral("[TextGlyphCachePerf] op=prewarm")).size(), 1);
        QVERIFY(cache.isRequestRegistered(42));
        cache.setMemoryLimitBytes(0);
        QCOMPARE(cache.stats().entries, 2);
        cache.cancelPrewarm(42);
        cache.trimToLimit();
        QCOMPARE(cache.stats().entries, 0);
    }

    // Everything cached already: no worker, one queued update, the id is
    // forgotten.
    void prewarmAllCached()
    {
        Cache cache;
        texttest::LogCapture log;
        const QVector<Glyph> list = glyphs(QStringLiteral("abab"));
        cache.get(list.at(0), 1, 8);
        cache.get(list.at(1), 1, 8);
        Owner owner;
        cache.prewarm(list, 1, 8, 7, &owner);
        QCOMPARE(owner.updates, 0);  // queued, not called at once
        QTRY_COMPARE(owner.updates, 1);
        QVERIFY(!cache.isRequestRegistered(7));
        QVERIFY(poolDone());
        QVERIFY(log.linesStartingWith(QStringLiteral("[TextGlyphCachePerf]")).isEmpty());
    }

    // An empty list registers the id without a worker and notifies nobody.
    void prewarmEmpty()
    {
        Cache cache;
        Owner owner;
        cache.prewarm({}, 1, 8, 11, &owner);
        QVERIFY(cache.isRequestRegistered(11));
        QCoreApplication::processEvents();
        QCOMPARE(owner.updates, 0);
        cache.cancelPrewarm(0);  // does nothing
        QVERIFY(!cache.isRequestRegistered(0));
        cache.clear();
        QVERIFY(!cache.isRequestRegistered(11));
    }

    // A job builds its glyphs on the pool and calls its owner once.
    void prewarmBuilds()
    {
        Cache cache;
        texttest::LogCapture log;
        const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
        const QVector<Glyph> list = glyphs(letters + letters);
        Owner owner;
        cache.prewarm(list, 1.5, 8, 3, &owner);
        QTRY_COMPARE(owner.updates, 1);
        QVERIFY(cache.containsAll(list, 1.5, 8));
        QCOMPARE(cache.stats().entries, 26);
        QVERIFY(poolDone());
        const QStringList lines = log.linesStartingWith(QStringLiteral("[TextGlyphCachePerf] op=prewarm"));
        QCOMPARE(lines.size(), 1);
        QCOMPARE(texttest::field(lines.first(), QStringLiteral("glyphs")), QStringLiteral("26"));
        QCOMPARE(texttest::field(lines.first(), QStringLiteral("workers")), QStringLiteral("2"));
        QCOMPARE(texttest::field(lines.first(), QStringLiteral("spread")), QStringLiteral("8"));
        QCOMPARE(texttest::field(lines.first(), QStringLiteral("canceled")), QStringLiteral("0"));
        QCOMPARE(texttest::field(lines.first(), QStringLiteral("entries")), QStringLiteral("26"));
        QVERIFY(texttest::field(lines.first(), QStringLiteral("total")).endsWith(QLatin1String("ms")));
        QVERIFY(log.linesStartingWith(QStringLiteral("[TextGlyphCacheDetail]")).isEmpty());
        QCoreApplication::processEvents();
        QCOMPARE(owner.updates, 1);
    }

    // The same id and set while the job runs: nothing new, generation kept.
    void prewarmRepeated()
    {
        Cache cache;
        texttest::LogCapture log;
        const QVector<Glyph> list = glyphs(QStringLiteral("xyz"));
        Owner owner;
        {
            PoolGate gate;
            cache.prewarm(list, 1, 8, 5, &owner);
            const quint64 generation = cache.requestGeneration(5);
            QVERIFY(generation != 0);
            cache.prewarm(list, 1, 8, 5, &owner);
            QCOMPARE(cache.requestGeneration(5), generation);
            // Pending keys are protected as well.
            cache.setMemoryLimitBytes(0);
        }
        QVERIFY(poolDone());
        QTRY_COMPARE(owner.updates, 1);
        QCOMPARE(log.linesStartingWith(QStringLiteral("[TextGlyphCachePerf]")).size(), 1);
        QVERIFY(!cache.isRequestRegistered(5));
        // Done: nothing protects the records any more.
        cache.trimToLimit();
        QCOMPARE(cache.stats().entries, 0);
    }

    // A different set bumps the generation: the first job's workers skip
    // the glyphs the new set does not want and still build those it does.
    void prewarmChangedSet()
    {
        Cache cache;
        const QVector<Glyph> first = glyphs(QStringLiteral("abc"));
        const QVector<Glyph> second = glyphs(QStringLiteral("cd"));
        Owner owner;
        {
            PoolGate gate;
            cache.prewarm(first, 1, 8, 5, &owner);
            const quint64 generation = cache.requestGeneration(5);
            cache.prewarm(second, 1, 8, 5, &owner);
            QVERIFY(cache.requestGeneration(5) > generation);
        }
        QVERIFY(poolDone());
        QTRY_COMPARE(owner.updates, 1);
        QVERIFY(!cache.containsKey(cache.key(first.at(0), 1, 8)));
        QVERIFY(!cache.containsKey(cache.key(first.at(1), 1, 8)));
        QVERIFY(cache.containsAll(second, 1, 8));
        QCOMPARE(cache.stats().canceled, 2);
        QCoreApplication::processEvents();
        QCOMPARE(owner.updates, 1);
    }

    // Cancelling and clearing during a job: its workers skip everything,
    // the owner hears nothing, the finishing worker still logs.
    void prewarmCancelledOrCleared_data()
    {
        QTest::addColumn<bool>("clear");
        QTest::newRow("cancel") << false;
        QTest::newRow("clear") << true;
    }
    void prewarmCancelledOrCleared()
    {
        QFETCH(bool, clear);
        Cache cache;
        texttest::LogCapture log;
        const QVector<Glyph> list = glyphs(QStringLiteral("klm"));
        Owner owner;
        {
            PoolGate gate;
            cache.prewarm(list, 1, 8, 9, &owner);
            if (clear)
                cache.clear();
            else
                cache.cancelPrewarm(9);
        }
        QVERIFY(poolDone());
        QCoreApplication::processEvents();
        QCOMPARE(owner.updates, 0);
        QCOMPARE(cache.stats().entries, 0);
        QCOMPARE(cache.stats().canceled, 3);
        const QStringList lines = log.linesStartingWith(QStringLiteral("[TextGlyphCachePerf]"));
        QCOMPARE(lines.size(), 1);
        QCOMPARE(texttest::field(lines.first(), QStringLiteral("canceled")), QStringLiteral("3"));
        // The next request for the id starts afresh and completes.
        cache.prewarm(list, 1, 8, 9, &owner);
        QTRY_COMPARE(owner.updates, 1);
    }

    // Glyphs that can never have a field still let their job complete.
    void prewarmWithInklessGlyphs()
    {
        Cache cache;
        Owner owner;
        QVector<Glyph> list = glyphs(QStringLiteral(" a"));
        list << Glyph();  // no font at all
        cache.prewarm(list, 1, 8, 21, &owner);
        QTRY_COMPARE(owner.updates, 1);
        QVERIFY(cache.containsAll(list, 1, 8));
        QVERIFY(!cache.isRequestRegistered(21));
        QCOMPARE(cache.stats().entries, 1);
        // A second request finds everything resolved at once.
        cache.prewarm(list, 1, 8, 21, &owner);
        QTRY_COMPARE(owner.updates, 2);
        // clear() forgets failed keys as well.
        cache.clear();
        QVERIFY(!cache.isFailedKey(cache.key(list.at(0), 1, 8)));
    }

    // An owner deleted before its job completes is not called.
    void ownerGone()
    {
        Cache cache;
        auto* owner = new Owner;
        {
            PoolGate gate;
            cache.prewarm(glyphs(QStringLiteral("rs")), 1, 8, 31, owner);
            delete owner;
        }
        QVERIFY(poolDone());
        QCoreApplication::processEvents();
        QVERIFY(cache.containsAll(glyphs(QStringLiteral("rs")), 1, 8));
    }
};

DORVIK_TEST_GUI_MAIN(TestGlyphDistanceFieldCache)
#include "tst_glyph_distance_field_cache.moc"
