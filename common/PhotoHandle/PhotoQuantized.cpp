#include "PhotoQuantized.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <array>
#include <map>

namespace {

struct ColourEntry {
    int r = 0;
    int g = 0;
    int b = 0;
    int count = 0;
    float share = 0;
};

using Bgr = std::array<uchar, 3>;

}  // namespace

void PhotoQuantized::DominantColorsKMeansCIELAB(const cv::Mat& samples, const int& k, cv::Mat& centres,
                                                cv::Mat& quantised)
{
    cv::Mat rows = samples.isContinuous() ? samples : samples.clone();
    rows = rows.reshape(1, samples.rows * samples.cols);

    // Reproducible clusters without touching anyone else's random numbers.
    const cv::RNG saved = cv::theRNG();
    cv::theRNG() = cv::RNG(123456);
    cv::Mat labels;
    try {
        cv::kmeans(rows, k, labels, cv::TermCriteria(cv::TermCriteria::COUNT | cv::TermCriteria::EPS, 50, 1.0), 50,
                   cv::KMEANS_PP_CENTERS, centres);
    } catch (...) {
        cv::theRNG() = saved;
        throw;
    }
    cv::theRNG() = saved;

    cv::Mat replaced(rows.size(), rows.type());
    for (int i = 0; i < rows.rows; ++i)
        centres.row(labels.at<int>(i)).copyTo(replaced.row(i));
    quantised = replaced.reshape(3, samples.rows);
}

std::vector<cv::Mat> PhotoQuantized::quantized(cv::Mat picture, int k, int blur)
{
    cv::Mat bgr;
    if (picture.channels() == 4)
        cv::cvtColor(picture, bgr, cv::COLOR_BGRA2BGR);
    else if (picture.channels() == 1)
        cv::cvtColor(picture, bgr, cv::COLOR_GRAY2BGR);
    else
        bgr = picture;

    cv::Mat smooth;
    cv::GaussianBlur(bgr, smooth, cv::Size(blur, blur), 3.0, 3.0);
    cv::Mat lab8;
    cv::cvtColor(smooth, lab8, cv::COLOR_BGR2Lab);
    cv::Mat lab;
    lab8.convertTo(lab, CV_32F);
    std::vector<cv::Mat> channels;
    cv::split(lab, channels);
    channels[0] *= 1.0 / 255;
    channels[1] = (channels[1] - 128) / 128;
    channels[2] = (channels[2] - 128) / 128;
    cv::Mat samples;
    cv::merge(channels, samples);

    cv::Mat centres;
    cv::Mat quantisedLab;
    DominantColorsKMeansCIELAB(samples, k, centres, quantisedLab);

    cv::split(quantisedLab, channels);
    channels[0] *= 255;
    channels[1] = channels[1] * 128 + 128;
    channels[2] = channels[2] * 128 + 128;
    cv::merge(channels, quantisedLab);
    cv::Mat quantisedLab8;
    quantisedLab.convertTo(quantisedLab8, CV_8U);
    cv::Mat quantised;
    cv::cvtColor(quantisedLab8, quantised, cv::COLOR_Lab2BGR);

    // Distinct colours in ascending (blue, green, red) order with counts.
    std::map<Bgr, int> counts;
    for (int y = 0; y < quantised.rows; ++y) {
        const cv::Vec3b* row = quantised.ptr<cv::Vec3b>(y);
        for (int x = 0; x < quantised.cols; ++x)
            ++counts[Bgr{row[x][0], row[x][1], row[x][2]}];
    }
    int total = 0;
    for (const auto& c : counts)
        total += c.second;
    std::vector<ColourEntry> table;
    for (const auto& c : counts)
        table.push_back({c.first[2], c.first[1], c.first[0], c.second, float(c.second) / float(total)});
    std::stable_sort(table.begin(), table.end(),
                     [](const ColourEntry& a, const ColourEntry& b) { return a.share > b.share; });

    // The rank of each pixel's colour in the table: layer i is opaque where
    // the rank is i or more (not one of the commoner colours 0 … i − 1).
    std::map<Bgr, int> rankOf;
    for (size_t i = 0; i < table.size(); ++i)
        rankOf[Bgr{uchar(table[i].b), uchar(table[i].g), uchar(table[i].r)}] = int(i);
    cv::Mat rank(quantised.size(), CV_32S);
    for (int y = 0; y < quantised.rows; ++y) {
        const cv::Vec3b* row = quantised.ptr<cv::Vec3b>(y);
        int* out = rank.ptr<int>(y);
        for (int x = 0; x < quantised.cols; ++x)
            out[x] = rankOf[Bgr{row[x][0], row[x][1], row[x][2]}];
    }

    std::vector<cv::Mat> layers;
    for (size_t i = 0; i < table.size(); ++i) {
        cv::Mat layer(picture.size(), CV_8UC4, cv::Scalar(table[i].b, table[i].g, table[i].r, 0));
        for (int y = 0; y < layer.rows; ++y) {
            const int* r = rank.ptr<int>(y);
            cv::Vec4b* out = layer.ptr<cv::Vec4b>(y);
            for (int x = 0; x < layer.cols; ++x)
                if (r[x] >= int(i))
                    out[x][3] = 255;
        }
        layers.push_back(layer);
    }
    return layers;
}
