#include "RoadGeometry.h"

#include "PLTTools.h"

#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QTransform>

#include "ElementInfo.h"
#include "SVGElement/SVGElementData.h"

#include <algorithm>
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

namespace {

double distanceToSegment(const QPointF& p, const QPointF& a, const QPointF& b)
{
    const QPointF ab = b - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / length2, 0.0, 1.0) : 0.0;
    return QLineF(p, a + t * ab).length();
}

// Whether the run, once it has left its start, comes back to it: a blade's
// closing overlap runs past the start and may not end on it.
bool returnsToStart(const QPolygonF& points, double tolerance)
{
    const QPointF start = points.first();
    int away = 1;
    while (away < points.size() && QLineF(start, points.at(away)).length() <= 2 * tolerance)
        ++away;
    for (int i = away + 1; i < points.size(); ++i) {
        if (distanceToSegment(start, points.at(i - 1), points.at(i)) <= tolerance)
            return true;
    }
    // A run too small to leave its start: closed when it ends there.
    return away == points.size() && points.size() > 2 && QLineF(start, points.last()).length() <= tolerance;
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
        outline.closed = returnsToStart(points, closeTolerance);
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
        outline.group = name;
        for (const QPointF& p : part)
            outline.points << p * kUnitsPerMm;
        outline.closed = QLineF(part.first(), part.last()).length() < 0.01;
        outlines << outline;
    }
    return outlines;
}

QList<Outline> canvasOutlines(const QList<STRUCT_ELEMENT_DATA>& elements)
{
    QList<Outline> outlines;
    for (const STRUCT_ELEMENT_DATA& element : elements) {
        if (!element.children.isEmpty()) {
            outlines += canvasOutlines(element.children);
            continue;
        }
        const QString name = element.attrs.value(QStringLiteral("id"), QStringLiteral("element %1").arg(element.index));
        const double toMm = 1.0 / kCanvasUnitsPerMm;
        outlines += outlinesOf(QTransform::fromScale(toMm, toMm).map(element.path), name);
    }
    return outlines;
}

QList<Outline> matOutlines(const QMap<int, ELEMENT_INFO>& elements)
{
    // Mat units (28.35 per centimetre) to plotter units (400 per centimetre).
    const double toMm = 10.0 / kMatUnitsPerCm;
    const QTransform scale = QTransform::fromScale(toMm, toMm);
    QList<Outline> outlines;
    for (const ELEMENT_INFO& element : elements) {
        if (!element.isVisible)
            continue;
        const QString name = element.id.isEmpty() ? QStringLiteral("element %1").arg(element.index) : element.id;
        for (const PATH_INFO& part : element.pathInfos) {
            const QList<PATH_INFO> leaves = part.children.isEmpty() ? QList<PATH_INFO>{part} : part.children;
            for (const PATH_INFO& leaf : leaves)
                if (leaf.visible)
                    outlines += outlinesOf(scale.map(leaf.path), name);
        }
    }
    return outlines;
}

