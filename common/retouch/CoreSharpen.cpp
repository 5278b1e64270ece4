// Unsharp mask and table-driven error diffusion.
#include "RIVadirerCore.h"
#include "RetouchRefusal.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <string>

namespace RIVadirer {

namespace {

// Diffusion patterns: byte 0 the divisor (read unsigned), then the entries
// up to the end mark −32. A weight goes to the next target column; a negative
// entry −k moves one row down and sets the next target column to x − k.
const signed char kPatterns[9][16] = {
    {16, 7, -1, 3, 5, 1, -32},                              // Floyd–Steinberg
    {48, 7, 5, -2, 3, 5, 7, 5, 3, -2, 1, 3, 5, 3, 1, -32},  // Jarvis–Judice–Ninke
    {42, 8, 4, -2, 2, 4, 8, 4, 2, -2, 1, 2, 4, 2, 1, -32},  // Stucki
    {32, 8, 4, -2, 2, 4, 8, 4, 2, -32},                     // Burkes
    {32, 5, 3, -2, 2, 4, 5, 4, 2, -1, 2, 3, 2, -32},        // Sierra (three rows)
    {16, 4, 3, -2, 1, 2, 3, 2, 1, -32},                     // two-row Sierra
    {4, 2, -1, 1, 1, -32},                                  // Sierra Lite
    {8, 1, 1, -1, 1, 1, 1, -1, 0, 1, -32},                  // Atkinson
    {8, 1, 1, -1, 0, 1, 1, -32},
};

constexpr signed char kEndMark = -31;  // entries below this end a pattern

}  // namespace

void Core::USMSharpFilter(cv::Mat& image, int radius, int sigma, int amount, int threshold)
{
    if (image.depth() != CV_8U)
        detail::refuse("Core::USMSharpFilter", "the picture is not 8-bit");
    const cv::Mat source = image.clone();
    const int k = radius == 0 ? 0 : (radius % 2 != 0 ? radius : radius + 1);
    cv::Mat blurred;
    cv::GaussianBlur(image, blurred, cv::Size(k, k), double(sigma), double(sigma), cv::BORDER_REFLECT_101);

    const int channels = image.channels();
    for (int r = 0; r < image.rows; ++r) {
        const uchar* src = source.ptr<uchar>(r);
        const uchar* blur = blurred.ptr<uchar>(r);
        uchar* out = image.ptr<uchar>(r);
        for (int c = 0; c < image.cols; ++c) {
            for (int ch = 0; ch < channels; ++ch) {
                if (channels == 4 && ch == 3)
                    continue;
                const int j = c * channels + ch;
                const int d = int(src[j]) - int(blur[j]);
                if (std::abs(d) > threshold)
                    out[j] = uchar(std::min(std::max(int(src[j]) + d * amount / 100, 0), 255));
            }
        }
    }
}

void Core::SetImageUSMSharp(cv::Mat& image, int amount)
{
    if (amount == 0 || image.empty())
        return;
    cv::Mat sharp = image.clone();
    USMSharpFilter(sharp, 0, 3, 150, 0);
    const double w = std::max(amount, 0) / 100.0;
    cv::addWeighted(sharp, w, image, 1.0 - w, 0.0, image, -1);
}

void Core::FSDither(cv::Mat& image, unsigned char bits, unsigned char pattern)
{
    if (bits < 1 || bits > 7)
        return;
    if (pattern > 8)
        detail::refuse("Core::FSDither", "pattern " + std::to_string(pattern) + " is not one of 0 … 8");
    if (image.type() != CV_8UC1 || !image.isContinuous())
        detail::refuse("Core::FSDither", "needs a continuous 8-bit one-channel picture");
    if (image.rows >= 65536 || image.cols >= 65536)
        detail::refuse("Core::FSDither", "sides of 65 536 pixels or more");

    const signed char* row = kPatterns[pattern];
    const int divisor = static_cast<unsigned char>(row[0]);
    const bool byShift = (divisor & (divisor - 1)) == 0;
    const int shift = _twos_power(static_cast<unsigned short>(divisor));
    int entryCount = 0;
    int forward = 0;
    int rowsDown = 0;
    bool ownRow = true;
    for (int i = 1; i < 16 && row[i] >= kEndMark; ++i) {
        ++entryCount;
        if (row[i] <= 0) {
            ownRow = false;
            ++rowsDown;
        } else if (ownRow) {
            ++forward;
        }
    }

    const int mask = (1 << bits) - 1;
    const int scale = 255 / mask;
    const int rows = image.rows;
    const int cols = image.cols;
    uchar* data = image.data;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            uchar& pixel = data[std::ptrdiff_t(r) * cols + c];
            const int old = pixel;
            const int level = (old >> (8 - bits)) * scale;
            pixel = uchar(level);
            if (entryCount == 0)
                continue;
            const int err = old - level;
            if (!(r < rows - rowsDown && c != 0 && c < cols - forward))
                continue;
            int n = 0;
            int x = 1;
            for (int i = 1; i < 16 && row[i] >= kEndMark; ++i) {
                const int entry = row[i];
                if (entry < 0) {
                    ++n;
                    x = entry;
                    continue;
                }
                if (entry > 0) {
                    const int product = entry * err;
                    const int share = byShift ? (product >> shift) : product / divisor;
                    uchar& target = data[std::ptrdiff_t(r + n) * cols + (c + x)];
                    target = uchar(std::min(std::max(int(target) + share, 0), 255));
                }
                ++x;
            }
        }
    }
}

void Core::quantize(unsigned char bits, unsigned char& a, unsigned char& b, unsigned char& c)
{
    if (bits < 1 || bits > 8)
        detail::refuse("Core::quantize", "bits " + std::to_string(bits) + " is not one of 1 … 8");
    const int mask = (1 << bits) - 1;
    const int scale = 255 / mask;
    for (unsigned char* v : {&a, &b, &c})
        *v = static_cast<unsigned char>((*v >> (8 - bits)) * scale);
}

unsigned char Core::_twos_power(unsigned short n)
{
    unsigned char power = 0;
    while (n >= 2) {
        n >>= 1;
        ++power;
    }
    return power;
}

}  // namespace RIVadirer
