#include "MakeExecItem.h"
#include "NumberText.h"

#include "AppConstants.h"
#include "Common.h"
#include "JxFlowLayout.h"
#include "JxLayoutItems.h"
#include "MakeCutPressureSlider.h"
#include "makematerbutton.h"
#include "toolpictures.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The blade a job starts with: the fine-point blade.
QString startingBladeName()
{
    return holderToolDisplayName(QStringLiteral("FP1"));
}

// The loading tile's text for a blade.
QString bladeLoadingText()
{
    return MakeExecItem::tr("cut_LoadToolInClamp").arg(startingBladeName());
}

constexpr int kDefaultPressure = 650;
constexpr int kMaterButtonHeight = 80;
constexpr int kButtonsPerRow = 4;

QFont pixelFont(const QFont& base, int size)
{
    QFont font = base;
    font.setPixelSize(size);
    return font;
}

// A row that ends in a stretch.
QHBoxLayout* rowOf(QWidget* first, QWidget* second = nullptr)
{
    auto* row = new QHBoxLayout;
    row->addWidget(first);
    if (second)
        row->addWidget(second);
    row->addStretch();
    return row;
}

}  // namespace

LoadToolItem::LoadToolItem(QWidget* parent) : QFrame(parent)
{
    ensureToolPictures();
    buildToolTile(this, &m_picture, &m_caption);
    m_caption->setFixedHeight(50);
    static_cast<QVBoxLayout*>(layout())->addStretch();
}

void LoadToolItem::setPixmap(const QPixmap& pixmap)
{
    m_picture->setPixmap(pixmap);
}

void LoadToolItem::setText(const QString& text)
{
    fitCaption(m_caption, text, 0, false);
}

MakeExecItem::MakeExecItem(QWidget* parent, int kind) : QWidget(parent), m_kind(kind)
{
    ensureToolPictures();
    setMouseTracking(true);
    initWin();
}

void MakeExecItem::initWin()
{
    auto* main = new QVBoxLayout(this);
    auto* header = new QHBoxLayout;
    header->setSpacing(22);
    m_numberButton = new QPushButton(QString::number(m_kind), this);
    m_numberButton->setObjectName(QStringLiteral("MAKE_EXEC_PB"));
    m_titleLabel = new QLabel(this);
    m_titleLabel->setObjectName(QStringLiteral("MAKE_STEP_LABEL"));
    header->addWidget(m_numberButton);
    header->addWidget(m_titleLabel);
    header->addStretch();
    main->addLayout(header);
    switch (m_kind) {
    case Print:
        m_titleLabel->setText(tr("cut_Print"));
        m_openButton = new QPushButton(this);
        m_openButton->setIcon(QIcon(QStringLiteral(":/images/Make_icon/materOpen.png")));
        m_openButton->setIconSize(QSize(30, 30));
        m_openButton->hide();
        header->addWidget(m_openButton);
        initPrintBody();
        break;
    case Material:
        m_titleLabel->setText(tr("cut_MaterSet"));
        initMaterialBody();
        break;
    case Loading:
        m_titleLabel->setText(tr("Loading tools and materials"));
        initLoadingBody();
        break;
    case Start:
        m_titleLabel->setText(tr("Press the start button"));
        initStartBody();
        break;
    default: break;
    }
}

void MakeExecItem::initPrintBody()
{
    m_bodyFrame = new QFrame(this);
    auto* body = new QVBoxLayout(m_bodyFrame);
    body->setContentsMargins(0, 0, 0, 0);
    const QFont font = pixelFont(this->font(), 18);
    m_sizeLabel = new QLabel(tr("Size: "), m_bodyFrame);
    m_sizeLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_sizeLabel->setFont(font);
    auto* step = new QLabel(tr("Step: Select a printer, print the image, and then cut it"), m_bodyFrame);
    step->setFont(font);
    m_printButton = new QPushButton(tr("Send to print"), m_bodyFrame);
    m_printButton->setObjectName(QStringLiteral("MAKE_OK_PB"));
    m_printButton->setFixedWidth(160);
    m_printedButton = new QPushButton(tr("I have printed"), m_bodyFrame);
    m_printedButton->setObjectName(QStringLiteral("MAKE_MATER_SET_PB"));
    m_printedButton->setFixedWidth(160);
    body->addLayout(rowOf(m_sizeLabel));
    body->addLayout(rowOf(step));
    body->addLayout(rowOf(m_printButton, m_printedButton));
    layout()->addWidget(m_bodyFrame);

    connect(m_openButton, &QPushButton::clicked, this, [this] {
        emit sig_itemClicked(m_kind, true);
        m_openButton->hide();
    });
    connect(m_printButton, &QPushButton::clicked, this, &MakeExecItem::sig_printerSet);
    connect(m_printedButton, &QPushButton::clicked, this, [this] {
        m_openButton->show();
        m_bodyFrame->hide();
    });
}

