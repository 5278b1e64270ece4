#pragma once
// Turning the design's element reports into the make page's element records,
// and the part lists and cut-type queries the mat choice relies on. None of
// these keeps state; all may run on any thread.

#include "ElementInfo.h"

#include <QList>
#include <QStringList>

// The record of one top-level element: its parts with pens by cut type, its
// outline as the canvas draws it (turned by the element's rotation; the
// angle given on the mat starts at 0), corners, centre and a copy of the
// source record. `index` is stored as given.
ELEMENT_INFO initElementInfo(const STRUCT_ELEMENT_DATA& element, int index);
// Turns a record made by initElementInfo back by its element's rotation
// into the element's upright frame (outline, parts and their transforms,
// corners and centre); a record of an unrotated element stays as it is.
void turnUpright(ELEMENT_INFO& info);

// Parts of an attach container (group, distorted group, attach merge),
// nested attach containers opened; any other element gives itself.
QList<STRUCT_ELEMENT_DATA> getAllElementDataByAttach(const STRUCT_ELEMENT_DATA& element);
// Leaf parts of a merge container (group, distorted group, attach or flatten
// merge); any other element gives itself.
QList<STRUCT_ELEMENT_DATA> getAllElementData(const STRUCT_ELEMENT_DATA& element);
// Parts of any group, merged group or distorted group, whatever its merge type.
QList<STRUCT_ELEMENT_DATA> getAllElementDataByMerge(const STRUCT_ELEMENT_DATA& element);

// Distinct cut-type codes of the elements and of the parts of their merge
// containers, in first-seen order (an element without one gives "").
QStringList getCTypeByElementDatas(const QList<STRUCT_ELEMENT_DATA>& elements);
// The elements hold print-then-cut content.
bool hasPCType(const QList<STRUCT_ELEMENT_DATA>& elements);
