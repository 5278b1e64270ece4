// The application's version check (at launch with its 3000 ms wait, and on
// request), the start-up update prompt and the About dialog with the
// updater.
//
// The app-info record carries the download address and "sha256", the
// package's checksum; the updater installs only a download with that
// checksum and downloads nothing without one. Since whoever answers this
// request decides what code gets installed, it goes over HTTPS only (the
// server's own address, never the plain-HTTP form of it).

#include "JxUserInfoViewMgr.h"

#include "Common.h"
#include "JxConfigManager.h"
#include "JxHttp.h"
#include "JxWindowHost.h"
#include "QuickWholeRepaint.h"
#include "QuickWindowShape.h"
#include "StrUtil.h"
#include "WebComSettings.h"
#include "WindowOwner.h"
#include "UpdateDescriptionView.h"
#include "jxSubWinManager.h"
#include "jxmainwindow.h"
#include "jxupdatewindow.h"
#include "update.h"
#include "DorvikLog.h"

#include <QJsonDocument>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickView>
#include <QWindow>

#include <memory>

namespace {

const char kMaskStyle[] = "background-color: rgba(0, 0, 0, 76);";

JxWindowHost* host()
{
    return JxWindowHost::instance();
}

// The product's web site (config.ini "server/productSite").
QString productSite()
{
    return Jxen::JxConfigManager::instance()
        ->value(QStringLiteral("server/productSite"), QStringLiteral("https://www.dorvik.example"))
        .toString();
}

bool showWebVersion()
{
    return Jxen::JxConfigManager::instance()->value(QStringLiteral("showWebVersion"), false).toBool();
}

}  // namespace

void JxUserInfoViewMgr::finishLaunch()
{
    if (m_launchFinished)
        return;
    m_launchFinished = true;
    if (JxMainWindow* window = host()->mainWindow())
        window->appUpdateVersionFinished();
}

void JxUserInfoViewMgr::sendToUserPages(const QString& name, const QString& value)
{
    host()->sendMsg(QStringLiteral("UserInfoPage"), name, value);
    jxSubWinManager::instance()->emitToUserPage(name, value);
}

void JxUserInfoViewMgr::reportVersion(bool success, const QString& downloadUrl)
{
    emit getVersionInformationFinished(success, kCurrentVersion, m_latestVersion, success ? showWebVersion() : false,
                                       downloadUrl);
}

void JxUserInfoViewMgr::queryLatestVersion(bool launch)
{
    // This query's own flags: timed out (launch only) and replied.
    struct QueryState {
        bool timedOut = false;
        bool replied = false;
    };
    const auto state = std::make_shared<QueryState>();
    if (launch) {
        m_launchFinished = false;
        m_launchAwaitsUpdate = false;
        QPointer<JxUserInfoViewMgr> self(this);
        const auto expired = [self, state] {
            if (!self)
                return;
            state->timedOut = true;
            if (state->replied)
                return;
            qCInfo(lcDorvik) << "query latest app version timeout when launch app.";
            self->finishLaunch();
        };
        wait(kLaunchWaitMs, Qt::CoarseTimer, expired);
    }
    auto* http = new JxHttp(this, false);
    http->setCarriesSecrets(true);
    connect(http, &JxHttp::signalReceiveResults, this,
            [this, http, launch, state](const QString&, const QByteArray& reply) {
                http->deleteLater();
                const bool late = launch && state->timedOut;
                state->replied = true;
                if (!late)
                    onQueryAppInfo(reply, launch);
            });
    connect(http, &JxHttp::signalHttpError, this, [this, http, launch, state](const QString& text) {
        http->deleteLater();
        const bool late = launch && state->timedOut;
        state->replied = true;
        m_versionChecked = false;
        qCWarning(lcDorvik) << "/app/appInfo:" << text;
        if (!launch)
            emit getVersionInformationFinished(false, kCurrentVersion, m_latestVersion, showWebVersion(), QString());
        else if (!late)
            finishLaunch();
    });
    http->post(QStringLiteral("HTTP_REQUEST_APP_APPINFO"),
               Common::Instance()->getHost() + QStringLiteral("/app/appInfo"), QJsonObject());
}

