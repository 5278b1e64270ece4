// Rulers, grid lines and conversions; frame drawing with cached layers and
// cells, handles, rubber band and measurement texts.

#include "TestSupport.h"
#include "CatalogueTranslator.h"
#include "tst_svg_element_fixtures.h"

#include "SVGDocument/SVGDocument.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <numeric>

using namespace fixtures;

namespace {

bool isTick(const QImage& image, double x, int y)
{
    for (int px : {int(std::floor(x)), int(std::ceil(x))}) {
        const QColor c = image.pixelColor(px, y);
        if (c.alpha() > 0 && c.red() >= 195 && c.red() <= 230)
            return true;
    }
    return false;
}

QImage blank(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

std::vector<double> majors(const std::vector<RulerMark>& marks)
{
    std::vector<double> out;
    for (const RulerMark& m : marks)
        if (m.minor == 0)
            out.push_back(m.position);
    return out;
}

TestRect* filled(CSVGDocument& doc, float x, float y, float w, float h, const std::wstring& id,
                 const std::wstring& fill)
{
    TestRect* r = rect(&doc, x, y, w, h, id);
    r->setAttribute(L"fill", fill, false);
    // The canvas paints a plain-colour fill only for the filled cut types.
    r->setAttribute(L"ctype", L"_ct_jc", false);
    return r;
}

// A path element of the root: `d` with a fill and a cut type.
CSVGElement* addPath(CSVGDocument& doc, const std::wstring& d, const std::wstring& fill, const std::wstring& ctype)
{
    CSVGElement* e = doc.createElement(L"path");
    e->setAttribute(L"id", doc.GenerateId(L"path"), true);
    e->setAttribute(L"d", d, true);
    e->setAttribute(L"fill", fill, true);
    e->setAttribute(L"ctype", ctype, true);
    static_cast<CSVGElementShape*>(e)->resetPath();
    doc.updateParentElementRect(e, true, nullptr);
    doc.GetRootSVGElement()->addChild(e, true, true);
    return e;
}

// The largest difference of a channel between two pictures of one size.
int largestDifference(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    int largest = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return largest;
}

}  // namespace

class TestSvgDocumentDraw : public QObject {
    Q_OBJECT

private slots:
    void init() { TestRect::drawOrder().clear(); }

    void rulerMarkPositions()
    {
        // Zoom 1, centimetres, origin at 20.
        const std::vector<RulerMark> marks = CSVGDocument::rulerMarks(20, 283.5, 700);
        const std::vector<double> expected{20, 303.5, 587, -263.5};
        const std::vector<double> got = majors(marks);
        QCOMPARE(got.size(), expected.size());
        for (size_t i = 0; i < got.size(); ++i)
            QVERIFY(qFuzzyCompare(got[i], expected[i]));
        QVERIFY(qFuzzyCompare(marks[1].position - marks[0].position, 28.35));
        QCOMPARE(marks[5].minor, 5);
        QVERIFY(qFuzzyCompare(marks[5].position, 20 + 5 * 28.35));

        // Inches: a major step every 720 pixels at zoom 1 (1440 at zoom 2).
        QCOMPARE(majors(CSVGDocument::rulerMarks(20, 720, 2000)), (std::vector<double>{20, 740, 1460, -700}));
        QCOMPARE(majors(CSVGDocument::rulerMarks(20, 1440, 2000)), (std::vector<double>{20, 1460, -1420}));
        // An origin right of the view: only backward marks, down to -step.
        QCOMPARE(majors(CSVGDocument::rulerMarks(900, 300, 800)), (std::vector<double>{600, 300, 0, -300}));
        QVERIFY(CSVGDocument::rulerMarks(0, 0, 100).empty());

        // Labels count ten display units per major step, whatever the unit.
        const QStringList cm{CSVGDocument::rulerLabel(0, false), CSVGDocument::rulerLabel(1, false),
                             CSVGDocument::rulerLabel(2, false), CSVGDocument::rulerLabel(-1, false)};
        QCOMPARE(cm, QStringList({"0", "10", "20", "-10"}));
        QCOMPARE(CSVGDocument::rulerLabel(3, true), QStringLiteral("30"));
    }

