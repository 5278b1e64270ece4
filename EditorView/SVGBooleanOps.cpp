#include "SVGBooleanOps.h"

#include <polyclipping/clipper.hpp>

#include <QCoreApplication>
#include <QMutex>
#include <QPolygonF>
#include <QThread>
#include <QRectF>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numeric>
#include <vector>

namespace svgbool {

namespace {

using ClipperLib::Paths;

std::atomic<int> g_mainThreadOperations{0};

QMutex g_hookMutex;
std::function<void()> g_hook;

void countOperation()
{
    std::function<void()> hook;
    {
        QMutexLocker lock(&g_hookMutex);
        hook = g_hook;
    }
    if (hook)
        hook();
    const QCoreApplication* app = QCoreApplication::instance();
    if (app && QThread::currentThread() == app->thread())
        ++g_mainThreadOperations;
}

// Clipper works on integers. Coordinates are scaled so the largest stays
// within Clipper's fast range (below 2^30), and no finer than 1e-5 units.
class Scale {
public:
    explicit Scale(const QList<QPainterPath>& paths)
    {
        double largest = 1.0;
        for (const QPainterPath& p : paths) {
            const QRectF r = p.controlPointRect();
            largest = std::max(
                {largest, std::fabs(r.left()), std::fabs(r.right()), std::fabs(r.top()), std::fabs(r.bottom())});
        }
        m_factor = std::min(1e5, 5e8 / largest);
    }

    Paths toInt(const QPainterPath& path) const
    {
        Paths out;
        for (const QPolygonF& polygon : path.toSubpathPolygons()) {
            ClipperLib::Path p;
            p.reserve(size_t(polygon.size()));
            for (const QPointF& q : polygon)
                p.emplace_back(ClipperLib::cInt(std::llround(q.x() * m_factor)),
                               ClipperLib::cInt(std::llround(q.y() * m_factor)));
            if (p.size() > 1 && p.front() == p.back())
                p.pop_back();
            if (p.size() >= 3)
                out.push_back(std::move(p));
        }
        return out;
    }

    QPainterPath toPath(const Paths& paths) const
    {
        // Odd-even, the default rule (setting it would give an empty path
        // an element).
        QPainterPath out;
        for (const ClipperLib::Path& p : paths) {
            if (p.size() < 3)
                continue;
            out.moveTo(double(p.front().X) / m_factor, double(p.front().Y) / m_factor);
            for (size_t i = 1; i < p.size(); ++i)
                out.lineTo(double(p[i].X) / m_factor, double(p[i].Y) / m_factor);
            out.closeSubpath();
        }
        return out;
    }

