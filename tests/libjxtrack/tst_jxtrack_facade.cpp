// The analytics facade over the kit, with a temporary data folder and a fake
// collector and application server: start-up as visitor and as user, the
// super and profile properties, events from nodes and JSON, exposure
// batches, identity changes, the make session, the connected machine, the
// region lookup, and uploads on the worker thread.

#include "FakeHttpServer.h"
#include "StreamCapture.h"
#include "TestSupport.h"
#include "TrackRecorder.h"
#include "BusyWorkers.h"
#include "TrackTestSupport.h"

#include "JxTrack.h"
#include "SensorsAnalyticsSdk.h"
#include "WorkerThreadEnd.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QtConcurrent/QtConcurrentRun>

using Jxen::JxTrack;
using sensors_analytics::PropertiesNode;
using sensors_analytics::Sdk;

namespace {

QString text(const PropertiesNode& node, const char* key)
{
    const PropertiesNode::Value value = node.value(key);
    return std::holds_alternative<std::string>(value) ? QString::fromStdString(std::get<std::string>(value))
                                                      : QStringLiteral("<not a text>");
}

bool flag(const PropertiesNode& node, const char* key)
{
    return node.value(key) == PropertiesNode::Value(true);
}

QList<QJsonObject> queued()
{
    QList<QJsonObject> records;
    for (const std::string& record : Sdk::QueuedRecords())
        records << QJsonDocument::fromJson(QByteArray::fromStdString(record)).object();
    return records;
}

QList<QJsonObject> queuedOfType(const QString& type)
{
    QList<QJsonObject> records;
    for (const QJsonObject& record : queued()) {
        if (record.value("type").toString() == type)
            records << record;
    }
    return records;
}

QStringList queuedEvents()
{
    QStringList names;
    for (const QJsonObject& record : queuedOfType(QStringLiteral("track")))
        names << record.value("event").toString();
    return names;
}

bool poolIdle()
{
    return QThreadPool::globalInstance()->activeThreadCount() == 0;
}

}  // namespace

class TestJxTrackFacade : public QObject {
    Q_OBJECT
private:
    testsupport::FakeHttpServer m_server;

    std::string prefix() const { return m_server.baseUrl().toStdString(); }
    QList<testsupport::RecordedRequest> posts() const { return m_server.requests("POST", QStringLiteral("/sa")); }
    // The records of every batch the collector received, in order.
    QList<QJsonObject> received() const
    {
        QList<QJsonObject> records;
        for (const testsupport::RecordedRequest& post : posts()) {
            for (const QJsonValue& record : QJsonDocument::fromJson(tracktest::batchOf(post.body)).array())
                records << record.toObject();
        }
        return records;
    }
    void collectorAccepts(bool accepts)
    {
        m_server.route(
            "POST", QStringLiteral("/sa"),
            accepts ? testsupport::FakeResponse::json("{\"code\":0}") : testsupport::FakeResponse::dropped());
    }
    // Starts as a visitor and waits for the first upload and the region
    // lookup to end.
    void startVisitor(tracktest::MessageCapture& messages, const std::string& userId = std::string(),
                      bool login = false)
    {
        const int flushes = messages.count(QtInfoMsg, QStringLiteral("flush state:"));
        const int lookups = testsupport::TrackRecorder::regionLookupsEnded();
        JxTrack::init(userId, login, prefix(), "1.10.1");
        QVERIFY(JxTrack::isRunning());
        QTRY_VERIFY_WITH_TIMEOUT(messages.count(QtInfoMsg, QStringLiteral("flush state:")) > flushes,
                                 testsupport::kDefaultWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!m_server.requests("GET", QStringLiteral("/user/getIPRegion")).isEmpty(),
                                 testsupport::kDefaultWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(testsupport::TrackRecorder::regionLookupsEnded() > lookups,
                                 testsupport::kDefaultWaitMs);
    }
    // Asks for an upload and waits until the worker reports its outcome.
    bool flushAndWait(tracktest::MessageCapture& messages)
    {
        const int before = messages.count(QtInfoMsg, QStringLiteral("flush state:"));
        JxTrack::flush();
        if (!testsupport::waitUntil([&] { return messages.count(QtInfoMsg, QStringLiteral("flush state:")) > before; }))
            return false;
        return messages.lines(QtInfoMsg).last() == QStringLiteral("flush state: true");
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.listen());
        JxTrack::m_strDeviceUuid = "dev-1";
    }
    void init()
    {
        tracktest::configure(QStringLiteral("analytics/collector"), m_server.baseUrl());
        m_server.clearRoutes();
        m_server.clearRequests();
        collectorAccepts(true);
        m_server.route("GET", QStringLiteral("/user/getIPRegion"), testsupport::FakeResponse::json("{\"code\":3}"));
    }
    void cleanup()
    {
        JxTrack::cleanup(testsupport::kDefaultWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(poolIdle(), testsupport::kDefaultWaitMs);
        JxTrack::shutdown();
        QFile::remove(Jxen::JxTrackUtils::getAppTrackDataPath() + QStringLiteral("/staging_file"));
        QFile::remove(Jxen::JxTrackUtils::configPath());
    }

    void textHelpers_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("output");
        QTest::newRow("prefixed") << "dorvik_42"
                                  << "42";
        QTest::newRow("prefix inside") << "xdorvik_42"
                                       << "xdorvik_42";
        QTest::newRow("no prefix") << "42"
                                   << "42";
        QTest::newRow("prefix alone") << "dorvik_"
                                      << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void textHelpers()
    {
        QFETCH(QString, input);
        QFETCH(QString, output);
        QCOMPARE(QString::fromStdString(JxTrack::withoutUserPrefix(input.toStdString())), output);
    }

    void timezoneOffsets_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("offset");
        QTest::newRow("UTC+8") << 8 * 3600 << "-480";
        QTest::newRow("UTC") << 0 << "0";
        QTest::newRow("UTC+5:30") << 5 * 3600 + 1800 << "-300";
        QTest::newRow("UTC-3:30") << -(3 * 3600 + 1800) << "180";
        QTest::newRow("UTC-5") << -5 * 3600 << "300";
    }
    void timezoneOffsets()
    {
        QFETCH(int, seconds);
        QFETCH(QString, offset);
        QCOMPARE(QString::fromStdString(JxTrack::timezoneOffsetText(seconds)), offset);
    }

