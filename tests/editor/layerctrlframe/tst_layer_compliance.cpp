// Whether a layer row's element can be made: cut types per machine family,
// sizes against small fixture mats and papers (the quarter turn, rounding to
// hundredths, print-then-cut in portrait, attach merges, the fill and pen
// rules), and the warning texts with the allowed size.

#include "TestSupport.h"
#include "ProgramLanguage.h"

#include "LayerFixtures.h"

#include "Common.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

using namespace layerfixtures;

namespace {

constexpr double kCm = 28.35;

// The English texts of the row's context, read from the translation source.
class EnglishRowTexts : public QTranslator {
public:
    EnglishRowTexts()
    {
        QFile file(testsupport::sourcePath(QStringLiteral("resources/i18n/Mervo_en_US.ts")));
        if (!file.open(QIODevice::ReadOnly))
            return;
        QXmlStreamReader xml(&file);
        QString context, source;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("name"))
                context = xml.readElementText();
            else if (xml.name() == QLatin1String("source"))
                source = xml.readElementText();
            else if (xml.name() == QLatin1String("translation") && context == QLatin1String("LayerCtrlFrameItem"))
                m_texts.insert(source, xml.readElementText());
        }
    }
    bool isEmpty() const override { return m_texts.isEmpty(); }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (QLatin1String(context) != QLatin1String("LayerCtrlFrameItem"))
            return QString();
        return m_texts.value(QString::fromUtf8(source));
    }

private:
    QHash<QString, QString> m_texts;
};

STRUCT_ELEMENT_DATA cmRect(const QString& id, double w, double h, const QString& ctype = QStringLiteral("_ct_jc"),
                           const QString& fill = QStringLiteral("#FF0000"))
{
    return rectRecord(id, QRectF(0, 0, w * kCm, h * kCm), fill, ctype);
}

// A row holding a record, with or without a panel (the fill and pen rules
// read the panel's element list).
struct RowOf {
    QWidget page;
    LayerCtrlFrameItem row{&page, nullptr, 0};
    explicit RowOf(const STRUCT_ELEMENT_DATA& record, LayerCtrlFrame* owner = nullptr)
    {
        row.setItemID(record.attrs.value(QStringLiteral("id")));
        row.setSVGElementData(record);
        row.setOwnerFrame(owner);
    }
};

}  // namespace

class tst_layer_compliance : public QObject {
    Q_OBJECT

private:
    // Plain mat 20 x 30 usable, a General default mat 30 x 30 with 1 cm
    // borders (28 x 28 usable), a bigger General mat 40 x 40 and an A4 paper
    // with 1 cm borders (19 x 27.7 printable).
    static void plainSetup(FixtureSource& source, int family)
    {
        source.family = family;
        STRUCT_BASE_PLATE_DATA general = mat(QStringLiteral("General"), 30, 30, QStringLiteral("short"));
        general.border = {1, 1, 1, 1};
        source.mats = {general, mat(QStringLiteral("None"), 20, 30), mat(QStringLiteral("General"), 40, 40)};
        source.defaultMat = general;
        source.paper.width = 21;
        source.paper.height = 29.7;
        source.paper.border = {1, 1, 1, 1};
        source.paper.contentSizes = {{18, 24, QStringLiteral("long")}, {17, 23, QStringLiteral("short")}};
    }

    EnglishRowTexts m_english;

private slots:
    void initTestCase()
    {
        QVERIFY(!m_english.isEmpty());
        QCoreApplication::installTranslator(&m_english);
    }

    void cleanup() { settleThumbnails(); }

