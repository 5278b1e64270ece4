#pragma once
// The bookkeeping shared by the two glyph caches of the canvas text (glyph
// distance fields and colour glyphs): records under text keys with
// least-recently-used eviction, keys that failed for good, and the prewarm
// requests (generation, signature, wanted keys, owner to notify) with the
// in-flight counts of the keys their jobs build, the steps of a lookup, a
// prewarm and its pool jobs that the two share, and the size rule of a
// glyph image. Not part of the text library's interface.
//
// The bookkeeping lives in a GlyphCacheBook that the cache and its pool jobs
// share: a cache goes at once, never waiting for its jobs, and a job still
// running (or queued) finishes on the book, which goes with the last of
// them. A job touches nothing of the cache object itself: it builds through
// the cache class's static key() and getFrom().
//
// Every member whose name ends in "Locked" expects `mutex` held; nothing
// here builds a glyph: the caches pass in what builds one.

#include <QHash>
#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <QAtomicInt>
#include <QObject>
#include <QPointer>
#include <QRunnable>
#include <QSet>
#include <QSharedPointer>
#include <QSizeF>
#include <QString>
#include <QThread>
#include <QThreadPool>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>

// The counters both caches report (each cache's Stats adds its count of
// cancelled prewarm items under its own name).
struct GlyphCacheCounts {
    qint64 hits = 0;
    qint64 misses = 0;
    qint64 inserts = 0;
    qint64 evictions = 0;
    qint64 bytes = 0;
    int entries = 0;
};

// The pixel size of a glyph image: the glyph's bounds padded by a number of
// pixels on each side, at a scale (pixels per layout unit), at most a given
// number of pixels a side.
struct GlyphImageFit {
    double scale = 1.0;
    double pad = 0;  // layout units
    QSizeF size;     // the padded bounds, layout units
    int width = 0;
    int height = 0;

    // Measures at `scale`. When a side is too large and the scale is above
    // 0.5, tries at most 8 times: shrink(scale, f), f = min(maxSide / width,
    // maxSide / height) of the previous try, sets the next scale and tells
    // whether another try may follow. Whether the image fits.
    template <typename Shrink>
    bool fit(const QSizeF& bounds, int padPixels, int maxSide, Shrink shrink)
    {
        measure(bounds, padPixels);
        if (width <= maxSide && height <= maxSide)
            return true;
        if (!(scale > 0.5))
            return false;
        for (int attempt = 0; attempt < 8; ++attempt) {
            const double f = std::min(double(maxSide) / width, double(maxSide) / height);
            const bool more = shrink(scale, f);
            measure(bounds, padPixels);
            if (width <= maxSide && height <= maxSide)
                return true;
            if (!more)
                return false;
        }
        return false;
    }

    // The shrink steps of the two caches: t = scale × f × 0.995, at least
    // 0.5 (distance fields); q = round(max(f × 0.995 × scale, 0.5) × 8),
    // scale = max(q / 8, 0.5) (colour glyphs, in eighths). Another try
    // follows while t, or q / 8, is above 0.5.
    static bool shrinkAnyScale(double& scale, double f)
    {
        const double t = scale * f * 0.995;
        scale = std::max(t, 0.5);
        return t > 0.5;
    }
    static bool shrinkInEighths(double& scale, double f)
    {
        const int q = qRound(std::max(f * 0.995 * scale, 0.5) * 8);
        scale = std::max(q * 0.125, 0.5);
        return q * 0.125 > 0.5;
    }

    // The fitted size from `scale` on, or nothing when it cannot fit.
    template <typename Shrink>
    static std::optional<GlyphImageFit> of(const QSizeF& bounds, double scale, int padPixels, int maxSide,
                                           Shrink shrink)
    {
        GlyphImageFit f;
        f.scale = scale;
        if (!f.fit(bounds, padPixels, maxSide, shrink))
            return std::nullopt;
        return f;
    }

    void measure(const QSizeF& bounds, int padPixels)
    {
        pad = padPixels / scale;
        size = QSizeF(bounds.width() + 2 * pad, bounds.height() + 2 * pad);
        width = std::max(int(std::ceil(scale * size.width())), 1);
        height = std::max(int(std::ceil(scale * size.height())), 1);
    }
};

