#include "TestSupport.h"

#include "AppConstants.h"
#include "Common.h"
#include "CutReportContext.h"
#include "DpiUtil.h"
#include "FileUtil.h"
#include "JxAccountManager.h"
#include "JxConfigManager.h"
#include "JxHelper.h"
#include "JxHttp.h"
#include "JxPath.h"
#include "StrUtil.h"
#include "SysUtil.h"

#include <algorithm>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtConcurrent/QtConcurrentRun>

namespace {

const QString kAppName = QStringLiteral("Dorvik-tst_appbase_state");

// Runs the probe program (a separate process) on this test's data folder.
QString probe(const QStringList& args, int* exitCode = nullptr)
{
    QProcess p;
    p.start(qEnvironmentVariable("APPBASE_PROBE"), QStringList{kAppName} + args);
    p.waitForFinished(30000);
    if (exitCode)
        *exitCode = p.exitCode();
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString machineFile()
{
    return FileUtil::getAppdataDir() + "/recently used/machine/last_machine_seralize.dat";
}

Jxen::_Jx_DEVICE_DATA deviceWithModel(const QString& code, const QString& series = QStringLiteral("Velta Lumo"))
{
    Jxen::_Jx_DEVICE_DATA d;
    d.type = code;
    d.series = series;
    return d;
}

}  // namespace

class TestAppbaseState : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A data folder of this test's own, inside Qt's test folders.
        QCoreApplication::setApplicationName(kAppName);
        QVERIFY(!qEnvironmentVariableIsEmpty("APPBASE_PROBE"));
        QDir(Jxen::JxPath::getAppDataPath()).removeRecursively();
        Jxen::JxConfigManager::instance()->reload();
    }

    void init()
    {
        Common::resetModelFamilyTable();
        Common::Instance()->setCurrentDeviceData(Jxen::_Jx_DEVICE_DATA());
    }

    // ---- paths and config -------------------------------------------------

    void pathsStayInsideTestLocations()
    {
        QVERIFY(QStandardPaths::isTestModeEnabled());
        const QString testRoot = QDir::homePath() + "/.qttest";
        const QString data = Jxen::JxPath::getAppDataPath();
        QVERIFY2(data.startsWith(testRoot), qPrintable(data));
        QVERIFY(data.endsWith(kAppName));
        QVERIFY(QFileInfo(data).isDir());
        QCOMPARE(FileUtil::getAppdataDir(), data);
        QVERIFY(Jxen::JxPath::getAppCachePath().startsWith(testRoot));
        QCOMPARE(Jxen::JxConfigManager::instance()->filePath(), data + "/config.ini");
        QVERIFY(Jxen::JxPath::getAppResPath().endsWith("/resources/"));
        QCOMPARE(Jxen::JxPath::getAppWebRespath(), Jxen::JxPath::getAppResPath() + "web");
    }

    void userDataFolderFollowsTheAccount()
    {
        auto* account = Jxen::JxAccountManager::Instance();
        account->resetAccount();
        const QString visitor = Jxen::JxPath::getAppUserDataPath();
        QVERIFY(visitor.endsWith("/users/visitor"));
        account->setAccountId("12345");
        QVERIFY(Jxen::JxPath::getAppUserDataPath().endsWith("/users/12345"));
        // An id can never climb out of the users folder.
        account->setAccountId("../../etc");
        const QString odd = Jxen::JxPath::getAppUserDataPath();
        QCOMPARE(QFileInfo(odd).absolutePath(), Jxen::JxPath::getAppDataPath() + "/users");
        QVERIFY(QFileInfo(odd).isDir());
        account->resetAccount();
    }

    void pathCombineJoinsWithSingleSeparators()
    {
        QCOMPARE(Jxen::JxPath::PathCombine({"a/", "b", "", "c.txt"}), QStringLiteral("a/b/c.txt"));
        QCOMPARE(Jxen::JxPath::PathCombine("/x", "y"), QStringLiteral("/x/y"));
    }

    void configIsOwnerOnlyAndSurvivesRestart()
    {
        auto* config = Jxen::JxConfigManager::instance();
        config->setValue("userAlreadyLogged", 1);
        config->setLastConnectedSN("SN-77");
        const QString path = config->filePath();
        QVERIFY(testsupport::ownerOnly(path));

        // A fresh read of the file, in this process and in another one.
        config->reload();
        QCOMPARE(config->getUserAlreadyLogged(), 1);
        QCOMPARE(config->getLastConnectedSN(), QStringLiteral("SN-77"));
        QCOMPARE(probe({"get-config", "lastDevice/sn"}), QStringLiteral("SN-77"));

        int code = -1;
        probe({"set-config", "custom/key", "from child"}, &code);
        QCOMPARE(code, 0);
        config->reload();
        QCOMPARE(config->value("custom/key").toString(), QStringLiteral("from child"));
        QVERIFY(testsupport::ownerOnly(path));
    }

    void configIsSafeFromSeveralThreads()
    {
        auto* config = Jxen::JxConfigManager::instance();
        QList<QFuture<void>> runs;
        for (int t = 0; t < 4; ++t) {
            runs << QtConcurrent::run([config, t] {
                for (int i = 0; i < 25; ++i) {
                    config->setValue(QStringLiteral("threads/t%1").arg(t), i);
                    config->value(QStringLiteral("threads/t%1").arg((t + 1) % 4));
                }
            });
        }
        for (QFuture<void>& run : runs)
            run.waitForFinished();
        config->reload();
        for (int t = 0; t < 4; ++t)
            QCOMPARE(config->value(QStringLiteral("threads/t%1").arg(t)).toInt(), 24);
    }

    void configDefaultsAndPerSeriesKeys()
    {
        auto* config = Jxen::JxConfigManager::instance();
        QVERIFY(config->isBeginnerGuide());
        QVERIFY(!config->isTest());
        QVERIFY(!config->hasUploadSetting());
        config->setUploadSetting(1);
        QVERIFY(config->hasUploadSetting());
        QCOMPARE(config->uploadSetting(), 1);
        config->setExternalOutlineMarginValue("acc/1", "Velta Lumo", 15);
        config->setExternalOutlineMarginValue("acc/1", "Velta Orna", 3);
        QCOMPARE(config->getExternalOutlineMarginValue("acc/1", "Velta Lumo"), 15);
        QCOMPARE(config->getExternalOutlineMarginValue("acc/1", "Velta Orna"), 3);
        QCOMPARE(config->getExternalOutlineMarginValue("acc/2", "Velta Lumo"), 0);
        QCOMPARE(config->getExternalOutlineMarginUnit("acc/2", "Velta Lumo"), QStringLiteral("mm"));
    }

    // ---- helper -------------------------------------------------------------

    void deviceUuidIsStableAcrossRuns()
    {
        const QString uuid = Jxen::JxHelper::getDeviceUuid();
        QVERIFY(!uuid.isEmpty());
        QCOMPARE(Jxen::JxHelper::getDeviceUuid(), uuid);
        QCOMPARE(probe({"uuid"}), uuid);
        QCOMPARE(probe({"uuid"}), uuid);
    }

    void helperStartValues()
    {
        QCOMPARE(Jxen::JxHelper::getVisitorUserId(), qint64(-1));
        QCOMPARE(Jxen::JxHelper::m_serverTimeDifference.load(), qint64(0));
        Jxen::JxHelper::setVisitorUserId(42);
        QCOMPARE(Jxen::JxHelper::getUserId(), qint64(42));
        Jxen::JxHelper::setVisitorUserId(-1);
        Jxen::JxHelper::setCity("Lyon");
        QCOMPARE(Jxen::JxHelper::getCity(), QStringLiteral("Lyon"));
    }

    void scaledAndPointsToPixels_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("dpi");
        QTest::addColumn<double>("scaled");
        QTest::addColumn<double>("pixels");
        QTest::newRow("14 at 96") << 14.0 << 96.0 << 10.5 << 18.666666666666668;
        QTest::newRow("12 at 72") << 12.0 << 72.0 << 12.0 << 12.0;
        QTest::newRow("12 at 144") << 12.0 << 144.0 << 6.0 << 24.0;
        QTest::newRow("0 at 96") << 0.0 << 96.0 << 0.0 << 0.0;
        QTest::newRow("no dpi counts as 96") << 24.0 << 0.0 << 18.0 << 32.0;
    }

    void scaledAndPointsToPixels()
    {
        QFETCH(double, value);
        QFETCH(double, dpi);
        QFETCH(double, scaled);
        QFETCH(double, pixels);
        QVERIFY(qFuzzyCompare(1.0 + DpiUtil::scaledAt(value, dpi), 1.0 + scaled));
        QVERIFY(qFuzzyCompare(1.0 + Jxen::JxHelper::pointsToPixelsAt(value, dpi), 1.0 + pixels));
    }

    void screenlessFallbacks()
    {
        // A core application has no screen: 96 dpi and an empty rectangle.
        QCOMPARE(DpiUtil::Scaled(14), 10.5);
        QCOMPARE(Jxen::JxHelper::pointsToPixels(72), 96.0);
        QVERIFY(Jxen::JxHelper::getAvailableScreenRect().isEmpty());
        QVERIFY(!SysUtil::getRegularSystemFont().isEmpty());
    }

    // ---- common: hosts and machines -----------------------------------------------

    void hostsComeFromConfig()
    {
        auto* config = Jxen::JxConfigManager::instance();
        config->setValue("server/host", "https://api.test.example/");
        config->setValue("server/fileHost", "https://cdn.test.example:8443");
        auto* common = Common::Instance();
        QCOMPARE(common->getHost(), QStringLiteral("https://api.test.example"));
        QCOMPARE(common->getHostNoSSL(), QStringLiteral("http://api.test.example"));
        QCOMPARE(common->replaceHost("https://old.example/img/a.png?x=1"),
                 QStringLiteral("https://cdn.test.example:8443/img/a.png?x=1"));
        QCOMPARE(common->replaceHost("/img/b.png"), QStringLiteral("https://cdn.test.example:8443/img/b.png"));
        QCOMPARE(common->replaceHost(QString()), QString());
        config->setValue("server/host", "http://127.0.0.1:8080");
        QCOMPARE(common->getHostNoSSL(), QStringLiteral("http://127.0.0.1:8080"));
        config->remove("server/host");
        config->remove("server/fileHost");
        QVERIFY(common->getHost().startsWith("https://"));
    }

    void familiesFollowTheModelTable_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("family");
        QTest::newRow("M720") << "M720"
                              << "K7";
        QTest::newRow("M72") << "M72"
                             << "K7";
        QTest::newRow("M74") << "M74"
                             << "K8";
        QTest::newRow("M760") << "M760"
                              << "K9";
        QTest::newRow("M76") << "M76"
                             << "K9";
        QTest::newRow("Z5") << "Z5"
                            << "";
        QTest::newRow("lower case") << "m760"
                                    << "";
        QTest::newRow("empty") << ""
                               << "";
    }

    void familiesFollowTheModelTable()
    {
        QFETCH(QString, model);
        QFETCH(QString, family);
        auto* common = Common::Instance();
        common->setCurrentDeviceData(deviceWithModel(model));
        QCOMPARE(common->getCurrentDevice().type, model);
        QCOMPARE(common->currentMachineType(), family);
        QCOMPARE(common->currentMachineIsK7(), family == "K7");
        QCOMPARE(common->currentMachineIsK8(), family == "K8");
        QCOMPARE(common->currentMachineIsK9(), family == "K9");
    }

    void familyTableIsSettable()
    {
        auto* common = Common::Instance();
        Common::setModelFamilyTable({{"X1", Common::FamilyK8}});
        common->setCurrentDeviceData(deviceWithModel("X1"));
        QVERIFY(common->currentMachineIsK8());
        common->setCurrentDeviceData(deviceWithModel("M760"));
        QVERIFY(!common->currentMachineIsK9());
        Common::resetModelFamilyTable();
        QVERIFY(common->currentMachineIsK9());
    }

    void knownDevicesAndDeviceTypes_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("vid");
        QTest::addColumn<int>("pid");
        QTest::addColumn<bool>("hid");
        QTest::newRow("0") << 0 << "M720-HID"
                           << "M720" << 0x0483 << 0x5750 << true;
        QTest::newRow("1") << 1 << "M72-HID"
                           << "M72" << 0x04E7 << 0x5818 << true;
        QTest::newRow("2") << 2 << "M760-USB"
                           << "M760" << 0x2E3C << 0x5740 << false;
        QTest::newRow("4") << 4 << "M74-USB"
                           << "M74" << 0x2E3C << 0x5730 << false;
        QTest::newRow("-1 gives a default record") << -1 << ""
                                                   << "M760" << 0 << 0 << false;
        QTest::newRow("5 gives a default record") << 5 << ""
                                                  << "M760" << 0 << 0 << false;
    }

    void knownDevicesAndDeviceTypes()
    {
        QFETCH(int, kind);
        QFETCH(QString, name);
        QFETCH(QString, model);
        QFETCH(int, vid);
        QFETCH(int, pid);
        QFETCH(bool, hid);
        const Jxen::_Jx_DEVICE_DATA d = Common::Instance()->getDeviceFromDeviceType(DEVICETYPE(kind));
        QCOMPARE(d.name, name);
        QCOMPARE(d.type, model);
        QCOMPARE(int(d.vid), vid);
        QCOMPARE(int(d.pid), pid);
        QCOMPARE(d.isHid, hid);
        QCOMPARE(d.isUsb, !name.isEmpty() && !hid);
        if (name.isEmpty())
            QVERIFY(d == Jxen::_Jx_DEVICE_DATA());
    }

    void serverDeviceListReplacesLocalList()
    {
        auto* common = Common::Instance();
        const auto local = common->getDevicesData();
        QCOMPARE(local.size(), 4);
        QCOMPARE(local.first().type, QStringLiteral("M760"));
        QCOMPARE(common->getFirstDeviceK7().type, QStringLiteral("M720"));
        QList<Jxen::_Jx_DEVICE_DATA> server{deviceWithModel("M72", "Velta Orna")};
        server.first().id = 9;
        common->setServerDeviceData(server);
        QCOMPARE(common->getDevicesData().size(), 1);
        QCOMPARE(common->getDeviceFromDeviceType(DEVICETYPE(1)).id, 9);
        common->setServerDeviceData({});
        QCOMPARE(common->getDevicesData().size(), 4);
    }

    void recentMachineRoundTripAcrossProcesses()
    {
        QFile::remove(machineFile());
        QString machine = "stale";
        Common::Instance()->deseralizeRecentUsedMachine(machine);
        QVERIFY(machine.isEmpty());
        QCOMPARE(probe({"get-machine"}), QString());

        Common::Instance()->seralizeRecentUsedMachine("Z5");
        QCOMPARE(probe({"get-machine"}), QStringLiteral("Z5"));
        probe({"set-machine", "M720"});
        Common::Instance()->deseralizeRecentUsedMachine(machine);
        QCOMPARE(machine, QStringLiteral("M720"));

        // The file is one QDataStream string in its documented place.
        QFile f(machineFile());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QDataStream in(&f);
        QString stored;
        in >> stored;
        QCOMPARE(stored, QStringLiteral("M720"));
        QVERIFY(in.atEnd());
    }

    void sharedValuesStartEmpty()
    {
        auto* common = Common::Instance();
        QCOMPARE(common->m_editorMode.load(), 0);
        QCOMPARE(common->m_editorModeSub.load(), 0);
        QVERIFY(!common->isGuide());
        QVERIFY(!common->hasToken());
        QVERIFY(!common->getMetric());
        common->setMetric(true);
        QVERIFY(common->getMetric());
        common->setMetric(false);
        common->setMainframeRect(QRect(10, 20, 300, 200));
        QCOMPARE(common->getMainframeRect(), QRect(10, 20, 300, 200));
    }

    // ---- languages --------------------------------------------------------------

    void languageNumbers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("code");
        QTest::newRow("Mervo_en_US") << "Mervo_en_US" << 1 << "en-US";
        QTest::newRow("Mervo_zh_CN") << "Mervo_zh_CN" << 7 << "zh-CN";
        QTest::newRow("zh_CN") << "zh_CN" << 7 << "zh-CN";
        QTest::newRow("Mervo_de") << "Mervo_de" << 3 << "de-DE";
        QTest::newRow("Mervo_fr") << "Mervo_fr" << 2 << "fr-FR";
        QTest::newRow("Mervo_tr") << "Mervo_tr" << 9 << "tr-TR";
        QTest::newRow("Mervo_ar is unknown") << "Mervo_ar" << 0 << "en-US";
        QTest::newRow("system") << "system" << 0 << "en-US";
        QTest::newRow("empty") << "" << 0 << "en-US";
        QTest::newRow("prefix not at start") << "xMervo_de" << 0 << "en-US";
    }

    void languageNumbers()
    {
        QFETCH(QString, name);
        QFETCH(int, type);
        QFETCH(QString, code);
        QCOMPARE(int(Common::getLanguageType(name)), type);
        QCOMPARE(Common::getLanguageStr(Common::getLanguageType(name)), code);
    }

    void helpLanguageFollowsTheUiLanguage()
    {
        JxHttp::setI18nName("zh-CN");
        QCOMPARE(Common::getHelpLang(), QStringLiteral("zh"));
        JxHttp::setI18nName("de-DE");
        QCOMPARE(Common::getHelpLang(), QStringLiteral("en"));
        JxHttp::setI18nName(QString());
    }

    // ---- mats and papers ------------------------------------------------------------

    void matsAndPapersFollowTheSeries_data()
    {
        QTest::addColumn<QString>("series");
        QTest::newRow("Lumo") << "Velta Lumo";
        QTest::newRow("Orna") << "Velta Orna";
        QTest::newRow("Pivo") << "Velta Pivo";
    }

    void matsAndPapersFollowTheSeries()
    {
        QFETCH(QString, series);
        auto* common = Common::Instance();
        common->setCurrentDeviceData(deviceWithModel("M760", series));
        const auto plates = common->getBasePlateData();
        QVERIFY(!plates.isEmpty());
        QCOMPARE(plates.first().type, QStringLiteral("None"));
        QCOMPARE(plates, common->getBasePlateData());  // same list on every call

        // Each series reads its own pair of tables (the shipped values are
        // checked row by row in tst_appbase_mat_tables).
        QCOMPARE(plates, common->getBasePlateDataOfSeries(series));
        QCOMPARE(common->getLocalPaperData(), common->getLocalPaperDataOfSeries(series));

        const auto papers = common->getLocalPaperData();
        QVERIFY(!papers.isEmpty());
        const STRUCT_PAPER_DATA paper = common->getDefaultPaperData();
        QVERIFY(!paper.name.isEmpty());
        QVERIFY(paper.width > 0);
        QCOMPARE(paper.name, QStringLiteral("A4"));  // every series marks A4 as its default
        const STRUCT_BASE_PLATE_DATA mat = common->getDefaultPlateData();
        QVERIFY(plates.contains(mat));
    }

    void defaultMatCanBeChosenByIndex()
    {
        auto* common = Common::Instance();
        const auto plates = common->getBasePlateData();
        QVERIFY(plates.size() >= 2);
        common->setDefaultPlateData(plates.size() - 1);
        QCOMPARE(common->getDefaultPlateData().type, plates.last().type);
        QCOMPARE(common->getDefultPlateType(), plates.last().type);
        // The kind without mat is told in lower case, the others as the table
        // names them.
        for (int i = 0; i < plates.size(); ++i) {
            common->setDefaultPlateData(i);
            const QString kind = plates.at(i).type;
            QCOMPARE(common->getDefultPlateType(), kind == QLatin1String("None") ? QStringLiteral("none") : kind);
        }
        QVERIFY(std::any_of(plates.begin(), plates.end(),
                            [](const STRUCT_BASE_PLATE_DATA& p) { return p.type == "None"; }));
        common->setDefaultPlateData(999);  // out of range: the table's default
        QVERIFY(plates.contains(common->getDefaultPlateData()));
        QCOMPARE(common->getPalteData(PlateStyle_None).type, QStringLiteral("None"));
        QCOMPARE(Common::StringToPlateStyle("Card"), PlateStyle_Card);
        QCOMPARE(Common::StringToPlateStyle("Multiple"), PlateStyle_Multiple);
    }

    void unknownSeriesFallsBackToLumo()
    {
        auto* common = Common::Instance();
        common->setCurrentDeviceData(deviceWithModel("Z5", "Other"));
        QCOMPARE(common->getBasePlateData(), common->getLBasePlateData());
    }

    // ---- small helpers --------------------------------------------------------

    void textHelpers()
    {
        QCOMPARE(Common::StrReplace("a-b-c", "-", ""), QStringLiteral("abc"));
        QCOMPARE(Common::StrReplace("abc", "", "x"), QStringLiteral("abc"));
        QCOMPARE(Common::formatDouble(11.214, 2), QStringLiteral("11.21"));
        QCOMPARE(Common::formatDouble(28.48, 2), QStringLiteral("28.48"));
        QCOMPARE(Common::calculateLineColor(QColor("#FFFFFF")), QColor(Qt::black));
        QCOMPARE(Common::calculateLineColor(QColor("#202020")), QColor(Qt::white));
    }

    // A size's number is written as the program's language writes numbers
    // (the default locale), never grouped.
    void formattedNumbersFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("English") << "en_US" << 11.214 << "11.21";
        QTest::newRow("German") << "de_DE" << 11.214 << "11,21";
        QTest::newRow("German, thousands") << "de_DE" << 1150.0 << "1150,00";
        QTest::newRow("Russian") << "ru_RU" << 28.48 << "28,48";
        QTest::newRow("Arabic") << "ar" << 28.48 << QString::fromUtf8("٢٨٫٤٨");
    }

    void formattedNumbersFollowTheLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(double, value);
        QFETCH(QString, text);
        const QLocale before;
        QLocale::setDefault(QLocale(locale));
        const QString shown = Common::formatDouble(value, 2);
        QLocale::setDefault(before);
        QCOMPARE(shown, text);
    }

    void crcAndVersions_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("latest");
        QTest::addColumn<bool>("newer");
        QTest::newRow("patch") << "1.10.1"
                               << "1.10.2" << true;
        QTest::newRow("numeric, not text") << "1.9.9"
                                           << "1.10.0" << true;
        QTest::newRow("same") << "1.10.1"
                              << "1.10.1" << false;
        QTest::newRow("older") << "2.0"
                               << "1.99" << false;
        QTest::newRow("missing part") << "1.2"
                                      << "1.2.0" << false;
        QTest::newRow("longer") << "1.2"
                                << "1.2.1" << true;
        QTest::newRow("prefix") << "V1.0.3"
                                << "v1.0.4" << true;
        QTest::newRow("empty current") << ""
                                       << "0.0.1" << true;
    }

    void crcAndVersions()
    {
        QFETCH(QString, current);
        QFETCH(QString, latest);
        QFETCH(bool, newer);
        QCOMPARE(StrUtil::compareVersion(current, latest), newer);
        QCOMPARE(StrUtil::calcCRC32("123456789"), QByteArray::fromHex("CBF43926"));
        QCOMPARE(StrUtil::calcCRC32(QByteArray()), QByteArray(4, '\0'));
    }

    void secretsCoverEveryIndex()
    {
        const auto secrets = Common::Instance()->getSecrets();
        QCOMPARE(secrets.size(), 16);
        for (int i = 0; i < 16; ++i)
            QVERIFY(!secrets.value(i).isEmpty());
        QCOMPARE(QSet<QString>(secrets.begin(), secrets.end()).size(), 16);
        Jxen::JxConfigManager::instance()->setValue("device/secrets/3", "configured-key");
        QCOMPARE(Common::Instance()->getSecrets().value(3), QStringLiteral("configured-key"));
        Jxen::JxConfigManager::instance()->remove("device/secrets/3");
    }

    void machineChangeIsAnnounced()
    {
        auto* common = Common::Instance();
        QSignalSpy changed(common, &Common::sig_machineChange);
        common->setCurrentDeviceData(deviceWithModel("M720", "Velta Orna"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("M720"));
        QCOMPARE(changed.at(0).at(1).toString(), QStringLiteral("Velta Orna"));
        Jxen::_Jx_DEVICE_DATA connected = deviceWithModel("M720", "Velta Orna");
        connected.isConnected = true;
        common->setCurrentDeviceData(connected);  // same model: no announcement
        QCOMPARE(changed.count(), 1);
        QVERIFY(common->getCurrentDevice().isConnected);
    }

    void svgFontsAreParsedIntoTheTable()
    {
        auto* common = Common::Instance();
        const QByteArray svg =
            "<svg xmlns='http://www.w3.org/2000/svg'><defs><font id='f' horiz-adv-x='500'>"
            "<font-face font-family='Curly' units-per-em='1000'/>"
            "<missing-glyph horiz-adv-x='300'/>"
            "<glyph unicode='a' d='M0 0L1 1'/><glyph unicode='b' d='M1 1L2 2'/>"
            "</font></defs></svg>";
        QVERIFY(common->loadSVGFontFamily("77", svg));
        const SVGFontElements font = common->getSVGFontFamilyData().value("77");
        QCOMPARE(font.value("font-face").value("font-family"), QStringLiteral("Curly"));
        QCOMPARE(font.values("glyph").size(), 2);
        QCOMPARE(font.value("missing-glyph").value("horiz-adv-x"), QStringLiteral("300"));
        QVERIFY(!common->loadSVGFontFamily("78", "<svg><rect/></svg>"));
        QVERIFY(!common->loadSVGFontFamily("79", "not xml <"));
        QVERIFY(!common->getSVGFontFamilyData().contains("78"));
        QVERIFY(!common->getSVGFontFamilyData().contains("79"));
    }

    void sharedTextsAndFiles()
    {
        auto* common = Common::Instance();
        QTemporaryDir dir;
        QVERIFY(Common::SaveFileTextToUtf8(dir.filePath("a/doc.svg"), QStringLiteral("<svg>é</svg>")));
        QCOMPARE(FileUtil::readFile(dir.filePath("a/doc.svg")), QStringLiteral("<svg>é</svg>").toUtf8());
        common->setCurrentSVGPath(dir.filePath("a/doc.svg"));
        QCOMPARE(common->getCurrentSVGPath(), dir.filePath("a/doc.svg"));
        QCOMPARE(common->getLanguageCode(), QStringLiteral("en"));
        common->setLanguageCode("zh");
        QCOMPARE(common->getLanguageCode(), QStringLiteral("zh"));
        common->setLanguageCode(QString());
        QCOMPARE(Jxen::JxConfigManager::instance()->getUnit(), QStringLiteral("mm"));
    }

    void cutReportStore()
    {
        CutReportContext::clear();
        CutReportContext::set("cut_type", "Pen");
        CutReportContext::setArray("scan_result", {"{\"x\":1}", "{\"x\":2}"});
        QCOMPARE(CutReportContext::get("cut_type"), QStringLiteral("Pen"));
        QCOMPARE(CutReportContext::getArray("scan_result").size(), 2);
        QCOMPARE(CutReportContext::parseVnAlarmInfo("E01, E07 ,;"), (QStringList{"E01", "E07"}));
        QCOMPARE(CutReportContext::get("alarm_info"), QStringLiteral("E01, E07 ,"));
        QCOMPARE(CutReportContext::toJson().size(), 4);
        CutReportContext::clear();
        QVERIFY(!CutReportContext::contains("cut_type"));
    }

    void fileHelpers()
    {
        QTemporaryDir dir;
        const QString nested = dir.filePath("a/b/c");
        QVERIFY(!FileUtil::isDirExist(nested));
        QVERIFY(FileUtil::createDir(nested));
        QVERIFY(FileUtil::isDirExist(nested));
        QVERIFY(FileUtil::writeToFile(dir.filePath("a/x.txt"), "one"));
        QVERIFY(FileUtil::writeToFile(dir.filePath("a/b/y.txt"), "two"));
        QVERIFY(!FileUtil::writeToFile(dir.filePath("a/"), "no name"));
        QStringList files;
        FileUtil::getDirFilePathList(dir.filePath("a"), files);
        QCOMPARE(files.size(), 2);
        bool ok = false;
        QCOMPARE(FileUtil::readFile(dir.filePath("a/x.txt"), &ok), QByteArray("one"));
        QVERIFY(ok);
        QVERIFY(FileUtil::deleteDir(dir.filePath("a")));
        QVERIFY(!FileUtil::isDirExist(dir.filePath("a")));
        QVERIFY(!FileUtil::isDirExist(QString()));
    }

    void deviceRecordRules()
    {
        Jxen::_Jx_DEVICE_DATA d;
        QCOMPARE(d.id, -1);
        QCOMPARE(d.type, QStringLiteral("M760"));
        QCOMPARE(d.series, QStringLiteral("Velta Lumo"));
        d.snPrefix = "E001";
        d.isConnected = true;
        d.isUsb = true;
        d.name = "M760-USB";
        d.firmwareVer = "1.2";
        Jxen::_Jx_DEVICE_DATA copy = d;
        QVERIFY(copy == d);
        copy.clearConnectionFields();
        QCOMPARE(copy.snPrefix, QStringLiteral("E001"));
        QVERIFY(!copy.isConnected);
        QVERIFY(copy.name.isEmpty() && copy.firmwareVer.isEmpty() && !copy.isUsb);
        QVERIFY(QMetaType::type("Jxen::Jx_DEVICE_DATA") != QMetaType::UnknownType);
        QVERIFY(QMetaType::type("BASE_PLATE_DATA") != QMetaType::UnknownType);
    }
};

DORVIK_TEST_CORE_MAIN(TestAppbaseState)
#include "tst_appbase_state.moc"
