// The result page: the boxes in which the user picks the best cut line.
#include "jxmachinecalibration.h"

#include "CalibrationDeviceFront.h"
#include "CalibrationPageParts.h"
#include "Common.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QWheelEvent>

using namespace calibrationpages;

namespace {

const char* const kHintStyle = "QLabel{color:#BEC2C2;}";
const char* const kChosenStyle = "QLabel{color:#464747;}";

}  // namespace

ResultComboBox::ResultComboBox(QWidget* parent) : QComboBox(parent) {}

void ResultComboBox::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}

CalibraResultItemDelegate::CalibraResultItemDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

void CalibraResultItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const QRect r = option.rect;
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(option.state & QStyle::State_Selected ? "#F7F7F7" : "#FFFFFF"));
    bool current = false;
    if (auto* box = qobject_cast<QComboBox*>(parent())) {
        if (box->currentIndex() == index.row()) {
            painter->setBrush(QColor("#FFFFFF"));
            painter->setPen(Qt::NoPen);
            current = true;
        }
    }
    painter->drawRoundedRect(QRect(r.x() + 8, r.y(), r.width() - 16, r.height()), 8, 8);
    painter->setPen(QColor("#464747"));
    painter->setFont(opt.font);
    painter->drawText(QRect(r.x() + 20, r.y() + 8, 100, 20), Qt::AlignLeft | Qt::AlignVCenter, opt.text);
    if (current) {
        const QPixmap mark(QStringLiteral(":/images/machineCalibration/select.png"));
        painter->drawPixmap(r.x() + r.width() - mark.width() - 20, r.y() + (r.height() - mark.height()) / 2, mark);
    }
    painter->restore();
}

ResultComboBox* JxMachineCalibration::createCalibraComboBox(const QFont& font, QWidget* parent, bool letters)
{
    auto* box = new ResultComboBox(parent);
    box->setCursor(Qt::PointingHandCursor);
    box->setStyleSheet(QStringLiteral("QComboBox{color: #FFFFFF;}"));
    box->setFixedSize(400, 36);
    box->setFont(font);
    box->setItemDelegate(new CalibraResultItemDelegate(box));
    auto* hint = new QLabel(box);
    hint->setStyleSheet(QLatin1String(kHintStyle));
    hint->setAttribute(Qt::WA_TransparentForMouseEvents);
    hint->setFont(font);
    hint->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    hint->setText(letters ? tr("cut_selectBestLetter") : tr("cut_best_line2"));
    box->setProperty("label", QVariant::fromValue<QObject*>(hint));
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(12, 8, 40, 8);
    layout->addWidget(hint);
    const QList<double>& offsets = letters ? m_rightOffsets : m_topOffsets;
    for (int i = 0; i < offsets.size(); ++i) {
        const QString text = letters ? QString(QChar('A' + i)) : QString::number(i + 1);
        box->insertItem(box->count(), text, offsets.at(i));
    }
    box->setCurrentIndex(-1);
    return box;
}

