// The device dialogue: the cutter's replies during a calibration.
#include "jxmachinecalibration.h"

#include "AppConstants.h"
#include "CalibrationDeviceFront.h"
#include "CalibrationGeometry.h"
#include "Common.h"
#include "JxWarningWidget.h"
#include "DorvikLog.h"

#include <QDebug>
#include <QLabel>
#include <QMovie>
#include <QStackedWidget>
#include <QTimer>

namespace {

bool onK7()
{
    return Common::Instance()->currentMachineIsK7();
}

}  // namespace

JxCalibraWarningWidget* JxMachineCalibration::raiseDeviceWarning(int width, int height, const QString& title,
                                                                 const QString& content, const QString& enter,
                                                                 bool tracked, const QString& movie)
{
    JxCalibraWarningWidget* box = raiseWarning(centralFrame(), width, height, title, content, enter, QString(), movie);
    if (tracked)
        m_warningBox = box;
    connect(box, &QObject::destroyed, this, [this] { m_warningBox = nullptr; });
    return box;
}

QString JxMachineCalibration::matSizeText(bool usable) const
{
    const bool inch = Common::Instance()->getMetric();
    QSizeF size = QSizeF(m_plateData.width, m_plateData.height) * (inch ? 0.39375 : 1.0);
    if (usable)
        size = m_plateData.usableSize(inch);
    return QStringLiteral("%1*%2%3").arg(Common::formatDouble(size.width(), 2), Common::formatDouble(size.height(), 2),
                                         inch ? tr("cut_inch") : tr("cut_cm"));
}

void JxMachineCalibration::slot_readyPaperSuccess(bool ok)
{
    if (ok) {
        m_loadingMask->hide();
        if (m_calibraType != MachCal_CuttingTool) {
            calibrationDeviceFront().setCuttingHead(1);
            m_titleFrame->hide();
            m_pcStack->setCurrentIndex(2);
        } else {
            calibrationDeviceFront().requestReadyCut();
            m_titleFrame->show();
            m_kbStack->setCurrentIndex(3);
        }
        return;
    }
    if (onK7())
        calibrationDeviceFront().requestPaperEjection();
    m_loadingMask->hide();
    raiseDeviceWarning(480, 172, tr("cut_make_checking_fail2"), tr("cut_cutError1").arg(matSizeText(false)),
                       tr("cut_I_know"), true);
}

void JxMachineCalibration::slot_requestReadyCutSuccess(bool) {}
void JxMachineCalibration::slot_requestPaperEjectionRightNowSuccess() {}
void JxMachineCalibration::slot_cancelFinish() {}

void JxMachineCalibration::slot_requestPaperEjectionSuccess()
{
    closeTrackedBox();
    if (m_calibraType != MachCal_CuttingTool) {
        const int page = m_pcStack->currentIndex();
        if (page == 1 || page == 2) {
            m_titleFrame->show();
            m_pcStack->setCurrentIndex(1);
            calibrationDeviceFront().requestReadyFeedPaper(int(m_feedLength));
        }
        return;
    }
    const int page = m_kbStack->currentIndex();
    if (page == 3 || page == 4) {
        m_titleFrame->show();
        m_kbStack->setCurrentIndex(1);
    } else if (page == 2) {
        m_titleFrame->show();
        m_loadingMask->hide();
        m_kbStack->setCurrentIndex(2);
        calibrationDeviceFront().requestReadyFeedPaper(int(m_feedLength));
    }
}

void JxMachineCalibration::slot_responseStartCut()
{
    closeTrackedBox();
    m_titleFrame->hide();
    m_kbStack->setCurrentIndex(4);
    calibrationDeviceFront().execCommand(17);
    CalibrationTiming::runAfter(CalibrationTiming::instance().scanStartMs, this, [this] { startScanning(); });
}

void JxMachineCalibration::slot_setCuttingHeadSuccess(bool ok)
{
    if (!ok)
        return;
    if (m_calibraType != MachCal_CuttingTool) {
        calibrationDeviceFront().setCuttingToolPressure(100);
    } else if (m_bladeUnrecognized) {
        m_bladeUnrecognized = false;
        calibrationDeviceFront().setCuttingToolType(0);
    } else {
        calibrationDeviceFront().checkBladeCode();
    }
}

