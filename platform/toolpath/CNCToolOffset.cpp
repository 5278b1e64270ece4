// Offset of closed outlines: flatten, offset with Clipper, fit cubics again.
#include "CNCTool.h"

#include "CurveFit.h"
#include "Geometry.h"
#include "PathText.h"

#include <polyclipping/clipper.hpp>

#include <cmath>
#include <exception>

using namespace toolpath;

namespace {

// Clipper works on integers: coordinates are scaled by this factor.
constexpr double kScale = 1000.0;

// Flattening and fitting tolerance: fine against the size of the figure,
// between 0.001 and 0.05 units.
double toleranceFor(const Box& box, double distance)
{
    const double size = std::hypot(box.width(), box.height()) + 2.0 * std::fabs(distance);
    return std::clamp(size * 2e-4, 1e-3, 0.05);
}

ClipperLib::IntPoint toInt(Vec2 p)
{
    return ClipperLib::IntPoint(static_cast<ClipperLib::cInt>(std::llround(p.x * kScale)),
                                static_cast<ClipperLib::cInt>(std::llround(p.y * kScale)));
}

Vec2 fromInt(const ClipperLib::IntPoint& p)
{
    return {double(p.X) / kScale, double(p.Y) / kScale};
}

double spanOf(const ClipperLib::IntPoint& a, const ClipperLib::IntPoint& b)
{
    return distance(fromInt(a), fromInt(b));
}

CNCContourList offsetOne(const ReadResult& read, double dist, bool roundCorners, bool outerOnly)
{
    CNCContourList result;
    if (read.subPaths.empty())
        return result;
    Box box;
    addToBox(read.subPaths, box);
    const double tol = toleranceFor(box, dist);

    ClipperLib::Paths closed, open;
    PointBudget budget{kPointBudget / 4};
    for (const SubPath& sub : read.subPaths) {
        ClipperLib::Path path;
        for (const Vec2& p : flattenSubPath(sub, tol * 0.25, false, &budget)) {
            const ClipperLib::IntPoint q = toInt(p);
            if (path.empty() || !(path.back() == q))
                path.push_back(q);
        }
        if (path.size() > 1 && path.front() == path.back())
            path.pop_back();
        if (path.size() < 2)
            continue;
        // A sub-path that encloses no area is a line: it is offset as a band.
        const double area = std::fabs(ClipperLib::Area(path)) / (kScale * kScale);
        double extent = 0.0;
        for (size_t i = 1; i < path.size(); ++i)
            extent = std::max(extent, spanOf(path[0], path[i]));
        if (path.size() >= 3 && area > 1e-6 * std::max(1.0, extent * extent))
            closed.push_back(std::move(path));
        else
            open.push_back(std::move(path));
    }

    ClipperLib::Paths unionResult;
    if (!closed.empty()) {
        ClipperLib::Clipper clipper;
        clipper.AddPaths(closed, ClipperLib::ptSubject, true);
        clipper.Execute(ClipperLib::ctUnion, unionResult, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd);
    }

    ClipperLib::ClipperOffset offset(2.0, 0.0);
    const double delta = dist * kScale;
    // Round joins within the tolerance, but never more than a few hundred
    // steps per turn however large the distance.
    offset.ArcTolerance = std::max(tol * 0.25 * kScale, std::fabs(delta) * 5e-5);
    const ClipperLib::JoinType join = roundCorners ? ClipperLib::jtRound : ClipperLib::jtMiter;
    offset.AddPaths(unionResult, join, ClipperLib::etClosedPolygon);
    if (dist > 0.0)
        offset.AddPaths(open, join, roundCorners ? ClipperLib::etOpenRound : ClipperLib::etOpenSquare);
    ClipperLib::PolyTree tree;
    offset.Execute(tree, delta);

    for (ClipperLib::PolyNode* node = tree.GetFirst(); node; node = node->GetNext()) {
        if (outerOnly && node->IsHole())
            continue;
        // Drop the points that add nothing within the tolerance, such as the
        // tiny round joins at every vertex of a flattened curve, so that the
        // fit sees evenly spread points and true straight edges.
        ClipperLib::Path contourPath;
        ClipperLib::CleanPolygon(node->Contour, contourPath, tol * 0.5 * kScale);
        if (contourPath.size() < 3)
            contourPath = node->Contour;
        std::vector<Vec2> pts;
        pts.reserve(contourPath.size());
        for (const ClipperLib::IntPoint& p : contourPath)
            pts.push_back(fromInt(p));
        CNCContour contour = fitClosedPolygon(std::move(pts), tol * 0.5);
        if (!contour.empty())
            result.push_back(std::move(contour));
    }
    return result;
}

// The contours of each outline, read by `read`.
template <class Outline, class Read>
std::vector<CNCContourList> offsetEach(const std::vector<Outline>& outlines, float distance, bool roundCorners,
                                       bool outerOnly, Read&& read)
{
    const double d = std::isfinite(distance) ? std::clamp(double(distance), -kMaxCoordinate, kMaxCoordinate) : 0.0;
    std::vector<CNCContourList> results;
    results.reserve(outlines.size());
    for (const Outline& outline : outlines) {
        try {
            results.push_back(offsetOne(read(outline), d, roundCorners, outerOnly));
        } catch (const std::exception&) {
            // Clipper refuses coordinates beyond its range; the reader keeps
            // them far below it, so this is a last guard only.
            results.emplace_back();
        }
    }
    return results;
}

}  // namespace

std::vector<CNCContourList> CNCTool::pathOffset(std::vector<std::string> texts, float distance, bool roundCorners,
                                                bool outerOnly)
{
    return offsetEach(texts, distance, roundCorners, outerOnly,
                      [](const std::string& text) { return readPathText(text, CubicOrder::ControlsFirst); });
}

std::vector<CNCContourList> CNCTool::outlineOffset(const std::vector<CNCOutline>& outlines, float distance,
                                                   bool roundCorners, bool outerOnly)
{
    return offsetEach(outlines, distance, roundCorners, outerOnly, &readOutline);
}
