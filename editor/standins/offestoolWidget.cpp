#include "offestoolWidget.h"

#include <QPointer>

offestoolWidget* offestoolWidget::instance()
{
    static QPointer<offestoolWidget> panel;
    if (!panel)
        panel = new offestoolWidget();
    return panel;
}
