#include "JxLoginMgr.h"

#include "CCosManager.h"
#include "Common.h"
#include "JxAccountManager.h"
#include "JxConfigManager.h"
#include "JxCredentialStore.h"
#include "JxHelper.h"
#include "JxHttp.h"
#include "JxLoginClient.h"
#include "JxLoginEnvelope.h"
#include "JxWindowHost.h"
#include "Encrypt.h"
#include "FileUtil.h"
#include "SubBridge.h"
#include "jxSubWinManager.h"
#include "jxmainwindow.h"
#include "DorvikLog.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QJsonDocument>

namespace {

const QString kLoginCode = QStringLiteral("HTTP_REQUEST_LOGIN");
const QString kTimeCode = QStringLiteral("HTTP_REQUEST_VERIFY_GET_TIME");
const QString kLoginError = QStringLiteral("LoginError");

JxWindowHost* host()
{
    return JxWindowHost::instance();
}

// The reply text up to its first zero byte.
QString replyText(const QByteArray& reply)
{
    const int zero = reply.indexOf('\0');
    return QString::fromUtf8(zero < 0 ? reply : reply.left(zero));
}

}  // namespace

JxLoginMgr::JxLoginMgr(QObject* parent, JxCredentialStore* store)
    : QObject(parent), m_store(store ? store : JxCredentialStore::instance())
{
    deserializeRecentLoginInfo();
    connect(CCosManager::instance(), &CCosManager::getCosTempSecret, this, &JxLoginMgr::getCosTempSecretKeyInfo);
    getCosTempSecretKeyInfo();
    m_loginTimer.setSingleShot(true);
    connect(&m_loginTimer, &QTimer::timeout, this, &JxLoginMgr::onLoginTimeout);
    // The account bridge's successful token logins are the remembered
    // sign-in of the next start.
    if (SubBridge* bridge = jxSubWinManager::instance()->getSubBridge())
        connect(bridge, &SubBridge::sig_saveLoginRecord, this, &JxLoginMgr::rememberSignIn);
}

void JxLoginMgr::rememberSignIn(const QString& account, const QString& password, const QString& token,
                                const QString& refreshToken, const QString& credential, int loginType)
{
    m_recent.account = account;
    m_recent.password = password;
    m_recent.token = token;
    m_recent.refreshToken = refreshToken;
    m_recent.credential = credential;
    m_recent.loginType = loginType;
    // These are the secrets now: an older read still on its way is dropped.
    ++m_secretsRead;
    m_secretsPending = false;
    m_secretsUnreadable = false;
    serializeRecentLoginInfo(false);
    continueAfterSecrets();
}

QString JxLoginMgr::loginPage() const
{
    return host()->mainPageUrl() + QStringLiteral("?page=LoginPage");
}

QString JxLoginMgr::maskAccount(const QString& account)
{
    return SubBridge::maskAccount(account);
}

// --- recent-login record ---

void JxLoginMgr::deserializeRecentLoginInfo()
{
    QString error;
    const bool read = JxRecentLogin::read(&m_recent, &error);
    if (!read)
        qCWarning(lcDorvik) << "读取用户信息失败:" << error;
    qCInfo(lcDorvik) << "====deserializeRecentLoginInfo====" << maskAccount(m_recent.account) << m_recent.loginType;
    // Only a remembered sign-in (not the cleared form, whose login type is
    // 0) has secrets to read.
    const bool remembered = read && (!m_recent.account.isEmpty() || m_recent.loginType != 0);
    if (!remembered || !m_store || !m_recent.needsSecrets())
        return;
    // The secrets come from the credential store when it answers; a session
    // start asked for meanwhile goes on then (continueAfterSecrets).
    const quint64 number = ++m_secretsRead;
    m_secretsPending = true;
    m_store->read(JxRecentLogin::kCredentialEntry, this, [this, number](bool ok, const QByteArray& secret) {
        if (number != m_secretsRead)
            return;
        m_secretsPending = false;
        if (ok) {
            m_recent.completeSecrets(secret);
        } else {
            qCWarning(lcDorvik) << "the remembered sign-in's secrets could not be read from the credential store";
            m_secretsUnreadable = true;
        }
        continueAfterSecrets();
    });
}

void JxLoginMgr::continueAfterSecrets()
{
    if (!m_sessionStartWaiting)
        return;
    m_sessionStartWaiting = false;
    startSession();
}

void JxLoginMgr::serializeRecentLoginInfo(bool clear)
{
    if (clear)
        JxRecentLogin::writeCleared(m_store);
    else
        JxRecentLogin::write(m_recent, m_store);
}

// --- session start and account window ---

void JxLoginMgr::showView()
{
    m_loginStartTime = JxLoginEnvelope::clientNowMs();
    getServerTime();
    if (m_loginOrSkipDone) {
        showViewByType(QString(), false);
        return;
    }
    m_loginOrSkipDone = true;
    // Nothing waits for the credential store: the session starts once it
    // has answered.
    if (m_secretsPending) {
        m_sessionStartWaiting = true;
        return;
    }
    startSession();
}

