#include "PhotoSkeleton.h"

#include "SvgNumberText.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

// NW, N, NE, W, E, SW, S, SE (y grows downwards): already row-major.
const cv::Point kNeighbourOffsets[8] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};

bool contains(const std::vector<cv::Point>& list, const cv::Point& p)
{
    return std::find(list.begin(), list.end(), p) != list.end();
}

// One Zhang-Suen sub-iteration: marks on `marker` every deletable pixel of
// `work` as it stands, then deletes them; true when something was deleted.
bool thinningStep(cv::Mat& work, bool first)
{
    cv::Mat marker = cv::Mat::zeros(work.size(), CV_8UC1);
    bool deleted = false;
    for (int r = 1; r < work.rows - 1; ++r) {
        const uchar* above = work.ptr<uchar>(r - 1);
        const uchar* row = work.ptr<uchar>(r);
        const uchar* below = work.ptr<uchar>(r + 1);
        for (int c = 1; c < work.cols - 1; ++c) {
            if (row[c] == 0)
                continue;
            const int p2 = above[c], p3 = above[c + 1], p4 = row[c + 1], p5 = below[c + 1];
            const int p6 = below[c], p7 = below[c - 1], p8 = row[c - 1], p9 = above[c - 1];
            const int ring[9] = {p2, p3, p4, p5, p6, p7, p8, p9, p2};
            int a = 0;
            int b = 0;
            for (int i = 0; i < 8; ++i) {
                if (ring[i] == 0 && ring[i + 1] == 255)
                    ++a;
                if (ring[i] == 255)
                    ++b;
            }
            if (a != 1 || b < 2 || b > 6)
                continue;
            const bool m1 = first ? (p2 == 0 || p4 == 0 || p6 == 0) : (p2 == 0 || p4 == 0 || p8 == 0);
            const bool m2 = first ? (p4 == 0 || p6 == 0 || p8 == 0) : (p2 == 0 || p6 == 0 || p8 == 0);
            if (m1 && m2) {
                marker.at<uchar>(r, c) = 1;
                deleted = true;
            }
        }
    }
    if (deleted)
        work.setTo(0, marker);
    return deleted;
}

// The end of a walked path: closes loops, joins the stroke onto the start of
// an earlier path beside its end, draws a lone pixel as a one-pixel stroke.
void finishPath(PhotoSkeleton::Path path, bool restart, const PhotoSkeleton::NeighbourTable& neighbours,
                std::vector<PhotoSkeleton::Path>& paths)
{
    const size_t n = path.size();
    if (n >= 2) {
        const std::vector<cv::Point>& around = neighbours.at(path.back());
        if (contains(around, path.front())) {
            path.push_back(path.front());
        } else {
            for (const PhotoSkeleton::Path& earlier : paths) {
                if (earlier.empty())
                    continue;
                const cv::Point f = earlier.front();
                if (f != path[n - 2] && f != path.front() && contains(around, f)) {
                    path.push_back(f);
                    break;
                }
            }
        }
        paths.push_back(std::move(path));
    } else if (n == 1 && !restart) {
        path.push_back(cv::Point(path.front().x, path.front().y + 1));
        paths.push_back(std::move(path));
    }
}

}  // namespace

std::string PhotoSkeleton::skeleton(const cv::Mat& picture)
{
    cv::Mat grey;
    if (picture.channels() == 3)
        cv::cvtColor(picture, grey, cv::COLOR_BGR2GRAY);
    else if (picture.channels() == 4)
        cv::cvtColor(picture, grey, cv::COLOR_BGRA2GRAY);
    else
        grey = picture.clone();
    cv::Mat binary;
    cv::threshold(grey, binary, 50, 255, cv::THRESH_BINARY_INV);
    return skeletonToContinuousPaths(skeletonize(binary));
}

cv::Mat PhotoSkeleton::skeletonize(const cv::Mat& binary)
{
    cv::Mat work = binary.clone();
    bool changed = true;
    while (changed) {
        changed = false;
        if (thinningStep(work, true))
            changed = true;
        if (thinningStep(work, false))
            changed = true;
    }
    return work.clone();
}

