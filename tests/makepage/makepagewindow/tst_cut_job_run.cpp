// Running the cutting job with the machine: the page's slots are driven the
// way the device manager drives them (signals of the process-wide manager or
// direct calls) and a recording device front shows what the page asks of
// the machine: start and dispatch, the K7 set-up chain and blade check,
// packet flow and tool changes, statuses, progress, mat and job end,
// connection loss and resume, paper feed, mat checks, machine errors, the
// cut report, and the faults the job must not show (packets sent twice,
// endless searches, empty resends, success reported for a refused step).

#include "TestSupport.h"
#include "CatalogueTranslator.h"
#include "TrackRecorder.h"

#include "AppConstants.h"
#include "Common.h"
#include "CutReportContext.h"
#include "JxConfigManager.h"
#include "JxLogManager.h"
#include "JxCommonDialog.h"
#include "JxMessageBox.h"
#include "JxTrack.h"
#include "JxWarningWidget.h"
#include "SimulatedTaggedCutter.h"
#include "device_manager.h"
#include "makepagewindow.h"
#include "mat_test_fixtures.h"
#include "mat_test_fixtures.h"
#include "matersetwidget.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMovie>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>
#include <QTranslator>

namespace {

// The make page's busy overlay as the user sees it: the dark veil over the
// whole window frame with the white card in its middle, the loading picture
// playing on it and the text under it (none when tip is empty).
void checkBusyCard(const CutLoadWidget* overlay, const QString& tip)
{
    QVERIFY(overlay && overlay->isVisible());
    QCOMPARE(overlay->geometry(), overlay->parentWidget()->rect());
    QVERIFY(overlay->card()->isVisible());
    QVERIFY(overlay->geometry().contains(overlay->card()->geometry()));
    QVERIFY(overlay->pictureLabel()->isVisible());
    QVERIFY(overlay->movie() && overlay->movie()->isValid());
    QCOMPARE(overlay->movie()->state(), QMovie::Running);
    QCOMPARE(overlay->tipLabel()->isVisible(), !tip.isEmpty());
    if (!tip.isEmpty())
        QCOMPARE(overlay->tipLabel()->text(), tip);
}

}  // namespace

namespace {

class JobFront : public MakeDeviceFront {
public:
    QStringList calls;
    QList<QByteArray> sent;
    void execCommand(int command) override { calls << QStringLiteral("exec %1").arg(command); }
    void clearCache() override { calls << QStringLiteral("clearCache"); }
    void checkedPlate(float width, float length, const QString& kind) override
    {
        calls << QStringLiteral("checkedPlate %1 %2 %3").arg(double(width)).arg(double(length)).arg(kind);
    }
    bool readFeedPaperSwitchState() override
    {
        calls << QStringLiteral("feedSwitch");
        return true;
    }
    int linkKind() const override { return 1; }
    QByteArray getFirstPackage(const QString&, int) override { return "F"; }
    QByteArray getOtherPackage(const QByteArray& chunk, int) override { return chunk; }
    void requestPaperEjection() override { calls << QStringLiteral("eject"); }
    void requestPaperEjectionRightNow() override { calls << QStringLiteral("ejectNow"); }
    void requestReadyFeedPaper(int length) override { calls << QStringLiteral("feed %1").arg(length); }
    void setIsCuttingData(bool) override {}
    bool sendCuttingData(const QByteArray& packet) override
    {
        calls << QStringLiteral("send ") + QString::fromLatin1(packet);
        sent << packet;
        return true;
    }
    void setCuttingHead(int head) override { calls << QStringLiteral("head %1").arg(head); }
    void checkBladeCode() override { calls << QStringLiteral("bladeCode"); }
    void setCuttingToolType(int type) override { calls << QStringLiteral("toolType %1").arg(type); }
    void setCuttingToolPressure(int pressure) override { calls << QStringLiteral("toolPressure %1").arg(pressure); }
    void requestReadyCut() override { calls << QStringLiteral("readyCut"); }
    void requestReadyCutPause() override { calls << QStringLiteral("pause"); }
    void restoreHIDHeartbeat() override { calls << QStringLiteral("heartbeat"); }
    void getMachineStatus() override { calls << QStringLiteral("status"); }
    void setSP(int pressure) override { calls << QStringLiteral("sp %1").arg(pressure); }
    void setCutSpeed(int speed, int second) override { calls << QStringLiteral("speed %1 %2").arg(speed).arg(second); }
    void setCutCount(int count) override { calls << QStringLiteral("count %1").arg(count); }
    void setProgressBarValue(int value) override { calls << QStringLiteral("share %1").arg(value); }
    void makstrXYWL(int x, int y, int w, int l) override
    {
        calls << QStringLiteral("scan %1 %2 %3 %4").arg(x).arg(y).arg(w).arg(l);
    }
    void checkedK8Lcd(int item, int value) override { calls << QStringLiteral("lcd %1 %2").arg(item).arg(value); }
    void reportMachineError() override { calls << QStringLiteral("machineError"); }
    // The calls since the last take, and forget them.
    QStringList take()
    {
        const QStringList c = calls;
        calls.clear();
        return c;
    }
};

class JobPage : public MakePageWindow {
public:
    using MakePageWindow::activeQueue;
    using MakePageWindow::allPlatesFinished;
    using MakePageWindow::commandCountMap;
    using MakePageWindow::currentGroupKey;
    using MakePageWindow::currentToolName;
    using MakePageWindow::currFileProgress;
    using MakePageWindow::currFileRate;
    using MakePageWindow::cutCurrRate;
    using MakePageWindow::cutDataReady;
    using MakePageWindow::cutLength;
    using MakePageWindow::cutReportPending;
    using MakePageWindow::cutStage;
    using MakePageWindow::cutWidth;
    using MakePageWindow::disconnectedAtK7Start;
    using MakePageWindow::feedPaperLength;
    using MakePageWindow::finishGeneration;
    using MakePageWindow::foilBigPacketMap;
    using MakePageWindow::foilColorNameHash;
    using MakePageWindow::foilMidCountMap;
    using MakePageWindow::foilMidPacketMap;
    using MakePageWindow::groupSending;
    using MakePageWindow::k9SignalsConnected;
    using MakePageWindow::knifeCutOrder;
    using MakePageWindow::knifePacketMap;
    using MakePageWindow::knifePathText;
    using MakePageWindow::lastPacket;
    using MakePageWindow::m_bladePasses;
    using MakePageWindow::m_cards;
    using MakePageWindow::m_cardScrollArea;
    using MakePageWindow::m_countEdit;
    using MakePageWindow::m_curMater;
    using MakePageWindow::m_currentIndex;
    using MakePageWindow::m_disconnectWarning;
    using MakePageWindow::m_dragScrollDirection;
    using MakePageWindow::m_dragScrollTimer;
    using MakePageWindow::m_knifeSelectList;
    using MakePageWindow::m_loadingWidget;
    using MakePageWindow::m_machineWarnBox;
    using MakePageWindow::m_makeStarted;
    using MakePageWindow::m_materSetFrame;
    using MakePageWindow::m_pauseWidget;
    using MakePageWindow::m_penPasses;
    using MakePageWindow::m_reconnectRequested;
    using MakePageWindow::m_warnWidget;
    using MakePageWindow::m_wrongBladeBox;
    using MakePageWindow::materialReapplyDelayMs;
    using MakePageWindow::moveToNextUnfinishedMat;
    using MakePageWindow::nextOnConnectDelayMs;
    using MakePageWindow::penAfterFoilDelayMs;
    using MakePageWindow::penPacketMap;
    using MakePageWindow::penPathMap;
    using MakePageWindow::previewBlinkIntervalMs;
    using MakePageWindow::progressCommandBase;
    using MakePageWindow::progressDone;
    using MakePageWindow::progressTotal;
    using MakePageWindow::sendPacket;
    using MakePageWindow::sendPacketKey;
    using MakePageWindow::sendPacketList;
    using MakePageWindow::sendTimer;
    using MakePageWindow::skipBladeCheck;
    using MakePageWindow::startCutTotal;
    using MakePageWindow::statusQueryDelayMs;
    using MakePageWindow::totalCommandCount;
    using MakePageWindow::userPaused;

    std::shared_ptr<JobFront> front = std::make_shared<JobFront>();
    QStringList messages;  // "method:text" (make steps as "updateMakeStep:n")
    QStringList hostCalls;
    bool connectionVisible = false;
    bool chinese = false;
    QWidget frame;

    JobPage()
    {
        setDeviceFront(front);
        statusQueryDelayMs = 1;
        materialReapplyDelayMs = 1;
        nextOnConnectDelayMs = 1;
        penAfterFoilDelayMs = 1;
        previewBlinkIntervalMs = 60000;
        frame.resize(1000, 700);
        setPopupFrame(&frame);
        connect(this, &MakePageWindow::sig_sendPageMessage, this,
                [this](const QString&, const QString& method, const QString& text) {
                    if (method == QLatin1String("updateMakeStep")) {
                        messages << method + QLatin1Char(':')
                                        + QString::number(
                                            QJsonDocument::fromJson(text.toUtf8()).object().value("stepType").toInt());
                        return;
                    }
                    messages << method + QLatin1Char(':') + text;
                });
        MakeJobHost host;
        host.deviceConnectionVisible = [this] { return connectionVisible; };
        host.interfaceIsChinese = [this] { return chinese; };
        host.showDeviceConnectionView = [this](bool a, bool b, bool c) {
            hostCalls << QStringLiteral("connectionView %1 %2 %3").arg(a).arg(b).arg(c);
        };
        host.raisePrintView = [this] { hostCalls << QStringLiteral("raisePrintView"); };
        host.closePadSettingWidget = [this] { hostCalls << QStringLiteral("closePad"); };
        host.destroyBeginnerGuide = [this] { hostCalls << QStringLiteral("destroyGuide"); };
        host.guideOverlayOff = [this] { hostCalls << QStringLiteral("guideOff"); };
        setJobHost(host);
    }
    ~JobPage() override
    {
        // The frame is a member: it must not delete the page it holds.
        setParent(nullptr);
        setPopupFrame(nullptr);
    }
    void showOnFrame()
    {
        setParent(&frame);
        frame.show();
        show();
    }
    QStringList takeMessages()
    {
        const QStringList m = messages;
        messages.clear();
        return m;
    }
    MakeWarningWidgetK7* warning() const { return qobject_cast<MakeWarningWidgetK7*>(m_machineWarnBox.data()); }
};

void useMachine(const QString& model, bool connected = true, const QString& series = QString())
{
    Jxen::_Jx_DEVICE_DATA device;
    device.type = model;  // M72: K7, M74: K8, M760: K9
    device.isConnected = connected;
    if (!series.isEmpty())
        device.series = series;
    Common::Instance()->setCurrentDeviceData(device);
}

QList<QByteArray> packets(const QString& stem, int count)
{
    QList<QByteArray> list;
    for (int i = 1; i <= count; ++i)
        list << (stem + QString::number(i)).toLatin1();
    return list;
}

QStringList sentTexts(const JobFront& front)
{
    QStringList texts;
    for (const QByteArray& p : front.sent)
        texts << QString::fromLatin1(p);
    return texts;
}

MaterSetWidget* addCard(JobPage& page, int number, bool finished = false, const QString& kind = "General")
{
    auto* card = new MaterSetWidget(&page);
    card->setIndex(number);
    STRUCT_BASE_PLATE_DATA mat;
    mat.type = kind;
    mat.width = 30.5;
    mat.height = 30.5;
    mat.border = {0.25, 0.25, 0.25, 0.25};
    card->setPlateData(mat);
    card->setAdapterSizeData({21, 29.7, "A4"});
    card->setFinishCutState(finished);
    page.m_cards.insert(number, card);
    return card;
}

// The K8 job of the scenario: two middle-foil colours, one pen, "_ct_jc"
// and "_ct_pc" (the knife map keeps "_ct_pc" first by key order).
void fillK8Job(JobPage& page)
{
    page.foilMidPacketMap = {{"#112233", packets("A", 2)}, {"#aabbcc", packets("B", 1)}};
    page.penPacketMap = {{"#000000", packets("P", 2)}};
    page.knifePacketMap = {{"_ct_pc", packets("C", 1)}, {"_ct_jc", packets("J", 2)}};
    page.knifeCutOrder = QStringList{"_ct_jc", "_ct_pc"};
    page.foilMidCountMap = {{"#112233", 10}, {"#aabbcc", 10}};
    page.commandCountMap = {{"#000000", 20}, {"_ct_jc", 30}, {"_ct_pc", 30}};
    page.totalCommandCount = 100;
    page.foilColorNameHash = {{"#112233", "Gold"}};
    page.m_knifeSelectList = {{"FT", "Foil tool"}, {"", ""}, {"R1", "Rotary"}, {"R1", "Rotary"}};
    MATER_INFO material;
    material.id = 7;
    MATER_KNIFECONFIG_INFO rotary;
    rotary.knifeName = "Rotary";
    rotary.defaultCutPressure = 300;
    rotary.cutPressureOffset = 20;
    rotary.defaultSpeed = 100;
    rotary.speedOffset = 5;
    material.supportKnifeConfigList = {rotary};
    page.m_curMater = material;
}

// The wrong-blade prompt's texts: the guide with its place for the tool,
// and each tool label as "<key> label".
class BladeTextTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        const QByteArray key(source);
        if (qstrcmp(context, "MakePageWindow") == 0 && key == "cut_blade_seterror_guide")
            return QStringLiteral("Put in the %1.");
        // The tools' names.
        if (qstrcmp(context, "I18n") == 0)
            return QString::fromLatin1(key) + QStringLiteral(" label");
        return QString();
    }
};

}  // namespace

