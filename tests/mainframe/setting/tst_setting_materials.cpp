#include "SettingFixture.h"

#include "FileSizeLimit.h"
#include "JxWebCommon.h"

using namespace settingtest;

namespace {
const char* kAccountFile = "customMater_M760_ann.json";
const char* kVisitorFile = "customMater_M760_.json";

int idOf(const QJsonValue& value)
{
    return value.toObject().value("id").toInt();
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}
}  // namespace

class TestSettingMaterials : public QObject {
    Q_OBJECT
    Server server;

private slots:
    void init()
    {
        setDevice("M760", "Velta Orna");
        signIn("ann");
        clearMaterials();
        Common::Instance()->m_editorMode = 0;
        server.http.clearRoutes();
        server.http.route("GET", "/userDeviceSetting/query", testsupport::FakeResponse::json(R"({"ok":false})"));
        server.http.clearRequests();
    }

    void fileNames()
    {
        JxSetting setting;
        QVERIFY(setting._getMaterFile(false).endsWith("/material/customMater_M760_ann.json"));
        QVERIFY(setting._getMaterFile(true).endsWith("/material/customMater_M760_.json"));
        signIn("../evil/x");
        const QString unsafe = setting._getMaterFile(false);
        QCOMPARE(QFileInfo(unsafe).absolutePath(), QFileInfo(materialDir()).absoluteFilePath());
        QCOMPARE(JxSetting::extractMachineName("/a/b/customMater_M740_.json"), QStringLiteral("M740"));
        QCOMPARE(JxSetting::extractMachineName("customMater_M740_ann.json"), QString());
        QCOMPARE(JxSetting::extractMachineName("customMater__.json"), QString());
        writeJson("customMater_M740_.json", {});
        writeJson("customMater_M760_ann.json", {});
        writeJson("customMater_M760.json", {});
        const QStringList visitors = setting._getLocalMaterFiles();
        QCOMPARE(visitors.size(), 1);
        QVERIFY(visitors.first().endsWith("customMater_M740_.json"));
    }

    void readingSplitsTheLists()
    {
        QJsonObject standard = material(5, "Paper", 12);
        standard.insert("popularFlag", true);
        writeJson(kAccountFile, {material(1, "Mine"), standard, material(2, "Also mine")});
        JxSetting setting;
        QCOMPARE(setting.customMaterials.size(), 2);
        QCOMPARE(setting.modifiedDefaults.size(), 1);
        // The popular mark survives a round trip through the file.
        QVERIFY(setting.modifiedDefaults.first().popularFlag);
        QCOMPARE(setting.customMaterials.at(1).localizedName, QStringLiteral("Also mine"));
        // A missing file empties the custom list only.
        QFile::remove(materialDir() + "/" + kAccountFile);
        setting.reGetCustom();
        QVERIFY(setting.customMaterials.isEmpty());
        QCOMPARE(setting.modifiedDefaults.size(), 1);
    }

    void parseDefaults()
    {
        JxSetting setting;
        const QJsonArray array{QJsonObject{{"supportKnifeConfigList", QJsonArray{QJsonObject()}},
                                           {"supportPaintingBrushConfigList", QJsonArray{QJsonObject(), 3}}}};
        const QList<MATER_INFO> list = setting.parseMaterInfoListFromJson(array);
        QCOMPARE(list.size(), 1);
        const MATER_KNIFECONFIG_INFO knife = list.first().supportKnifeConfigList.first();
        QCOMPARE(knife.defaultCutPressure, 650);
        QCOMPARE(knife.minCutPressure, 650);
        QCOMPARE(knife.maxCutPressure, 1000);
        QCOMPARE(knife.defaultCutTimes, 1);
        QCOMPARE(knife.knifeCode, QStringLiteral("Base"));
        QVERIFY(list.first().supportPaintingBrushConfigList.isEmpty());
        QVERIFY(!list.first().isCompatible);
        QCOMPARE(setting.getMaterUpdataeTime("2024-05-06T07:08:09"), QStringLiteral("2024-05-06 07:08:09"));
        QCOMPARE(setting.getMaterUpdataeTime(""), QString());
    }

    void visitorConversion()
    {
        QJsonObject custom = material(1, "Felt");
        custom.insert("hotFlag", true);
        writeJson(kVisitorFile, {custom, material(9, "Paper", 12)});
        JxSetting setting;
        QString path = materialDir() + "/" + kVisitorFile;
        setting.getCustomFromTourist(path);
        QCOMPARE(setting.uploadDataList.size(), 1);
        const QJsonObject upload = QJsonDocument::fromJson(setting.uploadDataList.first().toString().toUtf8()).object();
        QVERIFY(upload.value("id").isNull());
        QVERIFY(upload.value("popularFlag").toBool());
        QCOMPARE(upload.value("supportPaintingBrushConfig").toObject().value("defaultCutPressure").toInt(), 300);
        QVERIFY(!upload.contains("supportPaintingBrushConfigList"));
        setting.getMaterualFromTourist(path);
        QCOMPARE(setting.keptVisitorDefaults.size(), 1);
        QCOMPARE(idOf(setting.keptVisitorDefaults.first()), 9);
    }

