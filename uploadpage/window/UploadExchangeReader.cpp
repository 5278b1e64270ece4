#include "UploadExchangeReader.h"

#include <QtEndian>

namespace {

// Compares in a time that does not depend on where the texts differ.
bool samePrefix(const QByteArray& got, const QByteArray& secret)
{
    if (got.size() > secret.size())
        return false;
    unsigned char difference = 0;
    for (int i = 0; i < got.size(); ++i)
        difference |= static_cast<unsigned char>(got[i] ^ secret[i]);
    return difference == 0;
}

quint32 bigEndianAt(const QByteArray& bytes, int at)
{
    return qFromBigEndian<quint32>(reinterpret_cast<const uchar*>(bytes.constData() + at));
}

}  // namespace

qint64 UploadExchangeReader::room() const
{
    if (m_state != State::NeedMore)
        return 0;
    const qint64 most = m_authenticated ? qint64(4) + qint64(kMaxBlock) : qint64(m_secret.size());
    return most - m_buffer.size();
}

UploadExchangeReader::State UploadExchangeReader::refuse(const char* reason)
{
    m_refusal = reason;
    m_buffer.clear();
    m_state = State::Refused;
    return m_state;
}

UploadExchangeReader::State UploadExchangeReader::feed(const QByteArray& bytes)
{
    int taken = 0;
    while (m_state == State::NeedMore && taken < bytes.size()) {
        const int chunk = int(qMin<qint64>(room(), bytes.size() - taken));
        m_buffer += bytes.mid(taken, chunk);
        taken += chunk;
        if (!m_authenticated) {
            if (m_secret.isEmpty() || !samePrefix(m_buffer, m_secret))
                return refuse("wrong secret");
            if (m_buffer.size() < m_secret.size())
                return m_state;
            m_buffer.clear();
            m_authenticated = true;
            continue;
        }
        if (m_buffer.size() < 4)
            return m_state;
        const quint32 blockSize = bigEndianAt(m_buffer, 0);
        if (blockSize < sizeof(quint32) || blockSize > kMaxBlock)
            return refuse("block size out of range");
        if (m_buffer.size() < 8)
            return m_state;
        const quint32 length = bigEndianAt(m_buffer, 4);
        // 0xFFFFFFFF is the stream's null byte array.
        if (length != 0xFFFFFFFFu && length > blockSize - sizeof(quint32))
            return refuse("picture length does not fit its block");
        if (quint32(m_buffer.size() - 4) < blockSize)
            return m_state;
        m_picture = length == 0xFFFFFFFFu ? QByteArray() : m_buffer.mid(8, int(length));
        m_buffer.clear();
        m_state = State::Picture;
    }
    return m_state;
}
