#pragma once
// The small widgets the colour set widget builds its picker from, in the HSV
// model with hue 0..359 and saturation, value and alpha 0..255:
//
// - ColorSVCanvas: the saturation / value square of one hue. A 5-pixel
//   margin surrounds the colour area (W x H pixels); saturation grows to the
//   right, value upwards; all mappings are integer with truncating
//   divisions, so a 200-pixel area reads 253 at its right edge.
// - ColorSlider: a horizontal slider whose press jumps to the pressed value
//   and that reports drags (update false) and the release (update true).
// - ColorHueBar: a ColorSlider of 0..359 over a hue gradient.
// - ColorAlphaBar: an opacity slider of 0..255 over a checkerboard; no panel
//   of the program places it.
// - ColorChecker: the grey and white checkerboard of 6-pixel cells.
//
// Choices of this implementation:
// - A colour area of no width or height (a square of 10 pixels or less) is
//   empty: valueFromPos gives (0, 0), the marker does not move and
//   setSaturationValue answers false.
// - Pointer input is taken at the event's position.
// - A marker not placed yet or left outside a shrunken area reads back the
//   nearest colour of the square (saturation and value kept within 0..255).

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSlider>
#include <QWidget>

class ColorSVCanvas : public QWidget {
    Q_OBJECT
public:
    explicit ColorSVCanvas(QWidget* parent = nullptr);

    // False, and nothing changes, for a hue outside 0..359.
    bool setHue(int hue, bool update = true);
    int hue() const { return m_hue; }
    // Accepts 0..255 for both; moves the marker there and reports the colour
    // read back from the marker.
    bool setSaturationValue(QPoint sv);
    bool setSaturationValue(int saturation, int value);
    // The colour at the marker, opaque.
    QColor color() const;
    QPoint posFromValue(const QPoint& sv) const;
    QPoint valueFromPos(const QPoint& pos) const;
    QRect availabilityRect() const;
    int margin() const { return m_margin; }
    // The marker in widget pixels; (-1, -1) before one was placed.
    QPoint markerPos() const { return m_marker; }

signals:
    void sig_colorChanged(QColor color, bool update = true);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool areaEmpty() const;

    int m_margin = 5;
    int m_markerRadius = 6;
    int m_saturationMax = 255;
    int m_valueMax = 255;
    int m_hue = 0;
    QPoint m_marker{-1, -1};
};

class ColorSlider : public QSlider {
    Q_OBJECT
public:
    ColorSlider(Qt::Orientation orientation, QWidget* parent = nullptr);

signals:
    void sig_valueChanged(int val, bool update);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // The value of a position on the slider, or -1 outside it.
    int valueAt(const QPoint& pos) const;
};

class ColorHueBar : public QWidget {
    Q_OBJECT
public:
    // The height is the one its owner hands over; the bar keeps its own.
    ColorHueBar(QWidget* parent, int height);

    void setValue(int value);
    int value() const;
    ColorSlider* slider() const { return m_slider; }

signals:
    void sig_valueChanged(int val, bool update);

private:
    ColorSlider* m_slider = nullptr;
};

class ColorChecker : public QWidget {
    Q_OBJECT
public:
    explicit ColorChecker(QWidget* parent = nullptr);
    int cellSize() const { return m_cellSize; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_cellSize = 6;
};

class ColorAlphaBar : public QWidget {
    Q_OBJECT
public:
    explicit ColorAlphaBar(QWidget* parent = nullptr);

    void setColor(const QColor& color);
    QColor color() const;
    void setValue(int value);
    QSlider* slider() const { return m_slider; }
    ColorChecker* checker() const { return m_checker; }

signals:
    void sig_colorChanged(QColor color);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    ColorChecker* m_checker = nullptr;
    QSlider* m_slider = nullptr;
    QColor m_color = Qt::red;
    int m_grooveHeight = 12;
};