    void horizontalRulerTicks()
    {
        CSVGDocument doc;
        doc.setUnitProvider([] { return false; });
        doc.Resize(700, 300);
        QImage image = blank(700, 40);
        {
            QPainter painter(&image);
            doc.DrawHorizonRuler(painter);
        }
        const double step = 28.35;
        QVERIFY(isTick(image, 303.5, 1));           // major: across the band
        QVERIFY(isTick(image, 20 + 5 * step, 16));  // middle: 6 pixels
        QVERIFY(!isTick(image, 20 + 5 * step, 12));
        QVERIFY(isTick(image, 20 + step, 21));  // minor: below the band
        QVERIFY(!isTick(image, 20 + step, 16));
        QCOMPARE(image.pixelColor(100, 10), QColor(0xFA, 0xFA, 0xFA));

        // A major position under the vertical ruler gets no tick.
        doc.setScreenSVGMat(CSVGMatrix(1, 0, 0, 1, 10, 10));
        image = blank(700, 40);
        {
            QPainter painter(&image);
            doc.DrawHorizonRuler(painter);
        }
        QVERIFY(!isTick(image, 10, 1));
        QVERIFY(isTick(image, 10 + 283.5, 1));
    }

    void verticalRulerAndGrid()
    {
        CSVGDocument doc;
        doc.setUnitProvider([] { return false; });
        doc.Resize(300, 700);
        QImage image = blank(40, 700);
        {
            QPainter painter(&image);
            doc.DrawVerticalRuler(painter);
        }
        auto vtick = [&](double y, int x) {
            for (int py : {int(std::floor(y)), int(std::ceil(y))}) {
                const QColor c = image.pixelColor(x, py);
                if (c.alpha() > 0 && c.red() >= 195 && c.red() <= 230)
                    return true;
            }
            return false;
        };
        QVERIFY(vtick(303.5, 1));
        QVERIFY(vtick(20 + 5 * 28.35, 16));
        QVERIFY(vtick(20 + 28.35, 21));
        QVERIFY(!vtick(20 + 28.35, 16));

        // Background layer: canvas colour and grid lines.
        QImage canvas = blank(300, 700);
        QPainter painter(&canvas);
        doc.Draw(&painter);
        const QImage& background = doc.backgroundLayer();
        QCOMPARE(background.size(), QSize(300, 700));
        QCOMPARE(background.pixelColor(60, 100), QColor(250, 250, 250));
        // The grid line at 48.35 (antialiased) darkens its column.
        const int shade = std::min(background.pixelColor(48, 100).red(), background.pixelColor(49, 100).red());
        QVERIFY2(shade >= 236 && shade < 245, qPrintable(QString::number(shade)));
    }

    void conversions()
    {
        CSVGDocument doc;
        doc.setScreenSVGMat(CSVGMatrix(10, 0, 0, 10, 20, 20));
        QCOMPARE(doc.GetLogicPoint(QPoint(13, 13)), QPoint(0, 0));  // -0.7 truncates to 0
        QCOMPARE(doc.GetLogicPoint(QPoint(33, 47)), QPoint(1, 2));
        QCOMPARE(doc.GetLogicPoint(QPoint(7, 7)), QPoint(-1, -1));

        CSVGPointF p = doc.LogicalToScreenPoint(1, 1);
        QCOMPARE(p, CSVGPointF(1, 1));  // no page element: identity
        CSVGElement* page = doc.createElement(L"g");
        page->setAttribute(L"id", L"page", false);
        page->setAttribute(L"screenmatrix", L"matrix(2,0,0,2,10,10)", false);
        doc.GetRootSVGElement()->addChild(page, true, false);
        QCOMPARE(doc.LogicalToScreenPoint(1, 1), CSVGPointF(12, 12));
        QCOMPARE(doc.ScreenToLogicalPoint(12, 12), CSVGPointF(1, 1));
    }

    void canvasSizeAndBackground()
    {
        CSVGDocument doc;
        QCOMPARE(doc.GetCanvasWidth(), 0.0f);
        doc.SetCanvasWidth(100.5f);
        QCOMPARE(ws(doc.GetRootSVGElement()->getAttribute(L"width")), QStringLiteral("100.50"));
        QCOMPARE(doc.GetCanvasWidth(), 100.5f);
        doc.SetCanvasWidth(100);
        QCOMPARE(ws(doc.GetRootSVGElement()->getAttribute(L"width")), QStringLiteral("100"));
        doc.SetCanvasHeight(42);
        QCOMPARE(doc.GetCanvasHeight(), 42.0f);

        QImage canvas = blank(200, 200);
        QPainter painter(&canvas);
        doc.Draw(&painter);
        QVERIFY(!doc.needRedrawBackground());
        doc.SetCanvasBackColor(Qt::red);
        QVERIFY(doc.needRedrawBackground());
        QCOMPARE(doc.GetCanvasBackColor(), QColor(Qt::red));
        doc.SetHasCanvasBack(false);
        QCOMPARE(doc.GetCanvasBackColor(), QColor(Qt::white));
        doc.SetHasCanvasBack(true);
        QVERIFY(doc.HasCanvasBack());
        QCOMPARE(doc.GetCanvasBackColor(), QColor(Qt::white));
    }