void JxMachineCalibration::slot_checkCuttingHead(QString code)
{
    if (code == QLatin1String("KB1")) {
        calibrationDeviceFront().setCuttingToolType(0);
        return;
    }
    if (code.isEmpty()) {
        m_bladeUnrecognized = true;
        closeTrackedBox();
        calibrationDeviceFront().requestReadyCut();
        qCDebug(lcDorvik) << "刀具未安装!";
        JxCalibraWarningWidget* box = raiseDeviceWarning(528, 217, tr("cut_unrecognized_title"), tr("cut_unrecognized"),
                                                         tr("cut_Reposition"), true);
        auto resume = [this] {
            m_bladeUnrecognized = false;
            m_titleFrame->show();
            m_kbStack->setCurrentIndex(3);
        };
        connect(box, &JxCalibraWarningWidget::sig_I_know, this, resume);
        connect(box, &JxCalibraWarningWidget::sig_close, this, resume);
        return;
    }
    qCDebug(lcDorvik) << "刀具不匹配！";
    calibrationDeviceFront().requestReadyCut();
    JxCalibraWarningWidget* box =
        raiseDeviceWarning(360, 380, tr("cut_blade_seterror"),
                           tr("cut_blade_seterror_guide").arg(holderToolDisplayName(QStringLiteral("FP1"))),
                           tr("cut_I_know"), true, QStringLiteral(":/images/machineCalibration/bladeSetError.gif"));
    auto resume = [this] {
        m_titleFrame->show();
        m_kbStack->setCurrentIndex(3);
    };
    connect(box, &JxCalibraWarningWidget::sig_I_know, this, resume);
    connect(box, &JxCalibraWarningWidget::sig_close, this, resume);
}

void JxMachineCalibration::slot_setCuttingToolTypeSuccess(bool)
{
    calibrationDeviceFront().setCuttingToolPressure(200);
}

void JxMachineCalibration::slot_setCuttingToolPressureSuccess(bool ok)
{
    if (!ok)
        return;
    m_titleFrame->hide();
    if (m_calibraType != MachCal_CuttingTool) {
        m_pcStack->setCurrentIndex(2);
        calibrationDeviceFront().cameraCalibration();
        return;
    }
    m_kbStack->setCurrentIndex(4);
    if (!m_cutPackets.isEmpty())
        calibrationDeviceFront().sendCuttingData(m_cutPackets.takeFirst());
}

void JxMachineCalibration::slot_sendCuttingDataSuccess(bool ok)
{
    if (!ok || m_cutPackets.isEmpty())
        return;
    calibrationDeviceFront().sendCuttingData(m_cutPackets.takeFirst());
    if (m_cutPackets.isEmpty() && onK7())
        calibrationDeviceFront().restoreHIDHeartbeat();
}

void JxMachineCalibration::slot_feedPaperSwitchStatus(bool on)
{
    if (on)
        calibrationDeviceFront().requestPaperEjectionRightNow();
    else
        calibrationDeviceFront().requestReadyFeedPaper(int(m_feedLength));
}

void JxMachineCalibration::slot_feedPaperStatus(bool feeding)
{
    if (feeding) {
        showLoadingMask();
    } else {
        m_loadingMask->hide();
        closeTrackedBox();
    }
}

void JxMachineCalibration::raiseStatusWarning(int width, int height, const QString& content, bool tracked,
                                              const QString& title)
{
    if (onK7())
        calibrationDeviceFront().requestPaperEjection();
    raiseDeviceWarning(width, height, title, content, tr("cut_I_know"), tracked);
}

