#include "TestSupport.h"
#include "AddressSpaceLimit.h"
#include "ZipWriter.h"
#include "FileSizeLimit.h"

#include "Common.h"
#include "FileUtil.h"
#include "JxPath.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QMutex>
#include <QProcess>
#include <QSaveFile>
#include <QSemaphore>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QThread>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <stdexcept>
#include <acl/libacl.h>
#include <sys/acl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

namespace {

using testsupport::AddressSpaceLimit;
using testsupport::ZipWriter;

// The archive's local part followed by the central records and an end
// record that lists them.
QByteArray withRecords(const QByteArray& local, const QList<QByteArray>& records)
{
    QByteArray central;
    for (const QByteArray& record : records)
        central += record;
    const auto number = [](quint32 value, int bytes) {
        QByteArray out;
        for (int i = 0; i < bytes; ++i)
            out += char((value >> (8 * i)) & 0xFF);
        return out;
    };
    return local + central + number(0x06054b50, 4) + number(0, 4) + number(quint32(records.size()), 2)
           + number(quint32(records.size()), 2) + number(quint32(central.size()), 4) + number(quint32(local.size()), 4)
           + number(0, 2);
}

// An archive of one entry whose central record is written `times` times.
QByteArray repeatedRecord(const QByteArray& single, int times)
{
    const int end = single.size() - 22;
    const int central =
        int(quint8(single[end + 16])) | (int(quint8(single[end + 17])) << 8) | (int(quint8(single[end + 18])) << 16);
    QList<QByteArray> records;
    for (int i = 0; i < times; ++i)
        records << single.mid(central, end - central);
    return withRecords(single.left(central), records);
}

// Every message of any thread while it lives (QTest's list of expected
// messages is read unguarded by the pool's threads).
class MessageCapture {
public:
    MessageCapture() { s_previous = qInstallMessageHandler(&MessageCapture::capture); }
    ~MessageCapture() { qInstallMessageHandler(s_previous); }
    QStringList messages() const
    {
        QMutexLocker lock(&s_mutex);
        return s_messages;
    }

private:
    static void capture(QtMsgType, const QMessageLogContext&, const QString& message)
    {
        QMutexLocker lock(&s_mutex);
        s_messages << message;
    }
    static inline QMutex s_mutex;
    static inline QStringList s_messages;
    static inline QtMessageHandler s_previous = nullptr;
};

// Cases about the file system of the data folder run again in a child of
// the test that has a mount namespace of its own (unshare(1): as root, or as
// the root of a user namespace that maps the user), where the child mounts a
// file system of the kind this variable names on its data folder; the mount
// goes with the child.
constexpr char kDataFileSystem[] = "DORVIK_TEST_DATA_FS";

QStringList ownMountNamespace()
{
    if (::geteuid() == 0)
        return {QStringLiteral("--mount")};
    return {QStringLiteral("--user"), QStringLiteral("--map-root-user"), QStringLiteral("--mount")};
}

// In the child: the file system mounted on the data folder while the
// object lives, open to others at first (as an older run may have left the
// folder); the mount goes before the test's home folder is removed.
class DataFolderMount {
public:
    explicit DataFolderMount(const QByteArray& kind)
        : m_path(QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)))
    {
        if (!QDir().mkpath(QFile::decodeName(m_path)))
            return;
        m_mounted = ::mount("none", m_path.constData(), kind.constData(), 0, "mode=0755") == 0;
        if (!m_mounted)
            qWarning("mounting %s on the data folder failed: %s", kind.constData(), std::strerror(errno));
    }
    ~DataFolderMount()
    {
        if (m_mounted)
            ::umount2(m_path.constData(), MNT_DETACH);
    }
    DataFolderMount(const DataFolderMount&) = delete;
    DataFolderMount& operator=(const DataFolderMount&) = delete;
    bool mounted() const { return m_mounted; }
    // Whether the file system keeps a default access list: one set by the
    // test on a folder of its own there, which goes again.
    bool keepsAccessLists() const
    {
        const QByteArray probe = m_path + "/access-list-probe";
        if (::mkdir(probe.constData(), 0700) != 0)
            return false;
        acl_t list = acl_from_text("u::rwx,g::---,o::---");
        const bool kept = list && acl_set_file(probe.constData(), ACL_TYPE_DEFAULT, list) == 0;
        if (list)
            acl_free(list);
        ::rmdir(probe.constData());
        return kept;
    }