void MakeExecItem::initMaterialBody()
{
    m_bodyFrame = new QFrame(this);
    auto* body = new QVBoxLayout(m_bodyFrame);
    body->setContentsMargins(0, 0, 0, 0);
    m_tabWidget = new QTabWidget(m_bodyFrame);
    m_tabWidget->tabBar()->setObjectName(QStringLiteral("MAKE_MATER_TABBAR"));
    auto listTab = [this](Jxen::JxFlowLayout** layout) {
        auto* frame = new QFrame(m_tabWidget);
        frame->setObjectName(QStringLiteral("LAYER_QFRAME"));
        frame->setContentsMargins(0, 0, 0, 0);
        *layout = new Jxen::JxFlowLayout(frame, 0, 92, 36);
        (*layout)->setContentsMargins(0, 16, 0, 36);
        (*layout)->setSizeConstraint(QLayout::SetMinAndMaxSize);
        return frame;
    };
    m_tabWidget->addTab(listTab(&m_storeLayout), tr("cut_Bookmarked"));
    m_tabWidget->addTab(listTab(&m_popularLayout), tr("Popular"));
    auto* scroll = new QScrollArea(m_tabWidget);
    scroll->setWidgetResizable(true);
    scroll->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* all = new QFrame(scroll);
    all->setObjectName(QStringLiteral("LAYER_QFRAME"));
    m_allLayout = new Jxen::JxFlowLayout(all, 0, 0, 8);
    scroll->setWidget(all);
    m_tabWidget->addTab(scroll, tr("cut_AllMater"));
    m_tabWidget->setCurrentIndex(0);
    connect(m_tabWidget, &QTabWidget::currentChanged, this, &MakeExecItem::slot_materTypeChanged);
    body->addWidget(m_tabWidget);
    layout()->addWidget(m_bodyFrame);

    m_pressureFrame = new QFrame(this);
    auto* pressure = new QVBoxLayout(m_pressureFrame);
    auto* caption = new QLabel(tr("Pressure Value"), m_pressureFrame);
    caption->setFont(pixelFont(font(), 20));
    pressure->addLayout(rowOf(caption));
    auto* sliderRow = new QHBoxLayout;
    sliderRow->setContentsMargins(30, 0, 0, 0);
    m_slider = new MakeCutPressureSlider(m_pressureFrame);
    m_slider->setFixedSize(820, 60);
    auto stepButton = [this](const QString& icon) {
        auto* button = new QPushButton(m_pressureFrame);
        button->setFixedSize(34, 34);
        button->setStyleSheet(QStringLiteral("border:none;background:none;color:#0078D6;font-size:34px"));
        button->setIcon(QIcon(icon));
        button->setIconSize(QSize(34, 34));
        return button;
    };
    QPushButton* minus = stepButton(QStringLiteral(":/images/Make_icon/sub.png"));
    QPushButton* plus = stepButton(QStringLiteral(":/images/Make_icon/multi.png"));
    sliderRow->addWidget(m_slider);
    sliderRow->addWidget(minus);
    sliderRow->addWidget(plus);
    sliderRow->addStretch();
    pressure->addLayout(sliderRow);
    m_pressureFrame->hide();
    layout()->addWidget(m_pressureFrame);
    static_cast<QVBoxLayout*>(layout())->addStretch();
    connect(minus, &QPushButton::clicked, m_slider, &MakeCutPressureSlider::slot_subValue);
    connect(plus, &QPushButton::clicked, m_slider, &MakeCutPressureSlider::slot_mulValue);
    connect(m_slider, &MakeCutPressureSlider::sig_updatePressure, this, &MakeExecItem::sig_pressureValueChange);
}

