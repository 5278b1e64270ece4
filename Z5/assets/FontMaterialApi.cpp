#include "FontMaterialApi.h"

#include "Common.h"
#include "JxHttp.h"
#include "Z5Api.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QVariantMap>

namespace {
const QString kRequestId = QStringLiteral("HTTP_REQUEST_Z5_FONT_CATEGORY_MATERIALS");
}

FontMaterialApi::FontMaterialApi(QObject* parent) : QObject(parent), m_http(new JxHttp(this, true))
{
    connect(m_http, &JxHttp::signalReceiveResults, this, &FontMaterialApi::onHttpFinished);
    connect(m_http, &JxHttp::signalHttpError, this, &FontMaterialApi::onHttpFailed);
}

void FontMaterialApi::fetchCategoryMaterials(int categoryType)
{
    if (!m_http) {
        emit categoryMaterialsFailed(tr("网络异常，请检查网络设置"));
        return;
    }
    m_http->get(kRequestId, Common::Instance()->getHost() + Z5Api::categoryMaterialsPath(categoryType));
}

void FontMaterialApi::onHttpFinished(const QString& /*requestId*/, const QByteArray& reply)
{
    QVariantList categories;
    QVariantList fonts;
    if (parseCategoryMaterials(reply, &categories, &fonts, nullptr))
        emit categoryMaterialsReady(categories, fonts);
    else
        emit categoryMaterialsFailed(tr("加载失败，请稍后重试"));
}

void FontMaterialApi::onHttpFailed(const QString& /*error*/)
{
    emit categoryMaterialsFailed(tr("网络异常，请检查网络设置"));
}

bool FontMaterialApi::parseCategoryMaterials(const QByteArray& reply, QVariantList* categories, QVariantList* fonts,
                                             QString* error)
{
    if (!categories || !fonts)
        return false;
    categories->clear();
    fonts->clear();
    QJsonObject object;
    if (Z5Api::readReply(reply, &object) != Z5Api::ReplyState::Ok) {
        if (error)
            *error = tr("加载失败，请稍后重试");
        return false;
    }
    const QJsonArray data = object.value(QStringLiteral("data")).toArray();
    for (const QJsonValue& element : data) {
        const QJsonObject category = element.toObject();
        const QJsonArray materials = category.value(QStringLiteral("materials")).toArray();
        if (materials.isEmpty())
            continue;
        const QString categoryId = Z5Api::idText(category.value(QStringLiteral("id")));
        categories->append(QVariantMap{{QStringLiteral("id"), categoryId},
                                       {QStringLiteral("name"), Z5Api::text(category.value(QStringLiteral("name")))}});
        for (const QJsonValue& entry : materials) {
            const QJsonObject material = entry.toObject();
            fonts->append(QVariantMap{
                {QStringLiteral("family"), Z5Api::text(material.value(QStringLiteral("name")))},
                {QStringLiteral("coverImg"), Z5Api::text(material.value(QStringLiteral("coverImg")))},
                {QStringLiteral("vipType"), Z5Api::integer(material.value(QStringLiteral("vipType")))},
                {QStringLiteral("categoryId"), categoryId},
                {QStringLiteral("file"), Z5Api::text(material.value(QStringLiteral("file")))},
            });
        }
    }
    return true;
}
