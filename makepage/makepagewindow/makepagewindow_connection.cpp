// The page's device signal sets, connection loss and reconnection during a
// job, the K7 resume, the user's pause, the transfer failure ends and the
// two connection checks the web page asks for.

#include "makepagewindow.h"

#include "Common.h"
#include "JxConfigManager.h"
#include "JxWarningWidget.h"
#include "device_manager.h"
#include "matersetwidget.h"
#include "DorvikLog.h"

#include <QDateTime>
#include <QDebug>
#include <QTimer>

namespace {

// Connects (unique) or disconnects one device manager signal of the page.
template <typename Signal, typename Slot>
void wire(MakePageWindow* page, bool connect, Signal signal, Slot slot)
{
    auto* dm = &Jxen::DeviceManager::instance();
    if (connect)
        QObject::connect(dm, signal, page, slot, Qt::UniqueConnection);
    else
        QObject::disconnect(dm, signal, page, slot);
}

}  // namespace

void MakePageWindow::connectAdapterK7(bool connect)
{
    using D = Jxen::DeviceManager;
    using P = MakePageWindow;
    wire(this, connect, &D::sig_readyPaperSuccess, &P::slot_readyPaperSuccess);
    wire(this, connect, &D::sig_requestReadyCutSuccess, &P::slot_requestReadyCutSuccess);
    wire(this, connect, &D::sig_requestPaperEjectionRightNowSuccess, &P::slot_requestPaperEjectionRightNowSuccess);
    wire(this, connect, &D::sig_requestPaperEjectionSuccess, &P::slot_requestPaperEjectionSuccess);
    wire(this, connect, &D::sig_responseStartCut, &P::slot_responseStartCut);
    wire(this, connect, &D::sig_checkCuttingHead, &P::slot_checkCuttingHead);
    wire(this, connect, &D::sig_setCuttingToolTypeSuccess, &P::slot_setCuttingToolTypeSuccess);
    wire(this, connect, &D::sig_setCuttingToolPressureSuccess, &P::slot_setCuttingToolPressureSuccess);
    wire(this, connect, &D::sig_feedPaperSwitchStatus, &P::slot_feedPaperSwitchStatus);
    wire(this, connect, &D::sig_sendCuttingDataSuccess, &P::slot_sendCuttingDataSuccess);
    wire(this, connect, &D::sig_cuttingStatus, &P::slot_cuttingStatus);
    wire(this, connect, &D::sig_setCuttingHeadSuccess, &P::slot_setCuttingHeadSuccess);
    wire(this, connect, &D::sig_feedPaperStatus, &P::slot_feedPaperStatus);
    wire(this, connect, &D::sig_updateCutCurrRate, &P::slot_updateCutCurrRateK7);
    wire(this, connect, &D::sig_continueCutWhenReconnect, &P::slot_continueCutWhenReconnect);
    wire(this, connect, &D::sig_pauseCutting, &P::slot_pauseCutting);
    wire(this, connect, &D::sig_scanSuccess, &P::slot_scanSuccess);
    wire(this, connect, &D::sig_updateCutCurrRateK8, &P::slot_updateCutCurrRateK8);
    wire(this, connect, &D::sig_error, &P::slot_errorK8);
    wire(this, connect, &D::sig_unloadFinish, &P::slot_uploadFinish);
    wire(this, connect, &D::sig_cancelFinish, &P::slot_cancelFinish);
    wire(this, connect, &D::sig_materialChecking, &P::slot_materialChecking);
    wire(this, connect, &D::sig_sendDataTimeout, &P::slot_transferTimedOut);
}

void MakePageWindow::connectAdapterK9(bool connect)
{
    if (connect == k9SignalsConnected)
        return;
    k9SignalsConnected = connect;
    using D = Jxen::DeviceManager;
    using P = MakePageWindow;
    // The connection change comes through the application, which delivers it
    // only while k9SignalsConnected is set.
    wire(this, connect, &D::sig_updateCutCurrRateK8, &P::slot_updateCutCurrRateK8);
    wire(this, connect, &D::sig_materialChecking, &P::slot_materialChecking);
    wire(this, connect, &D::sig_error, &P::slot_errorK8);
    wire(this, connect, &D::sig_sendCuttingDataSuccess, &P::slot_sendCuttingDataSuccess);
    wire(this, connect, &D::sig_sendDataTimeout, &P::slot_transferTimedOut);
}

