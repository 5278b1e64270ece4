#pragma once
// Tracing of 0/1 bitmaps with potrace, with the program's fixed settings:
// regions of at most `area` square pixels are dropped (never more than the
// whole picture), the corner threshold is given in tenths (10 = potrace's
// alphamax 1.0), curve joining is on with tolerance 1.0, and the rest are
// potrace's defaults (turn policy "minority").
//
// The bitmap is row-major, row 0 at the top, one int per pixel; any
// non-zero element is a pixel to trace. Coordinates potrace returns are
// picture coordinates, y growing downwards: the single pixel in column 3,
// row 5 is outlined by the square (3, 5)-(4, 6).
//
// Failures (allocation, tracing) print one line on the standard error
// stream and give the empty result; nothing is thrown. There is no state:
// every call owns its potrace objects and releases them on every path, so
// any thread may call, several at once.

#include <opencv2/core/mat.hpp>
#include <opencv2/core/types.hpp>
#include <potracelib.h>

#include <string>
#include <vector>

class PotraceHandle {
public:
    PotraceHandle() = delete;

    // One SVG path element and a line feed:
    //   <path d="M x y C ... L ... " stroke="none" fill="<fill>" fill-rule="evenodd"/>
    // With outerOnly only the top-level outlines are written (no holes, nor
    // anything inside a hole) and the fill rule is "nonzero". When nothing
    // is traced the element is a transparent rectangle over the picture:
    //   <path d="M 0 0 L w 0 L w h L 0 h Z" stroke="none" fill="#00000000"/>
    // "" when potrace fails.
    static std::string vector(int width, int height, std::vector<int> bitmap, std::string fill, int area,
                              int cornerTenths, bool outerOnly);
    // The same for the bitmap of a one-channel 8-bit mask (any non-zero
    // byte a pixel to trace), packed straight from its rows.
    static std::string vectorOfMask(const cv::Mat& mask, const std::string& fill, int area, int cornerTenths,
                                    bool outerOnly);

    // One closed integer contour per traced outline (holes are contours of
    // their own), curves sampled with tolerance 5; empty when potrace fails
    // or nothing is traced.
    static std::vector<std::vector<cv::Point>> extractContoursFromPotrace(int width, int height,
                                                                          std::vector<int> bitmap, int area,
                                                                          int cornerTenths);

    // A potrace bitmap of width × height with every pixel clear, or null
    // (with errno set, nothing left allocated) when the size is negative or
    // its words cannot be allocated.
    static potrace_bitmap_t* bm_new(int width, int height);
    // Frees the bitmap and its words; null is allowed.
    static void bm_free(potrace_bitmap_t* bitmap);
};

// Points of the cubic Bézier curve p0 p1 p2 p3, starting at p0, spaced so
// that consecutive points lie at most `tolerance` apart where possible:
// between 2 and 50 even steps by the curve's estimated length, repeats
// dropped, then up to three passes putting midpoints into longer gaps.
std::vector<cv::Point> sampleBezierAdaptive(cv::Point p0, cv::Point p1, cv::Point p2, cv::Point p3, double tolerance);

// The curve's point at t, to the nearest integer (halves away from zero).
cv::Point bezierPoint(cv::Point p0, cv::Point p1, cv::Point p2, cv::Point p3, double t);

// The length of the polyline through p0 and the curve's points at k / n,
// k = 1 … n (each to the nearest integer); 0 when n < 1.
double curveLength(cv::Point p0, cv::Point p1, cv::Point p2, cv::Point p3, int n);
