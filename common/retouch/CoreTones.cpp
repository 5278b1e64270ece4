// Tone tables: levels, gamma, free tone curve, contrast and lightness.
#include "RIVadirerBSpline.h"
#include "RIVadirerCore.h"
#include "RetouchRefusal.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <string>

namespace RIVadirer {

namespace {

bool isEmptyPicture(const cv::Mat& image)
{
    return image.data == nullptr || image.total() == 0 || image.dims == 0;
}

void requireBytes(const char* routine, const cv::Mat& image)
{
    if (image.depth() != CV_8U)
        detail::refuse(routine, "the picture is not 8-bit");
}

// Replaces every byte of every channel through the table.
void applyTable(cv::Mat& image, const uchar table[256])
{
    const cv::Mat lut(1, 256, CV_8U, const_cast<uchar*>(table));
    cv::LUT(image, lut, image);
}

int clampByte(int v)
{
    return std::min(std::max(v, 0), 255);
}

// Round half up, then toward zero, in single precision.
int roundHalf(float x)
{
    return int(x + 0.5f);
}

float toneFactor(int a)
{
    if (a < -254)
        return -1.f;
    if (a <= 0 || a >= 255)
        return float(a) / 255.f;
    return 1.f / (1.f - float(a) / 255.f) - 1.f;
}

}  // namespace

void Core::SetColorLevel(cv::Mat& image, int inBlack, float gamma, int inWhite, int outBlack, int outWhite)
{
    if (isEmptyPicture(image))
        return;
    requireBytes("Core::SetColorLevel", image);
    gamma = std::min(std::max(gamma, 0.01f), 9.99f);
    const double exponent = 1.0 / double(gamma);

    int black = std::max(inBlack, 0);
    if (inWhite - 2 < black)
        black = inWhite - 2;
    const int range = std::min(inWhite, 255) - black;
    if (range <= 0)
        detail::refuse("Core::SetColorLevel",
                       "input range " + std::to_string(inBlack) + " … " + std::to_string(inWhite) + " is empty");
    int outB = std::max(outBlack, 0);
    if (outWhite - 2 < outB)
        outB = outWhite - 2;
    const int outRange = std::min(outWhite, 255) - outB;

    uchar table[256];
    for (int v = 0; v < 256; ++v) {
        const int t = clampByte(255 * (v - black) / range);
        const double p = std::pow(t / 255.0, exponent) * 255.0;
        table[v] = uchar(clampByte(outB + int(p) * outRange / 255));
    }
    applyTable(image, table);
}

void Core::GammaCorrection(cv::Mat& image, float gamma)
{
    if (isEmptyPicture(image))
        return;
    requireBytes("Core::GammaCorrection", image);
    uchar table[256];
    for (int v = 0; v < 256; ++v)
        table[v] = cv::saturate_cast<uchar>(std::pow(float(v / 255.0), gamma) * 255.f);
    applyTable(image, table);
}

void Core::SetImageBspline(cv::Mat& image, CurvePoints points)
{
    CurvePoints curve;
    BSpline::quasi_uniform_spline(points, curve, 3, 256);

    float table[256] = {};
    for (int i = 0; i < 256; ++i) {
        float best = 1.f;
        const cv::Point_<float>* taken = nullptr;
        for (const cv::Point_<float>& p : curve) {
            const float diff = p.x - float(i);
            if (diff < best) {
                best = std::fabs(diff);
                taken = &p;
            }
        }
        if (taken)
            table[i] = 1.f - taken->y * 0.00390625f;
    }

    const int type = image.type();
    const int floatType = CV_MAKETYPE(CV_32F, image.channels());
    if (type != floatType)
        image.convertTo(image, floatType, 0.00392156862745098, 0);
    for (int r = 0; r < image.rows; ++r) {
        float* row = image.ptr<float>(r);
        const int count = image.cols * image.channels();
        for (int j = 0; j < count; ++j) {
            float v = row[j];
            if (!(v >= 0.f))
                v = 0.f;  // negative values and NaN
            else if (v > 1.f)
                v = 1.f;
            row[j] = table[std::lround(v * 255.f)];
        }
    }
    if (type != floatType)
        image.convertTo(image, type, 255.0, 0);
}

void Core::SetImageContrastLightness(cv::Mat& image, int contrast, int lightness)
{
    if (contrast == 0 && lightness == 0)
        return;
    cv::Mat alpha;
    if (image.channels() == 4) {
        alpha.create(image.size(), CV_MAKETYPE(image.depth(), 1));
        const int fromTo[] = {3, 0};
        cv::mixChannels(&image, 1, &alpha, 1, fromTo, 1);
    }

    const float kC = toneFactor(contrast);
    const float kL = toneFactor(lightness);
    auto light = [kL](int v) { return v + roundHalf(float(v) * kL); };
    auto contr = [kC](int v) { return v + roundHalf(float(v - 128) * kC); };

    uchar table[256];
    for (int i = 0; i < 256; ++i) {
        if (contrast >= 255) {
            table[i] = clampByte(light(i)) >= 128 ? 255 : 0;
        } else if (contrast > 0) {
            table[i] = uchar(clampByte(contr(clampByte(light(i)))));
        } else {
            table[i] = uchar(clampByte(light(clampByte(contr(i)))));
        }
    }
    applyTable(image, table);

    if (!alpha.empty()) {
        const int fromTo[] = {0, 3};
        cv::mixChannels(&alpha, 1, &image, 1, fromTo, 1);
    }
}

}  // namespace RIVadirer
