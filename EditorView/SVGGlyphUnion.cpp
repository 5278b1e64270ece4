#include "SVGGlyphUnion.h"

#include <QRectF>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace svgtext {

namespace {

// The union of outlines that overlap, merged in pairs like a balanced tree,
// so that each round of merges handles every edge once.
QPainterPath unitedInPairs(QList<QPainterPath> paths)
{
    if (paths.size() == 1)
        return QPainterPath().united(paths.first());
    while (paths.size() > 1) {
        QList<QPainterPath> next;
        next.reserve((paths.size() + 1) / 2);
        for (int i = 0; i + 1 < paths.size(); i += 2)
            next.append(paths.at(i).united(paths.at(i + 1)));
        if (paths.size() % 2 != 0)
            next.append(paths.last());
        paths.swap(next);
    }
    return paths.first();
}

// Groups of outlines, joined two at a time.
class Groups {
public:
    explicit Groups(size_t n) : m_parent(n) { std::iota(m_parent.begin(), m_parent.end(), 0); }
    int root(int i)
    {
        while (m_parent[size_t(i)] != i)
            i = m_parent[size_t(i)] = m_parent[size_t(m_parent[size_t(i)])];
        return i;
    }
    void join(int i, int j) { m_parent[size_t(root(i))] = root(j); }

private:
    std::vector<int> m_parent;
};

bool finite(const QRectF& r)
{
    return std::isfinite(r.left()) && std::isfinite(r.top()) && std::isfinite(r.right()) && std::isfinite(r.bottom());
}

// Joins the groups of every two boxes that meet (QRectF::intersects): a
// sweep from left to right over the boxes by their left edge, each box
// tried only against those still open there, the ones whose right edge
// lies beyond it. A line of text keeps a few open at a time, a text of
// several lines a few per line.
void joinMeetingBoxes(const std::vector<QRectF>& boxes, Groups& groups)
{
    const size_t n = boxes.size();
    if (!std::all_of(boxes.begin(), boxes.end(), finite)) {
        // A box that is not finite meets every other one (its comparisons
        // all fail): all are one group, and no order of them is needed.
        for (size_t i = 1; i < n; ++i)
            groups.join(int(i), 0);
        return;
    }
    std::vector<int> byLeft(n);
    std::iota(byLeft.begin(), byLeft.end(), 0);
    std::sort(byLeft.begin(), byLeft.end(), [&boxes](int a, int b) {
        const qreal la = boxes[size_t(a)].left(), lb = boxes[size_t(b)].left();
        return la < lb || (la == lb && a < b);
    });
    std::vector<int> open;
    for (const int i : byLeft) {
        const QRectF& box = boxes[size_t(i)];
        size_t kept = 0;
        for (const int j : open) {
            // Closed: it ends where this box or any later one starts.
            if (boxes[size_t(j)].right() <= box.left())
                continue;
            open[kept++] = j;
            if (box.intersects(boxes[size_t(j)]))
                groups.join(i, j);
        }
        open.resize(kept);
        open.push_back(i);
    }
}

}  // namespace

// Groups that cannot touch are only put side by side, as a union of
// outlines apart is.
QPainterPath unitedOutlines(const QList<QPainterPath>& paths)
{
    // Outlines without an area (a space's) add nothing to the union: they
    // are left out, and with them the cost of their boxes, which all lie
    // at the same place.
    QList<QPainterPath> drawn;
    drawn.reserve(paths.size());
    for (const QPainterPath& p : paths)
        if (!p.isEmpty())
            drawn.append(p);
    const int n = drawn.size();
    if (n == 0)
        return QPainterPath();
    std::vector<QRectF> boxes;
    boxes.reserve(size_t(n));
    for (const QPainterPath& p : drawn) {
        const QRectF r = p.controlPointRect();
        const qreal margin = 1e-3 * std::max<qreal>(1.0, std::max(r.width(), r.height()));
        boxes.push_back(r.adjusted(-margin, -margin, margin, margin));
    }
    Groups groups{size_t(n)};
    joinMeetingBoxes(boxes, groups);
    // Groups in the order of their first glyph, each with its glyphs in
    // their order.
    std::vector<int> slotOfRoot(size_t(n), -1);
    std::vector<QList<QPainterPath>> members;
    for (int i = 0; i < n; ++i) {
        int& slot = slotOfRoot[size_t(groups.root(i))];
        if (slot < 0) {
            slot = int(members.size());
            members.emplace_back();
        }
        members[size_t(slot)].append(drawn.at(i));
    }
    QPainterPath result = unitedInPairs(members.front());
    for (size_t k = 1; k < members.size(); ++k)
        result.addPath(unitedInPairs(members[k]));
    return result;
}

namespace {

// A map that keeps lengths (a turn, a mirror, a move): the union's edges,
// flattened within a fixed distance, are where uniting the mapped glyphs
// puts them. A text's matrix is kept in single precision: its turns keep
// lengths to a few millionths.
bool keepsLengths(const QTransform& t)
{
    constexpr qreal kTolerance = 1e-5;
    return t.isAffine() && std::fabs(t.m11() * t.m11() + t.m12() * t.m12() - 1) < kTolerance
           && std::fabs(t.m21() * t.m21() + t.m22() * t.m22() - 1) < kTolerance
           && std::fabs(t.m11() * t.m21() + t.m12() * t.m22()) < kTolerance;
}

bool sameElements(const QPainterPath& a, const QPainterPath& b)
{
    if (a.elementCount() != b.elementCount() || a.fillRule() != b.fillRule())
        return false;
    for (int i = 0; i < a.elementCount(); ++i) {
        const QPainterPath::Element e = a.elementAt(i), f = b.elementAt(i);
        if (e.type != f.type || e.x != f.x || e.y != f.y)
            return false;
    }
    return true;
}

}  // namespace

QPainterPath GlyphUnion::united(const QList<QPainterPath>& glyphs, const QTransform& placed)
{
    bool follows = m_valid && keepsLengths(placed) && glyphs.size() == m_glyphs.size();
    for (int i = 0; follows && i < glyphs.size(); ++i)
        follows = sameElements(glyphs.at(i), placed.map(m_glyphs.at(i)));
    m_united = follows ? placed.map(m_united) : unitedOutlines(glyphs);
    m_glyphs = glyphs;
    m_valid = true;
    return m_united;
}

}  // namespace svgtext
