#include "TestSupport.h"

#include "RoadApp.h"

#include "../EditorView/painted_design.h"

#include "ImageDetailItem.h"
#include "ImageEditPageView.h"
#include "ImageFilterPageView.h"
#include "LayerButtons.h"
#include "LayerCtrlFrame.h"
#include "LayerCtrlFrameItem.h"
#include "UploadLayerPageView.h"
#include "UploadPageWindow.h"
#include "WindowTabButton.h"
#include "jxmainwindow.h"
#include "SVGDocument/SVGDocument.h"
#include "editorview.h"
#include "view_mainwindow.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWebEngineView>

#include <cmath>
#include <functional>

// A guest's uploads from an empty home folder, by what shows on the screen:
// a black star drawn on white comes in through the colour layers as the star
// alone, with the choice of its one colour checked, and without a question
// where uploads are kept (Settings keeps a guest's on this computer); the
// library's "+" puts it on the canvas again and shows the canvas; the
// coloured lines of a drawing program's SVG text keep their colours on the
// canvas and in the project saved and opened again, and so do the runs of
// one line in colours, sizes and places of their own; a picture too large
// to print then cut says so on its layer row.
namespace {

road::RoadApp& app()
{
    return road::RoadApp::instance();
}

// The star's points in a picture of `side` pixels.
QPolygonF starPoints(int side)
{
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        const double radius = (i % 2 ? 0.19 : 0.45) * side;
        const double angle = -M_PI / 2 + i * M_PI / 5;
        star << QPointF(side / 2.0 + radius * std::cos(angle), side / 2.0 + radius * std::sin(angle));
    }
    return star;
}

// A black star, antialiased, on a white ground, as a paint program writes it.
QString writeStar(const QTemporaryDir& dir, int side)
{
    QImage picture(side, side, QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawPolygon(starPoints(side));
    }
    const QString path = dir.filePath(QStringLiteral("star.png"));
    return picture.save(path) ? path : QString();
}

// The file `name` in `dir` holding `content`; empty when it cannot be written.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& content)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() ? path : QString();
}

// Two lines in colours of their own, each a tspan placing itself, the text
// in a layer group, as Inkscape writes them.
QString writeColouredLines(const QTemporaryDir& dir)
{
    return writeFile(
        dir, QStringLiteral("lines.svg"),
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" "
        "xmlns:sodipodi=\"http://sodipodi.sourceforge.net/DTD/sodipodi-0.dtd\" width=\"120mm\" height=\"60mm\" "
        "viewBox=\"0 0 120 60\" version=\"1.1\"><g id=\"layer1\">"
        "<text xml:space=\"preserve\" style=\"font-size:16px;line-height:1.25;font-family:sans-serif\" x=\"10\" "
        "y=\"25\" id=\"text1\"><tspan sodipodi:role=\"line\" id=\"tspan1\" x=\"10\" y=\"25\" "
        "style=\"fill:#0000ff\">Blue</tspan><tspan sodipodi:role=\"line\" x=\"10\" y=\"45\" style=\"fill:#ff0000\" "
        "id=\"tspan2\">Red</tspan></text></g></svg>");
}

// One text of runs: two colours in its first line, a larger run and a
// raised one, and a second line of runs.
QString writeRuns(const QTemporaryDir& dir)
{
    return writeFile(dir, QStringLiteral("runs.svg"),
                     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"120mm\" height=\"60mm\" viewBox=\"0 0 120 60\">"
                     "<text x=\"10\" y=\"25\" style=\"font-size:12px;font-family:sans-serif;fill:#202020\"><tspan "
                     "style=\"fill:#0000ff\">Blue</tspan> <tspan style=\"fill:#ff0000\">Red</tspan> <tspan "
                     "style=\"font-size:18px;fill:#008000\">Big</tspan><tspan baseline-shift=\"super\" "
                     "style=\"font-size:7px\">2</tspan><tspan x=\"10\" y=\"45\">Second </tspan><tspan "
                     "style=\"fill:#800080\">line</tspan></text></svg>");
}

// The canvas as it paints, in its design's frame.
QImage canvasPicture(const QRectF& frame)
{
    return painted::picture(painted::fills(*app().designWindow()->document()), frame);
}

UploadPageWindow* uploadPage()
{
    return app().window()->uploadPage();
}

bool canvasPageShown()
{
    UploadPageWindow* upload = uploadPage();
    return app().designWindow() && app().designWindow()->isVisible() && !(upload && upload->isVisible());
}

// The characters and colour of each text on the canvas, as the make road
// reads the design (groups opened into what they hold).
QStringList canvasTexts()
{
    QStringList texts;
    std::function<void(const STRUCT_ELEMENT_DATA&)> add = [&](const STRUCT_ELEMENT_DATA& e) {
        if (!e.text.isEmpty())
            texts << e.text + QLatin1Char(' ') + e.brush.color().name();
        for (const STRUCT_ELEMENT_DATA& child : e.children)
            add(child);
    };
    for (const STRUCT_ELEMENT_DATA& e : app().designWindow()->getMakeELementData())
        add(e);
    texts.sort();
    return texts;
}

}  // namespace

