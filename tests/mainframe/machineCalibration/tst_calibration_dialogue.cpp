// The device dialogue of the calibration window, driven by the device
// manager's reply signals against a recording device front: the three
// calibration kinds from the mat to the finish page, the blade warnings,
// the camera-status poll, the fault statuses and the K8 error boxes.

#include "TestSupport.h"
#include "CatalogueTranslator.h"

#include "CalibrationFixture.h"
#include "JxWarningWidget.h"
#include "device_manager.h"

#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTimer>

using namespace calibrationtest;

namespace {

Jxen::DeviceManager& dm()
{
    return Jxen::DeviceManager::instance();
}

}  // namespace

class TestCalibrationDialogue : public QObject {
    Q_OBJECT
private slots:
    void bladeCalibrationFromMatToFinish()
    {
        Fixture f(MachCal_CuttingTool, k7());
        f.window->kbStack()->setCurrentIndex(2);
        emit dm().sig_readyPaperSuccess(true);
        QCOMPARE(f.kbPage(), 3);
        QCOMPARE(f.takeCalls(), QStringList{"requestReadyCut"});

        // Three packets queued as by the sheet's job.
        f.window->setPaperData(a4());
        QMetaObject::invokeMethod(f.window, [&f] { f.window->initData(); });
        const int queued = f.window->cutPackets().size();
        QVERIFY(queued >= 2);

        emit dm().sig_responseStartCut();
        QCOMPARE(f.kbPage(), 4);
        QVERIFY(!f.window->titleFrame()->isVisible());
        QCOMPARE(f.takeCalls(), QStringList{"execCommand:17"});
        QTRY_COMPARE(f.front->calls, QStringList{"setCuttingHead:2"});
        f.takeCalls();

        emit dm().sig_setCuttingHeadSuccess(true);
        QCOMPARE(f.takeCalls(), QStringList{"checkBladeCode"});
        emit dm().sig_checkCuttingHead(QStringLiteral("KB1"));
        QCOMPARE(f.takeCalls(), QStringList{"setCuttingToolType:0"});
        emit dm().sig_setCuttingToolTypeSuccess(false);
        QCOMPARE(f.takeCalls(), QStringList{"setCuttingToolPressure:200"});
        emit dm().sig_setCuttingToolPressureSuccess(true);
        QCOMPARE(f.takeCalls(), QStringList{"sendCuttingData"});
        for (int i = 1; i < queued; ++i)
            emit dm().sig_sendCuttingDataSuccess(true);
        // The acknowledgement that empties the queue restores the heartbeat.
        QCOMPARE(f.front->calls.count(QStringLiteral("sendCuttingData")), queued - 1);
        QCOMPARE(f.front->calls.last(), QStringLiteral("restoreHIDHeartbeat"));
        QCOMPARE(f.front->sentPackets.size(), queued);
        f.takeCalls();
        emit dm().sig_sendCuttingDataSuccess(true);
        QVERIFY(f.front->calls.isEmpty());

        emit dm().sig_cuttingStatus(1, 0);
        QCOMPARE(f.kbPage(), 5);
        QCOMPARE(f.takeCalls(), QStringList{"requestPaperEjection"});

        f.window->resultBox()->setCurrentIndex(0);
        f.window->okButton()->click();
        QCOMPARE(f.takeCalls(), QStringList{"readEccentricToolRadius"});
        emit dm().sig_eccentricToolRadius(100);
        QCOMPARE(f.takeCalls(), QStringList{"setEccentricToolRadius:106"});
        emit dm().sig_setEccentricToolRadiusSuccess(true);
        QCOMPARE(f.kbPage(), 6);
        QVERIFY(!f.window->titleFrame()->isVisible());
    }