void MakePageWindow::slot_connectStateChanged(const Jxen::_Jx_DEVICE_DATA& device, bool connected, bool /*passive*/,
                                              bool /*isUsb*/)
{
    if (!k9SignalsConnected)
        return;
    Common* common = Common::Instance();
    if (common->currentMachineIsK8())
        m_deviceFront->clearCache();
    const QString lastModel = Jxen::JxConfigManager::instance()->getLastConnectedModelToMake();

    if (!m_makeStarted) {
        if (nextOnConnect && connected && device.series != lastModel) {
            QTimer::singleShot(nextOnConnectDelayMs, this, [this]() {
                qCDebug(lcDorvik) << "点击下一步连接机器成功时直接进入制作执行页";
                slot_next();
                nextOnConnect = false;
            });
        }
        return;
    }

    if (!m_jobHost.connectionVisible())
        hideShadowMask();
    if (m_loadingWidget)
        m_loadingWidget->close();
    if (m_pauseWidget)
        m_pauseWidget->close();
    if (m_wrongBladeBox && m_wrongBladeBox->isVisible())
        m_wrongBladeBox->close();

    if (!connected) {
        if (cutStage == 7 || m_jobHost.connectionVisible())
            return;
        qCDebug(lcDorvik) << "断连机器时所处步骤：" << common->getK7MakeStepType()
                          << (penPacketMap.isEmpty() ? "true" : "false")
                          << (knifePacketMap.isEmpty() ? "true" : "false");
        onDisconnectSteps();
        return;
    }

    if (m_disconnectWarning && m_disconnectWarning->isVisible())
        m_disconnectWarning->close();
    if (device.isHid)
        MakeJobHost::call(m_jobHost.raisePrintView);
    if (common->currentMachineIsK7() && m_reconnectRequested) {
        QTimer::singleShot(statusQueryDelayMs, this, [this]() { m_deviceFront->getMachineStatus(); });
    } else {
        MaterSetWidget* card = currentCard();
        if (card && !allPlatesFinished) {
            const MATER_INFO material = card->getCurSelectMater();
            const QStringList cutTypes = card->getCutTypeData();
            m_curMater = material;
            if (material.id == -1 && cutTypes.contains(QStringLiteral("_ct_pc"))) {
                postWebMessage(QStringLiteral("onMakeUnload"), QStringLiteral("0"));
            } else if (material.id != -1 && device.series == lastModel) {
                if (common->currentMachineIsK8() || common->currentMachineIsK9())
                    slot_materPbClicked(QString(), material);
                else
                    applyMaterialLater(material);
                emit sig_selectChange(material, cutTypes, card->getPlateTyle(), card->getFinishPrintState());
            }
        }
    }
    m_reconnectRequested = false;
    disconnectedAtK7Start = false;
}

void MakePageWindow::applyMaterialLater(const MATER_INFO& info)
{
    qCDebug(lcDorvik) << "=-----------------------";
    const MATER_INFO copy = info;
    QTimer::singleShot(materialReapplyDelayMs, this, [this, copy]() { slot_materPbClicked(QString(), copy); });
}

void MakePageWindow::onDisconnectSteps()
{
    Common* common = Common::Instance();
    const int step = common->getK7MakeStepType();
    const bool queued = !penPacketMap.isEmpty() || !knifePacketMap.isEmpty();
    const bool warn = (common->currentMachineIsK9() && step == 2)
                      || (step != 0 && (common->currentMachineIsK8() || (common->currentMachineIsK7() && queued)));
    if (warn)
        showDisConnectWare();
    else
        returnLastStepInKakeCut();
}

namespace {

JxWarningWidget* newDisconnectBox(QWidget* frame)
{
    auto* box = new JxWarningWidget(frame);
    box->setFixedSize(frame->size());
    box->setMessageSize(538, 173);
    box->setTitle(MakePageWindow::tr("cut_DeviceDisconnect"));
    box->setWarnContent(MakePageWindow::tr("cut_machine_disconnected"));
    box->setOkPbText(MakePageWindow::tr("cut_UpgradeReconnect"));
    box->setCancelPbText(MakePageWindow::tr("cut_Cancel"));
    box->move(0, 0);
    box->show();
    box->raise();
    return box;
}

}  // namespace

