#include "hueloom/path/bezier.h"

#include <algorithm>
#include <cmath>

namespace hueloom::path::bezier {

namespace {

using point::PointF64;

constexpr int kReparametrisations = 4;

double dot(const PointF64& a, const PointF64& b)
{
    return a.x * b.x + a.y * b.y;
}

PointF64 normalised(const PointF64& v)
{
    const double length = v.norm();
    return length > 0.0 ? v / length : PointF64{};
}

// Unit direction from points[from] towards the first point that differs
// from it, walking by `step`; zero when there is none.
PointF64 tangent(const std::vector<PointF64>& d, std::size_t from, std::size_t first, std::size_t last, int step)
{
    for (std::ptrdiff_t i = std::ptrdiff_t(from) + step; i >= std::ptrdiff_t(first) && i <= std::ptrdiff_t(last);
         i += step)
        if (d[std::size_t(i)] != d[from])
            return normalised(d[std::size_t(i)] - d[from]);
    return {};
}

double b0(double u)
{
    return (1 - u) * (1 - u) * (1 - u);
}
double b1(double u)
{
    return 3 * u * (1 - u) * (1 - u);
}
double b2(double u)
{
    return 3 * u * u * (1 - u);
}
double b3(double u)
{
    return u * u * u;
}

// Points along the end tangents a third of the chord away.
Curve straight_guess(const PointF64& start, const PointF64& end, const PointF64& t1, const PointF64& t2)
{
    const double third = (end - start).norm() / 3.0;
    return Curve{start, start + t1 * third, end + t2 * third, end};
}

Curve generate(const std::vector<PointF64>& d, std::size_t first, std::size_t last, const std::vector<double>& u,
               const PointF64& t1, const PointF64& t2)
{
    double c00 = 0, c01 = 0, c11 = 0, x0 = 0, x1 = 0;
    const PointF64& start = d[first];
    const PointF64& end = d[last];
    for (std::size_t i = 0; i < u.size(); ++i) {
        const PointF64 a1 = t1 * b1(u[i]);
        const PointF64 a2 = t2 * b2(u[i]);
        c00 += dot(a1, a1);
        c01 += dot(a1, a2);
        c11 += dot(a2, a2);
        const PointF64 tmp = d[first + i] - (start * (b0(u[i]) + b1(u[i])) + end * (b2(u[i]) + b3(u[i])));
        x0 += dot(a1, tmp);
        x1 += dot(a2, tmp);
    }
    const double det = c00 * c11 - c01 * c01;
    const double alpha1 = det != 0.0 ? (x0 * c11 - x1 * c01) / det : 0.0;
    const double alpha2 = det != 0.0 ? (c00 * x1 - c01 * x0) / det : 0.0;
    const double chord = (end - start).norm();
    const double epsilon = 1.0e-6 * chord;
    if (det == 0.0 || !(alpha1 >= epsilon) || !(alpha2 >= epsilon))
        return straight_guess(start, end, t1, t2);
    return Curve{start, start + t1 * alpha1, end + t2 * alpha2, end};
}

std::vector<double> chord_parameters(const std::vector<PointF64>& d, std::size_t first, std::size_t last)
{
    std::vector<double> u(last - first + 1, 0.0);
    for (std::size_t i = first + 1; i <= last; ++i)
        u[i - first] = u[i - first - 1] + (d[i] - d[i - 1]).norm();
    const double total = u.back();
    for (double& value : u)
        value = total > 0.0 ? value / total : 0.0;
    return u;
}

// Largest squared distance between the points and the curve at their
// parameters, and where it is (never at the ends).
double max_error(const std::vector<PointF64>& d, std::size_t first, std::size_t last, const Curve& curve,
                 const std::vector<double>& u, std::size_t& split)
{
    split = first + (last - first + 1) / 2;
    double worst = 0.0;
    for (std::size_t i = first + 1; i < last; ++i) {
        const PointF64 diff = evaluate(curve, u[i - first]) - d[i];
        const double dist = dot(diff, diff);
        if (dist >= worst) {
            worst = dist;
            split = i;
        }
    }
    split = std::clamp(split, first + 1, last - 1);
    return worst;
}

double newton_step(const Curve& q, const PointF64& p, double u)
{
    const PointF64 q1[3] = {(q[1] - q[0]) * 3.0, (q[2] - q[1]) * 3.0, (q[3] - q[2]) * 3.0};
    const PointF64 q2[2] = {(q1[1] - q1[0]) * 2.0, (q1[2] - q1[1]) * 2.0};
    const PointF64 qu = evaluate(q, u);
    const double v = 1 - u;
    const PointF64 q1u = q1[0] * (v * v) + q1[1] * (2 * u * v) + q1[2] * (u * u);
    const PointF64 q2u = q2[0] * v + q2[1] * u;
    const double numerator = dot(qu - p, q1u);
    const double denominator = dot(q1u, q1u) + dot(qu - p, q2u);
    if (denominator == 0.0 || !std::isfinite(denominator))
        return u;
    const double next = u - numerator / denominator;
    return std::isfinite(next) ? next : u;
}

void fit_cubic(const std::vector<PointF64>& d, std::size_t first, std::size_t last, const PointF64& t1,
               const PointF64& t2, double error, std::size_t most, std::vector<Curve>& out)
{
    if (out.size() >= most)
        return;
    if (last - first + 1 == 2) {
        out.push_back(straight_guess(d[first], d[last], t1, t2));
        return;
    }
    std::vector<double> u = chord_parameters(d, first, last);
    Curve curve = generate(d, first, last, u, t1, t2);
    std::size_t split = first;
    double worst = max_error(d, first, last, curve, u, split);
    if (worst < error) {
        out.push_back(curve);
        return;
    }
    if (worst < error * 4.0) {
        for (int round = 0; round < kReparametrisations; ++round) {
            for (std::size_t i = first; i <= last; ++i)
                u[i - first] = newton_step(curve, d[i], u[i - first]);
            curve = generate(d, first, last, u, t1, t2);
            worst = max_error(d, first, last, curve, u, split);
            if (worst < error) {
                out.push_back(curve);
                return;
            }
        }
    }
    PointF64 centre = normalised(d[split - 1] - d[split + 1]);
    if (centre == PointF64{})
        centre = normalised(PointF64{-(d[split + 1] - d[split - 1]).y, (d[split + 1] - d[split - 1]).x});
    fit_cubic(d, first, split, t1, centre, error, most, out);
    fit_cubic(d, split, last, -centre, t2, error, most, out);
}

}  // namespace

PointF64 evaluate(const Curve& c, double t)
{
    return c[0] * b0(t) + c[1] * b1(t) + c[2] * b2(t) + c[3] * b3(t);
}

std::vector<Curve> fit_curve(const std::vector<PointF64>& points, double error, std::size_t most)
{
    std::vector<Curve> out;
    if (points.size() < 2 || most == 0)
        return out;
    const std::size_t last = points.size() - 1;
    const PointF64 t1 = tangent(points, 0, 0, last, +1);
    if (t1 == PointF64{}) {
        // Every point is the same.
        out.push_back(Curve{points[0], points[0], points[0], points[0]});
        return out;
    }
    const PointF64 t2 = tangent(points, last, 0, last, -1);
    fit_cubic(points, 0, last, t1, t2, error, most, out);
    return out;
}

}  // namespace hueloom::path::bezier
