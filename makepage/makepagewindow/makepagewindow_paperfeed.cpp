// Paper feed, mat check and ejection: the K7 feed chain (feed switch, ready
// to feed, feeding and measuring, ready to cut, ejection), the K8 / K9 mat
// check replies, the mat-check overlay, the mat-size warning, the move to
// the next unfinished mat and the mat check for the calibration window.

#include "makepagewindow.h"

#include "Common.h"
#include "CutReportContext.h"
#include "JxTrack.h"
#include "JxWarningWidget.h"
#include "PropertiesNode.h"
#include "matersetwidget.h"
#include "DorvikLog.h"

#include <QDateTime>
#include <QDebug>

namespace {

void registerMatCheckPage(int firstTime = -1)
{
    sensors_analytics::PropertiesNode node;
    node.SetString("page_code", "dorpc00020");
    node.SetString("page_name", "cut_check");
    node.SetString("$title", "耗材检测");
    if (firstTime >= 0)
        node.SetNumber("$is_first_time", firstTime);
    Jxen::JxTrack::registerCommonProperties(node);
}

double round2(double value)
{
    return QString::number(value, 'f', 2).toDouble();
}

}  // namespace

void MakePageWindow::slot_feedPaperSwitchStatus(bool hasPaper)
{
    if (hasPaper) {
        if (cutStage != 8) {
            m_deviceFront->requestPaperEjectionRightNow();
            return;
        }
        if (m_materSetFrame)
            m_materSetFrame->setEnabled(false);
        showOverlay();
        qCDebug(lcDorvik) << "hasPaper===========Action_ReCut" << currentGroupKey << currFileRate << penPacketMap.keys()
                          << knifePacketMap.keys();
        cutDataReady = true;
        if (!penPacketMap.contains(currentGroupKey) && !knifePacketMap.contains(currentGroupKey))
            currFileRate = 100;
        reSendDataK7();
        return;
    }
    qCDebug(lcDorvik) << "前一次步骤" << cutStage;
    if (cutStage == 1) {
        m_deviceFront->requestReadyFeedPaper(int(feedPaperLength));
        return;
    }
    if (cutStage != 8)
        return;
    qCDebug(lcDorvik) << "断连重连后机器没有纸，结束切割！";
    MaterSetWidget* card = currentCard();
    if (!card)
        return;
    const MATER_INFO material = card->getCurSelectMater();
    const QStringList cutTypes = card->getCutTypeData();
    m_curMater = material;
    if (material.id == -1 && cutTypes.contains(QStringLiteral("_ct_pc"))) {
        postWebMessage(QStringLiteral("onMakeUnload"), QStringLiteral("0"));
        return;
    }
    if (Common::Instance()->currentMachineIsK9())
        slot_materPbClicked(QString(), material);
    else
        applyMaterialLater(material);
    emit sig_selectChange(m_curMater, cutTypes, card->getPlateTyle(), card->getFinishPrintState());
}

void MakePageWindow::slot_feedPaperStatus(bool success)
{
    MakeJobHost::call(m_jobHost.closePadSettingWidget);
    if (!success)
        return;
    registerMatCheckPage();
    showMatCheckOverlay(false);
}

void MakePageWindow::showMatCheckOverlay(bool fromMatCheck)
{
    // First showing in the process, kept apart for the feed and the mat check.
    static bool shownFromFeed = false;
    static bool shownFromMatCheck = false;
    QWidget* frame = windowFrame();
    if (!m_loadingWidget) {
        m_loadingWidget = newLoadOverlay();
    }
    m_loadingWidget->setContentTip(tr("cut_CheckMat"));
    m_loadingWidget->setGeometry(0, 0, frame->width(), frame->height());
    m_loadingWidget->show();
    m_loadingWidget->raise();
    if (m_loadingWidget->isVisible()) {
        bool& shown = fromMatCheck ? shownFromMatCheck : shownFromFeed;
        registerMatCheckPage(shown ? 0 : 1);
        shown = true;
        Jxen::JxTrack::trackEvent("$pageview", sensors_analytics::PropertiesNode());
        Jxen::JxTrack::flush();
    }
    if (MaterSetWidget* card = currentCard())
        card->hideMirrorTip();
}

void MakePageWindow::slot_readyPaperSuccess(bool success)
{
    CutReportContext::setValue(QStringLiteral("end_timestamp"), QDateTime::currentMSecsSinceEpoch());
    if (m_loadingWidget) {
        m_loadingWidget->close();
        hideShadowMask();
    }
    if (success) {
        cutStage = 2;
        emit sig_materialChecking(true, false);
        // A fed mat's ready answer names its first tool.
        m_readyAfterToolChange = false;
        m_deviceFront->requestReadyCut();
        PCPerformanceCutLog();
        return;
    }
    MaterSetWidget* card = currentCard();
    if (!card)
        return;
    if (Common::Instance()->currentMachineIsK7()) {
        cutStage = 1;
        m_deviceFront->requestPaperEjection();
    }
    MakeWarningWidgetK7* box = showMatSizeWarning(card);
    connect(box, &MakeWarningWidgetK7::sig_I_know, box, &QWidget::close);
}

QString MakePageWindow::matSizeText(const STRUCT_BASE_PLATE_DATA& plate, bool inch)
{
    const QSizeF size = plate.usableSize(inch);
    return QStringLiteral("%1*%2%3").arg(Common::formatDouble(size.width(), 2), Common::formatDouble(size.height(), 2),
                                         inch ? tr("cut_inch") : tr("cut_cm"));
}

