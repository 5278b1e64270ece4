// The colour glyph cache: keys and scale codes, entry geometry and the size
// limit, clusters that never get an entry, eviction with protected keys, and
// the prewarm requests with their receivers.
//
// The clusters come from the layout of symbol code points of the test font
// (drawn in one colour): the cache's bookkeeping does not depend on the
// glyphs' own colours.

#include "TestSupport.h"
#include "TextTestSupport.h"

#include "ColorGlyphCache.h"

#include <QDeadlineTimer>
#include <QGlyphRun>
#include <QPainter>
#include <QSemaphore>
#include <QtTest>

using ColorGlyphCache::Cache;
using ColorGlyphCache::Entry;
using Cluster = TextLayoutEngine::ColorGlyphInstance;

using texttest::poolDone;
using texttest::PoolGate;
using Receiver = texttest::UpdateCounter;

namespace {

// The colour clusters of a text of symbol code points.
QVector<Cluster> clusters(const QString& text, int pixelSize = 40)
{
    return TextLayoutEngine::layout(texttest::request(text, 100000, pixelSize)).colorGlyphs;
}

const QString kSymbols = QString::fromUtf16(u"\u2605\u2600\u2602\u2665");

}  // namespace

class TestColorGlyphCache : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QVERIFY(poolDone()); }

    void scaleCodes_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("code");
        QTest::newRow("0.3") << 0.3 << 4;
        QTest::newRow("0.5") << 0.5 << 4;
        QTest::newRow("1.06") << 1.06 << 8;
        QTest::newRow("1.07") << 1.07 << 9;
        QTest::newRow("9.0") << 9.0 << 64;
    }
    void scaleCodes()
    {
        QFETCH(double, scale);
        QFETCH(int, code);
        QCOMPARE(Cache::scaleCode(scale), code);
        Cache cache;
        const Cluster star = clusters(kSymbols).first();
        QCOMPARE(cache.key(star, scale, 8).section(QChar(0x1F), 0, 0), QString::number(code));
    }

    void keys()
    {
        Cache cache;
        const Cluster star = clusters(kSymbols).first();
        const QStringList parts = cache.key(star, 1, 0).split(QChar(0x1F));
        QCOMPARE(parts.at(1), QStringLiteral("2"));
        QCOMPARE(cache.key(star, 1, 300).split(QChar(0x1F)).at(1), QStringLiteral("254"));
        const TextLayoutEngine::ColorGlyphRun& run = star.runs.first();
        QCOMPARE(parts.at(2), run.rawFont.familyName());
        QCOMPARE(parts.at(6), QStringLiteral("2560"));  // 40 px × 64
        QCOMPARE(parts.at(7), QString::number(run.glyphIndexes.size()));
        QCOMPARE(parts.at(8), QString::number(run.glyphIndexes.first()));
        QCOMPARE(parts.at(9), QStringLiteral("0"));  // relative to the origin
        QCOMPARE(parts.at(10), QStringLiteral("0"));

        // The same cluster elsewhere: the same key and the same entry.
        const Cluster moved = clusters(QString::fromUtf16(u"ab\n  \u2605")).first();
        QVERIFY(moved.bounds.topLeft() != star.bounds.topLeft());
        QCOMPARE(cache.key(moved, 1, 8), cache.key(star, 1, 8));
        const QSharedPointer<Entry> first = cache.get(star, 1, 8);
        QVERIFY(first);
        QCOMPARE(cache.get(moved, 1, 8), first);
        QCOMPARE(cache.stats().hits, 1);
        QCOMPARE(cache.stats().misses, 1);
        // Scales of one code share an entry; another code makes another.
        QCOMPARE(cache.get(star, 1.06, 8), first);
        QVERIFY(cache.get(star, 1.07, 8) != first);
        QCOMPARE(cache.memoryLimitBytes(), qint64(0x2000000));
    }

    // An entry covers the cluster bounds plus (spread + 4) pixels around;
    // its distance field carries the colour image's alpha.
    void entryGeometry()
    {
        Cache cache;
        const Cluster star = clusters(kSymbols).first();
        const QSharedPointer<Entry> entry = cache.get(star, 2, 10);
        QVERIFY(entry);
        const double p = 14.0 / 2.0;
        const QPointF o = Cache::origin(star);
        QCOMPARE(entry->scale, 2.0);
        QCOMPARE(entry->spread, 10);
        QCOMPARE(entry->offset, QPointF(star.bounds.x() - o.x() - p, star.bounds.y() - o.y() - p));
        QCOMPARE(entry->size, QSizeF(star.bounds.width() + 2 * p, star.bounds.height() + 2 * p));
        QCOMPARE(entry->colorImage.format(), QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(entry->distanceField.format(), QImage::Format_RGBA8888);
        QCOMPARE(entry->colorImage.size(), entry->distanceField.size());
        QCOMPARE(entry->colorImage.width(), int(std::ceil(2 * entry->size.width())));
        // The star's centre is ink in both images.
        const QPoint centre = ((star.bounds.center() - o - entry->offset) * 2.0).toPoint();
        QCOMPARE(qAlpha(entry->colorImage.pixel(centre)), 255);
        const uchar* field = entry->distanceField.constScanLine(centre.y()) + 4 * centre.x();
        QCOMPARE(int(field[0]), 0);
        QCOMPARE(int(field[1]), 0);  // no topology channel
        QCOMPARE(int(field[2]), 255);
        QCOMPARE(cache.stats().bytes, entry->colorImage.sizeInBytes() + entry->distanceField.sizeInBytes());
    }

    // Too large: shrunk in eighths below the asked scale, stored under the
    // asked key; too large even at 0.5: nothing.
    void sizeLimit()
    {
        Cache cache;
        const Cluster big = clusters(kSymbols, 240).first();
        const QSharedPointer<Entry> entry = cache.get(big, 8, 100);
        QVERIFY(entry);
        QVERIFY(entry->colorImage.width() <= 1008 && entry->colorImage.height() <= 1008);
        QVERIFY(entry->scale < 8);
        QCOMPARE(std::fmod(entry->scale * 8, 1.0), 0.0);
        QVERIFY(cache.containsKey(cache.key(big, 8, 100)));

        Cluster wide = big;
        wide.bounds.setWidth(3000);
        QVERIFY(!cache.get(wide, 0.5, 8));
        QVERIFY(!cache.get(wide, 4, 8));
        QCOMPARE(cache.stats().entries, 1);
    }

    // No runs, no bounds, nothing drawn: null every time, each a miss, never
    // cached, not waited for.
    void noEntry_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("no runs") << 0;
        QTest::newRow("zero width") << 1;
        QTest::newRow("transparent") << 2;
    }
    void noEntry()
    {
        QFETCH(int, kind);
        Cache cache;
        Cluster cluster = clusters(kSymbols).first();
        if (kind == 0) {
            cluster.runs.clear();
        } else if (kind == 1) {
            cluster.bounds.setWidth(0);
        } else {
            // A space glyph draws nothing.
            const QRawFont font = cluster.runs.first().rawFont;
            cluster.runs.first().glyphIndexes = font.glyphIndexesForString(QStringLiteral(" "));
        }
        for (int i = 1; i <= 2; ++i) {
            QVERIFY(!cache.get(cluster, 1, 8));
            QCOMPARE(cache.stats().misses, qint64(i));
        }
        QCOMPARE(cache.stats().entries, 0);
        QVERIFY(cache.containsAll({cluster}, 1, 8));
        QVERIFY(cache.containsAll({}, 1, 8));
    }

    void memoryLimit()
    {
        Cache cache;
        const QVector<Cluster> list = clusters(kSymbols);
        for (const Cluster& c : list)
            QVERIFY(cache.get(c, 1, 8));
        cache.get(list.at(0), 1, 8);  // the first is now the most recent
        cache.setMemoryLimitBytes(1000);
        QCOMPARE(cache.memoryLimitBytes(), qint64(1024));
        QCOMPARE(cache.stats().entries, 0);
        QCOMPARE(cache.stats().evictions, 4);
        cache.setMemoryLimitBytes(1025);
        QCOMPARE(cache.memoryLimitBytes(), qint64(1025));

        // Oldest first: with room for three, the second goes.
        cache.setMemoryLimitBytes(0x2000000);
        qint64 total = 0;
        for (const Cluster& c : list)
            cache.get(c, 1, 8);
        cache.get(list.at(0), 1, 8);
        total = cache.stats().bytes;
        const qint64 second = cache.get(list.at(1), 1, 8)->colorImage.sizeInBytes() * 2;
        cache.get(list.at(0), 1, 8);
        cache.get(list.at(2), 1, 8);
        cache.get(list.at(3), 1, 8);
        cache.setMemoryLimitBytes(total - 1);
        QVERIFY(!cache.containsKey(cache.key(list.at(1), 1, 8)));
        QCOMPARE(cache.stats().bytes, total - second);
    }

    // Keys an open request wants are never evicted: trimming stops above the
    // limit.
    void wantedKeysStayAboveLimit()
    {
        Cache cache;
        texttest::LogCapture log;
        const QVector<Cluster> list = clusters(kSymbols);
        cache.prewarm(list, 1, 8, 77, nullptr);
        QVERIFY(poolDone());
        QCOMPARE(log.linesStartingWith(QStringLiteral("[TextColorGlyphCachePerf] op=prewarm")).size(), 1);
        // Without a receiver the finished task does not complete it.
        QVERIFY(cache.isRequestRegistered(77));
        cache.setMemoryLimitBytes(0);
        QCOMPARE(cache.stats().entries, 4);
        QVERIFY(cache.stats().bytes > 1024);
        cache.cancelPrewarm(77);
        cache.trimToLimit();
        QCOMPARE(cache.stats().entries, 0);
    }

    void prewarmCompletes()
    {
        Cache cache;
        texttest::LogCapture log;
        const QVector<Cluster> list = clusters(kSymbols);
        Receiver receiver;
        cache.prewarm(list + list, 1.5, 8, 5, &receiver);
        QTRY_COMPARE(receiver.updates, 1);
        QVERIFY(cache.containsAll(list, 1.5, 8));
        QVERIFY(!cache.isRequestRegistered(5));
        QVERIFY(poolDone());
        const QStringList lines = log.linesStartingWith(QStringLiteral("[TextColorGlyphCachePerf] op=prewarm"));
        QCOMPARE(lines.size(), 1);
        QCOMPARE(texttest::field(lines.first(), QStringLiteral("clusters")), QStringLiteral("4"));
        QCOMPARE(texttest::field(lines.first(), QStringLiteral("workers")), QStringLiteral("1"));
        QCOMPARE(texttest::field(lines.first(), QStringLiteral("canceled")), QStringLiteral("0"));
        QCOMPARE(texttest::field(lines.first(), QStringLiteral("entries")), QStringLiteral("4"));

        // Everything cached: no task, one queued call, also for id 0.
        cache.prewarm(list, 1.5, 8, 5, &receiver);
        QCOMPARE(receiver.updates, 1);
        QTRY_COMPARE(receiver.updates, 2);
        cache.prewarm(list, 1.5, 8, 0, &receiver);
        QTRY_COMPARE(receiver.updates, 3);
        QVERIFY(poolDone());
        QCOMPARE(log.linesStartingWith(QStringLiteral("[TextColorGlyphCachePerf] op=prewarm")).size(), 1);
    }

    // The task draws the clusters through fonts of its own: while it runs,
    // this thread draws the same glyph runs through the layout's fonts
    // again and again (fonts of a new size each round, their caches still
    // empty), and the entries are those drawn alone.
    void prewarmDrawsWhileThisThreadDrawsTheSameFonts()
    {
        for (int round = 0; round < 12; ++round) {
            const QVector<Cluster> list = clusters(kSymbols, 30 + round);
            Cache cache;
            Receiver receiver;
            cache.prewarm(list, 1.5, 8, 5, &receiver);
            QImage canvas(400, 100, QImage::Format_ARGB32_Premultiplied);
            QPainter painter(&canvas);
            painter.scale(1.5, 1.5);
            // Bounded only so that a broken build fails instead of hanging.
            const QDeadlineTimer bound(60000);
            do {
                for (const Cluster& cluster : list) {
                    for (const TextLayoutEngine::ColorGlyphRun& run : cluster.runs) {
                        QGlyphRun glyphs;
                        glyphs.setRawFont(run.rawFont);
                        glyphs.setGlyphIndexes(run.glyphIndexes);
                        glyphs.setPositions(run.positions);
                        painter.drawGlyphRun(QPointF(0, 0), glyphs);
                    }
                }
                QCoreApplication::processEvents();
            } while (receiver.updates == 0 && !bound.hasExpired());
            painter.end();
            QCOMPARE(receiver.updates, 1);
            QVERIFY(poolDone());
            Cache alone;
            for (const Cluster& cluster : list) {
                const QSharedPointer<Entry> drawn = cache.get(cluster, 1.5, 8);
                const QSharedPointer<Entry> single = alone.get(cluster, 1.5, 8);
                QVERIFY(drawn && single);
                QCOMPARE(drawn->colorImage, single->colorImage);
                QCOMPARE(drawn->distanceField, single->distanceField);
            }
        }
    }

    // Id 0 with missing keys: the task runs, nobody is told.
    void anonymousPrewarm()
    {
        Cache cache;
        Receiver receiver;
        const QVector<Cluster> list = clusters(kSymbols);
        cache.prewarm(list, 1, 8, 0, &receiver);
        QVERIFY(poolDone());
        QCoreApplication::processEvents();
        QCOMPARE(receiver.updates, 0);
        QVERIFY(cache.containsAll(list, 1, 8));
        QVERIFY(!cache.isRequestRegistered(0));
    }

    // The same id and instances twice: one task; an empty vector opens a
    // request that nobody completes.
    void repeatedAndEmpty()
    {
        Cache cache;
        texttest::LogCapture log;
        Receiver receiver;
        const QVector<Cluster> list = clusters(kSymbols);
        {
            PoolGate gate;
            cache.prewarm(list, 1, 8, 6, &receiver);
            const quint64 generation = cache.requestGeneration(6);
            cache.prewarm(list, 1, 8, 6, &receiver);
            QCOMPARE(cache.requestGeneration(6), generation);
        }
        QVERIFY(poolDone());
        QTRY_COMPARE(receiver.updates, 1);
        QCOMPARE(log.linesStartingWith(QStringLiteral("[TextColorGlyphCachePerf] op=prewarm")).size(), 1);

        Receiver idle;
        cache.prewarm({}, 1, 8, 12, &idle);
        QVERIFY(cache.isRequestRegistered(12));
        QCoreApplication::processEvents();
        QCOMPARE(idle.updates, 0);
        cache.cancelPrewarm(0);
        QVERIFY(!cache.isRequestRegistered(0));
        // Cancelling an unknown id only records a generation for it.
        cache.cancelPrewarm(99);
        QVERIFY(cache.isRequestRegistered(99) && cache.requestGeneration(99) != 0);
    }

    // A changed set skips what the new one does not want; cancelling skips
    // everything and tells nobody; a deleted receiver is skipped.
    void changedCancelledDeleted()
    {
        const QVector<Cluster> list = clusters(kSymbols);
        {
            Cache cache;
            Receiver receiver;
            {
                PoolGate gate;
                cache.prewarm(list.mid(0, 3), 1, 8, 5, &receiver);
                cache.prewarm(list.mid(2, 2), 1, 8, 5, &receiver);
            }
            QVERIFY(poolDone());
            QTRY_COMPARE(receiver.updates, 1);
            QVERIFY(!cache.containsKey(cache.key(list.at(0), 1, 8)));
            QVERIFY(!cache.containsKey(cache.key(list.at(1), 1, 8)));
            QVERIFY(cache.containsAll(list.mid(2, 2), 1, 8));
            QCOMPARE(cache.stats().prewarmCanceled, 2);
        }
        {
            Cache cache;
            Receiver receiver;
            {
                PoolGate gate;
                cache.prewarm(list, 1, 8, 5, &receiver);
                cache.cancelPrewarm(5);
            }
            QVERIFY(poolDone());
            QCoreApplication::processEvents();
            QCOMPARE(receiver.updates, 0);
            QCOMPARE(cache.stats().entries, 0);
            QCOMPARE(cache.stats().prewarmCanceled, 4);
            // The in-flight marks are released: a new request builds them.
            cache.prewarm(list, 1, 8, 5, &receiver);
            QTRY_COMPARE(receiver.updates, 1);
        }
        {
            Cache cache;
            auto* receiver = new Receiver;
            {
                PoolGate gate;
                cache.prewarm(list, 1, 8, 5, receiver);
                delete receiver;
            }
            QVERIFY(poolDone());
            QCoreApplication::processEvents();
            QVERIFY(cache.containsAll(list, 1, 8));
        }
    }

    // A request holding a cluster that can never have an entry completes.
    void prewarmWithInklessCluster()
    {
        Cache cache;
        Receiver receiver;
        QVector<Cluster> list = clusters(kSymbols).mid(0, 2);
        Cluster blank = list.first();
        blank.runs.first().glyphIndexes = blank.runs.first().rawFont.glyphIndexesForString(QStringLiteral(" "));
        list << blank;
        cache.prewarm(list, 1, 8, 8, &receiver);
        QTRY_COMPARE(receiver.updates, 1);
        QVERIFY(cache.isFailedKey(cache.key(blank, 1, 8)));
        QVERIFY(cache.containsAll(list, 1, 8));
        cache.clear();
        QVERIFY(!cache.isFailedKey(cache.key(blank, 1, 8)));
        QCOMPARE(cache.stats().entries, 0);
    }
};

DORVIK_TEST_GUI_MAIN(TestColorGlyphCache)
#include "tst_color_glyph_cache.moc"
