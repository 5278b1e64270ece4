#include "TestSupport.h"

#include "AppConstants.h"

#include "Common.h"
#include "FakeHttpServer.h"
#include "JxAccountManager.h"
#include "JxConfigManager.h"
#include "JxHelper.h"
#include "JxHttp.h"
#include "JxLanguageManager.h"
#include "JxLoginEnvelope.h"
#include "JxPath.h"
#include "UnitHelper.h"
#include "Z5EditorEngine.h"
#include "Z5LanguageHelper.h"
#include "Z5SettingController.h"
#include "Z5WindowHelper.h"

#include <QJsonDocument>
#include <QLibraryInfo>
#include <QTranslator>
#include <QQmlContext>
#include <QQuickWindow>
#include <QScreen>

#include <memory>

using testsupport::FakeHttpServer;
using testsupport::FakeResponse;
using testsupport::RecordedRequest;

namespace {

const QString kLogin = QStringLiteral("/login");

QVariant contextProperty(Z5EditorEngine& engine, const char* name)
{
    return engine.qmlEngine()->rootContext()->contextProperty(QLatin1String(name));
}

}  // namespace

// The QML editor's engine: the start sequence with both start options off
// (as the launcher starts it), the splash hand-over, the visitor login and
// its replies, the design-tool login, documents that fail, the launch
// geometry and the clean-up of a failed start.
class TestZ5EditorEngine : public QObject {
    Q_OBJECT
private:
    FakeHttpServer m_server;
    QList<int> m_exits;

    QList<RecordedRequest> loginRequests() const
    {
        QList<RecordedRequest> out;
        for (const RecordedRequest& request : m_server.requests()) {
            if (request.path == kLogin)
                out << request;
        }
        return out;
    }

    // An engine that started with both options off.
    std::unique_ptr<Z5EditorEngine> started(const QString& language = QStringLiteral("en_US"))
    {
        auto engine = std::make_unique<Z5EditorEngine>(nullptr);
        engine->useSplash = false;
        engine->autoShowMainWindow = false;
        if (!engine->start(qApp, language))
            return nullptr;
        return engine;
    }

