#pragma once
// Helpers of the tool-path tests: an independent HP-GL reader and curve sampling.

#include "ToolPathTypes.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <cmath>
#include <vector>

namespace tptest {

struct P {
    double x = 0;
    double y = 0;
};

inline double dist(P a, P b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Distance of p from the segment a-b.
inline double segDist(P p, P a, P b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double l2 = dx * dx + dy * dy;
    double t = l2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / l2 : 0.0;
    t = std::max(0.0, std::min(1.0, t));
    return dist(p, {a.x + t * dx, a.y + t * dy});
}

// Distance of p from a polyline (closed when `closed`).
inline double polyDist(P p, const std::vector<P>& poly, bool closed)
{
    double best = 1e300;
    for (size_t i = 0; i + 1 < poly.size(); ++i)
        best = std::min(best, segDist(p, poly[i], poly[i + 1]));
    if (closed && poly.size() > 1)
        best = std::min(best, segDist(p, poly.back(), poly.front()));
    if (poly.size() == 1)
        best = dist(p, poly[0]);
    return best;
}

// A pen-up / pen-down stroke list read from HP-GL text the way a standard
// plotter reader does. `ok` is false on anything but "PU x,y;" / "PD x,y;"
// with integer coordinates.
struct Plot {
    bool ok = true;
    std::vector<std::vector<P>> strokes;  // each starts at a PU position
    int commands = 0;
};

inline Plot readPlt(const std::string& text)
{
    Plot plot;
    const QString s = QString::fromLatin1(text.c_str(), int(text.size()));
    if (!s.isEmpty() && !s.endsWith(QLatin1Char(';')))
        plot.ok = false;
    static const QRegularExpression command(QStringLiteral("^(PU|PD)(-?\\d+),(-?\\d+)$"));
    P pos;
    bool down = false;
    for (const QString& part : s.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const auto m = command.match(part);
        if (!m.hasMatch()) {
            plot.ok = false;
            break;
        }
        ++plot.commands;
        const P p{m.captured(2).toDouble(), m.captured(3).toDouble()};
        if (m.captured(1) == QLatin1String("PU")) {
            down = false;
        } else {
            if (!down)
                plot.strokes.push_back({pos});
            down = true;
            plot.strokes.back().push_back(p);
        }
        pos = p;
    }
    for (char c : text) {
        if (static_cast<unsigned char>(c) > 127)
            plot.ok = false;
    }
    return plot;
}

inline P bezierAt(const FitCurves::BezierCurve& c, double t)
{
    const double s = 1 - t;
    const double b0 = s * s * s, b1 = 3 * s * s * t, b2 = 3 * s * t * t, b3 = t * t * t;
    return {b0 * c.p0.x + b1 * c.c1.x + b2 * c.c2.x + b3 * c.p3.x,
            b0 * c.p0.y + b1 * c.c1.y + b2 * c.c2.y + b3 * c.p3.y};
}

// Points along a chain of curves, `perCurve` samples per curve.
inline std::vector<P> sampleChain(const std::vector<FitCurves::BezierCurve>& chain, int perCurve = 32)
{
    std::vector<P> pts;
    for (const auto& c : chain) {
        for (int i = 0; i < perCurve; ++i)
            pts.push_back(bezierAt(c, double(i) / perCurve));
    }
    if (!chain.empty())
        pts.push_back({chain.back().p3.x, chain.back().p3.y});
    return pts;
}

struct Bounds {
    double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
    void add(P p)
    {
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    double width() const { return maxX - minX; }
    double height() const { return maxY - minY; }
};

inline Bounds boundsOf(const std::vector<P>& pts)
{
    Bounds b;
    for (const P& p : pts)
        b.add(p);
    return b;
}

// Largest gap between one curve's end and the next curve's start; with
// `closed` also between the last end and the first start.
inline double chainGap(const std::vector<FitCurves::BezierCurve>& chain, bool closed)
{
    double gap = 0;
    for (size_t i = 1; i < chain.size(); ++i)
        gap = std::max(gap, std::hypot(chain[i].p0.x - chain[i - 1].p3.x, chain[i].p0.y - chain[i - 1].p3.y));
    if (closed && !chain.empty())
        gap = std::max(gap, std::hypot(chain.front().p0.x - chain.back().p3.x, chain.front().p0.y - chain.back().p3.y));
    return gap;
}

}  // namespace tptest