class TestCutJobRun : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        Common::Instance()->setGuide(false);
        Common::Instance()->setMetric(false);
        Common::Instance()->setK7MakeStepType(0);
        CutReportContext::clear();
        testsupport::TrackRecorder::clear();
        Jxen::JxConfigManager::instance()->setPressCalibration(true);
    }

    void k8JobRunsGroupsInOrderOnePacketPerAcknowledgement();
    void groupEndStopsTheFlowAndNothingIsSentTwice();
    void k9AcknowledgementWhilePausedSendsNothing();
    void k8PenDefaultsAndK9KnifeDefaults_data();
    void k8PenDefaultsAndK9KnifeDefaults();
    void bladeTipAdjustByFamilyAndVariant_data();
    void bladeTipAdjustByFamilyAndVariant();
    void resumedK8StartKeepsAnEmptyCodeHeadWhilePensRemain();
    void startWhileGenerationRunsSendsNothing();
    void startRecordsItsBeginningAndClosesThePrompts();
    void startWithoutCutDataGivesThePageBack_data();
    void startWithoutCutDataGivesThePageBack();
    void generatedDataOfAReplacedJobIsNeverSent_data();
    void generatedDataOfAReplacedJobIsNeverSent();
    void k8PrintThenCutStartScansTheMarks();
    void k9StartAsksForCalibrationOnlyWhenDue_data();
    void k9StartAsksForCalibrationOnlyWhenDue();
    void everyStartAndResumeEndsTheGuideOverlay_data();
    void everyStartAndResumeEndsTheGuideOverlay();

    void k7ChainBladeTags_data();
    void k7ChainBladeTags();
    void k7PenHeadPressureAndFirstPacket();
    void refusedToolPressureGivesThePageBack();
    void wrongBladePromptNamesTheExpectedTool_data();
    void wrongBladePromptNamesTheExpectedTool();

    void statusTable_data();
    void statusTable();
    void k7StatusOneChangesToolOrEndsTheMat();

    void k7ProgressSequence();
    void k7ProgressWithoutTotalEmitsNothing();
    void k8Progress_data();
    void k8Progress();
    void k8ShareEndsAGroupOnce();
    void k8ToolChangeDisplayValues_data();
    void k8ToolChangeDisplayValues();
    void matEndK8MovesOnOrEndsTheJob_data();
    void matEndK8MovesOnOrEndsTheJob();

    void k7SignalSetIsNeverDoubled();
    void k9SignalSetSwitchesOnce();
    void disconnectShowsWarningOrReturns_data();
    void disconnectShowsWarningOrReturns();
    void disconnectIgnoredAfterJobOrWithDialog();
    void reconnectAppliesMaterialForTheSameSeries_data();
    void reconnectAppliesMaterialForTheSameSeries();
    void k7ReconnectStillCuttingContinuesTheGroup();
    void k7ReconnectNotCuttingResendsFromTheNextGroup();
    void reSendDataK7FinishedGroupReportsStatusOne();
    void userPauseOnK9SendsPauseBothWays();

    void paperFeedChain();
    void noPaperAfterK7ReconnectEndsTheJob_data();
    void noPaperAfterK7ReconnectEndsTheJob();
    void ejectionCompleteByStage_data();
    void ejectionCompleteByStage();
    void matCheckReplies_data();
    void matCheckReplies();
    void matSizeText_data();
    void matSizeText();
    void nextUnfinishedMatWrapsAndSkipsGaps();
    void nextUnfinishedMatSearchEndsWithoutUnfinishedCards();
    void k7MatsComeInTurnAfterTwoEjections();
    void plateToAlignOnlyOnK9_data();
    void plateToAlignOnlyOnK9();

    void errorTable_data();
    void errorTable();
    void continueTakesTheFoilMapFirst();
    void continueEndsAKnifeGroup();
    void resendNeverSendsAnEmptyPacket();
    void uploadFinishByStage();

    void cutReportTwiceInARowAndWithUploadedLog();
    void finishUnloadAndRestart();
    void cancelAndUnloadPrepareTheMatAgain();
    void unloadAfterADoneMatOnlyEjectsIt_data();
    void unloadAfterADoneMatOnlyEjectsIt();

    void streamSlotsFollowTheStream();
    void matStripScrollsWhileDragging();
    void afterPrintingChecksTheConnection();
    void disconnectAtK7StartOpensTheConnectionDialog();
    void transferTimeOutDropsTheTransferState();
};

// ---- Start and dispatch ----

void TestCutJobRun::k8JobRunsGroupsInOrderOnePacketPerAcknowledgement()
{
    useMachine("M74");
    JobPage page;
    fillK8Job(page);
    page.cutDataReady = true;
    QSignalSpy tools(&page, &MakePageWindow::sig_switchTool);
    QSignalSpy rates(&page, &MakePageWindow::sig_updateCutCurrRate);
    auto& dm = Jxen::DeviceManager::instance();

    // Completion of generation: step 0, the job's count, first middle foil.
    page.finishGeneration();
    QCOMPARE(page.takeMessages(), QStringList{"updateMakeStep:0"});
    QCOMPARE(page.front->take(), QStringList({"count 100", "share 10", "sp 800", "speed 140 10", "send A1"}));
    QCOMPARE(page.currentToolName, QStringLiteral("Foil tool"));
    emit dm.sig_sendCuttingDataSuccess(true);
    emit dm.sig_sendCuttingDataSuccess(true);  // group ended: nothing more
    QVERIFY(!page.groupSending);
    QCOMPARE(sentTexts(*page.front), QStringList({"A1", "A2"}));

    // Each group ends by the job share; each start sends the next group.
    const auto endGroup = [&](float value) { emit dm.sig_updateCutCurrRateK8(value, false); };
    const auto start = [&]() {
        emit dm.sig_responseStartCut();
        for (int i = 0; i < 3; ++i)
            emit dm.sig_sendCuttingDataSuccess(true);
    };
    endGroup(10);
    QCOMPARE(tools.last(), QVariantList({1, "#aabbcc", "FoilTransferMid", ""}));
    start();
    endGroup(20);
    QCOMPARE(tools.last(), QVariantList({0, "#000000", "_ct_hb", ""}));
    start();
    endGroup(40);
    QCOMPARE(tools.last(), QVariantList({1, "", "_ct_jc", ""}));
    page.front->take();
    start();
    QCOMPARE(page.front->calls.mid(0, 5), QStringList({"share 70", "sp 320", "speed 105 10", "exec 5", "send J1"}));
    endGroup(70);
    QCOMPARE(tools.last(), QVariantList({1, "", "_ct_pc", ""}));
    start();
    QCOMPARE(sentTexts(*page.front), QStringList({"A1", "A2", "B1", "P1", "P2", "J1", "J2", "C1"}));
    QCOMPARE(page.activeQueue(), 5);
    QVERIFY(page.knifeCutOrder.isEmpty());

    // 100 ends the mat; no card: every mat is finished, the job ends.
    QSignalSpy allDone(&page, &MakePageWindow::sig_cutAllFinish);
    endGroup(100);
    QCOMPARE(page.cutStage, 7);
    QCOMPARE(allDone.count(), 1);
    QCOMPARE(rates.last(), QVariantList({100, false}));
}

void TestCutJobRun::groupEndStopsTheFlowAndNothingIsSentTwice()
{
    useMachine("M74");
    JobPage page;
    page.penPacketMap = {{"#000000", packets("P", 1)}, {"#ff0000", packets("Q", 1)}};
    page.cutDataReady = true;
    page.slot_responseStartCut();
    QCOMPARE(sentTexts(*page.front), QStringList{"P1"});
    QVERIFY(!page.groupSending);
    QVERIFY(!page.penPacketMap.contains("#000000"));
    // The next group does not start by an acknowledgement.
    page.slot_sendCuttingDataSuccess(true);
    page.slot_sendCuttingDataSuccess(false);
    QCOMPARE(sentTexts(*page.front), QStringList{"P1"});
    QCOMPARE(page.takeMessages(), QStringList{"updateMakeStep:3"});
}

void TestCutJobRun::k9AcknowledgementWhilePausedSendsNothing()
{
    useMachine("M760");
    JobPage page;
    page.showOnFrame();
    page.penPacketMap = {{"#000000", packets("P", 3)}};
    page.groupSending = true;
    page.slot_stop(false);  // user pause: overlay shown, pause packet sent
    QVERIFY(page.userPaused);
    checkBusyCard(page.m_pauseWidget, QString());
    if (QTest::currentTestFailed())
        return;
    page.front->take();
    page.slot_sendCuttingDataSuccess(true);
    QVERIFY(page.front->sent.size() == 1);  // only the pause packet
    QTRY_VERIFY(!page.m_pauseWidget);
    page.slot_stop(true);
    QVERIFY(!page.userPaused);
    page.slot_sendCuttingDataSuccess(true);
    QCOMPARE(page.front->sent.last(), QByteArray("P1"));
    // The same pause command went out for both directions.
    const auto payload = [](const QByteArray& packet) {
        return testsupport::decodeTaggedPacket(packet, testsupport::SimulatedTaggedCutter::factorySecrets()).payload;
    };
    QCOMPARE(payload(page.front->sent.at(0)), QByteArray("SSSPAUSE"));
    QCOMPARE(payload(page.front->sent.at(1)), QByteArray("SSSPAUSE"));
}

void TestCutJobRun::k8PenDefaultsAndK9KnifeDefaults_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("pen");
    QTest::addColumn<int>("pressure");
    QTest::newRow("K8 pen") << "M74" << true << 800;
    QTest::newRow("K9 pen") << "M760" << true << 660;
    QTest::newRow("K8 knife") << "M74" << false << 800;
    QTest::newRow("K9 knife") << "M760" << false << 740;
}

void TestCutJobRun::k8PenDefaultsAndK9KnifeDefaults()
{
    QFETCH(QString, model);
    QFETCH(bool, pen);
    QFETCH(int, pressure);
    useMachine(model);
    JobPage page;
    if (pen)
        page.penPacketMap = {{"#000000", packets("P", 2)}};
    else
        page.knifePacketMap = {{"_ct_yw", packets("K", 2)}};
    page.knifeCutOrder = QStringList{"_ct_yw"};
    page.commandCountMap = {{"#000000", 5}, {"_ct_yw", 5}};
    page.totalCommandCount = 5;
    page.cutDataReady = true;
    page.slot_responseStartCut();
    QVERIFY(page.front->calls.contains(QStringLiteral("sp %1").arg(pressure)));
    QVERIFY(page.front->calls.contains(QStringLiteral("speed 140 10")));
    QCOMPARE(page.front->sent, QList<QByteArray>{pen ? "P1" : "K1"});
    QCOMPARE(page.currentToolName, pen ? QStringLiteral("cut_pen") : QString());
}

void TestCutJobRun::bladeTipAdjustByFamilyAndVariant_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("resumed");
    QTest::addColumn<bool>("adjust");
    QTest::newRow("K8 generated") << "M74" << false << true;
    QTest::newRow("K8 resumed") << "M74" << true << true;
    QTest::newRow("K9 generated") << "M760" << false << false;
    QTest::newRow("K9 resumed") << "M760" << true << true;
}

void TestCutJobRun::bladeTipAdjustByFamilyAndVariant()
{
    QFETCH(QString, model);
    QFETCH(bool, resumed);
    QFETCH(bool, adjust);
    useMachine(model);
    JobPage page;
    page.knifePacketMap = {{"_ct_jc", packets("J", 2)}};
    page.knifeCutOrder = QStringList{"_ct_jc"};
    page.cutDataReady = true;
    if (resumed)
        page.slot_responseStartCut();
    else
        page.finishGeneration();
    QCOMPARE(page.front->calls.contains(QStringLiteral("exec 5")), adjust);
    QCOMPARE(page.front->sent, QList<QByteArray>{"J1"});
}

