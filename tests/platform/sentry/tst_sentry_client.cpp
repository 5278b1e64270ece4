#include "TestSupport.h"
#include "AppendOnlyFile.h"
#include "FileSizeLimit.h"

#include "ReportTestHelpers.h"
#include "sentry.h"
#include "sentry_inspection.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <sys/stat.h>

using reporttest::LogCapture;
using reporttest::ThreadedFakeServer;

namespace {

int initWith(const QByteArray& dsn, double rate = 1.0, const QByteArray& database = QByteArray(), int debug = 0)
{
    sentry_options_t* options = sentry_options_new();
    sentry_options_set_dsn(options, dsn.constData());
    sentry_options_set_release(options, "dorvik@1.2.3");
    sentry_options_set_environment(options, "production");
    sentry_options_set_debug(options, debug);
    if (!database.isEmpty())
        sentry_options_set_database_path(options, database.constData());
    sentry_options_set_traces_sample_rate(options, rate);
    return sentry_init(options);
}

QList<QJsonObject> readLines(const QString& path)
{
    QList<QJsonObject> out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return out;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (!line.isEmpty())
            out << QJsonDocument::fromJson(line).object();
    }
    return out;
}

// Captures an event holding the message; answers its id.
sentry_uuid_t captureMessage(const char* message)
{
    sentry_value_t event = sentry_value_new_event();
    sentry_value_set_by_key(event, "message", sentry_value_new_string(message));
    return sentry_capture_event(event);
}

// Splits an envelope into its header, item header and payload.
bool splitEnvelope(const QByteArray& body, QJsonObject* header, QJsonObject* itemHeader, QByteArray* payload)
{
    const int first = body.indexOf('\n');
    const int second = body.indexOf('\n', first + 1);
    if (first < 0 || second < 0)
        return false;
    *header = QJsonDocument::fromJson(body.left(first)).object();
    *itemHeader = QJsonDocument::fromJson(body.mid(first + 1, second - first - 1)).object();
    *payload = body.mid(second + 1);
    if (payload->endsWith('\n'))
        payload->chop(1);
    return true;
}

}  // namespace

class TestSentryClient : public QObject {
    Q_OBJECT
private slots:
    void init() { sentryinspection::reset(); }
    void cleanup()
    {
        sentryinspection::reset();
        QCOMPARE(sentryinspection::liveValueCount(), 0);
    }

    void valuesAreTakenOverByContainers()
    {
        sentry_value_t event = sentry_value_new_event();
        sentry_value_t list = sentry_value_new_list();
        sentry_value_t item = sentry_value_new_object();
        QCOMPARE(sentry_value_set_by_key(item, "n", sentry_value_new_double(2.5)), 0);
        QCOMPARE(sentry_value_set_by_key(item, "b", sentry_value_new_bool(1)), 0);
        QCOMPARE(sentry_value_append(list, item), 0);
        QCOMPARE(sentry_value_append(list, sentry_value_new_null()), 0);
        QCOMPARE(sentry_value_set_by_key(event, "list", list), 0);
        QCOMPARE(sentry_value_set_by_key(event, "s", sentry_value_new_string("first")), 0);
        // Replacing a key releases the value it held.
        QCOMPARE(sentry_value_set_by_key(event, "s", sentry_value_new_string("second")), 0);
        QCOMPARE(sentryinspection::liveValueCount(), 6);

        // Misuse fails but still takes the value over.
        QVERIFY(sentry_value_append(event, sentry_value_new_string("x")) != 0);
        QVERIFY(sentry_value_set_by_key(list, "k", sentry_value_new_string("x")) != 0);
        QVERIFY(sentry_value_set_by_key(event, nullptr, sentry_value_new_string("x")) != 0);
        // A value put into itself would never be released: refused.
        sentry_value_incref(event);
        QVERIFY(sentry_value_set_by_key(event, "self", event) != 0);
        QCOMPARE(sentryinspection::liveValueCount(), 6);

        QVERIFY(sentry_value_is_null(sentry_value_new_null()));
        QCOMPARE(sentry_value_get_type(list), SENTRY_VALUE_TYPE_LIST);
        sentry_value_decref(event);
        QCOMPARE(sentryinspection::liveValueCount(), 0);
    }

