// The card's elements: cut-type labels and the operation text, the codes the
// material side asks for, taking elements (renumbering, primary copy),
// sizes of the element set, recolouring for a material, the arrangement in
// rows, the overlap marks and mirroring.

#include "card_fixtures.h"

#include "multilinelabel.h"

using namespace cards;

namespace {

using Card = std::unique_ptr<MaterSetWidget>;

PATH_INFO foilPart(const QString& style)
{
    PATH_INFO p = part(QPainterPath(), CutType::Foil);
    if (!style.isEmpty())
        p.elementData.attrs.insert(QStringLiteral("ft-style"), style);
    return p;
}

ELEMENT_INFO withParts(int key, const QList<PATH_INFO>& parts)
{
    ELEMENT_INFO e = element(QRectF(0, 0, 10, 10), key, {});
    e.pathInfos = parts;
    return e;
}

QString operationText(MaterSetWidget* card)
{
    return card->findChild<MultiLineLabel*>()->text();
}

// A bare card (no widgets) on a mat whose usable area starts at (0, 0) and is
// w x h units.
Card bareCard(double w, double h, const QString& kind = QStringLiteral("General"))
{
    Card card(new MaterSetWidget);
    STRUCT_BASE_PLATE_DATA plate;
    plate.type = kind;
    plate.width = w / U;
    plate.height = h / U;
    card->setPlateData(plate);
    card->setAdapterSizeData(size(w / U, h / U));
    return card;
}

QRectF boundsOf(const MaterSetWidget& card, int key)
{
    return card.getElementInfos().value(key).path.boundingRect();
}

bool near(const QRectF& a, const QRectF& b)
{
    return qAbs(a.x() - b.x()) < 0.02 && qAbs(a.y() - b.y()) < 0.02 && qAbs(a.width() - b.width()) < 0.02
           && qAbs(a.height() - b.height()) < 0.02;
}

}  // namespace

class TestMatCardElements : public QObject {
    Q_OBJECT
private slots:
    void init() { useFamily(QStringLiteral("M760")); }

    void labelsJoinInFirstSeenOrder_data()
    {
        QTest::addColumn<QList<PATH_INFO>>("parts");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("plateType");
        const QPainterPath none;
        QTest::newRow("base then pen") << QList<PATH_INFO>({part(none, "_ct_jc"), part(none, "_ct_hb")})
                                       << "cut_base"
                                          "cut_symbolComma"
                                          " cut_pen"
                                       << 0;
        QTest::newRow("pen then base") << QList<PATH_INFO>({part(none, "_ct_hb"), part(none, "_ct_jc")})
                                       << "cut_pen"
                                          "cut_symbolComma"
                                          " cut_base"
                                       << 0;
        QTest::newRow("pen only") << QList<PATH_INFO>({part(none, "_ct_hb"), part(none, "_ct_hb")}) << "cut_pen" << 1;
        QTest::newRow("three foils") << QList<PATH_INFO>({foilPart("FM"), foilPart("FN"), foilPart(""), foilPart("FM")})
                                     << "cut_Foil-cut_Fine"
                                        "cut_symbolComma"
                                        " cut_Foil-cut_middle"
                                        "cut_symbolComma"
                                        " cut_Foil-cut_Thick"
                                     << 1;
        QTest::newRow("unknown codes add one empty entry")
            << QList<PATH_INFO>({part(none, "_ct_fs"), part(none, "_ct_ripple?"), part(none, "_ct_bw")})
            << "cut_symbolComma"
               " cut_ripple"
            << 0;
        QTest::newRow("scoring key has a zero-width space")
            << QList<PATH_INFO>({part(none, "_ct_kh")}) << QString::fromUtf8("cut_\u200BScoring") << 1;
        QTest::newRow("the rest") << QList<PATH_INFO>({part(none, "_ct_ck"), part(none, "_ct_yw"), part(none, "_ct_ax"),
                                                       part(none, "_ct_dk"), part(none, "_ct_pc"),
                                                       part(none, "_ct_yd")})
                                  << "cut_hole, cut_ambossing, cut_sunken, cut_sculpture, cut_CutAfterPrint, cut_guide"
                                  << 1;
    }

    void labelsJoinInFirstSeenOrder()
    {
        QFETCH(QList<PATH_INFO>, parts);
        QFETCH(QString, text);
        QFETCH(int, plateType);
        Card card(makeCard(lMat(1), size(11.43, 16.51)));
        card->setElementInfos(mapOf({withParts(0, parts)}), false, false);
        QCOMPARE(operationText(card.get()), QString(text).replace(", ", "cut_symbolComma "));
        QCOMPARE(card->findChild<MultiLineLabel*>()->toolTip(), operationText(card.get()));
        QCOMPARE(card->getCutPlateType(), plateType);
    }

