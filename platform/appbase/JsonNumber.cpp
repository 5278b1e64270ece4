#include "JsonNumber.h"

#include <QJsonValue>
#include <QString>
#include <QVariant>

#include <cmath>
#include <limits>

namespace Jxen {

namespace {

// 2^63: the 64-bit integers are the whole numbers from -2^63 below it.
constexpr double kTwoTo63 = 9223372036854775808.0;

}  // namespace

std::optional<qint64> wholeInt64(double value)
{
    if (!std::isfinite(value) || std::trunc(value) != value || value < -kTwoTo63 || value >= kTwoTo63)
        return std::nullopt;
    return static_cast<qint64>(value);
}

std::optional<qint64> roundedInt64(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    // The fraction is taken exactly (value + 0.5 would be rounded first:
    // odd numbers past 2^52 would come out one higher, the double below
    // one half would come out 1).
    const double down = std::floor(value);
    return wholeInt64(value - down >= 0.5 ? down + 1.0 : down);
}

std::optional<int> truncatedInt(double value)
{
    // Whatever cuts toward zero into (INT_MIN - 1, INT_MAX + 1) fits.
    constexpr double kBelow = double(std::numeric_limits<int>::min()) - 1.0;
    constexpr double kAbove = double(std::numeric_limits<int>::max()) + 1.0;
    if (!std::isfinite(value) || value <= kBelow || value >= kAbove)
        return std::nullopt;
    return static_cast<int>(value);
}

std::optional<qint64> jsonNumberInt64(const QJsonValue& value)
{
    if (!value.isDouble())
        return std::nullopt;
    // An integer of the text is kept as one, also beyond 2^53 (where the
    // double of it would be another number).
    const QVariant exact = value.toVariant();
    if (exact.userType() == QMetaType::LongLong) {
        // Qt reads every number from about -2^63 - 1024 to -2^63 (beyond
        // 64 bits) as the integer -2^63: that one stands for them too.
        const qint64 number = exact.toLongLong();
        if (number == std::numeric_limits<qint64>::min())
            return std::nullopt;
        return number;
    }
    return roundedInt64(value.toDouble());
}

namespace {

// A text of decimal digits, a minus sign before them allowed (no plus
// sign, no blanks), as its number when that lies within 64 bits.
std::optional<qint64> digitsInt64(const QString& text)
{
    const int first = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (text.size() == first)
        return std::nullopt;
    for (int i = first; i < text.size(); ++i)
        if (text[i] < QLatin1Char('0') || text[i] > QLatin1Char('9'))
            return std::nullopt;
    bool ok = false;
    const qint64 number = text.toLongLong(&ok, 10);
    return ok ? std::optional<qint64>(number) : std::nullopt;
}

}  // namespace

qint64 jsonInt64(const QJsonValue& value, qint64 fallback)
{
    switch (value.type()) {
    case QJsonValue::Double: return jsonNumberInt64(value).value_or(fallback);
    case QJsonValue::String: return digitsInt64(value.toString()).value_or(fallback);
    case QJsonValue::Bool: return value.toBool() ? 1 : 0;
    default: return fallback;
    }
}

}  // namespace Jxen
