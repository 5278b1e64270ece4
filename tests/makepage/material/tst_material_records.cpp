// Material records: defaults, effective values, variants and queued signals,
// and the JSON forms of catalogue replies and of the custom material file.

#include "TestSupport.h"

#include "MaterInfo.h"
#include "MaterJson.h"

#include <QJsonDocument>
#include <QThread>

namespace {

QJsonObject parseObject(const char* json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

// Emits a material from whatever thread it lives in.
class MaterEmitter : public QObject {
    Q_OBJECT
signals:
    void sig_mater(MATER_INFO info);
public slots:
    void emitMater(const QString& name)
    {
        MATER_INFO info;
        info.localizedName = name;
        info.supportKnifeConfigList.append(MATER_KNIFECONFIG_INFO());
        emit sig_mater(info);
    }
};

}  // namespace

class TestMaterialRecords : public QObject {
    Q_OBJECT

private slots:
    void defaultsOfTheThreeRecords()
    {
        const MATER_INFO info;
        QCOMPARE(info.id, -1);
        QVERIFY(info.isCompatible);
        QVERIFY(!info.popularFlag);
        QVERIFY(!info.inBookmark);
        QVERIFY(info.supportSubplateCodeList.isEmpty());
        QVERIFY(info.supportKnifeConfigList.isEmpty());
        QVERIFY(info.supportPaintingBrushConfigList.isEmpty());
        QCOMPARE(info.materialTypeId, 0);
        QCOMPARE(info.penIndex, 0);
        QVERIFY(!info.isCustom());

        const MATER_KNIFECONFIG_INFO knife;
        QCOMPARE(knife.defaultCutPressure, 650);
        QCOMPARE(knife.minCutPressure, 650);
        QCOMPARE(knife.maxCutPressure, 1000);
        QCOMPARE(knife.defaultCutTimes, 1);
        QCOMPARE(knife.knifeCode, QStringLiteral("Base"));
        QCOMPARE(knife.toolRadius, 20.0);
        QCOMPARE(knife.closureCompensation, 0.0f);
        QCOMPARE(knife.shapeAngleCompensation, 0.0f);
        QCOMPARE(knife.defaultSpeed + knife.minSpeed + knife.maxSpeed + knife.speedOffset + knife.cutPressureOffset, 0);

        const MATER_PAINTBRUSHCONFIG_INFO pen;
        QCOMPARE(pen.defaultCutPressure, 650);
        QCOMPARE(pen.minCutPressure, 650);
        QCOMPARE(pen.maxCutPressure, 1000);
        QCOMPARE(pen.defaultCutTimes, 1);
        QCOMPARE(pen.knifeCode, QStringLiteral("Pen"));
        QCOMPARE(pen.defaultSpeed + pen.speedOffset + pen.cutPressureOffset, 0);
    }

    void effectiveValuesAddTheOffsets()
    {
        MATER_KNIFECONFIG_INFO knife;
        knife.defaultCutPressure = 700;
        knife.cutPressureOffset = -20;
        knife.defaultSpeed = 30;
        knife.speedOffset = 5;
        QCOMPARE(knife.effectivePressure(), 680);
        QCOMPARE(knife.effectiveSpeed(), 35);

        MATER_PAINTBRUSHCONFIG_INFO pen;
        pen.cutPressureOffset = 15;
        pen.speedOffset = -3;
        QCOMPARE(pen.effectivePressure(), 665);
        QCOMPARE(pen.effectiveSpeed(), -3);
    }

