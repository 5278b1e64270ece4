// The canvas text item without its editor: defaults, every setter's limits
// and signals, the default font, fit modes and the wrap width, property-panel
// geometry, handle drags, group scales, display modes, visual bounds, the cut
// path, painting, and bold where the family has no bold face.

#include "TestSupport.h"
#include "TextTestSupport.h"

#include "CanvasText.h"
#include "TestCanvasPaper.h"
#include "TextLayoutInternal.h"

#include <QFontInfo>
#include <QPainter>
#include <QSet>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

struct Fixture {
    Fixture(bool withPaper = true)
    {
        if (withPaper) {
            paper = std::make_unique<CanvasPaper>();
            paper->setSize(QSizeF(4000, 3000));
        }
        item = new CanvasText(paper.get());
        item->setFontFamily(texttest::font().family());
    }
    ~Fixture()
    {
        if (!paper)
            delete item;
    }
    std::unique_ptr<CanvasPaper> paper;
    CanvasText* item = nullptr;
};

// The area a path fills, in pixels of a raster at its own size.
int inkArea(const QPainterPath& path)
{
    const QRect box = path.boundingRect().toAlignedRect().adjusted(-2, -2, 2, 2);
    QImage image(box.size(), QImage::Format_Grayscale8);
    image.fill(0);
    QPainter painter(&image);
    painter.translate(-box.topLeft());
    painter.fillPath(path, Qt::white);
    painter.end();
    int area = 0;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* row = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x)
            area += row[x] >= 128 ? 1 : 0;
    }
    return area;
}

}  // namespace

class TestCanvasText : public QObject {
    Q_OBJECT

private slots:
    void defaults()
    {
        CanvasText item;
        QCOMPARE(item.fontSize(), 34);
        QCOMPARE(item.color(), QColor(Qt::black));
        QCOMPARE(item.outlineColor(), QColor(Qt::white));
        QCOMPARE(item.outlineWidth(), 0.0);
        QVERIFY(item.fillInnerContour());
        QCOMPARE(item.curveValue(), 0.0);
        QCOMPARE(int(item.alignment()), int(Qt::AlignLeft));
        QCOMPARE(item.itemFitType(), CanvasText::ItemAutoFitWidth);
        QCOMPARE(item.itemType(), QStringLiteral("CanvasText"));
        QVERIFY(!item.isEditing());
        // The shipped default font loads; its family is the default family.
        QVERIFY(CanvasText::ensureDefaultFontLoaded());
        QCOMPARE(item.fontFamily(), CanvasText::defaultFontFamily());
        QCOMPARE(item.fontDisplayName(), CanvasText::defaultFontDisplayName());
        QVERIFY(CanvasText::isDefaultCanvasFont(QStringLiteral("HarmonyOS Sans SC")));
        QVERIFY(!CanvasText::isDefaultCanvasFont(QString()));
        QCOMPARE(CanvasText::placeholderText(), QString::fromUtf8("双击输入"));
        // The name shown is that of the font the text is drawn with: the
        // font carried, whose family is not the one "鸿蒙字体" names.
        QCOMPARE(QFontInfo(item.buildRenderFont()).family(), item.fontDisplayName());
        QVERIFY(CanvasText::defaultFontFamily() != QLatin1String("HarmonyOS Sans SC"));
        QCOMPARE(CanvasText::defaultFontDisplayName(), CanvasText::defaultFontFamily());
    }

    void fontSizes_data()
    {
        QTest::addColumn<int>("given");
        QTest::addColumn<int>("stored");
        QTest::newRow("5") << 5 << 6;
        QTest::newRow("6") << 6 << 6;
        QTest::newRow("7") << 7 << 7;
        QTest::newRow("300") << 300 << 240;
    }
    void fontSizes()
    {
        QFETCH(int, given);
        QFETCH(int, stored);
        Fixture f;
        QSignalSpy spy(f.item, &CanvasText::fontSizeChanged);
        f.item->setFontSize(given);
        QCOMPARE(f.item->fontSize(), stored);
        QCOMPARE(spy.count(), 1);
        f.item->setFontSize(given);
        QCOMPARE(spy.count(), 1);
    }

