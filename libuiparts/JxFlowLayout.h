#pragma once
// Wrapping layout: items go left to right at their preferred sizes and a new
// row starts when the next item would pass the right edge, so the height
// follows the width. Every widget held carries the dynamic int property
// "INDEX" equal to its position; panels read it to identify their cards. A
// widget that keeps its place itself (JxFlowPlaced) is told it directly.

#include "uiparts_global.h"

#include <QLayout>
#include <QList>
#include <QStyle>

namespace Jxen {

// A widget that keeps its place in the layout itself: the layout writes the
// place straight into it instead of through the "INDEX" property, so that a
// page of tens of thousands of rows renumbers them without a property call
// for each. It should answer "INDEX" from the same value.
class UIPARTS_EXPORT JxFlowPlaced {
public:
    virtual ~JxFlowPlaced() = default;
    virtual int flowPlace() const = 0;
    virtual void setFlowPlace(int place) = 0;
};

class UIPARTS_EXPORT JxFlowLayout : public QLayout {
    Q_OBJECT
public:
    // A negative margin keeps the style's default margins; a negative spacing
    // is derived from the parent's style (see horizontalSpacing()).
    explicit JxFlowLayout(QWidget* parent, int margin = -1, int hSpacing = -1, int vSpacing = -1);
    explicit JxFlowLayout(int margin = -1, int hSpacing = -1, int vSpacing = -1);
    ~JxFlowLayout() override;

    void addItem(QLayoutItem* item) override;
    // Stretch and alignment are accepted for call compatibility and ignored.
    void addWidget(QWidget* widget, int stretch = 0, Qt::Alignment alignment = Qt::Alignment());
    void insertWidget(int index, QWidget* widget, int stretch = 0, Qt::Alignment alignment = Qt::Alignment());
    // Moves the item at `from` so that it ends at `to`; out-of-range positions are ignored.
    void insertToWidget(int from, int to);
    // Inserts an item at 0 ... count() and renumbers every widget; out of range is ignored.
    void insertLayoutItem(int index, QLayoutItem* item);
    // Inserts an item at 0 ... count() and numbers only that item's widget; out of range is ignored.
    void insertLayout(int index, QLayoutItem* item);
    // Takes the widget out, hides it and keeps it alive (its "INDEX" stays as it was).
    void removeWidget(QWidget* widget);
    int indexOf(QWidget* widget) const override;
    // A 0 x 0 spacer; the argument is ignored. Spacers report themselves
    // empty, so rows skip it like a hidden widget.
    void addStretch(int stretch = 0);
    void setSpacing(int spacing);

    int horizontalSpacing() const;
    int verticalSpacing() const;

    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    void setGeometry(const QRect& rect) override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void invalidate() override;

private:
    // The minimum size and the last height for a width are kept until the
    // layout or an item changes (a page of a thousand items asks for them
    // several times per layout pass).
    void dropCaches() const;
    int doLayout(const QRect& rect, bool testOnly) const;
    int smartSpacing(QStyle::PixelMetric metric) const;
    int itemGap(QLayoutItem* item, int stored, QStyle::PixelMetric metric, Qt::Orientation orientation) const;
    void updateItemIndex(int from = 0);
    static void setPlace(QLayoutItem* item, int place);
    static int placeOf(const QWidget* widget);

    QList<QLayoutItem*> m_itemList;
    int m_hSpace = -1;
    int m_vSpace = -1;
    mutable QSize m_minimumSize;
    mutable bool m_minimumSizeValid = false;
    mutable int m_hfwWidth = -1;
    mutable int m_hfwHeight = 0;
};

}  // namespace Jxen
