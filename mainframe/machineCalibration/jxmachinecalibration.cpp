#include "jxmachinecalibration.h"

#include "CalibrationDeviceFront.h"
#include "Common.h"
#include "JxDeviceMgr.h"
#include "JxWarningWidget.h"
#include "JxWindowHost.h"
#include "device_manager.h"
#include "jxmainwindow.h"
#include "DorvikLog.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

// Q_INIT_RESOURCE must be used outside any namespace.
static void loadCalibrationResources()
{
    Q_INIT_RESOURCE(machinecalibration);
}

namespace {

QPushButton* titleButton(const QString& icon, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setFixedSize(28, 28);
    button->setIconSize(QSize(28, 28));
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("border: none;background: transparent;"));
    button->setIcon(QIcon(icon));
    return button;
}

}  // namespace

std::function<int()>& JxMachineCalibration::languageValueHook()
{
    static std::function<int()> hook;
    return hook;
}

JxMachineCalibration::JxMachineCalibration(QWidget* parent, Type_MachCal type)
    : QFrame(parent), m_calibraType(int(type))
{
    loadCalibrationResources();
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("frame_Overlay"));

    // Tables first: the pages read the offsets when they build their boxes.
    for (int i = 0; i < 16; ++i) {
        m_rightOffsets.append((-16 + 2 * i) / 10.0);
        m_topOffsets.append((16 - 2 * i) / 10.0);
    }
    const float adjust[] = {0.6f, 0.4f, 0.2f, 0.0f, -0.2f, -0.4f, -0.6f};
    for (int i = 0; i < 7; ++i)
        m_radiusAdjust.insert(i, adjust[i]);

    initWin();

    Common* common = Common::Instance();
    for (const STRUCT_BASE_PLATE_DATA& plate : common->getBasePlateData()) {
        if (plate.type == QLatin1String("General")) {
            m_plateData = plate;
            break;
        }
    }
    if (common->currentMachineIsK8()) {
        m_paperData = common->getDefaultPaperData();
    } else {
        for (const STRUCT_PAPER_DATA& paper : common->getLocalPaperData()) {
            if (paper.name == QLatin1String("A4")) {
                m_paperData = paper;
                break;
            }
        }
    }

    Jxen::DeviceManager* manager = &Jxen::DeviceManager::instance();
    using DM = Jxen::DeviceManager;
    using Self = JxMachineCalibration;
    connect(manager, &DM::sig_readyPaperSuccess, this, &Self::slot_readyPaperSuccess);
    connect(manager, &DM::sig_requestReadyCutSuccess, this, &Self::slot_requestReadyCutSuccess);
    connect(manager, &DM::sig_requestPaperEjectionRightNowSuccess, this,
            &Self::slot_requestPaperEjectionRightNowSuccess);
    connect(manager, &DM::sig_requestPaperEjectionSuccess, this, &Self::slot_requestPaperEjectionSuccess);
    connect(manager, &DM::sig_responseStartCut, this, &Self::slot_responseStartCut);
    connect(manager, &DM::sig_checkCuttingHead, this, &Self::slot_checkCuttingHead);
    connect(manager, &DM::sig_setCuttingToolTypeSuccess, this, &Self::slot_setCuttingToolTypeSuccess);
    connect(manager, &DM::sig_setCuttingToolPressureSuccess, this, &Self::slot_setCuttingToolPressureSuccess);
    connect(manager, &DM::sig_feedPaperSwitchStatus, this, &Self::slot_feedPaperSwitchStatus);
    connect(manager, &DM::sig_sendCuttingDataSuccess, this, &Self::slot_sendCuttingDataSuccess);
    connect(manager, &DM::sig_cuttingStatus, this, &Self::slot_cuttingStatus);
    connect(manager, &DM::sig_setCuttingHeadSuccess, this, &Self::slot_setCuttingHeadSuccess);
    connect(manager, &DM::sig_feedPaperStatus, this, &Self::slot_feedPaperStatus);
    connect(manager, &DM::sig_eccentricToolRadius, this, &Self::slot_eccentricToolRadius);
    connect(manager, &DM::sig_cameraCalibrationSuccess, this, &Self::slot_cameraCalibrationSuccess);
    connect(manager, &DM::sig_readCalibraStatus, this, &Self::slot_readCalibraStatus);
    connect(manager, &DM::sig_setEccentricToolRadiusSuccess, this, &Self::slot_setEccentricToolRadiusSuccess);
    connect(manager, &DM::sig_pauseCutting, this, &Self::slot_pauseCutting);
    connect(manager, &DM::sig_continueCutting, this, &Self::slot_continueCutting);
    connect(manager, &DM::sig_scanSuccess, this, &Self::slot_scanSuccess);
    connect(manager, &DM::sig_updateCutCurrRateK8, this,
            [this](float rate, bool flag) { slot_cutCurrRate(int(rate), flag); });
    connect(manager, &DM::sig_error, this, &Self::slot_errorK8);
    connect(manager, &DM::sig_unloadFinish, this, &Self::slot_uploadFinish);
    connect(manager, &DM::sig_materialChecking, this, &Self::slot_materialChecking);
    connect(manager, &DM::sig_cancelFinish, this, &Self::slot_cancelFinish);

    if (JxDeviceMgr* deviceMgr = JxDeviceMgr::programManager()) {
        connect(deviceMgr, &JxDeviceMgr::sig_connectStateChanged, this,
                [this](const Jxen::_Jx_DEVICE_DATA& device, bool connected, bool passive, bool) {
                    slot_connectStateChanged(device, connected, passive);
                });
        connect(deviceMgr, &JxDeviceMgr::sig_closeConnectionView, this, &Self::slot_connectionViewClosed);
    }
    connect(JxWindowHost::instance(), &JxWindowHost::mainWindowResized, this,
            [this](const QSize& size) { setGeometry(0, 0, size.width(), size.height()); });

    connect(manager, &DM::sig_machineOffest, this, &Self::slot_getMachineOffest);
}

