#pragma once
// Where the secrets of the remembered sign-in live (password, tokens,
// external sign-in credential), never in the readable recent-login file.
//
// instance() is the program's store: JxFileCredentialStore, an owner-only
// store in the application data folder ("credentials", folder 0700, one file
// 0600 per entry), each entry enciphered with AES-128-CBC under a random
// 16-byte key made once per installation and kept in its own 0600 file. The
// desktop keyring (Secret Service) is not used: it is not available on every
// machine this runs on, and a sign-in that cannot be stored safely is simply
// not remembered.
//
// Tests install a JxMemoryCredentialStore with setInstance().
//
// GUI thread only. Nothing here logs a secret.

#include <QByteArray>
#include <QHash>
#include <QString>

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

class JxFileCredentialStore : public JxCredentialStore {
public:
    // folder: where the entries live (default: <appdata>/credentials).
    explicit JxFileCredentialStore(const QString& folder = QString());
    QByteArray read(const QString& entry) override;
    bool write(const QString& entry, const QByteArray& secret) override;
    void remove(const QString& entry) override;

    QString folder() const { return m_folder; }
    // The file of an entry (its name reduced to letters, digits, "_" and "-").
    QString entryPath(const QString& entry) const;

private:
    QByteArray installationKey(bool create);

    QString m_folder;
};