void TestCutJobRun::resumedK8StartKeepsAnEmptyCodeHeadWhilePensRemain()
{
    useMachine("M74");
    JobPage page;
    page.penPacketMap = {{"#000000", packets("P", 1)}, {"#ff0000", packets("Q", 1)}};
    page.m_knifeSelectList = {{"", ""}, {"R1", "Rotary"}};
    page.cutDataReady = true;
    page.slot_responseStartCut();
    QCOMPARE(page.m_knifeSelectList.size(), 2);
    // Pens done: the empty-code head goes at the next start.
    page.penPacketMap.clear();
    page.knifePacketMap = {{"_ct_jc", packets("J", 1)}};
    page.knifeCutOrder = QStringList{"_ct_jc"};
    page.slot_responseStartCut();
    QCOMPARE(page.m_knifeSelectList, (QList<KNIFE_INFO>{{"R1", "Rotary"}}));
    QCOMPARE(page.currentToolName, QStringLiteral("Rotary"));
}

void TestCutJobRun::startWhileGenerationRunsSendsNothing()
{
    useMachine("M74");
    JobPage page;
    auto* card = addCard(page, 1);
    Q_UNUSED(card)
    page.m_currentIndex = 1;
    QSignalSpy hide(&page, &MakePageWindow::sig_hideLoading);
    page.slot_responseStartCut();  // generating start (no paths: empty queues)
    QVERIFY(page.cutDataReady);
    QVERIFY(page.messages.contains(QStringLiteral("onStartCut:0")));
    // The start registers the cut-begin page for every later event.
    const std::string common = testsupport::TrackRecorder::superProperties().toJson();
    QVERIFY(common.find("\"dorpc00021\"") != std::string::npos);
    QVERIFY(common.find("\"cut_begin\"") != std::string::npos);
    page.slot_responseStartCut();  // while generating: ignored
    QVERIFY(testsupport::waitForSignal(hide));
    QVERIFY(page.front->sent.isEmpty());
    QCOMPARE(page.messages.count(QStringLiteral("updateMakeStep:3")), 0);
}

// A mat whose elements give no cut data (none has a cut type the machine
// works with) starts nothing: the machine is told nothing, not even a job of
// no packets that would never end, and the page is given back with the reason.
void TestCutJobRun::startWithoutCutDataGivesThePageBack_data()
{
    QTest::addColumn<QString>("machine");
    QTest::newRow("K7") << "M72";
    QTest::newRow("K8") << "M74";
    QTest::newRow("K9") << "M760";
}

void TestCutJobRun::startWithoutCutDataGivesThePageBack()
{
    QFETCH(QString, machine);
    useMachine(machine);
    JobPage page;
    page.showOnFrame();
    addCard(page, 1);
    page.m_currentIndex = 1;
    page.cutDataReady = false;
    QSignalSpy hide(&page, &MakePageWindow::sig_hideLoading);
    page.slot_responseStartCut();
    QVERIFY(testsupport::waitForSignal(hide));
    QVERIFY(page.front->calls.filter(QStringLiteral("count")).isEmpty());
    QVERIFY(page.front->sent.isEmpty());
    QVERIFY(page.m_materSetFrame->isEnabled());
    QVERIFY(!page.cutDataReady);
    QTRY_VERIFY(page.m_warnWidget && page.m_warnWidget->isVisible());
    QVERIFY(!page.m_warnWidget->findChildren<QLabel*>().isEmpty());
    bool reasonShown = false;
    for (QLabel* label : page.m_warnWidget->findChildren<QLabel*>())
        reasonShown = reasonShown || label->text() == MakePageWindow::tr("cut_NothingToCut");
    QVERIFY(reasonShown);
}

void TestCutJobRun::startRecordsItsBeginningAndClosesThePrompts()
{
    useMachine("M74");
    JobPage page;
    page.showOnFrame();
    page.m_knifeSelectList = {{"R1", "Rotary"}};
    page.showWrongBladePlacement();
    QPointer<QWidget> prompt = page.m_wrongBladeBox.data();
    QVERIFY(prompt && prompt->isVisible());
    page.cutDataReady = true;  // resumed start, nothing queued
    page.groupSending = false;
    page.cutReportPending = false;
    page.lastPacket = "old";
    page.hostCalls.clear();
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    page.slot_responseStartCut();
    QCOMPARE(page.hostCalls.mid(0, 2), QStringList({"closePad", "guideOff"}));
    const qint64 begin = CutReportContext::toJson().value("begin_timestamp").toVariant().toLongLong();
    QVERIFY(begin >= before && begin <= QDateTime::currentMSecsSinceEpoch());
    QTRY_VERIFY(!prompt || !prompt->isVisible());
    QVERIFY(page.groupSending && page.cutReportPending);
    QVERIFY(page.lastPacket.isEmpty());
    QVERIFY(page.messages.contains(QStringLiteral("updateMakeStep:3")));

    // A generating start reports the number of copies first.
    page.cutDataReady = false;
    page.m_countEdit->setText(QStringLiteral("3"));
    QSignalSpy makeLog(&page, &MakePageWindow::sig_makeLog);
    QSignalSpy hide(&page, &MakePageWindow::sig_hideLoading);
    page.slot_responseStartCut();
    QCOMPARE(makeLog.count(), 1);
    QCOMPARE(makeLog.first().first().toInt(), 3);
    QVERIFY(testsupport::waitForSignal(hide));
}

void TestCutJobRun::generatedDataOfAReplacedJobIsNeverSent_data()
{
    QTest::addColumn<bool>("replaced");
    QTest::newRow("same job") << false;
    QTest::newRow("job replaced while generating") << true;
}

void TestCutJobRun::generatedDataOfAReplacedJobIsNeverSent()
{
    QFETCH(bool, replaced);
    useMachine("M74");
    JobPage page;
    MaterSetWidget* card = addCard(page, 1);
    card->setElementInfos(mattest::oneCutElement(QRectF(100, 120, 60, 40), "_ct_jc"), false, false);
    page.m_currentIndex = 1;
    page.slot_materPbClicked(QString(), MATER_INFO());  // path texts, mat check
    page.front->take();
    QSignalSpy hide(&page, &MakePageWindow::sig_hideLoading);
    page.slot_responseStartCut();
    if (replaced)
        page.clear();  // the page is left while the data is generated
    QVERIFY(testsupport::waitForSignal(hide));
    if (replaced) {
        QVERIFY(page.front->calls.isEmpty());
        QVERIFY(page.knifePacketMap.isEmpty());
    } else {
        QCOMPARE(page.front->calls.value(0), QStringLiteral("count %1").arg(page.totalCommandCount));
        QCOMPARE(page.front->sent.size(), 1);
    }
}

void TestCutJobRun::k8PrintThenCutStartScansTheMarks()
{
    useMachine("M74");
    JobPage page;
    MaterSetWidget* card = addCard(page, 1);
    card->setCutPadAfterPrinting(true);
    STRUCT_PAPER_DATA paper;
    paper.width = 21;
    paper.height = 29.7;
    paper.border = {0.6, 0.6, 0.6, 0.6};
    card->setPaperData(paper);
    page.m_currentIndex = 1;
    page.slot_responseStartCut();
    const MakePageWindow::K7ScanGeometry g = MakePageWindow::k7ScanGeometry(card->getPlateData(), paper);
    QCOMPARE(page.front->calls,
             QStringList{QStringLiteral("scan %1 %2 %3 %4").arg(g.x).arg(g.y).arg(g.width).arg(g.length)});
    QCOMPARE(g.y, 240);  // the marks' border, in 1/400 cm
    QCOMPARE(page.messages, QStringList{"updateMakeStep:0"});
    QVERIFY(!page.cutDataReady);
}

void TestCutJobRun::k9StartAsksForCalibrationOnlyWhenDue_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("base");
    QTest::addColumn<bool>("guide");
    QTest::addColumn<bool>("calibration");
    QTest::addColumn<bool>("asked");
    QTest::newRow("due") << "General" << true << false << true << true;
    QTest::newRow("Card mat") << "Card" << true << false << true << false;
    QTest::newRow("no base cut") << "General" << false << false << true << false;
    QTest::newRow("guide") << "General" << true << true << true << false;
    QTest::newRow("calibration off") << "General" << true << false << false << false;
}

void TestCutJobRun::k9StartAsksForCalibrationOnlyWhenDue()
{
    QFETCH(QString, kind);
    QFETCH(bool, base);
    QFETCH(bool, guide);
    QFETCH(bool, calibration);
    QFETCH(bool, asked);
    useMachine("M760");
    Common::Instance()->setGuide(guide);
    Jxen::JxConfigManager::instance()->setPressCalibration(calibration);
    JobPage page;
    MaterSetWidget* card = addCard(page, 1, false, kind);
    card->setElementInfos(mattest::oneCutElement(QRectF(0, 0, 10, 10), base ? "_ct_jc" : "_ct_hb"), false, false);
    page.m_currentIndex = 1;
    page.cutDataReady = true;  // resumed: no generation
    page.slot_start();
    QCOMPARE(bool(page.findChild<Jxen::JxCommonDialog*>()), asked);
    QCOMPARE(page.messages.contains(QStringLiteral("startCut:")), !asked);
    Common::Instance()->setGuide(false);
    Jxen::JxConfigManager::instance()->setPressCalibration(true);

    // K7 and K8 never ask and never send "startCut".
    for (const char* model : {"M72", "M74"}) {
        useMachine(model);
        JobPage other;
        other.slot_start();
        QVERIFY(!other.messages.contains(QStringLiteral("startCut:")));
        QVERIFY(!other.findChild<Jxen::JxCommonDialog*>());
    }
}

// Whatever road starts or resumes the cut (a K8 or K9 start, a resume after
// a reconnect or a paper feed, the K7 pressure answer), the beginner guide's
// overlay ends with it while the guide runs, and is left alone otherwise.
void TestCutJobRun::everyStartAndResumeEndsTheGuideOverlay_data()
{
    QTest::addColumn<QString>("machine");
    QTest::addColumn<QString>("road");
    QTest::newRow("K8 start") << "M74"
                              << "start";
    QTest::newRow("K9 start") << "M760"
                              << "start";
    QTest::newRow("K8 reconnect resume") << "M74"
                                         << "reconnect";
    QTest::newRow("K7 paper-feed resume") << "M72"
                                          << "paper";
    QTest::newRow("K7 pressure answer") << "M72"
                                        << "pressure";
}

void TestCutJobRun::everyStartAndResumeEndsTheGuideOverlay()
{
    QFETCH(QString, machine);
    QFETCH(QString, road);
    for (const bool guide : {true, false}) {
        useMachine(machine);
        Common::Instance()->setGuide(guide);
        JobPage page;
        addCard(page, 1);
        page.m_currentIndex = 1;
        QSignalSpy hide(&page, &MakePageWindow::sig_hideLoading);
        if (road == "start") {
            page.cutDataReady = false;
            page.slot_responseStartCut();
            QVERIFY(testsupport::waitForSignal(hide));
        } else if (road == "reconnect") {
            page.slot_continueCutWhenReconnect(true);
        } else if (road == "paper") {
            page.cutStage = 8;
            page.slot_feedPaperSwitchStatus(true);
        } else {
            page.slot_setCuttingToolPressureSuccess(true);
        }
        QCOMPARE(page.hostCalls.contains(QStringLiteral("destroyGuide")), guide);
    }
    Common::Instance()->setGuide(false);
}

// ---- K7 set-up chain ----

void TestCutJobRun::k7ChainBladeTags_data()
{
    QTest::addColumn<QStringList>("tags");      // answers to the blade query; "" = no tool
    QTest::addColumn<int>("boxButton");         // 0 none, 1 OK, 2 Cancel
    QTest::addColumn<QStringList>("expected");  // calls after the first head confirmation
    QTest::newRow("matching tag") << QStringList{"R1"} << 0 << QStringList{"bladeCode", "toolType 1"};
    QTest::newRow("wrong tag twice") << QStringList{"KB1", "KB1"} << 0
                                     << QStringList{"bladeCode", "readyCut", "readyCut"};
    QTest::newRow("empty then Cancel") << QStringList{""} << 2
                                       << QStringList{"bladeCode", "readyCut", "head 2", "toolType 0"};
    QTest::newRow("empty then OK") << QStringList{""} << 1
                                   << QStringList{"bladeCode", "readyCut", "head 2", "bladeCode"};
}

