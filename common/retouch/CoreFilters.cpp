// Neighbourhood filters: minimum, pencil sketch, high-pass, high-pass
// sharpening and kernel sharpening.
#include "RIVadirerCore.h"
#include "RetouchRefusal.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>

namespace RIVadirer {

void Core::MinFilter(cv::Mat& image, int radius)
{
    if (image.depth() != CV_8U)
        detail::refuse("Core::MinFilter", "the picture is not 8-bit");
    if (radius <= 0 || image.empty())
        return;
    const cv::Mat source = image.clone();
    const int channels = image.channels();
    for (int y = 0; y < image.rows; ++y) {
        uchar* out = image.ptr<uchar>(y);
        for (int x = 0; x < image.cols; ++x) {
            for (int c = 0; c < channels; ++c) {
                uchar v = out[x * channels + c];
                for (int w = y - radius; w <= y + radius - 1; ++w) {
                    const uchar* row = source.ptr<uchar>(std::min(std::max(w, 0), image.rows - 1));
                    for (int u = x - radius; u <= x + radius - 1; ++u)
                        v = std::min(v, row[std::min(std::max(u, 0), image.cols - 1) * channels + c]);
                }
                out[x * channels + c] = v;
            }
        }
    }
}

void Core::SketchFilter(cv::Mat& image, int radius)
{
    cv::Mat grey;
    if (image.channels() > 1)
        cv::cvtColor(image, grey, cv::COLOR_BGR2GRAY);
    else
        grey = image.clone();
    grey.convertTo(grey, CV_32F, 1.0 / 255.0);
    const double m = cv::mean(grey)[0];
    if (m > 0.6)
        cv::add(grey, cv::Scalar::all(0.55 - m), grey);
    grey.convertTo(grey, CV_8U, 255.0);
    cv::Mat inverted;
    cv::bitwise_not(grey, inverted);
    MinFilter(inverted, radius);
    ColorFadeBlend(inverted, grey, inverted);
    image = inverted.clone();
}

void Core::HighPass(cv::Mat& image, int kernelSize, double sigma)
{
    if (kernelSize % 2 == 0 && kernelSize != 0)
        kernelSize += 1;
    if (kernelSize == 0 && sigma == 0.0)
        sigma = 1.0;
    cv::Mat blur;
    cv::GaussianBlur(image, blur, cv::Size(kernelSize, kernelSize), sigma, sigma);
    const int channels = image.channels();
    const double scale = 0.003921568859368563;  // 1/255 in single precision
    blur.convertTo(blur, CV_MAKETYPE(CV_32F, channels), scale);
    image.convertTo(image, CV_MAKETYPE(CV_32F, channels), scale);
    cv::subtract(image, blur, image);
    cv::add(image, cv::Scalar(0.5, 0, 0, 0), image);
    image.convertTo(image, CV_MAKETYPE(CV_8U, channels), 255.0);
}

void Core::HighPassSharp(cv::Mat& image, int kernelSize, int sigma, double weight)
{
    if (image.empty())
        return;
    cv::Mat result = cv::Mat::zeros(image.size(), image.type());
    cv::Mat work = image.clone();
    HighPass(work, kernelSize, double(sigma));
    Overlay(work, image, result);
    cv::addWeighted(result, weight, image, 1.0 - weight, 0.0, image);
}

cv::Mat KernelSharpen(cv::Mat image, int level)
{
    if (level != 1 && level != 2)
        return cv::Mat();
    const float k = level == 1 ? 1.f : 2.f;
    const float centre = level == 1 ? 5.f : 9.f;
    const cv::Mat kernel = (cv::Mat_<float>(3, 3) << 0, -k, 0, -k, centre, -k, 0, -k, 0);
    cv::Mat result;
    cv::filter2D(image, result, image.depth(), kernel);
    return result;
}

}  // namespace RIVadirer
