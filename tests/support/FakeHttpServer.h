#pragma once
// A scripted HTTP/1.1 server on 127.0.0.1 for tests of everything that talks to
// the application server, object storage or analytics. Routes are scripted per
// method and path; every request is recorded; unscripted paths answer 404.
//
// listen() names 127.0.0.1 as the plain-HTTP test host (config.ini
// "http/plainHttpTestHost"), so requests to the server carry their tokens as
// they would over TLS. After enableTls() the same port also answers HTTPS
// (a connection that opens with a TLS handshake), with a certificate made
// for the run that the process's default TLS configuration trusts; each
// recorded request says which scheme it came over.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QPair>
#include <QString>
#include <QUrl>
#include <QUrlQuery>
#include <functional>

class QTcpServer;
class QTcpSocket;

namespace testsupport {

struct FakeResponse {
    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/json";
    QList<QPair<QByteArray, QByteArray>> headers;
    int delayMs = 0;    // answer only after this delay
    bool drop = false;  // close the connection without answering
    bool hold = false;  // keep the request unanswered until releaseHeld()
    // When not empty: sent as it stands in place of a formed answer, then
    // the connection is closed (a malformed or cut answer).
    QByteArray raw;

    static FakeResponse json(const QByteArray& body, int status = 200);
    static FakeResponse bytes(const QByteArray& body, const QByteArray& contentType = "application/octet-stream");
    static FakeResponse dropped();
    static FakeResponse rawBytes(const QByteArray& bytes);
    // The request waits, unanswered, until the test releases it.
    static FakeResponse held();
};

struct RecordedPart {
    QByteArray name;
    QByteArray fileName;
    QByteArray contentType;
    QByteArray body;
};

struct RecordedRequest {
    QByteArray method;
    QString path;  // without the query
    QUrlQuery query;
    QMap<QByteArray, QByteArray> headers;  // names in lower case
    QByteArray body;
    QList<RecordedPart> parts;  // multipart/form-data bodies, split
    bool tls = false;           // came over HTTPS

    QByteArray header(const QByteArray& name) const { return headers.value(name.toLower()); }
};

class FakeHttpServer : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<FakeResponse(const RecordedRequest&)>;

    explicit FakeHttpServer(QObject* parent = nullptr);
    ~FakeHttpServer() override;

    // Starts listening on an ephemeral port of 127.0.0.1.
    bool listen();
    quint16 port() const;
    // "http://127.0.0.1:<port>" followed by the path.
    QUrl url(const QString& path = QString()) const;
    QString baseUrl() const;
    // Answers HTTPS too (see above); false when TLS is not available.
    bool enableTls();
    // "https://127.0.0.1:<port>".
    QString tlsBaseUrl() const;

    // A standing answer for method and path ("*" as method matches any).
    void route(const QByteArray& method, const QString& path, const FakeResponse& response);
    void route(const QByteArray& method, const QString& path, Handler handler);
    // A one-shot answer used before the standing route of the same method and path.
    void enqueue(const QByteArray& method, const QString& path, const FakeResponse& response);
    void clearRoutes();
    // Held requests of method and path (FakeResponse::held), oldest first:
    // how many wait, and answering the oldest (false when none waits or its
    // connection is gone).
    int heldCount(const QByteArray& method, const QString& path) const;
    bool releaseHeld(const QByteArray& method, const QString& path, const FakeResponse& response);

    QList<RecordedRequest> requests() const { return m_requests; }
    QList<RecordedRequest> requests(const QByteArray& method, const QString& path) const;
    RecordedRequest lastRequest() const { return m_requests.isEmpty() ? RecordedRequest{} : m_requests.last(); }
    int requestCount() const { return m_requests.size(); }
    void clearRequests() { m_requests.clear(); }

signals:
    void requestReceived(const testsupport::RecordedRequest& request);

private:
    struct Connection;
    void onNewConnection();
    void onReadyRead(QTcpSocket* socket);
    // False while the scheme of a new connection is not known yet.
    bool schemeKnown(QTcpSocket* socket, Connection& c);
    bool tryParse(QTcpSocket* socket, Connection& c);
    FakeResponse answerFor(const RecordedRequest& request);
    void send(QTcpSocket* socket, const FakeResponse& response);

    QTcpServer* m_server = nullptr;
    QHash<QString, Handler> m_routes;
    QHash<QString, QList<FakeResponse>> m_queued;
    QList<RecordedRequest> m_requests;
    QHash<QTcpSocket*, Connection*> m_connections;
    QHash<QString, QList<QPointer<QTcpSocket>>> m_held;
    bool m_tls = false;
};

QList<RecordedPart> parseMultipart(const QByteArray& contentType, const QByteArray& body);

// Waits until the clients (objects of this thread whose descendants send
// requests through Qt's network access: JxHttp clients, a worker or a panel
// holding them) have no request on its way once what this thread had
// queued has been handled (a request sent from an answer or a queued step
// is waited for too). Every request they sent by then has reached the
// server and its answer has been handled, and an answer queued after
// another has come: a check that they sent or answered nothing more holds
// from then on, however loaded the machine is. Timers are not waited for.
// False when a request is still on its way at the time-out.
bool waitForClientsAnswered(const QList<QObject*>& clients, int timeoutMs = 30000);

// The same, and the clients still have no request on its way after the
// timers of this thread of up to longestTimerMs that were due meanwhile have
// fired (a request sent from such a timer is on its way again). False when
// they keep sending.
bool waitForClientsQuiet(const QList<QObject*>& clients, int longestTimerMs, int timeoutMs = 30000);

}  // namespace testsupport
