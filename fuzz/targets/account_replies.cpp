// The account service's replies as the account window reads them: the
// envelope, the enciphered "dataKey" (tokens, the country list) and the
// service clock.
//
// The first byte chooses what is read. The rest is the reply; a NUL in it
// splits off a text that is enciphered and set as the reply's "dataKey",
// so that the deciphered content is reached too.
//
// A clock that is taken is within 1970 to the year 9999 and its offset is
// the difference to the local clock; the country list holds objects only.

#include "FuzzSupport.h"

#include "AccountReplies.h"
#include "Encrypt.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QVariantMap>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    if (size > 64 * 1024)
        return 0;
    fuzz::InputReader reader(data, size);
    const int kind = reader.pick(3);
    const qint64 localMs = qint64(reader.byte()) * 86400000LL * 365;  // 0 to 255 years after 1970
    const QByteArray bytes = reader.rest();
    const fuzz::NulSplit parts = fuzz::splitAtNul(bytes);
    QJsonObject reply = QJsonDocument::fromJson(parts.before).object();
    if (parts.found)
        reply.insert(QStringLiteral("dataKey"), Encrypt::aesEncrypt(QString::fromUtf8(parts.after)));

    (void)accountreplies::codeOf(reply);
    (void)accountreplies::messageOf(reply);
    fuzz::check(!accountreplies::isSuccess(reply) || accountreplies::codeOf(reply) == 0, "a success with a code");
    switch (kind) {
    case 0: {
        const accountreplies::Tokens tokens = accountreplies::tokensOf(reply);
        fuzz::check(tokens.read || (tokens.token.isEmpty() && tokens.refreshToken.isEmpty()),
                    "tokens from an unreadable dataKey");
        break;
    }
    case 1: {
        QVariantList codes;
        if (accountreplies::countryCodesOf(reply, &codes)) {
            for (const QVariant& entry : qAsConst(codes))
                fuzz::check(entry.type() == QVariant::Map, "a country entry that is no object");
        }
        break;
    }
    default: {
        qint64 offset = 0;
        if (accountreplies::serviceClockOffset(reply, localMs, &offset)) {
            const qint64 service = offset + localMs;
            fuzz::check(service >= 0 && service <= accountreplies::kLatestServiceTimeMs,
                        "a service clock outside 1970 to 9999 taken", QString::number(service));
        }
        break;
    }
    }
    fuzz::settle();
    return 0;
}