void TestCutJobRun::k7ChainBladeTags()
{
    QFETCH(QStringList, tags);
    QFETCH(int, boxButton);
    QFETCH(QStringList, expected);
    useMachine("M72");
    JobPage page;
    page.knifePacketMap = {{"_ct_jc", packets("J", 2)}};
    page.knifeCutOrder = QStringList{"_ct_jc"};
    page.m_knifeSelectList = {{"R1", "Rotary"}};
    auto& dm = Jxen::DeviceManager::instance();
    emit dm.sig_setCuttingHeadSuccess(true);
    for (const QString& tag : tags)
        emit dm.sig_checkCuttingHead(tag);
    if (tags.contains(QString("KB1")))
        QCOMPARE(page.frame.findChildren<Jxen::JxMessageBox*>().size(), 1);
    if (boxButton) {
        MakeWarningWidgetK7* box = page.warning();
        QVERIFY(box);
        QCOMPARE(box->title(), MakePageWindow::tr("cut_unrecognized_title"));
        (boxButton == 1 ? box->okButton() : box->cancelButton())->click();
        QTRY_VERIFY(!page.m_machineWarnBox);
        page.cutDataReady = true;
        emit dm.sig_responseStartCut();  // the machine's start button
        emit dm.sig_setCuttingHeadSuccess(true);
    }
    QCOMPARE(page.front->calls, expected);
}

void TestCutJobRun::k7PenHeadPressureAndFirstPacket()
{
    useMachine("M72");
    JobPage page;
    page.penPacketMap = {{"#000000", packets("P", 1)}};
    page.knifePacketMap = {{"_ct_jc", packets("J", 2)}};
    page.knifeCutOrder = QStringList{"_ct_jc"};
    page.cutDataReady = true;
    page.finishGeneration();
    QCOMPARE(page.front->take(), QStringList{"head 1"});
    page.slot_setCuttingHeadSuccess(true);
    QCOMPARE(page.front->take(), QStringList{"toolPressure 100"});  // no pen setting: 100, no tool type
    page.slot_setCuttingToolPressureSuccess(true);
    QCOMPARE(page.cutStage, 3);
    QCOMPARE(page.takeMessages(), QStringList{"updateMakeStep:3"});
    QCOMPARE(page.front->take(), QStringList({"send P1", "heartbeat"}));
    // Knife group after the pen: head 2, tag, type, pressure 200 without a setting.
    page.penPacketMap.clear();
    page.m_knifeSelectList = {{"R1", "Rotary"}};
    page.slot_responseStartCut();
    page.slot_setCuttingHeadSuccess(true);
    page.slot_checkCuttingHead("R1");
    page.slot_setCuttingToolTypeSuccess(true);
    page.slot_setCuttingToolPressureSuccess(true);
    QCOMPARE(page.front->take(), QStringList({"head 2", "bladeCode", "toolType 1", "toolPressure 200", "send J1"}));
    QCOMPARE(page.currentGroupKey, QStringLiteral("_ct_jc"));
}

void TestCutJobRun::refusedToolPressureGivesThePageBack()
{
    useMachine("M72");
    JobPage page;
    page.showOnFrame();
    page.penPacketMap = {{"#000000", packets("P", 1)}};
    page.m_materSetFrame->setEnabled(false);
    page.slot_setCuttingToolPressureSuccess(false);
    QVERIFY(page.front->sent.isEmpty());
    QVERIFY(page.m_materSetFrame->isEnabled());
    QWidget* overlay = nullptr;
    for (QWidget* w : page.findChildren<QWidget*>())
        if (w->styleSheet().contains(QLatin1String("rgba(255, 255, 255, 0.6)")))
            overlay = w;
    QVERIFY(overlay);
    QVERIFY(!overlay->isVisible());
    QCOMPARE(page.cutStage, 0);
}

void TestCutJobRun::wrongBladePromptNamesTheExpectedTool_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("label");
    QTest::newRow("fine point") << "FP1"
                                << "cut_fine_blade";
    QTest::newRow("knife blade") << "KB1"
                                 << "trimming_blade";
    QTest::newRow("double scoring wheel") << "S2"
                                          << "double_texture_roller";
    QTest::newRow("deboss") << "D1"
                            << "indented_texture_tool";
    QTest::newRow("unknown code") << "ZZ9"
                                  << "cut_fine_blade";
}

void TestCutJobRun::wrongBladePromptNamesTheExpectedTool()
{
    QFETCH(QString, code);
    QFETCH(QString, label);
    useMachine("M72");
    BladeTextTranslator texts;
    QCoreApplication::installTranslator(&texts);
    JobPage page;
    page.knifePacketMap = {{"_ct_jc", packets("J", 1)}};
    page.m_knifeSelectList = {{code, "Blade"}};
    page.slot_checkCuttingHead("W1");
    QCoreApplication::removeTranslator(&texts);
    auto* box = qobject_cast<Jxen::JxMessageBox*>(page.m_wrongBladeBox.data());
    QVERIFY(box);
    const QString expected = QStringLiteral("Put in the %1 label.").arg(label);
    bool found = false;
    for (QLabel* l : box->findChildren<QLabel*>())
        found = found || l->text() == expected;
    QVERIFY(found);
    QCOMPARE(page.front->calls, QStringList{"readyCut"});
}

// ---- Statuses ----

void TestCutJobRun::statusTable_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("detail");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QString>("content");  // "" no box
    QTest::addColumn<int>("height");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<int>("stage");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("2 K7") << "M72" << 2 << 0 << true << "cut_unplaced_printpaper" << 198 << QStringList{"eject"} << 1
                          << QStringList();
    QTest::newRow("2 K8") << "M74" << 2 << 0 << true << "cut_unplaced_printpaper" << 198 << QStringList() << 9
                          << QStringList();
    QTest::newRow("3 K7") << "M72" << 3 << 0 << true << "" << 0 << QStringList{"feed 305"} << 0
                          << QStringList{"onMakeUnload:2"};
    QTest::newRow("3 K9") << "M760" << 3 << 0 << true << "" << 0 << QStringList() << 0 << QStringList{"onMakeUnload:2"};
    QTest::newRow("4 K7 y axis") << "M72" << 4 << 2 << true << "cut_cutError" << 266
                                 << QStringList({"machineError", "eject"}) << 1 << QStringList();
    QTest::newRow("4 K8 x axis") << "M74" << 4 << 1 << true << "cut_bladeobstacles" << 266
                                 << QStringList({"machineError", "exec 3"}) << 1 << QStringList();
    QTest::newRow("4 K9 time-out") << "M760" << 4 << 0 << true << "cut_bladeobstacles" << 266
                                   << QStringList{"machineError"} << 1 << QStringList();
    QTest::newRow("5 K7") << "M72" << 5 << 0 << true << "" << 0 << QStringList{"feed 305"} << 9 << QStringList();
    QTest::newRow("7 K7") << "M72" << 7 << 0 << true << "cut_bladeobstacles" << 266 << QStringList{"eject"} << 1
                          << QStringList();
    QTest::newRow("4 hidden page") << "M72" << 4 << 2 << false << "" << 0 << QStringList{"machineError"} << 9
                                   << QStringList();
    QTest::newRow("2 hidden page") << "M72" << 2 << 0 << false << "" << 0 << QStringList() << 9 << QStringList();
}

void TestCutJobRun::statusTable()
{
    QFETCH(QString, model);
    QFETCH(int, status);
    QFETCH(int, detail);
    QFETCH(bool, visible);
    QFETCH(QString, content);
    QFETCH(int, height);
    QFETCH(QStringList, calls);
    QFETCH(int, stage);
    QFETCH(QStringList, messages);
    useMachine(model);
    JobPage page;
    if (visible)
        page.showOnFrame();
    page.cutStage = 9;  // marks "unchanged"
    page.feedPaperLength = 305.7f;
    page.cutDataReady = true;
    page.groupSending = true;
    emit Jxen::DeviceManager::instance().sig_cuttingStatus(status, detail);
    QCOMPARE(page.front->calls, calls);
    QCOMPARE(page.cutStage, stage);
    QCOMPARE(page.messages, messages);
    if (status != 5)
        QVERIFY(!page.cutDataReady || status == 4 || status == 7);
    if (status >= 3 && status != 5)
        QVERIFY(!page.groupSending);
    MakeWarningWidgetK7* box = page.warning();
    QCOMPARE(bool(box), !content.isEmpty());
    if (box) {
        QCOMPARE(box->warnContent(), MakePageWindow::tr(content.toUtf8()));
        QCOMPARE(box->innerFrame()->minimumHeight(), height);
        QCOMPARE(box->innerFrame()->width(), 480);
        box->okButton()->click();
        QTRY_VERIFY(!page.m_machineWarnBox);
        // K8: closing the unplaced-paper box asks for the mat check again.
        if (status == 2 && model == "M74") {
            QCOMPARE(page.messages.last(), QStringLiteral("onMakeUnload:2"));
            QVERIFY(page.front->calls.last().startsWith(QLatin1String("checkedPlate")));
        }
    }
    // The machine error is recorded in the cut report for K7 axis faults.
    if (status == 4 && detail == 2 && model == "M72")
        QVERIFY(CutReportContext::value("y_motor_error").toBool());
}

void TestCutJobRun::k7StatusOneChangesToolOrEndsTheMat()
{
    useMachine("M72");
    JobPage page;
    page.penPacketMap = {{"#00ff00", packets("Q", 1)}};
    page.knifePacketMap = {{"_ct_jc", packets("J", 1)}};
    page.knifeCutOrder = QStringList{"_ct_jc"};
    page.m_knifeSelectList = {{"", ""}, {"R1", "Rotary"}};
    QSignalSpy tools(&page, &MakePageWindow::sig_switchTool);
    page.slot_cuttingStatus(1, 0);
    // Pens left: the empty-code head stays; the pen group is announced.
    QCOMPARE(page.m_knifeSelectList.size(), 2);
    QCOMPARE(tools.last(), QVariantList({0, "#00ff00", "_ct_hb", ""}));
    QCOMPARE(page.front->take(), QStringList{"readyCut"});
    QVERIFY(testsupport::TrackRecorder::calls().size() >= 1);
    // Mat end after the last group: ejections, finished check, job end.
    page.penPacketMap.clear();
    page.knifePacketMap.clear();
    page.progressTotal = 200;
    page.progressDone = 150;
    page.currFileProgress = 50;
    QSignalSpy rates(&page, &MakePageWindow::sig_updateCutCurrRate);
    addCard(page, 1);
    addCard(page, 2);
    page.m_currentIndex = 1;
    page.slot_cuttingStatus(1, 0);
    QCOMPARE(rates.last(), QVariantList({100, false}));
    QCOMPARE(page.cutStage, 6);
    QCOMPARE(page.front->take(), QStringList({"eject", "eject"}));
    QCOMPARE(page.messages.last(), QStringLiteral("onCutFinish:"));
    QCOMPARE(page.progressTotal, 0);
    // The second mat ends the job.
    page.m_currentIndex = 2;
    page.slot_cuttingStatus(1, 0);
    QCOMPARE(page.cutStage, 7);
    QVERIFY(page.allPlatesFinished);
}

// ---- Progress ----

void TestCutJobRun::k7ProgressSequence()
{
    useMachine("M72");
    JobPage page;
    page.progressTotal = 200;
    page.knifePacketMap = {{"_ct_jc", packets("J", 1)}};
    page.knifeCutOrder = QStringList{"_ct_jc"};
    QSignalSpy rates(&page, &MakePageWindow::sig_updateCutCurrRate);
    auto& dm = Jxen::DeviceManager::instance();
    emit dm.sig_updateCutCurrRate(50, false);
    emit dm.sig_updateCutCurrRate(100, false);
    emit dm.sig_updateCutCurrRate(100, false);  // a repeated 100 counts 99 once
    page.slot_cuttingStatus(1, 0);              // group ends, the knife is next
    page.knifePacketMap.clear();
    emit dm.sig_updateCutCurrRate(40, false);
    emit dm.sig_updateCutCurrRate(100, false);
    page.slot_cuttingStatus(1, 0);  // mat end
    QList<int> values;
    for (const QList<QVariant>& r : qAsConst(rates))
        values << r.at(0).toInt();
    QCOMPARE(values, QList<int>({25, 49, 49, 50, 70, 99, 100}));
}

void TestCutJobRun::k7ProgressWithoutTotalEmitsNothing()
{
    useMachine("M72");
    JobPage page;
    QSignalSpy rates(&page, &MakePageWindow::sig_updateCutCurrRate);
    page.slot_updateCutCurrRateK7(40, false);
    QCOMPARE(rates.count(), 0);
    QCOMPARE(page.currFileRate, 40);
}

void TestCutJobRun::k8Progress_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<bool>("bDefault");
    QTest::addColumn<int>("base");
    QTest::addColumn<QVariantList>("expected");  // forwarded value or empty
    QTest::newRow("0.0 as 1") << 0.0f << false << 30 << QVariantList{1};
    QTest::newRow("57.9 floored") << 57.9f << false << 30 << QVariantList{57};
    QTest::newRow("default not forwarded") << 20.0f << true << 30 << QVariantList();
    QTest::newRow("no group started") << 20.0f << false << 0 << QVariantList();
}

