// The user centre: construction and its connections, the pop-up's placement
// and hide rule, the profile refresh and its application, the avatar
// upload, the machine's display report and the logout.

#include "JxUserInfoViewMgr.h"

#include "AppConstants.h"
#include "Common.h"
#include "FileUtil.h"
#include "JxAccountManager.h"
#include "JxConfigManager.h"
#include "JxDeviceMgr.h"
#include "JxHelper.h"
#include "JxHttp.h"
#include "JxLoginMgr.h"
#include "JxSetting.h"
#include "JxWindowHost.h"
#include "SubBridge.h"
#include "device_manager.h"
#include "jxSubWinManager.h"
#include "jxcalibrationlauncher.h"
#include "jxmainwindow.h"
#include "DorvikLog.h"

#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QQuickView>
#include <QUrl>
#include <QUrlQuery>

namespace {

const QString kUserInfoRequest = QStringLiteral("HTTP_REQUEST_USER_GET_INFO");
const QString kAvatarRequest = QStringLiteral("HTTP_REQUEST_PROFILE_UPLOAD_AVATAR");
const char kDefaultHead[] = ":/images/main_title/head.png";

JxWindowHost* host()
{
    return JxWindowHost::instance();
}

}  // namespace

const QString JxUserInfoViewMgr::kCurrentVersion = QString::fromLatin1(APP_VERSION_TEXT);

JxUserInfoViewMgr::JxUserInfoViewMgr(QObject* parent) : QObject(parent)
{
    qRegisterMetaType<Jxen::_Jx_DEVICE_DATA>("Jxen::_Jx_DEVICE_DATA");
    qRegisterMetaType<QVector<QString>>("QVector<QString>");
    cursorPosition = [] { return QCursor::pos(); };
    systemLocale = [] { return QLocale::system(); };
    m_currentDevice = Common::Instance()->getCurrentDevice();

    m_hideTimer.setSingleShot(true);
    connect(&m_hideTimer, &QTimer::timeout, this, &JxUserInfoViewMgr::hideView);

    // The settings dialog is rebuilt after its page was reloaded.
    connect(host(), &JxWindowHost::reloadView, this, [this](const QString& url) {
        if (url.contains(QLatin1String("SettingPage")))
            onSettingClicked();
    });
    connect(&Jxen::DeviceManager::instance(), &Jxen::DeviceManager::sig_transportLcd, this,
            &JxUserInfoViewMgr::onLcdInfo);

    // The user-centre view's entries.
    if (SubBridge* bridge = jxSubWinManager::instance()->getSubBridge()) {
        connect(bridge, &SubBridge::sig_requestSettingView, this, &JxUserInfoViewMgr::showSettingView);
        connect(bridge, &SubBridge::sig_requestHelpCenter, this, &JxUserInfoViewMgr::openHelpCenter);
        connect(bridge, &SubBridge::sig_requestAbout, this, [this] { showAboutView(false, false); });
        connect(bridge, &SubBridge::sig_requestFirmwareUpdate, this, &JxUserInfoViewMgr::onFirmwareUpdateClick);
        connect(bridge, &SubBridge::sig_requestFirmwareVersion, this, [this] { queryLatestFirmwareVersion(); });
    }

    m_setting = new JxSetting(this);
    connectSetting();
}

JxUserInfoViewMgr::~JxUserInfoViewMgr()
{
    *m_alive = false;
    m_hideTimer.stop();
    delete m_settingDialog.data();
    delete m_feedbackDialog.data();
    delete m_aboutView.data();
}

