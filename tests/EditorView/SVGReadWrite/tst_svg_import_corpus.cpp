// Imported geometry against a reference renderer: every file of the SVG
// corpus (tests/data/svg) is drawn by rsvg-convert and by the program from
// the outlines it imported, and the two drawings must agree within a few
// pixels. The same files go through a save and a new load, which must keep
// the geometry and draw the same in the reference renderer. Texts with
// runs, anchors, a set length, decorations or a writing mode are written so
// that a second save writes the same file, with the same characters, and
// draw in the reference renderer as the file they came from.

#include "TestSupport.h"

#include "SVGDocument/AreaManager.h"
#include "SVGDocument/SVGDocument.h"
#include "SVGElement/SVGElementShape.h"
#include "SVGElementImage/SVGElementImage.h"
#include "SVGElementText.h"
#include "SVGElementTextContent.h"
#include "SVGGlobal.h"

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QProcess>
#include <QRawFont>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtEndian>

#include <algorithm>
#include <deque>
#include <memory>
#include <set>
#include <vector>

namespace {

// Pixels per user unit in both drawings, and how far (in pixels) an
// outline of one drawing may lie from the nearest outline of the other.
constexpr double kZoom = 2.0;
constexpr int kTolerance = 3;
// Every corpus file is a 200 x 200 sheet framed by a rectangle at the
// origin, so the load's move to the origin leaves the content in place.
constexpr int kSheet = 200;
constexpr int kSheetPixels = int(kSheet * kZoom);

// Outline: both drawings stroke every outline with a thin pen. Area: both
// fill the outlines (the frame is stroked) and their edges are compared,
// which does not depend on stroke widths.
enum Mode { Outline, Area };

QByteArray corpus(const QString& name)
{
    QFile file(testsupport::sourcePath(QStringLiteral("tests/data/svg/") + name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Older files of the program write path data with ";" between segments;
// the reference renderer reads only the standard form, which is the same
// data with spaces.
QByteArray standardPathData(QByteArray svg)
{
    const QRegularExpression d(QStringLiteral("\\sd=\"([^\"]*)\""));
    QString text = QString::fromUtf8(svg);
    QString out;
    int last = 0;
    auto it = d.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        out += text.mid(last, m.capturedStart(1) - last);
        out += m.captured(1).replace(QLatin1Char(';'), QLatin1Char(' '));
        last = m.capturedEnd(1);
    }
    out += text.mid(last);
    return out.toUtf8();
}

QString referenceRenderer()
{
    return QStandardPaths::findExecutable(QStringLiteral("rsvg-convert"));
}

// The reference drawing: rsvg-convert with a user style sheet that turns
// every shape into its outline (or its filled area), the frame into a thin
// outline.
QImage reference(const QByteArray& svg, Mode mode, QString& error)
{
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("in.svg"));
    const QString css = dir.filePath(QStringLiteral("look.css"));
    const QString out = dir.filePath(QStringLiteral("out.png"));
    {
        QFile f(in);
        f.open(QIODevice::WriteOnly);
        f.write(svg);
    }
    {
        QFile f(css);
        f.open(QIODevice::WriteOnly);
        f.write(mode == Outline ? "* { fill: none !important; stroke: #000 !important; stroke-width: 1px !important;"
                                  " stroke-opacity: 1 !important; stroke-dasharray: none !important;"
                                  " opacity: 1 !important; }\n"
                                : "* { fill: #000 !important; fill-opacity: 1 !important; stroke: none !important;"
                                  " opacity: 1 !important; }\n");
        f.write(".frame { fill: none !important; stroke: #000 !important; stroke-width: 1px !important; }\n");
    }
    QProcess rsvg;
    // English is the language the program chooses switch children by.
    rsvg.start(referenceRenderer(),
               {QStringLiteral("-l"), QStringLiteral("en"), QStringLiteral("-s"), css, QStringLiteral("-z"),
                QString::number(kZoom), QStringLiteral("-b"), QStringLiteral("white"), QStringLiteral("-f"),
                QStringLiteral("png"), QStringLiteral("-o"), out, in});
    if (!rsvg.waitForFinished(60000) || rsvg.exitCode() != 0) {
        error = QString::fromUtf8(rsvg.readAllStandardError());
        return QImage();
    }
    return QImage(out).convertToFormat(QImage::Format_RGB32);
}

bool isContainer(CSVGElement* e)
{
    const unsigned short t = e->getNodeType();
    return t == SVGNode::G || t == SVGNode::Distort
           || (t == SVGNode::Merge && (e->getMergeType() == MERGE_ATTACH || e->getMergeType() == MERGE_FLATTEN));
}

void collectLeaves(CSVGElement* e, std::vector<CSVGElementShape*>& out)
{
    for (CSVGElement* child : e->childList()) {
        if (!child || !child->IsShape())
            continue;
        if (isContainer(child))
            collectLeaves(child, out);
        else
            out.push_back(static_cast<CSVGElementShape*>(child));
    }
}

std::vector<CSVGElementShape*> leaves(CSVGDocument& doc)
{
    std::vector<CSVGElementShape*> out;
    collectLeaves(doc.GetRootSVGElement(), out);
    return out;
}

// The pixels of `image` of about `colour` (each channel within 40).
std::vector<bool> ofColour(const QImage& image, const QColor& colour)
{
    const int w = image.width(), h = image.height();
    std::vector<bool> like(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QColor c = image.pixelColor(x, y);
            like[size_t(y) * w + x] = qAbs(c.red() - colour.red()) < 40 && qAbs(c.green() - colour.green()) < 40
                                      && qAbs(c.blue() - colour.blue()) < 40;
        }
    return like;
}

// The canvas's drawing of the leaves (the frame left out), in their own
// paint, on a sheet of `size` pixels whose corner is `corner` in the
// document.
QImage canvasFrom(CSVGDocument& doc, const QSize& size, const QPointF& corner)
{
    doc.SetScale(kZoom);
    QImage canvas(size, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(kZoom, kZoom);
    painter.translate(-corner);
    CSVGMatrix zoom;
    zoom.a = static_cast<float>(kZoom);
    zoom.d = static_cast<float>(kZoom);
    for (CSVGElementShape* leaf : leaves(doc))
        if (leaf->getAttribute(L"class") != L"frame")
            leaf->Draw(&painter, &zoom);
    return canvas;
}

// The canvas's drawing of a document moved by `by`, seen where it was.
QImage canvasOf(CSVGDocument& doc, const QPointF& by)
{
    for (CSVGElement* child : doc.GetRootSVGElement()->childList())
        if (child && child->IsShape() && !by.isNull())
            doc.TranslateG(QTransform::fromTranslate(by.x(), by.y()), child, false);
    return canvasFrom(doc, QSize(kSheetPixels, kSheetPixels), by);
}

// The program's drawing of what it imported: the outline of every shown
// leaf (texts by their glyph outlines), pictures drawn by the canvas's own
// element drawing; a sheet of `size` pixels, `pixels` of them per unit of
// the document.
QImage program(CSVGDocument& doc, Mode mode, QSize size = QSize(kSheetPixels, kSheetPixels), double pixels = kZoom,
               bool textsOnPaths = false)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(pixels, pixels);
    CSVGMatrix zoom;
    zoom.a = static_cast<float>(pixels);
    zoom.d = static_cast<float>(pixels);
    QPen pen(Qt::black);
    pen.setCosmetic(true);
    pen.setWidthF(1.0);
    for (CSVGElementShape* leaf : leaves(doc)) {
        // Hidden layers are neither drawn on the canvas nor cut.
        const std::wstring visibility = leaf->getUseStyle(L"visibility");
        if (visibility == L"hidden" || visibility == L"collapse" || leaf->getUseStyle(L"display") == L"none")
            continue;
        if (leaf->getNodeType() == SVGNode::Image) {
            leaf->Draw(&painter, &zoom);
            continue;
        }
        // The reference renderer draws no text on a path: such texts are
        // judged apart (textOnAPathIsPlacedOnce).
        if (auto* text = dynamic_cast<CSVGElementText*>(leaf); text && text->textPathChild() && !textsOnPaths)
            continue;
        const QPainterPath outline = leaf->GetPainterPath();
        if (mode == Area && leaf->getAttribute(L"class") != L"frame")
            painter.fillPath(outline, Qt::black);
        else
            painter.strokePath(outline, pen);
    }
    return image;
}

// Pixels with ink; in the area mode only those at the edge of an area.
std::vector<bool> inked(const QImage& image, Mode mode)
{
    const int w = image.width(), h = image.height();
    std::vector<bool> dark(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            dark[size_t(y) * w + x] = qGray(image.pixel(x, y)) < 160;
    if (mode == Outline)
        return dark;
    std::vector<bool> edge(dark.size());
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (!dark[size_t(y) * w + x])
                continue;
            const bool border = x == 0 || y == 0 || x == w - 1 || y == h - 1;
            edge[size_t(y) * w + x] = border || !dark[size_t(y) * w + x - 1] || !dark[size_t(y) * w + x + 1]
                                      || !dark[size_t(y - 1) * w + x] || !dark[size_t(y + 1) * w + x];
        }
    }
    return edge;
}

// Chebyshev distance from every pixel to the nearest inked one, counted up
// to tolerance + 1.
std::vector<int> distances(const std::vector<bool>& ink, int w, int h)
{
    std::vector<int> d(ink.size(), kTolerance + 1);
    std::deque<int> queue;
    for (size_t i = 0; i < ink.size(); ++i) {
        if (ink[i]) {
            d[i] = 0;
            queue.push_back(int(i));
        }
    }
    while (!queue.empty()) {
        const int i = queue.front();
        queue.pop_front();
        if (d[size_t(i)] >= kTolerance + 1)
            continue;
        const int x = i % w, y = i / w;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = x + dx, ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= w || ny >= h)
                    continue;
                const size_t n = size_t(ny) * w + nx;
                if (d[n] > d[size_t(i)] + 1) {
                    d[n] = d[size_t(i)] + 1;
                    queue.push_back(int(n));
                }
            }
        }
    }
    return d;
}

// Ink of `a` farther than the tolerance from any ink of `b`: the count and
// the first such pixel.
int strayInk(const std::vector<bool>& a, const std::vector<bool>& b, int w, int h, QPoint& first)
{
    const std::vector<int> d = distances(b, w, h);
    int stray = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] && d[i] > kTolerance) {
            if (!stray)
                first = QPoint(int(i) % w, int(i) / w);
            ++stray;
        }
    }
    return stray;
}

// Compares two drawings; on a difference both are kept in the temporary
// folder and the message names them.
bool sameOutlines(const QImage& a, const QImage& b, Mode mode, const QString& name, QString& message)
{
    if (a.size() != b.size()) {
        message = QStringLiteral("sizes differ: %1x%2 and %3x%4")
                      .arg(a.width())
                      .arg(a.height())
                      .arg(b.width())
                      .arg(b.height());
        return false;
    }
    const int w = a.width(), h = a.height();
    const std::vector<bool> inkA = inked(a, mode), inkB = inked(b, mode);
    QPoint firstA, firstB;
    const int strayA = strayInk(inkA, inkB, w, h, firstA);
    const int strayB = strayInk(inkB, inkA, w, h, firstB);
    if (!strayA && !strayB)
        return true;
    const QString base = QDir::temp().filePath(QStringLiteral("dorvik-svg-%1").arg(name));
    a.save(base + QStringLiteral("-reference.png"));
    b.save(base + QStringLiteral("-program.png"));
    message = QStringLiteral(
                  "%1 reference pixels without program ink near them (first at %2,%3), %4 program pixels "
                  "without reference ink near them (first at %5,%6); drawings kept as %7-*.png")
                  .arg(strayA)
                  .arg(firstA.x())
                  .arg(firstA.y())
                  .arg(strayB)
                  .arg(firstB.x())
                  .arg(firstB.y())
                  .arg(base);
    return false;
}

// The reference renderer's own drawing of a file: its paint, opacities and
// strokes as the file gives them.
QImage painted(const QByteArray& svg, QString& error)
{
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("in.svg"));
    const QString out = dir.filePath(QStringLiteral("out.png"));
    {
        QFile f(in);
        f.open(QIODevice::WriteOnly);
        f.write(svg);
    }
    QProcess rsvg;
    rsvg.start(referenceRenderer(),
               {QStringLiteral("-z"), QString::number(kZoom), QStringLiteral("-b"), QStringLiteral("white"),
                QStringLiteral("-f"), QStringLiteral("png"), QStringLiteral("-o"), out, in});
    if (!rsvg.waitForFinished(60000) || rsvg.exitCode() != 0) {
        error = QString::fromUtf8(rsvg.readAllStandardError());
        return QImage();
    }
    return QImage(out).convertToFormat(QImage::Format_RGB32);
}

// Whether colour `c` is like `d` (each channel within kLike), or like a
// blend of `d` and `e` (an edge drawn at another fraction of a pixel).
bool likeBlend(QRgb c, QRgb d, QRgb e)
{
    constexpr double kLike = 40;
    const double p[3] = {double(qRed(c)), double(qGreen(c)), double(qBlue(c))};
    const double a[3] = {double(qRed(d)), double(qGreen(d)), double(qBlue(d))};
    const double b[3] = {double(qRed(e)), double(qGreen(e)), double(qBlue(e))};
    double along = 0, length = 0;
    for (int k = 0; k < 3; ++k) {
        along += (p[k] - a[k]) * (b[k] - a[k]);
        length += (b[k] - a[k]) * (b[k] - a[k]);
    }
    const double t = length > 0 ? std::clamp(along / length, 0.0, 1.0) : 0.0;
    for (int k = 0; k < 3; ++k)
        if (qAbs(p[k] - (a[k] + t * (b[k] - a[k]))) > kLike)
            return false;
    return true;
}

// Pixels of `a` with no pixel of like colour (or blend of two) in `b`
// within the tolerance (edges drawn a little apart still match): the
// count and the first one.
int strayPaint(const QImage& a, const QImage& b, QPoint& first)
{
    int stray = 0;
    std::vector<QRgb> near;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb c = a.pixel(x, y);
            near.clear();
            bool found = false;
            for (int dy = -kTolerance; dy <= kTolerance && !found; ++dy) {
                for (int dx = -kTolerance; dx <= kTolerance && !found; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= b.width() || ny >= b.height())
                        continue;
                    near.push_back(b.pixel(nx, ny));
                    found = likeBlend(c, near.back(), near.back());
                }
            }
            for (size_t i = 0; i < near.size() && !found; ++i)
                for (size_t j = i + 1; j < near.size() && !found; ++j)
                    found = likeBlend(c, near[i], near[j]);
            if (!found && !stray++)
                first = QPoint(x, y);
        }
    }
    return stray;
}

// Compares two drawings of the reference renderer by their colours; on a
// difference both are kept in the temporary folder and the message names
// them.
bool samePaint(const QImage& a, const QImage& b, const QString& name, QString& message)
{
    if (a.size() != b.size()) {
        message = QStringLiteral("sizes differ");
        return false;
    }
    QPoint firstA, firstB;
    const int strayA = strayPaint(a, b, firstA);
    const int strayB = strayPaint(b, a, firstB);
    if (!strayA && !strayB)
        return true;
    const QString base = QDir::temp().filePath(QStringLiteral("dorvik-paint-%1").arg(name));
    a.save(base + QStringLiteral("-original.png"));
    b.save(base + QStringLiteral("-saved.png"));
    message = QStringLiteral(
                  "%1 original pixels without a like one saved (first at %2,%3, %4), %5 saved pixels without a "
                  "like one in the original (first at %6,%7, %8); drawings kept as %9-*.png")
                  .arg(strayA)
                  .arg(firstA.x())
                  .arg(firstA.y())
                  .arg(strayA ? QColor(a.pixel(firstA)).name() : QString())
                  .arg(strayB)
                  .arg(firstB.x())
                  .arg(firstB.y())
                  .arg(strayB ? QColor(b.pixel(firstB)).name() : QString())
                  .arg(base);
    return false;
}

void load(CSVGDocument& doc, const QByteArray& svg)
{
    doc.LoadFromBuff(QString::fromUtf8(svg).toStdWString(), QString());
}

// The last text among the leaves of a loaded design, or null.
CSVGElementText* lastText(CSVGDocument& doc)
{
    CSVGElementText* text = nullptr;
    for (CSVGElementShape* leaf : leaves(doc))
        if (leaf->getNodeType() == SVGNode::Text)
            text = static_cast<CSVGElementText*>(leaf);
    return text;
}

QVector<QRectF> leafBoxes(CSVGDocument& doc)
{
    QVector<QRectF> boxes;
    for (CSVGElementShape* leaf : leaves(doc))
        boxes << leaf->GetPainterPath().boundingRect();
    return boxes;
}

bool nearRect(const QRectF& a, const QRectF& b, double tolerance)
{
    return qAbs(a.x() - b.x()) <= tolerance && qAbs(a.y() - b.y()) <= tolerance
           && qAbs(a.width() - b.width()) <= tolerance && qAbs(a.height() - b.height()) <= tolerance;
}

// The elements of a loaded file; the runs a text keeps its characters in
// are not elements of the file.
// The elements of a design outside its definitions (a save writes those
// that are named, and a text on a path may need one of its own, see
// reopenedThreeTimes).
int elementCount(CSVGDocument& doc)
{
    std::vector<CSVGElement*> all;
    doc.GetRootSVGElement()->GetAllElementFlat(all, false);
    const auto defined = [](CSVGElement* e) {
        for (; e; e = e->getParentNode())
            if (e->getNodeType() == SVGNode::Defs)
                return true;
        return false;
    };
    return int(std::count_if(all.begin(), all.end(), [&defined](CSVGElement* e) {
        return e && e->getNodeType() != SVGNode::TextContent && !defined(e);
    }));
}

// A written file as its elements, attributes and characters, one line per
// item; the ids the program gives anew on every load are left out, and
// references say only that they name one.
QStringList canonical(const std::wstring& written)
{
    QStringList lines;
    QXmlStreamReader xml(QString::fromStdWString(written));
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            QStringList attributes;
            for (const QXmlStreamAttribute& a : xml.attributes()) {
                const QString name = a.qualifiedName().toString();
                // A reference names an id given anew too (the element it
                // names is checked apart).
                const bool reference = (name == QLatin1String("href") || name == QLatin1String("xlink:href"))
                                       && a.value().startsWith(QLatin1Char('#'));
                if (reference)
                    attributes << name + QStringLiteral("=#(id)");
                else if (name != QLatin1String("id") && name != QLatin1String("layer-id"))
                    attributes << name + QLatin1Char('=') + a.value().toString();
            }
            attributes.sort();
            lines << QLatin1Char('<') + xml.name().toString() + QLatin1Char(' ') + attributes.join(QLatin1Char(' '));
        } else if (xml.isCharacters() && !xml.isWhitespace()) {
            lines << QLatin1Char('"') + xml.text().toString() + QLatin1Char('"');
        } else if (xml.isEndElement()) {
            lines << QStringLiteral("</") + xml.name().toString();
        }
    }
    if (xml.hasError())
        lines << QStringLiteral("error: ") + xml.errorString();
    return lines;
}

// The characters of every text of a written file, one entry per text.
QStringList textCharacters(const std::wstring& written)
{
    QStringList texts;
    QXmlStreamReader xml(QString::fromStdWString(written));
    int depth = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("text") && depth++ == 0)
            texts << QString();
        else if (xml.isStartElement() && depth > 0)
            ++depth;
        else if (xml.isEndElement() && depth > 0)
            --depth;
        else if (xml.isCharacters() && depth > 0)
            texts.last() += xml.text();
    }
    return texts;
}

