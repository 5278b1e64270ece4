// A text whose runs differ (in colour, size, face or place) through the
// project document: brought in as a user's SVG, written as a project, read
// back and built again, twice; each generation paints what the first
// painted, colour by colour. The project holds such a text as one text node
// a run, grouped, each in its run's colour; the picture the project is shown
// by paints the runs in their colours too.

#include "TestSupport.h"

#include "../painted_design.h"
#include "../project_reopen.h"
#include "parse_fixtures.h"

#include "CSVGParse/ElementNodeConverter.h"
#include "CSVGParse/ProjectNodes.h"
#include "SVGDocument/SVGDocument.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QFile>
#include <QPainter>
#include <QSet>
#include <QSignalSpy>

namespace {

// A user's SVG of one text (`body`, in the font shipped with the tests) and
// what is `beside` it.
std::wstring userSvg(const QString& body, const QString& beside = QString())
{
    return QStringLiteral(
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"160\" height=\"80\" "
               "viewBox=\"0 0 160 80\"><text style=\"font-family:'%1';font-size:16px;fill:#202020\" %2</text>"
               "%3</svg>")
        .arg(testFontFamily(), body, beside)
        .toStdWString();
}

using projectfx::reopen;
using projectfx::settled;

// Two runs, blue and red, in one line.
const char* const kTwoColours =
    "x=\"10\" y=\"40\"><tspan style=\"fill:#0000ff\">Blue</tspan> <tspan style=\"fill:#ff0000\">Red</tspan>";

// A user's SVG brought in as an upload, and the picture of what it painted
// then that later generations are compared with.
struct FirstGeneration {
    CSVGDocument design;
    QRectF frame;
    QImage picture;
    QString why;

    bool bringIn(const std::wstring& svg)
    {
        design.LoadSVGBuff(svg, QStringLiteral("runs"), {}, {}, MaterialType_UserSvg, 0);
        return settled(design);
    }
    // The picture of what the design paints now; the colours it shows.
    int takePicture()
    {
        const QList<painted::Fill> drawn = painted::fills(design);
        frame = painted::frameOf(drawn);
        picture = painted::picture(drawn, frame);
        return painted::colours(picture).size();
    }
    // Whether `later` paints what the picture shows (`why` tells what not).
    bool paintedAgainBy(CSVGDocument& later)
    {
        return painted::samePicture(picture, painted::picture(painted::fills(later), frame), why);
    }
};

// The colour and characters of each text node, at any depth.
QStringList textNodes(const QJsonArray& contents)
{
    QStringList texts;
    for (const QJsonValue& value : contents) {
        const QJsonObject node = value.toObject();
        if (node.value("type").toString() == QLatin1String("Text")) {
            texts << node.value("textInfo").toObject().value("text").toString() + QLatin1Char(' ')
                         + node.value("materialColor").toString();
        }
        texts += textNodes(node.value("groupInfo").toObject().value("contents").toArray());
    }
    return texts;
}

// The shapes of a design that draw (not groups), in drawing order.
void collectDrawn(CSVGElement* e, QList<CSVGElementShape*>& out)
{
    if (!e || !e->IsShape())
        return;
    if (e->IsGroup() || e->getNodeType() == SVGNode::Svg) {
        for (CSVGElement* child : e->childList())
            collectDrawn(child, out);
        return;
    }
    out.append(static_cast<CSVGElementShape*>(e));
}

QList<CSVGElementShape*> drawnShapes(CSVGDocument& design)
{
    QList<CSVGElementShape*> out;
    collectDrawn(design.GetRootSVGElement(), out);
    return out;
}

// What one shape paints as the canvas draws it, `frame` twice enlarged.
QImage drawing(CSVGElementShape* shape, const QRectF& frame)
{
    constexpr double kZoom = 2.0;
    QImage image((frame.size() * kZoom).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(kZoom, kZoom);
    painter.translate(-frame.topLeft());
    CSVGMatrix zoom;
    zoom.a = static_cast<float>(kZoom);
    zoom.d = static_cast<float>(kZoom);
    shape->Draw(&painter, &zoom);
    return image;
}

// The share of the pixels of two drawings that differ by more than a
// little in any channel, and how many colours `image` shows.
double differing(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.isNull())
        return 1.0;
    qint64 off = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            if (qAbs(p.red() - q.red()) > 24 || qAbs(p.green() - q.green()) > 24 || qAbs(p.blue() - q.blue()) > 24)
                ++off;
        }
    return double(off) / (double(a.width()) * a.height());
}

int colourCount(const QImage& image)
{
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            seen.insert(image.pixel(x, y) & 0xf0f0f0);
    return seen.size();
}

