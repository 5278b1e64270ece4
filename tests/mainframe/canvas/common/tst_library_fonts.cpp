// Library fonts to the canvas, on the worker's road and the front's GUI
// variant: the server's record, the font cache by "fontId" and update time,
// the download of the Regular file, the loader, and every failure, against
// the fake server and a temporary cache.

#include "TestSupport.h"

#include "AesBase64.h"
#include "AppConstants.h"
#include "CCosManager.h"
#include "Common.h"
#include "FakeHttpServer.h"
#include "FileUtil.h"
#include "JxConfigManager.h"
#include "FontCache.h"
#include "JxCanvasCommon.h"
#include "JxCanvasParseThread.h"
#include "WorkerThreadEnd.h"

#include <QThread>

#include <QJsonDocument>
#include <QSettings>

using testsupport::FakeHttpServer;
using testsupport::FakeResponse;

Q_DECLARE_METATYPE(testsupport::FakeResponse)

namespace {

const QString kTime = QStringLiteral("2024-05-01 10:00:00");

QByteArray fontBytes()
{
    QFile file(testsupport::sourcePath(QStringLiteral("tests/EditorView/fonts/DejaVuSansMono.ttf")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString cacheFolder(const QString& name)
{
    return fontcache::cacheRoot() + QDir::separator() + name;
}

// A cached copy of the test font under `name`, known by id and time.
void storeCopy(const QString& name, const QString& id, const QString& time)
{
    const QString folder = cacheFolder(name);
    FileUtil::createDir(folder);
    QSettings ini(folder + "/fontList.ini", QSettings::IniFormat);
    ini.setValue("fontId", id);
    ini.setValue("fontName", name);
    ini.setValue("fontUpdateTime", time);
    ini.sync();
    FileUtil::writeToFile(folder + "/Regular_1", fontcache::encipherFontFile(fontBytes()));
}

QString iniValue(const QString& name, const char* key)
{
    return QSettings(cacheFolder(name) + "/fontList.ini", QSettings::IniFormat).value(key).toString();
}

QByteArray reply(const QJsonObject& data, bool encrypt = false)
{
    QJsonObject envelope{{"ok", true}, {"code", 0}, {"encrypt", encrypt}};
    if (encrypt)
        envelope.insert("data", QString::fromLatin1(qaes::encipherToBase64(
                                    QJsonDocument(data).toJson(), Key_Req.toUtf8(), IvParameter_Req.toLatin1())));
    else
        envelope.insert("data", data);
    return QJsonDocument(envelope).toJson(QJsonDocument::Compact);
}

QJsonObject record(const QString& id, const QString& name, const QString& time, const QString& regular,
                   const QString& bold = QString())
{
    return QJsonObject{{"id", id},
                       {"name", name},
                       {"updateTime", time},
                       {"fontRegularStyleFileKey", regular},
                       {"fontBoldStyleFileKey", bold}};
}

// What the worker road sent, in order, once it has ended.
struct WorkerRun {
    QStringList seen;
    QString style;
    QSharedPointer<Node_JSON> material;
};

// The worker lives on a thread of its own, as the front runs it (its
// storage downloads block, which the GUI thread refuses); its signals are
// handled here, on the test's thread.
class WorkerThread {
public:
    WorkerThread()
    {
        qRegisterMetaType<QSharedPointer<Node_JSON>>("QSharedPointer<Node_JSON>");
        worker = new JxCanvasParseThread;
        worker->moveToThread(&thread);
        QObject::connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
        thread.start();
    }
    ~WorkerThread()
    {
        thread.quit();
        thread.wait();
    }
    template <typename Call>
    void run(Call call)
    {
        QMetaObject::invokeMethod(
            worker, [w = worker, call] { call(w); }, Qt::QueuedConnection);
    }
    JxCanvasParseThread* worker;
    QObject here;
    QThread thread;
};

WorkerRun runWorker(const QString& fontId)
{
    WorkerThread t;
    WorkerRun run;
    JxCanvasParseThread* worker = t.worker;
    QObject::connect(worker, &JxCanvasParseThread::sig_parseDataErr, &t.here, [&] { run.seen << "error"; });
    QObject::connect(worker, &JxCanvasParseThread::loadFontSuccess, &t.here, [&] { run.seen << "success"; });
    QObject::connect(
        worker, &JxCanvasParseThread::sig_fontData, &t.here,
        [&](int, const QString& jsonId, const QString& name, const QStringList& families, const QString& style, bool) {
            run.seen << "font:" + jsonId + "," + name + QStringLiteral(",%1").arg(!families.isEmpty());
            run.style = style;
        });
    QObject::connect(worker, &JxCanvasParseThread::sig_materialNodeData, &t.here,
                     [&](const QSharedPointer<Node_JSON>& node) {
                         run.seen << "material";
                         run.material = node;
                     });
    t.run([fontId](JxCanvasParseThread* w) { w->slot_parseFontJson(fontId, QString(), QString()); });
    testsupport::waitUntil([&] { return run.seen.contains("error") || run.seen.contains("success"); }, 30000);
    return run;
}

// What the front tells the page, shows and hands to the canvas, in order.
void recordFront(JxCanvasCommon& front, QStringList& seen)
{
    front.host().sendMsg = [&seen](const QString&, const QString& message, const QString& value) {
        seen << message + "=" + value;
    };
    QObject::connect(&front, &JxCanvasCommon::sig_showLoading, [&seen] { seen << "show"; });
    QObject::connect(&front, &JxCanvasCommon::sig_hideLoading, [&seen] { seen << "hide"; });
    QObject::connect(&front, &JxCanvasCommon::sigFontData,
                     [&seen](int, const QString& id, const QString&, const QStringList&, const QString&, bool) {
                         seen << "font:" + id;
                     });
}

}  // namespace

class TestLibraryFonts : public QObject {
    Q_OBJECT

    FakeHttpServer server;

private slots:
    void initTestCase()
    {
        QVERIFY(!fontBytes().isEmpty());
        QVERIFY(server.listen());
        Jxen::JxConfigManager::instance()->setValue(QStringLiteral("server/host"), server.baseUrl());
        CCosManager::instance()->setPreUrl(server.baseUrl());
        Common::Instance()->setCurrentTopic("topic-1");
        server.route("GET", "/keys/regular", FakeResponse::bytes(fontBytes()));
        server.route("GET", "/keys/shared", FakeResponse::bytes(fontBytes()));
    }

    void init()
    {
        FileUtil::deleteDir(fontcache::cacheRoot());
        FileUtil::createDir(fontcache::cacheRoot());
        server.clearRequests();
    }

    void cacheCases_data()
    {
        QTest::addColumn<QString>("cached");  // folder name of a cached copy ("" none)
        QTest::addColumn<QString>("cachedTime");
        QTest::addColumn<QJsonObject>("server");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<bool>("downloaded");
        QTest::addColumn<QString>("folderAfter");  // the font's folder afterwards ("" none)
        QTest::addColumn<QString>("style");

        const auto r = [](const QString& id, const QString& name, const QString& regular,
                          const QString& bold = QString()) { return record(id, name, kTime, regular, bold); };
        QTest::newRow("cached, same time") << "Sans" << kTime << r("F1", "Sans", "keys/regular")
                                           << QStringList{"font:F1,Sans,1", "material", "success"} << false << "Sans"
                                           << "";
        QTest::newRow("cached, one second earlier")
            << "Sans"
            << "2024-05-01 09:59:59" << r("F2", "Sans", "keys/regular")
            << QStringList{"font:F2,Sans,1", "material", "success"} << true << "Sans"
            << "Regular";
        QTest::newRow("cached, later") << "Sans"
                                       << "2024-06-01 00:00:00" << r("F3", "Sans", "keys/regular")
                                       << QStringList{"font:F3,Sans,1", "material", "success"} << false << "Sans"
                                       << "";
        QTest::newRow("cached time missing") << "Sans"
                                             << "" << r("F4", "Sans", "keys/regular")
                                             << QStringList{"font:F4,Sans,1", "material", "success"} << true << "Sans"
                                             << "Regular";
        QTest::newRow("renamed, current") << "OldSans" << kTime << r("F5", "Sans", "keys/regular")
                                          << QStringList{"font:F5,Sans,1", "material", "success"} << false << "OldSans"
                                          << "";
        QTest::newRow("renamed, outdated") << "OldSans"
                                           << "2020-01-01 00:00:00" << r("F6", "Sans", "keys/regular")
                                           << QStringList{"font:F6,Sans,1", "material", "success"} << true << "Sans"
                                           << "Regular";
        QTest::newRow("all keys empty") << ""
                                        << "" << r("F7", "Sans", "") << QStringList{"error"} << false << ""
                                        << "";
        QTest::newRow("regular empty, bold set")
            << ""
            << "" << r("F8", "Sans", "", "keys/bold") << QStringList{"error"} << false << ""
            << "";
        QTest::newRow("same key for regular and bold")
            << ""
            << "" << r("F9", "Sans", "keys/shared", "keys/shared")
            << QStringList{"font:F9,Sans,1", "material", "success"} << true << "Sans"
            << "Bold";
    }

    void cacheCases()
    {
        QFETCH(QString, cached);
        QFETCH(QString, cachedTime);
        QFETCH(QJsonObject, server);
        QFETCH(QStringList, expected);
        QFETCH(bool, downloaded);
        QFETCH(QString, folderAfter);
        QFETCH(QString, style);
        const QString id = server.value("id").toString();
        if (!cached.isEmpty())
            storeCopy(cached, id, cachedTime);
        this->server.route("POST", "/font/app/queryFileByFontId", FakeResponse::json(reply(server)));

        const WorkerRun run = runWorker(id);
        QCOMPARE(run.seen, expected);
        const int downloads = this->server.requests("GET", "/keys/regular").size()
                              + this->server.requests("GET", "/keys/shared").size()
                              + this->server.requests("GET", "/keys/bold").size();
        QCOMPARE(downloads, downloaded ? 1 : 0);
        // Only the Regular key is ever fetched.
        QCOMPARE(this->server.requests("GET", "/keys/bold").size(), 0);
        const QByteArray body = this->server.requests("POST", "/font/app/queryFileByFontId").value(0).body;
        QCOMPARE(QJsonDocument::fromJson(body).object(), QJsonObject({{"fontId", id}}));
        if (!folderAfter.isEmpty()) {
            QVERIFY(QFileInfo(cacheFolder(folderAfter)).isDir());
            QCOMPARE(iniValue(folderAfter, "fontId"), id);
        }
        if (downloaded) {
            QCOMPARE(iniValue(folderAfter, "fontUpdateTime"), kTime);
            QCOMPARE(iniValue(folderAfter, "fontName"), QStringLiteral("Sans"));
            QCOMPARE(run.style, style);
        } else if (expected.contains("error")) {
            // A failed download leaves no folder behind.
            QVERIFY(!QFileInfo::exists(cacheFolder("Sans")));
        }
        if (cached == QLatin1String("OldSans") && folderAfter == QLatin1String("Sans"))
            QVERIFY(!QFileInfo::exists(cacheFolder("OldSans")));
        if (run.material) {
            const auto* text = nodeAs<TextNode_JSON>(run.material);
            QVERIFY(text);
            QCOMPARE(text->goodsInfo.size(), 1);
            QCOMPARE(text->goodsInfo.first().id, id);
            QCOMPARE(text->goodsInfo.first().type, 2);
            QCOMPARE(text->topicInfo, QVector<QString>{"topic-1"});
        }
    }

    // Only the first cached folder with the font's id counts.
    void firstMatchingFolderCounts()
    {
        storeCopy("A", "G1", kTime);
        storeCopy("B", "G1", kTime);
        QString path;
        QCOMPARE(fontcache::checkCache("G1", "Sans", kTime, path), fontcache::CacheCheck::Current);
        const QString first = QFileInfo(fontcache::subFolders(fontcache::cacheRoot()).first()).fileName();
        QCOMPARE(QFileInfo(path).fileName(), first);
    }

    void refusedReplies_data()
    {
        QTest::addColumn<FakeResponse>("response");
        QTest::newRow("no ok") << FakeResponse::json(R"({"code":0,"data":{"id":"X","name":"Sans"}})");
        QTest::newRow("ok false") << FakeResponse::json(R"({"ok":false,"data":{"id":"X","name":"Sans"}})");
        QTest::newRow("ok as number") << FakeResponse::json(R"({"ok":1,"data":{"id":"X","name":"Sans"}})");
        QTest::newRow("not an object") << FakeResponse::json("[1]");
        QTest::newRow("data does not decipher")
            << FakeResponse::json(R"({"ok":true,"encrypt":true,"data":"bm90IGEgY2lwaGVy"})");
        FakeResponse gone = FakeResponse::bytes("gone", "text/plain");
        gone.status = 500;
        QTest::newRow("transport error") << gone;
        QTest::newRow("enciphered record without name")
            << FakeResponse::json(reply(QJsonObject{{"id", "X"}, {"name", ""}}, true));
    }

    // A refused reply ends the road and leaves the cache alone.
    void refusedReplies()
    {
        QFETCH(FakeResponse, response);
        storeCopy("Other", "Y", kTime);
        server.route("POST", "/font/app/queryFileByFontId", response);
        const WorkerRun run = runWorker("X");
        QCOMPARE(run.seen, QStringList{"error"});
        QCOMPARE(fontcache::subFolders(fontcache::cacheRoot()).size(), 1);
        QVERIFY(QFileInfo::exists(cacheFolder("Other") + "/Regular_1"));
    }

    // A name that is no safe folder name is refused: nothing is written or
    // deleted, the cache folder itself and its neighbours stay.
    void unsafeNamesAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("dot-dot") << "..";
        QTest::newRow("dot") << ".";
        QTest::newRow("separator") << "../Other";
        QTest::newRow("backslash") << "a\\b";
        QTest::newRow("control") << "Sa\nns";
    }

    void unsafeNamesAreRefused()
    {
        QFETCH(QString, name);
        storeCopy("Other", "Y", kTime);
        QFile marker(fontcache::cacheRoot() + "/../marker");
        QVERIFY(marker.open(QIODevice::WriteOnly));
        marker.close();
        server.route("POST", "/font/app/queryFileByFontId",
                     FakeResponse::json(reply(record("Z", name, kTime, "keys/regular"))));
        const WorkerRun run = runWorker("Z");
        QCOMPARE(run.seen, QStringList{"error"});
        QVERIFY(QFileInfo::exists(cacheFolder("Other") + "/Regular_1"));
        QVERIFY(QFileInfo::exists(fontcache::cacheRoot() + "/../marker"));
        QVERIFY(!QFileInfo::exists(fontcache::cacheRoot() + "/fontList.ini"));
        QCOMPARE(server.requests("GET", "/keys/regular").size(), 0);
    }

    // A cache folder that cannot be made is a failure, not a "current" cache.
    void cacheFolderCannotBeMade()
    {
        FileUtil::deleteDir(fontcache::cacheRoot());
        QVERIFY(FileUtil::writeToFile(fontcache::cacheRoot(), "a file in the way"));
        server.route("POST", "/font/app/queryFileByFontId",
                     FakeResponse::json(reply(record("W", "Sans", kTime, "keys/regular"))));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot make the folder for the font"));
        const WorkerRun run = runWorker("W");
        QCOMPARE(run.seen, QStringList{"error"});
        QVERIFY(QFileInfo(fontcache::cacheRoot()).isFile());
        QFile::remove(fontcache::cacheRoot());
    }

    // The font panel's plain download hands the bytes on unchanged.
    void plainDownloadForTheFontPanel()
    {
        WorkerThread t;
        QList<QVariantList> datas;
        QObject::connect(t.worker, &JxCanvasParseThread::sig_fontDatas, &t.here,
                         [&](const QByteArray& bytes, const QString& id, const QString& name, const QString& style) {
                             datas << QVariantList{bytes, id, name, style};
                         });
        t.run([](JxCanvasParseThread* w) {
            w->slot_downloadFontData("keys/regular", "F", "Sans", "Bold");
            w->slot_downloadFontData("keys/none", "F", "Sans", "Bold");
        });
        QVERIFY(testsupport::waitUntil([&] { return datas.count() == 2; }));
        QCOMPARE(datas.at(0).at(0).toByteArray(), fontBytes());
        QCOMPARE(datas.at(0).mid(1), (QVariantList{"F", "Sans", "Bold"}));
        QVERIFY(datas.at(1).at(0).toByteArray().isEmpty());
    }

    // The front's GUI-thread variant: the loader on a thread of its own, the
    // page told the outcome, and a failed download leaves no folder behind.
    void guiVariant()
    {
        JxCanvasCommon front;
        QStringList seen;
        recordFront(front, seen);
        front.host().drawText = [&](bool flag) { seen << QStringLiteral("drawText:%1").arg(flag); };
        server.route("POST", "/font/app/queryFileByFontId",
                     FakeResponse::json(reply(record("H1", "Gui", kTime, "keys/regular"))));
        front.onAddFontToCanvas("H1");
        QVERIFY(testsupport::waitUntil([&] { return seen.contains("hide"); }, 30000));
        QCOMPARE(seen, (QStringList{"show", "resLoadstate=1", "drawText:0", "font:H1", "hide"}));
        QVERIFY(QFileInfo::exists(cacheFolder("Gui") + "/fontList.ini"));
        QCOMPARE(server.requests("POST", "/font/app/queryFileByFontId").last().header("request_code"),
                 QByteArray("HTTP_REQUEST_CANVAS_COMMON_QUERY_FILE_BY_FONTID"));

        seen.clear();
        server.route("POST", "/font/app/queryFileByFontId",
                     FakeResponse::json(reply(record("H2", "Gone", kTime, "keys/none"))));
        front.onAddFontToCanvas("H2");
        QVERIFY(testsupport::waitUntil([&] { return seen.contains("hide"); }, 30000));
        QCOMPARE(seen, (QStringList{"show", "hide", "resLoadstate=0"}));
        QVERIFY(!QFileInfo::exists(cacheFolder("Gone")));
    }

    // Once the program's end has begun no font loader starts: the road ends
    // as a failed one (the page told, no font reaches the canvas), a folder
    // made for the download goes, and a cached copy stays.
    void guiVariantStartsNoLoaderOnceTheEndHasBegun_data()
    {
        QTest::addColumn<bool>("cached");
        QTest::newRow("downloaded") << false;
        QTest::newRow("cached") << true;
    }
    void guiVariantStartsNoLoaderOnceTheEndHasBegun()
    {
        QFETCH(bool, cached);
        if (cached)
            storeCopy("Late", "H3", kTime);
        JxCanvasCommon front;
        QStringList seen;
        recordFront(front, seen);
        server.route("POST", "/font/app/queryFileByFontId",
                     FakeResponse::json(reply(record("H3", "Late", kTime, "keys/regular"))));
        Jxen::setProgramEnded();
        front.onAddFontToCanvas("H3");
        const bool ended = testsupport::waitUntil([&] { return seen.contains("resLoadstate=0"); }, 30000);
        Jxen::setProgramEnded(false);
        QVERIFY(ended);
        QCOMPARE(seen, (QStringList{"show", "hide", "resLoadstate=0"}));
        QVERIFY(front.fontLoaderThreads().isEmpty());
        QCOMPARE(QFileInfo::exists(cacheFolder("Late")), cached);
    }
};

DORVIK_TEST_GUI_MAIN(TestLibraryFonts)
#include "tst_library_fonts.moc"