    void spacings_data()
    {
        QTest::addColumn<bool>("letter");
        QTest::addColumn<double>("given");
        QTest::addColumn<double>("stored");
        QTest::newRow("letter 0.0004") << true << 0.0004 << 0.0;
        QTest::newRow("letter -0.0004") << true << -0.0004 << 0.0;
        QTest::newRow("letter 3") << true << 3.0 << 2.0;
        QTest::newRow("letter -0.3") << true << -0.3 << -0.3;
        QTest::newRow("line 0.0004") << false << 0.0004 << 0.0004;
        QTest::newRow("line -5") << false << -5.0 << -1.0;
    }
    void spacings()
    {
        QFETCH(bool, letter);
        QFETCH(double, given);
        QFETCH(double, stored);
        Fixture f;
        QSignalSpy letterSpy(f.item, &CanvasText::letterSpacingChanged);
        QSignalSpy lineSpy(f.item, &CanvasText::lineSpacingChanged);
        if (letter)
            f.item->setLetterSpacing(given);
        else
            f.item->setLineSpacing(given);
        QCOMPARE(letter ? f.item->letterSpacing() : f.item->lineSpacing(), stored);
        QCOMPARE((letter ? letterSpy : lineSpy).count(), stored == 0.0 ? 0 : 1);
    }

    void outlineAndCurve()
    {
        Fixture f;
        QSignalSpy width(f.item, &CanvasText::outlineWidthChanged);
        f.item->setOutlineWidth(-5);
        QCOMPARE(width.count(), 0);
        f.item->setOutlineWidth(250);
        QCOMPARE(f.item->outlineWidth(), 100.0);
        QCOMPARE(width.count(), 1);
        QSignalSpy curve(f.item, &CanvasText::curveValueChanged);
        f.item->setCurveValue(150);
        QCOMPARE(f.item->curveValue(), 100.0);
        f.item->setCurveValueNoRefit(-300);
        QCOMPARE(f.item->curveValue(), -100.0);
        QCOMPARE(curve.count(), 2);
    }

    void fonts()
    {
        Fixture f;
        QSignalSpy family(f.item, &CanvasText::fontFamilyChanged);
        f.item->applyLoadedFont(QString(), QStringLiteral("Name"));
        QCOMPARE(family.count(), 0);
        const QString current = f.item->fontFamily();
        f.item->applyLoadedFont(current, QStringLiteral("Shown name"));
        QCOMPARE(family.count(), 1);
        QCOMPARE(f.item->fontDisplayName(), QStringLiteral("Shown name"));
        // The same family again still clears the loaded display name.
        f.item->setFontFamily(current);
        QCOMPARE(family.count(), 2);
        QCOMPARE(f.item->fontDisplayName(), current);
        f.item->setFontFamily(current);
        QCOMPARE(family.count(), 2);
    }

    void sizeWithoutRefit()
    {
        Fixture f;
        QSignalSpy size(f.item, &CanvasText::fontSizeChanged);
        QSignalSpy fit(f.item, &CanvasText::itemFitTypeChanged);
        f.item->setFontSizeNoRefit(34);
        QCOMPARE(f.item->itemFitType(), CanvasText::ItemFixed);
        QCOMPARE(size.count(), 1);
        QCOMPARE(fit.count(), 1);
    }

    void alignments()
    {
        Fixture f;
        f.item->setAlignment(Qt::AlignRight | Qt::AlignBottom);
        f.item->setHAlign(Qt::AlignHCenter);
        QCOMPARE(int(f.item->alignment()), int(Qt::AlignHCenter | Qt::AlignBottom));
        f.item->setVAlign(Qt::AlignVCenter);
        QCOMPARE(int(f.item->alignment()), int(Qt::AlignHCenter | Qt::AlignVCenter));
        QCOMPARE(f.item->hAlign(), int(Qt::AlignHCenter));
        QCOMPARE(f.item->vAlign(), int(Qt::AlignVCenter));
    }

    // Text from outside the editor is cut to 500 UTF-16 units; a text with
    // a line break of any form cannot be bent.
    void textLimit()
    {
        Fixture f;
        f.item->setText(QString(600, QLatin1Char('x')));
        QCOMPARE(f.item->text().size(), 500);
        QVERIFY(f.item->curveEligible());
        for (const char16_t breakUnit : {u'\n', u'\r', u'\u2028', u'\u2029'}) {
            f.item->setText(QStringLiteral("a") + QChar(breakUnit) + QStringLiteral("b"));
            QVERIFY(!f.item->curveEligible());
        }
    }

