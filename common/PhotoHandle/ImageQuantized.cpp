#include "ImageQuantized.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

namespace RIVadirer {

namespace {

constexpr int kMainColorBins = 8;

// The main colours (getMainColorHistogramAdvanced with kMainColorBins bins)
// of several parts of a picture, counted in one pass over it: each pixel's
// channels go straight into its part's three histograms instead of a list
// of colours.
class MainColours {
public:
    explicit MainColours(int parts) : m_counts(static_cast<std::size_t>(parts) * 3 * kBins, 0)
    {
        for (int v = 0; v < 256; ++v)
            m_bin[v] = std::min(static_cast<int>(static_cast<double>(v) / kWidth), kBins - 1);
    }

    void add(int part, const cv::Vec3b& c)
    {
        int* own = m_counts.data() + static_cast<std::size_t>(part) * 3 * kBins;
        for (int channel = 0; channel < 3; ++channel)
            ++own[channel * kBins + m_bin[c[channel]]];
    }

    std::vector<int> of(int part) const
    {
        std::vector<double> edges(static_cast<std::size_t>(kBins) + 1);
        for (int i = 0; i <= kBins; ++i)
            edges[static_cast<std::size_t>(i)] = 0.0 + i * kWidth;
        std::vector<int> main(3, 0);
        for (int channel = 0; channel < 3; ++channel) {
            const int* first = m_counts.data() + (static_cast<std::size_t>(part) * 3 + channel) * kBins;
            main[static_cast<std::size_t>(channel)] =
                static_cast<int>(ImageQuantized::getWeightedCenter(std::vector<int>(first, first + kBins), edges));
        }
        return main;
    }

private:
    static constexpr int kBins = kMainColorBins;
    static constexpr double kWidth = 256.0 / kBins;
    int m_bin[256];
    std::vector<int> m_counts;
};

// ---- k-means over the picture's distinct colours ---------------------------------------------

// The picture's distinct colours (as three floats each) with how many
// pixels have each, and for every pixel the index of its colour (-1 for a
// pixel outside the subject).
struct DistinctColours {
    std::vector<float> values;  // three per colour
    std::vector<double> counts;
    std::vector<int> ofPixel;
    int size() const { return static_cast<int>(counts.size()); }
};

DistinctColours distinctColours(const cv::Mat& picture, const cv::Mat& subject)
{
    DistinctColours out;
    const std::size_t pixels = static_cast<std::size_t>(picture.rows) * static_cast<std::size_t>(picture.cols);
    out.ofPixel.resize(pixels);
    // Open addressing on the 24-bit colour, each entry the colour and its
    // index; the table doubles while it is over half full (a picture has
    // far fewer colours than pixels), and the colours keep the order they
    // first come in.
    constexpr std::uint64_t kFree = ~std::uint64_t(0);
    std::vector<std::uint64_t> table(1024, kFree);
    std::size_t mask = table.size() - 1;
    const auto slotOf = [&](std::uint32_t key) {
        std::size_t h = (key * 2654435761u) & mask;
        while (table[h] != kFree && std::uint32_t(table[h] >> 32) != key)
            h = (h + 1) & mask;
        return h;
    };
    std::size_t at = 0;
    for (int y = 0; y < picture.rows; ++y) {
        const cv::Vec3b* row = picture.ptr<cv::Vec3b>(y);
        const uchar* counted = subject.empty() ? nullptr : subject.ptr<uchar>(y);
        for (int x = 0; x < picture.cols; ++x, ++at) {
            if (counted && !counted[x]) {
                out.ofPixel[at] = -1;
                continue;
            }
            const cv::Vec3b& c = row[x];
            const std::uint32_t key = (std::uint32_t(c[0]) << 16) | (std::uint32_t(c[1]) << 8) | c[2];
            std::size_t h = slotOf(key);
            if (table[h] == kFree) {
                if (2 * (static_cast<std::size_t>(out.size()) + 1) > table.size()) {
                    std::vector<std::uint64_t> old(table.size() * 2, kFree);
                    old.swap(table);
                    mask = table.size() - 1;
                    for (std::uint64_t entry : old)
                        if (entry != kFree)
                            table[slotOf(std::uint32_t(entry >> 32))] = entry;
                    h = slotOf(key);
                }
                table[h] = (std::uint64_t(key) << 32) | std::uint32_t(out.size());
                out.values.insert(out.values.end(), {float(c[0]), float(c[1]), float(c[2])});
                out.counts.push_back(0.0);
            }
            const int index = static_cast<int>(std::uint32_t(table[h]));
            out.counts[static_cast<std::size_t>(index)] += 1.0;
            out.ofPixel[at] = index;
        }
    }
    return out;
}

inline double squaredDistance(const float* a, const float* b)
{
    const double d0 = double(a[0]) - b[0], d1 = double(a[1]) - b[1], d2 = double(a[2]) - b[2];
    return d0 * d0 + d1 * d1 + d2 * d2;
}

// k-means++ seeding (three trials per centre, as OpenCV seeds) over
// weighted colours: a colour is picked with the probability the sum of its
// pixels has.
// Stopped: no centres.
std::vector<float> seedCentres(const DistinctColours& colours, int K, cv::RNG& rng, double pixels,
                               const photohandle::StopCheck& stop)
{
    constexpr int kTrials = 3;
    const int N = colours.size();
    const float* data = colours.values.data();
    std::vector<float> centres(static_cast<std::size_t>(K) * 3);
    // The pixel the generator names, as its colour.
    const auto colourOfPixelIndex = [&](double index) {
        double before = 0;
        for (int i = 0; i < N; ++i) {
            before += colours.counts[static_cast<std::size_t>(i)];
            if (index < before)
                return i;
        }
        return N - 1;
    };
    int first = colourOfPixelIndex(double(static_cast<unsigned>(rng) % static_cast<unsigned>(pixels)));
    std::copy_n(data + 3 * first, 3, centres.begin());
    std::vector<double> dist(static_cast<std::size_t>(N)), trial(static_cast<std::size_t>(N)),
        best(static_cast<std::size_t>(N));
    double sum0 = 0;
    for (int i = 0; i < N; ++i) {
        dist[static_cast<std::size_t>(i)] = squaredDistance(data + 3 * i, data + 3 * first);
        sum0 += colours.counts[static_cast<std::size_t>(i)] * dist[static_cast<std::size_t>(i)];
    }
    for (int k = 1; k < K; ++k) {
        if (photohandle::stopped(stop))
            return {};
        double bestSum = std::numeric_limits<double>::max();
        int bestCentre = -1;
        for (int t = 0; t < kTrials; ++t) {
            double p = double(rng) * sum0;
            int ci = 0;
            for (; ci < N - 1; ++ci)
                if ((p -= colours.counts[static_cast<std::size_t>(ci)] * dist[static_cast<std::size_t>(ci)]) <= 0)
                    break;
            double s = 0;
            for (int i = 0; i < N; ++i) {
                trial[static_cast<std::size_t>(i)] =
                    std::min(squaredDistance(data + 3 * i, data + 3 * ci), dist[static_cast<std::size_t>(i)]);
                s += colours.counts[static_cast<std::size_t>(i)] * trial[static_cast<std::size_t>(i)];
            }
            if (s < bestSum) {
                bestSum = s;
                bestCentre = ci;
                best.swap(trial);
            }
        }
        std::copy_n(data + 3 * bestCentre, 3, centres.begin() + 3 * k);
        sum0 = bestSum;
        dist.swap(best);
    }
    return centres;
}

// The label of every colour after the k-means of the pixels (the same
// criteria, attempts and seeding as cv::kmeans with KMEANS_PP_CENTERS,
// stopping when no centre moves by more than `epsilon` or after
// `maxCount` rounds), each colour standing for all its pixels. Stopped: no
// labels.
std::vector<int> weightedKMeans(const DistinctColours& colours, int K, int maxCount, double epsilon, int attempts,
                                double pixels, const photohandle::StopCheck& stop)
{
    cv::RNG& rng = cv::theRNG();
    const int N = colours.size();
    const float* data = colours.values.data();
    const double eps2 = std::max(epsilon, 0.0) * std::max(epsilon, 0.0);
    std::vector<int> bestLabels(static_cast<std::size_t>(N), 0);
    double bestCompactness = std::numeric_limits<double>::max();
    std::vector<int> labels(static_cast<std::size_t>(N), 0);
    std::vector<double> sums(static_cast<std::size_t>(K) * 3);
    std::vector<double> weights(static_cast<std::size_t>(K));
    for (int a = 0; a < attempts; ++a) {
        std::vector<float> centres;
        std::vector<float> old;
        double compactness = 0;
        for (int iter = 0;;) {
            if (photohandle::stopped(stop))
                return {};
            double maxShift = iter == 0 ? std::numeric_limits<double>::max() : 0.0;
            old = centres;
            if (iter == 0) {
                centres = seedCentres(colours, K, rng, pixels, stop);
                if (centres.empty())
                    return {};
            } else {
                std::fill(sums.begin(), sums.end(), 0.0);
                std::fill(weights.begin(), weights.end(), 0.0);
                for (int i = 0; i < N; ++i) {
                    const int k = labels[static_cast<std::size_t>(i)];
                    const double w = colours.counts[static_cast<std::size_t>(i)];
                    for (int d = 0; d < 3; ++d)
                        sums[static_cast<std::size_t>(3 * k + d)] += w * data[3 * i + d];
                    weights[static_cast<std::size_t>(k)] += w;
                }
                // An empty cluster takes the colour farthest from its centre
                // out of the largest cluster.
                for (int k = 0; k < K; ++k) {
                    if (weights[static_cast<std::size_t>(k)] != 0)
                        continue;
                    const int largest =
                        static_cast<int>(std::max_element(weights.begin(), weights.end()) - weights.begin());
                    float mean[3];
                    for (int d = 0; d < 3; ++d)
                        mean[d] = float(sums[static_cast<std::size_t>(3 * largest + d)]
                                        / weights[static_cast<std::size_t>(largest)]);
                    int farthest = -1;
                    double far = -1;
                    for (int i = 0; i < N; ++i) {
                        if (labels[static_cast<std::size_t>(i)] != largest)
                            continue;
                        const double dd = squaredDistance(data + 3 * i, mean);
                        if (dd > far) {
                            far = dd;
                            farthest = i;
                        }
                    }
                    if (farthest < 0
                        || weights[static_cast<std::size_t>(largest)]
                               <= colours.counts[static_cast<std::size_t>(farthest)])
                        continue;
                    const double w = colours.counts[static_cast<std::size_t>(farthest)];
                    for (int d = 0; d < 3; ++d) {
                        sums[static_cast<std::size_t>(3 * largest + d)] -= w * data[3 * farthest + d];
                        sums[static_cast<std::size_t>(3 * k + d)] += w * data[3 * farthest + d];
                    }
                    weights[static_cast<std::size_t>(largest)] -= w;
                    weights[static_cast<std::size_t>(k)] += w;
                    labels[static_cast<std::size_t>(farthest)] = k;
                }
                for (int k = 0; k < K; ++k) {
                    const double w = weights[static_cast<std::size_t>(k)];
                    for (int d = 0; d < 3; ++d)
                        centres[static_cast<std::size_t>(3 * k + d)] =
                            w > 0 ? float(sums[static_cast<std::size_t>(3 * k + d)] / w)
                                  : centres[static_cast<std::size_t>(3 * k + d)];
                    if (iter > 0)
                        maxShift = std::max(maxShift, squaredDistance(&centres[static_cast<std::size_t>(3 * k)],
                                                                      &old[static_cast<std::size_t>(3 * k)]));
                }
            }
            const bool last = ++iter == std::max(maxCount, 2) || maxShift <= eps2;
            if (last) {
                // The labels stay as they are, so that no cluster empties.
                compactness = 0;
                for (int i = 0; i < N; ++i)
                    compactness +=
                        colours.counts[static_cast<std::size_t>(i)]
                        * squaredDistance(data + 3 * i,
                                          &centres[static_cast<std::size_t>(3 * labels[static_cast<std::size_t>(i)])]);
                break;
            }
            for (int i = 0; i < N; ++i) {
                int nearest = 0;
                double closest = std::numeric_limits<double>::max();
                for (int k = 0; k < K; ++k) {
                    const double dd = squaredDistance(data + 3 * i, &centres[static_cast<std::size_t>(3 * k)]);
                    if (dd < closest) {
                        closest = dd;
                        nearest = k;
                    }
                }
                labels[static_cast<std::size_t>(i)] = nearest;
            }
        }
        if (compactness < bestCompactness) {
            bestCompactness = compactness;
            bestLabels = labels;
        }
    }
    return bestLabels;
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

std::vector<cv::Mat> ImageQuantized::createProgressiveMasks(const cv::Mat& picture, int K, const cv::Mat& subject,
                                                            const photohandle::StopCheck& stop)
{
    if (photohandle::stopped(stop))
        return {};
    cv::Mat filtered;
    cv::bilateralFilter(picture, filtered, 9, 75.0, 75.0);
    // k-means of the filtered pixels (50 rounds at most, centres moving by
    // at most 1.0 to stop, 10 attempts, k-means++ seeding from OpenCV's
    // generator), computed over their distinct colours: a picture has far
    // fewer colours than pixels.
    const double pixels = subject.empty() ? double(filtered.rows) * filtered.cols : double(cv::countNonZero(subject));
    if (K < 1 || K > pixels)
        CV_Error(cv::Error::StsOutOfRange, "the cluster count must lie between 1 and the number of pixels");
    if (photohandle::stopped(stop))
        return {};
    const DistinctColours colours = distinctColours(filtered, subject);
    const std::vector<int> colourLabels = weightedKMeans(colours, K, 50, 1.0, 10, pixels, stop);
    if (colourLabels.empty() || photohandle::stopped(stop))
        return {};
    std::vector<int> labels(colours.ofPixel.size());
    for (std::size_t at = 0; at < labels.size(); ++at) {
        const int colour = colours.ofPixel[at];
        labels[at] = colour < 0 ? -1 : colourLabels[static_cast<std::size_t>(colour)];
    }

    // The clusters' main colours (pure black left out), all counted in one
    // pass.
    MainColours mains(K);
    {
        std::size_t at = 0;
        for (int y = 0; y < picture.rows; ++y) {
            const cv::Vec3b* row = picture.ptr<cv::Vec3b>(y);
            for (int x = 0; x < picture.cols; ++x, ++at) {
                const cv::Vec3b& c = row[x];
                if (labels[at] >= 0 && (c[0] != 0 || c[1] != 0 || c[2] != 0))
                    mains.add(labels[at], c);
            }
        }
    }
    std::vector<std::pair<int, float>> brightness;
    for (int i = 0; i < K; ++i)
        brightness.emplace_back(i, static_cast<float>(getColorIntensity(mains.of(i))));
    std::sort(brightness.begin(), brightness.end(),
              [](const std::pair<int, float>& a, const std::pair<int, float>& b) { return a.second < b.second; });

    // Mask i holds the clusters of the i + 1 darkest: all of them written
    // in one pass from each pixel's place in that order.
    std::vector<int> rank(static_cast<std::size_t>(K));
    for (int i = 0; i < K; ++i)
        rank[static_cast<std::size_t>(brightness[static_cast<std::size_t>(i)].first)] = i;
    std::vector<cv::Mat> masks;
    for (int i = 0; i < K; ++i)
        masks.emplace_back(picture.rows, picture.cols, CV_8UC1);
    std::vector<uchar*> rows(static_cast<std::size_t>(K));
    std::size_t at = 0;
    for (int y = 0; y < picture.rows; ++y) {
        for (int i = 0; i < K; ++i)
            rows[static_cast<std::size_t>(i)] = masks[static_cast<std::size_t>(i)].ptr<uchar>(y);
        for (int x = 0; x < picture.cols; ++x, ++at) {
            // A pixel outside the subject is in no mask.
            const int own = labels[at] < 0 ? K : rank[static_cast<std::size_t>(labels[at])];
            for (int i = 0; i < K; ++i)
                rows[static_cast<std::size_t>(i)][x] = i >= own ? 255 : 0;
        }
    }
    return masks;
}

std::vector<ImageQuantized::LayerRegion> ImageQuantized::layerRegions(const std::vector<cv::Mat>& masks,
                                                                      const cv::Mat& picture)
{
    // The pixels each mask adds to the one before it (the first: all of its
    // own), with their main colours counted in one pass; a mask that adds
    // none is coloured black.
    const std::size_t count = masks.size();
    MainColours colours(static_cast<int>(count));
    std::vector<bool> adds(count, false);
    std::vector<const uchar*> rows(count);
    for (int y = 0; y < picture.rows; ++y) {
        for (std::size_t i = 0; i < count; ++i)
            rows[i] = masks[i].ptr<uchar>(y);
        const cv::Vec3b* row = picture.ptr<cv::Vec3b>(y);
        for (int x = 0; x < picture.cols; ++x) {
            for (std::size_t i = 0; i < count; ++i) {
                const bool fresh = i == 0 ? rows[0][x] == 255 : std::abs(int(rows[i - 1][x]) - int(rows[i][x])) == 255;
                if (fresh) {
                    colours.add(static_cast<int>(i), row[x]);
                    adds[i] = true;
                }
            }
        }
    }

    // The layer is its colour on white: a 3 × 3 opening of it grows the
    // coloured area by a closing, its closing shrinks it by an opening
    // (every channel below 255 alike, one of 255 stays white). On a white
    // layer nothing is painted.
    const cv::Mat kernel = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(3, 3));
    std::vector<LayerRegion> layers;
    for (std::size_t i = 0; i < count; ++i) {
        const std::vector<int> color = adds[i] ? colours.of(static_cast<int>(i)) : std::vector<int>(3, 0);
        LayerRegion layer;
        layer.colour =
            cv::Vec3b(static_cast<uchar>(color[0]), static_cast<uchar>(color[1]), static_cast<uchar>(color[2]));
        if (layer.colour == cv::Vec3b(255, 255, 255)) {
            layer.region = cv::Mat::zeros(picture.size(), CV_8UC1);
        } else {
            cv::morphologyEx(masks[i], layer.region, cv::MORPH_CLOSE, kernel);
            cv::morphologyEx(layer.region, layer.region, cv::MORPH_OPEN, kernel);
        }
        layers.push_back(std::move(layer));
    }
    return layers;
}

std::vector<cv::Mat> ImageQuantized::applyColorToMasks(const std::vector<cv::Mat>& masks, const cv::Mat& picture)
{
    std::vector<cv::Mat> layers;
    for (const LayerRegion& layer : layerRegions(masks, picture)) {
        cv::Mat bgra(picture.size(), CV_8UC4, cv::Scalar(255, 255, 255, 0));
        bgra.setTo(cv::Scalar(layer.colour[0], layer.colour[1], layer.colour[2], 255), layer.region);
        layers.push_back(bgra);
    }
    return layers;
}

}  // namespace RIVadirer
