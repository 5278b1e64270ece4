// The card's preview and printed page, rendered and probed: fit and centring,
// opacity, the content rectangles per mat kind, the zero-size mat, element
// styles (hidden elements and undrawn parts, pen contrast, white-filled
// print-then-cut parts), the Card-mat artwork per family, and the printed
// page's size, marks per family, parts and the failure log.

#include "card_fixtures.h"

#include "matpreview.h"

#include <QRegularExpression>

using namespace cards;

namespace {

using Card = std::unique_ptr<MaterSetWidget>;

// A bare card (no widgets) with the mat, size and elements set by hand.
Card bareCard(const STRUCT_BASE_PLATE_DATA& plate, const STRUCT_ADAPTER_SIZES_DATA& s, bool printThenCut = false)
{
    Card card(new MaterSetWidget);
    card->setCutPadAfterPrinting(printThenCut);
    card->setPlateData(plate);
    card->setAdapterSizeData(s);
    return card;
}

QImage previewOf(MaterSetWidget& card)
{
    card.drawCanvasImage();
    return card.getPixmap().toImage();
}

bool isColor(QRgb pixel, const QColor& c, int tolerance = 12)
{
    return qAbs(qRed(pixel) - c.red()) <= tolerance && qAbs(qGreen(pixel) - c.green()) <= tolerance
           && qAbs(qBlue(pixel) - c.blue()) <= tolerance;
}

bool contains(const QImage& image, const QColor& c, int tolerance = 12)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 200 && isColor(image.pixel(x, y), c, tolerance))
                return true;
    return false;
}

STRUCT_BASE_PLATE_DATA bigGeneral()
{
    STRUCT_BASE_PLATE_DATA m = lMat(1);
    m.width = 33;
    m.height = 35.5;
    m.color = QStringLiteral("D6DCDC");
    m.border = STRUCT_EDGE_DATA{1.25, 2.5, 1.25, 2.5};
    return m;
}

}  // namespace

class TestMatCardPreview : public QObject {
    Q_OBJECT
private slots:
    void init() { useFamily(QStringLiteral("M760")); }

    void generalMatFitsHeightAndIsCentred()
    {
        Card card = bareCard(bigGeneral(), size(21, 29.7));
        card->setCheckable(true);
        card->setChecked(true);
        const QImage image = previewOf(*card);
        QCOMPARE(image.size(), QSize(160, 170));
        // 935.55 x 1006.425 units: 170 px high, about 158 wide, centred.
        QVERIFY(qAlpha(image.pixel(0, 85)) < 20);
        QVERIFY(qAlpha(image.pixel(159, 85)) < 20);
        QVERIFY(qAlpha(image.pixel(3, 85)) > 250);
        QVERIFY(qAlpha(image.pixel(156, 85)) > 250);
        QVERIFY(qAlpha(image.pixel(80, 168)) > 250);
        QVERIFY(isColor(image.pixel(2, 100), QColor("#D6DCDC")));
        // The content rectangle comes from the drawing, rounded to 2 decimals.
        const QRectF c = card->lastContentRect();
        QCOMPARE(c, QRectF(44.37, 79.81, 577.49, 824.13));
    }

    void opacityFollowsSelectionAndHover()
    {
        Card card = bareCard(bigGeneral(), size(21, 29.7));
        card->setCheckable(true);
        QVERIFY(qAbs(qAlpha(previewOf(*card).pixel(3, 85)) - 102) <= 2);
        card->setChecked(true);
        QVERIFY(qAlpha(previewOf(*card).pixel(3, 85)) > 250);
    }

    void squareMatIsStretched()
    {
        STRUCT_BASE_PLATE_DATA m = bigGeneral();
        m.height = 33;
        Card card = bareCard(m, size(21, 29.7));
        const QImage image = previewOf(*card);
        QVERIFY(qAlpha(image.pixel(0, 60)) > 0);
        QVERIFY(qAlpha(image.pixel(159, 60)) > 0);
        QVERIFY(qAlpha(image.pixel(80, 169)) > 0);
    }

