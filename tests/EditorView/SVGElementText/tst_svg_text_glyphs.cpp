// Glyph outlines made once per font and character: the same numbers as
// QPainterPath::addText draws at each pen, for the layout of texts too.

#include "text_fixtures.h"

#include "SVGElementTextGlyphs.h"

#include <QRawFont>
#include <QRandomGenerator>

#include <memory>

using namespace textfx;

namespace {

// The two outlines hold the same elements, number for number.
bool sameOutline(const QPainterPath& a, const QPainterPath& b, QString* why = nullptr)
{
    if (a.elementCount() != b.elementCount() || a.fillRule() != b.fillRule()) {
        if (why)
            *why = QStringLiteral("%1 elements against %2").arg(a.elementCount()).arg(b.elementCount());
        return false;
    }
    for (int i = 0; i < a.elementCount(); ++i) {
        const QPainterPath::Element e = a.elementAt(i);
        const QPainterPath::Element f = b.elementAt(i);
        if (e.type != f.type || e.x != f.x || e.y != f.y) {
            if (why)
                *why = QStringLiteral("element %1: %2 %3 against %4 %5")
                           .arg(i)
                           .arg(e.x, 0, 'g', 17)
                           .arg(e.y, 0, 'g', 17)
                           .arg(f.x, 0, 'g', 17)
                           .arg(f.y, 0, 'g', 17);
            return false;
        }
    }
    return true;
}

QPainterPath drawn(const QFont& font, QChar c, const QPointF& pen)
{
    QPainterPath p;
    p.addText(pen, font, QString(c));
    return p;
}

// The font a run lays its glyphs out with: its layout font without
// decorations.
QFont glyphFontOf(const CSVGElementTextContent* run)
{
    QFont f = run->layoutFont();
    f.setUnderline(false);
    f.setOverline(false);
    f.setStrikeOut(false);
    return f;
}

// Every glyph of the run is the outline addText draws at its origin.
void compareWithAddText(CSVGElementTextContent* run)
{
    const QFont font = glyphFontOf(run);
    const QMap<int, QPainterPath> glyphs = run->getBasePaths();
    const QMap<int, QPointF> origins = run->getGlyphOrigins();
    const QMap<int, QChar> characters = run->getCharValueData();
    QVERIFY(!glyphs.isEmpty());
    for (auto it = characters.constBegin(); it != characters.constEnd(); ++it) {
        if (it.value() == QChar(0x0A))
            continue;
        QVERIFY(origins.contains(it.key()));
        QString why;
        QVERIFY2(sameOutline(glyphs.value(it.key()), drawn(font, it.value(), origins.value(it.key())), &why),
                 qPrintable(QStringLiteral("'%1': %2").arg(it.value()).arg(why)));
    }
}

}  // namespace

class TestSvgTextGlyphs : public QObject {
    Q_OBJECT

    std::unique_ptr<CSVGDocument> doc;

private slots:
    void initTestCase() { QVERIFY2(!family().isEmpty(), "the shipped test font did not load"); }
    void init() { doc.reset(new CSVGDocument); }
    void cleanup() { doc.reset(); }

