#include "JxRecentLogin.h"

#include "FileUtil.h"
#include "JxCredentialStore.h"
#include "JsonText.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

const QString JxRecentLogin::kCredentialEntry = QStringLiteral("dorvik-recent-sign-in");

namespace {

const QString kPassword = QStringLiteral("password");
const QString kToken = QStringLiteral("token");
const QString kRefreshToken = QStringLiteral("refreshToken");
const QString kCredential = QStringLiteral("credential");

QString folderPath()
{
    return FileUtil::getAppdataDir() + QDir::separator() + QStringLiteral("recently used") + QDir::separator()
           + QStringLiteral("userinfo");
}

void ensureFolder()
{
    const QString folder = folderPath();
    if (!FileUtil::isDirExist(folder))
        FileUtil::createDir(folder);
}

QString readText(QDataStream& in)
{
    QString text;
    in >> text;
    return in.status() == QDataStream::Ok ? text : QString();
}

bool openForWriting(QFile& file)
{
    ensureFolder();
    return FileUtil::openPrivate(file, QIODevice::WriteOnly | QIODevice::Truncate);
}

}  // namespace

QString JxRecentLogin::filePath()
{
    return folderPath() + QDir::separator() + QStringLiteral("last_login_seralize.dat");
}

bool JxRecentLogin::read(JxRecentLogin* record, QString* error)
{
    ensureFolder();
    QFile file(filePath());
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    QDataStream in(&file);
    JxRecentLogin read;
    read.account = readText(in);
    read.password = readText(in);
    read.token = readText(in);
    read.refreshToken = readText(in);
    read.credential = readText(in);
    qint32 type = 0;
    in >> type;
    read.loginType = in.status() == QDataStream::Ok ? type : 0;
    file.close();
    *record = read;
    return true;
}

bool JxRecentLogin::needsSecrets() const
{
    return password.isEmpty() || token.isEmpty() || refreshToken.isEmpty() || credential.isEmpty();
}

void JxRecentLogin::completeSecrets(const QByteArray& stored)
{
    const QJsonObject secrets = QJsonDocument::fromJson(asciiJson(stored)).object();
    auto complete = [&secrets](QString& field, const QString& key) {
        if (field.isEmpty())
            field = secrets.value(key).toString();
    };
    complete(password, kPassword);
    complete(token, kToken);
    complete(refreshToken, kRefreshToken);
    complete(credential, kCredential);
}

bool JxRecentLogin::write(const JxRecentLogin& record, JxCredentialStore* store)
{
    QFile file(filePath());
    if (!openForWriting(file))
        return false;
    QJsonObject secrets;
    secrets.insert(kPassword, record.password);
    secrets.insert(kToken, record.token);
    secrets.insert(kRefreshToken, record.refreshToken);
    secrets.insert(kCredential, record.credential);
    // Without a store that keeps them, the secrets are dropped: never written
    // readably.
    if (store)
        store->write(kCredentialEntry, asciiJson(QJsonDocument(secrets).toJson(QJsonDocument::Compact)), nullptr, {});
    QDataStream out(&file);
    const QString empty = QStringLiteral("");
    out << record.account << empty << empty << empty << empty << record.loginType;
    file.close();
    return out.status() == QDataStream::Ok;
}

bool JxRecentLogin::writeCleared(JxCredentialStore* store)
{
    QFile file(filePath());
    if (!openForWriting(file))
        return false;
    QDataStream out(&file);
    out << "";
    file.close();
    if (store)
        store->remove(kCredentialEntry);
    return out.status() == QDataStream::Ok;
}
