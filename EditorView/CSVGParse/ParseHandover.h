#pragma once
// The elements crossing between one document and its parse worker. The
// document lends the worker detached copies (never live elements of its
// tree) and the worker sends back the trees it built; both are recorded
// here until the other side has taken them, so
// - the worker can tell a lent copy from anything else without reading it,
//   and refuses the rest;
// - whatever is still on its way when the document goes (a copy the worker
//   never took, a result that never reached its receiver) is freed by the
//   document once its worker has stopped, instead of being leaked.
// Every member may be called from any thread.

#include <QMutex>

#include <set>
#include <vector>

class CSVGElement;

class ParseHandover
{
public:
    // GUI thread: `copy` is a detached copy made for the worker.
    void lend(CSVGElement* copy);
    // Worker: true, and forgotten here, when `element` was lent and not yet
    // taken; the worker owns it from now on. False for anything else.
    bool takeLent(CSVGElement* element);
    // Worker: `result` (the root of a tree it built, outside any tree) is
    // about to be emitted to the document.
    void send(CSVGElement* result);
    // GUI thread: `result` arrived; the receiver owns it from now on.
    // Unknown pointers (results a test emitted itself) are ignored.
    void received(CSVGElement* result);
    // Everything lent but not taken and sent but not received, forgotten
    // here; the caller frees it.
    std::vector<CSVGElement*> takeAll();

    int lentCount() const;
    int inFlightCount() const;

private:
    mutable QMutex m_mutex;
    std::set<CSVGElement*> m_lent;
    std::set<CSVGElement*> m_sent;
};
