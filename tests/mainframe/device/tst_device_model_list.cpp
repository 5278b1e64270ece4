#include "TestSupport.h"

#include "Common.h"
#include "DeviceMgrFixture.h"
#include "DeviceModelList.h"
#include "DownloadWorker.h"
#include "FakeHttpServer.h"
#include "JxConfigManager.h"
#include "JxDeviceMgr.h"
#include "JxHelper.h"
#include "JxPath.h"
#include "ProgramEndWorkers.h"
#include "device_manager.h"
#include "imgloader.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

using devicetest::pngBytes;
using devicetest::q;

namespace {

QString userFolder()
{
    QString folder = Jxen::JxPath::getAppUserDataPath();
    if (!folder.endsWith('/'))
        folder += '/';
    return folder;
}

}  // namespace

class TestDeviceModelList : public QObject {
    Q_OBJECT

    testsupport::FakeHttpServer server;

private slots:
    void initTestCase()
    {
        QVERIFY(server.listen());
        Jxen::JxConfigManager::instance()->setValue(QStringLiteral("server/host"), server.baseUrl());
        Jxen::JxConfigManager::instance()->setValue(QStringLiteral("server/fileHost"), server.baseUrl());
        server.route("POST", "/device/upload", testsupport::FakeResponse::json("{\"code\":0}"));
    }

    void init()
    {
        Common::Instance()->setServerDeviceData({});
        server.clearRequests();
    }

    void cleanup() { Jxen::setProgramEnded(false); }

    // One model record whose picture is served at `url`.
    static Jxen::_Jx_DEVICE_DATA pictureRecord(const QString& url, const QString& file)
    {
        Jxen::_Jx_DEVICE_DATA device;
        device.type = file;
        device.imgFileUrl = url;
        device.localImgFile = userFolder() + file;
        return device;
    }

    // The model list the manager asks for as it is made has been answered
    // (an empty one here) and its picture download is over.
    static bool settled(JxDeviceMgr& manager)
    {
        QSignalSpy updated(&manager, &JxDeviceMgr::sig_updateDeviceList);
        return testsupport::waitForSignal(updated)
               && testsupport::waitUntil([&manager] { return manager.devicePictureThreads().isEmpty(); });
    }

    void recordWebFormAndLocalModels()
    {
        const QJsonObject form = Jxen::deviceWebForm(Jxen::_Jx_DEVICE_DATA());
        QCOMPARE(form.value("id").toInt(), -1);
        QCOMPARE(form.value("type").toString(), QStringLiteral("M760"));
        QCOMPARE(form.value("series").toString(), QStringLiteral("Velta Lumo"));
        QVERIFY(form.value("pid").isDouble() && form.value("vid").isDouble());
        QCOMPARE(form.value("pid").toInt(), 0);
        QCOMPARE(form.value("serieId").toInt(), 0);
        QCOMPARE(form.keys().size(), 12);

        Jxen::_Jx_DEVICE_DATA named;
        named.name = QStringLiteral("M720-HID");
        named.pid = 0x5750;
        const QJsonObject namedForm = Jxen::deviceWebForm(named);
        for (const char* key : {"name", "localName", "deviceName"})
            QCOMPARE(namedForm.value(key).toString(), QStringLiteral("M720-HID"));
        QCOMPARE(namedForm.value("pid").toInt(), 0x5750);

        // Without a server list the compiled-in models are known, in order.
        QStringList rows;
        for (const Jxen::_Jx_DEVICE_DATA& d : Common::Instance()->getDevicesData())
            rows << QStringList{d.series, d.type, d.maker, d.snPrefix, d.imgFileUrl}.join('|');
        QCOMPARE(rows, (QStringList{"Velta Lumo|M760|Vn|E001|", "Velta Orna|M720|Zf|E003|", "Velta Orna|M72|Zf|E006|",
                                    "Velta Pivo|M74|Vn|E004|"}));
    }

    void parseReplies_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("parsed");
        QTest::addColumn<QStringList>("records");  // type|id|series|snPrefix|maker

