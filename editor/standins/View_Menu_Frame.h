#pragma once
// TEMPORARY MINIMAL STAND-IN. Placeholder for the design window's left menu
// of content sources: an empty frame that counts the highlight resets it is
// asked for (resetCount()) and carries the menu's two signals, emitted only
// by whoever drives it (tests).

#include <QFrame>

class View_Menu_Frame : public QFrame {
    Q_OBJECT
public:
    explicit View_Menu_Frame(QWidget* parent = nullptr) : QFrame(parent) {}

    void resetMenuItemState() { ++m_resets; }
    int resetCount() const { return m_resets; }

signals:
    void sig_toolClicked(int id);
    void clientSizeChangeByDrag(bool press);

private:
    int m_resets = 0;
};
