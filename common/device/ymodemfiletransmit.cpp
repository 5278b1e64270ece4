// TEMPORARY MINIMAL STAND-IN, to be replaced by the owning Ymodem component
// (see ymodemfiletransmit.h).
#include "ymodemfiletransmit.h"

#include "JxDeviceManagerBase.h"

#include <QFile>
#include <QTimer>

namespace {
QPointer<Jxen::JxDeviceManagerBase>& standInLink()
{
    static QPointer<Jxen::JxDeviceManagerBase> link;
    return link;
}
constexpr int kPieceSize = 1024;
}  // namespace

YmodemFileTransmit::YmodemFileTransmit(QObject* parent) : QObject(parent) {}

void YmodemFileTransmit::setLink(Jxen::JxDeviceManagerBase* link)
{
    standInLink() = link;
}

void YmodemFileTransmit::setFileName(const QString& name)
{
    m_fileName = name;
}

bool YmodemFileTransmit::startTransmit()
{
    Jxen::JxDeviceManagerBase* link = standInLink();
    if (!link || !link->isDeviceConnected())
        return false;
    QFile file(m_fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    m_data = file.readAll();
    m_sent = 0;
    QTimer::singleShot(0, this, [this] {
        emit transmitStatus(Ymodem::StatusEstablish);
        sendNextPiece();
    });
    return true;
}

void YmodemFileTransmit::sendNextPiece()
{
    Jxen::JxDeviceManagerBase* link = standInLink();
    if (!link || !link->isDeviceConnected()) {
        emit transmitStatus(Ymodem::StatusError);
        return;
    }
    if (m_sent >= m_data.size()) {
        emit transmitProgress(100);
        emit transmitStatus(Ymodem::StatusFinish);
        return;
    }
    const QByteArray piece = m_data.mid(m_sent, kPieceSize);
    link->sendData(piece, false);
    m_sent += piece.size();
    emit transmitStatus(Ymodem::StatusTransmit);
    emit transmitProgress(int(qint64(m_sent) * 100 / m_data.size()));
    QTimer::singleShot(0, this, &YmodemFileTransmit::sendNextPiece);
}
