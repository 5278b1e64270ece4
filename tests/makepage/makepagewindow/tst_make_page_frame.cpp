// The make page's frame: construction and device connections, the widget
// tree's handlers, placement, the steps between preview and execution, tool
// codes, cut report records and the job's analytics.
#include "TestSupport.h"
#include "TrackRecorder.h"

#include "CatalogueTranslator.h"

#include "CSVGParse/ProjectNodes.h"
#include "Common.h"
#include "CutReportContext.h"
#include "CutTypes.h"
#include "Dll_Dialog.h"
#include "GridPreviewPage.h"
#include "JxCommonDialog.h"
#include "JxConfigManager.h"
#include "JxFlowLayout.h"
#include "JxLogManager.h"
#include "JxTrack.h"
#include "JxWarningWidget.h"
#include "MakeHideElementListFrame.h"
#include "MakeIndicator.h"
#include "PlatePushButton.h"
#include "PropertiesNode.h"
#include "canvasview.h"
#include "device_manager.h"
#include "mat_test_fixtures.h"
#include "Dll_Dialog.h"
#include "MakeExecItem.h"
#include "MakeToolItem.h"
#include "MaterRequests.h"
#include "makepagewindow.h"
#include "makemirrortipframe.h"
#include "matersetwidget.h"
#include "JxPushButton.h"

#include <QButtonGroup>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>

namespace {

class RecordingFront : public MakeDeviceFront {
public:
    QStringList calls;
    void execCommand(int command) override { calls << QStringLiteral("exec %1").arg(command); }
    void clearCache() override {}
    void checkedPlate(float, float, const QString&) override {}
    bool readFeedPaperSwitchState() override
    {
        calls << QStringLiteral("readFeedSwitch");
        return true;
    }
    int linkKind() const override { return 1; }
    QByteArray getFirstPackage(const QString&, int) override { return {}; }
    QByteArray getOtherPackage(const QByteArray&, int) override { return {}; }
    void requestPaperEjection() override { calls << QStringLiteral("eject"); }
    void requestPaperEjectionRightNow() override { calls << QStringLiteral("ejectNow"); }
    void requestReadyFeedPaper(int length) override { calls << QStringLiteral("feed %1").arg(length); }
    void setIsCuttingData(bool cutting) override { calls << QStringLiteral("cuttingData %1").arg(int(cutting)); }
};

class FramePage : public MakePageWindow {
public:
    using MakePageWindow::allPlatesFinished;
    using MakePageWindow::currentToolName;
    using MakePageWindow::cutStage;
    using MakePageWindow::m_addCountButton;
    using MakePageWindow::m_bladePasses;
    using MakePageWindow::m_canvasHBar;
    using MakePageWindow::m_canvasVBar;
    using MakePageWindow::m_canvasView;
    using MakePageWindow::m_cardGroup;
    using MakePageWindow::m_cardLayout;
    using MakePageWindow::m_cards;
    using MakePageWindow::m_copies;
    using MakePageWindow::m_countEdit;
    using MakePageWindow::m_countLabel;
    using MakePageWindow::m_curMater;
    using MakePageWindow::m_currentIndex;
    using MakePageWindow::m_cutEndTime;
    using MakePageWindow::m_cutSeconds;
    using MakePageWindow::m_cutStartTime;
    using MakePageWindow::m_disconnectWarning;
    using MakePageWindow::m_dropIndicator;
    using MakePageWindow::m_gridPage;
    using MakePageWindow::m_hiddenButton;
    using MakePageWindow::m_hideElementList;
    using MakePageWindow::m_isCutting;
    using MakePageWindow::m_knifeSelectList;
    using MakePageWindow::m_lastHBarValue;
    using MakePageWindow::m_lastVBarValue;
    using MakePageWindow::m_makeStarted;
    using MakePageWindow::m_materSetFrame;
    using MakePageWindow::m_nextButton;
    using MakePageWindow::m_nextPending;
    using MakePageWindow::m_penPasses;
    using MakePageWindow::m_plateButtons;
    using MakePageWindow::m_plateCountLabel;
    using MakePageWindow::m_plateData;
    using MakePageWindow::m_plateListView;
    using MakePageWindow::m_scaleButton;
    using MakePageWindow::m_scaleFrame;
    using MakePageWindow::m_subCountButton;
    using MakePageWindow::m_unloadOnReconnect;
    using MakePageWindow::m_viewStack;
    using MakePageWindow::m_warnWidget;
    using MakePageWindow::m_zoomInButton;
    using MakePageWindow::m_zoomOutButton;
    using MakePageWindow::makeItemMap;
    using MakePageWindow::penPathMap;
    std::shared_ptr<RecordingFront> front = std::make_shared<RecordingFront>();
    int applies = 0;
    FramePage() { setDeviceFront(front); }
};

void useMachine(const QString& model, bool connected = true)
{
    Jxen::_Jx_DEVICE_DATA device;
    device.type = model;  // M72: K7, M74: K8, M760: K9
    device.isConnected = connected;
    Common::Instance()->setCurrentDeviceData(device);
}

STRUCT_ELEMENT_DATA element(double wCm, double hCm, const QString& ctype = CutType::Base)
{
    return mattest::rectElement(QRectF(0, 0, wCm, hCm), ctype, QString());
}

// A page with one card per element group on a large "None" mat.
void layOut(FramePage& page, const QMap<int, QList<STRUCT_ELEMENT_DATA>>& groups)
{
    page.m_plateData = mattest::plateOf(QStringLiteral("None"), 30, 30);
    page.setElementDatas(groups, QString(), ProjectJsonInfo());
}

void hideAllElements(MaterSetWidget* card)
{
    QMap<int, ELEMENT_INFO> map = card->getElementInfos();
    for (ELEMENT_INFO& e : map)
        e.isVisible = false;
    card->setElementInfos(map, true, false);
}

JxWarningWidget* openBox(QWidget* parent)
{
    const auto boxes = parent->findChildren<JxWarningWidget*>();
    for (JxWarningWidget* box : boxes)
        if (box->isVisible())
            return box;
    return nullptr;
}

}  // namespace

class TestMakePageFrame : public QObject {
    Q_OBJECT
private slots:
    void init();
    void applicationFilterNeverConsumes();
    void cardGroupChecksAtMostOneCard();
    void widgetTreeHasItsNamesAndSizes();
    void copiesButtonsKeepBounds_data();
    void copiesButtonsKeepBounds();
    void zoomButtonsKeepBounds_data();
    void zoomButtonsKeepBounds();
    void thumbnailMoveReordersCardsAndKeepsCheck_data();
    void thumbnailMoveReordersCardsAndKeepsCheck();
    void freeWidgetsArePlaced();
    void viewsRegisterTheirPageAndShowTheirControls();
    void deviceSignalsReachTheirSlots();
    void overviewButtonAndZoomHover();
    void zoomPillShowsLightOnItsDarkGround();
    void runningJobIsWhatAnEndWouldCutShort_data();
    void runningJobIsWhatAnEndWouldCutShort();
    void gridScrollsItsLastRowClearOfTheStrip_data();
    void gridScrollsItsLastRowClearOfTheStrip();
    void wheelMovesBarAndCanvasWithinEnds();
    void indicatorOrientationFixesSize();
    void initMakeResetsCopiesAndClosesBoxes();
    void nextWaitsForTypedCopies();
    void nextReadsCopiesInTheLanguagesDigits();
    void nextWithoutMachineShowsDisconnectBox();
    void nextRefusesCutTypesPerFamily_data();
    void nextRefusesCutTypesPerFamily();
    void nextRenumbersCardsAndEntersExecution();
    void nextLeavesTheMirrorNoteToItsButton();
    void nextSendsPrintSize_data();
    void nextSendsPrintSize();
    void cancelEjectsOnlyWithMaterialOrCutting_data();
    void cancelEjectsOnlyWithMaterialOrCutting();
    void cancelFromPreviewOnlyLeaves();
    void calibrationAnswers_data();
    void calibrationAnswers();
    void calibrationChoicesHaveRoomInEveryLanguage_data();
    void calibrationChoicesHaveRoomInEveryLanguage();
    void matPanelReadsInTheLanguagesDirection_data();
    void matPanelReadsInTheLanguagesDirection();
    void warnMessageReplacesTextAndEjectsOnOk();
    void toolCodes_data();
    void toolCodes();
    void mountedToolMustBeFirstToolOfJob();
    void requestCodesAndCutTextFrame();
    void materialReportRecordsFirstTool();
    void deviceReportRecordsTheCurrentMachine();
    void machineErrorsPerFamily_data();
    void machineErrorsPerFamily();
    void analyticsTables();
    void cutResultCarriesPressuresDurationAndBlade();
    void cutSuccessAndResources();
    void connectionViewClosedDuringAJob_data();
    void connectionViewClosedDuringAJob();
    void selectToolsListsTheJobsTool_data();
    void selectToolsListsTheJobsTool();
    void selectToolsHandsTheChoiceToThePanels();
};

void TestMakePageFrame::init()
{
    useMachine(QStringLiteral("other"));
    Common::Instance()->setGuide(false);
    Common::Instance()->setMetric(false);
    CutReportContext::clear();
    testsupport::TrackRecorder::clear();
}

