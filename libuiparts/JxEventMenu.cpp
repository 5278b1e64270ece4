#include "JxEventMenu.h"

namespace Jxen {

JxEventMenu::JxEventMenu(QWidget* parent) : QMenu(parent)
{
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setContentsMargins(2, 18, 0, 18);
}

void JxEventMenu::showEvent(QShowEvent* event)
{
    emit sig_showMenu();
    QWidget::showEvent(event);
}

void JxEventMenu::hideEvent(QHideEvent* event)
{
    emit sig_hideMenu();
    QMenu::hideEvent(event);
}

}  // namespace Jxen
