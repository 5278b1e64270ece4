#include "PathRounder.h"

#include <QLineF>
#include <QVector>

#include <algorithm>
#include <cmath>

namespace {

bool sameCoordinate(double a, double b)
{
    if (a == 0 || b == 0)
        return std::abs(a - b) <= 1e-12;
    return std::abs(a - b) * 1e12 <= std::min(std::abs(a), std::abs(b));
}

struct Corner {
    QPointF start;
    QPointF control;
    QPointF end;
};

}  // namespace

QPainterPath PathRounder::roundCorners(const QPainterPath& path, int roundness)
{
    if (roundness < 1)
        return path;
    const int r = std::min(roundness, 100);
    QList<QPolygonF> polygons;
    QPolygonF current;
    bool open = false;
    auto flush = [&] {
        if (current.size() > 2)
            polygons.append(current);
        current.clear();
    };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            flush();
            current.append(QPointF(e.x, e.y));
            open = true;
            break;
        case QPainterPath::LineToElement:
            if (open)
                current.append(QPointF(e.x, e.y));
            break;
        default:
            flush();
            open = false;
            break;
        }
    }
    flush();
    QPainterPath result;
    for (const QPolygonF& polygon : polygons)
        result.addPath(roundPolygon(polygon, r));
    return result.isEmpty() ? path : result;
}

QPainterPath PathRounder::roundPolygon(const QPolygonF& polygon, int roundness)
{
    QPainterPath result;
    if (polygon.size() < 3)
        return result;
    const QPointF first = polygon.first();
    const QPointF last = polygon.last();
    const bool closed = sameCoordinate(first.x(), last.x()) && sameCoordinate(first.y(), last.y());
    const int m = polygon.size() - (closed ? 1 : 0);
    if (m < 3)
        return result;
    const double f = roundness / 100.0;
    QVector<Corner> corners(m);
    for (int i = 0; i < m; ++i) {
        const QPointF p = polygon.at(i);
        if (!closed && (i == 0 || i == m - 1)) {
            corners[i] = Corner{p, p, p};
            continue;
        }
        const QPointF prev = polygon.at((i + m - 1) % m);
        const QPointF next = polygon.at((i + 1) % m);
        const double d1 = QLineF(prev, p).length();
        const double d2 = QLineF(p, next).length();
        if (d1 < 1e-6 || d2 < 1e-6) {
            corners[i] = Corner{p, p, p};
            continue;
        }
        const double t = std::min(d1, d2) * 0.5 * f;
        corners[i] = Corner{p - t * (p - prev) / d1, p, p + t * (next - p) / d2};
    }
    result.moveTo(corners[0].start);
    result.quadTo(corners[0].control, corners[0].end);
    for (int i = 1; i < m; ++i) {
        result.lineTo(corners[i].start);
        result.quadTo(corners[i].control, corners[i].end);
    }
    if (closed)
        result.closeSubpath();
    else
        result.lineTo(corners[0].start);
    return result;
}
