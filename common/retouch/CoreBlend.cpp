// Blending two pictures: under a per-pixel alpha and in the blend modes of
// a paint program.
#include "RIVadirerCore.h"
#include "RetouchRefusal.h"

#include <algorithm>

namespace RIVadirer {

namespace {

// dst = a fresh copy of src1 with f(a, b) in every byte. Reading from the
// copy keeps a dst that is src1 safe.
template <typename F>
void byteBlend(const char* routine, const cv::Mat& src1, const cv::Mat& src2, cv::Mat& dst, F f)
{
    if (src1.size() != src2.size() || src1.channels() != src2.channels())
        detail::refuse(routine, "src1 and src2 differ in size or channel count");
    if (src1.depth() != CV_8U || src2.depth() != CV_8U)
        detail::refuse(routine, "the pictures are not 8-bit");
    cv::Mat out = src1.clone();
    const int bytes = out.cols * out.channels();
    for (int r = 0; r < out.rows; ++r) {
        uchar* a = out.ptr<uchar>(r);
        const uchar* b = src2.ptr<uchar>(r);
        for (int j = 0; j < bytes; ++j)
            a[j] = uchar(f(int(a[j]), int(b[j])));
    }
    dst = out;
}

template <typename F>
void normalisedBlend(const char* routine, cv::Mat src1, cv::Mat src2, cv::Mat& dst, F f)
{
    if (src1.empty() || src2.empty())
        return;
    if (src1.size() != src2.size() || src1.channels() != src2.channels())
        detail::refuse(routine, "src1 and src2 differ in size or channel count");
    const int channels = src1.channels();
    const double scale = src1.depth() == CV_16U ? 65535.0 : 255.0;
    const int work = CV_MAKETYPE(CV_32F, channels);
    cv::Mat a = src1;
    if (a.type() != work)
        src1.convertTo(a, work, 1.0 / scale);
    cv::Mat b = src2;
    if (b.type() != work)
        src2.convertTo(b, work, 1.0 / scale);
    if (dst.empty() || dst.size() != src1.size() || dst.channels() != channels)
        dst.create(src1.size(), src1.type());
    const int type = dst.type();
    if (type != work)
        dst.convertTo(dst, work, 1.0 / scale);
    const int values = src1.cols * channels;
    for (int r = 0; r < src1.rows; ++r) {
        const float* pa = a.ptr<float>(r);
        const float* pb = b.ptr<float>(r);
        float* out = dst.ptr<float>(r);
        for (int j = 0; j < values; ++j)
            out[j] = f(pa[j], pb[j]);
    }
    if (dst.type() != type)
        dst.convertTo(dst, type, scale);
}

}  // namespace

void Core::PointLightBlend(cv::Mat src1, cv::Mat src2, cv::Mat& dst)
{
    byteBlend("Core::PointLightBlend", src1, src2, dst,
              [](int a, int b) { return b <= 128 ? std::min(a, 2 * b) : std::min(a, 2 * b - 255); });
}

void Core::DarkBlend(cv::Mat& src1, cv::Mat src2, cv::Mat& dst)
{
    byteBlend("Core::DarkBlend", src1, src2, dst, [](int a, int b) { return std::min(a, b); });
}

void Core::ColorFadeBlend(cv::Mat& src1, cv::Mat src2, cv::Mat& dst)
{
    byteBlend("Core::ColorFadeBlend", src1, src2, dst,
              [](int a, int b) { return std::min(255u, unsigned(b) + unsigned(a * b) / unsigned(256 - a)); });
}

void Core::Overlay(cv::Mat src1, cv::Mat src2, cv::Mat& dst)
{
    normalisedBlend("Core::Overlay", src1, src2, dst, [](float a, float b) {
        if (a < 0.5f)
            return std::min(std::max(2.f * a * b, 0.f), 1.f);
        const double v = 1.0 - 2.0 * (1.0 - double(a)) * (1.0 - double(b));
        return float(std::min(std::max(v, 0.0), 1.0));
    });
}

void Core::LinearLightBlen(cv::Mat src1, cv::Mat src2, cv::Mat& dst)
{
    normalisedBlend("Core::LinearLightBlen", src1, src2, dst,
                    [](float a, float b) { return std::min(std::max((2.f * b + a) - 1.f, 0.f), 1.f); });
}

void Core::AlphaBlen(cv::Mat& src1, cv::Mat src2, cv::Mat alpha)
{
    if (src1.size() != src2.size() || src1.size() != alpha.size())
        detail::refuse("Core::AlphaBlen", "the three pictures differ in size");
    if (src1.channels() != src2.channels() || alpha.channels() != 1)
        detail::refuse("Core::AlphaBlen", "src1 and src2 need the same channel count and alpha one channel");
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

}  // namespace RIVadirer
