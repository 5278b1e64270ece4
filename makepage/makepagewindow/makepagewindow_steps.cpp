// The make page's steps: from the preview to the execution step (Next) and
// back, choosing the material again, the material and tools chosen on the
// web page, the K7 guide feed and the blade-pressure calibration prompt.

#include "makepagewindow.h"

#include "ButtonFactory.h"
#include "CutReportContext.h"
#include "GridPreviewPage.h"
#include "JxCommonDialog.h"
#include "JxFlowLayout.h"
#include "JxWarningWidget.h"
#include "MakeHideElementListFrame.h"
#include "canvasview.h"
#include "matersetwidget.h"

#include "Common.h"
#include "JxConfigManager.h"
#include "device_manager.h"
#include "DorvikLog.h"

#include <QButtonGroup>
#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>

namespace {
// Cut types a machine family cannot make.
QStringList refusedCutTypes(const Common* c)
{
    if (c->currentMachineIsK8() || c->currentMachineIsK9())
        return {QStringLiteral("_ct_bw"), QStringLiteral("_ct_ck"), QStringLiteral("_ct_ax"), QStringLiteral("_ct_dk")};
    if (c->currentMachineIsK7())
        return {QStringLiteral("_ct_kh"), QStringLiteral("_ct_bzy")};
    return {};
}
}  // namespace

JxWarningWidget* MakePageWindow::newPageBox(const QString& title, const QString& content, const QString& okText,
                                            const QString& cancelText)
{
    QWidget* frame = m_popupFrame ? m_popupFrame.data() : this;
    auto* box = new JxWarningWidget(frame);
    box->setFixedSize(frame->size());
    box->setGeometry(0, 0, frame->width(), frame->height());
    box->setMessageSize(538, 173);
    box->setTitle(title);
    box->setWarnContent(content);
    box->setOkPbText(okText);
    if (!cancelText.isEmpty())
        box->setCancelPbText(cancelText);
    box->show();
    box->raise();
    return box;
}

void MakePageWindow::slot_next()
{
    // 1. Copies typed but not confirmed: losing the focus applies them, and
    // the layout runs this step again.
    if (copiesAwaitConfirmation())
        return;
    m_jobPhase = 0;
    qCDebug(lcDorvik) << "进入制作执行页";
    Common* common = Common::Instance();

    // 2. Connection.
    if (!common->getCurrentDevice().isConnected) {
        m_nextPending = true;
        showDisconnectWarning();
        return;
    }

    // 3. Abilities of the machine family.
    if (machineRefusesCutTypes(common))
        return;

    // Every check passed: the device manager is told that cut data is
    // under way only now, so that a refused Next leaves it clear.
    m_deviceFront->setIsCuttingData(true);

    // 4. The machine is prepared.
    prepareMachineForJob(common);
    enterJobLayout();

    // 5. The cards are numbered again: empty cards go, cards whose elements
    // are all hidden are hidden and count as finished.
    const int hidden = renumberCardsForJob();
    MaterSetWidget* card = startFirstJobCard(hidden);

    // 6. The paper of a print-then-cut mat for the web page.
    if (card && card->getCutPadAfterPrinting())
        sendPrintPaperSize(card, common);

    // 7. The guide overlay is rebuilt over the page without a focus.
    if (common->isGuide())
        emit sig_guideFocus(QRect(), 0, QString());
}

bool MakePageWindow::copiesAwaitConfirmation()
{
    if (!m_countEdit || typedCopies() == m_copies)
        return false;
    m_nextPending = true;
    if (m_nextButton)
        m_nextButton->setFocus(Qt::OtherFocusReason);
    return true;
}

bool MakePageWindow::machineRefusesCutTypes(const Common* common)
{
    QStringList cutTypes;
    for (MaterSetWidget* card : qAsConst(m_cards))
        if (card)
            for (const QString& t : card->getCutTypeData())
                if (!cutTypes.contains(t))
                    cutTypes << t;
    const QStringList refused = refusedCutTypes(common);
    for (const QString& t : qAsConst(cutTypes)) {
        if (!refused.contains(t))
            continue;
        JxWarningWidget* box = newPageBox(tr("cut_machine_notcompatible"), tr("cut_machine_notcompatible_explain"),
                                          tr("cut_UpgradeReconnect"), QString());
        connect(box, &JxWarningWidget::sig_ok, this, &MakePageWindow::sig_connectMachine);
        connect(box, &JxWarningWidget::sig_ok, box, &QWidget::close);
        return true;
    }
    return false;
}

void MakePageWindow::prepareMachineForJob(const Common* common)
{
    if (common->currentMachineIsK7())
        m_deviceFront->readFeedPaperSwitchState();
    else if (common->currentMachineIsK8() || common->currentMachineIsK9())
        m_deviceFront->execCommand(3);
}

