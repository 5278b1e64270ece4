#pragma once
// Shared pieces of our report client's implementation.

#include "sentry.h"

#include <QByteArray>
#include <QJsonValue>
#include <QUrl>

#include <memory>

namespace sentryinspection::detail {

// Appends the name of a called library function to the call journal.
void journal(const char* function);

// The JSON form of a value; does not consume it.
QJsonValue toJson(sentry_value_t value);

// Counts a finished delivery attempt of the transport.
void countDelivery(bool delivered);

// Where and how envelopes are posted, derived from a DSN.
struct Endpoint {
    QUrl url;  // ".../api/<project id>/envelope/"
    QByteArray publicKey;
};

// Parses "http(s)://<public key>@<host>[:port]/[path/]<project id>"; false when malformed.
bool parseDsn(const QByteArray& dsn, Endpoint* endpoint);

class TransportThread;

// Posts envelopes from a background thread and lets callers wait until the
// queue is empty. Needs a Qt application object for the thread's event loop.
class Transport {
public:
    Transport(const Endpoint& endpoint, bool debug);
    ~Transport();
    Transport(const Transport&) = delete;
    Transport& operator=(const Transport&) = delete;

    // Starts the thread; false when there is no application object.
    bool start();
    void enqueue(const QByteArray& envelope);
    // True when the queue emptied within the time-out.
    bool waitIdle(quint64 timeoutMs);

private:
    std::unique_ptr<TransportThread> m_thread;
};

}  // namespace sentryinspection::detail
