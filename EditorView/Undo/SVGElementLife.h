#pragma once
// Process-wide record of the elements that are alive. Every element is
// counted from its construction to its destruction. The undo commands and
// the clipboard use the record to decide whether an element they hold
// detached may still be read or freed: ids can repeat (copies keep their
// ids), so an id lookup cannot tell.
//
// An element gets its serial number the first time one is asked for it; it
// is then listed by address until it is destroyed, and an element made
// later at the same address gets a serial of its own when asked. Most
// elements are never asked for one (a load makes them by the ten thousand):
// making and freeing those takes no lock and touches no table.
//
// Elements are made on the GUI thread and on the document's worker thread;
// the count is atomic and the list is guarded by a mutex.

#include <QtGlobal>

#include <atomic>

class CSVGElement;

namespace svgElementLife {

// The record's part of one element, a member of the element base: it
// counts the element while it exists and tells whether it is listed.
class Mark {
public:
    Mark();
    ~Mark();
    Mark(const Mark&) = delete;
    Mark& operator=(const Mark&) = delete;

private:
    friend quint64 serial(const CSVGElement* element);
    friend void died(const CSVGElement* element);
    // Set (under the list's mutex) when the element is listed.
    mutable std::atomic<bool> m_listed{false};
};

// Called by the element base's destructor: the element leaves the list.
void died(const CSVGElement* element);

// The serial of a live element (which this reads); 0 for null.
quint64 serial(const CSVGElement* element);
// How many elements are alive in the process.
int liveCount();
// True when the element at this address is the one that had this serial.
// The address is not read: it may be that of a freed element.
bool isAlive(const CSVGElement* element, quint64 serial);

}  // namespace svgElementLife
