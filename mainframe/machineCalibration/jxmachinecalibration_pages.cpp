// The pages of the calibration window and the title-bar and finish buttons.
#include "jxmachinecalibration.h"

#include "CalibrationDeviceFront.h"
#include "CalibrationGeometry.h"
#include "CalibrationPageParts.h"
#include "Common.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace calibrationpages;

namespace {

QLabel* animation(QSize size, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setFixedSize(size);
    label->setAlignment(Qt::AlignCenter);
    auto* movie = new QMovie(QStringLiteral(":/images/calication/loadinggif.gif"), QByteArray(), label);
    movie->setScaledSize(size);
    movie->setSpeed(300);
    label->setMovie(movie);
    movie->start();
    return label;
}

QPushButton* pageButton(const QString& text, bool filled, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(filled ? QStringLiteral("CALIBRA_FIRST_BTN") : QStringLiteral("CALIBRA_SECOND_BTN"));
    button->setCursor(Qt::PointingHandCursor);
    button->setFixedHeight(38);
    button->setMinimumWidth(164);
    return button;
}

QFrame* frameWithLayout(const char* name, QWidget* parent, QMargins margins, int spacing)
{
    auto* frame = new QFrame(parent);
    if (name)
        frame->setObjectName(QLatin1String(name));
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(margins);
    layout->setSpacing(spacing);
    return frame;
}

QVBoxLayout* column(int spacing, QMargins margins = QMargins())
{
    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(margins);
    layout->setSpacing(spacing);
    return layout;
}

QHBoxLayout* twoStepRow(QWidget* parent, const QString& picture1, const QString& text1, const QString& picture2,
                        const QString& text2)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(20);
    row->addStretch();
    for (const auto& step : {qMakePair(picture1, text1), qMakePair(picture2, text2)}) {
        QVBoxLayout* stepColumn = column(12);
        stepColumn->addWidget(picture(step.first, QSize(178, 178), parent), 0, Qt::AlignCenter);
        QLabel* text = bodyText(step.second, parent);
        text->setFixedWidth(260);
        stepColumn->addWidget(text);
        row->addLayout(stepColumn);
    }
    row->addStretch();
    return row;
}

}  // namespace

QWidget* JxMachineCalibration::createKBPrintCalibraWidget()
{
    QFrame* page = frameWithLayout("CALIBRA_MAIN_FRAME", this, QMargins(0, 0, 0, 16), 16);
    QFrame* content = frameWithLayout("CALIBRA_CONTENT_FRAME", page, QMargins(), 20);
    auto* contentLayout = static_cast<QVBoxLayout*>(content->layout());
    contentLayout->addStretch();
    QVBoxLayout* texts = column(8);
    texts->addWidget(titleText(tr("cut_print_calibration"), content));
    m_printDescLabel =
        bodyText(m_calibraType == MachCal_PrintCutK8 ? tr("cut_printDesc") : tr("cut_print_send"), content);
    texts->addWidget(m_printDescLabel);
    contentLayout->addLayout(texts);
    if (m_calibraType == MachCal_CuttingTool) {
        m_printPreviewLabel = picture(picturePath("calibraView1.png"), QSize(170, 225), content);
    } else if (m_calibraType == MachCal_PrintCutK8) {
        m_printPreviewLabel = picture(picturePath("tobeprint.png"), QSize(198, 225), content);
    } else {
        m_printPreviewLabel = new QLabel(content);
        m_printPreviewLabel->setAlignment(Qt::AlignCenter);
    }
    contentLayout->addWidget(m_printPreviewLabel, 0, Qt::AlignCenter);
    contentLayout->addStretch();
    page->layout()->addWidget(content);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(16);
    buttons->addStretch();
    m_printedBtn = pageButton(tr("cut_printed_calibration"), false, page);
    m_printBtn = pageButton(tr("cut_send"), true, page);
    connect(m_printedBtn, &QPushButton::clicked, this, &JxMachineCalibration::slot_printedBtnClicked);
    connect(m_printBtn, &QPushButton::clicked, this, &JxMachineCalibration::slot_sendPrintBtnClicked);
    buttons->addWidget(m_printedBtn);
    buttons->addWidget(m_printBtn);
    buttons->addStretch();
    static_cast<QVBoxLayout*>(page->layout())->addLayout(buttons);
    return page;
}

