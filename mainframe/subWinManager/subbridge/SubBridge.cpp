#include "SubBridge.h"

#include "AccountReplies.h"
#include "Common.h"
#include "DpiUtil.h"
#include "Encrypt.h"
#include "JxAccountManager.h"
#include "JxHttp.h"
#include "JxSignInWindow.h"
#include "JxWindowHost.h"
#include "WebComSettings.h"
#include "WindowOwner.h"
#include "jxmainwindow.h"
#include "DorvikLog.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>
#include <QWebEngineCookieStore>
#include <QWebEngineProfile>

namespace {

using accountreplies::codeOf;
using accountreplies::isSuccess;
using accountreplies::messageOf;

const QString kTokenLogin = QStringLiteral("getDorvikToken");
const QString kCountryCodes = QStringLiteral("requestCountryCodes");
const QString kVerifyCaptcha = QStringLiteral("verifyCaptcha");
const QString kSendCode = QStringLiteral("sendScode");
const QString kVerifyCode = QStringLiteral("verifyCode");
const QString kResetPassword = QStringLiteral("resetPassword");
const QString kRegister = QStringLiteral("registers");
const QString kServerTime = QStringLiteral("getTimerOffest");
const QString kCaptchaPage = QStringLiteral("/webres/html/captcha_show.html");

QString midUrl(const QString& path)
{
    return Common::Instance()->getMidHost() + path;
}

}  // namespace

SubBridge::SubBridge(QObject* parent) : QObject(parent), m_http(new JxHttp(this, false))
{
    connect(m_http, &JxHttp::signalReceiveResults, this, &SubBridge::onReceivedHttpResults);
    connect(m_http, &JxHttp::signalHttpError, this, &SubBridge::onRequestError);
}

SubBridge::~SubBridge()
{
    delete m_signInWindow.data();
}

JxSignInWindow* SubBridge::signInWindow() const
{
    return m_signInWindow.data();
}

QString SubBridge::maskAccount(const QString& account)
{
    if (account.size() <= 4)
        return QString(account.size(), QLatin1Char('*'));
    return account.left(2) + QString(account.size() - 4, QLatin1Char('*')) + account.right(2);
}

// --- properties ---

void SubBridge::setLoginType(int type)
{
    if (m_loginType == type)
        return;
    m_loginType = type;
    emit loginTypeChanged();
}

void SubBridge::setRegisteredStatus(int status)
{
    m_registeredStatus = status;
    emit registeredStatusChanged();
}

void SubBridge::setCurrentLocale(const QString& locale)
{
    m_currentLocale = locale;
    emit currentLocaleChanged();
}

void SubBridge::setErrorMsg(const QString& message)
{
    m_errorMsg = message;
    emit errorMsgChanged();
}

void SubBridge::setVisitor(bool visitor)
{
    m_visitor = visitor;
    emit visitorChanged();
}

void SubBridge::setLogoutDisabled(bool disabled)
{
    m_logoutDisabled = disabled;
    emit logoutDisabledChange();
}

// --- invokables of the account window ---

void SubBridge::fromQmlCall(const QString& msg)
{
    qCDebug(lcDorvik) << "QML 调用了 C++：" << msg;
    emit notifyQml(QStringLiteral("来自 C++ 的回应：") + msg);
}

void SubBridge::onLoginBtnClick(const QString& account, const QString& password)
{
    m_account = account;
    m_password = password;
    getDorvikToken(false);
}

void SubBridge::showVerificationCodeView()
{
    qCDebug(lcDorvik) << "showVerificationCodeView" << this;
    emit sig_showVerificationCodeView(kCaptchaPage);
}

void SubBridge::onLoginFromThree(const QString& threeToken)
{
    m_threeToken = threeToken;
    getDorvikToken(true);
}

void SubBridge::processAfterCodeGet(QVariantMap data)
{
    emit sig_showLoading();
    m_bizType = data.value(QStringLiteral("bizType")).toInt();
    m_accountKind = data.value(QStringLiteral("type")).toInt();
    m_account = data.value(QStringLiteral("account")).toString();
    m_areaCode = data.value(QStringLiteral("smsCode")).toString();
    if (m_bizType == PasswordReset) {
        sendScode(m_account, m_accountKind, m_bizType, m_areaCode, QString());
    } else if (m_bizType == Registration) {
        if (m_accountKind == Phone)
            verifyCaptcha(m_account, QStringLiteral("phone"), m_areaCode);
        else if (m_accountKind == Email)
            verifyCaptcha(m_account, QStringLiteral("email"), m_areaCode);
    }
}

