// The font task on a thread of its own, as its callers run it: the query road
// against the fake server (download and store, current cached copy, refused
// and failed requests, empty downloads), the cached road answered from fonts
// already loaded, and the style road.

#include "FontTestSupport.h"

#include "CCosManager.h"
#include "Common.h"
#include "FakeHttpServer.h"
#include "JxAccountManager.h"
#include "JxConfigManager.h"
#include "jxload_font_task.h"

#include <QThread>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

using testsupport::FakeHttpServer;
using testsupport::FakeResponse;

namespace {

const QString kTime = QStringLiteral("2024-05-01 10:00:00");
const QString kQueryPath = QStringLiteral("/font/app/queryFileByFontId");

// What one task reported, received on the test's thread.
struct Report {
    QStringList events;  // signal names in arrival order
    int fontId = -100;
    QString jsonFontId;
    QString fontName;
    QStringList families;
    QString fontStyle;
    bool changed = false;
    QByteArray svgBytes;
    int errorType = -1;
    QString errorCode;
    QString failedId;

    bool ended() const
    {
        return events.contains("loadFontSuccess") || events.contains("loadFontFail")
               || events.contains("sig_fontRequestError") || events.contains("sig_hideLoading");
    }
};

// Moves the task to a new thread, records its signals and starts the slot.
class TaskRunner : public QObject {
public:
    explicit TaskRunner(JxLoadFontTask* task) : m_task(task)
    {
        connect(task, &JxLoadFontTask::sig_fontData, this,
                [this](int id, QString json, QString name, QStringList families, QString style, bool changed) {
                    report.events << "sig_fontData";
                    report.fontId = id;
                    report.jsonFontId = json;
                    report.fontName = name;
                    report.families = families;
                    report.fontStyle = style;
                    report.changed = changed;
                });
        connect(task, &JxLoadFontTask::sig_SVGFontData, this,
                [this](int id, QString json, QString name, const QByteArray& bytes, QString style, bool) {
                    report.events << "sig_SVGFontData";
                    report.fontId = id;
                    report.jsonFontId = json;
                    report.fontName = name;
                    report.svgBytes = bytes;
                    report.fontStyle = style;
                });
        connect(task, &JxLoadFontTask::sig_materialData, this, [this] { report.events << "sig_materialData"; });
        connect(task, &JxLoadFontTask::loadFontSuccess, this, [this] { report.events << "loadFontSuccess"; });
        connect(task, &JxLoadFontTask::loadFontFail, this, [this](QString id) {
            report.events << "loadFontFail";
            report.failedId = id;
        });
        connect(task, &JxLoadFontTask::sig_fontRequestError, this, [this](int type, const QString& code) {
            report.events << "sig_fontRequestError";
            report.errorType = type;
            report.errorCode = code;
        });
        connect(task, &JxLoadFontTask::sig_hideLoading, this, [this] { report.events << "sig_hideLoading"; });
        m_thread = new QThread;
        task->moveToThread(m_thread);
        connect(m_thread, &QThread::finished, task, &QObject::deleteLater);
        connect(m_thread, &QThread::finished, m_thread, &QObject::deleteLater);
        m_thread->start();
    }
    ~TaskRunner() override
    {
        m_thread->quit();
        m_thread->wait();
    }

    bool run(const char* slot)
    {
        start(slot);
        return testsupport::waitUntil([this] { return report.ended(); }, 20000);
    }
    void start(const char* slot) { QMetaObject::invokeMethod(m_task, slot, Qt::QueuedConnection); }

    Report report;

private:
    JxLoadFontTask* m_task;
    QThread* m_thread = nullptr;
};

}  // namespace

