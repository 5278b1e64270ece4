#include "TestSupport.h"

#include "AIChatFixture.h"
#include "JxHttp.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

using namespace aichattest;
using testsupport::FakeResponse;

namespace {

QString md5(const QString& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

}  // namespace

// The picture cache of the AI chat: file names, resolving a message's
// pictures against the disk, and the download queue against the fake
// server (two at a time, retries, late hits, only real pictures kept).
class TestAiChatCache : public QObject {
    Q_OBJECT

    std::unique_ptr<ChatFixture> f;

    QString picUrl(const QString& name) const { return f->server.baseUrl() + QStringLiteral("/pic/") + name; }

    // One answer with the pictures, shown and stored, as a generation ends.
    bool generate(qint64 taskId, const QStringList& urls)
    {
        f->server.route("POST", kGeneratePath, FakeResponse::json(generateReply(taskId, urls)));
        f->chat->sendMessage(QStringLiteral("picture please"));
        return testsupport::waitUntil([this] { return !f->chat->generationInFlight(); });
    }

    QVariantMap shownAnswer(qint64 receiveId) const
    {
        return f->chat->findReceiveMessage(f->chat->messageList(), receiveId, f->chat->shownUserKey());
    }

private slots:
    void init()
    {
        f.reset(new ChatFixture);
        QVERIFY(f->start());
        QVERIFY(f->loadStyles(styleReply({{0, {1}}})));
        f->chat->ensureCurrentUser();
    }

    void cleanup() { f.reset(); }

    void fileNames_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("extension");
        QTest::newRow("upper case with query") << "http://h/a/b/PIC.JPG?x=1.exe"
                                               << "jpg";
        QTest::newRow("no suffix") << "http://h/a/picture"
                                   << "png";
        QTest::newRow("long suffix") << "http://h/a/p.abcdef"
                                     << "png";
        QTest::newRow("five") << "http://h/a/p.abcde"
                              << "abcde";
        QTest::newRow("encoded slash") << "http://h/a/p.x%2F..%2Fy"
                                       << "png";
        QTest::newRow("unsafe characters") << "http://h/a/p.p%20g"
                                           << "png";
        QTest::newRow("two dots") << "http://h/a/p.tar.gz"
                                  << "gz";
    }

