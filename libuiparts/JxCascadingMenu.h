#pragma once
// A menu with a bold title row (icon and text) and items bound to callbacks.

#include "uiparts_global.h"

#include <QMenu>

#include <functional>

class QWidgetAction;

namespace Jxen {

class UIPARTS_EXPORT JxCascadingMenu : public QMenu {
    Q_OBJECT
public:
    explicit JxCascadingMenu(QWidget* parent = nullptr);

    // A non-clickable row: the icon's 16 x 16 picture and the text in bold.
    QWidgetAction* addTitle(const QString& text, const QIcon& icon);
    // An item that calls the callback when triggered (nothing when empty).
    QAction* addItem(const QString& text, const QIcon& icon, const std::function<void()>& callback);
};

}  // namespace Jxen
