// Times what a user does with a large file in the real design window
// (View_MainWindow with its canvas, property tool bar and layer panel, shown
// with the program's style sheet): an SVG of N paths in one layer, as an
// editor writes them (groups of ten, moved or turned by their transforms,
// each path's paint in its style text), is opened both ways it reaches the
// design window: as a file (Open, or a file dropped on the canvas:
// EditorView::open), in a window of its own, and as the upload page's
// Confirm hands it over; then, in the second window, the layer panel's rows
// are clicked where they show on screen: a plain click on a path's row,
// Ctrl-clicks on the rows of four groups (the list scrolled to each, as with
// the scroll bar), the arrow key Right on the canvas, which moves what is
// selected, Ctrl+Z, a click on the layer's own row (all N paths selected)
// and Right and Ctrl+Z once more; then 2,000 paths picked at random across
// the groups (repeats allowed) are selected as the layer panel hands a
// selection of rows to the canvas, and moved by Right and the move undone;
// the tool bar's fill and stroke colours are set on them, undone and redone
// by the keys, and the same on 400 other picked paths;
// last the colour page is shown by its tab. A key's release is an event of
// its own after its press, as a user's is.
//
// For each step it prints the time until the window has caught up (the
// document idle, no turn of the window's parts waiting, the panel's rows
// made, thumbnails drawn) and the longest gap between two ticks of a 1 ms
// timer on the GUI thread: the longest the window did not answer, against
// the goal of 100 ms; opening the file and the colour page have the goal
// of 5 s to complete. Each line ends with the machine's load average of the
// last minute as the step ended; after the two opens a line gives the
// file's figures over the Confirm's, its peer (both read the same text
// into the same design, the one on the GUI thread, the other on the
// document's worker).
// After the Ctrl-clicks it checks that the four groups are what the panel
// and the document have selected.
//
//   large_file_bench [--colours K] [N ...]   (default: 10000 paths, each with a fill
//                                             of its own; K: the paths share K fills)
//
// LARGE_FILE_BENCH_EVENTS and LARGE_FILE_BENCH_PROFILE=<step> list a step's
// longest events and count one step under callgrind (see bench_steps.h).

#include "bench_designs.h"
#include "bench_steps.h"
#include "bench_support.h"
#include "bench_window.h"

#include "LayerCtrlFrame.h"
#include "SVGDocument/SVGDocument.h"
#include "SVGElement/SVGElement.h"
#include "TurnQueue.h"
#include "editorview.h"
#include "view_mainwindow.h"

#include <QApplication>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollArea>
#include <QScrollBar>
#include <QElapsedTimer>
#include <QFile>
#include <QKeySequence>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

using namespace bench;

constexpr double kGoalOpenMs = 5000;

bool g_failed = false;

// The step's line, with the machine's load as it ends.
Step report(const char* name, int n, const Step& step, double completeGoal)
{
    g_failed = !printStep(name, n, step, completeGoal, 40, true) || g_failed;
    return step;
}

