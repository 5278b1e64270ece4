#pragma once
// Small geometry helpers shared by the tool-path calls (internal).

#include "PathText.h"
#include "ToolPathTypes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace toolpath {

// Rounds to the nearest integer point, halves away from zero, clamped to int32.
inline int32_t roundCoordinate(double v)
{
    if (!(v == v))
        return 0;
    const double r = std::round(v);
    return static_cast<int32_t>(std::clamp(r, -2147483647.0, 2147483647.0));
}

inline CNCPoint toCNCPoint(Vec2 p) { return {roundCoordinate(p.x), roundCoordinate(p.y)}; }

}  // namespace toolpath
