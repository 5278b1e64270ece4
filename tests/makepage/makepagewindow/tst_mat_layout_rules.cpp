// The widget-free rules of the mat layout: content rectangles, cut-type
// tests, first-card sizes, counting into cards and rows, fit tests, the
// group mat choice, colour groups and the strip width.

#include "matlayout.h"

#include "CutTypes.h"
#include "ElementInfoBuilder.h"

#include "TestSupport.h"

#include <QtTest>

namespace {
constexpr double k = kMatUnitsPerCm;

STRUCT_ELEMENT_DATA rectElement(double wCm, double hCm, const QString& ctype = CutType::Base)
{
    STRUCT_ELEMENT_DATA e;
    e.nodeType = 1;
    e.path.addRect(QRectF(10, 10, wCm * k, hCm * k));
    e.rect = e.path.boundingRect();
    e.center = e.rect.center();
    e.attrs.insert(QStringLiteral("ctype"), ctype);
    return e;
}

STRUCT_ELEMENT_DATA merge(int mergeType, const QString& ownType, QList<STRUCT_ELEMENT_DATA> children)
{
    STRUCT_ELEMENT_DATA e;
    e.nodeType = ElementNode::Merge;
    e.mergeType = mergeType;
    e.attrs.insert(QStringLiteral("ctype"), ownType);
    e.children = children;
    return e;
}

STRUCT_BASE_PLATE_DATA plate(const QString& type, double w, double h, STRUCT_EDGE_DATA border = {},
                             STRUCT_EDGE_DATA offset = {})
{
    STRUCT_BASE_PLATE_DATA p;
    p.type = type;
    p.width = w;
    p.height = h;
    p.border = border;
    p.contentOffset = offset;
    return p;
}
}  // namespace

class TestMatLayoutRules : public QObject {
    Q_OBJECT
private slots:
    void contentRectByKind_data();
    void contentRectByKind();
    void cutTypeTests_data();
    void cutTypeTests();
    void firstCardSizes();
    void cardCapacityByLayout();
    void rowCounting();
    void quarterTurnKeepsFlattenedChildrenWithOutline();
    void rotatedElementsKeepTheirRotationWhereTheyFit_data();
    void rotatedElementsKeepTheirRotationWhereTheyFit();
    void rectFit_data();
    void rectFit();
    void defaultMatFit_data();
    void defaultMatFit();
    void groupMatChoice_data();
    void groupMatChoice();
    void colourGroupsMergeSpellingsOfOneColour();
    void stripWidth_data();
    void stripWidth();
};

void TestMatLayoutRules::contentRectByKind_data()
{
    QTest::addColumn<STRUCT_BASE_PLATE_DATA>("plate");
    QTest::addColumn<QRectF>("expected");
    const STRUCT_EDGE_DATA b{1.0, 2.0, 1.5, 2.5};
    const STRUCT_EDGE_DATA o{0.5, 0.25, 0.75, 1.0};
    const QRectF whole(0, 0, 20 * k - (0.75 * k + 0.5 * k + 1.0 * k + 1.5 * k),
                       30 * k - (1.0 * k + 0.25 * k + 2.0 * k + 2.5 * k));
    QTest::newRow("General takes borders and offsets off") << plate("General", 20, 30, b, o) << whole;
    QTest::newRow("Card is the whole mat") << plate("Card", 20, 30, b, o) << whole;
    const STRUCT_EDGE_DATA none{1.285, 1.0, 1.285, 2.0};
    QTest::newRow("None sits at its offsets, borders ignored")
        << plate("None", 14, 60, b, none)
        << QRectF(1.285 * k, 1.0 * k, 14 * k - 1.285 * k - 1.285 * k, 60 * k - 2.0 * k - 1.0 * k);
    QTest::newRow("Multiple") << plate("Multiple", 20, 30, b, o) << QRectF();
    QTest::newRow("lower-case kind") << plate("general", 20, 30, b, o) << QRectF();
    QTest::newRow("empty kind") << plate("", 20, 30, b, o) << QRectF();
}

