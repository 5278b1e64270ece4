// Curved text: the sweep of a curve value, the circle that keeps the text
// width as arc length, where the first, middle and last characters go, and
// what stays straight.

#include "TestSupport.h"
#include "TextTestSupport.h"

#include "TextCurveLayout.h"
#include "TextLayoutEngine.h"

#include <QTextLayout>
#include <QtTest>

#include <cmath>

using Engine = TextLayoutEngine;

namespace {

constexpr double kPi = 3.141592653589793;

// The first paragraph of a text laid out as the engine lays it out.
struct FirstLine {
    explicit FirstLine(const QString& text, double width = 100000)
        : paragraph(text), font(texttest::font()), layout(text, font, nullptr)
    {
        layout.beginLayout();
        for (double y = 0;;) {
            QTextLine line = layout.createLine();
            if (!line.isValid())
                break;
            line.setLeadingIncluded(true);
            line.setLineWidth(width);
            line.setPosition(QPointF(0, y));
            y += line.height();
        }
        layout.endLayout();
    }
    QString paragraph;
    QFont font;
    QTextLayout layout;
};

}  // namespace

class TestTextCurveLayout : public QObject {
    Q_OBJECT

private slots:
    void sweep_data()
    {
        QTest::addColumn<double>("curve");
        QTest::addColumn<double>("sweep");
        QTest::newRow("0") << 0.0 << 0.0;
        QTest::newRow("0.01") << 0.01 << 0.0;
        QTest::newRow("-0.01") << -0.01 << 0.0;
        QTest::newRow("0.02") << 0.02 << 0.0012566370614359172;
        QTest::newRow("50") << 50.0 << kPi;
        QTest::newRow("-50") << -50.0 << kPi;
        QTest::newRow("100") << 100.0 << 2 * kPi;
        QTest::newRow("150") << 150.0 << 2 * kPi;
        QTest::newRow("-150") << -150.0 << 2 * kPi;
    }
    void sweep()
    {
        QFETCH(double, curve);
        QFETCH(double, sweep);
        QVERIFY(qAbs(TextCurveLayout::sweepFor(curve) - sweep) < 1e-12);
    }

    // Layout results: no arc up to ±0.01; beyond, the outline is bent and
    // starts at (0, 0) while glyphs and the straight outline stay.
    void layoutArc_data()
    {
        QTest::addColumn<double>("curve");
        QTest::addColumn<bool>("curved");
        QTest::newRow("0.01") << 0.01 << false;
        QTest::newRow("-0.01") << -0.01 << false;
        QTest::newRow("0.02") << 0.02 << true;
        QTest::newRow("50") << 50.0 << true;
        QTest::newRow("-50") << -50.0 << true;
        QTest::newRow("100") << 100.0 << true;
    }
    void layoutArc()
    {
        QFETCH(double, curve);
        QFETCH(bool, curved);
        Engine::LayoutRequest straight = texttest::request(QStringLiteral("Bend me"));
        straight.underline = true;
        const Engine::LayoutResult flat = Engine::layout(straight);
        Engine::LayoutRequest r = straight;
        r.curveValue = curve;
        const Engine::LayoutResult result = Engine::layout(r);
        QCOMPARE(result.curved, curved);
        QCOMPARE(result.straightPath, flat.straightPath);
        QCOMPARE(result.underlinePath, flat.underlinePath);
        QCOMPARE(result.glyphs.size(), flat.glyphs.size());
        if (!curved) {
            QCOMPARE(result.path, flat.path);
            return;
        }
        QVERIFY(result.path != flat.path);
        QVERIFY(qAbs(result.bounds.left()) < 1e-9 && qAbs(result.bounds.top()) < 1e-9);
        QCOMPARE(result.bounds, result.path.boundingRect());
        QVERIFY(result.contentHeight >= result.bounds.height());
        QVERIFY(result.naturalWidth >= result.bounds.width());
        QVERIFY(Engine::lastLayoutStats().curveNs > 0);
        if (curve == 0.02) {
            // Almost straight: the size of the straight outline.
            QVERIFY(qAbs(result.bounds.width() - flat.straightPath.boundingRect().width()) < 1.0);
            QVERIFY(qAbs(result.bounds.height() - flat.straightPath.boundingRect().height()) < 1.0);
        }
    }

