// The copies a worker thread gets of a path or a font: equal to the original
// in everything a drawing or a layout reads, sharing no data with it (the
// font's caches looked at through Qt's own records of them), and drawn on a
// worker while this thread draws the original, the same picture.

#include "TestSupport.h"

#include "SharedPaths.h"
#include "ThreadCopy.h"

#include <QFile>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QTextLayout>
#include <QImage>
#include <QPainter>
#include <QtConcurrent>
#include <QtTest>

#include <private/qfont_p.h>
#include <private/qfontengine_p.h>
#include <private/qrawfont_p.h>

namespace {

QFont testFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(40);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    font.setKerning(false);
    font.setItalic(true);
    return font;
}

// The raw font of the glyph run of `text`, laid out in `font`, that draws
// `character` (a fallback font's when `font` has no glyph for it).
QRawFont rawFontFor(const QFont& font, const QString& text, QChar character)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QVector<quint32> glyph = run.rawFont().glyphIndexesForString(QString(character));
        if (glyph.value(0) != 0 && run.glyphIndexes().contains(glyph.value(0)))
            return run.rawFont();
    }
    return QRawFont();
}

QFontEngine* engineOf(const QRawFont& font)
{
    return QRawFontPrivate::get(font)->fontEngine;
}

QImage draw(const QPainterPath& path)
{
    QImage image(240, 120, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::red, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::black);
    painter.drawPath(path);
    return image;
}

}  // namespace

Q_DECLARE_METATYPE(QPainterPath)
Q_DECLARE_METATYPE(QRawFont)

class TestAppbaseThreadCopies : public QObject {
    Q_OBJECT

private slots:
    void pathCopyKeepsEveryElement_data()
    {
        QTest::addColumn<QPainterPath>("path");
        QPainterPath text;
        text.addText(10, 80, testFont(), QStringLiteral("Hi &"));
        QTest::newRow("text") << text;
        QPainterPath open;
        open.moveTo(5, 5);
        open.cubicTo(60, 0, 80, 90, 120, 40);
        open.lineTo(200, 100);
        QTest::newRow("open curve") << open;
        QPainterPath afterClose;
        afterClose.addRect(10, 10, 50, 50);
        afterClose.lineTo(150, 90);  // goes on from the closed rectangle's start
        afterClose.setFillRule(Qt::WindingFill);
        QTest::newRow("line after a closed subpath, winding") << afterClose;
        QTest::newRow("empty") << QPainterPath();
        QPainterPath move;
        move.moveTo(30, 40);
        QTest::newRow("a lone move") << move;
    }
    void pathCopyKeepsEveryElement()
    {
        QFETCH(QPainterPath, path);
        const QPainterPath copy = unsharedPath(path);
        QCOMPARE(copy.fillRule(), path.fillRule());
        QCOMPARE(copy.elementCount(), path.elementCount());
        for (int i = 0; i < path.elementCount(); ++i) {
            QCOMPARE(copy.elementAt(i).type, path.elementAt(i).type);
            QCOMPARE(QPointF(copy.elementAt(i)), QPointF(path.elementAt(i)));
        }
        QCOMPARE(copy.currentPosition(), path.currentPosition());
        QVERIFY(copy == path);
    }

    void fontCopyIsEqualButOwn()
    {
        const QFont font = testFont();
        const QFont copy = unsharedFont(font);
        QVERIFY(copy == font);
        QVERIFY(!copy.isCopyOf(font));
        QCOMPARE(copy.resolve(), font.resolve());
        QCOMPARE(copy.kerning(), false);
        QCOMPARE(copy.letterSpacing(), 1.5);
        const QString text = QStringLiteral("AVAWAY Hello");
        QCOMPARE(QFontMetricsF(copy).horizontalAdvance(text), QFontMetricsF(font).horizontalAdvance(text));
        // A font whose kerning was never set keeps it unresolved, so that it
        // still takes the kerning of the font it is resolved against.
        const QFont plain(QStringLiteral("DejaVu Sans"));
        QCOMPARE(unsharedFont(plain).resolve(), plain.resolve());
    }

