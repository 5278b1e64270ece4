// Library state, user, events and tracing of our report client, and
// the inspection interface of sentry_inspection.h.

#include "sentry.h"
#include "sentry_internal.h"
#include "sentry_inspection.h"
#include "DorvikLog.h"
#include "FileUtil.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QUuid>

#include <atomic>
#include <cstring>
#include <mutex>
#include <set>
#include <string>

using namespace sentryinspection;

struct sentry_options_s {
    std::string dsn;
    int debug = 0;
    std::string release;
    std::string environment;
    std::string databasePath;
    std::string handlerPath;
    double tracesSampleRate = 0.0;
};

struct sentry_transaction_context_s {
    QString name;
    QString operation;
};

namespace {

struct OpenTransaction {
    TransactionRecord record;
    double startTime = 0.0;
    bool open = true;
    QList<QJsonObject> spanPayloads;
};

}  // namespace

struct sentry_transaction_s {
    std::shared_ptr<OpenTransaction> tx;
};

struct sentry_span_s {
    SpanRecord record;
    double startTime = 0.0;
    std::shared_ptr<OpenTransaction> tx;  // empty for a detached span
};

namespace {

constexpr int kMaxJournal = 10000;
constexpr int kMaxRecords = 1000;
const char kReportsFile[] = "reports.jsonl";

struct State {
    std::mutex mutex;
    bool initialized = false;
    InitRecord options;
    QList<InitRecord> inits;
    QStringList calls;
    QJsonValue user = QJsonValue(QJsonValue::Null);
    QList<QJsonObject> events;
    QList<TransactionRecord> transactions;
    QList<SpanRecord> spans;
    QList<quint64> flushes;
    std::set<const sentry_transaction_context_t*> openContexts;
    std::set<const sentry_transaction_t*> openTransactions;
    std::set<const sentry_span_t*> openSpans;
    int invalidUses = 0;
    std::shared_ptr<detail::Transport> transport;
};

std::atomic<int> g_delivered{0};
std::atomic<int> g_failed{0};

// Never destroyed: a delivery thread must not be torn down by static destructors.
State& state()
{
    static State* s = new State;
    return *s;
}

template <typename T>
void appendBounded(QList<T>& list, const T& item, int max)
{
    list.append(item);
    while (list.size() > max)
        list.removeFirst();
}

void journalLocked(State& s, const char* function)
{
    if (s.calls.size() >= kMaxJournal)
        s.calls.removeFirst();
    s.calls.append(QString::fromLatin1(function));
}

QString text(const char* value)
{
    return value ? QString::fromUtf8(value) : QString();
}

QString newHexId(int bytes)
{
    return QString::fromLatin1(QUuid::createUuid().toRfc4122().left(bytes).toHex());
}

double now()
{
    return double(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
}

sentry_uuid_t uuidFromHex(const QString& hex)
{
    sentry_uuid_t uuid{};
    const QByteArray raw = QByteArray::fromHex(hex.toLatin1());
    std::memcpy(uuid.bytes, raw.constData(), std::min<size_t>(sizeof uuid.bytes, size_t(raw.size())));
    return uuid;
}

const char* statusText(int status)
{
    static const char* const names[] = {
        "ok",        "cancelled",      "unknown",           "invalid_argument",   "deadline_exceeded",
        "not_found", "already_exists", "permission_denied", "resource_exhausted", "failed_precondition",
        "aborted",   "out_of_range",   "unimplemented",     "internal_error",     "unavailable",
        "data_loss", "unauthenticated"};
    if (status < 0 || status >= int(sizeof names / sizeof names[0]))
        return nullptr;
    return names[status];
}

void putStatus(QJsonObject& object, int status)
{
    if (const char* name = statusText(status))
        object.insert(QStringLiteral("status"), QString::fromLatin1(name));
}

void addCommonFields(const State& s, QJsonObject& payload)
{
    payload.insert(QStringLiteral("platform"), QStringLiteral("native"));
    if (!s.options.release.isEmpty())
        payload.insert(QStringLiteral("release"), s.options.release);
    if (!s.options.environment.isEmpty())
        payload.insert(QStringLiteral("environment"), s.options.environment);
    if (s.user.isObject() && !payload.contains(QStringLiteral("user")))
        payload.insert(QStringLiteral("user"), s.user);
}

// Keeps the payload on disk and hands it to the transport. Called under the lock.
void deliverLocked(State& s, const QString& type, const QString& eventId, const QJsonObject& payload)
{
    const QByteArray body = QJsonDocument(payload).toJson(QJsonDocument::Compact);
    if (!s.options.databasePath.isEmpty()) {
        // Crash reports hold the user's data: the user's alone from the
        // first byte.
        QFile file(QDir(s.options.databasePath).filePath(QString::fromLatin1(kReportsFile)));
        // Unbuffered: what the write answers is what reached the file. A
        // report goes whole or not at all (FileUtil::appendLine), so the file
        // keeps whole lines; the failure is told.
        const FileUtil::Appended appended =
            FileUtil::openOwnerOnly(file, QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered)
                ? FileUtil::appendLine(file, body)
                : FileUtil::Appended::Refused;
        if (appended == FileUtil::Appended::Refused)
            qCWarning(lcDorvik) << "report client: a report cannot be written to the report file";
        else if (appended == FileUtil::Appended::PartLeft)
            qCWarning(lcDorvik) << "report client: a report cannot be written to the report file, and a part of it "
                                   "stays there (the next report begins on a line of its own)";
    }
    if (!s.transport)
        return;
    QJsonObject header{{QStringLiteral("event_id"), eventId},
                       {QStringLiteral("sent_at"), QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)}};
    QJsonObject itemHeader{{QStringLiteral("type"), type}, {QStringLiteral("length"), body.size()}};
    s.transport->enqueue(QJsonDocument(header).toJson(QJsonDocument::Compact) + '\n'
                         + QJsonDocument(itemHeader).toJson(QJsonDocument::Compact) + '\n' + body + '\n');
}

QJsonObject spanPayload(const sentry_span_t& span, double endTime)
{
    QJsonObject payload{{QStringLiteral("op"), span.record.operation},
                        {QStringLiteral("description"), span.record.description},
                        {QStringLiteral("span_id"), span.record.spanId},
                        {QStringLiteral("parent_span_id"), span.record.parentSpanId},
                        {QStringLiteral("trace_id"), span.record.traceId},
                        {QStringLiteral("start_timestamp"), span.startTime},
                        {QStringLiteral("timestamp"), endTime}};
    putStatus(payload, span.record.status);
    if (!span.record.tags.isEmpty())
        payload.insert(QStringLiteral("tags"), span.record.tags);
    if (!span.record.data.isEmpty())
        payload.insert(QStringLiteral("data"), span.record.data);
    return payload;
}

// Stops delivery outside the lock: waiting must not block the other calls.
void shutDownTransport(std::shared_ptr<detail::Transport> transport, quint64 flushMs)
{
    if (!transport)
        return;
    if (flushMs > 0)
        transport->waitIdle(flushMs);
    transport.reset();
}

void shutDownOnApplicationExit()
{
    std::shared_ptr<detail::Transport> transport;
    {
        std::lock_guard<std::mutex> lock(state().mutex);
        transport = std::move(state().transport);
    }
    shutDownTransport(std::move(transport), 2000);
}

sentry_span_t* newChildSpan(const std::shared_ptr<OpenTransaction>& tx, const QString& traceId,
                            const QString& parentSpanId, const char* operation, const char* description)
{
    auto* span = new sentry_span_t;
    span->tx = tx;
    span->startTime = now();
    span->record.operation = text(operation);
    span->record.description = text(description);
    span->record.spanId = newHexId(8);
    span->record.parentSpanId = parentSpanId;
    span->record.traceId = traceId;
    span->record.detached = !tx;
    return span;
}

}  // namespace

