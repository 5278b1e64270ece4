#pragma once
// Whole retouch recipes built from the Core routines: matting, corner
// detection and straightening, background correction, heat-transfer
// conversion, enhancement and automatic levels.
//
// Same rules as RIVadirerCore.h: 8-bit pictures, no state, any thread;
// OpenCV's exceptions pass to the caller, and what a routine refuses is
// refused with std::invalid_argument before anything is written.

#include "RIVadirerCore.h"

#include <opencv2/core.hpp>

#include <vector>

namespace RIVadirer {

class AIProcess {
public:
    using Corners = std::vector<cv::Point_<float>>;

    // Makes the region of similar colour 8-connected to the seed transparent:
    // result = the source's B, G, R with the inverted region as alpha (AND
    // the source's alpha). The source is not changed. A seed outside the
    // picture, or a source of one or two channels, gives the source as BGRA
    // with nothing removed (a grey or two-channel source as its first channel
    // three times, alpha 255). Refuses a source that is not 8-bit or has more
    // than four channels.
    static void ImageMatting(cv::Mat source, cv::Mat& result, cv::Point seed, int lowerTolerance, int upperTolerance,
                             bool feather);

    // The four corners of the most plausible large quadrilateral, in the
    // order top-left, top-right, bottom-right, bottom-left; the picture's own
    // corners when none is found. Refuses an empty source.
    static void VertexDetect(cv::Mat source, Corners& corners);
    // Straightens the quadrilateral of the first four corners into an
    // upright picture. Refuses fewer than four corners.
    static void VertexTransform(cv::Mat source, cv::Mat& result, Corners corners);

    // Flattens uneven lighting (mode 0 … 4 picks the tone preset, any other
    // mode none); the picture becomes 8-bit grey of the same size.
    static void BackgroundCorrection(cv::Mat& image, int mode);
    // Black-and-white (0 / 255) one-channel picture for heat-transfer
    // printing; an empty picture is left alone.
    static void HeatTransferPrint(cv::Mat& image);

    // Dark text to black, paper to white, then a strong unsharp mask.
    static void TextEnhance(cv::Mat& image);
    // Fits the picture into size on white, grey, optionally dithered to
    // black and white, into output. An empty picture leaves output alone.
    static void QRBarEnhance(cv::Mat image, cv::Size_<int> size, cv::Mat& output, bool dither);
    // Code detection entry point without a detector: returns at once.
    static void QRBarDetect(cv::Mat image, std::vector<QRBarObject>& results);
    // Automatic contrast, lift of dark pictures to middle lightness, then the
    // code or the text treatment; output is 8-bit grey of the given size.
    // The caller's pixels are auto-contrasted (and, with three channels,
    // lifted) in place.
    static void ImageEnhance(cv::Mat image, cv::Size_<int> size, cv::Mat& output, bool codeTreatment, bool dither);
    // Automatic levels clipping 0.5 % of the pixels at each end: bounds from
    // all channels (AutoContrast) or from the grey picture (AutoColorLevel).
    // Refuse a picture without channels.
    static void AutoContrast(cv::Mat& image);
    static void AutoColorLevel(cv::Mat& image);
    // Four channels whose alpha is the brightened darkness of channel 0; a
    // four-channel picture is left alone. Refuses a picture without channels.
    static void RGBToRGBA(cv::Mat& image);

    // Grey line drawing of the picture's edges; level 1 … 9 (clamped) picks
    // the stroke width and tone curve. The picture becomes 8-bit one-channel
    // of the same size.
    static void LineDraft(cv::Mat& image, int level);
    // Levels and sharpening, then the long straight edges of the untouched
    // picture drawn over it in black.
    static void LineEnhance(cv::Mat& image);
    // Line picture for printing: fitted into 320 × 480 on white, sharpened
    // (darkening light greys first when the picture is light), then Stucki
    // diffusion to 0 / 255. A picture of several channels is turned grey
    // before the diffusion. Refuses an empty picture.
    static void ThinLineBold(cv::Mat& image);
};

}  // namespace RIVadirer
