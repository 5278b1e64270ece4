// What the make flow asks of the design: the make list and its filters, the
// cut types each machine family can perform, the size check against fixture
// mats, cards and papers, and the special cut types of a K9 design.

#include "TestSupport.h"
#include "tst_svg_element_fixtures.h"
#include "../SVGElementChecks/checks_fixtures.h"

#include "SVGDocument/SVGDocument.h"

#include <QtTest>

#include <stdexcept>

using fixtures::TestRect;

namespace {

constexpr double kCm = 28.35;

// One make unit of a size-check row.
struct Unit {
    Unit() = default;
    Unit(double w, double h, const QString& c = QStringLiteral("_ct_jc"), const QString& f = QString())
        : width(w), height(h), ctype(c), flags(f)
    {}
    double width = 0;  // cm
    double height = 0;
    QString ctype = QStringLiteral("_ct_jc");
    QString flags;  // "hidden", "text", "turned45"
};

}  // namespace

Q_DECLARE_METATYPE(Unit)
Q_DECLARE_METATYPE(QVector<Unit>)

namespace {

// A record whose building throws: with an exception carrying a text, or
// with anything else.
class ThrowingRect : public TestRect {
public:
    ThrowingRect(CSVGDocument* doc, bool standard) : TestRect(doc), m_standard(standard) {}
    std::wstring getNodeValue() override
    {
        if (m_standard)
            throw std::runtime_error("no outline");
        throw 7;
    }

private:
    bool m_standard;
};

TestRect* rectCm(CSVGDocument& doc, double w, double h, const QString& ctype = QStringLiteral("_ct_jc"))
{
    TestRect* r = fixtures::rect(&doc, 0, 0, static_cast<float>(w * kCm), static_cast<float>(h * kCm));
    r->setAttribute(L"ctype", ctype.toStdWString(), false);
    return r;
}

CSVGElement* add(CSVGDocument& doc, CSVGElement* e, CSVGElement* parent = nullptr)
{
    (parent ? parent : doc.GetRootSVGElement())->addChild(e, true, false);
    return e;
}

CSVGElementShape* unitElement(CSVGDocument& doc, const Unit& u)
{
    const QRectF r(0, 0, u.width * kCm, u.height * kCm);
    if (u.flags.contains(QLatin1String("text"))) {
        QPainterPath outline;
        outline.addRect(r);
        return checks::textWithOutline(doc, outline, {{L"ctype", L"_ct_yd"}});
    }
    if (u.flags.contains(QLatin1String("turned45"))) {
        // The outline as it lies on the canvas, turned about its centre.
        auto* s = new CSVGElementShape(&doc, L"path", SVGNode::Path);
        QPainterPath outline;
        outline.addRect(r);
        QTransform turn;
        turn.translate(r.center().x(), r.center().y());
        turn.rotate(45);
        turn.translate(-r.center().x(), -r.center().y());
        s->setPath(turn.map(outline));
        s->setRotate(45);
        s->setCenter(r.center());
        s->setAttribute(L"ctype", u.ctype.toStdWString(), false);
        return s;
    }
    TestRect* rect = rectCm(doc, u.width, u.height, u.ctype);
    if (u.flags.contains(QLatin1String("hidden")))
        rect->setAttribute(L"visibility", L"hidden", false);
    return rect;
}

// The mats of the size rows, in centimetres.
STRUCT_BASE_PLATE_DATA generalMat(const QString& spec = QString())
{
    STRUCT_BASE_PLATE_DATA m = checks::mat(QStringLiteral("General"), 33, 35.5, spec, 0.5);
    m.border = {1.25, 2.5, 1.25, 2.5};  // usable 29.5 x 29.5
    return m;
}

STRUCT_BASE_PLATE_DATA cardMat()
{
    STRUCT_BASE_PLATE_DATA m = checks::mat(QStringLiteral("Card"), 13, 30, QString(), 0.3);
    // Usable sizes 11.5 x 11.5, 10.2 x 14.6 and 12.1 x 17.2.
    m.adapterSizes = {{12.1, 12.1, QString()}, {10.8, 15.2, QString()}, {12.7, 17.8, QString()}};
    return m;
}

STRUCT_PAPER_DATA paper()
{
    STRUCT_PAPER_DATA p;
    p.width = 21;
    p.height = 29.7;
    p.border = {1, 1, 1, 1};
    p.contentOffset = {0.5, 0.5, 0.5, 0.5};  // usable 18 x 26.7
    p.contentSizes = {{18, 25, QStringLiteral("short")}, {18, 40, QStringLiteral("long")}};
    return p;
}

void setUpFixture(checks::FixtureSource& source, const QString& fixture)
{
    source.paper = paper();
    if (fixture == QLatin1String("general")) {
        source.mats = {generalMat()};
        source.defaultMat = generalMat();
    } else if (fixture.startsWith(QLatin1String("general-"))) {
        source.mats = {generalMat(fixture.mid(8))};
        source.defaultMat = generalMat(fixture.mid(8));
    } else if (fixture == QLatin1String("none-default")) {
        // A "None" default mat and two larger-to-smaller General mats.
        const STRUCT_BASE_PLATE_DATA none = checks::mat(QStringLiteral("None"), 40, 40);
        source.mats = {none, checks::mat(QStringLiteral("General"), 30, 30),
                       checks::mat(QStringLiteral("General"), 20, 20)};
        source.defaultMat = none;
    } else if (fixture == QLatin1String("card")) {
        source.mats = {generalMat(), cardMat()};
        source.defaultMat = cardMat();
    } else if (fixture == QLatin1String("missing")) {
        source.mats.clear();
        source.defaultMat = STRUCT_BASE_PLATE_DATA();
        source.paper = STRUCT_PAPER_DATA();
    }
}

// Restores the machine family the other tests expect.
struct FamilyGuard {
    ~FamilyGuard() { checks::setFamily(QString()); }
};

}  // namespace

