#include "AIChatMessageData.h"

QVariantMap messageDataToMap(const AIChatMessageData& m)
{
    QVariantMap map;
    map.insert(QStringLiteral("id"), m.id);
    map.insert(QStringLiteral("userId"), m.userKey);
    map.insert(QStringLiteral("byMe"), m.byMe);
    map.insert(QStringLiteral("timestamp"), m.timestamp);
    map.insert(QStringLiteral("sendMessage"), m.sendMessage);
    map.insert(QStringLiteral("sendIsSuccess"), m.sendIsSuccess);
    map.insert(QStringLiteral("receiveId"), m.receiveId);
    map.insert(QStringLiteral("imageUrls"), m.imageUrls);
    map.insert(QStringLiteral("networkImageUrls"), m.networkImageUrls);
    map.insert(QStringLiteral("localImageUrls"), m.localImageUrls);
    map.insert(QStringLiteral("imageIds"), m.imageIds);
    map.insert(QStringLiteral("isLike"), m.isLike);
    map.insert(QStringLiteral("isUnLike"), m.isUnLike);
    map.insert(QStringLiteral("styleId"), m.styleId);
    map.insert(QStringLiteral("scale"), m.scale);
    map.insert(QStringLiteral("style"), m.style);
    map.insert(QStringLiteral("imageCount"), m.imageCount);
    map.insert(QStringLiteral("isTipText"), m.isTipText);
    map.insert(QStringLiteral("inSendding"), m.inSendding);
    map.insert(QStringLiteral("transientId"), m.transientId);
    return map;
}

AIChatMessageData messageDataFromMap(const QVariantMap& map)
{
    AIChatMessageData m;
    m.id = map.value(QStringLiteral("id")).toLongLong();
    m.userKey = map.value(QStringLiteral("userId")).toString();
    m.byMe = map.value(QStringLiteral("byMe")).toBool();
    m.timestamp = map.value(QStringLiteral("timestamp")).toDateTime();
    m.sendMessage = map.value(QStringLiteral("sendMessage")).toString();
    m.sendIsSuccess = map.value(QStringLiteral("sendIsSuccess")).toBool();
    m.receiveId = map.value(QStringLiteral("receiveId")).toLongLong();
    m.imageUrls = map.value(QStringLiteral("imageUrls")).toStringList();
    m.networkImageUrls = map.value(QStringLiteral("networkImageUrls")).toStringList();
    m.localImageUrls = map.value(QStringLiteral("localImageUrls")).toStringList();
    m.imageIds = map.value(QStringLiteral("imageIds")).toStringList();
    m.isLike = map.value(QStringLiteral("isLike")).toBool();
    m.isUnLike = map.value(QStringLiteral("isUnLike")).toBool();
    m.styleId = map.value(QStringLiteral("styleId")).toLongLong();
    m.scale = map.value(QStringLiteral("scale")).toInt();
    m.style = map.value(QStringLiteral("style")).toInt();
    const QVariant count = map.value(QStringLiteral("imageCount"), 1);
    m.imageCount = count.toInt() < 2 ? 1 : count.toInt();
    m.isTipText = map.value(QStringLiteral("isTipText")).toBool();
    m.inSendding = map.value(QStringLiteral("inSendding")).toBool();
    m.transientId = map.value(QStringLiteral("transientId")).toString();
    return m;
}
