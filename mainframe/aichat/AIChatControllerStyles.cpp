// The preset style catalogue: one request while the program runs (again
// only after a failure), sorted groups, the two published shapes and the
// look-ups by style id.

#include "AIChatController.h"

#include "Common.h"
#include "DorvikLog.h"
#include "JxAccountManager.h"
#include "JxHttp.h"


namespace {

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

}  // namespace

void AIChatController::requestStyleGroups()
{
    m_styleGroupsRequested = true;
    const qint64 generation = ++m_styleGroupGeneration;
    auto* client = new JxHttp(this, true);
    connect(client, &JxHttp::signalReceiveResults, this,
            [this, generation, client](const QString&, const QByteArray& body) {
                client->deleteLater();
                QList<AIChatStyleGroup> groups;
                if (!aichatreplies::readStyleGroups(body, &groups)) {
                    if (generation == m_styleGroupGeneration)
                        m_styleGroupsRequested = false;
                    qCWarning(lcDorvik) << "parse AI style response failed:" << body.size() << "bytes";
                    return;
                }
                if (generation != m_styleGroupGeneration)
                    return;
                for (AIChatStyleGroup& group : groups) {
                    for (AIChatStyleItem& item : group.styleList)
                        item.previewUrl = Common::Instance()->replaceHost(item.previewUrl);
                }
                m_styleGroups = groups;
                m_imageStyleGroup.clear();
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
