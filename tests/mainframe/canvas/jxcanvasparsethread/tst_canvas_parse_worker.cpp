// The parse worker: project and phrase documents read into node lists and
// headers, their failures, and the worker on its own thread fetching files
// from the fake object storage, enciphered or not, one job after another.

#include "TestSupport.h"

#include "CCosManager.h"
#include "Common.h"
#include "FakeHttpServer.h"
#include "JxCanvasParseThread.h"
#include "LoadTestSupport.h"

#include <QThread>

using namespace loadtest;
using testsupport::FakeHttpServer;
using testsupport::FakeResponse;

namespace {

using NodeList = QList<QSharedPointer<Node_JSON>>;

// The warnings logged while it lives.
class WarningLog {
public:
    WarningLog()
    {
        s_lines.clear();
        m_previous = qInstallMessageHandler(&WarningLog::handle);
    }
    ~WarningLog() { qInstallMessageHandler(m_previous); }
    QStringList lines() const { return s_lines; }

private:
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& text)
    {
        if (type == QtWarningMsg)
            s_lines << text;
    }
    static QStringList s_lines;
    QtMessageHandler m_previous = nullptr;
};
QStringList WarningLog::s_lines;

QStringList kindsOf(const NodeList& nodes)
{
    QStringList kinds;
    for (const QSharedPointer<Node_JSON>& node : nodes)
        kinds << enumName(node->type);
    return kinds;
}

const QByteArray kReport =
    R"({"entryType":"e","first_entry":"f","entrance":"n","second_page_name":"s","second_page_title":"t","module_name":"m","other":"x"})";

}  // namespace

class TestParseWorker : public QObject {
    Q_OBJECT

    FakeHttpServer server;

private slots:
    void initTestCase()
    {
        qRegisterMetaType<NodeList>("QList<QSharedPointer<Node_JSON> >");
        qRegisterMetaType<ProjectJsonInfo>("ProjectJsonInfo");
        qRegisterMetaType<ProjectType>("ProjectType");
        QVERIFY(server.listen());
        CCosManager::instance()->setPreUrl(server.baseUrl());
        Common::Instance()->setCurrentTopic(QStringLiteral("topic"));
    }

    // ---- the project reader

