#include "AIChatReplies.h"

#include "JsonNumber.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QVariant>

#include <algorithm>

namespace aichatreplies {

namespace {

// Cut styles first, then print then cut, then pen, then the others.
int typeRank(qint64 type)
{
    switch (type) {
    case 0: return 0;
    case 2: return 1;
    case 1: return 2;
    default: return 3;
    }
}

// A number beyond 64 bits counts as a missing one (0).
qint64 number(const QJsonObject& object, const QString& key)
{
    return Jxen::jsonInt64(object.value(key));
}

QString text(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    return value.isString() ? value.toString() : QString();
}

bool readObject(const QByteArray& body, QJsonObject* object)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return false;
    *object = doc.object();
    return true;
}

int codeOf(const QJsonObject& reply)
{
    const QJsonValue value = reply.value(QStringLiteral("code"));
    return value.isDouble() ? value.toInt(-1) : -1;
}

}  // namespace

bool readStyleGroups(const QByteArray& body, QList<AIChatStyleGroup>* groups)
{
    QJsonObject reply;
    if (!readObject(body, &reply))
        return false;
    QList<AIChatStyleGroup> read;
    for (const QJsonValue& groupValue : reply.value(QStringLiteral("data")).toArray()) {
        if (!groupValue.isObject())
            continue;
        const QJsonObject groupObject = groupValue.toObject();
        AIChatStyleGroup group;
        group.type = number(groupObject, QStringLiteral("type"));
        for (const QJsonValue& styleValue : groupObject.value(QStringLiteral("styleList")).toArray()) {
            if (!styleValue.isObject())
                continue;
            const QJsonObject styleObject = styleValue.toObject();
            AIChatStyleItem item;
            item.id = number(styleObject, QStringLiteral("id"));
            item.sort = number(styleObject, QStringLiteral("sort"));
            item.name = text(styleObject, QStringLiteral("name"));
            item.previewUrl = text(styleObject, QStringLiteral("previewUrl"));
            item.type = group.type;
            group.styleList.append(item);
        }
        if (group.styleList.isEmpty())
            continue;
        std::stable_sort(group.styleList.begin(), group.styleList.end(),
                         [](const AIChatStyleItem& a, const AIChatStyleItem& b) { return a.sort < b.sort; });
        read.append(group);
    }
    std::stable_sort(read.begin(), read.end(), [](const AIChatStyleGroup& a, const AIChatStyleGroup& b) {
        const int ra = typeRank(a.type);
        const int rb = typeRank(b.type);
        return ra != rb ? ra < rb : a.type < b.type;
    });
    *groups = read;
    return true;
}

GenerateReply readGenerateReply(const QByteArray& body)
{
    GenerateReply answer;
    QJsonObject reply;
    if (!readObject(body, &reply))
        return answer;
    const QJsonValue okValue = reply.value(QStringLiteral("ok"));
    const bool ok = okValue.isBool() && okValue.toBool();
    answer.code = codeOf(reply);
    answer.msg = reply.value(QStringLiteral("msg")).toVariant().toString();
    if ((reply.contains(QStringLiteral("ok")) && !ok) || (reply.contains(QStringLiteral("code")) && answer.code != 0)) {
        answer.outcome = GenerateReply::Refused;
        return answer;
    }
    const QJsonObject data = reply.value(QStringLiteral("data")).toObject();
    answer.taskId = number(data, QStringLiteral("taskId"));
    for (const QJsonValue& value : data.value(QStringLiteral("imageList")).toArray()) {
        if (!value.isObject())
            continue;
        const QJsonObject picture = value.toObject();
        answer.urls.append(text(picture, QStringLiteral("imageUrl")));
        answer.ids.append(text(picture, QStringLiteral("imageId")));
    }
    answer.outcome = answer.taskId < 1 || answer.urls.isEmpty() ? GenerateReply::Invalid : GenerateReply::Accepted;
    return answer;
}

FeedbackReply readFeedbackReply(const QByteArray& body)
{
    FeedbackReply answer;
    QJsonObject reply;
    if (!readObject(body, &reply))
        return answer;
    answer.readable = true;
    answer.code = codeOf(reply);
    const bool ok =
        reply.contains(QStringLiteral("ok")) ? reply.value(QStringLiteral("ok")).toBool() : answer.code == 0;
    answer.accepted = ok || answer.code == 0;
    answer.msg = reply.value(QStringLiteral("msg")).toVariant().toString().trimmed();
    return answer;
}

}  // namespace aichatreplies
