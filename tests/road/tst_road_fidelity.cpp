// What the program itself offers a user is cut as the canvas draws it, on
// K7, K8 and K9: the sample project of the home page (the gift tag cut with
// its hole in place, once unchanged and once with its heart and star welded
// and turned by 30 degrees), a file's squares with three of them welded in
// the layer panel and a text of three runs (in one colour and in three),
// each cut the same again after a save and a reopen, every shape and phrase
// of the library beside the canvas on one mat (the phrases in the built-in
// default font, whose glyphs come from the font file the program ships), and
// pictures of 1,500 and 4,000 pixels placed on the canvas and cut out around
// their print.
// Pictures on either side of the tracer's 2,000-pixel working size keep
// their whole outline on the roads into the design: through Upload as a
// single layer, and as a flat image with the file chosen or dropped on the
// upload page.
//
// What each machine received is read back into outlines and compared with
// the canvas: every outline once, each piece in place (a hole inside the
// piece it belongs to; the mat layout may give a piece a quarter turn to fit
// the mat), within the blade's compensation. The make page's mat
// pictures (the records its mat canvas, thumbnails and previews draw) are
// compared with the same cut.

#include "TestSupport.h"

#include "RoadApp.h"
#include "RoadGeometry.h"
#include "RoadPrint.h"
#include "road_design_file.h"

#include "AppConstants.h"
#include "CanvasToolBar.h"
#include "EditorFileDialogs.h"
#include "JxPath.h"
#include "JxPushButton.h"
#include "JxToolMenu.h"
#include "LineEdit.h"
#include "LayerCtrlFrame.h"
#include "LayerCtrlFrameItem.h"
#include "SVGGlobal.h"
#include "SVGMatrix.h"
#include "SimulatedK7.h"
#include "SimulatedTaggedCutter.h"
#include "ToolBarItem.h"
#include "jxmainwindow.h"
#include "makepagewindow.h"
#include "matersetwidget.h"
#include "editorview.h"
#include "view_mainwindow.h"
#include "WindowTabButton.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QAbstractButton>
#include <QWebEngineView>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

// The blade leaves an outline by its compensation: the swivel arcs (0.5 mm)
// and the corner overcut (up to 0.6 mm) widen a box by up to 1.1 mm a side,
// the closing overlap or gap is up to 0.6 mm; boxes and closing are compared
// within half a millimetre beyond that.
constexpr double kBladeMm = 1.1;
constexpr double kToleranceMm = 0.5 + kBladeMm;
constexpr double kCloseUnits = (0.5 + 0.6) * road::kUnitsPerMm;

QString readyMessageOf(const QString& family)
{
    return family == QLatin1String("K7") ? QStringLiteral("onSwitchTool")
                                         : QStringLiteral("materPbClickedCheckSuccess");
}

// The canvas records whose id is one of the ids.
QList<STRUCT_ELEMENT_DATA> recordsWithIds(const QList<STRUCT_ELEMENT_DATA>& records, const QStringList& ids)
{
    QList<STRUCT_ELEMENT_DATA> found;
    for (const STRUCT_ELEMENT_DATA& record : records)
        if (ids.contains(record.attrs.value(QStringLiteral("id"))))
            found << record;
    return found;
}

// The id of the canvas record whose "layer-id" (the id its file gave it) is `fileId`.
QString idOfFileElement(const QList<STRUCT_ELEMENT_DATA>& records, const QString& fileId)
{
    for (const STRUCT_ELEMENT_DATA& record : records)
        if (record.attrs.value(QStringLiteral("layer-id")) == fileId)
            return record.attrs.value(QStringLiteral("id"));
    return QString();
}

// One mat of a job: the card's elements as the make page holds them, and
// the PLT text the machine received for it.
struct CutMat {
    QMap<int, ELEMENT_INFO> elements;
    QByteArray received;
};

// The default font the program ships (the file its design window registers).
QString bundledDefaultFont()
{
    const QDir folder(Jxen::JxPath::getAppResPath() + DefaultFontStorageDir);
    const QStringList files = folder.entryList(QDir::Files);
    return files.isEmpty() ? QString() : folder.filePath(files.first());
}

// The glyph outlines of a one-line text in the font file, in the canvas's
// units: each glyph at the text's pixel size, advanced by the glyphs before
// it. Grouped as the text's own outlines, so only their places relative to
// each other count.
QList<road::Outline> fontFileOutlines(const STRUCT_ELEMENT_DATA& text, const QString& fontFile)
{
    const double size = text.attrs.value(QStringLiteral("font-size")).remove(QRegularExpression("[^0-9.]")).toDouble();
    const QRawFont font(fontFile, std::round(size));
    QVector<quint32> glyphs = font.glyphIndexesForString(text.text);
    const QVector<QPointF> advances = font.advancesForGlyphIndexes(glyphs);
    QPainterPath path;
    QPointF pen;
    for (int i = 0; i < glyphs.size(); ++i) {
        path.addPath(font.pathForGlyph(glyphs.at(i)).translated(pen));
        pen += advances.value(i);
    }
    const double toMm = 1.0 / road::kCanvasUnitsPerMm;
    return road::outlinesOf(QTransform::fromScale(toMm, toMm).map(path),
                            text.attrs.value(QStringLiteral("id")) + QStringLiteral(" in the font file"));
}

// A side x side picture, transparent but for an opaque ink block over a
// quarter of it (half its width, a quarter of its height) and a notch cut
// out of the block's right half, as PNG data.
QByteArray inkPicture(int side)
{
    QImage picture(side, side, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.fillRect(QRectF(side * 0.25, side * 0.25, side * 0.5, side * 0.25), QColor(32, 80, 192));
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.fillRect(QRectF(side * 0.55, side * 0.35, side * 0.1, side * 0.15), Qt::transparent);
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return png;
}

// Where the canvas draws a picture's opaque pixels (alpha 128 and more): the
// box of them in the picture, under the picture's transform, in canvas units.
QRectF drawnOpaqueBox(const STRUCT_ELEMENT_DATA& picture)
{
    const QImage image = picture.image.convertToFormat(QImage::Format_ARGB32);
    QRect opaque;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) >= 128)
                opaque |= QRect(x, y, 1, 1);
    }
    CSVGMatrix matrix;
    matrix.setText(picture.attrs.value(QStringLiteral("transform")).toStdWString());
    return global.SVGMatrixToQTransform(matrix).mapRect(QRectF(opaque));
}

