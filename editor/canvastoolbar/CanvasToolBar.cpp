#include "CanvasToolBar.h"

#include "CanvasKeys.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Set once a tool bar of this process asked for the colour lists on its first
// show; later tool bars only ask again on a machine change.
bool g_colourListsRequested = false;

constexpr int kScrollTickMs = 10;
constexpr int kScrollTickPixels = 20;
constexpr int kScrollBudgetPixels = 200;
constexpr int kScrollButtonInset = 4;
constexpr int kDistortPopupDelayMs = 10;
// Between a group and the line beside it, and at both ends of the row.
constexpr int kGroupSpacing = 14;
constexpr int kRowEndMargin = 21;

}  // namespace

CanvasToolBar::CanvasToolBar(QWidget* parent) : QWidget(parent) {}

ToolBarItem* CanvasToolBar::addItem(BarItem_Type type, const QString& title, bool separatorAfter)
{
    auto* item = new ToolBarItem(m_contentWidget, type, title);
    m_itemLayout->addWidget(item);
    if (separatorAfter) {
        auto* line = new QFrame(m_contentWidget);
        line->setFixedWidth(1);
        line->setStyleSheet(QStringLiteral("QFrame{border: 1px solid #EDEBEB;}"));
        m_itemLayout->addWidget(line);
    }
    return item;
}

QPushButton* CanvasToolBar::newScrollButton(const QString& iconPath)
{
    auto* button = new QPushButton(this);
    button->setFixedSize(20, 70);
    button->setCursor(Qt::PointingHandCursor);
    button->setIcon(QIcon(iconPath));
    button->setStyleSheet(
        QStringLiteral("QPushButton{background: #D0D3D9;border-radius: 4px;}"
                       "QPushButton:hover{background: #CCD0D3D9;border-radius: 4px;}"));
    canvaskeys::leaveKeysWithCanvas(button);
    button->hide();
    return button;
}

