#include "ViewCommandTables.h"

#include <array>

namespace viewcmd {

QString dashPattern(int index)
{
    static const std::array<const char*, 15> patterns = {
        "",  // solid
        "18 8 10 10", "4 4",         "12 5 5 5 8 8", "12 5 5 5 5 5 8 8",
        "18 28",      "18 10 10 10", "18 6 14 14",   "12 12 8 8",
        "14 8 14 8",  "10 12",       "10 8",         "4 2",
        "2 3",        "1 2",
    };
    if (index < 0 || index >= int(patterns.size()))
        return QString();
    return QString::fromLatin1(patterns[std::size_t(index)]);
}

MergeUndoLabel mergeUndoLabel(int mergeUndoType)
{
    switch (mergeUndoType) {
    case 2: return {QT_TRANSLATE_NOOP("View_MainWindow", "cut_UndoUnification"), QStringLiteral("merge_undo_unified")};
    case 3: return {QT_TRANSLATE_NOOP("View_MainWindow", "cut_UndoSub"), QStringLiteral("merge_undo_sub")};
    case 4: return {QT_TRANSLATE_NOOP("View_MainWindow", "cut_UndoIntersect"), QStringLiteral("merge_undo_intersect")};
    case 5:
        return {QT_TRANSLATE_NOOP("View_MainWindow", "cut_UndoDifferrnce"), QStringLiteral("merge_undo_difference")};
    default: return {QT_TRANSLATE_NOOP("View_MainWindow", "cut_UndoMultiple"), QStringLiteral("merge_undo_other")};
    }
}

QPoint keepOnScreenShift(const QRect& menu, const QRect& screen, int entryWidth)
{
    int dx = menu.left() < screen.left() ? screen.left() - menu.left() : 0;
    if (menu.right() > screen.right())
        dx -= menu.width() + entryWidth;
    int dy = menu.top() < screen.top() ? screen.top() - menu.top() : 0;
    if (menu.bottom() > screen.bottom())
        dy += screen.bottom() - menu.bottom();
    return QPoint(dx, dy);
}

}  // namespace viewcmd
