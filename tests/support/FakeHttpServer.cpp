#include "FakeHttpServer.h"

#include "JxConfigManager.h"
#include "TestSupport.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QNetworkReply>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>

namespace testsupport {

namespace {

// Connections arrive as TLS-capable sockets that start unencrypted.
class DualSchemeServer : public QTcpServer {
public:
    using QTcpServer::QTcpServer;

protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto* socket = new QSslSocket(this);
        if (socket->setSocketDescriptor(descriptor))
            addPendingConnection(socket);
        else
            delete socket;
    }
};

struct TestIdentity {
    QSslCertificate certificate;
    QSslKey key;
};

QByteArray pemOf(BIO* bio)
{
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    return QByteArray(data, int(size));
}

// A self-signed certificate for 127.0.0.1, made once per process.
const TestIdentity& testIdentity()
{
    static const TestIdentity identity = [] {
        TestIdentity made;
        std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_RSA_gen(2048), EVP_PKEY_free);
        std::unique_ptr<X509, decltype(&X509_free)> cert(X509_new(), X509_free);
        if (!key || !cert)
            return made;
        X509_set_version(cert.get(), 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
        X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
        X509_gmtime_adj(X509_getm_notAfter(cert.get()), 7 * 24 * 3600);
        X509_set_pubkey(cert.get(), key.get());
        X509_NAME* name = X509_get_subject_name(cert.get());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        X509_set_issuer_name(cert.get(), name);
        X509V3_CTX context;
        X509V3_set_ctx_nodb(&context);
        X509V3_set_ctx(&context, cert.get(), cert.get(), nullptr, nullptr, 0);
        for (const auto& [nid, value] : {std::pair<int, const char*>{NID_subject_alt_name, "IP:127.0.0.1"},
                                         std::pair<int, const char*>{NID_basic_constraints, "critical,CA:TRUE"}}) {
            X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
            if (extension) {
                X509_add_ext(cert.get(), extension, -1);
                X509_EXTENSION_free(extension);
            }
        }
        if (!X509_sign(cert.get(), key.get(), EVP_sha256()))
            return made;
        std::unique_ptr<BIO, decltype(&BIO_free)> certBio(BIO_new(BIO_s_mem()), BIO_free);
        std::unique_ptr<BIO, decltype(&BIO_free)> keyBio(BIO_new(BIO_s_mem()), BIO_free);
        PEM_write_bio_X509(certBio.get(), cert.get());
        PEM_write_bio_PrivateKey(keyBio.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr);
        made.certificate = QSslCertificate(pemOf(certBio.get()), QSsl::Pem);
        made.key = QSslKey(pemOf(keyBio.get()), QSsl::Rsa, QSsl::Pem);
        return made;
    }();
    return identity;
}

}  // namespace

FakeResponse FakeResponse::json(const QByteArray& body, int status)
{
    FakeResponse r;
    r.status = status;
    r.body = body;
    return r;
}

FakeResponse FakeResponse::bytes(const QByteArray& body, const QByteArray& contentType)
{
    FakeResponse r;
    r.body = body;
    r.contentType = contentType;
    return r;
}

FakeResponse FakeResponse::held()
{
    FakeResponse r;
    r.hold = true;
    return r;
}

FakeResponse FakeResponse::rawBytes(const QByteArray& bytes)
{
    FakeResponse r;
    r.raw = bytes;
    return r;
}

FakeResponse FakeResponse::dropped()
{
    FakeResponse r;
    r.drop = true;
    return r;
}

struct FakeHttpServer::Connection {
    QByteArray buffer;
    bool schemeKnown = false;
    bool tls = false;
};

static QString routeKey(const QByteArray& method, const QString& path)
{
    return QString::fromLatin1(method.toUpper()) + QLatin1Char(' ') + path;
}

FakeHttpServer::FakeHttpServer(QObject* parent) : QObject(parent), m_server(new DualSchemeServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &FakeHttpServer::onNewConnection);
}

FakeHttpServer::~FakeHttpServer()
{
    qDeleteAll(m_connections);
}

bool FakeHttpServer::listen()
{
    Jxen::JxConfigManager::instance()->setValue(QStringLiteral("http/plainHttpTestHost"), QStringLiteral("127.0.0.1"));
    return m_server->listen(QHostAddress::LocalHost, 0);
}

bool FakeHttpServer::enableTls()
{
    if (!QSslSocket::supportsSsl() || testIdentity().certificate.isNull() || testIdentity().key.isNull())
        return false;
    QSslConfiguration trusted = QSslConfiguration::defaultConfiguration();
    if (!trusted.caCertificates().contains(testIdentity().certificate)) {
        trusted.addCaCertificate(testIdentity().certificate);
        QSslConfiguration::setDefaultConfiguration(trusted);
    }
    m_tls = true;
    return true;
}

QString FakeHttpServer::tlsBaseUrl() const
{
    return QStringLiteral("https://127.0.0.1:%1").arg(port());
}

quint16 FakeHttpServer::port() const
{
    return m_server->serverPort();
}

QString FakeHttpServer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(port());
}

