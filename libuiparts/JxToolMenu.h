#pragma once
// Frameless floating panel of the toolbars: arbitrary widgets in one column,
// separators that hide themselves where they would be out of place, a soft
// shadow, a placement clamped to the usable screen area, and automatic hiding
// when the user activates another window. One second-level menu may be set;
// activating it keeps this menu open. Hidden while it has the keys, it hands
// them back to the window it belongs to.
//
// The panel is the child named "TOOL_MENU"; its corner radius, border and
// background come from the application style sheet.

#include "uiparts_global.h"

#include <QList>
#include <QWidget>

class QVBoxLayout;

namespace Jxen {

class UIPARTS_EXPORT JxToolMenu : public QWidget {
    Q_OBJECT
public:
    explicit JxToolMenu(QWidget* parent = nullptr);

    // Adds a widget, centred, to the column; widens the menu when the widget
    // does not fit the room inside the margins.
    void addActionWidget(QWidget* widget);
    // Widens or narrows the menu to its widest action widget (the room the
    // margins leave, as addActionWidget does).
    void fitWidthToActions();
    // Takes the widget out of the column without deleting it.
    void removeActionWidget(QWidget* widget);
    // A one-pixel grey line; shown only between two groups with a visible widget.
    void addSeparator();
    QList<QWidget*> actions() const;
    // Deletes the action widgets (deferred, so a widget may clear the menu from
    // its own signal); separators stay.
    void clear();

    // Sizes the menu to show every visible row whole: its layout's size,
    // not the two thirds of the screen a plain adjustSize() allows a window.
    // Where the usable screen area is shorter than that, the rows move
    // closer together (down to touching) before anything is cut.
    void fitToContents();

    void setSecondMenu(JxToolMenu* menu);
    JxToolMenu* secondMenu() const { return m_secondMenu; }
    void setSpacing(int spacing);
    // Margins of the column inside the panel (default 12 each).
    void setContentsMargins(int left, int top, int right, int bottom);
    bool isSelfAncestor(QWidget* widget) const;

    bool eventFilter(QObject* watched, QEvent* event) override;

    // The column of widgets and separators (for owners that style it).
    QVBoxLayout* columnLayout() const { return m_column; }

signals:
    void sig_showMenu();
    void sig_hide();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void updateSeparators();
    void clampToScreen();
    void onFocusChanged();

    QVBoxLayout* m_column = nullptr;
    int m_spacing = 12;  // the spacing asked for; fitToContents may use less
    QList<QWidget*> m_actionWidgets;
    JxToolMenu* m_secondMenu = nullptr;
};

}  // namespace Jxen