    void measurementTooltip()
    {
        CSVGDocument doc;
        doc.setUnitProvider([] { return false; });
        doc.Resize(400, 300);
        TestRect* r = filled(doc, 50, 50, 100, 20, L"r", L"#FF0000");
        doc.GetRootSVGElement()->addChild(r, true, false);
        r->setRect(QRectF(50, 50, 283.5, 28.35));
        doc.AddToSelect(r);
        // The selection's rotate knob carries the tooltip.
        QPointF knob;
        for (const FOCUS_POINT_INFO& point : doc.focusManager().GetFocusElement().first()->GetFocusPoints())
            if (point.handleKind == FocusHandle::RotateKnob)
                knob = QPointF(point.point.x + 20, point.point.y + 20);
        QCOMPARE(knob, QPointF(211.75, 40));
        doc.setRedrawForeground();
        doc.ReDrawForeground();
        const QImage& top = doc.foregroundLayer();
        // The dark box reaches left of the knob's square.
        bool dark = false;
        for (int x = 150; x < 205 && !dark; ++x)
            dark = top.pixelColor(x, 40) == QColor(0x21, 0x21, 0x21);
        QVERIFY(dark);
        // The box lies over the handle square it shares its place with.
        QCOMPARE(top.pixelColor(212, 40), QColor(0x21, 0x21, 0x21));
    }

    void cornerCanvasAndGridPainters()
    {
        CSVGDocument doc;
        doc.setUnitProvider([] { return false; });
        doc.Resize(700, 700);
        QImage image = blank(700, 700);
        {
            QPainter painter(&image);
            doc.DrawRuleCross(painter);
        }
        QCOMPARE(image.pixelColor(10, 10), QColor(Qt::white));
        QCOMPARE(image.pixelColor(0, 10), QColor(0xD4, 0xD4, 0xD4));

        image = blank(700, 700);
        {
            QPainter painter(&image);
            doc.DrawCanvasRect(painter);
            QVERIFY(painter.transform().isIdentity());
        }
        QCOMPARE(image.pixelColor(20, 300), QColor(100, 100, 100));
        QCOMPARE(image.pixelColor(620, 300), QColor(100, 100, 100));
        QCOMPARE(image.pixelColor(300, 300).alpha(), 0);

        image = blank(700, 700);
        {
            QPainter painter(&image);
            doc.DrawHorGridLine(painter);
        }
        QVERIFY(image.pixelColor(48, 300).alpha() > 0 || image.pixelColor(49, 300).alpha() > 0);
        QCOMPARE(image.pixelColor(300, 76).alpha() + image.pixelColor(300, 77).alpha(), 0);  // no horizontal lines
    }

    void frameUsesCellCaches()
    {
        CSVGDocument doc;
        doc.Resize(400, 300);
        CSVGElement* root = doc.GetRootSVGElement();
        TestRect* red = filled(doc, 10, 10, 50, 50, L"red", L"#FF0000");
        TestRect* blue = filled(doc, 30, 30, 50, 50, L"blue", L"#0000FF");
        TestRect* unknown = filled(doc, 100, 100, 20, 20, L"unknown", L"#00FF00");
        root->addChild(red, true, false);
        root->addChild(blue, true, false);
        root->addChild(unknown, true, false);
        doc.ResettoAreaIfChange(root);
        doc.ReSetAllElementIndex();
        doc.RemoveId(L"unknown");  // filed, but its id is not in use

        // An offset preview is drawn off the tree; another stray shape is not.
        std::unique_ptr<TestRect> preview(filled(doc, 150, 10, 20, 20, L"preview", L"#00FF00"));
        preview->setAttribute(L"offset-preview", L"1", false);
        doc.AddElementToArea(preview.get());
        std::unique_ptr<TestRect> stray(filled(doc, 200, 10, 20, 20, L"stray", L"#00FF00"));
        doc.AddElementToArea(stray.get());

        QImage canvas = blank(400, 300);
        {
            QPainter painter(&canvas);
            doc.Draw(&painter);
        }
        QCOMPARE(red->drawCount, 1);
        QCOMPARE(blue->drawCount, 1);
        QCOMPARE(unknown->drawCount, 0);
        QCOMPARE(preview->drawCount, 1);
        QCOMPARE(stray->drawCount, 0);
        const auto& order = TestRect::drawOrder();
        const auto redAt = std::find(order.begin(), order.end(), red);
        const auto blueAt = std::find(order.begin(), order.end(), blue);
        QVERIFY(redAt < blueAt);
        QCOMPARE(canvas.pixelColor(20 + 20, 20 + 20), QColor(255, 0, 0));
        QCOMPARE(canvas.pixelColor(20 + 50, 20 + 50), QColor(0, 0, 255));  // later sibling on top
        QCOMPARE(canvas.pixelColor(20 + 160, 20 + 20), QColor(0, 255, 0));
        QVERIFY(!doc.needRedrawAreas());

        // Nothing dirty: the next frame paints no shape but the same picture.
        QImage second = blank(400, 300);
        {
            QPainter painter(&second);
            doc.Draw(&painter);
        }
        QCOMPARE(red->drawCount, 1);
        QCOMPARE(blue->drawCount, 1);
        QCOMPARE(second, canvas);

        // Dropping the images repaints every visible cell.
        doc.SetNeedRepaintAll();
        {
            QPainter painter(&second);
            doc.Draw(&painter);
        }
        QCOMPARE(red->drawCount, 2);
        QCOMPARE(unknown->drawCount, 0);

        // DrawAll draws the root's shapes once each, without the grid.
        QImage all = blank(400, 300);
        {
            QPainter painter(&all);
            doc.DrawAll(&painter, doc.getScreenSVGMat());
        }
        QCOMPARE(red->drawCount, 3);
        QCOMPARE(unknown->drawCount, 1);
    }

