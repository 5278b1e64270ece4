#pragma once
// The QML editor's client of the element (clip-art) catalogue: the category
// tree of a catalogue type (fetchCategories), one page of a category
// (fetchPage) and one page of a type narrowed by a name (fetchPageByType).
// Page numbers below 2 ask page 1; page sizes of 0 or less ask 30, above 200
// ask 200. Replies are told apart by their request id
// ("HTTP_REQUEST_Z5_ELEMENT_CATEGORY_LIST", "..._PAGE", "..._PAGE_BY_TYPE");
// a reply of any other id is ignored.
//
// Category maps hold "id", "no", "name", "originName", "type", "sort",
// "parentId", "level" and "children" (the maps of the nested categories).
// A flat category list (no element has children) becomes a two-level tree:
// level 2 entries (or entries not of level 1 with a parent id) go under the
// root whose id they name, in server order; an entry whose parent is no root
// is dropped; a list without roots stays as it is.
//
// Element records hold "id", "name", "originName", "coverImg", "vipType" and
// "file" (from "file", "fileKey", "shapeFileKey" or "materialFile"); a page
// comes with its number ("current", at least 1), size, total and pages
// (64-bit).
//
// Category requests and page requests each have an HTTP client of their
// own, so a transport failure reaches the signal of the request that failed
// (the network text); replies that are not usable give the load text. The
// signals carry the texts' sources, which shownError() translates: a page
// that keeps showing a failure reads it in the language of the moment.

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

class JxHttp;

class ElementMaterialApi : public QObject {
    Q_OBJECT
public:
    explicit ElementMaterialApi(QObject* parent = nullptr);

    void fetchCategories(int type);
    void fetchPage(int pageNum, int pageSize, int categoryType, const QString& categoryId);
    void fetchPageByType(int pageNum, int pageSize, int categoryType, const QString& name);

    // The text of a failure's source, in the program's language.
    static QString shownError(const QString& source);

signals:
    void categoriesReady(QVariantList categories);
    void categoriesFailed(QString error);
    void pageReady(QVariantList records, int pageNum, int pageSize, qlonglong total, qlonglong pages);
    void pageFailed(QString error);

private:
    void onHttpFinished(const QString& requestId, const QByteArray& reply);
    void onCategoriesFailed(const QString& error);
    void onPageFailed(const QString& error);
    void requestPage(const QString& requestId, QString path, const QString& filterKey, const QString& filter);
    bool parseCategories(const QByteArray& reply, QVariantList* categories, QString* error);
    bool parsePage(const QByteArray& reply, QVariantList* records, int* pageNum, int* pageSize, qlonglong* total,
                   qlonglong* pages, QString* error);
    QVariantMap categoryToMap(const QJsonObject& category) const;
    QVariantMap materialToMap(const QJsonObject& record);

    JxHttp* m_categoryHttp = nullptr;
    JxHttp* m_pageHttp = nullptr;
};
