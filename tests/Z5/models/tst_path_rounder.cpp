// Corner rounding of straight-edged outlines, checked element by element.
#include "TestSupport.h"

#include "PathRounder.h"

namespace {

QPainterPath square(double side)
{
    QPainterPath path;
    path.addRect(QRectF(0, 0, side, side));
    return path;
}

struct Segment {
    QString kind;  // "M", "L" or "Q" (a quadratic stored as a cubic)
    QPointF control;
    QPointF end;
};

// Reads a path back into moves, lines and quadratic curves; a cubic whose
// controls are those of a quadratic gives its control point.
QList<Segment> segments(const QPainterPath& path)
{
    QList<Segment> result;
    QPointF last;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.type == QPainterPath::MoveToElement) {
            result.append({QStringLiteral("M"), QPointF(), QPointF(e.x, e.y)});
            last = QPointF(e.x, e.y);
        } else if (e.type == QPainterPath::LineToElement) {
            result.append({QStringLiteral("L"), QPointF(), QPointF(e.x, e.y)});
            last = QPointF(e.x, e.y);
        } else if (e.type == QPainterPath::CurveToElement) {
            const QPointF c1(e.x, e.y);
            const QPainterPath::Element end = path.elementAt(i + 2);
            const QPointF control = last + 1.5 * (c1 - last);
            result.append({QStringLiteral("Q"), control, QPointF(end.x, end.y)});
            last = QPointF(end.x, end.y);
            i += 2;
        }
    }
    return result;
}

// "M", "L", "Q" per segment: zero-length lines and curves are dropped by
// QPainterPath itself.
QString kinds(const QPainterPath& path)
{
    QString result;
    for (const Segment& s : segments(path))
        result += s.kind;
    return result;
}

bool near(QPointF a, QPointF b)
{
    return qAbs(a.x() - b.x()) < 1e-9 && qAbs(a.y() - b.y()) < 1e-9;
}

QString describe(const QList<Segment>& list)
{
    QStringList parts;
    for (const Segment& s : list)
        parts << QStringLiteral("%1 %2,%3").arg(s.kind).arg(s.end.x()).arg(s.end.y());
    return parts.join(' ');
}

}  // namespace

class TestPathRounder : public QObject {
    Q_OBJECT

private slots:
    void squareAtFullRoundness()
    {
        const QList<Segment> s = segments(PathRounder::roundCorners(square(100), 100));
        // Move to the first cut, then four curves through the corners with
        // zero-length lines between them, then the close.
        QCOMPARE(s[0].kind, QStringLiteral("M"));
        QVERIFY(near(s[0].end, QPointF(0, 50)));
        QList<QPointF> controls;
        for (const Segment& seg : s) {
            if (seg.kind == QLatin1String("Q"))
                controls << seg.control;
            if (seg.kind == QLatin1String("L") && seg.end != s[0].end) {
                // Lines only join curve ends: no straight part is left.
                bool joins = false;
                for (const Segment& other : s)
                    joins = joins || (other.kind == QLatin1String("Q") && near(other.end, seg.end));
                QVERIFY2(joins, qPrintable(describe(s)));
            }
        }
        QCOMPARE(controls.size(), 4);
        QVERIFY(near(controls[0], QPointF(0, 0)));
        QVERIFY(near(controls[1], QPointF(100, 0)));
        QVERIFY(near(controls[2], QPointF(100, 100)));
        QVERIFY(near(controls[3], QPointF(0, 100)));
        QVERIFY(near(s.last().end, QPointF(0, 50)));  // Closed back to the start.
    }

    void squareAtHalfRoundnessKeepsStraightParts()
    {
        const QList<Segment> s = segments(PathRounder::roundCorners(square(100), 50));
        QVERIFY(near(s[0].end, QPointF(0, 25)));
        QCOMPARE(s[1].kind, QStringLiteral("Q"));
        QVERIFY(near(s[1].control, QPointF(0, 0)));
        QVERIFY(near(s[1].end, QPointF(25, 0)));
        QCOMPARE(s[2].kind, QStringLiteral("L"));
        QVERIFY(near(s[2].end, QPointF(75, 0)));  // A straight part of 50.
        QCOMPARE(s[3].kind, QStringLiteral("Q"));
        QVERIFY(near(s[3].end, QPointF(100, 25)));
    }

