// The AI chat's message store: messages made of the server's answers and
// the user's prompts (any text, any picture addresses) stored in SQLite and
// loaded back, and list columns of any content read from a damaged store.
//
// The input is cut into a prompt and four picture-address lists (texts
// separated by NUL, lists by the byte 0x01). The first byte: bit 0 the whole
// rest is also read as a stored list column.
//
// What is stored loads back the same: every list text for text, and the
// prompt when it is text meant for interchange (SQLite may replace
// noncharacters and unpaired surrogates in it, and drop a leading U+FEFF).

#include "FuzzSupport.h"

#include "AIChatMessageData.h"
#include "AIMessageStore.h"

namespace {

QStringList listOf(const QByteArray& bytes)
{
    QStringList list;
    if (bytes.isEmpty())
        return list;
    for (const QByteArray& part : bytes.split('\0'))
        list << QString::fromUtf8(part);
    return list;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    if (size > 32 * 1024)
        return 0;
    static AIMessageStore* store = new AIMessageStore;
    fuzz::InputReader reader(data, size);
    const uint8_t mode = reader.byte();
    const QByteArray rest = reader.rest();
    if (mode & 1)
        (void)store->decodeStringList(QString::fromUtf8(rest));
    const QList<QByteArray> parts = rest.split('\x01');
    AIChatMessageData message;
    message.userKey = QStringLiteral("guest:fuzz");
    message.byMe = mode & 2;
    message.timestamp = QDateTime::fromMSecsSinceEpoch(1700000000000LL, Qt::UTC);
    message.sendMessage = QString::fromUtf8(parts.value(0));
    message.receiveId = 7;
    message.imageUrls = listOf(parts.value(1));
    message.networkImageUrls = listOf(parts.value(2));
    message.localImageUrls = listOf(parts.value(3));
    message.imageIds = listOf(parts.value(4));
    if (!store->insertMessage(message))
        return 0;
    const QVariantList loaded = store->loadMessages(message.userKey);
    fuzz::check(loaded.size() == 1, "a stored message does not load once");
    const QVariantMap row = loaded.value(0).toMap();
    fuzz::check(row.value(QStringLiteral("sendMessage")).toString() == message.sendMessage
                    || !fuzz::sqliteKeepsText(message.sendMessage),
                "a stored prompt loads otherwise", message.sendMessage);
    for (const auto& [key, list] : {std::pair<const char*, QStringList>{"imageUrls", message.imageUrls},
                                    {"networkImageUrls", message.networkImageUrls},
                                    {"localImageUrls", message.localImageUrls},
                                    {"imageIds", message.imageIds}}) {
        fuzz::check(row.value(QLatin1String(key)).toStringList() == list, "a stored list loads otherwise",
                    list.join(QLatin1Char('|')));
    }
    store->removeUserData(message.userKey);
    fuzz::settle();
    return 0;
}