namespace sentryinspection {
namespace detail {

void journal(const char* function)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    journalLocked(s, function);
}

void countDelivery(bool delivered)
{
    ++(delivered ? g_delivered : g_failed);
}

}  // namespace detail

QStringList calls()
{
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().calls;
}

void clearCalls()
{
    std::lock_guard<std::mutex> lock(state().mutex);
    state().calls.clear();
}

QList<InitRecord> initCalls()
{
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().inits;
}

bool isInitialized()
{
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().initialized;
}

QJsonValue user()
{
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().user;
}

QList<QJsonObject> capturedEvents()
{
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().events;
}

QList<TransactionRecord> finishedTransactions()
{
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().transactions;
}

QList<SpanRecord> finishedSpans()
{
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().spans;
}

QList<quint64> flushCalls()
{
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().flushes;
}

int openTransactionCount()
{
    std::lock_guard<std::mutex> lock(state().mutex);
    return int(state().openTransactions.size());
}

int openSpanCount()
{
    std::lock_guard<std::mutex> lock(state().mutex);
    return int(state().openSpans.size());
}

int invalidHandleUses()
{
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().invalidUses;
}

int deliveredEnvelopeCount()
{
    return g_delivered.load();
}

int failedEnvelopeCount()
{
    return g_failed.load();
}