QUrl FakeHttpServer::url(const QString& path) const
{
    return QUrl(baseUrl() + path);
}

void FakeHttpServer::route(const QByteArray& method, const QString& path, const FakeResponse& response)
{
    route(method, path, Handler([response](const RecordedRequest&) { return response; }));
}

void FakeHttpServer::route(const QByteArray& method, const QString& path, Handler handler)
{
    m_routes.insert(routeKey(method, path), std::move(handler));
}

void FakeHttpServer::enqueue(const QByteArray& method, const QString& path, const FakeResponse& response)
{
    m_queued[routeKey(method, path)].append(response);
}

int FakeHttpServer::heldCount(const QByteArray& method, const QString& path) const
{
    int count = 0;
    for (const QPointer<QTcpSocket>& socket : m_held.value(routeKey(method, path)))
        count += socket ? 1 : 0;
    return count;
}

bool FakeHttpServer::releaseHeld(const QByteArray& method, const QString& path, const FakeResponse& response)
{
    QList<QPointer<QTcpSocket>>& waiting = m_held[routeKey(method, path)];
    while (!waiting.isEmpty()) {
        QPointer<QTcpSocket> socket = waiting.takeFirst();
        if (!socket)
            continue;
        if (response.drop)
            socket->abort();
        else
            send(socket, response);
        return true;
    }
    return false;
}

void FakeHttpServer::clearRoutes()
{
    m_routes.clear();
    m_queued.clear();
}

QList<RecordedRequest> FakeHttpServer::requests(const QByteArray& method, const QString& path) const
{
    QList<RecordedRequest> out;
    for (const RecordedRequest& r : m_requests) {
        if ((method == "*" || r.method == method.toUpper()) && r.path == path)
            out.append(r);
    }
    return out;
}

void FakeHttpServer::onNewConnection()
{
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        m_connections.insert(socket, new Connection);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            delete m_connections.take(socket);
            socket->deleteLater();
        });
    }
}

void FakeHttpServer::onReadyRead(QTcpSocket* socket)
{
    Connection* c = m_connections.value(socket);
    if (!c || !schemeKnown(socket, *c))
        return;
    c->buffer += socket->readAll();
    while (m_connections.contains(socket) && tryParse(socket, *c)) {
    }
}

bool FakeHttpServer::schemeKnown(QTcpSocket* socket, Connection& c)
{
    if (c.schemeKnown)
        return true;
    auto* ssl = qobject_cast<QSslSocket*>(socket);
    char first = 0;
    if (!m_tls || !ssl || socket->peek(&first, 1) != 1 || first != 0x16) {
        // Plain HTTP (a TLS handshake opens with the record type 22).
        c.schemeKnown = true;
        return true;
    }
    c.schemeKnown = true;
    c.tls = true;
    ssl->setLocalCertificate(testIdentity().certificate);
    ssl->setPrivateKey(testIdentity().key);
    ssl->startServerEncryption();
    return false;  // the request comes decrypted, by readyRead
}

static bool readChunked(const QByteArray& data, int start, QByteArray& body, int& end)
{
    int pos = start;
    body.clear();
    for (;;) {
        const int lineEnd = data.indexOf("\r\n", pos);
        if (lineEnd < 0)
            return false;
        bool ok = false;
        const int size = data.mid(pos, lineEnd - pos).split(';').first().trimmed().toInt(&ok, 16);
        if (!ok)
            return false;
        pos = lineEnd + 2;
        if (size == 0) {
            const int trailerEnd = data.indexOf("\r\n", pos);
            if (trailerEnd < 0)
                return false;
            end = trailerEnd + 2;
            return true;
        }
        if (data.size() < pos + size + 2)
            return false;
        body += data.mid(pos, size);
        pos += size + 2;
    }
}

bool FakeHttpServer::tryParse(QTcpSocket* socket, Connection& c)
{
    const int headerEnd = c.buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return false;
    const QList<QByteArray> lines = c.buffer.left(headerEnd).split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    if (first.size() < 2) {
        socket->abort();
        return false;
    }
    RecordedRequest req;
    req.tls = c.tls;
    req.method = first.at(0).toUpper();
    const QUrl target(QString::fromLatin1(first.at(1)));
    req.path = target.path();
    req.query = QUrlQuery(target);
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const int colon = line.indexOf(':');
        if (colon > 0)
            req.headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
    }
    const int bodyStart = headerEnd + 4;
    int consumed = bodyStart;
    if (req.header("transfer-encoding").toLower().contains("chunked")) {
        if (!readChunked(c.buffer, bodyStart, req.body, consumed))
            return false;
    } else {
        const int length = req.header("content-length").toInt();
        if (c.buffer.size() < bodyStart + length)
            return false;
        req.body = c.buffer.mid(bodyStart, length);
        consumed = bodyStart + length;
    }
    c.buffer.remove(0, consumed);
    if (req.header("content-type").startsWith("multipart/"))
        req.parts = parseMultipart(req.header("content-type"), req.body);

    m_requests.append(req);
    emit requestReceived(req);
    const FakeResponse response = answerFor(req);
    if (response.drop) {
        socket->abort();
        return false;
    }
    if (response.hold) {
        m_held[routeKey(req.method, req.path)].append(QPointer<QTcpSocket>(socket));
        return true;
    }
    if (response.delayMs > 0) {
        QPointer<QTcpSocket> guard(socket);
        QTimer::singleShot(response.delayMs, this, [this, guard, response] {
            if (guard)
                send(guard, response);
        });
    } else {
        send(socket, response);
    }
    return true;
}