class TestLoadFontTask : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_server.listen());
        Jxen::JxConfigManager::instance()->setValue(QStringLiteral("server/host"), m_server.baseUrl());
        CCosManager::instance()->setPreUrl(m_server.url("/cos/").toString());
        CCosManager::instance()->setCosTempSecret("sid", "secret", "session", 0);
        m_font = fonttest::testFontBytes();
        QVERIFY(!m_font.isEmpty());
    }

    void init()
    {
        fonttest::clearCache();
        m_server.clearRoutes();
        m_server.clearRequests();
        Jxen::JxConfigManager::instance()->setDesignToolModel(false);
        Jxen::JxAccountManager::Instance()->setAccountToken("account-token");
    }

    void queryRoadDownloadsStoresEnciphersAndRegisters()
    {
        m_server.route("POST", kQueryPath,
                       FakeResponse::json(fonttest::envelope(fonttest::fontRecord(
                           "101", "Mono One", kTime, {{"fontBoldStyleFileKey", "fonts/bold.ttf"}}))));
        m_server.route("GET", "/cos/fonts/bold.ttf", FakeResponse::bytes(m_font));
        auto* task = new JxLoadFontTask;
        task->setLoadFontId("101");
        TaskRunner runner(task);
        QVERIFY(runner.run("runTask"));
        const Report& r = runner.report;
        QCOMPARE(r.events, (QStringList{"sig_fontData", "sig_materialData", "loadFontSuccess"}));
        QVERIFY(r.fontId >= 0);
        QCOMPARE(r.jsonFontId, QStringLiteral("101"));
        QCOMPARE(r.fontName, QStringLiteral("Mono One"));
        QCOMPARE(r.fontStyle, QStringLiteral("Bold"));
        QVERIFY(r.families.contains("DejaVu Sans Mono"));
        QVERIFY(!r.changed);

        const auto query = m_server.requests("POST", kQueryPath);
        QCOMPARE(query.size(), 1);
        QCOMPARE(QJsonDocument::fromJson(query.first().body).object().value("fontId").toString(),
                 QStringLiteral("101"));
        QCOMPARE(query.first().header("token"), QByteArray("account-token"));

        const QString folder = fontcache::cacheRoot() + "/Mono One";
        QCOMPARE(fonttest::iniValue(folder, "fontId"), QStringLiteral("101"));
        QCOMPARE(fonttest::iniValue(folder, "fontBold"), QStringLiteral("fonts/bold.ttf"));
        QCOMPARE(fonttest::iniValue(folder, "fontUpdateTime"), kTime);
        QVERIFY(!QFileInfo::exists(folder + "/Bold"));
        QCOMPARE(fontcache::decipherFontFile(FileUtil::readFile(folder + "/Bold_1")), m_font);
        QCOMPARE(Common::Instance()->getSystemFontData().value("101").appFontId, r.fontId);
    }

    void currentCachedCopyLoadsWithoutDownloadFromEncipheredReply()
    {
        Jxen::JxConfigManager::instance()->setDesignToolModel(true);
        fonttest::storeCopy("Mono Two", "102", kTime, {"Regular"}, m_font);
        m_server.route(
            "POST", kQueryPath,
            FakeResponse::json(fonttest::envelope(
                fonttest::fontRecord("102", "Mono Two", kTime, {{"fontRegularStyleFileKey", "r.ttf"}}), true)));
        auto* task = new JxLoadFontTask;
        task->setLoadFontId("102");
        TaskRunner runner(task);
        QVERIFY(runner.run("runTask"));
        QCOMPARE(runner.report.events, (QStringList{"sig_fontData", "sig_materialData", "loadFontSuccess"}));
        QVERIFY(runner.report.fontId >= 0);
        QCOMPARE(m_server.requests("GET", "/cos/r.ttf").size(), 0);
        QCOMPARE(m_server.requests("POST", kQueryPath).first().header("token"), QByteArray());
    }

    void failedCachedCopyIsRemovedForTheNextRun()
    {
        const QString folder = fonttest::storeCopy("Broken", "103", kTime);
        FileUtil::writeToFile(folder + "/Regular_1", "not a cipher text");
        m_server.route("POST", kQueryPath,
                       FakeResponse::json(fonttest::envelope(fonttest::fontRecord("103", "Broken", kTime, {}))));
        auto* task = new JxLoadFontTask;
        task->setLoadFontId("103");
        TaskRunner runner(task);
        QVERIFY(runner.run("runTask"));
        QCOMPARE(runner.report.events, (QStringList{"loadFontFail"}));
        QCOMPARE(runner.report.failedId, QStringLiteral("103"));
        QVERIFY(testsupport::waitUntil([&] { return !QFileInfo::exists(folder); }));
    }

    void queryFailuresEndTheRun_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("event");
        QTest::addColumn<int>("errorType");
        QTest::addColumn<QString>("errorCode");
        QTest::newRow("refused") << QByteArray(R"({"ok":false,"code":5001,"msg":"gone"})") << 200
                                 << "sig_fontRequestError" << 0 << "5001";
        QTest::newRow("not json") << QByteArray("<html>") << 200 << "sig_hideLoading" << -1 << "";
        QTest::newRow("json array") << QByteArray("[]") << 200 << "sig_hideLoading" << -1 << "";
        QTest::newRow("http error") << QByteArray("down") << 503 << "sig_fontRequestError" << 0 << "";
    }
    void queryFailuresEndTheRun()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QString, event);
        QFETCH(int, errorType);
        QFETCH(QString, errorCode);
        FakeResponse response = FakeResponse::bytes(body, "text/plain");
        response.status = status;
        m_server.route("POST", kQueryPath, response);
        auto* task = new JxLoadFontTask;
        task->setLoadFontId("104");
        TaskRunner runner(task);
        QVERIFY(runner.run("runTask"));
        QCOMPARE(runner.report.events, QStringList{event});
        QCOMPARE(runner.report.errorType, errorType);
        QCOMPARE(runner.report.errorCode, errorCode);
        QCOMPARE(fontcache::subFolders(fontcache::cacheRoot()).size(), 0);
    }

    // While the font's file is still on its way, the font's folder names no
    // font (a run killed now leaves no record of a font that is not there,
    // which the next load would take as a current copy and fail on); the
    // record comes once the font is stored.
    void theRecordComesAfterTheDownload()
    {
        m_server.route("POST", kQueryPath,
                       FakeResponse::json(fonttest::envelope(
                           fonttest::fontRecord("116", "Late", kTime, {{"fontRegularStyleFileKey", "late.ttf"}}))));
        m_server.route("GET", "/cos/late.ttf", FakeResponse::held());
        auto* task = new JxLoadFontTask;
        task->setLoadFontId("116");
        TaskRunner runner(task);
        runner.start("runTask");
        QTRY_COMPARE_WITH_TIMEOUT(m_server.heldCount("GET", "/cos/late.ttf"), 1, 20000);
        const QString folder = fontcache::cacheRoot() + "/Late";
        QVERIFY(!QFileInfo::exists(folder + "/fontList.ini"));
        QString found;
        QVERIFY(fontcache::checkUpdateInfo("116", "Late", kTime, found));  // it must be downloaded
        QVERIFY(m_server.releaseHeld("GET", "/cos/late.ttf", FakeResponse::bytes(m_font)));
        QTRY_VERIFY_WITH_TIMEOUT(runner.report.ended(), 20000);
        QCOMPARE(runner.report.events, (QStringList{"sig_fontData", "sig_materialData", "loadFontSuccess"}));
        QCOMPARE(fonttest::iniValue(folder, "fontId"), QStringLiteral("116"));
        QCOMPARE(fonttest::iniValue(folder, "fontRegular"), QStringLiteral("late.ttf"));
        QVERIFY(testsupport::ownerOnly(folder + "/fontList.ini"));
        QCOMPARE(fontcache::decipherFontFile(FileUtil::readFile(folder + "/Regular_1")), m_font);
    }

    void emptyDownloadRemovesTheFontFolder()
    {
        m_server.route("POST", kQueryPath,
                       FakeResponse::json(fonttest::envelope(
                           fonttest::fontRecord("105", "Empty", kTime, {{"fontRegularStyleFileKey", "e.ttf"}}))));
        m_server.route("GET", "/cos/e.ttf", FakeResponse::bytes(QByteArray()));
        auto* task = new JxLoadFontTask;
        task->setLoadFontId("105");
        TaskRunner runner(task);
        QVERIFY(runner.run("runTask"));
        QCOMPARE(runner.report.events, QStringList{"sig_fontRequestError"});
        QCOMPARE(runner.report.errorType, 1);
        QCOMPARE(m_server.requests("GET", "/cos/e.ttf").size(), 1);
        QVERIFY(!QFileInfo::exists(fontcache::cacheRoot() + "/Empty"));
    }

    void unsafeFontNameWritesNothing()
    {
        m_server.route("POST", kQueryPath,
                       FakeResponse::json(fonttest::envelope(
                           fonttest::fontRecord("106", "../../evil", kTime, {{"fontRegularStyleFileKey", "e.ttf"}}))));
        m_server.route("GET", "/cos/e.ttf", FakeResponse::bytes(m_font));
        auto* task = new JxLoadFontTask;
        task->setLoadFontId("106");
        TaskRunner runner(task);
        QVERIFY(runner.run("runTask"));
        QVERIFY(!runner.report.events.contains("loadFontSuccess"));
        QCOMPARE(m_server.requests("GET", "/cos/e.ttf").size(), 0);
        QVERIFY(!QFileInfo::exists(QDir(fontcache::cacheRoot()).absoluteFilePath("../../evil")));
        QVERIFY(QFileInfo(fontcache::cacheRoot()).isDir());
        QVERIFY(!QFileInfo::exists(fontcache::cacheRoot() + "/fontList.ini"));
    }

    void cachedRoadAnswersFromLoadedFontsWithoutFiles()
    {
        QHash<QString, FONT_INFO> table = Common::Instance()->getSystemFontData();
        table.insert("107", FONT_INFO{{"Fam A"}, "Known", 12, "107"});
        Common::Instance()->setSystemFontData(table);
        auto* task = new JxLoadFontTask;
        task->setLocalFontFileState(true);
        task->setLoadFontId("107");
        task->setZipFileSaveDir(fontcache::cacheRoot() + "/gone");
        task->setFontStyleName("Bold");
        task->m_bChanged = true;
        TaskRunner runner(task);
        QVERIFY(runner.run("onLoadFont"));
        QCOMPARE(runner.report.events, (QStringList{"sig_fontData", "sig_materialData", "loadFontSuccess"}));
        QCOMPARE(runner.report.fontId, 12);
        QCOMPARE(runner.report.families, QStringList{"Fam A"});
        QCOMPARE(runner.report.fontStyle, QStringLiteral("Bold"));
        QVERIFY(runner.report.changed);
    }

    void styleRoadLoadsTheMatchingFilesOnly()
    {
        const QString folder = fonttest::storeCopy("Styled", "108", kTime, {"Bold"}, m_font);
        FileUtil::writeToFile(folder + "/Regular_1", "not a cipher text");
        auto* task = new JxLoadFontTask;
        task->setLocalFontFileState(true);
        task->setLoadFontId("108");
        task->setZipFileSaveDir(folder);
        task->setFontName("Styled");
        task->setFontStyleName("Bold");
        TaskRunner runner(task);
        QVERIFY(runner.run("onLoadStyle"));
        QCOMPARE(runner.report.events, (QStringList{"sig_fontData", "loadFontSuccess"}));
        QVERIFY(runner.report.fontId >= 0);

        auto* failing = new JxLoadFontTask;
        failing->setLocalFontFileState(true);
        failing->setLoadFontId("108");
        failing->setZipFileSaveDir(folder);
        failing->setFontStyleName("Regular");
        TaskRunner second(failing);
        QVERIFY(second.run("onLoadStyle"));
        QCOMPARE(second.report.events, (QStringList{"sig_fontData", "loadFontFail"}));
        // The style road leaves the cached files in place.
        QVERIFY(QFileInfo::exists(folder + "/Regular_1"));
    }

    void twoTasksOfOneFontAtOnceBothLoadIt()
    {
        m_server.route("POST", kQueryPath,
                       FakeResponse::json(fonttest::envelope(
                           fonttest::fontRecord("120", "Twice", kTime, {{"fontRegularStyleFileKey", "fonts/t.ttf"}}))));
        m_server.route("GET", "/cos/fonts/t.ttf", FakeResponse::bytes(m_font));
        auto* first = new JxLoadFontTask;
        first->setLoadFontId("120");
        auto* second = new JxLoadFontTask;
        second->setLoadFontId("120");
        TaskRunner a(first);
        TaskRunner b(second);
        QMetaObject::invokeMethod(first, "runTask", Qt::QueuedConnection);
        QMetaObject::invokeMethod(second, "runTask", Qt::QueuedConnection);
        QVERIFY(testsupport::waitUntil([&] { return a.report.ended() && b.report.ended(); }, 20000));
        QVERIFY(a.report.events.endsWith("loadFontSuccess"));
        QVERIFY(b.report.events.endsWith("loadFontSuccess"));
        QVERIFY(a.report.families.contains("DejaVu Sans Mono"));
        QVERIFY(b.report.families.contains("DejaVu Sans Mono"));
        // One folder with the ini and one enciphered file, readable.
        const QString folder = fontcache::cacheRoot() + "/Twice";
        QStringList files = QDir(folder).entryList(QDir::Files);
        files.sort();
        QCOMPARE(files, (QStringList{"Regular_1", "fontList.ini"}));
        QCOMPARE(fontcache::decipherFontFile(FileUtil::readFile(folder + "/Regular_1")), m_font);
        QVERIFY(Common::Instance()->getSystemFontData().contains("120"));
    }

    void svgFontIsStoredAsSecondKindAndRegistered()
    {
        const QByteArray svg =
            "<svg xmlns=\"http://www.w3.org/2000/svg\"><defs><font id=\"f\" horiz-adv-x=\"500\">"
            "<font-face font-family=\"Fixture Svg\" units-per-em=\"1000\"/>"
            "<glyph unicode=\"A\" d=\"M0 0L500 0L250 700Z\"/></font></defs></svg>";
        m_server.route("POST", kQueryPath,
                       FakeResponse::json(fonttest::envelope(fonttest::fontRecord(
                           "130", "Svg Kind", kTime, {{"fontRegularStyleFileKey", "fonts/kind.svg"}}))));
        m_server.route("GET", "/cos/fonts/kind.svg", FakeResponse::bytes(svg));
        auto* task = new JxLoadFontTask;
        task->setLoadFontId("130");
        TaskRunner runner(task);
        QVERIFY(runner.run("runTask"));
        const Report& r = runner.report;
        QCOMPARE(r.events, (QStringList{"sig_SVGFontData", "sig_materialData", "loadFontSuccess"}));
        QCOMPARE(r.fontId, -3);
        QCOMPARE(r.svgBytes, svg);
        const QString folder = fontcache::cacheRoot() + "/Svg Kind";
        QVERIFY(QFileInfo::exists(folder + "/Regular_2"));
        QVERIFY(!QFileInfo::exists(folder + "/Regular_1"));
        QVERIFY(Common::Instance()->getSVGFontFamilyData().contains("130"));

        // Loaded again from the cache: answered from the SVG table, no bytes.
        auto* cached = new JxLoadFontTask;
        cached->setLocalFontFileState(true);
        cached->setLoadFontId("130");
        cached->setFontName("Svg Kind");
        cached->setZipFileSaveDir(folder);
        TaskRunner again(cached);
        QVERIFY(again.run("onLoadFont"));
        QCOMPARE(again.report.events, (QStringList{"sig_SVGFontData", "sig_materialData", "loadFontSuccess"}));
        QVERIFY(again.report.svgBytes.isEmpty());
    }

    // Cached font files are only read: files the program may not write
    // (a read-only copy) load all the same, every style of them.
    void cachedFilesThatCannotBeWrittenLoad()
    {
        const QString folder = fonttest::storeCopy("Read Only", "140", kTime, {"Bold", "Regular"}, m_font);
        Unwritable bold(folder + "/Bold_1");
        Unwritable regular(folder + "/Regular_1");
        if (!bold.unwritable() || !regular.unwritable())
            QSKIP("no file can be made unwritable here");
        auto* task = new JxLoadFontTask;
        task->setLocalFontFileState(true);
        task->setLoadFontId("140");
        task->setZipFileSaveDir(folder);
        task->setFontName("Read Only");
        TaskRunner runner(task);
        QVERIFY(runner.run("onLoadFont"));
        QCOMPARE(runner.report.events, (QStringList{"sig_fontData", "sig_materialData", "loadFontSuccess"}));
        QVERIFY(runner.report.fontId >= 0);
        QVERIFY(runner.report.families.contains("DejaVu Sans Mono"));
        QCOMPARE(Common::Instance()->getSystemFontData().value("140").appFontId, runner.report.fontId);
    }

