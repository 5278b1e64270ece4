#pragma once
// JSON text that keeps every character of its strings wherever it is kept.
//
// Qt's JSON parser drops a U+FEFF that opens a string (it reads each string
// as UTF-8 text, whose leading byte-order mark it skips), and a text store
// such as SQLite may replace noncharacters (U+FFFF and its kin), so stored
// texts holding them would come back changed. asciiJson() writes every
// character outside ASCII as a \u escape (surrogate pairs as two escapes):
// plain JSON for every reader, and nothing left for a store to alter. Used
// on what is written and on what is read (older texts hold raw UTF-8).

#include <QByteArray>
#include <QString>

inline QByteArray asciiJson(const QByteArray& json)
{
    // The whole text opens with "{" or "[", so only a mark inside a string
    // can be at stake, and fromUtf8 keeps those.
    const QString text = QString::fromUtf8(json);
    QByteArray out;
    out.reserve(json.size());
    static const char hex[] = "0123456789abcdef";
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u < 0x80) {
            out.append(char(u));
            continue;
        }
        out.append("\\u");
        out.append(hex[(u >> 12) & 0xF]).append(hex[(u >> 8) & 0xF]).append(hex[(u >> 4) & 0xF]).append(hex[u & 0xF]);
    }
    return out;
}
