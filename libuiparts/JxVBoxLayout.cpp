#include "JxVBoxLayout.h"

namespace Jxen {

JxVBoxLayout::JxVBoxLayout(QWidget* parent) : QVBoxLayout(parent)
{
    setSpacing(0);
    setContentsMargins(0, 0, 0, 0);
}

}  // namespace Jxen