void SubBridge::verifyCode(const QString& account, const QString& smsCode, const QString& code)
{
    m_verificationCode = code;
    QMap<QString, QString> fields;
    fields.insert(QStringLiteral("account"), account);
    fields.insert(QStringLiteral("areaCode"), smsCode);
    fields.insert(QStringLiteral("authType"), QString::number(m_accountKind));
    fields.insert(QStringLiteral("scenes"), QString::number(m_bizType));
    fields.insert(QStringLiteral("smsCode"), code);
    postFields(kVerifyCode, QStringLiteral("/logister/api/verify/vcode"), fields);
}

void SubBridge::clearBrowserData()
{
    QWebEngineProfile* profile = QWebEngineProfile::defaultProfile();
    profile->clearHttpCache();
    profile->cookieStore()->deleteAllCookies();
    qCInfo(lcDorvik) << "Browser cache and cookies cleared!";
}

void SubBridge::resetPassword(QVariantMap data)
{
    QMap<QString, QString> fields;
    fields.insert(QStringLiteral("account"), data.value(QStringLiteral("account")).toString());
    fields.insert(QStringLiteral("areaCode"), m_areaCode);
    fields.insert(QStringLiteral("authType"), QString::number(m_accountKind));
    fields.insert(QStringLiteral("code"), m_verificationCode);
    fields.insert(QStringLiteral("password"), data.value(QStringLiteral("password")).toString());
    postFields(kResetPassword, QStringLiteral("/logister/api/resetPassword"), fields);
}

void SubBridge::registers(QVariantMap data)
{
    m_account = data.value(QStringLiteral("account")).toString();
    m_password = data.value(QStringLiteral("password")).toString();
    emit sig_showLoading();
    QMap<QString, QString> fields;
    fields.insert(QStringLiteral("account"), m_account);
    fields.insert(QStringLiteral("areaCode"), m_areaCode);
    fields.insert(QStringLiteral("authType"), QString::number(m_accountKind));
    fields.insert(QStringLiteral("code"), m_verificationCode);
    fields.insert(QStringLiteral("device"), QStringLiteral("web"));
    fields.insert(QStringLiteral("password"), m_password);
    getTimerOffest();
    postFields(kRegister, QStringLiteral("/logister/api/register"), fields);
}

void SubBridge::setSmsCode(const QString& code)
{
    m_areaCode = code;
    emit getSmsCode(code);
}

void SubBridge::openUserAgreement()
{
    QDesktopServices::openUrl(QUrl(webcomsettings::agreementUrl(QStringLiteral("/agreement/user_agreement_"),
                                                                QString::fromUtf8(JxHttp::getLang()))));
}

void SubBridge::openPrivacyPolicy()
{
    QDesktopServices::openUrl(QUrl(webcomsettings::agreementUrl(QStringLiteral("/agreement/privacy_policy_"),
                                                                QString::fromUtf8(JxHttp::getLang()))));
}

void SubBridge::showToast(const QString& content, int type)
{
    emit sig_showToast(content, Jxen::JxToastEx::ToastType(type), false, 3000);
}

QString SubBridge::currentCountry()
{
    const QString language = DpiUtil::getLanguageFromSystem();
    return language == QLatin1String("en") ? QStringLiteral("US") : language;
}

void SubBridge::openExternalSignIn()
{
    delete m_signInWindow.data();
    auto* window = new JxSignInWindow(m_loginType);
    m_signInWindow = window;
    connect(window, &JxSignInWindow::tokenReceived, this, [this](const QString& token) {
        emit sig_showLoading();
        onLoginFromThree(token);
    });
    connect(window, &JxSignInWindow::refused, this,
            [this] { emit sig_showToast(tr("cut_ExternalSignInRefused"), Jxen::JxToastEx::Error, false, 3000); });
    // Over the main window, wholly on its screen (the window manager would
    // put it anywhere).
    Jxen::centreOverOwner(window, JxWindowHost::instance()->mainWindow());
    window->show();
    window->raise();
}

// --- invokables of the user-centre view ---

void SubBridge::showSetting()
{
    emit sig_hideUser();
    emit sig_requestSettingView();
}

void SubBridge::openHelpCenter()
{
    emit sig_hideUser();
    emit sig_requestHelpCenter();
}

void SubBridge::showLoginView()
{
    emit sig_showLogin();
}

void SubBridge::closeLogin()
{
    emit sig_closeLogin();
}

void SubBridge::openManual()
{
    emit sig_hideUser();
    if (JxMainWindow* window = JxWindowHost::instance()->mainWindow()) {
        window->addTab(7);
        window->showManualView();
    }
}

void SubBridge::openAbout()
{
    emit sig_hideUser();
    emit sig_requestAbout();
}

