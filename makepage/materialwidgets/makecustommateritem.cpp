#include "makecustommateritem.h"

#include "AppConstants.h"
#include "CutComboboxDelegate.h"
#include "MakeCutPressureSlider.h"
#include "NumberText.h"
#include "DorvikLog.h"

#include <QComboBox>
#include <QDateTime>
#include <QDebug>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyleFactory>
#include <QVBoxLayout>

namespace {

constexpr int kPressureShift = 625;
constexpr int kUsedRole = Qt::UserRole + 1;

QLabel* centredLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    font.setPixelSize(14);
    label->setFont(font);
    return label;
}

void styleCombo(QComboBox* combo, int width, int height)
{
    combo->setFixedSize(width, height);
    combo->setItemDelegate(new CutComboboxDelegate(combo));
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows"))) {
        style->setParent(combo);
        combo->setStyle(style);
    }
    combo->setStyleSheet(combo->styleSheet() + QStringLiteral("background:#FFFFFF;"));
}

QPushButton* stepButton(QWidget* parent, const QString& icon)
{
    auto* button = new QPushButton(parent);
    button->setFixedSize(34, 34);
    button->setStyleSheet(QStringLiteral("border:none;background:none;color:#0078D6;font-size:34px"));
    button->setIcon(QIcon(icon));
    button->setIconSize(QSize(34, 34));
    return button;
}

// Changes the tool record stored in an entry of the tool list (knife or pen).
template <typename Change>
void changeToolRecord(QComboBox* tools, int index, bool pen, Change change)
{
    const QVariant data = tools->itemData(index, Qt::UserRole);
    if (pen) {
        MATER_PAINTBRUSHCONFIG_INFO record = data.value<MATER_PAINTBRUSHCONFIG_INFO>();
        change(record);
        tools->setItemData(index, QVariant::fromValue(record), Qt::UserRole);
    } else {
        MATER_KNIFECONFIG_INFO record = data.value<MATER_KNIFECONFIG_INFO>();
        change(record);
        tools->setItemData(index, QVariant::fromValue(record), Qt::UserRole);
    }
}

// The name the tool row shows for a record: the tool's own name.
QString toolNameOf(const MATER_KNIFECONFIG_INFO& knife)
{
    return toolDisplayName(knife.knifeName, knife.knifeCode);
}

QString toolNameOf(const MATER_PAINTBRUSHCONFIG_INFO&)
{
    return toolDisplayName(QString(), QStringLiteral("Pen"));
}

QString currentStamp()
{
    return QLocale::c().toString(QDateTime::currentDateTime(), QStringLiteral("yyyy-MM-dd hh:mm"));
}

}  // namespace

MakeCustomMaterItem::MakeCustomMaterItem(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("MAKE_CUSTOM_ITEM_FRAME"));
    setFixedHeight(81);
    initWin();
}

