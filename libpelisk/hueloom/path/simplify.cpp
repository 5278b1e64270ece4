#include "hueloom/path/simplify.h"

#include <cmath>
#include <cstdlib>

namespace hueloom::path::simplify {

paths::PathI32 PathSimplify::remove_staircase(const paths::PathI32& input, bool clockwise)
{
    const auto& p = input.path;
    paths::PathI32 out;
    const std::size_t n = p.size();
    if (n == 0)
        return out;
    out.add(p[0]);
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const point::PointI32& prev = p[i - 1];
        const point::PointI32& here = p[i];
        const point::PointI32& next = p[i + 1];
        const std::int64_t to_prev =
            std::llabs(std::int64_t(here.x) - prev.x) + std::llabs(std::int64_t(here.y) - prev.y);
        const std::int64_t to_next =
            std::llabs(std::int64_t(here.x) - next.x) + std::llabs(std::int64_t(here.y) - next.y);
        if (to_prev != 1 && to_next != 1) {
            out.add(here);
            continue;
        }
        // Cross product in 64 bits: the pixel coordinates fit 32 bits, their
        // products do not.
        const std::int64_t k = (std::int64_t(here.x) - prev.x) * (std::int64_t(next.y) - prev.y)
                               - (std::int64_t(here.y) - prev.y) * (std::int64_t(next.x) - prev.x);
        const bool drop = k == 0 || (k < 0 && clockwise) || (k > 0 && !clockwise);
        if (!drop)
            out.add(here);
    }
    if (n > 1)
        out.add(p[n - 1]);
    return out;
}

namespace {

double distance(const point::PointI32& a, const point::PointI32& b)
{
    const double dx = double(a.x) - double(b.x);
    const double dy = double(a.y) - double(b.y);
    return std::sqrt(dx * dx + dy * dy);
}

// Largest area² ÷ base over the points between `from` and `to`; results that
// are not numbers (a zero base) do not count.
double chord_penalty(const std::vector<point::PointI32>& p, std::size_t from, std::size_t to)
{
    double worst = 0.0;
    const double c = distance(p[to], p[from]);
    for (std::size_t j = from + 1; j < to; ++j) {
        const double a = distance(p[from], p[j]);
        const double b = distance(p[j], p[to]);
        const double s = (a + b + c) * 0.5;
        const double area = std::sqrt(s * (s - a) * (s - b) * (s - c));
        const double penalty = area * area / c;
        if (!std::isnan(penalty) && penalty > worst)
            worst = penalty;
    }
    return worst;
}

}  // namespace

paths::PathI32 PathSimplify::limit_penalties(const paths::PathI32& input)
{
    const auto& p = input.path;
    paths::PathI32 out;
    const std::size_t n = p.size();
    if (n == 0)
        return out;
    std::size_t last = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (i == 0) {
            out.add(p[0]);
            last = 0;
        } else if (i == last + 1) {
            continue;
        } else if (chord_penalty(p, last, i) >= kTolerance) {
            out.add(p[i - 1]);
            last = i - 1;
        }
        if (i == n - 1)
            out.add(p[n - 1]);
    }
    return out;
}

}  // namespace hueloom::path::simplify
