// Text content runs: font resolution from the used style, the system-font
// glyph layout with the shipped test font, line anchoring, edit boxes and
// their transforms and hit tests.

#include "TestSupport.h"
#include "text_fixtures.h"

#include <QRawFont>

#include <memory>

using namespace textfx;

class TestSvgTextLayout : public QObject {
    Q_OBJECT

    std::unique_ptr<CSVGDocument> doc;
    float savedFactor = 1.0f;

    static QString flagsOf(CSVGElementTextContent* c)
    {
        QStringList set;
        if (c->isRegular())
            set << "regular";
        if (c->isBold())
            set << "bold";
        if (c->isItalic())
            set << "italic";
        if (c->isMedium())
            set << "medium";
        if (c->isBlack())
            set << "black";
        if (c->isMediumItalic())
            set << "mediumItalic";
        if (c->isBoldItalic())
            set << "boldItalic";
        if (c->isBlackItalic())
            set << "blackItalic";
        return set.join(',');
    }

    // The advance the layout gives a character of the test family at 20
    // pixels: the font's own advance.
    static qreal advanceOf(QChar c) { return QFontMetricsF(pixelFont(20)).horizontalAdvance(c); }

    // A run of the test family at 20 pixels laid out at (x, y).
    CSVGElementTextContent* laidOut(const std::wstring& value, float x, float y, Attributes extra = {})
    {
        CSVGElementTextContent* c = run(doc.get(), value, {{L"font-size", L"20px"}});
        c->setAttribute(L"font-family", family().toStdWString(), false);
        for (const auto& a : extra)
            c->setAttribute(a.first, a.second, false);
        c->resetTextPath(x, y);
        return c;
    }

private slots:
    void initTestCase() { QVERIFY2(!family().isEmpty(), "the shipped test font did not load"); }
    void init()
    {
        savedFactor = global.textScaleFactor;
        doc.reset(new CSVGDocument);
    }
    void cleanup()
    {
        doc.reset();
        global.textScaleFactor = savedFactor;
    }

    void newRunDefaults()
    {
        global.textScaleFactor = 1.5f;
        std::unique_ptr<CSVGElementTextContent> c(new CSVGElementTextContent(doc.get()));
        QCOMPARE(c->getNodeType(), static_cast<unsigned short>(94));
        QCOMPARE(ws(c->getTagName()), QStringLiteral("textcontent"));
        QCOMPARE(ws(c->getFontFamily()), QStringLiteral("SimSun"));
        QCOMPARE(ws(c->getTextAnchor()), QStringLiteral("start"));
        QCOMPARE(c->getFontPixelSizeF(), 18.0f);
        QCOMPARE(flagsOf(c.get()), QString());
        QVERIFY(!c->isUnderline());
        QVERIFY(c->GetPaths().isEmpty() && c->getBaseBoundingRects().isEmpty() && c->getCharValueData().isEmpty());
        QCOMPARE(c->GetContentPos(), CSVGPointF(0, 0));
        QVERIFY(c->IsShow());
        QVERIFY(!c->IsShapeInRect(CSVGRectF(-1000, -1000, 5000, 5000)));
        // The factory makes the same class.
        std::unique_ptr<CSVGElement> made(doc->createElement(L"textcontent"));
        QVERIFY(dynamic_cast<CSVGElementTextContent*>(made.get()));
    }

