// Times the offset panel's road through the design document against
// Clipper's ClipperOffset on the same outlines: N random star polygons and
// 64-sided circles are selected, the preview is asked for (as the panel does
// when it opens or its distance changes) and then applied (its Apply). For
// each N it prints the median time of the preview until its outlines are
// shown, of the apply until its undo step is pushed, and of both together,
// Clipper's median for offsetting the same N outlines one by one, the ratio,
// the longest stretch the GUI thread worked without returning to its event
// loop (its own CPU time, so a loaded machine does not inflate it; the
// worst over all runs, and once more with the design window's layer panel
// listening), the undo steps the apply made and whether the offset areas
// agree with Clipper's within 1 % (the document fits curves to the outline
// it gets back).
//
//   offset_bench [N ...]   (default: 10 100 1000)
//
// Exits with 1 when an area disagrees or the apply did not make one undo step.

#include "bench_shapes.h"
#include "bench_support.h"
#include "bench_window.h"

#include "SVGBooleanOps.h"
#include "SVGElementPath.h"
#include "SVGGlobal.h"
#include "CNCTool.h"
#include "Undo/SVGElementUndoCommand.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QUndoStack>

#include <cstdio>
#include <memory>

namespace {

using namespace bench;

constexpr double kDistance = 6.0;

struct Run {
    double previewMs = 0;
    double applyMs = 0;
    double longestBlockMs = 0;
    double area = 0;
    int undoSteps = 0;
    double totalMs() const { return previewMs + applyMs; }
};

Run documentOffset(const std::vector<Polygon>& input, bool withPanel)
{
    CSVGDocument doc;
    for (const Polygon& p : input)
        addPath(doc, p);
    std::unique_ptr<LayerCtrlFrame> panel;
    if (withPanel) {
        panel = newPanel();
        listen(*panel, doc);
        doc.UpdatePropertyInfo(true);
        spinUntil([&] { return !panel->isBuilding(); }, threadCpuMs());
    }
    doc.SelectAll();
    if (panel)
        spinUntil([&] { return !panel->isBuilding(); }, threadCpuMs());
    OFFSET_INFO settings;
    settings.distance = float(kDistance);
    settings.isPreview = true;
    doc.setOffsetSettingsSource([&settings] { return settings; });
    QUndoStack* stack = doc.undoManager()->stack();
    const int before = stack->count();
    const int expected = int(input.size());

    Run run;
    QElapsedTimer clock;
    clock.start();
    double cpu = threadCpuMs();
    doc.layerOffest();
    run.longestBlockMs = spinUntil([&] { return doc.offsetPreviews().size() == expected; }, cpu);
    run.previewMs = clock.nsecsElapsed() / 1e6;
    for (CSVGElementPath* preview : doc.offsetPreviews())
        run.area += svgbool::area(static_cast<CSVGElementShape*>(preview)->GetPainterPath());

    settings.isPreview = false;
    clock.restart();
    cpu = threadCpuMs();
    doc.layerOffest();
    run.longestBlockMs = std::max(run.longestBlockMs, spinUntil(
                                                          [&] {
                                                              return stack->count() > before
                                                                     && doc.offsetPreviews().isEmpty()
                                                                     && (!panel || !panel->isBuilding());
                                                          },
                                                          cpu));
    run.applyMs = clock.nsecsElapsed() / 1e6;
    run.undoSteps = stack->count() - before;
    return run;
}

struct ClipperRun {
    double ms = 0;
    double area = 0;
};

double toolpathMs(const std::vector<Polygon>& input)
{
    std::vector<std::string> texts;
    for (const Polygon& p : input) {
        QPainterPath path;
        path.addPolygon(QPolygonF(QVector<QPointF>(p.begin(), p.end())));
        path.closeSubpath();
        texts.push_back(global.pathToString2(path));
    }
    QElapsedTimer clock;
    clock.start();
    for (const std::string& t : texts)
        CNCTool::pathOffset({t}, float(kDistance), false, false);
    return clock.nsecsElapsed() / 1e6;
}

ClipperRun clipperOffset(const std::vector<Polygon>& input)
{
    QElapsedTimer clock;
    clock.start();
    double area = 0;
    for (const Polygon& p : input) {
        ClipperLib::ClipperOffset offset(2.0, 0.0);
        offset.AddPath(toClipper(p), ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
        ClipperLib::Paths result;
        offset.Execute(result, kDistance * kClipperScale);
        area += areaOf(result);
    }
    return {clock.nsecsElapsed() / 1e6, area};
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qInstallMessageHandler(bench::quiet);
    bench::useProgramStyle(app);
    const QList<int> counts = bench::sizesFromArguments({10, 100, 1000});

    std::printf("%6s %12s %12s %12s %12s %8s %14s %12s %6s %9s\n", "N", "preview ms", "apply ms", "document ms",
                "Clipper ms", "ratio", "GUI block ms", "with panel", "undo", "area err");
    bool good = true;
    for (int n : counts) {
        const std::vector<Polygon> input = shapes(n, false);
        const int runs = n >= 1000 ? 3 : 5;
        const Runs<Run> documentRuns(runs, [&] { return documentOffset(input, false); });
        const Run ours = documentRuns.median([](const Run& r) { return r.totalMs(); });
        const double worstBlock = documentRuns.largest([](const Run& r) { return r.longestBlockMs; });
        const Run withPanel = documentOffset(input, true);
        const ClipperRun clipper = Runs<ClipperRun>(runs, [&] {
                                       return clipperOffset(input);
                                   }).median([](const ClipperRun& r) { return r.ms; });
        const double error = clipper.area > 0 ? std::fabs(ours.area - clipper.area) / clipper.area : 1.0;
        const bool agrees = error <= 1e-2 && ours.undoSteps == 1;
        good = good && agrees;
        std::printf("%6d %12.2f %12.2f %12.2f %12.2f %8.2f %14.2f %12.2f %6d %8.4f%% %s\n", n, ours.previewMs,
                    ours.applyMs, ours.totalMs(), clipper.ms, clipper.ms > 0 ? ours.totalMs() / clipper.ms : 0.0,
                    worstBlock, withPanel.longestBlockMs, ours.undoSteps, error * 100, agrees ? "" : "DIFFERS");
        std::printf("   toolpath alone %.2f ms\n", toolpathMs(input));
        std::fflush(stdout);
    }
    return good ? 0 : 1;
}