    void emptyCardAndAddedElements()
    {
        Card card(makeCard(lMat(1), size(11.43, 16.51)));
        card->setElementInfos({}, false, false);
        QCOMPARE(operationText(card.get()), QString());
        QCOMPARE(card->getCutPlateType(), 1);
        QVERIFY(!typeCombo(card.get())->isEnabled());
        QVERIFY(!sizeCombo(card.get())->isEnabled());

        ELEMENT_INFO first = element(QRectF(0, 0, 10, 10), 7, {CutType::Pen});
        first.isSelected = true;
        card->addElementInfo(first, false, false);
        ELEMENT_INFO second = element(QRectF(0, 0, 10, 10), 9, {CutType::Base});
        second.isSelected = true;
        card->addElementInfo(second, false, false);
        // Keys follow the count; earlier elements lose their selection.
        QCOMPARE(card->getElementInfos().keys(), QList<int>({0, 1}));
        QCOMPARE(card->getElementInfos().value(1).index, 1);
        QVERIFY(!card->getElementInfos().value(0).isSelected);
        QCOMPARE(operationText(card.get()), QStringLiteral("cut_pencut_symbolComma cut_base"));
        QCOMPARE(card->getCutPlateType(), 0);
        QVERIFY(typeCombo(card.get())->isEnabled());
        QCOMPARE(card->getSelectElementData().index, 1);
    }

    void cutTypeCodesForTheMaterialSide()
    {
        Card card(makeCard(lMat(1), size(11.43, 16.51)));
        PATH_INFO undrawn = part(QPainterPath(), CutType::Sunken);
        undrawn.visible = false;
        PATH_INFO flatten = part(QPainterPath(), CutType::PrintCut);
        flatten.children << part(QPainterPath(), CutType::Ripple);
        card->setElementInfos(mapOf({withParts(0, {foilPart("FM"), foilPart("FN"), foilPart("X"), undrawn}),
                                     withParts(1, {flatten, part(QPainterPath(), CutType::Base), foilPart("FM")})}),
                              false, false);
        QCOMPARE(card->getCutTypeData(),
                 QStringList({"FoilTransferMin", "FoilTransferMid", "FoilTransferBig", "_ct_pc", "_ct_jc"}));
        QVERIFY(card->hasPCType());
    }

    void flagsOfTheElementSet()
    {
        MaterSetWidget card;
        QVERIFY(!card.IsVisible() && !card.IsHasHide() && !card.IsHasRotate() && card.IsEmpty());
        ELEMENT_INFO hidden = element(QRectF(0, 0, 10, 10), 0);
        hidden.isVisible = false;
        ELEMENT_INFO turned = element(QRectF(0, 0, 10, 10), 1);
        turned.angle = 15;
        card.setElementInfos(mapOf({hidden, turned}), false, false);
        QVERIFY(card.IsVisible() && card.IsHasHide() && card.IsHasRotate());
        QCOMPARE(card.getChildCount(), 2);
    }

    void takingRenumbersFromZero()
    {
        Card card(makeCard(lMat(1), size(11.43, 16.51)));
        card->setElementInfos(
            mapOf({element(QRectF(0, 0, 10, 10), 0, {CutType::Pen}), element(QRectF(0, 0, 10, 10), 1, {CutType::Base}),
                   element(QRectF(0, 0, 10, 10), 2, {CutType::Hole})}),
            false, false);
        QCOMPARE(card->takeElementData(1).index, 1);
        QCOMPARE(card->getElementInfos().keys(), QList<int>({0, 1}));
        QCOMPARE(card->getElementInfos().value(1).id, QStringLiteral("e2"));
        QCOMPARE(card->getElementInfos().value(1).index, 1);
        QCOMPARE(operationText(card.get()), QStringLiteral("cut_pencut_symbolComma cut_hole"));
        // A key that is not on the card: empty record, still renumbered.
        QCOMPARE(card->takeElementData(9).index, -1);
        QCOMPARE(card->getElementInfos().keys(), QList<int>({0, 1}));

        // Nothing selected: empty record, the move flag is still set.
        QVERIFY(!card->IsHasMove());
        QCOMPARE(card->takeSelectElementData().index, -1);
        QVERIFY(card->IsHasMove());
        QCOMPARE(card->getChildCount(), 2);
    }

