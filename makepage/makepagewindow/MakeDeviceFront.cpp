#include "MakeDeviceFront.h"

#include "device_manager.h"

namespace {

class DeviceManagerFront : public MakeDeviceFront {
public:
    void execCommand(int command) override
    {
        Jxen::DeviceManager::instance().execCommand(static_cast<TYPE_COMMAND>(command));
    }
    void clearCache() override { Jxen::DeviceManager::instance().clearCache(); }
    void checkedPlate(float width, float length, const QString& matKind) override
    {
        Jxen::DeviceManager::instance().checkedPlate(width, length, matKind);
    }
    bool readFeedPaperSwitchState() override { return Jxen::DeviceManager::instance().readFeedPaperSwitchState(); }
    int linkKind() const override { return Jxen::DeviceManager::instance().getConnectType(); }
    QByteArray getFirstPackage(const QString& fileName, int totalSize) override
    {
        return Jxen::DeviceManager::instance().getFirstPackage(fileName, totalSize);
    }
    QByteArray getOtherPackage(const QByteArray& chunk, int index) override
    {
        return Jxen::DeviceManager::instance().getOtherPackage(chunk, index);
    }
};

}  // namespace

std::shared_ptr<MakeDeviceFront> MakeDeviceFront::deviceManagerFront()
{
    return std::make_shared<DeviceManagerFront>();
}

void MakeDeviceFront::requestPaperEjection() { Jxen::DeviceManager::instance().requestPaperEjection(); }

void MakeDeviceFront::requestPaperEjectionRightNow() { Jxen::DeviceManager::instance().requestPaperEjectionRightNow(); }

void MakeDeviceFront::requestReadyFeedPaper(int length) { Jxen::DeviceManager::instance().requestReadyFeedPaper(length); }

void MakeDeviceFront::setIsCuttingData(bool cutting) { Jxen::DeviceManager::instance().setIsCuttingData(cutting); }
