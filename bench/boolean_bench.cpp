// Times the boolean layer commands of the design document (unify, intersect,
// subtract a frame minus the shapes, symmetric difference) and the offset
// preview against Clipper called directly on the same points, on random star
// polygons and 64-sided circles. For each case it prints the median time of
// the whole command (from the request to the end of the busy state, undo
// step pushed), Clipper's median, their ratio, the longest stretch the GUI
// thread worked without returning to its event loop (its own CPU time, so a
// loaded machine does not inflate it), how many boolean operations ran on
// the GUI thread, and whether the areas agree within 0.01 %. The command is
// run once more with the design window's layer panel listening, as in the
// program: the panel first lists the shapes, then the command runs, and the
// longest GUI stretch until the panel has caught up (rows made, released and
// drawn) is shown ("with panel").
//
// A second table times the layer panel alone on the same shapes: listing N
// shapes from the document's full report (as after opening an SVG file),
// taking N added shapes (as after opening a project or a paste), the unify
// command over the listed shapes, its undo and redo (and those once more
// with no panel listening: the document's own share); for each the longest
// GUI stretch and the time until the panel is complete.
//
//   boolean_bench [N ...]          (default: 10 100 1000; a 10k-point path is
//                                   always added)
//   boolean_bench --panel [N ...]  (the layer panel's table only)
//
// Exits with 1 when an area disagrees.

#include "bench_shapes.h"
#include "bench_support.h"
#include "bench_window.h"

#include "SVGBooleanOps.h"
#include "SVGDocument/SVGDocument.h"
#include "SVGElementMerge.h"
#include "SVGGlobal.h"
#include "Undo/SVGElementUndoCommand.h"
#include "SVGElementPath.h"

#include <QElapsedTimer>
#include <QApplication>
#include <QRandomGenerator>
#include <QUndoStack>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

using namespace bench;

struct Run {
    double ms = 0;
    double longestBlockMs = 0;
    double area = 0;
    int guiOperations = 0;
    double panelBlockMs = -1;
};

// Spins until `done` and the layer panel has caught up, then until the
// pictures rendered on the pool and the released rows are through; returns
// the longest GUI stretch (see spinUntil).
double settle(const std::function<bool()>& done, LayerCtrlFrame* panel, double startedCpu)
{
    const double longest = spinUntil([&] { return done() && (!panel || !panel->isBuilding()); }, startedCpu);
    return std::max(longest, drainPool());
}

Run documentCommand(const std::vector<Polygon>& input, MERGE_TYPE kind, bool withPanel = false)
{
    CSVGDocument doc;
    std::unique_ptr<LayerCtrlFrame> panel;
    QVector<CSVGElement*> selection;
    for (const Polygon& p : input)
        selection.append(addPath(doc, p));
    if (withPanel) {
        panel = newPanel();
        listen(*panel, doc);
        // The panel lists the shapes before the command, as in the program.
        doc.UpdatePropertyInfo(true);
        settle([] { return true; }, panel.get(), threadCpuMs());
    }
    QUndoStack* stack = doc.undoManager()->stack();
    const int before = stack->count();
    QElapsedTimer clock;
    clock.start();
    const double cpu = threadCpuMs();
    const int onGui = svgbool::mainThreadOperations();
    doc.requestLayerMerge(selection, new UndoCommandComposite(&doc), kind);
    Run run;
    run.longestBlockMs = withPanel ? settle([&] { return !doc.isBusy(); }, panel.get(), cpu)
                                   : spinUntil([&] { return !doc.isBusy(); }, cpu);
    run.ms = clock.nsecsElapsed() / 1e6;
    run.guiOperations = svgbool::mainThreadOperations() - onGui;
    if (stack->count() > before) {
        CSVGElement* group = doc.GetRootSVGElement()->getChild(0);
        if (group && group->getNodeType() == SVGNode::Merge)
            run.area = svgbool::area(static_cast<CSVGElementShape*>(group)->GetPainterPath());
    }
    return run;
}

struct PanelRun {
    double longestMs = 0;
    double completeMs = 0;
};

// Times one step of the layer panel: `step` starts it, `done` tells when
// the document is through with it.
PanelRun panelStep(LayerCtrlFrame& panel, const std::function<void()>& step, const std::function<bool()>& done)
{
    QElapsedTimer clock;
    clock.start();
    const double cpu = threadCpuMs();
    step();
    PanelRun run;
    run.longestMs = spinUntil([&] { return done() && !panel.isBuilding(); }, cpu);
    run.completeMs = clock.nsecsElapsed() / 1e6;
    run.longestMs = std::max(run.longestMs, settle(done, &panel, threadCpuMs()));
    return run;
}

void reportPanel(const char* name, int n, const PanelRun& run)
{
    std::printf("%-24s %6d %16.2f %18.2f\n", name, n, run.longestMs, run.completeMs);
}

