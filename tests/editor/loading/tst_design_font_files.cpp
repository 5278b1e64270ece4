// Font files of the design window: the font-file query by id against the
// fake server (plain and enciphered replies, cached copies, refusals, HTTP
// errors, replies that are no JSON, empty downloads, unsafe names) and the
// font style change (font database hit, cached style file, download, empty
// download, names with a dot).

#include "DesignWindowProbe.h"

#include "AesBase64.h"
#include "AppConstants.h"
#include "CCosManager.h"
#include "Common.h"
#include "FakeHttpServer.h"
#include "FileUtil.h"
#include "FontCache.h"
#include "JxAccountManager.h"
#include "JxConfigManager.h"
#include "JxToast.h"
#include "SVGElement/SVGElement.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

Q_DECLARE_METATYPE(testsupport::FakeResponse)

using namespace designtest;
using testsupport::FakeHttpServer;
using testsupport::FakeResponse;

namespace {

const QString kTime = QStringLiteral("2024-05-01 10:00:00");

QByteArray recordReply(const QString& id, const QString& name, const QString& key, bool encrypt = false)
{
    const QJsonObject data{{"id", id}, {"name", name}, {"updateTime", kTime}, {"fontBoldStyleFileKey", key}};
    QJsonObject reply{{"ok", true}, {"code", 0}, {"msg", "ok"}, {"encrypt", encrypt}};
    if (encrypt)
        reply.insert("data", QString::fromLatin1(qaes::encipherToBase64(QJsonDocument(data).toJson(), Key_Req.toUtf8(),
                                                                        IvParameter_Req.toLatin1())));
    else
        reply.insert("data", data);
    return QJsonDocument(reply).toJson(QJsonDocument::Compact);
}

QString cacheFolder(const QString& name)
{
    return fontcache::cacheRoot() + QDir::separator() + name;
}

// A cache folder with "fontList.ini" and, per style, an enciphered copy of
// the test font.
void storeCopy(const QString& name, const QString& id, const QStringList& styles, const QByteArray& font)
{
    fontcache::FontRecord record;
    record.id = id;
    record.name = name;
    record.updateTime = kTime;
    record.styleKeys = QStringList{"", "", "", "", "", "", "", ""};
    FileUtil::createDir(cacheFolder(name));
    fontcache::writeFontListIni(cacheFolder(name), record);
    for (const QString& style : styles)
        FileUtil::writeToFile(cacheFolder(name) + "/" + style + "_1", fontcache::encipherFontFile(font));
}

using Nodes = QList<QSharedPointer<Node_JSON>>;

}  // namespace

