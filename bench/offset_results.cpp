// Writes what the offset makes of a set of designs, so that two builds can
// be compared byte for byte (bench/offset_results.sh): the offset
// benchmark's stars and circles, outlines of curves, shapes with holes and
// shapes far from the origin, each offset out and in by three distances,
// with round and with mitred corners, one by one and welded. For every case
// it writes each preview's key, path data, rectangle and painter path (its
// elements' bits), then the saved file after Apply, after Undo and after
// Redo.
//
//   offset_results OUTPUT_FOLDER
//
// Exits with 1 when a preview does not come or the folder cannot be written.

#include "bench_shapes.h"
#include "bench_support.h"

#include "SVGElementPath.h"

#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>

#include <cstdio>
#include <cstring>

namespace {

using namespace bench;

CSVGElement* addOutline(CSVGDocument& doc, const QPainterPath& outline)
{
    CSVGElement* e = doc.createElement(L"path");
    e->setAttribute(L"id", doc.GenerateId(L"path"), true);
    e->setAttribute(L"d", global.pathToSvgData(outline), true);
    static_cast<CSVGElementShape*>(e)->resetPath();
    doc.updateParentElementRect(e, true, nullptr);
    doc.GetRootSVGElement()->addChild(e, true, true);
    return e;
}

// Curves: ellipses, rounded rectangles and closed blobs of random cubics.
void addCurves(CSVGDocument& doc)
{
    QRandomGenerator random(91);
    for (int i = 0; i < 40; ++i) {
        const QPointF c(random.bounded(600.0), random.bounded(400.0));
        QPainterPath p;
        if (i % 3 == 0) {
            p.addEllipse(c, 5 + random.bounded(30.0), 5 + random.bounded(30.0));
        } else if (i % 3 == 1) {
            p.addRoundedRect(QRectF(c, QSizeF(10 + random.bounded(40.0), 10 + random.bounded(40.0))), 4, 6);
        } else {
            p.moveTo(c);
            for (int k = 0; k < 4; ++k) {
                const auto near = [&] { return c + QPointF(random.bounded(60.0) - 30, random.bounded(60.0) - 30); };
                p.cubicTo(near(), near(), k == 3 ? c : near());
            }
            p.closeSubpath();
        }
        addOutline(doc, p);
    }
}

// Holes: rings, a square with square holes and a letter-like shape.
void addHoles(CSVGDocument& doc)
{
    for (int i = 0; i < 12; ++i) {
        QPainterPath ring;
        const QPointF c(40 + i * 55.3, 60 + (i % 3) * 47.1);
        ring.addEllipse(c, 22, 20);
        ring.addEllipse(c + QPointF(1.5, -0.5), 9 + i % 4, 8);
        addOutline(doc, ring);
    }
    QPainterPath square;
    square.addRect(QRectF(10, 300, 90, 90));
    square.addRect(QRectF(20, 310, 25, 25));
    square.addRect(QRectF(60, 350, 30, 30));
    addOutline(doc, square);
    QPainterPath letter;
    letter.moveTo(200, 300);
    letter.lineTo(240, 300);
    letter.cubicTo(270, 300, 270, 345, 240, 345);
    letter.lineTo(215, 345);
    letter.lineTo(215, 390);
    letter.lineTo(200, 390);
    letter.closeSubpath();
    letter.moveTo(215, 312);
    letter.lineTo(238, 312);
    letter.cubicTo(252, 312, 252, 333, 238, 333);
    letter.lineTo(215, 333);
    letter.closeSubpath();
    addOutline(doc, letter);
}

// Shapes far out, below zero and small, where numbers take other forms.
void addFarShapes(CSVGDocument& doc)
{
    QRandomGenerator random(17);
    for (int i = 0; i < 16; ++i) {
        const double scale = i % 4 == 0 ? 0.01 : 1.0;
        const QPointF c(-123456.789 + i * 40000.0 * (i % 2 ? 1 : -1) + random.bounded(1.0), -0.5 * i * 1000.125);
        addPath(doc, star(random, c, (3 + random.bounded(30.0)) * scale, 5 + i % 4));
    }
}

QString bitsOf(const QPainterPath& path)
{
    QByteArray bytes;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const double v[3] = {e.x, e.y, double(e.type)};
        bytes.append(reinterpret_cast<const char*>(v), sizeof v);
    }
    return QString::fromLatin1(bytes.toHex());
}

