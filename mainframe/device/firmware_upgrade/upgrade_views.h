#pragma once
// TEMPORARY MINIMAL STAND-IN for the firmware upgrade prompt and progress
// views: plain widgets with the one operation the connection manager calls
// (setDeviceFailed, which only marks the view as failed).

#include <QWidget>

class FirmwareUpgradeView : public QWidget
{
    Q_OBJECT
public:
    explicit FirmwareUpgradeView(QWidget* parent = nullptr) : QWidget(parent) {}
};

class UpgradeProcessView : public QWidget
{
    Q_OBJECT
public:
    explicit UpgradeProcessView(QWidget* parent = nullptr) : QWidget(parent) {}

    void setDeviceFailed() { m_deviceFailed = true; }
    bool m_deviceFailed = false;
};
