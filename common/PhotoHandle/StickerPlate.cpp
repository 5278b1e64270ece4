// The plate and grid-border detection of StickerIdentifier.

#include "StickerIdentifier.h"

#include "DorvikLog.h"
#include "RIVadirerCore.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <stdexcept>

namespace {

constexpr int kInset = 40;
constexpr float kStandardLow = 0.6208601f;
constexpr float kStandardHigh = 0.68086004f;
constexpr float kNarrowLow = 0.3643662f;
constexpr float kNarrowHigh = 0.4243662f;

// Grey copy of a 1, 3 or 4 channel picture; empty for other channel counts.
cv::Mat greyOf(const cv::Mat& picture)
{
    cv::Mat grey;
    if (picture.channels() == 1)
        grey = picture.clone();
    else if (picture.channels() == 3)
        cv::cvtColor(picture, grey, cv::COLOR_BGR2GRAY);
    else if (picture.channels() == 4)
        cv::cvtColor(picture, grey, cv::COLOR_BGRA2GRAY);
    return grey;
}

cv::Mat closeEdges(const cv::Mat& edges, int side)
{
    cv::Mat out;
    cv::morphologyEx(edges, out, cv::MORPH_CLOSE, cv::getStructuringElement(cv::MORPH_RECT, cv::Size(side, side)),
                     cv::Point(-1, -1), 1, cv::BORDER_CONSTANT, cv::morphologyDefaultBorderValue());
    return out;
}

std::vector<cv::Point> approximate(const std::vector<cv::Point>& contour)
{
    std::vector<cv::Point> polygon;
    cv::approxPolyDP(contour, polygon, 0.02 * cv::arcLength(contour, true), true);
    return polygon;
}

float rotatedRectArea(const std::vector<cv::Point>& points)
{
    const cv::RotatedRect r = cv::minAreaRect(points);
    return r.size.width * r.size.height;
}

struct Straightening {
    float width = 0;
    float height = 0;
};

// Edge lengths of a quadrilateral a (top-left), b (bottom-left), c
// (bottom-right), d (top-right).
Straightening measure(const cv::Point2f& a, const cv::Point2f& b, const cv::Point2f& c, const cv::Point2f& d)
{
    const auto length = [](const cv::Point2f& p, const cv::Point2f& q) {
        return float(StickerIdentifier::distancePoint(p, q));
    };
    return {std::max(length(b, c), length(a, d)), std::max(length(c, d), length(a, b))};
}

cv::Mat straighten(const cv::Mat& picture, const cv::Point2f& a, const cv::Point2f& b, const cv::Point2f& c,
                   const cv::Point2f& d)
{
    const Straightening size = measure(a, b, c, d);
    const cv::Point2f from[4] = {a, b, c, d};
    const cv::Point2f to[4] = {{0, 0}, {0, size.height - 1}, {size.width - 1, size.height - 1}, {size.width - 1, 0}};
    const cv::Mat matrix = cv::getPerspectiveTransform(from, to, cv::DECOMP_LU);
    cv::Mat out;
    cv::warpPerspective(picture, out, matrix, cv::Size(int(size.width), int(size.height)), cv::INTER_LINEAR,
                        cv::BORDER_CONSTANT, cv::Scalar::all(0));
    return out;
}

// Sorted corners, rounded (halves to even), in grid-border order.
std::vector<cv::Point> gridOrder(const std::vector<cv::Point2f>& sorted)
{
    const auto round = [](const cv::Point2f& p) { return cv::Point(cvRound(p.x), cvRound(p.y)); };
    return {round(sorted[0]), round(sorted[1]), round(sorted[3]), round(sorted[2])};
}

bool tooSmall(const cv::Mat& picture)
{
    return picture.empty() || picture.rows < 3 || picture.cols < 3;
}

}  // namespace

void StickerIdentifier::preProcessMat(cv::Mat picture)
{
    if (picture.empty())
        return;
    const int channels = picture.channels();
    if (picture.depth() != CV_8U || (channels != 1 && channels != 3 && channels != 4))
        throw std::invalid_argument("StickerIdentifier::preProcessMat: needs an 8-bit picture of 1, 3 or 4 channels");
    // Each step writes into the same pixel buffer (same size and type).
    RIVadirer::Core::SetImageContrastLightness(picture, 30, 10);
    RIVadirer::Core::SetImageSaturation(picture, 50);
    RIVadirer::Core::SetImageUSMSharp(picture, 30);
}

