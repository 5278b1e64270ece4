#include "hueloom/path/smooth.h"

#include "hueloom/path/bezier.h"

#include <cmath>

namespace hueloom::path::smooth {

namespace {

using point::PointF64;

constexpr double kPi = 3.141592653589793;
constexpr double kEpsilon = 2.220446049250313e-16;

// Turn at distinct point i of a closed path (the last point repeats the first).
template <typename T>
double turn_at(const std::vector<point::Point2<T>>& p, std::size_t i)
{
    const std::size_t n = p.size() - 1;
    const std::size_t prev = i == 0 ? n - 1 : i - 1;
    const std::size_t next = i + 1 == n ? 0 : i + 1;
    const PointF64 here = p[i].template to<double>();
    const PointF64 before = p[prev].template to<double>();
    const PointF64 after = p[next].template to<double>();
    return turn(direction(here - before), direction(after - here));
}

}  // namespace

double direction(const PointF64& v)
{
    const double length = v.norm();
    const double angle = std::acos(v.x / length);
    return std::signbit(v.y / length) ? -angle : angle;
}

double turn(double a, double b)
{
    double t = (b < a ? b + 2 * kPi : b) - a;
    if (t > kPi)
        t -= 2 * kPi;
    return t;
}

std::vector<bool> SubdivideSmooth::find_corners(const paths::PathI32& path, double threshold)
{
    std::vector<bool> corners;
    if (path.len() < 2)
        return corners;
    const std::size_t n = path.len() - 1;
    corners.resize(n);
    for (std::size_t i = 0; i < n; ++i)
        corners[i] = threshold <= std::fabs(turn_at(path.path, i));
    return corners;
}

SubdivideSmooth::Subdivided SubdivideSmooth::subdivide_keep_corners(const paths::PathF64& path,
                                                                    const std::vector<bool>& corners,
                                                                    double outset_ratio, double segment_length)
{
    Subdivided out;
    const auto& p = path.path;
    if (p.size() < 2)
        return Subdivided{path, corners, true};
    const std::size_t n = p.size() - 1;
    for (std::size_t i = 0; i < n; ++i) {
        out.path.add(p[i]);
        out.corners.push_back(corners[i]);
        const std::size_t j = (i + 1) % n;
        const PointF64& a = p[i];
        const PointF64& b = p[j];
        const double d = (a - b).norm();
        if (d <= segment_length)
            continue;
        std::size_t prev = i == 0 ? n - 1 : i - 1;
        std::size_t next = j + 1 == n ? 0 : j + 1;
        if ((p[prev] - a).norm() / d >= 2 || (p[next] - b).norm() / d >= 2)
            continue;
        if (corners[i])
            prev = i;
        if (corners[j])
            next = j;
        if (prev == i && next == j)
            continue;
        const PointF64 mid = (a + b) * 0.5;
        const PointF64 m = mid - (p[prev] + p[next]) * 0.5;
        const double length = m.norm();
        const double t = length / outset_ratio;
        const PointF64 q = t < kEpsilon ? mid : mid + (m / length) * t;
        out.path.add(q);
        out.corners.push_back(false);
        if ((a - q).norm() > segment_length || (b - q).norm() > segment_length)
            out.can_stop = false;
    }
    out.path.add(out.path.path.front());
    return out;
}

std::vector<bool> SubdivideSmooth::find_splice_points(const paths::PathF64& path, double threshold)
{
    std::vector<bool> splices;
    if (path.len() < 2)
        return splices;
    const std::size_t n = path.len() - 1;
    splices.assign(n, false);
    double d = turn_at(path.path, 0);
    splices[0] = threshold <= std::fabs(d);
    double accumulated = splices[0] ? 0.0 : d;
    bool negative = std::signbit(d);
    for (std::size_t i = 1; i < n; ++i) {
        d = turn_at(path.path, i);
        if (std::signbit(d) != negative) {
            splices[i] = true;
            negative = std::signbit(d);
        }
        accumulated += d;
        if (threshold <= std::fabs(accumulated))
            splices[i] = true;
        if (splices[i])
            accumulated = 0.0;
    }
    return splices;
}

std::array<PointF64, 4> SubdivideSmooth::fit_points_with_bezier(const std::vector<PointF64>& points)
{
    const std::vector<bezier::Curve> curves = bezier::fit_curve(points, kFitError, 1);
    if (curves.empty())
        return {};
    const PointF64 first = points.front();
    const PointF64 last = points.back();
    PointF64 c1 = curves.front()[1];
    PointF64 c2 = curves.front()[2];
    // A twisted control polygon (the two control legs bend opposite ways) is
    // straightened.
    const double d1 = turn(direction(first - last), direction(c1 - first));
    const double d2 = turn(direction(c1 - first), direction(c2 - c1));
    if (std::signbit(d1) != std::signbit(d2)) {
        const PointF64 v = c1 - first;
        const PointF64 e = last - c2;
        const PointF64 f = first - c2;
        const double den = v.x * e.y - v.y * e.x;
        const double num = f.y * e.x - f.x * e.y;
        if (den > 1e-7) {
            c1 = c2 = first + v * (num / den);
        } else if (v.x * f.y - v.y * f.x <= 1e-7 && num <= 1e-7) {
            c1 = c2 = (c1 + c2) * 0.5;
        }
    }
    return {first, c1, c2, last};
}

}  // namespace hueloom::path::smooth

namespace hueloom::path::paths {

namespace {

constexpr std::size_t kMostSmoothedPoints = std::size_t(1) << 22;

}  // namespace

template <>
Result<Path<double>> Path<std::int32_t>::smooth(const Path<std::int32_t>& path, double corner_threshold,
                                                double outset_ratio, double segment_length,
                                                std::uint64_t max_iterations)
{
    if (max_iterations == 0)
        return error("assertion failed: max_iterations > 0");
    using smooth::SubdivideSmooth;
    std::vector<bool> corners = SubdivideSmooth::find_corners(path, corner_threshold);
    PathF64 current;
    for (const point::PointI32& p : path.path)
        current.add(p.to<double>());
    for (std::uint64_t pass = 0; pass < max_iterations; ++pass) {
        // A pass at most doubles the points; a segment length near 0 would
        // double them until memory runs out.
        if (current.len() > kMostSmoothedPoints / 2)
            return error("outline too detailed to smooth: segment length too small");
        SubdivideSmooth::Subdivided next =
            SubdivideSmooth::subdivide_keep_corners(current, corners, outset_ratio, segment_length);
        current = std::move(next.path);
        corners = std::move(next.corners);
        if (next.can_stop)
            break;
    }
    return current;
}

}  // namespace hueloom::path::paths
