#pragma once
// A label that drags its top-level window with the left button and
// maximises or restores it on a double click. Dragging a maximised window
// restores it (and does not move it on that first move).

#include <QLabel>
#include <QPoint>

class JxDoubleClickedLabel : public QLabel {
    Q_OBJECT
public:
    explicit JxDoubleClickedLabel(QWidget* parent = nullptr);

    bool isPressed() const { return m_pressed; }
    QPoint dragOffset() const { return m_dragOffset; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool m_pressed = false;
    QPoint m_dragOffset;
};
