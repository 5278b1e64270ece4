#pragma once
// The process-wide objects of the base library live on the main thread,
// whichever thread asks for them first.

#include <QCoreApplication>
#include <QThread>

namespace Jxen {

// Moves the object to the application's thread (when there is an
// application) and hands it back.
template <typename T>
T* movedToMainThread(T* object)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (app && object->thread() != app->thread())
        object->moveToThread(app->thread());
    return object;
}

}  // namespace Jxen