void TestMatLayoutRules::contentRectByKind()
{
    QFETCH(STRUCT_BASE_PLATE_DATA, plate);
    QFETCH(QRectF, expected);
    const QRectF r = MatLayout::contentRect(plate);
    QCOMPARE(r.x(), expected.x());
    QCOMPARE(r.y(), expected.y());
    QCOMPARE(r.width(), expected.width());
    QCOMPARE(r.height(), expected.height());
}

void TestMatLayoutRules::cutTypeTests_data()
{
    QTest::addColumn<STRUCT_ELEMENT_DATA>("element");
    QTest::addColumn<bool>("printCut");
    QTest::addColumn<bool>("baseOrRipple");
    QTest::newRow("plain print-then-cut") << rectElement(1, 1, CutType::PrintCut) << true << false;
    QTest::newRow("upper-case code is no print-then-cut")
        << rectElement(1, 1, QStringLiteral("_ct_PC")) << false << false;
    QTest::newRow("trailing blank") << rectElement(1, 1, QStringLiteral("_ct_pc ")) << false << false;
    QTest::newRow("ripple") << rectElement(1, 1, CutType::Ripple) << false << true;
    QTest::newRow("flattened merge with own base code")
        << merge(ElementNode::MergeFlatten, CutType::Base, {}) << true << true;
    QTest::newRow("attach merge with print and ripple children") << merge(
        ElementNode::MergeAttach, QString(), {rectElement(1, 1, CutType::PrintCut), rectElement(1, 1, CutType::Ripple)})
                                                                 << true << true;
    QTest::newRow("nested attach merge") << merge(
        ElementNode::MergeAttach, CutType::Hole,
        {merge(ElementNode::MergeAttach, QString(), {rectElement(1, 1, CutType::Base)})})
                                         << false << true;
    QTest::newRow("attach merge with a flattened child")
        << merge(ElementNode::MergeAttach, QString(), {merge(ElementNode::MergeFlatten, QString(), {})}) << true
        << false;
    QTest::newRow("attach merge without children")
        << merge(ElementNode::MergeAttach, CutType::PrintCut, {}) << false << false;
    QTest::newRow("weld merge judged by its own code")
        << merge(1, CutType::PrintCut, {rectElement(1, 1, CutType::Base)}) << true << false;
}

void TestMatLayoutRules::cutTypeTests()
{
    QFETCH(STRUCT_ELEMENT_DATA, element);
    QFETCH(bool, printCut);
    QFETCH(bool, baseOrRipple);
    QCOMPARE(MatLayout::isPrintCutElement(element), printCut);
    QCOMPARE(MatLayout::isBaseOrRippleElement(element), baseOrRipple);
}

void TestMatLayoutRules::firstCardSizes()
{
    // General: the entry equal to the rounded inner size (21.599999... matches 21.6).
    STRUCT_BASE_PLATE_DATA p = plate("General", 24.13, 35.56, {1.265, 2.54, 1.265, 2.54});
    p.adapterSizes = {{21.6, 27.9, "Letter"}, {21, 29.7, "A4"}, {21.6, 30.48, ""}};
    auto s = MatLayout::generalWholeSize(p);
    QVERIFY(s.has_value());
    QCOMPARE(s->width, 21.6);
    QCOMPARE(s->height, 30.48);

    p = plate("General", 14, 21.51, {1.7, 2.44, 0.87, 2.56});
    p.adapterSizes = {{11.43, 16.51, ""}, {11.43, 30.5, ""}};
    s = MatLayout::generalWholeSize(p);
    QVERIFY(s.has_value());
    QCOMPARE(s->height, 16.51);

    p.adapterSizes = {{11.43, 30.5, ""}};
    QVERIFY(!MatLayout::generalWholeSize(p).has_value());

    // Card: the largest by the "at least as large in both" rule.
    const STRUCT_ADAPTER_SIZES_DATA best =
        MatLayout::largestAdapterSize({{8.9, 12.4, "a"}, {10.8, 14, "b"}, {11.4, 15.9, "c"}, {12.1, 12.1, "d"}});
    QCOMPARE(best.tag, QStringLiteral("c"));
    QCOMPARE(MatLayout::largestAdapterSize({{5, 5, "first"}, {5, 5, "second"}}).tag, QStringLiteral("second"));
    const STRUCT_ADAPTER_SIZES_DATA empty = MatLayout::largestAdapterSize({});
    QCOMPARE(empty.width, 0.0);
    QCOMPARE(empty.tag, QString());
}