    void cellsShowWhatDirectDrawingShows_data()
    {
        QTest::addColumn<float>("zoom");
        QTest::newRow("zoom 1") << 1.0f;
        QTest::newRow("zoom 2") << 2.0f;
    }

    // The frame, put together from the cells' pictures over the background,
    // shows what drawing every shape straight onto the background shows:
    // antialiased edges, colours seen through half-transparent fills and
    // shapes across the border of two cells alike: apart by no more than
    // the rounding of blending in two steps.
    void cellsShowWhatDirectDrawingShows()
    {
        QFETCH(float, zoom);
        CSVGDocument doc;
        doc.Resize(760, 360);
        doc.setScreenSVGMat(CSVGMatrix(zoom, 0, 0, zoom, 20, 20));
        // Across the first cell's right border (284 units) and overlapping.
        addPath(doc, L"M 230 40 L 330 60 L 300 150 L 250 120 Z", L"#3080C0", L"_ct_jc");
        CSVGElement* red =
            addPath(doc, L"M 260 30 C 360 30 360 130 260 130 C 160 130 160 30 260 30 Z", L"#C82828", L"_ct_jc");
        red->setAttribute(L"fill-opacity", L"0.45", true);
        static_cast<CSVGElementShape*>(red)->resetPath();
        addPath(doc, L"M 20 20 L 120 70 L 60 140 Z", L"#20A040", L"_ct_ck");  // dashed, not filled
        addPath(doc, L"M 100 10 L 180 90", L"none", L"_ct_hb");
        CSVGElement* root = doc.GetRootSVGElement();
        doc.ResettoAreaIfChange(root);
        doc.ReSetAllElementIndex();

        QImage frame(760, 360, QImage::Format_ARGB32_Premultiplied);
        frame.fill(Qt::transparent);
        {
            QPainter painter(&frame);
            doc.Draw(&painter);
        }
        QImage direct = doc.backgroundLayer().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        {
            QPainter painter(&direct);
            painter.setRenderHint(QPainter::Antialiasing);
            const CSVGMatrix screen = doc.getScreenSVGMat();
            painter.setTransform(QTransform(screen.a, screen.b, screen.c, screen.d, screen.e, screen.f));
            for (CSVGElement* child : root->childList())
                static_cast<CSVGElementShape*>(child)->Draw(&painter, &screen);
            painter.resetTransform();
            painter.drawImage(0, 0, doc.foregroundLayer());
        }
        const int apart = largestDifference(frame, direct);
        QVERIFY2(apart <= 3, qPrintable(QStringLiteral("the frame differs by %1").arg(apart)));
        // The shapes are there: the blue, the red seen over the background
        // and over the blue.
        const auto near = [&](float x, float y, QColor expected) {
            const QColor c = frame.pixelColor(int(20 + zoom * x), int(20 + zoom * y));
            return std::abs(c.red() - expected.red()) <= 3 && std::abs(c.green() - expected.green()) <= 3
                   && std::abs(c.blue() - expected.blue()) <= 3;
        };
        QVERIFY(near(295, 140, QColor(0x30, 0x80, 0xC0)));
        QVERIFY(near(200, 80, QColor(227, 156, 156)));
        QVERIFY(near(280, 90, QColor(116, 88, 124)));
    }