    void takingThePrimaryCopyPassesTheFlag()
    {
        Card card(makeCard(lMat(1), size(11.43, 16.51)));
        ELEMENT_INFO primary = element(QRectF(0, 0, 10, 10), 0);
        primary.id = QStringLiteral("same");
        primary.isSelected = true;
        ELEMENT_INFO other = element(QRectF(0, 0, 10, 10), 1);
        ELEMENT_INFO copyA = element(QRectF(0, 0, 10, 10), 2);
        copyA.id = QStringLiteral("same");
        copyA.followPlate = false;
        ELEMENT_INFO copyB = copyA;
        copyB.index = 3;
        card->setElementInfos(mapOf({primary, other, copyA, copyB}), false, false);
        const ELEMENT_INFO taken = card->takeSelectElementData();
        QCOMPARE(taken.id, QStringLiteral("same"));
        QVERIFY(!taken.followPlate);
        const auto left = card->getElementInfos();
        QCOMPARE(left.keys(), QList<int>({0, 1, 2}));
        QVERIFY(left.value(1).followPlate);   // the first copy with that id
        QVERIFY(!left.value(2).followPlate);  // only one receives it
        QVERIFY(!sizeCombo(card.get())->isEnabled() == left.isEmpty());
    }

    void largestUprightSize()
    {
        MaterSetWidget card;
        QCOMPARE(card.getMaxElementRect(), QRectF());
        QCOMPARE(card.getAllElementRect(), QRectF());
        card.setElementInfos(mapOf({element(QRectF(10, 10, 300, 100), 0), element(QRectF(400, 0, 50, 200), 1)}), false,
                             false);
        QCOMPARE(card.getMaxElementRect(), QRectF(0, 0, 100, 300));
        QCOMPARE(card.getAllElementRect(), QRectF(10, 0, 440, 200));
    }

    void materialColourSetsOutlines_data()
    {
        QTest::addColumn<int>("grey");
        QTest::addColumn<QColor>("outline");
        QTest::newRow("16 of 255 counts as black") << 16 << QColor(Qt::white);
        QTest::newRow("38 of 255 is exactly 0.15 away") << 38 << QColor(Qt::white);
        QTest::newRow("48 of 255 is too light") << 48 << QColor(Qt::black);
    }

    void materialColourSetsOutlines()
    {
        QFETCH(int, grey);
        QFETCH(QColor, outline);
        MaterSetWidget card;
        PATH_INFO pen = part(QPainterPath(), CutType::Pen);
        pen.pen.setColor(Qt::red);
        PATH_INFO flatten = part(QPainterPath(), CutType::PrintCut);
        flatten.elementData.nodeType = ElementNode::Merge;
        flatten.elementData.mergeType = ElementNode::MergeFlatten;
        flatten.children << part(QPainterPath(), CutType::Base);
        card.setElementInfos(mapOf({withParts(0, {part(QPainterPath(), CutType::Base), pen, flatten})}), false, false);
        card.setMaterColor(QColor(grey, grey, grey).name());
        const auto parts = card.getElementInfos().value(0).pathInfos;
        QCOMPARE(parts.at(0).brush.color(), QColor(grey, grey, grey));
        QCOMPARE(parts.at(0).pen.color(), outline);
        QCOMPARE(parts.at(1).pen.color(), QColor(Qt::red));  // pen parts keep theirs
        QCOMPARE(parts.at(2).children.first().pen.color(), outline);
        QCOMPARE(parts.at(2).children.first().brush.color(), QColor(grey, grey, grey));
    }

    // ---- arrangement ----------------------------------------------------------------

    void rowsOnAUsableWidthOf500_data()
    {
        QTest::addColumn<QList<QSizeF>>("sizes");
        QTest::addColumn<QList<QRectF>>("placed");
        const double g = 8.505;
        QTest::newRow("300 and 200 do not share the first row")
            << QList<QSizeF>({{300, 50}, {200, 40}}) << QList<QRectF>({{0, 0, 300, 50}, {0, 50 + g, 200, 40}});
        QTest::newRow("first row holds up to the width")
            << QList<QSizeF>({{245, 30}, {246.49, 20}}) << QList<QRectF>({{0, 0, 245, 30}, {245 + g, 0, 246.49, 20}});
        QTest::newRow("later rows hold one gap less")
            << QList<QSizeF>({{500, 10}, {245, 30}, {245, 20}})
            << QList<QRectF>({{0, 0, 500, 10}, {0, 10 + g, 245, 30}, {0, 10 + g + 30 + g, 245, 20}});
        QTest::newRow("too wide but not too tall is turned")
            << QList<QSizeF>({{600, 300}}) << QList<QRectF>({{0, 0, 300, 600}});
        QTest::newRow("too wide and too tall sticks out")
            << QList<QSizeF>({{600, 550}}) << QList<QRectF>({{0, 0, 600, 550}});
    }