void TestCutJobRun::k8Progress()
{
    QFETCH(float, value);
    QFETCH(bool, bDefault);
    QFETCH(int, base);
    QFETCH(QVariantList, expected);
    useMachine("M74");
    JobPage page;
    page.totalCommandCount = 120;
    page.progressCommandBase = base;
    page.cutReportPending = false;
    QSignalSpy rates(&page, &MakePageWindow::sig_updateCutCurrRate);
    page.slot_updateCutCurrRateK8(value, bDefault);
    QCOMPARE(rates.count(), expected.size());
    if (!expected.isEmpty())
        QCOMPARE(rates.at(0).at(0).toInt(), expected.at(0).toInt());
}

void TestCutJobRun::k8ShareEndsAGroupOnce()
{
    useMachine("M74");
    JobPage page;
    page.totalCommandCount = 120;
    page.progressCommandBase = 30;
    page.knifePacketMap = {{"_ct_jc", packets("J", 1)}};
    page.knifeCutOrder = QStringList{"_ct_jc"};
    QSignalSpy rates(&page, &MakePageWindow::sig_updateCutCurrRate);
    QSignalSpy tools(&page, &MakePageWindow::sig_switchTool);
    page.slot_updateCutCurrRateK8(20, false);
    QCOMPARE(tools.count(), 0);
    page.slot_updateCutCurrRateK8(25, false);
    QCOMPARE(tools.count(), 1);
    QVERIFY(!page.cutReportPending);
    page.slot_updateCutCurrRateK8(25, false);
    QCOMPARE(tools.count(), 1);
    QCOMPARE(rates.count(), 3);
    QCOMPARE(rates.at(1).at(0).toInt(), 25);
    // The group end sent one cut report.
    int reports = 0;
    for (const std::string& call : testsupport::TrackRecorder::calls())
        reports += call.rfind("trackEvent:PCPerformanceCutLog:", 0) == 0;
    QCOMPARE(reports, 1);
}

void TestCutJobRun::k8ToolChangeDisplayValues_data()
{
    QTest::addColumn<QString>("previous");
    QTest::addColumn<QString>("next");  // "pen", "foil" or a knife code
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("pen after foil") << "FoilTransferMid"
                                    << "pen" << QStringList({"lcd 3 3", "exec 15", "lcd 3 0", "exec 15"});
    QTest::newRow("pen after knife") << "_ct_jc"
                                     << "pen" << QStringList({"lcd 3 0", "exec 15"});
    QTest::newRow("foil") << "_ct_hb"
                          << "foil" << QStringList({"lcd 3 3", "exec 15"});
    QTest::newRow("embossing after knife") << "_ct_jc"
                                           << "_ct_yw" << QStringList({"lcd 3 2", "exec 15"});
    QTest::newRow("scoring after knife") << "_ct_jc"
                                         << "_ct_kh" << QStringList({"lcd 3 2", "exec 15"});
    QTest::newRow("base after knife") << "_ct_pc"
                                      << "_ct_jc" << QStringList({"lcd 3 1", "exec 15"});
    QTest::newRow("knife after foil") << "FoilTransferBig"
                                      << "_ct_jc" << QStringList({"lcd 3 3", "exec 15"});
}

void TestCutJobRun::k8ToolChangeDisplayValues()
{
    QFETCH(QString, previous);
    QFETCH(QString, next);
    QFETCH(QStringList, calls);
    useMachine("M74");
    JobPage page;
    page.drawCutPathImage(1, previous, QString(), QString());
    if (next == "pen")
        page.penPacketMap = {{"#000000", packets("P", 1)}};
    else if (next == "foil")
        page.foilBigPacketMap = {{"#123456", packets("F", 1)}};
    else
        page.knifePacketMap = {{next, packets("K", 1)}};
    page.knifeCutOrder = QStringList{next};
    page.totalCommandCount = 100;
    page.progressCommandBase = 10;
    page.slot_updateCutCurrRateK8(10, true);
    QTRY_COMPARE(page.front->calls, calls);
}

void TestCutJobRun::matEndK8MovesOnOrEndsTheJob_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("cards");
    QTest::addColumn<int>("stage");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<int>("current");
    QTest::newRow("K8 more mats") << "M74" << 3 << 6 << QStringList() << 3;
    QTest::newRow("K9 more mats") << "M760" << 3 << 6 << QStringList{"exec 3"} << 1;
    QTest::newRow("K8 last mat") << "M74" << 1 << 7 << QStringList() << 3;
    QTest::newRow("K9 last mat") << "M760" << 1 << 7 << QStringList{"exec 3"} << 3;
}

void TestCutJobRun::matEndK8MovesOnOrEndsTheJob()
{
    QFETCH(QString, model);
    QFETCH(int, cards);
    QFETCH(int, stage);
    QFETCH(QStringList, calls);
    QFETCH(int, current);
    useMachine(model);
    JobPage page;
    // Cards 1 and 2 unfinished when there are three; card 3 is being cut.
    for (int n = 1; n <= 3; ++n)
        addCard(page, n, cards == 1 && n != 3);
    page.m_currentIndex = 3;
    page.totalCommandCount = 10;
    page.progressCommandBase = 10;
    QSignalSpy select(&page, &MakePageWindow::sig_selectChange);
    page.slot_updateCutCurrRateK8(100, false);
    QCOMPARE(page.cutStage, stage);
    QCOMPARE(page.front->calls, calls);
    QCOMPARE(page.m_currentIndex, current);
    // The make panel hears of a done mat with others to come, whatever the family.
    QCOMPARE(page.messages.contains(QStringLiteral("onCutFinish:")), stage == 6);
    QCOMPARE(select.count(), model == "M760" && stage == 6 ? 1 : 0);
    QCOMPARE(page.m_cards.value(3)->getFinishCutState(), true);
    // A second 100 (the adapter's time-out after the machine's report) ends
    // nothing more: no further mat is marked finished.
    page.slot_updateCutCurrRateK8(100, false);
    QCOMPARE(page.m_currentIndex, current);
    QCOMPARE(page.m_cards.value(1)->getFinishCutState(), cards == 1);
    QCOMPARE(select.count(), model == "M760" && stage == 6 ? 1 : 0);
}

// ---- Signal sets, connection loss, resume ----

void TestCutJobRun::k7SignalSetIsNeverDoubled()
{
    useMachine("M74");
    JobPage page;
    page.connectAdapterK7(true);  // already connected by the constructor
    page.connectAdapterK7(true);
    page.penPacketMap = {{"#000000", packets("P", 3)}};
    page.groupSending = true;
    emit Jxen::DeviceManager::instance().sig_sendCuttingDataSuccess(true);
    QCOMPARE(sentTexts(*page.front), QStringList{"P1"});
    // The main window switches the set by name.
    QVERIFY(QMetaObject::invokeMethod(&page, "connectAdapterK7", Q_ARG(bool, false)));
    emit Jxen::DeviceManager::instance().sig_sendCuttingDataSuccess(true);
    emit Jxen::DeviceManager::instance().sig_cuttingStatus(3, 0);
    QCOMPARE(sentTexts(*page.front), QStringList{"P1"});
    QVERIFY(page.messages.isEmpty());
    page.connectAdapterK7(true);
    emit Jxen::DeviceManager::instance().sig_sendCuttingDataSuccess(true);
    QCOMPARE(sentTexts(*page.front), QStringList({"P1", "P2"}));
}

void TestCutJobRun::k9SignalSetSwitchesOnce()
{
    useMachine("M760");
    JobPage page;
    QSignalSpy checking(&page, &MakePageWindow::sig_materialChecking);
    page.connectAdapterK9(true);  // already on: nothing changes
    emit Jxen::DeviceManager::instance().sig_materialChecking(false, true);
    QCOMPARE(checking.count(), 1);
    page.connectAdapterK9(false);
    page.connectAdapterK9(false);
    QVERIFY(!page.k9SignalsConnected);
    emit Jxen::DeviceManager::instance().sig_materialChecking(false, true);
    QCOMPARE(checking.count(), 1);
    // The connection change belongs to the set: a disconnect in step 2 that
    // would warn changes nothing while the set is off.
    page.m_makeStarted = true;
    Common::Instance()->setK7MakeStepType(2);
    page.slot_connectStateChanged(Common::Instance()->getCurrentDevice(), false);
    QVERIFY(!page.m_disconnectWarning);
    page.connectAdapterK9(true);
    page.slot_connectStateChanged(Common::Instance()->getCurrentDevice(), false);
    QVERIFY(page.m_disconnectWarning);
    emit Jxen::DeviceManager::instance().sig_materialChecking(false, true);
    QCOMPARE(checking.count(), 2);
}

void TestCutJobRun::disconnectShowsWarningOrReturns_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("queued");
    QTest::addColumn<bool>("warning");
    QTest::newRow("K9 step 2, nothing queued") << "M760" << 2 << false << true;
    QTest::newRow("K9 step 1") << "M760" << 1 << true << false;
    QTest::newRow("K8 step 1") << "M74" << 1 << false << true;
    QTest::newRow("K8 step 0") << "M74" << 0 << true << false;
    QTest::newRow("K7 step 1 queued") << "M72" << 1 << true << true;
    QTest::newRow("K7 step 1 nothing queued") << "M72" << 1 << false << false;
}

void TestCutJobRun::disconnectShowsWarningOrReturns()
{
    QFETCH(QString, model);
    QFETCH(int, step);
    QFETCH(bool, queued);
    QFETCH(bool, warning);
    useMachine(model);
    Common::Instance()->setK7MakeStepType(step);
    JobPage page;
    page.m_makeStarted = true;
    page.cutStage = 3;
    page.cutDataReady = true;
    if (queued)
        page.knifePacketMap = {{"_ct_jc", packets("J", 1)}};
    page.slot_connectStateChanged(Common::Instance()->getCurrentDevice(), false);
    QCOMPARE(bool(page.m_disconnectWarning), warning);
    if (!warning) {
        QCOMPARE(page.cutStage, 0);
        QVERIFY(!page.cutDataReady);
        QCOMPARE(page.messages, QStringList{"onMakeUnload:0"});
        return;
    }
    JxWarningWidget* box = page.m_disconnectWarning;
    QCOMPARE(box->title(), MakePageWindow::tr("cut_DeviceDisconnect"));
    QCOMPARE(box->innerFrame()->width(), 538);
    // The queues are kept for the reconnect; OK asks to reconnect.
    QCOMPARE(page.knifePacketMap.isEmpty(), !queued);
    box->okButton()->click();
    QVERIFY(page.m_reconnectRequested);
    QCOMPARE(page.hostCalls, QStringList{"connectionView 0 1 1"});
}

void TestCutJobRun::disconnectIgnoredAfterJobOrWithDialog()
{
    useMachine("M74");
    Common::Instance()->setK7MakeStepType(1);
    JobPage page;
    page.m_makeStarted = true;
    page.cutStage = 7;
    page.slot_connectStateChanged(Common::Instance()->getCurrentDevice(), false);
    QVERIFY(!page.m_disconnectWarning);
    page.cutStage = 3;
    page.connectionVisible = true;
    page.slot_connectStateChanged(Common::Instance()->getCurrentDevice(), false);
    QVERIFY(!page.m_disconnectWarning);
    QCOMPARE(page.cutStage, 3);
    QCOMPARE(page.front->calls, QStringList({"clearCache", "clearCache"}));
    // Cancel in the warning goes back to mat editing.
    page.connectionVisible = false;
    page.slot_connectStateChanged(Common::Instance()->getCurrentDevice(), false);
    QVERIFY(page.m_disconnectWarning);
    page.m_disconnectWarning->cancelButton()->click();
    QCOMPARE(page.cutStage, 0);
    QCOMPARE(page.hostCalls, QStringList{"raisePrintView"});
    QCOMPARE(page.messages, QStringList{"onMakeUnload:0"});
}

void TestCutJobRun::reconnectAppliesMaterialForTheSameSeries_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("sameSeries");
    QTest::addColumn<bool>("applied");
    QTest::newRow("K8 same series") << "M74" << true << true;
    QTest::newRow("K8 other series") << "M74" << false << false;
    QTest::newRow("K7 same series") << "M72" << true << true;
}