void MakeExecItem::initLoadingBody()
{
    m_bodyFrame = new QFrame(this);
    auto* row = new QHBoxLayout(m_bodyFrame);
    const struct {
        const char* picture;
        QString caption;
    } tiles[] = {
        {":/images/Make_icon/tool.png", bladeLoadingText()},
        {":/images/Make_icon/machine.png", tr("Adding materials to the machine")},
    };
    for (int i = 0; i < 2; ++i) {
        auto* tile = new LoadToolItem(m_bodyFrame);
        tile->setPixmap(QPixmap(QString::fromLatin1(tiles[i].picture)));
        tile->setText(tiles[i].caption);
        m_loadTiles.insert(i, tile);
        row->addWidget(tile);
    }
    row->addStretch();
    m_bodyFrame->hide();
    layout()->addWidget(m_bodyFrame);
    m_tipLabel = new QLabel(tr("cut_PreparedTool").arg(startingBladeName()), this);
    m_tipLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_tipLabel->setFont(pixelFont(font(), 18));
    m_tipLabel->hide();
    layout()->addWidget(m_tipLabel);
}

void MakeExecItem::initStartBody()
{
    const bool silent = Common::Instance()->getCurrentDevice().series == QLatin1String("Velta Lumo");
    m_hintLabel = new QLabel(
        silent ? QString() : tr("Automatically set the cutting speed by pressing the flashing start button"), this);
    m_hintLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_hintLabel->setFont(pixelFont(font(), 18));
    auto* row = new QHBoxLayout;
    row->setContentsMargins(58, 0, 0, 0);
    row->addWidget(m_hintLabel);
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
}

void MakeExecItem::setIndex(int index)
{
    m_numberButton->setText(QString::number(index));
    if (m_tabWidget)
        m_tabWidget->setCurrentIndex(0);
}

void MakeExecItem::setMaterSize(float width, float height, const QString& name)
{
    m_sizeWidth = width;
    m_sizeHeight = height;
    m_sizeName = name;
    renderSize(Common::Instance()->getMetric());
}

void MakeExecItem::metricChange(bool inch)
{
    renderSize(inch);
}

void MakeExecItem::renderSize(bool inch)
{
    if (!m_sizeLabel)
        return;
    const QString unit = inch ? tr("cut_Inch") : tr("cut_Cm");
    m_sizeLabel->setText(NumberText::shownSize(tr("Size: ")
                                               + QStringLiteral("%1 %2 x %3 %4 (%5)")
                                                     .arg(NumberText::significant(m_sizeWidth), unit,
                                                          NumberText::significant(m_sizeHeight), unit, m_sizeName)));
}

void MakeExecItem::setSelectState(bool selected)
{
    if (m_bodyFrame)
        m_bodyFrame->setVisible(selected);
    if (m_openButton)
        m_openButton->setVisible(!selected);
}

void MakeExecItem::setTipContent(const QString& text)
{
    if (!m_tipLabel)
        return;
    m_tipLabel->setText(text);
    m_tipLabel->setVisible(!text.isEmpty());
}

void MakeExecItem::setCutType(int cutType, const QString& color)
{
    m_cutType = cutType;
    LoadToolItem* tile = m_loadTiles.value(0, nullptr);
    if (!tile)
        return;
    const QString shown = color.isEmpty() ? tr("black") : color;
    if (cutType == 0) {
        tile->setPixmap(QPixmap(QStringLiteral(":/images/Make_icon/pen.png")));
        tile->setText(tr("cut_LoadPenInClamp").arg(shown));
    } else if (cutType == 1) {
        tile->setPixmap(QPixmap(QStringLiteral(":/images/Make_icon/tool.png")));
        tile->setText(bladeLoadingText());
    }
}

void MakeExecItem::setAllMaterData(const QMap<QString, QList<MATER_INFO>>& materials)
{
    m_allMater = materials;
    updateMaterList();
}

void MakeExecItem::setStoreData(const QList<MATER_INFO>& list)
{
    m_storeList = list;
    rebuildStoreTab(list, true);
    updateMaterList();
}

