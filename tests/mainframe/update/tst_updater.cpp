#include "TestSupport.h"

#include "FakeHttpServer.h"
#include "JxConfigManager.h"
#include "JxPath.h"
#include "update.h"

#include <QCryptographicHash>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

namespace {

const char* kHdiutil = R"(#!/bin/sh
echo "hdiutil $*" >> "$UPDATE_TEST_LOG"
if [ "$1" = "attach" ]; then
    [ -n "$FAIL_MOUNT" ] && exit 3
    mkdir -p "$4/Dorvik.app" && echo new > "$4/Dorvik.app/version"
    exit 0
fi
[ -n "$FAIL_UNMOUNT" ] && exit 4
exit 0
)";

const char* kDitto = R"(#!/bin/sh
echo "ditto $*" >> "$UPDATE_TEST_LOG"
[ -n "$FAIL_COPY" ] && exit 5
[ -n "$SLOW_COPY" ] && sleep 30
for last; do :; done
mkdir -p "$last" && cp -a "$7/." "$last/"
)";

void writeScript(const QString& path, const char* text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
    file.close();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

}  // namespace

class TestUpdater : public QObject {
    Q_OBJECT
    testsupport::FakeHttpServer server;
    QTemporaryDir dir;
    QByteArray image = QByteArray(200000, 'd');