void TestMatLayoutRules::cardCapacityByLayout()
{
    QCOMPARE(MatLayout::cardCapacity(QStringLiteral("Four")), 4);
    QCOMPARE(MatLayout::cardCapacity(QStringLiteral("four")), 1);
    QCOMPARE(MatLayout::cardCapacity(QStringLiteral("Single")), 1);
}

void TestMatLayoutRules::rowCounting()
{
    // Three elements of a third of the width do not share a row: the gaps push the third out.
    const double W = 30 * k;
    {
        MatLayout::RowCounter rows(W, 100 * k);
        QVERIFY(rows.add(0, W / 3, 5 * k));
        QVERIFY(rows.add(1, W / 3, 5 * k));
        QCOMPARE(rows.usedLength(), 5 * k);
        QVERIFY(rows.add(2, W / 3, 5 * k));
        QCOMPARE(rows.usedLength(), 10 * k + kElementGap);
    }
    // A taller element in the same row replaces the row height.
    {
        MatLayout::RowCounter rows(W, 100 * k);
        rows.add(0, 5 * k, 5 * k);
        rows.add(1, 5 * k, 8 * k);
        QCOMPARE(rows.usedLength(), 8 * k);
    }
    // The first card may run one gap beyond H; a later card starts at h + gap.
    {
        MatLayout::RowCounter rows(W, 10 * k);
        QVERIFY(rows.add(0, W, 5 * k));
        QVERIFY(rows.add(1, W, 5 * k));   // used 10 cm + gap, minus one gap = 10 cm
        QVERIFY(!rows.add(2, W, 1 * k));  // opens a card
        QCOMPARE(rows.usedLength(), 1 * k + kElementGap);
    }
    // A first element longer than the mat leaves the first card empty.
    {
        MatLayout::RowCounter rows(W, 10 * k);
        QVERIFY(!rows.add(0, 5 * k, 12 * k));
    }
    // A mat without content: every element opens a card.
    {
        MatLayout::RowCounter rows(0, 0);
        QVERIFY(!rows.add(0, 10, 10));
        QVERIFY(!rows.add(1, 10, 10));
    }
}

void TestMatLayoutRules::quarterTurnKeepsFlattenedChildrenWithOutline()
{
    STRUCT_ELEMENT_DATA child = rectElement(4, 1, CutType::PrintCut);
    STRUCT_ELEMENT_DATA flat = merge(ElementNode::MergeFlatten, QString(), {child});
    flat.path = child.path;
    STRUCT_ELEMENT_DATA attach = merge(ElementNode::MergeAttach, QString(), {flat});
    ELEMENT_INFO info = initElementInfo(attach, 0);
    const QRectF before = info.path.boundingRect();
    MatLayout::turnElement(info, before);
    const QRectF after = info.path.boundingRect();
    QVERIFY(qAbs(after.width() - before.height()) < 1e-6);
    QVERIFY(qAbs(after.height() - before.width()) < 1e-6);
    QCOMPARE(after.center(), before.center());
    QVERIFY(!info.pathInfos.isEmpty());
    const PATH_INFO& part = info.pathInfos.first();
    QVERIFY(MatGeometry::isFlattenPart(part));
    QCOMPARE(part.path.boundingRect(), before);  // the flattened part itself stays
    QVERIFY(!part.children.isEmpty());
    const QRectF childRect = part.children.first().path.boundingRect();
    QVERIFY(qAbs(childRect.width() - before.height()) < 1e-6);  // the children turn with the outline
}

