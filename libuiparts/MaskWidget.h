#pragma once
// Translucent black veil over its parent that swallows presses, releases and
// moves, so the window behind cannot be used while a panel is shown on it.
// The caller gives it its geometry; closing it deletes it.

#include "uiparts_global.h"

#include <QWidget>

namespace Jxen {

class UIPARTS_EXPORT MaskWidget : public QWidget {
    Q_OBJECT
public:
    explicit MaskWidget(QWidget* parent = nullptr);

    // Closes (and so deletes) the veil the first time; later calls do nothing.
    void safeClose();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool m_closing = false;
};

}  // namespace Jxen
