#include "JxTrack.h"

#include "DorvikLog.h"
#include "HttpSender.h"
#include "SensorsAnalyticsSdk.h"
#include "TrackWorker.h"
#include "WorkerThreadEnd.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QSettings>
#include <QSysInfo>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>

namespace Jxen {

using sensors_analytics::PropertiesNode;
using sensors_analytics::Sdk;

std::string JxTrack::m_strDeviceUuid;
std::string JxTrack::m_strHttpPrefix;
std::string JxTrack::m_strLanguage;
PropertiesNode JxTrack::m_superProperties;
QThread* JxTrack::m_pWorkerThread = nullptr;
TrackWorker* JxTrack::m_pWorker = nullptr;

const std::vector<std::string> JxTrack::filterEvents = {"PCElementDisplay", "PCElementExposure", "PCResourceExposure"};

const QHash<QString, QString> JxTrack::toolTypeMap = {
    {QStringLiteral("cut_fine_blade"), QStringLiteral("精细刀头")},
    {QStringLiteral("deep_cut_blade"), QStringLiteral("深切刀头")},
    {QStringLiteral("trimming_blade"), QStringLiteral("裁刀刀头")},
    {QStringLiteral("round_blade"), QStringLiteral("圆滚刀头")},
    {QStringLiteral("wavy_blade"), QStringLiteral("波纹刀头")},
    {QStringLiteral("piercing_blade"), QStringLiteral("穿孔刀头")},
    {QStringLiteral("engraving_tool"), QStringLiteral("雕刻工具")},
    {QStringLiteral("single_texture_roller"), QStringLiteral("单压纹滚轮")},
    {QStringLiteral("double_texture_roller"), QStringLiteral("双压纹滚轮")},
    {QStringLiteral("indented_texture_tool"), QStringLiteral("凹陷纹理工具")},
    {QStringLiteral("PrintThenCut"), QStringLiteral("打印后切割")},
    {QStringLiteral("cut_pen"), QStringLiteral("画笔")},
    {QStringLiteral("foil_transfer_big"), QStringLiteral("箔转印刀头-粗")},
    {QStringLiteral("foil_transfer_mid"), QStringLiteral("箔转印刀头-中")},
    {QStringLiteral("foil_transfer_min"), QStringLiteral("箔转印刀头-细")},
    {QStringLiteral("embossing_blade"), QStringLiteral("压纹刀")},
};

namespace {

const std::string kUserPrefix = "dorvik_";
const char* const kAppName = "Dorvik";

// Serialises every registration and recording, and guards the session
// properties, the language label and the request prefix.
std::mutex g_lock;
// Guards the worker pointers for flush(), which any thread may call.
std::mutex g_workerLock;
std::atomic<JxTrackListener*> g_listener{nullptr};
QMetaObject::Connection g_workerDeletion;
QMetaObject::Connection g_threadDeletion;

template <typename Call>
void tell(Call call)
{
    if (JxTrackListener* listener = g_listener.load())
        call(*listener);
}

std::string newTrackId()
{
    return std::to_string(JxTrackUtils::GenerateTrackId());
}

}  // namespace

JxTrack::JxTrack(QObject* parent) : QObject(parent)
{
    Sdk::EnableLog(true);
    Sdk::AppendRecordsToDisk(true);
}

QVariant JxTrack::trackSetting(const QString& key, const QVariant& defaultValue)
{
    QSettings settings(JxTrackUtils::configPath(), QSettings::IniFormat);
    return settings.value(QStringLiteral("analytics/") + key, defaultValue);
}

std::string JxTrack::collectorUrl()
{
    QString host = trackSetting(QStringLiteral("collector"), QStringLiteral("http://collector.dorvik.example"))
                       .toString()
                       .trimmed();
    while (host.endsWith(QLatin1Char('/')))
        host.chop(1);
    return (host + QStringLiteral("/sa?project=default")).toUtf8().toStdString();
}

std::string JxTrack::withoutUserPrefix(const std::string& id)
{
    if (id.compare(0, kUserPrefix.size(), kUserPrefix) == 0)
        return id.substr(kUserPrefix.size());
    return id;
}

std::string JxTrack::timezoneOffsetText(int offsetSeconds)
{
    return std::to_string(-60 * (offsetSeconds / 3600));
}

void JxTrack::requestFlush()
{
    std::lock_guard<std::mutex> lock(g_workerLock);
    if (m_pWorker)
        QMetaObject::invokeMethod(m_pWorker, "doFlush", Qt::QueuedConnection);
}

QThread* JxTrack::workerThread()
{
    std::lock_guard<std::mutex> lock(g_workerLock);
    return m_pWorkerThread;
}

bool JxTrack::isRunning()
{
    std::lock_guard<std::mutex> lock(g_workerLock);
    return m_pWorker != nullptr;
}

void JxTrack::setListener(JxTrackListener* listener)
{
    g_listener.store(listener);
}

void JxTrack::registerSuper(const PropertiesNode& properties)
{
    tell([&](JxTrackListener& l) { l.superPropertiesRegistered(properties); });
    std::lock_guard<std::mutex> lock(g_lock);
    Sdk::RegisterSuperProperties(properties);
}

void JxTrack::recordEvent(const std::string& name, const PropertiesNode& properties)
{
    std::lock_guard<std::mutex> lock(g_lock);
    if (properties.empty())
        Sdk::Track(name);
    else
        Sdk::Track(name, properties);
}

void JxTrack::setProfile(bool loggedIn)
{
    PropertiesNode profile;
    profile.SetNumber("user_identity", loggedIn ? 1 : 0);
    profile.SetString("register_device", kUserPrefix + m_strDeviceUuid);
    profile.SetString("app_name", kAppName);
    std::lock_guard<std::mutex> lock(g_lock);
    Sdk::ProfileSet(profile);
}

void JxTrack::init(const std::string& userId, bool isLogin, const std::string& httpPrefix,
                   const std::string& appVersion)
{
    {
        std::lock_guard<std::mutex> lock(g_workerLock);
        // A second start would leave the first thread running unowned; and
        // nothing starts once the program's end has begun.
        if (m_pWorkerThread || Jxen::programEnded())
            return;
        m_pWorkerThread = new QThread;
        m_pWorker = new TrackWorker;
        m_pWorker->moveToThread(m_pWorkerThread);
        // A region lookup on its way ends with the thread, on the thread.
        QObject::connect(m_pWorkerThread, &QThread::finished, m_pWorker, &TrackWorker::endRequests,
                         Qt::DirectConnection);
        g_workerDeletion = QObject::connect(m_pWorkerThread, &QThread::finished, m_pWorker, &QObject::deleteLater);
        g_threadDeletion =
            QObject::connect(m_pWorkerThread, &QThread::finished, m_pWorkerThread, &QObject::deleteLater);
        m_pWorkerThread->start(QThread::InheritPriority);
    }
    const std::string stagingFile = JxTrackUtils::getAppTrackDataPath().toUtf8().toStdString() + "/staging_file";
    {
        std::lock_guard<std::mutex> lock(g_lock);
        m_strHttpPrefix = httpPrefix;
    }
    if (!userId.empty()) {
        init(stagingFile, collectorUrl(), userId, isLogin, kMaxStagingRecords, appVersion);
        return;
    }
    init(stagingFile, collectorUrl(), kUserPrefix + m_strDeviceUuid, false, kMaxStagingRecords, appVersion);
    PropertiesNode visitor;
    visitor.SetBool("is_login", false);
    visitor.SetBool("is_vip", false);
    registerSuper(visitor);
}

void JxTrack::init(const std::string& stagingFile, const std::string& serverUrl, const std::string& distinctId,
                   bool isLoginId, int maxStagingRecords, const std::string& appVersion)
{
    const std::string userId = withoutUserPrefix(distinctId);
    const int timeoutMs =
        trackSetting(QStringLiteral("sendTimeoutMs"), sensors_analytics::HttpSender::kDefaultTimeoutMs).toInt();
    Sdk::SetSenderFactory([timeoutMs](const std::string& url) -> std::unique_ptr<sensors_analytics::Sender> {
        return std::make_unique<sensors_analytics::HttpSender>(url, sensors_analytics::HeaderList(), timeoutMs);
    });
    Sdk::Init(stagingFile, serverUrl, distinctId, isLoginId, maxStagingRecords);

    PropertiesNode start;
    start.SetString("$timezone_offset", timezoneOffsetText(QDateTime::currentDateTime().offsetFromUtc()));
    start.SetString("$track_id", newTrackId());
    start.SetBool("$is_first_day", JxTrackUtils::isFirstRecordTimeToday());
    start.SetString("$app_name", kAppName);
    start.SetString("$app_version", appVersion);
    start.SetString("tova_user_id", userId);
    JxTrackUtils::setLastRecordTime();
    registerSuper(start);
    registerCommonProperties();
    std::string language;
    {
        std::lock_guard<std::mutex> lock(g_lock);
        language = m_strLanguage;
    }
    PropertiesNode languageNode;
    languageNode.SetString("language", language);
    registerSuper(languageNode);
    setProfile(false);
    requestFlush();
}

void JxTrack::enableLog(bool on)
{
    Sdk::EnableLog(on);
}

void JxTrack::registerCommonProperties()
{
    PropertiesNode common;
    common.SetString("service_name", kAppName);
    common.SetString("tova_ua", m_strDeviceUuid);
    common.SetString("session_id", newTrackId());
    common.SetBool("$wifi", JxTrackUtils::isUsingWiFi());
    common.SetString("$device_id", m_strDeviceUuid);
    common.SetString("key_session_id", m_strDeviceUuid);
    common.SetBool("is_bluetooth", JxTrackUtils::isBluetoothOn());
    common.SetString("platform", "macOS");
    common.SetString("$os", "macOS");
    common.SetString(
        "system_version",
        QStringLiteral("%1(%2)").arg(QSysInfo::prettyProductName(), QSysInfo::kernelVersion()).toUtf8().toStdString());
    common.SetString("make_session_id", newTrackId());
    common.SetString("topic_id", "Test001");
    {
        std::lock_guard<std::mutex> lock(g_lock);
        m_superProperties = common;
    }
    registerSuper(common);
    registerConnectedDevice();
    updateIpRegionProperties();
}

void JxTrack::registerCommonProperties(const PropertiesNode& properties)
{
    tell([&](JxTrackListener& l) { l.registeredProperties(properties); });
    registerSuper(properties);
}

void JxTrack::registerCommonProperties(const std::string& json)
{
    tell([&](JxTrackListener& l) { l.registeredJson(json); });
    const PropertiesNode properties = jsonToPropertiesNode(json);
    qCDebug(lcDorvik).noquote() << "register common properties, size:" << (properties.empty() ? "true" : "false");
    if (!properties.empty())
        registerSuper(properties);
}

void JxTrack::updateLanguage(const std::string& label)
{
    tell([&](JxTrackListener& l) { l.languageUpdated(label); });
    {
        std::lock_guard<std::mutex> lock(g_lock);
        m_strLanguage = label;
    }
    PropertiesNode node;
    node.SetString("language", label);
    registerSuper(node);
}

void JxTrack::updateIpRegionProperties()
{
    std::string prefix;
    {
        std::lock_guard<std::mutex> lock(g_lock);
        prefix = m_strHttpPrefix;
    }
    const QString url = QString::fromStdString(prefix) + QStringLiteral("/user/getIPRegion");
    const int timeoutMs = trackSetting(QStringLiteral("regionTimeoutMs"), 10000).toInt();
    std::lock_guard<std::mutex> lock(g_workerLock);
    // Nothing starts once the program's end has begun, nor without a worker.
    if (!m_pWorker || Jxen::programEnded())
        return;
    TrackWorker* worker = m_pWorker;
    QMetaObject::invokeMethod(
        worker,
        [worker, url, timeoutMs] {
            worker->lookUpRegion(url, timeoutMs, [](bool answered, const QByteArray& body) {
                const bool registered = answered && registerRegion(body);
                tell([registered](JxTrackListener& l) { l.regionLookupEnded(registered); });
            });
        },
        Qt::QueuedConnection);
}

bool JxTrack::registerRegion(const QByteArray& body)
{
    // The reply names the caller's address and region: only its size is logged.
    qCDebug(lcDorvik) << "response data:" << body.size() << "bytes";
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject()) {
        qCWarning(lcDorvik) << "Invalid JSON!";
        return false;
    }
    const QJsonObject object = document.object();
    if (object.value(QStringLiteral("code")).toInt() != 0)
        return false;
    const QJsonObject data = object.value(QStringLiteral("data")).toObject();
    PropertiesNode region;
    region.SetString("tova_ip", data.value(QStringLiteral("ip")).toString().toUtf8().toStdString());
    region.SetString("tova_country", data.value(QStringLiteral("country")).toString().toUtf8().toStdString());
    region.SetString("tova_city", data.value(QStringLiteral("city")).toString().toUtf8().toStdString());
    region.SetString("tova_province", data.value(QStringLiteral("province")).toString().toUtf8().toStdString());
    registerSuper(region);
    return true;
}