// A page sized by `page` (the root's attributes) with shapes within its
// first 50 x 40 user units, one at the origin (where the load's move to
// the origin leaves them in place).
QByteArray sizedPage(const QString& page)
{
    return (QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" ") + page
            + QStringLiteral("><rect x=\"0\" y=\"0\" width=\"20\" height=\"10\" fill=\"#ff0000\"/>"
                             "<circle cx=\"35\" cy=\"25\" r=\"8\" fill=\"none\" stroke=\"#0000ff\" "
                             "stroke-width=\"0.5\"/>"
                             "<path d=\"M5 35 L20 22 L28 36 Z\" fill=\"#00a000\"/></svg>"))
        .toUtf8();
}

// A page of the corpus's kind (framed, 200 x 200) around some content.
QByteArray textPage(const QString& content)
{
    return (QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"200\" "
                           "font-family=\"DejaVu Sans\" font-size=\"20\"><rect class=\"frame\" x=\"0\" y=\"0\" "
                           "width=\"200\" height=\"200\" fill=\"none\" stroke=\"black\" stroke-width=\"2\"/>")
            + content + QStringLiteral("</svg>"))
        .toUtf8();
}

// ---- Text on a path, judged apart (the reference renderer draws none) ----

// The transform list of an attribute: translate, scale, rotate and matrix.
QTransform transformList(const QString& text)
{
    QTransform t;
    const QRegularExpression item(QStringLiteral("(translate|scale|rotate|matrix)\\s*\\(([^)]*)\\)"));
    for (auto it = item.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        QList<double> n;
        for (const QString& part :
             m.captured(2).split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts))
            n << part.toDouble();
        QTransform one;
        if (m.captured(1) == QLatin1String("translate") && !n.isEmpty())
            one = QTransform::fromTranslate(n[0], n.size() > 1 ? n[1] : 0);
        else if (m.captured(1) == QLatin1String("scale") && !n.isEmpty())
            one = QTransform::fromScale(n[0], n.size() > 1 ? n[1] : n[0]);
        else if (m.captured(1) == QLatin1String("rotate") && !n.isEmpty())
            one = QTransform::fromTranslate(-n.value(1), -n.value(2)) * QTransform().rotate(n[0])
                  * QTransform::fromTranslate(n.value(1), n.value(2));
        else if (n.size() == 6)
            one = QTransform(n[0], n[1], n[2], n[3], n[4], n[5]);
        // Items apply right to left: the last one first.
        t = one * t;
    }
    return t;
}

// Where the glyphs of `characters` lie when laid along `path` as SVG lays
// them, worked out on the path's own polyline: its length segment by
// segment, the glyph turned to the segment it is centred on; `placed` places
// them (the transform of the text). `end` receives where the text goes on
// after them: the end of the last glyph centred on the path (a blank too),
// along its segment, before `placed`.
QRectF glyphBoxAlong(const QPainterPath& path, const QString& characters, int pixelSize, const QString& startOffset,
                     double anchorShare, const QTransform& placed = QTransform(), QPointF* end = nullptr)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    const QFontMetricsF metrics(font);
    // The polyline of a path sixteen times as large, brought back: finely
    // enough for the length and the turn of glyphs on a small curve.
    constexpr double kFine = 16;
    const QList<QPolygonF> polygons = QTransform::fromScale(kFine, kFine).map(path).toSubpathPolygons();
    if (polygons.isEmpty())
        return QRectF();
    const QPolygonF line = QTransform::fromScale(1 / kFine, 1 / kFine).map(polygons.first());
    std::vector<double> at{0};
    for (int i = 1; i < line.size(); ++i)
        at.push_back(at.back() + QLineF(line[i - 1], line[i]).length());
    const double length = at.back();
    double pen = startOffset.endsWith(QLatin1Char('%')) ? startOffset.chopped(1).toDouble() / 100 * length
                                                        : startOffset.toDouble();
    pen -= anchorShare * metrics.horizontalAdvance(characters);
    QRectF box;
    for (const QChar c : characters) {
        const double advance = metrics.horizontalAdvance(c);
        const double middle = pen + advance / 2;
        pen += advance;
        if (middle < 0 || middle > length)
            continue;
        size_t i = 1;
        while (i + 1 < at.size() && at[i] < middle)
            ++i;
        const QLineF segment(line[int(i) - 1], line[int(i)]);
        const QPointF point = segment.pointAt(segment.length() > 0 ? (middle - at[i - 1]) / segment.length() : 0);
        QTransform place;
        place.translate(point.x(), point.y());
        place.rotateRadians(std::atan2(segment.dy(), segment.dx()));
        if (end)
            *end = place.map(QPointF(advance / 2, 0));
        if (c.isSpace())
            continue;
        QPainterPath glyph;
        glyph.addText(-advance / 2, 0, font, QString(c));
        box |= (place * placed).map(glyph).boundingRect();
    }
    return box;
}

// The share of the area of `glyph` that `shown` covers, counted on a grid
// of a tenth of a unit.
double coveredShare(const QPainterPath& shown, const QPainterPath& glyph)
{
    const QRectF box = glyph.boundingRect();
    constexpr double kStep = 0.1;
    int inside = 0, covered = 0;
    for (double y = box.top() + kStep / 2; y < box.bottom(); y += kStep)
        for (double x = box.left() + kStep / 2; x < box.right(); x += kStep)
            if (glyph.contains(QPointF(x, y))) {
                ++inside;
                covered += shown.contains(QPointF(x, y)) ? 1 : 0;
            }
    return inside ? double(covered) / inside : 0.0;
}

// What a file shows of its one text on a path: the box of the glyphs and
// the box of the drawn shapes (paths, rectangles, paths drawn by uses), all
// in page coordinates.
struct OnPathShown {
    QRectF glyphs;
    QRectF others;
    // The box of the glyphs of every text on a path, in the file's order.
    QVector<QRectF> each;
};

// The transform of an element as the judge reads it: its own, and for the
// page (the root) the map of a size in millimetres onto points
// (72 / 25.4 points a millimetre), through its viewBox.
QTransform judgedTransform(const QXmlStreamReader& xml, bool root)
{
    const QXmlStreamAttributes a = xml.attributes();
    if (!root)
        return transformList(a.value(QStringLiteral("transform")).toString());
    const QString width = a.value(QStringLiteral("width")).toString();
    const QStringList box = a.value(QStringLiteral("viewBox")).toString().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (!width.endsWith(QLatin1String("mm")) || box.size() != 4)
        return QTransform();
    const double scale = width.chopped(2).toDouble() * 72 / 25.4 / box[2].toDouble();
    return QTransform::fromTranslate(-box[0].toDouble(), -box[1].toDouble()) * QTransform::fromScale(scale, scale);
}

OnPathShown judgeTextOnPath(const QString& svg)
{
    struct Named {
        QString d;
        QTransform own;
        QTransform around;
        bool drawn = false;
    };
    QMap<QString, Named> paths;
    // Paths drawn by a use: the id and where the use puts it.
    QVector<QPair<QString, QTransform>> used;
    OnPathShown shown;
    QXmlStreamReader first(svg);
    std::vector<QTransform> stack{QTransform()};
    int definitions = 0;
    while (!first.atEnd()) {
        first.readNext();
        if (first.isStartElement()) {
            const QXmlStreamAttributes a = first.attributes();
            const QTransform own = judgedTransform(first, stack.size() == 1);
            const QString name = first.name().toString();
            if (name == QLatin1String("defs"))
                ++definitions;
            if (name == QLatin1String("path"))
                paths.insert(a.value(QStringLiteral("id")).toString(),
                             {a.value(QStringLiteral("d")).toString(), own, stack.back(), definitions == 0});
            if (name == QLatin1String("rect") && definitions == 0) {
                const QRectF r(a.value(QStringLiteral("x")).toDouble(), a.value(QStringLiteral("y")).toDouble(),
                               a.value(QStringLiteral("width")).toDouble(),
                               a.value(QStringLiteral("height")).toDouble());
                shown.others |= (own * stack.back()).mapRect(r);
            }
            if (name == QLatin1String("use") && definitions == 0) {
                QString href = a.value(QStringLiteral("xlink:href")).toString();
                if (href.isEmpty())
                    href = a.value(QStringLiteral("href")).toString();
                const QTransform at = QTransform::fromTranslate(a.value(QStringLiteral("x")).toDouble(),
                                                                a.value(QStringLiteral("y")).toDouble());
                used.append({href.mid(1), at * own * stack.back()});
            }
            stack.push_back(own * stack.back());
        } else if (first.isEndElement()) {
            stack.pop_back();
            if (first.name() == QLatin1String("defs"))
                --definitions;
        }
    }
    for (const auto& use : used)
        if (paths.contains(use.first)) {
            const Named path = paths.value(use.first);
            shown.others |=
                (path.own * use.second).mapRect(global.SVGFontStringToPath(path.d.toStdWString()).boundingRect());
        }
    QXmlStreamReader xml(svg);
    stack = {QTransform()};
    int size = 16;
    double share = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement()) {
            stack.pop_back();
            continue;
        }
        if (!xml.isStartElement())
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        stack.push_back(judgedTransform(xml, stack.size() == 1) * stack.back());
        if (xml.name() == QLatin1String("text")) {
            size = a.value(QStringLiteral("font-size")).toInt();
            const QString anchor = a.value(QStringLiteral("text-anchor")).toString();
            share = anchor == QLatin1String("middle") ? 0.5 : anchor == QLatin1String("end") ? 1.0 : 0.0;
        }
        if (xml.name() != QLatin1String("textPath"))
            continue;
        QString href = a.value(QStringLiteral("xlink:href")).toString();
        if (href.isEmpty())
            href = a.value(QStringLiteral("href")).toString();
        // A path named without "#" is read as named by its id.
        const Named path = paths.value(href.startsWith(QLatin1Char('#')) ? href.mid(1) : href);
        const QString offset = a.value(QStringLiteral("startOffset")).toString();
        const QTransform text = stack.back();
        // A textPath inside a textPath is not drawn.
        const QString characters = xml.readElementText(QXmlStreamReader::SkipChildElements).simplified();
        stack.pop_back();
        // The path's data and own transform are in the text's coordinates.
        const QPainterPath outline = path.own.map(global.SVGFontStringToPath(path.d.toStdWString()));
        shown.glyphs = glyphBoxAlong(outline, characters, size, offset, share, text);
        shown.each << shown.glyphs;
    }
    for (const Named& path : paths)
        if (path.drawn)
            shown.others |=
                (path.own * path.around).mapRect(global.SVGFontStringToPath(path.d.toStdWString()).boundingRect());
    return shown;
}

// The corpus, one file per feature. A file the program wrote before its
// files followed SVG in every point is read as the program wrote it: the
// reference for it is the same design as the program writes it now.
// The reference renderer keeps "textLength" and "dominant-baseline" but
// does not apply them, so the files with set lengths and baselines are
// judged by their geometry (setLengthsAreApplied, baselinesPlaceTheGlyphs)
// and left out of the comparison of the import with the renderer.
void corpusRows(bool withUnrendered = true)
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("standard");
    QTest::newRow("group transforms") << "group-transforms.svg" << int(Outline) << true;
    QTest::newRow("use, use of a use, use transforms") << "use-references.svg" << int(Outline) << true;
    QTest::newRow("uses of texts, of inherited fills, of translucent groups") << "use-forms.svg" << int(Area) << true;
    QTest::newRow("symbol viewBox, unreferenced symbol") << "symbol-viewbox.svg" << int(Area) << true;
    QTest::newRow("nested svg viewports") << "nested-svg.svg" << int(Area) << true;
    QTest::newRow("nested svg: aspect ratios, slices, a viewport without area")
        << "nested-svg-aspect.svg" << int(Area) << true;
    QTest::newRow("curves cut by a viewport of a few units") << "viewport-curves.svg" << int(Area) << true;
    QTest::newRow("switch") << "switch.svg" << int(Outline) << true;
    QTest::newRow("clip-path") << "clip-path.svg" << int(Area) << true;
    QTest::newRow("clip-path on texts") << "clip-text.svg" << int(Area) << true;
    QTest::newRow("clip paths in the units of the object's box, with transforms")
        << "clip-path-units.svg" << int(Area) << true;
    QTest::newRow("clip paths on uses, nested svg and symbols") << "clip-use-svg.svg" << int(Area) << true;
    QTest::newRow("shapes cut by a viewport and a clip path") << "clip-outlines.svg" << int(Area) << true;
    QTest::newRow("clip paths holding texts") << "clip-with-text.svg" << int(Area) << true;
    QTest::newRow("clip texts of several runs: bold, sized, placed and anchored tspans")
        << "clip-text-runs.svg" << int(Area) << true;
    QTest::newRow("units") << "units.svg" << int(Outline) << true;
    QTest::newRow("quadratic curves") << "quadratic-curves.svg" << int(Outline) << true;
    QTest::newRow("arcs, start after close") << "arcs.svg" << int(Outline) << true;
    QTest::newRow("arc flags run into each other and into the end point")
        << "arc-flags-packed.svg" << int(Outline) << true;
    QTest::newRow("rectangle corners: a radius of 0, negative, too large, one given in a style text, percentages")
        << "rect-radii.svg" << int(Outline) << true;
    QTest::newRow("text inherited size and anchor, baseline") << "text-inherited.svg" << int(Area) << true;
    QTest::newRow("text fonts, weights, styles, spacing, sizes") << "text-faces.svg" << int(Area) << true;
    QTest::newRow("light weights, lighter and bolder, in style texts and tspans")
        << "text-weights.svg" << int(Area) << true;
    QTest::newRow("sizes: named, relative, of nested tspans, none") << "text-sizes.svg" << int(Area) << true;
    QTest::newRow("text runs, tspans, shifts, chunks") << "text-runs.svg" << int(Area) << true;
    QTest::newRow("image geometry") << "image-geometry.svg" << int(Outline) << true;
    QTest::newRow("gradient and pattern fills") << "gradients.svg" << int(Area) << true;
    QTest::newRow("patterns under transforms: turned, scaled in the box's units, on a text")
        << "pattern-transformed.svg" << int(Area) << true;
    QTest::newRow("svg namespace prefix") << "svg-prefix.svg" << int(Outline) << true;
    QTest::newRow("transform grammar: spaces, commas, signs") << "transform-syntax.svg" << int(Outline) << true;
    QTest::newRow("transform in a style text") << "transform-in-style.svg" << int(Area) << true;
    QTest::newRow("nested svg sized by its parent, inherited clip-rule") << "nested-svg-sizes.svg" << int(Area) << true;
    QTest::newRow("hidden content, a visible child of a hidden group") << "hidden-content.svg" << int(Area) << true;
    QTest::newRow("invalid shapes are not drawn") << "invalid-shapes.svg" << int(Outline) << true;
    QTest::newRow("texts from drawing programs: tspans, links, named sizes, shifts")
        << "text-wild.svg" << int(Area) << true;
    QTest::newRow("kerned pairs, anchored at the end") << "text-kerning.svg" << int(Area) << true;
    QTest::newRow("Arabic, Hebrew and mixed lines, anchored, in tspans") << "text-scripts.svg" << int(Area) << true;
    QTest::newRow("nested tspans, tspan lines, shifts, sizes, families, spacing")
        << "text-tspans.svg" << int(Area) << true;
    QTest::newRow("anchors: own, in style, inherited, over tspans") << "text-anchors.svg" << int(Area) << true;
    QTest::newRow("anchors of the chunks tspans start") << "text-chunk-anchors.svg" << int(Area) << true;
    QTest::newRow("decorations: under, over, through, on a tspan") << "text-decoration.svg" << int(Area) << true;
    QTest::newRow("weights, relative sizes, em spacing, baseline shifts") << "text-baselines.svg" << int(Area) << true;
    // Nor does it draw a text on a path, which the program's drawing above
    // leaves out together with the text's runs, which it does draw: texts
    // on paths with runs are judged by their saves (reopenedThreeTimes).
    if (withUnrendered) {
        QTest::newRow("texts on paths with runs before and after") << "text-on-path-runs.svg" << int(Area) << true;
        QTest::newRow("texts on paths in other coordinates than their runs")
            << "text-on-path-spaces.svg" << int(Area) << true;
        QTest::newRow("textLength: spacing, spacing and glyphs, squeezed") << "text-length.svg" << int(Area) << true;
        QTest::newRow("dominant and alignment baselines") << "text-dominant-baseline.svg" << int(Area) << true;
        QTest::newRow("texts on paths on a page in millimetres") << "text-on-path-mm.svg" << int(Area) << true;
        QTest::newRow("a textPath inside a textPath, kept blanks before a textPath")
            << "text-on-path-nested.svg" << int(Area) << true;
        QTest::newRow("a text on a path turned by its group and scaled unevenly, the text turned otherwise")
            << "text-on-path-transform-outside.svg" << int(Area) << true;
        // The reference renderer draws a decoration under the characters
        // of the element naming it only, not under those of its tspans.
        QTest::newRow("decorations through nested tspans, in the paint of the element naming them")
            << "text-decoration-nested.svg" << int(Area) << true;
        QTest::newRow("decorations of a group, a text and tspans around tspans naming their own")
            << "text-decoration-tspans.svg" << int(Area) << true;
        QTest::newRow("decorations of groups around a text and of its tspans, each kept")
            << "text-decoration-group-over-tspans.svg" << int(Area) << true;
        QTest::newRow("runs after a textPath, before one and after it, in their order")
            << "text-on-path-after.svg" << int(Area) << true;
        QTest::newRow("a textPath naming no path between blanks") << "text-on-path-invalid.svg" << int(Area) << true;
        QTest::newRow("runs and tspans going on after a textPath, shifted and placed")
            << "text-on-path-mixed.svg" << int(Area) << true;
    }
    QTest::newRow("writing modes: tb, vertical-rl, upright ideographs") << "text-vertical.svg" << int(Area) << true;
    QTest::newRow("vertical columns: tspans with a position of their own")
        << "text-vertical-columns.svg" << int(Area) << true;
    QTest::newRow("vertical runs shifted up and down by their tspans") << "text-vertical-dy.svg" << int(Area) << true;
    QTest::newRow("font shorthand in style texts, font-stretch") << "text-font-shorthand.svg" << int(Area) << true;
    QTest::newRow("fill and stroke opacity") << "opacity.svg" << int(Area) << true;
    QTest::newRow("strokes under folded transforms") << "stroke-transform.svg" << int(Area) << true;
    QTest::newRow("text on a path") << "text-on-path.svg" << int(Outline) << true;
    QTest::newRow("text on a path named without a hash") << "text-on-path-href.svg" << int(Outline) << true;
    QTest::newRow("blanks kept and trimmed by xml:space, tspan by tspan")
        << "text-preserved-spaces.svg" << int(Area) << true;
    QTest::newRow("strokes of no width") << "stroke-width-zero.svg" << int(Area) << true;
    QTest::newRow("ids given twice: uses, paint servers and clip paths name the first")
        << "use-same-id.svg" << int(Area) << true;
    QTest::newRow("currentColor through uses") << "use-current-color.svg" << int(Area) << true;
    QTest::newRow("context paint through a use of a use") << "context-paint-nested-use.svg" << int(Outline) << true;
    QTest::newRow("context paint handed on by a use of a use, and swapped")
        << "context-paint-use-chain.svg" << int(Outline) << true;
    QTest::newRow("viewports of nested svg inside nested svg") << "nested-svg-in-svg.svg" << int(Area) << true;
    QTest::newRow("clip paths in the units of the object's box, turned, named in quotes and later")
        << "clip-bbox-units-turned.svg" << int(Area) << true;
    QTest::newRow("clip paths with a transform of their own, in the units of the box and in user space")
        << "clip-transform-bbox.svg" << int(Area) << true;
    QTest::newRow("nested svg with a viewBox beside ones without") << "nested-svg-beside.svg" << int(Area) << true;
    QTest::newRow("raised tspans inside raised tspans, sizes from the page")
        << "text-nested-raised.svg" << int(Area) << true;
    QTest::newRow("uses not displayed") << "use-display-none.svg" << int(Area) << true;
    QTest::newRow("clip paths with hidden children") << "clip-invisible-child.svg" << int(Area) << true;
    QTest::newRow("texts in a group clipped by its box") << "clip-bbox-text.svg" << int(Area) << true;
    QTest::newRow("context paint in uses") << "context-paint-use.svg" << int(Outline) << true;
    QTest::newRow("nested baseline shifts") << "text-nested-shift.svg" << int(Area) << true;
    QTest::newRow("nested super and sub shifts, relative sizes") << "text-nested-super.svg" << int(Area) << true;
    QTest::newRow("context paint: uses of groups, symbols, uses, styles")
        << "context-paint-forms.svg" << int(Outline) << true;
    QTest::newRow("blanks between runs") << "text-run-spaces.svg" << int(Area) << true;
    QTest::newRow("tspans with paint of their own") << "text-tspan-paint.svg" << int(Area) << true;
    QTest::newRow("tspans holding a comment, a title or a description beside their characters")
        << "text-tspan-mixed-children.svg" << int(Area) << true;
    QTest::newRow("tspans not displayed") << "text-tspan-display.svg" << int(Area) << true;
    QTest::newRow("elements of another namespace inside texts and groups")
        << "text-foreign-namespace.svg" << int(Area) << true;
    QTest::newRow("hidden tspans") << "text-tspan-hidden.svg" << int(Area) << true;
    QTest::newRow("path data errors, invalid lengths") << "path-data-errors.svg" << int(Outline) << true;
    QTest::newRow("paint fallbacks") << "paint-fallback.svg" << int(Area) << true;
    QTest::newRow("patterns whose tile names the pattern being painted")
        << "pattern-recursive-by-name.svg" << int(Area) << true;
    QTest::newRow("patterns under a transform of their shape and their own")
        << "pattern-transform-and-user-transform.svg" << int(Area) << true;
    QTest::newRow("context paint of a use drawn itself and through a use of it")
        << "context-paint-use-at-top.svg" << int(Outline) << true;
    QTest::newRow("context paint of a use drawn itself and through a use of it, no colour given")
        << "context-paint-use-at-top-without-colour.svg" << int(Outline) << true;
    QTest::newRow("clip texts of two runs: sizes inherited and own, written over lines")
        << "clip-text-run-after-run.svg" << int(Area) << true;
    QTest::newRow("relative font size of the page") << "font-size-root-relative.svg" << int(Area) << true;
    QTest::newRow("nested svg without a size fills the viewport it stands in")
        << "nested-svg-fills-parent-viewport.svg" << int(Area) << true;
    QTest::newRow("a group's box in the units of a clip, a part not displayed")
        << "clip-bbox-display-none.svg" << int(Area) << true;
    QTest::newRow("a symbol's own transform") << "symbol-own-transform.svg" << int(Area) << true;
    QTest::newRow("a text's own shift beside its tspans' shifts, vertical and horizontal")
        << "text-shift-and-tspan-shifts.svg" << int(Area) << true;
    QTest::newRow("clips in the units of a group's box over hidden texts with visible parts")
        << "clip-bbox-hidden-text.svg" << int(Area) << true;
    QTest::newRow("trefs: the characters they name in their place, paint and blanks")
        << "text-tref.svg" << int(Area) << true;
    QTest::newRow("families quoted, in lists, not installed; a style and a weight inherited")
        << "text-font-families.svg" << int(Area) << true;
    QTest::newRow("written before: ; path data") << "old-semicolon-paths.svg" << int(Outline) << true;
    QTest::newRow("written before: text with its runs") << "old-text-runs.svg" << int(Area) << false;
    QTest::newRow("written before: picture placed by its transform") << "old-image-box.svg" << int(Outline) << false;
}

}  // namespace

