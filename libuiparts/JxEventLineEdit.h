#pragma once
// Line edit that reports focus changes and double clicks as signals (emitted
// before the base class handles the event).

#include "uiparts_global.h"

#include <QLineEdit>

namespace Jxen {

class UIPARTS_EXPORT JxEventLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit JxEventLineEdit(QWidget* parent = nullptr);

signals:
    void doubleClick();
    void focusIn();
    void focusOut();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace Jxen
