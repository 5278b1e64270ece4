// The machine's own pause and continue, its request to send the last packet
// again, the K8 / K9 error codes with their warning boxes, and the end of a
// cancel or of unloading on K8 machines.

#include "makepagewindow.h"

#include "Common.h"
#include "CutReportContext.h"
#include "JxWarningWidget.h"
#include "matersetwidget.h"
#include "DorvikLog.h"

#include <QDateTime>
#include <QDebug>

void MakePageWindow::slot_pauseCutting()
{
    groupSending = false;
    qCDebug(lcDorvik) << "-----------------"
                      << "暂停切割";
    postMakeStep(2);
}

void MakePageWindow::slot_continueCutting()
{
    groupSending = true;
    qCDebug(lcDorvik) << "-----------------"
                      << "继续切割";
    postMakeStep(1);
    const int order[] = {QueueFoilBig, QueueFoilMid, QueueFoilMin, QueuePen, QueueKnife};
    for (int queue : order) {
        if (packetQueue(queue).contains(currentGroupKey)) {
            sendNextPacket(queue, currentGroupKey);
            return;
        }
    }
}

void MakePageWindow::slot_reSendCuttData()
{
    if (lastPacket.isEmpty()) {
        qCWarning(lcDorvik) << "resend asked for while no packet was sent";
        return;
    }
    m_deviceFront->sendCuttingData(lastPacket);
}

void MakePageWindow::slot_errorK8(const QString& error)
{
    reportError(error, 0);
    groupSending = false;
    cutDataReady = false;
    if (m_loadingWidget)
        m_loadingWidget->close();
    MakeJobHost::call(m_jobHost.closePadSettingWidget);
    hideShadowMask();

    const auto afterConfirm = [this]() {
        postWebMessage(QStringLiteral("onMakeUnload"), QStringLiteral("2"));
        if (m_loadingWidget)
            m_loadingWidget->close();
        hideShadowMask();
        recheckCurrentMat();
    };

    if (error == QLatin1String("Length")) {
        if (MaterSetWidget* card = currentCard()) {
            MakeWarningWidgetK7* box = showMatSizeWarning(card);
            connect(box, &MakeWarningWidgetK7::sig_I_know, this, [this, box, afterConfirm]() {
                m_machineWarnBox = nullptr;
                afterConfirm();
                box->close();
            });
            return;
        }
    } else {
        const int faultHeight = m_jobHost.chinese() ? 202 : 266;
        QString title = tr("cut_cutError_title");
        QString content;
        int height = faultHeight;
        bool sensor = false;
        if (error == QLatin1String("X_Motor")) {
            content = tr("cut_XaxisError");
        } else if (error == QLatin1String("Y_Motor")) {
            content = tr("cut_YaxisError");
        } else if (error == QLatin1String("X_PLimit")) {
            content = tr("cut_XthanError");
        } else if (error == QLatin1String("M_Sensor") || error == QLatin1String("L&R_Sensor")) {
            title = tr("cut_Material_Error");
            content = tr("cut_MaterialMissCentre");
            height = 152;
            sensor = true;
        }
        if (!content.isEmpty()) {
            MakeWarningWidgetK7* box = showJobWarning(title, content, 480, height);
            if (sensor)
                box->setOkPbText(tr("cut_Confirm"));
            connect(box, &MakeWarningWidgetK7::sig_I_know, this, [box, afterConfirm]() {
                afterConfirm();
                box->close();
            });
        }
    }
    CutReportContext::setValue(QStringLiteral("end_timestamp"), QDateTime::currentMSecsSinceEpoch());
}

void MakePageWindow::slot_cancelFinish()
{
    if (m_machineWarnBox)
        m_machineWarnBox->close();
    const MATER_INFO material = m_curMater;
    slot_materPbClicked(QString(), material);
}

void MakePageWindow::slot_uploadFinish()
{
    // The mat comes out after a fault too: the fault's report stays for the
    // user to read.
    if (m_machineWarnBox && !m_machineWarnIsFault)
        m_machineWarnBox->close();
    if (cutStage == 1)
        recheckCurrentMat();
    else if (cutStage == 6 && !allPlatesFinished)
        moveToNextUnfinishedMat(true);
}
