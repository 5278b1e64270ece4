// The machine model list from the server, the model pictures and the device
// data report.

#include "JxDeviceMgr.h"

#include "Common.h"
#include "DeviceModelList.h"
#include "DownloadWorker.h"
#include "JxAccountManager.h"
#include "JxHelper.h"
#include "JxHttp.h"
#include "JxPath.h"
#include "DorvikLog.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

void JxDeviceMgr::getServerDeviceInfo()
{
    auto* client = new JxHttp(this, true);
    connect(client, &JxHttp::signalReceiveResults, this, [this, client](QString, QByteArray body) {
        QString error;
        const std::optional<QList<Jxen::_Jx_DEVICE_DATA>> list = Jxen::parseServerDeviceList(body, true, &error);
        if (!list) {
            qCWarning(lcDorvik).noquote()
                << "get server device info error:" << QString::fromUtf8(body) << ", error is:" << error;
            client->deleteLater();
            return;
        }
        asyDownloadDevicePic(*list);
        if (!list->isEmpty())
            Common::Instance()->setServerDeviceData(*list);
        emit sig_updateDeviceList();
        client->deleteLater();
    });
    connect(client, &JxHttp::signalHttpError, this, [client](QString text) {
        qCWarning(lcDorvik) << "get serie list failed:" << text;
        client->deleteLater();
    });
    client->setLoginToken(Jxen::JxAccountManager::Instance()->getAccountToken());
    client->post(QStringLiteral("HTTP_REQUEST_DEVICE_SNPREFIX_LIST"),
                 Common::Instance()->getHost() + QStringLiteral("/device/snprefix/list"), QJsonObject());
}

void JxDeviceMgr::asyDownloadDevicePic(const QList<Jxen::_Jx_DEVICE_DATA>& devices)
{
    auto* thread = new QThread;
    if (!m_pictureDownloads.add(thread)) {
        // The program's end has begun: no download starts, the pictures stay
        // as they are, as after a failed download.
        delete thread;
        qCInfo(lcDorvik) << "model pictures not downloaded: the program is ending";
        return;
    }
    auto* worker = new DownloadWorker(devices, Jxen::JxPath::getAppUserDataPath());
    worker->moveToThread(thread);
    connect(thread, &QThread::started, worker, &DownloadWorker::process);
    connect(worker, &DownloadWorker::finished, thread, &QThread::quit);
    // Also when the thread is let go before the last answer (this goes, or
    // the program ends): the worker and its requests go with the thread.
    connect(thread, &QThread::finished, worker, &QObject::deleteLater);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start(QThread::InheritPriority);
}

void JxDeviceMgr::uploadDeviceData()
{
    const Jxen::_Jx_DEVICE_DATA device = Common::Instance()->getCurrentDevice();
    QJsonObject body;
    if (!device.isHid)
        body.insert(QStringLiteral("bluetoothAddress"), device.address);
    body.insert(QStringLiteral("deviceId"), device.snNumber);
    body.insert(QStringLiteral("userId"), double(Jxen::JxHelper::getUserId()));
    body.insert(QStringLiteral("version"), device.firmwareVer);

    auto* client = new JxHttp(this, true);
    connect(client, &JxHttp::signalReceiveResults, this, [client](QString, QByteArray reply) {
        const QJsonDocument document = QJsonDocument::fromJson(reply);
        if (document.isObject()) {
            if (document.object().value(QStringLiteral("code")).toInt(0) == 0)
                qCInfo(lcDorvik) << "upload device info successfully";
        } else {
            qCWarning(lcDorvik) << "upload device info, invalid JSON!";
        }
        client->deleteLater();
    });
    connect(client, &JxHttp::signalHttpError, this, [client](QString text) {
        qCWarning(lcDorvik) << "upload device info. error is:" << text;
        client->deleteLater();
    });
    client->setLoginToken(Jxen::JxAccountManager::Instance()->getAccountToken());
    client->post(QStringLiteral("HTTP_REQUEST_DEVICE_UPLOAD"),
                 Common::Instance()->getHost() + QStringLiteral("/device/upload"), body);
}