    void rowsOnAUsableWidthOf500()
    {
        QFETCH(QList<QSizeF>, sizes);
        QFETCH(QList<QRectF>, placed);
        Card card = bareCard(500, 2000);
        QList<ELEMENT_INFO> list;
        for (int i = 0; i < sizes.size(); ++i)
            list << element(QRectF(QPointF(40 + i * 7, 90), sizes.at(i)), i);
        card->setElementInfos(mapOf(list), true, false);
        for (int i = 0; i < placed.size(); ++i)
            QVERIFY2(near(boundsOf(*card, i), placed.at(i)), qPrintable(QStringLiteral("element %1 at %2,%3")
                                                                            .arg(i)
                                                                            .arg(boundsOf(*card, i).x())
                                                                            .arg(boundsOf(*card, i).y())));
        // The parts moved with their elements; corners and centre follow.
        const ELEMENT_INFO first = card->getElementInfos().value(0);
        QCOMPARE(first.pathInfos.first().path.boundingRect(), first.path.boundingRect());
        QCOMPARE(first.center, first.path.boundingRect().center());
    }

    void lineElementsGetWideCorners()
    {
        Card card = bareCard(500, 2000);
        ELEMENT_INFO line = element(QRectF(0, 0, 400, 0), 0);
        line.elementData.lineType = 2;
        card->setElementInfos(mapOf({line}), true, false);
        const ELEMENT_INFO placed = card->getElementInfos().value(0);
        QCOMPARE(placed.topLeft, QPointF(0, -10));
        QCOMPARE(placed.bottomRight, QPointF(400, 10));
        QCOMPARE(placed.center, QPointF(200, 0));
    }

    void cardMatCentresTheGroup()
    {
        Card card = bareCard(500, 700, QStringLiteral("Card"));
        card->setElementInfos(mapOf({element(QRectF(123, 321, 100, 60), 0)}), true, false);
        QCOMPARE(boundsOf(*card, 0).center(), QPointF(250, 350));
        // The usable area is stored as the content rectangle of a Card mat.
        QCOMPARE(card->getContentRect(), QRectF(0, 0, 500, 700));
    }

    // ---- overlap marks ----------------------------------------------------------------

    void overlapMarks_data()
    {
        QTest::addColumn<QString>("second");
        QTest::addColumn<QColor>("mark");
        QTest::newRow("plain mat") << "#A6A6A6" << QColor("#DD33FF");
        QTest::newRow("mat close to the mark") << "#E040FF" << QColor("#191A1A");
        QTest::newRow("unreadable colour counts as black") << "DD33FF" << QColor("#DD33FF");
    }

    void overlapMarks()
    {
        QFETCH(QString, second);
        QFETCH(QColor, mark);
        MaterSetWidget card;
        STRUCT_BASE_PLATE_DATA plate = lMat(1);
        plate.materColor = second;
        card.setPlateData(plate);
        ELEMENT_INFO hidden = element(QRectF(0, 0, 100, 100), 3, {CutType::Base}, Qt::black);
        hidden.isVisible = false;
        card.setElementInfos(mapOf({element(QRectF(0, 0, 100, 100), 0, {CutType::Base}, Qt::black),
                                    element(QRectF(50, 50, 100, 100), 1, {CutType::Pen}),
                                    element(QRectF(500, 500, 10, 10), 2, {CutType::Base}, Qt::black), hidden}),
                             false, false);
        const auto map = card.getElementInfos();
        QCOMPARE(map.value(0).pathInfos.first().pen.color(), mark);
        QCOMPARE(map.value(1).pathInfos.first().pen.color(), mark);
        // Not overlapping: base outlines white on a black fill; hidden ones never count.
        QCOMPARE(map.value(2).pathInfos.first().pen.color(), QColor(Qt::white));
        QCOMPARE(map.value(3).pathInfos.first().pen.color(), QColor(Qt::white));
    }

