#pragma once
// The form body of an analytics batch, made and read back the way the
// collector does: "data_list=" + percent-encoded Base64 of the gzip stream of
// the batch text + "&gzip=1". Tests using it link zlib.

#include <QByteArray>

#include <zlib.h>

namespace tracktest {

// The gzip stream (level 9, window bits 31, memory level 8) of data.
inline QByteArray gzip(const QByteArray& data)
{
    z_stream stream{};
    deflateInit2(&stream, 9, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY);
    QByteArray out(int(deflateBound(&stream, uLong(data.size()))) + 64, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(int(stream.total_out));
    deflateEnd(&stream);
    return out;
}

inline QByteArray gunzip(const QByteArray& data)
{
    z_stream stream{};
    if (inflateInit2(&stream, 31) != Z_OK)
        return QByteArray();
    QByteArray out;
    char buffer[16384];
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    stream.avail_in = uInt(data.size());
    int result = Z_OK;
    do {
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof buffer;
        result = inflate(&stream, Z_NO_FLUSH);
        out.append(buffer, int(sizeof buffer - stream.avail_out));
    } while (result == Z_OK);
    inflateEnd(&stream);
    return result == Z_STREAM_END ? out : QByteArray();
}

// Letters, digits and "-._~" as they are, every other byte "%XX".
inline QByteArray percentEncoded(const QByteArray& text)
{
    static const char hex[] = "0123456789ABCDEF";
    QByteArray out;
    for (const char c : text) {
        const unsigned char u = static_cast<unsigned char>(c);
        if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '-' || u == '.'
            || u == '_' || u == '~') {
            out += c;
        } else {
            out += '%';
            out += hex[u >> 4];
            out += hex[u & 15];
        }
    }
    return out;
}

// The batch text inside a posted body, empty when the body is malformed.
inline QByteArray batchOf(const QByteArray& body)
{
    const QByteArray prefix = "data_list=";
    const QByteArray suffix = "&gzip=1";
    if (!body.startsWith(prefix) || !body.endsWith(suffix))
        return QByteArray();
    const QByteArray payload = body.mid(prefix.size(), body.size() - prefix.size() - suffix.size());
    return gunzip(QByteArray::fromBase64(QByteArray::fromPercentEncoding(payload)));
}

}  // namespace tracktest
