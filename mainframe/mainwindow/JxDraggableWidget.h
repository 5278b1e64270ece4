#pragma once
// An invisible strip over the title area of a frameless window. A left drag
// on it moves a parent that is the main window (class name "JxMainWindow");
// any other parent receives the presses, moves and releases and moves
// itself. A double click only emits doubleClick().
//
// Dragging a maximised main window emits doubleClick() first (its handler
// restores the window) and keeps the restored window centred under the
// pointer; a full-screen main window does not move; the window's top never
// goes below the primary screen's available height minus 20.

#include <QPoint>
#include <QWidget>

class JxDraggableWidget : public QWidget {
    Q_OBJECT
public:
    explicit JxDraggableWidget(QWidget* parent = nullptr);

    bool isDragging() const { return m_dragging; }

signals:
    void doubleClick();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QPoint m_pressPos;
    bool m_dragging = false;
    QPoint m_windowOrigin;
};
