#pragma once
// PlainLook: what a shape of plain paint puts on the canvas (see
// CSVGElementShape::plainLook).

#include <QBrush>
#include <QPainterPath>
#include <QPen>

// What a shape of plain paint puts on the canvas: its outline, filled with
// one brush (or not filled) and stroked with one pen. Two equal looks draw
// the same pixels.
struct PlainLook {
    bool drawn = false;  // false: the shape draws nothing
    QPainterPath path;
    QBrush fill{Qt::NoBrush};
    QPen pen;

    bool operator==(const PlainLook& other) const
    {
        return drawn == other.drawn && (!drawn || (fill == other.fill && pen == other.pen && path == other.path));
    }
};
