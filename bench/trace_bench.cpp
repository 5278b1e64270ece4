// Times the program's tracing against the potrace program on the same
// bitmaps:
//   - the upload page's colour-layer conversion (OCTTree::getSvg with 4
//     colours, as the conversion page asks for it) of two posters, 800 x 800
//     and 1200 x 900, and of a plasma of smooth colour, 1200 x 900, against potrace run on each of its layers' bitmaps with
//     the same parameters (turdsize 20, alphamax 0.1, curve optimisation with
//     tolerance 1.0);
//   - the design window's picture outline of a star 1000 x 1000 and
//     2000 x 2000: a picture element of a design document traces its opaque
//     part (CSVGElementImage::querySVGLayer: OCTTree::getPrintThenCutSVG, the
//     outline read back into the document, the picture cropped to it), and
//     the tracing call alone, against potrace on the bitmap of its opaque
//     pixels (turdsize 0, alphamax 1.0);
//   - the user's road in the design window: a picture file inserted into
//     a document (CSVGDocument::InsertImage: its PNG decoded within 2,000
//     pixels, traced, and where the outline leaves part of it out cropped
//     and embedded again) for a star, a poster on a transparent ground, a
//     line drawing of 4,000 pixels and a scan of 2,400 x 1,600, against
//     potrace on the bitmap of the decoded picture's opaque pixels, with the
//     decoding alone beside it; fidelity here is the intersection over union
//     of each outline with that bitmap.
// For each it prints the medians of five runs (the program's call; the
// potrace program's runs, process start included, summed over the layers),
// the two timed in turns after a first pair of runs that is not counted, so
// that a change in the machine's load meets both alike; the program's time
// per layer; the median of the runs' ratios (each run of the program against
// the potrace run beside it); and the agreement of each result with its
// bitmaps (the share of pixels where the traced outline, filled, covers
// exactly the bitmap's pixels), which should be alike for both, and the
// machine's load before and after.
//
//   trace_bench [--runs N] [--only NAME]
//
// --only runs the rows whose picture name contains NAME alone (for a
// profile of one case: --only "lines 4000").
//
// Needs the potrace program on the PATH (scripts/install-deps.sh installs
// it). Exits with 1 when potrace is missing or an agreement falls more than
// 0.001 below potrace's (0.01 for the intersection over union).

#include "bench_support.h"

#include "PhotoHandle.h"
#include "SVGDocument/SVGDocument.h"
#include "SVGElementImage/SVGElementImage.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <QCoreApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

int g_runs = 5;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double msOf(const std::function<void()>& once)
{
    QElapsedTimer clock;
    clock.start();
    once();
    return clock.nsecsElapsed() / 1e6;
}

double medianMs(const std::function<void()>& once)
{
    std::vector<double> times;
    for (int i = 0; i < g_runs; ++i)
        times.push_back(msOf(once));
    return median(times);
}

// A red, green, blue, alpha picture as the callers hand it.
cv::Mat toMat(const QImage& image)
{
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    cv::Mat mat(rgba.height(), rgba.width(), CV_8UC4, const_cast<uchar*>(rgba.constBits()),
                size_t(rgba.bytesPerLine()));
    return mat.clone();
}

// A poster: a pale ground, big rounded blocks, discs, a star and bars in
// four flat colours with antialiased edges.
QImage poster(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(0xF4, 0xEE, 0xE0));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QColor dark(0x1E, 0x2A, 0x3B), red(0xC8, 0x3A, 0x2E), gold(0xE8, 0xB0, 0x30);
    p.setBrush(dark);
    p.drawRoundedRect(QRectF(width * 0.05, height * 0.05, width * 0.9, height * 0.22), 30, 30);
    p.setBrush(red);
    for (int i = 0; i < 5; ++i)
        p.drawEllipse(QPointF(width * (0.15 + 0.175 * i), height * 0.45), width * 0.07, width * 0.07);
    p.setBrush(gold);
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        const double r = (i % 2 ? 0.4 : 1.0) * std::min(width, height) * 0.18;
        const double a = M_PI / 5 * i - M_PI / 2;
        const QPointF q(width * 0.5 + r * std::cos(a), height * 0.72 + r * std::sin(a));
        i ? star.lineTo(q) : star.moveTo(q);
    }
    star.closeSubpath();
    p.drawPath(star);
    p.setBrush(dark);
    for (int i = 0; i < 8; ++i)
        p.drawRect(QRectF(width * (0.08 + 0.11 * i), height * 0.9, width * 0.06, height * 0.05));
    return image;
}