QWidget* JxMachineCalibration::createReadyPage(const char* picture1, const char* text1, const char* picture2,
                                               const char* text2, const char* slot)
{
    QFrame* page = frameWithLayout("CALIBRA_MAIN_FRAME", this, QMargins(0, 0, 0, 16), 16);
    QFrame* content = frameWithLayout("CALIBRA_CONTENT_FRAME", page, QMargins(0, 52, 0, 0), 20);
    auto* contentLayout = static_cast<QVBoxLayout*>(content->layout());
    contentLayout->addWidget(titleText(tr("cut_guide_title2"), content));
    contentLayout->addLayout(twoStepRow(content, picturePath(picture1), tr(text1), picturePath(picture2), tr(text2)));
    contentLayout->addStretch();
    auto* pageLayout = static_cast<QVBoxLayout*>(page->layout());
    pageLayout->addWidget(content, 1);
    QPushButton* next = pageButton(tr("cut_Next"), true, page);
    connect(next, SIGNAL(clicked()), this, slot);
    pageLayout->addWidget(next, 0, Qt::AlignCenter);
    return page;
}

// The step texts go through tr() in createReadyPage.
QWidget* JxMachineCalibration::createKBReadyCalibraWidget()
{
    return createReadyPage("KB.png", QT_TRANSLATE_NOOP("JxMachineCalibration", "cut_setblader1"), "calibraView.png",
                           QT_TRANSLATE_NOOP("JxMachineCalibration", "cut_setblader2"), SLOT(slot_KBNextBtnClicked()));
}

QWidget* JxMachineCalibration::createKBReadyCalibraWidget_K8()
{
    return createReadyPage("KB_blade.png", QT_TRANSLATE_NOOP("JxMachineCalibration", "cut_clamp"), "K8_calibraView.png",
                           QT_TRANSLATE_NOOP("JxMachineCalibration", "cut_upperleft_calibration_table"),
                           SLOT(slot_KBNextBtnClicked()));
}

QWidget* JxMachineCalibration::createPCReadyCalibraWidget()
{
    return createReadyPage("pen.png", QT_TRANSLATE_NOOP("JxMachineCalibration", "cut_Insert_pen"), "paper.png",
                           QT_TRANSLATE_NOOP("JxMachineCalibration", "cut_place_A4"), SLOT(slot_PCNextBtnClicked()));
}

QWidget* JxMachineCalibration::createPushMatPage(const char* picture1)
{
    QFrame* page = frameWithLayout("CALIBRA_CONTENT_TOP_FRAME", this, QMargins(0, 52, 0, 52), 20);
    auto* layout = static_cast<QVBoxLayout*>(page->layout());
    layout->addWidget(titleText(tr("cut_guide_title3"), page));
    layout->addLayout(
        twoStepRow(page, picturePath(picture1), tr("cut_feedslot"), picturePath("paperKey.png"), tr("cut_press_load")));
    layout->addStretch();
    return page;
}

QWidget* JxMachineCalibration::createKBPushMatWidget()
{
    return createPushMatPage(m_calibraType == MachCal_PrintCutK8 ? "KBPlateGuide_K8.png" : "KBPlateGuide.png");
}

QWidget* JxMachineCalibration::createPCPushMatWidget()
{
    return createPushMatPage("PCPlateGuide.png");
}

QWidget* JxMachineCalibration::createKBStartCalibraWidget()
{
    QFrame* page = frameWithLayout("CALIBRA_CONTENT_TOP_FRAME", this, QMargins(0, 52, 0, 52), 20);
    auto* layout = static_cast<QVBoxLayout*>(page->layout());
    QVBoxLayout* texts = column(8);
    texts->addWidget(titleText(tr("cut_StartCal"), page));
    texts->addWidget(
        bodyText(m_calibraType == MachCal_PrintCutK8 ? tr("cut_StartCal_K8") : tr("cut_btnclick_start"), page));
    layout->addLayout(texts);
    layout->addWidget(picture(picturePath("startKey.png"), QSize(178, 178), page), 0, Qt::AlignCenter);
    layout->addStretch();
    return page;
}

