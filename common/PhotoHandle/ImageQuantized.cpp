#include "ImageQuantized.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <utility>

namespace RIVadirer {

namespace {

constexpr int kMainColorBins = 8;

// One colour of three ints per pixel where `where` is set (all pixels when
// it is empty); with skipBlack, pure black pixels are left out.
std::vector<std::vector<int>> colorsAt(const cv::Mat& picture, const cv::Mat& where, bool skipBlack)
{
    std::vector<std::vector<int>> colors;
    for (int y = 0; y < picture.rows; ++y) {
        const cv::Vec3b* row = picture.ptr<cv::Vec3b>(y);
        const uchar* inside = where.empty() ? nullptr : where.ptr<uchar>(y);
        for (int x = 0; x < picture.cols; ++x) {
            if (inside && !inside[x])
                continue;
            const cv::Vec3b& c = row[x];
            if (skipBlack && c[0] == 0 && c[1] == 0 && c[2] == 0)
                continue;
            colors.push_back({c[0], c[1], c[2]});
        }
    }
    return colors;
}

}  // namespace

void ImageQuantized::calculateHistogram(const std::vector<int>& values, int n, double min, double max,
                                        std::vector<int>& histogram, std::vector<double>& edges)
{
    const double width = (max - min) / n;
    for (int i = 0; i <= n; ++i)
        edges[static_cast<std::size_t>(i)] = min + i * width;
    for (const int value : values) {
        const double v = value;
        if (v < min || v >= max)
            continue;
        int bin = static_cast<int>((v - min) / width);
        if (bin == n)
            bin = n - 1;
        ++histogram[static_cast<std::size_t>(bin)];
    }
}

double ImageQuantized::getWeightedCenter(const std::vector<int>& histogram, const std::vector<double>& edges)
{
    const int n = static_cast<int>(histogram.size());
    int peak = 0;
    for (int i = 1; i < n; ++i)
        if (histogram[static_cast<std::size_t>(i)] > histogram[static_cast<std::size_t>(peak)])
            peak = i;
    auto centre = [&edges](int j) {
        return (edges[static_cast<std::size_t>(j)] + edges[static_cast<std::size_t>(j) + 1]) / 2.0;
    };
    double weighted = 0.0;
    long long total = 0;
    for (int j = std::max(peak - 1, 0); j <= std::min(peak + 1, n - 1); ++j) {
        const int count = histogram[static_cast<std::size_t>(j)];
        weighted += static_cast<double>(count) * centre(j);
        total += count;
    }
    return total == 0 ? centre(peak) : weighted / static_cast<double>(total);
}

std::vector<int> ImageQuantized::getMainColorHistogramAdvanced(const std::vector<std::vector<int>>& colors, int n)
{
    std::vector<int> main(3, 0);
    for (int channel = 0; channel < 3; ++channel) {
        std::vector<int> values;
        values.reserve(colors.size());
        for (const std::vector<int>& color : colors)
            values.push_back(color[static_cast<std::size_t>(channel)]);
        std::vector<int> histogram(static_cast<std::size_t>(n), 0);
        std::vector<double> edges(static_cast<std::size_t>(n) + 1, 0.0);
        calculateHistogram(values, n, 0.0, 256.0, histogram, edges);
        main[static_cast<std::size_t>(channel)] = static_cast<int>(getWeightedCenter(histogram, edges));
    }
    return main;
}

double ImageQuantized::getColorIntensity(const std::vector<int>& color)
{
    return (color[0] / 255.0 + color[1] / 255.0 + color[2] / 255.0) / 3.0;
}

std::vector<cv::Mat> ImageQuantized::createProgressiveMasks(const cv::Mat& picture, int K)
{
    cv::Mat filtered;
    cv::bilateralFilter(picture, filtered, 9, 75.0, 75.0);
    cv::Mat samples;
    filtered.reshape(1, picture.rows * picture.cols).convertTo(samples, CV_32F);
    cv::Mat labels;
    cv::kmeans(samples, K, labels, cv::TermCriteria(cv::TermCriteria::EPS + cv::TermCriteria::COUNT, 50, 1.0), 10,
               cv::KMEANS_PP_CENTERS);
    const cv::Mat labelImage = labels.reshape(1, picture.rows);

    std::vector<std::pair<int, float>> brightness;
    for (int i = 0; i < K; ++i) {
        const cv::Mat clusterMask = labelImage == i;
        const std::vector<int> main =
            getMainColorHistogramAdvanced(colorsAt(picture, clusterMask, true), kMainColorBins);
        brightness.emplace_back(i, static_cast<float>(getColorIntensity(main)));
    }
    std::sort(brightness.begin(), brightness.end(),
              [](const std::pair<int, float>& a, const std::pair<int, float>& b) { return a.second < b.second; });

    std::vector<cv::Mat> masks;
    cv::Mat cumulative = cv::Mat::zeros(picture.rows, picture.cols, CV_8UC1);
    for (const std::pair<int, float>& cluster : brightness) {
        cumulative.setTo(255, labelImage == cluster.first);
        masks.push_back(cumulative.clone());
    }
    return masks;
}

std::vector<cv::Mat> ImageQuantized::applyColorToMasks(const std::vector<cv::Mat>& masks, const cv::Mat& picture)
{
    std::vector<cv::Mat> inverted;
    for (const cv::Mat& mask : masks)
        inverted.push_back(~mask);

    const cv::Mat kernel = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(3, 3));
    std::vector<cv::Mat> layers;
    for (std::size_t i = 0; i < inverted.size(); ++i) {
        cv::Mat fresh;
        if (i == 0) {
            fresh = inverted[0] == 0;
        } else {
            cv::Mat difference;
            cv::absdiff(inverted[i - 1], inverted[i], difference);
            fresh = difference == 255;
        }
        std::vector<int> color(3, 0);
        if (cv::countNonZero(fresh) > 0)
            color = getMainColorHistogramAdvanced(colorsAt(picture, fresh, false), kMainColorBins);

        cv::Mat layer(picture.size(), picture.type(), cv::Scalar(255, 255, 255));
        layer.setTo(
            cv::Scalar(static_cast<uchar>(color[0]), static_cast<uchar>(color[1]), static_cast<uchar>(color[2])),
            inverted[i] == 0);
        cv::morphologyEx(layer, layer, cv::MORPH_OPEN, kernel);
        cv::morphologyEx(layer, layer, cv::MORPH_CLOSE, kernel);

        cv::Mat bgra;
        cv::cvtColor(layer, bgra, cv::COLOR_BGR2BGRA);
        cv::Mat white;
        cv::inRange(layer, cv::Scalar(255, 255, 255), cv::Scalar(255, 255, 255), white);
        bgra.setTo(cv::Scalar(255, 255, 255, 0), white);
        layers.push_back(bgra);
    }
    return layers;
}

}  // namespace RIVadirer