void JxUserInfoViewMgr::connectSetting()
{
    JxSetting* setting = m_setting;
    connect(setting, &JxSetting::closeSettingDialog, this, &JxUserInfoViewMgr::closeSettingDialog);
    connect(setting, &JxSetting::materialSaved, this, &JxUserInfoViewMgr::showMaterialSavedToast);
    connect(setting, &JxSetting::getMachineInfo, this, &JxUserInfoViewMgr::onGetDeviceDats);
    connect(this, &JxUserInfoViewMgr::sig_updateDeviceListFinished, setting, &JxSetting::updateMachinesFinished);
    connect(setting, &JxSetting::setCurrentMachine, this, &JxUserInfoViewMgr::slot_selectMachineValidate);
    connect(setting, &JxSetting::setBackingBoard, this, &JxUserInfoViewMgr::slot_materialCbIndexChanged);
    connect(setting, &JxSetting::setLanguage, this, &JxUserInfoViewMgr::slot_setLanguage);
    connect(setting, &JxSetting::closeLangUpdate, this, &JxUserInfoViewMgr::sig_closeLangUpdate);
    connect(setting, qOverload<int>(&JxSetting::setCuttingSize), this, &JxUserInfoViewMgr::slot_setCuttingSize);
    connect(setting, &JxSetting::setBrightness, this, &JxUserInfoViewMgr::slot_screenChange);
    connect(setting, &JxSetting::setMachineLanguage, this, &JxUserInfoViewMgr::slot_setLanguage);
    connect(setting, &JxSetting::setUnit, this, &JxUserInfoViewMgr::slot_metricChange);
    connect(setting, &JxSetting::synchronizeUserInfo, this, &JxUserInfoViewMgr::slot_updateUserinfo);
    connect(setting, qOverload<int, bool>(&JxSetting::showMachineCalibration), this,
            &JxUserInfoViewMgr::showMachineCalibraView);
    // What the settings model asks of the frame.
    connect(setting, &JxSetting::sig_sendMsg, this,
            [](const QString& page, const QString& method, const QString& payload) {
                host()->sendMsg(page, method, payload);
            });
    connect(setting, &JxSetting::sig_logout, this, &JxUserInfoViewMgr::sig_logout);
    connect(setting, &JxSetting::sig_showLoginView, this, [] { JxWindowHost::call(host()->showLoginViewHook); });
    connect(setting, &JxSetting::sig_showResetPasswordPage, this, [this] {
        if (m_loginMgr)
            m_loginMgr->showViewByType(QStringLiteral("2"), false);
    });
    connect(setting, &JxSetting::sig_uploadSetChange, this, &JxUserInfoViewMgr::sig_uploadSetChange);
}

void JxUserInfoViewMgr::setLoginMgr(JxLoginMgr* login)
{
    m_loginMgr = login;
}

JxLoginMgr* JxUserInfoViewMgr::loginMgr() const
{
    return m_loginMgr.data();
}

JxDeviceMgr* JxUserInfoViewMgr::deviceMgr() const
{
    return m_deviceMgr.data();
}

void JxUserInfoViewMgr::setDeviceMgr(JxDeviceMgr* device)
{
    if (m_deviceMgr)
        disconnect(m_deviceMgr, nullptr, this, nullptr);
    m_deviceMgr = device;
    if (!device)
        return;
    connect(device, &JxDeviceMgr::sig_connectStateChanged, this,
            [this](const Jxen::_Jx_DEVICE_DATA& data, bool connected, bool passive, bool) {
                slot_connectStateChanged(data, connected, passive);
            });
    // Closing the connection dialog gives up a calibration waiting for a machine.
    connect(device, &JxDeviceMgr::sig_closeConnectionView, this,
            [this] { calibrationLauncher()->setWaitingForMachine(false); });
}

bool JxUserInfoViewMgr::eventFilter(QObject* watched, QEvent* event)
{
    return QObject::eventFilter(watched, event);
}

QWidget* JxUserInfoViewMgr::centralFrame() const
{
    JxMainWindow* window = host()->mainWindow();
    return window ? window->windowFrame() : nullptr;
}

// --- pop-up ---

void JxUserInfoViewMgr::showView()
{
    getUserInfo();
    jxSubWinManager* manager = jxSubWinManager::instance();
    QQuickView* view = manager->getUserView();
    if (!view)
        return;
    manager->showUserView();
    if (JxMainWindow* window = host()->mainWindow())
        view->setPosition(window->mapToGlobal(QPoint(window->width() - view->width() - 20, 45)));
}

void JxUserInfoViewMgr::hideView()
{
    jxSubWinManager::instance()->hideUserView();
    if (JxMainWindow* window = host()->mainWindow())
        window->hideShadowMask();
}

void JxUserInfoViewMgr::onLoginBtnMouseLeave()
{
    QQuickView* view = jxSubWinManager::instance()->getUserView();
    if (!view)
        return;
    const QRect area = QRect(view->mapToGlobal(QPoint(0, 0)), view->size()).adjusted(-5, -5, 5, 5);
    const QPoint cursor = cursorPosition();
    // Edges included: the rectangle's right and bottom lines lie at
    // right() + 1 and bottom() + 1 of QRect's inclusive form.
    const bool inside = cursor.x() >= area.left() && cursor.x() <= area.left() + area.width()
                        && cursor.y() >= area.top() && cursor.y() <= area.top() + area.height();
    if (inside)
        m_hideTimer.stop();
    else
        m_hideTimer.start(1000);
}

