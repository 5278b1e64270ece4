// Progress, finish and restart: the machine's progress folded into one job
// percentage, the end of a mat and of the job, the user's closing actions
// from the web page, the packet-stream slots and the mat strip auto-scroll.

#include "makepagewindow.h"

#include "Common.h"
#include "CutReportContext.h"
#include "canvasview.h"
#include "matersetwidget.h"
#include "DorvikLog.h"

#include <QDateTime>
#include <QDebug>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <cmath>

void MakePageWindow::emitK7Rate(const char* label)
{
    if (progressTotal <= 0)
        return;
    const int rate = int(float(double(progressDone) / double(progressTotal) * 100.0));
    qCDebug(lcDorvik) << label << progressTotal << progressDone << rate;
    emit sig_updateCutCurrRate(rate, false);
}

void MakePageWindow::slot_updateCutCurrRateK7(int value, bool /*bDefault*/)
{
    currFileRate = value;
    const int counted = value == 100 ? 99 : value;
    progressDone = progressDone - currFileProgress + counted;
    currFileProgress = counted;
    // No job total (after a mat end, before the next generation): no rate.
    if (progressTotal <= 0)
        return;
    qCDebug(lcDorvik) << "总进度==========" << progressTotal << progressDone << value << counted;
    emitK7Rate("总进度==========");
}

void MakePageWindow::slot_updateCutCurrRateK8(float value, bool bDefault)
{
    qCDebug(lcDorvik) << "slot_updateCutCurrRateK8==================" << currentGroupKey << value;
    if (progressCommandBase == 0 || totalCommandCount == 0)
        return;
    if (value == 100.0f) {
        matEndK8();
        return;
    }
    const float share = float(progressCommandBase) / float(totalCommandCount) * 100.0f;
    qCDebug(lcDorvik) << "当前切割占比：" << share << progressCommandBase << totalCommandCount << cutReportPending
                      << knifePacketMap.size();
    if (value >= share && cutReportPending)
        k8ToolChange();
    if (!bDefault)
        emit sig_updateCutCurrRate(value == 0.0f ? 1 : int(std::floor(value)), false);
}

void MakePageWindow::finishedCheck()
{
    if (MaterSetWidget* card = currentCard())
        card->setFinishCutState(true);
    bool all = true;
    for (auto it = m_cards.cbegin(); it != m_cards.cend(); ++it) {
        const bool finished = it.value() && it.value()->getFinishCutState();
        qCDebug(lcDorvik) << it.key() << (finished ? "true" : "false");
        if (!finished) {
            all = false;
            break;
        }
    }
    allPlatesFinished = all;
    qCDebug(lcDorvik) << "是否完成所有垫板切割：" << allPlatesFinished << m_currentIndex;
}

MakePageWindow::RunningJob MakePageWindow::runningJob() const
{
    RunningJob job;
    job.mats = m_cards.size();
    for (MaterSetWidget* card : m_cards)
        if (card && card->getFinishCutState())
            ++job.cutMats;
    job.machine = Common::Instance()->getCurrentDevice().name;
    if (job.machine.isEmpty())
        job.machine = Common::Instance()->getCurrentDevice().type;
    const bool partway = job.cutMats > 0 && job.cutMats < job.mats;
    // A material chosen for the current mat: the machine has taken it in
    // (what the way back ejects).
    const MaterSetWidget* card = m_cards.value(m_currentIndex, nullptr);
    const bool loaded = card && card->getCurSelectMater().id != -1;
    job.running = m_makeStarted && !allPlatesFinished && (cutStage != 0 || m_isCutting || loaded || partway);
    return job;
}

void MakePageWindow::jobEnd(int ejectCommand)
{
    m_cutEndTime = QDateTime::currentDateTime();
    singleTrack(currentCard(), true);
    allTrack();
    if (m_nextButton)
        m_nextButton->hide();
    if (m_materSetFrame)
        m_materSetFrame->setEnabled(true);
    hideOverlay();
    emit sig_cutAllFinish(QImage());
    if (previewBlinkTimer && previewBlinkTimer->isActive())
        previewBlinkTimer->stop();
    if (ejectCommand == 1)
        m_deviceFront->execCommand(3);
    else if (ejectCommand == 2)
        m_deviceFront->requestPaperEjection();
}