void SubBridge::onFirmwareUpdateClick(const QString& cnt)
{
    emit sig_hideUser();
    emit sig_requestFirmwareUpdate(cnt);
}

void SubBridge::queryLatestFirmwareVersion()
{
    emit sig_requestFirmwareVersion();
}

void SubBridge::loginOut()
{
    emit sig_hideUser();
    JxWindowHost::instance()->sendMsg(QStringLiteral("MainPage"), QStringLiteral("onLogoutClick"), QString());
}

// --- requests ---

void SubBridge::postFields(const QString& requestId, const QString& path, const QMap<QString, QString>& fields)
{
    QMap<QString, QString> sealed;
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        sealed.insert(it.key(), Encrypt::aesEncrypt(it.value()));
    QMap<QString, QString> headers = Encrypt::buildHeaders(path);
    headers.insert(QStringLiteral("appName"), QStringLiteral("Dorvik"));
    qCDebug(lcDorvik) << requestId << "fields:" << fields.keys() << "headers:" << headers.keys();
    m_sentIds.insert(requestId);
    m_http->postFromThree(requestId, midUrl(path), sealed, headers);
}

void SubBridge::getTimerOffest()
{
    m_http->get(kServerTime, midUrl(QStringLiteral("/logister/api/verify/getTime")));
}

void SubBridge::getDorvikToken(bool external)
{
    m_external = external;
    emit sig_showLoading();
    getTimerOffest();
    QMap<QString, QString> fields;
    fields.insert(QStringLiteral("authType"), QString::number(m_loginType));
    fields.insert(QStringLiteral("device"), QStringLiteral("web"));
    if (external) {
        fields.insert(QStringLiteral("accessToken"), m_threeToken);
    } else {
        fields.insert(QStringLiteral("account"), m_account);
        fields.insert(QStringLiteral("password"), m_password);
    }
    qCInfo(lcDorvik) << "token login of" << (external ? QStringLiteral("an external sign-in") : maskAccount(m_account))
                     << "kind" << m_loginType;
    postFields(kTokenLogin, QStringLiteral("/logister/api/login"), fields);
}

void SubBridge::requestCountryCodes()
{
    const bool chinese = JxHttp::getI18nName() == QLatin1String("zh-CN");
    QUrl url(midUrl(QStringLiteral("/logister/api/login/getAreaCode")));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("type"), QString::fromLatin1(QUrl::toPercentEncoding(Encrypt::aesEncrypt(
                                                   chinese ? QStringLiteral("0") : QStringLiteral("1")))));
    url.setQuery(query);
    m_sentIds.insert(kCountryCodes);
    m_http->getFromThree(kCountryCodes, url.toString(QUrl::FullyEncoded),
                         Encrypt::buildHeaders(QStringLiteral("/logister/api/login/getAreaCode")));
}

void SubBridge::verifyCaptcha(const QString& account, const QString& kind, const QString& areaCode)
{
    qCDebug(lcDorvik) << "=============verifyCaptcha" << kind;
    getTimerOffest();
    QMap<QString, QString> fields;
    fields.insert(QStringLiteral("account"), account);
    fields.insert(QStringLiteral("areaCode"), areaCode);
    fields.insert(QStringLiteral("validate"), m_validate);
    postFields(kVerifyCaptcha, QStringLiteral("/logister/api/verify/captcha"), fields);
}

void SubBridge::sendScode(const QString& account, const int& type, const int& bizType, const QString& areaCode,
                          QString captchaResult)
{
    getTimerOffest();
    QMap<QString, QString> fields;
    fields.insert(QStringLiteral("account"), account);
    fields.insert(QStringLiteral("areaCode"), areaCode);
    fields.insert(QStringLiteral("authType"), QString::number(type));
    fields.insert(QStringLiteral("scenes"), QString::number(bizType));
    QString path = QStringLiteral("/logister/api/verify/scode");
    if (bizType != PasswordReset) {
        path = QStringLiteral("/logister/api/verify/v2/scode");
        fields.insert(QStringLiteral("captchaResult"), captchaResult);
    }
    postFields(kSendCode, path, fields);
}

// --- replies ---