// The layer panel over N random shapes: listing them, taking them as added
// shapes, the unify command over them, its undo and redo.
void panelSteps(int n)
{
    const std::vector<Polygon> input = shapes(n, false);
    {
        CSVGDocument doc;
        QVector<CSVGElement*> all;
        for (const Polygon& p : input)
            all.append(addPath(doc, p));
        std::unique_ptr<LayerCtrlFrame> panel = newPanel();
        listen(*panel, doc);
        reportPanel("list (full report)", n,
                    panelStep(
                        *panel, [&] { doc.UpdatePropertyInfo(true); }, [] { return true; }));
        reportPanel("unify", n,
                    panelStep(
                        *panel, [&] { doc.requestLayerMerge(all, new UndoCommandComposite(&doc), MERGE_UNIFY); },
                        [&] { return !doc.isBusy(); }));
        reportPanel("undo", n,
                    panelStep(
                        *panel, [&] { doc.Undo(); }, [&] { return !doc.isBusy(); }));
        reportPanel("redo", n,
                    panelStep(
                        *panel, [&] { doc.Redo(); }, [&] { return !doc.isBusy(); }));
        // The same undo and redo with nobody listening: what the document
        // itself spends on the GUI thread.
        QObject::disconnect(&doc, nullptr, panel.get(), nullptr);
        // One unreported pair first: the rows the panel released leave the
        // allocator a heap to tidy, which the next large allocation pays for
        // (about 60 ms at N = 1,000), whatever step makes it.
        doc.Undo();
        settle([&] { return !doc.isBusy(); }, nullptr, threadCpuMs());
        doc.Redo();
        settle([&] { return !doc.isBusy(); }, nullptr, threadCpuMs());
        reportPanel("undo (document alone)", n,
                    panelStep(
                        *panel, [&] { doc.Undo(); }, [&] { return !doc.isBusy(); }));
        reportPanel("redo (document alone)", n,
                    panelStep(
                        *panel, [&] { doc.Redo(); }, [&] { return !doc.isBusy(); }));
    }
    {
        CSVGDocument doc;
        for (const Polygon& p : input)
            addPath(doc, p);
        const QList<STRUCT_ELEMENT_DATA> records = doc.getCanvasELementData();
        std::unique_ptr<LayerCtrlFrame> panel = newPanel();
        listen(*panel, doc);
        reportPanel(
            "add (project, paste)", n,
            panelStep(
                *panel, [&] { emit doc.sig_addElement(QVector<STRUCT_ELEMENT_DATA>(records.begin(), records.end())); },
                [] { return true; }));
    }
}

Run documentOffset(const Polygon& input, double distance)
{
    CSVGDocument doc;
    CSVGElement* e = addPath(doc, input);
    doc.AddToSelect(e);
    doc.setOffsetSettingsSource([distance] {
        OFFSET_INFO info;
        info.distance = float(distance);
        return info;
    });
    QElapsedTimer clock;
    clock.start();
    const double cpu = threadCpuMs();
    doc.layerOffest();
    Run run;
    run.longestBlockMs = spinUntil([&] { return !doc.offsetPreviews().isEmpty(); }, cpu);
    run.ms = clock.nsecsElapsed() / 1e6;
    for (CSVGElementPath* preview : doc.offsetPreviews())
        run.area += svgbool::area(static_cast<CSVGElementShape*>(preview)->GetPainterPath());
    return run;
}

