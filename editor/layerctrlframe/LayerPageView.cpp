#include "LayerPageView.h"

#include "LayerCtrlFrameItem.h"

#include "JxFlowLayout.h"

#include <QApplication>
#include <QChildEvent>
#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>

#include <algorithm>

LayerPageView::LayerPageView(QScrollArea* area, QWidget* page, Jxen::JxFlowLayout* order, QObject* parent)
    : QObject(parent), m_area(area), m_page(page), m_order(order), m_baseHeight(page->minimumHeight())
{
    QScrollBar* bar = area->verticalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this, [this] { showRange(); });
    connect(bar, &QScrollBar::rangeChanged, this, [this] { showRange(); });
    area->viewport()->installEventFilter(this);
    page->installEventFilter(this);
}

LayerPageView::~LayerPageView()
{
    // The frame and its rows may outlive the view (the panel's widgets go
    // after its own members).
    if (m_area)
        m_area->viewport()->removeEventFilter(this);
    if (m_page)
        m_page->removeEventFilter(this);
}

void LayerPageView::place(int from)
{
    const int step = LayerCtrlFrameItem::kRowHeight;
    const QRect inner = m_page->contentsRect();
    // The rows listed before `from` keep their places.
    const int kept = int(std::lower_bound(m_listedAt.cbegin(), m_listedAt.cend(), qMax(0, from)) - m_listedAt.cbegin());
    m_listed.resize(kept);
    m_listedAt.resize(kept);
    m_widestUpTo.resize(kept);
    const int first = kept > 0 ? m_listedAt.last() + 1 : 0;
    for (int i = first; i < m_order->count(); ++i) {
        // The order holds rows only.
        QLayoutItem* item = m_order->itemAt(i);
        auto* row = item ? static_cast<LayerCtrlFrameItem*>(item->widget()) : nullptr;
        if (!row || row->isFolded())
            continue;
        const QPoint at(inner.left(), inner.top() + m_listed.size() * step);
        if (row->pos() != at)
            row->move(at);
        m_widestUpTo.append(qMax(m_widestUpTo.isEmpty() ? 0 : m_widestUpTo.last(), row->width()));
        m_listed.append(row);
        m_listedAt.append(i);
    }
    const int width = m_widestUpTo.isEmpty() ? 0 : m_widestUpTo.last();
    const int frameWidth = m_page->width() - inner.width();
    const int frameHeight = m_page->height() - inner.height();
    const int height = qMax(m_baseHeight, int(m_listed.size()) * step + frameHeight);
    if (m_page->minimumHeight() != height)
        m_page->setMinimumHeight(height);
    if (m_page->minimumWidth() != width + frameWidth)
        m_page->setMinimumWidth(width + frameWidth);
    showRange();
}

QList<LayerCtrlFrameItem*> LayerPageView::shownRows() const
{
    QList<LayerCtrlFrameItem*> rows;
    for (const QPointer<LayerCtrlFrameItem>& row : m_shown)
        if (row && !row->isHidden())
            rows.append(row);
    std::sort(rows.begin(), rows.end(), [](LayerCtrlFrameItem* a, LayerCtrlFrameItem* b) { return a->y() < b->y(); });
    return rows;
}

bool LayerPageView::keepsShown(const LayerCtrlFrameItem* row) const
{
    // Hiding it would take the keyboard focus (a name being edited) or the
    // mouse from it.
    const QWidget* focus = QApplication::focusWidget();
    if (focus && (focus == row || row->isAncestorOf(focus)))
        return true;
    return QWidget::mouseGrabber() == row;
}

void LayerPageView::showRange()
{
    const int step = LayerCtrlFrameItem::kRowHeight;
    const int count = m_listed.size();
    // The part of the page in view, in row places, with a view's height more
    // on either side (a turn of the wheel finds its rows shown).
    const int viewTop = -m_page->y() - m_page->contentsRect().top();
    const int viewHeight = qMax(m_area->viewport()->height(), step);
    const int first = qBound(0, (viewTop - viewHeight) / step, count);
    const int last = qBound(0, (viewTop + 2 * viewHeight) / step + 1, count);

    QSet<const LayerCtrlFrameItem*> wanted;
    for (int i = first; i < last; ++i)
        wanted.insert(m_listed.at(i));
    QVector<QPointer<LayerCtrlFrameItem>> shown;
    for (const QPointer<LayerCtrlFrameItem>& row : qAsConst(m_shown)) {
        if (!row || wanted.contains(row))
            continue;
        const bool stillListed = !row->isFolded() && m_order->indexOf(row) >= 0;
        if (stillListed && keepsShown(row)) {
            shown.append(row);
            continue;
        }
        if (!row->isHidden())
            row->hide();
    }
    for (int i = first; i < last; ++i) {
        LayerCtrlFrameItem* row = m_listed.at(i);
        if (row->isHidden())
            row->show();
        shown.append(row);
    }
    m_shown = shown;
    // Rows come into view place what they left for later.
    for (const QPointer<LayerCtrlFrameItem>& row : qAsConst(m_shown))
        if (row && row->placementPending())
            row->settleIfInView();
}

void LayerPageView::forget(QObject* child)
{
    // The order keeps each row's place in its "INDEX": a row taken out of
    // it already (a released row) is not looked for among the thousands
    // left. A row being destroyed has told its place as it went.
    int at = -1;
    const bool known = LayerCtrlFrameItem::dyingRow(&at) == child;
    if (known) {
        QLayoutItem* item = m_order->itemAt(at);
        if (item && item->widget() == child) {
            delete m_order->takeAt(at);
            place(at);
        }
        return;
    }
    for (int i = 0; i < m_order->count(); ++i) {
        QLayoutItem* item = m_order->itemAt(i);
        if (item && item->widget() == child) {
            delete m_order->takeAt(i);
            place(i);
            return;
        }
    }
}

bool LayerPageView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_page) {
        if (event->type() == QEvent::ChildRemoved)
            forget(static_cast<QChildEvent*>(event)->child());
        // The frame's border comes with its style.
        else if (event->type() == QEvent::StyleChange || event->type() == QEvent::Polish)
            place();
    } else if (event->type() == QEvent::Resize) {
        showRange();
    }
    return false;
}
