// The detailed timing lines of the glyph distance-field builds, switched on
// by DORVIK_TEXT_PERF_DETAIL (this test runs with it set to 1; the cache
// test runs without it and sees none).

#include "TestSupport.h"
#include "TextTestSupport.h"

#include "GlyphDistanceFieldCache.h"

#include <QtTest>

class TestTextPerfDetail : public QObject {
    Q_OBJECT

private slots:
    void generateDetail()
    {
        QVERIFY(GlyphDistanceFieldCache::perfDetailEnabled());
        texttest::LogCapture log;
        GlyphDistanceFieldCache::Cache cache;
        // A field of about a million pixels: far more than 1 ms to build.
        const TextLayoutEngine::GlyphInstance w = texttest::glyph(QLatin1Char('W'), 240);
        const QSharedPointer<GlyphDistanceFieldCache::Field> field = cache.get(w, 8.0, 254);
        QVERIFY(field);
        const QStringList lines = log.linesStartingWith(QStringLiteral("[TextGlyphCacheDetail] op=generate total="));
        QCOMPARE(lines.size(), 1);
        const QString line = lines.first();
        for (const char* name : {"mask", "distance", "horizontal", "vertical", "topology", "encode"})
            QVERIFY2(texttest::field(line, QLatin1String(name)).endsWith(QLatin1String("ms")), name);
        QCOMPARE(texttest::field(line, QStringLiteral("glyph")), QString::number(w.glyphIndex));
        QCOMPARE(texttest::field(line, QStringLiteral("size")),
                 QStringLiteral("%1x%2").arg(field->image.width()).arg(field->image.height()));
        QCOMPARE(texttest::field(line, QStringLiteral("spread")), QStringLiteral("254"));
        QCOMPARE(texttest::field(line, QStringLiteral("scale")), QString::number(field->scale, 'g', 6));
    }
};

DORVIK_TEST_GUI_MAIN(TestTextPerfDetail)
#include "tst_text_perf_detail.moc"