void MakePageWindow::matEndK7()
{
    progressDone = progressDone - currFileProgress + 100;
    currFileProgress = 100;
    emitK7Rate("总进度==========");
    progressTotal = 0;
    currFileProgress = 0;
    progressDone = 0;
    currentGroupKey.clear();
    qCDebug(lcDorvik) << "完成所有切割!";
    m_deviceFront->requestPaperEjection();
    finishedCheck();
    cutDataReady = false;
    initMater();
    if (!allPlatesFinished) {
        postWebMessage(QStringLiteral("onCutFinish"), QString());
        m_deviceFront->requestPaperEjection();
        cutStage = 6;
        m_matToLeave = m_currentIndex;
        m_cutEndTime = QDateTime::currentDateTime();
        singleTrack(currentCard(), true);
        return;
    }
    cutStage = 7;
    jobEnd(2);
}

void MakePageWindow::matEndK8()
{
    // The adapters' own time-outs may report 100 as well as the machine: the
    // mat ends once, and later reports wait for the next job's first group.
    progressCommandBase = 0;
    CutReportContext::setValue(QStringLiteral("end_timestamp"), QDateTime::currentMSecsSinceEpoch());
    CutReportContext::setValue(QStringLiteral("cut_result"), true);
    PCPerformanceCutLog();
    currCutMaterialInfo.clear();
    emit sig_updateCutCurrRate(100, false);
    finishedCheck();
    cutDataReady = false;
    if (m_materSetFrame)
        m_materSetFrame->setEnabled(true);
    hideOverlay();
    const bool k9 = Common::Instance()->currentMachineIsK9();
    if (allPlatesFinished) {
        cutStage = 7;
        if (k9)
            m_deviceFront->execCommand(3);
        jobEnd(0);
        return;
    }
    cutStage = 6;
    if (!k9) {
        m_cutEndTime = QDateTime::currentDateTime();
        singleTrack(currentCard(), true);
        postWebMessage(QStringLiteral("onCutFinish"), QString());
        return;
    }
    m_deviceFront->execCommand(3);
    m_cutEndTime = QDateTime::currentDateTime();
    singleTrack(currentCard(), true);
    // The make panel hears of the done mat before the next one is chosen, as
    // it does from the other families.
    postWebMessage(QStringLiteral("onCutFinish"), QString());
    moveToNextUnfinishedMat(false);
}

// ---- User actions after a job ----

void MakePageWindow::slot_makeFinish()
{
    m_deviceFront->execCommand(3);
    m_makeStarted = false;
    cutDataReady = false;
    if (m_materSetFrame)
        m_materSetFrame->setEnabled(true);
    hideOverlay();
    if (allPlatesFinished) {
        m_curMater = MATER_INFO();
        emit sig_cutFinish();
    }
}

void MakePageWindow::slot_makeUnload()
{
    // A mat of the job is done and another waits: the done one comes out,
    // and the machine's report that it is out moves the job to the next
    // mat. Preparing the current mat again would cut it a second time.
    if (cutStage == 6 && !allPlatesFinished) {
        ejectMaterial(false);
        return;
    }
    cutDataReady = false;
    if (m_materSetFrame)
        m_materSetFrame->setEnabled(true);
    hideOverlay();
    const MATER_INFO material = m_curMater;
    slot_materPbClicked(QString(), material);
}

void MakePageWindow::slot_makeUnloadPlate()
{
    cutStage = 0;
    ejectMaterial(true);
    if (MaterSetWidget* card = currentCard())
        card->setCurSelectMater(MATER_INFO());
    if (previewBlinkTimer && previewBlinkTimer->isActive())
        previewBlinkTimer->stop();
}

void MakePageWindow::slot_restart()
{
    restartMaking(false);
}

void MakePageWindow::slot_restartFromCail()
{
    restartMaking(true);
}