void MakePageWindow::showDisConnectWare()
{
    if (Common::Instance()->isGuide())
        return;
    JxWarningWidget* box = newDisconnectBox(windowFrame());
    m_disconnectWarning = box;
    connect(box, &JxWarningWidget::sig_ok, this, [this]() {
        m_reconnectRequested = true;
        MakeJobHost::call(m_jobHost.showDeviceConnectionView, false, true, true);
    });
    const auto back = [this]() {
        MakeJobHost::call(m_jobHost.raisePrintView);
        returnLastStepInKakeCut();
    };
    connect(box, &JxWarningWidget::sig_cancel, this, back);
    connect(box, &JxFramedWarningBox::sig_close, this, back);
}

void MakePageWindow::returnLastStepInKakeCut()
{
    m_reconnectRequested = false;
    cutDataReady = false;
    if (m_materSetFrame)
        m_materSetFrame->setEnabled(true);
    hideOverlay();
    if (MaterSetWidget* card = currentCard())
        reopenCardForEditing(card);
    cutStage = 0;
    postWebMessage(QStringLiteral("onMakeUnload"), QStringLiteral("0"));
}

void MakePageWindow::resetMakeCut()
{
    m_makeStarted = false;
    nextOnConnect = false;
}

void MakePageWindow::slot_continueCutWhenReconnect(bool status)
{
    if (!status) {
        qCDebug(lcDorvik) << "非刻绘......";
        if (cutStage == 3) {
            cutStage = 8;
            groupSending = true;
        } else {
            groupSending = false;
        }
        m_deviceFront->readFeedPaperSwitchState();
        return;
    }
    if (m_materSetFrame)
        m_materSetFrame->setEnabled(false);
    showOverlay();
    cutStage = 3;
    qCDebug(lcDorvik) << "刻绘中......";
    cutDataReady = true;
    // The package that was on its way when the link dropped may never have
    // arrived: it goes again first (the machine knows a repeated package by
    // its sequence number), then the rest follows its acknowledgement.
    if (m_lastPacketUnacknowledged && !lastPacket.isEmpty()) {
        qCDebug(lcDorvik) << "断连前未确认的数据包重新发送";
        m_deviceFront->sendCuttingData(lastPacket);
        return;
    }
    if (penPacketMap.contains(currentGroupKey))
        qCDebug(lcDorvik) << "继续发送画笔数据:" << currFileRate << currentGroupKey
                          << "断连重连成功后发送剩余画笔绘制数据！";
    else if (knifePacketMap.contains(currentGroupKey))
        qCDebug(lcDorvik) << "继续发送切割数据:" << currFileRate << currentGroupKey
                          << "断连重连成功后发送剩余刀头切割数据！";
    else
        return;
    if (groupSending)
        slot_sendCuttingDataSuccess(true);
}