class TestSvgDocumentCompliance : public QObject {
    Q_OBJECT

private slots:
    void cutTypesPerFamily_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("ctype");
        QTest::addColumn<QString>("visibility");
        QTest::addColumn<bool>("compliant");
        for (const char* family : {"K8", "K9"}) {
            for (const char* code : {"_ct_bw", "_ct_ck", "_ct_ax", "_ct_dk"})
                QTest::addRow("%s %s", family, code) << family << code << "" << false;
            for (const char* code : {"_ct_kh", "_ct_bzy", "_ct_jc", "_ct_yw", "_ct_pc"})
                QTest::addRow("%s %s", family, code) << family << code << "visible" << true;
        }
        QTest::newRow("K8 hidden ripple") << "K8"
                                          << "_ct_bw"
                                          << "hidden" << true;
        QTest::newRow("K8 ripple of another visibility") << "K8"
                                                         << "_ct_bw"
                                                         << "collapse" << true;
        QTest::newRow("K7 scoring") << "K7"
                                    << "_ct_kh"
                                    << "" << false;
        QTest::newRow("K7 foil") << "K7"
                                 << "_ct_bzy"
                                 << "" << false;
        QTest::newRow("K7 ripple") << "K7"
                                   << "_ct_bw"
                                   << "" << true;
        QTest::newRow("K7 sculpture") << "K7"
                                      << "_ct_dk"
                                      << "" << true;
        QTest::newRow("no family, ripple") << ""
                                           << "_ct_bw"
                                           << "" << true;
        QTest::newRow("no family, foil") << ""
                                         << "_ct_bzy"
                                         << "" << true;
    }

    void cutTypesPerFamily()
    {
        QFETCH(QString, family);
        QFETCH(QString, ctype);
        QFETCH(QString, visibility);
        QFETCH(bool, compliant);
        FamilyGuard restore;
        checks::setFamily(family);
        CSVGDocument doc;
        QVERIFY(doc.IsComplianceCutType());  // an empty design
        // The leaf sits in a group, beside a base cut.
        auto* g = fixtures::merge(&doc, MERGE_ATTACH);
        add(doc, g);
        add(doc, rectCm(doc, 1, 1), g);
        TestRect* leaf = rectCm(doc, 1, 1, ctype);
        leaf->setAttribute(L"visibility", visibility.toStdWString(), false);
        add(doc, leaf, g);
        QCOMPARE(doc.IsComplianceCutType(), compliant);
    }

    void sizeCheck_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QVector<Unit>>("units");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<bool>("cannotCheck");

        const QString pc = QStringLiteral("_ct_pc");
        const QString bw = QStringLiteral("_ct_bw");
        const QString yd = QStringLiteral("_ct_yd");
        QTest::newRow("turned to fit") << "K8"
                                       << "general" << QVector<Unit>{{29, 20}} << 0.0 << 0.0 << false;
        QTest::newRow("strip too long") << "K8"
                                        << "general" << QVector<Unit>{{31, 5}} << 29.5 << 29.5 << false;
        QTest::newRow("29.504 counts as 29.50") << "K8"
                                                << "general" << QVector<Unit>{{29.504, 10}} << 0.0 << 0.0 << false;
        QTest::newRow("29.506 counts as 29.51") << "K8"
                                                << "general" << QVector<Unit>{{29.506, 10}} << 29.5 << 29.5 << false;
        QTest::newRow("first failing unit reported")
            << "K8"
            << "general" << QVector<Unit>{{10, 10}, {40, 40}} << 29.5 << 29.5 << false;
        QTest::newRow("hidden unit not measured")
            << "K8"
            << "general" << QVector<Unit>{{40, 40, bw, "hidden"}} << 0.0 << 0.0 << false;
        QTest::newRow("measured unrotated")
            << "K8"
            << "general" << QVector<Unit>{{35, 1, "_ct_jc", "turned45"}} << 29.5 << 29.5 << false;
        QTest::newRow("guide path measured") << "K8"
                                             << "general" << QVector<Unit>{{31, 5, yd}} << 29.5 << 29.5 << false;
        QTest::newRow("guide text not measured")
            << "K8"
            << "general" << QVector<Unit>{{31, 5, yd, "text"}} << 0.0 << 0.0 << false;
        // With a "None" default mat, ripple goes on the largest General mat
        // (usable 29 x 29), a base cut on the "None" mat (usable 39 x 39).
        QTest::newRow("ripple on the largest general mat")
            << "K8"
            << "none-default" << QVector<Unit>{{35, 10, bw}} << 29.0 << 29.0 << false;
        QTest::newRow("ripple fitting the largest general mat")
            << "K8"
            << "none-default" << QVector<Unit>{{25, 10, bw}} << 0.0 << 0.0 << false;
        QTest::newRow("base cut on the none mat") << "K8"
                                                  << "none-default" << QVector<Unit>{{35, 10}} << 0.0 << 0.0 << false;
        // Card mats: sizes 11.5 x 11.5, 10.2 x 14.6, 12.1 x 17.2 usable.
        QTest::newRow("card fits") << "K8"
                                   << "card" << QVector<Unit>{{14, 10}} << 0.0 << 0.0 << false;
        QTest::newRow("card too large both ways") << "K8"
                                                  << "card" << QVector<Unit>{{13, 20}} << 11.5 << 11.5 << false;
        QTest::newRow("card too long") << "K8"
                                       << "card" << QVector<Unit>{{11, 30}} << 12.1 << 17.2 << false;
        QTest::newRow("card pass goes on to the next unit")
            << "K8"
            << "card" << QVector<Unit>{{14, 10}, {13, 20}} << 11.5 << 11.5 << false;
        // Paper: 18 x 26.7 usable on K8; K9 reads the print area of the mat spec.
        QTest::newRow("paper, turned to fit") << "K8"
                                              << "general" << QVector<Unit>{{20, 10, pc}} << 0.0 << 0.0 << false;
        QTest::newRow("paper too small") << "K8"
                                         << "general" << QVector<Unit>{{20, 20, pc}} << 18.0 << 26.7 << false;
        QTest::newRow("K9 long print area") << "K9"
                                            << "general-long" << QVector<Unit>{{10, 30, pc}} << 0.0 << 0.0 << false;
        QTest::newRow("K9 short print area") << "K9"
                                             << "general-short" << QVector<Unit>{{10, 30, pc}} << 18.0 << 25.0 << false;
        // No size to measure against: reported apart from "fits".
        QTest::newRow("K9 no print area for the spec")
            << "K9"
            << "general-wide" << QVector<Unit>{{10, 30, pc}} << 0.0 << 0.0 << true;
        QTest::newRow("no mats") << "K8"
                                 << "missing" << QVector<Unit>{{5, 5}} << 0.0 << 0.0 << true;
        QTest::newRow("no paper") << "K8"
                                  << "missing" << QVector<Unit>{{5, 5, pc}} << 0.0 << 0.0 << true;
    }

    void sizeCheck()
    {
        QFETCH(QString, family);
        QFETCH(QString, fixture);
        QFETCH(QVector<Unit>, units);
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(bool, cannotCheck);
        FamilyGuard restore;
        checks::setFamily(family);
        checks::FixtureSource source;
        setUpFixture(source, fixture);
        checks::SourceGuard installed(&source);

        CSVGDocument doc;
        for (const Unit& u : units)
            add(doc, unitElement(doc, u));
        if (cannotCheck)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no mat, card or paper size")));
        const SizeCompliance result = doc.IsComplianceSize();
        QVERIFY2(qAbs(result.width - width) < 1e-9 && qAbs(result.height - height) < 1e-9,
                 qPrintable(QStringLiteral("%1 x %2").arg(result.width).arg(result.height)));
        QCOMPARE(result.cannotCheck, cannotCheck);
        QCOMPARE(result.fits(), width == 0 && !cannotCheck);
    }

    void attachGroupsTakeTheirLeavesCutTypes()
    {
        FamilyGuard restore;
        checks::setFamily(QStringLiteral("K8"));
        checks::FixtureSource source;
        setUpFixture(source, QStringLiteral("none-default"));
        checks::SourceGuard installed(&source);

        // A special tool inside an attach group moves it to the General mat
        // (29 x 29), which a 35 cm group does not fit.
        CSVGDocument doc;
        auto* g = fixtures::merge(&doc, MERGE_ATTACH);
        add(doc, g);
        add(doc, rectCm(doc, 35, 10), g);
        TestRect* tool = rectCm(doc, 1, 1, QStringLiteral("_ct_yw"));
        add(doc, tool, g);
        SizeCompliance r = doc.IsComplianceSize();
        QCOMPARE(r.width, 29.0);

        // Only base cuts: the "None" mat, which it fits.
        tool->setAttribute(L"ctype", L"_ct_jc", false);
        r = doc.IsComplianceSize();
        QVERIFY(r.fits());

        // A base cut sharing its fill with a ripple element goes on the
        // special-tool mat too.
        CSVGDocument shared;
        TestRect* base = rectCm(shared, 35, 10);
        base->setAttribute(L"fill", L"#ff0000", false);
        TestRect* ripple = rectCm(shared, 1, 1, QStringLiteral("_ct_bw"));
        ripple->setAttribute(L"fill", L"#ff0000", false);
        add(shared, base);
        add(shared, ripple);
        QCOMPARE(shared.IsComplianceSize().width, 29.0);
        ripple->setAttribute(L"fill", L"#00ff00", false);
        QVERIFY(shared.IsComplianceSize().fits());
    }

    void makeListFilters()
    {
        CSVGDocument doc;
        add(doc, rectCm(doc, 1, 1))->setAttribute(L"id", L"made", false);
        TestRect* hidden = rectCm(doc, 1, 1);
        hidden->setAttribute(L"visibility", L"none", false);
        add(doc, hidden);
        add(doc, rectCm(doc, 1, 1, QStringLiteral("_ct_yd")));

        // An attach group whose leaves are all hidden is left out.
        auto* hiddenLeaves = fixtures::merge(&doc, MERGE_ATTACH);
        add(doc, hiddenLeaves);
        for (int i = 0; i < 2; ++i) {
            TestRect* r = rectCm(doc, 1, 1);
            r->setAttribute(L"visibility", L"hidden", false);
            add(doc, r, hiddenLeaves);
        }
        // One whose first leaf is a straight line takes its line type and
        // keeps only the leaves that are made.
        auto* lined = fixtures::merge(&doc, MERGE_ATTACH);
        lined->setAttribute(L"id", L"lined", false);
        add(doc, lined);
        TestRect* line = rectCm(doc, 1, 0);
        line->setLineType(LINE_TYPE(1));
        add(doc, line, lined);
        add(doc, rectCm(doc, 1, 1), lined);
        add(doc, rectCm(doc, 1, 1, QStringLiteral("_ct_yd")), lined);

        // Records that cannot be built are skipped with a warning.
        add(doc, new ThrowingRect(&doc, true));
        add(doc, new ThrowingRect(&doc, false));
        QTest::ignoreMessage(QtWarningMsg, "getElementInfo failed, skip element: no outline");
        QTest::ignoreMessage(QtWarningMsg, "getElementInfo failed (unknown), skip element");

        const QList<ELEMENT_DATA> made = doc.getMakeELementData();
        QCOMPARE(made.size(), 2);
        QCOMPARE(made[0].attrs.value("id"), QStringLiteral("made"));
        QCOMPARE(made[1].attrs.value("id"), QStringLiteral("lined"));
        QCOMPARE(made[1].lineType, 1);
        QCOMPARE(made[1].children.size(), 2);
        QVERIFY(!made[0].path.isEmpty());
    }

    void hiddenDesignGivesNothingToMake()
    {
        FamilyGuard restore;
        checks::setFamily(QStringLiteral("K8"));
        CSVGDocument doc;
        TestRect* r = rectCm(doc, 400, 400, QStringLiteral("_ct_bw"));
        r->setAttribute(L"visibility", L"hidden", false);
        add(doc, r);
        QVERIFY(doc.getMakeELementData().isEmpty());
        QVERIFY(doc.IsComplianceSize().fits());
        QVERIFY(doc.IsComplianceCutType());
    }

    void probes()
    {
        CSVGDocument doc;
        auto* g = static_cast<CSVGElementShape*>(doc.createElement(L"g"));
        add(doc, g);
        TestRect* pc = rectCm(doc, 1, 1, QStringLiteral("_ct_pc"));
        add(doc, pc, g);
        QVERIFY(doc.hasPCType(g));
        pc->setAttribute(L"visibility", L"hidden", false);
        QVERIFY(!doc.hasPCType(g));
        QVERIFY(doc.hasPCType(fixtures::merge(&doc, MERGE_FLATTEN)));
        QVERIFY(!doc.hasPCType(nullptr));

        QVERIFY(!doc.hasYDType());
        TestRect* guide = rectCm(doc, 1, 1, QStringLiteral("_ct_yd"));
        guide->setAttribute(L"visibility", L"hidden", false);
        add(doc, guide, g);
        QVERIFY(doc.hasYDType());
    }

    void specialCutTypesOfAK9Design()
    {
        FamilyGuard restore;
        checks::setFamily(QStringLiteral("K9"));
        CSVGDocument doc;
        auto* g = static_cast<CSVGElementShape*>(doc.createElement(L"g"));
        add(doc, rectCm(doc, 1, 1));
        add(doc, rectCm(doc, 1, 1, QStringLiteral("_ct_bzy")));
        add(doc, g);
        add(doc, rectCm(doc, 1, 1, QStringLiteral("_ct_kh")), g);
        TestRect* hiddenFoil = rectCm(doc, 1, 1, QStringLiteral("_ct_bzy"));
        hiddenFoil->setAttribute(L"visibility", L"hidden", false);
        add(doc, hiddenFoil, g);
        const QString scoring = QString::fromUtf8("cut_\u200BScoring");
        QCOMPARE(doc.getComplianceCutTypeList(), (QStringList{QStringLiteral("cut_Foil"), scoring}));

        checks::setFamily(QStringLiteral("K8"));
        QVERIFY(doc.getComplianceCutTypeList().isEmpty());
    }
};

DORVIK_TEST_MAIN(TestSvgDocumentCompliance)
#include "tst_svg_document_compliance.moc"
