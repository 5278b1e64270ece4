// The data and cache folders made the user's alone: once per folder and run
// (again only when a folder is gone or open to others since), and what the
// log says where the file system keeps no access lists or refuses one.
#include "TestSupport.h"

#include "JxPath.h"

#include <QDir>
#include <QFile>
#include <QMutex>

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>

namespace {

// The folders the access list was asked for, in order, and how the stand-in
// answers.
struct Writes {
    static QStringList& folders()
    {
        static QStringList list;
        return list;
    }
    static int& error()
    {
        static int value = 0;
        return value;
    }
    static int write(const char* folder)
    {
        folders() << QFile::decodeName(folder);
        if (error() == 0)
            return 0;
        errno = error();
        return -1;
    }
};

// What the base library logs, line by line.
struct Log {
    static QStringList& lines()
    {
        static QStringList list;
        return list;
    }
    static void handler(QtMsgType, const QMessageLogContext& context, const QString& text)
    {
        if (QByteArray(context.category) == "dorvik.appbase")
            lines() << text;
    }
    QtMessageHandler previous = qInstallMessageHandler(handler);
    Log() { lines().clear(); }
    ~Log() { qInstallMessageHandler(previous); }
    int count(const QString& part) const
    {
        return int(std::count_if(lines().cbegin(), lines().cend(), [&](const QString& l) { return l.contains(part); }));
    }
};

mode_t modeOf(const QString& path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? (status.st_mode & 07777) : 0;
}

}  // namespace

class TestAppbasePrivateFolders : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        Writes::folders().clear();
        Writes::error() = 0;
        Jxen::JxPath::setAccessListWriter(&Writes::write);
    }
    void cleanup() { Jxen::JxPath::setAccessListWriter(nullptr); }

    // Each folder is made private at its first use only: later uses of the
    // data folder, and of a folder inside it, change nothing. A folder opened
    // to others or removed since is made private again.
    void eachFolderIsMadePrivateOncePerRun()
    {
        const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QDir(data).removeRecursively();
        const QString inner = data + QStringLiteral("/once/inner");
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(Jxen::JxPath::getAppDataPath(), data);
            QCOMPARE(Jxen::JxPath::ensurePrivateFolder(inner), inner);
        }
        QCOMPARE(Writes::folders(), (QStringList{data, data + QStringLiteral("/once"), inner}));
        for (const QString& folder : {data, data + QStringLiteral("/once"), inner})
            QCOMPARE(modeOf(folder), mode_t(0700));

        Writes::folders().clear();
        QVERIFY(QFile::setPermissions(
            data, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
        QVERIFY(QDir(inner).removeRecursively());
        Jxen::JxPath::getAppDataPath();
        Jxen::JxPath::ensurePrivateFolder(inner);
        QCOMPARE(Writes::folders(), (QStringList{data, inner}));
        QCOMPARE(modeOf(data), mode_t(0700));
        QCOMPARE(modeOf(inner), mode_t(0700));
    }

    // A file system without access lists (vfat, some network homes): the
    // folders are still the user's alone, and the log says once in the run
    // that what others make there follows the umask. Another refusal of the
    // list is told for each folder, once.
    void refusedAccessListsAreTold()
    {
        const QString cache = Jxen::JxPath::getAppCachePath();
        Log log;
        Writes::error() = EOPNOTSUPP;
        const QStringList plain{cache + QStringLiteral("/plain/one"), cache + QStringLiteral("/plain/two")};
        for (const QString& folder : plain) {
            Jxen::JxPath::ensurePrivateFolder(folder);
            Jxen::JxPath::ensurePrivateFolder(folder);
            QCOMPARE(modeOf(folder), mode_t(0700));
        }
        QCOMPARE(log.count(QStringLiteral("keeps no access lists")), 1);
        QCOMPARE(log.count(QStringLiteral("follow the umask")), 1);

        Writes::error() = EACCES;
        const QString refused = cache + QStringLiteral("/refused");
        for (int i = 0; i < 2; ++i)
            Jxen::JxPath::keepNewEntriesPrivate(refused);
        QCOMPARE(log.count(QStringLiteral("cannot keep what is made in it the user's alone")), 1);
        QCOMPARE(log.count(QStringLiteral("keeps no access lists")), 1);
        QVERIFY(!Jxen::JxPath::keepNewEntriesPrivate(refused));
        Writes::error() = 0;
        QVERIFY(Jxen::JxPath::keepNewEntriesPrivate(refused));
    }
};

DORVIK_TEST_CORE_MAIN(TestAppbasePrivateFolders)
#include "tst_appbase_private_folders.moc"