void CanvasToolBar::initWin()
{
    if (m_scrollArea)
        return;
    auto* outer = new QVBoxLayout;
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A click in the bar leaves the keys with the canvas (the row scrolls by
    // its buttons, not by keys).
    m_scrollArea->setFocusPolicy(Qt::NoFocus);
    connect(m_scrollArea->horizontalScrollBar(), &QScrollBar::valueChanged, this, &CanvasToolBar::updateScrollBtn);
    outer->addWidget(m_scrollArea);

    m_contentWidget = new QWidget;
    m_contentWidget->setObjectName(QStringLiteral("LAYER_WIDGET_BK"));
    m_itemLayout = new QHBoxLayout;
    m_itemLayout->setContentsMargins(kRowEndMargin, 9, kRowEndMargin, 10);
    m_itemLayout->setSpacing(kGroupSpacing);
    m_contentWidget->setLayout(m_itemLayout);

    m_operateItem = addItem(BarItem_Operate, tr("cut_Operate"), true);
    connect(m_operateItem, &ToolBarItem::sig_canvasOpt, this, &CanvasToolBar::sig_canvasOpt);
    connect(m_operateItem, &ToolBarItem::sig_attributesChanged, this, &CanvasToolBar::sig_attributesChanged);

    m_textItem = addItem(BarItem_Text, tr("cut_Text"), true);
    connect(m_textItem, &ToolBarItem::sig_canvasOpt, this, &CanvasToolBar::sig_canvasOpt);
    connect(m_textItem, &ToolBarItem::sig_showTextFilterView, this, &CanvasToolBar::sig_showTextFilterView);
    connect(m_textItem, &ToolBarItem::sig_attrChange, this, &CanvasToolBar::sig_attrChange);
    connect(m_textItem, &ToolBarItem::sig_fontStyleChange, this, &CanvasToolBar::sig_fontStyleChange);
    connect(m_textItem, &ToolBarItem::sig_elementCurvature, this, &CanvasToolBar::sig_elementCurvature);
    connect(m_textItem, &ToolBarItem::sig_activeCurvature, this, &CanvasToolBar::sig_activeCurvature);

    m_layoutItem = addItem(BarItem_Layout, tr("cut_Layout"), true);
    connect(m_layoutItem, &ToolBarItem::sig_canvasOpt, this, &CanvasToolBar::sig_canvasOpt);
    connect(m_layoutItem, &ToolBarItem::sig_selectAll, this, &CanvasToolBar::sig_selectAll);
    connect(m_layoutItem, &ToolBarItem::sig_optValueChange, this, &CanvasToolBar::sig_optValueChange);

    for (ToolBarItem* item : {m_operateItem, m_textItem, m_layoutItem})
        connect(item, &ToolBarItem::sig_menuShow, this, &CanvasToolBar::sig_menuShow);

    m_warpItem = addItem(BarItem_Warp, QString(), true);
    connect(m_warpItem, &ToolBarItem::sig_elementDistortion, this, &CanvasToolBar::sig_elementDistortion);
    connect(m_warpItem, &ToolBarItem::sig_restoreDistortionParam, this, &CanvasToolBar::sig_restoreDistortionParam);

    m_offsetItem = addItem(BarItem_Offset, QString(), true);

    m_sizeItem = addItem(BarItem_Size, tr("cut_fontSize"), true);
    connect(m_sizeItem, &ToolBarItem::sig_canvasOpt, this, &CanvasToolBar::sig_canvasOpt);
    connect(m_sizeItem, &ToolBarItem::sig_sizeChange, this, &CanvasToolBar::sig_sizeChange);
    connect(m_sizeItem, &ToolBarItem::sig_sizeLock, this, &CanvasToolBar::sig_sizeLock);

    m_positionItem = addItem(BarItem_Position, tr("cut_Position"), false);
    connect(m_positionItem, &ToolBarItem::sig_canvasOpt, this, &CanvasToolBar::sig_canvasOpt);
    connect(m_positionItem, &ToolBarItem::sig_posChange, this, &CanvasToolBar::sig_posChange);

    QPointer<ToolBarItem> warp = m_warpItem;
    connect(this, &CanvasToolBar::sig_setUpDistort, m_warpItem, [this, warp] {
        m_scrollArea->ensureWidgetVisible(warp, 50, 50);
        QTimer::singleShot(kDistortPopupDelayMs, warp, [warp] {
            if (warp)
                warp->showDistortionPopup();
        });
    });

    m_itemLayout->addStretch();
    m_scrollArea->setWidget(m_contentWidget);
    setLayout(outer);

    m_leftBtn = newScrollButton(QStringLiteral(":/images/ToolBar_icon/left.png"));
    m_rightBtn = newScrollButton(QStringLiteral(":/images/ToolBar_icon/right.png"));
    connect(m_leftBtn, &QPushButton::clicked, this, [this] { startScroll(-1); });
    connect(m_rightBtn, &QPushButton::clicked, this, [this] { startScroll(1); });
}

ToolBarItem* CanvasToolBar::item(BarItem_Type type) const
{
    switch (type) {
    case BarItem_Operate: return m_operateItem;
    case BarItem_Text: return m_textItem;
    case BarItem_Layout: return m_layoutItem;
    case BarItem_Warp: return m_warpItem;
    case BarItem_Offset: return m_offsetItem;
    case BarItem_Size: return m_sizeItem;
    case BarItem_Position: return m_positionItem;
    }
    return nullptr;
}

void CanvasToolBar::setToolBarChange(QHash<QString, QVariant> report)
{
    for (ToolBarItem* item :
         {m_operateItem, m_textItem, m_layoutItem, m_warpItem, m_offsetItem, m_sizeItem, m_positionItem}) {
        if (item)
            item->setToolBarChange(report);
    }
    updateScrollBtn();
}

void CanvasToolBar::setTextToolBarChange(QMap<int, QString> map, bool enable)
{
    if (m_textItem) {
        m_textItem->setEnabled(enable);
        m_textItem->setTextToolBarChange(map, enable);
    }
    updateScrollBtn();
}

void CanvasToolBar::metricChange(bool inch)
{
    if (m_sizeItem)
        m_sizeItem->metricChange(inch);
}

void CanvasToolBar::deviceChange(Jxen::_Jx_DEVICE_DATA device)
{
    if (!m_operateItem)
        return;
    m_operateItem->deviceChange(device);
    m_operateItem->getPainterBrush();
    m_operateItem->getBzyMaterialColor();
}

void CanvasToolBar::updateSizeBtn()
{
    if (m_sizeItem)
        m_sizeItem->adjustSize();
}

int CanvasToolBar::rowWidth() const
{
    if (!m_itemLayout || !m_scrollArea)
        return 0;
    // Every group at its own width, with room for the text group to grow
    // as it follows the selection and one spacing to spare.
    const int growth = m_textItem ? m_textItem->roomToGrow() : 0;
    return m_itemLayout->sizeHint().width() + m_itemLayout->spacing() + 2 * m_scrollArea->frameWidth() + growth;
}

void CanvasToolBar::updateScrollBtn()
{
    if (!m_scrollArea || !m_leftBtn || !m_rightBtn)
        return;
    const int w = width();
    const int h = height();
    m_leftBtn->move(kScrollButtonInset, h / 2 - m_leftBtn->height() / 2);
    m_rightBtn->move(w - m_rightBtn->width() - kScrollButtonInset, h / 2 - m_rightBtn->height() / 2);

    QScrollBar* bar = m_scrollArea->horizontalScrollBar();
    m_leftBtn->setVisible(bar->value() != 0);

    const int scrolled = m_contentWidget->mapFrom(m_scrollArea->viewport(), QPoint(0, 0)).x();
    const int visibleWidth = m_scrollArea->contentsRect().width();
    const int rowWidth = m_itemLayout->totalMinimumSize().width();
    m_rightBtn->setVisible(scrolled + visibleWidth < rowWidth);
    if (m_leftBtn->isVisible())
        m_leftBtn->raise();
    if (m_rightBtn->isVisible())
        m_rightBtn->raise();
}

void CanvasToolBar::startScroll(int direction)
{
    QScrollBar* bar = m_scrollArea->horizontalScrollBar();
    if (direction < 0 ? bar->value() == 0 : bar->value() == bar->maximum())
        return;
    m_scrollStep = 0;
    // A click during a scroll starts the steps anew instead of running two.
    if (m_scrollTimer) {
        m_scrollTimer->stop();
        m_scrollTimer->deleteLater();
    }
    auto* timer = new QTimer(this);
    m_scrollTimer = timer;
    timer->setInterval(kScrollTickMs);
    connect(timer, &QTimer::timeout, this, [this, timer, direction] {
        QScrollBar* scrollBar = m_scrollArea->horizontalScrollBar();
        const bool atEnd = direction < 0 ? scrollBar->value() == 0 : scrollBar->value() == scrollBar->maximum();
        if (atEnd || m_scrollStep >= kScrollBudgetPixels) {
            timer->stop();
            timer->deleteLater();
            return;
        }
        m_scrollStep += kScrollTickPixels;
        scrollBar->setValue(scrollBar->value() + direction * kScrollTickPixels);
    });
    timer->start();
}

void CanvasToolBar::resizeEvent(QResizeEvent* event)
{
    updateScrollBtn();
    QWidget::resizeEvent(event);
}

void CanvasToolBar::showEvent(QShowEvent* event)
{
    if (m_operateItem && !g_colourListsRequested) {
        g_colourListsRequested = true;
        m_operateItem->getPainterBrush();
        m_operateItem->getBzyMaterialColor();
    }
    QWidget::showEvent(event);
}

void CanvasToolBar::slot_menuShow() {}
