#include "SettingFixture.h"

using namespace settingtest;

// Records the names of the argument-free signals a model emits, in order.
class SignalRecorder : public QObject {
    Q_OBJECT
public:
    explicit SignalRecorder(QObject* source) : m_source(source)
    {
        const QMetaObject* meta = source->metaObject();
        const QMetaMethod slot = metaObject()->method(metaObject()->indexOfSlot("record()"));
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() == QMetaMethod::Signal && method.parameterCount() == 0)
                connect(source, method, this, slot);
        }
    }
    QStringList seen;

public slots:
    void record() { seen << QString::fromLatin1(m_source->metaObject()->method(senderSignalIndex()).name()); }

private:
    QObject* m_source;
};

class TestSettingModel : public QObject {
    Q_OBJECT
    Server server;

private slots:
    void initTestCase()
    {
        Common::setModelFamilyTable(
            {{"M720", Common::FamilyK7}, {"M740", Common::FamilyK8}, {"M760", Common::FamilyK9}});
        setDevice("M740", "Velta Orna");
        QCOMPARE(Common::Instance()->currentMachineType(), QStringLiteral("K8"));
    }

    void init()
    {
        setDevice("M760", "Velta Orna");
        signIn(QString());
        clearMaterials();
        Common::Instance()->m_editorMode = 0;
    }

    void construction()
    {
        JxSetting model;
        QCOMPARE(model.uploadIndex(), 1);
        QCOMPARE(model.machineLanguageIndex(), -1);
        QCOMPARE(model.externalOutlineMarginUnit(), QStringLiteral("mm"));
        QVERIFY(model.machines().isEmpty() && model.languageList().isEmpty());
        QVERIFY(model.getMaterialTypeModel());
        QCOMPARE(model.getMaterialTypeModel()->parent(), &model);
        // The device settings are asked for at once.
        QTRY_COMPARE(server.http.requests("GET", "/userDeviceSetting/query").size(), 1);
    }

    void initSection_data()
    {
        QTest::addColumn<QByteArray>("info");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QStringList>("signals_");
        QTest::addColumn<int>("brightnessCount");
        QTest::addColumn<QString>("icon");
        QTest::newRow("login only") << QByteArray(R"({"loginStatue":true})") << "M760"
                                    << QStringList{"loggedIndChanged"} << 0 << QString();
        QTest::newRow("machine name") << QByteArray(R"({"machineName":"Orna"})") << "M760"
                                      << QStringList{"machineNameChanged"} << 0 << QString();
        QTest::newRow("K8 connected") << QByteArray(R"({"connect":true,"screenIndex":2})") << "M740"
                                      << QStringList{"screenBrightnessChanged"} << 5 << "qrc:/images/common/K8.png";
        QTest::newRow("K8 not connected")
            << QByteArray(R"({"connect":false,"screenIndex":2})") << "M740" << QStringList() << 0 << QString();
        QTest::newRow("sizeCmb not an array")
            << QByteArray(R"({"sizeCmb":"x","model":["M720","M760"]})") << "M760" << QStringList() << 0 << QString();
    }
    void initSection()
    {
        QFETCH(QByteArray, info);
        QFETCH(QString, model);
        QFETCH(QStringList, signals_);
        QFETCH(int, brightnessCount);
        QFETCH(QString, icon);
        setDevice(model, "Velta Orna");
        JxSetting setting;
        SignalRecorder recorder(&setting);
        setting.init(QJsonDocument::fromJson(info).object());
        QCOMPARE(recorder.seen, signals_);
        QCOMPARE(setting.languageList().size(), 10);
        QCOMPARE(setting.languageList().first(), QStringLiteral("cut_FollowSystem"));
        QCOMPARE(setting.languageList().last(), QStringLiteral("cut_Turkish"));
        QCOMPARE(setting.unitList(), (QStringList{"cut_Cm", "cut_Inch"}));
        QCOMPARE(setting.screenBrightness().size(), brightnessCount);
        QCOMPARE(setting.machineIconPath(), icon);
        QVERIFY(setting.backingBoardSize().isEmpty());
    }