void MakeCustomMaterItem::initWin()
{
    m_pStackedWidget = new QStackedWidget(this);
    m_pStackedWidget->move(0, 0);

    // Display page.
    auto* display = new QFrame(m_pStackedWidget);
    display->setFixedHeight(81);
    auto* displayGrid = new QGridLayout(display);
    displayGrid->setContentsMargins(0, 0, 0, 0);
    m_pMaterNameLabel = centredLabel(display);
    m_pMaterNameLabel->setFixedHeight(25);
    m_pMaterNameLabel->setMinimumWidth(84);
    m_pPressureLabel = centredLabel(display);
    m_pPressureLabel->setFixedHeight(25);
    m_pMultiCutLabel = centredLabel(display);
    m_pMultiCutLabel->setFixedHeight(25);
    m_pToolLabel = centredLabel(display);
    m_pToolLabel->setFixedHeight(25);
    m_pToolLabel->setText(tr("cut_Brush"));
    m_pEditBtn = new QPushButton(tr("cut_Edit"), display);
    m_pEditBtn->setObjectName(QStringLiteral("MAKE_APPLY_PB"));
    m_pEditBtn->setFixedHeight(25);
    displayGrid->addWidget(m_pMaterNameLabel, 0, 0, Qt::AlignCenter);
    displayGrid->addWidget(m_pPressureLabel, 0, 1);
    displayGrid->addWidget(m_pMultiCutLabel, 0, 2);
    displayGrid->addWidget(m_pToolLabel, 0, 3);
    displayGrid->addWidget(m_pEditBtn, 0, 4, Qt::AlignCenter);
    connect(m_pEditBtn, &QPushButton::clicked, this, &MakeCustomMaterItem::onEdit);

    // Edit page.
    auto* edit = new QFrame(m_pStackedWidget);
    auto* editLayout = new QVBoxLayout(edit);
    auto* editGrid = new QGridLayout;
    editGrid->setContentsMargins(0, 0, 0, 0);
    m_pMaterNameSetLabel = centredLabel(edit);
    m_pMaterNameSetLabel->setMinimumWidth(84);
    m_pPressureSetLabel = centredLabel(edit);
    m_pPressureSetLabel->setFixedHeight(34);
    m_pMultiCutCombo = new QComboBox(edit);
    styleCombo(m_pMultiCutCombo, 86, 34);
    fillMultiCut(true);
    m_pBladeTypeCombo = new QComboBox(edit);
    styleCombo(m_pBladeTypeCombo, 120, 34);
    editGrid->addWidget(m_pMaterNameSetLabel, 0, 0, Qt::AlignCenter);
    editGrid->addWidget(m_pPressureSetLabel, 0, 1, Qt::AlignCenter);
    editGrid->addWidget(m_pMultiCutCombo, 0, 2, Qt::AlignCenter);
    editGrid->addWidget(m_pBladeTypeCombo, 0, 3, Qt::AlignCenter);
    editGrid->addWidget(new QLabel(edit), 0, 4, Qt::AlignCenter);
    editLayout->addLayout(editGrid);
    connect(m_pMultiCutCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MakeCustomMaterItem::slot_multiCutndexChanged);
    setBladeConnected(true);

    m_pPressureFrame = new QFrame(edit);
    auto* pressureLayout = new QHBoxLayout(m_pPressureFrame);
    pressureLayout->setContentsMargins(35, 0, 0, 0);
    m_pPressureSlider = new MakeCutPressureSlider(m_pPressureFrame);
    m_pPressureSlider->setFixedSize(qMax(0, width() - 149), 80);
    m_pPressureSlider->setRange(650, 1000);
    QPushButton* minus = stepButton(m_pPressureFrame, QStringLiteral(":/images/Make_icon/sub.png"));
    QPushButton* plus = stepButton(m_pPressureFrame, QStringLiteral(":/images/Make_icon/multi.png"));
    pressureLayout->addWidget(m_pPressureSlider);
    pressureLayout->addWidget(minus);
    pressureLayout->addWidget(plus);
    connect(minus, &QPushButton::clicked, m_pPressureSlider, &MakeCutPressureSlider::slot_subValue);
    connect(plus, &QPushButton::clicked, m_pPressureSlider, &MakeCutPressureSlider::slot_mulValue);
    connect(m_pPressureSlider, &MakeCutPressureSlider::sig_updatePressure, this,
            &MakeCustomMaterItem::onPressureChanged);
    editLayout->addWidget(m_pPressureFrame);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(0, 0, 0, 14);
    m_pCancelBtn = new QPushButton(tr("cut_Cancel"), edit);
    m_pCancelBtn->setObjectName(QStringLiteral("MAKE_CUSTOM_MATER_CANCEL_PB"));
    m_pCancelBtn->setFixedSize(120, 32);
    m_pDeleteBtn = new QPushButton(tr("cut_Delete"), edit);
    m_pDeleteBtn->setObjectName(QStringLiteral("MAKE_CUSTOM_MATER_SAVE_PB"));
    m_pDeleteBtn->setFixedSize(120, 32);
    m_pDeleteBtn->hide();
    m_pSaveBtn = new QPushButton(tr("cut_Save"), edit);
    m_pSaveBtn->setObjectName(QStringLiteral("MAKE_CUSTOM_MATER_SAVE_PB"));
    m_pSaveBtn->setFixedSize(120, 32);
    buttonRow->addStretch();
    buttonRow->addWidget(m_pCancelBtn);
    buttonRow->addWidget(m_pDeleteBtn);
    buttonRow->addWidget(m_pSaveBtn);
    editLayout->addLayout(buttonRow);
    connect(m_pCancelBtn, &QPushButton::clicked, this, &MakeCustomMaterItem::onCancel);
    connect(m_pDeleteBtn, &QPushButton::clicked, this, &MakeCustomMaterItem::slot_deleteMater);
    connect(m_pSaveBtn, &QPushButton::clicked, this, [this] {
        m_bSaveClicked = true;
        slot_saveMater();
    });

    m_pStackedWidget->addWidget(display);
    m_pStackedWidget->addWidget(edit);
    m_pStackedWidget->setCurrentIndex(0);
    connect(m_pStackedWidget, &QStackedWidget::currentChanged, this, [this] { updateName(); });
}