private:
    QByteArray m_path;
    bool m_mounted = false;
};

// A folder the owner alone may read, write and enter.
bool ownerOnlyFolder(const QString& path)
{
    const QFileDevice::Permissions p = QFile::permissions(path);
    const QFileDevice::Permissions owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                            | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    return (p & owner) == owner && !(p & others);
}

}  // namespace

class TestAppbaseFiles : public QObject {
    Q_OBJECT

    // The case on a file system of that kind mounted on the data folder: in
    // the test, the case runs again in a child with a mount namespace of its
    // own (see kDataFileSystem) and passes, fails or is skipped as it does
    // there (skipped, naming why, where the machine lets no test make such a
    // namespace); in that child, `mount` receives the mount.
    static void onItsOwnFileSystem(const char* kind, std::unique_ptr<DataFolderMount>* mount)
    {
        const QByteArray mounted = qgetenv(kDataFileSystem);
        if (!mounted.isEmpty()) {
            *mount = std::make_unique<DataFolderMount>(mounted);
            QVERIFY((*mount)->mounted());
            return;
        }
        const char* function = QTest::currentTestFunction();
        const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
        QVERIFY2(!unshare.isEmpty(), "unshare(1) is needed (util-linux)");
        QProcess probe;
        probe.start(unshare, ownMountNamespace() << QStringLiteral("true"));
        QVERIFY(probe.waitForFinished(testsupport::kDefaultWaitMs));
        if (probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0) {
            const QString why = QString::fromLocal8Bit(probe.readAllStandardError()).trimmed();
            QSKIP(qPrintable(QStringLiteral("this machine lets the test make no mount namespace of its own (%1 %2: "
                                            "%3), so no %4 can be mounted for the data folder")
                                 .arg(unshare, ownMountNamespace().join(QLatin1Char(' ')), why, QLatin1String(kind))));
        }
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QLatin1String(kDataFileSystem), QLatin1String(kind));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        QStringList args = ownMountNamespace() << QCoreApplication::applicationFilePath();
#ifdef DORVIK_TEST_NAME
        // The shared test executable runs the class its first argument names.
        args << QStringLiteral(DORVIK_TEST_NAME);
#endif
        child.start(unshare, args << QLatin1String(function));
        QVERIFY(child.waitForFinished(120000));
        const QByteArray output = child.readAll();
        std::fwrite(output.constData(), 1, size_t(output.size()), stdout);
        std::fflush(stdout);
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                 qPrintable(QStringLiteral("the case failed on %1 (its output is above)").arg(QLatin1String(kind))));
        // "SKIP   : <class>::<case>() <why>"
        const int skipped = output.indexOf("SKIP   : ");
        if (skipped >= 0) {
            const int why = output.indexOf("() ", skipped) + 3;
            QSKIP(output.mid(why, output.indexOf('\n', why) - why).constData());
        }
    }

