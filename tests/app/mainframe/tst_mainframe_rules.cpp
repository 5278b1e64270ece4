#include "TestSupport.h"
#include "TrackRecorder.h"

#include "Common.h"
#include "JxHttp.h"
#include "JxMainFrame.h"
#include "JxTrack.h"
#include "SubBridge.h"
#include "jxSubWinManager.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <atomic>

// Rules of the frame that need no server, window or web page.
class TestMainFrameRules : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Dorvik-tst_mainframe_rules")); }

    void windowSize_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("available");
        QTest::addColumn<QSize>("saved");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QSize>("expected");

        // Nothing saved: the 900 x 600 default, raised to the minimum.
        QTest::newRow("2560x1440 nothing saved")
            << QSize(2560, 1440) << QSize() << QSize(900, 600) << QSize(1200, 800) << QSize(1200, 800);
        QTest::newRow("1440x900 saved as wide as screen")
            << QSize(1440, 900) << QSize() << QSize(1500, 900) << QSize(900, 600) << QSize(900, 600);
        QTest::newRow("1920x1080 saved width equals screen")
            << QSize(1920, 1080) << QSize() << QSize(1920, 1040) << QSize(900, 600) << QSize(900, 600);
        QTest::newRow("1366x768 small saved size raised")
            << QSize(1366, 768) << QSize() << QSize(800, 500) << QSize(900, 600) << QSize(900, 600);
        QTest::newRow("1920x1080 saved size kept")
            << QSize(1920, 1080) << QSize() << QSize(1200, 750) << QSize(900, 600) << QSize(1200, 750);
        QTest::newRow("3840x2160 saved below minimum")
            << QSize(3840, 2160) << QSize() << QSize(1000, 700) << QSize(1800, 1200) << QSize(1800, 1200);
        QTest::newRow("height reaches screen")
            << QSize(2560, 1440) << QSize() << QSize(1300, 1440) << QSize(1200, 800) << QSize(1200, 800);
        // Scale factors differ: each side rounds on its own.
        QTest::newRow("2560x1600 short file")
            << QSize(2560, 1600) << QSize() << QSize(0, 0) << QSize(1200, 889) << QSize(1200, 889);
        QTest::newRow("1280x720 screen smaller than default")
            << QSize(1280, 720) << QSize() << QSize(1250, 700) << QSize(900, 600) << QSize(1250, 700);
        // Smaller than the rules' minimum, the screen bounds it.
        QTest::newRow("800x600 screen") << QSize(800, 600) << QSize() << QSize(900, 600) << QSize(800, 600)
                                        << QSize(800, 600);
        // 1920 x 1080 at a scale of 2 and of 2.08 (100 dpi): the window
        // fills the height, also with a size saved at a scale of 1.
        QTest::newRow("scale 2 first start")
            << QSize(960, 540) << QSize(960, 540) << QSize(900, 600) << QSize(900, 540) << QSize(900, 540);
        QTest::newRow("scale 2.08 size saved at scale 1")
            << QSize(922, 519) << QSize(922, 518) << QSize(1200, 750) << QSize(900, 518) << QSize(900, 518);
        QTest::newRow("scale 1.5 fits") << QSize(1280, 720) << QSize(1280, 720) << QSize(900, 600) << QSize(900, 600)
                                        << QSize(900, 600);
        // A panel takes part of the screen: a saved size that fits the
        // screen but not the area beside the panel is cut to that area.
        QTest::newRow("panel below") << QSize(1920, 1080) << QSize(1920, 1040) << QSize(1600, 1060) << QSize(900, 600)
                                     << QSize(1600, 1040);
        QTest::newRow("panel beside") << QSize(1366, 768) << QSize(1300, 768) << QSize(1340, 700) << QSize(900, 600)
                                      << QSize(1300, 700);
    }

    void windowSize()
    {
        QFETCH(QSize, screen);
        QFETCH(QSize, available);
        QFETCH(QSize, saved);
        QFETCH(QSize, minimum);
        QFETCH(QSize, expected);
        QCOMPARE(JxMainFrame::minimumWindowSizeFor(screen, available), minimum);
        QCOMPARE(JxMainFrame::windowSizeFor(screen, saved, available), expected);
    }

    void languages_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("subWindowLocale");
        QTest::addColumn<QString>("webLocale");
        QTest::addColumn<QString>("label");

        const QString zh = QStringLiteral("中文");
        const QString en = QStringLiteral("英文");
        QTest::newRow("Mervo_en_US") << "Mervo_en_US"
                                     << "en_US"
                                     << "en-US" << en;
        QTest::newRow("Mervo_zh_CN") << "Mervo_zh_CN"
                                     << "zh_CN"
                                     << "zh-CN" << zh;
        QTest::newRow("Mervo_de") << "Mervo_de"
                                  << "de"
                                  << "de-DE" << en;
        QTest::newRow("Mervo_fr") << "Mervo_fr"
                                  << "fr"
                                  << "fr-FR" << en;
        QTest::newRow("Mervo_es") << "Mervo_es"
                                  << "es"
                                  << "es-ES" << en;
        QTest::newRow("Mervo_it") << "Mervo_it"
                                  << "it"
                                  << "it-IT" << en;
        QTest::newRow("Mervo_ja") << "Mervo_ja"
                                  << "ja"
                                  << "ja-JP" << en;
        QTest::newRow("Mervo_ru") << "Mervo_ru"
                                  << "ru"
                                  << "ru-RU" << en;
        QTest::newRow("Mervo_tr") << "Mervo_tr"
                                  << "tr"
                                  << "tr-TR" << en;
        QTest::newRow("Mervo_ar") << "Mervo_ar"
                                  << "ar"
                                  << "en-US" << en;
        QTest::newRow("bare zh_CN") << "zh_CN"
                                    << "zh_CN"
                                    << "zh-CN" << zh;
        QTest::newRow("Chinese of another region") << "Mervo_zh_TW"
                                                   << "zh_TW"
                                                   << "zh-CN" << en;
        QTest::newRow("Portuguese") << "pt_BR"
                                    << "pt_BR"
                                    << "en-US" << en;
        QTest::newRow("two codes: table order wins") << "es_de"
                                                     << "es_de"
                                                     << "de-DE" << en;
        QTest::newRow("tr before nothing, ru before tr") << "tr_ru"
                                                         << "tr_ru"
                                                         << "ru-RU" << en;
        QTest::newRow("codes are case-sensitive") << "Mervo_DE"
                                                  << "DE"
                                                  << "en-US" << en;
        QTest::newRow("prefix not at the start kept") << "xMervo_de"
                                                      << "xMervo_de"
                                                      << "de-DE" << en;
        QTest::newRow("prefix case-sensitive") << "mervo_fr"
                                               << "mervo_fr"
                                               << "fr-FR" << en;
    }

    void languages()
    {
        QFETCH(QString, name);
        QFETCH(QString, subWindowLocale);
        QFETCH(QString, webLocale);
        QFETCH(QString, label);

        QCOMPARE(JxMainFrame::webLocaleFor(name), webLocale);
        QCOMPARE(JxMainFrame::analyticsLabelFor(name), label);

        JxMainFrame* frame = JxMainFrame::install();
        testsupport::TrackRecorder::clear();
        QSignalSpy changed(frame, &JxMainFrame::i18nNameChange);
        frame->setI18nName(name);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(frame->i18nName(), name);
        QCOMPARE(frame->m_i18nName, name);
        QCOMPARE(jxSubWinManager::instance()->getSubBridge()->currentLocale(), subWindowLocale);
        QCOMPARE(JxHttp::getI18nName(), webLocale);
        const std::vector<std::string> calls = testsupport::TrackRecorder::calls();
        QCOMPARE(int(calls.size()), 1);
        QCOMPARE(QString::fromStdString(calls.front()), QStringLiteral("updateLanguage:") + label);
    }

    void languageText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("language");
        QTest::newRow("Mervo_zh_CN") << "Mervo_zh_CN"
                                     << "zh-CN";
        QTest::newRow("Mervo_en_US") << "Mervo_en_US"
                                     << "en-US";
        QTest::newRow("Mervo_de") << "Mervo_de"
                                  << "de-DE";
        QTest::newRow("Mervo_ja") << "Mervo_ja"
                                  << "ja-JP";
        QTest::newRow("Mervo_ar: no language of its own") << "Mervo_ar"
                                                          << "en-US";
        QTest::newRow("empty") << ""
                               << "en-US";
    }

    void languageText()
    {
        QFETCH(QString, name);
        QFETCH(QString, language);
        JxMainFrame* frame = JxMainFrame::install();
        frame->setI18nName(name);
        QCOMPARE(frame->getLanguage(), language);
        // The language text and the web locale agree for every translation.
        QCOMPARE(frame->getLanguage(), JxMainFrame::webLocaleFor(name));
    }

    void visitorPayload_data()
    {
        QTest::addColumn<QString>("uuid");
        QTest::addColumn<qint64>("serverMs");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("typical") << "0f1e2d3c4b5a69788796a5b4c3d2e1f0" << qint64(1765950000123)
                                 << QByteArray(
                                        "{\"type\":7,\"udid\":\"0f1e2d3c4b5a69788796a5b4c3d2e1f0\"}*1765950000123");
        QTest::newRow("small time") << "abc" << qint64(1000) << QByteArray("{\"type\":7,\"udid\":\"abc\"}*1000");
        QTest::newRow("quote escaped") << "a\"b" << qint64(5) << QByteArray("{\"type\":7,\"udid\":\"a\\\"b\"}*5");
    }

    void visitorPayload()
    {
        QFETCH(QString, uuid);
        QFETCH(qint64, serverMs);
        QFETCH(QByteArray, expected);
        const QByteArray payload = JxMainFrame::visitorPayload(uuid, serverMs);
        QCOMPARE(payload, expected);
        QVERIFY(!payload.contains(' '));
        QVERIFY(!payload.contains('\n'));
    }

    void subGuide_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");  // compact JSON of step -> object

        QTest::newRow("number and word keys") << "{\"2\":{\"a\":1},\"x\":{\"b\":2}}"
                                              << "{\"0\":{\"b\":2},\"2\":{\"a\":1}}";
        QTest::newRow("member not an object") << "{\"3\":5}"
                                              << "{\"3\":{}}";
        QTest::newRow("array") << "[{\"a\":1}]"
                               << "{}";
        QTest::newRow("broken") << "{\"2\":"
                                << "{}";
        QTest::newRow("empty text") << ""
                                    << "{}";
        QTest::newRow("hex key is not a number") << "{\"0x4\":{\"c\":3}}"
                                                 << "{\"0\":{\"c\":3}}";
    }

    void subGuide()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        JxMainFrame* frame = JxMainFrame::install();
        frame->m_subGuideSteps.clear();
        frame->addSubGuide(text);
        QJsonObject got;
        const QMap<int, QJsonObject> steps = frame->subGuideSteps();
        for (auto it = steps.begin(); it != steps.end(); ++it)
            got.insert(QString::number(it.key()), it.value());
        QCOMPARE(QString::fromUtf8(QJsonDocument(got).toJson(QJsonDocument::Compact)), expected);
    }

    void subGuideReplacesOnlyItsStep()
    {
        JxMainFrame* frame = JxMainFrame::install();
        frame->m_subGuideSteps.clear();
        frame->addSubGuide("{\"1\":{\"a\":1},\"2\":{\"b\":2}}");
        frame->addSubGuide("{\"2\":{\"c\":3}}");
        frame->addSubGuide("[1,2]");
        QCOMPARE(frame->m_subGuideSteps.size(), 2);
        QCOMPARE(frame->m_subGuideSteps.value(1).value("a").toInt(), 1);
        QCOMPARE(frame->m_subGuideSteps.value(2).value("c").toInt(), 3);
        QVERIFY(!frame->m_subGuideSteps.value(2).contains("b"));
    }

    void deviceText()
    {
        Jxen::_Jx_DEVICE_DATA device;
        device.id = 42;
        device.name = QStringLiteral("My cutter");
        device.maker = QStringLiteral("MK");
        device.serieId = 3;
        device.series = QStringLiteral("Velta Lumo");
        device.type = QStringLiteral("M760");
        device.pid = 0x5740;
        device.vid = 0x2E3C;
        device.address = QStringLiteral("AA:BB");
        device.firmwareVer = QStringLiteral("M760_V1.2.3");
        const Jxen::_Jx_DEVICE_DATA before = Common::Instance()->getCurrentDevice();
        Common::Instance()->setCurrentDeviceData(device);

        const QString text = JxMainFrame::install()->getDevice();
        Common::Instance()->setCurrentDeviceData(before);

        QVERIFY2(text.contains(QStringLiteral("\n    \"")), qPrintable(text));  // indented
        const QJsonObject object = QJsonDocument::fromJson(text.toUtf8()).object();
        QStringList keys = object.keys();
        keys.sort();
        QStringList expectedKeys{"id",   "localName", "maker", "name",    "serieId",    "series",
                                 "type", "pid",       "vid",   "address", "deviceName", "firmwareVer"};
        expectedKeys.sort();
        QCOMPARE(keys, expectedKeys);
        QCOMPARE(object.value("id").toInt(), 42);
        QCOMPARE(object.value("localName").toString(), device.name);
        QCOMPARE(object.value("name").toString(), device.name);
        QCOMPARE(object.value("deviceName").toString(), device.name);
        QCOMPARE(object.value("maker").toString(), QStringLiteral("MK"));
        QCOMPARE(object.value("serieId").toInt(), 3);
        QCOMPARE(object.value("series").toString(), QStringLiteral("Velta Lumo"));
        QCOMPARE(object.value("type").toString(), QStringLiteral("M760"));
        QCOMPARE(object.value("pid").toInt(), 0x5740);
        QCOMPARE(object.value("vid").toInt(), 0x2E3C);
        QCOMPARE(object.value("address").toString(), QStringLiteral("AA:BB"));
        QCOMPARE(object.value("firmwareVer").toString(), QStringLiteral("M760_V1.2.3"));
        QVERIFY(object.value("pid").isDouble());
    }

    void moveFile()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        JxMainFrame* frame = JxMainFrame::install();
        auto write = [](const QString& path, const QByteArray& data) {
            QFile f(path);
            return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
        };
        auto read = [](const QString& path) {
            QFile f(path);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };

        // Missing source.
        QVERIFY(!frame->moveFile(dir.filePath("missing.txt"), dir.filePath("out")));
        QVERIFY(!QFileInfo::exists(dir.filePath("out")));

        // Missing folder (with a missing parent) is created.
        QVERIFY(write(dir.filePath("a.txt"), "A"));
        QVERIFY(frame->moveFile(dir.filePath("a.txt"), dir.filePath("out/deeper")));
        QVERIFY(!QFileInfo::exists(dir.filePath("a.txt")));
        QCOMPARE(read(dir.filePath("out/deeper/a.txt")), QByteArray("A"));

        // A file of that name in the folder: refused, both files untouched.
        QVERIFY(write(dir.filePath("a.txt"), "new"));
        QVERIFY(!frame->moveFile(dir.filePath("a.txt"), dir.filePath("out/deeper")));
        QCOMPARE(read(dir.filePath("a.txt")), QByteArray("new"));
        QCOMPARE(read(dir.filePath("out/deeper/a.txt")), QByteArray("A"));

        // The folder cannot be created (a file is in the way).
        QVERIFY(write(dir.filePath("blocker"), "x"));
        QVERIFY(!frame->moveFile(dir.filePath("a.txt"), dir.filePath("blocker/sub")));
        QCOMPARE(read(dir.filePath("a.txt")), QByteArray("new"));
    }

    void printerWarmUpStopsWhenQuitting()
    {
        std::atomic<bool>& quitting = JxMainFrame::quittingFlag();
        const bool before = quitting.load();
        quitting.store(false);
        QStringList visited;
        const int count = JxMainFrame::warmUpPrinters({"p1", "p2", "p3"}, [&](const QString& name) {
            visited << name;
            if (name == QLatin1String("p2"))
                quitting.store(true);
        });
        QCOMPARE(count, 2);
        QCOMPARE(visited, QStringList({"p1", "p2"}));
        QCOMPARE(JxMainFrame::warmUpPrinters({"p4"}, [&](const QString& name) { visited << name; }), 0);
        quitting.store(false);
        QCOMPARE(JxMainFrame::warmUpPrinters({"p4"}, [&](const QString& name) { visited << name; }), 1);
        quitting.store(before);
    }
};

DORVIK_TEST_MAIN(TestMainFrameRules)
#include "tst_mainframe_rules.moc"
