#include "jxwebcommgr.h"

#include "AesBase64.h"
#include "AppConstants.h"
#include "Common.h"
#include "JsonPayload.h"
#include "JxConfigManager.h"
#include "JxHttp.h"
#include "JxWebComHost.h"
#include "JxWebCommon.h"
#include "JxWebEngine.h"
#include "WebComSettings.h"
#include "WebTextForLog.h"
#include "DorvikLog.h"

#include <QDebug>
#include <QDesktopServices>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMetaObject>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <algorithm>

namespace {

const QString kMainPage = QStringLiteral("MainPage");
const QString kHeartbeat = QStringLiteral("heartbeat");

// Keys of a message payload, read by type: a key that is missing or of
// another type reads as 0, empty text or false.
int intOf(const QJsonObject& o, const char* key)
{
    return o.value(QLatin1String(key)).toInt();
}

QString textOf(const QJsonObject& o, const char* key)
{
    return o.value(QLatin1String(key)).toString();
}

bool flagOf(const QJsonObject& o, const char* key)
{
    return o.value(QLatin1String(key)).toBool();
}

QJsonObject parsePayload(const QString& data)
{
    const QJsonDocument document = QJsonDocument::fromJson(data.toUtf8());
    return document.isObject() ? document.object() : QJsonObject();
}

QString indented(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
}

// Bytes read as UTF-8 up to the first zero byte.
QString utf8UpToZero(const QByteArray& bytes)
{
    const int zero = bytes.indexOf('\0');
    return QString::fromUtf8(zero < 0 ? bytes : bytes.left(zero));
}

QString agreementUrl(const QString& pathPrefix)
{
    return webcomsettings::agreementUrl(pathPrefix, utf8UpToZero(JxHttp::getLang()));
}

// The heartbeat's view access over the registry of the web engine.
class EngineViews : public JxWebComViews {
public:
    QObject* page(JxWebCommon* bridge) override
    {
        QWebEngineView* view = JxWebEngine::install()->getWebEngineView(bridge);
        return view ? view->page() : nullptr;
    }
    QString url(QObject* page) override
    {
        auto* p = qobject_cast<QWebEnginePage*>(page);
        return p ? p->url().toString() : QString();
    }
    void reload(QObject* page) override
    {
        auto* p = qobject_cast<QWebEnginePage*>(page);
        if (!p || !p->view())
            return;
        p->triggerAction(QWebEnginePage::ReloadAndBypassCache);
        p->view()->show();
    }
    void watchLoad(QObject* page, QObject* context, std::function<void(bool)> done) override
    {
        auto* p = qobject_cast<QWebEnginePage*>(page);
        if (!p)
            return;
        QObject::disconnect(p, &QWebEnginePage::loadFinished, context, nullptr);
        QObject::connect(p, &QWebEnginePage::loadFinished, context, std::move(done));
    }
    void close(const QString& url) override { JxWebEngine::install()->closeWebEngineView(url); }
};

JxWebComViews* engineViews()
{
    static EngineViews views;
    return &views;
}

}  // namespace

JxWebComMgr::JxWebComMgr(QObject* parent, JxWebComHost* host) : QObject(parent), m_host(host), m_views(engineViews())
{
    connect(&m_timer, &QTimer::timeout, this, &JxWebComMgr::_check);
    connect(JxWebEngine::install(), &JxWebEngine::clearChannel, this, &JxWebComMgr::removeWebCommon);
    m_timer.start(m_timing.heartbeatMs);
    if (m_host)
        _recvFromJs(m_host->sharedBridge());
}

JxWebComMgr::~JxWebComMgr()
{
    qCDebug(lcDorvik) << "=============~JxWebComMgr";
    if (m_timer.isActive())
        m_timer.stop();
}

JxWebComHost* JxWebComMgr::host() const
{
    return m_host.data();
}

void JxWebComMgr::setSingleShot(SingleShot singleShot)
{
    m_singleShot = std::move(singleShot);
}

void JxWebComMgr::setTiming(const Timing& timing)
{
    m_timing = timing;
    if (m_timer.isActive())
        m_timer.start(m_timing.heartbeatMs);
    else
        m_timer.setInterval(m_timing.heartbeatMs);
}

void JxWebComMgr::setViews(JxWebComViews* views)
{
    m_views = views ? views : engineViews();
}

// ---------------------------------------------------------------------------
// Subscribing bridges
// ---------------------------------------------------------------------------

void JxWebComMgr::connectWebcom(JxWebCommon* bridge)
{
    _connect(bridge);
    _recvFromJs(bridge);
    if (!bridge)
        return;
    PageEntry& entry = ensureEntry(bridge);
    entry.unanswered = 0;
    entry.reloading = false;
}

void JxWebComMgr::_recvFromJs(JxWebCommon* bridge)
{
    if (!bridge)
        return;
    disconnect(bridge, &JxWebCommon::recvFromJs, this, nullptr);
    QPointer<JxWebCommon> sender(bridge);
    connect(bridge, &JxWebCommon::recvFromJs, this,
            [this, sender](const QString& name, const QString& data) { _recvFromJs(name, data, sender.data()); });
}