    // A frame brings at most its share of shapes up to date (at least one
    // cell): the cells left show their pictures as they were, or nothing
    // yet, and the document asks for another frame until every cell in
    // sight is up to date; the frames end with the picture a frame without
    // a bound paints, each shape drawn once.
    void framesBringCellsUpToDateABoundedNumberOfShapesEach()
    {
        const auto design = [](CSVGDocument& doc, std::vector<TestRect*>& shapes) {
            doc.Resize(700, 400);
            CSVGElement* root = doc.GetRootSVGElement();
            // Eight shapes in each of six cells (cells are 284 units wide).
            for (int cell = 0; cell < 6; ++cell)
                for (int i = 0; i < 8; ++i) {
                    const float x = 10 + (cell % 3) * 284 + i * 20;
                    const float y = 10 + (cell / 3) * 284 + i * 15;
                    const std::wstring id = L"s" + std::to_wstring(cell) + L"_" + std::to_wstring(i);
                    TestRect* r = filled(doc, x, y, 30, 30, id, i % 2 ? L"#FF0000" : L"#0000FF");
                    root->addChild(r, true, false);
                    shapes.push_back(r);
                }
            doc.ResettoAreaIfChange(root);
            doc.ReSetAllElementIndex();
        };
        const auto frame = [](CSVGDocument& doc, QImage& canvas) {
            QPainter painter(&canvas);
            doc.Draw(&painter);
        };

        CSVGDocument whole;
        std::vector<TestRect*> wholeShapes;
        design(whole, wholeShapes);
        whole.setShapesPerFrame(1000);
        QImage expected = blank(700, 400);
        frame(whole, expected);
        QVERIFY(!whole.needsAnotherFrame());

        // A frame takes the cells that fit in its bound, and one cell that
        // does not when it is the frame's first.
        const std::pair<int, std::vector<int>> bounds[] = {
            {5, {8, 8, 8, 8, 8, 8}}, {10, {8, 8, 8, 8, 8, 8}}, {16, {16, 16, 16}}, {20, {16, 16, 16}}};
        for (const auto& [bound, perFrame] : bounds) {
            CSVGDocument bounded;
            std::vector<TestRect*> shapes;
            design(bounded, shapes);
            bounded.setShapesPerFrame(bound);
            QImage canvas = blank(700, 400);
            int frames = 0;
            std::vector<int> drawnPerFrame;
            do {
                const int before = std::accumulate(shapes.begin(), shapes.end(), 0,
                                                   [](int n, const TestRect* r) { return n + r->drawCount; });
                frame(bounded, canvas);
                const int after = std::accumulate(shapes.begin(), shapes.end(), 0,
                                                  [](int n, const TestRect* r) { return n + r->drawCount; });
                drawnPerFrame.push_back(after - before);
                QVERIFY(++frames < 20);
                if (bounded.needsAnotherFrame()) {
                    QVERIFY(bounded.needRedrawAreas());
                    QVERIFY(canvas != expected);
                }
            } while (bounded.needsAnotherFrame());
            QCOMPARE(drawnPerFrame, perFrame);
            QCOMPARE(canvas, expected);
            for (const TestRect* r : shapes)
                QCOMPARE(r->drawCount, 1);
            QVERIFY(!bounded.needRedrawAreas());
        }
    }

    // A step taken back shows the cell's picture from before the step
    // again, without drawing a shape; a shape whose look changed is drawn
    // again whatever pictures the cell keeps.
    void aStepTakenBackShowsThePictureBefore()
    {
        CSVGDocument doc;
        doc.Resize(400, 300);
        CSVGElement* root = doc.GetRootSVGElement();
        TestRect* red = filled(doc, 10, 10, 50, 50, L"red", L"#FF0000");
        TestRect* blue = filled(doc, 30, 30, 50, 50, L"blue", L"#0000FF");
        root->addChild(red, true, false);
        root->addChild(blue, true, false);
        const auto frame = [&doc, root] {
            doc.ResettoAreaIfChange(root);
            doc.ReSetAllElementIndex();
            QImage canvas = blank(400, 300);
            QPainter painter(&canvas);
            doc.Draw(&painter);
            return canvas;
        };
        const QImage before = frame();
        QCOMPARE(before.pixelColor(90, 90), QColor(0, 0, 255));

        // The step: blue gives way to green.
        root->removeChildOnly(blue);
        doc.ReMoveElementFromArea(blue);
        std::unique_ptr<TestRect> outOfTree(blue);
        TestRect* green = filled(doc, 30, 30, 50, 50, L"green", L"#00FF00");
        root->addChild(green, true, false);
        const QImage stepped = frame();
        QCOMPARE(stepped.pixelColor(90, 90), QColor(0, 255, 0));
        QCOMPARE(red->drawCount, 2);

        // Taken back: the picture from before, no shape drawn.
        root->removeChildOnly(green);
        doc.ReMoveElementFromArea(green);
        outOfTree.release();
        outOfTree.reset(green);
        root->addChild(blue, true, false);
        QCOMPARE(frame(), before);
        QCOMPARE(red->drawCount, 2);
        QCOMPARE(blue->drawCount, 1);

        // Red turns cyan: drawn again, though the shapes are the same.
        red->setAttribute(L"fill", L"#00FFFF", true);
        doc.AddElementToArea(red);
        const QImage recoloured = frame();
        QCOMPARE(red->drawCount, 3);
        QCOMPARE(recoloured.pixelColor(35, 35), QColor(0, 255, 255));
        QCOMPARE(recoloured.pixelColor(90, 90), QColor(0, 0, 255));
    }