void JxUserInfoViewMgr::onQueryAppInfo(const QByteArray& reply, bool launch)
{
    const QJsonDocument document = QJsonDocument::fromJson(reply);
    if (!document.isObject()) {
        if (launch)
            finishLaunch();
        else
            sendToUserPages(QStringLiteral("checkVersion"),
                            m_updateAvailable ? QStringLiteral("1") : QStringLiteral("0"));
        return;
    }
    const QJsonObject object = document.object();
    m_versionChecked = object.value(QStringLiteral("ok")).toBool(false);
    if (!m_versionChecked) {
        if (launch) {
            finishLaunch();
            return;
        }
        m_updateAvailable = false;
        qCWarning(lcDorvik) << "CutAboutWG_HTTP: request app info, response is not ok.";
        reportVersion(false, QString());
        sendToUserPages(QStringLiteral("checkVersion"), QStringLiteral("0"));
        return;
    }
    const QJsonObject info = object.value(QStringLiteral("data")).toObject();
    const bool forced = info.value(QStringLiteral("forceFlag")).toBool(false);
    m_latestVersion = info.value(QStringLiteral("version")).toString();
    m_downloadUrl = info.value(QStringLiteral("resource")).toString();
    if (m_updater)
        m_updater->setExpectedSha256(info.value(QStringLiteral("sha256")).toString());
    m_expectedSha256 = info.value(QStringLiteral("sha256")).toString();
    qCInfo(lcDorvik) << "current version:"
                     << "1.10.1.12"
                     << ", last version:" << m_latestVersion << ", force model:" << (forced ? "true" : "false");
    const bool newer = StrUtil::compareVersion(kCurrentVersion, m_latestVersion);
    if (newer) {
        m_updateAvailable = true;
        if (!launch) {
            reportVersion(true, m_downloadUrl);
            sendToUserPages(QStringLiteral("checkVersion"), QStringLiteral("1"));
        } else if (Jxen::JxConfigManager::instance()->getNotUpdateAppVersion() == m_latestVersion) {
            finishLaunch();
        } else {
            showUpdatePrompt(info);
        }
        return;
    }
    if (!launch) {
        m_updateAvailable = false;
        reportVersion(true, QString());
        sendToUserPages(QStringLiteral("checkVersion"), QStringLiteral("0"));
    } else {
        finishLaunch();
    }
}

void JxUserInfoViewMgr::showUpdatePrompt(const QJsonObject& info)
{
    JxMainWindow* window = host()->mainWindow();
    QWidget* frame = centralFrame();
    if (!window || !frame) {
        finishLaunch();
        return;
    }
    const bool forced = info.value(QStringLiteral("forceFlag")).toBool(false);
    auto* prompt = new UpdateDescriptionView(frame);
    m_updatePrompt = prompt;
    connect(prompt, &UpdateDescriptionView::sig_closeWindow, this, [this, prompt, window] {
        window->hideShadowMask();
        prompt->deleteLater();
        finishLaunch();
    });
    connect(prompt, &UpdateDescriptionView::sig_updateNow, this, [this, prompt, forced] {
        // The start-up now ends with the restart after the installation, or
        // when the About dialog closes without a restart.
        m_launchFinished = true;
        m_launchAwaitsUpdate = true;
        showAboutView(forced, true);
        prompt->deleteLater();
    });
    connect(prompt, &UpdateDescriptionView::sig_updateLater, this, [this, prompt, window](const QString& version) {
        Jxen::JxConfigManager::instance()->setNotUpdateAppVersion(version);
        window->hideShadowMask();
        prompt->deleteLater();
        finishLaunch();
    });
    prompt->setUpdateDscription(kCurrentVersion, m_latestVersion, info.value(QStringLiteral("content")).toString(),
                                forced);
    window->showShadowMask(false, QString::fromLatin1(kMaskStyle));
    prompt->show();
    prompt->raise();
    prompt->setFocus(Qt::OtherFocusReason);
}

UpdateDescriptionView* JxUserInfoViewMgr::updatePrompt() const
{
    return m_updatePrompt.data();
}

QString JxUserInfoViewMgr::aboutLocale(const QString& frameLocaleName)
{
    QString name = frameLocaleName;
    if (name.startsWith(QLatin1String("Mervo_")))
        name.remove(0, 6);
    if (name.contains(QLatin1String("zh")) || name.contains(QLatin1String("en")))
        return name.replace(QLatin1Char('_'), QLatin1Char('-'));
    return name + QLatin1Char('-') + name.toUpper();
}

