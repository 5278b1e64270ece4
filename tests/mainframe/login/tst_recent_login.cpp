// The remembered sign-in file and the credential stores: exact bytes of the
// cleared and full forms, secrets kept out of the file, older readable files,
// short files, a store that refuses, and the keyring store without a keyring
// or with a busy thread.

#include "JxConfigManager.h"
#include "JxCredentialStore.h"
#include "JxLoginMgr.h"
#include "JxRecentLogin.h"
#include "BusyWorkers.h"
#include "TestSupport.h"
#include "WorkerThreadEnd.h"

#include <QDataStream>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QScopeGuard>

#include <memory>

namespace {

QByteArray fileBytes()
{
    QFile file(JxRecentLogin::filePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeStream(const QStringList& texts, const QList<qint32>& numbers)
{
    QDir().mkpath(QFileInfo(JxRecentLogin::filePath()).absolutePath());
    QFile file(JxRecentLogin::filePath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QDataStream out(&file);
    for (const QString& text : texts)
        out << text;
    for (qint32 number : numbers)
        out << number;
}

// What a reader gets: the file, its empty secrets taken from the store.
bool readBack(JxRecentLogin* record, const JxMemoryCredentialStore* store, QString* error = nullptr)
{
    if (!JxRecentLogin::read(record, error))
        return false;
    if (record->needsSecrets())
        record->completeSecrets(store->entry(JxRecentLogin::kCredentialEntry));
    return true;
}

JxRecentLogin sample()
{
    JxRecentLogin record;
    record.account = QStringLiteral("ann@example.com");
    record.password = QStringLiteral("Secret#Pass1");
    record.token = QStringLiteral("ACCESS-TOKEN-9");
    record.refreshToken = QStringLiteral("REFRESH-TOKEN-9");
    record.credential = QStringLiteral("APPLE-CRED-9");
    record.loginType = 3;
    return record;
}

QStringList& logLines()
{
    static QStringList lines;
    return lines;
}

void captureLog(QtMsgType, const QMessageLogContext&, const QString& message)
{
    logLines() << message;
}

}  // namespace

class TestRecentLogin : public QObject {
    Q_OBJECT

    JxMemoryCredentialStore* store = nullptr;

private slots:
    void initTestCase()
    {
        // Requests the manager sends at construction go nowhere.
        Jxen::JxConfigManager::instance()->setValue(QStringLiteral("server/host"),
                                                    QStringLiteral("http://127.0.0.1:9"));
    }

    void init()
    {
        QFile::remove(JxRecentLogin::filePath());
        delete store;
        store = new JxMemoryCredentialStore;
    }

    void clearedFormIsExactAndDropsTheSecrets()
    {
        QVERIFY(JxRecentLogin::write(sample(), store));
        QVERIFY(store->contains(JxRecentLogin::kCredentialEntry));
        QVERIFY(JxRecentLogin::writeCleared(store));
        QCOMPARE(fileBytes(), QByteArray::fromHex("0000000100"));
        QVERIFY(!store->contains(JxRecentLogin::kCredentialEntry));

        JxRecentLogin read = sample();
        QVERIFY(readBack(&read, store));
        QVERIFY(read.account.isEmpty() && read.password.isEmpty() && read.token.isEmpty() && read.refreshToken.isEmpty()
                && read.credential.isEmpty());
        QCOMPARE(read.loginType, 0);
    }

    void fullFormKeepsSecretsInTheStore()
    {
        const JxRecentLogin record = sample();
        QVERIFY(JxRecentLogin::write(record, store));
        const QByteArray bytes = fileBytes();
        // account, four empty texts (byte count 0), login type.
        QByteArray expected;
        {
            QDataStream out(&expected, QIODevice::WriteOnly);
            out << record.account;
        }
        expected += QByteArray::fromHex("00000000000000000000000000000000") + QByteArray::fromHex("00000003");
        QCOMPARE(bytes, expected);
        for (const QString& secret : {record.password, record.token, record.refreshToken, record.credential}) {
            QVERIFY(!bytes.contains(secret.toUtf8()));
            QVERIFY(!bytes.contains(QByteArray(reinterpret_cast<const char*>(secret.utf16()), secret.size() * 2)));
        }

        JxRecentLogin read;
        QVERIFY(readBack(&read, store));
        QCOMPARE(read.account, record.account);
        QCOMPARE(read.password, record.password);
        QCOMPARE(read.token, record.token);
        QCOMPARE(read.refreshToken, record.refreshToken);
        QCOMPARE(read.credential, record.credential);
        QCOMPARE(read.loginType, 3);
    }

    // Secrets come back from the store code unit for code unit, whatever
    // they hold: a byte-order mark where JSON text could lose it, lone
    // surrogates, controls and quotes; also when an older readable file is
    // moved into the store.
    void secretsRoundTripExactly_data()
    {
        QTest::addColumn<QString>("secret");
        const QChar bom(0xFEFF);
        QTest::newRow("leading byte-order mark") << QString(bom) + QStringLiteral("pw");
        QTest::newRow("only a byte-order mark") << QString(bom);
        QTest::newRow("marks inside and at the end") << QStringLiteral("p") + bom + QStringLiteral("w") + bom;
        QTest::newRow("lone surrogates") << QString(QChar(0xD800)) + QStringLiteral("x") + QChar(0xDFFF);
        QTest::newRow("controls and quotes") << QStringLiteral("a\"b\\c\n\t") + QChar(0) + QChar(0x2028);
    }
    void secretsRoundTripExactly()
    {
        QFETCH(QString, secret);
        JxRecentLogin record = sample();
        record.password = secret;
        record.credential = secret + QStringLiteral("-c");
        QVERIFY(JxRecentLogin::write(record, store));
        JxRecentLogin read;
        QVERIFY(readBack(&read, store));
        QCOMPARE(read.password, secret);
        QCOMPARE(read.credential, secret + QStringLiteral("-c"));

        // An older file holds the secret readably; written again, it moves
        // into the store unchanged.
        store->remove(JxRecentLogin::kCredentialEntry);
        writeStream({"bob", secret, "tok", "ref", ""}, {1});
        QVERIFY(readBack(&read, store));
        QVERIFY(JxRecentLogin::write(read, store));
        JxRecentLogin moved;
        QVERIFY(readBack(&moved, store));
        QCOMPARE(moved.password, secret);
        QVERIFY(!fileBytes().contains(QByteArray(reinterpret_cast<const char*>(secret.utf16()), secret.size() * 2)));
    }

    void olderReadableAndShortFiles()
    {
        // A file of an older version holds the secrets readably: still used.
        writeStream({"bob", "pw", "tok", "ref", ""}, {1});
        JxRecentLogin read;
        QVERIFY(readBack(&read, store));
        QCOMPARE(read.account, QStringLiteral("bob"));
        QCOMPARE(read.password, QStringLiteral("pw"));
        QCOMPARE(read.token, QStringLiteral("tok"));
        QCOMPARE(read.refreshToken, QStringLiteral("ref"));
        QCOMPARE(read.loginType, 1);

        // A short file: the missing texts are empty, the missing number 0.
        writeStream({"carl", "pw2"}, {});
        QVERIFY(readBack(&read, store));
        QCOMPARE(read.account, QStringLiteral("carl"));
        QCOMPARE(read.password, QStringLiteral("pw2"));
        QVERIFY(read.token.isEmpty() && read.refreshToken.isEmpty() && read.credential.isEmpty());
        QCOMPARE(read.loginType, 0);
    }

    void missingFileKeepsTheRecord()
    {
        JxRecentLogin read;
        QString error;
        QVERIFY(!readBack(&read, store, &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(read.loginType, 1);
        QVERIFY(read.account.isEmpty());
    }

    void unavailableStoreForgetsTheSignIn()
    {
        store->setAvailable(false);
        QVERIFY(JxRecentLogin::write(sample(), store));
        JxRecentLogin read;
        QVERIFY(readBack(&read, store));
        QCOMPARE(read.account, sample().account);
        // Not remembered: no token, so the next start signs in as a visitor.
        QVERIFY(read.token.isEmpty() && read.password.isEmpty());
        QVERIFY(!fileBytes().contains("Secret"));
    }

    void managerReadsOnceAndLogsNoSecret()
    {
        QVERIFY(JxRecentLogin::write(sample(), store));
        logLines().clear();
        const QtMessageHandler previous = qInstallMessageHandler(captureLog);
        JxLoginMgr manager(nullptr, store);
        QTRY_VERIFY(!manager.isReadingSecrets());
        qInstallMessageHandler(previous);
        QCOMPARE(manager.recentLogin().token, sample().token);
        const QString log = logLines().join(QLatin1Char('\n'));
        QVERIFY(log.contains(QStringLiteral("====deserializeRecentLoginInfo====")));
        QVERIFY(log.contains(JxLoginMgr::maskAccount(sample().account)));
        for (const QString& secret :
             {sample().account, sample().password, sample().token, sample().refreshToken, sample().credential})
            QVERIFY2(!log.contains(secret), qPrintable(secret));

        // Logout writes the cleared form.
        manager.clearLoginAccount();
        QCOMPARE(fileBytes(), QByteArray::fromHex("0000000100"));
    }

    // Without a keyring (no session bus here) nothing is remembered, and
    // the secret lands nowhere else: not in the data folder, not in a
    // settings file of the keyring library.
    void keyringStoreWithoutAKeyringKeepsNothing()
    {
        const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/dorvik-test-bus");
        const QByteArray secret = "{\"token\":\"VERY-SECRET-KEYRING\"}";
        {
            JxKeyringCredentialStore keyring(QStringLiteral("DorvikTest"));
            QObject context;
            int wrote = -1;
            keyring.write(QStringLiteral("entry"), secret, &context, [&wrote](bool ok) { wrote = ok; });
            QByteArray read = "unset";
            keyring.read(QStringLiteral("entry"), &context, [&read](bool, const QByteArray& got) { read = got; });
            QTRY_VERIFY(wrote >= 0 && read != "unset");
            QCOMPARE(wrote, 0);
            QVERIFY(read.isEmpty());
            keyring.remove(QStringLiteral("entry"));
        }
        if (bus.isNull())
            qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        else
            qputenv("DBUS_SESSION_BUS_ADDRESS", bus);
        const QString home = QDir::homePath();
        QDirIterator it(home, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (file.size() > 1 << 20 || !file.open(QIODevice::ReadOnly))
                continue;
            QVERIFY2(!file.readAll().contains("VERY-SECRET-KEYRING"), qPrintable(file.fileName()));
        }
    }

    // Nothing waits for the keyring: a store that goes while its thread is
    // busy (a keyring that does not answer) lets the thread go, which ends
    // and deletes itself once the job in hand is over.
    void keyringStoreGoesWithoutWaitingForItsThread()
    {
        const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/dorvik-test-bus");
        auto keyring = std::make_unique<JxKeyringCredentialStore>(QStringLiteral("DorvikTest"));
        QVERIFY(!keyring->jobThread());
        keyring->remove(QStringLiteral("entry"));
        QVERIFY(keyring->jobThread());
        const QString fault = testsupport::endWhileBusy({keyring->jobThread()}, [&keyring] { keyring.reset(); });
        if (bus.isNull())
            qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        else
            qputenv("DBUS_SESSION_BUS_ADDRESS", bus);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // Once the program's end has begun, a write, a read or a removal makes
    // no thread (none would ever end it): the callers hear at once that
    // nothing was kept or read.
    void keyringStartsNothingAfterTheProgramsEnd()
    {
        Jxen::setProgramEnded();
        const auto onTheWayOut = qScopeGuard([] { Jxen::setProgramEnded(false); });
        JxKeyringCredentialStore keyring(QStringLiteral("DorvikTest"));
        QObject context;
        int wrote = -1;
        int readOk = -1;
        keyring.write(QStringLiteral("entry"), "secret", &context, [&wrote](bool ok) { wrote = ok; });
        keyring.read(QStringLiteral("entry"), &context, [&readOk](bool ok, const QByteArray&) { readOk = ok; });
        keyring.remove(QStringLiteral("entry"));
        QVERIFY(!keyring.jobThread());
        QTRY_VERIFY(wrote >= 0 && readOk >= 0);
        QCOMPARE(wrote, 0);
        QCOMPARE(readOk, 0);
        QVERIFY(!keyring.jobThread());
    }

    // The program's own store is the keyring, unless a test installs another.
    void programStoreIsTheKeyring()
    {
        JxCredentialStore::setInstance(nullptr);
        auto* keyring = dynamic_cast<JxKeyringCredentialStore*>(JxCredentialStore::instance());
        JxCredentialStore::setInstance(store);
        QVERIFY(keyring);
        QCOMPARE(keyring->service(), QStringLiteral("Dorvik"));
    }

    void cleanupTestCase() { delete store; }
};

DORVIK_TEST_MAIN(TestRecentLogin)

#include "tst_recent_login.moc"