    // Sends one more visitor login and waits for its client to finish.
    bool loginAgain(Z5EditorEngine& engine)
    {
        const int before = loginRequests().size();
        QMetaObject::invokeMethod(&engine, "_onLoginVisitor");
        return testsupport::waitUntil([&] {
            return loginRequests().size() > before
                   && engine.findChildren<JxHttp*>(QString(), Qt::FindDirectChildrenOnly).isEmpty();
        });
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.listen());
        Jxen::JxConfigManager::instance()->setValue(QStringLiteral("server/host"), m_server.baseUrl());
        Jxen::JxConfigManager::instance()->setValue(QStringLiteral("server/designHost"),
                                                    m_server.baseUrl() + QStringLiteral("/design"));
        Z5EditorEngine::exitApplication() = [this](int code) { m_exits << code; };
    }

    void init()
    {
        m_server.clearRoutes();
        m_server.clearRequests();
        QCoreApplication::sendPostedEvents();
        m_exits.clear();
        Z5EditorEngine::setDocumentUrls(QUrl(), QUrl());
        Jxen::JxConfigManager::instance()->setDesignToolModel(false);
        Jxen::JxAccountManager::Instance()->setAccountToken(QString());
        Jxen::JxAccountManager::Instance()->setAccountId(QString());
        Common::Instance()->m_isVisitor.store(false);
    }

    void nullApplicationDoesNothing()
    {
        Z5EditorEngine engine(nullptr);
        QVERIFY(!engine.start(nullptr, QStringLiteral("en_US")));
        QVERIFY(!Common::Instance()->m_isVisitor.load());
        QVERIFY(!engine.settingController());
        QVERIFY(!engine.languageHelper());
        QVERIFY(!engine.mainWindow());
        QVERIFY(engine.findChildren<JxHttp*>(QString(), Qt::FindDirectChildrenOnly).isEmpty());
        engine.revealMainWindow();  // nothing to show
        QVERIFY(engine.qmlEngine()->rootObjects().isEmpty());
    }

    // Both options off: the window is set up, placed and hidden until the
    // launcher reveals it; every context property is there.
    void startWithBothOptionsOff()
    {
        Jxen::JxHelper::m_serverTimeDifference.store(5000);
        JxLoginEnvelope::clientClock() = [] { return qint64(1700000000123); };
        m_server.route("POST", kLogin, FakeResponse::held());
        // Shape and element downloads serve one run; fonts are kept.
        const QDir data(Jxen::JxPath::getAppDataPath());
        const QStringList cached{QStringLiteral("shape/Z5_downloadShapes/a"),
                                 QStringLiteral("element/Z5_runtimeElements/b"),
                                 QStringLiteral("font/Z5_downloadFonts/c")};
        for (const QString& file : cached) {
            QVERIFY(data.mkpath(QFileInfo(data.filePath(file)).path()));
            QFile cache(data.filePath(file));
            QVERIFY(cache.open(QIODevice::WriteOnly));
        }
        auto engine = started(QStringLiteral("fr_FR"));
        QVERIFY(engine);
        QVERIFY(!QFile::exists(data.filePath(cached[0])));
        QVERIFY(!QFile::exists(data.filePath(cached[1])));
        QVERIFY(QFile::exists(data.filePath(cached[2])));
        // Marked as a visitor before any answer.
        QVERIFY(Common::Instance()->m_isVisitor.load());

        QQuickWindow* window = engine->mainWindow();
        QVERIFY(window);
        QVERIFY(!window->isVisible());
        QVERIFY(window->isPersistentSceneGraph());
        QCOMPARE(window->color(), QColor(Qt::transparent));
        // Xvfb's 1920 x 1080 screen without panels.
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        const Z5EditorEngine::LaunchGeometry expected =
            Z5EditorEngine::launchGeometry(QGuiApplication::primaryScreen()->size(), available);
        QCOMPARE(window->minimumSize(), expected.minimumSize);
        QCOMPARE(window->size(), expected.size);
        QCOMPARE(window->position(), Z5EditorEngine::centredPosition(available, expected.size));
        QCOMPARE(window->property("_macRestoreW").toInt(), expected.size.width());
        QCOMPARE(window->property("_macRestoreH").toInt(), expected.size.height());
        QCOMPARE(UnitHelper::_currentDeviceDPI, int(window->screen()->logicalDotsPerInchX()));

        QCOMPARE(contextProperty(*engine, "Z5Chrome").value<QObject*>(), engine->windowHelper());
        QVERIFY(engine->windowHelper());
        QCOMPARE(engine->windowHelper()->parent(), window);
        QCOMPARE(contextProperty(*engine, "Z5Settings").value<QObject*>(), engine->settingController());
        QCOMPARE(contextProperty(*engine, "SettingModel").value<QObject*>(),
                 engine->settingController()->settingModel());
        QCOMPARE(contextProperty(*engine, "Z5I18n").value<QObject*>(), engine->languageHelper());
        QCOMPARE(contextProperty(*engine, "appVersion").toString(), QString::fromLatin1(APP_VERSION_TEXT));
        QCOMPARE(engine->languageHelper()->locale(), QStringLiteral("fr"));
        const QStringList imports = engine->qmlEngine()->importPathList();
        QVERIFY(imports.indexOf(QStringLiteral("qrc:/z5")) >= 0);
        QVERIFY(imports.indexOf(QStringLiteral("qrc:/ui/qml")) >= 0);

        // The visitor payload: compact JSON, "*", client ms plus the server
        // offset, enciphered; no token on the request.
        QVERIFY(testsupport::waitUntil([this] { return m_server.heldCount("POST", kLogin) == 1; }));
        const RecordedRequest login = loginRequests().constFirst();
        const QJsonObject body = QJsonDocument::fromJson(login.body).object();
        QCOMPARE(body.keys(), QStringList{QStringLiteral("data")});
        QCOMPARE(JxLoginEnvelope::openText(body.value(QStringLiteral("data")).toString()),
                 QStringLiteral("{\"type\":7,\"udid\":\"%1\"}*1700000005123").arg(Jxen::JxHelper::getDeviceUuid()));
        QVERIFY(login.header("token").isEmpty());
        JxLoginEnvelope::clientClock() = nullptr;
        Jxen::JxHelper::m_serverTimeDifference.store(0);
        m_server.releaseHeld("POST", kLogin, FakeResponse::json("{\"ok\":false,\"code\":3,\"msg\":\"no\"}"));

        // Revealed on request, again only raised.
        engine->revealMainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(window->isVisible());
        engine->revealMainWindow();
        QVERIFY(window->isVisible());
        QCOMPARE(window->size(), expected.size);
        QVERIFY(Common::Instance()->m_isVisitor.load());
    }

    void loginReplies_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("drop");
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("accountId");
        QTest::newRow("token") << QByteArray("{\"ok\":true,\"code\":0,\"data\":{\"token\":\"visitor-token\"}}") << false
                               << "visitor-token"
                               << "Visitor";
        QTest::newRow("no token") << QByteArray("{\"ok\":true,\"data\":{}}") << false << ""
                                  << "";
        QTest::newRow("ok false") << QByteArray(
            "{\"ok\":false,\"code\":500,\"msg\":\"busy\",\"data\":{\"token\":\"x\"}}")
                                  << false << ""
                                  << "";
        QTest::newRow("not an object") << QByteArray("[1,2]") << false << ""
                                       << "";
        QTest::newRow("transport error") << QByteArray() << true << ""
                                         << "";
    }

    void loginReplies()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, drop);
        QFETCH(QString, token);
        QFETCH(QString, accountId);
        m_server.route("POST", kLogin, FakeResponse::json("{\"ok\":false}"));
        auto engine = started();
        QVERIFY(engine);
        QVERIFY(testsupport::waitUntil(
            [&] { return engine->findChildren<JxHttp*>(QString(), Qt::FindDirectChildrenOnly).isEmpty(); }));
        m_server.route("POST", kLogin, drop ? FakeResponse::dropped() : FakeResponse::json(reply));
        if (drop)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^/login:"));
        QVERIFY(loginAgain(*engine));
        QCOMPARE(Jxen::JxAccountManager::Instance()->getAccountToken(), token);
        QCOMPARE(Jxen::JxAccountManager::Instance()->getAccountId(), accountId);
        QVERIFY(Common::Instance()->m_isVisitor.load());
    }

    void designToolLogin()
    {
        Jxen::JxConfigManager::instance()->setDesignToolModel(true);
        m_server.route("POST", QStringLiteral("/design/login"), FakeResponse::json("{\"ok\":true,\"data\":{}}"));
        auto engine = started();
        QVERIFY(engine);
        QVERIFY(testsupport::waitUntil(
            [&] { return engine->findChildren<JxHttp*>(QString(), Qt::FindDirectChildrenOnly).isEmpty(); }));
        QList<RecordedRequest> design;
        for (const RecordedRequest& request : m_server.requests()) {
            if (request.path == QLatin1String("/design/login"))
                design << request;
        }
        QCOMPARE(design.size(), 1);
        QCOMPARE(design.constFirst().body, QByteArray("{\"loginDevice\":\"Mac OS\"}"));
        QVERIFY(loginRequests().isEmpty());
    }

    // With the splash the main window waits for its end.
    void splashHandsOver()
    {
        auto engine = std::make_unique<Z5EditorEngine>(nullptr);
        QVERIFY(engine->start(qApp, QStringLiteral("en_US")));
        QQuickWindow* window = engine->mainWindow();
        QVERIFY(window);
        QObject* splash = engine->qmlEngine()->rootObjects().value(0);
        QVERIFY(splash && splash != window);
        QCOMPARE(splash->property("minDisplayMs").toInt(), 2000);
        QVERIFY(!window->isVisible());
        QSignalSpy done(splash, SIGNAL(finished()));
        // The splash ends once its picture is loaded and its time is over.
        QVERIFY(testsupport::waitForSignal(done));
        QTRY_VERIFY_WITH_TIMEOUT(window->isVisible(), 30000);
        window->hide();
    }

    void failingDocuments_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("exits");
        QTest::newRow("broken") << QUrl("qrc:/tests/z5/BrokenMainWindow.qml") << "Z5 MainWindow rootObjects is empty"
                                << true;
        QTest::newRow("missing") << QUrl("qrc:/tests/z5/Missing.qml") << "Z5 MainWindow rootObjects is empty" << true;
        QTest::newRow("no window") << QUrl("qrc:/tests/z5/ItemRootMainWindow.qml")
                                   << "Z5 MainWindow QQuickWindow not found" << false;
    }

    void failingDocuments()
    {
        QFETCH(QUrl, url);
        QFETCH(QString, message);
        QFETCH(bool, exits);
        Z5EditorEngine::setDocumentUrls(QUrl(), url);
        auto engine = std::make_unique<Z5EditorEngine>(nullptr);
        engine->useSplash = false;
        QTest::ignoreMessage(QtCriticalMsg, qPrintable(message));
        if (exits)
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Failed to load Z5 MainWindow:"));
        QVERIFY(!engine->start(qApp, QStringLiteral("en_US")));
        QVERIFY(!engine->mainWindow());
        QVERIFY(!engine->windowHelper());
        QVERIFY(!contextProperty(*engine, "Z5Chrome").isValid()
                || !contextProperty(*engine, "Z5Chrome").value<QObject*>());
        QVERIFY(m_exits.isEmpty());  // queued: after start has returned
        if (exits) {
            QVERIFY(testsupport::waitUntil([this] { return !m_exits.isEmpty(); }));
            QCOMPARE(m_exits, QList<int>{-1});
        }
        // A failed engine is destroyed; its services go with it.
        QPointer<Z5SettingController> controller = engine->settingController();
        engine.reset();
        QVERIFY(!controller);
    }

    void launchGeometry_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("position");
        QTest::newRow("1920 x 1080") << QSize(1920, 1080) << QRect(0, 25, 1920, 1055) << QSize(900, 600)
                                     << QSize(1280, 720) << QPoint(320, 192);
        QTest::newRow("1440 x 900") << QSize(1440, 900) << QRect(0, 25, 1440, 875) << QSize(675, 450) << QSize(960, 540)
                                    << QPoint(240, 192);
        QTest::newRow("small work area") << QSize(1920, 1080) << QRect(0, 0, 800, 500) << QSize(800, 500)
                                         << QSize(800, 500) << QPoint(0, 0);
        QTest::newRow("4K") << QSize(3840, 2160) << QRect(0, 0, 3840, 2120) << QSize(1800, 1200) << QSize(2560, 1440)
                            << QPoint(640, 340);
    }

    void launchGeometry()
    {
        QFETCH(QSize, screen);
        QFETCH(QRect, available);
        QFETCH(QSize, minimum);
        QFETCH(QSize, size);
        QFETCH(QPoint, position);
        const Z5EditorEngine::LaunchGeometry geometry = Z5EditorEngine::launchGeometry(screen, available);
        QCOMPARE(geometry.minimumSize, minimum);
        QCOMPARE(geometry.size, size);
        QCOMPARE(Z5EditorEngine::centredPosition(available, geometry.size), position);
    }

    // The editor starts in the language chosen in it last, whatever the
    // program starts in, and so do Qt's own texts of its dialogs (the QML
    // engine's catalogue of the program's language does not answer for
    // them); the settings' language box shows that choice.
    void startsInTheKeptLanguage_data()
    {
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("settingsRow");
        QTest::newRow("German") << "de"
                                << "de" << 6;
        QTest::newRow("Portuguese") << "pt"
                                    << "pt" << 9;
        QTest::newRow("nothing kept") << ""
                                      << "fr" << 4;
    }

    void startsInTheKeptLanguage()
    {
        QFETCH(QString, kept);
        QFETCH(QString, locale);
        QFETCH(int, settingsRow);
        QVERIFY(JxLanguageManager::saveLanguage(kept));
        // The program's start: its language French.
        JxLanguageManager::Instance().initWithLanguage(qApp, QStringLiteral("fr"));
        auto engine = started(JxLanguageManager::Instance().currentTranslationName());
        QVERIFY(engine);
        QCOMPARE(engine->languageHelper()->locale(), locale);
        QCOMPARE(QLocale().language(), Z5LanguageHelper::qtLocale(locale).language());
        // Qt's catalogue of the language, English where Qt has none.
        QTranslator qt;
        const QString cancel = qt.load(Z5LanguageHelper::qtLocale(locale), QStringLiteral("qtbase"),
                                       QStringLiteral("_"), QLibraryInfo::location(QLibraryInfo::TranslationsPath))
                                   ? qt.translate("QPlatformTheme", "Cancel")
                                   : QStringLiteral("Cancel");
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
        // Also once the machine list (here its failure) has filled the
        // settings model.
        Z5SettingController* controller = engine->settingController();
        QVERIFY(testsupport::waitUntil([controller] {
            return controller->findChildren<JxHttp*>(QString(), Qt::FindDirectChildrenOnly).isEmpty();
        }));
        JxSetting* settings = controller->settingModel();
        QCOMPARE(settings->languageIndex(), settingsRow);
        QCOMPARE(settings->languageList().value(settingsRow),
                 Z5LanguageHelper::availableLocaleLabels().value(settingsRow - 1));
        engine.reset();
        QVERIFY(JxLanguageManager::saveLanguage(QString()));
        JxLanguageManager::Instance().initWithLanguage(qApp, QStringLiteral("en"));
    }

    // Destroying the engine clears the context properties and closes the window.
    void destruction()
    {
        auto engine = started();
        QVERIFY(engine);
        QPointer<QQuickWindow> window = engine->mainWindow();
        QPointer<Z5WindowHelper> helper = engine->windowHelper();
        QPointer<Z5LanguageHelper> language = engine->languageHelper();
        engine.reset();
        QVERIFY(!window);
        QVERIFY(!helper);
        QVERIFY(!language);
    }
};

DORVIK_TEST_MAIN(TestZ5EditorEngine)
#include "tst_z5_editor_engine.moc"
