// Long texts keep the outline and the glyph layout they had when every glyph
// was united with the outline one after the other and every character asked
// the text layout for its glyphs: the text's outline covers what the union of
// its glyphs covers (Latin, joined Arabic, overlapping italic and script
// faces, combining marks, several lines, shapes whose boxes meet through
// others), and a shaped line hands each character the glyphs, room and
// direction it had (right-to-left scripts, ligatures, marks, characters from
// a fallback font, lines longer than one item of the text layout).

#include "text_fixtures.h"

#include "SVGElementTextShaping.h"
#include "SVGGlyphUnion.h"

#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QRawFont>
#include <QTextLayout>

#include <set>
#include <tuple>

using namespace textfx;

// Named: the tests of this folder are compiled together.
namespace longtext {

bool installed(const QString& family)
{
    return QRawFont::fromFont(QFont(family)).familyName() == family;
}

// The union as the outline was made before: each outline united with all
// before it, in order.
QPainterPath unitedOneByOne(const QList<QPainterPath>& paths)
{
    QPainterPath all;
    for (const QPainterPath& p : paths)
        all += p;
    return all;
}

// The two outlines filled over `frame` in a picture `width` pixels wide (no
// smoothing): the pixels filled in either, and those filled in one but not
// the other further than two pixels from an edge of either (the union
// flattens curves, which moves their edges by a little).
struct Coverage {
    int filled = 0;
    int differing = 0;
};
Coverage compareFilled(const QPainterPath& a, const QPainterPath& b, const QRectF& frame, int width)
{
    const double scale = width / std::max(frame.width(), 1e-9);
    const int height = std::max(1, int(std::ceil(frame.height() * scale)));
    const auto draw = [&](const QPainterPath& path) {
        QImage picture(width, height, QImage::Format_Grayscale8);
        picture.fill(0);
        QPainter painter(&picture);
        painter.scale(scale, scale);
        painter.translate(-frame.topLeft());
        painter.fillPath(path, Qt::white);
        return picture;
    };
    const QImage first = draw(a), second = draw(b);
    const auto uniformAround = [&](const QImage& picture, int x, int y) {
        const uchar value = picture.constScanLine(y)[x];
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const int nx = x + dx, ny = y + dy;
                if (nx >= 0 && ny >= 0 && nx < width && ny < height && picture.constScanLine(ny)[nx] != value)
                    return false;
            }
        return true;
    };
    Coverage c;
    for (int y = 0; y < height; ++y) {
        const uchar* p = first.constScanLine(y);
        const uchar* q = second.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            c.filled += (p[x] || q[x]) ? 1 : 0;
            if (p[x] != q[x] && uniformAround(first, x, y) && uniformAround(second, x, y))
                ++c.differing;
        }
    }
    return c;
}

void verifySameCover(const QPainterPath& outline, const QPainterPath& reference, int width)
{
    const QRectF frame = reference.boundingRect().united(outline.boundingRect()).adjusted(-1, -1, 1, 1);
    const Coverage c = compareFilled(outline, reference, frame, width);
    QVERIFY(c.filled > 0);
    QVERIFY2(c.differing == 0, qPrintable(QStringLiteral("%1 of %2 pixels differ").arg(c.differing).arg(c.filled)));
}

// The glyphs of a laid-out text, as its outline is made of them.
QList<QPainterPath> glyphsOf(CSVGElementText* t)
{
    QList<QPainterPath> glyphs;
    for (CSVGElementTextContent* run : t->GetTextContentArray())
        glyphs += run->GetPaths().values();
    return glyphs;
}

// ---- The shaped line as each character asked the text layout for it --------------

using GlyphKey = std::tuple<QString, QString, qreal, quint32, qint64, qint64>;

