#pragma once
// A small zip writer for test fixtures: stored or deflated entries, with
// their unix mode, optionally a broken CRC or a false recorded size. Tests
// using it link zlib.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <zlib.h>

namespace testsupport {

class ZipWriter {
public:
    // declaredSize, when not negative, is the size recorded for the entry
    // in place of its real one (an archive that claims more than it holds).
    void add(const QByteArray& name, const QByteArray& content, bool pack, quint32 unixMode = 0100644,
             bool breakCrc = false, qint64 declaredSize = -1)
    {
        const quint32 size = declaredSize < 0 ? quint32(content.size()) : quint32(declaredSize);
        QByteArray packed = content;
        if (pack) {
            z_stream s{};
            deflateInit2(&s, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
            packed.resize(int(deflateBound(&s, uLong(content.size()))));
            s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(content.constData()));
            s.avail_in = uInt(content.size());
            s.next_out = reinterpret_cast<Bytef*>(packed.data());
            s.avail_out = uInt(packed.size());
            deflate(&s, Z_FINISH);
            packed.resize(int(s.total_out));
            deflateEnd(&s);
        }
        quint32 crc = crc32(0L, reinterpret_cast<const Bytef*>(content.constData()), uInt(content.size()));
        if (breakCrc)
            crc ^= 1;
        const quint32 offset = quint32(m_data.size());
        put32(m_data, 0x04034b50);
        put16(m_data, 20);
        put16(m_data, 0);
        put16(m_data, pack ? 8 : 0);
        put16(m_data, 0);
        put16(m_data, 0);
        put32(m_data, crc);
        put32(m_data, quint32(packed.size()));
        put32(m_data, size);
        put16(m_data, quint16(name.size()));
        put16(m_data, 0);
        m_data += name + packed;

        put32(m_central, 0x02014b50);
        put16(m_central, 0x0314);
        put16(m_central, 20);
        put16(m_central, 0);
        put16(m_central, pack ? 8 : 0);
        put16(m_central, 0);
        put16(m_central, 0);
        put32(m_central, crc);
        put32(m_central, quint32(packed.size()));
        put32(m_central, size);
        put16(m_central, quint16(name.size()));
        put16(m_central, 0);
        put16(m_central, 0);
        put16(m_central, 0);
        put16(m_central, 0);
        put32(m_central, unixMode << 16);
        put32(m_central, offset);
        m_central += name;
        ++m_count;
    }

    // The whole archive.
    QByteArray bytes() const
    {
        QByteArray out = m_data;
        const quint32 centralOffset = quint32(out.size());
        out += m_central;
        put32(out, 0x06054b50);
        put16(out, 0);
        put16(out, 0);
        put16(out, m_count);
        put16(out, m_count);
        put32(out, quint32(m_central.size()));
        put32(out, centralOffset);
        put16(out, 0);
        return out;
    }

    bool save(const QString& path) const
    {
        const QByteArray out = bytes();
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(out) == out.size();
    }

private:
    static void put16(QByteArray& d, quint16 v) { d.append(char(v & 0xFF)).append(char(v >> 8)); }
    static void put32(QByteArray& d, quint32 v)
    {
        put16(d, quint16(v & 0xFFFF));
        put16(d, quint16(v >> 16));
    }

    QByteArray m_data;
    QByteArray m_central;
    quint16 m_count = 0;
};

}  // namespace testsupport
