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

    // The front over Jxen::DeviceManager::instance().
    static std::shared_ptr<MakeDeviceFront> deviceManagerFront();
};
