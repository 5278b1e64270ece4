#pragma once
// Outline tracing of pictures into SVG documents, traced by potrace
// (PotraceHandle) with colour layers from RIVadirer::ImageQuantized:
//
//   getSvg               layered colour document + "c1;c2;…" colour list
//   getSingleLayerSvg    the dark areas after a grey threshold
//   getPrintThenCutSVG   the opaque area (alpha ≥ 128) of a design picture
//   getImageSVG          the opaque area (alpha > 127) after closing small
//                        gaps; getStickerSVG: its outer outlines only
//   getAIPrintThenCutImage  a generated picture cut free of its near-white
//                        ground along a potrace-smoothed outline
//
// Every document has the frame
//   <svg id="svg" version="1.1" width="W" height="H" xmlns="http://www.w3.org/2000/svg">\n
//   <path …/>\n …
//   </svg>
// (no final line feed), W and H the picture's size and the numbers in its
// own pixels, also where the picture was traced at a bounded size.
//
// Pictures are 8-bit with three or four channels, channel 3 being alpha;
// colour channels are used in index order (the callers hand red, green,
// blue, alpha, so colour texts read #rrggbb). No instances and no state:
// every result is a new object, any thread may call. OpenCV's errors (an
// empty picture, a wrong channel count) are not caught and reach the caller.

#include "StopCheck.h"

#include <opencv2/core/mat.hpp>

#include <limits>
#include <string>
#include <vector>

class OCTTree {
public:
    OCTTree() = delete;

    // {document, colour list}: one filled path per colour layer, the
    // largest (all colours) first, each later one painted over it. The
    // picture is traced fitted to 1200 × 1800, transparency is whitened (fully
    // transparent pixels then belong to no layer), at most `colorLimit`
    // colours, Gaussian smoothing by level (gaussianKernelSize), regions of
    // at most 20 × speckleLevel square pixels dropped, alphamax =
    // cornerTenths / 10.
    // With a stop check (StopCheck.h) that stops it: an empty list.
    static std::vector<std::string> getSvg(cv::Mat& picture, int colorLimit, int cornerTenths, int smoothingLevel,
                                           int speckleLevel, const photohandle::StopCheck& stop = {});
    // getSvg of the picture's subject: its plain ground (plainGround) belongs
    // to no layer, and only the subject's pixels are counted and clustered,
    // so its colours are the subject's own. A picture without a plain ground,
    // or with nothing else, is traced as getSvg traces it.
    static std::vector<std::string> getSubjectSvg(cv::Mat& picture, int colorLimit, int cornerTenths,
                                                  int smoothingLevel, int speckleLevel,
                                                  const photohandle::StopCheck& stop = {});
    // The colour layers getSvg traces, in document order: each layer's
    // colour text and its mask (one channel, non-zero where the layer is),
    // and the size of the fitted picture; withoutGround as getSubjectSvg.
    // Stopped: no layers.
    struct ColourLayers {
        std::vector<std::string> colours;
        std::vector<cv::Mat> masks;
        int width = 0;
        int height = 0;
    };
    static ColourLayers getColourLayers(cv::Mat& picture, int colorLimit, int smoothingLevel,
                                        bool withoutGround = false, const photohandle::StopCheck& stop = {});
    // The ground of a three-channel picture (one channel, 255 where it is
    // ground), `alpha` its alpha channel or empty: the fully transparent
    // pixels and, when at least three quarters of the border's other pixels
    // are within 24 levels a channel of the border's commonest colour, the
    // pixels of about that colour that reach the border.
    static cv::Mat plainGround(const cv::Mat& colours, const cv::Mat& alpha);
    // How many colours the picture's subject (as getSubjectSvg takes it)
    // plainly holds, at most `limit`: its exact colours that each cover at
    // least 1 % of it, those within 24 levels a channel of each other
    // counted as one, when together they cover 80 % of it (the blends of
    // their edges are no colours of their own); 0 when they do not (a
    // photo, a gradient). Stopped: 0.
    static int heldColourCount(cv::Mat& picture, int limit, const photohandle::StopCheck& stop = {});
    // The picture itself (sharing its pixels) when it fits the bounds;
    // otherwise scaled (area interpolation) so that the width meets its
    // bound when the picture is wider than tall, else the height meets its
    // bound. Only the orientation picks the bound, so the other side may
    // exceed its own (1500 × 1500 in 1200 × 1800 becomes 1800 × 1800).
    static cv::Mat resizeWithAspectRatio(const cv::Mat& picture, int widthBound, int heightBound);
    // The 0/1 bitmap of a black-and-white mask, row-major: 1 where dark
    // (one channel: byte < 129; three channels: trunc(0.299 c0 + 0.587 c1 +
    // 0.114 c2) < 129); empty for other channel counts.
    static std::vector<int> getBitMap(cv::Mat& mask);
    // {document, ""}: one black path over the pixels whose grey value is at
    // most the threshold (or below Otsu's level on the equalised grey
    // picture), traced fitted to 2000 × 2000 with transparency whitened.
    static std::vector<std::string> getSingleLayerSvg(cv::Mat& picture, int threshold, bool useOtsu, int cornerTenths,
                                                      int smoothingLevel, int speckleLevel);
    // {document, ""}: the outline of the pixels with alpha ≥ 128 (all of a
    // three-channel picture). The picture is not changed.
    static std::vector<std::string> getPrintThenCutSVG(cv::Mat& srcImg);
    // The outline of the pixels with alpha > 127 after an elliptic closing
    // (5 × 5 when the fitted picture's smaller side is at least 400, else
    // 3 × 3); with allOutlines holes are kept (even-odd rule), without it
    // only outer outlines are written (non-zero rule).
    static std::string getImageSVG(cv::Mat& src, bool allOutlines);
    static std::string getStickerSVG(cv::Mat& picture);
    // Single channel: 0 where alpha is above the threshold, 255 elsewhere.
    static cv::Mat alphaToWhiteBlack(const cv::Mat& rgba, int alphaThreshold);
    // The picture with everything outside its subject set to zero: the
    // subject is what is darker than grey 241, taken by its outer outlines
    // of at least 10 square pixels and smoothed by potrace. A picture with no
    // such subject comes back as an unchanged copy.
    static cv::Mat getAIPrintThenCutImage(cv::Mat& picture);

