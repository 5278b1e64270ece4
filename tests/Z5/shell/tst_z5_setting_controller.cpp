#include "TestSupport.h"

#include "Common.h"
#include "FakeHttpServer.h"
#include "FileUtil.h"
#include "JxAccountManager.h"
#include "JxConfigManager.h"
#include "JxHttp.h"
#include "JxLanguageManager.h"
#include "JxPath.h"
#include "Z5LanguageHelper.h"
#include "Z5SettingController.h"

#include <algorithm>

#include <QDataStream>
#include <QSignalSpy>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

using testsupport::FakeHttpServer;
using testsupport::FakeResponse;

namespace {

Jxen::_Jx_DEVICE_DATA machine(const QString& code, const QString& series)
{
    Jxen::_Jx_DEVICE_DATA record;
    record.type = code;
    record.series = series;
    return record;
}

QStringList codes(const QList<Jxen::_Jx_DEVICE_DATA>& table)
{
    QStringList out;
    for (const auto& record : table)
        out << record.type;
    return out;
}

const QString kListPath = QStringLiteral("/device/snprefix/list");

}  // namespace

// The QML editor's settings controller: the machine list from the server,
// what it writes into the settings model, the machine switch (staying in
// the editor for "Z5", restarting for any other family), the unit and the
// overlay.
class TestZ5SettingController : public QObject {
    Q_OBJECT
private:
    FakeHttpServer m_server;
    int m_restarts = 0;

