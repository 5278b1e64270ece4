#include "ClipItem.h"

#include "UploadSlider.h"
#include "UploadStyleButton.h"

#include "NumberText.h"
#include "NumberValidator.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// A caption is a text key, or (the crop ratios) shown as it is.
struct ToolInfo {
    const char* caption;
    const char* icon;
    bool translated;
};

const ToolInfo kTools[] = {
    {QT_TRANSLATE_NOOP("ClipItem", "cut_Auto"), ":/images/upload_page/auto.svg", true},
    {QT_TRANSLATE_NOOP("ClipItem", "cut_EditPick"), ":/images/upload_page/chose.png", true},
    {QT_TRANSLATE_NOOP("ClipItem", "cut_Erase"), ":/images/upload_page/erase.png", true},
    {QT_TRANSLATE_NOOP("ClipItem", "cut_Restore"), ":/images/upload_page/restore.png", true},
    {QT_TRANSLATE_NOOP("ClipItem", "cut_Freestyle"), ":/images/upload_page/freeCrop.png", true},
    {"1:1", ":/images/upload_page/crop1x1.png", false},
    {"2:3", ":/images/upload_page/crop2x3.png", false},
    {"3:2", ":/images/upload_page/crop3x2.png", false},
    {"3:4", ":/images/upload_page/crop3x4.png", false},
    {"4:3", ":/images/upload_page/crop4x3.png", false},
};

}  // namespace

ClipItem::ClipItem(QWidget* parent, Image_Opt_Type type) : QFrame(parent), m_type(type)
{
    qRegisterMetaType<Manual_Type>("Manual_Type");
    setMinimumWidth(320);
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    initWin();
}

