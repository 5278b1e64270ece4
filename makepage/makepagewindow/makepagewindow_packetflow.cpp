// Packet flow: one packet per acknowledgement within the current group, the
// machine's status reports (group done, scan failed, cancelled, faults, feed
// problem) and the tool change between groups on both protocol families.

#include "makepagewindow.h"

#include "Common.h"
#include "CutReportContext.h"
#include "CutTypes.h"
#include "JxWarningWidget.h"
#include "matersetwidget.h"
#include "DorvikLog.h"

#include <QDateTime>
#include <QDebug>
#include <QTimer>

namespace {

const char* const kFoilKinds[] = {"FoilTransferMid", "FoilTransferBig", "FoilTransferMin"};

bool isFoilKind(const QString& key)
{
    for (const char* kind : kFoilKinds)
        if (key == QLatin1String(kind))
            return true;
    return false;
}

}  // namespace

void MakePageWindow::slot_sendCuttingDataSuccess(bool success)
{
    if (!success)
        return;
    m_lastPacketUnacknowledged = false;
    if (Common::Instance()->currentMachineIsK9() && userPaused) {
        if (m_pauseWidget && m_pauseWidget->isVisible())
            m_pauseWidget->close();
        return;
    }
    QString key;
    const int queue = activeQueue(&key);
    if (queue == QueueNone)
        return;
    sendNextPacket(queue, key);
}

QString MakePageWindow::currentBackground() const
{
    MaterSetWidget* card = currentCard();
    return (card ? card->getPlateData() : STRUCT_BASE_PLATE_DATA()).materColor;
}

void MakePageWindow::announceGroup(int queue, const QString& key, const QString& background)
{
    if (queue < QueuePen) {
        const QString kind = QString::fromLatin1(kFoilKinds[queue]);
        emit sig_switchTool(1, key, kind, foilColorNameHash.value(key));
        drawCutPathImage(1, kind, background, key);
    } else if (queue == QueuePen) {
        emit sig_switchTool(0, key, CutType::Pen, QString());
        drawCutPathImage(0, CutType::Pen, background, key);
    } else if (queue == QueueKnife) {
        emit sig_switchTool(1, QString(), key, QString());
        drawCutPathImage(1, key, background, QStringLiteral("#000000"));
    }
}

MakeWarningWidgetK7* MakePageWindow::showJobWarning(const QString& title, const QString& content, int width, int height)
{
    if (m_machineWarnBox)
        m_machineWarnBox->close();
    QWidget* frame = windowFrame();
    auto* box = new MakeWarningWidgetK7(frame, false);
    box->setFixedSize(frame->size());
    box->setMessageSize(width, height);
    box->setTitle(title);
    box->setWarnContent(content);
    box->setGeometry(0, 0, frame->width(), frame->height());
    m_machineWarnBox = box;
    m_machineWarnIsFault = false;
    box->show();
    return box;
}

