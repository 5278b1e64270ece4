// The checks before making, the default-mat check and the cut-type
// conversion, on small mat and paper tables.

#include "TestSupport.h"
#include "make_fixtures.h"

#include <QtTest>

#include <functional>

using namespace makefix;
using MakeChecks::checkedMakeData;

namespace {

const QString JC = QStringLiteral("_ct_jc");
const QString PC = QStringLiteral("_ct_pc");
const QString HB = QStringLiteral("_ct_hb");
const QString CK = QStringLiteral("_ct_ck");
const QString YD = QStringLiteral("_ct_yd");

struct CheckCase {
    const char* name;
    std::function<MakeCheckEnv()> env;
    QList<STRUCT_ELEMENT_DATA> elements;
    QMap<int, bool> results;
    QMap<int, QString> reasons;
    int printThenCut, otherTools, baseAndRipple;
    QStringList fills;
};

STRUCT_ELEMENT_DATA rotated(STRUCT_ELEMENT_DATA e, float degrees)
{
    e.rotate = degrees;
    return e;
}

QMap<int, bool> allTrue(bool k9 = false)
{
    QMap<int, bool> r{{0, true}, {1, true}, {2, true}};
    if (k9)
        r.insert(3, true);
    return r;
}

QList<CheckCase> checkCases()
{
    const auto nonK9 = [] { return env(false); };
    const auto k9 = [] { return env(true); };
    const QString pcLabel = QStringLiteral("ErrOperType(cut_PrintThenCut)");
    QList<CheckCase> cases;
    cases << CheckCase{"empty list", nonK9, {}, allTrue(), {}, 0, 0, 0, {}};
    cases << CheckCase{"empty list on K9", k9, {}, allTrue(true), {}, 0, 0, 0, {}};
    cases << CheckCase{
        "hidden and guide elements belong nowhere",
        nonK9,
        {shape(JC, 50, 50, QStringLiteral("hidden")), shape(CK, 5, 5, QStringLiteral("none")), shape(YD, 50, 50)},
        allTrue(),
        {},
        0,
        0,
        0,
        {}};
    cases << CheckCase{"a capital Hidden is a candidate",
                       nonK9,
                       {withFill(shape(JC, 5, 5, QStringLiteral("Hidden")), QStringLiteral("#00ff00"))},
                       allTrue(),
                       {},
                       0,
                       0,
                       1,
                       {QStringLiteral("#00FF00")}};
    cases << CheckCase{
        "attach merge with a hidden base child: grouped, never measured",
        nonK9,
        {withFill(container(97, 6, {shape(JC, 50, 50, QStringLiteral("hidden"))}), QStringLiteral("#123456"))},
        allTrue(),
        {},
        0,
        0,
        1,
        {}};
    cases << CheckCase{"pen-only group on None is size checked",
                       nonK9,
                       {shape(HB, 40, 5)},
                       {{0, false}, {1, false}, {2, true}, {3, false}},
                       {{0, QStringLiteral("cut_WidthExceeds")},
                        {1, QStringLiteral("cut_WidthExceeds")},
                        {3, QStringLiteral("cut_WidthExceeds")}},
                       0,
                       1,
                       0,
                       {}};
    cases << CheckCase{"a hole refuses None with its label",
                       nonK9,
                       {shape(JC, 5, 5), shape(CK, 5, 5)},
                       {{0, false}, {1, true}, {2, true}},
                       {{0, QStringLiteral("ErrOperType(cut_hole)")}},
                       0,
                       1,
                       1,
                       {QString()}};
    cases << CheckCase{"a code without label gives an empty label",
                       nonK9,
                       {shape(QStringLiteral("_ct_fs"), 5, 5)},
                       {{0, false}, {1, true}, {2, true}},
                       {{0, QStringLiteral("ErrOperType()")}},
                       0,
                       1,
                       0,
                       {}};
    cases << CheckCase{"print then cut within the paper content passes turned",
                       nonK9,
                       {shape(PC, 17, 10)},
                       {{0, false}, {1, true}, {2, true}, {3, false}},
                       {{0, pcLabel}, {3, pcLabel}},
                       1,
                       0,
                       0,
                       {}};
    cases << CheckCase{"print then cut wider than the paper content",
                       nonK9,
                       {shape(PC, 26, 5)},
                       {{0, false}, {1, false}, {2, false}, {3, false}},
                       {{0, pcLabel},
                        {1, QStringLiteral("PrintAreaExceeds(16.73 × 25.43 cut_cm)")},
                        {2, QStringLiteral("PrintAreaExceeds(16.73 × 25.43 cut_cm)")},
                        {3, pcLabel}},
                       1,
                       0,
                       0,
                       {}};
    cases << CheckCase{"a paper larger than the mat",
                       [] {
                           MakeCheckEnv e = env(false);
                           e.defaultPaper.width = 29.7;
                           e.defaultPaper.height = 42;
                           return e;
                       },
                       {shape(PC, 5, 5)},
                       {{0, false}, {1, false}, {2, true}, {3, false}},
                       {{0, pcLabel}, {1, QStringLiteral("cut_print_mat_size")}, {3, pcLabel}},
                       1,
                       0,
                       0,
                       {}};
    cases << CheckCase{"usable 29.7 against a 29.7 paper passes",
                       [] {
                           MakeCheckEnv e = env(false);
                           e.plates[1].height = 29.7 + 5;
                           return e;
                       },
                       {shape(PC, 5, 5)},
                       {{0, false}, {1, true}, {2, true}, {3, false}},
                       {{0, pcLabel}, {3, pcLabel}},
                       1,
                       0,
                       0,
                       {}};
    cases << CheckCase{"usable 27.9 against a 27.9 paper fails",
                       [] {
                           MakeCheckEnv e = env(false);
                           e.plates[1].height = 27.9 + 5;
                           e.defaultPaper.height = 27.9;
                           return e;
                       },
                       {shape(PC, 5, 5)},
                       {{0, false}, {1, false}, {2, true}, {3, false}},
                       {{0, pcLabel}, {1, QStringLiteral("cut_print_mat_size")}, {3, pcLabel}},
                       1,
                       0,
                       0,
                       {}};
    cases << CheckCase{"print then cut beyond the K9 sheet's printable area, in inches",
                       [] {
                           MakeCheckEnv e = env(true);
                           e.inch = true;
                           return e;
                       },
                       {shape(PC, 5, 29)},
                       {{0, false}, {1, false}, {2, false}, {3, false}},
                       {{0, pcLabel},
                        {1, QStringLiteral("cut_NoPrintArea")},
                        {2, QStringLiteral("PrintAreaExceeds(7.88 × 11.03 cut_inch)")},
                        {3, pcLabel}},
                       1,
                       0,
                       0,
                       {}};
    cases << CheckCase{"K9 mat spec without a paper tag has no content",
                       k9,
                       {shape(PC, 5, 5)},
                       {{0, false}, {1, false}, {2, true}, {3, false}},
                       {{0, pcLabel}, {1, QStringLiteral("cut_NoPrintArea")}, {3, pcLabel}},
                       1,
                       0,
                       0,
                       {}};
    cases << CheckCase{"a failed mat keeps its first reason",
                       nonK9,
                       {shape(JC, 5, 40), shape(JC, 40, 5)},
                       {{0, false}, {1, false}, {2, true}, {3, false}},
                       {{0, QStringLiteral("cut_LengthExceeds")},
                        {1, QStringLiteral("cut_LengthExceeds")},
                        {3, QStringLiteral("cut_LengthExceeds")}},
                       0,
                       0,
                       2,
                       {QString()}};
    cases << CheckCase{
        "fill colours upper-cased once, only with an outline",
        nonK9,
        {withFill(shape(JC, 5, 5), QStringLiteral("#ff0000")), withFill(shape(JC, 5, 5), QStringLiteral("#FF0000")),
         withFill(container(97, 6, {shape(JC, 5, 5, QStringLiteral("none"))}), QStringLiteral("#00ff00"))},
        allTrue(),
        {},
        0,
        0,
        3,
        {QStringLiteral("#FF0000")}};
    cases << CheckCase{"a rotated element is measured unrotated",
                       nonK9,
                       {rotated(shape(JC, 5, 40), 90)},
                       {{0, false}, {1, false}, {2, true}, {3, false}},
                       {{0, QStringLiteral("cut_WidthExceeds")},
                        {1, QStringLiteral("cut_WidthExceeds")},
                        {3, QStringLiteral("cut_WidthExceeds")}},
                       0,
                       0,
                       1,
                       {QString()}};
    cases << CheckCase{"a landscape element that fits unturned is not turned",
                       [] {
                           MakeCheckEnv e = env(false);
                           e.plates[1] = mat(QStringLiteral("General"), 30, 28, QStringLiteral("short"));
                           return e;
                       },
                       {shape(JC, 29, 5)},
                       {{0, true}, {1, true}, {2, true}, {3, false}},
                       {{3, QStringLiteral("cut_WidthExceeds")}},
                       0,
                       0,
                       1,
                       {QString()}};
    cases << CheckCase{"a card's height is less its top and bottom offsets",
                       [] {
                           MakeCheckEnv e = env(false);
                           e.plates[3].contentOffset = edges(2, 0, 2, 0);
                           return e;
                       },
                       {shape(JC, 5, 14)},
                       allTrue(),
                       {},
                       0,
                       0,
                       1,
                       {QString()}};
    cases << CheckCase{"a card mat without sizes refuses with an empty reason",
                       [] {
                           MakeCheckEnv e = env(false);
                           e.plates[3].adapterSizes.clear();
                           return e;
                       },
                       {shape(JC, 5, 5)},
                       {{0, true}, {1, true}, {2, true}, {3, false}},
                       {{3, QString()}},
                       0,
                       0,
                       1,
                       {QString()}};
    return cases;
}

}  // namespace