void reset()
{
    State& s = state();
    std::shared_ptr<detail::Transport> transport;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        transport = std::move(s.transport);
        for (const sentry_transaction_context_t* context : s.openContexts)
            delete context;
        for (const sentry_transaction_t* tx : s.openTransactions)
            delete tx;
        for (const sentry_span_t* span : s.openSpans)
            delete span;
        s.openContexts.clear();
        s.openTransactions.clear();
        s.openSpans.clear();
        s.initialized = false;
        s.options = InitRecord();
        s.inits.clear();
        s.calls.clear();
        s.user = QJsonValue(QJsonValue::Null);
        s.events.clear();
        s.transactions.clear();
        s.spans.clear();
        s.flushes.clear();
        s.invalidUses = 0;
    }
    shutDownTransport(std::move(transport), 0);
    g_delivered = 0;
    g_failed = 0;
}

}  // namespace sentryinspection

using sentryinspection::detail::journal;

extern "C" {

// ---- options and library state ----

sentry_options_t* sentry_options_new(void)
{
    journal("sentry_options_new");
    return new sentry_options_t;
}

void sentry_options_free(sentry_options_t* opts)
{
    journal("sentry_options_free");
    delete opts;
}

void sentry_options_set_dsn(sentry_options_t* opts, const char* dsn)
{
    journal("sentry_options_set_dsn");
    if (opts)
        opts->dsn = dsn ? dsn : "";
}

void sentry_options_set_debug(sentry_options_t* opts, int debug)
{
    journal("sentry_options_set_debug");
    if (opts)
        opts->debug = debug;
}

void sentry_options_set_release(sentry_options_t* opts, const char* release)
{
    journal("sentry_options_set_release");
    if (opts)
        opts->release = release ? release : "";
}

void sentry_options_set_environment(sentry_options_t* opts, const char* environment)
{
    journal("sentry_options_set_environment");
    if (opts)
        opts->environment = environment ? environment : "";
}

void sentry_options_set_database_path(sentry_options_t* opts, const char* path)
{
    journal("sentry_options_set_database_path");
    if (opts)
        opts->databasePath = path ? path : "";
}

void sentry_options_set_handler_path(sentry_options_t* opts, const char* path)
{
    journal("sentry_options_set_handler_path");
    if (opts)
        opts->handlerPath = path ? path : "";
}

void sentry_options_set_traces_sample_rate(sentry_options_t* opts, double sample_rate)
{
    journal("sentry_options_set_traces_sample_rate");
    if (opts)
        opts->tracesSampleRate = qBound(0.0, sample_rate, 1.0);
}

int sentry_init(sentry_options_t* options)
{
    journal("sentry_init");
    // A second init replaces the first, as closing and initialising again would.
    shutDownOnApplicationExit();

    State& s = state();
    std::unique_ptr<sentry_options_t> opts(options);
    InitRecord record;
    int result = 1;
    detail::Endpoint endpoint;
    if (opts) {
        record.dsn = QString::fromStdString(opts->dsn);
        record.debug = opts->debug;
        record.release = QString::fromStdString(opts->release);
        record.environment = QString::fromStdString(opts->environment);
        record.databasePath = QString::fromStdString(opts->databasePath);
        record.handlerPath = QString::fromStdString(opts->handlerPath);
        record.tracesSampleRate = opts->tracesSampleRate;
        const bool dsnUsable = opts->dsn.empty() || detail::parseDsn(QByteArray::fromStdString(opts->dsn), &endpoint);
        const bool folderUsable = record.databasePath.isEmpty() || QDir().mkpath(record.databasePath);
        result = dsnUsable && folderUsable ? 0 : 1;
    }
    record.result = result;

    std::shared_ptr<detail::Transport> transport;
    if (result == 0 && !opts->dsn.empty()) {
        transport = std::make_shared<detail::Transport>(endpoint, opts->debug != 0);
        if (transport->start()) {
            qRemovePostRoutine(shutDownOnApplicationExit);
            qAddPostRoutine(shutDownOnApplicationExit);
        } else {
            transport.reset();
            if (opts->debug)
                qCDebug(lcDorvik) << "report client: no application object, reports are kept locally only";
        }
    }

    std::lock_guard<std::mutex> lock(s.mutex);
    appendBounded(s.inits, record, kMaxRecords);
    s.initialized = result == 0;
    s.options = result == 0 ? record : InitRecord();
    s.transport = std::move(transport);
    if (record.debug)
        qCDebug(lcDorvik) << "report client:" << (result == 0 ? "initialised" : "initialisation failed");
    return result;
}

int sentry_close(void)
{
    journal("sentry_close");
    std::shared_ptr<detail::Transport> transport;
    {
        std::lock_guard<std::mutex> lock(state().mutex);
        transport = std::move(state().transport);
        state().initialized = false;
        state().options = InitRecord();
    }
    shutDownTransport(std::move(transport), 2000);
    return 0;
}

int sentry_flush(uint64_t timeout)
{
    State& s = state();
    std::shared_ptr<detail::Transport> transport;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        journalLocked(s, "sentry_flush");
        appendBounded(s.flushes, quint64(timeout), kMaxRecords);
        transport = s.transport;
    }
    if (!transport)
        return 0;
    return transport->waitIdle(timeout) ? 0 : 1;
}