QString rectText(const QRectF& r)
{
    return QStringLiteral("%1 %2 %3 %4")
        .arg(r.x(), 0, 'g', 17)
        .arg(r.y(), 0, 'g', 17)
        .arg(r.width(), 0, 'g', 17)
        .arg(r.height(), 0, 'g', 17);
}

bool writeCase(const QDir& out, const QString& name, void (*fill)(CSVGDocument&), float distance, bool rounded,
               bool weld)
{
    CSVGDocument doc;
    fill(doc);
    OFFSET_INFO settings;
    settings.distance = distance;
    settings.rounded = rounded;
    settings.weld = weld;
    settings.isPreview = true;
    doc.setOffsetSettingsSource([&settings] { return settings; });
    doc.SelectAll();
    doc.layerOffest();
    spinUntil([&] { return !doc.offsetTaskRunning() && !doc.offsetPreviews().isEmpty(); }, threadCpuMs());
    drainPool();
    QString text;
    QStringList keys = doc.offsetPreviews().keys();
    keys.sort();
    for (const QString& key : keys) {
        CSVGElementPath* p = doc.offsetPreviews().value(key);
        if (!p)
            continue;
        auto* shape = static_cast<CSVGElementShape*>(p);
        text += QStringLiteral("preview %1\nd %2\nrect %3\nbounds %4\npath %5\nxml %6\n")
                    .arg(key, QString::fromStdWString(p->getAttribute(L"d")), rectText(shape->getRect()),
                         rectText(shape->GetPainterPath().boundingRect()), bitsOf(shape->GetPainterPath()),
                         QString::fromStdWString(p->getAttribute(L"rect-x") + L" " + p->getAttribute(L"rect-y") + L" "
                                                 + p->getAttribute(L"rect-width") + L" "
                                                 + p->getAttribute(L"rect-height")));
    }
    settings.isPreview = false;
    doc.layerOffest();
    text += QStringLiteral("== apply\n") + QString::fromStdWString(doc.ToFileXml());
    doc.Undo();
    text += QStringLiteral("\n== undo\n") + QString::fromStdWString(doc.ToFileXml());
    doc.Redo();
    text += QStringLiteral("\n== redo\n") + QString::fromStdWString(doc.ToFileXml());
    QSaveFile file(out.filePath(QStringLiteral("%1_%2_%3_%4.txt")
                                    .arg(name)
                                    .arg(double(distance))
                                    .arg(rounded ? "round" : "mitre")
                                    .arg(weld ? "welded" : "separate")));
    return !keys.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0 && file.commit();
}

}  // namespace

int main(int argc, char** argv)
{
    // The previews are applied in the order of their table: one seed for
    // every run.
    qSetGlobalQHashSeed(0);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    qInstallMessageHandler(bench::quiet);
    if (argc != 2) {
        std::fprintf(stderr, "usage: offset_results OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral(".")))
        return 1;
    struct Design {
        const char* name;
        void (*fill)(CSVGDocument&);
    };
    const Design designs[] = {
        {"bench",
         [](CSVGDocument& doc) {
             for (const Polygon& p : shapes(200, false))
                 addPath(doc, p);
         }},
        {"curves", &addCurves},
        {"holes", &addHoles},
        {"far", &addFarShapes},
    };
    bool good = true;
    for (const Design& design : designs)
        for (const float distance : {6.0f, -2.5f, 0.37f})
            for (const bool rounded : {false, true})
                for (const bool weld : {false, true})
                    if (!writeCase(out, QString::fromLatin1(design.name), design.fill, distance, rounded, weld)) {
                        std::fprintf(stderr, "no result for %s at %g\n", design.name, double(distance));
                        good = false;
                    }
    return good ? 0 : 1;
}
