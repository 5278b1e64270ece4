// Corners of a large quadrilateral (a page, a card) and its straightening.
#include "RIVadirerAIProcess.h"
#include "RetouchRefusal.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace RIVadirer {

namespace {

using Segment = cv::Vec<int, 4>;
using PointF = cv::Point_<float>;

constexpr double kPi = 3.141592653589793;
constexpr std::size_t kMaxCandidates = 500;

struct Frame {
    int rows;
    int cols;
    double minSide;
    double maxSide;

    template <typename P>
    bool inside(P p) const
    {
        return p.x >= 0 && p.y >= 0 && p.x < cols && p.y < rows;
    }
};

double distance(double ax, double ay, double bx, double by)
{
    return std::hypot(ax - bx, ay - by);
}

double length(const Segment& s)
{
    return distance(s[0], s[1], s[2], s[3]);
}

// Direction of a segment in [0, 2π).
double direction(const Segment& s)
{
    const double dx = s[2] - s[0];
    const double dy = s[3] - s[1];
    const double a = dx == 0.0 ? kPi / 2.0 : std::atan(std::fabs(dy / dx));
    if (dx >= 0.0 && dy >= 0.0)
        return a;
    if (dx < 0.0 && dy >= 0.0)
        return kPi - a;
    if (dx < 0.0)
        return kPi + a;
    return 2.0 * kPi - a;
}

double norm4(const Segment& s)
{
    return std::sqrt(double(s[0]) * s[0] + double(s[1]) * s[1] + double(s[2]) * s[2] + double(s[3]) * s[3]);
}

double dot4(const Segment& a, const Segment& b)
{
    return double(a[0]) * b[0] + double(a[1]) * b[1] + double(a[2]) * b[2] + double(a[3]) * b[3];
}

void removeNoted(std::vector<Segment>& segments, const std::vector<char>& noted)
{
    std::vector<Segment> kept;
    kept.reserve(segments.size());
    for (std::size_t i = 0; i < segments.size(); ++i)
        if (!noted[i])
            kept.push_back(segments[i]);
    segments.swap(kept);
}

// Step: lengthen every segment to the picture's border; short chords go.
void extendToBorder(std::vector<Segment>& segments, const Frame& f)
{
    const Segment borders[4] = {{0, 0, f.cols - 1, 0},
                                {f.cols - 1, 0, f.cols - 1, f.rows - 1},
                                {f.cols - 1, f.rows - 1, 0, f.rows - 1},
                                {0, f.rows - 1, 0, 0}};
    std::vector<Segment> shortChords;
    for (Segment& s : segments) {
        int found = 0;
        cv::Point_<int> ends[2];
        for (const Segment& border : borders) {
            const LineCrossing x = Core::LinesIntersection(s, border);
            if (!x.found || !f.inside(x.point))
                continue;
            ends[found == 0 ? 0 : 1] = x.point;
            ++found;
        }
        if (found < 2)
            continue;
        s = Segment(ends[0].x, ends[0].y, ends[1].x, ends[1].y);
        if (distance(ends[0].x, ends[0].y, ends[1].x, ends[1].y) / f.maxSide < 0.35)
            shortChords.push_back(s);
    }
    for (const Segment& chord : shortChords) {
        const auto it = std::find(segments.begin(), segments.end(), chord);
        if (it != segments.end())
            segments.erase(it);
    }
}

// Step: merge near-duplicates while more than 20 segments remain.
void mergeNearDuplicates(std::vector<Segment>& segments, const Frame& f)
{
    double tolerance = 100.0;
    while (segments.size() > 20) {
        const std::size_t n = segments.size();
        std::vector<char> noted(n, 0);
        for (std::size_t i = 0; i < n; ++i) {
            const Segment& a = segments[i];
            if (length(a) / f.maxSide < 0.35) {
                noted[i] = 1;
                continue;
            }
            for (std::size_t j = i + 1; j < n; ++j) {
                const Segment& b = segments[j];
                const LineCrossing x = Core::LinesIntersection(a, b);
                double d;
                if (!f.inside(x.point)) {
                    d = distance((a[0] + a[2]) / 2.0, (a[1] + a[3]) / 2.0, (b[0] + b[2]) / 2.0, (b[1] + b[3]) / 2.0);
                } else {
                    const double c = dot4(a, b) / (norm4(a) * norm4(b));
                    d = std::acos(std::min(std::max(c, -1.0), 1.0)) * norm4(a);
                }
                const double turn = std::fabs(direction(a) - direction(b)) * 180.0 / kPi;
                if (d < tolerance && turn < 5.0)
                    noted[j] = 1;
            }
        }
        const std::size_t before = segments.size();
        removeNoted(segments, noted);
        if (segments.size() == before) {
            if (segments.size() < 31 || tolerance > 195.0)
                break;
            tolerance += 5.0;
        }
    }
}

// Index (0 or 1) of the segment end nearer to p; the first end on a tie.
int nearerEnd(const Segment& s, cv::Point_<int> p, double& d)
{
    const double d0 = distance(s[0], s[1], p.x, p.y);
    const double d1 = distance(s[2], s[3], p.x, p.y);
    d = d0 <= d1 ? d0 : d1;
    return d0 <= d1 ? 0 : 1;
}

// Step: join ends that nearly meet outside the picture.
void snapEnds(std::vector<Segment>& segments, const Frame& f)
{
    const double s = 0.025 * f.minSide;
    const double g = 0.08 * f.minSide;
    std::vector<char> snapped(segments.size(), 0);
    for (std::size_t i = 0; i < segments.size(); ++i) {
        for (std::size_t j = 0; j < segments.size(); ++j) {
            if (i == j)
                continue;
            const LineCrossing x = Core::LinesIntersection(segments[i], segments[j]);
            if (!x.found || f.inside(x.point))
                continue;
            double di = 0.0, dj = 0.0;
            const int ei = nearerEnd(segments[i], x.point, di);
            const int ej = nearerEnd(segments[j], x.point, dj);
            const double m = std::min(di, dj);
            if (!(m > 0.0 && m <= s) || snapped[i])
                continue;
            Segment& a = segments[i];
            const Segment& b = segments[j];
            if (distance(a[2 * ei], a[2 * ei + 1], b[2 * ej], b[2 * ej + 1]) < g) {
                a[2 * ei] = b[2 * ej];
                a[2 * ei + 1] = b[2 * ej + 1];
                snapped[i] = 1;
            }
        }
    }
}

struct Record {
    Segment segment;
    std::vector<PointF> crossings;
};

std::vector<Record> crossingRecords(const std::vector<Segment>& segments, const Frame& f)
{
    std::vector<Record> records;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        Record r{segments[i], {}};
        for (std::size_t j = 0; j < segments.size(); ++j) {
            if (i == j)
                continue;
            const LineCrossing x = Core::LinesIntersection(segments[i], segments[j]);
            if (!x.found || !f.inside(x.point))
                continue;
            const PointF p(float(x.point.x), float(x.point.y));
            if (std::find(r.crossings.begin(), r.crossings.end(), p) == r.crossings.end())
                r.crossings.push_back(p);
        }
        records.push_back(std::move(r));
    }
    return records;
}