    // A controller whose machine-list request was answered.
    std::unique_ptr<Z5SettingController> answered(const FakeResponse& response)
    {
        m_server.clearRoutes();
        m_server.route("POST", kListPath, response);
        const int before = m_server.requests().size();
        auto controller = std::make_unique<Z5SettingController>();
        // The model is filled once the answer (or the failure) arrives; the
        // request's client is released then.
        const bool handled = testsupport::waitUntil([&] {
            const QList<testsupport::RecordedRequest> seen = m_server.requests();
            const bool asked = std::any_of(seen.cbegin() + before, seen.cend(),
                                           [](const testsupport::RecordedRequest& r) { return r.path == kListPath; });
            return asked && controller->findChildren<JxHttp*>(QString(), Qt::FindDirectChildrenOnly).isEmpty();
        });
        if (!handled)
            qWarning("the machine-list request was not answered");
        return handled ? std::move(controller) : nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.listen());
        Jxen::JxConfigManager::instance()->setValue(QStringLiteral("server/host"), m_server.baseUrl());
        Jxen::JxConfigManager::instance()->setValue(QStringLiteral("server/fileHost"),
                                                    QStringLiteral("https://files.test"));
        Z5SettingController::restartForMachineSwitch() = [this] { ++m_restarts; };
    }

    void init()
    {
        m_restarts = 0;
        Common::Instance()->setServerDeviceData({});
        Common::Instance()->seralizeRecentUsedMachine(QString());
    }

    void requestCarriesTheToken()
    {
        Jxen::JxAccountManager::Instance()->setAccountToken(QStringLiteral("tok-1"));
        auto controller = answered(FakeResponse::json("{\"data\":[]}"));
        QVERIFY(controller);
        Jxen::JxAccountManager::Instance()->setAccountToken(QString());
        // The settings model may ask for its own data alongside; pick the
        // machine-list request out of what the server saw.
        const QList<testsupport::RecordedRequest> seen = m_server.requests();
        const auto found = std::find_if(seen.crbegin(), seen.crend(),
                                        [](const testsupport::RecordedRequest& r) { return r.path == kListPath; });
        QVERIFY(found != seen.crend());
        const testsupport::RecordedRequest request = *found;
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.path, kListPath);
        QCOMPARE(request.header("token"), QByteArray("tok-1"));
        QCOMPARE(QJsonDocument::fromJson(request.body).object(), QJsonObject());
    }

    // The language box of the editor's settings shows the language the
    // program runs in, as saved by its Settings: the row of that language,
    // "follow the system" when none (or that choice) is saved.
    void languageBoxShowsTheSavedLanguage_data()
    {
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("shown");
        QTest::newRow("German") << "de"
                                << "cut_de";
        QTest::newRow("Chinese") << "zh"
                                 << "cut_language_Chinese";
        QTest::newRow("Turkish") << "tr"
                                 << "cut_Turkish";
        QTest::newRow("English") << "en"
                                 << "cut_English";
        QTest::newRow("follow the system") << "system"
                                           << "cut_FollowSystem";
        QTest::newRow("nothing saved") << ""
                                       << "cut_FollowSystem";
    }

    void languageBoxShowsTheSavedLanguage()
    {
        QFETCH(QString, saved);
        QFETCH(QString, shown);
        const QString path =
            FileUtil::getAppdataDir() + QStringLiteral("/recently used/language/last_language_seralize.dat");
        QFile::remove(path);
        if (!saved.isEmpty()) {
            QByteArray bytes;
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out << saved;
            QVERIFY(FileUtil::writeToFile(path, bytes));
        }
        auto controller = answered(FakeResponse::json("{\"data\":[]}"));
        QVERIFY(controller);
        JxSetting* model = controller->settingModel();
        QCOMPARE(model->languageList().value(model->languageIndex()), shown);
        QFile::remove(path);
    }

    // The first record of a model code wins; missing fields read empty or 0.
    void replyBuildsTheMachineTable()
    {
        const QByteArray reply =
            "{\"ok\":true,\"data\":["
            "{\"id\":4,\"snPrefix\":\"AA\",\"typeName\":\"A\",\"series\":\"Sa\",\"maker\":\"mk\",\"imgFileUrl\":\"https://old.host/pics/a.png\"},"
            "{\"id\":5,\"typeName\":\"B\"},"
            "{\"id\":6,\"typeName\":\"A\",\"series\":\"second\"},"
            "{\"id\":7,\"typeName\":\"\"},"
            "{\"typeName\":\"C\",\"series\":\"Sc\",\"imgFileUrl\":\"https://old.host/pics/..\"}]}";
        auto controller = answered(FakeResponse::json(reply));
        QVERIFY(controller);
        const QList<Jxen::_Jx_DEVICE_DATA> table = Common::Instance()->getDevicesData();
        QCOMPARE(codes(table), (QStringList{"A", "B", "C"}));
        QCOMPARE(table[0].id, 4);
        QCOMPARE(table[0].series, QStringLiteral("Sa"));
        QCOMPARE(table[0].snPrefix, QStringLiteral("AA"));
        QCOMPARE(table[0].maker, QStringLiteral("mk"));
        QCOMPARE(table[0].imgFileUrl, QStringLiteral("https://files.test/pics/a.png"));
        QString folder = Jxen::JxPath::getAppUserDataPath();
        if (!folder.endsWith(QLatin1Char('/')))
            folder += QLatin1Char('/');
        QCOMPARE(table[0].localImgFile, folder + QStringLiteral("a.png"));
        QCOMPARE(table[1].series, QString());  // not the default series
        QCOMPARE(table[2].id, 0);
        QVERIFY(table[2].localImgFile.isEmpty());  // ".." names no file

        // No machine remembered: the first code and its series.
        JxSetting* model = controller->settingModel();
        QCOMPARE(model->machines(), (QStringList{"A", "B", "C"}));
        QCOMPARE(model->defaultMachine(), QStringLiteral("A"));
        QCOMPARE(model->curMachineSeries(), QStringLiteral("Sa"));
    }

    // Replies without usable entries and failures keep the table and still
    // fill the model from it.
    void unusableRepliesKeepTheTable_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("empty data") << 0;
        QTest::newRow("no data") << 1;
        QTest::newRow("only empty codes") << 2;
        QTest::newRow("not JSON") << 3;
        QTest::newRow("transport error") << 4;
    }

    void unusableRepliesKeepTheTable()
    {
        QFETCH(int, kind);
        Common::Instance()->setServerDeviceData({machine("M760", "Velta Lumo"), machine("Z5", "Zed")});
        Common::Instance()->seralizeRecentUsedMachine(QStringLiteral("Gone"));
        const QList<FakeResponse> responses{FakeResponse::json("{\"data\":[]}"), FakeResponse::json("{\"ok\":true}"),
                                            FakeResponse::json("{\"data\":[{\"typeName\":\"\"}]}"),
                                            FakeResponse::bytes("<html>", "text/html"), FakeResponse::dropped()};
        if (kind == 3)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^get server device info error:"));
        if (kind == 4)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^get serie list failed:"));
        auto controller = answered(responses.at(kind));
        QVERIFY(controller);
        QCOMPARE(codes(Common::Instance()->getDevicesData()), (QStringList{"M760", "Z5"}));
        JxSetting* model = controller->settingModel();
        QCOMPARE(model->machines(), (QStringList{"M760", "Z5"}));
        // A remembered machine no longer listed stays the default, with the
        // first record's series; the dialog then finds it nowhere.
        QCOMPARE(model->defaultMachine(), QStringLiteral("Gone"));
        QCOMPARE(model->curMachineSeries(), QStringLiteral("Velta Lumo"));
        QSignalSpy finished(model, &JxSetting::setCurrentMachineFinished);
        emit model->getMachineInfo();
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.constFirst().constFirst().toInt(), -1);
    }

    void machineListRequestListsTheTable()
    {
        Common::Instance()->setServerDeviceData({machine("M760", "L"), machine("Z5", "Z"), machine("M760", "dup")});
        Common::Instance()->seralizeRecentUsedMachine(QStringLiteral("Z5"));
        auto controller = answered(FakeResponse::json("{\"data\":[]}"));
        QVERIFY(controller);
        QCOMPARE(controller->machineTypeNames(), (QVector<QString>{"M760", "Z5"}));
        JxSetting* model = controller->settingModel();
        model->clearMachines();
        QSignalSpy finished(model, &JxSetting::setCurrentMachineFinished);
        emit model->getMachineInfo();
        QCOMPARE(model->machines(), (QStringList{"M760", "Z5"}));
        QCOMPARE(finished.constLast().constFirst().toInt(), 1);
        QCOMPARE(model->curMachineSeries(), QStringLiteral("Z"));
    }

    void switchingMachines()
    {
        Common::Instance()->setServerDeviceData({machine("M760", "Velta Lumo"), machine("Z5", "Zed")});
        auto controller = answered(FakeResponse::json("{\"data\":[]}"));
        QVERIFY(controller);
        JxSetting* model = controller->settingModel();
        QSignalSpy finished(model, &JxSetting::setCurrentMachineFinished);

        // Within the family: the editor stays.
        emit model->setCurrentMachine(1);
        QCOMPARE(m_restarts, 0);
        QVERIFY(!finished.isEmpty());
        QCOMPARE(finished.constLast().constFirst().toInt(), 1);
        QCOMPARE(Common::Instance()->getCurrentDevice().type, QStringLiteral("Z5"));
        QString remembered;
        Common::Instance()->deseralizeRecentUsedMachine(remembered);
        QCOMPARE(remembered, QStringLiteral("Z5"));
        QCOMPARE(model->defaultMachine(), QStringLiteral("Z5"));

        // Another family: remembered, then the program restarts.
        emit model->setCurrentMachine(0);
        QCOMPARE(m_restarts, 1);
        Common::Instance()->deseralizeRecentUsedMachine(remembered);
        QCOMPARE(remembered, QStringLiteral("M760"));
        QCOMPARE(Common::Instance()->getCurrentDevice().type, QStringLiteral("M760"));
        QCOMPARE(model->defaultMachine(), QStringLiteral("M760"));

        // Out of range: -1, nothing changes.
        finished.clear();
        for (int index : {-1, 2}) {
            emit model->setCurrentMachine(index);
            QCOMPARE(finished.constLast().constFirst().toInt(), -1);
        }
        QCOMPARE(m_restarts, 1);
        Common::Instance()->deseralizeRecentUsedMachine(remembered);
        QCOMPARE(remembered, QStringLiteral("M760"));
    }

    // While the window listens, a switch to another family waits for its
    // answer: nothing is stored and nothing restarts before it; Cancel
    // leaves the machine as it was and shows it in the dialog again; the
    // answer to a later choice is for that choice; an answer with nothing
    // waiting does nothing.
    void switchWaitsForTheWindowsAnswer()
    {
        Common::Instance()->setServerDeviceData(
            {machine("M760", "Velta Lumo"), machine("Z5", "Zed"), machine("M74", "K8")});
        Common::Instance()->seralizeRecentUsedMachine(QStringLiteral("Z5"));
        auto controller = answered(FakeResponse::json("{\"data\":[]}"));
        QVERIFY(controller);
        JxSetting* model = controller->settingModel();
        QSignalSpy asked(controller.get(), &Z5SettingController::machineSwitchRequested);
        QSignalSpy finished(model, &JxSetting::setCurrentMachineFinished);
        const auto remembered = [] {
            QString code;
            Common::Instance()->deseralizeRecentUsedMachine(code);
            return code;
        };

        emit model->setCurrentMachine(0);
        QCOMPARE(asked.count(), 1);
        QCOMPARE(asked.constLast().constFirst().toString(), QStringLiteral("M760"));
        QCOMPARE(controller->pendingMachineSwitch(), QStringLiteral("M760"));
        QCOMPARE(m_restarts, 0);
        QCOMPARE(remembered(), QStringLiteral("Z5"));
        QCOMPARE(model->defaultMachine(), QStringLiteral("Z5"));
        QVERIFY(finished.isEmpty());

        controller->cancelMachineSwitch();
        QCOMPARE(m_restarts, 0);
        QCOMPARE(remembered(), QStringLiteral("Z5"));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.constLast().constFirst().toInt(), 1);  // Z5's row
        QVERIFY(controller->pendingMachineSwitch().isEmpty());
        // Nothing waits any more: neither answer does anything.
        controller->confirmMachineSwitch();
        controller->cancelMachineSwitch();
        QCOMPARE(m_restarts, 0);
        QCOMPARE(finished.count(), 1);

        // Two choices before the answer: the answer is for the later one.
        emit model->setCurrentMachine(0);
        emit model->setCurrentMachine(2);
        QCOMPARE(asked.count(), 3);
        controller->confirmMachineSwitch();
        QCOMPARE(m_restarts, 1);
        QCOMPARE(remembered(), QStringLiteral("M74"));
        QCOMPARE(Common::Instance()->getCurrentDevice().type, QStringLiteral("M74"));
        QCOMPARE(model->defaultMachine(), QStringLiteral("M74"));
        controller->confirmMachineSwitch();
        QCOMPARE(m_restarts, 1);
    }

    // The unit box offers millimetres and inches and shows the configured
    // unit ("INCH" too), also after the machine list filled the model; a
    // choice is written at once, told once, answered, and shown by the next
    // controller (the next start). Other values change nothing.
    void theUnitIsKeptAndTold()
    {
        Jxen::JxConfigManager* config = Jxen::JxConfigManager::instance();
        config->setUnit(QStringLiteral("INCH"));
        auto controller = answered(FakeResponse::json("{\"data\":[]}"));
        QVERIFY(controller);
        JxSetting* model = controller->settingModel();
        QCOMPARE(model->unitList(), (QStringList{QStringLiteral("cut_Mm"), QStringLiteral("cut_Inch")}));
        QCOMPARE(model->unitIndex(), 1);
        QCOMPARE(controller->unitMode(), 1);

        QSignalSpy told(controller.get(), &Z5SettingController::unitModeChanged);
        QSignalSpy result(model, &JxSetting::setUnitResult);
        emit model->setUnit(0);
        QCOMPARE(config->getUnit(), QStringLiteral("mm"));
        QCOMPARE(controller->unitMode(), 0);
        QCOMPARE(model->unitIndex(), 0);
        QCOMPARE(told.count(), 1);
        QCOMPARE(result.count(), 1);
        QCOMPARE(result.first().first().toBool(), true);
        emit model->setUnit(0);
        QCOMPARE(told.count(), 1);
        emit model->setUnit(7);
        QCOMPARE(controller->unitMode(), 0);
        QCOMPARE(result.last().first().toBool(), false);
        emit model->setUnit(1);
        QCOMPARE(config->getUnit(), QStringLiteral("inch"));
        QCOMPARE(told.count(), 2);

        Z5SettingController next;
        QCOMPARE(next.unitMode(), 1);
        QCOMPARE(next.settingModel()->unitIndex(), 1);
        config->setUnit(QStringLiteral("mm"));
    }

    // With the editor's language helper the box offers "follow the system"
    // and the editor's languages; a row chosen there switches the editor,
    // is kept for the next start and answered, and the box follows a choice
    // made elsewhere (the title bar's box). Rows outside the list change
    // nothing.
    void theLanguageBoxSpeaksForTheEditor()
    {
        QVERIFY(JxLanguageManager::saveLanguage(QString()));
        auto controller = answered(FakeResponse::json("{\"data\":[]}"));
        QVERIFY(controller);
        Z5LanguageHelper helper;
        helper.setApplication(qApp);
        QVERIFY(helper.setLocale(QStringLiteral("fr")));
        controller->setLanguageHelper(&helper);
        JxSetting* model = controller->settingModel();
        QCOMPARE(model->languageList(),
                 QStringList{QStringLiteral("cut_FollowSystem")} + Z5LanguageHelper::availableLocaleLabels());
        QCOMPARE(model->languageIndex(), 4);

        QSignalSpy result(model, &JxSetting::setLanguageResult);
        emit model->setLanguage(6, 0, QString());
        QCOMPARE(helper.locale(), QStringLiteral("de"));
        QCOMPARE(JxLanguageManager::savedLanguage(), QStringLiteral("de"));
        QCOMPARE(model->languageIndex(), 6);
        QCOMPARE(result.count(), 1);
        QCOMPARE(result.last().first().toBool(), true);

        emit model->setLanguage(0, 0, QString());
        QVERIFY(helper.followsSystem());
        QCOMPARE(JxLanguageManager::savedLanguage(), QStringLiteral("system"));
        QCOMPARE(model->languageIndex(), 0);

        QVERIFY(helper.chooseLocale(QStringLiteral("ja")));
        QCOMPARE(model->languageIndex(), 8);
        QVERIFY(!helper.followsSystem());

        emit model->setLanguage(12, 0, QString());
        emit model->setLanguage(-1, 0, QString());
        QCOMPARE(result.last().first().toBool(), false);
        QCOMPARE(helper.locale(), QStringLiteral("ja"));
        QCOMPARE(JxLanguageManager::savedLanguage(), QStringLiteral("ja"));
        QCOMPARE(model->languageIndex(), 8);
        controller->setLanguageHelper(nullptr);
        QVERIFY(JxLanguageManager::saveLanguage(QString()));
    }

    void overlayVisibility()
    {
        auto controller = answered(FakeResponse::json("{\"data\":[]}"));
        QVERIFY(controller);
        QSignalSpy visible(controller.get(), &Z5SettingController::visibleChanged);
        controller->close();
        QCOMPARE(visible.count(), 0);
        controller->open();
        controller->open();
        QCOMPARE(visible.count(), 1);
        QVERIFY(controller->visible());
        // The dialog closes itself through its model.
        emit controller->settingModel()->closeSettingDialog();
        QVERIFY(!controller->visible());
        QCOMPARE(visible.count(), 2);
        QCOMPARE(controller->property("settingModel").value<JxSetting*>(), controller->settingModel());
    }

    void goneModelIsIgnored()
    {
        auto controller = answered(FakeResponse::json("{\"data\":[]}"));
        QVERIFY(controller);
        delete controller->settingModel();
        QVERIFY(!controller->settingModel());
        controller->onGetMachineInfo();
        controller->onSetCurrentMachine(0);
        controller->applyMachineListToSetting();
        QCOMPARE(m_restarts, 0);
    }
};

DORVIK_TEST_MAIN(TestZ5SettingController)
#include "tst_z5_setting_controller.moc"
