#pragma once
// The QML editor's client of the shape catalogue: one GET of
// Z5Api::categoryMaterialsPath(type) with the optional filters
// "&categoryName=" and "&materialName=" (percent-encoded UTF-8), answered by
// exactly one signal. The category tree of the reply is walked depth-first,
// pre-order: every node that lists shapes gives its category map ("id",
// "name", "no", "originName", "type", "sort", "parentId", "level", "path")
// followed by its shape records ("id", "name", "originName", "coverImg",
// "vipType", "categoryId", "file" from "file", "fileKey" or
// "shapeFileKey"); nodes without shapes are not listed, their children are.
// Failures carry the source of the load or the network text, which
// shownError() translates: a page that keeps showing a failure reads it
// in the language of the moment.

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

class JxHttp;

class ShapeMaterialApi : public QObject {
    Q_OBJECT
public:
    explicit ShapeMaterialApi(QObject* parent = nullptr);

    void fetchCategoryMaterials(int categoryType, const QString& categoryName, const QString& materialName);

    // The text of a failure's source, in the program's language.
    static QString shownError(const QString& source);

signals:
    void categoryMaterialsReady(QVariantList categories, QVariantList shapes);
    void categoryMaterialsFailed(QString error);

private:
    void onHttpFinished(const QString& requestId, const QByteArray& reply);
    void onHttpFailed(const QString& error);
    bool parseCategoryMaterials(const QByteArray& reply, QVariantList* categories, QVariantList* shapes,
                                QString* error);
    void appendCategoryNode(const QJsonObject& node, QVariantList* categories, QVariantList* shapes);
    QVariantMap materialToShapeMap(const QJsonObject& material, const QString& categoryId);

    JxHttp* m_http = nullptr;
};
