// The embedded pages and the program speak the same messages: read from the
// source files, every message a page sends is one the router (or, for the
// make-flow verbs, the main window) carries out, every bridge method a page
// calls exists, and every message the program or another page sends to a
// page we ship has a handler in that page. Every text key and element id the
// page scripts use exists.

#include "TestSupport.h"

#include "JxWebCommon.h"

#include <QDirIterator>
#include <QMetaMethod>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

namespace {

QString readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

QSet<QString> captures(const QString& text, const QString& pattern, int group = 1)
{
    QSet<QString> out;
    QRegularExpressionMatchIterator it = QRegularExpression(pattern).globalMatch(text);
    while (it.hasNext())
        out.insert(it.next().captured(group));
    return out;
}

// The verbs the main window's make-flow handler carries out ("onMakeView").
const QStringList kMakeVerbs{"showMakePreview",
                             "setMakeViewVisible",
                             "materPbClicked",
                             "updateMater",
                             "cutStrat",
                             "cutStop",
                             "restart",
                             "getCustomMaterData",
                             "setCustomMaterData",
                             "resetMakeCut",
                             "isMake",
                             "isSave",
                             "getRecentlyMaterData",
                             "setRecentlyMaterData",
                             "cutNext",
                             "resetMaterial",
                             "makeFinish",
                             "makeUnload",
                             "makeUnloadPlate",
                             "getOfflineGuideMaterial",
                             "stopGuideMovie",
                             "goPrint",
                             "hadprinted",
                             "disconnetFromK7MakeStart",
                             "readFeedPaper",
                             "showConnectPrinterTips",
                             "adjustPressure",
                             "showPressCalibration",
                             "openBigImg",
                             "makeToAlign",
                             "showUnsatisfactoryWin",
                             "canvasTabClick",
                             "showMachineCal"};

// One message the program sends to a page, and where it is sent.
struct Sent {
    QString page;  // empty: the page that asked (any of ours)
    QString method;
    QString where;
};

struct PageScripts {
    // Page name -> the script files it runs (its own module and the shared
    // modules it uses).
    QHash<QString, QStringList> files;
    QHash<QString, QString> text;  // file -> content
};

}  // namespace

class TestWebPageMessages : public QObject {
    Q_OBJECT

    QString webDir;
    PageScripts scripts;
    QString html;

    // The message names a page handles: dorvikBridge.on('name', ...) in its
    // scripts, and the heartbeat, which the bridge script answers itself.
    QSet<QString> handledBy(const QString& page) const
    {
        QSet<QString> names;
        for (const QString& file : scripts.files.value(page))
            names += captures(scripts.text.value(file), QStringLiteral("\\bon\\(\\s*'(\\w+)'"));
        if (scripts.text.value(QStringLiteral("common/webcommon.js")).contains("bridge.jsToQt('heartbeat'"))
            names.insert(QStringLiteral("heartbeat"));
        return names;
    }

    QSet<QString> allScriptsCaptures(const QString& pattern, int group = 1) const
    {
        QSet<QString> out;
        for (const QString& content : scripts.text)
            out += captures(content, pattern, group);
        return out;
    }

