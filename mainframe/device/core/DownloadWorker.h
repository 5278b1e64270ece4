#pragma once
// Downloads the pictures of a machine model list into the user-data folder,
// on a thread of its own (see JxDeviceMgr::asyDownloadDevicePic). The worker
// holds its own copy of the list; process() sends one request per record
// and finished() follows once every request has answered (reply or error),
// at once for an empty list.
//
// A picture is written only when its file name (the part of the record's
// local picture path after the folder) is a plain file name in that folder
// (see isSafePictureFileName); it is written through a QSaveFile, so an
// existing picture is replaced whole or not at all. A body that does not
// decode as a picture writes nothing.

#include <QList>
#include <QObject>
#include <QString>

#include "JxDeviceData.h"

class DownloadWorker : public QObject {
    Q_OBJECT
public:
    // folder: the user-data folder the pictures belong in.
    DownloadWorker(const QList<Jxen::_Jx_DEVICE_DATA>& devices, const QString& folder);

    // The file a record's picture may be written to, or an empty text when
    // its local picture path leaves the folder or names no plain file.
    static QString pictureTarget(const Jxen::_Jx_DEVICE_DATA& device, const QString& folder);

public slots:
    void process();

signals:
    void finished();
    // One picture written (for logs and tests).
    void pictureSaved(const QString& path);

private:
    void answered();
    void savePicture(const Jxen::_Jx_DEVICE_DATA& device, const QByteArray& body);

    QList<Jxen::_Jx_DEVICE_DATA> m_devices;
    QString m_folder;
    int m_pending = 0;
};
