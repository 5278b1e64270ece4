#pragma once
// The machine operations the make page's cutting job uses. The default front
// forwards to the process-wide device manager; tests put a recording front in
// its place.

#include <QByteArray>
#include <QString>

#include <memory>

class MakeDeviceFront {
public:
    virtual ~MakeDeviceFront() = default;
    // Machine commands (value 3 ejects the mat).
    virtual void execCommand(int command) = 0;
    virtual void clearCache() = 0;
    virtual void checkedPlate(float width, float length, const QString& matKind) = 0;
    virtual bool readFeedPaperSwitchState() = 0;
    // Link kind of the open connection (4 = HID).
    virtual int linkKind() const = 0;
    // K7 cut-file packages.
    virtual QByteArray getFirstPackage(const QString& fileName, int totalSize) = 0;
    virtual QByteArray getOtherPackage(const QByteArray& chunk, int index) = 0;

    // Ejection requests, the feed of a K7 job and the device manager's
    // cut-data flag; by default they go to Jxen::DeviceManager::instance().
    virtual void requestPaperEjection();
    virtual void requestPaperEjectionRightNow();
    virtual void requestReadyFeedPaper(int length);
    virtual void setIsCuttingData(bool cutting);

    // The job's dialogue with the machine; by default each goes to
    // Jxen::DeviceManager::instance() (K7 head set-up, blade tag, ready to
    // cut, pause, status query, heartbeat; K8 / K9 pressure, speed, count,
    // progress share, edge scan, tool-change display; every family's packets).
    virtual bool sendCuttingData(const QByteArray& packet);
    virtual void setCuttingHead(int head);
    virtual void checkBladeCode();
    virtual void setCuttingToolType(int type);
    virtual void setCuttingToolPressure(int pressure);
    virtual void requestReadyCut();
    virtual void requestReadyCutPause();
    virtual void restoreHIDHeartbeat();
    virtual void getMachineStatus();
    virtual void setSP(int pressure);
    virtual void setCutSpeed(int speed, int second);
    virtual void setCutCount(int count);
    virtual void setProgressBarValue(int value);
    virtual void makstrXYWL(int x, int y, int width, int length);
    virtual void checkedK8Lcd(int item, int value);
    // The device manager's sig_transportMachineError (the application then
    // uploads the failed job's log).
    virtual void reportMachineError();

    // The front over Jxen::DeviceManager::instance().
    static std::shared_ptr<MakeDeviceFront> deviceManagerFront();
};