    QString log() const { return dir.filePath("steps.log"); }
    QString target() const { return dir.filePath("Applications/Dorvik.app"); }
    QStringList steps() const
    {
        QFile file(log());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    QString url(const QString& path) const { return server.url(path).toString(); }
    static QString sha256Of(const QByteArray& bytes)
    {
        return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
    }
    // No step program of the updater runs any more (its end was handled:
    // QProcess leaves the running state as it reports the end), nor does
    // what those ends queued start another.
    static bool stepsSettled(const update& updater)
    {
        return testsupport::waitUntilSettled(
            [&updater] {
                for (const QProcess* process : updater.findChildren<QProcess*>())
                    if (process->state() != QProcess::NotRunning)
                        return false;
                return true;
            },
            30000);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(server.listen());
        const QString bin = dir.filePath("bin");
        QDir().mkpath(bin);
        writeScript(bin + "/hdiutil", kHdiutil);
        writeScript(bin + "/ditto", kDitto);
        writeScript(dir.filePath("restart.sh"), "#!/bin/sh\necho started > \"$UPDATE_TEST_MARKER\"\n");
        qputenv("PATH", QFile::encodeName(bin) + ":" + qgetenv("PATH"));
        qputenv("UPDATE_TEST_LOG", QFile::encodeName(log()));
        qputenv("UPDATE_TEST_MARKER", QFile::encodeName(dir.filePath("marker")));
        auto* config = Jxen::JxConfigManager::instance();
        config->setValue("update/mountProgram", "hdiutil");
        config->setValue("update/copyProgram", "ditto");
        config->setValue("update/unmountProgram", "hdiutil");
        config->setValue("update/mountPoint", dir.filePath("Volumes/update_install"));
        config->setValue("update/installTarget", target());
        config->setValue("update/restartProgram", dir.filePath("restart.sh"));
        config->setValue("update/allowHttpHost", "127.0.0.1");
        server.route("GET", "/Dorvik.dmg", testsupport::FakeResponse::bytes(image));
        testsupport::FakeResponse broken = testsupport::FakeResponse::bytes("no", "text/plain");
        broken.status = 500;
        server.route("GET", "/broken.dmg", broken);
    }

    void init()
    {
        QFile::remove(log());
        QDir(target()).removeRecursively();
        QDir().mkpath(target());
        QFile old(target() + "/version");
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old\n");
        for (const char* name : {"FAIL_MOUNT", "FAIL_COPY", "FAIL_UNMOUNT", "SLOW_COPY"})
            qunsetenv(name);
    }

    void installChain_data()
    {
        QTest::addColumn<QByteArray>("failing");
        QTest::addColumn<int>("stepCount");
        QTest::addColumn<QVariantList>("completions");
        QTest::addColumn<QString>("installed");
        QTest::newRow("success") << QByteArray() << 3 << QVariantList{true} << "new";
        QTest::newRow("mount fails") << QByteArray("FAIL_MOUNT") << 1 << QVariantList{false} << "old";
        QTest::newRow("copy fails") << QByteArray("FAIL_COPY") << 2 << QVariantList{false} << "old";
        QTest::newRow("unmount fails") << QByteArray("FAIL_UNMOUNT") << 3 << QVariantList{} << "new";
    }
    void installChain()
    {
        QFETCH(QByteArray, failing);
        QFETCH(int, stepCount);
        QFETCH(QVariantList, completions);
        QFETCH(QString, installed);
        if (!failing.isEmpty())
            qputenv(failing.constData(), "1");
        update updater;
        updater.setExpectedSha256(sha256Of(image));
        QSignalSpy progress(&updater, &update::updateProgress);
        QSignalSpy completed(&updater, &update::installationCompleted);
        updater.downloadNewVersion("1.11.0", url("/Dorvik.dmg"));
        QVERIFY(testsupport::waitUntil([&] { return steps().size() >= stepCount; }, 30000));
        if (!completions.isEmpty())
            QVERIFY(testsupport::waitForSignal(completed, 1, 30000));
        // Every step has ended and been answered (a failed unmount says
        // nothing): only then is it sure that nothing more follows.
        QVERIFY(stepsSettled(updater));
        QCOMPARE(steps().size(), stepCount);
        QCOMPARE(completed.size(), completions.size());
        for (int i = 0; i < completions.size(); ++i)
            QCOMPARE(completed.at(i).first(), completions.at(i));
        QVERIFY(!progress.isEmpty());
        QCOMPARE(progress.last().first().toDouble(), 100.0);
        const QString image = updater.downloadedFilePath();
        QVERIFY(image.endsWith("Dorvik.dmg"));
        // Downloaded into the user's own folder, not the shared temporary one.
        QVERIFY2(Jxen::JxPath::isPrivatePath(image), qPrintable(image));
        QCOMPARE(
            QFileInfo(QFileInfo(image).path()).permissions()
                & (QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ReadGroup | QFileDevice::WriteGroup),
            QFileDevice::Permissions());
        const QString mountPoint = dir.filePath("Volumes/update_install");
        QCOMPARE(steps().first(), "hdiutil attach " + image + " -mountpoint " + mountPoint);
        if (stepCount >= 2)
            QCOMPARE(steps().at(1), "ditto --rsrc --arch x86_64 --arch arm64 --preserveHFSCompression " + mountPoint
                                        + "/Dorvik.app " + updater.stagingPath());
        if (stepCount >= 3)
            QCOMPARE(steps().at(2), "hdiutil detach " + mountPoint);
        QFile version(target() + "/version");
        QVERIFY(version.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(version.readAll()).trimmed(), installed);
        QVERIFY(!QFileInfo::exists(updater.stagingPath()));
        // The image goes after a successful installation only.
        QCOMPARE(QFile::exists(image), completions != QVariantList{true});
    }

    void retryRunsTheWholeChainOnce()
    {
        qputenv("FAIL_COPY", "1");
        update updater;
        updater.setExpectedSha256(sha256Of(image));
        QSignalSpy completed(&updater, &update::installationCompleted);
        updater.downloadNewVersion("1.11.0", url("/Dorvik.dmg"));
        QVERIFY(testsupport::waitForSignal(completed, 1, 30000));
        qunsetenv("FAIL_COPY");
        QFile::remove(log());
        updater.reInstall();
        QVERIFY(testsupport::waitForSignal(completed, 2, 30000));
        QVERIFY(stepsSettled(updater));
        QCOMPARE(completed.size(), 2);
        QCOMPARE(completed.at(1).first().toBool(), true);
        QCOMPARE(steps().size(), 3);
        QVERIFY(steps().first().startsWith("hdiutil attach"));
    }

    void failedDownloadsAndChecks()
    {
        auto* config = Jxen::JxConfigManager::instance();
        update updater;
        updater.setExpectedSha256(sha256Of(image));
        QSignalSpy progress(&updater, &update::updateProgress);
        QSignalSpy refused(&updater, &update::downloadRefused);
        updater.downloadNewVersion("1", url("/broken.dmg"));
        QVERIFY(testsupport::waitForSignal(progress));
        QCOMPARE(progress.last().first().toDouble(), -1.0);
        QCOMPARE(refused.size(), 0);  // a plain failure, nothing refused
        QVERIFY(!QFile::exists(updater.downloadedFilePath()));
        // A refused address (not https): the page hears of it once the call
        // has returned.
        progress.clear();
        updater.downloadNewVersion("1", "ftp://127.0.0.1/Dorvik.dmg");
        QVERIFY(progress.isEmpty());
        QVERIFY(testsupport::waitForSignal(progress));
        QCOMPARE(progress.last().first().toDouble(), -1.0);

        // A package that is not the one announced: nothing is installed, the
        // file goes, the page is told why.
        progress.clear();
        updater.setExpectedSha256(QString(64, '0'));
        updater.downloadNewVersion("1", url("/Dorvik.dmg"));
        QVERIFY(testsupport::waitUntil([&] { return !progress.isEmpty() && progress.last().first().toDouble() < 0; },
                                       30000));
        QCOMPARE(refused.size(), 1);
        QCOMPARE(refused.first().first().toString(), QStringLiteral("mismatch"));
        QVERIFY(!QFile::exists(updater.downloadedFilePath()));
        QVERIFY(steps().isEmpty());
        // The right one installs, given in any letter case.
        QSignalSpy completed(&updater, &update::installationCompleted);
        updater.setExpectedSha256(sha256Of(image).toUpper());
        updater.downloadNewVersion("1", url("/Dorvik.dmg"));
        QVERIFY(testsupport::waitForSignal(completed, 1, 30000));
        QVERIFY(completed.first().first().toBool());
        QCOMPARE(refused.size(), 1);

        // Plain http only from the configured test host.
        config->setValue("update/allowHttpHost", QString());
        update strict;
        strict.setExpectedSha256(sha256Of(image));
        QSignalSpy strictProgress(&strict, &update::updateProgress);
        const int before = server.requestCount();
        strict.downloadNewVersion("1", url("/Dorvik.dmg"));
        QVERIFY(testsupport::waitForSignal(strictProgress));
        QCOMPARE(strictProgress.last().first().toDouble(), -1.0);
        QVERIFY(testsupport::waitForClientsAnswered({&strict}));
        QCOMPARE(server.requestCount(), before);
        // Over HTTPS the same package downloads and installs.
        QVERIFY(server.enableTls());
        QSignalSpy strictDone(&strict, &update::installationCompleted);
        strict.downloadNewVersion("1", server.tlsBaseUrl() + "/Dorvik.dmg");
        QVERIFY(testsupport::waitForSignal(strictDone, 1, 30000));
        QVERIFY(strictDone.first().first().toBool());
        QVERIFY(server.lastRequest().tls);
        config->setValue("update/allowHttpHost", "127.0.0.1");
    }

    // Whatever ends a download short of a checked package deletes its file,
    // and a reinstall afterwards opens nothing: no installation step runs.
    void failedDownloadsLeaveNoFile_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("404") << QByteArray();
        QTest::newRow("body cut before its length")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 200000\r\n\r\n") + image.left(1000);
        QTest::newRow("500 with a body") << QByteArray("HTTP/1.1 500 Oops\r\nContent-Length: 3\r\n\r\nddd");
        QTest::newRow("no length, connection closed early")
            << QByteArray("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n") + image.left(5000);
    }
    void failedDownloadsLeaveNoFile()
    {
        QFETCH(QByteArray, answer);
        if (!answer.isEmpty())
            server.enqueue("GET", "/answer.dmg", testsupport::FakeResponse::rawBytes(answer));
        update updater;
        updater.setExpectedSha256(sha256Of(image));
        QSignalSpy progress(&updater, &update::updateProgress);
        QSignalSpy completed(&updater, &update::installationCompleted);
        updater.downloadNewVersion("1", url("/answer.dmg"));
        QVERIFY(testsupport::waitUntil([&] { return !progress.isEmpty() && progress.last().first().toDouble() < 0; },
                                       30000));
        QVERIFY(!QFile::exists(updater.downloadedFilePath()));
        updater.reInstall();
        QCOMPARE(completed.size(), 1);
        QCOMPARE(completed.first().first().toBool(), false);
        QVERIFY(stepsSettled(updater));
        QVERIFY(steps().isEmpty());
    }