// A five-pointed star, opaque on a transparent ground.
QImage starPicture(int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x30, 0x60, 0xC0));
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        const double r = (i % 2 ? 0.38 : 0.95) * side / 2;
        const double a = M_PI / 5 * i - M_PI / 2;
        const QPointF q(side / 2 + r * std::cos(a), side / 2 + r * std::sin(a));
        i ? star.lineTo(q) : star.moveTo(q);
    }
    star.closeSubpath();
    p.drawPath(star);
    return image;
}

// A plasma: smooth waves of colour over the whole picture (every pixel a
// colour of its own).
QImage plasma(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const double v = std::sin(x * 0.011) + std::sin(y * 0.017) + std::sin((x + y) * 0.007)
                             + std::sin(std::hypot(x - width * 0.4, y - height * 0.6) * 0.013);
            line[x] = qRgb(int(127.5 + 127.5 * std::sin(v * M_PI)), int(127.5 + 127.5 * std::sin(v * M_PI + 2.1)),
                           int(127.5 + 127.5 * std::sin(v * M_PI + 4.2)));
        }
    }
    return image;
}

// The poster's shapes opaque on a transparent ground.
QImage alphaPoster(int width, int height)
{
    QImage image = poster(width, height).convertToFormat(QImage::Format_ARGB32);
    const QRgb ground = qRgb(0xF4, 0xEE, 0xE0);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            if (line[x] == ground)
                line[x] = 0;
    }
    return image;
}

// A line drawing on a transparent ground: rings and strokes.
QImage lineDrawing(int side)
{
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, side / 120.0));
    for (int i = 0; i < 12; ++i)
        p.drawEllipse(QPointF(side * (0.2 + 0.05 * i), side * (0.3 + 0.04 * i)), side * 0.15, side * 0.1);
    for (int i = 0; i < 20; ++i)
        p.drawLine(QPointF(side * 0.05, side * (0.05 + 0.045 * i)), QPointF(side * 0.95, side * (0.1 + 0.04 * i)));
    return image;
}

// A scan: ink on opaque paper.
QImage scan(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(0xFA, 0xFA, 0xF6));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x20, 0x20, 0x28), 3));
    QFont font = p.font();
    font.setPixelSize(height / 30);
    p.setFont(font);
    for (int line = 0; line < 24; ++line)
        p.drawText(QPointF(width * 0.08, height * (0.08 + 0.037 * line)),
                   QStringLiteral("The quick brown fox jumps over the lazy dog %1").arg(line));
    return image;
}

QByteArray pngBase64(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toBase64();
}

// A bitmap as 1-bit PBM (1 = dark = traced).
bool writePbm(const QString& path, const std::vector<int>& bits, int width, int height)
{
    QByteArray data = QStringLiteral("P4\n%1 %2\n").arg(width).arg(height).toLatin1();
    const int rowBytes = (width + 7) / 8;
    QByteArray rows(rowBytes * height, '\0');
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (bits[size_t(y) * size_t(width) + size_t(x)])
                rows[y * rowBytes + x / 8] = char(uchar(rows[y * rowBytes + x / 8]) | (0x80 >> (x % 8)));
    data += rows;
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// The filled SVG drawn at the bitmap's size.
QImage rendered(const QByteArray& svg, int width, int height)
{
    QSvgRenderer renderer(svg);
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    renderer.render(&p, QRectF(0, 0, width, height));
    return image;
}

// The share of pixels where the filled SVG covers exactly the bitmap.
double agreement(const QByteArray& svg, const std::vector<int>& bits, int width, int height)
{
    const QImage image = rendered(svg, width, height);
    qint64 same = 0;
    for (int y = 0; y < height; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x)
            same += (qAlpha(line[x]) > 127) == (bits[size_t(y) * size_t(width) + size_t(x)] != 0);
    }
    return double(same) / (double(width) * height);
}

