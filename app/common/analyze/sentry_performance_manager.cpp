#include "sentry_performance_manager.h"

#include "sentry.h"
#include "DorvikLog.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QFile>
#include <QMetaObject>
#include <QMutexLocker>
#include <QSysInfo>
#include <QThread>
#include <QTimer>
#include <QUuid>

#include <unistd.h>

SentryPerformanceManager* SentryPerformanceManager::s_instance = nullptr;
SentryPerformanceManager* SentryBase::s_performanceManager = nullptr;

namespace {

QMutex g_instanceMutex;

QString& processStatFile()
{
    static QString path = QStringLiteral("/proc/self/statm");
    return path;
}

// Maps a status text (case-sensitive) to the client's span status; false when it sets none.
bool spanStatusFor(const QString& status, sentry_span_status_t* out)
{
    if (status == QLatin1String("ok"))
        *out = SENTRY_SPAN_STATUS_OK;
    else if (status == QLatin1String("error"))
        *out = SENTRY_SPAN_STATUS_INTERNAL_ERROR;
    else if (status == QLatin1String("timeout"))
        *out = SENTRY_SPAN_STATUS_DEADLINE_EXCEEDED;
    else
        return false;
    return true;
}

sentry_value_t toLibraryValue(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::String: return sentry_value_new_string(value.toString().toUtf8().constData());
    case QJsonValue::Double: return sentry_value_new_double(value.toDouble());
    case QJsonValue::Bool: return sentry_value_new_bool(value.toBool() ? 1 : 0);
    case QJsonValue::Object: {
        sentry_value_t object = sentry_value_new_object();
        const QJsonObject members = value.toObject();
        for (auto it = members.constBegin(); it != members.constEnd(); ++it) {
            // Members keep only their text: a member that is not a string becomes "".
            sentry_value_set_by_key(object, it.key().toUtf8().constData(),
                                    sentry_value_new_string(it.value().toString().toUtf8().constData()));
        }
        return object;
    }
    case QJsonValue::Null:
    case QJsonValue::Array:
    case QJsonValue::Undefined: break;
    }
    return sentry_value_new_null();
}

bool isCountedUiEvent(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::Paint:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide: return true;
    default: return false;
    }
}

}  // namespace

SentryPerformanceManager::SentryPerformanceManager(QObject* parent)
    : QObject(parent), m_autoMonitorTimer(new QTimer(this)), m_flushTimer(new QTimer(this))
{
    connect(m_autoMonitorTimer, &QTimer::timeout, this, &SentryPerformanceManager::onAutoMonitor);
    connect(m_flushTimer, &QTimer::timeout, this, &SentryPerformanceManager::onFlushTimer);
    m_uptime.start();
}

SentryPerformanceManager::~SentryPerformanceManager()
{
    stopMonitoring();
    if (m_initialized)
        flushLibrary();
    // Transactions and spans still open are dropped unfinished.
}

SentryPerformanceManager* SentryPerformanceManager::instance()
{
    QMutexLocker locker(&g_instanceMutex);
    if (!s_instance)
        s_instance = new SentryPerformanceManager(nullptr);
    return s_instance;
}

bool SentryPerformanceManager::hasInstance()
{
    QMutexLocker locker(&g_instanceMutex);
    return s_instance != nullptr;
}

void SentryPerformanceManager::destroyInstance()
{
    SentryPerformanceManager* doomed = nullptr;
    {
        QMutexLocker locker(&g_instanceMutex);
        doomed = s_instance;
        s_instance = nullptr;
    }
    delete doomed;
}

bool SentryPerformanceManager::initialize(const SentryPerformanceConfig& config)
{
    if (m_initialized) {
        qCWarning(lcDorvik) << "SentryPerformanceManager already initialized";
        return true;
    }
    m_config = config;
    qCInfo(lcDorvik) << "SentryPerformanceManager initialized with config:";
    qCInfo(lcDorvik) << "  Auto monitoring:" << m_config.enableAutoMonitoring;
    qCInfo(lcDorvik) << "  Manual monitoring:" << m_config.enableManualMonitoring;
    qCInfo(lcDorvik) << "  Traces sample rate:" << m_config.tracesSampleRate;
    qCInfo(lcDorvik) << "  Profiles sample rate:" << m_config.profilesSampleRate;
    m_initialized = true;
    return true;
}

