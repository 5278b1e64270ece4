#pragma once
// TEMPORARY MINIMAL STAND-IN for the colour tools' colour set widget (preset
// swatches, saturation / value square, hue bar, hex and opacity fields).
// Placeholder: it embeds Qt's own colour dialog (no buttons) as the chooser.
// The size setters are stored and not used; setFont sets the dialog's font;
// setAhpEditEnable shows the dialog's alpha channel; setColor shows a colour
// without emitting; every colour the user picks is sent with
// sig_colorChanged(colour, opacity).

#include <QColor>
#include <QFont>
#include <QWidget>

class QColorDialog;

class ColorSetWidget : public QWidget {
    Q_OBJECT
public:
    explicit ColorSetWidget(QWidget* parent = nullptr);

    void setCanvasHeight(int height) { m_canvasHeight = height; }
    void setColorSize(int width, int height) { m_colorSize = QSize(width, height); }
    void setHsvBarHeight(int height) { m_hsvBarHeight = height; }
    void setBaseLayoutSpacing(int spacing) { m_spacing = spacing; }
    void initWin();
    void setFont(const QFont& font);
    void setAhpEditEnable(bool enable);
    void setColor(const QColor& color, float alpha);

    QColor color() const { return m_color; }
    float alpha() const { return m_alpha; }
    QColorDialog* dialog() const { return m_dialog; }

signals:
    void sig_colorChanged(const QColor& color, float alpha = 1.0);

private:
    QColorDialog* m_dialog = nullptr;
    QColor m_color;
    float m_alpha = 1.0f;
    bool m_alphaEditable = false;
    QSize m_colorSize{20, 20};
    int m_canvasHeight = 117;
    int m_hsvBarHeight = 16;
    int m_spacing = 10;
};