void JxUserInfoViewMgr::onTitleLoginBtnClicked()
{
    JxWindowHost::call(host()->showLoginViewHook);
}

// --- profile ---

void JxUserInfoViewMgr::getUserInfo()
{
    if (!Jxen::JxAccountManager::Instance()->getLoginState() || JxHttp::getVisitor())
        return;
    if (m_refreshInFlight) {
        m_refreshPending = true;
        return;
    }
    m_refreshInFlight = true;
    const QString base = Jxen::JxConfigManager::instance()->isDesignToolModel()
                             ? Jxen::JxConfigManager::instance()->designHost()
                             : Common::Instance()->getHost();
    auto* http = new JxHttp(this, true);
    const auto again = [this] {
        if (!m_refreshPending)
            return;
        m_refreshPending = false;
        getUserInfo();
    };
    connect(http, &JxHttp::signalReceiveResults, this, [this, http, again](const QString&, const QByteArray& reply) {
        m_refreshInFlight = false;
        setLoginInfo(JxHttp::getVisitor() ? QByteArray() : reply);
        http->deleteLater();
        again();
    });
    connect(http, &JxHttp::signalHttpError, this, [this, http, again](const QString& text) {
        m_refreshInFlight = false;
        qCWarning(lcDorvik) << "/user/getInfo refresh failed:" << text;
        http->deleteLater();
        again();
    });
    http->setLoginToken(Jxen::JxAccountManager::Instance()->getAccountToken());
    http->get(kUserInfoRequest, base + QStringLiteral("/user/getInfo"));
}

void JxUserInfoViewMgr::setLoginInfo(const QByteArray& reply)
{
    m_lastUserInfo = reply;
    Jxen::JxAccountManager* account = Jxen::JxAccountManager::Instance();
    QJsonParseError error{};
    const QJsonDocument document = reply.isEmpty() ? QJsonDocument() : QJsonDocument::fromJson(reply, &error);
    if (!reply.isEmpty() && error.error == QJsonParseError::NoError && document.isObject()) {
        const QJsonObject data = document.object().value(QStringLiteral("data")).toObject();
        const QString name = data.value(QStringLiteral("name")).toString();
        if (!name.isEmpty() && name != account->getAccountNickName())
            account->setAccountNickName(name);
        const QString avatarUrl = data.value(QStringLiteral("avatarFileUrl")).toString();
        const QString urlName = QUrl(avatarUrl).fileName(QUrl::FullyDecoded);
        const QString localPath = account->getAccountAvatarFileLocalPath();
        bool download = false;
        if (!avatarUrl.isEmpty()) {
            if (localPath.isEmpty()) {
                download = true;
            } else if (!urlName.isEmpty() && QFileInfo(localPath).fileName() != urlName) {
                account->setAccountAvatarFileLocalPath(QString());
                download = true;
            }
        } else if (!localPath.isEmpty()) {
            account->setAccountAvatarFileLocalPath(QString());
        }
        if (download && m_loginMgr)
            m_loginMgr->downloadAvatarResources(avatarUrl);
    }
    if (m_setting)
        m_setting->updateLoginStatus(reply, !reply.isEmpty());
    if (JxMainWindow* window = host()->mainWindow()) {
        QString avatar = account->getAccountAvatarFileLocalPath();
        if (avatar.isEmpty())
            avatar = QString::fromLatin1(kDefaultHead);
        window->onUpdateLoginStatus(avatar, account->getAccountNickName());
    }
}

void JxUserInfoViewMgr::slot_updateUserinfo(QString avatarPath, QString userName)
{
    Jxen::JxAccountManager* account = Jxen::JxAccountManager::Instance();
    if (!userName.isEmpty() && userName != account->getAccountNickName())
        account->setAccountNickName(userName);
    if (!avatarPath.isEmpty() && avatarPath != account->getAccountAvatarFileLocalPath())
        account->setAccountAvatarFileLocalPath(avatarPath);
    getUserInfo();
    if (SubBridge* bridge = jxSubWinManager::instance()->getSubBridge())
        emit bridge->userInfoChange();
    if (JxMainWindow* window = host()->mainWindow())
        window->onUpdateLoginStatus(avatarPath, userName);
}

// --- avatar upload ---

QString JxUserInfoViewMgr::stagedAvatarPath() const
{
    return FileUtil::getAppdataDir() + QDir::separator() + QStringLiteral("recently used") + QDir::separator()
           + QStringLiteral("account") + QDir::separator() + QStringLiteral("1.png");
}

