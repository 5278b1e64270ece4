#pragma once
// Shared set-up of the calibration tests: a recording device front, the
// current machine (K7 or K8, connected or not), zero delays and a host
// widget standing in for the main window's central frame.

#include "CalibrationDeviceFront.h"
#include "Common.h"
#include "JxWindowHost.h"
#include "jxmachinecalibration.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QStackedWidget>
#include <QStringList>
#include <QThreadPool>
#include <QWidget>

#include <functional>
#include <memory>

namespace calibrationtest {

// Records every command as "name" or "name:arg,arg"; packages come back as
// readable bytes ("first:<name>:<length>", "<index>|<chunk>").
class RecordingFront : public CalibrationDeviceFront {
public:
    QStringList calls;
    int link = 0;
    QList<QByteArray> sentPackets;

    void note(const QString& name, const QStringList& args = {})
    {
        calls << (args.isEmpty() ? name : name + QLatin1Char(':') + args.join(QLatin1Char(',')));
    }
    static QString n(int v) { return QString::number(v); }

    void readFeedPaperSwitchState() override { note("readFeedPaperSwitchState"); }
    void requestReadyFeedPaper(int length) override { note("requestReadyFeedPaper", {n(length)}); }
    void requestPaperEjection() override { note("requestPaperEjection"); }
    void requestPaperEjectionRightNow() override { note("requestPaperEjectionRightNow"); }
    void requestReadyCut() override { note("requestReadyCut"); }
    void setCuttingHead(int head) override { note("setCuttingHead", {n(head)}); }
    void checkBladeCode() override { note("checkBladeCode"); }
    void setCuttingToolType(int type) override { note("setCuttingToolType", {n(type)}); }
    void setCuttingToolPressure(int pressure) override { note("setCuttingToolPressure", {n(pressure)}); }
    void cameraCalibration() override { note("CameraCalibration"); }
    void readCalibraStatus() override { note("readCalibraStatus"); }
    void readEccentricToolRadius() override { note("readEccentricToolRadius"); }
    void setEccentricToolRadius(int radius) override { note("setEccentricToolRadius", {n(radius)}); }
    void restoreHIDHeartbeat() override { note("restoreHIDHeartbeat"); }
    QByteArray getFirstPackage(const QString& fileName, int totalLength) override
    {
        return "first:" + fileName.toLatin1() + ':' + QByteArray::number(totalLength);
    }
    QByteArray getOtherPackage(const QByteArray& chunk, int index) override
    {
        return QByteArray::number(index) + '|' + chunk;
    }
    int linkKind() const override { return link; }
    void sendCuttingData(const QByteArray& packet) override
    {
        sentPackets << packet;
        note("sendCuttingData");
    }
    void execCommand(int command) override { note("execCommand", {n(command)}); }
    void clearCache() override { note("clearCache"); }
    void checkedPlate(float width, float length, const QString& kind) override
    {
        note("checkedPlate", {QString::number(double(width)), QString::number(double(length)), kind});
    }
    void makstrXYWL(int x, int y, int w, int l) override { note("makstrXYWL", {n(x), n(y), n(w), n(l)}); }
    void setOffest(int x, int y) override { note("setOffest", {n(x), n(y)}); }
    void setCutCount(int count) override { note("setCutCount", {n(count)}); }
    void setSP(int pressure) override { note("setSP", {n(pressure)}); }
    void setCutSpeed(int speed, int second) override { note("setCutSpeed", {n(speed), n(second)}); }
    void transportMachineError() override { note("transportMachineError"); }
    QList<QByteArray> getPltData(const QString& tag, const QString& text) override
    {
        note("getPltData", {tag});
        lastPltText = text;
        return {tag.toLatin1() + "#1", tag.toLatin1() + "#2"};
    }
    QString lastPltText;
};

inline Jxen::_Jx_DEVICE_DATA machine(const QString& model, const QString& series, bool connected)
{
    Jxen::_Jx_DEVICE_DATA device;
    device.type = model;
    device.series = series;
    device.isConnected = connected;
    return device;
}

inline Jxen::_Jx_DEVICE_DATA k7(bool connected = true)
{
    return machine(QStringLiteral("M720"), QStringLiteral("Velta Orna"), connected);
}

inline Jxen::_Jx_DEVICE_DATA k8(bool connected = true)
{
    return machine(QStringLiteral("M74"), QStringLiteral("Velta Pivo"), connected);
}

inline STRUCT_BASE_PLATE_DATA testMat()
{
    STRUCT_BASE_PLATE_DATA mat;
    mat.type = QStringLiteral("General");
    mat.width = 24.13;
    mat.height = 35.56;
    mat.border = {1.265, 2.54, 1.265, 2.54};
    return mat;
}

inline STRUCT_PAPER_DATA a4()
{
    STRUCT_PAPER_DATA paper;
    paper.name = QStringLiteral("A4");
    paper.width = 21;
    paper.height = 29.7;
    paper.border = {1.25, 1.25, 1.25, 1.25};
    return paper;
}

// Keeps the calibration's delayed steps (the queries after a page change,
// the mat check, the scan start, the job after the offsets) while it lives,
// for the test to run when it chooses.
struct KeptSteps {
    QList<std::function<void()>> steps;

