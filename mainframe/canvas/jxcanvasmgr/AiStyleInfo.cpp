#include "AiStyleInfo.h"

#include "JsonNumber.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

namespace {

qint64 idOf(const QJsonValue& value)
{
    return Jxen::jsonNumberInt64(value).value_or(0);
}

}  // namespace

void addAiStyleInfo(std::set<AiStyleInfo>& aiStyles, const QString& text)
{
    if (text.isEmpty())
        return;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray())
        return;
    for (const QJsonValue& entry : doc.array()) {
        if (!entry.isObject())
            continue;
        const QJsonObject o = entry.toObject();
        AiStyleInfo info;
        info.resourceId = idOf(o.value(QStringLiteral("resource_id")));
        const QJsonValue type = o.value(QStringLiteral("resource_type"));
        info.resourceType = type.isString() ? type.toString() : QString();
        info.tagId = idOf(o.value(QStringLiteral("tag_id")));
        aiStyles.insert(info);  // a record with the same resource id stays
    }
}
