// The material library dialog: tabs built from a catalogue, filter and
// search, compatibility, choice, bookmarks against the fake server, and the
// custom materials it stores.

#include "TestSupport.h"

#include "FakeHttpServer.h"
#include "MaterRequests.h"
#include "makeallmaterset.h"
#include "matertypeitem.h"

#include "CustomMaterFile.h"
#include "JxAccountManager.h"
#include "JxConfigManager.h"
#include "JxToast.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>

#include "JxHttp.h"
#include <QVBoxLayout>

// The program's main window as the dialog finds it: a top-level widget of this class.
class JxMainWindow : public QWidget {
    Q_OBJECT
};

using testsupport::FakeHttpServer;
using testsupport::FakeResponse;

namespace {

MATER_INFO mater(int id, const QString& name, const QString& type, bool compatible = true, bool bookmarked = false)
{
    MATER_INFO info;
    info.id = id;
    info.localizedName = name;
    info.localizedMaterialType = type;
    info.materialTypeId = 3;
    info.isCompatible = compatible;
    info.inBookmark = bookmarked;
    MATER_KNIFECONFIG_INFO knife;
    knife.defaultCutPressure = 700;
    info.supportKnifeConfigList.append(knife);
    return info;
}

MakeAllMaterSet::MaterMap catalogue()
{
    MakeAllMaterSet::MaterMap map;
    map.insert(QStringLiteral("Paper"), {mater(1, "Kraft paper", "Paper"), mater(2, "Kraft board", "Paper", true, true),
                                         mater(3, "Vellum", "Paper", false)});
    map.insert(QStringLiteral("Cardstock"), {mater(4, "Light card", "Cardstock")});
    map.insert(QStringLiteral("Empty"), {});
    return map;
}

QStringList comboTexts(QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts.append(combo->itemText(i));
    return texts;
}

QStringList visibleGroups(const QMap<QString, MaterTypeItem*>& groups)
{
    QStringList keys;
    for (auto it = groups.constBegin(); it != groups.constEnd(); ++it) {
        if (!it.value()->isHidden())
            keys.append(it.key());
    }
    return keys;
}

QStringList toastTexts(QWidget* parent)
{
    QStringList texts;
    for (Jxen::JxToast* toast : parent->findChildren<Jxen::JxToast*>())
        texts.append(toast->contentLabel()->text());
    return texts;
}

void writeCustomFile(const QByteArray& json)
{
    QFile file(CustomMaterFile::filePath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(json);
}

const QByteArray kTwoCustom = R"([
    {"id": 0, "localizedName": "My felt", "materialTypeId": 99999, "localizedMaterialType": "cut_CustomMater",
     "isCompatible": true, "inBookmark": true, "supportKnifeConfigList": [{"knifeCode": "Base"}]},
    {"id": 1, "localizedName": "My foil", "materialTypeId": 99999, "localizedMaterialType": "Eigenes",
     "supportKnifeConfigList": [{"knifeCode": "Base"}], "supportPaintingBrushConfigList": [{}]},
    {"id": 2, "localizedName": "Kraft board", "materialTypeId": 3, "localizedMaterialType": "Paper",
     "supportKnifeConfigList": [{"knifeCode": "Base", "defaultCutPressure": 900}]}
])";

}  // namespace

class TestMaterialLibraryDialog : public QObject {
    Q_OBJECT

private:
    FakeHttpServer* m_server = nullptr;

    QJsonObject lastBody() const { return QJsonDocument::fromJson(m_server->lastRequest().body).object(); }

private slots:
    void initTestCase()
    {
        m_server = new FakeHttpServer(this);
        QVERIFY(m_server->listen());
        Jxen::JxConfigManager::instance()->setValue(QStringLiteral("server/host"), m_server->baseUrl());
    }

