#include "MaskHelper.h"

#include "MaskBinder.h"
#include "MaskWidget.h"

#include <QVBoxLayout>

namespace Jxen {

MaskWidget* MaskHelper::showWithMask(QWidget* parent, QWidget* content)
{
    if (!parent || !content)
        return nullptr;
    auto* mask = new MaskWidget(parent);
    mask->show();
    mask->raise();
    content->raise();
    content->show();
    new MaskBinder(content, mask);
    return mask;
}

MaskWidget* MaskHelper::showWithMaskLayout(QWidget* parent, QWidget* content)
{
    if (!parent || !content)
        return nullptr;
    auto* mask = new MaskWidget(parent);
    auto* layout = new QVBoxLayout(mask);
    layout->setAlignment(Qt::AlignCenter);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    mask->show();
    mask->raise();
    new MaskBinder(content, mask);
    return mask;
}

}  // namespace Jxen
