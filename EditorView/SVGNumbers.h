#pragma once
// Conversions of numbers that may come from files, where any value can
// stand: the model keeps coordinates in single precision and Qt takes
// integers for sizes, and a number beyond either range must neither turn
// into "inf" in a written text nor be cast (which is undefined).

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

// A number as the model's texts write it: NaN becomes 0 and anything beyond
// the single precision range becomes the nearest limit of that range, so no
// path text or attribute ever holds "inf" or "nan".
inline double svgFinite(double value)
{
    if (std::isnan(value))
        return 0.0;
    const double limit = static_cast<double>(std::numeric_limits<float>::max());
    return std::clamp(value, -limit, limit);
}

// The value truncated toward zero and held within the int range; 0 for NaN.
inline int svgToInt(double value)
{
    if (std::isnan(value))
        return 0;
    const double t = std::trunc(value);
    if (t <= static_cast<double>(INT_MIN))
        return INT_MIN;
    if (t >= static_cast<double>(INT_MAX))
        return INT_MAX;
    return static_cast<int>(t);
}
