#include "moveplatewidget.h"

#include "ComponentHost.h"
#include "CutTypes.h"
#include "JxFlowLayout.h"
#include "matersetwidget.h"
#include "plateitem.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

using MatGeometry::roundTo2;

MovePlateWidget::MovePlateWidget(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    initWin();
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    connect(ComponentHost::instance(), &ComponentHost::mainWindowResized, this,
            [this](QSize size) { move(size.width() / 2 - width() / 2, size.height() / 2 - height() / 2); });
}

void MovePlateWidget::initWin()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("MAKE_NEW_PLATE_FRAME"));
    outer->addWidget(frame);
    auto* main = new QVBoxLayout(frame);
    main->setContentsMargins(20, 20, 20, 20);
    main->setSpacing(20);

    auto* title = new QHBoxLayout;
    title->setContentsMargins(0, 0, 0, 0);
    auto* titleLabel = new QLabel(tr("cut_MoveObjects"), frame);
    QFont titleFont;
    titleFont.setPixelSize(20);
    titleFont.setWeight(75);
    titleLabel->setFont(titleFont);
    titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_closeButton = new QPushButton(frame);
    m_closeButton->setFixedSize(30, 30);
    m_closeButton->setIcon(QIcon(QStringLiteral(":/images/Make_icon/close_tip.png")));
    m_closeButton->setIconSize(m_closeButton->size());
    m_closeButton->setCursor(Qt::PointingHandCursor);
    m_closeButton->setStyleSheet(QStringLiteral("background:transparent;border:none;"));
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);
    title->addWidget(titleLabel);
    title->addWidget(m_closeButton);
    main->addLayout(title);

    auto* content = new QVBoxLayout;
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(16);
    auto* guide = new QLabel(tr("cut_MoveObjects_guide"), frame);
    QFont guideFont;
    guideFont.setPixelSize(16);
    guideFont.setWeight(50);
    guide->setFont(guideFont);
    guide->setWordWrap(true);
    guide->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    content->addWidget(guide);
    auto* scroll = new QScrollArea(frame);
    scroll->setStyleSheet(QStringLiteral("QScrollArea{background-color:#ffffff;border:none;}"));
    scroll->setWidgetResizable(true);
    scroll->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* items = new QFrame(scroll);
    items->setStyleSheet(QStringLiteral("QFrame{background-color:#ffffff;border:none;}"));
    m_flowLayout = new Jxen::JxFlowLayout(items, 0, 16, 16);
    scroll->setWidget(items);
    content->addWidget(scroll);
    main->addLayout(content);

    auto* newItem = new PlateItem(items);
    newItem->setCheckable(false);
    newItem->setProperty("enable", true);
    newItem->setPbIcon(QIcon(QStringLiteral(":/images/Make_icon/new.png")));
    newItem->setContentText(tr("cut_NewPlateColor"));
    newItem->adjustSize();
    m_plateItemMap.insert(-1, newItem);
    m_flowLayout->addWidget(newItem);
    connect(newItem, &QPushButton::clicked, this, [this] { emit sig_new(m_colorList); });

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(16);
    m_cancelButton = new QPushButton(tr("cut_Cancel"), frame);
    m_cancelButton->setObjectName(QStringLiteral("SECOND_BTN"));
    m_cancelButton->setFixedHeight(40);
    m_cancelButton->setMinimumWidth(112);
    m_cancelButton->setCursor(Qt::PointingHandCursor);
    connect(m_cancelButton, &QPushButton::clicked, this, &QWidget::close);
    m_confirmButton = new QPushButton(tr("cut_Confirm"), frame);
    m_confirmButton->setObjectName(QStringLiteral("FIRST_BTN"));
    m_confirmButton->setFixedHeight(40);
    m_confirmButton->setMinimumWidth(112);
    m_confirmButton->setCursor(Qt::PointingHandCursor);
    m_confirmButton->setEnabled(false);
    connect(m_confirmButton, &QPushButton::clicked, this, &MovePlateWidget::confirm);
    buttons->addStretch();
    buttons->addWidget(m_cancelButton);
    buttons->addWidget(m_confirmButton);
    buttons->addStretch();
    main->addLayout(buttons);
}

void MovePlateWidget::setCurIndex(int index)
{
    m_curIndex = index;
    m_targetIndex = index;
}

