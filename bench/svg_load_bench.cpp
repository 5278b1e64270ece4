// Times loading an SVG file of many paths into the design document and the
// same text into QtSvg's QSvgRenderer, prints the ratio of the two, and
// times writing the loaded document back as a file.
//
//   svg_load_bench [paths ...]      (default: 1000 5000 10000)
//
// Exits with 1 when a document of 10,000 paths or fewer takes 1 s or more.

#include "bench_support.h"

#include "SVGDocument/SVGDocument.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QStringList>
#include <QSvgRenderer>

#include <cstdio>

namespace {

// A design of `count` small closed paths with lines, a curve and an arc,
// each with its own id and fill, scattered over a 1000 x 1000 sheet.
QByteArray design(int count)
{
    QRandomGenerator random(count);
    QByteArray text = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1000\" height=\"1000\">\n";
    for (int i = 0; i < count; ++i) {
        const double x = random.bounded(960.0);
        const double y = random.bounded(960.0);
        text += QStringLiteral("<path id=\"p%1\" fill=\"#%2\" d=\"M%3 %4 l20 0 l0 20 "
                               "c-5 5 -15 5 -20 0 a10 10 0 0 1 0 -20 z\"/>\n")
                    .arg(i)
                    .arg(random.bounded(0x1000000), 6, 16, QLatin1Char('0'))
                    .arg(x, 0, 'f', 1)
                    .arg(y, 0, 'f', 1)
                    .toUtf8();
    }
    text += "</svg>\n";
    return text;
}

// The shortest of `runs` loads, in milliseconds. `load` times its own part.
template <typename Load>
double bestOf(int runs, Load load)
{
    double best = -1;
    for (int i = 0; i < runs; ++i) {
        const double ms = load();
        if (best < 0 || ms < best)
            best = ms;
    }
    return best;
}

template <typename F>
double timed(F f)
{
    QElapsedTimer timer;
    timer.start();
    f();
    return timer.nsecsElapsed() / 1e6;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    qInstallMessageHandler(bench::quiet);
    const QList<int> counts = bench::sizesFromArguments({1000, 5000, 10000});

    bool slow = false;
    std::printf("%8s %12s %12s %8s %12s\n", "paths", "document ms", "QtSvg ms", "ratio", "write ms");
    for (int count : counts) {
        const QByteArray bytes = design(count);
        const std::wstring text = QString::fromUtf8(bytes).toStdWString();
        const int runs = count > 5000 ? 1 : 3;
        // The design window lists what a load brings: the load makes the
        // records of its rows for it.
        int listed = 0;
        const double ours = bestOf(runs, [&]() {
            CSVGDocument document;
            QObject::connect(&document, &CSVGDocument::sig_svgRootElement,
                             [&listed](const QList<STRUCT_ELEMENT_DATA>& rows) { listed += rows.size(); });
            return timed([&]() { document.LoadFromBuff(text, QString()); });
        });
        if (listed == 0)
            std::printf("the load listed no rows\n");
        const double qt = bestOf(3, [&]() {
            QSvgRenderer renderer;
            return timed([&]() { renderer.load(bytes); });
        });
        CSVGDocument loaded;
        loaded.LoadFromBuff(text, QString());
        size_t written = 0;
        const double write = bestOf(runs, [&]() { return timed([&]() { written = loaded.ToFileXml().size(); }); });
        std::printf("%8d %12.1f %12.1f %8.2f %12.1f\n", count, ours, qt, qt > 0 ? ours / qt : 0.0, write);
        if (written == 0)
            std::printf("nothing was written\n");
        if (count <= 10000 && ours >= 1000.0)
            slow = true;
    }
    if (slow)
        std::printf("a document of 10,000 paths or fewer took 1 s or more\n");
    return slow ? 1 : 0;
}