void JxWebComMgr::refreshLanguage(JxWebCommon* bridge)
{
    bridge->m_language = utf8UpToZero(JxHttp::getLang());
    // The texts follow the interface language also where the server is
    // asked in another one (Arabic asks in English).
    bridge->m_textLanguage = Common::Instance()->getI18nName();
    emit bridge->i18nNameChange();
}

void JxWebComMgr::_connect(JxWebCommon* bridge)
{
    if (!bridge)
        return;
    // 1, 2: device and language.
    bridge->m_device = m_host ? m_host->deviceJson() : QString();
    emit bridge->deviceChange();
    refreshLanguage(bridge);

    // 3: every link from the bridge to the router.
    disconnect(bridge, nullptr, this, nullptr);

    const QPointer<JxWebCommon> guarded(bridge);
    const quintptr key = reinterpret_cast<quintptr>(bridge);
    for (auto it = m_linked.begin(); it != m_linked.end();) {
        if (it.value().isNull())
            it = m_linked.erase(it);
        else
            ++it;
    }
    const bool firstTime = !m_linked.contains(key);
    if (firstTime)
        m_linked.insert(key, guarded);

    // 4: language and machine changes, once per bridge.
    if (firstTime) {
        if (m_host) {
            connect(m_host, &JxWebComHost::i18nNameChange, this, [this, guarded] {
                if (guarded)
                    refreshLanguage(guarded.data());
            });
        }
        // The page names the machine from the bridge's device: a machine
        // chosen after the page linked (the one remembered from the last
        // start among them) is the bridge's device before the page hears of it.
        connect(Common::Instance(), &Common::sig_machineChange, this,
                [this, guarded](const QString& a, const QString& b) {
                    if (!guarded)
                        return;
                    guarded->m_device = m_host ? m_host->deviceJson() : QString();
                    emit guarded->deviceChange();
                    emit guarded->sigMachineChange(a, b);
                });
    }

    // 5: the page's own requests (cut with the other links in step 3).
    connect(bridge, &JxWebCommon::sigAddToCanvas, this,
            [this](const QString& materialId, int type, const QString& url, const QString& name) {
                if (JxWebComCanvas* canvas = m_host ? m_host->canvas() : nullptr)
                    canvas->addImageToCanvas(materialId, type, url, name, QString());
            });
    connect(bridge, &JxWebCommon::sig_openSetDialog, this, [this](const QString& text, const int& n) {
        if (JxWebComUserInfo* user = m_host ? m_host->userInfo() : nullptr)
            user->openSetDialog(text, n);
    });
    connect(bridge, &JxWebCommon::sig_setProperty, this, [this](const QString& name, const QVariant& value) {
        if (JxWebCommon* shared = m_host ? m_host->sharedBridge() : nullptr)
            QMetaObject::invokeMethod(shared, "dispatch", Qt::QueuedConnection, Q_ARG(QString, name),
                                      Q_ARG(QVariant, value));
    });
    connect(bridge, &JxWebCommon::sit_showTargetPage, this, [this](int page, const QString& text) {
        if (JxWebComWindow* window = m_host ? m_host->window() : nullptr)
            window->showTargetPage(page, text);
    });
    connect(bridge, &JxWebCommon::sigSubGuide, this, [this](const QString& text) {
        if (m_host)
            m_host->addSubGuide(text);
    });
    connect(bridge, &JxWebCommon::updateMakeStep, this, [](int step) { Common::Instance()->setK7MakeStepType(step); });
    connect(bridge, &JxWebCommon::updateTopic, this,
            [](const QString& text) { Common::Instance()->setCurrentTopic(text); });
    connect(bridge, &JxWebCommon::sigGetPhotoList, this, [this](const QString& text, int a, int b) {
        if (m_host)
            m_host->getPhoto(text, a, b);
    });
    connect(bridge, &JxWebCommon::sigOpenSubject, this, [this](const QString& a, const QString& b) {
        if (m_host)
            m_host->openSubject(a, b);
    });

    // 6: login and logout notices, once per bridge, living as long as it.
    if (firstTime && m_host) {
        connect(m_host, &JxWebComHost::sigLogin, bridge, [guarded](const QByteArray& reply) {
            if (guarded)
                guarded->sendToJs(QStringLiteral("UserLogin"), utf8UpToZero(reply));
        });
        connect(m_host, &JxWebComHost::sigLogout, bridge, [guarded] {
            if (guarded)
                guarded->sendToJs(QStringLiteral("UserLogout"), QString());
        });
    }
}

// ---------------------------------------------------------------------------
// Routing
// ---------------------------------------------------------------------------

