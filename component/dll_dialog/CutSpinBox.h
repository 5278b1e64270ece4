#pragma once
// A framed numeric field: a validated line edit and painted up / down arrows
// at its right end. The line edit takes a number as NumberText::parse reads
// it (a NumberValidator: optional minus, digits, at most one decimal sign;
// the language's way or the C locale's; a text that is none gives way to the
// value again) and shows the value as the program's language writes it. It keeps value, range, step and decimals itself and
// reports user changes with sig_valueChange (isClick true for an arrow,
// false for an edit). The maximum is 0 until setRange, so the up arrow does
// nothing before. The arrow areas are taken from the arrow picture's place
// at the last paint; before the first paint they start at x 0.

#include <QFrame>
#include <QRectF>

class QLineEdit;

class CutSpinBox : public QFrame {
    Q_OBJECT
public:
    explicit CutSpinBox(QWidget* parent = nullptr);

    void setValue(double value);
    double value() const { return m_value; }
    double currentValue() const;
    void setSingleStep(double step) { m_step = step; }
    void setRange(double minimum, double maximum);
    void setMinimum(double minimum) { m_minimum = minimum; }
    void setDecimals(int decimals) { m_decimals = decimals; }
    void setFont(const QFont& font);

    double singleStep() const { return m_step; }
    double minimum() const { return m_minimum; }
    double maximum() const { return m_maximum; }
    int decimals() const { return m_decimals; }
    QLineEdit* lineEdit() const { return m_lineEdit; }
    QRectF arrowRect() const { return m_arrowRect; }

signals:
    void sig_valueChange(double value, bool isClick);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void onEditingFinished();
    void showValue();

    QLineEdit* m_lineEdit = nullptr;
    double m_value = 0.0;
    double m_step = 1.0;
    double m_minimum = 0.0;
    double m_maximum = 0.0;
    int m_decimals = 1;
    QRectF m_arrowRect;
};