void TestMakePageFrame::applicationFilterNeverConsumes()
{
    FramePage page;
    QPushButton other;
    QSignalSpy clicked(&other, &QPushButton::clicked);
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    // A release outside the page ends a card drag and still reaches the button.
    page.m_dropIndicator->show();
    QTest::mouseClick(&other, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    QVERIFY(!page.m_dropIndicator->isVisible());
}

void TestMakePageFrame::cardGroupChecksAtMostOneCard()
{
    FramePage page;
    layOut(page, {{2, {element(5, 5)}}, {3, {element(5, 5, CutType::Ripple)}}});
    QCOMPARE(page.m_cards.size(), 2);
    MaterSetWidget* first = page.m_cards.value(1);
    MaterSetWidget* second = page.m_cards.value(2);
    first->setChecked(true);
    second->setChecked(true);
    QVERIFY(!first->isChecked());
    QVERIFY(second->isChecked());
    second->setChecked(false);
    QVERIFY(!first->isChecked() && !second->isChecked());
}

void TestMakePageFrame::widgetTreeHasItsNamesAndSizes()
{
    FramePage page;
    QCOMPARE(page.m_materSetFrame->objectName(), QStringLiteral("MAKE_MATER_SET_FRME"));
    QCOMPARE(page.m_materSetFrame->width(), 330);
    QCOMPARE(page.m_countEdit->objectName(), QStringLiteral("MAKE_COUNT_LE"));
    QCOMPARE(page.m_countEdit->size(), QSize(36, 24));
    int pos = 0;
    QString text = QStringLiteral("-12");
    QCOMPARE(page.m_countEdit->validator()->validate(text, pos), QValidator::Acceptable);
    text = QStringLiteral("1a");
    QCOMPARE(page.m_countEdit->validator()->validate(text, pos), QValidator::Invalid);
    QCOMPARE(page.m_nextButton->objectName(), QStringLiteral("MAKE_OK_PB"));
    QCOMPARE(page.m_nextButton->height(), 40);
    QVERIFY(page.m_nextButton->minimumWidth() >= 112);
    QCOMPARE(page.m_hiddenButton->objectName(), QStringLiteral("MAKE_SCALE_PB"));
    QCOMPARE(page.m_hiddenButton->text(), QWidget::tr("cut_Hidden") + QStringLiteral(" 0"));
    QCOMPARE(page.m_cardLayout->spacing(), 26);
    QCOMPARE(page.m_cardLayout->contentsMargins(), QMargins(28, 1, 24, 24));
    QCOMPARE(page.m_cardLayout->parentWidget()->width(), 400);
    QCOMPARE(page.m_dropIndicator->size(), QSize(280, 18));
    QVERIFY(!page.m_subCountButton->isEnabled());
    QCOMPARE(page.m_viewStack->count(), 2);
    // The copies buttons and the hidden-elements button show their pictures.
    for (QPushButton* b : {page.m_subCountButton, page.m_addCountButton, page.m_hiddenButton})
        QVERIFY2(!b->icon().pixmap(b->iconSize()).isNull(), qPrintable(b->objectName()));
}

void TestMakePageFrame::copiesButtonsKeepBounds_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("plus");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("minusEnabled");
    QTest::addColumn<bool>("plusEnabled");
    QTest::newRow("2 minus") << "2" << false << "1" << false << true;
    QTest::newRow("3 minus") << "3" << false << "2" << true << true;
    QTest::newRow("empty minus") << "" << false << "1" << false << true;
    QTest::newRow("460 plus") << "460" << true << "461" << true << true;
    QTest::newRow("461 plus") << "461" << true << "462" << true << false;
    QTest::newRow("empty plus") << "" << true << "1" << true << true;
}

void TestMakePageFrame::copiesButtonsKeepBounds()
{
    QFETCH(QString, start);
    QFETCH(bool, plus);
    QFETCH(QString, result);
    QFETCH(bool, minusEnabled);
    QFETCH(bool, plusEnabled);
    FramePage page;
    QSignalSpy loading(&page, &MakePageWindow::sig_showLoading);
    page.m_countEdit->setText(start);
    (plus ? page.m_addCountButton : page.m_subCountButton)->setEnabled(true);
    (plus ? page.m_addCountButton : page.m_subCountButton)->click();
    QCOMPARE(page.m_countEdit->text(), result);
    QCOMPARE(page.m_subCountButton->isEnabled(), minusEnabled);
    QCOMPARE(page.m_addCountButton->isEnabled(), plusEnabled);
    // The change was applied once (a new layout starts unless it stays 1).
    QCOMPARE(loading.count(), result == QLatin1String("1") ? 0 : 1);
    // Finishing the edit afterwards does not apply again.
    emit page.m_countEdit->editingFinished();
    QCOMPARE(loading.count(), result == QLatin1String("1") ? 0 : 1);
}

void TestMakePageFrame::zoomButtonsKeepBounds_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("in");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("outEnabled");
    QTest::addColumn<bool>("inEnabled");
    QTest::newRow("40 out") << 40 << false << 30 << false << true;
    QTest::newRow("100 out") << 100 << false << 90 << true << true;
    QTest::newRow("590 in") << 590 << true << 600 << true << false;
}

void TestMakePageFrame::zoomButtonsKeepBounds()
{
    QFETCH(int, start);
    QFETCH(bool, in);
    QFETCH(int, result);
    QFETCH(bool, outEnabled);
    QFETCH(bool, inEnabled);
    FramePage page;
    // The canvas reports its zoom: the read-out and both buttons follow.
    emit page.findChild<CanvasView*>()->sig_canvasScale(start);
    QCOMPARE(page.m_scaleButton->text(), QStringLiteral("%1%").arg(start));
    (in ? page.m_zoomInButton : page.m_zoomOutButton)->click();
    QCOMPARE(page.m_scaleButton->property("scale").toInt(), result);
    QCOMPARE(page.m_scaleButton->text(), QStringLiteral("%1%").arg(result));
    QCOMPARE(page.m_zoomOutButton->isEnabled(), outEnabled);
    QCOMPARE(page.m_zoomInButton->isEnabled(), inEnabled);
}

void TestMakePageFrame::thumbnailMoveReordersCardsAndKeepsCheck_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("position");
    QTest::addColumn<QList<int>>("order");  // the former numbers in the new order
    QTest::addColumn<int>("current");
    QTest::newRow("3 to place 0") << 3 << 0 << QList<int>{3, 1, 2} << 1;
    QTest::newRow("1 to place 2") << 1 << 2 << QList<int>{2, 3, 1} << 3;
}

void TestMakePageFrame::thumbnailMoveReordersCardsAndKeepsCheck()
{
    QFETCH(int, from);
    QFETCH(int, position);
    QFETCH(QList<int>, order);
    QFETCH(int, current);
    FramePage page;
    layOut(page, {{2, {element(5, 5)}}});
    page.m_plateData = mattest::plateOf(QStringLiteral("None"), 30, 30);
    // Three cards, told apart by their original numbers.
    layOut(page,
           {{1, {element(5, 5, CutType::PrintCut)}}, {2, {element(5, 5)}}, {3, {element(5, 5, CutType::Ripple)}}});
    QCOMPARE(page.m_cards.size(), 3);
    QMap<MaterSetWidget*, int> before;
    for (auto it = page.m_cards.cbegin(); it != page.m_cards.cend(); ++it)
        before.insert(it.value(), it.key());
    MaterSetWidget* moved = page.m_cards.value(from);
    moved->setChecked(true);
    page.m_dropIndicator->show();
    page.slot_thumbnailMoved(position, from);
    QList<int> got;
    for (auto it = page.m_cards.cbegin(); it != page.m_cards.cend(); ++it) {
        got << before.value(it.value());
        QCOMPARE(it.value()->getIndex(), it.key());
    }
    QCOMPARE(got, order);
    QVERIFY(moved->isChecked());
    QCOMPARE(page.m_currentIndex, current);
    QVERIFY(!page.m_dropIndicator->isVisible());
    QCOMPARE(page.m_cardLayout->indexOf(moved), position);
}

// The execution view resets the job counters and hides the preview
// controls; the preview view shows them, checks only the current card (none
// while the thumbnail grid is shown) and, in the beginner guide, points at
// the next-step button once the page is laid out.
void TestMakePageFrame::viewsRegisterTheirPageAndShowTheirControls()
{
    FramePage page;
    layOut(page, {{2, {element(5, 5)}}, {3, {element(5, 5, CutType::Ripple)}}});
    QCOMPARE(page.m_cards.size(), 2);
    page.resize(1000, 700);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    const auto pageCode = [] {
        const sensors_analytics::PropertiesNode common = testsupport::TrackRecorder::superProperties();
        return std::get<std::string>(common.value("page_code")) + "/" + std::get<std::string>(common.value("page_name"))
               + "/" + std::get<std::string>(common.value("$title"));
    };

    page.m_cutSeconds = 9;
    page.m_penPasses = 2;
    page.m_bladePasses = 3;
    page.resizeMakeView(false);
    QCOMPARE(pageCode(), std::string("dorpc00018/cut_execute/制作执行页"));
    QCOMPARE(page.m_cutSeconds + page.m_penPasses + page.m_bladePasses, 0);
    QVERIFY(page.m_nextButton->isHidden());
    QVERIFY(page.m_hiddenButton->isHidden());
    QVERIFY(page.m_scaleFrame->isHidden());

    Common::Instance()->setGuide(true);
    QSignalSpy focus(&page, &MakePageWindow::sig_guideFocus);
    page.m_currentIndex = 2;
    page.m_viewStack->setCurrentIndex(0);  // the canvas, not the grid
    page.resizeMakeView(true);
    QCOMPARE(pageCode(), std::string("dorpc00017/cut_preview/制作预览页"));
    QVERIFY(!page.m_nextButton->isHidden());
    QVERIFY(!page.m_scaleFrame->isHidden());
    QVERIFY(page.m_countLabel->isHidden());
    QVERIFY(!page.m_cards.value(1)->getSelectState());
    QVERIFY(page.m_cards.value(2)->getSelectState());
    QCOMPARE(focus.count(), 0);  // the guide waits for the layout
    QVERIFY(testsupport::waitForSignal(focus, focus.count() + 1));
    QCOMPARE(focus.count(), 1);
    QCOMPARE(focus.at(0).at(0).toRect(), page.getNextStepRect());
    QCOMPARE(focus.at(0).at(1).toInt(), 4);
    QCOMPARE(focus.at(0).at(2).toString(), QWidget::tr("cut_confirmmat_click"));

    Common::Instance()->setGuide(false);
    page.m_viewStack->setCurrentIndex(1);
    page.resizeMakeView(true);
    QVERIFY(!page.m_cards.value(1)->getSelectState());
    QVERIFY(!page.m_cards.value(2)->getSelectState());
}

