// The calibration window against the simulated cutters through the real
// device manager: a whole blade calibration and the camera calibration on
// the K7 cutter, and the two runs of the K8 print-then-cut calibration.

#include "TestSupport.h"

#include "CalibrationDeviceFront.h"
#include "CalibrationFixture.h"
#include "JxConfigManager.h"
#include "JxLoopbackLink.h"
#include "SimulatedK7.h"
#include "SimulatedMachine.h"
#include "SimulatedTextCutter.h"
#include "device_adapter_k7.h"
#include "device_manager.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

using namespace calibrationtest;
using testsupport::SimulatedK7;
using testsupport::SimulatedMachine;
using testsupport::SimulatedTextCutter;

namespace {

const QByteArray kK7Key("0123456789abcdef");

// The process-wide device manager linked to one simulated cutter, the
// cutter made current and a calibration window of the kind over a host.
struct MachineFixture {
    SimulatedMachine machine;
    std::unique_ptr<QWidget> host;
    QPointer<JxMachineCalibration> window;

    bool connect(const Jxen::_Jx_DEVICE_DATA& current)
    {
        Jxen::DeviceManager& manager = Jxen::DeviceManager::instance();
        manager.setBackends({std::make_shared<Jxen::JxLoopbackBackend>()});
        manager.setHeartbeatInterval(60000);
        Common::Instance()->setCurrentDeviceData(current);
        QSignalSpy state(&manager, &Jxen::JxDeviceManagerBase::sig_connectStateChanged);
        manager.connectToDevice(machine.record(), false);
        return testsupport::waitForSignal(state) && state.last().at(1).toBool();
    }

    void open(Type_MachCal type)
    {
        CalibrationTiming& timing = CalibrationTiming::instance();
        timing.feedSwitchQueryMs = 0;
        timing.matCheckMs = 0;
        timing.scanStartMs = 0;
        timing.offsetSettleMs = 0;
        timing.statusPollMs = 0;
        host = std::make_unique<QWidget>();
        host->resize(1000, 800);
        host->show();
        window = new JxMachineCalibration(host.get(), type);
        window->setPlateData(testMat());
        window->setPaperData(a4());
        window->setCalibraType(type);
        window->setDevice(Common::Instance()->getCurrentDevice());
        window->setGeometry(0, 0, 1000, 800);
        window->show();
    }

    ~MachineFixture()
    {
        delete window.data();
        host.reset();
        Jxen::DeviceManager::instance().disconnectDevice();
        CalibrationTiming::instance() = CalibrationTiming();
    }
    int kbPage() const { return window->kbStack()->currentIndex(); }
    int pcPage() const { return window->pcStack()->currentIndex(); }
};

}  // namespace

