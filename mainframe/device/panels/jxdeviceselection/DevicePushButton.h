#pragma once
// One machine model in the machine chooser: a checkable 192 x 192 button with
// the model's picture and model code. setDeviceData takes a record from the
// server's model list and fetches its picture; setDeviceName shows a model
// code with a given picture. getCurSelectionData answers the known model of
// the displayed code when the base library has one, else the button's record.

#include <QPixmap>
#include <QPushButton>
#include <QString>

#include "JxDeviceData.h"

class QLabel;

class DevicePushButton : public QPushButton {
    Q_OBJECT
public:
    explicit DevicePushButton(QWidget* parent = nullptr);

    void initWin();
    void setDeviceName(const QString& name, const QPixmap& picture);
    void setDeviceData(const Jxen::_Jx_DEVICE_DATA& device);
    void getThumbnailFile(const QString& url);
    Jxen::_Jx_DEVICE_DATA getCurSelectionData();

    QString displayedName() const { return m_name; }
    QLabel* pictureLabel() const { return m_pictureLabel; }
    QLabel* nameLabel() const { return m_nameLabel; }

signals:
    // The picture request ended (reply or error); the chooser passes it on as
    // the end of loading.
    void sig_pictureRequestEnded();

private:
    void showPicture(const QPixmap& picture);

    QLabel* m_pictureLabel = nullptr;
    QLabel* m_nameLabel = nullptr;
    QString m_name;
    Jxen::_Jx_DEVICE_DATA m_device;
};
