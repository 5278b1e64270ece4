#pragma once
// Repaints a widget whole after it has painted only a part of itself at a
// device pixel ratio that is no whole number (a scale of 1.25, or the 100 dpi
// of a virtual display). A Qt Quick widget drawn in software updates the
// rectangles its scene changed, in logical pixels; at such a ratio the
// device pixels along their edges can be left out and keep what was shown
// before, such as the outlines of cards that are gone. The whole repaint
// that follows each partial one leaves nothing behind; at whole ratios
// nothing changes.

#include "uiparts_global.h"

#include <QObject>

class QWidget;

namespace Jxen {

class UIPARTS_EXPORT JxWholeRepaint : public QObject {
    Q_OBJECT
public:
    // Watches the widget for as long as it lives; a second call adds nothing.
    static void install(QWidget* widget);
    // Whether the widget is watched.
    static bool isInstalled(const QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit JxWholeRepaint(QWidget* widget);
};

}  // namespace Jxen
