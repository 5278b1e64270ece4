// The login manager's user information and avatar, storage credentials,
// captcha window and login page messages.

#include "JxLoginMgr.h"
#include "FileUtil.h"

#include "CCosManager.h"
#include "Common.h"
#include "JxAccountManager.h"
#include "JxHttp.h"
#include "JxLoginClient.h"
#include "JxLoginEnvelope.h"
#include "JxPath.h"
#include "JxTrack.h"
#include "JxWebCommon.h"
#include "WindowOwner.h"
#include "captchawidget.h"
#include "jxSubWinManager.h"
#include "DorvikLog.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QUrl>

namespace {

const QString kUserInfoCode = QStringLiteral("HTTP_USER_INFO");
const QString kCosCode = QStringLiteral("HTTP_REQUEST_GET_COS_INFO");
const QString kCaptchaPath = QStringLiteral("/webres/html/captcha_show.html");

}  // namespace

// --- user information ---

void JxLoginMgr::getuserInfo()
{
    JxHttp* http = newLoginClient(
        this, true,
        [](const QByteArray& reply) {
            qCInfo(lcDorvik) << "/user/getInfo (visitor) reply of" << reply.size() << "bytes";
            QJsonParseError error{};
            const QJsonDocument document = QJsonDocument::fromJson(reply, &error);
            if (error.error != QJsonParseError::NoError || !document.isObject())
                return;
            const QJsonObject object = document.object();
            if (!object.value(QStringLiteral("ok")).toBool(false)) {
                qCInfo(lcDorvik) << "游客用户信息失败";
                return;
            }
            const QJsonObject data = object.value(QStringLiteral("data")).toObject();
            if (data.contains(QStringLiteral("bizUniqUserId"))) {
                const QString id = data.value(QStringLiteral("bizUniqUserId")).toString();
                Jxen::JxTrack::Identify("dorvik_" + id.toStdString(), false);
            }
        },
        [](const QString& text) { qCWarning(lcDorvik) << "游客用户信息失败:" << text; });
    http->setLoginToken(Jxen::JxAccountManager::Instance()->getAccountToken());
    http->get(kUserInfoCode, Common::Instance()->getHost() + QStringLiteral("/user/getInfo"));
}

void JxLoginMgr::applyAccountProfile(const QJsonObject& data, const QString& account)
{
    QString userId;
    if (data.contains(QStringLiteral("bizUniqUserId"))) {
        userId = data.value(QStringLiteral("bizUniqUserId")).toString().trimmed();
        Jxen::JxTrack::Identify("dorvik_" + userId.toStdString(), true);
    }
    if (userId.isEmpty())
        userId = account.trimmed();
    Jxen::JxAccountManager::Instance()->setAccountId(userId);
    if (data.contains(QStringLiteral("avatarFileUrl")))
        downloadAvatarResources(data.value(QStringLiteral("avatarFileUrl")).toString());
    if (data.contains(QStringLiteral("name")))
        Jxen::JxAccountManager::Instance()->setAccountNickName(data.value(QStringLiteral("name")).toString());
}

QString JxLoginMgr::avatarFileName(const QUrl& url)
{
    QString name = url.fileName(QUrl::FullyDecoded);
    // Only a base name: no separators, no parent references, no control
    // characters.
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    name = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    QString safe;
    for (const QChar c : name) {
        if (c.category() != QChar::Other_Control)
            safe += c;
    }
    safe = safe.trimmed();
    while (safe.startsWith(QLatin1Char('.')))
        safe.remove(0, 1);
    if (safe.isEmpty() || safe == QLatin1String(".."))
        return QStringLiteral("avatar.png");
    return safe;
}

void JxLoginMgr::downloadAvatarResources(const QString& address)
{
    const QUrl url(address, QUrl::TolerantMode);
    if (!url.isValid() || url.isEmpty()) {
        qCWarning(lcDorvik) << "Invalid URL:" << address;
        return;
    }
    const QString fileName = avatarFileName(url);
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (dataFolder.isEmpty()) {
        qCWarning(lcDorvik) << "Failed to get writable location";
        return;
    }
    FileUtil::createDir(QDir(dataFolder).filePath(QStringLiteral("avatar")));
    const QString target = QDir(dataFolder).filePath(QStringLiteral("avatar/") + fileName);

    auto* manager = new QNetworkAccessManager(QCoreApplication::instance());
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("QtAvatarDownloader"));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = manager->get(request);
    connect(reply, &QNetworkReply::finished, manager, [reply, manager, target] {
        if (reply->error() != QNetworkReply::NoError) {
            qCWarning(lcDorvik) << "Download failed:" << reply->errorString();
        } else {
            // Whole or not at all: a picture cut short never takes the place
            // of the one shown.
            if (FileUtil::writeToFile(target, reply->readAll())) {
                Jxen::JxAccountManager::Instance()->setAccountAvatarFileLocalPath(target);
                qCInfo(lcDorvik) << "Avatar saved to:" << target;
            } else {
                qCWarning(lcDorvik) << "Cannot write file:" << target;
            }
        }
        reply->deleteLater();
        manager->deleteLater();
    });
}

// --- storage credentials ---

