#include "SVGLineF.h"

#include "SVGMatrix.h"

#include <cmath>

namespace {
bool near(float a, float b)
{
    return static_cast<double>(std::fabs(a - b)) <= 0.0001;
}
}  // namespace

bool CSVGLineF::operator==(const CSVGLineF& o) const
{
    return near(startX, o.startX) && near(startY, o.startY) && near(endX, o.endX) && near(endY, o.endY);
}

bool CSVGLineF::IsEmpty() const
{
    return near(startX, 0.0f) && near(startY, 0.0f) && near(endX, 0.0f) && near(endY, 0.0f);
}

CSVGLineF CSVGLineF::matrixTransform(const CSVGMatrix& matrix) const
{
    return CSVGLineF(start().matrixTransform(matrix), end().matrixTransform(matrix));
}
