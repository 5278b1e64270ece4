// The user centre's services: the routing of its web page's messages, the
// feedback dialog with its pictures, upload and report, the application
// version check with the start-up prompt and the About dialog, the interface
// language restart, the machine display languages on a simulated K8, the
// firmware query and click, the help centre and the calibration entry.

#include "imgloader.h"
#include "UserCentreFixture.h"

#include "FirmwareUpgradeViewModel.h"
#include "JxDeviceMgr.h"
#include "JxDevicePanelHost.h"
#include "JxLoopbackLink.h"
#include "JxPath.h"
#include "JxQuickWidget.h"
#include "CCosManager.h"
#include "JxCommonDialog.h"
#include "JxSwitchLangView.h"
#include "JxToastEx.h"
#include "JxWebCommon.h"
#include "JxWebEngine.h"
#include "SimulatedLangPack.h"
#include "SubBridge.h"
#include "jxmachinecalibration.h"
#include "SimulatedMachine.h"
#include "SimulatedTextCutter.h"
#include "UpdateDescriptionView.h"
#include "device_connection_view.h"
#include "device_manager.h"
#include "firmwareupgradeview.h"
#include "jxcalibrationlauncher.h"
#include "update.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QImage>
#include <QImageReader>
#include <QJsonArray>
#include <QPushButton>
#include <QQuickItem>
#include <QQuickView>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtConcurrent>
#include <QTranslator>

using testsupport::FakeResponse;
using testsupport::SimulatedLangPack;
using testsupport::SimulatedMachine;
using testsupport::SimulatedTextCutter;

namespace {

// A firmware view model whose check answers as the test scripts it.
class ScriptedFirmwareModel : public FirmwareUpgradeViewModel {
public:
    std::function<void(ScriptedFirmwareModel*)> answer;
    QList<bool> checks;

    void checkUpgradeVersion(bool thenModuleCheck) override
    {
        checks << thenModuleCheck;
        if (answer)
            answer(this);
    }
};

// The device manager's view of the test's main window.
class WindowOfTheTest : public JxDevicePanelHost {
public:
    QPointer<QWidget> window;

    QWidget* mainWindow() const override { return window.data(); }
    QWidget* centralFrame() const override
    {
        return window ? window->findChild<QWidget*>(QStringLiteral("windowFrame")) : nullptr;
    }
    QWidget* makePage() const override { return nullptr; }
    bool makeViewIsVisible() const override { return false; }
    bool makePageIsCutting() const override { return false; }
    QRect makePageNextStepRect() const override { return QRect(); }
    void makePageInitMachineConnect() override {}
    void hideWithMask(QWidget* widget) override
    {
        if (widget)
            widget->hide();
    }
    void hideShadowMask() override {}
    void focusBeginnerGuide(const QRect&, const QString&) override {}
    void showWithMask(QWidget* widget, bool) override
    {
        widget->show();
        widget->raise();
    }
};

QJsonObject jsonOf(const QByteArray& body)
{
    return QJsonDocument::fromJson(body).object();
}

QString writeImage(const QString& folder, const QString& name, const QImage& image, const char* format)
{
    const QString path = QDir(folder).filePath(name);
    image.save(path, format);
    return path;
}

}  // namespace

class TestUserCentreServices : public QObject {
    Q_OBJECT

    usercentretest::Fixture fixture;
    JxUserInfoViewMgr* centre = nullptr;
    JxDeviceMgr* devices = nullptr;
    WindowOfTheTest deviceHost;
    JxWebCommon* bridge = nullptr;
    QStringList toJs;
    QList<QUrl> opened;
    QTemporaryDir folder;

    std::unique_ptr<SimulatedMachine> machine;
    std::shared_ptr<SimulatedTextCutter> k8;
    std::shared_ptr<SimulatedLangPack> pack;

    Jxen::DeviceManager& transport() { return Jxen::DeviceManager::instance(); }

    // What the QML user view was told, as "name:value".
    QStringList userView;

    int launchEnds() const { return fixture.host.count(QStringLiteral("startDeviceManager")); }

    // The long waits the user centre started, by length in ms (3000: the
    // launch wait, 2000: the display-report wait), and not yet over; the
    // test ends the oldest with endWait().
    QMap<int, QList<std::function<void()>>> waits;
    void endWait(int ms)
    {
        QVERIFY(!waits.value(ms).isEmpty());
        waits[ms].takeFirst()();
    }
    void endLaunchWait() { endWait(JxUserInfoViewMgr::kLaunchWaitMs); }

    // A K8 on the loopback link, connected, showing slot `slot` with the pack
    // `lug2` in the downloadable slot.
    // With `lcdSilent` the display answers no report from the start, also
    // not the one the connection asks for on its own.
    void connectK8(int slot = 0, int lug2 = 0, bool lcdSilent = false)
    {
        machine = std::make_unique<SimulatedMachine>();
        k8 = SimulatedTextCutter::install(*machine, SimulatedTextCutter::K8);
        pack = SimulatedLangPack::install(*machine);
        k8->setLcd(3, slot, lug2);
        k8->setLcdSilent(lcdSilent);
        Jxen::_Jx_DEVICE_DATA record = machine->record();
        record.isConnected = true;
        Common::Instance()->setCurrentDeviceData(record);
        transport().connectToDevice(machine->record(), false);
        QVERIFY(testsupport::waitUntil([this] { return transport().isDeviceConnected(); }));
    }

    void disconnectMachine()
    {
        if (!machine)
            return;
        transport().disconnectDevice();
        testsupport::waitUntil([this] { return !transport().isDeviceConnected(); });
        machine.reset();
        k8.reset();
        pack.reset();
        Jxen::_Jx_DEVICE_DATA none;
        Common::Instance()->setCurrentDeviceData(none);
    }

