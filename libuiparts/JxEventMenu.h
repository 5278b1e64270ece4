#pragma once
// A menu that announces its showing and hiding and always shows tool tips.

#include "uiparts_global.h"

#include <QMenu>

namespace Jxen {

class UIPARTS_EXPORT JxEventMenu : public QMenu {
    Q_OBJECT
public:
    explicit JxEventMenu(QWidget* parent = nullptr);

signals:
    void sig_showMenu();
    void sig_hideMenu();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
};

}  // namespace Jxen
