#include "JxCascadingMenu.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QWidgetAction>

namespace Jxen {

JxCascadingMenu::JxCascadingMenu(QWidget* parent) : QMenu(parent) {}

QWidgetAction* JxCascadingMenu::addTitle(const QString& text, const QIcon& icon)
{
    auto* action = new QWidgetAction(this);
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(4, 4, 4, 4);

    auto* iconLabel = new QLabel(row);
    const QPixmap picture = icon.pixmap(QSize(16, 16), QIcon::Normal, QIcon::Off);
    iconLabel->setPixmap(picture);
    iconLabel->setFixedSize(picture.size());
    layout->addWidget(iconLabel);

    auto* textLabel = new QLabel(text, row);
    textLabel->setStyleSheet(QStringLiteral("font-weight: bold; padding-left: 4px;"));
    layout->addWidget(textLabel);

    action->setDefaultWidget(row);
    addAction(action);
    return action;
}

QAction* JxCascadingMenu::addItem(const QString& text, const QIcon& icon, const std::function<void()>& callback)
{
    auto* action = new QAction(icon, text, this);
    if (callback)
        connect(action, &QAction::triggered, this, [callback] { callback(); });
    addAction(action);
    return action;
}

}  // namespace Jxen