template <typename Value>
class GlyphCacheBook {
public:
    explicit GlyphCacheBook(qint64 memoryLimit) : m_memoryLimit(memoryLimit) {}
    GlyphCacheBook(const GlyphCacheBook&) = delete;
    GlyphCacheBook& operator=(const GlyphCacheBook&) = delete;

    // --- The public operations both caches offer (each takes the mutex). ---

    // Evicts down to the limit.
    void trimToLimit()
    {
        QMutexLocker lock(&mutex);
        trimLocked();
    }
    // Forgets every record, failed key and request; counters return to 0;
    // running jobs of non-zero ids skip what they have left.
    void clear()
    {
        QMutexLocker lock(&mutex);
        clearLocked();
    }
    // At least 1024; trims.
    void setMemoryLimitBytes(qint64 limit)
    {
        QMutexLocker lock(&mutex);
        setMemoryLimitLocked(limit);
    }
    qint64 memoryLimitBytes() const
    {
        QMutexLocker lock(&mutex);
        return m_memoryLimit;
    }
    // Invalidates the request's running work and forgets it (nothing for 0).
    void cancelPrewarm(quint64 id)
    {
        if (id == 0)
            return;
        QMutexLocker lock(&mutex);
        cancelRequestLocked(id);
    }
    // For diagnostics and tests.
    bool containsKey(const QString& key) const
    {
        QMutexLocker lock(&mutex);
        return m_records.contains(key);
    }
    bool isFailedKey(const QString& key) const
    {
        QMutexLocker lock(&mutex);
        return m_failed.contains(key);
    }
    // Whether the request id has a generation (registered or cancelled).
    bool isRequestRegistered(quint64 id) const
    {
        QMutexLocker lock(&mutex);
        return m_generations.contains(id);
    }
    quint64 requestGeneration(quint64 id) const
    {
        QMutexLocker lock(&mutex);
        return m_generations.value(id, 0);
    }

    struct Record {
        QSharedPointer<Value> value;
        quint64 lastUse = 0;
        qint64 cost = 0;
    };

    // What a prewarm call hands to its job: the items to build in input
    // order, their keys and the request's generation.
    template <typename Item>
    struct Scheduled {
        QVector<Item> items;
        QSet<QString> keys;
        quint64 generation = 0;
    };

    mutable QMutex mutex;

    // The record's value on a hit (counted, use tick renewed), else null.
    QSharedPointer<Value> hitLocked(const QString& key)
    {
        auto found = m_records.constFind(key);
        if (found == m_records.constEnd())
            return {};
        ++m_useTick;
        ++m_counts.hits;
        (*found)->lastUse = m_useTick;
        return (*found)->value;
    }

    // Stores a new value unless another thread stored the key meanwhile
    // (then that one is a hit and is returned); trims afterwards.
    QSharedPointer<Value> insertLocked(const QString& key, const QSharedPointer<Value>& value, qint64 cost)
    {
        if (QSharedPointer<Value> stored = hitLocked(key))
            return stored;
        QSharedPointer<Record> record(new Record);
        record->value = value;
        record->lastUse = ++m_useTick;
        record->cost = cost;
        m_records.insert(key, record);
        ++m_counts.inserts;
        m_counts.bytes += cost;
        m_counts.entries = m_records.size();
        trimLocked();
        return value;
    }

    // A lookup that builds on a miss: the stored value (a hit), null for a
    // key that failed before, else build() run without the lock; a null
    // result marks the key failed, another is inserted at cost(value).
    template <typename Build, typename Cost>
    QSharedPointer<Value> lookupOrBuild(const QString& key, Build build, Cost cost)
    {
        {
            QMutexLocker lock(&mutex);
            if (QSharedPointer<Value> cached = hitLocked(key))
                return cached;
            ++m_counts.misses;
            if (failedLocked(key))
                return {};
        }
        QSharedPointer<Value> value = build();
        QMutexLocker lock(&mutex);
        if (!value) {
            markFailedLocked(key);
            return value;
        }
        return insertLocked(key, value, cost(*value));
    }