bool StickerIdentifier::findOuterContours(const cv::Mat& binary, std::vector<std::vector<cv::Point>>& contours)
{
    contours.clear();
    if (binary.empty() || binary.type() != CV_8UC1 || binary.rows < 3 || binary.cols < 3
        || cv::countNonZero(binary) == 0)
        return false;
    cv::Mat padded;
    cv::copyMakeBorder(binary, padded, 1, 1, 1, 1, cv::BORDER_CONSTANT, cv::Scalar(0));
    try {
        cv::findContours(padded, contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
    } catch (const std::exception& e) {
        qCWarning(lcDorvik) << "sticker: the outer outlines could not be found:" << e.what();
        contours.clear();
        return false;
    } catch (...) {
        qCWarning(lcDorvik) << "sticker: the outer outlines could not be found";
        contours.clear();
        return false;
    }
    for (std::vector<cv::Point>& contour : contours)
        for (cv::Point& p : contour)
            p -= cv::Point(1, 1);
    return true;
}

std::vector<cv::Point2f> StickerIdentifier::sortCorners(const std::vector<cv::Point>& points)
{
    if (points.size() < 4)
        return {};
    std::vector<cv::Point2f> p;
    for (size_t i = 0; i < 4; ++i)
        p.emplace_back(float(points[i].x), float(points[i].y));
    std::stable_sort(p.begin(), p.end(),
                     [](const cv::Point2f& a, const cv::Point2f& b) { return a.x + a.y < b.x + b.y; });
    const bool firstMiddleIsLeft = p[1].x <= p[2].x;
    const cv::Point2f bottomLeft = firstMiddleIsLeft ? p[1] : p[2];
    const cv::Point2f topRight = firstMiddleIsLeft ? p[2] : p[1];
    return {p[0], bottomLeft, p[3], topRight};
}

double StickerIdentifier::distancePoint(cv::Point2f a, cv::Point2f b)
{
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return double(std::sqrt(dx * dx + dy * dy));
}

std::vector<cv::Point> StickerIdentifier::getRectPoints(cv::Mat picture)
{
    if (tooSmall(picture))
        return {};
    cv::Mat grey = greyOf(picture);
    if (grey.empty())
        return {};
    cv::medianBlur(grey, grey, 3);
    cv::Mat edges;
    cv::Canny(grey, edges, 20, 50, 3, false);  // L1 gradient
    std::vector<std::vector<cv::Point>> contours;
    if (!findOuterContours(closeEdges(edges, 5), contours))
        return {};
    double bestArea = 0;
    const std::vector<cv::Point>* best = nullptr;
    for (const std::vector<cv::Point>& contour : contours) {
        if (contour.size() < 4)
            continue;
        const double area = cv::contourArea(contour);
        if (area < 1000)
            continue;
        const float rectArea = rotatedRectArea(contour);
        if (!(rectArea > 1) || !(area / rectArea > 0.85))
            continue;
        if (area > bestArea) {
            bestArea = area;
            best = &contour;
        }
    }
    return best ? approximate(*best) : std::vector<cv::Point>();
}

std::vector<cv::Point> StickerIdentifier::getGridBorderLinePoints(const cv::Mat& plate)
{
    if (plate.empty() || plate.cols <= 2 * kInset || plate.rows <= 2 * kInset)
        return {};
    const cv::Mat region = plate(cv::Rect(kInset, kInset, plate.cols - 2 * kInset, plate.rows - 2 * kInset)).clone();
    const cv::Mat grey = greyOf(region);
    if (grey.empty())
        return {};
    double mean = 0;
    try {
        cv::Scalar m, deviation;
        cv::meanStdDev(grey, m, deviation);
        mean = m[0];
    } catch (const cv::Exception&) {
        return {};
    }
    const int low = std::clamp(int(0.3 * mean), 20, 80);
    const int high = std::clamp(int(0.8 * mean), 60, 160);

    double bestScore = 0;
    std::vector<cv::Point> kept;
    for (const int lowStep : {-10, 0, 10}) {
        for (const int highStep : {-20, 0, 20}) {
            cv::Mat edges;
            cv::Canny(grey, edges, low + lowStep, high + highStep, 3, false);
            std::vector<std::vector<cv::Point>> contours;
            if (!findOuterContours(closeEdges(edges, 3), contours))
                continue;
            for (const std::vector<cv::Point>& contour : contours) {
                const double area = cv::contourArea(contour);
                if (area < 500)
                    continue;
                std::vector<cv::Point> polygon = approximate(contour);
                if (polygon.size() != 4)
                    continue;
                const float rectArea = rotatedRectArea(polygon);
                if (!(rectArea > 1))
                    continue;
                const double score = area * (area / rectArea);
                if (score > bestScore) {
                    bestScore = score;
                    kept = std::move(polygon);
                }
            }
        }
    }
    if (kept.size() != 4 || !(bestScore > 0))
        return {};
    std::vector<cv::Point> corners = gridOrder(sortCorners(kept));
    for (cv::Point& p : corners)
        p += cv::Point(kInset, kInset);
    return corners;
}

bool StickerIdentifier::isGridBorderLinePoints(const cv::Mat& plate, int layout, std::vector<cv::Point> corners)
{
    if (corners.size() < 4 || plate.empty())
        return false;
    const float width = float(plate.cols);
    const float height = float(plate.rows);
    const float ratio = width / height;
    float top = 0, right = 0, left = 0, bottom = 0;
    if (layout == 0) {
        const bool standard = ratio > kStandardLow && ratio < kStandardHigh;
        top = standard ? 0.11343561f : 0.07042254f;
        right = 0.93785715f;
        left = 0.12142857f;
        bottom = standard ? 0.8809856f : 0.92957747f;
    } else if (layout == 1) {
        top = 0.071428575f;
        right = 0.9475756f;
        left = 0.052424368f;
        bottom = 0.9285714f;
    } else if (layout == 2) {
        const bool square = ratio > 0.8995775f && ratio < 0.95957744f;
        top = square ? 0.07042254f : 0.03787879f;
        right = 0.9621212f;
        left = 0.03787879f;
        bottom = square ? 0.92957747f : 0.5f;
    }
    const auto near = [](float value, float expected) { return value > expected - 0.02f && value < expected + 0.02f; };
    const auto fx = [&](int i) { return float(corners[size_t(i)].x) / width; };
    const auto fy = [&](int i) { return float(corners[size_t(i)].y) / height; };
    return near(fy(0), top) && near(fy(2), top) && near(fx(2), right) && near(fx(3), right) && near(fx(0), left)
           && near(fx(1), left) && near(fy(1), bottom) && near(fy(3), bottom);
}

bool StickerIdentifier::containGridLine(const cv::Mat& plate, int layout)
{
    const std::vector<cv::Point> corners = getGridBorderLinePoints(plate);
    return corners.size() == 4 && isGridBorderLinePoints(plate, layout, corners);
}

StickerIdentifier::BasePlateInfo StickerIdentifier::identifiedBasePlate(const cv::Mat& photo, int layout)
{
    if (layout != 0 || tooSmall(photo))
        return {};
    const std::vector<cv::Point> outline = getRectPoints(photo);
    if (outline.size() != 4)
        return {};
    const std::vector<cv::Point2f> sorted = sortCorners(outline);
    const Straightening size = measure(sorted[0], sorted[1], sorted[2], sorted[3]);
    if (!(size.width > 0) || !(size.height > 0))
        return {};
    const cv::Mat plate = straighten(photo, sorted[0], sorted[1], sorted[2], sorted[3]);
    if (plate.empty())
        return {};
    BasePlateInfo info;
    info.hasGridLine = containGridLine(plate, 0);
    const float ratio = size.width / size.height;
    if (ratio > kStandardLow && ratio < kStandardHigh) {
        info.corners = gridOrder(sorted);
        info.isStandardRatio = true;
    } else if (ratio > kNarrowLow && ratio < kNarrowHigh) {
        info.corners = gridOrder(sorted);
        info.isStandardRatio = false;
    } else {
        info.isStandardRatio = true;
    }
    return info;
}

cv::Mat StickerIdentifier::getBasePlate(const cv::Mat& photo)
{
    if (tooSmall(photo))
        return cv::Mat();
    const std::vector<cv::Point> outline = getRectPoints(photo);
    if (outline.size() != 4)
        return photo;
    const std::vector<cv::Point2f> sorted = sortCorners(outline);
    return straighten(photo, sorted[0], sorted[1], sorted[2], sorted[3]);
}

cv::Mat StickerIdentifier::getGridBorderImage(const cv::Mat& plate, std::vector<cv::Point> corners)
{
    if (plate.empty() || corners.size() != 4)
        return plate;
    const cv::Point2f p0 = corners[0], p1 = corners[1], p2 = corners[2], p3 = corners[3];
    const Straightening size = measure(p0, p1, p3, p2);
    if (!(size.width >= 1) || !(size.height >= 1))
        return plate;
    return straighten(plate, p0, p1, p3, p2);
}