void TestMatLayoutRules::rotatedElementsKeepTheirRotationWhereTheyFit_data()
{
    QTest::addColumn<double>("widthCm");
    QTest::addColumn<double>("heightCm");
    QTest::addColumn<float>("rotation");
    QTest::addColumn<bool>("keepsRotation");
    // On a 12 x 12 cm content area.
    QTest::newRow("unrotated") << 10.0 << 1.0 << 0.0f << true;
    QTest::newRow("a strip turned 30 degrees fits so") << 10.0 << 1.0 << 30.0f << true;
    QTest::newRow("a square turned 45 degrees fits only upright") << 11.5 << 11.5 << 45.0f << false;
    QTest::newRow("fitting neither way, it stays as drawn") << 20.0 << 1.0 << 45.0f << true;
}

void TestMatLayoutRules::rotatedElementsKeepTheirRotationWhereTheyFit()
{
    QFETCH(double, widthCm);
    QFETCH(double, heightCm);
    QFETCH(float, rotation);
    QFETCH(bool, keepsRotation);
    STRUCT_ELEMENT_DATA e = rectElement(widthCm, heightCm);
    const QPainterPath upright = e.path;
    e.path = MatGeometry::rotationAbout(e.center, rotation).map(e.path);
    e.rotate = rotation;
    const QRectF drawn = e.path.boundingRect();

    ELEMENT_INFO info = initElementInfo(e, 0);
    const QSizeF size = MatLayout::turnToFit(info, 12 * k, 12 * k);
    const QRectF expected = keepsRotation ? drawn : upright.boundingRect();
    const QRectF laid = info.path.boundingRect();
    QVERIFY2(qAbs(laid.width() - expected.width()) < 0.01 && qAbs(laid.height() - expected.height()) < 0.01,
             qPrintable(QStringLiteral("laid out %1 x %2, expected %3 x %4")
                            .arg(laid.width())
                            .arg(laid.height())
                            .arg(expected.width())
                            .arg(expected.height())));
    QVERIFY(qAbs(size.width() - laid.width()) < 0.01 && qAbs(size.height() - laid.height()) < 0.01);
    QCOMPARE(info.pathInfos.first().path.boundingRect(), laid);
}

void TestMatLayoutRules::rectFit_data()
{
    QTest::addColumn<QList<STRUCT_ELEMENT_DATA>>("elements");
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<bool>("fits");
    const QRectF r(0, 0, 15 * k, 25 * k);
    QTest::newRow("empty list") << QList<STRUCT_ELEMENT_DATA>{} << r << true;
    QTest::newRow("turned to fit") << QList<STRUCT_ELEMENT_DATA>{rectElement(20, 5)} << r << true;
    QTest::newRow("too long either way") << QList<STRUCT_ELEMENT_DATA>{rectElement(26, 5)} << r << false;
    STRUCT_ELEMENT_DATA hidden = rectElement(40, 40);
    hidden.attrs.insert(QStringLiteral("visibility"), QStringLiteral("hidden"));
    QTest::newRow("hidden elements are measured") << QList<STRUCT_ELEMENT_DATA>{hidden} << r << false;
    STRUCT_ELEMENT_DATA exact;
    exact.path.addRect(QRectF(0, 0, 100, 50));
    QTest::newRow("exact width fits") << QList<STRUCT_ELEMENT_DATA>{exact} << QRectF(0, 0, 100.004, 60) << true;
    STRUCT_ELEMENT_DATA tall;
    tall.path.addRect(QRectF(0, 0, 50, 100.006));
    QTest::newRow("0.006 taller fails") << QList<STRUCT_ELEMENT_DATA>{tall} << QRectF(0, 0, 60, 100) << false;
    // Shown turned by 90 degrees (2 x 20 cm on the canvas), 20 x 2 cm upright.
    STRUCT_ELEMENT_DATA rotated = rectElement(2, 20);
    rotated.rotate = 90;
    QTest::newRow("measured upright, not as rotated")
        << QList<STRUCT_ELEMENT_DATA>{rotated} << QRectF(0, 0, 21 * k, 3 * k) << true;
}

