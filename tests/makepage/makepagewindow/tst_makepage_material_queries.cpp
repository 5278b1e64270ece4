// The make page's material queries: request bodies, replies into the three
// collections and the panels, bookmark replies and the saved settings read
// from the custom material file.

#include "TestSupport.h"

#include "FakeHttpServer.h"
#include "MakeExecItem.h"
#include "MaterRequests.h"
#include "ElementInfoBuilder.h"
#include "matersetwidget.h"
#include "makeallmaterset.h"
#include "makepagewindow.h"

#include "JxAccountManager.h"
#include "JxConfigManager.h"
#include "JxHttp.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTemporaryDir>

using testsupport::FakeHttpServer;
using testsupport::FakeResponse;

namespace {

// The page with its state in reach of the tests.
class PageProbe : public MakePageWindow {
public:
    using MakePageWindow::allMaterMap;
    using MakePageWindow::allMaterSet;
    using MakePageWindow::m_cards;
    using MakePageWindow::m_curMater;
    using MakePageWindow::m_currentIndex;
    using MakePageWindow::makeItemMap;
    using MakePageWindow::materialHttp;
    using MakePageWindow::popularMaterList;
    using MakePageWindow::savedMaterSettingList;
    using MakePageWindow::storeMaterInfo;
    using MakePageWindow::storeMaterList;

    // One current card with these cut types and mat kind.
    MaterSetWidget* addCard(const QStringList& cutTypes, const QString& kind)
    {
        auto* card = new MaterSetWidget(this);
        STRUCT_BASE_PLATE_DATA plate;
        plate.type = kind;
        card->setPlateData(plate);
        QMap<int, ELEMENT_INFO> elements;
        for (const QString& code : cutTypes) {
            STRUCT_ELEMENT_DATA data;
            data.path.addRect(0, 0, 10, 10);
            data.attrs.insert(QStringLiteral("ctype"), code);
            elements.insert(elements.size(), initElementInfo(data, elements.size()));
        }
        card->setElementInfos(elements, false, false);
        m_cards.insert(1, card);
        m_currentIndex = 1;
        return card;
    }

    MakeExecItem* addExecItem()
    {
        auto* item = new MakeExecItem(this, MakeExecItem::Material);
        makeItemMap.insert(2, item);
        return item;
    }
};

QStringList names(const QList<MATER_INFO>& list)
{
    QStringList result;
    for (const MATER_INFO& info : list)
        result.append(info.localizedName);
    return result;
}

// Two groups named "Paper" (the later wins in the map), a material without
// flags, an empty and a filled pen, a knife with a wrong-typed pressure.
const QByteArray kListReply = R"({"ok": true, "code": 200, "data": [
    {"localizedMaterialType": "Paper", "sourceMaterialVOList": [
        {"id": 1, "localizedName": "Kraft", "hotFlag": true, "inBookmark": true}]},
    {"localizedMaterialType": "Vinyl", "sourceMaterialVOList": [
        {"id": 2, "localizedName": "Plain"},
        {"id": 3, "localizedName": "Glossy", "isCompatible": false, "supportPaintingBrushConfig": {},
         "supportKnifeConfigList": [{"knifeCode": "R1", "defaultCutPressure": "hard"}]},
        {"id": 4, "localizedName": "Matte", "supportPaintingBrushConfig": {"defaultCutPressure": 700},
         "updateTime": "2024-05-01"}]},
    {"localizedMaterialType": "Paper", "sourceMaterialVOList": [
        {"id": 5, "localizedName": "Vellum", "hotFlag": true}]},
    {"localizedMaterialType": "Empty"}
]})";

}  // namespace