void MovePlateWidget::setData(const QMap<int, STRUCT_BASE_PLATE_DATA>& plates,
                              const QMap<int, STRUCT_ADAPTER_SIZES_DATA>& sizes,
                              const QMap<int, STRUCT_PAPER_DATA>& papers,
                              const QMap<int, QMap<int, ELEMENT_INFO>>& elements, const QMap<int, bool>& printThenCut,
                              const QMap<int, QString>& types)
{
    m_plateDataMap = plates;
    m_adapterSizeDataMap = sizes;
    m_paperDataMap = papers;
    m_elementInfoMaps = elements;
    m_pcTypeMap = printThenCut;
    m_plateTypeMap = types;
    m_buttonGroup = new QButtonGroup(this);
    m_buttonGroup->setExclusive(true);

    m_pageList.clear();
    QMap<int, STRUCT_BASE_PLATE_DATA> page;
    int count = 0;
    for (auto it = plates.constBegin(); it != plates.constEnd(); ++it) {
        page.insert(it.key(), it.value());
        if (++count % 10 == 0) {
            m_pageList.append(page);
            page.clear();
        }
    }
    m_pageList.append(page);
    m_pageIndex = 0;
    connect(m_timer, &QTimer::timeout, this, &MovePlateWidget::slot_timerOut, Qt::UniqueConnection);
    m_timer->start(0);
    connect(m_buttonGroup, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &MovePlateWidget::slot_plateButtonGroupClicked);

    m_colorList.clear();
    for (const STRUCT_BASE_PLATE_DATA& plate : plates) {
        QColor color;
        color.setNamedColor(plate.materColor);
        if (!m_colorList.contains(color))
            m_colorList.append(color);
    }
}

bool MovePlateWidget::isBuilding() const
{
    return m_timer->isActive();
}

QColor MovePlateWidget::getCurColor() const
{
    PlateItem* item = m_plateItemMap.value(m_curIndex, nullptr);
    return item ? item->getCurColor() : QColor();
}

QStringList MovePlateWidget::getCTypeByElementData(const STRUCT_ELEMENT_DATA& data)
{
    const QString code = data.attrs.value(QStringLiteral("ctype"));
    if (code == CutType::Guide)
        return {};
    const QString visibility = data.attrs.value(QStringLiteral("visibility"));
    if (visibility == QLatin1String("hidden") || visibility == QLatin1String("none"))
        return {};
    if (data.nodeType == ElementNode::Merge && data.mergeType == ElementNode::MergeFlatten)
        return {CutType::PrintCut};
    if (data.nodeType == ElementNode::Merge && data.mergeType == ElementNode::MergeAttach) {
        QStringList codes;
        for (const STRUCT_ELEMENT_DATA& child : data.children) {
            if (child.children.isEmpty()) {
                codes << child.attrs.value(QStringLiteral("ctype"));
                continue;
            }
            for (const QString& c : getCTypeByElementData(child))
                if (!codes.contains(c))
                    codes << c;
        }
        return codes;
    }
    return {code};
}

void MovePlateWidget::refuse(PlateItem* item)
{
    item->setProperty("enable", false);
    item->setPlateEnable(false);
}

// The eligibility rules after the current-card rule, in order.
bool MovePlateWidget::accepts(int key, const STRUCT_BASE_PLATE_DATA& plate, bool pc) const
{
    const bool none = plate.type == QLatin1String("None");
    const QStringList codes = getCTypeByElementData(m_curSelectInfo.elementData);
    if (codes.contains(CutType::PrintCut)) {
        if (!pc)
            return false;
    } else if (pc) {
        return false;
    } else if (none) {
        for (const QString& c : {CutType::Ripple, CutType::Hole, CutType::Embossing, CutType::Sunken,
                                 CutType::Sculpture, CutType::Scoring, CutType::Foil})
            if (codes.contains(c))
                return false;
    }

    const QRectF bounds = m_curSelectInfo.path.boundingRect();
    const double bw = roundTo2(bounds.width());
    const double bh = roundTo2(bounds.height());
    double cw, ch;
    if (!none) {
        const QRectF r = m_contentRectMap.value(key);
        cw = roundTo2(r.width());
        ch = roundTo2(r.height());
    } else {
        constexpr double U = kMatUnitsPerCm;
        cw = roundTo2(plate.width * U
                      - (plate.border.left + plate.border.right + plate.contentOffset.left + plate.contentOffset.right)
                            * U);
        ch = roundTo2(MaterSetWidget::noMatMaxLength() * U
                      - (plate.border.top + plate.border.bottom + plate.contentOffset.top + plate.contentOffset.bottom)
                            * U);
    }
    if (qMin(bw, bh) > cw || qMax(bw, bh) > ch)
        return false;

    const QString own = m_curSelectInfo.elementData.attrs.value(QStringLiteral("ctype"));
    if (own == CutType::PrintCut && (none || plate.type == QLatin1String("Card")))
        return false;
    if (own == CutType::Sculpture && none)
        return false;

    if (plate.type == QLatin1String("Card") && plate.cardLayout == QLatin1String("Four")
        && m_childCountMap.value(key, 0) == 4)
        return false;
    return true;
}

