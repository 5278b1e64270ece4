#include "FakeHttpServer.h"
#include "TestSupport.h"

#include "AppConstants.h"
#include "CCosManager.h"
#include "Encrypt.h"
#include "FileUtil.h"
#include "JxCertManager.h"
#include "JxConfigManager.h"
#include "JxHelper.h"
#include "JxLanguageManager.h"
#include "JxLogManager.h"
#include "JxParfaitManager.h"
#include "JxPath.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QMessageAuthenticationCode>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtConcurrent/QtConcurrentRun>

#include <atomic>

using testsupport::FakeHttpServer;
using testsupport::FakeResponse;

namespace {

const QString kAppName = QStringLiteral("Dorvik-tst_appbase_services");

// A self-signed certificate used only as a trust anchor in these tests.
const char kTestAnchor[] =
    "-----BEGIN CERTIFICATE-----\n"
    "MIIDHTCCAgWgAwIBAgIUX8K7jv+/qsYbt5LVlBhtYZINuRkwDQYJKoZIhvcNAQEL\n"
    "BQAwHTEbMBkGA1UEAwwSRG9ydmlrIFRlc3QgQW5jaG9yMCAXDTI2MTIxNzA2NTQ1\n"
    "NVoYDzIxMjYxMTIzMDY1NDU1WjAdMRswGQYDVQQDDBJEb3J2aWsgVGVzdCBBbmNo\n"
    "b3IwggEiMA0GCSqGSIb3DQEBAQUAA4IBDwAwggEKAoIBAQC0ZZzvAibqKJijQsg3\n"
    "wfMvUEzmHYTn3V57zp1NcjOipKZX655YId2IpzjqeyanPEBVuGQuuLCPko/T9Bu0\n"
    "ehYjgonEefTcpL0le/eVBo+CMbwTbNiME3dpLze+p83MW/rGi44+OCDwwRC9t+qN\n"
    "H69HLfcPh/8X1tktrLojbpdX9nhL/uYiOtvQY1CfTOs7pWOWTrEOrbDAMMxuD0Jm\n"
    "H4T0d6mvZo13aKfwgoBK3N+q+GEw58l6TQTlKxxO/iUmQNtZ6H3cbt2xNJPwXT/s\n"
    "IyDdKkU9UnTHOGMoS/0ZGA+3lzBbhi9Nkvxz4NJEchxugjTnkQCnJI2hKjHmSHuI\n"
    "zc8fAgMBAAGjUzBRMB0GA1UdDgQWBBRVIHz+uc5TDQem4QignVGIPW5GOzAfBgNV\n"
    "HSMEGDAWgBRVIHz+uc5TDQem4QignVGIPW5GOzAPBgNVHRMBAf8EBTADAQH/MA0G\n"
    "CSqGSIb3DQEBCwUAA4IBAQB9o10UGUm78pOM934wwLz8DIbfmi3vx8un58WzrTHA\n"
    "/8sm9F3751iQlCP3TYHSic+GEzw10qFw/VnEm8LSjDJZ0YINqYFaGM+qxcefCpqR\n"
    "rx/MSHggbPliKFfHFkYUivgmNXGV1FGBSOWl7yyGScNuFMGbelX2WtojiL82iksJ\n"
    "4/QgPvpbvYE3PatNxncNTvymRLW5hGAgrGiLzTNgbFwmdPt9H8QH70E6xawqzai7\n"
    "hZ/E2S4GX+iUleLVs7SuCWnNRm7Fh+y7/uFAR3tD7Bej5+bcCw+WUfRnnplB03Mz\n"
    "uPaKB95/2Kg1y3qvvx9HLUYru+wi1fboGRcuOGnm2EtJ\n"
    "-----END CERTIFICATE-----\n";

// A download in the GUI thread's form, waited for.
QByteArray fetch(CCosManager* cos, const QString& key)
{
    QObject context;
    bool answered = false;
    QByteArray bytes;
    cos->downloadAsync(key, &context, [&](const QByteArray& b) {
        answered = true;
        bytes = b;
    });
    testsupport::waitUntil([&] { return answered; });
    return bytes;
}

}  // namespace

