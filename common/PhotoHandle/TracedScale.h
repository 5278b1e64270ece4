#pragma once
// The outline routines trace a picture bounded to a working size (2000 ×
// 2000 for the outlines, 1200 × 1800 for colour layers); their documents are
// written in the picture's own pixels all the same. This maps the path
// elements potrace wrote for the working picture back to the picture it
// stands for.

#include <opencv2/core/types.hpp>

#include <string>

namespace photohandle {

// The path elements (as PotraceHandle::vector writes them: absolute "M",
// "L", "C" and "Z" with numbers separated by blanks) with every coordinate of
// their data scaled from the traced picture's pixels to the own picture's:
// x by own.width / traced.width, y by own.height / traced.height. The text
// comes back unchanged when both sizes are the same (or one is empty).
std::string inOwnPixels(const std::string& pathElements, const cv::Size& own, const cv::Size& traced);

}  // namespace photohandle