void TestMatLayoutRules::rectFit()
{
    QFETCH(QList<STRUCT_ELEMENT_DATA>, elements);
    QFETCH(QRectF, rect);
    QFETCH(bool, fits);
    QCOMPARE(MatLayout::elementAbleByRect(elements, rect), fits);
}

void TestMatLayoutRules::defaultMatFit_data()
{
    QTest::addColumn<STRUCT_BASE_PLATE_DATA>("mat");
    QTest::addColumn<QList<STRUCT_ELEMENT_DATA>>("elements");
    QTest::addColumn<bool>("k9");
    QTest::addColumn<bool>("fits");
    const STRUCT_BASE_PLATE_DATA none = plate("None", 30, 100, {}, {1, 1, 1, 1});
    const STRUCT_BASE_PLATE_DATA general = plate("General", 30, 30, {1, 1, 1, 1}, {0.5, 0.5, 0.5, 0.5});
    STRUCT_BASE_PLATE_DATA card = plate("Card", 30, 30);
    card.adapterSizes = {{10, 14, ""}, {12, 12, ""}};
    STRUCT_ELEMENT_DATA hiddenPc = rectElement(1, 1, CutType::PrintCut);
    hiddenPc.attrs.insert(QStringLiteral("visibility"), QStringLiteral("hidden"));
    STRUCT_ELEMENT_DATA hiddenBig = rectElement(200, 200);
    hiddenBig.attrs.insert(QStringLiteral("visibility"), QStringLiteral("none"));

    QTest::newRow("empty list") << none << QList<STRUCT_ELEMENT_DATA>{} << false << true;
    QTest::newRow("None: base fits") << none << QList<STRUCT_ELEMENT_DATA>{rectElement(20, 50)} << false << true;
    QTest::newRow("None: hidden print-then-cut refuses")
        << none << QList<STRUCT_ELEMENT_DATA>{hiddenPc} << false << false;
    QTest::newRow("None: ripple refuses")
        << none << QList<STRUCT_ELEMENT_DATA>{rectElement(1, 1, CutType::Ripple)} << false << false;
    QTest::newRow("None: hidden big element is passed over")
        << none << QList<STRUCT_ELEMENT_DATA>{hiddenBig} << false << true;
    QTest::newRow("None: guide line is passed over")
        << none << QList<STRUCT_ELEMENT_DATA>{rectElement(200, 200, CutType::Guide)} << false << true;
    QTest::newRow("K9 passes over sunken of any size")
        << none << QList<STRUCT_ELEMENT_DATA>{rectElement(200, 200, CutType::Sunken)} << true << true;
    QTest::newRow("off K9 sunken on None refuses")
        << none << QList<STRUCT_ELEMENT_DATA>{rectElement(1, 1, CutType::Sunken)} << false << false;
    QTest::newRow("General: 27 cm fits the 27 cm content")
        << general << QList<STRUCT_ELEMENT_DATA>{rectElement(27, 5)} << false << true;
    QTest::newRow("General: 27.1 cm does not")
        << general << QList<STRUCT_ELEMENT_DATA>{rectElement(5, 27.1)} << false << false;
    QTest::newRow("Card: largest content taken (12 x 12 is not higher)")
        << card << QList<STRUCT_ELEMENT_DATA>{rectElement(10, 13.5)} << false << true;
    QTest::newRow("Card: too wide for every size")
        << card << QList<STRUCT_ELEMENT_DATA>{rectElement(11, 11)} << false << false;
    QTest::newRow("Card: sculpture refuses")
        << card << QList<STRUCT_ELEMENT_DATA>{rectElement(1, 1, CutType::Sculpture)} << false << false;
    STRUCT_ELEMENT_DATA zero;
    zero.attrs.insert(QStringLiteral("ctype"), CutType::Base);
    QTest::newRow("other kind: zero outline only")
        << plate("Multiple", 30, 30) << QList<STRUCT_ELEMENT_DATA>{zero} << false << true;
    QTest::newRow("other kind: any size refuses")
        << plate("Multiple", 30, 30) << QList<STRUCT_ELEMENT_DATA>{rectElement(0.1, 0.1)} << false << false;
}