void JxTrack::updateConnectedDeviceData()
{
    tell([](JxTrackListener& l) { l.connectedDeviceUpdated(); });
    registerConnectedDevice();
}

void JxTrack::registerConnectedDevice()
{
    const QString address = JxTrackUtils::getLastMacAddress();
    PropertiesNode device;
    device.SetBool("is_connected", !address.isEmpty());
    device.SetBool("connect_status", false);
    device.SetString("firmware", JxTrackUtils::getLastFirmwareVer().toUtf8().toStdString());
    device.SetString("model", JxTrackUtils::getLastTypeName().toUtf8().toStdString());
    device.SetString("MAC", address.toUtf8().toStdString());
    device.SetString("SN", JxTrackUtils::getLastSN().toUtf8().toStdString());
    registerSuper(device);
}

void JxTrack::refreshMakeSessionId(const std::string& key, const std::string& value)
{
    tell([&](JxTrackListener& l) { l.makeSessionRefreshed(key, value); });
    PropertiesNode session;
    {
        std::lock_guard<std::mutex> lock(g_lock);
        m_superProperties.SetString(key, value);
        session = m_superProperties;
    }
    registerSuper(session);
}

PropertiesNode JxTrack::jsonToPropertiesNode(const std::string& json)
{
    PropertiesNode node;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(json), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        // The text may hold what a user typed: only its size is logged.
        qCWarning(lcDorvik) << "Invalid JSON format:" << json.size() << "bytes";
        return node;
    }
    const QJsonObject object = document.object();
    // QJsonObject keeps its keys in ascending order.
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        const std::string key = it.key().toUtf8().toStdString();
        const QJsonValue value = it.value();
        switch (value.type()) {
        case QJsonValue::Bool: node.SetBool(key, value.toBool()); break;
        case QJsonValue::Double: node.SetNumber(key, value.toDouble()); break;
        case QJsonValue::String: node.SetString(key, value.toString().toUtf8().toStdString()); break;
        case QJsonValue::Array: {
            std::vector<std::string> list;
            for (const QJsonValue& element : value.toArray()) {
                if (element.isString())
                    list.push_back(element.toString().toUtf8().toStdString());
            }
            node.SetList(key, list);
            break;
        }
        default: break;
        }
    }
    return node;
}