void MakePageWindow::slot_cuttingStatus(int status, int errorCode)
{
    MakeJobHost::call(m_jobHost.closePadSettingWidget);
    Common* common = Common::Instance();
    const bool k7 = common->currentMachineIsK7();
    const bool k8 = common->currentMachineIsK8();
    if (previewBlinkTimer && previewBlinkTimer->isActive())
        previewBlinkTimer->stop();

    if (status == 1) {
        CutReportContext::setValue(QStringLiteral("end_timestamp"), QDateTime::currentMSecsSinceEpoch());
        CutReportContext::setValue(QStringLiteral("cut_result"), true);
        PCPerformanceCutLog();
        currCutMaterialInfo.clear();
        if (!m_knifeSelectList.isEmpty()) {
            qCDebug(lcDorvik).noquote() << "slot_cuttingStatus:" << m_knifeSelectList.first().second
                                        << ", 刀具编码:" << m_knifeSelectList.first().first;
            trimKnifeSelectList();
        }
        collectCutMaterialInfo = true;
        if (activeQueue() != QueueNone)
            k7ToolChange();
        else
            matEndK7();
        return;
    }

    reportError(QString(), errorCode);
    CutReportContext::setValue(QStringLiteral("end_timestamp"), QDateTime::currentMSecsSinceEpoch());
    const auto closeOverlays = [this]() {
        if (m_loadingWidget)
            m_loadingWidget->close();
        if (m_pauseWidget)
            m_pauseWidget->close();
    };

    switch (status) {
    case 2: {
        CutReportContext::setValue(QStringLiteral("scan_status"), false);
        cutDataReady = false;
        closeOverlays();
        if (!isVisible())
            return;
        if (k7) {
            cutStage = 1;
            m_deviceFront->requestPaperEjection();
        }
        MakeWarningWidgetK7* box = showJobWarning(tr("cut_unplaced_title"), tr("cut_unplaced_printpaper"), 480, 198);
        connect(box, &MakeWarningWidgetK7::sig_I_know, this, [this, box]() {
            if (m_materSetFrame)
                m_materSetFrame->setEnabled(true);
            hideOverlay();
            box->close();
        });
        connect(box, &QObject::destroyed, this, [this]() {
            if (!Common::Instance()->currentMachineIsK8())
                return;
            postWebMessage(QStringLiteral("onMakeUnload"), QStringLiteral("2"));
            if (m_loadingWidget)
                m_loadingWidget->close();
            hideShadowMask();
            recheckCurrentMat();
        });
        return;
    }
    case 3:
        CutReportContext::setValue(QStringLiteral("cut_cancel"), false);
        cutDataReady = false;
        groupSending = false;
        if (m_materSetFrame)
            m_materSetFrame->setEnabled(true);
        hideOverlay();
        cutStage = 0;
        postWebMessage(QStringLiteral("onMakeUnload"), QStringLiteral("2"));
        if (common->isGuide())
            return;
        if (k7) {
            ProcessK7CutData();
            m_deviceFront->requestReadyFeedPaper(int(feedPaperLength));
        } else if (k8) {
            if (m_loadingWidget)
                m_loadingWidget->close();
            hideShadowMask();
        }
        return;
    case 5:
        closeOverlays();
        if (k7) {
            ProcessK7CutData();
            m_deviceFront->requestReadyFeedPaper(int(feedPaperLength));
        }
        return;
    default: break;
    }

    // Status 4 and any other value: the job stops with a fault.
    const bool timedOut = m_transferTimedOut;
    m_transferTimedOut = false;
    groupSending = false;
    if (status == 4)
        m_deviceFront->reportMachineError();
    closeOverlays();
    if (!isVisible())
        return;
    cutStage = 1;
    if (k7)
        m_deviceFront->requestPaperEjection();
    else if (k8)
        m_deviceFront->execCommand(3);
    const QString content = (status == 4 && timedOut)         ? tr("cut_CutFailed")
                            : (status == 4 && errorCode == 2) ? tr("cut_cutError")
                                                              : tr("cut_bladeobstacles");
    MakeWarningWidgetK7* box = showJobWarning(tr("cut_cutError_title"), content, 480, m_jobHost.chinese() ? 202 : 266);
    m_machineWarnIsFault = true;
    connect(box, &MakeWarningWidgetK7::sig_I_know, box, &QWidget::close);
    connect(box, &QObject::destroyed, this, [this]() {
        if (m_loadingWidget)
            m_loadingWidget->close();
    });
}

int MakePageWindow::countNextGroup(QString* key)
{
    const int queue = activeQueue(key);
    if (queue == QueuePen)
        ++m_penPasses;
    else if (queue != QueueNone)
        ++m_bladePasses;
    return queue;
}

void MakePageWindow::k7ToolChange()
{
    QString key;
    const int queue = countNextGroup(&key);
    if (queue == QueueNone)
        return;
    if (currFileProgress != 0) {
        progressDone = progressDone - currFileProgress + 100;
        emitK7Rate(queue == QueueKnife ? "切换刀具刷新总进度==========" : "切换画笔刷新总进度==========");
    }
    qCDebug(lcDorvik) << (queue < QueuePen    ? "切换箔转印工具===================="
                          : queue == QueuePen ? "切换画笔工具===================="
                                              : "切换刀具工具====================")
                      << key << packetQueue(queue).keys();
    currFileProgress = 0;
    currentGroupKey = key;
    announceGroup(queue, key, currentBackground());
    m_readyAfterToolChange = true;
    m_deviceFront->requestReadyCut();
}

void MakePageWindow::k8ToolChange()
{
    CutReportContext::setValue(QStringLiteral("end_timestamp"), QDateTime::currentMSecsSinceEpoch());
    CutReportContext::setValue(QStringLiteral("cut_result"), true);
    PCPerformanceCutLog();
    currCutMaterialInfo.clear();
    m_cutEndTime = QDateTime::currentDateTime();
    singleTrack(currentCard(), true);
    const QString background = currentBackground();
    collectCutMaterialInfo = true;

    QString key;
    const int queue = countNextGroup(&key);
    if (queue == QueueNone)
        return;
    cutReportPending = false;

    const bool afterFoil = isFoilKind(previewToolKey);
    int value = 0;
    if (queue < QueuePen)
        value = 3;
    else if (queue == QueuePen)
        value = afterFoil ? 3 : 0;
    else
        value = afterFoil ? 3 : (key == CutType::Scoring || key == CutType::Embossing) ? 2 : 1;
    m_deviceFront->checkedK8Lcd(3, value);
    m_deviceFront->execCommand(15);
    if (queue == QueuePen && afterFoil) {
        QTimer::singleShot(penAfterFoilDelayMs, this, [this]() {
            m_deviceFront->checkedK8Lcd(3, 0);
            m_deviceFront->execCommand(15);
        });
    }
    announceGroup(queue, key, background);
}
