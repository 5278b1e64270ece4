#pragma once
// Pieces shared by the layout engine, the arc step, the outline painter and
// the text item; not part of the text library's interface.

#include "TextLayoutEngine.h"

#include <QElapsedTimer>
#include <QPainterPath>
#include <QRawFont>
#include <QString>
#include <QTextLayout>
#include <QVector>

#include <algorithm>

namespace TextLayoutInternal {

// The statistics of the layout() call running on this thread, or null.
TextLayoutEngine::LayoutPerfStats*& currentStats();

// Adds the elapsed nanoseconds of a timer to one sum of the current call's
// statistics (when there is a current call) as it goes out of scope.
class StatTimer {
public:
    explicit StatTimer(qint64 TextLayoutEngine::LayoutPerfStats::*sum) : m_sum(sum) { m_timer.start(); }
    ~StatTimer()
    {
        if (TextLayoutEngine::LayoutPerfStats* stats = currentStats())
            stats->*m_sum += m_timer.nsecsElapsed();
    }
    StatTimer(const StatTimer&) = delete;
    StatTimer& operator=(const StatTimer&) = delete;

private:
    qint64 TextLayoutEngine::LayoutPerfStats::*m_sum;
    QElapsedTimer m_timer;
};

// Merges a piece into a target outline: nothing for an empty piece; a copy
// into an empty target; otherwise a union (unite) or an appended contour.
// Both end with winding fill.
void mergeOutline(QPainterPath* target, QPainterPath piece, bool unite);
// font.pathForGlyph(index), emboldened by the strength (pixels, 0: none),
// kept for the process (any thread).
QPainterPath glyphOutline(const QRawFont& font, quint32 index, double embolden = 0);
// The synthetic bold of an outline and of its ink rectangle: half the
// strength more on every side, moved by half of it right and up.
QPainterPath emboldenedOutline(const QPainterPath& outline, double strength);
QRectF emboldenedBounds(const QRectF& bounds, double strength);

// The code point starting at position i of the text and the number of
// UTF-16 units it takes (a surrogate pair is one code point; any other unit,
// an unpaired surrogate included, is its own value).
inline uint codePointAt(const QString& text, int i, int* units)
{
    const QChar c = text.at(i);
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
        *units = 2;
        return QChar::surrogateToUcs4(c, text.at(i + 1));
    }
    *units = 1;
    return c.unicode();
}

// Line feed, carriage return, line and paragraph separator: where a text
// breaks its line (a text with one is never set on an arc).
inline bool isLineBreak(QChar c)
{
    const ushort u = c.unicode();
    return u == 0x000A || u == 0x000D || u == 0x2028 || u == 0x2029;
}

inline bool hasLineBreak(const QString& text)
{
    return std::any_of(text.begin(), text.end(), isLineBreak);
}

// Katakana (with the prolonged sound mark and the small and half-width
// forms): a run of them is one word (テンプレート), which a line never breaks
// although the line-breaking rules allow it between any two of them. The
// middle dot that separates such words is no part of one.
inline bool isKatakanaWordPart(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 0x30A1 && u <= 0x30FA) || u == 0x30FC || u == 0x30FD || u == 0x30FE || (u >= 0x31F0 && u <= 0x31FF)
           || (u >= 0xFF66 && u <= 0xFF9F);
}

// Whether a line of the text may end at position p (0 < p < size): a line
// break opportunity that lies inside no katakana word.
bool wordBreakAllowed(const QString& text, int p);

// Marks that make a grapheme cluster a colour cluster: the emoji code
// points, zero-width joiner, keycap, variation selectors 15 and 16, tags.
bool isColorClusterMark(uint codePoint);

// Letter spacing in scripts whose letters join (Arabic, Syriac, N'Ko,
// Mongolian and the others with cursive joining): the ranges of the text
// that are runs of joining letters (with their marks and joiners), which
// take no letter spacing, so that the letters stay joined; spacing goes
// between the other clusters and after the runs' neighbours, as browsers
// do. Empty when the font carries no letter spacing.
QVector<QTextLayout::FormatRange> joinedRunFormats(const QString& text, const QFont& font);
// The text in the font on the layout, letter spacing left out of joined
// runs.
void setLayoutText(QTextLayout& layout, const QString& text, const QFont& font);

}  // namespace TextLayoutInternal
