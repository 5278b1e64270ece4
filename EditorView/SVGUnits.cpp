#include "SVGUnits.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cwctype>

namespace svgunits {

namespace {

bool isSpace(wchar_t c)
{
    return c == L' ' || c == L'\t' || c == L'\n' || c == L'\r';
}

// Reads the number at the start of `text` (after white space); `end` is the
// index after it. False when there is none.
bool leadingNumber(const std::wstring& text, double& value, size_t& end)
{
    size_t i = 0;
    const size_t n = text.size();
    while (i < n && isSpace(text[i]))
        ++i;
    const size_t start = i;
    if (i < n && (text[i] == L'+' || text[i] == L'-'))
        ++i;
    size_t digits = 0;
    while (i < n && std::iswdigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < n && text[i] == L'.') {
        ++i;
        while (i < n && std::iswdigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return false;
    // An exponent only when digits follow: "1em" is one em, not 1e-m.
    if (i < n && (text[i] == L'e' || text[i] == L'E')) {
        size_t j = i + 1;
        if (j < n && (text[j] == L'+' || text[j] == L'-'))
            ++j;
        if (j < n && std::iswdigit(text[j])) {
            while (j < n && std::iswdigit(text[j]))
                ++j;
            i = j;
        }
    }
    bool ok = false;
    value = QString::fromStdWString(text.substr(start, i - start)).toDouble(&ok);
    end = i;
    return ok && std::isfinite(value);
}

std::wstring unitAfter(const std::wstring& text, size_t end)
{
    size_t last = text.size();
    while (last > end && isSpace(text[last - 1]))
        --last;
    std::wstring unit = text.substr(end, last - end);
    for (wchar_t& c : unit)
        c = static_cast<wchar_t>(std::towlower(c));
    return unit;
}

}  // namespace

double toUserUnits(const std::wstring& text, Axis axis, const Viewport& viewport, double fontSize, bool* ok)
{
    double value = 0;
    size_t end = 0;
    if (!leadingNumber(text, value, end)) {
        if (ok)
            *ok = false;
        return 0;
    }
    const std::wstring unit = unitAfter(text, end);
    double factor = 1.0;
    bool known = true;
    if (unit.empty() || unit == L"px") {
        factor = 1.0;
    } else if (unit == L"in") {
        factor = kUserUnitsPerInch;
    } else if (unit == L"cm") {
        factor = kUserUnitsPerInch / 2.54;
    } else if (unit == L"mm") {
        factor = kUserUnitsPerInch / 25.4;
    } else if (unit == L"pt") {
        factor = kUserUnitsPerInch / 72.0;
    } else if (unit == L"pc") {
        factor = kUserUnitsPerInch / 6.0;
    } else if (unit == L"em") {
        factor = fontSize;
    } else if (unit == L"ex") {
        factor = fontSize / 2.0;
    } else if (unit == L"%") {
        const double side =
            axis == Axis::X   ? viewport.width
            : axis == Axis::Y ? viewport.height
                              : std::sqrt((viewport.width * viewport.width + viewport.height * viewport.height) / 2.0);
        factor = side / 100.0;
    } else if (unit == L"vw") {
        factor = viewport.rootWidth / 100.0;
    } else if (unit == L"vh") {
        factor = viewport.rootHeight / 100.0;
    } else if (unit == L"vmin") {
        factor = std::min(viewport.rootWidth, viewport.rootHeight) / 100.0;
    } else if (unit == L"vmax") {
        factor = std::max(viewport.rootWidth, viewport.rootHeight) / 100.0;
    } else {
        known = false;
    }
    if (ok)
        *ok = known;
    return known ? value * factor : 0.0;
}

bool hasUnit(const std::wstring& text)
{
    double value = 0;
    size_t end = 0;
    if (!leadingNumber(text, value, end))
        return false;
    const std::wstring unit = unitAfter(text, end);
    return !unit.empty() && unit != L"px";
}

bool isPhysicalLength(const std::wstring& text)
{
    double value = 0;
    size_t end = 0;
    if (!leadingNumber(text, value, end))
        return false;
    const std::wstring unit = unitAfter(text, end);
    return unit == L"mm" || unit == L"cm" || unit == L"in" || unit == L"pt" || unit == L"pc";
}

bool parseViewBox(const std::wstring& text, QRectF& box)
{
    const QStringList parts =
        QString::fromStdWString(text).split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts);
    if (parts.size() != 4)
        return false;
    double v[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        v[i] = parts[i].toDouble(&ok);
        if (!ok || !std::isfinite(v[i]))
            return false;
    }
    if (!(v[2] > 0) || !(v[3] > 0))
        return false;
    box = QRectF(v[0], v[1], v[2], v[3]);
    return true;
}

bool isSlice(const std::wstring& preserveAspectRatio)
{
    return QString::fromStdWString(preserveAspectRatio).contains(QStringLiteral("slice"));
}

QTransform viewBoxTransform(const QRectF& viewBox, const QRectF& viewport, const std::wstring& preserveAspectRatio)
{
    if (viewBox.width() <= 0 || viewBox.height() <= 0)
        return QTransform::fromTranslate(viewport.x(), viewport.y());
    const QString par = QString::fromStdWString(preserveAspectRatio).trimmed();
    QStringList words = par.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    if (!words.isEmpty() && words.first() == QLatin1String("defer"))
        words.removeFirst();
    const QString align = words.isEmpty() ? QStringLiteral("xMidYMid") : words.first();
    double sx = viewport.width() / viewBox.width();
    double sy = viewport.height() / viewBox.height();
    double tx = viewport.x() - viewBox.x() * sx;
    double ty = viewport.y() - viewBox.y() * sy;
    if (align != QLatin1String("none")) {
        const bool slice = words.size() > 1 && words.at(1) == QLatin1String("slice");
        const double s = slice ? std::max(sx, sy) : std::min(sx, sy);
        sx = sy = s;
        const double freeX = viewport.width() - viewBox.width() * s;
        const double freeY = viewport.height() - viewBox.height() * s;
        const double ax = align.contains(QLatin1String("xMid"))   ? 0.5
                          : align.contains(QLatin1String("xMax")) ? 1.0
                                                                  : 0.0;
        const double ay = align.contains(QLatin1String("YMid"))   ? 0.5
                          : align.contains(QLatin1String("YMax")) ? 1.0
                                                                  : 0.0;
        // An unknown alignment word is read as the default, xMidYMid.
        const bool knownX = align.contains(QLatin1String("xMin")) || align.contains(QLatin1String("xMid"))
                            || align.contains(QLatin1String("xMax"));
        tx = viewport.x() - viewBox.x() * s + freeX * (knownX ? ax : 0.5);
        ty = viewport.y() - viewBox.y() * s + freeY * (knownX ? ay : 0.5);
    }
    return QTransform(sx, 0, 0, sy, tx, ty);
}

}  // namespace svgunits