    double factor() const { return m_factor; }

private:
    double m_factor = 1.0;
};

ClipperLib::PolyFillType fillOf(const QPainterPath& path)
{
    return path.fillRule() == Qt::WindingFill ? ClipperLib::pftNonZero : ClipperLib::pftEvenOdd;
}

// The operand as contours whose winding is 1 inside and 0 outside (outer
// contours one way round, holes the other), read with its own fill rule.
Paths normalized(const Scale& scale, const QPainterPath& path)
{
    Paths raw = scale.toInt(path);
    Paths out;
    if (raw.empty())
        return out;
    ClipperLib::Clipper clipper;
    clipper.AddPaths(raw, ClipperLib::ptSubject, true);
    clipper.Execute(ClipperLib::ctUnion, out, fillOf(path), fillOf(path));
    return out;
}

void append(Paths& into, Paths&& more)
{
    into.insert(into.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

// For each operand: whether its bounds meet the bounds of another operand.
// Sweep over the left edges, so disjoint sets cost n log n.
std::vector<bool> overlapsAnother(const QList<QPainterPath>& paths)
{
    const int n = paths.size();
    std::vector<QRectF> boxes;
    boxes.reserve(size_t(n));
    for (const QPainterPath& p : paths)
        boxes.push_back(p.controlPointRect());
    std::vector<int> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [&](int a, int b) { return boxes[size_t(a)].left() < boxes[size_t(b)].left(); });
    std::vector<bool> overlaps(static_cast<size_t>(n), false);
    for (int i = 0; i < n; ++i) {
        const QRectF& a = boxes[size_t(order[size_t(i)])];
        for (int j = i + 1; j < n; ++j) {
            const QRectF& b = boxes[size_t(order[size_t(j)])];
            if (b.left() > a.right())
                break;
            if (b.top() <= a.bottom() && a.top() <= b.bottom()) {
                overlaps[size_t(order[size_t(i)])] = true;
                overlaps[size_t(order[size_t(j)])] = true;
            }
        }
    }
    return overlaps;
}

// Union and odd cover share their form: the operands that meet nobody stay
// as they are (an odd-even operand keeps its curves), the rest go through
// Clipper in one pass with the given rule over the summed windings.
QPainterPath combineAll(const QList<QPainterPath>& paths, ClipperLib::PolyFillType rule)
{
    QList<QPainterPath> operands;
    for (const QPainterPath& p : paths)
        if (!p.isEmpty())
            operands.append(p);
    QPainterPath kept;
    if (operands.isEmpty())
        return kept;
    countOperation();
    const Scale scale(operands);
    const std::vector<bool> overlaps = overlapsAnother(operands);
    Paths subject;
    for (int i = 0; i < operands.size(); ++i) {
        const QPainterPath& p = operands.at(i);
        if (!overlaps[size_t(i)] && p.fillRule() == Qt::OddEvenFill)
            kept.addPath(p);
        else
            append(subject, normalized(scale, p));
    }
    if (subject.empty())
        return kept;
    Paths result;
    ClipperLib::Clipper clipper;
    clipper.AddPaths(subject, ClipperLib::ptSubject, true);
    clipper.Execute(ClipperLib::ctUnion, result, rule, rule);
    QPainterPath out = scale.toPath(result);
    if (!kept.isEmpty())
        out.addPath(kept);
    return out;
}

}  // namespace

QPainterPath unite(const QList<QPainterPath>& paths)
{
    return combineAll(paths, ClipperLib::pftNonZero);
}

QPainterPath exclusive(const QList<QPainterPath>& paths)
{
    return combineAll(paths, ClipperLib::pftEvenOdd);
}

QPainterPath subtract(const QList<QPainterPath>& paths)
{
    if (paths.isEmpty())
        return QPainterPath();
    countOperation();
    const QPainterPath& first = paths.first();
    const QRectF box = first.controlPointRect();
    QList<QPainterPath> cutters;
    for (int i = 1; i < paths.size(); ++i)
        if (!paths.at(i).isEmpty() && paths.at(i).controlPointRect().intersects(box))
            cutters.append(paths.at(i));
    // Nothing reaches the first operand: it stays as it is.
    if (cutters.isEmpty() || first.isEmpty())
        return first;
    QList<QPainterPath> all = cutters;
    all.prepend(first);
    const Scale scale(all);
    Paths clip;
    for (const QPainterPath& p : cutters)
        append(clip, normalized(scale, p));
    Paths result;
    ClipperLib::Clipper clipper;
    clipper.AddPaths(normalized(scale, first), ClipperLib::ptSubject, true);
    clipper.AddPaths(clip, ClipperLib::ptClip, true);
    clipper.Execute(ClipperLib::ctDifference, result, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    return scale.toPath(result);
}

QPainterPath intersect(const QList<QPainterPath>& paths)
{
    if (paths.isEmpty())
        return QPainterPath();
    countOperation();
    if (paths.size() == 1)
        return paths.first();
    QRectF common = paths.first().controlPointRect();
    for (const QPainterPath& p : paths) {
        if (p.isEmpty())
            return QPainterPath();
        const QRectF r = p.controlPointRect();
        // Bounds that only touch still meet (zero-width boxes of lines).
        if (r.left() > common.right() || r.right() < common.left() || r.top() > common.bottom()
            || r.bottom() < common.top())
            return QPainterPath();
        common = QRectF(QPointF(std::max(common.left(), r.left()), std::max(common.top(), r.top())),
                        QPointF(std::min(common.right(), r.right()), std::min(common.bottom(), r.bottom())));
    }
    const Scale scale(paths);
    Paths result = normalized(scale, paths.first());
    for (int i = 1; i < paths.size() && !result.empty(); ++i) {
        ClipperLib::Clipper clipper;
        clipper.AddPaths(result, ClipperLib::ptSubject, true);
        clipper.AddPaths(normalized(scale, paths.at(i)), ClipperLib::ptClip, true);
        Paths next;
        clipper.Execute(ClipperLib::ctIntersection, next, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
        result.swap(next);
    }
    return scale.toPath(result);
}

void setOperationHook(std::function<void()> hook)
{
    QMutexLocker lock(&g_hookMutex);
    g_hook = std::move(hook);
}

int mainThreadOperations()
{
    return g_mainThreadOperations.load();
}

double area(const QPainterPath& path)
{
    if (path.isEmpty())
        return 0.0;
    const Scale scale(QList<QPainterPath>{path});
    double sum = 0.0;
    for (const ClipperLib::Path& p : normalized(scale, path))
        sum += ClipperLib::Area(p);
    return std::fabs(sum) / (scale.factor() * scale.factor());
}

}  // namespace svgbool