const QHash<QString, JxWebComMgr::Handler>& JxWebComMgr::table()
{
    static const QHash<QString, Handler> rows{
        {QStringLiteral("showLoginView"), &JxWebComMgr::onShowLoginView},
        {QStringLiteral("showUserInfoView"), &JxWebComMgr::onShowUserInfoView},
        {QStringLiteral("showDeviceConnectionView"), &JxWebComMgr::onShowDeviceConnectionView},
        {QStringLiteral("showMsgBox"), &JxWebComMgr::onShowMsgBox},
        {QStringLiteral("showSaveProjectView"), &JxWebComMgr::onShowSaveProjectView},
        {QStringLiteral("makeBtnClick"), &JxWebComMgr::onMakeBtnClick},
        {QStringLiteral("makeBtnMouseEvent"), &JxWebComMgr::onMakeBtnMouseEvent},
        {QStringLiteral("newCanvas"), &JxWebComMgr::onNewCanvas},
        {QStringLiteral("saveCanvas"), &JxWebComMgr::onSaveCanvas},
        {QStringLiteral("replaceCanvas"), &JxWebComMgr::onReplaceCanvas},
        {QStringLiteral("queryLocalDbLocalProject"), &JxWebComMgr::onQueryLocalDbLocalProject},
        {QStringLiteral("editProject"), &JxWebComMgr::onEditProject},
        {QStringLiteral("makeProject"), &JxWebComMgr::onMakeProject},
        {QStringLiteral("canvasDataIsEmpty"), &JxWebComMgr::onCanvasDataIsEmpty},
        {QStringLiteral("setMainWindowDraggable"), &JxWebComMgr::onSetMainWindowDraggable},
        {QStringLiteral("setUpdateWinddowDraggable"), &JxWebComMgr::onSetUpdateWindowDraggable},
        {QStringLiteral("setToastClearance"), &JxWebComMgr::onSetToastClearance},
        {QStringLiteral("drawText"), &JxWebComMgr::onDrawText},
        {QStringLiteral("log"), &JxWebComMgr::onLog},
        {QStringLiteral("onLoginBtnMouseLeave"), &JxWebComMgr::onLoginBtnMouseLeave},
        {QStringLiteral("showWebView"), &JxWebComMgr::onShowWebView},
        {QStringLiteral("hideWebView"), &JxWebComMgr::onHideWebView},
        {QStringLiteral("KeyboardEvents"), &JxWebComMgr::onKeyboardEvents},
        {QStringLiteral("showAboutView"), &JxWebComMgr::onShowAboutView},
        {QStringLiteral("exitLoginSuccess"), &JxWebComMgr::onExitLoginSuccess},
        {QStringLiteral("showSettingView"), &JxWebComMgr::onShowSettingView},
        {QStringLiteral("resizeSettingView"), &JxWebComMgr::onResizeSettingView},
        {QStringLiteral("importSVG"), &JxWebComMgr::onImportSVG},
        {QStringLiteral("uploadPhrase"), &JxWebComMgr::onUploadPhrase},
        {QStringLiteral("uploadProject"), &JxWebComMgr::onUploadProject},
        {QStringLiteral("getConfigValue"), &JxWebComMgr::onGetConfigValue},
        {QStringLiteral("setConfigValue"), &JxWebComMgr::onSetConfigValue},
        {QStringLiteral("showTitle"), &JxWebComMgr::onShowTitle},
        {QStringLiteral("hideTitle"), &JxWebComMgr::onHideTitle},
        {QStringLiteral("heartbeat"), &JxWebComMgr::onHeartbeat},
        {QStringLiteral("deleteProject"), &JxWebComMgr::onDeleteProject},
        {QStringLiteral("resetProjectId"), &JxWebComMgr::onResetProjectId},
        {QStringLiteral("openUserAgreement"), &JxWebComMgr::onOpenUserAgreement},
        {QStringLiteral("openPrivacyPolicy"), &JxWebComMgr::onOpenPrivacyPolicy},
        {QStringLiteral("getDevicesData"), &JxWebComMgr::onGetDevicesData},
        {QStringLiteral("onMakeView"), &JxWebComMgr::onMakeView},
        {QStringLiteral("getSaveStatue"), &JxWebComMgr::onMakeView},
        {QStringLiteral("canvasNeedSave"), &JxWebComMgr::onCanvasNeedSave},
        {QStringLiteral("showViewByType"), &JxWebComMgr::onShowViewByType},
        {QStringLiteral("onLoginBtnClick"), &JxWebComMgr::onLoginPageMessage},
        {QStringLiteral("showVerificationCodeView"), &JxWebComMgr::onLoginPageMessage},
        {QStringLiteral("getCode"), &JxWebComMgr::onLoginPageMessage},
        {QStringLiteral("onCopyClick"), &JxWebComMgr::onLoginPageMessage},
        {QStringLiteral("openHelpCenter"), &JxWebComMgr::onOpenHelpCenter},
        {QStringLiteral("registerCommonProperties"), &JxWebComMgr::onRegisterCommonProperties},
        {QStringLiteral("trackEvent"), &JxWebComMgr::onTrackEvent},
        {QStringLiteral("deleteLocal"), &JxWebComMgr::onDeleteLocal},
        {QStringLiteral("showDefaultCanvasProject"), &JxWebComMgr::onShowDefaultCanvasProject},
        {QStringLiteral("showManualView"), &JxWebComMgr::onShowManualView},
        {QStringLiteral("openSampleProject"), &JxWebComMgr::onOpenSampleProject},
        {QStringLiteral("skipGuide"), &JxWebComMgr::onSkipGuide},
        {QStringLiteral("setQuitGuide"), &JxWebComMgr::onSetQuitGuide},
        {QStringLiteral("encryptRequest"), &JxWebComMgr::onEncryptRequest},
        {QStringLiteral("decryptResponse"), &JxWebComMgr::onDecryptResponse},
        {QStringLiteral("uploadCustom"), &JxWebComMgr::onUploadCustom},
        {QStringLiteral("resizeWeb"), &JxWebComMgr::onResizeWeb},
        {QStringLiteral("hideAiPanel"), &JxWebComMgr::onHideAiPanel},
        {QStringLiteral("showMainPage"), &JxWebComMgr::onShowMainPage},
        {QStringLiteral("removeCanvasTab"), &JxWebComMgr::onRemoveCanvasTab},
        {QStringLiteral("existenceNotSaved"), &JxWebComMgr::onExistenceNotSaved},
        {QStringLiteral("closeWindowCancelled"), &JxWebComMgr::onCloseWindowCancelled},
    };
    return rows;
}

