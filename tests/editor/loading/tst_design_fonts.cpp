// Project and canvas fonts of the design window with real font tasks against
// the fake server: the rows a project collects (default rows first, one per
// font, the default font in place of any font that cannot be loaded), the
// hand-over when the last font is in, the canvas-font mode applying fonts
// as they come, overlapping loads, and the font-data slots.

#include "DesignWindowProbe.h"

#include "CCosManager.h"
#include "Common.h"
#include "FakeHttpServer.h"
#include "FileUtil.h"
#include "FontCache.h"
#include "FontNames.h"
#include "JxConfigManager.h"
#include "SVGElement/SVGElement.h"

#include <QFile>
#include <QFontDatabase>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

Q_DECLARE_METATYPE(testsupport::FakeResponse)

using namespace designtest;
using testsupport::FakeHttpServer;
using testsupport::FakeResponse;

namespace {

const QString kDefaultRow = QStringLiteral("-1|-1|思源黑体|Source Han Sans|Regular");

QString defaultRowFor(const QString& id)
{
    return QStringLiteral("-1|%1|思源黑体|Source Han Sans|Regular").arg(id);
}

QByteArray recordReply(const QString& id, const QString& key)
{
    const QJsonObject data{{"id", id},
                           {"name", QStringLiteral("Font %1").arg(id)},
                           {"updateTime", "2024-05-01 10:00:00"},
                           {"fontRegularStyleFileKey", key}};
    return QJsonDocument(QJsonObject{{"ok", true}, {"code", 0}, {"data", data}}).toJson(QJsonDocument::Compact);
}

using Nodes = QList<QSharedPointer<Node_JSON>>;

// The log lines of the default font standing in for another font, captured
// while an object of this type lives (GUI thread only).
struct FallbackLog {
    FallbackLog() { m_previous = qInstallMessageHandler(&FallbackLog::handle); }
    ~FallbackLog() { qInstallMessageHandler(m_previous); }
    static QStringList& lines()
    {
        static QStringList captured;
        return captured;
    }
    static void handle(QtMsgType, const QMessageLogContext&, const QString& text)
    {
        if (text.contains(QStringLiteral("====loadDefaultProjectFont===")))
            lines() << text;
    }
    QtMessageHandler m_previous = nullptr;
};

// The projects the document was asked to build, with the window's font rows
// at that moment (the window applies and clears them once the document
// reports the content built).
struct ProjectRequests : QObject {
    explicit ProjectRequests(WindowProbe& window)
    {
        connect(window.document(), &CSVGDocument::sig_parseProject, this,
                [this, &window](Nodes nodes, const ProjectJsonInfo&, bool, bool) {
                    sizes << nodes.size();
                    rows << window.rows();
                });
        connect(window.document(), &CSVGDocument::sig_parsePhrase, this, [this, &window](Nodes nodes) {
            sizes << nodes.size();
            rows << window.rows();
        });
    }
    QList<int> sizes;
    QList<QStringList> rows;
};

// An attribute of the canvas text whose "json-font-id" is `fontId`.
QString textAttribute(CSVGDocument* doc, const QString& fontId, const wchar_t* name)
{
    std::vector<CSVGElement*> all;
    doc->GetRootSVGElement()->GetAllElementFlat(all, true);
    for (CSVGElement* e : all)
        if (e->getNodeType() == SVGNode::Text && QString::fromStdWString(e->getAttribute(L"json-font-id")) == fontId)
            return QString::fromStdWString(e->getAttribute(name));
    return QStringLiteral("<no text>");
}

}  // namespace

