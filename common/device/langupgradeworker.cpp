#include "langupgradeworker.h"
#include "DorvikLog.h"

#include <QDebug>

namespace {

// The maker tag in front of every chunk ("TOVA").
const QByteArray& tagBytes()
{
    static const QByteArray tag = QByteArray::fromHex("544F5641");
    return tag;
}

}  // namespace

LangUpgradeWorker::LangUpgradeWorker(const QString& path, QObject* parent) : QObject(parent), m_file(path) {}

LangUpgradeWorker::~LangUpgradeWorker() = default;

QByteArray LangUpgradeWorker::getBeginUpdate() const
{
    return QByteArray::fromHex("1f1414");
}

QByteArray LangUpgradeWorker::getPrefix()
{
    return tagBytes() + reverseBytes(int2Bytes(m_chunkSize));
}

QByteArray LangUpgradeWorker::int2Bytes(int value)
{
    const quint32 v = quint32(value);
    QByteArray out(4, '\0');
    out[0] = char((v >> 24) & 0xff);
    out[1] = char((v >> 16) & 0xff);
    out[2] = char((v >> 8) & 0xff);
    out[3] = char(v & 0xff);
    return out;
}

QByteArray LangUpgradeWorker::reverseBytes(const QByteArray& bytes)
{
    QByteArray out;
    out.reserve(bytes.size());
    for (int i = bytes.size() - 1; i >= 0; --i)
        out.append(bytes.at(i));
    return out;
}

void LangUpgradeWorker::start()
{
    m_stopped = false;
    if (!m_file.open(QIODevice::ReadOnly)) {
        qCWarning(lcDorvik) << "language pack: cannot open" << m_file.fileName();
        emit error(QStringLiteral("open file failed"));
        // Nothing can be sent: end now rather than wait for an acknowledgement
        // that will never come.
        end();
        return;
    }
    qCDebug(lcDorvik) << QStringLiteral("语言包原始大小 size:") << m_file.size() << m_file.fileName();
    const QByteArray sizeBytes = reverseBytes(int2Bytes(int(m_file.size())));
    qCDebug(lcDorvik) << "small endian:" << sizeBytes.toHex();
    emit packetReady(getBeginUpdate() + sizeBytes, false);
    m_bytesSent = 0;
    // The machine takes the first chunk a moment after the begin packet,
    // without acknowledging the begin packet.
    Jxen::runAfter(m_delayScheduler, kFirstChunkDelayMs, this, [this] { sendNextChunk(); });
}

void LangUpgradeWorker::sendNextChunk()
{
    if (m_ended)
        return;
    if (m_stopped) {
        m_file.close();
        end();
        qCDebug(lcDorvik) << QStringLiteral("语言包升级中断，已发送 size:") << m_bytesSent;
        return;
    }
    if (!m_file.isOpen() || m_file.atEnd()) {
        m_file.close();
        end();
        qCDebug(lcDorvik) << QStringLiteral("语言包发送完成，size为：") << m_bytesSent;
        return;
    }
    qCDebug(lcDorvik) << QStringLiteral("语言包升级中，已发送 size:") << m_bytesSent;
    const QByteArray chunk = m_file.read(m_chunkSize);
    if (chunk.isEmpty()) {
        // A read error before the end of the file: send no empty chunk.
        qCWarning(lcDorvik) << "language pack: reading" << m_file.fileName() << "failed at" << m_bytesSent;
        m_file.close();
        emit error(QStringLiteral("read file failed"));
        end();
        return;
    }
    m_bytesSent += chunk.size();
    emit packetReady(getPrefix() + chunk, true);
}

void LangUpgradeWorker::onDeviceAck()
{
    emit requestNextChunk();
}

void LangUpgradeWorker::stop()
{
    m_stopped = true;
}

void LangUpgradeWorker::disconnect()
{
    if (m_file.isOpen())
        m_file.close();
    end();
    qCDebug(lcDorvik) << QStringLiteral("语言包升级中断，已发送 size:") << m_bytesSent;
}

void LangUpgradeWorker::end()
{
    if (m_ended)
        return;
    m_ended = true;
    emit finished();
}
