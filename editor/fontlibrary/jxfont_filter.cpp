#include "jxfont_filter.h"

#include "AppConstants.h"
#include "JxHBoxLayout.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

const QString kButtonStyle = QStringLiteral(
    "QPushButton{color:#FF171717;background-color:#FFFFFFFF;border:1px solid #FF171717;border-radius:10px;"
    "font-size:12px;padding:0px 8px;}"
    "QPushButton:hover{color:#CC171717;background-color:#CCE7E7E7;}"
    "QPushButton:pressed{color:#FFFFFFFF;background-color:#FF171717;}"
    "QPushButton:disabled{color:#4C171717;border:1px solid #4C171717;}");
const QString kOkStyle = QStringLiteral(
    "QPushButton{color:#FFFFFFFF;background-color:#FF171717;border:none;border-radius:10px;font-size:12px;"
    "padding:0px 8px;}"
    "QPushButton:hover{color:#CCFFFFFF;background-color:#CC171717;}"
    "QPushButton:pressed{color:#7FFFFFFF;background-color:#7F171717;}"
    "QPushButton:disabled{color:#4CFFFFFF;background-color:#4C171717;}");
const QString kArrowUp = QStringLiteral(":/images/font/arrow_up.png");
const QString kArrowDown = QStringLiteral(":/images/font/arrow_down.png");
const QString kChineseSimplified = QStringLiteral("中文简体");
constexpr int kRowHeight = 25;

// Whether a language option is the default for the interface language.
bool isDefaultLanguage(int language, const QString& name)
{
    if (language == 0 || language == 7)
        return name.contains(kChineseSimplified);
    if (language == 1)
        return name.contains(QLatin1String("english"), Qt::CaseInsensitive);
    return false;
}

}  // namespace

std::function<int()>& JxFontFilterWidget::interfaceLanguage()
{
    static std::function<int()> provider = [] { return 0; };
    return provider;
}

JxFontFilterWidget::JxFontFilterWidget(QWidget* parent) : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("JxFontFilterWidget"));
    resize(329, 170);
    setMinimumSize(0, 20);
    setWindowTitle(tr("Form"));
    setStyleSheet(kButtonStyle);
    auto* outer = new QHBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(9, 9, 9, 9);
    auto* main = new QWidget(this);
    main->setObjectName(QStringLiteral("widgetMain"));
    main->setStyleSheet(
        QStringLiteral("QWidget#widgetMain{background-color:#FFFFFF;border-radius:10px;border:1px solid #EAEAEA;}"));
    outer->addWidget(main);
    auto* mainLayout = new QHBoxLayout(main);
    mainLayout->setSpacing(0);
    mainLayout->setContentsMargins(1, 1, 1, 1);
    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    column->setContentsMargins(20, 0, 10, 0);
    mainLayout->addLayout(column);
    column->addSpacing(15);
    m_scrollArea = new QScrollArea(main);
    m_scrollArea->setObjectName(QStringLiteral("scrollArea"));
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_contents = new QWidget;
    m_contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    m_contents->setStyleSheet(QStringLiteral("QWidget#scrollAreaWidgetContents{background-color:#FFFFFF;}"));
    m_scrollArea->setWidget(m_contents);
    column->addWidget(m_scrollArea);
    column->addSpacing(20);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(0);
    m_btnReset = new QPushButton(tr("cut_Reset"), main);
    m_btnReset->setObjectName(QStringLiteral("btnReset"));
    m_btnReset->setMinimumSize(60, 20);
    m_btnReset->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_btnOk = new QPushButton(tr("cut_CommConfirm"), main);
    m_btnOk->setObjectName(QStringLiteral("btnOk"));
    m_btnOk->setMinimumSize(60, 20);
    m_btnOk->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_btnOk->setStyleSheet(kOkStyle);
    buttons->addWidget(m_btnReset);
    buttons->addSpacing(10);
    buttons->addWidget(m_btnOk);
    column->addLayout(buttons);
    column->addSpacing(20);
    connect(m_btnReset, &QPushButton::clicked, this, &JxFontFilterWidget::on_btnReset_clicked);
    connect(m_btnOk, &QPushButton::clicked, this, &JxFontFilterWidget::on_btnOk_clicked);

    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    if (parent) {
        setMaximumWidth(parent->width());
        setMinimumWidth(170);
        resize(235, height());
    }
}