// Counts the paints of a widget.
struct PaintCount : QObject {
    explicit PaintCount(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
    int count = 0;
};

// The widget a press at the centre of `row` reaches, and where in it.
QWidget* widgetAtCentre(QWidget* row, QPoint& local)
{
    const QPoint global = row->mapToGlobal(QPoint(row->width() / 2, row->height() / 2));
    QWidget* window = row->window();
    QWidget* target = window->childAt(window->mapFromGlobal(global));
    if (!target)
        return nullptr;
    local = target->mapFromGlobal(global);
    return target;
}

// The rows of the layer page that show in its view, top to bottom.
QList<LayerCtrlFrameItem*> rowsInView(LayerCtrlFrame* panel)
{
    QList<LayerCtrlFrameItem*> shown;
    QWidget* view = panel->layerArea()->viewport();
    const QRect room = view->rect();
    for (LayerCtrlFrameItem* row : view->findChildren<LayerCtrlFrameItem*>()) {
        if (!row->isVisible())
            continue;
        const QRect place(row->mapTo(view, QPoint(0, 0)), row->size());
        if (room.contains(place.center()))
            shown.append(row);
    }
    std::sort(shown.begin(), shown.end(), [view](LayerCtrlFrameItem* a, LayerCtrlFrameItem* b) {
        return a->mapTo(view, QPoint(0, 0)).y() < b->mapTo(view, QPoint(0, 0)).y();
    });
    return shown;
}

// The first row in view whose element is of `type` (and level, when not -1).
LayerCtrlFrameItem* rowInView(LayerCtrlFrame* panel, unsigned short type, int level = -1)
{
    for (LayerCtrlFrameItem* row : rowsInView(panel))
        if (row->getItemType() == type && (level < 0 || row->getItemLevel() == level))
            return row;
    return nullptr;
}

// Scrolls the layer page down, a view at a time as a user drags the scroll
// bar, until a row of a group other than `except` shows.
LayerCtrlFrameItem* scrollToGroupRow(LayerCtrlFrame* panel, const QStringList& except)
{
    QScrollBar* bar = panel->layerArea()->verticalScrollBar();
    for (int tries = 0; tries < 100; ++tries) {
        for (LayerCtrlFrameItem* row : rowsInView(panel))
            if (row->getItemType() == SVGNode::G && row->getItemLevel() == 1 && !except.contains(row->getItemID()))
                return row;
        bar->setValue(bar->value() + bar->pageStep() / 2);
        QCoreApplication::processEvents();
    }
    return nullptr;
}

// The design opened as a file (Open, or a file dropped on the canvas:
// EditorView::open) in a design window of its own, until the window has
// caught up.
Step openAsFile(int n, const QTemporaryDir& folder, int colours)
{
    const QString file = folder.filePath(QStringLiteral("design-%1.svg").arg(n));
    {
        const QByteArray svg = editorDesign(n, false, colours);
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(svg) != svg.size()) {
            std::fprintf(stderr, "the design could not be written to %s\n", qPrintable(file));
            g_failed = true;
            return Step();
        }
    }
    View_MainWindow window(nullptr, nullptr);
    showWindow(window);
    CSVGDocument* doc = window.document();
    LayerCtrlFrame* panel = window.layerCtrlFrame();
    EditorView* canvas = window.editorView();
    PaintCount painted(canvas);
    const auto shapes = [&] { return int(doc->GetRootSVGElement()->GetAllChildElementByGroup().size()); };
    const Step opened = report("open the file (Open, a dropped file)", n,
                               step(
                                   "open the file as a file", [&] { canvas->open(file.toStdWString()); },
                                   [&] {
                                       return shapes() >= n && !doc->isBusy() && Jxen::TurnQueue::gui().waiting() == 0
                                              && !panel->isBuilding() && !doc->IsNeedRepaint() && painted.count > 0;
                                   }),
                               kGoalOpenMs);
    if (shapes() != n) {
        std::fprintf(stderr, "the file opened with %d shapes of %d\n", shapes(), n);
        g_failed = true;
    }
    return opened;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TimedApplication app(argc, argv, "LARGE_FILE_BENCH");
    qInstallMessageHandler(bench::quiet);
    bench::useProgramStyle(app);
    // "--colours K": the paths take K fills between them (else each its own).
    QStringList arguments = QCoreApplication::arguments();
    int colours = 0;
    const int at = arguments.indexOf(QStringLiteral("--colours"));
    if (at >= 0 && at + 1 < arguments.size()) {
        colours = arguments.at(at + 1).toInt();
        arguments.removeAt(at + 1);
        arguments.removeAt(at);
    }
    const QList<int> counts = bench::sizesFromArguments(arguments, {10000});
    QTemporaryDir folder;