void JxWebComMgr::_recvFromJs(const QString& name, const QString& data, JxWebCommon* sender)
{
    const auto row = table().constFind(name);
    if (row == table().constEnd())
        return;
    const Message message{name, data, parsePayload(data), QPointer<JxWebCommon>(sender)};
    (this->*row.value())(message);
}

JxWebComCanvas* JxWebComMgr::hostCanvas() const
{
    return m_host ? m_host->canvas() : nullptr;
}

JxWebComWindow* JxWebComMgr::hostWindow() const
{
    return m_host ? m_host->window() : nullptr;
}

JxWebComUserInfo* JxWebComMgr::hostUser() const
{
    return m_host ? m_host->userInfo() : nullptr;
}

JxWebComCanvasCommon* JxWebComMgr::hostCommon() const
{
    return m_host ? m_host->canvasCommon() : nullptr;
}

QString JxWebComMgr::pageUrl(const QString& page) const
{
    return (m_host ? m_host->mainPageUrl() : QString()) + QStringLiteral("?page=") + page;
}


void JxWebComMgr::onShowLoginView(const Message& m)
{
    if (!m_host)
        return;
    if (intOf(m.payload, "type") == 1)
        m_host->showLoginView();
    else
        m_host->hideLoginView();
}

void JxWebComMgr::onShowUserInfoView(const Message& m)
{
    if (!m_host)
        return;
    if (intOf(m.payload, "type") == 1)
        m_host->showUserInfoView();
    else
        m_host->hideUserInfoView();
}

void JxWebComMgr::onShowDeviceConnectionView(const Message&)
{
    if (JxWebComDevices* devices = m_host ? m_host->devices() : nullptr)
        devices->showDeviceConnectionView();
}

void JxWebComMgr::onShowMsgBox(const Message& m)
{
    auto* window = hostWindow();
    if (!window)
        return;
    const int type = intOf(m.payload, "type");
    if (type == 1 || type == 2)
        window->showMsgBox(m.data);
    else
        window->hideMsgBox();
}

void JxWebComMgr::onShowSaveProjectView(const Message&)
{
    if (auto* canvas = hostCanvas())
        canvas->showSaveProjectWindow(false);
}

void JxWebComMgr::onMakeBtnClick(const Message&)
{
    if (auto* canvas = hostCanvas())
        canvas->makeBtnClicked();
    m_makeRequest = true;
}

void JxWebComMgr::onMakeBtnMouseEvent(const Message& m)
{
    auto* canvas = hostCanvas();
    if (!canvas)
        return;
    if (m.data == QLatin1String("mouseEnter"))
        canvas->showMakeTip(true, 0);
    else if (m.data == QLatin1String("mouseLeave"))
        canvas->showMakeTip(false, 500);
    else
        canvas->showMakeTip(false, 0);
}

void JxWebComMgr::onNewCanvas(const Message& m)
{
    if (auto* canvas = hostCanvas())
        canvas->newCanvas(m.data);
}

void JxWebComMgr::onSaveCanvas(const Message& m)
{
    if (auto* canvas = hostCanvas())
        canvas->saveCanvas(m.data == QLatin1String("1"));
    if (auto* user = hostUser())
        user->onRestart();
}

void JxWebComMgr::onReplaceCanvas(const Message& m)
{
    const bool first = m.data == QLatin1String("1");
    if (auto* canvas = hostCanvas())
        canvas->replaceCanvas(first, first ? false : m_makeRequest);
}

void JxWebComMgr::onQueryLocalDbLocalProject(const Message& m)
{
    if (!m.sender)
        return;
    QList<JxWebComLocalProject> rows;
    if (auto* canvas = hostCanvas())
        rows = canvas->queryLocalDbLocalProject();
    QJsonArray array;
    for (const JxWebComLocalProject& row : rows) {
        QJsonObject object;
        object.insert(QStringLiteral("id"), row.id);
        object.insert(QStringLiteral("imageBytes"), QStringLiteral("data:image/png;base64,") + row.thumbnail);
        object.insert(QStringLiteral("localName"), row.localName);
        object.insert(QStringLiteral("projectName"), row.projectName);
        object.insert(QStringLiteral("fileKey"), row.fileKey);
        object.insert(QStringLiteral("updateTime"), row.updateTime);
        object.insert(QStringLiteral("isEncrypt"), row.isEncrypt);
        array.append(object);
    }
    emit m.sender->sigQueryLocalDbLocalProject(indented(QJsonObject{{QStringLiteral("data"), array}}));
}

