// An element's AI style text as a design file keeps it (a JSON array of
// records), read into the set of the Make press's report.
//
// Every record read has resource and tag ids that stand for numbers the text
// gave (or 0: missing, or a number beyond 64 bits), and no two records share
// a resource id.

#include "FuzzSupport.h"

#include "AiStyleInfo.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {

// A number read is 0 or stands for the value of `key` in one of the records.
void readAsGiven(qint64 read, const QJsonArray& records, const char* key, const char* what)
{
    const bool given = read == 0 || std::any_of(records.begin(), records.end(), [read, key](const QJsonValue& r) {
                           return fuzz::standsFor(read, r.toObject().value(QLatin1String(key)));
                       });
    fuzz::check(given, what, QString::number(read));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    if (size > 64 * 1024)
        return 0;
    const QString text = fuzz::utf8(data, size);
    std::set<AiStyleInfo> styles;
    addAiStyleInfo(styles, text);
    const QJsonArray records = QJsonDocument::fromJson(text.toUtf8()).array();
    fuzz::check(styles.size() <= size_t(records.size()), "more records read than the text holds");
    for (const AiStyleInfo& style : styles) {
        readAsGiven(style.resourceId, records, "resource_id", "a resource id read as no value given");
        readAsGiven(style.tagId, records, "tag_id", "a tag id read as no value given");
    }
    fuzz::settle();
    return 0;
}