void JxLoginMgr::startSession()
{
    if (m_secretsUnreadable) {
        // The remembered account cannot sign in by itself: say so where the
        // user is, and start the session without it.
        m_secretsUnreadable = false;
        emit sig_notice(tr("cut_RememberedSignInUnreadable_title"), tr("cut_RememberedSignInUnreadable"));
    }
    Jxen::JxConfigManager* config = Jxen::JxConfigManager::instance();
    if (!m_recent.token.isEmpty()) {
        if (SubBridge* bridge = jxSubWinManager::instance()->getSubBridge()) {
            if (!m_recent.credential.isEmpty()) {
                bridge->setLoginType(m_recent.loginType);
                bridge->onLoginFromThree(m_recent.credential);
            } else {
                bridge->onLoginBtnClick(m_recent.account, m_recent.password);
            }
        }
        if (config->getUserAlreadyLogged() == 1)
            continueStartUp();
        return;
    }
    _onLoginVisitor();
    if (config->getUserAlreadyLogged() == 1) {
        continueStartUp();
        return;
    }
    m_firstStart = true;
    config->setUserAlreadyLogged(1);
    showViewByType(QString(), false);
}

void JxLoginMgr::continueStartUp()
{
    if (Jxen::JxConfigManager::instance()->isShowDeviceSection()) {
        if (JxMainWindow* window = host()->mainWindow())
            window->initDeviceSelection();
    } else {
        JxWindowHost::call(host()->startFirstGuideHook);
    }
}

void JxLoginMgr::showViewByType(const QString& type, bool flag)
{
    bool ok = false;
    int page = type.toInt(&ok, 10);
    if (!ok)
        page = 0;
    m_keepMask = page == 2;
    JxMainWindow* window = host()->mainWindow();
    if (!window)
        return;
    jxSubWinManager::instance()->showQmlWindow(page, flag);
    if (!m_keepMask)
        window->hideShadowMask();
}

void JxLoginMgr::hideView()
{
    if (JxMainWindow* window = host()->mainWindow()) {
        if (!m_keepMask)
            window->hideShadowMask();
    }
    if (jxSubWinManager::instance()->getQQuickWindow())
        jxSubWinManager::instance()->hideQmlWindow();
}

void JxLoginMgr::onLoginSuccess()
{
    showAutoConnection();
    emit loginOrSkipLoginOccurs();
    emit sig_hideLoginView();
}

void JxLoginMgr::onLoginFromInvalidLogin()
{
    emit exitLoginSuccess(true);
    showView();
}

// --- server time ---

void JxLoginMgr::getServerTime()
{
    JxHttp* http = newLoginClient(
        this, false, [this](const QByteArray& reply) { onServerTime(reply); },
        [](const QString& text) { qCWarning(lcDorvik) << "/verify/getTime:" << text; });
    http->get(kTimeCode, Common::Instance()->getHostNoSSL() + QStringLiteral("/verify/getTime"));
}

void JxLoginMgr::onServerTime(const QByteArray& reply)
{
    if (!QJsonDocument::fromJson(reply).isObject())
        return;
    const std::optional<qint64> difference = JxLoginEnvelope::serverTimeDifference(reply, m_loginStartTime);
    if (!difference) {
        qCInfo(lcDorvik) << "get system time fail！";
        return;
    }
    onServerToClientTimeDiff(*difference);
    qCInfo(lcDorvik) << "get server to client time diff success: " << *difference;
}

void JxLoginMgr::onServerToClientTimeDiff(qint64 timeDiff)
{
    m_timeDifference = timeDiff;
    Encrypt::timeGap.store(timeDiff);
}

// --- logins ---

void JxLoginMgr::_onLoginVisitor()
{
    Common::Instance()->m_isVisitor.store(true);
    Jxen::JxConfigManager* config = Jxen::JxConfigManager::instance();
    QString base = Common::Instance()->getHost();
    QJsonObject body;
    if (config->isDesignToolModel()) {
        base = config->designHost();
        body = JxLoginEnvelope::designerVisitorBody();
    } else {
        body = JxLoginEnvelope::sealedBody(JxLoginEnvelope::visitorPayload(Jxen::JxHelper::getDeviceUuid()),
                                           Jxen::JxHelper::m_serverTimeDifference.load());
    }
    postLogin(base + QStringLiteral("/login"), body, false, true);
}

void JxLoginMgr::postLogin(const QString& url, const QJsonObject& body, bool pageFlag, bool visitor)
{
    JxHttp* http = newLoginClient(
        this, true,
        [this, pageFlag, visitor](const QByteArray& reply) {
            if (!visitor)
                m_loginTimer.stop();
            onLogin(reply, pageFlag, visitor);
        },
        [this](const QString& text) {
            m_loginTimer.stop();
            qCWarning(lcDorvik) << "/login:" << text;
            sendLoginError(loginPage(), QString());
        });
    // The body holds the password or the device's sign-in: over HTTPS only.
    http->setCarriesSecrets(true);
    http->post(kLoginCode, url, body);
}