std::string PhotoSkeleton::skeletonToContinuousPaths(const cv::Mat& skeletonImage)
{
    std::vector<cv::Point> points;
    for (int y = 0; y < skeletonImage.rows; ++y) {
        const uchar* row = skeletonImage.ptr<uchar>(y);
        for (int x = 0; x < skeletonImage.cols; ++x)
            if (row[x] != 0)
                points.emplace_back(x, y);
    }
    if (points.empty())
        return std::string();

    const PointSet all(points.begin(), points.end());
    NeighbourTable neighbours;
    std::vector<cv::Point> ends;
    for (const cv::Point& p : points) {
        std::vector<cv::Point>& list = neighbours[p];
        for (const cv::Point& offset : kNeighbourOffsets)
            if (all.count(p + offset))
                list.push_back(p + offset);
        if (list.size() == 1)
            ends.push_back(p);
    }

    PointSet visited;
    std::vector<Path> paths;
    for (const cv::Point& p : ends)
        if (!visited.count(p))
            dfsPath(p, neighbours, visited, paths);
    for (const cv::Point& p : points)
        if (!visited.count(p))
            dfsPath(p, neighbours, visited, paths);

    std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" viewBox=\"0 0 ";
    photohandle::appendInteger(text, skeletonImage.cols);
    text += ' ';
    photohandle::appendInteger(text, skeletonImage.rows);
    text += "\">\n  <path stroke=\"black\" stroke-width=\"1\" fill=\"none\" id=\"pen_ct_hb\" d=\"";
    for (const Path& path : paths) {
        text += bezierToSVGPath(fitMultiBezier(pointsToPoint2f(path)));
        text += ' ';
    }
    text += "  \" />\n</svg>\n";
    return text;
}

void PhotoSkeleton::dfsPath(const cv::Point& start, const NeighbourTable& neighbours, PointSet& visited,
                            std::vector<Path>& paths)
{
    struct Frame {
        cv::Point current;
        cv::Point previous;
        Path path;
        bool restart;
    };
    const cv::Point none(-1, -1);
    std::vector<Frame> stack;
    stack.push_back({start, none, {start}, false});
    visited.insert(start);

    while (!stack.empty()) {
        Frame& top = stack.back();
        const cv::Point cur = top.current;
        const std::vector<cv::Point>& around = neighbours.at(cur);

        std::vector<cv::Point> straight;
        std::vector<cv::Point> diagonal;
        bool anyCandidate = false;
        for (const cv::Point& n : around) {
            if (n == top.previous || visited.count(n))
                continue;
            anyCandidate = true;
            if (n.x == cur.x || n.y == cur.y)
                straight.push_back(n);
            else if (!shouldRemoveDiagonal(cur, n, around))
                diagonal.push_back(n);
        }
        if (!anyCandidate) {
            Frame done = std::move(top);
            stack.pop_back();
            finishPath(std::move(done.path), done.restart, neighbours, paths);
            continue;
        }
        std::vector<cv::Point> next = std::move(straight);
        next.insert(next.end(), diagonal.begin(), diagonal.end());
        if (next.empty()) {
            stack.pop_back();  // every step goes through a straight neighbour: nothing to keep
            continue;
        }
        if (next.size() == 1) {
            top.previous = cur;
            top.current = next.front();
            top.path.push_back(next.front());
            top.restart = false;
            visited.insert(next.front());
            continue;
        }
        // A junction: the path so far ends here, every branch starts here.
        if (top.path.size() >= 2)
            paths.push_back(std::move(top.path));
        stack.pop_back();
        for (size_t k = next.size() - 1; k >= 1; --k)
            stack.push_back({cur, none, {cur}, true});
        stack.push_back({next.front(), cur, {cur, next.front()}, false});
        visited.insert(next.front());
    }
}

bool PhotoSkeleton::shouldRemoveDiagonal(const cv::Point& current, const cv::Point& candidate,
                                         const std::vector<cv::Point>& neighboursOfCurrent)
{
    return contains(neighboursOfCurrent, cv::Point(candidate.x, current.y))
           || contains(neighboursOfCurrent, cv::Point(current.x, candidate.y));
}

std::vector<cv::Point2f> PhotoSkeleton::pointsToPoint2f(const Path& path)
{
    std::vector<cv::Point2f> out;
    out.reserve(path.size());
    for (const cv::Point& p : path)
        out.emplace_back(float(p.x), float(p.y));
    return out;
}

std::vector<PhotoSkeleton::Curve> PhotoSkeleton::fitMultiBezier(const std::vector<cv::Point2f>& points)
{
    std::vector<Curve> curves;
    const std::vector<int> bounds = findSegmentPointsImproved(points, 10);
    for (size_t i = 0; i + 1 < bounds.size(); ++i) {
        const std::vector<cv::Point2f> piece(points.begin() + bounds[i], points.begin() + bounds[i + 1] + 1);
        curves.push_back(fitBezier(piece, 100, 0.01f));
    }
    return curves;
}

