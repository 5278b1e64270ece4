// Error diffusion to few grey levels and the line-picture preparation that
// ends in a Stucki pass.
#include "RIVadirerAIProcess.h"
#include "RIVadirerCore.h"
#include "RetouchRefusal.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace RIVadirer {

namespace {

void requireGreyBytes(const char* routine, const cv::Mat& image)
{
    if (image.type() != CV_8UC1)
        detail::refuse(routine, "the picture is not 8-bit one-channel");
}

// Jarvis–Judice–Ninke weights, rows y … y + 2, columns x − 2 … x + 2.
cv::Mat jarvisWeights()
{
    return (cv::Mat_<double>(3, 5) << 0, 0, 0, 7, 5, 3, 5, 7, 5, 3, 1, 3, 5, 3, 1) / 48.0;
}

// The picture inside a border of two zero pixels on every side.
cv::Mat paddedCopy(const cv::Mat& image)
{
    cv::Mat padded(image.rows + 4, image.cols + 4, CV_8UC1, cv::Scalar(0));
    image.copyTo(padded(cv::Rect(2, 2, image.cols, image.rows)));
    return padded;
}

template <typename T>
void spread(cv::Mat& padded, const cv::Mat& weights, int y, int x, double error)
{
    for (int wy = 0; wy < 3; ++wy)
        for (int wx = 0; wx < 5; ++wx) {
            const double w = weights.at<double>(wy, wx);
            if (w != 0.0) {
                T& v = padded.at<T>(y + wy, x + wx - 2);
                v = T(double(v) + w * error);
            }
        }
}

}  // namespace

void Core::ErrorDiffusion(cv::Mat& image)
{
    requireGreyBytes("Core::ErrorDiffusion", image);
    cv::Mat result(image.size(), CV_8UC1);
    std::vector<double> current(size_t(image.cols) + 2, 0.0);
    std::vector<double> next(size_t(image.cols) + 2, 0.0);
    for (int y = 0; y < image.rows; ++y) {
        const uchar* in = image.ptr<uchar>(y);
        uchar* out = result.ptr<uchar>(y);
        for (int x = 0; x < image.cols; ++x) {
            const double value = in[x] + current[size_t(x) + 1];
            const bool white = value > 127.5;
            out[x] = white ? 255 : 0;
            const double error = white ? value - 255.0 : value;
            current[size_t(x) + 2] += error * 7.0 / 16.0;
            next[size_t(x)] += error * 3.0 / 16.0;
            next[size_t(x) + 1] += error * 5.0 / 16.0;
            next[size_t(x) + 2] += error * 1.0 / 16.0;
        }
        std::fill(current.begin(), current.end(), 0.0);
        std::swap(current, next);
    }
    image = result;
}

void Core::FloydSteinberg(cv::Mat& image)
{
    requireGreyBytes("Core::FloydSteinberg", image);
    cv::Mat work = image.clone();
    const auto add = [&work](int y, int x, int weight, int error) {
        uchar& v = work.at<uchar>(y, x);
        const float moved = std::trunc(float(v) + float(weight) * float(error) * 0.0625f);
        v = uchar(std::min(std::max(moved, 0.f), 255.f));
    };
    for (int y = 0; y < work.rows; ++y) {
        for (int x = 0; x < work.cols; ++x) {
            const int value = work.at<uchar>(y, x);
            const int level = value >= 128 ? 255 : 0;
            work.at<uchar>(y, x) = uchar(level);
            if (x == 0 || x == work.cols - 1 || y == work.rows - 1)
                continue;
            const int error = value - level;
            add(y, x + 1, 7, error);
            add(y + 1, x + 1, 5, error);
            add(y + 1, x, 3, error);
            add(y + 1, x - 1, 1, error);
        }
    }
    work.copyTo(image);
}

