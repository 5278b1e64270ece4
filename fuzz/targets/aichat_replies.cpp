// The AI service's replies as the chat panel reads them: the preset style
// catalogue, a picture generation's answer and a feedback's answer.
//
// The first byte chooses the reply; the rest is its body.
//
// Catalogue groups are never empty, come in their rank order and hold their
// styles by "sort"; an accepted generation has a task and as many picture
// addresses as ids. Every number read (a group's type, a style's id and
// sort, a task) stands for a value the reply gave it, or is 0 (missing, or a
// number beyond 64 bits).

#include "FuzzSupport.h"

#include "AIChatReplies.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {

// The values the reply gives a member of the objects in its "data" array
// (group: true) or of their "styleList" arrays (group: false).
QList<QJsonValue> given(const QByteArray& body, const QString& key, bool group)
{
    QList<QJsonValue> values;
    for (const QJsonValue& groupValue :
         QJsonDocument::fromJson(body).object().value(QStringLiteral("data")).toArray()) {
        const QJsonObject groupObject = groupValue.toObject();
        if (group) {
            values << groupObject.value(key);
            continue;
        }
        for (const QJsonValue& style : groupObject.value(QStringLiteral("styleList")).toArray())
            values << style.toObject().value(key);
    }
    return values;
}

// A number read is 0 or stands for one of the values given.
void readAsGiven(qint64 read, const QList<QJsonValue>& values, const char* what)
{
    const bool given = read == 0 || std::any_of(values.begin(), values.end(), [read](const QJsonValue& value) {
                           return fuzz::standsFor(read, value);
                       });
    fuzz::check(given, what, QString::number(read));
}

int rank(qint64 type)
{
    return type == 0 ? 0 : type == 2 ? 1 : type == 1 ? 2 : 3;
}

void styleGroups(const QByteArray& body)
{
    QList<AIChatStyleGroup> groups;
    if (!aichatreplies::readStyleGroups(body, &groups))
        return;
    const QList<QJsonValue> types = given(body, QStringLiteral("type"), true);
    const QList<QJsonValue> ids = given(body, QStringLiteral("id"), false);
    const QList<QJsonValue> sorts = given(body, QStringLiteral("sort"), false);
    for (int i = 0; i < groups.size(); ++i) {
        const AIChatStyleGroup& group = groups.at(i);
        fuzz::check(!group.styleList.isEmpty(), "an empty style group");
        if (i > 0)
            fuzz::check(rank(groups.at(i - 1).type) <= rank(group.type), "style groups out of their order");
        for (int j = 1; j < group.styleList.size(); ++j)
            fuzz::check(group.styleList.at(j - 1).sort <= group.styleList.at(j).sort, "styles out of their order");
        readAsGiven(group.type, types, "a group's type read as no value given");
        for (const AIChatStyleItem& item : group.styleList) {
            fuzz::check(item.type == group.type, "a style of another group's type");
            readAsGiven(item.id, ids, "a style's id read as no value given");
            readAsGiven(item.sort, sorts, "a style's order read as no value given");
        }
    }
}

void generation(const QByteArray& body)
{
    const aichatreplies::GenerateReply reply = aichatreplies::readGenerateReply(body);
    fuzz::check(reply.urls.size() == reply.ids.size(), "picture addresses and ids differ in number");
    const QJsonValue task =
        QJsonDocument::fromJson(body).object().value(QStringLiteral("data")).toObject().value(QStringLiteral("taskId"));
    readAsGiven(reply.taskId, {task}, "a task read as no value given");
    if (reply.outcome == aichatreplies::GenerateReply::Accepted)
        fuzz::check(reply.taskId >= 1 && !reply.urls.isEmpty(), "a generation accepted without task or picture");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    if (size > 64 * 1024)
        return 0;
    const fuzz::Choice input = fuzz::choose(data, size, 3);
    const QByteArray& body = input.body;
    switch (input.kind) {
    case 0: styleGroups(body); break;
    case 1: generation(body); break;
    default: {
        const aichatreplies::FeedbackReply reply = aichatreplies::readFeedbackReply(body);
        fuzz::check(reply.readable || !reply.accepted, "an unreadable feedback answer accepted");
        break;
    }
    }
    fuzz::settle();
    return 0;
}
