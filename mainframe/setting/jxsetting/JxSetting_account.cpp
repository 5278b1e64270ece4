// Account operations of the settings model: avatar, nickname, account
// deletion, login and password-reset pages. The four requests share
// httpClient and are told apart by their request ids "0" … "3". A request
// that gets no answer (no network, time-out) ends like a refused one, so
// the dialog always hears how its request ended.
#include "JxSetting.h"

#include "Common.h"
#include "FileUtil.h"
#include "JxAccountManager.h"
#include "JxHttp.h"
#include "imgloader.h"
#include "DorvikLog.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

void JxSetting::showLoginPage()
{
    if (qmlEditorRuns())
        return;
    emit sig_showLoginView();
}

void JxSetting::showResetPasswordPage()
{
    if (qmlEditorRuns())
        return;
    emit sig_showResetPasswordPage();
}

void JxSetting::uploadAvatar(QString data)
{
    static const QRegularExpression head(QStringLiteral("^data:image/\\w+;base64,"));
    const QByteArray bytes = QByteArray::fromBase64(data.remove(head).toLatin1());
    const QImage picture = ImgLoader::decode(bytes);
    if (picture.isNull()) {
        qCWarning(lcDorvik) << "Failed to load image from data!";
        // The crop page waits for an answer.
        emit updateAvatarResult(false);
        return;
    }
    const QString folder = FileUtil::getAppdataDir() + QDir::separator() + QStringLiteral("avatar");
    if (!FileUtil::isDirExist(folder))
        FileUtil::createDir(folder);
    avatarLocalPath = folder + QDir::separator() + QStringLiteral("1.png");
    FileUtil::saveImage(picture, avatarLocalPath);
    QUrl url(Common::Instance()->getHost() + QStringLiteral("/user/avatar/upload"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("userUploadType"), QStringLiteral("4"));
    url.setQuery(query);
    httpClient->setLoginToken(Jxen::JxAccountManager::Instance()->getAccountToken());
    httpClient->uploadFile(QString::number(UploadAvatar), url.toString(), avatarLocalPath);
}

void JxSetting::changeNickname(QString name)
{
    pendingName = name;
    updateUserInfo(QJsonObject{{QStringLiteral("name"), name}}, ChangeNickname);
}

void JxSetting::deleteAccount(QString reson)
{
    httpClient->setLoginToken(Jxen::JxAccountManager::Instance()->getAccountToken());
    httpClient->post(QString::number(DestroyAccount), Common::Instance()->getHost() + QStringLiteral("/user/destroy"),
                     QJsonObject{{QStringLiteral("destroyReason"), reson}});
}

void JxSetting::updateUserInfo(const QJsonObject& body, ApiType type)
{
    httpClient->setLoginToken(Jxen::JxAccountManager::Instance()->getAccountToken());
    httpClient->post(QString::number(type), Common::Instance()->getHost() + QStringLiteral("/user/update"), body);
}

void JxSetting::uploadAvatarFinished(const QJsonObject& data)
{
    const QString fileKey = data.value(QStringLiteral("fileKey")).toString();
    uploadedAvatarUrl = data.value(QStringLiteral("fileUrl")).toString();
    updateUserInfo(QJsonObject{{QStringLiteral("name"), m_name},
                               {QStringLiteral("avatarFileKey"), fileKey},
                               {QStringLiteral("fileUrl"), uploadedAvatarUrl}},
                   UpdateAvatar);
}

void JxSetting::updateAvatarFinished(bool success)
{
    if (success) {
        m_avatarFileUrl = Common::Instance()->replaceHost(uploadedAvatarUrl);
        emit avatarFileUrlChanged();
        emit synchronizeUserInfo(avatarLocalPath, m_name);
    }
    emit updateAvatarResult(success);
}

void JxSetting::changeNicknameFinished(bool success)
{
    if (success) {
        m_name = pendingName;
        pendingName.clear();
        emit nameChanged();
        emit synchronizeUserInfo(avatarLocalPath, m_name);
    }
    emit updateNicknameResult(success);
}

void JxSetting::deleteAccountFinished(const QJsonObject&)
{
    m_loggedIn = false;
    emit loggedIndChanged();
}

void JxSetting::onAccountReply(const QString& requestId, const QByteArray& reply)
{
    const QJsonDocument document = QJsonDocument::fromJson(reply);
    bool success = false;
    QJsonObject data;
    if (document.isObject()) {
        const QJsonObject object = document.object();
        success = object.contains(QStringLiteral("ok")) && object.value(QStringLiteral("ok")).toBool();
        if (success)
            data = object.value(QStringLiteral("data")).toObject();
        else
            qCDebug(lcDorvik) << "msg is:" << object.value(QStringLiteral("msg")).toString();
    }
    bool isNumber = false;
    const int id = requestId.toInt(&isNumber);
    if (!isNumber)
        return;
    switch (id) {
    case UploadAvatar:
        if (success)
            uploadAvatarFinished(data);
        else
            emit updateAvatarResult(false);
        break;
    case UpdateAvatar: updateAvatarFinished(success); break;
    case ChangeNickname: changeNicknameFinished(success); break;
    case DestroyAccount:
        if (success) {
            if (!qmlEditorRuns())
                emit sig_logout();
            deleteAccountFinished(data);
        } else {
            qCWarning(lcDorvik) << "Account cancellation failed";
            emit deleteAccountResult(false);
        }
        break;
    default: break;
    }
}

void JxSetting::onAccountRequestError(const QString& requestId, const QString& error)
{
    qCDebug(lcDorvik) << "updateAvatar failed:" << error;
    bool isNumber = false;
    const int id = requestId.toInt(&isNumber);
    if (!isNumber)
        return;
    switch (id) {
    case UploadAvatar:
    case UpdateAvatar: emit updateAvatarResult(false); break;
    case ChangeNickname: emit updateNicknameResult(false); break;
    case DestroyAccount:
        qCWarning(lcDorvik) << "Account cancellation failed";
        emit deleteAccountResult(false);
        break;
    default: break;
    }
}