        QTest::newRow("first of a model code wins") << q(
            "{'data':[{'id':3,'typeName':'M760','series':'Velta Lumo','snPrefix':'E001','maker':'Vn'}, {'id':4,'typeName':'M72','series':'Velta Orna'}, {'id':9,'typeName':'M760','series':'Other'}]}")
                                                    << true
                                                    << QStringList{"M760|3|Velta Lumo|E001|Vn", "M72|4|Velta Orna||"};
        QTest::newRow("missing keys: id 0, empty series")
            << q("{'data':[{'typeName':'M74'}]}") << true << QStringList{"M74|0|||"};
        QTest::newRow("no text typeName dropped")
            << q("{'data':[{'id':1},{'typeName':5},{'typeName':'M720','id':'7'}]}") << true << QStringList{"M720|0|||"};
        QTest::newRow("empty object") << QByteArray("{}") << true << QStringList();
        QTest::newRow("empty data") << q("{'data':[]}") << true << QStringList();
        QTest::newRow("data not an array") << q("{'data':{'typeName':'M760'}}") << true << QStringList();
        QTest::newRow("not JSON") << QByteArray("<html>") << false << QStringList();
        QTest::newRow("JSON array") << q("[{'typeName':'M760'}]") << false << QStringList();
    }

    void parseReplies()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, parsed);
        QFETCH(QStringList, records);
        QString error;
        const auto list = Jxen::parseServerDeviceList(body, false, &error);
        QCOMPARE(bool(list), parsed);
        if (!parsed) {
            QVERIFY(!error.isEmpty());
            return;
        }
        QStringList rows;
        for (const Jxen::_Jx_DEVICE_DATA& d : *list) {
            rows << QStringList{d.type, QString::number(d.id), d.series, d.snPrefix, d.maker}.join('|');
            QVERIFY(d.localImgFile.isEmpty());
        }
        QCOMPARE(rows, records);
    }

    void localPicturePaths_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("file");  // after the user-data folder
        QTest::newRow("file name") << "https://cdn.example/models/m760.png"
                                   << "m760.png";
        QTest::newRow("empty address") << ""
                                       << "";
        QTest::newRow("ends in a slash") << "https://cdn.example/models/"
                                         << "";
        QTest::newRow("relative") << "models/k7.jpg"
                                  << "k7.jpg";
    }

    void localPicturePaths()
    {
        QFETCH(QString, url);
        QFETCH(QString, file);
        QJsonObject entry{{"typeName", "M760"}, {"imgFileUrl", url}};
        const QByteArray body = QJsonDocument(QJsonObject{{"data", QJsonArray{entry}}}).toJson();
        const auto list = Jxen::parseServerDeviceList(body, true);
        QVERIFY(list && list->size() == 1);
        QCOMPARE(list->first().localImgFile, userFolder() + file);
        QCOMPARE(list->first().imgFileUrl, Common::Instance()->replaceHost(url));
        if (!url.isEmpty())
            QVERIFY(list->first().imgFileUrl.startsWith(server.baseUrl()));
    }

    void pictureTargets_data()
    {
        QTest::addColumn<QString>("local");
        QTest::addColumn<bool>("allowed");
        const QString folder = QStringLiteral("/data/user/");
        QTest::newRow("plain name") << folder + "m760.png" << true;
        QTest::newRow("folder itself") << folder << false;
        QTest::newRow("dot") << folder + "." << false;
        QTest::newRow("dot dot") << folder + ".." << false;
        QTest::newRow("backslash") << folder + "..\\evil.png" << false;
        QTest::newRow("nul") << folder + QString("a") + QChar(0) + "b.png" << false;
        QTest::newRow("other folder") << "/data/other/m760.png" << false;
        QTest::newRow("sub folder") << folder + "x/m760.png" << false;
    }

    void pictureTargets()
    {
        QFETCH(QString, local);
        QFETCH(bool, allowed);
        Jxen::_Jx_DEVICE_DATA device;
        device.localImgFile = local;
        QCOMPARE(!DownloadWorker::pictureTarget(device, QStringLiteral("/data/user")).isEmpty(), allowed);
    }

    void workerEndsAfterTheLastAnswer()
    {
        server.route("GET", "/img/good.png", testsupport::FakeResponse::bytes(pngBytes(), "image/png"));
        server.route("GET", "/img/junk.png", testsupport::FakeResponse::bytes("not a picture", "image/png"));
        server.route("GET", "/img/slow.png", [](const testsupport::RecordedRequest&) {
            testsupport::FakeResponse r = testsupport::FakeResponse::bytes(pngBytes(), "image/png");
            r.delayMs = 150;
            return r;
        });
        QTemporaryDir dir;
        const QString folder = dir.path() + '/';
        auto record = [&](const QString& path, const QString& file) {
            Jxen::_Jx_DEVICE_DATA d;
            d.imgFileUrl = server.baseUrl() + path;
            d.localImgFile = folder + file;
            return d;
        };
        const QList<Jxen::_Jx_DEVICE_DATA> list{record("/img/good.png", "good.png"),
                                                record("/img/missing.png", "missing.png"),
                                                record("/img/junk.png", "junk.png"), record("/img/slow.png", "..")};
        DownloadWorker worker(list, folder);
        QSignalSpy finished(&worker, &DownloadWorker::finished);
        QSignalSpy saved(&worker, &DownloadWorker::pictureSaved);
        worker.process();
        QVERIFY(finished.isEmpty());
        QVERIFY(testsupport::waitForSignal(finished, finished.count() + 1));
        QCOMPARE(server.requests("GET", "/img/slow.png").size(), 1);  // the slowest answered before the end
        QCOMPARE(finished.count(), 1);
        QCOMPARE(saved.count(), 1);
        QVERIFY(!QImage(folder + "good.png").isNull());
        QVERIFY(!QFile::exists(folder + "junk.png") && !QFile::exists(folder + "missing.png"));
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"good.png"});

        // Model pictures come from the server: one above the program's
        // picture cap is not decoded, nothing is saved.
        const int side = ImgLoader::maxSide();
        ImgLoader::setSizeCap(30, 0);
        DownloadWorker capped({record("/img/good.png", "large.png")}, folder);
        QSignalSpy cappedFinished(&capped, &DownloadWorker::finished);
        capped.process();
        QVERIFY(testsupport::waitForSignal(cappedFinished));
        ImgLoader::setSizeCap(side, 0);
        QVERIFY(!QFile::exists(folder + "large.png"));

        DownloadWorker empty({}, folder);
        QSignalSpy emptyFinished(&empty, &DownloadWorker::finished);
        empty.process();
        QCOMPARE(emptyFinished.count(), 1);
    }

    void managerStoresTheListAndFetchesPictures()
    {
        server.route("GET", "/img/m760.png", testsupport::FakeResponse::bytes(pngBytes(), "image/png"));
        server.route(
            "POST", "/device/snprefix/list",
            testsupport::FakeResponse::json(q(
                "{'data':[{'id':11,'typeName':'M760','series':'Velta Lumo', 'imgFileUrl':'https://files.example/img/m760.png'},{'id':12,'typeName':'M720', 'series':'Velta Orna','imgFileUrl':'https://files.example/img/..'}]}")));
        QFile::remove(userFolder() + "m760.png");
        JxDeviceMgr manager;
        QSignalSpy updated(&manager, &JxDeviceMgr::sig_updateDeviceList);
        QVERIFY(testsupport::waitForSignal(updated, updated.count() + 1));
        const QList<Jxen::_Jx_DEVICE_DATA> stored = Common::Instance()->getDevicesData();
        QCOMPARE(stored.size(), 2);
        QCOMPARE(stored.first().id, 11);
        QCOMPARE(stored.first().localImgFile, userFolder() + "m760.png");
        QTRY_VERIFY_WITH_TIMEOUT(!QImage(userFolder() + "m760.png").isNull(), testsupport::kDefaultWaitMs);
    }

    // Once the program's end has begun the pictures are not downloaded: no
    // thread starts and nothing is asked of the server. (The picture asked
    // for after the end is over marks that the first was not.)
    void noPictureDownloadOnceTheEndHasBegun()
    {
        server.route("POST", "/device/snprefix/list", testsupport::FakeResponse::json("{}"));
        server.route("GET", "/img/late.png", testsupport::FakeResponse::bytes(pngBytes(), "image/png"));
        server.route("GET", "/img/marker.png", testsupport::FakeResponse::bytes(pngBytes(), "image/png"));
        QFile::remove(userFolder() + "late.png");
        QFile::remove(userFolder() + "marker.png");
        JxDeviceMgr manager;
        QVERIFY(settled(manager));
        Jxen::setProgramEnded();
        manager.asyDownloadDevicePic({pictureRecord(server.baseUrl() + "/img/late.png", "late.png")});
        QVERIFY(manager.devicePictureThreads().isEmpty());
        Jxen::setProgramEnded(false);
        manager.asyDownloadDevicePic({pictureRecord(server.baseUrl() + "/img/marker.png", "marker.png")});
        QTRY_VERIFY_WITH_TIMEOUT(!QImage(userFolder() + "marker.png").isNull(), testsupport::kDefaultWaitMs);
        QTRY_VERIFY(manager.devicePictureThreads().isEmpty());
        QCOMPARE(server.requests("GET", "/img/late.png").size(), 0);
        QVERIFY(!QFile::exists(userFolder() + "late.png"));
    }

    // A download waiting for the server when the program ends: the end lets
    // its thread go and waits for it within its bound.
    void theProgramsEndLetsARunningDownloadGo()
    {
        server.route("POST", "/device/snprefix/list", testsupport::FakeResponse::json("{}"));
        server.route("GET", "/img/held.png", testsupport::FakeResponse::held());
        QFile::remove(userFolder() + "held.png");
        JxDeviceMgr manager;
        QVERIFY(settled(manager));
        manager.asyDownloadDevicePic({pictureRecord(server.baseUrl() + "/img/held.png", "held.png")});
        QTRY_COMPARE(server.requests("GET", "/img/held.png").size(), 1);
        QCOMPARE(manager.devicePictureThreads().size(), 1);
        const QString fault = testsupport::endOfProgramWaitsFor(manager.devicePictureThreads().first());
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY(manager.devicePictureThreads().isEmpty());
    }

    void managerReplyRules_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("updated");
        QTest::newRow("empty object") << QByteArray("{}") << true;
        QTest::newRow("empty data") << q("{'data':[]}") << true;
        QTest::newRow("not JSON") << QByteArray("oops") << false;
        QTest::newRow("JSON array") << QByteArray("[]") << false;
    }

    void managerReplyRules()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, updated);
        server.route("POST", "/device/snprefix/list", testsupport::FakeResponse::json(body));
        JxDeviceMgr manager;
        QSignalSpy spy(&manager, &JxDeviceMgr::sig_updateDeviceList);
        QTRY_COMPARE(server.requests("POST", "/device/snprefix/list").size(), 1);
        // A second request after the first answer: its answer is the marker
        // that the first one was handled.
        QSignalSpy listed(&manager, &JxDeviceMgr::sig_updateDeviceList);
        if (updated) {
            QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, testsupport::kDefaultWaitMs);
        } else {
            server.route("POST", "/device/snprefix/list", testsupport::FakeResponse::json("{}"));
            manager.slot_getServerDeviceInfo();
            QVERIFY(testsupport::waitForSignal(listed, listed.count() + 1));
            QCOMPARE(spy.count(), 1);  // only the second reply raised it
        }
        QCOMPARE(Common::Instance()->getDevicesData().size(), 4);  // still the compiled-in models
        QCOMPARE(server.requests("POST", "/device/snprefix/list").first().header("request_code"),
                 QByteArray("HTTP_REQUEST_DEVICE_SNPREFIX_LIST"));
    }

    void uploadBody_data()
    {
        QTest::addColumn<int>("link");  // 1 Bluetooth, 2 USB, 4 HID
        QTest::addColumn<bool>("hasAddress");
        QTest::newRow("HID") << 4 << false;
        QTest::newRow("USB") << 2 << true;
        QTest::newRow("Bluetooth") << 1 << true;
    }

    void uploadBody()
    {
        QFETCH(int, link);
        QFETCH(bool, hasAddress);
        server.route("POST", "/device/snprefix/list", testsupport::FakeResponse::json("{}"));
        JxDeviceMgr manager;
        Jxen::_Jx_DEVICE_DATA device;
        device.isUsb = link == 2;
        device.isHid = link == 4;
        device.address = QStringLiteral("AA:BB");
        device.snNumber = QStringLiteral("E001X");
        device.firmwareVer = QStringLiteral("1.2.3");
        Common::Instance()->setCurrentDeviceData(device);
        manager.uploadDeviceData();
        QTRY_COMPARE(server.requests("POST", "/device/upload").size(), 1);
        const QJsonObject body =
            QJsonDocument::fromJson(server.requests("POST", "/device/upload").first().body).object();
        QCOMPARE(body.contains("bluetoothAddress"), hasAddress);
        if (hasAddress)
            QCOMPARE(body.value("bluetoothAddress").toString(), QStringLiteral("AA:BB"));
        QCOMPARE(body.value("deviceId").toString(), QStringLiteral("E001X"));
        QCOMPARE(body.value("version").toString(), QStringLiteral("1.2.3"));
        QVERIFY(body.value("userId").isDouble());
        QCOMPARE(qint64(body.value("userId").toDouble()), Jxen::JxHelper::getUserId());
        Common::Instance()->setCurrentDeviceData(Jxen::_Jx_DEVICE_DATA());
    }
};

DORVIK_TEST_MAIN(TestDeviceModelList)
#include "tst_device_model_list.moc"