    bench::printLoad();
    std::printf("%-40s %6s %12s %16s %8s\n", "large file in the design window", "N", "complete ms", "longest gap ms",
                "ratio");
    for (int n : counts) {
        const Step asFile = openAsFile(n, folder, colours);
        View_MainWindow window(nullptr, nullptr);
        showWindow(window);
        CSVGDocument* doc = window.document();
        LayerCtrlFrame* panel = window.layerCtrlFrame();
        EditorView* canvas = window.editorView();
        // The window has caught up: the document idle, no turn of the
        // window's parts waiting, no report of changed elements waiting for
        // the layer panel, the panel's rows made and the canvas painted.
        const auto idle = [&] {
            return !doc->isBusy() && Jxen::TurnQueue::gui().waiting() == 0 && window.layerUpdatesWaiting() == 0
                   && !panel->isBuilding() && !doc->IsNeedRepaint();
        };
        const QByteArray svg = editorDesign(n, false, colours);
        // The window's own notice that the file is in (the canvas is
        // painted once more after it).
        bool loaded = false;
        PaintCount painted(canvas);
        int paintsWhenLoaded = 0;
        QObject::connect(canvas, &EditorView::sig_loadElementSuccess, &window, [&] {
            loaded = true;
            paintsWhenLoaded = painted.count;
        });

        const Step confirmed =
            report("open the file (upload's Confirm)", n,
                   step(
                       "open the file",
                       [&] {
                           window._addSVGShapeData(svg, QVector<GoodsInfo>(), QVector<QString>(), MaterialType(5),
                                                   QStringLiteral("design"), -1, true);
                       },
                       [&] { return loaded && painted.count > paintsWhenLoaded && idle(); }),
                   kGoalOpenMs);
        // The file's road against its peer, the Confirm's.
        std::printf("%-40s %6d %12.2f %16.2f %8s load %.2f\n", "open as a file / upload's Confirm", n,
                    confirmed.completeMs > 0 ? asFile.completeMs / confirmed.completeMs : 0.0,
                    confirmed.longestGapMs > 0 ? asFile.longestGapMs / confirmed.longestGapMs : 0.0, "",
                    bench::loadAverage());

        const auto click = [&](const char* name, LayerCtrlFrameItem* row, Qt::KeyboardModifiers modifiers) {
            if (!row) {
                std::fprintf(stderr, "no row to click for \"%s\"\n", name);
                g_failed = true;
                return;
            }
            QPoint local;
            QWidget* target = widgetAtCentre(row, local);
            if (qEnvironmentVariableIsSet("LARGE_FILE_BENCH_DEBUG"))
                std::fprintf(stderr, "%s: row %s at %d,%d -> %s\n", name, qPrintable(row->getItemID()),
                             row->mapToGlobal(QPoint()).x(), row->mapToGlobal(QPoint()).y(),
                             target ? target->metaObject()->className() : "none");
            report(name, n,
                   step(
                       name,
                       [&] {
                           if (target)
                               QTest::mouseClick(target, Qt::LeftButton, modifiers, local);
                       },
                       idle),
                   0);
        };
        const auto key = [&](const char* name, int keyCode, Qt::KeyboardModifiers modifiers) {
            QApplication::setActiveWindow(&window);
            canvas->setFocus();
            QCoreApplication::processEvents();
            bool released = false;
            report(name, n,
                   step(
                       name,
                       [&] {
                           QTest::keyPress(canvas, Qt::Key(keyCode), modifiers);
                           QTimer::singleShot(0, canvas, [&] {
                               QTest::keyRelease(canvas, Qt::Key(keyCode), modifiers);
                               released = true;
                           });
                       },
                       [&] { return released && idle(); }),
                   0);
        };

        click("click a path's row", rowInView(panel, SVGNode::Path), Qt::NoModifier);

        QStringList groups;
        for (int i = 0; i < 4; ++i) {
            LayerCtrlFrameItem* row = scrollToGroupRow(panel, groups);
            if (row)
                groups.append(row->getItemID());
            const QByteArray name = QByteArray("Ctrl-click a group's row (") + QByteArray::number(i + 1) + " of 4)";
            click(name.constData(), row, Qt::ControlModifier);
        }
        QStringList selectedRows;
        for (LayerCtrlFrameItem* row : panel->selectedRows())
            selectedRows.append(row->getItemID());
        QStringList selectedElements;
        for (CSVGElement* element : doc->GetSelectElements())
            selectedElements.append(QString::fromStdWString(element->getAttribute(L"id")));
        selectedRows.sort();
        selectedElements.sort();
        groups.sort();
        const bool right = selectedRows == groups && selectedElements == groups;
        g_failed = g_failed || !right;
        std::printf("%-40s %6d rows %d, elements %d of the 4 groups clicked %s\n", "selected after the Ctrl-clicks", n,
                    int(selectedRows.size()), int(selectedElements.size()), right ? "(the four groups)" : "WRONG");

        key("move the groups (Right)", Qt::Key_Right, Qt::NoModifier);
        key("undo the move (Ctrl+Z)", Qt::Key_Z, Qt::ControlModifier);

        panel->layerArea()->verticalScrollBar()->setValue(0);
        QCoreApplication::processEvents();
        click("click the layer's row (all paths)", rowInView(panel, SVGNode::G, 0), Qt::NoModifier);
        key("move the layer (Right)", Qt::Key_Right, Qt::NoModifier);
        key("undo the move (Ctrl+Z) ", Qt::Key_Z, Qt::ControlModifier);

        // Paths of many groups, as the layer panel hands the canvas a
        // selection of rows.
        QStringList paths;
        {
            std::vector<CSVGElement*> all;
            doc->GetRootSVGElement()->GetAllElementFlat(all, true);
            for (CSVGElement* element : all)
                if (element->getNodeType() == SVGNode::Path)
                    paths << QString::fromStdWString(element->idText());
        }
        QRandomGenerator random(20261231);
        const auto pick = [&](int count) {
            QStringList picked;
            for (int i = 0; i < count && !paths.isEmpty(); ++i)
                picked << paths.at(random.bounded(paths.size()));
            return picked;
        };
        const QStringList picked = pick(2000);
        report("select 2,000 picked paths", n,
               step(
                   "select 2,000 picked paths", [&] { canvas->addSelectElement(picked); }, idle),
               0);
        std::printf("%-40s %6d %d paths selected\n", "selected after the pick", n,
                    int(doc->GetSelectElements().size()));
        key("move the picked paths (Right)", Qt::Key_Right, Qt::NoModifier);
        key("undo the move of the picked paths (Ctrl+Z)", Qt::Key_Z, Qt::ControlModifier);

        // The tool bar's fill and stroke colours on the picked paths, each
        // undone and redone by its keys; then the same on 400 other picked
        // paths. After each colour, how many of the selected paths took it.
        const auto redoKey = [&](const char* name) {
            const int keys = QKeySequence(QKeySequence::Redo)[0];
            key(name, keys & ~Qt::KeyboardModifierMask, Qt::KeyboardModifiers(keys & Qt::KeyboardModifierMask));
        };
        const auto coloured = [&](const wchar_t* attribute, const QColor& colour) {
            const std::wstring text = QString(colour.name()).toStdWString();
            int count = 0;
            for (CSVGElement* element : doc->GetSelectElements())
                count += QString::fromStdWString(element->getAttribute(attribute))
                             .compare(QString::fromStdWString(text), Qt::CaseInsensitive)
                         == 0;
            return count;
        };
        const auto colourSteps = [&](const QStringList& chosen, const char* label) {
            if (!chosen.isEmpty())
                canvas->addSelectElement(chosen);
            while (!idle())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            const int selected = int(doc->GetSelectElements().size());
            // The tool bar's handler alone is what holds the window as the
            // colour is set (its goal: 100 ms for 1,800 paths, 30 ms for 400).
            const double handlerGoalMs = selected > 1000 ? 100 : 30;
            // One colour by the tool bar: the step until the window has
            // caught up, the handler alone, how many of the selected paths
            // took the colour; then its undo.
            const auto colourStep = [&](const char* what, const wchar_t* attribute, const QColor& colour,
                                        void (View_MainWindow::*handler)(QColor), const char* handlerName) {
                const QByteArray name = QByteArray(what) + " colour of " + label + " (tool bar)";
                double handlerMs = 0;
                report(name.constData(), n,
                       step(
                           name.constData(),
                           [&] {
                               QElapsedTimer clock;
                               clock.start();
                               (window.*handler)(colour);
                               handlerMs = clock.nsecsElapsed() / 1e6;
                           },
                           idle),
                       0);
                g_failed = g_failed || handlerMs > handlerGoalMs;
                std::printf("%-40s %6d %12.1f %16s %8.2f load %.2f %s\n",
                            (QByteArray("  its handler (") + handlerName + ")").constData(), n, handlerMs, "",
                            handlerMs / handlerGoalMs, bench::loadAverage(),
                            handlerMs > handlerGoalMs ? "ABOVE GOAL" : "");
                const int took = coloured(attribute, colour);
                g_failed = g_failed || took != selected;
                std::printf("%-40s %6d %d of %d selected paths\n", (QByteArray("  ") + what + " taken by").constData(),
                            n, took, selected);
                key((QByteArray("undo the ") + what + " colour of " + label + " (Ctrl+Z)").constData(), Qt::Key_Z,
                    Qt::ControlModifier);
            };
            colourStep("fill", L"fill", QColor(0x33, 0x66, 0xcc), &View_MainWindow::OnFillColor, "OnFillColor");
            redoKey((QByteArray("redo the fill colour of ") + label).constData());
            colourStep("stroke", L"stroke", QColor(0xcc, 0x33, 0x66), &View_MainWindow::OnStrokeColor, "OnStrokeColor");
        };
        colourSteps(QStringList(), "the picked paths");
        colourSteps(pick(400), "400 picked paths");
        // The colour page, made once it is first shown.
        report("show the colour page (its tab)", n,
               step(
                   "show the colour page", [&] { QTest::mouseClick(panel->form().colorSyncPb, Qt::LeftButton); }, idle),
               kGoalOpenMs);
        colourSteps(pick(400), "400 paths, colour page shown");
        std::fflush(stdout);
    }
    return g_failed ? 1 : 0;
}