    void initChecksOptions_data()
    {
        QTest::addColumn<QByteArray>("dsn");
        QTest::addColumn<int>("result");
        QTest::newRow("no dsn: local only") << QByteArray() << 0;
        QTest::newRow("http") << QByteArray("http://key@127.0.0.1:9/42") << 0;
        QTest::newRow("https with path") << QByteArray("https://key@reports.invalid/sub/42") << 0;
        QTest::newRow("no key") << QByteArray("http://127.0.0.1:9/42") << 1;
        QTest::newRow("no project") << QByteArray("http://key@127.0.0.1:9/") << 1;
        QTest::newRow("other scheme") << QByteArray("ftp://key@127.0.0.1/42") << 1;
        QTest::newRow("not a url") << QByteArray("key at host") << 1;
    }

    void initChecksOptions()
    {
        QFETCH(QByteArray, dsn);
        QFETCH(int, result);
        QCOMPARE(initWith(dsn), result);
        QCOMPARE(sentryinspection::isInitialized(), result == 0);
        const QList<sentryinspection::InitRecord> inits = sentryinspection::initCalls();
        QCOMPARE(inits.size(), 1);
        QCOMPARE(inits.first().dsn, QString::fromUtf8(dsn));
        QCOMPARE(inits.first().release, QStringLiteral("dorvik@1.2.3"));
        QCOMPARE(inits.first().tracesSampleRate, 1.0);
        QCOMPARE(inits.first().result, result);
    }