QWidget* JxMachineCalibration::createKBCalibraResultWidget()
{
    m_resultBoxes.clear();
    auto* page = new QFrame(this);
    page->setObjectName(QStringLiteral("CALIBRA_MAIN_FRAME"));
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 16);
    pageLayout->setSpacing(16);
    QFont font;
    font.setPixelSize(14);

    if (m_calibraType != MachCal_PrintCutK8) {
        auto* content = new QFrame(page);
        content->setObjectName(QStringLiteral("CALIBRA_CONTENT_FRAME"));
        auto* layout = new QVBoxLayout(content);
        layout->setContentsMargins(0, 0, 0, 8);
        layout->setSpacing(20);
        layout->addStretch();
        auto* texts = new QVBoxLayout;
        texts->setContentsMargins(0, 0, 0, 0);
        texts->setSpacing(8);
        texts->addWidget(titleText(tr("cut_calibration_cropblade_enterresult"), content));
        texts->addWidget(bodyText(tr("cut_best_line1"), content));
        layout->addLayout(texts);
        layout->addWidget(picture(picturePath("cutResult_zh.png"), QSize(240, 282), content), 0, Qt::AlignCenter);
        m_resultBox = createCalibraComboBox(font, this, false);
        m_resultBox->clear();
        for (int i = 1; i <= 7; ++i)
            m_resultBox->addItem(QString::number(i), i);
        m_resultBox->setCurrentIndex(-1);
        m_resultBox->setParent(content);
        layout->addWidget(m_resultBox, 0, Qt::AlignCenter);
        layout->addStretch();
        m_resultBoxes.append(m_resultBox);
        connect(m_resultBox, SIGNAL(currentIndexChanged(int)), this, SLOT(slot_resultChanged(int)));
        pageLayout->addWidget(content);
    } else {
        auto* content = new QFrame;
        auto* layout = new QVBoxLayout(content);
        layout->setContentsMargins(0, 0, 0, 8);
        layout->setSpacing(20);
        layout->addStretch();
        auto* texts = new QVBoxLayout;
        texts->setContentsMargins(0, 30, 0, 0);
        texts->setSpacing(8);
        texts->addWidget(titleText(tr("cut_calibration_cropblade_enterresult"), content));
        layout->addLayout(texts);
        layout->addWidget(picture(picturePath("cutResult_K8.png"), QSize(170, 225), content), 0, Qt::AlignCenter);
        m_topResultBox = createCalibraComboBox(font, this, false);
        m_resultBox = createCalibraComboBox(font, this, true);
        for (const auto& entry : {qMakePair(tr("cut_top"), m_topResultBox), qMakePair(tr("cut_right"), m_resultBox)}) {
            auto* boxColumn = new QVBoxLayout;
            boxColumn->setContentsMargins(0, 0, 0, 0);
            boxColumn->setSpacing(4);
            boxColumn->setAlignment(Qt::AlignCenter);
            auto* caption = new QLabel(entry.first, content);
            caption->setAlignment(Qt::AlignLeft);
            caption->setWordWrap(true);
            caption->setStyleSheet(QStringLiteral("color: #232530; font-size: 14px;"));
            boxColumn->addWidget(caption);
            entry.second->setParent(content);
            boxColumn->addWidget(entry.second);
            layout->addLayout(boxColumn);
        }
        layout->addStretch();
        m_resultBoxes = {m_topResultBox, m_resultBox};
        connect(m_topResultBox, SIGNAL(currentIndexChanged(int)), this, SLOT(slot_resultChanged(int)));
        connect(m_resultBox, SIGNAL(currentIndexChanged(int)), this, SLOT(slot_resultChanged(int)));
        QScrollArea* scroll = contentScrollArea(page);
        scroll->setWidget(content);
        pageLayout->addWidget(scroll);
    }

    m_kbOkBtn = new QPushButton(m_calibraType == MachCal_CuttingTool ? tr("cut_Ok") : tr("cut_Next"), page);
    m_kbOkBtn->setObjectName(QStringLiteral("CALIBRA_FIRST_BTN"));
    m_kbOkBtn->setCursor(Qt::PointingHandCursor);
    m_kbOkBtn->setFixedHeight(38);
    m_kbOkBtn->setMinimumWidth(164);
    m_kbOkBtn->setEnabled(false);
    connect(m_kbOkBtn, &QPushButton::clicked, this, &JxMachineCalibration::slot_KBOkBtnClicked);
    pageLayout->addWidget(m_kbOkBtn, 0, Qt::AlignCenter);
    return page;
}

void JxMachineCalibration::updateOkButtonState()
{
    bool enabled = !m_resultBoxes.isEmpty();
    for (QComboBox* box : qAsConst(m_resultBoxes)) {
        if (!box || box->currentIndex() == -1)
            enabled = false;
    }
    m_kbOkBtn->setEnabled(enabled);
}

void JxMachineCalibration::slot_resultChanged(int index)
{
    updateOkButtonState();
    auto* box = qobject_cast<ResultComboBox*>(sender());
    if (!box)
        return;
    auto* label = qobject_cast<QLabel*>(box->property("label").value<QObject*>());
    if (!label)
        return;
    if (index == -1) {
        label->setText(tr("cut_best_line2"));
        label->setStyleSheet(QLatin1String(kHintStyle));
    } else {
        label->setText(box->currentText());
        label->setStyleSheet(QLatin1String(kChosenStyle));
    }
}

void JxMachineCalibration::slot_KBOkBtnClicked()
{
    if (!isConnected()) {
        showConnectWarnView();
        return;
    }
    Common* common = Common::Instance();
    if (common->currentMachineIsK8()) {
        calibrationDeviceFront().clearCache();
        m_titleFrame->hide();
        m_kbStack->setCurrentIndex(4);
        m_isCheckRun = true;
        startScanning();
    }
    if (common->currentMachineIsK7())
        calibrationDeviceFront().readEccentricToolRadius();
}