QList<Outline> piecesOf(QList<Outline> outlines)
{
    // Each group's piece: the group of the largest outline whose box holds
    // one of its outlines, followed until no larger one holds it.
    QMap<QString, QString> pieceOf;
    QMap<QString, double> areaOf;
    for (const Outline& o : qAsConst(outlines)) {
        pieceOf.insert(o.group, o.group);
        areaOf[o.group] = std::max(areaOf.value(o.group), o.box().width() * o.box().height());
    }
    for (const Outline& inner : qAsConst(outlines)) {
        for (const Outline& outer : qAsConst(outlines)) {
            if (outer.group == inner.group || !outer.box().contains(inner.box()))
                continue;
            QString a = pieceOf.value(inner.group);
            QString b = pieceOf.value(outer.group);
            while (pieceOf.value(a) != a)
                a = pieceOf.value(a);
            while (pieceOf.value(b) != b)
                b = pieceOf.value(b);
            if (a != b) {
                const bool aLarger = areaOf.value(a) > areaOf.value(b);
                pieceOf[aLarger ? b : a] = aLarger ? a : b;
            }
        }
    }
    for (Outline& o : outlines) {
        QString piece = o.group;
        while (pieceOf.value(piece) != piece)
            piece = pieceOf.value(piece);
        o.group = piece;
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

namespace {

// The unused received path nearest to the box (-1 when none is left).
int nearest(const QList<Outline>& received, const QVector<bool>& used, const QRectF& box, double* distance)
{
    int best = -1;
    for (int i = 0; i < received.size(); ++i) {
        const double d = sideDistance(received.at(i).box(), box);
        if (!used.at(i) && (best < 0 || d < *distance)) {
            best = i;
            *distance = d;
        }
    }
    return best;
}

// Matches the outlines, moved by shift, to unused received paths; the
// matches (received index per outline, -1 for none) go to found.
bool matchAll(const QList<Outline>& received, QVector<bool> used, const QList<Outline>& outlines, const QPointF& shift,
              double tolerance, QVector<int>* found)
{
    found->clear();
    bool all = true;
    for (const Outline& outline : outlines) {
        double distance = 0;
        const int best = nearest(received, used, outline.box().translated(shift), &distance);
        if (best >= 0 && distance <= tolerance) {
            used[best] = true;
            found->append(best);
        } else {
            found->append(-1);
            all = false;
        }
    }
    return all;
}

// The outlines by group, groups in first-seen order.
QList<QList<Outline>> byGroup(const QList<Outline>& outlines)
{
    QList<QList<Outline>> groups;
    QStringList names;
    for (const Outline& outline : outlines) {
        const int at = names.indexOf(outline.group);
        if (at < 0) {
            names << outline.group;
            groups << QList<Outline>{outline};
        } else {
            groups[at] << outline;
        }
    }
    return groups;
}

// Places the group by centring its largest outline on each received path of
// its size in turn; true (with the shift) at the first place where all its
// outlines match.
bool placeGroup(const QList<Outline>& received, const QVector<bool>& used, const QList<Outline>& group,
                double tolerance, QPointF* shift)
{
    const auto largest = std::max_element(group.cbegin(), group.cend(), [](const Outline& a, const Outline& b) {
        return a.box().width() * a.box().height() < b.box().width() * b.box().height();
    });
    QVector<int> found;
    for (int i = 0; i < received.size(); ++i) {
        const QRectF box = received.at(i).box();
        if (used.at(i) || std::abs(box.width() - largest->box().width()) > 2 * tolerance
            || std::abs(box.height() - largest->box().height()) > 2 * tolerance)
            continue;
        const QPointF candidate = box.center() - largest->box().center();
        if (matchAll(received, used, group, candidate, tolerance, &found)) {
            *shift = candidate;
            return true;
        }
    }
    return false;
}

// The group turned by 90 degrees about the centre of its box.
QList<Outline> quarterTurned(QList<Outline> group)
{
    const QPointF c = boundsOf(group).center();
    QTransform turn;
    turn.translate(c.x(), c.y());
    turn.rotate(90);
    turn.translate(-c.x(), -c.y());
    for (Outline& outline : group)
        outline.points = turn.map(outline.points);
    return group;
}

}  // namespace

namespace {

// The outlines as one even-odd filled path, moved by the shift.
QPainterPath filledPath(const QList<Outline>& outlines, const QPointF& shift)
{
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    for (const Outline& outline : outlines)
        path.addPolygon(outline.points.translated(shift));
    return path;
}

// The area both paths cover (each by its own fill rule) over the area either
// covers, as they lie, on a grid of at most 1000 cells along the longer side
// of their boxes; a band of `tolerance` on either side of the second path's
// outlines is left out of both.
double sharedArea(const QPainterPath& first, const QPainterPath& second, double tolerance)
{
    const QRectF frame = first.boundingRect().united(second.boundingRect());
    if (frame.isEmpty())
        return 0;
    const double cell = std::max(frame.width(), frame.height()) / 1000.0;
    const QSize size(int(std::ceil(frame.width() / cell)) + 2, int(std::ceil(frame.height() / cell)) + 2);
    // Filled, or (band) the outlines drawn as wide as the band.
    const auto draw = [&](const QPainterPath& path, bool band) {
        QImage image(size, QImage::Format_Grayscale8);
        image.fill(0);
        QPainter painter(&image);
        painter.scale(1 / cell, 1 / cell);
        painter.translate(-frame.topLeft() + QPointF(cell, cell));
        if (band)
            painter.strokePath(path, QPen(Qt::white, 2 * tolerance, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        else
            painter.fillPath(path, Qt::white);
        painter.end();
        return image;
    };
    const QImage a = draw(first, false);
    const QImage b = draw(second, false);
    const QImage left = tolerance > 0 ? draw(second, true) : QImage();
    qint64 both = 0;
    qint64 either = 0;
    for (int y = 0; y < size.height(); ++y) {
        const uchar* p = a.constScanLine(y);
        const uchar* q = b.constScanLine(y);
        const uchar* out = left.isNull() ? nullptr : left.constScanLine(y);
        for (int x = 0; x < size.width(); ++x) {
            if (out && out[x] >= 128)
                continue;
            both += p[x] >= 128 && q[x] >= 128;
            either += p[x] >= 128 || q[x] >= 128;
        }
    }
    return either > 0 ? double(both) / double(either) : 0;
}

double overlapShareAsGiven(const QList<Outline>& received, const QList<Outline>& expected, double tolerance)
{
    const QPointF shift = boundsOf(received).center() - boundsOf(expected).center();
    return sharedArea(filledPath(received, QPointF()), filledPath(expected, shift), tolerance);
}

}  // namespace

double overlapShare(const QList<Outline>& received, const QList<Outline>& expected, double toleranceMm,
                    bool quarterTurns)
{
    const double tolerance = toleranceMm * kUnitsPerMm;
    double best = overlapShareAsGiven(received, expected, tolerance);
    if (quarterTurns) {
        const QList<Outline> once = quarterTurned(expected);
        best = std::max({best, overlapShareAsGiven(received, once, tolerance),
                         overlapShareAsGiven(received, quarterTurned(quarterTurned(once)), tolerance)});
    }
    return best;
}

double overlapShareInPlace(const QPainterPath& received, const QPainterPath& expected)
{
    return sharedArea(received, expected, 0);
}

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

    // Each group (all outlines as one group unless PerGroup) with the shift
    // that places it.
    const bool perGroup = placement == Placement::PerGroup || placement == Placement::PerGroupOrQuarterTurn;
    QList<QList<Outline>> groups = perGroup ? byGroup(expected) : QList<QList<Outline>>{expected};
    QVector<bool> used(received.size(), false);
    for (QList<Outline> group : qAsConst(groups)) {
        QPointF shift = report.shift;
        if (perGroup) {
            bool placed = placeGroup(received, used, group, tolerance, &shift);
            if (!placed && placement == Placement::PerGroupOrQuarterTurn) {
                QList<Outline> turned = quarterTurned(group);
                if (placeGroup(received, used, turned, tolerance, &shift)) {
                    group = turned;
                    placed = true;
                }
            }
            if (!placed) {
                report.problems << QStringLiteral("%1 (%2 outline(s), %3): not found among the received paths")
                                       .arg(group.first().group)
                                       .arg(group.size())
                                       .arg(describe(boundsOf(group)));
                continue;
            }
        }
        QVector<int> found;
        matchAll(received, used, group, shift, tolerance, &found);
        for (int k = 0; k < group.size(); ++k) {
            const Outline& outline = group.at(k);
            const int best = found.at(k);
            if (best < 0) {
                double distance = 0;
                const QRectF want = outline.box().translated(shift);
                const int near = nearest(received, used, want, &distance);
                report.problems << QStringLiteral("%1 (%2): no received path within %3 mm%4")
                                       .arg(outline.name, describe(want))
                                       .arg(toleranceMm)
                                       .arg(
                                           near < 0
                                               ? QString()
                                               : QStringLiteral(", nearest %1").arg(describe(received.at(near).box())));
                continue;
            }
            used[best] = true;
            if (outline.closed && !received.at(best).closed)
                report.problems << QStringLiteral("%1: the received path is open").arg(outline.name);
        }
    }
    for (int i = 0; i < received.size(); ++i) {
        if (!used.at(i))
            report.problems << QStringLiteral("%1 (%2) matches no outline of the design")
                                   .arg(received.at(i).name, describe(received.at(i).box()));
    }
    return report;
}

}  // namespace road
