#pragma once
// The font panel's link to the application server's font catalogue: the
// filter groups of the font library, pages of font records (all fonts or the
// user's collected fonts, narrowed by search text and filter choices) and the
// user's bookmarks. Each request uses a JxHttp client of its own (parent: the
// model) and every answer arrives as a signal on the GUI thread. The model
// keeps no list of its own.
//
// Only one page request is in flight at a time: a page request made while
// one is waiting for its answer sends nothing and emits nothing. Filter and
// bookmark requests are never dropped.
//
// Replies use the application server's envelope: usable only when "ok" is
// true; with "encrypt" true the "data" text is Base64 of AES-128-CBC/PKCS7
// under the common request pair. An unusable reply gives an empty list
// through the normal signals, never through the failure signals. Deciphered
// data is never logged.

#include <QJsonObject>
#include <QMetaType>
#include <QObject>
#include <QSet>
#include <QString>
#include <QVector>

// The kind of font page asked for (echoed back with the reply).
enum QueryFontDataType {
    QueryFontNone = 0,     // no tab chosen: sent like an all-fonts request
    QueryFontAll = 1,      // all fonts
    QueryFontCollect = 2,  // the user's collected fonts ("myStuff")
};

class JxFontModel : public QObject {
    Q_OBJECT
public:
    // One option of a filter group.
    struct FontClassificationInfo {
        int id = 0;
        QString localClassificationName;
    };
    // One filter group of the catalogue.
    struct FontGroupInfo {
        int groupId = -1;
        QString groupType;  // "classificationIdList", "supportLangList", "fontStyleIdList"
        QString groupLocalName;
        bool mutualExclusiveFlag = false;
        QVector<FontClassificationInfo> childList;
    };
    // One font of the catalogue.
    struct FontMaterialInfo {
        QString id;
        QString wrapLineThumbnailFileUrl;
        QString name;
        bool inBookmark = false;
        QString localName;
        QString updateTime;
        bool defaultFlag = false;
        QString lastUsedDate;  // "yyyy-MM-dd"; recently used list only
    };

    static constexpr int kPageSize = 10;

    explicit JxFontModel(QObject* parent = nullptr);

    void queryFilterInfo();
    void queryCardInfo(QueryFontDataType type, int pageNum, QString searchText, const QSet<int>& classificationIds,
                       const QSet<int>& languageIds, const QSet<int>& styleIds, bool loadMore);
    static void addFilterCondition(QJsonObject& body, const QString& searchText, const QSet<int>& classificationIds,
                                   const QSet<int>& languageIds, const QSet<int>& styleIds);
    void collectFont(const QString& materialId, bool collect);

    bool isBusy() const { return m_busy; }
    int pageSize() const { return m_pageSize; }

    // Reply readers (also used by tests): the groups of a filter reply and the
    // records of a page reply; empty when the reply is not usable.
    static QVector<FontGroupInfo> parseFilterReply(const QByteArray& reply);
    static QVector<FontMaterialInfo> parsePageReply(const QByteArray& reply);

signals:
    void updateFilterInfo(QVector<JxFontModel::FontGroupInfo> groups);
    void updateCardInfo(QVector<JxFontModel::FontMaterialInfo> records, QueryFontDataType type, bool loadMore);
    void updateCardInfoFailed();
    void networkError();
    void collectSuccess(QString materialId, bool collect);
    void collectFailed(QString materialId, bool collect);

private:
    int m_pageSize = kPageSize;
    bool m_busy = false;
};

Q_DECLARE_METATYPE(JxFontModel::FontGroupInfo)
Q_DECLARE_METATYPE(JxFontModel::FontMaterialInfo)
Q_DECLARE_METATYPE(QueryFontDataType)
