// The flow of the calibration window outside the cutter's replies: kind,
// print and ready pages, mat check, scan start, reset, warnings.
#include "jxmachinecalibration.h"

#include "CalibrationDeviceFront.h"
#include "CalibrationGeometry.h"
#include "Common.h"

#include <QAbstractButton>
#include <QDebug>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>

void JxMachineCalibration::setCalibraType(Type_MachCal type)
{
    m_calibraType = int(type);
    m_mainFrame->setFixedSize(700, 540);
    if (type == MachCal_PrintCutK8) {
        m_calibraStack->setCurrentIndex(0);
        m_kbStack->setCurrentIndex(0);
        m_titleLabel->setText(tr("cut_CutAfterPrintCal"));
    } else if (type == MachCal_PrintCutK7) {
        m_calibraStack->setCurrentIndex(1);
        m_pcStack->setCurrentIndex(0);
        m_titleLabel->setText(tr("cut_CutAfterPrintCal"));
        update();
        return;
    } else if (type == MachCal_CuttingTool) {
        m_calibraStack->setCurrentIndex(0);
        m_kbStack->setCurrentIndex(0);
        m_titleLabel->setText(tr("cut_CuttingToolCal"));
    } else {
        update();
        return;
    }
    drawPcImage();
    update();
}

void JxMachineCalibration::slot_sendPrintBtnClicked()
{
    if (!m_printSent) {
        showPrint();
        return;
    }
    m_titleFrame->show();
    m_kbStack->setCurrentIndex(1);
}

void JxMachineCalibration::slot_printedBtnClicked()
{
    m_isCheckRun = false;
    m_titleFrame->show();
    m_kbStack->setCurrentIndex(1);
}

void JxMachineCalibration::slot_KBNextBtnClicked()
{
    if (!isConnected()) {
        showConnectWarnView();
        return;
    }
    m_titleFrame->show();
    m_kbStack->setCurrentIndex(2);
    checkoutPlate();
}

void JxMachineCalibration::checkoutPlate()
{
    if (m_calibraType == MachCal_CuttingTool) {
        initData();
        m_feedLength = calibration::feedLength(m_paperData.height, m_plateData.border.top);
        delayedFeedSwitchQuery();
    } else if (m_calibraType == MachCal_PrintCutK8) {
        const QSizeF size = calibration::usableMatSize(m_plateData);
        const float width = float(size.width());
        const float length = float(size.height());
        // Bound to the window: a closed calibration sends no mat check.
        CalibrationTiming::runAfter(CalibrationTiming::instance().matCheckMs, this, [width, length] {
            calibrationDeviceFront().checkedPlate(width, length, QString());
        });
    }
}

void JxMachineCalibration::startScanning()
{
    if (m_calibraType == MachCal_PrintCutK8) {
        const calibration::ScanRect scan = calibration::scanRect(m_plateData, m_paperData);
        calibrationDeviceFront().makstrXYWL(scan.x, scan.y, scan.width, scan.length);
    } else if (m_calibraType == MachCal_CuttingTool) {
        calibrationDeviceFront().setCuttingHead(2);
    }
}

void JxMachineCalibration::clearToPrint()
{
    m_isCheckRun = false;
    if (m_checkGroup) {
        if (QAbstractButton* checked = m_checkGroup->checkedButton()) {
            m_checkGroup->setExclusive(false);
            checked->setChecked(false);
            m_checkGroup->setExclusive(true);
        }
    }
    m_titleFrame->show();
    m_printBtn->setText(tr("cut_send"));
    m_printSent = false;
    m_printDescLabel->setText(m_calibraType == MachCal_PrintCutK8 ? tr("cut_printDesc") : tr("cut_print_send"));
    m_printedBtn->setText(tr("cut_printed_calibration"));
    disconnect(m_printedBtn, &QPushButton::clicked, this, nullptr);
    connect(m_printedBtn, &QPushButton::clicked, this, &JxMachineCalibration::slot_printedBtnClicked);
    setPreview(QStringLiteral(":/images/machineCalibration/tobeprint.png"));
    m_kbStack->setCurrentIndex(0);
    if (m_resultBox)
        m_resultBox->setCurrentIndex(-1);
    if (m_topResultBox)
        m_topResultBox->setCurrentIndex(-1);
    Common* common = Common::Instance();
    if (common->currentMachineIsK7())
        calibrationDeviceFront().requestPaperEjection();
    else if (common->currentMachineIsK8())
        calibrationDeviceFront().execCommand(3);
}

