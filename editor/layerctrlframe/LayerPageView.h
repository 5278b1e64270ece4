#pragma once
// Places the rows of one page of the layer panel in the page's scrolling
// frame: in the order of the page's flow layout, one below the other at the
// row height, the rows below a collapsed row left out, the frame as tall as
// the rows. Only the rows within a view's height of the visible part are
// shown (a row makes its widgets when it first shows); the others stay
// hidden, so that a page of ten thousand rows keeps a few dozen widgets in
// sight, and restyling or repainting a row costs what it costs on a short
// page. A row holding the keyboard focus or the mouse stays shown.
//
// The flow layout keeps the rows' order and each row's "INDEX"; it is not
// set on the frame (a layout set on a frame lays all its rows out again
// whenever one of them shows). A row deleted while in the order leaves it
// as it goes. GUI thread only.

#include <QObject>
#include <QPointer>
#include <QVector>

class LayerCtrlFrameItem;
class QScrollArea;
class QWidget;
namespace Jxen {
class JxFlowLayout;
}

class LayerPageView : public QObject {
public:
    LayerPageView(QScrollArea* area, QWidget* page, Jxen::JxFlowLayout* order, QObject* parent);
    ~LayerPageView() override;

    QWidget* page() const { return m_page; }
    Jxen::JxFlowLayout* order() const { return m_order; }
    // Places the rows again: after the order, a fold or the rows' width
    // changed; `from` is the first place in the order that changed (the
    // rows before it stay where they are).
    void place(int from = 0);
    // The rows placed in the page, top to bottom (folded rows left out).
    const QVector<LayerCtrlFrameItem*>& listedRows() const { return m_listed; }
    // The rows shown now, top to bottom.
    QList<LayerCtrlFrameItem*> shownRows() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Shows the listed rows near the visible part and hides the others.
    void showRange();
    bool keepsShown(const LayerCtrlFrameItem* row) const;
    // Takes a row leaving the frame out of the order.
    void forget(QObject* child);

    QScrollArea* m_area = nullptr;
    QWidget* m_page = nullptr;
    Jxen::JxFlowLayout* m_order = nullptr;
    // The frame's own least height (without rows).
    int m_baseHeight = 0;
    QVector<LayerCtrlFrameItem*> m_listed;
    // For each listed row: its place in the order, and the widest row up to it.
    QVector<int> m_listedAt;
    QVector<int> m_widestUpTo;
    QVector<QPointer<LayerCtrlFrameItem>> m_shown;
};