    void rewriteFromServerList()
    {
        writeJson(kAccountFile, {material(1, "Old custom"), material(5, "Paper", 12)});
        JxSetting setting;
        setting.updateJsonData(
            R"([{"id":30,"localizedName":"New","materialTypeId":-29,"supportPaintingBrushConfig":{"id":1},"extra":1}, 4])");
        QJsonArray file = readJson(kAccountFile);
        QCOMPARE(file.size(), 2);
        QCOMPARE(idOf(file.at(0)), 30);
        QVERIFY(!file.at(0).toObject().contains("extra"));
        QVERIFY(file.at(0).toObject().contains("supportPaintingBrushConfig"));
        QCOMPARE(idOf(file.at(1)), 5);
        setting.updateJsonData("not json");
        QCOMPARE(readJson(kAccountFile).size(), 2);
        setting.updateJsonData("{}");
        file = readJson(kAccountFile);
        QCOMPARE(file.size(), 1);
        QCOMPARE(idOf(file.at(0)), 5);
    }

    void deleteMater()
    {
        JxSetting setting;
        QVERIFY(!setting.deleteMater(12));
        writeJson(kAccountFile, {material(12, "a"), material(12, "b"), material(3, "c")});
        QVERIFY(setting.deleteMater(12));
        const QJsonArray file = readJson(kAccountFile);
        QCOMPARE(file.size(), 1);
        QCOMPARE(idOf(file.first()), 3);
    }

    // Every rewrite of the account's and the visitor's files fails part-way
    // (no file may grow past a few bytes): each reports the failure, the
    // files keep what they held, the pages hear "2" instead of "0", and a
    // material that the computer does not hold is neither reported saved nor
    // sent to the server.
    void aFailedWriteKeepsTheFileAndSaysSo()
    {
        writeJson(kAccountFile, {material(12, "a"), material(3, "c", 12)});
        writeJson(kVisitorFile, {material(1, "Felt"), material(9, "Paper", 12)});
        const QByteArray account = readAll(materialDir() + "/" + kAccountFile);
        const QByteArray visitor = readAll(materialDir() + "/" + kVisitorFile);
        server.http.route("POST", "/customMaterial/save", testsupport::FakeResponse::json(R"({"ok":true})"));
        JxSetting setting;
        setting.setLoggedIn(true);
        QSignalSpy sent(&setting, &JxSetting::sig_sendMsg);
        QSignalSpy result(&setting, QOverload<bool, int>::of(&JxSetting::uploadCustomMaterialsResult));
        QSignalSpy saved(&setting, &JxSetting::materialSaved);
        QSignalSpy deleted(&setting, &JxSetting::deleteCustomMaterialsResult);
        QString visitorPath = materialDir() + "/" + kVisitorFile;
        {
            testsupport::FileSizeLimit limit(16);
            QVERIFY(limit.active());
            QVERIFY(!setting.deleteMater(12));
            QVERIFY(!setting.updateJsonData(R"([{"id":30,"localizedName":"New","materialTypeId":-29}])"));
            QVERIFY(!setting.updateJsonData());
            setting.getMaterualFromTourist(visitorPath);
            QVERIFY(!setting.clearLocal(visitorPath));
            QJsonDocument doc(material(40, "Fresh"));
            QVERIFY(!setting.slot_saveMater(doc, true));
            setting.uploadCustomMaterials("Felt 2", {}, 0, 0);
        }
        QCOMPARE(readAll(materialDir() + "/" + kAccountFile), account);
        QCOMPARE(readAll(materialDir() + "/" + kVisitorFile), visitor);
        QCOMPARE(sent.size(), 2);
        for (const QList<QVariant>& message : sent)
            QCOMPARE(message, (QVariantList{"MainPage", "onSaveMater", "2"}));
        QCOMPARE(result.size(), 1);
        QCOMPARE(result.first(), (QVariantList{false, 0}));
        QCOMPARE(saved.size(), 1);
        QCOMPARE(saved.first(), QVariantList{false});
        QVERIFY(setting.lastSavedMaterialDoc.isNull());
        QVERIFY(testsupport::waitForClientsAnswered({&setting}));
        QVERIFY(server.http.requests("POST", "/customMaterial/save").isEmpty());
        // With room again, the same save goes through.
        QVERIFY(setting.updateJsonData());
        QVERIFY(readJson(kAccountFile).size() >= 2);
    }

