#pragma once
// Rounds the corners of straight-edged outlines by a percentage: at 100 each
// corner becomes a quadratic curve that takes half of its shorter edge (two
// neighbouring corners meet in the middle of a short edge); lower values cut
// proportionally less. Subpaths with curves are left out of the result; a
// path with nothing to round comes back unchanged. Roundness below 1 returns
// the input, above 100 acts as 100. Static, no state: any thread.

#include <QPainterPath>
#include <QPolygonF>

class PathRounder {
public:
    PathRounder() = delete;

    static QPainterPath roundCorners(const QPainterPath& path, int roundness);
    // An open polygon keeps its two ends sharp and is closed by a straight
    // line back to its start; vertices next to a repeated point stay sharp.
    static QPainterPath roundPolygon(const QPolygonF& polygon, int roundness);
};
