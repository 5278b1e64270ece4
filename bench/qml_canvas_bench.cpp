// Times the QML editor's canvas with a large label: a paper in a shown Qt
// Quick window (1400 x 900, the paper fitted as the editor page fits it)
// with N shapes (the basic shapes in turn, each of the size a new shape
// has) and M texts spread over it, written to a label file and opened from
// it. It prints
//   - opening: the time of loadFromFile and the time from the start of the
//     opening to the first frame shown after it;
//   - dragging everything: select all, a press on an item and 40 moves of
//     the pointer, each move followed by its frame; the median and 90th
//     percentile of the time from a move to its frame shown;
//   - memory: the resident set with the empty paper shown, with the label
//     shown, their difference per item, and after each of three clear and
//     open cycles;
// each against its goal (ratio = figure / goal; at or below 1 meets it).
//
//   qml_canvas_bench [SHAPES [TEXTS]]   (default: 1000 200)
//
// The scene-graph backend is Qt's default unless QT_QUICK_BACKEND says
// otherwise (QT_QUICK_BACKEND=software for the software renderer).

#include "bench_support.h"

#include "CanvasItem.h"
#include "CanvasPaper.h"
#include "CanvasRegister.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr double kGoalFrameMs = 33;
constexpr double kGoalFirstFrameMs = 1500;
constexpr double kGoalMbPerItem = 0.1;

double residentMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

struct Scene {
    Scene()
    {
        window.resize(1400, 900);
        window.setColor(QColor(0xF0, 0xF0, 0xF0));
        paper = new CanvasPaper(window.contentItem());
        paper->setTransformOrigin(QQuickItem::TopLeft);
        QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [this] { ++frames; });
        // Where a frame's time goes: from the move to the synchronisation,
        // the synchronisation, the rendering (the rest is the swap).
        QObject::connect(
            &window, &QQuickWindow::beforeSynchronizing, &window, [this] { syncStart = clock.nsecsElapsed(); },
            Qt::DirectConnection);
        QObject::connect(
            &window, &QQuickWindow::afterSynchronizing, &window, [this] { syncEnd = clock.nsecsElapsed(); },
            Qt::DirectConnection);
        QObject::connect(
            &window, &QQuickWindow::afterRendering, &window, [this] { renderEnd = clock.nsecsElapsed(); },
            Qt::DirectConnection);
        clock.start();
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            std::fprintf(stderr, "the window was not shown\n");
        fit();
    }
    // The paper fitted into the window with a margin, as the editor fits it.
    void fit()
    {
        const double zoom = std::min((window.width() - 80) / paper->paperW(), (window.height() - 80) / paper->paperH());
        paper->setZoom(zoom);
        paper->setScale(zoom);
        paper->setPosition(QPointF((window.width() - paper->paperW() * zoom) / 2, 40));
    }
    // Spins until a frame is shown after this call; the time it took.
    double nextFrameMs()
    {
        QElapsedTimer clock;
        clock.start();
        const int before = frames;
        window.update();
        while (frames == before && clock.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return clock.nsecsElapsed() / 1e6;
    }
    QQuickWindow window;
    CanvasPaper* paper = nullptr;
    int frames = 0;
    QElapsedTimer clock;
    std::atomic<qint64> syncStart{0}, syncEnd{0}, renderEnd{0};
};

