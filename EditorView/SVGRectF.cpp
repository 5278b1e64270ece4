#include "SVGRectF.h"

#include "SVGMatrix.h"

#include <algorithm>
#include <cmath>

namespace {
bool near(float a, float b)
{
    return static_cast<double>(std::fabs(a - b)) <= 0.0001;
}
}  // namespace

bool CSVGRectF::operator==(const CSVGRectF& o) const
{
    return near(x, o.x) && near(y, o.y) && near(width, o.width) && near(height, o.height);
}

bool CSVGRectF::IsEmpty() const
{
    return std::fabs(width) < 5e-7f || std::fabs(height) < 5e-7f;
}

bool CSVGRectF::PtInRect(const CSVGPointF& p) const
{
    return x <= p.x && y <= p.y && p.x <= x + width && p.y <= y + height;
}

bool CSVGRectF::Intersectrect(const CSVGRectF& r) const
{
    return x <= r.x + r.width && y <= r.y + r.height && r.x <= x + width && r.y <= y + height;
}

bool CSVGRectF::IsIncludeRect(const CSVGRectF& r) const
{
    return x <= r.x && y <= r.y && r.x + r.width <= x + width && r.y + r.height <= y + height;
}

CSVGRectF CSVGRectF::matrixTransform(const CSVGMatrix& matrix) const
{
    const CSVGPointF corners[4] = {
        CSVGPointF(x, y).matrixTransform(matrix),
        CSVGPointF(x + width, y).matrixTransform(matrix),
        CSVGPointF(x, y + height).matrixTransform(matrix),
        CSVGPointF(x + width, y + height).matrixTransform(matrix),
    };
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const CSVGPointF& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return CSVGRectF(minX, minY, maxX - minX, maxY - minY);
}

CSVGRectF CSVGRectF::Inflate(float dx, float dy) const
{
    return CSVGRectF(x - dx, y - dy, width + 2 * dx, height + 2 * dy);
}

void CSVGRectF::AddRect(const CSVGRectF& r)
{
    const float right = std::max(x + width, r.x + r.width);
    const float bottom = std::max(y + height, r.y + r.height);
    x = std::min(x, r.x);
    y = std::min(y, r.y);
    width = right - x;
    height = bottom - y;
}