    void initFailsWithoutOptionsOrUsableFolder()
    {
        QCOMPARE(sentry_init(nullptr), 1);
        QTemporaryDir dir;
        QFile blocker(dir.filePath(QStringLiteral("file")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QCOMPARE(initWith(QByteArray(), 1.0, dir.filePath(QStringLiteral("file/db")).toUtf8()), 1);
        QVERIFY(!sentryinspection::isInitialized());
        QCOMPARE(initWith(QByteArray(), 1.0, dir.filePath(QStringLiteral("new/db")).toUtf8()), 0);
        QVERIFY(QDir(dir.filePath(QStringLiteral("new/db"))).exists());
    }

    void eventsNeedInitialisationAndAreCompleted()
    {
        const sentry_uuid_t dropped = captureMessage("early");
        QVERIFY(sentry_uuid_is_nil(&dropped));
        QVERIFY(sentryinspection::capturedEvents().isEmpty());

        QTemporaryDir dir;
        QCOMPARE(initWith(QByteArray(), 1.0, dir.path().toUtf8()), 0);
        sentry_value_t user = sentry_value_new_object();
        sentry_value_set_by_key(user, "id", sentry_value_new_string("u-7"));
        sentry_set_user(user);
        QCOMPARE(sentryinspection::user(), QJsonValue(QJsonObject{{"id", "u-7"}}));

        const sentry_uuid_t id = captureMessage("boom");
        QVERIFY(!sentry_uuid_is_nil(&id));

        const QList<QJsonObject> events = sentryinspection::capturedEvents();
        QCOMPARE(events.size(), 1);
        const QJsonObject captured = events.first();
        QCOMPARE(captured.value("message").toString(), QStringLiteral("boom"));
        QCOMPARE(captured.value("level").toString(), QStringLiteral("error"));
        QCOMPARE(captured.value("release").toString(), QStringLiteral("dorvik@1.2.3"));
        QCOMPARE(captured.value("environment").toString(), QStringLiteral("production"));
        QCOMPARE(captured.value("user").toObject().value("id").toString(), QStringLiteral("u-7"));
        QCOMPARE(captured.value("event_id").toString(), QString::fromLatin1(QByteArray(id.bytes, 16).toHex()));

        const QList<QJsonObject> lines = readLines(dir.filePath(QStringLiteral("reports.jsonl")));
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines.first(), captured);

        sentry_set_user(sentry_value_new_null());
        QVERIFY(sentryinspection::user().isNull());
    }

    // The report file keeps what the reports hold of the user: under a
    // umask of 022 it is the user's alone, wherever its folder is, also when
    // an older run left it open to others.
    void reportFileIsTheUsersAloneUnderUmask022()
    {
        const mode_t umaskBefore = ::umask(022);
        QTemporaryDir dir;
        const QString reports = dir.filePath(QStringLiteral("reports.jsonl"));
        QCOMPARE(initWith(QByteArray(), 1.0, dir.path().toUtf8()), 0);
        captureMessage("first");
        const bool madeOwnerOnly = testsupport::ownerOnly(reports);
        QFile::setPermissions(reports, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                           | QFileDevice::ReadOther);
        captureMessage("second");
        const bool keptOwnerOnly = testsupport::ownerOnly(reports);
        ::umask(umaskBefore);
        QCOMPARE(readLines(reports).size(), 2);
        QVERIFY(madeOwnerOnly);
        QVERIFY(keptOwnerOnly);
    }

    // A report that cannot be written whole (a full disk; here the file may
    // not grow past what it holds) is told in the log and leaves the file
    // with its whole reports only.
    void aReportThatDoesNotFitIsToldAndLeavesWholeLines()
    {
        QTemporaryDir dir;
        const QString reports = dir.filePath(QStringLiteral("reports.jsonl"));
        QCOMPARE(initWith(QByteArray(), 1.0, dir.path().toUtf8()), 0);
        captureMessage("first");
        QFile file(reports);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        QVERIFY(before.endsWith('\n'));
        LogCapture log;
        {
            testsupport::FileSizeLimit limit(rlim_t(before.size() + 16));
            QVERIFY(limit.active());
            captureMessage("second, which does not fit");
        }
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        bool told = false;
        for (const LogCapture::Line& line : log.lines())
            told = told || (line.type == QtWarningMsg && line.text.contains("cannot be written to the report file"));
        QVERIFY(told);
    }

    // A report cut short that cannot be taken back (the file may not grow
    // past a few bytes more and cannot be cut shorter) is told as such, and
    // the next report begins on a line of its own: it reads whole.
    void aReportCutShortLeavesTheNextWhole()
    {
        QTemporaryDir dir;
        const QString reports = dir.filePath(QStringLiteral("reports.jsonl"));
        QCOMPARE(initWith(QByteArray(), 1.0, dir.path().toUtf8()), 0);
        captureMessage("first");
        const qint64 before = QFileInfo(reports).size();
        LogCapture log;
        {
            testsupport::AppendOnlyFile appendOnly(reports);
            if (!appendOnly.active())
                QSKIP("the file system or the user cannot make the report file append-only");
            testsupport::FileSizeLimit limit(rlim_t(before + 16));
            QVERIFY(limit.active());
            captureMessage("second, which does not fit");
        }
        QCOMPARE(QFileInfo(reports).size(), before + 16);
        bool told = false;
        for (const LogCapture::Line& line : log.lines())
            told = told || (line.type == QtWarningMsg && line.text.contains("a part of it stays there"));
        QVERIFY(told);
        captureMessage("third");
        const QList<QJsonObject> lines = readLines(reports);
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.first().value(QStringLiteral("message")).toString(), QStringLiteral("first"));
        QVERIFY(lines.at(1).isEmpty());  // the part left, no JSON object
        QCOMPARE(lines.last().value(QStringLiteral("message")).toString(), QStringLiteral("third"));
    }

