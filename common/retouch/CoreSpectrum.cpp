// Fourier spectrum of a picture and the gamma limited by level and by the
// brightness around each pixel.
#include "RIVadirerCore.h"
#include "RetouchRefusal.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace RIVadirer {

namespace {

void swapAreas(cv::Mat& m, const cv::Rect& a, const cv::Rect& b)
{
    cv::Mat first = m(a);
    cv::Mat second = m(b);
    cv::Mat temp;
    first.copyTo(temp);
    second.copyTo(first);
    temp.copyTo(second);
}

void swapQuadrants(cv::Mat& m, int cx, int cy)
{
    swapAreas(m, cv::Rect(0, 0, cx, cy), cv::Rect(cx, cy, cx, cy));
    swapAreas(m, cv::Rect(cx, 0, cx, cy), cv::Rect(0, cy, cx, cy));
}

}  // namespace

void Core::DFTTransformer(cv::Mat image, cv::Mat& magnitude, cv::Mat& spectrum)
{
    if (image.type() != CV_8UC1)
        cv::cvtColor(image, image, cv::COLOR_BGR2GRAY);
    const int m = cv::getOptimalDFTSize(image.rows);
    const int n = cv::getOptimalDFTSize(image.cols);
    cv::Mat padded;
    cv::copyMakeBorder(image, padded, 0, m - image.rows, 0, n - image.cols, cv::BORDER_CONSTANT, cv::Scalar::all(0));

    cv::Mat planes[2];
    padded.convertTo(planes[0], CV_32F);
    planes[1] = cv::Mat::zeros(padded.size(), CV_32F);
    cv::merge(planes, 2, spectrum);
    cv::dft(spectrum, spectrum, 0, 0);
    cv::split(spectrum, planes);

    cv::Mat mag;
    cv::magnitude(planes[0], planes[1], mag);
    cv::add(mag, cv::Scalar(1, 0, 0, 0), mag);
    cv::log(mag, mag);
    cv::normalize(mag, mag, 0.0, 1.0, cv::NORM_MINMAX);
    mag = mag(cv::Rect(0, 0, mag.cols & -2, mag.rows & -2));

    const int cx = mag.cols / 2;
    const int cy = mag.rows / 2;
    swapQuadrants(mag, cx, cy);
    swapQuadrants(planes[0], cx, cy);
    swapQuadrants(planes[1], cx, cy);
    magnitude = mag;
    cv::merge(planes, 2, spectrum);
}

void Core::GammaCorrectionLimite(cv::Mat& image, double gain, double exponent, int low, int high, int window,
                                 int meanLow, int meanHigh)
{
    if (image.empty())
        return;
    if (image.depth() != CV_8U)
        detail::refuse("Core::GammaCorrectionLimite", "the picture is not 8-bit");

    uchar table[256];
    for (int i = 0; i < 256; ++i) {
        double v = i / 255.0;
        if (low <= i && i <= high) {
            v = std::pow(v, exponent) * gain;
            v = std::min(std::max(v, 0.0), 1.0);
            table[i] = cv::saturate_cast<uchar>(std::nearbyint(v * 255.0));
        } else {
            table[i] = uchar(i);
        }
    }
    // Below −1 the window holds no sample: its mean is not a number and no
    // pixel passes the strict bounds.
    if (window < -1)
        return;

    const int h = window / 2;
    const int channels = image.channels();
    for (int y = 0; y < image.rows; ++y) {
        uchar* row = image.ptr<uchar>(y);
        for (int x = 0; x < image.cols; ++x) {
            for (int c = 0; c < channels; ++c) {
                double sum = 0.0;
                int count = 0;
                for (int wy = std::max(y - h, 0); wy <= std::min(y + h, image.rows - 1); ++wy) {
                    const uchar* wrow = image.ptr<uchar>(wy);
                    for (int wx = std::max(x - h, 0); wx <= std::min(x + h, image.cols - 1); ++wx) {
                        sum += wrow[wx * channels + c];
                        ++count;
                    }
                }
                const double mean = count > 0 ? sum / count : std::numeric_limits<double>::quiet_NaN();
                uchar& value = row[x * channels + c];
                if (meanLow < mean && mean < meanHigh && low <= value && value <= high)
                    value = table[value];
            }
        }
    }
}

}  // namespace RIVadirer
