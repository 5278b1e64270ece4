#include "RoadGeometry.h"

#include "PLTTools.h"

#include <QLineF>
#include <QPainterPath>

#include <cmath>
#include <string>

namespace road {

namespace {

// The compact path text PLTTools::getPath reads: "M x,y;" where the pen goes
// up, "L x,y;" for every pen-down point.
QByteArray compactPathOf(const QByteArray& plt)
{
    QByteArray text;
    for (QByteArray command : plt.split(';')) {
        command = command.trimmed();
        if (command.size() < 2)
            continue;
        const QByteArray verb = command.left(2);
        if (verb != "PU" && verb != "PD")
            continue;
        const QList<QByteArray> numbers = command.mid(2).split(',');
        if (numbers.size() < 2)
            continue;
        for (int i = 0; i + 1 < numbers.size(); i += 2) {
            const QByteArray point = numbers.at(i).trimmed() + ',' + numbers.at(i + 1).trimmed();
            // Every pen-up point starts a run of its own; only the last
            // survives as the start of the pen-down points after it.
            text += (verb == "PU" ? "M " : "L ") + point + ';';
        }
    }
    return text;
}

}  // namespace

QList<Outline> decodePlt(const QByteArray& plt, double closeTolerance)
{
    std::string text = compactPathOf(plt).toStdString();
    const std::vector<CNCPath> runs = PLTTools::getPath(text, false);
    QList<Outline> outlines;
    for (const CNCPath& run : runs) {
        QPolygonF points;
        for (const CNCPathSegment& segment : run.segments) {
            if (segment.kind == CNCSegmentMove) {
                points.clear();  // only the last move of a pen-up travel counts
                for (const CNCPoint& p : segment.points)
                    points << QPointF(p.x, p.y);
                continue;
            }
            // A line carries its end (or "from, to"); curves begin with
            // their start, already the current point.
            const bool skipFirst = segment.kind != CNCSegmentLine || segment.points.size() > 1;
            for (std::size_t i = skipFirst ? 1 : 0; i < segment.points.size(); ++i)
                points << QPointF(segment.points[i].x, segment.points[i].y);
        }
        if (points.size() < 2)
            continue;  // a pen-up travel
        Outline outline;
        outline.name = QStringLiteral("path %1").arg(outlines.size() + 1);
        outline.points = points;
        outline.closed = QLineF(points.first(), points.last()).length() <= closeTolerance;
        outlines << outline;
    }
    return outlines;
}

QList<Outline> outlinesOf(const QPainterPath& pathMm, const QString& name)
{
    QList<Outline> outlines;
    const QList<QPolygonF> parts = pathMm.toSubpathPolygons();
    for (int i = 0; i < parts.size(); ++i) {
        const QPolygonF& part = parts.at(i);
        if (part.size() < 2)
            continue;
        Outline outline;
        outline.name = parts.size() == 1 ? name : QStringLiteral("%1 #%2").arg(name).arg(i + 1);
        for (const QPointF& p : part)
            outline.points << p * kUnitsPerMm;
        outline.closed = QLineF(part.first(), part.last()).length() < 0.01;
        outlines << outline;
    }
    return outlines;
}

QRectF boundsOf(const QList<Outline>& outlines)
{
    QRectF bounds;
    for (const Outline& outline : outlines)
        bounds = bounds.isNull() ? outline.box() : bounds.united(outline.box());
    return bounds;
}

namespace {

// The largest distance between corresponding sides of two boxes.
double sideDistance(const QRectF& a, const QRectF& b)
{
    return std::max({std::abs(a.left() - b.left()), std::abs(a.right() - b.right()), std::abs(a.top() - b.top()),
                     std::abs(a.bottom() - b.bottom())});
}

QString describe(const QRectF& box)
{
    return QStringLiteral("%1,%2 %3x%4 mm")
        .arg(box.x() / kUnitsPerMm, 0, 'f', 2)
        .arg(box.y() / kUnitsPerMm, 0, 'f', 2)
        .arg(box.width() / kUnitsPerMm, 0, 'f', 2)
        .arg(box.height() / kUnitsPerMm, 0, 'f', 2);
}

}  // namespace

GeometryReport compareOutlines(const QList<Outline>& received, const QList<Outline>& expected, Placement placement,
                               double toleranceMm)
{
    GeometryReport report;
    if (expected.isEmpty()) {
        report.problems << QStringLiteral("no outline to compare with");
        return report;
    }
    if (placement == Placement::AlignCorners && !received.isEmpty())
        report.shift = boundsOf(received).topLeft() - boundsOf(expected).topLeft();
    const double tolerance = toleranceMm * kUnitsPerMm;

    QVector<bool> used(received.size(), false);
    for (const Outline& outline : expected) {
        const QRectF want = outline.box().translated(report.shift);
        int best = -1;
        double bestDistance = 0;
        for (int i = 0; i < received.size(); ++i) {
            const double distance = sideDistance(received.at(i).box(), want);
            if (!used.at(i) && (best < 0 || distance < bestDistance)) {
                best = i;
                bestDistance = distance;
            }
        }
        if (best < 0 || bestDistance > tolerance) {
            report.problems << QStringLiteral("%1 (%2): no received path within %3 mm%4")
                                   .arg(outline.name, describe(want))
                                   .arg(toleranceMm)
                                   .arg(best < 0 ? QString()
                                                 : QStringLiteral(", nearest %1").arg(describe(received.at(best).box())));
            continue;
        }
        used[best] = true;
        if (outline.closed && !received.at(best).closed)
            report.problems << QStringLiteral("%1: the received path is open").arg(outline.name);
    }
    for (int i = 0; i < received.size(); ++i) {
        if (!used.at(i))
            report.problems << QStringLiteral("%1 (%2) matches no outline of the design")
                                   .arg(received.at(i).name, describe(received.at(i).box()));
    }
    return report;
}

}  // namespace road
