// Cut-type compliance per machine family, size compliance against fixture
// mats and papers, and the cut-type lists and record tests built on them.

#include "TestSupport.h"
#include "checks_fixtures.h"

#include "SVGElement/SVGElementKindServices.h"

#include <QTransform>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

using namespace checks;

namespace {

enum MatTable { Roll, CardDefault, SpecialNoneDefault, SpecialGeneralDefault, NoMats, NoGeneral };

void fillMats(FixtureSource& s, MatTable table)
{
    switch (table) {
    case Roll:  // plain cut types use the None mat: 20.97 x 365.00 cm
        s.mats = {mat("None", 21.97, 366.0), mat("General", 30.0, 30.0, "short")};
        s.defaultMat = s.mats.at(1);
        break;
    case CardDefault:  // the default Card mat: 11 x 11 cm
        s.mats = {mat("None", 40, 40), mat("General", 30, 30), mat("Card", 12, 12)};
        s.defaultMat = s.mats.at(2);
        break;
    case SpecialNoneDefault:  // largest Card/General 24 x 24, largest General 19 x 19
        s.mats = {mat("None", 40, 40), mat("General", 20, 20), mat("Card", 25, 25), mat("General", 15, 30)};
        s.defaultMat = s.mats.at(0);
        break;
    case SpecialGeneralDefault:  // default General mat: 19 x 19 cm
        s.mats = {mat("None", 40, 40), mat("General", 20, 20), mat("Card", 25, 25), mat("General", 15, 30)};
        s.defaultMat = s.mats.at(1);
        break;
    case NoMats:
        s.mats.clear();
        s.defaultMat = mat("General", 30, 30);
        break;
    case NoGeneral:
        s.mats = {mat("None", 40, 40), mat("Card", 30, 30)};
        s.defaultMat = s.mats.at(0);
        break;
    }
}

// A path outlining a w x h cm rectangle turned by the angle about its centre,
// with the rotation recorded on the element.
CSVGElementShape* turnedRectCm(CSVGDocument& doc, double wCm, double hCm, double angle)
{
    const QRectF r(0, 0, wCm * kUnitsPerCm, hCm * kUnitsPerCm);
    QTransform turn;
    turn.translate(r.center().x(), r.center().y());
    turn.rotate(angle);
    turn.translate(-r.center().x(), -r.center().y());
    const QPolygonF corners = turn.map(QPolygonF(r));
    QString d;
    for (int i = 0; i < 4; ++i)
        d += QStringLiteral("%1%2 %3 ")
                 .arg(i == 0 ? "M" : "L")
                 .arg(corners.at(i).x(), 0, 'f', 6)
                 .arg(corners.at(i).y(), 0, 'f', 6);
    d += QStringLiteral("Z");
    CSVGElementShape* p = make(doc, L"path");
    p->setAttribute(L"d", d.toStdWString(), false);
    p->setRotate(static_cast<float>(angle));
    p->setCenter(r.center());
    return p;
}

// A text whose unbent glyph outlines are given.
class GlyphText : public CSVGElementShape, public CSVGTextShapeServices {
public:
    GlyphText(CSVGDocument* doc, QList<QPainterPath> glyphs)
        : CSVGElementShape(doc, L"text", SVGNode::Text), m_glyphs(glyphs)
    {}
    QList<QPainterPath> GetBasePaths() const override { return m_glyphs; }
    QRectF getEditBoundingRect() override { return QRectF(); }
    float getCurvature() const override { return 0; }
    bool hasCurveGuideCircle() const override { return false; }
    QPainterPath getCurveGuideCirclePath() const override { return QPainterPath(); }

private:
    QList<QPainterPath> m_glyphs;
};

STRUCT_ELEMENT_DATA record(const QString& ctype, int nodeType = SVGNode::Path, int mergeType = MERGE_NONE,
                           QList<STRUCT_ELEMENT_DATA> children = {})
{
    STRUCT_ELEMENT_DATA r;
    r.nodeType = static_cast<unsigned short>(nodeType);
    r.mergeType = mergeType;
    if (!ctype.isNull())
        r.attrs.insert(QStringLiteral("ctype"), ctype);
    r.children = children;
    return r;
}

STRUCT_ELEMENT_DATA attachRecord(QList<STRUCT_ELEMENT_DATA> children)
{
    return record(QString(), SVGNode::Merge, MERGE_ATTACH, children);
}

}  // namespace