// Every device manager signal of the page's table is connected to its slot
// (disconnecting succeeds only for an existing connection).
void TestMakePageFrame::deviceSignalsReachTheirSlots()
{
    FramePage page;
    auto* dm = &Jxen::DeviceManager::instance();
    using D = Jxen::DeviceManager;
    using P = MakePageWindow;
    QVERIFY(QObject::disconnect(dm, &D::sig_readyPaperSuccess, &page, &P::slot_readyPaperSuccess));
    QVERIFY(QObject::disconnect(dm, &D::sig_requestReadyCutSuccess, &page, &P::slot_requestReadyCutSuccess));
    QVERIFY(QObject::disconnect(dm, &D::sig_requestPaperEjectionRightNowSuccess, &page,
                                &P::slot_requestPaperEjectionRightNowSuccess));
    QVERIFY(QObject::disconnect(dm, &D::sig_requestPaperEjectionSuccess, &page, &P::slot_requestPaperEjectionSuccess));
    QVERIFY(QObject::disconnect(dm, &D::sig_responseStartCut, &page, &P::slot_responseStartCut));
    QVERIFY(QObject::disconnect(dm, &D::sig_checkCuttingHead, &page, &P::slot_checkCuttingHead));
    QVERIFY(QObject::disconnect(dm, &D::sig_setCuttingToolTypeSuccess, &page, &P::slot_setCuttingToolTypeSuccess));
    QVERIFY(
        QObject::disconnect(dm, &D::sig_setCuttingToolPressureSuccess, &page, &P::slot_setCuttingToolPressureSuccess));
    QVERIFY(QObject::disconnect(dm, &D::sig_feedPaperSwitchStatus, &page, &P::slot_feedPaperSwitchStatus));
    QVERIFY(QObject::disconnect(dm, &D::sig_sendCuttingDataSuccess, &page, &P::slot_sendCuttingDataSuccess));
    QVERIFY(QObject::disconnect(dm, &D::sig_cuttingStatus, &page, &P::slot_cuttingStatus));
    QVERIFY(QObject::disconnect(dm, &D::sig_setCuttingHeadSuccess, &page, &P::slot_setCuttingHeadSuccess));
    QVERIFY(QObject::disconnect(dm, &D::sig_feedPaperStatus, &page, &P::slot_feedPaperStatus));
    QVERIFY(QObject::disconnect(dm, &D::sig_updateCutCurrRate, &page, &P::slot_updateCutCurrRateK7));
    QVERIFY(QObject::disconnect(dm, &D::sig_updateCutCurrRateK8, &page, &P::slot_updateCutCurrRateK8));
    QVERIFY(QObject::disconnect(dm, &D::sig_continueCutWhenReconnect, &page, &P::slot_continueCutWhenReconnect));
    QVERIFY(QObject::disconnect(dm, &D::sig_materialChecking, &page, &P::slot_materialChecking));
    QVERIFY(QObject::disconnect(dm, &D::sig_pauseCutting, &page, &P::slot_pauseCutting));
    QVERIFY(QObject::disconnect(dm, &D::sig_continueCutting, &page, &P::slot_continueCutting));
    QVERIFY(QObject::disconnect(dm, &D::sig_reSendCuttData, &page, &P::slot_reSendCuttData));
    QVERIFY(QObject::disconnect(dm, &D::sig_scanSuccess, &page, &P::slot_scanSuccess));
    QVERIFY(QObject::disconnect(dm, &D::sig_error, &page, &P::slot_errorK8));
    QVERIFY(QObject::disconnect(dm, &D::sig_cancelFinish, &page, &P::slot_cancelFinish));
    QVERIFY(QObject::disconnect(dm, &D::sig_unloadFinish, &page, &P::slot_uploadFinish));
    QVERIFY(QObject::disconnect(&JxLogManager::Instance(), &JxLogManager::PCPerformanceCutLog, &page,
                                &P::PCPerformanceCutLogWithLog));
    // Connected once each: nothing is left to disconnect.
    QVERIFY(!QObject::disconnect(dm, &D::sig_readyPaperSuccess, &page, &P::slot_readyPaperSuccess));
    QVERIFY(!QObject::disconnect(dm, &D::sig_unloadFinish, &page, &P::slot_uploadFinish));
}

// The strip's overview button turns to the thumbnail grid with nothing
// chosen; the zoom frame's buttons follow the pointer through "hover".
// The zoom pill floats over the mat on its half-black ground, restored and
// maximised alike: the figure "100%" is white and both zoom buttons show
// their light pictures (with the application's style sheet, as the program
// runs).
void TestMakePageFrame::zoomPillShowsLightOnItsDarkGround()
{
    QFile sheet(testsupport::sourcePath(QStringLiteral("resources/ui_style/cut.qss")));
    QVERIFY(sheet.open(QIODevice::ReadOnly));
    qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
    const auto plain = qScopeGuard([] { qApp->setStyleSheet(QString()); });
    FramePage page;
    layOut(page, {{2, {element(5, 5)}}});
    for (const QSize size : {QSize(1000, 700), QSize(1900, 1000)}) {
        page.resize(size);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.m_viewStack->setCurrentIndex(0);
        page.m_scaleFrame->show();
        page.placeScaleFrame();
        page.m_scaleFrame->raise();
        const QImage shot = page.grab().toImage();
        // The lightest pixel inside each of the pill's three buttons.
        for (QPushButton* button : {page.m_zoomOutButton, page.m_scaleButton, page.m_zoomInButton}) {
            const QRect area(button->mapTo(&page, QPoint(0, 0)), button->size());
            int lightest = 0;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    lightest = qMax(lightest, qGray(shot.pixel(x, y)));
            QVERIFY2(lightest > 230, qPrintable(QStringLiteral("%1 at %2 x %3: lightest grey %4")
                                                    .arg(button->objectName())
                                                    .arg(size.width())
                                                    .arg(size.height())
                                                    .arg(lightest)));
        }
    }
}

// The job the window's close asks about: in the execution step, with a mat
// in the machine (a material chosen, cutting) or the job partway through
// its mats; not before the step, not with every mat cut, not at a mat
// waiting for its material while none of the job is cut.
void TestMakePageFrame::runningJobIsWhatAnEndWouldCutShort_data()
{
    QTest::addColumn<bool>("started");
    QTest::addColumn<int>("stage");
    QTest::addColumn<bool>("material");  // on the current card
    QTest::addColumn<int>("cut");        // of the two mats
    QTest::addColumn<bool>("running");
    QTest::newRow("mat editing") << false << 0 << true << 0 << false;
    QTest::newRow("execution step, nothing chosen") << true << 0 << false << 0 << false;
    QTest::newRow("a material chosen") << true << 0 << true << 0 << true;
    QTest::newRow("cutting") << true << 3 << true << 0 << true;
    QTest::newRow("one of two mats cut") << true << 0 << false << 1 << true;
    QTest::newRow("both mats cut") << true << 7 << false << 2 << false;
}

void TestMakePageFrame::runningJobIsWhatAnEndWouldCutShort()
{
    QFETCH(bool, started);
    QFETCH(int, stage);
    QFETCH(bool, material);
    QFETCH(int, cut);
    QFETCH(bool, running);
    FramePage page;
    layOut(page, {{2, {element(5, 5)}}, {3, {element(5, 5, CutType::Ripple)}}});
    QCOMPARE(page.m_cards.size(), 2);
    page.m_makeStarted = started;
    page.cutStage = stage;
    page.m_currentIndex = 1;
    MATER_INFO chosen;
    chosen.id = material ? 7 : -1;
    page.m_cards.value(1)->setCurSelectMater(chosen);
    for (int mat = 1; mat <= cut; ++mat)
        page.m_cards.value(mat)->setFinishCutState(true);
    page.allPlatesFinished = cut == 2;
    const MakePageWindow::RunningJob job = page.runningJob();
    QCOMPARE(job.running, running);
    QCOMPARE(job.mats, 2);
    QCOMPARE(job.cutMats, cut);
}

void TestMakePageFrame::overviewButtonAndZoomHover()
{
    FramePage page;
    layOut(page, {{2, {element(5, 5)}}, {3, {element(5, 5, CutType::Ripple)}}});
    page.resize(1000, 700);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.m_cards.value(1)->setChecked(true);
    page.m_cards.value(1)->setCheckState(true);
    page.m_gridPage->setCurIndex(1);
    page.m_viewStack->setCurrentIndex(0);
    page.m_scaleFrame->show();
    page.m_hiddenButton->show();
    PlatePushButton* overview = nullptr;
    const auto stripButtons = page.findChildren<PlatePushButton*>(QStringLiteral("MAKE_PLATE_PB_SECOND"));
    for (PlatePushButton* b : stripButtons)
        if (!page.m_plateButtons.values().contains(b))
            overview = b;
    QVERIFY(overview);
    overview->click();
    QCOMPARE(page.m_viewStack->currentIndex(), 1);
    QVERIFY(page.m_scaleFrame->isHidden());
    QVERIFY(page.m_hiddenButton->isHidden());
    for (MaterSetWidget* card : qAsConst(page.m_cards))
        QVERIFY(!card->isChecked() && !card->getSelectState());
    const auto thumbnails = page.m_gridPage->plateButtons();
    QCOMPARE(thumbnails.size(), 2);
    for (PlatePushButton* thumbnail : thumbnails)
        QVERIFY(!thumbnail->isChecked());

    const auto zoomButtons = page.m_scaleFrame->findChildren<QPushButton*>();
    QCOMPARE(zoomButtons.size(), 3);
    for (QEvent::Type type : {QEvent::Enter, QEvent::Leave}) {
        QEvent event(type);
        QApplication::sendEvent(page.m_scaleFrame, &event);
        for (QPushButton* button : zoomButtons)
            QCOMPARE(button->property("hover").toBool(), type == QEvent::Enter);
    }
}

void TestMakePageFrame::gridScrollsItsLastRowClearOfTheStrip_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("mats");
    QTest::addColumn<QSize>("size");
    QTest::newRow("K7, nine mats, restored window") << "M72" << 9 << QSize(937, 593);
    QTest::newRow("K7, 35 mats, maximised") << "M72" << 35 << QSize(1920, 1017);
    QTest::newRow("K9, twelve mats, restored window") << "M760" << 12 << QSize(937, 593);
}