void TestMatLayoutRules::defaultMatFit()
{
    QFETCH(STRUCT_BASE_PLATE_DATA, mat);
    QFETCH(QList<STRUCT_ELEMENT_DATA>, elements);
    QFETCH(bool, k9);
    QFETCH(bool, fits);
    STRUCT_PAPER_DATA paper;
    paper.width = 21;
    paper.height = 29.7;
    QCOMPARE(MatLayout::defaultPlateEnable(elements, mat, paper, k9), fits);
}

void TestMatLayoutRules::groupMatChoice_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<QString>("selectedKind");
    QTest::addColumn<QString>("defaultType");
    QTest::addColumn<bool>("defaultFits");
    QTest::addColumn<QString>("ctype");
    QTest::addColumn<double>("elementCm");
    QTest::addColumn<QString>("expectedName");  // empty: the page keeps its mat
    QTest::addColumn<QString>("expectedType");

    QTest::newRow("1: chosen mat") << 1 << "General"
                                   << "none" << false << CutType::PrintCut << 5.0 << "chosen"
                                   << "general";
    QTest::newRow("1: default General that fits") << 1 << "Multiple"
                                                  << "General" << true << CutType::PrintCut << 5.0 << "default"
                                                  << "general";
    QTest::newRow("1: first fitting General") << 1 << "Multiple"
                                              << "none" << true << CutType::PrintCut << 25.0 << "general-big"
                                              << "general";
    QTest::newRow("1: none fits") << 1 << "Multiple"
                                  << "none" << true << CutType::PrintCut << 90.0 << ""
                                  << "general";
    QTest::newRow("2: base/pen, chosen") << 2 << "Card"
                                         << "none" << false << CutType::Pen << 5.0 << "chosen"
                                         << "no";
    QTest::newRow("2: base/pen, default type none") << 2 << "Multiple"
                                                    << "none" << true << CutType::Base << 5.0 << "none-1"
                                                    << "no";
    QTest::newRow("2: base/pen, default fits") << 2 << "Multiple"
                                               << "General" << true << CutType::Base << 5.0 << "default"
                                               << "no";
    QTest::newRow("2: base/pen, default too small") << 2 << "Multiple"
                                                    << "General" << false << CutType::Base << 5.0 << "none-1"
                                                    << "no";
    QTest::newRow("3: hole, chosen") << 3 << "None"
                                     << "General" << true << CutType::Hole << 5.0 << "chosen"
                                     << "need";
    QTest::newRow("3: hole, default General fits") << 3 << "Multiple"
                                                   << "General" << true << CutType::Hole << 5.0 << "default"
                                                   << "need";
    QTest::newRow("2: hole, last General") << 2 << "Multiple"
                                           << "none" << true << CutType::Hole << 5.0 << "general-big"
                                           << "need";
    QTest::newRow("2: empty code counts as other") << 2 << "Multiple"
                                                   << "none" << true << "" << 5.0 << "general-big"
                                                   << "need";
}

