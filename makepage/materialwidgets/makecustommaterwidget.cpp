#include "makecustommaterwidget.h"

#include "makecustommateritem.h"

#include "Common.h"
#include "JxToast.h"
#include "DorvikLog.h"

#include <QDateTime>
#include <QDebug>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QLabel* pixelLabel(const QString& text, int pixels, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setPixelSize(pixels);
    label->setFont(font);
    return label;
}

}  // namespace

MakeCustomMaterWidget::MakeCustomMaterWidget(QWidget* parent)
    : QWidget(parent), m_file(CustomMaterFile::editorOptions())
{
    initWin();
    m_strFilePath = CustomMaterFile::filePath();
    initCustomMater(m_strFilePath);
    setMouseTracking(true);
}

void MakeCustomMaterWidget::initWin()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(36, 24, 36, 12);

    auto* titleRow = new QHBoxLayout;
    QLabel* title = pixelLabel(tr("cut_MachineConnection"), 18, this);
    title->setObjectName(QStringLiteral("MAKE_CUSTOM_MATER_TITLE_LABEL"));
    QLabel* model = pixelLabel(Common::Instance()->getCurrentDevice().type, 18, this);
    model->setObjectName(QStringLiteral("MAKE_CUSTOM_MATER_TITLE_LABEL"));
    titleRow->addWidget(title);
    titleRow->addWidget(model);
    titleRow->addStretch();
    layout->addLayout(titleRow);

    QLabel* heading = pixelLabel(tr("cut_CustomMaterials"), 20, this);
    heading->setAlignment(Qt::AlignLeft);
    layout->addWidget(heading);

    auto* addRowLayout = new QHBoxLayout;
    m_pAddMaterBtn = new QToolButton(this);
    m_pAddMaterBtn->setObjectName(QStringLiteral("MAKE_ADD_MATER_PB"));
    m_pAddMaterBtn->setIcon(QIcon(QStringLiteral(":/images/Make_icon/add.png")));
    m_pAddMaterBtn->setIconSize(QSize(32, 32));
    m_pAddMaterBtn->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_pAddMaterBtn->setText(tr("cut_AddNewMater"));
    connect(m_pAddMaterBtn, &QToolButton::clicked, this, &MakeCustomMaterWidget::openNewMaterPage);
    addRowLayout->addWidget(m_pAddMaterBtn);
    addRowLayout->addStretch();
    layout->addLayout(addRowLayout);

    m_pScrollArea = new QScrollArea(this);
    m_pScrollArea->setWidgetResizable(true);
    m_pScrollArea->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QFrame(m_pScrollArea);
    content->setObjectName(QStringLiteral("LAYER_QFRAME"));
    content->setContentsMargins(0, 16, 0, 0);
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);

    auto* titleFrame = new QFrame(content);
    titleFrame->setObjectName(QStringLiteral("MAKE_CUSTOM_MATER_TITLE_FRAME"));
    titleFrame->setFixedHeight(60);
    auto* grid = new QGridLayout(titleFrame);
    grid->setContentsMargins(0, 0, 0, 0);
    const QStringList columns = {tr("cut_MaterName"), tr("cut_CuttingPressure"), tr("cut_MultipleCuts"),
                                 tr("cut_ToolType")};
    for (int i = 0; i < columns.size(); ++i) {
        QLabel* label = pixelLabel(columns.at(i), 16, titleFrame);
        label->setAlignment(Qt::AlignCenter);
        label->setFixedHeight(60);
        grid->addWidget(label, 0, i);
    }
    grid->addWidget(new QLabel(titleFrame), 0, 4);

    m_pMaterListLayout = new QVBoxLayout;
    m_pMaterListLayout->setContentsMargins(0, 0, 0, 0);

    m_pNewMaterFrame = new QFrame(content);
    m_pNewMaterFrame->hide();
    auto* newLayout = new QVBoxLayout(m_pNewMaterFrame);
    newLayout->setContentsMargins(20, 20, 0, 0);
    newLayout->setSpacing(13);
    auto* pageTitle = new QLabel(tr("cut_NewMater"), m_pNewMaterFrame);
    pageTitle->setObjectName(QStringLiteral("MAKE_CUSTOM_MATER_TITLE_LABEL"));
    pageTitle->setAlignment(Qt::AlignLeft);
    newLayout->addWidget(pageTitle);
    QLabel* prompt = pixelLabel(tr("cut_DefineTheMaterialName"), 16, m_pNewMaterFrame);
    prompt->setAlignment(Qt::AlignLeft);
    newLayout->addWidget(prompt);
    auto* nameRow = new QHBoxLayout;
    nameRow->setSpacing(24);
    m_pNameEdit = new QLineEdit(m_pNewMaterFrame);
    m_pNameEdit->setFixedSize(260, 40);
    m_pNameEdit->setStyleSheet(QStringLiteral("background: #FAFAFA;border-radius: 4px;font-size: 14px;"));
    m_pNameEdit->setPlaceholderText(tr("cut_EnterMaterialName"));
    m_pNewCancelBtn = new QPushButton(tr("cut_Cancel"), m_pNewMaterFrame);
    m_pNewCancelBtn->setObjectName(QStringLiteral("MAKE_CUSTOM_MATER_CANCEL_PB"));
    m_pNewCancelBtn->setFixedSize(120, 40);
    m_pNewSaveBtn = new QPushButton(tr("cut_Save"), m_pNewMaterFrame);
    m_pNewSaveBtn->setObjectName(QStringLiteral("MAKE_CUSTOM_MATER_SAVE_PB"));
    m_pNewSaveBtn->setFixedSize(120, 40);
    m_pNewSaveBtn->setEnabled(false);
    nameRow->addWidget(m_pNameEdit);
    nameRow->addWidget(m_pNewCancelBtn);
    nameRow->addWidget(m_pNewSaveBtn);
    nameRow->addStretch();
    newLayout->addLayout(nameRow);
    connect(m_pNameEdit, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_pNewSaveBtn->setEnabled(!text.trimmed().isEmpty()); });
    connect(m_pNewCancelBtn, &QPushButton::clicked, this, [this] {
        m_pAddMaterBtn->setEnabled(true);
        m_pNameEdit->clear();
        m_pNewMaterFrame->hide();
    });
    connect(m_pNewSaveBtn, &QPushButton::clicked, this, [this] { addCustomMater(m_pNameEdit->text().trimmed()); });
    m_pMaterListLayout->addWidget(m_pNewMaterFrame);
    m_pMaterListLayout->addStretch();

    auto* bottomRow = new QHBoxLayout;
    m_pCompletedBtn = new QPushButton(tr("cut_Completed"), content);
    m_pCompletedBtn->setObjectName(QStringLiteral("MAKE_OK_PB"));
    m_pCompletedBtn->setFixedWidth(320);
    m_pCompletedBtn->hide();
    m_pCompletedBtn->setEnabled(false);
    connect(m_pCompletedBtn, &QPushButton::clicked, this, [this] { emit sig_selectMater(m_curMater); });
    bottomRow->addStretch();
    bottomRow->addWidget(m_pCompletedBtn);
    bottomRow->addStretch();

    contentLayout->addWidget(titleFrame, 1);
    contentLayout->addLayout(m_pMaterListLayout, 2);
    contentLayout->addLayout(bottomRow, 1);
    m_pScrollArea->setWidget(content);
    layout->addWidget(m_pScrollArea);
}

