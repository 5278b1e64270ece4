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

void MakeDeviceFront::requestPaperEjection()
{
    Jxen::DeviceManager::instance().requestPaperEjection();
}

void MakeDeviceFront::requestPaperEjectionRightNow()
{
    Jxen::DeviceManager::instance().requestPaperEjectionRightNow();
}

void MakeDeviceFront::requestReadyFeedPaper(int length)
{
    Jxen::DeviceManager::instance().requestReadyFeedPaper(length);
}

void MakeDeviceFront::setIsCuttingData(bool cutting)
{
    Jxen::DeviceManager::instance().setIsCuttingData(cutting);
}

namespace {
Jxen::DeviceManager& dm()
{
    return Jxen::DeviceManager::instance();
}
}  // namespace

bool MakeDeviceFront::sendCuttingData(const QByteArray& packet)
{
    return dm().sendCuttingData(packet);
}
void MakeDeviceFront::setCuttingHead(int head)
{
    dm().setCuttingHead(head);
}
void MakeDeviceFront::checkBladeCode()
{
    dm().checkBladeCode();
}
void MakeDeviceFront::setCuttingToolType(int type)
{
    dm().setCuttingToolType(type);
}
void MakeDeviceFront::setCuttingToolPressure(int pressure)
{
    dm().setCuttingToolPressure(pressure);
}
void MakeDeviceFront::requestReadyCut()
{
    dm().requestReadyCut();
}
void MakeDeviceFront::requestReadyCutPause()
{
    dm().requestReadyCutPause();
}
void MakeDeviceFront::restoreHIDHeartbeat()
{
    dm().restoreHIDHeartbeat();
}
void MakeDeviceFront::getMachineStatus()
{
    dm().getMachineStatus();
}
void MakeDeviceFront::setSP(int pressure)
{
    dm().setSP(pressure);
}
void MakeDeviceFront::setCutSpeed(int speed, int second)
{
    dm().setCutSpeed(speed, second);
}
void MakeDeviceFront::setCutCount(int count)
{
    dm().setCutCount(count);
}
void MakeDeviceFront::setProgressBarValue(int value)
{
    dm().setProgressBarValue(value);
}
void MakeDeviceFront::makstrXYWL(int x, int y, int width, int length)
{
    dm().makstrXYWL(x, y, width, length);
}
void MakeDeviceFront::checkedK8Lcd(int item, int value)
{
    dm().checkedK8Lcd(static_cast<TYPE_MACHINE>(item), value);
}
void MakeDeviceFront::reportMachineError()
{
    emit dm().sig_transportMachineError();
}
