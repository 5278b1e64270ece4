// The make log: after each finished make the canvas picture and the current
// canvas project are uploaded, then a make-log record naming both files is
// posted. Each step starts when the one before answered "ok"; anything else
// ends the chain with a log line.

#include "jxmainwindow.h"

#include "Common.h"
#include "FileUtil.h"
#include "JxAccountManager.h"
#include "JxHttp.h"
#include "view_mainwindow.h"
#include "DorvikLog.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QBuffer>
#include <QUrlQuery>
#include <QtDebug>

namespace {

const QString kUploadRequest = QStringLiteral("HTTP_REQUEST_CANVAS_FILE_UPLOAD");
const QString kMakeLogRequest = QStringLiteral("HTTP_REQUEST_MAKE_LOG");

QString canvasFile(const QString& name)
{
    return FileUtil::getAppdataDir() + QDir::separator() + QStringLiteral("canvas") + QDir::separator() + name;
}

QString uploadUrl(const QString& userUploadType)
{
    QUrl url(Common::Instance()->getHost() + QStringLiteral("/canvas/file/upload"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("userUploadType"), userUploadType);
    url.setQuery(query);
    return url.toString();
}

// The reply's object, or an empty one.
QJsonObject replyObject(const QByteArray& reply)
{
    const QJsonDocument document = QJsonDocument::fromJson(reply);
    return document.isObject() ? document.object() : QJsonObject();
}

QString fileKeyOf(const QJsonObject& reply)
{
    return reply.value(QStringLiteral("data")).toObject().value(QStringLiteral("fileKey")).toString();
}

// A client of one request, released after its reply or error.
JxHttp* newClient(QObject* parent)
{
    auto* client = new JxHttp(parent, true);
    QObject::connect(client, &JxHttp::signalHttpError, client, &QObject::deleteLater);
    QObject::connect(client, &JxHttp::signalReceiveResults, client, &QObject::deleteLater);
    return client;
}

}  // namespace

void JxMainWindow::slot_makeLog(int makeTimes)
{
    const QString picture = canvasFile(QStringLiteral("canvas.png"));
    bool written = false;
    if (m_designWindow) {
        const QImage image = m_designWindow->SaveElementImage(450, 450);
        // A picture of the user's design: written the user's alone.
        QByteArray png;
        QBuffer buffer(&png);
        written = !image.isNull() && buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "PNG")
                  && FileUtil::writeToFile(picture, png);
    }
    if (!written) {
        // An older picture at the path belongs to another make.
        qCWarning(lcDorvik) << "make log: no canvas picture could be written, nothing uploaded";
        return;
    }
    JxHttp* client = newClient(this);
    client->setLoginToken(Jxen::JxAccountManager::Instance()->getAccountToken());
    connect(client, &JxHttp::signalReceiveResults, this, [this, makeTimes](const QString&, const QByteArray& reply) {
        const QJsonObject object = replyObject(reply);
        if (object.value(QStringLiteral("ok")).toBool())
            uploadProcject(fileKeyOf(object), makeTimes);
    });
    connect(client, &JxHttp::signalHttpError, this,
            [](const QString& error) { qCWarning(lcDorvik) << "/canvas/file/upload:" << error; });
    client->uploadFile(kUploadRequest, uploadUrl(QStringLiteral("2")), picture);
}

void JxMainWindow::uploadProcject(const QString& canvasImageFileKey, int makeTimes)
{
    JxHttp* client = newClient(this);
    client->setLoginToken(Jxen::JxAccountManager::Instance()->getAccountToken());
    connect(client, &JxHttp::signalReceiveResults, this,
            [this, canvasImageFileKey, makeTimes](const QString&, const QByteArray& reply) {
                const QJsonObject object = replyObject(reply);
                if (object.contains(QStringLiteral("msg")))
                    qCDebug(lcDorvik) << "msg:" << object.value(QStringLiteral("msg")).toString();
                if (object.contains(QStringLiteral("code")))
                    qCDebug(lcDorvik) << "code:" << object.value(QStringLiteral("code")).toVariant().toString();
                if (object.value(QStringLiteral("ok")).toBool())
                    makeLog(canvasImageFileKey, fileKeyOf(object), makeTimes);
            });
    connect(client, &JxHttp::signalHttpError, this,
            [](const QString& error) { qCWarning(lcDorvik) << "/canvas/file/upload:" << error; });
    client->uploadFile(kUploadRequest, uploadUrl(QStringLiteral("1")), canvasFile(QStringLiteral("curProject.json")));
}

void JxMainWindow::makeLog(const QString& canvasImageFileKey, const QString& projectFileKey, int makeTimes)
{
    QJsonObject body;
    body.insert(QStringLiteral("canvasImageFileKey"), canvasImageFileKey);
    body.insert(QStringLiteral("projectFileKey"), projectFileKey);
    body.insert(QStringLiteral("makeTimes"), makeTimes);
    JxHttp* client = newClient(this);
    connect(client, &JxHttp::signalReceiveResults, this, [](const QString& requestId, const QByteArray& reply) {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(reply, &error);
        if (error.error != QJsonParseError::NoError) {
            qCWarning(lcDorvik) << "CutSetting_HTTP:" << requestId
                                << "parse data Failed to parse text message as JSON object:" << reply
                                << "Error is:" << error.errorString();
        } else if (!document.isObject()) {
            qCWarning(lcDorvik) << "CutSetting_HTTP:" << requestId
                                << "parse data Received JSON message that is not an object: " << reply;
        }
    });
    connect(client, &JxHttp::signalHttpError, this, [](const QString& error) { qCDebug(lcDorvik) << error; });
    client->post(kMakeLogRequest, Common::Instance()->getHost() + QStringLiteral("/makeLog/add"), body);
}
