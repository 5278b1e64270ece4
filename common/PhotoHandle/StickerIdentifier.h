#pragma once
// Routines for photos of sticker sheets on a cutting plate, and for single
// sticker pictures with transparency.
//
//   getRectPoints / getBasePlate   the plate as the largest rectangle-like
//                             outline (Canny, closing, outer contours),
//                             straightened by a perspective warp
//   getGridBorderLinePoints   the printed grid border inside a straightened
//                             plate (40-px inset, nine Canny threshold pairs
//                             around the mean grey value)
//   isGridBorderLinePoints / containGridLine   the border checked against
//                             the expected place for a plate layout (0, 1, 2)
//   identifiedBasePlate       the plate's corners, its ratio class and
//                             whether its grid border is found (layout 0)
//   getGridBorderImage        the straightened area inside the border
//   preProcessMat             contrast 30 / lightness 10, saturation 50 and
//                             sharpening 30 (the retouch routines), written
//                             into the caller's pixels
//
// Two corner orders: sortCorners gives top-left, bottom-left, bottom-right,
// top-right; grid-border corners (and BasePlateInfo::corners) are top-left,
// bottom-left, top-right, bottom-right. Fewer than four points give an empty
// list / false, never a read past the list.
//
//   getStickerImage           the region around the visible pixels (alpha
//                             > 0, or grey > 1 without alpha), sharing the
//                             picture's pixels, with its top-left corner
//   fillTransparentEdgeLayer  an opaque BGR picture: colours under the
//                             semi-transparent rim taken from the nearest
//                             solid pixel (searched in 32-px cells, 5 × 5
//                             cells around), the transparent surroundings
//                             inpainted, then blended by the alpha
//
// Failures of fillTransparentEdgeLayer are written to the standard error
// stream only; it always returns a picture. No state; any thread may call.

#include <opencv2/core/mat.hpp>
#include <opencv2/core/types.hpp>

#include <vector>

class StickerIdentifier {
public:
    StickerIdentifier() = delete;

    struct BasePlateInfo {
        std::vector<cv::Point> corners;  // grid-border order, or empty
        bool isStandardRatio = false;
        bool hasGridLine = false;
    };

    struct StickerImage {
        cv::Mat image;     // a view into the sticker picture, or empty
        cv::Point origin;  // its top-left corner; (0, 0) when empty
    };

    // Contrast and lightness (30, 10), saturation (50), then sharpening (30),
    // in place on the pixels the header shares with the caller's picture (an
    // alpha channel is kept). An empty picture is left alone; a picture that
    // is not 8-bit with 1, 3 or 4 channels is refused with
    // std::invalid_argument before any pixel is written.
    static void preProcessMat(cv::Mat picture);
    static std::vector<cv::Point2f> sortCorners(const std::vector<cv::Point>& points);
    static double distancePoint(cv::Point2f a, cv::Point2f b);
    // The polygon of the largest rectangle-like outline, or empty (also for
    // pictures with 2 or more than 4 channels).
    static std::vector<cv::Point> getRectPoints(cv::Mat picture);
    static std::vector<cv::Point> getGridBorderLinePoints(const cv::Mat& plate);
    static bool isGridBorderLinePoints(const cv::Mat& plate, int layout, std::vector<cv::Point> corners);
    static bool containGridLine(const cv::Mat& plate, int layout);
    // Layouts other than 0, and photos without a four-cornered plate, give
    // the cleared record.
    static BasePlateInfo identifiedBasePlate(const cv::Mat& photo, int layout);
    // Empty for an empty or tiny photo; the photo itself (sharing its pixels)
    // when no four-cornered plate is found.
    static cv::Mat getBasePlate(const cv::Mat& photo);
    // The picture itself for an empty picture, a list of other than four
    // corners, or a quadrilateral narrower or lower than one pixel.
    static cv::Mat getGridBorderImage(const cv::Mat& plate, std::vector<cv::Point> corners);

    // The first picture is not read. A sticker with neither 3 nor 4
    // channels raises OpenCV's error (grey conversion).
    static StickerImage getStickerImage(const cv::Mat& unused, const cv::Mat& sticker);
    // 8-bit BGRA in, 8-bit BGR of the same size out. An empty picture gives
    // an empty one; three channels come back as an unchanged copy; other
    // channel counts as a copy with a line on the standard error stream.
    static cv::Mat fillTransparentEdgeLayer(const cv::Mat& sticker);

private:
    // The outer contours of a 0/non-zero picture, in its own coordinates
    // (traced on a copy with a one-pixel empty border). False, with an empty
    // list, for an unusable picture or a tracing error.
    static bool findOuterContours(const cv::Mat& binary, std::vector<std::vector<cv::Point>>& contours);
};