    void cutTypes_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<QString>("ctype");
        QTest::addColumn<QString>("visibility");
        QTest::addColumn<int>("mergeType");
        QTest::addColumn<bool>("compliant");
        QTest::newRow("K8 ripple") << 8 << "_ct_bw"
                                   << "" << -1 << false;
        QTest::newRow("K9 perforate") << 9 << "_ct_ck"
                                      << "" << -1 << false;
        QTest::newRow("K9 recessed") << 9 << "_ct_ax"
                                     << "" << -1 << false;
        QTest::newRow("K9 engrave") << 9 << "_ct_dk"
                                    << "" << -1 << false;
        QTest::newRow("K9 scoring") << 9 << "_ct_kh"
                                    << "" << -1 << true;
        QTest::newRow("K9 base cut") << 9 << "_ct_jc"
                                     << "" << -1 << true;
        QTest::newRow("K7 scoring") << 7 << "_ct_kh"
                                    << "" << -1 << false;
        QTest::newRow("K7 foil") << 7 << "_ct_bzy"
                                 << "" << -1 << false;
        QTest::newRow("K7 ripple") << 7 << "_ct_bw"
                                   << "" << -1 << true;
        QTest::newRow("no family") << 0 << "_ct_bw"
                                   << "" << -1 << true;
        QTest::newRow("hidden ripple on K9") << 9 << "_ct_bw"
                                             << "hidden" << -1 << true;
        QTest::newRow("flattened merge on K9") << 9 << "_ct_bw"
                                               << "" << int(MERGE_FLATTEN) << true;
    }

    void cutTypes()
    {
        QFETCH(int, family);
        QFETCH(QString, ctype);
        QFETCH(QString, visibility);
        QFETCH(int, mergeType);
        QFETCH(bool, compliant);
        FixtureSource source;
        source.family = family;
        STRUCT_ELEMENT_DATA record = cmRect("e", 1, 1, ctype);
        if (!visibility.isEmpty())
            record.attrs.insert(QStringLiteral("visibility"), visibility);
        if (mergeType != -1) {
            record.nodeType = SVGNode::Merge;
            record.mergeType = mergeType;
        }
        RowOf r(record);
        QCOMPARE(r.row.IsComplianceCutType(), compliant);
        r.row.updateWarn();
        QCOMPARE(r.row.getSVGElementData().cutTypeCompliant, compliant);
    }

    void sizes_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<QString>("ctype");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<QString>("failure");
        QTest::newRow("30 x 10 fits after the turn") << 9 << "_ct_jc" << 30.0 << 10.0 << "";
        QTest::newRow("30 x 25 does not") << 9 << "_ct_jc" << 30.0 << 25.0 << "_ct_jc";
        QTest::newRow("no cut type fails as a base cut") << 9 << "" << 30.0 << 25.0 << "_ct_jc";
        QTest::newRow("0.004 cm over still fits") << 9 << "_ct_jc" << 20.004 << 25.0 << "";
        QTest::newRow("0.006 cm over fails") << 9 << "_ct_jc" << 20.006 << 25.0 << "_ct_jc";
        QTest::newRow("pen on the plain mat") << 9 << "_ct_hb" << 19.0 << 29.0 << "";
        QTest::newRow("ripple on the default mat") << 9 << "_ct_bw" << 27.0 << 27.0 << "";
        QTest::newRow("ripple over the default mat") << 9 << "_ct_bw" << 29.0 << 5.0 << "_ct_bw";
        QTest::newRow("other code on the largest mat") << 9 << "_ct_fs" << 39.0 << 39.0 << "";
        QTest::newRow("guide is never measured") << 9 << "_ct_yd" << 500.0 << 500.0 << "";
        QTest::newRow("print then cut in portrait (K8)") << 8 << "_ct_pc" << 25.0 << 10.0 << "";
        QTest::newRow("print then cut too long (K8)") << 8 << "_ct_pc" << 28.0 << 10.0 << "_ct_pc";
        QTest::newRow("print then cut by mat spec (K9)") << 9 << "_ct_pc" << 23.0 << 17.0 << "";
        QTest::newRow("print then cut over the spec size (K9)") << 9 << "_ct_pc" << 24.0 << 17.0 << "_ct_pc";
    }

    void sizes()
    {
        QFETCH(int, family);
        QFETCH(QString, ctype);
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(QString, failure);
        FixtureSource source;
        plainSetup(source, family);
        RowOf r(cmRect("e", width, height, ctype));
        QCOMPARE(r.row.IsComplianceSize(), failure);
    }

    void hiddenAndRotatedElements()
    {
        FixtureSource source;
        plainSetup(source, 9);
        STRUCT_ELEMENT_DATA hidden = cmRect("h", 500, 500);
        hidden.attrs.insert(QStringLiteral("visibility"), QStringLiteral("none"));
        QCOMPARE(RowOf(hidden).row.IsComplianceSize(), QString());

        // Measured upright: turned by 45 degrees its bounds would not fit
        // either mat side, upright it fits after the quarter turn.
        STRUCT_ELEMENT_DATA slim = cmRect("s", 45, 10);
        QTransform diagonal;
        diagonal.translate(slim.center.x(), slim.center.y()).rotate(45).translate(-slim.center.x(), -slim.center.y());
        slim.path = diagonal.map(slim.path);
        slim.rotate = 45;
        QCOMPARE(RowOf(slim).row.IsComplianceSize(), QStringLiteral("_ct_jc"));  // 45 long, upright
        slim = cmRect("s2", 25, 10);
        slim.path = diagonal.map(slim.path);
        slim.rotate = 45;
        QCOMPARE(RowOf(slim).row.IsComplianceSize(), QString());
    }

    void attachMergesAndNeighbours()
    {
        FixtureSource source;
        plainSetup(source, 8);
        // Print-then-cut member: measured against the paper (19 x 27.7).
        const STRUCT_ELEMENT_DATA withPc =
            mergeRecord("m", MERGE_ATTACH, {cmRect("a", 18, 5, "_ct_pc"), cmRect("b", 10, 5, "_ct_bw")});
        QCOMPARE(RowOf(withPc).row.IsComplianceSize(), QString());
        const STRUCT_ELEMENT_DATA widePc =
            mergeRecord("m", MERGE_ATTACH, {cmRect("a", 20, 20, "_ct_pc"), cmRect("b", 10, 5, "_ct_bw")});
        QCOMPARE(RowOf(widePc).row.IsComplianceSize(), QStringLiteral("_ct_pc"));
        // Ripple and pen: the engrave limits (the default mat, 28 x 28).
        const STRUCT_ELEMENT_DATA ripplePen =
            mergeRecord("m", MERGE_ATTACH, {cmRect("a", 29, 29, "_ct_bw"), cmRect("b", 1, 1, "_ct_hb")});
        QCOMPARE(RowOf(ripplePen).row.IsComplianceSize(), QStringLiteral("_ct_dk"));

        // A base cut sharing its fill (ignoring case) with a ripple elsewhere
        // is measured as engrave: 25 x 25 fails the plain mat but fits the 28 x 28 one.
        LayerCtrlFrame panel;
        const STRUCT_ELEMENT_DATA base = cmRect("base", 25, 25, "_ct_jc", "#ff0000");
        const STRUCT_ELEMENT_DATA ripple = cmRect("r", 1, 1, "_ct_bw", "#FF0000");
        panel.addSvgRootElement({base, ripple}, L"root", {});
        QCOMPARE(RowOf(base, &panel).row.IsComplianceSize(), QString());
        QCOMPARE(RowOf(base).row.IsComplianceSize(), QStringLiteral("_ct_jc"));
        const STRUCT_ELEMENT_DATA other = cmRect("r", 1, 1, "_ct_bw", "#00FF00");
        panel.addSvgRootElement({base, other}, L"root", {});
        QCOMPARE(RowOf(base, &panel).row.IsComplianceSize(), QStringLiteral("_ct_jc"));

        // A pen next to an embossing (not ripple) element: engrave limits too.
        const STRUCT_ELEMENT_DATA pen = cmRect("p", 25, 25, "_ct_hb");
        panel.addSvgRootElement({pen, cmRect("e", 1, 1, "_ct_yw")}, L"root", {});
        QCOMPARE(RowOf(pen, &panel).row.IsComplianceSize(), QString());
        STRUCT_ELEMENT_DATA both =
            mergeRecord("b", MERGE_ATTACH, {cmRect("x", 1, 1, "_ct_yw"), cmRect("y", 1, 1, "_ct_bw")});
        panel.addSvgRootElement({pen, both}, L"root", {});
        QCOMPARE(RowOf(pen, &panel).row.IsComplianceSize(), QStringLiteral("_ct_hb"));
    }

    void cardMats()
    {
        FixtureSource source;
        source.family = 9;
        STRUCT_BASE_PLATE_DATA card = mat(QStringLiteral("Card"), 30, 30);
        card.contentOffset = {0.5, 0.5, 0.5, 0.5};
        card.adapterSizes = {{12.1, 12.1, QString()}, {10, 15, QString()}};
        source.mats = {card};
        source.defaultMat = card;
        QCOMPARE(RowOf(cmRect("a", 14, 9)).row.IsComplianceSize(), QString());  // 9 x 14 in 9 x 14
        QCOMPARE(RowOf(cmRect("b", 11, 11)).row.IsComplianceSize(), QString());
        QCOMPARE(RowOf(cmRect("c", 12, 12)).row.IsComplianceSize(), QStringLiteral("_ct_jc"));
        source.mats.clear();  // an empty series takes not even a default card
        QCOMPARE(RowOf(cmRect("d", 1, 1)).row.IsComplianceSize(), QStringLiteral("_ct_jc"));
    }

    void cutTypeLists()
    {
        const STRUCT_ELEMENT_DATA g = groupRecord("g", {cmRect("a", 1, 1, "_ct_jc"), cmRect("b", 1, 1, "_ct_bw"),
                                                        groupRecord("h", {cmRect("c", 1, 1, "_ct_jc")})});
        QCOMPARE(LayerCtrlFrameItem::getCutTypeData(g), (QStringList{"_ct_jc", "_ct_bw"}));
        STRUCT_ELEMENT_DATA bare = cmRect("x", 1, 1);
        bare.attrs.remove(QStringLiteral("ctype"));
        QCOMPARE(LayerCtrlFrameItem::getCutTypeData(bare), QStringList{QString()});
    }

    void unsupportedWarningText()
    {
        Jxen::_Jx_DEVICE_DATA device;
        device.type = QStringLiteral("M760");
        Common::Instance()->setCurrentDeviceData(device);
        RowOf r(cmRect("e", 1, 1));
        r.row.setWarnCutTypeList({"_ct_bw", "_ct_ck"});
        QSignalSpy warn(&r.row, &LayerCtrlFrameItem::sig_showWarn);
        r.row.slot_warnClicked();
        QCOMPARE(warn.count(), 1);
        QCOMPARE(warn.first().at(1).toString(), QStringLiteral("Not available on M760"));
        QCOMPARE(warn.first().at(2).toString(),
                 QStringLiteral("M760 and Ripple, Perforate do not match. Change the machine or the operation type."));
        QCOMPARE(warn.first().at(3).toInt(), 0);
        QCOMPARE(warn.first().at(4).value<std::wstring>(), std::wstring(L"e"));
        r.row.setWarnState(true);
        QCOMPARE(
            r.row.warnButton()->toolTip(),
            QStringLiteral("Not available on M760\nM760 and Ripple, Perforate do not match. Change the machine or the "
                           "operation type."));
    }

    void sizeWarnings_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<QString>("ctype");
        QTest::addColumn<bool>("inch");
        QTest::addColumn<double>("allowedWidth");
        QTest::addColumn<double>("allowedHeight");
        QTest::addColumn<int>("type");
        // The allowed size as "%1 * %2 %3", its numbers as the program's
        // language writes them.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("limit");
        QTest::newRow("base cut on the default mat") << 9 << "_ct_jc" << false << 28.0 << 28.0 << 1 << "en_US"
                                                     << "28.00 * 28.00 cm";
        QTest::newRow("in inches") << 9 << "_ct_jc" << true << 28.0 << 28.0 << 1 << "en_US"
                                   << "11.03 * 11.03 Inch";
        QTest::newRow("German numbers") << 9 << "_ct_jc" << true << 28.0 << 28.0 << 1 << "de_DE"
                                        << "11,03 * 11,03 Inch";
        QTest::newRow("print then cut on K8") << 8 << "_ct_pc" << false << 19.0 << 27.7 << 2 << "en_US"
                                              << "19.00 * 27.70 cm";
        QTest::newRow("print then cut on K9") << 9 << "_ct_pc" << false << 17.0 << 23.0 << 1 << "en_US"
                                              << "17.00 * 23.00 cm";
    }

    void sizeWarnings()
    {
        QFETCH(int, family);
        QFETCH(QString, ctype);
        QFETCH(bool, inch);
        QFETCH(double, allowedWidth);
        QFETCH(double, allowedHeight);
        QFETCH(int, type);
        QFETCH(QString, locale);
        QFETCH(QString, limit);
        const testsupport::DefaultLocale numbers(locale);
        FixtureSource source;
        plainSetup(source, family);
        Common::Instance()->setMetric(inch);
        RowOf r(cmRect("e", 40, 40, ctype));
        r.row.setWarnSize(QRectF(1, 2, 40 * kCm, 40 * kCm));
        QSignalSpy warn(&r.row, &LayerCtrlFrameItem::sig_showWarn);
        r.row.slot_warnClicked();
        // The warning button tells the same before it is pressed, in the
        // unit of the moment it is pointed at.
        Common::Instance()->setMetric(!inch);
        r.row.setWarnState(true);
        Common::Instance()->setMetric(inch);
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(r.row.warnButton(), &enter);
        const QString tip = r.row.warnButton()->toolTip();
        Common::Instance()->setMetric(false);
        QCOMPARE(warn.count(), 1);
        // A print-then-cut element says it must fit the print area.
        const QString title = ctype == QLatin1String("_ct_pc") ? QStringLiteral("Too large to print then cut")
                                                               : QStringLiteral("Oversize");
        QCOMPARE(warn.first().at(1).toString(), title);
        QCOMPARE(warn.first().at(2).toString(), QStringLiteral("Please adjust the graphic(s) to ") + limit);
        QCOMPARE(tip, title + QStringLiteral("\nPlease adjust the graphic(s) to ") + limit);
        QCOMPARE(warn.first().at(3).toInt(), type);
        QCOMPARE(warn.first().at(5).toRectF(), QRectF(1, 2, 40 * kCm, 40 * kCm));
        const CUTSIZE size = warn.first().at(6).value<CUTSIZE>();
        QCOMPARE(size.width, compliance::fix2(allowedWidth * kCm));
        QCOMPARE(size.height, compliance::fix2(allowedHeight * kCm));

        r.row.setWarnSize(QRectF());
        warn.clear();
        r.row.slot_warnClicked();
        QCOMPARE(warn.count(), 0);
        QCOMPARE(r.row.warnButton()->toolTip(), QStringLiteral("Anomaly"));
    }

    void cardRuleForTheAllowedSize_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<QString>("limit");
        // Usable sizes: 9 x 14, 14 x 19 and the 12.1 cm card 11.1 x 17.
        QTest::newRow("both sides over 11.1: the 12.1 card") << 13.0 << 12.0 << "11.10 * 17.00 cm";
        QTest::newRow("long and thin: the last exceeded, not the card") << 10.0 << 30.0 << "14.00 * 19.00 cm";
        QTest::newRow("nothing exceeded") << 5.0 << 5.0 << "0.00 * 0.00 cm";
    }

    void cardRuleForTheAllowedSize()
    {
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(QString, limit);
        FixtureSource source;
        source.family = 9;
        STRUCT_BASE_PLATE_DATA card = mat(QStringLiteral("Card"), 30, 30);
        card.contentOffset = {0.5, 0.5, 0.5, 0.5};
        card.adapterSizes = {{10, 15, QString()}, {15, 20, QString()}, {12.1, 18, QString()}};
        source.mats = {card};
        source.defaultMat = card;
        RowOf r(cmRect("e", width, height));
        r.row.setWarnSize(QRectF(0, 0, width * kCm, height * kCm));
        QSignalSpy warn(&r.row, &LayerCtrlFrameItem::sig_showWarn);
        r.row.slot_warnClicked();
        QCOMPARE(warn.count(), 1);
        QCOMPARE(warn.first().at(2).toString(), QStringLiteral("Please adjust the graphic(s) to ") + limit);
    }
};

DORVIK_TEST_MAIN(tst_layer_compliance)
#include "tst_layer_compliance.moc"