// The overview of all mats, scrolled to its end with the wheel as a user
// does: every mat's thumbnail, the last one too, can be brought fully into
// view above the strip of mat thumbnails and the Next button that float
// over the grid.
void TestMakePageFrame::gridScrollsItsLastRowClearOfTheStrip()
{
    QFETCH(QString, model);
    QFETCH(int, mats);
    QFETCH(QSize, size);
    useMachine(model);
    FramePage page;
    // One mat per colour.
    QList<STRUCT_ELEMENT_DATA> shapes;
    for (int n = 0; n < mats; ++n) {
        STRUCT_ELEMENT_DATA shape = element(5, 5, CutType::Ripple);
        shape.attrs.insert(QStringLiteral("fill"), QColor::fromHsv(n * 360 / mats, 200, 200).name());
        shapes << shape;
    }
    layOut(page, {{3, shapes}});
    page.resize(size);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    PlatePushButton* overview = nullptr;
    for (PlatePushButton* b : page.findChildren<PlatePushButton*>(QStringLiteral("MAKE_PLATE_PB_SECOND")))
        if (!page.m_plateButtons.values().contains(b))
            overview = b;
    QVERIFY(overview);
    QTest::mouseClick(overview, Qt::LeftButton);
    QCOMPARE(page.m_viewStack->currentIndex(), 1);
    QVERIFY(page.m_plateListView->isVisible());
    const QList<PlatePushButton*> thumbnails = page.m_gridPage->orderedButtons();
    QCOMPARE(thumbnails.size(), mats);
    QScrollArea* area = page.m_gridPage->scrollArea();
    QScrollBar* bar = area->verticalScrollBar();
    QTRY_VERIFY(bar->maximum() > 0);
    const QPoint inGrid = area->viewport()->rect().center();
    for (int turn = 0; turn < 200 && bar->value() < bar->maximum(); ++turn) {
        QWheelEvent wheel(inGrid, area->viewport()->mapToGlobal(inGrid), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(area->viewport(), &wheel);
    }
    QCOMPARE(bar->value(), bar->maximum());
    const QRect strip = page.m_plateListView->geometry();
    const QRect next = page.m_nextButton->geometry();
    const QRect view(area->viewport()->mapTo(&page, QPoint(0, 0)), area->viewport()->size());
    PlatePushButton* last = thumbnails.last();
    const QRect shown(last->mapTo(&page, QPoint(0, 0)), last->size());
    QVERIFY2(view.contains(shown), qPrintable(QStringLiteral("thumbnail %1,%2 %3x%4 outside the grid's view")
                                                  .arg(shown.x())
                                                  .arg(shown.y())
                                                  .arg(shown.width())
                                                  .arg(shown.height())));
    QVERIFY2(!shown.intersects(strip),
             qPrintable(QStringLiteral("the last thumbnail reaches %1, the strip starts at %2")
                            .arg(shown.bottom())
                            .arg(strip.top())));
    QVERIFY(!shown.intersects(next));
}

void TestMakePageFrame::freeWidgetsArePlaced()
{
    FramePage page;
    page.resize(1000, 700);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QCOMPARE(page.m_scaleFrame->pos(), QPoint(330 + 20, 700 - page.m_scaleFrame->height() - 20));
    page.m_hiddenButton->show();
    page.placeScaleFrame();
    page.resize(1000, 701);
    QTRY_COMPARE(page.m_hiddenButton->x(), 330 + 121 + 36);
    QCOMPARE(page.m_hiddenButton->y(), 701 - 40 - 20);
    QCOMPARE(page.m_nextButton->geometry().right() + 1, 1000 - 20);
    QCOMPARE(page.m_nextButton->geometry().bottom() + 1, 701 - 20);
    // The hidden list sits on its button and slides left only as needed.
    page.m_hideElementList->setFixedWidth(300);
    page.m_hiddenButton->move(800, 600);
    page.placeHideElementList();
    QCOMPARE(page.m_hideElementList->x(), 700);
    page.m_hiddenButton->move(600, 600);
    page.placeHideElementList();
    QCOMPARE(page.m_hideElementList->x(), 600);
    QCOMPARE(page.m_hideElementList->geometry().bottom() + 1, 600);
    // Next in frame coordinates, grown by 5 on each side.
    QWidget frame;
    page.setParent(&frame);
    page.move(40, 30);
    page.setPopupFrame(&frame);
    const QRect next = page.m_nextButton->geometry();
    QCOMPARE(page.getNextStepRect(), next.translated(40, 30).adjusted(-5, -5, 5, 5));
    page.setParent(nullptr);
}

void TestMakePageFrame::wheelMovesBarAndCanvasWithinEnds()
{
    FramePage page;
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.slot_canvasScrollRange(0, 100);
    QVERIFY(page.m_canvasVBar->isVisibleTo(&page));
    page.m_canvasVBar->setValue(90);
    page.m_lastVBarValue = 90;
    const auto top = [&page] { return page.m_canvasView->getScrollRect().y(); };
    double before = top();
    page.slot_canvasWheel(30);  // only 10 are left before the end
    QCOMPARE(page.m_canvasVBar->value(), 100);
    QCOMPARE(page.m_lastVBarValue, 100);
    QCOMPARE(top(), before - 10);
    before = top();
    page.slot_canvasWheel(30);
    QCOMPARE(page.m_canvasVBar->value(), 100);
    QCOMPARE(top(), before);
    // The bars' own moves pan the canvas by the change only.
    page.slot_canvasVBarValueChanged(60);
    QCOMPARE(page.m_lastVBarValue, 60);
    QCOMPARE(top(), before + 40);
    const double left = page.m_canvasView->getScrollRect().x();
    page.m_lastHBarValue = 20;
    page.slot_canvasHBarValueChanged(50);
    QCOMPARE(page.m_lastHBarValue, 50);
    QCOMPARE(page.m_canvasView->getScrollRect().x(), left - 30);
}

void TestMakePageFrame::indicatorOrientationFixesSize()
{
    MakeIndicator marker;
    QCOMPARE(marker.size(), QSize(280, 18));
    marker.setType(true);
    QCOMPARE(marker.size(), QSize(18, 184));
    QImage image(marker.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    marker.render(&image);
    // The arrow head fills the bottom edge's centre in the marker colour.
    QCOMPARE(image.pixelColor(9, 180).name(), QStringLiteral("#2cd2db"));
    QVERIFY(image.pixelColor(1, 2).name() != QStringLiteral("#2cd2db"));
    marker.setType(false);
    QCOMPARE(marker.size(), QSize(280, 18));
}

void TestMakePageFrame::initMakeResetsCopiesAndClosesBoxes()
{
    FramePage page;
    QWidget frame;
    frame.resize(800, 600);
    page.setPopupFrame(&frame);
    frame.show();
    page.show();
    layOut(page, {{2, {element(5, 5)}}});
    page.m_countEdit->setText(QStringLiteral("5"));
    page.m_copies = 5;
    page.m_subCountButton->setEnabled(true);
    page.showWarnMessage(QStringLiteral("jam"));
    QPointer<MakeWarningWidget> box = page.m_warnWidget.data();
    QVERIFY(box);
    page.initMake();
    QTRY_VERIFY(!box);
    QCOMPARE(page.m_countEdit->text(), QStringLiteral("1"));
    QCOMPARE(page.m_copies, 1);
    QVERIFY(!page.m_subCountButton->isEnabled());
    QVERIFY(page.m_addCountButton->isEnabled());
    QVERIFY(page.m_cards.isEmpty());
    QCOMPARE(page.m_currentIndex, -1);
    QVERIFY(!page.m_hiddenButton->isVisible());
}

void TestMakePageFrame::nextWaitsForTypedCopies()
{
    FramePage page;
    page.show();
    layOut(page, {{2, {element(2, 2)}}});
    page.m_countEdit->setText(QStringLiteral("3"));
    page.slot_next();
    QVERIFY(page.m_nextPending);
    QVERIFY(!page.m_makeStarted);
    QVERIFY(page.front->calls.isEmpty());
}

// In the language's digits the copies field holds Next only while it shows
// other copies than the mats were laid out for.
void TestMakePageFrame::nextReadsCopiesInTheLanguagesDigits()
{
    QLocale::setDefault(QLocale(QStringLiteral("ar_EG")));
    const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); });
    {
        FramePage page;
        page.show();
        layOut(page, {{2, {element(2, 2)}}});
        page.m_countEdit->setText(QStringLiteral("٣"));
        page.slot_next();
        QVERIFY(page.m_nextPending);
        QVERIFY(!page.m_makeStarted);
    }
    FramePage page;
    page.show();
    layOut(page, {{2, {element(2, 2)}}});
    QCOMPARE(page.m_countEdit->text(), QStringLiteral("١"));
    page.slot_next();
    QVERIFY(page.m_makeStarted);
}

void TestMakePageFrame::nextWithoutMachineShowsDisconnectBox()
{
    useMachine(QStringLiteral("M760"), false);
    FramePage page;
    QWidget frame;
    frame.resize(800, 600);
    page.setPopupFrame(&frame);
    layOut(page, {{2, {element(2, 2)}}});
    QSignalSpy connectMachine(&page, &MakePageWindow::sig_connectMachine);
    page.slot_next();
    QVERIFY(page.m_nextPending);
    QVERIFY(!page.m_makeStarted);
    QVERIFY(page.m_disconnectWarning);
    QCOMPARE(page.m_disconnectWarning->warnContent(), QWidget::tr("cut_machine_disconnected"));
    // A refused Next leaves the device manager's cut-data flag alone.
    QVERIFY(!page.front->calls.contains(QStringLiteral("cuttingData 1")));
    page.m_disconnectWarning->okButton()->click();
    QCOMPARE(connectMachine.count(), 1);
}

void TestMakePageFrame::nextRefusesCutTypesPerFamily_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("cutType");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("prepare");
    QTest::newRow("K9 ripple") << "M760" << QString(CutType::Ripple) << true << "";
    QTest::newRow("K7 ripple") << "M72" << QString(CutType::Ripple) << false << "readFeedSwitch";
    QTest::newRow("K7 scoring") << "M72" << QStringLiteral("_ct_kh") << true << "";
    QTest::newRow("K8 scoring") << "M74" << QStringLiteral("_ct_kh") << false << "exec 3";
    QTest::newRow("K8 foil") << "M74" << QStringLiteral("_ct_bzy") << false << "exec 3";
}

