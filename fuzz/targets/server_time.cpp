// The server clock's reply as the start-up reads it ("/verify/getTime"):
// "data" a JSON number or a text of digits, against a local clock.
//
// The first byte chooses the local clock (the epoch, a present time, one
// before the epoch, or either end of 64 bits); the rest is the reply.
//
// A difference that is kept lies within the bound, so that the local clock
// plus it (the server's time as requests stamp it) is a number of 64 bits.

#include "FuzzSupport.h"

#include "JxHelper.h"
#include "ServerTimeReply.h"

#include <limits>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    if (size > 64 * 1024)
        return 0;
    static const qint64 clocks[] = {0, 1700000000000LL, -1700000000000LL, std::numeric_limits<qint64>::max(),
                                    std::numeric_limits<qint64>::min()};
    const fuzz::Choice input = fuzz::choose(data, size, int(sizeof clocks / sizeof clocks[0]));
    const ServerTimeReply::Reading reading = ServerTimeReply::read(input.body, clocks[input.kind]);
    if (reading.difference) {
        const qint64 difference = *reading.difference;
        fuzz::check(reading.isObject, "a difference read from a reply that is no object");
        fuzz::check(difference <= Jxen::JxHelper::kMaxServerTimeDifferenceMs
                        && difference >= -Jxen::JxHelper::kMaxServerTimeDifferenceMs,
                    "a server time difference beyond the bound", QString::number(difference));
    }
    fuzz::settle();
    return 0;
}