void MakeExecItem::updateStoreData(const QList<MATER_INFO>& list)
{
    rebuildStoreTab(list, false);
    for (auto it = m_storeButtons.cbegin(); it != m_storeButtons.cend(); ++it) {
        if (it.key() == m_currentMater.localizedName)
            it.value()->setSelectState(true);
    }
}

void MakeExecItem::setPopularData(const QList<MATER_INFO>& list)
{
    m_popularList = list;
    rebuildPopularTab();
}

void MakeExecItem::updateMaterList()
{
    if (!m_tabWidget)
        return;
    slot_materTypeChanged(m_tabWidget->currentIndex());
    if (m_allMater.isEmpty())
        return;
    rebuildStoreTab(m_storeList, false);
    rebuildPopularTab();
}

void MakeExecItem::slot_materTypeChanged(int index)
{
    if (!m_tabWidget)
        return;
    if (index == 2) {
        disconnect(m_tabWidget, &QTabWidget::currentChanged, this, &MakeExecItem::slot_materTypeChanged);
        m_tabWidget->setCurrentIndex(m_lastListTab);
        connect(m_tabWidget, &QTabWidget::currentChanged, this, &MakeExecItem::slot_materTypeChanged);
        emit sig_materTypeChanged();
        return;
    }
    if (index != 0 && index != 1)
        return;
    m_lastListTab = index;
    sizeTabsFor(index);
}

void MakeExecItem::sizeTabsFor(int index)
{
    const QMap<QString, MakeMaterButton*>& buttons = index == 0 ? m_storeButtons : m_popularButtons;
    const Jxen::JxFlowLayout* layout = index == 0 ? m_storeLayout : m_popularLayout;
    const int barHeight = m_tabWidget->tabBar()->sizeHint().height();
    const int n = buttons.size();
    if (n > 0) {
        const int rows = int(std::ceil(double(n) / kButtonsPerRow));
        m_tabWidget->setFixedHeight(rows * kMaterButtonHeight + (rows - 1) * layout->verticalSpacing() + barHeight
                                    + 20);
    } else {
        m_tabWidget->setFixedHeight(barHeight + 100);
    }
}

void MakeExecItem::clearLayout(QLayout* layout)
{
    Jxen::deleteLayoutItems(layout);
}

MakeMaterButton* MakeExecItem::addMaterButton(const MATER_INFO& material, Jxen::JxFlowLayout* layout,
                                              QMap<QString, MakeMaterButton*>& buttons)
{
    auto* button = new MakeMaterButton(this, 0, false);
    button->setTypeName(material.localizedMaterialType);
    button->setContent(material.localizedName);
    button->setType(MATER_TYPE_BOOKMARKABLE);
    button->setMaterInfo(material);
    buttons.insert(material.localizedName, button);
    layout->addWidget(button);
    connect(button, SIGNAL(sig_materChecked(QString, MATER_INFO)), this,
            SLOT(slot_materPbClicked(QString, MATER_INFO)));
    connect(button, SIGNAL(sig_materStore(MATER_INFO, bool)), this, SIGNAL(sig_materStore(MATER_INFO, bool)));
    return button;
}

void MakeExecItem::rebuildStoreTab(const QList<MATER_INFO>& list, bool placeholderAlwaysTakesHeight)
{
    if (!m_storeLayout)
        return;
    clearLayout(m_storeLayout);
    m_storeButtons.clear();
    if (list.isEmpty()) {
        auto* label = new QLabel(tr("cut_ThereAreCurrentlyNoCollection"), this);
        label->setFont(pixelFont(font(), 22));
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignCenter);
        const int h = m_tabWidget->height();
        label->setFixedSize(m_tabWidget->width(), placeholderAlwaysTakesHeight || h > 0 ? h - 20 : 100);
        m_storeLayout->addWidget(label);
        return;
    }
    for (const MATER_INFO& material : list)
        addMaterButton(material, m_storeLayout, m_storeButtons);
}

void MakeExecItem::rebuildPopularTab()
{
    if (!m_popularLayout)
        return;
    clearLayout(m_popularLayout);
    m_popularButtons.clear();
    for (const MATER_INFO& material : qAsConst(m_popularList)) {
        if (material.isCompatible)
            addMaterButton(material, m_popularLayout, m_popularButtons);
    }
}

