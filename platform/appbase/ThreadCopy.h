#pragma once
// Copies that a worker thread may draw, measure and lay out while this
// thread goes on using the originals. A copied QPainterPath or QFont shares
// its data, and Qt fills the shared data's caches inside const calls without
// a lock (a path's bounds and the vector form a painter draws, a font's
// engine): two threads using one shared value race on them, and one can
// free a cache the other is walking. The copies returned here share nothing
// a reader writes.

#include <QFont>
#include <QPainterPath>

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
// its own: a setter that changes a value detaches, the second one puts the
// value back.
inline QFont unsharedFont(const QFont& font)
{
    QFont copy = font;
    const uint resolved = copy.resolve();
    copy.setKerning(!font.kerning());
    copy.setKerning(font.kerning());
    copy.resolve(resolved);
    return copy;
}