void TestMakePageFrame::nextRefusesCutTypesPerFamily()
{
    QFETCH(QString, model);
    QFETCH(QString, cutType);
    QFETCH(bool, refused);
    QFETCH(QString, prepare);
    useMachine(model);
    FramePage page;
    QWidget frame;
    frame.resize(800, 600);
    page.setPopupFrame(&frame);
    layOut(page, {{2, {element(2, 2, cutType)}}});
    page.slot_next();
    JxWarningWidget* box = openBox(&frame);
    if (refused) {
        QVERIFY(box || !frame.findChildren<JxWarningWidget*>().isEmpty());
        box = frame.findChildren<JxWarningWidget*>().value(0);
        QCOMPARE(box->title(), QWidget::tr("cut_machine_notcompatible"));
        QVERIFY(!box->cancelButton()->isVisibleTo(box));
        QVERIFY(!page.m_makeStarted);
        QVERIFY(page.front->calls.isEmpty());
        QVERIFY(page.m_nextButton->isVisibleTo(&page));
    } else {
        QVERIFY(frame.findChildren<JxWarningWidget*>().isEmpty());
        QVERIFY(page.m_makeStarted);
        QCOMPARE(page.front->calls, QStringList({"cuttingData 1", prepare}));
    }
}

void TestMakePageFrame::nextRenumbersCardsAndEntersExecution()
{
    FramePage page;
    QSignalSpy next(&page, &MakePageWindow::sig_next);
    layOut(page,
           {{1, {element(2, 2, CutType::PrintCut)}}, {2, {element(2, 2)}}, {3, {element(2, 2, CutType::Ripple)}}});
    QCOMPARE(page.m_cards.size(), 3);
    MaterSetWidget* first = page.m_cards.value(1);
    MaterSetWidget* hidden = page.m_cards.value(2);
    MaterSetWidget* current = page.m_cards.value(3);
    // The first card empty, the second with all elements hidden, the third current.
    first->setElementInfos({}, true, false);
    hideAllElements(hidden);
    page.m_currentIndex = 3;
    page.slot_next();
    QVERIFY(page.m_makeStarted);
    QCOMPARE(page.m_cards.size(), 2);
    QCOMPARE(page.m_cards.value(1), hidden);
    QCOMPARE(page.m_cards.value(2), current);
    QCOMPARE(page.m_currentIndex, 2);
    QVERIFY(hidden->isHidden());
    QVERIFY(!hidden->isChecked());
    QCOMPARE(current->getIndex(), 2);
    QVERIFY(current->isChecked());
    QCOMPARE(page.m_plateCountLabel->text(), QStringLiteral("1"));
    QCOMPARE(next.count(), 1);
    QVERIFY(!page.m_nextButton->isVisibleTo(&page));
    QVERIFY(!page.m_countEdit->isVisibleTo(&page));
    QVERIFY(page.m_countLabel->isVisibleTo(&page));
    QTRY_VERIFY(page.m_cardLayout->indexOf(first) < 0);
}

// Next opens the first mat's card with its fields in sight: the mirror note
// that would cover its loading and material fields waits for the pointer on
// its button, and goes when the pointer leaves it.
void TestMakePageFrame::nextLeavesTheMirrorNoteToItsButton()
{
    useMachine(QStringLiteral("M74"));
    FramePage page;
    layOut(page, {{1, {element(2, 2)}}});
    page.resize(1200, 800);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QVERIFY(page.m_nextButton->isVisible());
    QTest::mouseMove(&page, QPoint(1190, 790));
    QTest::mouseClick(page.m_nextButton, Qt::LeftButton);
    QVERIFY(page.m_makeStarted);
    MaterSetWidget* card = page.m_cards.value(1);
    QVERIFY(card && card->isChecked());
    const auto shownNote = [&page] {
        for (MakeMirrorTipFrame* note : page.findChildren<MakeMirrorTipFrame*>())
            if (note->isVisible())
                return note;
        return static_cast<MakeMirrorTipFrame*>(nullptr);
    };
    QVERIFY(!shownNote());
    // Nor does anything the click left queued show it.
    QCoreApplication::sendPostedEvents();
    QVERIFY(!shownNote());

    JxPushButton* info = nullptr;
    for (JxPushButton* button : card->findChildren<JxPushButton*>())
        if (button->size() == QSize(18, 18) && button->isVisible())
            info = button;
    QVERIFY(info);
    QTest::mouseMove(info, info->rect().center());
    QVERIFY(testsupport::waitUntil([&] { return shownNote() != nullptr; }));
    QTest::mouseMove(&page, QPoint(1190, 790));
    QVERIFY(testsupport::waitUntil([&] { return shownNote() == nullptr; }));
}

// The page is sent the paper's size as "%1*%2%3": the numbers as the
// language writes them, the word of "cut_Inch" or "cut_cm" (the keys where
// no language is loaded).
void TestMakePageFrame::nextSendsPrintSize_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("inch");
    QTest::addColumn<QString>("spec");
    QTest::addColumn<QString>("content");
    QTest::addColumn<int>("type");
    QTest::newRow("cm long") << "" << false << "long" << QStringLiteral("21.00*29.70cut_cm") << 2;
    QTest::newRow("inch short") << "" << true << "short" << QStringLiteral("8.27*11.69cut_Inch") << 1;
    QTest::newRow("English, inch") << "en_US" << true << "short" << QStringLiteral("8.27*11.69Inch") << 1;
    QTest::newRow("German, cm") << "de" << false << "long" << QStringLiteral("21,00*29,70cm") << 2;
}

void TestMakePageFrame::nextSendsPrintSize()
{
    QFETCH(QString, language);
    QFETCH(bool, inch);
    QFETCH(QString, spec);
    QFETCH(QString, content);
    QFETCH(int, type);
    const testsupport::ShippedLanguage shown(language);
    QVERIFY(shown.loaded());
    Common::Instance()->setMetric(inch);
    FramePage page;
    layOut(page, {{2, {element(2, 2)}}});
    MaterSetWidget* card = page.m_cards.value(1);
    STRUCT_BASE_PLATE_DATA plate = mattest::plateOf(QStringLiteral("General"), 30, 30);
    plate.spec = spec;
    card->setPlateData(plate);
    card->setCutPadAfterPrinting(true);
    STRUCT_PAPER_DATA paper;
    paper.name = QStringLiteral("A4");
    paper.width = 21;
    paper.height = 29.7;
    card->setPaperData(paper);
    page.m_currentIndex = 1;
    QSignalSpy messages(&page, &MakePageWindow::sig_sendPageMessage);
    page.slot_next();
    QList<QVariantList> printSizes;
    for (const QVariantList& m : messages)
        if (m.at(1).toString() == QLatin1String("initPrintSize"))
            printSizes << m;
    QCOMPARE(printSizes.size(), 1);
    const QString text = printSizes.first().at(2).toString();
    QVERIFY(text.contains(QLatin1Char('\n')));  // indented layout
    const QJsonObject json = QJsonDocument::fromJson(text.toUtf8()).object();
    QCOMPARE(json.value("content").toString(), content);
    QCOMPARE(json.value("name").toString(), QStringLiteral("A4"));
    QCOMPARE(json.value("type").toInt(), type);
}

void TestMakePageFrame::cancelEjectsOnlyWithMaterialOrCutting_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("material");
    QTest::addColumn<bool>("cutting");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("nothing loaded") << "M72" << false << false << QStringList();
    QTest::newRow("K7 material") << "M72" << true << false << QStringList{"ejectNow"};
    QTest::newRow("K9 cutting") << "M760" << false << true << QStringList{"exec 3"};
}

void TestMakePageFrame::cancelEjectsOnlyWithMaterialOrCutting()
{
    QFETCH(QString, model);
    QFETCH(bool, material);
    QFETCH(bool, cutting);
    QFETCH(QStringList, calls);
    useMachine(model);
    FramePage page;
    layOut(page, {{2, {element(2, 2)}}});
    page.m_currentIndex = 1;
    page.m_makeStarted = true;
    page.m_isCutting = cutting;
    if (material) {
        MATER_INFO m;
        m.id = 7;
        page.m_cards.value(1)->setCurSelectMater(m);
    }
    QSignalSpy cancel(&page, &MakePageWindow::sig_cancel);
    page.slot_cancel();
    QCOMPARE(page.front->calls, calls);
    QVERIFY(!page.m_makeStarted);
    QVERIFY(!page.m_isCutting);
    QCOMPARE(page.m_curMater.id, -1);
    QCOMPARE(cancel.count(), 0);
    QVERIFY(page.m_nextButton->isVisibleTo(&page));
    QCOMPARE(page.m_cards.value(1)->getCurSelectMater().id, -1);
}

void TestMakePageFrame::cancelFromPreviewOnlyLeaves()
{
    FramePage page;
    layOut(page, {{2, {element(2, 2)}}});
    page.m_cards.value(1)->setSortIndex(5);
    QSignalSpy cancel(&page, &MakePageWindow::sig_cancel);
    page.slot_cancel();
    QCOMPARE(cancel.count(), 1);
    QVERIFY(page.front->calls.isEmpty());
    QCOMPARE(page.m_cards.value(1)->getIndex(), 1);
}

void TestMakePageFrame::calibrationAnswers_data()
{
    QTest::addColumn<int>("answer");  // button id; 0: the dialog's own close
    QTest::addColumn<bool>("started");
    QTest::addColumn<bool>("stillAsked");
    QTest::addColumn<int>("calibrations");
    QTest::newRow("do not remind") << 1 << true << false << 0;
    QTest::newRow("skip") << 2 << true << true << 0;
    QTest::newRow("calibrate") << 3 << false << true << 1;
    QTest::newRow("close") << 0 << true << true << 0;
}