// A character's glyphs from the text layout's runs of that character alone
// (their cost grows with the line), its direction from its caret.
svgtext::LaidOutLine characterByCharacter(const QString& line, const QFont& font)
{
    svgtext::LaidOutLine result;
    result.characters.resize(line.size());
    QTextLayout layout(line, font);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine text = layout.createLine();
    text.setLineWidth(1e9);
    layout.endLayout();
    result.width = text.horizontalAdvance();
    const qreal baseline = text.y() + text.ascent();
    const qreal spacing = font.letterSpacingType() == QFont::AbsoluteSpacing ? font.letterSpacing() : 0.0;
    std::set<GlyphKey> taken;
    QVector<bool> bringsGlyphs(line.size(), false);
    for (int i = 0; i < line.size(); ++i) {
        svgtext::LaidOutLine::Character& character = result.characters[i];
        bool spanned = false;
        for (const QGlyphRun& run : layout.glyphRuns(i, 1)) {
            const QRawFont raw = run.rawFont();
            const QVector<quint32> glyphs = run.glyphIndexes();
            const QVector<QPointF> positions = run.positions();
            const QVector<QPointF> advances = raw.advancesForGlyphIndexes(glyphs);
            for (int g = 0; g < glyphs.size() && g < positions.size(); ++g) {
                const GlyphKey key(raw.familyName(), raw.styleName(), raw.pixelSize(), glyphs[g],
                                   std::llround(positions[g].x() * 64), std::llround(positions[g].y() * 64));
                if (!taken.insert(key).second)
                    continue;
                bringsGlyphs[i] = true;
                result.drawn = result.drawn || glyphs[g] != 0;
                const QPointF at(positions[g].x(), positions[g].y() - baseline);
                character.outline.addPath(raw.pathForGlyph(glyphs[g]).translated(at));
                const qreal advance = g < advances.size() ? advances[g].x() : 0.0;
                const qreal right = at.x() + advance + (advance > 0 ? spacing : 0.0);
                character.left = spanned ? std::min(character.left, at.x()) : at.x();
                character.right = spanned ? std::max(character.right, right) : right;
                spanned = true;
            }
        }
    }
    for (int first = 0; first < line.size();) {
        int end = first + 1;
        while (end < line.size() && !bringsGlyphs[end])
            ++end;
        const qreal left = result.characters[first].left;
        const qreal right = std::max(left, result.characters[first].right);
        const qreal lead = text.cursorToX(first, QTextLine::Leading);
        const QChar::Direction d = line.at(first).direction();
        const bool rightToLeft =
            right > left ? std::fabs(lead - right) < std::fabs(lead - left) : d == QChar::DirR || d == QChar::DirAL;
        const qreal share = (right - left) / (end - first);
        for (int k = first; k < end; ++k) {
            svgtext::LaidOutLine::Character& character = result.characters[k];
            character.rightToLeft = rightToLeft;
            character.left = rightToLeft ? right - (k - first + 1) * share : left + (k - first) * share;
            character.right = character.left + share;
        }
        first = end;
    }
    return result;
}

bool sameElements(const QPainterPath& a, const QPainterPath& b)
{
    if (a.elementCount() != b.elementCount())
        return false;
    for (int i = 0; i < a.elementCount(); ++i) {
        const QPainterPath::Element e = a.elementAt(i), f = b.elementAt(i);
        if (e.type != f.type || e.x != f.x || e.y != f.y)
            return false;
    }
    return true;
}

QPainterPath square(qreal x, qreal y, qreal side)
{
    QPainterPath p;
    p.addRect(x, y, side, side);
    return p;
}

QPainterPath ring(qreal cx, qreal cy, qreal outer, qreal inner)
{
    QPainterPath p;
    p.addEllipse(QPointF(cx, cy), outer, outer);
    p.addEllipse(QPointF(cx, cy), inner, inner);
    return p;
}

QString repeated(const QString& words, int count)
{
    QString text;
    while (text.size() < count)
        text += words;
    text.truncate(count);
    return text;
}

// Shapes of a row.
struct Shapes {
    QList<QPainterPath> paths;
};

}  // namespace longtext

Q_DECLARE_METATYPE(longtext::Shapes)