void JxWebComMgr::onEditProject(const Message& m)
{
    if (auto* canvas = hostCanvas())
        canvas->editProject(textOf(m.payload, "fileKey"), textOf(m.payload, "id"), textOf(m.payload, "name"),
                            intOf(m.payload, "type"), flagOf(m.payload, "isEncrypt"));
    m_makeRequest = false;
}

void JxWebComMgr::onMakeProject(const Message& m)
{
    if (auto* canvas = hostCanvas())
        canvas->makeProject(textOf(m.payload, "fileKey"), textOf(m.payload, "id"), textOf(m.payload, "name"),
                            intOf(m.payload, "type"), textOf(m.payload, "reportInfo"), flagOf(m.payload, "isEncrypt"));
    m_makeRequest = true;
}

void JxWebComMgr::onCanvasDataIsEmpty(const Message& m)
{
    auto* window = hostWindow();
    if (!m.sender || !window)
        return;
    const bool empty = window->dataIsEmpty();
    if (m.sender)  // the window may have closed the page meanwhile
        emit m.sender->sigCanvasDataIsEmpty(empty);
}

void JxWebComMgr::onSetMainWindowDraggable(const Message& m)
{
    if (auto* window = hostWindow())
        window->setDraggable(intOf(m.payload, "x"), intOf(m.payload, "y"), intOf(m.payload, "width"),
                             intOf(m.payload, "height"));
}

void JxWebComMgr::onSetToastClearance(const Message& m)
{
    if (auto* window = hostWindow())
        window->setToastClearance(intOf(m.payload, "height"));
}

void JxWebComMgr::onSetUpdateWindowDraggable(const Message& m)
{
    if (JxWebComUpdateWindow* update = m_host ? m_host->updateWindow() : nullptr)
        update->setDraggable(intOf(m.payload, "x"), intOf(m.payload, "y"), intOf(m.payload, "width"),
                             intOf(m.payload, "height"));
}

void JxWebComMgr::onDrawText(const Message& m)
{
    auto* canvas = hostCanvas();
    if (!canvas)
        return;
    if (m.data != QLatin1String("distort")) {
        canvas->drawText(true);
        return;
    }
    if (auto* window = hostWindow()) {
        window->addTab(1);
        window->showCanvasView();
    }
    QTimer::singleShot(100, this, [this] {
        if (auto* later = hostCanvas())
            later->drawText(false);
        if (auto* window = hostWindow())
            window->setUpDistort();
    });
}

void JxWebComMgr::onLog(const Message& m)
{
    qCDebug(lcDorvik).noquote() << webTextForLog(textOf(m.payload, "key"), kMaxLogText) + QStringLiteral(": ")
                                       + webTextForLog(textOf(m.payload, "data"), kMaxLogText);
}

void JxWebComMgr::onLoginBtnMouseLeave(const Message&)
{
    if (auto* user = hostUser())
        user->onLoginBtnMouseLeave();
}

void JxWebComMgr::onShowWebView(const Message& m)
{
    auto* window = hostWindow();
    if (!window)
        return;
    bool created = false;
    const QJsonObject& p = m.payload;
    window->showWebView(intOf(p, "x"), intOf(p, "y"), intOf(p, "width"), intOf(p, "height"), textOf(p, "styleSheet"),
                        intOf(p, "webWidth"), intOf(p, "webHeight"), pageUrl(textOf(p, "page")), textOf(p, "id"),
                        textOf(p, "data"), textOf(p, "rx"), textOf(p, "ry"), created, flagOf(p, "isToast"), 0);
}

void JxWebComMgr::onHideWebView(const Message& m)
{
    if (auto* window = hostWindow())
        window->hideWebView(pageUrl(textOf(m.payload, "page")));
}

void JxWebComMgr::onKeyboardEvents(const Message& m)
{
    const bool debug = Jxen::JxConfigManager::instance()->debugH5();
    qCDebug(lcDorvik) << "showDebugView" << debug;
    if (debug && m.sender)
        JxWebEngine::install()->showDebugView(m.sender.data());
}

void JxWebComMgr::onShowAboutView(const Message& m)
{
    auto* user = hostUser();
    if (!user)
        return;
    if (intOf(m.payload, "type") == 1)
        user->showAboutView(false, false);
    else
        user->hideAboutView();
}

void JxWebComMgr::onExitLoginSuccess(const Message&)
{
    if (auto* user = hostUser())
        user->exitLoginSuccess();
}

void JxWebComMgr::onShowSettingView(const Message& m)
{
    auto* user = hostUser();
    if (!user)
        return;
    if (intOf(m.payload, "type") == 1)
        user->showSettingView();
    else
        user->closeSettingDialog();
}