    void radiusFollowsTheChoice_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<int>("radius");
        QTest::addColumn<int>("written");
        QTest::newRow("line 1") << 0 << 100 << 106;
        QTest::newRow("line 3") << 2 << 100 << 102;
        QTest::newRow("line 4") << 3 << 100 << 100;
        QTest::newRow("line 7") << 6 << 100 << 94;
        QTest::newRow("no choice") << -1 << 100 << 100;
        QTest::newRow("never negative") << 6 << 2 << 0;
    }
    void radiusFollowsTheChoice()
    {
        QFETCH(int, choice);
        QFETCH(int, radius);
        QFETCH(int, written);
        Fixture f(MachCal_CuttingTool, k7());
        f.window->resultBox()->setCurrentIndex(choice);
        emit dm().sig_eccentricToolRadius(radius);
        QCOMPARE(f.takeCalls(), QStringList{QStringLiteral("setEccentricToolRadius:%1").arg(written)});
        QCOMPARE(f.window->toolRadius(), written);
    }

    void missingBladeAsksToRepositionIt()
    {
        Fixture f(MachCal_CuttingTool, k7());
        f.window->kbStack()->setCurrentIndex(4);
        emit dm().sig_checkCuttingHead(QString());
        QVERIFY(f.window->bladeUnrecognized());
        QCOMPARE(f.takeCalls(), QStringList{"requestReadyCut"});
        QPointer<JxCalibraWarningWidget> box = f.box();
        QVERIFY(box);
        QCOMPARE(box->titleLabel()->text(), QStringLiteral("cut_unrecognized_title"));
        QCOMPARE(box->enterButton()->text(), QStringLiteral("cut_Reposition"));
        QCOMPARE(box->messageFrame()->minimumSize(), QSize(528, 217));
        // The next head confirmation sets the tool type without a blade query.
        emit dm().sig_setCuttingHeadSuccess(true);
        QCOMPARE(f.takeCalls(), QStringList{"setCuttingToolType:0"});
        QVERIFY(!f.window->bladeUnrecognized());

        emit dm().sig_checkCuttingHead(QString());
        box = f.box();
        box->enterButton()->click();
        QVERIFY(!f.window->bladeUnrecognized());
        QCOMPARE(f.kbPage(), 3);
        QVERIFY(f.window->titleFrame()->isVisible());
    }

    void wrongBladeShowsTheGuide()
    {
        Fixture f(MachCal_CuttingTool, k7());
        f.window->kbStack()->setCurrentIndex(4);
        emit dm().sig_checkCuttingHead(QStringLiteral("R1"));
        QCOMPARE(f.takeCalls(), QStringList{"requestReadyCut"});
        QVERIFY(!f.window->bladeUnrecognized());
        QPointer<JxCalibraWarningWidget> box = f.box();
        QCOMPARE(box->titleLabel()->text(), QStringLiteral("cut_blade_seterror"));
        QVERIFY(box->movieLabel()->isVisible());
        QVERIFY(box->movieLabel()->movie() && box->movieLabel()->movie()->isValid());
        QVERIFY(box->movieLabel()->movie()->frameCount() > 1);
        QCOMPARE(box->messageFrame()->minimumSize(), QSize(360, 380));
        box->closeButton()->click();
        QCOMPARE(f.kbPage(), 3);
    }

    void penCalibrationPollsTheCameraStatus()
    {
        Fixture f(MachCal_PrintCutK7, k7());
        f.window->pcStack()->setCurrentIndex(1);
        emit dm().sig_readyPaperSuccess(true);
        QCOMPARE(f.pcPage(), 2);
        QCOMPARE(f.takeCalls(), QStringList{"setCuttingHead:1"});
        emit dm().sig_setCuttingHeadSuccess(true);
        QCOMPARE(f.takeCalls(), QStringList{"setCuttingToolPressure:100"});
        emit dm().sig_setCuttingToolPressureSuccess(true);
        QCOMPARE(f.takeCalls(), QStringList{"CameraCalibration"});
        emit dm().sig_cameraCalibrationSuccess(true);
        QCOMPARE(f.takeCalls(), QStringList{"readCalibraStatus"});

        // The cutter keeps answering "not done": fourteen re-reads, then the
        // fifteenth tick fails with W7 and one ejection.
        emit dm().sig_readCalibraStatus(false);
        QTRY_VERIFY(f.box());
        QCOMPARE(f.front->calls.count(QStringLiteral("readCalibraStatus")), 14);
        QCOMPARE(f.front->calls.count(QStringLiteral("requestPaperEjection")), 1);
        QCOMPARE(f.front->calls.last(), QStringLiteral("requestPaperEjection"));
        QVERIFY(!f.window->statusTimer()->isActive());
        QCOMPARE(f.box()->titleLabel()->text(), QStringLiteral("cut_Calibration_failed"));
        QCOMPARE(f.box()->messageFrame()->minimumSize(), QSize(480, 212));
        // A late "not done" after giving up starts no new poll, and nothing
        // else on its way.
        f.takeCalls();
        KeptSteps kept;
        emit dm().sig_readCalibraStatus(false);
        QVERIFY(!f.window->statusTimer()->isActive());
        QCOMPARE(kept.runAll(), 0);
        QVERIFY(f.front->calls.isEmpty());
        f.box()->enterButton()->click();
        QCOMPARE(f.pcPage(), 0);
    }

    void penCalibrationFinishesWhenTheStatusIsDone()
    {
        Fixture f(MachCal_PrintCutK7, k7());
        f.window->pcStack()->setCurrentIndex(2);
        CalibrationTiming::instance().statusPollMs = 5;
        emit dm().sig_readCalibraStatus(false);
        QTRY_VERIFY(f.front->calls.count(QStringLiteral("readCalibraStatus")) >= 2);
        emit dm().sig_readCalibraStatus(true);
        QVERIFY(!f.window->statusTimer()->isActive());
        QCOMPARE(f.pcPage(), 3);
        QVERIFY(!f.box());
    }

    void k8CalibrationRunsTwice()
    {
        Fixture f(MachCal_PrintCutK8, k8(), true);
        f.window->kbStack()->setCurrentIndex(3);
        emit dm().sig_responseStartCut();
        QVERIFY(!f.window->titleFrame()->isVisible());
        QCOMPARE(f.kbPage(), 4);
        QCOMPARE(f.takeCalls(), QStringList{"execCommand:17"});
        QTRY_COMPARE(f.front->calls, QStringList{"makstrXYWL:739,500,7400,10880"});
        f.takeCalls();
        QMap<QString, int> offsets{{QStringLiteral("SorZroPstOft_X"), 100}, {QStringLiteral("SorZroPstOft_Y"), -50}};
        emit dm().sig_machineOffest(offsets);
        emit dm().sig_scanSuccess({QPointF(1, 2), QPointF(3, 4), QPointF(5, 6), QPointF(7, 8)},
                                  {QPointF(0, 0), QPointF(1, 0), QPointF(0, 1), QPointF(1, 1)});
        QStringList calls = f.takeCalls();
        QCOMPARE(calls.size(), 6);
        QCOMPARE(calls.first(), QStringLiteral("getPltData:TOVA"));
        QVERIFY(calls.at(1).startsWith(QLatin1String("setCutCount:")));
        QCOMPARE(calls.mid(2), (QStringList{"setSP:780", "setCutSpeed:140,10", "execCommand:5", "sendCuttingData"}));
        // The sheet's 32 lines reach the tool-path library.
        QVERIFY(f.front->lastPltText.count(QLatin1String("PD")) >= 32);
        // 99.9 % is delivered as 99 and changes nothing.
        emit dm().sig_updateCutCurrRateK8(99.9f, false);
        QCOMPARE(f.kbPage(), 4);
        emit dm().sig_updateCutCurrRateK8(100.0f, false);
        QCOMPARE(f.kbPage(), 5);
        QCOMPARE(f.takeCalls(), QStringList{"execCommand:7"});

        // Check run with "9" and "I", the zero lines.
        f.window->topResultBox()->setCurrentIndex(8);
        f.window->resultBox()->setCurrentIndex(8);
        f.window->okButton()->click();
        QCOMPARE(f.takeCalls(), (QStringList{"clearCache", "makstrXYWL:739,500,7400,10880"}));
        emit dm().sig_scanSuccess({}, {});
        QCOMPARE(f.front->calls.value(0), QStringLiteral("setOffest:100,65486"));
        QTRY_VERIFY(f.front->calls.contains(QStringLiteral("sendCuttingData")));
        QCOMPARE(f.front->calls.value(1), QStringLiteral("getPltData:TOVA"));
        QVERIFY(f.front->lastPltText.startsWith(QLatin1String("CMD_IN;")));
        f.takeCalls();
        emit dm().sig_updateCutCurrRateK8(100.0f, false);
        QCOMPARE(f.kbPage(), 6);
        QVERIFY(f.front->calls.isEmpty());
        QVERIFY(!f.window->isCheckRun());
    }

    void progressIsOnlyForK8_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("blade") << 0;
        QTest::newRow("pen") << 1;
    }
    void progressIsOnlyForK8()
    {
        QFETCH(int, kind);
        Fixture f(Type_MachCal(kind), k7());
        QStackedWidget* stack = kind == 1 ? f.window->pcStack() : f.window->kbStack();
        stack->setCurrentIndex(2);
        emit dm().sig_updateCutCurrRateK8(100.0f, false);
        QCOMPARE(stack->currentIndex(), 2);
        QVERIFY(f.front->calls.isEmpty());
    }

    void faultStatuses_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("detail");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("content");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("tracked");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("no mat") << 2 << 0 << "cut_not_detected"
                                << "cut_press_load2" << QSize(480, 198) << true << QStringList{"requestPaperEjection"};
        QTest::newRow("fault 4, detail 2") << 4 << 2 << "cut_cutError_title"
                                           << "cut_cutError" << QSize(480, 192) << false
                                           << QStringList{"transportMachineError", "requestPaperEjection"};
        QTest::newRow("fault 4") << 4 << 0 << "cut_cutError_title"
                                 << "cut_bladeobstacles" << QSize(480, 192) << false
                                 << QStringList{"transportMachineError", "requestPaperEjection"};
        QTest::newRow("status 0") << 0 << 0 << "cut_cutError_title"
                                  << "cut_bladeobstacles" << QSize(480, 192) << false
                                  << QStringList{"requestPaperEjection"};
    }
    void faultStatuses()
    {
        QFETCH(int, status);
        QFETCH(int, detail);
        QFETCH(QString, title);
        QFETCH(QString, content);
        QFETCH(QSize, size);
        QFETCH(bool, tracked);
        QFETCH(QStringList, calls);
        Fixture f(MachCal_CuttingTool, k7());
        f.window->kbStack()->setCurrentIndex(4);
        emit dm().sig_cuttingStatus(status, detail);
        QCOMPARE(f.takeCalls(), calls);
        QCOMPARE(f.box() != nullptr, tracked);
        JxCalibraWarningWidget* box = f.host->findChild<JxCalibraWarningWidget*>();
        QVERIFY(box);
        QCOMPARE(box->titleLabel()->text(), title);
        QCOMPARE(box->contentLabel()->text(), content);
        QCOMPARE(box->messageFrame()->minimumSize(), size);
        QCOMPARE(box->parentWidget(), f.host.get());
    }

    void faultStatusesWhileHidden()
    {
        Fixture f(MachCal_CuttingTool, k7());
        f.window->hide();
        emit dm().sig_cuttingStatus(2, 0);
        emit dm().sig_cuttingStatus(4, 0);
        QCOMPARE(f.takeCalls(), QStringList{"transportMachineError"});
        QVERIFY(!f.host->findChild<JxCalibraWarningWidget*>());
    }

    void cancelStatusReturns_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("checkRun");
        QTest::addColumn<int>("after");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("K8 status page") << 3 << 4 << false << 1 << QStringList();
        QTest::newRow("K8 check run") << 3 << 4 << true << 0 << QStringList{"execCommand:3"};
        QTest::newRow("K8 result page") << 3 << 5 << false << 0 << QStringList{"execCommand:3"};
        QTest::newRow("K8 finish page") << 3 << 7 << false << 7 << QStringList();
        QTest::newRow("blade") << 0 << 4 << false << 2 << QStringList{"requestReadyFeedPaper:322"};
    }
    void cancelStatusReturns()
    {
        QFETCH(int, kind);
        QFETCH(int, page);
        QFETCH(bool, checkRun);
        QFETCH(int, after);
        QFETCH(QStringList, calls);
        Fixture f(Type_MachCal(kind), kind == 3 ? k8() : k7());
        if (kind == 0) {
            f.window->kbStack()->setCurrentIndex(1);
            f.window->slot_KBNextBtnClicked();  // sets the feed length
            QTRY_VERIFY(!f.front->calls.isEmpty());
        }
        if (checkRun) {
            f.window->kbStack()->setCurrentIndex(5);
            f.window->slot_KBOkBtnClicked();
        }
        f.window->kbStack()->setCurrentIndex(page);
        f.takeCalls();
        emit dm().sig_cuttingStatus(3, 0);
        QCOMPARE(f.kbPage(), after);
        QCOMPARE(f.takeCalls(), calls);
        QCOMPARE(f.window->statusTitleLabel()->text(), QStringLiteral("cut_Calibrating"));
    }

    void pauseAndContinueChangeTheStatusPage()
    {
        Fixture f(MachCal_PrintCutK8, k8());
        emit dm().sig_pauseCutting();
        QCOMPARE(f.window->statusTitleLabel()->text(), QStringLiteral("cut_Stop"));
        QCOMPARE(f.window->statusHintLabel()->text(), QStringLiteral("cut_PressK8"));
        emit dm().sig_continueCutting();
        QCOMPARE(f.window->statusTitleLabel()->text(), QStringLiteral("cut_Calibrating"));
        QCOMPARE(f.window->statusHintLabel()->text(), QStringLiteral("cut_PresscontinueK8"));
    }

    void wrongMatLengthEjectsAndWarns()
    {
        Fixture f(MachCal_CuttingTool, k7());
        f.window->kbStack()->setCurrentIndex(2);
        Common::Instance()->setMetric(false);
        emit dm().sig_readyPaperSuccess(false);
        QCOMPARE(f.takeCalls(), QStringList{"requestPaperEjection"});
        QVERIFY(f.box());
        QCOMPARE(f.box()->titleLabel()->text(), QStringLiteral("cut_make_checking_fail2"));
        QCOMPARE(f.box()->messageFrame()->minimumSize(), QSize(480, 172));
        QCOMPARE(f.kbPage(), 2);
    }

    void feedSwitchAndEjection()
    {
        Fixture f(MachCal_CuttingTool, k7());
        emit dm().sig_feedPaperSwitchStatus(true);
        QCOMPARE(f.takeCalls(), QStringList{"requestPaperEjectionRightNow"});
        emit dm().sig_feedPaperSwitchStatus(false);
        QCOMPARE(f.takeCalls(), QStringList{"requestReadyFeedPaper:0"});
        // An ejection on the push-mat page asks to feed again; on the start
        // page it goes back to the ready page.
        f.window->kbStack()->setCurrentIndex(2);
        emit dm().sig_requestPaperEjectionSuccess();
        QCOMPARE(f.kbPage(), 2);
        QCOMPARE(f.takeCalls(), QStringList{"requestReadyFeedPaper:0"});
        f.window->kbStack()->setCurrentIndex(3);
        emit dm().sig_requestPaperEjectionSuccess();
        QCOMPARE(f.kbPage(), 1);
        QVERIFY(f.front->calls.isEmpty());
        // Feeding shows the mask, the end of the feed hides it.
        emit dm().sig_feedPaperStatus(true);
        QVERIFY(f.window->loadingMask()->isVisible());
        emit dm().sig_feedPaperStatus(false);
        QVERIFY(!f.window->loadingMask()->isVisible());
    }

    void unloadedMatOnTheResultPageStartsOver()
    {
        Fixture f(MachCal_PrintCutK8, k8());
        KeptSteps kept;
        f.window->kbStack()->setCurrentIndex(5);
        emit dm().sig_unloadFinish();
        QCOMPARE(f.kbPage(), 2);
        QCOMPARE(kept.runAll(), 1);
        QCOMPARE(f.takeCalls(), QStringList{"checkedPlate:8640,12192,"});
        emit dm().sig_unloadFinish();
        QCOMPARE(kept.runAll(), 0);
        QVERIFY(f.front->calls.isEmpty());
    }

    void k8ErrorBoxes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("height");
        QTest::newRow("mat length") << "Length" << 1 << "cut_make_checking_fail2" << 176;
        QTest::newRow("mat sensor") << "M_Sensor" << 1 << "cut_Material_Error" << 152;
        QTest::newRow("side sensors") << "L&R_Sensor" << 1 << "cut_Material_Error" << 152;
        QTest::newRow("limit switch, English") << "X_PLimit" << 1 << "cut_cutError_title" << 266;
        QTest::newRow("unknown name, English") << "Whatever" << 1 << "cut_cutError_title" << 266;
        QTest::newRow("motor, Chinese") << "X_Motor" << 7 << "cut_cutError_title" << 202;
    }
    void k8ErrorBoxes()
    {
        QFETCH(QString, name);
        QFETCH(int, language);
        QFETCH(QString, title);
        QFETCH(int, height);
        JxMachineCalibration::languageValueHook() = [language] { return language; };
        Fixture f(MachCal_PrintCutK8, k8());
        f.window->loadingMask()->show();
        emit dm().sig_error(name);
        JxMachineCalibration::languageValueHook() = nullptr;
        QVERIFY(!f.window->loadingMask()->isVisible());
        QPointer<MakeWarningWidgetK7> box = f.window->errorBox();
        QVERIFY(box);
        QCOMPARE(box->title(), title);
        QCOMPARE(box->innerFrame()->minimumHeight(), height);
        QCOMPARE(box->parentWidget(), f.host.get());
        box->okButton()->click();
        QTRY_VERIFY(box.isNull());
    }

    // The K8 length error names the mat's usable size as "%1*%2%3": the
    // numbers as the language writes them, the word of "cut_inch" or
    // "cut_cm" touching the second. The mat is 21.6 cm wide (24.13 less two
    // borders of 1.265), 8.51 inches as every other place names it.
    void lengthErrorNamesTheMatSize_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("inch");
        QTest::addColumn<QString>("size");
        QTest::newRow("English, cm") << "en_US" << false << "21.60*30.48cm";
        QTest::newRow("English, inch") << "en_US" << true << "8.51*12.00Inch";
        QTest::newRow("German, cm") << "de" << false << "21,60*30,48cm";
        QTest::newRow("Russian, inch") << "ru" << true << QString::fromUtf8("8,51*12,00дюйм");
    }
    void lengthErrorNamesTheMatSize()
    {
        QFETCH(QString, language);
        QFETCH(bool, inch);
        QFETCH(QString, size);
        const testsupport::ShippedLanguage shown(language);
        QVERIFY(shown.loaded());
        Common::Instance()->setMetric(inch);
        Fixture f(MachCal_PrintCutK8, k8());
        emit dm().sig_error(QStringLiteral("Length"));
        Common::Instance()->setMetric(false);
        QPointer<MakeWarningWidgetK7> box = f.window->errorBox();
        QVERIFY(box);
        QCOMPARE(box->warnContent(), JxMachineCalibration::tr("cut_cutError1").arg(size));
        box->okButton()->click();
        QTRY_VERIFY(box.isNull());
    }
};

DORVIK_TEST_MAIN(TestCalibrationDialogue)
#include "tst_calibration_dialogue.moc"