    void init()
    {
        Jxen::JxAccountManager::Instance()->setAccount(QStringLiteral("maker"));
        Jxen::JxAccountManager::Instance()->setAccountToken(QStringLiteral("tok-123"));
        Jxen::JxConfigManager::instance()->setDesignToolModel(false);
        QFile::remove(CustomMaterFile::filePath());
        m_server->clearRoutes();
        m_server->clearRequests();
    }

    void groupsAndFilterEntriesFollowTheCatalogue()
    {
        writeCustomFile(kTwoCustom);
        MakeAllMaterSet dialog;
        QCOMPARE(dialog.customMaterList().size(), 2);
        QCOMPARE(dialog.changedMaterList().size(), 1);
        dialog.setMaterData(catalogue());

        QCOMPARE(comboTexts(dialog.allMaterCombo()),
                 QStringList({"cut_AllMater", "cut_CustomMater", "Cardstock", "Paper"}));
        QCOMPARE(dialog.allItemMap().keys(), QStringList({"Cardstock", "Paper", "custom"}));
        // Layout order: custom first, then the types in key order; no group for an empty type.
        QStringList order;
        auto* layout = qobject_cast<QVBoxLayout*>(dialog.allMaterPage()->findChild<QScrollArea*>()->widget()->layout());
        for (int i = 0; i < layout->count(); ++i) {
            if (auto* item = qobject_cast<MaterTypeItem*>(layout->itemAt(i)->widget()))
                order.append(item->type());
        }
        QCOMPARE(order, QStringList({"cut_CustomMater", "Cardstock", "Paper"}));

        // Bookmarked / Compatible: custom materials only under the current custom type text;
        // library copies carry the changed tool settings, the All tab the catalogue's.
        const auto store = dialog.storeMaterMap();
        QCOMPARE(store.keys(), QStringList({"Paper", "cut_CustomMater"}));
        QCOMPARE(store.value("Paper").first().supportKnifeConfigList.first().defaultCutPressure, 900);
        QCOMPARE(
            dialog.allItemMap().value("Paper")->materList().at(1).supportKnifeConfigList.first().defaultCutPressure,
            700);
        const auto compatible = dialog.compatibleMaterMap();
        QCOMPARE(compatible.keys(), QStringList({"Cardstock", "Paper", "cut_CustomMater"}));
        QCOMPARE(compatible.value("Paper").size(), 2);            // Vellum is not compatible
        QCOMPARE(compatible.value("cut_CustomMater").size(), 1);  // "My foil" is filed as "Eigenes"
        QCOMPARE(comboTexts(dialog.compatibleCombo()),
                 QStringList({"cut_AllMater", "Cardstock", "Paper", "cut_CustomMater"}));
        QCOMPARE(dialog.storeItemMap().keys(), QStringList({"Paper", "cut_CustomMater"}));
    }

    void filterAndSearchCombine()
    {
        MakeAllMaterSet dialog;
        dialog.resize(1200, 800);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.setMaterData(catalogue());

        dialog.allSearchEdit()->setText(QStringLiteral("Kraft"));
        dialog.allMaterCombo()->setCurrentIndex(dialog.allMaterCombo()->findData(QStringLiteral("Paper")));
        QCOMPARE(visibleGroups(dialog.allItemMap()), QStringList({"Paper"}));
        QCOMPARE(dialog.allItemMap().value("Paper")->buttonMap().keys(), QStringList({"Kraft board", "Kraft paper"}));

        dialog.searchAllMater(QStringLiteral("kraft"));  // case-sensitive: nothing, group still shown
        QCOMPARE(visibleGroups(dialog.allItemMap()), QStringList({"Paper"}));
        QVERIFY(dialog.allItemMap().value("Paper")->buttonMap().isEmpty());

        dialog.allMaterCombo()->setCurrentIndex(0);
        dialog.searchAllMater(QString());
        QCOMPARE(visibleGroups(dialog.allItemMap()), QStringList({"Cardstock", "Paper"}));
        QCOMPARE(dialog.allItemMap().value("Paper")->buttonMap().size(), 3);

        // The Compatible field starts no search by itself; its button does.
        dialog.compatibleSearchEdit()->setText(QStringLiteral("Light"));
        QTest::keyClick(dialog.compatibleSearchEdit(), Qt::Key_Return);
        QCOMPARE(dialog.compatibleItemMap().value("Paper")->buttonMap().size(), 2);
        dialog.compatibleSearchButton()->click();
        QCOMPARE(visibleGroups(dialog.compatibleItemMap()), QStringList({"Cardstock", "Paper"}));
        QVERIFY(dialog.compatibleItemMap().value("Paper")->buttonMap().isEmpty());

        // A resize rebuilds everything: filters back on "all", texts kept.
        dialog.allMaterCombo()->setCurrentIndex(dialog.allMaterCombo()->findData(QStringLiteral("Cardstock")));
        dialog.resize(1100, 700);
        QTRY_COMPARE(dialog.allMaterCombo()->currentData().toString(), QStringLiteral("all"));
        QCOMPARE(dialog.allSearchEdit()->text(), QStringLiteral("Kraft"));
        QCOMPARE(dialog.allItemMap().value("Paper")->buttonMap().size(), 3);
        QCOMPARE(dialog.allItemMap().value("Paper")->width(), dialog.allMaterPage()->width());
    }