    void materSet()
    {
        JxSetting setting;
        setting.materSet(R"({"id":8,"localizedName":"Card","supportKnifeConfigList":[{"defaultCutPressure":700}],
                            "supportPaintingBrushConfig":{},"supportSubplateCodeList":["A","B"],"updateTime":"2024-05-06T07:08:09"})");
        QCOMPARE(setting.currentMaterInfo.id, 8);
        QCOMPARE(setting.currentMaterInfo.supportKnifeConfigList.first().knifeCode, QStringLiteral("Base"));
        QCOMPARE(setting.currentMaterInfo.supportKnifeConfigList.first().defaultCutPressure, 700);
        QVERIFY(setting.currentMaterInfo.supportPaintingBrushConfigList.isEmpty());
        QCOMPARE(setting.currentMaterInfo.supportSubplateCodeList, (QStringList{"A", "B"}));
        QCOMPARE(setting.currentMaterInfo.updateTime, QStringLiteral("2024-05-06 07:08:09"));
        setting.updateMaterList();
        QVERIFY(setting.customMaterialText.isEmpty());
    }

    void localCustomMaterials()
    {
        JxSetting setting;
        QVERIFY(setting.getLocalCustomMaterials().isEmpty());
        writeJson(kVisitorFile, {material(9, "Paper", 12)});
        QCOMPARE(setting.getLocalCustomMaterials(), QByteArray("[]"));
        writeJson(kVisitorFile, {material(1, "Felt"), material(9, "Paper", 12)});
        const QJsonArray custom = QJsonDocument::fromJson(setting.getLocalCustomMaterials()).array();
        QCOMPARE(custom.size(), 1);
        QCOMPARE(idOf(custom.first()), 1);
        QFile file(materialDir() + "/" + kVisitorFile);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("{broken");
        file.close();
        QVERIFY(setting.getLocalCustomMaterials().isEmpty());
    }

    void saveMaterIdsAndPlacement()
    {
        JxSetting setting;
        QSignalSpy sent(&setting, &JxSetting::sig_sendMsg);
        QJsonDocument first(material(500, "A"));
        setting.slot_saveMater(first, true);
        QCOMPARE(setting.customMaterials.first().id, 500);
        // Later ones take the largest id + 1, even when the front is not the largest.
        setting.customMaterials.prepend(setting.customMaterials.first());
        setting.customMaterials.first().id = 20;
        QJsonDocument second(material(7, "B"));
        setting.slot_saveMater(second, true);
        QCOMPARE(setting.customMaterials.first().id, 501);
        QCOMPARE(second.object().value("id").toInt(), 501);
        QCOMPARE(setting.customMaterials.size(), 3);
        // The file lists the newest first.
        QCOMPARE(idOf(readJson(kAccountFile).first()), 501);
        QCOMPARE(sent.last(), (QVariantList{"MainPage", "onSaveMater", "0"}));

        // Same name: refused, told to both pages.
        sent.clear();
        QJsonDocument duplicate(material(1, "B"));
        setting.slot_saveMater(duplicate, true);
        QCOMPARE(setting.customMaterials.size(), 3);
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent.at(0), (QVariantList{"SettingPage", "onSaveMater", "1"}));
        QCOMPARE(sent.at(1), (QVariantList{"MainPage", "onSaveMater", "1"}));
        // Another letter case is another name.
        QJsonDocument otherCase(material(1, "b"));
        setting.slot_saveMater(otherCase, true);
        QCOMPARE(setting.customMaterials.size(), 4);

        // Empty name: nothing at all.
        sent.clear();
        QJsonDocument unnamed(material(1, ""));
        setting.slot_saveMater(unnamed, true);
        QCOMPARE(sent.size(), 0);

        // An edit finds its entry by the document's id, whatever was edited before.
        setting.materSet(R"({"id":20,"localizedName":"stale"})");
        QJsonObject edit = material(501, "B renamed");
        QJsonDocument editDoc(edit);
        setting.slot_saveMater(editDoc, false);
        QCOMPARE(setting.customMaterials.size(), 4);
        int renamed = -1;
        for (int i = 0; i < setting.customMaterials.size(); ++i) {
            if (setting.customMaterials.at(i).id == 501)
                renamed = i;
        }
        QVERIFY(renamed >= 0);
        QCOMPARE(setting.customMaterials.at(renamed).localizedName, QStringLiteral("B renamed"));
        QVERIFY(indexOfName(setting.customMaterials, "A") >= 0);

        // A standard material goes to the modified defaults, replaced by id next time.
        QJsonDocument standard(material(77, "Paper", 12));
        setting.slot_saveMater(standard, false);
        QJsonDocument again(material(77, "Paper", 12));
        setting.slot_saveMater(again, false);
        QCOMPARE(setting.modifiedDefaults.size(), 1);

        // Not an object: the file is still rewritten and the page told.
        sent.clear();
        QJsonDocument array(QJsonArray{});
        setting.slot_saveMater(array, false);
        QCOMPARE(sent.last(), (QVariantList{"MainPage", "onSaveMater", "0"}));
        QCOMPARE(readJson(kAccountFile).size(), 5);

        Common::Instance()->m_editorMode = 1;
        sent.clear();
        setting.slot_saveMater(array, false);
        QCOMPARE(sent.size(), 0);
    }

    void uploadCustomMaterials_data()
    {
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<int>("type");
        QTest::newRow("new, signed out") << false << 0;
        QTest::newRow("new, signed in") << true << 0;
        QTest::newRow("edit, signed in") << true << 1;
    }
    void uploadCustomMaterials()
    {
        QFETCH(bool, signedIn);
        QFETCH(int, type);
        server.http.route("POST", "/customMaterial/save", testsupport::FakeResponse::json(R"({"ok":true})"));
        JxSetting setting;
        setting.setLoggedIn(signedIn);
        setting.openSetDialog(QJsonDocument(material(321, "Felt")).toJson(), 0);
        QScopedPointer<KnifeConfig> blade(KnifeConfig::fromJson(
            QJsonObject{{"knifeName", "cut_fine_blade"}, {"closeCompensation", 0.6}, {"sharpAngleCompensation", 0.5}},
            nullptr));
        QScopedPointer<BrushConfig> pen1(BrushConfig::fromJson(QJsonObject{{"defaultCutPressure", 10}}, nullptr));
        QScopedPointer<BrushConfig> pen2(BrushConfig::fromJson(QJsonObject{{"defaultCutPressure", 20}}, nullptr));
        QObject foreign;
        QSignalSpy result(&setting, QOverload<bool, int>::of(&JxSetting::uploadCustomMaterialsResult));
        setting.uploadCustomMaterials("Felt 2", {blade.data(), pen1.data(), &foreign, pen2.data()}, type, 2);
        QCOMPARE(result.count(), 1);
        QCOMPARE(result.first(), (QVariantList{true, type}));
        const QJsonObject saved = setting.lastSavedMaterialDoc.object();
        QCOMPARE(saved.value("materialTypeId").toInt(), -29);
        QCOMPARE(saved.value("localizedMaterialType").toString(), QStringLiteral("cut_CustomMater"));
        QCOMPARE(saved.value("supportPaintingBrushConfig").toObject().value("defaultCutPressure").toInt(), 20);
        QCOMPARE(saved.value("supportKnifeConfigList").toArray().size(), 1);
        QVERIFY(saved.value("description").isNull());
        QCOMPARE(saved.value("penIndex").toInt(), 2);
        if (type == 1) {
            QCOMPARE(saved.value("id").toInt(), 321);
            QCOMPARE(saved.value("supportKnifeConfigList").toArray().first().toObject().value("id").toInt(), 321);
        } else {
            QVERIFY(saved.value("id").toInt() >= 0 && saved.value("id").toInt() < 1000);
            QCOMPARE(saved.value("supportSubplateCodeList").toArray().size(), 3);
        }
        // The local copy keeps the compensations the server receives.
        const QJsonObject localKnife =
            readJson(kAccountFile).first().toObject().value("supportKnifeConfigList").toArray().first().toObject();
        QCOMPARE(localKnife.value("closureCompensation").toDouble(), double(0.6f));
        QCOMPARE(localKnife.value("shapeAngleCompensation").toDouble(), double(0.5f));
        if (!signedIn) {
            QVERIFY(testsupport::waitForClientsAnswered({&setting}));
            QCOMPARE(server.http.requests("POST", "/customMaterial/save").size(), 0);
            return;
        }
        QTRY_COMPARE(server.http.requests("POST", "/customMaterial/save").size(), 1);
        const QJsonObject body = bodyOf(server.http.requests("POST", "/customMaterial/save").first());
        QCOMPARE(body.contains("id"), type == 1);
        QCOMPARE(
            QJsonDocument::fromJson(body.value("data").toString().toUtf8()).object().value("localizedName").toString(),
            QStringLiteral("Felt 2"));
    }

    void uploadEditWithoutMaterialFails()
    {
        JxSetting setting;
        QSignalSpy result(&setting, QOverload<bool, int>::of(&JxSetting::uploadCustomMaterialsResult));
        setting.uploadCustomMaterials("x", {}, 1, 0);
        QCOMPARE(result.first(), (QVariantList{false, 1}));
    }

    void saveRefusedEmptiesTheDocument()
    {
        server.http.route("POST", "/customMaterial/save", testsupport::FakeResponse::json(R"({"ok":false})"));
        JxSetting setting;
        setting.setLoggedIn(true);
        setting.uploadCustomMaterials("Felt", {}, 0, 0);
        QVERIFY(!setting.lastSavedMaterialDoc.isNull());
        QTRY_VERIFY(setting.lastSavedMaterialDoc.isNull());
        QCOMPARE(setting.customMaterials.size(), 1);
    }

    void deleteCustomMaterials_data()
    {
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("drop");
        QTest::addColumn<bool>("expected");
        QTest::newRow("signed out, file") << false << QByteArray() << false << true;
        QTest::newRow("signed in, ok") << true << QByteArray(R"({"ok":true})") << false << true;
        QTest::newRow("signed in, refused") << true << QByteArray("abc") << false << false;
        QTest::newRow("signed in, transport error") << true << QByteArray() << true << true;
    }
    void deleteCustomMaterials()
    {
        QFETCH(bool, signedIn);
        QFETCH(QByteArray, reply);
        QFETCH(bool, drop);
        QFETCH(bool, expected);
        server.http.route("POST", "/customMaterial/delete",
                          drop ? testsupport::FakeResponse::dropped() : testsupport::FakeResponse::json(reply));
        writeJson(kAccountFile, {material(4, "Felt"), material(6, "Other")});
        JxSetting setting;
        setting.setLoggedIn(signedIn);
        QSignalSpy result(&setting, &JxSetting::deleteCustomMaterialsResult);
        setting.deleteCustomMaterials();
        QCOMPARE(result.first().first().toBool(), false);  // nothing edited
        result.clear();
        setting.openSetDialog(QJsonDocument(material(4, "Felt")).toJson(), 0);
        setting.deleteCustomMaterials();
        QVERIFY(testsupport::waitForSignal(result));
        QCOMPARE(result.first().first().toBool(), expected);
        QCOMPARE(readJson(kAccountFile).size(), 1);
        if (signedIn)
            QCOMPARE(bodyOf(server.http.requests("POST", "/customMaterial/delete").first()),
                     (QJsonObject{{"customMaterialId", 4}}));
    }

    void uploadCustomMovesVisitorFiles()
    {
        writeJson("customMater_M760_.json", {material(1, "Felt"), material(9, "Paper", 12)});
        writeJson("customMater_M740_.json", {material(2, "Card"), material(3, "Cork")});
        server.http.route("POST", "/customMaterial/add", [](const testsupport::RecordedRequest& request) {
            // The server refuses the M740 upload.
            const bool refuse = bodyOf(request).value("deviceTypeName").toString() == "M740";
            return testsupport::FakeResponse::json(refuse ? R"({"ok":false,"msg":"later"})" : R"({"ok":true})");
        });
        server.http.route("POST", "/customMaterial/queryList",
                          testsupport::FakeResponse::json(
                              R"({"ok":true,"data":[{"id":70,"localizedName":"Felt","materialTypeId":-29}]})"));
        JxSetting setting;
        setting.uploadCustomDelayMs = 100000;
        const QStringList order = setting._getLocalMaterFiles();
        setting.uploadCustom();
        QVERIFY(setting.customSyncBusy);
        setting.uploadCustom();  // again while busy: nothing
        QTRY_COMPARE(server.http.requests("POST", "/customMaterial/add").size(), 2);
        const auto adds = server.http.requests("POST", "/customMaterial/add");
        // One request per visitor file (they travel on parallel connections,
        // so the server may see them in either order).
        QSet<QString> models;
        for (const auto& add : adds)
            models << bodyOf(add).value("deviceTypeName").toString();
        QCOMPARE(models, (QSet<QString>{JxSetting::extractMachineName(order.at(0)),
                                        JxSetting::extractMachineName(order.at(1))}));
        QCOMPARE(models, (QSet<QString>{"M740", "M760"}));
        for (const auto& add : adds) {
            const QJsonObject body = bodyOf(add);
            QCOMPARE(body.value("dataList").toArray().size(), body.value("deviceTypeName") == "M760" ? 1 : 2);
            QVERIFY(body.value("dataList").toArray().first().isString());
        }
        // Accepted: only the standard entry stays; refused: the file keeps its materials.
        QTRY_COMPARE(readJson("customMater_M760_.json").size(), 1);
        QCOMPARE(idOf(readJson("customMater_M760_.json").first()), 9);
        // The refusal of the other file has come and been handled too.
        QVERIFY(testsupport::waitForClientsAnswered({&setting}));
        QCOMPARE(readJson("customMater_M740_.json").size(), 2);
        QCOMPARE(server.http.requests("POST", "/customMaterial/queryList").size(), 0);
    }

    void uploadCustomFetchesAfterTheDelay()
    {
        writeJson("customMater_M760_.json", {material(9, "Paper", 12)});
        server.http.route("POST", "/customMaterial/add", testsupport::FakeResponse::json(R"({"ok":true})"));
        server.http.route("POST", "/customMaterial/queryList",
                          testsupport::FakeResponse::json(
                              R"({"ok":true,"data":[{"id":70,"localizedName":"Felt","materialTypeId":-29}]})"));
        JxSetting setting;
        setting.uploadCustomDelayMs = 10;
        QSignalSpy have(&setting, &JxSetting::haveCustomConsumablesChanged);
        setting.uploadCustom();
        QVERIFY(testsupport::waitForSignal(have));
        QVERIFY(!setting.customSyncBusy);
        // The list is asked for on a connection of its own, so its reply can
        // come before the server has seen the upload.
        QTRY_COMPARE(server.http.requests("POST", "/customMaterial/add").size(), 1);
        // Empty list still sent; the file keeps its standard entry.
        QCOMPARE(bodyOf(server.http.requests("POST", "/customMaterial/add").first()).value("dataList").toArray().size(),
                 0);
        QVERIFY(setting.haveCustomConsumables());
        QTRY_COMPARE(readJson(kAccountFile).size(), 1);
        QCOMPARE(idOf(readJson(kAccountFile).first()), 70);
        QCOMPARE(readJson("customMater_M760_.json").size(), 1);
    }

    void overrideAndMaterialListBodies()
    {
        writeJson(kAccountFile, {material(1, "A"), material(5, "Paper", 12), material(2, "B")});
        server.http.route("POST", "/customMaterial/override", testsupport::FakeResponse::json(R"({"ok":true})"));
        server.http.route("POST", "/material/queryAllList", testsupport::FakeResponse::json(R"({"ok":false})"));
        JxSetting setting;
        setting.overide();
        setting.getMaterialList();
        QTRY_COMPARE(server.http.requests("POST", "/customMaterial/override").size(), 1);
        const QJsonArray forms = bodyOf(server.http.requests("POST", "/customMaterial/override").first())
                                     .value("customMaterialFormList")
                                     .toArray();
        QCOMPARE(forms.size(), 2);
        QVERIFY(forms.first().toObject().value("id").isNull());
        QVERIFY(forms.first().toObject().value("data").toString().contains('\n'));
        QTRY_COMPARE(server.http.requests("POST", "/material/queryAllList").size(), 1);
        QCOMPARE(bodyOf(server.http.requests("POST", "/material/queryAllList").first()),
                 (QJsonObject{
                     {"searchType", 1},
                     {"subplateGroupQueryForm", QJsonObject{{"toolCodeList", QJsonArray()}, {"subplateCode", ""}}}}));
    }

    void consumablesListSteps()
    {
        server.http.route("POST", "/customMaterial/queryList", testsupport::FakeResponse::json(R"({"ok":false})"));
        // An error status without a JSON body is a transport error.
        testsupport::FakeResponse busy = testsupport::FakeResponse::bytes("busy", "text/plain");
        busy.status = 503;
        server.http.route("POST", "/material/queryAllList", busy);
        JxSetting setting;
        setting.setLoggedIn(true);
        QSignalSpy loading(&setting, &JxSetting::consumablesListLoadingChanged);
        setting.getConsumablesList();
        QVERIFY(setting.consumablesListLoading());
        QVERIFY(testsupport::waitForSignal(loading, 2));
        QVERIFY(!setting.consumablesListLoading());
        QCOMPARE(server.http.requests("POST", "/customMaterial/queryList").size(), 1);
        QCOMPARE(server.http.requests("POST", "/material/queryAllList").size(), 1);
        QVERIFY(!setting.haveCustomConsumables());
    }

    void queryListMerge_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<int>("pressure");
        QTest::addColumn<int>("cutTimes");
        QTest::newRow("without token: stored values") << QString() << 40 << 3;
        QTest::newRow("with token: server values") << QString("tok") << 7 << 1;
    }
    void queryListMerge()
    {
        QFETCH(QString, token);
        QFETCH(int, pressure);
        QFETCH(int, cutTimes);
        QJsonObject stored = material(100, "Paper", 12);
        stored.insert("supportKnifeConfigList",
                      QJsonArray{QJsonObject{{"cutPressureOffset", 40}, {"defaultCutTimes", 3}},
                                 QJsonObject{{"cutPressureOffset", 41}}});
        stored.insert("supportPaintingBrushConfigList", QJsonArray{QJsonObject{{"cutPressureOffset", 9}, {"id", 1}}});
        writeJson("customMater_M760_.json", {stored});
        signIn(QString(), token);
        JxSetting setting;  // visitor: the account file is the visitor file
        QCOMPARE(setting.modifiedDefaults.size(), 1);
        const QByteArray reply = R"({"ok":true,"data":[{"materialTypeId":12,"sourceMaterialVOList":[
            {"id":100,"supportKnifeConfigList":[{"cutPressureOffset":7},{"cutPressureOffset":8},{"cutPressureOffset":9}],
             "supportPaintingBrushConfig":{"cutPressureOffset":2,"knifeCode":"X"}},
            {"id":101,"supportKnifeConfigList":[{"cutPressureOffset":5}]}]}]})";
        setting.beginConsumablesListLoading(1);
        setting.onQueryList(reply);
        QVERIFY(!setting.consumablesListLoading());
        const QVariantList materials =
            setting.getMaterialTypeModel()
                ->data(setting.getMaterialTypeModel()->index(0), MaterialTypeModel::MaterialsRole)
                .toList();
        auto* merged = qobject_cast<MaterialModel*>(materials.at(0).value<QObject*>());
        auto* untouched = qobject_cast<MaterialModel*>(materials.at(1).value<QObject*>());
        const QList<QObject*> tools = merged->tools();
        QCOMPARE(tools.size(), 3);  // two blades as stored, one pen
        auto* blade = qobject_cast<KnifeConfig*>(tools.first());
        QCOMPARE(blade->cutPressureOffset(), pressure);
        QCOMPARE(blade->defaultCutTimes(), cutTimes);
        QCOMPARE(qobject_cast<ToolConfig*>(tools.at(2))->cutPressureOffset(), token.isEmpty() ? 9 : 2);
        QCOMPARE(qobject_cast<ToolConfig*>(untouched->tools().first())->cutPressureOffset(), 5);
    }

    void modifyDefaultMaterials_data()
    {
        QTest::addColumn<int>("penOffset");
        QTest::addColumn<int>("bladeTimes");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("unchanged") << 0 << 1 << QByteArray();
        QTest::newRow("pen only")
            << 6 << 1
            << QByteArray(R"([{"materialToolId":2,"type":0,"customPressureOffset":6,"customSpeedOffset":0}])");
        QTest::newRow("blade cut times")
            << 0 << 4
            << QByteArray(
                   R"([{"materialToolId":1,"type":1,"customPressureOffset":0,"customSpeedOffset":0,"customCutTimes":4}])");
    }
    void modifyDefaultMaterials()
    {
        QFETCH(int, penOffset);
        QFETCH(int, bladeTimes);
        QFETCH(QByteArray, expected);
        server.http.route("POST", "/userPressureConfig/report", testsupport::FakeResponse::json(R"({"ok":true})"));
        JxSetting setting;
        const QJsonObject standard{{"id", 55},
                                   {"localizedName", "Paper"},
                                   {"materialTypeId", 12},
                                   {"supportKnifeConfigList", QJsonArray{QJsonObject{{"id", 1}, {"knifeName", "b"}}}},
                                   {"supportPaintingBrushConfig", QJsonObject{{"id", 2}}}};
        setting.openSetDialog(QJsonDocument(standard).toJson(), 1);
        MaterialModel* ui = setting.currentEditingModelUi();
        qobject_cast<ToolConfig*>(ui->tools().at(1))->setCutPressureOffset(penOffset);
        qobject_cast<KnifeConfig*>(ui->tools().at(0))->setDefaultCutTimes(bladeTimes);
        QSignalSpy result(&setting, &JxSetting::modifyDefaultMaterialsResult);
        QSignalSpy saved(&setting, &JxSetting::materialSaved);
        QSignalSpy sent(&setting, &JxSetting::sig_sendMsg);
        setting.modifyDefaultMaterials(ui);
        QCOMPARE(result.count(), 1);
        QVERIFY(result.first().first().toBool());
        // Saved only when something changed.
        QCOMPARE(saved.count(), expected.isEmpty() ? 0 : 1);
        if (expected.isEmpty()) {
            QCOMPARE(sent.count(), 0);  // no save
            QVERIFY(testsupport::waitForClientsAnswered({&setting}));
            QCOMPARE(server.http.requests("POST", "/userPressureConfig/report").size(), 0);
            return;
        }
        QCOMPARE(setting.modifiedDefaults.size(), 1);
        QTRY_COMPARE(server.http.requests("POST", "/userPressureConfig/report").size(), 1);
        const auto report = server.http.requests("POST", "/userPressureConfig/report").first();
        QCOMPARE(bodyOf(report).value("configItemList").toArray(), QJsonDocument::fromJson(expected).array());
        QCOMPARE(report.header("REQUEST_CODE"), QByteArray("HTTP_REQUEST_USER_PRESSURE_CONFIG_REPORT"));
    }

    void reportOfTheKeptVisitorDefaults_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("speed");  // items carry "customSpeedOffset"
        QTest::newRow("K7") << "M720" << true;
        QTest::newRow("K9") << "M760" << false;
    }

    void reportOfTheKeptVisitorDefaults()
    {
        QFETCH(QString, model);
        QFETCH(bool, speed);
        setDevice(model, "Velta Orna");
        QCOMPARE(Common::Instance()->currentMachineIsK7(), speed);
        server.http.route("POST", "/userPressureConfig/report", testsupport::FakeResponse::json(R"({"ok":true})"));
        JxSetting setting;
        setting.setMaterialList();  // nothing kept: nothing sent
        setting.keptVisitorDefaults = QJsonArray{QJsonObject{
            {"id", 55},
            {"supportKnifeConfigList",
             QJsonArray{QJsonObject{{"id", 3}, {"cutPressureOffset", 12}, {"customSpeedOffset", 4}},
                        QJsonObject{{"id", 4}, {"cutPressureOffset", -5}}}},
            {"supportPaintingBrushConfigList", QJsonArray{QJsonObject{{"id", 9}, {"cutPressureOffset", 7}}}}}};
        setting.setMaterialList();
        QTRY_COMPARE(server.http.requests("POST", "/userPressureConfig/report").size(), 1);
        const auto report = server.http.requests("POST", "/userPressureConfig/report").first();
        QCOMPARE(report.header("REQUEST_CODE"), QByteArray("HTTP_REQUEST_USER_PRESSURE_CONFIG_REPORT2"));
        QJsonArray expected{QJsonObject{{"customPressureOffset", 12}, {"materialToolId", 3}, {"type", 1}},
                            QJsonObject{{"customPressureOffset", -5}, {"materialToolId", 4}, {"type", 1}},
                            QJsonObject{{"customPressureOffset", 7}, {"materialToolId", 9}, {"type", 0}}};
        if (speed) {
            const int speeds[] = {4, 0, 0};
            for (int i = 0; i < expected.size(); ++i) {
                QJsonObject item = expected.at(i).toObject();
                item.insert("customSpeedOffset", speeds[i]);
                expected[i] = item;
            }
        }
        QCOMPARE(bodyOf(report).value("configItemList").toArray(), expected);
        setDevice("M760", "Velta Orna");
    }

    void pageMessages()
    {
        writeJson(kAccountFile, {material(12, "a"), material(3, "c")});
        JxSetting setting;
        JxWebCommon bridge;
        QSignalSpy toPage(&bridge, &JxWebCommon::qtToJs);
        setting._recvFromJs(nullptr, "deleteMater", R"({"delId":12})");
        setting._recvFromJs(&bridge, "DeleteMater", R"({"delId":12})");  // names are case-sensitive
        QCOMPARE(readJson(kAccountFile).size(), 2);
        setting._recvFromJs(&bridge, "deleteMater", R"({"delId":12})");
        QCOMPARE(readJson(kAccountFile).size(), 1);
        // "switchLocal" rewrites the file unless a visitor upload runs.
        setting.customSyncBusy = true;
        setting._recvFromJs(&bridge, "switchLocal", R"([{"id":40,"localizedName":"S","materialTypeId":-29}])");
        QCOMPARE(idOf(readJson(kAccountFile).first()), 3);
        setting.customSyncBusy = false;
        setting._recvFromJs(&bridge, "switchLocal", R"([{"id":40,"localizedName":"S","materialTypeId":-29}])");
        QCOMPARE(idOf(readJson(kAccountFile).first()), 40);
        QVERIFY(!setting.customSyncBusy);
        setting._recvFromJs(&bridge, "materSet", R"({"id":8,"localizedName":"Card"})");
        QCOMPARE(setting.currentMaterInfo.localizedName, QStringLiteral("Card"));
        // "getCustom" re-reads the file and answers with the last built text.
        setting._recvFromJs(&bridge, "getCustom", QString());
        QCOMPARE(setting.customMaterials.size(), 1);
        QCOMPARE(toPage.count(), 1);
        QCOMPARE(toPage.first().first().toString(), QStringLiteral("getCustom"));
        setting.updateMaterList();
        const QJsonObject text = QJsonDocument::fromJson(setting.customMaterialText.toUtf8()).object();
        QCOMPARE(text.value("materialTypeId").toInt(), -29);
        QCOMPARE(text.value("sourceMaterialVOList").toArray().size(), 1);
    }

    void uploadMaterialListToTheSettingsPage()
    {
        JxSetting setting;
        QSignalSpy sent(&setting, &JxSetting::sig_sendMsg);
        setting.uploadMaterialList();
        QCOMPARE(sent.first(), (QVariantList{"SettingPage", "uploadMaterialList", "[\n]\n"}));
        QJsonDocument standard(material(77, "Paper", 12));
        setting.slot_saveMater(standard, false);
        sent.clear();
        setting.uploadMaterialList();
        const QJsonArray list = QJsonDocument::fromJson(sent.first().at(2).toString().toUtf8()).array();
        QCOMPARE(list.size(), 1);
        QCOMPARE(list.first().toObject().value("supportPaintingBrushConfig").toObject().value("knifeCode").toString(),
                 QStringLiteral("Pen"));
    }
};

DORVIK_TEST_MAIN(TestSettingMaterials)
#include "tst_setting_materials.moc"