// The colour a shape's brush gives "materialColor", as it always did.
QString materialColourOf(CSVGElementShape* shape)
{
    return shape->GetSingleBrush().color().name().mid(1);
}

QByteArray paintFixture(const QString& name = QStringLiteral("upload-paint.svg"))
{
    QFile file(testsupport::sourcePath(QStringLiteral("tests/data/svg/") + name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The shape nodes of a project's contents, at any depth.
void shapeNodes(const QJsonArray& contents, QList<QJsonObject>& out)
{
    for (const QJsonValue& value : contents) {
        const QJsonObject node = value.toObject();
        if (node.value("type").toString() == QLatin1String("Shape"))
            out.append(node);
        shapeNodes(node.value("groupInfo").toObject().value("contents").toArray(), out);
    }
}

// The project without the field: as a project saved before it existed.
QJsonArray withoutPaint(const QJsonArray& contents)
{
    QJsonArray out;
    for (const QJsonValue& value : contents) {
        QJsonObject node = value.toObject();
        node.remove(QStringLiteral("fillPaint"));
        QJsonObject group = node.value("groupInfo").toObject();
        if (group.contains(QStringLiteral("contents"))) {
            group.insert(QStringLiteral("contents"), withoutPaint(group.value("contents").toArray()));
            node.insert(QStringLiteral("groupInfo"), group);
        }
        out.append(node);
    }
    return out;
}

}  // namespace

class TestTextRunsProject : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(!testFontFamily().isEmpty()); }

    void runsPaintAsTheyDidThroughTwoReopens_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("two colours in one line") << kTwoColours << QStringList{"Blue 0000ff", "Red ff0000"};
        QTest::newRow("sizes and a bold run")
            << "x=\"10\" y=\"40\">Small <tspan style=\"font-size:26px;fill:#008000\">Big</tspan> "
               "<tspan style=\"font-weight:bold;fill:#800080\">Bold</tspan>"
            << QStringList{"Big 008000", "Bold 800080", "Small  202020"};
        QTest::newRow("a raised run")
            << "x=\"10\" y=\"50\">E=mc<tspan baseline-shift=\"super\" style=\"font-size:10px;fill:#ff0000\">2</tspan>"
            << QStringList{"2 ff0000", "E=mc 202020"};
        QTest::newRow("runs moved by dx and dy")
            << "x=\"10\" y=\"40\">A<tspan dx=\"12\" dy=\"-8\" style=\"fill:#0000ff\">B</tspan><tspan dy=\"16\" "
               "style=\"fill:#ff0000\">C</tspan>"
            << QStringList{"A 202020", "B 0000ff", "C ff0000"};
        QTest::newRow("lines of runs")
            << "><tspan x=\"10\" y=\"30\">One </tspan><tspan style=\"fill:#ff0000\">red</tspan><tspan x=\"10\" "
               "y=\"60\" style=\"fill:#0000ff\">Two </tspan><tspan style=\"fill:#00a000\">green</tspan>"
            << QStringList{"One  202020", "Two  0000ff", "green 00a000", "red ff0000"};
        // As drawing programs write lines of runs: the runs inside the lines.
        QTest::newRow("runs inside lines")
            << "><tspan x=\"10\" y=\"30\">One <tspan style=\"fill:#ff0000\">red</tspan></tspan><tspan x=\"10\" "
               "y=\"60\" style=\"fill:#0000ff\">Two <tspan style=\"fill:#00a000\">green</tspan></tspan>"
            << QStringList{"One  202020", "Two  0000ff", "green 00a000", "red ff0000"};
        // Lines of one colour each become texts of their own as they come in.
        QTest::newRow("lines in colours of their own")
            << "><tspan x=\"10\" y=\"30\" style=\"fill:#ff0000\">Top</tspan><tspan x=\"10\" y=\"60\" "
               "style=\"fill:#0000ff\">Bottom</tspan>"
            << QStringList{"Bottom 0000ff", "Top ff0000"};
        QTest::newRow("a turned text")
            << "x=\"10\" y=\"40\" transform=\"rotate(25 40 40)\"><tspan style=\"fill:#0000ff\">Blue</tspan> <tspan "
               "style=\"font-size:24px;fill:#ff0000\">Red</tspan>"
            << QStringList{"Blue 0000ff", "Red ff0000"};
        QTest::newRow("a scaled and skewed text")
            << "x=\"10\" y=\"40\" transform=\"matrix(1.5,0,0.3,0.8,0,0)\"><tspan style=\"fill:#0000ff\">Blue</tspan> "
               "<tspan style=\"fill:#ff0000\">Red</tspan>"
            << QStringList{"Blue 0000ff", "Red ff0000"};
    }

    void runsPaintAsTheyDidThroughTwoReopens()
    {
        QFETCH(QString, body);
        QFETCH(QStringList, texts);
        FirstGeneration first;
        QVERIFY(first.bringIn(userSvg(body)));
        // The fixture shows its runs in colours of their own.
        QCOMPARE(first.takePicture(), texts.size());

        CSVGDocument second;
        QByteArray json;
        QVERIFY(reopen(first.design, second, json));
        QVERIFY2(first.paintedAgainBy(second), qPrintable(QStringLiteral("reopened: ") + first.why));
        QStringList written = textNodes(QJsonDocument::fromJson(json).object().value("contents").toArray());
        written.sort();
        QCOMPARE(written, texts);

        // What was reopened is saved and reopened as it is.
        CSVGDocument third;
        QVERIFY(reopen(second, third, json));
        QVERIFY2(first.paintedAgainBy(third), qPrintable(QStringLiteral("reopened twice: ") + first.why));
    }

    // The uploads' shapes (a gradient in user space, a pattern, a gradient
    // in the units of the box; a pattern whose tiles are painted with a
    // pattern and a gradient) through the project: each draws as it did,
    // its paint servers among the design's definitions under ids of its
    // own; "materialColor" stays the colour of the brush.
    void paintedShapesDrawAsBeforeThroughAReopen_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("shapes");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("serverType");
        QTest::newRow("gradient in user space") << "upload-paint.svg" << 3 << 0 << int(SVGNode::LinearGradient);
        QTest::newRow("pattern") << "upload-paint.svg" << 3 << 1 << int(SVGNode::Pattern);
        QTest::newRow("gradient in box units") << "upload-paint.svg" << 3 << 2 << int(SVGNode::LinearGradient);
        QTest::newRow("pattern beside one whose tiles paint with a pattern and a gradient")
            << "upload-nested-pattern.svg" << 2 << 0 << int(SVGNode::Pattern);
        QTest::newRow("pattern whose tiles paint with a pattern and a gradient")
            << "upload-nested-pattern.svg" << 2 << 1 << int(SVGNode::Pattern);
        // The paint of the shapes after it, read in when the project opens,
        // holds ids the opening before made, which this one gave the
        // pattern of this shape already.
        QTest::newRow("pattern among gradients, nested patterns, context paint and a symbol")
            << "upload-paint-sampler.svg" << 5 << 1 << int(SVGNode::Pattern);
    }

    void paintedShapesDrawAsBeforeThroughAReopen()
    {
        QFETCH(QString, file);
        QFETCH(int, shapes);
        QFETCH(int, index);
        QFETCH(int, serverType);
        const QByteArray svg = paintFixture(file);
        QVERIFY(!svg.isEmpty());
        FirstGeneration first;
        QVERIFY(first.bringIn(QString::fromUtf8(svg).toStdWString()));
        const QList<CSVGElementShape*> before = drawnShapes(first.design);
        QCOMPARE(before.size(), shapes);
        const QRectF frame = before.at(index)->GetPainterPath().boundingRect().adjusted(-4, -4, 4, 4);
        const QImage was = drawing(before.at(index), frame);
        // Painted, not one colour.
        QVERIFY(colourCount(was) > 3);

        CSVGDocument second;
        QByteArray json;
        QVERIFY(reopen(first.design, second, json));
        QList<QJsonObject> nodes;
        shapeNodes(QJsonDocument::fromJson(json).object().value("contents").toArray(), nodes);
        QCOMPARE(nodes.size(), shapes);
        QVERIFY(nodes.at(index).value("fillPaint").toString().contains(QLatin1String("<defs>")));
        QCOMPARE(nodes.at(index).value("materialColor").toString(), materialColourOf(before.at(index)));

        const QList<CSVGElementShape*> after = drawnShapes(second);
        QCOMPARE(after.size(), shapes);
        CSVGElementShape* shape = after.at(index);
        QCOMPARE(shape->getAttribute(kProjectPaintAttribute), std::wstring());
        CSVGElement* server = second.getElementById(global.UrlStringGetId(shape->getAttribute(L"fill")));
        QVERIFY2(server, qPrintable(QString::fromStdWString(shape->getAttribute(L"fill")) + QLatin1Char(' ')
                                    + nodes.at(index).value("fillPaint").toString()));
        for (CSVGElement* up = server->getParentNode();; up = up->getParentNode()) {
            QVERIFY2(up, "the paint server is not in the design's definitions");
            if (up->getNodeType() == SVGNode::Defs)
                break;
        }
        QCOMPARE(int(server->getNodeType()), serverType);
        const double off = differing(was, drawing(shape, frame));
        QVERIFY2(off < 0.02, qPrintable(QStringLiteral("%1 of the pixels differ").arg(off)));

        // Saved and reopened again: still as it was.
        CSVGDocument third;
        QVERIFY(reopen(second, third, json));
        const QList<CSVGElementShape*> again = drawnShapes(third);
        QCOMPARE(again.size(), shapes);
        const double offAgain = differing(was, drawing(again.at(index), frame));
        QVERIFY2(offAgain < 0.02, qPrintable(QStringLiteral("twice: %1 of the pixels differ").arg(offAgain)));
    }

    // A project written without the field reads as it always did: the
    // shapes filled with their "materialColor" alone.
    void aProjectWithoutPaintReadsAsBefore()
    {
        FirstGeneration first;
        QVERIFY(first.bringIn(QString::fromUtf8(paintFixture()).toStdWString()));
        const QByteArray json = ElementNodeConverter::projectDocument(QStringLiteral("old"), QPoint(), 1.0f,
                                                                      first.design.getCanvasELementData());
        QJsonObject project = QJsonDocument::fromJson(json).object();
        project.insert(QStringLiteral("contents"), withoutPaint(project.value("contents").toArray()));
        ProjectJsonInfo info;
        QList<QSharedPointer<Node_JSON>> nodes;
        QVERIFY(ProjectJson::readProject(QJsonDocument(project).toJson(QJsonDocument::Compact), info, nodes,
                                         ProjectJson::ReadOptions()));
        CSVGDocument old;
        QSignalSpy loaded(&old, &CSVGDocument::sig_loadSVGSuccess);
        old.addProjectData(nodes, info, false, true);
        QVERIFY(testsupport::waitForSignal(loaded) && settled(old));
        const QList<CSVGElementShape*> shapes = drawnShapes(old);
        QCOMPARE(shapes.size(), 3);
        for (CSVGElementShape* shape : shapes) {
            QCOMPARE(QString::fromStdWString(shape->getAttribute(L"fill")).toLower(), QStringLiteral("#000000"));
            QVERIFY(shape->HasSingleBrush());
            QCOMPARE(shape->GetSingleBrush().color(), QColor(Qt::black));
        }
    }

    // In one upload with a shape: the text of runs inside the upload's group.
    void runsBesideAShapeThroughAReopen()
    {
        FirstGeneration first;
        QVERIFY(first.bringIn(
            userSvg(kTwoColours, "<rect x=\"100\" y=\"10\" width=\"30\" height=\"20\" style=\"fill:#00c0c0\"/>")));
        QCOMPARE(first.takePicture(), 3);
        CSVGDocument second;
        QByteArray json;
        QVERIFY(reopen(first.design, second, json));
        QVERIFY2(first.paintedAgainBy(second), qPrintable(QStringLiteral("reopened: ") + first.why));
    }

    // Turned and moved on the canvas, then saved: reopened where it was.
    void runsTurnedOnTheCanvasThroughAReopen()
    {
        FirstGeneration first;
        QVERIFY(first.bringIn(userSvg(kTwoColours)));
        CSVGElementShape* text = nullptr;
        for (CSVGElement* child : first.design.GetRootSVGElement()->childList())
            if (child && child->getNodeType() == SVGNode::Text)
                text = static_cast<CSVGElementShape*>(child);
        QVERIFY(text);
        const QPointF centre = text->getCenter();
        first.design.RotateG(
            QTransform().translate(centre.x(), centre.y()).rotate(30).translate(-centre.x(), -centre.y()), text, 30,
            false);
        first.design.TranslateG(QTransform::fromTranslate(40, 25), text, false);
        QCOMPARE(first.takePicture(), 2);
        CSVGDocument second;
        QByteArray json;
        QVERIFY(reopen(first.design, second, json));
        QVERIFY2(first.paintedAgainBy(second), qPrintable(QStringLiteral("reopened: ") + first.why));
        CSVGDocument third;
        QVERIFY(reopen(second, third, json));
        QVERIFY2(first.paintedAgainBy(third), qPrintable(QStringLiteral("reopened twice: ") + first.why));
    }

    // The picture of the design a saved project is shown by paints each run
    // in its colour.
    void thePictureOfTheDesignShowsTheRunsColours()
    {
        FirstGeneration first;
        QVERIFY(first.bringIn(userSvg(kTwoColours)));
        const QImage picture = first.design.SaveElementImage(450, 450);
        int blue = 0;
        int red = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QColor pixel = picture.pixelColor(x, y);
                blue += pixel == QColor(0, 0, 255) ? 1 : 0;
                red += pixel == QColor(255, 0, 0) ? 1 : 0;
            }
        QVERIFY2(blue > 100 && red > 100, qPrintable(QStringLiteral("%1 blue and %2 red pixels").arg(blue).arg(red)));
    }
};

DORVIK_TEST_GUI_MAIN(TestTextRunsProject)
#include "tst_text_runs_project.moc"
