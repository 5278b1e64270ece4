// Background correction of photographed pages, heat-transfer conversion.
#include "RIVadirerAIProcess.h"

#include <opencv2/imgproc.hpp>

namespace RIVadirer {

namespace {

using Curve = std::vector<cv::Point_<float>>;

cv::Mat greyCopy(const cv::Mat& image)
{
    if (image.type() == CV_8UC1)
        return image.clone();
    cv::Mat grey;
    cv::cvtColor(image, grey, cv::COLOR_BGR2GRAY);
    return grey;
}

struct Levels {
    int inBlack;
    float gamma;
    int inWhite;
    int outBlack;
    int outWhite;
};

struct BackgroundPreset {
    Levels levels;
    float gamma;  // 0: none
    Curve curve;
    bool closingLevels;
};

const BackgroundPreset& backgroundPreset(int mode)
{
    static const BackgroundPreset presets[5] = {
        {{80, 0.7f, 170, 0, 255},
         0.f,
         {{0, 255}, {26, 220}, {61, 172}, {93, 128}, {123, 88}, {157, 42}, {180, 0}, {255, 0}},
         false},
        {{80, 0.7f, 180, 0, 255}, 2.5f, {}, false},
        {{80, 0.7f, 190, 0, 255},
         2.5f,
         {{0, 255}, {32, 255}, {85, 255}, {112, 215}, {135, 180}, {173, 123}, {202, 80}, {228, 40}, {255, 0}},
         true},
        {{80, 0.7f, 200, 0, 255},
         4.5f,
         {{0, 255},
          {32, 255},
          {64, 255},
          {96, 255},
          {128, 255},
          {145, 255},
          {157, 228},
          {175, 186},
          {199, 130},
          {225, 69},
          {239, 37},
          {255, 0}},
         true},
        {{80, 0.7f, 210, 0, 255},
         6.5f,
         {{0, 255},
          {32, 255},
          {64, 255},
          {96, 255},
          {128, 255},
          {160, 255},
          {192, 255},
          {215, 255},
          {221, 199},
          {229, 132},
          {237, 67},
          {255, 0}},
         true},
    };
    return presets[mode];
}

// The dark band's mean level picks how far the dark tones are lifted.
double darkTarget(double mean)
{
    if (mean < 35)
        return 150;
    if (mean < 50)
        return 165;
    if (mean < 60)
        return 170;
    if (mean < 80)
        return 190;
    if (mean < 95)
        return 220;
    return 230;
}

cv::Mat toMask(const cv::Mat& product)
{
    cv::Mat mask;
    product.convertTo(mask, CV_8U, 255.0);
    return mask;
}

}  // namespace

void AIProcess::BackgroundCorrection(cv::Mat& image, int mode)
{
    cv::Mat work = greyCopy(image);
    work.convertTo(work, CV_32F, 0.00392156862745098, 0);
    const double mean = cv::mean(work)[0];
    if (mean > 0.55)
        cv::add(work, cv::Scalar(0.5 - mean), work);
    cv::Mat background;
    cv::GaussianBlur(work, background, cv::Size(101, 101), 0.0, 0.0, cv::BORDER_REFLECT_101);
    // Black surroundings (and, after the shift, dark ones) would divide by
    // zero or change sign: keep the divisor at least one level.
    cv::max(background, 1.0 / 255.0, background);
    const cv::Mat ratio = work / background;
    cv::Mat result;
    ratio.convertTo(result, CV_8U, 255.0);

    if (mode >= 0 && mode <= 4) {
        const BackgroundPreset& preset = backgroundPreset(mode);
        const Levels& l = preset.levels;
        Core::SetColorLevel(result, l.inBlack, l.gamma, l.inWhite, l.outBlack, l.outWhite);
        if (preset.gamma > 0.f)
            Core::GammaCorrection(result, preset.gamma);
        if (!preset.curve.empty())
            Core::SetImageBspline(result, preset.curve);
        if (preset.closingLevels)
            Core::SetColorLevel(result, 0, 1.0f, 250, 0, 255);
    }
    Core::USMSharpFilter(result, 0, 3, 200, 0);
    result.copyTo(image);
}

void AIProcess::HeatTransferPrint(cv::Mat& image)
{
    if (image.data == nullptr || image.total() == 0 || image.dims == 0)
        return;
    cv::Mat grey = greyCopy(image);
    cv::Mat dark = grey.clone();
    cv::Mat middle = grey.clone();
    cv::Mat light = grey.clone();
    const cv::Mat original = grey.clone();

    cv::Mat x;
    grey.convertTo(x, CV_32F, 0.003921568859368563);
    cv::Mat inverse;
    cv::subtract(cv::Scalar(1.0), x, inverse);
    cv::Mat darkMask = toMask(inverse.mul(inverse));
    const cv::Mat middleMask = toMask(inverse.mul(x));
    const cv::Mat lightMask = toMask(x.mul(x));

    const double g = cv::mean(original, darkMask)[0];
    cv::add(dark, cv::Scalar(darkTarget(g) - g), dark);
    static const Curve darkCurve = {{0, 255},  {17, 227}, {40, 191}, {54, 167}, {71, 142}, {88, 118}, {107, 93},
                                    {128, 69}, {154, 44}, {175, 28}, {201, 15}, {229, 6},  {255, 0}};
    Core::SetImageBspline(darkMask, darkCurve);
    Core::AlphaBlen(grey, dark, darkMask);

    const double m = cv::mean(original, middleMask)[0];
    cv::add(middle, cv::Scalar(220.0 - m), middle);
    Core::AlphaBlen(grey, middle, middleMask);

    const double l = cv::mean(original, lightMask)[0];
    if (l > 30.0 && l < 190.0) {
        cv::add(light, cv::Scalar(190.0 - l), light);
        Core::AlphaBlen(grey, light, lightMask);
    }

    Core::USMSharpFilter(grey, 0, 3, 200, 0);
    Core::FSDither(grey, 1, 1);
    grey.copyTo(image);
}

}  // namespace RIVadirer
