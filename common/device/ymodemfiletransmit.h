#pragma once
// ---------------------------------------------------------------------------
// TEMPORARY MINIMAL STAND-IN for the Ymodem file sender, to be replaced by the
// owning Ymodem component. It offers only the interface the K7 firmware
// hand-off uses (constructor, setFileName, startTransmit, transmitProgress,
// transmitStatus) and does NOT speak the Ymodem protocol: it writes the file's
// bytes to the link in 1024-byte pieces and reports progress and completion.
// Until the device manager exists, the link it writes to is set with setLink.
// ---------------------------------------------------------------------------

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

namespace Jxen {
class JxDeviceManagerBase;
}

namespace Ymodem {
enum Status {
    StatusEstablish = 0,
    StatusTransmit = 1,
    StatusFinish = 2,
    StatusAbort = 3,
    StatusTimeout = 4,
    StatusError = 5,
};
}

class YmodemFileTransmit : public QObject
{
    Q_OBJECT
public:
    explicit YmodemFileTransmit(QObject* parent = nullptr);

    void setFileName(const QString& name);
    // Starts the transfer when the link is open; returns whether it started.
    bool startTransmit();

    // Stand-in only: the link the sender writes to (the device manager's).
    static void setLink(Jxen::JxDeviceManagerBase* link);

signals:
    void transmitProgress(int percent);
    void transmitStatus(Ymodem::Status status);

private:
    void sendNextPiece();

    QString m_fileName;
    QByteArray m_data;
    int m_sent = 0;
};
