#pragma once
// What a person meets first on a line of text as Qt lays it out on the
// screen: the numbers of a size text in the order of their places on the
// line, from the right (an Arabic reader) or from the left. The places come
// from Qt's own line layout, its bidirectional reordering included, so a
// test sees the order the screen shows, not the order of the text in memory.

#include <QChar>
#include <QString>
#include <QStringList>
#include <QTextLayout>

#include <algorithm>
#include <vector>

namespace testsupport {

// The text without the directional marks and isolates a display form adds
// (U+200E, U+200F, U+202A to U+202E, U+2066 to U+2069).
inline QString withoutDirectionMarks(const QString& text)
{
    QString plain;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u == 0x200E || u == 0x200F || (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069))
            continue;
        plain += c;
    }
    return plain;
}

// One number of a text: where it starts and how long it is.
struct NumberSpan {
    int start = 0;
    int length = 0;
};

// The numbers of the text in memory order: digits of any script, with a
// decimal sign between digits; not the digits of a name such as "A4" (after
// a capital).
inline std::vector<NumberSpan> numberSpans(const QString& text)
{
    const auto isDecimalSign = [](QChar c) {
        return c == QLatin1Char('.') || c == QLatin1Char(',') || c.unicode() == 0x066B;
    };
    std::vector<NumberSpan> spans;
    for (int i = 0; i < text.size();) {
        if (!text.at(i).isDigit() || (i > 0 && text.at(i - 1).isUpper())) {
            ++i;
            continue;
        }
        NumberSpan span{i, 0};
        while (
            i < text.size()
            && (text.at(i).isDigit() || (isDecimalSign(text.at(i)) && i + 1 < text.size() && text.at(i + 1).isDigit())))
            ++i;
        span.length = i - span.start;
        spans.push_back(span);
    }
    return spans;
}

// The numbers as the text names them, in memory order.
inline QStringList numbersInTextOrder(const QString& text)
{
    QStringList named;
    for (const NumberSpan& span : numberSpans(text))
        named << text.mid(span.start, span.length);
    return named;
}

// The numbers of the text in the order of their places on the laid-out
// line: from the right when fromRight is set, else from the left. The
// line's base direction is `paragraph` (Qt::LayoutDirectionAuto: the one the
// text itself asks for, as a Qt Quick Text takes it; a widget gives its own).
inline QStringList numbersAsRead(const QString& text, Qt::LayoutDirection paragraph, bool fromRight = true)
{
    QTextLayout layout(text);
    QTextOption option;
    option.setTextDirection(paragraph);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (!line.isValid()) {
        layout.endLayout();
        return {};
    }
    line.setLineWidth(1e6);
    layout.endLayout();
    const auto leftEdge = [&line](int i) {
        int leading = i;
        int trailing = i;
        return std::min(line.cursorToX(&leading, QTextLine::Leading), line.cursorToX(&trailing, QTextLine::Trailing));
    };
    struct Placed {
        qreal x;
        QString number;
    };
    std::vector<Placed> placed;
    for (const NumberSpan& span : numberSpans(text)) {
        qreal sum = 0;
        for (int i = span.start; i < span.start + span.length; ++i)
            sum += leftEdge(i);
        placed.push_back({sum / span.length, text.mid(span.start, span.length)});
    }
    std::stable_sort(placed.begin(), placed.end(),
                     [fromRight](const Placed& a, const Placed& b) { return fromRight ? a.x > b.x : a.x < b.x; });
    QStringList read;
    for (const Placed& p : placed)
        read << p.number;
    return read;
}

// Whether a reader meets the numbers of the text in the order it names them
// (a size's width before its height): from the right in a right-to-left
// language, from the left otherwise, on a line of the given base direction.
inline bool numbersReadInOrder(const QString& text, Qt::LayoutDirection paragraph, bool rightToLeftLanguage)
{
    return numbersAsRead(text, paragraph, rightToLeftLanguage) == numbersInTextOrder(text);
}

}  // namespace testsupport
