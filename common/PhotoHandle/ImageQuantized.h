#pragma once
// Colour layers for the colour-layer tracing: the pixels of an 8-bit blue,
// green, red picture are clustered by colour (bilateral filter, then
// k-means), the clusters ordered from darkest to brightest by a histogram
// estimate of their main colour, and each level's mask holds the darkest
// clusters up to that level ("progressive" masks: each contains the one
// before, the last covers the picture). The layers paint each mask's whole
// area in the main colour of the pixels that entered at that level, on a
// transparent ground.
//
// Colours are vectors of ints whose elements 0, 1, 2 are the channels in the
// picture's order. A main colour is found per channel: a histogram of n
// bins over [0, 256), and the count-weighted centre of its highest bin and
// the two beside it (8 bins: centres 16, 48, … 240; an empty list gives 16).
//
// No state; OpenCV errors (a cluster count outside 1 … pixels, a picture
// that is not 8-bit three-channel) reach the caller. The clustering uses
// OpenCV's random generator as it stands (not reseeded), so runs on pictures
// whose clusters are not clear-cut may differ.

#include "StopCheck.h"

#include <opencv2/core/mat.hpp>

#include <vector>

namespace RIVadirer {

class ImageQuantized {
public:
    ImageQuantized() = delete;

    // Counts the values in [min, max) into n equal bins (a value on the last
    // edge after rounding goes into bin n - 1). `histogram` must hold n
    // zeros and `edges` n + 1 elements: edge i = min + i × (max - min) / n.
    static void calculateHistogram(const std::vector<int>& values, int n, double min, double max,
                                   std::vector<int>& histogram, std::vector<double>& edges);
    // The peak position: Σ count × bin centre / Σ count over the highest
    // bin (lowest index on ties) and its neighbours; the peak bin's centre
    // when that window is empty.
    static double getWeightedCenter(const std::vector<int>& histogram, const std::vector<double>& edges);
    // The main colour of the list, each channel's peak truncated.
    static std::vector<int> getMainColorHistogramAdvanced(const std::vector<std::vector<int>>& colors, int n);
    // (c0 / 255 + c1 / 255 + c2 / 255) / 3.
    static double getColorIntensity(const std::vector<int>& color);

    // K single-channel masks (255 inside), mask i = the i + 1 darkest
    // clusters. With a `subject` mask (one channel, non-zero where a pixel
    // counts), only its pixels are clustered and counted; the others are in
    // no mask. The stop check is asked before each centre is seeded and
    // each round of the clustering; stopped, there are no masks.
    static std::vector<cv::Mat> createProgressiveMasks(const cv::Mat& picture, int K,
                                                       const cv::Mat& subject = cv::Mat(),
                                                       const photohandle::StopCheck& stop = {});
    // A mask's layer: the main colour (blue, green, red) of the pixels new
    // at its level, (0, 0, 0) when there are none, and where it is painted
    // (a single-channel mask, 255 inside).
    struct LayerRegion {
        cv::Vec3b colour;
        cv::Mat region;
    };
    // One region per mask: its area after a 3 × 3 opening and closing of
    // the painted layer (none where the colour is white).
    static std::vector<LayerRegion> layerRegions(const std::vector<cv::Mat>& masks, const cv::Mat& picture);
    // One blue, green, red, alpha layer per mask: its region painted in its
    // colour; transparent white elsewhere.
    static std::vector<cv::Mat> applyColorToMasks(const std::vector<cv::Mat>& masks, const cv::Mat& picture);
};

}  // namespace RIVadirer