class TestRoadUpload : public QObject {
    Q_OBJECT

    QTemporaryDir m_files;

private slots:
    void initTestCase()
    {
        road::RoadApp::startAsNewUser();
        QVERIFY(app().isRunning());
        QVERIFY(app().passFirstScreens(QStringLiteral("M74")));
        // No machine is at hand, and leaving the guide asks for none.
        QVERIFY(!app().connectionDialogShown());
        QVERIFY(app().openCanvas());
    }

    // Upload, the star, Continue on the edit page and on the conversion
    // page's colour layers: the layer page offers and checks the choice of one colour
    // (the picture holds black, its grey edges are no colour of their own)
    // and Upload brings it in at once, kept on this computer, as the star
    // alone: no square of its white ground.
    void aStarOnWhiteComesInAsTheStarAlone()
    {
        const int side = 600;
        const QString star = writeStar(m_files, side);
        QVERIFY(!star.isEmpty());
        const int before = app().canvasElementCount();
        QVERIFY(app().uploadFile(star));
        QVERIFY(
            testsupport::waitUntil([] { return uploadPage()->editPage() && uploadPage()->editPage()->isVisible(); }));
        QVERIFY(road::clickText(QStringLiteral("Continue")));
        QVERIFY(road::waitForWidget(QStringLiteral("Choose how to convert the picture")));
        QVERIFY(testsupport::waitUntil([] {
            QWidget* next = road::visibleWidget(QStringLiteral("Continue"));
            return next && next->isEnabled();
        }));
        QVERIFY(road::clickText(QStringLiteral("Continue")));
        QVERIFY(
            testsupport::waitUntil([] { return uploadPage()->layerPage() && uploadPage()->layerPage()->isVisible(); }));
        UploadLayerPageView* layers = uploadPage()->layerPage();
        // It offers no more layers than the picture holds colours: one. The
        // choices show once the conversion's answer is laid out.
        QVERIFY(testsupport::waitUntil([layers] {
            if (layers->loadingItem()->isVisible())
                return false;
            for (LayerListButton* choice : layers->choiceButtons())
                if (choice->isVisible())
                    return true;
            return false;
        }));
        QStringList offered;
        QStringList checked;
        for (LayerListButton* choice : layers->choiceButtons()) {
            if (choice->isVisible())
                offered << choice->numberLabel()->text();
            if (choice->isChecked())
                checked << choice->numberLabel()->text();
        }
        QCOMPARE(offered, QStringList{QStringLiteral("01")});
        QCOMPARE(checked, QStringList{QStringLiteral("01")});
        QVERIFY(testsupport::waitUntil([layers] { return layers->layerButtons().size() == 1; }));

        QVERIFY(!UploadPageWindow::asksWhereUploadsAreKept());
        QVERIFY(road::clickText(QStringLiteral("Upload")));
        QVERIFY(!road::visibleWidget(QStringLiteral("Save to This Device (Local)")));
        QVERIFY(app().waitForUploadOnCanvas(before, 120000));
        QCOMPARE(app().canvasElementCount(), before + 1);
        // It opens as a project from its card does: nothing selected.
        QVERIFY(app().designWindow()->editorView()->document()->GetSelectElements().isEmpty());
        const STRUCT_ELEMENT_DATA element = app().designWindow()->getMakeELementData().last();
        QVERIFY(element.children.isEmpty());
        QVERIFY(element.brush.color().lightness() < 40);
        // The star's box, in the picture's pixels (one canvas unit each).
        const QRectF ink = starPoints(side).boundingRect();
        const QRectF box = element.path.boundingRect();
        QVERIFY2(
            std::abs(box.width() - ink.width()) < 0.02 * side && std::abs(box.height() - ink.height()) < 0.02 * side,
            qPrintable(QStringLiteral("%1 x %2 against the star's %3 x %4")
                           .arg(box.width())
                           .arg(box.height())
                           .arg(ink.width())
                           .arg(ink.height())));
    }

    // Upload, then "+" on the star's card in the library: the star is on
    // the canvas once more, and the canvas shows.
    void theLibrarysPlusShowsThePictureOnTheCanvas()
    {
        const int before = app().canvasElementCount();
        QVERIFY(road::clickPageText(app().mainPage(), QStringLiteral("Upload")));
        QVERIFY(testsupport::waitUntil([] { return uploadPage()->filterPage()->isVisible(); }));
        ImageDetailItem* card = nullptr;
        QVERIFY(testsupport::waitUntil([&card] {
            const QList<ImageDetailItem*> cards = uploadPage()->filterPage()->findChildren<ImageDetailItem*>();
            for (ImageDetailItem* c : cards)
                if (c->isVisible() && c->getImageDetailInfo().name == QLatin1String("star"))
                    card = c;
            return card != nullptr;
        }));
        QVERIFY(road::clickWidget(card->addButton()));
        QVERIFY(testsupport::waitUntil(canvasPageShown));
        QTRY_COMPARE_WITH_TIMEOUT(app().canvasElementCount(), before + 1, 60000);
    }