    void projectHeaderAndNodes_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("report");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QStringList>("kinds");
        QTest::newRow("no contents") << QByteArray(R"({"viewStartX":5,"viewStartY":-7,"canvasScale":1.5})") << ""
                                     << "Card|5|-7|1.5||||||" << QStringList();
        QTest::newRow("fraction, text scale, contents not an array")
            << QByteArray(R"({"viewStartX":10.5,"canvasScale":"2","contents":{"type":"Shape"}})") << ""
            << "Card|0|0|1||||||" << QStringList();
        QTest::newRow("mixed contents") << QByteArray(
            R"({"name":"Ignored","contents":[{"type":"Text"},5,{"type":"shape"},{"type":"Image"},{"name":"x"}]})")
                                        << QString::fromUtf8(kReport) << "Card|0|0|1|e|f|n|s|t|m"
                                        << QStringList{"Text", "Image"};
        QTest::newRow("report info not JSON") << QByteArray(R"({"contents":[]})") << "{oops"
                                              << "Card|0|0|1||||||" << QStringList();
    }

    void projectHeaderAndNodes()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, report);
        QFETCH(QString, header);
        QFETCH(QStringList, kinds);
        JxCanvasParseThread worker;
        QStringList order;
        NodeList nodes;
        ProjectJsonInfo info;
        connect(&worker, &JxCanvasParseThread::sig_projectDatas, this,
                [&](const NodeList& d, const ProjectJsonInfo& i) {
                    order << "datas";
                    nodes = d;
                    info = i;
                });
        connect(&worker, &JxCanvasParseThread::sig_projectNameModified, this,
                [&](const QString& name, const QString& id) { order << "name:" + name + "," + id; });
        connect(&worker, &JxCanvasParseThread::sig_parseDataErr, this, [&] { order << "error"; });

        QVERIFY(worker.parseProjectJson(json, "M7", ProjectType_Cloud, "Card", report));
        QCOMPARE(order, (QStringList{"datas", "name:Card,M7"}));
        const QString got = QStringList{info.projectName,
                                        QString::number(info.viewStartX),
                                        QString::number(info.viewStartY),
                                        QString::number(double(info.canvasScale)),
                                        info.entryType,
                                        info.firstEntry,
                                        info.entrance,
                                        info.secondPageName,
                                        info.secondPageTitle,
                                        info.moduleName}
                                .join('|');
        QCOMPARE(got, header);
        QCOMPARE(info.materialId, QStringLiteral("M7"));
        QCOMPARE(kindsOf(nodes), kinds);
        // The material id is the parent of every node without one.
        for (const QSharedPointer<Node_JSON>& node : nodes)
            QCOMPARE(fields(node).value("parents"), QStringLiteral("M7:4"));
    }

    void projectFailures_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("array") << QByteArray("[{\"type\":\"Shape\"}]");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("single value") << QByteArray("42");
        QTest::newRow("torn") << QByteArray("{\"contents\":[");
    }

    void projectFailures()
    {
        QFETCH(QByteArray, json);
        JxCanvasParseThread worker;
        QSignalSpy datas(&worker, &JxCanvasParseThread::sig_projectDatas);
        QSignalSpy names(&worker, &JxCanvasParseThread::sig_projectNameModified);
        QSignalSpy errors(&worker, &JxCanvasParseThread::sig_parseDataErr);
        WarningLog log;
        QVERIFY(!worker.parseProjectJson(json, "M7", ProjectType_Cloud, "Card", QString()));
        QCOMPARE(errors.count(), 1);
        QCOMPARE(datas.count() + names.count(), 0);
        QCOMPARE(log.lines().size(), 1);
        QVERIFY(log.lines().first().startsWith("project json failed to parse as JSON object:"));
        QVERIFY(log.lines().first().contains("Error is:"));
    }

    // The warning shows the length and at most 200 bytes, never the whole
    // (deciphered) project.
    void failureWarningIsShort()
    {
        QByteArray big = "[\"" + QByteArray(100000, 'x') + "SECRET_TAIL\"]";
        JxCanvasParseThread worker;
        WarningLog log;
        worker.parseProjectJson(big, "M7", ProjectType_Cloud, "Card", QString());
        QCOMPARE(log.lines().size(), 1);
        QVERIFY(log.lines().first().size() < 400);
        QVERIFY(log.lines().first().contains(QString::number(big.size())));
        QVERIFY(!log.lines().first().contains("SECRET_TAIL"));
    }

    // ---- the phrase reader

    void phrases()
    {
        JxCanvasParseThread worker;
        QSignalSpy phrases(&worker, &JxCanvasParseThread::sig_phraseDatas);
        QSignalSpy errors(&worker, &JxCanvasParseThread::sig_parseDataErr);

        QVERIFY(worker.parsePhraseJson(R"([{"type":"Shape","name":"a"},"x",{"type":"text"},{"type":"Group",
            "groupInfo":{"contents":[{"type":"Image","name":"b"}]}}])",
                                       "PH", ProjectType_Content, "Hello"));
        QCOMPARE(phrases.count(), 1);
        const NodeList nodes = phrases.takeFirst().first().value<NodeList>();
        QCOMPARE(kindsOf(nodes), (QStringList{"Shape", "Group"}));
        QCOMPARE(nodes.first()->name, QStringLiteral("Hello"));
        const auto* group = nodeAs<GroupNode_JSON>(nodes.last());
        QCOMPARE(group->name, QStringLiteral("Hello"));
        QCOMPARE(fields(group->contents.first()).value("name"), QStringLiteral("Hello"));
        QCOMPARE(fields(group->contents.first()).value("parents"), QStringLiteral("PH:1"));
        QCOMPARE(fields(nodes.first()).value("parents"), QStringLiteral("PH:1"));

        QVERIFY(worker.parsePhraseJson("[]", "PH", ProjectType_Content, "Hello"));
        QCOMPARE(phrases.takeFirst().first().value<NodeList>().size(), 0);

        WarningLog log;
        QVERIFY(!worker.parsePhraseJson(R"({"contents":[]})", "PH", ProjectType_Content, "Hello"));
        QCOMPARE(errors.count(), 1);
        QCOMPARE(phrases.count(), 0);
        QVERIFY(log.lines().value(0).startsWith("phrase json failed to parse as JSON object:"));
    }

    // ---- the worker on its thread with the object storage

    void downloadedProjects_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("isEncrypt");
        QTest::addColumn<bool>("read");
        QTest::newRow("plain file, plain request") << "/p/plain.json" << false << true;
        QTest::newRow("enciphered file, enciphered request") << "/p/enc.json" << true << true;
        QTest::newRow("enciphered file, plain request") << "/p/enc.json" << false << false;
        QTest::newRow("plain file, enciphered request") << "/p/plain.json" << true << false;
        QTest::newRow("empty download, enciphered") << "/p/missing.json" << true << false;
        QTest::newRow("empty download, plain") << "/p/missing.json" << false << false;
    }

    void downloadedProjects()
    {
        QFETCH(QString, key);
        QFETCH(bool, isEncrypt);
        QFETCH(bool, read);
        const QByteArray project = R"({"contents":[{"type":"Shape","name":"s"}]})";
        server.route("GET", "/p/plain.json", FakeResponse::bytes(project));
        server.route("GET", "/p/enc.json", FakeResponse::bytes(ProjectCipher::encipher(project)));

        QThread thread;
        auto* worker = new JxCanvasParseThread;
        worker->moveToThread(&thread);
        connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
        QStringList seen;
        connect(worker, &JxCanvasParseThread::sig_projectDatas, this,
                [&](const NodeList& d, const ProjectJsonInfo&) { seen << "datas:" + kindsOf(d).join(','); });
        connect(worker, &JxCanvasParseThread::sig_projectNameModified, this,
                [&](const QString& n, const QString& id) { seen << "name:" + n + "," + id; });
        connect(worker, &JxCanvasParseThread::sig_parseDataErr, this, [&] { seen << "error"; });
        thread.start();
        QMetaObject::invokeMethod(worker, "slot_parseProjectJson", Qt::QueuedConnection, Q_ARG(QString, key),
                                  Q_ARG(QString, "M1"), Q_ARG(QString, "Card"), Q_ARG(ProjectType, ProjectType_Local),
                                  Q_ARG(QString, QString()), Q_ARG(bool, isEncrypt));
        // A second job behind the first: once its answer is in, everything
        // the first one sent has been delivered.
        QMetaObject::invokeMethod(worker, "slot_parsePhraseJson", Qt::QueuedConnection, Q_ARG(QString, "x"),
                                  Q_ARG(QString, "/p/none"), Q_ARG(QString, "x"),
                                  Q_ARG(ProjectType, ProjectType_Content));
        QVERIFY2(testsupport::waitUntil(
                     [&] {
                         return seen.contains("error") && seen.last() == "error"
                                && (seen.size() == 2 || seen.size() == 3);
                     },
                     30000),
                 qPrintable(seen.join(' ')));
        thread.quit();
        thread.wait();
        seen.removeLast();  // the phrase job's failure
        if (read)
            QCOMPARE(seen, (QStringList{"datas:Shape", "name:Card,M1"}));
        else
            QCOMPARE(seen, QStringList{"error"});
    }

    // Two requests sent back to back give two whole result sequences in
    // their order; a phrase is never deciphered.
    void requestsRunInOrder()
    {
        server.route("GET", "/p/one.json", FakeResponse::bytes(R"({"contents":[{"type":"Shape"}]})"));
        server.route("GET", "/p/two.json", FakeResponse::bytes(R"({"contents":[{"type":"Text"},{"type":"Text"}]})"));
        server.route("GET", "/p/phrase.json", FakeResponse::bytes(R"([{"type":"Image"}])"));
        QThread thread;
        auto* worker = new JxCanvasParseThread;
        worker->moveToThread(&thread);
        connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
        QStringList seen;
        connect(worker, &JxCanvasParseThread::sig_projectDatas, this, [&](const NodeList& d, const ProjectJsonInfo& i) {
            seen << QStringLiteral("%1:%2").arg(i.projectName).arg(d.size());
        });
        connect(worker, &JxCanvasParseThread::sig_projectNameModified, this,
                [&](const QString& n, const QString& id) { seen << n + "/" + id; });
        connect(worker, &JxCanvasParseThread::sig_phraseDatas, this,
                [&](const NodeList& d) { seen << QStringLiteral("phrase:%1").arg(d.size()); });
        connect(worker, &JxCanvasParseThread::sig_parseDataErr, this, [&] { seen << "error"; });
        thread.start();
        const auto ask = [worker](const QString& key, const QString& name) {
            QMetaObject::invokeMethod(worker, "slot_parseProjectJson", Qt::QueuedConnection, Q_ARG(QString, key),
                                      Q_ARG(QString, name + "-id"), Q_ARG(QString, name),
                                      Q_ARG(ProjectType, ProjectType_Cloud), Q_ARG(QString, QString()),
                                      Q_ARG(bool, false));
        };
        ask("/p/one.json", "One");
        ask("/p/two.json", "Two");
        QMetaObject::invokeMethod(worker, "slot_parsePhraseJson", Qt::QueuedConnection, Q_ARG(QString, "ph"),
                                  Q_ARG(QString, "/p/phrase.json"), Q_ARG(QString, "P"),
                                  Q_ARG(ProjectType, ProjectType_Content));
        QVERIFY(testsupport::waitUntil([&] { return seen.size() >= 5; }, 30000));
        thread.quit();
        thread.wait();
        QCOMPARE(seen, (QStringList{"One:1", "One/One-id", "Two:2", "Two/Two-id", "phrase:1"}));
    }

    // A download that does not answer in time fails the document cleanly.
    void slowDownloadTimesOut()
    {
        FakeResponse slow = FakeResponse::bytes(R"({"contents":[]})");
        slow.delayMs = 20000;
        server.route("GET", "/p/slow.json", slow);
        CCosManager::instance()->setDownloadTimeout(300);
        JxCanvasParseThread worker;
        QSignalSpy errors(&worker, &JxCanvasParseThread::sig_parseDataErr);
        QSignalSpy datas(&worker, &JxCanvasParseThread::sig_projectDatas);
        worker.slot_parseProjectJson("/p/slow.json", "M", "Slow", ProjectType_Cloud, QString(), false);
        CCosManager::instance()->setDownloadTimeout(0);
        QCOMPARE(errors.count(), 1);
        QCOMPARE(datas.count(), 0);
    }
};

DORVIK_TEST_CORE_MAIN(TestParseWorker)
#include "tst_canvas_parse_worker.moc"
