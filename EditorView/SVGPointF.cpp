#include "SVGPointF.h"

#include "SVGMatrix.h"

#include <cmath>

CSVGPointF CSVGPointF::matrixTransform(const CSVGMatrix& m) const
{
    return CSVGPointF(m.a * x + m.c * y + m.e, m.b * x + m.d * y + m.f);
}

float CSVGPointF::length() const
{
    return std::sqrt(x * x + y * y);
}

CSVGPointF CSVGPointF::normalize() const
{
    const float k = 1.0f / length();
    return CSVGPointF(x * k, y * k);
}

float CSVGPointF::angle(const CSVGPointF& other) const
{
    const float cosine = dot(other) / (length() * other.length());
    const float degrees = std::acos(cosine) * 180.0f;
    return static_cast<float>(degrees / 3.141592653589793);
}
