// SVG-font layout of text runs with a fixture font in the application's SVG
// font table: scaling of one em to 50 units, glyph advances and fallbacks,
// line feeds, word edit boxes and the line widths used for anchoring.

#include "TestSupport.h"
#include "text_fixtures.h"

#include <memory>

using namespace textfx;

namespace {

// Glyph outlines in font units (y up from the baseline).
const QString kSquareA = QStringLiteral("M0 0 L400 0 L400 500 L0 500 Z");
const QString kTallB = QStringLiteral("M0 0 L300 0 L300 700 L0 700 Z");
const QString kLowC = QStringLiteral("M0 -100 L200 -100 L200 300 L0 300 Z");

}  // namespace

class TestSvgTextSvgFont : public QObject {
    Q_OBJECT

    std::unique_ptr<CSVGDocument> doc;

    CSVGElementTextContent* svgRun(const std::wstring& value, const wchar_t* fontId = L"fx", Attributes extra = {})
    {
        CSVGElementTextContent* c = run(doc.get(), value, {{L"json-font-id", fontId}});
        for (const auto& a : extra)
            c->setAttribute(a.first, a.second, false);
        c->resetTextPath(0, 0);
        return c;
    }

private slots:
    void initTestCase()
    {
        installSvgFont(QStringLiteral("fx"), QStringLiteral("1000"), QStringLiteral("800"), QStringLiteral("-200"),
                       QStringLiteral("600"), QStringLiteral("700"),
                       {{QStringLiteral("a"), QStringLiteral("500"), kSquareA},
                        {QStringLiteral("b"), QString(), kTallB},
                        {QStringLiteral("c"), QStringLiteral("400"), kLowC},
                        {QStringLiteral("d"), QStringLiteral("500"), kSquareA},
                        {QStringLiteral(" "), QStringLiteral("250"), QString()},
                        {QStringLiteral("w"), QStringLiteral("100"), kSquareA},
                        {QStringLiteral("v"), QStringLiteral("61"), kSquareA},
                        // Two entries for one character: the later one is used.
                        {QStringLiteral("x"), QStringLiteral("100"), kSquareA},
                        {QStringLiteral("x"), QStringLiteral("300"), kTallB}});
        // A face without units per em.
        installSvgFont(QStringLiteral("no-upem"), QString(), QStringLiteral("800"), QStringLiteral("200"),
                       QStringLiteral("600"), QStringLiteral("700"),
                       {{QStringLiteral("a"), QStringLiteral("500"), kSquareA}});
    }
    void init() { doc.reset(new CSVGDocument); }
    void cleanup() { doc.reset(); }

    void oneGlyphScaledToFiftyUnitsPerEm()
    {
        CSVGElementTextContent* c = svgRun(L"a");
        QVERIFY(c->usesSvgFont());
        // Flipped (y becomes 1000 - y), on the baseline at 800, moved up one
        // em and scaled by 0.05.
        const QPainterPath glyph = c->getBasePaths().value(1);
        QVERIFY(nearRect(glyph.boundingRect(), QRectF(0, 15, 20, 25), 1e-4));
        // The pen point goes through the same transforms: (0, 800) to (0, -10).
        QVERIFY(near(c->getGlyphOrigins().value(1).x(), 0) && near(c->getGlyphOrigins().value(1).y(), -10));
        // Edit box: the layout's x and width (500 units), the ink's extent.
        QVERIFY(nearRect(qr(c->getBoundingRects().value(1)), QRectF(0, 15, 25, 25), 1e-4));
        QCOMPARE(c->getBoundingRects(), c->getBaseBoundingRects());
        QVERIFY(!c->getBaseBoundingRects().contains(0));
        QCOMPARE(c->GetPaths(), c->getBasePaths());
        QVERIFY(nearRect(c->GetOriginalPath().boundingRect(), glyph.boundingRect(), 1e-4));
    }

    void advancesAndFallbacks()
    {
        // b has no advance of its own: the "font" entry's 600; z has no glyph:
        // the "missing-glyph" entry's 700 and a crossed box.
        CSVGElementTextContent* c = svgRun(L"abza");
        const QMap<int, QPointF> origins = c->getGlyphOrigins();
        QVERIFY(near(origins.value(2).x(), 25, 1e-4));
        QVERIFY(near(origins.value(3).x(), 55, 1e-4));
        QVERIFY(near(origins.value(4).x(), 90, 1e-4));
        QVERIFY(near(c->getBoundingRects().value(3).width, 35, 1e-4));
        const QPainterPath missing = c->getBasePaths().value(3);
        QVERIFY(near(missing.boundingRect().width(), 35, 1e-4));
        QVERIFY(missing.elementCount() > 5);  // box and diagonals

        // The line width for the anchor has no fallback to the "font" entry:
        // b counts as 0 there.
        QCOMPARE(c->getLineWidths().value(1), 500 + 0 + 700 + 500);

        // Letter spacing is given in document units: 1 unit is 20 font units.
        CSVGElementTextContent* spaced = svgRun(L"aa", L"fx", {{L"letter-spacing", L"1"}});
        QVERIFY(near(spaced->getGlyphOrigins().value(2).x(), 26, 1e-4));
        QCOMPARE(spaced->getLineWidths().value(1), 1040);
    }

    void mostRecentGlyphEntryWins()
    {
        CSVGElementTextContent* c = svgRun(L"xa");
        QVERIFY(near(c->getGlyphOrigins().value(2).x(), 15, 1e-4));                  // advance 300
        QVERIFY(near(c->getBasePaths().value(1).boundingRect().width(), 15, 1e-4));  // the tall outline
    }