void SentryPerformanceManager::setConfig(const SentryPerformanceConfig& config)
{
    m_config = config;
    if (!m_monitoring)
        return;
    // Re-time what runs; start and stop nothing.
    if (m_config.enableAutoMonitoring && m_autoMonitorTimer->isActive())
        m_autoMonitorTimer->start(m_config.autoMonitorIntervalMs);
    if (m_flushTimer->isActive())
        m_flushTimer->start(m_config.flushIntervalMs);
}

void SentryPerformanceManager::startMonitoring()
{
    if (!m_initialized) {
        qCWarning(lcDorvik) << "SentryPerformanceManager not initialized";
        return;
    }
    if (m_monitoring) {
        qCWarning(lcDorvik) << "SentryPerformanceManager already monitoring";
        return;
    }
    if (m_config.enableAutoMonitoring) {
        m_autoMonitorTimer->start(m_config.autoMonitorIntervalMs);
        qCInfo(lcDorvik) << "Auto monitoring started with interval:" << m_config.autoMonitorIntervalMs << "ms";
    }
    m_flushTimer->start(m_config.flushIntervalMs);
    if (m_config.enableUiEventMonitoring) {
        if (QCoreApplication* app = QCoreApplication::instance())
            app->installEventFilter(this);
    }
    m_monitoring = true;
    qCInfo(lcDorvik) << "SentryPerformanceManager monitoring started";
}

void SentryPerformanceManager::stopMonitoring()
{
    if (!m_monitoring)
        return;
    m_autoMonitorTimer->stop();
    m_flushTimer->stop();
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
    m_monitoring = false;
    qCInfo(lcDorvik) << "SentryPerformanceManager monitoring stopped";
}

void SentryPerformanceManager::flush()
{
    if (!m_initialized)
        return;
    flushLibrary();
}

void SentryPerformanceManager::flushLibrary()
{
    sentry_flush(static_cast<uint64_t>(qMax(0, m_config.flushIntervalMs)));
}

void SentryPerformanceManager::onAutoMonitor()
{
    if (!m_initialized || !m_config.enableAutoMonitoring)
        return;
    collectSystemMetrics();
    collectMemoryMetrics();
}

void SentryPerformanceManager::onFlushTimer()
{
    flush();
}

QString SentryPerformanceManager::startTransaction(const QString& name, const QString& operation)
{
    if (!manualMonitoringAvailable())
        return QString();
    QMutexLocker locker(&m_mutex);
    sentry_transaction_context_t* context =
        sentry_transaction_context_new(name.toUtf8().constData(), operation.toUtf8().constData());
    sentry_transaction_t* transaction = sentry_transaction_start(context, sentry_value_new_null());
    const QString id = generateSpanId();
    m_transactions.insert(id, transaction);
    qCDebug(lcDorvik) << "Started transaction:" << name << "with ID:" << id;
    return id;
}

void SentryPerformanceManager::finishTransaction(const QString& transactionId, const QString& status)
{
    if (!manualMonitoringAvailable())
        return;
    QMutexLocker locker(&m_mutex);
    const auto it = m_transactions.find(transactionId);
    if (it == m_transactions.end()) {
        qCWarning(lcDorvik) << "Transaction not found:" << transactionId;
        return;
    }
    sentry_transaction_t* transaction = it.value();
    if (!transaction)
        return;
    sentry_span_status_t spanStatus;
    if (spanStatusFor(status, &spanStatus))
        sentry_transaction_set_status(transaction, spanStatus);
    // The handle is gone once finished: forget it first.
    m_transactions.erase(it);
    sentry_transaction_finish(transaction);
    qCDebug(lcDorvik) << "Finished transaction:" << transactionId << "with status:" << status;
}

QString SentryPerformanceManager::startSpan(const QString& operation, const QString& description,
                                            const QString& parentSpanId)
{
    if (!manualMonitoringAvailable())
        return QString();
    QMutexLocker locker(&m_mutex);
    const QByteArray op = operation.toUtf8();
    const QByteArray desc = description.toUtf8();
    sentry_span_t* span = nullptr;
    if (!parentSpanId.isEmpty()) {
        // Only spans are parents here; a transaction id is not found.
        const auto parent = m_spans.constFind(parentSpanId);
        if (parent == m_spans.constEnd()) {
            qCWarning(lcDorvik) << "Parent span not found:" << parentSpanId;
            return QString();
        }
        span = sentry_span_start_child(parent.value(), op.constData(), desc.constData());
    } else {
        // A top-level span belongs to no transaction; the client hands back a
        // detached span that is finished like any other.
        span = sentry_transaction_start_child(nullptr, op.constData(), desc.constData());
    }
    const QString id = generateSpanId();
    m_spans.insert(id, span);
    qCDebug(lcDorvik) << "Started span:" << operation << "with ID:" << id;
    return id;
}