class TestSvgComplianceChecks : public QObject {
    Q_OBJECT

    std::unique_ptr<CSVGDocument> doc;
    FixtureSource source;

private slots:
    void init()
    {
        doc.reset(new CSVGDocument);
        source = FixtureSource();
        CSVGComplianceSource::install(&source);
        setFamily(QString());
    }
    void cleanup()
    {
        CSVGComplianceSource::install(nullptr);
        doc.reset();
    }
    void cleanupTestCase() { setFamily(QString()); }

    // ---- Rounding of lengths -------------------------------------------------------

    // fix2 gives bit for bit what printing with two decimals and reading
    // back gives: halves of the exact binary value away from zero, values
    // whose decimal text ends in 5 but whose binary value lies below or
    // above the half, negative zero, large and non-finite values.
    void fix2IsTheTwoDecimalTextRoundTrip_data()
    {
        QTest::addColumn<double>("value");
        const double values[] = {0.0,
                                 -0.0,
                                 0.125,
                                 0.375,
                                 -0.125,
                                 -0.625,
                                 2.5 / 100,
                                 1.005,
                                 -1.005,
                                 1.015,
                                 1.025,
                                 0.015,
                                 0.045,
                                 0.285,
                                 1.255,
                                 2.675,
                                 8.345,
                                 10.005,
                                 1234.565,
                                 0.004999999,
                                 0.005,
                                 -0.005,
                                 -0.001,
                                 0.995,
                                 0.9949999,
                                 99.995,
                                 -99.995,
                                 1.0 / 3,
                                 28.35,
                                 210.0 / 28.35,
                                 297.0 / 28.35,
                                 1e-300,
                                 4.9e-324,
                                 1e12 + 0.125,
                                 9999999999999.995,
                                 1e13,
                                 1e13 + 0.5,
                                 12345678901234.125,
                                 1e20,
                                 -1e300,
                                 4503599627370497.0,
                                 std::numeric_limits<double>::max(),
                                 std::numeric_limits<double>::infinity(),
                                 -std::numeric_limits<double>::infinity(),
                                 std::numeric_limits<double>::quiet_NaN()};
        for (double v : values)
            QTest::addRow("%.17g", v) << v;
        // Every hundredth plus or minus a few units in the last place, and
        // the halves between them, over a few ranges.
        for (double scale : {1.0, 1000.0, 1e9}) {
            for (int i = -300; i <= 300; i += 7) {
                const double centre = scale * i / 200.0;
                double v = centre;
                for (int n = 0; n < 3; ++n)
                    v = std::nextafter(v, -HUGE_VAL);
                for (int n = 0; n < 7; ++n, v = std::nextafter(v, HUGE_VAL))
                    QTest::addRow("%.17g", v) << v;
            }
        }
    }
    void fix2IsTheTwoDecimalTextRoundTrip()
    {
        QFETCH(double, value);
        const double expected = QString::number(value, 'f', 2).toDouble();
        const double got = compliance::fix2(value);
        if (std::isnan(expected)) {
            QVERIFY(std::isnan(got));
            return;
        }
        QVERIFY2(std::memcmp(&got, &expected, sizeof got) == 0, qPrintable(QStringLiteral("%1 -> %2, text gives %3")
                                                                               .arg(value, 0, 'g', 17)
                                                                               .arg(got, 0, 'g', 17)
                                                                               .arg(expected, 0, 'g', 17)));
    }

    // ---- Cut-type compliance -------------------------------------------------------

