#pragma once
// The bookkeeping shared by the two glyph caches of the canvas text (glyph
// distance fields and colour glyphs): records under text keys with
// least-recently-used eviction, keys that failed for good, and the prewarm
// requests (generation, signature, wanted keys, owner to notify) with the
// in-flight counts of the keys their jobs build. Not part of the text
// library's interface.
//
// Every member whose name ends in "Locked" expects `mutex` held; nothing
// here builds a glyph.

#include <QHash>
#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QSharedPointer>
#include <QString>
#include <QVector>
#include <QWaitCondition>
#include <QDeadlineTimer>

#include <algorithm>

template <typename Value>
class GlyphCacheCore {
public:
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

protected:
    struct Record {
        QSharedPointer<Value> value;
        quint64 lastUse = 0;
        qint64 cost = 0;
    };

    explicit GlyphCacheCore(qint64 memoryLimit) : m_memoryLimit(memoryLimit) {}

    // Waits (bounded) for the jobs still running on this cache.
    ~GlyphCacheCore()
    {
        QMutexLocker lock(&m_jobsMutex);
        QDeadlineTimer deadline(10000);
        while (m_runningJobs > 0 && !deadline.hasExpired())
            m_jobsDone.wait(&m_jobsMutex, deadline);
    }

    GlyphCacheCore(const GlyphCacheCore&) = delete;
    GlyphCacheCore& operator=(const GlyphCacheCore&) = delete;

    mutable QMutex mutex;

    // The record's value on a hit (counted, use tick renewed), else null.
    QSharedPointer<Value> hitLocked(const QString& key)
    {
        auto found = m_records.constFind(key);
        if (found == m_records.constEnd())
            return {};
        ++m_useTick;
        ++hits;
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
        ++inserts;
        bytes += cost;
        entries = m_records.size();
        trimLocked();
        return value;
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
        if (bytes > m_memoryLimit && !m_records.isEmpty()) {
            QSet<QString> wanted;
            for (const QSet<QString>& keys : qAsConst(m_requestKeys))
                wanted.unite(keys);
            while (bytes > m_memoryLimit && !m_records.isEmpty()) {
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
                bytes -= m_records.value(victim)->cost;
                m_records.remove(victim);
                ++evictions;
            }
        }
        entries = m_records.size();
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
        hits = misses = inserts = evictions = canceled = bytes = 0;
        entries = 0;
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
    struct Finish {
        QVector<QPointer<QObject>> owners;
        qint64 bytes = 0;
        qint64 evictions = 0;
        int entries = 0;
    };
    Finish finishJob(const QSet<QString>& jobKeys)
    {
        Finish f;
        {
            QMutexLocker lock(&mutex);
            f.owners = finishJobLocked(jobKeys);
        }
        QMutexLocker lock(&mutex);
        f.bytes = bytes;
        f.evictions = evictions;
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

    // Running jobs, so that the cache outlives them.
    void jobStarted()
    {
        QMutexLocker lock(&m_jobsMutex);
        ++m_runningJobs;
    }
    void jobEnded()
    {
        QMutexLocker lock(&m_jobsMutex);
        --m_runningJobs;
        m_jobsDone.wakeAll();
    }

    qint64 hits = 0;
    qint64 misses = 0;
    qint64 inserts = 0;
    qint64 evictions = 0;
    qint64 canceled = 0;
    qint64 bytes = 0;
    int entries = 0;

private:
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

    QMutex m_jobsMutex;
    QWaitCondition m_jobsDone;
    int m_runningJobs = 0;
};