class TestMakePageMaterialQueries : public QObject {
    Q_OBJECT

private:
    FakeHttpServer* m_server = nullptr;

private slots:
    void initTestCase()
    {
        m_server = new FakeHttpServer(this);
        QVERIFY(m_server->listen());
        Jxen::JxConfigManager::instance()->setValue(QStringLiteral("server/host"), m_server->baseUrl() + "/");
        m_server->route("POST", kMaterialAllListPath, FakeResponse::json(R"({"ok": false})"));
        Jxen::JxAccountManager::Instance()->setAccountToken(QStringLiteral("page-token"));
    }

    void init()
    {
        m_server->clearRequests();
        Jxen::JxConfigManager::instance()->setDesignToolModel(false);
    }

    void requestBodies_data()
    {
        QTest::addColumn<QStringList>("cutTypes");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("tools");
        QTest::addColumn<QString>("subplate");
        QTest::newRow("every tool, card")
            << QStringList{"_ct_hb", "_ct_jc", "_ct_bw", "_ct_ck", "_ct_yw", "_ct_ax", "_ct_dk"} << "Card"
            << QStringList{"Pen", "Base", "Ripple", "Hole", "Ambossing", "Sunken", "Sculpture"} << "CardBasePlate";
        QTest::newRow("unknown keys keep their place")
            << QStringList{"_ct_jc", "_ct_pc", "FoilTransferBig"} << "General" << QStringList{"Base", "", ""}
            << "GeneralBasePlate";
        QTest::newRow("empty mat") << QStringList{} << "None" << QStringList{} << "NoneBasePlate";
        QTest::newRow("multiple") << QStringList{"_ct_hb"} << "Multiple" << QStringList{"Pen"} << "";
    }

    void requestBodies()
    {
        QFETCH(QStringList, cutTypes);
        QFETCH(QString, kind);
        QFETCH(QStringList, tools);
        QFETCH(QString, subplate);
        const QJsonObject body = MakePageWindow::materialQueryBody(3, cutTypes, kind);
        QVERIFY(body.value("materialTypeId").isString());
        QCOMPARE(body.value("materialTypeId").toString(), QString());
        QCOMPARE(body.value("searchType").toInt(), 3);
        const QJsonObject form = body.value("subplateGroupQueryForm").toObject();
        QStringList sent;
        for (const QJsonValue& value : form.value("toolCodeList").toArray())
            sent.append(value.toString());
        QCOMPARE(sent, tools);
        QVERIFY(form.value("toolCodeList").isArray());
        QCOMPARE(form.value("subplateCode").toString(), subplate);
    }

    void queriesGoThroughOneClientToTheAllListPath()
    {
        PageProbe page;
        // Without a client the other two kinds send nothing.
        page.addCard({"_ct_jc"}, "General");
        page.queryMaterialCollectedList();
        page.queryMaterialCompactList();
        QVERIFY(!page.materialHttp);

        Jxen::JxConfigManager::instance()->setDesignToolModel(true);
        page.queryMaterialAllList();
        QTRY_COMPARE(m_server->requestCount(), 1);
        QCOMPARE(m_server->lastRequest().path, kMaterialAllListPath);
        QCOMPARE(m_server->lastRequest().header("token"), QByteArray());
        QCOMPARE(QJsonDocument::fromJson(m_server->lastRequest().body).object(),
                 MakePageWindow::materialQueryBody(1, {"_ct_jc"}, "General"));

        Jxen::JxConfigManager::instance()->setDesignToolModel(false);
        page.queryMaterialCompactList();
        QTRY_COMPARE(m_server->requestCount(), 2);
        QCOMPARE(m_server->lastRequest().path, kMaterialAllListPath);
        QCOMPARE(m_server->lastRequest().header("token"), QByteArray("page-token"));
        QCOMPARE(QJsonDocument::fromJson(m_server->lastRequest().body).object().value("searchType").toInt(), 3);
        page.queryMaterialCollectedList();
        QTRY_COMPARE(m_server->requestCount(), 3);
        QCOMPARE(QJsonDocument::fromJson(m_server->lastRequest().body).object().value("searchType").toInt(), 2);

        // No current card: nothing is sent (the next query is the only one that arrives).
        page.m_currentIndex = 7;
        page.queryMaterialAllList();
        page.m_currentIndex = 1;
        page.queryMaterialCompactList();
        QTRY_COMPARE(m_server->requestCount(), 4);
        QCOMPARE(QJsonDocument::fromJson(m_server->lastRequest().body).object().value("searchType").toInt(), 3);
        QCOMPARE(page.findChildren<JxHttp*>().size(), 1);
    }

