#include "SensorsAnalyticsSdk.h"

#include "FileUtil.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <mutex>
#include <random>

namespace sensors_analytics {

Sender::~Sender() = default;

namespace {

struct Record {
    std::uint64_t sequence = 0;
    std::string json;
};

struct Instance {
    std::mutex mutex;       // everything below
    std::mutex flushMutex;  // one Flush at a time
    QString stagingFile;
    std::unique_ptr<Sender> sender;
    std::string distinctId;
    bool isLoginId = false;
    std::string anonymousId;
    std::string loginId;
    std::size_t maxRecords = 0;
    PropertiesNode superProperties;
    std::deque<Record> queue;
    std::uint64_t nextSequence = 1;
    std::size_t fileLines = 0;
    // A record did not reach the file: the next write rewrites it whole.
    bool fileBehind = false;
    bool appendToDisk = true;
    bool log = false;
    std::mt19937 random{std::random_device{}()};
};

std::mutex g_mutex;  // the two below
std::shared_ptr<Instance> g_instance;
SenderFactory g_senderFactory;

std::shared_ptr<Instance> current()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_instance;
}

bool validId(const std::string& id)
{
    return !id.empty() && id.size() <= Sdk::kMaxIdLength && PropertiesNode::isValidUtf8(id);
}

void refuse(const std::string& what)
{
    std::fprintf(stderr, "sensors_analytics: %s\n", what.c_str());
}

// Rewrites the staging file with the queue (caller holds the lock).
void writeStagingFile(Instance& instance)
{
    if (instance.stagingFile.isEmpty())
        return;
    QDir().mkpath(QFileInfo(instance.stagingFile).absolutePath());
    // The user's and the device's ids: the user's alone from the first byte.
    QSaveFile file(instance.stagingFile);
    if (!FileUtil::openOwnerOnly(file)) {
        refuse("cannot write the staging file");
        return;
    }
    for (const Record& record : instance.queue) {
        file.write(record.json.data(), qint64(record.json.size()));
        file.write("\n", 1);
    }
    // A write that failed on the way (a full disk) must not replace the
    // file.
    if (!FileUtil::commitSaveFile(file)) {
        refuse("cannot write the staging file");
        return;
    }
    instance.fileLines = instance.queue.size();
    instance.fileBehind = false;
}

// Appends one record to the staging file; rewrites it once it holds many
// more lines than the queue, or when a record did not reach it (caller
// holds the lock). A record that cannot be appended whole leaves the file as
// it was.
void appendToStagingFile(Instance& instance, const std::string& json)
{
    if (instance.stagingFile.isEmpty())
        return;
    if (instance.fileBehind || instance.fileLines >= instance.maxRecords + std::size_t(Sdk::kFlushBatchSize)) {
        writeStagingFile(instance);
        return;
    }
    QFile file(instance.stagingFile);
    if (!file.exists())
        QDir().mkpath(QFileInfo(instance.stagingFile).absolutePath());
    // Unbuffered: what the write answers is what reached the file.
    if (!FileUtil::openOwnerOnly(file, QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered)) {
        instance.fileBehind = true;
        refuse("cannot write the staging file");
        return;
    }
    // The record and its line end in one write, whole or not at all: one
    // that does not reach the file is only in the queue until a whole
    // rewrite of the file succeeds.
    switch (FileUtil::appendLine(file, QByteArray::fromRawData(json.data(), int(json.size())))) {
    case FileUtil::Appended::Whole: ++instance.fileLines; return;
    case FileUtil::Appended::Refused: refuse("cannot write the staging file"); break;
    case FileUtil::Appended::PartLeft:
        refuse("cannot write the staging file; a part of a record stays in it until it is written again whole");
        break;
    }
    instance.fileBehind = true;
}

// The newest records an earlier run left in the staging file.
void readStagingFile(Instance& instance)
{
    QFile file(instance.stagingFile);
    if (!file.open(QIODevice::ReadOnly))
        return;
    std::deque<std::string> lines;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.isEmpty())
            continue;
        ++instance.fileLines;
        if (!QJsonDocument::fromJson(line).isObject())
            continue;
        lines.push_back(line.toStdString());
        if (lines.size() > instance.maxRecords)
            lines.pop_front();
    }
    for (std::string& json : lines)
        instance.queue.push_back(Record{instance.nextSequence++, std::move(json)});
}

void appendIdentities(std::string& out, const Instance& instance)
{
    if (instance.anonymousId.empty() && instance.loginId.empty())
        return;
    out += ",\"identities\":{";
    bool first = true;
    if (!instance.anonymousId.empty()) {
        out += "\"$identity_anonymous_id\":";
        PropertiesNode::appendQuoted(out, instance.anonymousId);
        first = false;
    }
    if (!instance.loginId.empty()) {
        if (!first)
            out += ',';
        out += "\"$identity_login_id\":";
        PropertiesNode::appendQuoted(out, instance.loginId);
    }
    out += '}';
}

struct RecordRequest {
    const char* type = "track";
    const std::string* event = nullptr;  // events and the sign-up
    const PropertiesNode* properties = nullptr;
    bool withSuperProperties = true;
    const std::string* originalId = nullptr;  // the sign-up
};

