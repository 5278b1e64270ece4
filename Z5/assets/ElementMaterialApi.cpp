#include "ElementMaterialApi.h"

#include "Common.h"
#include "DorvikLog.h"
#include "JxHttp.h"
#include "Z5Api.h"

#include <QCoreApplication>
#include <QHash>
#include <QJsonArray>

namespace {

const QString kCategoryListId = QStringLiteral("HTTP_REQUEST_Z5_ELEMENT_CATEGORY_LIST");
const QString kPageId = QStringLiteral("HTTP_REQUEST_Z5_ELEMENT_PAGE");
const QString kPageByTypeId = QStringLiteral("HTTP_REQUEST_Z5_ELEMENT_PAGE_BY_TYPE");
const char* const kNetworkText = QT_TRANSLATE_NOOP("ElementMaterialApi", "网络异常，请检查网络设置");
const char* const kLoadText = QT_TRANSLATE_NOOP("ElementMaterialApi", "加载失败，请稍后重试");

int clampedPage(int pageNum)
{
    return pageNum < 2 ? 1 : pageNum;
}

int clampedSize(int pageSize)
{
    return pageSize <= 0 ? 30 : (pageSize > 200 ? 200 : pageSize);
}

}  // namespace

ElementMaterialApi::ElementMaterialApi(QObject* parent)
    : QObject(parent), m_categoryHttp(new JxHttp(this, true)), m_pageHttp(new JxHttp(this, true))
{
    for (JxHttp* http : {m_categoryHttp, m_pageHttp})
        connect(http, &JxHttp::signalReceiveResults, this, &ElementMaterialApi::onHttpFinished);
    connect(m_categoryHttp, &JxHttp::signalHttpError, this, &ElementMaterialApi::onCategoriesFailed);
    connect(m_pageHttp, &JxHttp::signalHttpError, this, &ElementMaterialApi::onPageFailed);
}

QString ElementMaterialApi::shownError(const QString& source)
{
    return QCoreApplication::translate("ElementMaterialApi", source.toUtf8().constData());
}

void ElementMaterialApi::fetchCategories(int type)
{
    if (!m_categoryHttp) {
        emit categoriesFailed(QString::fromUtf8(kNetworkText));
        return;
    }
    m_categoryHttp->get(kCategoryListId, Common::Instance()->getHost() + Z5Api::categoryListPath(type));
}

void ElementMaterialApi::fetchPage(int pageNum, int pageSize, int categoryType, const QString& categoryId)
{
    requestPage(kPageId, Z5Api::elementPagePath(clampedPage(pageNum), clampedSize(pageSize), categoryType),
                QStringLiteral("&categoryId="), categoryId);
}

void ElementMaterialApi::fetchPageByType(int pageNum, int pageSize, int categoryType, const QString& name)
{
    requestPage(kPageByTypeId, Z5Api::elementPageByTypePath(clampedPage(pageNum), clampedSize(pageSize), categoryType),
                QStringLiteral("&name="), name);
}

void ElementMaterialApi::requestPage(const QString& requestId, QString path, const QString& filterKey,
                                     const QString& filter)
{
    if (!m_pageHttp) {
        emit pageFailed(QString::fromUtf8(kNetworkText));
        return;
    }
    if (!filter.isEmpty())
        path += filterKey + Z5Api::percentEncoded(filter);
    m_pageHttp->get(requestId, Common::Instance()->getHost() + path);
}

void ElementMaterialApi::onHttpFinished(const QString& requestId, const QByteArray& reply)
{
    QString error;
    if (requestId == kCategoryListId) {
        QVariantList categories;
        if (parseCategories(reply, &categories, &error))
            emit categoriesReady(categories);
        else
            emit categoriesFailed(error.isEmpty() ? QString::fromUtf8(kLoadText) : error);
        return;
    }
    if (requestId != kPageId && requestId != kPageByTypeId)
        return;
    QVariantList records;
    int pageNum = 1;
    int pageSize = 30;
    qlonglong total = 0;
    qlonglong pages = 0;
    if (parsePage(reply, &records, &pageNum, &pageSize, &total, &pages, &error))
        emit pageReady(records, pageNum, pageSize, total, pages);
    else
        emit pageFailed(error.isEmpty() ? QString::fromUtf8(kLoadText) : error);
}

void ElementMaterialApi::onCategoriesFailed(const QString& /*error*/)
{
    emit categoriesFailed(QString::fromUtf8(kNetworkText));
}

void ElementMaterialApi::onPageFailed(const QString& /*error*/)
{
    emit pageFailed(QString::fromUtf8(kNetworkText));
}