void MakePageWindow::reSendDataK7()
{
    qCDebug(lcDorvik) << "reSendDataK7======" << currFileRate << currentGroupKey << currFileProgress
                      << penPacketMap.keys() << knifePacketMap.keys();
    if (!cutDataReady)
        return;
    collectCutMaterialInfo = true;
    const auto completeFile = [this](const char* label) {
        if (currFileProgress == 0)
            return;
        progressDone = progressDone - currFileProgress + 100;
        currFileProgress = 100;
        emitK7Rate(label);
    };
    const bool pen = penPacketMap.contains(currentGroupKey);
    const bool knife = !pen && knifePacketMap.contains(currentGroupKey);
    if (pen || knife) {
        qCDebug(lcDorvik) << (pen ? "reSendDataK7-1:" : "reSendDataK7-2:") << currFileRate << currentGroupKey
                          << (pen ? "断连重连成功后发送剩余画笔绘制数据！" : "断连重连成功后发送剩余刀头切割数据！");
        if (groupSending) {
            slot_sendCuttingDataSuccess(true);
            return;
        }
        const QString background = currentBackground();
        if (pen ? penPacketMap.isEmpty() : knifePacketMap.isEmpty())
            return;
        completeFile(pen ? "总进度====reSendDataK7-1======" : "总进度====reSendDataK7-2======");
        currFileProgress = 0;
        if (pen) {
            const QString key = penPacketMap.firstKey();
            qCDebug(lcDorvik) << "切换画笔工具====================" << key << penPacketMap.keys();
            emit sig_switchTool(0, key, QStringLiteral("_ct_hb"), QString());
            currentGroupKey = key;
            drawCutPathImage(0, QStringLiteral("_ct_hb"), background, key);
        } else {
            const QString key = knifeCutOrder.value(0);
            qCDebug(lcDorvik) << "切换刀具工具====================" << key << knifePacketMap.keys();
            currentGroupKey = key;
            emit sig_switchTool(1, QString(), key, QString());
            drawCutPathImage(1, key, background, QStringLiteral("#000000"));
        }
        m_readyAfterToolChange = true;
        m_deviceFront->requestReadyCut();
        return;
    }
    qCDebug(lcDorvik) << "reSendDataK7-3:" << currFileRate << currentGroupKey << "断连重连成功后是否完成切割";
    if (currFileRate != 100)
        return;
    completeFile("总进度====reSendDataK7-3======");
    slot_cuttingStatus(1, 0);
}

void MakePageWindow::slot_stop(bool state)
{
    m_reconnectRequested = false;
    if (!Common::Instance()->currentMachineIsK9()) {
        m_deviceFront->requestReadyCutPause();
        return;
    }
    const QList<QByteArray> packets =
        Common::Instance()->getPltData(QStringLiteral("TOVA"), QStringLiteral("SSSPAUSE"));
    if (state) {
        userPaused = false;
    } else {
        userPaused = true;
        slot_pauseChanged(false, false);
    }
    if (!packets.isEmpty() && !packets.first().isEmpty()) {
        lastPacket = packets.first();
        m_deviceFront->sendCuttingData(lastPacket);
    }
}

void MakePageWindow::pauseOrContinuePrint(bool state)
{
    slot_stop(state);
}

void MakePageWindow::slot_pauseChanged(bool state, bool bDefault)
{
    if (bDefault)
        return;
    if (state) {
        if (m_pauseWidget && m_pauseWidget->isVisible())
            m_pauseWidget->close();
        return;
    }
    if (!isVisible())
        return;
    QWidget* frame = windowFrame();
    if (!m_pauseWidget) {
        m_pauseWidget = newLoadOverlay();
    }
    m_pauseWidget->setGeometry(0, 0, frame->width(), frame->height());
    m_pauseWidget->show();
    m_pauseWidget->raise();
}

void MakePageWindow::slot_sendTimerOut()
{
    if (sendTimer)
        sendTimer->stop();
    sendPacketList.clear();
    sendPacketKey.clear();
    sendPacket.clear();
    showWarnMessage(tr("cut_CutFailed"));
    m_cutEndTime = QDateTime::currentDateTime();
    singleTrack(currentCard(), false);
}

void MakePageWindow::slot_transferTimedOut()
{
    qCWarning(lcDorvik) << "the machine stopped answering the cut data";
    m_transferTimedOut = true;
}

void MakePageWindow::slot_failedCut(bool /*bDefault*/)
{
    m_cutEndTime = QDateTime::currentDateTime();
    singleTrack(currentCard(), false);
}

void MakePageWindow::slot_hadPrinted()
{
    if (Common::Instance()->getCurrentDevice().isConnected) {
        postWebMessage(QStringLiteral("onK7Connect"), QString());
        return;
    }
    JxWarningWidget* box = newDisconnectBox(windowFrame());
    m_disconnectWarning = box;
    connect(box, &JxWarningWidget::sig_ok, this, &MakePageWindow::sig_connectMachine);
}

void MakePageWindow::slot_disconnetFromK7MakeStart()
{
    Common* common = Common::Instance();
    if (!common->isCommonMachine())
        return;
    disconnectedAtK7Start = true;
    if (!common->getCurrentDevice().isConnected)
        MakeJobHost::call(m_jobHost.showDeviceConnectionView, true, false, true);
}
