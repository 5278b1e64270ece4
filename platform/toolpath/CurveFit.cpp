#include "CurveFit.h"

#include <cmath>

namespace toolpath {
namespace {

constexpr int kMaxDepth = 48;
constexpr int kReparameterizations = 4;

Vec2 bez(const Vec2 (&c)[4], double t)
{
    return cubicPoint(c[0], c[1], c[2], c[3], t);
}

// The chord-length parameters of the points from `first` to `last`, written
// into `u` (whose room the levels of the recursion share). `steps[i]` is the
// distance from point i - 1 to point i.
void chordLengths(const std::vector<double>& steps, size_t first, size_t last, std::vector<double>& u)
{
    u.assign(last - first + 1, 0.0);
    for (size_t i = first + 1; i <= last; ++i)
        u[i - first] = u[i - first - 1] + steps[i];
    const double total = u.back();
    for (size_t i = 1; i < u.size(); ++i)
        u[i] = total > 0.0 ? u[i] / total : double(i) / double(u.size() - 1);
    u.back() = 1.0;
}

void generate(const std::vector<Vec2>& pts, size_t first, size_t last, const std::vector<double>& u, Vec2 t1, Vec2 t2,
              Vec2 (&c)[4])
{
    const Vec2 p0 = pts[first], p3 = pts[last];
    double c00 = 0, c01 = 0, c11 = 0, x0 = 0, x1 = 0;
    for (size_t i = 0; i < u.size(); ++i) {
        const double t = u[i], s = 1.0 - t;
        const double b0 = s * s * s, b1 = 3 * s * s * t, b2 = 3 * s * t * t, b3 = t * t * t;
        const Vec2 a1 = t1 * b1, a2 = t2 * b2;
        c00 += dot(a1, a1);
        c01 += dot(a1, a2);
        c11 += dot(a2, a2);
        const Vec2 tmp = pts[first + i] - (p0 * (b0 + b1) + p3 * (b2 + b3));
        x0 += dot(a1, tmp);
        x1 += dot(a2, tmp);
    }
    const double det = c00 * c11 - c01 * c01;
    const double seg = distance(p0, p3);
    double al = 0, ar = 0;
    if (std::fabs(det) > 1e-12 * std::max(1.0, c00 * c11)) {
        al = (x0 * c11 - x1 * c01) / det;
        ar = (c00 * x1 - c01 * x0) / det;
    }
    const double eps = 1e-6 * seg;
    if (!(al > eps) || !(ar > eps) || !std::isfinite(al) || !std::isfinite(ar) || al > 4 * seg || ar > 4 * seg)
        al = ar = seg / 3.0;
    c[0] = p0;
    c[1] = p0 + t1 * al;
    c[2] = p3 + t2 * ar;
    c[3] = p3;
}

double maxError(const std::vector<Vec2>& pts, size_t first, size_t last, const std::vector<double>& u,
                const Vec2 (&c)[4], size_t& split)
{
    double worst = 0.0;
    split = (first + last) / 2;
    for (size_t i = first + 1; i < last; ++i) {
        const Vec2 d = bez(c, u[i - first]) - pts[i];
        const double e = dot(d, d);
        if (e >= worst) {
            worst = e;
            split = i;
        }
    }
    // Check half-way between the points too: a curve that stays near every
    // point may still swing out between two far-apart points. A chord's
    // middle lies off the curve it was cut from by up to the tolerance
    // itself, so the middles are allowed twice the distance.
    for (size_t i = first; i < last; ++i) {
        const Vec2 mid = (pts[i] + pts[i + 1]) * 0.5;
        const Vec2 d = bez(c, 0.5 * (u[i - first] + u[i + 1 - first])) - mid;
        const double e = 0.25 * dot(d, d);
        if (e > worst) {
            worst = e;
            split = i == first ? i + 1 : i;
        }
    }
    if (split <= first)
        split = first + 1;
    if (split >= last)
        split = last - 1;
    return worst;
}

// The control points of a curve's first and second derivatives.
struct Derivatives {
    explicit Derivatives(const Vec2 (&c)[4])
    {
        for (int i = 0; i < 3; ++i)
            d1[i] = (c[i + 1] - c[i]) * 3.0;
        for (int i = 0; i < 2; ++i)
            d2[i] = (d1[i + 1] - d1[i]) * 2.0;
    }
    Vec2 d1[3], d2[2];
};

double newtonRoot(const Vec2 (&c)[4], const Derivatives& d, Vec2 p, double t)
{
    const Vec2 q = bez(c, t);
    const Vec2(&d1)[3] = d.d1;
    const Vec2(&d2)[2] = d.d2;
    const double s = 1.0 - t;
    const Vec2 q1 = d1[0] * (s * s) + d1[1] * (2 * s * t) + d1[2] * (t * t);
    const Vec2 q2 = d2[0] * s + d2[1] * t;
    const double num = dot(q - p, q1);
    const double den = dot(q1, q1) + dot(q - p, q2);
    if (std::fabs(den) < 1e-12)
        return t;
    const double r = t - num / den;
    return std::isfinite(r) ? std::clamp(r, 0.0, 1.0) : t;
}

Vec2 oneSided(const std::vector<Vec2>& pts, size_t from, size_t towards)
{
    return normalized(pts[towards] - pts[from]);
}

void emit(const Vec2 (&c)[4], std::vector<FitCurves::BezierCurve>& out)
{
    out.push_back({toFitPoint(c[0]), toFitPoint(c[1]), toFitPoint(c[2]), toFitPoint(c[3])});
}

void fitRecursive(const std::vector<Vec2>& pts, const std::vector<double>& steps, size_t first, size_t last, Vec2 t1,
                  Vec2 t2, double tol, std::vector<FitCurves::BezierCurve>& out, int depth, std::vector<double>& u)
{
    if (last - first == 1 || depth > kMaxDepth) {
        for (size_t i = first; i < last; ++i)
            out.push_back(straightCubic(pts[i], pts[i + 1]));
        return;
    }
    const double tol2 = tol * tol;
    chordLengths(steps, first, last, u);
    Vec2 c[4];
    generate(pts, first, last, u, t1, t2, c);
    size_t split = first + 1;
    double err = maxError(pts, first, last, u, c, split);
    if (err <= tol2) {
        emit(c, out);
        return;
    }
    if (err <= tol2 * 16.0) {
        for (int k = 0; k < kReparameterizations; ++k) {
            const Derivatives d(c);
            for (size_t i = 1; i + 1 < u.size(); ++i)
                u[i] = newtonRoot(c, d, pts[first + i], u[i]);
            generate(pts, first, last, u, t1, t2, c);
            err = maxError(pts, first, last, u, c, split);
            if (err <= tol2) {
                emit(c, out);
                return;
            }
        }
    }
    Vec2 centre = normalized(pts[split - 1] - pts[split + 1]);
    if (length(centre) == 0.0)
        centre = normalized(pts[split - 1] - pts[split]);
    // The parameters of this level are done with: the next level reuses
    // their room.
    fitRecursive(pts, steps, first, split, t1, centre, tol, out, depth + 1, u);
    fitRecursive(pts, steps, split, last, centre * -1.0, t2, tol, out, depth + 1, u);
}

double turnAngle(Vec2 a, Vec2 b, Vec2 c)
{
    const Vec2 d1 = b - a, d2 = c - b;
    return std::fabs(std::atan2(cross(d1, d2), dot(d1, d2)));
}

}  // namespace

void fitCubics(const std::vector<Vec2>& points, size_t first, size_t last, Vec2 startTangent, Vec2 endTangent,
               double tolerance, std::vector<FitCurves::BezierCurve>& out)
{
    if (last <= first || last >= points.size())
        return;
    if (length(startTangent) == 0.0)
        startTangent = oneSided(points, first, first + 1);
    if (length(endTangent) == 0.0)
        endTangent = oneSided(points, last, last - 1);
    // The distances between neighbours, which every level of the recursion
    // sums again, are measured once.
    std::vector<double> steps(last + 1, 0.0);
    for (size_t i = first + 1; i <= last; ++i)
        steps[i] = distance(points[i], points[i - 1]);
    std::vector<double> parameters;
    parameters.reserve(last - first + 1);
    fitRecursive(points, steps, first, last, startTangent, endTangent, tolerance, out, 0, parameters);
}

std::vector<FitCurves::BezierCurve> fitClosedPolygon(std::vector<Vec2> pts, double tolerance)
{
    std::vector<FitCurves::BezierCurve> out;
    // Drop repeated points and a repeated closing point.
    std::vector<Vec2> clean;
    for (const Vec2& p : pts) {
        if (clean.empty() || distance(clean.back(), p) > 1e-9)
            clean.push_back(p);
    }
    while (clean.size() > 1 && distance(clean.front(), clean.back()) <= 1e-9)
        clean.pop_back();
    const size_t n = clean.size();
    if (n < 2)
        return out;
    if (n == 2) {
        out.push_back(straightCubic(clean[0], clean[1]));
        out.push_back(straightCubic(clean[1], clean[0]));
        return out;
    }
    const auto wrapped = [n](long i) { return static_cast<size_t>(((i % long(n)) + long(n)) % long(n)); };
    auto at = [&](long i) -> const Vec2& { return clean[wrapped(i)]; };
    auto edgeLength = [&](long i) { return distance(at(i), at(i + 1)); };  // edge i: point i -> i+1

    const double cornerAngle = 35.0 * kPi / 180.0;
    // Each vertex's turn and each edge's length, measured once.
    std::vector<double> turns(n), edges(n), curvatures(n);
    for (size_t i = 0; i < n; ++i) {
        turns[i] = turnAngle(at(long(i) - 1), at(long(i)), at(long(i) + 1));
        edges[i] = edgeLength(long(i));
    }
    // Curvature at a vertex: its turn over the mean length of its edges.
    for (size_t v = 0; v < n; ++v) {
        const double l = 0.5 * (edges[wrapped(long(v) - 1)] + edges[v]);
        curvatures[v] = l > 0.0 ? turns[v] / l : 0.0;
    }
    std::vector<char> corner(n, 0), straight(n, 0);  // straight[i]: edge i is a straight run
    for (size_t i = 0; i < n; ++i)
        corner[i] = turns[i] > cornerAngle;
    // An edge is a straight run when the curve beside it, bent on over the
    // edge's length, would leave it by far more than the tolerance: it is no
    // chord of a flattened curve.
    for (size_t i = 0; i < n; ++i) {
        const double l = edges[i];
        const double k = std::max(curvatures[wrapped(long(i) - 1)], curvatures[wrapped(long(i) + 2)]);
        straight[i] = l > 2.0 * tolerance && l * l * k / 8.0 > 8.0 * tolerance;
    }
    std::vector<char> brk(n, 0);
    size_t firstBreak = n;
    for (size_t i = 0; i < n; ++i) {
        brk[i] = corner[i] || straight[i] || straight[(i + n - 1) % n];
        if (brk[i] && firstBreak == n)
            firstBreak = i;
    }

    if (firstBreak == n) {
        // Smooth all round: one run from point 0 back to point 0.
        std::vector<Vec2> ring(clean);
        ring.push_back(clean[0]);
        const Vec2 t = normalized(at(1) - at(-1));
        fitCubics(ring, 0, ring.size() - 1, t, t * -1.0, tolerance, out);
        return out;
    }

    // Rotate so that the chain starts at a break; walk run by run.
    std::vector<Vec2> ring;
    std::vector<char> ringBreak, ringStraight, ringCorner;
    for (size_t k = 0; k <= n; ++k) {
        const size_t i = (firstBreak + k) % n;
        ring.push_back(clean[i]);
        ringBreak.push_back(brk[i]);
        ringStraight.push_back(straight[i]);
        ringCorner.push_back(corner[i]);
    }
    size_t start = 0;
    while (start < n) {
        size_t end = start + 1;
        while (end < n && !ringBreak[end])
            ++end;
        if (end == start + 1 && ringStraight[start]) {
            out.push_back(straightCubic(ring[start], ring[end]));
        } else {
            // Tangent at a break next to a straight edge follows that edge.
            Vec2 t1, t2;
            if (!ringCorner[start] && start > 0 && ringStraight[start - 1])
                t1 = normalized(ring[start] - ring[start - 1]);
            else if (!ringCorner[start] && start == 0 && ringStraight[n - 1])
                t1 = normalized(ring[n] - ring[n - 1]);
            if (!ringCorner[end % n] && ringStraight[end % n])
                t2 = normalized(ring[end] - ring[end + 1 > n ? 1 : end + 1]);
            fitCubics(ring, start, end, t1, t2, tolerance, out);
        }
        start = end;
    }
    return out;
}

}  // namespace toolpath