// The ink of a picture of that size, in its pixels: on a picture at least
// twice as wide as high (or high as wide) a line of letters along it, each
// a block with a hole; on any other a drawing (a frame around a hole, a disc
// in the hole).
QPainterPath inkOf(const QSize& size)
{
    QPainterPath ink;
    ink.setFillRule(Qt::OddEvenFill);
    const bool along = size.width() >= 2 * size.height();
    const bool across = size.height() >= 2 * size.width();
    if (along || across) {
        const double line = along ? size.height() : size.width();
        const double length = along ? size.width() : size.height();
        for (double at = 0.2 * line; at + 0.6 * line <= length - 0.2 * line; at += 0.9 * line) {
            const QRectF letter(at, 0.2 * line, 0.6 * line, 0.6 * line);
            const QRectF hole(at + 0.2 * line, 0.4 * line, 0.2 * line, 0.2 * line);
            const QTransform place = along ? QTransform() : QTransform(0, 1, 1, 0, 0, 0);
            ink.addRect(place.mapRect(letter));
            ink.addRect(place.mapRect(hole));
        }
        return ink;
    }
    const QRectF frame(0.15 * size.width(), 0.15 * size.height(), 0.7 * size.width(), 0.7 * size.height());
    ink.addRect(frame);
    ink.addRect(frame.adjusted(0.1 * size.width(), 0.1 * size.height(), -0.1 * size.width(), -0.1 * size.height()));
    ink.addEllipse(frame.center(), 0.15 * size.width(), 0.15 * size.height());
    return ink;
}

// The picture: the ink in black on opaque white, without smoothing.
QImage inkOnWhite(const QSize& size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillPath(inkOf(size), Qt::black);
    painter.end();
    return picture;
}

// The outlines of a path given in canvas units, in plotter units.
QList<road::Outline> canvasPathOutlines(const QPainterPath& path, const QString& name)
{
    const double toMm = 1.0 / road::kCanvasUnitsPerMm;
    return road::outlinesOf(QTransform::fromScale(toMm, toMm).map(path), name);
}

// ---- Pictures beyond the tracer's working size ------------------------------------------------

// The ink of a picture of that size, in its pixels: two bands from corner to
// corner and a ring about the centre, so that the ink reaches all four
// corners (an outline of a part of the picture leaves a corner out).
QPainterPath cornerToCornerInk(const QSize& size)
{
    const double w = size.width();
    const double h = size.height();
    const double line = 0.05 * std::min(w, h);
    QPainterPath down;
    down.addPolygon(QPolygonF({{0, 0}, {line, 0}, {w, h}, {w - line, h}}));
    down.closeSubpath();
    QPainterPath up;
    up.addPolygon(QPolygonF({{w - line, 0}, {w, 0}, {line, h}, {0, h}}));
    up.closeSubpath();
    const QPointF centre(w / 2, h / 2);
    const double radius = 0.3 * std::min(w, h);
    QPainterPath outer;
    outer.addEllipse(centre, radius, radius);
    QPainterPath inner;
    inner.addEllipse(centre, radius - line, radius - line);
    return down.united(up).united(outer.subtracted(inner));
}

// A picture the roads bring in, written once into a PNG file: a line
// drawing (dark blue on a transparent ground) or a scan of one (black on
// opaque white).
struct RoadPicture {
    QString file;
    QSize size;
    bool onWhite = false;
    QPainterPath ink;

    // What a print-then-cut outline goes round: the opaque pixels.
    QPainterPath opaque() const
    {
        if (!onWhite)
            return ink;
        QPainterPath whole;
        whole.addRect(QRectF(QPointF(0, 0), size));
        return whole;
    }
};

RoadPicture makeRoadPicture(const QString& folder, const QSize& size, bool onWhite)
{
    RoadPicture picture;
    picture.size = size;
    picture.onWhite = onWhite;
    picture.ink = cornerToCornerInk(size);
    picture.file = QDir(folder).filePath(
        QStringLiteral("%1-%2x%3.png").arg(onWhite ? "scan" : "drawing").arg(size.width()).arg(size.height()));
    QImage image(size, onWhite ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    image.fill(onWhite ? QColor(Qt::white) : QColor(Qt::transparent));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillPath(picture.ink, onWhite ? QColor(Qt::black) : QColor(20, 40, 120));
    painter.end();
    if (!image.save(picture.file, "PNG"))
        picture.file.clear();
    return picture;
}

// Whether the rows of that value run here: the values the environment
// variable names (a list, "K8 K9"), every value when it names none. The
// other rows are left to the runs that name them (DORVIK_ROAD_FAMILIES the
// machine families, DORVIK_ROAD_ARRIVALS how pictures arrive).
bool runsHere(const char* variable, const QString& value)
{
    const QStringList named = qEnvironmentVariable(variable).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return named.isEmpty() || named.contains(value);
}

bool cutsOn(const QString& family)
{
    return runsHere("DORVIK_ROAD_FAMILIES", family);
}

// The size the program reads a picture at: its longer side at most 2,000
// pixels, the other in proportion (whole pixels, cut off).
QSize readSize(const QSize& size)
{
    const int longer = std::max(size.width(), size.height());
    if (longer <= 2000)
        return size;
    const double scale = 2000.0 / longer;
    return size.width() >= size.height() ? QSize(2000, int(std::trunc(size.height() * scale)))
                                         : QSize(int(std::trunc(size.width() * scale)), 2000);
}

// The rows of a road: pictures on either side of the working size, one
// wider than tall and one of twice the size, each on the ground its kind
// comes on; with `arrivals`, each file chosen in the upload page's dialog
// and dropped on its drop area.
void addPictureRows(bool arrivals)
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("onWhite");
    QTest::addColumn<road::RoadApp::Arrival>("arrival");
    struct Row {
        const char* name;
        QSize size;
        bool onWhite;
    };
    const Row rows[] = {{"1999 x 1999 line drawing", {1999, 1999}, false},
                        {"2001 x 2001 line drawing", {2001, 2001}, false},
                        {"2400 x 1600 scan", {2400, 1600}, true},
                        {"4000 x 4000 line drawing", {4000, 4000}, false}};
    for (const Row& row : rows) {
        if (runsHere("DORVIK_ROAD_ARRIVALS", QStringLiteral("chosen")))
            QTest::addRow("%s, chosen", row.name) << row.size << row.onWhite << road::RoadApp::Arrival::Chosen;
        if (arrivals && runsHere("DORVIK_ROAD_ARRIVALS", QStringLiteral("dropped")))
            QTest::addRow("%s, dropped", row.name) << row.size << row.onWhite << road::RoadApp::Arrival::Dropped;
    }
}

// How far the outline, in the picture's own pixels, covers `expected`.
QString shareReport(double share, const QPainterPath& outline, const QPainterPath& expected)
{
    const QRectF a = outline.boundingRect();
    const QRectF b = expected.boundingRect();
    return QStringLiteral(
               "outline against the picture: %1 shared; outline %2,%3 %4 x %5, picture's %6,%7 %8 x %9 "
               "(its pixels)")
        .arg(share)
        .arg(a.x())
        .arg(a.y())
        .arg(a.width())
        .arg(a.height())
        .arg(b.x())
        .arg(b.y())
        .arg(b.width())
        .arg(b.height());
}