void TestCutJobRun::reconnectAppliesMaterialForTheSameSeries()
{
    QFETCH(QString, model);
    QFETCH(bool, sameSeries);
    QFETCH(bool, applied);
    useMachine(model, true, "Series A");
    Jxen::JxConfigManager::instance()->setLastConnectedModelToMake(sameSeries ? "Series A" : "Series B");
    JobPage page;
    MaterSetWidget* card = addCard(page, 1);
    MATER_INFO material;
    material.id = 5;
    material.localizedName = "Vinyl";
    card->setCurSelectMater(material);
    page.m_currentIndex = 1;
    page.m_makeStarted = true;
    page.m_reconnectRequested = model != "M72";
    QSignalSpy select(&page, &MakePageWindow::sig_selectChange);
    page.slot_connectStateChanged(Common::Instance()->getCurrentDevice(), true);
    QCOMPARE(select.count(), applied ? 1 : 0);
    QVERIFY(!page.m_reconnectRequested);
    // Applying the material reports it to the web page (K7 after its delay).
    QTRY_COMPARE(page.messages.contains(QStringLiteral("materPbClickedCheckSuccess:")), applied);
    QCOMPARE(page.m_curMater.id, 5);
}

void TestCutJobRun::k7ReconnectStillCuttingContinuesTheGroup()
{
    useMachine("M72");
    JobPage page;
    page.m_makeStarted = true;
    page.m_reconnectRequested = true;
    page.penPacketMap = {{"#000000", packets("P", 3)}};
    page.currentGroupKey = "#000000";
    page.groupSending = true;
    page.slot_connectStateChanged(Common::Instance()->getCurrentDevice(), true);
    QTRY_COMPARE(page.front->calls, QStringList{"status"});
    emit Jxen::DeviceManager::instance().sig_continueCutWhenReconnect(true);
    QCOMPARE(page.cutStage, 3);
    QVERIFY(page.cutDataReady);
    QCOMPARE(sentTexts(*page.front), QStringList{"P1"});
    QVERIFY(!page.m_materSetFrame->isEnabled());
}

void TestCutJobRun::k7ReconnectNotCuttingResendsFromTheNextGroup()
{
    useMachine("M72");
    JobPage page;
    page.cutStage = 3;
    page.cutDataReady = true;
    page.knifePacketMap = {{"_ct_jc", packets("J", 2)}};
    page.knifeCutOrder = QStringList{"_ct_jc"};
    page.currentGroupKey = "_ct_jc";
    page.progressTotal = 300;
    page.progressDone = 150;
    page.currFileProgress = 50;
    QSignalSpy rates(&page, &MakePageWindow::sig_updateCutCurrRate);
    QSignalSpy tools(&page, &MakePageWindow::sig_switchTool);
    page.slot_continueCutWhenReconnect(false);
    QCOMPARE(page.cutStage, 8);
    QCOMPARE(page.front->take(), QStringList{"feedSwitch"});
    // Paper still in: the group's remaining packets go on.
    page.slot_feedPaperSwitchStatus(true);
    QCOMPARE(page.front->take(), QStringList{"send J1"});
    // Not sending any more (e.g. paused): the file counts as done and the
    // group is announced again.
    page.groupSending = false;
    page.slot_feedPaperSwitchStatus(true);
    QCOMPARE(page.progressDone, 200);
    QCOMPARE(page.currFileProgress, 0);
    QCOMPARE(rates.last(), QVariantList({66, false}));
    QCOMPARE(tools.last(), QVariantList({1, "", "_ct_jc", ""}));
    QCOMPARE(page.front->take(), QStringList{"readyCut"});
}

void TestCutJobRun::reSendDataK7FinishedGroupReportsStatusOne()
{
    useMachine("M72");
    JobPage page;
    page.currentGroupKey = "#gone";
    page.cutDataReady = false;
    page.reSendDataK7();  // not ready: only logs
    QVERIFY(page.front->calls.isEmpty());
    page.cutDataReady = true;
    page.currFileRate = 80;
    page.reSendDataK7();  // below 100: only logs
    QVERIFY(page.front->calls.isEmpty());
    page.currFileRate = 100;
    page.progressTotal = 100;
    page.currFileProgress = 99;
    page.progressDone = 99;
    page.reSendDataK7();  // the group was complete: status 1 (mat end)
    QCOMPARE(page.front->calls.first(), QStringLiteral("eject"));
    QCOMPARE(page.cutStage, 7);
}

void TestCutJobRun::userPauseOnK9SendsPauseBothWays()
{
    useMachine("M760");
    JobPage page;  // hidden: the overlay is not shown
    page.m_reconnectRequested = true;
    page.slot_stop(false);
    QVERIFY(!page.m_pauseWidget);
    QVERIFY(!page.m_reconnectRequested);
    QCOMPARE(page.front->sent.size(), 1);
    QCOMPARE(page.lastPacket, page.front->sent.first());
    useMachine("M72");
    page.slot_stop(true);
    QCOMPARE(page.front->calls.last(), QStringLiteral("pause"));
    // The pause overlay reacts only to a real change on a visible page.
    page.slot_pauseChanged(false, true);
    QVERIFY(!page.m_pauseWidget);
}

// ---- Paper feed and mat check ----

void TestCutJobRun::paperFeedChain()
{
    useMachine("M72");
    JobPage page;
    page.showOnFrame();
    addCard(page, 1);
    page.m_currentIndex = 1;
    page.cutStage = 1;
    page.feedPaperLength = 305.9f;
    auto& dm = Jxen::DeviceManager::instance();
    emit dm.sig_feedPaperSwitchStatus(false);
    QCOMPARE(page.front->take(), QStringList{"feed 305"});
    emit dm.sig_feedPaperStatus(true);
    checkBusyCard(page.m_loadingWidget, QStringLiteral("cut_CheckMat"));
    if (QTest::currentTestFailed())
        return;
    QSignalSpy checking(&page, &MakePageWindow::sig_materialChecking);
    emit dm.sig_readyPaperSuccess(true);
    QCOMPARE(page.cutStage, 2);
    QCOMPARE(checking.count(), 1);
    QCOMPARE(page.front->take(), QStringList{"readyCut"});
    QTRY_VERIFY(!page.m_loadingWidget);
    // Ready to cut: the first queued group is announced (foil before pen).
    page.foilMidPacketMap = {{"#c0c0c0", packets("F", 1)}};
    page.penPacketMap = {{"#000000", packets("P", 1)}};
    QSignalSpy tools(&page, &MakePageWindow::sig_switchTool);
    emit dm.sig_requestReadyCutSuccess(true);
    QCOMPARE(tools.last(), QVariantList({1, "#c0c0c0", "FoilTransferMid", ""}));
    // Too short: ejected, back to stage 1, mat-size warning.
    emit dm.sig_readyPaperSuccess(false);
    QCOMPARE(page.cutStage, 1);
    QCOMPARE(page.front->take(), QStringList{"eject"});
    QVERIFY(page.warning());
    QCOMPARE(page.warning()->warnContent(),
             MakePageWindow::tr("cut_cutError1")
                 .arg(MakePageWindow::matSizeText(page.m_cards.value(1)->getPlateData(), false)));
    // Each showing of the mat-check overlay tracks a page view; the first
    // one in the process is marked as such.
    const auto firstTimeFlags = []() {
        QStringList flags;
        for (const std::string& call : testsupport::TrackRecorder::calls()) {
            const QString text = QString::fromStdString(call);
            if (text.startsWith("registerCommonProperties:") && text.contains("dorpc00020")
                && text.contains("$is_first_time"))
                flags << QJsonDocument::fromJson(text.mid(25).toUtf8())
                             .object()
                             .value("$is_first_time")
                             .toVariant()
                             .toString();
        }
        return flags;
    };
    emit dm.sig_feedPaperStatus(true);
    QCOMPARE(firstTimeFlags(), QStringList({"1", "0"}));
    int pageViews = 0;
    for (const std::string& call : testsupport::TrackRecorder::calls())
        pageViews += call.rfind("trackEvent:$pageview", 0) == 0;
    QCOMPARE(pageViews, 2);
    // Paper present in another stage: ejected at once.
    page.cutStage = 0;
    emit dm.sig_feedPaperSwitchStatus(true);
    QCOMPARE(page.front->take(), QStringList{"ejectNow"});
}

void TestCutJobRun::noPaperAfterK7ReconnectEndsTheJob_data()
{
    QTest::addColumn<int>("materialId");
    QTest::addColumn<QString>("cutType");
    QTest::addColumn<bool>("applied");
    QTest::newRow("material chosen") << 5 << "_ct_jc" << true;
    QTest::newRow("nothing chosen, print then cut") << -1 << "_ct_pc" << false;
    QTest::newRow("nothing chosen, knife only") << -1 << "_ct_jc" << true;
}

void TestCutJobRun::noPaperAfterK7ReconnectEndsTheJob()
{
    QFETCH(int, materialId);
    QFETCH(QString, cutType);
    QFETCH(bool, applied);
    useMachine("M72");
    JobPage page;
    MaterSetWidget* card = addCard(page, 1);
    card->setElementInfos(mattest::oneCutElement(QRectF(100, 120, 60, 40), cutType), false, false);
    MATER_INFO material;
    material.id = materialId;
    card->setCurSelectMater(material);
    page.m_currentIndex = 1;
    page.cutStage = 8;
    QSignalSpy select(&page, &MakePageWindow::sig_selectChange);
    page.slot_feedPaperSwitchStatus(false);
    QCOMPARE(page.m_curMater.id, materialId);
    QCOMPARE(select.count(), applied ? 1 : 0);
    if (!applied) {
        QCOMPARE(page.messages, QStringList{"onMakeUnload:0"});
        return;
    }
    // A K7 applies the material again from a timer bound to the page.
    QVERIFY(!page.messages.contains(QStringLiteral("materPbClickedCheckSuccess:")));
    QTRY_VERIFY(page.messages.contains(QStringLiteral("materPbClickedCheckSuccess:")));
}

void TestCutJobRun::ejectionCompleteByStage_data()
{
    QTest::addColumn<int>("stage");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("ready");
    QTest::newRow("stage 0") << 0 << QStringList() << QStringList() << true;
    QTest::newRow("stage 1") << 1 << QStringList{"feed 300"} << QStringList{"onMakeUnload:2"} << true;
    QTest::newRow("stage 3") << 3 << QStringList{"feed 300"} << QStringList{"onMakeUnload:2"} << false;
    QTest::newRow("stage 7") << 7 << QStringList() << QStringList() << true;
}

void TestCutJobRun::ejectionCompleteByStage()
{
    QFETCH(int, stage);
    QFETCH(QStringList, calls);
    QFETCH(QStringList, messages);
    QFETCH(bool, ready);
    useMachine("M72");
    JobPage page;
    page.cutStage = stage;
    page.cutDataReady = true;
    page.feedPaperLength = 300;
    page.m_materSetFrame->setEnabled(false);
    emit Jxen::DeviceManager::instance().sig_requestPaperEjectionSuccess();
    QCOMPARE(page.front->calls, calls);
    QCOMPARE(page.messages, messages);
    QCOMPARE(page.cutDataReady, ready);
    QCOMPARE(page.cutStage, stage);
    QCOMPARE(page.m_materSetFrame->isEnabled(), stage == 0);
}

void TestCutJobRun::matCheckReplies_data()
{
    QTest::addColumn<bool>("state");
    QTest::addColumn<bool>("bDefault");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<int>("materialId");
    QTest::addColumn<QVariantList>("emitted");
    QTest::addColumn<bool>("report");
    QTest::addColumn<bool>("overlay");
    QTest::newRow("passed") << true << false << true << 3 << QVariantList{true, false} << true << false;
    QTest::newRow("passed without material") << true << false << true << -1 << QVariantList() << false << false;
    QTest::newRow("checking") << false << false << true << 3 << QVariantList{false, false} << false << true;
    QTest::newRow("checking, hidden page") << false << false << false << 3 << QVariantList() << false << false;
    QTest::newRow("default passed") << true << true << false << -1 << QVariantList{true, true} << true << false;
    QTest::newRow("default checking") << false << true << true << 3 << QVariantList{false, true} << false << false;
}

void TestCutJobRun::matCheckReplies()
{
    QFETCH(bool, state);
    QFETCH(bool, bDefault);
    QFETCH(bool, visible);
    QFETCH(int, materialId);
    QFETCH(QVariantList, emitted);
    QFETCH(bool, report);
    QFETCH(bool, overlay);
    useMachine("M74");
    JobPage page;
    if (visible)
        page.showOnFrame();
    page.m_curMater.id = materialId;
    QSignalSpy checking(&page, &MakePageWindow::sig_materialChecking);
    emit Jxen::DeviceManager::instance().sig_materialChecking(state, bDefault);
    QCOMPARE(checking.count(), emitted.isEmpty() ? 0 : 1);
    if (!emitted.isEmpty())
        QCOMPARE(checking.first(), emitted);
    bool reported = false;
    for (const std::string& call : testsupport::TrackRecorder::calls())
        reported = reported || call.rfind("trackEvent:PCPerformanceCutLog:", 0) == 0;
    QCOMPARE(reported, report);
    QCOMPARE(bool(page.m_loadingWidget), overlay);
    QCOMPARE(page.hostCalls.first(), QStringLiteral("closePad"));
}

