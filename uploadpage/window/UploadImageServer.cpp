#include "UploadImageServer.h"

#include "JxConfigManager.h"

#include <QBuffer>
#include <QDataStream>
#include <QPixmap>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtDebug>

UploadImageServer::UploadImageServer(QObject* parent) : QObject(parent), m_server(new QTcpServer(this)) {}

bool UploadImageServer::startServer()
{
    auto* config = Jxen::JxConfigManager::instance();
    const QHostAddress address(
        config->value(QStringLiteral("upload/exchangeAddress"), QStringLiteral("127.0.0.1")).toString());
    const quint16 port = quint16(config->value(QStringLiteral("upload/exchangePort"), 12345).toUInt());
    if (address.isNull() || !m_server->listen(address, port)) {
        qDebug() << "Failed to listen";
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

void UploadImageServer::onNewConnection()
{
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        m_blockSizes.insert(socket, 0);
        connect(socket, &QTcpSocket::readyRead, this, &UploadImageServer::readEditedImage);
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QObject::destroyed, this, [this, socket] { m_blockSizes.remove(socket); });
    }
}

bool UploadImageServer::sendImage(QTcpSocket* socket, const QImage& image)
{
    if (!socket)
        return false;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    socket->write(bytes);
    return socket->waitForBytesWritten(30000);
}

void UploadImageServer::readEditedImage()
{
    auto* socket = qobject_cast<QTcpSocket*>(sender());
    if (!socket)
        return;
    quint32& blockSize = m_blockSizes[socket];
    QDataStream in(socket);
    in.setByteOrder(QDataStream::BigEndian);
    if (blockSize == 0) {
        if (socket->bytesAvailable() < qint64(sizeof(quint32)))
            return;
        in >> blockSize;
        if (blockSize < sizeof(quint32) || blockSize > kMaxBlock) {
            qDebug() << "exchange: refused block size" << blockSize;
            blockSize = 0;
            socket->abort();
            return;
        }
    }
    if (socket->bytesAvailable() < qint64(blockSize))
        return;
    // The byte array's own length must fit the block it came in.
    const QByteArray head = socket->peek(sizeof(quint32));
    const quint32 length = (quint32(quint8(head[0])) << 24) | (quint32(quint8(head[1])) << 16)
                           | (quint32(quint8(head[2])) << 8) | quint32(quint8(head[3]));
    if (length != 0xFFFFFFFFu && (length > kMaxBlock || length > blockSize - sizeof(quint32))) {
        qDebug() << "exchange: refused picture length" << length;
        blockSize = 0;
        socket->abort();
        return;
    }
    QByteArray encoded;
    in >> encoded;
    m_lastImage = QPixmap::fromImage(QImage::fromData(encoded)).toImage();
    blockSize = 0;
    emit imageReceived(m_lastImage);
    socket->close();
}