void SentryPerformanceManager::finishSpan(const QString& spanId, const QString& status)
{
    if (!manualMonitoringAvailable())
        return;
    QMutexLocker locker(&m_mutex);
    const auto it = m_spans.find(spanId);
    if (it == m_spans.end()) {
        qCWarning(lcDorvik) << "Span not found:" << spanId;
        return;
    }
    sentry_span_t* span = it.value();
    sentry_span_status_t spanStatus;
    if (spanStatusFor(status, &spanStatus))
        sentry_span_set_status(span, spanStatus);
    // The handle is gone once finished: forget it first.
    m_spans.erase(it);
    sentry_span_finish(span);
    qCDebug(lcDorvik) << "Finished span:" << spanId << "with status:" << status;
}

void SentryPerformanceManager::setSpanTag(const QString& spanId, const QString& key, const QString& value)
{
    if (!manualMonitoringAvailable())
        return;
    QMutexLocker locker(&m_mutex);
    const QByteArray k = key.toUtf8();
    const QByteArray v = value.toUtf8();
    if (const auto span = m_spans.constFind(spanId); span != m_spans.constEnd())
        sentry_span_set_tag(span.value(), k.constData(), v.constData());
    else if (const auto tx = m_transactions.constFind(spanId); tx != m_transactions.constEnd())
        sentry_transaction_set_tag(tx.value(), k.constData(), v.constData());
    else
        qCWarning(lcDorvik) << "Span/Transaction not found for tag:" << spanId;
}

void SentryPerformanceManager::setSpanData(const QString& spanId, const QString& key, const QJsonValue& value)
{
    if (!manualMonitoringAvailable())
        return;
    QMutexLocker locker(&m_mutex);
    const QByteArray k = key.toUtf8();
    const sentry_value_t data = toLibraryValue(value);
    if (const auto span = m_spans.constFind(spanId); span != m_spans.constEnd()) {
        sentry_span_set_data(span.value(), k.constData(), data);
    } else if (const auto tx = m_transactions.constFind(spanId); tx != m_transactions.constEnd()) {
        sentry_transaction_set_data(tx.value(), k.constData(), data);
    } else {
        qCWarning(lcDorvik) << "Span/Transaction not found for data:" << spanId;
        sentry_value_decref(data);  // nobody took it over
    }
}

void SentryPerformanceManager::recordException(const QString& message, const QString& exceptionType)
{
    if (!m_initialized)
        return;
    const QByteArray text = message.toUtf8();
    const QByteArray type = exceptionType.toUtf8();
    sentry_value_t event = sentry_value_new_event();
    sentry_value_set_by_key(event, "message", sentry_value_new_string(text.constData()));
    sentry_value_set_by_key(event, "level", sentry_value_new_string("error"));
    sentry_value_t exception = sentry_value_new_object();
    sentry_value_set_by_key(exception, "type", sentry_value_new_string(type.constData()));
    sentry_value_set_by_key(exception, "value", sentry_value_new_string(text.constData()));
    sentry_value_t exceptions = sentry_value_new_list();
    sentry_value_append(exceptions, exception);
    sentry_value_set_by_key(event, "exception", exceptions);
    sentry_capture_event(event);
    qCDebug(lcDorvik) << "Recorded exception:" << exceptionType << "-" << message;
}

void SentryPerformanceManager::recordMetric(const QString& name, double value, const QString& unit,
                                            const QJsonObject& tags)
{
    if (!m_initialized)
        return;
    PerformanceMetric metric;
    metric.name = name;
    metric.value = value;
    metric.unit = unit;
    metric.timestamp = QDateTime::currentDateTime();
    metric.tags = tags;
    QMutexLocker locker(&m_mutex);
    m_metrics.append(metric);
    // A loop, not a single removal: a smaller maxMetrics set while records
    // were kept must still bound the buffer.
    while (!m_metrics.isEmpty() && m_metrics.size() > m_config.maxMetrics)
        m_metrics.removeFirst();
}

