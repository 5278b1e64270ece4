#pragma once
// The main program's multi-purpose tool-bar button. The kind given at
// construction decides which children it builds inside itself: icon, text,
// left / right and unit labels, a numeric line edit with up and down
// indicator buttons, a colour badge. One class serves as icon button, menu
// row with a shortcut text, drop-down button with an arrow, inline number
// field with spin arrows and colour-swatch row. It carries the shared rich
// tool tip, a clicked(bool) signal sent 10 ms after a press with its own
// toggle flag, and three integers the canvas tool bar keeps on its curve and
// distortion buttons.
//
// Choices of this implementation:
// - Calls that need a child the kind does not build (setPixmapSize without an
//   icon label, setValue or setValidator without a line edit, setUnitText
//   without a unit label, setRightIconPath without a right label) are ignored
//   with a debug warning.
// - The spin-box fitting counts the unit label while it is not hidden (also
//   before the button is first shown).
// - Finishing an edit with a text that is no number (empty, letters, "nan",
//   "inf") counts as 0 and rewrites the text, so the field never shows a text
//   other than its value's.
// - The tool tip controller keeps a tip until it is hidden (display time 0).

#include <QPushButton>
#include <QSize>
#include <QString>

#include <optional>

class LineEdit;
class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QValidator;
class NumberValidator;

// The button kinds; the numbers are what callers pass. Values without a name
// (2, 4 to 7, 10, 11, 15, 17, 18, 21, 22) get an empty main row.
enum BUTTON_TYPE : int {
    BTN_PLAIN = 0,
    BTN_TEXT_OVER_ICON = 1,
    BTN_ICON_OVER_TEXT = 3,
    BTN_ICON = 8,
    BTN_ICON_TEXT = 9,
    BTN_TEXT_ICON = 12,
    BTN_LEFT_RIGHT_TEXT = 13,
    BTN_TEXT = 14,
    BTN_TEXT_ARROW = 16,
    BTN_SPINBOX = 19,
    BTN_EDIT = 20,
    BTN_UNDERLINE_EDIT = 23,
    BTN_ICON_TEXT_ICON = 24,
    BTN_ICON_COLOR_TEXT = 25,
};

class JxPushButton : public QPushButton {
    Q_OBJECT
public:
    JxPushButton(QWidget* parent, BUTTON_TYPE type);

    BUTTON_TYPE kind() const { return m_type; }

    // Text and pictures.
    // Sets the text label's text and fits the button to it (per kind); without
    // a text label the text goes into the line edit; with neither nothing
    // happens.
    void setText(const QString& text);
    // The text label's text (whole, also where it shows elided), else the
    // line edit's, else the button's own.
    QString getText() const;
    void setLeftText(const QString& text);
    void setRightText(const QString& text);
    void setUnitText(const QString& text);
    void setIconPath(const QString& path);
    QString iconPath() const { return m_iconPath; }
    void setPixmapSize(int width, int height);
    void setRightIconPath(const QString& path, QSize size);
    void setFontSize(int pixelSize);
    void setAlignment(Qt::Alignment alignment);
    void setTextPadding(int left, int top, int right, int bottom);
    void setMainLayoutContentsMargins(int left, int top, int right, int bottom);
    void setMinimumBtnWidth(int width);
    // A text with a drop-down arrow wider than this shows elided, the button
    // keeping this width (0, the default: no bound).
    void setMaximumBtnWidth(int width);
    int maximumBtnWidth() const { return m_maximumBtnWidth; }

    // Numbers (kinds with a line edit).
    void setValue(double value);
    double value() const { return m_value; }
    double currentValue() const;
    void setSingleStep(double step);
    void setRange(double minimum, double maximum);
    void setMinimum(double minimum);
    void setDecimals(int decimals);
    void setLineEdit(bool lineEditMode);
    void setValidator(const QValidator* validator);
    // Lets the line edit take exactly the numbers the field reads: installs a
    // NumberValidator (any number until its range is set) and returns it. A
    // text it refuses gives way to the field's value again; in line-edit mode
    // the owner answers the validator's refused().
    NumberValidator* acceptNumbers();