void JxMachineCalibration::abnormalJumpK8()
{
    const int page = m_kbStack->currentIndex();
    if (page >= 2 && page <= 4) {
        if (m_isCheckRun) {
            clearToPrint();
        } else {
            m_isCheckRun = false;
            m_titleFrame->show();
            m_kbStack->setCurrentIndex(1);
        }
    } else if (page == 5 || page == 6) {
        clearToPrint();
    }
}

void JxMachineCalibration::showConnectWarnView()
{
    JxCalibraWarningWidget* box = raiseWarning(centralFrame(), 480, 152, tr("cut_DeviceDisconnect"),
                                               tr("cut_machine_disconnected"), tr("cut_Reconnect"), tr("cut_Cancel"));
    m_warningBox = box;
    m_connectWarnShown = true;
    connect(box, &JxCalibraWarningWidget::sig_I_know, this, &JxMachineCalibration::sig_showDeviceConnectView);
    connect(box, &JxCalibraWarningWidget::sig_cancel, this, [this] {
        m_connectWarnShown = false;
        if (m_calibraType == MachCal_PrintCutK7) {
            m_titleFrame->show();
            m_pcStack->setCurrentIndex(0);
        } else if (m_calibraType == MachCal_CuttingTool) {
            const int page = m_kbStack->currentIndex();
            if (page >= 2 && page <= 4) {
                m_titleFrame->show();
                m_kbStack->setCurrentIndex(1);
                m_printSent = false;
                m_printBtn->setText(tr("cut_send"));
                m_printDescLabel->setText(tr("cut_print_send"));
            }
        }
    });
    connect(box, &QObject::destroyed, this, [this] {
        m_warningBox = nullptr;
        if (m_calibraType == MachCal_PrintCutK8)
            abnormalJumpK8();
        else if (!isConnected() && m_connectWarnShown)
            emit sig_showDeviceConnectView();
    });
}

bool JxMachineCalibration::showMachineNotMatch()
{
    const QString series = expectedSeries();
    QStringList models;
    for (const Jxen::_Jx_DEVICE_DATA& device : Common::Instance()->getDevicesData()) {
        if (device.series == series)
            models.append(device.type);
    }
    const QString current = Common::Instance()->getCurrentDevice().type;
    if (models.contains(current))
        return true;
    JxCalibraWarningWidget* box =
        raiseWarning(mainWindowWidget(), 480, 152, tr("cut_not_supported"),
                     tr("cut_calibration_supported").arg(current, models.join(QLatin1Char('/'))), tr("cut_Reconnect"),
                     tr("cut_exit"));
    m_warningBox = box;
    connect(box, &JxCalibraWarningWidget::sig_cancel, this, &JxMachineCalibration::sig_exitCalibra);
    connect(box, &JxCalibraWarningWidget::sig_I_know, this, &JxMachineCalibration::sig_showDeviceConnectView);
    connect(box, &JxCalibraWarningWidget::sig_close, this, &JxMachineCalibration::sig_exitCalibra);
    connect(box, &QObject::destroyed, this, [this] { m_warningBox = nullptr; });
    return false;
}

void JxMachineCalibration::showExitWarnView()
{
    if (m_calibraType == MachCal_CuttingTool || m_calibraType == MachCal_PrintCutK8) {
        if (m_kbStack->currentIndex() == 7) {
            emit sig_exitCalibra();
            return;
        }
        if (m_kbStack->currentIndex() == 0) {
            emit sig_returnSettingView();
            return;
        }
    } else {
        const int page = m_pcStack->currentIndex();
        if (page == 3 || page == 0) {
            emit sig_returnSettingView();
            m_pcStack->setCurrentIndex(0);
            return;
        }
    }
    JxCalibraWarningWidget* box = raiseWarning(centralFrame(), 480, 152, tr("cut_Warm_Hint"),
                                               tr("cut_material_error_card"), tr("cut_calibration"), tr("cut_exit"));
    m_warningBox = box;
    connect(box, &JxCalibraWarningWidget::sig_cancel, this, [this] {
        emit sig_returnSettingView();
        Common* common = Common::Instance();
        if (common->currentMachineIsK7())
            calibrationDeviceFront().requestPaperEjectionRightNow();
        else if (common->currentMachineIsK8())
            calibrationDeviceFront().execCommand(3);
    });
    connect(box, &QObject::destroyed, this, [this] { m_warningBox = nullptr; });
}
