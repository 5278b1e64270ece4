#include "JxHBoxLayout.h"

namespace Jxen {

JxHBoxLayout::JxHBoxLayout(QWidget* parent) : QHBoxLayout(parent)
{
    setSpacing(0);
    setContentsMargins(0, 0, 0, 0);
}

}  // namespace Jxen
