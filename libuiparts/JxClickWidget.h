#pragma once
// A plain widget that reports every mouse press as a signal.

#include "uiparts_global.h"

#include <QWidget>

namespace Jxen {

class UIPARTS_EXPORT JxClickWidget : public QWidget {
    Q_OBJECT
public:
    explicit JxClickWidget(QWidget* parent = nullptr);

signals:
    void mousePress();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace Jxen
