#include "JxCredentialStore.h"

#include "AesBase64.h"
#include "FileUtil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

namespace {

JxCredentialStore*& current()
{
    static JxCredentialStore* store = nullptr;
    return store;
}

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

bool writeOwnerOnly(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.setPermissions(kOwnerOnly);
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit())
        return false;
    return QFile::setPermissions(path, kOwnerOnly);
}

}  // namespace

JxCredentialStore* JxCredentialStore::instance()
{
    if (current())
        return current();
    static JxFileCredentialStore fileStore;
    return &fileStore;
}

void JxCredentialStore::setInstance(JxCredentialStore* store)
{
    current() = store;
}

JxFileCredentialStore::JxFileCredentialStore(const QString& folder)
    : m_folder(folder)
{
}

QString JxFileCredentialStore::entryPath(const QString& entry) const
{
    QString name;
    for (const QChar c : entry)
        name += (c.isLetterOrNumber() && c.unicode() < 128) || c == QLatin1Char('-') ? c : QLatin1Char('_');
    const QString base = m_folder.isEmpty() ? FileUtil::getAppdataDir() + QStringLiteral("/credentials") : m_folder;
    return base + QLatin1Char('/') + name + QStringLiteral(".bin");
}

QByteArray JxFileCredentialStore::installationKey(bool create)
{
    const QString dir = QFileInfo(entryPath(QStringLiteral("x"))).absolutePath();
    const QString keyPath = dir + QStringLiteral("/installation.key");
    QFile file(keyPath);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray key = file.readAll();
        if (key.size() == 16)
            return key;
    }
    if (!create)
        return QByteArray();
    if (!QDir().mkpath(dir))
        return QByteArray();
    QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QByteArray key(16, '\0');
    for (char& byte : key)
        byte = static_cast<char>(QRandomGenerator::system()->bounded(256));
    return writeOwnerOnly(keyPath, key) ? key : QByteArray();
}

QByteArray JxFileCredentialStore::read(const QString& entry)
{
    QFile file(entryPath(entry));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    const QByteArray stored = file.readAll();
    const QByteArray key = installationKey(false);
    if (key.isEmpty() || stored.size() < 16)
        return QByteArray();
    // The file holds the random vector, then the Base64 ciphertext.
    bool ok = false;
    const QByteArray plain = qaes::decipherFromBase64(stored.mid(16), key, stored.left(16), &ok);
    return ok ? plain : QByteArray();
}

bool JxFileCredentialStore::write(const QString& entry, const QByteArray& secret)
{
    const QByteArray key = installationKey(true);
    if (key.isEmpty())
        return false;
    QByteArray vector(16, '\0');
    for (char& byte : vector)
        byte = static_cast<char>(QRandomGenerator::system()->bounded(256));
    bool ok = false;
    const QByteArray sealed = qaes::encipherToBase64(secret, key, vector, &ok);
    if (!ok)
        return false;
    return writeOwnerOnly(entryPath(entry), vector + sealed);
}

void JxFileCredentialStore::remove(const QString& entry)
{
    QFile::remove(entryPath(entry));
}
