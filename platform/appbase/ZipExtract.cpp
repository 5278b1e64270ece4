// Zip extraction for FileUtil::decompressZipFile (zlib inflate).
#include "FileUtil.h"
#include "DorvikLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include <zlib.h>

namespace {

constexpr quint32 kEndOfCentralDir = 0x06054b50;
constexpr quint32 kCentralHeader = 0x02014b50;
constexpr quint32 kLocalHeader = 0x04034b50;
constexpr qint64 kMaxEntrySize = 1024LL * 1024 * 1024;
// The budget of one archive (archives come from the network): entries and
// the sum of their sizes once extracted.
constexpr int kMaxEntries = 4096;
constexpr qint64 kMaxTotalSize = 512LL * 1024 * 1024;

quint16 u16(const QByteArray& d, qint64 at)
{
    return quint16(uchar(d[int(at)])) | quint16(uchar(d[int(at + 1)])) << 8;
}

quint32 u32(const QByteArray& d, qint64 at)
{
    return quint32(u16(d, at)) | quint32(u16(d, at + 2)) << 16;
}

// A relative path that stays inside the target folder, or empty.
QString safeName(QString name)
{
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || (name.size() > 1 && name.at(1) == QLatin1Char(':')))
        return QString();
    for (const QString& part : name.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        if (part == QLatin1String(".."))
            return QString();
    return name;
}

bool inflateRaw(const QByteArray& in, qint64 expected, QByteArray& out)
{
    if (expected < 0 || expected > kMaxEntrySize)
        return false;
    out.resize(int(expected));
    z_stream stream{};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return false;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
    stream.avail_in = uInt(in.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    const int rc = inflate(&stream, Z_FINISH);
    const bool ok = rc == Z_STREAM_END && qint64(stream.total_out) == expected;
    inflateEnd(&stream);
    return ok;
}

}  // namespace

bool FileUtil::decompressZipFile(const QString& archive, const QString& folder)
{
    bool ok = false;
    const QByteArray data = readFile(archive, &ok);
    if (!ok || data.size() < 22 || !createDir(folder))
        return false;
    const QDir target(folder);

    // End of central directory: the last 22 bytes plus up to 64 KiB of comment.
    qint64 eocd = -1;
    for (qint64 at = data.size() - 22; at >= 0 && at >= data.size() - 22 - 0xFFFF; --at) {
        if (u32(data, at) == kEndOfCentralDir) {
            eocd = at;
            break;
        }
    }
    if (eocd < 0)
        return false;
    const int count = u16(data, eocd + 10);
    qint64 at = u32(data, eocd + 16);

    // Over budget: refused before anything is written. Inflating never
    // writes more than an entry's recorded size.
    if (count > kMaxEntries) {
        qCWarning(lcDorvik) << "zip: refused, too many entries" << count;
        return false;
    }
    qint64 total = 0;
    for (int i = 0, walk = int(at); i < count; ++i) {
        if (qint64(walk) + 46 > data.size() || u32(data, walk) != kCentralHeader)
            return false;
        total += u32(data, walk + 24);
        if (total > kMaxTotalSize) {
            qCWarning(lcDorvik) << "zip: refused, entries larger than" << kMaxTotalSize << "bytes in all";
            return false;
        }
        walk += 46 + u16(data, walk + 28) + u16(data, walk + 30) + u16(data, walk + 32);
    }

    bool allWritten = true;
    for (int i = 0; i < count; ++i) {
        if (at + 46 > data.size() || u32(data, at) != kCentralHeader)
            return false;
        const quint16 method = u16(data, at + 10);
        const quint32 crc = u32(data, at + 16);
        const quint32 compressed = u32(data, at + 20);
        const quint32 size = u32(data, at + 24);
        const quint16 nameLen = u16(data, at + 28);
        const quint16 extraLen = u16(data, at + 30);
        const quint16 commentLen = u16(data, at + 32);
        const quint32 attributes = u32(data, at + 38);
        const quint32 local = u32(data, at + 42);
        if (at + 46 + nameLen > data.size())
            return false;
        const QString rawName = QString::fromUtf8(data.mid(int(at + 46), nameLen));
        at += 46 + nameLen + extraLen + commentLen;

        const QString name = safeName(rawName);
        if (name.isEmpty()) {
            qCWarning(lcDorvik) << "zip: refused entry" << rawName;
            allWritten = false;
            continue;
        }
        const quint32 unixMode = attributes >> 16;
        if ((unixMode & 0170000) == 0120000) {
            qCWarning(lcDorvik) << "zip: symbolic link not extracted" << name;
            allWritten = false;
            continue;
        }
        if (name.endsWith(QLatin1Char('/'))) {
            allWritten &= createDir(target.filePath(name));
            continue;
        }
        if (compressed == 0xFFFFFFFFu || size == 0xFFFFFFFFu || qint64(local) + 30 > data.size()
            || u32(data, local) != kLocalHeader) {
            allWritten = false;
            continue;
        }
        const qint64 start = qint64(local) + 30 + u16(data, local + 26) + u16(data, local + 28);
        if (start + qint64(compressed) > data.size()) {
            allWritten = false;
            continue;
        }
        const QByteArray packed = data.mid(int(start), int(compressed));
        QByteArray plain;
        if (method == 0)
            plain = packed;
        else if (method != 8 || !inflateRaw(packed, size, plain)) {
            allWritten = false;
            continue;
        }
        if (quint32(plain.size()) != size
            || crc32(0L, reinterpret_cast<const Bytef*>(plain.constData()), uInt(plain.size())) != crc) {
            qCWarning(lcDorvik) << "zip: damaged entry" << name;
            allWritten = false;
            continue;
        }
        allWritten &= writeToFile(target.filePath(name), plain);
    }
    return allWritten;
}
