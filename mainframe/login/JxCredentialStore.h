#pragma once
// Where the secrets of the remembered sign-in live (password, tokens,
// external sign-in credential), never in the readable recent-login file.
//
// instance() is the program's store: JxKeyringCredentialStore, the desktop
// keyring (Secret Service, through qtkeychain) under the service name
// "Dorvik". Where no keyring answers (no session bus, no keyring daemon, a
// locked or refused keyring), writes fail and reads fail: the sign-in is
// then simply not remembered, and nothing falls back to a file.
//
// Nothing here waits for the keyring: read and write start a job and return
// at once; their continuation runs later on the GUI thread (never inside the
// call), once, unless its context object has gone by then.
//
// Tests install a JxMemoryCredentialStore with setInstance().
//
// GUI thread only. Nothing here logs a secret.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QThread>

#include <functional>

class JxCredentialStore {
public:
    // ok: the store answered (an entry that does not exist reads as ok and
    // empty); false when it could not be read (no keyring, refused, no
    // answer in time).
    using ReadDone = std::function<void(bool ok, const QByteArray& secret)>;
    // ok: the secret is kept; false: nothing is kept (an older entry is
    // removed too).
    using WriteDone = std::function<void(bool ok)>;

    virtual ~JxCredentialStore() = default;
    virtual void read(const QString& entry, QObject* context, ReadDone done) = 0;
    // context may be null (and done empty) when nobody wants the answer.
    virtual void write(const QString& entry, const QByteArray& secret, QObject* context, WriteDone done) = 0;
    // Starts removing the entry; nobody waits for it.
    virtual void remove(const QString& entry) = 0;

    static JxCredentialStore* instance();
    // Replaces the program's store (not owned; null restores the default).
    static void setInstance(JxCredentialStore* store);
};

// A store in memory. Its answers come queued, as the keyring's do; a held
// store keeps them until answerHeld() (a slow or locked keyring).
class JxMemoryCredentialStore : public JxCredentialStore {
public:
    void read(const QString& entry, QObject* context, ReadDone done) override
    {
        const bool ok = m_available;
        const QByteArray secret = ok ? m_entries.value(entry) : QByteArray();
        answer(context, [done, ok, secret] {
            if (done)
                done(ok, secret);
        });
    }
    void write(const QString& entry, const QByteArray& secret, QObject* context, WriteDone done) override
    {
        const bool ok = m_available;
        if (ok)
            m_entries.insert(entry, secret);
        else
            m_entries.remove(entry);
        answer(context, [done, ok] {
            if (done)
                done(ok);
        });
    }
    void remove(const QString& entry) override { m_entries.remove(entry); }

    // A store that refuses every read and write (no keyring).
    void setAvailable(bool on) { m_available = on; }
    // Held: answers wait for answerHeld().
    void setHeld(bool on) { m_held = on; }
    // Sends the answers held so far (queued, as always).
    void answerHeld()
    {
        const auto pending = m_pending;
        m_pending.clear();
        for (const auto& held : pending) {
            if (held.first)
                QMetaObject::invokeMethod(held.first.data(), held.second, Qt::QueuedConnection);
        }
    }
    int heldAnswers() const { return m_pending.size(); }

    bool contains(const QString& entry) const { return m_entries.contains(entry); }
    QByteArray entry(const QString& entry) const { return m_entries.value(entry); }
    void setEntry(const QString& entry, const QByteArray& secret) { m_entries.insert(entry, secret); }

private:
    void answer(QObject* context, std::function<void()> call)
    {
        if (!context)
            return;
        if (m_held)
            m_pending.append({QPointer<QObject>(context), std::move(call)});
        else
            QMetaObject::invokeMethod(context, std::move(call), Qt::QueuedConnection);
    }

    QHash<QString, QByteArray> m_entries;
    bool m_available = true;
    bool m_held = false;
    QList<QPair<QPointer<QObject>, std::function<void()>>> m_pending;
};

// The keyring's jobs run on a thread of the store's own (its event loop
// carries the bus traffic). A job that has not answered within the store's
// time-out (5000 ms by default) counts as failed; its late answer is
// dropped. The store never waits for its thread: the store's end lets it go
// (Jxen::releaseWorkerThread), and the program's end asks it to stop within
// the end's one bound (Jxen::endWithProgram). From the program's end on
// (Jxen::programEnded) no job starts and no thread is made: a read or write
// then answers false at once (queued). The program's own store is never
// destroyed.
class JxKeyringCredentialStore : public JxCredentialStore {
public:
    explicit JxKeyringCredentialStore(const QString& service = QStringLiteral("Dorvik"), int timeoutMs = 5000);
    ~JxKeyringCredentialStore() override;
    void read(const QString& entry, QObject* context, ReadDone done) override;
    void write(const QString& entry, const QByteArray& secret, QObject* context, WriteDone done) override;
    void remove(const QString& entry) override;

    QString service() const { return m_service; }
    // The thread of the jobs (null before the first job, and once it has
    // ended after the store let it go).
    QThread* jobThread() const { return m_thread; }

private:
    enum class Kind { Read, Write, Remove };
    // done(ok, data) on the context's thread.
    void run(Kind kind, const QString& entry, const QByteArray& secret, QObject* context,
             std::function<void(bool, const QByteArray&)> done);

    QString m_service;
    int m_timeoutMs;
    QPointer<QThread> m_thread;
    QObject* m_context = nullptr;  // lives on m_thread
};
