#pragma once
// Routines for single sticker pictures with transparency:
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

class StickerIdentifier
{
public:
    StickerIdentifier() = delete;

    struct StickerImage {
        cv::Mat image;      // a view into the sticker picture, or empty
        cv::Point origin;   // its top-left corner; (0, 0) when empty
    };

    // The first picture is not read. A sticker with neither 3 nor 4
    // channels raises OpenCV's error (grey conversion).
    static StickerImage getStickerImage(const cv::Mat& unused, const cv::Mat& sticker);
    // 8-bit BGRA in, 8-bit BGR of the same size out. An empty picture gives
    // an empty one; three channels come back as an unchanged copy; other
    // channel counts as a copy with a line on the standard error stream.
    static cv::Mat fillTransparentEdgeLayer(const cv::Mat& sticker);
};
