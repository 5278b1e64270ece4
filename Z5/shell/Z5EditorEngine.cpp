#include "Z5EditorEngine.h"

#include "AppConstants.h"
#include "CanvasRegister.h"
#include "Common.h"
#include "DorvikLog.h"
#include "EditorPage.h"
#include "ElementFileService.h"
#include "JxAccountManager.h"
#include "JxConfigManager.h"
#include "JxDeviceMgr.h"
#include "JxHelper.h"
#include "JxHttp.h"
#include "JxLoginEnvelope.h"
#include "ShapeFileService.h"
#include "UnitHelper.h"
#include "Z5LanguageHelper.h"
#include "Z5SettingController.h"
#include "Z5WindowHelper.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlContext>
#include <QScreen>
#include <QTimer>
#include <QTranslator>

#include <cmath>

const QUrl Z5EditorEngine::kSplashUrl(QStringLiteral("qrc:/z5/LaunchLoadingDialog.qml"));
const QUrl Z5EditorEngine::kMainWindowUrl(QStringLiteral("qrc:/qml/MainWindow.qml"));
const QString Z5EditorEngine::kAppVersion = QString::fromLatin1(APP_VERSION_TEXT);

namespace {

QUrl& splashUrlOverride()
{
    static QUrl url;
    return url;
}

QUrl& mainWindowUrlOverride()
{
    static QUrl url;
    return url;
}

QUrl splashUrl()
{
    return splashUrlOverride().isEmpty() ? Z5EditorEngine::kSplashUrl : splashUrlOverride();
}

QUrl mainWindowUrl()
{
    if (!mainWindowUrlOverride().isEmpty())
        return mainWindowUrlOverride();
    // The program's own test start may name another compiled-in document;
    // nothing outside the program's resources is ever loaded this way.
    const QUrl fromEnvironment(qEnvironmentVariable("DORVIK_Z5_MAIN_QML"));
    if (fromEnvironment.isValid() && fromEnvironment.scheme() == QLatin1String("qrc"))
        return fromEnvironment;
    return Z5EditorEngine::kMainWindowUrl;
}

// Half away from zero, for the non-negative values of the launch geometry.
int roundHalfUp(double value)
{
    return static_cast<int>(std::floor(value + 0.5));
}

void showRaiseActivate(QQuickWindow* window)
{
    window->show();
    window->raise();
    window->requestActivate();
}

}  // namespace

// The document bundles live in this static library; registered outside any
// namespace, as Q_INIT_RESOURCE requires.
static void initResources()
{
    Q_INIT_RESOURCE(z5);
    Q_INIT_RESOURCE(z5shell_i18n);
}

void Z5EditorEngine::setDocumentUrls(const QUrl& splash, const QUrl& mainWindow)
{
    splashUrlOverride() = splash;
    mainWindowUrlOverride() = mainWindow;
}

std::function<void(int)>& Z5EditorEngine::exitApplication()
{
    static std::function<void(int)> exit = [](int code) { QCoreApplication::exit(code); };
    return exit;
}

