#include "JxFlowLayout.h"

#include <QSizePolicy>
#include <QSpacerItem>
#include <QVariant>
#include <QWidget>
#include <QWidgetItem>

namespace Jxen {

namespace {
const char* const kIndexProperty = "INDEX";

// The layout's item of a widget that keeps its place itself: found out once,
// as the item is made, not at every renumbering.
class PlacedItem final : public QWidgetItemV2 {
public:
    PlacedItem(QWidget* widget, JxFlowPlaced* placed) : QWidgetItemV2(widget), m_placed(placed) {}
    JxFlowPlaced* placed() const { return m_placed; }

private:
    JxFlowPlaced* m_placed;
};
}  // namespace

void JxFlowLayout::setPlace(QLayoutItem* item, int place)
{
    if (auto* placed = dynamic_cast<PlacedItem*>(item)) {
        placed->placed()->setFlowPlace(place);
        return;
    }
    QWidget* w = item->widget();
    if (!w)
        return;
    if (auto* own = dynamic_cast<JxFlowPlaced*>(w))
        own->setFlowPlace(place);
    else if (w->property(kIndexProperty) != QVariant(place))
        w->setProperty(kIndexProperty, place);
}

int JxFlowLayout::placeOf(const QWidget* widget)
{
    if (auto* own = dynamic_cast<const JxFlowPlaced*>(widget))
        return own->flowPlace();
    const QVariant place = widget->property(kIndexProperty);
    return place.isValid() ? place.toInt() : -1;
}

JxFlowLayout::JxFlowLayout(QWidget* parent, int margin, int hSpacing, int vSpacing)
    : QLayout(parent), m_hSpace(hSpacing), m_vSpace(vSpacing)
{
    setContentsMargins(margin, margin, margin, margin);
}

JxFlowLayout::JxFlowLayout(int margin, int hSpacing, int vSpacing) : m_hSpace(hSpacing), m_vSpace(vSpacing)
{
    setContentsMargins(margin, margin, margin, margin);
}

JxFlowLayout::~JxFlowLayout()
{
    // Items are released without renumbering or update requests: the parent
    // widget may already be on its way out.
    while (!m_itemList.isEmpty())
        delete m_itemList.takeFirst();
}

void JxFlowLayout::addItem(QLayoutItem* item)
{
    if (!item)
        return;
    m_itemList.append(item);
    dropCaches();
    setPlace(item, m_itemList.size() - 1);
}

void JxFlowLayout::addWidget(QWidget* widget, int stretch, Qt::Alignment alignment)
{
    insertWidget(count(), widget, stretch, alignment);
}

void JxFlowLayout::insertWidget(int index, QWidget* widget, int, Qt::Alignment)
{
    if (!widget)
        return;
    int target = qBound(0, index, count());
    const int current = indexOf(widget);
    QLayoutItem* item = nullptr;
    if (current < 0) {
        // Adopted as QLayout adopts a widget (re-parented to the layout's
        // widget); the item keeps the widget's size hints until the widget
        // changes them.
        addChildWidget(widget);
        if (auto* placed = dynamic_cast<JxFlowPlaced*>(widget))
            item = new PlacedItem(widget, placed);
        else
            item = new QWidgetItemV2(widget);
    } else {
        if (current == target)
            return;
        item = m_itemList.takeAt(current);
        if (current < target)
            --target;
    }
    m_itemList.insert(target, item);
    updateItemIndex(current < 0 ? target : qMin(current, target));
    invalidate();
}

void JxFlowLayout::insertToWidget(int from, int to)
{
    const int n = m_itemList.size();
    if (from < 0 || from >= n || to < 0 || to >= n)
        return;
    m_itemList.move(from, to);
    updateItemIndex(qMin(from, to));
}

void JxFlowLayout::insertLayoutItem(int index, QLayoutItem* item)
{
    if (!item || index < 0 || index > m_itemList.size())
        return;
    m_itemList.insert(index, item);
    updateItemIndex(index);
}

void JxFlowLayout::insertLayout(int index, QLayoutItem* item)
{
    if (!item || index < 0 || index > m_itemList.size())
        return;
    m_itemList.insert(index, item);
    dropCaches();
    setPlace(item, index);
    update();
}

void JxFlowLayout::removeWidget(QWidget* widget)
{
    const int index = indexOf(widget);
    if (index < 0)
        return;
    QLayoutItem* item = takeAt(index);
    widget->hide();
    delete item;
}

int JxFlowLayout::indexOf(QWidget* widget) const
{
    if (!widget)
        return -1;
    // A widget held carries its place: found without a search of a list of
    // ten thousand. One that has never been held carries none, or a place
    // below the first where it declares the property itself.
    const int at = placeOf(widget);
    if (at < 0)
        return -1;
    if (at < m_itemList.size() && m_itemList.at(at)->widget() == widget)
        return at;
    for (int i = 0; i < m_itemList.size(); ++i) {
        if (m_itemList.at(i)->widget() == widget)
            return i;
    }
    return -1;
}

void JxFlowLayout::addStretch(int)
{
    addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
}

void JxFlowLayout::setSpacing(int spacing)
{
    m_hSpace = spacing;
    m_vSpace = spacing;
    QLayout::setSpacing(spacing);
    invalidate();
}

int JxFlowLayout::horizontalSpacing() const
{
    return m_hSpace >= 0 ? m_hSpace : smartSpacing(QStyle::PM_LayoutHorizontalSpacing);
}

int JxFlowLayout::verticalSpacing() const
{
    return m_vSpace >= 0 ? m_vSpace : smartSpacing(QStyle::PM_LayoutVerticalSpacing);
}

int JxFlowLayout::count() const
{
    return m_itemList.size();
}

QLayoutItem* JxFlowLayout::itemAt(int index) const
{
    return (index >= 0 && index < m_itemList.size()) ? m_itemList.at(index) : nullptr;
}

QLayoutItem* JxFlowLayout::takeAt(int index)
{
    if (index < 0 || index >= m_itemList.size())
        return nullptr;
    QLayoutItem* item = m_itemList.takeAt(index);
    updateItemIndex(index);
    return item;
}

Qt::Orientations JxFlowLayout::expandingDirections() const
{
    return Qt::Horizontal;
}

bool JxFlowLayout::hasHeightForWidth() const
{
    return true;
}

int JxFlowLayout::heightForWidth(int width) const
{
    if (width != m_hfwWidth) {
        m_hfwHeight = doLayout(QRect(0, 0, width, 0), true);
        m_hfwWidth = width;
    }
    return m_hfwHeight;
}

void JxFlowLayout::invalidate()
{
    dropCaches();
    QLayout::invalidate();
}

void JxFlowLayout::dropCaches() const
{
    m_minimumSizeValid = false;
    m_hfwWidth = -1;
}

void JxFlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    doLayout(rect, false);
}