QWidget* JxMachineCalibration::createKBCalibraStatusWidget()
{
    QFrame* page = frameWithLayout("CALIBRA_FRAME_BG", this, QMargins(0, 64, 0, 64), 24);
    auto* layout = static_cast<QVBoxLayout*>(page->layout());
    layout->addStretch();
    QVBoxLayout* top = column(12);
    m_statusIconLabel = animation(QSize(100, 100), page);
    top->addWidget(m_statusIconLabel, 0, Qt::AlignCenter);
    m_statusTitleLabel = new QLabel(tr("cut_Calibrating"), page);
    m_statusTitleLabel->setAlignment(Qt::AlignCenter);
    m_statusTitleLabel->setWordWrap(true);
    m_statusTitleLabel->setStyleSheet(QStringLiteral("color: #191A1A; font-size: 18px;font-weight: bold;"));
    top->addWidget(m_statusTitleLabel);
    layout->addLayout(top);
    QVBoxLayout* bottom = column(8);
    m_statusHintLabel =
        new QLabel(m_calibraType == MachCal_PrintCutK8 ? tr("cut_PresscontinueK8") : tr("cut_pressbtn_pause"), page);
    m_statusHintLabel->setAlignment(Qt::AlignCenter);
    m_statusHintLabel->setWordWrap(true);
    m_statusHintLabel->setStyleSheet(QStringLiteral("color: #191A1A; font-size: 14px;font-weight: bold;"));
    bottom->addWidget(m_statusHintLabel);
    bottom->addWidget(bodyText(tr("cut_not_exit"), page));
    layout->addLayout(bottom);
    layout->addStretch();
    return page;
}

QWidget* JxMachineCalibration::createPCCalibraStatusWidget()
{
    QFrame* page = frameWithLayout("CALIBRA_FRAME_BG", this, QMargins(), 20);
    auto* layout = static_cast<QVBoxLayout*>(page->layout());
    layout->addStretch();
    layout->addWidget(animation(QSize(60, 60), page), 0, Qt::AlignCenter);
    QVBoxLayout* texts = column(8);
    texts->addWidget(titleText(tr("cut_Calibrating"), page));
    texts->addWidget(bodyText(tr("cut_not_exit"), page));
    layout->addLayout(texts);
    layout->addStretch();
    return page;
}

QWidget* JxMachineCalibration::createCalibraCheckWidget()
{
    QFrame* page = frameWithLayout("CALIBRA_MAIN_FRAME", this, QMargins(0, 0, 0, 16), 16);
    auto* pageLayout = static_cast<QVBoxLayout*>(page->layout());
    QScrollArea* scroll = contentScrollArea(page);
    QFrame* content = frameWithLayout(nullptr, scroll, QMargins(0, 0, 0, 8), 20);
    auto* layout = static_cast<QVBoxLayout*>(content->layout());
    layout->addStretch();
    QVBoxLayout* texts = column(8, QMargins(0, 30, 0, 0));
    texts->addWidget(titleText(tr("cut_calibration_cropblade_enterresult"), content));
    layout->addLayout(texts);
    layout->addWidget(picture(picturePath("cutResult2_K8.png"), QSize(170, 225), content), 0, Qt::AlignCenter);
    QVBoxLayout* choices = column(12, QMargins(124, 0, 124, 0));
    auto* question = new QLabel(tr("cut_check_calibration_result"), content);
    question->setWordWrap(true);
    question->setStyleSheet(QStringLiteral("color: #232530; font-size: 14px;"));
    choices->addWidget(question);
    m_checkGroup = new QButtonGroup(this);
    m_checkGroup->setExclusive(true);
    const char* keys[] = {QT_TRANSLATE_NOOP("JxMachineCalibration", "cut_cutting_aligned"),
                          QT_TRANSLATE_NOOP("JxMachineCalibration", "cut_needed")};
    for (int id = 0; id < 2; ++id) {
        auto* choice = new QPushButton(tr(keys[id]), content);
        choice->setObjectName(QStringLiteral("CHOUSE_BTN"));
        choice->setCursor(Qt::PointingHandCursor);
        choice->setCheckable(true);
        m_checkGroup->addButton(choice, id);
        choices->addWidget(choice);
    }
    connect(m_checkGroup, &QButtonGroup::idClicked, this, [this](int id) { m_checkChoice = id; });
    connect(m_checkGroup, &QObject::destroyed, this, [this] { m_checkGroup = nullptr; });
    layout->addLayout(choices);
    layout->addStretch();
    scroll->setWidget(content);
    pageLayout->addWidget(scroll);

    m_checkOkBtn = pageButton(tr("cut_Ok"), true, page);
    connect(m_checkOkBtn, &QPushButton::clicked, this, &JxMachineCalibration::onCheckOkClicked);
    pageLayout->addWidget(m_checkOkBtn, 0, Qt::AlignCenter);
    return page;
}