void Core::FloydSteinberg16(cv::Mat& image)
{
    if (image.type() == CV_8UC3)
        cv::cvtColor(image, image, cv::COLOR_BGR2GRAY);
    else if (image.type() == CV_8UC4)
        cv::cvtColor(image, image, cv::COLOR_BGRA2GRAY);
    requireGreyBytes("Core::FloydSteinberg16", image);
    const cv::Mat weights = jarvisWeights();
    cv::Mat padded;
    paddedCopy(image).convertTo(padded, CV_64F, 1.0);
    for (int y = 2; y < image.rows + 2; ++y) {
        for (int x = 2; x < image.cols + 2; ++x) {
            double& value = padded.at<double>(y, x);
            if (value == 255.0 || value == 0.0)
                continue;
            const double level = std::trunc(value * 0.0625) * 16.0;
            const double error = value - level;
            value = level;
            spread<double>(padded, weights, y, x, error);
        }
    }
    padded.convertTo(padded, CV_8U, 1.0);
    padded(cv::Rect(2, 2, image.cols, image.rows)).copyTo(image);
}

void Core::Diff1976(cv::Mat& image, int threshold)
{
    requireGreyBytes("Core::Diff1976", image);
    const cv::Mat weights = jarvisWeights();
    const double scale = 0.003921568859368563;  // 1/255 in single precision
    cv::Mat padded;
    paddedCopy(image).convertTo(padded, CV_32F, scale);
    const double bound = threshold / 255.0;
    for (int y = 2; y < image.rows + 2; ++y) {
        for (int x = 2; x < image.cols + 2; ++x) {
            float& value = padded.at<float>(y, x);
            const double v = value;
            const double level = v > bound ? 1.0 : 0.0;
            value = float(level);
            spread<float>(padded, weights, y, x, v - level);
        }
    }
    padded.convertTo(padded, CV_8U, 255.0);
    padded(cv::Rect(2, 2, image.cols, image.rows)).copyTo(image);
}

void AIProcess::ThinLineBold(cv::Mat& image)
{
    if (image.empty())
        detail::refuse("AIProcess::ThinLineBold", "the picture is empty");
    if (image.depth() != CV_8U)
        detail::refuse("AIProcess::ThinLineBold", "the picture is not 8-bit");
    const double mean = cv::mean(image)[0];
    cv::Rect_<int> placement;
    Core::ResizeImageCenter(image, cv::Size(320, 480), placement);
    if (mean >= 200.0) {
        Core::GammaCorrectionLimite(image, 1.0, 1.5, 150, 240, 5, 185, 255);
        image = KernelSharpen(image, 2);
    } else {
        image = KernelSharpen(image, 1);
    }
    if (image.channels() == 3)
        cv::cvtColor(image, image, cv::COLOR_BGR2GRAY);
    else if (image.channels() == 4)
        cv::cvtColor(image, image, cv::COLOR_BGRA2GRAY);
    else if (image.channels() != 1)
        detail::refuse("AIProcess::ThinLineBold", "the picture has two channels");

    // Stucki shares; the 2-weights as error / 21.
    const auto add = [&image](int y, int x, int share) {
        if (x < 0 || x >= image.cols || y >= image.rows)
            return;
        uchar& v = image.at<uchar>(y, x);
        v = uchar(std::min(std::max(int(v) + share, 0), 255));
    };
    for (int y = 0; y < image.rows; ++y) {
        for (int x = 0; x < image.cols; ++x) {
            const int value = image.at<uchar>(y, x);
            const int level = value >= 128 ? 255 : 0;
            image.at<uchar>(y, x) = uchar(level);
            const int e = value - level;
            const int s1 = e / 42, s2 = e / 21, s4 = 4 * e / 42, s8 = 8 * e / 42;
            add(y, x + 1, s8);
            add(y, x + 2, s4);
            const int lower[5] = {s2, s4, s8, s4, s2};
            const int lowest[5] = {s1, s2, s4, s2, s1};
            for (int k = 0; k < 5; ++k) {
                add(y + 1, x - 2 + k, lower[k]);
                add(y + 2, x - 2 + k, lowest[k]);
            }
        }
    }
}

}  // namespace RIVadirer
