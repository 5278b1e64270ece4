// The preset style catalogue: one request while the program runs (again
// only after a failure), sorted groups, the two published shapes and the
// look-ups by style id.

#include "AIChatController.h"

#include "Common.h"
#include "DorvikLog.h"
#include "JxAccountManager.h"
#include "JxHttp.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {

// Cut styles first, then print then cut, then pen, then the others.
int typeRank(qint64 type)
{
    switch (int(type)) {
    case 0: return 0;
    case 2: return 1;
    case 1: return 2;
    default: return 3;
    }
}

QVariantMap styleMap(const AIChatStyleItem& item)
{
    QVariantMap map;
    map.insert(QStringLiteral("id"), item.id);
    map.insert(QStringLiteral("type"), item.type);
    map.insert(QStringLiteral("sort"), item.sort);
    map.insert(QStringLiteral("name"), item.name);
    map.insert(QStringLiteral("previewUrl"), item.previewUrl);
    return map;
}

qint64 number(const QJsonObject& object, const QString& key)
{
    return object.value(key).toVariant().toLongLong();
}

QString text(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    return value.isString() ? value.toString() : QString();
}

}  // namespace

void AIChatController::requestStyleGroups()
{
    m_styleGroupsRequested = true;
    const qint64 generation = ++m_styleGroupGeneration;
    auto* client = new JxHttp(this, true);
    connect(
        client, &JxHttp::signalReceiveResults, this,
        [this, generation, client](const QString&, const QByteArray& body) {
            client->deleteLater();
            QJsonParseError error;
            const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
            if (error.error != QJsonParseError::NoError || !doc.isObject()) {
                if (generation == m_styleGroupGeneration)
                    m_styleGroupsRequested = false;
                qCWarning(lcDorvik) << "parse AI style response failed:" << error.errorString();
                return;
            }
            if (generation != m_styleGroupGeneration)
                return;
            const QJsonArray data = doc.object().value(QStringLiteral("data")).toArray();
            m_styleGroups.clear();
            m_imageStyleGroup.clear();
            for (const QJsonValue& groupValue : data) {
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
                    item.previewUrl = Common::Instance()->replaceHost(text(styleObject, QStringLiteral("previewUrl")));
                    item.type = group.type;
                    group.styleList.append(item);
                }
                if (group.styleList.isEmpty())
                    continue;
                std::stable_sort(group.styleList.begin(), group.styleList.end(),
                                 [](const AIChatStyleItem& a, const AIChatStyleItem& b) { return a.sort < b.sort; });
                m_styleGroups.append(group);
            }
            std::stable_sort(m_styleGroups.begin(), m_styleGroups.end(),
                             [](const AIChatStyleGroup& a, const AIChatStyleGroup& b) {
                                 const int ra = typeRank(a.type);
                                 const int rb = typeRank(b.type);
                                 return ra != rb ? ra < rb : a.type < b.type;
                             });
            for (const AIChatStyleGroup& group : qAsConst(m_styleGroups)) {
                QVariantList styles;
                for (const AIChatStyleItem& item : group.styleList)
                    styles.append(styleMap(item));
                QVariantMap map;
                map.insert(QStringLiteral("type"), group.type);
                map.insert(QStringLiteral("styleList"), styles);
                m_imageStyleGroup.append(map);
            }
            m_imageStyleList = flattenStyleGroups(m_styleGroups);
            if (m_selectImgStyleId <= 0 && !m_styleGroups.isEmpty() && !m_styleGroups.first().styleList.isEmpty())
                m_selectImgStyleId = m_styleGroups.first().styleList.first().id;
            emit imageStyleGroupChanged();
            emit imageStyleListChanged();
            emit selectImgStyleIdChanged();
            setAiNetworkUnavailable(false);
        });
    connect(client, &JxHttp::signalHttpError, this, [this, generation, client](const QString& message) {
        client->deleteLater();
        if (generation == m_styleGroupGeneration)
            m_styleGroupsRequested = false;
        setAiNetworkUnavailable(true);
        qCWarning(lcDorvik) << "request AI styles failed:" << message;
    });
    client->setLoginToken(Jxen::JxAccountManager::Instance()->getAccountToken());
    client->get(QStringLiteral("HTTP_REQUEST_AI_STYLE_QUERY_TYPE_GROUP_LIST"),
                Common::Instance()->getHost() + QStringLiteral("/ai/preset/style/queryTypeGroupList"));
}

QVariantList AIChatController::flattenStyleGroups(const QList<AIChatStyleGroup>& groups) const
{
    int longest = 0;
    for (const AIChatStyleGroup& group : groups)
        longest = qMax(longest, int(group.styleList.size()));
    QVariantList list;
    for (int position = 0; position < longest; ++position) {
        for (const AIChatStyleGroup& group : groups) {
            if (group.styleList.size() > position)
                list.append(styleMap(group.styleList.at(position)));
        }
    }
    return list;
}

AIChatStyleItem AIChatController::getStyleItemForId(qlonglong id) const
{
    for (const AIChatStyleGroup& group : m_styleGroups) {
        for (const AIChatStyleItem& item : group.styleList) {
            if (item.id == id)
                return item;
        }
    }
    return AIChatStyleItem();
}

int AIChatController::styleTypeForId(qlonglong id) const
{
    for (const AIChatStyleGroup& group : m_styleGroups) {
        for (const AIChatStyleItem& item : group.styleList) {
            if (item.id == id)
                return int(item.type);
        }
    }
    return 0;
}