// Intersection over union of the filled SVG and the bitmap's dark pixels.
double overlap(const QByteArray& svg, const std::vector<int>& bits, int width, int height)
{
    const QImage image = rendered(svg, width, height);
    qint64 both = 0, either = 0;
    for (int y = 0; y < height; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const bool a = qAlpha(line[x]) > 127, b = bits[size_t(y) * size_t(width) + size_t(x)] != 0;
            both += a && b;
            either += a || b;
        }
    }
    return either ? double(both) / double(either) : 1.0;
}

// One path element of our document in a document of its own (black fill).
QByteArray ownLayerSvg(const std::string& document, int index, int width, int height)
{
    const QString text = QString::fromStdString(document);
    const QRegularExpression pathElement(QStringLiteral("<path [^>]*/>"));
    auto it = pathElement.globalMatch(text);
    for (int i = 0; it.hasNext(); ++i) {
        const QString element = it.next().captured(0);
        if (i != index)
            continue;
        QString black = element;
        black.replace(QRegularExpression(QStringLiteral("fill=\"#[0-9a-fA-F]{6,8}\"")),
                      QStringLiteral("fill=\"#000000\""));
        return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\">%3</svg>")
            .arg(width)
            .arg(height)
            .arg(black)
            .toUtf8();
    }
    return QByteArray();
}

struct PotraceRun {
    double ms = 0;
    std::vector<QByteArray> outputs;
    bool ok = true;
};

// The program's call and the potrace program's runs on the bitmaps (one
// after another, process start included) timed in turns, a run of each and
// then the next pair, after a first pair that is not counted: a change in
// the machine's load meets both alike. The medians of each, and the median
// of the pairs' ratios.
struct Timing {
    double ours = 0;
    PotraceRun theirs;
    double ratio = 0;
};

Timing timeAgainstPotrace(const std::function<void()>& ours, const QString& potrace, const QStringList& pbms,
                          const QStringList& options)
{
    Timing timing;
    const auto potraceOnce = [&] {
        timing.theirs.outputs.clear();
        for (const QString& pbm : pbms) {
            QProcess process;
            process.start(potrace, QStringList(options)
                                       << QStringLiteral("-s") << QStringLiteral("-o") << QStringLiteral("-") << pbm);
            if (!process.waitForFinished(120000) || process.exitCode() != 0)
                timing.theirs.ok = false;
            timing.theirs.outputs.push_back(process.readAllStandardOutput());
        }
    };
    ours();
    potraceOnce();
    std::vector<double> ourTimes, theirTimes, ratios;
    for (int i = 0; i < g_runs; ++i) {
        ourTimes.push_back(msOf(ours));
        theirTimes.push_back(msOf(potraceOnce));
        ratios.push_back(theirTimes.back() > 0 ? ourTimes.back() / theirTimes.back() : 0.0);
    }
    timing.ours = median(ourTimes);
    timing.theirs.ms = median(theirTimes);
    timing.ratio = median(ratios);
    return timing;
}

void report(const char* what, const QString& size, int layers, double ours, double theirs, double ratio,
            double ourAgree, double theirAgree)
{
    std::printf("%-22s %-15s %6d %12.2f %12.2f %12.2f %8.2f %10.4f %10.4f\n", what, qPrintable(size), layers, ours,
                theirs, layers > 0 ? ours / layers : 0.0, ratio, ourAgree, theirAgree);
}

const QStringList kLayerOptions = {QStringLiteral("-t"),  QStringLiteral("20"), QStringLiteral("-a"),
                                   QStringLiteral("0.1"), QStringLiteral("-O"), QStringLiteral("1.0")};