    // A server that stops answering: the download ends as a failed one once
    // nothing arrived for the transfer time-out.
    void aStalledDownloadEndsAsAFailedOne()
    {
        server.enqueue("GET", "/stalled.dmg", testsupport::FakeResponse::held());
        update updater;
        updater.transferTimeoutMs = 100;
        updater.setExpectedSha256(sha256Of(image));
        QSignalSpy progress(&updater, &update::updateProgress);
        updater.downloadNewVersion("1", url("/stalled.dmg"));
        QVERIFY(testsupport::waitUntil([&] { return !progress.isEmpty() && progress.last().first().toDouble() < 0; },
                                       30000));
        QVERIFY(!QFile::exists(updater.downloadedFilePath()));
        QCOMPARE(server.requests("GET", "/stalled.dmg").size(), 1);
        server.releaseHeld("GET", "/stalled.dmg", testsupport::FakeResponse::dropped());
    }

    // Without a checksum to check the package against, nothing is
    // downloaded (and nothing installed): the page is told why.
    void noChecksumNoDownload_data()
    {
        QTest::addColumn<QString>("checksum");
        QTest::newRow("none") << QString();
        QTest::newRow("too short") << QString(63, 'a');
        QTest::newRow("not hexadecimal") << QString(64, 'g');
        QTest::newRow("an md5") << QString::fromLatin1(QCryptographicHash::hash("x", QCryptographicHash::Md5).toHex());
    }
    void noChecksumNoDownload()
    {
        QFETCH(QString, checksum);
        update updater;
        updater.setExpectedSha256(sha256Of(image));
        updater.setExpectedSha256(checksum);  // the latest version information's
        QCOMPARE(updater.expectedSha256(), QString());
        QSignalSpy progress(&updater, &update::updateProgress);
        QSignalSpy refused(&updater, &update::downloadRefused);
        QSignalSpy completed(&updater, &update::installationCompleted);
        const int before = server.requestCount();
        updater.downloadNewVersion("1", url("/Dorvik.dmg"));
        QVERIFY(refused.isEmpty());  // told after the call, when the page listens
        QVERIFY(testsupport::waitForSignal(progress));
        QCOMPARE(refused.size(), 1);
        QCOMPARE(refused.first().first().toString(), QStringLiteral("missing"));
        QCOMPARE(progress.size(), 1);
        QCOMPARE(progress.first().first().toDouble(), -1.0);
        QVERIFY(testsupport::waitForClientsAnswered({&updater}));
        QCOMPARE(server.requestCount(), before);
        QVERIFY(stepsSettled(updater));
        QVERIFY(completed.isEmpty());
        QVERIFY(steps().isEmpty());
    }