void TestMakePageFrame::calibrationAnswers()
{
    QFETCH(int, answer);
    QFETCH(bool, started);
    QFETCH(bool, stillAsked);
    QFETCH(int, calibrations);
    useMachine(QStringLiteral("M760"));
    Jxen::JxConfigManager::instance()->setPressCalibration(true);
    FramePage page;
    QSignalSpy calibrate(&page, &MakePageWindow::sig_showPressCalibration);
    QSignalSpy messages(&page, &MakePageWindow::sig_sendPageMessage);
    page.showCalibrationBox();
    auto* dialog = page.findChild<Jxen::JxCommonDialog*>();
    QVERIFY(dialog);
    QVERIFY(dialog->minimumWidth() >= 726);
    const auto buttons = dialog->findChildren<QPushButton*>();
    const QStringList texts{QWidget::tr("cut_DontTip"), QWidget::tr("cut_Skip_Calibration"),
                            QWidget::tr("cut_Blade_pressure")};
    if (answer == 0) {
        dialog->closeButton()->click();
    } else {
        for (QPushButton* b : buttons)
            if (b->text() == texts.at(answer - 1))
                b->click();
    }
    int startCuts = 0;
    for (const QList<QVariant>& m : qAsConst(messages))
        startCuts += m.at(1).toString() == QLatin1String("startCut");
    QCOMPARE(startCuts, started ? 1 : 0);
    QCOMPARE(Jxen::JxConfigManager::instance()->isPressCalibration(), stillAsked);
    QCOMPARE(calibrate.count(), calibrations);
    QTRY_VERIFY(!page.findChild<Jxen::JxCommonDialog*>());
    Jxen::JxConfigManager::instance()->setPressCalibration(true);
}

void TestMakePageFrame::calibrationChoicesHaveRoomInEveryLanguage_data()
{
    QTest::addColumn<QString>("code");
    for (const QString& code : testsupport::CatalogueTranslator::shippedCodes())
        QTest::newRow(qPrintable(code)) << code;
}

// "Before you cut" with the program's style sheet and each shipped
// catalogue: every choice shows its whole text with room between the text
// and the button's rounded edges, and the row stays inside the prompt.
void TestMakePageFrame::calibrationChoicesHaveRoomInEveryLanguage()
{
    QFETCH(QString, code);
    testsupport::CatalogueTranslator translator;
    QVERIFY(translator.loadShipped(code));
    QCoreApplication::installTranslator(&translator);
    QFile sheet(testsupport::sourcePath(QStringLiteral("resources/ui_style/cut.qss")));
    QVERIFY(sheet.open(QIODevice::ReadOnly));
    qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
    useMachine(QStringLiteral("M760"));
    Jxen::JxConfigManager::instance()->setPressCalibration(true);
    QWidget window;
    window.resize(937, 625);
    auto* page = new FramePage;
    page->setParent(&window);
    page->resize(window.size());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    page->showCalibrationBox();
    auto* dialog = page->findChild<Jxen::JxCommonDialog*>();
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QCOMPARE(dialog->title(), translator.translate("MakePageWindow", "cut_Cutting_Tips"));
    QStringList faults;
    int choices = 0;
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        if (button == dialog->closeButton() || !button->isVisible())
            continue;
        ++choices;
        QVERIFY2(!button->text().startsWith(QLatin1String("cut_")), qPrintable(button->text()));
        const int text = button->fontMetrics().horizontalAdvance(button->text());
        // Clear of the 16 px corners: at least 12 px beside the text.
        if (button->width() - text < 2 * 12)
            faults << QStringLiteral("\"%1\": %2 px text on a %3 px button")
                          .arg(button->text())
                          .arg(text)
                          .arg(button->width());
        const QRect inDialog(button->mapTo(dialog, QPoint(0, 0)), button->size());
        if (!dialog->rect().contains(inDialog))
            faults << QStringLiteral("\"%1\" leaves the prompt").arg(button->text());
    }
    QCOMPARE(choices, 3);
    if (dialog->width() > window.width())
        faults << QStringLiteral("the prompt is %1 px wide in a %2 px window").arg(dialog->width()).arg(window.width());
    dialog->close();
    qApp->setStyleSheet(QString());
    QCoreApplication::removeTranslator(&translator);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestMakePageFrame::matPanelReadsInTheLanguagesDirection_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("locale");
    QTest::newRow("ar") << "ar"
                        << "ar_EG";
    QTest::newRow("en") << "en_US"
                        << "en_US";
    QTest::newRow("de") << "de"
                        << "de_DE";
}

// The mat panel with the program's style sheet in a language written from
// right to left and in two written from left to right: the heading "Mat
// settings" starts its line at the panel's reading start, as far in from
// that edge as in English; the row "Mats" has its word at the start and the
// count at the end of the row, each next to its edge; the row of copies
// starts with its word too, its buttons toward the end.
void TestMakePageFrame::matPanelReadsInTheLanguagesDirection()
{
    QFETCH(QString, code);
    QFETCH(QString, locale);
    testsupport::CatalogueTranslator translator;
    QVERIFY(translator.loadShipped(code));
    QCoreApplication::installTranslator(&translator);
    QLocale::setDefault(QLocale(locale));
    QFile sheet(testsupport::sourcePath(QStringLiteral("resources/ui_style/cut.qss")));
    QVERIFY(sheet.open(QIODevice::ReadOnly));
    qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
    const auto restore = qScopeGuard([&translator] {
        qApp->setStyleSheet(QString());
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCoreApplication::removeTranslator(&translator);
    });
    const bool rightToLeft = QLocale(locale).textDirection() == Qt::RightToLeft;

    QWidget window;
    window.resize(1280, 800);
    auto* page = new FramePage;
    page->setParent(&window);
    page->resize(window.size());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QWidget* panel = page->m_materSetFrame;
    const auto label = [panel, &translator](const char* key) -> QLabel* {
        const QString text = translator.translate("MakePageWindow", key);
        for (QLabel* l : panel->findChildren<QLabel*>())
            if (l->text() == text && l->isVisible())
                return l;
        return nullptr;
    };
    QLabel* heading = label("cut_mat_Pad_settings");
    QLabel* mats = label("cut_MatCount");
    QLabel* copies = label("cut_NumberOfMake");
    QVERIFY(heading && mats && copies);
    QVERIFY(!heading->text().startsWith(QLatin1String("cut_")));
    QLabel* count = page->m_plateCountLabel;

    // The columns of the panel where a label's letters are drawn.
    const auto ink = [panel](QLabel* l) {
        QImage image(l->size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        l->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        int first = -1;
        int last = -1;
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (qGray(image.pixel(x, y)) < 128) {
                    if (first < 0)
                        first = x;
                    last = x;
                    break;
                }
        const int at = l->mapTo(panel, QPoint()).x();
        return first < 0 ? qMakePair(-1, -1) : qMakePair(at + first, at + last);
    };
    // The distance of the letters from the edge where reading starts, and
    // from the one where it ends.
    const auto fromStart = [&](QLabel* l) {
        const auto span = ink(l);
        return rightToLeft ? panel->width() - 1 - span.second : span.first;
    };
    const auto fromEnd = [&](QLabel* l) {
        const auto span = ink(l);
        return rightToLeft ? span.first : panel->width() - 1 - span.second;
    };
    // The heading: its reading start 24 px in (a letter's side bearing aside).
    QVERIFY2(qAbs(fromStart(heading) - 24) <= 3, qPrintable(QString::number(fromStart(heading))));
    // The row: the word at the start, 20 px in; the count at the end.
    QVERIFY2(qAbs(fromStart(mats) - 20) <= 3, qPrintable(QString::number(fromStart(mats))));
    QVERIFY2(qAbs(fromEnd(count) - 20) <= 3, qPrintable(QString::number(fromEnd(count))));
    QVERIFY(fromEnd(mats) > panel->width() / 2);
    QVERIFY2(qAbs(fromStart(copies) - 20) <= 3, qPrintable(QString::number(fromStart(copies))));
    const int edit = page->m_countEdit->mapTo(panel, page->m_countEdit->rect().center()).x();
    QCOMPARE(edit < panel->width() / 2, rightToLeft);
    // The count and the copies in the language's digits.
    QCOMPARE(count->text(), QLocale(locale).toString(1));
    QCOMPARE(page->m_countEdit->text(), QLocale(locale).toString(1));
}

void TestMakePageFrame::warnMessageReplacesTextAndEjectsOnOk()
{
    useMachine(QStringLiteral("M72"));
    FramePage page;
    QWidget frame;
    frame.resize(1000, 800);
    page.setParent(&frame);
    page.setPopupFrame(&frame);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    QSignalSpy initCut(&page, &MakePageWindow::sig_initCut);
    page.showWarnMessage(QStringLiteral("first"));
    page.showWarnMessage(QStringLiteral("second"));
    QCOMPARE(frame.findChildren<MakeWarningWidget*>().size(), 1);
    MakeWarningWidget* box = page.m_warnWidget;
    QCOMPARE(box->width(), 484);
    QVERIFY(box->height() >= 190);
    QCOMPARE(box->warnContent(), QStringLiteral("second"));
    QCOMPARE(box->x(), 1000 / 2 - box->width() / 2);
    page.m_isCutting = true;
    box->okButton()->click();
    QVERIFY(!page.m_isCutting);
    QCOMPARE(page.front->calls, QStringList{"eject"});
    QCOMPARE(initCut.count(), 1);
    QTRY_VERIFY(!page.m_warnWidget);
    page.setParent(nullptr);
}

void TestMakePageFrame::toolCodes_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("head");
    QTest::addColumn<int>("library");
    QTest::newRow("FP1") << "FP1" << 0 << 3;
    QTest::newRow("DP1") << "DP1" << 0 << 3;
    QTest::newRow("E1") << "E1" << 0 << 4;
    QTest::newRow("D1") << "D1" << 0 << 4;
    QTest::newRow("R1") << "R1" << 1 << 4;
    QTest::newRow("S2") << "S2" << 1 << 4;
    QTest::newRow("KB1") << "KB1" << 2 << 4;
    QTest::newRow("lower case") << "fp1" << 0 << 0;
    QTest::newRow("empty") << "" << 0 << 0;
}

void TestMakePageFrame::toolCodes()
{
    QFETCH(QString, code);
    QFETCH(int, head);
    QFETCH(int, library);
    QCOMPARE(MakePageWindow::toolType(code), head);
    QCOMPARE(MakePageWindow::toolCodeToCNCToolType(code), library);
}