    // The Gaussian kernel side of a smoothing level: 1 (no blur) up to level
    // 1, then 7, 11, 15, 19, 23, 27, 31 and 35 from level 9 on.
    static int gaussianKernelSize(int smoothingLevel);
};

// True when the picture has four channels and any alpha byte below 255.
bool hasTransparentBackground(const cv::Mat& picture);
// Three channels: the colours composited over white by their alpha. A
// picture without four channels is returned itself, with a line on the
// standard error stream.
cv::Mat changeTransparentToWhite(const cv::Mat& picture);
// The number of distinct colours (first three bytes) of an 8-bit picture
// with three or four channels, or `atMost` when it has that many or more.
int countUniqueColors(const cv::Mat& picture, int atMost = std::numeric_limits<int>::max());
// "#" and bytes 0, 1, 2 as two lower-case hex digits each: (255, 128, 0)
// gives "#ff8000".
std::string BGRToHex(const cv::Vec3b& color);
// Three-channel black-and-white picture: black where the blurred grey value
// is at most the threshold (with useOtsu: at most Otsu's level of the
// equalised grey picture). One- or two-channel pictures raise OpenCV's error.
cv::Mat binaryMat(const cv::Mat& picture, int threshold, bool useOtsu, int smoothingLevel);
// A width × height single-channel mask with the contours drawn in 255,
// filled or as 1-pixel lines.
cv::Mat createMaskFromContours(int width, int height, const std::vector<std::vector<cv::Point>>& contours, bool fill);
