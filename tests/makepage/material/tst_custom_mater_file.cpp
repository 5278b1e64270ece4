// The per-account custom material file: location, reading, writing, creating
// and the store that all holders of one account share.

#include "TestSupport.h"

#include <limits>

#include "CustomMaterFile.h"

#include "FileUtil.h"
#include "JxAccountManager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <unistd.h>

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeText(const QString& path, const QByteArray& text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

MATER_INFO material(const QString& name, int typeId, int id = 1)
{
    MATER_INFO info;
    info.id = id;
    info.localizedName = name;
    info.materialTypeId = typeId;
    info.localizedMaterialType = typeId == CUSTOM_MATER_TYPE_ID ? QStringLiteral("Custom") : QStringLiteral("Paper");
    return info;
}

}  // namespace

class TestCustomMaterFile : public QObject {
    Q_OBJECT

private:
    QString pathOf(const QString& account) const
    {
        return QDir(FileUtil::getAppdataDir()).filePath(CustomMaterFile::fileNameForAccount(account));
    }

private slots:
    void init()
    {
        Jxen::JxAccountManager::Instance()->setAccount(QStringLiteral("maker@example.com"));
        QFile::remove(CustomMaterFile::filePath());
    }

    void writtenMaterialsReadBackInOrder()
    {
        CustomMaterFile holder(CustomMaterFile::editorOptions());
        MATER_INFO own = material(QStringLiteral("My foil"), CUSTOM_MATER_TYPE_ID, 0);
        own.supportSubplateCodeList = QStringList{"NoneBasePlate", "GeneralBasePlate", "CardBasePlate"};
        MATER_KNIFECONFIG_INFO knife;
        knife.defaultCutPressure = 700;
        knife.cutPressureOffset = 40;              // not stored
        knife.defaultSpeed = 12;                   // not stored
        knife.toolRadius = 3.0;                    // not stored
        knife.knifeName = QStringLiteral("fine");  // not stored
        knife.closureCompensation = 0.1f;
        knife.updateTime = QStringLiteral("2024-05-01");
        own.supportKnifeConfigList.append(knife);
        MATER_PAINTBRUSHCONFIG_INFO pen;
        pen.defaultCutPressure = 680;
        pen.speedOffset = 9;  // not stored
        own.supportPaintingBrushConfigList.append(pen);
        own.popularFlag = true;
        own.updateTime = QStringLiteral("2024-05-01 10:00");  // not stored
        own.curMachineType = QStringLiteral("M760");          // not stored
        own.penIndex = 3;                                     // not stored
        MATER_INFO changed = material(QStringLiteral("Vinyl"), 4, 77);
        changed.inBookmark = true;
        changed.isCompatible = false;
        MATER_INFO second = material(QStringLiteral("My felt"), CUSTOM_MATER_TYPE_ID, 1);

        holder.customMaterList() = {own, second};
        holder.changedMaterList() = {changed};
        QTest::ignoreMessage(QtDebugMsg,
                             QRegularExpression("^custom save filename: .*customMater_maker@example.com.json"));
        QVERIFY(holder.updateJsonData());

        // The text: indented by four spaces, sorted members, whole numbers without a fraction.
        const QByteArray text = readAll(CustomMaterFile::filePath());
        QVERIFY(text.startsWith("[\n    {\n        \"id\": 0,\n        \"inBookmark\": false,\n"));
        QVERIFY(text.contains("\"defaultCutPressure\": 700,\n"));
        QVERIFY(!text.contains("700.0"));
        const QList<QByteArray> keyOrder = {"\"id\"",
                                            "\"inBookmark\"",
                                            "\"isCompatible\"",
                                            "\"localizedMaterialType\"",
                                            "\"localizedName\"",
                                            "\"materialTypeId\"",
                                            "\"popularFlag\"",
                                            "\"supportKnifeConfigList\"",
                                            "\"supportPaintingBrushConfigList\"",
                                            "\"supportSubplateCodeList\""};
        int last = -1;
        for (const QByteArray& key : keyOrder) {
            const int at = text.indexOf(key);
            QVERIFY2(at > last, key.constData());
            last = at;
        }
        const QJsonArray array = QJsonDocument::fromJson(text).array();
        QCOMPARE(array.size(), 3);
        QCOMPARE(array.at(0).toObject().keys().size(), 10);
        QCOMPARE(
            array.at(0).toObject().value("supportKnifeConfigList").toArray().first().toObject().keys(),
            QStringList({"closureCompensation", "defaultCutPressure", "defaultCutTimes", "id", "knifeCode",
                         "materialId", "maxCutPressure", "minCutPressure", "shapeAngleCompensation", "updateTime"}));
        QCOMPARE(
            array.at(0).toObject().value("supportPaintingBrushConfigList").toArray().first().toObject().keys(),
            QStringList({"defaultCutPressure", "id", "materialId", "maxCutPressure", "minCutPressure", "updateTime"}));
        QCOMPARE(array.at(2).toObject().value("localizedName").toString(), QStringLiteral("Vinyl"));

        // Read back by a fresh store.
        holder.customMaterList().clear();
        holder.changedMaterList().clear();
        QVERIFY(holder.parseCustomMaterFile(CustomMaterFile::filePath()));
        QCOMPARE(holder.customMaterList().size(), 2);
        QCOMPARE(holder.changedMaterList().size(), 1);
        const MATER_INFO back = holder.customMaterList().first();
        QCOMPARE(back.localizedName, QStringLiteral("My foil"));
        QCOMPARE(holder.customMaterList().at(1).localizedName, QStringLiteral("My felt"));
        QCOMPARE(back.supportSubplateCodeList, own.supportSubplateCodeList);
        QVERIFY(back.popularFlag);
        QVERIFY(back.updateTime.isEmpty());
        QVERIFY(back.curMachineType.isEmpty());
        QCOMPARE(back.penIndex, 0);
        const MATER_KNIFECONFIG_INFO knifeBack = back.supportKnifeConfigList.first();
        QCOMPARE(knifeBack.defaultCutPressure, 700);
        QCOMPARE(knifeBack.cutPressureOffset, 0);
        QCOMPARE(knifeBack.defaultSpeed, 0);
        QCOMPARE(knifeBack.toolRadius, 20.0);
        QVERIFY(knifeBack.knifeName.isEmpty());
        QCOMPARE(knifeBack.closureCompensation, 0.1f);
        QCOMPARE(knifeBack.updateTime, QStringLiteral("2024-05-01"));
        QCOMPARE(back.supportPaintingBrushConfigList.first().defaultCutPressure, 680);
        QCOMPARE(back.supportPaintingBrushConfigList.first().speedOffset, 0);
        QCOMPARE(back.supportPaintingBrushConfigList.first().knifeCode, QStringLiteral("Pen"));
        const MATER_INFO changedBack = holder.changedMaterList().first();
        QCOMPARE(changedBack.id, 77);
        QVERIFY(changedBack.inBookmark);
        QVERIFY(!changedBack.isCompatible);
    }

