#pragma once
// Small helpers of the retouch tests: building tiny pictures and reading
// their values back.

#include <opencv2/core.hpp>

#include <QString>

#include <set>
#include <stdexcept>

namespace retouchtest {

// Every value of every channel of an 8-bit picture.
inline std::set<int> valuesOf(const cv::Mat& image)
{
    std::set<int> values;
    for (int r = 0; r < image.rows; ++r) {
        const uchar* row = image.ptr<uchar>(r);
        for (int j = 0; j < image.cols * image.channels(); ++j)
            values.insert(row[j]);
    }
    return values;
}

// Values of one channel of an 8-bit picture.
inline std::set<int> channelValues(const cv::Mat& image, int channel)
{
    std::set<int> values;
    for (int r = 0; r < image.rows; ++r)
        for (int c = 0; c < image.cols; ++c)
            values.insert(image.ptr<uchar>(r)[c * image.channels() + channel]);
    return values;
}

inline bool sameBytes(const cv::Mat& a, const cv::Mat& b)
{
    if (a.size() != b.size() || a.type() != b.type())
        return false;
    return cv::norm(a, b, cv::NORM_INF) == 0.0;
}

// Every pixel of the picture equals the scalar.
inline bool uniform(const cv::Mat& image, const cv::Scalar& value)
{
    return !image.empty() && sameBytes(image, cv::Mat(image.size(), image.type(), value));
}

// A one-row grey picture holding the levels 0 … 255 in order.
inline cv::Mat allLevels()
{
    cv::Mat row(1, 256, CV_8UC1);
    for (int i = 0; i < 256; ++i)
        row.at<uchar>(0, i) = uchar(i);
    return row;
}

// Runs the call and tells whether it threw std::invalid_argument.
template <typename Call>
bool refuses(Call call)
{
    try {
        call();
    } catch (const std::invalid_argument&) {
        return true;
    }
    return false;
}

inline QString describe(const cv::Mat& m)
{
    return QStringLiteral("%1x%2 type %3").arg(m.cols).arg(m.rows).arg(m.type());
}

}  // namespace retouchtest