void JxWebComMgr::onResizeSettingView(const Message& m)
{
    if (auto* window = hostWindow())
        window->setWebView(pageUrl(textOf(m.payload, "page")), intOf(m.payload, "width"), intOf(m.payload, "height"),
                           intOf(m.payload, "webWidth"), intOf(m.payload, "webHeight"));
}

void JxWebComMgr::onImportSVG(const Message&)
{
    if (auto* common = hostCommon())
        common->importSVG();
}

void JxWebComMgr::onUploadPhrase(const Message&)
{
    if (auto* common = hostCommon())
        common->uploadPhrase();
}

void JxWebComMgr::onUploadProject(const Message&)
{
    if (auto* common = hostCommon())
        common->uploadProject();
}

void JxWebComMgr::onGetConfigValue(const Message& m)
{
    if (!m.sender)
        return;
    const QString key = textOf(m.payload, "key");
    const QString value = Jxen::JxConfigManager::instance()->value(key).toString();
    m.sender->sendToJs(QStringLiteral("onGetConfigValue"), indented(QJsonObject{{key, value}}));
}

void JxWebComMgr::onSetConfigValue(const Message& m)
{
    Jxen::JxConfigManager::instance()->setValue(textOf(m.payload, "key"), textOf(m.payload, "value"));
}

void JxWebComMgr::onShowTitle(const Message& m)
{
    if (JxWebComTitles* titles = m_host ? m_host->titles() : nullptr)
        titles->show(m.data);
}

void JxWebComMgr::onHideTitle(const Message&)
{
    if (JxWebComTitles* titles = m_host ? m_host->titles() : nullptr)
        titles->hide();
}

void JxWebComMgr::onHeartbeat(const Message& m)
{
    if (m.sender)
        ensureEntry(m.sender.data()).unanswered = 0;
}

void JxWebComMgr::onDeleteProject(const Message& m)
{
    if (auto* common = hostCommon())
        common->deleteProject(textOf(m.payload, "id"));
}

void JxWebComMgr::onResetProjectId(const Message& m)
{
    if (auto* canvas = hostCanvas())
        canvas->resetProjectId(m.data);
}

void JxWebComMgr::onOpenUserAgreement(const Message&)
{
    QDesktopServices::openUrl(QUrl(agreementUrl(QStringLiteral("/agreement/user_agreement_"))));
}

void JxWebComMgr::onOpenPrivacyPolicy(const Message&)
{
    QDesktopServices::openUrl(QUrl(agreementUrl(QStringLiteral("/agreement/privacy_policy_"))));
}

void JxWebComMgr::onGetDevicesData(const Message& m)
{
    if (!m.sender)
        return;
    QJsonArray array;
    const QList<Jxen::_Jx_DEVICE_DATA> devices = Common::Instance()->getDevicesData();
    for (const Jxen::_Jx_DEVICE_DATA& device : devices) {
        QJsonObject object;
        object.insert(QStringLiteral("id"), device.id);
        object.insert(QStringLiteral("localName"), device.type);
        object.insert(QStringLiteral("maker"), device.maker);
        object.insert(QStringLiteral("serieId"), device.serieId);
        object.insert(QStringLiteral("series"), device.series);
        object.insert(QStringLiteral("sn"), device.snPrefix);
        object.insert(QStringLiteral("type"), device.type);
        object.insert(QStringLiteral("pid"), int(device.pid));
        object.insert(QStringLiteral("vid"), int(device.vid));
        object.insert(QStringLiteral("address"), device.address);
        object.insert(QStringLiteral("firmwareVer"), device.firmwareVer);
        object.insert(QStringLiteral("imgFileUrl"), device.imgFileUrl);
        array.append(object);
    }
    m.sender->sendToJs(QStringLiteral("onGetDevicesData"), indented(QJsonObject{{QStringLiteral("data"), array}}));
}

void JxWebComMgr::onMakeView(const Message& m)
{
    auto* canvas = hostCanvas();
    auto* window = hostWindow();
    if (canvas && window)
        window->onMakeView(m.data, m.sender.data());
}

void JxWebComMgr::onCanvasNeedSave(const Message& m)
{
    const bool needSave = flagOf(m.payload, "needSave");
    if (auto* common = hostCommon())
        common->setNeedSave(needSave);
    if (needSave)
        return;
    if (auto* window = hostWindow())
        window->clearDirty();
}

void JxWebComMgr::onShowViewByType(const Message& m)
{
    if (JxWebComLogin* login = m_host ? m_host->login() : nullptr)
        login->showViewByType(textOf(m.payload, "id"), flagOf(m.payload, "isEmail"));
}

void JxWebComMgr::onLoginPageMessage(const Message& m)
{
    if (JxWebComLogin* login = m_host ? m_host->login() : nullptr)
        login->loginPageMessage(m.sender.data(), m.name, m.data);
}

void JxWebComMgr::onOpenHelpCenter(const Message&)
{
    if (auto* user = hostUser())
        user->openHelpCenter();
}

void JxWebComMgr::onRegisterCommonProperties(const Message& m)
{
    if (m_host)
        m_host->registerCommonProperties(m.data.toUtf8().toStdString());
}

