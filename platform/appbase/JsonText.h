#pragma once
// JSON text that keeps every character of its strings through Qt's parser.
//
// Qt's JSON parser drops a U+FEFF that opens a string (it reads each string
// as UTF-8 text, whose leading byte-order mark it skips), so a stored text
// that starts with one would come back changed. Written as an escape the
// character survives. In JSON text the three bytes EF BB BF stand for that
// character only, and the escaped form is plain JSON for every reader, so
// the change applies to what is written and to what is read alike.

#include <QByteArray>

inline QByteArray jsonWithEscapedByteOrderMarks(QByteArray json)
{
    return json.replace("\xef\xbb\xbf", "\\ufeff");
}
