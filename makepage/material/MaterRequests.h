#pragma once
// Request ids and server paths of the material catalogue and bookmark
// requests. A request is posted with its id and its reply comes back with the
// same text.

#include <QByteArray>
#include <QString>

inline const QString HTTP_REQUEST_MATERIAL_ALLLIST_QUERY = QStringLiteral("HTTP_REQUEST_MATERIAL_ALLLIST_QUERY");
inline const QString HTTP_REQUEST_MATERIAL_SETTINGLIST_QUERY =
    QStringLiteral("HTTP_REQUEST_MATERIAL_SETTINGLIST_QUERY");
inline const QString HTTP_REQUEST_MATERIAL_BOOKMARK_COLLECT = QStringLiteral("HTTP_REQUEST_MATERIAL_BOOKMARK_COLLECT");
inline const QString HTTP_REQUEST_MATERIAL_BOOKMARK_REMOVEFORM =
    QStringLiteral("HTTP_REQUEST_MATERIAL_BOOKMARK_REMOVEFORM");

inline const QString kMaterialAllListPath = QStringLiteral("/material/queryAllList");
inline const QString kMaterialSettingListPath = QStringLiteral("/material/querySettingList");
inline const QString kBookmarkCollectPath = QStringLiteral("/sourceMaterialBookmark/collect");
inline const QString kBookmarkRemovePath = QStringLiteral("/sourceMaterialBookmark/removeFrom");

// Envelope code of a login the server no longer accepts.
constexpr int kInvalidLoginCode = 30007;

// A reply body as it may go into the log: at most its first 1024 bytes, so a
// large reply cannot flood the log.
inline QByteArray replyForLog(const QByteArray& bytes)
{
    return bytes.size() > 1024 ? bytes.left(1024) + QByteArrayLiteral("...") : bytes;
}

// The login token the material requests carry: none in design-tool mode,
// otherwise the signed-in account's token.
QString materialRequestToken();
