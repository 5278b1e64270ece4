// The embedded pages in real web views with the real message router: each
// page loads without a script error, its controls (clicked on the page's own
// elements) reach the router as the messages it reads, the program's
// messages change what the page shows, bad data leaves it usable, and the
// round trips of the heartbeat, the make panel, the message box and the
// request cipher work end to end.

#include "TestSupport.h"
#include "ScriptProblems.h"

#include "FakeWebComHost.h"
#include "JxConfigManager.h"
#include "JxWebCommon.h"
#include "JxWebEngine.h"
#include "JxWebView.h"
#include "jxwebcommgr.h"

#include <QFileInfo>
#include <QDesktopServices>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QUrlQuery>
#include <QWebEnginePage>

#include <map>
#include <memory>

namespace {

// The frame's part of the host: messages for a named page reach that page's
// bridge, and a message box's content goes to the message box page, as the
// main window posts it.
class PageHost : public FakeWebComHost {
public:
    void sendMsg(const QString& page, const QString& method, const QString& payload) override
    {
        FakeWebComHost::sendMsg(page, method, payload);
        if (JxWebCommon* bridge = JxWebEngine::install()->getWebCommon(page))
            bridge->sendToJs(method, payload);
    }
    void showMsgBox(const QString& description) override
    {
        FakeWebComHost::showMsgBox(description);
        const QJsonObject box = QJsonDocument::fromJson(description.toUtf8()).object();
        if (JxWebCommon* bridge = JxWebEngine::install()->getWebCommon(QStringLiteral("MsgBox")))
            bridge->sendToJs(QStringLiteral("MsgBoxInfo"), box.value(QLatin1String("contentText")).toString());
    }
};

struct Page {
    std::unique_ptr<JxWebView> view;
    JxWebCommon* bridge = nullptr;
    // Every message the page sent, as "name|data".
    QStringList sent;
};

}  // namespace

class TestWebPages : public QObject {
    Q_OBJECT

    PageHost host;
    std::unique_ptr<JxWebComMgr> router;
    std::map<QString, Page> pages;
    QList<QUrl> openedUrls;

    // The pages as the build puts them beside the program (with the texts it
    // writes from the program's translations).
    static QString webCopy() { return qEnvironmentVariable("DORVIK_WEB_COPY"); }

    static QUrl pageUrl(const QString& name)
    {
        QUrl url = QUrl::fromLocalFile(webCopy() + QStringLiteral("/mainpage/index.html"));
        url.setQuery(QStringLiteral("page=") + name);
        return url;
    }

    // The page of that name, loaded and connected to the router on first use.
    Page& page(const QString& name)
    {
        Page& page = pages[name];
        if (page.view)
            return page;
        page.view.reset(JxWebEngine::install()->createWebEngineView(pageUrl(name)));
        page.bridge = page.view->m_webCommon.data();
        Page* self = &page;
        connect(page.bridge, &JxWebCommon::recvFromJs, this,
                [self](const QString& method, const QString& data) { self->sent << method + "|" + data; });
        QSignalSpy ready(page.bridge, &JxWebCommon::jsInit);
        router->connectWebcom(page.bridge);
        page.view->resize(1000, 700);
        page.view->show();
        if (!testsupport::waitForSignal(ready, 1, 90000))
            qWarning() << name << "did not announce itself";
        return page;
    }

    // The page in the language until the guard goes, then in English again.
    [[nodiscard]] auto inLanguage(Page& shown, const QString& language)
    {
        shown.bridge->m_textLanguage = language;
        shown.bridge->setLanguage(language);
        return qScopeGuard([&shown] {
            shown.bridge->m_textLanguage.clear();
            shown.bridge->setLanguage(QStringLiteral("en_US"));
        });
    }

    QVariant evalJs(const QString& name, const QString& script)
    {
        auto result = std::make_shared<std::pair<bool, QVariant>>(false, QVariant());
        page(name).view->page()->runJavaScript(script, [result](const QVariant& value) {
            result->first = true;
            result->second = value;
        });
        testsupport::waitUntil([&] { return result->first; }, 20000);
        return result->second;
    }

    bool waitJs(const QString& name, const QString& expression, const QString& expected, QString* last = nullptr)
    {
        QString value;
        const bool ok = testsupport::waitUntil(
            [&] {
                value = evalJs(name, expression).toString();
                return value == expected;
            },
            15000);
        if (last)
            *last = value;
        return ok;
    }

    bool waitForCall(const QString& start)
    {
        return testsupport::waitUntil(
            [&] {
                for (const QString& call : qAsConst(host.calls))
                    if (call.startsWith(start))
                        return true;
                return false;
            },
            15000);
    }

    QStringList makeVerbsCalled() const
    {
        QStringList verbs;
        for (const QString& call : host.calls) {
            if (!call.startsWith(QLatin1String("onMakeView:")))
                continue;
            const QString json = call.mid(11, call.lastIndexOf(',') - 11);
            verbs << QJsonDocument::fromJson(json.toUtf8()).object().value(QLatin1String("id")).toString();
        }
        return verbs;
    }

    QString makeVerbCall(const QString& verb) const
    {
        for (const QString& call : host.calls)
            if (call.startsWith(QStringLiteral("onMakeView:{\"id\":\"%1\"").arg(verb)))
                return call;
        return QString();
    }

    // The JSON object a make verb's "data" text carries (the first call of the verb).
    QJsonObject makeVerbData(const QString& verb) const
    {
        const QString call = makeVerbCall(verb);
        const QJsonObject message = QJsonDocument::fromJson(call.mid(11, call.lastIndexOf(',') - 11).toUtf8()).object();
        return QJsonDocument::fromJson(message.value("data").toString().toUtf8()).object();
    }

    static QString click(const QString& selector)
    {
        return QStringLiteral("document.querySelector(\"%1\").click()").arg(selector);
    }

    // The views of the main page now visible.
    static QString visibleViews()
    {
        return QStringLiteral(
            "['homeView','uploadView','canvasView','makeView'].filter(function (id) {"
            " return !document.getElementById(id).hidden; }).join()");
    }

private slots:
    void openedUrl(const QUrl& url) { openedUrls << url; }

