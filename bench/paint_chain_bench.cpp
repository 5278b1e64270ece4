// Times a design whose shape paints with the first of a chain of gradients,
// each naming the next by "xlink:href" (the last one holds the stops), as a
// user meets it: the file brought in as an upload, the design saved as a
// project (the chain travels in the shape's "fillPaint"), the project
// reopened in a new document, the shapes drawn and the design written as a
// file and saved as a project again. For each length given the figure is the median of several runs;
// each length after the first is also printed as a ratio against the one
// before it, over the ratio of the lengths: a cost linear in the length
// keeps it near 1, one that grows with its square near the ratio of the
// lengths.
//
//   paint_chain_bench [--runs N] [length ...]   (default: 3 runs of 1250 2500 5000)

#include "bench_support.h"

#include "CSVGParse/ElementNodeConverter.h"
#include "CSVGParse/ProjectNodes.h"
#include "SVGDocument/SVGDocument.h"
#include "SVGElement/SVGElementShape.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

namespace {

std::wstring chainSvg(int length)
{
    QString svg = QStringLiteral(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
        "width=\"200\" height=\"200\"><defs>");
    for (int i = 0; i + 1 < length; ++i)
        svg += QStringLiteral("<linearGradient id=\"g%1\" xlink:href=\"#g%2\"/>").arg(i).arg(i + 1);
    svg += QStringLiteral(
               "<linearGradient id=\"g%1\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"0\"><stop offset=\"0\" "
               "stop-color=\"blue\"/><stop offset=\"1\" stop-color=\"green\"/></linearGradient>")
               .arg(length - 1);
    svg += QStringLiteral("</defs><rect x=\"20\" y=\"20\" width=\"160\" height=\"160\" fill=\"url(#g0)\"/></svg>");
    return svg.toStdWString();
}

void settle(CSVGDocument& document)
{
    while (document.isBusy())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    QCoreApplication::processEvents();
}

void drawShapes(CSVGElement* e, QPainter& painter)
{
    for (CSVGElement* child : e->childList()) {
        if (!child || !child->IsShape())
            continue;
        if (child->IsGroup()) {
            drawShapes(child, painter);
            continue;
        }
        CSVGMatrix identity;
        static_cast<CSVGElementShape*>(child)->Draw(&painter, &identity);
    }
}

// One run: the milliseconds from the saved project to the written file.
double oneRun(int length, bool& ok)
{
    CSVGDocument first;
    first.LoadSVGBuff(chainSvg(length), QStringLiteral("chain"), {}, {}, MaterialType_UserSvg, 0);
    settle(first);
    const QByteArray json =
        ElementNodeConverter::projectDocument(QStringLiteral("chain"), QPoint(), 1.0f, first.getCanvasELementData());
    QElapsedTimer timer;
    timer.start();
    ProjectJsonInfo info;
    QList<QSharedPointer<Node_JSON>> nodes;
    ok = ProjectJson::readProject(json, info, nodes, ProjectJson::ReadOptions()) && !nodes.isEmpty();
    CSVGDocument second;
    bool loaded = false;
    QObject::connect(&second, &CSVGDocument::sig_loadSVGSuccess, [&loaded](bool) { loaded = true; });
    second.addProjectData(nodes, info, false, true);
    while (!loaded)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    settle(second);
    QImage canvas(400, 400, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        drawShapes(second.GetRootSVGElement(), painter);
    }
    const std::wstring written = second.ToFileXml();
    const QByteArray again =
        ElementNodeConverter::projectDocument(QStringLiteral("chain"), QPoint(), 1.0f, second.getCanvasELementData());
    ok = ok && json.contains("fillPaint") && again.contains("fillPaint")
         && written.find(L"linearGradient") != std::wstring::npos;
    return double(timer.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char** argv)
{
    bench::Program program(argc, argv, 3);
    QStringList& arguments = program.arguments;
    const int runs = program.runs;
    const QList<int> lengths = bench::sizesFromArguments(arguments, {1250, 2500, 5000});
    bench::printLoad();
    double before = 0;
    int beforeLength = 0;
    bool failed = false;
    for (const int length : lengths) {
        std::vector<double> times;
        for (int run = 0; run < runs; ++run) {
            bool ok = false;
            times.push_back(oneRun(length, ok));
            failed = failed || !ok;
        }
        std::sort(times.begin(), times.end());
        const double median = times[times.size() / 2];
        if (beforeLength > 0)
            std::printf("chain of %d: %.1f ms, %.2f times the chain of %d over %.2f times its length\n", length, median,
                        median / before / (double(length) / beforeLength), beforeLength, double(length) / beforeLength);
        else
            std::printf("chain of %d: %.1f ms\n", length, median);
        std::fflush(stdout);
        before = median;
        beforeLength = length;
    }
    if (failed)
        std::fprintf(stderr, "a chain did not come through the project\n");
    return failed ? 1 : 0;
}