const QStringList kOutlineOptions = {QStringLiteral("-t"),  QStringLiteral("0"),  QStringLiteral("-a"),
                                     QStringLiteral("1.0"), QStringLiteral("-O"), QStringLiteral("1.0")};

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    qInstallMessageHandler(bench::quiet);
    const QStringList args = QCoreApplication::arguments();
    const int runsAt = args.indexOf(QStringLiteral("--runs"));
    if (runsAt >= 0 && runsAt + 1 < args.size())
        g_runs = std::max(1, args.at(runsAt + 1).toInt());
    const int onlyAt = args.indexOf(QStringLiteral("--only"));
    const QString only = onlyAt >= 0 && onlyAt + 1 < args.size() ? args.at(onlyAt + 1) : QString();
    const auto skipped = [&only](const QString& name) { return !only.isEmpty() && !name.contains(only); };
    const QString potrace = QStandardPaths::findExecutable(QStringLiteral("potrace"));
    if (potrace.isEmpty()) {
        std::fprintf(stderr, "trace_bench: the potrace program is not installed (scripts/install-deps.sh)\n");
        return 1;
    }
    QTemporaryDir dir;
    bool good = true;
    bench::printLoad();
    std::printf("%-22s %-15s %6s %12s %12s %12s %8s %10s %10s\n", "tracing", "picture", "layers", "ours ms",
                "potrace ms", "ours/layer", "ratio", "agree ours", "potrace");

    const QList<QPair<QString, QImage>> posters = {{QStringLiteral("800x800"), poster(800, 800)},
                                                   {QStringLiteral("1200x900"), poster(1200, 900)},
                                                   {QStringLiteral("plasma 1200x900"), plasma(1200, 900)}};
    for (const auto& entry : posters) {
        if (skipped(entry.first))
            continue;
        cv::Mat picture = toMat(entry.second);
        // The layers of one run, traced by both.
        cv::setRNGSeed(7);
        cv::Mat work = picture.clone();
        const std::string document = OCTTree::getSvg(work, 4, 1, 1, 1)[0];
        cv::setRNGSeed(7);
        work = picture.clone();
        OCTTree::ColourLayers layers = OCTTree::getColourLayers(work, 4, 1);
        QStringList pbms;
        std::vector<std::vector<int>> bitmaps;
        for (size_t i = 0; i < layers.masks.size(); ++i) {
            const cv::Mat& mask = layers.masks[i];
            std::vector<int> bits(size_t(mask.rows) * size_t(mask.cols));
            for (int y = 0; y < mask.rows; ++y)
                for (int x = 0; x < mask.cols; ++x)
                    bits[size_t(y) * size_t(mask.cols) + size_t(x)] = mask.at<uchar>(y, x) != 0;
            bitmaps.push_back(std::move(bits));
            pbms << dir.filePath(QStringLiteral("layer%1.pbm").arg(i));
            writePbm(pbms.last(), bitmaps.back(), layers.width, layers.height);
        }
        const Timing timing = timeAgainstPotrace(
            [&] {
                cv::Mat copy = picture.clone();
                OCTTree::getSvg(copy, 4, 1, 1, 1);
            },
            potrace, pbms, kLayerOptions);
        const PotraceRun& theirs = timing.theirs;
        double ourAgree = 0, theirAgree = 0;
        for (size_t i = 0; i < bitmaps.size(); ++i) {
            ourAgree += agreement(ownLayerSvg(document, int(i), layers.width, layers.height), bitmaps[i], layers.width,
                                  layers.height);
            theirAgree += agreement(theirs.outputs[i], bitmaps[i], layers.width, layers.height);
        }
        const int n = int(bitmaps.size());
        ourAgree /= std::max(1, n);
        theirAgree /= std::max(1, n);
        good = good && theirs.ok && ourAgree >= theirAgree - 1e-3;
        report("colour layers (4)", entry.first, n, timing.ours, theirs.ms, timing.ratio, ourAgree, theirAgree);
        std::fflush(stdout);
    }

    for (const int side : {1000, 2000}) {
        if (skipped(QStringLiteral("star %1").arg(side)))
            continue;
        const QImage star = starPicture(side);
        cv::Mat picture = toMat(star);
        std::string document;
        const double tracing = medianMs([&] { document = OCTTree::getPrintThenCutSVG(picture)[0]; });
        std::vector<int> bits(size_t(side) * size_t(side));
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                bits[size_t(y) * size_t(side) + size_t(x)] = picture.at<cv::Vec4b>(y, x)[3] >= 128;
        const QString pbm = dir.filePath(QStringLiteral("star%1.pbm").arg(side));
        writePbm(pbm, bits, side, side);
        bool outlined = true;
        const Timing timing = timeAgainstPotrace(
            [&] {
                CSVGDocument doc;
                auto* element = static_cast<CSVGElementImage*>(doc.createElement(L"image"));
                element->setImage(star);
                element->querySVGLayer(std::wstring());
                outlined = outlined && !element->getAttribute(L"d").empty();
                delete element;
            },
            potrace, {pbm}, kOutlineOptions);
        const PotraceRun& theirs = timing.theirs;
        const double ourAgree = agreement(ownLayerSvg(document, 0, side, side), bits, side, side);
        const double theirAgree = agreement(theirs.outputs.front(), bits, side, side);
        good = good && theirs.ok && outlined && ourAgree >= theirAgree - 1e-3;
        report("picture outline", QStringLiteral("star %1").arg(side), 1, timing.ours, theirs.ms, timing.ratio,
               ourAgree, theirAgree);
        report("  its tracing alone", QStringLiteral("star %1").arg(side), 1, tracing, theirs.ms, tracing / theirs.ms,
               ourAgree, theirAgree);
        std::fflush(stdout);
    }
    // The user's road in the design window: a picture file inserted (its
    // PNG decoded within 2,000 pixels, traced, cropped to its outline and
    // embedded again where the outline leaves part of it out), against
    // potrace on the bitmap of the decoded picture's opaque pixels;
    // fidelity as the intersection over union of each outline with that
    // bitmap.
    std::printf("\n%-22s %-15s %12s %12s %8s %10s %10s\n", "inserted picture", "picture", "ours ms", "potrace ms",
                "ratio", "IoU ours", "potrace");
    const QList<QPair<QString, QImage>> pictures = {{QStringLiteral("star 1000"), starPicture(1000)},
                                                    {QStringLiteral("alpha poster 1200"), alphaPoster(1200, 900)},
                                                    {QStringLiteral("lines 4000"), lineDrawing(4000)},
                                                    {QStringLiteral("scan 2400x1600"), scan(2400, 1600)}};
    for (const auto& entry : pictures) {
        if (skipped(entry.first))
            continue;
        const std::wstring data = QString::fromLatin1(pngBase64(entry.second)).toStdWString();
        const double decoding = medianMs([&] { CSVGElementImage::LoadFromBase64(data); });
        const QImage decoded = CSVGElementImage::LoadFromBase64(data).convertToFormat(QImage::Format_ARGB32);
        const int width = decoded.width(), height = decoded.height();
        std::vector<int> bits(size_t(width) * size_t(height));
        for (int y = 0; y < height; ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(decoded.constScanLine(y));
            for (int x = 0; x < width; ++x)
                bits[size_t(y) * size_t(width) + size_t(x)] = qAlpha(line[x]) >= 128;
        }
        const QString pbm = dir.filePath(QStringLiteral("inserted.pbm"));
        writePbm(pbm, bits, width, height);
        QPainterPath outline;
        const Timing timing = timeAgainstPotrace(
            [&] {
                CSVGDocument doc;
                doc.InsertImage(data);
                auto* element = static_cast<CSVGElementImage*>(doc.GetRootSVGElement()->getChild(0));
                outline = element->GetPainterPath();
            },
            potrace, {pbm}, kOutlineOptions);
        const PotraceRun& theirs = timing.theirs;
        QPainterPath filled = outline;
        filled.setFillRule(Qt::OddEvenFill);
        QString d;
        for (int i = 0; i < filled.elementCount(); ++i) {
            const QPainterPath::Element e = filled.elementAt(i);
            d += QStringLiteral("%1%2 %3 ")
                     .arg(e.isMoveTo()    ? "M"
                          : e.isLineTo()  ? "L"
                          : e.isCurveTo() ? "C"
                                          : "")
                     .arg(e.x)
                     .arg(e.y);
        }
        const QByteArray ourSvg = QStringLiteral(
                                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" "
                                      "height=\"%2\"><path fill-rule=\"evenodd\" d=\"%3\"/></svg>")
                                      .arg(width)
                                      .arg(height)
                                      .arg(d)
                                      .toUtf8();
        const double ourIoU = overlap(ourSvg, bits, width, height);
        const double theirIoU = overlap(theirs.outputs.front(), bits, width, height);
        good = good && theirs.ok && ourIoU >= theirIoU - 0.01;
        std::printf("%-22s %-15s %12.2f %12.2f %8.2f %10.4f %10.4f\n", "design window", qPrintable(entry.first),
                    timing.ours, theirs.ms, timing.ratio, ourIoU, theirIoU);
        std::printf("%-22s %-15s %12.2f %12.2f %8.2f\n", "  its PNG decoding", qPrintable(entry.first), decoding,
                    theirs.ms, theirs.ms > 0 ? decoding / theirs.ms : 0.0);
        std::fflush(stdout);
    }
    bench::printLoad();
    return good ? 0 : 1;
}