void JxMachineCalibration::slot_cuttingStatus(int status, int detail)
{
    switch (status) {
    case 1:
        if (m_calibraType != MachCal_CuttingTool) {
            m_titleFrame->hide();
            m_pcStack->setCurrentIndex(3);
        } else {
            m_titleFrame->show();
            m_kbStack->setCurrentIndex(5);
        }
        calibrationDeviceFront().requestPaperEjection();
        break;
    case 2:
        if (isVisible())
            raiseStatusWarning(480, 198, tr("cut_press_load2"), true, tr("cut_not_detected"));
        break;
    case 3: {
        slot_continueCutting();
        m_loadingMask->hide();
        m_titleFrame->show();
        if (m_errorBox)
            m_errorBox->close();
        const int page = m_kbStack->currentIndex();
        if (m_calibraType == MachCal_PrintCutK8) {
            if (page >= 2 && page <= 4) {
                if (m_isCheckRun)
                    clearToPrint();
                else
                    m_kbStack->setCurrentIndex(1);
            } else if (page == 5 || page == 6) {
                clearToPrint();
            }
        } else if (m_calibraType == MachCal_CuttingTool) {
            calibrationDeviceFront().requestReadyFeedPaper(int(m_feedLength));
            m_kbStack->setCurrentIndex(2);
        }
        break;
    }
    case 4:
        calibrationDeviceFront().transportMachineError();
        if (isVisible())
            raiseStatusWarning(480, 192, detail == 2 ? tr("cut_cutError") : tr("cut_bladeobstacles"), false,
                               tr("cut_cutError_title"));
        break;
    case 5: calibrationDeviceFront().requestReadyFeedPaper(int(m_feedLength)); break;
    default:
        if (isVisible())
            raiseStatusWarning(480, 192, tr("cut_bladeobstacles"), false, tr("cut_cutError_title"));
        break;
    }
}

void JxMachineCalibration::slot_eccentricToolRadius(int radius)
{
    m_toolRadius = radius;
    if (m_resultBox) {
        const float adjust = m_radiusAdjust.value(m_resultBox->currentIndex(), 0.0f);
        m_toolRadius = calibration::correctedRadius(m_toolRadius, adjust);
    }
    calibrationDeviceFront().setEccentricToolRadius(m_toolRadius);
}

void JxMachineCalibration::slot_setEccentricToolRadiusSuccess(bool)
{
    m_titleFrame->hide();
    m_kbStack->setCurrentIndex(kbFinishIndex());
}

void JxMachineCalibration::slot_cameraCalibrationSuccess(bool ok)
{
    if (ok) {
        m_calibraStatusPolls = 0;
        calibrationDeviceFront().readCalibraStatus();
        return;
    }
    calibrationDeviceFront().requestPaperEjection();
    JxCalibraWarningWidget* box =
        raiseDeviceWarning(480, 212, tr("cut_Calibration_failed"), tr("cut_check_if"), tr("cut_I_know"), true);
    auto resume = [this] {
        m_titleFrame->show();
        m_pcStack->setCurrentIndex(0);
    };
    connect(box, &JxCalibraWarningWidget::sig_I_know, this, resume);
    connect(box, &JxCalibraWarningWidget::sig_close, this, resume);
}

void JxMachineCalibration::slot_readCalibraStatus(bool done)
{
    if (done) {
        if (m_calibraStatusTimer)
            m_calibraStatusTimer->stop();
        m_pcStack->setCurrentIndex(3);
        return;
    }
    // A late "not done" after the poll gave up would otherwise poll forever.
    if (m_calibraStatusPolls > 14)
        return;
    qCDebug(lcDorvik) << "读取校准状态失败，开始轮询...";
    if (!m_calibraStatusTimer) {
        m_calibraStatusTimer = new QTimer(this);
        m_calibraStatusTimer->setInterval(CalibrationTiming::instance().statusPollMs);
        connect(m_calibraStatusTimer, &QTimer::timeout, this, [this] {
            const int polls = m_calibraStatusPolls++;
            if (polls == 14) {
                qCDebug(lcDorvik) << "轮询校准状态结束，打印后切割校准失败！";
                m_calibraStatusTimer->stop();
                slot_cameraCalibrationSuccess(false);
                return;
            }
            calibrationDeviceFront().readCalibraStatus();
        });
    }
    m_calibraStatusTimer->start();
}

