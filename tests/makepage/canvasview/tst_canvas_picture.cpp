// The mat picture and the canvas painting, probed at computed spots: grid
// lines and ruler numbers, corner radius, print marks, card positions, the
// overlap marks and pens, the content frame, and a widget too small for a
// picture.

#include "canvas_fixtures.h"

using namespace fixtures;

namespace {

bool dark(const QColor& c)
{
    return c.lightness() < 100;
}

// Runs of pixels that differ from the background along a row or column.
int countRuns(const QImage& image, const QPoint& from, const QPoint& to, const std::function<bool(QColor)>& isLine)
{
    int runs = 0;
    bool inside = false;
    const int steps = qMax(qAbs(to.x() - from.x()), qAbs(to.y() - from.y()));
    for (int i = 0; i <= steps; ++i) {
        const QPoint p = from + (to - from) * i / steps;
        const bool line = isLine(image.pixelColor(p));
        if (line && !inside)
            ++runs;
        inside = line;
    }
    return runs;
}

// Pixels of the rectangle (widget coordinates) that match.
int countPixels(const QImage& image, const QRect& rect, const std::function<bool(QColor)>& match)
{
    int n = 0;
    const QRect r = rect.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += match(image.pixelColor(x, y)) ? 1 : 0;
    return n;
}

bool purple(const QColor& c)
{
    return c.red() > 150 && c.green() < 120 && c.blue() > 150;
}

STRUCT_PAPER_DATA a4Paper()
{
    STRUCT_PAPER_DATA paper;
    paper.name = "A4";
    paper.width = 21;
    paper.height = 29.7;
    paper.border = edges(1, 1, 1, 1);
    paper.contentOffset = edges(0.5, 0.5, 0.5, 0.5);
    STRUCT_ADAPTER_SIZES_DATA size;
    size.width = 21;
    size.height = 29.7;
    size.tag = "short";
    paper.adapterSizes = {size};
    STRUCT_ADAPTER_SIZES_DATA print;
    print.width = 19;
    print.height = 27;
    print.tag = "short";
    paper.contentSizes = {print};
    return paper;
}

}  // namespace

class TestCanvasPicture : public QObject {
    Q_OBJECT
private slots:
    void init() { useFamily("M760"); }

    void gridHasALineEveryCentimetreOfTheStickyArea()
    {
        STRUCT_BASE_PLATE_DATA general = mat("General", 33, 35.5, edges(1.25, 2.5, 1.25, 2.5));
        general.materColor = "#FFFFFF";
        general.color = "#FFFFFF";
        CanvasView view;
        view.resize(1000, 1100);
        view.setPlateData(general);
        view.updateSize();
        const QImage image = render(view);
        const double ml = 1.25 * 28.35, mt = 2.5 * 28.35, inner = 864.675;
        const auto isLine = [](QColor c) { return c.lightness() < 200; };
        const double midRow = mt + 28.35 * 10.5;
        QCOMPARE(countRuns(image, toScreen(view, {ml - 5, midRow}), toScreen(view, {ml + inner + 5, midRow}), isLine),
                 31);
        const double midColumn = ml + 28.35 * 10.5;
        QCOMPARE(
            countRuns(image, toScreen(view, {midColumn, mt - 1}), toScreen(view, {midColumn, mt + inner + 1}), isLine),
            31);
        // The material is white and the lines stand out on it.
        QCOMPARE(image.pixelColor(toScreen(view, {ml + 14, mt + 14})), QColor(Qt::white));
        QVERIFY(nearRect(view.contentRect(), QRectF(ml, mt, 33 * 28.35, 35.5 * 28.35), 0.006));
        QCOMPARE(view.plateRect(), QRectF(0, 0, 33 * 28.35, 35.5 * 28.35));
    }

