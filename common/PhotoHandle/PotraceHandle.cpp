#include "PotraceHandle.h"

#include "SvgNumberText.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

// The packing below puts 64 pixels into each word, the leftmost in the most
// significant bit.
static_assert(sizeof(potrace_word) == 8, "potrace words must hold 64 pixels");

namespace {

constexpr int kWordBits = 64;

struct BitmapDeleter {
    void operator()(potrace_bitmap_t* bitmap) const { PotraceHandle::bm_free(bitmap); }
};
struct ParamDeleter {
    void operator()(potrace_param_t* param) const { potrace_param_free(param); }
};
struct StateDeleter {
    void operator()(potrace_state_t* state) const { potrace_state_free(state); }
};

using BitmapHolder = std::unique_ptr<potrace_bitmap_t, BitmapDeleter>;
using ParamHolder = std::unique_ptr<potrace_param_t, ParamDeleter>;
using StateHolder = std::unique_ptr<potrace_state_t, StateDeleter>;

// A finished trace; the parameters live as long as the paths are read.
struct Trace {
    ParamHolder param;
    StateHolder state;
};

void reportError(const char* format)
{
    const int error = errno;
    std::fprintf(stderr, format, std::strerror(error));
}

// Traces the bitmap `pack` fills in (its words start clear); no state when
// anything fails (the line saying what has been printed).
template <typename Pack>
Trace trace(int width, int height, Pack pack, int area, int cornerTenths)
{
    Trace result;
    BitmapHolder packed(PotraceHandle::bm_new(width, height));
    if (!packed) {
        reportError("Error allocating bitmap: %s\n");
        return result;
    }
    pack(packed.get());

    ParamHolder param(potrace_param_default());
    if (!param) {
        reportError("Error allocating parameters: %s\n");
        return result;
    }
    const long long pixels = static_cast<long long>(width) * static_cast<long long>(height);
    param->turdsize = static_cast<int>(std::min<long long>(pixels, area));
    param->alphamax = cornerTenths / 10.0;
    param->opticurve = 1;
    param->opttolerance = 1.0;

    StateHolder state(potrace_trace(param.get(), packed.get()));
    if (!state || state->status != POTRACE_STATUS_OK) {
        reportError("Error tracing bitmap: %s\n");
        return result;
    }
    packed.reset();  // the bitmap is not needed once traced
    result.param = std::move(param);
    result.state = std::move(state);
    return result;
}

// The bitmap of one int per pixel (elements beyond the list, of a list
// shorter than the picture, stay clear).
Trace traceInts(int width, int height, const std::vector<int>& bitmap, int area, int cornerTenths)
{
    return trace(
        width, height,
        [&](potrace_bitmap_t* packed) {
            const std::size_t available = bitmap.size();
            for (int y = 0; y < height; ++y) {
                potrace_word* row = packed->map + static_cast<std::ptrdiff_t>(y) * packed->dy;
                const std::size_t rowStart = static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
                for (int x = 0; x < width; ++x) {
                    const std::size_t index = rowStart + static_cast<std::size_t>(x);
                    if (index < available && bitmap[index] != 0)
                        row[x / kWordBits] |= potrace_word(1) << (kWordBits - 1 - x % kWordBits);
                }
            }
        },
        area, cornerTenths);
}

// The bitmap of a one-channel 8-bit mask, 64 bytes to a word.
Trace traceMask(const cv::Mat& mask, int area, int cornerTenths)
{
    return trace(
        mask.cols, mask.rows,
        [&](potrace_bitmap_t* packed) {
            for (int y = 0; y < mask.rows; ++y) {
                const uchar* bytes = mask.ptr<uchar>(y);
                potrace_word* row = packed->map + static_cast<std::ptrdiff_t>(y) * packed->dy;
                for (int x0 = 0; x0 < mask.cols; x0 += kWordBits) {
                    const int end = std::min(mask.cols, x0 + kWordBits);
                    potrace_word word = 0;
                    for (int x = x0; x < end; ++x)
                        word |= potrace_word(bytes[x] != 0) << (kWordBits - 1 - (x - x0));
                    row[x0 / kWordBits] = word;
                }
            }
        },
        area, cornerTenths);
}

void appendPoint(std::string& out, const potrace_dpoint_t& p)
{
    photohandle::appendNumber(out, p.x);
    out += ' ';
    photohandle::appendNumber(out, p.y);
    out += ' ';
}

void appendPathData(std::string& out, const potrace_path_t* path)
{
    const potrace_curve_t& curve = path->curve;
    if (curve.n <= 0)
        return;
    out += "M ";
    appendPoint(out, curve.c[curve.n - 1][2]);
    for (int i = 0; i < curve.n; ++i) {
        if (curve.tag[i] == POTRACE_CURVETO) {
            out += "C ";
            appendPoint(out, curve.c[i][0]);
            appendPoint(out, curve.c[i][1]);
            appendPoint(out, curve.c[i][2]);
        } else {
            out += "L ";
            appendPoint(out, curve.c[i][1]);
            out += "L ";
            appendPoint(out, curve.c[i][2]);
        }
    }
}

// The nearest integer, halves away from zero.
int nearest(double value)
{
    return static_cast<int>(value + std::copysign(0.49999999999999994, value));
}

cv::Point nearestPoint(const potrace_dpoint_t& p)
{
    return cv::Point(nearest(p.x), nearest(p.y));
}

double distance(const cv::Point& a, const cv::Point& b)
{
    const double dx = static_cast<double>(a.x) - b.x;
    const double dy = static_cast<double>(a.y) - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

potrace_bitmap_t* PotraceHandle::bm_new(int width, int height)
{
    if (width < 0 || height < 0) {
        errno = EINVAL;
        return nullptr;
    }
    const std::size_t wordsPerRow = (static_cast<std::size_t>(width) + kWordBits - 1) / kWordBits;
    std::size_t words = 0;
    // potrace addresses the words with ptrdiff_t arithmetic: the map's size
    // in bytes must fit it.
    if (__builtin_mul_overflow(wordsPerRow, static_cast<std::size_t>(height), &words)
        || words > static_cast<std::size_t>(PTRDIFF_MAX) / sizeof(potrace_word) || wordsPerRow > INT_MAX) {
        errno = ENOMEM;
        return nullptr;
    }
    auto* bitmap = static_cast<potrace_bitmap_t*>(std::malloc(sizeof(potrace_bitmap_t)));
    if (!bitmap)
        return nullptr;
    bitmap->w = width;
    bitmap->h = height;
    bitmap->dy = static_cast<int>(wordsPerRow);
    bitmap->map = static_cast<potrace_word*>(std::calloc(std::max<std::size_t>(words, 1), sizeof(potrace_word)));
    if (!bitmap->map) {
        std::free(bitmap);
        return nullptr;
    }
    return bitmap;
}

void PotraceHandle::bm_free(potrace_bitmap_t* bitmap)
{
    if (!bitmap)
        return;
    std::free(bitmap->map);
    std::free(bitmap);
}

namespace {

// The path element of a finished trace (see vector()).
std::string pathElement(const Trace& traced, int width, int height, const std::string& fill, bool outerOnly)
{
    if (!traced.state)
        return std::string();

    std::string out = "<path d=\"";
    const potrace_path_t* first = traced.state->plist;
    if (!first) {
        out += "M 0 0 L ";
        photohandle::appendInteger(out, width);
        out += " 0 L ";
        photohandle::appendInteger(out, width);
        out += ' ';
        photohandle::appendInteger(out, height);
        out += " L 0 ";
        photohandle::appendInteger(out, height);
        out += " Z\" stroke=\"none\" fill=\"#00000000\"/>\n";
        return out;
    }
    for (const potrace_path_t* path = first; path; path = outerOnly ? path->sibling : path->next)
        appendPathData(out, path);
    out += "\" stroke=\"none\" fill=\"";
    out += fill;
    out += outerOnly ? "\" fill-rule=\"nonzero\"/>\n" : "\" fill-rule=\"evenodd\"/>\n";
    return out;
}

}  // namespace

std::string PotraceHandle::vector(int width, int height, std::vector<int> bitmap, std::string fill, int area,
                                  int cornerTenths, bool outerOnly)
{
    return pathElement(traceInts(width, height, bitmap, area, cornerTenths), width, height, fill, outerOnly);
}

std::string PotraceHandle::vectorOfMask(const cv::Mat& mask, const std::string& fill, int area, int cornerTenths,
                                        bool outerOnly)
{
    CV_Assert(mask.type() == CV_8UC1);
    return pathElement(traceMask(mask, area, cornerTenths), mask.cols, mask.rows, fill, outerOnly);
}

std::vector<std::vector<cv::Point>> PotraceHandle::extractContoursFromPotrace(int width, int height,
                                                                              std::vector<int> bitmap, int area,
                                                                              int cornerTenths)
{
    std::vector<std::vector<cv::Point>> contours;
    const Trace traced = traceInts(width, height, bitmap, area, cornerTenths);
    if (!traced.state)
        return contours;

    for (const potrace_path_t* path = traced.state->plist; path; path = path->next) {
        const potrace_curve_t& curve = path->curve;
        if (curve.n <= 0)
            continue;
        std::vector<cv::Point> points{nearestPoint(curve.c[curve.n - 1][2])};
        for (int i = 0; i < curve.n; ++i) {
            const cv::Point last = points.back();
            if (curve.tag[i] == POTRACE_CURVETO) {
                const std::vector<cv::Point> sampled = sampleBezierAdaptive(
                    last, nearestPoint(curve.c[i][0]), nearestPoint(curve.c[i][1]), nearestPoint(curve.c[i][2]), 5.0);
                points.insert(points.end(), sampled.begin() + 1, sampled.end());
            } else {
                const cv::Point vertex = nearestPoint(curve.c[i][1]);
                const cv::Point end = nearestPoint(curve.c[i][2]);
                if (vertex != last)
                    points.push_back(vertex);
                if (end != vertex && end != last)
                    points.push_back(end);
            }
        }
        if (points.front() != points.back())
            points.push_back(points.front());
        contours.push_back(std::move(points));
    }
    return contours;
}

cv::Point bezierPoint(cv::Point p0, cv::Point p1, cv::Point p2, cv::Point p3, double t)
{
    const double u = 1.0 - t;
    const double a = u * u * u, b = 3.0 * u * u * t, c = 3.0 * u * t * t, d = t * t * t;
    const double x = a * p0.x + b * p1.x + c * p2.x + d * p3.x;
    const double y = a * p0.y + b * p1.y + c * p2.y + d * p3.y;
    return cv::Point(nearest(x), nearest(y));
}

double curveLength(cv::Point p0, cv::Point p1, cv::Point p2, cv::Point p3, int n)
{
    if (n < 1)
        return 0.0;
    double length = 0.0;
    cv::Point previous = p0;
    for (int k = 1; k <= n; ++k) {
        const cv::Point point = bezierPoint(p0, p1, p2, p3, static_cast<double>(k) / n);
        length += distance(previous, point);
        previous = point;
    }
    return length;
}

std::vector<cv::Point> sampleBezierAdaptive(cv::Point p0, cv::Point p1, cv::Point p2, cv::Point p3, double tolerance)
{
    std::vector<cv::Point> result{p0};
    // Compared as a double: a tolerance of 0 must not turn into an integer.
    const double m = curveLength(p0, p1, p2, p3, 20) / tolerance;
    const int steps = !(m >= 3.0) ? 2 : (m >= 50.0 ? 50 : static_cast<int>(m));
    for (int k = 1; k <= steps; ++k) {
        const cv::Point q = bezierPoint(p0, p1, p2, p3, static_cast<double>(k) / steps);
        if (distance(q, result.back()) > 0.5)
            result.push_back(q);
    }

    for (int pass = 0; pass < 3 && result.size() >= 2; ++pass) {
        std::vector<cv::Point> refined{result.front()};
        refined.reserve(result.size() * 2);
        bool inserted = false;
        for (std::size_t i = 1; i < result.size(); ++i) {
            const cv::Point& a = result[i - 1];
            const cv::Point& b = result[i];
            if (distance(a, b) > tolerance) {
                refined.emplace_back((a.x + b.x) / 2, (a.y + b.y) / 2);
                inserted = true;
            }
            refined.push_back(b);
        }
        result.swap(refined);
        if (!inserted)
            break;
    }
    return result;
}