    // Tool tip: stores the texts the shared tool tip shows.
    void setToolTip(const QString& content, const QString& title, const QString& animation);
    QString tipContent() const { return m_tipContent; }
    QString tipTitle() const { return m_tipTitle; }
    QString tipAnimation() const { return m_tipAnimation; }
    // Asks the shared tool tip to show near the cursor (nothing without content).
    void showTips();
    void hideTips();

    // Values the canvas tool bar keeps on its buttons.
    void setCurvature(int curvature) { m_curvature = curvature; }
    int getCurvature() const { return m_curvature; }
    void setDistortType(int type) { m_distortType = type; }
    int getDistortType() const { return m_distortType; }
    // A negative value is stored as 0.
    void setDistortValue(int value) { m_distortValue = value < 0 ? 0 : value; }
    int getDistortValue() const { return m_distortValue; }

    // Fits a kind-19 button to its text, unit and indicator.
    void updateSpinboxSize();

    // A button that lays out labels of its own asks a layout it sits in
    // for room for them (QPushButton's hints know only its own text).
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The children (null when the kind does not build them).
    QBoxLayout* mainLayout() const;
    QLabel* iconLabel() const { return m_iconLabel; }
    QLabel* textLabel() const { return m_textLabel; }
    QLabel* leftLabel() const { return m_leftLabel; }
    QLabel* rightLabel() const { return m_rightLabel; }
    QLabel* unitLabel() const { return m_unitLabel; }
    QLabel* arrowLabel() const { return m_arrowLabel; }
    QLabel* colorLabel() const { return m_colorLabel; }
    LineEdit* lineEdit() const { return m_lineEdit; }
    QPushButton* upButton() const { return m_upButton; }
    QPushButton* downButton() const { return m_downButton; }

signals:
    void sig_valueChange(double value, bool isClick);
    void hover();
    void leave();
    // Sent 10 ms after a press with the button's own toggle flag, which a
    // checkable button flips at the press (and which follows its checked
    // state, also when the program sets it).
    void clicked(bool checked);
    // Line-edit mode: editing finished with this text.
    void editingFinished(QString text);

public slots:
    void slot_spinboxEditingFinished();
    void slot_addValue();
    void slot_subValue();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildChildren();
    QLabel* newLabel(Qt::Alignment alignment, bool mouseTransparent);
    QLabel* newFixedIconLabel(int size);
    LineEdit* newLineEdit(const QString& styleSheet);
    QPushButton* newIndicator(const QString& iconPath);
    void showIconPicture();
    void fitToText();
    void fitLeftRight();
    void writeValueText(double value);
    // Takes the stepped value (nothing for a refused step).
    void takeStep(std::optional<double> next);
    int layoutSpacing() const;
    QMargins layoutMargins() const;

    BUTTON_TYPE m_type;
    QHBoxLayout* m_mainLayout = nullptr;
    QLabel* m_iconLabel = nullptr;
    QLabel* m_textLabel = nullptr;
    QLabel* m_leftLabel = nullptr;
    QLabel* m_rightLabel = nullptr;
    QLabel* m_unitLabel = nullptr;
    QLabel* m_arrowLabel = nullptr;
    QLabel* m_colorLabel = nullptr;
    LineEdit* m_lineEdit = nullptr;
    QPushButton* m_upButton = nullptr;
    QPushButton* m_downButton = nullptr;

    double m_value = 0.0;
    double m_step = 0.0;
    double m_minimum = 0.0;
    double m_maximum = 0.0;
    int m_decimals = 0;

    QString m_iconPath;
    QSize m_iconSize;

    QString m_tipContent;
    QString m_tipTitle;
    QString m_tipAnimation;

    bool m_lineEditMode = false;
    bool m_toggle = false;

    int m_minimumBtnWidth = 0;
    int m_maximumBtnWidth = 0;
    // The text set, as the text label may show it elided.
    QString m_fullText;
    int m_curvature = 0;
    int m_distortType = -1;
    int m_distortValue = 0;
};