    void customCompatibilityFollowsTheCutTypes()
    {
        writeCustomFile(kTwoCustom);
        MakeAllMaterSet dialog;
        dialog.setCTypeList({"_ct_jc", "_ct_hb"});
        QVERIFY(!dialog.getMemoryInfo("My felt").isCompatible);  // knife only
        QVERIFY(dialog.getMemoryInfo("My foil").isCompatible);   // knife and pen
        dialog.setCTypeList({"_ct_bw", "_ct_ck"});
        QVERIFY(dialog.getMemoryInfo("My felt").isCompatible);
        QCOMPARE(dialog.getMemoryInfo("Nobody").id, -1);
    }

    void choosingAMaterialAndHandingItOut()
    {
        MakeAllMaterSet dialog;
        dialog.setMaterData(catalogue());
        QSignalSpy selected(&dialog, &MakeAllMaterSet::sig_selectMaterInfo);
        QSignalSpy set(&dialog, &MakeAllMaterSet::sig_customMaterSet);
        QVERIFY(!dialog.completedButton()->isEnabled());
        dialog.materSetButton()->click();
        QCOMPARE(set.first().first().value<MATER_INFO>().id, -1);

        MaterTypeItem* paper = dialog.allItemMap().value("Paper");
        QTest::mousePress(paper->buttonMap().value("Vellum"), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        QCOMPARE(toastTexts(&dialog), QStringList({"cut_ThisMaterialIsNotCompatible"}));
        QVERIFY(!dialog.completedButton()->isEnabled());
        QCOMPARE(dialog.curMater().id, -1);

        QTest::mousePress(paper->buttonMap().value("Kraft board"), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        QVERIFY(dialog.completedButton()->isEnabled());
        QCOMPARE(dialog.curMater().localizedName, QStringLiteral("Kraft board"));
        QVERIFY(dialog.storeItemMap().value("Paper")->buttonMap().value("Kraft board")->selectState());
        QVERIFY(dialog.compatibleItemMap().value("Paper")->buttonMap().value("Kraft board")->selectState());
        dialog.completedButton()->click();
        QCOMPARE(selected.first().first().value<MATER_INFO>().id, 2);

        // Made current from outside: no compatibility test; an empty name changes nothing.
        dialog.setCurSelectInfo(MATER_INFO());
        QCOMPARE(dialog.curMater().id, 2);
        dialog.setCurSelectInfo(mater(3, "Vellum", "Paper", false));
        QVERIFY(dialog.completedButton()->isEnabled());
        QVERIFY(paper->buttonMap().value("Vellum")->selectState());
        QVERIFY(!paper->buttonMap().value("Kraft board")->selectState());
    }

    void requestsCarryBodyPathAndToken_data()
    {
        QTest::addColumn<bool>("designTool");
        QTest::addColumn<QByteArray>("token");
        QTest::newRow("signed in") << false << QByteArray("tok-123");
        QTest::newRow("design tool") << true << QByteArray();
    }

    void requestsCarryBodyPathAndToken()
    {
        QFETCH(bool, designTool);
        QFETCH(QByteArray, token);
        Jxen::JxConfigManager::instance()->setDesignToolModel(designTool);
        m_server->route("POST", kMaterialAllListPath, FakeResponse::json(R"({"ok": true, "data": []})"));
        m_server->route("POST", kMaterialSettingListPath, FakeResponse::json(R"({"ok": true, "data": []})"));
        m_server->route("POST", kBookmarkCollectPath, FakeResponse::json(R"({"ok": false, "code": 500})"));
        m_server->route("POST", kBookmarkRemovePath, FakeResponse::json(R"({"ok": false, "code": 500})"));

        MakeAllMaterSet dialog;
        dialog.setMaterData(catalogue());
        const QJsonObject catalogueBody =
            QJsonDocument::fromJson(
                R"({"searchType": 1, "subplateGroupQueryForm": {"toolCodeList": [], "subplateCode": ""}})")
                .object();
        dialog.queryMaterialAllList();
        QTRY_COMPARE(m_server->requestCount(), 1);
        QCOMPARE(m_server->lastRequest().path, kMaterialAllListPath);
        QCOMPARE(lastBody(), catalogueBody);
        QCOMPARE(m_server->lastRequest().header("token"), token);
        dialog.queryMaterialSetList();
        QTRY_COMPARE(m_server->requestCount(), 2);
        QCOMPARE(m_server->lastRequest().path, kMaterialSettingListPath);
        QCOMPARE(lastBody(), catalogueBody);

        dialog.slot_materStore(mater(1, "Kraft paper", "Paper"), false);
        QTRY_COMPARE(m_server->requestCount(), 3);
        QCOMPARE(m_server->lastRequest().path, kBookmarkCollectPath);
        QCOMPARE(lastBody(), QJsonDocument::fromJson(R"({"sourceMaterialId": 1, "materialTypeId": 3})").object());
        QCOMPARE(m_server->lastRequest().header("token"), token);
        QTRY_VERIFY(!dialog.bookmarkPending());
        dialog.slot_materStore(mater(2, "Kraft board", "Paper"), true);
        QTRY_COMPARE(m_server->requestCount(), 4);
        QCOMPARE(m_server->lastRequest().path, kBookmarkRemovePath);
        QCOMPARE(lastBody().value("sourceMaterialId").toInt(), 2);
        QTRY_VERIFY(!dialog.bookmarkPending());
        QCOMPARE(dialog.findChildren<JxHttp*>().size(), 1);  // one client for every request
    }

    void bookmarkReplies()
    {
        MakeAllMaterSet dialog;
        auto map = catalogue();
        map.insert(QStringLiteral("Board"), {mater(1, "Kraft paper", "Paper")});  // same material under two types
        dialog.setMaterData(map);
        QSignalSpy changed(&dialog, &MakeAllMaterSet::sig_materStoreChanged);

        // Collect: marked under both types, one signal per match, added to the Paper bookmarks.
        dialog.slot_materStore(dialog.allMaterMap().value("Paper").first(), false);
        dialog.onReceivedHttpResults(HTTP_REQUEST_MATERIAL_BOOKMARK_COLLECT, R"({"ok": true})");
        QCOMPARE(changed.count(), 2);
        QVERIFY(dialog.allMaterMap().value("Paper").first().inBookmark);
        QVERIFY(dialog.allMaterMap().value("Board").first().inBookmark);
        QCOMPARE(dialog.storeMaterMap().value("Paper").size(), 2);
        QVERIFY(dialog.storeItemMap().value("Paper")->buttonMap().contains("Kraft paper"));
        QCOMPARE(dialog.allItemMap()
                     .value("Paper")
                     ->buttonMap()
                     .value("Kraft paper")
                     ->storeButton()
                     ->property("iconPath")
                     .toString(),
                 QStringLiteral(":/images/Make_icon/store.png"));

        // Remove the last bookmark of a type: the type key goes.
        dialog.slot_materStore(mater(4, "Light card", "Cardstock", true, true), true);
        dialog.onReceivedHttpResults(HTTP_REQUEST_MATERIAL_BOOKMARK_COLLECT, R"({"ok": true})");
        QCOMPARE(dialog.storeMaterMap().value("Cardstock").size(), 1);
        dialog.slot_materStore(mater(4, "Light card", "Cardstock", true, true), true);
        dialog.onReceivedHttpResults(HTTP_REQUEST_MATERIAL_BOOKMARK_REMOVEFORM, R"({"ok": true})");
        QVERIFY(!dialog.storeMaterMap().contains("Cardstock"));
        QVERIFY(!dialog.allMaterMap().value("Cardstock").first().inBookmark);

        // A material outside the catalogue is still bookmarked, with its flag as it was and no signal.
        changed.clear();
        dialog.slot_materStore(mater(99, "Stranger", "Foil"), false);
        dialog.onReceivedHttpResults(HTTP_REQUEST_MATERIAL_BOOKMARK_COLLECT, R"({"ok": true})");
        QCOMPARE(changed.count(), 0);
        QCOMPARE(dialog.storeMaterMap().value("Foil").size(), 1);
        QVERIFY(!dialog.storeMaterMap().value("Foil").first().inBookmark);
    }

    void failedAndBrokenReplies_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("relogin");
        QTest::addColumn<QString>("warning");
        QTest::newRow("invalid login") << QByteArray(R"({"ok": false, "code": 30007})") << true << QString();
        QTest::newRow("server error") << QByteArray(R"({"ok": false, "code": 500})") << false << QString();
        QTest::newRow("ok is a string") << QByteArray(R"({"ok": "true"})") << false << QString();
        QTest::newRow("array") << QByteArray("[1, 2]") << false << QStringLiteral("not an object");
        QTest::newRow("not json") << QByteArray("<html>oops") << false << QStringLiteral("Failed to parse");
    }

    void failedAndBrokenReplies()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, relogin);
        QFETCH(QString, warning);
        MakeAllMaterSet dialog;
        dialog.setMaterData(catalogue());
        const auto before = dialog.storeMaterMap();
        QSignalSpy login(&dialog, &MakeAllMaterSet::loginFromInvalidLogin);
        QSignalSpy changed(&dialog, &MakeAllMaterSet::sig_materStoreChanged);
        dialog.slot_materStore(dialog.allMaterMap().value("Paper").first(), false);
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^CWorksSideBar_HTTP: .*" + warning));
        dialog.onReceivedHttpResults(HTTP_REQUEST_MATERIAL_BOOKMARK_COLLECT, reply);
        QCOMPARE(login.count(), relogin ? 1 : 0);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(dialog.storeMaterMap().keys(), before.keys());
        QVERIFY(!dialog.allMaterMap().value("Paper").first().inBookmark);
        QVERIFY(!dialog.bookmarkPending());
    }

    void transportErrorsAreOnlyLogged()
    {
        MakeAllMaterSet dialog;
        dialog.setMaterData(catalogue());
        m_server->route("POST", kBookmarkCollectPath, FakeResponse::dropped());
        QSignalSpy changed(&dialog, &MakeAllMaterSet::sig_materStoreChanged);
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^ERROR: "));
        dialog.slot_materStore(dialog.allMaterMap().value("Paper").first(), false);
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.bookmarkPending(), 10000);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(dialog.storeMaterMap().value("Paper").size(), 1);
    }

    void aBookmarkReplyBelongsToTheStarredMaterial()
    {
        MakeAllMaterSet dialog;
        dialog.setMaterData(catalogue());
        dialog.slot_materStore(dialog.allMaterMap().value("Paper").first(), false);  // Kraft paper
        // Before the reply: another star (ignored while one is pending) and another choice.
        dialog.slot_materStore(dialog.allMaterMap().value("Cardstock").first(), false);
        dialog.slot_materChecked(QStringLiteral("Light card"), dialog.allMaterMap().value("Cardstock").first());
        QCOMPARE(dialog.curMater().localizedName, QStringLiteral("Light card"));
        dialog.onReceivedHttpResults(HTTP_REQUEST_MATERIAL_BOOKMARK_COLLECT, R"({"ok": true})");
        QVERIFY(dialog.allMaterMap().value("Paper").first().inBookmark);
        QVERIFY(!dialog.allMaterMap().value("Cardstock").first().inBookmark);
        QVERIFY(!dialog.storeMaterMap().contains("Cardstock"));
        QTRY_COMPARE(m_server->requests("POST", kBookmarkCollectPath).size(), 1);
    }

    void invalidLoginClearsTheMainWindowToken()
    {
        QWidget other;
        other.setProperty("loginAccountStr", QStringLiteral("tok"));
        MakeAllMaterSet dialog;
        QSignalSpy login(&dialog, &MakeAllMaterSet::loginFromInvalidLogin);
        // Without a main window only the signal follows.
        dialog.onReceivedHttpResults(HTTP_REQUEST_MATERIAL_BOOKMARK_REMOVEFORM, R"({"ok": false, "code": 30007})");
        QCOMPARE(login.count(), 1);

        JxMainWindow window;
        window.setProperty("loginAccountStr", QStringLiteral("tok"));
        dialog.onReceivedHttpResults(HTTP_REQUEST_MATERIAL_BOOKMARK_REMOVEFORM, R"({"ok": false, "code": 30007})");
        QCOMPARE(login.count(), 2);
        QCOMPARE(window.property("loginAccountStr").toString(), QString());
        QCOMPARE(other.property("loginAccountStr").toString(), QStringLiteral("tok"));  // not the main window
    }

    void bookmarkLimitAndBookmarkedTab()
    {
        MakeAllMaterSet dialog;
        MakeAllMaterSet::MaterMap map;
        QList<MATER_INFO> list;
        for (int i = 0; i < 10; ++i)
            list.append(mater(100 + i, QStringLiteral("Stored %1").arg(i), "Paper", true, true));
        list.append(mater(200, "Free", "Paper"));
        map.insert("Paper", list);
        dialog.setMaterData(map);
        QCOMPARE(dialog.storeMaterMap().value("Paper").size(), 10);

        dialog.slot_materStore(mater(200, "Free", "Paper"), false);
        QCOMPARE(toastTexts(&dialog), QStringList({"cut_YouCanCollectUpTo10Materials"}));
        QVERIFY(!dialog.bookmarkPending());
        dialog.slot_materStore(list.first(), true);  // removing is never refused
        QVERIFY(dialog.bookmarkPending());
        QCOMPARE(dialog.curMater().id, 100);

        dialog.updateStoreData({});
        QCOMPARE(dialog.storeLayout()->count(), 1);
        auto* label = qobject_cast<QLabel*>(dialog.storeLayout()->itemAt(0)->widget());
        QVERIFY(label);
        QCOMPARE(label->text(), QStringLiteral("cut_ThereAreCurrentlyNoCollection"));
        QCOMPARE(label->height(), 200);
        QCOMPARE(label->font().pixelSize(), 22);
        QVERIFY(dialog.storeItemMap().isEmpty());
    }

    // A change the file does not take is told to the user, for each way the
    // dialog writes the file; the dialog keeps the change.
    void aWriteThatFailsIsTold_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("save") << "save";
        QTest::newRow("add") << "add";
        QTest::newRow("delete") << "delete";
    }
    void aWriteThatFailsIsTold()
    {
        QFETCH(QString, change);
        writeCustomFile(kTwoCustom);
        MakeAllMaterSet dialog;
        // The file's place is taken by a folder: nothing can be written there.
        const QString path = CustomMaterFile::filePath();
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkpath(path));
        MATER_INFO felt = dialog.getMemoryInfo("My felt");
        MATER_INFO vinyl = mater(5, "My vinyl", "cut_CustomMater");
        vinyl.materialTypeId = CUSTOM_MATER_TYPE_ID;
        if (change == QLatin1String("save"))
            dialog.slot_materSave(felt);
        else if (change == QLatin1String("add"))
            dialog.slot_materAdd(vinyl);
        else
            dialog.slot_materDelete(felt);
        const bool removed = QDir(path).removeRecursively();
        QCOMPARE(toastTexts(&dialog), QStringList({"cut_SaveFailed"}));
        QVERIFY(removed);
        QCOMPARE(dialog.customMaterList().size(), change == QLatin1String("add")      ? 3
                                                  : change == QLatin1String("delete") ? 1
                                                                                      : 2);
        // Written again once the place is free: no toast more.
        QVERIFY(dialog.updateJsonData());
        QCOMPARE(toastTexts(&dialog).size(), 1);
    }

    void customMaterialsAreStoredInTheFile()
    {
        writeCustomFile(kTwoCustom);
        MakeAllMaterSet dialog;
        auto map = catalogue();
        map["Paper"].append(mater(0, "My felt", "Paper"));
        map.insert("Other", {mater(0, "My felt", "Other")});
        dialog.setMaterData(map);
        QSignalSpy saved(&dialog, &MakeAllMaterSet::sig_materSave);

        MATER_INFO felt = dialog.getMemoryInfo("My felt");
        felt.supportKnifeConfigList.first().defaultCutPressure = 777;
        dialog.slot_materSave(felt);
        QCOMPARE(saved.count(), 1);
        QVERIFY(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d$")
                    .match(saved.first().first().value<MATER_INFO>().updateTime)
                    .hasMatch());
        QCOMPARE(dialog.getMemoryInfo("My felt").supportKnifeConfigList.first().defaultCutPressure, 777);
        QCOMPARE(dialog.allMaterMap().value("Paper").last().supportKnifeConfigList.first().defaultCutPressure, 777);
        QCOMPARE(dialog.allMaterMap().value("Other").first().supportKnifeConfigList.first().defaultCutPressure, 777);

        MATER_INFO added = mater(5, "My vinyl", "cut_CustomMater");
        added.materialTypeId = CUSTOM_MATER_TYPE_ID;
        dialog.slot_materAdd(added);
        dialog.slot_materDelete(mater(0, "My foil", ""));
        dialog.slot_materDelete(mater(0, "Not there", ""));

        QFile file(CustomMaterFile::filePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonArray array = QJsonDocument::fromJson(file.readAll()).array();
        QStringList names;
        for (const QJsonValue& value : array)
            names.append(value.toObject().value("localizedName").toString());
        QCOMPARE(names, QStringList({"My felt", "My vinyl", "Kraft board"}));
        QCOMPARE(array.at(0)
                     .toObject()
                     .value("supportKnifeConfigList")
                     .toArray()
                     .first()
                     .toObject()
                     .value("defaultCutPressure")
                     .toInt(),
                 777);
    }

    void ownToastIsCentredAndCloses()
    {
        MakeAllMaterSet dialog;
        dialog.resize(600, 400);
        dialog.showToast(QStringLiteral("Saved"), 300, 200, 14);
        QVERIFY(dialog.toast());
        QCOMPARE(dialog.toast()->contentText(), QStringLiteral("Saved"));
        QCOMPARE(dialog.toast()->pos(), QPoint(300 - 250 / 2, 200 - 42 / 2));
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.toast(), 6000);
    }
};

DORVIK_TEST_MAIN(TestMaterialLibraryDialog)
#include "tst_material_library_dialog.moc"
