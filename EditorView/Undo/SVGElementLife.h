#pragma once
// Process-wide record of the elements that are alive. Every element enters
// it when constructed and leaves it when destroyed; each construction gets a
// new serial number, so an address reused by a later element is not taken
// for the element that lived there before. The undo commands use it to
// decide whether an element they hold detached may still be freed: ids can
// repeat (copies keep their ids), so an id lookup cannot tell.
//
// Elements are made on the GUI thread and on the document's worker thread;
// the record is guarded by a mutex.

#include <QtGlobal>

class CSVGElement;

namespace svgElementLife {

// Called by the element base's constructor and destructor.
void born(const CSVGElement* element);
void died(const CSVGElement* element);

// The serial of a live element; 0 when the address holds no live element.
quint64 serial(const CSVGElement* element);
// How many elements are alive in the process.
int liveCount();
// True when the element at this address is the one that had this serial.
bool isAlive(const CSVGElement* element, quint64 serial);

}  // namespace svgElementLife
