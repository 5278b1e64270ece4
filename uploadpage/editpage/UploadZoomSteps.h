#pragma once
// The zoom box rules shared by the edit page and the edit canvas: buttons
// step by 30 percentage points between 30 % and 600 %; a typed value has
// its "%" removed, reads as 0 when it is not a number and is clamped.

#include <QString>
#include <QtGlobal>

namespace UploadZoomSteps {

constexpr int kMin = 30;
constexpr int kMax = 600;
constexpr int kStep = 30;

// The percentage after one step from a (a at the limit stays a).
inline int stepIn(int a)
{
    return a >= kMax ? a : qMin(a + kStep, kMax);
}
inline int stepOut(int a)
{
    return a <= kMin ? a : qMax(a - kStep, kMin);
}
inline int typed(QString text)
{
    text.remove(QLatin1Char('%'));
    return qBound(kMin, text.toInt(), kMax);
}

}  // namespace UploadZoomSteps