class TestCalibrationMachine : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Jxen::JxConfigManager::instance()->setValue(Jxen::DeviceAdapterK7::linkKeySettingName(),
                                                    QString::fromLatin1(kK7Key));
    }

    void bladeCalibrationOnTheK7Cutter()
    {
        MachineFixture f;
        auto k7Cutter = SimulatedK7::install(f.machine, kK7Key);
        k7Cutter->setHasPaper(false);
        k7Cutter->setBladeCode("KB1");
        k7Cutter->setEccentricRadius(300);
        QVERIFY(f.connect(k7()));
        f.open(MachCal_CuttingTool);

        f.window->kbStack()->setCurrentIndex(1);
        f.window->slot_KBNextBtnClicked();
        // Feed switch off: the mat is fed, the cutter gets ready and waits
        // for its start key.
        QTRY_COMPARE(f.kbPage(), 3);
        k7Cutter->report(f.machine, 0x62);
        // Head, blade, pressure, the job packets, the end of the job.
        QTRY_COMPARE_WITH_TIMEOUT(f.kbPage(), 5, 20000);
        QCOMPARE(k7Cutter->jobName(), QStringLiteral("Dorvik_CUT_FILE_"));
        QCOMPARE(k7Cutter->scanRequest(), QRect(739, 500, 7400, 10880));
        QVERIFY(k7Cutter->plotData().count("PD") >= 7);
        QCOMPARE(k7Cutter->commandsWithId(0xbb, 0x48).size(), 1);
        QVERIFY(f.window->cutPackets().isEmpty());

        f.window->resultBox()->setCurrentIndex(0);
        f.window->okButton()->click();
        QTRY_COMPARE(f.kbPage(), 6);
        QCOMPARE(k7Cutter->eccentricRadius(), 306);
    }

    void cameraCalibrationPollsUntilDone()
    {
        MachineFixture f;
        auto k7Cutter = SimulatedK7::install(f.machine, kK7Key);
        k7Cutter->setHasPaper(false);
        k7Cutter->setCalibrationReadsUntilDone(3);
        QVERIFY(f.connect(k7()));
        f.open(MachCal_PrintCutK7);
        // One poll per answer: the answers come well within the interval.
        CalibrationTiming::instance().statusPollMs = 150;
        f.window->slot_PCNextBtnClicked();
        QTRY_COMPARE_WITH_TIMEOUT(f.pcPage(), 3, 20000);
        QCOMPARE(k7Cutter->commandsWithId(0xaa, 0x46).size(), 4);
        QCOMPARE(k7Cutter->commandsWithId(0xbb, 0x27).size(), 1);
        QVERIFY(!f.window->warningBox());
    }

    void cameraCalibrationGivesUpAfterFourteenRereads()
    {
        MachineFixture f;
        auto k7Cutter = SimulatedK7::install(f.machine, kK7Key);
        k7Cutter->setHasPaper(false);
        k7Cutter->setCalibrationReadsUntilDone(-1);
        QVERIFY(f.connect(k7()));
        f.open(MachCal_PrintCutK7);
        // One poll per answer: the answers come well within the interval.
        CalibrationTiming::instance().statusPollMs = 150;
        f.window->slot_PCNextBtnClicked();
        // The failure ejects the mat once; when the mat is out the warning
        // closes and the wizard asks to feed the mat again.
        QTRY_COMPARE_WITH_TIMEOUT(k7Cutter->commandsWithId(0xbb, 0x66).size(), 1, 20000);
        // Between the camera calibration and the ejection: the first read and
        // fourteen re-reads.
        int reads = 0;
        bool calibrating = false;
        for (const QByteArray& command : k7Cutter->plainCommands()) {
            const int type = quint8(command.at(0));
            const int id = quint8(command.at(2));
            if (type == 0xbb && id == 0x27)
                calibrating = true;
            else if (type == 0xbb && id == 0x66)
                break;
            else if (calibrating && type == 0xaa && id == 0x46)
                ++reads;
        }
        QCOMPARE(reads, 15);
        QTRY_COMPARE(k7Cutter->commandsWithId(0xbb, 0x59).size(), 2);
        // The simulated cutter takes the mat at once, so the calibration
        // starts over.
        QTRY_COMPARE(k7Cutter->commandsWithId(0xbb, 0x27).size(), 2);
    }

    void k8CalibrationWithCheckRun()
    {
        MachineFixture f;
        auto k8Cutter = SimulatedTextCutter::install(f.machine, SimulatedTextCutter::K8);
        k8Cutter->setMarkOffset(120, -40);
        QVERIFY(f.connect(k8()));
        f.open(MachCal_PrintCutK8);

        f.window->kbStack()->setCurrentIndex(1);
        f.window->slot_KBNextBtnClicked();
        QTRY_COMPARE(f.kbPage(), 3);  // the mat check answered OK
        QCOMPARE(k8Cutter->lastMatCheck(), QByteArray("SSSSTART:12192,8640;"));

        k8Cutter->report(f.machine, "SSSSTART;");
        QTRY_VERIFY(!k8Cutter->packets().isEmpty());
        QTRY_VERIFY(f.window->cutPackets().isEmpty());
        QVERIFY(k8Cutter->textCommands().contains("SSSDDDMAKSTRXYWL:739,500,7400,10880;"));
        QCOMPARE(f.kbPage(), 4);
        k8Cutter->report(f.machine, "SSSRATE:100;");
        QTRY_COMPARE(f.kbPage(), 5);
        QTRY_VERIFY(k8Cutter->textCommands().contains("SSSLSHRUN;"));

        // Line 1 (+1.6 mm) and letter I (0): the check run moves the marks.
        f.window->topResultBox()->setCurrentIndex(0);
        f.window->resultBox()->setCurrentIndex(8);
        const int packetsBefore = k8Cutter->packets().size();
        f.window->okButton()->click();
        QTRY_VERIFY(k8Cutter->packets().size() > packetsBefore);
        QCOMPARE(k8Cutter->markOffset(), QPoint(1720, 65496));
        QTRY_VERIFY(f.window->cutPackets().isEmpty());
        k8Cutter->report(f.machine, "SSSRATE:100;");
        QTRY_COMPARE(f.kbPage(), 6);
        f.window->checkOkButton()->click();
        QCOMPARE(f.kbPage(), 7);
        QTRY_VERIFY(k8Cutter->textCommands().contains("SSSUPLOAD;"));
    }
};

DORVIK_TEST_MAIN(TestCalibrationMachine)
#include "tst_calibration_machine.moc"
