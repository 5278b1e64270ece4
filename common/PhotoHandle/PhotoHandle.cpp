#include "PhotoHandle.h"

#include "ImageQuantized.h"
#include "PotraceHandle.h"
#include "SvgNumberText.h"
#include "TracedScale.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <unordered_map>

// OpenCV's assertion error (code -215) with the condition's own text and the
// calling function's name.
#define PHOTOHANDLE_REQUIRE(condition)                                                 \
    do {                                                                               \
        if (!(condition))                                                              \
            cv::error(cv::Error::StsAssert, #condition, __func__, __FILE__, __LINE__); \
    } while (0)

namespace {

constexpr int kLayerFitWidth = 1200;
constexpr int kLayerFitHeight = 1800;
constexpr int kOutlineFit = 2000;
constexpr int kSpeckleArea = 20;
const char* const kBlack = "#000000";

std::string documentStart(int width, int height)
{
    std::string out = "<svg id=\"svg\" version=\"1.1\" width=\"";
    photohandle::appendInteger(out, width);
    out += "\" height=\"";
    photohandle::appendInteger(out, height);
    out += "\" xmlns=\"http://www.w3.org/2000/svg\">\n";
    return out;
}

const char* const kDocumentEnd = "</svg>";

// A four-channel copy: three channels become red, green, blue, alpha 255.
cv::Mat fourChannelCopy(const cv::Mat& picture)
{
    cv::Mat rgba;
    if (picture.channels() == 3)
        cv::cvtColor(picture, rgba, cv::COLOR_BGR2RGBA);
    else
        rgba = picture.clone();
    return rgba;
}

// The pixels OCTTree::getBitMap counts as dark, as a one-channel mask (1
// dark, 0 not): one channel, a byte below 129; three channels, the
// truncated grey 0.299 c0 + 0.587 c1 + 0.114 c2 below 129.
cv::Mat darkMask(const cv::Mat& picture)
{
    cv::Mat dark(picture.rows, picture.cols, CV_8UC1);
    const int channels = picture.channels();
    for (int y = 0; y < picture.rows; ++y) {
        const uchar* p = picture.ptr<uchar>(y);
        uchar* out = dark.ptr<uchar>(y);
        for (int x = 0; x < picture.cols; ++x, p += channels) {
            int grey = p[0];
            if (channels == 3)
                grey = static_cast<int>(0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2]);
            out[x] = grey < 129 ? 1 : 0;
        }
    }
    return dark;
}

// The single path of a one-channel mask (non-zero: traced), traced at its
// size, in the frame of the picture of size `own` it was made from.
std::string singlePathDocument(const cv::Mat& traced, int area, int cornerTenths, bool outerOnly, const cv::Size& own)
{
    std::string document = documentStart(own.width, own.height);
    document += photohandle::inOwnPixels(PotraceHandle::vectorOfMask(traced, kBlack, area, cornerTenths, outerOnly),
                                         own, traced.size());
    document += kDocumentEnd;
    return document;
}

}  // namespace

// ---- Shared small routines -----------------------------------------------------------------

int OCTTree::gaussianKernelSize(int smoothingLevel)
{
    static const int kSizes[] = {1, 7, 11, 15, 19, 23, 27, 31, 35};
    if (smoothingLevel <= 0)
        return 1;
    if (smoothingLevel >= 10)
        return 35;
    return kSizes[smoothingLevel - 1];
}

cv::Mat OCTTree::resizeWithAspectRatio(const cv::Mat& picture, int widthBound, int heightBound)
{
    const int width = picture.cols;
    const int height = picture.rows;
    if (width <= widthBound && height <= heightBound)
        return picture;
    const double ratio = static_cast<double>(width) / static_cast<double>(height);
    cv::Size size;
    if (width > height)
        size = cv::Size(widthBound, static_cast<int>(widthBound / ratio));
    else
        size = cv::Size(static_cast<int>(ratio * heightBound), heightBound);
    cv::Mat resized;
    cv::resize(picture, resized, size, 0, 0, cv::INTER_AREA);
    // An opaque picture stays opaque: the area average of an alpha of 255
    // throughout can come out at 254, and the picture would be taken for
    // a transparent one.
    if (hasTransparentBackground(resized) && !hasTransparentBackground(picture)) {
        const cv::Mat opaque(resized.size(), CV_8UC1, cv::Scalar(255));
        cv::insertChannel(opaque, resized, 3);
    }
    return resized;
}