    void variantsCarryTheRecordsAndFallBackToDefaults()
    {
        QCOMPARE(QMetaType::type("MATER_INFO"), qMetaTypeId<MATER_INFO>());
        QCOMPARE(QMetaType::type("MATER_KNIFECONFIG_INFO"), qMetaTypeId<MATER_KNIFECONFIG_INFO>());
        QCOMPARE(QMetaType::type("MATER_PAINTBRUSHCONFIG_INFO"), qMetaTypeId<MATER_PAINTBRUSHCONFIG_INFO>());

        MATER_KNIFECONFIG_INFO knife;
        knife.knifeCode = QStringLiteral("R1");
        knife.defaultCutPressure = 720;
        const QVariant wrapped = QVariant::fromValue(knife);
        knife.defaultCutPressure = 1;  // the variant holds its own copy
        QCOMPARE(wrapped.value<MATER_KNIFECONFIG_INFO>().defaultCutPressure, 720);
        QCOMPARE(wrapped.value<MATER_KNIFECONFIG_INFO>().knifeCode, QStringLiteral("R1"));

        MATER_PAINTBRUSHCONFIG_INFO pen;
        pen.minCutPressure = 660;
        QCOMPARE(QVariant::fromValue(pen).value<MATER_PAINTBRUSHCONFIG_INFO>().minCutPressure, 660);

        // Unrelated contents unwrap as default records.
        const QVariant number(42);
        QCOMPARE(number.value<MATER_KNIFECONFIG_INFO>().knifeCode, QStringLiteral("Base"));
        QCOMPARE(number.value<MATER_KNIFECONFIG_INFO>().defaultCutPressure, 650);
        QCOMPARE(number.value<MATER_PAINTBRUSHCONFIG_INFO>().knifeCode, QStringLiteral("Pen"));
        QCOMPARE(QVariant::fromValue(pen).value<MATER_KNIFECONFIG_INFO>().knifeCode, QStringLiteral("Base"));
        QCOMPARE(QVariant().value<MATER_INFO>().id, -1);
    }

    void queuedSignalsCarryAMaterialAcrossThreads()
    {
        QThread worker;
        MaterEmitter emitter;
        emitter.moveToThread(&worker);
        worker.start();

        QString received;
        int knives = -1;
        QObject receiver;
        connect(
            &emitter, &MaterEmitter::sig_mater, &receiver,
            [&](const MATER_INFO& info) {
                received = info.localizedName;
                knives = info.supportKnifeConfigList.size();
            },
            Qt::QueuedConnection);
        QMetaObject::invokeMethod(&emitter, "emitMater", Qt::QueuedConnection, Q_ARG(QString, QStringLiteral("Felt")));
        QTRY_COMPARE(received, QStringLiteral("Felt"));
        QCOMPARE(knives, 1);

        worker.quit();
        QVERIFY(worker.wait(5000));
    }

    void knifeObjectsKeepDefaultsForAbsentKeys()
    {
        const MATER_KNIFECONFIG_INFO onlyCode = materjson::knifeFromJson(parseObject(R"({"knifeCode": "R1"})"));
        QCOMPARE(onlyCode.knifeCode, QStringLiteral("R1"));
        QCOMPARE(onlyCode.defaultCutPressure, 650);
        QCOMPARE(onlyCode.minCutPressure, 650);
        QCOMPARE(onlyCode.maxCutPressure, 1000);
        QCOMPARE(onlyCode.defaultCutTimes, 1);
        QCOMPARE(onlyCode.closureCompensation, 0.0f);
        QCOMPARE(onlyCode.shapeAngleCompensation, 0.0f);
        QCOMPARE(onlyCode.toolRadius, 20.0);
        QCOMPARE(onlyCode.defaultSpeed, 0);

        // Present values of the wrong kind read as 0 / empty; a fraction is no integer.
        const MATER_KNIFECONFIG_INFO odd = materjson::knifeFromJson(parseObject(
            R"({"defaultCutPressure": 650.5, "defaultCutTimes": "3", "knifeCode": 7, "maxCutPressure": 900})"));
        QCOMPARE(odd.defaultCutPressure, 0);
        QCOMPARE(odd.defaultCutTimes, 0);
        QCOMPARE(odd.knifeCode, QString());
        QCOMPARE(odd.maxCutPressure, 900);
    }

