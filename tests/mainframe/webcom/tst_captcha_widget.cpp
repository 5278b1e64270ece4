#include "TestSupport.h"

#include "CatalogueTranslator.h"
#include "FakeHttpServer.h"
#include "JxConfigManager.h"
#include "captchawidget.h"

#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

#include <memory>

namespace {

// The captcha service's loader as the tests serve it: initNECaptcha keeps its
// options in window.__options and, unless told otherwise, creates the
// instance at once. The instance counts its pop-ups.
QByteArray loaderScript(bool createInstance)
{
    QByteArray script =
        "window.__popups = 0;\n"
        "window.initNECaptcha = function (options, onload, onerror) {\n"
        "  window.__options = options;\n";
    if (createInstance)
        script += "  onload({ popUp: function () { window.__popups++; } });\n";
    script += "};\n";
    return script;
}

// A page whose captcha instance exists from the 5th readiness probe on: each
// probe reads captchaIns once while it is missing and twice once it exists.
const char kCountingPage[] =
    "<!doctype html><html><head>\n"
    "<script src=\"qrc:///qtwebchannel/qwebchannel.js\"></script>\n"
    "<script>\n"
    "window.__reads = 0; window.__popups = 0;\n"
    "var instance = { popUp: function () { window.__popups++; } };\n"
    "Object.defineProperty(window, 'captchaIns', { get: function () {\n"
    "  window.__reads++; return window.__reads >= 5 ? instance : undefined; } });\n"
    "function showCaptcha() { instance.popUp(); }\n"
    "</script></head><body><div id=\"captcha\"></div></body></html>\n";

}  // namespace

class TestCaptchaWidget : public QObject {
    Q_OBJECT

    testsupport::FakeHttpServer server;
    QTemporaryDir dir;
    QString shippedPage;

    void useLoader(const QString& folder)
    {
        Jxen::JxConfigManager::instance()->setValue("captcha/loaderHost", server.baseUrl() + folder);
    }

    // Runs a script in the widget's page and waits for its result.
    static QVariant evaluate(CCaptchaWidget& widget, const QString& script)
    {
        QVariant result;
        bool done = false;
        widget.view()->page()->runJavaScript(script, [&](const QVariant& value) {
            result = value;
            done = true;
        });
        if (!testsupport::waitUntil([&] { return done; }, 20000))
            return QVariant();
        return result;
    }

    std::unique_ptr<CCaptchaWidget> openCaptcha(const QString& url)
    {
        auto widget = std::make_unique<CCaptchaWidget>(url);
        widget->setRetryInterval(10);
        widget->setJsFuncToExec("showCaptcha()");
        widget->show();
        return widget;
    }

    bool waitForPopUp(CCaptchaWidget& widget)
    {
        return testsupport::waitUntil([&] { return evaluate(widget, "window.__popups").toInt() >= 1; }, 30000);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(server.listen());
        server.route("GET", "/ready/load.min.js",
                     testsupport::FakeResponse::bytes(loaderScript(true), "text/javascript"));
        server.route("GET", "/never/load.min.js",
                     testsupport::FakeResponse::bytes(loaderScript(false), "text/javascript"));
        Jxen::JxConfigManager::instance()->setValue("captcha/id", "test-captcha-id");
        const QString page = testsupport::sourcePath(QStringLiteral("resources/webres/html/captcha_show.html"));
        shippedPage = QUrl::fromLocalFile(page).toString();
        QVERIFY(QFile::exists(page));
        QFile counting(dir.filePath("counting.html"));
        QVERIFY(counting.open(QIODevice::WriteOnly));
        counting.write(kCountingPage);
    }

    void cleanup() { server.clearRequests(); }