void MakePageWindow::enterJobLayout()
{
    m_reconnectRequested = false;
    m_makeStarted = true;
    m_isCutting = false;
    if (m_materSetFrame)
        m_materSetFrame->setEnabled(true);
    hideOverlay();
    if (m_scaleFrame)
        m_scaleFrame->hide();
    if (m_hideElementList && m_hideElementList->isVisible()) {
        m_hideElementList->hide();
        if (m_hiddenButton)
            m_hiddenButton->hide();
    }
    for (QWidget* w : {static_cast<QWidget*>(m_nextButton), static_cast<QWidget*>(m_countEdit),
                       static_cast<QWidget*>(m_addCountButton), static_cast<QWidget*>(m_subCountButton)})
        if (w)
            w->hide();
    if (m_countLabel && m_countEdit) {
        m_countLabel->setText(m_countEdit->text());
        m_countLabel->show();
    }
}

int MakePageWindow::renumberCardsForJob()
{
    QMap<int, MaterSetWidget*> renumbered;
    int n = 0;
    int hidden = 0;
    const int remembered = m_currentIndex;
    for (auto it = m_cards.begin(); it != m_cards.end(); ++it) {
        MaterSetWidget* card = it.value();
        if (!card)
            continue;
        if (card->IsEmpty()) {
            if (m_cardLayout)
                m_cardLayout->removeWidget(card);
            if (m_cardGroup)
                m_cardGroup->removeButton(card);
            card->deleteLater();
            if (it.key() < remembered)
                --m_currentIndex;
            continue;
        }
        if (card->IsVisible()) {
            card->setIndex(n + 1);
            card->setSortIndex(n + 1 - hidden);
            card->setMakeState(true);
            renumbered.insert(n + 1, card);
            card->setEditEnabled(card->getSelectState());
        } else {
            card->hide();
            card->setFinishCutState(true);
            card->setCheckState(false);
            card->setIndex(n + 1);
            renumbered.insert(n + 1, card);
            ++hidden;
        }
        ++n;
    }
    m_cards = renumbered;
    if (m_currentIndex < 1)
        m_currentIndex = 1;
    return hidden;
}

MaterSetWidget* MakePageWindow::startFirstJobCard(int hidden)
{
    MaterSetWidget* card = m_cards.value(m_currentIndex, nullptr);
    if (card) {
        card->setChecked(true);
        card->setCheckState(true);
        // The mirror note waits for the pointer on its button: shown by
        // itself it would cover the card's loading and material fields.
        emit sig_next(card->getCutTypeData(), card->getPlateTyle());
    }
    updateGridPlate();
    m_plateCount = m_cards.size();
    showPlateCount(m_plateCount - hidden);
    return card;
}

void MakePageWindow::sendPrintPaperSize(MaterSetWidget* card, const Common* common)
{
    const STRUCT_PAPER_DATA paper = card->getPaperData();
    const STRUCT_BASE_PLATE_DATA plate = card->getPlateData();
    emit sig_printPlateSize(plate);
    const bool inch = common->getMetric();
    const double factor = inch ? 0.39375 : 1.0;
    const QString content = QStringLiteral("%1*%2%3").arg(common->formatDouble(paper.width * factor, 2),
                                                          common->formatDouble(paper.height * factor, 2),
                                                          inch ? tr("cut_Inch") : tr("cut_cm"));
    int type = -1;
    if (plate.type == QLatin1String("General"))
        type = plate.spec == QLatin1String("long") ? 2 : (plate.spec == QLatin1String("short") ? 1 : -1);
    const QJsonObject json{
        {QStringLiteral("content"), content}, {QStringLiteral("name"), paper.name}, {QStringLiteral("type"), type}};
    emit sig_sendPageMessage(QStringLiteral("MainPage"), QStringLiteral("initPrintSize"),
                             QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Indented)));
}

void MakePageWindow::slot_cancel()
{
    m_jobPhase = 0;
    if (!m_makeStarted) {
        emit sig_cancel();
        if (m_hideElementList) {
            m_hideElementList->clearElementList();
            m_hideElementList->hide();
        }
        if (m_hiddenButton)
            m_hiddenButton->hide();
        return;
    }
    const bool gridShown = m_viewStack && m_viewStack->currentIndex() == 1;
    MATER_INFO material;
    if (MaterSetWidget* card = m_cards.value(m_currentIndex, nullptr)) {
        material = card->getCurSelectMater();
        if (gridShown) {
            card->setChecked(false);
            card->setCheckState(false);
        }
    }
    if (m_isCutting || material.id != -1)
        ejectMaterial(true);
    m_isCutting = false;
    m_curMater = MATER_INFO();
    m_makeStarted = false;

    if (m_scaleButton && m_canvasView)
        showZoom(m_canvasView->getScale());
    if (m_scaleFrame)
        m_scaleFrame->show();
    if (m_hideElementList)
        refreshHiddenElements();
    if (gridShown) {
        for (QWidget* w : {static_cast<QWidget*>(m_scaleFrame), static_cast<QWidget*>(m_hideElementList),
                           static_cast<QWidget*>(m_hiddenButton)})
            if (w)
                w->hide();
    }
    for (QWidget* w : {static_cast<QWidget*>(m_nextButton), static_cast<QWidget*>(m_countEdit),
                       static_cast<QWidget*>(m_addCountButton), static_cast<QWidget*>(m_subCountButton)})
        if (w)
            w->show();
    if (m_countLabel && m_countEdit) {
        m_countLabel->setText(m_countEdit->text());
        m_countLabel->hide();
    }
    for (auto it = m_cards.begin(); it != m_cards.end(); ++it) {
        MaterSetWidget* card = it.value();
        if (!card)
            continue;
        card->setIndex(it.key());
        card->setSortIndex(it.key());
        card->setMakeState(false);
        card->setFinishCutState(false);
        card->setCurSelectMater(MATER_INFO());
        card->setExecState(true);
        card->setEditEnabled(false);
        card->setAcceptDropsState(true);
        if (card->isHidden())
            card->show();
    }
    m_plateCount = m_cards.size();
    showPlateCount(m_plateCount);
    if (previewBlinkTimer && previewBlinkTimer->isActive())
        previewBlinkTimer->stop();
    if (m_gridPage)
        m_gridPage->clearPlatePbSelect();
}

