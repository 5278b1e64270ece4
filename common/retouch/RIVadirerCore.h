#pragma once
// Building blocks of the retouch routines: tone tables, sharpening and
// dithering, rectangle and line geometry, blending, saturation.
//
// Pictures are 8-bit cv::Mat with one grey channel or three / four channels
// in the order blue, green, red, alpha; a picture passed by value shares the
// caller's pixels. The routines keep no state and may run on any thread.
//
// Errors: OpenCV's exceptions pass to the caller. Inputs a routine cannot
// handle safely (out-of-range reads, divisions by zero, endless loops) are
// refused with std::invalid_argument naming the routine, before any pixel is
// written; each declaration says what it refuses. Callers on the GUI thread
// catch std::exception around these calls.

#include <opencv2/core.hpp>

#include <string>
#include <vector>

namespace RIVadirer {

// Crossing of two unbounded lines (LinesIntersection).
struct LineCrossing {
    int found = 0;          // 1 when the lines cross, 0 when parallel
    cv::Point_<int> point;  // the crossing, truncated; (0, 0) when not found
    int angle = 0;          // whole degrees 0 … 180 at the crossing
};

// One detected code (text and its corners); no detector fills it here.
struct QRBarObject {
    std::string text;
    std::vector<cv::Point_<float>> corners;
};

class Core {
public:
    using CurvePoints = std::vector<cv::Point_<float>>;

    // --- tones (in place, one 256-entry table per call) -------------------
    // Levels on every byte, alpha included. Gamma is clamped to 0.01 … 9.99.
    // Refuses a picture that is not 8-bit and an empty or negative input
    // range (input black point of 255 or more with a white point above 256).
    static void SetColorLevel(cv::Mat& image, int inBlack, float gamma, int inWhite, int outBlack, int outWhite);
    // Power curve on every byte. Refuses a picture that is not 8-bit.
    static void GammaCorrection(cv::Mat& image, float gamma);
    // Free tone curve: x the input level, y the output counted down from
    // white on a scale of 256 (y 255 gives level 1). 8-bit pictures keep
    // their type; float pictures stay float, their values clamped to 0 … 1
    // before the lookup.
    static void SetImageBspline(cv::Mat& image, CurvePoints points);
    // Brightness and contrast, each −255 … 255; (0, 0) does nothing. The
    // alpha of a four-channel picture is kept byte for byte.
    static void SetImageContrastLightness(cv::Mat& image, int contrast, int lightness);

    // --- sharpening and dithering -----------------------------------------
    // Integer unsharp mask; alpha untouched. Refuses a picture that is not
    // 8-bit.
    static void USMSharpFilter(cv::Mat& image, int radius, int sigma, int amount, int threshold);
    // Mixes the picture with a (0, 3, 150, 0) unsharp copy by
    // max(amount, 0) / 100; amount 0 or an empty picture does nothing.
    static void SetImageUSMSharp(cv::Mat& image, int amount);
    // Error diffusion to 2^bits levels with pattern 0 … 8 of the built-in
    // table. Bits outside 1 … 7 return at once. Refuses a pattern above 8 and
    // a picture that is not a continuous 8-bit one-channel matrix with sides
    // below 65 536.
    static void FSDither(cv::Mat& image, unsigned char bits, unsigned char pattern);
    // Quantises three levels to 2^bits levels. Refuses bits 0 and above 8.
    static void quantize(unsigned char bits, unsigned char& a, unsigned char& b, unsigned char& c);
    // Integer base-2 logarithm (0 for 0 and 1).
    static unsigned char _twos_power(unsigned short n);

    // --- geometry ---------------------------------------------------------
    // Grows the rectangle by fractions of its size on each side, clipped to
    // the bounds.
    static void AmplifyRect(cv::Rect_<int>& rect, float left, float top, float right, float bottom, int boundWidth,
                            int boundHeight);
    // Fits the picture into size (aspect kept, each fitted side at least one
    // pixel), centred on white (transparent white with four channels).
    // Refuses a size without area and an empty picture unless it already has
    // the size.
    static void ResizeImageCenter(cv::Mat& image, cv::Size_<int> size, cv::Rect_<int>& placement);
    // Crossing of the lines through (x0, y0)-(x1, y1) of each vector.
    static LineCrossing LinesIntersection(cv::Vec<int, 4> first, cv::Vec<int, 4> second);
    // Detection entry points without a detector: they return at once and
    // leave their outputs alone.
    static void HttpOcrDetect(cv::Mat image, cv::Mat& result);
    static void HttpQrbarDetect(cv::Mat image, std::vector<QRBarObject>& results);
    static void HttpFormulaDetect(cv::Mat image, int& result);