QList<PerformanceMetric> SentryPerformanceManager::metrics() const
{
    QMutexLocker locker(&m_mutex);
    return m_metrics;
}

void SentryPerformanceManager::collectSystemMetrics()
{
    recordMetric(QStringLiteral("app.uptime"), double(m_uptime.elapsed()), QStringLiteral("ms"));
    recordMetric(QStringLiteral("system.cpu.count"), double(QThread::idealThreadCount()), QStringLiteral("count"));
    QJsonObject platform;
    platform.insert(QStringLiteral("platform"), QSysInfo::productType());
    platform.insert(QStringLiteral("version"), QSysInfo::productVersion());
    platform.insert(QStringLiteral("architecture"), QSysInfo::currentCpuArchitecture());
    recordMetric(QStringLiteral("system.platform"), 1.0, QStringLiteral("count"), platform);
}

void SentryPerformanceManager::collectMemoryMetrics()
{
    // "/proc/self/statm" starts with the virtual and the resident size, in pages.
    QFile file(processStatFile());
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QList<QByteArray> fields = file.readLine(4096).simplified().split(' ');
    if (fields.size() < 2)
        return;
    bool virtualOk = false;
    bool residentOk = false;
    const quint64 virtualPages = fields.at(0).toULongLong(&virtualOk);
    const quint64 residentPages = fields.at(1).toULongLong(&residentOk);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (!virtualOk || !residentOk || pageSize <= 0)
        return;
    const quint64 resident = residentPages * quint64(pageSize);
    const quint64 virtualSize = virtualPages * quint64(pageSize);
    recordMetric(QStringLiteral("memory.process.resident"), double(resident), QStringLiteral("bytes"));
    recordMetric(QStringLiteral("memory.process.virtual"), double(virtualSize), QStringLiteral("bytes"));
}

QString SentryPerformanceManager::generateSpanId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

void SentryPerformanceManager::setProcessStatFile(const QString& path)
{
    processStatFile() = path;
}

bool SentryPerformanceManager::eventFilter(QObject* watched, QEvent* event)
{
    if (m_initialized && m_config.enableUiEventMonitoring && event && isCountedUiEvent(event->type())) {
        QJsonObject tags;
        tags.insert(QStringLiteral("event_type"), int(event->type()));
        tags.insert(QStringLiteral("object_class"),
                    watched ? QString::fromLatin1(watched->metaObject()->className()) : QString());
        tags.insert(QStringLiteral("object_name"), watched ? watched->objectName() : QString());
        recordMetric(QStringLiteral("ui.event.count"), 1.0, QStringLiteral("count"), tags);
    }
    return false;
}

// ---- report client set-up ----

SentryBase::SentryBase(QObject* parent) : QObject(parent) {}

int SentryBase::initSentryForDump(const QString& dsn, bool debug, const QString& release, const QString& databasePath,
                                  const QString& handlerPath)
{
    sentry_options_t* options = sentry_options_new();
    sentry_options_set_dsn(options, dsn.toUtf8().constData());
    sentry_options_set_debug(options, debug ? 1 : 0);
    sentry_options_set_release(options, release.toUtf8().constData());
    sentry_options_set_environment(options, "production");
    sentry_options_set_database_path(options, databasePath.toUtf8().constData());
    sentry_options_set_handler_path(options, handlerPath.toUtf8().constData());
    sentry_options_set_traces_sample_rate(options, 0.5);
    return sentry_init(options);
}

void SentryBase::initSentryUser(const QString& userId)
{
    sentry_value_t user = sentry_value_new_object();
    sentry_value_set_by_key(user, "id", sentry_value_new_string(userId.toUtf8().constData()));
    sentry_set_user(user);
}

bool SentryBase::initSentryPerformance(const SentryPerformanceConfig& config)
{
    if (!s_performanceManager)
        s_performanceManager = new SentryPerformanceManager(nullptr);
    return s_performanceManager->initialize(config);
}

void SentryBase::startSentryPerformance()
{
    if (s_performanceManager)
        s_performanceManager->startMonitoring();
}

void SentryBase::stopSentryPerformance()
{
    if (s_performanceManager)
        s_performanceManager->stopMonitoring();
}

SentryPerformanceManager* SentryBase::getPerformanceManager()
{
    return s_performanceManager;
}