    // A cell shows the shapes filed in it that are in the tree, deep in
    // groups too, and none that left the tree, alone or inside a group
    // that left it, though still filed.
    void cellsShowOnlyShapesInTheTree()
    {
        CSVGDocument doc;
        doc.Resize(400, 300);
        CSVGElement* root = doc.GetRootSVGElement();
        TestRect* top = filled(doc, 10, 10, 40, 40, L"top", L"#FF0000");
        root->addChild(top, true, false);
        CSVGElement* outer = doc.createElement(L"g");
        CSVGElement* inner = doc.createElement(L"g");
        root->addChild(outer, true, false);
        outer->addChild(inner, true, false);
        TestRect* nested = filled(doc, 70, 10, 40, 40, L"nested", L"#00FF00");
        inner->addChild(nested, true, false);
        TestRect* loose = filled(doc, 130, 10, 40, 40, L"loose", L"#0000FF");
        root->addChild(loose, true, false);
        CSVGElement* leaving = doc.createElement(L"g");
        root->addChild(leaving, true, false);
        TestRect* inLeaving = filled(doc, 190, 10, 40, 40, L"inLeaving", L"#0000FF");
        leaving->addChild(inLeaving, true, false);
        // Filed one by one (not the groups), then two leave the tree.
        for (TestRect* r : {top, nested, loose, inLeaving})
            doc.AddElementToArea(r);
        doc.ReSetAllElementIndex();
        root->removeChildOnly(loose);
        root->removeChildOnly(leaving);
        const std::unique_ptr<CSVGElement> looseOwner(loose), leavingOwner(leaving);

        QImage canvas = blank(400, 300);
        {
            QPainter painter(&canvas);
            doc.Draw(&painter);
        }
        // The centres of the squares (the canvas lies 20 pixels in).
        QCOMPARE(canvas.pixelColor(50, 50), QColor(255, 0, 0));
        QCOMPARE(canvas.pixelColor(110, 50), QColor(0, 255, 0));
        for (int x : {170, 230})
            QVERIFY2(canvas.pixelColor(x, 50) != QColor(0, 0, 255), qPrintable(QString::number(x)));
    }

    void largeCellsAreNotCached()
    {
        CSVGDocument doc;
        doc.Resize(400, 300);
        TestRect* r = filled(doc, 0, 0, 5, 5, L"r", L"#FF0000");
        doc.GetRootSVGElement()->addChild(r, true, false);
        doc.AddElementToArea(r);
        doc.setScreenSVGMat(CSVGMatrix(20, 0, 0, 20, 20, 20));  // one cell is 5680 pixels wide
        QImage canvas = blank(400, 300);
        {
            QPainter painter(&canvas);
            doc.Draw(&painter);
        }
        QVERIFY(r->drawCount > 0);
        for (AreaManager* cell : doc.areaList())
            QVERIFY(cell->m_pbitmap.isNull());
        QCOMPARE(canvas.pixelColor(60, 60), QColor(255, 0, 0));
    }

    void farZoomOutDrawsWithoutCells()
    {
        CSVGDocument doc;
        doc.Resize(400, 300);
        TestRect* r = filled(doc, 0, 0, 20000, 20000, L"r", L"#FF0000");
        TestRect* far = filled(doc, 100000, 100000, 50000, 50000, L"far", L"#00FF00");
        doc.GetRootSVGElement()->addChild(r, true, false);
        doc.GetRootSVGElement()->addChild(far, true, false);
        doc.AddElementToArea(r);
        doc.AddElementToArea(far);
        const size_t filedCells = doc.areaList().size();
        doc.setScreenSVGMat(CSVGMatrix(0.001f, 0, 0, 0.001f, 20, 20));
        QImage canvas = blank(400, 300);
        {
            QPainter painter(&canvas);
            doc.Draw(&painter);
        }
        QCOMPARE(doc.areaList().size(), filedCells);  // no cell made for the view
        QVERIFY(r->drawCount > 0);
        // Each where the view's matrix puts it: red over 20..40, green over
        // 120..170, the background elsewhere.
        QCOMPARE(canvas.pixelColor(30, 30), QColor(255, 0, 0));
        QCOMPARE(canvas.pixelColor(145, 145), QColor(0, 255, 0));
        QCOMPARE(canvas.pixelColor(300, 250), doc.backgroundLayer().pixelColor(300, 250));
    }

