#include "jxfont_model.h"

#include "AesBase64.h"
#include "AppConstants.h"
#include "Common.h"
#include "JxAccountManager.h"
#include "JxConfigManager.h"
#include "JxHttp.h"
#include "DorvikLog.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>

namespace {

const QString kFilterId = QStringLiteral("HTTP_REQUEST_MATERIAL_GROUP_QUERY_LIST");
const QString kPageId = QStringLiteral("HTTP_REQUEST_APP_QUERYPAGE");
const QString kCollectId = QStringLiteral("HTTP_REQUEST_MATERIAL_COLLECT");
const QString kRemoveId = QStringLiteral("HTTP_REQUEST_MATERIAL_REMOVEFROM");
const QString kFilterPath = QStringLiteral("/materialGroup/queryList");
const QString kPagePath = QStringLiteral("/font/app/queryPage");
const QString kCollectPath = QStringLiteral("/materialBookmark/collect");
const QString kRemovePath = QStringLiteral("/materialBookmark/removeFrom");
// The font value of the shared material type enumeration.
constexpr int kMaterialTypeFont = 2;
const QString kUnnamedFont = QStringLiteral("Zuvoz-Ovid");

// The "data" of a usable envelope as a JSON document (deciphered when the
// envelope says so; null when that fails); usable false when the reply is
// not usable at all.
QJsonDocument envelopeData(const QByteArray& reply, bool pageReply, bool* usable)
{
    *usable = false;
    const QJsonDocument doc = QJsonDocument::fromJson(reply);
    if (!doc.isObject())
        return QJsonDocument();
    const QJsonObject envelope = doc.object();
    if (!envelope.value(QStringLiteral("ok")).toBool(false)) {
        qCInfo(lcDorvik) << "operator()"
                         << "response is not ok:" << envelope.value(QStringLiteral("code")).toInt();
        return QJsonDocument();
    }
    *usable = true;
    if (pageReply)
        qCInfo(lcDorvik) << "operator()"
                         << "response is ok.";
    const QJsonValue data = envelope.value(QStringLiteral("data"));
    if (!envelope.value(QStringLiteral("encrypt")).toBool(false)) {
        if (data.isArray())
            return QJsonDocument(data.toArray());
        if (data.isObject())
            return QJsonDocument(data.toObject());
        return QJsonDocument();
    }
    const QByteArray plain =
        qaes::decipherFromBase64(data.toString().toUtf8(), Key_Req.toUtf8(), IvParameter_Req.toLatin1());
    QJsonParseError error;
    const QJsonDocument parsed = QJsonDocument::fromJson(plain, &error);
    if (error.error != QJsonParseError::NoError)
        qCWarning(lcDorvik) << "JSON parse error:" << error.errorString();
    return parsed;
}

// "inBookmark" and "defaultFlag" are numbers: true when not 0 (a JSON
// boolean reads false).
bool numberFlag(const QJsonObject& object, const char* key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isDouble() && value.toDouble() != 0.0;
}

QJsonArray idArray(const QSet<int>& ids)
{
    QJsonArray array;
    for (int id : ids)
        array.append(id);
    return array;
}

}  // namespace

JxFontModel::JxFontModel(QObject* parent) : QObject(parent)
{
    qRegisterMetaType<QVector<JxFontModel::FontGroupInfo>>("QVector<JxFontModel::FontGroupInfo>");
    qRegisterMetaType<QVector<JxFontModel::FontMaterialInfo>>("QVector<JxFontModel::FontMaterialInfo>");
    qRegisterMetaType<QueryFontDataType>("QueryFontDataType");
}

QVector<JxFontModel::FontGroupInfo> JxFontModel::parseFilterReply(const QByteArray& reply)
{
    QVector<FontGroupInfo> groups;
    bool usable = false;
    const QJsonDocument data = envelopeData(reply, false, &usable);
    for (const QJsonValue& entry : data.array()) {
        const QJsonObject object = entry.toObject();
        FontGroupInfo group;
        group.groupId = object.value(QStringLiteral("groupId")).toInt();
        group.groupType = object.value(QStringLiteral("groupType")).toString();
        group.groupLocalName = object.value(QStringLiteral("groupLocalName")).toString();
        group.mutualExclusiveFlag = object.value(QStringLiteral("mutualExclusiveFlag")).toBool(false);
        for (const QJsonValue& childValue : object.value(QStringLiteral("childList")).toArray()) {
            const QJsonObject child = childValue.toObject();
            if (child.value(QStringLiteral("groupId")).toInt() != group.groupId)
                continue;
            FontClassificationInfo option;
            option.id = child.value(QStringLiteral("id")).toInt();
            option.localClassificationName = child.value(QStringLiteral("localClassificationName")).toString();
            group.childList.append(option);
        }
        groups.append(group);
    }
    return groups;
}

QVector<JxFontModel::FontMaterialInfo> JxFontModel::parsePageReply(const QByteArray& reply)
{
    QVector<FontMaterialInfo> records;
    bool usable = false;
    const QJsonDocument data = envelopeData(reply, true, &usable);
    if (!usable)
        return records;
    QJsonObject object;
    if (data.isObject())
        object = data.object();
    else
        qCWarning(lcDorvik) << "Decoded data is not a JSON object.";
    for (const QJsonValue& entry : object.value(QStringLiteral("list")).toArray()) {
        const QJsonObject font = entry.toObject();
        FontMaterialInfo info;
        info.id = font.value(QStringLiteral("id")).toString();
        info.wrapLineThumbnailFileUrl =
            Common::Instance()->replaceHost(font.value(QStringLiteral("wrapLineThumbnailFileUrl")).toString());
        info.name = font.value(QStringLiteral("name")).toString();
        if (info.name.isEmpty())
            info.name = kUnnamedFont;
        info.localName = font.value(QStringLiteral("localName")).toString();
        info.inBookmark = numberFlag(font, "inBookmark");
        info.defaultFlag = numberFlag(font, "defaultFlag");
        info.updateTime = font.value(QStringLiteral("updateTime")).toString();
        records.append(info);
    }
    return records;
}