JxMachineCalibration::~JxMachineCalibration() = default;

void JxMachineCalibration::initWin()
{
    auto* windowLayout = new QVBoxLayout(this);
    windowLayout->setContentsMargins(0, 0, 0, 0);
    windowLayout->setSpacing(0);
    windowLayout->addStretch();

    m_mainFrame = new QFrame(this);
    m_mainFrame->setObjectName(QStringLiteral("CALIBRA_MAIN_FRAME"));
    m_mainFrame->setFixedSize(700, 540);
    windowLayout->addWidget(m_mainFrame, 0, Qt::AlignCenter);
    windowLayout->addStretch();

    auto* mainLayout = new QVBoxLayout(m_mainFrame);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(16);

    m_titleFrame = new QFrame(m_mainFrame);
    m_titleFrame->setObjectName(QStringLiteral("CALIBRA_TITLE_FRAME"));
    auto* titleLayout = new QHBoxLayout(m_titleFrame);
    titleLayout->setContentsMargins(24, 16, 24, 0);
    titleLayout->setSpacing(12);
    m_backBtn = titleButton(QStringLiteral(":/images/machineCalibration/back.png"), m_titleFrame);
    m_titleLabel = new QLabel(tr("cut_CuttingToolCal"), m_titleFrame);
    QFont titleFont = m_titleLabel->font();
    titleFont.setPixelSize(16);
    m_titleLabel->setFont(titleFont);
    m_titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_closeBtn = titleButton(QStringLiteral(":/images/machineCalibration/close.png"), m_titleFrame);
    titleLayout->addWidget(m_backBtn);
    titleLayout->addWidget(m_titleLabel);
    titleLayout->addStretch();
    titleLayout->addWidget(m_closeBtn);
    connect(m_backBtn, &QPushButton::clicked, this, &JxMachineCalibration::slot_returnClicked);
    connect(m_closeBtn, &QPushButton::clicked, this, &JxMachineCalibration::slot_returnBtnClicked);
    mainLayout->addWidget(m_titleFrame);

    m_calibraStack = new QStackedWidget(m_mainFrame);
    m_kbStack = new QStackedWidget(m_calibraStack);
    m_pcStack = new QStackedWidget(m_calibraStack);
    for (QStackedWidget* stack : {m_calibraStack, m_kbStack, m_pcStack}) {
        stack->setObjectName(QStringLiteral("CALIBRA_STACK"));
        stack->setContentsMargins(0, 0, 0, 0);
    }
    m_calibraStack->addWidget(m_kbStack);
    m_calibraStack->addWidget(m_pcStack);
    mainLayout->addWidget(m_calibraStack);

    m_kbStack->addWidget(createKBPrintCalibraWidget());
    m_kbStack->addWidget(m_calibraType == MachCal_PrintCutK8 ? createKBReadyCalibraWidget_K8()
                                                             : createKBReadyCalibraWidget());
    m_kbStack->addWidget(createKBPushMatWidget());
    m_kbStack->addWidget(createKBStartCalibraWidget());
    m_kbStack->addWidget(createKBCalibraStatusWidget());
    m_kbStack->addWidget(createKBCalibraResultWidget());
    if (m_calibraType == MachCal_PrintCutK8)
        m_kbStack->addWidget(createCalibraCheckWidget());
    m_kbStack->addWidget(createKBCalibraFinishWidget());
    connect(m_kbStack, &QStackedWidget::currentChanged, this, &JxMachineCalibration::onKbPageChanged);

    m_pcStack->addWidget(createPCReadyCalibraWidget());
    m_pcStack->addWidget(createPCPushMatWidget());
    m_pcStack->addWidget(createPCCalibraStatusWidget());
    m_pcStack->addWidget(createPCCalibraFinishWidget());

    m_loadingMask = new QFrame(m_mainFrame);
    m_loadingMask->setStyleSheet(QStringLiteral("background:rgba(0,0,0,50);border:none; border-radius: 16px;"));
    auto* maskLayout = new QVBoxLayout(m_loadingMask);
    auto* maskBox = new QFrame(m_loadingMask);
    maskBox->setFixedHeight(120);
    maskBox->setStyleSheet(
        QStringLiteral("QFrame{border-radius: 12px;background-color: rgba(0, 0, 0, 204);border:none}"));
    auto* boxLayout = new QVBoxLayout(maskBox);
    boxLayout->setContentsMargins(20, 0, 20, 0);
    boxLayout->setSpacing(8);
    boxLayout->addStretch();
    auto* loading = new QLabel(maskBox);
    loading->setFixedSize(60, 60);
    loading->setStyleSheet(QStringLiteral("QLabel{border:none;background: transparent;}"));
    auto* movie = new QMovie(QStringLiteral(":/images/calication/loadinggif.gif"), QByteArray(), loading);
    movie->setScaledSize(loading->size());
    movie->setSpeed(300);
    loading->setMovie(movie);
    movie->start();
    boxLayout->addWidget(loading, 0, Qt::AlignCenter);
    auto* checking = new QLabel(tr("cut_CheckMat"), maskBox);
    checking->setStyleSheet(
        QStringLiteral("QLabel{font-size:14px;border:none; background: transparent;color: #FFFFFF;}"));
    checking->setWordWrap(true);
    checking->setAlignment(Qt::AlignCenter);
    boxLayout->addWidget(checking);
    boxLayout->addStretch();
    maskLayout->addWidget(maskBox, 0, Qt::AlignCenter);
    m_loadingMask->hide();
}