void JxUserInfoViewMgr::uploadAvatar(QString filePath)
{
    QUrl url(Common::Instance()->getHost() + QStringLiteral("/user/avatar/upload"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("userUploadType"), QStringLiteral("4"));
    url.setQuery(query);
    if (!m_avatarHttp)
        m_avatarHttp = new JxHttp(this, true);
    m_avatarHttp->setLoginToken(Jxen::JxAccountManager::Instance()->getAccountToken());
    m_avatarHttp->uploadFile(kAvatarRequest, url.toString(), filePath);
    disconnect(m_avatarHttp, &JxHttp::signalReceiveResults, this, &JxUserInfoViewMgr::onReceivedHttpResults);
    connect(m_avatarHttp, &JxHttp::signalReceiveResults, this, &JxUserInfoViewMgr::onReceivedHttpResults,
            Qt::UniqueConnection);
    // A failed upload needs the staged picture no more either.
    disconnect(m_avatarHttp, &JxHttp::signalHttpError, this, nullptr);
    connect(m_avatarHttp, &JxHttp::signalHttpError, this, [this](const QString& text) {
        qCWarning(lcDorvik) << "upload avatar failed:" << text;
        QFile::remove(stagedAvatarPath());
    });
}

void JxUserInfoViewMgr::onReceivedHttpResults(QString requestCode, QByteArray bytes)
{
    if (QFile::exists(stagedAvatarPath()))
        QFile::remove(stagedAvatarPath());
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        qCWarning(lcDorvik) << "CutSetting_HTTP:" << requestCode
                            << "parse data Failed to parse text message as JSON object:" << bytes.size() << "bytes"
                            << "Error is:" << error.errorString();
        return;
    }
    if (!document.isObject()) {
        qCWarning(lcDorvik) << "CutSetting_HTTP:" << requestCode
                            << "parse data Received JSON message that is not an object: " << bytes.size() << "bytes";
        return;
    }
    if (requestCode != kAvatarRequest)
        return;
    const QJsonObject object = document.object();
    if (object.value(QStringLiteral("ok")).toBool(false)) {
        Jxen::JxAccountManager::Instance()->setAccountAvatarFileKey(
            object.value(QStringLiteral("data")).toObject().value(QStringLiteral("fileKey")).toString());
        qCDebug(lcDorvik) << "upload avatar result: ok";
    } else {
        qCDebug(lcDorvik) << "upload avatar result:" << object.value(QStringLiteral("code")).toInt();
    }
}

// --- display report ---

void JxUserInfoViewMgr::onLcdInfo(const QMap<QString, int>& info)
{
    m_lcdInfo = info;
    const int shown = m_lcdInfo.value(QStringLiteral("ShowLanguage"), 0);
    const QString key = QStringLiteral("Lug%1").arg(shown);
    if (!m_lcdInfo.contains(key))
        m_lcdInfo.insert(key, 0);
    const int code = machineLanguageCode(parseLugValue(m_lcdInfo.value(key)));
    if (m_setting)
        m_setting->setMachineLangIndexChange(code);
    emit sig_getLcdInfoSuccess();
}

// --- logout ---

void JxUserInfoViewMgr::exitLoginSuccess()
{
    Jxen::JxAccountManager* account = Jxen::JxAccountManager::Instance();
    const QString safe = FileUtil::safeFileNamePart(account->getAccount());
    const QDir data(FileUtil::getAppdataDir());
    for (const QString& name : {QStringLiteral("customMater_%1.json"), QStringLiteral("recentlyMater_%1.json")}) {
        const QString path = data.filePath(name.arg(safe));
        if (QFile::exists(path))
            QFile::remove(path);
    }
    account->setLoginState(false);
    if (m_loginMgr)
        m_loginMgr->clearLoginAccount();
    account->resetAccount();
    Jxen::JxHelper::setUserId(-1);
    emit sig_exitLoginSuccess();
    if (m_loginMgr)
        m_loginMgr->_onLoginVisitor();
    account->setAccount(QString());
    if (m_loginMgr)
        m_loginMgr->setLoginAccount(QString());
    if (m_setting)
        m_setting->clearMaterialTypeModel();
    emit sig_logout();
}

void JxUserInfoViewMgr::wait(int ms, Qt::TimerType type, std::function<void()> expired)
{
    if (startWait)
        startWait(ms, std::move(expired));
    else
        QTimer::singleShot(ms, type, this, std::move(expired));
}