double pointDistance(PointF a, PointF b)
{
    return std::hypot(double(a.x) - b.x, double(a.y) - b.y);
}

// Smallest and largest turning angle, in degrees, of four ordered corners.
void turningAngles(const std::vector<PointF>& p, double& smallest, double& largest)
{
    smallest = 1e9;
    largest = -1e9;
    for (int i = 0; i < 4; ++i) {
        const PointF a = p[std::size_t(i)], b = p[std::size_t((i + 1) % 4)], c = p[std::size_t((i + 2) % 4)];
        const double ux = double(a.x) - b.x, uy = double(a.y) - b.y;
        const double vx = double(b.x) - c.x, vy = double(b.y) - c.y;
        double angle = std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
        if (angle < 0.0)
            angle += 2.0 * kPi;
        angle = angle * 180.0 / kPi;
        smallest = std::min(smallest, angle);
        largest = std::max(largest, angle);
    }
}

struct Candidate {
    std::vector<PointF> corners;  // top-left, top-right, bottom-right, bottom-left
    double area;
};

std::vector<PointF> sortedByXY(std::vector<PointF> p)
{
    std::sort(p.begin(), p.end(), [](PointF a, PointF b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    return p;
}

void evaluateCandidate(std::vector<PointF> p, const Frame& f, std::vector<Candidate>& stored)
{
    float cx = 0.f, cy = 0.f;
    for (const PointF& q : p) {
        cx += q.x;
        cy += q.y;
    }
    cx /= 4.f;
    cy /= 4.f;
    std::stable_sort(p.begin(), p.end(), [cx, cy](PointF a, PointF b) {
        return std::atan2(a.y - cy, a.x - cx) < std::atan2(b.y - cy, b.x - cx);
    });
    std::vector<cv::Point> ints;
    for (const PointF& q : p)
        ints.emplace_back(int(q.x), int(q.y));
    const double area = cv::contourArea(ints);
    const double top = pointDistance(p[0], p[1]);
    const double right = pointDistance(p[1], p[2]);
    const double bottom = pointDistance(p[2], p[3]);
    const double left = pointDistance(p[3], p[0]);
    double smallest = 0.0, largest = 0.0;
    turningAngles(p, smallest, largest);
    const bool accepted = std::min(top, bottom) / std::max(top, bottom) > 0.5
                          && std::min(left, right) / std::max(left, right) > 0.5
                          && std::min(top, bottom) / std::max(left, right) > 0.5
                          && area / (double(f.rows) * f.cols) > 0.2 && smallest > 45.0 && largest < 110.0;
    if (!accepted)
        return;
    const std::vector<PointF> key = sortedByXY(p);
    for (const Candidate& c : stored)
        if (sortedByXY(c.corners) == key)
            return;
    stored.push_back({p, area});
}

// Step: search four crossings that close a plausible quadrilateral.
std::vector<Candidate> searchQuadrilaterals(const std::vector<Record>& records, const Frame& f)
{
    std::vector<Candidate> stored;
    auto through = [&records](PointF p, const Segment& other) {
        std::vector<const Record*> out;
        for (const Record& r : records)
            if (r.segment != other && std::find(r.crossings.begin(), r.crossings.end(), p) != r.crossings.end())
                out.push_back(&r);
        return out;
    };
    auto angleOf = [](const Segment& a, const Segment& b) { return Core::LinesIntersection(a, b).angle; };

    std::vector<PointF> list;
    for (const Record& a : records) {
        for (std::size_t k1 = 0; k1 < a.crossings.size(); ++k1) {
            const PointF p1 = a.crossings[k1];
            for (const Record* b : through(p1, a.segment)) {
                if (angleOf(a.segment, b->segment) < 60)
                    continue;
                list.push_back(p1);
                for (std::size_t k2 = k1 + 1; k2 < a.crossings.size(); ++k2) {
                    const PointF p2 = a.crossings[k2];
                    if (pointDistance(p2, p1) / f.minSide < 0.2)
                        continue;
                    for (const Record* cr : through(p2, a.segment)) {
                        if (angleOf(a.segment, cr->segment) < 60)
                            continue;
                        list.push_back(p2);
                        for (const PointF& p3 : cr->crossings) {
                            if (pointDistance(p3, p2) / f.minSide < 0.2)
                                continue;
                            for (const Record* d : through(p3, cr->segment)) {
                                if (d->segment == a.segment && d->crossings == a.crossings)
                                    continue;
                                if (angleOf(d->segment, cr->segment) < 60)
                                    continue;
                                list.push_back(p3);
                                const LineCrossing x = Core::LinesIntersection(d->segment, b->segment);
                                if (x.found) {
                                    const PointF xp(float(x.point.x), float(x.point.y));
                                    const double m34 = pointDistance(xp, p3) / f.minSide;
                                    if (m34 > 0.1 && x.angle >= 61) {
                                        if (f.inside(x.point)) {
                                            list.push_back(xp);
                                        } else {
                                            const Segment& bs = b->segment;
                                            const bool firstLarger = bs[0] >= bs[2];
                                            const bool wantLarger = !(x.point.x < 0);
                                            const int e = (firstLarger == wantLarger) ? 0 : 1;
                                            const PointF q(static_cast<float>(bs[2 * e]),
                                                           static_cast<float>(bs[2 * e + 1]));
                                            if (length(d->segment) / f.maxSide > 0.4 && m34 > 0.7
                                                && pointDistance(q, xp) / f.maxSide < 0.1)
                                                list.push_back(q);
                                        }
                                    }
                                }
                                if (list.size() == 4)
                                    evaluateCandidate(list, f, stored);
                                list.resize(2);
                            }
                        }
                        list.resize(1);
                    }
                }
                list.clear();
            }
            if (stored.size() > kMaxCandidates)
                return stored;
        }
    }
    return stored;
}

cv::Mat toGrey(const cv::Mat& picture)
{
    if (picture.channels() == 1)
        return picture.clone();
    cv::Mat grey;
    cv::cvtColor(picture, grey, cv::COLOR_BGR2GRAY);
    return grey;
}

bool confirmCandidate(const cv::Mat& source, const Candidate& candidate)
{
    std::vector<cv::Point> polygon;
    for (const PointF& p : candidate.corners)
        polygon.emplace_back(int(p.x), int(p.y));
    const cv::RotatedRect rect = cv::minAreaRect(polygon);

    cv::Mat mask = cv::Mat::zeros(source.size(), CV_8UC1);
    const std::vector<std::vector<cv::Point>> polygons = {polygon};
    cv::fillPoly(mask, polygons, cv::Scalar(255), cv::LINE_8);
    cv::Mat crop = cv::Mat::zeros(source.size(), source.type());
    source.copyTo(crop, mask);

    cv::Mat edges = toGrey(crop);
    cv::GaussianBlur(edges, edges, cv::Size(5, 5), 3.0, 0.0, cv::BORDER_REFLECT_101);
    cv::Canny(edges, edges, 50, 100, 3);
    cv::morphologyEx(edges, edges, cv::MORPH_DILATE, cv::getStructuringElement(cv::MORPH_RECT, cv::Size(3, 3)),
                     cv::Point(-1, -1), 2, cv::BORDER_CONSTANT);

    std::vector<std::vector<cv::Point>> contours;
    cv::findContours(edges, contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
    if (contours.empty())
        return false;
    std::vector<double> boxArea;
    std::vector<std::size_t> order(contours.size());
    for (std::size_t i = 0; i < contours.size(); ++i) {
        const cv::RotatedRect box = cv::minAreaRect(contours[i]);
        boxArea.push_back(double(box.size.width) * box.size.height);
        order[i] = i;
    }
    std::stable_sort(order.begin(), order.end(),
                     [&boxArea](std::size_t a, std::size_t b) { return boxArea[a] > boxArea[b]; });

    const cv::RotatedRect r2 = cv::minAreaRect(contours[order[0]]);
    float w2 = r2.size.width, h2 = r2.size.height;
    if (!(std::fabs(r2.angle - rect.angle) < 90.f))
        std::swap(w2, h2);
    const double ratio = std::min(double(w2) / rect.size.width, double(h2) / rect.size.height);
    double smallest = 0.0, largest = 0.0;
    turningAngles(candidate.corners, smallest, largest);
    return (contours.size() == 1 && ratio > 0.9)
           || (ratio > 0.97 && smallest >= 55.0 && largest < 109.0 && contours.size() < 4);
}

}  // namespace

void AIProcess::VertexDetect(cv::Mat source, Corners& corners)
{
    if (source.empty())
        detail::refuse("AIProcess::VertexDetect", "the picture is empty");
    const Frame f{source.rows, source.cols, double(std::min(source.rows, source.cols)),
                  double(std::max(source.rows, source.cols))};

    cv::Mat prepared = source.clone();
    Core::SetColorLevel(prepared, 120, 1.0f, 205, 0, 255);
    cv::Mat edges = toGrey(prepared);
    cv::GaussianBlur(edges, edges, cv::Size(5, 5), 3.0, 0.0, cv::BORDER_REFLECT_101);
    cv::Canny(edges, edges, 105, 180, 3, false);
    cv::dilate(edges, edges, cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(3, 3)), cv::Point(-1, -1), 1,
               cv::BORDER_CONSTANT, cv::morphologyDefaultBorderValue());

    corners = {PointF(0.f, 0.f), PointF(float(f.cols - 1), 0.f), PointF(float(f.cols - 1), float(f.rows - 1)),
               PointF(0.f, float(f.rows - 1))};

    std::vector<std::vector<cv::Point>> contours;
    cv::findContours(edges.clone(), contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);

    // Contour road: the largest outline that covers more than 30 %.
    double bestArea = 0.0;
    std::vector<cv::Point> best;
    for (const std::vector<cv::Point>& contour : contours) {
        const double area = std::fabs(cv::contourArea(contour));
        if (!(area / (double(f.rows) * f.cols) > 0.3))
            continue;
        std::vector<cv::Point> polygon;
        cv::approxPolyDP(contour, polygon, 0.02 * cv::arcLength(contour, true), true);
        if (area > bestArea) {
            bestArea = area;
            best = polygon;
        }
    }
    if (!best.empty()) {
        std::size_t tl = 0, tr = 0, br = 0, bl = 0;
        for (std::size_t i = 1; i < best.size(); ++i) {
            const cv::Point p = best[i];
            if (p.x + p.y < best[tl].x + best[tl].y)
                tl = i;
            if (p.x - p.y > best[tr].x - best[tr].y)
                tr = i;
            if (p.x + p.y > best[br].x + best[br].y)
                br = i;
            if (p.x - p.y < best[bl].x - best[bl].y)
                bl = i;
        }
        corners = {PointF(best[tl]), PointF(best[tr]), PointF(best[br]), PointF(best[bl])};
        return;
    }

    // Line road.
    const int t = int(0.08 * f.minSide);
    std::vector<Segment> segments;
    if (t > 0) {
        std::vector<cv::Vec4i> found;
        cv::HoughLinesP(edges, found, 1, kPi / 180.0, t, t, 30);
        segments.assign(found.begin(), found.end());
    }
    extendToBorder(segments, f);
    std::stable_sort(segments.begin(), segments.end(), [](const Segment& a, const Segment& b) { return a[0] < b[0]; });
    mergeNearDuplicates(segments, f);
    snapEnds(segments, f);
    std::vector<Candidate> candidates = searchQuadrilaterals(crossingRecords(segments, f), f);
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return float(a.area) > float(b.area); });
    for (const Candidate& c : candidates) {
        if (confirmCandidate(source, c)) {
            corners = c.corners;
            return;
        }
    }
}

void AIProcess::VertexTransform(cv::Mat source, cv::Mat& result, Corners corners)
{
    if (corners.size() < 4)
        detail::refuse("AIProcess::VertexTransform", "needs four corners");
    const PointF p0 = corners[0], p1 = corners[1], p2 = corners[2], p3 = corners[3];
    const int w = int(std::max(pointDistance(p0, p1), pointDistance(p3, p2)));
    const int h = int(std::max(pointDistance(p1, p2), pointDistance(p0, p3)));
    const cv::Point2f from[4] = {p0, p1, p2, p3};
    const cv::Point2f to[4] = {{0.f, 0.f}, {float(w), 0.f}, {float(w), float(h)}, {0.f, float(h)}};
    const cv::Mat transform = cv::getPerspectiveTransform(from, to, cv::DECOMP_LU);
    cv::warpPerspective(source, result, transform, cv::Size(w, h), cv::INTER_CUBIC, cv::BORDER_CONSTANT, cv::Scalar(0));
}

}  // namespace RIVadirer
