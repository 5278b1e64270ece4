// The asset file services against a fake object storage and support API:
// cache names, payload tests, the reply helpers, the two download roads, the
// enciphered cache (hit, too short, corrupt, cleared), one answer per
// request and the failure texts.

#include "AssetTestSupport.h"

#include "AesBase64.h"
#include "AppConstants.h"
#include "ElementFileService.h"
#include "FontFileService.h"
#include "FileUtil.h"
#include "JxAccountManager.h"
#include "JxPath.h"
#include "ShapeFileService.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QThreadPool>

using testsupport::FakeResponse;

namespace {

QString md5(const QString& key)
{
    return QString::fromLatin1(QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Md5).toHex());
}

QByteArray decipheredFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return qaes::decipherFromBase64(file.readAll(), Key_Font.toLatin1(), IvParameter_Font.toLatin1());
}

QByteArray fontBytes()
{
    QFile file(testsupport::sourcePath(QStringLiteral("tests/EditorView/fonts/DejaVuSansMono.ttf")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Nothing of the downloads is left: no task of the pool runs, and what the
// ended ones posted back has been handled without starting another.
bool downloadsSettled()
{
    QThreadPool* pool = QThreadPool::globalInstance();
    for (int round = 0; round < 100; ++round) {
        if (!testsupport::waitUntil([pool] { return pool->activeThreadCount() == 0; }))
            return false;
        if (!testsupport::settlePosted())
            return false;
        if (pool->activeThreadCount() == 0)
            return true;
    }
    return false;
}

}  // namespace

class TestZ5AssetFiles : public QObject {
    Q_OBJECT
private:
    testsupport::FakeHttpServer m_server;
    QString m_supportKey;  // the fileKey the support API was last asked for

    int cosRequests(const QString& key) const { return m_server.requests("GET", "/cos/" + key).size(); }
    int supportRequests() const { return m_server.requests("GET", QStringLiteral("/support/file/downLoad")).size(); }
    void supportAnswers(const FakeResponse& response)
    {
        m_server.route("GET", QStringLiteral("/support/file/downLoad"),
                       [this, response](const testsupport::RecordedRequest& request) {
                           m_supportKey = request.query.queryItemValue(QStringLiteral("fileKey"), QUrl::FullyDecoded);
                           return response;
                       });
    }

    // Asks for a shape that cannot be delivered: the failure's user text
    // (empty when the shape came).
    QString failedShape(const QString& key)
    {
        ShapeFileService service;
        QSignalSpy ready(&service, &ShapeFileService::shapeReady);
        QSignalSpy failed(&service, &ShapeFileService::shapeFailed);
        service.ensureShape(key, QString());
        if (!testsupport::waitUntil([&] { return ready.count() + failed.count() > 0; }) || !ready.isEmpty())
            return QString();
        return failed.front().at(0).toString() == key ? failed.front().at(1).toString() : QString();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.listen());
        assettest::useServer(m_server);
    }
    void init()
    {
        m_server.clearRoutes();
        m_server.clearRequests();
        m_supportKey.clear();
        Jxen::JxConfigManager::instance()->remove(QStringLiteral("assets/supportDownloadTimeoutMs"));
        ShapeFileService::clearLocalCaches();
        ElementFileService::clearLocalCaches();
    }

    void cacheNames_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("name");
        QTest::newRow("last segment") << "shape"
                                      << "a/b/c.svg"
                                      << "c.svg";
        QTest::newRow("shape without dot") << "shape"
                                           << "a/b/noext"
                                           << "noext.svg";
        QTest::newRow("element without dot") << "element"
                                             << "noext"
                                             << "noext.png";
        QTest::newRow("font without dot") << "font"
                                          << "a/noext"
                                          << "noext";
        QTest::newRow("empty segment") << "shape"
                                       << "a/b/" << md5("a/b/") + ".svg";
        QTest::newRow("font, empty segment") << "font"
                                             << "fonts/" << md5("fonts/") + ".ttf";
        QTest::newRow("dot dot") << "element"
                                 << "x/.." << md5("x/..") + ".png";
        QTest::newRow("dot") << "font"
                             << "x/." << md5("x/.") + ".ttf";
        QTest::newRow("backslashes") << "element"
                                     << "a\\..\\b.png"
                                     << "a_.._b.png";
    }
    void cacheNames()
    {
        QFETCH(QString, kind);
        QFETCH(QString, key);
        QFETCH(QString, name);
        const QString data = Jxen::JxPath::getAppDataPath();
        QString path;
        QString folder;
        if (kind == "shape") {
            path = ShapeFileService::localPathForFileKey(key);
            folder = data + "/shape/Z5_downloadShapes";
        } else if (kind == "element") {
            path = ElementFileService::localPathForFileKey(key);
            folder = data + "/element/Z5_downloadElements";
        } else {
            path = FontFileService::localPathForFileKey(key);
            folder = data + "/font/Z5_downloadFonts";
        }
        QCOMPARE(path, folder + "/" + name);
        QVERIFY(QFileInfo(folder).isDir());
        QCOMPARE(QFileInfo(path).absolutePath(), folder);
    }

    void payloadTests_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("accepted");
        const QByteArray svg = assettest::svgBytes();
        QTest::newRow("svg") << "shape" << svg << true;
        QTest::newRow("svg after blanks, upper case") << "shape" << QByteArray("\n\t  <SVG width='1'></SVG>") << true;
        QTest::newRow("xml prolog") << "shape" << QByteArray("<?xml version=\"1.0\"?><svg/>") << true;
        QTest::newRow("svg behind a byte-order mark") << "shape"
                                                      << "\xef\xbb\xbf" + svg << true;
        QTest::newRow("svg too far in") << "shape"
                                        << "\xef\xbb\xbf" + QByteArray(300, 'x') + svg << false;
        QTest::newRow("svg, too short") << "shape" << QByteArray("<svg/>") << false;
        QTest::newRow("json object") << "shape" << QByteArray("  {\"svg\":\"<svg></svg>\"}") << false;
        QTest::newRow("blank") << "shape" << QByteArray(40, ' ') << false;
        QTest::newRow("png") << "element" << assettest::pngBytes() << true;
        QTest::newRow("jpeg signature") << "element" << QByteArray("\xff\xd8\xff\xe0") + QByteArray(20, 'x') << true;
        QTest::newRow("gif") << "element" << QByteArray("GIF89a") + QByteArray(20, 'x') << true;
        QTest::newRow("bmp") << "element" << QByteArray("BM") + QByteArray(20, 'x') << true;
        QTest::newRow("webp") << "element" << QByteArray("RIFF\x10\0\0\0WEBPVP8 ", 16) + QByteArray(8, 'x') << true;
        QTest::newRow("read by the image reader") << "element" << QByteArray("P1\n2 2\n0 1\n1 0\n   ") << true;
        QTest::newRow("no picture") << "element" << QByteArray(40, 'x') << false;
        QTest::newRow("font, 63 bytes") << "font"
                                        << "OTTO" + QByteArray(59, 'x') << false;
        QTest::newRow("font, 64 bytes") << "font"
                                        << "OTTO" + QByteArray(60, 'x') << true;
        QTest::newRow("truetype") << "font" << QByteArray("\0\1\0\0", 4) + QByteArray(60, 'x') << true;
        QTest::newRow("woff2") << "font"
                               << "wOF2" + QByteArray(60, 'x') << true;
        QTest::newRow("collection alone") << "font"
                                          << "ttcf" + QByteArray(60, 'x') << false;
        QTest::newRow("zip") << "font" << QByteArray("PK\x03\x04", 4) + QByteArray(60, 'x') << true;
        QTest::newRow("zip end record") << "font" << QByteArray("PK\x05\x06", 4) + QByteArray(60, 'x') << true;
        QTest::newRow("not a zip") << "font" << QByteArray("PK\x01\x02", 4) + QByteArray(60, 'x') << false;
        QTest::newRow("font behind json") << "font"
                                          << " {" + QByteArray("OTTO") + QByteArray(60, 'x') << false;
    }
    void payloadTests()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, accepted);
        if (kind == "shape")
            QCOMPARE(ShapeFileService::isValidShapePayload(bytes), accepted);
        else if (kind == "element")
            QCOMPARE(ElementFileService::isValidImagePayload(bytes), accepted);
        else
            QCOMPARE(FontFileService::isValidFontPayload(bytes), accepted);
    }

    void replyHelpers()
    {
        QCOMPARE(ShapeFileService::jsonErrorMessage("oops"), QStringLiteral("invalid json response"));
        QCOMPARE(ShapeFileService::jsonErrorMessage(R"({"ok":false,"msg":"gone"})"), QStringLiteral("gone"));
        QCOMPARE(ElementFileService::jsonErrorMessage(R"({"ok":false,"msg":"","code":404})"),
                 QStringLiteral("server code=404"));
        QCOMPARE(ElementFileService::jsonErrorMessage(R"({"code":"x"})"), QStringLiteral("server code=0"));
        QCOMPARE(ShapeFileService::jsonErrorMessage("{}"), QStringLiteral("json response is not an svg"));
        QCOMPARE(FontFileService::jsonErrorMessage("{}"), QStringLiteral("json response is not a font"));
        QVERIFY(ShapeFileService::looksLikeJsonObject(" \r\n{"));
        QVERIFY(!ShapeFileService::looksLikeJsonObject("  "));

        const QByteArray png = assettest::pngBytes();
        const QByteArray wrappedPng =
            QJsonDocument(QJsonObject{{"ok", true}, {"data", QString::fromLatin1(png.toBase64())}}).toJson();
        const QByteArray wrappedSvg =
            QJsonDocument(QJsonObject{{"ok", true}, {"data", QString::fromUtf8(assettest::svgBytes())}}).toJson();
        QCOMPARE(ElementFileService::tryDecodeApiDataField(wrappedPng), png);
        QCOMPARE(ShapeFileService::tryDecodeApiDataField(wrappedSvg), assettest::svgBytes());
        QVERIFY(ElementFileService::tryDecodeApiDataField(wrappedSvg).isEmpty());
        QVERIFY(ElementFileService::tryDecodeApiDataField(R"({"ok":"true","data":"iVBORw0KGgo="})").isEmpty());
        const QByteArray font = fontBytes();
        QCOMPARE(FontFileService::tryDecodeApiDataField(
                     QJsonDocument(QJsonObject{{"ok", true}, {"data", QString::fromLatin1(font.constData(), 200)}})
                         .toJson()),
                 font.left(200));
    }

    void anEmptyKeyFailsAtOnce()
    {
        ShapeFileService service;
        QSignalSpy failed(&service, &ShapeFileService::shapeFailed);
        service.ensureShape(QString(), QStringLiteral("name"));
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.front().at(1).toString(), assettest::loadText());
        QCOMPARE(m_server.requestCount(), 0);
    }

    void objectStorageDeliversAndTheCacheServesAgain()
    {
        const QByteArray png = assettest::pngBytes();
        m_server.route("GET", QStringLiteral("/cos/elements/e1.png"), FakeResponse::bytes(png, "image/png"));
        ElementFileService service;
        QSignalSpy ready(&service, &ElementFileService::imageReady);
        QSignalSpy failed(&service, &ElementFileService::imageFailed);
        service.ensureImage(QStringLiteral("elements/e1.png"), QStringLiteral("Star"));
        // Asked again while it downloads: the first request's signal answers.
        service.ensureImage(QStringLiteral("elements/e1.png"), QStringLiteral("Other"));
        QVERIFY(service.isPending(QStringLiteral("elements/e1.png")));
        QVERIFY(testsupport::waitForSignal(ready));
        QVERIFY(downloadsSettled());
        QCOMPARE(ready.count(), 1);
        QCOMPARE(failed.count(), 0);
        QCOMPARE(ready.front().at(1).toByteArray(), png);
        QCOMPARE(ready.front().at(2).toString(), QStringLiteral("Star"));
        QCOMPARE(cosRequests("elements/e1.png"), 1);
        QCOMPARE(supportRequests(), 0);
        const QString path = ElementFileService::localPathForFileKey(QStringLiteral("elements/e1.png"));
        QCOMPARE(decipheredFile(path), png);

        // From the enciphered cache, without a request.
        assettest::LogLines log;
        ElementFileService again;
        QSignalSpy againReady(&again, &ElementFileService::imageReady);
        again.ensureImage(QStringLiteral("elements/e1.png"), QString());
        QCOMPARE(againReady.count(), 1);
        QCOMPARE(againReady.front().at(1).toByteArray(), png);
        QCOMPARE(againReady.front().at(2).toString(), QString());
        QCOMPARE(cosRequests("elements/e1.png"), 1);
        QCOMPARE(log.containing("[ElementFileService] encrypted cache hit").size(), 1);

        // The next start of the editor empties the cache: downloaded again.
        ElementFileService::clearLocalCaches();
        QVERIFY(!QFile::exists(path));
        again.ensureImage(QStringLiteral("elements/e1.png"), QString());
        QVERIFY(testsupport::waitForSignal(againReady, 2));
        QCOMPARE(cosRequests("elements/e1.png"), 2);
    }

    void theSupportApiIsTheSecondRoad_data()
    {
        QTest::addColumn<QByteArray>("cos");
        QTest::addColumn<QByteArray>("support");
        QTest::addColumn<bool>("shape");
        QTest::addColumn<bool>("delivered");
        const QByteArray svg = assettest::svgBytes();
        const QByteArray png = assettest::pngBytes();
        QTest::newRow("raw svg") << QByteArray("garbage from storage") << svg << true << true;
        QTest::newRow("svg text in data")
            << QByteArray() << QJsonDocument(QJsonObject{{"ok", true}, {"data", QString::fromUtf8(svg)}}).toJson()
            << true << true;
        QTest::newRow("base64 png in data")
            << QByteArray(R"({"code":500,"msg":"no such key"})")
            << QJsonDocument(QJsonObject{{"ok", true}, {"data", QString::fromLatin1(png.toBase64())}}).toJson() << false
            << true;
        QTest::newRow("svg text in data is no element")
            << QByteArray() << QJsonDocument(QJsonObject{{"ok", true}, {"data", QString::fromUtf8(svg)}}).toJson()
            << false << false;
    }
    void theSupportApiIsTheSecondRoad()
    {
        QFETCH(QByteArray, cos);
        QFETCH(QByteArray, support);
        QFETCH(bool, shape);
        QFETCH(bool, delivered);
        const QString key = shape ? QStringLiteral("shapes/s1.svg") : QStringLiteral("elements/p1.png");
        m_server.route("GET", "/cos/" + key, FakeResponse::bytes(cos));
        supportAnswers(FakeResponse::bytes(support));
        Jxen::JxAccountManager::Instance()->setAccountToken(QStringLiteral("token-1"));
        QByteArray bytes;
        QString failure;
        bool answered = false;
        ShapeFileService shapes;
        ElementFileService elements;
        const auto onReady = [&](const QString&, const QByteArray& payload, const QString&) {
            bytes = payload;
            answered = true;
        };
        const auto onFailed = [&](const QString&, const QString& text) {
            failure = text;
            answered = true;
        };
        connect(&shapes, &ShapeFileService::shapeReady, this, onReady);
        connect(&shapes, &ShapeFileService::shapeFailed, this, onFailed);
        connect(&elements, &ElementFileService::imageReady, this, onReady);
        connect(&elements, &ElementFileService::imageFailed, this, onFailed);
        if (shape)
            shapes.ensureShape(key, QStringLiteral("Shape"));
        else
            elements.ensureImage(key, QStringLiteral("Element"));
        QVERIFY(testsupport::waitUntil([&] { return answered; }));
        Jxen::JxAccountManager::Instance()->setAccountToken(QString());
        QCOMPARE(m_supportKey, key);
        QCOMPARE(m_server.requests("GET", QStringLiteral("/support/file/downLoad")).last().header("token"),
                 QByteArray("token-1"));
        const QString path =
            shape ? ShapeFileService::localPathForFileKey(key) : ElementFileService::localPathForFileKey(key);
        if (delivered) {
            QVERIFY(!bytes.isEmpty());
            QCOMPARE(decipheredFile(path), bytes);
        } else {
            QCOMPARE(failure, assettest::loadText());
            QVERIFY(!QFile::exists(path));
        }
    }

    // The support API's request carries the login token: it goes over TLS
    // even where plain HTTP is the server's other scheme, and no request of
    // the service carries the token over plain HTTP.
    void theTokenGoesOnlyOverTls()
    {
        if (!m_server.enableTls())
            QSKIP("TLS is not available to Qt here");
        Jxen::JxConfigManager* config = Jxen::JxConfigManager::instance();
        config->setValue(QStringLiteral("server/host"), m_server.tlsBaseUrl());
        config->remove(QStringLiteral("http/plainHttpTestHost"));
        const QString key = QStringLiteral("shapes/tls.svg");
        m_server.route("GET", "/cos/" + key, FakeResponse::bytes("garbage from storage"));
        supportAnswers(FakeResponse::bytes(assettest::svgBytes()));
        Jxen::JxAccountManager::Instance()->setAccountToken(QStringLiteral("token-tls-5"));
        ShapeFileService shapes;
        QSignalSpy ready(&shapes, &ShapeFileService::shapeReady);
        shapes.ensureShape(key, QStringLiteral("Shape"));
        const bool answered = testsupport::waitForSignal(ready);
        Jxen::JxAccountManager::Instance()->setAccountToken(QString());
        assettest::useServer(m_server);
        config->setValue(QStringLiteral("http/plainHttpTestHost"), QStringLiteral("127.0.0.1"));
        QVERIFY(answered);
        const QList<testsupport::RecordedRequest> support =
            m_server.requests("GET", QStringLiteral("/support/file/downLoad"));
        QCOMPARE(support.size(), 1);
        QVERIFY(support.first().tls);
        QCOMPARE(support.first().header("token"), QByteArray("token-tls-5"));
        for (const testsupport::RecordedRequest& request : m_server.requests())
            QVERIFY2(request.tls || request.header("token").isEmpty(), qPrintable(request.path));
    }

    void failuresNameTheirReason_data()
    {
        QTest::addColumn<QByteArray>("cos");
        QTest::addColumn<int>("support");  // 0 dropped, 1 refused with msg, 2 code, 3 unrecognised, 4 late
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("network");
        QTest::newRow("support api http error") << QByteArray() << 0 << "" << true;
        QTest::newRow("support api message") << QByteArray(R"({"msg":"storage says no"})") << 1 << "file gone" << false;
        QTest::newRow("support api code") << QByteArray() << 2 << "server code=404" << false;
        QTest::newRow("unrecognised") << QByteArray("x") << 3 << "support api returned unrecognized payload (5 bytes)"
                                      << false;
        QTest::newRow("time-out") << QByteArray() << 4 << "support api download failed" << false;
    }
    void failuresNameTheirReason()
    {
        QFETCH(QByteArray, cos);
        QFETCH(int, support);
        QFETCH(QString, reason);
        QFETCH(bool, network);
        const QString key = QStringLiteral("shapes/broken.svg");
        m_server.route("GET", "/cos/" + key, FakeResponse::bytes(cos));
        FakeResponse answer;
        switch (support) {
        case 0: answer = FakeResponse::dropped(); break;
        case 1: answer = FakeResponse::json(R"({"ok":false,"msg":"file gone"})"); break;
        case 2: answer = FakeResponse::json(R"({"ok":false,"msg":"","code":404})", 404); break;
        case 3: answer = FakeResponse::bytes("hello"); break;
        default:
            answer = FakeResponse::bytes(assettest::svgBytes());
            answer.delayMs = 600000;
            Jxen::JxConfigManager::instance()->setValue(QStringLiteral("assets/supportDownloadTimeoutMs"), 200);
        }
        supportAnswers(answer);
        assettest::LogLines log;
        QCOMPARE(failedShape(key), network ? assettest::networkText() : assettest::loadText());
        const QStringList lines = log.containing(QStringLiteral("[ShapeFileService] fail fileKey="));
        QCOMPARE(lines.size(), 1);
        if (!reason.isEmpty())
            QVERIFY2(lines.front().endsWith(reason), qPrintable(lines.front()));
        QVERIFY(!QFile::exists(ShapeFileService::localPathForFileKey(key)));
    }

    void shortAndCorruptCacheFilesAreDownloadedAgain_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("corrupt");
        QTest::newRow("64 bytes") << QByteArray(64, 'A') << false;
        QTest::newRow("no ciphertext") << QByteArray(200, '!') << true;
        QByteArray wrongPayload;
        assetfiles::encipherCacheFile(R"({"svg": "<svg></svg>", "padding": "................"})",
                                      ShapeFileService::localPathForFileKey(QStringLiteral("tmp/w.svg")), nullptr);
        QFile written(ShapeFileService::localPathForFileKey(QStringLiteral("tmp/w.svg")));
        if (written.open(QIODevice::ReadOnly))
            wrongPayload = written.readAll();
        QTest::newRow("json inside") << wrongPayload << true;
    }
    void shortAndCorruptCacheFilesAreDownloadedAgain()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, corrupt);
        const QString key = QStringLiteral("shapes/cached.svg");
        const QString path = ShapeFileService::localPathForFileKey(key);
        QVERIFY(FileUtil::writeToFile(path, content));
        m_server.route("GET", "/cos/" + key, FakeResponse::bytes(assettest::svgBytes()));
        assettest::LogLines log;
        ShapeFileService service;
        QSignalSpy ready(&service, &ShapeFileService::shapeReady);
        service.ensureShape(key, QString());
        QVERIFY(testsupport::waitForSignal(ready));
        QCOMPARE(cosRequests(key), 1);
        QCOMPARE(log.containing(QStringLiteral("encrypted cache corrupt, re-download:")).size(), corrupt ? 1 : 0);
        QCOMPARE(decipheredFile(path), assettest::svgBytes());
    }

    void aCacheFileThatCannotBeWrittenFailsTheShape()
    {
        const QString key = QStringLiteral("shapes/blocked.svg");
        // A folder where the cache file would go.
        QVERIFY(QDir().mkpath(ShapeFileService::localPathForFileKey(key) + QStringLiteral("/inside")));
        m_server.route("GET", "/cos/" + key, FakeResponse::bytes(assettest::svgBytes()));
        assettest::LogLines log;
        QCOMPARE(failedShape(key), assettest::loadText());
        QVERIFY(log.containing(QStringLiteral("fail fileKey="))
                    .front()
                    .endsWith(QStringLiteral("write encrypted cache failed")));
    }

    void clearingKeepsHiddenEntriesAndTheFolders()
    {
        const QString base = Jxen::JxPath::getAppDataPath() + QStringLiteral("/shape");
        for (const QString& file :
             {QStringLiteral("/Z5_downloadShapes/a.svg"), QStringLiteral("/Z5_downloadShapes/.keep"),
              QStringLiteral("/Z5_runtimeShapes/deep/b.svg")})
            QVERIFY(FileUtil::writeToFile(base + file, "x"));
        QTemporaryDir outside;
        QFile target(outside.filePath(QStringLiteral("precious.txt")));
        QVERIFY(target.open(QIODevice::WriteOnly));
        target.close();
        QVERIFY(QFile::link(outside.path(), base + QStringLiteral("/Z5_runtimeShapes/link")));
        ShapeFileService::clearLocalCaches();
        QStringList left;
        FileUtil::getDirFilePathList(base, left);
        QCOMPARE(left, QStringList({base + QStringLiteral("/Z5_downloadShapes/.keep")}));
        QVERIFY(QFileInfo(base + QStringLiteral("/Z5_runtimeShapes")).isDir());
        QVERIFY(QFile::exists(outside.filePath(QStringLiteral("precious.txt"))));
    }

    void fontsComeFromMemoryThenFromTheCache()
    {
        const QByteArray font = fontBytes();
        QVERIFY(font.size() > 1000);
        const QString key = QStringLiteral("fonts/mono.ttf");
        m_server.route("GET", "/cos/" + key, FakeResponse::bytes(font));
        FontFileService service;
        QSignalSpy ready(&service, &FontFileService::fontReady);
        QSignalSpy failed(&service, &FontFileService::fontFailed);
        service.ensureFont(key, QStringLiteral("Mono"));
        QVERIFY(testsupport::waitForSignal(ready));
        const QString family = ready.front().at(1).toString();
        QCOMPARE(family, QStringLiteral("DejaVu Sans Mono"));
        QCOMPARE(ready.front().at(2).toString(), QStringLiteral("Mono"));
        QCOMPARE(service.cachedFamily(key), family);
        QCOMPARE(service.displayNameForFamily(family), QStringLiteral("Mono"));
        QCOMPARE(decipheredFile(FontFileService::localPathForFileKey(key)), font);

        // Again, with no display name: from memory, the stored one.
        service.ensureFont(key, QString());
        QCOMPARE(ready.count(), 2);
        QCOMPARE(ready.at(1).at(2).toString(), QStringLiteral("Mono"));
        QCOMPARE(cosRequests(key), 1);

        // Another service (the next run): from the enciphered cache.
        assettest::LogLines log;
        FontFileService next;
        QSignalSpy nextReady(&next, &FontFileService::fontReady);
        next.ensureFont(key, QString());
        QCOMPARE(nextReady.count(), 1);
        QCOMPARE(nextReady.front().at(2).toString(), family);
        QCOMPARE(log.containing(QStringLiteral("[FontFileService] encrypted cache hit")).size(), 1);
        QCOMPARE(cosRequests(key), 1);
        QCOMPARE(failed.count(), 0);
    }
};

DORVIK_TEST_GUI_MAIN(TestZ5AssetFiles)
#include "tst_z5_asset_files.moc"