    void rulerNumbersAreBlackOnlyWithoutAMat_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("black");
        QTest::newRow("None") << "None" << true;
        QTest::newRow("General") << "General" << false;
    }
    void rulerNumbersAreBlackOnlyWithoutAMat()
    {
        QFETCH(QString, kind);
        QFETCH(bool, black);
        const double mt = kind == "None" ? 0 : 2.5;
        CanvasView view;
        view.resize(800, 900);
        view.setPlateData(mat(kind, 20, 20, edges(1.25, mt, 1.25, mt)));
        view.updateSize();
        const QImage image = render(view);
        // The number 5 above the sixth column line.
        const QPointF label(1.25 * 28.35 + 5 * 28.35, mt * 28.35 - 3);
        const QPoint p = toScreen(view, label);
        const QRect box(p.x() - 6, p.y() - 10, 12, 10);
        const int blackPixels = countPixels(image, box, [](QColor c) { return c.lightness() < 60; });
        const int whitePixels = countPixels(image, box, [](QColor c) { return c.lightness() > 240; });
        if (black) {
            QVERIFY(blackPixels > 0);
        } else {
            QCOMPARE(blackPixels, 0);
            QVERIFY(whitePixels > 0);
        }
    }

    void matCornerRadiusFollowsTheFamily_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("cornerFilled");
        QTest::newRow("K8 radius 12") << "M74" << true;
        QTest::newRow("K9 radius 24") << "M760" << false;
        QTest::newRow("K7 radius 24") << "M72" << false;
    }
    void matCornerRadiusFollowsTheFamily()
    {
        QFETCH(QString, model);
        QFETCH(bool, cornerFilled);
        useFamily(model);
        STRUCT_BASE_PLATE_DATA general = mat("General", 20, 20, edges(1.25, 2.5, 1.25, 2.5));
        general.color = "D6DCDC";  // without "#" in the tables
        CanvasView view;
        view.resize(800, 900);
        view.setPlateData(general);
        view.updateSize();
        const QImage image = render(view);
        QCOMPARE(image.pixelColor(toScreen(view, {5, 5})) == QColor("#D6DCDC"), cornerFilled);
        QCOMPARE(image.pixelColor(toScreen(view, {30, 300})), QColor("#D6DCDC"));
    }

    void printSheetMarksFollowTheFamily_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("markAtCorner");
        QTest::addColumn<bool>("armAlongEdge");
        QTest::newRow("K7 circles") << "M72" << true << false;
        QTest::newRow("K8 corner marks") << "M74" << true << true;
        QTest::newRow("K9 no marks") << "M760" << false << false;
    }
    void printSheetMarksFollowTheFamily()
    {
        QFETCH(QString, model);
        QFETCH(bool, markAtCorner);
        QFETCH(bool, armAlongEdge);
        useFamily(model);
        CanvasView view;
        view.resize(1000, 1100);
        view.setPlateData(mat("General", 33, 35.56, edges(1.27, 2.54, 1.27, 2.54)));
        view.setCutPadAfterPrinting(true);
        view.setMaterData(a4Paper(), false);
        view.updateSize();
        const QImage image = render(view);
        const double ml = 1.27 * 28.35, mt = 2.54 * 28.35;
        const double x0 = ml + 28.35, y0 = mt + 28.35;
        QCOMPARE(dark(image.pixelColor(toScreen(view, {x0, y0}))), markAtCorner);
        QCOMPARE(dark(image.pixelColor(toScreen(view, {x0 + 40, y0}))), armAlongEdge);
        QVERIFY(!dark(image.pixelColor(toScreen(view, {x0 + 40, y0 + 40}))));
        const double spanW = 21 * 28.35 - 2 * 28.35, spanH = 29.7 * 28.35 - 2 * 28.35;
        QCOMPARE(dark(image.pixelColor(toScreen(view, {x0 + spanW, y0 + spanH}))), markAtCorner);
        const QRectF content = view.contentRect();
        if (model == "M760") {
            QVERIFY(nearRect(content, QRectF(ml + 14.175, mt + 14.175, 19 * 28.35, 27 * 28.35), 0.006));
        } else {
            QVERIFY(nearRect(content, QRectF(x0 + 14.175, y0 + 14.175, spanW - 28.35, spanH - 28.35), 0.006));
            // The direction triangle above the marks, left of the centre line.
            const double t = model == "M74" ? 17.01 : 14.175;
            const double g = model == "M74" ? 5.67 : 7.0875;
            const double cx = ml + 21 * 28.35 / 2;
            QVERIFY(dark(image.pixelColor(toScreen(view, {cx - 17.5, y0 - g - 5}))));
            QVERIFY(!dark(image.pixelColor(toScreen(view, {cx + 5, y0 - g - t / 2}))));
        }
        // Every value of the content rectangle has at most two decimals.
        for (double v : {content.x(), content.y(), content.width(), content.height()})
            QCOMPARE(v, MatGeometry::roundTo2(v));
    }

    void widgetWithoutAreaKeepsTheOldRectangles()
    {
        CanvasView view;
        view.resize(600, 600);
        view.setPlateData(mat("General", 20, 20, edges(1, 1, 1, 1)));
        view.updateSize();
        render(view);
        const QRectF content = view.contentRect();
        const QRectF plate = view.plateRect();
        QVERIFY(!content.isEmpty());
        view.resize(0, 0);
        view.updateSize();
        QTest::ignoreMessage(QtCriticalMsg, "drawCanvasImage Failed to create image. Possible causes:");
        QTest::ignoreMessage(QtCriticalMsg, "- Invalid dimensions: 0 x 0");
        view.drawCanvasImage();
        QVERIFY(view.plateImage().isNull());
        QCOMPARE(view.contentRect(), content);
        QCOMPARE(view.plateRect(), plate);
        QVERIFY(view.cardContentRects().isEmpty());
    }

    void fourCardMatListsEveryCardPosition()
    {
        const STRUCT_BASE_PLATE_DATA card = fourCardMat("R8.9", "10.8");
        CanvasView view;
        view.resize(1000, 1100);
        view.setPlateData(card);
        view.setPlateSize(8.9, 12.4);
        view.updateSize();
        render(view);
        const QMap<int, QList<QRectF>> rects = view.cardContentRects();
        QCOMPARE(rects.keys(), QList<int>({0, 1, 2, 3}));
        const double u = 28.35;
        const double columnStep = (1 + 0.5 + 10.8 + 0.5) * u;
        const double rowStep = 1 * u + (1 + 14) * u;
        const QRectF first = rects.value(0).at(0);
        for (int key = 0; key < 4; ++key) {
            const QList<QRectF> list = rects.value(key);
            QCOMPARE(list.size(), 2);
            QVERIFY(near(list.at(0).width(), MatGeometry::roundTo2(8.9 * u - 0.6 * u), 0.006));
            QVERIFY(near(list.at(1).height(), MatGeometry::roundTo2(14 * u - 0.6 * u), 0.006));
            QVERIFY(near(list.at(0).x(), first.x() + (key % 2) * columnStep, 0.02));
            QVERIFY(near(list.at(0).y(), first.y() + (key / 2) * rowStep, 0.02));
        }
        // The frame is the mat rectangle of a Four-card mat.
        QVERIFY(near(view.plateRect().width(), (33 - 2) * u));
    }

    void singleCardWithoutColourUsesTheCardDefault()
    {
        useFamily("M72");
        STRUCT_BASE_PLATE_DATA card = mat("Card", 15, 20, edges(1, 1, 1, 1), edges(0.3, 0.3, 0.3, 0.3));
        card.cardLayout = "Single";
        card.materColor = "";
        CanvasView view;
        view.resize(800, 900);
        view.setPlateData(card);
        view.setPlateSize(8.9, 12.4);
        view.updateSize();
        const QImage image = render(view);
        QCOMPARE(image.pixelColor(toScreen(view, {28.35 + 14, 28.35 + 14})), QColor("#404090"));
        QCOMPARE(view.cardContentRects().value(0), QList<QRectF>({view.contentRect()}));
        QVERIFY(nearRect(view.contentRect(), QRectF(28.35 + 8.505, 28.35 + 8.505, 8.3 * 28.35, 11.8 * 28.35), 0.006));
        QCOMPARE(view.plateRect(), QRectF(28.35, 28.35, 13 * 28.35, 18 * 28.35));
    }

    void overlappingElementsAreMarked()
    {
        CanvasView view;
        view.resize(800, 900);
        view.setPlateData(mat("General", 20, 20, edges(1, 1, 1, 1)));
        view.updateSize();
        const ELEMENT_INFO a = box(QRectF(100, 100, 100, 100), 0);
        const ELEMENT_INFO b = box(QRectF(150, 150, 100, 100), 1, CutType::Hole);
        const ELEMENT_INFO apart = box(QRectF(400, 100, 50, 50), 2);
        view.setELementInfoData(mapOf({a, b, apart}));
        const QImage image = render(view);
        const QMap<int, ELEMENT_INFO> marked = view.getElementInfoMap();
        QCOMPARE(marked.value(0).pathInfos.first().pen.color(), QColor("#DD33FF"));
        QCOMPARE(marked.value(1).pathInfos.first().pen.color(), QColor("#DD33FF"));
        QCOMPARE(marked.value(2).pathInfos.first().pen.color(), QColor(Qt::black));
        const QPoint edge = toScreen(view, {100, 120});
        QVERIFY(countPixels(image, QRect(edge.x() - 2, edge.y() - 2, 5, 5), purple) > 0);

        // Moved apart, the marks are gone at the next paint.
        view.setELementInfoData(mapOf({a, box(QRectF(300, 300, 50, 50), 1, CutType::Hole), apart}));
        render(view);
        QCOMPARE(view.getElementInfoMap().value(0).pathInfos.first().pen.color(), QColor(Qt::black));
        QCOMPARE(view.getElementInfoMap().value(1).pathInfos.first().pen.style(), Qt::CustomDashLine);
    }

    void hiddenElementsNeitherMarkNorShow()
    {
        CanvasView view;
        view.resize(800, 900);
        STRUCT_BASE_PLATE_DATA plate = mat("General", 20, 20, edges(1, 1, 1, 1));
        plate.materColor = "#FFFFFF";
        view.setPlateData(plate);
        view.updateSize();
        ELEMENT_INFO hidden = box(QRectF(150, 150, 100, 100), 1, CutType::Base, Qt::red);
        hidden.isVisible = false;
        view.setELementInfoData(mapOf({box(QRectF(100, 100, 100, 100), 0), hidden}));
        const QImage image = render(view);
        QCOMPARE(view.getElementInfoMap().value(0).pathInfos.first().pen.color(), QColor(Qt::black));
        QCOMPARE(image.pixelColor(toScreen(view, {230, 230})), QColor(Qt::white));
    }

    void markColourAvoidsTheMaterialColour()
    {
        CanvasView view;
        view.resize(800, 900);
        STRUCT_BASE_PLATE_DATA plate = mat("General", 20, 20, edges(1, 1, 1, 1));
        plate.materColor = "#DD33FF";
        view.setPlateData(plate);
        view.updateSize();
        view.setELementInfoData(mapOf({box(QRectF(100, 100, 100, 100), 0), box(QRectF(150, 150, 100, 100), 1)}));
        render(view);
        QCOMPARE(view.getElementInfoMap().value(0).pathInfos.first().pen.color(), QColor("#191A1A"));
    }

    void printSheetOverlapsAreNotColoured()
    {
        CanvasView view;
        view.resize(800, 900);
        view.setPlateData(mat("General", 20, 20, edges(1, 1, 1, 1)));
        view.setCutPadAfterPrinting(true);
        view.updateSize();
        const ELEMENT_INFO whitePrint =
            box(QRectF(100, 100, 100, 100), 0, CutType::PrintCut, QColor(255, 255, 255, 40));
        const ELEMENT_INFO colourPrint = box(QRectF(150, 150, 100, 100), 1, CutType::PrintCut, Qt::blue);
        view.setELementInfoData(mapOf({whitePrint, colourPrint}));
        render(view);
        const PATH_INFO first = view.getElementInfoMap().value(0).pathInfos.first();
        const PATH_INFO second = view.getElementInfoMap().value(1).pathInfos.first();
        QCOMPARE(first.pen.color(), QColor("#191A1A"));
        QCOMPARE(first.pen.widthF(), 1.0);
        QVERIFY(second.pen.color() != QColor("#DD33FF"));
        QCOMPARE(second.pen.widthF(), 0.0);
    }

    void penLikeTheMaterialIsDrawnWhiteExceptFoil()
    {
        CanvasView view;
        view.resize(800, 900);
        STRUCT_BASE_PLATE_DATA plate = mat("General", 20, 20, edges(1, 1, 1, 1));
        plate.materColor = "#FF0000";
        view.setPlateData(plate);
        view.updateSize();
        ELEMENT_INFO pen = box(QRectF(100, 100, 100, 100), 0, CutType::Pen);
        ELEMENT_INFO foil = box(QRectF(300, 100, 100, 100), 1, CutType::Foil);
        for (ELEMENT_INFO* e : {&pen, &foil}) {
            e->pathInfos[0].pen = QPen(QColor("#FF0000"), 6);
            e->pathInfos[0].elementData.pen = QPen(QColor("#FF0000"), 6);
        }
        view.setELementInfoData(mapOf({pen, foil}));
        const QImage image = render(view);
        QCOMPARE(image.pixelColor(toScreen(view, {100, 150})), QColor(Qt::white));
        QCOMPARE(image.pixelColor(toScreen(view, {300, 150})), QColor("#FF0000"));
        // Pen parts are drawn without their fill.
        QCOMPARE(image.pixelColor(toScreen(view, {150, 160})), QColor("#FF0000"));
    }

    void contentFrameShowsWhileTheMouseIsOverTheMat()
    {
        CanvasView view;
        view.resize(800, 900);
        view.setPlateData(mat("General", 20, 20, edges(1, 1, 1, 1)));
        view.updateSize();
        render(view);
        const QRectF c = view.contentRect();
        const auto red = [](QColor col) { return col.red() > 200 && col.green() < 80 && col.blue() < 80; };
        const QPoint top = toScreen(view, {c.x() + 40, c.y() - 1});
        const QRect band(top.x() - 30, top.y() - 2, 60, 5);
        QCOMPARE(countPixels(render(view), band, red), 0);
        moveTo(&view, toScreen(view, c.center()), Qt::NoButton);
        QVERIFY(view.mouseInPlate());
        QVERIFY(countPixels(render(view), band, red) > 0);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&view, &leave);
        QCOMPARE(countPixels(render(view), band, red), 0);

        // On a print sheet the frame follows the selection instead.
        view.setCutPadAfterPrinting(true);
        view.setMaterData(a4Paper(), false);
        render(view);
        const QRectF pc = view.contentRect();
        const QPoint ptop = toScreen(view, {pc.x() + 40, pc.y() - 1});
        const QRect pband(ptop.x() - 30, ptop.y() - 2, 60, 5);
        ELEMENT_INFO e = box(QRectF(pc.x() + 100, pc.y() + 100, 50, 50), 0, CutType::PrintCut);
        view.setELementInfoData(mapOf({e}));
        QCOMPARE(countPixels(render(view), pband, red), 0);
        e.isSelected = true;
        view.setELementInfoData(mapOf({e}));
        QVERIFY(countPixels(render(view), pband, red) > 0);
    }

    void selectedElementGetsABlueOutline()
    {
        CanvasView view;
        view.resize(800, 900);
        view.setPlateData(mat("General", 20, 20, edges(1, 1, 1, 1)));
        view.updateSize();
        ELEMENT_INFO e = box(QRectF(100, 100, 100, 100), 0);
        e.isSelected = true;
        view.setELementInfoData(mapOf({e}));
        const QImage image = render(view);
        const QPoint p = toScreen(view, {100, 150});
        const auto blue = [](QColor c) { return c.blue() > 200 && c.red() < 140; };
        QVERIFY(countPixels(image, QRect(p.x() - 2, p.y() - 2, 5, 5), blue) > 0);
    }
};

DORVIK_TEST_MAIN(TestCanvasPicture)
#include "tst_canvas_picture.moc"