void MakePageWindow::restartMaking(bool fromCalibration)
{
    qCDebug(lcDorvik) << "切割完成后点击“返回制作";
    m_makeStarted = true;
    cutDataReady = false;
    cutStage = 0;
    if (m_materSetFrame)
        m_materSetFrame->setEnabled(true);
    hideOverlay();
    ejectMaterial(true);
    if (!fromCalibration)
        m_currentIndex = 1;
    MaterSetWidget* card = currentCard();
    if (!card)
        return;
    selectCardForEditing(m_currentIndex);
    emit sig_next(card->getCutTypeData(), card->getPlateTyle());
}

void MakePageWindow::selectCardForEditing(int number)
{
    for (auto it = m_cards.cbegin(); it != m_cards.cend(); ++it) {
        MaterSetWidget* card = it.value();
        if (!card)
            continue;
        if (card->getIndex() != number) {
            card->setCheckState(false);
            continue;
        }
        card->setCheckState(true);
        card->setChecked(true);
        const STRUCT_BASE_PLATE_DATA plate = card->getPlateData();
        if (!m_canvasView)
            continue;
        currentPlateData = plate;
        m_canvasView->setPlateData(plate);
        m_canvasView->updateELementInfoData(card->getElementInfos());
        if (card->getCutPadAfterPrinting()) {
            m_canvasView->setCutPadAfterPrinting(true);
            m_canvasView->setMaterData(card->getPaperData(), true);
        } else {
            const STRUCT_ADAPTER_SIZES_DATA size = card->getAdapterSizeData();
            m_canvasView->setCutPadAfterPrinting(false);
            m_canvasView->setPlateSize(size.width, size.height);
        }
    }
}

// ---- Packet-stream slots ----

void MakePageWindow::slot_startCut(int total, bool bDefault)
{
    if (bDefault)
        return;
    startCutTotal = total;
    emit sig_startCut(total, false);
}

void MakePageWindow::slot_updateCutCurrRate(int value, bool bDefault)
{
    cutCurrRate = value;
    emit sig_updateCutCurrRate(value, bDefault);
}

void MakePageWindow::slot_showWarn(QString content, bool bDefault)
{
    if (!bDefault)
        showWarnMessage(content);
}

void MakePageWindow::slot_finishCut(bool state, bool bDefault)
{
    if (bDefault)
        return;
    if (!penPathMap.isEmpty())
        penPathMap.remove(penPathMap.firstKey());
    else
        knifePathText.clear();
    if (!state) {
        const QString background = currentBackground();
        collectCutMaterialInfo = true;
        if (penPathMap.isEmpty()) {
            emit sig_switchTool(1, QString(), QString(), QString());
            ++m_bladePasses;
            drawCutPathImage(1, QStringLiteral("_ct_jc"), background, QStringLiteral("#000000"));
        } else {
            const QString key = penPathMap.firstKey();
            emit sig_switchTool(0, key, QStringLiteral("_ct_hb"), QString());
            ++m_penPasses;
            drawCutPathImage(0, QStringLiteral("_ct_hb"), background, key);
        }
        return;
    }
    if (cutCurrRate < startCutTotal)
        return;
    finishedCheck();
    cutDataReady = false;
    if (m_materSetFrame)
        m_materSetFrame->setEnabled(true);
    hideOverlay();
    const bool text = Common::Instance()->currentMachineIsK8() || Common::Instance()->currentMachineIsK9();
    if (allPlatesFinished) {
        jobEnd(text ? 1 : 2);
        return;
    }
    if (text)
        m_deviceFront->execCommand(3);
    else
        m_deviceFront->requestPaperEjection();
    postWebMessage(QStringLiteral("onCutFinish"), QString());
    m_cutEndTime = QDateTime::currentDateTime();
    singleTrack(currentCard(), true);
    moveToNextUnfinishedMat(false);
}

void MakePageWindow::scrollDown()
{
    if (!m_cardScrollArea)
        return;
    QScrollBar* bar = m_cardScrollArea->verticalScrollBar();
    if (!bar)
        return;
    if (m_dragScrollDirection == 2) {
        if (bar->value() >= bar->maximum())
            m_dragScrollTimer->stop();
        else
            bar->setValue(bar->value() + bar->singleStep());
    } else if (m_dragScrollDirection == 0) {
        if (bar->value() <= bar->minimum())
            m_dragScrollTimer->stop();
        else
            bar->setValue(bar->value() - bar->singleStep());
    }
}