class TestMakeChecks : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QCoreApplication::installTranslator(&m_translator); }
    void cleanupTestCase() { QCoreApplication::removeTranslator(&m_translator); }

    void checksPerMat_data()
    {
        QTest::addColumn<int>("index");
        const QList<CheckCase> cases = checkCases();
        for (int i = 0; i < cases.size(); ++i)
            QTest::newRow(cases.at(i).name) << i;
    }
    void checksPerMat()
    {
        QFETCH(int, index);
        const CheckCase c = checkCases().at(index);
        QMap<int, bool> results;
        QMap<int, QString> reasons;
        QList<STRUCT_ELEMENT_DATA> pc, other, base;
        QStringList fills;
        checkedMakeData(c.env(), c.elements, results, reasons, pc, other, base, fills);
        QCOMPARE(results, c.results);
        QCOMPARE(reasons, c.reasons);
        QCOMPARE(pc.size(), c.printThenCut);
        QCOMPARE(other.size(), c.otherTools);
        QCOMPARE(base.size(), c.baseAndRipple);
        QCOMPARE(fills, c.fills);
    }

    void outputsAreAppendedTo()
    {
        QMap<int, bool> results{{7, false}};
        QMap<int, QString> reasons;
        QList<STRUCT_ELEMENT_DATA> pc, other, base{shape(JC, 1, 1)};
        QStringList fills{QStringLiteral("#FF0000")};
        checkedMakeData(env(),
                        {withFill(shape(JC, 5, 5), QStringLiteral("#ff0000")),
                         withFill(shape(JC, 5, 5), QStringLiteral("#0000ff"))},
                        results, reasons, pc, other, base, fills);
        QCOMPARE(results.value(7, true), false);
        QCOMPARE(base.size(), 3);
        QCOMPARE(fills, (QStringList{QStringLiteral("#FF0000"), QStringLiteral("#0000FF")}));
    }

    void defaultMatCheck_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("k9");
        QTest::addColumn<QList<STRUCT_ELEMENT_DATA>>("elements");
        QTest::addColumn<bool>("enabled");
        const QList<STRUCT_ELEMENT_DATA> none;
        for (const char* kind : {"None", "General", "Card", "Multiple"})
            QTest::addRow("empty on %s", kind) << kind << false << none << true;
        QTest::newRow("hidden sculpture on Card")
            << "Card" << false
            << QList<STRUCT_ELEMENT_DATA>{shape(QStringLiteral("_ct_dk"), 1, 1, QStringLiteral("hidden"))} << false;
        QTest::newRow("only hidden and guide elements")
            << "General" << false
            << QList<STRUCT_ELEMENT_DATA>{shape(JC, 90, 90, QStringLiteral("none")), shape(YD, 90, 90)} << true;
        QTest::newRow("embossing on None")
            << "None" << false << QList<STRUCT_ELEMENT_DATA>{shape(QStringLiteral("_ct_yw"), 1, 1)} << false;
        QTest::newRow("embossing on General")
            << "General" << false << QList<STRUCT_ELEMENT_DATA>{shape(QStringLiteral("_ct_yw"), 1, 1)} << true;
        QTest::newRow("30.499 high fits 30.5")
            << "General" << false << QList<STRUCT_ELEMENT_DATA>{shape(JC, 10, 30.499)} << true;
        QTest::newRow("30.506 high does not fit 30.5")
            << "General" << false << QList<STRUCT_ELEMENT_DATA>{shape(JC, 10, 30.506)} << false;
        QTest::newRow("rotated landscape measured upright")
            << "General" << false << QList<STRUCT_ELEMENT_DATA>{rotated(shape(JC, 10, 30.4), 90)} << true;
        QTest::newRow("K9 print then cut: no tagged paper size, oversized element skipped")
            << "General" << true << QList<STRUCT_ELEMENT_DATA>{shape(PC, 80, 80)} << true;
        QTest::newRow("card fits a card turned")
            << "Card" << false << QList<STRUCT_ELEMENT_DATA>{shape(JC, 14, 9)} << true;
        QTest::newRow("card too small") << "Card" << false << QList<STRUCT_ELEMENT_DATA>{shape(JC, 14, 10)} << false;
        QTest::newRow("attach merge of guides fits")
            << "General" << false << QList<STRUCT_ELEMENT_DATA>{container(97, 6, {shape(YD, 90, 90)})} << true;
        QTest::newRow("any element on another kind")
            << "Multiple" << false << QList<STRUCT_ELEMENT_DATA>{shape(JC, 1, 1)} << false;
    }
    void defaultMatCheck()
    {
        QFETCH(QString, kind);
        QFETCH(bool, k9);
        QFETCH(QList<STRUCT_ELEMENT_DATA>, elements);
        QFETCH(bool, enabled);
        MakeCheckEnv e = env(k9);
        for (const STRUCT_BASE_PLATE_DATA& p : e.plates) {
            if (p.type == kind) {
                e.defaultPlate = p;  // the first of its kind: General is the short mat
                break;
            }
        }
        if (k9)
            e.defaultPlate.spec = QStringLiteral("short");
        QCOMPARE(MakeChecks::isDefaultPalteEnable(e, elements), enabled);
    }

    // A landscape element is turned upright only when it is wider than the
    // default mat's usable width in centimetres.
    void defaultMatTurnsOnlyWhatDoesNotFitUnturned()
    {
        MakeCheckEnv e = env();
        e.defaultPlate = mat(QStringLiteral("General"), 30, 28, QStringLiteral("short"));
        QVERIFY(MakeChecks::isDefaultPalteEnable(e, {shape(JC, 29, 5)}));
        QVERIFY(!MakeChecks::isDefaultPalteEnable(e, {shape(JC, 31, 5)}));
        QVERIFY(MakeChecks::isDefaultPalteEnable(e, {shape(JC, 29, 27.9)}));
    }

    void printThenCutRecords()
    {
        QVERIFY(MakeChecks::hasPCType(container(97, 7, {})));
        QVERIFY(MakeChecks::hasPCType(container(97, 6, {shape(JC, 1, 1), container(97, 6, {shape(PC, 1, 1)})})));
        QVERIFY(!MakeChecks::hasPCType(container(97, 6, {})));
        QVERIFY(!MakeChecks::hasPCType(container(60, -1, {shape(PC, 1, 1)})));
        QVERIFY(MakeChecks::hasPCType(shape(PC, 1, 1)));
        QVERIFY(MakeChecks::hasJCorBWCType(container(97, 6, {shape(HB, 1, 1), shape(QStringLiteral("_ct_bw"), 1, 1)})));
        QVERIFY(!MakeChecks::hasJCorBWCType(container(60, -1, {shape(JC, 1, 1)})));
    }

    void cutTypesOfRecords()
    {
        QCOMPARE(MakeChecks::getCTypeByElementDatas({shape(QString(), 1, 1), shape(QString(), 1, 1)}),
                 QStringList{QString()});
        const QList<STRUCT_ELEMENT_DATA> design{
            container(60, -1, {shape(JC, 1, 1), container(98, -1, {shape(PC, 1, 1, QStringLiteral("hidden"))})}),
            container(97, 7, {shape(HB, 1, 1), shape(JC, 1, 1)}), shape(YD, 1, 1)};
        QCOMPARE(MakeChecks::getCTypeByElementDatas(design), (QStringList{JC, PC, HB, YD}));
        QCOMPARE(
            MakeChecks::getCTypeByElementData(container(60, -1, {shape(JC, 1, 1), shape(JC, 1, 1), shape(YD, 1, 1)})),
            (QStringList{JC, JC}));
        QVERIFY(MakeChecks::getCTypeByElementData(container(60, -1, {shape(JC, 1, 1)})).size() == 1);
        QVERIFY(MakeChecks::getCTypeByElementData(shape(JC, 1, 1, QStringLiteral("hidden"))).isEmpty());
        // flatten merges are leaves for this walk
        QCOMPARE(MakeChecks::getCTypeByElementData(container(97, 7, {shape(JC, 1, 1)})), QStringList{QString()});
    }

    void paperSizeForMatSpec()
    {
        STRUCT_PAPER_DATA paper = env().defaultPaper;
        paper.adapterSizes.prepend(size(1, 2, QStringLiteral("Long")));
        QCOMPARE(MakeChecks::getK9AdapaterData(QStringLiteral("long"), paper), size(21, 29.7, QStringLiteral("long")));
        QCOMPARE(MakeChecks::getK9AdapaterData(QStringLiteral("short"), paper), STRUCT_ADAPTER_SIZES_DATA());
    }

    void leavesOfGroups()
    {
        const STRUCT_ELEMENT_DATA merge = container(97, 6, {shape(JC, 1, 1), shape(PC, 1, 1)});
        const STRUCT_ELEMENT_DATA group = container(60, -1, {merge, container(98, -1, {shape(HB, 1, 2)})});
        const QList<STRUCT_ELEMENT_DATA> leaves = MakeChecks::getElementDataByGroup(group);
        QCOMPARE(leaves.size(), 2);
        QCOMPARE(leaves.at(0).children.size(), 2);
        QCOMPARE(leaves.at(1).attrs.value(QStringLiteral("ctype")), HB);
        const QList<STRUCT_ELEMENT_DATA> all = MakeChecks::getAllElementData(group);
        QCOMPARE(all.size(), 3);
        QCOMPARE(MakeChecks::getAllElementData(merge).size(), 2);
    }

    void cutTypeConversion_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<STRUCT_ELEMENT_DATA>("record");
        QTest::addColumn<bool>("converted");
        const STRUCT_ELEMENT_DATA hole = shape(CK, 1, 1);
        QTest::newRow("hole on K8") << "K8" << hole << true;
        QTest::newRow("hole on K7") << "K7" << hole << false;
        QTest::newRow("print then cut on K9") << "K9" << shape(PC, 1, 1) << true;
        QTest::newRow("print then cut on K8") << "K8" << shape(PC, 1, 1) << false;
        QTest::newRow("scoring on K7") << "K7" << shape(QStringLiteral("_ct_kh"), 1, 1) << true;
        QTest::newRow("foil on K9") << "K9" << shape(QStringLiteral("_ct_bzy"), 1, 1) << false;
        QTest::newRow("embossing on no family") << "" << shape(QStringLiteral("_ct_yw"), 1, 1) << false;
        QTest::newRow("hole on no family") << "" << hole << true;
        for (const char* family : {"K7", "K8", "K9", ""})
            QTest::addRow("no cut type on %s", family) << family << shape(QString(), 1, 1) << true;
        QTest::newRow("hidden hole on K9") << "K9" << shape(CK, 1, 1, QStringLiteral("hidden")) << false;
    }
    void cutTypeConversion()
    {
        QFETCH(QString, family);
        QFETCH(STRUCT_ELEMENT_DATA, record);
        QFETCH(bool, converted);
        record.attrs.insert(QStringLiteral("stroke-dasharray"), QStringLiteral("2,2"));
        const STRUCT_ELEMENT_DATA before = record;
        const STRUCT_ELEMENT_DATA out = MakeChecks::AutoCType(familyEnv(family), record);
        QCOMPARE(record.attrs, before.attrs);
        if (!converted) {
            QCOMPARE(out.attrs, before.attrs);
            return;
        }
        QCOMPARE(out.attrs.value(QStringLiteral("ctype")), JC);
        QCOMPARE(out.attrs.value(QStringLiteral("fill")), QStringLiteral("#D6DCDC"));
        QCOMPARE(out.attrs.value(QStringLiteral("fill-opacity")), QStringLiteral("1"));
        QCOMPARE(out.attrs.value(QStringLiteral("stroke")), QStringLiteral("#000000"));
        QCOMPARE(out.attrs.value(QStringLiteral("stroke-width")), QStringLiteral("1"));
        QCOMPARE(out.attrs.value(QStringLiteral("stroke-opacity")), QStringLiteral("1"));
        const QString was = before.attrs.value(QStringLiteral("ctype"));
        const bool dashCleared = was == CK || was == QLatin1String("_ct_kh");
        QCOMPARE(out.attrs.value(QStringLiteral("stroke-dasharray")), dashCleared ? QString() : QStringLiteral("2,2"));
        QCOMPARE(out.pen.color(), QColor(Qt::black));
        QCOMPARE(out.pen.widthF(), 1.0);
        QCOMPARE(out.pen.style(), Qt::SolidLine);
        QCOMPARE(out.brush.color(), QColor(QStringLiteral("#D6DCDC")));
        QCOMPARE(out.brush.style(), Qt::SolidPattern);
    }

    void containersTakeTheirFillForSomeCutTypes()
    {
        STRUCT_ELEMENT_DATA group = withFill(container(60, -1,
                                                       {shape(QStringLiteral("_ct_bw"), 1, 1), shape(PC, 1, 1),
                                                        shape(CK, 1, 1, QStringLiteral("none"))}),
                                             QStringLiteral("#FF0000"));
        const STRUCT_ELEMENT_DATA out = MakeChecks::AutoCType(familyEnv(QStringLiteral("K9")), group);
        QCOMPARE(out.children.at(0).attrs.value(QStringLiteral("ctype")), JC);
        QCOMPARE(out.children.at(0).attrs.value(QStringLiteral("fill")), QStringLiteral("#FF0000"));
        QCOMPARE(out.children.at(0).brush.color(), QColor(Qt::red));
        QCOMPARE(out.children.at(1).attrs.value(QStringLiteral("fill")), QStringLiteral("#D6DCDC"));
        QCOMPARE(out.children.at(2).attrs, group.children.at(2).attrs);  // hidden child left alone
        QCOMPARE(group.children.at(0).attrs.value(QStringLiteral("ctype")), QStringLiteral("_ct_bw"));

        // On K7 scoring and foil take the container's fill.
        STRUCT_ELEMENT_DATA merge =
            withFill(container(97, 6, {shape(QStringLiteral("_ct_kh"), 1, 1)}), QStringLiteral("#00FF00"));
        QCOMPARE(MakeChecks::AutoCType(familyEnv(QStringLiteral("K7")), merge)
                     .children.at(0)
                     .attrs.value(QStringLiteral("fill")),
                 QStringLiteral("#00FF00"));

        // A hidden container comes back unchanged.
        STRUCT_ELEMENT_DATA hidden = group;
        hidden.attrs.insert(QStringLiteral("visibility"), QStringLiteral("hidden"));
        QCOMPARE(MakeChecks::AutoCType(familyEnv(QStringLiteral("K9")), hidden).children.at(0).attrs,
                 hidden.children.at(0).attrs);
    }

    void flattenMergeBecomesGroupOutsideK7K8_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("becomesGroup");
        QTest::newRow("K7") << "K7" << false;
        QTest::newRow("K8") << "K8" << false;
        QTest::newRow("K9") << "K9" << true;
        QTest::newRow("no family") << "" << true;
    }
    void flattenMergeBecomesGroupOutsideK7K8()
    {
        QFETCH(QString, family);
        QFETCH(bool, becomesGroup);
        const STRUCT_ELEMENT_DATA out =
            MakeChecks::AutoCType(familyEnv(family), container(97, 7, {shape(JC, 1, 1), shape(PC, 1, 1)}));
        QCOMPARE(int(out.nodeType), becomesGroup ? 60 : 97);
        QCOMPARE(out.mergeType, becomesGroup ? -1 : 7);
        QCOMPARE(out.attrs.value(QStringLiteral("ctype")), becomesGroup ? JC : QString());
    }

private:
    static MakeCheckEnv familyEnv(const QString& family)
    {
        MakeCheckEnv e;
        e.k7 = family == QLatin1String("K7");
        e.k8 = family == QLatin1String("K8");
        e.k9 = family == QLatin1String("K9");
        return e;
    }
    makefix::PlaceholderTranslator m_translator;
};

DORVIK_TEST_MAIN(TestMakeChecks)
#include "tst_make_checks.moc"