void ClipItem::initWin()
{
    QFont captionFont = font();
    captionFont.setPixelSize(13);
    for (int i = 0; i < 10; ++i) {
        auto* button = new UploadStyleButton(this, Manual_Type(i));
        button->setPixmap(QPixmap(QString::fromLatin1(kTools[i].icon)));
        button->setText(kTools[i].translated ? tr(kTools[i].caption) : QString::fromLatin1(kTools[i].caption));
        button->setFont(captionFont);
        connect(button, &QPushButton::clicked, this, &ClipItem::slot_OptBtnClicked);
        m_buttons << button;
    }
    auto* cutTitle = new QLabel(tr("cut_out"), this);
    auto* cropTitle = new QLabel(tr("cut_tailor"), this);

    m_hint = new QLabel(tr("cut_quickbackground"), this);
    QFont hintFont = font();
    hintFont.setPixelSize(12);
    m_hint->setFont(hintFont);
    m_hint->setStyleSheet(QStringLiteral("color: #6C7070;"));
    m_hint->setAlignment(Qt::AlignLeft);
    m_hint->setWordWrap(true);
    m_hint->setFixedHeight(50);

    m_sizeLabel = new QLabel(tr("cut_Erasersize"), this);
    QFont sizeFont = font();
    sizeFont.setPixelSize(14);
    m_sizeLabel->setFont(sizeFont);
    m_sizeLabel->setAlignment(Qt::AlignLeft);
    m_sizeLabel->setWordWrap(true);

    m_valueEdit = new QLineEdit(this);
    m_valueEdit->setObjectName(QStringLiteral("UPLOAD_VALUE_LE"));
    m_valueEdit->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_valueEdit->setFixedSize(57, 26);
    m_valueEdit->setFont(sizeFont);
    m_valueEdit->setAlignment(Qt::AlignCenter);
    m_valueEdit->setText(NumberText::number(50, 0));
    // Whole numbers from 1 to 100 as the language writes them or in Latin
    // digits; a text it refuses gives way to the slider's size again.
    m_valueValidator = new NumberValidator(m_valueEdit);
    m_valueValidator->setRange(1, 100);
    m_valueValidator->setDecimals(0);

    m_slider = new UploadSlider(this, EDIT_OPT_UPLOAD);
    m_slider->setRange(1, 100);
    m_slider->setCurValue(50);
    connect(m_slider, &UploadSlider::sig_valueChanged, this, &ClipItem::onSliderValue);

    m_accept = new QPushButton(this);
    m_reject = new QPushButton(this);
    for (QPushButton* b : {m_accept, m_reject}) {
        b->setObjectName(QStringLiteral("UPLOAD_SECOND_BTN"));
        b->setFixedSize(134, 40);
        b->setIconSize(QSize(24, 24));
        b->setCursor(Qt::PointingHandCursor);
    }
    m_accept->setIcon(QIcon(QStringLiteral(":/images/upload_page/OKCrop.png")));
    m_reject->setIcon(QIcon(QStringLiteral(":/images/upload_page/close24x24.png")));
    connect(m_accept, &QPushButton::clicked, this, &ClipItem::sig_acceptCrop);
    connect(m_reject, &QPushButton::clicked, this, &ClipItem::sig_rejectCrop);
    connect(m_valueEdit, &QLineEdit::editingFinished, this, &ClipItem::onValueEdited);
    connect(m_valueValidator, &NumberValidator::refused, this,
            [this] { m_valueEdit->setText(NumberText::number(int(m_slider->value()), 0)); });

    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* column = new QVBoxLayout();
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(20);
    outer->addLayout(column);
    outer->addStretch();

    auto* cutBlock = new QVBoxLayout();
    cutBlock->setContentsMargins(0, 0, 0, 0);
    cutBlock->setSpacing(8);
    auto* cutGrid = new QGridLayout();
    cutGrid->setHorizontalSpacing(8);
    cutGrid->setVerticalSpacing(10);
    // The group titles span the three columns of tools below them.
    cutGrid->addWidget(cutTitle, 0, 0, 1, 3);
    cutGrid->addWidget(m_buttons[MANUAL_AUTO], 1, 0);
    cutGrid->addWidget(m_buttons[MANUAL_PICK], 1, 1);
    cutGrid->addWidget(m_buttons[MANUAL_ERASE], 1, 2);
    cutGrid->addWidget(m_buttons[MANUAL_RESTORE], 2, 0);
    cutBlock->addLayout(cutGrid);
    cutBlock->addWidget(m_hint);
    auto* sizeBlock = new QVBoxLayout();
    sizeBlock->setContentsMargins(0, 0, 0, 0);
    sizeBlock->setSpacing(0);
    auto* sizeRow = new QHBoxLayout();
    sizeRow->setContentsMargins(0, 0, 0, 0);
    sizeRow->setSpacing(0);
    sizeRow->addWidget(m_sizeLabel);
    sizeRow->addStretch();
    sizeRow->addWidget(m_valueEdit);
    sizeBlock->addLayout(sizeRow);
    sizeBlock->addWidget(m_slider);
    cutBlock->addLayout(sizeBlock);

    auto* cropGrid = new QGridLayout();
    cropGrid->setHorizontalSpacing(8);
    cropGrid->setVerticalSpacing(10);
    cropGrid->addWidget(cropTitle, 0, 0, 1, 3);
    for (int i = MANUAL_CROP_FREE; i <= MANUAL_CROP_4_3; ++i)
        cropGrid->addWidget(m_buttons[i], 1 + (i - MANUAL_CROP_FREE) / 3, (i - MANUAL_CROP_FREE) % 3);
    auto* cropRow = new QHBoxLayout();
    cropRow->setContentsMargins(0, 0, 0, 0);
    cropRow->addWidget(m_reject);
    cropRow->addStretch();
    cropRow->addWidget(m_accept);
    cropGrid->addLayout(cropRow, 3, 0, 1, 3);

    column->addLayout(cutBlock);
    column->addLayout(cropGrid);
    column->addStretch();

    unCheckedAll();
}