void SubBridge::onReceivedHttpResults(QString requestCode, QByteArray bytes)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        qCWarning(lcDorvik) << "SubBridge_HTTP:" << requestCode
                            << "parse data Failed to parse text message as JSON object:" << bytes.size() << "bytes"
                            << "Error is:" << error.errorString();
    }
    if (!document.isObject())
        return;
    const QJsonObject reply = document.object();
    if (requestCode == kTokenLogin) {
        onTokenLogin(reply);
    } else if (requestCode == kResetPassword) {
        if (isSuccess(reply)) {
            qCInfo(lcDorvik) << "resetPassword success";
            emit jumpPage(1, false);
        } else {
            emit sig_hideLoading();
            setRegisteredStatus(codeOf(reply));
            qCInfo(lcDorvik) << "resetPassword error: " << messageOf(reply);
        }
    } else if (requestCode == kRegister) {
        onRegistered(reply);
    } else if (requestCode == kCountryCodes) {
        onCountryCodes(reply);
    } else if (requestCode == kVerifyCaptcha) {
        if (isSuccess(reply)) {
            qCInfo(lcDorvik) << "网易码： "
                             << "(captcha result received)";
            sendScode(m_account, m_accountKind, m_bizType, m_areaCode, reply.value(QStringLiteral("data")).toString());
        } else {
            qCInfo(lcDorvik) << "网易行为校验失败";
            setRegisteredStatus(7);
        }
    } else if (requestCode == kSendCode) {
        const QString message = messageOf(reply);
        const int code = codeOf(reply);
        qCInfo(lcDorvik) << "sendScode" << message;
        if (code != 0)
            setErrorMsg(message);
        setRegisteredStatus(code);
    } else if (requestCode == kVerifyCode) {
        const QString message = messageOf(reply);
        if (isSuccess(reply)) {
            emit checkCodeSuccess();
        } else {
            setErrorMsg(message);
            setRegisteredStatus(codeOf(reply));
        }
        qCInfo(lcDorvik) << "verifyCode: " << message;
    } else if (requestCode == kServerTime) {
        onServerTime(reply);
    }
}

void SubBridge::onTokenLogin(const QJsonObject& reply)
{
    if (!reply.contains(QStringLiteral("dataKey"))) {
        setErrorMsg(messageOf(reply));
        setRegisteredStatus(codeOf(reply));
        qCInfo(lcDorvik) << "====登录异常====" << messageOf(reply);
        emit sig_hideLoading();
        emit sig_showLogin();
        return;
    }
    qCInfo(lcDorvik) << "============getDorvikToken===================";
    const accountreplies::Tokens tokens = accountreplies::tokensOf(reply);
    if (tokens.read) {
        const QString& refreshToken = tokens.refreshToken;
        const QString& token = tokens.token;
        Jxen::JxAccountManager::Instance()->setAccountRefreshToken(refreshToken);
        emit sig_login(refreshToken, token, m_account, m_password);
        m_rememberedAccount = m_account;
        m_rememberedPassword = m_password;
        m_rememberedToken = token;
        m_rememberedRefreshToken = refreshToken;
        if (!m_external)
            m_threeToken.clear();
        emit sig_saveLoginRecord(m_rememberedAccount, m_rememberedPassword, m_rememberedToken, m_rememberedRefreshToken,
                                 m_threeToken, m_loginType);
    }
    qCInfo(lcDorvik) << "message:" << messageOf(reply);
}

void SubBridge::onRegistered(const QJsonObject& reply)
{
    if (!reply.contains(QStringLiteral("dataKey"))) {
        emit sig_hideLoading();
        qCInfo(lcDorvik) << "registers: " << messageOf(reply);
        return;
    }
    const accountreplies::Tokens tokens = accountreplies::tokensOf(reply);
    if (tokens.read) {
        Jxen::JxAccountManager::Instance()->setAccountRefreshToken(tokens.refreshToken);
        emit sig_login(tokens.refreshToken, tokens.token, m_account, m_password);
    }
    qCInfo(lcDorvik) << "registers: "
                     << "message:" << messageOf(reply);
}

void SubBridge::onCountryCodes(const QJsonObject& reply)
{
    QVariantList list;
    if (!accountreplies::countryCodesOf(reply, &list))
        return;
    m_dataSource = list;
    emit dataSourceChanged();
}

void SubBridge::onServerTime(const QJsonObject& reply)
{
    qint64 offset = 0;
    if (accountreplies::serviceClockOffset(reply, QDateTime::currentMSecsSinceEpoch(), &offset))
        Encrypt::timeGap.store(offset);
}

void SubBridge::onRequestError(QString error)
{
    if (m_sentIds.isEmpty())
        return;
    m_sentIds.clear();
    const QString message = tr("cut_NetworkError");
    emit sig_showToast(message, Jxen::JxToastEx::Error, false, 3000);
    emit sig_hideLoading();
    // The page shows it too, under its fields, until the user types again:
    // the toast goes after three seconds.
    setErrorMsg(message);
    setRegisteredStatus(kNoAnswer);
    qCWarning(lcDorvik) << "account service:" << error;
}
