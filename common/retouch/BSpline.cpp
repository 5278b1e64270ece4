#include "RIVadirerBSpline.h"

#include "RetouchRefusal.h"

#include <string>

namespace RIVadirer {

namespace {

double basis(int i, int k, double u, const std::vector<double>& t)
{
    if (k == 1)
        return (t[size_t(i)] <= u && u < t[size_t(i) + 1]) ? 1.0 : 0.0;
    double d1 = t[size_t(i + k - 1)] - t[size_t(i)];
    double d2 = t[size_t(i + k)] - t[size_t(i) + 1];
    if (d1 == 0.0)
        d1 = 1.0;
    if (d2 == 0.0)
        d2 = 1.0;
    return (u - t[size_t(i)]) / d1 * basis(i, k - 1, u, t) + (t[size_t(i + k)] - u) / d2 * basis(i + 1, k - 1, u, t);
}

void checkBasis(const char* routine, int i, int k, size_t knotCount)
{
    if (k < 1)
        detail::refuse(routine, "order " + std::to_string(k) + " is below 1");
    if (i < 0 || size_t(i) + size_t(k) >= knotCount)
        detail::refuse(routine, "basis " + std::to_string(i) + " of order " + std::to_string(k) + " lies outside "
                                    + std::to_string(knotCount) + " knots");
}

void checkSampling(const char* routine, int k, int steps)
{
    if (k < 1)
        detail::refuse(routine, "order " + std::to_string(k) + " is below 1");
    if (steps < 1)
        detail::refuse(routine, "step count " + std::to_string(steps) + " is below 1");
}

// One curve point: the sum of N[i] · P[i], products in double, sum in float.
cv::Point_<float> sample(const BSpline::Points& control, int k, double u, const std::vector<double>& knots)
{
    cv::Point_<float> p(0.f, 0.f);
    for (int i = 0; i < int(control.size()); ++i) {
        const double n = basis(i, k, u, knots);
        p.x += float(n * double(control[size_t(i)].x));
        p.y += float(n * double(control[size_t(i)].y));
    }
    return p;
}

void sampleClamped(const BSpline::Points& control, BSpline::Points& curve, int k, int steps,
                   const std::vector<double>& knots)
{
    const double step = 1.0 / steps;
    for (double u = 0.0; u < 1.0; u += step)
        curve.push_back(sample(control, k, u, knots));
}

}  // namespace

double BSpline::baseFunction(int i, int k, double u, std::vector<double> knots)
{
    checkBasis("BSpline::baseFunction", i, k, knots.size());
    return basis(i, k, u, knots);
}

std::vector<double> BSpline::u_quasi_uniform(int m, int k)
{
    if (k < 1 || m < 0)
        detail::refuse("BSpline::u_quasi_uniform", "needs an order of at least 1 and at least one control point");
    std::vector<double> knots(size_t(m + k + 1), 0.0);
    if (m >= k) {
        const double step = 1.0 / (m - k + 2);
        double value = 0.0;
        for (int j = k; j <= m; ++j) {
            value += step;
            knots[size_t(j)] = value;
        }
    }
    for (int j = m + 1; j <= m + k; ++j)
        knots[size_t(j)] = 1.0;
    return knots;
}

std::vector<double> BSpline::u_piecewise_B_Spline(int m, int k)
{
    if (k < 1 || m < 0)
        detail::refuse("BSpline::u_piecewise_B_Spline", "needs an order of at least 1 and at least one control point");
    std::vector<double> knots(size_t(m + k + 1), 0.0);
    if (k < 2 || m % (k - 1) != 0)
        return knots;
    const int pieces = m / (k - 1);
    for (int j = m + 1; j <= m + k; ++j)
        knots[size_t(j)] = 1.0;
    for (int b = 1; b < pieces; ++b) {
        const int first = k + (b - 1) * (k - 1);
        for (int j = first; j < first + k - 1; ++j)
            knots[size_t(j)] = double(b) / double(pieces);
    }
    return knots;
}

void BSpline::uniform_spline(Points control, Points& curve, int k, int steps)
{
    checkSampling("BSpline::uniform_spline", k, steps);
    curve.clear();
    const int n = int(control.size());
    if (n == 0)
        return;
    const int count = n + k;
    std::vector<double> knots(static_cast<size_t>(count), 0.0);
    for (int j = 0; j < count; ++j)
        knots[size_t(j)] = double(j) / double(count);
    const double u0 = double(k - 1) / double(count);
    const double u1 = double(n + 1) / double(count);
    if (u1 <= u0)
        return;
    const double step = u1 / steps;
    for (double u = u0; u < u1; u += step)
        curve.push_back(sample(control, k, u, knots));
}

void BSpline::quasi_uniform_spline(Points control, Points& curve, int k, int steps)
{
    checkSampling("BSpline::quasi_uniform_spline", k, steps);
    curve.clear();
    if (control.empty())
        return;
    sampleClamped(control, curve, k, steps, u_quasi_uniform(int(control.size()) - 1, k));
}

void BSpline::piecewise_spline(Points control, Points& curve, int k, int steps)
{
    checkSampling("BSpline::piecewise_spline", k, steps);
    curve.clear();
    if (control.empty())
        return;
    sampleClamped(control, curve, k, steps, u_piecewise_B_Spline(int(control.size()) - 1, k));
}

void BSpline::set_bline_beta(Points& points, double beta)
{
    if (beta == 1.0)
        return;
    for (cv::Point_<float>& p : points) {
        if (p.x + p.y == 255.f)
            continue;
        const float fx = (65025.f * p.x - 65025.f * p.y + 16581375.f) / 130050.f;
        const float fy = (65025.f * p.y - 65025.f * p.x + 16581375.f) / 130050.f;
        p.x = float(fx + beta * (p.x - fx));
        p.y = float(fy + beta * (p.y - fy));
        if (p.y < 0.f)
            p.y = 0.f;
    }
}

}  // namespace RIVadirer