// Checks, builds and queues one record (caller holds the lock).
bool addRecord(Instance& instance, const RecordRequest& request)
{
    if (request.event && !Sdk::IsValidName(*request.event)) {
        refuse("record refused: the event name '" + *request.event + "' is not valid");
        return false;
    }
    PropertiesNode own;
    if (request.properties)
        own = *request.properties;
    for (const std::string& key : own.keys()) {
        if (!Sdk::IsValidName(key)) {
            refuse("record refused: the property key '" + key + "' is not valid");
            return false;
        }
    }
    std::int64_t time = QDateTime::currentMSecsSinceEpoch();
    if (own.contains("$time")) {
        const PropertiesNode::Value value = own.value("$time");
        if (!std::holds_alternative<PropertiesNode::DateTime>(value)) {
            refuse("record refused: the property $time is not a date-time");
            return false;
        }
        time = std::get<PropertiesNode::DateTime>(value).msecsSinceEpoch;
        own.remove("$time");
    }
    std::string project;
    bool hasProject = false;
    if (own.contains("$project")) {
        const PropertiesNode::Value value = own.value("$project");
        if (!std::holds_alternative<std::string>(value)) {
            refuse("record refused: the property $project is not a text");
            return false;
        }
        project = std::get<std::string>(value);
        hasProject = true;
        own.remove("$project");
    }
    PropertiesNode properties;
    if (request.withSuperProperties)
        properties = instance.superProperties;
    properties.merge(own);
    if (instance.isLoginId)
        properties.SetBool("$is_login_id", true);

    std::string json = "{\"type\":";
    PropertiesNode::appendQuoted(json, request.type);
    json += ",\"time\":" + std::to_string(time);
    json += ",\"distinct_id\":";
    PropertiesNode::appendQuoted(json, instance.distinctId);
    json += ",\"properties\":" + properties.toJson();
    json += ",\"lib\":{\"$lib\":\"cpp\",\"$lib_version\":\"1.1.0\",\"$lib_method\":\"code\"}";
    appendIdentities(json, instance);
    json += ",\"_track_id\":"
            + std::to_string(std::uniform_int_distribution<std::uint32_t>(0, 0x7fffffff)(instance.random));
    if (hasProject) {
        json += ",\"project\":";
        PropertiesNode::appendQuoted(json, project);
    }
    if (request.event) {
        json += ",\"event\":";
        PropertiesNode::appendQuoted(json, *request.event);
    }
    if (request.originalId) {
        json += ",\"original_id\":";
        PropertiesNode::appendQuoted(json, *request.originalId);
    }
    json += '}';

    instance.queue.push_back(Record{instance.nextSequence++, json});
    while (instance.queue.size() > instance.maxRecords)
        instance.queue.pop_front();
    if (instance.appendToDisk)
        appendToStagingFile(instance, json);
    if (instance.log)
        std::fprintf(stderr, "sensors_analytics: queued %s %s\n", request.type,
                     request.event ? request.event->c_str() : "");
    return true;
}

}  // namespace

void Sdk::SetSenderFactory(SenderFactory factory)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_senderFactory = std::move(factory);
}

bool Sdk::Init(const std::string& stagingFile, const std::string& serverUrl, const std::string& distinctId,
               bool isLoginId, int maxStagingRecords)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_instance)
        return true;
    if (!validId(distinctId)) {
        refuse("Init refused: the distinct id is empty, not UTF-8 or longer than 255 bytes");
        return false;
    }
    auto instance = std::make_shared<Instance>();
    instance->stagingFile = QString::fromStdString(stagingFile);
    instance->distinctId = distinctId;
    instance->isLoginId = isLoginId;
    (isLoginId ? instance->loginId : instance->anonymousId) = distinctId;
    instance->maxRecords = std::size_t(maxStagingRecords > 0 ? maxStagingRecords : 1);
    if (g_senderFactory)
        instance->sender = g_senderFactory(serverUrl);
    readStagingFile(*instance);
    if (instance->fileLines != instance->queue.size())
        writeStagingFile(*instance);
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    g_instance = std::move(instance);
    return true;
}

void Sdk::RegisterSuperProperties(const PropertiesNode& properties)
{
    const auto instance = current();
    if (!instance)
        return;
    PropertiesNode accepted;
    accepted.merge(properties);
    for (const std::string& key : properties.keys()) {
        if (!IsValidName(key)) {
            refuse("super property left out: the key '" + key + "' is not valid");
            accepted.remove(key);
        }
    }
    std::lock_guard<std::mutex> lock(instance->mutex);
    instance->superProperties.merge(accepted);
}

void Sdk::ClearSuperProperties()
{
    if (const auto instance = current()) {
        std::lock_guard<std::mutex> lock(instance->mutex);
        instance->superProperties.clear();
    }
}

bool Sdk::Track(const std::string& event)
{
    return Track(event, PropertiesNode());
}