    // The keys in ascending order, for a request's signature.
    static QVector<QString> sortedKeys(const QSet<QString>& keys)
    {
        QVector<QString> sorted = keys.values().toVector();
        std::sort(sorted.begin(), sorted.end());
        return sorted;
    }

    // Registers a request (non-zero id) and chooses, in input order, the
    // items (keys[i] the key of items[i]) whose key is neither chosen
    // already, resolved nor in flight; they are marked in flight.
    template <typename Item>
    Scheduled<Item> schedulePrewarm(const QVector<Item>& items, const QVector<QString>& keys,
                                    const QSet<QString>& keySet, quint64 signature, quint64 id, QObject* owner)
    {
        Scheduled<Item> scheduled;
        QMutexLocker lock(&mutex);
        if (id != 0)
            scheduled.generation = registerRequestLocked(id, owner, signature, keySet);
        for (int i = 0; i < items.size(); ++i) {
            if (scheduled.keys.contains(keys.at(i)) || !scheduleLocked(keys.at(i)))
                continue;
            scheduled.keys.insert(keys.at(i));
            scheduled.items.append(items.at(i));
        }
        return scheduled;
    }

    // A prewarm worker of a job of a cache of class Cache (whose static key
    // and getFrom take the book, an item, the scale and the spread): its
    // items in order, one the
    // request (non-zero id) no longer wants skipped and counted as
    // cancelled, in the cache and in `jobCanceled`, any other built (and the
    // thread yielded). The worker that then brings `remaining` to 0 finishes
    // the job: its keys are released, report(totals) runs, the completed
    // requests' owners are notified.
    template <typename Cache, typename Item, typename Report>
    void runPrewarmWorker(const QVector<Item>& items, double scale, int spread, quint64 id, quint64 generation,
                          QAtomicInt& jobCanceled, QAtomicInt& remaining, const QSet<QString>& jobKeys, Report report)
    {
        for (const Item& item : items) {
            if (id != 0 && !wantedByRequest(id, generation, Cache::key(item, scale, spread))) {
                jobCanceled.fetchAndAddRelaxed(1);
                continue;
            }
            Cache::getFrom(*this, item, scale, spread);
            QThread::yieldCurrentThread();
        }
        if (remaining.deref())
            return;
        const Finish done = finishJob(jobKeys);
        report(done);
        notify(done.owners);
    }

    // " name=value" for each pair, as the prewarm logs write their counts.
    static QString logFields(std::initializer_list<std::pair<const char*, qint64>> fields)
    {
        QString text;
        for (const auto& field : fields)
            text += QLatin1Char(' ') + QLatin1String(field.first) + QLatin1Char('=') + QString::number(field.second);
        return text;
    }

    // A cache's Stats: the counts and, in its own field, the cancelled
    // prewarm items (one consistent snapshot).
    template <typename Stats>
    Stats statsWith(qint64 Stats::*canceledField) const
    {
        QMutexLocker lock(&mutex);
        Stats s;
        static_cast<GlyphCacheCounts&>(s) = m_counts;
        s.entries = m_records.size();
        s.*canceledField = m_canceled;
        return s;
    }

    bool containsLocked(const QString& key) const { return m_records.contains(key); }
    bool failedLocked(const QString& key) const { return m_failed.contains(key); }
    void markFailedLocked(const QString& key) { m_failed.insert(key); }
    // Cached, or known never to be.
    bool resolvedLocked(const QString& key) const { return m_records.contains(key) || m_failed.contains(key); }
    int recordCountLocked() const { return m_records.size(); }

    // True when the set is not empty and every key of it is resolved.
    bool allResolvedLocked(const QSet<QString>& keys) const
    {
        if (keys.isEmpty())
            return false;
        for (const QString& key : keys) {
            if (!resolvedLocked(key))
                return false;
        }
        return true;
    }

