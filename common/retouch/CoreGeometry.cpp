// Rectangles, fitting a picture into a frame, line crossings.
#include "RIVadirerCore.h"
#include "RetouchRefusal.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace RIVadirer {

namespace {

int truncateToInt(double v)
{
    if (!(v == v))
        return 0;
    return int(std::min(std::max(v, double(INT_MIN)), double(INT_MAX)));
}

double clampCosine(double c)
{
    return std::min(std::max(c, -1.0), 1.0);
}

}  // namespace

void Core::AmplifyRect(cv::Rect_<int>& rect, float left, float top, float right, float bottom, int boundWidth,
                       int boundHeight)
{
    const float x = float(rect.x);
    const float y = float(rect.y);
    const float w = float(rect.width);
    const float h = float(rect.height);
    int xn = int(x - left * w);
    int yn = int(y - top * h);
    int xf = rect.x + int(right * w + w);
    int yf = rect.y + int(bottom * h + h);
    xn = std::min(std::max(xn, 0), boundWidth);
    yn = std::min(std::max(yn, 0), boundHeight);
    xf = std::min(xf, boundWidth);
    yf = std::min(yf, boundHeight);
    rect = cv::Rect_<int>(xn, yn, xf - xn, yf - yn);
}

void Core::ResizeImageCenter(cv::Mat& image, cv::Size_<int> size, cv::Rect_<int>& placement)
{
    if (image.cols == size.width && image.rows == size.height) {
        placement = cv::Rect_<int>(0, 0, image.cols, image.rows);
        return;
    }
    if (size.width <= 0 || size.height <= 0)
        detail::refuse("Core::ResizeImageCenter", "the target size has no area");
    if (image.empty() || image.cols <= 0 || image.rows <= 0)
        detail::refuse("Core::ResizeImageCenter", "the picture is empty");

    cv::Mat canvas(size.height, size.width, image.type(), cv::Scalar(255, 255, 255, 0));
    const std::int64_t rows = image.rows;
    const std::int64_t cols = image.cols;
    std::int64_t fittedH = rows * size.width / cols;
    std::int64_t fittedW = size.width;
    if (fittedH > size.height) {
        fittedW = cols * size.height / rows;
        fittedH = size.height;
    }
    // A side that truncates to nothing keeps one pixel.
    const int w = int(std::max<std::int64_t>(fittedW, 1));
    const int h = int(std::max<std::int64_t>(fittedH, 1));
    cv::resize(image, image, cv::Size(w, h), 2.0, 0.0, cv::INTER_LINEAR);
    placement = cv::Rect_<int>(int(float(size.width - w) * 0.5f), int(float(size.height - h) * 0.5f), w, h);
    image.copyTo(canvas(placement));
    image = canvas;
}

LineCrossing Core::LinesIntersection(cv::Vec<int, 4> first, cv::Vec<int, 4> second)
{
    const double xA = first[0], yA = first[1], uA = first[2], vA = first[3];
    const double xB = second[0], yB = second[1], uB = second[2], vB = second[3];
    const double dxA = uA - xA, dyA = vA - yA;
    const double dxB = uB - xB, dyB = vB - yB;

    LineCrossing result;
    const bool bothVertical = dxA == 0.0 && dxB == 0.0;
    const bool sameSlope = dxA != 0.0 && dxB != 0.0 && -dyA / dxA == -dyB / dxB;
    const double d = dxA * dyB - dyA * dxB;
    // A zero determinant left after the slope test comes from a segment whose
    // two ends coincide: no direction, no crossing.
    if (bothVertical || sameSlope || d == 0.0)
        return result;

    const double cA = xA * dyA - yA * dxA;
    const double cB = xB * dyB - yB * dxB;
    const double x = (dxA * cB - dxB * cA) / d;
    const double y = (dyA * cB - dyB * cA) / d;

    const double dA = std::hypot(x - uA, y - vA);
    const double dB = std::hypot(x - uB, y - vB);
    double theta;
    if (dA != 0.0 && dB != 0.0) {
        const double e = std::hypot(uA - uB, vA - vB);
        theta = std::acos(clampCosine((dA * dA + dB * dB - e * e) / (2.0 * dA * dB)));
    } else {
        const float dot = float(dxA) * float(dxB) + float(dyA) * float(dyB);
        const double lengths = std::sqrt(dxA * dxA + dyA * dyA) * std::sqrt(dxB * dxB + dyB * dyB);
        theta = std::acos(clampCosine(double(dot) / lengths));
    }
    result.found = 1;
    result.point = cv::Point_<int>(truncateToInt(x), truncateToInt(y));
    result.angle = int(theta * 180.0 / 3.141592653589793);
    return result;
}

void Core::HttpOcrDetect(cv::Mat, cv::Mat&) {}

void Core::HttpQrbarDetect(cv::Mat, std::vector<QRBarObject>&) {}

void Core::HttpFormulaDetect(cv::Mat, int&) {}

}  // namespace RIVadirer
