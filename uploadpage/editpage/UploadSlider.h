#pragma once
// UploadSlider: the brush-size slider of the tool panel. A track with a
// filled part and a round handle that only dragging moves; emits
// sig_valueChanged on every drag move (never outside its range).

#include "UploadEditTypes.h"

#include <QFrame>
#include <QPainterPath>

class UploadSlider : public QFrame {
    Q_OBJECT
public:
    UploadSlider(QWidget* parent, Edit_Opt_Type type);

    void setRange(float minimum, float maximum);
    void setCurValue(float value);
    int getCurValue() const { return int(m_value); }
    int maxValue() const { return int(m_max); }
    int minValue() const { return int(m_min); }
    float value() const { return m_value; }
    QRectF handleRect() const { return m_handle.boundingRect(); }
    QRectF trackRect() const;

signals:
    void sig_valueChanged(float value);
    void sig_mouseRelease();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    Edit_Opt_Type m_type;
    float m_min = 0;
    float m_max = 50;
    float m_committed = 0;
    float m_value = 0;
    QPainterPath m_handle;
    double m_lastX = 0;
    double m_lastY = 0;
    bool m_dragging = false;
    float m_left = 26;
    float m_right = 41;
};
