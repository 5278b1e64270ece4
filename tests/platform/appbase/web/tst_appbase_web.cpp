#include "TestSupport.h"

#include "JxConfigManager.h"
#include "JxPath.h"
#include "JxWebCommon.h"
#include "JxWebEngine.h"
#include "JxWebPage.h"
#include "JxWebView.h"
#include "WebViewPool.h"

#include <QPointer>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QWebEnginePage>

#include <memory>

namespace {

// A page that answers every program message through the bridge.
const char kPage[] =
    "<!doctype html><html><head>\n"
    "<script src=\"qrc:///qtwebchannel/qwebchannel.js\"></script>\n"
    "<script>\n"
    "new QWebChannel(qt.webChannelTransport, function (channel) {\n"
    "  var bridge = channel.objects.webCommon;\n"
    "  bridge.qtToJs.connect(function (method, payload) {\n"
    "    bridge.jsToQt(\"echo\", method + \"|\" + payload);\n"
    "  });\n"
    "  bridge.projectNameChange.connect(function (name) {\n"
    "    bridge.jsToQt(\"projectName\", name + \"|\" + bridge.projectName);\n"
    "  });\n"
    "  bridge.jsToQt(\"ready\", document.title);\n"
    "  bridge.subGuide('{\"2\":{\"step\":2}}');\n"
    "});\n"
    "</script><title>test page</title></head><body>page</body></html>\n";

}  // namespace

class TestAppbaseWeb : public QObject {
    Q_OBJECT

    // The shipped resources: the pages live in its "web" folder.
    QTemporaryDir dir;
    QString pageUrl(const QString& name) const
    {
        return QUrl::fromLocalFile(dir.filePath("web/index.html")).toString() + "?page=" + name;
    }

    static void writePage(const QString& path)
    {
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(kPage);
    }

private slots:
    void initTestCase()
    {
        Jxen::JxConfigManager::instance()->setValue(QStringLiteral("paths/resources"), dir.path());
        Jxen::JxConfigManager::instance()->setTest(false);
        QCOMPARE(QDir::cleanPath(Jxen::JxPath::getAppWebRespath()), QDir::cleanPath(dir.filePath("web")));
        writePage(dir.filePath("web/index.html"));
        // A page of the same kind outside the pages folder.
        writePage(dir.filePath("webx/index.html"));
    }

    void pageAddressRule_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("testMode");
        QTest::addColumn<bool>("allowed");