bool hasTransparentBackground(const cv::Mat& picture)
{
    if (picture.channels() != 4)
        return false;
    cv::Mat alpha;
    cv::extractChannel(picture, alpha, 3);
    return cv::countNonZero(alpha != 255) > 0;
}

cv::Mat changeTransparentToWhite(const cv::Mat& picture)
{
    if (picture.channels() != 4) {
        std::cerr << "Error: The image does not have an alpha channel." << std::endl;
        return picture;
    }
    std::vector<cv::Mat> channels;
    cv::split(picture, channels);
    cv::Mat alpha;
    channels[3].convertTo(alpha, CV_32F, 1.0 / 255.0);
    const cv::Mat white = 255.0 * (1.0 - alpha);
    std::vector<cv::Mat> composited(3);
    for (int c = 0; c < 3; ++c) {
        cv::Mat value;
        channels[static_cast<std::size_t>(c)].convertTo(value, CV_32F);
        composited[static_cast<std::size_t>(c)] = value.mul(alpha) + white;
    }
    cv::Mat merged;
    cv::merge(composited, merged);
    cv::Mat result;
    merged.convertTo(result, CV_8U);
    return result;
}

namespace {

// countUniqueColors over the pixels a mask names (all when it is empty).
int countColours(const cv::Mat& picture, int atMost, const cv::Mat& mask)
{
    PHOTOHANDLE_REQUIRE(picture.type() == CV_8UC3 || picture.type() == CV_8UC4);
    const int channels = picture.channels();
    // One bit per 24-bit colour.
    std::vector<std::uint64_t> seen((1u << 24) / 64, 0);
    int count = 0;
    for (int y = 0; y < picture.rows && count < atMost; ++y) {
        const uchar* p = picture.ptr<uchar>(y);
        const uchar* counted = mask.empty() ? nullptr : mask.ptr<uchar>(y);
        for (int x = 0; x < picture.cols; ++x, p += channels) {
            if (counted && !counted[x])
                continue;
            const std::uint32_t colour = (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2];
            std::uint64_t& word = seen[colour >> 6];
            const std::uint64_t bit = std::uint64_t(1) << (colour & 63);
            if (!(word & bit)) {
                word |= bit;
                ++count;
            }
        }
    }
    return std::min(count, atMost);
}

}  // namespace

int countUniqueColors(const cv::Mat& picture, int atMost)
{
    return countColours(picture, atMost, cv::Mat());
}

std::string BGRToHex(const cv::Vec3b& color)
{
    char text[8];
    std::snprintf(text, sizeof(text), "#%02x%02x%02x", color[0], color[1], color[2]);
    return text;
}

std::vector<int> OCTTree::getBitMap(cv::Mat& mask)
{
    std::vector<int> bitmap;
    const int channels = mask.channels();
    if (channels != 1 && channels != 3)
        return bitmap;
    bitmap.reserve(static_cast<std::size_t>(mask.rows) * static_cast<std::size_t>(mask.cols));
    for (int y = 0; y < mask.rows; ++y) {
        const uchar* p = mask.ptr<uchar>(y);
        for (int x = 0; x < mask.cols; ++x, p += channels) {
            int grey = p[0];
            if (channels == 3)
                grey = static_cast<int>(0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2]);
            bitmap.push_back(grey < 129 ? 1 : 0);
        }
    }
    return bitmap;
}

cv::Mat binaryMat(const cv::Mat& picture, int threshold, bool useOtsu, int smoothingLevel)
{
    cv::Mat grey;
    cv::cvtColor(picture, grey, picture.channels() == 4 ? cv::COLOR_BGRA2GRAY : cv::COLOR_BGR2GRAY);
    const int kernel = OCTTree::gaussianKernelSize(smoothingLevel);
    cv::GaussianBlur(grey, grey, cv::Size(kernel, kernel), 3.0, 0.0);
    cv::Mat blackWhite;
    if (useOtsu) {
        cv::equalizeHist(grey, grey);
        cv::threshold(grey, blackWhite, 0, 255, cv::THRESH_BINARY | cv::THRESH_OTSU);
    } else {
        cv::threshold(grey, blackWhite, threshold, 255, cv::THRESH_BINARY);
    }
    cv::Mat result;
    cv::cvtColor(blackWhite, result, cv::COLOR_GRAY2BGR);
    return result;
}

