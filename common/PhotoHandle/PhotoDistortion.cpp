#include "PhotoDistortion.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace Distortion {

namespace {

struct SceneKind {
    int width, height, x, y;
    int warp;
    double power;
    double bend;
    double angle;
};

// Indexed by stickType.
const SceneKind kSceneKinds[8] = {
    {400, 450, 360, 300, 2, 1.0, 0.1, 0},    // tumbler
    {365, 320, 300, 355, 1, 1.1, 1.0, 0},    // pillow
    {410, 550, 305, 230, 0, 1.0, 1.0, 0},    // notebook
    {370, 300, 307, 469, 1, 1.05, 1.0, 0},   // bag
    {275, 300, 340, 235, 1, 1.05, 1.0, 0},   // clothing
    {200, 300, 360, 500, 0, 1.0, 1.0, -12},  // drop
    {320, 430, 420, 300, 0, 1.0, 1.0, 15},   // card
    {300, 400, 410, 380, 0, 1.0, 1.0, 27},   // phone
};

template <typename T>
T clampTo(T v, T lo, T hi)
{
    return v < lo ? lo : (v > hi ? hi : v);
}

float catmullRom(float p0, float p1, float p2, float p3, float f)
{
    const float v = p1 + 0.5f * f * (p2 - p0 + f * (2 * p0 - 5 * p1 + 4 * p2 - p3 + f * (3 * (p1 - p2) + p3 - p0)));
    return clampTo(v, 0.0f, 255.0f);
}

}  // namespace

void PhotoDistortion::stick(cv::Mat& scene, cv::Mat photo, stickType kind)
{
    if (kind < StickTumbler || kind > StickPhone || photo.empty())
        return;
    const SceneKind& k = kSceneKinds[kind];
    const cv::Mat fitted = resizeImageFromMat(photo, k.width, k.height);
    distortion_info info;
    info.rect = cv::Rect(int((k.width - fitted.cols) * 0.5 + k.x), int((k.height - fitted.rows) * 0.5 + k.y),
                         fitted.cols, fitted.rows);
    info.angle = k.angle;
    info.type = k.warp;
    info.barrel_power = k.power;
    info.barrel_scale = 1.0;
    info.cylinder_bend = k.bend;
    info.cylinder_bow = 0;
    info.blend_mode = 1;
    info.shade_weight = 1.0;
    info.light_weight = 0.55;
    Distortion(scene, fitted, info);
}

