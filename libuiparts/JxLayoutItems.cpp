#include "JxLayoutItems.h"

#include <QLayout>
#include <QWidget>

namespace Jxen {

void deleteLayoutItems(QLayout* layout)
{
    if (!layout)
        return;
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget())
            widget->deleteLater();
        delete item;
    }
}

}  // namespace Jxen
