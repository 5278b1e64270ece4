// Start of a cut: the start action, the K9 calibration question, the start
// handler (generate the job's data on the pool, or go on with the queues),
// the K8 / K9 group dispatch, the K7 set-up chain (head, blade tag, tool
// type, pressure, first packet) and the blade check with its prompts.

#include "makepagewindow.h"

#include "AppConstants.h"
#include "Common.h"
#include "CutReportContext.h"
#include "CutTypes.h"
#include "JxConfigManager.h"
#include "JxMessageBox.h"
#include "JxTrack.h"
#include "JxTrafficLog.h"
#include "JxWarningWidget.h"
#include "matersetwidget.h"
#include "DorvikLog.h"
#include "PropertiesNode.h"

#include <QDateTime>
#include <QDebug>
#include <QFutureWatcher>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMutexLocker>
#include <QTimer>

namespace {

const QString kMainPage = QStringLiteral("MainPage");

// The knife setting named `name`, or a default-built one (found = false).
MATER_KNIFECONFIG_INFO knifeSettingNamed(const MATER_INFO& material, const QString& name, bool* found)
{
    for (const MATER_KNIFECONFIG_INFO& knife : material.supportKnifeConfigList) {
        if (knife.knifeName == name) {
            *found = true;
            return knife;
        }
    }
    *found = false;
    return MATER_KNIFECONFIG_INFO();
}

// The pen setting of a material: its last one, or the default (found = false).
MATER_PAINTBRUSHCONFIG_INFO penSettingOf(const MATER_INFO& material, bool* found)
{
    *found = !material.supportPaintingBrushConfigList.isEmpty();
    return *found ? material.supportPaintingBrushConfigList.last() : MATER_PAINTBRUSHCONFIG_INFO();
}

}  // namespace

// ---- Shared helpers of the job ----

PacketQueue& MakePageWindow::packetQueue(int queue)
{
    switch (queue) {
    case QueueFoilMid: return foilMidPacketMap;
    case QueueFoilBig: return foilBigPacketMap;
    case QueueFoilMin: return foilMinPacketMap;
    case QueuePen: return penPacketMap;
    default: return knifePacketMap;
    }
}

int MakePageWindow::activeQueue(QString* key) const
{
    const PacketQueue* queues[] = {&foilMidPacketMap, &foilBigPacketMap, &foilMinPacketMap, &penPacketMap};
    for (int q = 0; q < 4; ++q) {
        if (!queues[q]->isEmpty()) {
            if (key)
                *key = queues[q]->firstKey();
            return q;
        }
    }
    if (!knifePacketMap.isEmpty()) {
        if (key)
            *key = knifeCutOrder.value(0);
        return QueueKnife;
    }
    return QueueNone;
}

bool MakePageWindow::sendNextPacket(int queue, const QString& key)
{
    static const char* const labels[][2] = {{"剩余箔转印中数据：", "箔转印中数据："},
                                            {"剩余箔转印粗数据：", "箔转印粗数据："},
                                            {"剩余箔转印细数据：", "箔转印细数据："},
                                            {"剩余画笔数据包：", "画笔绘制数据："},
                                            {"剩余刀具数据：", "刀具切割数据："}};
    if (queue < 0 || queue >= QueueNone)
        return false;
    QByteArray packet;
    bool groupEnded = false;
    int left = 0;
    {
        // The state is updated before the packet leaves: an acknowledgement
        // may come back inside the send.
        QMutexLocker lock(&m_cutShared->cutDataMutex);
        PacketQueue& packets = packetQueue(queue);
        QList<QByteArray> list = packets.value(key);
        if (queue == QueueKnife)
            qCDebug(lcDorvik) << "下一个数据===========================" << groupSending << key << knifeCutOrder
                              << packets.keys();
        if (list.isEmpty() || !groupSending)
            return false;
        packet = list.takeFirst();
        if (packet.isEmpty()) {
            qCWarning(lcDorvik) << "empty packet in group" << key << "skipped";
            packets[key] = list;
            return false;
        }
        lastPacket = packet;
        m_lastPacketUnacknowledged = true;
        left = list.size();
        if (list.isEmpty()) {
            groupSending = false;
            packets.remove(key);
            if (queue == QueueKnife && !knifeCutOrder.isEmpty())
                knifeCutOrder.removeFirst();
            groupEnded = true;
        } else {
            packets[key] = list;
        }
    }
    qCDebug(lcDorvik).noquote() << labels[queue][0] << left;
    qCDebug(lcMachineTraffic).noquote() << labels[queue][1] << packet.toHex();
    m_deviceFront->sendCuttingData(packet);
    if (groupEnded) {
        if (Common::Instance()->currentMachineIsK7())
            m_deviceFront->restoreHIDHeartbeat();
        qCDebug(lcDorvik) << "group finished sending:" << key;
    }
    return true;
}

