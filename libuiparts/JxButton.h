#pragma once
// Push button with hover / press feedback through its overall opacity
// (enter 0.8, press 0.5, leave 1.0) and a pointing-hand cursor while enabled.

#include "uiparts_global.h"

#include <QPushButton>

namespace Jxen {

class UIPARTS_EXPORT JxButton : public QPushButton {
    Q_OBJECT
public:
    explicit JxButton(QWidget* parent = nullptr);
    explicit JxButton(const QString& text, QWidget* parent = nullptr);

    // Stores the flag that the feedback rules follow, then enables the widget.
    void setEnabled(bool enabled);
    // Switches the opacity effects off for good.
    void disableOverallTransparency();
    // Applies a new opacity effect unless the effects are off.
    void setOverallTransparency(double opacity);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    bool m_enabled = true;
    bool m_effectsOff = false;
};

}  // namespace Jxen