class TestAppbaseServices : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(kAppName);
        QDir(Jxen::JxPath::getAppDataPath()).removeRecursively();
        Jxen::JxConfigManager::instance()->reload();
    }

    // ---- field ciphers and headers ---------------------------------------------

    void fieldCipherRoundTrip_data()
    {
        QTest::addColumn<QString>("plain");
        QTest::newRow("empty") << "";
        QTest::newRow("one block") << "0123456789abcdef";
        QTest::newRow("text") << QStringLiteral("phone 13800000000 ü");
    }

    void fieldCipherRoundTrip()
    {
        QFETCH(QString, plain);
        const QString cipher = Encrypt::aesEncrypt(plain);
        QVERIFY(!cipher.isEmpty());
        QVERIFY(cipher != plain);
        QCOMPARE(Encrypt::aesDecrypt(cipher), plain);
        // Made under the common pair: the shared helper reads it the same way.
        bool ok = false;
        QCOMPARE(Encrypt::aesDecrypt(cipher, Key_Req, IvParameter_Req, &ok), plain);
        QVERIFY(ok);
    }

    void fieldCipherRejectsForeignOrBrokenInput()
    {
        const QString other = Encrypt::aesEncrypt("secret", "abcdefghijklmnop", "1234567890123456");
        QVERIFY(Encrypt::aesDecrypt(other) != QStringLiteral("secret"));
        QVERIFY(Encrypt::aesDecrypt("not base64 !!").isEmpty());
        QVERIFY(Encrypt::aesDecrypt("QUJD").isEmpty());  // 3 bytes: not a whole block
    }

    void headersAreSignedAndHoldNoKey()
    {
        Encrypt::timeGap = 5000;
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        const auto headers = Encrypt::buildHeaders("/logister/api/login");
        const qint64 after = QDateTime::currentMSecsSinceEpoch();
        Encrypt::timeGap = 0;
        for (const QString& key : QStringList{"timestamp", "nonce", "deviceId", "sign"})
            QVERIFY2(!headers.value(key).isEmpty(), qPrintable(key));
        const qint64 stamp = headers.value("timestamp").toLongLong();
        QVERIFY(stamp >= before + 5000 && stamp <= after + 5000);
        QCOMPARE(headers.value("deviceId"), Jxen::JxHelper::getDeviceUuid());
        QCOMPARE(headers.value("sign"),
                 Encrypt::sign("/logister/api/login", headers.value("timestamp"), headers.value("nonce")));
        QVERIFY(headers.value("sign") != Encrypt::sign("/other", headers.value("timestamp"), headers.value("nonce")));
        for (const QString& value : headers)
            QVERIFY(!value.contains(Key_Req));
        QVERIFY(Encrypt::buildHeaders("/x").value("nonce") != Encrypt::buildHeaders("/x").value("nonce"));
    }

    // ---- object storage ------------------------------------------------------------

    void storageDownloadsByKeyWithCredentials()
    {
        FakeHttpServer server;
        QVERIFY(server.listen());
        server.route("GET", "/bucket/fonts/a.ttf", FakeResponse::bytes("font-bytes"));
        auto* cos = CCosManager::instance();
        cos->setPreUrl(server.url("/bucket/").toString());
        cos->setCosTempSecret("sid-1", "very-secret-key", "session-token", 0);

        // The GUI thread's form answers later, on the context's thread.
        QObject context;
        QList<QByteArray> answers;
        cos->downloadAsync("fonts/a.ttf", &context, [&](const QByteArray& bytes) { answers << bytes; });
        QVERIFY(answers.isEmpty());
        QVERIFY(testsupport::waitUntil([&] { return !answers.isEmpty(); }));
        QCOMPARE(answers, QList<QByteArray>{"font-bytes"});
        const auto req = server.lastRequest();
        QCOMPARE(req.path, QStringLiteral("/bucket/fonts/a.ttf"));
        QCOMPARE(req.header("x-cos-secret-id"), QByteArray("sid-1"));
        QCOMPARE(req.header("x-cos-security-token"), QByteArray("session-token"));
        const QByteArray expected =
            QMessageAuthenticationCode::hash("GET\n/bucket/fonts/a.ttf\n" + req.header("x-cos-timestamp"),
                                             "very-secret-key", QCryptographicHash::Sha256)
                .toHex();
        QCOMPARE(req.header("x-cos-signature"), expected);
        for (const QByteArray& value : req.headers)
            QVERIFY(!value.contains("very-secret-key"));

        // Blocking on a worker thread while this thread serves the requests.
        QFuture<QString> text = QtConcurrent::run([cos] { return cos->downloadFileByFileKey("/fonts/a.ttf"); });
        QVERIFY(testsupport::waitUntil([&] { return text.isFinished(); }));
        QCOMPARE(text.result(), QStringLiteral("font-bytes"));
    }

    // The blocking form is for worker threads: on the GUI thread it refuses
    // at once, without a request; an answer for a context that has gone
    // is dropped.
    void storageBlocksOnlyOffTheGuiThread()
    {
        FakeHttpServer server;
        QVERIFY(server.listen());
        server.route("GET", "/bucket/a.ttf", FakeResponse::bytes("font-bytes"));
        auto* cos = CCosManager::instance();
        cos->setPreUrl(server.url("/bucket/").toString());
        cos->setCosTempSecret("sid", "key", "tok", 0);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("blocking download refused on the GUI thread"));
        QVERIFY(cos->downloadBinaryFileByFileKey("a.ttf").isEmpty());
        QCOMPARE(server.requestCount(), 0);

        auto* gone = new QObject;
        bool answered = false;
        cos->downloadAsync("a.ttf", gone, [&](const QByteArray&) { answered = true; });
        delete gone;
        QVERIFY(testsupport::waitUntil([&] { return server.requestCount() == 1; }));
        QObject context;
        QByteArray later;
        cos->downloadAsync("a.ttf", &context, [&](const QByteArray& bytes) { later = bytes; });
        QVERIFY(testsupport::waitUntil([&] { return !later.isEmpty(); }));
        QVERIFY(!answered);
    }

    void storageKeysAreWholePaths()
    {
        FakeHttpServer server;
        QVERIFY(server.listen());
        auto* cos = CCosManager::instance();
        cos->setPreUrl(server.url("/b").toString());
        cos->setCosTempSecret("sid", "key", "tok", 0);
        QVERIFY(fetch(cos, "dir/a b?c#d.txt").isEmpty());
        QCOMPARE(server.requestCount(), 1);
        const auto req = server.lastRequest();
        QVERIFY(req.query.isEmpty());
        QCOMPARE(QUrl::fromPercentEncoding(req.path.toUtf8()), QStringLiteral("/b/dir/a b?c#d.txt"));
    }

    void storageFailuresGiveEmptyBytes()
    {
        FakeHttpServer server;
        QVERIFY(server.listen());
        FakeResponse missing = FakeResponse::json(R"({"error":"NoSuchKey"})");
        missing.status = 404;
        server.route("GET", "/missing", missing);
        auto* cos = CCosManager::instance();
        cos->setPreUrl(server.url().toString());
        cos->setCosTempSecret("sid", "key", "tok", 0);
        QVERIFY(fetch(cos, "missing").isEmpty());
        QCOMPARE(server.requestCount(), 1);
        QVERIFY(fetch(cos, QString()).isEmpty());
        QVERIFY(fetch(cos, "a/../../etc/passwd").isEmpty());
        QCOMPARE(server.requestCount(), 1);
    }

    void storageAsksForCredentialsWhenMissingOrExpired()
    {
        auto* cos = CCosManager::instance();
        QSignalSpy ask(cos, &CCosManager::getCosTempSecret);
        cos->setCosTempSecret("sid", "key", "tok", QDateTime::currentSecsSinceEpoch() + 600);
        cos->initCosTempSecretKeyInfo();
        QCoreApplication::sendPostedEvents();  // a request would be queued by now
        QCOMPARE(ask.count(), 0);
        cos->setCosTempSecret("sid", "key", "tok", QDateTime::currentSecsSinceEpoch() - 1);
        QVERIFY(!cos->hasValidSecret());
        cos->initCosTempSecretKeyInfo();
        QCOMPARE(ask.count(), 0);  // delivered later, on the event loop
        QVERIFY(testsupport::waitForSignal(ask, 1));
        Jxen::JxConfigManager::instance()->setValue("server/cosPreUrl", "https://store.test.example/");
        cos->initPreUrl();
        QCOMPARE(cos->preUrl(), QStringLiteral("https://store.test.example"));
    }

    // ---- log ------------------------------------------------------------------

    void logWritesLinesAndRotates()
    {
        auto& log = JxLogManager::Instance();
        // A log an older run left readable by everyone, in a folder open to all.
        QDir().mkpath(QFileInfo(log.logFilePath()).absolutePath());
        QFile::setPermissions(QFileInfo(log.logFilePath()).absolutePath(),
                              QFile::permissions(QFileInfo(log.logFilePath()).absolutePath()) | QFileDevice::ReadGroup
                                  | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther);
        QFile old(log.logFilePath());
        QVERIFY(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
        old.close();
        QVERIFY(old.setPermissions(old.permissions() | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        char arg0[] = "dorvik";
        char* argv[] = {arg0, nullptr};
        log.init(1, argv);
        QVERIFY(log.isInitialised());
        QVERIFY(testsupport::ownerOnly(log.logFilePath()));
        // The folder of the log, which the older run left open too.
        const QFileDevice::Permissions folder = QFile::permissions(QFileInfo(log.logFilePath()).absolutePath());
        QVERIFY2(!(folder
                   & (QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther)),
                 qPrintable(QString::number(int(folder), 16)));
        qInfo() << "hello log line";
        QLoggingCategory category("default");
        qCWarning(category) << "second line";
        QFile file(log.logFilePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString content = QString::fromUtf8(file.readAll());
        file.close();
        // The start line is stamped like every other line.
        const QString firstLine = content.section(QLatin1Char('\n'), 0, 0);
        QVERIFY2(
            QRegularExpression(QStringLiteral(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} \[info\] \[default\] .* - -+ )"
                                              R"(Application start -+ dorvik$)"))
                .match(firstLine)
                .hasMatch(),
            qPrintable(firstLine));
        QVERIFY(content.contains("[info] [default]"));
        QVERIFY(content.contains("hello log line"));
        QVERIFY(content.contains("[warning] [default]"));
        QVERIFY(content.contains("tst_appbase_services.cpp:"));

        log.setMaxBytes(400);
        for (int i = 0; i < 40; ++i)
            qInfo() << "filler line number" << i;
        log.shutdown();
        const QString base = log.logFilePath().chopped(4);
        QVERIFY(QFile::exists(base + ".1.log"));
        QVERIFY(QFile::exists(base + ".3.log"));
        QVERIFY(!QFile::exists(base + ".4.log"));
        QVERIFY(QFileInfo(log.logFilePath()).size() < 1000);
        // A file started by the rotation is owner-only as well.
        QVERIFY(testsupport::ownerOnly(log.logFilePath()));
        QVERIFY(testsupport::ownerOnly(base + ".1.log"));
        qInfo() << "after shutdown";  // goes to the previous handler only
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(!file.readAll().contains("after shutdown"));
    }

    // Debug output is off; the configured rules turn it on area by area.
    void debugLinesOnlyForTheAreasTurnedOn_data()
    {
        QTest::addColumn<QString>("rules");
        QTest::addColumn<bool>("traffic");
        QTest::addColumn<bool>("other");
        QTest::newRow("default") << QString() << false << false;
        QTest::newRow("machine traffic") << "dorvik.traffic.debug=true" << true << false;
        QTest::newRow("everything, two rules") << "dorvik.traffic.debug=true; *.debug=true" << true << true;
    }

    void debugLinesOnlyForTheAreasTurnedOn()
    {
        QFETCH(QString, rules);
        QFETCH(bool, traffic);
        QFETCH(bool, other);
        auto& log = JxLogManager::Instance();
        QFile::remove(log.logFilePath());
        // Room for every line read here, whatever size an earlier test set.
        log.setMaxBytes(1024 * 1024);
        Jxen::JxConfigManager::instance()->setValue(QStringLiteral("log/rules"), rules);
        char arg0[] = "dorvik";
        char* argv[] = {arg0, nullptr};
        log.init(1, argv);
        const QLoggingCategory trafficCategory("dorvik.traffic");
        qCDebug(trafficCategory) << "traffic line";
        qDebug() << "other debug line";
        qInfo() << "info line";
        log.shutdown();
        Jxen::JxConfigManager::instance()->remove(QStringLiteral("log/rules"));
        QLoggingCategory::setFilterRules(QString());
        QFile file(log.logFilePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        QCOMPARE(content.contains("traffic line"), traffic);
        QCOMPARE(content.contains("other debug line"), other);
        QVERIFY(content.contains("info line"));
    }

    void logUploadsAreAnsweredByKind()
    {
        auto& log = JxLogManager::Instance();
        QSignalSpy cut(&log, &JxLogManager::PCPerformanceCutLog);
        QSignalSpy search(&log, &JxLogManager::PCPerformanceSearchLog);
        QSignalSpy connectLog(&log, &JxLogManager::PCPerformanceConnectLog);
        log.uploadLogFile(JxLogManager::UploadSearch);
        log.uploadLogFile(JxLogManager::UploadConnect);
        log.uploadLogFile(JxLogManager::UploadCut);
        log.uploadLogFile(9);
        QCOMPARE(search.count() + connectLog.count() + cut.count(), 0);  // answered later
        QVERIFY(testsupport::waitForSignal(cut, 1));
        QVERIFY(testsupport::waitForSignal(search, 1));
        QVERIFY(testsupport::waitForSignal(connectLog, 1));
        QCoreApplication::sendPostedEvents();  // none is answered twice
        QCOMPARE(search.count(), 1);
        QCOMPARE(connectLog.count(), 1);
        QCOMPARE(cut.count(), 1);
    }

    // ---- crash marker -----------------------------------------------------------------

    void crashMarkerTellsAnUncleanEnd()
    {
        auto& parfait = JxParfaitManager::Instance();
        QFile::remove(parfait.markerPath());
        parfait.init();
        QVERIFY(!parfait.previousRunCrashed());
        QVERIFY(QFile::exists(parfait.markerPath()));
        // A second start without a clean exit in between.
        parfait.init();
        QVERIFY(parfait.previousRunCrashed());
        parfait.markCleanExit();
        QVERIFY(!QFile::exists(parfait.markerPath()));
        parfait.init();
        QVERIFY(!parfait.previousRunCrashed());
        parfait.markCleanExit();
    }

    // ---- certificates -------------------------------------------------------------------

    void shippedAnchorsAreAddedToTheSystemOnes()
    {
        QTemporaryDir resources;
        QVERIFY(QDir().mkpath(resources.filePath("certs")));
        QFile pem(resources.filePath("certs/anchor.pem"));
        QVERIFY(pem.open(QIODevice::WriteOnly));
        pem.write(kTestAnchor);
        pem.close();
        QFile junk(resources.filePath("certs/readme.pem"));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("not a certificate");
        junk.close();
        Jxen::JxConfigManager::instance()->setValue("paths/resources", resources.path());

        const auto system = QSslConfiguration::systemCaCertificates();
        const auto verifyBefore = QSslConfiguration::defaultConfiguration().peerVerifyMode();
        QCOMPARE(JxCertManager::InitLocalCert(), 1);
        QCOMPARE(JxCertManager::InitLocalCert(), 0);  // added once
        const QSslConfiguration config = QSslConfiguration::defaultConfiguration();
        const auto anchors = config.caCertificates();
        QVERIFY(anchors.contains(QSslCertificate::fromData(kTestAnchor).first()));
        for (const QSslCertificate& cert : system)
            QVERIFY(anchors.contains(cert));
        QCOMPARE(config.peerVerifyMode(), verifyBefore);
        QVERIFY(config.peerVerifyMode() != QSslSocket::VerifyNone);
        Jxen::JxConfigManager::instance()->remove("paths/resources");
    }

    // ---- languages --------------------------------------------------------------------

    void translationNames_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("ui");
        QTest::newRow("en") << "en"
                            << "Mervo_en_US"
                            << "en";
        QTest::newRow("zh") << "zh"
                            << "Mervo_zh_CN"
                            << "zh";
        QTest::newRow("zh_TW locale") << "zh_TW"
                                      << "Mervo_zh_CN"
                                      << "zh";
        QTest::newRow("de_DE locale") << "de_DE"
                                      << "Mervo_de"
                                      << "de";
        QTest::newRow("ar") << "ar"
                            << "Mervo_ar"
                            << "ar";
        QTest::newRow("pt falls back") << "pt_BR"
                                       << "Mervo_en_US"
                                       << "en";
        QTest::newRow("empty") << ""
                               << "Mervo_en_US"
                               << "en";
    }

    void translationNames()
    {
        QFETCH(QString, code);
        QFETCH(QString, name);
        QFETCH(QString, ui);
        QCOMPARE(JxLanguageManager::translationNameFor(code), name);
        QCOMPARE(JxLanguageManager::uiLocaleFor(code), ui);
    }

    void savedLanguageWinsOverTheSystem()
    {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << QStringLiteral("fr");
        QVERIFY(FileUtil::writeToFile(FileUtil::getAppdataDir() + "/recently used/language/last_language_seralize.dat",
                                      bytes));
        auto& lang = JxLanguageManager::Instance();
        lang.init(QCoreApplication::instance());
        QCOMPARE(lang.currentTranslationName(), QStringLiteral("Mervo_fr"));
        QCOMPARE(lang.currentUiLocale(), QStringLiteral("fr"));
        QVERIFY(lang.getTranslator() != nullptr);
        lang.initWithLanguage(nullptr, "zh");
        QCOMPARE(lang.currentTranslationName(), QStringLiteral("Mervo_zh_CN"));
    }

    // The language changes while another thread translates (as the network
    // thread does for its error texts): every catalogue keeps answering, and
    // the last language is the one in force.
    void switchingWhileAnotherThreadTranslates()
    {
        auto& lang = JxLanguageManager::Instance();
        lang.initWithLanguage(QCoreApplication::instance(), QStringLiteral("de"));
        std::atomic<bool> stop{false};
        std::atomic<int> reads{0};
        QFuture<void> reader = QtConcurrent::run([&stop, &reads] {
            while (!stop.load()) {
                (void)QCoreApplication::translate("QPlatformTheme", "Cancel");
                (void)QCoreApplication::translate("JxSetting", "cut_FollowSystem");
                ++reads;
            }
        });
        QVERIFY(testsupport::waitUntil([&reads] { return reads.load() > 0; }));
        for (int i = 0; i < 300; ++i) {
            const bool french = i % 2 == 0;
            lang.useLocale(QCoreApplication::instance(), QLocale(french ? QLocale::French : QLocale::German));
            lang.initWithLanguage(QCoreApplication::instance(), french ? QStringLiteral("fr") : QStringLiteral("de"));
        }
        const int during = reads.load();
        QVERIFY(testsupport::waitUntil([&reads, during] { return reads.load() > during; }));
        stop = true;
        reader.waitForFinished();
        QTranslator german;
        QVERIFY(german.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                            QLibraryInfo::location(QLibraryInfo::TranslationsPath)));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), german.translate("QPlatformTheme", "Cancel"));
        QCOMPARE(lang.currentTranslationName(), QStringLiteral("Mervo_de"));
        lang.initWithLanguage(QCoreApplication::instance(), QStringLiteral("en"));
    }
};

DORVIK_TEST_CORE_MAIN(TestAppbaseServices)
#include "tst_appbase_services.moc"