int JxMachineCalibration::kbFinishIndex() const
{
    return m_calibraType == MachCal_PrintCutK8 ? 7 : 6;
}

void JxMachineCalibration::onKbPageChanged(int index)
{
    if (m_calibraType != MachCal_PrintCutK8)
        return;
    if (index == 7)
        m_mainFrame->setFixedSize(700, height() < 650 ? height() : 650);
    else
        m_mainFrame->setFixedSize(700, 540);
}

void JxMachineCalibration::showLoadingMask()
{
    m_loadingMask->setGeometry(0, 0, m_mainFrame->width(), m_mainFrame->height());
    m_loadingMask->show();
    m_loadingMask->raise();
}

void JxMachineCalibration::slot_materialChecking(bool ok, bool)
{
    qCDebug(lcDorvik) << "==================sig_materialChecking" << (ok ? "true" : "false");
    if (ok) {
        m_loadingMask->hide();
        closeTrackedBox();
        m_titleFrame->show();
        m_kbStack->setCurrentIndex(3);
    } else {
        showLoadingMask();
    }
}

void JxMachineCalibration::slot_connectionViewClosed()
{
    if (!isVisible())
        return;
    if (isConnected())
        showMachineNotMatch();
    else
        showConnectWarnView();
}

void JxMachineCalibration::slot_connectStateChanged(const Jxen::_Jx_DEVICE_DATA& device, bool connected, bool)
{
    if (!isVisible())
        return;
    if (m_calibraType == MachCal_PrintCutK8 && m_kbStack->currentIndex() == 7)
        return;
    if (!connected) {
        showConnectWarnView();
        return;
    }
    m_connectWarnShown = false;
    closeTrackedBox();
    if (device.series != expectedSeries()) {
        showMachineNotMatch();
        return;
    }
    if (m_calibraType == MachCal_PrintCutK7) {
        m_titleFrame->show();
        m_pcStack->setCurrentIndex(1);
        delayedFeedSwitchQuery();
    } else if (m_calibraType == MachCal_CuttingTool) {
        const int page = m_kbStack->currentIndex();
        if (page >= 2 && page <= 4) {
            m_titleFrame->show();
            m_kbStack->setCurrentIndex(2);
            delayedFeedSwitchQuery();
        } else if (page == 5) {
            if (device.isUsb || device.isHid || device.address != m_device.address) {
                m_titleFrame->show();
                m_kbStack->setCurrentIndex(2);
                delayedFeedSwitchQuery();
            } else if (m_resultBox && m_resultBox->currentIndex() != -1) {
                CalibrationTiming::runAfter(CalibrationTiming::instance().feedSwitchQueryMs, this, [] {
                    if (Common::Instance()->currentMachineIsK7())
                        calibrationDeviceFront().readEccentricToolRadius();
                });
            }
        }
    } else if (m_calibraType == MachCal_PrintCutK8) {
        abnormalJumpK8();
    }
    m_device = device;
}

