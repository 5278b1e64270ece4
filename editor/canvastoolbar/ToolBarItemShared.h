#pragma once
// Names and small helpers shared by the source files of ToolBarItem.

#include "JxPushButton.h"
#include "JxToolMenu.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <string>
#include <vector>

namespace toolbaritem {

// Dynamic properties of the controls.
constexpr char kKey[] = "key";
constexpr char kValue[] = "value";
constexpr char kCType[] = "cType";
constexpr char kType[] = "type";
constexpr char kStyle[] = "style";
constexpr char kPenColor[] = "pen_color";
constexpr char kPenWidth[] = "pen_width";
constexpr char kBrushColor[] = "brush_color";
constexpr char kBrushList[] = "brush_list";
constexpr char kFtStyle[] = "ft_style";
constexpr char kStrokeOpacity[] = "stroke_opacity";
constexpr char kFillOpacity[] = "fill_opacity";
constexpr char kPenGroupId[] = "pen_group_id";
constexpr char kPenColorId[] = "pen_color_id";
constexpr char kSelectState[] = "select_state";
constexpr char kLock[] = "bLock";
constexpr char kIsSvgFont[] = "IsSVGFont";
constexpr char kFontId[] = "font_id";
constexpr char kFontName[] = "font_name";
constexpr char kStylePath[] = "stylePath";

constexpr char kSelectIcon[] = ":/images/machineCalibration/select.png";
constexpr char kLockIcon[] = ":/images/ToolBar_icon/lock.png";
constexpr char kUnlockIcon[] = ":/images/ToolBar_icon/unlock.png";

constexpr int kControlFontPixels = 12;
// Between a click and the showing of a menu or pop-up.
constexpr int kMenuDelayMs = 15;

// Size fields keep this range in both units.
constexpr double kMinSize = 0.15;
constexpr double kMaxSize = 500.0;

// Menus and pop-ups open at this point of their button, in global coordinates.
inline QPoint menuAnchor(const QWidget* button)
{
    return button->mapToGlobal(QPoint(-10, button->height() - 10));
}

// The rows of a menu that are buttons (headings and separators left out).
inline QList<JxPushButton*> menuRows(const Jxen::JxToolMenu* menu)
{
    QList<JxPushButton*> rows;
    if (!menu)
        return rows;
    for (QWidget* widget : menu->actions()) {
        if (auto* row = qobject_cast<JxPushButton*>(widget))
            rows << row;
    }
    return rows;
}

// Checks a row and gives it the select mark, or clears both.
inline void setRowTicked(JxPushButton* row, bool ticked)
{
    row->setChecked(ticked);
    row->setIconPath(ticked ? QString::fromLatin1(kSelectIcon) : QString());
}

// Collects attribute pairs in the wide form the document takes.
struct AttributeList {
    std::vector<std::wstring> names;
    std::vector<std::wstring> values;

    void add(const QString& name, const QString& value)
    {
        names.push_back(name.toStdWString());
        values.push_back(value.toStdWString());
    }
    bool empty() const { return names.empty(); }
};

}  // namespace toolbaritem

#include <QRect>

namespace toolbaritem {

// How far the foil-style sub-menu (rectangle `menu`, opened beside a row
// `rowWidth` wide) moves to stay on the screens (`screens`, the union of
// all screen geometries): back inside the left and top edges; to the row's
// other side when it passes the right edge; up so its bottom meets the
// screens' bottom when it passes the bottom edge.
inline QPoint subMenuShift(const QRect& menu, const QRect& screens, int rowWidth)
{
    if (screens.contains(menu))
        return QPoint();
    int dx = qMax(0, screens.left() - menu.left());
    if (menu.right() > screens.right())
        dx = -(rowWidth + menu.width());
    int dy = qMax(0, screens.top() - menu.top());
    if (menu.bottom() > screens.bottom())
        dy = screens.bottom() - menu.bottom();
    return QPoint(dx, dy);
}

}  // namespace toolbaritem