    void fontSize_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<float>("expected");
        // Point factor 1.5 and a previous size of 30.
        QTest::newRow("points") << "24pt" << 36.0f;
        QTest::newRow("points upper case") << "24PT" << 36.0f;
        QTest::newRow("pixels") << "18px" << 18.0f;
        QTest::newRow("pixels upper case") << "18PX" << 18.0f;
        QTest::newRow("bare number") << "18" << 18.0f;
        QTest::newRow("fraction") << "10.9px" << 10.9f;
        QTest::newRow("pt first is not points") << "pt18" << 0.0f;
        QTest::newRow("empty keeps the size") << "" << 30.0f;
        // Sizes from files are held within a range every conversion takes.
        QTest::newRow("beyond the int range") << "3e9" << 10000.0f;
        QTest::newRow("beyond the float range") << "1e39px" << 10000.0f;
        QTest::newRow("points beyond the range") << "3e38pt" << 10000.0f;
        QTest::newRow("negative") << "-12" << 0.0f;
    }
    void fontSize()
    {
        QFETCH(QString, value);
        QFETCH(float, expected);
        global.textScaleFactor = 1.5f;
        CSVGElementTextContent* c = run(doc.get(), L"a", {{L"font-size", L"30"}});
        c->ResetTextFont(L"", 0, 0);
        QCOMPARE(c->getFontPixelSizeF(), 30.0f);
        c->setAttribute(L"font-size", value.toStdWString(), true);
        c->ResetTextFont(L"", 0, 0);
        QVERIFY2(near(c->getFontPixelSizeF(), expected, 1e-4), qPrintable(QString::number(c->getFontPixelSizeF())));
        QCOMPARE(c->GetFontPixelSize(), static_cast<int>(expected));
        // Drawn at the nearest whole pixel size (the font engine takes no
        // fractions), not the one below.
        QCOMPARE(c->layoutFont().pixelSize(), expected >= 1.0f ? static_cast<int>(std::lround(expected)) : -1);
    }

    void fontStyle_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("flags");
        QTest::newRow("italic") << "italic"
                                << "italic";
        QTest::newRow("Bold") << "Bold"
                              << "bold";
        QTest::newRow("regular") << "regular"
                                 << "regular";
        QTest::newRow("MEDIUM") << "MEDIUM"
                                << "medium";
        QTest::newRow("black") << "black"
                               << "black";
        QTest::newRow("MediumItalic") << "MediumItalic"
                                      << "mediumItalic";
        QTest::newRow("BoldItalic") << "BoldItalic"
                                    << "boldItalic";
        QTest::newRow("blackitalic") << "blackitalic"
                                     << "blackItalic";
        QTest::newRow("Bold Italic with a space") << "Bold Italic"
                                                  << "";
        QTest::newRow("unknown") << "oblique"
                                 << "";
    }
    void fontStyle()
    {
        QFETCH(QString, style);
        QFETCH(QString, flags);
        CSVGElementTextContent* c = run(doc.get(), L"a", {{L"font-style", L"bold"}});
        c->ResetTextFont(L"", 0, 0);
        QCOMPARE(flagsOf(c), QStringLiteral("bold"));
        c->setAttribute(L"font-style", style.toStdWString(), true);
        c->ResetTextFont(L"", 0, 0);
        QCOMPARE(flagsOf(c), flags);  // at most one flag, earlier ones cleared
    }

    void familyDecorationAndSpacing()
    {
        CSVGElementTextContent* c = run(doc.get(), L"a",
                                        {{L"text-decoration", L"underline"},
                                         {L"letter-spacing", L"2.5"},
                                         {L"leading", L"4"},
                                         {L"json-font-id", L"f-7"}});
        c->ResetTextFont(L"", 0, 0);
        QVERIFY(c->isUnderline());
        QCOMPARE(c->getFontFamily(), std::wstring());  // no fallback family here
        QCOMPARE(c->getLetterSpacing(), 2.5f);
        QCOMPARE(c->getLeading(), 4.0f);
        QCOMPARE(ws(c->getJsonFontId()), QStringLiteral("f-7"));
        QVERIFY(!c->usesSvgFont());
        // Each line a value names counts; the names are SVG's, in its case.
        c->setAttribute(L"text-decoration", L"overline underline", true);
        c->ResetTextFont(L"", 0, 0);
        QVERIFY(c->isUnderline());
        c->setAttribute(L"text-decoration", L"overline", true);
        c->ResetTextFont(L"", 0, 0);
        QVERIFY(!c->isUnderline());
        c->setAttribute(L"text-decoration", L"Underline", true);
        c->ResetTextFont(L"", 0, 0);
        QVERIFY(!c->isUnderline());
    }

    void layoutFont_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<int>("weight");
        const int normal = QFont().weight();
        QTest::newRow("none") << "" << false << normal;
        QTest::newRow("regular") << "regular" << false << normal;
        QTest::newRow("bold") << "bold" << false << 75;
        QTest::newRow("italic") << "italic" << true << normal;
        QTest::newRow("medium") << "medium" << false << 57;
        QTest::newRow("black") << "black" << false << 87;
        QTest::newRow("mediumitalic") << "mediumitalic" << true << 57;
        QTest::newRow("bolditalic") << "bolditalic" << true << 75;
        QTest::newRow("blackitalic") << "blackitalic" << true << 87;
    }
    void layoutFont()
    {
        QFETCH(QString, style);
        QFETCH(bool, italic);
        QFETCH(int, weight);
        CSVGElementTextContent* c =
            run(doc.get(), L"a",
                {{L"font-size", L"21.7px"}, {L"letter-spacing", L"3"}, {L"text-decoration", L"underline"}});
        c->setAttribute(L"font-family", family().toStdWString(), false);
        if (!style.isEmpty())
            c->setAttribute(L"font-style", style.toStdWString(), false);
        c->ResetTextFont(L"", 0, 0);
        const QFont f = c->layoutFont();
        QCOMPARE(f.family(), family());
        QCOMPARE(f.pixelSize(), 22);
        QCOMPARE(f.italic(), italic);
        QCOMPARE(f.weight(), weight);
        QVERIFY(f.underline());
        QCOMPARE(f.letterSpacingType(), QFont::AbsoluteSpacing);
        QCOMPARE(f.letterSpacing(), 3.0);
        // The box font: the same in points, without letter spacing.
        const QFont b = c->boxFont();
        QVERIFY(near(b.pointSizeF(), 21.7, 1e-4));
        QCOMPARE(b.letterSpacing(), 0.0);
        QCOMPARE(b.italic(), italic);
        QCOMPARE(b.weight(), weight);
    }

    void supportTestReusesOneRawFont()
    {
        CSVGElementTextContent* c = laidOut(L"a", 0, 0);
        const QFont f = c->layoutFont();
        QVERIFY(c->doesFontSupportChar(f, QChar('a')));
        const bool cjk = QRawFont::fromFont(f).supportsCharacter(QChar(0x4E2D));
        QCOMPARE(c->doesFontSupportChar(f, QChar(0x4E2D)), cjk);
        QVERIFY(!cjk);  // the test font has no CJK glyphs
        QVERIFY(c->doesFontSupportChar(f, QChar('z')));
    }

    void formatSpaceStringAndValueFlags()
    {
        CSVGElementTextContent* c = run(doc.get(), L"a\tb\nc\r");
        c->FormatSpaceString();
        QCOMPARE(ws(c->getNodeValue()), QStringLiteral("a bc\r"));
        QCOMPARE(c->GetTextLength(), 5);

        c->setPathHasChanged(false);
        c->setNodeValue(L"xy", false);
        QVERIFY(!c->getPathHasChanged());
        c->setNodeValue(L"xyz", true);
        QVERIFY(c->getPathHasChanged());
        QCOMPARE(ws(c->getNodeValue()), QStringLiteral("xyz"));
        QVERIFY(c->GetPaths().isEmpty());  // not laid out by a value change
    }

    // ---- System-font layout ----------------------------------------------------------

    void emptyValue()
    {
        CSVGElementTextContent* c = laidOut(L"", 40, 60);
        const QFontMetricsF m(pixelFont(20));
        const QMap<int, CSVGRectF> boxes = c->getBaseBoundingRects();
        QCOMPARE(boxes.keys(), QList<int>{0});
        QVERIFY(nearRect(qr(boxes.value(0)), QRectF(0, 0, 0, m.ascent() + m.descent())));
        QCOMPARE(c->getBoundingRects().keys(), QList<int>{0});
        QVERIFY(c->getLineWidths().isEmpty());
        QVERIFY(c->GetOriginalPath().isEmpty());
        QVERIFY(c->GetPaths().isEmpty());
        QCOMPARE(c->GetContentPos(), CSVGPointF(40, 60));
    }

    void twoLines()
    {
        CSVGElementTextContent* c = laidOut(L"a\nb", 10, 20, {{L"leading", L"3"}});
        const QFontMetricsF m(pixelFont(20));
        const qreal asc = m.ascent(), desc = m.descent(), lh = asc + desc;
        const QMap<int, QPointF> origins = c->getGlyphOrigins();
        QCOMPARE(origins.keys(), (QList<int>{1, 2, 3}));
        QVERIFY(near(origins.value(1).x(), 10) && near(origins.value(1).y(), 20 + asc));
        const qreal second = 20 + 2 * asc + desc + 3;
        QVERIFY(near(origins.value(3).x(), 10) && near(origins.value(3).y(), second));
        QVERIFY(near(origins.value(2).y(), second));

        const QMap<int, CSVGRectF> boxes = c->getBaseBoundingRects();
        QCOMPARE(boxes.keys(), (QList<int>{0, 1, 2, 3}));
        QVERIFY(nearRect(qr(boxes.value(0)), QRectF(10, 20, 0, lh)));
        QVERIFY(nearRect(qr(boxes.value(1)), QRectF(10, 20, advanceOf('a'), lh), 1e-3));
        QVERIFY(nearRect(qr(boxes.value(2)), QRectF(10, second - asc, 0, lh)));  // line feed at line 2's start
        QVERIFY(nearRect(qr(boxes.value(3)), QRectF(10, second - asc, advanceOf('b'), lh), 1e-3));
        QCOMPARE(c->getBoundingRects().keys(), boxes.keys());

        // The line feed has no outline; the others hold their glyph.
        QCOMPARE(c->getBasePaths().keys(), (QList<int>{1, 3}));
        QPainterPath b;
        b.addText(QPointF(10, second), pixelFont(20), QStringLiteral("b"));
        QVERIFY(nearRect(c->getBasePaths().value(3).boundingRect(), b.boundingRect(), 0.01));
        QCOMPARE(c->getCharValueData().value(2), QChar(0x0A));
        QCOMPARE(c->getLineWidths().keys(), (QList<int>{1, 2}));
        QVERIFY(!c->GetOriginalPath().isEmpty());
    }

    void lineFeedAtEndsOfTheValue()
    {
        const QFontMetricsF m(pixelFont(20));
        CSVGElementTextContent* last = laidOut(L"ab\n", 10, 20);
        const int width = last->getLineWidths().value(1);
        QVERIFY(width > 0);
        QVERIFY(near(last->getBaseBoundingRects().value(3).x, 10 + width / 2, 1e-4));
        QVERIFY(near(last->getBaseBoundingRects().value(3).y, 20 + m.ascent() + m.descent(), 0.01));
        QCOMPARE(last->getLineWidths().keys(), QList<int>{1});  // a line of only a line feed has no width

        CSVGElementTextContent* first = laidOut(L"\na", 10, 20);
        QVERIFY(!first->getBaseBoundingRects().contains(0));
        QVERIFY(first->getBaseBoundingRects().contains(1));
    }

    // A character no font of the computer has (an unassigned code point);
    // one the test font lacks but another font has is drawn from that one.
    void unsupportedCharacterIsACrossedBox()
    {
        const QFontMetricsF m(pixelFont(20));
        CSVGElementTextContent* c = laidOut(QString(QStringLiteral("a") + QChar(0x0378) + "b").toStdWString(), 0, 0);
        const QMap<int, CSVGRectF> boxes = c->getBaseBoundingRects();
        const qreal penX = boxes.value(1).width;
        const QRectF box(penX, 0, m.averageCharWidth(), m.ascent() + m.descent());
        QVERIFY(nearRect(qr(boxes.value(2)), box));
        QVERIFY(!c->getGlyphOrigins().contains(2));
        QVERIFY(c->getGlyphOrigins().contains(3));
        QVERIFY(near(c->getGlyphOrigins().value(3).x(), penX + m.averageCharWidth()));

        const QPainterPath crossed = c->getBasePaths().value(2);
        QVERIFY(nearRect(crossed.boundingRect(), box));
        // Both diagonals: points on them lie on the outline's segments.
        bool diagonal = false;
        for (int i = 1; i < crossed.elementCount(); ++i) {
            const QPainterPath::Element from = crossed.elementAt(i - 1), to = crossed.elementAt(i);
            if (to.isLineTo() && near(from.x, box.left()) && near(from.y, box.top()) && near(to.x, box.right())
                && near(to.y, box.bottom()))
                diagonal = true;
        }
        QVERIFY(diagonal);
        // The whole-run outline has the box without diagonals.
        QPainterPath glyphs;
        glyphs.addPath(c->getBasePaths().value(1));
        glyphs.addPath(c->getBasePaths().value(3));
        QCOMPARE(c->GetOriginalPath().elementCount(), glyphs.elementCount() + 5);
    }

    void letterSpacingAddsToEveryAdvance()
    {
        CSVGElementTextContent* plain = laidOut(L"ab\nc", 0, 0);
        CSVGElementTextContent* spaced = laidOut(L"ab\nc", 0, 0, {{L"letter-spacing", L"2"}});
        for (int i : {1, 2, 4})
            QVERIFY(near(spaced->getBaseBoundingRects().value(i).width,
                         plain->getBaseBoundingRects().value(i).width + 2, 1e-3));
        QVERIFY(near(spaced->getGlyphOrigins().value(2).x(), plain->getGlyphOrigins().value(2).x() + 2, 1e-3));
        QCOMPARE(spaced->getLineWidths().value(1), plain->getLineWidths().value(1) + 4);
    }

    void lineWidthsAndAnchoredLines()
    {
        CSVGElementTextContent* c = run(doc.get(), L"a\n\nb");
        c->setAttribute(L"font-family", family().toStdWString(), false);
        c->setAttribute(L"font-size", L"20px", false);
        c->ResetTextFont(L"", 0, 0);
        c->CalculateTextAnchor(L"a\n\nb", c->layoutFont());
        QCOMPARE(c->getLineWidths().keys(), (QList<int>{1, 3}));

        // Lines of one and three characters anchored at the end: the short
        // line starts where the long one's right part begins.
        CSVGElementTextContent* end = laidOut(L"abc\nd", 100, 0, {{L"text-anchor", L"end"}});
        const QMap<int, int> widths = end->getLineWidths();
        QCOMPARE(end->getLineAnchorOffsets().value(1), 0);
        QCOMPARE(end->getLineAnchorOffsets().value(2), widths.value(1) - widths.value(2));
        QVERIFY(near(end->getGlyphOrigins().value(5).x(), 100 + widths.value(1) - widths.value(2)));
        QVERIFY(near(end->getGlyphOrigins().value(1).x(), 100));
        QCOMPARE(ws(end->getTextAnchor()), QStringLiteral("end"));

        CSVGElementTextContent* middle = laidOut(L"abc\nd", 100, 0, {{L"text-anchor", L"middle"}});
        QCOMPARE(middle->getLineAnchorOffsets().value(2), (widths.value(1) - widths.value(2)) / 2);
    }

    // ---- Boxes, transforms and hit tests -------------------------------------------------

    void transformTextEditRect_data()
    {
        QTest::addColumn<QTransform>("t");
        QTest::addColumn<QRectF>("expected");
        QTest::newRow("identity") << QTransform() << QRectF(0, 0, 10, 20);
        QTest::newRow("scale 2") << QTransform::fromScale(2, 2) << QRectF(0, 0, 20, 40);
        QTransform turn;
        turn.rotate(90);
        QTest::newRow("rotate 90") << turn << QRectF(-15, -5, 10, 20);
        QTest::newRow("translate") << QTransform::fromTranslate(5, -3) << QRectF(5, -3, 10, 20);
        QTest::newRow("scale x only") << QTransform::fromScale(3, 1) << QRectF(0, 0, 30, 20);
    }
    void transformTextEditRect()
    {
        QFETCH(QTransform, t);
        QFETCH(QRectF, expected);
        const CSVGRectF r = CSVGElementTextContent::transformTextEditRect(CSVGRectF(0, 0, 10, 20), t);
        QVERIFY2(nearRect(qr(r), expected, 1e-4),
                 qPrintable(QString("%1 %2 %3 %4").arg(r.x).arg(r.y).arg(r.width).arg(r.height)));
    }

    void caretIndexUnderAPoint()
    {
        CSVGElementTextContent* c = laidOut(L"abcd", 0, 0);
        const QMap<int, CSVGRectF> boxes = c->getBoundingRects();
        const CSVGRectF b3 = boxes.value(3);
        const float midY = b3.y + b3.height / 2;
        QCOMPARE(c->GetTextBoxIndex(b3.x + b3.width * 0.25f, midY), 2);
        QCOMPARE(c->GetTextBoxIndex(b3.x + b3.width * 0.75f, midY), 3);
        const CSVGRectF b4 = boxes.value(4);
        QCOMPARE(c->GetTextBoxIndex(b4.x + 100, b4.y + 100), 4);  // right of and below the last corner
        QCOMPARE(c->GetTextBoxIndex(-50, midY), -1);
        QCOMPARE(c->GetTextBoxIndex(b3.x + 1, b3.y - 40), -1);

        CSVGElementTextContent* never = run(doc.get(), L"ab");
        QCOMPARE(never->GetTextBoxIndex(0, 0), -1);
    }

    void boxOfOneCharacter()
    {
        CSVGElementTextContent* c = laidOut(L"a\nb", 0, 0);
        QCOMPARE(c->GetTextBox(2).width, 0.0f);
        QVERIFY(c->GetTextBox(1).width > 0);
        QCOMPARE(c->GetTextBox(1), c->getBoundingRects().value(1));
        QCOMPARE(c->GetTextBox(9), CSVGRectF(0, 0, 0, 0));
    }

    void boxOfATextWithItsAnchor()
    {
        CSVGElementTextContent* c = laidOut(L"abcd", 0, 0);
        QPainterPath p;
        p.addText(QPointF(5, 30), c->boxFont(), QStringLiteral("ab"));
        QVERIFY(nearRect(qr(c->GetTextBox(L"ab", 5, 30)), p.boundingRect(), 1e-3));

        c->setAttribute(L"text-anchor", L"end", true);
        QPainterPath whole;
        whole.addText(QPointF(5, 30), c->boxFont(), QStringLiteral("abcd"));
        // A part of the value moves by the whole value's width.
        const CSVGRectF part = c->GetTextBox(L"ab", 5, 30);
        QVERIFY(near(part.x, p.boundingRect().x() - whole.boundingRect().width(), 1e-3));
        QVERIFY(near(part.width, p.boundingRect().width(), 1e-3));
        c->setAttribute(L"text-anchor", L"middle", true);
        QVERIFY(
            near(c->GetTextBox(L"abcd", 5, 30).x, whole.boundingRect().x() - whole.boundingRect().width() / 2, 1e-3));
    }

    void selectionTouchingACaretBox()
    {
        CSVGElementTextContent* c = laidOut(L"a\nb", 10, 0);
        const CSVGRectF lf = c->getBoundingRects().value(2);
        QCOMPARE(lf.width, 0.0f);
        // Left of the line feed's caret line, within line 2 only.
        const CSVGRectF sel(lf.x - 0.4f, lf.y + 2, 0.3f, 3);
        QCOMPARE(c->updateSelectIndex(sel), QList<int>{2});
        const CSVGRectF wide(0, 0, 1000, 1000);
        QCOMPARE(c->updateSelectIndex(wide), (QList<int>{0, 1, 2, 3}));
    }

    void selectionUnderARotatedParent()
    {
        CSVGElementText* t = text(doc.get(), L"ab");
        t->setAttribute(L"font-size", L"20px", false);
        t->resetPath(false);
        auto* c = t->GetTextContentArray().first();
        const CSVGRectF b2 = c->getBoundingRects().value(2);
        const QPointF centre(b2.x, b2.y);
        t->setCenter(centre);
        // Unrotated the selection on box 2's centre finds it.
        const QPointF mid(b2.x + b2.width / 2, b2.y + b2.height / 2);
        const CSVGRectF sel(static_cast<float>(mid.x()) - 0.1f, static_cast<float>(mid.y()) - 0.1f, 0.2f, 0.2f);
        QVERIFY(c->updateSelectIndex(sel).contains(2));
        // Turned by 180 degrees about the box corner the box lies elsewhere.
        t->setRotate(180);
        QVERIFY(!c->updateSelectIndex(sel).contains(2));
        QTransform back;
        back.translate(centre.x(), centre.y());
        back.rotate(-180);
        back.translate(-centre.x(), -centre.y());
        const QPointF moved = back.map(mid);
        const CSVGRectF movedSel(static_cast<float>(moved.x()) - 0.1f, static_cast<float>(moved.y()) - 0.1f, 0.2f,
                                 0.2f);
        QVERIFY(c->updateSelectIndex(movedSel).contains(2));
    }

    void transformsOfBoxesAndOutlines()
    {
        CSVGElementTextContent* c = laidOut(L"ab", 0, 0);
        const QMap<int, CSVGRectF> boxes = c->getBoundingRects();
        const QMap<int, QPainterPath> outlines = c->GetPaths();
        c->updateMat(QTransform());
        QCOMPARE(c->getBoundingRects(), boxes);
        QCOMPARE(c->GetPaths(), outlines);

        c->updateMat(QTransform::fromTranslate(5, 0));
        for (int k : boxes.keys())
            QVERIFY(nearRect(qr(c->getBoundingRects().value(k)), qr(boxes.value(k)).translated(5, 0), 1e-4));
        for (int k : outlines.keys())
            QVERIFY(nearRect(c->GetPaths().value(k).boundingRect(), outlines.value(k).boundingRect().translated(5, 0),
                             1e-4));
        QVERIFY(nearRect(c->GetOriginalPath().boundingRect(),
                         (outlines.value(1).boundingRect() | outlines.value(2).boundingRect()).translated(5, 0), 1e-4));
        QCOMPARE(c->getBasePaths(), outlines);  // the laid-out outlines stay
        QVERIFY(nearRect(qr(c->getBBox()), c->GetOriginalPath().boundingRect(), 1e-3));

        // Boxes for a layout rectangle: from the base boxes, relative to the
        // outlines' corner.
        QPainterPath all;
        all.addPath(outlines.value(1));
        all.addPath(outlines.value(2));
        const QRectF B = all.boundingRect();
        c->updateMatForRect(QTransform::fromScale(2, 2));
        for (int k : c->getBaseBoundingRects().keys()) {
            const CSVGRectF expected = CSVGElementTextContent::transformTextEditRect(c->getBaseBoundingRects().value(k),
                                                                                     QTransform::fromScale(2, 2));
            QVERIFY(nearRect(qr(c->getBoundingRects().value(k)), qr(expected).translated(-B.x(), -B.y()), 1e-4));
        }
        QVERIFY(nearRect(c->GetPaths().value(1).boundingRect(), outlines.value(1).boundingRect().translated(5, 0),
                         1e-4));  // outlines untouched
    }
};

DORVIK_TEST_GUI_MAIN(TestSvgTextLayout)
#include "tst_svg_text_layout.moc"