void JxMachineCalibration::onCheckOkClicked()
{
    if (m_checkChoice == 1) {
        clearToPrint();
        setCalibraType(MachCal_PrintCutK8);
        return;
    }
    if (Common::Instance()->currentMachineIsK8())
        calibrationDeviceFront().execCommand(3);
    m_titleFrame->hide();
    m_kbStack->setCurrentIndex(7);
}

namespace {

QFrame* finishPage(QWidget* parent, const QString& title, const QString& done, const QString& text, QPushButton** close,
                   QHBoxLayout** buttons)
{
    QFrame* page = frameWithLayout("CALIBRA_FRAME_BG", parent, QMargins(0, 16, 0, 16), 16);
    auto* layout = static_cast<QVBoxLayout*>(page->layout());
    auto* titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(24, 0, 0, 0);
    titleRow->setSpacing(12);
    auto* titleLabel = new QLabel(title, page);
    QFont font = titleLabel->font();
    font.setPixelSize(16);
    titleLabel->setFont(font);
    titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    titleRow->addWidget(titleLabel);
    titleRow->addStretch();
    auto* closeButton = new QPushButton(page);
    closeButton->setFixedSize(28, 28);
    closeButton->setIconSize(QSize(28, 28));
    closeButton->setCursor(Qt::PointingHandCursor);
    closeButton->setStyleSheet(QStringLiteral("border: none;background: transparent;"));
    closeButton->setIcon(QIcon(picturePath("close.png")));
    titleRow->addWidget(closeButton);
    layout->addLayout(titleRow);
    *close = closeButton;

    QFrame* body = frameWithLayout("CALIBRA_TITLE_FRAME", page, QMargins(), 20);
    auto* bodyLayout = static_cast<QVBoxLayout*>(body->layout());
    bodyLayout->addStretch();
    bodyLayout->addWidget(picture(picturePath("end.png"), QSize(264, 220), body), 0, Qt::AlignCenter);
    QVBoxLayout* texts = column(8);
    texts->addWidget(titleText(done, body));
    texts->addWidget(bodyText(text, body));
    bodyLayout->addLayout(texts);
    bodyLayout->addStretch();
    layout->addWidget(body);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    row->addStretch();
    layout->addLayout(row);
    *buttons = row;
    return page;
}

}  // namespace

QFrame* JxMachineCalibration::createKBCalibraFinishWidget()
{
    const bool blade = m_calibraType == MachCal_CuttingTool;
    QPushButton* close = nullptr;
    QHBoxLayout* row = nullptr;
    QFrame* page =
        finishPage(this, blade ? tr("cut_CuttingToolCal") : tr("cut_CutAfterPrintCal"), tr("cut_calibration_done"),
                   blade ? tr("cut_calibration_cropblade_done_guide") : tr("cut_Calibrationsave"), &close, &row);
    connect(close, &QPushButton::clicked, this, &JxMachineCalibration::showExitWarnView);
    if (blade) {
        m_kbReCalibraBtn = pageButton(tr("cut_calibration_again"), false, page);
        connect(m_kbReCalibraBtn, &QPushButton::clicked, this, &JxMachineCalibration::slot_KBReCalibraBtnClicked);
        row->addWidget(m_kbReCalibraBtn);
    }
    m_kbFinishBtn = pageButton(tr("cut_Completed"), true, page);
    connect(m_kbFinishBtn, &QPushButton::clicked, this, &JxMachineCalibration::slot_KBFinishBtnClicked);
    row->addWidget(m_kbFinishBtn);
    row->addStretch();
    QPushButton* finish = m_kbFinishBtn;
    connect(this, &JxMachineCalibration::sig_calibraFromMake, finish,
            [finish] { finish->setText(JxMachineCalibration::tr("cut_ReturnToProject")); });
    return page;
}

