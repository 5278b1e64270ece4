#include "StickerIdentifier.h"

#include <opencv2/imgproc.hpp>
#include <opencv2/photo.hpp>

#include <climits>
#include <iostream>
#include <vector>

namespace {

constexpr int kCell = 32;

cv::Mat morphology(const cv::Mat& mask, int op, int side, int iterations)
{
    cv::Mat out;
    cv::morphologyEx(mask, out, op, cv::getStructuringElement(cv::MORPH_RECT, cv::Size(side, side)), cv::Point(-1, -1),
                     iterations, cv::BORDER_CONSTANT, cv::morphologyDefaultBorderValue());
    return out;
}

// Every repair pixel takes the colour of the nearest solid-core pixel within
// the 5 × 5 block of 32-px cells around it (first met on equal distances).
void copyNearestSolidColour(const cv::Mat& repair, const cv::Mat& core, cv::Mat& colour)
{
    const int cellRows = (core.rows + kCell - 1) / kCell;
    const int cellCols = (core.cols + kCell - 1) / kCell;
    std::vector<std::vector<cv::Point>> cells(size_t(cellRows) * size_t(cellCols));
    for (int y = 0; y < core.rows; ++y) {
        const uchar* row = core.ptr<uchar>(y);
        for (int x = 0; x < core.cols; ++x)
            if (row[x])
                cells[size_t(y / kCell) * size_t(cellCols) + size_t(x / kCell)].emplace_back(x, y);
    }
    for (int y = 0; y < repair.rows; ++y) {
        const uchar* row = repair.ptr<uchar>(y);
        for (int x = 0; x < repair.cols; ++x) {
            if (!row[x])
                continue;
            const int cx = x / kCell;
            const int cy = y / kCell;
            long long best = INT_MAX;
            const cv::Point* candidate = nullptr;
            for (int dy = -2; dy <= 2; ++dy) {
                for (int dx = -2; dx <= 2; ++dx) {
                    const int gx = cx + dx;
                    const int gy = cy + dy;
                    if (gx < 0 || gy < 0 || gx >= cellCols || gy >= cellRows)
                        continue;
                    for (const cv::Point& q : cells[size_t(gy) * size_t(cellCols) + size_t(gx)]) {
                        const long long d = (long long)(q.x - x) * (q.x - x) + (long long)(q.y - y) * (q.y - y);
                        if (d < best) {
                            best = d;
                            candidate = &q;
                        }
                    }
                }
            }
            if (candidate)
                colour.at<cv::Vec3f>(y, x) = colour.at<cv::Vec3f>(*candidate);
        }
    }
}

}  // namespace

StickerIdentifier::StickerImage StickerIdentifier::getStickerImage(const cv::Mat& /*unused*/, const cv::Mat& sticker)
{
    if (sticker.empty())
        return {cv::Mat(), cv::Point(0, 0)};
    cv::Mat mask;
    if (sticker.channels() == 4) {
        cv::Mat alpha;
        cv::extractChannel(sticker, alpha, 3);
        cv::threshold(alpha, mask, 0, 255, cv::THRESH_BINARY);
    } else {
        cv::Mat grey;
        cv::cvtColor(sticker, grey, cv::COLOR_BGR2GRAY);
        cv::threshold(grey, mask, 1, 255, cv::THRESH_BINARY);
    }
    if (cv::countNonZero(mask) == 0)
        return {cv::Mat(), cv::Point(0, 0)};
    const cv::Rect box = cv::boundingRect(mask);
    return {sticker(box), box.tl()};
}

cv::Mat StickerIdentifier::fillTransparentEdgeLayer(const cv::Mat& sticker)
{
    if (sticker.empty()) {
        std::cerr << "错误：输入图像为空" << std::endl;
        return cv::Mat();
    }
    if (sticker.channels() == 3)
        return sticker.clone();
    if (sticker.channels() != 4) {
        std::cerr << "错误：不支持的通道数 " << sticker.channels() << std::endl;
        return sticker.clone();
    }

    std::vector<cv::Mat> planes;
    cv::split(sticker, planes);
    const cv::Mat alpha = planes[3];
    cv::Mat bgr;
    cv::merge(std::vector<cv::Mat>{planes[0], planes[1], planes[2]}, bgr);
    cv::Mat colour;
    bgr.convertTo(colour, CV_32FC3);
    cv::Mat coverage;
    alpha.convertTo(coverage, CV_32F, 1.0 / 255);

    cv::Mat band;
    cv::inRange(alpha, 13, 242, band);
    cv::Mat repair = morphology(band, cv::MORPH_DILATE, 7, 3);
    const cv::Mat opaque = alpha >= 243;
    const cv::Mat eroded = morphology(opaque, cv::MORPH_ERODE, 3, 1);
    repair |= opaque & ~eroded;
    const cv::Mat core = morphology(alpha >= 250, cv::MORPH_ERODE, 5, 1);

    if (cv::countNonZero(repair) > 0 && cv::countNonZero(core) > 0)
        copyNearestSolidColour(repair, core, colour);

    const cv::Mat faint = (repair == 0) & (coverage < 0.05f);
    cv::Mat colour8;
    colour.convertTo(colour8, CV_8UC3);
    cv::Mat background = colour8.clone();
    if (cv::countNonZero(faint) > 0)
        cv::inpaint(colour8, morphology(faint, cv::MORPH_DILATE, 3, 2), background, 6, cv::INPAINT_NS);

    cv::Mat result(sticker.size(), CV_8UC3);
    for (int y = 0; y < result.rows; ++y) {
        const float* a = coverage.ptr<float>(y);
        const cv::Vec3f* f = colour.ptr<cv::Vec3f>(y);
        const cv::Vec3b* g = background.ptr<cv::Vec3b>(y);
        cv::Vec3b* out = result.ptr<cv::Vec3b>(y);
        for (int x = 0; x < result.cols; ++x)
            for (int c = 0; c < 3; ++c) {
                const float fv = float(cv::saturate_cast<uchar>(f[x][c]));
                out[x][c] = cv::saturate_cast<uchar>(float(g[x][c]) * (1.0f - a[x]) + fv * a[x]);
            }
    }
    return result;
}