class TestSvgImportCorpus : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (referenceRenderer().isEmpty())
            QFAIL("rsvg-convert (Debian package librsvg2-bin, see scripts/install-deps.sh) is needed as reference");
    }

    void importMatchesReferenceRenderer_data() { corpusRows(false); }
    void importMatchesReferenceRenderer()
    {
        QFETCH(QString, file);
        QFETCH(int, mode);
        QFETCH(bool, standard);
        const QByteArray svg = corpus(file);
        QVERIFY2(!svg.isEmpty(), qPrintable(file));
        CSVGDocument doc;
        load(doc, svg);
        QString error;
        const QByteArray shown = standard ? standardPathData(svg) : QString::fromStdWString(doc.ToFileXml()).toUtf8();
        const QImage expected = reference(shown, Mode(mode), error);
        QVERIFY2(!expected.isNull(), qPrintable(error));
        QString message;
        QVERIFY2(sameOutlines(expected, program(doc, Mode(mode)), Mode(mode), QFileInfo(file).baseName(), message),
                 qPrintable(message));
    }

    void saveThenLoadKeepsGeometry_data() { corpusRows(); }
    void saveThenLoadKeepsGeometry()
    {
        QFETCH(QString, file);
        QFETCH(int, mode);
        QFETCH(bool, standard);
        const QByteArray svg = corpus(file);
        CSVGDocument first;
        load(first, svg);
        const QVector<QRectF> boxes = leafBoxes(first);
        const int count = elementCount(first);
        const std::wstring saved = first.ToFileXml();

        CSVGDocument second;
        second.LoadFromBuff(saved, QString());
        QCOMPARE(elementCount(second), count);
        const QVector<QRectF> again = leafBoxes(second);
        QCOMPARE(again.size(), boxes.size());
        for (int i = 0; i < boxes.size(); ++i)
            QVERIFY2(nearRect(again[i], boxes[i], 0.01),
                     qPrintable(QStringLiteral("leaf %1: %2,%3 %4x%5 became %6,%7 %8x%9")
                                    .arg(i)
                                    .arg(boxes[i].x())
                                    .arg(boxes[i].y())
                                    .arg(boxes[i].width())
                                    .arg(boxes[i].height())
                                    .arg(again[i].x())
                                    .arg(again[i].y())
                                    .arg(again[i].width())
                                    .arg(again[i].height())));
        // Saving what was reopened writes the same geometry again.
        CSVGDocument third;
        third.LoadFromBuff(second.ToFileXml(), QString());
        QCOMPARE(elementCount(third), count);
        const QVector<QRectF> thrice = leafBoxes(third);
        for (int i = 0; i < boxes.size(); ++i)
            QVERIFY(nearRect(thrice[i], boxes[i], 0.01));

        // The saved file draws in the reference renderer like the original.
        if (!standard)
            return;
        QString error;
        const QImage original = reference(standardPathData(svg), Mode(mode), error);
        const QImage written = reference(QString::fromStdWString(saved).toUtf8(), Mode(mode), error);
        QVERIFY2(!original.isNull() && !written.isNull(), qPrintable(error));
        QString message;
        QVERIFY2(
            sameOutlines(original, written, Mode(mode), QFileInfo(file).baseName() + QStringLiteral("-saved"), message),
            qPrintable(message));
    }

    // What the program writes reads back to the same document: a second
    // save of the reopened file writes the first save again.
    void savedFileIsAFixedPoint_data() { corpusRows(); }
    void savedFileIsAFixedPoint()
    {
        QFETCH(QString, file);
        CSVGDocument first;
        load(first, corpus(file));
        const std::wstring saved = first.ToFileXml();
        CSVGDocument second;
        second.LoadFromBuff(saved, QString());
        const std::wstring again = second.ToFileXml();
        const QStringList a = canonical(saved);
        const QStringList b = canonical(again);
        if (a != b)
            qInfo().noquote() << "first save:" << QString::fromStdWString(saved)
                              << "\nsecond save:" << QString::fromStdWString(again);
        QCOMPARE(b, a);
        QCOMPARE(textCharacters(again), textCharacters(saved));
        // Faces are written in SVG's terms, never as the model names them
        // ("Regular", "Bold"), which other renderers do not read.
        for (const QString& line : a)
            for (const QString& item : line.split(QLatin1Char(' ')))
                if (item.startsWith(QStringLiteral("font-style=")))
                    QVERIFY2(QStringList({QStringLiteral("normal"), QStringLiteral("italic"), QStringLiteral("oblique"),
                                          QStringLiteral("inherit")})
                                 .contains(item.mid(11)),
                             qPrintable(line));
    }

    // A design the load moves to the origin (something of it lies above or
    // left of the page) is saved as a fixed point all the same: the second
    // save writes the first again, and so does the third. Numbers the file
    // holds rounded (a matrix to four decimals, an outline in the
    // coordinates of its stroke's transform to three) place the reopened
    // design a hair off where it was, which a move to the origin, or the
    // next save's rounding, turned into other last digits on every save.
    void movedDesignsSaveAsAFixedPoint_data()
    {
        QTest::addColumn<QString>("content");
        QTest::newRow("a text on a path turned by its group and scaled unevenly, the text turned otherwise")
            << "<g transform=\"rotate(30 100 100) translate(7.3 -3.1)\"><path id=\"curve\" d=\"M 20 60 C 60 0 120 0 "
               "160 60\" fill=\"none\" stroke=\"blue\" transform=\"scale(1.13 0.87)\"/></g><text "
               "font-family=\"DejaVu Sans\" font-size=\"16\" transform=\"rotate(-11 60 60)\"><textPath "
               "xlink:href=\"#curve\">Text on a turned path</textPath></text>";
        QTest::newRow("the same, turned less")
            << "<g transform=\"rotate(17.3 90 80)\"><path id=\"curve\" d=\"M 20 60 C 60 0 120 0 160 60\" "
               "fill=\"none\" stroke=\"blue\" transform=\"scale(1.13 0.87)\"/></g><text font-family=\"DejaVu Sans\" "
               "font-size=\"16\" transform=\"rotate(-11 60 60)\"><textPath xlink:href=\"#curve\">Text on a turned "
               "path</textPath></text>";
        QTest::newRow("a path scaled unevenly in a turned group, a square left of the page")
            << "<g transform=\"rotate(30 100 100) translate(7.3 -3.1)\"><path d=\"M 20 60 C 60 0 120 0 160 60\" "
               "fill=\"none\" stroke=\"blue\" transform=\"scale(1.13 0.87)\"/></g><rect x=\"-4.7\" y=\"0\" "
               "width=\"10\" height=\"10\"/>";
        QTest::newRow("runs after a textPath going on above the page, a run before it left of the page")
            << "<path id=\"rise\" d=\"M 20 60 L 120 20\" fill=\"none\" stroke=\"gray\"/><text x=\"-6.3\" y=\"90\" "
               "font-family=\"DejaVu Sans\" font-size=\"16\">Text <textPath xlink:href=\"#rise\">Rising</textPath><tspan "
               "dy=\"-41.7\">up</tspan> and on</text>";
    }
    void movedDesignsSaveAsAFixedPoint()
    {
        QFETCH(QString, content);
        const QByteArray page = (QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" "
                                                "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"200\" "
                                                "height=\"200\"><rect x=\"0\" y=\"0\" width=\"200\" height=\"200\" "
                                                "fill=\"none\" stroke=\"black\"/>")
                                 + content + QStringLiteral("</svg>"))
                                    .toUtf8();
        CSVGDocument first;
        load(first, page);
        std::wstring saved = first.ToFileXml();
        const QVector<QRectF> boxes = leafBoxes(first);
        for (int generation = 2; generation <= 3; ++generation) {
            CSVGDocument next;
            next.LoadFromBuff(saved, QString());
            const std::wstring again = next.ToFileXml();
            const QStringList a = canonical(saved), b = canonical(again);
            if (a != b)
                qInfo().noquote() << "save" << generation - 1 << QString::fromStdWString(saved) << "\nsave"
                                  << generation << QString::fromStdWString(again);
            QCOMPARE(b, a);
            const QVector<QRectF> reopened = leafBoxes(next);
            QCOMPARE(reopened.size(), boxes.size());
            for (int i = 0; i < boxes.size(); ++i)
                QVERIFY(nearRect(reopened[i], boxes[i], 0.01));
            saved = again;
        }
    }

    // A page sized in physical units is drawn at its size, in points; a
    // save writes it so, and a load of the saved file neither scales it
    // again nor moves it, nor does a second save change the text. Pages
    // sized in px or plain numbers keep one user unit per point.
    void physicalPagesKeepTheirSizeThroughSaves_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<double>("scale");   // points per user unit of the file
        QTest::addColumn<double>("pixels");  // of the reference renderer per point, unzoomed
        const double mm = 72 / 25.4;
        const double px = 0.75;
        const double physical = 96.0 / 72;
        QTest::newRow("millimetres, viewBox")
            << "width=\"60mm\" height=\"45mm\" viewBox=\"0 0 60 45\"" << mm << physical;
        QTest::newRow("millimetres") << "width=\"60mm\" height=\"45mm\"" << px << physical;
        QTest::newRow("centimetres, viewBox")
            << "width=\"6cm\" height=\"4.5cm\" viewBox=\"0 0 60 45\"" << mm << physical;
        QTest::newRow("centimetres") << "width=\"6cm\" height=\"4.5cm\"" << px << physical;
        QTest::newRow("inches, viewBox") << "width=\"2.5in\" height=\"2in\" viewBox=\"0 0 50 40\"" << 3.6 << physical;
        QTest::newRow("inches") << "width=\"2.5in\" height=\"2in\"" << px << physical;
        QTest::newRow("points, viewBox") << "width=\"150pt\" height=\"120pt\" viewBox=\"0 0 50 40\"" << 3.0 << physical;
        QTest::newRow("points") << "width=\"150pt\" height=\"120pt\"" << px << physical;
        QTest::newRow("width alone in millimetres, viewBox")
            << "width=\"100mm\" viewBox=\"0 0 50 40\"" << 2 * mm << physical;
        QTest::newRow("millimetres and px") << "width=\"60mm\" height=\"200px\"" << px << physical;
        QTest::newRow("px") << "width=\"200px\" height=\"150px\"" << 1.0 << 1.0;
        QTest::newRow("plain numbers, viewBox of their size")
            << "width=\"200\" height=\"150\" viewBox=\"0 0 200 150\"" << 1.0 << 1.0;
    }

    void physicalPagesKeepTheirSizeThroughSaves()
    {
        QFETCH(QString, page);
        QFETCH(double, scale);
        QFETCH(double, pixels);
        const QByteArray svg = sizedPage(page);
        // The shapes of the page in its user units.
        const QVector<QRectF> drawn{QRectF(0, 0, 20, 10), QRectF(27, 17, 16, 16), QRectF(5, 22, 23, 14)};
        const auto describe = [](const QRectF& r) {
            return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        };
        CSVGDocument first;
        load(first, svg);
        const QVector<QRectF> boxes = leafBoxes(first);
        QCOMPARE(boxes.size(), drawn.size());
        for (int i = 0; i < drawn.size(); ++i) {
            const QRectF expected = QTransform::fromScale(scale, scale).mapRect(drawn[i]);
            QVERIFY2(
                nearRect(boxes[i], expected, 0.05),
                qPrintable(QStringLiteral("leaf %1: %2, not %3").arg(i).arg(describe(boxes[i]), describe(expected))));
        }
        const std::wstring saved = first.ToFileXml();

        CSVGDocument second;
        second.LoadFromBuff(saved, QString());
        const QVector<QRectF> again = leafBoxes(second);
        QCOMPARE(again.size(), boxes.size());
        for (int i = 0; i < boxes.size(); ++i)
            QVERIFY2(
                nearRect(again[i], boxes[i], 0.01),
                qPrintable(QStringLiteral("leaf %1: %2 became %3").arg(i).arg(describe(boxes[i]), describe(again[i]))));
        QCOMPARE(canonical(second.ToFileXml()), canonical(saved));

        // The reference renderer draws the saved file as the original, and
        // the reopened design where it draws the original.
        QString error;
        const QImage original = reference(svg, Area, error);
        const QImage written = reference(QString::fromStdWString(saved).toUtf8(), Area, error);
        QVERIFY2(!original.isNull() && !written.isNull(), qPrintable(error));
        const QString name = QStringLiteral("page-") + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-');
        QString message;
        QVERIFY2(sameOutlines(original, written, Area, name + QStringLiteral("-saved"), message), qPrintable(message));
        QVERIFY2(sameOutlines(original, program(second, Area, original.size(), kZoom * pixels), Area,
                              name + QStringLiteral("-reopened"), message),
                 qPrintable(message));
    }

    // A title and a description keep their characters through any number
    // of saves (the end tag's indent is no part of them).
    void titleAndDescriptionKeepTheirCharacters()
    {
        const QByteArray page =
            textPage(QStringLiteral("<title>My drawing</title><desc>Two words</desc>"
                                    "<rect x=\"10\" y=\"10\" width=\"20\" height=\"20\"/>"));
        CSVGDocument first;
        load(first, page);
        const std::wstring saved = first.ToFileXml();
        CSVGDocument second;
        second.LoadFromBuff(saved, QString());
        CSVGDocument third;
        third.LoadFromBuff(second.ToFileXml(), QString());
        const QStringList lines = canonical(third.ToFileXml());
        QCOMPARE(lines, canonical(saved));
        QVERIFY2(lines.contains(QStringLiteral("\"My drawing\"")), qPrintable(lines.join('\n')));
        QVERIFY2(lines.contains(QStringLiteral("\"Two words\"")), qPrintable(lines.join('\n')));
    }

    // A font size relative to the page's own is taken of 12 px there, as
    // SVG renderers take it: the text is drawn as at the absolute size.
    void relativeSizesOfThePage_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QString>("absolute");
        QTest::newRow("em") << "3em"
                            << "36";
        QTest::newRow("percent") << "300%"
                                 << "36";
        QTest::newRow("ex") << "3ex"
                            << "18";
    }
    void relativeSizesOfThePage()
    {
        QFETCH(QString, relative);
        QFETCH(QString, absolute);
        const auto page = [](const QString& size) {
            return QStringLiteral(
                       "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"200\" "
                       "font-family=\"DejaVu Sans\" font-size=\"%1\"><text x=\"10\" y=\"60\">Em</text>"
                       "</svg>")
                .arg(size)
                .toUtf8();
        };
        CSVGDocument read, expected;
        load(read, page(relative));
        load(expected, page(absolute));
        const QVector<QRectF> boxes = leafBoxes(read), wanted = leafBoxes(expected);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(wanted.size(), 1);
        QVERIFY2(nearRect(boxes[0], wanted[0], 0.05), qPrintable(QStringLiteral("%1 x %2 against %3 x %4")
                                                                     .arg(boxes[0].width())
                                                                     .arg(boxes[0].height())
                                                                     .arg(wanted[0].width())
                                                                     .arg(wanted[0].height())));
    }

    void textFeaturesReachAFixedPoint_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QStringList>("characters");
        QTest::newRow("runs around a tspan") << "<text x=\"10\" y=\"30\">One <tspan font-weight=\"bold\">two</tspan> "
                                                "three</text>"
                                             << QStringList{"One two three"};
        QTest::newRow("tspan lines") << "<text x=\"10\" y=\"60\"><tspan x=\"10\" y=\"60\">First</tspan>"
                                        "<tspan x=\"10\" y=\"85\">Second</tspan></text>"
                                     << QStringList{"FirstSecond"};
        QTest::newRow("tspans inside tspans") << "<text x=\"10\" y=\"30\">a<tspan font-weight=\"bold\">b<tspan "
                                                 "font-style=\"italic\">c</tspan>d</tspan>e</text>"
                                              << QStringList{"abcde"};
        QTest::newRow("a link inside a tspan") << "<text x=\"10\" y=\"30\"><tspan>ab<a href=\"#x\">cd</a>ef</tspan>"
                                                  "</text>"
                                               << QStringList{"abcdef"};
        // What a file puts beside a tspan's characters holds none of them:
        // those before it and those after it stay the tspan's.
        QTest::newRow("a comment inside a tspan")
            << "<text x=\"10\" y=\"30\">Text <tspan fill=\"green\">long<!-- c --> .</tspan></text>"
            << QStringList{"Text long ."};
        QTest::newRow("a title ending a nested tspan")
            << "<text x=\"10\" y=\"30\">Text <tspan fill=\"green\"> <tspan>long<title>t</title></tspan> . "
               "</tspan></text>"
            << QStringList{"Text long ."};
        QTest::newRow("a description between a tspan's characters")
            << "<text x=\"10\" y=\"30\">Text <tspan fill=\"green\">long <desc>d</desc>.</tspan></text>"
            << QStringList{"Text long ."};
        // (A title or a description is written as it stands, its
        // characters with it.)
        QTest::newRow("a description before a text's characters")
            << "<text x=\"10\" y=\"30\"><desc>d</desc>Text long .</text>" << QStringList{"dText long ."};
        QTest::newRow("a title before a text's characters and tspans")
            << "<text x=\"10\" y=\"30\"><title>t</title>Text <tspan fill=\"green\">long</tspan> .</text>"
            << QStringList{"tText long ."};
        QTest::newRow("an animation inside a tspan of a text keeping its blanks")
            << "<text x=\"10\" y=\"30\" xml:space=\"preserve\">Text <tspan>long<set attributeName=\"fill\" "
               "to=\"red\"/> .</tspan></text>"
            << QStringList{"Text long ."};
        // Character data is characters, those XML would otherwise escape
        // with them.
        QTest::newRow("character data in a tspan")
            << "<text x=\"10\" y=\"50\">Text <tspan><![CDATA[long]]></tspan> .</text>" << QStringList{"Text long ."};
        QTest::newRow("character data in a text")
            << "<text x=\"10\" y=\"50\">Text <![CDATA[a<b & c]]> .</text>" << QStringList{"Text a<b & c ."};
        // The blanks around the tspans stay as read: the path lays them
        // collapsed.
        QTest::newRow("a tspan in a tspan of a textPath")
            << "<defs><path id=\"p\" d=\"M10 100 L190 100\"/></defs><text font-family=\"DejaVu Sans\" "
               "font-size=\"20\"><textPath href=\"#p\">Text <tspan> "
               "<tspan>long</tspan> </tspan>.</textPath></text>"
            << QStringList{"Text  long ."};
        QTest::newRow("tspan shifts") << "<text x=\"100\" y=\"100\">A<tspan dx=\"5\" dy=\"-4\">b</tspan>c</text>"
                                      << QStringList{"Abc"};
        QTest::newRow("anchor middle") << "<text x=\"100\" y=\"50\" text-anchor=\"middle\">Mid</text>"
                                       << QStringList{"Mid"};
        QTest::newRow("anchor end in style")
            << "<text x=\"190\" y=\"50\" style=\"text-anchor:end\">End</text>" << QStringList{"End"};
        QTest::newRow("anchor with tspans") << "<text x=\"100\" y=\"50\" text-anchor=\"end\"><tspan>ab</tspan>"
                                               "<tspan x=\"100\" y=\"80\">cd</tspan></text>"
                                            << QStringList{"abcd"};
        QTest::newRow("textLength") << "<text x=\"10\" y=\"40\" textLength=\"150\">Stretched</text>"
                                    << QStringList{"Stretched"};
        QTest::newRow("textLength, spacing and glyphs")
            << "<text x=\"10\" y=\"40\" textLength=\"150\" lengthAdjust=\"spacingAndGlyphs\">Wide</text>"
            << QStringList{"Wide"};
        QTest::newRow("underline") << "<text x=\"10\" y=\"40\" text-decoration=\"underline\">Under</text>"
                                   << QStringList{"Under"};
        QTest::newRow("line-through in style")
            << "<text x=\"10\" y=\"40\" style=\"text-decoration:line-through\">Struck</text>" << QStringList{"Struck"};
        QTest::newRow("writing-mode tb") << "<text x=\"100\" y=\"20\" writing-mode=\"tb\">Down</text>"
                                         << QStringList{"Down"};
        QTest::newRow("a second vertical column")
            << "<text x=\"100\" y=\"20\" writing-mode=\"tb\">Down<tspan x=\"75\" y=\"20\">Next</tspan></text>"
            << QStringList{"DownNext"};
        QTest::newRow("font shorthand in a style text")
            << "<text x=\"10\" y=\"40\" style=\"font: italic bold 24px DejaVu Serif\">Short</text>"
            << QStringList{"Short"};
        QTest::newRow("font shorthand of a tspan") << "<text x=\"10\" y=\"40\">a<tspan style=\"font: bold 24px "
                                                      "DejaVu Serif\">b</tspan>c</text>"
                                                   << QStringList{"abc"};
        QTest::newRow("textLength of a tspan")
            << "<text x=\"10\" y=\"40\">a<tspan textLength=\"80\">bc</tspan>d</text>" << QStringList{"abcd"};
        QTest::newRow("font-stretch") << "<text x=\"10\" y=\"40\" font-stretch=\"condensed\">Narrow</text>"
                                      << QStringList{"Narrow"};
        QTest::newRow("dominant-baseline")
            << "<text x=\"10\" y=\"40\" dominant-baseline=\"central\">Mid</text>" << QStringList{"Mid"};
        QTest::newRow("alignment-baseline of a tspan")
            << "<text x=\"10\" y=\"40\">a<tspan alignment-baseline=\"hanging\">b</tspan></text>" << QStringList{"ab"};
        // Generic families are written as the family the system gave them,
        // by the name other programs know it by.
        QTest::newRow("font-family fantasy")
            << "<text x=\"10\" y=\"40\" font-family=\"fantasy\">Fancy</text>" << QStringList{"Fancy"};
        QTest::newRow("font-family cursive")
            << "<text x=\"10\" y=\"40\" font-family=\"cursive\">Joined</text>" << QStringList{"Joined"};
        QTest::newRow("font-family serif of a tspan")
            << "<text x=\"10\" y=\"40\">a<tspan font-family=\"serif\">b</tspan></text>" << QStringList{"ab"};
    }

    void textFeaturesReachAFixedPoint()
    {
        QFETCH(QString, content);
        QFETCH(QStringList, characters);
        const QByteArray page = textPage(content);
        CSVGDocument first;
        load(first, page);
        const std::wstring saved = first.ToFileXml();
        CSVGDocument second;
        second.LoadFromBuff(saved, QString());
        const std::wstring again = second.ToFileXml();
        QCOMPARE(textCharacters(saved), characters);
        // A text on a path shows its characters along the path, as SVG
        // lays those the file has.
        if (CSVGElementText* onPath = lastText(first); onPath && onPath->textPathChild()) {
            const QRectF laid = judgeTextOnPath(QString::fromStdWString(saved)).glyphs;
            QVERIFY(!laid.isEmpty());
            QVERIFY(nearRect(onPath->GetPainterPath().boundingRect(), laid, 0.5));
        }
        // Style texts say the face in SVG's words, not the model's face names.
        const QRegularExpression slant(QStringLiteral("font-style:\\s*([^;\"]*)"));
        for (auto it = slant.globalMatch(QString::fromStdWString(saved)); it.hasNext();) {
            const QString value = it.next().captured(1).trimmed();
            QVERIFY2(value == QLatin1String("normal") || value == QLatin1String("italic")
                         || value == QLatin1String("oblique"),
                     qPrintable(value));
        }
        // Families by the names the system's font configuration knows.
        const QRegularExpression family(QStringLiteral("font-family(=\"|:\\s*)([^;\"]*)"));
        for (auto it = family.globalMatch(QString::fromStdWString(saved)); it.hasNext();) {
            const QString value = it.next().captured(2).trimmed();
            QVERIFY2(!value.contains(QLatin1Char('[')), qPrintable(value));
        }
        const QStringList a = canonical(saved);
        const QStringList b = canonical(again);
        if (a != b)
            qInfo().noquote() << "first save:" << QString::fromStdWString(saved)
                              << "\nsecond save:" << QString::fromStdWString(again);
        QCOMPARE(b, a);
        // What was written draws in the reference renderer as the page did.
        QString error;
        const QImage original = reference(page, Area, error);
        const QImage written = reference(QString::fromStdWString(saved).toUtf8(), Area, error);
        QVERIFY2(!original.isNull() && !written.isNull(), qPrintable(error));
        QString message;
        QVERIFY2(sameOutlines(original, written, Area,
                              QStringLiteral("text-") + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'),
                              message),
                 qPrintable(message));
    }

    // The position of a text names the baseline "dominant-baseline" (or a
    // tspan's own "alignment-baseline") chooses, and the glyphs sit that far
    // below it by the font's metrics, as browsers place them: half the
    // x-height for "middle", the centre of ascent and descent for
    // "central", 0.8 ascent for "hanging", the ascent for the top edge, the
    // descent for the bottom edge. Only the runs it holds for move.
    void baselinesPlaceTheGlyphs_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tspan");
        QTest::addColumn<QString>("baseline");
        QTest::addColumn<bool>("tspanMoves");
        QTest::addColumn<bool>("restMoves");
        QTest::newRow("middle") << "dominant-baseline=\"middle\""
                                << ""
                                << "middle" << true << true;
        QTest::newRow("central in a style text") << "style=\"dominant-baseline:central\""
                                                 << ""
                                                 << "central" << true << true;
        QTest::newRow("hanging") << "dominant-baseline=\"hanging\""
                                 << ""
                                 << "hanging" << true << true;
        QTest::newRow("text-before-edge") << "dominant-baseline=\"text-before-edge\""
                                          << ""
                                          << "top" << true << true;
        QTest::newRow("ideographic") << "dominant-baseline=\"ideographic\""
                                     << ""
                                     << "bottom" << true << true;
        QTest::newRow("alignment-baseline of a tspan") << ""
                                                       << "alignment-baseline=\"middle\""
                                                       << "middle" << true << false;
        QTest::newRow("alignment-baseline on the text does nothing") << "alignment-baseline=\"middle\""
                                                                     << ""
                                                                     << "alphabetic" << false << false;
        QTest::newRow("a tspan back on the alphabetic baseline") << "dominant-baseline=\"central\""
                                                                 << "dominant-baseline=\"alphabetic\""
                                                                 << "central" << false << true;
        QTest::newRow("inherited from a group") << "group"
                                                << ""
                                                << "central" << true << true;
    }
    void baselinesPlaceTheGlyphs()
    {
        QFETCH(QString, text);
        QFETCH(QString, tspan);
        QFETCH(QString, baseline);
        QFETCH(bool, tspanMoves);
        QFETCH(bool, restMoves);
        // The glyph boxes of "ab<tspan>cd</tspan>", by character.
        auto glyphs = [](const QString& textAttributes, const QString& tspanAttributes) {
            const bool group = textAttributes == QLatin1String("group");
            CSVGDocument doc;
            load(doc, textPage(QStringLiteral("%1<text x=\"20\" y=\"100\" %2>ab<tspan %3>cd</tspan></text>%4")
                                   .arg(group ? QStringLiteral("<g dominant-baseline=\"central\">") : QString(),
                                        group ? QString() : textAttributes, tspanAttributes,
                                        group ? QStringLiteral("</g>") : QString())));
            // The runs keep their glyphs where they laid them out; the
            // text's outline is where the canvas shows them.
            QList<QRectF> boxes;
            QRectF laidOut;
            QPointF shown;
            for (CSVGElementShape* leaf : leaves(doc))
                if (auto* t = dynamic_cast<CSVGElementText*>(leaf)) {
                    shown = t->GetPainterPath().boundingRect().topLeft();
                    for (CSVGElementTextContent* run : t->GetTextContentArray())
                        for (const QPainterPath& glyph : run->GetPaths()) {
                            boxes << glyph.boundingRect();
                            laidOut |= glyph.boundingRect();
                        }
                }
            for (QRectF& box : boxes)
                box.translate(shown - laidOut.topLeft());
            return boxes;
        };
        const QList<QRectF> plain = glyphs(QString(), QString());
        const QList<QRectF> moved = glyphs(text, tspan);
        QCOMPARE(plain.size(), 4);
        QCOMPARE(moved.size(), 4);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(20);
        const QFontMetricsF metrics(font);
        const QMap<QString, qreal> offsets{{QStringLiteral("alphabetic"), 0.0},
                                           {QStringLiteral("middle"), metrics.xHeight() / 2},
                                           {QStringLiteral("central"), (metrics.ascent() - metrics.descent()) / 2},
                                           {QStringLiteral("hanging"), 0.8 * metrics.ascent()},
                                           {QStringLiteral("top"), metrics.ascent()},
                                           {QStringLiteral("bottom"), -metrics.descent()}};
        QVERIFY(offsets.contains(baseline));
        const qreal offset = offsets.value(baseline);
        QVERIFY(offset == 0.0 || qAbs(offset) > 2);
        for (int i = 0; i < 4; ++i) {
            const bool inTspan = i >= 2;
            const qreal expected = (inTspan ? tspanMoves : restMoves) ? offset : 0.0;
            const qreal dy = moved[i].top() - plain[i].top();
            QVERIFY2(qAbs(dy - expected) < 0.05 && qAbs(moved[i].left() - plain[i].left()) < 0.05,
                     qPrintable(QStringLiteral("glyph %1 moved by %2,%3 instead of 0,%4")
                                    .arg(i)
                                    .arg(moved[i].left() - plain[i].left())
                                    .arg(dy)
                                    .arg(expected)));
        }
    }

    // "textLength" spreads the characters (or stretches the glyphs too) so
    // that their advances span the length, from the anchor as the anchor
    // says: each glyph keeps its shape with "spacing" and is widened by the
    // same factor as the whole with "spacingAndGlyphs".
    void setLengthsAreApplied_data()
    {
        QTest::addColumn<QString>("anchor");
        QTest::addColumn<QString>("adjust");
        QTest::addColumn<double>("length");
        QTest::newRow("spacing, wider") << "start"
                                        << "spacing" << 150.0;
        QTest::newRow("spacing, narrower") << "start"
                                           << "spacing" << 40.0;
        QTest::newRow("spacing, middle") << "middle"
                                         << "spacing" << 150.0;
        QTest::newRow("spacing, end") << "end"
                                      << "spacing" << 90.0;
        QTest::newRow("glyphs, wider") << "start"
                                       << "spacingAndGlyphs" << 150.0;
        QTest::newRow("glyphs, end") << "end"
                                     << "spacingAndGlyphs" << 40.0;
    }
    void setLengthsAreApplied()
    {
        QFETCH(QString, anchor);
        QFETCH(QString, adjust);
        QFETCH(double, length);
        const double x = 100;
        auto laidOut = [&](const QString& extra) {
            auto doc = std::make_unique<CSVGDocument>();
            load(*doc,
                 textPage(
                     QStringLiteral("<text x=\"100\" y=\"100\" text-anchor=\"%1\" %2>Wave</text>").arg(anchor, extra)));
            return doc;
        };
        auto textOf = [](CSVGDocument& doc) {
            for (CSVGElementShape* leaf : leaves(doc))
                if (auto* text = dynamic_cast<CSVGElementText*>(leaf))
                    return text;
            return static_cast<CSVGElementText*>(nullptr);
        };
        // The span of the advances and the glyphs one by one.
        auto advances = [](CSVGElementText* text) {
            QRectF span;
            for (const auto& entry : text->getContentRectData())
                if (const CSVGRectF& box = entry.second; box.width > 0)
                    span |= QRectF(double(box.x), double(box.y), double(box.width), double(box.height));
            return span;
        };
        auto glyphWidths = [](CSVGElementText* text) {
            QList<double> widths;
            for (const QPainterPath& glyph : text->GetTextPaths())
                widths << glyph.boundingRect().width();
            return widths;
        };
        const auto plain = laidOut(QString());
        const auto set = laidOut(QStringLiteral("textLength=\"%1\" lengthAdjust=\"%2\"").arg(length).arg(adjust));
        CSVGElementText* natural = textOf(*plain);
        CSVGElementText* adjusted = textOf(*set);
        QVERIFY(natural && adjusted);
        const QRectF before = advances(natural), after = advances(adjusted);
        QVERIFY2(qAbs(after.width() - length) < 0.05, qPrintable(QString::number(after.width())));
        const double share = anchor == QLatin1String("middle") ? 0.5 : anchor == QLatin1String("end") ? 1.0 : 0.0;
        QVERIFY2(qAbs(after.left() - (x - share * length)) < 0.05,
                 qPrintable(QStringLiteral("%1 (without: %2)").arg(after.left()).arg(before.left())));
        QVERIFY(qAbs(after.top() - before.top()) < 0.01);
        const QList<double> a = glyphWidths(natural), b = glyphWidths(adjusted);
        QCOMPARE(b.size(), a.size());
        const double factor = adjust == QLatin1String("spacing") ? 1.0 : length / before.width();
        for (int i = 0; i < a.size(); ++i)
            QVERIFY2(qAbs(b[i] - a[i] * factor) < 0.05,
                     qPrintable(QStringLiteral("glyph %1: %2 for %3").arg(i).arg(b[i]).arg(a[i] * factor)));
    }

    // A tspan's own "textLength" spreads (or stretches) its characters
    // alone, what follows goes on after the new length, and the anchor
    // places the chunk by its width with the length.
    void tspanLengthsSpreadTheirCharacters_data()
    {
        QTest::addColumn<QString>("anchor");
        QTest::addColumn<QString>("adjust");
        QTest::addColumn<double>("length");
        QTest::newRow("spacing, wider") << "start"
                                        << "spacing" << 90.0;
        QTest::newRow("spacing, narrower, middle") << "middle"
                                                   << "spacing" << 20.0;
        QTest::newRow("glyphs, end") << "end"
                                     << "spacingAndGlyphs" << 80.0;
    }
    void tspanLengthsSpreadTheirCharacters()
    {
        QFETCH(QString, anchor);
        QFETCH(QString, adjust);
        QFETCH(double, length);
        // The advances of each run of "ab<tspan>cde</tspan>fg", laid out.
        auto spans = [&](const QString& extra) {
            CSVGDocument doc;
            load(doc, textPage(QStringLiteral("<text x=\"100\" y=\"100\" text-anchor=\"%1\">ab<tspan %2>cde"
                                              "</tspan>fg</text>")
                                   .arg(anchor, extra)));
            QList<QRectF> out;
            for (CSVGElementShape* leaf : leaves(doc))
                if (auto* text = dynamic_cast<CSVGElementText*>(leaf))
                    for (CSVGElementTextContent* run : text->GetTextContentArray()) {
                        QRectF span;
                        for (const CSVGRectF& box : run->getBaseBoundingRects())
                            if (box.width > 0)
                                span |= QRectF(double(box.x), double(box.y), double(box.width), double(box.height));
                        out << span;
                    }
            return out;
        };
        const QList<QRectF> plain = spans(QString());
        const QList<QRectF> set =
            spans(QStringLiteral("textLength=\"%1\" lengthAdjust=\"%2\"").arg(length).arg(adjust));
        QCOMPARE(plain.size(), 3);
        QCOMPARE(set.size(), 3);
        QVERIFY2(qAbs(set[1].width() - length) < 0.05, qPrintable(QString::number(set[1].width())));
        const double delta = length - plain[1].width();
        // The runs before and after keep their widths and follow on.
        QVERIFY(qAbs(set[0].width() - plain[0].width()) < 0.05 && qAbs(set[2].width() - plain[2].width()) < 0.05);
        QVERIFY(qAbs((set[2].left() - set[1].right()) - (plain[2].left() - plain[1].right())) < 0.05);
        QVERIFY(qAbs((set[1].left() - set[0].right()) - (plain[1].left() - plain[0].right())) < 0.05);
        // The chunk is anchored with its new width.
        const double share = anchor == QLatin1String("middle") ? 0.5 : anchor == QLatin1String("end") ? 1.0 : 0.0;
        QVERIFY2(qAbs(set[0].left() - (plain[0].left() - share * delta)) < 0.05,
                 qPrintable(QStringLiteral("%1 for %2").arg(set[0].left()).arg(plain[0].left() - share * delta)));
    }

    // A vertical line is the horizontal one turned downwards from the text's
    // position, anchored along its own direction (the reference renderer
    // anchors vertical lines by their height, which other renderers do
    // not), and every vertical mode places a single line alike.
    void verticalLinesAreTheHorizontalOnesTurned_data()
    {
        QTest::addColumn<QString>("anchor");
        QTest::addColumn<QString>("mode");
        QTest::newRow("start, tb") << "start"
                                   << "tb";
        QTest::newRow("middle, vertical-rl") << "middle"
                                             << "vertical-rl";
        QTest::newRow("end, vertical-lr") << "end"
                                          << "vertical-lr";
        QTest::newRow("end, tb-rl in a style text") << "end"
                                                    << "style";
    }
    void verticalLinesAreTheHorizontalOnesTurned()
    {
        QFETCH(QString, anchor);
        QFETCH(QString, mode);
        const QString vertical = mode == QLatin1String("style") ? QStringLiteral("style=\"writing-mode: tb-rl\"")
                                                                : QStringLiteral("writing-mode=\"%1\"").arg(mode);
        auto inkOf = [&](const QString& extra) {
            CSVGDocument doc;
            load(doc,
                 textPage(
                     QStringLiteral("<text x=\"100\" y=\"100\" text-anchor=\"%1\" %2>Turn</text>").arg(anchor, extra)));
            QRectF ink;
            for (CSVGElementShape* leaf : leaves(doc))
                if (leaf->getNodeType() == SVGNode::Text)
                    ink = leaf->GetPainterPath().boundingRect();
            return ink;
        };
        const QRectF across = inkOf(QString());
        const QRectF down = inkOf(vertical);
        QVERIFY(!across.isEmpty() && !down.isEmpty());
        // Along the line: the same extents from the position.
        QVERIFY2(qAbs((down.top() - 100) - (across.left() - 100)) < 0.05
                     && qAbs((down.bottom() - 100) - (across.right() - 100)) < 0.05,
                 qPrintable(QStringLiteral("down %1..%2, across %3..%4")
                                .arg(down.top())
                                .arg(down.bottom())
                                .arg(across.left())
                                .arg(across.right())));
        // Across the line: the height of the glyphs becomes their width.
        QVERIFY(qAbs(down.width() - across.height()) < 0.05);
    }

    // Full-width characters of a vertical line stand upright, one em apart,
    // centred on the line.
    void uprightIdeographsInVerticalLines()
    {
        CSVGDocument doc;
        load(doc, textPage(QStringLiteral("<text x=\"100\" y=\"20\" writing-mode=\"tb\" font-family=\"Noto Serif CJK "
                                          "SC\" font-size=\"20\">字字</text>")));
        CSVGElementText* text = nullptr;
        for (CSVGElementShape* leaf : leaves(doc))
            text = text ? text : dynamic_cast<CSVGElementText*>(leaf);
        QVERIFY(text);
        const QList<QPainterPath> glyphs = text->GetTextPaths().values();
        QCOMPARE(glyphs.size(), 2);
        const QRectF first = glyphs[0].boundingRect(), second = glyphs[1].boundingRect();
        QVERIFY2(qAbs(second.top() - first.top() - 20) < 0.05, qPrintable(QString::number(second.top() - first.top())));
        QVERIFY2(qAbs(first.center().x() - 100) < 1.0, qPrintable(QString::number(first.center().x())));
        QVERIFY(first.top() >= 20 && first.top() < 25);
    }

    void paintServersFillTheirShapes()
    {
        // The canvas paints a gradient or pattern fill, not black: sampled
        // inside each shape the colours are those of the paint server, and
        // a gradient changes across its shape.
        CSVGDocument doc;
        load(doc, corpus(QStringLiteral("gradients.svg")));
        QImage image(kSheet, kSheet, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            CSVGMatrix identity;
            for (CSVGElementShape* leaf : leaves(doc))
                if (leaf->getAttribute(L"class") != L"frame")
                    leaf->Draw(&painter, &identity);
        }
        auto colour = [&image](int x, int y) { return image.pixelColor(x, y); };
        auto dark = [](const QColor& c) { return c.red() < 40 && c.green() < 40 && c.blue() < 40; };
        // Left and right end of the object-box gradient: blue into yellow.
        const QColor left = colour(24, 45), right = colour(86, 45);
        QVERIFY2(!dark(left) && !dark(right), qPrintable(left.name() + right.name()));
        QVERIFY2(left.blue() > left.red() && right.red() > right.blue(), qPrintable(left.name() + right.name()));
        // The user-space gradient (given as url('#…')) spans the sheet.
        const QColor user = colour(145, 45);
        QVERIFY2(!dark(user) && user != QColor(Qt::white), qPrintable(user.name()));
        // The radial gradient: yellow in the middle, red towards the rim.
        const QColor middle = colour(55, 130), rim = colour(55, 162);
        QVERIFY2(!dark(middle) && middle.green() > rim.green(), qPrintable(middle.name() + rim.name()));
        // The pattern inherited from the group: its tiles repeat over the
        // shape, so the shape is not one solid colour.
        int light = 0, inked = 0;
        for (int x = 112; x < 178; ++x)
            for (int y = 102; y < 168; ++y)
                (qGray(colour(x, y).rgb()) > 200 ? light : inked) += 1;
        QVERIFY2(light > 100 && inked > 100, qPrintable(QStringLiteral("%1 light, %2 inked").arg(light).arg(inked)));
    }

    // What a clip or a viewport leaves of a closed shape is cut as closed
    // outlines: no side of it is left out.
    void clippedShapesStayClosed()
    {
        CSVGDocument doc;
        load(doc, corpus(QStringLiteral("clip-outlines.svg")));
        int clipped = 0;
        for (CSVGElementShape* leaf : leaves(doc)) {
            if (leaf->getAttribute(L"class") == L"frame")
                continue;
            ++clipped;
            for (const QPolygonF& outline : leaf->GetPainterPath().toSubpathPolygons())
                QVERIFY2(outline.size() > 3 && outline.isClosed(),
                         qPrintable(QString::fromStdWString(leaf->getAttribute(L"d"))));
        }
        QCOMPARE(clipped, 3);
    }

    // The line through a text lies where its font says (the OS/2 table's
    // strikeout position and size) and is one solid band across the glyphs:
    // no holes where it crosses their strokes.
    void lineThroughIsOneBandWhereTheFontSays()
    {
        CSVGDocument doc;
        load(doc, textPage(QStringLiteral("<text x=\"10\" y=\"100\" font-size=\"40\" "
                                          "text-decoration=\"line-through\">Thumb</text>")));
        CSVGElementText* text = lastText(doc);
        QVERIFY(text);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(40);
        const QRawFont raw = QRawFont::fromFont(font);
        const QByteArray os2 = raw.fontTable("OS/2");
        QVERIFY(os2.size() >= 30);
        const qreal scale = 40 / raw.unitsPerEm();
        const qreal top = qFromBigEndian<qint16>(os2.constData() + 28) * scale;
        const qreal size = qFromBigEndian<qint16>(os2.constData() + 26) * scale;
        QVERIFY(size > 1);
        const QPainterPath outline = text->GetPainterPath();
        const QRectF ink = outline.boundingRect();
        // The baseline: the glyphs of "Thumb" stand on it.
        const qreal baseline = ink.bottom();
        for (qreal y = baseline - top + 0.2 * size; y < baseline - top + 0.8 * size; y += 0.2 * size)
            for (qreal x = ink.left() + 1; x < ink.right() - 1; x += 0.25)
                QVERIFY2(outline.contains(QPointF(x, y)), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        // Just above and below the band the glyphs' gaps show.
        int above = 0, below = 0;
        for (qreal x = ink.left() + 1; x < ink.right() - 1; x += 0.25) {
            above += !outline.contains(QPointF(x, baseline - top - 0.6));
            below += !outline.contains(QPointF(x, baseline - top + size + 0.6));
        }
        QVERIFY2(above > 10 && below > 10, qPrintable(QStringLiteral("%1 %2").arg(above).arg(below)));
    }

    // A decoration naming several lines draws each of them: what the text
    // with one of the lines adds to the plain text, the text with all adds.
    void severalDecorationLinesAreDrawn_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("underline overline") << "underline overline";
        QTest::newRow("line-through underline, in a style text") << "style:line-through underline";
        QTest::newRow("all three") << "overline line-through underline";
    }
    void severalDecorationLinesAreDrawn()
    {
        QFETCH(QString, value);
        auto drawn = [](const QString& decoration) {
            const QString given = decoration.startsWith(QLatin1String("style:"))
                                      ? QStringLiteral("style=\"text-decoration: %1\"").arg(decoration.mid(6))
                                      : QStringLiteral("text-decoration=\"%1\"").arg(decoration);
            CSVGDocument doc;
            load(doc, textPage(QStringLiteral("<text x=\"10\" y=\"100\" %1>Lines</text>").arg(given)));
            QImage image(kSheet, kSheet, QImage::Format_Grayscale8);
            image.fill(Qt::white);
            QPainter painter(&image);
            for (CSVGElementShape* leaf : leaves(doc))
                if (leaf->getNodeType() == SVGNode::Text)
                    painter.fillPath(leaf->GetPainterPath(), Qt::black);
            return image;
        };
        auto dark = [](const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; };
        const QImage plain = drawn(QStringLiteral("none"));
        const QImage all = drawn(value);
        for (const QString& line :
             value.mid(value.startsWith(QLatin1String("style:")) ? 6 : 0).split(QLatin1Char(' '))) {
            const QImage one = drawn(line);
            int added = 0, kept = 0;
            for (int y = 0; y < kSheet; ++y)
                for (int x = 0; x < kSheet; ++x)
                    if (dark(one, x, y) && !dark(plain, x, y)) {
                        ++added;
                        kept += dark(all, x, y);
                    }
            QVERIFY2(added > 20 && kept >= added * 95 / 100,
                     qPrintable(QStringLiteral("%1: %2 of its %3 pixels").arg(line).arg(kept).arg(added)));
        }
    }

    void clippedTextsAreCutAsWhatTheClipLeaves()
    {
        // A text the clip cuts becomes the path of its clipped glyphs (what
        // the machine cuts); one the clip leaves whole stays an editable
        // text; one the clip hides goes.
        CSVGDocument doc;
        load(doc, corpus(QStringLiteral("clip-text.svg")));
        QMap<QString, CSVGElementShape*> byName;
        for (CSVGElementShape* leaf : leaves(doc))
            byName.insert(QString::fromStdWString(leaf->getAttribute(L"name")), leaf);
        for (const char* cut : {"Band", "Wedge", "Half", "Tilt"}) {
            CSVGElementShape* leaf = byName.value(QLatin1String(cut));
            QVERIFY2(leaf && leaf->getNodeType() == SVGNode::Path, cut);
            QVERIFY2(leaf->getAttribute(L"font-size").empty() && leaf->getAttribute(L"transform").empty(), cut);
        }
        CSVGElementShape* whole = byName.value(QStringLiteral("Whole"));
        QVERIFY(whole && whole->getNodeType() == SVGNode::Text);
        QVERIFY(whole->getAttribute(CSVGDocument::kTextClip).empty());
        QVERIFY(!byName.contains(QStringLiteral("Gone")));
        // "Band" keeps the glyph parts within the band only (y 20 to 40).
        const QRectF band = byName.value(QStringLiteral("Band"))->GetPainterPath().boundingRect();
        QVERIFY2(band.top() >= 20 - 0.01 && band.bottom() <= 40 + 0.01 && band.height() > 10,
                 qPrintable(QStringLiteral("%1 to %2").arg(band.top()).arg(band.bottom())));
    }

    void missingFontIsSaidInTheLog()
    {
        // Drawn in the default font, as the reference renderer falls back
        // to its own; the log names the fonts the file asked for.
        const QByteArray svg =
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"200\" font-size=\"30\">"
            "<rect class=\"frame\" x=\"0\" y=\"0\" width=\"200\" height=\"200\" fill=\"none\" stroke=\"black\"/>"
            "<text id=\"nowhere\" x=\"20\" y=\"60\" font-family=\"No Such Font, Nor This One\">Gone</text></svg>";
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral(
                                 "none of the fonts No Such Font, Nor This One of text nowhere is installed")));
        CSVGDocument doc;
        load(doc, svg);
        CSVGElementText* text = nullptr;
        for (CSVGElementShape* leaf : leaves(doc))
            if (leaf->getNodeType() == SVGNode::Text)
                text = dynamic_cast<CSVGElementText*>(leaf);
        QVERIFY(text);
        QCOMPARE(QString::fromStdWString(text->getAttribute(L"font-family")), QStringLiteral("Source Han Sans"));
        QString error;
        const QImage expected = reference(svg, Area, error);
        QVERIFY2(!expected.isNull(), qPrintable(error));
        QString message;
        QVERIFY2(sameOutlines(expected, program(doc, Area), Area, QStringLiteral("missing-font"), message),
                 qPrintable(message));
    }

    // A "font" shorthand in a class rule sets the font of the texts of that
    // class as one in their style text would.
    void fontShorthandOfAClassRule()
    {
        const QByteArray page =
            textPage(QStringLiteral("<style>.sized { font: italic bold 26px DejaVu Serif }</style>"
                                    "<text x=\"10\" y=\"60\" class=\"sized\">Classy</text>"));
        CSVGDocument doc;
        load(doc, page);
        CSVGElementText* text = nullptr;
        for (CSVGElementShape* leaf : leaves(doc))
            text = text ? text : dynamic_cast<CSVGElementText*>(leaf);
        QVERIFY(text);
        QCOMPARE(QString::fromStdWString(text->getAttribute(L"font-family")), QStringLiteral("DejaVu Serif"));
        QCOMPARE(QString::fromStdWString(text->getAttribute(L"font-style")), QStringLiteral("BoldItalic"));
        QString error;
        const QImage expected = reference(page, Area, error);
        QVERIFY2(!expected.isNull(), qPrintable(error));
        QString message;
        QVERIFY2(sameOutlines(expected, program(doc, Area), Area, QStringLiteral("class-font"), message),
                 qPrintable(message));
    }

    // What a text cannot keep is said in the log, and the text is drawn as
    // the reference renderer draws the file without it.
    void unkeptTextFeaturesAreSaidInTheLog_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("gone");
        QTest::newRow("a font shorthand without a size")
            << "<text x=\"10\" y=\"60\" style=\"font: bold DejaVu Serif\">Plain</text>"
            << "the font shorthand bold DejaVu Serif gives no size and family"
            << "font:";
        QTest::newRow("textLength of a tspan holding tspans")
            << "<text x=\"10\" y=\"60\"><tspan textLength=\"150\">ab<tspan font-weight=\"bold\">cd</tspan>ef"
               "</tspan></text>"
            << "the textLength of a tspan that holds tspans is not kept"
            << "textLength";
    }
    void unkeptTextFeaturesAreSaidInTheLog()
    {
        QFETCH(QString, content);
        QFETCH(QString, message);
        QFETCH(QString, gone);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(message)));
        const QByteArray page = textPage(content);
        CSVGDocument doc;
        load(doc, page);
        const QString saved = QString::fromStdWString(doc.ToFileXml());
        QVERIFY2(!saved.contains(gone), qPrintable(saved));
        QString error;
        const QImage expected = reference(page, Area, error);
        QVERIFY2(!expected.isNull(), qPrintable(error));
        QString difference;
        QVERIFY2(sameOutlines(expected, program(doc, Area), Area, QStringLiteral("unkept"), difference),
                 qPrintable(difference));
    }

    // A saved file draws in the reference renderer as the file it was
    // opened from: opacities, stroke widths and dashes under transforms,
    // hidden content, clips, context paint, text runs, path data errors,
    // paint fallbacks. Where the renderer leaves a feature out, the
    // reference is the same drawing without it.
    void savedFileKeepsPaint_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("reference");
        QTest::newRow("fill and stroke opacity, own, in style, inherited") << "opacity.svg" << QString();
        QTest::newRow("context paint of a use drawn itself and through a use of it")
            << "context-paint-use-at-top.svg" << QString();
        // rsvg (2.54) fills a context paint black, or strokes it black,
        // where there is no context element or the context gives no paint;
        // SVG 2 paints nothing there (see contextPaintWithoutPaintDrawsNothing).
        // These files are judged against the same drawing with those paints
        // spelled "none" (tests/data/svg/reference).
        QTest::newRow("context paint of a use through a use of it that gives no colour")
            << "context-paint-use-at-top-without-colour.svg"
            << "reference/context-paint-use-at-top-without-colour.svg";
        QTest::newRow("a group's box in the units of a clip, a part not displayed")
            << "clip-bbox-display-none.svg" << QString();
        QTest::newRow("strokes under scales, skews, uneven scales, a group") << "stroke-transform.svg" << QString();
        QTest::newRow("uses not displayed, of a target displayed") << "use-display-none.svg" << QString();
        QTest::newRow("clip paths with hidden children") << "clip-invisible-child.svg" << QString();
        // The renderer does not clip a clip path's child by its own clip.
        QTest::newRow("a clip path's child clipped itself")
            << "clip-path-on-children.svg"
            << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"200\"><rect class=\"frame\" x=\"0\" "
               "y=\"0\" width=\"200\" height=\"200\" fill=\"none\" stroke=\"black\"/><clipPath id=\"disc\"><circle "
               "cx=\"100\" cy=\"100\" r=\"60\"/></clipPath><rect x=\"20\" y=\"20\" width=\"160\" height=\"160\" "
               "fill=\"green\" clip-path=\"url(#disc)\"/></svg>";
        QTest::newRow("texts in a group clipped by its box") << "clip-bbox-text.svg" << QString();
        QTest::newRow("clip texts of several runs") << "clip-text-runs.svg" << QString();
        QTest::newRow("context paint in what uses show") << "context-paint-use.svg" << QString();
        QTest::newRow("nested baseline shifts") << "text-nested-shift.svg" << QString();
        QTest::newRow("nested super and sub shifts, relative sizes") << "text-nested-super.svg" << QString();
        QTest::newRow("context paint: uses of groups, symbols, uses, styles") << "context-paint-forms.svg" << QString();
        QTest::newRow("blanks between runs and nested tspans") << "text-run-spaces.svg" << QString();
        QTest::newRow("blanks kept and trimmed by xml:space") << "text-preserved-spaces.svg" << QString();
        QTest::newRow("strokes of no width") << "stroke-width-zero.svg" << QString();
        QTest::newRow("ids given twice: the first element") << "use-same-id.svg" << QString();
        QTest::newRow("currentColor through uses, styles and groups") << "use-current-color.svg" << QString();
        QTest::newRow("context paint through a use of a use, and without a use")
            << "context-paint-nested-use.svg"
            << "reference/context-paint-nested-use.svg";
        QTest::newRow("context paint handed on by a use of a use, swapped, without a paint")
            << "context-paint-use-chain.svg"
            << "reference/context-paint-use-chain.svg";
        QTest::newRow("viewports of nested svg inside nested svg") << "nested-svg-in-svg.svg" << QString();
        QTest::newRow("clip paths turned in the units of the object's box, named in quotes")
            << "clip-bbox-units-turned.svg" << QString();
        QTest::newRow("raised tspans inside raised tspans") << "text-nested-raised.svg" << QString();
        QTest::newRow("tspans with paint of their own") << "text-tspan-paint.svg" << QString();
        QTest::newRow("hidden tspans") << "text-tspan-hidden.svg" << QString();
        QTest::newRow("elements of another namespace") << "text-foreign-namespace.svg" << QString();
        QTest::newRow("path data errors, invalid lengths") << "path-data-errors.svg" << QString();
        QTest::newRow("paint fallbacks") << "paint-fallback.svg" << QString();
        QTest::newRow("older program files: ; path data") << "old-semicolon-paths.svg" << QString();
        QTest::newRow("group transforms") << "group-transforms.svg" << QString();
        QTest::newRow("patterns under transforms, tiles fitted by a viewBox") << "pattern-transformed.svg" << QString();
        QTest::newRow("uses of inherited fills and translucent groups") << "use-forms.svg" << QString();
        QTest::newRow("trefs in their place and paint") << "text-tref.svg" << QString();
    }
    void savedFileKeepsPaint()
    {
        QFETCH(QString, file);
        QFETCH(QString, reference);
        const QByteArray svg = corpus(file);
        QVERIFY2(!svg.isEmpty(), qPrintable(file));
        CSVGDocument doc;
        load(doc, svg);
        const QByteArray saved = QString::fromStdWString(doc.ToFileXml()).toUtf8();
        QString error;
        const QByteArray judged = reference.isEmpty()                                 ? standardPathData(svg)
                                  : reference.startsWith(QLatin1String("reference/")) ? corpus(reference)
                                                                                      : reference.toUtf8();
        QVERIFY2(!judged.isEmpty(), qPrintable(reference));
        const QImage original = painted(judged, error);
        const QImage written = painted(saved, error);
        QVERIFY2(!original.isNull() && !written.isNull(), qPrintable(error));
        QString message;
        QVERIFY2(samePaint(original, written, QFileInfo(file).baseName(), message),
                 qPrintable(message + QStringLiteral("\nsaved: ") + QString::fromUtf8(saved)));
    }

    // A shape the import turns into a path is saved as a path alone: its
    // data, style and the records of the design (box, layer, cut type),
    // none of the geometry of the shape it was, and it draws as before.
    void convertedShapesWriteOnlyTheirPath_data()
    {
        QTest::addColumn<QString>("shape");
        QTest::newRow("rect with corners")
            << "<rect x=\"20\" y=\"30\" width=\"80\" height=\"40\" rx=\"6\" ry=\"4\" fill=\"green\"/>";
        QTest::newRow("circle") << "<circle cx=\"100\" cy=\"100\" r=\"30\" stroke=\"black\" fill=\"blue\"/>";
        QTest::newRow("ellipse, moved")
            << "<ellipse cx=\"50\" cy=\"60\" rx=\"30\" ry=\"10\" transform=\"translate(40,50)\"/>";
        QTest::newRow("line") << "<line x1=\"20\" y1=\"180\" x2=\"150\" y2=\"120\" stroke=\"black\"/>";
        QTest::newRow("polygon") << "<polygon points=\"120,20 180,20 150,70\"/>";
        QTest::newRow("polyline") << "<polyline points=\"20,20 60,60 100,20\" fill=\"none\" stroke=\"red\"/>";
    }
    void convertedShapesWriteOnlyTheirPath()
    {
        QFETCH(QString, shape);
        const QByteArray page = textPage(shape);
        CSVGDocument doc;
        load(doc, page);
        const std::wstring saved = doc.ToFileXml();
        QXmlStreamReader xml(QString::fromStdWString(saved));
        const QStringList stale{"x",  "y", "width", "height", "rx", "ry", "cx",
                                "cy", "r", "x1",    "y1",     "x2", "y2", "points"};
        int paths = 0;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement() || xml.name() != QLatin1String("path"))
                continue;
            ++paths;
            const QXmlStreamAttributes a = xml.attributes();
            for (const QString& name : stale)
                QVERIFY2(!a.hasAttribute(name),
                         qPrintable(name + QStringLiteral(" in ") + QString::fromStdWString(saved)));
            for (const char* kept : {"d", "rect-x", "rect-y", "rect-width", "rect-height", "layer-id", "ctype"})
                QVERIFY2(a.hasAttribute(QLatin1String(kept)), kept);
        }
        // The frame and the shape.
        QCOMPARE(paths, 2);
        QString error;
        const QImage original = reference(page, Outline, error);
        const QImage written = reference(QString::fromStdWString(saved).toUtf8(), Outline, error);
        QVERIFY2(!original.isNull() && !written.isNull(), qPrintable(error));
        QString message;
        QVERIFY2(sameOutlines(original, written, Outline, QStringLiteral("converted"), message), qPrintable(message));
    }

    // The canvas fills every shape with its own paint, where the reference
    // renderer puts that colour: compared colour by colour, the pixels of
    // each colour lie near those of the same colour in the reference (the
    // canvas adds its thin black cut outline around the shapes), and the
    // colours the reference does not show are not drawn. Paint in the
    // file's user space (a pattern's tiles) stays where the file puts it
    // when a shape moves: such files are drawn where they were read.
    void canvasPaintsAsTheReference_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QList<QColor>>("shown");
        QTest::addColumn<QList<QColor>>("absent");
        QTest::addColumn<bool>("moved");
        QTest::newRow("tspans in their own colours")
            << "text-tspan-paint.svg"
            << QList<QColor>{QColor(Qt::red), QColor(Qt::blue), QColor(0, 0xa0, 0), QColor(0xff, 0xa5, 0)}
            << QList<QColor>{} << true;
        QTest::newRow("currentColor of a use's colour, of a style's, of a group's")
            << "use-current-color.svg" << QList<QColor>{QColor(0, 0x80, 0), QColor(Qt::blue), QColor(Qt::red)}
            << QList<QColor>{} << true;
        QTest::newRow("an id given twice names the first element")
            << "use-same-id.svg" << QList<QColor>{QColor(0, 0x80, 0), QColor(0xff, 0xa5, 0)}
            << QList<QColor>{QColor(Qt::red), QColor(Qt::yellow)} << true;
        QTest::newRow("context paint through a use of a use")
            << "context-paint-nested-use.svg" << QList<QColor>{QColor(0, 0x80, 0)} << QList<QColor>{} << true;
        QTest::newRow("context paint handed on by a use of a use, and swapped")
            << "context-paint-use-chain.svg" << QList<QColor>{QColor(0, 0x80, 0)} << QList<QColor>{} << true;
        QTest::newRow("pattern tiles in their colours, under transforms, fitted by a viewBox")
            << "pattern-transformed.svg" << QList<QColor>{QColor(0, 0x80, 0), QColor(Qt::blue)} << QList<QColor>{}
            << false;
        QTest::newRow("a pattern's tile naming the pattern being painted: the paint is dropped")
            << "pattern-recursive-by-name.svg" << QList<QColor>{QColor(0, 0x80, 0)} << QList<QColor>{} << false;
        QTest::newRow("trefs and tspans in their own paint, the last run starting with a blank")
            << "text-tref.svg" << QList<QColor>{QColor(Qt::red), QColor(Qt::blue)} << QList<QColor>{} << true;
        QTest::newRow("elements of another namespace draw nothing")
            << "text-foreign-namespace.svg" << QList<QColor>{QColor(0, 0x80, 0), QColor(Qt::blue)}
            << QList<QColor>{QColor(Qt::red)} << true;
    }
    void canvasPaintsAsTheReference()
    {
        QFETCH(QString, file);
        QFETCH(QList<QColor>, shown);
        QFETCH(QList<QColor>, absent);
        QFETCH(bool, moved);
        const QByteArray svg = corpus(file);
        CSVGDocument doc;
        load(doc, svg);
        // The paint follows the shapes when the design moves.
        const QImage canvas = canvasOf(doc, moved ? QPointF(30, 20) : QPointF());
        QString error;
        const QImage expected = painted(svg, error);
        QVERIFY2(!expected.isNull(), qPrintable(error));
        const int w = canvas.width(), h = canvas.height();
        for (const QColor& colour : shown) {
            const std::vector<bool> drawn = ofColour(canvas, colour), reference = ofColour(expected, colour);
            const int count = int(std::count(drawn.begin(), drawn.end(), true));
            QPoint first;
            const int stray = strayInk(drawn, reference, w, h, first);
            QVERIFY2(count > 100 && stray == 0,
                     qPrintable(QStringLiteral("%1: %2 pixels drawn, %3 away from the reference's (first at %4,%5)")
                                    .arg(colour.name())
                                    .arg(count)
                                    .arg(stray)
                                    .arg(first.x())
                                    .arg(first.y())));
        }
        for (const QColor& colour : absent) {
            const std::vector<bool> drawn = ofColour(canvas, colour), reference = ofColour(expected, colour);
            QCOMPARE(int(std::count(reference.begin(), reference.end(), true)), 0);
            QVERIFY2(std::count(drawn.begin(), drawn.end(), true) == 0, qPrintable(colour.name()));
        }
    }

    // Two patterns whose tiles paint with each other: each such paint leads
    // back to the tile it stands in and is dropped, on the canvas and in the
    // saved file (which every renderer then draws alike), the tiles' other
    // shapes drawn. The reference renderer draws the other pattern's tile
    // once inside the first before it drops the paint.
    void paintsReachingThemselvesAreDropped()
    {
        const QByteArray svg = corpus(QStringLiteral("pattern-recursive-on-child.svg"));
        CSVGDocument doc;
        load(doc, svg);
        const QByteArray saved = QString::fromStdWString(doc.ToFileXml()).toUtf8();
        QString error;
        const QImage written = painted(saved, error);
        QVERIFY2(!written.isNull(), qPrintable(error));
        const QImage canvas = canvasOf(doc, QPointF());
        const auto count = [](const QImage& image, const QColor& colour) {
            const std::vector<bool> like = ofColour(image, colour);
            return int(std::count(like.begin(), like.end(), true));
        };
        for (const QImage& image : {canvas, written}) {
            QVERIFY(count(image, QColor(0, 0x80, 0)) > 1000);
            QCOMPARE(count(image, QColor(Qt::blue)), 0);
        }
        CSVGDocument reopened;
        reopened.LoadFromBuff(QString::fromUtf8(saved).toStdWString(), QString());
        QCOMPARE(canonical(reopened.ToFileXml()), canonical(QString::fromUtf8(saved).toStdWString()));
    }

    // "context-fill" and "context-stroke" with no context element (a use
    // drawn itself, a shape outside any use) or whose context gives no
    // paint of its own (a use with no fill or stroke, given or inherited)
    // are no paint: the shape draws nothing, on the canvas, in the saved
    // file, and in that file saved again. Its outline stays a cut line.
    void contextPaintWithoutPaintDrawsNothing_data()
    {
        QTest::addColumn<QString>("file");
        // In user units, strokes included (of the triangles, the top edge
        // and the middle).
        QTest::addColumn<QList<QRectF>>("empty");
        QTest::newRow("a use naming context paint, drawn itself and through a use without paint")
            << "context-paint-use-at-top-without-colour.svg"
            << QList<QRectF>{QRectF(16, 16, 68, 68), QRectF(106, 106, 68, 68)};
        QTest::newRow("a use without paint of a use handing context paint on")
            << "context-paint-use-chain.svg" << QList<QRectF>{QRectF(18, 88, 74, 44)};
        QTest::newRow("a use without paint, a shape outside any use")
            << "context-paint-nested-use.svg" << QList<QRectF>{QRectF(130, 118, 40, 34), QRectF(130, 18, 40, 34)};
    }
    void contextPaintWithoutPaintDrawsNothing()
    {
        QFETCH(QString, file);
        QFETCH(QList<QRectF>, empty);
        const QByteArray svg = corpus(file);
        QVERIFY2(!svg.isEmpty(), qPrintable(file));
        CSVGDocument first;
        load(first, svg);
        const std::wstring saved = first.ToFileXml();
        CSVGDocument second;
        second.LoadFromBuff(saved, QString());
        const QByteArray savedAgain = QString::fromStdWString(second.ToFileXml()).toUtf8();
        QString error;
        const QImage written = painted(QString::fromStdWString(saved).toUtf8(), error);
        const QImage rewritten = painted(savedAgain, error);
        QVERIFY2(!written.isNull() && !rewritten.isNull(), qPrintable(error));
        const QImage canvas = canvasOf(first, QPointF());
        // The canvas draws its thin cut line on the outline of every shape:
        // it is looked at inside the outline.
        struct Drawing {
            QString what;
            QImage image;
            double inset;
        };
        const Drawing drawings[] = {{QStringLiteral("canvas"), canvas, 6},
                                    {QStringLiteral("saved file"), written, 0},
                                    {QStringLiteral("saved again"), rewritten, 0}};
        for (const auto& [what, image, inset] : drawings) {
            for (const QRectF& whole : empty) {
                const QRectF area = whole.adjusted(inset, inset, -inset, -inset);
                const QRect pixels = QTransform::fromScale(kZoom, kZoom).mapRect(area).toRect();
                int painted = 0;
                QPoint at;
                for (int y = pixels.top(); y <= pixels.bottom(); ++y)
                    for (int x = pixels.left(); x <= pixels.right(); ++x)
                        if (image.pixel(x, y) != qRgb(255, 255, 255) && !painted++)
                            at = QPoint(x, y);
                if (painted)
                    image.save(QDir::temp().filePath(QStringLiteral("dorvik-context-%1-%2.png")
                                                         .arg(QFileInfo(file).baseName(), what)
                                                         .replace(' ', '-')));
                QVERIFY2(painted == 0, qPrintable(QStringLiteral("%1: %2 pixels painted in %3,%4 %5x%6 (first at "
                                                                 "%7,%8, %9)")
                                                      .arg(what)
                                                      .arg(painted)
                                                      .arg(area.x())
                                                      .arg(area.y())
                                                      .arg(area.width())
                                                      .arg(area.height())
                                                      .arg(at.x())
                                                      .arg(at.y())
                                                      .arg(QColor(image.pixel(at)).name())));
            }
        }
        // The shapes are still there to be cut.
        QCOMPARE(leafBoxes(second).size(), leafBoxes(first).size());
    }

    // Files with what the reference renderer leaves out, judged against the
    // same drawing written in what it draws (tests/data/svg/reference):
    // the import's outlines and the saved file's paint.

    // A decoration is drawn in the paint of the element naming it, under
    // and through the tspans of other paints it spans, on the canvas as in
    // a saved file read again (the reference renderer draws it under the
    // characters of that element only). Looked at in a band of each line
    // below the baseline, where the glyphs leave only the underline.
    void decorationsTakeThePaintOfTheElementNamingThem_data()
    {
        QTest::addColumn<bool>("reopened");
        QTest::newRow("read") << false;
        QTest::newRow("saved and read again") << true;
    }
    void decorationsTakeThePaintOfTheElementNamingThem()
    {
        QFETCH(bool, reopened);
        CSVGDocument first;
        load(first, corpus(QStringLiteral("text-decoration-nested.svg")));
        CSVGDocument second;
        if (reopened)
            second.LoadFromBuff(first.ToFileXml(), QString());
        const QImage canvas = canvasOf(reopened ? second : first, QPointF());
        struct Band {
            QRectF area;  // in user units
            QColor line, runs;
        };
        // "Te " green with the group's fill, "xt" red, underlined by the
        // text; "A" orange, underlined by the blue text around its tspan.
        const Band bands[] = {{QRectF(62, 61, 50, 4), QColor(0, 0x80, 0), QColor(Qt::red)},
                              {QRectF(22, 186, 22, 3), QColor(Qt::blue), QColor(0xff, 0xa5, 0)}};
        const auto like = [](const QColor& c, const QColor& colour) {
            return qAbs(c.red() - colour.red()) < 40 && qAbs(c.green() - colour.green()) < 40
                   && qAbs(c.blue() - colour.blue()) < 40;
        };
        for (const Band& band : bands) {
            const QRect pixels = QTransform::fromScale(kZoom, kZoom).mapRect(band.area).toRect();
            int line = 0, runs = 0;
            for (int y = pixels.top(); y <= pixels.bottom(); ++y)
                for (int x = pixels.left(); x <= pixels.right(); ++x) {
                    line += like(canvas.pixelColor(x, y), band.line);
                    runs += like(canvas.pixelColor(x, y), band.runs);
                }
            QVERIFY2(line > pixels.width() && runs == 0,
                     qPrintable(QStringLiteral("%1: %2 pixels of the line, %3 of the runs' paint")
                                    .arg(band.line.name())
                                    .arg(line)
                                    .arg(runs)));
        }
    }
    // Each decoration spans all that the element naming it holds, in its
    // paint: a tspan's own line adds to the lines around it, and the blank
    // between runs of nested tspans stays. Bands of user units where only
    // one line lies (each drawn over the glyphs it crosses), on the canvas
    // as read and as saved and read again (the reference renderer draws a
    // decoration under the characters of the element naming it only).
    void decorationsSpanNestedTspans_data()
    {
        QTest::addColumn<bool>("reopened");
        QTest::newRow("read") << false;
        QTest::newRow("saved and read again") << true;
    }
    void decorationsSpanNestedTspans()
    {
        QFETCH(bool, reopened);
        const QString file = QStringLiteral("text-decoration-tspans.svg");
        CSVGDocument first;
        load(first, corpus(file));
        CSVGDocument second;
        if (reopened)
            second.LoadFromBuff(first.ToFileXml(), QString());
        const QImage canvas = canvasOf(reopened ? second : first, QPointF());
        struct Band {
            const char* what;
            QRectF area;  // in user units
            QColor line;
        };
        const QColor green(0, 0x80, 0), orange(0xff, 0xa5, 0);
        const Band bands[] = {
            {"the group's underline under the red run", QRectF(70, 51, 30, 0.5), green},
            {"the outer tspan's overline over its blank and the red run", QRectF(52, 11.5, 48, 0.5), QColor(Qt::blue)},
            {"the red run's own line-through", QRectF(70, 40, 30, 0.5), QColor(Qt::red)},
            {"the text's overline over its blank and the orange run naming its own line", QRectF(52, 76.5, 48, 0.5),
             QColor(Qt::blue)},
            {"the orange run's line-through", QRectF(70, 105, 30, 0.5), orange},
            {"the outer tspan's underline under the orange run", QRectF(58, 181, 16, 0.5), QColor(Qt::red)},
            {"the outer tspan's underline under the green run naming an overline", QRectF(78, 181, 10, 0.5),
             QColor(Qt::red)},
            {"the green run's overline", QRectF(78, 141.5, 10, 0.5), green},
        };
        const auto like = [](const QColor& c, const QColor& colour) {
            return qAbs(c.red() - colour.red()) < 40 && qAbs(c.green() - colour.green()) < 40
                   && qAbs(c.blue() - colour.blue()) < 40;
        };
        for (const Band& band : bands) {
            const QRect pixels = QTransform::fromScale(kZoom, kZoom).mapRect(band.area).toRect();
            int line = 0;
            for (int y = pixels.top(); y <= pixels.bottom(); ++y)
                for (int x = pixels.left(); x <= pixels.right(); ++x)
                    line += like(canvas.pixelColor(x, y), band.line);
            const int all = (pixels.width()) * (pixels.height());
            if (line < all * 9 / 10)
                canvas.save(QDir::temp().filePath(QStringLiteral("dorvik-svg-decorations-canvas.png")));
            QVERIFY2(line >= all * 9 / 10, qPrintable(QStringLiteral("%1: %2 of %3 pixels in %4")
                                                          .arg(QLatin1String(band.what))
                                                          .arg(line)
                                                          .arg(all)
                                                          .arg(band.line.name())));
        }
    }
    void drawnAsTheirEquivalent_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("clip paths on clip path children, moved children, clip paths clipped themselves")
            << "clip-paths-clipped.svg";
    }
    void drawnAsTheirEquivalent()
    {
        QFETCH(QString, file);
        const QByteArray svg = corpus(file);
        const QByteArray equivalent = corpus(QStringLiteral("reference/") + file);
        QVERIFY2(!svg.isEmpty() && !equivalent.isEmpty(), qPrintable(file));
        CSVGDocument doc;
        load(doc, svg);
        QString error, message;
        const QImage outlines = reference(equivalent, Area, error);
        QVERIFY2(!outlines.isNull(), qPrintable(error));
        QVERIFY2(sameOutlines(outlines, program(doc, Area), Area, QFileInfo(file).baseName(), message),
                 qPrintable(message));
        const QByteArray saved = QString::fromStdWString(doc.ToFileXml()).toUtf8();
        const QImage original = painted(equivalent, error), written = painted(saved, error);
        QVERIFY2(!original.isNull() && !written.isNull(), qPrintable(error));
        QVERIFY2(samePaint(original, written, QFileInfo(file).baseName(), message),
                 qPrintable(message + QStringLiteral("\nsaved: ") + QString::fromUtf8(saved)));
    }

    // A design that does not start at the origin is moved there by the
    // load: the patterns and gradients of its coordinates move with it
    // (tiles under transforms, a pattern naming itself, one taking another's
    // tiles, a gradient in user space), and the saved file paints as the
    // original moved there does, also when saved again.
    void paintMovesWithTheDesign()
    {
        const QByteArray svg = corpus(QStringLiteral("pattern-placement.svg"));
        QVERIFY(!svg.isEmpty());
        // Its shapes start at (20, 20).
        QByteArray moved = svg;
        const int open = moved.indexOf('>', moved.indexOf("<svg")) + 1;
        moved.insert(open, "<g transform=\"translate(-20 -20)\">");
        moved.insert(moved.lastIndexOf("</svg>"), "</g>");
        QString error, message;
        const QImage original = painted(moved, error);
        QVERIFY2(!original.isNull(), qPrintable(error));
        CSVGDocument first;
        load(first, svg);
        const std::wstring saved = first.ToFileXml();
        CSVGDocument second;
        second.LoadFromBuff(saved, QString());
        for (const std::wstring& text : {saved, second.ToFileXml()}) {
            const QByteArray written = QString::fromStdWString(text).toUtf8();
            const QImage drawn = painted(written, error);
            QVERIFY2(!drawn.isNull(), qPrintable(error));
            QVERIFY2(samePaint(original, drawn, QStringLiteral("pattern-placement"), message),
                     qPrintable(message + QStringLiteral("\nsaved: ") + QString::fromUtf8(written)));
        }
    }

    // The canvas fills the glyphs on a path in the text's paint, also where
    // it fills the text's runs each in its own (a tspan's colour).
    void canvasFillsTheGlyphsOnAPath_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("the text alone on the path") << "<textPath href=\"#p\">Along</textPath>";
        QTest::newRow("runs before and after the path")
            << "Text <textPath href=\"#p\">Along</textPath> <tspan fill=\"#0000ff\">blue</tspan>";
    }
    void canvasFillsTheGlyphsOnAPath()
    {
        QFETCH(QString, text);
        CSVGDocument doc;
        load(doc, textPage(QStringLiteral("<path id=\"p\" d=\"M20 150 C 60 90 120 90 170 130\" fill=\"none\"/><text "
                                          "x=\"20\" y=\"40\" font-size=\"36\" fill=\"#ff0000\">")
                           + text + QStringLiteral("</text>")));
        CSVGElementText* t = lastText(doc);
        QVERIFY(t && !t->onPathGlyphs().isEmpty());
        const QImage canvas = canvasFrom(doc, QSize(kSheetPixels, kSheetPixels), QPointF());
        const std::vector<bool> red = ofColour(canvas, QColor(255, 0, 0));
        // The pixels whose centres lie well inside a glyph on the path.
        int inside = 0, filled = 0;
        for (const QPainterPath& glyph : t->onPathGlyphs()) {
            const QPainterPath within = glyph - QPainterPathStroker(QPen(Qt::black, 1.5)).createStroke(glyph);
            for (int y = 0; y < canvas.height(); ++y)
                for (int x = 0; x < canvas.width(); ++x)
                    if (within.contains(QPointF((x + 0.5) / kZoom, (y + 0.5) / kZoom))) {
                        ++inside;
                        filled += red[size_t(y) * canvas.width() + x] ? 1 : 0;
                    }
        }
        QVERIFY(inside > 0);
        QVERIFY2(filled > 0.9 * inside, qPrintable(QStringLiteral("%1 of %2 pixels filled").arg(filled).arg(inside)));
    }

    // A stroke the file gives no width is not drawn, but the canvas shows
    // the shape's cut line as it does for a shape without a stroke.
    void strokesOfNoWidthKeepTheCutLine()
    {
        CSVGDocument doc;
        load(doc, corpus(QStringLiteral("stroke-width-zero.svg")));
        doc.SetScale(kZoom);
        CSVGElementShape* circle = nullptr;
        for (CSVGElementShape* leaf : leaves(doc))
            if (leaf->getAttribute(L"class") != L"frame" && leaf->GetPainterPath().boundingRect().left() > 100
                && leaf->GetPainterPath().boundingRect().top() < 100)
                circle = leaf;
        QVERIFY(circle);
        QCOMPARE(QString::fromStdWString(circle->getAttribute(L"stroke-width")), QStringLiteral("0"));
        QImage canvas(kSheetPixels, kSheetPixels, QImage::Format_RGB32);
        canvas.fill(Qt::white);
        {
            QPainter painter(&canvas);
            painter.scale(kZoom, kZoom);
            CSVGMatrix zoom;
            zoom.a = static_cast<float>(kZoom);
            zoom.d = static_cast<float>(kZoom);
            circle->Draw(&painter, &zoom);
        }
        // The circle (centre 140,50, radius 30) on its left and its right.
        for (const QPoint& at : {QPoint(110, 50), QPoint(170, 50)}) {
            int dark = 0;
            for (int dx = -2; dx <= 2; ++dx)
                dark += qGray(canvas.pixel(int(kZoom * at.x()) + dx, int(kZoom * at.y()))) < 128 ? 1 : 0;
            QVERIFY2(dark > 0, qPrintable(QStringLiteral("no cut line at %1,%2").arg(at.x()).arg(at.y())));
        }
    }

    // The canvas draws a shape as translucent as its file does.
    void canvasDrawsTheFileOpacity()
    {
        CSVGDocument doc;
        load(doc, corpus(QStringLiteral("opacity.svg")));
        QList<int> fills, strokes;
        for (CSVGElementShape* leaf : leaves(doc)) {
            if (leaf->getAttribute(L"class") == L"frame")
                continue;
            fills << leaf->GetSingleBrush().color().alpha();
            strokes << leaf->GetPen().color().alpha();
        }
        QCOMPARE(fills, (QList<int>{127, 255, 76, 102}));
        QCOMPARE(strokes.at(1), 127);
    }

    // A text on a path follows its path once, wherever the path lives:
    // after the save the glyphs (laid along the path as the saved file
    // holds it) keep their place beside the other shapes, and the design's
    // box, which the load moves to the origin, holds them.
    void textOnAPathIsPlacedOnce_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("page");
        const QString px = QStringLiteral("width=\"200\" height=\"200\"");
        // As drawing programs that work in millimetres write every file.
        const QString mm = QStringLiteral("width=\"150mm\" height=\"100mm\" viewBox=\"0 0 150 100\"");
        const QString arcInDefs = QStringLiteral(
            "<defs><path id=\"arc\" d=\"M 20 70 A 55 55 0 0 1 130 70\" fill=\"none\" stroke=\"gray\"/></defs>"
            "<use xlink:href=\"#arc\"/><text font-family=\"DejaVu Sans\" font-size=\"10\"><textPath "
            "xlink:href=\"#arc\">Text auf dem Pfad</textPath></text>");
        const QString arcDrawn = QStringLiteral(
            "<path id=\"arc\" d=\"M 20 70 A 55 55 0 0 1 130 70\" fill=\"none\" stroke=\"gray\"/><text "
            "font-family=\"DejaVu Sans\" font-size=\"10\"><textPath xlink:href=\"#arc\">Text auf dem "
            "Pfad</textPath></text>");
        QTest::newRow("an arc among the definitions drawn by a use, a page in millimetres") << arcInDefs << mm;
        QTest::newRow("a drawn arc, a page in millimetres") << arcDrawn << mm;
        QTest::newRow("an arc among the definitions drawn by a use, a page in px") << arcInDefs << px;
        QTest::newRow("an arc in a group scaled apart from its text")
            << "<g transform=\"scale(2)\"><path id=\"half\" d=\"M 10 40 A 30 30 0 0 1 70 40\" fill=\"none\" "
               "stroke=\"gray\"/></g><text font-family=\"DejaVu Sans\" font-size=\"12\"><textPath "
               "xlink:href=\"#half\">Half the size</textPath></text>"
            << px;
        QTest::newRow("a drawn path")
            << "<path id=\"p2\" d=\"M 20 190 L 180 190\" stroke=\"black\" fill=\"none\"/><text font-family=\"DejaVu "
               "Sans\" font-size=\"20\"><textPath xlink:href=\"#p2\">Second path</textPath></text>"
            << px;
        QTest::newRow("a path among the definitions")
            << "<defs><path id=\"p1\" d=\"M 20 100 L 180 100\"/></defs><rect x=\"40\" y=\"120\" width=\"30\" "
               "height=\"30\"/><text font-family=\"DejaVu Sans\" font-size=\"20\"><textPath xlink:href=\"#p1\">In "
               "defs</textPath></text>"
            << px;
        QTest::newRow("a curve in a moved group, start offset, middle anchor")
            << "<g transform=\"translate(30,40)\"><path id=\"c\" d=\"M0 100 C 40 20 120 20 160 100\" fill=\"none\" "
               "stroke=\"gray\"/><text font-family=\"DejaVu Sans\" font-size=\"16\" text-anchor=\"middle\"><textPath "
               "href=\"#c\" startOffset=\"50%\">Curved words</textPath></text></g><rect x=\"60\" y=\"150\" "
               "width=\"40\" height=\"20\"/>"
            << px;
        QTest::newRow("glyphs above every other shape")
            << "<rect x=\"50\" y=\"100\" width=\"100\" height=\"60\"/><path id=\"low\" d=\"M 10 110 L 190 110\" "
               "fill=\"none\" stroke=\"black\"/><text font-family=\"DejaVu Sans\" font-size=\"30\"><textPath "
               "xlink:href=\"#low\">Tall words</textPath></text>"
            << px;
        QTest::newRow("a path with a transform of its own")
            << "<path id=\"turned\" d=\"M 0 0 L 150 0\" transform=\"translate(30,80)\" fill=\"none\" "
               "stroke=\"black\"/><text font-family=\"DejaVu Sans\" font-size=\"20\"><textPath "
               "xlink:href=\"#turned\" startOffset=\"10\">Own transform</textPath></text>"
            << px;
    }
    void textOnAPathIsPlacedOnce()
    {
        QFETCH(QString, content);
        QFETCH(QString, page);
        page = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" ")
               + page + QStringLiteral(">") + content + QStringLiteral("</svg>");
        const OnPathShown before = judgeTextOnPath(page);
        QVERIFY2(!before.glyphs.isEmpty(), "the judge lays out no glyph");
        const QRectF design = before.glyphs | before.others;
        CSVGDocument doc;
        load(doc, page.toUtf8());
        const QString saved = QString::fromStdWString(doc.ToFileXml());
        const OnPathShown after = judgeTextOnPath(saved);
        auto text = [](const QRectF& r) {
            return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        };
        // The move to the origin is the design's box, glyphs included.
        const QRectF expected = before.glyphs.translated(-design.topLeft());
        QVERIFY2(nearRect(after.glyphs, expected, 0.5), qPrintable(text(after.glyphs) + QStringLiteral(" for ")
                                                                   + text(expected) + QStringLiteral("\n") + saved));
        // The drawn shapes (the path among them, when it is drawn) stay
        // beside the glyphs; the text may follow a copy of its path.
        QVERIFY2(nearRect(after.others, before.others.translated(-design.topLeft()), 0.5),
                 qPrintable(text(after.others) + QStringLiteral(" for ")
                            + text(before.others.translated(-design.topLeft()))));
        // The size shown for the design.
        CSVGElementShape* top = nullptr;
        for (CSVGElement* child : doc.GetRootSVGElement()->childList())
            if (child && child->IsShape())
                top = static_cast<CSVGElementShape*>(child);
        QVERIFY(top);
        QVERIFY2(nearRect(top->getRect(), QRectF(QPointF(), design.size()), 0.5),
                 qPrintable(text(top->getRect()) + QStringLiteral(" for ") + text(design)));
        // Reopened and saved again, the glyphs stay.
        CSVGDocument again;
        again.LoadFromBuff(saved.toStdWString(), QString());
        const QString twice = QString::fromStdWString(again.ToFileXml());
        QVERIFY2(nearRect(judgeTextOnPath(twice).glyphs, after.glyphs, 0.01), qPrintable(twice));
        // The canvas shows (and cuts) the glyphs where the file has them.
        CSVGElementText* onPath = lastText(doc);
        QVERIFY(onPath);
        QVERIFY2(nearRect(onPath->GetPainterPath().boundingRect(), expected, 0.5),
                 qPrintable(text(onPath->GetPainterPath().boundingRect())));
    }

    // Characters after a textPath go on from the end of the last glyph on
    // the path (unless they place themselves), in the drawing and after a
    // save and a new load; the runs before it start at the text's
    // position, all of them drawn. `after` is the first run after the
    // textPath's characters (none: nothing follows the path); `own` the
    // position a tspan gives it ("x", "y", "dy"), taken from that end where
    // it gives none.
    void runsAfterATextPathGoOnFromItsEnd_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("onPath");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("own");
        const QString straight = QStringLiteral("M20 110 L130 110");
        const QString curved = QStringLiteral("M20 130 C 50 60 110 60 150 120");
        const QString textTag = QStringLiteral("<text font-family=\"DejaVu Sans\" font-size=\"20\"");
        QTest::newRow("straight path, runs before and after")
            << straight
            << textTag
                   + QStringLiteral(" x=\"20\" y=\"40\">Text <textPath href=\"#p\">on a path</textPath> after</text>")
            << "on a path"
            << " after"
            << "";
        QTest::newRow("curved path, runs before and after")
            << curved
            << textTag
                   + QStringLiteral(" x=\"20\" y=\"40\">Text <textPath href=\"#p\">on a path</textPath> after</text>")
            << "on a path"
            << " after"
            << "";
        QTest::newRow("curved path first, a run after it")
            << curved << textTag + QStringLiteral("><textPath href=\"#p\">Along</textPath> after</text>") << "Along"
            << " after"
            << "";
        QTest::newRow("curved path, a tspan shifted down after it")
            << curved
            << textTag
                   + QStringLiteral(
                       " x=\"20\" y=\"40\">Text <textPath href=\"#p\">on a path</textPath><tspan dy=\"15\">tail</tspan></text>")
            << "on a path"
            << "tail"
            << "dy=15";
        QTest::newRow("curved path, a tspan of its own x after it")
            << curved
            << textTag
                   + QStringLiteral("><textPath href=\"#p\">on a path</textPath><tspan x=\"30\">tail</tspan></text>")
            << "on a path"
            << "tail"
            << "x=30";
        QTest::newRow("straight path, a tspan of its own x and y after it")
            << straight
            << textTag
                   + QStringLiteral(
                       " x=\"20\" y=\"40\">Text <textPath href=\"#p\">on a path</textPath><tspan x=\"30\" y=\"170\">tail</tspan></text>")
            << "on a path"
            << "tail"
            << "x=30 y=170";
        QTest::newRow("a text moved and scaled by its transform")
            << curved
            << textTag
                   + QStringLiteral(
                       " x=\"20\" y=\"40\" transform=\"translate(15 10) scale(0.8)\">Text <textPath href=\"#p\">on a path</textPath> after</text>")
            << "on a path"
            << " after"
            << "";
        QTest::newRow("a run and a tspan before the path, nothing after it")
            << curved
            << textTag
                   + QStringLiteral(
                       " x=\"20\" y=\"40\">Text <tspan fill=\"red\">red</tspan><textPath href=\"#p\">on a path</textPath></text>")
            << "on a path"
            << ""
            << "";
    }
    void runsAfterATextPathGoOnFromItsEnd()
    {
        QFETCH(QString, path);
        QFETCH(QString, text);
        QFETCH(QString, onPath);
        QFETCH(QString, after);
        QFETCH(QString, own);
        const QByteArray svg =
            textPage(QStringLiteral("<path id=\"p\" d=\"%1\" fill=\"none\" stroke=\"gray\"/>").arg(path) + text);
        // Where the judge lays the characters on the path and where it goes
        // on, in the text's coordinates.
        QPointF pen;
        QVERIFY(!glyphBoxAlong(global.SVGFontStringToPath(path.toStdWString()), onPath, 20, QString(), 0, QTransform(),
                               &pen)
                     .isEmpty());
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(20);
        const QFontMetricsF metrics(font);
        for (const QString& item : own.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const double value = item.mid(item.indexOf(QLatin1Char('=')) + 1).toDouble();
            if (item.startsWith(QLatin1String("x=")))
                pen.setX(value);
            else if (item.startsWith(QLatin1String("y=")))
                pen.setY(value);
            else
                pen.ry() += value;
        }
        // The first glyph after the path, past the blanks the run starts
        // with, as the text's transform places it.
        const QString blanks = after.left(int(after.size() - after.trimmed().size()));
        pen.rx() += metrics.horizontalAdvance(blanks);
        const QRegularExpression placement(QStringLiteral("transform=\"([^\"]*)\""));
        const QTransform placed = transformList(placement.match(text).captured(1));
        QPainterPath expected;
        expected.addText(pen, font, after.trimmed().left(1));
        expected = placed.map(expected);
        CSVGDocument first;
        load(first, svg);
        CSVGDocument reopened;
        reopened.LoadFromBuff(first.ToFileXml(), QString());
        // The first glyph before the path, where the text's position puts
        // it ("Text" at 20, 40).
        QPainterPath leading;
        if (text.contains(QLatin1String(">Text <")))
            leading.addText(20, 40, font, QStringLiteral("T"));
        leading = placed.map(leading);
        // Loaded, reopened, and moved with its path, then laid out anew (as
        // a change of font lays it out): the runs stay beside the glyphs
        // on the path.
        const QPointF by(10, 5);
        for (const QString& state : {QStringLiteral("loaded"), QStringLiteral("reopened"), QStringLiteral("moved")}) {
            CSVGDocument& doc = state == QLatin1String("reopened") ? reopened : first;
            CSVGElementText* t = lastText(doc);
            QVERIFY(t && t->textPathChild());
            QTransform moved;
            if (state == QLatin1String("moved")) {
                moved = QTransform::fromTranslate(by.x(), by.y());
                for (CSVGElement* child : doc.GetRootSVGElement()->childList())
                    if (child && child->IsShape())
                        doc.TranslateG(moved, child, false);
                t->resetPath(true);
                t->resetMatrix(true);
            }
            QVERIFY2(leading.isEmpty() || coveredShare(t->GetPainterPath(), moved.map(leading)) > 0.75,
                     qPrintable(state + QLatin1Char('\n') + QString::fromStdWString(doc.ToFileXml())));
            // The canvas draws that glyph there: nearly all of it lies in
            // the text's outline (the program shapes its runs itself).
            if (after.isEmpty())
                continue;
            const double share = coveredShare(t->GetPainterPath(), moved.map(expected));
            const QRectF at = moved.mapRect(expected.boundingRect());
            QVERIFY2(share > 0.75, qPrintable(QStringLiteral("%1: %2% of the glyph at %3,%4 %5x%6 drawn\n%7")
                                                  .arg(state)
                                                  .arg(share * 100, 0, 'f', 0)
                                                  .arg(at.x())
                                                  .arg(at.y())
                                                  .arg(at.width())
                                                  .arg(at.height())
                                                  .arg(QString::fromStdWString(doc.ToFileXml()))));
        }
    }

    // Saved and opened again three times, a design shows what it showed
    // first: every leaf's outline where it was, and in every saved file
    // each text on a path, laid along its path as SVG lays it, where the
    // canvas showed it, the rest drawn by the reference renderer as the
    // original is.
    void reopenedThreeTimes_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("runs before and after a textPath") << "text-on-path-runs.svg";
        QTest::newRow("a path in a moved group, a path and its text in a turned one") << "text-on-path-spaces.svg";
        QTest::newRow("a path named without a hash") << "text-on-path-href.svg";
        QTest::newRow("blanks kept and trimmed in nested tspans") << "text-preserved-spaces.svg";
        QTest::newRow("a page in millimetres: a path among the definitions drawn by a use, a drawn one")
            << "text-on-path-mm.svg";
        QTest::newRow("blanks around a textPath inside a textPath, kept blanks before one")
            << "text-on-path-nested.svg";
        QTest::newRow("a path turned by its group and scaled unevenly, its text turned otherwise")
            << "text-on-path-transform-outside.svg";
        QTest::newRow("runs and tspans going on after a textPath") << "text-on-path-mixed.svg";
        QTest::newRow("runs after a textPath, before one and after it") << "text-on-path-after.svg";
    }
    void reopenedThreeTimes()
    {
        QFETCH(QString, file);
        const QByteArray svg = corpus(file);
        QVERIFY2(!svg.isEmpty(), qPrintable(file));
        CSVGDocument first;
        load(first, svg);
        const QVector<QRectF> boxes = leafBoxes(first);
        const QImage drawn = program(first, Area, QSize(kSheetPixels, kSheetPixels), kZoom, true);
        QVector<QRectF> along;
        for (CSVGElementShape* leaf : leaves(first))
            if (auto* text = dynamic_cast<CSVGElementText*>(leaf); text && text->textPathChild()) {
                QRectF box;
                for (const QPainterPath& glyph : text->onPathGlyphs())
                    box |= glyph.boundingRect();
                along << box;
            }
        const auto describe = [](const QRectF& r) {
            return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        };
        // The corpus's frame keeps the design where the file has it.
        const QVector<QRectF> laid = judgeTextOnPath(QString::fromUtf8(svg)).each;
        // Half a unit of the file's drawing, in points on a page in
        // millimetres (the judge and the layout lay glyphs of the file's
        // size along its path alike to that).
        QXmlStreamReader page(svg);
        page.readNextStartElement();
        const double near = 0.5 * judgedTransform(page, true).m11();
        QCOMPARE(along.size(), laid.size());
        for (int i = 0; i < laid.size(); ++i)
            QVERIFY2(nearRect(along[i], laid[i], near), qPrintable(QStringLiteral("glyphs on path %1 at %2, not %3")
                                                                       .arg(i)
                                                                       .arg(describe(along[i]), describe(laid[i]))));
        QString error, message;
        const QImage original = reference(standardPathData(svg), Area, error);
        QVERIFY2(!original.isNull(), qPrintable(error));
        std::wstring saved = first.ToFileXml();
        for (int generation = 1; generation <= 3; ++generation) {
            const QString text = QString::fromStdWString(saved);
            const QVector<QRectF> written = judgeTextOnPath(text).each;
            QCOMPARE(written.size(), along.size());
            for (int i = 0; i < along.size(); ++i)
                QVERIFY2(nearRect(written[i], along[i], near),
                         qPrintable(QStringLiteral("save %1 lays path %2 at %3, not %4\n%5")
                                        .arg(generation)
                                        .arg(i)
                                        .arg(describe(written[i]), describe(along[i]), text)));
            const QString name = QFileInfo(file).baseName() + QStringLiteral("-save-%1").arg(generation);
            const QImage rendered = reference(text.toUtf8(), Area, error);
            QVERIFY2(!rendered.isNull(), qPrintable(error));
            QVERIFY2(sameOutlines(original, rendered, Area, name, message), qPrintable(message));
            CSVGDocument next;
            next.LoadFromBuff(saved, QString());
            const QVector<QRectF> again = leafBoxes(next);
            QCOMPARE(again.size(), boxes.size());
            for (int i = 0; i < boxes.size(); ++i)
                QVERIFY2(nearRect(again[i], boxes[i], 0.01),
                         qPrintable(QStringLiteral("reopened %1 times, leaf %2 at %3, not %4")
                                        .arg(generation)
                                        .arg(i)
                                        .arg(describe(again[i]), describe(boxes[i]))));
            QVERIFY2(sameOutlines(drawn, program(next, Area, QSize(kSheetPixels, kSheetPixels), kZoom, true), Area,
                                  name + QStringLiteral("-reopened"), message),
                     qPrintable(message));
            saved = next.ToFileXml();
        }
    }

    // Text on a path names the path by the id the path is saved with.
    void textOnAPathFollowsItsPath()
    {
        CSVGDocument doc;
        load(doc, corpus(QStringLiteral("text-on-path.svg")));
        const QString saved = QString::fromStdWString(doc.ToFileXml());
        QXmlStreamReader xml(saved);
        QMap<QString, QString> dById;
        QString href;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            const QXmlStreamAttributes a = xml.attributes();
            if (xml.name() == QLatin1String("path"))
                dById.insert(a.value(QStringLiteral("id")).toString(), a.value(QStringLiteral("d")).toString());
            if (xml.name() == QLatin1String("textPath"))
                href = a.hasAttribute(QStringLiteral("xlink:href")) ? a.value(QStringLiteral("xlink:href")).toString()
                                                                    : a.value(QStringLiteral("href")).toString();
        }
        QVERIFY2(href.startsWith(QLatin1Char('#')), qPrintable(saved));
        QVERIFY2(dById.contains(href.mid(1)), qPrintable(saved));
        const QRectF box = global.SVGFontStringToPath(dById.value(href.mid(1)).toStdWString()).boundingRect();
        QVERIFY2(
            nearRect(box, QRectF(20, 60, 160, 60), 0.5),
            qPrintable(QStringLiteral("%1,%2 %3x%4").arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())));
    }

    // A picture's traced outline is saved in SVG's path syntax.
    void pictureOutlinesAreSvgPathData()
    {
        CSVGDocument doc;
        load(doc, corpus(QStringLiteral("image-geometry.svg")));
        QXmlStreamReader xml(QString::fromStdWString(doc.ToFileXml()));
        int outlines = 0;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement() || xml.name() != QLatin1String("image"))
                continue;
            const QString d = xml.attributes().value(QStringLiteral("d")).toString();
            if (d.isEmpty())
                continue;
            ++outlines;
            QVERIFY2(!d.contains(QLatin1Char(';')), qPrintable(d));
            QVERIFY2(!global.SVGFontStringToPath(d.toStdWString()).isEmpty(), qPrintable(d));
        }
        QVERIFY(outlines > 0);
    }

    void writtenBeforeKeepsItsPlacement()
    {
        // A text written with its runs: its glyphs' box started at the
        // translation of its transform, and it holds one run.
        CSVGDocument text;
        load(text, corpus(QStringLiteral("old-text-runs.svg")));
        CSVGElementText* words = nullptr;
        for (CSVGElementShape* leaf : leaves(text))
            if (leaf->getNodeType() == SVGNode::Text)
                words = dynamic_cast<CSVGElementText*>(leaf);
        QVERIFY(words);
        const QRectF box = words->GetPainterPath().boundingRect();
        QVERIFY2(qAbs(box.x() - 80) < 0.01 && qAbs(box.y() - 30) < 0.01,
                 qPrintable(QStringLiteral("%1,%2").arg(box.x()).arg(box.y())));
        QCOMPARE(words->GetTextContentArray().size(), 1);
        QCOMPARE(QString::fromStdWString(words->getNodeValue()), QStringLiteral("Hello"));
        QCOMPARE(QString::fromStdWString(words->getAttribute(L"name")), QStringLiteral("Hello"));

        // A picture written with the box it was imported with was drawn by its
        // transform alone, at its own size.
        CSVGDocument picture;
        load(picture, corpus(QStringLiteral("old-image-box.svg")));
        CSVGElementShape* image = nullptr;
        for (CSVGElementShape* leaf : leaves(picture))
            if (leaf->getNodeType() == SVGNode::Image)
                image = leaf;
        QVERIFY(image);
        QCOMPARE(image->GetPainterPath().boundingRect(), QRectF(30, 60, 40, 20));
    }
    // An upload (the document's road of the upload page's Confirm) brings
    // the gradients and patterns its shapes paint with into the design,
    // with what they name, under ids of the design's own: two uploads of
    // the same file keep both fills, the canvas paints them as the file
    // does where the uploads placed them (moved, and scaled where the file
    // is larger than its kind may be), the saved file defines every paint
    // server it names and paints as the canvas does (its design moved to
    // the origin with its paint in user space: a gradient and a pattern in
    // user space, a gradient in the units of the shape's box), the file
    // reopened paints so again, and saving twice, or opening the saved file
    // and saving it again, writes the same file.
    void uploadsBringTheirPaint_data()
    {
        QTest::addColumn<QByteArray>("svg");
        QTest::addColumn<int>("type");
        QTest::addColumn<QRectF>("content");
        const QByteArray file = corpus(QStringLiteral("upload-paint.svg"));
        QTest::newRow("an upload, moved") << file << int(MaterialType_UserSvg) << QRectF(20, 20, 150, 150);
        // Four times the file's size: over the side a shape may have, the
        // drawing comes scaled down to it.
        QByteArray large = file;
        large.replace("<rect x=\"20\"", "<g transform=\"scale(4)\"><rect x=\"20\"").replace("</svg>", "</g></svg>");
        QTest::newRow("a shape, moved and scaled") << large << int(MaterialType_Shape) << QRectF(80, 80, 600, 600);
    }

    void uploadsBringTheirPaint()
    {
        QFETCH(QByteArray, svg);
        QFETCH(int, type);
        QFETCH(QRectF, content);
        QVERIFY(svg.contains("</g></svg>") == (type == MaterialType_Shape));
        CSVGDocument doc;
        for (int i = 0; i < 2; ++i) {
            doc.LoadSVGBuff(QString::fromUtf8(svg).toStdWString(), QStringLiteral("paint"), {}, {},
                            static_cast<MaterialType>(type), 0);
            QVERIFY(testsupport::waitUntil([&] { return !doc.isBusy(); }));
        }
        std::set<std::wstring> servers;
        for (CSVGElementShape* leaf : leaves(doc)) {
            const std::wstring id = global.UrlStringGetId(leaf->getAttribute(L"fill"));
            CSVGElement* server = doc.getElementById(id);
            QVERIFY2(server, qPrintable(QString::fromStdWString(id)));
            const unsigned short kind = server->getNodeType();
            QVERIFY(kind == SVGNode::LinearGradient || kind == SVGNode::Pattern);
            servers.insert(id);
        }
        QCOMPARE(int(servers.size()), 6);
        // The canvas draws what its grid files: none of the shapes a
        // pattern's tile is made of, which are drawn only into the tile.
        for (AreaManager* cell : doc.areaList())
            for (const auto& entry : cell->m_shapes)
                for (CSVGElement* up = entry.second ? entry.second->getParentNode() : nullptr; up;
                     up = up->getParentNode())
                    QVERIFY2(up->getNodeType() != SVGNode::Defs && up->getNodeType() != SVGNode::Pattern,
                             qPrintable(QString::fromStdWString(entry.second->getTagName())
                                        + QStringLiteral(" of the definitions filed to be drawn on the canvas")));

        // The file's content where each upload placed it, drawn by the
        // reference renderer in the design's coordinates (from the corner
        // of the design).
        std::vector<QRectF> placed;
        QRectF design;
        for (CSVGElement* child : doc.GetRootSVGElement()->childList())
            if (child && child->IsShape()) {
                placed.push_back(static_cast<CSVGElementShape*>(child)->getRect());
                design |= placed.back();
            }
        QCOMPARE(int(placed.size()), 2);
        // Placed away from the origin, and scaled where the file is large.
        QVERIFY(design.left() > 100 && design.top() > 100);
        const double scale = placed.front().width() / content.width();
        QVERIFY(type == MaterialType_Shape ? scale < 0.6 : qFuzzyCompare(scale, 1.0));
        const QString saved = QString::fromStdWString(doc.ToFileXml());
        const QString file = QString::fromUtf8(svg);
        const int pageStart = saved.indexOf(QLatin1String("<svg"));
        QString expected = saved.left(saved.indexOf(QLatin1Char('>'), pageStart) + 1);
        const int inner = file.indexOf(QLatin1Char('>'), file.indexOf(QLatin1String("<svg"))) + 1;
        const QString body = file.mid(inner, file.lastIndexOf(QLatin1String("</svg>")) - inner);
        for (const QRectF& r : placed) {
            const QPointF shift = r.topLeft() - design.topLeft() - scale * content.topLeft();
            expected +=
                QStringLiteral("<g transform=\"matrix(%1 0 0 %1 %2 %3)\">").arg(scale).arg(shift.x()).arg(shift.y())
                + body + QStringLiteral("</g>");
        }
        expected += QStringLiteral("</svg>");
        QString error;
        const QImage reference = painted(expected.toUtf8(), error);
        QVERIFY2(!reference.isNull(), qPrintable(error));

        // Every paint server the saved file names, it defines.
        const QRegularExpression named(QStringLiteral("url\\(#([^)]+)\\)"));
        for (auto it = named.globalMatch(saved); it.hasNext();) {
            const QString id = it.next().captured(1);
            QVERIFY2(saved.contains(QStringLiteral("id=\"%1\"").arg(id)), qPrintable(id));
        }

        // Each colour of the file lies where the reference has it, and (in
        // a drawing of the reference renderer: the canvas draws the cut
        // lines over the shapes) the reference's where the drawing has it.
        const int w = reference.width(), h = reference.height();
        const auto paintsAsTheReference = [&](const QImage& drawing, const QString& what, bool whole) {
            QString failed;
            for (const QColor& colour : {QColor(Qt::blue), QColor(Qt::yellow), QColor(Qt::red), QColor(0, 0x80, 0),
                                         QColor(Qt::magenta), QColor(Qt::cyan)}) {
                const std::vector<bool> drawn = ofColour(drawing, colour), shown = ofColour(reference, colour);
                const int count = int(std::count(drawn.begin(), drawn.end(), true));
                QPoint first, missed;
                const int stray = strayInk(drawn, shown, w, h, first);
                const int missing = whole ? strayInk(shown, drawn, w, h, missed) : 0;
                if (count < 100 || stray || missing)
                    failed += QStringLiteral(
                                  "%1 %2: %3 pixels drawn, %4 away from the reference's (first at %5,%6), "
                                  "%7 of the reference's missing (first at %8,%9)\n")
                                  .arg(what, colour.name())
                                  .arg(count)
                                  .arg(stray)
                                  .arg(first.x())
                                  .arg(first.y())
                                  .arg(missing)
                                  .arg(missed.x())
                                  .arg(missed.y());
            }
            if (!failed.isEmpty()) {
                const QString base = QDir::temp().filePath(QStringLiteral("dorvik-upload-paint-"));
                drawing.save(base + what + QStringLiteral(".png"));
                reference.save(base + QStringLiteral("reference.png"));
                failed += QStringLiteral("drawings kept as %1*.png\n").arg(base);
            }
            return failed;
        };
        QString failed =
            paintsAsTheReference(canvasFrom(doc, reference.size(), design.topLeft()), QStringLiteral("canvas"), false);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));

        // The saved file, drawn by the reference renderer, paints as the
        // canvas does; so does the canvas of the file reopened (its design
        // at the origin as saved).
        const QImage file0 = painted(saved.toUtf8(), error);
        QVERIFY2(!file0.isNull(), qPrintable(error));
        failed = paintsAsTheReference(file0, QStringLiteral("saved"), true);
        QVERIFY2(failed.isEmpty(), qPrintable(failed + saved));
        CSVGDocument reopened;
        reopened.LoadFromBuff(saved.toStdWString(), QString());
        failed =
            paintsAsTheReference(canvasFrom(reopened, reference.size(), QPointF()), QStringLiteral("reopened"), false);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));

        // Saved twice: the same file; opened and saved, and that opened and
        // saved again: the same file (with the ids a load gives anew), which
        // paints as the first.
        QCOMPARE(QString::fromStdWString(doc.ToFileXml()), saved);
        const std::wstring again = reopened.ToFileXml();
        CSVGDocument third;
        third.LoadFromBuff(again, QString());
        QCOMPARE(canonical(third.ToFileXml()), canonical(again));
        const QImage file1 = painted(QString::fromStdWString(again).toUtf8(), error);
        QVERIFY2(!file1.isNull(), qPrintable(error));
        failed = paintsAsTheReference(file1, QStringLiteral("saved again"), true);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
    }
};

DORVIK_TEST_MAIN(TestSvgImportCorpus)
#include "tst_svg_import_corpus.moc"
