#pragma once
// A small TCP exchange for handing a picture to another program and taking
// the edited picture back.
//
// Only the program's own client may use it: the server listens on a
// loopback address only (config "upload/exchangeAddress", default
// 127.0.0.1; another address is refused with a warning and 127.0.0.1 used;
// port "upload/exchangePort", default 12345), and every connection must open
// with the secret of this run (secret(), kSecretSize random bytes that the
// program hands to the client it starts; never logged or stored). A
// connection that sends anything else is closed.
//
// In, after the secret: a 32-bit big-endian block size, then a QDataStream
// byte array (32-bit big-endian length + bytes) of an encoded picture; the
// connection is closed after one picture. Out (sendImage, to a connection
// that gave the secret): the picture's JPEG bytes only, written without
// waiting; imageSent tells when they are all written.
//
// Limits: at most kMaxConnections connections at once (more are closed at
// once); a block size or byte-array length above kMaxBlock, or a length that
// does not fit its block, closes the connection; a connection that has not
// delivered its picture within the time-out (setConnectionTimeoutMs, default
// 30 s) is dropped, idle or truncated; a picture that does not decode, or
// whose size is above the program's picture cap (ImgLoader), is refused.
// Refused input changes nothing here. The upload flow does not start it.

#include "UploadExchangeReader.h"

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QImage>
#include <QObject>

class QTcpServer;
class QTcpSocket;
class QTimer;

class UploadImageServer : public QObject {
    Q_OBJECT
public:
    static constexpr quint32 kMaxBlock = UploadExchangeReader::kMaxBlock;
    static constexpr int kMaxConnections = 4;
    static constexpr int kSecretSize = 32;
    static constexpr int kDefaultTimeoutMs = 30000;

    explicit UploadImageServer(QObject* parent = nullptr);

    bool startServer();
    quint16 serverPort() const;
    QHostAddress serverAddress() const;
    // The secret a connection opens with (see above).
    QByteArray secret() const { return m_secret; }
    // Time a connection has to deliver its picture; applies to the open
    // connections too, counted from now. Values below 1 restore the default.
    void setConnectionTimeoutMs(int ms);
    // Queues the picture as JPEG on a connection that gave the secret;
    // false (nothing sent) for any other socket or a picture that does not
    // encode.
    bool sendImage(QTcpSocket* socket, const QImage& image);

    QImage lastImage() const { return m_lastImage; }
    // Open connections, and bytes received but not yet taken, over all.
    int connectionCount() const { return m_connections.size(); }
    qint64 bufferedBytes() const;

signals:
    // A connection gave the secret; the socket is the server's end.
    void clientAuthenticated(QTcpSocket* socket);
    // Every byte that sendImage queued on the socket was written.
    void imageSent(QTcpSocket* socket);
    // One edited picture arrived and decoded.
    void imageReceived(const QImage& image);

public slots:
    void onNewConnection();
    void readEditedImage();

private:
    struct Connection {
        explicit Connection(const QByteArray& secret = QByteArray()) : reader(secret) {}
        UploadExchangeReader reader;
        qint64 sending = 0;  // bytes of sendImage not written yet
        QTimer* deadline = nullptr;
    };
    // Closes the connection at once; the reason goes to the log.
    void refuse(QTcpSocket* socket, const char* reason);

    QTcpServer* m_server = nullptr;
    QByteArray m_secret;
    int m_timeoutMs = kDefaultTimeoutMs;
    QHash<QTcpSocket*, Connection> m_connections;
    QImage m_lastImage;
};