// The mat-size warning's size reads "%1*%2%3": the numbers as the language
// writes them, the word of "cut_inch" or "cut_cm" (the keys where no
// language is loaded).
void TestCutJobRun::matSizeText_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("inch");
    QTest::addColumn<QString>("expected");
    QTest::newRow("cm") << "" << false << QStringLiteral("30.00*30.00cut_cm");
    QTest::newRow("inch") << "" << true << QStringLiteral("11.81*11.81cut_inch");
    QTest::newRow("English, inch") << "en_US" << true << QStringLiteral("11.81*11.81Inch");
    QTest::newRow("German, cm") << "de" << false << QStringLiteral("30,00*30,00cm");
}

void TestCutJobRun::matSizeText()
{
    QFETCH(QString, language);
    QFETCH(bool, inch);
    QFETCH(QString, expected);
    const testsupport::ShippedLanguage shown(language);
    QVERIFY(shown.loaded());
    STRUCT_BASE_PLATE_DATA mat;
    mat.width = 30.5;
    mat.height = 30.5;
    mat.border = {0.25, 0.25, 0.25, 0.25};
    QCOMPARE(MakePageWindow::matSizeText(mat, inch), expected);
}

void TestCutJobRun::nextUnfinishedMatWrapsAndSkipsGaps()
{
    useMachine("M72");
    JobPage page;
    addCard(page, 1, false);
    addCard(page, 2, true);
    addCard(page, 4, false);  // number 3 is missing
    page.m_currentIndex = 2;
    QSignalSpy select(&page, &MakePageWindow::sig_selectChange);
    // Three cards: the search goes 3 (none), then wraps to 1.
    QVERIFY(page.moveToNextUnfinishedMat(false));
    QCOMPARE(page.m_currentIndex, 1);
    QCOMPARE(select.count(), 1);
    QVERIFY(page.m_cards.value(1)->isChecked());
    QVERIFY(!page.cutDataReady);
}

void TestCutJobRun::nextUnfinishedMatSearchEndsWithoutUnfinishedCards()
{
    useMachine("M72");
    JobPage page;
    addCard(page, 1, true);
    addCard(page, 2, true);
    page.m_currentIndex = 1;
    page.allPlatesFinished = false;
    page.cutStage = 6;
    QSignalSpy select(&page, &MakePageWindow::sig_selectChange);
    // The ejection at stage 6 searches; nothing is unfinished: no move, no hang.
    page.slot_requestPaperEjectionSuccess();
    QCOMPARE(page.m_currentIndex, 1);
    QCOMPARE(select.count(), 0);
}

// A K7 reports both ejections asked for at a mat's end; the job moves on
// once per finished mat, so four mats come 1, 2, 3, 4 (not 1, 3, 2, 4).
void TestCutJobRun::k7MatsComeInTurnAfterTwoEjections()
{
    useMachine("M72");
    JobPage page;
    for (int number = 1; number <= 4; ++number)
        addCard(page, number);
    page.m_currentIndex = 1;
    QList<int> order{page.m_currentIndex};
    auto& dm = Jxen::DeviceManager::instance();
    for (int mat = 1; mat <= 4; ++mat) {
        page.front->take();
        page.slot_cuttingStatus(1, 0);  // the last group of the mat is done
        if (mat == 4)
            break;
        QCOMPARE(page.cutStage, 6);
        QCOMPARE(page.front->take(), QStringList({"eject", "eject"}));
        emit dm.sig_requestPaperEjectionSuccess();
        emit dm.sig_requestPaperEjectionSuccess();
        order << page.m_currentIndex;
        QVERIFY(page.m_cards.value(page.m_currentIndex)->isChecked());
    }
    QCOMPARE(order, QList<int>({1, 2, 3, 4}));
    QCOMPARE(page.cutStage, 7);
    QVERIFY(page.allPlatesFinished);
    // Reports after the job's end move nothing.
    emit dm.sig_requestPaperEjectionSuccess();
    QCOMPARE(page.m_currentIndex, 4);
}

void TestCutJobRun::plateToAlignOnlyOnK9_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("sent");
    QTest::newRow("K7") << "M72"
                        << "General" << false;
    QTest::newRow("K8") << "M74"
                        << "General" << false;
    QTest::newRow("K9") << "M760"
                        << "General" << true;
    QTest::newRow("K9 None") << "M760"
                             << "None" << true;
}

void TestCutJobRun::plateToAlignOnlyOnK9()
{
    QFETCH(QString, model);
    QFETCH(QString, kind);
    QFETCH(bool, sent);
    useMachine(model);
    JobPage page;
    page.getPlateToAlign();  // no card: nothing
    QVERIFY(page.front->calls.isEmpty());
    addCard(page, 1, false, kind);
    page.m_currentIndex = 1;
    page.getPlateToAlign();
    QCOMPARE(page.front->calls.size(), sent ? 1 : 0);
    if (sent && kind == "None")
        QVERIFY(page.front->calls.first().contains(QLatin1String(" 0 None")));
}

// ---- Machine errors, continue, resend, unload ----

void TestCutJobRun::errorTable_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("flag");
    QTest::addColumn<QString>("content");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("confirm");
    QTest::newRow("Length") << "Length"
                            << "cut_length_error"
                            << "cut_cutError1" << 176 << false;
    QTest::newRow("X_Motor") << "X_Motor"
                             << "x_motor_error"
                             << "cut_XaxisError" << 266 << false;
    QTest::newRow("Y_Motor") << "Y_Motor"
                             << "y_motor_error"
                             << "cut_YaxisError" << 266 << false;
    QTest::newRow("M_Sensor") << "M_Sensor"
                              << "center_sensor_error"
                              << "cut_MaterialMissCentre" << 152 << true;
    QTest::newRow("L&R_Sensor") << "L&R_Sensor"
                                << "left_right_sensor_error"
                                << "cut_MaterialMissCentre" << 152 << true;
    QTest::newRow("X_PLimit") << "X_PLimit"
                              << "x_limit_error"
                              << "cut_XthanError" << 266 << false;
    QTest::newRow("other code") << "Q_Thing"
                                << ""
                                << "" << 0 << false;
}

void TestCutJobRun::errorTable()
{
    QFETCH(QString, code);
    QFETCH(QString, flag);
    QFETCH(QString, content);
    QFETCH(int, height);
    QFETCH(bool, confirm);
    useMachine("M74");
    JobPage page;
    addCard(page, 1);
    page.m_currentIndex = 1;
    page.cutWidth = 100;
    page.cutLength = 200;
    page.groupSending = true;
    page.cutDataReady = true;
    emit Jxen::DeviceManager::instance().sig_error(code);
    QVERIFY(!page.groupSending);
    QVERIFY(!page.cutDataReady);
    if (!flag.isEmpty())
        QVERIFY(CutReportContext::value(flag).toBool());
    MakeWarningWidgetK7* box = page.warning();
    QCOMPARE(bool(box), !content.isEmpty());
    // The Length box records no end time (it ends before that step).
    QCOMPARE(CutReportContext::contains("end_timestamp"), code != "Length");
    if (!box)
        return;
    QVERIFY(box->warnContent().startsWith(MakePageWindow::tr(content.toUtf8()).left(6)));
    QCOMPARE(box->innerFrame()->minimumHeight(), height);
    if (confirm)
        QCOMPARE(box->okButton()->text(), MakePageWindow::tr("cut_Confirm"));
    box->okButton()->click();
    QCOMPARE(page.messages, QStringList{"onMakeUnload:2"});
    QCOMPARE(page.front->calls.last(), QStringLiteral("checkedPlate 100 200 General"));
    QTRY_VERIFY(!page.m_machineWarnBox);
}

void TestCutJobRun::continueTakesTheFoilMapFirst()
{
    useMachine("M74");
    JobPage page;
    page.foilBigPacketMap = {{"#123456", packets("F", 2)}};
    page.penPacketMap = {{"#123456", packets("P", 2)}};
    page.currentGroupKey = "#123456";
    auto& dm = Jxen::DeviceManager::instance();
    emit dm.sig_pauseCutting();
    QVERIFY(!page.groupSending);
    emit dm.sig_continueCutting();
    QCOMPARE(page.messages, QStringList({"updateMakeStep:2", "updateMakeStep:1"}));
    QCOMPARE(sentTexts(*page.front), QStringList{"F1"});
    QCOMPARE(page.penPacketMap.value("#123456").size(), 2);
}

void TestCutJobRun::continueEndsAKnifeGroup()
{
    useMachine("M72");
    JobPage page;
    page.knifePacketMap = {{"_ct_jc", packets("J", 1)}, {"_ct_yw", packets("Y", 1)}};
    page.knifeCutOrder = QStringList{"_ct_jc", "_ct_yw"};
    page.currentGroupKey = "_ct_jc";
    page.slot_continueCutting();
    QCOMPARE(page.front->calls, QStringList({"send J1", "heartbeat"}));
    QVERIFY(!page.groupSending);
    QCOMPARE(page.knifeCutOrder, QStringList{"_ct_yw"});
    QVERIFY(!page.knifePacketMap.contains("_ct_jc"));
    // A key no queue holds sends nothing.
    page.currentGroupKey = "_ct_gone";
    page.slot_continueCutting();
    QCOMPARE(page.front->sent.size(), 1);
}

void TestCutJobRun::resendNeverSendsAnEmptyPacket()
{
    useMachine("M74");
    JobPage page;
    page.cutDataReady = true;
    page.slot_responseStartCut();  // nothing queued: lastPacket stays empty
    emit Jxen::DeviceManager::instance().sig_reSendCuttData();
    QVERIFY(page.front->sent.isEmpty());
    page.penPacketMap = {{"#000000", packets("P", 2)}};
    page.slot_responseStartCut();
    emit Jxen::DeviceManager::instance().sig_reSendCuttData();
    QCOMPARE(sentTexts(*page.front), QStringList({"P1", "P1"}));
}

void TestCutJobRun::uploadFinishByStage()
{
    useMachine("M74");
    JobPage page;
    addCard(page, 1, true);
    addCard(page, 2, false);
    MATER_INFO material;
    material.id = 9;
    page.m_cards.value(2)->setCurSelectMater(material);
    page.m_currentIndex = 1;
    page.cutWidth = 10;
    page.cutLength = 20;
    for (int stage : {0, 2, 3, 7}) {
        page.cutStage = stage;
        page.slot_uploadFinish();
    }
    QVERIFY(page.front->calls.isEmpty());
    page.cutStage = 1;
    page.slot_uploadFinish();
    QCOMPARE(page.front->take(), QStringList{"checkedPlate 10 20 General"});
    // Stage 6: the next unfinished mat becomes current and its material is applied.
    page.cutStage = 6;
    page.slot_uploadFinish();
    QCOMPARE(page.m_currentIndex, 2);
    QCOMPARE(page.m_curMater.id, 9);
    QVERIFY(page.messages.contains(QStringLiteral("materPbClickedCheckSuccess:")));
}

// ---- Cut report, user actions ----

void TestCutJobRun::cutReportTwiceInARowAndWithUploadedLog()
{
    JobPage page;
    CutReportContext::set("tool_type", "Rotary");
    page.PCPerformanceCutLog();
    page.PCPerformanceCutLog();
    emit JxLogManager::Instance().PCPerformanceCutLog(QStringLiteral("https://logs/1.zip"));
    QStringList reports;
    for (const std::string& call : testsupport::TrackRecorder::calls()) {
        const std::string prefix = "trackEvent:PCPerformanceCutLog:";
        if (call.rfind(prefix, 0) == 0)
            reports << QString::fromStdString(call.substr(prefix.size()));
    }
    QCOMPARE(reports.size(), 3);
    const QJsonObject first = QJsonDocument::fromJson(reports[0].toUtf8()).object();
    const QJsonObject second = QJsonDocument::fromJson(reports[1].toUtf8()).object();
    const QJsonObject third = QJsonDocument::fromJson(reports[2].toUtf8()).object();
    QCOMPARE(first.value("tool_type").toString(), QStringLiteral("Rotary"));
    QCOMPARE(second.keys(), QStringList{"device_logType"});
    QCOMPARE(third.value("cut_log").toString(), QStringLiteral("https://logs/1.zip"));
    QCOMPARE(third.value("cut_result").toBool(true), false);
    QVERIFY(CutReportContext::toJson().isEmpty());
    // Scan points are kept as compact {"x", "y"} texts.
    MakePageWindow::reportScan({QPointF(12.5, 3)}, {});
    QCOMPARE(CutReportContext::getArray("scan_result"), QStringList{"{\"x\":12.5,\"y\":3}"});
    QVERIFY(CutReportContext::getArray("scan_info").isEmpty());
}

