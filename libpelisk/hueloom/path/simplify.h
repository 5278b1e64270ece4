#pragma once
// Thinning of an integer outline for polygon output: the inward corners of
// one-pixel steps go first, then every point a chord can stand in for within
// the penalty tolerance.

#include "hueloom/path/paths.h"

namespace hueloom::path::simplify {

struct PathSimplify {
    // Penalty a chord may reach: area² ÷ base of the triangle over a skipped
    // point, i.e. base × deviation² ÷ 4.
    static constexpr double kTolerance = 1.0;

    // Drops a point next to a unit step when the turn there is straight, or
    // inward for the walking direction (the neighbours are the input's).
    static paths::PathI32 remove_staircase(const paths::PathI32& path, bool clockwise);
    // Keeps the points needed so that no chord's penalty reaches the tolerance.
    static paths::PathI32 limit_penalties(const paths::PathI32& path);
};

}  // namespace hueloom::path::simplify