void PhotoDistortion::Distortion(cv::Mat& scene, cv::Mat photo, distortion_info info)
{
    if (scene.empty() || photo.empty())
        return;
    if (scene.channels() == 1)
        cv::cvtColor(scene, scene, cv::COLOR_GRAY2BGRA);
    else if (scene.channels() == 3)
        cv::cvtColor(scene, scene, cv::COLOR_BGR2BGRA);

    cv::Mat overlay = cv::Mat::zeros(scene.size(), CV_8UC4);
    cv::Mat sized;
    cv::resize(photo, sized, cv::Size(info.rect.width, info.rect.height), 0, 0, cv::INTER_LINEAR);

    const int padY = int(sized.rows * 0.1);
    const int padX = int(sized.cols * 0.1);
    cv::Mat canvas = cv::Mat::zeros(sized.rows + padY, sized.cols + padX, CV_8UC4);
    CV_Assert(sized.type() == CV_8UC4);
    sized.copyTo(canvas(cv::Rect(padX / 2, padY / 2, sized.cols, sized.rows)));

    if (info.type == 1)
        image_distortion_barrel(canvas, info.barrel_power, info.barrel_scale);
    else if (info.type == 2)
        image_distortion_cylindrical(canvas, float(info.cylinder_bend), float(info.cylinder_bow));
    info.rect.x -= padX / 2;
    info.rect.y -= padY / 2;

    const int w = canvas.cols;
    const int h = canvas.rows;
    cv::Mat rotation = cv::getRotationMatrix2D(cv::Point2f(w * 0.5f, h * 0.5f), info.angle, 1.0);
    const double cosine = std::fabs(rotation.at<double>(0, 0));
    const double sine = std::fabs(rotation.at<double>(0, 1));
    const int rotatedW = int(h * sine + w * cosine);
    const int rotatedH = int(h * cosine + w * sine);
    rotation.at<double>(0, 2) += (rotatedW - w) * 0.5;
    rotation.at<double>(1, 2) += (rotatedH - h) * 0.5;
    cv::Mat rotated;
    cv::warpAffine(canvas, rotated, rotation, cv::Size(rotatedW, rotatedH), cv::INTER_LINEAR, cv::BORDER_CONSTANT,
                   cv::Scalar::all(0));
    info.rect.x -= (rotatedW - w) / 2;
    info.rect.y -= (rotatedH - h) / 2;
    info.rect.width = rotatedW;
    info.rect.height = rotatedH;

    // The part of the rotated photo inside the scene (less its last row and
    // column), at its own place.
    const int x = info.rect.x > 0 ? info.rect.x : 0;
    const int y = info.rect.y > 0 ? info.rect.y : 0;
    const int fromX = x - info.rect.x;
    const int fromY = y - info.rect.y;
    const int width = std::min(rotatedW - fromX, scene.cols - x - 1);
    const int height = std::min(rotatedH - fromY, scene.rows - y - 1);
    if (width > 0 && height > 0)
        rotated(cv::Rect(fromX, fromY, width, height)).copyTo(overlay(cv::Rect(x, y, width, height)));

    cv::Mat darkened = scene.clone();
    set_image_colorlevel(darkened, 55, 1.0f, 255);
    cv::Mat brightened = scene.clone();
    set_image_colorlevel(brightened, 0, 1.0f, 220);

    const double unit = 1.0f / 255.0f;
    cv::Mat sceneF, overlayF, darkenedF, brightenedF;
    scene.convertTo(sceneF, CV_32FC4, unit);
    overlay.convertTo(overlayF, CV_32FC4, unit);
    darkened.convertTo(darkenedF, CV_32FC4, unit);
    brightened.convertTo(brightenedF, CV_32FC4, unit);
    cv::parallel_for_(cv::Range(0, scene.rows), ToneBlendParallel(&sceneF, &overlayF, &darkenedF, &brightenedF, info));
    sceneF.convertTo(scene, CV_8UC4, 255.0);
}

void PhotoDistortion::image_distortion_barrel(cv::Mat& picture, double power, double scale)
{
    const cv::Mat source = picture.clone();
    const int columns = picture.cols;
    const int rows = picture.rows;
    const int channels = picture.channels();
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            const double nx = (2.0 * x / columns - 1) / scale;
            const double ny = (2.0 * y / rows - 1) / scale;
            const double r = std::pow(std::sqrt(nx * nx + ny * ny), power);
            const double theta = std::atan2(ny, nx);
            const double sx = (r * std::cos(theta) + 1) * columns / 2;
            const double sy = (r * std::sin(theta) + 1) * rows / 2;
            if (sx < 0 || sx >= columns || sy < 0 || sy >= rows)
                continue;
            uchar* pixel = picture.ptr<uchar>(y) + size_t(x) * size_t(channels);
            for (int c = 0; c < channels; ++c)
                pixel[c] = cubic_inner(source, c, float(sx), float(sy));
        }
    }
}

void PhotoDistortion::image_distortion_cylindrical(cv::Mat& picture, float bend, float bow)
{
    cv::Mat out = cv::Mat::zeros(picture.size(), picture.type());
    const int columns = picture.cols;
    const int rows = picture.rows;
    const size_t pixelBytes = picture.elemSize();
    const float k = 1 - bend;
    const float rho = float(columns) * 0.5f * k;
    const int cx = columns / 2;
    const double half = columns * 0.5;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            const int sx = k == 0 ? x : int(std::sin((x - cx) / rho) * rho + cx);
            int sy = y;
            if (bow != 0) {
                const double d = std::fabs(x - half) / half;
                sy = int(y + d * d * bow * rows);
            }
            if (sx < 0 || sx >= columns || sy < 0 || sy >= rows)
                continue;
            std::copy_n(picture.ptr<uchar>(y) + size_t(x) * pixelBytes, pixelBytes,
                        out.ptr<uchar>(sy) + size_t(sx) * pixelBytes);
        }
    }
    picture = out;
}

