#pragma once
// Fixed tables and small rules of the design window's commands and pop-up
// menus, kept apart from the window so each can be checked on its own.

#include <QPoint>
#include <QRect>
#include <QString>

namespace viewcmd {

// The "stroke-dasharray" text of a dash pattern number (0 to 14; 0 is a solid
// line); any other number gives the empty text as well.
QString dashPattern(int index);

// What the undo entry of the merge pop-up menu shows for a merge-undo kind of
// the property report: the text's translation key and the entry's "value"
// (the argument of the view's layerUndoMerge).
struct MergeUndoLabel {
    const char* textKey;
    QString value;
};
MergeUndoLabel mergeUndoLabel(int mergeUndoType);

// The shift that keeps a pop-up menu on the screen. `menu` is the menu's
// geometry beside its entry, `screen` the available screen area (both with
// inclusive right and bottom edges), `entryWidth` the width of the entry the
// menu opens beside. A menu beyond the right edge flips to the entry's left.
QPoint keepOnScreenShift(const QRect& menu, const QRect& screen, int entryWidth);

}  // namespace viewcmd
