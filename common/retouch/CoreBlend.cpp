// Blending two pictures under a per-pixel alpha.
#include "RIVadirerCore.h"
#include "RetouchRefusal.h"

#include <algorithm>

namespace RIVadirer {

void Core::AlphaBlen(cv::Mat& src1, cv::Mat src2, cv::Mat alpha)
{
    if (src1.size() != src2.size() || src1.size() != alpha.size())
        detail::refuse("Core::AlphaBlen", "the three pictures differ in size");
    if (src1.channels() != src2.channels() || alpha.channels() != 1)
        detail::refuse("Core::AlphaBlen",
                       "src1 and src2 need the same channel count and alpha one channel");
    if (src1.depth() != CV_8U || src2.depth() != CV_8U || alpha.depth() != CV_8U)
        detail::refuse("Core::AlphaBlen", "the pictures are not 8-bit");

    const float scale = 0.003921568859368563f;
    const int type = src1.type();
    const int channels = src1.channels();
    // New buffers for the local headers: the caller's src2 and alpha stay.
    src1.convertTo(src1, CV_MAKETYPE(CV_32F, channels), scale);
    src2.convertTo(src2, CV_MAKETYPE(CV_32F, channels), scale);
    alpha.convertTo(alpha, CV_32F, scale);
    for (int r = 0; r < src1.rows; ++r) {
        float* out = src1.ptr<float>(r);
        const float* over = src2.ptr<float>(r);
        const float* a = alpha.ptr<float>(r);
        for (int c = 0; c < src1.cols; ++c) {
            for (int ch = 0; ch < channels; ++ch) {
                const int j = c * channels + ch;
                const float v = over[j] * a[c] + out[j] * (1.f - a[c]);
                out[j] = std::min(std::max(v, 0.f), 1.f);
            }
        }
    }
    src1.convertTo(src1, type, 255.0);
}

} // namespace RIVadirer