    void compensationsAreNarrowedToFloatAndWrittenBackWidened()
    {
        const MATER_KNIFECONFIG_INFO knife =
            materjson::knifeFromJson(parseObject(R"({"closureCompensation": 0.1, "shapeAngleCompensation": 0.3})"));
        QCOMPARE(knife.closureCompensation, 0.1f);
        QCOMPARE(knife.shapeAngleCompensation, 0.3f);

        const QJsonObject written = materjson::knifeToJson(knife);
        QCOMPARE(written.value("closureCompensation").toDouble(), double(0.1f));
        QVERIFY(written.value("closureCompensation").toDouble() != 0.1);
        QCOMPARE(written.value("shapeAngleCompensation").toDouble(), double(0.3f));

        // Beyond the float range: read as 0, written as 0 (never null), read back the same.
        for (const char* number : {"1e39", "-3.5e38", "1.7e308"}) {
            const QByteArray json =
                QByteArray(R"({"closureCompensation": )") + number + R"(, "shapeAngleCompensation": 0.3})";
            const MATER_KNIFECONFIG_INFO far = materjson::knifeFromJson(parseObject(json.constData()));
            QCOMPARE(far.closureCompensation, 0.0f);
            QCOMPARE(far.shapeAngleCompensation, 0.3f);
            const QJsonObject back = materjson::knifeToJson(far);
            QVERIFY(back.value("closureCompensation").isDouble());
            QCOMPARE(materjson::knifeFromJson(back).closureCompensation, 0.0f);
        }
    }

