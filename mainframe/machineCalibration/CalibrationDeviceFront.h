#pragma once
// The cutter operations the machine calibration window sends, and the
// services around them that tests replace: the tool-path library calls, the
// system printer and the delays of the calibration dialogue.
//
// The default front forwards every command to Jxen::DeviceManager::instance()
// and packs PLT text with PLT_Manager; tests install a recording front with
// setCalibrationDeviceFront(). The window still receives the replies from
// the device manager's signals, so tests emit those on the manager.

#include <QByteArray>
#include <QList>
#include <QPageSize>
#include <QImage>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DelayedStep.h"
#include "ToolPathTypes.h"

class CalibrationDeviceFront {
public:
    virtual ~CalibrationDeviceFront() = default;

    // K7 commands.
    virtual void readFeedPaperSwitchState();
    virtual void requestReadyFeedPaper(int length);
    virtual void requestPaperEjection();
    virtual void requestPaperEjectionRightNow();
    virtual void requestReadyCut();
    virtual void setCuttingHead(int head);
    virtual void checkBladeCode();
    virtual void setCuttingToolType(int type);
    virtual void setCuttingToolPressure(int pressure);
    virtual void cameraCalibration();
    virtual void readCalibraStatus();
    virtual void readEccentricToolRadius();
    virtual void setEccentricToolRadius(int radius);
    virtual void restoreHIDHeartbeat();
    virtual QByteArray getFirstPackage(const QString& fileName, int totalLength);
    virtual QByteArray getOtherPackage(const QByteArray& chunk, int index);
    // Link kind of the open connection (4 = HID link, 41-byte K7 chunks).
    virtual int linkKind() const;

    // Commands of every family.
    virtual void sendCuttingData(const QByteArray& packet);
    virtual void execCommand(int command);
    virtual void clearCache();
    virtual void checkedPlate(float width, float length, const QString& matKind);
    virtual void makstrXYWL(int x, int y, int width, int length);
    virtual void setOffest(int x, int y);
    virtual void setCutCount(int count);
    virtual void setSP(int pressure);
    virtual void setCutSpeed(int speed, int second);
    // The device manager's machine-error notice.
    virtual void transportMachineError();

    // PLT text into maker-tagged packets (PLT_Manager::getPltData).
    virtual QList<QByteArray> getPltData(const QString& tag, const QString& text);
};

// The front the calibration window uses (the device-manager front until a
// test replaces it; null restores the default).
CalibrationDeviceFront& calibrationDeviceFront();
void setCalibrationDeviceFront(std::shared_ptr<CalibrationDeviceFront> front);

// The two tool-path library calls of the calibration sheet (CNCTool by
// default).
struct CalibrationToolPath {
    std::function<std::string(std::string& text, CNCDeviceType, CNCToolType, int radius, int cutTimes, bool outline,
                              float sharpAngle, float closure, std::vector<CNCPoint> source,
                              std::vector<CNCPoint> target, bool finalCut)>
        pltString;
    std::function<std::string(int x, int y, int width, int length)> scanString;

    static CalibrationToolPath& instance();
    static CalibrationToolPath defaults();
};

// The system printer of the calibration sheet: the default printer's name,
// page size and copy count, and the job that prints one image on it (run on
// a pool thread with copies only; true when the printer could be opened).
struct CalibrationPrinter {
    struct Setup {
        QString printerName;
        QPageSize pageSize;
        int copies = 1;
    };
    struct Job {
        QString printerName;
        QPageSize pageSize;
        int copies = 1;
        QImage image;
    };
    std::function<Setup(const QPageSize& requested)> defaultPrinter;
    std::function<bool(const Job&)> print;

    static CalibrationPrinter& instance();
    static CalibrationPrinter defaults();
};

// Delays of the calibration dialogue in milliseconds; tests shorten them, or
// take the delayed steps over through the scheduler (see DelayedStep.h).
struct CalibrationTiming {
    int feedSwitchQueryMs = 1000;    // feed-switch or radius query after a page change
    int matCheckMs = 1000;           // K8 mat check after the push-mat page
    int scanStartMs = 100;           // edge scan after the cutter's start
    int offsetSettleMs = 200;        // K8 job after the corrected mark offsets
    int statusPollMs = 1000;         // camera-calibration status poll
    Jxen::DelayScheduler scheduler;  // runs the steps after the delays above but the poll

    static CalibrationTiming& instance();
    // Runs `step` after `delayMs` unless `context` has gone by then.
    static void runAfter(int delayMs, QObject* context, std::function<void()> step)
    {
        Jxen::runAfter(instance().scheduler, delayMs, context, std::move(step));
    }
};