void MakeCustomMaterWidget::initCustomMater(const QString& path)
{
    if (m_file.parseCustomMaterFile(path))
        return;
    if (m_file.createJsonFile())
        qCDebug(lcDorvik) << "成功创建新的JSON文件";
    else
        qCDebug(lcDorvik) << "无法创建JSON文件";
}

void MakeCustomMaterWidget::scrollToLater(QWidget* widget)
{
    QPointer<QWidget> target(widget);
    QTimer::singleShot(20, this, [this, target] {
        if (target)
            m_pScrollArea->ensureWidgetVisible(target, 50, 50);
    });
}

void MakeCustomMaterWidget::showOthersInDisplay(const QString& name)
{
    for (auto it = m_materItemMap.constBegin(); it != m_materItemMap.constEnd(); ++it) {
        if (it.key() != name)
            it.value()->setEditState(false);
    }
}

void MakeCustomMaterWidget::openNewMaterPage()
{
    m_pAddMaterBtn->setEnabled(false);
    m_pNewMaterFrame->show();
    scrollToLater(m_pNewMaterFrame);
    for (MakeCustomMaterItem* row : qAsConst(m_materItemMap))
        row->setEditState(false);
}

MakeCustomMaterItem* MakeCustomMaterWidget::addRow(bool edit)
{
    auto* row = new MakeCustomMaterItem(this);
    if (edit)
        row->setEditState(true);
    m_pMaterListLayout->insertWidget(m_pMaterListLayout->indexOf(m_pNewMaterFrame), row);
    connect(row, &MakeCustomMaterItem::sig_deleteMater, this, &MakeCustomMaterWidget::slot_deleteMater);
    connect(row, &MakeCustomMaterItem::sig_saveMater, this, &MakeCustomMaterWidget::slot_saveMater);
    connect(row, &MakeCustomMaterItem::sig_editMater, this, &MakeCustomMaterWidget::slot_editMater);
    return row;
}

