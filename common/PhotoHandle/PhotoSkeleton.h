#pragma once
// Centre lines of dark line art as one stroked SVG path, for drawing a
// picture with a pen instead of cutting its outlines:
//
//   skeleton   grey ≤ 50 is line → Zhang-Suen thinning → walk of the
//              one-pixel skeleton into point paths → pieces split at sharp
//              bends → one cubic Bézier per piece (gradient descent)
//
// The document:
//   <?xml version="1.0" encoding="UTF-8"?>\n
//   <svg xmlns="http://www.w3.org/2000/svg" version="1.1" viewBox="0 0 W H">\n
//     <path stroke="black" stroke-width="1" fill="none" id="pen_ct_hb" d="…" />\n
//   </svg>\n
// in the picture's pixels, numbers in %g style with six significant digits
// and a "." whatever the locale. No line pixel or no skeleton: "" (no
// document at all).
//
// The walk is iterative (an explicit stack of frames), so long strokes do not
// grow the call stack. Static functions without state; any thread may call.

#include <opencv2/core/mat.hpp>
#include <opencv2/core/types.hpp>

#include <map>
#include <set>
#include <string>
#include <vector>

class PhotoSkeleton {
public:
    PhotoSkeleton() = delete;

    // Row-major order of skeleton points: smaller y first, then smaller x.
    struct PointCompare {
        bool operator()(const cv::Point& a, const cv::Point& b) const { return a.y < b.y || (a.y == b.y && a.x < b.x); }
    };
    using PointSet = std::set<cv::Point, PointCompare>;
    // Each skeleton point's 8-connected skeleton neighbours, in the offset
    // order NW, N, NE, W, E, SW, S, SE.
    using NeighbourTable = std::map<cv::Point, std::vector<cv::Point>, PointCompare>;
    using Path = std::vector<cv::Point>;
    using Curve = std::vector<cv::Point2f>;  // start, first control, second control, end

    // 1, 3 (BGR) or 4 (BGRA) channels of 8 bits.
    static std::string skeleton(const cv::Mat& picture);
    // Zhang-Suen thinning of a 0/255 picture; the outermost rows and columns
    // are never changed.
    static cv::Mat skeletonize(const cv::Mat& binary);
    static std::string skeletonToContinuousPaths(const cv::Mat& skeletonImage);
    // One walk from `start`, appending finished paths (two points or more).
    static void dfsPath(const cv::Point& start, const NeighbourTable& neighbours, PointSet& visited,
                        std::vector<Path>& paths);
    // True when the diagonal step to `candidate` can be made through a
    // straight neighbour of `current`.
    static bool shouldRemoveDiagonal(const cv::Point& current, const cv::Point& candidate,
                                     const std::vector<cv::Point>& neighboursOfCurrent);
    static std::vector<cv::Point2f> pointsToPoint2f(const Path& path);
    static std::vector<Curve> fitMultiBezier(const std::vector<cv::Point2f>& points);
    static std::vector<int> findSegmentPointsImproved(const std::vector<cv::Point2f>& points, int window);
    // Angle (radians) of the least-squares slope of y over x of points
    // first … last; 0 for fewer than three points or a vertical run.
    static float computeSegmentDirection(const std::vector<cv::Point2f>& points, int first, int last);
    // End points fixed, controls moved by gradient descent; empty for fewer
    // than two points.
    static Curve fitBezier(const std::vector<cv::Point2f>& points, int maxIterations, float tolerance);
    static cv::Point2f bezierPoint(const cv::Point2f& p0, const cv::Point2f& p1, const cv::Point2f& p2,
                                   const cv::Point2f& p3, float t);
    // Smallest distance to the curve points at i / samples; the largest
    // finite float for a negative sample count.
    static float pointToBezierDistance(const cv::Point2f& point, const cv::Point2f& p0, const cv::Point2f& p1,
                                       const cv::Point2f& p2, const cv::Point2f& p3, int samples);
    static std::string bezierToSVGPath(const std::vector<Curve>& curves);
};
