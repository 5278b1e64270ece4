// The cloud side of the image library page: list pages, the search for a
// fresh upload by name, deletion and the download of a cloud SVG.

#include "ImageFilterPageView.h"

#include "CCosManager.h"
#include "Common.h"
#include "ImageDetailItem.h"
#include "JxAccountManager.h"
#include "JxFlowLayout.h"
#include "JxHttp.h"
#include "JxToast.h"
#include "UploadPageHost.h"
#include "DorvikLog.h"

#include <QFutureWatcher>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QtConcurrent>
#include <QtDebug>

namespace {

const QString kListRequest = QStringLiteral("HTTP_REQUEST_IMAGE_ALLLIST_QUERY");
const QString kDeleteRequest = QStringLiteral("HTTP_REQUEST_IMAGE_DELETE");

}  // namespace

SourceImageInfo ImageFilterPageView::readImageObject(const QJsonObject& object)
{
    SourceImageInfo info;
    info.id = object.value(QStringLiteral("id")).toString();
    info.materialFileKey = object.value(QStringLiteral("materialFileKey")).toString();
    info.name = object.value(QStringLiteral("name")).toString();
    info.materialNo = object.value(QStringLiteral("materialNo")).toString();
    info.updateTime = object.value(QStringLiteral("updateTime")).toString();
    info.thumbnailFileUrl =
        Common::Instance()->replaceHost(object.value(QStringLiteral("thumbnailFileUrl")).toString());
    info.userId = object.value(QStringLiteral("userId")).toInt(0);
    return info;
}

bool ImageFilterPageView::parseReply(const QString& requestId, const QByteArray& reply, QJsonObject* object) const
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(reply, &error);
    if (error.error != QJsonParseError::NoError) {
        qCWarning(lcDorvik) << "CutSetting_HTTP:" << requestId
                            << "parse data Failed to parse text message as JSON object:" << reply
                            << "Error is:" << error.errorString();
        return false;
    }
    if (!document.isObject()) {
        qCWarning(lcDorvik) << "CutSetting_HTTP:" << requestId
                            << "parse data Received JSON message that is not an object: " << reply;
        return false;
    }
    *object = document.object();
    return true;
}

void ImageFilterPageView::sendListRequest(ListRequest kind, int pageNum, const QString& name, const QString& wantedId)
{
    auto* http = new JxHttp(this, true);
    http->setLoginToken(Jxen::JxAccountManager::Instance()->getAccountToken());
    const Account sentFor = currentAccount();
    m_listClients.append(http);
    connect(http, &JxHttp::signalReceiveResults, this,
            [this, http, kind, wantedId, sentFor](QString, QByteArray reply) {
                m_listClients.removeAll(http);
                http->deleteLater();
                // A reply for another account (or nobody) is not this list's.
                if (!(currentAccount() == sentFor)) {
                    qCDebug(lcDorvik) << "getHistoryImageData: reply of a previous account dropped";
                    return;
                }
                onListReply(kind, wantedId, reply);
            });
    connect(http, &JxHttp::signalHttpError, this, [this, http](QString error) {
        m_listClients.removeAll(http);
        http->deleteLater();
        qCDebug(lcDorvik) << "getHistoryImageData:" << error;
    });
    QJsonObject body;
    body.insert(QStringLiteral("pageNum"), pageNum);
    body.insert(QStringLiteral("pageSize"), kPageSize);
    body.insert(QStringLiteral("name"), name);
    http->post(kListRequest, Common::Instance()->getHost() + QStringLiteral("/userImage/queryPage"), body);
}

void ImageFilterPageView::appendCloudRecord(const SourceImageInfo& info)
{
    qCDebug(lcDorvik) << "素材编号：" << info.materialNo;
    m_cloudIds.append(info.id);
    ImageDetailItem* item = createImageDetailItem(info, 1);
    m_cloudFlow->addWidget(item);
    m_cloudTiles.insert(info.id, item);
}