    void listReplyFillsTheCollectionsAndPanels()
    {
        PageProbe page;
        MakeExecItem* exec = page.addExecItem();
        QPointer<MakeAllMaterSet> dialog = new MakeAllMaterSet;
        page.allMaterSet = dialog;
        page.m_curMater.localizedName = QStringLiteral("Matte");
        MATER_INFO saved;
        saved.localizedName = QStringLiteral("Plain");
        saved.supportPaintingBrushConfigList.append(MATER_PAINTBRUSHCONFIG_INFO());
        MATER_INFO emptyKnives;
        emptyKnives.localizedName = QStringLiteral("Glossy");
        page.savedMaterSettingList = {saved, emptyKnives};

        page.onReceivedHttpResults(HTTP_REQUEST_MATERIAL_ALLLIST_QUERY, kListReply);
        QCOMPARE(page.allMaterMap.keys(), QStringList({"Empty", "Paper", "Vinyl"}));
        QCOMPARE(names(page.allMaterMap.value("Paper")), QStringList({"Vellum"}));
        QVERIFY(page.allMaterMap.value("Empty").isEmpty());
        QCOMPARE(names(page.storeMaterList), QStringList({"Kraft"}));
        QCOMPARE(names(page.popularMaterList), QStringList({"Kraft", "Vellum"}));

        const QList<MATER_INFO> vinyl = page.allMaterMap.value("Vinyl");
        const MATER_INFO plain = vinyl.at(0);
        QVERIFY(plain.isCompatible);
        QVERIFY(!plain.popularFlag);
        QVERIFY(!plain.inBookmark);
        QCOMPARE(plain.supportPaintingBrushConfigList.size(), 1);  // from the saved setting
        const MATER_INFO glossy = vinyl.at(1);
        QVERIFY(!glossy.isCompatible);
        QVERIFY(glossy.supportKnifeConfigList.isEmpty());  // the saved entry's empty list wins
        QVERIFY(glossy.supportPaintingBrushConfigList.isEmpty());
        const MATER_INFO matte = vinyl.at(2);
        QCOMPARE(matte.supportPaintingBrushConfigList.size(), 1);
        QCOMPARE(matte.supportPaintingBrushConfigList.first().defaultCutPressure, 700);
        QCOMPARE(matte.supportPaintingBrushConfigList.first().knifeCode, QStringLiteral("cut_Pen"));
        QCOMPARE(matte.supportPaintingBrushConfigList.first().defaultCutTimes, 1);
        QCOMPARE(matte.updateTime, QStringLiteral("2024-05-01"));

        // Without the saved settings the wrong-typed knife value reads 0.
        page.savedMaterSettingList.clear();
        page.onReceivedHttpResults(HTTP_REQUEST_MATERIAL_COMPACT_QUERY, kListReply);
        const MATER_KNIFECONFIG_INFO knife = page.allMaterMap.value("Vinyl").at(1).supportKnifeConfigList.first();
        QCOMPARE(knife.knifeCode, QStringLiteral("R1"));
        QCOMPARE(knife.defaultCutPressure, 0);
        QCOMPARE(knife.minCutPressure, 650);
        QVERIFY(page.allMaterMap.value("Vinyl").at(1).supportPaintingBrushConfigList.isEmpty());  // pen {} adds none

        QCOMPARE(names(exec->storeData()), QStringList({"Kraft"}));
        QCOMPARE(names(exec->popularData()), QStringList({"Kraft", "Vellum"}));
        QCOMPARE(exec->allMaterData().keys(), page.allMaterMap.keys());
        QCOMPARE(dialog->curMater().localizedName, QStringLiteral("Matte"));
        QCOMPARE(dialog->allMaterMap().keys(), page.allMaterMap.keys());
        delete dialog;
    }