    void initAvatarDefaultsWithoutSignal()
    {
        JxSetting setting;
        QSignalSpy avatar(&setting, &JxSetting::avatarFileUrlChanged);
        setting.init(QJsonObject{
            {"userInfo",
             QJsonObject{{"data", QJsonObject{{"account", "ann"}, {"avatarFileUrl", ""}, {"name", "Ann"}}}}}});
        QCOMPARE(setting.avatarFileUrl(), QStringLiteral("qrc:/images/settingpage/head_40.png"));
        QCOMPARE(setting.account(), QStringLiteral("ann"));
        QCOMPARE(avatar.count(), 0);
    }

    void uploadIndexFromConfigurationOrLogin()
    {
        auto* config = Jxen::JxConfigManager::instance();
        JxSetting setting;
        setting.uploadSetChange(0);
        setting.init(QJsonObject());
        QCOMPARE(setting.uploadIndex(), 0);
        QSignalSpy changed(&setting, &JxSetting::uploadIndexChanged);
        QSignalSpy hub(&setting, &JxSetting::sig_uploadSetChange);
        setting.uploadSetChange(1);
        setting.uploadSetChange(1);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(hub.count(), 2);
        QCOMPARE(config->uploadSetting(), 1);
    }

    void loginStatus()
    {
        JxSetting setting;
        setting.setUserId("7");
        QStringList order;
        connect(&setting, &JxSetting::accountChanged, this, [&] { order << "account"; });
        connect(&setting, &JxSetting::avatarFileUrlChanged, this, [&] { order << "avatar"; });
        connect(&setting, &JxSetting::nameChanged, this, [&] { order << "name"; });
        connect(&setting, &JxSetting::userIdChanged, this, [&] { order << "userId"; });
        connect(&setting, &JxSetting::loggedIndChanged, this, [&] { order << "loggedIn"; });
        setting.updateLoginStatus("x", false);
        QCOMPARE(order, (QStringList{"account", "avatar", "name", "loggedIn"}));
        QCOMPARE(setting.userId(), QStringLiteral("7"));
        QCOMPARE(setting.avatarFileUrl(), QStringLiteral("qrc:/images/settingpage/head_40.png"));

        order.clear();
        setting.updateLoginStatus(R"({"ok":true})", true);
        QVERIFY(order.isEmpty());

        const QByteArray reply =
            R"({"data":{"account":"bo","avatarFileUrl":"https:\/\/cdn.example/a.png","name":"Bo","userId":"9"}})";
        setting.updateLoginStatus(reply, true);
        QCOMPARE(order, (QStringList{"account", "avatar", "name", "userId", "loggedIn"}));
        QCOMPARE(setting.avatarFileUrl(), Common::Instance()->replaceHost("https://cdn.example/a.png"));
        order.clear();
        setting.updateLoginStatus(reply, true);
        QVERIFY(!order.contains("account") && !order.contains("name") && order.contains("loggedIn"));
    }

    void loadingSteps()
    {
        JxSetting setting;
        QSignalSpy flag(&setting, &JxSetting::consumablesListLoadingChanged);
        setting.beginConsumablesListLoading(2);
        QVERIFY(setting.consumablesListLoading());
        setting.finishConsumablesListLoadingStep();
        QVERIFY(setting.consumablesListLoading());
        setting.finishConsumablesListLoadingStep();
        QVERIFY(!setting.consumablesListLoading());
        QCOMPARE(flag.count(), 2);
        setting.setConsumablesListLoading(true);
        setting.finishConsumablesListLoadingStep();
        QVERIFY(!setting.consumablesListLoading());
        setting.setConsumablesListLoading(true);
        setting.beginConsumablesListLoading(0);
        QVERIFY(!setting.consumablesListLoading());
    }

