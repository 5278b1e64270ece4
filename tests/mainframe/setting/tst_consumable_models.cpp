#include "TestSupport.h"

#include "ConsumableModels.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {
QJsonObject obj(const char* text)
{
    return QJsonDocument::fromJson(text).object();
}
}  // namespace

class TestConsumableModels : public QObject {
    Q_OBJECT
private slots:
    void bladeJson_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<double>("closure");
        QTest::addColumn<double>("angle");
        QTest::addColumn<int>("cutTimes");
        QTest::newRow("table keys are not read")
            << QByteArray(R"({"closureCompensation":0.6,"shapeAngleCompensation":0.6})") << 0.0 << 0.0 << 1;
        QTest::newRow("json keys") << QByteArray(
            R"({"closeCompensation":0.6,"sharpAngleCompensation":0.25,"defaultCutTimes":3})")
                                   << 0.6 << 0.25 << 3;
        QTest::newRow("empty") << QByteArray("{}") << 0.0 << 0.0 << 1;
    }
    void bladeJson()
    {
        QFETCH(QByteArray, json);
        QFETCH(double, closure);
        QFETCH(double, angle);
        QFETCH(int, cutTimes);
        QScopedPointer<KnifeConfig> knife(KnifeConfig::fromJson(QJsonDocument::fromJson(json).object(), nullptr));
        QCOMPARE(knife->closureCompensation(), closure);
        QCOMPARE(knife->shapeAngleCompensation(), angle);
        QCOMPARE(knife->defaultCutTimes(), cutTimes);
        QCOMPARE(knife->toolType(), QStringLiteral("knife"));
        const QJsonObject out = knife->toJson();
        QCOMPARE(out.value("closeCompensation").toDouble(), closure);
        QCOMPARE(out.value("sharpAngleCompensation").toDouble(), angle);
        QVERIFY(!out.contains("toolRadius"));
        QVERIFY(!out.contains("closureCompensation"));
    }

    void bladeRoundTripLosesOnlyRadius()
    {
        const QJsonObject source = obj(R"({"id":7,"knifeName":"cut_fine_blade","knifeCode":"Base","defaultCutTimes":2,
            "defaultCutPressure":650,"minCutPressure":500,"maxCutPressure":1100,"cutPressureOffset":5,"toolRadius":20,
            "defaultSpeed":85,"minSpeed":10,"maxSpeed":85,"speedOffset":-3,"closeCompensation":0.5,"sharpAngleCompensation":0.4})");
        QScopedPointer<KnifeConfig> first(KnifeConfig::fromJson(source, nullptr));
        QCOMPARE(first->toolRadius(), 20);
        QScopedPointer<KnifeConfig> second(KnifeConfig::fromJson(first->toJson(), nullptr));
        QCOMPARE(second->toolRadius(), 0);
        QCOMPARE(second->toJson(), first->toJson());
        QScopedPointer<ToolConfig> copy(first->clone(nullptr));
        QCOMPARE(copy->toolRadius(), 20);
        QCOMPARE(copy->toJson(), first->toJson());
    }

    void penAlwaysCutPen()
    {
        QScopedPointer<BrushConfig> pen(BrushConfig::fromJson(
            obj(R"({"id":3,"knifeName":"Base","knifeCode":"Base","defaultCutPressure":100,"toolRadius":9})"), nullptr));
        QCOMPARE(pen->knifeName(), QStringLiteral("cut_pen"));
        QCOMPARE(pen->knifeCode(), QStringLiteral("Pen"));
        QCOMPARE(pen->toolRadius(), 9);
        const QJsonObject out = pen->toJson();
        QCOMPARE(out.value("defaultCutPressure").toInt(), 100);
        for (const char* key : {"toolRadius", "knifeName", "knifeCode"})
            QVERIFY2(!out.contains(key), key);
    }

    // The pressure and speed settings both tool kinds carry, each a value of
    // its own so that a swapped or forgotten field shows.
    void pressureAndSpeedSurviveJsonAndClone_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("blade") << QStringLiteral("knife");
        QTest::newRow("pen") << QStringLiteral("brush");
    }
    void pressureAndSpeedSurviveJsonAndClone()
    {
        QFETCH(QString, kind);
        const auto make = [&kind](const QJsonObject& json) -> ToolConfig* {
            if (kind == QLatin1String("knife"))
                return KnifeConfig::fromJson(json, nullptr);
            return BrushConfig::fromJson(json, nullptr);
        };
        const auto values = [](const ToolConfig& tool) {
            return QList<int>{tool.defaultCutPressure(), tool.minCutPressure(), tool.maxCutPressure(),
                              tool.cutPressureOffset(),  tool.defaultSpeed(),   tool.minSpeed(),
                              tool.maxSpeed(),           tool.speedOffset()};
        };
        const QList<int> expected{650, 500, 1100, 5, 85, 10, 90, -3};
        QScopedPointer<ToolConfig> tool(make(obj(R"({"defaultCutPressure":650,"minCutPressure":500,
            "maxCutPressure":1100,"cutPressureOffset":5,"defaultSpeed":85,"minSpeed":10,"maxSpeed":90,
            "speedOffset":-3})")));
        QScopedPointer<ToolConfig> copy(tool->clone(nullptr));
        QScopedPointer<ToolConfig> reread(make(tool->toJson()));
        for (const ToolConfig* each : {tool.data(), copy.data(), reread.data()}) {
            QCOMPARE(each->toolType(), kind);
            QCOMPARE(values(*each), expected);
        }

        // The offsets of the copy change alone, each notified once per change.
        QSignalSpy pressure(copy.data(), &ToolConfig::cutPressureOffsetChanged);
        QSignalSpy speed(copy.data(), &ToolConfig::speedOffsetChanged);
        copy->setCutPressureOffset(5);
        copy->setSpeedOffset(-3);
        copy->setCutPressureOffset(9);
        copy->setSpeedOffset(4);
        QCOMPARE(pressure.count(), 1);
        QCOMPARE(speed.count(), 1);
        QCOMPARE(copy->toJson().value("cutPressureOffset").toInt(), 9);
        QCOMPARE(copy->toJson().value("speedOffset").toInt(), 4);
        QCOMPARE(values(*tool), expected);
    }

    // What the QML pages read: every tool property by name, with its notify
    // signal, on both kinds and their clones; to the meta-object system a
    // tool derives from ToolConfig.
    void qmlReadsEveryToolProperty_data() { pressureAndSpeedSurviveJsonAndClone_data(); }
    void qmlReadsEveryToolProperty()
    {
        QFETCH(QString, kind);
        const QJsonObject json = obj(R"({"id":12,"knifeName":"cut_fine_blade","knifeCode":"Fine",
            "defaultCutPressure":650,"minCutPressure":500,"maxCutPressure":1100,"cutPressureOffset":5,
            "defaultSpeed":85,"minSpeed":10,"maxSpeed":90,"speedOffset":-3,"toolRadius":7})");
        QScopedPointer<ToolConfig> made(kind == QLatin1String("knife")
                                            ? static_cast<ToolConfig*>(KnifeConfig::fromJson(json, nullptr))
                                            : BrushConfig::fromJson(json, nullptr));
        QScopedPointer<ToolConfig> copy(made->clone(nullptr));
        const bool knife = kind == QLatin1String("knife");
        const QVariantMap expected{
            {"toolType", kind},
            {"id", 12},
            {"defaultCutPressure", 650},
            {"minCutPressure", 500},
            {"maxCutPressure", 1100},
            {"cutPressureOffset", 5},
            {"defaultSpeed", 85},
            {"minSpeed", 10},
            {"maxSpeed", 90},
            {"speedOffset", -3},
            {"knifeCode", knife ? QStringLiteral("Fine") : QStringLiteral("Pen")},
            {"knifeName", knife ? QStringLiteral("cut_fine_blade") : QStringLiteral("cut_pen")},
            {"toolRadius", 7},
        };
        for (ToolConfig* tool : {made.data(), copy.data()}) {
            QCOMPARE(QString::fromLatin1(tool->metaObject()->superClass()->className()), QStringLiteral("ToolConfig"));
            for (auto it = expected.constBegin(); it != expected.constEnd(); ++it)
                QCOMPARE(tool->property(it.key().toLatin1().constData()), it.value());
            const QMetaObject* meta = tool->metaObject();
            for (const char* name : {"cutPressureOffset", "speedOffset"}) {
                const QMetaProperty property = meta->property(meta->indexOfProperty(name));
                QVERIFY2(property.isWritable() && property.hasNotifySignal(), name);
                QSignalSpy notified(tool, property.notifySignal());
                QVERIFY(tool->setProperty(name, 40));
                QCOMPARE(notified.count(), 1);
                QCOMPARE(tool->property(name).toInt(), 40);
            }
        }
    }

    void settersNotifyOnlyOnChange()
    {
        KnifeConfig knife;
        QSignalSpy pressure(&knife, &ToolConfig::cutPressureOffsetChanged);
        QSignalSpy times(&knife, &KnifeConfig::defaultCutTimesChanged);
        knife.setCutPressureOffset(0);
        knife.setCutPressureOffset(4);
        knife.setCutPressureOffset(4);
        knife.setDefaultCutTimes(1);
        knife.setDefaultCutTimes(2);
        QCOMPARE(pressure.count(), 1);
        QCOMPARE(times.count(), 1);
    }

    void materialPens_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("pens");
        QTest::addColumn<int>("firstPenPressure");
        QTest::newRow("empty object, list of two") << QByteArray(R"({"supportPaintingBrushConfig":{},
            "supportPaintingBrushConfigList":[{"defaultCutPressure":11},{"defaultCutPressure":22}]})")
                                                   << 2 << 11;
        QTest::newRow("object wins over list") << QByteArray(R"({"supportPaintingBrushConfig":{"defaultCutPressure":33},
            "supportPaintingBrushConfigList":[{"defaultCutPressure":11},{"defaultCutPressure":22}]})")
                                               << 1 << 33;
        QTest::newRow("no pen") << QByteArray("{}") << 0 << 0;
    }
    void materialPens()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, pens);
        QFETCH(int, firstPenPressure);
        QJsonObject source = QJsonDocument::fromJson(json).object();
        source.insert("supportKnifeConfigList", QJsonArray{QJsonObject{{"knifeCode", "Base"}}, 5});
        QScopedPointer<MaterialModel> material(MaterialModel::fromJson(source, nullptr));
        const QList<QObject*> tools = material->tools();
        QCOMPARE(tools.size(), 2 + pens);
        // Blades first; an element that is no object still gives a blade.
        QCOMPARE(qobject_cast<ToolConfig*>(tools.at(0))->toolType(), QStringLiteral("knife"));
        QCOMPARE(qobject_cast<ToolConfig*>(tools.at(1))->toolType(), QStringLiteral("knife"));
        const QJsonObject out = material->toJson();
        QVERIFY(!out.contains("supportPaintingBrushConfigList"));
        QCOMPARE(out.contains("supportPaintingBrushConfig"), pens > 0);
        if (pens > 0)
            QCOMPARE(out.value("supportPaintingBrushConfig").toObject().value("defaultCutPressure").toInt(),
                     firstPenPressure);
        QCOMPARE(out.value("supportKnifeConfigList").toArray().size(), 2);
        for (QObject* tool : tools)
            QCOMPARE(tool->parent(), material.data());
    }

    void materialTypeIdDefaults()
    {
        QScopedPointer<MaterialModel> fromJson(MaterialModel::fromJson(QJsonObject(), nullptr));
        QCOMPARE(fromJson->materialTypeId(), 0);
        MaterialModel constructed;
        QCOMPARE(constructed.materialTypeId(), -1);
    }

    void typeModelLoadAndCustomRow()
    {
        MaterialTypeModel model;
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        QSignalSpy total(&model, &MaterialTypeModel::totalMaterialCountChanged);
        model.loadFromJson(R"({"not":"an array"})", 1);
        model.loadFromJson("garbage", 0);
        QCOMPARE(reset.count(), 0);
        QCOMPARE(total.count(), 0);

        model.loadFromJson(
            R"([{"materialTypeId":4,"localizedMaterialType":"Paper","sourceMaterialVOList":[{"id":1},{"id":2},3]},
                               7, {"materialTypeId":5,"localizedMaterialType":"Vinyl"}])",
            1);
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.totalMaterialCount(), 2);
        QCOMPARE(model.data(model.index(1), MaterialTypeModel::NameRole).toString(), QStringLiteral("Vinyl"));

        MaterialModel first;
        QScopedPointer<MaterialModel> a(
            MaterialModel::fromJson(QJsonObject{{"id", 10}, {"localizedName", "A"}}, nullptr));
        QScopedPointer<MaterialModel> b(
            MaterialModel::fromJson(QJsonObject{{"id", 11}, {"localizedName", "B"}}, nullptr));
        model.addCustomMaterial(a.data());
        model.addCustomMaterial(b.data());
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.data(model.index(0), MaterialTypeModel::IdRole).toInt(), -29);
        QCOMPARE(model.data(model.index(0), MaterialTypeModel::NameRole).toString(), QStringLiteral("cut_CustomMater"));
        const QVariantList custom = model.data(model.index(0), MaterialTypeModel::MaterialsRole).toList();
        QCOMPARE(qobject_cast<MaterialModel*>(custom.at(0).value<QObject*>())->name(), QStringLiteral("B"));
        QCOMPARE(model.getCustomQuantity(), 2);

        // Invalid rows and roles.
        QVERIFY(!model.data(model.index(model.rowCount()), MaterialTypeModel::IdRole).isValid());
        QVERIFY(!model.data(model.index(0), Qt::UserRole).isValid());

        model.deleteModel(a.data());
        model.deleteModel(b.data());
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.getCustomQuantity(), 0);

        // Mode 0 with an empty array removes the custom row.
        model.loadFromJson("[]", 0);
        QCOMPARE(model.rowCount(), 2);
    }

    void typeModelUpdateInPlace()
    {
        MaterialTypeModel model;
        model.loadFromJson(
            R"([{"id":1,"materialTypeId":-29,"localizedMaterialType":"cut_CustomMater","localizedName":"Mine"}])", 0);
        model.loadFromJson(R"([{"materialTypeId":4,"sourceMaterialVOList":[{"id":5}]},
                               {"materialTypeId":6,"sourceMaterialVOList":[{"id":7,"localizedName":"old"}]}])",
                           1);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy total(&model, &MaterialTypeModel::totalMaterialCountChanged);
        QScopedPointer<MaterialModel> edited(
            MaterialModel::fromJson(QJsonObject{{"id", 7}, {"localizedName", "new"}}, nullptr));
        model.updateModel(edited.data(), 1);
        QCOMPARE(reset.count(), 0);
        QCOMPARE(total.count(), 0);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex().row(), 2);
        QCOMPARE(changed.first().at(2).value<QVector<int>>(), QVector<int>{MaterialTypeModel::MaterialsRole});
        const QVariantList row = model.data(model.index(2), MaterialTypeModel::MaterialsRole).toList();
        QCOMPARE(qobject_cast<MaterialModel*>(row.first().value<QObject*>())->name(), QStringLiteral("new"));
        // An id that no material has changes nothing.
        QScopedPointer<MaterialModel> stranger(MaterialModel::fromJson(QJsonObject{{"id", 99}}, nullptr));
        model.updateModel(stranger.data(), 0);
        model.updateModel(stranger.data(), 1);
        QCOMPARE(changed.count(), 1);
        model.clear();
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.totalMaterialCount(), 0);
    }
};

DORVIK_TEST_MAIN(TestConsumableModels)
#include "tst_consumable_models.moc"
