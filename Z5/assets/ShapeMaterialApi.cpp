#include "ShapeMaterialApi.h"

#include "Common.h"
#include "JxHttp.h"
#include "Z5Api.h"

#include <QCoreApplication>
#include <QJsonArray>

namespace {
const QString kRequestId = QStringLiteral("HTTP_REQUEST_Z5_SHAPE_CATEGORY_MATERIALS");
const char* const kNetworkText = QT_TRANSLATE_NOOP("ShapeMaterialApi", "网络异常，请检查网络设置");
const char* const kLoadText = QT_TRANSLATE_NOOP("ShapeMaterialApi", "加载失败，请稍后重试");
}  // namespace

ShapeMaterialApi::ShapeMaterialApi(QObject* parent) : QObject(parent), m_http(new JxHttp(this, true))
{
    connect(m_http, &JxHttp::signalReceiveResults, this, &ShapeMaterialApi::onHttpFinished);
    connect(m_http, &JxHttp::signalHttpError, this, &ShapeMaterialApi::onHttpFailed);
}

void ShapeMaterialApi::fetchCategoryMaterials(int categoryType, const QString& categoryName,
                                              const QString& materialName)
{
    if (!m_http) {
        emit categoryMaterialsFailed(QString::fromUtf8(kNetworkText));
        return;
    }
    QString path = Z5Api::categoryMaterialsPath(categoryType);
    if (!categoryName.isEmpty())
        path += QStringLiteral("&categoryName=") + Z5Api::percentEncoded(categoryName);
    if (!materialName.isEmpty())
        path += QStringLiteral("&materialName=") + Z5Api::percentEncoded(materialName);
    m_http->get(kRequestId, Common::Instance()->getHost() + path);
}

void ShapeMaterialApi::onHttpFinished(const QString& /*requestId*/, const QByteArray& reply)
{
    QVariantList categories;
    QVariantList shapes;
    QString error;
    if (parseCategoryMaterials(reply, &categories, &shapes, &error))
        emit categoryMaterialsReady(categories, shapes);
    else
        emit categoryMaterialsFailed(error.isEmpty() ? QString::fromUtf8(kLoadText) : error);
}

void ShapeMaterialApi::onHttpFailed(const QString& /*error*/)
{
    emit categoryMaterialsFailed(QString::fromUtf8(kNetworkText));
}

QString ShapeMaterialApi::shownError(const QString& source)
{
    return QCoreApplication::translate("ShapeMaterialApi", source.toUtf8().constData());
}

bool ShapeMaterialApi::parseCategoryMaterials(const QByteArray& reply, QVariantList* categories, QVariantList* shapes,
                                              QString* error)
{
    if (!categories || !shapes)
        return false;
    categories->clear();
    shapes->clear();
    QJsonObject object;
    if (Z5Api::readReply(reply, &object) != Z5Api::ReplyState::Ok) {
        if (error)
            *error = QString::fromUtf8(kLoadText);
        return false;
    }
    for (const QJsonValue& node : object.value(QStringLiteral("data")).toArray())
        appendCategoryNode(node.toObject(), categories, shapes);
    return true;
}

void ShapeMaterialApi::appendCategoryNode(const QJsonObject& node, QVariantList* categories, QVariantList* shapes)
{
    const QString id = Z5Api::idText(node.value(QStringLiteral("id")));
    const QJsonArray materials = node.value(QStringLiteral("materials")).toArray();
    if (!materials.isEmpty()) {
        categories->append(QVariantMap{
            {QStringLiteral("id"), id},
            {QStringLiteral("name"), Z5Api::text(node.value(QStringLiteral("name")))},
            {QStringLiteral("no"), Z5Api::text(node.value(QStringLiteral("no")))},
            {QStringLiteral("originName"), Z5Api::text(node.value(QStringLiteral("originName")))},
            {QStringLiteral("type"), Z5Api::integer(node.value(QStringLiteral("type")))},
            {QStringLiteral("sort"), Z5Api::integer(node.value(QStringLiteral("sort")))},
            {QStringLiteral("parentId"), Z5Api::idText(node.value(QStringLiteral("parentId")))},
            {QStringLiteral("level"), Z5Api::integer(node.value(QStringLiteral("level")))},
            {QStringLiteral("path"), Z5Api::text(node.value(QStringLiteral("path")))},
        });
        for (const QJsonValue& material : materials)
            shapes->append(materialToShapeMap(material.toObject(), id));
    }
    for (const QJsonValue& child : node.value(QStringLiteral("children")).toArray())
        appendCategoryNode(child.toObject(), categories, shapes);
}

QVariantMap ShapeMaterialApi::materialToShapeMap(const QJsonObject& material, const QString& categoryId)
{
    return QVariantMap{
        {QStringLiteral("id"), Z5Api::idText(material.value(QStringLiteral("id")))},
        {QStringLiteral("name"), Z5Api::text(material.value(QStringLiteral("name")))},
        {QStringLiteral("originName"), Z5Api::text(material.value(QStringLiteral("originName")))},
        {QStringLiteral("coverImg"), Z5Api::text(material.value(QStringLiteral("coverImg")))},
        {QStringLiteral("vipType"), Z5Api::integer(material.value(QStringLiteral("vipType")))},
        {QStringLiteral("categoryId"), categoryId},
        {QStringLiteral("file"), Z5Api::firstText(material, {QStringLiteral("file"), QStringLiteral("fileKey"),
                                                             QStringLiteral("shapeFileKey")})},
    };
}
