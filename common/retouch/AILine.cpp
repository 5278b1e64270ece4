// Line drawings of a picture's edges and straight-line enhancement.
#include "RIVadirerAIProcess.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>

namespace RIVadirer {

namespace {

using Curve = Core::CurvePoints;

// Tone curve of each level before the final (255, 0); levels 7 and 8 have
// none.
const Curve& lineCurve(int level)
{
    static const Curve curves[10] = {
        {},
        {{0, 191}, {18, 170}, {63, 120}, {115, 71}, {163, 39}, {215, 15}, {238, 6}},
        {{0, 191}, {127, 96}, {227, 21}},
        {{0, 255}, {10, 239}, {27, 213}, {64, 159}, {101, 115}, {152, 69}, {205, 32}, {243, 7}},
        {{0, 255}, {48, 255}, {96, 255}, {113, 191}, {128, 126}, {142, 64}, {159, 0}, {207, 0}},
        {{0, 255}, {16, 255}, {32, 255}, {64, 230}, {86, 200}, {128, 127}, {164, 65}, {201, 15}, {223, 0}},
        {{0, 255}, {32, 255}, {64, 255}, {85, 228}, {103, 189}, {124, 137}, {143, 89}, {173, 25}, {191, 0}, {226, 0}},
        {},
        {},
        {{0, 255}, {64, 255}, {127, 255}, {139, 242}, {153, 221}, {181, 172}, {212, 105}, {235, 49}, {246, 22}},
    };
    return curves[level];
}

}  // namespace

void AIProcess::LineDraft(cv::Mat& image, int level)
{
    level = std::min(std::max(level, 1), 9);
    cv::Mat grey;
    if (image.type() != CV_8UC1)
        cv::cvtColor(image, grey, cv::COLOR_BGR2GRAY);
    else
        grey = image.clone();

    const int side = level == 8 ? 3 : 2;
    const cv::Mat element = cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(side, side), cv::Point(-1, -1));
    cv::Mat edges;
    cv::morphologyEx(grey, edges, cv::MORPH_GRADIENT, element, cv::Point(-1, -1), 1, cv::BORDER_CONSTANT,
                     cv::morphologyDefaultBorderValue());
    cv::bitwise_not(edges, edges);
    Core::SetColorLevel(edges, 180, 1.0f, 255, 0, 255);
    image = edges;
    if (level == 7 || level == 8)
        return;
    Curve points = lineCurve(level);
    points.emplace_back(255.f, 0.f);
    Core::SetImageBspline(image, points);
}

void AIProcess::LineEnhance(cv::Mat& image)
{
    cv::Mat edges;
    cv::Canny(image, edges, 80.0, 150.0, 3, false);
    Core::SetColorLevel(image, 80, 1.0f, 255, 0, 255);
    Core::USMSharpFilter(image, 0, 3, 200, 0);
    const int t = int(std::min(0.3 * image.rows, 0.3 * image.cols));
    std::vector<cv::Vec4i> lines;
    cv::HoughLinesP(edges, lines, 1.0, CV_PI / 180.0, t, double(t), 20.0);
    for (const cv::Vec4i& l : lines)
        cv::line(image, cv::Point(l[0], l[1]), cv::Point(l[2], l[3]), cv::Scalar(0, 0, 0, 0), 2, cv::LINE_8, 0);
}

}  // namespace RIVadirer