    void initTestCase()
    {
        testsupport::collectScriptProblems();
        QCoreApplication::setApplicationVersion(QStringLiteral("4.5.6"));
        // The pages are read from the build's copy; the engine loads only
        // pages of the web resources folder.
        QVERIFY2(QFile::exists(webCopy() + QStringLiteral("/common/web_texts.js")), "DORVIK_WEB_COPY names no pages");
        Jxen::JxConfigManager::instance()->setValue(QStringLiteral("paths/resources"),
                                                    QFileInfo(webCopy()).absolutePath());
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "openedUrl");
        router = std::make_unique<JxWebComMgr>(nullptr, &host);
        // The heartbeat is driven by hand below.
        router->stopTimer();
        JxWebComLocalProject project;
        project.id = QStringLiteral("5");
        project.localName = QStringLiteral("Alpha");
        project.fileKey = QStringLiteral("/projects/a.json");
        project.updateTime = QStringLiteral("2026-01-02 10:00");
        project.thumbnail = QStringLiteral("iVBORw0KGgo=");
        host.projects << project;
    }

    void cleanupTestCase()
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        pages.clear();
        router.reset();
        testsupport::stopCollectingScriptProblems();
    }

    void pageLoadsWithoutScriptErrors_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* name : {"MainPage", "MsgBox", "TitlePage", "UserInfoPage", "MaterialSetPage"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void pageLoadsWithoutScriptErrors()
    {
        QFETCH(QString, name);
        testsupport::scriptProblems().clear();
        Page& shown = page(name);
        QVERIFY(shown.bridge);
        QCOMPARE(evalJs(name, "document.body.className").toString(), "page-" + name);
        // Its texts are filled in.
        QCOMPARE(evalJs(name,
                        "Array.prototype.filter.call(document.querySelectorAll('[data-i18n]'),"
                        " function (e) { return e.textContent === ''; }).length")
                     .toInt(),
                 0);
        QVERIFY2(testsupport::scriptProblems().isEmpty(), qPrintable(testsupport::scriptProblems().join('\n')));
        for (const QString& message : qAsConst(shown.sent))
            QVERIFY2(!message.startsWith(QLatin1String("log|")), qPrintable(message));
    }

    // The page shows its texts in the program's interface language, from the
    // table the build wrote for it (Arabic too, whose server language is
    // English); a language without a table, or a text missing from it, shows
    // the English text.
    void pageFollowsTheProgramsLanguage_data()
    {
        QTest::addColumn<QString>("textLanguage");
        QTest::addColumn<QString>("serverLanguage");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("direction");
        QTest::newRow("Chinese") << "zh_CN"
                                 << "zh-CN"
                                 << "zh_CN"
                                 << "ltr";
        QTest::newRow("German") << "de"
                                << "de-DE"
                                << "de"
                                << "ltr";
        QTest::newRow("Arabic") << "ar"
                                << "en-US"
                                << "ar"
                                << "rtl";
        QTest::newRow("Portuguese, no table") << "pt"
                                              << "en-US"
                                              << "pt"
                                              << "ltr";
        QTest::newRow("no interface language") << ""
                                               << "de-DE"
                                               << "de"
                                               << "ltr";
    }

    void pageFollowsTheProgramsLanguage()
    {
        QFETCH(QString, textLanguage);
        QFETCH(QString, serverLanguage);
        QFETCH(QString, table);
        QFETCH(QString, direction);
        Page& main = page("MainPage");
        main.bridge->m_textLanguage = textLanguage;
        main.bridge->setLanguage(serverLanguage);
        const QString shownLanguage = (textLanguage.isEmpty() ? serverLanguage : textLanguage).replace('_', '-');
        QVERIFY(waitJs("MainPage", "document.documentElement.lang", shownLanguage));
        // The page reads in the direction of its language.
        QCOMPARE(evalJs("MainPage", "document.documentElement.dir").toString(), direction);
        QCOMPARE(evalJs("MainPage", "getComputedStyle(document.getElementById('newCanvasBtn')).direction").toString(),
                 direction);
        const QString key =
            evalJs("MainPage", "document.getElementById('newCanvasBtn').getAttribute('data-i18n')").toString();
        QVERIFY(!key.isEmpty());
        const QString expected = evalJs("MainPage", QStringLiteral("((window.dorvikWebTables['%1'] || {})['%2'])"
                                                                   " || window.dorvikWebTexts['%2']")
                                                        .arg(table, key))
                                     .toString();
        QVERIFY(!expected.isEmpty());
        QCOMPARE(evalJs("MainPage", "document.getElementById('newCanvasBtn').textContent").toString(), expected);
        main.bridge->m_textLanguage.clear();
        main.bridge->setLanguage(QStringLiteral("en_US"));
        QVERIFY(waitJs("MainPage", "document.documentElement.lang", "en-US"));
        QCOMPARE(evalJs("MainPage", "document.documentElement.dir").toString(), QStringLiteral("ltr"));
        QCOMPARE(evalJs("MainPage", "document.getElementById('newCanvasBtn').textContent").toString(),
                 evalJs("MainPage", QStringLiteral("window.dorvikWebTexts['%1']").arg(key)).toString());
    }

    void heartbeatIsAnswered()
    {
        Page& main = page("MainPage");
        // Each tick pings every page loaded so far: each answers before the
        // next tick, however slow the machine (a page left unanswered for
        // several ticks would be reloaded and, in the end, closed).
        auto allAnswered = [this] {
            for (const auto& entry : pages)
                if (entry.second.bridge && router->pageState(entry.second.bridge).unanswered != 0)
                    return false;
            return true;
        };
        for (int tick = 0; tick < 6; ++tick) {
            router->_check();
            QVERIFY(testsupport::waitUntil(allAnswered));
        }
        QVERIFY(!router->pageState(main.bridge).reloading);
        QVERIFY(main.sent.count("heartbeat|") >= 6);
    }

    void mainPageActionsReachTheRouter_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("call");
        QTest::newRow("connect") << click("#connectBtn") << "showDeviceConnectionView";
        QTest::newRow("sign in") << click("#loginBtn") << "showLoginView";
        QTest::newRow("new canvas") << click("#newCanvasBtn") << "newCanvas:MainPage/Canvas/Image";
        // The program opens its canvas page (and makes the design window) first.
        QTest::newRow("new canvas opens the canvas") << click("#newCanvasBtn") << "showTargetPage:1,";
        QTest::newRow("sample project") << click("#sampleBtn") << "openSampleProject";
        QTest::newRow("sample project opens the canvas") << click("#sampleBtn") << "showTargetPage:1,";
        QTest::newRow("home from the canvas") << click("#canvasHomeBtn") << "showTargetPage:0,";
        QTest::newRow("about") << click("#aboutBtn") << "showAboutView:0,0";
        QTest::newRow("help") << click("#helpBtn") << "openHelpCenter";
        QTest::newRow("make from the canvas") << click("#canvasMakeBtn") << "makeBtnClicked";
        QTest::newRow("make tip")
            << "document.getElementById('canvasMakeBtn').dispatchEvent(new MouseEvent('mouseenter'))"
            << "showMakeTip:1,0";
        QTest::newRow("open project") << click(".project .open") << "editProject:/projects/a.json,5,Alpha,2,0";
        QTest::newRow("make project") << click(".project .make") << "makeProject:/projects/a.json,5,Alpha,2,,0";
        QTest::newRow("tip") << "document.getElementById('connectBtn').dispatchEvent(new MouseEvent('mouseenter'))"
                             << "showTitle:{\"text\":\"Connect a cutting machine";
        QTest::newRow("tip leaves")
            << "document.getElementById('connectBtn').dispatchEvent(new MouseEvent('mouseleave'))"
            << "hideTitle";
    }

    void mainPageActionsReachTheRouter()
    {
        QFETCH(QString, script);
        QFETCH(QString, call);
        page("MainPage");
        // The project list arrived from the router's reply.
        QVERIFY(waitJs("MainPage", "document.querySelectorAll('.project').length", "1"));
        host.calls.clear();
        evalJs("MainPage", script);
        QVERIFY2(waitForCall(call), qPrintable(host.calls.join('\n')));
    }

    // A page the main page opens because the program said so is marked
    // "unasked" (arriving late, it must not cancel a tab the user clicked
    // meanwhile); one the user opened from the page is not.
    void pageOpensTellWhoAskedForThem_data()
    {
        QTest::addColumn<QString>("before");  // a click that brings the page to where the row starts
        QTest::addColumn<QString>("method");  // sent by the program; empty: the payload is a click on the page
        QTest::addColumn<QString>("payload");
        QTest::addColumn<QString>("call");
        // Ended away from the canvas (the guide's home steps), the guide
        // brings the home page back.
        QTest::newRow("guide ends") << click("#canvasHomeBtn") << "stopGuideToMainPage"
                                    << ""
                                    << R"(showTargetPage:0,{"unasked":true})";
        QTest::newRow("project loaded") << ""
                                        << "ProjectLoadingCompleted"
                                        << "2"
                                        << R"(showTargetPage:1,{"unasked":true})";
        QTest::newRow("unsaved work at the start") << ""
                                                   << "onGetConfigValue"
                                                   << R"({"app/existenceProject":"true"})"
                                                   << R"(showTargetPage:1,{"unasked":true})";
        QTest::newRow("home from the canvas") << ""
                                              << "" << click("#canvasHomeBtn") << "showTargetPage:0,";
        QTest::newRow("new canvas") << ""
                                    << "" << click("#newCanvasBtn") << "showTargetPage:1,";
    }

    void pageOpensTellWhoAskedForThem()
    {
        QFETCH(QString, before);
        QFETCH(QString, method);
        QFETCH(QString, payload);
        QFETCH(QString, call);
        Page& main = page("MainPage");
        if (!before.isEmpty()) {
            host.calls.clear();
            evalJs("MainPage", before);
            QVERIFY2(waitForCall(QStringLiteral("showTargetPage:")), qPrintable(host.calls.join('\n')));
        }
        host.calls.clear();
        if (method.isEmpty())
            evalJs("MainPage", payload);
        else
            main.bridge->sendToJs(method, payload);
        QVERIFY2(waitForCall(QStringLiteral("showTargetPage:")), qPrintable(host.calls.join('\n')));
        const QStringList opens = host.calls.filter(QRegularExpression(QStringLiteral("^showTargetPage:")));
        QCOMPARE(opens, QStringList{call});
    }

    // A project opened from the canvas view is on the canvas page the window
    // shows already: the end of its load asks for no page (asked for late,
    // it would take back a tab clicked once the project showed). The
    // program's next message that opens a page comes after it, so the first
    // page asked for is that one.
    void projectLoadedOnTheCanvasAsksForNoPage()
    {
        Page& main = page("MainPage");
        host.calls.clear();
        evalJs("MainPage", click("#newCanvasBtn"));
        QVERIFY2(waitForCall(QStringLiteral("showTargetPage:")), qPrintable(host.calls.join('\n')));
        host.calls.clear();
        main.bridge->sendToJs(QStringLiteral("ProjectLoadingCompleted"), QStringLiteral("2"));
        main.bridge->sendToJs(QStringLiteral("cancelFromUpload"), QStringLiteral("0"));
        QVERIFY2(waitForCall(QStringLiteral("showTargetPage:")), qPrintable(host.calls.join('\n')));
        const QStringList opens = host.calls.filter(QRegularExpression(QStringLiteral("^showTargetPage:")));
        QCOMPARE(opens, QStringList{QStringLiteral("showTargetPage:0,")});
    }

    // Each visit of the home view asks for the project list again; the
    // cards of projects unchanged in the answer stay the same elements (the
    // Open under the pointer is the one the user presses), a project added
    // or changed gets a card of its own, one gone loses its card.
    void unchangedProjectsKeepTheirCards()
    {
        Page& main = page("MainPage");
        const QList<JxWebComLocalProject> before = host.projects;
        const auto restore = qScopeGuard([this, before] { host.projects = before; });
        auto homeVisitShows = [&](const QString& names) {
            main.bridge->sendToJs(QStringLiteral("titlerbarClick"), QStringLiteral("[0, false]"));
            return waitJs("MainPage",
                          "Array.prototype.map.call(document.querySelectorAll('.project .project-name'),"
                          " function (e) { return e.textContent; }).join()",
                          names);
        };
        auto sameOpen = [&](int card, const char* kept) {
            return evalJs("MainPage", QStringLiteral("String(document.querySelectorAll('.project .open')[%1] === %2)")
                                          .arg(card)
                                          .arg(QLatin1String(kept)))
                .toString();
        };
        QVERIFY(waitJs("MainPage", "document.querySelectorAll('.project').length", "1"));
        evalJs("MainPage", "window.alphaOpen = document.querySelector('.project .open'); ''");

        JxWebComLocalProject beta = before.first();
        beta.id = QStringLiteral("6");
        beta.localName = QStringLiteral("Beta");
        beta.fileKey = QStringLiteral("/projects/b.json");
        host.projects = before + QList<JxWebComLocalProject>{beta};
        QVERIFY(homeVisitShows("Alpha,Beta"));
        QCOMPARE(sameOpen(0, "window.alphaOpen"), "true");
        evalJs("MainPage", "window.betaOpen = document.querySelectorAll('.project .open')[1]; ''");

        host.projects[0].localName = QStringLiteral("Alpha renamed");
        QVERIFY(homeVisitShows("Alpha renamed,Beta"));
        QCOMPARE(sameOpen(1, "window.betaOpen"), "true");
        QCOMPARE(sameOpen(0, "window.alphaOpen"), "false");

        host.projects = before;
        QVERIFY(homeVisitShows("Alpha"));
        host.calls.clear();
        evalJs("MainPage", click(".project .open"));
        QVERIFY2(waitForCall("editProject:/projects/a.json,5,Alpha,"), qPrintable(host.calls.join('\n')));
    }

    // The program only shows its home page for the page's Home: the page
    // leaves the canvas view itself (else the canvas's controls stay on a
    // page without a canvas, and New canvas is out of reach).
    void homeFromTheCanvasShowsTheHomeView()
    {
        Page& main = page("MainPage");
        main.bridge->sendToJs(QStringLiteral("titlerbarClick"), QStringLiteral("[1, false, false]"));
        QVERIFY(waitJs("MainPage", visibleViews(), "canvasView"));
        evalJs("MainPage", click("#canvasHomeBtn"));
        QString last;
        QVERIFY2(waitJs("MainPage", visibleViews(), "homeView", &last), qPrintable(last));
    }

    // Upload on the home page opens the upload page beside the page's
    // panel: the panel, as narrow as beside the canvas, says where the user
    // is and leads home; nothing of the home page (its projects, the
    // account, the tagline) is squeezed into it, and nothing runs past it.
    void uploadFromHomeHasAPanelOfItsOwn_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* language : {"en-US", "de", "ru", "it", "ar"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }

    void uploadFromHomeHasAPanelOfItsOwn()
    {
        QFETCH(QString, language);
        constexpr int kPanelWidth = 230;
        Page& main = page("MainPage");
        const auto english = inLanguage(main, language);
        QVERIFY(waitJs("MainPage", "document.documentElement.lang", language));
        main.bridge->sendToJs(QStringLiteral("titlerbarClick"), QStringLiteral("[0, false]"));
        QVERIFY(waitJs("MainPage", visibleViews(), "homeView"));
        const QSize before = main.view->size();
        const auto restore = qScopeGuard([&] { main.view->resize(before); });
        host.calls.clear();
        evalJs("MainPage", click("#homeUploadBtn"));
        QVERIFY2(waitForCall(QStringLiteral("showTargetPage:6,{\"preIndex\":0}")), qPrintable(host.calls.join('\n')));
        main.view->resize(kPanelWidth, 700);
        QVERIFY(waitJs("MainPage", "String(window.innerWidth)", QString::number(kPanelWidth)));
        QString last;
        QVERIFY2(waitJs("MainPage", visibleViews(), "uploadView", &last), qPrintable(last));
        const QString shownParts = QStringLiteral(
            "['projectGrid', 'loginBtn', 'newCanvasBtn', 'uploadHomeBtn', 'connectBtn'].filter(function (id) {"
            " return document.getElementById(id).getClientRects().length > 0; }).join()"
            " + (document.documentElement.scrollWidth > window.innerWidth ? ' wider than the panel' : '')"
            " + Array.prototype.filter.call(document.querySelectorAll('#uploadView *, .topbar *'), function (e) {"
            "     return e.getClientRects().length && e.scrollWidth > e.clientWidth + 1; })"
            "   .map(function (e) { return ' cut: ' + e.textContent.trim(); }).join('')");
        QVERIFY2(waitJs("MainPage", shownParts, "uploadHomeBtn,connectBtn", &last), qPrintable(last));
        host.calls.clear();
        evalJs("MainPage", click("#uploadHomeBtn"));
        QVERIFY2(waitForCall(QStringLiteral("showTargetPage:0,")), qPrintable(host.calls.join('\n')));
        QVERIFY2(waitJs("MainPage", visibleViews(), "homeView", &last), qPrintable(last));
    }

    // The machine chosen at the first start (or remembered from the last)
    // is the bridge's device; one of the compiled-in list is named by its model.
    void theChosenMachineIsNamed()
    {
        Page& main = page("MainPage");
        main.bridge->m_device = QStringLiteral(R"({"deviceName":"","name":"","localName":"","type":"M720"})");
        emit main.bridge->deviceChange();
        emit main.bridge->sigMachineChange(QStringLiteral("M720"), QStringLiteral("K9"));
        QString last;
        QVERIFY2(waitJs("MainPage", "document.getElementById('deviceName').textContent", "M720", &last),
                 qPrintable(last));
    }

    // The tagline beside the program's name keeps to one line, however
    // narrow the main page (the panel beside the canvas of a small window,
    // the home page) and however long the connected machine's name: the
    // top bar puts the machine and the account on a line of their own first.
    void theTaglineKeepsToOneLine_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("machine");
        QTest::newRow("canvas panel, simulated K9") << 380 << "Simulated K9";
        QTest::newRow("canvas panel, long name") << 420 << "Office cutter in the workshop";
        QTest::newRow("small home page") << 640 << "Office cutter in the workshop";
        QTest::newRow("home page") << 1000 << "Simulated K9";
    }

    void theTaglineKeepsToOneLine()
    {
        QFETCH(int, width);
        QFETCH(QString, machine);
        Page& main = page("MainPage");
        main.bridge->sendToJs(QStringLiteral("titlerbarClick"), QStringLiteral("[0, false, false]"));
        QVERIFY(waitJs("MainPage", visibleViews(), "homeView"));
        main.bridge->m_device =
            QStringLiteral(R"({"deviceName":"%1","name":"","localName":"","type":"M760"})").arg(machine);
        emit main.bridge->deviceChange();
        main.bridge->sendToJs(QStringLiteral("DeviceConnect"), QStringLiteral("1"));
        QVERIFY(waitJs("MainPage", "document.getElementById('deviceName').textContent", machine));
        const QSize before = main.view->size();
        main.view->resize(width, 700);
        const auto restore = qScopeGuard([&] { main.view->resize(before); });
        QVERIFY(waitJs("MainPage", "String(window.innerWidth)", QString::number(width)));
        const QString lines = QStringLiteral(
            "(function () { var t = document.querySelector('.brand small');"
            " return t.textContent + ': ' + t.getClientRects().length; })()");
        QString last;
        QVERIFY2(waitJs("MainPage", lines,
                        evalJs("MainPage", "document.querySelector('.brand small').textContent").toString()
                            + QStringLiteral(": 1"),
                        &last),
                 qPrintable(last));
        // Nothing of the top bar runs past the page.
        QCOMPARE(evalJs("MainPage",
                        "String(document.querySelector('.topbar').scrollWidth"
                        " <= document.querySelector('.topbar').clientWidth)")
                     .toString(),
                 QStringLiteral("true"));
    }

    // The make steps in the panel beside the canvas of a full HD window,
    // narrowed for the design window's tool bar: each step's word shows
    // whole and nothing of the page (a notice above them included) runs
    // past its side, in English and in German; so does a material's card.
    void theMakeStepsFitTheNarrowPanel_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "en_US";
        QTest::newRow("German") << "de";
    }

    void theMakeStepsFitTheNarrowPanel()
    {
        QFETCH(QString, language);
        // The panel's narrowest width beside the design window.
        constexpr int kPanelWidth = 130;
        Page& main = page("MainPage");
        main.bridge->m_textLanguage = language;
        main.bridge->setLanguage(language);
        QVERIFY(waitJs("MainPage", "document.documentElement.lang", QString(language).replace('_', '-')));
        const QSize before = main.view->size();
        main.view->resize(kPanelWidth, 700);
        const auto restore = qScopeGuard([&] {
            main.view->resize(before);
            main.bridge->m_textLanguage.clear();
            main.bridge->setLanguage(QStringLiteral("en_US"));
        });
        QVERIFY(waitJs("MainPage", "String(window.innerWidth)", QString::number(kPanelWidth)));
        main.bridge->sendToJs(QStringLiteral("onMakeViewType"), QStringLiteral("0"));
        QVERIFY(waitJs("MainPage", visibleViews(), "makeView"));
        // The suggested material's card among them.
        main.bridge->sendToJs(
            QStringLiteral("getOfflineGuideMaterial"),
            QStringLiteral(R"({"id": 1, "localizedName": "Vinyl", "localizedMaterialType": "Vinyl"})"));
        QVERIFY(waitJs("MainPage", "String(document.querySelectorAll('#materialGroups button.material').length)", "1"));
        // The notice of a restored design showing above the steps.
        evalJs("MainPage", QStringLiteral("document.getElementById('noticeText').textContent ="
                                          " (window.dorvikWebTables['%1'] || {})['canvas_restored']"
                                          " || window.dorvikWebTexts['canvas_restored'];"
                                          " document.getElementById('notice').hidden = false;")
                               .arg(language));
        const auto hideNotice =
            qScopeGuard([&] { evalJs("MainPage", "document.getElementById('notice').hidden = true"); });
        const QString fits = QStringLiteral(
            "(function () { var cut = [];"
            " document.querySelectorAll('#makeView .steps li, #materialGroups button.material').forEach(function (li) {"
            "   if (li.scrollWidth > li.clientWidth || li.getBoundingClientRect().right > window.innerWidth)"
            "     cut.push(li.textContent); });"
            " if (document.documentElement.scrollWidth > window.innerWidth) {"
            "   var wide = Array.prototype.filter.call(document.querySelectorAll('body *'), function (e) {"
            "     return e.getClientRects().length && e.getBoundingClientRect().right > window.innerWidth; });"
            "   cut.push('the page: ' + wide.map(function (e) { return e.tagName + '#' + e.id + '.' + e.className"
            "     + ' ' + e.textContent.trim().slice(0, 30); }).join('; ')); }"
            " return cut.join(', ') || 'all'; })()");
        QString last;
        QVERIFY2(waitJs("MainPage", fits, "all", &last), qPrintable(last));
    }

    // A design left unsaved is restored at the start: the notice that it is
    // back speaks only once the program says it came back; an auto-save that
    // held nothing (missing, damaged, empty) brings the home page back and
    // says nothing. Without unsaved work, the canvas the program had open
    // when it was cut off comes back as it was saved, and nothing is said.
    void theRestoreNoticeWaitsForTheDesign_data()
    {
        QTest::addColumn<bool>("unsaved");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("notice");
        QTest::newRow("unsaved design back") << true << "1" << true;
        QTest::newRow("unsaved design, nothing back") << true << "0" << false;
        QTest::newRow("open canvas back") << false << "1" << false;
        QTest::newRow("open canvas, nothing back") << false << "0" << false;
    }

    void theRestoreNoticeWaitsForTheDesign()
    {
        QFETCH(bool, unsaved);
        QFETCH(QString, answer);
        QFETCH(bool, notice);
        Page& main = page("MainPage");
        evalJs("MainPage", "document.getElementById('notice').hidden = true");
        main.sent.clear();
        main.bridge->sendToJs(QStringLiteral("onGetConfigValue"),
                              unsaved ? QStringLiteral(R"({"app/existenceProject":"true"})")
                                      : QStringLiteral(R"({"app/existenceProject":"false"})"));
        if (!unsaved) {
            // Asked once no unsaved work waits.
            QVERIFY(testsupport::waitUntil(
                [&] { return main.sent.contains(R"(getConfigValue|{"key":"app/canvasOpen"})"); }, 15000));
            QVERIFY(!main.sent.join(' ').contains("showDefaultCanvasProject"));
            main.bridge->sendToJs(QStringLiteral("onGetConfigValue"), QStringLiteral(R"({"app/canvasOpen":"true"})"));
        }
        const QString asked = unsaved ? QStringLiteral("showDefaultCanvasProject|{}")
                                      : QStringLiteral(R"(showDefaultCanvasProject|{"asSaved":true})");
        QVERIFY(testsupport::waitUntil([&] { return main.sent.contains(asked); }, 15000));
        QVERIFY(waitJs("MainPage", visibleViews(), "canvasView"));
        const QString shown = QStringLiteral("String(!document.getElementById('notice').hidden)");
        QCOMPARE(evalJs("MainPage", shown).toString(), QStringLiteral("false"));
        main.bridge->sendToJs(QStringLiteral("canvasRestored"), answer);
        if (answer == QLatin1String("0"))
            QVERIFY(testsupport::waitUntil([&] { return main.sent.contains("removeCanvasTab|0"); }, 15000));
        if (notice) {
            QVERIFY(waitJs("MainPage", shown, "true"));
            QCOMPARE(evalJs("MainPage", "document.getElementById('noticeText').textContent").toString(),
                     QStringLiteral("Your design that was not saved is back on the canvas."));
        } else {
            // The page has taken the word in (a script run after it).
            QCOMPARE(evalJs("MainPage", shown).toString(), QStringLiteral("false"));
        }
        // A second word of the program changes nothing.
        main.sent.clear();
        main.bridge->sendToJs(QStringLiteral("canvasRestored"), QStringLiteral("0"));
        main.bridge->sendToJs(QStringLiteral("onCloseCanvasReset"), QString());
        QVERIFY(waitJs("MainPage", visibleViews(), "homeView"));
        QVERIFY(!main.sent.contains("removeCanvasTab|0"));
        // Nothing open to bring back: the home page stays.
        main.bridge->sendToJs(QStringLiteral("onGetConfigValue"), QStringLiteral(R"({"app/canvasOpen":"false"})"));
        QCOMPARE(evalJs("MainPage", visibleViews()).toString(), QStringLiteral("homeView"));
        QVERIFY(!main.sent.join(' ').contains("showDefaultCanvasProject"));
        evalJs("MainPage", "document.getElementById('notice').hidden = true");
    }

    // Adding the first shape makes the design makeable: the hint about it
    // goes, and the library's buttons stay where the pointer is.
    void theLibraryStaysPutWhenTheDesignBecomesMakeable()
    {
        Page& main = page("MainPage");
        main.bridge->sendToJs(QStringLiteral("titlerbarClick"), QStringLiteral("[1, false, false]"));
        QVERIFY(waitJs("MainPage", visibleViews(), "canvasView"));
        const QString top =
            QStringLiteral("String(document.querySelector('#libraryShapes button').getBoundingClientRect().top)");
        main.bridge->sendToJs(QStringLiteral("MakeEnableCheck"), QStringLiteral(R"({"isVilable": "1"})"));
        QVERIFY(waitJs("MainPage", "String(!document.getElementById('makeDisabledHint').hidden)", "true"));
        const QString before = evalJs("MainPage", top).toString();
        QVERIFY(!before.isEmpty());
        main.bridge->sendToJs(QStringLiteral("MakeEnableCheck"), QStringLiteral(R"({"isVilable": "0"})"));
        QVERIFY(waitJs("MainPage", "String(!document.getElementById('makeDisabledHint').hidden)", "false"));
        QCOMPARE(evalJs("MainPage", top).toString(), before);
    }

    // The guide's steps each show their own element: no focus ring of the
    // page stays on another control, and the shapes step's bubble goes
    // beside the shape list (it runs down the side panel) instead of over it.
    void guideStepsShowTheirElementsAlone()
    {
        Page& main = page("MainPage");
        QStringList reports;
        const QMetaObject::Connection reporting =
            connect(main.bridge, &JxWebCommon::sigSubGuide, this, [&reports](const QString& json) { reports << json; });
        const auto stepReport = [&reports](const QString& step) {
            for (int i = reports.size() - 1; i >= 0; --i) {
                const QJsonObject report = QJsonDocument::fromJson(reports.at(i).toUtf8()).object();
                if (report.contains(step))
                    return report.value(step).toObject();
            }
            return QJsonObject();
        };
        main.bridge->sendToJs(QStringLiteral("setGuide"), QStringLiteral(R"({"on": true})"));
        QVERIFY(testsupport::waitUntil([&] { return !stepReport("1").isEmpty(); }));
        QCOMPARE(stepReport("1").value("arrow").toInt(), 6);
        main.bridge->sendToJs(QStringLiteral("guideNextStep"), QStringLiteral("1"));
        QVERIFY(testsupport::waitUntil([&] { return !stepReport("2").isEmpty(); }));
        // The focus comes to a control of the page as the keyboard brings it.
        main.view->activateWindow();
        main.view->setFocus();
        QWidget* keys = main.view->focusProxy() ? main.view->focusProxy() : main.view.get();
        QVERIFY(testsupport::waitUntil([&] {
            QTest::keyClick(keys, Qt::Key_Tab);
            return evalJs("MainPage", "document.activeElement.tagName").toString() == QLatin1String("BUTTON");
        }));
        const QString ring = QStringLiteral("getComputedStyle(document.activeElement).outlineStyle");
        QCOMPARE(evalJs("MainPage", ring).toString(), QStringLiteral("none"));

        evalJs("MainPage", click("#newCanvasBtn"));
        QVERIFY(testsupport::waitUntil([&] { return !stepReport("3").isEmpty(); }));
        QCOMPARE(stepReport("3").value("arrow").toInt(), 5);
        QCOMPARE(stepReport("3").value("text").toString(), QStringLiteral("Pick a shape: it goes onto the canvas."));

        // A shape on the canvas; then Next; the last step points at Make and
        // lets it be pressed, with no Next of its own.
        main.bridge->sendToJs(QStringLiteral("resLoadstate"), QStringLiteral("1"));
        QVERIFY(testsupport::waitUntil([&] { return !stepReport("4").isEmpty(); }));
        QVERIFY(stepReport("4").value("next").toBool());
        main.bridge->sendToJs(QStringLiteral("guideNextStep"), QStringLiteral("4"));
        QVERIFY(testsupport::waitUntil([&] { return !stepReport("5").isEmpty(); }));
        const QJsonObject make = stepReport("5");
        QCOMPARE(make.value("text").toString(), QStringLiteral("When your design is ready, click Make to cut it."));
        QCOMPARE(make.value("next").toBool(true), false);
        QCOMPARE(make.value("through").toBool(), true);
        QCOMPARE(make.value("finger").toBool(), true);

        // The guide ends on the canvas: the design stays in front of the
        // user, and the program is asked for no other page.
        disconnect(reporting);
        host.calls.clear();
        main.bridge->sendToJs(QStringLiteral("stopGuideToMainPage"), QString());
        QVERIFY(waitJs("MainPage", "String(document.body.classList.contains('guide'))", "false"));
        QCOMPARE(evalJs("MainPage", visibleViews()).toString(), QStringLiteral("canvasView"));
        QVERIFY2(host.calls.filter(QStringLiteral("showTargetPage")).isEmpty(), qPrintable(host.calls.join('\n')));
        evalJs("MainPage", "document.activeElement.blur()");
    }

    // The guide's canvas steps in the narrow panel of the first start, in
    // German and English: each step scrolls the panel so that no line is
    // left cut at its top, and its element shows.
    void guideStepsLeaveNoLineCutAtTheTop_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << "de";
        QTest::newRow("English") << "en_US";
    }

    void guideStepsLeaveNoLineCutAtTheTop()
    {
        QFETCH(QString, language);
        Page& main = page("MainPage");
        main.bridge->m_textLanguage = language;
        main.bridge->setLanguage(language);
        QVERIFY(waitJs("MainPage", "document.documentElement.lang", QString(language).replace('_', '-')));
        const QSize before = main.view->size();
        // The panel beside the design window in the 937 x 625 window of the
        // first start.
        main.view->resize(170, 540);
        QStringList reports;
        const QMetaObject::Connection reporting =
            connect(main.bridge, &JxWebCommon::sigSubGuide, this, [&reports](const QString& json) { reports << json; });
        const auto restore = qScopeGuard([&] {
            disconnect(reporting);
            main.bridge->sendToJs(QStringLiteral("stopGuideToMainPage"), QString());
            main.view->resize(before);
            main.bridge->m_textLanguage.clear();
            main.bridge->setLanguage(QStringLiteral("en_US"));
            evalJs("MainPage", "window.scrollTo(0, 0)");
        });
        const auto reported = [&reports](const QString& step) {
            for (const QString& json : qAsConst(reports))
                if (QJsonDocument::fromJson(json.toUtf8()).object().contains(step))
                    return true;
            return false;
        };
        const QString cut = QStringLiteral(
            "(function () { var cut = [];"
            " document.body.querySelectorAll('*').forEach(function (e) {"
            "   var b = e.getBoundingClientRect();"
            "   if (b.height > 0 && b.height < 80 && b.top < -0.5 && b.bottom > 0.5)"
            "     cut.push(e.tagName + '#' + e.id + ' ' + (e.textContent || '').trim().slice(0, 20)); });"
            " return cut.join(', ') || 'none'; })()");
        main.bridge->sendToJs(QStringLiteral("titlerbarClick"), QStringLiteral("[0, false, false]"));
        main.bridge->sendToJs(QStringLiteral("setGuide"), QStringLiteral(R"({"on": true})"));
        QVERIFY(testsupport::waitUntil([&] { return reported("1"); }));
        main.bridge->sendToJs(QStringLiteral("guideNextStep"), QStringLiteral("1"));
        QVERIFY(testsupport::waitUntil([&] { return reported("2"); }));
        evalJs("MainPage", click("#newCanvasBtn"));
        QVERIFY(testsupport::waitUntil([&] { return reported("3"); }));
        QString last;
        QVERIFY2(waitJs("MainPage", cut, "none", &last), qPrintable(QStringLiteral("the shapes step: ") + last));
        main.bridge->sendToJs(QStringLiteral("resLoadstate"), QStringLiteral("1"));
        QVERIFY(testsupport::waitUntil([&] { return reported("4"); }));
        QVERIFY2(waitJs("MainPage", cut, "none", &last), qPrintable(QStringLiteral("the add step: ") + last));
        const QString whole = QStringLiteral(
            "(function () { var r = document.getElementById('addTools').getBoundingClientRect();"
            " return String(r.top >= 0 && r.bottom <= window.innerHeight); })()");
        QVERIFY(waitJs("MainPage", whole, "true"));
    }

    void programMessagesChangeTheMainPage_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("payload");
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("expected");
        auto text = [](const char* id) { return QStringLiteral("document.getElementById('%1').textContent").arg(id); };
        auto shown = [](const char* id) {
            return QStringLiteral("String(!document.getElementById('%1').hidden)").arg(id);
        };
        QTest::newRow("connected") << "DeviceConnect"
                                   << "1" << text("deviceState") << "Connected";
        QTest::newRow("machine") << "machineSelection"
                                 << R"({"deviceName":"Cutter Pro","series":"K9"})" << text("deviceName")
                                 << "Cutter Pro";
        QTest::newRow("canvas tab") << "titlerbarClick"
                                    << "[1, false, false]" << visibleViews() << "canvasView";
        QTest::newRow("home tab") << "titlerbarClick"
                                  << "[0, false]" << visibleViews() << "homeView";
        QTest::newRow("jump to canvas") << "JumpPage"
                                        << "MainPage/Canvas/Project" << visibleViews() << "canvasView";
        QTest::newRow("content not loaded") << "resLoadstate"
                                            << "0" << text("noticeText") << "The content could not be loaded.";
        // "isVilable" is "1" when the canvas holds nothing to make.
        QTest::newRow("make disabled") << "MakeEnableCheck"
                                       << R"({"isVilable": "1"})"
                                       << "String(document.getElementById('canvasMakeBtn').disabled)"
                                       << "true";
        QTest::newRow("make enabled") << "MakeEnableCheck"
                                      << R"({"isVilable": "0"})"
                                      << "String(document.getElementById('canvasMakeBtn').disabled)"
                                      << "false";
        QTest::newRow("signed in") << "UserLogin"
                                   << R"({"data":{"nickName":"Ada"}})" << text("userName") << "Ada";
        QTest::newRow("signed out") << "UserLogout"
                                    << "" << text("userName") << "Guest";
        QTest::newRow("make tab") << "titlerbarClick"
                                  << "[1, true, true]" << visibleViews() << "makeView";
        QTest::newRow("upload tab") << "titlerbarClick"
                                    << "[1, false]" << visibleViews() << "canvasView";
        QTest::newRow("upload on the home tab") << "titlerbarClick"
                                                << "[0, false, true]" << visibleViews() << "uploadView";
        QTest::newRow("make begins") << "onMakeViewType"
                                     << "0" << visibleViews() << "makeView";
        QTest::newRow("mat tools")
            << "onMakeTypeList"
            << R"({"typeList":["_ct_jc","_ct_hb"],"plateType":"GeneralBasePlate","curMachine":"K9"})"
            << text("makeInfo") << "Mat: standard mat · Tools: Fine-Point Blade, Pen";
        QTest::newRow("mat and its one tool")
            << "onMakeTypeList"
            << R"({"typeList":["_ct_jc"],"plateType":"GeneralBasePlate","curMachine":"K9"})" << text("makeInfo")
            << "Mat: standard mat · Tool: Fine-Point Blade";
        // Print-then-cut outlines are cut with the fine-point blade: that is
        // the tool, named once beside a base cut; guide lines need none.
        QTest::newRow("print then cut names its blade")
            << "onMakeTypeList"
            << R"({"typeList":["_ct_pc"],"plateType":"GeneralBasePlate","curMachine":"K9"})" << text("makeInfo")
            << "Mat: standard mat · Tool: Fine-Point Blade";
        QTest::newRow("print then cut beside a base cut and a guide")
            << "onMakeTypeList"
            << R"({"typeList":["_ct_pc","_ct_yd","_ct_jc","_ct_hb"],"plateType":"CardBasePlate"})" << text("makeInfo")
            << "Mat: card mat · Tools: Fine-Point Blade, Pen";
        QTest::newRow("print size") << "initPrintSize"
                                    << R"({"content":"21.00*29.70cm","name":"A4","type":-1})" << text("printInfo")
                                    << "Print on A4, 21.00*29.70cm, then cut.";
        QTest::newRow("cut starts") << "onStartCut"
                                    << "3" << shown("makeCutting") << "true";
        QTest::newRow("progress") << "onUpdateCutCurrRate"
                                  << "42"
                                  << "document.getElementById('cutBar').style.width"
                                  << "42%";
        QTest::newRow("tool change") << "onSwitchTool"
                                     << R"({"type":0,"colorName":"red","colorCode":"#f00","curKnife":"_ct_hb"})"
                                     << text("toolPrompt")
                                     << "Put the pen red into the tool holder, then press Continue.";
        QTest::newRow("live picture") << "onUpdateCutImage"
                                      << "data:image/png;base64,iVBORw0KGgo=" << shown("cutImage") << "true";
        // The material applied anew (a reconnected machine): Start is offered again.
        QTest::newRow("ready again") << "materPbClickedCheckSuccess"
                                     << "" << shown("makeMaterial") << "true";
        QTest::newRow("cancelled") << "onMakeUnload"
                                   << "2" << text("noticeText") << "The cut was stopped on the machine.";
        // Back from the calibration: finished, or left unfinished.
        QTest::newRow("calibration finished")
            << "calitionReturnMake"
            << "1" << text("noticeText") << "Calibration finished. You can go on making.";
        QTest::newRow("calibration left")
            << "calitionReturnMake"
            << "0" << text("noticeText")
            << "The calibration was not finished: the machine keeps its former calibration.";
        QTest::newRow("all done") << "onCutAllFinish"
                                  << "data:image/png;base64,iVBORw0KGgo=" << shown("makeDone") << "true";
        QTest::newRow("title") << "setTitleText"
                               << "Cutting" << text("makeTitle") << "Cutting";
        QTest::newRow("make page hidden") << "onHideMakePage"
                                          << "" << visibleViews() << "canvasView";
        // After the rows above the canvas is shown: the guide's end leaves it.
        QTest::newRow("guide ends at the design") << "stopGuideToMainPage"
                                                  << "" << visibleViews() << "canvasView";
    }

    void programMessagesChangeTheMainPage()
    {
        QFETCH(QString, method);
        QFETCH(QString, payload);
        QFETCH(QString, expression);
        QFETCH(QString, expected);
        page("MainPage").bridge->sendToJs(method, payload);
        QString last;
        QVERIFY2(waitJs("MainPage", expression, expected, &last), qPrintable(last));
    }

    // A notice says what is true now: it goes when the user leaves the view
    // it speaks of, a job's notice when the job moves to another step, "The
    // machine was disconnected" when the machine is connected again; until
    // then it stays.
    void noticesGoWhenStale_data()
    {
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("text");
        const QString make = QStringLiteral("onMakeViewType|0");
        const QString disconnected = QStringLiteral("confirmDisconnectDeviceInMake|");
        const QStringList restored{QStringLiteral(R"(onGetConfigValue|{"app/existenceProject":"true"})"),
                                   QStringLiteral("canvasRestored|1")};
        const QStringList matDone{make, "startCut|", "onCutFinish|"};
        const QString restoredText = QStringLiteral("Your design that was not saved is back on the canvas.");
        const QString matDoneText = QStringLiteral("This mat is done. Unload it and load the next mat.");
        QTest::newRow("restored, on the canvas") << restored << "true" << restoredText;
        QTest::newRow("restored, then make") << restored + QStringList{make} << "false"
                                             << "";
        QTest::newRow("restored, then make and its steps")
            << restored + QStringList{make, "startCut|", "onMakeUnload|1"} << "true"
            << "The mat was unloaded. Choose the material again to go on.";
        QTest::newRow("restored, then home") << restored + QStringList{"titlerbarClick|[0, false]"} << "false"
                                             << "";
        QTest::newRow("mat done, on the make page") << matDone << "true" << matDoneText;
        QTest::newRow("mat done, then the canvas") << matDone + QStringList{"onHideMakePage|"} << "false"
                                                   << "";
        QTest::newRow("mat done, then the canvas tab")
            << matDone + QStringList{"titlerbarClick|[1, false, false]"} << "false"
            << "";
        QTest::newRow("mat done, then the next mat")
            << matDone + QStringList{R"(onMakeSelectChange|{"typeList":["_ct_jc"]})"} << "false"
            << "";
        QTest::newRow("sheet printed, then the cut") << QStringList{make, "getPrintStatus|1", "startCut|"} << "false"
                                                     << "";
        QTest::newRow("disconnected, connected again") << QStringList{make, disconnected, "DeviceConnect|1"} << "false"
                                                       << "";
        QTest::newRow("disconnected, still") << QStringList{make, disconnected, "DeviceConnect|0"} << "true"
                                             << "The machine was disconnected.";
        QTest::newRow("disconnected, then home")
            << QStringList{make, disconnected, "titlerbarClick|[0, false]"} << "false"
            << "";
        QTest::newRow("disconnected, make page hidden") << QStringList{make, disconnected, "onHideMakePage|"} << "false"
                                                        << "";
        QTest::newRow("disconnected, make tab")
            << QStringList{make, disconnected, "titlerbarClick|[1, true, true]"} << "true"
            << "The machine was disconnected.";
        QTest::newRow("another notice on connect")
            << QStringList{make, disconnected, "onMakeUnload|2", "DeviceConnect|1"} << "true"
            << "The cut was stopped on the machine.";
    }

    void noticesGoWhenStale()
    {
        QFETCH(QStringList, messages);
        QFETCH(QString, shown);
        QFETCH(QString, text);
        JxWebCommon* bridge = page("MainPage").bridge;
        // Each row starts on the home page without a notice.
        evalJs("MainPage", "document.getElementById('noticeClose').click()");
        bridge->sendToJs(QStringLiteral("titlerbarClick"), QStringLiteral("[0, false]"));
        QVERIFY(waitJs("MainPage", visibleViews(), "homeView"));
        for (const QString& message : messages) {
            const int bar = message.indexOf(QLatin1Char('|'));
            bridge->sendToJs(message.left(bar), message.mid(bar + 1));
        }
        // The messages are handled in order: a marker after them tells when.
        bridge->sendToJs(QStringLiteral("setTitleText"), QStringLiteral("marker"));
        QVERIFY(waitJs("MainPage", "document.getElementById('makeTitle').textContent", "marker"));
        QString last;
        QVERIFY2(waitJs("MainPage", "String(!document.getElementById('notice').hidden)", shown, &last),
                 qPrintable(last));
        if (!text.isEmpty())
            QVERIFY2(waitJs("MainPage", "document.getElementById('noticeText').textContent", text, &last),
                     qPrintable(last));
    }

    void badDataLeavesThePageUsable_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("payload");
        QTest::newRow("not JSON") << "onMakeTypeList"
                                  << "not json";
        QTest::newRow("a list") << "MakeEnableCheck"
                                << "[1, 2]";
        QTest::newRow("empty") << "machineSelection"
                               << "";
        QTest::newRow("cut off") << "onSwitchTool"
                                 << "{\"type\":";
        QTest::newRow("null") << "initPrintSize"
                              << "null";
        QTest::newRow("no number") << "onUpdateCutCurrRate"
                                   << "lots";
    }

    void badDataLeavesThePageUsable()
    {
        QFETCH(QString, method);
        QFETCH(QString, payload);
        Page& main = page("MainPage");
        testsupport::scriptProblems().clear();
        main.sent.clear();
        main.bridge->sendToJs(method, payload);
        // Still usable: the next message is handled.
        main.bridge->sendToJs("DeviceConnect", "0");
        QVERIFY(waitJs("MainPage", "document.getElementById('deviceState').textContent", "Not connected"));
        main.bridge->sendToJs("DeviceConnect", "1");
        QVERIFY(waitJs("MainPage", "document.getElementById('deviceState').textContent", "Connected"));
        QCOMPARE(main.sent.filter(QRegularExpression("^log\\|")).size(), 1);
        QVERIFY2(testsupport::scriptProblems().isEmpty(), qPrintable(testsupport::scriptProblems().join('\n')));
    }

    // From the make panel to the router: the materials are asked for, one is
    // chosen (also on the material-set page), the cut is started, a tool
    // change is confirmed, paused, and the job is finished.
    void makePanelDrivesTheMakeFlow()
    {
        Page& main = page("MainPage");
        host.calls.clear();
        main.bridge->sendToJs("onMakeViewType", "1");
        QVERIFY(testsupport::waitUntil([&] { return makeVerbsCalled().size() >= 3; }, 15000));
        QCOMPARE(makeVerbsCalled(),
                 QStringList({"getRecentlyMaterData", "getCustomMaterData", "getOfflineGuideMaterial"}));
        QVERIFY(makeVerbCall("getRecentlyMaterData").endsWith(",sender"));

        QFile guide(testsupport::sourcePath("resources/default/guideConsumableK9.json"));
        QVERIFY(guide.open(QIODevice::ReadOnly));
        main.bridge->sendToJs("getOfflineGuideMaterial", QString::fromUtf8(guide.readAll()));
        main.bridge->sendToJs("onGetCustomMaterData", R"([{"id":7,"localizedName":"Felt","materialTypeId":99999}])");
        QVERIFY(waitJs("MainPage", "document.querySelectorAll('#materialGroups .material').length", "2"));
        QCOMPARE(evalJs("MainPage", "document.getElementById('startBtn').disabled").toBool(), true);

        // The mat holds pen lines and base cuts.
        main.bridge->sendToJs("onMakeTypeList", R"({"typeList":["_ct_hb","_ct_jc"],"plateType":"GeneralBasePlate"})");
        QVERIFY(waitJs("MainPage", "document.getElementById('makeInfo').textContent.indexOf('Pen') >= 0", "true"));
        host.calls.clear();
        evalJs("MainPage", click("#materialGroups .material"));
        QVERIFY(waitForCall("onMakeView:{\"id\":\"materPbClicked\""));
        const QJsonObject material = makeVerbData("materPbClicked");
        QCOMPARE(material.value("localizedName").toString(), "Vinyl");
        QCOMPARE(material.value("supportKnifeConfigList").toArray().size(), 1);
        QVERIFY(makeVerbsCalled().contains("setRecentlyMaterData"));
        // The make page then learns the job's tools: the pen first (no code),
        // then the material's blade as the fine-point blade.
        QVERIFY(waitForCall("onMakeView:{\"id\":\"updateMater\""));
        QVERIFY(makeVerbsCalled().indexOf("materPbClicked") < makeVerbsCalled().indexOf("updateMater"));
        const QJsonObject withKnives = makeVerbData("updateMater");
        QCOMPARE(withKnives.value("localizedName").toString(), "Vinyl");
        QCOMPARE(withKnives.value("knifeSelectList").toArray(),
                 QJsonArray({QJsonObject{{"knifeCode", ""}, {"knifeName", ""}},
                             QJsonObject{{"knifeCode", "FP1"}, {"knifeName", "cut_fine_blade"}}}));
        QVERIFY(waitJs("MainPage", "document.getElementById('selectedMaterial').textContent", "Selected: Vinyl"));

        // The material-set page shows the same choice and hands its own back.
        Page& set = page("MaterialSetPage");
        QVERIFY(waitJs("MaterialSetPage", "document.getElementById('materialCurrent').textContent", "Vinyl"));
        host.calls.clear();
        evalJs("MaterialSetPage", click("#materialSetList .material:not(.selected)"));
        QVERIFY(waitForCall("onMakeView:{\"id\":\"materPbClicked\""));
        QVERIFY(makeVerbCall("materPbClicked").contains("Felt"));
        QVERIFY(waitJs("MainPage", "document.getElementById('selectedMaterial').textContent", "Selected: Felt"));
        Q_UNUSED(set)

        host.calls.clear();
        evalJs("MainPage", click("#startBtn"));
        QVERIFY(waitForCall("onMakeView:{\"id\":\"cutStrat\"}"));
        main.bridge->sendToJs("onSwitchTool", R"({"type":1,"curKnife":"_ct_jc"})");
        QVERIFY(waitJs("MainPage", "String(!document.getElementById('nextBtn').hidden)", "true"));
        evalJs("MainPage", click("#nextBtn"));
        QVERIFY(waitForCall("onMakeView:{\"id\":\"cutNext\"}"));
        evalJs("MainPage", click("#pauseBtn"));
        QVERIFY(waitForCall("onMakeView:{\"id\":\"cutStop\",\"state\":false}"));
        evalJs("MainPage", click("#pauseBtn"));
        QVERIFY(waitForCall("onMakeView:{\"id\":\"cutStop\",\"state\":true}"));
        main.bridge->sendToJs("onUpdateCutCurrRate", "100");
        main.bridge->sendToJs("onCutAllFinish", "data:image/png;base64,iVBORw0KGgo=");
        QVERIFY(waitJs("MainPage", "String(!document.getElementById('makeDone').hidden)", "true"));
        evalJs("MainPage", click("#finishBtn"));
        QVERIFY(waitForCall("onMakeView:{\"id\":\"makeFinish\"}"));
    }

    // The tool prompt and its Continue show only while the job waits for the
    // user: a start (by Start, or a pass the machine starts) takes them away,
    // so Continue cannot start a running pass again.
    void toolPromptLastsUntilAPassStarts_data()
    {
        QTest::addColumn<bool>("byStartButton");
        QTest::newRow("Start in the panel") << true;
        QTest::newRow("a pass starts on the machine") << false;
    }

    void toolPromptLastsUntilAPassStarts()
    {
        QFETCH(bool, byStartButton);
        Page& main = page("MainPage");
        main.bridge->sendToJs("onMakeViewType", "1");
        QFile guide(testsupport::sourcePath("resources/default/guideConsumableK8.json"));
        QVERIFY(guide.open(QIODevice::ReadOnly));
        main.bridge->sendToJs("getOfflineGuideMaterial", QString::fromUtf8(guide.readAll()));
        QVERIFY(
            waitJs("MainPage", "String(document.querySelectorAll('#materialGroups .material').length > 0)", "true"));
        evalJs("MainPage", click("#materialGroups .material"));
        QVERIFY(waitJs("MainPage", "String(document.getElementById('startBtn').disabled)", "false"));
        // The first tool is named while the material loads.
        main.bridge->sendToJs("onSwitchTool", "{\"type\":0,\"colorCode\":\"#ff0000\",\"curKnife\":\"_ct_hb\"}");
        QVERIFY(
            waitJs("MainPage", "document.getElementById('toolPrompt').textContent.length > 0 ? 'named' : ''", "named"));
        if (byStartButton) {
            evalJs("MainPage", click("#startBtn"));
        } else {
            main.bridge->sendToJs("onStartCut", "0");
            main.bridge->sendToJs("updateMakeStep", R"({"stepType":3})");
        }
        QVERIFY(waitJs("MainPage", "String(!document.getElementById('makeCutting').hidden)", "true"));
        QVERIFY(waitJs("MainPage", "String(!document.getElementById('nextBtn').hidden)", "false"));
        // The next tool is asked for: the prompt and Continue show.
        main.bridge->sendToJs("onSwitchTool", R"({"type":1,"curKnife":"_ct_jc"})");
        QVERIFY(waitJs("MainPage", "String(!document.getElementById('nextBtn').hidden)", "true"));
        main.bridge->sendToJs("updateMakeStep", R"({"stepType":3})");
        QVERIFY(waitJs("MainPage", "String(!document.getElementById('toolPrompt').hidden)", "false"));
    }

    // A question of the main page is asked in the message box page; the
    // button chosen there comes back to the main page, which acts on it.
    void messageBoxAnswerReachesTheAskingPage()
    {
        Page& main = page("MainPage");
        Page& box = page("MsgBox");
        host.calls.clear();
        main.bridge->sendToJs("NewCanvas", "MainPage/Canvas/Image");
        QVERIFY(waitForCall("showMsgBox:"));
        QVERIFY(waitJs("MsgBox", "document.getElementById('boxTitle').textContent", "Start a new canvas?"));
        evalJs("MsgBox", click("#boxButtons [data-value=replace]"));
        QVERIFY(waitForCall("replaceCanvas:1,0"));
        QVERIFY(waitForCall("hideMsgBox"));

        // Dismissed from outside: no answer acts.
        host.calls.clear();
        main.bridge->sendToJs("ReplaceCanvas", "");
        QVERIFY(waitForCall("showMsgBox:"));
        QVERIFY(waitJs("MsgBox", "document.getElementById('boxTitle').textContent", "Replace the canvas?"));
        box.bridge->sendToJs("hideMsgBox", "");
        QVERIFY(waitForCall("hideMsgBox"));
        main.bridge->sendToJs("DeviceConnect", "0");
        QVERIFY(waitJs("MainPage", "document.getElementById('deviceState').textContent", "Not connected"));
        QVERIFY(host.calls.filter(QRegularExpression("^replaceCanvas")).isEmpty());

        // Deleting a project asks first.
        host.calls.clear();
        main.bridge->sendToJs("titlerbarClick", "[0, false]");
        QVERIFY(waitJs("MainPage", "document.querySelectorAll('.project').length", "1"));
        evalJs("MainPage", click(".project .delete"));
        QVERIFY(waitJs("MsgBox", "document.getElementById('boxText').textContent",
                       "Delete \"Alpha\"? This cannot be undone."));
        QVERIFY(host.calls.filter(QRegularExpression("^deleteProject")).isEmpty());
        // The safe answer has the focus: Return keeps the project.
        QVERIFY(waitJs("MsgBox", "document.activeElement.getAttribute('data-value')", "cancel"));
        evalJs("MsgBox", click("#boxButtons [data-value=delete]"));
        QVERIFY(waitForCall("deleteProject:5"));

        // Leaving the tutorial is confirmed, then the guide ends.
        host.calls.clear();
        main.bridge->sendToJs("showLeaveTutorial", "");
        QVERIFY(waitJs("MsgBox", "document.getElementById('boxTitle').textContent", "Leave the tutorial?"));
        evalJs("MsgBox", click("#boxButtons [data-value=leave]"));
        QVERIFY(waitForCall("sendMsg:MainPage,stopGuideToMainPage"));
        QVERIFY(waitJs("MainPage", visibleViews(), "homeView"));

        // The canvas tab closes at once when nothing is lost, else after a question.
        host.calls.clear();
        main.bridge->sendToJs("onCloseCanvasClick", R"({"inMake": false, "canvasChange": false})");
        QVERIFY(waitForCall("closeCanvasTab"));
        host.calls.clear();
        main.bridge->sendToJs("onCloseCanvasClick", R"({"inMake": true, "canvasChange": false})");
        QVERIFY(waitJs("MsgBox", "document.getElementById('boxText').textContent",
                       "Making is in progress. Close the canvas and leave making?"));
        QVERIFY(host.calls.filter(QRegularExpression("^closeCanvasTab")).isEmpty());
        evalJs("MsgBox", click("#boxButtons [data-value=close]"));
        QVERIFY(waitForCall("closeCanvasTab"));

        // Closing with unsaved changes: the user chooses to discard.
        host.calls.clear();
        main.bridge->m_canvasNeedSave = true;
        emit main.bridge->canvasNeedSaveChange(true);
        QVERIFY(waitJs("MainPage", "String(dorvikBridge.bridge().canvasNeedSave)", "true"));
        main.bridge->sendToJs("CloseWindow", "");
        QVERIFY(waitJs("MsgBox", "document.getElementById('boxTitle').textContent", "Close Dorvik?"));
        evalJs("MsgBox", click("#boxButtons [data-value=discard]"));
        QVERIFY(waitForCall("quitApplication"));

        // The close goes by what the program holds when it comes, not by the
        // page's copy of the property, which the channel brings later (here
        // never: the change is not announced). Saved just before: no question.
        host.calls.clear();
        main.bridge->m_canvasNeedSave = false;
        QCOMPARE(evalJs("MainPage", "String(dorvikBridge.bridge().canvasNeedSave)").toString(), QStringLiteral("true"));
        main.bridge->sendToJs("CloseWindow", "");
        QVERIFY(waitForCall("quitApplication"));
        QVERIFY(host.calls.filter(QRegularExpression("^showMsgBox:")).isEmpty());
        // Changed just before: the question.
        emit main.bridge->canvasNeedSaveChange(false);
        QVERIFY(waitJs("MainPage", "String(dorvikBridge.bridge().canvasNeedSave)", "false"));
        host.calls.clear();
        main.bridge->m_canvasNeedSave = true;
        main.bridge->sendToJs("CloseWindow", "");
        QVERIFY(waitJs("MsgBox", "document.getElementById('boxTitle').textContent", "Close Dorvik?"));
        QVERIFY(host.calls.filter(QRegularExpression("^quitApplication")).isEmpty());
        // Cancel: the program stays open and forgets a restart it was closing for.
        host.languageRestart = true;
        evalJs("MsgBox", click("#boxButtons [data-value=cancel]"));
        QVERIFY(waitForCall("clearLanguageRestart"));
        QVERIFY(!host.languageRestart);
        QVERIFY(host.calls.filter(QRegularExpression("^(quitApplication|restartApplication)")).isEmpty());
        main.bridge->m_canvasNeedSave = false;
        emit main.bridge->canvasNeedSaveChange(false);
    }

    // The program shows a box while another is still open (or was hidden
    // by the program without the page knowing): the open question is
    // answered with nothing, and the new box stays up until it is answered.
    void aBoxShownOverAnOpenOneStaysUp()
    {
        Page& main = page("MainPage");
        Page& box = page("MsgBox");
        const QString title = QStringLiteral("document.getElementById('boxTitle').textContent");
        host.calls.clear();
        main.bridge->sendToJs("NewCanvas", "MainPage/Canvas/Image");
        QVERIFY(waitForCall("showMsgBox:"));
        QVERIFY(waitJs("MsgBox", title, "Start a new canvas?"));

        host.calls.clear();
        box.sent.clear();
        box.bridge->sendToJs(
            "MsgBoxInfo", R"({"from":"MainPage","id":"notice","title":"The machine cannot be used","text":"No key."})");
        QVERIFY(waitJs("MsgBox", title, "The machine cannot be used"));
        // Once a message the page sends after showing the new box is in
        // (messages of one page arrive in order), the page has not asked to
        // hide the box.
        const QString hide = QStringLiteral("showMsgBox|{\"type\":0}");
        evalJs("MsgBox", "dorvikBridge.send('orderMark', '')");
        QVERIFY(testsupport::waitUntil([&] { return box.sent.contains(QStringLiteral("orderMark|")); }, 15000));
        QVERIFY2(!box.sent.contains(hide), qPrintable(box.sent.join('\n')));
        // Its OK closes it.
        evalJs("MsgBox", click("#boxButtons [data-value=ok]"));
        QVERIFY(testsupport::waitUntil([&] { return box.sent.contains(hide); }, 15000));
        QCOMPARE(box.sent.count(hide), 1);
        QVERIFY(host.calls.filter(QRegularExpression("^replaceCanvas")).isEmpty());

        // The same box posted twice (the program repeats a box the page may
        // have missed while loading) is one question: its answer still acts.
        host.calls.clear();
        main.bridge->sendToJs("NewCanvas", "MainPage/Canvas/Image");
        QVERIFY(waitForCall("showMsgBox:"));
        const QString asked =
            host.calls.filter(QRegularExpression("^showMsgBox:")).first().mid(int(strlen("showMsgBox:")));
        const QString content = QJsonDocument::fromJson(asked.toUtf8()).object().value("contentText").toString();
        QVERIFY(!content.isEmpty());
        QVERIFY(waitJs("MsgBox", title, "Start a new canvas?"));
        // (A handler linked after the page's own tells when the page has had it.)
        evalJs("MsgBox", "dorvikBridge.on('MsgBoxInfo', function () { window.repostSeen = true; })");
        box.bridge->sendToJs("MsgBoxInfo", content);
        QVERIFY(waitJs("MsgBox", "String(window.repostSeen === true)", "true"));
        evalJs("MsgBox", click("#boxButtons [data-value=replace]"));
        QVERIFY(waitForCall("replaceCanvas:1,0"));
    }

    // Save in a close question: what was asked for follows the save once the
    // program says it is saved ("ProjectSaveStatus" "1"; the save dialog
    // sends "0" before it), and never after a save that was cancelled or
    // failed ("0" alone), not even when a later save of the user's succeeds.
    void saveInACloseQuestionClosesOnceSaved_data()
    {
        QTest::addColumn<bool>("programClose");
        // The program's reports after the page asked for the save; "later"
        // stands for the user's own work until a later save.
        QTest::addColumn<QStringList>("reports");
        QTest::addColumn<QString>("closing");
        QTest::addColumn<bool>("closes");
        const QString quit = QStringLiteral("quitApplication");
        const QString tab = QStringLiteral("closeCanvasTab");
        QTest::newRow("saved at once") << true << QStringList{"1"} << quit << true;
        QTest::newRow("saved through the dialog") << true << QStringList{"0", "1"} << quit << true;
        QTest::newRow("dialog cancelled") << true << QStringList{"0"} << quit << false;
        QTest::newRow("cancelled, saved later") << true << QStringList{"0", "later", "1"} << quit << false;
        QTest::newRow("failed, saved later") << true << QStringList{"0", "later", "0", "1"} << quit << false;
        QTest::newRow("canvas tab, saved through the dialog") << false << QStringList{"0", "1"} << tab << true;
        QTest::newRow("canvas tab, cancelled, saved later") << false << QStringList{"0", "later", "1"} << tab << false;
    }

    void saveInACloseQuestionClosesOnceSaved()
    {
        QFETCH(bool, programClose);
        QFETCH(QStringList, reports);
        QFETCH(QString, closing);
        QFETCH(bool, closes);
        Page& main = page("MainPage");
        page("MsgBox");
        host.calls.clear();
        host.languageRestart = false;
        main.sent.clear();
        main.bridge->m_canvasNeedSave = true;
        emit main.bridge->canvasNeedSaveChange(true);
        QVERIFY(waitJs("MainPage", "String(dorvikBridge.bridge().canvasNeedSave)", "true"));
        if (programClose) {
            main.bridge->sendToJs("CloseWindow", "");
            QVERIFY(waitJs("MsgBox", "document.getElementById('boxTitle').textContent", "Close Dorvik?"));
        } else {
            main.bridge->sendToJs("onCloseCanvasClick", R"({"inMake": false, "canvasChange": true})");
            QVERIFY(waitJs("MsgBox", "document.getElementById('boxTitle').textContent", "Close the canvas?"));
        }
        evalJs("MsgBox", click("#boxButtons [data-value=save]"));
        QVERIFY(waitForCall("saveCanvas:1"));
        QSignalSpy pageToPage(main.bridge, &JxWebCommon::sigSendMsgToWeb);
        for (const QString& report : reports) {
            if (report == QLatin1String("later")) {
                // The page has had the "0": what it sends after it is in.
                QVERIFY(testsupport::waitForSignal(pageToPage, 1, 15000));
                continue;
            }
            main.bridge->sendToJs("ProjectSaveStatus", report);
        }
        // Once a message the program sends after the reports has changed the
        // page, and one the page sends after that is in, the page has acted
        // on every report.
        evalJs("MainPage", "dorvikBridge.on('orderProbe', function (tag) { window.orderProbe = tag; })");
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        main.bridge->sendToJs("orderProbe", tag);
        QVERIFY(waitJs("MainPage", "String(window.orderProbe)", tag));
        evalJs("MainPage", "dorvikBridge.send('orderMark', '')");
        QVERIFY(testsupport::waitUntil([&] { return main.sent.contains(QStringLiteral("orderMark|")); }, 15000));
        QCOMPARE(host.calls.filter(closing).size(), closes ? 1 : 0);
        // A program close that did not happen is told as given up, once.
        QCOMPARE(host.calls.filter("clearLanguageRestart").size(), programClose && !closes ? 1 : 0);
        QVERIFY2(host.calls.filter(QRegularExpression("^(quitApplication|closeCanvasTab)")).size() <= 1,
                 qPrintable(host.calls.join('\n')));
        main.bridge->m_canvasNeedSave = false;
        emit main.bridge->canvasNeedSaveChange(false);
    }

    void cipherRoundTrip()
    {
        page("MainPage");
        const QString plain = QStringLiteral("Grüße {\"a\": 1}");
        evalJs("MainPage", QStringLiteral("window.__plain = null; dorvikMain.encrypt(%1, function (cipher) {"
                                          " window.__cipher = cipher;"
                                          " dorvikMain.decrypt(cipher, function (text) { window.__plain = text; }); })")
                               .arg(QString::fromUtf8(QJsonDocument(QJsonArray{plain}).toJson(QJsonDocument::Compact))
                                        .mid(1)
                                        .chopped(1)));
        QVERIFY(waitJs("MainPage", "window.__plain", plain));
        const QString cipher = evalJs("MainPage", "window.__cipher").toString();
        QVERIFY(!cipher.isEmpty());
        QVERIFY(cipher != plain);
        QCOMPARE(JxWebComMgr::decryptResponse(cipher), plain);
    }

    void titlePageShowsTheTip()
    {
        Page& tip = page("TitlePage");
        tip.bridge->sendToJs("showTitle", R"({"text":"Connect a machine","x":4})");
        QVERIFY(waitJs("TitlePage", "document.getElementById('tip').textContent", "Connect a machine"));
        QCOMPARE(evalJs("TitlePage", "document.getElementById('tip').hidden").toBool(), false);
        tip.bridge->sendToJs("hideTitle", "");
        QVERIFY(waitJs("TitlePage", "String(document.getElementById('tip').hidden)", "true"));
    }

    // The user-centre page asks for the profile and the firmware state,
    // shows what the user centre answers and sends its entries' messages.
    void userCentrePageShowsTheProfileAndSendsItsEntries()
    {
        Page& shown = page("UserInfoPage");
        QVERIFY(testsupport::waitUntil(
            [&] { return shown.sent.contains("getUserInfo|{}") && shown.sent.contains("onFirmwareUpdateInfo|{}"); },
            15000));
        QVERIFY(waitJs("UserInfoPage", "document.getElementById('uiUserName').textContent", "Log in"));
        QVERIFY(waitJs("UserInfoPage", "String(document.getElementById('uiLogoutBtn').hidden)", "true"));
        shown.bridge->sendToJs("getUserInfo", R"({"ok":true,"data":{"name":"Ada","avatarFileUrl":""}})");
        QVERIFY(waitJs("UserInfoPage", "document.getElementById('uiUserName').textContent", "Ada"));
        QVERIFY(waitJs("UserInfoPage", "String(document.getElementById('uiLogoutBtn').hidden)", "false"));
        shown.bridge->sendToJs("existNewFirmwareVersion",
                               R"({"filePath":"/tmp/f.bin","forceVersion":true,"newVersion":"2.1"})");
        QVERIFY(waitJs("UserInfoPage", "document.getElementById('uiFirmwareState').textContent", "V2.1 available"));
        shown.bridge->sendToJs("checkVersion", "1");
        QVERIFY(waitJs("UserInfoPage", "String(document.getElementById('uiVersionBadge').hidden)", "false"));
        shown.sent.clear();
        evalJs("UserInfoPage", click("#uiFirmwareBtn"));
        QVERIFY(testsupport::waitUntil([&] { return !shown.sent.isEmpty(); }, 15000));
        const QJsonObject firmware = QJsonDocument::fromJson(shown.sent.first().section('|', 1).toUtf8()).object();
        QCOMPARE(shown.sent.first().section('|', 0, 0), QStringLiteral("onFirmwareUpdateClick"));
        QCOMPARE(firmware.value("type").toInt(), 3);
        QCOMPARE(firmware.value("data").toObject().value("firmwareFilePath").toString(), QStringLiteral("/tmp/f.bin"));
        QCOMPARE(firmware.value("data").toObject().value("firmwareForceVersion").toBool(), true);
        for (const auto& entry :
             {std::make_pair("#uiSettingsBtn", "onSetClick"), std::make_pair("#uiHelpBtn", "onHelpClick"),
              std::make_pair("#uiAboutBtn", "onAboutClick"), std::make_pair("#uiUpdateBtn", "onUpdateClick"),
              std::make_pair("#uiLogoutBtn", "onLogoutClick")}) {
            shown.sent.clear();
            evalJs("UserInfoPage", click(QString::fromLatin1(entry.first)));
            QVERIFY(testsupport::waitUntil([&] { return !shown.sent.isEmpty(); }, 15000));
            QCOMPARE(shown.sent.first(), QString::fromLatin1(entry.second) + "|{}");
        }
        shown.bridge->sendToJs("deviceNotConnected", "");
        QVERIFY(
            waitJs("UserInfoPage", "document.getElementById('uiFirmwareState').textContent", "No machine connected"));
    }

    // Product mock-ups from the home page: the logo's address and a set of
    // products go to the program; its answer shows as pictures named by
    // their products in the set's order, or says what failed. An address
    // that is no web address is not sent.
    void mockUpsAreAskedForAndShown_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("set");       // the index in the product list
        QTest::addColumn<QString>("call");  // empty: nothing is sent
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("captions");
        const QString png = QStringLiteral("\"data:image/png;base64,iVBORw0KGgo=\"");
        const QString logo = QStringLiteral("https://example.com/logo.png");
        QTest::newRow("card and notebook") << logo << 2 << "getPhoto:" + logo + ",40,0"
                                           << "[" + png + ", " + png + "]"
                                           << ""
                                           << "Card,Notebook";
        QTest::newRow("five products") << " " + logo + " " << 0 << "getPhoto:" + logo + ",38,0"
                                       << "[" + QVector<QString>(5, png).toList().join(',') + "]"
                                       << ""
                                       << "Bag,Tumbler,Pillow,T-shirt,Phone case";
        // A picture left out of the answer: the pictures are not named wrongly.
        QTest::newRow("one picture short") << logo << 3 << "getPhoto:" + logo + ",41,0"
                                           << "[" + png + "]"
                                           << ""
                                           << "";
        QTest::newRow("logo not fetched")
            << logo << 1 << "getPhoto:" + logo + ",39,0"
            << ""
            << "The logo could not be fetched. Check the address and your network connection, then try again."
            << "";
        QTest::newRow("not a picture")
            << logo << 1 << "getPhoto:" + logo + ",39,0"
            << "[\n]\n"
            << "No mock-ups could be made: the address does not lead to a picture Dorvik can read."
            << "";
        QTest::newRow("remote pictures") << logo << 2 << "getPhoto:" + logo + ",40,0"
                                         << R"(["https://example.com/x.png"])"
                                         << "No mock-ups could be made: the address does not lead to a picture "
                                            "Dorvik can read."
                                         << "";
        const QString badAddress = QStringLiteral("Enter the logo's web address, starting with https:// or http://.");
        QTest::newRow("a file") << "file:///etc/passwd" << 0 << ""
                                << "" << badAddress << "";
        QTest::newRow("no address") << "" << 0 << ""
                                    << "" << badAddress << "";
        QTest::newRow("a name") << "logo.png" << 0 << ""
                                << "" << badAddress << "";
    }

    void mockUpsAreAskedForAndShown()
    {
        QFETCH(QString, address);
        QFETCH(int, set);
        QFETCH(QString, call);
        QFETCH(QString, answer);
        QFETCH(QString, status);
        QFETCH(QString, captions);
        Page& main = page("MainPage");
        main.bridge->sendToJs(QStringLiteral("titlerbarClick"), QStringLiteral("[0, false]"));
        QVERIFY(waitJs("MainPage", visibleViews(), "homeView"));
        if (evalJs("MainPage", "String(document.getElementById('mockupPanel').hidden)").toString() == "true")
            evalJs("MainPage", click("#mockupBtn"));
        QVERIFY(waitJs("MainPage", "document.activeElement.id", "mockupAddress"));
        host.calls.clear();
        evalJs("MainPage", QStringLiteral("document.getElementById('mockupAddress').value = %1;"
                                          " document.querySelectorAll('#mockupProducts input')[%2].click();")
                               .arg(QString::fromUtf8(QJsonDocument(QJsonArray{address}).toJson(QJsonDocument::Compact))
                                        .mid(1)
                                        .chopped(1))
                               .arg(set));
        evalJs("MainPage", click("#mockupShowBtn"));
        const QString statusText = QStringLiteral(
            "document.getElementById('mockupStatus').hidden ? ''"
            " : document.getElementById('mockupStatus').textContent");
        QString last;
        if (call.isEmpty()) {
            QVERIFY2(waitJs("MainPage", statusText, status, &last), qPrintable(last));
            QVERIFY2(host.calls.filter(QStringLiteral("getPhoto:")).isEmpty(), qPrintable(host.calls.join('\n')));
            return;
        }
        QVERIFY2(waitForCall(call), qPrintable(host.calls.join('\n')));
        QCOMPARE(host.calls.filter(QStringLiteral("getPhoto:")), QStringList{call});
        QVERIFY(waitJs("MainPage", statusText, "Making the mock-ups…"));
        // One request at a time: a second click waits for the answer.
        QCOMPARE(evalJs("MainPage", "String(document.getElementById('mockupShowBtn').disabled)").toString(), "true");
        main.bridge->sendToJs(QStringLiteral("getPhotoList"), answer);
        QVERIFY2(waitJs("MainPage", statusText, status, &last), qPrintable(last));
        QCOMPARE(evalJs("MainPage", "String(document.getElementById('mockupShowBtn').disabled)").toString(), "false");
        if (!status.isEmpty())
            return;
        const int pictures = QJsonDocument::fromJson(answer.toUtf8()).array().size();
        QCOMPARE(evalJs("MainPage", "String(document.querySelectorAll('#mockupGallery img').length)").toString(),
                 QString::number(pictures));
        QCOMPARE(evalJs("MainPage",
                        "Array.prototype.map.call(document.querySelectorAll('#mockupGallery figcaption'),"
                        " function (c) { return c.textContent; }).join()")
                     .toString(),
                 captions);
    }

    // The mock-up panel, opened with an answer and a message, shows every
    // text whole in the long languages and in Arabic, in the window of the
    // first start (937 px, the page a little narrower) and in a narrow one.
    void mockUpPanelFitsInTheLanguages_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("width");
        for (const char* language : {"de", "ru", "it", "fr", "ar", "ja"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 920").arg(language))) << QString::fromLatin1(language) << 920;
            QTest::newRow(qPrintable(QStringLiteral("%1 480").arg(language))) << QString::fromLatin1(language) << 480;
        }
    }

    void mockUpPanelFitsInTheLanguages()
    {
        QFETCH(QString, language);
        QFETCH(int, width);
        Page& main = page("MainPage");
        const QSize before = main.view->size();
        const auto english = inLanguage(main, language);
        const auto restore = qScopeGuard([&] { main.view->resize(before); });
        QVERIFY(waitJs("MainPage", "document.documentElement.lang", language));
        main.view->resize(width, 700);
        QVERIFY(waitJs("MainPage", "String(window.innerWidth)", QString::number(width)));
        main.bridge->sendToJs(QStringLiteral("titlerbarClick"), QStringLiteral("[0, false]"));
        QVERIFY(waitJs("MainPage", visibleViews(), "homeView"));
        if (evalJs("MainPage", "String(document.getElementById('mockupPanel').hidden)").toString() == "true")
            evalJs("MainPage", click("#mockupBtn"));
        // The longest set chosen and a message shown.
        evalJs("MainPage",
               "document.querySelectorAll('#mockupProducts input')[1].click();"
               " document.getElementById('mockupAddress').value = 'https://example.com/logo.png';");
        evalJs("MainPage", click("#mockupShowBtn"));
        main.bridge->sendToJs(QStringLiteral("getPhotoList"), QString());
        QVERIFY(waitJs("MainPage", "String(!document.getElementById('mockupStatus').hidden)", "true"));
        const QString cut = QStringLiteral(
            "(function () { var cut = [];"
            " document.querySelectorAll('#mockupPanel, #mockupPanel *, .toolbar button').forEach(function (e) {"
            "   if (!e.getClientRects().length) return;"
            "   var r = e.getBoundingClientRect();"
            "   if (e.scrollWidth > e.clientWidth + 1 && e.tagName !== 'INPUT' || r.right > window.innerWidth + 0.5"
            "       || r.left < -0.5) cut.push(e.tagName + '#' + e.id + ' ' + e.textContent.trim().slice(0, 30)); });"
            " if (document.documentElement.scrollWidth > window.innerWidth) cut.push('the page');"
            " return cut.join('; ') || 'whole'; })()");
        QString last;
        QVERIFY2(waitJs("MainPage", cut, "whole", &last), qPrintable(last));
    }

    // A page of ours shows only pictures the program made.
    void remotePicturesAreNotShown()
    {
        Page& main = page("MainPage");
        main.bridge->sendToJs("onUpdateCutImage", "https://example.com/x.png");
        main.bridge->sendToJs("onUpdateCutImage", "data:image/png;base64,AAAA");
        QVERIFY(waitJs("MainPage", "document.getElementById('cutImage').getAttribute('src')",
                       "data:image/png;base64,AAAA"));
        QVERIFY(testsupport::scriptProblems().filter("example.com").isEmpty());
    }
};

DORVIK_TEST_WEB_MAIN(TestWebPages)
#include "tst_web_pages.moc"