    void clearDuringDownload()
    {
        testsupport::FakeResponse slow = testsupport::FakeResponse::bytes(image);
        slow.delayMs = 20000;
        server.route("GET", "/slow.dmg", slow);
        update updater;
        updater.setExpectedSha256(sha256Of(image));
        QSignalSpy progress(&updater, &update::updateProgress);
        QSignalSpy completed(&updater, &update::installationCompleted);
        updater.downloadNewVersion("1", url("/slow.dmg"));
        const QString file = updater.downloadedFilePath();
        QVERIFY(QFile::exists(file));
        updater.clear();
        QVERIFY(!QFile::exists(file));
        // The download has ended with the clear, and said nothing.
        QVERIFY(testsupport::waitForClientsAnswered({&updater}));
        QVERIFY(progress.isEmpty());
        QVERIFY(completed.isEmpty());
    }

    void clearDuringCopyKeepsTheInstalledProgram()
    {
        qputenv("SLOW_COPY", "1");
        update updater;
        updater.setExpectedSha256(sha256Of(image));
        QSignalSpy completed(&updater, &update::installationCompleted);
        updater.downloadNewVersion("1", url("/Dorvik.dmg"));
        QVERIFY(testsupport::waitUntil([&] { return steps().size() >= 2; }, 30000));
        updater.clear();
        QVERIFY(testsupport::waitForSignal(completed, 1, 30000));
        QCOMPARE(completed.first().first().toBool(), false);
        QFile version(target() + "/version");
        QVERIFY(version.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(version.readAll()).trimmed(), QStringLiteral("old"));
        QVERIFY(!QFileInfo::exists(updater.stagingPath()));
    }

