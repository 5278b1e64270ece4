#pragma once
// Lets go of an object that may be inside one of its own signals (a dialog
// whose button or close signal is being handled, a timer in its timeout):
// deleting it there pulls it away under the code still running for it and
// under the other receivers of the same signal. Instead it is stopped (a
// timer) or hidden (a widget) at once, deleted from the event loop
// (deleteLater), and the guarded pointer is emptied at once, so nothing after
// the call finds it.

#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace Jxen {

template <typename T>
void deleteLaterAndForget(QPointer<T>& pointer)
{
    T* object = pointer.data();
    pointer = nullptr;
    if (!object)
        return;
    if (auto* timer = qobject_cast<QTimer*>(object))
        timer->stop();
    if (auto* widget = qobject_cast<QWidget*>(object))
        widget->hide();
    object->deleteLater();
}

}  // namespace Jxen