void JxLoginMgr::_onLoginBtnClick(const QString& account, const QString& password, bool bAuto)
{
    const QJsonObject body =
        Jxen::JxConfigManager::instance()->isDesignToolModel()
            ? JxLoginEnvelope::designerAccountBody(account, password)
            : JxLoginEnvelope::sealedBody(JxLoginEnvelope::accountPayload(account, password), m_timeDifference);
    m_loginTimer.start(m_loginTimeoutMs);
    postLogin(Common::Instance()->getHost() + QStringLiteral("/login"), body, bAuto, false);
}

void JxLoginMgr::onLogin(const QByteArray& reply, bool pageFlag, bool visitor)
{
    const QJsonDocument document = QJsonDocument::fromJson(reply);
    if (!document.isObject())
        return;
    const QJsonObject object = document.object();
    if (object.value(QStringLiteral("ok")).toBool(false)) {
        qCInfo(lcDorvik) << "登陆游客成功...";
        const QJsonObject data = object.value(QStringLiteral("data")).toObject();
        const QString token = data.value(QStringLiteral("token")).toString();
        if (data.contains(QStringLiteral("token"))) {
            if (visitor) {
                jxSubWinManager::instance()->setVisitor(true);
                setLoginToken(token);
                Jxen::JxAccountManager::Instance()->setAccountToken(token);
                Jxen::JxAccountManager::Instance()->setAccountId(QStringLiteral("Visitor"));
                JxHttp::setVisitor(true);
                Common::Instance()->m_isVisitor.store(true);
            } else {
                // A form login signs an account in: its token is the
                // account's, its id comes with the user information.
                jxSubWinManager::instance()->setVisitor(false);
                setLoginToken(token);
                Jxen::JxAccountManager::Instance()->setAccountToken(token);
                Jxen::JxAccountManager::Instance()->setLoginState(true);
                JxHttp::setVisitor(false);
                Common::Instance()->m_isVisitor.store(false);
            }
        }
    } else {
        qCInfo(lcDorvik) << "/login: Code = " << object.value(QStringLiteral("code")).toInt()
                         << "msg is:" << object.value(QStringLiteral("msg")).toString();
        sendLoginError(pageFlag ? QStringLiteral("MainPage") : loginPage(), replyText(reply));
    }
    getuserInfo();
}

void JxLoginMgr::onLoginTimeout()
{
    m_loginTimer.stop();
    sendLoginError(loginPage(), QString());
}

void JxLoginMgr::sendLoginError(const QString& page, const QString& text)
{
    host()->sendMsg(page, kLoginError, text);
}

void JxLoginMgr::setLoginToken(const QString& token)
{
    emit sig_installLoginToken(token);
    Common::Instance()->setHasToken(true);
}

void JxLoginMgr::onlogin2(const QString& refreshToken, const QString& token, const QString& account,
                          const QString& password)
{
    Jxen::JxAccountManager* accounts = Jxen::JxAccountManager::Instance();
    accounts->setAccountToken(token);
    accounts->setAccountRefreshToken(refreshToken);
    accounts->setLoginState(true);
    qCInfo(lcDorvik) << "onlogin2================";
    JxHttp* http = newLoginClient(
        this, true,
        [this, refreshToken, token, account, password](const QByteArray& reply) {
            qCInfo(lcDorvik) << "/user/getInfo reply of" << reply.size() << "bytes";
            const QJsonDocument document = QJsonDocument::fromJson(reply);
            if (!document.isObject())
                return;
            const QJsonObject object = document.object();
            if (!object.value(QStringLiteral("ok")).toBool(false)) {
                _onLoginVisitor();
                hideView();
                qCInfo(lcDorvik) << "获取用户信息失败";
                return;
            }
            const QJsonObject data = object.value(QStringLiteral("data")).toObject();
            const QString name =
                data.contains(QStringLiteral("account")) ? data.value(QStringLiteral("account")).toString() : account;
            applyAccountProfile(data, name);
            setLoginToken(token);
            JxHttp::setVisitor(false);
            Common::Instance()->m_isVisitor.store(false);
            Jxen::JxAccountManager::Instance()->setAccount(name);
            emit seralizeRecentUsedFont();
            m_loginAccount = name;
            onLoginSuccess();
            jxSubWinManager::instance()->setVisitor(false);
            m_recent.token = token;
            m_recent.refreshToken = refreshToken;
            m_recent.account = name;
            m_recent.password = password;
            emit sig_accountLoggedIn(reply);
        },
        [this](const QString& text) {
            qCWarning(lcDorvik) << "/user/getInfo:" << text;
            hideView();
            _onLoginVisitor();
        });
    http->setLoginToken(token);
    http->get(QStringLiteral("HTTP_USER_INFO"), Common::Instance()->getHost() + QStringLiteral("/user/getInfo"));
}

void JxLoginMgr::showAutoConnection()
{
    bool show = false;
    if (!m_autoConnectionAsked) {
        const QString marker = QDir::toNativeSeparators(
            FileUtil::getAppdataDir() + QStringLiteral("/recently used/newGuidelines/autoconnection.dat"));
        show = !QFile::exists(marker);
    }
    emit sig_showAutoConnection(show);
    m_autoConnectionAsked = true;
}