    void replyAndFileShapesOfAMaterial_data()
    {
        QTest::addColumn<bool>("reply");
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("compatible");
        QTest::addColumn<bool>("popular");
        QTest::addColumn<int>("pens");
        QTest::addColumn<QString>("penCode");
        QTest::addColumn<QString>("updateTime");

        // Absent material keys keep defaults in replies, read as 0 / false in the file.
        QTest::newRow("reply without flags")
            << true << QByteArray(R"({"localizedName": "A"})") << -1 << true << false << 0 << QString() << QString();
        QTest::newRow("file without flags")
            << false << QByteArray(R"({"localizedName": "A"})") << 0 << false << false << 0 << QString() << QString();
        QTest::newRow("reply hot flag, empty pen")
            << true << QByteArray(R"({"id": 4, "hotFlag": true, "popularFlag": false, "isCompatible": false,
                             "supportPaintingBrushConfig": {}, "updateTime": "2024-01-02"})")
            << 4 << false << true << 0 << QString() << QStringLiteral("2024-01-02");
        QTest::newRow("reply pen object")
            << true << QByteArray(R"({"supportPaintingBrushConfig": {"defaultCutPressure": 700}})") << -1 << true
            << false << 1 << QStringLiteral("Stift") << QString();
        QTest::newRow("reply ignores a pen array")
            << true << QByteArray(R"({"supportPaintingBrushConfigList": [{"id": 1}]})") << -1 << true << false << 0
            << QString() << QString();
        QTest::newRow("file popular flag, pen array, no update time")
            << false << QByteArray(R"({"id": 9, "popularFlag": true, "isCompatible": true, "updateTime": "2024-01-02",
                             "supportPaintingBrushConfigList": [{}, {"id": 2}]})")
            << 9 << true << true << 2 << QStringLiteral("Pen") << QString();
        QTest::newRow("file takes hotFlag first") << false << QByteArray(R"({"hotFlag": false, "popularFlag": true})")
                                                  << 0 << false << false << 0 << QString() << QString();
        QTest::newRow("file ignores a pen object")
            << false << QByteArray(R"({"supportPaintingBrushConfig": {"id": 1}})") << 0 << false << false << 0
            << QString() << QString();
        QTest::newRow("file fraction id")
            << false << QByteArray(R"({"id": 3.5})") << 0 << false << false << 0 << QString() << QString();
    }

    void replyAndFileShapesOfAMaterial()
    {
        QFETCH(bool, reply);
        QFETCH(QByteArray, json);
        QFETCH(int, id);
        QFETCH(bool, compatible);
        QFETCH(bool, popular);
        QFETCH(int, pens);
        QFETCH(QString, penCode);
        QFETCH(QString, updateTime);

        const QJsonObject object = QJsonDocument::fromJson(json).object();
        QVERIFY(!object.isEmpty());
        const materjson::Format format =
            reply ? materjson::Format::reply(QStringLiteral("Stift")) : materjson::Format::file();
        const MATER_INFO info = materjson::materFromJson(object, format);
        QCOMPARE(info.id, id);
        QCOMPARE(info.isCompatible, compatible);
        QCOMPARE(info.popularFlag, popular);
        QCOMPARE(info.supportPaintingBrushConfigList.size(), pens);
        if (pens > 0) {
            QCOMPARE(info.supportPaintingBrushConfigList.first().knifeCode, penCode);
            QCOMPARE(info.supportPaintingBrushConfigList.first().defaultCutTimes, 1);
        }
        QCOMPARE(info.updateTime, updateTime);
    }

    void replyMaterialReadsListsAndPenValues()
    {
        const MATER_INFO info = materjson::materFromJson(parseObject(R"({
            "id": 12, "localizedName": "Cardstock", "materialTypeId": 3, "localizedMaterialType": "Paper",
            "supportSubplateCodeList": ["GeneralBasePlate", "CardBasePlate"],
            "supportKnifeConfigList": [{"knifeCode": "Base", "defaultCutPressure": 720}, {"knifeCode": "R1"}],
            "supportPaintingBrushConfig": {"defaultCutPressure": 690, "id": 5, "materialId": 12},
            "inBookmark": true})"),
                                                         materjson::Format::reply(QStringLiteral("Stift")));
        QCOMPARE(info.localizedName, QStringLiteral("Cardstock"));
        QCOMPARE(info.materialTypeId, 3);
        QCOMPARE(info.localizedMaterialType, QStringLiteral("Paper"));
        QCOMPARE(info.supportSubplateCodeList, QStringList({"GeneralBasePlate", "CardBasePlate"}));
        QCOMPARE(info.supportKnifeConfigList.size(), 2);
        QCOMPARE(info.supportKnifeConfigList.at(0).defaultCutPressure, 720);
        QCOMPARE(info.supportKnifeConfigList.at(1).knifeCode, QStringLiteral("R1"));
        QCOMPARE(info.supportPaintingBrushConfigList.size(), 1);
        QCOMPARE(info.supportPaintingBrushConfigList.first().defaultCutPressure, 690);
        QCOMPARE(info.supportPaintingBrushConfigList.first().materialId, 12);
        QVERIFY(info.inBookmark);
    }

    void compatibilityWithCutTypes_data()
    {
        QTest::addColumn<QStringList>("knives");
        QTest::addColumn<bool>("pen");
        QTest::addColumn<QStringList>("cutTypes");
        QTest::addColumn<bool>("compatible");

        QTest::newRow("base knife, knife and pen needed")
            << QStringList{"Base"} << false << QStringList{"_ct_jc", "_ct_hb"} << false;
        QTest::newRow("base knife, knife needed") << QStringList{"Base"} << false << QStringList{"_ct_jc"} << true;
        QTest::newRow("nothing needed") << QStringList{"Base"} << false << QStringList{} << true;
        QTest::newRow("no tools, nothing needed") << QStringList{} << false << QStringList{"_ct_pc", "_ct_bw"} << true;
        QTest::newRow("knife and pen") << QStringList{"Base"} << true << QStringList{"_ct_hb", "_ct_jc"} << true;
        QTest::newRow("pen only, knife needed") << QStringList{} << true << QStringList{"_ct_jc"} << false;
        QTest::newRow("code compared exactly") << QStringList{"base"} << false << QStringList{"_ct_jc"} << false;
    }

    void compatibilityWithCutTypes()
    {
        QFETCH(QStringList, knives);
        QFETCH(bool, pen);
        QFETCH(QStringList, cutTypes);
        QFETCH(bool, compatible);

        MATER_INFO info;
        for (const QString& code : knives) {
            MATER_KNIFECONFIG_INFO knife;
            knife.knifeCode = code;
            info.supportKnifeConfigList.append(knife);
        }
        if (pen)
            info.supportPaintingBrushConfigList.append(MATER_PAINTBRUSHCONFIG_INFO());
        QCOMPARE(isCompatibleWithCutTypes(info, cutTypes), compatible);
    }
};

DORVIK_TEST_CORE_MAIN(TestMaterialRecords)
#include "tst_material_records.moc"
