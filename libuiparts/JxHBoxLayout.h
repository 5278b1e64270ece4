#pragma once
// Box layout that starts with spacing 0 and zero contents margins.

#include "uiparts_global.h"

#include <QHBoxLayout>

namespace Jxen {

class UIPARTS_EXPORT JxHBoxLayout : public QHBoxLayout {
    Q_OBJECT
public:
    explicit JxHBoxLayout(QWidget* parent = nullptr);
};

}  // namespace Jxen