    // A short text fits its width; a long line wraps at 50 mm of the paper.
    void autoWidthAndWrap()
    {
        Fixture f;
        f.item->setText(QStringLiteral("A"));
        TextLayoutEngine::LayoutRequest r = f.item->makeLayoutRequest(-1);
        const QSizeF natural = TextLayoutEngine::naturalSize(r);
        QCOMPARE(f.item->width(), std::max(60.0, std::ceil(natural.width() + 15)));
        QVERIFY(f.item->height() >= 24);

        const QString words = QStringLiteral("WWW ").repeated(15).trimmed();
        f.item->setText(words);
        QCOMPARE(f.item->width(), 50 * 11.811023622047244);
        QVERIFY(f.item->isAutoWrapWidth());
        QCOMPARE(f.item->itemFitType(), CanvasText::ItemAutoFitWidth);
        // Without a paper the wrap width uses 11.81 px/mm.
        Fixture bare(false);
        bare.item->setText(words);
        QCOMPARE(bare.item->width(), 50 * 11.81);
        // A tiny text still gets the minimum box.
        bare.item->setText(QStringLiteral("."));
        QCOMPARE(bare.item->width(), 60.0);
        QVERIFY(bare.item->height() >= 24);
    }

    // A wrapped line ends between words only: a word wider than 50 mm widens
    // the box to hold it, katakana words stay whole (テンプレート, ダブルクリック),
    // and so does a word wider than the paper, spaced or not: the box holds
    // it. The placeholder of every language wraps so at the size a new text
    // has.
    void wrappingKeepsWordsWhole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("widerThanThePaper");
        QTest::addColumn<double>("spacing");
        QTest::newRow("German placeholder") << QStringLiteral("Zum Eingeben doppelklicken") << false << 0.0;
        QTest::newRow("Japanese placeholder") << QString::fromUtf8("ダブルクリックして入力") << false << 0.0;
        QTest::newRow("Japanese template") << QString::fromUtf8("テンプレートを選んでください") << false << 0.0;
        QTest::newRow("katakana after kana") << QString::fromUtf8("このテンプレートを使う") << false << 0.0;
        QTest::newRow("Russian placeholder")
            << QString::fromUtf8("Дважды щёлкните, чтобы ввести текст") << false << 0.0;
        QTest::newRow("Italian") << QStringLiteral("Fai doppio clic per scrivere") << false << 0.0;
        QTest::newRow("Arabic") << QString::fromUtf8("انقر نقرًا مزدوجًا للكتابة") << false << 0.0;
        QTest::newRow("Chinese") << QString::fromUtf8("双击输入双击输入双击输入") << false << 0.0;
        QTest::newRow("one word wider than the paper") << QString(60, QLatin1Char('W')) << true << 0.0;
        // Letter spacing widens the words, never breaks them.
        for (const double spacing : {0.3, 1.0, 2.0, -0.4}) {
            const QByteArray at = QByteArray::number(spacing);
            QTest::newRow("German placeholder spaced " + at)
                << QStringLiteral("Zum Eingeben doppelklicken") << false << spacing;
            QTest::newRow("German words spaced " + at)
                << QStringLiteral("Eingeben Eingabe Texteingabe Eingeben") << false << spacing;
            QTest::newRow("Arabic spaced " + at) << QString::fromUtf8("انقر نقرًا مزدوجًا للكتابة") << false << spacing;
        }
    }
    void wrappingKeepsWordsWhole()
    {
        QFETCH(QString, text);
        QFETCH(bool, widerThanThePaper);
        QFETCH(double, spacing);
        Fixture f;
        f.item->setFontFamily(CanvasText::defaultFontFamily());
        f.item->setText(text);
        f.item->setLetterSpacing(spacing);
        // The test paper has no paper width: 100 mm stand in for it.
        const double paperWidth = 100 * 11.811023622047244;
        if (widerThanThePaper)
            QVERIFY(f.item->width() > paperWidth);
        else if (spacing == 0)
            QVERIFY(f.item->width() <= paperWidth);
        TextLayoutEngine::LayoutRequest r = f.item->makeLayoutRequest(-1);
        const TextLayoutEngine::LayoutResult laid = TextLayoutEngine::layout(r);
        QSet<int> lineStarts;
        for (const TextLayoutEngine::GlyphInstance& glyph : laid.glyphs)
            lineStarts.insert(glyph.textStart);
        QVERIFY(!lineStarts.isEmpty());
        for (int start : lineStarts) {
            if (start <= 0)
                continue;
            const QChar before = text.at(start - 1), after = text.at(start);
            QVERIFY2(before.isSpace() || !(before.isLetter() && after.isLetter() && (before.unicode() < 0x3000)),
                     qPrintable(QStringLiteral("\"%1\" breaks at %2").arg(text).arg(start)));
            QVERIFY2(!(TextLayoutInternal::isKatakanaWordPart(before) && TextLayoutInternal::isKatakanaWordPart(after)),
                     qPrintable(QStringLiteral("\"%1\" breaks at %2").arg(text).arg(start)));
        }
        // Nor does a box made narrower by hand or by the width field: the
        // box keeps its widest word.
        f.item->applyLayoutGeometry(f.item->ix(), f.item->iy(), 20, f.item->height(), 0);
        QVERIFY(f.item->width() + 1e-6 >= TextLayoutEngine::widestWordWidth(r) + 14);
        f.item->applyLayoutGeometry(f.item->ix(), f.item->iy(), r.layoutWidth + 14, f.item->height(), 0);
        // The box's own text area breaks the same lines (Qt's wrapping at
        // the box's width).
        QCOMPARE(TextLayoutEngine::wholeWordsWidth(r, r.layoutWidth), r.layoutWidth);
    }

    void propertyPanelGeometry()
    {
        Fixture f;
        f.item->setText(QStringLiteral("Panel text"));
        int commits = 0;
        QObject::connect(f.item, &CanvasItem::geometryCommitted, f.item, [&commits] { ++commits; });
        // Nothing changed: nothing recorded.
        f.item->applyLayoutGeometry(f.item->ix(), f.item->iy(), f.item->width(), f.item->height(), 0);
        QCOMPARE(commits, 0);
        // Only the height: the font follows the height ratio, fixed box.
        const int size = f.item->fontSize();
        f.item->applyLayoutGeometry(f.item->ix(), f.item->iy(), f.item->width(), f.item->height() * 2, 0);
        QCOMPARE(f.item->itemFitType(), CanvasText::ItemFixed);
        QCOMPARE(f.item->fontSize(), size * 2);
        QCOMPARE(commits, 1);
        // Only the width: auto height, the height refits.
        f.item->applyLayoutGeometry(f.item->ix(), f.item->iy(), f.item->width() * 3, f.item->height(), 0);
        QCOMPARE(f.item->itemFitType(), CanvasText::ItemAutoFitHeight);
        QCOMPARE(commits, 2);
        QVERIFY(f.item->height() >= 24);
    }

    // A size change at the wrap width switches back to auto width.
    void autoWidthSwitch()
    {
        Fixture f;
        f.item->setText(QStringLiteral("WWW ").repeated(15).trimmed());
        f.item->setItemFitType(CanvasText::ItemFixed);
        QSignalSpy fit(f.item, &CanvasText::itemFitTypeChanged);
        f.item->setFontSize(30);
        QCOMPARE(f.item->itemFitType(), CanvasText::ItemAutoFitWidth);
        QVERIFY(fit.count() >= 1);
    }

    void groupScales()
    {
        Fixture f;
        f.item->setText(QStringLiteral("Group"));
        f.item->beginGroupScalePreview();
        QCOMPARE(f.item->itemFitType(), CanvasText::ItemFixed);
        f.item->updateGroupScalePreview(0, 0);  // treated as 1
        QCOMPARE(f.item->fontSize(), 34);
        f.item->updateGroupScalePreview(0.001, 0);  // at least 0.01: 6 points
        QCOMPARE(f.item->fontSize(), 6);
        f.item->updateGroupScalePreview(2, 0);
        QCOMPARE(f.item->fontSize(), 68);
        f.item->endGroupScalePreview();
        f.item->applyUniformGroupScaleCentered(100, QPointF(500, 400), 0);
        QCOMPARE(f.item->fontSize(), 240);
        QVERIFY(qAbs(f.item->ix() + f.item->width() / 2 - 500) < 1e-6);
    }

    void displayModes()
    {
        Fixture f;
        f.item->setText(QStringLiteral("Mode"));
        QCOMPARE(f.item->resolveDisplayMode(), CanvasText::PlainText);
        f.item->setLetterSpacing(-0.2);
        QCOMPARE(f.item->resolveDisplayMode(), CanvasText::TrackingFill);
        f.item->setText(QString::fromUtf16(u"Mode \u2605"));
        QCOMPARE(f.item->resolveDisplayMode(), CanvasText::PlainText);
        f.item->setLetterSpacing(0);
        f.item->setOutlineWidth(3);
        QCOMPARE(f.item->resolveDisplayMode(), CanvasText::Outline);
        f.item->setText(QStringLiteral("Mode"));
        f.item->setCurveValue(40);
        QCOMPARE(f.item->resolveDisplayMode(), CanvasText::CurveOutline);
        f.item->setOutlineWidth(0);
        QCOMPARE(f.item->resolveDisplayMode(), CanvasText::CurveFill);
        QVERIFY(f.item->qsgOwnsGlyphsForMode(CanvasText::CurveFill));
        QVERIFY(!f.item->qsgOwnsGlyphsForMode(CanvasText::EditCurvePreview));
        QVERIFY(!f.item->qsgOwnsGlyphsForMode(CanvasText::PlainText));
        // Nothing built yet: the tracking and outline modes are not owned.
        QVERIFY(!f.item->qsgOwnsGlyphsForMode(CanvasText::Outline));
    }

    // Bold draws bold with the shipped default font, which has no bold
    // face: its glyphs are emboldened by a 24th of the size (the cut too),
    // each takes that much more advance, so the box follows, and the text is
    // drawn from those outlines (not by the text area, which would show them
    // regular). Bold off gives the regular glyphs and width back.
    void boldWithoutABoldFace()
    {
        Fixture f;
        f.item->setFontFamily(CanvasText::defaultFontFamily());
        QVERIFY(!CanvasText::familyHasBoldFace(f.item->fontFamily()));
        f.item->setText(QStringLiteral("Hi Z5"));
        const double width = f.item->width();
        const QPainterPath regular = f.item->cutGlyphPath();
        QCOMPARE(f.item->syntheticBoldStrength(), 0.0);
        QCOMPARE(f.item->resolveDisplayMode(), CanvasText::PlainText);

        f.item->setBold(true);
        const double strength = CanvasText::renderPixelSize(34) / 24.0;
        QCOMPARE(f.item->syntheticBoldStrength(), strength);
        QCOMPARE(f.item->buildRenderFont().weight(), int(QFont::Normal));
        const QPainterPath bold = f.item->cutGlyphPath();
        // Five characters, each a strength wider in advance.
        QVERIFY2(f.item->width() >= width + 4 * strength,
                 qPrintable(QStringLiteral("%1 -> %2").arg(width).arg(f.item->width())));
        QVERIFY(bold.boundingRect().width() >= regular.boundingRect().width() + 4 * strength);
        QVERIFY(bold.boundingRect().height() >= regular.boundingRect().height() + strength * 0.9);
        const int before = inkArea(regular);
        const int after = inkArea(bold);
        QVERIFY2(after > before * 1.25, qPrintable(QStringLiteral("ink %1 -> %2").arg(before).arg(after)));
        // The glyphs' left edge and baseline stay: the growth goes right and up.
        QVERIFY(qAbs(bold.boundingRect().left() - regular.boundingRect().left()) < 1);
        QVERIFY(qAbs(bold.boundingRect().bottom() - regular.boundingRect().bottom()) < 1);
        QCOMPARE(f.item->resolveDisplayMode(), CanvasText::TrackingFill);
        for (const TextLayoutEngine::GlyphInstance& glyph : f.item->layoutResult(-1).glyphs)
            QCOMPARE(glyph.embolden, strength);

        f.item->setBold(false);
        QCOMPARE(f.item->width(), width);
        QCOMPARE(f.item->cutGlyphPath().boundingRect(), regular.boundingRect());
        QCOMPARE(f.item->resolveDisplayMode(), CanvasText::PlainText);
    }

    // A family with a bold face uses it, without emboldening.
    void boldWithABoldFace()
    {
        const QString family = texttest::font().family();
        if (!CanvasText::familyHasBoldFace(family))
            QSKIP("the test font's family has no bold face on this machine");
        Fixture f;
        f.item->setText(QStringLiteral("Hi Z5"));
        f.item->setBold(true);
        QCOMPARE(f.item->syntheticBoldStrength(), 0.0);
        QCOMPARE(f.item->buildRenderFont().weight(), int(QFont::Bold));
        QCOMPARE(f.item->resolveDisplayMode(), CanvasText::PlainText);
    }

    void visualBoundsAndCutPath()
    {
        Fixture f;
        f.item->setText(QStringLiteral("Bounds"));
        QCOMPARE(f.item->visualBounds(), QRectF(0, 0, f.item->width(), f.item->height()));
        f.item->setOutlineWidth(5);
        const QRectF grown = f.item->visualBounds();
        QVERIFY(grown.contains(QRectF(0, 0, f.item->width(), f.item->height())));
        QVERIFY(!f.item->cutGlyphPath().isEmpty());
        f.item->setText(QString());
        QVERIFY(f.item->cutGlyphPath().isEmpty());
        // Overlapping letters of negative spacing are one contour in the cut.
        f.item->setText(QStringLiteral("oo"));
        f.item->setLetterSpacing(-0.6);
        const QPainterPath cut = f.item->cutGlyphPath();
        QVERIFY(!cut.isEmpty());
        QCOMPARE(cut.toSubpathPolygons().size() <= 4, true);
    }

    // Straight outlined text with filled inner contours paints the underlay
    // (the counter of an "O" in the outline colour); on an arc the pen
    // stroke leaves the counter clear.
    void paintUnderlayVersusStroke()
    {
        Fixture f;
        f.item->setText(QStringLiteral("O"));
        f.item->setFontSize(120);
        f.item->setColor(Qt::black);
        f.item->setOutlineColor(QColor(255, 0, 0));
        f.item->setOutlineWidth(4);
        auto render = [&] {
            QImage image(int(f.item->width()) + 40, int(f.item->height()) + 40, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            f.item->paint(&painter);
            return image;
        };
        const TextLayoutEngine::LayoutResult r = f.item->layoutResult(-1);
        const QPointF counter = r.bounds.center() + f.item->textContentOrigin();
        QImage straight = render();
        QCOMPARE(straight.pixelColor(counter.toPoint()), QColor(255, 0, 0));
        f.item->setCurveValue(30);
        const TextLayoutEngine::LayoutResult bent = f.item->layoutResult(-1);
        QVERIFY(bent.curved);
        QImage curved = render();
        const QPointF bentCounter = bent.path.boundingRect().center() + f.item->textContentOrigin();
        QCOMPARE(qAlpha(curved.pixel(bentCounter.toPoint())), 0);
    }

    // Colour clusters are painted between the plain glyphs in text order.
    void paintColourOrder()
    {
        Fixture f;
        f.item->setText(QString::fromUtf16(u"a\u2605b"));
        f.item->setColor(QColor(0, 0, 255));
        QImage image(int(f.item->width()) + 10, int(f.item->height()) + 10, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            f.item->paint(&painter);
        }
        const TextLayoutEngine::LayoutResult r = f.item->layoutResult(-1);
        QCOMPARE(r.colorGlyphs.size(), 1);
        const QPointF star = r.colorGlyphs.first().bounds.center() + f.item->textContentOrigin();
        // The colour glyph is drawn from its own image (the test font draws it
        // black), not in the text colour.
        const QColor c = image.pixelColor(star.toPoint());
        QVERIFY2(c.alpha() > 0 && c.blue() < 100, qPrintable(c.name(QColor::HexArgb)));
        // The plain glyphs around it are in the text colour.
        const QRectF b = r.glyphs.last().bounds.translated(f.item->textContentOrigin());
        bool blue = false;
        for (int x = int(b.left()); x < int(b.right()) && !blue; ++x)
            blue = image.pixelColor(x, int(b.center().y())) == QColor(0, 0, 255);
        QVERIFY(blue);
    }
};

DORVIK_TEST_GUI_MAIN(TestCanvasText)
#include "tst_canvas_text.moc"
