// How soon a nine-colour conversion of the upload page ends once it is asked
// to stop (the page left, the program's end): a photo-like picture of
// 2000 x 1500 pixels (a colour ramp with noise, so that it holds no plain
// colours and every layer is clustered and traced), converted as the layer
// page asks for all its layers (ImageProcess::slot_imageConverToSVG with 9
// colours). First one whole conversion, timing the stretches between its
// looks at the stop; then stops asked for from another thread at moments
// spread over a conversion, timing each from the stop to the conversion's
// end. It prints the longest stretch and the longest end against the whole
// conversion (what an end would have waited with no look within its
// steps), and the machine's load before and after.
//
//   conversion_stop_bench [--runs N]
//
// N stops (5 by default). Exits with 1 when the whole conversion gives no
// layers or a stopped one gives its answer.

#include "bench_support.h"

#include "ImageData.h"
#include "ImageProcess.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msBetween(Clock::time_point a, Clock::time_point b)
{
    return std::chrono::duration<double, std::milli>(b - a).count();
}

QString writePicture(const QString& folder)
{
    constexpr int kWidth = 2000;
    constexpr int kHeight = 1500;
    QImage picture(kWidth, kHeight, QImage::Format_ARGB32);
    quint32 noise = 12345;
    for (int y = 0; y < kHeight; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < kWidth; ++x) {
            noise = noise * 1664525u + 1013904223u;
            const int n = int(noise >> 26);  // 0..63
            line[x] = qRgba(x * 255 / kWidth, y * 255 / kHeight, 60 + (x + y) * 100 / (kWidth + kHeight) + n, 255);
        }
    }
    const QString path = QDir(folder).filePath(QStringLiteral("photo.png"));
    picture.save(path, "PNG");
    return path;
}

}  // namespace

int main(int argc, char** argv)
{
    bench::Program program(argc, argv, 5);
    const int runs = program.runs;
    bench::printLoad();
    QTemporaryDir pictures;
    const QString path = writePicture(pictures.path());

    // The whole conversion, with the time of each look at its stop.
    std::vector<Clock::time_point> looks;
    int layers = 0;
    double wholeMs = 0;
    {
        ImageProcess worker;
        QObject::connect(&worker, &ImageProcess::sig_imageConverResult, [&layers](IMAGE_DATA) { ++layers; });
        worker.setStopLookObserver([&looks] { looks.push_back(Clock::now()); });
        const Clock::time_point begin = Clock::now();
        worker.slot_imageConverToSVG(path, 9, false);
        const Clock::time_point end = Clock::now();
        wholeMs = msBetween(begin, end);
        // The stretches from the beginning to the first look, between the
        // looks, and from the last look to the end: stretch i ends at look i.
        std::vector<Clock::time_point> marks{begin};
        marks.insert(marks.end(), looks.begin(), looks.end());
        marks.push_back(end);
        double longest = 0;
        size_t longestAt = 0;
        for (size_t i = 1; i < marks.size(); ++i) {
            const double ms = msBetween(marks[i - 1], marks[i]);
            if (ms > longest) {
                longest = ms;
                longestAt = i;
            }
        }
        std::printf("nine-colour conversion of 2000 x 1500 pixels: %.0f ms, %d layers, %zu looks at its stop\n",
                    wholeMs, layers, looks.size());
        std::printf("  longest stretch without a look: %.1f ms (%.3f of the conversion), up to look %zu\n", longest,
                    longest / wholeMs, longestAt);
    }

    // Stops at moments spread over a conversion.
    std::vector<double> ends;
    bool silent = true;
    for (int i = 0; i < runs; ++i) {
        ImageProcess worker;
        std::atomic<bool> answered{false};
        QObject::connect(&worker, &ImageProcess::sig_imageToSVGResult,
                         [&answered](QList<IMAGE_DATA>) { answered = true; });
        const auto after = std::chrono::duration<double, std::milli>(wholeMs * (i + 0.5) / runs);
        Clock::time_point stoppedAt;
        std::thread stopper([&] {
            std::this_thread::sleep_for(after);
            stoppedAt = Clock::now();
            worker.stopConverSVG();
        });
        worker.slot_imageConverToSVG(path, 9, false);
        const Clock::time_point end = Clock::now();
        stopper.join();
        if (end < stoppedAt) {
            std::printf("  stop %d came after the conversion's end\n", i + 1);
            continue;
        }
        ends.push_back(msBetween(stoppedAt, end));
        silent = silent && !answered;
    }
    if (!ends.empty()) {
        std::printf("from a stop to the conversion's end, %zu stops: median %.1f ms, longest %.1f ms\n", ends.size(),
                    bench::median(ends), *std::max_element(ends.begin(), ends.end()));
        std::printf("  longest against the whole conversion: %.3f\n",
                    *std::max_element(ends.begin(), ends.end()) / wholeMs);
    }
    bench::printLoad();
    return layers == 9 && silent ? 0 : 1;
}