void MakeCustomMaterItem::setBladeConnected(bool connected)
{
    if (connected)
        connect(m_pBladeTypeCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &MakeCustomMaterItem::slot_bladeTypeChanged, Qt::UniqueConnection);
    else
        disconnect(m_pBladeTypeCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                   &MakeCustomMaterItem::slot_bladeTypeChanged);
}

void MakeCustomMaterItem::fillMultiCut(bool pen)
{
    m_pMultiCutCombo->clear();
    for (int count = 1; count <= 9; ++count) {
        const QString text = (pen && count == 1) ? QStringLiteral("OFF") : QStringLiteral("%1X").arg(count);
        m_pMultiCutCombo->addItem(text, count);
    }
}

bool MakeCustomMaterItem::isPenEntry(int index) const
{
    // The record kind decides: a knife whose name happens to contain the pen's
    // text is still a knife.
    if (index < 0)
        return false;
    return m_pBladeTypeCombo->itemData(index, Qt::UserRole).userType() == qMetaTypeId<MATER_PAINTBRUSHCONFIG_INFO>();
}

void MakeCustomMaterItem::showNames()
{
    for (QLabel* label : {m_pMaterNameLabel, m_pMaterNameSetLabel}) {
        const QFontMetrics metrics(label->font());
        label->setText(metrics.elidedText(m_materInfo.localizedName, Qt::ElideRight, label->width()));
    }
}

void MakeCustomMaterItem::buildToolList()
{
    setBladeConnected(false);
    m_pBladeTypeCombo->clear();
    int selection = -1;
    QStringList names;
    // The material's own tools (used), or for a custom material without any
    // the default one (offered only).
    auto addTools = [&](const auto& records, const QString& defaultText, const QVariant& defaultRecord) {
        if (records.isEmpty() && m_materInfo.isCustom()) {
            m_pBladeTypeCombo->addItem(defaultText, defaultRecord);
            m_pBladeTypeCombo->setItemData(m_pBladeTypeCombo->count() - 1, false, kUsedRole);
            return;
        }
        for (const auto& record : records) {
            const QString text = toolNameOf(record);
            m_pBladeTypeCombo->addItem(text, QVariant::fromValue(record));
            m_pBladeTypeCombo->setItemData(m_pBladeTypeCombo->count() - 1, true, kUsedRole);
            names.append(text);
            if (selection < 0)
                selection = m_pBladeTypeCombo->count() - 1;
        }
    };
    addTools(m_materInfo.supportKnifeConfigList, toolNameOf(MATER_KNIFECONFIG_INFO()),
             QVariant::fromValue(MATER_KNIFECONFIG_INFO()));
    addTools(m_materInfo.supportPaintingBrushConfigList, toolNameOf(MATER_PAINTBRUSHCONFIG_INFO()),
             QVariant::fromValue(MATER_PAINTBRUSHCONFIG_INFO()));
    // QComboBox selects its first entry by itself; only the chosen one stays selected.
    m_pBladeTypeCombo->setCurrentIndex(selection);
    setBladeConnected(true);
    m_pToolLabel->setText(names.join(QLatin1Char(',')));
}