// N shapes (of the size a new shape has) and M texts spread over the paper,
// overlapping as on a busy label, written to `path`.
bool writeLabel(const QString& path, int shapes, int texts)
{
    Scene scene;
    CanvasPaper* paper = scene.paper;
    const int total = shapes + texts;
    const int columns = std::max(1, int(std::ceil(std::sqrt(total * paper->paperW() / paper->paperH()))));
    const int rows = (total + columns - 1) / columns;
    const double dx = paper->paperW() * 0.8 / columns;
    const double dy = paper->paperH() * 0.85 / rows;
    for (int i = 0; i < total; ++i) {
        const double x = (i % columns) * dx;
        const double y = (i / columns) * dy;
        CanvasItem* item = i < shapes ? paper->createShape(i % 6, x, y) : paper->createText(x, y);
        if (!item)
            return false;
        if (i >= shapes) {
            item->setProperty("text", QStringLiteral("Label %1").arg(i - shapes + 1));
            item->setProperty("fontSize", 12);
        }
    }
    return paper->saveToFile(path);
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double percentile90(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[std::min(v.size() - 1, v.size() * 9 / 10)];
}

void report(const char* what, double figure, double goal, const char* unit)
{
    std::printf("%-44s %12.2f %-4s goal %8.2f  ratio %6.2f %s\n", what, figure, unit, goal, figure / goal,
                figure <= goal ? "" : "ABOVE GOAL");
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    qInstallMessageHandler(bench::quiet);
    CanvasRegister::registerQmlTypes();
    const QList<int> counts = bench::sizesFromArguments({1000, 200});
    const int shapes = counts.value(0, 1000);
    const int texts = counts.value(1, 200);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("large.json"));
    if (!writeLabel(file, shapes, texts)) {
        std::fprintf(stderr, "could not write the label\n");
        return 1;
    }
    std::printf("QML canvas: %d shapes and %d texts, scene graph backend \"%s\"\n", shapes, texts,
                qPrintable(QQuickWindow::sceneGraphBackend().isEmpty() ? QStringLiteral("default")
                                                                       : QQuickWindow::sceneGraphBackend()));

    Scene scene;
    CanvasPaper* paper = scene.paper;
    for (int i = 0; i < 3; ++i)
        scene.nextFrameMs();
    const double emptyMb = residentMb();

    QElapsedTimer clock;
    clock.start();
    if (!paper->loadFromFile(file)) {
        std::fprintf(stderr, "could not open the label\n");
        return 1;
    }
    const double loadMs = clock.nsecsElapsed() / 1e6;
    scene.fit();
    scene.nextFrameMs();
    const double firstFrameMs = clock.nsecsElapsed() / 1e6;
    const int items = paper->items().size();
    for (int i = 0; i < 3; ++i)
        scene.nextFrameMs();
    const double loadedMb = residentMb();

    // Everything selected, dragged by an item in the middle.
    paper->selectAll();
    scene.nextFrameMs();
    CanvasItem* grip = paper->items().value(items / 2);
    QPointF at = grip ? grip->mapToScene(QPointF(grip->width() / 2, grip->height() / 2)) : QPointF(700, 450);
    QTest::mousePress(&scene.window, Qt::LeftButton, Qt::NoModifier, at.toPoint());
    scene.nextFrameMs();
    std::vector<double> frames, beforeSync, syncing, rendering;
    const int steps =
        qEnvironmentVariableIntValue("BENCH_DRAG_STEPS") > 0 ? qEnvironmentVariableIntValue("BENCH_DRAG_STEPS") : 40;
    for (int step = 0; step < steps; ++step) {
        at += QPointF(step % 2 ? 3 : 4, step % 3 ? 2 : 3);
        QElapsedTimer move;
        move.start();
        const qint64 moved = scene.clock.nsecsElapsed();
        QTest::mouseMove(&scene.window, at.toPoint());
        scene.nextFrameMs();
        frames.push_back(move.nsecsElapsed() / 1e6);
        beforeSync.push_back((scene.syncStart - moved) / 1e6);
        syncing.push_back((scene.syncEnd - scene.syncStart) / 1e6);
        rendering.push_back((scene.renderEnd - scene.syncEnd) / 1e6);
    }
    QTest::mouseRelease(&scene.window, Qt::LeftButton, Qt::NoModifier, at.toPoint());
    scene.nextFrameMs();

    std::vector<double> cycles;
    for (int cycle = 0; cycle < 3; ++cycle) {
        paper->clearAll();
        scene.nextFrameMs();
        paper->loadFromFile(file);
        scene.fit();
        for (int i = 0; i < 3; ++i)
            scene.nextFrameMs();
        cycles.push_back(residentMb());
    }

    std::printf("%-44s %12.2f ms\n", "opening (loadFromFile)", loadMs);
    report("opening to the first frame", firstFrameMs, kGoalFirstFrameMs, "ms");
    report("drag of all items, frame time median", median(frames), kGoalFrameMs, "ms");
    std::printf("%-44s %12.2f ms\n", "drag of all items, frame time p90", percentile90(frames));
    std::printf("%-44s %12.2f / %.2f / %.2f ms\n", "  median until sync / sync / render", median(beforeSync),
                median(syncing), median(rendering));
    std::printf("%-44s %12.2f MB\n", "resident, empty paper shown", emptyMb);
    std::printf("%-44s %12.2f MB (%d items)\n", "resident, label shown", loadedMb, items);
    report("resident per item", items > 0 ? (loadedMb - emptyMb) / items : 0, kGoalMbPerItem, "MB");
    for (int cycle = 0; cycle < int(cycles.size()); ++cycle)
        std::printf("%-44s %12.2f MB%s\n",
                    qPrintable(QStringLiteral("resident after clear and open %1").arg(cycle + 1)),
                    cycles[size_t(cycle)], cycle > 0 && cycles[size_t(cycle)] > cycles[0] * 1.05 ? "  GROWS" : "");
    return 0;
}