    // The installer scripts shipped for systems without the disk-image tools
    // install an archive: unpack, copy, remove the mount point.
    void shippedScriptsInstallAnArchive()
    {
        const QString scripts = testsupport::sourcePath(QStringLiteral("platform/installer/linux"));
        const QString source = dir.filePath("archive-src");
        QDir().mkpath(source + "/Dorvik.app/bin");
        QFile program(source + "/Dorvik.app/bin/Dorvik");
        QVERIFY(program.open(QIODevice::WriteOnly));
        program.write("new program");
        program.close();
        const QString archive = dir.filePath("Dorvik.tar");
        QCOMPARE(QProcess::execute("tar", {"-cf", archive, "-C", source, "Dorvik.app"}), 0);
        QFile file(archive);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray archiveBytes = file.readAll();
        server.route("GET", "/archive.dmg", testsupport::FakeResponse::bytes(archiveBytes));
        auto* config = Jxen::JxConfigManager::instance();
        config->setValue("update/mountProgram", scripts + "/hdiutil");
        config->setValue("update/copyProgram", scripts + "/ditto");
        config->setValue("update/unmountProgram", scripts + "/hdiutil");
        update updater;
        updater.setExpectedSha256(sha256Of(archiveBytes));
        QSignalSpy completed(&updater, &update::installationCompleted);
        updater.downloadNewVersion("1", url("/archive.dmg"));
        QVERIFY(testsupport::waitForSignal(completed, 1, 30000));
        QVERIFY(completed.first().first().toBool());
        QFile installed(target() + "/bin/Dorvik");
        QVERIFY(installed.open(QIODevice::ReadOnly));
        QCOMPARE(installed.readAll(), QByteArray("new program"));
        QVERIFY(!QFileInfo::exists(target() + "/version"));
        QVERIFY(!QFileInfo::exists(dir.filePath("Volumes/update_install")));
        config->setValue("update/mountProgram", "hdiutil");
        config->setValue("update/copyProgram", "ditto");
        config->setValue("update/unmountProgram", "hdiutil");
    }

    void restart()
    {
        const QString marker = dir.filePath("marker");
        QFile::remove(marker);
        // The restarts' delays are kept here and run when the test says.
        QList<QPair<int, std::function<void()>>> delayed;
        const auto keep = [&delayed](int ms, std::function<void()> step) { delayed << qMakePair(ms, std::move(step)); };
        update updater;
        updater.restartScheduler = keep;
        int quits = 0;
        updater.quitAction = [&quits] { ++quits; };
        QSignalSpy clearView(&updater, &update::sig_clearUpdateView);
        updater.onRestart();  // nothing requested yet
        QVERIFY(delayed.isEmpty());
        updater.restart();
        QCOMPARE(delayed.size(), 1);
        QCOMPARE(delayed.first().first, updater.restartDelayMs);
        QCOMPARE(quits, 0);  // not before the delay
        delayed.takeFirst().second();
        QCOMPARE(quits, 1);
        QCOMPARE(clearView.count(), 1);
        QVERIFY(testsupport::waitUntil([&] { return QFile::exists(marker); }));
        // Every later onRestart schedules it again.
        updater.onRestart();
        QCOMPARE(delayed.size(), 1);
        delayed.takeFirst().second();
        QCOMPARE(quits, 2);

        // Unless a test takes it over, the delay is a timer's.
        update timed;
        timed.restartDelayMs = 10;
        int timedQuits = 0;
        timed.quitAction = [&timedQuits] { ++timedQuits; };
        timed.restart();
        QVERIFY(testsupport::waitUntil([&] { return timedQuits == 1; }));

        // A restart program that does not start leaves the program running.
        Jxen::JxConfigManager::instance()->setValue("update/restartProgram", dir.filePath("missing"));
        update broken;
        broken.restartScheduler = keep;
        int brokenQuits = 0;
        broken.quitAction = [&brokenQuits] { ++brokenQuits; };
        broken.restart();
        QCOMPARE(delayed.size(), 1);
        delayed.takeFirst().second();
        QCOMPARE(brokenQuits, 0);
        Jxen::JxConfigManager::instance()->setValue("update/restartProgram", dir.filePath("restart.sh"));
    }
};

DORVIK_TEST_MAIN(TestUpdater)
#include "tst_updater.moc"