void ClipItem::slot_OptBtnClicked()
{
    auto* clicked = qobject_cast<UploadStyleButton*>(sender());
    if (!clicked)
        return;
    for (UploadStyleButton* button : qAsConst(m_buttons))
        button->setChecked(button == clicked);
    const Manual_Type type = clicked->getManualType();
    emit sig_optType(type);
    if (type == MANUAL_AUTO)
        emit sig_autoCutOut(!autoActive);

    bool hint = false;
    bool brush = false;
    bool crop = false;
    switch (type) {
    case MANUAL_AUTO:
        m_hint->setText(tr("cut_quickbackground"));
        hint = true;
        break;
    case MANUAL_PICK:
        m_hint->setText(tr("cut_area_remove"));
        hint = true;
        break;
    case MANUAL_ERASE:
        m_hint->setText(tr("cut_area_delete"));
        hint = brush = true;
        break;
    case MANUAL_RESTORE:
        m_hint->setText(tr("cut_area_restore"));
        hint = brush = true;
        break;
    default: crop = type >= MANUAL_CROP_FREE && type <= MANUAL_CROP_4_3; break;
    }
    m_hint->setVisible(hint);
    m_sizeLabel->setVisible(brush);
    m_valueEdit->setVisible(brush);
    m_slider->setVisible(brush);
    m_accept->setVisible(crop);
    m_reject->setVisible(crop);
    adjustSize();
}

void ClipItem::slot_btnTextChange(bool statue)
{
    setAutoActive(statue);
}

void ClipItem::setAutoActive(bool active)
{
    autoActive = active;
    m_buttons[MANUAL_AUTO]->setText(active ? tr("cut_Restore") : tr("cut_Auto"));
}

void ClipItem::initAutoMatting()
{
    setAutoActive(false);
}

void ClipItem::initManualMatting()
{
    unCheckedAll();
    setMaualEnable(false);
    m_valueEdit->setText(NumberText::number(50, 0));
    m_slider->setCurValue(50);
    emit sig_valueChange(50);
    adjustSize();
}

void ClipItem::unCheckedAll()
{
    for (QWidget* w : std::initializer_list<QWidget*>{m_hint, m_sizeLabel, m_valueEdit, m_slider, m_accept, m_reject})
        w->hide();
    for (UploadStyleButton* button : qAsConst(m_buttons))
        button->setChecked(false);
}

void ClipItem::setMaualEnable(bool enable)
{
    m_buttons[MANUAL_RESTORE]->setEnabled(enable);
}

int ClipItem::getValue() const
{
    bool ok = false;
    const double typed = m_valueValidator->read(m_valueEdit->text(), &ok);
    if (!ok)
        return int(m_slider->value());
    return int(qBound(double(m_slider->minValue()), typed, double(m_slider->maxValue())));
}

void ClipItem::setValue(int value)
{
    m_slider->setCurValue(value);
    m_valueEdit->setText(NumberText::number(value, 0));
}

void ClipItem::onSliderValue(float value)
{
    m_valueEdit->setText(NumberText::number(int(value), 0));
    emit sig_valueChange(value);
}

void ClipItem::onValueEdited()
{
    // The validator lets only a whole number from 1 to 100 finish an edit;
    // the slider's range still bounds it (before it becomes a float).
    bool ok = false;
    const double typed = m_valueValidator->read(m_valueEdit->text(), &ok);
    if (!ok) {
        m_valueEdit->setText(NumberText::number(int(m_slider->value()), 0));
        return;
    }
    disconnect(m_slider, &UploadSlider::sig_valueChanged, this, &ClipItem::onSliderValue);
    const float value = float(qBound(double(m_slider->minValue()), typed, double(m_slider->maxValue())));
    m_valueEdit->setText(NumberText::number(value, 0));
    m_slider->setCurValue(value);
    emit sig_valueChange(value);
    connect(m_slider, &UploadSlider::sig_valueChanged, this, &ClipItem::onSliderValue);
}
