#pragma once
// Shared pieces of the AI chat tests: a clean "ai" folder, the fake
// server as the application host, replies of the server and small PNG
// pictures.

#include "AIChatController.h"
#include "AIMessageStore.h"
#include "FakeHttpServer.h"
#include "FileUtil.h"
#include "JxAccountManager.h"
#include "JxConfigManager.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThreadPool>

namespace aichattest {

inline QString aiFolder()
{
    return FileUtil::getAppdataDir() + QStringLiteral("/ai");
}

// Removes the store and the picture cache of earlier tests.
inline void clearAiFolder()
{
    QThreadPool::globalInstance()->waitForDone();
    QDir(aiFolder()).removeRecursively();
}

inline void useServer(testsupport::FakeHttpServer& server)
{
    Jxen::JxConfigManager::instance()->setValue(QStringLiteral("server/host"), server.baseUrl());
}

inline QByteArray json(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// A PNG of the size, filled with the colour (a black square in the middle
// when `mark` is set).
inline QByteArray png(int width = 16, int height = 16, QColor color = Qt::white, bool mark = true)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(color);
    if (mark) {
        for (int y = height / 4; y < height * 3 / 4; ++y)
            for (int x = width / 4; x < width * 3 / 4; ++x)
                image.setPixel(x, y, qRgba(0, 0, 0, 255));
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The style catalogue reply: groups of {type, [ids]}.
inline QByteArray styleReply(const QList<QPair<int, QList<qint64>>>& groups)
{
    QJsonArray data;
    for (const auto& group : groups) {
        QJsonArray styles;
        int sort = 0;
        for (qint64 id : group.second) {
            styles.append(QJsonObject{{"id", id},
                                      {"type", 99},
                                      {"sort", sort++},
                                      {"name", QStringLiteral("style %1").arg(id)},
                                      {"previewUrl", QStringLiteral("/p/%1.png").arg(id)}});
        }
        data.append(QJsonObject{{"type", group.first}, {"styleList", styles}});
    }
    return json(QJsonObject{{"ok", true}, {"code", 0}, {"data", data}});
}

// A successful text-to-image reply with the task id and picture URLs.
inline QByteArray generateReply(qint64 taskId, const QStringList& urls)
{
    QJsonArray list;
    int n = 0;
    for (const QString& url : urls)
        list.append(QJsonObject{{"imageUrl", url}, {"imageId", QStringLiteral("img%1").arg(++n)}, {"imageType", 1}});
    return json(QJsonObject{
        {"ok", true}, {"code", 0}, {"msg", ""}, {"data", QJsonObject{{"taskId", taskId}, {"imageList", list}}}});
}

// A one-channel grey PNG (written by OpenCV, so it reads back grey).
bool writeGreyPng(const QString& path);

inline void signInAs(const QString& accountId)
{
    Jxen::JxAccountManager* account = Jxen::JxAccountManager::Instance();
    account->setLoginState(!accountId.isEmpty());
    account->setAccountId(accountId);
}

}  // namespace aichattest
