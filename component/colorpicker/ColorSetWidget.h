#pragma once
// The colour picker panel the colour tools embed (the colour workbench, the
// pen style list) and the mat cards' new-mat pop-up configures for itself:
// 28 preset swatches, the saturation / value square with its hue bar, a
// preview swatch, a hex field and an opacity field that stays hidden unless
// the owner enables it. Every colour the user settles on leaves through
// sig_colorChanged(colour, alpha); setColor shows a colour without a signal.
//
// Built in two steps: the constructor stores the defaults, the size setters
// change them, initWin builds the children (black at 100 %).
//
// Choices of this implementation: while the panel writes its own fields it
// ignores the square's and the hex field's signals (a flag per connection),
// so a drag refreshes the texts and reports once, at its release.

#include <QColor>
#include <QFont>
#include <QList>
#include <QSize>
#include <QWidget>

class ColorHueBar;
class ColorSVCanvas;
class CutPushButton;
class JxPushButton;
class NumberValidator;
class QButtonGroup;
class QGridLayout;
class QLabel;

class ColorSetWidget : public QWidget {
    Q_OBJECT
public:
    explicit ColorSetWidget(QWidget* parent = nullptr);

    // Take effect at initWin.
    void setColorSize(int width, int height) { m_colorSize = QSize(width, height); }
    void setCanvasHeight(int height) { m_canvasHeight = height; }
    void setHsvBarHeight(int height) { m_hsvBarHeight = height; }
    void setBaseLayoutSpacing(int spacing) { m_baseSpacing = spacing; }
    void initWin();

    // Both do nothing before initWin.
    void setFont(const QFont& font);
    void setAhpEditEnable(bool enable);

    void setColor(const QColor& color, float alpha);
    // Shows the colour in the hex field and the preview only.
    void setActiveColor(const QColor& color);

    QColor color() const { return m_color; }
    float alpha() const { return m_alpha; }

    // The parts (null before initWin).
    ColorSVCanvas* square() const { return m_square; }
    ColorHueBar* hueBar() const { return m_hueBar; }
    JxPushButton* hexField() const { return m_hexField; }
    JxPushButton* opacityField() const { return m_opacityField; }
    QLabel* preview() const { return m_preview; }
    QList<CutPushButton*> swatches() const { return m_swatches; }

    // The preset palette, in the order of the grid.
    static QStringList paletteColors();

signals:
    void sig_colorChanged(const QColor& color, float alpha = 1.0);

private slots:
    void slot_colorDisplay(QColor color, bool update);
    void slot_colorEdit(QString text);

private:
    void onSwatchPressed(CutPushButton* swatch);
    void onOpacityEdited(const QString& text);
    // The whole percentage an opacity text stands for, within 0 to 100; the
    // one the field last held when the text is no number.
    int opacityOf(const QString& text) const;
    void showTexts(const QColor& color);
    void setPreview(const QColor& color);

    ColorSVCanvas* m_square = nullptr;
    ColorHueBar* m_hueBar = nullptr;
    QGridLayout* m_presetGrid = nullptr;
    QLabel* m_preview = nullptr;
    JxPushButton* m_hexField = nullptr;
    JxPushButton* m_opacityField = nullptr;
    NumberValidator* m_opacityValidator = nullptr;
    // The opacity the field last showed or took, in percent.
    int m_opacityPercent = 100;
    QButtonGroup* m_swatchGroup = nullptr;
    QList<CutPushButton*> m_swatches;
    QColor m_color;
    float m_alpha = 1.0f;
    QSize m_colorSize{20, 20};
    int m_canvasHeight = 117;
    int m_hsvBarHeight = 16;
    int m_baseSpacing = 10;
    bool m_squareSuspended = false;
    bool m_hexSuspended = false;
};