    void editingPairAndEquality()
    {
        JxSetting setting;
        QVERIFY(!setting.materialModelEquals());
        QScopedPointer<MaterialModel> page(MaterialModel::fromJson(
            QJsonObject{{"id", 3},
                        {"localizedName", "Card"},
                        {"supportKnifeConfigList", QJsonArray{QJsonObject{{"knifeName", "cut_fine_blade"}}}}},
            nullptr));
        setting.setCurrentEditingModel(page.data());
        setting.setCurrentEditingModelUi(page.data());
        QVERIFY(setting.currentEditingModelUi() != page.data());
        QCOMPARE(setting.currentEditingModelUi()->parent(), &setting);
        QVERIFY(setting.materialModelEquals());
        QPointer<MaterialModel> first = setting.currentEditingModelUi();
        setting.setCurrentEditingModelUi(page.data());
        QVERIFY(setting.currentEditingModelUi() != first.data());
        QTRY_VERIFY(first.isNull());
        qobject_cast<ToolConfig*>(setting.currentEditingModelUi()->tools().first())->setCutPressureOffset(9);
        QVERIFY(!setting.materialModelEquals());
    }

    void openSetDialog()
    {
        JxSetting setting;
        QSignalSpy tools(&setting, &JxSetting::currentToolConfigsChanged);
        QSignalSpy page(&setting, &JxSetting::openConsumablesPage);
        setting.openSetDialog("not json", 0);
        QCOMPARE(page.count(), 0);
        setting.openSetDialog("{}", 0);
        QCOMPARE(page.last(), (QVariantList{0, 0}));
        QCOMPARE(setting.currentToolConfigs().size(), 11);
        QCOMPARE(tools.count(), 2);  // material arrived, tools loaded
        setting.openSetDialog(R"({"id":4})", 1);
        QCOMPARE(page.last(), (QVariantList{1, 1}));
        QCOMPARE(tools.count(), 3);
    }

    void makePageMessages()
    {
        JxSetting setting;
        QSignalSpy sent(&setting, &JxSetting::sig_sendMsg);
        setting.updateMakePageMaterials(0);
        QCOMPARE(sent.count(), 0);  // nothing edited
        setting.openSetDialog(R"({"id":4,"localizedName":"Felt"})", 1);
        setting.updateMakePageMaterials(1);
        QCOMPARE(sent.count(), 1);
        QCOMPARE(sent.first().at(1).toString(), QStringLiteral("updateMakeMaterial"));
        const QJsonObject message = QJsonDocument::fromJson(sent.first().at(2).toString().toUtf8()).object();
        QCOMPARE(message.value("type").toInt(), 1);
        QCOMPARE(message.value("data").toObject().value("localizedName").toString(), QStringLiteral("Felt"));
        Common::Instance()->m_editorMode = 1;
        setting.updateMakePageMaterials(1);
        setting.uploadMaterialList();
        QCOMPARE(sent.count(), 1);
    }

    void machineSection_data()
    {
        QTest::addColumn<QByteArray>("info");
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("board");
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("finishedAt");
        QTest::addColumn<bool>("machinePage");
        QTest::newRow("default found") << QByteArray(
            R"({"model":["M720","M760"],"defaultMachine":"M760","sizeIndex":2})")
                                       << "M760" << 2 << 0 << 1 << false;
        QTest::newRow("default missing") << QByteArray(R"({"model":["M720"],"defaultMachine":"M760"})") << "M760" << 0
                                         << 0 << -2 << false;
        QTest::newRow("wrong types") << QByteArray(R"({"sizeIndex":"2","screenIndex":"x"})") << "M760" << -1 << 0 << -2
                                     << false;
        QTest::newRow("K8 connected") << QByteArray(R"({"connect":true,"screenIndex":3})") << "M740" << 0 << 3 << -2
                                      << true;
    }
    void machineSection()
    {
        QFETCH(QByteArray, info);
        QFETCH(QString, model);
        QFETCH(int, board);
        QFETCH(int, screen);
        QFETCH(int, finishedAt);
        QFETCH(bool, machinePage);
        setDevice(model, "Velta Orna");
        JxSetting setting;
        QSignalSpy finished(&setting, &JxSetting::setCurrentMachineFinished);
        QSignalSpy page(&setting, &JxSetting::setPageVisibility);
        QSignalSpy brightness(&setting, &JxSetting::screenBrightnessChanged);
        QSignalSpy tools(&setting, &JxSetting::currentToolConfigsChanged);
        setting.setDeviceInformation(QJsonDocument::fromJson(info).object());
        QCOMPARE(setting.backingBoardIndex(), board);
        QCOMPARE(setting.screenBrightnessIndex(), screen);
        if (finishedAt == -2)
            QCOMPARE(finished.count(), 0);
        else
            QCOMPARE(finished.first().first().toInt(), finishedAt);
        QCOMPARE(page.first(), (QVariantList{6, int(machinePage)}));
        QCOMPARE(brightness.count(), 1);
        QCOMPARE(setting.screenBrightness().size(), model == "M740" ? 5 : 0);
        QCOMPARE(tools.count(), 1);
    }

