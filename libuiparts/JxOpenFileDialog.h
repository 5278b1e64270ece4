#pragma once
// The open dialog for one existing file, shown the way the program shows its
// dialogs: window-modal over the given widget's window, without a local event
// loop. chosen(path) follows once it closes (an empty path when cancelled),
// only while context lives; the dialog deletes itself afterwards. The caller
// keeps the returned pointer guarded (to raise the dialog instead of opening
// a second one, and to delete it when the caller goes first). Its columns
// show whole (showFileColumnsWhole).

#include "uiparts_global.h"

#include <QString>

#include <functional>

class QFileDialog;
class QObject;
class QWidget;

namespace Jxen {

UIPARTS_EXPORT QFileDialog* openFileDialog(QWidget* over, const QString& nameFilter, QObject* context,
                                           std::function<void(const QString& path)> chosen);

// Qt's own file dialog shows its columns whole: the size, the type and the
// date each as wide as what they hold ("878 bytes" rather than "878...tes"),
// the name taking the rest of a dialog at least 800 x 500 px large (the
// screen allowing). Call before the dialog opens. Nothing for a dialog of
// the platform.
UIPARTS_EXPORT void showFileColumnsWhole(QFileDialog* dialog);

}  // namespace Jxen
