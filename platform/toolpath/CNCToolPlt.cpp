// PLT cut text and the registration-mark scan text.
#include "CNCTool.h"

#include "Geometry.h"
#include "PathText.h"

#include <array>
#include <cmath>
#include <string>

using namespace toolpath;

namespace {

constexpr double kFlattenTolerance = 0.25;  // plotter units
constexpr double kUnitsPerMm = 40.0;
constexpr int kMaxCutTimes = 20;
// Most commands one text produces (a job far beyond what a machine could cut).
constexpr size_t kMaxCommands = 10000000;
constexpr double kMaxRadius = 400.0;
constexpr double kMaxOvercutMm = 10.0;
constexpr double kSwivelTurn = 10.0 * kPi / 180.0;
constexpr double kSharpTurn = 90.0 * kPi / 180.0;

// Projective transform x' = (h0 x + h1 y + h2) / (h6 x + h7 y + 1), y' likewise.
class Projective {
public:
    bool setUp(const std::vector<CNCPoint>& source, const std::vector<CNCPoint>& target)
    {
        if (source.size() != 4 || target.size() != 4 || degenerate(source) || degenerate(target))
            return false;
        double a[8][9] = {};
        for (int i = 0; i < 4; ++i) {
            const double x = source[i].x, y = source[i].y, u = target[i].x, v = target[i].y;
            double* r1 = a[2 * i];
            double* r2 = a[2 * i + 1];
            r1[0] = x, r1[1] = y, r1[2] = 1, r1[6] = -u * x, r1[7] = -u * y, r1[8] = u;
            r2[3] = x, r2[4] = y, r2[5] = 1, r2[6] = -v * x, r2[7] = -v * y, r2[8] = v;
        }
        for (int col = 0; col < 8; ++col) {
            int pivot = col;
            for (int r = col + 1; r < 8; ++r) {
                if (std::fabs(a[r][col]) > std::fabs(a[pivot][col]))
                    pivot = r;
            }
            if (std::fabs(a[pivot][col]) < 1e-12)
                return false;
            if (pivot != col) {
                for (int k = 0; k < 9; ++k)
                    std::swap(a[pivot][k], a[col][k]);
            }
            for (int r = 0; r < 8; ++r) {
                if (r == col)
                    continue;
                const double f = a[r][col] / a[col][col];
                for (int k = col; k < 9; ++k)
                    a[r][k] -= f * a[col][k];
            }
        }
        for (int i = 0; i < 8; ++i)
            m_h[i] = a[i][8] / a[i][i];
        for (double h : m_h) {
            if (!std::isfinite(h))
                return false;
        }
        return true;
    }

    Vec2 map(Vec2 p) const
    {
        const double w = m_h[6] * p.x + m_h[7] * p.y + 1.0;
        if (std::fabs(w) < 1e-12)
            return p;
        const double x = (m_h[0] * p.x + m_h[1] * p.y + m_h[2]) / w;
        const double y = (m_h[3] * p.x + m_h[4] * p.y + m_h[5]) / w;
        return {std::clamp(x, -kMaxCoordinate, kMaxCoordinate), std::clamp(y, -kMaxCoordinate, kMaxCoordinate)};
    }

private:
    // Three of the four points on one line (or two equal points).
    static bool degenerate(const std::vector<CNCPoint>& p)
    {
        for (int i = 0; i < 4; ++i) {
            const Vec2 a{double(p[i].x), double(p[i].y)};
            const Vec2 b{double(p[(i + 1) % 4].x), double(p[(i + 1) % 4].y)};
            const Vec2 c{double(p[(i + 2) % 4].x), double(p[(i + 2) % 4].y)};
            const double lab = distance(a, b), lac = distance(a, c);
            if (lab == 0.0 || lac == 0.0 || std::fabs(cross(b - a, c - a)) <= 1e-6 * lab * lac)
                return true;
        }
        return false;
    }