    // Sends a page message as the user-centre page would.
    void page(const QString& method, const QString& payload = QString())
    {
        centre->_recvFromJs(bridge, method, payload);
    }

public slots:
    void openUrl(const QUrl& url) { opened << url; }

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        QVERIFY(fixture.start());
        transport().setBackends({std::make_shared<Jxen::JxLoopbackBackend>()});
        Jxen::JxConfigManager::instance()->setValue(QStringLiteral("update/allowHttpHost"),
                                                    QStringLiteral("127.0.0.1"));
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "openUrl");
        bridge = new JxWebCommon(this);
        connect(bridge, &JxWebCommon::qtToJs, this,
                [this](const QString& method, const QString& payload) { toJs << method + QLatin1Char(':') + payload; });
        devices = new JxDeviceMgr(this);
        deviceHost.window = fixture.window.get();
        devices->setWindowHost(&deviceHost);
        fixture.server.route("GET", "/userDeviceSetting/query", FakeResponse::json("{\"ok\":false}"));
        fixture.server.route("POST", "/device/snprefix/list", FakeResponse::json("{}"));
        SubBridge* sub = jxSubWinManager::instance()->getSubBridge();
        connect(sub, &SubBridge::checkVersion, this, [this](const QString& v) { userView << "checkVersion:" + v; });
        connect(sub, &SubBridge::deviceNotConnected, this, [this] { userView << "deviceNotConnected:"; });
        connect(sub, &SubBridge::alreadyLatestFirmwareVersion, this,
                [this](const QString& v) { userView << "alreadyLatestFirmwareVersion:" + v; });
        connect(sub, &SubBridge::existNewFirmwareVersion, this,
                [this](const QString& v) { userView << "existNewFirmwareVersion:" + v; });
        connect(sub, &SubBridge::firmwareCheckFailed, this, [this] { userView << "firmwareCheckFailed:"; });
    }

    void init()
    {
        fixture.server.clearRequests();
        fixture.host.calls.clear();
        toJs.clear();
        opened.clear();
        userView.clear();
        delete centre;
        centre = new JxUserInfoViewMgr(this);
        centre->setDeviceMgr(devices);
        waits.clear();
        centre->startWait = [this](int ms, std::function<void()> expired) { waits[ms] << std::move(expired); };
        usercentretest::signIn(QStringLiteral("ada@example.com"));
    }

    void cleanup()
    {
        disconnectMachine();
        devices->hideDeviceConnectionView();
    }

    void cleanupTestCase()
    {
        delete centre;
        centre = nullptr;
        delete devices;
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        usercentretest::signIn(QString());
        fixture.stop();
    }

    // --- the web page's messages ---

    void pageMessagesReachTheirOperations()
    {
        // The stored profile goes back to the page as it is.
        centre->setLoginInfo(QByteArray("{\"ok\":true,\"data\":{\"name\":\"Ada\"}}"));
        fixture.server.route("GET", "/user/getInfo", FakeResponse::json("{\"ok\":true,\"data\":{\"name\":\"Ada\"}}"));
        page("getUserInfo");
        QCOMPARE(toJs, QStringList{"getUserInfo:{\"ok\":true,\"data\":{\"name\":\"Ada\"}}"});
        QTRY_COMPARE(fixture.profileRequests().size(), 1);

        fixture.host.calls.clear();
        page("onLogoutClick");
        QCOMPARE(fixture.sentTo("MainPage"), QStringList{"onLogoutClick:"});

        // Without a machine the firmware question answers at once.
        fixture.host.calls.clear();
        page("onFirmwareUpdateInfo");
        QCOMPARE(fixture.sentTo("UserInfoPage"), QStringList{"deviceNotConnected:"});

        QSignalSpy refresh(centre, &JxUserInfoViewMgr::getDeviceDatas);
        page("refresh");
        QCOMPARE(refresh.count(), 1);

        page("onHelpClick");
        QCOMPARE(opened, QList<QUrl>{QUrl(JxUserInfoViewMgr::helpCenterUrl())});
        QVERIFY(JxUserInfoViewMgr::helpCenterUrl().endsWith(
            QStringLiteral("/#/?lang=%1&pl=dorvik").arg(Common::getHelpLang())));

        page("showMachineCal", "{\"type\":1}");
        QCOMPARE(centre->calibrationLauncher()->lastType(), 1);
        QVERIFY(centre->calibrationLauncher()->isWaitingForMachine());  // no machine: the connection dialog
        QTRY_VERIFY(deviceHost.connectionView() && deviceHost.connectionView()->isVisible());

        fixture.server.route("POST", "/app/appInfo", FakeResponse::json("{\"ok\":false}"));
        page("onUpdateClick");
        QTRY_COMPARE(fixture.server.requests("POST", "/app/appInfo").size(), 1);

        page("onSetClick");
        QVERIFY(centre->settingDialog());
        centre->closeSettingDialog();
    }

    void pageCardIsBuiltOnceAndRoutesItsPage_data()
    {
        QTest::addColumn<QByteArray>("profile");
        QTest::addColumn<int>("height");
        QTest::newRow("signed out") << QByteArray() << 413;
        QTest::newRow("signed in") << QByteArray("{\"ok\":true,\"data\":{\"name\":\"Ada\"}}") << 466;
    }

    void pageCardIsBuiltOnceAndRoutesItsPage()
    {
        QFETCH(QByteArray, profile);
        QFETCH(int, height);
        centre->setLoginInfo(profile);
        centre->createView();
        QPointer<QWidget> card = centre->pageContainer();
        QVERIFY(card);
        QCOMPARE(card->parentWidget(), fixture.window.get());
        QCOMPARE(card->size(), QSize(278, height));
        QVERIFY(!card->isVisible());  // neither placed nor shown here
        QCOMPARE(centre->pageUrl(), fixture.host.mainUrl + QStringLiteral("?page=UserInfoPage"));
        QCOMPARE(fixture.host.count(QStringLiteral("connectWebcom:bridge")), 1);
        JxWebCommon* pageBridge = JxWebEngine::install()->getWebCommon(centre->pageUrl());
        QVERIFY(pageBridge);
        QSignalSpy refresh(centre, &JxUserInfoViewMgr::getDeviceDatas);
        emit pageBridge->recvFromJs(QStringLiteral("refresh"), QString());
        QCOMPARE(refresh.count(), 1);
        // A second call changes nothing.
        centre->createView();
        QCOMPARE(centre->pageContainer(), card.data());
        QCOMPARE(fixture.host.count(QStringLiteral("connectWebcom:bridge")), 1);
        delete card.data();
    }

    void pageMessageNamesAreExact()
    {
        QSignalSpy refresh(centre, &JxUserInfoViewMgr::getDeviceDatas);
        page("Refresh");
        page("refresh ");
        page("onlogoutclick");
        QCOMPARE(refresh.count(), 0);
        QVERIFY(fixture.host.calls.isEmpty());
        // Without a bridge nothing is routed.
        centre->_recvFromJs(nullptr, QStringLiteral("refresh"), QString());
        QCOMPARE(refresh.count(), 0);
    }

    void unitAndScreenChanges()
    {
        Common::Instance()->setMetric(false);
        page("onUnitsChange", "{\"changeType\":\"unit\",\"unitIndex\":1}");
        QVERIFY(Common::Instance()->getMetric());
        QString unit;
        JxUserInfoViewMgr::deseralizeRecentUsedUnit(unit);
        QCOMPARE(unit, QStringLiteral("inch"));
        page("onUnitsChange", "{\"changeType\":\"unit\",\"unitIndex\":0}");
        QVERIFY(!Common::Instance()->getMetric());
        // The screen without a machine: refused.
        QSignalSpy brightness(centre->setting(), &JxSetting::setMachineBrightnessResult);
        page("onUnitsChange", "{\"changeType\":\"screen\",\"screenIndex\":2}");
        QCOMPARE(brightness.count(), 1);
        QCOMPARE(brightness.first().at(0).toBool(), false);
        // Another change type: nothing.
        page("onUnitsChange", "{\"changeType\":\"other\",\"unitIndex\":1}");
        QVERIFY(!Common::Instance()->getMetric());
        QCOMPARE(brightness.count(), 1);
    }

    void paperChangeTakesOnlyListedPapers_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("taken");
        QTest::newRow("first") << 0 << true;
        QTest::newRow("last") << Common::Instance()->getLocalPaperData().size() - 1 << true;
        QTest::newRow("past the end") << Common::Instance()->getLocalPaperData().size() << false;
        QTest::newRow("negative") << -1 << false;
    }

    void paperChangeTakesOnlyListedPapers()
    {
        QFETCH(int, index);
        QFETCH(bool, taken);
        QFile::remove(JxUserInfoViewMgr::recentFile("paper", "last_paper_seralize.dat"));
        QSignalSpy size(centre, &JxUserInfoViewMgr::sig_sizeChange);
        page("onCutAfterPrintSizeChange", QStringLiteral("{\"paperIndex\":%1}").arg(index));
        QCOMPARE(size.count(), taken ? 1 : 0);
        int stored = -5;
        JxUserInfoViewMgr::deseralizeRecentUsedPaper(stored);
        QCOMPARE(stored, taken ? index : -5);
        if (taken)
            QCOMPARE(Common::Instance()->getDefaultPaperData().name,
                     Common::Instance()->getLocalPaperData().at(index).name);
    }

    void updateWindowMessagesWithoutAWindow()
    {
        page("showUpdateMask", "1");
        page("showUpdateMask", "0");
        page("showAboutWindow", "0");
        QVERIFY(fixture.host.calls.isEmpty());
    }

    void materialRecordOfSaveMater()
    {
        const QJsonObject payload = jsonOf(R"({
            "localizedName": "Card 300", "materialId": 42, "localizedMaterialType": "Paper",
            "curMachineType": "M760", "penIndex": 2, "materialAdd": true, "extra": "dropped",
            "supportPaintingBrushConfigList": [{"knifeCode": "P1", "defaultCutPressure": 5, "id": 7, "minSpeed": "x"}],
            "supportKnifeConfigList": [{"knifeCode": "K1", "knifeName": "Blade", "defaultCutTimes": 2, "id": 7},
                                       {"knifeCode": "K2"}]
        })");
        const QJsonObject record = JxUserInfoViewMgr::materialRecord(payload);
        QCOMPARE(record.keys(), (QStringList{"curMachineType", "id", "localizedMaterialType", "localizedName",
                                             "penIndex", "supportKnifeConfigList", "supportPaintingBrushConfigList"}));
        QCOMPARE(record.value("id").toInt(), 42);
        QCOMPARE(record.value("penIndex").toInt(), 2);
        const QJsonObject pen = record.value("supportPaintingBrushConfigList").toArray().at(0).toObject();
        QCOMPARE(pen.keys(), (QStringList{"cutPressureOffset", "defaultCutPressure", "defaultSpeed", "id", "knifeCode",
                                          "maxCutPressure", "maxSpeed", "minCutPressure", "minSpeed", "speedOffset"}));
        QCOMPARE(pen.value("defaultCutPressure").toInt(), 5);
        QCOMPARE(pen.value("minSpeed").toInt(-1), 0);  // not a number
        const QJsonArray knives = record.value("supportKnifeConfigList").toArray();
        QCOMPARE(knives.size(), 2);
        QCOMPARE(knives.at(0).toObject().value("knifeName").toString(), QStringLiteral("Blade"));
        QCOMPARE(knives.at(1).toObject().value("knifeName").toString(), QString());
        QCOMPARE(knives.at(0).toObject().value("defaultCutTimes").toInt(), 2);
        // Fresh tool ids, distinct within the material, from 0 to 999.
        QSet<int> ids;
        for (const QJsonValue& tool : {QJsonValue(pen), knives.at(0), knives.at(1)}) {
            const int id = tool.toObject().value("id").toInt(-1);
            QVERIFY(id >= 0 && id < 1000);
            ids.insert(id);
        }
        QCOMPARE(ids.size(), 3);
    }

    void avatarPictureOfThePage_data()
    {
        QTest::addColumn<QString>("payload");
        QTest::addColumn<bool>("uploaded");
        QImage picture(8, 8, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        QTest::newRow("a picture") << QString::fromLatin1(png.toBase64()) << true;
        QTest::newRow("not a picture") << QString::fromLatin1(QByteArray("hello").toBase64()) << false;
        QTest::newRow("too large") << QString(JxUserInfoViewMgr::kMaxImagePayload + 4, QLatin1Char('A')) << false;
    }

    void avatarPictureOfThePage()
    {
        QFETCH(QString, payload);
        QFETCH(bool, uploaded);
        QFile::remove(centre->stagedAvatarPath());
        fixture.server.route("POST", "/user/avatar/upload", FakeResponse::json("{\"ok\":false}"));
        page("getImg", payload);
        if (uploaded) {
            QTRY_COMPARE(fixture.server.requests("POST", "/user/avatar/upload").size(), 1);
            QCOMPARE(fixture.server.requests("POST", "/user/avatar/upload").first().header("token"),
                     QByteArray("tok-ada@example.com"));
        } else {
            QVERIFY(!QFile::exists(centre->stagedAvatarPath()));
            QCOMPARE(fixture.server.requests("POST", "/user/avatar/upload").size(), 0);
        }
    }

    // --- feedback ---

    void feedbackFunctions_data()
    {
        QTest::addColumn<int>("given");
        QTest::addColumn<int>("function");
        QTest::newRow("1") << 1 << 1;
        QTest::newRow("2") << 2 << 2;
        QTest::newRow("3") << 3 << 3;
        QTest::newRow("0") << 0 << 1;
        QTest::newRow("4") << 4 << 1;
        QTest::newRow("-2") << -2 << 1;
    }

    void feedbackFunctions()
    {
        QFETCH(int, given);
        QFETCH(int, function);
        QCOMPARE(int(centre->feedbackFunctionFromInt(given)), function);
    }

    void feedbackDefaultTags()
    {
        const QVariantList tags = centre->defaultFeedbackTagOptions(JxUserInfoViewMgr::FeedbackCutting);
        QList<int> ids;
        QStringList keys;
        for (const QVariant& tag : tags) {
            ids << tag.toMap().value("id").toInt();
            keys << tag.toMap().value("labelKey").toString();
        }
        QCOMPARE(ids, (QList<int>{1, 2, 3, 4, 5, 6, 7, 0}));
        QCOMPARE(keys.first(), QStringLiteral("cut_cutMisaligned"));
        QCOMPARE(keys.last(), QStringLiteral("cut_others1"));
        QVERIFY(centre->defaultFeedbackTagOptions(JxUserInfoViewMgr::FeedbackAiPicture).isEmpty());
        QVERIFY(centre->defaultFeedbackTagOptions(JxUserInfoViewMgr::FeedbackPlain).isEmpty());
    }

    void feedbackDialogTakesItsProperties()
    {
        centre->showFeedBackView(JxUserInfoViewMgr::FeedbackAiPicture, {});
        JxQuickWidget* dialog = centre->feedbackDialog();
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->geometry(), QRect(QPoint(0, 0), fixture.window->size()));
        QQuickItem* root = dialog->rootObject();
        QVERIFY(root);
        QCOMPARE(root->property("feedbackFunction").toInt(), 2);
        QCOMPARE(root->property("i18n").toString(), Common::Instance()->getI18nName());
        QVERIFY(root->property("tagOptions").toList().isEmpty());
        // Opening again reuses the dialog with the new function and tags.
        const QVariantList mine{QVariantMap{{"id", 9}, {"label", "Mine"}}};
        centre->showFeedBackView(JxUserInfoViewMgr::FeedbackCutting, mine);
        QCOMPARE(centre->feedbackDialog(), dialog);
        QCOMPARE(root->property("feedbackFunction").toInt(), 1);
        QCOMPARE(root->property("tagOptions").toList().size(), 1);
        centre->showFeedBackView(JxUserInfoViewMgr::FeedbackCutting, {});
        QCOMPARE(root->property("tagOptions").toList().size(), 8);
        // Closing deletes it; the next opening builds a new one.
        QMetaObject::invokeMethod(root, "closeClicked");
        QTRY_VERIFY(!centre->feedbackDialog());
    }

    void feedbackUploadThenReport()
    {
        fixture.server.route(
            "POST", "/feedback/image/upload",
            FakeResponse::json("{\"ok\":true,\"data\":[{\"fileKey\":\"k1\"},{\"fileKey\":\"\"},{\"x\":1},"
                               "{\"fileKey\":\"k2\"}]}"));
        fixture.server.route("POST", "/feedback/report", FakeResponse::json("{\"ok\":true}"));
        const QString one = writeImage(folder.path(), "one.jpg", QImage(4, 4, QImage::Format_RGB32), "JPG");
        const QString two = writeImage(folder.path(), "two.jpg", QImage(6, 6, QImage::Format_RGB32), "JPG");
        QSignalSpy result(centre, &JxUserInfoViewMgr::feedbackResult);
        centre->uploadFeedbackImages({one, two}, "ada@example.com", "It tore", {3, 1}, 7);
        QTRY_COMPARE(result.count(), 1);
        QCOMPARE(result.first().at(0).toBool(), true);

        const QList<testsupport::RecordedRequest> uploads = fixture.server.requests("POST", "/feedback/image/upload");
        QCOMPARE(uploads.size(), 1);
        QCOMPARE(uploads.first().query.queryItemValue("userUploadType"), QStringLiteral("3"));
        QCOMPARE(uploads.first().parts.size(), 2);
        QCOMPARE(uploads.first().header("token"), QByteArray("tok-ada@example.com"));
        const QList<testsupport::RecordedRequest> reports = fixture.server.requests("POST", "/feedback/report");
        QCOMPARE(reports.size(), 1);
        const QJsonObject body = jsonOf(reports.first().body);
        QCOMPARE(body.value("content").toString(), QStringLiteral("It tore"));
        QCOMPARE(body.value("contact").toString(), QStringLiteral("ada@example.com"));
        QCOMPARE(body.value("feedbackFunction").toInt(), 1);  // 7 is not a function
        QCOMPARE(body.value("type").toArray(), (QJsonArray{3, 1}));
        QCOMPARE(body.value("imageFileKeyList").toArray(), (QJsonArray{"k1", "k2"}));
        QCOMPARE(reports.first().header("token"), QByteArray("tok-ada@example.com"));
    }

    void feedbackFailures_data()
    {
        QTest::addColumn<QByteArray>("upload");
        QTest::addColumn<QByteArray>("report");
        QTest::addColumn<QList<int>>("types");
        QTest::addColumn<int>("reports");
        QTest::addColumn<QString>("outcome");  // "true", "false" or "network"
        const QByteArray ok("{\"ok\":true,\"data\":[]}");
        QTest::newRow("upload not JSON") << QByteArray("<html>") << ok << QList<int>{1} << 0 << "false";
        QTest::newRow("upload not an object") << QByteArray("[1]") << ok << QList<int>{1} << 0 << "false";
        QTest::newRow("upload ok false") << QByteArray("{\"ok\":false}") << ok << QList<int>{1} << 0 << "false";
        QTest::newRow("upload dropped") << QByteArray("drop") << ok << QList<int>{1} << 0 << "network";
        QTest::newRow("no keys: the report goes without pictures") << ok << ok << QList<int>{1} << 1 << "true";
        QTest::newRow("no tags") << ok << ok << QList<int>{} << 0 << "false";
        QTest::newRow("report ok false") << ok << QByteArray("{\"ok\":false}") << QList<int>{1} << 1 << "false";
        QTest::newRow("report not JSON") << ok << QByteArray("oops") << QList<int>{1} << 1 << "false";
        QTest::newRow("report dropped") << ok << QByteArray("drop") << QList<int>{1} << 1 << "network";
    }

    void feedbackFailures()
    {
        QFETCH(QByteArray, upload);
        QFETCH(QByteArray, report);
        QFETCH(QList<int>, types);
        QFETCH(int, reports);
        QFETCH(QString, outcome);
        const auto answer = [](const QByteArray& body) {
            return body == "drop" ? FakeResponse::dropped() : FakeResponse::json(body);
        };
        fixture.server.route("POST", "/feedback/image/upload", answer(upload));
        fixture.server.route("POST", "/feedback/report", answer(report));
        const QString one = writeImage(folder.path(), "one.jpg", QImage(4, 4, QImage::Format_RGB32), "JPG");
        QSignalSpy result(centre, &JxUserInfoViewMgr::feedbackResult);
        QSignalSpy network(centre, &JxUserInfoViewMgr::feedbackNetworkError);
        centre->uploadFeedbackImages({one}, QString(), "text", types, 1);
        QTRY_COMPARE(result.count() + network.count(), 1);
        if (outcome == QLatin1String("network")) {
            QCOMPARE(network.count(), 1);
        } else {
            QCOMPARE(result.count(), 1);
            QCOMPARE(result.first().at(0).toBool(), outcome == QLatin1String("true"));
        }
        // A dropped connection may be tried again by the network layer.
        if (outcome == QLatin1String("network"))
            QCOMPARE(fixture.server.requests("POST", "/feedback/report").isEmpty(), reports == 0);
        else
            QCOMPARE(fixture.server.requests("POST", "/feedback/report").size(), reports);
        if (reports)
            QCOMPARE(jsonOf(fixture.server.requests("POST", "/feedback/report").first().body)
                         .value("imageFileKeyList")
                         .toArray(),
                     QJsonArray());
    }

    void pictureSizes_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("decoded");
        QTest::addColumn<QSize>("scaled");
        QTest::newRow("huge") << QSize(12000, 9000) << QSize(9660, 7245) << QSize(8164, 6123);
        QTest::newRow("at the decode cap") << QSize(10000, 7000) << QSize(10000, 7000) << QSize(8451, 5916);
        QTest::newRow("at the scale cap") << QSize(10000, 5000) << QSize(10000, 5000) << QSize(10000, 5000);
        QTest::newRow("small") << QSize(640, 480) << QSize(640, 480) << QSize(640, 480);
        QTest::newRow("a thin line") << QSize(90000000, 1) << QSize(79372539, 1) << QSize(62997039, 1);
    }

    void pictureSizes()
    {
        QFETCH(QSize, source);
        QFETCH(QSize, decoded);
        QFETCH(QSize, scaled);
        QCOMPARE(JxUserInfoViewMgr::feedbackDecodeSize(source), decoded);
        QCOMPARE(JxUserInfoViewMgr::feedbackScaledSize(decoded), scaled);
    }

    void pictureIsPreparedAsAJpegOfAtMost3MiB_data()
    {
        QTest::addColumn<QImage>("picture");
        QImage small(40, 30, QImage::Format_ARGB32);
        small.fill(QColor(10, 200, 30, 128));
        QTest::newRow("small PNG") << small;
        // Noise does not compress: the best quality would be far above 3 MiB.
        QImage noisy(2600, 2600, QImage::Format_RGB32);
        QRandomGenerator random(7);
        for (int y = 0; y < noisy.height(); ++y) {
            auto* line = reinterpret_cast<quint32*>(noisy.scanLine(y));
            for (int x = 0; x < noisy.width(); ++x)
                line[x] = 0xff000000u | (random.generate() & 0xffffffu);
        }
        QTest::newRow("noisy") << noisy;
    }

    void pictureIsPreparedAsAJpegOfAtMost3MiB()
    {
        QFETCH(QImage, picture);
        const QString source = writeImage(folder.path(), "source.png", picture, "PNG");
        const QString out = centre->compressFeedbackImage(source);
        QVERIFY(!out.isEmpty());
        QVERIFY(out.startsWith(Jxen::JxPath::getAppCachePath() + QStringLiteral("/feedback/")));
        QVERIFY(out.endsWith(QStringLiteral(".jpg")));
        QFile file(out);
        QVERIFY(file.size() > 0);
        QVERIFY(file.size() <= JxUserInfoViewMgr::kMaxFeedbackBytes);
        QImageReader reader(out);
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        QCOMPARE(reader.size(), picture.size());
        QVERIFY(centre->compressFeedbackImage(source) != out);  // a fresh name each time
    }

    void unreadablePictureGivesNothing()
    {
        const QString path = QDir(folder.path()).filePath("broken.png");
        usercentretest::writeFile(path, "not a picture");
        QCOMPARE(centre->compressFeedbackImage(path), QString());
        QCOMPARE(centre->compressFeedbackImage(QDir(folder.path()).filePath("absent.png")), QString());
    }

    void choosingPictures_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("remain");
        QTest::addColumn<int>("items");
        QTest::addColumn<bool>("failed");
        QTest::newRow("stops at the remaining count") << QStringList{"a.png", "b.png", "broken.png"} << 2 << 2 << false;
        QTest::newRow("a broken one is reported, the rest taken")
            << QStringList{"broken.png", "a.png"} << 3 << 1 << true;
        QTest::newRow("only broken ones") << QStringList{"broken.png"} << 3 << 0 << true;
    }

    void choosingPictures()
    {
        QFETCH(QStringList, names);
        QFETCH(int, remain);
        QFETCH(int, items);
        QFETCH(bool, failed);
        QImage picture(20, 20, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        writeImage(folder.path(), "a.png", picture, "PNG");
        writeImage(folder.path(), "b.png", picture, "PNG");
        usercentretest::writeFile(QDir(folder.path()).filePath("broken.png"), "no");
        QStringList paths;
        for (const QString& name : names)
            paths << QDir(folder.path()).filePath(name);
        int picks = 0;
        centre->imageFilePicker = [&picks, paths] {
            ++picks;
            return paths;
        };
        QSignalSpy loading(centre, &JxUserInfoViewMgr::feedbackShowLoading);
        QSignalSpy selected(centre, &JxUserInfoViewMgr::imagesSelected);
        QSignalSpy compressFailed(centre, &JxUserInfoViewMgr::feedbackImageCompressFailed);
        QSignalSpy refused(centre, &JxUserInfoViewMgr::feedbackImageRefused);
        centre->chooseImages(remain);
        QCOMPARE(picks, 1);
        QCOMPARE(loading.count(), 1);
        QTRY_COMPARE(selected.count() + compressFailed.count(), (items ? 1 : 0) + (failed ? 1 : 0));
        QCOMPARE(compressFailed.count(), failed ? 1 : 0);
        // The broken file is no picture: the user is told so.
        QCOMPARE(refused.count(), failed ? 1 : 0);
        if (failed)
            QCOMPARE(refused.first().first().toString(), ImgLoader::refusalText(ImgLoader::Refusal::NotAPicture));
        if (items) {
            const QVariantList list = selected.first().at(0).toList();
            QCOMPARE(list.size(), items);
            const QVariantMap first = list.first().toMap();
            QCOMPARE(first.value("url").toString(), QUrl::fromLocalFile(first.value("path").toString()).toString());
        }
    }

    void picturesChosenForAManagerThatWentAreDropped()
    {
        QImage picture(20, 20, QImage::Format_RGB32);
        picture.fill(Qt::green);
        QStringList paths;
        for (const char* name : {"c.png", "d.png", "e.png"})
            paths << writeImage(folder.path(), name, picture, "PNG");
        auto* gone = new JxUserInfoViewMgr(this);
        gone->imageFilePicker = [paths] { return paths; };
        QSignalSpy selected(gone, &JxUserInfoViewMgr::imagesSelected);
        gone->chooseImages(3);
        delete gone;
        // The task ends on its own; what it would have handed over goes nowhere.
        QVERIFY(QThreadPool::globalInstance()->waitForDone(60000));
        QCoreApplication::sendPostedEvents();
        QCOMPARE(selected.count(), 0);
        // The manager in use still takes its pictures.
        centre->imageFilePicker = [paths] { return paths; };
        QSignalSpy taken(centre, &JxUserInfoViewMgr::imagesSelected);
        centre->chooseImages(1);
        QVERIFY(testsupport::waitForSignal(taken));
        QCOMPARE(taken.first().at(0).toList().size(), 1);
    }

    void choosingNothing()
    {
        int picks = 0;
        centre->imageFilePicker = [&picks] {
            ++picks;
            return QStringList();
        };
        QSignalSpy loading(centre, &JxUserInfoViewMgr::feedbackShowLoading);
        centre->chooseImages(0);
        QCOMPARE(picks, 0);
        centre->chooseImages(2);
        QCOMPARE(picks, 1);
        QCOMPARE(loading.count(), 0);
    }

    // --- the version check ---

    void versionCheckOnRequest_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("answered");  // getVersionInformationFinished
        QTest::addColumn<bool>("success");
        QTest::addColumn<QString>("latest");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("checkVersion");  // sent to the user pages
        QTest::newRow("newer") << QByteArray(
            "{\"ok\":true,\"data\":{\"version\":\"1.11.0\",\"resource\":\"https://d/x.exe\"}}")
                               << true << true << "1.11.0"
                               << "https://d/x.exe"
                               << "1";
        QTest::newRow("same") << QByteArray(
            "{\"ok\":true,\"data\":{\"version\":\"1.10.1\",\"resource\":\"https://d/x.exe\"}}")
                              << true << true << "1.10.1"
                              << ""
                              << "0";
        QTest::newRow("older") << QByteArray(R"({"ok":true,"data":{"version":"1.9.9"}})") << true << true << "1.9.9"
                               << ""
                               << "0";
        QTest::newRow("ok false") << QByteArray(R"({"ok":false,"code":5})") << true << false << ""
                                  << ""
                                  << "0";
        QTest::newRow("no ok") << QByteArray(R"({"data":{"version":"9.0.0"}})") << true << false << ""
                               << ""
                               << "0";
        QTest::newRow("not an object") << QByteArray("[]") << false << false << ""
                                       << ""
                                       << "0";
        QTest::newRow("dropped") << QByteArray("drop") << true << false << ""
                                 << ""
                                 << "";
    }

    void versionCheckOnRequest()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, answered);
        QFETCH(bool, success);
        QFETCH(QString, latest);
        QFETCH(QString, url);
        QFETCH(QString, checkVersion);
        fixture.server.route("POST", "/app/appInfo",
                             reply == "drop" ? FakeResponse::dropped() : FakeResponse::json(reply));
        QSignalSpy finished(centre, &JxUserInfoViewMgr::getVersionInformationFinished);
        centre->queryLatestVersion(false);
        // (A dropped connection may be tried again by the network layer.)
        QTRY_VERIFY(!fixture.server.requests("POST", "/app/appInfo").isEmpty());
        const testsupport::RecordedRequest request = fixture.server.requests("POST", "/app/appInfo").first();
        QCOMPARE(QJsonDocument::fromJson(request.body), QJsonDocument(QJsonObject()));
        QVERIFY(request.header("token").isEmpty());
        if (answered)
            QTRY_COMPARE(finished.count(), 1);
        else
            QTRY_COMPARE(userView.size(), 1);
        if (answered) {
            const QList<QVariant> args = finished.first();
            QCOMPARE(args.at(0).toBool(), success);
            QCOMPARE(args.at(1).toString(), QStringLiteral("1.10.1"));
            QCOMPARE(args.at(2).toString(), latest);
            QCOMPARE(args.at(4).toString(), url);
        }
        if (checkVersion.isEmpty()) {
            QVERIFY(fixture.sentTo("UserInfoPage").isEmpty());
        } else {
            QTRY_COMPARE(fixture.sentTo("UserInfoPage"), QStringList{"checkVersion:" + checkVersion});
            QCOMPARE(userView, QStringList{"checkVersion:" + checkVersion});
        }
        QCOMPARE(centre->updateAvailable(), checkVersion == QLatin1String("1"));
        QCOMPARE(launchEnds(), 0);  // not a launch
    }

    void launchCheckEndsTheStartUpOnce_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("skipped");
        QTest::newRow("no newer version") << QByteArray(R"({"ok":true,"data":{"version":"1.10.1"}})") << "";
        QTest::newRow("ok false") << QByteArray(R"({"ok":false})") << "";
        QTest::newRow("not an object") << QByteArray("null") << "";
        QTest::newRow("dropped") << QByteArray("drop") << "";
        QTest::newRow("the skipped version") << QByteArray(R"({"ok":true,"data":{"version":"2.0.0"}})") << "2.0.0";
    }

    void launchCheckEndsTheStartUpOnce()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, skipped);
        Jxen::JxConfigManager::instance()->setNotUpdateAppVersion(skipped);
        fixture.server.route("POST", "/app/appInfo",
                             reply == "drop" ? FakeResponse::dropped() : FakeResponse::json(reply));
        QSignalSpy finished(centre, &JxUserInfoViewMgr::getVersionInformationFinished);
        centre->queryLatestVersion(true);
        QCOMPARE(waits.keys(), QList<int>{3000});
        QCOMPARE(waits.value(3000).size(), 1);
        QTRY_COMPARE(launchEnds(), 1);
        QCOMPARE(fixture.host.count("showLoginView"), 1);
        // The wait ending after the reply ends nothing again.
        endLaunchWait();
        QCOMPARE(launchEnds(), 1);
        QVERIFY(!centre->updatePrompt());
        QCOMPARE(finished.count(), 0);
        QVERIFY(fixture.sentTo("UserInfoPage").isEmpty());
        Jxen::JxConfigManager::instance()->setNotUpdateAppVersion(QString());
    }

    void launchWaitEndsTheStartUpAndTheLateReplyIsDropped()
    {
        Jxen::JxConfigManager::instance()->setNotUpdateAppVersion(QString());
        fixture.server.route("POST", "/app/appInfo", FakeResponse::held());
        QSignalSpy finished(centre, &JxUserInfoViewMgr::getVersionInformationFinished);
        centre->queryLatestVersion(true);
        QTRY_COMPARE(fixture.server.heldCount("POST", "/app/appInfo"), 1);
        QCOMPARE(launchEnds(), 0);
        endLaunchWait();
        QCOMPARE(launchEnds(), 1);
        // The server answers only once the wait is over: a newer version.
        QVERIFY(fixture.server.releaseHeld(
            "POST", "/app/appInfo", FakeResponse::json(R"({"ok":true,"data":{"version":"3.0.0","content":"new"}})")));
        // A check asked for afterwards is answered after the late reply; the
        // late newer version offered nothing and ended nothing.
        fixture.server.route("POST", "/app/appInfo", FakeResponse::json(R"({"ok":true,"data":{"version":"1.10.1"}})"));
        centre->queryLatestVersion(false);
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(launchEnds(), 1);
        QVERIFY(!centre->updatePrompt());
        QCOMPARE(finished.first().at(2).toString(), QStringLiteral("1.10.1"));
    }

    void aCheckByHandDuringTheLaunchWaitKeepsTheStartUpsEnd()
    {
        Jxen::JxConfigManager::instance()->setNotUpdateAppVersion(QString());
        fixture.server.route("POST", "/app/appInfo", FakeResponse::held());
        QSignalSpy finished(centre, &JxUserInfoViewMgr::getVersionInformationFinished);
        // A check by hand is under way when the launch asks.
        centre->queryLatestVersion(false);
        QTRY_COMPARE(fixture.server.heldCount("POST", "/app/appInfo"), 1);
        centre->queryLatestVersion(true);
        QTRY_COMPARE(fixture.server.heldCount("POST", "/app/appInfo"), 2);
        QCOMPARE(waits.value(3000).size(), 1);  // a check by hand waits for nothing
        // The hand check is answered, then the launch wait runs out before
        // the launch's own reply: the wait ends the start-up.
        const FakeResponse same = FakeResponse::json(R"({"ok":true,"data":{"version":"1.10.1"}})");
        QVERIFY(fixture.server.releaseHeld("POST", "/app/appInfo", same));
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(launchEnds(), 0);
        endLaunchWait();
        QCOMPARE(launchEnds(), 1);
        // The launch's late reply ends nothing again; a later check by hand
        // is answered after it.
        QVERIFY(fixture.server.releaseHeld("POST", "/app/appInfo", same));
        fixture.server.route("POST", "/app/appInfo", same);
        centre->queryLatestVersion(false);
        QTRY_COMPARE(finished.count(), 2);
        QCOMPARE(launchEnds(), 1);
    }

    void launchEndsOnceWhateverComesAfter()
    {
        // The wait runs out first; the About page then closes without a dialog.
        fixture.server.route("POST", "/app/appInfo", FakeResponse::dropped());
        QSignalSpy errors(centre, &JxUserInfoViewMgr::getVersionInformationFinished);
        centre->queryLatestVersion(true);
        endLaunchWait();
        QCOMPARE(launchEnds(), 1);
        page("closeAboutView");
        QCOMPARE(launchEnds(), 1);
        // The dropped reply's error, when it comes, ends nothing either: a
        // check by hand afterwards is answered after it.
        fixture.server.route("POST", "/app/appInfo", FakeResponse::json(R"({"ok":false})"));
        centre->queryLatestVersion(false);
        QTRY_VERIFY(!errors.isEmpty());
        QCOMPARE(launchEnds(), 1);
    }

    void launchPromptAnswers_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("ends");
        QTest::addColumn<QString>("skipped");
        QTest::newRow("close") << "close" << 1 << "";
        QTest::newRow("later") << "later" << 1 << "4.0.0";
        QTest::newRow("now") << "now" << 0 << "";
        QTest::newRow("now, then restart") << "now-restart" << 0 << "";
    }

    void launchPromptAnswers()
    {
        QFETCH(QString, answer);
        QFETCH(int, ends);
        QFETCH(QString, skipped);
        Jxen::JxConfigManager::instance()->setNotUpdateAppVersion(QString());
        fixture.server.route("POST", "/app/appInfo",
                             FakeResponse::json(R"({"ok":true,"data":{"version":"4.0.0","forceFlag":true,)"
                                                "\"content\":\"What is new\",\"resource\":\"https://d/4.exe\"}}"));
        centre->queryLatestVersion(true);
        QTRY_VERIFY(centre->updatePrompt());
        UpdateDescriptionView* prompt = centre->updatePrompt();
        QVERIFY(prompt->isVisible());
        QCOMPARE(prompt->parentWidget(), fixture.window->findChild<QWidget*>("windowFrame"));
        QCOMPARE(launchEnds(), 0);  // waits for the answer
        if (answer == QLatin1String("close"))
            emit prompt->sig_closeWindow();
        else if (answer == QLatin1String("later"))
            emit prompt->sig_updateLater(QStringLiteral("4.0.0"));
        else
            emit prompt->sig_updateNow();
        const bool now = answer.startsWith(QLatin1String("now"));
        QTRY_VERIFY(!centre->updatePrompt());
        QCOMPARE(launchEnds(), ends);
        endLaunchWait();  // the wait running out after the answer ends nothing
        QCOMPARE(launchEnds(), ends);
        QCOMPARE(Jxen::JxConfigManager::instance()->getNotUpdateAppVersion(), skipped);
        if (now) {
            // The About dialog in forced download mode.
            QVERIFY(centre->updater());
            QQuickView* about = centre->aboutView();
            QVERIFY(about);
            QVERIFY(about->rootObject());
            QCOMPARE(about->rootObject()->property("forcedMode").toBool(), true);
            QCOMPARE(about->rootObject()->property("isAppLaunch").toBool(), true);
            QCOMPARE(about->rootObject()->property("downloadUrl").toString(), QStringLiteral("https://d/4.exe"));
            // The page's own close message ends nothing ...
            centre->closeAboutView();
            QCOMPARE(launchEnds(), 0);
            if (answer == QLatin1String("now")) {
                // ... but closing the dialog without a restart ends the start
                // (no dead end with nothing started), once.
                centre->hideAboutView();
                QTRY_COMPARE(launchEnds(), 1);
                QTRY_VERIFY(!centre->aboutView());
                centre->hideAboutView();
                bool marker = false;
                QMetaObject::invokeMethod(
                    centre, [&marker] { marker = true; }, Qt::QueuedConnection);
                QTRY_VERIFY(marker);
                QCOMPARE(launchEnds(), 1);
            } else {
                // The restart button closes the dialog, then asks for the
                // restart: the start ends with the restart, not here.
                centre->updater()->restartDelayMs = 24 * 3600 * 1000;
                centre->hideAboutView();
                centre->updater()->restart();
                bool marker = false;
                QMetaObject::invokeMethod(
                    centre, [&marker] { marker = true; }, Qt::QueuedConnection);
                QTRY_VERIFY(marker);
                QCOMPARE(launchEnds(), 0);
                QTRY_VERIFY(!centre->aboutView());
            }
        }
        // The same version at the next launch after "later": no prompt.
        if (answer == QLatin1String("later")) {
            centre->queryLatestVersion(true);
            QTRY_COMPARE(launchEnds(), 2);
            QVERIFY(!centre->updatePrompt());
        }
        Jxen::JxConfigManager::instance()->setNotUpdateAppVersion(QString());
    }

    void aboutDialogOpensOnceWithOneUpdater()
    {
        centre->showAboutView(false, false);
        QQuickView* about = centre->aboutView();
        QVERIFY(about);
        QVERIFY(about->isVisible());
        update* updater = centre->updater();
        QVERIFY(updater);
        QQuickItem* root = about->rootObject();
        QVERIFY(root);
        QCOMPARE(root->property("currentVersion").toString(), QStringLiteral("1.10.1"));
        QCOMPARE(root->property("forcedMode").toBool(), false);
        QCOMPARE(root->property("i18nName").toString(),
                 JxUserInfoViewMgr::aboutLocale(Common::Instance()->getI18nName()));
        centre->showAboutView(false, false);
        QCOMPARE(centre->aboutView(), about);
        QCOMPARE(centre->updater(), updater);
        // The page's close before any dialog was opened ends the start-up; after, not.
        centre->closeAboutView();
        QCOMPARE(launchEnds(), 0);
        centre->hideAboutView();
        QTRY_VERIFY(!centre->aboutView());
        centre->showAboutView(false, false);
        QVERIFY(centre->aboutView() != nullptr);
        QCOMPARE(centre->updater(), updater);
        centre->hideAboutView();
    }

    void closeAboutBeforeAnyDialogEndsTheStartUp()
    {
        page("closeAboutView");
        QCOMPARE(launchEnds(), 1);
        page("onAboutClick");
        QVERIFY(centre->aboutView());
        page("closeAboutView");
        QCOMPARE(launchEnds(), 1);
        centre->hideAboutView();
    }

    void aboutCheckReachesTheUpdater()
    {
        fixture.server.route("POST", "/app/appInfo", FakeResponse::json(R"({"ok":true,"data":{"version":"1.10.1"}})"));
        // No answer is known yet: the dialog checks as it opens.
        QVERIFY(!centre->versionChecked());
        fixture.server.clearRequests();
        centre->showAboutView(false, false);
        QSignalSpy informed(centre->updater(), &update::updateVeriosnInfo);
        QTRY_COMPARE(informed.count(), 1);
        QCOMPARE(informed.first().at(0).toBool(), true);
        QVERIFY(centre->versionChecked());
        // A check asked for later reaches the updater as well.
        emit centre->updater()->getVersionInformation(false);
        QTRY_COMPARE(informed.count(), 2);
        QCOMPARE(fixture.server.requests("POST", "/app/appInfo").size(), 2);
        QTRY_COMPARE(fixture.sentTo("UserInfoPage"), (QStringList{"checkVersion:0", "checkVersion:0"}));
        // The updater's close hides the dialog.
        emit centre->updater()->closeAboutDialog();
        QTRY_VERIFY(!centre->aboutView());
    }

    // The version information decides what the updater installs: it comes
    // over HTTPS from the server's own address (never its plain-HTTP form),
    // and its checksum reaches the updater; plain HTTP to a host that is not
    // the test host is not even asked.
    void versionInformationComesOverHttpsOnly()
    {
        QVERIFY(fixture.server.enableTls());
        auto* config = Jxen::JxConfigManager::instance();
        const QString sha = QStringLiteral("0123456789abcdef").repeated(4);
        const QJsonObject info{{"version", "9.0.0"}, {"resource", "https://d/9.tar"}, {"sha256", sha}};
        fixture.server.route("POST", "/app/appInfo",
                             FakeResponse::json(QJsonDocument(QJsonObject{{"ok", true}, {"data", info}}).toJson()));
        QSignalSpy ownCheck(centre, &JxUserInfoViewMgr::getVersionInformationFinished);
        const bool checkedBefore = centre->versionChecked();
        centre->showAboutView(false, false);
        // Opened without a known answer, About checks by itself: that check
        // ends before the ones asked for here.
        if (!checkedBefore)
            QTRY_COMPARE(ownCheck.count(), 1);
        update* updater = centre->updater();
        QVERIFY(updater);
        updater->setExpectedSha256(QString());
        fixture.server.clearRequests();
        config->setValue(QStringLiteral("server/host"), fixture.server.tlsBaseUrl());
        QSignalSpy finished(centre, &JxUserInfoViewMgr::getVersionInformationFinished);
        centre->queryLatestVersion(false);
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(finished.first().at(0).toBool(), true);
        QCOMPARE(finished.first().at(4).toString(), QStringLiteral("https://d/9.tar"));
        const QList<testsupport::RecordedRequest> overTls = fixture.server.requests("POST", "/app/appInfo");
        QCOMPARE(overTls.size(), 1);
        QVERIFY(overTls.first().tls);
        QCOMPARE(updater->expectedSha256(), sha);

        fixture.server.clearRequests();
        config->setValue(QStringLiteral("server/host"), fixture.server.baseUrl());
        config->remove(QStringLiteral("http/plainHttpTestHost"));
        // The client refuses the address before it sends anything, and says
        // so: the failure below is that refusal, and no request is on its way.
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral("^http: refused to send a request that carries secrets")));
        centre->queryLatestVersion(false);
        QTRY_COMPARE(finished.count(), 2);
        config->setValue(QStringLiteral("http/plainHttpTestHost"), QStringLiteral("127.0.0.1"));
        QCOMPARE(finished.last().at(0).toBool(), false);
        QCOMPARE(finished.last().at(4).toString(), QString());
        QVERIFY(testsupport::waitForClientsQuiet({centre}, 0));
        QCOMPARE(fixture.server.requests("POST", "/app/appInfo").size(), 0);
        centre->hideAboutView();
        QTRY_VERIFY(!centre->aboutView());
    }

    void aboutLocales_data()
    {
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("about");
        QTest::newRow("zh_CN") << "Mervo_zh_CN"
                               << "zh-CN";
        QTest::newRow("en_US") << "Mervo_en_US"
                               << "en-US";
        QTest::newRow("fr") << "Mervo_fr"
                            << "fr-FR";
        QTest::newRow("de") << "Mervo_de"
                            << "de-DE";
        QTest::newRow("no prefix") << "ja"
                                   << "ja-JA";
    }

    void aboutLocales()
    {
        QFETCH(QString, frame);
        QFETCH(QString, about);
        QCOMPARE(JxUserInfoViewMgr::aboutLocale(frame), about);
    }

    // --- the interface language ---

    void languageRestart_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("fr") << 2 << QByteArray("\x00\x00\x00\x04\x00\x66\x00\x72", 8);
        QTest::newRow("de") << 3 << QByteArray("\x00\x00\x00\x04\x00\x64\x00\x65", 8);
        QTest::newRow("system") << 0
                                << QByteArray(
                                       "\x00\x00\x00\x0c\x00s\x00y\x00s\x00t\x00"
                                       "e\x00m",
                                       16);
    }

    void languageRestart()
    {
        QFETCH(int, index);
        QFETCH(QByteArray, file);
        const QString path = JxUserInfoViewMgr::recentFile("language", "last_language_seralize.dat");
        QFile::remove(path);
        centre->showSettingPage();
        QSignalSpy result(centre->setting(), &JxSetting::setLanguageResult);
        centre->slot_setLanguage(index, 0, QString());
        JxSwitchLangView* prompt = centre->switchLangView();
        QVERIFY(prompt);
        QVERIFY(prompt->isVisible());
        QCOMPARE(prompt->parentWidget(), fixture.window->findChild<QWidget*>("windowFrame"));
        QVERIFY(!centre->isForSwitchLanguageRestartApp());
        prompt->findChild<QPushButton*>("btnRestart")->click();
        QVERIFY(centre->isForSwitchLanguageRestartApp());
        QCOMPARE(centre->restartLanguage(), index);
        QTRY_VERIFY(!centre->switchLangView());
        QCOMPARE(result.count(), 1);  // the prompt's end, as for every answer
        QTRY_VERIFY(!centre->settingDialog());
        centre->saveLanguageForRestart();
        QCOMPARE(usercentretest::readFile(path), file);
        // The save prompt's "abandon closing" clears it; "true" changes nothing.
        centre->setIsForSwitchLanguageRestartApp(true);
        QVERIFY(centre->isForSwitchLanguageRestartApp());
        centre->setIsForSwitchLanguageRestartApp(false);
        QVERIFY(!centre->isForSwitchLanguageRestartApp());
        // With no language chosen the last choice stays.
        centre->saveLanguageForRestart();
        QCOMPARE(usercentretest::readFile(path), file);
    }

    void languageFileIsFetchedBesideTheSwitch_data()
    {
        QTest::addColumn<QString>("fileKey");
        QTest::newRow("with a file") << "lang/fr.json";
        QTest::newRow("without a file") << "";
    }

    void languageFileIsFetchedBesideTheSwitch()
    {
        QFETCH(QString, fileKey);
        CCosManager* cos = CCosManager::instance();
        cos->setPreUrl(fixture.server.url("/bucket/").toString());
        cos->setCosTempSecret("sid-1", "secret", "token", 0);
        fixture.server.route("GET", "/bucket/lang/fr.json", FakeResponse::bytes("{\"cut_Saved\":\"Enregistré\"}"));
        fixture.server.route("GET", "/bucket/done.json", FakeResponse::bytes("{}"));
        page("onLanguageChange",
             QStringLiteral(R"({"changeType":"language","languageIndex":4,"fileKey":"%1"})").arg(fileKey));
        // The prompt comes at once, without waiting for the file.
        JxSwitchLangView* prompt = centre->switchLangView();
        QVERIFY(prompt);
        if (fileKey.isEmpty()) {
            // A later fetch is the first the server sees.
            QFuture<QString> later = QtConcurrent::run([cos] { return cos->downloadFileByFileKey("done.json"); });
            QTRY_VERIFY(later.isFinished());
            // (Other pages of the centre may ask the server meanwhile: only
            // the two files count.)
            QCOMPARE(fixture.server.requests("GET", "/bucket/done.json").size(), 1);
            QVERIFY(fixture.server.requests("GET", "/bucket/lang/fr.json").isEmpty());
        } else {
            QTRY_COMPARE(fixture.server.requests("GET", "/bucket/lang/fr.json").size(), 1);
        }
        prompt->findChild<QPushButton*>("btnCancel")->click();
        QTRY_VERIFY(!centre->switchLangView());
    }

    void languagePromptCancelled_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("cancel") << "btnCancel";
        QTest::newRow("close") << "btnClose";
    }

    void languagePromptCancelled()
    {
        QFETCH(QString, button);
        const QString path = JxUserInfoViewMgr::recentFile("language", "last_language_seralize.dat");
        QFile::remove(path);
        QSignalSpy result(centre->setting(), &JxSetting::setLanguageResult);
        page("onLanguageChange", "{\"changeType\":\"language\",\"languageIndex\":4}");
        JxSwitchLangView* prompt = centre->switchLangView();
        QVERIFY(prompt);
        prompt->findChild<QPushButton*>(button)->click();
        QTRY_VERIFY(!centre->switchLangView());
        QCOMPARE(result.count(), 1);
        QCOMPARE(result.first().at(0).toBool(), false);
        QVERIFY(!centre->isForSwitchLanguageRestartApp());
        QVERIFY(!QFile::exists(path));
    }

    void promptFollowsTheWindowSize()
    {
        centre->slot_languageChange(1);
        JxSwitchLangView* prompt = centre->switchLangView();
        QVERIFY(prompt);
        QWidget* frame = prompt->parentWidget();
        QCOMPARE(prompt->pos(),
                 QPoint((frame->width() - prompt->width()) / 2, (frame->height() - prompt->height()) / 2));
        prompt->close();
        QTRY_VERIFY(!centre->switchLangView());
    }

    void inPlaceSwitch()
    {
        QTranslator translator;
        centre->m_translator = &translator;
        centre->m_currentLanguage = LANG_CHINESE;
        QSignalSpy named(centre, &JxUserInfoViewMgr::sig_setI18nName);
        centre->onSwitchLanguage(LANG_CHINESE);
        QCOMPARE(named.count(), 0);
        QVERIFY(Common::Instance()->isChineseLanguage());
        centre->onSwitchLanguage(LANG_ENGLISH);
        QCOMPARE(named.count(), 1);
        QCOMPARE(named.first().at(0).toString(), QStringLiteral("Mervo_en_US"));
        QVERIFY(!Common::Instance()->isChineseLanguage());
        QCOMPARE(centre->m_currentLanguage, LANG_ENGLISH);
        centre->onSwitchLanguage(Type_Language(5));  // any other: Chinese
        QCOMPARE(named.last().at(0).toString(), QStringLiteral("Mervo_zh_CN"));
        QVERIFY(Common::Instance()->isChineseLanguage());
        centre->m_translator = nullptr;
        Common::Instance()->setChineseLanguage(false);
    }

    // --- machine display languages ---

    void machineLanguageWithoutAMachine()
    {
        centre->showSettingPage();
        QSignalSpy result(centre->setting(), qOverload<bool, int>(&JxSetting::setMachineLanguageResult));
        QSignalSpy hidden(centre, &JxUserInfoViewMgr::sig_hideLoading2);
        page("onLanguageChange", "{\"changeType\":\"machineLang\",\"mchlangIndex\":5,\"fileKey\":\"https://x/5.bin\"}");
        QCOMPARE(result.count(), 1);
        QCOMPARE(result.first(), (QList<QVariant>{false, 0}));
        QCOMPARE(hidden.count(), 1);
        QVERIFY(!centre->settingDialog());
        QVERIFY(!centre->isMachineLanguageBusy());
    }

    void machineLanguageWithoutAPack_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("lug2");
        QTest::addColumn<int>("slot");
        QTest::newRow("English built in") << 1 << 4 << 0;
        QTest::newRow("German built in") << 3 << 4 << 1;
        QTest::newRow("the pack is on the machine") << 5 << 5 << 2;
        QTest::newRow("no Lug2 reported reads as 0") << 0 << -1 << 2;
    }

    void machineLanguageWithoutAPack()
    {
        QFETCH(int, code);
        QFETCH(int, lug2);
        QFETCH(int, slot);
        // "Lug2" is reported while the machine shows slot 2; -1: never shown.
        connectK8(lug2 < 0 ? 0 : 2, qMax(lug2, 0));
        QSignalSpy result(centre->setting(), qOverload<bool, int>(&JxSetting::setMachineLanguageResult));
        centre->slot_setLanguage(code, 1, fixture.server.url("/packs/5.bin").toString());
        QVERIFY(centre->isMachineLanguageBusy());
        QTRY_COMPARE(result.count(), 1);
        QCOMPARE(result.first(), (QList<QVariant>{true, 1}));
        QTRY_COMPARE(k8->language(), slot);
        QVERIFY(k8->textCommands().contains("SSSGETLCDSHOIFO;"));
        QVERIFY(!centre->isMachineLanguageBusy());
        QVERIFY(fixture.server.requests("GET", "/packs/5.bin").isEmpty());
        QVERIFY(pack->packets().isEmpty());
    }

    void machineLanguageGoesOnWithoutTheDisplayReport()
    {
        connectK8(2, 5, true);
        const int asked = k8->textCommands().count("SSSGETLCDSHOIFO;");
        QSignalSpy result(centre->setting(), qOverload<bool, int>(&JxSetting::setMachineLanguageResult));
        centre->slot_setLanguage(1, 1, QString());
        // (The connection may still be asking on its own.)
        QTRY_VERIFY(k8->textCommands().count("SSSGETLCDSHOIFO;") > asked);
        QCOMPARE(waits.value(JxUserInfoViewMgr::kLcdWaitMs).size(), 1);
        // The display stays silent: nothing happens until the wait is over,
        // and a second pick meanwhile is refused.
        centre->slot_setLanguage(3, 1, QString());
        QVERIFY(centre->isMachineLanguageBusy());
        QCOMPARE(result.count(), 0);
        QCOMPARE(k8->language(), 2);
        endWait(JxUserInfoViewMgr::kLcdWaitMs);
        QCOMPARE(result.count(), 1);
        QCOMPARE(result.first(), (QList<QVariant>{true, 1}));
        QTRY_COMPARE(k8->language(), 0);
        QVERIFY(!centre->isMachineLanguageBusy());
        // The report coming late does not start the change again.
        k8->setLcdSilent(false);
        QSignalSpy report(centre, &JxUserInfoViewMgr::sig_getLcdInfoSuccess);
        Jxen::DeviceManager::instance().checkedK8Lcd(TYPE_MACHINE(0), -1);
        QVERIFY(testsupport::waitForSignal(report));
        QCOMPARE(result.count(), 1);
    }

    void machineGoneDuringTheDisplayWait()
    {
        connectK8(0, 0);
        k8->setLcdSilent(true);
        QSignalSpy result(centre->setting(), qOverload<bool, int>(&JxSetting::setMachineLanguageResult));
        QSignalSpy hidden(centre, &JxUserInfoViewMgr::sig_hideLoading2);
        centre->slot_setLanguage(3, 1, QString());
        QCOMPARE(waits.value(JxUserInfoViewMgr::kLcdWaitMs).size(), 1);
        disconnectMachine();
        endWait(JxUserInfoViewMgr::kLcdWaitMs);
        QCOMPARE(result.count(), 1);
        QCOMPARE(result.first(), (QList<QVariant>{false, 0}));
        QCOMPARE(hidden.count(), 1);
        QVERIFY(!centre->isMachineLanguageBusy());
    }

    void machineLanguagePack_data()
    {
        QTest::addColumn<QString>("address");  // "server" for the fake server's pack
        QTest::addColumn<int>("verdict");
        QTest::addColumn<bool>("success");
        QTest::addColumn<bool>("streamed");
        QTest::addColumn<QString>("prompt");  // the error prompt's title, "" for none
        QTest::newRow("downloaded, streamed, selected") << "server" << int(SimulatedLangPack::Ok) << true << true << "";
        QTest::newRow("the machine refuses the pack")
            << "server" << int(SimulatedLangPack::Fail) << false << true << "cut_langPack_update_exception";
        QTest::newRow("download fails") << "missing" << int(SimulatedLangPack::Ok) << false << false << "cut_Fail";
        QTest::newRow("not https") << "ftp://127.0.0.1/pack.bin" << int(SimulatedLangPack::Ok) << false << false << "";
        QTest::newRow("plain http elsewhere")
            << "http://packs.invalid/pack.bin" << int(SimulatedLangPack::Ok) << false << false << "";
    }

    Jxen::JxCommonDialog* languageErrorPrompt() const
    {
        return fixture.window->findChild<Jxen::JxCommonDialog*>(QStringLiteral("machineLanguageError"));
    }

    void machineLanguagePack()
    {
        QFETCH(QString, address);
        QFETCH(int, verdict);
        QFETCH(bool, success);
        QFETCH(bool, streamed);
        QFETCH(QString, prompt);
        QByteArray body(3000, '\0');
        for (int i = 0; i < body.size(); ++i)
            body[i] = char(i * 7);
        fixture.server.route("GET", "/packs/5.bin", FakeResponse::bytes(body));
        fixture.server.route("GET", "/packs/missing.bin", FakeResponse::json("{}", 404));
        if (address == QLatin1String("server"))
            address = fixture.server.url("/packs/5.bin").toString();
        else if (address == QLatin1String("missing"))
            address = fixture.server.url("/packs/missing.bin").toString();
        const QString file = JxUserInfoViewMgr::languagePackPath(5);
        QFile::remove(file);
        connectK8(2, 4);
        pack->setVerdict(SimulatedLangPack::Verdict(verdict));
        QSignalSpy result(centre->setting(), qOverload<bool, int>(&JxSetting::setMachineLanguageResult));
        QSignalSpy closed(&transport(), &Jxen::DeviceManager::sig_closeFromDisconnect);
        centre->checkMachineLang(5, address);
        // A second pick while this one runs is refused.
        centre->checkMachineLang(3, QString());
        QTRY_COMPARE_WITH_TIMEOUT(result.count(), 1, 20000);
        QCOMPARE(result.first(), (QList<QVariant>{success, 0}));
        QVERIFY(!centre->isMachineLanguageBusy());
        QCOMPARE(file.endsWith(QStringLiteral("M740_FONT_LUG_5.bin")), true);
        if (streamed) {
            QCOMPARE(usercentretest::readFile(file), body);
            QTRY_VERIFY(pack->isComplete());
            QCOMPARE(pack->data(), body);
        } else {
            QVERIFY(!QFile::exists(file));
            QVERIFY(pack->packets().isEmpty());
            QCOMPARE(closed.count(), 1);
        }
        if (success)
            QTRY_COMPARE(k8->language(), 2);
        else
            QCOMPARE(k8->language(), 2);  // shown before, untouched
        QCOMPARE(result.count(), 1);
        Jxen::JxCommonDialog* error = languageErrorPrompt();
        if (prompt.isEmpty()) {
            QVERIFY(!error);
            return;
        }
        // The prompt's button tries the same pack again.
        QVERIFY(error);
        QVERIFY(error->isVisible());
        QCOMPARE(error->title(), tr(prompt.toLatin1().constData()));
        auto* again = error->findChild<QPushButton*>(QStringLiteral("FIRST_BTN_SMALL"));
        QVERIFY(again);
        fixture.server.clearRequests();
        QSignalSpy loading(centre, &JxUserInfoViewMgr::sig_showLanguageLoading);
        again->click();
        QCOMPARE(loading.count(), 1);
        QVERIFY(centre->isMachineLanguageBusy());
        QTRY_COMPARE_WITH_TIMEOUT(result.count(), 2, 20000);
        QCOMPARE(result.at(1), (QList<QVariant>{false, 0}));
        QCOMPARE(fixture.server.requests("GET", QUrl(address).path()).size(), 1);
        // Each failure asks anew; the first prompt is gone.
        QTRY_COMPARE(fixture.window->findChildren<Jxen::JxCommonDialog*>(QStringLiteral("machineLanguageError")).size(),
                     1);
        delete languageErrorPrompt();
    }

    void machineGoneDuringThePackDownload()
    {
        fixture.server.route("GET", "/packs/slow.bin", FakeResponse::held());
        connectK8(2, 4);
        QSignalSpy result(centre->setting(), qOverload<bool, int>(&JxSetting::setMachineLanguageResult));
        centre->checkMachineLang(7, fixture.server.url("/packs/slow.bin").toString());
        QTRY_COMPARE(fixture.server.heldCount("GET", "/packs/slow.bin"), 1);
        std::shared_ptr<SimulatedLangPack> seen = pack;
        disconnectMachine();
        QVERIFY(fixture.server.releaseHeld("GET", "/packs/slow.bin", FakeResponse::bytes(QByteArray(512, 'p'))));
        QTRY_COMPARE_WITH_TIMEOUT(result.count(), 1, 20000);
        QCOMPARE(result.first(), (QList<QVariant>{false, 0}));
        QVERIFY(!centre->isMachineLanguageBusy());
        QVERIFY(seen->packets().isEmpty());
        QVERIFY(languageErrorPrompt());
        delete languageErrorPrompt();
    }

    void aStalledPackDownloadEndsTheChange()
    {
        fixture.server.route("GET", "/packs/stalled.bin", FakeResponse::held());
        connectK8(2, 4);
        centre->packStallMs = 300;
        QSignalSpy result(centre->setting(), qOverload<bool, int>(&JxSetting::setMachineLanguageResult));
        centre->checkMachineLang(6, fixture.server.url("/packs/stalled.bin").toString());
        QTRY_COMPARE(fixture.server.heldCount("GET", "/packs/stalled.bin"), 1);
        QTRY_COMPARE_WITH_TIMEOUT(result.count(), 1, 20000);
        QCOMPARE(result.first(), (QList<QVariant>{false, 0}));
        QVERIFY(!centre->isMachineLanguageBusy());
        QVERIFY(pack->packets().isEmpty());
        delete languageErrorPrompt();
    }

    void languageErrorPromptWithoutAMachineOpensTheConnection()
    {
        centre->showLangUpgradError({-1, QString()}, true);
        QVERIFY(!languageErrorPrompt());  // no pack: nothing
        centre->showLangUpgradError({5, QStringLiteral("https://x/5.bin")}, true);
        Jxen::JxCommonDialog* error = languageErrorPrompt();
        QVERIFY(error);
        QSignalSpy loading(centre, &JxUserInfoViewMgr::sig_showLanguageLoading);
        error->findChild<QPushButton*>(QStringLiteral("FIRST_BTN_SMALL"))->click();
        QCOMPARE(loading.count(), 0);
        QVERIFY(!centre->isMachineLanguageBusy());
        QTRY_VERIFY(deviceHost.connectionView() && deviceHost.connectionView()->isVisible());
        QTRY_VERIFY(!languageErrorPrompt());
    }

    // --- firmware and help ---

    void firmwareQuery_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("sent");
        QTest::newRow("newer") << "newer"
                               << QStringList{
                                      "existNewFirmwareVersion:{\n    \"filePath\": \"/tmp/fw.bin\",\n"
                                      "    \"forceVersion\": true,\n    \"newVersion\": \"2.0.1\"\n}\n"};
        QTest::newRow("latest") << "latest" << QStringList{"alreadyLatestFirmwareVersion:1.0.8"};
        QTest::newRow("no local version") << "none" << QStringList{"deviceNotConnected:"};
        QTest::newRow("finished without news") << "finish" << QStringList{};
        QTest::newRow("lookup failed") << "failed" << QStringList{"firmwareCheckFailed:"};
    }

    void firmwareQuery()
    {
        QFETCH(QString, answer);
        QFETCH(QStringList, sent);
        connectK8();
        QPointer<ScriptedFirmwareModel> made;
        centre->firmwareModelFactory = [&made, answer] {
            auto* model = new ScriptedFirmwareModel;
            made = model;
            model->answer = [answer](ScriptedFirmwareModel* m) {
                if (answer == QLatin1String("newer"))
                    emit m->sig_upgradeVersion(QStringLiteral("/tmp/fw.bin"), true, QStringLiteral("2.0.1"));
                else if (answer == QLatin1String("latest"))
                    emit m->sig_alreadyLatestVersion(QStringLiteral("1.0.8"));
                else if (answer == QLatin1String("none"))
                    emit m->sig_noLocalVersionInfo();
                else if (answer == QLatin1String("failed"))
                    emit m->sig_checkUpgradeFailed(QStringLiteral("timeout"));
                else
                    emit m->sig_checkUpgradeFinish();
            };
            return model;
        };
        fixture.host.calls.clear();
        page("onFirmwareUpdateInfo");
        QVERIFY(made);
        QCOMPARE(made->checks, QList<bool>{false});
        QCOMPARE(fixture.sentTo("UserInfoPage"), sent);
        QCOMPARE(userView, sent);
        // Released after news or the end of its check.
        if (answer == QLatin1String("newer") || answer == QLatin1String("finish"))
            QTRY_VERIFY(!made);
        else
            delete made.data();
    }

    void firmwareClick_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("effect");  // "connection", "toast", "failed", "prompt" or "nothing"
        QTest::newRow("not connected") << R"({"type":1})"
                                       << "connection";
        QTest::newRow("latest") << R"({"type":2})"
                                << "toast+module";
        QTest::newRow("newer with a file") << R"({"type":3,"data":{"firmwareFilePath":"/tmp/fw.bin",)"
                                              R"("firmwareForceVersion":true,"existNewFirmwareVersion":"2.0.1"}})"
                                           << "prompt";
        // A newer version whose file is missing, or a check that got no
        // answer: the check could not be made, never "latest".
        QTest::newRow("newer without a file") << R"({"type":3,"data":{"firmwareFilePath":""}})"
                                              << "failed";
        QTest::newRow("newer without data") << R"({"type":3})"
                                            << "failed";
        QTest::newRow("check failed") << R"({"type":4})"
                                      << "failed";
        QTest::newRow("unknown type") << R"({"type":9})"
                                      << "nothing";
        QTest::newRow("not JSON") << "type 3"
                                  << "nothing";
    }

    void firmwareClick()
    {
        QFETCH(QString, message);
        QFETCH(QString, effect);
        if (effect == QLatin1String("prompt"))
            connectK8();  // the prompt is for a connected machine
        const QList<Jxen::JxToastEx*> before = fixture.window->findChildren<Jxen::JxToastEx*>();
        fixture.host.calls.clear();
        page("onFirmwareUpdateClick", message);
        QList<Jxen::JxToastEx*> toasts = fixture.window->findChildren<Jxen::JxToastEx*>();
        for (Jxen::JxToastEx* old : before)
            toasts.removeAll(old);
        const bool failed = effect == QLatin1String("failed");
        QCOMPARE(toasts.size(), effect.startsWith(QLatin1String("toast")) || failed ? 1 : 0);
        if (!toasts.isEmpty()) {
            Jxen::JxToastEx* toast = toasts.first();
            const QPoint expected =
                fixture.window->mapToGlobal(QPoint(fixture.window->width() / 2 - toast->width() / 2, 90));
            QCOMPARE(toast->pos(), expected);
            QCOMPARE(toast->textLabel()->text(),
                     failed ? QStringLiteral("cut_FirmwareCheckFailed") : QStringLiteral("cut_LatestVer"));
            QCOMPARE(int(toast->type()), int(failed ? Jxen::JxToastEx::Error : Jxen::JxToastEx::Info));
            // "Try again" checks once more and acts on the answer: here the
            // machine is gone, so the connection dialog opens.
            QCOMPARE(toast->linkButton()->isVisibleTo(toast), failed);
            if (failed) {
                QCOMPARE(toast->linkButton()->text(), QStringLiteral("cut_TryAgain"));
                disconnectMachine();
                toast->linkButton()->click();
                QTRY_VERIFY(deviceHost.connectionView() && deviceHost.connectionView()->isVisible());
                deviceHost.connectionView()->hide();
            }
        }
        QCOMPARE(fixture.host.count("hideDeviceConnectionView"), effect == QLatin1String("toast+module") ? 1 : 0);
        if (effect == QLatin1String("connection"))
            QTRY_VERIFY(deviceHost.connectionView() && deviceHost.connectionView()->isVisible());
        QCOMPARE(deviceHost.firmwareUpgradeView() != nullptr, effect == QLatin1String("prompt"));
        if (deviceHost.firmwareUpgradeView())
            deviceHost.firmwareUpgradeView()->deleteLater();
        QTRY_VERIFY(effect == QLatin1String("prompt") || !deviceHost.firmwareUpgradeView());
    }

    // --- calibration ---

    void calibrationRequestsReachTheLauncher()
    {
        centre->showSettingPage();
        JxCalibrationLauncher* launcher = centre->calibrationLauncher();
        QCOMPARE(centre->calibrationLauncher(), launcher);  // one for the centre
        emit centre->setting()->showMachineCalibration(3, false);
        QCOMPARE(launcher->lastType(), 3);
        QVERIFY(launcher->isWaitingForMachine());
        QTRY_VERIFY(deviceHost.connectionView() && deviceHost.connectionView()->isVisible());
        // A connected K8 resumes the waiting calibration.
        connectK8();
        centre->slot_connectStateChanged(Common::Instance()->getCurrentDevice(), true);
        QVERIFY(!launcher->isWaitingForMachine());
        QTRY_VERIFY(launcher->calibrationWindow() && launcher->calibrationWindow()->isVisible());
        QCOMPARE(launcher->calibrationWindow()->parentWidget(), fixture.window->findChild<QWidget*>("windowFrame"));
        launcher->calibrationWindow()->deleteLater();
        // Pressure calibration of a K8: the warning names the machines meant for it.
        centre->showMachineCalibraView(2, false);
        QTRY_VERIFY(launcher->warningBox() && launcher->warningBox()->isVisible());
        launcher->warningBox()->deleteLater();
    }
};

DORVIK_TEST_WEB_MAIN(TestUserCentreServices)
#include "tst_user_centre_services.moc"