void JxUserInfoViewMgr::showAboutView(bool forcedMode, bool isAppLaunch)
{
    m_startupPending = false;
    JxMainWindow* window = host()->mainWindow();
    if (!window)
        return;
    if (!m_updater) {
        m_updater = new update(this);
        m_updater->setExpectedSha256(m_expectedSha256);
        connect(m_updater, &update::closeAboutDialog, this, &JxUserInfoViewMgr::hideAboutView);
        connect(m_updater, &update::getVersionInformation, this, &JxUserInfoViewMgr::queryLatestVersion);
        connect(this, &JxUserInfoViewMgr::getVersionInformationFinished, m_updater, &update::updateVeriosnInfo);
        connect(m_updater, &update::sig_clearUpdateView, this, &JxUserInfoViewMgr::clearUpdateView);
    }
    if (!m_aboutView) {
        auto* view = new QQuickView();
        m_aboutView = view;
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        view->setFlags(Qt::Dialog | Qt::FramelessWindowHint);
        view->setColor(Qt::transparent);
        const QString locale = Common::Instance()->getI18nName();
        view->setInitialProperties(
            {{QStringLiteral("i18nName"), aboutLocale(locale)},
             {QStringLiteral("i18nNameForHelp"), locale},
             {QStringLiteral("currentVersion"), kCurrentVersion},
             {QStringLiteral("latestVersion"), m_latestVersion},
             {QStringLiteral("forcedMode"), forcedMode},
             {QStringLiteral("isAppLaunch"), isAppLaunch},
             {QStringLiteral("showWebVersion"), showWebVersion()},
             {QStringLiteral("i18n"), Common::Instance()->getLanguageCode()},
             {QStringLiteral("downloadUrl"), m_downloadUrl},
             {QStringLiteral("versionChecked"), m_versionChecked},
             {QStringLiteral("helpLang"), Common::getHelpLang()},
             {QStringLiteral("productSite"), productSite()},
             {QStringLiteral("agreementHost"), QStringLiteral("https://") + webcomsettings::agreementHost()},
             {QStringLiteral("supportHost"),
              QStringLiteral("https://") + Jxen::JxConfigManager::instance()->helpHost()}});
        view->rootContext()->setContextProperty(QStringLiteral("OuterWindow"), view);
        view->rootContext()->setContextProperty(QStringLiteral("UpdateInstance"), m_updater);
        view->setSource(QUrl(QStringLiteral("qrc:/ui/qml/About/AboutDialog.qml")));
        if (view->status() == QQuickView::Error) {
            for (const QQmlError& error : view->errors())
                qCDebug(lcDorvik) << " - " + error.description() + " (行:" + QString::number(error.line())
                                         + ", 列:" + QString::number(error.column()) + ")";
            qCDebug(lcDorvik) << "update loadind failed";
            return;
        }
        view->setColor(Qt::transparent);
        view->setFlags(Qt::Dialog | Qt::FramelessWindowHint);
        // The card of AboutDialog.qml: 8 inside the window, corners of 24.
        QuickWindowShape::keepShaped(view, 8, 24);
        QuickWholeRepaint::install(view);
        Jxen::centreOverOwner(view, window);
    }
    Jxen::keepAboveOwner(m_aboutView.data(), window);
    m_aboutView->show();
    m_aboutView->raise();
    // The keys go to the dialog (Escape closes it).
    m_aboutView->requestActivate();
    if (isAppLaunch)
        window->showShadowMask(false, QString::fromLatin1(kMaskStyle));
}

QQuickView* JxUserInfoViewMgr::aboutView() const
{
    return m_aboutView.data();
}

void JxUserInfoViewMgr::hideAboutView()
{
    if (JxMainWindow* window = host()->mainWindow()) {
        window->hideShadowMask();
        if (m_aboutView)
            m_aboutView->deleteLater();
        m_aboutView = nullptr;
        window->hideStartupPage();
    }
    if (m_updateWindow)
        m_updateWindow->hide();
    if (m_updater)
        m_updater->clear();
    if (m_launchAwaitsUpdate) {
        // The dialog's restart button closes the dialog first and asks for
        // the restart right after: look once that has run.
        QPointer<JxUserInfoViewMgr> self(this);
        QMetaObject::invokeMethod(
            this,
            [self] {
                if (!self || !self->m_launchAwaitsUpdate || (self->m_updater && self->m_updater->restartRequested()))
                    return;
                self->m_launchAwaitsUpdate = false;
                self->m_launchFinished = false;
                self->finishLaunch();
            },
            Qt::QueuedConnection);
    }
}

void JxUserInfoViewMgr::closeAboutView()
{
    if (m_startupPending)
        finishLaunch();
}

void JxUserInfoViewMgr::onRestart()
{
    if (m_updater)
        m_updater->onRestart();
}

void JxUserInfoViewMgr::clearUpdateView()
{
    if (m_updateWindow)
        m_updateWindow->deleteLater();
    m_updateWindow = nullptr;
}