void MakePageWindow::postWebMessage(const QString& method, const QString& text)
{
    emit sig_sendPageMessage(kMainPage, method, text);
}

void MakePageWindow::postMakeStep(int step)
{
    const QJsonObject object{{QStringLiteral("stepType"), step}};
    postWebMessage(QStringLiteral("updateMakeStep"), QString::fromUtf8(QJsonDocument(object).toJson()));
}

QWidget* MakePageWindow::windowFrame() const
{
    if (!m_popupFrame)
        return const_cast<MakePageWindow*>(this);
    // The main window's frame inside its shadow margin, when the popup frame
    // holds one.
    if (auto* frame = m_popupFrame->findChild<QWidget*>(QStringLiteral("windowFrame"), Qt::FindDirectChildrenOnly))
        return frame;
    return m_popupFrame.data();
}

void MakePageWindow::closeJobPrompts(bool keepFaultReport)
{
    if (m_wrongBladeBox && m_wrongBladeBox->isVisible())
        m_wrongBladeBox->close();
    if (keepFaultReport && m_machineWarnIsFault)
        return;
    if (m_machineWarnBox && m_machineWarnBox->isVisible())
        m_machineWarnBox->close();
}

// ---- Start ----

void MakePageWindow::slot_start()
{
    Common* common = Common::Instance();
    if (!common->currentMachineIsK9()) {
        slot_responseStartCut();
        return;
    }
    MaterSetWidget* card = currentCard();
    const bool needsQuestion =
        card && card->getPlateData().type != QLatin1String("Card") && card->getCutTypeData().contains(CutType::Base);
    if (common->isGuide())
        K9_startCut();
    else if (needsQuestion && Jxen::JxConfigManager::instance()->isPressCalibration())
        showCalibrationBox();
    else
        K9_startCut();
}

void MakePageWindow::K9_startCut()
{
    postWebMessage(QStringLiteral("startCut"), QString());
    hideShadowMask();
    slot_responseStartCut();
}

void MakePageWindow::slot_cutNext()
{
    slot_responseStartCut();
}

void MakePageWindow::slot_responseStartCut()
{
    MakeJobHost::call(m_jobHost.closePadSettingWidget);
    MakeJobHost::call(m_jobHost.guideOverlayOff);
    m_cutStartTime = QDateTime::currentDateTime();
    CutReportContext::setValue(QStringLiteral("begin_timestamp"), QDateTime::currentMSecsSinceEpoch());
    sensors_analytics::PropertiesNode node;
    node.SetString("page_code", "dorpc00021");
    node.SetString("page_name", "cut_begin");
    node.SetString("$title", "耗材开始切割页");
    Jxen::JxTrack::registerCommonProperties(node);
    closeJobPrompts();

    if (m_generationWatcher) {
        // The first packet goes out when the running generation completes.
        qCWarning(lcDorvik) << "start while the cut data is still being generated: ignored";
        return;
    }
    groupSending = true;
    cutReportPending = true;
    lastPacket.clear();

    if (!cutDataReady) {
        runGeneratingStart();
        return;
    }
    Common* common = Common::Instance();
    if (common->currentMachineIsK7()) {
        // The K7 tells the page it is cutting once the machine took the
        // tool's pressure (slot_setCuttingToolPressureSuccess): once per
        // start, as on the other families.
        if (!penPacketMap.isEmpty())
            m_deviceFront->setCuttingHead(1);
        else if (!knifePacketMap.isEmpty())
            m_deviceFront->setCuttingHead(2);
        return;
    }
    if (common->currentMachineIsK8() || common->currentMachineIsK9()) {
        trimKnifeSelectList();
        dispatchGroup(true);
    }
    postMakeStep(3);
}

