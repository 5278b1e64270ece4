#pragma once
// What crosses between one document and its parse worker. The document lends
// the worker detached copies (never live elements of its tree) and the worker
// sends back the trees and undo composites it built; all of it is recorded
// here until the other side has taken it, so
// - the worker can tell a lent copy from anything else without reading it,
//   and refuses the rest;
// - the GUI thread finds the live element a copy stands for (each node of a
//   lent copy is paired with its live original while the copy is lent);
// - whatever is still on its way when the document goes (a copy the worker
//   never took, a result that never reached its receiver) is freed by the
//   document once its worker has stopped, instead of being leaked.
// Every member may be called from any thread.

#include <QMutex>

#include <map>
#include <set>
#include <vector>

class CSVGElement;
class SVGElementUndoCommand;

class ParseHandover {
public:
    // GUI thread: `copy` is a detached copy of the live `original`, made for
    // the worker; `pairs` maps each node of the copy to its live original.
    void lend(CSVGElement* copy, const std::map<CSVGElement*, CSVGElement*>& pairs);
    // Worker: true, and forgotten here, when `element` was lent and not yet
    // taken; the worker owns it from now on. False for anything else.
    bool takeLent(CSVGElement* element);
    // Worker: true while `element` is a lent copy the worker may read (the
    // document keeps it and frees it when the request is done).
    bool isLent(CSVGElement* element) const;
    // GUI thread: the live original of a node of a lent copy, or null.
    CSVGElement* liveOf(CSVGElement* copyNode) const;
    // GUI thread: forgets those of `copies` that are still lent and returns
    // them for the caller to free.
    std::vector<CSVGElement*> takeBack(const std::vector<CSVGElement*>& copies);

    // Worker: `result` (the root of a tree it built, outside any tree) is
    // about to be emitted to the document.
    void send(CSVGElement* result);
    // GUI thread: `result` arrived; the receiver owns it from now on.
    // Unknown pointers (results a test emitted itself) are ignored.
    void received(CSVGElement* result);
    // The same for undo composites handed back by the worker.
    void sendCommand(SVGElementUndoCommand* command);
    void receivedCommand(SVGElementUndoCommand* command);

    // Everything lent but not taken and sent but not received, forgotten
    // here; the caller frees it.
    std::vector<CSVGElement*> takeAll();
    std::vector<SVGElementUndoCommand*> takeAllCommands();

    int lentCount() const;
    int inFlightCount() const;

private:
    void forget(CSVGElement* copy);

    mutable QMutex m_mutex;
    std::set<CSVGElement*> m_lent;
    std::map<CSVGElement*, std::vector<CSVGElement*>> m_nodesOfCopy;
    std::map<CSVGElement*, CSVGElement*> m_liveOf;
    std::set<CSVGElement*> m_sent;
    std::set<SVGElementUndoCommand*> m_sentCommands;
};
