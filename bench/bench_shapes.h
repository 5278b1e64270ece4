#pragma once
// The random shapes the geometry benchmarks share (stars and 64-sided
// circles spread so that most overlap a neighbour), their path elements in a
// design document and their Clipper form.

#include "SVGDocument/SVGDocument.h"
#include "SVGElement/SVGElementShape.h"

#include <polyclipping/clipper.hpp>

#include <QPointF>
#include <QRandomGenerator>
#include <QString>

#include <algorithm>
#include <cmath>
#include <vector>

namespace bench {

// Clipper works on integers: coordinates are scaled by this factor.
constexpr double kClipperScale = 1e5;

using Polygon = std::vector<QPointF>;

inline Polygon star(QRandomGenerator& random, QPointF c, double r, int points)
{
    Polygon p;
    const double turn = random.bounded(2 * M_PI);
    for (int i = 0; i < 2 * points; ++i) {
        const double radius = i % 2 ? r * 0.45 : r;
        const double a = turn + M_PI * i / points;
        p.emplace_back(c.x() + radius * std::cos(a), c.y() + radius * std::sin(a));
    }
    return p;
}

inline Polygon circle(QPointF c, double r, int sides)
{
    Polygon p;
    for (int i = 0; i < sides; ++i) {
        const double a = 2 * M_PI * i / sides;
        p.emplace_back(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
    }
    return p;
}

// Shapes spread so that most overlap a neighbour; with `centred` they all
// lie around one point, so their intersection is not empty.
inline std::vector<Polygon> shapes(int n, bool centred)
{
    QRandomGenerator random(quint32(n) * 7 + (centred ? 1 : 0));
    const double spread = centred ? 5.0 : 30.0 * std::sqrt(double(n));
    std::vector<Polygon> out;
    for (int i = 0; i < n; ++i) {
        const QPointF c(200 + random.bounded(spread), 200 + random.bounded(spread));
        const double r = 40 + random.bounded(20.0);
        out.push_back(i % 2 ? circle(c, r, 64) : star(random, c, r, 5 + int(random.bounded(6))));
    }
    return out;
}

inline QString pathText(const Polygon& p)
{
    QString d;
    for (size_t i = 0; i < p.size(); ++i)
        d += QStringLiteral("%1%2 %3 ").arg(i ? 'L' : 'M').arg(p[i].x(), 0, 'f', 4).arg(p[i].y(), 0, 'f', 4);
    return d + 'Z';
}

// The polygon as a path element at the end of the document's root.
inline CSVGElement* addPath(CSVGDocument& doc, const Polygon& p)
{
    CSVGElement* e = doc.createElement(L"path");
    e->setAttribute(L"id", doc.GenerateId(L"path"), true);
    e->setAttribute(L"d", pathText(p).toStdWString(), true);
    static_cast<CSVGElementShape*>(e)->resetPath();
    doc.updateParentElementRect(e, true, nullptr);
    doc.GetRootSVGElement()->addChild(e, true, true);
    return e;
}

inline ClipperLib::Path toClipper(const Polygon& p)
{
    ClipperLib::Path out;
    for (const QPointF& q : p)
        out.emplace_back(ClipperLib::cInt(std::llround(q.x() * kClipperScale)),
                         ClipperLib::cInt(std::llround(q.y() * kClipperScale)));
    if (ClipperLib::Area(out) < 0)
        std::reverse(out.begin(), out.end());
    return out;
}

inline double areaOf(const ClipperLib::Paths& paths)
{
    double sum = 0;
    for (const auto& p : paths)
        sum += ClipperLib::Area(p);
    return std::fabs(sum) / (kClipperScale * kClipperScale);
}

}  // namespace bench
