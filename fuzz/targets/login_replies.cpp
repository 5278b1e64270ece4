// Sign-in input from outside: the login envelope's sealed texts and the
// server clock's reply, and the remembered sign-in file with the secrets of
// a credential store.
//
// The first byte chooses: 0 a sealed text (Base64 of the envelope cipher),
// 1 the clock's reply, 2 a remembered sign-in file (the rest is its bytes;
// the store holds the JSON text that follows a NUL, if any).
//
// Opened texts are never longer than the cipher text they came from; a
// remembered sign-in that reads and is written again reads back the same.

#include "FuzzSupport.h"

#include "JxCredentialStore.h"
#include "JxLoginEnvelope.h"
#include "JxRecentLogin.h"

#include <QFile>

namespace {

void recentLogin(const QByteArray& bytes)
{
    const fuzz::NulSplit parts = fuzz::splitAtNul(bytes);
    JxMemoryCredentialStore store;
    if (parts.found)
        store.setEntry(JxRecentLogin::kCredentialEntry, parts.after);
    {
        QFile file(JxRecentLogin::filePath());
        JxRecentLogin read;
        JxRecentLogin::read(&read);  // makes the folder
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return;
        file.write(parts.before);
    }
    JxRecentLogin record;
    if (!JxRecentLogin::read(&record))
        return;
    if (record.needsSecrets())
        record.completeSecrets(store.entry(JxRecentLogin::kCredentialEntry));
    fuzz::check(JxRecentLogin::write(record, &store), "a remembered sign-in that reads cannot be written");
    JxRecentLogin again;
    fuzz::check(JxRecentLogin::read(&again), "a written sign-in does not read");
    again.completeSecrets(store.entry(JxRecentLogin::kCredentialEntry));
    fuzz::check(again.account == record.account && again.password == record.password && again.token == record.token
                    && again.refreshToken == record.refreshToken && again.credential == record.credential
                    && again.loginType == record.loginType,
                "a written sign-in reads back otherwise", record.account);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    if (size > 64 * 1024)
        return 0;
    const fuzz::Choice input = fuzz::choose(data, size, 3);
    const QByteArray& bytes = input.body;
    switch (input.kind) {
    case 0: {
        const QString opened = JxLoginEnvelope::openText(QString::fromLatin1(bytes));
        fuzz::check(opened.size() <= bytes.size(), "an opened text longer than its cipher text");
        (void)JxLoginEnvelope::withoutTimeStamp(opened);
        (void)JxLoginEnvelope::withoutTimeStamp(QString::fromUtf8(bytes));
        break;
    }
    case 1: (void)JxLoginEnvelope::serverTimeDifference(bytes, 1700000000000LL); break;
    default: recentLogin(bytes); break;
    }
    fuzz::settle();
    return 0;
}