void ImageFilterPageView::onListReply(ListRequest kind, const QString& wantedId, const QByteArray& reply)
{
    QJsonObject object;
    if (!parseReply(kListRequest, reply, &object))
        return;
    const bool ok = object.value(QStringLiteral("ok")).toBool(false);
    const QJsonObject data = object.value(QStringLiteral("data")).toObject();
    const bool emptyFlag = data.value(QStringLiteral("emptyFlag")).toBool();
    const QJsonArray list = data.value(QStringLiteral("list")).toArray();
    const QString msg = object.value(QStringLiteral("msg")).toString();
    if (kind == ListRequest::FurtherPage)
        qCDebug(lcDorvik) << "getHistoryImageData result:" << (ok ? "true" : "false") << msg;
    else if (kind == ListRequest::ByName)
        qCDebug(lcDorvik) << "getImageDataByName result:" << (ok ? "true" : "false") << msg;

    switch (kind) {
    case ListRequest::FirstPage:
    case ListRequest::AfterLogin:
        if (!ok || emptyFlag || list.isEmpty())
            return;
        for (const QJsonValue& value : list)
            appendCloudRecord(readImageObject(value.toObject()));
        m_cloudTotal = data.value(QStringLiteral("total")).toInt();
        if (kind == ListRequest::AfterLogin)
            checkoutImageData(m_listKind);
        else if (m_listKind == 1)
            checkoutImageData(1);
        return;
    case ListRequest::FurtherPage:
        if (!ok) {
            checkoutImageData(1);
            return;
        }
        if (emptyFlag) {
            --m_cloudPage;
            return;
        }
        if (list.isEmpty())
            return;
        for (const QJsonValue& value : list)
            appendCloudRecord(readImageObject(value.toObject()));
        m_cloudTotal = data.value(QStringLiteral("total")).toInt();
        checkoutImageData(1);
        return;
    case ListRequest::ByName:
        if (!ok || emptyFlag || list.isEmpty())
            return;
        for (const QJsonValue& value : list) {
            const QJsonObject image = value.toObject();
            if (image.value(QStringLiteral("id")).toString() != wantedId)
                continue;
            const SourceImageInfo info = readImageObject(image);
            qCDebug(lcDorvik) << "素材编号：" << info.materialNo;
            if (m_cloudIds.contains(info.id))
                continue;
            m_cloudIds.append(info.id);
            ImageDetailItem* item = createImageDetailItem(info, 1);
            const int count = m_cloudFlow->count();
            m_cloudFlow->addWidget(item);
            if (count != 0)
                m_cloudFlow->insertToWidget(m_cloudFlow->count() - 1, 0);
            m_cloudTiles.insert(info.id, item);
        }
        ++m_cloudTotal;
        if (m_listKind == 1)
            checkoutImageData(1);
        return;
    }
}

void ImageFilterPageView::getImageDataByName(const QString& name, const QString& id)
{
    sendListRequest(ListRequest::ByName, 1, name, id);
}

void ImageFilterPageView::sendDeleteRequest(const SourceImageInfo& info)
{
    auto* http = new JxHttp(this, true);
    http->setLoginToken(Jxen::JxAccountManager::Instance()->getAccountToken());
    connect(http, &JxHttp::signalReceiveResults, this, [this, http, info](QString, QByteArray reply) {
        http->deleteLater();
        QJsonObject object;
        if (!parseReply(kDeleteRequest, reply, &object))
            return;
        const bool ok = object.value(QStringLiteral("ok")).toBool(false);
        qCDebug(lcDorvik) << "delete image result:" << (ok ? "true" : "false")
                          << object.value(QStringLiteral("msg")).toString() << reply;
        QWidget* mainWindow = UploadPageHost::instance()->mainWindow();
        if (!ok) {
            Jxen::JxToast::showToastEx(tr("cut_DeleteFailed"), Jxen::JxToastEx::ToastType(4), mainWindow, false, 3000);
            return;
        }
        Jxen::JxToast::showToastEx(tr("cut_DeleSuccess"), Jxen::JxToastEx::ToastType(1), mainWindow, false, 3000);
        m_cloudTotal = qMax(0, m_cloudTotal - 1);
        setCount(qMax(0, m_shownTotal - 1));
        if (ImageDetailItem* item = m_cloudTiles.value(info.id)) {
            m_cloudFlow->removeWidget(item);
            m_cloudTiles.remove(info.id);
            m_cloudIds.removeAll(info.id);
            delete item;
            updateImageListView();
        }
    });
    connect(http, &JxHttp::signalHttpError, this, [http](QString error) {
        http->deleteLater();
        qCDebug(lcDorvik) << "deleteImage:" << error;
        Jxen::JxToast::showToastEx(tr("cut_NetworkError"), Jxen::JxToastEx::ToastType(4),
                                   UploadPageHost::instance()->mainWindow(), false, 3000);
    });
    // The id is one path segment, whatever it holds.
    const QString id = QString::fromLatin1(QUrl::toPercentEncoding(info.id));
    http->get(kDeleteRequest, Common::Instance()->getHost() + QStringLiteral("/userImage/delete/") + id);
}

void ImageFilterPageView::startCloudDownload(const SourceImageInfo& info)
{
    auto* watcher = new QFutureWatcher<QString>(this);
    connect(watcher, &QFutureWatcher<QString>::finished, this, [this, watcher, info] {
        const QString text = watcher->result();
        watcher->deleteLater();
        if (!text.isEmpty()) {
            emit sig_addSvgData(text.toUtf8(), info.name, false);
            return;
        }
        addingFailed();
    });
    const QString key = info.materialFileKey;
    watcher->setFuture(QtConcurrent::run([key] { return CCosManager::instance()->downloadFileByFileKey(key); }));
}