// ---- user and events ----

int sentry_uuid_is_nil(const sentry_uuid_t* uuid)
{
    if (!uuid)
        return 1;
    for (char byte : uuid->bytes) {
        if (byte != 0)
            return 0;
    }
    return 1;
}

void sentry_set_user(sentry_value_t user)
{
    const QJsonValue json = sentryinspection::detail::toJson(user);
    sentry_value_decref(user);
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    journalLocked(s, "sentry_set_user");
    s.user = json.isObject() ? json : QJsonValue(QJsonValue::Null);
}

sentry_uuid_t sentry_capture_event(sentry_value_t event)
{
    const QJsonValue json = sentryinspection::detail::toJson(event);
    sentry_value_decref(event);
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    journalLocked(s, "sentry_capture_event");
    if (!s.initialized || !json.isObject())
        return sentry_uuid_t{};

    QJsonObject payload = json.toObject();
    QString eventId = payload.value(QStringLiteral("event_id")).toString();
    if (eventId.isEmpty()) {
        eventId = newHexId(16);
        payload.insert(QStringLiteral("event_id"), eventId);
    }
    if (!payload.contains(QStringLiteral("timestamp")))
        payload.insert(QStringLiteral("timestamp"), now());
    if (!payload.contains(QStringLiteral("level")))
        payload.insert(QStringLiteral("level"), QStringLiteral("error"));
    addCommonFields(s, payload);
    appendBounded(s.events, payload, kMaxRecords);
    deliverLocked(s, QStringLiteral("event"), eventId, payload);
    return uuidFromHex(eventId);
}

// ---- tracing ----

sentry_transaction_context_t* sentry_transaction_context_new(const char* name, const char* operation)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    journalLocked(s, "sentry_transaction_context_new");
    auto* context = new sentry_transaction_context_t{text(name), text(operation)};
    s.openContexts.insert(context);
    return context;
}

sentry_transaction_t* sentry_transaction_start(sentry_transaction_context_t* tx_ctx, sentry_value_t custom_sampling_ctx)
{
    sentry_value_decref(custom_sampling_ctx);
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    journalLocked(s, "sentry_transaction_start");
    if (!tx_ctx || s.openContexts.erase(tx_ctx) == 0) {
        ++s.invalidUses;
        return nullptr;
    }
    std::unique_ptr<sentry_transaction_context_t> context(tx_ctx);

    auto tx = std::make_shared<OpenTransaction>();
    tx->startTime = now();
    tx->record.name = context->name;
    tx->record.operation = context->operation;
    tx->record.traceId = newHexId(16);
    tx->record.spanId = newHexId(8);
    tx->record.sampled = s.initialized && QRandomGenerator::global()->generateDouble() < s.options.tracesSampleRate;
    auto* handle = new sentry_transaction_t{tx};
    s.openTransactions.insert(handle);
    return handle;
}

sentry_uuid_t sentry_transaction_finish(sentry_transaction_t* tx)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    journalLocked(s, "sentry_transaction_finish");
    if (!tx || s.openTransactions.erase(tx) == 0) {
        ++s.invalidUses;
        return sentry_uuid_t{};
    }
    std::unique_ptr<sentry_transaction_t> handle(tx);
    OpenTransaction& open = *handle->tx;
    open.open = false;
    appendBounded(s.transactions, open.record, kMaxRecords);
    if (!open.record.sampled || !s.initialized)
        return sentry_uuid_t{};

    const QString eventId = newHexId(16);
    QJsonObject trace{{QStringLiteral("trace_id"), open.record.traceId},
                      {QStringLiteral("span_id"), open.record.spanId},
                      {QStringLiteral("op"), open.record.operation}};
    putStatus(trace, open.record.status);
    if (!open.record.data.isEmpty())
        trace.insert(QStringLiteral("data"), open.record.data);
    QJsonArray spans;
    for (const QJsonObject& span : open.spanPayloads)
        spans.append(span);
    QJsonObject payload{{QStringLiteral("type"), QStringLiteral("transaction")},
                        {QStringLiteral("event_id"), eventId},
                        {QStringLiteral("transaction"), open.record.name},
                        {QStringLiteral("start_timestamp"), open.startTime},
                        {QStringLiteral("timestamp"), now()},
                        {QStringLiteral("contexts"), QJsonObject{{QStringLiteral("trace"), trace}}},
                        {QStringLiteral("spans"), spans}};
    if (!open.record.tags.isEmpty())
        payload.insert(QStringLiteral("tags"), open.record.tags);
    addCommonFields(s, payload);
    deliverLocked(s, QStringLiteral("transaction"), eventId, payload);
    return uuidFromHex(eventId);
}

