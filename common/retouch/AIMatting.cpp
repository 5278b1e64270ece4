// Cut-out of one colour region around a clicked point.
#include "RIVadirerAIProcess.h"
#include "RetouchRefusal.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>

namespace RIVadirer {

namespace {

// The source as BGRA with nothing removed.
cv::Mat untouchedBgra(const cv::Mat& source)
{
    cv::Mat out;
    switch (source.channels()) {
    case 4: out = source.clone(); break;
    case 3: cv::cvtColor(source, out, cv::COLOR_BGR2BGRA); break;
    default: {
        cv::Mat first(source.size(), CV_8UC1);
        const int fromTo[] = {0, 0};
        cv::mixChannels(&source, 1, &first, 1, fromTo, 1);
        cv::cvtColor(first, out, cv::COLOR_GRAY2BGRA);
        break;
    }
    }
    return out;
}

}  // namespace

void AIProcess::ImageMatting(cv::Mat source, cv::Mat& result, cv::Point seed, int lowerTolerance, int upperTolerance,
                             bool feather)
{
    if (source.depth() != CV_8U || source.channels() > 4)
        detail::refuse("AIProcess::ImageMatting", "needs an 8-bit picture of one to four channels");
    const int channels = source.channels();
    const bool seedInside = seed.x >= 0 && seed.y >= 0 && seed.x < source.cols && seed.y < source.rows;
    if (channels < 3 || !seedInside) {
        result = untouchedBgra(source);
        return;
    }

    result = cv::Mat::zeros(source.size(), CV_8UC4);
    cv::Mat work;
    cv::GaussianBlur(source, work, cv::Size(5, 5), 5.0, 0.0, cv::BORDER_REFLECT_101);
    std::vector<cv::Mat> planes;
    cv::split(source, planes);
    if (channels == 4)
        cv::cvtColor(work, work, cv::COLOR_BGRA2BGR);
    const cv::Mat beforeFill = work.clone();

    // 8-connected, mask value 255, every candidate compared with the seed.
    const int flags = 8 | (255 << 8) | cv::FLOODFILL_FIXED_RANGE;
    const cv::Scalar lower(lowerTolerance, lowerTolerance, lowerTolerance, 0);
    const cv::Scalar upper(upperTolerance, upperTolerance, upperTolerance, 0);
    cv::floodFill(work, seed, cv::Scalar(0, 255, 0), nullptr, lower, upper, flags);

    // Only green can rise: a filled pixel whose blurred green was already
    // 255 shows no change and stays outside the region.
    cv::Mat difference;
    cv::subtract(work, beforeFill, difference);
    cv::cvtColor(difference, difference, cv::COLOR_BGR2GRAY);
    cv::Mat region;
    cv::threshold(difference, region, 0, 255, cv::THRESH_BINARY);
    cv::Mat mask;
    cv::bitwise_not(region, mask);

    if (feather) {
        const int k = std::min(source.rows, source.cols) >= 1201 ? 15 : 9;
        cv::GaussianBlur(mask, mask, cv::Size(k, k), 5.0, 0.0, cv::BORDER_REFLECT_101);
    }
    if (channels == 4)
        cv::bitwise_and(mask, planes[3], mask);
    const std::vector<cv::Mat> out = {planes[0], planes[1], planes[2], mask};
    cv::merge(out, result);
}

}  // namespace RIVadirer
