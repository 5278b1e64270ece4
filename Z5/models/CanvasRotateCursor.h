#pragma once
// The cursor shown over and while dragging an item's rotate handle: the
// rotation icon (":/canvas/icon/mouse_shape_rotation.svg", 32 x 32, hot spot
// at its centre) turned to the item's angle in steps of 5 degrees. Cursors
// are made once per step and kept for the life of the program.
//
// GUI thread only (plain statics, no locking).

#include <QCursor>

class CanvasRotateCursor {
public:
    CanvasRotateCursor() = delete;

    // The cursor for an angle in degrees; angles that round to the same
    // 5-degree step (qRound(degrees / 5)) share one cursor.
    static QCursor atAngle(double degrees);
    // The step an angle falls in.
    static int keyForAngle(double degrees);
    // How many steps have a cursor made so far.
    static int cachedCount();
};
