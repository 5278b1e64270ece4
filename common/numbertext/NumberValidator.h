#pragma once
// What a number field lets a person type: exactly the texts NumberText::parse
// reads (optionally followed by a unit sign such as "%"), so a field never
// takes a text its reader would turn into 0. A text that can still become a
// number ("", "-", "1.234,5" in German) may stand while it is typed but is
// no input: the edit reports no finished input for it, and when Return is
// pressed on it or the edit loses the focus, refused() asks the field to show
// its value again. Any other character (a letter, a digit of another script)
// cannot be typed.
//
// A range and a number of decimals, when set, decide only what the edit
// reports as finished: a number outside them stays typeable and is refused
// like a text that is no number.

#include <QStringList>
#include <QValidator>

#include <limits>

class QLineEdit;

class NumberValidator : public QValidator {
    Q_OBJECT
public:
    // Guards edit: becomes its validator, a child of it. Any number is
    // accepted until setRange or setDecimals.
    explicit NumberValidator(QLineEdit* edit);

    void setRange(double minimum, double maximum);
    double minimum() const { return m_minimum; }
    double maximum() const { return m_maximum; }
    // At most that many digits after the decimal sign; 0 takes whole numbers
    // only (no decimal sign), a negative count any number of digits.
    void setDecimals(int decimals);
    // Signs that may end the text ("%"); read drops them.
    void setUnitSigns(const QStringList& signs);

    // The number a text stands for, unit sign dropped: NumberText::parse of
    // what is left, in the program's language at the time (the default
    // locale, as every reader of typed numbers; not QValidator::locale()). Whether it lies in the range
    // is not asked.
    double read(const QString& text, bool* ok = nullptr) const;

    State validate(QString& input, int& pos) const override;

signals:
    // The edit was left, or Return was pressed on it, holding a text it does
    // not accept; the field should show its value again. Comes after the
    // edit's own handling of that key or focus change.
    void refused();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString withoutUnit(const QString& text) const;
    bool mayBeTyped(const QString& text) const;
    void refuseLater();

    QLineEdit* m_edit = nullptr;
    double m_minimum = -std::numeric_limits<double>::infinity();
    double m_maximum = std::numeric_limits<double>::infinity();
    int m_decimals = -1;
    QStringList m_unitSigns;
};