    // Evicts the least recently used records that no job builds and no
    // request wants until the bytes are within the limit (or none is left
    // to evict).
    void trimLocked()
    {
        if (m_counts.bytes > m_memoryLimit && !m_records.isEmpty()) {
            QSet<QString> wanted;
            for (const QSet<QString>& keys : qAsConst(m_requestKeys))
                wanted.unite(keys);
            while (m_counts.bytes > m_memoryLimit && !m_records.isEmpty()) {
                QString victim;
                quint64 oldest = 0;
                bool found = false;
                for (auto it = m_records.constBegin(); it != m_records.constEnd(); ++it) {
                    if (m_inFlight.value(it.key()) > 0 || wanted.contains(it.key()))
                        continue;
                    if (!found || it.value()->lastUse < oldest) {
                        found = true;
                        oldest = it.value()->lastUse;
                        victim = it.key();
                    }
                }
                if (!found)
                    break;
                m_counts.bytes -= m_records.value(victim)->cost;
                m_records.remove(victim);
                ++m_counts.evictions;
            }
        }
        m_counts.entries = m_records.size();
    }

    // Registers a request: its owner (when given), a new generation when its
    // key set changed (by signature), its wanted keys. The request's
    // generation.
    quint64 registerRequestLocked(quint64 id, QObject* owner, quint64 signature, const QSet<QString>& keys)
    {
        if (owner)
            m_owners.insert(id, QPointer<QObject>(owner));
        quint64 generation = 0;
        auto known = m_signatures.constFind(id);
        if (known == m_signatures.constEnd() || *known != signature) {
            generation = ++m_generationCounter;
            m_signatures.insert(id, signature);
            m_generations.insert(id, generation);
        } else {
            generation = m_generations.value(id, 0);
        }
        m_requestKeys.insert(id, keys);
        return generation;
    }

    // Marks a key as built by a new job unless it is resolved or in flight.
    bool scheduleLocked(const QString& key)
    {
        if (resolvedLocked(key) || m_inFlight.value(key) >= 1)
            return false;
        m_inFlight.insert(key, m_inFlight.value(key) + 1);
        return true;
    }

    // Whether a job of the request (at its generation) still builds the key.
    bool stillWantedLocked(quint64 id, quint64 generation, const QString& key) const
    {
        if (m_generations.value(id, 0) == generation)
            return true;
        auto keys = m_requestKeys.constFind(id);
        return keys != m_requestKeys.constEnd() && keys->contains(key);
    }

    // stillWantedLocked under the lock; a key no longer wanted is counted
    // as cancelled.
    bool wantedByRequest(quint64 id, quint64 generation, const QString& key)
    {
        QMutexLocker lock(&mutex);
        if (stillWantedLocked(id, generation, key))
            return true;
        ++m_canceled;
        return false;
    }

    void forgetRequestLocked(quint64 id)
    {
        m_owners.remove(id);
        m_generations.remove(id);
        m_signatures.remove(id);
        m_requestKeys.remove(id);
    }

    // A job has ended: its in-flight marks are released and every request
    // with an owner whose keys are all resolved is completed. The owners
    // still alive, to notify.
    QVector<QPointer<QObject>> finishJobLocked(const QSet<QString>& jobKeys)
    {
        for (const QString& key : jobKeys) {
            const int count = m_inFlight.value(key);
            if (count >= 2)
                m_inFlight.insert(key, count - 1);
            else
                m_inFlight.remove(key);
        }
        QVector<QPointer<QObject>> notify;
        QVector<quint64> complete;
        for (auto it = m_owners.constBegin(); it != m_owners.constEnd(); ++it) {
            if (!allResolvedLocked(m_requestKeys.value(it.key())))
                continue;
            if (it.value())
                notify.append(it.value());
            complete.append(it.key());
        }
        for (quint64 id : qAsConst(complete))
            forgetRequestLocked(id);
        return notify;
    }

    // A fresh generation, everything else of the request forgotten.
    void cancelRequestLocked(quint64 id)
    {
        ++m_generationCounter;
        m_generations.insert(id, m_generationCounter);
        m_signatures.remove(id);
        m_requestKeys.remove(id);
        m_owners.remove(id);
    }

    void clearLocked()
    {
        m_records.clear();
        m_inFlight.clear();
        m_generations.clear();
        m_signatures.clear();
        m_requestKeys.clear();
        m_owners.clear();
        m_failed.clear();
        ++m_generationCounter;
        m_useTick = 0;
        m_counts = GlyphCacheCounts();
        m_canceled = 0;
    }

