#pragma once
// Numbers from outside (a JSON number of a server reply, a web page's
// message, a cache or document file) as integers, never cast past the range
// of their type: a number that is NaN, infinite or lies beyond the range
// reads as nothing, and the caller takes the field's default (as for a
// missing value). Casting such a double to an integer is undefined
// behaviour; QVariant's toLongLong() and toInt() of a double make up a value.

#include <QtGlobal>

#include <optional>

class QJsonValue;

namespace Jxen {

// The number as a 64-bit integer when it is a whole number from -2^63 up to
// (not including) 2^63; nothing for a fraction.
std::optional<qint64> wholeInt64(double value);
// The number rounded to the nearest whole number (halves up, as Qt reads a
// JSON number into an integer), when that lies within 64 bits.
std::optional<qint64> roundedInt64(double value);
// The number cut toward zero, as a cast does, when that lies within the
// range of int.
std::optional<int> truncatedInt(double value);

// A JSON number as a 64-bit integer: an integer as it stands (Qt keeps those
// exactly), another number rounded (roundedInt64); nothing for a value of
// another kind or a number beyond 64 bits. Qt reads the numbers just beyond
// -2^63 as -2^63 itself, so that one reads as nothing too.
std::optional<qint64> jsonNumberInt64(const QJsonValue& value);
// A JSON value read as an id or a count the way the server's replies give
// them: a number (jsonNumberInt64), a text of decimal digits (a minus sign
// before them allowed, no plus sign or blanks), true 1 and false 0;
// anything else, a number beyond 64 bits included, is `fallback`.
qint64 jsonInt64(const QJsonValue& value, qint64 fallback = 0);

}  // namespace Jxen