Z5EditorEngine::Z5EditorEngine(QObject* parent) : QObject(parent)
{
    // Qt's own texts (its file dialogs, its buttons) come from the language
    // manager's catalogue, which follows the editor's language. The QML
    // engine installs a catalogue of its own, of the language in force when
    // it is made, that would go on answering in that language before it
    // once the language is changed here.
    const QList<QTranslator*> own = m_engine.findChildren<QTranslator*>(QString(), Qt::FindDirectChildrenOnly);
    for (QTranslator* translator : own) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

Z5EditorEngine::~Z5EditorEngine()
{
    QQmlContext* context = m_engine.rootContext();
    if (m_windowHelper) {
        context->setContextProperty(QStringLiteral("Z5Chrome"), nullptr);
        m_windowHelper = nullptr;
    }
    if (m_settingController) {
        context->setContextProperty(QStringLiteral("Z5Settings"), nullptr);
        context->setContextProperty(QStringLiteral("SettingModel"), nullptr);
        m_settingController = nullptr;
    }
    if (m_languageHelper) {
        context->setContextProperty(QStringLiteral("Z5I18n"), nullptr);
        m_languageHelper = nullptr;
    }
    if (m_mainWindow) {
        m_mainWindow->disconnect();
        m_mainWindow->setPersistentSceneGraph(false);
        m_mainWindow->setPersistentOpenGLContext(false);
        m_mainWindow->hide();
        m_mainWindow->close();
        m_mainWindow.clear();
    }
    m_splashRoot.clear();
}

bool Z5EditorEngine::start(QCoreApplication* application, const QString& language)
{
    if (!application)
        return false;
    initResources();
    ShapeFileService::clearLocalCaches();
    ElementFileService::clearLocalCaches();
    _onLoginVisitor();
    m_deviceMgr = new JxDeviceMgr(this);
    CanvasRegister::registerQmlTypes();
    EditorPage::loadResources();
    m_engine.addImportPath(QStringLiteral("qrc:/z5"));
    m_engine.addImportPath(QStringLiteral("qrc:/ui/qml"));

    QQmlContext* context = m_engine.rootContext();
    m_settingController = new Z5SettingController(this);
    context->setContextProperty(QStringLiteral("Z5Settings"), m_settingController);
    context->setContextProperty(QStringLiteral("SettingModel"), m_settingController->settingModel());
    context->setContextProperty(QStringLiteral("appVersion"), kAppVersion);

    m_languageHelper = new Z5LanguageHelper(this);
    m_languageHelper->setApplication(application);
    m_languageHelper->setEngine(&m_engine);
    context->setContextProperty(QStringLiteral("Z5I18n"), m_languageHelper);
    // The language the user chose in this editor comes back; without a
    // choice, the program's.
    m_languageHelper->initStoredLanguage(language);
    m_settingController->setLanguageHelper(m_languageHelper);

    if (useSplash && !loadSplash(application))
        return false;
    return loadMainWindow(application);
}

void Z5EditorEngine::initLanguage(const QString& language)
{
    if (m_languageHelper)
        m_languageHelper->initLanguage(language);
}

void Z5EditorEngine::_onLoginVisitor()
{
    Common::Instance()->m_isVisitor.store(true);
    Jxen::JxConfigManager* config = Jxen::JxConfigManager::instance();
    QString base = Common::Instance()->getHost();
    QJsonObject body = JxLoginEnvelope::sealedBody(JxLoginEnvelope::visitorPayload(Jxen::JxHelper::getDeviceUuid()),
                                                   Jxen::JxHelper::m_serverTimeDifference.load());
    if (config->isDesignToolModel()) {
        base = config->designHost();
        body = JxLoginEnvelope::designerVisitorBody();
    }
    auto* http = new JxHttp(this, true);
    connect(http, &JxHttp::signalReceiveResults, this, [this, http](const QString&, const QByteArray& reply) {
        onLoginReply(reply);
        http->deleteLater();
    });
    connect(http, &JxHttp::signalHttpError, this, [http](const QString& text) {
        qCWarning(lcDorvik) << "/login:" << text;
        http->deleteLater();
    });
    http->post(QStringLiteral("HTTP_REQUEST_LOGIN"), base + QStringLiteral("/login"), body);
}

void Z5EditorEngine::onLoginReply(const QByteArray& reply)
{
    const QJsonDocument document = QJsonDocument::fromJson(reply);
    if (!document.isObject())
        return;
    const QJsonObject object = document.object();
    if (object.value(QStringLiteral("ok")).toBool(false)) {
        qCDebug(lcDorvik) << "登陆游客成功...";
        const QJsonObject data = object.value(QStringLiteral("data")).toObject();
        if (data.contains(QStringLiteral("token"))) {
            Jxen::JxAccountManager* account = Jxen::JxAccountManager::Instance();
            account->setAccountToken(data.value(QStringLiteral("token")).toString());
            account->setAccountId(QStringLiteral("Visitor"));
        }
        return;
    }
    qCDebug(lcDorvik) << "/login: Code = " << object.value(QStringLiteral("code")).toInt(0)
                      << "msg is:" << object.value(QStringLiteral("msg")).toString();
}

void Z5EditorEngine::watchLoadFailure(QCoreApplication* application, const QUrl& url, const char* message)
{
    connect(
        &m_engine, &QQmlApplicationEngine::objectCreated, application,
        [url, message](QObject* object, const QUrl& createdUrl) {
            if (object || createdUrl != url)
                return;
            qCCritical(lcDorvik) << message << createdUrl;
            if (exitApplication())
                exitApplication()(-1);
        },
        Qt::QueuedConnection);
}

QList<QObject*> Z5EditorEngine::loadDocument(QCoreApplication* application, const QUrl& url, const char* failureMessage,
                                             const char* emptyMessage)
{
    watchLoadFailure(application, url, failureMessage);
    m_engine.load(url);
    const QList<QObject*> roots = m_engine.rootObjects();
    if (roots.isEmpty())
        qCCritical(lcDorvik) << emptyMessage;
    return roots;
}

bool Z5EditorEngine::loadSplash(QCoreApplication* application)
{
    const QList<QObject*> roots =
        loadDocument(application, splashUrl(),
                     "Failed to load Z5 LaunchLoadingDialog:", "Z5 LaunchLoadingDialog rootObjects is empty");
    if (roots.isEmpty())
        return false;
    m_splashRoot = roots.constFirst();
    return true;
}

bool Z5EditorEngine::loadMainWindow(QCoreApplication* application)
{
    const QList<QObject*> roots = loadDocument(application, mainWindowUrl(),
                                               "Failed to load Z5 MainWindow:", "Z5 MainWindow rootObjects is empty");
    if (roots.isEmpty())
        return false;
    QQuickWindow* window = nullptr;
    for (QObject* root : roots) {
        if (!root || (m_splashRoot && root == m_splashRoot.data()))
            continue;
        window = qobject_cast<QQuickWindow*>(root);
        if (window)
            break;
    }
    if (!window) {
        qCCritical(lcDorvik) << "Z5 MainWindow QQuickWindow not found";
        return false;
    }
    if (QScreen* screen = window->screen())
        UnitHelper::init(static_cast<int>(screen->logicalDotsPerInchX()),
                         static_cast<float>(screen->devicePixelRatio()));
    setupMainWindow(window, application);
    return true;
}

void Z5EditorEngine::setupMainWindow(QQuickWindow* window, QCoreApplication* application)
{
    m_mainWindow = window;
    // The main window document asks about unsaved canvases before it lets
    // the window close, and then says closeApproved(); a document without
    // that signal ends the program on any close.
    if (window->metaObject()->indexOfSignal("closeApproved()") >= 0)
        connect(window, SIGNAL(closeApproved()), application, SLOT(quit()));
    else
        connect(window, SIGNAL(closing(QQuickCloseEvent*)), application, SLOT(quit()));
    window->setColor(Qt::transparent);
    window->setPersistentSceneGraph(true);
    window->setPersistentOpenGLContext(true);
    m_windowHelper = new Z5WindowHelper(window, window);
    m_engine.rootContext()->setContextProperty(QStringLiteral("Z5Chrome"), m_windowHelper);
    applyLaunchGeometry(window);

    if (useSplash && m_splashRoot) {
        connect(m_splashRoot.data(), SIGNAL(finished()), this, SLOT(onSplashFinished()));
        return;
    }
    if (autoShowMainWindow && m_mainWindow)
        showRaiseActivate(m_mainWindow);
}

Z5EditorEngine::LaunchGeometry Z5EditorEngine::launchGeometry(const QSize& screenSize, const QRect& available)
{
    LaunchGeometry geometry;
    const double s = std::min(screenSize.width() / 1920.0, screenSize.height() / 1080.0);
    geometry.scale = s;
    const int aw = available.width();
    const int ah = available.height();
    const int minWidth = std::max(1, std::min(roundHalfUp(900 * s), aw));
    const int minHeight = std::max(1, std::min(roundHalfUp(600 * s), ah));
    geometry.minimumSize = QSize(minWidth, minHeight);
    geometry.size = QSize(std::max(minWidth, std::min(roundHalfUp(1280 * s), roundHalfUp(0.9 * aw))),
                          std::max(minHeight, std::min(roundHalfUp(720 * s), roundHalfUp(0.9 * ah))));
    return geometry;
}

QPoint Z5EditorEngine::centredPosition(const QRect& available, const QSize& windowSize)
{
    return QPoint(available.left() + (available.width() - windowSize.width()) / 2,
                  available.top() + (available.height() - windowSize.height()) / 2);
}

void Z5EditorEngine::applyLaunchGeometry(QQuickWindow* window)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || !window)
        return;
    const QRect available = screen->availableGeometry();
    const LaunchGeometry geometry = launchGeometry(screen->size(), available);
    window->setMinimumSize(geometry.minimumSize);
    window->resize(geometry.size);
    window->setProperty("_macRestoreW", geometry.size.width());
    window->setProperty("_macRestoreH", geometry.size.height());
    window->setPosition(centredPosition(available, window->geometry().size()));
    qCInfo(lcDorvik) << "Z5 window geometry:"
                     << "dpr=" << screen->devicePixelRatio() << "screen=" << screen->size() << "avail=" << available
                     << "scale=" << geometry.scale << "min=" << window->minimumSize() << "size=" << window->size();
}

void Z5EditorEngine::revealMainWindow()
{
    if (!m_mainWindow)
        return;
    showRaiseActivate(m_mainWindow);
    // Once the events of the showing have run, as the widget editor's
    // window says it.
    QTimer::singleShot(0, m_mainWindow, [] { qCInfo(lcDorvik) << "Main window is up"; });
}

void Z5EditorEngine::onSplashFinished()
{
    revealMainWindow();
}
