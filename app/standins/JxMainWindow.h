#pragma once
// TEMPORARY MINIMAL STAND-IN, to be replaced by the owning component (main
// window and web bridge). An empty top-level window with only the interface
// the application core calls.

#include <QWidget>

class JxMainWindow : public QWidget {
    Q_OBJECT
public:
    explicit JxMainWindow(QWidget* parent = nullptr);

    // Marks the window as closing and makes the canvas manager save a pending
    // auto-save at once.
    void closeWindow();

    // Stand-in only: whether closeWindow ran.
    bool isClosing() const { return m_closing; }

private:
    bool m_closing = false;
};