    void transactionsCollectTheirSpans()
    {
        QTemporaryDir dir;
        QCOMPARE(initWith(QByteArray(), 1.0, dir.path().toUtf8()), 0);
        sentry_transaction_t* tx =
            sentry_transaction_start(sentry_transaction_context_new("load", "io"), sentry_value_new_null());
        QVERIFY(tx);
        sentry_span_t* child = sentry_transaction_start_child(tx, "parse", "json");
        sentry_span_t* grandChild = sentry_span_start_child(child, "decode", "utf8");
        sentry_span_t* late = sentry_transaction_start_child(tx, "late", "after the end");
        sentry_span_set_tag(grandChild, "file", "a.json");
        sentry_span_set_data(grandChild, "bytes", sentry_value_new_double(12));
        sentry_span_set_status(grandChild, SENTRY_SPAN_STATUS_DEADLINE_EXCEEDED);
        sentry_span_finish(grandChild);
        sentry_span_finish(child);
        sentry_transaction_set_tag(tx, "kind", "cloud");
        sentry_transaction_set_data(tx, "size", sentry_value_new_string("big"));
        sentry_transaction_set_status(tx, SENTRY_SPAN_STATUS_INTERNAL_ERROR);
        const sentry_uuid_t id = sentry_transaction_finish(tx);
        QVERIFY(!sentry_uuid_is_nil(&id));
        sentry_span_finish(late);  // its transaction has ended: kept out of it

        const QList<sentryinspection::TransactionRecord> txs = sentryinspection::finishedTransactions();
        QCOMPARE(txs.size(), 1);
        const sentryinspection::TransactionRecord& record = txs.first();
        QCOMPARE(record.name, QStringLiteral("load"));
        QCOMPARE(record.operation, QStringLiteral("io"));
        QCOMPARE(record.status, int(SENTRY_SPAN_STATUS_INTERNAL_ERROR));
        QCOMPARE(record.tags, (QJsonObject{{"kind", "cloud"}}));
        QCOMPARE(record.data, (QJsonObject{{"size", "big"}}));
        QVERIFY(record.sampled);
        QCOMPARE(record.spans.size(), 2);
        const sentryinspection::SpanRecord& inner = record.spans.at(0);
        const sentryinspection::SpanRecord& outer = record.spans.at(1);
        QCOMPARE(inner.operation, QStringLiteral("decode"));
        QCOMPARE(inner.parentSpanId, outer.spanId);
        QCOMPARE(outer.parentSpanId, record.spanId);
        QCOMPARE(inner.traceId, record.traceId);
        QCOMPARE(inner.status, int(SENTRY_SPAN_STATUS_DEADLINE_EXCEEDED));
        QCOMPARE(inner.tags, (QJsonObject{{"file", "a.json"}}));
        QCOMPARE(inner.data, (QJsonObject{{"bytes", 12}}));
        QCOMPARE(outer.status, -1);
        QCOMPARE(sentryinspection::finishedSpans().size(), 3);

        const QList<QJsonObject> lines = readLines(dir.filePath(QStringLiteral("reports.jsonl")));
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines.first().value("type").toString(), QStringLiteral("transaction"));
        QCOMPARE(lines.first().value("transaction").toString(), QStringLiteral("load"));
        const QJsonObject trace = lines.first().value("contexts").toObject().value("trace").toObject();
        QCOMPARE(trace.value("status").toString(), QStringLiteral("internal_error"));
        QCOMPARE(lines.first().value("spans").toArray().size(), 2);
        QCOMPARE(sentryinspection::openTransactionCount(), 0);
        QCOMPARE(sentryinspection::openSpanCount(), 0);
        QCOMPARE(sentryinspection::invalidHandleUses(), 0);
    }

    void samplingFollowsTheRateAndInitialisation_data()
    {
        QTest::addColumn<bool>("initialise");
        QTest::addColumn<double>("rate");
        QTest::addColumn<bool>("sampled");
        QTest::newRow("rate 1") << true << 1.0 << true;
        QTest::newRow("rate 0") << true << 0.0 << false;
        QTest::newRow("not initialised") << false << 1.0 << false;
    }

    void samplingFollowsTheRateAndInitialisation()
    {
        QFETCH(bool, initialise);
        QFETCH(double, rate);
        QFETCH(bool, sampled);
        QTemporaryDir dir;
        if (initialise)
            QCOMPARE(initWith(QByteArray(), rate, dir.path().toUtf8()), 0);
        for (int i = 0; i < 5; ++i) {
            sentry_transaction_t* tx =
                sentry_transaction_start(sentry_transaction_context_new("t", "op"), sentry_value_new_null());
            const sentry_uuid_t id = sentry_transaction_finish(tx);
            QCOMPARE(!sentry_uuid_is_nil(&id), sampled);
        }
        const QList<sentryinspection::TransactionRecord> txs = sentryinspection::finishedTransactions();
        QCOMPARE(txs.size(), 5);
        for (const auto& tx : txs)
            QCOMPARE(tx.sampled, sampled);
        QCOMPARE(readLines(dir.filePath(QStringLiteral("reports.jsonl"))).size(), sampled ? 5 : 0);
    }

    void detachedSpansWorkLikeOthers()
    {
        QCOMPARE(initWith(QByteArray()), 0);
        sentry_span_t* top = sentry_transaction_start_child(nullptr, "ui", "click");
        QVERIFY(top);
        sentry_span_t* child = sentry_span_start_child(top, "ui", "redraw");
        QVERIFY(child);
        QVERIFY(!sentry_span_start_child(nullptr, "x", "y"));
        sentry_span_set_tag(child, "k", "v");
        sentry_span_finish(child);
        sentry_span_finish(top);
        const QList<sentryinspection::SpanRecord> spans = sentryinspection::finishedSpans();
        QCOMPARE(spans.size(), 2);
        QVERIFY(spans.at(0).detached && spans.at(1).detached);
        QCOMPARE(spans.at(0).parentSpanId, spans.at(1).spanId);
        QCOMPARE(spans.at(0).tags, (QJsonObject{{"k", "v"}}));
        QVERIFY(sentryinspection::finishedTransactions().isEmpty());
        // The span calls accept an empty handle.
        sentry_span_set_status(nullptr, SENTRY_SPAN_STATUS_OK);
        sentry_span_finish(nullptr);
        QCOMPARE(sentryinspection::invalidHandleUses(), 0);
    }

    void finishedHandlesAreIgnored()
    {
        QCOMPARE(initWith(QByteArray()), 0);
        sentry_transaction_t* tx =
            sentry_transaction_start(sentry_transaction_context_new("t", "op"), sentry_value_new_null());
        sentry_span_t* span = sentry_transaction_start_child(tx, "s", "d");
        sentry_span_finish(span);
        sentry_transaction_finish(tx);
        QCOMPARE(sentryinspection::invalidHandleUses(), 0);

        sentry_span_set_tag(span, "k", "v");
        sentry_span_set_data(span, "k", sentry_value_new_string("v"));
        sentry_span_finish(span);
        QVERIFY(!sentry_span_start_child(span, "c", "d"));
        sentry_transaction_set_status(tx, SENTRY_SPAN_STATUS_OK);
        sentry_transaction_finish(tx);
        QVERIFY(!sentry_transaction_start_child(tx, "c", "d"));
        QCOMPARE(sentryinspection::invalidHandleUses(), 7);
        QCOMPARE(sentryinspection::finishedSpans().size(), 1);
        QCOMPARE(sentryinspection::finishedTransactions().size(), 1);
    }

    void resetReleasesOpenHandles()
    {
        sentry_transaction_t* tx =
            sentry_transaction_start(sentry_transaction_context_new("t", "op"), sentry_value_new_null());
        sentry_transaction_start_child(tx, "s", "d");
        sentry_transaction_context_new("unused", "op");
        QCOMPARE(sentryinspection::openTransactionCount(), 1);
        QCOMPARE(sentryinspection::openSpanCount(), 1);
        sentryinspection::reset();
        QCOMPARE(sentryinspection::openTransactionCount(), 0);
        QCOMPARE(sentryinspection::openSpanCount(), 0);
        QVERIFY(sentryinspection::calls().isEmpty());
    }

    void envelopesReachTheDsnHost()
    {
        ThreadedFakeServer host;
        host.server()->route("POST", QStringLiteral("/sub/api/42/envelope/"), testsupport::FakeResponse::json("{}"));
        QVERIFY(host.start());
        QCOMPARE(initWith(host.dsn(QStringLiteral("pubkey"), QStringLiteral("/sub/42")).toUtf8()), 0);

        const sentry_uuid_t id = captureMessage("crash");
        sentry_transaction_t* tx =
            sentry_transaction_start(sentry_transaction_context_new("open", "ui"), sentry_value_new_null());
        sentry_span_finish(sentry_transaction_start_child(tx, "read", "file"));
        sentry_transaction_finish(tx);
        QCOMPARE(sentry_flush(10000), 0);
        QCOMPARE(sentryinspection::deliveredEnvelopeCount(), 2);
        QCOMPARE(sentryinspection::flushCalls(), (QList<quint64>{10000}));

        const QList<testsupport::RecordedRequest> requests = host.requests();
        QCOMPARE(requests.size(), 2);
        QStringList types;
        for (const testsupport::RecordedRequest& request : requests) {
            QCOMPARE(request.method, QByteArray("POST"));
            QCOMPARE(request.path, QStringLiteral("/sub/api/42/envelope/"));
            QCOMPARE(request.header("content-type"), QByteArray("application/x-sentry-envelope"));
            QVERIFY(request.header("x-sentry-auth").contains("sentry_key=pubkey"));
            QJsonObject header;
            QJsonObject itemHeader;
            QByteArray payload;
            QVERIFY(splitEnvelope(request.body, &header, &itemHeader, &payload));
            QCOMPARE(itemHeader.value("length").toInt(), payload.size());
            const QJsonObject body = QJsonDocument::fromJson(payload).object();
            QCOMPARE(header.value("event_id").toString(), body.value("event_id").toString());
            types << itemHeader.value("type").toString();
            if (types.last() == QLatin1String("event")) {
                QCOMPARE(body.value("message").toString(), QStringLiteral("crash"));
                QCOMPARE(body.value("event_id").toString(), QString::fromLatin1(QByteArray(id.bytes, 16).toHex()));
            } else {
                QCOMPARE(body.value("transaction").toString(), QStringLiteral("open"));
                QCOMPARE(body.value("spans").toArray().size(), 1);
            }
        }
        types.sort();
        QCOMPARE(types, (QStringList{"event", "transaction"}));
    }

    void failedDeliveryIsCountedAndNeverLogsTheDsn()
    {
        ThreadedFakeServer host;
        host.server()->route("POST", QStringLiteral("/api/7/envelope/"), testsupport::FakeResponse::json("{}", 500));
        QVERIFY(host.start());
        LogCapture log;
        QCOMPARE(initWith(host.dsn(QStringLiteral("secretkey"), QStringLiteral("/7")).toUtf8(), 1.0, QByteArray(), 1),
                 0);
        sentry_capture_event(sentry_value_new_event());
        QCOMPARE(sentry_flush(10000), 0);
        QCOMPARE(sentryinspection::failedEnvelopeCount(), 1);
        QCOMPARE(sentryinspection::deliveredEnvelopeCount(), 0);
        QCOMPARE(host.requests().size(), 1);
        QVERIFY(!log.lines().isEmpty());  // debug output is on
        for (const QString& line : log.allTexts()) {
            QVERIFY2(!line.contains(QLatin1String("secretkey")), qPrintable(line));
            QVERIFY2(!line.contains(QLatin1String("127.0.0.1")), qPrintable(line));
        }
    }

    void flushWaitsAtMostTheTimeOut()
    {
        ThreadedFakeServer host;
        testsupport::FakeResponse slow = testsupport::FakeResponse::json("{}");
        slow.delayMs = 1500;
        host.server()->route("POST", QStringLiteral("/api/1/envelope/"), slow);
        QVERIFY(host.start());
        QCOMPARE(initWith(host.dsn(QStringLiteral("k"), QStringLiteral("/1")).toUtf8()), 0);
        sentry_capture_event(sentry_value_new_event());
        QCOMPARE(sentry_flush(20), 1);  // still waiting for the answer
        QCOMPARE(sentry_flush(20000), 0);
        QCOMPARE(sentryinspection::deliveredEnvelopeCount(), 1);
    }

    void flushWithoutDeliveryReturnsAtOnce()
    {
        QCOMPARE(sentry_flush(30000), 0);
        QCOMPARE(initWith(QByteArray()), 0);
        sentry_capture_event(sentry_value_new_event());
        QCOMPARE(sentry_flush(30000), 0);
        QCOMPARE(sentryinspection::flushCalls(), (QList<quint64>{30000, 30000}));
    }
};

DORVIK_TEST_CORE_MAIN(TestSentryClient)
#include "tst_sentry_client.moc"