private:
    // A file the process cannot open for writing while the object lives:
    // the immutable flag where the file system and the process's rights
    // allow it (the super-user is bound by nothing else), otherwise the
    // owner's read right alone.
    class Unwritable {
    public:
        explicit Unwritable(const QString& path) : m_path(path)
        {
            m_immutable = setImmutable(true);
            if (!m_immutable)
                QFile::setPermissions(m_path, QFileDevice::ReadOwner);
        }
        ~Unwritable()
        {
            if (m_immutable)
                setImmutable(false);
            QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
        Unwritable(const Unwritable&) = delete;
        Unwritable& operator=(const Unwritable&) = delete;

        bool unwritable() const
        {
            QFile file(m_path);
            return !file.open(QIODevice::ReadWrite) && QFile(m_path).open(QIODevice::ReadOnly);
        }

    private:
        bool setImmutable(bool on) const
        {
            const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY);
            if (fd < 0)
                return false;
            int flags = 0;
            bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
            if (ok) {
                flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
                ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
            }
            ::close(fd);
            return ok;
        }

        QString m_path;
        bool m_immutable = false;
    };

    FakeHttpServer m_server;
    QByteArray m_font;
};

DORVIK_TEST_GUI_MAIN(TestLoadFontTask)
#include "tst_load_font_task.moc"
