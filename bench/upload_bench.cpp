// Times the upload page's single-layer conversion of an opaque picture just
// within and just beyond the 2,000 pixels that the conversion traces
// pictures within: the work file (a PNG with an alpha channel that is opaque
// throughout, as the upload page writes a picture it read: GIF and HEIC
// pictures at their full size) converted as the layer page's single layer
// asks for it (ImageProcess::slot_imageConverToSVG with no colour count).
// The two sizes are timed in turns, after a first pair that is not counted,
// so that a change in the machine's load meets both alike; it prints the
// medians of the runs for each size, the median of the runs' ratios (the
// larger picture against the smaller one beside it) and the machine's load
// before and after.
//
//   upload_bench [--runs N] [SIZE SIZE]
//
// The sizes default to 2000 and 2001. Exits with 1 when a conversion gives no
// layer.

#include "bench_support.h"

#include "ImageData.h"
#include "ImageProcess.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace {

// An opaque picture of `side` pixels with an alpha channel: a white ground,
// a dark disc and a square, written as a four-channel PNG.
QString writePicture(const QString& folder, int side)
{
    QImage picture(side, side, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x20, 0x40, 0x80));
        painter.drawEllipse(QPointF(side / 2.0, side / 2.0), side * 0.45, side * 0.45);
        painter.setBrush(QColor(0x10, 0x10, 0x10));
        painter.drawRect(QRectF(side * 0.1, side * 0.1, side * 0.25, side * 0.25));
    }
    const QString path = QDir(folder).filePath(QStringLiteral("picture%1.png").arg(side));
    picture.save(path, "PNG");
    return path;
}

struct Run {
    double ms = 0;
    bool layer = false;
};

Run runOnce(const QString& workFile)
{
    Run run;
    ImageProcess worker;
    QObject::connect(&worker, &ImageProcess::sig_imageConverResult,
                     [&](IMAGE_DATA data) { run.layer = !data.svgData.isEmpty(); });
    QElapsedTimer clock;
    clock.start();
    worker.slot_imageConverToSVG(workFile, 0, false);
    run.ms = clock.nsecsElapsed() / 1e6;
    return run;
}

}  // namespace

int main(int argc, char** argv)
{
    bench::Program program(argc, argv, 5);
    QStringList& arguments = program.arguments;
    const int runs = program.runs;
    const QList<int> sizes = bench::sizesFromArguments(arguments, {2000, 2001});
    if (sizes.size() != 2) {
        std::fprintf(stderr, "two sizes, please\n");
        return 2;
    }
    bench::printLoad();
    QTemporaryDir pictures;
    const QString small = writePicture(pictures.path(), sizes[0]);
    const QString large = writePicture(pictures.path(), sizes[1]);
    runOnce(small);
    runOnce(large);
    std::vector<double> smallMs, largeMs, ratios;
    bool layers = true;
    for (int i = 0; i < runs; ++i) {
        const Run a = runOnce(small);
        const Run b = runOnce(large);
        smallMs.push_back(a.ms);
        largeMs.push_back(b.ms);
        ratios.push_back(b.ms / a.ms);
        layers = layers && a.layer && b.layer;
    }
    std::printf("single layer of an opaque picture, medians of %d runs:\n", runs);
    std::printf("  %d px: %.1f ms\n", sizes[0], bench::median(smallMs));
    std::printf("  %d px: %.1f ms\n", sizes[1], bench::median(largeMs));
    std::printf("  %d px against %d px: %.2fx (median of the runs' ratios)\n", sizes[1], sizes[0],
                bench::median(ratios));
    bench::printLoad();
    return layers ? 0 : 1;
}