    // --- blending ---------------------------------------------------------
    // src1 = src2 × a + src1 × (1 − a), a = alpha / 255 (one channel). The
    // caller's src2 and alpha are not changed. Refuses pictures of different
    // sizes or channel counts and an alpha of more than one channel.
    static void AlphaBlen(cv::Mat& src1, cv::Mat src2, cv::Mat alpha);

    // --- saturation -------------------------------------------------------
    // Saturation + amount / 100 × 0.2 in HSL for the first three channels;
    // amount 0 or a one-channel picture does nothing. Refuses pictures that
    // are not 8-bit or have two channels.
    static void SetImageSaturation(cv::Mat& image, int amount);
    // Vibrance entry point without an adjustment: returns at once.
    static void SetImageVibranceSSE(cv::Mat& image, int amount);

    // --- spectrum and range-limited gamma ----------------------------------
    // Log magnitude (one float channel, 0 … 1, cropped to even sides) and
    // the complex spectrum (two float channels, the padded size) of the
    // picture's grey values, zero frequency moved to the centre. The
    // caller's picture is not changed.
    static void DFTTransformer(cv::Mat image, cv::Mat& magnitude, cv::Mat& spectrum);
    // Gain and gamma for values in low … high whose window mean lies
    // strictly between meanLow and meanHigh, scanned in place (the window
    // sees the values already corrected). With several channels the window
    // averages the same channel of the neighbours. An empty picture is left
    // alone; refuses a picture that is not 8-bit.
    static void GammaCorrectionLimite(cv::Mat& image, double gain, double exponent, int low, int high, int window,
                                      int meanLow, int meanHigh);

    // --- blend modes --------------------------------------------------------
    // Byte blends: dst becomes a fresh copy of src1 blended with src2 (dst
    // may be src1). Refuse pictures of different sizes or channel counts and
    // pictures that are not 8-bit.
    static void PointLightBlend(cv::Mat src1, cv::Mat src2, cv::Mat& dst);
    static void DarkBlend(cv::Mat& src1, cv::Mat src2, cv::Mat& dst);
    static void ColorFadeBlend(cv::Mat& src1, cv::Mat src2, cv::Mat& dst);
    // Normalised blends (0 … 1 in float, back to dst's type). An empty input
    // leaves dst as it was; a dst without src1's size or channel count is
    // made anew with src1's type. Refuse a src2 of another size or channel
    // count than src1.
    static void Overlay(cv::Mat src1, cv::Mat src2, cv::Mat& dst);
    static void LinearLightBlen(cv::Mat src1, cv::Mat src2, cv::Mat& dst);

    // --- filters --------------------------------------------------------------
    // Minimum over a 2r × 2r window reaching r before and r − 1 after each
    // pixel; r ≤ 0 does nothing. Refuses a picture that is not 8-bit.
    static void MinFilter(cv::Mat& image, int radius);
    // Grey pencil sketch; the picture becomes 8-bit one-channel.
    static void SketchFilter(cv::Mat& image, int radius);
    // Detail around mid-grey in channel 0 (other channels around 0); the
    // picture becomes 8-bit. An even kernel size grows by one.
    static void HighPass(cv::Mat& image, int kernelSize, double sigma);
    // Overlays the high-pass picture on the picture, mixed by weight. An
    // empty picture is left alone.
    static void HighPassSharp(cv::Mat& image, int kernelSize, int sigma, double weight);

    // --- error diffusion ------------------------------------------------------
    // To black and white (Floyd–Steinberg, double error rows). Refuses a
    // picture that is not 8-bit one-channel.
    static void ErrorDiffusion(cv::Mat& image);
    // To black and white (Floyd–Steinberg, lower row mirrored, 8-bit values;
    // first and last column and last row spread nothing). Refuses a picture
    // that is not 8-bit one-channel.
    static void FloydSteinberg(cv::Mat& image);
    // To multiples of 16 and 255 (Jarvis–Judice–Ninke); three- and
    // four-channel pictures are turned grey first. Refuses other pictures
    // that are not 8-bit one-channel.
    static void FloydSteinberg16(cv::Mat& image);
    // To black and white above threshold (Jarvis–Judice–Ninke). Refuses a
    // picture that is not 8-bit one-channel.
    static void Diff1976(cv::Mat& image, int threshold);
};

// The picture filtered with the sharpening kernel of level 1 or 2; an empty
// matrix for any other level. The picture passed in is not changed.
cv::Mat KernelSharpen(cv::Mat image, int level);

}  // namespace RIVadirer
