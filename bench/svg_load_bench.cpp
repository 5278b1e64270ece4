// Times loading an SVG file of many paths into the design document and the
// same text into QtSvg's QSvgRenderer, prints the ratio of the two, and
// times writing the loaded document back as a file against that load
// ("write/load") and freeing a loaded document ("free ms"), for a flat design, for the same paths as an editor
// writes them (layers, transformed groups, paint in "style") and for those
// with texts and pictures among them. Each figure is the
// median of several runs (this machine is shared: single runs are noisy).
// The two loads take turns, one of each per run, and so do a load and a
// write in a second series of runs; each ratio is the median of the runs'
// own ratios: a busy spell slows both sides of a run instead of only one of
// the two figures.
//
//   svg_load_bench [--runs N] [--flat | --editor | --mixed] [paths ...]
//                                  (default: 5 runs of 1000 5000 10000, all kinds)
//   svg_load_bench --edits [steps] [paths]
//                                  (default: 300 steps on 10000 paths)
//   svg_load_bench --select [paths]
//                                  (default: 10000 paths)
//   svg_load_bench --draw [--runs N] [segments ...]
//                                  (default: 5 runs of 5000 20000)
//
// The edits mode loads the editor-like design and edits it as the design
// window does, a random selection at each step with a fixed seed (moves,
// recolouring, style values, duplicates and deletes, groups, undo and
// redo, a write every fifth step), and prints the resident memory and what
// the block room holds after the load, every 50 steps, at the end and
// after the document is freed.
//
// The select mode loads the editor-like design (all of it in one layer) and
// times, for 1, 40, 400 and 2,000 of its paths picked at random across its
// groups, what a user waits for: selecting them by their ids (as the layer
// panel does), moving them, undoing and redoing the move, changing their
// fill, and then selecting a single path (which closes their groups); the
// median of `--runs` rounds each. A user waits for all of these on the GUI
// thread: the goal is 100 ms at most for each.
//
// The draw mode loads a design of one path of random segments crossing
// itself everywhere, filled and stroked, and times the canvas's first frame
// of it (every cell of a view of 1040 x 1040 pixels painted) against QtSvg
// drawing the same file at the same view; the goal is 2 s.
//
// The stages are functions of their own (loadDocument, loadQtSvg,
// writeDocument, freeDocument), so a profiler tells them apart: under
//   valgrind --tool=callgrind build/bench/svg_load_bench --runs 1 10000
// the inclusive instruction counts of the first three are one load, one
// QtSvg load and one write (bench/svg_load_instructions.sh prints them).
//
// Exits with 1 when a document of 10,000 paths or fewer (texts and
// pictures aside) takes 1 s or more.

#include "bench_designs.h"
#include "bench_support.h"

#include "SVGDocument/SVGDocument.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTransform>
#include <QRandomGenerator>
#include <QStringList>
#include <QSvgRenderer>

#include <QCoreApplication>
#include <QEventLoop>

#if __has_include("SVGBlockRoom.h")
#include "SVGBlockRoom.h"
#define SESSION_BLOCK_ROOM 1
#endif

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using bench::design;
using bench::editorDesign;

double elapsedMs(const QElapsedTimer& timer)
{
    return timer.nsecsElapsed() / 1e6;
}

double timedLoad(CSVGDocument& document, const std::wstring& text)
{
    QElapsedTimer timer;
    timer.start();
    document.LoadFromBuff(text, QString());
    return elapsedMs(timer);
}

// One load into `document` (made and freed by the caller, outside the
// figure).
__attribute__((noinline)) double loadDocument(CSVGDocument& document, const std::wstring& text)
{
    return timedLoad(document, text);
}

// The same load, timed beside a write (a function of its own, so that a
// profile counts the loads timed against QtSvg apart).
__attribute__((noinline)) double loadBesideWrite(CSVGDocument& document, const std::wstring& text)
{
    return timedLoad(document, text);
}

// Frees a loaded document, as closing a design does.
__attribute__((noinline)) double freeDocument(CSVGDocument* document)
{
    QElapsedTimer timer;
    timer.start();
    delete document;
    return elapsedMs(timer);
}

