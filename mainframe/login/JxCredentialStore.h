#pragma once
// Where the secrets of the remembered sign-in live (password, tokens,
// external sign-in credential), never in the readable recent-login file.
//
// instance() is the program's store: JxKeyringCredentialStore, the desktop
// keyring (Secret Service, through qtkeychain) under the service name
// "Dorvik". Where no keyring answers (no session bus, no keyring daemon, a
// locked or refused keyring), writes fail and reads come back empty: the
// sign-in is then simply not remembered, and nothing falls back to a file.
//
// Tests install a JxMemoryCredentialStore with setInstance().
//
// GUI thread only. Nothing here logs a secret.

#include <QByteArray>
#include <QHash>
#include <QPair>
#include <QString>

class QObject;
class QThread;

class JxCredentialStore {
public:
    virtual ~JxCredentialStore() = default;
    // Empty when the entry does not exist or cannot be read.
    virtual QByteArray read(const QString& entry) = 0;
    // False when the secret could not be stored; nothing is then kept.
    virtual bool write(const QString& entry, const QByteArray& secret) = 0;
    virtual void remove(const QString& entry) = 0;

    static JxCredentialStore* instance();
    // Replaces the program's store (not owned; null restores the default).
    static void setInstance(JxCredentialStore* store);
};

class JxMemoryCredentialStore : public JxCredentialStore {
public:
    QByteArray read(const QString& entry) override { return m_entries.value(entry); }
    bool write(const QString& entry, const QByteArray& secret) override
    {
        if (!m_available)
            return false;
        m_entries.insert(entry, secret);
        return true;
    }
    void remove(const QString& entry) override { m_entries.remove(entry); }

    // A store that refuses every write (no keyring).
    void setAvailable(bool on) { m_available = on; }
    bool contains(const QString& entry) const { return m_entries.contains(entry); }

private:
    QHash<QString, QByteArray> m_entries;
    bool m_available = true;
};

// The keyring's jobs run on a thread of the store's own (its event loop
// carries the bus traffic); each call waits there for at most the store's
// time-out (5000 ms by default) and counts as failed past it.
class JxKeyringCredentialStore : public JxCredentialStore {
public:
    explicit JxKeyringCredentialStore(const QString& service = QStringLiteral("Dorvik"), int timeoutMs = 5000);
    ~JxKeyringCredentialStore() override;
    QByteArray read(const QString& entry) override;
    bool write(const QString& entry, const QByteArray& secret) override;
    void remove(const QString& entry) override;

    QString service() const { return m_service; }

private:
    enum class Kind { Read, Write, Remove };
    // {succeeded, data read}
    QPair<bool, QByteArray> run(Kind kind, const QString& entry, const QByteArray& secret);

    QString m_service;
    int m_timeoutMs;
    QThread* m_thread = nullptr;
    QObject* m_context = nullptr;  // lives on m_thread
};