void JxTrack::trackEvent(const std::string& name)
{
    tell([&](JxTrackListener& l) { l.tracked(name); });
    recordEvent(name, PropertiesNode());
}

void JxTrack::trackEvent(const std::string& name, const PropertiesNode& properties)
{
    tell([&](JxTrackListener& l) { l.trackedProperties(name, properties); });
    recordEvent(name, properties);
}

void JxTrack::trackEvent(const std::string& name, const std::string& json)
{
    tell([&](JxTrackListener& l) { l.trackedJson(name, json); });
    if (name == "exposure_batch") {
        handleExposureBatch(json);
        return;
    }
    const PropertiesNode properties = jsonToPropertiesNode(json);
    if (std::find(filterEvents.begin(), filterEvents.end(), name) == filterEvents.end())
        qCDebug(lcDorvik).noquote()
            << QStringLiteral("Event Name:%1, size:%2").arg(QString::fromStdString(name)).arg(properties.size());
    recordEvent(name, properties);
}

void JxTrack::handleExposureBatch(const std::string& json)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(json), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return;
    const QJsonArray list = document.object().value(QStringLiteral("list")).toArray();
    for (const QJsonValue& entry : list) {
        if (!entry.isObject())
            continue;
        const QJsonObject object = entry.toObject();
        const std::string name = object.value(QStringLiteral("event")).toString().toUtf8().toStdString();
        const QByteArray params =
            QJsonDocument(object.value(QStringLiteral("params")).toObject()).toJson(QJsonDocument::Compact);
        recordEvent(name, jsonToPropertiesNode(params.toStdString()));
    }
}