void TestMakePageFrame::mountedToolMustBeFirstToolOfJob()
{
    FramePage page;
    QVERIFY(!page.toolTypeIsCorrect(QString(), QStringLiteral("R1")));  // no tools
    page.m_knifeSelectList = {{QString(), QStringLiteral("pen")}};
    QVERIFY(!page.toolTypeIsCorrect(QString(), QString()));  // nothing mounted
    page.m_knifeSelectList = {{QStringLiteral("W1"), QStringLiteral("wavy_blade")},
                              {QStringLiteral("R1"), QStringLiteral("round_blade")}};
    QVERIFY(!page.toolTypeIsCorrect(QString(), QStringLiteral("R1")));
    QVERIFY(page.toolTypeIsCorrect(QStringLiteral("ignored"), QStringLiteral("W1")));
}

void TestMakePageFrame::materialReportRecordsFirstTool()
{
    MATER_INFO info;
    info.id = 12;
    info.localizedName = QStringLiteral("Card stock");
    MATER_KNIFECONFIG_INFO fine;
    fine.knifeName = QStringLiteral("cut_fine_blade");
    fine.defaultCutPressure = 650;
    fine.cutPressureOffset = -20;
    fine.defaultSpeed = 10;
    fine.speedOffset = 2;
    fine.closureCompensation = 0.5f;
    info.supportKnifeConfigList = {fine};

    // Knife named like the job's first tool.
    FramePage page;
    page.slot_updateMater(info, {{QStringLiteral("FP1"), QStringLiteral("cut_fine_blade")}});
    QCOMPARE(CutReportContext::get("cut_material"), QStringLiteral("{\"id\":12,\"name\":\"Card stock\"}"));
    QCOMPARE(CutReportContext::value("pressure").toInt(), 630);
    QCOMPARE(CutReportContext::value("speed").toInt(), 12);
    QCOMPARE(CutReportContext::value("closeCompensation").toDouble(), 0.5);
    QCOMPARE(CutReportContext::get("tool_type"), QStringLiteral("cut_fine_blade"));
    QCOMPARE(page.m_knifeSelectList.size(), 1);
    QCOMPARE(page.m_curMater.id, 12);

    // No knife of that name: nothing about the tool.
    CutReportContext::clear();
    MakePageWindow::reportMaterial({QStringLiteral("R1"), QStringLiteral("round_blade")}, info);
    QVERIFY(!CutReportContext::contains("pressure"));

    // Pen settings win, the last one of them.
    MATER_PAINTBRUSHCONFIG_INFO pen1;
    pen1.cutPressureOffset = 30;
    MATER_PAINTBRUSHCONFIG_INFO pen2;
    pen2.cutPressureOffset = 50;
    info.supportPaintingBrushConfigList = {pen1, pen2};
    MakePageWindow::reportMaterial({QStringLiteral("FP1"), QStringLiteral("cut_fine_blade")}, info);
    QCOMPARE(CutReportContext::value("pressure").toInt(), 700);
    QCOMPARE(CutReportContext::get("tool_type"), QStringLiteral("cut_pen"));
    QCOMPARE(CutReportContext::value("sharpAngleCompensation").toDouble(), 0.0);

    // An empty tool list stores the material without tool settings.
    CutReportContext::clear();
    page.slot_updateMater(info, {});
    QVERIFY(CutReportContext::contains("cut_material"));
    QVERIFY(!CutReportContext::contains("tool_type"));

    QCOMPARE(MakePageWindow::pointToJsonString(QPointF(12.5, 0)), QStringLiteral("{\"x\":12.5,\"y\":0}"));
}

// Replies are told apart by their request code, which the server hands back
// as sent: each code is its own name, spelled as the server knows it.
void TestMakePageFrame::requestCodesAndCutTextFrame()
{
    QCOMPARE(HTTP_REQUEST_MATERIAL_ALLLIST_QUERY, QStringLiteral("HTTP_REQUEST_MATERIAL_ALLLIST_QUERY"));
    QCOMPARE(HTTP_REQUEST_MATERIAL_COLLECTED_QUERY, QStringLiteral("HTTP_REQUEST_MATERIAL_COLLECTED_QUERY"));
    QCOMPARE(HTTP_REQUEST_MATERIAL_COMPACT_QUERY, QStringLiteral("HTTP_REQUEST_MATERIAL_COMPACT_QUERY"));
    QCOMPARE(HTTP_REQUEST_MATERIAL_BOOKMARK_COLLECT, QStringLiteral("HTTP_REQUEST_MATERIAL_BOOKMARK_COLLECT"));
    QCOMPARE(HTTP_REQUEST_MATERIAL_BOOKMARK_REMOVEFORM, QStringLiteral("HTTP_REQUEST_MATERIAL_BOOKMARK_REMOVEFORM"));
    QCOMPARE(kCutTextStart, QStringLiteral("IN;"));
    QCOMPARE(kCutTextEnd, QStringLiteral("!PG;"));
}

void TestMakePageFrame::deviceReportRecordsTheCurrentMachine()
{
    Jxen::_Jx_DEVICE_DATA device;
    device.type = QStringLiteral("M74");
    device.isConnected = true;
    device.address = QStringLiteral("AA:BB:CC:00:11:22");
    device.rssi = -67;
    device.name = QStringLiteral("Cutter 7");
    device.snNumber = QStringLiteral("SN123");
    device.firmwareVer = QStringLiteral("1.2.3");
    Common::Instance()->setCurrentDeviceData(device);
    FramePage page;
    page.reportDeviceInfo();
    QCOMPARE(CutReportContext::get("device_mac"), device.address);
    QCOMPARE(CutReportContext::value("device_rssi").toInt(), -67);
    QCOMPARE(CutReportContext::get("device_name"), device.name);
    QCOMPARE(CutReportContext::get("device_type"), device.type);
    QCOMPARE(CutReportContext::get("device_sn"), device.snNumber);
    QCOMPARE(CutReportContext::get("device_version"), device.firmwareVer);
    // The signal strength is a number in the report, not a text.
    QCOMPARE(CutReportContext::toJson().value(QStringLiteral("device_rssi")).toInt(), -67);
}

void TestMakePageFrame::machineErrorsPerFamily_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("key");
    QTest::newRow("K8 by name") << "M74"
                                << "L&R_Sensor" << 0 << "left_right_sensor_error";
    QTest::newRow("K9 length") << "M760"
                               << "Length" << 0 << "cut_length_error";
    QTest::newRow("K8 unknown name") << "M74"
                                     << "Width_Err" << 0 << "";
    QTest::newRow("K7 by code") << "M72"
                                << "" << 3 << "z_motor_error";
    QTest::newRow("K7 ignores name") << "M72"
                                     << "X_Motor" << 2 << "y_motor_error";
    QTest::newRow("K7 code 4") << "M72"
                               << "" << 4 << "";
    QTest::newRow("K9 ignores code") << "M760"
                                     << "" << 3 << "";
}

void TestMakePageFrame::machineErrorsPerFamily()
{
    QFETCH(QString, model);
    QFETCH(QString, error);
    QFETCH(int, code);
    QFETCH(QString, key);
    useMachine(model);
    MakePageWindow::reportError(error, code);
    const QJsonObject report = CutReportContext::toJson();
    if (key.isEmpty()) {
        QVERIFY(report.isEmpty());
    } else {
        QCOMPARE(report.keys(), QStringList{key});
        QCOMPARE(report.value(key).toBool(), true);
    }
}

void TestMakePageFrame::analyticsTables()
{
    QCOMPARE(MakePageWindow::bladeTrackName("deep_cut_blade"), QStringLiteral("深切刀头"));
    QCOMPARE(MakePageWindow::bladeTrackName("foil_transfer_min"), QStringLiteral("箔转印-细"));
    QCOMPARE(MakePageWindow::bladeTrackName("unknown"), QString());
    STRUCT_BASE_PLATE_DATA plate = mattest::plateOf("General", 30, 30);
    plate.spec = QStringLiteral("short");
    QCOMPARE(MakePageWindow::matTrackName(plate), QStringLiteral("短垫板"));
    plate.spec = QString();
    QCOMPARE(MakePageWindow::matTrackName(plate), QStringLiteral("长垫板"));
    plate.type = QStringLiteral("Card");
    QCOMPARE(MakePageWindow::matTrackName(plate), QStringLiteral("卡片垫板"));
    plate.type = QStringLiteral("Multiple");
    QCOMPARE(MakePageWindow::matTrackName(plate), QStringLiteral("无垫板"));
    QCOMPARE(MakePageWindow::resourceTypeTrackName(5), QStringLiteral("用户上传的SVG"));
    QCOMPARE(MakePageWindow::resourceTypeTrackName(7), QStringLiteral("项目"));
    QCOMPARE(MakePageWindow::resourceTypeTrackName(-1), QStringLiteral("项目"));
}