void MakePageWindow::trimKnifeSelectList()
{
    if (m_knifeSelectList.isEmpty())
        return;
    if (!m_knifeSelectList.first().first.isEmpty() || penPacketMap.isEmpty())
        m_knifeSelectList.removeFirst();
}

void MakePageWindow::runGeneratingStart()
{
    if (m_countEdit)
        emit sig_makeLog(typedCopies());
    if (previewBlinkTimer && previewBlinkTimer->isActive())
        previewBlinkTimer->stop();
    showOverlay();
    {
        QMutexLocker lock(&m_cutShared->cutDataMutex);
        QStringList order;
        for (const QString& code : defaultKnifeOrder())
            if (knifePathMap.contains(code))
                order.append(code);
        knifeCutOrder = order;
    }
    qCDebug(lcDorvik) << "ProcessingCuttingData===========" << knifeCutOrder;

    Common* common = Common::Instance();
    MaterSetWidget* card = currentCard();
    if (card && card->getCutPadAfterPrinting() && common->currentMachineIsK8()) {
        // The edge scan must enclose the marks printed at the paper's borders.
        const K7ScanGeometry g = k7ScanGeometry(card->getPlateData(), card->getPaperData());
        m_deviceFront->makstrXYWL(g.x, g.y, g.width, g.length);
        postMakeStep(0);
        return;
    }

    cutDataReady = true;
    progressCommandBase = 0;
    quint64 serial = 0;
    {
        QMutexLocker lock(&m_cutShared->cutDataMutex);
        serial = m_cutShared->serial;
    }
    auto* watcher = new QFutureWatcher<void>(this);
    m_generationWatcher = watcher;
    connect(watcher, &QFutureWatcher<void>::finished, this, [this, watcher, serial]() {
        m_generationWatcher = nullptr;
        watcher->deleteLater();
        bool sameJob = false;
        {
            QMutexLocker lock(&m_cutShared->cutDataMutex);
            sameJob = m_cutShared->serial == serial;
        }
        if (!sameJob) {
            // Another material or a reset replaced the job: its queues were
            // not installed and nothing of them may be sent.
            qCWarning(lcDorvik) << "generated cut data belongs to a replaced job: dropped";
            emit sig_hideLoading();
            return;
        }
        finishGeneration();
    });
    emit sig_showLoading();
    postWebMessage(QStringLiteral("onStartCut"), QStringLiteral("0"));
    watcher->setFuture(startCutDataGeneration());
}

void MakePageWindow::finishGeneration()
{
    QTimer::singleShot(m_hideLoadingDelayMs, this, [this]() { emit sig_hideLoading(); });
    if (CutDataEmIsEmpty()) {
        // Nothing on the mat has a cut type this machine works with: the
        // machine is told nothing (a job of no packets would never end) and
        // the user gets the page back with the reason.
        qCWarning(lcDorvik) << "the mat gives no cut data: the cut does not start";
        cutDataReady = false;
        groupSending = false;
        cutReportPending = false;
        hideOverlay();
        if (m_materSetFrame)
            m_materSetFrame->setEnabled(true);
        showWarnMessage(tr("cut_NothingToCut"));
        return;
    }
    if (m_materSetFrame)
        m_materSetFrame->setEnabled(false);
    Common* common = Common::Instance();
    if (common->currentMachineIsK7()) {
        if (!penPacketMap.isEmpty()) {
            m_deviceFront->setCuttingHead(1);
        } else if (!knifePacketMap.isEmpty()) {
            cutStage = 5;
            m_deviceFront->setCuttingHead(2);
        }
    } else if (common->currentMachineIsK8() || common->currentMachineIsK9()) {
        const int step = cutDataReady ? 0 : 3;
        if (common->currentMachineIsK8())
            postMakeStep(step);
        m_deviceFront->setCutCount(totalCommandCount);
        if (common->currentMachineIsK9())
            emit sig_startCut(totalCommandCount, false);
        dispatchGroup(false);
    }
    qCDebug(lcDorvik) << "点击开始切割按钮：" << foilMidPacketMap.size() << foilBigPacketMap.size()
                      << foilMinPacketMap.size() << penPacketMap.size() << knifePacketMap.size();
}