    void placedAsAddTextDrawsThem_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<int>("weight");
        QTest::addColumn<bool>("italic");
        // The shipped TrueType font and the computer's fonts of other kinds
        // (PostScript outlines among them), when it has them.
        const QStringList families = {family(),
                                      QStringLiteral("DejaVu Serif"),
                                      QStringLiteral("Roboto"),
                                      QStringLiteral("Nimbus Sans"),
                                      QStringLiteral("C059"),
                                      QStringLiteral("Noto Sans CJK SC")};
        for (const QString& f : families)
            for (int pixels : {7, 13, 50})
                for (const auto& face : {std::make_pair(int(QFont::Normal), false),
                                         std::make_pair(int(QFont::Bold), false), std::make_pair(57, true)})
                    QTest::addRow("%s %d px weight %d%s", qPrintable(f), pixels, face.first,
                                  face.second ? " italic" : "")
                        << f << pixels << face.first << face.second;
    }
    void placedAsAddTextDrawsThem()
    {
        QFETCH(QString, family);
        QFETCH(int, pixels);
        QFETCH(int, weight);
        QFETCH(bool, italic);
        QFont font(family);
        if (QRawFont::fromFont(font).familyName() != family)
            QSKIP("the computer has no such font");
        font.setPixelSize(pixels);
        font.setWeight(weight);
        font.setItalic(italic);
        svgtext::GlyphOutlines outlines;
        svgtext::GlyphOutlines::Face& face = outlines.face(font);
        // Letters again and again, at pens of every fraction, on both sides
        // of the origin and far out; a space, which draws nothing.
        QRandomGenerator random(quint32(pixels * 131 + weight));
        const QString letters = QStringLiteral("Label 0123456789 second line aaa QgÄéß@&%中文");
        for (int round = 0; round < 12; ++round) {
            for (const QChar c : letters) {
                const QPointF pen(random.bounded(2000.0) - 1000.0, random.bounded(900.0) - 100.0);
                QString why;
                QVERIFY2(sameOutline(face.outline(c, pen), drawn(font, c, pen), &why),
                         qPrintable(QStringLiteral("'%1' at %2, %3: %4").arg(c).arg(pen.x()).arg(pen.y()).arg(why)));
            }
        }
        for (const QPointF pen : {QPointF(0, 0), QPointF(-0.0078125, 1e-9), QPointF(65535.99, -4097.3)})
            QVERIFY(sameOutline(face.outline(QChar('g'), pen), drawn(font, QChar('g'), pen)));
        // One outline per character drawn.
        QCOMPARE(outlines.size(), QSet<QChar>(letters.begin(), letters.end()).size());
    }

    // A design's texts lay out with the document's outlines: repeated
    // letters, several fonts, sizes and weights, two lines.
    void textsLayOutWithTheSameGlyphs()
    {
        for (const wchar_t* size : {L"13px", L"22px"}) {
            for (const wchar_t* weight : {L"regular", L"bold"}) {
                CSVGElementTextContent* c = run(doc.get(), L"Label 10 aaa\nsecond line", {{L"font-size", size}});
                c->setAttribute(L"font-family", family().toStdWString(), false);
                c->setAttribute(L"font-style", weight, false);
                c->resetTextPath(12.3f, 45.67f);
                compareWithAddText(c);
            }
        }
        if (QRawFont::fromFont(QFont(QStringLiteral("DejaVu Serif"))).familyName() == QStringLiteral("DejaVu Serif")) {
            CSVGElementTextContent* c =
                run(doc.get(), L"serif serif", {{L"font-size", L"17px"}, {L"font-family", L"DejaVu Serif"}});
            c->resetTextPath(-3.1f, 7.9f);
            compareWithAddText(c);
        }
        QVERIFY(doc->glyphOutlines()->size() > 0);
    }

    // Kerned pairs met again, in runs of the document and in one without a
    // document (laid out on its own, with Qt's outlines and metrics alone):
    // the same pens, outlines and boxes.
    void kernedPairsAsMeasuredAlone()
    {
        const std::wstring value = L"AVAV To Wa AVAV\nWaTo LT";
        for (const wchar_t* family : {L"DejaVu Sans", L"DejaVu Serif"}) {
            CSVGElementTextContent alone(nullptr);
            CSVGElementTextContent* inDocument = run(doc.get(), value);
            for (CSVGElementTextContent* c : {&alone, inDocument}) {
                c->setAttribute(L"font-size", L"31px", false);
                c->setAttribute(L"font-family", family, false);
                c->setNodeValue(value, false);
                c->resetTextPath(3.3f, 4.4f);
            }
            QCOMPARE(inDocument->getGlyphOrigins(), alone.getGlyphOrigins());
            QCOMPARE(inDocument->getLineWidths(), alone.getLineWidths());
            const QMap<int, QPainterPath> glyphs = inDocument->getBasePaths();
            QCOMPARE(glyphs.keys(), alone.getBasePaths().keys());
            for (auto it = glyphs.constBegin(); it != glyphs.constEnd(); ++it)
                QVERIFY(sameOutline(it.value(), alone.getBasePaths().value(it.key())));
        }
    }

    // Another font, size or weight of a text gives its outline, not the one
    // made for the font before.
    void aFontChangeGivesTheNewOutline()
    {
        CSVGElementTextContent* c = run(doc.get(), L"ab", {{L"font-size", L"20px"}});
        c->setAttribute(L"font-family", family().toStdWString(), false);
        c->resetTextPath(5, 5);
        compareWithAddText(c);
        const QPainterPath before = c->getBasePaths().value(1);
        for (const auto& change : {std::make_pair(L"font-size", L"31px"), std::make_pair(L"font-style", L"bold"),
                                   std::make_pair(L"font-family", L"DejaVu Serif")}) {
            c->setAttribute(change.first, change.second, true);
            c->resetTextPath(5, 5);
            compareWithAddText(c);
            QVERIFY(!sameOutline(c->getBasePaths().value(1), before));
        }
    }

    // The outlines kept stay within their bound; those beyond are drawn
    // all the same.
    void boundedAndDrawnBeyond()
    {
        svgtext::GlyphOutlines outlines;
        int made = 0;
        for (int pixels = 6; made <= svgtext::GlyphOutlines::kMaxGlyphs + 200; ++pixels) {
            svgtext::GlyphOutlines::Face& face = outlines.face(pixelFont(pixels));
            for (char c = 'A'; c <= 'z'; ++c, ++made) {
                const QPointF pen(made % 97 + 0.3, pixels);
                QVERIFY(sameOutline(face.outline(QChar(c), pen), drawn(pixelFont(pixels), QChar(c), pen)));
                QVERIFY(outlines.size() <= svgtext::GlyphOutlines::kMaxGlyphs);
            }
        }
    }
};

DORVIK_TEST_MAIN(TestSvgTextGlyphs)
#include "tst_svg_text_glyphs.moc"