void TestMakePageFrame::cutResultCarriesPressuresDurationAndBlade()
{
    FramePage page;
    layOut(page, {{2, {element(2, 2, CutType::Pen)}}});
    MaterSetWidget* card = page.m_cards.value(1);
    MATER_INFO m;
    m.id = 3;
    m.localizedName = QStringLiteral("Paper");
    MATER_PAINTBRUSHCONFIG_INFO pen1;
    pen1.cutPressureOffset = 30;
    MATER_PAINTBRUSHCONFIG_INFO pen2;
    pen2.cutPressureOffset = 50;
    m.supportPaintingBrushConfigList = {pen1, pen2};
    MATER_KNIFECONFIG_INFO fine;
    fine.knifeName = QStringLiteral("cut_fine_blade");
    fine.cutPressureOffset = 10;
    MATER_KNIFECONFIG_INFO deep;
    deep.knifeName = QStringLiteral("deep_cut_blade");
    deep.cutPressureOffset = -20;
    m.supportKnifeConfigList = {fine, deep};
    card->setCurSelectMater(m);
    page.currentToolName = QStringLiteral("deep_cut_blade");
    const QDateTime start = QDateTime::fromString(QStringLiteral("2024-01-01T10:00:00.000"), Qt::ISODateWithMs);
    page.m_cutStartTime = start;
    page.m_cutEndTime = start.addMSecs(1999);
    page.singleTrack(card, true);
    page.singleTrack(nullptr, true);
    const auto events = testsupport::TrackRecorder::events();
    QCOMPARE(int(events.size()), 1);
    const sensors_analytics::PropertiesNode& n = events.front().properties;
    QCOMPARE(events.front().name, std::string("PCCutResult"));
    const std::vector<std::string> keys{
        "material_type",     "material_id", "material_name", "paint_pressure", "pressure",         "is_mirror",
        "mat_set",           "is_success",  "project_id",    "mat_num",        "resource_id_list", "resource_type_list",
        "resource_number",   "tag_id",      "blade",         "event_duration", "first_entry",      "second_page_name",
        "second_page_title", "module_name", "cut_process_id"};
    QCOMPARE(n.keys(), keys);
    QCOMPARE(std::get<std::string>(n.value("paint_pressure")), std::string("50"));
    QCOMPARE(std::get<std::string>(n.value("pressure")), std::string("-20"));
    QCOMPARE(std::get<std::string>(n.value("blade")), std::string("深切刀头"));
    QCOMPARE(std::get<std::int64_t>(n.value("event_duration")), std::int64_t(1));
    QCOMPARE(std::get<std::string>(n.value("material_id")), std::string("3"));
    QCOMPARE(page.m_cutSeconds, 1);
    // Without pen work on the card the pen pressure is 0; unset times give 0 s.
    layOut(page, {{2, {element(2, 2)}}});
    page.m_cards.value(1)->setCurSelectMater(m);
    page.m_cutStartTime = QDateTime();
    testsupport::TrackRecorder::clear();
    page.singleTrack(page.m_cards.value(1), false);
    const auto events2 = testsupport::TrackRecorder::events();
    QCOMPARE(int(events2.size()), 1);
    const sensors_analytics::PropertiesNode& n2 = events2.front().properties;
    QCOMPARE(std::get<std::string>(n2.value("paint_pressure")), std::string("0"));
    QCOMPARE(std::get<std::int64_t>(n2.value("event_duration")), std::int64_t(0));
    QCOMPARE(std::get<bool>(n2.value("is_success")), false);
}

void TestMakePageFrame::cutSuccessAndResources()
{
    FramePage page;
    STRUCT_ELEMENT_DATA image = element(2, 2);
    image.goodsInfo = {GoodsInfo{QStringLiteral("g1"), 0}};
    image.topicInfo = {QStringLiteral(" 12 "), QString()};
    STRUCT_ELEMENT_DATA project = element(2, 2);
    project.parentInfo = {ParentInfo{QStringLiteral("g1"), 4}};
    project.topicInfo = {QStringLiteral("12")};
    STRUCT_ELEMENT_DATA hidden = element(2, 2);
    hidden.goodsInfo = {GoodsInfo{QStringLiteral("h"), 1}};
    layOut(page, {{2, {image, project}}, {3, {hidden}}});
    QCOMPARE(page.m_cards.size(), 2);
    MaterSetWidget* second = page.m_cards.value(2);
    hideAllElements(second);
    page.show();
    second->hide();
    page.m_cutSeconds = 7;
    page.allTrack();
    const auto events = testsupport::TrackRecorder::events();
    QCOMPARE(int(events.size()), 1);
    QCOMPARE(events.front().name, std::string("PCCutSuccess"));
    const sensors_analytics::PropertiesNode& n = events.front().properties;
    QCOMPARE(std::get<std::int64_t>(n.value("mat_num")), std::int64_t(1));
    QCOMPARE(std::get<std::vector<std::string>>(n.value("resource_id_list")), std::vector<std::string>{"g1"});
    QCOMPARE(std::get<std::vector<std::string>>(n.value("resource_type_list")),
             (std::vector<std::string>{"图像", "项目"}));
    QCOMPARE(std::get<std::string>(n.value("tag_id")), std::string("12"));
    QCOMPARE(std::get<std::int64_t>(n.value("event_duration")), std::int64_t(7));
    QCOMPARE(std::get<std::string>(n.value("requset_id")), std::string("PCConnectResults_1"));
    QCOMPARE(std::get<std::string>(n.value("recall_surce")), std::string("PCConnectResults_3"));
    const sensors_analytics::PropertiesNode common = testsupport::TrackRecorder::superProperties();
    QCOMPARE(std::get<std::string>(common.value("page_code")), std::string("dorpc00047"));
}

// The connection view closes during a job: the same machine series keeps
// the job (a common machine reloads when asked), another one cancels it and,
// in the beginner guide, starts the guide again at Make.
void TestMakePageFrame::connectionViewClosedDuringAJob_data()
{
    QTest::addColumn<QString>("series");
    QTest::addColumn<bool>("guide");
    QTest::addColumn<int>("cancels");
    QTest::addColumn<int>("restarts");
    QTest::newRow("same machine") << "Job Series" << true << 0 << 0;
    QTest::newRow("other machine") << "Other Series" << false << 1 << 0;
    QTest::newRow("other machine in the guide") << "Other Series" << true << 1 << 1;
}

void TestMakePageFrame::connectionViewClosedDuringAJob()
{
    QFETCH(QString, series);
    QFETCH(bool, guide);
    QFETCH(int, cancels);
    QFETCH(int, restarts);
    FramePage page;
    page.show();
    page.m_makeStarted = true;
    Jxen::JxConfigManager::instance()->setLastConnectedModelToMake(QStringLiteral("Job Series"));
    Jxen::_Jx_DEVICE_DATA device;
    device.series = series;
    device.isConnected = true;
    Common::Instance()->setCurrentDeviceData(device);
    Common::Instance()->setGuide(guide);
    QSignalSpy cancel(&page, &MakePageWindow::sig_cancel);
    QSignalSpy restart(&page, &MakePageWindow::sig_guideRestartAtMake);
    page.m_unloadOnReconnect = true;
    page.slot_closeConnectionView();
    Common::Instance()->setGuide(false);
    QCOMPARE(cancel.count(), cancels);
    QCOMPARE(restart.count(), restarts);
    if (cancels == 0)
        QVERIFY(!page.m_unloadOnReconnect);
}

// Select Tools: a pen of the lowest colour when the job has pen paths,
// the base knife otherwise, in an 826 x 420 dialog centred on the page.
void TestMakePageFrame::selectToolsListsTheJobsTool_data()
{
    QTest::addColumn<QStringList>("penColours");
    QTest::addColumn<int>("type");
    QTest::newRow("no pen paths: the knife") << QStringList() << 1;
    QTest::newRow("pens: the lowest colour") << QStringList{"#ff0000", "#00aa00"} << 0;
}

void TestMakePageFrame::selectToolsListsTheJobsTool()
{
    QFETCH(QStringList, penColours);
    QFETCH(int, type);
    // The pen's caption is one text with the colour in it, as English says it.
    testsupport::CatalogueTranslator english;
    QVERIFY(english.loadShipped(QStringLiteral("en_US")));
    QCoreApplication::installTranslator(&english);
    FramePage page;
    page.resize(1200, 800);
    for (const QString& colour : penColours)
        page.penPathMap.insert(colour, {QStringLiteral("M 0 0 L 1 1")});
    page.slot_editCutType();
    auto* dialog = page.findChild<Dll_Dialog*>(QStringLiteral("SelectTools"));
    QVERIFY(dialog);
    QCOMPARE(dialog->size(), QSize(826, 420));
    QCOMPARE(dialog->pos(), QPoint(600 - 413, 400 - 210));
    QCOMPARE(dialog->title(), QStringLiteral("Select tools"));
    auto* tools = page.findChild<MakeToolItem*>();
    QVERIFY(tools);
    const QList<LoadItem*> tiles = tools->rowTiles();
    QCOMPARE(tiles.size(), 1);
    QCOMPARE(tiles.first()->type(), type);
    if (type == 0)
        QVERIFY(tiles.first()->captionLabel()->text().contains(QStringLiteral("#00aa00")));
}

// Pressing a tile and OK: the material panel takes the first knife's
// pressure range, the start panel is enabled, the loading panel shows the
// tool, and the dialog closes; its close button hides the shadow mask.
void TestMakePageFrame::selectToolsHandsTheChoiceToThePanels()
{
    FramePage page;
    page.resize(1200, 800);
    page.show();
    MATER_KNIFECONFIG_INFO knife;
    knife.minCutPressure = 100;
    knife.maxCutPressure = 900;
    knife.defaultCutPressure = 420;
    page.m_curMater.supportKnifeConfigList = {knife};
    auto* material = new MakeExecItem(&page, 2);
    auto* loading = new MakeExecItem(&page, 3);
    auto* start = new QWidget(&page);
    start->setEnabled(false);
    page.makeItemMap = {{2, material}, {3, loading}, {4, start}};

    page.slot_editCutType();
    QPointer<Dll_Dialog> dialog = page.findChild<Dll_Dialog*>(QStringLiteral("SelectTools"));
    QVERIFY(dialog);
    auto* tools = dialog->findChild<MakeToolItem*>();
    QVERIFY(tools);
    QTest::mouseClick(tools->rowTiles().first(), Qt::LeftButton);
    QVERIFY(tools->okButton()->isEnabled());
    QTest::mouseClick(tools->okButton(), Qt::LeftButton);

    QCOMPARE(material->cutType(), 1);
    QCOMPARE(material->getCurrMaterToolPressure(), 420);
    QVERIFY(start->isEnabled());
    QCOMPARE(loading->cutType(), 1);
    QTRY_VERIFY(dialog.isNull());

    QWidget frame;
    page.setPopupFrame(&frame);
    QSignalSpy mask(&page, &MakePageWindow::sig_shadowMask);
    page.slot_editCutType();
    dialog = page.findChild<Dll_Dialog*>(QStringLiteral("SelectTools"));
    QVERIFY(dialog);
    emit dialog->sig_close();
    QVERIFY(!mask.isEmpty());
    QCOMPARE(mask.last().at(0).toBool(), false);
}

DORVIK_TEST_MAIN(TestMakePageFrame)
#include "tst_make_page_frame.moc"
