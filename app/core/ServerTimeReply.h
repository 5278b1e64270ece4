#pragma once
// The start-up's reading of the server clock's reply ("/verify/getTime"):
// a JSON object whose "data" is the server's time in ms since the epoch, a
// JSON number (rounded to a whole ms) or a text of decimal digits; a missing
// value, or one of another kind, counts as 0. The difference from the local
// clock is refused when it lies out of range
// (Jxen::JxHelper::serverTimeDifference): the reply is then used as little
// as one that is no JSON object.

#include <QByteArray>

#include <optional>

namespace ServerTimeReply {

struct Reading {
    bool isObject = false;
    // The server clock minus localMs; empty when the reply is no object or
    // the difference is out of range.
    std::optional<qint64> difference;
};

Reading read(const QByteArray& body, qint64 localMs);

}  // namespace ServerTimeReply