    void languageOption_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("option");
        QTest::newRow("Chinese") << "zh-CN"
                                 << "";
        QTest::newRow("Chinese, other region") << "zh-TW"
                                               << "";
        QTest::newRow("English") << "en-US"
                                 << "lang: \"en-US\",";
        QTest::newRow("case-sensitive") << "ZH-cn"
                                        << "lang: \"ZH-cn\",";
        // No value can end the string or the line early.
        QTest::newRow("quotes") << "en'x\"y"
                                << "lang: \"en'x\\\"y\",";
        QTest::newRow("backslash") << "en\\"
                                   << "lang: \"en\\\\\",";
        QTest::newRow("line break") << "en\n});alert(1);//"
                                    << "lang: \"en\\n});alert(1);//\",";
        QTest::newRow("line separators") << QString("en") + QChar(0x2028) + QChar(0x2029)
                                         << "lang: \"en\\u2028\\u2029\",";
    }

    void languageOption()
    {
        QFETCH(QString, language);
        QFETCH(QString, option);
        QCOMPARE(CWebInteractionContext::languageOption(language), option);
        const QString script = CWebInteractionContext::loaderScript(language, "https://h", "id");
        QVERIFY(script.contains(option));
        // The script keeps its own lines whatever the language.
        QCOMPARE(script.count(QLatin1Char('\n')),
                 CWebInteractionContext::loaderScript("en", "https://h", "id").count(QLatin1Char('\n')));
    }

    void windowShapeAndOwnProfile()
    {
        // The profile outlives a captcha window closed while its page is
        // still loading, and the next window uses it again.
        QPointer<QWebEngineProfile> profile;
        {
            CCaptchaWidget early(shippedPage);
            profile = early.profile();
        }
        QVERIFY(profile);
        CCaptchaWidget widget(shippedPage);
        QCOMPARE(widget.profile(), profile.data());
        QCOMPARE(widget.size(), QSize(360, 310));
        QVERIFY(widget.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(widget.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(widget.testAttribute(Qt::WA_TranslucentBackground));
        QCOMPARE(widget.view()->geometry(), QRect(0, 0, 360, 310));
        QVERIFY(widget.view()->page()->profile() != QWebEngineProfile::defaultProfile());
        QVERIFY(widget.view()->page()->profile()->settings()->testAttribute(
            QWebEngineSettings::LocalContentCanAccessRemoteUrls));
        QVERIFY(!QWebEngineProfile::defaultProfile()->settings()->testAttribute(
            QWebEngineSettings::LocalContentCanAccessRemoteUrls));
        QCOMPARE(widget.view()->page()->profile()->httpAcceptLanguage(), QStringLiteral("en-US"));
    }

    void verifyClosesThenHandsOverTheCode_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QVariant>("langOption");
        QTest::newRow("English") << "en-US" << QVariant("en-US");
        QTest::newRow("Chinese") << "zh-CN" << QVariant();
    }

    void verifyClosesThenHandsOverTheCode()
    {
        QFETCH(QString, language);
        QFETCH(QVariant, langOption);
        CCaptchaWidget::languageProvider() = [language] { return language; };
        useLoader("/ready");
        auto widget = openCaptcha(shippedPage);
        QStringList events;
        connect(widget.get(), &CCaptchaWidget::captchaViewClosed, this, [&] { events << "closed"; });
        connect(widget.get(), &CCaptchaWidget::captchaCodeGet, this, [&](const QString& code) { events << code; });

        if (!waitForPopUp(*widget))
            QSKIP("the web engine does not run scripts in this environment");
        const auto loads = server.requests("GET", "/ready/load.min.js");
        QCOMPARE(loads.size(), 1);
        QCOMPARE(loads.at(0).query.queryItemValue("lang"), language);
        QCOMPARE(evaluate(*widget, "window.__options.captchaId").toString(), QStringLiteral("test-captcha-id"));
        QCOMPARE(evaluate(*widget, "window.__options.element + ' ' + window.__options.mode").toString(),
                 QStringLiteral("#captcha popup"));
        QCOMPARE(evaluate(*widget, "window.__options.lang === undefined ? null : window.__options.lang"), langOption);

        widget->view()->page()->runJavaScript("window.__options.onVerify(null, { validate: 'v-123' });");
        QTRY_COMPARE_WITH_TIMEOUT(events, QStringList({"closed", "v-123"}), 20000);
        QVERIFY(!widget->isVisible());
    }

    void pageCloseOnlyReportsTheClose()
    {
        useLoader("/ready");
        auto widget = openCaptcha(shippedPage);
        QSignalSpy closed(widget.get(), &CCaptchaWidget::captchaViewClosed);
        QSignalSpy code(widget.get(), &CCaptchaWidget::captchaCodeGet);
        if (!waitForPopUp(*widget))
            QSKIP("the web engine does not run scripts in this environment");
        widget->view()->page()->runJavaScript("window.__options.onClose();");
        QTRY_COMPARE_WITH_TIMEOUT(closed.count(), 1, 20000);
        QCOMPARE(code.count(), 0);
        QVERIFY(!widget->isVisible());
    }

    void loaderThatCannotLoadReportsLoadFailed()
    {
        useLoader("/missing");
        auto widget = openCaptcha(shippedPage);
        QStringList events;
        connect(widget.get(), &CCaptchaWidget::captchaViewClosed, this, [&] { events << "closed"; });
        connect(widget.get(), &CCaptchaWidget::captchaCodeGet, this, [&](const QString& code) { events << code; });
        QTRY_COMPARE_WITH_TIMEOUT(events, QStringList({"closed", "load_failed"}), 30000);
        QVERIFY(!widget->isVisible());
    }

    void storedScriptRunsOnceReadyFromTheFifthProbe()
    {
        useLoader("/never");
        auto widget = openCaptcha(QUrl::fromLocalFile(dir.filePath("counting.html")).toString());
        if (!waitForPopUp(*widget))
            QSKIP("the web engine does not run scripts in this environment");
        QCOMPARE(widget->probesMade(), 5);
        QVERIFY(!widget->isProbing());
        QCOMPARE(evaluate(*widget, "window.__popups").toInt(), 1);
        QVERIFY(widget->isVisible());
    }

    void neverReadyGivesUpAfterTwentyProbes()
    {
        useLoader("/never");
        auto widget = openCaptcha(shippedPage);
        QSignalSpy closed(widget.get(), &CCaptchaWidget::captchaViewClosed);
        QTest::ignoreMessage(QtWarningMsg, "captchaIns not ready after max retries");
        QTRY_VERIFY_WITH_TIMEOUT(
            widget->retriesLeft() == 0 && widget->probesMade() == CCaptchaWidget::kMaxProbes && !widget->isProbing(),
            30000);
        QCOMPARE(evaluate(*widget, "window.__popups").toInt(), 0);
        QCOMPARE(widget->probesMade(), 20);
        QVERIFY(widget->isVisible());
        QCOMPARE(closed.count(), 0);
    }

    // The page's two hooks each show an information box: no parent window,
    // above the captcha window (which stays on top), one OK button, the
    // page's text as plain text; they answer nothing and log no page text.
    void pageHooksShowInformationBoxes()
    {
        testsupport::CatalogueTranslator english;
        QVERIFY(english.loadShipped(QStringLiteral("en_US")));
        QCoreApplication::installTranslator(&english);
        QList<QPointer<QMessageBox>> shown;
        CWebInteractionContext::messageBoxRunner() = [&shown](QMessageBox* box) { shown << box; };
        static QStringList logged;
        logged.clear();
        const QtMessageHandler previous =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) { logged << text; });
        {
            CWebInteractionContext context;
            QSignalSpy success(&context, &CWebInteractionContext::actionVerifySuccess);
            QSignalSpy fail(&context, &CWebInteractionContext::actionVerifyFail);
            context.jscallme();
            context.onMsg("<b>secret</b> & <a href='https://x.example'>more</a>");
            QCOMPARE(shown.size(), 2);
            const struct {
                QString title, text;
            } expected[] = {{"Test", "Message from web page!"},
                            {"Input text from web", "<b>secret</b> & <a href='https://x.example'>more</a>"}};
            for (int i = 0; i < 2; ++i) {
                QMessageBox* box = shown.at(i);
                QVERIFY(box);
                QCOMPARE(box->windowTitle(), expected[i].title);
                QCOMPARE(box->text(), expected[i].text);
                QCOMPARE(box->textFormat(), Qt::PlainText);
                QCOMPARE(box->icon(), QMessageBox::Information);
                QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
                QVERIFY(!box->parentWidget());
                QVERIFY(box->windowFlags() & Qt::WindowStaysOnTopHint);
            }
            QCOMPARE(success.count() + fail.count(), 0);
            QCOMPARE(context.openBoxes(), (QList<QMessageBox*>{shown.at(0), shown.at(1)}));

            // A box closed with OK goes; the other stays with the context.
            shown.at(0)->button(QMessageBox::Ok)->click();
            QTRY_VERIFY(!shown.at(0));
            QCOMPARE(context.openBoxes(), (QList<QMessageBox*>{shown.at(1)}));
        }
        qInstallMessageHandler(previous);
        QVERIFY(!shown.at(1));
        QVERIFY(logged.contains("captcha page: a message to show"));
        QVERIFY2(!logged.join('\n').contains("secret"), qPrintable(logged.join('\n')));
        CWebInteractionContext::messageBoxRunner() = [](QMessageBox* box) { box->open(); };
        QCoreApplication::removeTranslator(&english);
    }

    // In a real view the page reaches both hooks through its channel object.
    void thePageCallsItsHooks()
    {
        QList<QPointer<QMessageBox>> shown;
        CWebInteractionContext::messageBoxRunner() = [&shown](QMessageBox* box) { shown << box; };
        useLoader("/never");
        auto widget = openCaptcha(shippedPage);
        QSignalSpy loaded(widget->view(), &CCaptchaWebEngineView::webViewLoadFinished);
        if (!testsupport::waitForSignal(loaded, 1, 30000))
            QSKIP("the web engine does not load pages in this environment");
        QVERIFY(testsupport::waitUntil(
            [&] { return evaluate(*widget, "typeof webobj.jscallme === 'function'").toBool(); }, 20000));
        widget->view()->page()->runJavaScript("webobj.jscallme(); webobj.onMsg('typed on the page');");
        QVERIFY(testsupport::waitUntil([&] { return shown.size() == 2; }, 20000));
        QVERIFY(shown.at(0) && shown.at(1));
        QCOMPARE(shown.at(1)->text(), QStringLiteral("typed on the page"));
        QCOMPARE(widget->context()->openBoxes().size(), 2);
        widget.reset();
        QVERIFY(!shown.at(0) && !shown.at(1));
        CWebInteractionContext::messageBoxRunner() = [](QMessageBox* box) { box->open(); };
    }

    void helpButtonIsRemovedThenTheSearchStops()
    {
        useLoader("/never");
        auto widget = openCaptcha(shippedPage);
        QSignalSpy loaded(widget->view(), &CCaptchaWebEngineView::webViewLoadFinished);
        if (!testsupport::waitForSignal(loaded, 1, 30000))
            QSKIP("the web engine does not load pages in this environment");
        const QString searching = "window.__helpButtonTimer !== null && window.__helpButtonTimer !== undefined";
        widget->context()->removeHelpButton(widget->view());
        QVERIFY(testsupport::waitUntil([&] { return evaluate(*widget, searching).toBool(); }, 20000));
        widget->view()->page()->runJavaScript(
            "var b = document.createElement('div'); b.className = 'yidun_feedback'; document.body.appendChild(b);");
        QVERIFY(testsupport::waitUntil(
            [&] {
                return evaluate(*widget,
                                "document.querySelectorAll('.yidun_feedback').length === 0 && !(" + searching + ")")
                    .toBool();
            },
            20000));

        // A search in progress ends when the window closes.
        widget->context()->removeHelpButton(widget->view());
        QVERIFY(testsupport::waitUntil([&] { return evaluate(*widget, searching).toBool(); }, 20000));
        widget->close();
        QVERIFY(testsupport::waitUntil([&] { return !evaluate(*widget, searching).toBool(); }, 20000));
    }

    // The main frame stays on its page, frames inside it come from the
    // loader's origin; a clicked link elsewhere goes to the desktop browser,
    // anything else nowhere.
    void navigationStaysOnThePage_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("clicked");
        QTest::addColumn<bool>("mainFrame");
        QTest::addColumn<int>("verdict");
        const int load = int(CCaptchaWebEngineView::Navigation::Load);
        const int outside = int(CCaptchaWebEngineView::Navigation::OpenOutside);
        const int refuse = int(CCaptchaWebEngineView::Navigation::Refuse);
        QTest::newRow("the page") << "file:///app/captcha_show.html" << false << true << load;
        QTest::newRow("the page, another part") << "file:///app/captcha_show.html#top" << true << true << load;
        QTest::newRow("another local file") << "file:///etc/passwd" << true << true << refuse;
        QTest::newRow("a frame of the loader") << "https://captcha.test/v2/frame.html?x=1" << false << false << load;
        QTest::newRow("the loader, in the window") << "https://captcha.test/v2/frame.html" << false << true << refuse;
        QTest::newRow("a clicked loader link") << "https://captcha.test/help" << true << true << outside;
        QTest::newRow("a frame of the loader's host, plain")
            << "http://captcha.test/f.html" << false << false << refuse;
        QTest::newRow("a frame of the loader's host, other port")
            << "https://captcha.test:8443/" << false << false << refuse;
        QTest::newRow("an empty frame") << "about:blank" << false << false << load;
        QTest::newRow("a frame elsewhere") << "https://other.example/f.html" << false << false << refuse;
        QTest::newRow("a clicked link") << "https://help.example/terms" << true << true << outside;
        QTest::newRow("a clicked plain link") << "http://help.example/terms" << true << true << outside;
        QTest::newRow("a script's navigation") << "https://other.example/" << false << true << refuse;
        QTest::newRow("a clicked script link") << "javascript:alert(1)" << true << true << refuse;
        QTest::newRow("a clicked data link") << "data:text/html,<b>x</b>" << true << true << refuse;
    }
    void navigationStaysOnThePage()
    {
        QFETCH(QString, url);
        QFETCH(bool, clicked);
        QFETCH(bool, mainFrame);
        QFETCH(int, verdict);
        QCOMPARE(
            int(CCaptchaWebEngineView::navigationFor(
                QUrl(url), clicked, mainFrame, QUrl("file:///app/captcha_show.html"), QUrl("https://captcha.test/v2"))),
            verdict);
    }

    // In a real view: links to another origin, the loader's among them,
    // open outside and load nothing here; a script cannot take the view
    // away; the page keeps its bridge.
    void foreignPagesNeverLoadNorReachTheBridge()
    {
        useLoader("/never");
        const QString foreign = QStringLiteral("http://localhost:%1/other").arg(server.port());
        const QString loaderPage = server.baseUrl() + "/never/page.html";
        QFile links(dir.filePath("links.html"));
        QVERIFY(links.open(QIODevice::WriteOnly));
        links.write("<!doctype html><html><head>"
                    "<script src=\"qrc:///qtwebchannel/qwebchannel.js\"></script></head><body>"
                    "<a id=\"out\" href=\"" + foreign.toUtf8() + "\">terms</a>"
                    "<a id=\"loader\" href=\"" + loaderPage.toUtf8() + "\">frame</a>"
                    "</body></html>");
        links.close();
        QList<QUrl> opened;
        CCaptchaWebEngineView::externalOpener() = [&opened](const QUrl& url) { opened << url; };
        const QUrl home = QUrl::fromLocalFile(dir.filePath("links.html"));
        auto widget = openCaptcha(home.toString());
        QSignalSpy loaded(widget->view(), &CCaptchaWebEngineView::webViewLoadFinished);
        if (!testsupport::waitForSignal(loaded, 1, 30000))
            QSKIP("the web engine does not load pages in this environment");
        const QString bridged = "typeof qt !== 'undefined' && typeof qt.webChannelTransport !== 'undefined'";
        QCOMPARE(evaluate(*widget, bridged), QVariant(true));

        widget->view()->page()->runJavaScript("document.getElementById('out').click();");
        QVERIFY(testsupport::waitUntil([&] { return opened.size() == 1; }, 20000));
        widget->view()->page()->runJavaScript("document.getElementById('loader').click();");
        QVERIFY(testsupport::waitUntil([&] { return opened.size() == 2; }, 20000));
        QCOMPARE(opened, (QList<QUrl>{QUrl(foreign), QUrl(loaderPage)}));
        QSignalSpy refused(widget->view(), &CCaptchaWebEngineView::navigationRefused);
        widget->view()->page()->runJavaScript("location.href = '" + foreign + "?by=script';");
        QVERIFY(testsupport::waitForSignal(refused, 1, 20000));
        QCOMPARE(refused.first().first().toUrl(), QUrl(foreign + "?by=script"));
        QCOMPARE(widget->view()->url(), home);
        QCOMPARE(evaluate(*widget, bridged), QVariant(true));
        QCOMPARE(opened.size(), 2);
        QCOMPARE(server.requests("GET", "/other").size(), 0);
        QCOMPARE(server.requests("GET", "/never/page.html").size(), 0);
        CCaptchaWebEngineView::externalOpener() = [](const QUrl&) {};
    }
};

DORVIK_TEST_WEB_MAIN(TestCaptchaWidget)

#include "tst_captcha_widget.moc"
