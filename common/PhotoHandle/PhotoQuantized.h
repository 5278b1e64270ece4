#pragma once
// A photo reduced to at most k flat colours by k-means in a normalised
// CIELAB space (L / 255, (a − 128) / 128, (b − 128) / 128), returned as
// stacked BGRA colour layers, the most widespread colour first: layer 0 is
// opaque everywhere, layer i covers the pixels of its own colour and of every
// rarer one, so painting the layers in order gives the quantised picture.
//
// The clustering seeds OpenCV's random generator of the calling thread with
// 123456 (the same picture always gives the same layers) and puts the
// generator's previous state back afterwards; the C library's generator is
// left alone. k below 1 or above the pixel count, or an even blur size,
// raise OpenCV's error. No state; any thread may call.

#include <opencv2/core/mat.hpp>

#include <vector>

class PhotoQuantized {
public:
    PhotoQuantized() = delete;

    // 8-bit picture with 1, 3 (BGR) or 4 (BGRA, alpha ignored) channels;
    // blur: the Gaussian kernel side (odd, or 0 to derive it from σ 3.0).
    static std::vector<cv::Mat> quantized(cv::Mat picture, int k, int blur);
    // samples: three-channel float picture; centres: k × 3 floats; quantised:
    // every pixel replaced by its cluster's centre.
    static void DominantColorsKMeansCIELAB(const cv::Mat& samples, const int& k, cv::Mat& centres, cv::Mat& quantised);
};