    // The copy holds none of the caches Qt fills in a font while it is used:
    // the original, used here, holds engine data of this thread's font cache
    // and a small-caps font; the copy holds neither and leaves the
    // original's as they were. Its first use on a worker takes engine data of
    // that thread's cache and a small-caps font of its own.
    void fontCopyHoldsNoCacheOfTheOriginal()
    {
        QFont font = testFont();
        font.setCapitalization(QFont::SmallCaps);
        const QString text = QStringLiteral("Small Caps AVA");
        const qreal width = QFontMetricsF(font).horizontalAdvance(text);
        const QFontPrivate* original = QFontPrivate::get(font);
        QFontEngineData* engineData = original->engineData;
        const QFontPrivate* smallCaps = original->scFont;
        QVERIFY(engineData);
        QVERIFY(smallCaps);
        const int engineDataUsers = engineData->ref.loadRelaxed();
        const int smallCapsUsers = smallCaps->ref.loadRelaxed();

        const QFont copy = unsharedFont(font);
        const QFontPrivate* own = QFontPrivate::get(copy);
        QVERIFY(own != original);
        QVERIFY(!own->engineData);
        QVERIFY(!own->scFont);
        QCOMPARE(engineData->ref.loadRelaxed(), engineDataUsers);
        QCOMPARE(smallCaps->ref.loadRelaxed(), smallCapsUsers);

        struct Use {
            qreal width = 0;
            const QFontEngineData* engineData = nullptr;
            int fontCacheId = -1;
            const QFontPrivate* smallCaps = nullptr;
        };
        const Use used = QtConcurrent::run([copy, text] {
                             Use use;
                             use.width = QFontMetricsF(copy).horizontalAdvance(text);
                             const QFontPrivate* d = QFontPrivate::get(copy);
                             use.engineData = d->engineData;
                             use.fontCacheId = d->engineData ? d->engineData->fontCacheId : -1;
                             use.smallCaps = d->scFont;
                             return use;
                         }).result();
        QCOMPARE(used.width, width);
        QVERIFY(used.engineData && used.engineData != engineData);
        QVERIFY(used.fontCacheId != engineData->fontCacheId);
        QVERIFY(used.smallCaps && used.smallCaps != smallCaps);
        QCOMPARE(original->engineData, engineData);
        QCOMPARE(engineData->ref.loadRelaxed(), engineDataUsers);
        QCOMPARE(original->scFont, smallCaps);
    }

    // Lists and maps of paths and fonts, nested too: every value equal and
    // of its own, keys and order kept.
    void containersAreCopiedValueByValue()
    {
        QPainterPath text;
        text.addText(10, 80, testFont(), QStringLiteral("Hi"));
        QPainterPath square;
        square.addRect(0, 0, 5, 5);
        const QList<QPainterPath> list{text, square, QPainterPath()};
        const QList<QPainterPath> listCopy = unshared(list);
        QCOMPARE(listCopy, list);
        QVERIFY(!sharesData(listCopy.at(0), list.at(0)));
        QVERIFY(!sharesData(listCopy.at(1), list.at(1)));

        const QMap<int, QList<QPainterPath>> map{{7, {square}}, {-1, {text, text}}};
        const QMap<int, QList<QPainterPath>> mapCopy = unshared(map);
        QCOMPARE(mapCopy.keys(), map.keys());
        QCOMPARE(mapCopy, map);
        QVERIFY(!sharesData(mapCopy.value(7).at(0), square));
        QVERIFY(!sharesData(mapCopy.value(-1).at(1), text));

        const QVector<QFont> fonts{testFont(), QFont(QStringLiteral("DejaVu Serif"))};
        const QVector<QFont> fontCopies = unshared(fonts);
        QCOMPARE(fontCopies, fonts);
        for (int i = 0; i < fonts.size(); ++i)
            QVERIFY(!fontCopies.at(i).isCopyOf(fonts.at(i)));
    }

    // A raw font from a layout, copied: the same glyphs, outlines and
    // advances through an engine of its own (raw fonts compare equal when
    // they share one); one copy per engine for a worker's task.
    void rawFontCopyHasAnEngineOfItsOwn()
    {
        QTextLayout layout(QStringLiteral("Ag"), testFont());
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QRawFont font = layout.glyphRuns().first().rawFont();
        QVERIFY(font.isValid());
        const QRawFont copy = unsharedRawFont(font);
        QVERIFY(copy.isValid());
        QVERIFY(copy != font);
        QCOMPARE(copy.familyName(), font.familyName());
        QCOMPARE(copy.styleName(), font.styleName());
        QCOMPARE(copy.pixelSize(), font.pixelSize());
        const QVector<quint32> glyphs = font.glyphIndexesForString(QStringLiteral("Hello &"));
        QCOMPARE(copy.glyphIndexesForString(QStringLiteral("Hello &")), glyphs);
        QCOMPARE(copy.advancesForGlyphIndexes(glyphs), font.advancesForGlyphIndexes(glyphs));
        for (const quint32 glyph : glyphs)
            QCOMPARE(copy.pathForGlyph(glyph), font.pathForGlyph(glyph));
        QVERIFY(!unsharedRawFont(QRawFont()).isValid());

        UnsharedRawFonts own;
        const QRawFont first = own(font);
        QVERIFY(first != font);
        QVERIFY(own(font) == first);
        QVERIFY(own(QRawFont(font)) == first);
        QFont other(QStringLiteral("DejaVu Serif"));
        other.setPixelSize(30);
        const QRawFont serif = QRawFont::fromFont(other);
        QVERIFY(own(serif) != first && own(serif) != serif);
    }