    void contentRectanglesByKind()
    {
        // L short General with 11.43 x 16.51.
        Card general = bareCard(lMat(1), size(11.43, 16.51));
        general->drawCanvasImage();
        QCOMPARE(general->lastContentRect(), QRectF(57.13, 78.1, 306.18, 450.2));

        // None: the sheet inside the borders, not rounded.
        Card none = bareCard(lMat(0), size(14, 40));
        none->drawCanvasImage();
        const QRectF n = none->lastContentRect();
        QCOMPARE(n, QRectF(1.285 * U, 2.815 * U, 14 * U - 2.57 * U, 40 * U - 3.63 * U));

        // Card Single: one slot holding the content rectangle.
        Card single = bareCard(lMat(3), size(8.9, 12.4));
        single->drawCanvasImage();
        QCOMPARE(single->getSlotContentRects().keys(), QList<int>({0}));
        QCOMPARE(single->getSlotContentRects().value(0), QList<QRectF>({single->lastContentRect()}));
        QCOMPARE(single->lastContentRect().x(), MatGeometry::roundTo2(1.7 * U + 0.14 * U));

        // Card Four: four slots with one rectangle per adapter size.
        STRUCT_BASE_PLATE_DATA four = lMat(3);
        four.cardLayout = QStringLiteral("Four");
        four.frameLeftInset = 1;
        four.frameRightInset = 1;
        four.columnGap = 0.5;
        four.rowGap = 0.5;
        four.leftStripWidth = 0.6;
        four.rightStripWidth = 0.6;
        four.labelStripHeight = 0.8;
        Card fourCard = bareCard(four, size(8.9, 12.4));
        fourCard->drawCanvasImage();
        QCOMPARE(fourCard->getSlotContentRects().keys(), QList<int>({0, 1, 2, 3}));
        for (const auto& rects : fourCard->getSlotContentRects())
            QCOMPARE(rects.size(), 3);

        // Multiple: no body, the previous rectangle stays, elements drawn.
        Card multiple = bareCard(lMat(4), size(14, 40));
        multiple->setCheckable(true);
        multiple->setChecked(true);
        multiple->setElementInfos(mapOf({element(QRectF(100, 100, 200, 200), 0, {CutType::Base}, Qt::red)}), false,
                                  false);
        const QImage image = previewOf(*multiple);
        QCOMPARE(multiple->lastContentRect(), QRectF());
        QVERIFY(contains(image, Qt::red, 60));
    }

    void zeroSizeMatLeavesTheTransparentPicture()
    {
        Card card(new MaterSetWidget);
        card->setPlateData(STRUCT_BASE_PLATE_DATA());
        const QImage image = previewOf(*card);
        QCOMPARE(image.size(), QSize(160, 170));
        for (int y = 0; y < 170; y += 17)
            for (int x = 0; x < 160; x += 16)
                QCOMPARE(qAlpha(image.pixel(x, y)), 0);
        STRUCT_BASE_PLATE_DATA none;
        none.type = QStringLiteral("None");  // width 0 but a margin of 30: drawn
        card->setPlateData(none);
        QVERIFY(!previewOf(*card).isNull());
    }

    void hiddenElementsAndUndrawnPartsAreLeftOut()
    {
        Card card = bareCard(lMat(4), size(14, 40));
        card->setCheckable(true);
        card->setChecked(true);
        ELEMENT_INFO hidden = element(QRectF(0, 0, 300, 300), 0, {CutType::Base}, Qt::blue);
        hidden.isVisible = false;
        ELEMENT_INFO twoParts = element(QRectF(0, 400, 300, 300), 1, {CutType::Base, CutType::Base}, Qt::red);
        twoParts.pathInfos[1].brush = QBrush(Qt::green);
        twoParts.pathInfos[1].visible = false;
        card->setElementInfos(mapOf({hidden, twoParts}), false, false);
        const QImage image = previewOf(*card);
        QVERIFY(!contains(image, Qt::blue, 60));
        QVERIFY(!contains(image, Qt::green, 60));
        QVERIFY(contains(image, Qt::red, 60));
    }

