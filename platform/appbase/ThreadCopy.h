#pragma once
// Copies that a worker thread may draw, measure and lay out while this
// thread goes on using the originals. A copied QPainterPath or QFont shares
// its data, and Qt fills the shared data's caches inside const calls without
// a lock (a path's bounds and the vector form a painter draws, a font's
// engine data and its small-caps font): two threads using one shared value
// race on them, and one can free a cache the other is walking. The copies
// returned here share nothing a reader writes unlocked, apart from what each
// function below names.
//
// `unshared` does the same for a path or a font, for the lists and maps of
// them, and for a record type that declares an `unshared` of its own beside
// it (copying the record with its paths and fonts made unshared here), so
// that a list of records is made the worker's own in one call.

#include <QFont>
#include <QList>
#include <QMap>
#include <QPainterPath>
#include <QPair>
#include <QRawFont>
#include <QVector>

inline QPainterPath unsharedPath(const QPainterPath& path)
{
    if (path.elementCount() == 0)
        return QPainterPath();
    QPainterPath copy;
    copy.setFillRule(path.fillRule());
    if (path.isEmpty())  // a lone move, which addPath() leaves out
        copy.moveTo(path.elementAt(0));
    else
        copy.addPath(path);
    return copy;
}

// A font equal to `font` (its resolved properties included) with data of
// its own and no cache in it: no engine data, no small-caps font. A change
// of a shared font takes data of its own without the engine data; a change
// of the font's own data (Qt 5) lets go of the engine data and of the
// small-caps font it still shares with `font`. So the style is changed away
// and back, and the resolved properties put back. The first use on the worker
// loads engine data into the worker's own font cache (Qt keeps one per
// thread), under the font database's lock. What stays shared is read only:
// the family and style names (implicitly shared strings).
inline QFont unsharedFont(const QFont& font)
{
    QFont copy = font;
    const uint resolved = copy.resolve();
    copy.setStyle(font.style() == QFont::StyleNormal ? QFont::StyleItalic : QFont::StyleNormal);
    copy.setStyle(font.style());
    copy.resolve(resolved);
    return copy;
}

// A raw font drawing the same glyphs with a font engine of its own. A raw
// font from a layout holds the engine every layout and painter of this
// thread uses for that font, and a painter drawing glyphs fills the
// engine's glyph caches unlocked; a copy of the font shares the engine. A
// change of size clones the engine, so the font is resized away and back.
// The clone has glyph caches of its own and shares the font file's face
// with the original: Qt locks the face while it loads a glyph's outline or
// image, and fills the face's small table of character codes to glyph
// numbers unlocked, each entry only ever with the same number. Qt 5.15
// clones the engines it draws with here (FreeType's and the box font's);
// an engine that cannot be cloned leaves the font as it is, sharing its
// engine with this thread.
inline QRawFont unsharedRawFont(const QRawFont& font)
{
    if (!font.isValid())
        return font;
    QRawFont copy = font;
    const qreal size = font.pixelSize();
    copy.setPixelSize(size + 1);
    copy.setPixelSize(size);
    return copy.isValid() ? copy : font;
}

// The unshared copies of the raw fonts of one worker's task, one per font
// engine, so that the glyphs of one font share the copy (and the caches the
// task fills in it). One per worker: two workers must not share a copy.
class UnsharedRawFonts {
public:
    QRawFont operator()(const QRawFont& font)
    {
        for (const QPair<QRawFont, QRawFont>& known : m_copies)
            if (known.first == font)
                return known.second;
        m_copies.append({font, unsharedRawFont(font)});
        return m_copies.last().second;
    }

private:
    QVector<QPair<QRawFont, QRawFont>> m_copies;
};

inline QPainterPath unshared(const QPainterPath& path)
{
    return unsharedPath(path);
}

inline QFont unshared(const QFont& font)
{
    return unsharedFont(font);
}

namespace threadcopy {

// The values of a list or a vector, each made unshared.
template <typename Sequence>
Sequence unsharedValues(const Sequence& values)
{
    Sequence copy;
    copy.reserve(values.size());
    for (const auto& value : values)
        copy.append(unshared(value));
    return copy;
}

}  // namespace threadcopy

template <typename T>
QList<T> unshared(const QList<T>& list)
{
    return threadcopy::unsharedValues(list);
}

template <typename T>
QVector<T> unshared(const QVector<T>& vector)
{
    return threadcopy::unsharedValues(vector);
}

template <typename Key, typename T>
QMap<Key, T> unshared(const QMap<Key, T>& map)
{
    QMap<Key, T> copy;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        copy.insert(copy.cend(), it.key(), unshared(it.value()));
    return copy;
}
