#include "k7_frame_codec.h"

#include "QAESEncryption.h"
#include "DorvikLog.h"

#include <QCryptographicHash>
#include <QDebug>

namespace Jxen {
namespace K7 {

namespace {

const QByteArray kStartMark = QByteArray::fromHex("5aa5");
const QByteArray kEndMark = QByteArray::fromHex("0d0a");

quint8 sumRange(const QByteArray& bytes, int from, int to)
{
    unsigned sum = 0;
    for (int i = from; i < to && i < bytes.size(); ++i)
        sum += quint8(bytes.at(i));
    return quint8(sum & 0xff);
}

bool hasValidPkcs7Padding(const QByteArray& plain)
{
    bool ok = false;
    QAESEncryption::RemovePadding(plain, QAESEncryption::PKCS7, &ok);
    return ok;
}

void appendLe16(QByteArray& out, int value)
{
    out.append(char(value & 0xff));
    out.append(char((value >> 8) & 0xff));
}

}  // namespace

bool isValidKey(const QByteArray& key)
{
    return key.size() == kKeyLength;
}

QByteArray encryptECB(const QByteArray& plain, const QByteArray& key)
{
    if (!isValidKey(key))
        return {};
    QAESEncryption aes(QAESEncryption::AES_128, QAESEncryption::ECB, QAESEncryption::PKCS7);
    return aes.encode(plain, key);
}

QByteArray decryptECB(const QByteArray& cipher, const QByteArray& key, bool* ok)
{
    if (ok)
        *ok = false;
    if (!isValidKey(key) || cipher.isEmpty() || cipher.size() % kBlockSize != 0)
        return {};
    QAESEncryption aes(QAESEncryption::AES_128, QAESEncryption::ECB, QAESEncryption::PKCS7);
    bool decoded = false;
    const QByteArray plain = aes.decode(cipher, key, QByteArray(), &decoded);
    if (!decoded || plain.size() != cipher.size() || !hasValidPkcs7Padding(plain))
        return {};
    if (ok)
        *ok = true;
    return plain;
}

QByteArray checkCode(const QByteArray& command, const QByteArray& key)
{
    const QByteArray digest = QCryptographicHash::hash(command + key, QCryptographicHash::Sha256);
    QByteArray out;
    out.append(char(sumRange(digest, 0, 16)));
    out.append(char(sumRange(digest, 16, 32)));
    return out;
}

QByteArray envelope(const QByteArray& cipher)
{
    QByteArray frame;
    frame.reserve(cipher.size() + 6);
    frame.append(kStartMark);
    appendLe16(frame, cipher.size());
    frame.append(cipher);
    frame.append(kEndMark);
    return frame;
}

QByteArray commandFrame(const QByteArray& command, const QByteArray& key)
{
    if (!isValidKey(key))
        return {};
    return envelope(encryptECB(command + checkCode(command, key), key));
}

QByteArray packageFrame(const QByteArray& plain, const QByteArray& key)
{
    if (!isValidKey(key))
        return {};
    return envelope(encryptECB(plain, key));
}

quint8 byteSum(const QByteArray& bytes)
{
    return sumRange(bytes, 0, bytes.size());
}

QByteArray firstPackagePlain(const QString& fileName, int totalSize)
{
    QByteArray plain = QByteArray::fromHex("cc01301400");
    const quint32 size = quint32(totalSize);
    for (int shift = 0; shift < 32; shift += 8)
        plain.append(char((size >> shift) & 0xff));
    plain.append(fileName.toUtf8());
    plain.append(char(byteSum(plain)));
    return plain;
}

QByteArray otherPackagePlain(const QByteArray& chunk, int index)
{
    QByteArray plain;
    plain.reserve(chunk.size() + 6);
    plain.append(char(0xcc));
    plain.append(char(index & 0xff));
    plain.append(char(0x30));
    appendLe16(plain, chunk.size());
    plain.append(chunk);
    plain.append(char(byteSum(plain)));
    return plain;
}

QList<QByteArray> FrameAssembler::append(const QByteArray& chunk)
{
    QList<QByteArray> frames;
    m_buffer.append(chunk);
    // What is left from the last call is either nothing, a lone first byte of
    // a start mark or the head of a frame still waiting for its bytes, so
    // only the new bytes are searched; `pos` walks the buffer once and what
    // lies before it is removed in one go at the end.
    const int size = m_buffer.size();
    int pos = 0;
    while (pos < size) {
        const int start = m_buffer.indexOf(kStartMark, pos);
        if (start < 0) {
            // A lone first byte of a start mark at the very end may be
            // completed by the next chunk; everything else is noise.
            pos = m_buffer.at(size - 1) == kStartMark0 ? size - 1 : size;
            break;
        }
        pos = start;
        if (size - pos < 4)
            break;
        const int length = quint8(m_buffer.at(pos + 2)) + 256 * quint8(m_buffer.at(pos + 3));
        const int frameSize = length + 6;
        const bool plausible = length > 0 && length % kBlockSize == 0 && length <= kMaxCipherLength;
        if (!plausible && size - pos < frameSize) {
            // Not the head of a frame we could ever complete: resynchronise
            // behind this start mark instead of waiting for bytes that
            // would swallow the frames that follow.
            qCWarning(lcDorvik) << "K7: implausible frame length" << length << ", searching the next start mark";
            pos += 1;
            continue;
        }
        if (size - pos < frameSize)
            break;
        // The declared length has arrived: the frame is taken, or dropped
        // when it does not end on the end mark, and the search goes on
        // behind it either way.
        const QByteArray frame = m_buffer.mid(pos, frameSize);
        pos += frameSize;
        if (frame.endsWith(kEndMark))
            frames.append(frame);
        else
            qCWarning(lcDorvik) << "complete frame is not end with 0D0A, throw this frame and continue:"
                                << frame.toHex(' ');
    }
    m_buffer.remove(0, pos);
    if (m_buffer.size() > kMaxBufferSize) {
        qCWarning(lcDorvik) << "K7:" << m_buffer.size() << "received bytes without a frame dropped";
        m_buffer.clear();
    }
    return frames;
}

}  // namespace K7
}  // namespace Jxen