    void lineFeedAndSecondLine()
    {
        CSVGElementTextContent* c = svgRun(L"a\nb", L"fx", {{L"leading", L"10"}});
        QVERIFY(c->getBasePaths().contains(2));
        QVERIFY(c->getBasePaths().value(2).isEmpty());
        QVERIFY(!c->getGlyphOrigins().contains(2));
        // Line 2's baseline: 2 x 800 + 1 x (200 + 10 / 0.05) font units.
        QVERIFY(near(c->getGlyphOrigins().value(3).y(), (2 * 800 + 400 - 1000) * 0.05, 1e-3));
        QVERIFY(near(c->getGlyphOrigins().value(3).x(), 0, 1e-4));
        // The line feed's box: 2 units wide (0.1 scaled), one em below the
        // word before it with that word's height.
        const CSVGRectF a = c->getBoundingRects().value(1);
        const CSVGRectF lf = c->getBoundingRects().value(2);
        QVERIFY(near(lf.width, 0.1f, 1e-5));
        QVERIFY(near(lf.y, a.y + 50, 1e-4));
        QVERIFY(near(lf.height, a.height, 1e-4));
    }

    void wordsShareTheirInkExtent()
    {
        // a and b form a word, c (which dips below the baseline) and d
        // another; the blank separates them.
        CSVGElementTextContent* c = svgRun(L"ab cd");
        const QMap<int, CSVGRectF> boxes = c->getBoundingRects();
        const QMap<int, QPainterPath> ink = c->getBasePaths();
        const QRectF first = ink.value(1).boundingRect() | ink.value(2).boundingRect();
        const QRectF second = ink.value(4).boundingRect() | ink.value(5).boundingRect();
        for (int k : {1, 2}) {
            QVERIFY(near(boxes.value(k).y, first.top(), 1e-4));
            QVERIFY(near(boxes.value(k).height, first.height(), 1e-4));
        }
        for (int k : {4, 5}) {
            QVERIFY(near(boxes.value(k).y, second.top(), 1e-4));
            QVERIFY(near(boxes.value(k).height, second.height(), 1e-4));
        }
        QVERIFY(near(boxes.value(3).y, first.top() + 50, 1e-4));
        QVERIFY(near(boxes.value(3).height, first.height(), 1e-4));
        // x and width stay those of the layout.
        QVERIFY(near(boxes.value(3).x, 25 + 30, 1e-4) && near(boxes.value(3).width, 12.5, 1e-4));
        QVERIFY(near(boxes.value(4).x, 25 + 30 + 12.5, 1e-4));
        QVERIFY(!boxes.contains(0));
    }

    void blankBeforeAnyWordKeepsItsLayoutBox()
    {
        CSVGElementTextContent* c = svgRun(L" a");
        // The layout box of the blank: one em high from the line's top.
        QVERIFY(nearRect(qr(c->getBoundingRects().value(1)), QRectF(0, 0, 12.5, 50), 1e-4));
        QVERIFY(nearRect(qr(c->getBoundingRects().value(2)), QRectF(12.5, 15, 25, 25), 1e-4));
    }

    void editBoxesFromGivenBoxes()
    {
        CSVGElementTextContent* c = svgRun(L"a c");
        QMap<int, CSVGRectF> given;
        given.insert(0, CSVGRectF(-5, -5, 1, 1));
        given.insert(1, CSVGRectF(100, 0, 7, 0));
        given.insert(3, CSVGRectF(200, 0, 9, 0));
        const QMap<int, CSVGRectF> boxes = c->CalculateTextEditRect(given);
        QCOMPARE(boxes.keys(), (QList<int>{1, 2, 3}));  // index 0 not carried over
        QVERIFY(near(boxes.value(1).x, 100) && near(boxes.value(1).width, 7));
        QCOMPARE(boxes.value(2).x, 0.0f);  // absent in the given boxes
        QCOMPARE(c->getBaseBoundingRects(), boxes);
    }

    void anchorOffsets_data()
    {
        QTest::addColumn<QString>("anchor");
        QTest::addColumn<int>("second");
        QTest::newRow("middle") << "middle" << 19;
        QTest::newRow("end") << "end" << 39;
        QTest::newRow("start") << "start" << 0;
        QTest::newRow("other") << "center" << 0;
        QTest::newRow("none") << "" << 0;
    }
    void anchorOffsets()
    {
        QFETCH(QString, anchor);
        QFETCH(int, second);
        // Lines of widths 100 and 61 font units.
        CSVGElementTextContent* c = svgRun(L"w\nv", L"fx", {{L"text-anchor", anchor.toStdWString().c_str()}});
        QCOMPARE(c->getLineWidths().value(1), 100);
        QCOMPARE(c->getLineWidths().value(2), 61);
        QCOMPARE(c->getLineAnchorOffsets().value(1), 0);
        QCOMPARE(c->getLineAnchorOffsets().value(2), second);
        QVERIFY(near(c->getGlyphOrigins().value(3).x(), second * 0.05, 1e-4));
    }

    void faceWithoutUnitsPerEmUsesAThousand()
    {
        CSVGElementTextContent* c = svgRun(L"aa", L"no-upem");
        const CSVGRectF b = c->getBoundingRects().value(2);
        QVERIFY(std::isfinite(b.x) && std::isfinite(b.width));
        QVERIFY(near(c->getGlyphOrigins().value(2).x(), 25, 1e-4));
        QVERIFY(near(b.width, 25, 1e-4));
    }
};

DORVIK_TEST_GUI_MAIN(TestSvgTextSvgFont)
#include "tst_svg_text_svgfont.moc"