// The attribute as a number, or the fallback when the element has none.
double numberAttribute(const STRUCT_ELEMENT_DATA& record, const char* name, double fallback)
{
    bool ok = false;
    const double value = record.attrs.value(QLatin1String(name)).toDouble(&ok);
    return ok ? value : fallback;
}

QString report(const QString& what, const road::GeometryReport& geometry)
{
    return what + QStringLiteral(":\n") + geometry.text();
}

// A design to cut before and after a save: five squares in a row of one
// colour (w1, w2 and w3 overlapping, then o1 and o2), as every file comes in
// in one group; or one text of three runs of 30, 20 and 40 mm on their
// common baseline, in one colour or in three.
QString savedDesign(const QString& folder, const QString& kind)
{
    const auto u = road::canvasUnits;
    if (kind == QLatin1String("weld")) {
        QString squares;
        const struct {
            const char* id;
            double x;
        } shapes[] = {{"w1", 5}, {"w2", 20}, {"w3", 35}, {"o1", 70}, {"o2", 95}};
        for (const auto& shape : shapes)
            squares += QStringLiteral(
                           "<rect id=\"%1\" x=\"%2\" y=\"%3\" width=\"%4\" height=\"%4\" "
                           "fill=\"#1E6EC8\"/>\n")
                           .arg(QLatin1String(shape.id), u(shape.x), u(5), u(20));
        return road::writeDesignFile(folder, QStringLiteral("squares.svg"), 125, 30, squares);
    }
    const bool colours = kind == QLatin1String("three colours");
    const QString text =
        QStringLiteral(
            "<text x=\"%1\" y=\"%2\" style=\"font-family:'DejaVu Sans';fill:#202020\">"
            "<tspan style=\"font-size:%3px\">Mid</tspan><tspan style=\"font-size:%4px%6\">low</tspan>"
            "<tspan style=\"font-size:%5px%7\">Top</tspan></text>\n")
            .arg(u(5), u(45), u(30), u(20), u(40), colours ? QStringLiteral(";fill:#C81E1E") : QString(),
                 colours ? QStringLiteral(";fill:#1EC83C") : QString());
    return road::writeDesignFile(folder, QStringLiteral("runs.svg"), 160, 60, text);
}

}  // namespace

class TestRoadFidelity : public QObject {
    Q_OBJECT

    QTemporaryDir folder;

    // The cards of the make page by number.
    QMap<int, MaterSetWidget*> cards(road::RoadApp& app)
    {
        QMap<int, MaterSetWidget*> byNumber;
        for (MaterSetWidget* card : app.makePage()->findChildren<MaterSetWidget*>())
            byNumber.insert(card->getIndex(), card);
        return byNumber;
    }

    // Make, then each mat in its turn: a material, Start, the cut; after a
    // mat the job moves on to the next by itself (K8: once the user unloads
    // it). Answers each mat with what the machine received for it.
    QList<CutMat> cutEveryMat(road::RoadApp& app, const QString& family)
    {
        QList<CutMat> mats;
        [&] {
            QVERIFY(app.make());
            const QMap<int, MaterSetWidget*> byNumber = cards(app);
            QVERIFY(!byNumber.isEmpty());
            for (MaterSetWidget* card : byNumber)
                mats << CutMat{card->getElementInfos(), QByteArray()};
            QVERIFY(app.nextToMaterials());
            for (int i = 0; i < mats.size(); ++i) {
                const int before = app.finishedJobs().size();
                QVERIFY(app.chooseMaterialAndStart(readyMessageOf(family)));
                if (i + 1 == mats.size()) {
                    QVERIFY(app.waitMainPage(road::shownScript("makeDone"), "true", 60000));
                } else {
                    QVERIFY(app.waitForPageMessage(QStringLiteral("onCutFinish"), QString(), 60000));
                }
                QTRY_COMPARE_WITH_TIMEOUT(app.finishedJobs().size(), before + 1, 30000);
                mats[i].received = app.finishedJobs().last();
                if (i + 1 == mats.size())
                    break;
                app.clearPageMessages();
                // Unload while the page offers it (a K8 waits for it); a K7
                // moves on to the next mat by itself, and its page may take
                // the button away between the look and the click.
                const auto unloadShown = [&app] {
                    return app.evalMainPage(road::shownScript("unloadBtn")).toString() == QLatin1String("true");
                };
                if (unloadShown()
                    && app.evalMainPage(road::shownScript("makeCutting")).toString() == QLatin1String("true"))
                    QVERIFY(app.clickMainPage("#unloadBtn") || !unloadShown());
                QVERIFY(app.waitMainPage(road::shownScript("makeMaterial"), "true", 30000));
            }
            QVERIFY(app.finishJob());
        }();
        return mats;
    }

    // The pictures of the roads by name, each made once.
    QMap<QString, RoadPicture> roadPictures;

    const RoadPicture& roadPicture(const QSize& size, bool onWhite)
    {
        const QString key = QStringLiteral("%1 %2 %3").arg(size.width()).arg(size.height()).arg(onWhite);
        if (!roadPictures.contains(key))
            roadPictures.insert(key, makeRoadPicture(folder.path(), size, onWhite));
        return roadPictures[key];
    }

    // A picture element on the canvas against the picture it was made of:
    // the element holds the whole picture at the size it is read (its ink
    // reaches the corners; the outline's smoothing may leave the last
    // pixel of a corner's tip out), and its outline, taken back through the
    // place the canvas draws the picture at into the picture's own pixels,
    // is the picture's opaque part.
    void comparePictureElement(const STRUCT_ELEMENT_DATA& element, const RoadPicture& picture)
    {
        const QSize read = readSize(picture.size);
        const QSize held = element.image.size();
        QVERIFY2(std::abs(held.width() - read.width()) <= 2 && std::abs(held.height() - read.height()) <= 2,
                 qPrintable(QStringLiteral("the element holds %1 x %2 pixels of the picture read at %3 x %4")
                                .arg(held.width())
                                .arg(held.height())
                                .arg(read.width())
                                .arg(read.height())));
        CSVGMatrix matrix;
        matrix.setText(element.attrs.value(QStringLiteral("transform")).toStdWString());
        const QRectF frame(numberAttribute(element, "x", 0), numberAttribute(element, "y", 0),
                           numberAttribute(element, "width", held.width()),
                           numberAttribute(element, "height", held.height()));
        // The picture's own pixel to the canvas.
        const QTransform drawn =
            QTransform::fromScale(frame.width() / picture.size.width(), frame.height() / picture.size.height())
            * QTransform::fromTranslate(frame.x(), frame.y()) * global.SVGMatrixToQTransform(matrix);
        QVERIFY(drawn.isInvertible());
        const QPainterPath outline = drawn.inverted().map(element.path);
        const QPainterPath expected = picture.opaque();
        const double share = road::overlapShareInPlace(outline, expected);
        QVERIFY2(share >= 0.98, qPrintable(shareReport(share, outline, expected)));
    }