// One load into a fresh document; the design window lists what a load
// brings, so the load makes the records of its rows for a listener, which
// keeps them as the layer panel does (it builds its rows from them in
// later turns): they are let go after the figure, before the document is
// freed. Counts the rows listed into `listed`; the time freeing the
// document takes goes to `freed` when it is given.
double loadListedDocument(const std::wstring& text, int& listed,
                          double (*load)(CSVGDocument&, const std::wstring&) = loadDocument, double* freed = nullptr)
{
    std::unique_ptr<CSVGDocument> document = std::make_unique<CSVGDocument>();
    QList<STRUCT_ELEMENT_DATA> kept;
    QObject::connect(document.get(), &CSVGDocument::sig_svgRootElement,
                     [&listed, &kept](const QList<STRUCT_ELEMENT_DATA>& rows) {
                         listed += rows.size();
                         kept = rows;
                     });
    const double ms = load(*document, text);
    kept.clear();
    if (freed)
        *freed = freeDocument(document.release());
    return ms;
}

__attribute__((noinline)) double loadQtSvg(QSvgRenderer& renderer, const QByteArray& bytes)
{
    QElapsedTimer timer;
    timer.start();
    renderer.load(bytes);
    return elapsedMs(timer);
}

// One write of a loaded document as a file; the length written goes to
// `written`.
__attribute__((noinline)) double writeDocument(CSVGDocument& document, size_t& written)
{
    QElapsedTimer timer;
    timer.start();
    written = document.ToFileXml().size();
    return elapsedMs(timer);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The resident memory of the process in MB, from /proc/self/statm.
double residentMb()
{
    long pages = 0, resident = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void printCheckpoint(const char* when)
{
#ifdef SESSION_BLOCK_ROOM
    const SVGBlockRoom::Held held = SVGBlockRoom::held();
    std::printf("%-14s %10.1f %8zu %12.2f %12.2f\n", when, residentMb(), held.blocks, held.bytes / 1048576.0,
                held.liveBytes / 1048576.0);
#else
    std::printf("%-14s %10.1f %8s %12s %12s\n", when, residentMb(), "-", "-", "-");
#endif
    std::fflush(stdout);
}

// The ids of the document's elements of one kind (paths, groups), as the
// document holds them now: its import gives every element an id of its own,
// and groups, copies and deletes change them as the session goes.
QStringList idsOf(const CSVGDocument& document, unsigned short kind)
{
    std::vector<CSVGElement*> all;
    if (CSVGElement* root = document.GetRootSVGElement())
        root->GetAllElementFlat(all, true);
    QStringList ids;
    for (CSVGElement* element : all)
        if (element->getNodeType() == kind)
            ids << QString::fromStdWString(element->idText());
    return ids;
}

// `count` of those ids at random (repeats allowed, as a user's clicks).
QStringList randomIds(QRandomGenerator& random, const QStringList& ids, int count)
{
    QStringList chosen;
    for (int i = 0; i < count && !ids.isEmpty(); ++i)
        chosen << ids.at(random.bounded(ids.size()));
    return chosen;
}

QString randomColour(QRandomGenerator& random)
{
    return QStringLiteral("#%1").arg(random.bounded(0x1000000), 6, 16, QLatin1Char('0'));
}

// Runs the events the steps left due (lists sent later, a paste's result).
void settle()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// One editing step on `document` as the design window takes it.
void editStep(CSVGDocument& document, QRandomGenerator& random, int step)
{
    const int kind = random.bounded(9);
    if (kind == 7) {
        // Undo a few steps and redo some of them.
        const int back = 1 + random.bounded(4);
        for (int i = 0; i < back && document.CanUndo(); ++i)
            document.Undo();
        const int forward = random.bounded(back + 1);
        for (int i = 0; i < forward && document.CanRedo(); ++i)
            document.Redo();
        settle();
        return;
    }
    if (kind == 8) {
        // Ungroup a group of the design.
        document.AddToSelects(randomIds(random, idsOf(document, SVGNode::G), 1));
        document.UnGroup();
        settle();
        return;
    }
    // Now and then a change of every element (never a delete or a group
    // of all of them, which would leave the later steps nothing to edit).
    const bool all = kind <= 4 && random.bounded(50) == 0;
    if (all)
        document.SelectAll();
    else
        document.AddToSelects(
            randomIds(random, idsOf(document, SVGNode::Path), 1 + random.bounded(kind == 5 ? 40 : 400)));
    switch (kind) {
    case 0:
        for (int i = 0; i < 1 + random.bounded(5); ++i)
            document.MoveSelect(random.bounded(7) - 3, random.bounded(7) - 3);
        document.MoveOver();
        break;
    case 1: document.SetAttributes({L"fill"}, {randomColour(random).toStdWString()}, false); break;
    case 2: document.SetAttributes({L"stroke"}, {randomColour(random).toStdWString()}, false); break;
    case 3: {
        const std::wstring names[] = {L"stroke-width", L"fill-opacity", L"stroke-dasharray", L"opacity"};
        const std::wstring values[] = {L"1.5", L"0.8", L"4 2", L"0.9"};
        const int which = random.bounded(4);
        document.SetAttributes({names[which]}, {values[which]}, false);
        break;
    }
    case 4: document.UpdatePos(float(random.bounded(21) - 10), float(random.bounded(21) - 10)); break;
    case 5: {
        // A duplicate of a few paths, then the copies go again.
        document.CopyPaste();
        while (document.isBusy())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (random.bounded(2) == 0)
            document.Delete();
        break;
    }
    default: document.Group(); break;
    }
    settle();
    if (step % 5 == 4)
        document.ToFileXml();
}

// Loads the editor-like design of `paths` paths and edits it for `steps`
// steps.
void runSession(int steps, int paths)
{
    std::printf("editing session: %d steps on the editor-like design of %d paths\n", steps, paths);
    std::printf("%-14s %10s %8s %12s %12s\n", "", "RSS MB", "blocks", "held MB", "live MB");
    const std::wstring text = QString::fromUtf8(editorDesign(paths)).toStdWString();
    printCheckpoint("before load");
    auto* document = new CSVGDocument;
    document->LoadFromBuff(text, QString());
    settle();
    printCheckpoint("after load");
    QRandomGenerator random(20261230);
    for (int step = 0; step < steps; ++step) {
        editStep(*document, random, step);
        if ((step + 1) % 50 == 0 && step + 1 < steps)
            printCheckpoint(qPrintable(QStringLiteral("step %1").arg(step + 1)));
    }
    printCheckpoint("end");
    delete document;
    settle();
    printCheckpoint("freed");
}

// Times, in the editor-like design of `paths` paths, the steps of a
// selection of 1, 40, 400 and 2,000 paths (see the select mode above).
void runSelections(int paths, int runs)
{
    std::printf("selections on the editor-like design of %d paths (median of %d rounds, ms)\n", paths, runs);
    std::printf("%9s %9s %9s %9s %9s %9s %9s\n", "selected", "select", "move", "undo", "redo", "fill", "one after");
    const std::wstring text = QString::fromUtf8(editorDesign(paths)).toStdWString();
    auto* document = new CSVGDocument;
    document->LoadFromBuff(text, QString());
    settle();
    QRandomGenerator random(20261231);
    const QStringList all = idsOf(*document, SVGNode::Path);
    for (const int count : {1, 40, 400, 2000}) {
        std::vector<double> times[6];
        int selected = 0;
        for (int run = 0; run < runs; ++run) {
            const QStringList ids = randomIds(random, all, count);
            QElapsedTimer timer;
            const auto lap = [&timer](std::vector<double>& into) {
                into.push_back(elapsedMs(timer));
                timer.restart();
            };
            timer.start();
            document->AddToSelects(ids);
            lap(times[0]);
            selected = int(document->GetSelectElements().size());
            document->MoveSelect(3, 2);
            document->MoveOver();
            lap(times[1]);
            document->Undo();
            lap(times[2]);
            document->Redo();
            lap(times[3]);
            document->AddToSelects(ids);
            timer.restart();
            document->SetAttributes({L"fill"}, {randomColour(random).toStdWString()}, false);
            lap(times[4]);
            document->AddToSelects(randomIds(random, all, 1));
            lap(times[5]);
            settle();
        }
        std::printf("%9d", selected);
        for (std::vector<double>& series : times)
            std::printf(" %9.1f", median(series));
        std::printf("\n");
        std::fflush(stdout);
    }
    delete document;
    settle();
}

// A design of one path of `segments` segments between random points of a
// 1000 x 1000 sheet (a cubic curve every fourth, lines between), crossing
// itself everywhere, filled and stroked.
QByteArray crossingPath(int segments)
{
    QRandomGenerator random(segments);
    const auto point = [&random] {
        return QStringLiteral("%1 %2").arg(random.bounded(1000.0), 0, 'f', 1).arg(random.bounded(1000.0), 0, 'f', 1);
    };
    QByteArray d = "M" + point().toUtf8();
    for (int i = 0; i < segments; ++i)
        d += (i % 4 == 3 ? " C" + point() + " " + point() + " " + point() : " L" + point()).toUtf8();
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1000\" height=\"1000\">\n<path id=\"crossing\" "
           "fill=\"#4a7fc0\" stroke=\"#000000\" stroke-width=\"1\" d=\""
           + d + "\"/>\n</svg>\n";
}

// One frame of the canvas of `document` into `image`, all of its cells.
__attribute__((noinline)) double drawDocument(CSVGDocument& document, QImage& image)
{
    QElapsedTimer timer;
    timer.start();
    image.fill(Qt::white);
    QPainter painter(&image);
    document.PrepareDraw();
    document.Draw(&painter);
    return elapsedMs(timer);
}

// QtSvg's drawing of the same file into `image`, under the canvas's view.
__attribute__((noinline)) double drawQtSvg(QSvgRenderer& renderer, QImage& image, const QTransform& view)
{
    QElapsedTimer timer;
    timer.start();
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setTransform(view);
    renderer.render(&painter, QRectF(0, 0, 1000, 1000));
    return elapsedMs(timer);
}

// Times the canvas drawing a single self-crossing path of each of `sizes`
// segments (its first frame after the load, every cell of the view painted)
// against QtSvg's drawing of the file at the same view; the goal is 2 s.
bool runDrawing(const QList<int>& sizes, int runs)
{
    constexpr double kGoalMs = 2000;
    std::printf("one self-crossing path on the canvas (median of %d runs)\n", runs);
    std::printf("%8s %12s %12s %8s %12s\n", "segments", "canvas ms", "QtSvg ms", "ratio", "load ms");
    bool met = true;
    for (int segments : sizes) {
        const QByteArray bytes = crossingPath(segments);
        const std::wstring text = QString::fromUtf8(bytes).toStdWString();
        std::vector<double> ours, theirs, ratios, loads;
        for (int run = 0; run < runs; ++run) {
            CSVGDocument document;
            document.Resize(1040, 1040);
            loads.push_back(timedLoad(document, text));
            settle();
            const CSVGMatrix m = document.getScreenSVGMat();
            QImage canvas(1040, 1040, QImage::Format_ARGB32_Premultiplied);
            const double drawn = drawDocument(document, canvas);
            QSvgRenderer renderer(bytes);
            QImage other(1040, 1040, QImage::Format_ARGB32_Premultiplied);
            const double qt = drawQtSvg(renderer, other, QTransform(m.a, m.b, m.c, m.d, m.e, m.f));
            ours.push_back(drawn);
            theirs.push_back(qt);
            ratios.push_back(qt > 0 ? drawn / qt : 0.0);
        }
        const double drawn = median(ours);
        met = met && drawn <= kGoalMs;
        std::printf("%8d %12.1f %12.1f %8.2f %12.1f %s\n", segments, drawn, median(theirs), median(ratios),
                    median(loads), drawn <= kGoalMs ? "" : "ABOVE GOAL");
        std::fflush(stdout);
    }
    return met;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    qInstallMessageHandler(bench::quiet);
    QStringList arguments = QCoreApplication::arguments();
    const int runs = bench::runsFromArguments(arguments, 5);
    if (arguments.removeAll(QStringLiteral("--select")) > 0) {
        const QList<int> numbers = bench::sizesFromArguments(arguments, {10000});
        bench::printLoad();
        runSelections(numbers.value(0, 10000), runs);
        return 0;
    }
    if (arguments.removeAll(QStringLiteral("--draw")) > 0) {
        const QList<int> numbers = bench::sizesFromArguments(arguments, {5000, 20000});
        bench::printLoad();
        return runDrawing(numbers, runs) ? 0 : 1;
    }
    if (arguments.removeAll(QStringLiteral("--edits")) > 0) {
        const QList<int> numbers = bench::sizesFromArguments(arguments, {300, 10000});
        bench::printLoad();
        runSession(numbers.value(0, 300), numbers.value(1, 10000));
        return 0;
    }
    // "--flat", "--editor" or "--mixed" times that kind alone.
    int only = -1;
    for (int kind = 0; kind < 3; ++kind)
        if (arguments.removeAll(QStringLiteral("--") + QStringList{"flat", "editor", "mixed"}.at(kind)) > 0)
            only = kind;
    const QList<int> counts = bench::sizesFromArguments(arguments, {1000, 5000, 10000});

    bool slow = false;
    std::printf("median of %d runs\n", runs);
    bench::printLoad();
    for (int kind = 0; kind < 3; ++kind) {
        if (only >= 0 && kind != only)
            continue;
        std::printf("%s\n", kind == 0 ? "flat design (paths with their fill attribute)"
                            : kind == 1
                                ? "editor-like design (layers, groups with transforms, paint in style texts)"
                                : "editor-like design with a text in every 100 paths and a picture in every 250");
        std::printf("%8s %12s %12s %8s %12s %12s %10s\n", "paths", "document ms", "QtSvg ms", "ratio", "write ms",
                    "write/load", "free ms");
        for (int count : counts) {
            const QByteArray bytes = kind == 0 ? design(count) : editorDesign(count, kind == 2);
            const std::wstring text = QString::fromUtf8(bytes).toStdWString();
            int listed = 0;
            std::vector<double> oursRuns;
            std::vector<double> qtRuns;
            std::vector<double> writeRuns;
            std::vector<double> ratios;
            std::vector<double> writeRatios;
            std::vector<double> freeRuns;
            CSVGDocument loaded;
            loaded.LoadFromBuff(text, QString());
            size_t written = 0;
            for (int i = 0; i < runs; ++i) {
                double freed = 0;
                const double ours = loadListedDocument(text, listed, loadDocument, &freed);
                freeRuns.push_back(freed);
                QSvgRenderer renderer;
                const double qt = loadQtSvg(renderer, bytes);
                oursRuns.push_back(ours);
                qtRuns.push_back(qt);
                ratios.push_back(qt > 0 ? ours / qt : 0.0);
            }
            // Then each write beside a load of its own (the loads against
            // QtSvg above are left as they ran).
            for (int i = 0; i < runs; ++i) {
                const double ours = loadListedDocument(text, listed, loadBesideWrite);
                const double write = writeDocument(loaded, written);
                writeRuns.push_back(write);
                writeRatios.push_back(ours > 0 ? write / ours : 0.0);
            }
            if (listed == 0)
                std::printf("the load listed no rows\n");
            std::printf("%8d %12.1f %12.1f %8.2f %12.1f %12.2f %10.1f\n", count, median(oursRuns), median(qtRuns),
                        median(ratios), median(writeRuns), median(writeRatios), median(freeRuns));
            const double ours = median(oursRuns);
            if (written == 0)
                std::printf("nothing was written\n");
            if (kind < 2 && count <= 10000 && ours >= 1000.0)
                slow = true;
        }
    }
    if (slow)
        std::printf("a document of 10,000 paths or fewer took 1 s or more\n");
    return slow ? 1 : 0;
}
