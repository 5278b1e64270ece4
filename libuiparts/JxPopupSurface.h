#pragma once
// Pop-up windows (menus, tool tips, tool panels) drawn with round corners
// and soft shadows on a translucent background. Where the screen does not
// composite its windows (an X11 desktop without a compositing manager),
// their translucent parts would come out black. Installed once on the
// application, this filter gives every translucent pop-up window, each time
// it is shown or resized there, a window mask of the part it paints opaque,
// so it takes its own shape without relying on translucency; on a screen
// that composites, the windows stay as they are.
//
// GUI thread only.

#include "uiparts_global.h"

#include <QObject>
#include <QRegion>

class QCoreApplication;
class QWidget;

namespace Jxen {

class UIPARTS_EXPORT JxPopupSurface : public QObject {
    Q_OBJECT
public:
    // Installs the filter on the application once; later calls do nothing.
    static void install(QCoreApplication* application);

    // Whether the window is one the filter shapes: a translucent window of
    // the pop-up, tool tip or tool kind, or a frameless dialog.
    static bool isTranslucentPopup(const QWidget* window);
    // The part of the window it paints at least `minimumAlpha` opaque (by
    // default half), in its own coordinates (its device pixels at `ratio`).
    static QRegion opaqueRegion(QWidget* window, qreal ratio = 1, int minimumAlpha = 128);
    // Masks the window to its opaque part where the screen does not
    // composite, and takes a mask it gave away again where it does.
    static void fit(QWidget* window);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};

}  // namespace Jxen