    void setMemoryLimitLocked(qint64 limit)
    {
        m_memoryLimit = limit >= 1025 ? limit : 1024;
        trimLocked();
    }
    qint64 memoryLimitLocked() const { return m_memoryLimit; }
    bool registeredLocked(quint64 id) const { return m_generations.contains(id); }
    quint64 generationLocked(quint64 id) const { return m_generations.value(id, 0); }

    // A prewarm that scheduled nothing: when every key of its (non-empty)
    // set is resolved the request is done, forgotten, and its owner called.
    void completeIfResolved(const QSet<QString>& keys, quint64 id, QObject* owner)
    {
        bool done = false;
        {
            QMutexLocker lock(&mutex);
            done = allResolvedLocked(keys);
            if (done && id != 0)
                forgetRequestLocked(id);
        }
        if (owner && done)
            QMetaObject::invokeMethod(owner, "update", Qt::QueuedConnection);
    }

    // What a finished job reports: the owners to notify and the totals.
    struct Finish : GlyphCacheCounts {
        QVector<QPointer<QObject>> owners;
    };
    Finish finishJob(const QSet<QString>& jobKeys)
    {
        Finish f;
        {
            QMutexLocker lock(&mutex);
            f.owners = finishJobLocked(jobKeys);
        }
        QMutexLocker lock(&mutex);
        static_cast<GlyphCacheCounts&>(f) = m_counts;
        f.entries = m_records.size();
        return f;
    }
    static void notify(const QVector<QPointer<QObject>>& owners)
    {
        for (const QPointer<QObject>& owner : owners) {
            if (owner)
                QMetaObject::invokeMethod(owner.data(), "update", Qt::QueuedConnection);
        }
    }

private:
    GlyphCacheCounts m_counts;
    qint64 m_canceled = 0;
    QHash<QString, QSharedPointer<Record>> m_records;
    QHash<QString, int> m_inFlight;
    QHash<quint64, quint64> m_generations;
    QHash<quint64, quint64> m_signatures;
    QHash<quint64, QSet<QString>> m_requestKeys;
    QHash<quint64, QPointer<QObject>> m_owners;
    QSet<QString> m_failed;
    quint64 m_generationCounter = 0;
    quint64 m_useTick = 0;
    qint64 m_memoryLimit;
};

// A cache over a shared book: its public operations, its book for the
// cache class, and its pool jobs, which share the book.
template <typename Value>
class GlyphCacheCore {
public:
    using Book = GlyphCacheBook<Value>;
    using Finish = typename Book::Finish;

    void trimToLimit() { m_book->trimToLimit(); }
    void clear() { m_book->clear(); }
    void setMemoryLimitBytes(qint64 limit) { m_book->setMemoryLimitBytes(limit); }
    qint64 memoryLimitBytes() const { return m_book->memoryLimitBytes(); }
    void cancelPrewarm(quint64 id) { m_book->cancelPrewarm(id); }
    bool containsKey(const QString& key) const { return m_book->containsKey(key); }
    bool isFailedKey(const QString& key) const { return m_book->isFailedKey(key); }
    bool isRequestRegistered(quint64 id) const { return m_book->isRequestRegistered(id); }
    quint64 requestGeneration(quint64 id) const { return m_book->requestGeneration(id); }

protected:
    explicit GlyphCacheCore(qint64 memoryLimit) : m_book(std::make_shared<Book>(memoryLimit)) {}
    // Nothing waits for the jobs: they hold the book.
    ~GlyphCacheCore() = default;
    GlyphCacheCore(const GlyphCacheCore&) = delete;
    GlyphCacheCore& operator=(const GlyphCacheCore&) = delete;

    Book& book() const { return *m_book; }

    // Runs body(book) on the global pool at priority -1 as a job of this
    // cache; the job shares the book and must touch nothing else of the
    // cache.
    template <typename Body>
    void startJob(Body body)
    {
        const std::shared_ptr<Book> shared = m_book;
        QThreadPool::globalInstance()->start(QRunnable::create([shared, body] { body(*shared); }), -1);
    }

private:
    const std::shared_ptr<Book> m_book;
};