    void overlapOnPrintThenCutCards()
    {
        MaterSetWidget card;
        card.setCutPadAfterPrinting(true);
        card.setPlateData(lMat(1));
        ELEMENT_INFO a = element(QRectF(0, 0, 100, 100), 0, {CutType::PrintCut, CutType::Base});
        ELEMENT_INFO b = element(QRectF(50, 50, 100, 100), 1, {CutType::PrintCut}, Qt::red);
        ELEMENT_INFO c = element(QRectF(500, 500, 10, 10), 2, {CutType::PrintCut});
        card.setElementInfos(mapOf({a, b, c}), false, false);
        const auto map = card.getElementInfos();
        QCOMPARE(map.value(0).pathInfos.at(0).pen.color(), QColor("#191A1A"));
        QCOMPARE(map.value(0).pathInfos.at(0).pen.widthF(), 1.0);
        QCOMPARE(map.value(0).pathInfos.at(1).pen.widthF(), 0.0);
        QCOMPARE(map.value(1).pathInfos.at(0).pen.color(), QColor(Qt::black));  // not white-filled
        QCOMPARE(map.value(1).pathInfos.at(0).pen.widthF(), 0.0);
        QCOMPARE(map.value(2).pathInfos.at(0).pen.widthF(), 0.0);
    }

    // ---- mirroring ------------------------------------------------------------------

    void mirroringFlipsAboutTheCentreOfAllPaths()
    {
        MaterSetWidget card;
        card.setIndex(4);
        card.setPlateData(lMat(1));
        ELEMENT_INFO image = element(QRectF(0, 0, 100, 50), 0);
        image.pathInfos.first().elementData.nodeType = ElementNode::Image;
        ELEMENT_INFO hidden = element(QRectF(300, 0, 100, 50), 1);
        hidden.isVisible = false;
        card.setElementInfos(mapOf({image, hidden}), false, false);
        QSignalSpy updated(&card, &MaterSetWidget::sig_updateElementData);
        QSignalSpy mirrored(&card, &MaterSetWidget::sig_mirror);
        card.slot_mirror(true);
        QCOMPARE(mirrored.count(), 0);
        QCOMPARE(updated.count(), 1);
        QCOMPARE(updated.first().at(0).toInt(), 4);
        const auto map = card.getElementInfos();
        QCOMPARE(map.value(0).path.boundingRect(), QRectF(300, 0, 100, 50));
        QCOMPARE(map.value(1).path.boundingRect(), QRectF(0, 0, 100, 50));
        QCOMPARE(map.value(0).topLeft, QPointF(400, 0));                 // named corners keep their names
        QCOMPARE(map.value(0).pathInfos.first().transform.m11(), -1.0);  // the picture flips too
        card.slot_mirror(false);
        QCOMPARE(card.getElementInfos().value(0).path.boundingRect(), QRectF(0, 0, 100, 50));

        // A Card mat leaves picture transforms alone.
        STRUCT_BASE_PLATE_DATA cardMat = lMat(3);
        card.setPlateData(cardMat);
        card.setElementInfos(mapOf({image}), false, false);
        card.slot_mirror(false);
        QCOMPARE(card.getElementInfos().value(0).pathInfos.first().transform, QTransform());

        // A checked card only asks the page to mirror.
        card.setCheckable(true);
        card.setChecked(true);
        const auto before = card.getElementInfos();
        card.slot_mirror(true);
        QCOMPARE(mirrored.count(), 1);
        QCOMPARE(card.getElementInfos().value(0).path, before.value(0).path);
    }

    void mirroringAnEmptyCardReportsAnEmptyMap()
    {
        MaterSetWidget card;
        QSignalSpy updated(&card, &MaterSetWidget::sig_updateElementData);
        card.slot_mirror(false);
        QCOMPARE(updated.count(), 1);
        using ElementMap = QMap<int, ELEMENT_INFO>;
        QVERIFY(updated.first().at(1).value<ElementMap>().isEmpty());
    }

    void switchIconFollowsItsState()
    {
        Card card(makeCard(lMat(1), size(11.43, 16.51)));
        QPushButton* sw = find<QPushButton*>(card.get(), "MAKE_MIRRIR_PB");
        const QImage off = sw->icon().pixmap(40, 22).toImage();
        sw->setChecked(true);
        const QImage on = sw->icon().pixmap(40, 22).toImage();
        QVERIFY(!off.isNull() && !on.isNull());
        QVERIFY(off != on);
        QCOMPARE(on, QImage(":/images/Make_icon/switch.png").convertToFormat(on.format()));
    }
};

DORVIK_TEST_MAIN(TestMatCardElements)
#include "tst_mat_card_elements.moc"