void JxTrack::login(const std::string& userId)
{
    tell([&](JxTrackListener& l) { l.loggedIn(userId); });
    PropertiesNode state;
    state.SetBool("is_login", !userId.empty());
    registerSuper(state);
    {
        std::lock_guard<std::mutex> lock(g_lock);
        Sdk::Login(kUserPrefix + userId);
    }
    setProfile(!userId.empty());
    requestFlush();
}

void JxTrack::Identify(const std::string& userId, bool isLogin)
{
    tell([&](JxTrackListener& l) { l.identified(userId, isLogin); });
    const std::string id = withoutUserPrefix(userId);
    if (isLogin) {
        std::lock_guard<std::mutex> lock(g_lock);
        Sdk::Identify(id, true);
    } else {
        PropertiesNode visitor;
        visitor.SetBool("is_login", false);
        visitor.SetBool("is_vip", false);
        registerSuper(visitor);
        std::lock_guard<std::mutex> lock(g_lock);
        Sdk::Identify(id, false);
    }
    PropertiesNode user;
    user.SetString("tova_user_id", id);
    registerSuper(user);
    setProfile(isLogin);
    requestFlush();
}

void JxTrack::flush()
{
    tell([](JxTrackListener& l) { l.flushRequested(); });
    requestFlush();
}