void MakeExecItem::markButtons(const QString& name)
{
    for (QMap<QString, MakeMaterButton*>* map : {&m_storeButtons, &m_popularButtons}) {
        for (auto it = map->cbegin(); it != map->cend(); ++it)
            it.value()->setSelectState(it.key() == name);
    }
}

void MakeExecItem::showCurrentMaterial(const QString& name)
{
    m_titleLabel->setText(tr("Material set to: ") + name);
    if (m_openButton)
        m_openButton->show();
    if (m_bodyFrame)
        m_bodyFrame->hide();
}

void MakeExecItem::slot_materPbClicked(const QString& name, const MATER_INFO& material)
{
    if (material.isCompatible && Common::Instance()->getCurrentDevice().isConnected) {
        m_currentMater = material;
        showCurrentMaterial(material.localizedName);
    }
    markButtons(name);
    emit sig_materChecked(name, material);
}

void MakeExecItem::applyPressureRange(int min, int max, int value)
{
    if (!m_slider)
        return;
    m_slider->setRange(min, max);
    m_slider->setCurValue(value);
}

void MakeExecItem::updataMaterSetWin(const MATER_INFO& material)
{
    m_currentMater = material;
    markButtons(material.localizedName);
    if (material.id == -1) {
        m_titleLabel->setText(tr("cut_MaterSet"));
        if (m_bodyFrame)
            m_bodyFrame->show();
        if (m_pressureFrame)
            m_pressureFrame->hide();
        return;
    }
    m_titleLabel->setText(tr("Material set to: ") + material.localizedName);
    if (m_pressureFrame)
        m_pressureFrame->show();
    if (m_cutType != 0) {
        for (const MATER_KNIFECONFIG_INFO& knife : material.supportKnifeConfigList)
            applyPressureRange(knife.minCutPressure, knife.maxCutPressure, knife.defaultCutPressure);
    } else if (!material.supportPaintingBrushConfigList.isEmpty()) {
        const MATER_PAINTBRUSHCONFIG_INFO& pen = material.supportPaintingBrushConfigList.first();
        applyPressureRange(pen.minCutPressure, pen.maxCutPressure, pen.defaultCutPressure);
    }
    showCurrentMaterial(material.localizedName);
}

void MakeExecItem::updatePopularMaterButton(const QString& name, bool stored)
{
    MakeMaterButton* button = m_popularButtons.value(name, nullptr);
    if (!button)
        return;
    button->setStoreState(stored);
    // The kept record follows, so that a rebuild of the tab shows the same star.
    for (MATER_INFO& material : m_popularList) {
        if (material.localizedName == name)
            material.inBookmark = stored;
    }
}

void MakeExecItem::setPressure(int cutType, const QVariant& configuration)
{
    m_cutType = cutType;
    if (cutType != 0) {
        const MATER_KNIFECONFIG_INFO knife = configuration.value<MATER_KNIFECONFIG_INFO>();
        applyPressureRange(knife.minCutPressure, knife.maxCutPressure, knife.defaultCutPressure);
    } else {
        const MATER_PAINTBRUSHCONFIG_INFO pen = configuration.value<MATER_PAINTBRUSHCONFIG_INFO>();
        applyPressureRange(pen.minCutPressure, pen.maxCutPressure, pen.defaultCutPressure);
    }
}

int MakeExecItem::getCurrMaterToolPressure() const
{
    if (m_cutType != 0)
        return m_slider ? static_cast<int>(m_slider->getCurValue()) : kDefaultPressure;
    if (m_currentMater.supportPaintingBrushConfigList.isEmpty())
        return kDefaultPressure;
    return m_currentMater.supportPaintingBrushConfigList.first().defaultCutPressure;
}

void MakeExecItem::setPressureSliderVisible(bool visible)
{
    if (m_pressureFrame)
        m_pressureFrame->setVisible(visible);
}

void MakeExecItem::showEvent(QShowEvent* event)
{
    updateMaterList();
    QWidget::showEvent(event);
}

void MakeExecItem::mousePressEvent(QMouseEvent* event)
{
    if (m_kind >= Print && m_kind <= Loading) {
        emit sig_itemClicked(m_kind, false);
        if (m_openButton)
            m_openButton->hide();
    }
    QWidget::mousePressEvent(event);
}