QFrame* JxMachineCalibration::createPCCalibraFinishWidget()
{
    QPushButton* close = nullptr;
    QHBoxLayout* row = nullptr;
    QFrame* page = finishPage(this, tr("cut_CutAfterPrintCal"), tr("cut_calibration_done"), tr("cut_Calibrationsave"),
                              &close, &row);
    connect(close, &QPushButton::clicked, this, &JxMachineCalibration::showExitWarnView);
    QPushButton* again = pageButton(tr("cut_calibration_again"), false, page);
    connect(again, &QPushButton::clicked, this, &JxMachineCalibration::slot_PCReCalibraBtnClicked);
    QPushButton* finish = pageButton(tr("cut_Completed"), true, page);
    connect(finish, &QPushButton::clicked, this, &JxMachineCalibration::slot_PCFinishBtnClicked);
    row->addWidget(again);
    row->addWidget(finish);
    row->addStretch();
    return page;
}

// ---- finish buttons and PC Next

void JxMachineCalibration::slot_KBReCalibraBtnClicked()
{
    m_titleFrame->show();
    m_kbStack->setCurrentIndex(0);
}

void JxMachineCalibration::slot_KBFinishBtnClicked()
{
    clearToPrint();
    emit sig_exitCalibra();
}

void JxMachineCalibration::slot_PCReCalibraBtnClicked()
{
    m_titleFrame->show();
    m_pcStack->setCurrentIndex(0);
}

void JxMachineCalibration::slot_PCFinishBtnClicked()
{
    m_titleFrame->show();
    m_pcStack->setCurrentIndex(0);
    calibrationDeviceFront().requestPaperEjection();
    emit sig_exitCalibra();
}

void JxMachineCalibration::slot_PCNextBtnClicked()
{
    if (!isConnected()) {
        showConnectWarnView();
        return;
    }
    if (!showMachineNotMatch())
        return;
    m_titleFrame->show();
    m_pcStack->setCurrentIndex(1);
    initData();
    m_feedLength = calibration::feedLength(m_paperData.height, m_plateData.border.top);
    delayedFeedSwitchQuery();
}

// ---- title bar

void JxMachineCalibration::slot_returnClicked()
{
    const int kind = m_calibraType;
    if (kind == MachCal_PrintCutK8) {
        const int index = m_kbStack->currentIndex();
        if (index == 0) {
            emit sig_returnSettingView();
        } else if (index == 1) {
            m_kbStack->setCurrentIndex(0);
        } else if (index == 2) {
            calibrationDeviceFront().execCommand(3);
            m_kbStack->setCurrentIndex(1);
        } else if (index == 3 || index == 5 || index == 6) {
            showExitWarnView();
        }
    } else if (kind == MachCal_CuttingTool) {
        const int index = m_kbStack->currentIndex();
        if (index <= 1)
            emit sig_returnSettingView();
        else
            m_kbStack->setCurrentIndex(index - 1);
    } else {
        const int index = m_pcStack->currentIndex();
        if (index == 0)
            emit sig_returnSettingView();
        else
            m_pcStack->setCurrentIndex(index - 1);
    }
}

void JxMachineCalibration::slot_returnBtnClicked()
{
    const int kind = m_calibraType;
    if (kind == MachCal_PrintCutK8) {
        showExitWarnView();
    } else if (kind == MachCal_CuttingTool) {
        const int index = m_kbStack->currentIndex();
        if (index == 0) {
            emit sig_returnSettingView();
        } else if (index == 1) {
            m_printBtn->setText(tr("cut_send"));
            m_printDescLabel->setText(tr("cut_print_send"));
            m_printSent = false;
            showExitWarnView();
        } else if (index == 2 || index == 3 || index == 5) {
            showExitWarnView();
        }
    } else if (m_pcStack->currentIndex() <= 1) {
        showExitWarnView();
    }
}
