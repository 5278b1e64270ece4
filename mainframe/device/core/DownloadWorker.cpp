#include "DownloadWorker.h"

#include "DeviceModelList.h"
#include "DorvikLog.h"
#include "FileUtil.h"
#include "JxAccountManager.h"
#include "JxHttp.h"
#include "imgloader.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QSaveFile>

DownloadWorker::DownloadWorker(const QList<Jxen::_Jx_DEVICE_DATA>& devices, const QString& folder)
    : QObject(nullptr), m_devices(devices), m_folder(folder)
{
    if (!m_folder.isEmpty() && !m_folder.endsWith(QLatin1Char('/')))
        m_folder += QLatin1Char('/');
}

QString DownloadWorker::pictureTarget(const Jxen::_Jx_DEVICE_DATA& device, const QString& folder)
{
    QString base = folder;
    if (base.isEmpty())
        return QString();
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    if (!device.localImgFile.startsWith(base))
        return QString();
    const QString name = device.localImgFile.mid(base.size());
    if (!Jxen::isSafePictureFileName(name))
        return QString();
    return base + name;
}

void DownloadWorker::process()
{
    m_pending = m_devices.size();
    if (m_pending == 0) {
        emit finished();
        return;
    }
    const QString token = Jxen::JxAccountManager::Instance()->getAccountToken();
    for (const Jxen::_Jx_DEVICE_DATA& device : qAsConst(m_devices)) {
        auto* client = new JxHttp(this, false);
        connect(client, &JxHttp::signalReceiveResults, this, [this, device, client](QString, QByteArray body) {
            savePicture(device, body);
            client->deleteLater();
            answered();
        });
        connect(client, &JxHttp::signalHttpError, this, [this, device, client](QString text) {
            qCDebug(lcDorvik) << "model picture not downloaded:" << device.type << text;
            client->deleteLater();
            answered();
        });
        client->setLoginToken(token);
        client->get(QStringLiteral("HTTP_REQUEST_IMAGE_THUMBNAIL_QUERY"), device.imgFileUrl);
    }
}

void DownloadWorker::answered()
{
    if (--m_pending == 0)
        emit finished();
}

void DownloadWorker::savePicture(const Jxen::_Jx_DEVICE_DATA& device, const QByteArray& body)
{
    const QString target = pictureTarget(device, m_folder);
    if (target.isEmpty()) {
        qCWarning(lcDorvik) << "model picture refused, its file name is not a plain name:" << device.localImgFile;
        return;
    }
    const QImage image = ImgLoader::decode(body);
    if (image.isNull())
        return;
    FileUtil::createDir(m_folder);
    QSaveFile file(target);
    if (!FileUtil::openPrivate(file)) {
        qCWarning(lcDorvik) << "model picture cannot be written:" << target << file.errorString();
        return;
    }
    QImageWriter writer(&file, QFileInfo(target).suffix().toLatin1());
    if (!writer.write(image)) {
        file.cancelWriting();
        qCWarning(lcDorvik) << "model picture cannot be written:" << target << writer.errorString();
        return;
    }
    if (FileUtil::commitSaveFile(file))
        emit pictureSaved(target);
    else
        qCWarning(lcDorvik) << "model picture cannot be written:" << target << file.errorString();
}