        const QString web = QUrl::fromLocalFile(dir.filePath("web")).toString();
        const QString root = QUrl::fromLocalFile(dir.path()).toString();
        QTest::newRow("main page") << web + "/mainpage/index.html?page=MainPage" << false << true;
        QTest::newRow("page of a sub-folder") << web + "/user/info.html#top" << false << true;
        QTest::newRow("the folder itself") << web << false << false;
        QTest::newRow("sibling folder sharing the prefix") << root + "/webx/index.html" << false << false;
        QTest::newRow("climbing out") << web + "/../secret.html" << false << false;
        QTest::newRow("climbing out, encoded") << web + "/%2E%2E/secret.html" << false << false;
        QTest::newRow("other local file") << "file:///etc/passwd" << false << false;
        QTest::newRow("file on another machine") << "file://server" + dir.filePath("web/index.html") << false << false;
        QTest::newRow("about:blank") << "about:blank" << false << true;
        QTest::newRow("remote site") << "https://example.org/index.html" << false << false;
        QTest::newRow("data url") << "data:text/html,<b>x</b>" << false << false;
        QTest::newRow("test server outside test mode") << "http://localhost:3000/index.html" << false << false;
        QTest::newRow("test server in test mode") << "http://localhost:3000/index.html?page=MainPage" << true << true;
        QTest::newRow("test server, other page") << "http://LOCALHOST:3000/user.html" << true << true;
        QTest::newRow("test host, other port") << "http://localhost:3001/index.html" << true << false;
        QTest::newRow("test host, other scheme") << "https://localhost:3000/index.html" << true << false;
        QTest::newRow("remote site in test mode") << "https://example.org/" << true << false;
        QTest::newRow("local pages in test mode") << web + "/mainpage/index.html" << true << true;
    }

    // The web engine runs without its sandbox: only our pages are shown.
    void pageAddressRule()
    {
        QFETCH(QString, url);
        QFETCH(bool, testMode);
        QFETCH(bool, allowed);
        Jxen::JxConfigManager::instance()->setTest(testMode);
        Jxen::JxConfigManager::instance()->setValue(QStringLiteral("server/testPageUrl"),
                                                    QStringLiteral("http://localhost:3000/index.html"));
        const bool result = JxWebEngine::isAllowedPageUrl(QUrl(url));
        Jxen::JxConfigManager::instance()->setTest(false);
        QCOMPARE(result, allowed);
    }

    void bridgeCarriesMessagesBothWays()
    {
        auto* engine = JxWebEngine::install();
        JxWebView* view = engine->createWebEngineView(QUrl(pageUrl("MainPage")));
        QVERIFY(view);
        JxWebCommon* bridge = engine->getWebCommon("MainPage");
        QVERIFY(bridge);
        QCOMPARE(engine->getWebCommon(pageUrl("MainPage")), bridge);
        QCOMPARE(engine->getWebEngineView(bridge), static_cast<QWebEngineView*>(view));
        QCOMPARE(view->m_webCommon.data(), bridge);

        QSignalSpy received(bridge, &JxWebCommon::recvFromJs);
        QSignalSpy guide(bridge, &JxWebCommon::sigSubGuide);
        view->resize(400, 300);
        view->show();
        if (!testsupport::waitUntil([&] { return received.count() >= 1; }, 60000))
            QSKIP("the web engine does not start in this environment");
        QCOMPARE(received.at(0).at(0).toString(), QStringLiteral("ready"));
        QCOMPARE(received.at(0).at(1).toString(), QStringLiteral("test page"));
        QVERIFY(testsupport::waitForSignal(guide, 1, 10000));
        QCOMPARE(guide.at(0).at(0).toString(), QStringLiteral("{\"2\":{\"step\":2}}"));
        QVERIFY(!engine->getLoadStatue());

        bridge->sendToJs("heartbeat", "");
        bridge->setGuide(true);
        bridge->setProjectName("My project");
        QVERIFY(testsupport::waitUntil([&] { return received.count() >= 4; }, 10000));
        QStringList texts;
        for (const auto& args : received)
            texts << args.at(0).toString() + ":" + args.at(1).toString();
        QVERIFY(texts.contains("echo:heartbeat|"));
        QVERIFY(texts.contains("echo:setGuide|{\"extra\":false,\"on\":true}"));
        QVERIFY(texts.contains("projectName:My project|My project"));

        // A message addressed to the page by name reaches its bridge.
        JxWebCommon shared;
        received.clear();
        shared.sendMsgToWeb("MainPage", "titlerbarClick", "2");
        QVERIFY(testsupport::waitUntil([&] { return received.count() >= 1; }, 10000));
        QCOMPARE(received.at(0).at(1).toString(), QStringLiteral("titlerbarClick|2"));

        QSignalSpy cleared(engine, &JxWebEngine::clearChannel);
        // A closed page's keys still lead to its bridge while they are announced.
        QList<JxWebCommon*> bridgesDuringClear;
        connect(engine, &JxWebEngine::clearChannel, this,
                [&](const QString& key) { bridgesDuringClear << engine->getWebCommon(key); });
        engine->closeWebEngineView("MainPage");
        disconnect(engine, &JxWebEngine::clearChannel, this, nullptr);
        QVERIFY(!engine->getWebCommon("MainPage"));
        QVERIFY(!engine->getWebCommon(pageUrl("MainPage")));
        QCOMPARE(cleared.count(), 2);
        QCOMPARE(bridgesDuringClear, QList<JxWebCommon*>({bridge, bridge}));
        QVERIFY(engine->getLoadStatue());
    }

    // The shipped page script: queued messages, program messages to the
    // page's handlers and the heartbeat answer.
    void pageScriptCarriesMessagesAndAnswersHeartbeat()
    {
        QVERIFY(QDir().mkpath(dir.filePath("web/common")));
        QFile::remove(dir.filePath("web/common/webcommon.js"));
        QVERIFY(QFile::copy(testsupport::sourcePath(QStringLiteral("resources/web/common/webcommon.js")),
                            dir.filePath("web/common/webcommon.js")));
        QFile page(dir.filePath("web/scripted.html"));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write(
            "<!doctype html><html><head>\n"
            "<script src=\"qrc:///qtwebchannel/qwebchannel.js\"></script>\n"
            "<script src=\"common/webcommon.js\"></script>\n"
            "<script>\n"
            "dorvikBridge.send('early', { n: 1 });\n"
            "dorvikBridge.on('ping', function (payload) { dorvikBridge.send('pong', payload); });\n"
            "</script></head><body></body></html>\n");
        page.close();

        auto* engine = JxWebEngine::install();
        std::unique_ptr<JxWebView> view(
            engine->createWebEngineView(QUrl::fromLocalFile(dir.filePath("web/scripted.html"))));
        JxWebCommon* bridge = view->m_webCommon.data();
        QSignalSpy received(bridge, &JxWebCommon::recvFromJs);
        view->resize(300, 200);
        view->show();
        if (!testsupport::waitUntil([&] { return received.count() >= 1; }, 60000))
            QSKIP("the web engine does not start in this environment");
        QCOMPARE(received.at(0).at(0).toString(), QStringLiteral("early"));
        QCOMPARE(received.at(0).at(1).toString(), QStringLiteral("{\"n\":1}"));
        bridge->sendToJs("ping", "abc");
        bridge->sendToJs("heartbeat", "");
        QVERIFY(testsupport::waitUntil([&] { return received.count() >= 3; }, 10000));
        QCOMPARE(received.at(1).at(0).toString() + "|" + received.at(1).at(1).toString(), QStringLiteral("pong|abc"));
        QCOMPARE(received.at(2).at(0).toString() + "|" + received.at(2).at(1).toString(), QStringLiteral("heartbeat|"));
    }

    void viewsShowOnlyOurPages()
    {
        auto* engine = JxWebEngine::install();
        const QUrl outside = QUrl::fromLocalFile(dir.filePath("webx/index.html"));

        // A view made for another address loads nothing.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^web view: refused to load"));
        std::unique_ptr<JxWebView> refused(engine->createWebEngineView(outside));
        QVERIFY(refused->url().isEmpty());

        // A shown page cannot be navigated away to another address.
        std::unique_ptr<JxWebView> view(engine->createWebEngineView(QUrl(pageUrl("Guarded"))));
        auto* page = qobject_cast<JxWebPage*>(view->page());
        QVERIFY(page);
        QSignalSpy loaded(view.get(), &QWebEngineView::loadFinished);
        view->resize(300, 200);
        view->show();
        if (!testsupport::waitForSignal(loaded, 1, 60000))
            QSKIP("the web engine does not start in this environment");
        QVERIFY(loaded.at(0).at(0).toBool());
        QSignalSpy refusedNavigation(page, &JxWebPage::navigationRefused);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^web view: refused to load"));
        page->runJavaScript(QStringLiteral("location.href = '%1';").arg(outside.toString()));
        QVERIFY(testsupport::waitForSignal(refusedNavigation, 1, 10000));
        QCOMPARE(refusedNavigation.at(0).at(0).toUrl(), outside);
        QCOMPARE(view->url(), QUrl(pageUrl("Guarded")));
    }

    // A view deleted by its owner (not through closeWebEngineView) leaves
    // the registry under both its keys; the other views stay.
    void deletedViewLeavesRegistry()
    {
        auto* engine = JxWebEngine::install();
        auto* gone = engine->createWebEngineView(QUrl(pageUrl("Gone")));
        std::unique_ptr<JxWebView> kept(engine->createWebEngineView(QUrl(pageUrl("Kept"))));
        QCOMPARE(engine->getWebView("Gone"), gone);
        QSignalSpy cleared(engine, &JxWebEngine::clearChannel);
        QStringList seenDuringClear;
        connect(engine, &JxWebEngine::clearChannel, this, [&](const QString& key) {
            if (engine->getWebView(key))
                seenDuringClear << key;
        });

        delete gone;

        QStringList clearedKeys;
        for (const auto& args : cleared)
            clearedKeys << args.at(0).toString();
        clearedKeys.sort();
        QStringList want{pageUrl("Gone"), QStringLiteral("Gone")};
        want.sort();
        QCOMPARE(clearedKeys, want);
        QVERIFY(seenDuringClear.isEmpty());
        QVERIFY(!engine->keys().contains("Gone"));
        QVERIFY(!engine->getWebView(pageUrl("Gone")));
        QCOMPARE(engine->getWebView("Kept"), kept.get());
        QCOMPARE(engine->getWebEngineView(kept->m_webCommon.data()), static_cast<QWebEngineView*>(kept.get()));
        disconnect(engine, &JxWebEngine::clearChannel, this, nullptr);
    }

    void poolKeepsOneViewPerUrlAndEvicts()
    {
        QWidget window;
        WebViewPool pool(nullptr, 2);
        QSignalSpy exceeded(&pool, &WebViewPool::memoryThresholdExceeded);
        bool created = false;
        JxWebView* a = pool.acquire(pageUrl("A"), &window, created);
        QVERIFY(created);
        QVERIFY(a->m_webCommon);
        QCOMPARE(JxWebEngine::install()->getWebCommon("A"), a->m_webCommon.data());
        QCOMPARE(pool.acquire(pageUrl("A"), &window, created), a);
        QVERIFY(!created);
        QCOMPARE(pool.getContainer(pageUrl("A"))->parentWidget(), &window);

        pool.showView(pageUrl("B"), &window, QRect(0, 0, 200, 100));
        QCOMPARE(pool.getContainer(pageUrl("B"))->geometry(), QRect(0, 0, 200, 100));
        QCOMPARE(pool.currentUrl(), pageUrl("B"));
        pool.release(pageUrl("A"));
        QVERIFY(pool.getContainer(pageUrl("A"))->isHidden());
        QCOMPARE(exceeded.count(), 0);

        // A third view passes the capacity: the released one goes.
        pool.preload(pageUrl("C"));
        QCOMPARE(exceeded.count(), 1);
        QCOMPARE(pool.liveViewCount(), 2);
        QVERIFY(!pool.getWebViewFromUrl(pageUrl("A")));
        QVERIFY(pool.getWebViewFromUrl(pageUrl("B")));
        QVERIFY(pool.m_urls.contains(pageUrl("C")));

        pool.closeView();
        QVERIFY(!pool.getWebViewFromUrl(pageUrl("B")));
        QVERIFY(pool.currentUrl().isEmpty());
    }

    // At the end of the program every view goes at once, also one its owner
    // moved out of the container into a layout of its own.
    void closeAllDeletesEveryViewNow()
    {
        QWidget window;
        QWidget elsewhere(&window);
        WebViewPool pool(nullptr, 4);
        QPointer<JxWebView> moved = pool.showView(pageUrl("M"), &window, QRect(0, 0, 100, 100));
        QPointer<QWidget> movedContainer = pool.getContainer(pageUrl("M"));
        moved->setParent(&elsewhere);
        bool created = false;
        QPointer<JxWebView> kept = pool.acquire(pageUrl("K"), &window, created);
        QVERIFY(moved && kept && movedContainer);

        pool.closeAll();
        QVERIFY(!moved);
        QVERIFY(!kept);
        QVERIFY(!movedContainer);
        QCOMPARE(pool.liveViewCount(), 0);
        QVERIFY(pool.currentUrl().isEmpty());
        QVERIFY(!JxWebEngine::install()->getWebCommon("M"));
    }
};

DORVIK_TEST_WEB_MAIN(TestAppbaseWeb)

#include "tst_appbase_web.moc"