std::vector<int> PhotoSkeleton::findSegmentPointsImproved(const std::vector<cv::Point2f>& points, int window)
{
    const int n = int(points.size());
    if (n < 10 || window >= n - window)
        return {0, n - 1};

    const float pi = float(CV_PI);
    std::vector<float> changes;
    for (int i = window; i <= n - window - 1; ++i) {
        const float backward = computeSegmentDirection(points, i - window, i);
        const float forward = computeSegmentDirection(points, i, i + window);
        float change = std::fabs(backward - forward);
        if (change > pi)
            change = 2 * pi - change;
        changes.push_back(change);
    }
    float sum = 0;
    float largest = 0;
    for (float c : changes) {
        sum += c;
        largest = std::max(largest, c);
    }
    const float mean = sum / float(changes.size());
    const float threshold = std::min(std::max(1.5f * mean, 0.4f * largest), 0.8f);
    const int minGap = window >= 4 ? window : 3;

    std::vector<int> bounds{0};
    int last = 0;
    for (size_t k = 0; k < changes.size(); ++k) {
        const int i = window + int(k);
        if (changes[k] > threshold && i - last >= minGap) {
            bounds.push_back(i);
            last = i;
        }
    }
    if (last != n - 1) {
        if ((n - 1) - last < minGap)
            bounds.back() = n - 1;
        else
            bounds.push_back(n - 1);
    }
    return bounds;
}

float PhotoSkeleton::computeSegmentDirection(const std::vector<cv::Point2f>& points, int first, int last)
{
    if (last - first < 2)
        return 0.0f;
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    const double m = last - first + 1;
    for (int i = first; i <= last; ++i) {
        const double x = points[size_t(i)].x;
        const double y = points[size_t(i)].y;
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    const double denominator = m * sxx - sx * sx;
    if (std::fabs(denominator) < 1e-6)
        return 0.0f;
    return float(std::atan2((m * sxy - sx * sy) / denominator, 1.0));
}

PhotoSkeleton::Curve PhotoSkeleton::fitBezier(const std::vector<cv::Point2f>& points, int maxIterations,
                                              float tolerance)
{
    const size_t n = points.size();
    if (n < 2)
        return {};
    const cv::Point2f p0 = points.front();
    const cv::Point2f p3 = points.back();
    const float d = float(cv::norm(p3 - p0)) / 3.0f;
    cv::Point2f t1 = points[1] - p0;
    cv::Point2f t2 = p3 - points[n - 2];
    float len1 = float(cv::norm(t1));
    float len2 = float(cv::norm(t2));
    if (!(len1 > 0))
        len1 = 1;
    if (!(len2 > 0))
        len2 = 1;
    t1 /= len1;
    t2 /= len2;
    cv::Point2f p1 = p0 + d * t1;
    cv::Point2f p2 = p3 - d * t2;

    constexpr int kSamples = 20;
    for (int iteration = 0; iteration < maxIterations; ++iteration) {
        float error = 0;
        cv::Point2f g1(0, 0);
        cv::Point2f g2(0, 0);
        for (const cv::Point2f& p : points) {
            float best = FLT_MAX;
            float bestT = 0;
            cv::Point2f bestB;
            for (int i = 0; i <= kSamples; ++i) {
                const float t = float(i) / kSamples;
                const cv::Point2f b = bezierPoint(p0, p1, p2, p3, t);
                const float distance = float(cv::norm(b - p));
                if (distance < best) {
                    best = distance;
                    bestT = t;
                    bestB = b;
                }
            }
            error += best;
            const float u = 1 - bestT;
            g1 += (bestB - p) * (3 * bestT * u * u);
            g2 += (bestB - p) * (3 * bestT * bestT * u);
        }
        p1 -= 0.01f * g1;
        p2 -= 0.01f * g2;
        if (error / float(n) < tolerance)
            break;
    }
    return {p0, p1, p2, p3};
}

cv::Point2f PhotoSkeleton::bezierPoint(const cv::Point2f& p0, const cv::Point2f& p1, const cv::Point2f& p2,
                                       const cv::Point2f& p3, float t)
{
    const float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

float PhotoSkeleton::pointToBezierDistance(const cv::Point2f& point, const cv::Point2f& p0, const cv::Point2f& p1,
                                           const cv::Point2f& p2, const cv::Point2f& p3, int samples)
{
    if (samples < 0)
        return FLT_MAX;
    float best = FLT_MAX;
    for (int i = 0; i <= samples; ++i) {
        // No samples between the ends: the start point alone.
        const float t = samples == 0 ? 0.0f : float(i) / float(samples);
        best = std::min(best, float(cv::norm(bezierPoint(p0, p1, p2, p3, t) - point)));
    }
    return best;
}

std::string PhotoSkeleton::bezierToSVGPath(const std::vector<Curve>& curves)
{
    if (curves.empty() || curves.front().empty())
        return std::string();
    std::string text = "M ";
    const auto pair = [&text](const cv::Point2f& p) {
        photohandle::appendNumber(text, p.x);
        text += ',';
        photohandle::appendNumber(text, p.y);
    };
    pair(curves.front().front());
    for (const Curve& curve : curves) {
        if (curve.size() != 4)
            continue;
        text += " C ";
        pair(curve[1]);
        text += ' ';
        pair(curve[2]);
        text += ' ';
        pair(curve[3]);
    }
    return text;
}