    // Every message the program's sources send to a page.
    QList<Sent> programMessages() const
    {
        QList<Sent> out;
        const QString root = testsupport::sourcePath(QString());
        // Every source folder of the program (tests and tools aside).
        QStringList folders;
        const QStringList outside{"tests", "fuzz", "bench", "scripts", "cmake"};
        for (const QString& folder : QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            if (!outside.contains(folder) && !folder.startsWith(QLatin1String("build")) && !folder.startsWith('.'))
                folders << folder;
        const QRegularExpression toPage(
            QStringLiteral("\\b(?:sendMsg|sig_sendMsg|sendMsgToWeb)\\(\\s*(\\w+|QStringLiteral\\(\"\\w+\"\\)|\"\\w+\")"
                           "\\s*,\\s*(?:QStringLiteral\\()?\"(\\w+)\""));
        const QRegularExpression toUrl(
            QStringLiteral("\\b_sendMsg\\(\\s*m_(\\w+)Url\\s*,\\s*QStringLiteral\\(\"(\\w+)\"\\)"));
        const QRegularExpression toSender(QStringLiteral("\\bsendToJs\\(\\s*QStringLiteral\\(\"(\\w+)\"\\)"));
        for (const QString& folder : folders) {
            QDirIterator it(root + "/" + folder, {"*.cpp", "*.h", "*.qml"}, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                const QString content = readFile(path);
                const QString where = QDir(root).relativeFilePath(path);
                // The bridge's own notices go to the program's QML views.
                const bool bridgeItself = where.endsWith(QLatin1String("JxWebCommon.cpp"));
                QRegularExpressionMatchIterator m = toPage.globalMatch(content);
                while (m.hasNext()) {
                    const QRegularExpressionMatch match = m.next();
                    QString page = match.captured(1);
                    page.remove(QStringLiteral("QStringLiteral(")).remove(')').remove('"');
                    if (QRegularExpression(QStringLiteral("^k[A-Z]\\w*$")).match(page).hasMatch()) {
                        // A named constant of the same file.
                        const QRegularExpressionMatch constant =
                            QRegularExpression(QStringLiteral("\\b%1\\s*(?:\\[\\])?\\s*=[^;\\n]*?\"(\\w+)\"").arg(page))
                                .match(content);
                        page = constant.hasMatch() ? constant.captured(1) : QString();
                    } else if (!QRegularExpression(QStringLiteral("^[A-Z]\\w*Page$|^MsgBox$")).match(page).hasMatch()) {
                        continue;  // a page given by a variable: not resolvable here
                    }
                    out << Sent{page, match.captured(2), where};
                }
                m = toUrl.globalMatch(content);
                while (m.hasNext()) {
                    const QRegularExpressionMatch match = m.next();
                    const QString url = match.captured(1);
                    const QString page = url == QLatin1String("mainPage") ? QStringLiteral("MainPage")
                                         : url == QLatin1String("msgBox") ? QStringLiteral("MsgBox")
                                                                          : QString();
                    if (!page.isEmpty())
                        out << Sent{page, match.captured(2), where};
                }
                if (!bridgeItself) {
                    m = toSender.globalMatch(content);
                    while (m.hasNext())
                        out << Sent{QString(), m.next().captured(1), where};
                }
            }
        }
        return out;
    }

private slots:
    void initTestCase()
    {
        webDir = testsupport::sourcePath(QStringLiteral("resources/web"));
        html = readFile(webDir + "/mainpage/index.html");
        QVERIFY2(!html.isEmpty(), "the main page's index.html is missing");
        QDirIterator it(webDir, {"*.js"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            scripts.text.insert(QDir(webDir).relativeFilePath(path), readFile(path));
        }
        // Shared modules: files defining window.dorvikX, used by the pages
        // whose scripts mention dorvikX.
        QHash<QString, QString> moduleFiles;
        for (auto it = scripts.text.cbegin(); it != scripts.text.cend(); ++it)
            for (const QString& name : captures(it.value(), QStringLiteral("window\\.(dorvik\\w+)\\s*=")))
                moduleFiles.insert(name, it.key());
        for (auto it = scripts.text.cbegin(); it != scripts.text.cend(); ++it) {
            const QSet<QString> pages = captures(it.value(), QStringLiteral("dorvikPages\\.register\\(\\s*'(\\w+)'"));
            for (const QString& page : pages) {
                QStringList files{it.key()};
                // Follow the modules the page uses, and the ones those use.
                for (int i = 0; i < files.size(); ++i)
                    for (auto module = moduleFiles.cbegin(); module != moduleFiles.cend(); ++module)
                        if (!files.contains(module.value())
                            && scripts.text.value(files.at(i))
                                   .contains(QRegularExpression("\\b" + module.key() + "\\b")))
                            files << module.value();
                scripts.files.insert(page, files);
            }
        }
        QVERIFY(scripts.files.contains("MainPage"));
    }

    // Every page the program addresses is built by index.html.
    void everyPageHasItsTemplateAndModule()
    {
        for (const QString page : {"MainPage", "MsgBox", "TitlePage", "UserInfoPage", "MaterialSetPage"}) {
            QVERIFY2(scripts.files.contains(page), qPrintable(page + " has no module"));
            QVERIFY2(html.contains(QStringLiteral("id=\"page-%1\"").arg(page)), qPrintable(page + " has no template"));
        }
        // Every script file is loaded by the page.
        for (const QString& file : scripts.text.keys()) {
            const QString src =
                file.startsWith("common/") ? "../" + file : file.mid(QStringLiteral("mainpage/").size());
            QVERIFY2(html.contains(QStringLiteral("src=\"%1\"").arg(src)), qPrintable(file + " is not loaded"));
        }
    }

    void pagesSendOnlyMessagesTheRouterKnows()
    {
        const QString router = readFile(testsupport::sourcePath("mainframe/webcom/jxwebcommgr.cpp"));
        const QSet<QString> known =
            captures(router, QStringLiteral("\\{QStringLiteral\\(\"(\\w+)\"\\),\\s*&JxWebComMgr::"));
        QVERIFY(known.size() > 20);
        // The user-centre page's messages reach the user centre's router as well.
        const QString userCentre = readFile(testsupport::sourcePath("mainframe/userinfo/JxUserInfoViewMgr_web.cpp"));
        const QSet<QString> userCentreKnows =
            captures(userCentre, QStringLiteral("\\{QStringLiteral\\(\"(\\w+)\"\\),\\s*&JxUserInfoViewMgr::"));
        QVERIFY(userCentreKnows.contains("getUserInfo") && userCentreKnows.contains("saveMater"));
        const QSet<QString> sent = allScriptsCaptures(QStringLiteral("\\bsend\\(\\s*'(\\w+)'"));
        QVERIFY(sent.contains("showMsgBox") && sent.contains("editProject"));
        for (auto page = scripts.files.cbegin(); page != scripts.files.cend(); ++page) {
            QSet<QString> allowed = known;
            if (page.key() == QLatin1String("UserInfoPage"))
                allowed += userCentreKnows;
            for (const QString& file : page.value())
                for (const QString& name : captures(scripts.text.value(file), QStringLiteral("\\bsend\\(\\s*'(\\w+)'")))
                    QVERIFY2(allowed.contains(name),
                             qPrintable(page.key() + " sends \"" + name + "\", which no router of it knows"));
        }
        // The bridge script's own messages.
        for (const QString& name :
             captures(scripts.text.value("common/webcommon.js"), QStringLiteral("jsToQt\\('(\\w+)'")))
            QVERIFY2(known.contains(name), qPrintable(name));

        QSet<QString> allVerbs;
        for (const QString& pattern :
             {QStringLiteral("\\bmakeVerb\\(\\s*'(\\w+)'"), QStringLiteral("\\bverb\\(\\s*'(\\w+)'")})
            allVerbs += allScriptsCaptures(pattern);
        QVERIFY(allVerbs.contains("cutStrat") && allVerbs.contains("materPbClicked"));
        for (const QString& verb : allVerbs)
            QVERIFY2(kMakeVerbs.contains(verb), qPrintable("make verb \"" + verb + "\" is not carried out"));
    }

    void pagesCallOnlyMethodsTheBridgeHas()
    {
        const QMetaObject& meta = JxWebCommon::staticMetaObject;
        QSet<QString> methods;
        for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
            methods.insert(QString::fromLatin1(meta.method(i).name()));
        const QSet<QString> called = allScriptsCaptures(QStringLiteral("\\bcall\\(\\s*'(\\w+)'"));
        QVERIFY(called.contains("showTargetPage"));
        for (const QString& name : called)
            QVERIFY2(methods.contains(name), qPrintable("pages call the missing bridge method " + name));
        // Values and signals the page scripts read from the bridge.
        for (const QString& name : allScriptsCaptures(QStringLiteral("\\bbridge\\.(\\w+)")))
            QVERIFY2(methods.contains(name) || meta.indexOfProperty(qPrintable(name)) >= 0,
                     qPrintable("pages use the missing bridge member " + name));
    }

    void everyMessageToAPageHasAHandler()
    {
        const QList<Sent> sent = programMessages();
        int toMainPage = 0;
        QSet<QString> anyPage;
        for (const QString& page : scripts.files.keys())
            anyPage += handledBy(page);
        // What pages ask for: a reply "onFoo" to the page that asked goes
        // only to pages that send "foo" (a message or a make verb).
        QSet<QString> asked = allScriptsCaptures(QStringLiteral("\\bsend\\(\\s*'(\\w+)'"));
        asked += allScriptsCaptures(QStringLiteral("\\b(?:makeVerb|verb)\\(\\s*'(\\w+)'"));
        for (const Sent& message : sent) {
            if (message.page.isEmpty()) {
                const QRegularExpressionMatch reply =
                    QRegularExpression(QStringLiteral("^on([A-Z])(\\w*)$")).match(message.method);
                if (reply.hasMatch() && !asked.contains(reply.captured(1).toLower() + reply.captured(2)))
                    continue;
                QVERIFY2(anyPage.contains(message.method),
                         qPrintable(message.where + " answers \"" + message.method + "\", which no page handles"));
                continue;
            }
            if (!scripts.files.contains(message.page))
                continue;  // a page this program does not ship yet
            toMainPage += message.page == QLatin1String("MainPage");
            QVERIFY2(handledBy(message.page).contains(message.method),
                     qPrintable(message.where + " sends \"" + message.method + "\" to " + message.page
                                + ", which does not handle it"));
        }
        QVERIFY(toMainPage > 5);

        // Messages one page sends another through the program; a message
        // box answers whichever page asked it.
        for (auto it = scripts.text.cbegin(); it != scripts.text.cend(); ++it) {
            QRegularExpressionMatchIterator m =
                QRegularExpression(QStringLiteral("sendToPage\\(\\s*(?:'(\\w+)'|box\\.from)\\s*,\\s*'(\\w+)'"))
                    .globalMatch(it.value());
            while (m.hasNext()) {
                const QRegularExpressionMatch match = m.next();
                QStringList pages{match.captured(1)};
                if (pages.first().isEmpty()) {
                    pages.clear();
                    for (auto page = scripts.files.cbegin(); page != scripts.files.cend(); ++page)
                        for (const QString& file : page.value())
                            if (scripts.text.value(file).contains(QLatin1String("dorvikPages.ask("))
                                && !pages.contains(page.key()))
                                pages << page.key();
                    QVERIFY(pages.contains("MainPage"));
                }
                for (const QString& page : pages)
                    QVERIFY2(handledBy(page).contains(match.captured(2)),
                             qPrintable(it.key() + " sends \"" + match.captured(2) + "\" to " + page + " unhandled"));
            }
        }
    }

    // Messages the program sends the main page that are not all in this
    // source tree yet (the make page's job relays, the account windows).
    void mainPageHandlesTheProgramsMessages()
    {
        const QSet<QString> handled = handledBy("MainPage");
        for (const char* name : {"NewCanvas",
                                 "ReplaceCanvas",
                                 "ProjectLoadingCompleted",
                                 "resLoadstate",
                                 "receiveLoadElementStatue",
                                 "MakeEnableCheck",
                                 "UserLogin",
                                 "UserLogout",
                                 "relogin",
                                 "onLogoutClick",
                                 "stopGuideToMainPage",
                                 "JumpPage",
                                 "enRequest",
                                 "deRespone",
                                 "DeviceConnect",
                                 "confirmDisconnectDeviceInMake",
                                 "enterMakeFirstStep",
                                 "getPrintStatus",
                                 "machineSelection",
                                 "titlerbarClick",
                                 "onPreviousClick",
                                 "makeClick",
                                 "onMakeViewType",
                                 "onMakeTypeList",
                                 "onHideMakePage",
                                 "updateMakeMaterial",
                                 "onSwitchTool",
                                 "onStartCut",
                                 "startCut",
                                 "onUpdateCutCurrRate",
                                 "onUpdateCutImage",
                                 "onCutFinish",
                                 "onCutAllFinish",
                                 "onMakeUnload",
                                 "onInitCut",
                                 "onMaterialCheckComplete",
                                 "materPbClickedCheckSuccess",
                                 "onMakeSelectChange",
                                 "updateMakeStep",
                                 "initPrintSize",
                                 "clearFoilTransferStep",
                                 "calitionReturnMake",
                                 "onK7Connect",
                                 "getOfflineGuideMaterial",
                                 "onGetCustomMaterData",
                                 "onGetRecentlyMaterData",
                                 "onAdjustPressure",
                                 "showLeaveTutorial",
                                 "CloseWindow",
                                 "onCloseCanvasClick",
                                 "onCloseCanvasReset",
                                 "secondaryGuide",
                                 "setGuide",
                                 "setTitleText",
                                 "heartbeat"})
            QVERIFY2(handled.contains(QLatin1String(name)), name);
        QVERIFY(handledBy("MsgBox").contains("MsgBoxInfo"));
        QVERIFY(handledBy("MsgBox").contains("hideMsgBox"));
        QVERIFY(handledBy("TitlePage").contains("showTitle"));
    }

    // Every text key and element id the scripts and the page use exists.
    void textKeysAndElementIdsExist()
    {
        // The pages' English texts are the program's, context "WebPages".
        const QString ts = readFile(testsupport::sourcePath(QStringLiteral("resources/i18n/Mervo_en_US.ts")));
        const int from = ts.indexOf(QLatin1String("<name>WebPages</name>"));
        QVERIFY(from >= 0);
        const QString context = ts.mid(from, ts.indexOf(QLatin1String("</context>"), from) - from);
        const QSet<QString> keys = captures(context, QStringLiteral("<source>(\\w+)</source>"));
        QVERIFY(keys.contains("app_name"));
        QSet<QString> used = captures(html, QStringLiteral("data-(?:i18n|i18n-title|tip)=\"(\\w+)\""));
        used += allScriptsCaptures(QStringLiteral("\\bt\\(\\s*'(\\w+)'\\s*[,)]"));
        QVERIFY(used.contains("make_start") && used.contains("project_open"));
        for (const QString& key : used)
            QVERIFY2(keys.contains(key), qPrintable("no English text for " + key));

        const QSet<QString> ids = captures(html, QStringLiteral("\\bid=\"(\\w+)\""));
        QSet<QString> referenced = allScriptsCaptures(QStringLiteral("\\$\\(\\s*'(\\w+)'\\s*\\)"));
        referenced += allScriptsCaptures(QStringLiteral("\\bbyId\\(\\s*'(\\w+)'\\s*\\)"));
        referenced += allScriptsCaptures(QStringLiteral("\\bshow\\(\\s*'(\\w+)'"));
        QVERIFY(referenced.contains("startBtn"));
        for (const QString& id : referenced)
            QVERIFY2(ids.contains(id), qPrintable("no element with the id " + id));
    }

    // The build puts the pages beside the program, where it loads them.
    void buildCopiesThePagesBesideTheProgram()
    {
        const QString copy = qEnvironmentVariable("DORVIK_WEB_COPY");
        if (copy.isEmpty())
            QSKIP("run through ctest to know the program's folder");
        QDirIterator it(webDir, {"*.html", "*.js", "*.css"}, QDir::Files, QDirIterator::Subdirectories);
        int files = 0;
        while (it.hasNext()) {
            const QString path = it.next();
            const QString relative = QDir(webDir).relativeFilePath(path);
            QFile copied(copy + "/" + relative);
            QVERIFY2(copied.open(QIODevice::ReadOnly), qPrintable(relative + " is not beside the program"));
            QVERIFY2(copied.readAll() == readFile(path).toUtf8(), qPrintable(relative + " differs from its copy"));
            ++files;
        }
        QVERIFY(files >= 10);
        // Beside them, the texts the build writes from the translations.
        const QString texts = readFile(copy + "/common/web_texts.js");
        QVERIFY(texts.contains(
            QLatin1String("\"project_delete_text\": \"Delete \\\"{name}\\\"? This cannot be undone.\"")));
        // Every text of the pages arrives whole (a semicolon, a quote, a
        // line break included).
        QFile ts(testsupport::sourcePath(QStringLiteral("resources/i18n/Mervo_en_US.ts")));
        QVERIFY(ts.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&ts);
        bool inPages = false;
        QString key;
        int checked = 0;
        while (!xml.atEnd()) {
            if (!xml.readNext() || !xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("name")) {
                inPages = xml.readElementText() == QLatin1String("WebPages");
            } else if (inPages && xml.name() == QLatin1String("source")) {
                key = xml.readElementText();
            } else if (inPages && xml.name() == QLatin1String("translation")) {
                QString text = xml.readElementText();
                text.replace(QLatin1String("\\"), QLatin1String("\\\\"))
                    .replace(QLatin1String("\""), QLatin1String("\\\""))
                    .replace(QLatin1String("\n"), QLatin1String("\\n"));
                const QString line = QStringLiteral("  \"%1\": \"%2\",\n").arg(key, text);
                QVERIFY2(texts.contains(line), qPrintable(QStringLiteral("%1 is not whole in web_texts.js").arg(key)));
                ++checked;
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QVERIFY(checked > 0);
    }

    // The pages load nothing from another site.
    void pagesUseNoOutsideAddress()
    {
        QStringList sources = scripts.text.values();
        sources << html << readFile(webDir + "/common/page.css");
        const QRegularExpression outside(QStringLiteral(
            "(https?:)?//[\\w.-]+\\.[a-z]{2,}|\\beval\\(|innerHTML|location\\s*\\.\\s*(href|assign|replace)|window\\.open\\("));
        for (const QString& source : sources) {
            const QRegularExpressionMatch match = outside.match(source);
            QVERIFY2(!match.hasMatch(), qPrintable(match.captured(0)));
        }
    }
};

DORVIK_TEST_CORE_MAIN(TestWebPageMessages)
#include "tst_web_page_messages.moc"