bool ElementMaterialApi::parseCategories(const QByteArray& reply, QVariantList* categories, QString* error)
{
    if (!categories)
        return false;
    categories->clear();
    QJsonObject object;
    const Z5Api::ReplyState state = Z5Api::readReply(reply, &object);
    if (state != Z5Api::ReplyState::Ok) {
        if (error)
            *error = QString::fromUtf8(kLoadText);
        if (state == Z5Api::ReplyState::Refused)
            qCDebug(lcDorvik) << "[ElementMaterialApi] category list refused:"
                              << Z5Api::text(object.value(QStringLiteral("msg")));
        return false;
    }
    QVariantList flat;
    bool tree = false;
    for (const QJsonValue& element : object.value(QStringLiteral("data")).toArray()) {
        const QJsonObject category = element.toObject();
        tree = tree || !category.value(QStringLiteral("children")).toArray().isEmpty();
        flat.append(categoryToMap(category));
    }
    if (flat.isEmpty() || tree) {
        *categories = flat;
        return true;
    }
    // A flat list: roots with their level-2 entries as children.
    QVariantList roots;
    QHash<QString, QVariantList> children;
    for (const QVariant& entry : flat) {
        const QVariantMap map = entry.toMap();
        const int level = map.value(QStringLiteral("level")).toInt();
        const QString parentId = map.value(QStringLiteral("parentId")).toString();
        if (level == 2 || (level != 1 && !parentId.isEmpty() && parentId != QLatin1String("0")))
            children[parentId].append(map);
        else
            roots.append(map);
    }
    if (roots.isEmpty()) {
        *categories = flat;
        return true;
    }
    for (QVariant& root : roots) {
        QVariantMap map = root.toMap();
        map.insert(QStringLiteral("children"), children.value(map.value(QStringLiteral("id")).toString()));
        root = map;
    }
    *categories = roots;
    return true;
}

bool ElementMaterialApi::parsePage(const QByteArray& reply, QVariantList* records, int* pageNum, int* pageSize,
                                   qlonglong* total, qlonglong* pages, QString* error)
{
    if (!records || !pageNum || !pageSize || !total || !pages)
        return false;
    records->clear();
    QJsonObject object;
    if (Z5Api::readReply(reply, &object) != Z5Api::ReplyState::Ok) {
        if (error)
            *error = QString::fromUtf8(kLoadText);
        return false;
    }
    const QJsonObject data = object.value(QStringLiteral("data")).toObject();
    const int current = int(Z5Api::idNumber(data.value(QStringLiteral("current"))));
    *pageNum = current <= 0 ? 1 : current;
    *pageSize = int(Z5Api::idNumber(data.value(QStringLiteral("size"))));
    *total = Z5Api::idNumber(data.value(QStringLiteral("total")));
    *pages = Z5Api::idNumber(data.value(QStringLiteral("pages")));
    for (const QJsonValue& record : data.value(QStringLiteral("records")).toArray())
        records->append(materialToMap(record.toObject()));
    return true;
}

QVariantMap ElementMaterialApi::categoryToMap(const QJsonObject& category) const
{
    QVariantList children;
    for (const QJsonValue& child : category.value(QStringLiteral("children")).toArray())
        children.append(categoryToMap(child.toObject()));
    return QVariantMap{
        {QStringLiteral("id"), Z5Api::idText(category.value(QStringLiteral("id")))},
        {QStringLiteral("no"), Z5Api::text(category.value(QStringLiteral("no")))},
        {QStringLiteral("name"), Z5Api::text(category.value(QStringLiteral("name")))},
        {QStringLiteral("originName"), Z5Api::text(category.value(QStringLiteral("originName")))},
        {QStringLiteral("type"), Z5Api::integer(category.value(QStringLiteral("type")))},
        {QStringLiteral("sort"), Z5Api::integer(category.value(QStringLiteral("sort")))},
        {QStringLiteral("parentId"), Z5Api::idText(category.value(QStringLiteral("parentId")))},
        {QStringLiteral("level"), Z5Api::integer(category.value(QStringLiteral("level")))},
        {QStringLiteral("children"), children},
    };
}

QVariantMap ElementMaterialApi::materialToMap(const QJsonObject& record)
{
    return QVariantMap{
        {QStringLiteral("id"), Z5Api::idText(record.value(QStringLiteral("id")))},
        {QStringLiteral("name"), Z5Api::text(record.value(QStringLiteral("name")))},
        {QStringLiteral("originName"), Z5Api::text(record.value(QStringLiteral("originName")))},
        {QStringLiteral("coverImg"), Z5Api::text(record.value(QStringLiteral("coverImg")))},
        {QStringLiteral("vipType"), Z5Api::integer(record.value(QStringLiteral("vipType")))},
        {QStringLiteral("file"),
         Z5Api::firstText(record, {QStringLiteral("file"), QStringLiteral("fileKey"), QStringLiteral("shapeFileKey"),
                                   QStringLiteral("materialFile")})},
    };
}