cv::Mat createMaskFromContours(int width, int height, const std::vector<std::vector<cv::Point>>& contours, bool fill)
{
    cv::Mat mask = cv::Mat::zeros(height, width, CV_8UC1);
    cv::drawContours(mask, contours, -1, cv::Scalar(255), fill ? cv::FILLED : 1, cv::LINE_8);
    return mask;
}

// ---- Colour layers -------------------------------------------------------------------------

namespace {

// Colours of the border that make a plain ground: each channel within this
// of the border's commonest colour, on at least this share of the border.
constexpr int kGroundTolerance = 24;
constexpr double kPlainBorderShare = 0.75;

// The picture as the colour layers trace it: fitted, in three channels, its
// transparency whitened; `alpha` holds the alpha channel of a picture that
// had transparent pixels (empty otherwise).
struct FittedPicture {
    cv::Mat colours;
    cv::Mat alpha;
};

FittedPicture fittedForLayers(const cv::Mat& picture)
{
    FittedPicture fitted;
    cv::Mat work = OCTTree::resizeWithAspectRatio(picture, kLayerFitWidth, kLayerFitHeight);
    if (hasTransparentBackground(work)) {
        cv::extractChannel(work, fitted.alpha, 3);
        work = changeTransparentToWhite(work);
    }
    if (work.channels() == 4) {
        cv::Mat colours;
        cv::cvtColor(work, colours, cv::COLOR_BGRA2BGR);
        work = colours;
    }
    fitted.colours = work;
    return fitted;
}

// The pixels of the picture's subject (255), or an empty matrix when the
// picture has no plain ground or nothing but ground.
cv::Mat subjectOf(const FittedPicture& fitted)
{
    const cv::Mat ground = OCTTree::plainGround(fitted.colours, fitted.alpha);
    const int groundPixels = cv::countNonZero(ground);
    if (groundPixels == 0 || groundPixels == int(ground.total()))
        return cv::Mat();
    return ground == 0;
}

std::vector<std::string> layeredDocument(const cv::Mat& picture, const OCTTree::ColourLayers& layers, int cornerTenths,
                                         int speckleLevel, const photohandle::StopCheck& stop)
{
    // No layers: their making stopped.
    if (layers.masks.empty())
        return {};
    std::string document = documentStart(picture.cols, picture.rows);
    std::string colorList;
    const int n = static_cast<int>(layers.masks.size());
    for (int i = 0; i < n; ++i) {
        if (photohandle::stopped(stop))
            return {};
        const std::size_t at = static_cast<std::size_t>(i);
        document +=
            photohandle::inOwnPixels(PotraceHandle::vectorOfMask(layers.masks[at], layers.colours[at],
                                                                 kSpeckleArea * speckleLevel, cornerTenths, false),
                                     picture.size(), cv::Size(layers.width, layers.height));
        colorList += layers.colours[at];
        if (i != n - 1)
            colorList += ';';
    }
    document += kDocumentEnd;
    return {document, colorList};
}

}  // namespace

