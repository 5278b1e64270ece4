#pragma once
// One message of the AI chat: a prompt the user sent (byMe) or an answer
// with its generated pictures, as the message store keeps it, and its map
// form with exactly twenty keys, in which the controller and the QML panel
// carry messages:
//   "id", "userId" (the user key), "byMe", "timestamp", "sendMessage",
//   "sendIsSuccess", "receiveId", "imageUrls", "networkImageUrls",
//   "localImageUrls", "imageIds", "isLike", "isUnLike", "styleId",
//   "scale", "style", "imageCount", "isTipText", "inSendding", "transientId".
// The last three fields live in memory only (never stored).

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QtGlobal>

struct AIChatMessageData {
    qint64 id = 0;    // row id; 0 until stored
    QString userKey;  // "account:<id>" or "guest:<device id>"
    bool byMe = false;
    QDateTime timestamp;
    QString sendMessage;  // the prompt
    bool sendIsSuccess = true;
    qint64 receiveId = 0;   // the server's task id of the generation
    QStringList imageUrls;  // what the panel shows per picture
    QStringList networkImageUrls;
    QStringList localImageUrls;  // file URLs in the picture cache, or ""
    QStringList imageIds;
    bool isLike = false;
    bool isUnLike = false;
    qint64 styleId = 0;
    int scale = 0;       // 0 square, 1 two by three, 2 three by two
    int style = 0;       // 0 cut, 1 pen, 2 print then cut
    int imageCount = 1;  // never below 1
    bool isTipText = false;
    bool inSendding = false;
    QString transientId;
};

QVariantMap messageDataToMap(const AIChatMessageData& message);
// A missing "imageCount" reads as 1, and any value below 2 as 1.
AIChatMessageData messageDataFromMap(const QVariantMap& map);
