#include "ymodemfiletransmit.h"

#include "device_manager.h"
#include "DorvikLog.h"

#include <QDebug>
#include <QFileInfo>
#include <QTimer>

#include <cstring>

YmodemFileTransmit::YmodemFileTransmit(QObject* parent)
    : QObject(parent), Ymodem(499, 5, 999), m_readTimer(new QTimer), m_writeTimer(new QTimer)
{
    qRegisterMetaType<Ymodem::Status>("Ymodem::Status");
    setTimeDivide(499);
    setTimeMax(5);
    setErrorMax(999);
    connect(m_readTimer, &QTimer::timeout, this, &YmodemFileTransmit::readTimeOut);
    connect(m_writeTimer, &QTimer::timeout, this, &YmodemFileTransmit::writeTimeOut);
    connect(&Jxen::DeviceManager::instance(), &Jxen::JxDeviceManagerBase::sig_readData, this,
            &YmodemFileTransmit::onReadData);
}

YmodemFileTransmit::~YmodemFileTransmit()
{
    delete m_readTimer;
    delete m_writeTimer;
}

void YmodemFileTransmit::setFileName(const QString& name)
{
    if (m_file.isOpen())
        m_file.close();
    m_file.setFileName(name);
}

bool YmodemFileTransmit::isRunning() const
{
    return m_readTimer->isActive();
}

bool YmodemFileTransmit::startTransmit()
{
    m_progress = 0;
    const bool connected = Jxen::DeviceManager::instance().isDeviceConnected();
    if (!connected)
        return false;
    m_status = StatusHeader;
    m_writeFailed = false;
    m_readTimer->start(m_stepIntervalMs);
    return true;
}

void YmodemFileTransmit::stopTransmit()
{
    m_file.close();
    m_readTimer->stop();
    abort();
    m_status = StatusAborted;
    m_writeTimer->start(m_finalDelayMs);
}

void YmodemFileTransmit::onReadData(const QByteArray& bytes)
{
    m_receiveQueue.append(bytes);
}

void YmodemFileTransmit::readTimeOut()
{
    m_readTimer->stop();
    if (!Jxen::DeviceManager::instance().isDeviceConnected()) {
        // The receiver's last bytes (its final ACK, or its cancel) may have
        // arrived just before the link closed: they decide the outcome.
        drainQueue();
        if (m_status == StatusHeader || m_status == StatusData)
            failOnLinkLoss();
        return;
    }
    transmit();
    if (m_writeFailed && (m_status == StatusHeader || m_status == StatusData)) {
        failOnLinkLoss();
        return;
    }
    if (m_status == StatusHeader || m_status == StatusData)
        m_readTimer->start(m_stepIntervalMs);
}

void YmodemFileTransmit::drainQueue()
{
    // Every step reads at least one queued byte once the engine is past its
    // first stage, so the queue's size (plus that stage) bounds the steps.
    int steps = m_receiveQueue.size() + 1;
    while (!m_receiveQueue.isEmpty() && steps-- > 0 && (m_status == StatusHeader || m_status == StatusData))
        transmit();
}

void YmodemFileTransmit::failOnLinkLoss()
{
    qCWarning(lcDorvik) << "ymodem: the link is closed, transfer failed";
    m_file.close();
    reset();
    m_receiveQueue.clear();
    finish(StatusFailed);
}

void YmodemFileTransmit::writeTimeOut()
{
    m_writeTimer->stop();
    emit transmitStatus(m_status);
}

void YmodemFileTransmit::finish(Ymodem::Status status)
{
    m_status = status;
    m_readTimer->stop();
    m_writeTimer->start(m_finalDelayMs);
}

uint32_t YmodemFileTransmit::read(uint8_t* buffer, uint32_t length)
{
    const uint32_t count = qMin<uint32_t>(length, uint32_t(m_receiveQueue.size()));
    if (count == 0)
        return 0;
    std::memcpy(buffer, m_receiveQueue.constData(), count);
    m_receiveQueue.remove(0, int(count));
    return count;
}

uint32_t YmodemFileTransmit::write(uint8_t* buffer, uint32_t length)
{
    const QByteArray bytes(reinterpret_cast<const char*>(buffer), int(length));
    if (!Jxen::DeviceManager::instance().sendData(bytes, false))
        m_writeFailed = true;
    return length;
}

Ymodem::Code YmodemFileTransmit::fillHeader(uint8_t* data, uint32_t* length)
{
    if (!m_file.open(QIODevice::ReadOnly)) {
        qCWarning(lcDorvik) << "ymodem: cannot open" << m_file.fileName();
        finish(StatusFailed);
        return CodeCan;
    }
    m_fileSize = m_file.size();
    m_readSize = 0;
    const QByteArray name = QFileInfo(m_file.fileName()).fileName().toLocal8Bit();
    const QByteArray size = QByteArray::number(m_fileSize);
    // Name, zero, size digits, zero: all of it inside the 128-byte block.
    if (name.isEmpty() || uint32_t(name.size() + size.size() + 2) > kHeaderSize) {
        qCWarning(lcDorvik) << "ymodem: file name too long for the header block:" << name.size() << "bytes";
        m_file.close();
        finish(StatusFailed);
        return CodeCan;
    }
    std::memcpy(data, name.constData(), size_t(name.size()));
    data[name.size()] = 0;
    std::memcpy(data + name.size() + 1, size.constData(), size_t(size.size()));
    data[name.size() + 1 + size.size()] = 0;
    *length = kHeaderSize;
    m_status = StatusHeader;
    emit transmitStatus(StatusHeader);
    return CodeAck;
}

Ymodem::Code YmodemFileTransmit::fillData(uint8_t* data, uint32_t* length)
{
    if (m_readSize >= m_fileSize) {
        m_status = StatusData;
        emit transmitStatus(StatusData);
        return CodeEot;
    }
    const qint64 remaining = m_fileSize - m_readSize;
    const uint32_t blockSize = remaining > qint64(kHeaderSize) ? kBlockSize : kHeaderSize;
    const qint64 wanted = qMin<qint64>(remaining, blockSize);
    const qint64 got = m_file.read(reinterpret_cast<char*>(data), wanted);
    if (got != wanted) {
        // A short read is a read error here (the size was taken at the start):
        // zero padding in place of firmware bytes must never go out.
        qCWarning(lcDorvik) << "ymodem: reading" << m_file.fileName() << "failed at" << m_readSize << "of" << m_fileSize
                            << "bytes";
        m_file.close();
        finish(StatusFailed);
        return CodeCan;
    }
    m_readSize += got;
    *length = blockSize;
    m_progress = int(m_readSize * 100 / m_fileSize);
    m_status = StatusData;
    emit transmitProgress(m_progress);
    emit transmitStatus(StatusData);
    return CodeAck;
}

Ymodem::Code YmodemFileTransmit::callback(Status status, uint8_t* data, uint32_t* length)
{
    switch (status) {
    case StatusHeader: return fillHeader(data, length);
    case StatusData: return fillData(data, length);
    case StatusDone:
        m_file.close();
        finish(StatusDone);
        return CodeAck;
    case StatusAborted:
        m_file.close();
        finish(StatusAborted);
        return CodeCan;
    case StatusTimedOut:
        // Closed as well, so that the same sender can start again.
        m_file.close();
        finish(StatusTimedOut);
        return CodeCan;
    default:
        m_file.close();
        finish(StatusFailed);
        return CodeCan;
    }
}