    // What a copy of each kind of raw font a layout gives here shares with
    // the original: not the engine (whose glyph caches a painter fills), only
    // the font file's face; the original's engine is left as it was.
    void rawFontCopySharesOnlyTheFace_data()
    {
        QTest::addColumn<QRawFont>("font");
        QTest::newRow("a font of the system") << rawFontFor(testFont(), QStringLiteral("Ag"), QLatin1Char('A'));
        QTest::newRow("the fallback font of a character the font lacks")
            << rawFontFor(testFont(), QStringLiteral("A\u6f22"), QChar(0x6f22));
        QFile file(testsupport::sourcePath(QStringLiteral("tests/EditorView/fonts/DejaVuSansMono.ttf")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QTest::newRow("a font read from its file's data") << QRawFont(file.readAll(), 24);
    }
    void rawFontCopySharesOnlyTheFace()
    {
        QFETCH(QRawFont, font);
        QVERIFY(font.isValid());
        QFontEngine* engine = engineOf(font);
        QCOMPARE(engine->type(), QFontEngine::Freetype);
        const int users = engine->ref.loadRelaxed();
        const QRawFont copy = unsharedRawFont(font);
        QVERIFY(copy.isValid());
        QFontEngine* own = engineOf(copy);
        QVERIFY(own != engine);
        QCOMPARE(own->type(), engine->type());
        QCOMPARE(own->handle(), engine->handle());  // the FreeType face
        QCOMPARE(own->fontDef.pixelSize, engine->fontDef.pixelSize);
        QCOMPARE(engine->ref.loadRelaxed(), users);
        const QVector<quint32> glyphs = font.glyphIndexesForString(QStringLiteral("Ag\u6f22"));
        QCOMPARE(copy.glyphIndexesForString(QStringLiteral("Ag\u6f22")), glyphs);
        for (const quint32 glyph : glyphs)
            QCOMPARE(copy.alphaMapForGlyph(glyph, QRawFont::PixelAntialiasing),
                     font.alphaMapForGlyph(glyph, QRawFont::PixelAntialiasing));
    }

    // A worker drawing its copy while this thread draws the original, again
    // and again: each picture is the one the original draws alone.
    void copiesDrawnOnAWorkerMatch()
    {
        QPainterPath path;
        path.addText(10, 80, testFont(), QStringLiteral("Hi &"));
        const QImage expected = draw(QPainterPath(path));
        for (int round = 0; round < 50; ++round) {
            QPainterPath shown = path;  // as the GUI thread's own shared copy
            QFuture<QImage> drawn = QtConcurrent::run([copy = unsharedPath(shown)] { return draw(copy); });
            QCOMPARE(draw(shown), expected);
            QCOMPARE(drawn.result(), expected);
        }
    }

    // The same for glyphs: a worker drawing a text through its copy of a
    // layout's raw font while this thread draws it through the original, at
    // a new size and scale each round (glyph caches still empty).
    void rawFontCopiesDrawnOnAWorkerMatch()
    {
        const auto draw = [](const QRawFont& font, qreal scale) {
            QImage image(300, 120, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.scale(scale, scale);
            const QVector<quint32> glyphs = font.glyphIndexesForString(QStringLiteral("Hello World &%$"));
            const QVector<QPointF> advances = font.advancesForGlyphIndexes(glyphs);
            QVector<QPointF> positions;
            qreal x = 0;
            for (const QPointF& advance : advances) {
                positions << QPointF(x, 40);
                x += advance.x();
            }
            QGlyphRun run;
            run.setRawFont(font);
            run.setGlyphIndexes(glyphs);
            run.setPositions(positions);
            painter.drawGlyphRun(QPointF(0, 0), run);
            return image;
        };
        for (int round = 0; round < 40; ++round) {
            QFont font(QStringLiteral("DejaVu Sans"));
            font.setPixelSize(14 + round);
            QTextLayout layout(QStringLiteral("Hello"), font);
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            const QRawFont shown = layout.glyphRuns().first().rawFont();
            const qreal scale = 1.0 + (round % 7) * 0.13;
            QFuture<QImage> drawn =
                QtConcurrent::run([copy = unsharedRawFont(shown), scale, draw] { return draw(copy, scale); });
            const QImage here = draw(shown, scale);
            QCOMPARE(drawn.result(), here);
        }
    }
};

DORVIK_TEST_GUI_MAIN(TestAppbaseThreadCopies)
#include "tst_appbase_thread_copies.moc"