    // The picture through Upload onto a new canvas, and the one element it
    // became once traced (an image with its outline, or a path).
    STRUCT_ELEMENT_DATA uploadedElement(const RoadPicture& picture, road::RoadApp::Conversion conversion,
                                        road::RoadApp::Arrival arrival)
    {
        STRUCT_ELEMENT_DATA found;
        [&] {
            road::RoadApp& app = road::RoadApp::instance();
            app.clearScriptProblems();
            QVERIFY(!picture.file.isEmpty());
            QVERIFY(app.newCanvas());
            QVERIFY(app.uploadPicture(picture.file, conversion, false, 120000, arrival));
            const auto traced = [&] {
                const QList<STRUCT_ELEMENT_DATA> records = app.designWindow()->getMakeELementData();
                if (records.size() != 1 || records.first().path.isEmpty())
                    return false;
                found = records.first();
                return found.image.isNull() || !found.attrs.value(QStringLiteral("d")).isEmpty();
            };
            QVERIFY2(
                testsupport::waitUntil(traced, 60000),
                qPrintable(QStringLiteral("the canvas holds %1 elements, none traced").arg(app.canvasElementCount())));
            QVERIFY2(app.scriptProblems().isEmpty(), qPrintable(app.scriptProblems().join('\n')));
        }();
        return found;
    }

    // The home view of the main page, through the title bar's home tab.
    bool goHome(road::RoadApp& app)
    {
        if (app.evalMainPage(road::shownScript("homeView")).toString() == QLatin1String("true"))
            return true;
        WindowTabButton* home = app.window()->tabButton(BAR_HOME_TAB);
        if (!home || !home->isVisible())
            return false;
        QTest::mouseClick(home, Qt::LeftButton);
        return app.waitMainPage(road::shownScript("homeView"), "true");
    }

    // "Sample project" on the home page, then the canvas with the sample.
    bool openSample(road::RoadApp& app)
    {
        if (!goHome(app) || !app.clickMainPage(QStringLiteral("#sampleBtn")))
            return false;
        const bool sample = testsupport::waitUntil(
            [&] {
                return !idOfFileElement(app.designWindow() ? app.designWindow()->getMakeELementData()
                                                           : QList<STRUCT_ELEMENT_DATA>(),
                                        QStringLiteral("tag_ct_jc"))
                            .isEmpty();
            },
            30000);
        return sample && app.openCanvas();
    }

    // The layer panel's row of the element with that id.
    LayerCtrlFrameItem* layerRow(road::RoadApp& app, const QString& id)
    {
        for (LayerCtrlFrameItem* row : app.designWindow()->layerCtrlFrame()->findChildren<LayerCtrlFrameItem*>())
            if (row->getItemID() == id && row->isVisible())
                return row;
        return nullptr;
    }

    // The one element of the design chosen by a click on its layer row (an
    // upload comes in with nothing selected).
    bool selectTheOnlyElement(road::RoadApp& app)
    {
        const QList<STRUCT_ELEMENT_DATA> records = app.designWindow()->getMakeELementData();
        if (records.size() != 1)
            return false;
        const QString id = records.first().attrs.value(QStringLiteral("id"));
        LayerCtrlFrameItem* row = nullptr;
        if (!QTest::qWaitFor([&] { return (row = layerRow(app, id)) != nullptr; }, 20000))
            return false;
        return road::clickWidget(row);
    }