    void cutTypeByFamily_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("ctype");
        QTest::addColumn<QString>("visibility");
        QTest::addColumn<bool>("compliant");
        for (const char* family : {"K8", "K9"}) {
            for (const char* c : {"_ct_bw", "_ct_ck", "_ct_ax", "_ct_dk"})
                QTest::addRow("%s %s", family, c) << family << c << "" << false;
            for (const char* c : {"_ct_kh", "_ct_bzy", "_ct_yw", "_ct_jc", "_ct_pc", ""})
                QTest::addRow("%s %s ok", family, c) << family << c << "" << true;
        }
        for (const char* c : {"_ct_kh", "_ct_bzy"})
            QTest::addRow("K7 %s", c) << "K7" << c << "" << false;
        for (const char* c : {"_ct_dk", "_ct_bw", "_ct_ck", "_ct_ax", "_ct_jc"})
            QTest::addRow("K7 %s ok", c) << "K7" << c << "" << true;
        for (const char* c : {"_ct_dk", "_ct_kh", "_ct_bw"})
            QTest::addRow("no family %s", c) << "" << c << "" << true;
        QTest::newRow("visible counts") << "K8"
                                        << "_ct_dk"
                                        << "visible" << false;
        QTest::newRow("hidden never reported") << "K8"
                                               << "_ct_dk"
                                               << "hidden" << true;
        QTest::newRow("collapse never reported") << "K7"
                                                 << "_ct_kh"
                                                 << "collapse" << true;
        QTest::newRow("case-sensitive code") << "K8"
                                             << "_CT_DK"
                                             << "" << true;
        // Near misses of a lacking code: every character of the code counts.
        QTest::newRow("first character differs") << "K8"
                                                 << "-ct_dk"
                                                 << "" << true;
        QTest::newRow("one character more") << "K8"
                                            << "_ct_dkk"
                                            << "" << true;
        QTest::newRow("one character less") << "K7"
                                            << "_ct_bz"
                                            << "" << true;
        QTest::newRow("a lacking code's prefix") << "K7"
                                                 << "_ct_k"
                                                 << "" << true;
    }
    void cutTypeByFamily()
    {
        QFETCH(QString, family);
        QFETCH(QString, ctype);
        QFETCH(QString, visibility);
        QFETCH(bool, compliant);
        setFamily(family);
        std::unique_ptr<CSVGElementShape> p(make(*doc, L"path"));
        p->setAttribute(L"ctype", ctype.toStdWString(), false);
        p->setAttribute(L"visibility", visibility.toStdWString(), false);
        QCOMPARE(p->IsComplianceCutType(), compliant);
    }

    void cutTypeReadsOnlyTheElementItself()
    {
        setFamily(QStringLiteral("K8"));
        std::unique_ptr<CSVGElementShape> g(group(*doc, {make(*doc, L"path", {{L"ctype", L"_ct_dk"}})}));
        QVERIFY(g->IsComplianceCutType());
    }

    // ---- Size compliance against mats ----------------------------------------------

    void sizeAgainstMats_data()
    {
        QTest::addColumn<int>("table");
        QTest::addColumn<QString>("ctype");
        QTest::addColumn<double>("w");
        QTest::addColumn<double>("h");
        QTest::addColumn<QString>("expected");
        QTest::newRow("turned by a quarter and fits") << int(Roll) << "_ct_jc" << 25.0 << 10.0 << "";
        QTest::newRow("too large fails with its cut type") << int(Roll) << "_ct_jc" << 25.0 << 21.0 << "_ct_jc";
        QTest::newRow("equal to the limit fits") << int(Roll) << "_ct_jc" << 20.97 << 365.0 << "";
        QTest::newRow("a hundredth over fails") << int(Roll) << "_ct_hb" << 20.98 << 365.0 << "_ct_hb";
        QTest::newRow("default Card mat for plain") << int(CardDefault) << "_ct_hb" << 11.0 << 11.0 << "";
        QTest::newRow("default Card mat too small") << int(CardDefault) << "_ct_jc" << 11.01 << 5.0 << "_ct_jc";
        QTest::newRow("special: largest Card/General") << int(SpecialNoneDefault) << "_ct_yw" << 24.0 << 24.0 << "";
        QTest::newRow("special: not the tall General")
            << int(SpecialNoneDefault) << "_ct_yw" << 14.0 << 28.0 << "_ct_yw";
        QTest::newRow("special: default General mat") << int(SpecialGeneralDefault) << "_ct_kh" << 19.0 << 19.0 << "";
        QTest::newRow("special: default General too small")
            << int(SpecialGeneralDefault) << "_ct_kh" << 20.0 << 5.0 << "_ct_kh";
        QTest::newRow("guide path: largest General") << int(SpecialNoneDefault) << "_ct_yd" << 19.0 << 19.0 << "";
        QTest::newRow("guide path: too large") << int(SpecialNoneDefault) << "_ct_yd" << 19.0 << 20.0 << "_ct_yd";
        QTest::newRow("no mats: 0 x 0 limit") << int(NoMats) << "_ct_jc" << 0.5 << 0.5 << "_ct_jc";
        QTest::newRow("no General mat: 0 x 0 limit") << int(NoGeneral) << "_ct_yd" << 1.0 << 1.0 << "_ct_yd";
    }
    void sizeAgainstMats()
    {
        QFETCH(int, table);
        QFETCH(QString, ctype);
        QFETCH(double, w);
        QFETCH(double, h);
        QFETCH(QString, expected);
        fillMats(source, MatTable(table));
        std::unique_ptr<CSVGElementShape> r(rectCm(*doc, w, h));
        r->setAttribute(L"ctype", ctype.toStdWString(), false);
        const QString result = r->IsComplianceSize();
        QCOMPARE(result, expected);
    }

    void firstFailingLeafDecidesAndHiddenLeavesAreSkipped()
    {
        fillMats(source, Roll);
        std::unique_ptr<CSVGElementShape> g(group(
            *doc, {rectCm(*doc, 5, 5, {{L"ctype", L"_ct_jc"}}),
                   rectCm(*doc, 30, 30, {{L"ctype", L"_ct_yw"}, {L"visibility", L"hidden"}}),
                   rectCm(*doc, 30, 30, {{L"ctype", L"_ct_hb"}}), rectCm(*doc, 30, 30, {{L"ctype", L"_ct_jc"}})}));
        QCOMPARE(g->IsComplianceSize(), QStringLiteral("_ct_hb"));

        std::unique_ptr<CSVGElementShape> collapsed(
            rectCm(*doc, 30, 30, {{L"ctype", L"_ct_jc"}, {L"visibility", L"collapse"}}));
        QCOMPARE(collapsed->IsComplianceSize(), QStringLiteral("_ct_jc"));
        std::unique_ptr<CSVGElementShape> none(rectCm(*doc, 30, 30, {{L"ctype", L"_ct_jc"}, {L"visibility", L"none"}}));
        QCOMPARE(none->IsComplianceSize(), QStringLiteral(""));
    }

    void rotatedLeafMeasuredUnrotated()
    {
        source.mats = {mat("None", 11, 3)};  // 10 x 2 cm
        source.defaultMat = mat("General", 30, 30);
        std::unique_ptr<CSVGElementShape> turned(turnedRectCm(*doc, 10, 2, 45));
        QVERIFY(turned->GetPainterPath().boundingRect().height() > 8 * kUnitsPerCm);  // really turned
        QCOMPARE(turned->IsComplianceSize(), QStringLiteral(""));
        std::unique_ptr<CSVGElementShape> wider(turnedRectCm(*doc, 10.01, 2, 45));
        wider->setAttribute(L"ctype", L"_ct_jc", false);
        QCOMPARE(wider->IsComplianceSize(), QStringLiteral("_ct_jc"));
    }

    void guideTextNeverFails()
    {
        fillMats(source, NoMats);
        QPainterPath big;
        big.addRect(0, 0, 1000, 1000);
        std::unique_ptr<CSVGElementShape> guide(textWithOutline(*doc, big, {{L"ctype", L"_ct_yd"}}));
        QCOMPARE(guide->IsComplianceSize(), QStringLiteral(""));
        std::unique_ptr<CSVGElementShape> plain(textWithOutline(*doc, big, {{L"ctype", L"_ct_jc"}}));
        QCOMPARE(plain->IsComplianceSize(), QStringLiteral("_ct_jc"));
    }

    void attachMergeJudgedByRepresentative_data()
    {
        QTest::addColumn<int>("table");
        QTest::addColumn<QString>("second");
        QTest::addColumn<double>("size");
        QTest::addColumn<QString>("expected");
        // Children "_ct_jc" + a special tool: judged as "_ct_dk".
        QTest::newRow("special, None default, fits largest Card") << int(SpecialNoneDefault) << "_ct_yw" << 24.0 << "";
        QTest::newRow("special, None default, too large") << int(SpecialNoneDefault) << "_ct_yw" << 24.5 << "_ct_dk";
        QTest::newRow("special, General default") << int(SpecialGeneralDefault) << "_ct_ck" << 19.5 << "_ct_dk";
        // Only plain children: judged as "_ct_jc" (the None mat).
        QTest::newRow("plain children") << int(SpecialGeneralDefault) << "_ct_hb" << 39.0 << "";
        QTest::newRow("plain children too large") << int(SpecialGeneralDefault) << "_ct_hb" << 39.5 << "_ct_jc";
    }
    void attachMergeJudgedByRepresentative()
    {
        QFETCH(int, table);
        QFETCH(QString, second);
        QFETCH(double, size);
        QFETCH(QString, expected);
        fillMats(source, MatTable(table));
        CSVGElementShape* a = rectCm(*doc, size, 1, {{L"ctype", L"_ct_jc"}});
        CSVGElementShape* b = rectCm(*doc, 1, size, {{L"ctype", L"_ct_jc"}});
        b->setAttribute(L"ctype", second.toStdWString(), false);
        std::unique_ptr<CSVGElementShape> m(merge(*doc, MERGE_ATTACH, {a, b}, {{L"ctype", L"_ct_jc"}}));
        m->setPathHasChanged(false);  // the merge's own outline is not used
        QCOMPARE(m->IsComplianceSize(), expected);
    }

    void attachMergeOutlineSkipsGuidesAndHiddenParts()
    {
        fillMats(source, SpecialGeneralDefault);  // None mat: 39 x 39
        std::unique_ptr<CSVGElementShape> m(
            merge(*doc, MERGE_ATTACH,
                  {rectCm(*doc, 5, 5, {{L"ctype", L"_ct_jc"}}), rectCm(*doc, 50, 50, {{L"ctype", L"_ct_yd"}}),
                   rectCm(*doc, 50, 50, {{L"ctype", L"_ct_jc"}, {L"visibility", L"hidden"}})}));
        QCOMPARE(m->IsComplianceSize(), QStringLiteral(""));
    }

    void printThenCutAgainstPaper_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("matType");
        QTest::addColumn<QString>("spec");
        QTest::addColumn<double>("w");
        QTest::addColumn<double>("h");
        QTest::addColumn<QString>("expected");
        // Not K9: 21.59 x 27.94 paper less borders 1 and offsets 0.5: 18.59 x 24.94.
        QTest::newRow("paper area fits") << "K8"
                                         << "General"
                                         << "short" << 18.59 << 24.94 << "";
        QTest::newRow("paper area exceeded") << "K8"
                                             << "General"
                                             << "short" << 18.6 << 20.0 << "_ct_pc";
        QTest::newRow("no family uses the paper area") << ""
                                                       << "Card"
                                                       << "" << 18.59 << 24.94 << "";
        // K9: the size entry tagged with the General mat's spec.
        QTest::newRow("K9 long entry") << "K9"
                                       << "General"
                                       << "long" << 18.0 << 30.0 << "";
        QTest::newRow("K9 short entry") << "K9"
                                        << "General"
                                        << "short" << 18.0 << 30.0 << "_ct_pc";
        QTest::newRow("K9 no entry for the spec") << "K9"
                                                  << "General"
                                                  << "wide" << 1.0 << 1.0 << "_ct_pc";
        // K9 with another mat kind: the dominating entry (10 x 50).
        QTest::newRow("K9 dominating entry") << "K9"
                                             << "Card"
                                             << "" << 10.0 << 45.0 << "";
        QTest::newRow("K9 dominating entry too narrow") << "K9"
                                                        << "Card"
                                                        << "" << 18.0 << 30.0 << "_ct_pc";
    }
    void printThenCutAgainstPaper()
    {
        QFETCH(QString, family);
        QFETCH(QString, matType);
        QFETCH(QString, spec);
        QFETCH(double, w);
        QFETCH(double, h);
        QFETCH(QString, expected);
        setFamily(family);
        source.mats = {mat("None", 100, 100), mat("General", 100, 100)};
        source.defaultMat = mat(matType, 100, 100, spec);
        source.paper.width = 21.59;
        source.paper.height = 27.94;
        source.paper.border = {1, 1, 1, 1};
        source.paper.contentOffset = {0.5, 0.5, 0.5, 0.5};
        source.paper.adapterSizes = {{99, 99, QStringLiteral("long")}};  // the first list is not read
        source.paper.contentSizes = {
            {10, 50, QStringLiteral("narrow")}, {18, 20, QStringLiteral("short")}, {18, 40, QStringLiteral("long")}};
        std::unique_ptr<CSVGElementShape> r(rectCm(*doc, w, h, {{L"ctype", L"_ct_pc"}}));
        QCOMPARE(r->IsComplianceSize(), expected);
    }

    void flattenMergeIsPrintThenCut()
    {
        source.mats = {mat("None", 100, 100)};
        source.defaultMat = mat("General", 100, 100);
        source.paper.width = 10;
        source.paper.height = 10;
        std::unique_ptr<CSVGElementShape> m(
            merge(*doc, MERGE_FLATTEN,
                  {rectCm(*doc, 12, 5, {{L"ctype", L"_ct_jc"}}), rectCm(*doc, 3, 3, {{L"ctype", L"_ct_yw"}})}));
        QVERIFY(m->hasPCTypeByElement(m.get()));
        QCOMPARE(m->IsComplianceSize(), QStringLiteral("_ct_pc"));
        source.paper.width = 13;
        QCOMPARE(m->IsComplianceSize(), QStringLiteral(""));
    }

    void printThenCutTests()
    {
        std::unique_ptr<CSVGElementShape> shown(
            group(*doc, {make(*doc, L"path", {{L"ctype", L"_ct_jc"}}), make(*doc, L"path", {{L"ctype", L"_ct_pc"}})}));
        QVERIFY(shown->hasPCTypeByElement(shown.get()));
        QVERIFY(!shown->hasPCTypeByElement(nullptr));

        std::unique_ptr<CSVGElementShape> hidden(
            group(*doc, {make(*doc, L"path", {{L"ctype", L"_ct_pc"}, {L"visibility", L"hidden"}})}));
        QVERIFY(!hidden->hasPCTypeByElement(hidden.get()));
        QVERIFY(hidden->hasPCType());  // no visibility test there

        std::unique_ptr<CSVGElementShape> nestedFlatten(group(*doc, {merge(*doc, MERGE_FLATTEN, {})}));
        QVERIFY(nestedFlatten->hasPCTypeByElement(nestedFlatten.get()));
        QVERIFY(!nestedFlatten->hasPCType());
    }

    // ---- Cut-type lists and record tests ---------------------------------------------

    void cutTypeLists()
    {
        std::unique_ptr<CSVGElementShape> g(group(
            *doc,
            {make(*doc, L"path", {{L"ctype", L"_ct_jc"}}), make(*doc, L"path"),
             make(*doc, L"path", {{L"ctype", L"_ct_jc"}}),
             merge(*doc, MERGE_ATTACH, {make(*doc, L"path", {{L"ctype", L"_ct_yw"}, {L"visibility", L"hidden"}})}),
             merge(*doc, MERGE_UNIFY, {make(*doc, L"path", {{L"ctype", L"_ct_kh"}})}, {{L"ctype", L"_ct_hb"}})}));
        QCOMPARE(g->getCutTypeData(), (QStringList{"_ct_jc", "", "_ct_yw", "_ct_hb"}));
        QCOMPARE(g->getShowCutTypeData(), (QStringList{"_ct_jc", "", "_ct_hb"}));

        std::unique_ptr<CSVGElementShape> two(
            group(*doc, {make(*doc, L"path", {{L"ctype", L"_ct_jc"}}), make(*doc, L"path", {{L"ctype", L"_ct_jc"}}),
                         make(*doc, L"path")}));
        QCOMPARE(two->getCutTypeData(), (QStringList{"_ct_jc", ""}));
    }

    void recordTests_data()
    {
        QTest::addColumn<QString>("ctype");
        QTest::addColumn<bool>("bw");
        QTest::addColumn<bool>("tow");
        QTest::newRow("ripple") << "_ct_bw" << true << false;
        for (const char* c : {"_ct_yw", "_ct_ck", "_ct_dk", "_ct_ax", "_ct_bzy", "_ct_kh"})
            QTest::addRow("%s", c) << c << false << true;
        for (const char* c : {"_ct_jc", "_ct_hb", "_ct_pc", "_ct_yd", ""})
            QTest::addRow("plain %s", c) << c << false << false;
        QTest::newRow("missing ctype") << QString() << false << false;
    }
    void recordTests()
    {
        QFETCH(QString, ctype);
        QFETCH(bool, bw);
        QFETCH(bool, tow);
        std::unique_ptr<CSVGElementShape> any(make(*doc, L"path"));
        const STRUCT_ELEMENT_DATA leaf = record(ctype);
        QCOMPARE(any->hasBWCType(leaf), bw);
        QCOMPARE(any->hasTowCType(leaf), tow);
        // Nested attach merges answer for their records.
        const STRUCT_ELEMENT_DATA nested = attachRecord({record("_ct_jc"), attachRecord({leaf})});
        QCOMPARE(any->hasBWCType(nested), bw);
        QCOMPARE(any->hasTowCType(nested), tow);
    }

    void recordTestsOnMergesAndEmptyAttach()
    {
        std::unique_ptr<CSVGElementShape> any(make(*doc, L"path"));
        QVERIFY(!any->hasBWCType(attachRecord({})));
        QVERIFY(!any->hasTowCType(attachRecord({})));
        // Only attach merges are opened; another merge answers by its own ctype.
        const STRUCT_ELEMENT_DATA unify = record("_ct_jc", SVGNode::Merge, MERGE_UNIFY, {record("_ct_bw")});
        QVERIFY(!any->hasBWCType(unify));
        // An attach merge's own ctype is not read.
        STRUCT_ELEMENT_DATA attach = attachRecord({record("_ct_jc")});
        attach.attrs.insert(QStringLiteral("ctype"), QStringLiteral("_ct_bw"));
        QVERIFY(!any->hasBWCType(attach));
    }

    void leafAttributes()
    {
        std::unique_ptr<CSVGElementShape> g(group(
            *doc,
            {make(*doc, L"rect", {{L"fill", L"#ff0000"}, {L"ctype", L"_ct_jc"}}), doc->createElement(L"linearGradient"),
             group(*doc, {make(*doc, L"path", {{L"fill", L"#00ff00"}, {L"ctype", L"_ct_hb"}})}),
             merge(*doc, MERGE_ATTACH, {make(*doc, L"path")}, {{L"fill", L"#0000ff"}, {L"ctype", L"_ct_pc"}})}));
        const QList<QMap<QString, QString>> attrs = g->getChildElementAttr();
        QCOMPARE(attrs.size(), 3);
        for (const auto& m : attrs)
            QCOMPARE(m.keys(), (QStringList{"ctype", "fill"}));
        QCOMPARE(attrs.at(0).value("ctype"), QStringLiteral("_ct_jc"));
        QCOMPARE(attrs.at(0).value("fill").toLower(), QStringLiteral("#ff0000"));
        QCOMPARE(attrs.at(1).value("ctype"), QStringLiteral("_ct_hb"));
        QCOMPARE(attrs.at(1).value("fill").toLower(), QStringLiteral("#00ff00"));
        QCOMPARE(attrs.at(2).value("ctype"), QStringLiteral("_ct_pc"));
    }

    void outlinesWithOwners()
    {
        CSVGElementShape* p1 = make(*doc, L"path", {{L"d", L"M0 0 L10 0 L10 10 Z"}});
        CSVGElementShape* p2 = make(*doc, L"path", {{L"d", L"M20 20 L30 20 L30 30 Z"}});
        CSVGElementShape* rect = make(*doc, L"rect", {{L"width", L"5"}, {L"height", L"5"}});
        std::unique_ptr<CSVGElementShape> g(group(*doc, {p1, rect, group(*doc, {p2})}));
        const auto pairs = g->getBezierPaths();
        QCOMPARE(pairs.size(), size_t(2));
        QCOMPARE(pairs[0].first, static_cast<CSVGElement*>(p1));
        QCOMPARE(pairs[0].second.boundingRect(), QRectF(0, 0, 10, 10));
        QCOMPARE(pairs[1].first, static_cast<CSVGElement*>(p2));
        QCOMPARE(pairs[1].second.boundingRect(), QRectF(20, 20, 10, 10));
        QVERIFY(rect->getBezierPaths().empty());

        // A text gives one pair per unbent glyph outline, inside merges too.
        QPainterPath a, b;
        a.addRect(0, 0, 2, 3);
        b.addRect(5, 0, 2, 3);
        auto* text = new GlyphText(doc.get(), {a, b});
        std::unique_ptr<CSVGElementShape> m(merge(*doc, MERGE_UNIFY, {text}));
        const auto glyphs = m->getBezierPaths();
        QCOMPARE(glyphs.size(), size_t(2));
        QCOMPARE(glyphs[0].first, static_cast<CSVGElement*>(text));
        QCOMPARE(glyphs[1].first, static_cast<CSVGElement*>(text));
        QCOMPARE(glyphs[1].second.boundingRect(), QRectF(5, 0, 2, 3));
    }
};

DORVIK_TEST_GUI_MAIN(TestSvgComplianceChecks)
#include "tst_svg_compliance_checks.moc"