void MakeCustomMaterItem::applyCurrentTool(bool refill, bool labels)
{
    const int index = m_pBladeTypeCombo->currentIndex();
    const QVariant data = m_pBladeTypeCombo->itemData(index, Qt::UserRole);
    int pressure = 0;
    int minimum = 0;
    int maximum = 0;
    if (!isPenEntry(index)) {
        const MATER_KNIFECONFIG_INFO knife = data.value<MATER_KNIFECONFIG_INFO>();
        if (refill)
            fillMultiCut(false);
        m_pMultiCutCombo->setEnabled(true);
        const int match = m_pMultiCutCombo->findData(knife.defaultCutTimes);
        if (match >= 0)
            m_pMultiCutCombo->setCurrentIndex(match);
        m_pMultiCutLabel->setText(QString::number(knife.defaultCutTimes));
        pressure = knife.defaultCutPressure;
        minimum = knife.minCutPressure;
        maximum = knife.maxCutPressure;
    } else {
        const MATER_PAINTBRUSHCONFIG_INFO pen = data.value<MATER_PAINTBRUSHCONFIG_INFO>();
        if (refill)
            fillMultiCut(true);
        m_pMultiCutCombo->setCurrentIndex(0);
        m_pMultiCutCombo->setEnabled(false);
        m_pMultiCutLabel->setText(m_pMultiCutCombo->currentText());
        pressure = pen.defaultCutPressure;
        minimum = pen.minCutPressure;
        maximum = pen.maxCutPressure;
    }
    if (labels) {
        m_pPressureLabel->setText(NumberText::number(pressure - kPressureShift, 0));
        m_pPressureSetLabel->setText(NumberText::number(pressure - kPressureShift, 0));
    }
    m_pPressureSlider->setRange(minimum, maximum);
    m_pPressureSlider->setCurValue(pressure);
}

void MakeCustomMaterItem::setMaterData(const MATER_INFO& info)
{
    m_bNewMater = false;
    m_materInfo = info;
    showNames();
    if (info.isCustom())
        m_pDeleteBtn->setVisible(true);
    buildToolList();
    applyCurrentTool(true, true);
}

void MakeCustomMaterItem::addMaterData(const MATER_INFO& info)
{
    m_bNewMater = true;
    m_materInfo = info;
    showNames();
    if (info.isCustom())
        m_pDeleteBtn->setVisible(true);
    setBladeConnected(false);
    m_pBladeTypeCombo->clear();
    m_pBladeTypeCombo->addItem(toolNameOf(MATER_KNIFECONFIG_INFO()), QVariant::fromValue(MATER_KNIFECONFIG_INFO()));
    m_pBladeTypeCombo->setItemData(0, false, kUsedRole);
    m_pBladeTypeCombo->addItem(toolNameOf(MATER_PAINTBRUSHCONFIG_INFO()),
                               QVariant::fromValue(MATER_PAINTBRUSHCONFIG_INFO()));
    m_pBladeTypeCombo->setItemData(1, false, kUsedRole);
    m_pBladeTypeCombo->setCurrentIndex(0);
    setBladeConnected(true);
    applyCurrentTool(false, true);
}

void MakeCustomMaterItem::setCTypeList(const QStringList& types)
{
    m_toolCodeList.append(requiredToolCodes(types));
}

void MakeCustomMaterItem::setEditState(bool edit)
{
    m_pStackedWidget->setCurrentIndex(edit ? 1 : 0);
    setFixedHeight(edit ? 180 : 81);
}

void MakeCustomMaterItem::updateName()
{
    qCDebug(lcDorvik) << "m_pMaterNameLabel================" << m_pMaterNameLabel->width() << m_materInfo.localizedName;
    qCDebug(lcDorvik) << "m_pMaterNameSetLabel================" << m_pMaterNameSetLabel->width()
                      << m_materInfo.localizedName;
    showNames();
}

void MakeCustomMaterItem::onEdit()
{
    m_pStackedWidget->setCurrentIndex(1);
    buildToolList();
    applyCurrentTool(false, true);
    setFixedHeight(180);
    emit sig_editMater(m_materInfo);
}

void MakeCustomMaterItem::onCancel()
{
    m_pStackedWidget->setCurrentIndex(0);
    m_bSaveClicked = false;
    if (m_bNewMater)
        slot_saveMater();
    setFixedHeight(81);
}

void MakeCustomMaterItem::slot_bladeTypeChanged(int index)
{
    const QVariant data = m_pBladeTypeCombo->itemData(index, Qt::UserRole);
    const bool pen = isPenEntry(index);
    const int pressure = pen ? data.value<MATER_PAINTBRUSHCONFIG_INFO>().defaultCutPressure
                             : data.value<MATER_KNIFECONFIG_INFO>().defaultCutPressure;
    m_pPressureSetLabel->setText(NumberText::number(pressure - kPressureShift, 0));
    m_pPressureSlider->setCurValue(pressure);
    fillMultiCut(pen);
    if (pen) {
        m_pMultiCutCombo->setCurrentIndex(0);
        m_pMultiCutCombo->setEnabled(false);
    } else {
        m_pMultiCutCombo->setEnabled(true);
        const int match = m_pMultiCutCombo->findData(data.value<MATER_KNIFECONFIG_INFO>().defaultCutTimes);
        if (match >= 0)
            m_pMultiCutCombo->setCurrentIndex(match);
    }
}

