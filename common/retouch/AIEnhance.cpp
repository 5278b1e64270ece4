// Enhancement of text, code and photo pictures; automatic levels; alpha
// from ink.
#include "RIVadirerAIProcess.h"
#include "RetouchRefusal.h"

#include <opencv2/imgproc.hpp>

namespace RIVadirer {

namespace {

using Curve = std::vector<cv::Point_<float>>;

// Brightening curve shared by the ink alpha.
const Curve& inkAlphaCurve()
{
    static const Curve curve = {{0, 255},  {17, 227}, {40, 191}, {54, 167}, {71, 142}, {88, 118}, {107, 93},
                                {128, 69}, {154, 44}, {175, 28}, {201, 15}, {229, 6},  {255, 0}};
    return curve;
}

cv::Mat histogramOf(const cv::Mat& plane)
{
    cv::Mat hist;
    const int channel = 0;
    const int bins = 256;
    const float range[] = {0.f, 256.f};
    const float* ranges[] = {range};
    cv::calcHist(&plane, 1, &channel, cv::Mat(), hist, 1, &bins, ranges, true, false);
    return hist;
}

// The first bins from each end at which the summed counts reach clip.
void clipBounds(const cv::Mat& hist, float clip, int& low, int& high)
{
    low = 0;
    high = 0;
    float sum = 0.f;
    for (int b = 0; b < 256; ++b) {
        sum += hist.at<float>(b);
        if (sum >= clip) {
            low = b;
            break;
        }
    }
    sum = 0.f;
    for (int b = 255; b >= 0; --b) {
        sum += hist.at<float>(b);
        if (sum >= clip) {
            high = b;
            break;
        }
    }
}

void applyLevels(cv::Mat& image, int low, int high)
{
    cv::Mat table(1, 256, CV_8U);
    for (int i = 0; i < 256; ++i) {
        if (i <= low)
            table.at<uchar>(i) = 0;
        else if (i >= high)
            table.at<uchar>(i) = 255;
        else
            table.at<uchar>(i) = uchar(int(float(i - low) / float(high - low) * 255.f));
    }
    cv::LUT(image, table, image);
}

std::vector<cv::Mat> channelsOf(const char* routine, const cv::Mat& image)
{
    std::vector<cv::Mat> planes;
    if (!image.empty())
        cv::split(image, planes);
    if (planes.empty())
        detail::refuse(routine, "the picture has no pixels");
    return planes;
}

float clipCount(const cv::Mat& image)
{
    return float(double(image.rows) * image.cols * 0.005);
}

}  // namespace

void AIProcess::TextEnhance(cv::Mat& image)
{
    static const Curve curve = {{0, 255},   {32, 255},  {64, 255}, {96, 255}, {128, 255}, {143, 255}, {153, 218},
                                {163, 181}, {178, 129}, {195, 78}, {217, 31}, {235, 11},  {255, 0}};
    Core::SetImageBspline(image, curve);
    Core::USMSharpFilter(image, 0, 3, 800, 0);
}

void AIProcess::QRBarEnhance(cv::Mat image, cv::Size_<int> size, cv::Mat& output, bool dither)
{
    if (image.data == nullptr || image.total() == 0 || image.dims == 0)
        return;
    cv::Rect_<int> placement;
    Core::ResizeImageCenter(image, size, placement);
    if (image.type() != CV_8UC1)
        cv::cvtColor(image, image, cv::COLOR_BGR2GRAY);
    if (dither)
        Core::FSDither(image, 1, 1);
    image.copyTo(output);
}

void AIProcess::QRBarDetect(cv::Mat, std::vector<QRBarObject>&) {}

void AIProcess::ImageEnhance(cv::Mat image, cv::Size_<int> size, cv::Mat& output, bool codeTreatment, bool dither)
{
    AutoContrast(image);
    if (image.channels() == 1)
        cv::cvtColor(image, image, cv::COLOR_GRAY2BGR);
    cv::Mat lab;
    cv::cvtColor(image, lab, cv::COLOR_BGR2Lab);
    std::vector<cv::Mat> planes;
    cv::split(lab, planes);
    const double mean = cv::mean(planes[0])[0];
    if (mean < 128.0) {
        cv::add(planes[0], cv::Scalar(128.0 - mean), planes[0]);
        cv::merge(planes, lab);
        cv::cvtColor(lab, image, cv::COLOR_Lab2BGR);
    }
    if (codeTreatment) {
        QRBarEnhance(image, size, image, dither);
    } else {
        cv::cvtColor(image, image, cv::COLOR_BGR2GRAY);
        Core::USMSharpFilter(image, 0, 3, 50, 0);
    }
    if (image.cols != size.width || image.rows != size.height) {
        cv::Rect_<int> placement;
        Core::ResizeImageCenter(image, size, placement);
    }
    image.copyTo(output);
    if (dither)
        Core::FSDither(output, 1, 1);
}

void AIProcess::AutoContrast(cv::Mat& image)
{
    const std::vector<cv::Mat> planes = channelsOf("AIProcess::AutoContrast", image);
    const float clip = clipCount(image);
    int low = 255;
    int high = 0;
    for (const cv::Mat& plane : planes) {
        int l = 0, h = 0;
        clipBounds(histogramOf(plane), clip, l, h);
        low = std::min(low, l);
        high = std::max(high, h);
    }
    applyLevels(image, low, high);
}

void AIProcess::AutoColorLevel(cv::Mat& image)
{
    channelsOf("AIProcess::AutoColorLevel", image);
    cv::Mat grey = image.clone();
    if (grey.type() != CV_8UC1)
        cv::cvtColor(grey, grey, cv::COLOR_BGR2GRAY);
    int low = 0, high = 0;
    clipBounds(histogramOf(grey), clipCount(image), low, high);
    applyLevels(image, low, high);
}

void AIProcess::RGBToRGBA(cv::Mat& image)
{
    std::vector<cv::Mat> planes = channelsOf("AIProcess::RGBToRGBA", image);
    if (planes.size() == 4)
        return;
    cv::Mat alpha;
    cv::bitwise_not(planes[0], alpha);
    Core::SetImageBspline(alpha, inkAlphaCurve());
    while (planes.size() < 3)
        planes.push_back(planes[0].clone());
    if (planes.size() < 4)
        planes.push_back(alpha);
    else
        planes[3] = alpha;
    cv::merge(planes, image);
}

}  // namespace RIVadirer