    void machineListAndSizes()
    {
        JxSetting setting;
        setting.setDefaultMachine("M760");
        QSignalSpy finished(&setting, &JxSetting::setCurrentMachineFinished);
        setting.updateMachinesFinished({"M720", "M740"});
        QCOMPARE(finished.last().first().toInt(), -1);
        QCOMPARE(setting.getMachineIndex(), -1);
        setting.updateMachinesFinished({"M720", "M760"});
        QCOMPARE(setting.getMachineIndex(), 1);
        QSignalSpy sizes(&setting, &JxSetting::backingBoardSizeChanged);
        setting.updateSettingsInfo(QJsonObject{{"sizeCmb", QJsonArray{"a"}}, {"paperData", QJsonArray{"b"}}}, 1);
        setting.updateSettingsInfo(QJsonObject{{"sizeCmb", QJsonArray{"a"}}}, 2);
        QCOMPARE(sizes.count(), 0);
        setting.updateSettingsInfo(QJsonObject{{"sizeCmb", QJsonArray{"12 x 12", 5}}, {"paperData", QJsonArray{"A4"}}},
                                   2);
        QCOMPARE(setting.backingBoardSize(), QStringList{"12 x 12"});
        QCOMPARE(setting.cuttingSize(), QStringList{"A4"});
        QSignalSpy machines(&setting, &JxSetting::machinesChanged);
        setting.clearMachines();
        QVERIFY(setting.machines().isEmpty());
        QCOMPARE(machines.count(), 1);
    }