    std::array<double, 8> m_h{};
};

std::vector<Vec2> withoutRepeats(const std::vector<Vec2>& pts)
{
    std::vector<Vec2> out;
    out.reserve(pts.size());
    for (const Vec2& p : pts) {
        if (out.empty() || distance(out.back(), p) > 1e-9)
            out.push_back(p);
    }
    return out;
}

double signedTurn(Vec2 d1, Vec2 d2)
{
    return std::atan2(cross(d1, d2), dot(d1, d2));
}

// Runs on along the start of a closed polyline for `extra` units.
void addClosureOvercut(std::vector<Vec2>& pts, double extra)
{
    const size_t n = pts.size();
    if (n < 3 || extra <= 0.0 || distance(pts.front(), pts.back()) > 0.5)
        return;
    double left = extra;
    for (size_t i = 1; i < n && left > 0.0; ++i) {
        const double l = distance(pts[i - 1], pts[i]);
        if (l >= left) {
            pts.push_back(pts[i - 1] + (pts[i] - pts[i - 1]) * (left / l));
            return;
        }
        pts.push_back(pts[i]);
        left -= l;
    }
}

// At corners turning by 90 degrees or more the blade runs `extra` past the
// corner and back before it turns.
std::vector<Vec2> addCornerOvercuts(const std::vector<Vec2>& pts, double extra)
{
    if (extra <= 0.0 || pts.size() < 3)
        return pts;
    std::vector<Vec2> out;
    out.reserve(pts.size());
    out.push_back(pts[0]);
    for (size_t i = 1; i + 1 < pts.size(); ++i) {
        const Vec2 din = normalized(pts[i] - pts[i - 1]);
        const Vec2 dout = normalized(pts[i + 1] - pts[i]);
        out.push_back(pts[i]);
        if (std::fabs(signedTurn(din, dout)) >= kSharpTurn) {
            out.push_back(pts[i] + din * extra);
            out.push_back(pts[i]);
        }
    }
    out.push_back(pts.back());
    return out;
}

// Appends the arc that the holder axis runs round the tip at `centre` while
// the blade turns from direction `from` by `turn` radians.
void appendSwivel(std::vector<Vec2>& out, Vec2 centre, Vec2 from, double turn, double r, PointBudget& budget)
{
    // Largest arc step that keeps the chords within the flattening tolerance.
    const double maxStep = r > kFlattenTolerance ? 2.0 * std::acos(1.0 - kFlattenTolerance / r) : kPi;
    const double a0 = std::atan2(from.y, from.x);
    const int steps = budget.take(std::min(360, int(std::ceil(std::fabs(turn) / maxStep))));
    for (int k = 1; k < steps; ++k) {
        const double a = a0 + turn * k / steps;
        out.push_back(centre + Vec2{std::cos(a), std::sin(a)} * r);
    }
}

// Holder-axis path of a drag knife whose tip trails the axis by `r` and
// must follow the tip path `tip` (no repeated points, at least two).
// `blade` is the direction the blade points in before the cut (a zero
// vector when unknown) and receives its direction after the cut: the blade
// is lowered with its tip on the start point and turned there first.
std::vector<Vec2> dragKnifePath(const std::vector<Vec2>& tip, double r, PointBudget& budget, Vec2& blade)
{
    const size_t m = tip.size();
    std::vector<Vec2> dirs(m - 1);
    for (size_t i = 0; i + 1 < m; ++i)
        dirs[i] = normalized(tip[i + 1] - tip[i]);
    std::vector<Vec2> out;
    out.reserve(m * 2);
    const double startTurn = length(blade) > 0.0 ? signedTurn(blade, dirs[0]) : 0.0;
    if (std::fabs(startTurn) > kSwivelTurn) {
        out.push_back(tip[0] + blade * r);
        appendSwivel(out, tip[0], blade, startTurn, r, budget);
    }
    out.push_back(tip[0] + dirs[0] * r);
    for (size_t i = 0; i + 1 < m; ++i) {
        out.push_back(tip[i + 1] + dirs[i] * r);
        if (i + 2 >= m)
            break;
        const double turn = signedTurn(dirs[i], dirs[i + 1]);
        if (std::fabs(turn) > kSwivelTurn)
            appendSwivel(out, tip[i + 1], dirs[i], turn, r, budget);
        if (r * std::fabs(turn) > kFlattenTolerance)
            out.push_back(tip[i + 1] + dirs[i + 1] * r);
    }
    blade = dirs.back();
    return out;
}

void appendCommand(std::string& out, const char* verb, CNCPoint p)
{
    out += verb;
    out += std::to_string(p.x);
    out += ',';
    out += std::to_string(p.y);
    out += ';';
}

double sane(float v, double lo, double hi)
{
    if (!std::isfinite(v))
        return 0.0;
    return std::clamp(double(v), lo, hi);
}

}  // namespace

std::string CNCTool::getPLTString(std::string& text, CNCDeviceType /*deviceType*/, CNCToolType toolType, int radius,
                                  int cutTimes, bool outline, float sharpAngle, float closure,
                                  std::vector<CNCPoint> source, std::vector<CNCPoint> target, bool finalCut)
{
    std::string out;
    const ReadResult read = readPathText(text, CubicOrder::EndFirst);
    if (read.subPaths.empty())
        return out;

    const bool blade = toolType == CNCToolFineBlade || toolType == CNCToolBlade;
    const double r = blade ? std::clamp(double(radius), 0.0, kMaxRadius) : 0.0;
    const double sharpOvercut = blade && finalCut ? sane(sharpAngle, 0.0, kMaxOvercutMm) * kUnitsPerMm : 0.0;
    const double closeOvercut = blade && finalCut ? sane(closure, 0.0, kMaxOvercutMm) * kUnitsPerMm : 0.0;
    const int times = std::clamp(cutTimes, 1, kMaxCutTimes);
    Projective projective;
    const bool mapped = projective.setUp(source, target);
    PointBudget budget;
    size_t commands = 0;
    Vec2 bladeDirection;  // direction of a drag knife's blade; unknown at the start

    for (const SubPath& sub : read.subPaths) {
        std::vector<Vec2> pts = flattenSubPath(sub, kFlattenTolerance, true, &budget);
        if (mapped) {
            for (Vec2& p : pts)
                p = projective.map(p);
        }
        if (outline && !(pts.back() == pts.front()))
            pts.push_back(pts.front());
        pts = withoutRepeats(pts);
        if (pts.size() < 2)
            continue;
        addClosureOvercut(pts, closeOvercut);
        pts = addCornerOvercuts(pts, sharpOvercut);

        for (int pass = 0; pass < times; ++pass) {
            // A drag knife's axis path depends on where the blade pointed
            // at the end of the previous cut.
            std::vector<CNCPoint> cut;
            cut.reserve(pts.size());
            for (const Vec2& p : r > 0.0 ? dragKnifePath(pts, r, budget, bladeDirection) : pts) {
                const CNCPoint q = toCNCPoint(p);
                if (cut.empty() || cut.back() != q)
                    cut.push_back(q);
            }
            if (cut.size() < 2)
                break;
            commands += cut.size();
            if (commands > kMaxCommands)
                return out;
            appendCommand(out, "PU", cut.front());
            for (size_t i = 1; i < cut.size(); ++i)
                appendCommand(out, "PD", cut[i]);
        }
    }
    return out;
}

std::string CNCTool::getScanPLTString(int x, int y, int width, int length)
{
    return "!MK" + std::to_string(x) + ',' + std::to_string(y) + ',' + std::to_string(width) + ','
           + std::to_string(length) + ';';
}