void JxMachineCalibration::slot_pauseCutting()
{
    if (m_statusIconLabel) {
        const QPixmap key(QStringLiteral(":/images/machineCalibration/startKey1.png"));
        m_statusIconLabel->setPixmap(key.isNull() ? QPixmap()
                                                  : key.scaled(48, 48, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    if (m_statusTitleLabel)
        m_statusTitleLabel->setText(tr("cut_Stop"));
    if (m_statusHintLabel)
        m_statusHintLabel->setText(m_calibraType == MachCal_PrintCutK8 ? tr("cut_PressK8") : tr("cut_Press"));
}

void JxMachineCalibration::slot_continueCutting()
{
    if (m_statusIconLabel) {
        auto* movie = new QMovie(QStringLiteral(":/images/calication/loadinggif.gif"), QByteArray(), m_statusIconLabel);
        movie->setScaledSize(m_statusIconLabel->size());
        movie->setSpeed(300);
        if (QMovie* old = m_statusIconLabel->movie())
            old->deleteLater();
        m_statusIconLabel->setMovie(movie);
        movie->start();
    }
    if (m_statusTitleLabel)
        m_statusTitleLabel->setText(tr("cut_Calibrating"));
    if (m_statusHintLabel)
        m_statusHintLabel->setText(m_calibraType == MachCal_PrintCutK8 ? tr("cut_PresscontinueK8")
                                                                       : tr("cut_pressbtn_pause"));
}

void JxMachineCalibration::slot_scanSuccess(QVector<QPointF> marks, QVector<QPointF> corners)
{
    m_scanMarks = marks;
    m_scanCorners = corners;
    if (m_calibraType == MachCal_PrintCutK8)
        initK8PcData(m_isCheckRun ? QPainterPath(m_checkPath) : QPainterPath(m_calibraPath));
}

void JxMachineCalibration::slot_cutCurrRate(int rate, bool)
{
    if (m_calibraType != MachCal_PrintCutK8 || rate != 100)
        return;
    m_titleFrame->show();
    if (m_isCheckRun) {
        m_kbStack->setCurrentIndex(6);
    } else {
        m_kbStack->setCurrentIndex(5);
        calibrationDeviceFront().execCommand(7);
    }
    m_isCheckRun = false;
}

void JxMachineCalibration::slot_uploadFinish()
{
    if (m_kbStack->currentIndex() != 5)
        return;
    slot_continueCutting();
    if (m_calibraType == MachCal_PrintCutK8)
        checkoutPlate();
    else if (m_calibraType == MachCal_CuttingTool)
        calibrationDeviceFront().requestReadyFeedPaper(int(m_feedLength));
    m_titleFrame->show();
    m_kbStack->setCurrentIndex(2);
}

void JxMachineCalibration::slot_errorK8(const QString& name)
{
    m_loadingMask->hide();
    QWidget* window = mainWindowWidget();
    auto* box = new MakeWarningWidgetK7(window, true);
    box->setFixedSize(window->size());
    if (name == QLatin1String("Length")) {
        box->setMessageSize(480, 176);
        box->setTitle(tr("cut_make_checking_fail2"));
        box->setWarnContent(tr("cut_cutError1").arg(matSizeText(true)));
    } else if (name == QLatin1String("M_Sensor") || name == QLatin1String("L&R_Sensor")) {
        box->setMessageSize(480, 152);
        box->setTitle(tr("cut_Material_Error"));
        box->setWarnContent(tr("cut_mat_intact_dir"));
        box->setOkPbText(tr("cut_I_know"));
    } else {
        int language = 0;
        if (languageValueHook())
            language = languageValueHook()();
        else if (Common::Instance()->getLanguageCode().startsWith(QLatin1String("zh")))
            language = LANG_CHINESE;
        box->setMessageSize(480, language == LANG_CHINESE ? 202 : 266);
        box->setTitle(tr("cut_cutError_title"));
        box->setWarnContent(tr("cut_bladeobstacles"));
    }
    box->setGeometry(0, 0, box->width(), box->height());
    box->show();
    m_errorBox = box;
    QPointer<MakeWarningWidgetK7> guard(box);
    connect(box, &MakeWarningWidgetK7::sig_I_know, this, [guard] {
        if (guard)
            guard->close();
    });
}

MakeWarningWidgetK7* JxMachineCalibration::errorBox() const
{
    return m_errorBox;
}

void JxMachineCalibration::slot_getMachineOffest(const QMap<QString, int>& offsets)
{
    m_machineOffsets = offsets;
}