void MakeCustomMaterWidget::addCustomMater(const QString& name)
{
    m_pCompletedBtn->setEnabled(true);
    if (indexOfName(m_file.customMaterList(), name) >= 0) {
        qCDebug(lcDorvik) << "命名重复!";
        Jxen::JxToast::showToast(tr("cut_NamingDuplicates"), this, 14, 3000, QPixmap(), false, false, QPoint(0, 0),
                                 QString());
        return;
    }

    MATER_INFO mater;
    // A fresh id: the user centre deletes custom materials by id.
    mater.id = m_file.nextCustomId();
    mater.localizedName = name;
    mater.materialTypeId = CUSTOM_MATER_TYPE_ID;
    mater.localizedMaterialType = tr("cut_CustomMater");
    mater.isCompatible = true;
    mater.updateTime = QLocale::c().toString(QDateTime::currentDateTime(), QStringLiteral("yyyy-MM-dd hh:mm"));
    m_file.customMaterList().append(mater);
    m_curMater = mater;

    MakeCustomMaterItem* row = addRow(false);
    row->addMaterData(mater);
    row->setCTypeList(m_cTypeList);
    row->setEditState(true);
    m_materItemMap.insert(name, row);
    scrollToLater(row);
    showOthersInDisplay(name);
    m_pNewMaterFrame->hide();
    writeFile();
    emit sig_addmMter(mater);
}

bool MakeCustomMaterWidget::writeFile()
{
    if (m_file.updateJsonData())
        return true;
    // The lists hold the change, the file does not: the user is told.
    Jxen::JxToast::showToast(tr("cut_SaveFailed"), this, 14, 3000, QPixmap(), false, false, QPoint(0, 0), QString());
    return false;
}

void MakeCustomMaterWidget::setCustomMaterData(const QList<MATER_INFO>& list)
{
    for (MATER_INFO mater : list) {
        MakeCustomMaterItem* row = addRow(false);
        const QList<MATER_INFO>& changed = m_file.changedMaterList();
        const int saved = indexOfName(changed, mater.localizedName);
        if (saved >= 0) {
            mater.supportKnifeConfigList = changed.at(saved).supportKnifeConfigList;
            mater.supportPaintingBrushConfigList = changed.at(saved).supportPaintingBrushConfigList;
        }
        row->setMaterData(mater);
        m_materItemMap.insert(mater.localizedName, row);
    }
}

void MakeCustomMaterWidget::setCustomMaterData(const MATER_INFO& info)
{
    if (info.localizedName.isEmpty())
        return;
    if (info.id != -1)
        m_pCompletedBtn->setEnabled(true);
    m_curMater = info;
    MakeCustomMaterItem* row = addRow(false);
    row->setMaterData(info);
    row->setEditState(true);
    m_materItemMap.insert(info.localizedName, row);
}

void MakeCustomMaterWidget::setCTypeList(const QStringList& types)
{
    m_cTypeList = types;
}

void MakeCustomMaterWidget::slot_saveMater(const MATER_INFO& info)
{
    m_curMater = info;
    m_pAddMaterBtn->setEnabled(true);
    const bool custom = replaceFirstByName(m_file.customMaterList(), info);
    const bool changed = replaceFirstByName(m_file.changedMaterList(), info);
    if (!custom && !changed)
        m_file.changedMaterList().append(info);
    writeFile();
    emit sig_saveMater(info);
}

void MakeCustomMaterWidget::slot_deleteMater(const MATER_INFO& info)
{
    m_pAddMaterBtn->setEnabled(true);
    QList<MATER_INFO>& list = m_file.customMaterList();
    const int index = indexOfName(list, info.localizedName);
    if (index >= 0) {
        list.removeAt(index);
        if (MakeCustomMaterItem* row = m_materItemMap.take(info.localizedName)) {
            m_pMaterListLayout->removeWidget(row);
            row->hide();
            row->deleteLater();
        }
    }
    writeFile();
    emit sig_deleteMater(info);
}

void MakeCustomMaterWidget::slot_editMater(const MATER_INFO& info)
{
    m_curMater = info;
    showOthersInDisplay(info.localizedName);
}

void MakeCustomMaterWidget::showEvent(QShowEvent* event)
{
    const int width = m_pScrollArea->widget()->width();
    for (MakeCustomMaterItem* row : qAsConst(m_materItemMap)) {
        row->setFixedWidth(width);
        row->updateName();
    }
    QWidget::showEvent(event);
}