cv::Mat OCTTree::plainGround(const cv::Mat& colours, const cv::Mat& alpha)
{
    PHOTOHANDLE_REQUIRE(colours.type() == CV_8UC3);
    cv::Mat ground = alpha.empty() ? cv::Mat(cv::Mat::zeros(colours.size(), CV_8UC1)) : cv::Mat(alpha == 0);
    const int w = colours.cols;
    const int h = colours.rows;
    if (w < 3 || h < 3)
        return ground;
    // The border's pixels that are not transparent (those are ground
    // already), and their commonest colour.
    std::vector<cv::Point> border;
    const auto take = [&](int x, int y) {
        if (alpha.empty() || alpha.at<uchar>(y, x) != 0)
            border.emplace_back(x, y);
    };
    for (int x = 0; x < w; ++x) {
        take(x, 0);
        take(x, h - 1);
    }
    for (int y = 1; y < h - 1; ++y) {
        take(0, y);
        take(w - 1, y);
    }
    if (border.empty())
        return ground;
    std::unordered_map<std::uint32_t, int> counts;
    std::uint32_t commonest = 0;
    int most = 0;
    for (const cv::Point& p : border) {
        const cv::Vec3b& c = colours.at<cv::Vec3b>(p);
        const std::uint32_t key = (std::uint32_t(c[0]) << 16) | (std::uint32_t(c[1]) << 8) | c[2];
        const int n = ++counts[key];
        if (n > most) {
            most = n;
            commonest = key;
        }
    }
    const cv::Scalar centre(double(commonest >> 16), double((commonest >> 8) & 0xff), double(commonest & 0xff));
    const cv::Scalar tolerance = cv::Scalar::all(kGroundTolerance);
    cv::Mat near;
    cv::inRange(colours, centre - tolerance, centre + tolerance, near);
    int nearOnBorder = 0;
    for (const cv::Point& p : border)
        nearOnBorder += near.at<uchar>(p) != 0;
    if (nearOnBorder < kPlainBorderShare * double(border.size()))
        return ground;
    // The ground is the region of about that colour (transparent pixels
    // with it) that reaches the border; the same colour enclosed by the
    // subject is the subject's.
    near.setTo(255, ground);
    cv::Mat labels;
    const int regions = cv::connectedComponents(near, labels, 4, CV_32S);
    std::vector<char> reaches(static_cast<std::size_t>(regions), 0);
    for (const cv::Point& p : border)
        if (near.at<uchar>(p))
            reaches[static_cast<std::size_t>(labels.at<int>(p))] = 1;
    for (int y = 0; y < h; ++y) {
        const int* label = labels.ptr<int>(y);
        const uchar* isNear = near.ptr<uchar>(y);
        uchar* out = ground.ptr<uchar>(y);
        for (int x = 0; x < w; ++x)
            if (isNear[x] && reaches[static_cast<std::size_t>(label[x])])
                out[x] = 255;
    }
    return ground;
}

OCTTree::ColourLayers OCTTree::getColourLayers(cv::Mat& picture, int colorLimit, int smoothingLevel, bool withoutGround,
                                               const photohandle::StopCheck& stop)
{
    if (photohandle::stopped(stop))
        return {};
    const FittedPicture fitted = fittedForLayers(picture);
    const cv::Mat& work = fitted.colours;
    const cv::Mat subject = withoutGround ? subjectOf(fitted) : cv::Mat();
    const int n = countColours(work, colorLimit, subject);

    // Blurred into a matrix of its own: `work` may still share the caller's
    // pixels.
    const int kernel = gaussianKernelSize(smoothingLevel);
    cv::Mat smoothed;
    cv::GaussianBlur(work, smoothed, cv::Size(kernel, kernel), 0.0, 0.0);
    if (photohandle::stopped(stop))
        return {};

    const std::vector<cv::Mat> masks = RIVadirer::ImageQuantized::createProgressiveMasks(smoothed, n, subject, stop);
    if (masks.empty())
        return {};
    if (photohandle::stopped(stop))
        return {};
    std::vector<RIVadirer::ImageQuantized::LayerRegion> layers =
        RIVadirer::ImageQuantized::layerRegions(masks, smoothed);
    std::reverse(layers.begin(), layers.end());

    ColourLayers result;
    result.width = work.cols;
    result.height = work.rows;
    for (RIVadirer::ImageQuantized::LayerRegion& layer : layers) {
        // The layer is where it is painted and the picture is not
        // transparent (nor its ground, when that is left out); its colour is
        // black when that is nowhere.
        if (!fitted.alpha.empty())
            layer.region.setTo(0, fitted.alpha == 0);
        if (!subject.empty())
            layer.region.setTo(0, subject == 0);
        const cv::Vec3b colour = cv::countNonZero(layer.region) > 0 ? layer.colour : cv::Vec3b(0, 0, 0);
        result.colours.push_back(BGRToHex(colour));
        result.masks.push_back(layer.region);
    }
    return result;
}