    void penStylesContrastAndWhiteFilledPrintParts()
    {
        // A pen part in the mat's second colour is drawn white.
        Card card = bareCard(lMat(4), size(14, 40));
        card->setCheckable(true);
        card->setChecked(true);
        ELEMENT_INFO pen = element(QRectF(100, 100, 400, 0), 0, {CutType::Pen});
        pen.pathInfos[0].pen = QPen(QColor("#A6A6A6"), 60);
        card->setElementInfos(mapOf({pen}), false, false);
        QImage image = previewOf(*card);
        QVERIFY(contains(image, Qt::white, 8));
        QVERIFY(!contains(image, QColor("#A6A6A6"), 8));

        // A white-filled print-then-cut part gets the dark outline.
        ELEMENT_INFO pc = element(QRectF(100, 100, 400, 400), 0, {CutType::PrintCut}, Qt::white);
        pc.pathInfos[0].pen = QPen(Qt::red, 60);
        card->setElementInfos(mapOf({pc}), false, false);
        card->setElementInfos(card->getElementInfos(), false, false);
        // (the overlap marking gives a lone print part width 0; set it again)
        ELEMENT_INFO again = card->getElementInfos().value(0);
        again.pathInfos[0].pen = QPen(Qt::red, 60);
        QMap<int, ELEMENT_INFO> map = mapOf({again});
        MatPreview::Input in;
        in.plate = lMat(4);
        in.elements = map;
        image = MatPreview::draw(in, MatPreview::Style::card()).toImage();
        QVERIFY(contains(image, QColor("#191A1A"), 10));
        QVERIFY(!contains(image, Qt::red, 60));
    }

    void thumbnailDiffersFromThePreview()
    {
        // Fit into 113 x 120, centred on the integer half width (56).
        MatPreview::Input in;
        in.plate = bigGeneral();
        in.size = size(21, 29.7);
        QImage image = MatPreview::draw(in, MatPreview::Style::thumbnail()).toImage();
        QCOMPARE(image.size(), QSize(113, 120));
        QVERIFY(qAlpha(image.pixel(1, 60)) > 250);
        QVERIFY(qAlpha(image.pixel(110, 60)) > 250);
        QVERIFY(qAlpha(image.pixel(112, 60)) < 20);
        QVERIFY(qAlpha(image.pixel(56, 119)) > 250);

        // A None body takes the mat colour instead of #A5A5A5.
        STRUCT_BASE_PLATE_DATA none = lMat(0);
        none.color = QStringLiteral("3366CC");
        none.materColor = QStringLiteral("#33CC66");
        MatPreview::Input strip;
        strip.plate = none;
        strip.size = size(8, 40);
        image = MatPreview::draw(strip, MatPreview::Style::thumbnail()).toImage();
        QVERIFY(contains(image, QColor("#3366CC"), 8));
        QVERIFY(!contains(image, QColor("#A5A5A5"), 4));
        image = MatPreview::draw(strip, MatPreview::Style::card()).toImage();
        QVERIFY(contains(image, QColor("#A5A5A5"), 4));
        QVERIFY(!contains(image, QColor("#3366CC"), 8));

        // No contrast rule: a pen part in the mat's second colour keeps it.
        ELEMENT_INFO pen = element(QRectF(100, 100, 400, 0), 0, {CutType::Pen});
        pen.pathInfos[0].pen = QPen(QColor("#A6A6A6"), 60);
        MatPreview::Input multiple;
        multiple.plate = lMat(4);
        multiple.elements = mapOf({pen});
        image = MatPreview::draw(multiple, MatPreview::Style::thumbnail()).toImage();
        QVERIFY(contains(image, QColor("#A6A6A6"), 8));
        QVERIFY(!contains(image, Qt::white, 8));
    }

