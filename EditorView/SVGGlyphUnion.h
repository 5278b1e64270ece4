#pragma once
// The outline of a text drawn in a system font: the union of its glyphs'
// outlines, so that glyphs that overlap (joined letters, a script face's
// flourishes, marks over their letters) are one shape to draw and cut.

#include <QList>
#include <QPainterPath>
#include <QTransform>

namespace svgtext {

// The union of the outlines, the same outline as uniting them one after
// the other, in a time that grows little more than the number of outlines:
// only outlines whose boxes meet, directly or through others, are united.
QPainterPath unitedOutlines(const QList<QPainterPath>& paths);

// The union of a text's glyphs, kept to follow them: placing a text turns
// and moves all its glyphs together, a few times over, and the union of
// glyphs moved or turned (lengths kept) is their union moved the same way.
class GlyphUnion {
public:
    // The union of `glyphs` (as unitedOutlines); `placed`: the map that
    // took the glyphs of the last union to these, when one did.
    QPainterPath united(const QList<QPainterPath>& glyphs, const QTransform& placed = QTransform());

private:
    QList<QPainterPath> m_glyphs;
    QPainterPath m_united;
    bool m_valid = false;
};

}  // namespace svgtext