    void toolTable_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("penAt");
        QTest::newRow("Velta Orna") << "Velta Orna" << 11 << 4;
        QTest::newRow("Velta Lumo") << "Velta Lumo" << 6 << 1;
        QTest::newRow("unknown") << "Velta Nova" << 0 << -1;
    }
    void toolTable()
    {
        QFETCH(QString, series);
        QFETCH(int, count);
        QFETCH(int, penAt);
        setDevice("M760", series);
        JxSetting setting;
        setting.getCuttingTools();
        const QList<ToolConfig*> tools = setting.currentToolConfigs();
        QCOMPARE(tools.size(), count);
        for (int i = 0; i < tools.size(); ++i) {
            QCOMPARE(qobject_cast<BrushConfig*>(tools.at(i)) != nullptr, i == penAt);
        }
        if (penAt >= 0) {
            QCOMPARE(tools.at(penAt)->knifeName(), QStringLiteral("cut_pen"));
            QCOMPARE(tools.at(penAt)->knifeCode(), QStringLiteral("Pen"));
        }
        if (series == "Velta Lumo") {
            // Only the rows under the JSON compensation keys carry them.
            QCOMPARE(qobject_cast<KnifeConfig*>(tools.at(0))->closureCompensation(), 0.0);
            QCOMPARE(qobject_cast<KnifeConfig*>(tools.at(2))->closureCompensation(), 0.6);
        }
    }

    void lowerCasePenIsABlade()
    {
        JxSetting setting;
        const QByteArray table =
            R"([{"deviceSeries":"S","toolList":[{"knifeCode":"pen","knifeName":"x"},3,{"knifeCode":"Pen"}]},
                                     {"deviceSeries":"S","toolList":[{"knifeCode":"Pen"}]}])";
        const QList<ToolConfig*> tools = setting.loadToolsBySeries(table, "S");
        QCOMPARE(tools.size(), 2);
        QVERIFY(qobject_cast<KnifeConfig*>(tools.at(0)));
        QVERIFY(qobject_cast<BrushConfig*>(tools.at(1)));
        qDeleteAll(tools);
        QVERIFY(setting.loadToolsBySeries("{}", "S").isEmpty());
    }

    void mergeToolParam()
    {
        setDevice("M760", "Velta Orna");
        JxSetting setting;
        setting.getCuttingTools();
        QSignalSpy changed(&setting, &JxSetting::currentToolConfigsChanged);
        QScopedPointer<BrushConfig> pen1(
            BrushConfig::fromJson(QJsonObject{{"cutPressureOffset", 5}, {"speedOffset", 1}}, nullptr));
        QScopedPointer<BrushConfig> pen2(
            BrushConfig::fromJson(QJsonObject{{"cutPressureOffset", 8}, {"speedOffset", 2}}, nullptr));
        QScopedPointer<KnifeConfig> blade(KnifeConfig::fromJson(
            QJsonObject{{"knifeName", "wavy_blade"}, {"cutPressureOffset", -4}, {"defaultCutTimes", 3}}, nullptr));
        setting.mergeToolParam({pen1.data(), blade.data(), pen2.data()});
        QCOMPARE(changed.count(), 1);
        const QList<ToolConfig*> tools = setting.currentToolConfigs();
        QCOMPARE(tools.at(4)->cutPressureOffset(), 8);
        QCOMPARE(tools.at(4)->speedOffset(), 2);
        QCOMPARE(tools.at(5)->cutPressureOffset(), -4);
        QCOMPARE(qobject_cast<KnifeConfig*>(tools.at(5))->defaultCutTimes(), 3);
        QCOMPARE(tools.at(0)->cutPressureOffset(), 0);
        setting.mergeToolParam({});
        QCOMPARE(changed.count(), 2);
    }

    void machineLanguages()
    {
        JxSetting setting;
        QSignalSpy list(&setting, &JxSetting::machineLanguageListChanged);
        const QByteArray reply = R"({"data":[
            {"originName":"Chinese","langMachineCode":0,"packageFile":[{"fileUrl":"u0"}]},
            {"originName":"English","langMachineCode":1,"packageFile":[{"fileUrl":"u1"}]},
            {"originName":"Francais","langMachineCode":2,"packageFile":[{"fileUrl":"u2"}]},
            {"originName":"Italiano","langMachineCode":5},
            {"originName":"Espanol","langMachineCode":7,"packageFile":[{"fileUrl":"u7"}]},
            {"originName":"Nihongo","langMachineCode":8},
            {"originName":"Korean","langMachineCode":6},
            {"originName":"Other","langMachineCode":13},
            {"originName":"Four","langMachineCode":4}]})";
        setting.getMachineLanguageFinished(reply);
        QCOMPARE(list.count(), 1);
        QCOMPARE(setting.machineLanguageList(),
                 (QStringList{"cut_English", "cut_fr", "cut_de", "cut_es", "cut_it", "cut_language_Chinese", "Four",
                              "Korean", "cut_Japanese", "cut_it"}));
        QCOMPARE(setting.machineLanguageEntries().first().fileUrl, QString());
        QSignalSpy chosen(&setting, &JxSetting::setMachineLanguage);
        setting.setCurrentMachineLanguage(3);
        QCOMPARE(chosen.first(), (QVariantList{7, 1, QStringLiteral("u7")}));
        setting.setCurrentMachineLanguage(99);
        setting.setCurrentMachineLanguage(-1);
        QCOMPARE(chosen.count(), 1);
        // An empty list keeps the previous one.
        setting.getMachineLanguageFinished(R"({"data":[]})");
        setting.getMachineLanguageFinished("nope");
        QCOMPARE(list.count(), 1);
        QSignalSpy index(&setting, &JxSetting::machineLanguageIndexChanged);
        setting.setMachineLangIndexChange(-1);
        QCOMPARE(setting.machineLanguageIndex(), -1);
        setting.setMachineLangIndexChange(2);
        QCOMPARE(setting.machineLanguageIndex(), 1);
        setting.setMachineLangIndexChange(2);
        setting.setMachineLangIndexChange(42);
        QCOMPARE(setting.machineLanguageIndex(), 0);
        QCOMPARE(index.count(), 4);
    }

    void machineLanguageRequest()
    {
        server.http.route("GET", "/languagePackage/queryList",
                          testsupport::FakeResponse::json(R"({"data":[{"originName":"x","langMachineCode":2}]})"));
        JxSetting setting;
        QSignalSpy list(&setting, &JxSetting::machineLanguageListChanged);
        setting.getMachineLanguageList();
        QVERIFY(testsupport::waitForSignal(list));
        QCOMPARE(setting.machineLanguageList(), (QStringList{"cut_English", "cut_fr", "cut_de"}));
    }

    void deviceSettings()
    {
        signIn("ann", "tok", "77");
        server.http.route("POST", "/userDeviceSetting/saveOrUpdate", testsupport::FakeResponse::json(R"({"ok":true})"));
        JxSetting setting;
        QSignalSpy value(&setting, &JxSetting::externalOutlineMarginValueChanged);
        QSignalSpy flag(&setting, &JxSetting::internalOutlineCutFlagChanged);
        setting.saveOrUpdateDeviceSetting(2, "mm", true);
        setting.saveOrUpdateDeviceSetting(2, "mm", true);
        QCOMPARE(value.count(), 2);
        QCOMPARE(flag.count(), 2);
        auto* config = Jxen::JxConfigManager::instance();
        QCOMPARE(config->getExternalOutlineMarginValue("77", "default"), 2);
        QVERIFY(config->getInternalOutlineCutFlag("77", "default"));
        QTRY_COMPARE(server.http.requests("POST", "/userDeviceSetting/saveOrUpdate").size(), 2);
        const QJsonObject body = bodyOf(server.http.requests("POST", "/userDeviceSetting/saveOrUpdate").first());
        QCOMPARE(body, (QJsonObject{{"externalOutlineMarginValue", 2},
                                    {"externalOutlineMarginUnit", "mm"},
                                    {"internalOutlineCutFlag", true},
                                    {"deviceSeries", "default"}}));

        // Loading for the current series (never saved): the configuration's defaults, with signals.
        setDevice("M760", "Velta Pivo");
        setting.loadDeviceSettingForCurrentSeries();
        QCOMPARE(setting.externalOutlineMarginValue(), 0);
        QCOMPARE(setting.externalOutlineMarginUnit(), QStringLiteral("mm"));
        QVERIFY(!setting.internalOutlineCutFlag());
        QCOMPARE(value.count(), 3);

        // A query reply applies only the keys it carries, under the series of the request.
        server.http.enqueue("GET", "/userDeviceSetting/query",
                            testsupport::FakeResponse::json(R"({"ok":true,"data":{"internalOutlineCutFlag":true}})"));
        QSignalSpy unit(&setting, &JxSetting::externalOutlineMarginUnitChanged);
        setting.queryDeviceSetting();
        QVERIFY(testsupport::waitForSignal(flag, 4));
        QVERIFY(setting.internalOutlineCutFlag());
        QCOMPARE(value.count(), 3);
        QCOMPARE(unit.count(), 0);
        QVERIFY(config->getInternalOutlineCutFlag("77", "Velta Pivo"));
    }
};

DORVIK_TEST_MAIN(TestSettingModel)
#include "tst_setting_model.moc"
