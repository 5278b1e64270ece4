// Text layout of the canvas text: paragraphs and line breaks, line spacing,
// ink alignment, vertical alignment, outline merging, glyph and colour
// clusters, bounds, the natural size and the timing log.

#include "TestSupport.h"
#include "TextTestSupport.h"

#include "TextLayoutEngine.h"
#include "TextOutlinePainter.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <QtConcurrent>
#include <QtTest>

#include <algorithm>

using Engine = TextLayoutEngine;

namespace {

// The height of one line of the font with its leading, as the engine lays
// it out.
double lineHeight(const QFont& font, const QString& text = QStringLiteral("A"))
{
    QTextLayout layout(text, font, nullptr);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLeadingIncluded(true);
    line.setLineWidth(100000);
    layout.endLayout();
    return line.height();
}

QRectF inkOf(const QVector<Engine::GlyphInstance>& glyphs)
{
    QRectF ink;
    for (const auto& g : glyphs)
        ink = ink | g.bounds;
    return ink;
}

}  // namespace

class TestTextLayoutEngine : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(!texttest::font().family().isEmpty(), "the test font did not load"); }

    // The first layout of the process writes a sample line with every field,
    // even for empty text.
    void firstCallLogsASample()
    {
        texttest::LogCapture log;
        Engine::LayoutRequest r = texttest::request(QString());
        r.letterSpacing = 0.25;
        const Engine::LayoutResult result = Engine::layout(r);
        const QStringList samples = log.linesStartingWith(QStringLiteral("[TextLayoutPerf] sample total="));
        QCOMPARE(samples.size(), 1);
        const QString line = samples.first();
        QCOMPARE(texttest::field(line, QStringLiteral("glyphs")), QStringLiteral("0"));
        QCOMPARE(texttest::field(line, QStringLiteral("lines")), QStringLiteral("0"));
        QCOMPARE(texttest::field(line, QStringLiteral("textLen")), QStringLiteral("0"));
        QCOMPARE(texttest::field(line, QStringLiteral("letter")), QStringLiteral("0.25"));
        QCOMPARE(texttest::field(line, QStringLiteral("resolve")), QStringLiteral("true"));
        QCOMPARE(texttest::field(line, QStringLiteral("buildPath")), QStringLiteral("true"));
        QCOMPARE(texttest::field(line, QStringLiteral("layoutW")), QStringLiteral("1000"));
        QVERIFY(texttest::field(line, QStringLiteral("qtext")).endsWith(QLatin1String("ms")));
        QVERIFY(texttest::field(line, QStringLiteral("thread")).startsWith(QLatin1String("0x")));
        for (const char* name :
             {"glyphRuns", "pathForGlyph", "glyphPath", "union", "bounds", "curve", "paragraphs", "glyphRunCalls",
              "pathCalls", "fallbackAddText", "unionOps", "addOps", "line", "outline"})
            QVERIFY2(!texttest::field(line, QLatin1String(name)).isEmpty(), name);
        // The empty result still carries its request-derived numbers.
        QVERIFY(result.path.isEmpty() && result.glyphs.isEmpty());
        QCOMPARE(result.textHeight, 0.0);
        QCOMPARE(result.bounds, QRectF(0, 0, 0, 0));
        QCOMPARE(result.lineHeightPercent, 100.0);
        QCOMPARE(result.layoutWidth, 1000.0);
        QVERIFY(result.pathBuilt);
    }

    void outlineBounds_data()
    {
        QTest::addColumn<QRectF>("pathRect");
        QTest::addColumn<double>("width");
        QTest::addColumn<QRectF>("expected");
        QTest::newRow("grown") << QRectF(10, 20, 100, 40) << 3.0 << QRectF(7, 17, 106, 46);
        QTest::newRow("negative width") << QRectF(10, 20, 100, 40) << -2.0 << QRectF(10, 20, 100, 40);
        QTest::newRow("empty path") << QRectF() << 3.0 << QRectF(0, 0, 0, 0);
    }
    void outlineBounds()
    {
        QFETCH(QRectF, pathRect);
        QFETCH(double, width);
        QFETCH(QRectF, expected);
        QPainterPath path;
        if (!pathRect.isNull())
            path.addRect(pathRect);
        QCOMPARE(TextOutlinePainter::outlineBounds(path, width), expected);
    }

    void nothingToLayOut_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("width");
        QTest::newRow("empty text") << QString() << 100.0;
        QTest::newRow("zero width") << QStringLiteral("AB") << 0.0;
        QTest::newRow("negative width") << QStringLiteral("AB") << -5.0;
    }
    void nothingToLayOut()
    {
        QFETCH(QString, text);
        QFETCH(double, width);
        Engine::LayoutRequest r = texttest::request(text, width);
        r.lineSpacing = 0.5;
        r.buildPath = false;
        const Engine::LayoutResult result = Engine::layout(r);
        QVERIFY(result.path.isEmpty() && result.straightPath.isEmpty() && result.underlinePath.isEmpty());
        QVERIFY(result.glyphs.isEmpty() && result.colorGlyphs.isEmpty());
        QCOMPARE(result.textHeight, 0.0);
        QCOMPARE(result.bounds, QRectF(0, 0, 0, 0));
        QCOMPARE(result.lineHeightPercent, 150.0);
        QCOMPARE(result.layoutWidth, std::max(1.0, width));
        QVERIFY(!result.pathBuilt);
    }

    // Every line break form gives two paragraphs; the second one's glyph
    // starts at unit 2 of the normalised text; a bent request stays straight.
    void lineBreaks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("CR LF") << QStringLiteral("A\r\nB");
        QTest::newRow("CR") << QStringLiteral("A\rB");
        QTest::newRow("U+2028") << QString::fromUtf16(u"A\u2028B");
        QTest::newRow("U+2029") << QString::fromUtf16(u"A\u2029B");
        QTest::newRow("LF") << QStringLiteral("A\nB");
    }
    void lineBreaks()
    {
        QFETCH(QString, text);
        for (bool buildPath : {true, false}) {
            Engine::LayoutRequest r = texttest::request(text);
            r.buildPath = buildPath;
            const Engine::LayoutResult result = Engine::layout(r);
            const Engine::LayoutPerfStats stats = Engine::lastLayoutStats();
            QCOMPARE(stats.paragraphs, 2u);
            QCOMPARE(stats.lines, 2u);
            QCOMPARE(result.glyphs.size(), 2);
            QCOMPARE(result.glyphs.at(0).textStart, 0);
            QCOMPARE(result.glyphs.at(0).textLength, 1);
            QCOMPARE(result.glyphs.at(1).textStart, 2);
            QCOMPARE(result.glyphs.at(1).textLength, 1);
            QVERIFY(result.glyphs.at(1).position.y() > result.glyphs.at(0).position.y());
            r.curveValue = 60;
            QVERIFY(!Engine::layout(r).curved);
        }
    }

    // Line tops advance by (1 + lineSpacing) × the line height; an empty
    // paragraph advances by (1 + lineSpacing) × the metrics' height; the
    // text height ends at the last line's own bottom.
    void lineSpacing_data()
    {
        QTest::addColumn<double>("spacing");
        QTest::newRow("0") << 0.0;
        QTest::newRow("0.5") << 0.5;
        QTest::newRow("-0.3") << -0.3;
    }
    void lineSpacing()
    {
        QFETCH(double, spacing);
        const QFont font = texttest::font();
        const double h = lineHeight(font);
        const double empty = QFontMetricsF(font).height();

        Engine::LayoutRequest twoLines = texttest::request(QStringLiteral("A A"), 30);  // wraps at the space
        twoLines.lineSpacing = spacing;
        twoLines.buildPath = false;
        const Engine::LayoutResult wrapped = Engine::layout(twoLines);
        QCOMPARE(Engine::lastLayoutStats().paragraphs, 1u);
        QCOMPARE(Engine::lastLayoutStats().lines, 2u);
        QCOMPARE(wrapped.glyphs.size(), 2);
        // Text layout positions are whole 64ths of a pixel.
        const double fixed = 1.0 / 32;
        QVERIFY(qAbs(wrapped.glyphs.at(1).position.y() - wrapped.glyphs.at(0).position.y() - (1 + spacing) * h)
                < fixed);
        QVERIFY(qAbs(wrapped.textHeight - ((1 + spacing) * h + h)) < fixed);
        QCOMPARE(wrapped.contentHeight, wrapped.textHeight);

        Engine::LayoutRequest gap = texttest::request(QStringLiteral("A\n\nB"));
        gap.lineSpacing = spacing;
        const Engine::LayoutResult withGap = Engine::layout(gap);
        QCOMPARE(Engine::lastLayoutStats().paragraphs, 3u);
        QCOMPARE(withGap.glyphs.size(), 2);
        QCOMPARE(withGap.glyphs.at(1).textStart, 3);
        QVERIFY(qAbs(withGap.glyphs.at(1).position.y() - withGap.glyphs.at(0).position.y()
                     - ((1 + spacing) * h + (1 + spacing) * empty))
                < 2 * fixed);

        // A closing line break ends the text with one empty line.
        Engine::LayoutRequest trailing = texttest::request(QStringLiteral("A\n"));
        trailing.lineSpacing = spacing;
        QVERIFY(qAbs(Engine::layout(trailing).textHeight - ((1 + spacing) * h + empty)) < fixed);
    }

    // Ink alignment: a line ends at the box edge with its visible ink.
    void inkAlignment_data()
    {
        QTest::addColumn<int>("alignment");
        QTest::newRow("left") << int(Qt::AlignLeft);
        QTest::newRow("right") << int(Qt::AlignRight);
        QTest::newRow("centre") << int(Qt::AlignHCenter);
        QTest::newRow("right wins over centre") << int(Qt::AlignRight | Qt::AlignHCenter);
    }
    void inkAlignment()
    {
        QFETCH(int, alignment);
        const double W = 500;
        for (bool buildPath : {true, false}) {
            Engine::LayoutRequest r = texttest::request(QStringLiteral("oxo"), W);
            r.alignment = alignment;
            r.buildPath = buildPath;
            const QRectF ink = inkOf(Engine::layout(r).glyphs);
            if (alignment & Qt::AlignRight)
                QVERIFY2(qAbs(ink.right() - W) < 1e-6, qPrintable(QString::number(ink.right())));
            else if (alignment & Qt::AlignHCenter)
                QVERIFY(qAbs(ink.center().x() - W / 2) < 1e-6);
            else
                QVERIFY(qAbs(ink.left()) < 1e-6);

            // Without ink alignment the line breaker's position by advance
            // stays: the "o"'s side bearing keeps the ink off the edge.
            r.alignByInkBounds = false;
            const QRectF byAdvance = inkOf(Engine::layout(r).glyphs);
            if (alignment & Qt::AlignRight)
                QVERIFY(byAdvance.right() < W - 0.5);
            else if (!(alignment & Qt::AlignHCenter))
                QVERIFY(byAdvance.left() > 0.5);
        }
    }

    // Vertical alignment moves everything down only.
    void verticalAlignment_data()
    {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<double>("extra");  // box height minus text height
        QTest::addColumn<double>("shift");
        QTest::newRow("centre") << int(Qt::AlignVCenter) << 60.0 << 30.0;
        QTest::newRow("bottom") << int(Qt::AlignBottom) << 60.0 << 60.0;
        QTest::newRow("top") << int(Qt::AlignTop) << 60.0 << 0.0;
        QTest::newRow("centre wins over bottom") << int(Qt::AlignVCenter | Qt::AlignBottom) << 60.0 << 30.0;
        QTest::newRow("taller text, centre") << int(Qt::AlignVCenter) << -100.0 << 0.0;
        QTest::newRow("taller text, bottom") << int(Qt::AlignBottom) << -100.0 << 0.0;
    }
    void verticalAlignment()
    {
        QFETCH(int, alignment);
        QFETCH(double, extra);
        QFETCH(double, shift);
        Engine::LayoutRequest base = texttest::request(QStringLiteral("Hi"));
        base.underline = true;
        const Engine::LayoutResult top = Engine::layout(base);
        Engine::LayoutRequest r = base;
        r.alignment = alignment;
        r.layoutHeight = top.contentHeight + extra;
        const Engine::LayoutResult moved = Engine::layout(r);
        QVERIFY(qAbs(moved.path.boundingRect().top() - top.path.boundingRect().top() - shift) < 1e-6);
        QVERIFY(qAbs(moved.underlinePath.boundingRect().top() - top.underlinePath.boundingRect().top() - shift) < 1e-6);
        QVERIFY(qAbs(moved.glyphs.first().position.y() - top.glyphs.first().position.y() - shift) < 1e-6);
        QVERIFY(qAbs(moved.glyphs.first().bounds.y() - top.glyphs.first().bounds.y() - shift) < 1e-6);
        QCOMPARE(moved.textHeight, top.textHeight);
        QCOMPARE(moved.contentHeight, top.contentHeight);
    }

    // Outlines are united only when asked and spacing is negative; the first
    // piece into an empty path counts as neither.
    void mergeRules_data()
    {
        QTest::addColumn<double>("letter");
        QTest::addColumn<double>("line");
        QTest::addColumn<bool>("resolve");
        QTest::addColumn<bool>("unions");
        QTest::newRow("negative letter, resolve") << -0.1 << 0.0 << true << true;
        QTest::newRow("negative letter, no resolve") << -0.1 << 0.0 << false << false;
        QTest::newRow("positive spacing, resolve") << 0.2 << 0.0 << true << false;
        QTest::newRow("negative line, resolve") << 0.0 << -0.2 << true << true;
    }
    void mergeRules()
    {
        QFETCH(double, letter);
        QFETCH(double, line);
        QFETCH(bool, resolve);
        QFETCH(bool, unions);
        Engine::LayoutRequest r = texttest::request(QStringLiteral("AVA\nAVA"));
        r.letterSpacing = letter;
        r.lineSpacing = line;
        r.resolveOverlaps = resolve;
        const Engine::LayoutResult result = Engine::layout(r);
        const Engine::LayoutPerfStats stats = Engine::lastLayoutStats();
        QVERIFY(!result.straightPath.isEmpty());
        QCOMPARE(stats.pathCalls, 6u);
        if (unions && letter < 0) {
            // Every merge into a non-empty path unites: 2 per line of glyphs
            // and 1 for the second paragraph.
            QCOMPARE(stats.unionOps, 5u);
            QCOMPARE(stats.addOps, 0u);
        } else if (unions) {
            // Only lines and paragraphs unite; glyphs of a line append.
            QCOMPARE(stats.unionOps, 1u);
            QCOMPARE(stats.addOps, 4u);
        } else {
            QCOMPARE(stats.unionOps, 0u);
            QCOMPARE(stats.addOps, 5u);
        }
    }

    void emojiCodePoints_data()
    {
        QTest::addColumn<uint>("codePoint");
        QTest::addColumn<bool>("emoji");
        QTest::newRow("U+2300") << 0x2300u << true;
        QTest::newRow("U+23FF") << 0x23FFu << true;
        QTest::newRow("U+2400") << 0x2400u << false;
        QTest::newRow("U+2B50") << 0x2B50u << true;
        QTest::newRow("U+2600") << 0x2600u << true;
        QTest::newRow("U+27BF") << 0x27BFu << true;
        QTest::newRow("U+27C0") << 0x27C0u << false;
        QTest::newRow("U+1F000") << 0x1F000u << true;
        QTest::newRow("U+1F600") << 0x1F600u << true;
        QTest::newRow("U+1FAFF") << 0x1FAFFu << true;
        QTest::newRow("U+1FB00") << 0x1FB00u << false;
        QTest::newRow("copyright") << 0xA9u << true;
        QTest::newRow("registered") << 0xAEu << true;
        QTest::newRow("trade mark") << 0x2122u << true;
        QTest::newRow("information") << 0x2139u << true;
        QTest::newRow("wavy dash") << 0x3030u << true;
        QTest::newRow("part alternation") << 0x303Du << true;
        QTest::newRow("circled congratulation") << 0x3297u << true;
        QTest::newRow("circled secret") << 0x3299u << true;
        QTest::newRow("keycap is not an emoji code point") << 0x20E3u << false;
        QTest::newRow("letter") << uint('a') << false;
        QTest::newRow("CJK") << 0x4E2Du << false;
    }
    void emojiCodePoints()
    {
        QFETCH(uint, codePoint);
        QFETCH(bool, emoji);
        QCOMPARE(Engine::isEmojiCodePoint(codePoint), emoji);
    }

    void emojiLikeText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("emojiLike");
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("plain") << QStringLiteral("hello") << false;
        QTest::newRow("keycap") << QString::fromUtf16(u"a\u20E3") << true;
        QTest::newRow("star") << QString::fromUtf16(u"x\u2605") << true;
        QTest::newRow("surrogate pair") << QString::fromUtf16(u"a\U0001F600") << true;
        QTest::newRow("unpaired high surrogate") << (QString(QChar(0xD83D)) + QLatin1Char('a')) << false;
        QTest::newRow("lone low surrogate") << QString(QChar(0xDE00)) << false;
        QTest::newRow("variation selector alone") << QString::fromUtf16(u"a\uFE0F") << false;
    }
    void emojiLikeText()
    {
        QFETCH(QString, text);
        QFETCH(bool, emojiLike);
        QCOMPARE(Engine::containsEmojiLikeGlyph(text), emojiLike);
    }

    // On a line with emoji-like code points glyphs carry their grapheme
    // cluster's range, and colour clusters are kept apart with their own.
    void clusters()
    {
        const QString text = QString::fromUtf16(u"e\u0301 1\uFE0F\u20E3 \u2605b");
        for (bool buildPath : {true, false}) {
            Engine::LayoutRequest r = texttest::request(text);
            r.buildPath = buildPath;
            const Engine::LayoutResult result = Engine::layout(r);
            QCOMPARE(result.colorGlyphs.size(), 2);
            QCOMPARE(result.colorGlyphs.at(0).textStart, 3);
            QCOMPARE(result.colorGlyphs.at(0).textLength, 3);
            QCOMPARE(result.colorGlyphs.at(1).textStart, 7);
            QCOMPARE(result.colorGlyphs.at(1).textLength, 1);
            for (const auto& cluster : result.colorGlyphs) {
                QVERIFY(!cluster.runs.isEmpty());
                QVERIFY(cluster.bounds.width() > 0 && cluster.bounds.height() > 0);
                for (const auto& run : cluster.runs)
                    QCOMPARE(run.glyphIndexes.size(), run.positions.size());
            }
            // e + combining acute: one cluster of two units, then "b".
            QVERIFY(!result.glyphs.isEmpty());
            QCOMPARE(result.glyphs.first().textStart, 0);
            QCOMPARE(result.glyphs.first().textLength, 2);
            QCOMPARE(result.glyphs.last().textStart, 8);
            QCOMPARE(result.glyphs.last().textLength, 1);
            for (const auto& g : result.glyphs)
                QVERIFY(g.textStart == 0 || g.textStart == 8);
            // Colour clusters add no contour but widen the bounds.
            const QRectF colour = result.colorGlyphs.at(1).bounds;
            QVERIFY(result.bounds.contains(colour));
            if (buildPath)
                QVERIFY(!result.straightPath.contains(colour.center()));
            // Glyphs and clusters are in text order.
            QVERIFY(result.colorGlyphs.at(0).bounds.left() < colour.left());
        }
    }

    // Without outlines blank glyphs leave no instance; a line of spaces gets
    // its underline from its natural width at x 0.
    void blanksWithoutPaths()
    {
        Engine::LayoutRequest r = texttest::request(QStringLiteral("a b"));
        r.buildPath = false;
        QCOMPARE(Engine::layout(r).glyphs.size(), 2);
        QCOMPARE(Engine::lastLayoutStats().pathCalls, 0u);

        Engine::LayoutRequest spaces = texttest::request(QStringLiteral("   "));
        spaces.buildPath = false;
        spaces.underline = true;
        spaces.alignment = Qt::AlignRight;
        const Engine::LayoutResult result = Engine::layout(spaces);
        QVERIFY(result.glyphs.isEmpty());
        const QRectF bar = result.underlinePath.boundingRect();
        QCOMPARE(bar.left(), 0.0);
        QVERIFY(bar.width() > 0);
        // Nothing drawn: the bounds fall back to the box.
        QCOMPARE(result.bounds, QRectF(0, 0, result.layoutWidth, result.contentHeight));

        // With outlines a line of spaces falls back to the font's text
        // outline (empty as well).
        spaces.buildPath = true;
        Engine::layout(spaces);
        QCOMPARE(Engine::lastLayoutStats().fallbackAddText, 1u);
    }

    // Underline bars span a line's ink.
    void underlineSpansInk()
    {
        Engine::LayoutRequest r = texttest::request(QStringLiteral("Hello"));
        r.underline = true;
        const Engine::LayoutResult result = Engine::layout(r);
        const QRectF bar = result.underlinePath.boundingRect();
        const QRectF ink = inkOf(result.glyphs);
        QVERIFY(qAbs(bar.left() - ink.left()) < 1e-6);
        QVERIFY(qAbs(bar.width() - ink.width()) < 1e-6);
        QVERIFY(bar.top() > result.glyphs.first().position.y());
        QVERIFY(bar.height() >= 1.0);
        r.underline = false;
        QVERIFY(Engine::layout(r).underlinePath.isEmpty());
    }

    // Bounds, natural width and outline bounds of a plain text.
    void boundsAndWidths()
    {
        Engine::LayoutRequest r = texttest::request(QStringLiteral("Wide text"), 1000);
        r.outlineWidth = 4;
        const Engine::LayoutResult result = Engine::layout(r);
        QCOMPARE(result.bounds, result.path.boundingRect());
        QCOMPARE(result.outlineBounds, TextOutlinePainter::outlineBounds(result.path, 4));
        QVERIFY(result.naturalWidth >= result.straightPath.boundingRect().width());
        QVERIFY(result.naturalWidth < 1000);

        // Without outlines the glyph boxes make the bounds, grown by the
        // outline width.
        r.buildPath = false;
        const Engine::LayoutResult boxes = Engine::layout(r);
        QCOMPARE(boxes.bounds, inkOf(boxes.glyphs));
        QCOMPARE(boxes.outlineBounds, boxes.bounds.adjusted(-4, -4, 4, 4));
    }

    void naturalSize()
    {
        // Empty text: the metrics' size of the empty string.
        const QFont font = texttest::font();
        const Engine::LayoutRequest empty = texttest::request(QString());
        QCOMPARE(Engine::naturalSize(empty), QFontMetricsF(font).size(0, QString()));

        // A text that would wrap in its box measures on one line; vertical
        // flags are kept, horizontal ones replaced.
        Engine::LayoutRequest r = texttest::request(QStringLiteral("one two three"), 20);
        r.alignment = Qt::AlignRight | Qt::AlignVCenter;
        r.layoutHeight = 500;
        const QSizeF size = Engine::naturalSize(r);
        Engine::LayoutRequest oneLine = texttest::request(QStringLiteral("one two three"), 100000);
        const Engine::LayoutResult reference = Engine::layout(oneLine);
        QCOMPARE(size.width(), reference.naturalWidth);
        QCOMPARE(size.height(), reference.contentHeight);
        QVERIFY(qFuzzyCompare(size.height(), lineHeight(font)));

        // A bent text measures its drawn extent.
        Engine::LayoutRequest bent = texttest::request(QStringLiteral("curved text"), 20);
        bent.curveValue = 60;
        const QSizeF bentSize = Engine::naturalSize(bent);
        Engine::LayoutRequest bentWide = bent;
        bentWide.layoutWidth = 100000;
        const Engine::LayoutResult bentResult = Engine::layout(bentWide);
        QVERIFY(bentResult.curved);
        QVERIFY(bentSize.height() >= bentResult.bounds.height());
        QVERIFY(bentSize.height() > lineHeight(font));
    }

    void outlineInput()
    {
        Engine::LayoutRequest r = texttest::request(QStringLiteral("in"), 0.25);
        r.layoutHeight = 33;
        r.lineSpacing = 0.4;
        r.alignment = Qt::AlignHCenter | Qt::AlignBottom;
        r.wrapMode = 3;
        r.resolveOverlaps = false;
        r.curveValue = 20;
        const TextOutlinePainter::LayoutInput input = Engine::toOutlineLayoutInput(r);
        QCOMPARE(input.text, r.text);
        QCOMPARE(input.font, r.font);
        QCOMPARE(input.layoutWidth, 1.0);
        QCOMPARE(input.layoutHeight, 33.0);
        QCOMPARE(input.lineSpacing, 0.4);
        QCOMPARE(input.alignment, int(Qt::AlignHCenter | Qt::AlignBottom));
        QCOMPARE(input.wrapMode, 3);
        QCOMPARE(input.resolveOverlaps, false);
        r.layoutWidth = 250;
        QCOMPARE(Engine::toOutlineLayoutInput(r).layoutWidth, 250.0);
    }

    // Layouts on several threads at once give the single-thread results and
    // keep their statistics apart.
    // Letter spacing parts clusters where the script allows it and leaves
    // joined letters joined: an Arabic word keeps its shaped forms
    // and their places, a Latin word and the blanks between joined words
    // take the spacing, whichever the sign.
    void letterSpacingKeepsJoins_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("joined");
        QTest::newRow("Arabic word") << QString::fromUtf8("بالكتابة") << true;
        QTest::newRow("Arabic word with marks") << QString::fromUtf8("نقرًا") << true;
        QTest::newRow("Arabic with tatweel") << QString::fromUtf8("كـتـب") << true;
        QTest::newRow("Latin word") << QStringLiteral("Eingeben") << false;
        QTest::newRow("Arabic words") << QString::fromUtf8("انقر نقرًا") << false;
    }
    void letterSpacingKeepsJoins()
    {
        QFETCH(QString, text);
        QFETCH(bool, joined);
        auto laidOut = [&](double spacing) {
            Engine::LayoutRequest r = texttest::request(text, 100000);
            if (spacing != 0)
                r.font.setLetterSpacing(QFont::PercentageSpacing, (spacing + 1) * 100);
            r.letterSpacing = spacing;
            // The glyphs left to right (the runs' own order may differ).
            Engine::LayoutResult laid = Engine::layout(r);
            std::sort(laid.glyphs.begin(), laid.glyphs.end(),
                      [](const Engine::GlyphInstance& a, const Engine::GlyphInstance& b) {
                          return a.position.x() < b.position.x();
                      });
            return laid;
        };
        const Engine::LayoutResult plain = laidOut(0);
        QVERIFY(!plain.glyphs.isEmpty());
        for (const double spacing : {0.5, 1.0, 2.0, -0.3}) {
            const Engine::LayoutResult spaced = laidOut(spacing);
            QCOMPARE(spaced.glyphs.size(), plain.glyphs.size());
            double moved = 0;
            for (int i = 0; i < plain.glyphs.size(); ++i) {
                QCOMPARE(spaced.glyphs[i].glyphIndex, plain.glyphs[i].glyphIndex);
                const double d = (spaced.glyphs[i].position - spaced.glyphs[0].position).x()
                                 - (plain.glyphs[i].position - plain.glyphs[0].position).x();
                moved = std::max(moved, std::abs(d));
            }
            const QString where = QStringLiteral("spacing %1: glyphs moved by up to %2 px").arg(spacing).arg(moved);
            if (joined)
                QVERIFY2(moved < 0.01, qPrintable(where));
            else
                QVERIFY2(moved > 1, qPrintable(where));
            // The cut outline is laid out the same way.
            QCOMPARE(spaced.path.boundingRect().width() < plain.path.boundingRect().width() + 0.01,
                     joined || spacing < 0);
        }
    }

    void concurrentLayouts()
    {
        Engine::LayoutRequest r = texttest::request(QStringLiteral("AVA bend\nsecond line"), 300);
        r.letterSpacing = -0.1;
        const Engine::LayoutResult reference = Engine::layout(r);
        const Engine::LayoutPerfStats referenceStats = Engine::lastLayoutStats();
        QVector<int> runs(64);
        const std::function<bool(const int&)> check = [r, reference, referenceStats](const int&) {
            const Engine::LayoutResult result = Engine::layout(r);
            const Engine::LayoutPerfStats stats = Engine::lastLayoutStats();
            return result.glyphs.size() == reference.glyphs.size() && result.bounds == reference.bounds
                   && result.path == reference.path && stats.unionOps == referenceStats.unionOps
                   && stats.pathCalls == referenceStats.pathCalls && stats.lines == referenceStats.lines;
        };
        const QVector<bool> same = QtConcurrent::blockingMapped<QVector<bool>>(runs, check);
        QCOMPARE(same.count(true), runs.size());
    }
};

DORVIK_TEST_GUI_MAIN(TestTextLayoutEngine)
#include "tst_text_layout_engine.moc"
