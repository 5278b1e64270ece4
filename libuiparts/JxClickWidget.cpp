#include "JxClickWidget.h"

namespace Jxen {

JxClickWidget::JxClickWidget(QWidget* parent) : QWidget(parent) {}

void JxClickWidget::mousePressEvent(QMouseEvent* event)
{
    emit mousePress();
    QWidget::mousePressEvent(event);
}

}  // namespace Jxen
