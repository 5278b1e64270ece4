#pragma once
// The QML editor's client of the font catalogue: one GET of
// Z5Api::categoryMaterialsPath(type) (the font picker asks for type 2)
// answered by exactly one signal. The reply {"ok": true, "data": [category,
// ...]} becomes the category maps {"id", "name"} of the categories that list
// fonts, and one font record {"family", "coverImg", "vipType", "categoryId",
// "file"} per font of such a category (a font listed twice gives two
// records). The server's "msg" never reaches the signals: a reply that is
// not a JSON object or whose "ok" is not true gives the load text, a
// transport failure the network text (both translated in this class).

#include <QObject>
#include <QString>
#include <QVariantList>

class JxHttp;

class FontMaterialApi : public QObject {
    Q_OBJECT
public:
    explicit FontMaterialApi(QObject* parent = nullptr);

    void fetchCategoryMaterials(int categoryType);

signals:
    void categoryMaterialsReady(QVariantList categories, QVariantList fonts);
    void categoryMaterialsFailed(QString error);

private:
    void onHttpFinished(const QString& requestId, const QByteArray& reply);
    void onHttpFailed(const QString& error);
    bool parseCategoryMaterials(const QByteArray& reply, QVariantList* categories, QVariantList* fonts, QString* error);

    JxHttp* m_http = nullptr;
};