class TestDesignFontFiles : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_server.listen());
        useFakeServices(m_server);
        m_font = testFontBytes();
        QVERIFY(!m_font.isEmpty());
    }

    void init()
    {
        m_server.clearRoutes();
        m_server.clearRequests();
        m_server.route("GET", "/cos/font.ttf", FakeResponse::bytes(m_font));
        m_server.route("GET", "/cos/empty.ttf", FakeResponse::bytes(QByteArray()));
        FileUtil::deleteDir(fontcache::cacheRoot());
        m_toastHost.reset(new QWidget);
        EditorHost::instance()->mainWindowHook = [this] { return m_toastHost.data(); };
    }

    // ---- Font-file query ---------------------------------------------------------------------

    void queriedFontIsStoredLoadedAndCompletesTheProject_data()
    {
        QTest::addColumn<bool>("encrypt");
        QTest::addColumn<bool>("designTool");
        QTest::addColumn<QByteArray>("token");
        // The design tool asks without a sign-in; otherwise the account's token goes along.
        QTest::newRow("plain data, design tool") << false << true << QByteArray();
        QTest::newRow("enciphered data, design tool") << true << true << QByteArray();
        QTest::newRow("signed-in account") << false << false << QByteArray("tok");
    }
    void queriedFontIsStoredLoadedAndCompletesTheProject()
    {
        QFETCH(bool, encrypt);
        QFETCH(bool, designTool);
        QFETCH(QByteArray, token);
        const QString id = encrypt ? "702" : designTool ? "701" : "708";
        m_server.route("POST", kQueryPath, FakeResponse::json(recordReply(id, "Q" + id, "font.ttf", encrypt)));
        Jxen::JxConfigManager::instance()->setDesignToolModel(designTool);
        Jxen::JxAccountManager::Instance()->setAccountToken("tok");
        WindowProbe window;
        Recorder recorder(&window);
        QList<int> handedOver;
        QStringList rowsAtHandOver;  // the window spends its rows once the project is built
        connect(window.document(), &CSVGDocument::sig_parseProject, &window,
                [&](Nodes nodes, const ProjectJsonInfo&, bool, bool) {
                    handedOver << nodes.size();
                    rowsAtHandOver = window.rows();
                });
        parkProject(window, 1);

        window.queryFontFileByFontId(id);
        QTRY_COMPARE_WITH_TIMEOUT(handedOver, QList<int>{1}, 20000);
        QVERIFY(recorder.events.contains("MainPage|resLoadstate|1"));
        QCOMPARE(window.m_nLoadFontCount, 0);
        QCOMPARE(rowsAtHandOver.size(), 1);
        QCOMPARE(rowsAtHandOver.first().section('|', 1), QStringLiteral("%1|Q%1|DejaVu Sans Mono|Bold").arg(id));

        const auto queries = m_server.requests("POST", kQueryPath);
        QCOMPARE(queries.size(), 1);
        QCOMPARE(queries.first().header("token"), token);
        QCOMPARE(QJsonDocument::fromJson(queries.first().body).object().value("fontId").toString(), id);
        QCOMPARE(m_server.requests("GET", "/cos/font.ttf").size(), 1);
        const QSettings ini(cacheFolder("Q" + id) + "/fontList.ini", QSettings::IniFormat);
        QCOMPARE(ini.value("fontId").toString(), id);
        QCOMPARE(ini.value("fontBold").toString(), QStringLiteral("font.ttf"));
        QCOMPARE(ini.value("fontUpdateTime").toString(), kTime);
        QVERIFY(QFileInfo::exists(cacheFolder("Q" + id) + "/Bold_1"));
        Jxen::JxConfigManager::instance()->setDesignToolModel(false);
    }

    void currentCachedCopyIsLoadedWithoutDownload()
    {
        storeCopy("Cached", "703", {"Regular"}, m_font);
        m_server.route("POST", kQueryPath, FakeResponse::json(recordReply("703", "Cached", "font.ttf")));
        WindowProbe window;
        Recorder recorder(&window);
        window.m_bCanvasFontMode = true;
        window.m_nLoadFontCount = 1;
        window.queryFontFileByFontId("703");
        QTRY_COMPARE_WITH_TIMEOUT(window.m_nLoadFontCount, 0, 20000);
        QVERIFY(recorder.events.contains("hide"));
        QCOMPARE(m_server.requests("GET", "/cos/font.ttf").size(), 0);
        QVERIFY(QFileInfo::exists(cacheFolder("Cached") + "/Regular_1"));
    }

    void failedQueriesResetTheLoad_data()
    {
        QTest::addColumn<FakeResponse>("reply");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QString>("leftFolder");
        FakeResponse unavailable = FakeResponse::bytes("down", "text/plain");
        unavailable.status = 503;
        QTest::newRow("refused") << FakeResponse::json(R"({"ok":false,"code":7,"msg":"no"})")
                                 << QStringList{"hide", "error"} << "";
        QTest::newRow("http error") << unavailable << QStringList{"hide"} << "";
        QTest::newRow("not json") << FakeResponse::bytes("oops", "text/plain") << QStringList{"hide", "error"} << "";
        QTest::newRow("empty download") << FakeResponse::json(recordReply("704", "Gone", "empty.ttf"))
                                        << QStringList{"hide", "error"} << "Gone";
        QTest::newRow("unsafe name") << FakeResponse::json(recordReply("704", "../../Escaped", "font.ttf"))
                                     << QStringList{"hide", "error"} << "../../Escaped";
    }
    void failedQueriesResetTheLoad()
    {
        QFETCH(FakeResponse, reply);
        QFETCH(QStringList, events);
        QFETCH(QString, leftFolder);
        m_server.route("POST", kQueryPath, reply);
        WindowProbe window;
        Recorder recorder(&window);
        parkProject(window, 2);
        window.m_loadFontIdList << "x";
        window.m_fontIdList << "1";
        window.queryFontFileByFontId("704");
        QTRY_VERIFY_WITH_TIMEOUT(recorder.events.contains("hide"), 20000);
        QCOMPARE(recorder.events, events);
        QCOMPARE(window.m_nLoadFontCount, -1);
        QVERIFY(window.m_loadFontIdList.isEmpty());
        QVERIFY(window.rows().isEmpty());
        QTRY_COMPARE(toastTexts(), QStringList{"cut_AddError"});
        if (!leftFolder.isEmpty())
            QVERIFY(!QFileInfo::exists(QDir(fontcache::cacheRoot()).absoluteFilePath(leftFolder)));
        QVERIFY(QFileInfo(fontcache::cacheRoot()).isDir() || !QFileInfo::exists(fontcache::cacheRoot()));
        QVERIFY(!QFileInfo::exists(fontcache::cacheRoot() + "/fontList.ini"));
        QCOMPARE(m_server.requests("GET", "/cos/font.ttf").size(), 0);
    }

    void brokenCachedCopyFailsTheLoadAndIsRemoved()
    {
        storeCopy("Broken", "706", {}, QByteArray());
        FileUtil::writeToFile(cacheFolder("Broken") + "/Regular_1", "not a cipher text");
        m_server.route("POST", kQueryPath, FakeResponse::json(recordReply("706", "Broken", "font.ttf")));
        WindowProbe window;
        Recorder recorder(&window);
        parkProject(window, 1);
        window.queryFontFileByFontId("706");
        QTRY_VERIFY_WITH_TIMEOUT(recorder.events.contains("error"), 20000);
        QCOMPARE(recorder.events, (QStringList{"hide", "error"}));
        QCOMPARE(window.m_nLoadFontCount, -1);
        QVERIFY(!QFileInfo::exists(cacheFolder("Broken")));
        QTRY_COMPARE(toastTexts(), QStringList{"cut_AddError"});
        QCOMPARE(m_server.requests("GET", "/cos/font.ttf").size(), 0);
    }

    void emptyDownloadInCanvasFontModeAppliesTheDefaultFont()
    {
        m_server.route("POST", kQueryPath, FakeResponse::json(recordReply("705", "Nothing", "empty.ttf")));
        WindowProbe window;
        Recorder recorder(&window);
        window.m_bCanvasFontMode = true;
        window.m_nLoadFontCount = 1;
        window.queryFontFileByFontId("705");
        QTRY_COMPARE_WITH_TIMEOUT(window.m_nLoadFontCount, 0, 20000);
        QCOMPARE(recorder.events, QStringList{"hide"});
        QVERIFY(window.rows().isEmpty());
        QVERIFY(!QFileInfo::exists(cacheFolder("Nothing")));
        QVERIFY(toastTexts().isEmpty());
    }

    // ---- Font style change --------------------------------------------------------------------

    void styleKnownToTheFontDatabaseNeedsNoLoading()
    {
        const QString family = testsupport::fontFamily("tests/EditorView/fonts/DejaVuSansMono.ttf");
        QVERIFY(!family.isEmpty());
        const QStringList styles = QFontDatabase().styles(family);
        QVERIFY(!styles.isEmpty());
        FileUtil::createDir(cacheFolder(family));
        WindowProbe window;
        Recorder recorder(&window);
        window.document()->SetDrawTool(12, {}, {}, false, false);
        QCOMPARE(window.document()->GetSelectElements().size(), 1);
        CSVGElement* text = window.document()->GetSelectElements().first();
        window.slot_fontStyleChange("font.ttf", family, styles.first(), "801");
        QCOMPARE(QString::fromStdWString(text->getAttribute(L"font-style")), styles.first());
        QVERIFY(recorder.events.isEmpty());
        QVERIFY(window.fontTaskPool() == nullptr);
        QCOMPARE(m_server.requestCount(), 0);
    }

    void styleChangeWithoutMatchingFolderIsIgnored()
    {
        storeCopy("My.Font", "802", {"Bold"}, m_font);
        WindowProbe window;
        Recorder recorder(&window);
        window.slot_fontStyleChange("font.ttf", "My.Font", "Bold", "802");
        window.slot_fontStyleChange("font.ttf", "Absent", "Bold", "803");
        QVERIFY(recorder.events.isEmpty());
        QCOMPARE(m_server.requestCount(), 0);
    }

    void cachedStyleFileIsLoadedFromTheFolder()
    {
        storeCopy("Styled", "804", {"Regular", "Bold"}, m_font);
        WindowProbe window;
        Recorder recorder(&window);
        window.slot_fontStyleChange("font.ttf", "Styled", "Bold", "804");
        QCOMPARE(recorder.events, QStringList{"show"});
        QTRY_COMPARE_WITH_TIMEOUT(recorder.events, (QStringList{"show", "hide"}), 20000);
        QCOMPARE(m_server.requestCount(), 0);
        QTRY_COMPARE(window.fontTaskPool()->runningCount(), 0);
    }

    void missingStyleIsDownloadedStoredAndApplied()
    {
        storeCopy("Fetched", "805", {"Regular"}, QByteArray("not a font"));
        WindowProbe window;
        Recorder recorder(&window);
        window.m_nLoadFontCount = 1;
        window.slot_fontStyleChange("font.ttf", "Fetched", "Bold", "805");
        QTRY_COMPARE_WITH_TIMEOUT(window.fontTaskPool() ? window.fontTaskPool()->runningCount() : -1, 0, 20000);
        QTRY_VERIFY(recorder.events.count("hide") >= 1);
        QCOMPARE(recorder.events.first(), QStringLiteral("show"));
        QCOMPARE(m_server.requests("GET", "/cos/font.ttf").size(), 1);
        QCOMPARE(window.m_nLoadFontCount, 0);  // the stored font was applied
        QVERIFY(QFileInfo::exists(cacheFolder("Fetched") + "/Bold_1"));
    }

    void emptyStyleDownloadFallsBackToTheDefaultFamily()
    {
        storeCopy("Empty Style", "806", {"Regular"}, QByteArray("not a font"));
        WindowProbe window;
        Recorder recorder(&window);
        window.slot_fontStyleChange("empty.ttf", "Empty Style", "Black", "806");
        QTRY_COMPARE_WITH_TIMEOUT(recorder.events, (QStringList{"show", "hide", "hide"}), 20000);
        QCOMPARE(window.m_nLoadFontCount, -1);
        QVERIFY(window.fontTaskPool() == nullptr);
    }

private:
    // A project waiting for `count` fonts in project-font mode.
    static void parkProject(WindowProbe& window, int count)
    {
        window.m_projectNodeList = {text("x")};
        window.m_projectJsonInfo.isProject = true;
        window.m_bCanvasFontMode = false;
        window.m_nLoadFontCount = count;
    }

    QStringList toastTexts() const
    {
        QStringList texts;
        for (Jxen::JxToastEx* toast : m_toastHost->findChildren<Jxen::JxToastEx*>())
            texts << toast->textLabel()->text();
        return texts;
    }

    FakeHttpServer m_server;
    QByteArray m_font;
    QScopedPointer<QWidget> m_toastHost;
};

DORVIK_TEST_MAIN(TestDesignFontFiles)
#include "tst_design_font_files.moc"