std::vector<std::string> OCTTree::getSvg(cv::Mat& picture, int colorLimit, int cornerTenths, int smoothingLevel,
                                         int speckleLevel, const photohandle::StopCheck& stop)
{
    return layeredDocument(picture, getColourLayers(picture, colorLimit, smoothingLevel, false, stop), cornerTenths,
                           speckleLevel, stop);
}

std::vector<std::string> OCTTree::getSubjectSvg(cv::Mat& picture, int colorLimit, int cornerTenths, int smoothingLevel,
                                                int speckleLevel, const photohandle::StopCheck& stop)
{
    return layeredDocument(picture, getColourLayers(picture, colorLimit, smoothingLevel, true, stop), cornerTenths,
                           speckleLevel, stop);
}

int OCTTree::heldColourCount(cv::Mat& picture, int limit, const photohandle::StopCheck& stop)
{
    // A colour the picture holds is one exact colour of at least this share
    // of the subject (blends at its edges, noise and gradients have no such
    // share); those within this many levels a channel of each other are one
    // colour; together they cover the other share, or the picture holds no
    // plain colours.
    constexpr double kColourShare = 0.01;
    constexpr int kSameColour = kGroundTolerance;
    constexpr double kCoveredShare = 0.8;
    // The rows counted between two looks at the stop.
    constexpr int kRowsPerLook = 64;
    if (photohandle::stopped(stop))
        return 0;
    const FittedPicture fitted = fittedForLayers(picture);
    cv::Mat counted = subjectOf(fitted);
    if (counted.empty() && !fitted.alpha.empty())
        counted = fitted.alpha != 0;
    std::unordered_map<std::uint32_t, int> exact;
    exact.reserve(4096);
    int pixels = 0;
    for (int y = 0; y < fitted.colours.rows; ++y) {
        if (y % kRowsPerLook == 0 && photohandle::stopped(stop))
            return 0;
        const cv::Vec3b* row = fitted.colours.ptr<cv::Vec3b>(y);
        const uchar* in = counted.empty() ? nullptr : counted.ptr<uchar>(y);
        for (int x = 0; x < fitted.colours.cols; ++x) {
            if (in && !in[x])
                continue;
            const cv::Vec3b& c = row[x];
            ++exact[(std::uint32_t(c[0]) << 16) | (std::uint32_t(c[1]) << 8) | c[2]];
            ++pixels;
        }
    }
    if (pixels == 0 || photohandle::stopped(stop))
        return 0;
    std::vector<std::pair<std::uint32_t, int>> large;
    for (const auto& entry : exact)
        if (entry.second >= kColourShare * pixels)
            large.push_back(entry);
    std::sort(large.begin(), large.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    const auto channel = [](std::uint32_t colour, int shift) { return int((colour >> shift) & 0xff); };
    std::vector<std::uint32_t> colours;
    long long covered = 0;
    for (const auto& entry : large) {
        covered += entry.second;
        const bool known = std::any_of(colours.begin(), colours.end(), [&](std::uint32_t c) {
            return std::abs(channel(c, 16) - channel(entry.first, 16)) <= kSameColour
                   && std::abs(channel(c, 8) - channel(entry.first, 8)) <= kSameColour
                   && std::abs(channel(c, 0) - channel(entry.first, 0)) <= kSameColour;
        });
        if (!known)
            colours.push_back(entry.first);
    }
    if (colours.empty() || covered < kCoveredShare * pixels)
        return 0;
    return std::min(int(colours.size()), limit);
}

// ---- Single-layer and outline tracing --------------------------------------------------------

std::vector<std::string> OCTTree::getSingleLayerSvg(cv::Mat& picture, int threshold, bool useOtsu, int cornerTenths,
                                                    int smoothingLevel, int speckleLevel)
{
    cv::Mat work = resizeWithAspectRatio(picture, kOutlineFit, kOutlineFit);
    if (hasTransparentBackground(work))
        work = changeTransparentToWhite(work);
    const cv::Mat blackWhite = binaryMat(work, threshold, useOtsu, smoothingLevel);
    return {singlePathDocument(darkMask(blackWhite), kSpeckleArea * speckleLevel, cornerTenths, false, picture.size()),
            std::string()};
}

std::vector<std::string> OCTTree::getPrintThenCutSVG(cv::Mat& srcImg)
{
    PHOTOHANDLE_REQUIRE(srcImg.channels() == 3 || srcImg.channels() == 4);
    // Only the opacity counts: it is read from the picture itself (three
    // channels: opaque throughout), which stays as it is.
    cv::Mat alpha;
    if (srcImg.channels() == 4)
        cv::extractChannel(srcImg, alpha, 3);
    else
        alpha = cv::Mat(srcImg.size(), CV_8UC1, cv::Scalar(255));
    if (srcImg.cols <= kOutlineFit && srcImg.rows <= kOutlineFit) {
        // What getSingleLayerSvg (black where alpha >= 128, 128, no blur, 0,
        // 10) traces of a picture it need not fit: the opaque pixels
        // themselves, traced straight from them.
        return {singlePathDocument(alpha >= 128, 0, 10, false, srcImg.size()), std::string()};
    }
    cv::Mat blackWhite(srcImg.size(), CV_8UC4, cv::Scalar(255, 255, 255, 255));
    blackWhite.setTo(cv::Scalar(0, 0, 0, 255), alpha >= 128);
    return getSingleLayerSvg(blackWhite, 128, false, 10, 0, 0);
}

std::string OCTTree::getImageSVG(cv::Mat& src, bool allOutlines)
{
    PHOTOHANDLE_REQUIRE(src.channels() == 3 || src.channels() == 4);
    const cv::Mat rgba = fourChannelCopy(src);
    PHOTOHANDLE_REQUIRE(rgba.channels() == 4);
    const cv::Mat work = resizeWithAspectRatio(rgba, kOutlineFit, kOutlineFit);
    cv::Mat alpha;
    cv::extractChannel(work, alpha, 3);
    cv::Mat opaque;
    cv::threshold(alpha, opaque, 127, 255, cv::THRESH_BINARY);
    const int side = std::min(opaque.cols, opaque.rows) >= 400 ? 5 : 3;
    cv::morphologyEx(opaque, opaque, cv::MORPH_CLOSE,
                     cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(side, side)));
    // The opaque pixels are the dark ones of the inverted mask.
    return singlePathDocument(opaque, 2, 3, !allOutlines, src.size());
}

