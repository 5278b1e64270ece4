#pragma once
// TEMPORARY MINIMAL STAND-IN for the make page's pressure slider. It keeps a
// range and a value, clamps them, steps by 5 from its two slots and reports
// those steps with sig_updatePressure; it draws only a plain track and cannot
// be dragged.

#include <QWidget>

class MakeCutPressureSlider : public QWidget {
    Q_OBJECT
public:
    explicit MakeCutPressureSlider(QWidget* parent = nullptr);

    // A minimum above the maximum is lowered to the maximum; the value stays.
    void setRange(float min, float max);
    // Clamped into the range; nothing is emitted.
    void setCurValue(float value);
    float getCurValue() const { return m_value; }
    float minimum() const { return m_min; }
    float maximum() const { return m_max; }

public slots:
    // Value + 5 (clamped to the maximum), emitted.
    void slot_mulValue();
    // Value - 5; below the minimum the value becomes the minimum and nothing
    // is emitted.
    void slot_subValue();

signals:
    void sig_updatePressure(int value);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    float m_min = 0.0f;
    float m_max = 99.0f;
    float m_value = 0.0f;
};