void JxMachineCalibration::delayedFeedSwitchQuery()
{
    CalibrationTiming::runAfter(CalibrationTiming::instance().feedSwitchQueryMs, this, [] {
        if (Common::Instance()->currentMachineIsK7())
            calibrationDeviceFront().readFeedPaperSwitchState();
    });
}

void JxMachineCalibration::paintEvent(QPaintEvent*) {}

void JxMachineCalibration::resizeEvent(QResizeEvent* event)
{
    if (m_warningBox) {
        QWidget* frame = centralFrame();
        m_warningBox->setGeometry(0, 0, frame->width(), frame->height());
    }
    QFrame::resizeEvent(event);
}

void JxMachineCalibration::showEvent(QShowEvent* event)
{
    if (height() < m_mainFrame->height())
        m_mainFrame->setFixedSize(700, height());
    QFrame::showEvent(event);
}

// ---- helpers

QWidget* JxMachineCalibration::mainWindowWidget() const
{
    if (JxMainWindow* window = JxWindowHost::instance()->mainWindow())
        return window;
    return parentWidget() ? parentWidget()->window() : const_cast<JxMachineCalibration*>(this);
}

QWidget* JxMachineCalibration::centralFrame() const
{
    if (JxMainWindow* window = JxWindowHost::instance()->mainWindow()) {
        if (QWidget* frame = window->windowFrame())
            return frame;
    }
    return parentWidget() ? parentWidget() : const_cast<JxMachineCalibration*>(this);
}

bool JxMachineCalibration::isConnected() const
{
    return Common::Instance()->getCurrentDevice().isConnected;
}

QString JxMachineCalibration::expectedSeries() const
{
    if (m_calibraType == MachCal_CuttingTool || m_calibraType == MachCal_PrintCutK7)
        return QStringLiteral("Velta Orna");
    if (m_calibraType == MachCal_PrintCutK8)
        return QStringLiteral("Velta Pivo");
    return QString();
}

void JxMachineCalibration::closeTrackedBox()
{
    if (m_warningBox && m_warningBox->isVisible())
        m_warningBox->close();
}

JxCalibraWarningWidget* JxMachineCalibration::raiseWarning(QWidget* parent, int width, int height, const QString& title,
                                                           const QString& content, const QString& enter,
                                                           const QString& cancel, const QString& movie)
{
    auto* box = new JxCalibraWarningWidget(parent);
    box->setFixedSize(parent->size());
    box->setMessageSize(width, height);
    box->setTitle(title);
    if (!movie.isEmpty())
        box->setMovie(movie);
    if (!content.isEmpty())
        box->setContent(content);
    if (!cancel.isEmpty())
        box->setCancelPbText(cancel);
    box->setEnterPbText(enter);
    box->setGeometry(0, 0, box->width(), box->height());
    box->show();
    box->raise();
    return box;
}
