// Zip extraction for FileUtil::decompressZipFile (zlib inflate).
//
// Archives come from the network and from cache files: every offset and
// length they record is checked in 64-bit arithmetic against the archive's
// bytes before it is used, and the whole central directory is read and
// checked before anything is written: within the budget, and each byte of
// the archive belonging to one entry at most, so no entry is written more
// than once.
#include "FileUtil.h"
#include "DorvikLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QPair>
#include <QVector>

#include <algorithm>

#include <zlib.h>

namespace {

constexpr quint32 kEndOfCentralDir = 0x06054b50;
constexpr quint32 kCentralHeader = 0x02014b50;
constexpr quint32 kLocalHeader = 0x04034b50;
constexpr qint64 kEndRecordSize = 22;
constexpr qint64 kCentralHeaderSize = 46;
constexpr qint64 kLocalHeaderSize = 30;
constexpr qint64 kMaxEntrySize = 1024LL * 1024 * 1024;
// The budget of one archive (archives come from the network): entries and
// the sum of their sizes once extracted.
constexpr int kMaxEntries = 4096;
constexpr qint64 kMaxTotalSize = 512LL * 1024 * 1024;

// The archive's bytes, read only where a range check let the offset through.
class Bytes {
public:
    explicit Bytes(const QByteArray& data) : m_data(data) {}

    qint64 size() const { return m_data.size(); }
    // True when [at, at + length) lies within the bytes.
    bool holds(qint64 at, qint64 length) const { return at >= 0 && length >= 0 && length <= size() - at; }
    quint16 u16(qint64 at) const
    {
        return quint16(uchar(m_data.at(int(at)))) | quint16(quint16(uchar(m_data.at(int(at + 1)))) << 8);
    }
    quint32 u32(qint64 at) const { return quint32(u16(at)) | quint32(u16(at + 2)) << 16; }
    QByteArray mid(qint64 at, qint64 length) const { return m_data.mid(int(at), int(length)); }

private:
    const QByteArray& m_data;
};

struct Entry {
    QString rawName;
    quint16 method = 0;
    quint32 crc = 0;
    quint32 compressed = 0;
    quint32 size = 0;
    quint32 attributes = 0;
    quint32 local = 0;
};

// The end record's offset, or -1: the last 22 bytes plus up to 64 KiB of
// comment.
qint64 findEndRecord(const Bytes& bytes)
{
    for (qint64 at = bytes.size() - kEndRecordSize; at >= 0 && at >= bytes.size() - kEndRecordSize - 0xFFFF; --at) {
        if (bytes.u32(at) == kEndOfCentralDir)
            return at;
    }
    return -1;
}

// True (with the reason) when two entries' bytes (their local record and
// data) overlap: records that name one entry again, or an entry inside
// another's data, would write its content once for every record (a small
// archive writing its whole budget). Entries whose local record lies
// outside the archive are left to fail on their own.
bool entriesOverlap(const Bytes& bytes, const QVector<Entry>& entries)
{
    QVector<QPair<qint64, qint64>> spans;
    spans.reserve(entries.size());
    for (const Entry& entry : entries) {
        if (!bytes.holds(entry.local, kLocalHeaderSize))
            continue;
        const qint64 end = qint64(entry.local) + kLocalHeaderSize + bytes.u16(entry.local + 26)
                           + bytes.u16(entry.local + 28) + entry.compressed;
        spans.append({qint64(entry.local), end});
    }
    std::sort(spans.begin(), spans.end());
    for (int i = 1; i < spans.size(); ++i) {
        if (spans.at(i).first < spans.at(i - 1).second) {
            qCWarning(lcDorvik) << "zip: refused, two records share the bytes at" << spans.at(i).first;
            return true;
        }
    }
    return false;
}

// Reads the central directory; false, with the reason, when a record lies
// outside the archive or the archive is over its budget.
bool readCentralDirectory(const Bytes& bytes, QVector<Entry>& entries)
{
    const qint64 end = findEndRecord(bytes);
    if (end < 0) {
        qCWarning(lcDorvik) << "zip: refused, no end of central directory";
        return false;
    }
    const int count = bytes.u16(end + 10);
    if (count > kMaxEntries) {
        qCWarning(lcDorvik) << "zip: refused, too many entries" << count;
        return false;
    }
    qint64 at = bytes.u32(end + 16);
    qint64 total = 0;
    entries.reserve(count);
    for (int i = 0; i < count; ++i) {
        if (!bytes.holds(at, kCentralHeaderSize) || bytes.u32(at) != kCentralHeader) {
            qCWarning(lcDorvik) << "zip: refused, damaged central directory at entry" << i;
            return false;
        }
        Entry entry;
        entry.method = bytes.u16(at + 10);
        entry.crc = bytes.u32(at + 16);
        entry.compressed = bytes.u32(at + 20);
        entry.size = bytes.u32(at + 24);
        const qint64 nameLength = bytes.u16(at + 28);
        const qint64 recordLength = kCentralHeaderSize + nameLength + bytes.u16(at + 30) + bytes.u16(at + 32);
        entry.attributes = bytes.u32(at + 38);
        entry.local = bytes.u32(at + 42);
        if (!bytes.holds(at, recordLength)) {
            qCWarning(lcDorvik) << "zip: refused, damaged central directory at entry" << i;
            return false;
        }
        total += entry.size;
        if (total > kMaxTotalSize) {
            qCWarning(lcDorvik) << "zip: refused, entries larger than" << kMaxTotalSize << "bytes in all";
            return false;
        }
        // With its size: the QByteArray overload would stop at a zero byte.
        const QByteArray name = bytes.mid(at + kCentralHeaderSize, nameLength);
        entry.rawName = QString::fromUtf8(name.constData(), name.size());
        entries.append(entry);
        at += recordLength;
    }
    return !entriesOverlap(bytes, entries);
}

// A relative name whose path stays inside the target folder, or empty. Qt
// reads a name that starts with ":" as a resource path, which a folder's
// filePath() gives back unchanged (so it would be written relative to the
// working folder); a zero byte would cut the name short where the system
// takes it. The path Qt makes of the name must lie inside the folder.
QString safeName(QString name, const QDir& target)
{
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char(':'))
        || (name.size() > 1 && name.at(1) == QLatin1Char(':')) || name.contains(QChar(0)))
        return QString();
    for (const QString& part : name.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        if (part == QLatin1String(".."))
            return QString();
    const QString root = QDir::cleanPath(target.absolutePath()) + QLatin1Char('/');
    const QString path = QDir::cleanPath(QFileInfo(target.filePath(name)).absoluteFilePath());
    if (!path.startsWith(root))
        return QString();
    return name;
}

