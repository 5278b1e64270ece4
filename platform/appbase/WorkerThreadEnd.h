#pragma once
// The end of a worker thread whose owner goes away (or no longer wants it):
// endWorkerThread() asks the thread's event loop to quit and waits for it at
// most boundMs. A thread still busy after that (a step in hand that does not
// look at interruption) is let go instead of waited for without end: it is
// taken from its parent, so that the parent's destruction does not delete a
// running thread (which ends the program), and it deletes itself once its
// step is over and it has finished. Whatever lives in the thread goes the way
// its owner arranged (usually finished -> deleteLater); its answers must not
// reach the owner any more, so the owner disconnects them or guards them.
//
// Returns true when the thread had ended (or never ran) within the bound,
// false when it was let go; a thread let go is reported once as a warning
// naming `what`. A bound of 0 does not wait at all. Call it on the thread
// that owns the QThread object (normally the GUI thread), never on the worker
// thread itself.

class QThread;

namespace Jxen {

bool endWorkerThread(QThread* thread, unsigned long boundMs, const char* what);

}  // namespace Jxen