    // The heart and the star of the sample chosen in the layer panel
    // (the second with Ctrl), welded through its merge menu, and turned by
    // 30 degrees in the tool bar's angle field.
    void weldAndTurnHeartAndStar(road::RoadApp& app)
    {
        View_MainWindow* design = app.designWindow();
        const QList<STRUCT_ELEMENT_DATA> records = design->getMakeELementData();
        const QString heart = idOfFileElement(records, QStringLiteral("heart_ct_jc"));
        const QString star = idOfFileElement(records, QStringLiteral("star_ct_jc"));
        QVERIFY(!heart.isEmpty() && !star.isEmpty());
        LayerCtrlFrameItem* heartRow = nullptr;
        LayerCtrlFrameItem* starRow = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((heartRow = layerRow(app, heart)) && (starRow = layerRow(app, star)), 20000);
        QTest::mouseClick(heartRow, Qt::LeftButton, Qt::NoModifier,
                          QPoint(heartRow->width() / 2, heartRow->height() / 2));
        QTest::mouseClick(starRow, Qt::LeftButton, Qt::ControlModifier,
                          QPoint(starRow->width() / 2, starRow->height() / 2));

        LayerCtrlFrame* layers = design->layerCtrlFrame();
        QAbstractButton* merge = road::keyedButton(layers, QStringLiteral("merge"));
        QVERIFY(merge);
        QTRY_VERIFY_WITH_TIMEOUT(merge->isEnabled(), 20000);
        QTest::mouseClick(merge, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(layers->mergeMenu() && layers->mergeMenu()->isVisible(), 20000);
        QAbstractButton* weld = road::keyedButton(layers->mergeMenu(), QStringLiteral("weld"));
        QVERIFY(weld);
        QTest::mouseClick(weld, Qt::LeftButton);
        // Two elements became one, chosen on the canvas.
        QTRY_COMPARE_WITH_TIMEOUT(design->getMakeELementData().size(), records.size() - 1, 30000);

        JxPushButton* angle = design->canvasToolBar()->item(BarItem_Layout)->rotateField();
        QVERIFY(angle && angle->lineEdit());
        QLineEdit* edit = angle->lineEdit();
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("30"));
        QTest::keyClick(edit, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (const STRUCT_ELEMENT_DATA& record : design->getMakeELementData())
                    if (std::abs(record.rotate - 30.0f) < 0.01f)
                        return true;
                return false;
            }(),
            20000);
    }

    // Each mat's cut against the canvas outlines of the elements on it (in
    // pieces: what lies within an element stays in place with it), and
    // against the mat's own picture of it.
    void compareMats(const QList<CutMat>& mats, const QList<STRUCT_ELEMENT_DATA>& canvas, bool inPieces)
    {
        for (int i = 0; i < mats.size(); ++i) {
            const CutMat& mat = mats.at(i);
            QStringList ids;
            for (const ELEMENT_INFO& element : mat.elements)
                ids << element.id;
            const QList<road::Outline> cut = road::decodePlt(mat.received, kCloseUnits);
            QList<road::Outline> drawn = road::canvasOutlines(recordsWithIds(canvas, ids));
            if (inPieces)
                drawn = road::piecesOf(drawn);
            // The mat's picture is the cut, outline for outline, all in the
            // same places relative to each other (one group, placed by its
            // largest outline).
            QList<road::Outline> pictured = road::matOutlines(mat.elements);
            for (road::Outline& outline : pictured)
                outline.group = QStringLiteral("mat %1").arg(i + 1);
            const road::GeometryReport shown =
                road::compareOutlines(cut, pictured, road::Placement::PerGroup, kToleranceMm);
            QVERIFY2(shown.ok(), qPrintable(report(QStringLiteral("mat %1 against its picture").arg(i + 1), shown)));
            const road::GeometryReport asDrawn =
                road::compareOutlines(cut, drawn, road::Placement::PerGroupOrQuarterTurn, kToleranceMm);
            QVERIFY2(asDrawn.ok(), qPrintable(report(QStringLiteral("mat %1 against the canvas").arg(i + 1), asDrawn)));
        }
    }

    // One sheet of a print-then-cut job through the make panel: material,
    // Print (the print page prints the sheet), Printed, Start, the end.
    // Answers the PLT text of the cut.
    QByteArray printAndCut(road::RoadApp& app, road::PdfPrinter& printer)
    {
        QByteArray received;
        [&] {
            QVERIFY(
                app.waitMainPage("String(document.querySelectorAll('#materialGroups .material').length > 0)", "true"));
            QVERIFY(app.clickMainPage("#materialGroups .material"));
            QVERIFY(app.waitMainPage(road::shownScript("printStep"), "true"));
            const int printed = printer.fileCount();
            QVERIFY(app.clickMainPage("#printBtn"));
            QVERIFY(road::printSheet(app));
            QCOMPARE(printer.fileCount(), printed + 1);
            QVERIFY(app.waitForPageMessage("getPrintStatus", "1"));
            QVERIFY(app.clickMainPage("#printedBtn"));
            QVERIFY(app.waitMainPage("String(document.getElementById('startBtn').disabled)", "false", 30000));
            app.clearPageMessages();
            QVERIFY(app.clickMainPage("#startBtn"));
            QVERIFY(app.waitMainPage(road::shownScript("makeDone"), "true", 60000));
            QVERIFY(app.waitForPageMessage("onCutAllFinish"));
            const QList<QByteArray> texts = app.receivedToolTexts();
            QVERIFY(!texts.isEmpty());
            received = texts.last();
        }();
        return received;
    }

    // The design window's rows of the file's shapes w1, w2 and w3 chosen
    // (the second and third with Ctrl), welded by the layer panel's merge
    // menu: the weld stays in the file's group, where w3 was, below o1
    // and o2.
    void weldTheFirstThreeSquares(road::RoadApp& app)
    {
        View_MainWindow* design = app.designWindow();
        const QList<STRUCT_ELEMENT_DATA> records = design->getMakeELementData();
        QStringList welded;
        for (const char* fileId : {"w1", "w2", "w3"})
            welded << idOfFileElement(records, QLatin1String(fileId));
        QVERIFY(!welded.contains(QString()));
        for (int i = 0; i < welded.size(); ++i) {
            LayerCtrlFrameItem* row = nullptr;
            QTRY_VERIFY_WITH_TIMEOUT((row = layerRow(app, welded.at(i))), 20000);
            QTest::mouseClick(row, Qt::LeftButton, i == 0 ? Qt::NoModifier : Qt::ControlModifier,
                              QPoint(row->width() / 2, row->height() / 2));
        }
        QTRY_COMPARE_WITH_TIMEOUT(design->document()->GetSelectElements().size(), 3, 20000);
        LayerCtrlFrame* layers = design->layerCtrlFrame();
        QAbstractButton* merge = road::keyedButton(layers, QStringLiteral("merge"));
        QVERIFY(merge);
        QTRY_VERIFY_WITH_TIMEOUT(merge->isEnabled(), 20000);
        QTest::mouseClick(merge, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(layers->mergeMenu() && layers->mergeMenu()->isVisible(), 20000);
        QAbstractButton* weld = road::keyedButton(layers->mergeMenu(), QStringLiteral("weld"));
        QVERIFY(weld);
        QTest::mouseClick(weld, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(design->getMakeELementData().size(), records.size() - 2, 30000);
        // The file's group holds the weld's path, then o1 and o2.
        CSVGElement* root = design->document()->GetRootSVGElement();
        QCOMPARE(root->getChildShapeCount(), 1);
        CSVGElement* group = nullptr;
        for (CSVGElement* child : root->childList())
            if (child && child->IsShape())
                group = child;
        QStringList order;
        for (CSVGElement* child : group->childList())
            order << QString::fromStdWString(child->getAttribute(L"layer-id"));
        QCOMPARE(order, (QStringList{QString(), "o1", "o2"}));
        QCOMPARE(QString::fromStdWString(group->getChild(0)->getTagName()), QStringLiteral("path"));
    }

    // The design saved on this computer, a new canvas, and the project's
    // card on the home page opened: the canvas shows it again.
    void saveAndReopen(road::RoadApp& app, const QString& name)
    {
        QVERIFY(app.saveOnThisComputer(name));
        QVERIFY(app.newCanvas());
        QVERIFY(goHome(app));
        QVERIFY(road::pageShowsText(app.mainPage(), name));
        app.clearPageMessages();
        // The newest project's card comes first.
        QVERIFY(road::clickPageText(app.mainPage(), QStringLiteral("Open")));
        QVERIFY(app.waitForPageMessage(QStringLiteral("ProjectLoadingCompleted")));
        QVERIFY(app.openCanvas());
        QTRY_VERIFY_WITH_TIMEOUT(app.canvasElementCount() > 0 && !app.designWindow()->document()->isBusy(), 30000);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        QVERIFY(road::RoadApp::instance().isRunning());
        // The canvas is replaced without keeping the last design's changes.
        EditorFileDialogs::runMessageBox() = [](QDialog*, const EditorFileDialogs::Answered& answered) {
            answered(int(QMessageBox::Discard));
        };
    }

    void cleanupTestCase() { EditorFileDialogs::reset(); }

    void cleanup() { road::RoadApp::instance().unplugMachine(); }

    void sampleProjectIsCutAsDrawn_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("weld");
        for (const char* family : {"K7", "K8", "K9"}) {
            if (!cutsOn(QLatin1String(family)))
                continue;
            QTest::addRow("%s, as it comes", family) << family << false;
            QTest::addRow("%s, heart and star welded and turned", family) << family << true;
        }
    }

    void sampleProjectIsCutAsDrawn()
    {
        QFETCH(QString, family);
        QFETCH(bool, weld);
        road::RoadApp& app = road::RoadApp::instance();
        app.clearScriptProblems();
        app.plugMachine(family);
        QVERIFY(app.hasMachine());
        QVERIFY(app.connectMachine());
        QVERIFY(openSample(app));
        if (weld)
            weldAndTurnHeartAndStar(app);
        if (QTest::currentTestFailed())
            return;
        const QList<STRUCT_ELEMENT_DATA> canvas = app.designWindow()->getMakeELementData();

        const QList<CutMat> mats = cutEveryMat(app, family);
        if (QTest::currentTestFailed())
            return;
        // The blue tag on one mat, the red stickers on the other.
        QCOMPARE(mats.size(), 2);
        compareMats(mats, canvas, true);
        QVERIFY2(app.scriptProblems().isEmpty(), qPrintable(app.scriptProblems().join('\n')));
    }

    // What was drawn cuts the same before and after a save: five squares
    // of an opened file, three of them welded in the layer panel (the weld
    // stays in the file's group), and a text of three runs of sizes of
    // their own, in one colour (one piece, the runs on their baseline) and
    // in three (a piece a colour, a mat each). Each mat is cut as the
    // canvas draws it, and the mats after the save are those before it,
    // outline for outline in the same places.
    void designIsCutTheSameAfterASave_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("design");
        QTest::addColumn<int>("matCount");
        for (const char* family : {"K7", "K8", "K9"}) {
            if (!cutsOn(QLatin1String(family)))
                continue;
            QTest::addRow("%s, three squares of five welded", family) << family << "weld" << 1;
            QTest::addRow("%s, a text of three runs", family) << family << "one colour" << 1;
            QTest::addRow("%s, a text of three runs in three colours", family) << family << "three colours" << 3;
        }
    }

    void designIsCutTheSameAfterASave()
    {
        QFETCH(QString, family);
        QFETCH(QString, design);
        QFETCH(int, matCount);
        road::RoadApp& app = road::RoadApp::instance();
        app.clearScriptProblems();
        app.plugMachine(family);
        QVERIFY(app.hasMachine());
        QVERIFY(app.connectMachine());
        const QString file = savedDesign(folder.path(), design);
        QVERIFY(!file.isEmpty());
        QVERIFY(app.openDesign(file));
        QVERIFY(app.openCanvas());
        if (design == QLatin1String("weld"))
            weldTheFirstThreeSquares(app);
        if (QTest::currentTestFailed())
            return;

        const QList<CutMat> before = cutEveryMat(app, family);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(before.size(), matCount);
        compareMats(before, app.designWindow()->getMakeELementData(), true);
        if (QTest::currentTestFailed())
            return;

        saveAndReopen(app, QStringLiteral("Saved %1 %2").arg(family, QString(design).replace(' ', '-')));
        if (QTest::currentTestFailed())
            return;
        const QList<CutMat> after = cutEveryMat(app, family);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(after.size(), matCount);
        compareMats(after, app.designWindow()->getMakeELementData(), true);
        for (int i = 0; i < matCount; ++i) {
            const QList<road::Outline> was = road::decodePlt(before.at(i).received, kCloseUnits);
            const QList<road::Outline> is = road::decodePlt(after.at(i).received, kCloseUnits);
            const road::GeometryReport same =
                road::compareOutlines(is, was, road::Placement::AlignCorners, kToleranceMm);
            QVERIFY2(same.ok(),
                     qPrintable(report(QStringLiteral("mat %1 after the save against before").arg(i + 1), same)));
        }
        QVERIFY2(app.scriptProblems().isEmpty(), qPrintable(app.scriptProblems().join('\n')));
    }

    void pictureIsCutAroundItsPrint_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("side");
        for (const char* family : {"K7", "K8", "K9"})
            for (int side : {1500, 4000})
                if (cutsOn(QLatin1String(family)))
                    QTest::addRow("%s, %d pixels", family, side) << family << side;
    }

    // A picture uploaded as a flat image is an image element with its
    // print-then-cut outline; made 8 cm wide in the tool bar, printed on a
    // sheet and cut out.
    void pictureIsCutAroundItsPrint()
    {
        QFETCH(QString, family);
        QFETCH(int, side);
        road::RoadApp& app = road::RoadApp::instance();
        app.clearScriptProblems();
        road::PdfPrinter printer(folder.path());
        app.plugMachine(family);
        QVERIFY(app.connectMachine());
        QVERIFY(app.newCanvas());

        // The picture, through Upload as a flat image (printed, then cut
        // around).
        const QString file = QDir(folder.path()).filePath(QStringLiteral("ink-%1.png").arg(side));
        {
            QFile png(file);
            QVERIFY(png.open(QIODevice::WriteOnly) && png.write(inkPicture(side)) > 0);
        }
        QVERIFY(app.uploadPicture(file, road::RoadApp::Conversion::FlatImage));
        View_MainWindow* design = app.designWindow();
        const auto traced = [&] {
            const QList<STRUCT_ELEMENT_DATA> records = design->getMakeELementData();
            return records.size() == 1 && !records.first().attrs.value(QStringLiteral("d")).isEmpty();
        };
        QTRY_VERIFY_WITH_TIMEOUT(traced(), 60000);

        // 8 cm wide, the proportions kept, in the tool bar's width field.
        QVERIFY(selectTheOnlyElement(app));
        JxPushButton* width = design->canvasToolBar()->item(BarItem_Size)->widthField();
        QVERIFY(width && width->lineEdit());
        QTRY_VERIFY_WITH_TIMEOUT(width->isEnabled(), 20000);
        width->lineEdit()->setFocus();
        width->lineEdit()->selectAll();
        QTest::keyClicks(width->lineEdit(), QStringLiteral("8"));
        QTest::keyClick(width->lineEdit(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(
            std::abs(design->getMakeELementData().value(0).path.boundingRect().width() / road::kCanvasUnitsPerMm - 80)
                < 1,
            20000);
        const QList<STRUCT_ELEMENT_DATA> canvas = design->getMakeELementData();
        const STRUCT_ELEMENT_DATA& picture = canvas.first();

        // The outline lies on the picture's print as the canvas draws it.
        const QRectF outline = picture.path.boundingRect();
        const QRectF drawn = drawnOpaqueBox(picture);
        const double slack = 0.2 * road::kCanvasUnitsPerMm;
        QVERIFY2(std::abs(outline.left() - drawn.left()) < slack && std::abs(outline.top() - drawn.top()) < slack
                     && std::abs(outline.right() - drawn.right()) < slack
                     && std::abs(outline.bottom() - drawn.bottom()) < slack,
                 qPrintable(QStringLiteral("outline %1,%2 %3x%4, print %5,%6 %7x%8 (canvas units)")
                                .arg(outline.x())
                                .arg(outline.y())
                                .arg(outline.width())
                                .arg(outline.height())
                                .arg(drawn.x())
                                .arg(drawn.y())
                                .arg(drawn.width())
                                .arg(drawn.height())));

        // Make: the printable sheet when the mat chooser asks for the mat,
        // then print and cut.
        app.clearPageMessages();
        QVERIFY(app.clickMainPage("#canvasMakeBtn"));
        QVERIFY(app.waitForPageMessage("onMakeViewType"));
        // A K9 offers its alignment aid for the printed sheet the first
        // time: skipped.
        const auto matOrPage = [&] { return app.shownMatChooser() || (app.makePage() && app.makePage()->isVisible()); };
        QVERIFY(testsupport::waitUntil([&] { return matOrPage() || road::shownQuickItem(app, "skipButton"); }, 20000));
        if (!matOrPage())
            QVERIFY(road::clickQuickItem(app, "skipButton"));
        QVERIFY(testsupport::waitUntil(matOrPage, 20000));
        if (app.shownMatChooser()) {
            QVERIFY(road::clickQuickItem(app, "plateItem_1"));
            QVERIFY(road::clickQuickItem(app, "okButton"));
        }
        QVERIFY(testsupport::waitUntil([&] { return app.makePage() && app.makePage()->isVisible(); }, 20000));
        const QMap<int, MaterSetWidget*> byNumber = cards(app);
        QCOMPARE(byNumber.size(), 1);
        const QMap<int, ELEMENT_INFO> onMat = byNumber.first()->getElementInfos();
        QVERIFY(app.nextToMaterials());
        QVERIFY(app.waitForPageMessage("initPrintSize"));
        const QByteArray received = printAndCut(app, printer);
        if (QTest::currentTestFailed())
            return;
        compareMats({CutMat{onMat, received}}, canvas, false);
        QVERIFY2(app.scriptProblems().isEmpty(), qPrintable(app.scriptProblems().join('\n')));
        QVERIFY(app.finishJob());
    }

    void convertedPictureIsCutAsItsInk_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QSize>("size");
        const QList<QSize> sizes = {{1999, 600}, {2000, 600}, {2001, 600}, {4000, 351}, {351, 4000}, {4000, 4000}};
        const QStringList families = {"K7", "K8", "K9"};
        for (int i = 0; i < sizes.size(); ++i)
            if (cutsOn(families.at(i % 3)))
                QTest::addRow("%d x %d, %s", sizes.at(i).width(), sizes.at(i).height(), qPrintable(families.at(i % 3)))
                    << families.at(i % 3) << sizes.at(i);
    }

    // A black-on-white picture through Upload, converted to a single layer:
    // the element lies on the picture's ink at the size the picture comes
    // in at (the upload page reads a picture of more than 2,000 pixels on
    // its longer side at 2,000, one canvas unit a pixel); made up to 20 cm
    // long in the tool bar and cut, the machine's outline is the ink's
    // shape. (Through Upload the tracer never meets a picture beyond its
    // own 2,000-pixel bound.)
    void convertedPictureIsCutAsItsInk()
    {
        QFETCH(QString, family);
        QFETCH(QSize, size);
        road::RoadApp& app = road::RoadApp::instance();
        app.clearScriptProblems();
        app.plugMachine(family);
        QVERIFY(app.connectMachine());
        QVERIFY(app.newCanvas());
        const QString file =
            QDir(folder.path()).filePath(QStringLiteral("ink-%1x%2.png").arg(size.width()).arg(size.height()));
        QVERIFY(inkOnWhite(size).save(file));
        QVERIFY(app.uploadPicture(file, road::RoadApp::Conversion::SingleLayer));
        View_MainWindow* design = app.designWindow();
        QTRY_COMPARE_WITH_TIMEOUT(design->getMakeELementData().size(), 1, 60000);

        // The ink as the picture comes in: the longer side read at 2,000
        // pixels at most (the other in proportion, whole pixels).
        const double longer = std::max(size.width(), size.height());
        const double bound = std::min(1.0, 2000.0 / longer);
        const QSizeF read = size.width() >= size.height()
                                ? QSizeF(std::round(size.width() * bound), std::trunc(size.height() * bound))
                                : QSizeF(std::trunc(size.width() * bound), std::round(size.height() * bound));
        const QPainterPath ink =
            QTransform::fromScale(read.width() / size.width(), read.height() / size.height()).map(inkOf(size));
        const QList<road::Outline> inkOutlines = canvasPathOutlines(ink, QStringLiteral("ink"));
        const QList<road::Outline> onCanvas = road::canvasOutlines(design->getMakeELementData());
        const double canvasShare = road::overlapShare(onCanvas, inkOutlines);
        QVERIFY2(canvasShare >= 0.95,
                 qPrintable(QStringLiteral("canvas against the ink: %1 shared; canvas %2 x %3, ink %4 x %5 (mm)")
                                .arg(canvasShare)
                                .arg(road::boundsOf(onCanvas).width() / road::kUnitsPerMm)
                                .arg(road::boundsOf(onCanvas).height() / road::kUnitsPerMm)
                                .arg(road::boundsOf(inkOutlines).width() / road::kUnitsPerMm)
                                .arg(road::boundsOf(inkOutlines).height() / road::kUnitsPerMm)));

        // Within 20 x 10 cm (a line 20 cm long, a drawing 10 cm: the K9's
        // mats are narrow), the proportions kept, in the tool bar's width
        // field (centimetres).
        const QRectF inkBox = ink.boundingRect();
        const double toCut = std::min(200.0 / std::max(inkBox.width(), inkBox.height()),
                                      100.0 / std::min(inkBox.width(), inkBox.height()));
        const double widthCm = std::round(toCut * inkBox.width()) / 10.0;
        QVERIFY(selectTheOnlyElement(app));
        JxPushButton* width = design->canvasToolBar()->item(BarItem_Size)->widthField();
        QVERIFY(width && width->lineEdit());
        QTRY_VERIFY_WITH_TIMEOUT(width->isEnabled(), 20000);
        width->lineEdit()->setFocus();
        width->lineEdit()->selectAll();
        QTest::keyClicks(width->lineEdit(), QString::number(widthCm));
        QTest::keyClick(width->lineEdit(), Qt::Key_Return);
        const auto canvasWidthMm = [&] {
            return design->getMakeELementData().value(0).path.boundingRect().width() / road::kCanvasUnitsPerMm;
        };
        QTRY_VERIFY_WITH_TIMEOUT(std::abs(canvasWidthMm() - widthCm * 10) < 0.5, 20000);
        const QList<STRUCT_ELEMENT_DATA> canvas = design->getMakeELementData();

        const QList<CutMat> mats = cutEveryMat(app, family);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(mats.size(), 1);
        compareMats(mats, canvas, false);
        // The cut is the ink at the size typed (within the blade's
        // compensation: overcut and swivel arcs add a little).
        const double toTyped = widthCm * 10 * road::kCanvasUnitsPerMm / ink.boundingRect().width();
        const QList<road::Outline> typedInk =
            canvasPathOutlines(QTransform::fromScale(toTyped, toTyped).map(ink), QStringLiteral("ink"));
        const QList<road::Outline> cut = road::decodePlt(mats.first().received, kCloseUnits);
        const double cutShare = road::overlapShare(cut, typedInk, kBladeMm, true);
        QVERIFY2(cutShare >= 0.95, qPrintable(QStringLiteral("cut against the ink: %1 shared; cut %2 x %3 mm")
                                                  .arg(cutShare)
                                                  .arg(road::boundsOf(cut).width() / road::kUnitsPerMm)
                                                  .arg(road::boundsOf(cut).height() / road::kUnitsPerMm)));
        QVERIFY2(app.scriptProblems().isEmpty(), qPrintable(app.scriptProblems().join('\n')));
    }

    void libraryIsCutAsDrawn_data()
    {
        QTest::addColumn<QString>("family");
        for (const char* family : {"K7", "K8", "K9"})
            if (cutsOn(QLatin1String(family)))
                QTest::newRow(family) << family;
    }

    // Every shape and phrase of the library beside the canvas, one click
    // each, cut from one mat; the phrases are in the default font, whose
    // glyphs are those of the font file the program ships.
    void libraryIsCutAsDrawn()
    {
        QFETCH(QString, family);
        road::RoadApp& app = road::RoadApp::instance();
        app.clearScriptProblems();
        app.plugMachine(family);
        QVERIFY(app.connectMachine());
        QVERIFY(app.newCanvas());
        const QStringList items = {"shape-circle", "shape-square", "shape-triangle", "shape-hexagon",
                                   "shape-star",   "shape-heart",  "phrase-hello",   "phrase-birthday"};
        for (const QString& item : items) {
            const int before = app.canvasElementCount();
            QVERIFY(app.clickMainPage(QStringLiteral("#library button[data-id='%1']").arg(item)));
            QTRY_VERIFY_WITH_TIMEOUT(app.canvasElementCount() > before, 30000);
        }
        const QList<STRUCT_ELEMENT_DATA> canvas = app.designWindow()->getMakeELementData();

        // The phrases as the canvas draws them are the font file's glyphs.
        const QString fontFile = bundledDefaultFont();
        QVERIFY2(!fontFile.isEmpty(), "no default font beside the program");
        int phrases = 0;
        for (const STRUCT_ELEMENT_DATA& record : canvas) {
            if (record.text.isEmpty())
                continue;
            ++phrases;
            const road::GeometryReport glyphs = road::compareOutlines(
                road::canvasOutlines({record}), fontFileOutlines(record, fontFile), road::Placement::PerGroup, 0.2);
            QVERIFY2(glyphs.ok(), qPrintable(report(QStringLiteral("\"%1\" (font-size %2) against the font file")
                                                        .arg(record.text, record.attrs.value("font-size")),
                                                    glyphs)));
        }
        QVERIFY(phrases >= 2);

        const QList<CutMat> mats = cutEveryMat(app, family);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(mats.size(), 1);
        compareMats(mats, canvas, false);
        QVERIFY2(app.scriptProblems().isEmpty(), qPrintable(app.scriptProblems().join('\n')));
    }

    void pictureUploadedAsSingleLayerKeepsItsInk_data() { addPictureRows(false); }

    // Through Upload, converted to a single layer: the path is the picture's
    // ink, whole, at the size the picture is read (one canvas unit a pixel).
    void pictureUploadedAsSingleLayerKeepsItsInk()
    {
        QFETCH(QSize, size);
        QFETCH(bool, onWhite);
        QFETCH(road::RoadApp::Arrival, arrival);
        const RoadPicture& picture = roadPicture(size, onWhite);
        const STRUCT_ELEMENT_DATA element = uploadedElement(picture, road::RoadApp::Conversion::SingleLayer, arrival);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(element.image.isNull());

        // The ink reaches the picture's corners: the path's box is the
        // picture as it was read.
        const QRectF box = element.path.boundingRect();
        const QSizeF read = readSize(size);
        QVERIFY2(std::abs(box.width() - read.width()) <= 0.01 * read.width()
                     && std::abs(box.height() - read.height()) <= 0.01 * read.height(),
                 qPrintable(QStringLiteral("the path is %1 x %2, the picture read %3 x %4")
                                .arg(box.width())
                                .arg(box.height())
                                .arg(read.width())
                                .arg(read.height())));
        const QPainterPath inOwnPixels =
            (QTransform::fromTranslate(-box.x(), -box.y())
             * QTransform::fromScale(size.width() / box.width(), size.height() / box.height()))
                .map(element.path);
        const double share = road::overlapShareInPlace(inOwnPixels, picture.ink);
        QVERIFY2(share >= 0.98, qPrintable(shareReport(share, inOwnPixels, picture.ink)));
    }

    void pictureUploadedAsFlatImageKeepsItsOutline_data() { addPictureRows(true); }

    // Through Upload as a flat image (printed, then cut around), the file
    // chosen or dragged from a file manager onto the upload page (the
    // design window's canvas takes no drops outside the designer mode): the
    // image element holds the whole picture and its outline goes round the
    // picture's opaque part.
    void pictureUploadedAsFlatImageKeepsItsOutline()
    {
        QFETCH(QSize, size);
        QFETCH(bool, onWhite);
        QFETCH(road::RoadApp::Arrival, arrival);
        const RoadPicture& picture = roadPicture(size, onWhite);
        const STRUCT_ELEMENT_DATA element = uploadedElement(picture, road::RoadApp::Conversion::FlatImage, arrival);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!element.image.isNull());
        comparePictureElement(element, picture);
    }

    // After the uploads above (pictures printed then cut and converted,
    // through the wizard's edit and conversion pages) and the cuts, what the
    // program keeps in its data folder is the user's alone: the wizard's
    // work pictures and SVG files, the saved uploads and their thumbnails
    // and the analytics records included.
    void theDataFolderIsTheUsersAlone()
    {
        int files = 0;
        QStringList seen;
        const QStringList open = road::openToOthers(&files, &seen);
        QVERIFY2(open.isEmpty(), qPrintable(QStringLiteral("open to others: ") + open.join(QLatin1String(", "))));
        // The analytics records the run left there are among them.
        QVERIFY2(seen.contains(road::analyticsStagingFile()), qPrintable(seen.join(QLatin1String(", "))));
        QVERIFY2(files > 0, "the data folder holds no file");
    }
};

DORVIK_TEST_WEB_MAIN(TestRoadFidelity)
#include "tst_road_fidelity.moc"
