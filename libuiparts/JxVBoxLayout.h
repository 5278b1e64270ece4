#pragma once
// Box layout that starts with spacing 0 and zero contents margins.

#include "uiparts_global.h"

#include <QVBoxLayout>

namespace Jxen {

class UIPARTS_EXPORT JxVBoxLayout : public QVBoxLayout {
    Q_OBJECT
public:
    explicit JxVBoxLayout(QWidget* parent = nullptr);
};

}  // namespace Jxen