void JxWebComMgr::onTrackEvent(const Message& m)
{
    if (!m_host)
        return;
    const std::string id = webMessageId(m.payload).toUtf8().toStdString();
    const QString data = webMessageData(m.payload);
    if (data.isEmpty())
        m_host->trackEvent(id);
    else
        m_host->trackEvent(id, data.toUtf8().toStdString());
    m_host->flushTrack();
}

void JxWebComMgr::onDeleteLocal(const Message& m)
{
    if (auto* user = hostUser())
        user->deleteLocal(intOf(m.payload, "delId"));
}

void JxWebComMgr::onShowDefaultCanvasProject(const Message& m)
{
    if (auto* window = hostWindow())
        window->addTab(1);
    if (auto* canvas = hostCanvas())
        canvas->loadDefaultCanvasProject(flagOf(m.payload, "asSaved"));
}

void JxWebComMgr::onOpenSampleProject(const Message&)
{
    if (auto* window = hostWindow())
        window->addTab(1);
    if (auto* canvas = hostCanvas())
        canvas->openSampleProject();
}

void JxWebComMgr::onShowManualView(const Message& m)
{
    auto* canvas = hostCanvas();
    auto* window = hostWindow();
    if (!canvas || !window)
        return;
    window->addTab(7);
    if (intOf(m.payload, "type") == 1)
        window->showManualView();
    else
        window->hideManualView();
}

void JxWebComMgr::onSkipGuide(const Message& m)
{
    qCDebug(lcDorvik) << "=================跳过教程";
    if (auto* canvas = hostCanvas())
        canvas->closePadSettingWidget();
    if (JxWebCommon* shared = m_host ? m_host->sharedBridge() : nullptr)
        shared->setGuideOverlay(false);
    Common::Instance()->setGuide(false);
    if (m.sender)
        m.sender->setGuide(false, false);
    if (m_host) {
        m_host->hideDeviceConnect();
        m_host->sendMsg(kMainPage, QStringLiteral("stopGuideToMainPage"), QString());
    }
    if (auto* canvas = hostCanvas())
        canvas->stopGuideRevertCanvas();
    // Once the first guide is left the machine is looked at: a connected
    // one's firmware is checked, and without one the connection dialog
    // opens, so that the newcomer connects the machine the guide showed.
    Jxen::JxConfigManager* config = Jxen::JxConfigManager::instance();
    if (config->isBeginnerGuide() && m_host)
        m_host->queryLatestFirmwareVersion();
    if (auto* window = hostWindow()) {
        window->resetResizableWidget(true);
        window->resetCanvsTab();
    }
    config->setBeginnerGuide(false);
    if (!m_host)
        return;
    m_host->destroyBeginnerGuide();
    if (Common::Instance()->currentMachineIsK7())
        m_host->requestPaperEjectionRightNow();
    else if (Common::Instance()->currentMachineIsK8())
        m_host->execCommand(3);
}

void JxWebComMgr::onSetQuitGuide(const Message&)
{
    if (auto* canvas = hostCanvas())
        canvas->loadDefaultCanvasProject(false);
}

QString JxWebComMgr::encryptRequest(const QString& plain)
{
    return QString::fromLatin1(qaes::encipherToBase64(plain.toUtf8(), Key_Req.toUtf8(), IvParameter_Req.toLatin1()));
}

QString JxWebComMgr::decryptResponse(const QString& base64)
{
    bool ok = false;
    const QByteArray plain =
        qaes::decipherFromBase64(base64.toUtf8(), Key_Req.toUtf8(), IvParameter_Req.toLatin1(), &ok);
    return ok ? utf8UpToZero(plain) : QString();
}

void JxWebComMgr::onEncryptRequest(const Message& m)
{
    if (m_host)
        m_host->sendMsg(kMainPage, QStringLiteral("enRequest"), encryptRequest(m.data));
}

void JxWebComMgr::onDecryptResponse(const Message& m)
{
    if (m_host)
        m_host->sendMsg(kMainPage, QStringLiteral("deRespone"), decryptResponse(m.data));
}

void JxWebComMgr::onUploadCustom(const Message&)
{
    if (auto* user = hostUser())
        user->uploadCustom();
}

void JxWebComMgr::onResizeWeb(const Message& m)
{
    if (auto* window = hostWindow())
        window->resizeWeb(m.data);
}

void JxWebComMgr::onHideAiPanel(const Message&)
{
    if (auto* window = hostWindow())
        window->hideAiChatPanel();
}

void JxWebComMgr::onShowMainPage(const Message&)
{
    if (auto* window = hostWindow())
        window->showMainPage();
}

void JxWebComMgr::onRemoveCanvasTab(const Message& m)
{
    if (!m_host)
        return;
    if (m.data == QLatin1String("1")) {
        auto* user = hostUser();
        if (user && user->isForSwitchLanguageRestartApp()) {
            if (auto* window = hostWindow())
                window->closeWindow();
            m_host->restartApplication();
        } else {
            m_host->quitApplication();
        }
    } else if (m.data == QLatin1String("0")) {
        if (auto* window = hostWindow())
            window->closeCanvasTab();
    }
}

