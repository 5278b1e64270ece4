#include "UploadImageServer.h"

#include "DorvikLog.h"
#include "JxConfigManager.h"
#include "imgloader.h"

#include <QBuffer>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

UploadImageServer::UploadImageServer(QObject* parent) : QObject(parent), m_server(new QTcpServer(this))
{
    // The sockets of the signals, also for queued connections and spies.
    qRegisterMetaType<QTcpSocket*>();
    m_secret.resize(kSecretSize);
    QRandomGenerator::system()->generate(reinterpret_cast<quint32*>(m_secret.data()),
                                         reinterpret_cast<quint32*>(m_secret.data() + kSecretSize));
}

bool UploadImageServer::startServer()
{
    auto* config = Jxen::JxConfigManager::instance();
    const QString setting =
        config->value(QStringLiteral("upload/exchangeAddress"), QStringLiteral("127.0.0.1")).toString();
    QHostAddress address(setting);
    if (!address.isLoopback()) {
        qCWarning(lcDorvik) << "exchange: upload/exchangeAddress" << setting
                            << "is not a loopback address; refused, listening on 127.0.0.1";
        address = QHostAddress(QHostAddress::LocalHost);
    }
    const quint16 port = quint16(config->value(QStringLiteral("upload/exchangePort"), 12345).toUInt());
    if (!m_server->listen(address, port)) {
        qCDebug(lcDorvik) << "Failed to listen";
        return false;
    }
    connect(m_server, &QTcpServer::newConnection, this, &UploadImageServer::onNewConnection, Qt::UniqueConnection);
    return true;
}

quint16 UploadImageServer::serverPort() const
{
    return m_server->serverPort();
}

QHostAddress UploadImageServer::serverAddress() const
{
    return m_server->serverAddress();
}

void UploadImageServer::setConnectionTimeoutMs(int ms)
{
    m_timeoutMs = ms > 0 ? ms : kDefaultTimeoutMs;
    for (Connection& c : m_connections)
        c.deadline->start(m_timeoutMs);
}

qint64 UploadImageServer::bufferedBytes() const
{
    qint64 total = 0;
    for (const Connection& c : m_connections)
        total += c.reader.buffered();
    return total;
}

void UploadImageServer::onNewConnection()
{
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        if (m_connections.size() >= kMaxConnections) {
            qCWarning(lcDorvik) << "exchange: connection refused, already" << m_connections.size() << "open";
            socket->abort();
            socket->deleteLater();
            continue;
        }
        Connection& c = *m_connections.insert(socket, Connection(m_secret));
        c.deadline = new QTimer(socket);
        c.deadline->setSingleShot(true);
        connect(c.deadline, &QTimer::timeout, this, [this, socket] { refuse(socket, "time-out"); });
        c.deadline->start(m_timeoutMs);
        connect(socket, &QTcpSocket::readyRead, this, &UploadImageServer::readEditedImage);
        connect(socket, &QTcpSocket::bytesWritten, this, [this, socket](qint64 written) {
            auto it = m_connections.find(socket);
            if (it == m_connections.end() || it->sending <= 0)
                return;
            it->sending -= written;
            if (it->sending <= 0) {
                it->sending = 0;
                emit imageSent(socket);
            }
        });
        connect(socket, &QObject::destroyed, this, [this, socket] { m_connections.remove(socket); });
    }
}

void UploadImageServer::refuse(QTcpSocket* socket, const char* reason)
{
    qCDebug(lcDorvik) << "exchange: connection closed:" << reason;
    // Forgotten at once: nothing more is read from it, and it no longer
    // counts against the cap.
    m_connections.remove(socket);
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
}

bool UploadImageServer::sendImage(QTcpSocket* socket, const QImage& image)
{
    auto it = m_connections.find(socket);
    if (it == m_connections.end() || !it->reader.authenticated())
        return false;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "JPG") || bytes.isEmpty())
        return false;
    it->sending += bytes.size();
    return socket->write(bytes) == bytes.size();
}

void UploadImageServer::readEditedImage()
{
    auto* socket = qobject_cast<QTcpSocket*>(sender());
    auto it = m_connections.find(socket);
    if (!socket || it == m_connections.end())
        return;
    UploadExchangeReader& reader = it->reader;
    // Never more than the reader holds: the rest of a refused frame is not read.
    UploadExchangeReader::State state = reader.state();
    while (state == UploadExchangeReader::State::NeedMore && socket->bytesAvailable() > 0) {
        const bool wasAuthenticated = reader.authenticated();
        state = reader.feed(socket->read(qMin(reader.room(), socket->bytesAvailable())));
        if (state == UploadExchangeReader::State::Refused)
            return refuse(socket, reader.refusal());
        if (!wasAuthenticated && reader.authenticated()) {
            emit clientAuthenticated(socket);
            if (!m_connections.contains(socket))
                return;
        }
    }
    if (state != UploadExchangeReader::State::Picture)
        return;
    const QImage image = ImgLoader::decode(reader.picture());
    if (image.isNull())
        return refuse(socket, "picture does not decode or is above the size cap");
    m_lastImage = image;
    socket->disconnect(this);
    m_connections.remove(socket);
    emit imageReceived(m_lastImage);
    socket->close();
}
