#pragma once
// Combo box that asks its owner to show the choices (sig_showPopup) instead of
// opening its own list, and carries a second, hidden name string.

#include "uiparts_global.h"

#include <QComboBox>

namespace Jxen {

class UIPARTS_EXPORT JxComboBox : public QComboBox {
    Q_OBJECT
public:
    JxComboBox();

    QString getRealName() const;
    void setRealName(const QString& name);
    void showPopup() override;

signals:
    void sig_showPopup();

private:
    QString m_realName;
};

}  // namespace Jxen
