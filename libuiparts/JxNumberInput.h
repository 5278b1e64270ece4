#pragma once
// Compact stepper for a count between 1 and 99: minus button, a two-digit
// field and plus button in one row 100 x 22. The value is reported through
// sig_numberChanged; setEnabled only emits sig_enableUI, whose handler
// switches the parts.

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
    void onEnableUI(bool enabled);

    int m_value = 1;
    QLineEdit* m_edit = nullptr;
    QPushButton* m_minus = nullptr;
    QPushButton* m_plus = nullptr;
};

}  // namespace Jxen
