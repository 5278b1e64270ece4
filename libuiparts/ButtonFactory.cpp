#include "ButtonFactory.h"

#include <QPushButton>

namespace Jxen {

QPushButton* ButtonFactory::createButton(const QString& text, QWidget* parent, const BtnConfig& config)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(config.objectName);
    button->setFixedHeight(config.height);
    button->setMinimumWidth(config.minWidth);
    button->setCursor(config.cursorShape);
    return button;
}

QPushButton* ButtonFactory::createCalibrateBtn(const QString& text, QWidget* parent, const QString& objectName)
{
    BtnConfig config;
    config.height = 36;
    config.minWidth = 100;
    config.cursorShape = Qt::PointingHandCursor;
    config.objectName = objectName;
    QPushButton* button = createButton(text, parent, config);
    // Only the padding: colours, border and corners stay those of the
    // application's style for the object name.
    button->setStyleSheet(QStringLiteral("padding-left: 16px; padding-right: 16px;"));
    return button;
}

}  // namespace Jxen