std::string OCTTree::getStickerSVG(cv::Mat& picture)
{
    return getImageSVG(picture, false);
}

cv::Mat OCTTree::alphaToWhiteBlack(const cv::Mat& rgba, int alphaThreshold)
{
    PHOTOHANDLE_REQUIRE(rgba.type() == CV_8UC4);
    PHOTOHANDLE_REQUIRE(alphaThreshold >= 0 && alphaThreshold <= 255);
    cv::Mat alpha;
    cv::extractChannel(rgba, alpha, 3);
    cv::Mat mask;
    cv::threshold(alpha, mask, alphaThreshold, 255, cv::THRESH_BINARY_INV);
    return mask;
}

// ---- AI pictures -------------------------------------------------------------------------------

cv::Mat OCTTree::getAIPrintThenCutImage(cv::Mat& picture)
{
    const cv::Mat keep = picture.clone();
    cv::Mat grey;
    cv::cvtColor(picture, grey, cv::COLOR_BGR2GRAY);
    cv::Mat foreground;
    cv::threshold(grey, foreground, 240, 255, cv::THRESH_BINARY_INV);

    std::vector<std::vector<cv::Point>> contours;
    cv::findContours(foreground, contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
    std::vector<std::vector<cv::Point>> kept;
    for (const std::vector<cv::Point>& contour : contours)
        if (cv::contourArea(contour) >= 10.0)
            kept.push_back(contour);
    if (kept.empty())
        return keep;

    cv::Mat subject = cv::Mat::zeros(grey.size(), CV_8UC1);
    cv::drawContours(subject, kept, -1, cv::Scalar(255), cv::FILLED, cv::LINE_8);
    cv::Mat background = ~subject;
    const int width = grey.cols;
    const int height = grey.rows;
    const std::vector<std::vector<cv::Point>> smoothed =
        PotraceHandle::extractContoursFromPotrace(width, height, getBitMap(background), 1, 10);
    const cv::Mat smoothedMask = createMaskFromContours(width, height, smoothed, true);

    cv::Mat result = cv::Mat::zeros(picture.size(), picture.type());
    keep.copyTo(result, smoothedMask);
    return result;
}
