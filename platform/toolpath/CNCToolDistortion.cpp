// Distortion of outlines: every piece is sampled, warped and fitted again.
#include "CNCTool.h"

#include "CurveFit.h"
#include "Geometry.h"
#include "PathText.h"
#include "Warp.h"

#include <cmath>

using namespace toolpath;

namespace {

constexpr int kMaxSamples = 4000;

// The piece as a cubic (lines and quadratics raised exactly).
void asCubic(Vec2 start, const PathPiece& piece, Vec2 (&c)[4])
{
    c[0] = start;
    c[3] = piece.end;
    switch (piece.kind) {
    case PathPiece::Line:
        c[1] = start + (piece.end - start) * (1.0 / 3.0);
        c[2] = start + (piece.end - start) * (2.0 / 3.0);
        break;
    case PathPiece::Quadratic:
        c[1] = start + (piece.c1 - start) * (2.0 / 3.0);
        c[2] = piece.end + (piece.c1 - piece.end) * (2.0 / 3.0);
        break;
    case PathPiece::Cubic:
        c[1] = piece.c1;
        c[2] = piece.c2;
        break;
    }
}

// Direction of the curve leaving c[0] (or, reversed, leaving c[3] backwards).
Vec2 startDirection(const Vec2 (&c)[4])
{
    for (int i = 1; i < 4; ++i) {
        if (distance(c[i], c[0]) > 1e-12)
            return c[i] - c[0];
    }
    return {0, 0};
}

Vec2 endDirection(const Vec2 (&c)[4])
{
    for (int i = 2; i >= 0; --i) {
        if (distance(c[i], c[3]) > 1e-12)
            return c[i] - c[3];
    }
    return {0, 0};
}

CNCContourList distortOne(const std::vector<SubPath>& subs, const Warp& warp, double spacing, double tol,
                          PointBudget& budget)
{
    CNCContourList result;
    for (const SubPath& sub : subs) {
        CNCContour contour;
        Vec2 current = sub.start;
        for (const PathPiece& piece : sub.pieces) {
            Vec2 c[4];
            asCubic(current, piece, c);
            current = piece.end;
            if (warp.isIdentity()) {
                contour.push_back({toFitPoint(c[0]), toFitPoint(c[1]), toFitPoint(c[2]), toFitPoint(c[3])});
                continue;
            }
            // Samples dense enough for the curve and for the warp.
            const double hull = distance(c[0], c[1]) + distance(c[1], c[2]) + distance(c[2], c[3]);
            const double m = std::max(length(c[0] - c[1] * 2.0 + c[2]), length(c[1] - c[2] * 2.0 + c[3]));
            const double curveSteps = std::sqrt(0.75 * m / tol);
            const double want = std::max(curveSteps, std::ceil(hull / spacing));
            const int n = std::max(2, budget.take(int(std::clamp(want, 2.0, double(kMaxSamples)))));
            std::vector<Vec2> pts;
            pts.reserve(size_t(n) + 1);
            for (int i = 0; i <= n; ++i)
                pts.push_back(warp.map(i == n ? c[3] : cubicPoint(c[0], c[1], c[2], c[3], double(i) / n)));
            if (distance(pts.front(), pts.back()) == 0.0 && hull == 0.0)
                continue;  // a piece of no length
            const Vec2 t1 = normalized(warp.mapDirection(c[0], startDirection(c)));
            const Vec2 t2 = normalized(warp.mapDirection(c[3], endDirection(c)));
            fitCubics(pts, 0, pts.size() - 1, t1, t2, tol, contour);
        }
        if (!contour.empty())
            result.push_back(std::move(contour));
    }
    return result;
}

}  // namespace

std::vector<CNCContourList> CNCTool::distortionPath(std::vector<std::string> texts, float value, int style)
{
    std::vector<std::vector<SubPath>> read;
    read.reserve(texts.size());
    Box box;
    for (const std::string& text : texts) {
        read.push_back(readPathText(text, CubicOrder::ControlsFirst).subPaths);
        addToBox(read.back(), box);
    }
    const Warp warp(box, double(value), style);
    const double diag = std::hypot(box.width(), box.height());
    const double spacing = std::max(diag / 64.0, 1e-6);
    const double tol = std::clamp(diag * 2e-4, 1e-3, 0.05);

    std::vector<CNCContourList> results;
    results.reserve(read.size());
    PointBudget budget{kPointBudget / 4};
    for (const std::vector<SubPath>& subs : read)
        results.push_back(distortOne(subs, warp, spacing, tol, budget));
    return results;
}