    void jsonBecomesProperties_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QByteArray>("properties");
        QTest::addColumn<bool>("invalid");
        QTest::newRow("keys in order") << QByteArray("{\"b\":\"x\",\"a\":false}")
                                       << QByteArray("{\"a\":false,\"b\":\"x\"}") << false;
        QTest::newRow("number") << QByteArray("{\"n\":1}") << QByteArray("{\"n\":1}") << false;
        QTest::newRow("texts of a list") << QByteArray("{\"l\":[\"a\",2,\"b\"]}") << QByteArray("{\"l\":[\"a\",\"b\"]}")
                                         << false;
        QTest::newRow("list without texts") << QByteArray("{\"l\":[1,2]}") << QByteArray("{\"l\":[]}") << false;
        QTest::newRow("null") << QByteArray("{\"x\":null}") << QByteArray("{}") << false;
        QTest::newRow("object") << QByteArray("{\"x\":{\"y\":1}}") << QByteArray("{}") << false;
        QTest::newRow("array document") << QByteArray("[1]") << QByteArray("{}") << true;
        QTest::newRow("not JSON") << QByteArray("{oops") << QByteArray("{}") << true;
    }
    void jsonBecomesProperties()
    {
        QFETCH(QByteArray, json);
        QFETCH(QByteArray, properties);
        QFETCH(bool, invalid);
        tracktest::MessageCapture messages;
        const PropertiesNode node = JxTrack::jsonToPropertiesNode(json.toStdString());
        QCOMPARE(QByteArray::fromStdString(node.toJson()), properties);
        QCOMPARE(messages.count(QtWarningMsg, QStringLiteral("Invalid JSON format:")), invalid ? 1 : 0);
        if (node.contains("n"))
            QVERIFY(std::holds_alternative<double>(node.value("n")));
    }

    void aVisitorStartRegistersTheSessionAndUploads()
    {
        tracktest::MessageCapture messages;
        startVisitor(messages);
        QCOMPARE(Sdk::DistinctId(), std::string("dorvik_dev-1"));
        QVERIFY(!Sdk::IsLoginId());

        const PropertiesNode super = Sdk::SuperProperties();
        QCOMPARE(text(super, "tova_user_id"), QStringLiteral("dev-1"));
        QCOMPARE(super.value("is_login"), PropertiesNode::Value(false));
        QCOMPARE(super.value("is_vip"), PropertiesNode::Value(false));
        QCOMPARE(text(super, "$app_name"), QStringLiteral("Dorvik"));
        QCOMPARE(text(super, "$app_version"), QStringLiteral("1.10.1"));
        QCOMPARE(text(super, "$timezone_offset"),
                 QString::fromStdString(JxTrack::timezoneOffsetText(QDateTime::currentDateTime().offsetFromUtc())));
        QVERIFY(flag(super, "$is_first_day"));
        const QRegularExpression number(QStringLiteral("^[0-9]{1,9}$"));
        for (const char* key : {"$track_id", "session_id", "make_session_id"})
            QVERIFY2(number.match(text(super, key)).hasMatch(), key);
        QCOMPARE(text(super, "service_name"), QStringLiteral("Dorvik"));
        for (const char* key : {"tova_ua", "$device_id", "key_session_id"})
            QCOMPARE(text(super, key), QStringLiteral("dev-1"));
        QCOMPARE(super.value("$wifi"), PropertiesNode::Value(false));
        QVERIFY(std::holds_alternative<bool>(super.value("is_bluetooth")));
        QCOMPARE(text(super, "platform"), QStringLiteral("macOS"));
        QCOMPARE(text(super, "$os"), QStringLiteral("macOS"));
        QVERIFY(QRegularExpression(QStringLiteral("^.+\\(.+\\)$")).match(text(super, "system_version")).hasMatch());
        QCOMPARE(text(super, "topic_id"), QStringLiteral("Test001"));
        QCOMPARE(text(super, "language"), QString());
        // No machine was ever connected.
        QCOMPARE(super.value("is_connected"), PropertiesNode::Value(false));
        QCOMPARE(super.value("connect_status"), PropertiesNode::Value(false));
        for (const char* key : {"firmware", "model", "MAC", "SN"})
            QCOMPARE(text(super, key), QString());
        QSettings config(Jxen::JxTrackUtils::configPath(), QSettings::IniFormat);
        QCOMPARE(config.value(QStringLiteral("last_record")).toString(),
                 QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));

        // The start's profile record reached the collector, gzip-decoded.
        QCOMPARE(posts().size(), 1);
        QCOMPARE(posts().front().query.queryItemValue(QStringLiteral("project")), QStringLiteral("default"));
        const QList<QJsonObject> records = received();
        QCOMPARE(records.size(), 1);
        QCOMPARE(records.front().value("type").toString(), QStringLiteral("profile_set"));
        QCOMPARE(records.front().value("distinct_id").toString(), QStringLiteral("dorvik_dev-1"));
        QCOMPARE(records.front().value("properties").toObject(),
                 QJsonObject({{"user_identity", 0}, {"register_device", "dorvik_dev-1"}, {"app_name", "Dorvik"}}));
        QVERIFY(Sdk::QueuedRecords().empty());
        QCOMPARE(messages.lines(QtInfoMsg).filter(QStringLiteral("flush state:")), QStringList({"flush state: true"}));

        // The next start of the day is not the first.
        JxTrack::cleanup(testsupport::kDefaultWaitMs);
        JxTrack::shutdown();
        startVisitor(messages);
        QCOMPARE(Sdk::SuperProperties().value("$is_first_day"), PropertiesNode::Value(false));
    }

    void aSignedInStartUsesTheUserId()
    {
        tracktest::MessageCapture messages;
        JxTrack::updateLanguage("中文");
        startVisitor(messages, "dorvik_42", true);
        QCOMPARE(Sdk::DistinctId(), std::string("dorvik_42"));
        QVERIFY(Sdk::IsLoginId());
        const PropertiesNode super = Sdk::SuperProperties();
        QCOMPARE(text(super, "tova_user_id"), QStringLiteral("42"));
        QVERIFY(!super.contains("is_login"));
        // A label given before the start is registered by it.
        QCOMPARE(text(super, "language"), QStringLiteral("中文"));
        JxTrack::updateLanguage("英文");
        QCOMPARE(text(Sdk::SuperProperties(), "language"), QStringLiteral("英文"));
        QVERIFY(received().front().value("properties").toObject().value("$is_login_id").toBool());
    }

    void identityChanges()
    {
        tracktest::MessageCapture messages;
        startVisitor(messages);
        collectorAccepts(false);
        const auto lastProfile = [] {
            return queuedOfType(QStringLiteral("profile_set")).last().value("properties").toObject();
        };

        JxTrack::Identify("dorvik_42", true);
        QCOMPARE(Sdk::DistinctId(), std::string("42"));
        QVERIFY(Sdk::IsLoginId());
        QCOMPARE(text(Sdk::SuperProperties(), "tova_user_id"), QStringLiteral("42"));
        QCOMPARE(lastProfile(), QJsonObject({{"user_identity", 1},
                                             {"register_device", "dorvik_dev-1"},
                                             {"app_name", "Dorvik"},
                                             {"$is_login_id", true}}));

        JxTrack::Identify("dorvik_7", false);
        QCOMPARE(Sdk::DistinctId(), std::string("7"));
        QVERIFY(!Sdk::IsLoginId());
        QCOMPARE(Sdk::SuperProperties().value("is_login"), PropertiesNode::Value(false));
        QCOMPARE(Sdk::SuperProperties().value("is_vip"), PropertiesNode::Value(false));
        QCOMPARE(lastProfile().value("user_identity").toInt(), 0);

        JxTrack::login("5");
        QCOMPARE(Sdk::DistinctId(), std::string("dorvik_5"));
        QVERIFY(flag(Sdk::SuperProperties(), "is_login"));
        const QJsonObject signUp = queuedOfType(QStringLiteral("track_signup")).last();
        QCOMPARE(signUp.value("original_id").toString(), QStringLiteral("7"));
        QCOMPARE(lastProfile().value("user_identity").toInt(), 1);

        JxTrack::login("");
        QCOMPARE(Sdk::SuperProperties().value("is_login"), PropertiesNode::Value(false));
        QCOMPARE(lastProfile().value("user_identity").toInt(), 0);
    }

    void eventsFromNodesAndJson()
    {
        tracktest::MessageCapture messages;
        startVisitor(messages);
        collectorAccepts(false);
        PropertiesNode node;
        node.SetString("page_code", "dorpc00023");
        JxTrack::trackEvent("Plain");
        JxTrack::trackEvent("Node", node);
        JxTrack::trackEvent("EmptyNode", PropertiesNode());
        JxTrack::trackEvent("PCElementExposure", "{\"a\":1}");
        JxTrack::trackEvent("PCClick", "{\"a\":1,\"b\":\"x\"}");
        JxTrack::trackEvent("Broken", "{oops");
        QByteArray errors;
        {
            testsupport::StreamCapture err(2);
            JxTrack::trackEvent("Refused", "{\"page-code\":\"x\"}");
            errors = err.text();
        }
        QVERIFY(errors.contains("page-code"));
        QCOMPARE(queuedEvents(), QStringList({"Plain", "Node", "EmptyNode", "PCElementExposure", "PCClick", "Broken"}));

        const QStringList debug = messages.lines(QtDebugMsg).filter(QStringLiteral("Event Name:"));
        QCOMPARE(debug, QStringList(
                            {"Event Name:PCClick, size:2", "Event Name:Broken, size:0", "Event Name:Refused, size:1"}));
        QCOMPARE(messages.count(QtWarningMsg, QStringLiteral("Invalid JSON format:")), 1);
        const QList<QJsonObject> events = queuedOfType(QStringLiteral("track"));
        QCOMPARE(events[1].value("properties").toObject().value("page_code").toString(), QStringLiteral("dorpc00023"));
        QCOMPARE(events[4].value("properties").toObject().value("a").toDouble(), 1.0);
        QVERIFY(!events[5].value("properties").toObject().contains("a"));
    }

    void exposureBatchesBecomeTheirEntries()
    {
        tracktest::MessageCapture messages;
        startVisitor(messages);
        collectorAccepts(false);
        const QByteArray batch = R"({"list":[{"event":"E1","params":{"p":"x","n":2}},5,
            {"event":"E2","params":{}},{"params":{"q":1}},{"event":"E3"}]})";
        {
            testsupport::StreamCapture err(2);  // the entry without a name is refused
            JxTrack::trackEvent("exposure_batch", batch.toStdString());
            QVERIFY(!err.text().isEmpty());
        }
        QCOMPARE(queuedEvents(), QStringList({"E1", "E2", "E3"}));
        const QJsonObject first = queuedOfType(QStringLiteral("track")).front().value("properties").toObject();
        QCOMPARE(first.value("p").toString(), QStringLiteral("x"));
        QCOMPARE(first.value("n").toDouble(), 2.0);
        QVERIFY(messages.lines(QtDebugMsg).filter(QStringLiteral("Event Name:")).isEmpty());
        // Not a batch: nothing, and no line.
        JxTrack::handleExposureBatch("[]");
        JxTrack::handleExposureBatch("{\"list\":[]}");
        JxTrack::handleExposureBatch("{oops");
        QCOMPARE(queuedEvents().size(), 3);
        QCOMPARE(messages.lines(QtWarningMsg).size(), 0);
    }

    void commonPropertiesFromJsonAndTheMakeSession()
    {
        tracktest::MessageCapture messages;
        startVisitor(messages);
        const PropertiesNode before = Sdk::SuperProperties();
        JxTrack::registerCommonProperties(std::string("{}"));
        QCOMPARE(Sdk::SuperProperties().toJson(), before.toJson());
        QCOMPARE(messages.lines(QtDebugMsg).filter(QStringLiteral("register common properties")),
                 QStringList({"register common properties, size: true"}));
        JxTrack::registerCommonProperties(std::string("{\"page_code\":\"dorpc1\",\"platform\":\"web\"}"));
        QCOMPARE(text(Sdk::SuperProperties(), "page_code"), QStringLiteral("dorpc1"));
        QCOMPARE(text(Sdk::SuperProperties(), "platform"), QStringLiteral("web"));

        // Every session property gets its value back, the key its new one.
        JxTrack::refreshMakeSessionId("make_session_id", "v");
        const PropertiesNode after = Sdk::SuperProperties();
        QCOMPARE(text(after, "make_session_id"), QStringLiteral("v"));
        QCOMPARE(text(after, "platform"), QStringLiteral("macOS"));
        QCOMPARE(text(after, "session_id"), text(before, "session_id"));
        QCOMPARE(text(after, "page_code"), QStringLiteral("dorpc1"));
    }

    void theConnectedMachineComesFromTheConfiguration()
    {
        tracktest::MessageCapture messages;
        startVisitor(messages);
        tracktest::configure(QStringLiteral("last_connected_address"), QStringLiteral("AA:BB"));
        tracktest::configure(QStringLiteral("last_firmware_ver"), QStringLiteral("3.0.1"));
        tracktest::configure(QStringLiteral("last_typename"), QStringLiteral("M760"));
        tracktest::configure(QStringLiteral("last_sn"), QStringLiteral("SN7"));
        JxTrack::updateConnectedDeviceData();
        const PropertiesNode super = Sdk::SuperProperties();
        QVERIFY(flag(super, "is_connected"));
        QCOMPARE(super.value("connect_status"), PropertiesNode::Value(false));
        QCOMPARE(text(super, "firmware"), QStringLiteral("3.0.1"));
        QCOMPARE(text(super, "model"), QStringLiteral("M760"));
        QCOMPARE(text(super, "MAC"), QStringLiteral("AA:BB"));
        QCOMPARE(text(super, "SN"), QStringLiteral("SN7"));
    }

    void regionReplies_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("region");  // ip, country, city, province; empty: nothing registered
        QTest::addColumn<bool>("invalid");
        QTest::newRow("address only") << QByteArray(R"({"code":0,"data":{"ip":"203.0.113.9"}})") << 200
                                      << QStringList({"203.0.113.9", "", "", ""}) << false;
        QTest::newRow("all four") << QByteArray(
            R"({"code":0,"data":{"ip":"a","country":"b","city":"c","province":"d"}})")
                                  << 200 << QStringList({"a", "b", "c", "d"}) << false;
        QTest::newRow("no code counts as success") << QByteArray(R"({"data":{"ip":"203.0.113.9"}})") << 200
                                                   << QStringList({"203.0.113.9", "", "", ""}) << false;
        QTest::newRow("refused") << QByteArray(R"({"code":3,"data":{"ip":"203.0.113.9"}})") << 200 << QStringList()
                                 << false;
        QTest::newRow("not JSON") << QByteArray("oops") << 200 << QStringList() << true;
        QTest::newRow("server error") << QByteArray(R"({"code":0,"data":{"ip":"203.0.113.9"}})") << 500 << QStringList()
                                      << false;
    }
    void regionReplies()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QStringList, region);
        QFETCH(bool, invalid);
        tracktest::MessageCapture messages;
        startVisitor(messages);
        m_server.route("GET", QStringLiteral("/user/getIPRegion"), testsupport::FakeResponse::json(body, status));
        Sdk::ClearSuperProperties();
        const int lookups = testsupport::TrackRecorder::regionLookupsEnded();
        JxTrack::updateIpRegionProperties();
        QTRY_VERIFY_WITH_TIMEOUT(testsupport::TrackRecorder::regionLookupsEnded() > lookups,
                                 testsupport::kDefaultWaitMs);
        const PropertiesNode super = Sdk::SuperProperties();
        if (region.isEmpty()) {
            QVERIFY(super.empty());
        } else {
            QCOMPARE(text(super, "tova_ip"), region[0]);
            QCOMPARE(text(super, "tova_country"), region[1]);
            QCOMPARE(text(super, "tova_city"), region[2]);
            QCOMPARE(text(super, "tova_province"), region[3]);
        }
        QCOMPARE(messages.count(QtWarningMsg, QStringLiteral("Invalid JSON!")), invalid ? 1 : 0);
        // The reply's size is logged, never what it says.
        QVERIFY(!messages.lines(QtDebugMsg).join(' ').contains(QStringLiteral("203.0.113.9")));
    }

    void aFailedUploadIsKeptForTheNextFlush()
    {
        tracktest::MessageCapture messages;
        startVisitor(messages);
        collectorAccepts(false);
        JxTrack::trackEvent("Kept");
        QVERIFY(!flushAndWait(messages));
        QCOMPARE(messages.count(QtWarningMsg, QStringLiteral("send track data failed:")), 1);
        QCOMPARE(queuedEvents(), QStringList({"Kept"}));

        collectorAccepts(true);
        QVERIFY(flushAndWait(messages));
        QVERIFY(Sdk::QueuedRecords().empty());
        const QList<QJsonObject> records = received();
        QCOMPARE(records.last().value("event").toString(), QStringLiteral("Kept"));
        QCOMPARE(records.last().value("properties").toObject().value("tova_ua").toString(), QStringLiteral("dev-1"));
    }

    // Flushes asked for while an upload waits for the collector arrive in the
    // worker's wait; they end in one more upload after it instead of a second
    // upload inside the first (which locked the worker for good).
    void flushesDuringAnUploadFollowIt()
    {
        tracktest::MessageCapture messages;
        startVisitor(messages);
        m_server.route("POST", QStringLiteral("/sa"), testsupport::FakeResponse::held());
        const int before = posts().size();
        const int flushes = messages.count(QtInfoMsg, QStringLiteral("flush state:"));
        JxTrack::trackEvent("First");
        JxTrack::flush();
        QTRY_VERIFY_WITH_TIMEOUT(posts().size() == before + 1, testsupport::kDefaultWaitMs);
        JxTrack::trackEvent("Second");
        JxTrack::flush();
        JxTrack::flush();
        collectorAccepts(true);
        QVERIFY(m_server.releaseHeld("POST", QStringLiteral("/sa"), testsupport::FakeResponse::json("{\"code\":0}")));
        QTRY_VERIFY_WITH_TIMEOUT(Sdk::QueuedRecords().empty(), testsupport::kDefaultWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(messages.count(QtInfoMsg, QStringLiteral("flush state:")) >= flushes + 2,
                                 testsupport::kDefaultWaitMs);
        QVERIFY(flushAndWait(messages));
        QStringList events;
        for (const QJsonObject& record : received())
            events << record.value("event").toString();
        QVERIFY2(events.indexOf("First") >= 0 && events.indexOf("Second") > events.indexOf("First"),
                 qPrintable(events.join(',')));
    }

    // The program quits while the upload worker is busy in a step that does
    // not look at its event loop: cleanup waits at most its bound, the
    // running thread is not destroyed (that ends the program), and the
    // thread deletes itself once the step is over.
    void cleanupWaitsForABusyWorkerWithinABound()
    {
        tracktest::MessageCapture messages;
        startVisitor(messages);
        QVERIFY(JxTrack::workerThread());
        const QString fault = testsupport::endWhileBusy({JxTrack::workerThread()}, [] { JxTrack::cleanup(0); });
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY(!JxTrack::isRunning());
    }

    // A region lookup still waiting for a server that never answers (and
    // a time-out far away) when analytics ends holds nothing up: it is an
    // ordinary request of the worker, so the worker ends at once, the lookup
    // is over by then without registering anything, and no thread is left
    // waiting for the server.
    void aLookupOnItsWayEndsWithTheWorker()
    {
        tracktest::MessageCapture messages;
        startVisitor(messages);
        tracktest::configure(QStringLiteral("analytics/regionTimeoutMs"), 600000);
        m_server.route("GET", QStringLiteral("/user/getIPRegion"), testsupport::FakeResponse::held());
        Sdk::ClearSuperProperties();
        const int lookups = testsupport::TrackRecorder::regionLookupsEnded();
        JxTrack::updateIpRegionProperties();
        QTRY_COMPARE_WITH_TIMEOUT(m_server.heldCount("GET", QStringLiteral("/user/getIPRegion")), 1,
                                  testsupport::kDefaultWaitMs);
        QCOMPARE(testsupport::TrackRecorder::regionLookupsEnded(), lookups);
        QVERIFY(JxTrack::cleanup(testsupport::kDefaultWaitMs));
        QCOMPARE(testsupport::TrackRecorder::regionLookupsEnded(), lookups + 1);
        QVERIFY(poolIdle());
        QVERIFY(Sdk::SuperProperties().empty());
    }

    // Once the program's end has begun, analytics starts neither its worker
    // nor a region lookup.
    void nothingStartsAfterTheProgramsEnd()
    {
        Jxen::setProgramEnded();
        const auto onTheWayOut = qScopeGuard([] { Jxen::setProgramEnded(false); });
        const int asked = m_server.requests("GET", QStringLiteral("/user/getIPRegion")).size();
        JxTrack::init(std::string(), false, prefix(), "1.10.1");
        QVERIFY(!JxTrack::isRunning());
        QVERIFY(!JxTrack::workerThread());
        JxTrack::updateIpRegionProperties();
        QVERIFY(poolIdle());
        QCOMPARE(m_server.requests("GET", QStringLiteral("/user/getIPRegion")).size(), asked);
    }

    void flushDoesNothingBeforeInitOrAfterCleanup()
    {
        tracktest::MessageCapture messages;
        QVERIFY(!JxTrack::isRunning());
        JxTrack::flush();
        JxTrack::cleanup(testsupport::kDefaultWaitMs);
        startVisitor(messages);
        JxTrack::cleanup(testsupport::kDefaultWaitMs);
        JxTrack::cleanup(testsupport::kDefaultWaitMs);
        QVERIFY(!JxTrack::isRunning());
        JxTrack::trackEvent("AfterCleanup");
        JxTrack::flush();
        QCOMPARE(queuedEvents(), QStringList({"AfterCleanup"}));
        // The next start's own upload is the next batch: the flush above
        // sent nothing.
        const int before = posts().size();
        startVisitor(messages);
        QCOMPARE(posts().size(), before + 1);
        QVERIFY(tracktest::batchOf(posts().last().body).contains("AfterCleanup"));
    }

    void aSecondInitIsIgnoredWhileRunning()
    {
        tracktest::MessageCapture messages;
        collectorAccepts(false);
        startVisitor(messages);
        const std::size_t records = Sdk::QueuedRecords().size();
        JxTrack::init("dorvik_99", true, "http://127.0.0.1:1", "9.9");
        QVERIFY(JxTrack::isRunning());
        QCOMPARE(Sdk::QueuedRecords().size(), records);
        QCOMPARE(Sdk::DistinctId(), std::string("dorvik_dev-1"));
        QCOMPARE(text(Sdk::SuperProperties(), "$app_version"), QStringLiteral("1.10.1"));
    }

    void theQueueHoldsTheNewest200Records()
    {
        tracktest::MessageCapture messages;
        collectorAccepts(false);
        startVisitor(messages);
        for (int i = 0; i < 250; ++i)
            JxTrack::trackEvent("E" + std::to_string(i));
        const QStringList events = queuedEvents();
        QCOMPARE(int(Sdk::QueuedRecords().size()), JxTrack::kMaxStagingRecords);
        QCOMPARE(events.front(), QStringLiteral("E50"));
        QCOMPARE(events.back(), QStringLiteral("E249"));
    }
};

DORVIK_TEST_CORE_MAIN(TestJxTrackFacade)
#include "tst_jxtrack_facade.moc"