void TestCutJobRun::finishUnloadAndRestart()
{
    useMachine("M74");
    JobPage page;
    addCard(page, 1);
    addCard(page, 2);
    addCard(page, 3);
    page.m_currentIndex = 3;
    page.allPlatesFinished = true;
    page.m_makeStarted = true;
    QSignalSpy finish(&page, &MakePageWindow::sig_cutFinish);
    page.slot_makeFinish();
    QCOMPARE(finish.count(), 1);
    QVERIFY(!page.m_makeStarted);
    QCOMPARE(page.m_curMater.id, -1);
    QCOMPARE(page.front->take(), QStringList{"exec 3"});

    QSignalSpy next(&page, &MakePageWindow::sig_next);
    page.slot_restartFromCail();
    QCOMPARE(page.m_currentIndex, 3);
    QVERIFY(page.m_cards.value(3)->isChecked());
    page.slot_restart();
    QCOMPARE(page.m_currentIndex, 1);
    QCOMPARE(next.count(), 2);
    QVERIFY(page.m_makeStarted);
    QCOMPARE(page.cutStage, 0);

    useMachine("M72");
    page.cutStage = 6;
    page.slot_makeUnloadPlate();
    QCOMPARE(page.cutStage, 0);
    QCOMPARE(page.front->calls.last(), QStringLiteral("ejectNow"));
    QCOMPARE(page.m_cards.value(1)->getCurSelectMater().id, -1);

    // Without card 1, restart ejects and stops.
    useMachine("M74");
    page.m_cards.remove(1);
    page.front->take();
    page.slot_restart();
    QCOMPARE(page.front->calls, QStringList{"exec 3"});
    QCOMPARE(next.count(), 2);
}

void TestCutJobRun::cancelAndUnloadPrepareTheMatAgain()
{
    useMachine("M74");
    JobPage page;
    addCard(page, 1);
    page.m_currentIndex = 1;
    MATER_INFO material;
    material.id = 9;
    page.m_curMater = material;
    // A cancel finished at the machine: the box goes, the mat's job is
    // prepared again (the material is applied anew).
    page.showOnFrame();
    page.slot_errorK8(QStringLiteral("X_Motor"));
    QPointer<MakeWarningWidgetK7> box = page.warning();
    QVERIFY(box);
    page.messages.clear();
    emit Jxen::DeviceManager::instance().sig_cancelFinish();
    QTRY_VERIFY(!box);
    QCOMPARE(page.messages.count(QStringLiteral("materPbClickedCheckSuccess:")), 1);
    QCOMPARE(page.m_curMater.id, 9);

    // Unload from the web page: the panel comes back and the material is
    // applied again.
    page.cutDataReady = true;
    page.m_materSetFrame->setEnabled(false);
    page.messages.clear();
    page.slot_makeUnload();
    QVERIFY(!page.cutDataReady);
    QVERIFY(page.m_materSetFrame->isEnabled());
    QCOMPARE(page.messages.count(QStringLiteral("materPbClickedCheckSuccess:")), 1);
}

// Unload once a mat of several is done: the done mat only comes out (the
// machine's report moves the job on); its job is never prepared again.
void TestCutJobRun::unloadAfterADoneMatOnlyEjectsIt_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("eject");
    QTest::newRow("K7") << "M72"
                        << "eject";
    QTest::newRow("K8") << "M74"
                        << "exec 3";
}

void TestCutJobRun::unloadAfterADoneMatOnlyEjectsIt()
{
    QFETCH(QString, model);
    QFETCH(QString, eject);
    useMachine(model);
    JobPage page;
    addCard(page, 1);
    addCard(page, 2);
    page.m_currentIndex = 1;
    MATER_INFO material;
    material.id = 9;
    page.m_curMater = material;
    page.cutStage = 6;
    page.allPlatesFinished = false;
    page.front->take();
    page.messages.clear();
    page.slot_makeUnload();
    QCOMPARE(page.front->calls, QStringList{eject});
    QVERIFY(!page.messages.contains(QStringLiteral("materPbClickedCheckSuccess:")));
    QCOMPARE(page.m_currentIndex, 1);  // the next mat follows the machine's report
}

// ---- Packet-stream slots and the mat strip ----

void TestCutJobRun::streamSlotsFollowTheStream()
{
    useMachine("M74");
    JobPage page;
    addCard(page, 1);
    addCard(page, 2);
    page.m_currentIndex = 1;
    QSignalSpy starts(&page, &MakePageWindow::sig_startCut);
    QSignalSpy rates(&page, &MakePageWindow::sig_updateCutCurrRate);
    QSignalSpy tools(&page, &MakePageWindow::sig_switchTool);
    QSignalSpy allDone(&page, &MakePageWindow::sig_cutAllFinish);

    page.slot_startCut(50, true);
    QCOMPARE(starts.count(), 0);
    QCOMPARE(page.startCutTotal, 0);
    page.slot_startCut(50, false);
    QCOMPARE(starts.count(), 1);
    QCOMPARE(starts.last(), QVariantList({50, false}));
    QCOMPARE(page.startCutTotal, 50);
    page.slot_updateCutCurrRate(20, true);
    QCOMPARE(page.cutCurrRate, 20);
    QCOMPARE(rates.last(), QVariantList({20, true}));

    // A file ends with another to follow: the file just cut is dropped and
    // the next tool is announced (pens by colour, then the knife).
    page.penPathMap = {{"#111111", {"a"}}, {"#222222", {"b"}}};
    page.knifePathText = QStringLiteral("k");
    page.slot_finishCut(false, true);
    QCOMPARE(page.penPathMap.size(), 2);
    page.slot_finishCut(false, false);
    QCOMPARE(page.penPathMap.keys(), QStringList{"#222222"});
    QCOMPARE(tools.last(), QVariantList({0, "#222222", "_ct_hb", ""}));
    page.slot_finishCut(false, false);
    QVERIFY(page.penPathMap.isEmpty());
    QCOMPARE(page.knifePathText, QStringLiteral("k"));
    QCOMPARE(tools.last(), QVariantList({1, "", "", ""}));
    page.slot_finishCut(false, false);
    QVERIFY(page.knifePathText.isEmpty());

    // The last file: nothing ends while the rate is below the total.
    page.front->take();
    page.slot_finishCut(true, false);
    QVERIFY(!page.m_cards.value(1)->getFinishCutState());
    QVERIFY(page.front->calls.isEmpty());
    // At the total the mat ends and the next mat becomes current.
    page.slot_updateCutCurrRate(50, false);
    page.cutDataReady = true;
    page.slot_finishCut(true, false);
    QVERIFY(page.m_cards.value(1)->getFinishCutState());
    QVERIFY(!page.cutDataReady);
    QCOMPARE(page.front->take(), QStringList{"exec 3"});
    QVERIFY(page.messages.contains(QStringLiteral("onCutFinish:")));
    QCOMPARE(page.m_currentIndex, 2);
    QCOMPARE(allDone.count(), 0);
    // The second mat ends the job.
    page.slot_finishCut(true, false);
    QCOMPARE(allDone.count(), 1);
    QCOMPARE(page.front->take(), QStringList{"exec 3"});

    // Other families eject instead.
    useMachine("M72");
    page.m_cards.value(1)->setFinishCutState(false);
    page.m_cards.value(2)->setFinishCutState(false);
    page.m_currentIndex = 1;
    page.slot_finishCut(true, false);
    QCOMPARE(page.front->take(), QStringList{"eject"});

    // A warning of the stream is shown unless it is the adapter's own.
    page.showOnFrame();
    page.slot_showWarn(QStringLiteral("jam"), true);
    QVERIFY(!page.m_warnWidget);
    page.slot_showWarn(QStringLiteral("jam"), false);
    QVERIFY(page.m_warnWidget);
    QCOMPARE(page.m_warnWidget->warnContent(), QStringLiteral("jam"));
}

void TestCutJobRun::matStripScrollsWhileDragging()
{
    JobPage page;
    QVERIFY(page.m_cardScrollArea && page.m_dragScrollTimer);
    QScrollBar* bar = page.m_cardScrollArea->verticalScrollBar();
    bar->setRange(0, 30);
    bar->setSingleStep(20);
    bar->setValue(0);
    page.m_dragScrollTimer->start();
    page.m_dragScrollDirection = 1;
    page.scrollDown();
    QCOMPARE(bar->value(), 0);
    page.m_dragScrollDirection = 2;
    page.scrollDown();
    QCOMPARE(bar->value(), 20);
    page.scrollDown();
    QCOMPARE(bar->value(), 30);
    QVERIFY(page.m_dragScrollTimer->isActive());
    page.scrollDown();
    QVERIFY(!page.m_dragScrollTimer->isActive());
    QCOMPARE(bar->value(), 30);
    page.m_dragScrollTimer->start();
    page.m_dragScrollDirection = 0;
    page.scrollDown();
    QCOMPARE(bar->value(), 10);
    page.scrollDown();
    QCOMPARE(bar->value(), 0);
    page.scrollDown();
    QVERIFY(!page.m_dragScrollTimer->isActive());
}

// ---- Checks the web page asks for ----

void TestCutJobRun::afterPrintingChecksTheConnection()
{
    useMachine("M72", true);
    JobPage page;
    page.showOnFrame();
    page.slot_hadPrinted();
    QCOMPARE(page.messages, QStringList{"onK7Connect:"});
    QVERIFY(!page.m_disconnectWarning);

    // Not connected: the disconnect box; its OK asks for the connection.
    useMachine("M72", false);
    page.messages.clear();
    QSignalSpy connectMachine(&page, &MakePageWindow::sig_connectMachine);
    page.slot_hadPrinted();
    QVERIFY(page.messages.isEmpty());
    QPointer<JxWarningWidget> box = page.m_disconnectWarning.data();
    QVERIFY(box);
    QCOMPARE(box->title(), MakePageWindow::tr("cut_DeviceDisconnect"));
    QCOMPARE(box->innerFrame()->width(), 538);
    box->okButton()->click();
    QCOMPARE(connectMachine.count(), 1);
    QVERIFY(!page.m_reconnectRequested);
}

void TestCutJobRun::disconnectAtK7StartOpensTheConnectionDialog()
{
    JobPage page;
    // Not one of the common machines: nothing.
    useMachine("M72", false, "Some other series");
    page.slot_disconnetFromK7MakeStart();
    QVERIFY(!page.disconnectedAtK7Start);
    QVERIFY(page.hostCalls.isEmpty());

    const QString series = commonMachines.value(0);
    QVERIFY(!series.isEmpty());
    useMachine("M72", true, series);
    page.slot_disconnetFromK7MakeStart();
    QVERIFY(page.disconnectedAtK7Start);
    QVERIFY(page.hostCalls.isEmpty());
    useMachine("M72", false, series);
    page.slot_disconnetFromK7MakeStart();
    QCOMPARE(page.hostCalls, QStringList{"connectionView 1 0 1"});
    // The next connect in the execution step clears the mark.
    page.m_makeStarted = true;
    page.slot_connectStateChanged(Common::Instance()->getCurrentDevice(), true);
    QVERIFY(!page.disconnectedAtK7Start);
}

void TestCutJobRun::transferTimeOutDropsTheTransferState()
{
    useMachine("M72");
    JobPage page;
    addCard(page, 1);
    page.m_currentIndex = 1;
    page.showOnFrame();
    page.sendTimer = new QTimer(&page);
    page.sendTimer->start(60000);
    page.sendPacketList = packets("S", 2);
    page.sendPacket = "S0";
    page.sendPacketKey = QStringLiteral("_ct_jc");
    page.knifePacketMap = {{"_ct_jc", packets("J", 2)}};
    page.slot_sendTimerOut();
    QVERIFY(!page.sendTimer->isActive());
    QVERIFY(page.sendPacketList.isEmpty());
    QVERIFY(page.sendPacket.isEmpty());
    QVERIFY(page.sendPacketKey.isEmpty());
    // The queues stay for a later start.
    QCOMPARE(page.knifePacketMap.value("_ct_jc").size(), 2);
    QVERIFY(page.m_warnWidget);
    QCOMPARE(page.m_warnWidget->warnContent(), MakePageWindow::tr("cut_CutFailed"));
    // Both ends report the mat's cut as failed.
    page.slot_failedCut(false);
    int failed = 0;
    for (const std::string& call : testsupport::TrackRecorder::calls()) {
        const QString text = QString::fromStdString(call);
        failed += text.startsWith("trackEvent:PCCutResult") && text.contains("\"is_success\":false");
    }
    QCOMPARE(failed, 2);
}

DORVIK_TEST_MAIN(TestCutJobRun)
#include "tst_cut_job_run.moc"