    void failedListReplies_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("cleared");
        QTest::addColumn<bool>("pushed");
        QTest::addColumn<QString>("warning");
        QTest::newRow("ok false") << QByteArray(R"({"ok": false, "data": [{"localizedMaterialType": "A"}]})") << true
                                  << false << QString();
        QTest::newRow("ok not a boolean") << QByteArray(R"({"ok": 1})") << true << false << QString();
        QTest::newRow("no data") << QByteArray(R"({"ok": true})") << true << true << QString();
        QTest::newRow("not json") << QByteArray("Bad gateway") << false << false << QStringLiteral("Failed to parse");
        QTest::newRow("array") << QByteArray("[]") << false << false << QStringLiteral("not an object");
    }

    void failedListReplies()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, cleared);
        QFETCH(bool, pushed);
        QFETCH(QString, warning);
        PageProbe page;
        MakeExecItem* exec = page.addExecItem();
        page.onReceivedHttpResults(HTTP_REQUEST_MATERIAL_ALLLIST_QUERY, kListReply);
        MATER_INFO marker;
        marker.localizedName = QStringLiteral("Marker");
        exec->setStoreData({marker});  // replaced only when the page pushes its list
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^CWorksSideBar_HTTP: .*" + warning));
        page.onReceivedHttpResults(HTTP_REQUEST_MATERIAL_ALLLIST_QUERY, reply);
        QCOMPARE(page.allMaterMap.isEmpty(), cleared);
        QCOMPARE(page.storeMaterList.isEmpty(), cleared);
        QCOMPARE(page.popularMaterList.isEmpty(), cleared);
        QCOMPARE(names(exec->storeData()), pushed ? names(page.storeMaterList) : QStringList({"Marker"}));
    }

    void longRepliesAreCutInTheLog()
    {
        PageProbe page;
        const QByteArray huge = "x" + QByteArray(5000, 'y');
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^CWorksSideBar_HTTP: .*\"xy{1023}\\.\\.\\.\" Error is:"));
        page.onReceivedHttpResults(HTTP_REQUEST_MATERIAL_ALLLIST_QUERY, huge);
        QTest::ignoreMessage(QtDebugMsg, "ERROR: \"refused\"");
        page.onHttpRequestError(QStringLiteral("refused"));
    }

    void bookmarkRepliesKeepTheCollectionsInStep()
    {
        PageProbe page;
        MakeExecItem* exec = page.addExecItem();
        page.onReceivedHttpResults(HTTP_REQUEST_MATERIAL_ALLLIST_QUERY, kListReply);
        page.storeMaterInfo = page.allMaterMap.value("Vinyl").at(2);  // Matte, id 4
        MATER_INFO popularMatte = page.storeMaterInfo;
        popularMatte.isCompatible = true;
        exec->setPopularData({popularMatte});  // Matte gets a popular tile
        auto popularStored = [exec](const QString& name) {
            const QList<MATER_INFO> popular = exec->popularData();
            const int i = indexOfName(popular, name);
            return i >= 0 && popular.at(i).inBookmark;
        };

        page.onReceivedHttpResults(HTTP_REQUEST_MATERIAL_BOOKMARK_COLLECT, R"({"ok": false})");
        QCOMPARE(page.storeMaterList.size(), 1);
        page.onReceivedHttpResults(HTTP_REQUEST_MATERIAL_BOOKMARK_COLLECT, R"({"ok": true})");
        QVERIFY(page.allMaterMap.value("Vinyl").at(2).inBookmark);
        QCOMPARE(names(page.storeMaterList), QStringList({"Kraft", "Matte"}));
        QVERIFY(page.storeMaterList.last().inBookmark);
        QCOMPARE(popularStored("Matte"), true);
        QCOMPARE(names(exec->storeData()), QStringList({"Kraft", "Matte"}));

        page.onReceivedHttpResults(HTTP_REQUEST_MATERIAL_BOOKMARK_REMOVEFORM, R"({"ok": true})");
        QVERIFY(!page.allMaterMap.value("Vinyl").at(2).inBookmark);
        QCOMPARE(names(page.storeMaterList), QStringList({"Kraft"}));
        QCOMPARE(popularStored("Matte"), false);

        // An awaited material that matches nothing: appended, then not found.
        page.storeMaterInfo = MATER_INFO();
        page.storeMaterInfo.localizedName = QStringLiteral("Ghost");
        page.onReceivedHttpResults(HTTP_REQUEST_MATERIAL_BOOKMARK_COLLECT, R"({"ok": true})");
        QCOMPARE(names(page.storeMaterList), QStringList({"Kraft", "Ghost"}));
        page.storeMaterInfo.id = 1234;
        page.onReceivedHttpResults(HTTP_REQUEST_MATERIAL_BOOKMARK_REMOVEFORM, R"({"ok": true})");
        QCOMPARE(names(exec->storeData()), QStringList({"Kraft", "Ghost"}));
    }

    void savedSettingsFromTheCustomMaterialFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("customMater_x.json");
        auto write = [&](const QByteArray& text) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(text);
        };
        PageProbe page;
        MATER_INFO kept;
        kept.localizedName = QStringLiteral("Kept");
        page.savedMaterSettingList = {kept};

        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^make parse filename: "));
        page.initCustomMater(path);  // missing
        QCOMPARE(names(page.savedMaterSettingList), QStringList({"Kept"}));

        write("[{");
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^make parse filename: "));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Failed to parse JSON: "));
        page.initCustomMater(path);
        QCOMPARE(names(page.savedMaterSettingList), QStringList({"Kept"}));

        write(R"({"localizedName": "x"})");
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^make parse filename: "));
        page.initCustomMater(path);
        QVERIFY(page.savedMaterSettingList.isEmpty());

        write(R"([{"localizedName": "Own", "materialTypeId": 99999}])");
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^make parse filename: "));
        page.initCustomMater(path);
        QVERIFY(page.savedMaterSettingList.isEmpty());

        write(
            R"([{"localizedName": "Plain", "materialTypeId": 4, "supportKnifeConfigList": [{"defaultCutPressure": 800}],
                   "supportPaintingBrushConfigList": [{}], "popularFlag": true},
                  {"localizedName": "Plain", "materialTypeId": 4, "supportKnifeConfigList": [{"defaultCutPressure": 900}]}])");
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^make parse filename: "));
        page.initCustomMater(path);
        QCOMPARE(page.savedMaterSettingList.size(), 2);
        const MATER_INFO first = page.savedMaterSettingList.first();
        QVERIFY(!first.isCompatible);
        QVERIFY(first.popularFlag);  // the library's "popularFlag" is taken when "hotFlag" is absent
        QCOMPARE(first.supportPaintingBrushConfigList.first().knifeCode, QStringLiteral("Pen"));
        QCOMPARE(first.supportPaintingBrushConfigList.first().defaultCutPressure, 650);

        // The first saved entry of a name gives its tools to the reply's material.
        page.onReceivedHttpResults(HTTP_REQUEST_MATERIAL_ALLLIST_QUERY, kListReply);
        QCOMPARE(page.allMaterMap.value("Vinyl").first().supportKnifeConfigList.first().defaultCutPressure, 800);
    }
};

DORVIK_TEST_MAIN(TestMakePageMaterialQueries)
#include "tst_makepage_material_queries.moc"
