// Saturation through HSL, and the per-pixel HSL conversions it uses.
#include "RIVadirerCommand.h"
#include "RIVadirerCore.h"
#include "RetouchRefusal.h"

#include <algorithm>
#include <cmath>

namespace RIVadirer {

namespace {

float wrapHue(float t)
{
    if (!std::isfinite(t))
        return 0.f;
    if (std::fabs(t) > 3600.f)
        t = std::fmod(t, 360.f);
    while (t > 360.f)
        t -= 360.f;
    while (t < 0.f)
        t += 360.f;
    return t;
}

float channelValue(float p, float q, float t)
{
    t = wrapHue(t);
    if (t < 60.f)
        return p + (q - p) * t / 60.f;
    if (t < 180.f)
        return q;
    if (t < 240.f)
        return p + (240.f - t) * (q - p) / 60.f;
    return p;
}

unsigned char toLevel(float v)
{
    const float scaled = v * 255.f;
    if (!(scaled > 0.f))
        return 0;
    if (scaled >= 255.f)
        return 255;
    return static_cast<unsigned char>(int(scaled));
}

}  // namespace

void Command::RGB2HSL(unsigned char red, unsigned char green, unsigned char blue, double& hue, double& saturation,
                      double& lightness)
{
    const double r = red / 255.0;
    const double g = green / 255.0;
    const double b = blue / 255.0;
    const double mx = std::max({r, g, b});
    const double mn = std::min({r, g, b});
    const double d = mx - mn;
    lightness = (mx + mn) * 0.5;
    if (d == 0.0) {
        hue = 0.0;
        saturation = 0.0;
        return;
    }
    saturation = lightness < 0.5 ? d / (mx + mn) : d / (1.0 - std::fabs(2.0 * lightness - 1.0));
    double h = 0.0;
    if (mx == r)
        h = ((g - b) / d + (g < b ? 6.0 : 0.0)) * 60.0;
    if (mx == g)
        h = ((b - r) / d + 2.0) * 60.0;
    if (mx == b)
        h = ((r - g) / d + 4.0) * 60.0;
    if (h < 0.0)
        h += 360.0;
    hue = h;
}

void Command::HSL2RGB(float hue, float saturation, float lightness, unsigned char& red, unsigned char& green,
                      unsigned char& blue)
{
    if (!std::isfinite(hue))
        hue = 0.f;
    const float s = std::min(saturation, 1.f);
    const float l = std::min(lightness, 1.f);
    if (s == 0.f) {
        red = green = blue = toLevel(l);
        return;
    }
    const float q = l <= 0.5f ? l * s + l : s + l - l * s;
    const float p = 2.f * l - q;
    red = toLevel(channelValue(p, q, hue + 120.f));
    green = toLevel(channelValue(p, q, hue));
    blue = toLevel(channelValue(p, q, hue - 120.f));
}

void Core::SetImageSaturation(cv::Mat& image, int amount)
{
    if (amount == 0 || image.channels() == 1)
        return;
    if (image.depth() != CV_8U)
        detail::refuse("Core::SetImageSaturation", "the picture is not 8-bit");
    if (image.channels() < 3)
        detail::refuse("Core::SetImageSaturation", "needs three or more channels");
    const float delta = float(amount / 100.0 * 0.2);
    const int channels = image.channels();
    for (int r = 0; r < image.rows; ++r) {
        uchar* px = image.ptr<uchar>(r);
        for (int c = 0; c < image.cols; ++c, px += channels) {
            double h, s, l;
            Command::RGB2HSL(px[2], px[1], px[0], h, s, l);
            const double raised = std::min(std::max(s + double(delta), 0.0), 1.0);
            Command::HSL2RGB(float(h), float(raised), float(l), px[2], px[1], px[0]);
        }
    }
}

void Core::SetImageVibranceSSE(cv::Mat&, int) {}

}  // namespace RIVadirer