private slots:
    // The user's data folder and what the program writes into it are the
    // user's alone, also where an older run left them open to others;
    // files written elsewhere keep the usual modes.
    void userDataIsTheUsersAlone()
    {
        const QFileDevice::Permissions open = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                              | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                              | QFileDevice::ExeOther;
        const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QVERIFY(QDir().mkpath(data + "/canvas"));
        QVERIFY(QFile::setPermissions(data, open));
        QVERIFY(QFile::setPermissions(data + "/canvas", open));

        QCOMPARE(Jxen::JxPath::getAppDataPath(), data);
        const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                                | QFileDevice::ReadOther | QFileDevice::WriteOther
                                                | QFileDevice::ExeOther;
        QCOMPARE(QFile::permissions(data) & others, QFileDevice::Permissions());
        for (const QString& file : {data + "/canvas/canvas.png", data + "/crash/deep/running.marker"}) {
            QVERIFY(FileUtil::writeToFile(file, "picture"));
            QVERIFY2(testsupport::ownerOnly(file), qPrintable(file));
            for (QString folder = QFileInfo(file).absolutePath(); folder.size() > data.size();
                 folder = QFileInfo(folder).absolutePath())
                QVERIFY2((QFile::permissions(folder) & others) == QFileDevice::Permissions(), qPrintable(folder));
        }

        QTemporaryDir elsewhere;
        const QString exported = elsewhere.filePath("shared/design.svg");
        QVERIFY(FileUtil::writeToFile(exported, "<svg/>"));
        QFile plain(elsewhere.filePath("plain.svg"));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        QVERIFY(QDir().mkpath(elsewhere.filePath("plain")));
        QCOMPARE(QFile::permissions(exported), plain.permissions());
        QCOMPARE(QFile::permissions(elsewhere.filePath("shared")), QFile::permissions(elsewhere.filePath("plain")));
    }

    // What others create in the data folder (Qt, SQLite, the web engine)
    // under a umask that lets others read is the user's alone as well, where
    // the file system keeps access lists: on a tmpfs, which does.
    void whatOthersCreateInTheDataFolderIsPrivate()
    {
        std::unique_ptr<DataFolderMount> mount;
        onItsOwnFileSystem("tmpfs", &mount);
        if (!mount || QTest::currentTestFailed())
            return;
        if (!mount->keepsAccessLists())
            QSKIP("this kernel's tmpfs keeps no access lists (it is built without CONFIG_TMPFS_POSIX_ACL)");
        const QString data = Jxen::JxPath::getAppDataPath();
        acl_t defaults = acl_get_file(QFile::encodeName(data).constData(), ACL_TYPE_DEFAULT);
        const bool kept = defaults && acl_entries(defaults) > 0;
        if (defaults)
            acl_free(defaults);
        QVERIFY2(kept, "the data folder has no default access list");
        QVERIFY(ownerOnlyFolder(data));
        const mode_t before = ::umask(022);
        QVERIFY(QDir().mkpath(data + "/QtWebEngine/Default"));
        QFile cookie(data + "/QtWebEngine/Default/Cookies");
        const bool opened = cookie.open(QIODevice::WriteOnly);
        cookie.close();
        ::umask(before);
        QVERIFY(opened);
        QVERIFY(testsupport::ownerOnly(data + "/QtWebEngine"));
        QVERIFY(testsupport::ownerOnly(data + "/QtWebEngine/Default"));
        QVERIFY(testsupport::ownerOnly(cookie.fileName()));
    }

    // Where the file system keeps no access lists (a ramfs), the data folder
    // an older run left open and the folders and files the program makes in
    // it are still the user's alone.
    void dataFolderWithoutAccessListsIsTheUsersAlone()
    {
        std::unique_ptr<DataFolderMount> mount;
        onItsOwnFileSystem("ramfs", &mount);
        if (!mount || QTest::currentTestFailed())
            return;
        QVERIFY2(!mount->keepsAccessLists(), "the ramfs keeps access lists: the case would test nothing");
        const QString data = Jxen::JxPath::getAppDataPath();
        QVERIFY(ownerOnlyFolder(data));
        const QString project = Jxen::JxPath::ensurePrivateFolder(data + "/project/json");
        const QString picture = data + "/canvas/canvas.png";
        QVERIFY(FileUtil::writeToFile(picture, "picture"));
        for (const QString& made : {data + "/project", project, data + "/canvas"})
            QVERIFY2(ownerOnlyFolder(made), qPrintable(made));
        QVERIFY(testsupport::ownerOnly(picture));
    }

    // Files the program writes itself (a saved project, the window size, a
    // database SQLite is about to make) become the user's alone in the data
    // folder, through an open file or by their path; elsewhere they stay.
    void filesOfTheDataFolderAreKeptPrivate()
    {
        const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QSaveFile saved(data + "/project/json/public/project.json");
        QVERIFY(FileUtil::createDir(data + "/project/json/public"));
        QVERIFY(saved.open(QIODevice::WriteOnly));
        QVERIFY(FileUtil::keepPrivate(saved));
        saved.write("{}");
        QVERIFY(saved.commit());
        QVERIFY(testsupport::ownerOnly(saved.fileName()));

        QFile open(data + "/material/customMater_M74_.json");
        QVERIFY(FileUtil::createDir(data + "/material"));
        QVERIFY(open.open(QIODevice::WriteOnly));
        QVERIFY(FileUtil::keepPrivate(open));
        open.close();
        QVERIFY(testsupport::ownerOnly(open.fileName()));

        // By path: the missing file is made empty, its folders the user's.
        const QString database = data + "/ai/deeper/AIMessage.db";
        QVERIFY(FileUtil::keepPrivate(database));
        QVERIFY(QFileInfo(database).isFile());
        QCOMPARE(QFileInfo(database).size(), 0);
        QVERIFY(testsupport::ownerOnly(database));
        QVERIFY(testsupport::ownerOnly(data + "/ai/deeper"));

        QTemporaryDir elsewhere;
        QFile outside(elsewhere.filePath("design.svg"));
        QVERIFY(outside.open(QIODevice::WriteOnly));
        const QFileDevice::Permissions before = outside.permissions();
        QVERIFY(FileUtil::keepPrivate(outside));
        QCOMPARE(outside.permissions(), before);
        QVERIFY(FileUtil::keepPrivate(elsewhere.filePath("other.db")));
        QVERIFY(!QFileInfo::exists(elsewhere.filePath("other.db")));
    }

    // Every way the program writes a file (an open file, a whole file, a
    // picture, a picture from a writer set up by the caller, a copy) makes
    // it and its new folders the user's alone inside the data folder, and
    // leaves a file elsewhere as the system makes it.
    void everyWriterKeepsTheDataFolderPrivate_data()
    {
        QTest::addColumn<QString>("writer");
        for (const char* writer : {"open file", "open save file", "whole file", "picture", "set-up picture", "copy"})
            QTest::newRow(writer) << QString::fromLatin1(writer);
    }

    void everyWriterKeepsTheDataFolderPrivate()
    {
        QFETCH(QString, writer);
        const auto write = [&writer](const QString& path) {
            QImage picture(4, 4, QImage::Format_ARGB32);
            picture.fill(Qt::red);
            if (writer == QLatin1String("open file") || writer == QLatin1String("open save file")) {
                // The caller makes the folder; the open file makes it private.
                QDir().mkpath(QFileInfo(path).absolutePath());
                QFile plain(path);
                QSaveFile saved(path);
                QFileDevice& file = writer == QLatin1String("open file") ? static_cast<QFileDevice&>(plain) : saved;
                if (!FileUtil::openPrivate(file))
                    return false;
                file.write("bytes");
                return writer == QLatin1String("open file") ? (plain.close(), true) : saved.commit();
            }
            if (writer == QLatin1String("whole file"))
                return FileUtil::writeToFile(path, "bytes");
            if (writer == QLatin1String("picture"))
                return FileUtil::saveImage(picture, path) && !QImage(path).isNull();
            if (writer == QLatin1String("set-up picture")) {
                QImageWriter setUp;
                setUp.setFormat("jpg");
                setUp.setQuality(10);
                return FileUtil::saveImage(picture, path, setUp) && !QImage(path, "jpg").isNull();
            }
            QTemporaryFile source;
            if (!source.open() || source.write("bytes") != 5 || !source.flush())
                return false;
            return FileUtil::copyFile(source.fileName(), path) && FileUtil::readFile(path) == "bytes"
                   && !FileUtil::copyFile(source.fileName(), path);  // never over a file
        };
        const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        const QString name = QString(writer).replace(' ', '_');
        const QString inside = data + "/writers/" + name + "/file.png";
        QVERIFY(write(inside));
        QVERIFY2(testsupport::ownerOnly(inside), qPrintable(inside));
        QVERIFY(testsupport::ownerOnly(data + "/writers/" + name));

        QTemporaryDir elsewhere;
        QVERIFY(elsewhere.isValid());
        const QString outside = elsewhere.filePath("file.png");
        QVERIFY(write(outside));
        QFile plain(elsewhere.filePath("plain.png"));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        QCOMPARE(QFile::permissions(outside), plain.permissions());
    }

    // A write that fails at its end (a full disk; here no file may grow past
    // a few bytes): the file keeps what it held, the caller hears false, and
    // no cut or temporary file is left, both for the whole-file writer and
    // for a QSaveFile ended through the checked commit.
    void aWriteThatFailsKeepsTheOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("design.json");
        const QByteArray before("the file as the user saved it");
        QVERIFY(FileUtil::writeToFile(path, before));
        const QByteArray longer(200, 'x');
        {
            testsupport::FileSizeLimit limit(8);
            QVERIFY(limit.active());
            QVERIFY(!FileUtil::writeToFile(path, longer));
            QSaveFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(longer), qint64(longer.size()));  // buffered: all taken
            QVERIFY(!FileUtil::commitSaveFile(file));
        }
        QCOMPARE(FileUtil::readFile(path), before);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"design.json"});
        // With room again the same write goes through.
        QVERIFY(FileUtil::writeToFile(path, longer));
        QCOMPARE(FileUtil::readFile(path), longer);
    }

    void zipExtractsStoredAndDeflatedEntries()
    {
        QTemporaryDir dir;
        ZipWriter zip;
        zip.add("readme.txt", "plain text", false);
        zip.add("fonts/", "", false, 040755);
        zip.add("fonts/a.svg", QByteArray(5000, 'x') + "<svg/>", true);
        QVERIFY(zip.save(dir.filePath("pack.zip")));
        QVERIFY(FileUtil::decompressZipFile(dir.filePath("pack.zip"), dir.filePath("out")));
        QCOMPARE(FileUtil::readFile(dir.filePath("out/readme.txt")), QByteArray("plain text"));
        QCOMPARE(FileUtil::readFile(dir.filePath("out/fonts/a.svg")), QByteArray(5000, 'x') + "<svg/>");
        QStringList files;
        FileUtil::getDirFilePathList(dir.filePath("out"), files);
        QCOMPARE(files.size(), 2);
    }

    void zipNeverWritesOutsideTheFolder_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("parent") << QByteArray("../evil.txt");
        QTest::newRow("nested parent") << QByteArray("a/../../evil.txt");
        QTest::newRow("backslashes") << QByteArray("..\\evil.txt");
        QTest::newRow("absolute") << QByteArray("/tmp/evil-dorvik-test.txt");
        QTest::newRow("drive") << QByteArray("C:/evil.txt");
        // Qt reads these as resource paths, which a folder leaves unchanged.
        QTest::newRow("resource name") << QByteArray(":planted.txt");
        QTest::newRow("resource folder") << QByteArray(":dir/x");
        QTest::newRow("resource folder entry") << QByteArray(":dir/");
        // The system would take the name up to its zero byte.
        QTest::newRow("zero byte") << QByteArray("@a/\0\n", 5);
    }

    // Run from an empty working folder, which stays empty: a name Qt would
    // resolve against it never gets there. The archive's own folder holds
    // the good entry alone, and the call says that not everything was
    // written.
    void zipNeverWritesOutsideTheFolder()
    {
        QFETCH(QByteArray, name);
        QTemporaryDir dir;
        QTemporaryDir working;
        QVERIFY(dir.isValid() && working.isValid());
        QVERIFY(QDir().mkpath(dir.filePath("deep/out")));
        ZipWriter zip;
        zip.add("good.txt", "ok", false);
        zip.add(name, "bad", true);
        QVERIFY(zip.save(dir.filePath("evil.zip")));
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(working.path()));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^zip: refused entry"));
        const bool written = FileUtil::decompressZipFile(dir.filePath("evil.zip"), dir.filePath("deep/out"));
        QVERIFY(QDir::setCurrent(before));
        QVERIFY(!written);
        QCOMPARE(QDir(working.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList());
        QCOMPARE(FileUtil::readFile(dir.filePath("deep/out/good.txt")), QByteArray("ok"));
        QStringList all;
        QDirIterator it(dir.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            all << QDir(dir.path()).relativeFilePath(it.next());
        all.sort();
        QCOMPARE(all, (QStringList{"deep", "deep/out", "deep/out/good.txt", "evil.zip"}));
        QVERIFY(!QFile::exists("/tmp/evil-dorvik-test.txt"));
    }

    // An entry that records far more than its data gives (a few bytes that
    // claim 500 MiB, within the archive's budget) is refused without ever
    // holding what it claims: the output grows as the data inflates. The
    // process may hold little more address space than it has during the
    // call.
    void zipEntryTakesOnlyTheMemoryItsDataGives()
    {
        QTemporaryDir dir;
        ZipWriter zip;
        zip.add("claims.bin", QByteArray(64, '\0'), true, 0100644, false, qint64(500) * 1024 * 1024);
        QVERIFY(zip.save(dir.filePath("claims.zip")));
        bool written = true;
        bool outOfMemory = false;
        {
            AddressSpaceLimit limit(qint64(128) * 1024 * 1024);
            QVERIFY(limit.active());
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^zip: damaged entry"));
            try {
                written = FileUtil::decompressZipFile(dir.filePath("claims.zip"), dir.filePath("out"));
            } catch (const std::bad_alloc&) {
                outOfMemory = true;
            }
        }
        QVERIFY(!outOfMemory);
        QVERIFY(!written);
        QStringList files;
        FileUtil::getDirFilePathList(dir.filePath("out"), files);
        QVERIFY(files.isEmpty());

        // Data that gives more than its record says is refused too, and one
        // whose data and record agree unpacks whole, also past the first
        // piece the output starts with.
        ZipWriter more;
        more.add("more.bin", QByteArray(300000, 'm'), true, 0100644, false, 100000);
        more.add("whole.bin", QByteArray(300000, 'w'), true);
        QVERIFY(more.save(dir.filePath("more.zip")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^zip: damaged entry"));
        QVERIFY(!FileUtil::decompressZipFile(dir.filePath("more.zip"), dir.filePath("out2")));
        QVERIFY(!QFile::exists(dir.filePath("out2/more.bin")));
        QCOMPARE(FileUtil::readFile(dir.filePath("out2/whole.bin")), QByteArray(300000, 'w'));
    }

    // Archives come from the network: one that holds too many entries or
    // claims too much once extracted is refused before anything is written.
    void zipStopsAtItsBudget_data()
    {
        QTest::addColumn<int>("entries");
        QTest::addColumn<qint64>("claimedSize");
        QTest::addColumn<bool>("extracted");
        QTest::newRow("within the budget") << 4096 << qint64(-1) << true;
        QTest::newRow("too many entries") << 4097 << qint64(-1) << false;
        QTest::newRow("claims 600 MiB") << 2 << qint64(600) * 1024 * 1024 << false;
    }
    void zipStopsAtItsBudget()
    {
        QFETCH(int, entries);
        QFETCH(qint64, claimedSize);
        QFETCH(bool, extracted);
        QTemporaryDir dir;
        ZipWriter zip;
        for (int i = 0; i < entries - 1; ++i)
            zip.add("f" + QByteArray::number(i), "x", false);
        zip.add("last.bin", QByteArray(64, '\0'), true, 0100644, false, claimedSize);
        QVERIFY(zip.save(dir.filePath("a.zip")));
        QCOMPARE(FileUtil::decompressZipFile(dir.filePath("a.zip"), dir.filePath("out")), extracted);
        QStringList files;
        FileUtil::getDirFilePathList(dir.filePath("out"), files);
        QCOMPARE(files.size(), extracted ? entries : 0);
    }

    // Each byte of an archive belongs to one entry at most: records that
    // name one entry again (4,096 records of one 128 KiB entry, 224 KB that
    // would write 512 MiB, within the budget), or an entry lying inside
    // another's data, refuse the archive before anything is written.
    void zipWritesEachEntryOnce_data()
    {
        QTest::addColumn<QByteArray>("archive");
        QTest::addColumn<bool>("extracted");
        QByteArray block(128 * 1024, '\0');
        for (int i = 0; i < block.size(); ++i)
            block[i] = char((i * 7) % 251);
        ZipWriter one;
        one.add("block.bin", block, true);
        const QByteArray single = one.bytes();
        QTest::newRow("one record") << single << true;
        QTest::newRow("the record twice") << repeatedRecord(single, 2) << false;
        const QByteArray many = repeatedRecord(single, 4096);
        QVERIFY(many.size() < 240 * 1000);
        QTest::newRow("4096 records of one entry") << many << false;

        // "inner.txt" stored as the content of "outer.bin": its local
        // record and data lie inside the outer entry's data.
        ZipWriter inner;
        inner.add("inner.txt", "hello", false);
        const QByteArray innerBytes = inner.bytes();
        const int innerLocal = 30 + 9 + 5;
        ZipWriter outer;
        outer.add("outer.bin", innerBytes.left(innerLocal), false);
        const QByteArray outerBytes = outer.bytes();
        const int outerLocal = 30 + 9 + innerLocal;
        QByteArray innerRecord = innerBytes.mid(innerLocal, 46 + 9);
        for (int i = 0; i < 4; ++i)
            innerRecord[42 + i] = char(((30 + 9) >> (8 * i)) & 0xFF);
        QTest::newRow("an entry inside another")
            << withRecords(outerBytes.left(outerLocal), {outerBytes.mid(outerLocal, 46 + 9), innerRecord}) << false;
    }
    void zipWritesEachEntryOnce()
    {
        QFETCH(QByteArray, archive);
        QFETCH(bool, extracted);
        QTemporaryDir dir;
        QVERIFY(FileUtil::writeToFile(dir.filePath("a.zip"), archive));
        if (!extracted)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^zip: refused, two records share the bytes at"));
        QCOMPARE(FileUtil::decompressZipFile(dir.filePath("a.zip"), dir.filePath("out")), extracted);
        QStringList files;
        FileUtil::getDirFilePathList(dir.filePath("out"), files);
        QCOMPARE(files.size(), extracted ? 1 : 0);
    }

    void zipRejectsDamageAndLinks()
    {
        QTemporaryDir dir;
        ZipWriter zip;
        zip.add("bad-crc.txt", "content", true, 0100644, true);
        zip.add("link", "/etc/passwd", false, 0120777);
        QVERIFY(zip.save(dir.filePath("d.zip")));
        QVERIFY(!FileUtil::decompressZipFile(dir.filePath("d.zip"), dir.filePath("out")));
        QVERIFY(!QFile::exists(dir.filePath("out/bad-crc.txt")));
        QVERIFY(!QFileInfo(dir.filePath("out/link")).exists());

        QFile junk(dir.filePath("junk.zip"));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write(QByteArray(100, 'j'));
        junk.close();
        QVERIFY(!FileUtil::decompressZipFile(dir.filePath("junk.zip"), dir.filePath("out2")));
        QVERIFY(!FileUtil::decompressZipFile(dir.filePath("absent.zip"), dir.filePath("out3")));
    }

    // Offsets and lengths the archive records are checked against its bytes
    // in 64-bit: past 2^31 an int turns them negative. One stored entry
    // "a.txt": local record at 0 (40 bytes), central record at 40 (51 bytes),
    // end record at 91.
    void zipRefusesRecordsOutsideTheArchive_data()
    {
        QTest::addColumn<int>("at");
        QTest::addColumn<int>("bytes");
        QTest::addColumn<quint32>("value");
        QTest::addColumn<QString>("message");
        const QString directory = QStringLiteral("^zip: refused, damaged central directory");
        const QString entry = QStringLiteral("^zip: damaged entry");
        QTest::newRow("directory at 2^31") << 91 + 16 << 4 << 0x80000000u << directory;
        QTest::newRow("directory at 2^32 - 1") << 91 + 16 << 4 << 0xFFFFFFFFu << directory;
        QTest::newRow("directory at the end") << 91 + 16 << 4 << 113u << directory;
        QTest::newRow("more entries than recorded") << 91 + 10 << 2 << 2u << directory;
        QTest::newRow("name past the end") << 40 + 28 << 2 << 0xFFFFu << directory;
        QTest::newRow("comment past the end") << 40 + 32 << 2 << 0x8000u << directory;
        QTest::newRow("local record at 2^31") << 40 + 42 << 4 << 0x80000000u << entry;
        QTest::newRow("local record at 2^32 - 30") << 40 + 42 << 4 << 0xFFFFFFE2u << entry;
        QTest::newRow("data longer than the archive") << 40 + 20 << 4 << 0x7FFFFFF0u << entry;
        QTest::newRow("data length 2^32 - 2") << 40 + 20 << 4 << 0xFFFFFFFEu << entry;
        QTest::newRow("local extra past the end") << 28 << 2 << 0xFFFFu << entry;
    }
    void zipRefusesRecordsOutsideTheArchive()
    {
        QFETCH(int, at);
        QFETCH(int, bytes);
        QFETCH(quint32, value);
        QFETCH(QString, message);
        ZipWriter zip;
        zip.add("a.txt", "hello", false);
        QByteArray archive = zip.bytes();
        QCOMPARE(archive.size(), 113);
        for (int i = 0; i < bytes; ++i)
            archive[at + i] = char((value >> (8 * i)) & 0xFF);
        QTemporaryDir dir;
        QVERIFY(FileUtil::writeToFile(dir.filePath("damaged.zip"), archive));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(message));
        QVERIFY(!FileUtil::decompressZipFile(dir.filePath("damaged.zip"), dir.filePath("out")));
        QStringList written;
        FileUtil::getDirFilePathList(dir.path(), written);
        QCOMPARE(written, QStringList{dir.filePath("damaged.zip")});
    }

    void asyncWorkReturnsOnTheContextThread()
    {
        QObject context;
        QThread* workThread = nullptr;
        QThread* doneThread = nullptr;
        int result = 0;
        bool failed = false;
        Common::runAsyncWithWatcher(
            &context,
            [&workThread] {
                workThread = QThread::currentThread();
                return 42;
            },
            [&](int value) {
                doneThread = QThread::currentThread();
                result = value;
            },
            [&](const QString&) { failed = true; });
        QVERIFY(testsupport::waitUntil([&] { return result != 0; }));
        QCOMPARE(result, 42);
        QVERIFY(!failed);
        QVERIFY(workThread != QThread::currentThread());
        QCOMPARE(doneThread, QThread::currentThread());
        QTRY_VERIFY_WITH_TIMEOUT(context.findChildren<QObject*>().isEmpty(), testsupport::kDefaultWaitMs);
    }

    // Work that throws is a failure for the caller (with the exception's
    // text), never an empty success; with or without a result.
    void asyncExceptionsAreReportedAsFailures()
    {
        QObject context;
        bool succeeded = false;
        QStringList failures;
        const MessageCapture log;
        Common::runAsyncWithWatcher(
            &context, []() -> QString { throw std::runtime_error("boom"); }, [&](const QString&) { succeeded = true; },
            [&](const QString& why) { failures << why; });
        Common::runAsyncWithWatcher(
            &context, []() { throw 7; }, [&]() { succeeded = true; }, [&](const QString& why) { failures << why; });
        QVERIFY(testsupport::waitUntil([&] { return failures.size() == 2; }));
        QVERIFY(!succeeded);
        failures.sort();  // the two tasks may end in either order
        QCOMPARE(failures, (QStringList{"boom", "unknown exception"}));

        bool reached = false;
        Common::runAsyncWithWatcher(
            &context, [] { return 1; },
            [&](int) {
                reached = true;
                throw std::runtime_error("late");
            },
            [](const QString&) {});
        QVERIFY(testsupport::waitUntil([&] { return reached; }));
        const QStringList logged = log.messages();
        for (const char* expected :
             {"Exception in runFunc: boom", "Unknown exception in runFunc", "Exception caught in watcher result: late"})
            QVERIFY2(logged.contains(QLatin1String(expected)), expected);
    }

    void asyncDoneIsSkippedWhenTheContextIsGone()
    {
        auto* context = new QObject;
        QSemaphore release;
        bool called = false;
        Common::runAsyncWithWatcher(
            context,
            [&release] {
                release.acquire();
                return 1;
            },
            [&called](int) { called = true; }, [&called](const QString&) { called = true; });
        delete context;
        release.release();
        QVERIFY(QThreadPool::globalInstance()->waitForDone(testsupport::kDefaultWaitMs));
        QCoreApplication::sendPostedEvents();  // the task's end has been delivered
        QVERIFY(!called);
    }
};

DORVIK_TEST_CORE_MAIN(TestAppbaseFiles)
#include "tst_appbase_files.moc"
