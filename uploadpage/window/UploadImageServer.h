#pragma once
// A small TCP exchange for handing a picture to another program and taking
// the edited picture back. Out: the picture's JPEG bytes only. In, per
// connection: a 32-bit big-endian block size, then a QDataStream byte array
// (32-bit big-endian length + bytes) of an encoded picture; the connection
// is closed after one picture. Each connection keeps its own block size; a
// block size or byte-array length above the cap, or a length that does not
// fit the block, closes the connection, and truncated or garbage frames never
// crash. The server listens on the loopback address by default; address and
// port are settings (config "upload/exchangeAddress", "upload/exchangePort";
// defaults 127.0.0.1 and 12345). The upload flow does not start it.

#include <QHash>
#include <QHostAddress>
#include <QImage>
#include <QObject>

class QTcpServer;
class QTcpSocket;

class UploadImageServer : public QObject {
    Q_OBJECT
public:
    static constexpr quint32 kMaxBlock = 64u * 1024u * 1024u;

    explicit UploadImageServer(QObject* parent = nullptr);

    bool startServer();
    quint16 serverPort() const;
    QHostAddress serverAddress() const;
    bool sendImage(QTcpSocket* socket, const QImage& image);

    QImage lastImage() const { return m_lastImage; }

signals:
    // One edited picture arrived (null when it could not be decoded).
    void imageReceived(const QImage& image);

public slots:
    void onNewConnection();
    void readEditedImage();

private:
    QTcpServer* m_server = nullptr;
    QHash<QTcpSocket*, quint32> m_blockSizes;
    QImage m_lastImage;
};