void JxLoginMgr::getCosTempSecretKeyInfo()
{
    // Each client is released after its answer: the storage client asks
    // again whenever its credentials expire, for as long as the program runs.
    JxHttp* http = newLoginClient(
        this, false, [this](const QByteArray& reply) { onTempCredentials(reply); },
        [](const QString& text) { qCDebug(lcDorvik) << "tempCredentials:" << text; });
    // The reply holds the storage keys: over HTTPS only.
    http->setCarriesSecrets(true);
    http->get(kCosCode, Common::Instance()->getHost() + QStringLiteral("/app/cos/tempCredentials"));
}

void JxLoginMgr::onTempCredentials(const QByteArray& reply)
{
    const QJsonDocument document = QJsonDocument::fromJson(reply);
    if (!document.isObject())
        return;
    const QJsonObject object = document.object();
    if (!object.value(QStringLiteral("ok")).toBool(false))
        return;
    const QString text = JxLoginEnvelope::openText(object.value(QStringLiteral("data")).toString());
    parseCosSecretKeyInfo(JxLoginEnvelope::withoutTimeStamp(text));
}

void JxLoginMgr::parseCosSecretKeyInfo(const QString& text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isObject())
        return;
    const QJsonObject credentials = document.object().value(QStringLiteral("credentials")).toObject();
    CCosManager* cos = CCosManager::instance();
    cos->setSecretId(credentials.value(QStringLiteral("tmpSecretId")).toString());
    cos->setSecretKey(credentials.value(QStringLiteral("tmpSecretKey")).toString());
    cos->setToken(credentials.value(QStringLiteral("sessionToken")).toString());
}

// --- captcha window ---

QString JxLoginMgr::captchaUrl(const QString& path)
{
    QString full = path;
    if (path.size() < 2 || path.at(1) != QLatin1Char(':'))
        full = Jxen::JxPath::getAppResPath() + path;
    // "file:///" + path; an absolute Unix path brings its own third slash.
    return (full.startsWith(QLatin1Char('/')) ? QStringLiteral("file://") : QStringLiteral("file:///")) + full;
}

JxLoginMgr::~JxLoginMgr()
{
    // The captcha window has no parent.
    delete m_captcha.data();
}

CCaptchaWidget* JxLoginMgr::captchaWindow() const
{
    return m_captcha.data();
}

bool JxLoginMgr::showCaptchaWindow(QString url)
{
    if (!m_captcha) {
        m_captcha = new CCaptchaWidget(captchaUrl(url));
        connect(m_captcha, &CCaptchaWidget::captchaViewClosed, this, &JxLoginMgr::onCaptchaViewClosed);
        connect(m_captcha, &CCaptchaWidget::captchaCodeGet, this, &JxLoginMgr::onCaptchaCodeGet);
    }
    if (QQuickWindow* account = jxSubWinManager::instance()->getQQuickWindow()) {
        const int x = (account->width() - m_captcha->width() - 1) / 2 - 4;
        const int y = (account->height() - m_captcha->height() - 1) / 2;
        m_captcha->move(account->mapToGlobal(QPoint(x, y)));
        // Over the account window that asked for it.
        m_captcha->winId();
        Jxen::keepAboveOwner(m_captcha->windowHandle(), account);
    }
    m_captcha->setJsFuncToExec(QStringLiteral("showCaptcha()"));
    qCInfo(lcDorvik) << "Captcha Show Begin";
    m_captcha->show();
    qCInfo(lcDorvik) << "Captcha Show Success";
    m_captcha->raise();
    qCInfo(lcDorvik) << "Captcha Raise Success";
    qCInfo(lcDorvik) << "Captcha Load Success";
    return true;
}

void JxLoginMgr::onCaptchaCodeGet(QString validationCode)
{
    m_captchaCode = validationCode;
    emit sig_closeVerificationCodeView(validationCode);
}

void JxLoginMgr::onCaptchaViewClosed()
{
    if (m_captcha) {
        m_captcha->deleteLater();
        m_captcha = nullptr;
    }
    onCaptchaCodeGet(QString());
}

// --- login page messages ---

void JxLoginMgr::getCode(const QString& account, JxWebCommon* page)
{
    if (!page)
        return;
    page->sendToJs(QStringLiteral("onGetCode"), JxLoginEnvelope::seal(account, m_timeDifference));
}

void JxLoginMgr::_recvFromJs(JxWebCommon* page, const QString& name, const QString& content)
{
    const QJsonObject payload = QJsonDocument::fromJson(content.toUtf8()).object();
    if (name == QLatin1String("onLoginBtnClick")) {
        _onLoginBtnClick(payload.value(QStringLiteral("account")).toString(),
                         payload.value(QStringLiteral("password")).toString(), false);
    } else if (name == QLatin1String("showVerificationCodeView")) {
        const bool shown = showCaptchaWindow(kCaptchaPath);
        qCDebug(lcDorvik) << "load html res status:" << (shown ? "true" : "false");
    } else if (name == QLatin1String("getCode")) {
        getCode(payload.value(QStringLiteral("account")).toString(), page);
    } else if (name == QLatin1String("onCopyClick")) {
        if (QGuiApplication::clipboard())
            QGuiApplication::clipboard()->setText(content);
    }
}