void MakePageWindow::dispatchGroup(bool resumed)
{
    Common* common = Common::Instance();
    const bool k8 = common->currentMachineIsK8();
    const bool k9 = common->currentMachineIsK9();
    if (!k8 && !k9)
        return;
    QString key;
    const int queue = activeQueue(&key);
    if (queue == QueueNone)
        return;

    const auto countOf = [this](int q, const QString& k) {
        const QMap<QString, int>& counts = q == QueueFoilMid   ? foilMidCountMap
                                           : q == QueueFoilBig ? foilBigCountMap
                                           : q == QueueFoilMin ? foilMinCountMap
                                                               : commandCountMap;
        return counts.value(k, 0);
    };
    const auto addProgress = [&](int q, const QString& k) {
        progressCommandBase += countOf(q, k);
        m_deviceFront->setProgressBarValue(progressCommandBase);
    };
    const auto takeToolName = [this]() {
        if (m_knifeSelectList.isEmpty())
            return;
        currentToolName = m_knifeSelectList.first().second;
        qCDebug(lcDorvik).noquote() << "当前使用刀具:" << currentToolName
                                    << ", 刀具编码:" << m_knifeSelectList.first().first;
    };
    const auto applyKnife = [&](int defaultPressure) {
        bool found = false;
        const MATER_KNIFECONFIG_INFO setting = knifeSettingNamed(
            m_curMater, m_knifeSelectList.isEmpty() ? QString() : m_knifeSelectList.first().second, &found);
        reportMaterialInfo(setting, false);
        m_deviceFront->setSP(found ? setting.defaultCutPressure + setting.cutPressureOffset : defaultPressure);
        m_deviceFront->setCutSpeed(found ? setting.defaultSpeed + setting.speedOffset : 140, 10);
    };

    if (queue < QueuePen) {
        ++m_bladePasses;
        currentGroupKey = key;
        addProgress(queue, key);
        takeToolName();
        applyKnife(800);
        sendNextPacket(queue, key);
    } else if (queue == QueuePen) {
        ++m_penPasses;
        currentToolName = QStringLiteral("cut_pen");
        bool found = false;
        const MATER_PAINTBRUSHCONFIG_INFO setting = penSettingOf(m_curMater, &found);
        reportMaterialInfo(setting, false);
        m_deviceFront->setSP(found ? setting.defaultCutPressure + setting.cutPressureOffset : (k9 ? 660 : 800));
        m_deviceFront->setCutSpeed(found ? setting.defaultSpeed + setting.speedOffset : 140, 10);
        currentGroupKey = key;
        addProgress(queue, key);
        sendNextPacket(queue, key);
    } else {
        ++m_bladePasses;
        currentGroupKey = key;
        addProgress(queue, key);
        if (knifePacketMap.value(key).isEmpty() || !groupSending)
            return;
        takeToolName();
        applyKnife(k9 ? 740 : 800);
        if ((key == CutType::Base || key == CutType::PrintCut) && (resumed || k8))
            m_deviceFront->execCommand(5);
        sendNextPacket(queue, key);
    }
}

// ---- K7 set-up chain ----

void MakePageWindow::slot_setCuttingHeadSuccess(bool success)
{
    if (!success)
        return;
    if (!penPacketMap.isEmpty()) {
        if (m_machineWarnBox && m_machineWarnBox->isVisible())
            m_machineWarnBox->close();
        bool found = false;
        const MATER_PAINTBRUSHCONFIG_INFO setting = penSettingOf(m_curMater, &found);
        reportMaterialInfo(setting, false);
        m_deviceFront->setCuttingToolPressure(found ? setting.defaultCutPressure + setting.cutPressureOffset : 100);
    } else if (!knifePacketMap.isEmpty()) {
        if (skipBladeCheck) {
            skipBladeCheck = false;
            m_deviceFront->setCuttingToolType(0);
        } else {
            m_deviceFront->checkBladeCode();
        }
    }
}