void PhotoDistortion::set_image_colorlevel(cv::Mat& picture, int blackPoint, float gamma, int whitePoint)
{
    if (picture.empty())
        return;
    const double power = 1.0 / clampTo(gamma, 0.01f, 9.99f);
    int black = std::max(blackPoint, 0);
    black = std::min(black, whitePoint - 2);
    const int white = std::min(whitePoint, 255);
    const int range = white - black;
    if (range <= 0)
        return;  // no input range: nothing to map
    cv::Mat table(1, 256, CV_8U);
    for (int i = 0; i < 256; ++i) {
        const int f = clampTo(255 * (i - black) / range, 0, 255);
        table.at<uchar>(i) = uchar(clampTo(int(std::pow(f / 255.0, power) * 255), 0, 255));
    }
    cv::LUT(picture, table, picture);
}

uchar PhotoDistortion::cubic_inner(cv::Mat picture, int channel, float x, float y)
{
    const int ix = int(std::floor(x));
    const int iy = int(std::floor(y));
    x = clampTo(x, 0.0f, float(picture.cols - 1));
    y = clampTo(y, 0.0f, float(picture.rows - 1));
    const float fx = x - float(ix);
    const float fy = y - float(iy);
    const int channels = picture.channels();
    float column[4];
    for (int j = 0; j < 4; ++j) {
        const uchar* row = picture.ptr<uchar>(clampTo(iy - 1 + j, 0, picture.rows - 1));
        float p[4];
        for (int i = 0; i < 4; ++i)
            p[i] = row[size_t(clampTo(ix - 1 + i, 0, picture.cols - 1)) * size_t(channels) + size_t(channel)];
        column[j] = catmullRom(p[0], p[1], p[2], p[3], fx);
    }
    return uchar(catmullRom(column[0], column[1], column[2], column[3], fy));
}

ToneBlendParallel::ToneBlendParallel(cv::Mat* scene, const cv::Mat* overlay, const cv::Mat* darkened,
                                     const cv::Mat* brightened, distortion_info info)
    : m_scene(scene), m_overlay(overlay), m_darkened(darkened), m_brightened(brightened), m_info(info)
{}

ToneBlendParallel::~ToneBlendParallel() = default;

void ToneBlendParallel::operator()(const cv::Range& rows) const
{
    const double shadeWeight = m_info.shade_weight;
    const double lightWeight = m_info.light_weight;
    for (int y = rows.start; y < rows.end; ++y) {
        cv::Vec4f* scene = m_scene->ptr<cv::Vec4f>(y);
        const cv::Vec4f* overlay = m_overlay->ptr<cv::Vec4f>(y);
        const cv::Vec4f* darkened = m_darkened->ptr<cv::Vec4f>(y);
        const cv::Vec4f* brightened = m_brightened->ptr<cv::Vec4f>(y);
        for (int x = 0; x < m_scene->cols; ++x) {
            const double alpha = overlay[x][3];
            for (int c = 0; c < 4; ++c) {
                const double s = scene[x][c];
                const double o = overlay[x][c];
                const double d = darkened[x][c];
                const double s1 = s * (1 - alpha) + o * alpha;
                double t;
                if (m_info.blend_mode == 0)
                    t = d == 1 ? (s1 == 0 ? 0.0 : 1.0) : clampTo(s1 / (1 - d), 0.0, 1.0);
                else if (m_info.blend_mode == 1)
                    t = d == 0 ? (s1 == 1 ? 1.0 : 0.0) : clampTo(1 - (1 - s1) / d, 0.0, 1.0);
                else
                    t = d;
                const double s2 = s1 * (1 - shadeWeight) + (s1 * (1 - alpha) + t * alpha) * shadeWeight;
                const float s2f = float(s2);
                const float g = s2f >= 0.5f ? std::sqrt(s2f) - s2f : s2f - s2f * s2f;
                const float u = clampTo(s2f + (2 * brightened[x][c] - 1) * g, 0.0f, 1.0f);
                scene[x][c] = float(s2 * (1 - lightWeight) + (s2 * (1 - alpha) + double(u) * alpha) * lightWeight);
            }
        }
    }
}

}  // namespace Distortion

cv::Mat resizeImageFromMat(const cv::Mat& picture, int width, int height)
{
    const double s = std::min(double(height) / picture.rows, double(width) / picture.cols);
    cv::Mat out;
    cv::resize(picture, out, cv::Size(int(s * picture.cols), int(s * picture.rows)), 0, 0, cv::INTER_AREA);
    return out;
}