void JxFontFilterWidget::restoreFilterData(QSet<int> classificationIds, QSet<int> languageIds, QSet<int> styleIds)
{
    m_classificationIds = classificationIds;
    m_languageIds = languageIds;
    m_styleIds = styleIds;
}

void JxFontFilterWidget::setFilterData(QVector<JxFontModel::FontGroupInfo> groups)
{
    auto* layout = new QVBoxLayout(m_contents);
    layout->setContentsMargins(0, 0, 16, 0);
    layout->setSpacing(0);
    m_classificationBoxes.clear();
    m_languageBoxes.clear();
    delete m_classificationTitle.data();
    delete m_languageTitle.data();
    delete m_styleTitle.data();
    for (const JxFontModel::FontGroupInfo& group : groups) {
        if (group.groupType == KEY_CLASSIFICATION_ID_LIST)
            buildBlock(group, tr("cut_Type"), m_classificationBoxes, m_classificationIds, m_classificationTitle, false,
                       false);
        else if (group.groupType == KEY_SUPPORT_LANG_LIST)
            buildBlock(group, tr("cut_Language"), m_languageBoxes, m_languageIds, m_languageTitle, true, false);
    }
    m_styleBoxes.clear();
    for (const JxFontModel::FontGroupInfo& group : groups)
        if (group.groupType == KEY_FONT_STYLE_ID_LIST)
            buildBlock(group, tr("cut_Stylize"), m_styleBoxes, m_styleIds, m_styleTitle, false, true);
    layout->addStretch(0);
}

void JxFontFilterWidget::buildBlock(const JxFontModel::FontGroupInfo& group, const QString& title,
                                    QVector<QCheckBox*>& boxes, const QSet<int>& ids,
                                    QPointer<QPushButton>& titleMember, bool language, bool style)
{
    if (group.childList.isEmpty())
        return;
    auto* layout = static_cast<QVBoxLayout*>(m_contents->layout());
    auto* buttonGroup = new QButtonGroup(this);
    buttonGroup->setExclusive(false);
    auto block = std::make_shared<Block>();
    m_blocks.append(block);
    m_blockOrder.append(group.groupType);

    auto* header = new Jxen::JxHBoxLayout;
    header->setSpacing(0);
    header->setContentsMargins(0, 0, 0, 0);
    auto* titleButton = new QPushButton(title, m_contents);
    titleButton->setFixedHeight(kRowHeight);
    titleButton->setStyleSheet(QStringLiteral(
        "color:#171717; text-align:left; font-size:14px; font-weight:bold; border:none; background-color:#FFFFFF;"));
    titleButton->setCheckable(true);
    titleButton->setChecked(true);
    auto* arrow = new QPushButton(this);
    arrow->setFixedSize(7, 4);
    arrow->setIconSize(QSize(7, 4));
    arrow->setIcon(QIcon(kArrowUp));
    arrow->setStyleSheet(QStringLiteral("border:none;"));
    block->arrow = arrow;
    header->addSpacing(0);
    header->addWidget(titleButton);
    header->addWidget(arrow);
    header->addSpacing(0);
    layout->addLayout(header);
    titleMember = titleButton;

    const bool withAll = !style || group.childList.size() >= 2;
    if (withAll) {
        auto* all = new QCheckBox(tr("cut_All"), this);
        all->setFixedHeight(kRowHeight);
        all->setChecked(!language && ids.isEmpty());
        layout->addWidget(all, 0, Qt::AlignLeft);
        block->all = all;
    }
    const int interface = language && m_languageIds.isEmpty() ? interfaceLanguage()() : -1;
    const QFontMetrics metrics(font());
    for (const JxFontModel::FontClassificationInfo& child : group.childList) {
        auto* box = new QCheckBox(this);
        const QString elided = metrics.elidedText(child.localClassificationName, Qt::ElideRight, kOptionTextWidth);
        box->setText(elided);
        if (elided != child.localClassificationName)
            box->setToolTip(child.localClassificationName);
        box->setProperty("filterId", child.id);
        if (language)
            box->setProperty("filterName", child.localClassificationName);
        box->setFixedHeight(kRowHeight);
        if (language && interface >= 0 && isDefaultLanguage(interface, child.localClassificationName))
            box->setChecked(true);
        if (ids.contains(child.id))
            box->setChecked(true);
        layout->addWidget(box, 0, Qt::AlignLeft);
        buttonGroup->addButton(box);
        boxes.append(box);
        block->options.append(box);
    }

    connect(titleButton, &QPushButton::toggled, this, [block](bool checked) {
        if (block->all)
            block->all->setVisible(checked);
        for (QCheckBox* box : block->options)
            box->setVisible(checked);
        if (block->arrow)
            block->arrow->setIcon(QIcon(checked ? kArrowUp : kArrowDown));
    });
    connect(arrow, &QPushButton::clicked, titleButton, &QPushButton::click);
    if (block->all) {
        QCheckBox* all = block->all;
        connect(all, &QCheckBox::clicked, this, [block, all] {
            bool any = all->isChecked();
            for (QCheckBox* box : block->options)
                any = any || box->isChecked();
            if (!any)
                all->setChecked(true);
        });
        connect(all, &QCheckBox::stateChanged, this, [block](int state) {
            if (state == Qt::Checked)
                for (QCheckBox* box : block->options)
                    box->setChecked(false);
        });
    }
    for (QCheckBox* box : block->options) {
        connect(box, &QCheckBox::stateChanged, this, [block](int state) {
            if (!block->all)
                return;
            if (state == Qt::Checked)
                block->all->setChecked(false);
            for (QCheckBox* other : block->options)
                if (other->isChecked())
                    return;
            block->all->setChecked(true);
        });
    }
}