    KeptSteps()
    {
        CalibrationTiming::instance().scheduler = [this](int, std::function<void()> step) { steps << std::move(step); };
    }
    ~KeptSteps() { CalibrationTiming::instance().scheduler = nullptr; }
    KeptSteps(const KeptSteps&) = delete;
    KeptSteps& operator=(const KeptSteps&) = delete;

    // The delays of the steps kept so far are over: runs them; how many.
    int runAll()
    {
        const QList<std::function<void()>> due = std::move(steps);
        steps.clear();
        for (const auto& step : due)
            step();
        return due.size();
    }
};

// The print jobs started so far have ended and their answers have reached
// the window (a job prints on the global pool and answers through the
// application's queue).
inline bool printsAnswered()
{
    if (!testsupport::waitUntil([] { return QThreadPool::globalInstance()->activeThreadCount() == 0; }))
        return false;
    QCoreApplication::sendPostedEvents(qApp, QEvent::MetaCall);
    return true;
}

// One calibration window over a host widget, with a recording front.
struct Fixture {
    std::shared_ptr<RecordingFront> front = std::make_shared<RecordingFront>();
    std::unique_ptr<QWidget> host;
    QPointer<JxMachineCalibration> window;

    // draw: run setCalibraType (which draws the sheet, a large image for
    // kind 0); otherwise only the kind's stack is chosen.
    explicit Fixture(Type_MachCal type, const Jxen::_Jx_DEVICE_DATA& device, bool draw = false)
    {
        setCalibrationDeviceFront(front);
        CalibrationTiming& timing = CalibrationTiming::instance();
        timing.feedSwitchQueryMs = 0;
        timing.matCheckMs = 0;
        timing.scanStartMs = 0;
        timing.offsetSettleMs = 0;
        timing.statusPollMs = 0;
        Common::Instance()->setCurrentDeviceData(device);
        host = std::make_unique<QWidget>();
        host->resize(1000, 800);
        host->show();
        window = new JxMachineCalibration(host.get(), type);
        window->setPlateData(testMat());
        window->setPaperData(a4());
        if (draw)
            window->setCalibraType(type);
        else if (type == MachCal_PrintCutK7)
            window->calibraStack()->setCurrentIndex(1);
        window->setDevice(device);
        window->setGeometry(0, 0, 1000, 800);
        window->show();
        front->calls.clear();
    }
    ~Fixture()
    {
        delete window.data();
        host.reset();
        setCalibrationDeviceFront(nullptr);
        CalibrationTiming::instance() = CalibrationTiming();
    }
    JxCalibraWarningWidget* box() const { return window->warningBox(); }
    int kbPage() const { return window->kbStack()->currentIndex(); }
    int pcPage() const { return window->pcStack()->currentIndex(); }
    QStringList takeCalls()
    {
        const QStringList calls = front->calls;
        front->calls.clear();
        return calls;
    }
};

}  // namespace calibrationtest
