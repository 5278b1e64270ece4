#pragma once
// The horizontal slider with which the user sets a cutting pressure, painted
// by hand: a grey track, a blue fill up to the value, a round blue handle to
// drag, the value above the handle and the ends of the range below the track.
// Every number is shown as the stored value - 625. Hosts place a minus and a
// plus button beside it (slot_subValue / slot_mulValue, steps of 5).
//
// Geometry (w, h: widget size; "/" on ints drops the remainder): the track
// is x 10, width w - 20, top (h - 1) / 2 - 10, height 10; the handle is a
// circle of diameter 20 centred on y = (h - 1) / 2 - 5 at
// x = 10 + (w - 20) * t, t = (value - min) / (max - min), kept within
// 10 .. w - 10. With max 0, or with min equal to max, the handle and the
// fill stand at the start (t = 0).
//
// sig_updatePressure reports changes made by the user (drag or the step
// slots), never setCurValue.

#include <QPainterPath>
#include <QWidget>

class MakeCutPressureSlider : public QWidget {
    Q_OBJECT
public:
    explicit MakeCutPressureSlider(QWidget* parent = nullptr);

    // A minimum above the maximum is lowered to the maximum. The value and
    // the handle are not touched.
    void setRange(float min, float max);
    // Clamped (to the maximum, then to the minimum); places the handle.
    void setCurValue(float value);
    float getCurValue() const { return m_value; }
    void setDrawText(bool draw);

    float minimum() const { return m_min; }
    float maximum() const { return m_max; }
    // Centre of the handle (null path: no handle yet).
    QPointF handleCentre() const { return m_handle.boundingRect().center(); }
    bool hasHandle() const { return !m_handle.isEmpty(); }
    bool isDragging() const { return m_dragging; }
    // The three numbers drawn: the value above the handle and the ends of
    // the range below the track, each less 625.
    QString valueText() const;
    QString minimumText() const;
    QString maximumText() const;

public slots:
    void slot_mulValue();
    void slot_subValue();

signals:
    void sig_updatePressure(int value);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    double fraction() const;
    int handleY() const;
    void placeHandle();
    void step(float delta);

    float m_min = 0.0f;
    float m_max = 99.0f;
    float m_value = 0.0f;
    QPainterPath m_handle;
    double m_lastX = 0.0;
    double m_lastY = 0.0;
    bool m_dragging = false;
    bool m_drawText = true;
};