// Inflates at most `expected` bytes (the entry's recorded size): the output
// grows with what the data gives, so a record that claims more than its
// data holds never costs the memory it claims. False when the data gives
// another size or does not unpack.
bool inflateRaw(const QByteArray& in, qint64 expected, QByteArray& out)
{
    if (expected < 0 || expected > kMaxEntrySize)
        return false;
    constexpr qint64 kFirstPiece = 64 * 1024;
    // One byte more than recorded tells data that goes on past its size.
    const qint64 most = expected + 1;
    out.resize(int(qMin(most, kFirstPiece)));
    z_stream stream{};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return false;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
    stream.avail_in = uInt(in.size());
    qint64 have = 0;
    bool ok = false;
    for (;;) {
        stream.next_out = reinterpret_cast<Bytef*>(out.data()) + have;
        stream.avail_out = uInt(out.size() - have);
        const int rc = inflate(&stream, Z_NO_FLUSH);
        have = out.size() - qint64(stream.avail_out);
        if (rc == Z_STREAM_END) {
            ok = have == expected;
            break;
        }
        // Damaged data, or data that ends before its stream does.
        if ((rc != Z_OK && rc != Z_BUF_ERROR) || stream.avail_out != 0 || out.size() >= most)
            break;
        out.resize(int(qMin(most, qint64(out.size()) * 2)));
    }
    inflateEnd(&stream);
    out.resize(int(have));
    return ok;
}

// The entry's content, checked against its size and CRC; false when its
// local record or data lie outside the archive or do not unpack.
bool entryContent(const Bytes& bytes, const Entry& entry, QByteArray& plain)
{
    if (entry.compressed == 0xFFFFFFFFu || entry.size == 0xFFFFFFFFu || !bytes.holds(entry.local, kLocalHeaderSize)
        || bytes.u32(entry.local) != kLocalHeader)
        return false;
    const qint64 start =
        qint64(entry.local) + kLocalHeaderSize + bytes.u16(entry.local + 26) + bytes.u16(entry.local + 28);
    if (!bytes.holds(start, entry.compressed))
        return false;
    const QByteArray packed = bytes.mid(start, entry.compressed);
    if (entry.method == 0)
        plain = packed;
    else if (entry.method != 8 || !inflateRaw(packed, entry.size, plain))
        return false;
    return quint32(plain.size()) == entry.size
           && crc32(0L, reinterpret_cast<const Bytef*>(plain.constData()), uInt(plain.size())) == entry.crc;
}

}  // namespace

bool FileUtil::decompressZipFile(const QString& archive, const QString& folder)
{
    bool ok = false;
    const QByteArray data = readFile(archive, &ok);
    if (!ok)
        return false;
    const Bytes bytes(data);
    QVector<Entry> entries;
    // Damaged or over budget: refused before anything is written. Inflating
    // never writes more than an entry's recorded size, nor holds more than
    // its data gives.
    if (bytes.size() < kEndRecordSize || !readCentralDirectory(bytes, entries) || !createDir(folder))
        return false;
    const QDir target(folder);

    bool allWritten = true;
    for (const Entry& entry : qAsConst(entries)) {
        const QString name = safeName(entry.rawName, target);
        if (name.isEmpty()) {
            qCWarning(lcDorvik) << "zip: refused entry" << entry.rawName;
            allWritten = false;
            continue;
        }
        const quint32 unixMode = entry.attributes >> 16;
        if ((unixMode & 0170000) == 0120000) {
            qCWarning(lcDorvik) << "zip: symbolic link not extracted" << name;
            allWritten = false;
            continue;
        }
        if (name.endsWith(QLatin1Char('/'))) {
            allWritten &= createDir(target.filePath(name));
            continue;
        }
        QByteArray plain;
        if (!entryContent(bytes, entry, plain)) {
            qCWarning(lcDorvik) << "zip: damaged entry" << name;
            allWritten = false;
            continue;
        }
        allWritten &= writeToFile(target.filePath(name), plain);
    }
    return allWritten;
}
