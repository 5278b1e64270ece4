#pragma once
// Name input with an embedded clear button; a key refused at the maximum
// length shows a rich tip below the field saying how long a name may be.

#include "uiparts_global.h"

#include <QLineEdit>
#include <QPointer>

namespace Jxen {

class JxButton;

class UIPARTS_EXPORT JxLineEditInputName : public QLineEdit {
    Q_OBJECT
public:
    explicit JxLineEditInputName(QWidget* parent = nullptr);

    void setEnabled(bool enabled);
    JxButton* clearButton() const;

private:
    void onInputRejected();

    QPointer<JxButton> m_clearButton;
};

}  // namespace Jxen