    void cardArtworkPerFamily_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("inch");
        QTest::addColumn<double>("width");
        QTest::addColumn<QString>("path");
        QTest::newRow("K9 cm 8.9") << "M760" << false << 8.9 << ":/images/Make_icon/CardPlate_cm1.png";
        QTest::newRow("K9 inch 8.9") << "M760" << true << 8.9 << ":/images/Make_icon/CardPlate_inch1.png";
        QTest::newRow("K9 cm 10.8") << "M760" << false << 10.8 << ":/images/Make_icon/CardPlate_cm2.png";
        QTest::newRow("K8") << "M74" << false << 8.9 << ":/images/Make_icon/CardPlate_cm_K8.png";
        QTest::newRow("K7") << "M72" << false << 8.9 << "";
    }

    void cardArtworkPerFamily()
    {
        QFETCH(QString, model);
        QFETCH(bool, inch);
        QFETCH(double, width);
        QFETCH(QString, path);
        useFamily(model, inch);
        QCOMPARE(MatPreview::cardArtworkPath(lMat(3), size(width, 12.4)), path);
        QCOMPARE(MatPreview::cardArtworkPath(lMat(1), size(width, 12.4)), QString());
        if (!path.isEmpty())
            QVERIFY(!QPixmap(path).isNull());
        Common::Instance()->setMetric(false);
    }

    void previewIsDrawnAtTheNextPaint()
    {
        Card card(makeCard(lMat(1), size(11.43, 16.51)));
        card->setElementInfos(mapOf({element(QRectF(60, 80, 100, 100), 0)}), false, false);
        QVERIFY(card->getPixmap().isNull());
        card->grab();
        QCOMPARE(card->getPixmap().size(), QSize(160, 170));
        const QLabel* preview = nullptr;
        for (QLabel* l : card->findChildren<QLabel*>())
            if (l->size() == QSize(160, 170))
                preview = l;
        QVERIFY(preview && !preview->pixmap(Qt::ReturnByValue).isNull());
    }

    // ---- printed page ---------------------------------------------------------

    void pageSizePerPaper_data()
    {
        QTest::addColumn<QString>("paper");
        QTest::addColumn<QSize>("pixels");
        QTest::newRow("A4") << "A4" << QSize(2381, 3367);
        QTest::newRow("Letter") << "Letter" << QSize(2449, 3163);
    }

    void pageSizePerPaper()
    {
        QFETCH(QString, paper);
        QFETCH(QSize, pixels);
        Card card = bareCard(lMat(2), size(11.43, 30.5), true);
        card->setPaperData(lPaper(paper));
        card->drawPcImage();
        QCOMPARE(card->getPcImage().size(), pixels);
        QCOMPARE(card->getPcImage().format(), QImage::Format_RGB32);
    }

    void marksPerFamily_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("circle");
        QTest::addColumn<bool>("corner");
        QTest::newRow("K7 round marks") << "M72" << true << false;
        QTest::newRow("K8 corner marks") << "M74" << false << true;
        QTest::newRow("K9 none") << "M760" << false << false;
    }

    void marksPerFamily()
    {
        QFETCH(QString, model);
        QFETCH(bool, circle);
        QFETCH(bool, corner);
        useFamily(model);
        Card card = bareCard(lMat(2), size(11.43, 30.5), true);
        card->setPaperData(lPaper("A4"));
        card->drawPcImage();
        const QImage page = card->getPcImage();
        // The top-left mark point lies 1.25 cm inside the sheet: 141.75 px.
        const int m = 142;
        QCOMPARE(qGray(page.pixel(m - 15, m + 15)) < 60, circle);  // inside the round mark only
        QCOMPARE(qGray(page.pixel(m + 150, m)) < 60, corner);      // along the L mark only
        QVERIFY(qGray(page.pixel(1000, 1500)) > 250);              // white page
        // The triangle above the top marks on K7 and K8.
        const int centre = int((21 * U / 2 - 34.02 + 16) * 4);
        QCOMPARE(qGray(page.pixel(centre, int((1.25 * U - (circle ? 9 : 10)) * 4))) < 60, circle || corner);
    }

    void onlyPrintThenCutPartsAreOnThePage()
    {
        useFamily(QStringLiteral("M760"));
        STRUCT_BASE_PLATE_DATA mat = lMat(2);
        Card card = bareCard(mat, size(11.43, 30.5), true);
        card->setPaperData(lPaper("A4"));
        const double x0 = mat.border.left * U, y0 = mat.border.top * U;
        ELEMENT_INFO cut = element(QRectF(x0 + 50, y0 + 50, 100, 100), 0, {CutType::Base}, Qt::blue);
        ELEMENT_INFO printed = element(QRectF(x0 + 200, y0 + 50, 100, 100), 1, {CutType::PrintCut}, Qt::red);
        printed.pathInfos[0].elementData.pen = QPen(Qt::green, 4);
        card->setElementInfos(mapOf({cut, printed}), false, false);
        card->drawPcImage();
        const QImage page = card->getPcImage();
        QVERIFY(isColor(page.pixel(250 * 4, 100 * 4), Qt::red, 4));
        QVERIFY(isColor(page.pixel(100 * 4, 100 * 4), Qt::white, 4));
        // The pen comes from the element data's stroke pen.
        QVERIFY(isColor(page.pixel(200 * 4, 100 * 4), Qt::green, 40));
    }

    void picturesArePrintedWhereTheyStand_data()
    {
        QTest::addColumn<bool>("flattened");
        QTest::newRow("a picture of its own") << false;
        QTest::newRow("a picture of a flattened group in an attach group") << true;
    }

    // A picture is printed from its own record: its image at its transform,
    // also where it is one part of a flattened group (whose record holds
    // neither).
    void picturesArePrintedWhereTheyStand()
    {
        QFETCH(bool, flattened);
        useFamily(QStringLiteral("M760"));
        STRUCT_BASE_PLATE_DATA mat = lMat(2);
        Card card = bareCard(mat, size(11.43, 30.5), true);
        card->setPaperData(lPaper("A4"));
        const double x0 = mat.border.left * U, y0 = mat.border.top * U;

        QImage red(100, 100, QImage::Format_RGB32);
        red.fill(Qt::red);
        ELEMENT_INFO e = element(QRectF(x0 + 200, y0 + 50, 100, 100), 0, {CutType::PrintCut});
        PATH_INFO picture = e.pathInfos[0];
        picture.elementData.nodeType = ElementNode::Image;
        picture.image = red;
        picture.transform = QTransform::fromTranslate(x0 + 200, y0 + 50);
        if (flattened) {
            PATH_INFO group = picture;
            group.image = QImage();
            group.transform = QTransform();
            group.elementData.nodeType = ElementNode::Merge;
            group.elementData.mergeType = ElementNode::MergeFlatten;
            group.children = {picture};
            e.pathInfos = {group};
        } else {
            e.pathInfos = {picture};
        }
        card->setElementInfos(mapOf({e}), false, false);
        card->drawPcImage();
        const QImage page = card->getPcImage();
        QVERIFY(isColor(page.pixel(250 * 4, 100 * 4), Qt::red));
        QVERIFY(isColor(page.pixel(100 * 4, 100 * 4), Qt::white));
    }

    void pageOfAPaperWithoutWidthLogsAndStaysNull()
    {
        Card card = bareCard(lMat(2), size(11.43, 30.5), true);
        STRUCT_PAPER_DATA paper = lPaper("A4");
        paper.width = 0;
        card->setPaperData(paper);
        QTest::ignoreMessage(QtCriticalMsg, "drawPcImage Failed to create image. Possible causes:");
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^- Invalid dimensions: 0 x 3367\\.98"));
        card->drawPcImage();
        QVERIFY(card->getPcImage().isNull());

        Card plain = bareCard(lMat(2), size(11.43, 30.5));
        plain->drawPcImage();
        QVERIFY(plain->getPcImage().isNull());
    }
};

DORVIK_TEST_MAIN(TestMatCardPreview)
#include "tst_mat_card_preview.moc"
