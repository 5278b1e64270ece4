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
    return std::isfinite(value) ? wholeInt64(std::floor(value + 0.5)) : std::nullopt;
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
    if (exact.userType() == QMetaType::LongLong)
        return exact.toLongLong();
    return roundedInt64(value.toDouble());
}

qint64 jsonInt64(const QJsonValue& value, qint64 fallback)
{
    switch (value.type()) {
    case QJsonValue::Double: return jsonNumberInt64(value).value_or(fallback);
    case QJsonValue::String: {
        bool ok = false;
        const qint64 number = value.toString().toLongLong(&ok, 10);
        return ok ? number : fallback;
    }
    case QJsonValue::Bool: return value.toBool() ? 1 : 0;
    default: return fallback;
    }
}

}  // namespace Jxen