    // The circle keeps the straight text width as arc length; the first and
    // last pieces turn away from the middle, the middle one stands upright.
    void placements_data()
    {
        QTest::addColumn<double>("curve");
        QTest::newRow("arch 50") << 50.0;
        QTest::newRow("bowl -50") << -50.0;
        QTest::newRow("circle 100") << 100.0;
    }
    void placements()
    {
        QFETCH(double, curve);
        const FirstLine line(QStringLiteral("HHHHH"));
        const QVector<TextCurveLayout::Piece> pieces = TextCurveLayout::pieces(line.layout, line.paragraph, line.font);
        QCOMPARE(pieces.size(), 5);
        TextCurveLayout::Arc arc;
        QVERIFY(TextCurveLayout::arcFor(pieces, curve, &arc));
        QVERIFY(qAbs(arc.radius * arc.sweep - arc.width) < 1e-9);
        QVERIFY(qAbs(arc.width - (pieces.last().x + pieces.last().advance - pieces.first().x)) < 1e-9);
        QCOMPARE(arc.placements.size(), 5);

        const double s = curve > 0 ? 1 : -1;
        // The circle touches the ink's bottom (arch) or top (bowl).
        const QRectF ink = pieces.first().outline.boundingRect();
        QVERIFY(qAbs(arc.centre.y() - ((s > 0 ? ink.bottom() : ink.top()) + s * arc.radius)) < 1e-9);

        const TextCurveLayout::Placement& middle = arc.placements.at(2);
        QVERIFY(qAbs(middle.angle) < 1e-9);
        QVERIFY(qAbs(middle.point.x() - arc.centre.x()) < 1e-9);
        QVERIFY(qAbs(middle.point.y() - (arc.centre.y() - s * arc.radius)) < 1e-9);

        // Each piece's angle is its position's angle on the circle (mirrored
        // for a bowl), and every point lies on the circle.
        for (int i = 0; i < pieces.size(); ++i) {
            const TextCurveLayout::Placement& place = arc.placements.at(i);
            const double u = (pieces.at(i).x - pieces.first().x + pieces.at(i).advance / 2) / arc.width;
            const double theta = (u - 0.5) * arc.sweep;
            QVERIFY(qAbs(place.angle - s * theta * 180 / kPi) < 1e-9);
            const QPointF radial = place.point - arc.centre;
            QVERIFY(qAbs(std::hypot(radial.x(), radial.y()) - arc.radius) < 1e-6);
            QVERIFY(qAbs(place.anchor.x() - (pieces.at(i).x + pieces.at(i).advance / 2)) < 1e-9);
        }
        const double first = arc.placements.first().angle;
        const double last = arc.placements.last().angle;
        QVERIFY(qAbs(first + last) < 1e-9);
        QVERIFY(s > 0 ? first < -30 : first > 30);
        if (s < 0) {
            // A bowl hangs from the circle: the middle is the lowest point.
            for (const auto& place : arc.placements)
                QVERIFY(place.point.y() <= middle.point.y() + 1e-9);
        }
    }

    // A single character sits unrotated at the top of the circle (or at the
    // bottom of one above it): the bent outline is the character's own.
    void singleCharacter_data()
    {
        QTest::addColumn<double>("curve");
        QTest::newRow("arch") << 70.0;
        QTest::newRow("bowl") << -70.0;
    }
    void singleCharacter()
    {
        QFETCH(double, curve);
        const FirstLine line(QStringLiteral("R"));
        const QVector<TextCurveLayout::Piece> pieces = TextCurveLayout::pieces(line.layout, line.paragraph, line.font);
        TextCurveLayout::Arc arc;
        QVERIFY(TextCurveLayout::arcFor(pieces, curve, &arc));
        QCOMPARE(arc.placements.first().angle, 0.0);
        const QPainterPath bent = TextCurveLayout::buildCurvedOutline(line.layout, line.paragraph, line.font, curve);
        const QRectF own = pieces.first().outline.boundingRect();
        const QRectF placed = bent.boundingRect();
        QVERIFY(qAbs(placed.width() - own.width()) < 1e-6);
        QVERIFY(qAbs(placed.height() - own.height()) < 1e-6);
        QVERIFY(qAbs(placed.left() - own.left()) < 1e-6);
        QVERIFY(qAbs(placed.top() - own.top()) < 1e-6);
    }

    // Spaces make no piece but keep their advance; emoji make none either.
    void skippedCharacters()
    {
        const FirstLine spaced(QStringLiteral("A B"));
        const QVector<TextCurveLayout::Piece> pieces =
            TextCurveLayout::pieces(spaced.layout, spaced.paragraph, spaced.font);
        QCOMPARE(pieces.size(), 2);
        QVERIFY(pieces.at(1).x > pieces.at(0).x + pieces.at(0).advance + 1);

        const FirstLine emoji(QString::fromUtf16(u"\u2605\u2605"));
        QVERIFY(TextCurveLayout::pieces(emoji.layout, emoji.paragraph, emoji.font).isEmpty());
        Engine::LayoutRequest r = texttest::request(emoji.paragraph);
        r.curveValue = 50;
        QVERIFY(!Engine::layout(r).curved);

        const FirstLine mixed(QString::fromUtf16(u"ab\u2605cd"));
        QCOMPARE(TextCurveLayout::pieces(mixed.layout, mixed.paragraph, mixed.font).size(), 4);
    }

    // Only the first line of a wrapped paragraph is bent; a text with a line
    // break stays straight.
    void onlyFirstLine()
    {
        const FirstLine wrapped(QStringLiteral("abc def"), 120);
        QVERIFY(wrapped.layout.lineCount() >= 2);
        const QVector<TextCurveLayout::Piece> pieces =
            TextCurveLayout::pieces(wrapped.layout, wrapped.paragraph, wrapped.font);
        QCOMPARE(pieces.size(), wrapped.layout.lineAt(0).textLength() - 1);  // less the trailing space

        Engine::LayoutRequest broken = texttest::request(QStringLiteral("abc\ndef"));
        broken.curveValue = 50;
        QVERIFY(!Engine::layout(broken).curved);
    }
};

DORVIK_TEST_GUI_MAIN(TestTextCurveLayout)
#include "tst_text_curve_layout.moc"