void MovePlateWidget::slot_timerOut()
{
    if (m_pageIndex >= m_pageList.size())
        return;
    const QMap<int, STRUCT_BASE_PLATE_DATA> page = m_pageList.at(m_pageIndex);
    QWidget* items = m_flowLayout ? m_flowLayout->parentWidget() : nullptr;
    if (!items)
        return;
    for (auto it = page.constBegin(); it != page.constEnd(); ++it) {
        const int k = it.key();
        auto* item = new PlateItem(items);
        item->setPlateData(k, it.value(), m_adapterSizeDataMap.value(k), m_paperDataMap.value(k),
                           m_elementInfoMaps.value(k), m_pcTypeMap.value(k, false), m_plateTypeMap.value(k));
        connect(item, &PlateItem::sig_movePlateToast, this, &MovePlateWidget::sig_movePlateToast);
        m_plateItemMap.insert(k, item);
        m_buttonGroup->addButton(item, -1);
        if (k == m_curIndex) {
            item->setContentText(tr("cut_Current_pad"));
            refuse(item);
        } else {
            item->setProperty("enable", true);
            if (!accepts(k, it.value(), m_pcTypeMap.value(k, false)))
                refuse(item);
        }
        m_flowLayout->addWidget(item);
        item->show();
    }
    setFixedWidth(m_plateItemMap.size() >= 4 ? 710 : 705);
    ++m_pageIndex;
    // Events (input, painting, the dialog closing) run between two pages,
    // from the event loop, never inside a page being built.
    if (m_pageIndex < m_pageList.size())
        m_timer->start(0);
    else
        m_timer->stop();
}

void MovePlateWidget::slot_plateButtonGroupClicked(QAbstractButton* button)
{
    auto* item = qobject_cast<PlateItem*>(button);
    if (!item)
        return;
    if (item->property("enable").toBool()) {
        if (item->getCurIndex() == m_curIndex) {
            m_confirmButton->setEnabled(false);
            return;
        }
        m_targetIndex = item->getCurIndex();
        bool anyChecked = false;
        for (PlateItem* p : m_plateItemMap)
            anyChecked = anyChecked || p->isChecked();
        m_confirmButton->setEnabled(anyChecked);
        return;
    }
    emit sig_movePlateToast(tr("cut_UnableMoveToPlate"));
    m_confirmButton->setEnabled(false);
}

void MovePlateWidget::slot_colorButtonGroupReleased(QAbstractButton* button)
{
    if (!button)
        return;
    m_curColorName = button->property("color").toString();
    if (!m_confirmButton->isEnabled() && !m_curColorName.isEmpty())
        m_confirmButton->setEnabled(true);
}

void MovePlateWidget::confirm()
{
    if (m_targetIndex == m_curIndex) {
        emit sig_movePlateToast(tr("cut_UnableMoveToPlate"));
        return;
    }
    PlateItem* target = m_plateItemMap.value(m_targetIndex, nullptr);
    if (!target || target->property("enable").toBool()) {
        const int index = m_targetIndex;
        close();
        emit sig_movePlate(index);
        return;
    }
    emit sig_movePlateToast(tr("cut_UnableMoveToPlate"));
}

void MovePlateWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    QWidget::keyPressEvent(event);
}

void MovePlateWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
}
