#pragma once
// Page text written to the program log: one line (line breaks and other
// control characters become spaces) of at most maxLength characters, with
// "..." when it was cut.

#include <QChar>
#include <QString>

inline QString webTextForLog(const QString& text, int maxLength = 2000)
{
    QString out = text.left(maxLength);
    for (QChar& c : out) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    }
    if (text.size() > maxLength)
        out += QStringLiteral("...");
    return out;
}
