// Plane geometry helpers and matrix conversions of the SVG model.

#include "SVGGlobal.h"

#include <cmath>
#include <cstdint>

int quad(const CSVGPointF& a, const CSVGPointF& b)
{
    if (b.x >= a.x)
        return b.y >= a.y ? 0 : 3;
    return b.y >= a.y ? 1 : 2;
}

int CSVGGlobal::GetQuadrant(const CSVGPointF& p1, const CSVGPointF& p2) const
{
    const float dx = p2.x - p1.x;
    const float dy = p2.y - p1.y;
    if (dy >= 0 && dx > 0)
        return 1;
    if (dy > 0 && dx <= 0)
        return 2;
    if (dy <= 0 && dx < 0)
        return 3;
    if (dy < 0 && dx >= 0)
        return 4;
    return 0;
}

namespace {

// Sine and cosine of the angle between the line p1-p2 and the x axis, folded
// into the first quadrant (the direction cases restore the signs).
void foldedAngle(float dx, float dy, double& s, double& c)
{
    const double alpha = static_cast<double>(std::atan(std::fabs(dy / dx)));
    s = std::sin(alpha);
    c = std::cos(alpha);
}

}  // namespace

CSVGPointF CSVGGlobal::GetParaPostion(const CSVGPointF& p1, const CSVGPointF& p2, double distance, bool atFirst) const
{
    const float dx = p2.x - p1.x;
    const float dy = p2.y - p1.y;
    const CSVGPointF& base = atFirst ? p1 : p2;
    double s, c;
    foldedAngle(dx, dy, s, c);
    const double bx = base.x;
    const double by = base.y;
    const double d = distance;
    if (dy >= 0 && dx > 0)
        return CSVGPointF(static_cast<float>(bx + s * d), static_cast<float>(by - c * d));
    if (dy > 0 && dx <= 0)
        return CSVGPointF(static_cast<float>(bx + s * d), static_cast<float>(by + c * d));
    if (dy <= 0 && dx < 0)
        return CSVGPointF(static_cast<float>(bx - s * d), static_cast<float>(by + c * d));
    if (dy < 0 && dx >= 0)
        return CSVGPointF(static_cast<float>(bx - s * d), static_cast<float>(by - c * d));
    return CSVGPointF();
}

void CSVGGlobal::GetparallelLine(const CSVGPointF& p1, const CSVGPointF& p2, CSVGPointF& q1, CSVGPointF& q2,
                                 double distance) const
{
    q1 = GetParaPostion(p1, p2, distance, true);
    q2 = GetParaPostion(p1, p2, distance, false);
}

CSVGPointF CSVGGlobal::GetPosInLine(const CSVGPointF& p1, const CSVGPointF& p2, double distance) const
{
    const float dx = p2.x - p1.x;
    const float dy = p2.y - p1.y;
    double s, c;
    foldedAngle(dx, dy, s, c);
    const double x = p2.x;
    const double y = p2.y;
    const double d = distance;
    if (dy >= 0 && dx > 0)
        return CSVGPointF(static_cast<float>(x - c * d), static_cast<float>(y - s * d));
    if (dy > 0 && dx <= 0)
        return CSVGPointF(static_cast<float>(x + c * d), static_cast<float>(y - s * d));
    if (dy <= 0 && dx < 0)
        return CSVGPointF(static_cast<float>(x + c * d), static_cast<float>(y + s * d));
    if (dy < 0 && dx >= 0)
        return CSVGPointF(static_cast<float>(x - c * d), static_cast<float>(y + s * d));
    return CSVGPointF();
}

namespace {

// Truncation toward zero that stays defined for values beyond the int range.
int32_t truncInt(float v)
{
    if (!(v > -2147483648.0f))
        return v != v ? 0 : INT32_MIN;
    if (v >= 2147483648.0f)
        return INT32_MAX;
    return static_cast<int32_t>(v);
}

}  // namespace

bool CSVGGlobal::PtInPolygonEx(const std::vector<CSVGPointF>& polygon, const CSVGPointF& p) const
{
    if (polygon.empty())
        return false;
    CSVGPointF prev = polygon.back();
    int q = quad(p, prev);
    int64_t winding = 0;
    for (const CSVGPointF& v : polygon) {
        const int r = quad(p, v);
        if (r != q) {
            if (r == (q + 1) % 4) {
                ++winding;
            } else if (q == (r + 1) % 4) {
                --winding;
            } else {
                // The edge jumps to the opposite quadrant: which side of it is p on?
                const int64_t ax = truncInt(prev.x);
                const int64_t ay = truncInt(prev.y);
                const int64_t bx = truncInt(v.x);
                const int64_t by = truncInt(v.y);
                const int64_t DX = ax - bx;
                const int64_t DY = ay - by;
                const int64_t PX = truncInt(p.x - prev.x);
                const int64_t PY = truncInt(p.y);
                if (ay * DX + PX * DY > PY * DX)
                    winding += 2;
                else
                    winding -= 2;
            }
            q = r;
        }
        prev = v;
    }
    return winding != 0;
}

bool CSVGGlobal::PtInPolygonEx(const QList<CSVGPointF>& polygon, const CSVGPointF& point) const
{
    return PtInPolygonEx(std::vector<CSVGPointF>(polygon.begin(), polygon.end()), point);
}

double CSVGGlobal::calculatevectorangle(double ax, double ay, double bx, double by) const
{
    const double a1 = std::atan2(ay, ax);
    const double a2 = std::atan2(by, bx);
    if (a1 <= a2)
        return a2 - a1;
    return a2 - a1 + 6.283185307179586;
}

CSVGMatrix CSVGGlobal::QTransformToSVGMatrix(const QTransform& t) const
{
    return CSVGMatrix(static_cast<float>(t.m11()), static_cast<float>(t.m12()), static_cast<float>(t.m21()),
                      static_cast<float>(t.m22()), static_cast<float>(t.dx()), static_cast<float>(t.dy()));
}

QTransform CSVGGlobal::SVGMatrixToQTransform(const CSVGMatrix& m) const
{
    return QTransform(m.a, m.b, m.c, m.d, m.e, m.f);
}

QTransform CSVGGlobal::transformOfText(const std::wstring& text) const
{
    if (text.empty())
        return QTransform();
    CSVGMatrix m;
    m.setText(text);
    return SVGMatrixToQTransform(m);
}
