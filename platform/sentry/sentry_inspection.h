#pragma once
// Inspection of our report client (sentry.h): what the program handed
// to the library, kept in memory so tests can check it. Not part of the
// client's interface; production code never calls it.
//
// The records are bounded: the call journal keeps the last 10000 calls, the
// lists of events, transactions and spans the last 1000 entries each.

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

namespace sentryinspection {

// The options one sentry_init call received, and its result.
struct InitRecord {
    QString dsn;
    int debug = 0;
    QString release;
    QString environment;
    QString databasePath;
    QString handlerPath;
    double tracesSampleRate = 0.0;
    int result = 0;
};

// A finished span. status is -1 when none was set.
struct SpanRecord {
    QString operation;
    QString description;
    QString spanId;
    QString parentSpanId;
    QString traceId;  // empty for a detached span
    int status = -1;
    QJsonObject tags;
    QJsonObject data;
    bool detached = false;
};

// A finished transaction. status is -1 when none was set.
struct TransactionRecord {
    QString name;
    QString operation;
    QString traceId;
    QString spanId;
    int status = -1;
    QJsonObject tags;
    QJsonObject data;
    bool sampled = false;
    QList<SpanRecord> spans;  // spans finished while it was open
};

// Every library function called, by name, oldest first.
QStringList calls();
void clearCalls();

QList<InitRecord> initCalls();
bool isInitialized();

// The current user (null when none is set).
QJsonValue user();
// Events the library accepted (after sentry_init), as completed payloads.
QList<QJsonObject> capturedEvents();
// Every finished transaction, sampled or not.
QList<TransactionRecord> finishedTransactions();
// Every finished span, detached or not.
QList<SpanRecord> finishedSpans();
// The time-out of every sentry_flush call, in milliseconds.
QList<quint64> flushCalls();

// Handles started and not yet finished.
int openTransactionCount();
int openSpanCount();
// Values created and not yet released (by their owner or by a call that took them over).
int liveValueCount();
// Finished or unknown handles passed to the library.
int invalidHandleUses();

// Envelopes delivered with a 2xx answer, and those that failed.
int deliveredEnvelopeCount();
int failedEnvelopeCount();

// Closes the library, releases every open handle and clears every record.
void reset();

}  // namespace sentryinspection
