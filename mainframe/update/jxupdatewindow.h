#pragma once
// The frameless update window (white, rounded corners, a drag strip placed
// by the embedded page, minimise and restore) with its grey frame overlay
// ShadowMask. The application frame and the user centre each keep a slot for
// one; page messages address it through those slots.

#include <QPoint>
#include <QRect>
#include <QWidget>

class JxDraggableWidget;

class ShadowMask : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    static constexpr int kFrame = 25;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class JxUpdateWindow : public QWidget {
    Q_OBJECT
public:
    explicit JxUpdateWindow(QWidget* parent = nullptr);
    ~JxUpdateWindow() override;

    void setDraggable(int x, int y, int w, int h);
    void _createWidget();
    void _resize();
    void minimizeWindow();
    void restoreWindow();
    void showShadowMask();
    void hideShadowMask();

    JxDraggableWidget* dragStrip() const { return m_dragStrip; }
    ShadowMask* shadowMask() const { return m_shadowMask; }
    QRect dragRect() const { return m_dragRect; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void placeStrip();

    JxDraggableWidget* m_dragStrip = nullptr;
    QRect m_dragRect;
    QPoint m_pressPoint;
    bool m_pressed = false;
    QPoint m_originAtPress;
    ShadowMask* m_shadowMask = nullptr;
};