void TestMatLayoutRules::groupMatChoice()
{
    QFETCH(int, group);
    QFETCH(QString, selectedKind);
    QFETCH(QString, defaultType);
    QFETCH(bool, defaultFits);
    QFETCH(QString, ctype);
    QFETCH(double, elementCm);
    QFETCH(QString, expectedName);
    QFETCH(QString, expectedType);

    auto named = [](STRUCT_BASE_PLATE_DATA p, const QString& name) {
        p.name = name;
        return p;
    };
    MatLayout::GroupMatInputs in;
    in.selected = named(plate(selectedKind, 30, 30), QStringLiteral("chosen"));
    in.defaultType = defaultType;
    in.defaultPlate = named(plate("General", 30, 30), QStringLiteral("default"));
    in.plates = {named(plate("Card", 100, 100), "card"), named(plate("General", 10, 10), "general-small"),
                 named(plate("None", 30, 100), "none-1"), named(plate("General", 30, 30), "general-big"),
                 named(plate("None", 30, 200), "none-2")};
    QList<STRUCT_ELEMENT_DATA> seen;
    in.defaultEnable = [&](const QList<STRUCT_ELEMENT_DATA>& e) {
        seen = e;
        return defaultFits;
    };
    const QList<STRUCT_ELEMENT_DATA> elements{rectElement(elementCm, 2, ctype)};
    const MatLayout::GroupMatChoice c = MatLayout::chooseGroupMat(group, elements, in);
    QCOMPARE(c.type, expectedType);
    QCOMPARE(c.plate.has_value() ? c.plate->name : QString(), expectedName);
}

void TestMatLayoutRules::colourGroupsMergeSpellingsOfOneColour()
{
    auto filled = [](const QString& fill) {
        STRUCT_ELEMENT_DATA e = rectElement(1, 1, CutType::Ripple);
        if (!fill.isEmpty())
            e.attrs.insert(QStringLiteral("fill"), fill);
        return e;
    };
    STRUCT_ELEMENT_DATA black = filled(QString());
    black.brush = QBrush(Qt::black);
    black.index = 9;
    QList<STRUCT_ELEMENT_DATA> list{filled("#00ff00"), filled("red"), filled("#ff0000"), black, filled("#FF0000")};
    list[1].index = 1;
    const auto groups = MatLayout::colourGroups(list);
    QCOMPARE(groups.size(), 3);
    QCOMPARE(groups.at(0).first, QStringLiteral("#00FF00"));
    QCOMPARE(groups.at(1).first, QStringLiteral("#FF0000"));
    QCOMPARE(groups.at(1).second.size(), 3);
    QCOMPARE(groups.at(1).second.first().index, 1);  // in the order of the first of them
    QCOMPARE(groups.at(2).first, QStringLiteral("#000000"));
    QCOMPARE(groups.at(2).second.first().index, 9);
}

void TestMatLayoutRules::stripWidth_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("panel");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("width");
    QTest::newRow("no mat") << 1400 << 330 << 0 << 111;
    QTest::newRow("3 mats") << 1400 << 330 << 3 << 339;
    QTest::newRow("7 mats") << 1400 << 330 << 7 << 643;
    QTest::newRow("8 mats") << 1400 << 330 << 8 << 720;
    QTest::newRow("20 mats") << 1400 << 330 << 20 << 720;
    QTest::newRow("narrow page, 5 mats") << 900 << 330 << 5 << 399;
    QTest::newRow("narrow page, 9 mats") << 900 << 330 << 9 << 399;
}

void TestMatLayoutRules::stripWidth()
{
    QFETCH(int, page);
    QFETCH(int, panel);
    QFETCH(int, count);
    QFETCH(int, width);
    QCOMPARE(MatLayout::stripWidth(page, panel, count), width);
}

DORVIK_TEST_CORE_MAIN(TestMatLayoutRules)
#include "tst_mat_layout_rules.moc"