    // Upload, the SVG file: its two lines come in as one text each, blue and
    // red, as they are drawn; saved on this computer and opened again from
    // the home page, they still are.
    void colouredLinesOfAnSvgKeepTheirColours()
    {
        const QString svg = writeColouredLines(m_files);
        QVERIFY(!svg.isEmpty());
        QVERIFY(app().uploadDesign(svg));
        const QStringList expected{QStringLiteral("Blue #0000ff"), QStringLiteral("Red #ff0000")};
        QCOMPARE(canvasTexts(), expected);

        QVERIFY(app().saveOnThisComputer(QStringLiteral("Lines")));
        // A new canvas in its place, then the project's card.
        QVERIFY(road::clickText(QStringLiteral("Home")));
        QVERIFY(road::clickPageText(app().mainPage(), QStringLiteral("New canvas")));
        QVERIFY(app().answerMessageBox(QStringLiteral("Replace")));
        QTRY_COMPARE_WITH_TIMEOUT(app().canvasElementCount(), 0, 30000);
        QVERIFY(road::clickText(QStringLiteral("Home")));
        QVERIFY(road::pageShowsText(app().mainPage(), QStringLiteral("Lines")));
        app().clearPageMessages();
        QVERIFY(road::clickPageText(app().mainPage(), QStringLiteral("Open")));
        QVERIFY(app().waitForPageMessage(QStringLiteral("ProjectLoadingCompleted")));
        QVERIFY(testsupport::waitUntil(canvasPageShown));
        QTRY_COMPARE_WITH_TIMEOUT(canvasTexts(), expected, 30000);
    }

    // Upload, an SVG text of runs on a new canvas: saved on this computer
    // and opened again from the home page, it paints as it came in, colour
    // by colour, each run where it was.
    void runsOfATextKeepTheirColoursAndPlaces()
    {
        const QString svg = writeRuns(m_files);
        QVERIFY(!svg.isEmpty());
        QVERIFY(app().openDesign(svg));
        const QList<painted::Fill> drawn = painted::fills(*app().designWindow()->document());
        const QRectF frame = painted::frameOf(drawn);
        const QImage original = painted::picture(drawn, frame);
        QCOMPARE(painted::colours(original).size(), 5);

        QVERIFY(app().saveOnThisComputer(QStringLiteral("Runs")));
        QVERIFY(app().newCanvas());
        QVERIFY(road::clickText(QStringLiteral("Home")));
        QVERIFY(road::pageShowsText(app().mainPage(), QStringLiteral("Runs")));
        app().clearPageMessages();
        // The newest project's card comes first.
        QVERIFY(road::clickPageText(app().mainPage(), QStringLiteral("Open")));
        QVERIFY(app().waitForPageMessage(QStringLiteral("ProjectLoadingCompleted")));
        QVERIFY(testsupport::waitUntil(canvasPageShown));
        QTRY_COMPARE_WITH_TIMEOUT(app().window()->tabButton(BAR_CANVAS_TAB)->tabText(), QStringLiteral("Runs"), 30000);
        QString why;
        QVERIFY(testsupport::waitUntil([&] { return painted::samePicture(original, canvasPicture(frame), why); }));
    }

    // A picture of 2,001 pixels as a flat image (printed, then cut): larger
    // than the M74's print area, its layer row's warning sign says so.
    void aPictureTooLargeToPrintThenCutSaysSo()
    {
        QImage picture(2001, 2001, QImage::Format_ARGB32);
        picture.fill(Qt::white);
        {
            QPainter painter(&picture);
            painter.setBrush(QColor(0x20, 0x40, 0x80));
            painter.drawEllipse(QPointF(1000, 1000), 900, 900);
        }
        const QString path = m_files.filePath(QStringLiteral("large.png"));
        QVERIFY(picture.save(path));
        QVERIFY(app().uploadPicture(path, road::RoadApp::Conversion::FlatImage));
        LayerCtrlFrame* panel = app().designWindow()->layerCtrlFrame();
        LayerCtrlFrameItem* row = nullptr;
        QVERIFY(testsupport::waitUntil([panel, &row] {
            if (panel->isBuilding())
                return false;
            for (LayerCtrlFrameItem* r : panel->pageRows(0))
                if (r->getSVGElementData().attrs.value(QStringLiteral("name")) == QLatin1String("large"))
                    row = r;
            return row && row->warnState();
        }));
        QVERIFY2(row->warnButton()->toolTip().startsWith(QLatin1String("Too large to print then cut\n")),
                 qPrintable(row->warnButton()->toolTip()));
    }
};

DORVIK_TEST_WEB_MAIN(TestRoadUpload)
#include "tst_road_upload.moc"