    void inactivePainter()
    {
        CSVGDocument doc;
        doc.Resize(100, 100);
        QPainter idle;
        QTest::ignoreMessage(QtWarningMsg, "CSVGDocument::Draw: QPainter failed to initialize!");
        doc.Draw(&idle);
        QVERIFY(!doc.backgroundLayer().isNull());  // the layers are still rebuilt
    }

    void handlesAndRubberBand()
    {
        CSVGDocument doc;
        doc.Resize(400, 300);
        TestRect* r = filled(doc, 50, 50, 200, 100, L"r", L"#FF0000");
        doc.GetRootSVGElement()->addChild(r, true, false);
        auto select = [&](CSVGElement* e) {
            doc.ClearAllSelect();
            doc.AddToSelect(e);
        };
        auto foreground = [&] {
            doc.setRedrawForeground();
            doc.ReDrawForeground();
            return doc.foregroundLayer();
        };
        const QColor frame(QStringLiteral("#558EF0"));
        // The selection frame of (50, 50, 200, 100) lies at (70, 70)-(270, 170)
        // on the widget; the top edge bar runs from x = 160 to 192.
        r->SizeLock(true);
        select(r);
        QCOMPARE(doc.focusManager().GetFocusElement().size(), 1);
        QImage top = foreground();
        QCOMPARE(top.pixelColor(72, 72), QColor(Qt::white));  // corner handle square
        QCOMPARE(top.pixelColor(80, 70), frame);              // frame line
        // Edge bars only without the aspect lock.
        QCOMPARE(top.pixelColor(185, 70), frame);
        r->SizeLock(false);
        select(r);
        top = foreground();
        QCOMPARE(top.pixelColor(185, 70), QColor(Qt::white));

        // Handles that overlap hide every handle of their set, not its lines.
        TestRect* tiny = filled(doc, 200, 150, 4, 4, L"tiny", L"#FF0000");
        doc.GetRootSVGElement()->addChild(tiny, true, false);
        select(tiny);
        top = foreground();
        QVERIFY(top.pixelColor(218, 168) != QColor(Qt::white));
        QCOMPARE(top.pixelColor(222, 170), frame);

        // A shape's own rotation zones are never drawn.
        select(r);
        doc.focusManager().ResetFocus(r, -1);
        top = foreground();
        QCOMPARE(top.pixelColor(55, 55).alpha(), 0);  // its zone at (55, 55)
        QCOMPARE(top.pixelColor(72, 72), QColor(Qt::white));

        // A thin frame keeps its end squares even with the lock on.
        TestRect* line = filled(doc, 300, 50, 0.5, 100, L"thin", L"#FF0000");
        line->setLineType(1);
        line->SizeLock(true);
        doc.GetRootSVGElement()->addChild(line, true, false);
        select(line);
        top = foreground();
        QCOMPARE(top.pixelColor(322, 72), QColor(Qt::white));  // top end 20001 at (320, 70)

        // The rubber band is drawn only when at least 1 pixel both ways.
        doc.setRubberBand(CSVGRectF(300, 250, 0.5, 40));
        top = foreground();
        QCOMPARE(top.pixelColor(300, 260).alpha(), 0);
        doc.setRubberBand(CSVGRectF(300, 250, 40, 40));
        top = foreground();
        QCOMPARE(top.pixelColor(310, 260).alpha(), 100);
    }

    // The measurement over a moved, scaled or turned selection is drawn over
    // the handles that share its place: none of them covers its digits.
    void measurementLiesOverTheHandles_data()
    {
        QTest::addColumn<int>("operation");
        QTest::newRow("moving") << 1;
        QTest::newRow("scaling") << 2;
    }