MakeWarningWidgetK7* MakePageWindow::showMatSizeWarning(MaterSetWidget* card)
{
    const QString size = matSizeText(card->getPlateData(), Common::Instance()->getMetric());
    return showJobWarning(tr("cut_make_checking_fail2"), tr("cut_cutError1").arg(size), 480, 176);
}

void MakePageWindow::slot_requestReadyCutSuccess(bool success)
{
    if (!success)
        return;
    collectCutMaterialInfo = true;
    // After a tool change the page was told of the tool already: once is
    // what the user is shown, as on the other families.
    if (m_readyAfterToolChange) {
        m_readyAfterToolChange = false;
        return;
    }
    QString key;
    const int queue = activeQueue(&key);
    if (queue != QueueNone)
        announceGroup(queue, key, currentBackground());
}

void MakePageWindow::slot_requestPaperEjectionRightNowSuccess()
{
    qCDebug(lcDorvik) << "the machine took the immediate ejection; completion follows";
}

void MakePageWindow::slot_requestPaperEjectionSuccess()
{
    // The mat comes out after a fault too: the fault's report stays for the
    // user to read.
    closeJobPrompts(true);
    if (cutStage == 0) {
        hideOverlay();
        if (m_materSetFrame)
            m_materSetFrame->setEnabled(true);
    }
    qCDebug(lcDorvik) << "前一次步骤" << cutStage;
    switch (cutStage) {
    case 1:
    case 2:
    case 3:
    case 5:
    case 8:
        postWebMessage(QStringLiteral("onMakeUnload"), QStringLiteral("2"));
        if (cutStage == 3 || cutStage == 5)
            cutDataReady = false;
        if (!Common::Instance()->isGuide()) {
            ProcessK7CutData();
            m_deviceFront->requestReadyFeedPaper(int(feedPaperLength));
        }
        return;
    case 6:
        // The finished mat is out: on to the next one, once for the two
        // ejections a K7 reports at the end of a mat.
        if (!allPlatesFinished && m_matToLeave == m_currentIndex) {
            m_matToLeave = 0;
            moveToNextUnfinishedMat(false);
        }
        return;
    default: return;
    }
}

bool MakePageWindow::moveToNextUnfinishedMat(bool applyMaterial)
{
    const int count = m_cards.size();
    const int start = m_currentIndex;
    MaterSetWidget* found = nullptr;
    // One pass over the card numbers at most: without an unfinished card the
    // current mat stays.
    int index = m_currentIndex;
    for (int tries = 0; tries < count && !found; ++tries) {
        index = index >= count ? 1 : index + 1;
        MaterSetWidget* card = m_cards.value(index, nullptr);
        if (!card)
            continue;
        if (!card->getFinishCutState())
            found = card;
        else if (allPlatesFinished)
            break;
    }
    if (!found) {
        qCWarning(lcDorvik) << "no unfinished mat left to move to";
        m_currentIndex = start;
        return false;
    }
    m_currentIndex = index;
    selectCardForEditing(index);
    cutDataReady = false;
    if (m_materSetFrame)
        m_materSetFrame->setEnabled(true);
    hideOverlay();
    scrollCardIntoView(found);
    const MATER_INFO material = found->getCurSelectMater();
    const bool none = material.id == -1;
    if (applyMaterial && !none) {
        found->setEditEnabled(false);
        found->setExecState(false);
        m_curMater = material;
        if (Common::Instance()->currentMachineIsK7())
            applyMaterialLater(material);
        else
            slot_materPbClicked(QString(), material);
    } else {
        found->setEditEnabled(none);
        found->setExecState(none);
    }
    emit sig_selectChange(material, found->getCutTypeData(), found->getPlateTyle(), found->getFinishPrintState());
    return true;
}

void MakePageWindow::recheckCurrentMat()
{
    MaterSetWidget* card = currentCard();
    const STRUCT_BASE_PLATE_DATA plate = card ? card->getPlateData() : STRUCT_BASE_PLATE_DATA();
    m_deviceFront->checkedPlate(cutWidth, cutLength, plate.type);
}

void MakePageWindow::slot_materialChecking(bool state, bool bDefault)
{
    MakeJobHost::call(m_jobHost.closePadSettingWidget);
    if (bDefault) {
        emit sig_materialChecking(state, true);
        if (!state)
            return;
    } else if (state) {
        if (m_loadingWidget)
            m_loadingWidget->close();
        if (m_curMater.id == -1)
            return;
        emit sig_materialChecking(true, false);
    } else {
        if (!isVisible())
            return;
        // A fault's report stays while the mat is checked again after it.
        if (m_machineWarnBox && !m_machineWarnIsFault)
            m_machineWarnBox->close();
        registerMatCheckPage();
        showMatCheckOverlay(true);
        emit sig_materialChecking(false, false);
        return;
    }
    CutReportContext::setValue(QStringLiteral("end_timestamp"), QDateTime::currentMSecsSinceEpoch());
    PCPerformanceCutLog();
}

void MakePageWindow::getPlateToAlign()
{
    MaterSetWidget* card = currentCard();
    if (!card)
        return;
    const STRUCT_BASE_PLATE_DATA plate = card->getPlateData();
    const QRectF r = getContentRectByPlateData(plate, card->getAdapterSizeData(), card->getPaperData(),
                                               card->getCutPadAfterPrinting());
    const double width = round2(r.width());
    if (!Common::Instance()->currentMachineIsK9())
        return;
    const double length = plate.type == QLatin1String("None") ? 0.0 : round2(r.height() * 14.109347442680775);
    m_deviceFront->checkedPlate(float(width), float(length), plate.type);
}

CutLoadWidget* MakePageWindow::newLoadOverlay()
{
    auto* overlay = new CutLoadWidget(windowFrame());
    overlay->hide();
    return overlay;
}