class TestDesignFonts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_server.listen());
        useFakeServices(m_server);
        m_font = testFontBytes();
        QVERIFY(!m_font.isEmpty());
        // Each font id answers as scripted in m_replies (404 when missing).
        m_server.route("POST", kQueryPath, [this](const testsupport::RecordedRequest& request) {
            const QString id = QJsonDocument::fromJson(request.body).object().value("fontId").toString();
            return m_replies.value(id, FakeResponse::bytes("missing", "text/plain"));
        });
        m_server.route("GET", "/cos/font.ttf", FakeResponse::bytes(m_font));
        m_server.route("GET", "/cos/empty.ttf", FakeResponse::bytes(QByteArray()));
        m_server.route("GET", "/cos/junk.ttf", FakeResponse::bytes("not a font file"));
    }

    void init()
    {
        m_replies.clear();
        m_server.clearRequests();
        FileUtil::deleteDir(fontcache::cacheRoot());
    }

    void projectIsAddedWhenItsLastFontArrives()
    {
        m_replies.insert("201", FakeResponse::json(recordReply("201", "font.ttf")));
        WindowProbe window;
        ProjectRequests projects(window);
        window.addProjectDatas({text("201"), text("-1")}, ProjectJsonInfo(), true);
        QCOMPARE(window.rows(), QStringList{kDefaultRow});
        QCOMPARE(window.m_nLoadFontCount, 1);
        QVERIFY(projects.sizes.isEmpty());

        QTRY_COMPARE_WITH_TIMEOUT(projects.sizes, QList<int>{2}, 20000);
        const QStringList rows = projects.rows.value(0);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.first(), kDefaultRow);
        const QStringList loaded = rows.last().split('|');
        QVERIFY(loaded.at(0).toInt() >= 0);
        // A font of the project names no face: each text keeps its own.
        QCOMPARE(loaded.mid(1), (QStringList{"201", "Font 201", "DejaVu Sans Mono", ""}));
        QCOMPARE(window.m_nLoadFontCount, 0);
        QTRY_COMPARE(window.fontTaskPool()->runningCount(), 0);
        // Once built, the texts take their rows and the rows are spent.
        QTRY_VERIFY(window.rows().isEmpty());
        QCOMPARE(textAttribute(window.document(), "201", L"font-name"), QStringLiteral("Font 201"));
        QCOMPARE(textAttribute(window.document(), "201", L"font-family"), QStringLiteral("DejaVu Sans Mono"));
        QCOMPARE(textAttribute(window.document(), "-1", L"font-family"), QStringLiteral("Source Han Sans"));
    }

    void fontsThatCannotBeLoadedBecomeDefaultRows_data()
    {
        QTest::addColumn<FakeResponse>("reply");
        // The step marker logged before the fallback text.
        QTest::addColumn<QString>("marker");
        FakeResponse unavailable = FakeResponse::bytes("down", "text/plain");
        unavailable.status = 503;
        const QString requestError = QStringLiteral("====loadDefaultProjectFont===3=");
        QTest::newRow("refused") << FakeResponse::json(R"({"ok":false,"code":5001,"msg":"no"})") << requestError;
        QTest::newRow("not json") << FakeResponse::bytes("<html>", "text/html") << requestError;
        QTest::newRow("http error") << unavailable << requestError;
        QTest::newRow("empty download") << FakeResponse::json(recordReply("301", "empty.ttf")) << requestError;
        QTest::newRow("not a font") << FakeResponse::json(recordReply("301", "junk.ttf"))
                                    << QStringLiteral("====loadDefaultProjectFont===1=");
    }
    void fontsThatCannotBeLoadedBecomeDefaultRows()
    {
        QFETCH(FakeResponse, reply);
        QFETCH(QString, marker);
        FallbackLog::lines().clear();
        FallbackLog log;
        m_replies.insert("301", reply);
        m_replies.insert("302", FakeResponse::json(recordReply("302", "font.ttf")));
        WindowProbe window;
        ProjectRequests projects(window);
        Recorder recorder(&window);
        // How many projects the document had been asked to build at each hide.
        QList<int> builtAtHide;
        connect(&window, &View_MainWindow::sig_hideLoading, &recorder, [&] { builtAtHide << projects.sizes.size(); });
        window.addProjectDatas({text("301"), text("302")}, ProjectJsonInfo(), true);
        QTRY_COMPARE_WITH_TIMEOUT(projects.sizes, QList<int>{2}, 20000);
        const QStringList rows = projects.rows.value(0);
        QCOMPARE(rows.size(), 2);
        QVERIFY(rows.contains(defaultRowFor("301")));
        QCOMPARE(rows.filter("|301|").size(), 1);
        QCOMPARE(window.m_nLoadFontCount, 0);
        QVERIFY(!recorder.events.contains("error"));
        QCOMPARE(FallbackLog::lines().size(), 1);
        QVERIFY(FallbackLog::lines().first().startsWith(marker));
        QVERIFY(FallbackLog::lines().first().contains(QStringLiteral("字体加载失败，使用默认字体-思源黑体！")));
        // Loading stays up until the project has gone to the document; the
        // document's report of the built project takes it down.
        QTRY_COMPARE(builtAtHide, QList<int>{1});
    }

    // A font of the computer installed from two foundries: a design naming
    // its family alone (as the font panel applies it) or with a foundry (as
    // designs saved before did) keeps that font; a family the computer lacks
    // becomes the default font.
    void computerFontsWithOrWithoutTheirFoundry()
    {
        const QStringList withFoundry =
            QFontDatabase().families().filter(QRegularExpression(QStringLiteral(" \\[[^\\]]+\\]$")));
        if (withFoundry.isEmpty())
            QSKIP("no font of this computer comes from two foundries");
        const QString named = withFoundry.first();
        const QString family = fontnames::withoutFoundry(named);
        const QString missing = QStringLiteral("No Such Family Here");
        WindowProbe window;
        ProjectRequests projects(window);
        window.m_projectNodeList = {text("-1")};
        window.m_projectJsonInfo.isProject = true;
        window.m_loadFontIdList = QStringList{ProjectJson::systemFontId(family), ProjectJson::systemFontId(named),
                                              ProjectJson::systemFontId(missing)};
        window.loadDefaultProjectFont(false);
        QTRY_COMPARE(projects.sizes, QList<int>{1});
        // A family of the computer names no face: each text keeps its own.
        const auto row = [](const QString& id, const QString& name, const QString& shown) {
            return QStringLiteral("-1|%1|%2|%3|").arg(id, name, shown);
        };
        QCOMPARE(projects.rows.value(0), (QStringList{row(ProjectJson::systemFontId(family), family, family),
                                                      row(ProjectJson::systemFontId(named), named, named),
                                                      defaultRowFor(ProjectJson::systemFontId(missing))}));
        QCOMPARE(m_server.requestCount(), 0);
    }

    // A project's texts open in the face they were saved in, in a font of
    // the computer as in one of the library; a text whose family the
    // computer lacks opens in the default font's regular face.
    void textsOfAProjectKeepTheirFace_data()
    {
        QTest::addColumn<QString>("font");
        QTest::addColumn<int>("saved");
        QTest::addColumn<QString>("face");
        QTest::newRow("computer, italic") << "computer" << int(TextNodeStyle::Italic) << "Italic";
        QTest::newRow("computer, bold") << "computer" << int(TextNodeStyle::Bold) << "Bold";
        QTest::newRow("computer, regular") << "computer" << int(TextNodeStyle::Regular) << "Regular";
        QTest::newRow("library, bold") << "library" << int(TextNodeStyle::Bold) << "Bold";
        QTest::newRow("library, medium italic") << "library" << int(TextNodeStyle::MediumItalic) << "MediumItalic";
        QTest::newRow("computer lacks it, italic") << "missing" << int(TextNodeStyle::Italic) << "Regular";
    }
    void textsOfAProjectKeepTheirFace()
    {
        QFETCH(QString, font);
        QFETCH(int, saved);
        QFETCH(QString, face);
        const int registered = QFontDatabase::addApplicationFontFromData(m_font);
        QVERIFY(registered >= 0);
        const QString here = QFontDatabase::applicationFontFamilies(registered).value(0);
        QVERIFY(fontnames::isInstalledFamily(here));
        QString id = QStringLiteral("221");
        QString family = here;
        if (font == QLatin1String("library")) {
            m_replies.insert(id, FakeResponse::json(recordReply(id, "font.ttf")));
        } else if (font == QLatin1String("computer")) {
            id = ProjectJson::systemFontId(here);
        } else {
            id = ProjectJson::systemFontId(QStringLiteral("No Such Family Here"));
            family = QStringLiteral("Source Han Sans");
        }
        QSharedPointer<Node_JSON> node = text(id);
        static_cast<TextNode_JSON*>(node.data())->style = static_cast<TextNodeStyle>(saved);
        WindowProbe window;
        ProjectRequests projects(window);
        window.addProjectDatas({node}, ProjectJsonInfo(), true);
        QTRY_COMPARE_WITH_TIMEOUT(projects.sizes, QList<int>{1}, 20000);
        // Once built, the text takes its row and the rows are spent.
        QTRY_VERIFY(window.rows().isEmpty());
        QCOMPARE(textAttribute(window.document(), id, L"font-family"), family);
        QCOMPARE(textAttribute(window.document(), id, L"font-style"), face);
        QCOMPARE(m_server.requestCount() > 0, font == QLatin1String("library"));
        QTRY_COMPARE(window.fontTaskPool() ? window.fontTaskPool()->runningCount() : 0, 0);
    }

    void theSameIdTwiceLoadsTwice()
    {
        m_replies.insert("211", FakeResponse::json(recordReply("211", "font.ttf")));
        WindowProbe window;
        ProjectRequests projects(window);
        window.m_projectNodeList = {text("211")};
        window.m_projectJsonInfo.isProject = true;
        window.m_loadFontIdList = QStringList{"211", "211"};
        window.loadDefaultProjectFont(false);
        QTRY_COMPARE_WITH_TIMEOUT(projects.sizes, QList<int>{1}, 20000);
        QCOMPARE(projects.rows.value(0).size(), 2);
        QCOMPARE(projects.rows.value(0).filter("|211|Font 211|").size(), 2);
        QCOMPARE(m_server.requests("POST", kQueryPath).size(), 2);
    }

    void defaultIdsAloneStartNoTask()
    {
        WindowProbe window;
        ProjectRequests projects(window);
        window.m_loadFontIdList = QStringList{"-1", "", "-1"};
        window.loadDefaultProjectFont(false);
        QCOMPARE(window.rows(), (QStringList{kDefaultRow, kDefaultRow, kDefaultRow}));
        QCOMPARE(projects.sizes.size(), 1);
        QCOMPARE(m_server.requestCount(), 0);
        QVERIFY(window.fontTaskPool() == nullptr);
    }

    void emptyQueueClearsRowsAndShowsNothing()
    {
        WindowProbe window;
        Recorder recorder(&window);
        window.m_fontIdList << "1";
        window.m_jsonFontIdList << "1";
        window.m_nLoadFontCount = 5;
        window.loadDefaultProjectFont(true);
        QVERIFY(window.rows().isEmpty());
        QCOMPARE(window.m_nLoadFontCount, 0);
        QVERIFY(window.m_bCanvasFontMode);
        QVERIFY(recorder.events.isEmpty());
    }

    void canvasFontModeAppliesEachFontAsItComes()
    {
        m_replies.insert("401", FakeResponse::json(recordReply("401", "font.ttf")));
        m_replies.insert("402", FakeResponse::json(R"({"ok":false,"code":1,"msg":"gone"})"));
        m_replies.insert("403", FakeResponse::json(recordReply("403", "junk.ttf")));
        WindowProbe window;
        ProjectRequests projects(window);
        Recorder recorder(&window);
        window.m_loadFontIdList = QStringList{"-1", "401", "402", "403"};
        window.loadDefaultProjectFont(true);
        // The default id is applied at once.
        QCOMPARE(window.m_nLoadFontCount, 3);
        QVERIFY(window.rows().isEmpty());
        QCOMPARE(recorder.events, QStringList{"show"});
        // 401 is applied, 402 and 403 (stored but refused by the font
        // database) are replaced by the default font; the loading ends with
        // every font counted once.
        QTRY_COMPARE_WITH_TIMEOUT(window.fontTaskPool()->runningCount() + window.fontTaskPool()->pendingCount(), 0,
                                  20000);
        QTRY_COMPARE(window.m_nLoadFontCount, 0);
        QVERIFY(recorder.events.contains("hide"));
        QVERIFY(window.rows().isEmpty());
        QVERIFY(projects.sizes.isEmpty());
        QVERIFY(!recorder.events.contains("error"));
    }

    void aNewLoadIgnoresResultsOfTheEarlierOne()
    {
        FakeResponse slow = FakeResponse::json(recordReply("501", "font.ttf"));
        slow.delayMs = 400;
        m_replies.insert("501", slow);
        WindowProbe window;
        ProjectRequests projects(window);
        window.addProjectDatas({text("501")}, ProjectJsonInfo(), true);
        QTRY_COMPARE(m_server.requestCount(), 1);
        // The second project has only the default font and goes over at once.
        window.addProjectDatas({text("-1"), shape()}, ProjectJsonInfo(), true);
        QCOMPARE(projects.sizes, QList<int>{2});
        QCOMPARE(window.rows(), QStringList{kDefaultRow});
        // 501's task ends and is stopped, but its result changes nothing.
        // The built project spends its rows; 501's late result adds none.
        QTRY_VERIFY(window.rows().isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(window.fontTaskPool()->runningCount(), 0, 20000);
        QCOMPARE(projects.sizes, QList<int>{2});
        QVERIFY(window.rows().isEmpty());
        QCOMPARE(window.m_nLoadFontCount, 0);
    }

    void manyFontsRunAFewTasksAtATime()
    {
        WindowProbe window;
        ProjectRequests projects(window);
        Nodes nodes;
        for (int i = 0; i < 7; ++i) {
            const QString id = QString::number(600 + i);
            FakeResponse reply = FakeResponse::json(recordReply(id, "font.ttf"));
            reply.delayMs = 50;
            m_replies.insert(id, reply);
            nodes << text(id);
        }
        window.addProjectDatas(nodes, ProjectJsonInfo(), true);
        QVERIFY(window.fontTaskPool()->runningCount() <= window.fontTaskPool()->maxRunning());
        QCOMPARE(window.fontTaskPool()->runningCount() + window.fontTaskPool()->pendingCount(), 7);
        QTRY_COMPARE_WITH_TIMEOUT(projects.sizes, QList<int>{7}, 30000);
        QCOMPARE(projects.rows.value(0).size(), 7);
        QCOMPARE(m_server.requests("POST", kQueryPath).size(), 7);
    }

    void fontDataSlotCountsDownAndClearsRows_data()
    {
        QTest::addColumn<int>("countBefore");
        QTest::addColumn<bool>("hides");
        QTest::newRow("last outstanding font") << 1 << true;
        QTest::newRow("more to come") << 3 << false;
        QTest::newRow("below zero still hides") << 0 << true;
    }
    void fontDataSlotCountsDownAndClearsRows()
    {
        QFETCH(int, countBefore);
        QFETCH(bool, hides);
        WindowProbe window;
        Recorder recorder(&window);
        window.m_nLoadFontCount = countBefore;
        window.m_fontIdList << "4";
        window.m_jsonFontIdList << "40";
        window.m_fontNameList << "Earlier";
        window.m_fontFamilyList << "Earlier Family";
        window.m_fontStyleList << "Bold";
        window.slot_fontData(7, "70", "Name", {}, QString(), false);
        QCOMPARE(window.m_nLoadFontCount, countBefore - 1);
        QCOMPARE(recorder.events.contains("hide"), hides);
        QVERIFY(window.rows().isEmpty());
    }

    void fontDataReachesTheSelectedText()
    {
        WindowProbe window;
        window.document()->SetDrawTool(12, {}, {}, false, false);
        QCOMPARE(window.document()->GetSelectElements().size(), 1);
        CSVGElement* text = window.document()->GetSelectElements().first();
        // A row collected earlier goes along; the selected text takes the last one.
        window.m_fontIdList << "4";
        window.m_jsonFontIdList << "40";
        window.m_fontNameList << "Earlier";
        window.m_fontFamilyList << "Earlier Family";
        window.m_fontStyleList << "Bold";
        window.slot_fontData(9, "90", "Chosen", {}, QString(), false);
        QCOMPARE(QString::fromStdWString(text->getAttribute(L"font-id")), QStringLiteral("9"));
        QCOMPARE(QString::fromStdWString(text->getAttribute(L"json-font-id")), QStringLiteral("90"));
        QCOMPARE(QString::fromStdWString(text->getAttribute(L"font-name")), QStringLiteral("Chosen"));
        QCOMPARE(QString::fromStdWString(text->getAttribute(L"font-family")), QString());
        QCOMPARE(QString::fromStdWString(text->getAttribute(L"font-style")), QStringLiteral("Regular"));
        QVERIFY(window.rows().isEmpty());
    }

    void svgFontDataWithUnknownIdOnlyCountsDown()
    {
        WindowProbe window;
        Recorder recorder(&window);
        window.m_nLoadFontCount = 1;
        window.m_fontIdList << "4";
        window.slot_SVGFontData(-3, "no-such-svg-font", "Name", QByteArray(), "Regular", true);
        QCOMPARE(window.m_nLoadFontCount, 0);
        QCOMPARE(recorder.events, QStringList{"hide"});
        QCOMPARE(window.m_fontIdList, QStringList{"4"});
    }

    void svgFontDataTurnsTheSelectedTextIntoAPenText()
    {
        QVERIFY(Common::Instance()->loadSVGFontFamily(
            "svg-10",
            "<svg xmlns=\"http://www.w3.org/2000/svg\"><defs><font id=\"s\" horiz-adv-x=\"500\">"
            "<font-face font-family=\"Single Line\" units-per-em=\"1000\"/></font></defs></svg>"));
        WindowProbe window;
        Recorder recorder(&window);
        window.document()->SetDrawTool(12, {}, {}, false, false);
        QCOMPARE(window.document()->GetSelectElements().size(), 1);
        CSVGElement* text = window.document()->GetSelectElements().first();
        text->setAttribute(L"ctype", L"_ct_jc", false);
        window.m_nLoadFontCount = 2;
        window.m_fontIdList << "4";

        window.slot_SVGFontData(-3, "svg-10", "Single", QByteArray(), "Regular", true);

        QCOMPARE(window.m_nLoadFontCount, 1);
        QVERIFY(recorder.events.isEmpty());
        QCOMPARE(QString::fromStdWString(text->getAttribute(L"font-family")), QStringLiteral("Single Line"));
        QCOMPARE(QString::fromStdWString(text->getAttribute(L"font-name")), QStringLiteral("Single"));
        QCOMPARE(QString::fromStdWString(text->getAttribute(L"font-id")), QStringLiteral("-3"));
        QCOMPARE(QString::fromStdWString(text->getAttribute(L"json-font-id")), QStringLiteral("svg-10"));
        // Drawn as single lines: the pen draws it, and its former cut type is kept.
        QCOMPARE(QString::fromStdWString(text->getAttribute(L"ctype")), QStringLiteral("_ct_hb"));
        QCOMPARE(QString::fromStdWString(text->getAttribute(L"pre-text-ctype")), QStringLiteral("_ct_jc"));
        // The collected rows are not the SVG font's business.
        QCOMPARE(window.m_fontIdList, QStringList{"4"});
    }

    void svgFontForANewTextCreatesItInThatFont()
    {
        QVERIFY(Common::Instance()->loadSVGFontFamily(
            "svg-9",
            "<svg xmlns=\"http://www.w3.org/2000/svg\"><defs><font id=\"h\" horiz-adv-x=\"500\">"
            "<font-face font-family=\"Hershey Line\" units-per-em=\"1000\"/></font></defs></svg>"));
        WindowProbe window;
        Recorder recorder(&window);
        window.m_nLoadFontCount = 1;
        window.slot_SVGFontDataByAddText(-3, "svg-9", "Hershey", QByteArray(), "Regular", true);
        QCOMPARE(window.m_nLoadFontCount, 0);
        QCOMPARE(recorder.events, QStringList{"hide"});
        const QVector<CSVGElement*> selected = window.document()->GetSelectElements();
        QCOMPARE(selected.size(), 1);
        CSVGElement* text = selected.first();
        QCOMPARE(QString::fromStdWString(text->getAttribute(L"font-family")), QStringLiteral("Hershey Line"));
        QCOMPARE(QString::fromStdWString(text->getAttribute(L"font-name")), QStringLiteral("Hershey"));
        QCOMPARE(QString::fromStdWString(text->getAttribute(L"font-id")), QStringLiteral("-3"));
        QCOMPARE(QString::fromStdWString(text->getAttribute(L"json-font-id")), QStringLiteral("svg-9"));
        QCOMPARE(QString::fromStdWString(text->getAttribute(L"font-style")), QStringLiteral("Regular"));

        // Size and family changes go to the selection.
        window.OntextFontSizeChange("12");
        QCOMPARE(QString::fromStdWString(text->getAttribute(L"font-size")), QStringLiteral("12pt"));
        window.OntextFamilyChange("Other Family");
        QCOMPARE(QString::fromStdWString(text->getAttribute(L"font-family")), QStringLiteral("Other Family"));

        // An SVG font the table does not hold creates nothing.
        window.slot_SVGFontDataByAddText(-3, "svg-unknown", "X", QByteArray(), "Regular", true);
        QCOMPARE(window.document()->GetSelectElements(), selected);
    }

private:
    FakeHttpServer m_server;
    QByteArray m_font;
    QHash<QString, FakeResponse> m_replies;
};

DORVIK_TEST_MAIN(TestDesignFonts)
#include "tst_design_fonts.moc"