    void readerResults_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("custom");
        QTest::addColumn<int>("changed");

        // The lists start with one entry each; a failed read keeps them.
        QTest::newRow("empty array") << QByteArray("[]") << true << 0 << 0;
        QTest::newRow("top-level object") << QByteArray(R"({"id": 1})") << true << 0 << 0;
        QTest::newRow("parse error") << QByteArray("[{\"id\": 1,") << false << 1 << 1;
        QTest::newRow("empty file") << QByteArray() << false << 1 << 1;
        QTest::newRow("split by type") << QByteArray(R"([{"materialTypeId": 99999}, {"materialTypeId": 3},
                                                         {"materialTypeId": 99999}, 17])")
                                       << true << 2 << 2;
    }

    void readerResults()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, ok);
        QFETCH(int, custom);
        QFETCH(int, changed);

        writeText(CustomMaterFile::filePath(), content);
        CustomMaterFile holder(CustomMaterFile::libraryOptions());
        holder.customMaterList() = {material("Before", CUSTOM_MATER_TYPE_ID)};
        holder.changedMaterList() = {material("Before", 3)};
        if (!ok)
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Failed to parse JSON: "));
        QCOMPARE(holder.parseCustomMaterFile(CustomMaterFile::filePath()), ok);
        QCOMPARE(holder.customMaterList().size(), custom);
        QCOMPARE(holder.changedMaterList().size(), changed);
        if (!ok)
            QCOMPARE(holder.customMaterList().first().localizedName, QStringLiteral("Before"));
    }

    void missingOrUnreadableFileLeavesTheLists()
    {
        CustomMaterFile holder(CustomMaterFile::editorOptions());
        holder.customMaterList() = {material("Kept", CUSTOM_MATER_TYPE_ID)};
        QVERIFY(!holder.parseCustomMaterFile(CustomMaterFile::filePath()));
        QVERIFY(!holder.parseCustomMaterFile(FileUtil::getAppdataDir()));  // a folder cannot be read as a file
        QCOMPARE(holder.customMaterList().size(), 1);
        QCOMPARE(holder.customMaterList().first().localizedName, QStringLiteral("Kept"));
    }

    void absentMembersOfAFileEntry()
    {
        writeText(CustomMaterFile::filePath(), R"([
            {"materialTypeId": 5, "supportKnifeConfigList": [{"defaultCutPressure": 650.5}, {}]},
            {"materialTypeId": 99999}
        ])");
        CustomMaterFile holder(CustomMaterFile::editorOptions());
        QVERIFY(holder.parseCustomMaterFile(CustomMaterFile::filePath()));
        const MATER_INFO library = holder.changedMaterList().first();
        QCOMPARE(library.id, 0);
        QVERIFY(library.localizedName.isEmpty());
        QVERIFY(library.localizedMaterialType.isEmpty());
        QVERIFY(!library.isCompatible);  // a library material without "isCompatible"
        QVERIFY(!library.popularFlag);
        QVERIFY(!library.inBookmark);
        QVERIFY(library.supportSubplateCodeList.isEmpty());
        QCOMPARE(library.supportKnifeConfigList.size(), 2);
        QCOMPARE(library.supportKnifeConfigList.at(0).defaultCutPressure, 0);
        QCOMPARE(library.supportKnifeConfigList.at(1).defaultCutPressure, 650);
        // The editor takes a custom material's compatibility from the file.
        QVERIFY(!holder.customMaterList().first().isCompatible);
    }

    void customCompatibilityOfTheLibraryReader_data()
    {
        QTest::addColumn<QStringList>("cutTypes");
        QTest::addColumn<bool>("library");
        QTest::addColumn<bool>("compatible");

        // The file says "isCompatible": false; the custom material has one "Base" knife and no pen.
        QTest::newRow("knife and pen needed") << QStringList{"_ct_jc", "_ct_hb"} << true << false;
        QTest::newRow("knife needed") << QStringList{"_ct_jc"} << true << true;
        QTest::newRow("no cut types") << QStringList{} << true << true;
        QTest::newRow("editor reads the file") << QStringList{"_ct_jc"} << false << false;
    }

    void customCompatibilityOfTheLibraryReader()
    {
        QFETCH(QStringList, cutTypes);
        QFETCH(bool, library);
        QFETCH(bool, compatible);

        writeText(CustomMaterFile::filePath(), R"([
            {"materialTypeId": 99999, "isCompatible": false, "supportKnifeConfigList": [{"knifeCode": "Base"}]},
            {"materialTypeId": 4, "isCompatible": true}
        ])");
        CustomMaterFile holder(library ? CustomMaterFile::libraryOptions() : CustomMaterFile::editorOptions());
        holder.setCTypeList(cutTypes);
        QVERIFY(holder.parseCustomMaterFile(CustomMaterFile::filePath()));
        QCOMPARE(holder.customMaterList().first().isCompatible, compatible);
        QVERIFY(holder.changedMaterList().first().isCompatible);  // library materials always from the file
    }

    void accountNamesNeverLeaveTheDataFolder_data()
    {
        QTest::addColumn<QString>("account");
        QTest::newRow("slashes and dots") << QStringLiteral("../../etc/passwd");
        QTest::newRow("dots only") << QStringLiteral("..");
        QTest::newRow("backslash and colon") << QStringLiteral("a\\b:c*?\"<>|d");
        QTest::newRow("control character") << QStringLiteral("x\ny");
    }

    void accountNamesNeverLeaveTheDataFolder()
    {
        QFETCH(QString, account);
        Jxen::JxAccountManager::Instance()->setAccount(account);
        const QString path = CustomMaterFile::filePath();
        const QFileInfo info(path);
        QCOMPARE(QDir(info.absolutePath()).canonicalPath(), QDir(FileUtil::getAppdataDir()).canonicalPath());
        QVERIFY(info.fileName().startsWith(QStringLiteral("customMater_")));
        QVERIFY(info.fileName().endsWith(QStringLiteral(".json")));
        QVERIFY(!info.fileName().contains(QLatin1Char('/')));

        CustomMaterFile holder(CustomMaterFile::libraryOptions());
        holder.customMaterList() = {material("Mine", CUSTOM_MATER_TYPE_ID)};
        QVERIFY(holder.updateJsonData());
        QVERIFY(QFileInfo::exists(path));
        QVERIFY(QFile::remove(path));
    }

    void everyWriteGoesToTheAccountSignedInThen()
    {
        CustomMaterFile holder(CustomMaterFile::libraryOptions());
        holder.customMaterList() = {material("Mine", CUSTOM_MATER_TYPE_ID)};
        Jxen::JxAccountManager::Instance()->setAccount(QStringLiteral("second"));
        QFile::remove(CustomMaterFile::filePath());
        QVERIFY(holder.updateJsonData());
        QVERIFY(QFileInfo::exists(pathOf(QStringLiteral("second"))));
        QVERIFY(!QFileInfo::exists(pathOf(QStringLiteral("maker@example.com"))));
        QFile::remove(pathOf(QStringLiteral("second")));
    }

    void writingTwoEmptyListsGivesAnEmptyArray()
    {
        CustomMaterFile holder(CustomMaterFile::libraryOptions());
        QVERIFY(holder.updateJsonData());
        const QByteArray text = readAll(CustomMaterFile::filePath());
        QVERIFY(QJsonDocument::fromJson(text).isArray());
        QVERIFY(QJsonDocument::fromJson(text).array().isEmpty());
    }

    void aFailedWriteKeepsWhatWasThere()
    {
        // A folder standing where the file belongs cannot be replaced.
        QVERIFY(QDir().mkpath(CustomMaterFile::filePath()));
        CustomMaterFile holder(CustomMaterFile::libraryOptions());
        holder.customMaterList() = {material("Mine", CUSTOM_MATER_TYPE_ID)};
        QTest::ignoreMessage(QtDebugMsg, "file error!");
        QVERIFY(!holder.updateJsonData());
        QVERIFY(QFileInfo(CustomMaterFile::filePath()).isDir());
        QVERIFY(QDir(CustomMaterFile::filePath()).removeRecursively());
    }

    void aReadOnlyFolderKeepsTheOldFile()
    {
        if (::geteuid() == 0)
            QSKIP("folder permissions do not bind the super-user");
        writeText(CustomMaterFile::filePath(), "[]");
        const QString folder = FileUtil::getAppdataDir();
        const QFile::Permissions before = QFile::permissions(folder);
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        CustomMaterFile holder(CustomMaterFile::libraryOptions());
        holder.customMaterList() = {material("Mine", CUSTOM_MATER_TYPE_ID)};
        QTest::ignoreMessage(QtDebugMsg, "file error!");
        const bool written = holder.updateJsonData();
        QFile::setPermissions(folder, before);
        QVERIFY(!written);
        QCOMPARE(readAll(CustomMaterFile::filePath()), QByteArray("[]"));
    }

    void creatorMakesAnEmptyFileAndKeepsAnExistingOne()
    {
        CustomMaterFile holder(CustomMaterFile::editorOptions());
        QVERIFY(!QFileInfo::exists(CustomMaterFile::filePath()));
        QVERIFY(holder.createJsonFile());
        QCOMPARE(QFileInfo(CustomMaterFile::filePath()).size(), 0);

        writeText(CustomMaterFile::filePath(), "not json");
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Failed to parse JSON: "));
        QVERIFY(!holder.parseCustomMaterFile(CustomMaterFile::filePath()));
        QVERIFY(holder.createJsonFile());
        QCOMPARE(readAll(CustomMaterFile::filePath()), QByteArray("not json"));
        holder.customMaterList() = {material("Mine", CUSTOM_MATER_TYPE_ID)};
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^custom save filename: "));
        QVERIFY(holder.updateJsonData());
        QVERIFY(QJsonDocument::fromJson(readAll(CustomMaterFile::filePath())).isArray());
    }

    void holdersOfOneAccountShareTheirLists()
    {
        // The library and the editor both live; each change written by one
        // must keep the change of the other.
        CustomMaterFile library(CustomMaterFile::libraryOptions());
        CustomMaterFile editor(CustomMaterFile::editorOptions());
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^custom save filename: "));
        editor.customMaterList().append(material("From editor", CUSTOM_MATER_TYPE_ID, editor.nextCustomId()));
        editor.updateJsonData();
        library.customMaterList().append(material("From library", CUSTOM_MATER_TYPE_ID, library.nextCustomId()));
        library.updateJsonData();

        const QJsonArray array = QJsonDocument::fromJson(readAll(CustomMaterFile::filePath())).array();
        QCOMPARE(array.size(), 2);
        QCOMPARE(array.at(0).toObject().value("localizedName").toString(), QStringLiteral("From editor"));
        QCOMPARE(array.at(1).toObject().value("localizedName").toString(), QStringLiteral("From library"));
        QCOMPARE(array.at(1).toObject().value("id").toInt(), 1);

        // Another account has a store of its own.
        Jxen::JxAccountManager::Instance()->setAccount(QStringLiteral("other"));
        CustomMaterFile otherAccount(CustomMaterFile::libraryOptions());
        QVERIFY(otherAccount.customMaterList().isEmpty());
    }

    void newIdsStayUniqueAfterDeletions()
    {
        CustomMaterFile holder(CustomMaterFile::editorOptions());
        QCOMPARE(holder.nextCustomId(), 0);
        holder.customMaterList() = {material("a", CUSTOM_MATER_TYPE_ID, 0), material("b", CUSTOM_MATER_TYPE_ID, 1),
                                    material("c", CUSTOM_MATER_TYPE_ID, 2)};
        holder.customMaterList().removeAt(0);  // two left, but id 2 is still in use
        QCOMPARE(holder.nextCustomId(), 3);
        holder.changedMaterList() = {material("Vinyl", 4, 40)};
        QCOMPARE(holder.nextCustomId(), 41);

        // A file holding the largest id there is: the lowest free id, never
        // an overflow into a negative or taken one.
        holder.customMaterList() = {material("max", CUSTOM_MATER_TYPE_ID, std::numeric_limits<int>::max()),
                                    material("zero", CUSTOM_MATER_TYPE_ID, 0),
                                    material("neg", CUSTOM_MATER_TYPE_ID, -5)};
        holder.changedMaterList() = {material("Vinyl", 4, 1)};
        QCOMPARE(holder.nextCustomId(), 2);
    }

    void stringListsBecomeJsonArrays()
    {
        const QJsonArray array = CustomMaterFile::QStringListToJsonArray({"b", "a", ""});
        QCOMPARE(array.size(), 3);
        QCOMPARE(array.at(0).toString(), QStringLiteral("b"));
        QCOMPARE(array.at(2).toString(), QString());
        QVERIFY(CustomMaterFile::QStringListToJsonArray({}).isEmpty());
    }
};

DORVIK_TEST_CORE_MAIN(TestCustomMaterFile)
#include "tst_custom_mater_file.moc"