void sentry_transaction_set_status(sentry_transaction_t* tx, sentry_span_status_t status)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    journalLocked(s, "sentry_transaction_set_status");
    if (!tx || !s.openTransactions.count(tx)) {
        ++s.invalidUses;
        return;
    }
    tx->tx->record.status = int(status);
}

void sentry_transaction_set_tag(sentry_transaction_t* tx, const char* tag, const char* value)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    journalLocked(s, "sentry_transaction_set_tag");
    if (!tx || !s.openTransactions.count(tx)) {
        ++s.invalidUses;
        return;
    }
    if (tag)
        tx->tx->record.tags.insert(text(tag), text(value));
}

void sentry_transaction_set_data(sentry_transaction_t* tx, const char* key, sentry_value_t value)
{
    const QJsonValue json = sentryinspection::detail::toJson(value);
    sentry_value_decref(value);
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    journalLocked(s, "sentry_transaction_set_data");
    if (!tx || !s.openTransactions.count(tx)) {
        ++s.invalidUses;
        return;
    }
    if (key)
        tx->tx->record.data.insert(text(key), json);
}

sentry_span_t* sentry_transaction_start_child(sentry_transaction_t* parent, const char* operation,
                                              const char* description)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    journalLocked(s, "sentry_transaction_start_child");
    sentry_span_t* span = nullptr;
    if (!parent) {
        span = newChildSpan(nullptr, QString(), QString(), operation, description);
    } else if (s.openTransactions.count(parent)) {
        const TransactionRecord& record = parent->tx->record;
        span = newChildSpan(parent->tx, record.traceId, record.spanId, operation, description);
    } else {
        ++s.invalidUses;
        return nullptr;
    }
    s.openSpans.insert(span);
    return span;
}

sentry_span_t* sentry_span_start_child(sentry_span_t* parent, const char* operation, const char* description)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    journalLocked(s, "sentry_span_start_child");
    if (!parent)
        return nullptr;
    if (!s.openSpans.count(parent)) {
        ++s.invalidUses;
        return nullptr;
    }
    auto* span = newChildSpan(parent->tx, parent->record.traceId, parent->record.spanId, operation, description);
    s.openSpans.insert(span);
    return span;
}

void sentry_span_finish(sentry_span_t* span)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    journalLocked(s, "sentry_span_finish");
    if (!span)
        return;
    if (s.openSpans.erase(span) == 0) {
        ++s.invalidUses;
        return;
    }
    std::unique_ptr<sentry_span_t> handle(span);
    appendBounded(s.spans, span->record, kMaxRecords);
    if (span->tx && span->tx->open) {
        span->tx->record.spans.append(span->record);
        span->tx->spanPayloads.append(spanPayload(*span, now()));
    }
}

void sentry_span_set_status(sentry_span_t* span, sentry_span_status_t status)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    journalLocked(s, "sentry_span_set_status");
    if (!span)
        return;
    if (!s.openSpans.count(span)) {
        ++s.invalidUses;
        return;
    }
    span->record.status = int(status);
}

void sentry_span_set_tag(sentry_span_t* span, const char* tag, const char* value)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    journalLocked(s, "sentry_span_set_tag");
    if (!span)
        return;
    if (!s.openSpans.count(span)) {
        ++s.invalidUses;
        return;
    }
    if (tag)
        span->record.tags.insert(text(tag), text(value));
}

void sentry_span_set_data(sentry_span_t* span, const char* key, sentry_value_t value)
{
    const QJsonValue json = sentryinspection::detail::toJson(value);
    sentry_value_decref(value);
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    journalLocked(s, "sentry_span_set_data");
    if (!span)
        return;
    if (!s.openSpans.count(span)) {
        ++s.invalidUses;
        return;
    }
    if (key)
        span->record.data.insert(text(key), json);
}

}  // extern "C"
