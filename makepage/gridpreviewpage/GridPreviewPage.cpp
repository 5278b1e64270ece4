#include "GridPreviewPage.h"

#include "JxFlowLayout.h"
#include "JxLayoutItems.h"
#include "PlatePushButton.h"

#include <QCursor>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr int kScrollBand = 62;
constexpr int kScrollTick = 50;  // ms
constexpr int kVisibleMargin = 50;
constexpr int kGridMargin = 40;
}  // namespace

GridPreviewPage::GridPreviewPage(QWidget* parent) : QFrame(parent)
{
    setAcceptDrops(true);
    setMouseTracking(true);
    initWin();
    m_scrollTimer = new QTimer(this);
    m_scrollTimer->setInterval(kScrollTick);
    connect(m_scrollTimer, &QTimer::timeout, this, &GridPreviewPage::scrollDown);
}

void GridPreviewPage::initWin()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setStyleSheet(QStringLiteral("QScrollArea{background-color:#FAFAFA;border:none;}"));
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QFrame(this);
    content->setStyleSheet(QStringLiteral("QFrame{background-color:#FAFAFA;border:none;}"));
    m_flowLayout = new Jxen::JxFlowLayout(content, kGridMargin, 16, 16);
    m_scrollArea->setWidget(content);
    layout->addWidget(m_scrollArea);
}

void GridPreviewPage::addPlate(int index, const STRUCT_BASE_PLATE_DATA& plate, const STRUCT_ADAPTER_SIZES_DATA& size,
                               const STRUCT_PAPER_DATA& paper, const QMap<int, ELEMENT_INFO>& elements,
                               const QString& plateKind, bool printThenCut)
{
    if (!m_flowLayout)
        return;
    auto* button = new PlatePushButton(this);
    button->setObjectName(QStringLiteral("MAKE_PLATE_PB_FIRST"));
    button->setAcceptDrops(true);
    button->setData(index, plate, size, paper, elements, plateKind, printThenCut);
    m_flowLayout->addWidget(button);
    m_plates.insert(index, button);
    connect(button, &PlatePushButton::sig_selectIndex, this, &GridPreviewPage::selectIndex);
    connect(button, &PlatePushButton::sig_curIndex, this, &GridPreviewPage::slot_dragMove);
    connect(button, &PlatePushButton::sig_dropOver, this, &GridPreviewPage::slot_dropOver);
}

void GridPreviewPage::updateData(int index, const QMap<int, ELEMENT_INFO>& elements)
{
    if (PlatePushButton* button = m_plates.value(index, nullptr))
        button->updateData(elements);
}

void GridPreviewPage::clearPlatePb()
{
    Jxen::deleteLayoutItems(m_flowLayout);
    m_plates.clear();
}

void GridPreviewPage::selectIndex(int index)
{
    emit sig_selectIndex(index);
    markCurrent(index);
}

void GridPreviewPage::setBottomClearance(int clearance)
{
    m_bottomClearance = qMax(0, clearance);
    if (m_flowLayout)
        m_flowLayout->setContentsMargins(kGridMargin, kGridMargin, kGridMargin, qMax(kGridMargin, m_bottomClearance));
}

void GridPreviewPage::setCurIndex(int index)
{
    markCurrent(index);
}

void GridPreviewPage::markCurrent(int index)
{
    for (PlatePushButton* button : qAsConst(m_plates)) {
        if (button->getIndex() == index) {
            button->setChecked(true);
            m_scrollArea->ensureWidgetVisible(button, kVisibleMargin, kVisibleMargin);
            m_scrollArea->horizontalScrollBar()->setValue(0);
        } else {
            button->setChecked(false);
        }
    }
}

void GridPreviewPage::clearPlatePbSelect()
{
    for (PlatePushButton* button : qAsConst(m_plates))
        button->setChecked(false);
}

void GridPreviewPage::overDrag()
{
    for (PlatePushButton* button : qAsConst(m_plates))
        button->overDrag();
}

QList<PlatePushButton*> GridPreviewPage::orderedButtons() const
{
    QList<PlatePushButton*> buttons;
    if (!m_flowLayout)
        return buttons;
    for (int i = 0; i < m_flowLayout->count(); ++i) {
        if (auto* button = qobject_cast<PlatePushButton*>(m_flowLayout->itemAt(i)->widget()))
            buttons.append(button);
    }
    return buttons;
}

void GridPreviewPage::renumber()
{
    m_plates.clear();
    PlatePushButton* checked = nullptr;
    int n = 0;
    for (PlatePushButton* button : orderedButtons()) {
        button->setIndex(++n);
        m_plates.insert(n, button);
        if (button->isChecked())
            checked = button;
    }
    if (checked)
        m_scrollArea->ensureWidgetVisible(checked, kVisibleMargin, kVisibleMargin);
}

void GridPreviewPage::updateDropGridPlate(int index, int position)
{
    PlatePushButton* button = m_plates.value(index, nullptr);
    if (!button)
        return;
    button->overDrag();
    if (position == -1)
        return;
    m_flowLayout->insertToWidget(m_flowLayout->indexOf(button), position);
    button->show();
    renumber();
}

void GridPreviewPage::updateScrollMode(int y)
{
    const int h = m_scrollArea->height();
    if (y > h - kScrollBand) {
        m_scrollMode = ScrollDown;
        if (!m_scrollTimer->isActive())
            m_scrollTimer->start();
    } else if (y >= kScrollBand) {
        m_scrollMode = ScrollNone;
        m_scrollTimer->stop();
    } else {
        m_scrollMode = ScrollUp;
        if (!m_scrollTimer->isActive())
            m_scrollTimer->start();
    }
}

void GridPreviewPage::slot_dragMove(int targetIndex, int draggedIndex, bool before)
{
    Q_UNUSED(before)
    updateScrollMode(m_scrollArea->mapFromGlobal(QCursor::pos()).y());
    PlatePushButton* target = m_plates.value(targetIndex, nullptr);
    PlatePushButton* dragged = m_plates.value(draggedIndex, nullptr);
    if (!target || !dragged)
        return;
    const int to = m_flowLayout->indexOf(target);
    const int from = m_flowLayout->indexOf(dragged);
    m_flowLayout->insertToWidget(from, to);
    m_lastDropPosition = to;
}

void GridPreviewPage::slot_dropOver(int draggedIndex)
{
    renumber();
    emit sig_dragMove(m_lastDropPosition, draggedIndex);
    m_lastDropPosition = -1;
    if (m_scrollTimer->isActive())
        m_scrollTimer->stop();
}

void GridPreviewPage::scrollDown()
{
    QScrollBar* bar = m_scrollArea->verticalScrollBar();
    if (!bar)
        return;
    if (m_scrollMode == ScrollDown) {
        if (bar->value() < bar->maximum())
            bar->setValue(bar->value() + bar->singleStep());
        else
            m_scrollTimer->stop();
    } else if (m_scrollMode == ScrollUp) {
        if (bar->value() > bar->minimum())
            bar->setValue(bar->value() - bar->singleStep());
        else
            m_scrollTimer->stop();
    }
}