QSize JxFlowLayout::minimumSize() const
{
    if (m_minimumSizeValid)
        return m_minimumSize;
    // An empty layout (every item hidden, or none yet) needs its margins
    // only: never a negative size, which the widget it constrains
    // (SetMinAndMaxSize) would refuse with a warning at every pass.
    QSize size(0, 0);
    for (QLayoutItem* item : m_itemList) {
        if (!item->isEmpty())
            size = size.expandedTo(item->minimumSize());
    }
    const QMargins margins = contentsMargins();
    size += QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
    m_minimumSize = size;
    m_minimumSizeValid = true;
    return size;
}

QSize JxFlowLayout::sizeHint() const
{
    return minimumSize();
}

int JxFlowLayout::smartSpacing(QStyle::PixelMetric metric) const
{
    QObject* owner = parent();
    if (!owner)
        return -1;
    if (owner->isWidgetType()) {
        auto* pw = static_cast<QWidget*>(owner);
        return pw->style()->pixelMetric(metric, nullptr, pw);
    }
    return static_cast<QLayout*>(owner)->spacing();
}

int JxFlowLayout::itemGap(QLayoutItem* item, int stored, QStyle::PixelMetric metric, Qt::Orientation orientation) const
{
    if (stored >= 0)
        return stored;
    const int smart = smartSpacing(metric);
    if (smart != -1)
        return smart;
    if (QWidget* w = item->widget())
        return w->style()->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, orientation);
    return -1;
}

int JxFlowLayout::doLayout(const QRect& rect, bool testOnly) const
{
    int left = 0, top = 0, right = 0, bottom = 0;
    getContentsMargins(&left, &top, &right, &bottom);
    const int x0 = rect.x() + left;
    const int limit = rect.right() - right;
    int x = x0;
    int y = rect.y() + top;
    int lineHeight = 0;

    for (QLayoutItem* item : m_itemList) {
        if (item->isEmpty())
            continue;
        const int spaceX = itemGap(item, m_hSpace, QStyle::PM_LayoutHorizontalSpacing, Qt::Horizontal);
        const int spaceY = itemGap(item, m_vSpace, QStyle::PM_LayoutVerticalSpacing, Qt::Vertical);
        const QSize hint = item->sizeHint();
        int nextX = x + hint.width();
        if (nextX > limit && lineHeight > 0) {
            y = y + lineHeight + spaceY;
            x = x0;
            nextX = x0 + hint.width();
            lineHeight = 0;
        }
        if (!testOnly)
            item->setGeometry(QRect(QPoint(x, y), hint));
        x = nextX + spaceX;
        lineHeight = qMax(lineHeight, hint.height());
    }
    return y + lineHeight - rect.y() + bottom;
}

void JxFlowLayout::updateItemIndex(int from)
{
    dropCaches();
    // Only the items from the first moved one on change their index: a
    // large list filled or emptied one item at a time stays linear.
    const QList<QLayoutItem*> snapshot = m_itemList;
    for (int i = qMax(0, from); i < snapshot.size(); ++i)
        setPlace(snapshot.at(i), i);
    update();
}

}  // namespace Jxen