void MakePageWindow::slot_setCuttingToolTypeSuccess(bool success)
{
    if (!success || knifePacketMap.isEmpty())
        return;
    QString name;
    if (!m_knifeSelectList.isEmpty()) {
        name = m_knifeSelectList.first().second;
        currentToolName = name;
        qCDebug(lcDorvik).noquote() << "当前使用刀具:" << name << ", 刀具编码:" << m_knifeSelectList.first().first;
    }
    bool found = false;
    const MATER_KNIFECONFIG_INFO setting = knifeSettingNamed(m_curMater, name, &found);
    reportMaterialInfo(setting, false);
    m_deviceFront->setCuttingToolPressure(found ? setting.defaultCutPressure + setting.cutPressureOffset : 200);
}

void MakePageWindow::slot_setCuttingToolPressureSuccess(bool success)
{
    if (m_machineWarnBox && m_machineWarnBox->isVisible())
        m_machineWarnBox->close();
    showOverlay();
    if (!success) {
        // Nothing follows a refused pressure: give the page back to the user.
        qCWarning(lcDorvik) << "the machine refused the tool pressure; the cut does not start";
        hideOverlay();
        if (m_materSetFrame)
            m_materSetFrame->setEnabled(true);
        return;
    }
    qCDebug(lcDorvik) << "通知web点击开始按钮-----------------"
                      << "跳到制作中" << 3;
    postMakeStep(3);
    cutStage = 3;
    if (!penPacketMap.isEmpty()) {
        currentGroupKey = penPacketMap.firstKey();
        sendNextPacket(QueuePen, currentGroupKey);
    } else if (!knifePacketMap.isEmpty()) {
        currentGroupKey = knifeCutOrder.value(0);
        sendNextPacket(QueueKnife, currentGroupKey);
    }
}

// ---- Blade check ----

void MakePageWindow::slot_checkCuttingHead(QString tagId)
{
    if (tagId.isEmpty()) {
        skipBladeCheck = true;
        if (m_machineWarnBox)
            m_machineWarnBox->close();
        m_deviceFront->requestReadyCut();
        qCDebug(lcDorvik) << "刀具未安装!";
        QWidget* frame = windowFrame();
        auto* box = new MakeWarningWidgetK7(frame, true);
        box->setFixedSize(frame->size());
        box->setMessageSize(620, 217);
        box->setTitle(tr("cut_unrecognized_title"));
        box->setWarnContent(tr("cut_unrecognized"));
        box->setOkPbText(tr("cut_Reposition"));
        box->setCancelPbText(tr("cut_Presscontinue"));
        connect(box, &MakeWarningWidgetK7::sig_cancel, this, [this, box]() {
            skipBladeCheck = true;
            box->close();
        });
        connect(box, &MakeWarningWidgetK7::sig_I_know, this, [this, box]() {
            skipBladeCheck = false;
            box->close();
        });
        connect(box, &JxFramedWarningBox::sig_close, this, [this]() { skipBladeCheck = false; });
        box->setGeometry(0, 0, frame->width(), frame->height());
        box->show();
        m_machineWarnBox = box;
        return;
    }
    if (knifePacketMap.isEmpty())
        return;
    if (toolTypeIsCorrect(knifePacketMap.firstKey(), tagId)) {
        m_deviceFront->setCuttingToolType(toolType(tagId));
        return;
    }
    qCDebug(lcDorvik) << "刀具不匹配！";
    showWrongBladePlacement();
}

void MakePageWindow::showWrongBladePlacement()
{
    m_deviceFront->requestReadyCut();
    const KNIFE_INFO head = m_knifeSelectList.value(0);
    qCDebug(lcDorvik).noquote() << "showWrongBladePlacement:" << head.second << ", 刀具编码:" << head.first;
    const QString label = holderToolDisplayName(head.first);
    if (m_wrongBladeBox)
        return;
    QWidget* frame = windowFrame();
    auto* box = new Jxen::JxMessageBox(frame);
    box->setFixedSize(frame->size());
    box->setMainContentsMargins(20, 20, 20, 20);
    box->setMessageSize(360, m_jobHost.chinese() ? 384 : 424);
    box->setCloseEnable(true);
    box->setTitleText(tr("cut_blade_seterror"));
    box->setMovie(QStringLiteral(":/images/machineCalibration/bladeSetError.gif"));
    box->setContentText(tr("cut_blade_seterror_guide").arg(label));
    box->setEnterText(tr("cut_I_know"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    m_wrongBladeBox = box;
    box->show();
    connect(box, &Jxen::JxMessageBox::sig_ok, box, &QWidget::close);
}