void MakeCustomMaterItem::slot_multiCutndexChanged(int index)
{
    const int tool = m_pBladeTypeCombo->currentIndex();
    if (index < 0 || tool < 0)
        return;
    const int count = m_pMultiCutCombo->itemData(index).toInt();
    changeToolRecord(m_pBladeTypeCombo, tool, isPenEntry(tool),
                     [count](auto& record) { record.defaultCutTimes = count; });
}

void MakeCustomMaterItem::onPressureChanged(int value)
{
    const int tool = m_pBladeTypeCombo->currentIndex();
    if (tool >= 0) {
        changeToolRecord(m_pBladeTypeCombo, tool, isPenEntry(tool),
                         [value](auto& record) { record.defaultCutPressure = value; });
        m_pBladeTypeCombo->setItemData(tool, true, kUsedRole);
    }
    m_pPressureSetLabel->setText(NumberText::number(value - kPressureShift, 0));
}

void MakeCustomMaterItem::slot_saveMater()
{
    if (!m_bSaveClicked) {
        m_materInfo.supportKnifeConfigList.append(MATER_KNIFECONFIG_INFO());
        m_pToolLabel->setText(toolNameOf(MATER_KNIFECONFIG_INFO()));
    } else {
        m_pMultiCutLabel->setText(m_pMultiCutCombo->currentText());
        m_materInfo.supportKnifeConfigList.clear();
        m_materInfo.supportPaintingBrushConfigList.clear();
        QStringList names;
        const int cutTimes = m_pMultiCutCombo->currentData().toInt();
        auto saveEntry = [&](int index) {
            const QVariant data = m_pBladeTypeCombo->itemData(index, Qt::UserRole);
            int pressure = 0;
            if (isPenEntry(index)) {
                const MATER_PAINTBRUSHCONFIG_INFO pen = data.value<MATER_PAINTBRUSHCONFIG_INFO>();
                m_materInfo.supportPaintingBrushConfigList.append(pen);
                pressure = pen.defaultCutPressure;
            } else {
                MATER_KNIFECONFIG_INFO knife = data.value<MATER_KNIFECONFIG_INFO>();
                if (cutTimes > 0)
                    knife.defaultCutTimes = cutTimes;
                m_materInfo.supportKnifeConfigList.append(knife);
                pressure = knife.defaultCutPressure;
            }
            if (names.isEmpty())
                m_pPressureLabel->setText(NumberText::number(pressure - kPressureShift, 0));
            names.append(index >= 0 ? m_pBladeTypeCombo->itemText(index) : toolNameOf(MATER_KNIFECONFIG_INFO()));
        };
        for (int i = 0; i < m_pBladeTypeCombo->count(); ++i) {
            if (m_pBladeTypeCombo->itemData(i, kUsedRole).toBool())
                saveEntry(i);
        }
        if (m_materInfo.supportKnifeConfigList.isEmpty() && m_materInfo.supportPaintingBrushConfigList.isEmpty())
            saveEntry(m_pBladeTypeCombo->currentIndex());
        if (m_materInfo.isCustom() && m_bNewMater)
            m_materInfo.isCompatible = servesToolCodes(m_materInfo, m_toolCodeList);
        m_pToolLabel->setText(names.join(QLatin1Char(',')));
    }
    m_materInfo.supportSubplateCodeList = QStringList{
        QStringLiteral("NoneBasePlate"), QStringLiteral("GeneralBasePlate"), QStringLiteral("CardBasePlate")};
    setEditState(false);
    m_materInfo.updateTime = currentStamp();
    emit sig_saveMater(m_materInfo);
    m_bNewMater = false;
}

void MakeCustomMaterItem::slot_deleteMater()
{
    emit sig_deleteMater(m_materInfo);
}

void MakeCustomMaterItem::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
}

void MakeCustomMaterItem::resizeEvent(QResizeEvent* event)
{
    m_pPressureSlider->setFixedWidth(qMax(0, width() - 149));
    applyCurrentTool(false, false);
    m_pStackedWidget->setFixedWidth(width());
    QFrame::resizeEvent(event);
}