FakeResponse FakeHttpServer::answerFor(const RecordedRequest& request)
{
    for (const QByteArray& method : {request.method, QByteArray("*")}) {
        const QString key = routeKey(method, request.path);
        auto queued = m_queued.find(key);
        if (queued != m_queued.end() && !queued->isEmpty())
            return queued->takeFirst();
        auto it = m_routes.constFind(key);
        if (it != m_routes.constEnd())
            return (*it)(request);
    }
    FakeResponse notFound;
    notFound.status = 404;
    notFound.contentType = "text/plain";
    notFound.body = "not found";
    return notFound;
}

static QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

void FakeHttpServer::send(QTcpSocket* socket, const FakeResponse& response)
{
    if (!response.raw.isEmpty()) {
        socket->write(response.raw);
        socket->disconnectFromHost();
        return;
    }
    QByteArray out = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reasonPhrase(response.status) + "\r\n";
    out += "Content-Type: " + response.contentType + "\r\n";
    out += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    out += "Connection: keep-alive\r\n";
    for (const auto& h : response.headers)
        out += h.first + ": " + h.second + "\r\n";
    out += "\r\n";
    out += response.body;
    socket->write(out);
}

QList<RecordedPart> parseMultipart(const QByteArray& contentType, const QByteArray& body)
{
    QList<RecordedPart> parts;
    const int b = contentType.indexOf("boundary=");
    if (b < 0)
        return parts;
    QByteArray boundary = contentType.mid(b + 9).split(';').first().trimmed();
    if (boundary.startsWith('"') && boundary.endsWith('"') && boundary.size() >= 2)
        boundary = boundary.mid(1, boundary.size() - 2);
    const QByteArray delimiter = "--" + boundary;
    int pos = body.indexOf(delimiter);
    while (pos >= 0) {
        pos += delimiter.size();
        if (body.mid(pos, 2) == "--")
            break;
        pos = body.indexOf("\r\n", pos);
        if (pos < 0)
            break;
        pos += 2;
        const int headEnd = body.indexOf("\r\n\r\n", pos);
        const int next = body.indexOf("\r\n" + delimiter, pos);
        if (headEnd < 0 || next < 0 || headEnd > next)
            break;
        RecordedPart part;
        for (const QByteArray& raw : body.mid(pos, headEnd - pos).split('\n')) {
            const QByteArray line = raw.trimmed();
            const QByteArray lower = line.toLower();
            if (lower.startsWith("content-type:")) {
                part.contentType = line.mid(13).trimmed();
            } else if (lower.startsWith("content-disposition:")) {
                for (const QByteArray& item : line.mid(20).split(';')) {
                    const QByteArray kv = item.trimmed();
                    auto value = [&kv](int offset) {
                        QByteArray v = kv.mid(offset);
                        if (v.startsWith('"') && v.endsWith('"') && v.size() >= 2)
                            v = v.mid(1, v.size() - 2);
                        return v;
                    };
                    if (kv.startsWith("name="))
                        part.name = value(5);
                    else if (kv.startsWith("filename="))
                        part.fileName = value(9);
                }
            }
        }
        part.body = body.mid(headEnd + 4, next - headEnd - 4);
        parts.append(part);
        pos = next + 2;
    }
    return parts;
}

namespace {

// A request of the clients is on its way.
bool onItsWay(const QList<QPointer<QObject>>& clients)
{
    for (const QPointer<QObject>& client : clients) {
        if (!client)
            continue;
        for (const QNetworkReply* reply : client->findChildren<QNetworkReply*>())
            if (reply->isRunning())
                return true;
    }
    return false;
}

int timeLeft(const QElapsedTimer& clock, int timeoutMs)
{
    return int(qMax<qint64>(0, timeoutMs - clock.elapsed()));
}

}  // namespace

bool waitForClientsAnswered(const QList<QObject*>& clients, int timeoutMs)
{
    const QList<QPointer<QObject>> watched(clients.begin(), clients.end());
    return waitUntilSettled([&watched] { return !onItsWay(watched); }, timeoutMs);
}

bool waitForClientsQuiet(const QList<QObject*>& clients, int longestTimerMs, int timeoutMs)
{
    const QList<QPointer<QObject>> watched(clients.begin(), clients.end());
    QElapsedTimer clock;
    clock.start();
    do {
        if (!waitForClientsAnswered(clients, timeLeft(clock, timeoutMs))
            || !letTimersFire(longestTimerMs, timeLeft(clock, timeoutMs)))
            return false;
        if (!onItsWay(watched))
            return true;
    } while (clock.elapsed() < timeoutMs);
    return false;
}

}  // namespace testsupport
