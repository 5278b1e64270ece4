#include "TestSupport.h"

#include "JxWebCommon.h"
#include "JxWebEngine.h"
#include "JxWebView.h"
#include "WebViewPool.h"

#include <QFile>
#include <QTemporaryDir>
#include <QWebEnginePage>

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

    QTemporaryDir dir;
    QString pageUrl(const QString& name) const
    {
        return QUrl::fromLocalFile(dir.filePath("index.html")).toString() + "?page=" + name;
    }

private slots:
    void initTestCase()
    {
        QFile f(dir.filePath("index.html"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(kPage);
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
        engine->closeWebEngineView("MainPage");
        QVERIFY(!engine->getWebCommon("MainPage"));
        QVERIFY(!engine->getWebCommon(pageUrl("MainPage")));
        QCOMPARE(cleared.count(), 2);
        QVERIFY(engine->getLoadStatue());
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
};

int main(int argc, char** argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox --disable-gpu");
    testsupport::prepareTestEnvironment();
    QApplication app(argc, argv);
    testsupport::nameApplication();
    TestAppbaseWeb tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_appbase_web.moc"