void MakePageWindow::slot_resetMaterial()
{
    qCDebug(lcDorvik) << "重选耗材";
    MaterSetWidget* card = m_cards.value(m_currentIndex, nullptr);
    if (!card)
        return;
    m_jobPhase = 0;
    if (card->getCurSelectMater().id != -1)
        ejectMaterial(true);
    card->setCurSelectMater(MATER_INFO());
    m_curMater = MATER_INFO();
    reopenCardForEditing(card);
}

void MakePageWindow::slot_updateMater(const MATER_INFO& info,
                                      const QVector<std::pair<QString, QString>>& knifeSelectList)
{
    const QJsonObject material{{QStringLiteral("id"), info.id}, {QStringLiteral("name"), info.localizedName}};
    CutReportContext::setValue(QStringLiteral("cut_material"),
                               QVariant(QJsonDocument(material).toJson(QJsonDocument::Compact)));
    m_knifeSelectList.clear();
    for (const auto& entry : knifeSelectList) {
        m_knifeSelectList.append(KNIFE_INFO(entry.first, entry.second));
        qCDebug(lcDorvik) << "select knifeName:---------------" << entry.second;
    }
    m_curMater = info;
    if (!m_knifeSelectList.isEmpty())
        reportMaterial(m_knifeSelectList.first(), m_curMater);
    if (MaterSetWidget* card = m_cards.value(m_currentIndex, nullptr))
        card->setCurSelectMater(info);
}

void MakePageWindow::slot_guideFeedPaperRead()
{
    ProcessK7CutData();
    m_deviceFront->requestReadyFeedPaper(int(feedPaperLength));
}

void MakePageWindow::showCalibrationBox()
{
    if (!Common::Instance()->currentMachineIsK9() || !Jxen::JxConfigManager::instance()->isPressCalibration())
        return;
    emit sig_shadowMask(true, QStringLiteral("background-color: rgba(0, 0, 0, 76);"));
    auto* dialog = new Jxen::JxCommonDialog(this);
    dialog->setObjectName(QStringLiteral("MAKE_CALIBRATION_DIALOG"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setMinimumWidth(726);
    dialog->setTitle(tr("cut_Cutting_Tips"));
    auto* content = new QLabel(tr("cut_Cutting_Content"), dialog);
    content->setWordWrap(true);
    content->setStyleSheet(QStringLiteral("font-size:14px; color:#5B5F70;"));
    dialog->setContentWidget(content);
    auto* dontTip =
        Jxen::ButtonFactory::createCalibrateBtn(tr("cut_DontTip"), dialog, QStringLiteral("SECOND_BTN_SMALL"));
    auto* skip =
        Jxen::ButtonFactory::createCalibrateBtn(tr("cut_Skip_Calibration"), dialog, QStringLiteral("SECOND_BTN_SMALL"));
    auto* calibrate =
        Jxen::ButtonFactory::createCalibrateBtn(tr("cut_Blade_pressure"), dialog, QStringLiteral("FIRST_BTN_SMALL"));
    dialog->setButtons({dontTip, skip, calibrate});
    auto* group = new QButtonGroup(dialog);
    group->addButton(dontTip, 1);
    group->addButton(skip, 2);
    group->addButton(calibrate, 3);
    QPointer<Jxen::JxCommonDialog> guard(dialog);
    connect(group, &QButtonGroup::idClicked, this, [this, guard](int id) {
        if (!guard)
            return;
        if (id == 1) {
            qCDebug(lcDorvik) << "不再提示";
            K9_startCut();
            Jxen::JxConfigManager::instance()->setPressCalibration(false);
        } else if (id == 2) {
            qCDebug(lcDorvik) << "跳过校准";
            K9_startCut();
        } else {
            qCDebug(lcDorvik) << "刀压校准";
            hideShadowMask();
            emit sig_showPressCalibration();
        }
        // Closed without its own close signal: only that one starts the cut.
        const QSignalBlocker quiet(guard.data());
        guard->close();
    });
    connect(dialog, &Jxen::JxCommonDialog::sig_close, this, [this] { K9_startCut(); });
    dialog->raise();
    dialog->show();
}

void MakePageWindow::slot_pressureValueChanged(int value)
{
    Q_UNUSED(value)
}
