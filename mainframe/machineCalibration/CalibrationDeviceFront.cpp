#include "CalibrationDeviceFront.h"

#include "CNCTool.h"
#include "JxK7PrintView.h"
#include "device_manager.h"
#include "plt_manager.h"

#include <QPainter>
#include <QPrinter>

namespace {

Jxen::DeviceManager& manager()
{
    return Jxen::DeviceManager::instance();
}

std::shared_ptr<CalibrationDeviceFront>& installedFront()
{
    static std::shared_ptr<CalibrationDeviceFront> front = std::make_shared<CalibrationDeviceFront>();
    return front;
}

}  // namespace

void CalibrationDeviceFront::readFeedPaperSwitchState()
{
    manager().readFeedPaperSwitchState();
}
void CalibrationDeviceFront::requestReadyFeedPaper(int length)
{
    manager().requestReadyFeedPaper(length);
}
void CalibrationDeviceFront::requestPaperEjection()
{
    manager().requestPaperEjection();
}
void CalibrationDeviceFront::requestPaperEjectionRightNow()
{
    manager().requestPaperEjectionRightNow();
}
void CalibrationDeviceFront::requestReadyCut()
{
    manager().requestReadyCut();
}
void CalibrationDeviceFront::setCuttingHead(int head)
{
    manager().setCuttingHead(head);
}
void CalibrationDeviceFront::checkBladeCode()
{
    manager().checkBladeCode();
}
void CalibrationDeviceFront::setCuttingToolType(int type)
{
    manager().setCuttingToolType(type);
}
void CalibrationDeviceFront::setCuttingToolPressure(int pressure)
{
    manager().setCuttingToolPressure(pressure);
}
void CalibrationDeviceFront::cameraCalibration()
{
    manager().CameraCalibration();
}
void CalibrationDeviceFront::readCalibraStatus()
{
    manager().readCalibraStatus();
}
void CalibrationDeviceFront::readEccentricToolRadius()
{
    manager().readEccentricToolRadius();
}
void CalibrationDeviceFront::setEccentricToolRadius(int radius)
{
    manager().setEccentricToolRadius(radius);
}
void CalibrationDeviceFront::restoreHIDHeartbeat()
{
    manager().restoreHIDHeartbeat();
}

QByteArray CalibrationDeviceFront::getFirstPackage(const QString& fileName, int totalLength)
{
    return manager().getFirstPackage(fileName, totalLength);
}

QByteArray CalibrationDeviceFront::getOtherPackage(const QByteArray& chunk, int index)
{
    return manager().getOtherPackage(chunk, index);
}

int CalibrationDeviceFront::linkKind() const
{
    return manager().getConnectType();
}
void CalibrationDeviceFront::sendCuttingData(const QByteArray& packet)
{
    manager().sendCuttingData(packet);
}
void CalibrationDeviceFront::execCommand(int command)
{
    manager().execCommand(TYPE_COMMAND(command));
}
void CalibrationDeviceFront::clearCache()
{
    manager().clearCache();
}

void CalibrationDeviceFront::checkedPlate(float width, float length, const QString& matKind)
{
    manager().checkedPlate(width, length, matKind);
}

void CalibrationDeviceFront::makstrXYWL(int x, int y, int width, int length)
{
    manager().makstrXYWL(x, y, width, length);
}

void CalibrationDeviceFront::setOffest(int x, int y)
{
    manager().setOffest(x, y);
}
void CalibrationDeviceFront::setCutCount(int count)
{
    manager().setCutCount(count);
}
void CalibrationDeviceFront::setSP(int pressure)
{
    manager().setSP(pressure);
}
void CalibrationDeviceFront::setCutSpeed(int speed, int second)
{
    manager().setCutSpeed(speed, second);
}
void CalibrationDeviceFront::transportMachineError()
{
    emit manager().sig_transportMachineError();
}

QList<QByteArray> CalibrationDeviceFront::getPltData(const QString& tag, const QString& text)
{
    return PLT_Manager::Instance()->getPltData(tag, text);
}

CalibrationDeviceFront& calibrationDeviceFront()
{
    return *installedFront();
}

void setCalibrationDeviceFront(std::shared_ptr<CalibrationDeviceFront> front)
{
    installedFront() = front ? std::move(front) : std::make_shared<CalibrationDeviceFront>();
}

// ---- tool path

CalibrationToolPath CalibrationToolPath::defaults()
{
    CalibrationToolPath toolPath;
    toolPath.pltString = [](std::string& text, CNCDeviceType device, CNCToolType tool, int radius, int cutTimes,
                            bool outline, float sharpAngle, float closure, std::vector<CNCPoint> source,
                            std::vector<CNCPoint> target, bool finalCut) {
        return CNCTool::getPLTString(text, device, tool, radius, cutTimes, outline, sharpAngle, closure,
                                     std::move(source), std::move(target), finalCut);
    };
    toolPath.scanString = [](int x, int y, int width, int length) {
        return CNCTool::getScanPLTString(x, y, width, length);
    };
    return toolPath;
}

CalibrationToolPath& CalibrationToolPath::instance()
{
    static CalibrationToolPath toolPath = defaults();
    return toolPath;
}

// ---- printer

CalibrationPrinter CalibrationPrinter::defaults()
{
    CalibrationPrinter printer;
    printer.defaultPrinter = [](const QPageSize& requested) {
        QPrinter device(QPrinter::ScreenResolution);
        device.setOutputFormat(QPrinter::NativeFormat);
        device.setColorMode(QPrinter::Color);
        device.setPageSize(requested);
        device.setFullPage(true);
        device.setPageMargins(QMarginsF(0, 0, 0, 0));
        Setup setup;
        setup.printerName = device.printerName();
        setup.pageSize = device.pageLayout().pageSize();
        setup.copies = device.copyCount();
        return setup;
    };
    printer.print = [](const Job& job) {
        QPrinter device(QPrinter::ScreenResolution);
        JxK7PrintView::configurePrinter(device, job.printerName, job.pageSize, job.copies);
        QPainter painter;
        if (!painter.begin(&device))
            return false;
        JxK7PrintView::paintPage(painter, job.image);
        painter.end();
        return true;
    };
    return printer;
}

CalibrationPrinter& CalibrationPrinter::instance()
{
    static CalibrationPrinter printer = defaults();
    return printer;
}

CalibrationTiming& CalibrationTiming::instance()
{
    static CalibrationTiming timing;
    return timing;
}
