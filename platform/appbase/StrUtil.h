#pragma once
// Text and byte helpers.

#include <QByteArray>
#include <QString>

class StrUtil {
public:
    // The standard CRC-32 (as zlib computes it) of the bytes, as four bytes,
    // most significant first.
    static QByteArray calcCRC32(const QByteArray& data);
    // True when latest is a newer dotted version than current ("1.10.2" is
    // newer than "1.9.9"; missing parts count as 0; a leading "V"/"v" and
    // non-digit suffixes of a part are ignored).
    static bool compareVersion(const QString& current, const QString& latest);
};