    void measurementLiesOverTheHandles()
    {
        QFETCH(int, operation);
        CSVGDocument doc;
        doc.Resize(400, 300);
        TestRect* r = filled(doc, 50, 50, 200, 100, L"r", L"#FF0000");
        doc.GetRootSVGElement()->addChild(r, true, false);
        r->SizeLock(false);
        doc.AddToSelect(r);
        doc.setMouseOperation(operation);
        doc.setRedrawForeground();
        doc.ReDrawForeground();
        const QImage top = doc.foregroundLayer();
        // The tooltip's dark box.
        const QColor box(0x21, 0x21, 0x21);
        QRect tip;
        for (int y = 0; y < top.height(); ++y)
            for (int x = 0; x < top.width(); ++x)
                if (top.pixelColor(x, y) == box)
                    tip |= QRect(x, y, 1, 1);
        QVERIFY2(tip.width() > 20, "no measurement drawn");
        // Glyph strokes are thin: no 6 x 6 block of white inside the box.
        const auto whiteBlock = [&](int left, int topY) {
            for (int y = topY; y < topY + 6; ++y)
                for (int x = left; x < left + 6; ++x)
                    if (top.pixelColor(x, y) != QColor(Qt::white))
                        return false;
            return true;
        };
        for (int y = tip.top(); y + 6 <= tip.bottom(); ++y)
            for (int x = tip.left(); x + 6 <= tip.right(); ++x)
                QVERIFY2(!whiteBlock(x, y), qPrintable(QStringLiteral("white block at %1,%2").arg(x).arg(y)));
    }

    // The tooltip's size reads "%1*%2%3": the numbers in the program's
    // language, the unit word "cut_Inch" or "cut_Cm" touching the height.
    // Rows without a language show the keys.
    void measurementTexts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("operation");
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<int>("lineType");
        QTest::addColumn<bool>("inch");
        QTest::addColumn<QString>("expected");
        const QRectF tenByOne(0, 0, 283.5, 28.35);
        QTest::newRow("cm") << "" << 0 << tenByOne << 0 << false << "10.00*1.00cut_Cm";
        QTest::newRow("inch") << "" << 0 << tenByOne << 0 << true << "3.94*0.39cut_Inch";
        QTest::newRow("vertical line") << "" << 0 << QRectF(0, 0, 50.5, 283.9) << 1 << false << "0.00*9.98cut_Cm";
        QTest::newRow("horizontal line") << "" << 0 << QRectF(0, 0, 283.9, 4) << 2 << false << "9.98*0.00cut_Cm";
        QTest::newRow("rotating") << "" << 3 << QRectF(0, 0, 10, 10) << 0 << false << QString::fromUtf8("45\u00B0");
        QTest::newRow("moving") << "" << 1 << QRectF(0, 0, 10, 10) << 0 << false << "x=9.98 y=0.99";
        QTest::newRow("English, inch") << "en_US" << 0 << QRectF(0, 0, 283.5, 100) << 0 << true << "3.94*1.39Inch";
        QTest::newRow("English, cm") << "en_US" << 0 << tenByOne << 0 << false << "10.00*1.00cm";
        QTest::newRow("German, cm") << "de" << 0 << tenByOne << 0 << false << "10,00*1,00cm";
        QTest::newRow("German, inch") << "de" << 0 << QRectF(0, 0, 283.5, 100) << 0 << true << "3,94*1,39Zoll";
        QTest::newRow("German, moving") << "de" << 1 << QRectF(0, 0, 10, 10) << 0 << false << "x=9,98 y=0,99";
        QTest::newRow("Arabic, cm") << "ar" << 0 << tenByOne << 0 << false << QString::fromUtf8("١٠٫٠٠*١٫٠٠سم");
    }

    void measurementTexts()
    {
        QFETCH(QString, language);
        QFETCH(int, operation);
        QFETCH(QRectF, rect);
        QFETCH(int, lineType);
        QFETCH(bool, inch);
        QFETCH(QString, expected);
        CSVGDocument doc;
        doc.setUnitProvider([inch] { return inch; });
        // A path, so the moving text measures its outline.
        auto* r = new TestRect(&doc, L"path", 72);
        r->setAttribute(L"x", L"283.5", false);
        r->setAttribute(L"y", L"28.35", false);
        r->setAttribute(L"width", L"10", false);
        r->setAttribute(L"height", L"10", false);
        doc.GetRootSVGElement()->addChild(r, true, false);
        r->setRect(rect);
        r->setRotate(45);
        r->setLineType(lineType);
        doc.AddToSelect(r);
        doc.setMouseOperation(operation);
        // The program's language, as the rows name it.
        const testsupport::ShippedLanguage shown(language);
        QVERIFY(shown.loaded());
        QCOMPARE(doc.measurementText(r), expected);
    }
};

DORVIK_TEST_GUI_MAIN(TestSvgDocumentDraw)
#include "tst_svg_document_draw.moc"
