#pragma once
// B-spline curves through a short list of control points, and the scaling of
// tone-curve points towards or away from the diagonal x + y = 255.
//
// Refusals (std::invalid_argument, nothing written): an order k below 1, a
// sampling step count below 1, and basis indices outside the knot vector.

#include <opencv2/core.hpp>

#include <vector>

namespace RIVadirer {

class BSpline {
public:
    using Points = std::vector<cv::Point_<float>>;

    // Cox-de Boor basis N(i, k) at u; zero denominators count as 1.
    static double baseFunction(int i, int k, double u, std::vector<double> knots);
    // Clamped knot vectors of m + k + 1 values for m + 1 control points.
    static std::vector<double> u_quasi_uniform(int m, int k);
    static std::vector<double> u_piecewise_B_Spline(int m, int k);

    // Each clears the curve and fills it with samples; u never reaches the
    // end of its range, so the last control point of a clamped curve is not
    // sampled. No control points give an empty curve.
    static void uniform_spline(Points control, Points& curve, int k, int steps);
    static void quasi_uniform_spline(Points control, Points& curve, int k, int steps);
    static void piecewise_spline(Points control, Points& curve, int k, int steps);

    // Moves every point so that its distance from x + y = 255 becomes beta
    // times the old one; y is raised to 0 when it falls below (x is free).
    static void set_bline_beta(Points& points, double beta);
};

}  // namespace RIVadirer
