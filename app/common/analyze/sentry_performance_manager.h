#pragma once
// Performance monitoring over the crash and performance report client
// (sentry.h): transactions and spans under ids of our own, error events,
// sampled system and memory figures and user-interface event counts kept as
// metric records in memory, and periodic flushing of the client's send queue.
// SentryBase sets the client up and owns a manager of its own.

#include <QDateTime>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QString>

class QEvent;
class QTimer;
struct sentry_transaction_s;
struct sentry_span_s;

struct SentryPerformanceConfig {
    bool enableAutoMonitoring = true;     // the auto-monitor timer records system and memory metrics
    bool enableManualMonitoring = true;   // transactions and spans work
    bool enableUiEventMonitoring = true;  // the event filter counts user-interface events
    // Switches kept with the configuration; no operation reads them.
    bool enableNetworkMonitoring = true;
    bool enableDatabaseMonitoring = true;
    bool enableFileMonitoring = true;
    double tracesSampleRate = 0.1;     // only logged
    double profilesSampleRate = 0.05;  // only logged
    int autoMonitorIntervalMs = 5000;
    int maxMetrics = 1000;
    int flushIntervalMs = 30000;  // flush timer interval and the time-out of every flush
    QString applicationName = QStringLiteral("Dorvik");
    QString applicationVersion = QStringLiteral("1.0.0");
};

struct PerformanceMetric {
    QString name;
    double value = 0.0;
    QString unit;
    QDateTime timestamp;  // local time of recording
    QJsonObject tags;
};

class SentryPerformanceManager : public QObject {
    Q_OBJECT
public:
    explicit SentryPerformanceManager(QObject* parent = nullptr);
    ~SentryPerformanceManager() override;

    // The process-wide manager, created without a parent on first use.
    static SentryPerformanceManager* instance();
    // Deletes the process-wide manager, if any; a later instance() makes a fresh one.
    static void destroyInstance();
    // Whether the process-wide manager exists, without creating it.
    static bool hasInstance();

    bool initialize(const SentryPerformanceConfig& config);
    void setConfig(const SentryPerformanceConfig& config);
    SentryPerformanceConfig config() const { return m_config; }
    bool isInitialized() const { return m_initialized; }
    bool isMonitoring() const { return m_monitoring; }

    void startMonitoring();
    void stopMonitoring();
    void flush();

    QString startTransaction(const QString& name, const QString& operation);
    void finishTransaction(const QString& transactionId, const QString& status = QStringLiteral("ok"));
    QString startSpan(const QString& operation, const QString& description, const QString& parentSpanId = QString());
    void finishSpan(const QString& spanId, const QString& status = QStringLiteral("ok"));
    void setSpanTag(const QString& spanId, const QString& key, const QString& value);
    void setSpanData(const QString& spanId, const QString& key, const QJsonValue& value);

    void recordException(const QString& message, const QString& exceptionType);
    void recordMetric(const QString& name, double value, const QString& unit, const QJsonObject& tags = QJsonObject());
    // A copy of the metric buffer, oldest first.
    QList<PerformanceMetric> metrics() const;

    void collectSystemMetrics();
    void collectMemoryMetrics();

    static QString generateSpanId();

    // The process status file read for the memory figures ("/proc/self/statm"
    // by default: sizes in pages, virtual first, resident second). Tests point
    // it elsewhere to see a failing read.
    static void setProcessStatFile(const QString& path);

    // The timers, for inspection.
    const QTimer* autoMonitorTimer() const { return m_autoMonitorTimer; }
    const QTimer* flushTimer() const { return m_flushTimer; }

    // Counts user-interface events; never consumes one.
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void onAutoMonitor();
    void onFlushTimer();

private:
    bool manualMonitoringAvailable() const { return m_initialized && m_config.enableManualMonitoring; }
    void flushLibrary();

    static SentryPerformanceManager* s_instance;

    SentryPerformanceConfig m_config;
    bool m_initialized = false;
    bool m_monitoring = false;
    QTimer* m_autoMonitorTimer = nullptr;
    QTimer* m_flushTimer = nullptr;
    QMap<QString, sentry_transaction_s*> m_transactions;
    QMap<QString, sentry_span_s*> m_spans;
    QList<PerformanceMetric> m_metrics;
    mutable QMutex m_mutex;
    QElapsedTimer m_uptime;
};

// Sets up the report client for crash reports and tracing, names the user and
// owns one performance monitoring manager (separate from the process-wide one).
class SentryBase : public QObject {
    Q_OBJECT
public:
    explicit SentryBase(QObject* parent = nullptr);

    // Returns the client's initialisation result (0 on success). The DSN
    // carries the report project's key: it comes from the caller's
    // configuration and is never logged.
    static int initSentryForDump(const QString& dsn, bool debug, const QString& release, const QString& databasePath,
                                 const QString& handlerPath);
    static void initSentryUser(const QString& userId);
    static bool initSentryPerformance(const SentryPerformanceConfig& config = SentryPerformanceConfig());
    static void startSentryPerformance();
    static void stopSentryPerformance();
    // The owned manager, or null before the first initSentryPerformance.
    static SentryPerformanceManager* getPerformanceManager();

private:
    static SentryPerformanceManager* s_performanceManager;
};