    void roundnessLimits()
    {
        const QPainterPath input = square(100);
        QCOMPARE(PathRounder::roundCorners(input, 0), input);
        QCOMPARE(PathRounder::roundCorners(input, -7), input);
        QCOMPARE(PathRounder::roundCorners(input, 250), PathRounder::roundCorners(input, 100));
    }

    void openPolylineKeepsSharpEnds()
    {
        QPainterPath open;
        open.moveTo(0, 0);
        open.lineTo(10, 0);
        open.lineTo(10, 10);
        const QPainterPath rounded = PathRounder::roundCorners(open, 100);
        QCOMPARE(kinds(rounded), QStringLiteral("MLQLL"));
        const QList<Segment> s = segments(rounded);
        QVERIFY(near(s[0].end, QPointF(0, 0)));  // Sharp start.
        QVERIFY(near(s[1].end, QPointF(5, 0)));
        QVERIFY(near(s[2].control, QPointF(10, 0)));
        QVERIFY(near(s[2].end, QPointF(10, 5)));
        QVERIFY(near(s[3].end, QPointF(10, 10)));  // Sharp end.
        QVERIFY(near(s[4].end, QPointF(0, 0)));    // A straight line back to the start.
    }

    void repeatedPointsStaySharp()
    {
        const QPolygonF polygon(
            QVector<QPointF>{QPointF(0, 0), QPointF(10, 0), QPointF(10, 0), QPointF(10, 10), QPointF(0, 0)});
        const QList<Segment> s = segments(PathRounder::roundPolygon(polygon, 100));
        bool cornerReached = false;
        for (const Segment& seg : s) {
            QVERIFY(!(seg.kind == QLatin1String("Q") && near(seg.control, QPointF(10, 0))));
            cornerReached = cornerReached || (seg.kind == QLatin1String("L") && near(seg.end, QPointF(10, 0)));
        }
        QVERIFY(cornerReached);
        // Two rounded corners, straight lines through the sharp one, the close.
        QCOMPARE(kinds(PathRounder::roundPolygon(polygon, 100)), QStringLiteral("MQLLQL"));
        QVERIFY(PathRounder::roundPolygon(QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(1, 1)}), 50).isEmpty());
        QVERIFY(PathRounder::roundPolygon(QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(1, 1), QPointF(0, 0)}), 50)
                    .isEmpty());
    }

    void curvesAreLeftOut()
    {
        QPainterPath ellipse;
        ellipse.addEllipse(QRectF(0, 0, 10, 20));
        QCOMPARE(PathRounder::roundCorners(ellipse, 60), ellipse);
        QPainterPath mixed;
        mixed.moveTo(0, 0);
        mixed.lineTo(10, 0);
        mixed.lineTo(5, 8);
        mixed.closeSubpath();
        mixed.addEllipse(QRectF(20, 0, 10, 10));
        const QPainterPath rounded = PathRounder::roundCorners(mixed, 60);
        QVERIFY(rounded.boundingRect().right() <= 10);
        QPainterPath triangle;
        triangle.moveTo(0, 0);
        triangle.lineTo(10, 0);
        triangle.lineTo(5, 8);
        triangle.closeSubpath();
        QCOMPARE(rounded, PathRounder::roundCorners(triangle, 60));
    }

    void closedByTheChangeRule()
    {
        const QPointF first(3, 5);
        const QPolygonF almost(
            QVector<QPointF>{first, QPointF(10, 5), QPointF(10, 10), QPointF(3 * (1 + 1e-13), 5 * (1 + 1e-13))});
        QCOMPARE(kinds(PathRounder::roundPolygon(almost, 50)), QStringLiteral("MQLQLQL"));  // Three corners, closed.
        const QPolygonF open(QVector<QPointF>{QPointF(1e-11, 5), QPointF(10, 5), QPointF(10, 10), QPointF(0, 5)});
        QCOMPARE(kinds(PathRounder::roundPolygon(open, 50)), QStringLiteral("MLQLQLL"));  // Sharp ends, a line back.
    }
};

DORVIK_TEST_GUI_MAIN(TestPathRounder)
#include "tst_path_rounder.moc"