class TestSvgTextLong : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(!family().isEmpty()); }

    // The outline of a laid-out text covers what its glyphs united one by
    // one cover.
    void outlineCoversItsGlyphs_data()
    {
        QTest::addColumn<QString>("fontFamily");
        QTest::addColumn<QString>("markup");  // the text's content: characters, or tspans
        QTest::addColumn<QString>("style");   // "font-style" of the text
        QTest::addColumn<QString>("transform");
        QTest::newRow("Latin, kerned pairs") << "DejaVu Sans" << QStringLiteral("AVA Wave, Dorvik cuts Tj") << ""
                                             << "";
        QTest::newRow("Arabic, joined") << "DejaVu Sans" << QStringLiteral("مرحبا بكم في السلامُ عليكم") << ""
                                        << "";
        QTest::newRow("italic, overlapping") << "DejaVu Sans" << QStringLiteral("ffi fly Wave AVAVA") << "italic"
                                             << "";
        QTest::newRow("script face, flourishes") << "Z003" << QStringLiteral("Handwritten flourishes join") << ""
                                                 << "";
        QTest::newRow("combining marks") << "DejaVu Sans"
                                         << QStringLiteral("e\u0301 a\u0308\u0304 o\u0323\u0302 n\u0303") << ""
                                         << "";
        QTest::newRow("several lines") << "DejaVu Sans"
                                       << QStringLiteral(
                                              "first line<tspan x=\"0\" dy=\"0.9em\">Second gjy</tspan>"
                                              "<tspan x=\"0\" dy=\"0.9em\">مرحبا third</tspan>")
                                       << ""
                                       << "";
        // Placed by a turn (its union follows the glyphs) and by a stretch
        // (united again where the glyphs are).
        QTest::newRow("turned") << "Z003" << QStringLiteral("Turned flourishes, AVA") << ""
                                << "rotate(30 20 20)";
        QTest::newRow("stretched") << "Z003" << QStringLiteral("Stretched flourishes, AVA") << ""
                                   << "matrix(3 0 0.5 2 5 5)";
    }
    void outlineCoversItsGlyphs()
    {
        QFETCH(QString, fontFamily);
        QFETCH(QString, markup);
        QFETCH(QString, style);
        QFETCH(QString, transform);
        if (!longtext::installed(fontFamily))
            QSKIP("the computer has no such font");
        const QString styled = style.isEmpty() ? QString() : QStringLiteral(" font-style=\"%1\"").arg(style);
        const QString svg = QStringLiteral(
                                "<svg xmlns=\"http://www.w3.org/2000/svg\"><text x=\"10\" y=\"40\" "
                                "font-family=\"%1\" font-size=\"40px\"%2>%3</text></svg>")
                                .arg(fontFamily, styled, markup);
        CSVGDocument document;
        document.LoadFromBuff(svg.toStdWString(), QStringLiteral("long"));
        std::vector<CSVGElement*> all;
        document.GetRootSVGElement()->GetAllElementFlat(all, true);
        CSVGElementText* t = nullptr;
        for (CSVGElement* e : all)
            if (!t)
                t = dynamic_cast<CSVGElementText*>(e);
        QVERIFY(t);
        if (!transform.isEmpty()) {
            // Placed again by a transform of its own.
            t->setAttribute(L"transform", transform.toStdWString(), false);
            t->resetPath(true);
            t->resetMatrix(true);
        }
        const QList<QPainterPath> glyphs = longtext::glyphsOf(t);
        QVERIFY(glyphs.size() > 10);
        longtext::verifySameCover(t->GetOriginalPath(), longtext::unitedOneByOne(glyphs), 1600);
    }

    // longtext::Shapes whose boxes meet directly, through others, inside another's
    // hole, or not at all; outlines without area; many random ones of all
    // widths.
    void unionOfShapes_data()
    {
        QTest::addColumn<longtext::Shapes>("shapes");
        QTest::newRow("a chain meeting through its middle")
            << longtext::Shapes{{longtext::square(0, 0, 10), longtext::square(30, 2, 10), longtext::square(8, 1, 24)}};
        QTest::newRow("apart") << longtext::Shapes{
            {longtext::square(0, 0, 10), longtext::square(20, 0, 10), longtext::square(0, 20, 10)}};
        QTest::newRow("a dot in a ring's hole, a bar across the ring") << longtext::Shapes{
            {longtext::ring(50, 50, 40, 30), longtext::square(45, 45, 10), longtext::square(0, 85, 100)}};
        QTest::newRow("spaces among them")
            << longtext::Shapes{{QPainterPath(), longtext::square(0, 0, 10), QPainterPath(QPointF(5, 5)),
                                 longtext::square(5, 5, 10), QPainterPath()}};
        QList<QPainterPath> random;
        QRandomGenerator generator(7);
        for (int i = 0; i < 300; ++i) {
            const qreal w = 1 + generator.bounded(i % 10 == 0 ? 400.0 : 20.0);
            QPainterPath p;
            if (i % 3 == 0)
                p.addEllipse(generator.bounded(500.0), generator.bounded(100.0), w, 2 + generator.bounded(10.0));
            else
                p.addRect(generator.bounded(500.0), generator.bounded(100.0), w, 2 + generator.bounded(10.0));
            random.append(p);
        }
        QTest::newRow("random, long ones among short ones") << longtext::Shapes{random};
    }
    void unionOfShapes()
    {
        QFETCH(longtext::Shapes, shapes);
        longtext::verifySameCover(svgtext::unitedOutlines(shapes.paths), longtext::unitedOneByOne(shapes.paths), 1200);
    }

    // Nothing to unite gives nothing; an outline that is not finite does
    // not stop the union of the others.
    void unionWithoutArea()
    {
        QVERIFY(svgtext::unitedOutlines({}).isEmpty());
        QVERIFY(svgtext::unitedOutlines({QPainterPath(), QPainterPath(QPointF(3, 4))}).isEmpty());
        QPainterPath broken;
        broken.moveTo(qQNaN(), 0);
        broken.lineTo(10, qInf());
        broken.lineTo(0, 10);
        const QPainterPath united =
            svgtext::unitedOutlines({longtext::square(0, 0, 10), broken, longtext::square(40, 0, 10)});
        QVERIFY(united.contains(QPointF(45, 5)));
        QVERIFY(united.contains(QPointF(5, 5)));
    }

    // The union kept with a text's glyphs follows them when they are turned
    // or moved together, and is made again when they change otherwise.
    void unionFollowsItsGlyphs()
    {
        const QList<QPainterPath> glyphs{longtext::ring(20, 20, 15, 8), longtext::square(30, 15, 12),
                                         longtext::square(80, 0, 10)};
        const auto mapped = [](const QList<QPainterPath>& paths, const QTransform& t) {
            QList<QPainterPath> out;
            for (const QPainterPath& p : paths)
                out.append(t.map(p));
            return out;
        };
        svgtext::GlyphUnion kept;
        longtext::verifySameCover(kept.united(glyphs), longtext::unitedOneByOne(glyphs), 800);
        const QTransform turn = QTransform().translate(40, 10).rotate(35);
        const QList<QPainterPath> turned = mapped(glyphs, turn);
        longtext::verifySameCover(kept.united(turned, turn), longtext::unitedOneByOne(turned), 800);
        // Stretched, or claimed to be turned while one glyph went elsewhere.
        const QTransform stretch = QTransform::fromScale(3, 1);
        const QList<QPainterPath> stretched = mapped(turned, stretch);
        longtext::verifySameCover(kept.united(stretched, stretch), longtext::unitedOneByOne(stretched), 800);
        QList<QPainterPath> moved = mapped(stretched, turn);
        moved[2] = longtext::square(-50, -50, 30);
        const QPainterPath united = kept.united(moved, turn);
        longtext::verifySameCover(united, longtext::unitedOneByOne(moved), 800);
        QVERIFY(united.contains(QPointF(-35, -35)));
    }

    // A shaped line hands each character what asking the layout for that
    // character alone gives it.
    void shapedLineAsCharacterByCharacter_data()
    {
        QTest::addColumn<QString>("fontFamily");
        QTest::addColumn<QString>("line");
        QTest::addColumn<qreal>("letterSpacing");
        QTest::newRow("Arabic") << "DejaVu Sans" << QStringLiteral("مرحبا بكم") << 0.0;
        QTest::newRow("Arabic ligature and marks") << "DejaVu Sans" << QStringLiteral("السلامُ عليكم لا إِلَٰهَ") << 0.0;
        QTest::newRow("Arabic, letter spacing") << "DejaVu Sans" << QStringLiteral("مرحبا بكم") << 3.0;
        QTest::newRow("Hebrew with points") << "DejaVu Sans" << QStringLiteral("שָׁלוֹם עוֹלָם") << 0.0;
        QTest::newRow("mixed line") << "DejaVu Sans" << QStringLiteral("Dorvik مرحبا 2026 ok") << 0.0;
        QTest::newRow("joiners") << "DejaVu Sans" << QStringLiteral("ب\u200Cب ب\u200Dب \u202Bab\u202C") << 0.0;
        QTest::newRow("fallback font in the item") << family() << QStringLiteral("ab设计cd שלום") << 0.0;
        QTest::newRow("Arabic in a font without it") << "Nimbus Sans" << QStringLiteral("نص عربي") << 0.0;
        QTest::newRow("beyond one item of the layout")
            << "DejaVu Sans" << longtext::repeated(QStringLiteral("مرحبا بكم في السلامُ عليكم Dorvik 12 "), 5000) << 0.0;
    }
    void shapedLineAsCharacterByCharacter()
    {
        QFETCH(QString, fontFamily);
        QFETCH(QString, line);
        QFETCH(qreal, letterSpacing);
        if (!longtext::installed(fontFamily))
            QSKIP("the computer has no such font");
        QFont font(fontFamily);
        font.setPixelSize(40);
        if (letterSpacing != 0)
            font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
        QVERIFY(svgtext::needsTextLayout(line));
        const svgtext::LaidOutLine laidOut = svgtext::layOutLine(line, font);
        const svgtext::LaidOutLine expected = longtext::characterByCharacter(line, font);
        QCOMPARE(laidOut.width, expected.width);
        QCOMPARE(laidOut.drawn, expected.drawn);
        QCOMPARE(laidOut.characters.size(), line.size());
        for (int i = 0; i < line.size(); ++i) {
            const svgtext::LaidOutLine::Character& got = laidOut.characters.at(i);
            const svgtext::LaidOutLine::Character& want = expected.characters.at(i);
            const QByteArray where =
                QByteArray::number(i) + " (U+" + QByteArray::number(line.at(i).unicode(), 16) + ")";
            QVERIFY2(longtext::sameElements(got.outline, want.outline), where.constData());
            QVERIFY2(got.left == want.left && got.right == want.right, where.constData());
            QVERIFY2(got.rightToLeft == want.rightToLeft, where.constData());
        }
    }
};

DORVIK_TEST_GUI_MAIN(TestSvgTextLong)
#include "tst_svg_text_long.moc"