void JxTrack::shutdown()
{
    std::lock_guard<std::mutex> lock(g_lock);
    Sdk::Shutdown();
}

bool JxTrack::cleanup(unsigned long boundMs)
{
    QThread* thread = nullptr;
    TrackWorker* worker = nullptr;
    {
        std::lock_guard<std::mutex> lock(g_workerLock);
        if (!m_pWorkerThread)
            return true;
        QObject::disconnect(g_workerDeletion);
        QObject::disconnect(g_threadDeletion);
        thread = m_pWorkerThread;
        worker = m_pWorker;
        m_pWorkerThread = nullptr;
        m_pWorker = nullptr;
    }
    // An upload in progress ends first (quitting ends its wait for the
    // collector); no further round starts.
    thread->requestInterruption();
    thread->quit();
    if (thread->wait(boundMs)) {
        delete worker;
        delete thread;
        return true;
    }
    // Never destroyed while it runs: both go once the step in hand is over.
    qCWarning(lcDorvik) << "analytics: the upload worker did not end within" << boundMs
                        << "ms; it is left to end on its own";
    QObject::connect(thread, &QThread::finished, worker, &QObject::deleteLater);
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    const bool finished = thread->isFinished();
    if (finished) {
        worker->deleteLater();
        thread->deleteLater();
    }
    return finished;
}

}  // namespace Jxen