bool Sdk::Track(const std::string& event, const PropertiesNode& properties)
{
    const auto instance = current();
    if (!instance)
        return false;
    std::lock_guard<std::mutex> lock(instance->mutex);
    RecordRequest request;
    request.event = &event;
    request.properties = &properties;
    return addRecord(*instance, request);
}

bool Sdk::ProfileSet(const PropertiesNode& properties)
{
    const auto instance = current();
    if (!instance)
        return false;
    std::lock_guard<std::mutex> lock(instance->mutex);
    RecordRequest request;
    request.type = "profile_set";
    request.properties = &properties;
    request.withSuperProperties = false;
    return addRecord(*instance, request);
}

bool Sdk::Login(const std::string& loginId)
{
    const auto instance = current();
    if (!instance)
        return false;
    if (!validId(loginId)) {
        refuse("Login refused: the login id is empty, not UTF-8 or longer than 255 bytes");
        return false;
    }
    std::lock_guard<std::mutex> lock(instance->mutex);
    if (instance->isLoginId && instance->distinctId == loginId)
        return true;
    const std::string original = instance->distinctId;
    instance->distinctId = loginId;
    instance->isLoginId = true;
    instance->loginId = loginId;
    static const std::string signUp = "$SignUp";
    RecordRequest request;
    request.type = "track_signup";
    request.event = &signUp;
    request.originalId = &original;
    return addRecord(*instance, request);
}

void Sdk::Identify(const std::string& id, bool isLoginId)
{
    const auto instance = current();
    if (!instance)
        return;
    if (!validId(id)) {
        refuse("Identify refused: the id is empty, not UTF-8 or longer than 255 bytes");
        return;
    }
    std::lock_guard<std::mutex> lock(instance->mutex);
    if (instance->distinctId == id && instance->isLoginId == isLoginId)
        return;
    instance->distinctId = id;
    instance->isLoginId = isLoginId;
    (isLoginId ? instance->loginId : instance->anonymousId) = id;
}

bool Sdk::Flush()
{
    const auto instance = current();
    if (!instance)
        return false;
    std::lock_guard<std::mutex> flushLock(instance->flushMutex);
    for (;;) {
        std::string data = "[";
        std::uint64_t last = 0;
        {
            std::lock_guard<std::mutex> lock(instance->mutex);
            if (instance->queue.empty() || !instance->sender) {
                writeStagingFile(*instance);
                return instance->queue.empty();
            }
            const std::size_t count = std::min<std::size_t>(instance->queue.size(), kFlushBatchSize);
            for (std::size_t i = 0; i < count; ++i) {
                if (i)
                    data += ',';
                data += instance->queue[i].json;
            }
            last = instance->queue[count - 1].sequence;
        }
        data += ']';
        // The sender lives as long as the instance; only Flush uses it.
        const bool sent = instance->sender->Send(data, HeaderList());
        std::lock_guard<std::mutex> lock(instance->mutex);
        if (!sent) {
            writeStagingFile(*instance);
            return false;
        }
        // Records dropped for room meanwhile are gone already.
        while (!instance->queue.empty() && instance->queue.front().sequence <= last)
            instance->queue.pop_front();
        writeStagingFile(*instance);
    }
}

void Sdk::EnableLog(bool on)
{
    if (const auto instance = current()) {
        std::lock_guard<std::mutex> lock(instance->mutex);
        instance->log = on;
    }
}

void Sdk::AppendRecordsToDisk(bool on)
{
    if (const auto instance = current()) {
        std::lock_guard<std::mutex> lock(instance->mutex);
        instance->appendToDisk = on;
    }
}

void Sdk::Shutdown()
{
    std::shared_ptr<Instance> instance;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        instance.swap(g_instance);
    }
    if (!instance)
        return;
    std::lock_guard<std::mutex> lock(instance->mutex);
    writeStagingFile(*instance);
}

bool Sdk::IsStarted()
{
    return bool(current());
}

std::string Sdk::DistinctId()
{
    const auto instance = current();
    if (!instance)
        return std::string();
    std::lock_guard<std::mutex> lock(instance->mutex);
    return instance->distinctId;
}

bool Sdk::IsLoginId()
{
    const auto instance = current();
    if (!instance)
        return false;
    std::lock_guard<std::mutex> lock(instance->mutex);
    return instance->isLoginId;
}

PropertiesNode Sdk::SuperProperties()
{
    const auto instance = current();
    if (!instance)
        return PropertiesNode();
    std::lock_guard<std::mutex> lock(instance->mutex);
    return instance->superProperties;
}

std::vector<std::string> Sdk::QueuedRecords()
{
    std::vector<std::string> records;
    const auto instance = current();
    if (!instance)
        return records;
    std::lock_guard<std::mutex> lock(instance->mutex);
    for (const Record& record : instance->queue)
        records.push_back(record.json);
    return records;
}

bool Sdk::IsValidName(const std::string& name)
{
    if (name.empty() || name.size() > kMaxNameLength)
        return false;
    const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (!letter(name[0]) && name[0] != '$' && name[0] != '_')
        return false;
    for (const char c : name) {
        if (!letter(c) && !(c >= '0' && c <= '9') && c != '$' && c != '_')
            return false;
    }
    return true;
}

}  // namespace sensors_analytics
