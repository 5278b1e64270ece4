// Times what a user does with a large design in the real design window
// (View_MainWindow, its canvas, property tool bar and layer panel, shown
// with the program's style sheet): N random star polygons and 64-sided
// circles, filed in the canvas grid and listed by the layer panel (the
// document's full report) as after opening a file, are selected with Ctrl+A
// on the canvas, unified from the layer panel's merge menu (a click on its
// merge button, then on the menu's unify entry) and the unify taken back
// with Ctrl+Z, brought back with the redo keys and taken back once more; at
// last the panel's colour page (which makes its rows only once shown) is shown.
// For each step it prints the time until the window has caught up (the
// document idle, the panel's rows made and released, thumbnails drawn) and
// the longest gap between two ticks of a 1 ms timer on the GUI thread: the
// longest the window did not answer, against the goal of 100 ms (and 1 s
// for the listing and the colour page to complete).
//
//   design_window_bench [N ...]   (default: 1000)
//
// With DESIGN_WINDOW_BENCH_EVENTS set, each step also lists the events that
// kept the GUI thread longest, then the events within its longest gap in
// their order (wall and thread CPU time, how often the thread waited for
// something and how often it was taken off its core while it could run,
// the event's type and receiver): whether a gap is one event or several in
// a row, and whether its wall time beyond the CPU time went to waiting (for
// a lock a worker holds, say) or to sharing a core. Under
// callgrind, DESIGN_WINDOW_BENCH_PROFILE=<step> (the start of a step's name,
// e.g. "undo (") counts the instructions of that step alone:
//
//   DESIGN_WINDOW_BENCH_PROFILE="undo (" valgrind --tool=callgrind
//       --collect-atstart=no build/bench/design_window_bench 1000   (one line)

#include "bench_shapes.h"
#include "bench_steps.h"
#include "bench_support.h"
#include "bench_window.h"

#include "CanvasToolBar.h"
#include "JxPushButton.h"
#include "JxToolMenu.h"
#include "LayerCtrlFrame.h"
#include "TurnQueue.h"
#include "editorview.h"
#include "view_mainwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using namespace bench;

constexpr double kGoalListMs = 1000;

void report(const char* name, int n, const Step& step, double completeGoal)
{
    printStep(name, n, step, completeGoal, 34);
}

JxPushButton* mergeEntry(LayerCtrlFrame* panel, const char* key)
{
    for (JxPushButton* button : panel->mergeMenu()->findChildren<JxPushButton*>())
        if (button->property("key").toString() == QLatin1String(key))
            return button;
    return nullptr;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TimedApplication app(argc, argv, "DESIGN_WINDOW_BENCH");
    qInstallMessageHandler(bench::quiet);
    bench::useProgramStyle(app);
    const QList<int> counts = bench::sizesFromArguments({1000});

    bench::printLoad();

    std::printf("%-34s %6s %12s %16s %8s\n", "design window", "N", "complete ms", "longest gap ms", "ratio");
    for (int n : counts) {
        View_MainWindow window(nullptr, nullptr);
        showWindow(window);
        CSVGDocument* doc = window.document();
        LayerCtrlFrame* panel = window.layerCtrlFrame();
        EditorView* canvas = window.editorView();
        for (const Polygon& p : shapes(n, false))
            addPath(*doc, p);
        // Filed in the canvas grid as opening a file files its content.
        doc->ResettoAreaIfChange(doc->GetRootSVGElement());
        // The window has caught up: the document idle, no turn of the
        // window's parts waiting (the canvas lists of an undo come in one),
        // the panel's rows made.
        const auto idle = [&] {
            return !doc->isBusy() && Jxen::TurnQueue::gui().waiting() == 0 && !panel->isBuilding();
        };

        report("layer panel lists the design", n,
               step(
                   "layer panel lists the design", [&] { doc->UpdatePropertyInfo(true); }, idle),
               kGoalListMs);
        // The canvas shows the design, as it does once a file is open.
        canvas->repaint();
        canvas->setFocus();
        report("select all (Ctrl+A)", n,
               step(
                   "select all (Ctrl+A)", [&] { QTest::keyClick(canvas, Qt::Key_A, Qt::ControlModifier); }, idle),
               0);
        // The panel's merge button opens its menu; its unify entry.
        QTest::mouseClick(panel->toolButton(QStringLiteral("merge")), Qt::LeftButton);
        while (!panel->mergeMenu()->isVisible())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        JxPushButton* unify = mergeEntry(panel, "unified");
        const int children = int(doc->GetRootSVGElement()->getChildCount());
        report("unify (merge menu)", n,
               step(
                   "unify (merge menu)", [&] { QTest::mouseClick(unify, Qt::LeftButton); },
                   [&] { return idle() && int(doc->GetRootSVGElement()->getChildCount()) < children; }),
               0);
        const int merged = int(doc->GetRootSVGElement()->getChildCount());
        // The undo or redo keys on the canvas, until the design has `count`
        // shapes again. The window is active and the canvas has the focus
        // before the keys, as when the user presses them (the merge menu
        // closing gave the activation back): the step counts the keys alone.
        const auto keyStep = [&](const char* name, QKeySequence::StandardKey keys, int count) {
            QApplication::setActiveWindow(&window);
            canvas->setFocus();
            while (QApplication::activeWindow() != &window)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QCoreApplication::processEvents();
            report(name, n,
                   step(
                       name, [&] { QTest::keySequence(canvas, keys); },
                       [&] { return idle() && int(doc->GetRootSVGElement()->getChildCount()) == count; }),
                   0);
        };
        keyStep("undo (Ctrl+Z)", QKeySequence::Undo, children);
        keyStep("redo", QKeySequence::Redo, merged);
        keyStep("undo again (Ctrl+Z)", QKeySequence::Undo, children);
        // The colour page, hidden until now, lists the design when its tab
        // is clicked.
        report("colour page shown (its tab)", n,
               step(
                   "colour page shown (its tab)", [&] { QTest::mouseClick(panel->form().colorSyncPb, Qt::LeftButton); },
                   idle),
               kGoalListMs);
        std::fflush(stdout);
    }
    return 0;
}
