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
    return createButton(text, parent, config);
}

}  // namespace Jxen