QCheckBox* JxFontFilterWidget::allBoxOf(QCheckBox* option) const
{
    for (const auto& block : m_blocks)
        if (block->options.contains(option))
            return block->all;
    return nullptr;
}

void JxFontFilterWidget::setOnlyExpandStyles()
{
    if (m_classificationTitle)
        m_classificationTitle->setChecked(false);
    if (m_languageTitle)
        m_languageTitle->setChecked(false);
    if (m_styleTitle)
        m_styleTitle->setChecked(true);
}

void JxFontFilterWidget::on_btnReset_clicked()
{
    for (QCheckBox* box : m_classificationBoxes)
        box->setChecked(false);
    const int language = interfaceLanguage()();
    for (QCheckBox* box : m_languageBoxes) {
        const QString name = box->property("filterName").toString();
        if ((language == 0 || language == 7) && name.contains(kChineseSimplified))
            box->setChecked(true);
        else if (m_languageIds.isEmpty() && language == 1)
            box->setChecked(name.contains(QLatin1String("english"), Qt::CaseInsensitive));
        else
            box->setChecked(false);
    }
    for (QCheckBox* box : m_styleBoxes)
        box->setChecked(false);
    m_classificationIds.clear();
    m_languageIds.clear();
    m_styleIds.clear();
}

void JxFontFilterWidget::on_btnOk_clicked()
{
    m_classificationIds.clear();
    m_languageIds.clear();
    m_styleIds.clear();
    const auto collect = [](const QVector<QCheckBox*>& boxes, QSet<int>& ids) {
        for (QCheckBox* box : boxes)
            if (box->isChecked())
                ids.insert(box->property("filterId").toInt());
    };
    collect(m_classificationBoxes, m_classificationIds);
    collect(m_languageBoxes, m_languageIds);
    collect(m_styleBoxes, m_styleIds);
    emit startFilterData(m_classificationIds, m_languageIds, m_styleIds);
    m_bClosedByOk = true;
    emit closeWindow(true);
    close();
}

bool JxFontFilterWidget::event(QEvent* e)
{
    if (e->type() == QEvent::WindowDeactivate && !m_bClosedByOk) {
        emit closeWindow(false);
        close();
    }
    return QWidget::event(e);
}
