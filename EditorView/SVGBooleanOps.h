#pragma once
// Boolean operations over many outlines in one pass of the geometry library
// (Clipper), for the merge groups and the layer commands.
//
// Each operand is read with its own fill rule; curves are flattened the way
// QPainterPath's own boolean operations flatten them, so the results cover
// the same area as folding QPainterPath::united / subtracted / intersected
// over the list. Operands whose bounds touch no other operand are passed on
// unchanged (curves kept), as QPainterPath does for disjoint operands.
//
// The results use the odd-even fill rule; holes are contours inside their
// outer contour.

#include <QList>
#include <QPainterPath>

#include <functional>

namespace svgbool {

// Points covered by any operand.
QPainterPath unite(const QList<QPainterPath>& paths);

// Points of the first operand covered by none of the later ones.
QPainterPath subtract(const QList<QPainterPath>& paths);

// Points covered by every operand.
QPainterPath intersect(const QList<QPainterPath>& paths);

// Points covered by an odd number of operands.
QPainterPath exclusive(const QList<QPainterPath>& paths);

// How many boolean operations ran on the application's main (GUI) thread
// since the start: the layer commands run theirs on the worker.
int mainThreadOperations();

// Called at the start of every operation, on the thread that runs it
// (null: none). For diagnostics and tests: a hook that waits holds the
// operation there.
void setOperationHook(std::function<void()> hook);

// The area an outline covers under its own fill rule (curves flattened).
double area(const QPainterPath& path);

}  // namespace svgbool