void JxWebComMgr::onExistenceNotSaved(const Message&)
{
    Jxen::JxConfigManager::instance()->setExistenceProject(false);
}

// The main page's close question was answered with Cancel (or its save was
// given up): the program stays open, so a restart for another interface
// language, asked before the close, is forgotten; a later close just closes.
void JxWebComMgr::onCloseWindowCancelled(const Message&)
{
    if (auto* user = hostUser())
        user->clearLanguageRestart();
}


// ---------------------------------------------------------------------------
// Heartbeat
// ---------------------------------------------------------------------------

JxWebComMgr::PageEntry* JxWebComMgr::entryOf(JxWebCommon* bridge)
{
    for (PageEntry& entry : m_pages) {
        if (entry.page.data() == bridge)
            return &entry;
    }
    return nullptr;
}

JxWebComMgr::PageEntry& JxWebComMgr::ensureEntry(JxWebCommon* bridge)
{
    if (PageEntry* entry = entryOf(bridge))
        return *entry;
    PageEntry entry;
    entry.key = reinterpret_cast<quintptr>(bridge);
    entry.page = bridge;
    const auto at = std::upper_bound(m_pages.begin(), m_pages.end(), entry.key,
                                     [](quintptr key, const PageEntry& e) { return key < e.key; });
    return *m_pages.insert(at, entry);
}

JxWebComMgr::PageState JxWebComMgr::pageState(JxWebCommon* bridge) const
{
    for (const PageEntry& entry : m_pages) {
        if (bridge && entry.page.data() == bridge)
            return PageState{true, entry.unanswered, entry.reloading};
    }
    return PageState{};
}

void JxWebComMgr::_check()
{
    for (std::size_t i = 0; i < m_pages.size(); ++i) {
        PageEntry& entry = m_pages[i];
        if (entry.reloading) {
            qCDebug(lcDorvik) << "skip heartbeat check: reloading in progress for" << entry.page.data();
            continue;
        }
        const int count = entry.unanswered;
        entry.unanswered = count + 1;
        if (count < 4) {
            if (entry.page)
                entry.page->sendToJs(kHeartbeat, QString());
            continue;
        }
        entry.unanswered = 0;
        entry.reloading = true;
        JxWebCommon* bridge = entry.page.data();
        QObject* page = bridge ? m_views->page(bridge) : nullptr;
        if (!page)
            return;  // the entry stays marked as reloading; later entries wait for the next tick
        const QString url = m_views->url(page);
        qCWarning(lcDorvik) << "+++++++++++++++ reload webengine:" << url;
        scheduleReload(bridge, page, url);
    }
}

void JxWebComMgr::scheduleReload(JxWebCommon* bridge, QObject* page, const QString& url)
{
    const QPointer<JxWebCommon> guardedBridge(bridge);
    const QPointer<QObject> guardedPage(page);

    const SingleShot start = m_singleShot ? m_singleShot : SingleShot([this](int ms, std::function<void()> fire) {
        QTimer::singleShot(ms, this, std::move(fire));
    });
    start(m_timing.reloadMs, [this, guardedBridge, guardedPage] {
        emit hideQtView();
        if (!guardedPage)
            return;
        m_views->reload(guardedPage.data());
        m_views->watchLoad(guardedPage.data(), this,
                           [this, guardedBridge](bool ok) { onReloadFinished(guardedBridge.data(), ok); });
    });

    start(m_timing.timeoutMs, [this, guardedBridge, guardedPage, url] {
        if (!guardedBridge)
            return;
        PageEntry* entry = entryOf(guardedBridge.data());
        if (!entry || !entry->reloading)
            return;
        qCWarning(lcDorvik) << "reload timeout+++++++++++++";
        entry->reloading = false;
        if (guardedPage)
            m_views->close(url);
        emit recreateWebView(guardedBridge.data());
    });
}

void JxWebComMgr::onReloadFinished(JxWebCommon* bridge, bool ok)
{
    if (!bridge)
        return;
    PageEntry* entry = entryOf(bridge);
    if (!entry)
        return;
    entry->reloading = false;
    qCDebug(lcDorvik) << "reload finished for" << bridge << "success:" << (ok ? "true" : "false");
}

void JxWebComMgr::removeWebCommon(const QString& key)
{
    JxWebCommon* bridge = JxWebEngine::install()->getWebCommon(key);
    m_pages.erase(std::remove_if(m_pages.begin(), m_pages.end(),
                                 [bridge](const PageEntry& entry) { return entry.page.data() == bridge; }),
                  m_pages.end());
}

void JxWebComMgr::stopTimer()
{
    if (m_timer.isActive())
        m_timer.stop();
}

void JxWebComMgr::restart()
{
    m_timer.start(m_timing.heartbeatMs);
}

void JxWebComMgr::disconnectAll()
{
    if (JxWebCommon* shared = m_host ? m_host->sharedBridge() : nullptr)
        disconnect(shared, &JxWebCommon::recvFromJs, this, nullptr);
    for (const PageEntry& entry : m_pages) {
        if (entry.page)
            disconnect(entry.page.data(), &JxWebCommon::recvFromJs, this, nullptr);
    }
}