void JxFontModel::queryFilterInfo()
{
    auto* http = new JxHttp(this, true);
    QPointer<JxHttp> client(http);
    connect(http, &JxHttp::signalReceiveResults, this, [this, client](const QString&, const QByteArray& reply) {
        const QVector<FontGroupInfo> groups = parseFilterReply(reply);
        qCInfo(lcDorvik) << "filter info size:" << groups.size();
        emit updateFilterInfo(groups);
        if (client)
            client->deleteLater();
    });
    connect(http, &JxHttp::signalHttpError, this, [this, client](const QString& error) {
        qCWarning(lcDorvik) << kFilterPath + QLatin1Char(':') << error;
        emit networkError();
        if (client)
            client->deleteLater();
    });
    if (Jxen::JxConfigManager::instance()->isDesignToolModel())
        http->setLoginToken(Jxen::JxAccountManager::Instance()->getAccountToken());
    else
        http->setLoginToken(QString());
    http->post(kFilterId, Common::Instance()->getHost() + kFilterPath,
               QJsonObject{{QStringLiteral("materialType"), kMaterialTypeFont}});
}

void JxFontModel::addFilterCondition(QJsonObject& body, const QString& searchText, const QSet<int>& classificationIds,
                                     const QSet<int>& languageIds, const QSet<int>& styleIds)
{
    if (!searchText.isEmpty())
        body.insert(QStringLiteral("localName"), searchText);
    if (!classificationIds.isEmpty())
        body.insert(KEY_CLASSIFICATION_ID_LIST, idArray(classificationIds));
    if (!languageIds.isEmpty())
        body.insert(QStringLiteral("supportLangIdList"), idArray(languageIds));
    if (!styleIds.isEmpty())
        body.insert(KEY_FONT_STYLE_ID_LIST, idArray(styleIds));
}

void JxFontModel::queryCardInfo(QueryFontDataType type, int pageNum, QString searchText,
                                const QSet<int>& classificationIds, const QSet<int>& languageIds,
                                const QSet<int>& styleIds, bool loadMore)
{
    // The search text is what the user typed: it stays out of the log.
    qCDebug(lcDorvik) << "queryCardInfo"
                      << ", query type:" << int(type) << ", page num:" << pageNum
                      << ", search text:" << (searchText.isEmpty() ? "(none)" : "(given)")
                      << ", type size:" << classificationIds.size() << ", language:" << languageIds.size()
                      << ", style size:" << styleIds.size();
    if (m_busy)
        return;
    m_busy = true;
    auto* http = new JxHttp(this, true);
    QPointer<JxHttp> client(http);
    connect(http, &JxHttp::signalReceiveResults, this,
            [this, client, type, loadMore](const QString&, const QByteArray& reply) {
                m_busy = false;
                const QVector<FontMaterialInfo> records = parsePageReply(reply);
                qCInfo(lcDorvik) << "query font size:" << records.size();
                emit updateCardInfo(records, type, loadMore);
                if (client)
                    client->deleteLater();
            });
    connect(http, &JxHttp::signalHttpError, this, [this, client](const QString& error) {
        qCWarning(lcDorvik) << kPagePath + QLatin1Char(':') << error;
        m_busy = false;
        emit updateCardInfoFailed();
        if (client)
            client->deleteLater();
    });
    http->setLoginToken(Jxen::JxAccountManager::Instance()->getAccountToken());
    QJsonObject body;
    addFilterCondition(body, searchText, classificationIds, languageIds, styleIds);
    body.insert(QStringLiteral("pageNum"), pageNum);
    body.insert(QStringLiteral("pageSize"), m_pageSize);
    if (type == QueryFontCollect)
        body.insert(QStringLiteral("myStuff"), QJsonArray{0});
    qCDebug(lcDorvik) << "====/font/app/queryPage===="
                      << "pageNum" << pageNum << "pageSize" << m_pageSize;
    http->post(kPageId, Common::Instance()->getHost() + kPagePath, body);
}

void JxFontModel::collectFont(const QString& materialId, bool collect)
{
    const QString path = collect ? kCollectPath : kRemovePath;
    auto* http = new JxHttp(this, true);
    QPointer<JxHttp> client(http);
    connect(http, &JxHttp::signalReceiveResults, this,
            [this, client, materialId, collect](const QString&, const QByteArray&) {
                emit collectSuccess(materialId, collect);
                if (client)
                    client->deleteLater();
            });
    connect(http, &JxHttp::signalHttpError, this, [this, client, materialId, collect, path](const QString& error) {
        qCWarning(lcDorvik) << path + QLatin1Char(':') << error;
        emit collectFailed(materialId, collect);
        if (client)
            client->deleteLater();
    });
    http->setLoginToken(Jxen::JxAccountManager::Instance()->getAccountToken());
    http->post(
        collect ? kCollectId : kRemoveId, Common::Instance()->getHost() + path,
        QJsonObject{{QStringLiteral("materialId"), materialId}, {QStringLiteral("materialType"), kMaterialTypeFont}});
}