Run clipperBoolean(const std::vector<Polygon>& input, MERGE_TYPE kind)
{
    QElapsedTimer clock;
    clock.start();
    ClipperLib::Paths result;
    if (kind == MERGE_INTERSECT) {
        result = {toClipper(input.front())};
        for (size_t i = 1; i < input.size() && !result.empty(); ++i) {
            ClipperLib::Clipper c;
            c.AddPaths(result, ClipperLib::ptSubject, true);
            c.AddPath(toClipper(input[i]), ClipperLib::ptClip, true);
            ClipperLib::Paths next;
            c.Execute(ClipperLib::ctIntersection, next, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
            result.swap(next);
        }
    } else {
        ClipperLib::Clipper c;
        if (kind == MERGE_SUBTRACT) {
            c.AddPath(toClipper(input.front()), ClipperLib::ptSubject, true);
            for (size_t i = 1; i < input.size(); ++i)
                c.AddPath(toClipper(input[i]), ClipperLib::ptClip, true);
            c.Execute(ClipperLib::ctDifference, result, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
        } else {
            for (const Polygon& p : input)
                c.AddPath(toClipper(p), ClipperLib::ptSubject, true);
            const auto rule = kind == MERGE_DIFFERENCE ? ClipperLib::pftEvenOdd : ClipperLib::pftNonZero;
            c.Execute(ClipperLib::ctUnion, result, rule, rule);
        }
    }
    Run run;
    run.ms = clock.nsecsElapsed() / 1e6;
    run.area = areaOf(result);
    return run;
}

Run clipperOffset(const Polygon& input, double distance)
{
    QElapsedTimer clock;
    clock.start();
    ClipperLib::ClipperOffset offset(2.0, 0.0);
    offset.AddPath(toClipper(input), ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
    ClipperLib::Paths result;
    offset.Execute(result, distance * kClipperScale);
    Run run;
    run.ms = clock.nsecsElapsed() / 1e6;
    run.area = areaOf(result);
    return run;
}

// The run of the median time, with the longest GUI stretch of all the runs.
Run medianOf(int runs, const std::function<Run()>& once)
{
    const Runs<Run> all(runs, once);
    Run m = all.median([](const Run& r) { return r.ms; });
    m.longestBlockMs = all.largest([](const Run& r) { return r.longestBlockMs; });
    return m;
}

bool report(const char* name, int n, const Run& ours, const Run& clipper, double tolerance)
{
    const double error = clipper.area > 0 ? std::fabs(ours.area - clipper.area) / clipper.area : std::fabs(ours.area);
    const bool agrees = error <= tolerance;
    char panel[32] = "-";
    if (ours.panelBlockMs >= 0)
        std::snprintf(panel, sizeof panel, "%.2f", ours.panelBlockMs);
    std::printf("%-12s %6d %12.2f %12.2f %8.2f %14.2f %12s %8d %14.0f %9.4f%% %s\n", name, n, ours.ms, clipper.ms,
                clipper.ms > 0 ? ours.ms / clipper.ms : 0.0, ours.longestBlockMs, panel, ours.guiOperations,
                clipper.area, error * 100, agrees ? "" : "AREA DIFFERS");
    return agrees;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qInstallMessageHandler(bench::quiet);
    // The layer panel's rows are styled by the program's sheet.
    bench::useProgramStyle(app);
    const QList<int> counts = bench::sizesFromArguments({10, 100, 1000});
    // "--panel": only the layer panel's table.
    const bool panelOnly = QCoreApplication::arguments().contains(QStringLiteral("--panel"));

    bool agree = true;
    if (!panelOnly)
        std::printf("%-12s %6s %12s %12s %8s %14s %12s %8s %14s %10s\n", "command", "N", "document ms", "Clipper ms",
                    "ratio", "GUI block ms", "with panel", "GUI ops", "area", "area err");
    const struct {
        const char* name;
        MERGE_TYPE kind;
        bool centred;
    } kinds[] = {{"unify", MERGE_UNIFY, false},
                 {"intersect", MERGE_INTERSECT, true},
                 {"subtract", MERGE_SUBTRACT, false},
                 {"difference", MERGE_DIFFERENCE, false}};
    for (int n : counts) {
        if (panelOnly)
            break;
        const int runs = n >= 1000 ? 3 : 5;
        for (const auto& k : kinds) {
            std::vector<Polygon> input = shapes(n, k.centred);
            if (k.kind == MERGE_SUBTRACT) {
                // A frame around all of them, minus the shapes.
                const double size = 30.0 * std::sqrt(double(n)) + 300;
                input.insert(input.begin(),
                             Polygon{{100, 100}, {100 + size, 100}, {100 + size, 100 + size}, {100, 100 + size}});
            }
            Run ours = medianOf(runs, [&] { return documentCommand(input, k.kind); });
            ours.panelBlockMs = documentCommand(input, k.kind, true).longestBlockMs;
            const Run clipper = medianOf(runs, [&] { return clipperBoolean(input, k.kind); });
            agree = report(k.name, n, ours, clipper, 1e-4) && agree;
        }
    }
    if (!panelOnly) {
        // One path of 10,000 points: united with a circle, and offset.
        QRandomGenerator random(10000);
        std::vector<Polygon> big{star(random, QPointF(500, 500), 300, 5000), circle(QPointF(700, 500), 150, 64)};
        const Run ours = medianOf(5, [&] { return documentCommand(big, MERGE_UNIFY); });
        const Run clipper = medianOf(5, [&] { return clipperBoolean(big, MERGE_UNIFY); });
        agree = report("unify 10k", 10000, ours, clipper, 1e-4) && agree;
        // The offset refits curves to the outline it gets back, so its area is
        // compared more loosely.
        const Run offset = medianOf(5, [&] { return documentOffset(big.front(), 2.0); });
        const Run clipperOff = medianOf(5, [&] { return clipperOffset(big.front(), 2.0); });
        agree = report("offset 10k", 10000, offset, clipperOff, 1e-2) && agree;
    }

    std::printf("\n%-24s %6s %16s %18s\n", "layer panel", "N", "GUI block ms", "until complete ms");
    for (int n : counts)
        panelSteps(n);
    return agree ? 0 : 1;
}