    void fileNames()
    {
        QFETCH(QString, url);
        QFETCH(QString, extension);
        const QString path =
            f->chat->imageCacheFilePath(QStringLiteral("account:1"), 12, QStringLiteral("id9"), url, 3);
        const QString hash = md5(QStringLiteral("account:1|12|3|id9|") + url);
        QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("12_3_%1.%2").arg(hash, extension));
        QCOMPARE(QFileInfo(path).absolutePath(),
                 QFileInfo(aiFolder() + QStringLiteral("/image_cache/") + md5(QStringLiteral("account:1")))
                     .absoluteFilePath());
    }

    void userFolders()
    {
        QVERIFY(f->chat->imageCacheDir(QString()).endsWith(QStringLiteral("/ai/image_cache/guest")));
        const QString visitor = QFileInfo(f->chat->imageCacheDir(QStringLiteral("guest:abc"))).fileName();
        QCOMPARE(visitor.size(), 32);
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(visitor).hasMatch());
        QVERIFY(!QFileInfo::exists(f->chat->imageCacheDir(QStringLiteral("guest:abc"))));  // nothing made
    }

    void resolvingAgainstTheDisk()
    {
        const QString user = f->chat->shownUserKey();
        AIChatMessageData m;
        m.userKey = user;
        m.receiveId = 5;
        m.imageUrls = QStringList{QStringLiteral("http://h/a.png"), QStringLiteral("http://h/b.png")};
        m.imageIds = QStringList{QStringLiteral("i1")};  // shorter than the URLs
        // A prompt is returned as it is.
        AIChatMessageData sent = m;
        sent.byMe = true;
        QCOMPARE(f->chat->resolveMessageImageSources(messageDataToMap(sent)), messageDataToMap(sent));

        QVariantMap resolved = f->chat->resolveMessageImageSources(messageDataToMap(m));
        QCOMPARE(resolved.value("networkImageUrls").toStringList(), m.imageUrls);
        QCOMPARE(resolved.value("localImageUrls").toStringList(), (QStringList{"", ""}));
        QCOMPARE(resolved.value("imageUrls").toStringList(), m.imageUrls);

        // The second picture is on disk (missing id counts as empty).
        const QString file = f->chat->imageCacheFilePath(user, 5, QString(), QStringLiteral("http://h/b.png"), 1);
        QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
        QVERIFY(FileUtil::writeToFile(file, png()));
        resolved = f->chat->resolveMessageImageSources(messageDataToMap(m));
        const QString local = QUrl::fromLocalFile(file).toString();
        QCOMPARE(resolved.value("imageUrls").toStringList(), (QStringList{"http://h/a.png", local}));
        QCOMPARE(resolved.value("localImageUrls").toStringList(), (QStringList{"", local}));

        // Without a receive id nothing is looked up.
        m.receiveId = 0;
        QCOMPARE(f->chat->resolveMessageImageSources(messageDataToMap(m)).value("imageUrls").toStringList(),
                 m.imageUrls);

        // A cached file that went falls back to the network URL and stays listed.
        m.receiveId = 5;
        m.localImageUrls = QStringList{QString(), local};
        QVERIFY(QFile::remove(file));
        resolved = f->chat->resolveMessageImageSources(messageDataToMap(m));
        QCOMPARE(resolved.value("imageUrls").toStringList(), m.imageUrls);
        QCOMPARE(resolved.value("localImageUrls").toStringList().at(1), local);
    }

    // Two downloads at once, the third when one ends; pictures go without
    // the login token; the lists and the store take the local URLs.
    void twoDownloadsAtOnce()
    {
        Jxen::JxAccountManager::Instance()->setAccountToken(QStringLiteral("secret-token"));
        f->server.route("GET", "/pic/1.png", FakeResponse::held());
        f->server.route("GET", "/pic/2.png", FakeResponse::held());
        f->server.route("GET", "/pic/3.png", FakeResponse::bytes(png(), "image/png"));
        QVERIFY(generate(70, {picUrl("1.png"), picUrl("2.png"), picUrl("3.png")}));
        QTRY_COMPARE_WITH_TIMEOUT(f->server.heldCount("GET", "/pic/1.png") + f->server.heldCount("GET", "/pic/2.png"),
                                  2, 30000);
        QCOMPARE(f->chat->activeImageCacheDownloads(), 2);
        QCOMPARE(f->chat->queuedImageCacheDownloads(), 1);
        QCOMPARE(f->server.requests("GET", "/pic/3.png").size(), 0);
        QCOMPARE(f->chat->imageCacheDownloadKeys().size(), 3);

        QSignalSpy list(f->chat.get(), &AIChatController::messageListChanged);
        QVERIFY(f->server.releaseHeld("GET", "/pic/1.png", FakeResponse::bytes(png(), "image/png")));
        QTRY_COMPARE_WITH_TIMEOUT(f->server.requests("GET", "/pic/3.png").size(), 1, 30000);
        QVERIFY(f->server.releaseHeld("GET", "/pic/2.png", FakeResponse::bytes(png(), "image/png")));
        QTRY_VERIFY_WITH_TIMEOUT(f->chat->imageCacheDownloadKeys().isEmpty(), 30000);
        QCOMPARE(f->chat->activeImageCacheDownloads(), 0);
        for (const auto& request : f->server.requests()) {
            if (request.path.startsWith(QLatin1String("/pic/")))
                QVERIFY(request.header("token").isEmpty());
        }
        const QVariantMap answer = shownAnswer(70);
        const QStringList shown = answer.value("imageUrls").toStringList();
        QCOMPARE(shown.size(), 3);
        for (const QString& url : shown) {
            QVERIFY2(url.startsWith(QLatin1String("file:")), qPrintable(url));
            QVERIFY(QFileInfo::exists(QUrl(url).toLocalFile()));
        }
        QVERIFY(list.count() >= 3);
        // The history holds the same answer and follows.
        QCOMPARE(f->chat->findReceiveMessage(f->chat->historyMessages(), 70, f->chat->shownUserKey())
                     .value("imageUrls")
                     .toStringList(),
                 shown);
        AIMessageStore store;
        const QVariantMap stored = store.loadMessages(f->chat->shownUserKey()).last().toMap();
        QCOMPARE(stored.value("localImageUrls").toStringList(), shown);
        QCOMPARE(stored.value("networkImageUrls").toStringList(),
                 (QStringList{picUrl("1.png"), picUrl("2.png"), picUrl("3.png")}));
        Jxen::JxAccountManager::Instance()->setAccountToken(QString());
    }

    void queuedPictureFoundOnDiskIsALateHit()
    {
        f->server.route("GET", "/pic/1.png", FakeResponse::held());
        f->server.route("GET", "/pic/2.png", FakeResponse::held());
        QVERIFY(generate(71, {picUrl("1.png"), picUrl("2.png"), picUrl("3.png")}));
        QTRY_COMPARE_WITH_TIMEOUT(f->chat->activeImageCacheDownloads(), 2, 30000);
        const QString third =
            f->chat->imageCacheFilePath(f->chat->shownUserKey(), 71, QStringLiteral("img3"), picUrl("3.png"), 2);
        QVERIFY(FileUtil::writeToFile(third, png()));
        QTRY_COMPARE_WITH_TIMEOUT(f->server.heldCount("GET", "/pic/1.png"), 1, 30000);
        QVERIFY(f->server.releaseHeld("GET", "/pic/1.png", FakeResponse::bytes(png(), "image/png")));
        QTRY_VERIFY_WITH_TIMEOUT(!f->chat->imageCacheDownloadKeys().contains(
                                     AIChatController::imageDownloadKey(f->chat->shownUserKey(), 71, 2)),
                                 30000);
        QCOMPARE(f->server.requests("GET", "/pic/3.png").size(), 0);
        QCOMPARE(shownAnswer(71).value("imageUrls").toStringList().at(2), QUrl::fromLocalFile(third).toString());
        QTRY_COMPARE_WITH_TIMEOUT(f->server.heldCount("GET", "/pic/2.png"), 1, 30000);
        f->server.releaseHeld("GET", "/pic/2.png", FakeResponse::bytes(png(), "image/png"));
        QTRY_VERIFY_WITH_TIMEOUT(f->chat->imageCacheDownloadKeys().isEmpty(), 30000);
    }

    // An empty body, an HTML page and an HTTP error are tried three times
    // in all; nothing is written, the picture keeps its network URL, and a
    // reload later starts afresh.
    void failedDownloadsAreRetriedTwice_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("empty body") << 0;
        QTest::newRow("html page") << 1;
        QTest::newRow("500") << 2;
    }

    void failedDownloadsAreRetriedTwice()
    {
        QFETCH(int, kind);
        const FakeResponse bad = kind == 0   ? FakeResponse::bytes(QByteArray(), "image/png")
                                 : kind == 1 ? FakeResponse::bytes("<html>error</html>", "text/html")
                                             : FakeResponse::bytes("oops", "text/plain");
        FakeResponse response = bad;
        if (kind == 2)
            response.status = 500;
        f->server.route("GET", "/pic/bad.png", response);
        f->chat->setImageCacheRetryDelay(0);
        QVERIFY(generate(72, {picUrl("bad.png")}));
        const QString key = AIChatController::imageDownloadKey(f->chat->shownUserKey(), 72, 0);
        QTRY_COMPARE_WITH_TIMEOUT(f->server.requests("GET", "/pic/bad.png").size(), 3, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!f->chat->imageCacheDownloadKeys().contains(key), 30000);
        // No further try is on its way, nor waits for its (immediate) retry.
        QVERIFY(testsupport::waitForClientsQuiet({f->chat.get()}, 0));
        QCOMPARE(f->server.requests("GET", "/pic/bad.png").size(), 3);
        QCOMPARE(shownAnswer(72).value("imageUrls").toStringList(), QStringList{picUrl("bad.png")});
        QVERIFY(QDir(f->chat->imageCacheDir(f->chat->shownUserKey())).entryList(QDir::Files).isEmpty());

        f->server.route("GET", "/pic/bad.png", FakeResponse::bytes(png(), "image/png"));
        f->chat->refreshMessageImage(72, picUrl("bad.png"));
        QTRY_VERIFY_WITH_TIMEOUT(shownAnswer(72).value("imageUrls").toStringList().first().startsWith("file:"), 30000);
        QCOMPARE(f->server.requests("GET", "/pic/bad.png").size(), 4);
    }

    void keyStaysWhileARetryWaits()
    {
        FakeResponse failure = FakeResponse::bytes("down", "text/plain");
        failure.status = 503;
        f->server.route("GET", "/pic/w.png", failure);
        f->chat->setImageCacheRetryDelay(600000);
        QVERIFY(generate(73, {picUrl("w.png")}));
        QTRY_COMPARE_WITH_TIMEOUT(f->server.requests("GET", "/pic/w.png").size(), 1, 30000);
        const QString key = AIChatController::imageDownloadKey(f->chat->shownUserKey(), 73, 0);
        QTRY_COMPARE_WITH_TIMEOUT(f->chat->activeImageCacheDownloads(), 0, 30000);
        QVERIFY(f->chat->imageCacheDownloadKeys().contains(key));
        // Asking again while it waits starts nothing.
        f->chat->refreshMessageImage(73, picUrl("w.png"));
        f->chat->scheduleImageCacheSyncForMessage(shownAnswer(73));
        QVERIFY(testsupport::waitForClientsAnswered({f->chat.get()}));
        QCOMPARE(f->server.requests("GET", "/pic/w.png").size(), 1);
        QCOMPARE(f->chat->queuedImageCacheDownloads(), 0);
    }

    void onlyWebAddressesAreFetched()
    {
        QVERIFY(generate(74, {QStringLiteral("ftp://127.0.0.1/p.png"), QStringLiteral("file:///etc/passwd"),
                              QStringLiteral("javascript:alert(1)")}));
        QVERIFY(f->chat->imageCacheDownloadKeys().isEmpty());
        QCOMPARE(f->chat->queuedImageCacheDownloads(), 0);
    }

    void userChangeDropsRunningDownloads()
    {
        f->server.route("GET", "/pic/u.png", FakeResponse::held());
        QVERIFY(generate(75, {picUrl("u.png")}));
        QTRY_COMPARE_WITH_TIMEOUT(f->server.heldCount("GET", "/pic/u.png"), 1, 30000);
        const QString guest = f->chat->shownUserKey();
        signInAs(QStringLiteral("31"));
        f->chat->ensureCurrentUser();
        QCOMPARE(f->chat->activeImageCacheDownloads(), 0);
        QVERIFY(f->chat->imageCacheDownloadKeys().isEmpty());
        const QString guestFolder = f->chat->imageCacheDir(guest);
        QVERIFY(f->server.releaseHeld("GET", "/pic/u.png", FakeResponse::bytes(png(), "image/png")));
        // The late reply is handled (its client goes) and dropped: nothing
        // cached, the count stays at 0.
        QTRY_VERIFY_WITH_TIMEOUT(f->chat->findChildren<JxHttp*>().isEmpty(), 30000);
        QCOMPARE(f->chat->activeImageCacheDownloads(), 0);
        QVERIFY(QDir(guestFolder).entryList(QDir::Files).isEmpty());
        signInAs(QString());
    }
};

DORVIK_TEST_MAIN(TestAiChatCache)
#include "tst_aichat_cache.moc"
