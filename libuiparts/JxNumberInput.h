#pragma once
// Compact stepper for a count between 1 and 99: minus button, a two-digit
// field and plus button in one row 100 x 22. The value is reported through
// sig_numberChanged; setEnabled only emits sig_enableUI, whose handler
// switches the parts.
//
// The count is written with the digits of the program's language (the
// default locale: "١٢" in Arabic) and read in those or in Latin digits, even
// mixed as typed after one another; a count typed in Latin digits is written
// in the language's once the field is left or Return is pressed.

#include "uiparts_global.h"

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace Jxen {

class UIPARTS_EXPORT JxNumberInput : public QWidget {
    Q_OBJECT
public:
    explicit JxNumberInput(QWidget* parent = nullptr);

    void setEnabled(bool enabled);

signals:
    void sig_numberChanged(int number);
    void sig_enableUI(bool enabled);

private:
    void onTextChanged(const QString& text);
    void showValue();
    void onEnableUI(bool enabled);

    int m_value = 1;
    QLineEdit* m_edit = nullptr;
    QPushButton* m_minus = nullptr;
    QPushButton* m_plus = nullptr;
};

}  // namespace Jxen
