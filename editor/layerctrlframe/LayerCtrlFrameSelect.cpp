// Selection in both directions (canvas to panel and row clicks to canvas),
// the eye button, renaming, the keys typed into the panel and the panel's
// show, resize and mouse handling.

#include "LayerCtrlFrame.h"

#include "Dll_Dialog.h"
#include "EditorHost.h"
#include "JxFlowLayout.h"
#include "JxPushButton.h"
#include "JxToolMenu.h"
#include "LayerPagePlan.h"
#include "LayerPageView.h"

#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QStackedWidget>
#include <QTimer>

#include <algorithm>

namespace {

void appendOnce(QList<LayerCtrlFrameItem*>& list, LayerCtrlFrameItem* row)
{
    if (!list.contains(row))
        list.append(row);
}

// The ids of the rows below a row (what IsContainsChild looks for), found
// in one walk: the selection rules ask it of every row of a page.
QSet<QString> idsBelow(const LayerCtrlFrameItem* row)
{
    QSet<QString> ids;
    QList<const LayerCtrlFrameItem*> open{row};
    while (!open.isEmpty()) {
        for (const LayerCtrlFrameItem* child : open.takeLast()->getChildNodes()) {
            ids.insert(child->getItemID());
            open.append(child);
        }
    }
    return ids;
}

// The width a page's rows have without scrolling sideways: its scroll
// area's view (without its vertical scroll bar) less the page's frame and
// its layout's margins.
int rowRoom(const QScrollArea* area)
{
    const QWidget* page = area->widget();
    int room = area->viewport()->width();
    if (page) {
        room -= page->width() - page->contentsRect().width();
        if (const QLayout* layout = page->layout())
            room -= layout->contentsMargins().left() + layout->contentsMargins().right();
    }
    return qMax(0, room);
}

}  // namespace

// ---- Selection from the canvas --------------------------------------------------------------

void LayerCtrlFrame::addSelectItem(STRUCT_ELEMENT_DATA data, const QString& checked)
{
    // A selection of rows still to be made acts when they come.
    if (!waitForRow(data, checked))
        selectRow(data, checked);
}

void LayerCtrlFrame::addSelectItems(const QList<STRUCT_ELEMENT_DATA>& selected)
{
    // Selecting many rows takes a turn of its own (of the GUI's turn queue,
    // after the canvas's frame): they wait as for rows still to come. A
    // selection reported meanwhile waits behind them, a cleared selection
    // drops them, so the rows end as the latest selection.
    if (selected.isEmpty())
        return;
    const QString checked = QStringLiteral("true");
    for (const STRUCT_ELEMENT_DATA& data : selected)
        m_waitingSelections.append(qMakePair(data, checked));
    scheduleWork();
}

void LayerCtrlFrame::selectRow(const STRUCT_ELEMENT_DATA& data, const QString& checked)
{
    selectRows({qMakePair(data, checked)});
}

void LayerCtrlFrame::selectRows(const QList<QPair<STRUCT_ELEMENT_DATA, QString>>& selections)
{
    if (selections.isEmpty())
        return;
    // The rows selected so far, looked up at once for a large selection.
    QSet<LayerCtrlFrameItem*> chosen(m_selectItems.cbegin(), m_selectItems.cend());
    bool touched = false;
    bool added = false;
    for (const auto& [data, checked] : selections) {
        LayerCtrlFrameItem* row = m_layerItems.value(data.attrs.value(QStringLiteral("id")));
        if (checked == QLatin1String("false") && row) {
            row->setChecked(QStringLiteral("false"));
            row->updateChildChecked(QStringLiteral("false"));
            m_selectItems.removeAll(row);
            chosen.remove(row);
            continue;
        }
        touched = true;
        if (!row)
            continue;
        row->setChecked(checked);
        row->updateChildChecked(QStringLiteral("child_true"));
        if (chosen.contains(row))
            continue;
        // A row with rows below it takes the place of those selected.
        if (row->getChildNodeCount() > 0 && !m_selectItems.isEmpty()) {
            const QSet<QString> below = idsBelow(row);
            for (int i = m_selectItems.size() - 1; i >= 0; --i) {
                if (below.contains(m_selectItems.at(i)->getItemID())) {
                    chosen.remove(m_selectItems.at(i));
                    m_selectItems.removeAt(i);
                }
            }
        }
        scrollIntoView(row);
        m_selectItems.append(row);
        chosen.insert(row);
        added = true;
    }
    if (added)
        m_layerArea->horizontalScrollBar()->setValue(0);
    if (touched)
        closeWarn();
}

void LayerCtrlFrame::scrollIntoView(LayerCtrlFrameItem* row)
{
    // Once per turn, to the row selected last: the canvas reports a
    // selection of a thousand elements one by one.
    m_scrollTarget = row;
    if (m_scrollPending)
        return;
    m_scrollPending = true;
    QTimer::singleShot(0, this, [this]() {
        m_scrollPending = false;
        LayerCtrlFrameItem* target = m_scrollTarget;
        m_scrollTarget = nullptr;
        if (!target || m_layerLayout->indexOf(target) < 0)
            return;
        m_layerArea->ensureWidgetVisible(target, 50, 50);
    });
}

void LayerCtrlFrame::addSelectItem(LayerCtrlFrameItem* item)
{
    if (!item || m_selectItems.contains(item))
        return;
    for (LayerCtrlFrameItem* child : item->getChildNodes())
        addSelectItem(child);
    m_selectItems.append(item);
}

void LayerCtrlFrame::removeSelectItem(LayerCtrlFrameItem* item)
{
    if (!item || !m_selectItems.contains(item))
        return;
    item->setChecked(QStringLiteral("false"));
    m_selectItems.removeAll(item);
}

void LayerCtrlFrame::clearAllSelect()
{
    m_waitingSelections.clear();
    // Every row of the page is listed, the rows below others too: each is
    // unchecked on its own, and only a row whose state changes is touched
    // (a row out of sight is placed once it comes into view).
    for (LayerCtrlFrameItem* row : qAsConst(m_layerItems)) {
        if (row->checked() == QLatin1String("false"))
            continue;
        row->setChecked(QStringLiteral("false"));
        row->placeWhenInView();
    }
    m_selectItems.clear();
    m_groupButton->show();
    setToolIcon(m_groupButton, QStringLiteral("group_disable.png"));
    m_groupButton->setEnabled(false);
    m_ungroupButton->hide();
    m_ungroupButton->setEnabled(false);
}

int LayerCtrlFrame::getSelectCount() const
{
    if (m_selectItems.size() == 1)
        return m_selectItems.first()->IsVisible() ? 1 : 0;
    return m_selectItems.size();
}

int LayerCtrlFrame::getCurrIndex() const
{
    return m_ui->stackedWidget->currentIndex();
}

void LayerCtrlFrame::restName()
{
    for (LayerCtrlFrameItem* row : m_selectItems)
        row->restName();
}

QRect LayerCtrlFrame::getNewhandRect() const
{
    const QWidget* guide = EditorHost::instance()->guideFrame();
    const QPoint origin = guide ? guide->mapToGlobal(QPoint(0, 0)) : QPoint(0, 0);
    return QRect(m_newhandButton->mapToGlobal(QPoint(0, 0)) - origin, m_newhandButton->size());
}

// ---- Clicks on rows -------------------------------------------------------------------------

void LayerCtrlFrame::clickColourRow(LayerCtrlFrameItem* row, const QString& id)
{
    const QSet<QString> below = idsBelow(row);
    for (const QList<LayerCtrlFrameItem*>& group : m_colorItems)
        for (LayerCtrlFrameItem* other : group)
            if (other != row && !below.contains(other->getItemID()))
                other->setChecked(QStringLiteral("false"));
    if (!id.isEmpty()) {
        emit sig_selectElement({id});
        return;
    }
    QStringList ids;
    for (LayerCtrlFrameItem* child : row->getChildNodes())
        ids.append(child->getItemID());
    emit sig_selectElement(ids);
}

void LayerCtrlFrame::slot_OnClickedItem(LayerCtrlFrameItem* clickItem, QString id, QString checked, int type,
                                        bool bCtrl, bool bShift)
{
    if (!clickItem)
        return;
    // Selection rules look at whole row trees (of the clicked row's page).
    completePagesFor(type != 0 ? 1 : 0);
    if (type != 0) {
        clickColourRow(clickItem, id);
        return;
    }
    const bool plain = !bCtrl && !bShift;
    if (plain)
        m_selectItems.clear();
    // What IsContainsChild of the clicked row would find, and whether a row
    // with its id lies below another one (through the rows' parents).
    const QSet<QString> below = idsBelow(clickItem);
    const QList<LayerCtrlFrameItem*> sameId = m_layerItems.values(clickItem->getItemID());
    const auto holdsClicked = [&sameId, clickItem](const LayerCtrlFrameItem* row) {
        for (const LayerCtrlFrameItem* one : sameId.isEmpty() ? QList<LayerCtrlFrameItem*>{clickItem} : sameId)
            for (const LayerCtrlFrameItem* up = one->getParentItem(); up; up = up->getParentItem())
                if (up == row)
                    return true;
        return false;
    };
    if (checked == QLatin1String("false")) {
        m_selectItems.removeAll(clickItem);
    } else if (!clickItem->IsVisible()) {
        appendOnce(m_selectItems, clickItem);
    } else {
        bool related = false;
        for (int i = 0; i < m_selectItems.size() && !related; ++i) {
            LayerCtrlFrameItem* selected = m_selectItems.at(i);
            if (below.contains(selected->getItemID())) {
                const QList<LayerCtrlFrameItem*> rows = clickItem->getAllChildNodes();
                const QSet<LayerCtrlFrameItem*> rowsBelow(rows.cbegin(), rows.cend());
                m_selectItems.erase(
                    std::remove_if(m_selectItems.begin(), m_selectItems.end(),
                                   [&rowsBelow](LayerCtrlFrameItem* r) { return rowsBelow.contains(r); }),
                    m_selectItems.end());
                appendOnce(m_selectItems, clickItem);
                related = true;
            } else if (holdsClicked(selected)) {
                clickItem->setChecked(QStringLiteral("child_true"));
                clickItem->updateChildChecked(QStringLiteral("child_true"));
                related = true;
            }
        }
        if (!related)
            appendOnce(m_selectItems, clickItem);
    }

    QStringList ids;
    QSet<QString> listed;
    for (LayerCtrlFrameItem* row : m_selectItems)
        if (!listed.contains(row->getItemID())) {
            listed.insert(row->getItemID());
            ids.append(row->getItemID());
        }

    if (plain) {
        for (LayerCtrlFrameItem* row : qAsConst(m_layerItems))
            if (row != clickItem && !below.contains(row->getItemID()))
                row->setChecked(QStringLiteral("false"));
    }

    if (LayerCtrlFrameItem* parent = clickItem->getParentItem()) {
        bool all = parent->getChildNodeCount() > 0;
        for (LayerCtrlFrameItem* sibling : parent->getChildNodes())
            all = all && sibling->checked() != QLatin1String("false");
        if (all) {
            parent->setChecked(QStringLiteral("true"));
            parent->updateChildChecked(QStringLiteral("child_true"));
            slot_OnClickedItem(parent, parent->getItemID(), checked, 0, bCtrl, bShift);
            return;
        }
    }
    if (!ids.isEmpty()) {
        emit sig_selectElement(ids);
        closeWarn();
    }
}

// ---- Eye, names, scrolling ------------------------------------------------------------------

void LayerCtrlFrame::slot_OnItemVisible(QString id, bool visible)
{
    completeShownPages();
    LayerCtrlFrameItem* row = m_layerItems.value(id);
    if (!row)
        return;
    QList<std::wstring> ids;
    for (LayerCtrlFrameItem* up = row->getParentItem(); up; up = up->getParentItem()) {
        int shown = 0;
        for (LayerCtrlFrameItem* child : up->getChildNodes())
            shown += child->IsVisible() ? 1 : 0;
        if (shown > 0 && !up->IsVisible()) {
            up->setHideButtonVisible(true);
            ids.append(up->getItemID().toStdWString());
        } else if (shown == 0 && up->IsVisible()) {
            up->setHideButtonVisible(false);
            ids.append(up->getItemID().toStdWString());
        }
    }
    ids.append(row->getItemID().toStdWString());
    QSet<QString> listed;
    for (const std::wstring& id : qAsConst(ids))
        listed.insert(QString::fromStdWString(id));
    for (const QString& below : row->getAllChildId())
        if (!listed.contains(below)) {
            listed.insert(below);
            ids.append(below.toStdWString());
        }
    emit sig_elementVisible(ids, visible ? L"visible" : L"hidden");
}

void LayerCtrlFrame::slot_updateLayerName(QString id)
{
    // The colour page's rows, and those it is still to make, keep records
    // of their own: they take the layer row's new name, then show it.
    makeColourPlan();
    const LayerCtrlFrameItem* renamed = m_layerItems.value(id);
    const bool named = renamed && renamed->elementData().attrs.contains(QStringLiteral("name"));
    const QString name = named ? renamed->elementData().attrs.value(QStringLiteral("name")) : QString();
    if (named && m_colourPlan)
        for (PlannedRow& planned : m_colourPlan->rows)
            if (planned.kind == PlannedRow::Member && planned.id == id)
                planned.record.attrs.insert(QStringLiteral("name"), name);
    for (const QList<LayerCtrlFrameItem*>& group : m_colorItems) {
        for (LayerCtrlFrameItem* row : group) {
            if (row->getItemID() == id) {
                if (named)
                    row->setRecordName(name);
                row->resetLayerItem();
                break;
            }
        }
    }
}

void LayerCtrlFrame::slot_scrollBarValueChange(bool change)
{
    QScrollArea* area = getCurrIndex() == 0 ? m_layerArea : m_colorArea;
    QScrollBar* bar = area->verticalScrollBar();
    if (change && bar->value() < bar->maximum())
        bar->setValue(bar->value() + bar->singleStep());
    else if (!change && bar->value() > bar->minimum())
        bar->setValue(bar->value() - bar->singleStep());
}

// ---- Keys -----------------------------------------------------------------------------------

bool LayerCtrlFrame::eventFilter(QObject* watched, QEvent* event)
{
    // A view resized (with the panel, or by its vertical scroll bar shown
    // or hidden): the rows take the page's new room.
    if (event->type() == QEvent::Resize && watched == m_layerArea->viewport()) {
        const int room = rowRoom(m_layerArea);
        if (room != m_baseRowWidth) {
            m_baseRowWidth = room;
            m_rowWidth = rowWidthFor(m_rowLevel);
            const QScrollBar* sideways = m_layerArea->horizontalScrollBar();
            const int offset = sideways->isVisible() ? sideways->value() : 0;
            for (LayerCtrlFrameItem* row : qAsConst(m_layerItems)) {
                row->setFixedWidth(m_rowWidth);
                row->updateItemOptPos(offset);
            }
            m_layerView->place();
        }
    } else if (event->type() == QEvent::Resize && watched == m_colorArea->viewport()) {
        m_colourRowWidth = rowRoom(m_colorArea);
        for (const QList<LayerCtrlFrameItem*>& group : qAsConst(m_colorItems))
            for (LayerCtrlFrameItem* row : group)
                row->setFixedWidth(m_colourRowWidth);
        m_colourView->place();
    }
    // Rows of the colour page pass their own keys on as words already.
    if (watched == this && event->type() == QEvent::KeyPress) {
        OnKeyEvent(static_cast<QKeyEvent*>(event));
    } else if (watched == this && event->type() == QEvent::InputMethod) {
        const auto* input = static_cast<QInputMethodEvent*>(event);
        if (input->preeditString().isEmpty() && !input->commitString().isEmpty())
            emit sig_mergeType(QStringLiteral("inputText"), input->commitString());
    }
    return false;
}

void LayerCtrlFrame::OnKeyEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = QGuiApplication::keyboardModifiers();
    const int key = event->key();
    const QString text = event->text();
    const auto ifEnabled = [this](JxPushButton* button) {
        if (button->isEnabled())
            emitKey(button->property("key").toString());
    };
    if (key == Qt::Key_G && (modifiers & Qt::ControlModifier))
        return ifEnabled(m_groupButton);
    if (key == Qt::Key_D && (modifiers & Qt::ControlModifier))
        return ifEnabled(m_copyButton);
    if (key == Qt::Key_Space || key == Qt::Key_Return) {
        if (!text.isEmpty())
            emit sig_mergeType(QStringLiteral("inputText"), text);
        return;
    }
    if (key == Qt::Key_Backspace)
        return emitKey(QStringLiteral("backspace"));
    if (key == Qt::Key_Delete)
        return emitKey(QStringLiteral("delete"));
    if (event->matches(QKeySequence::Undo))
        return ifEnabled(m_undoButton);
    if (event->matches(QKeySequence::Redo))
        return ifEnabled(m_redoButton);
    const struct {
        QKeySequence::StandardKey sequence;
        const char* word;
    } standard[] = {{QKeySequence::SelectAll, "selectAll"},
                    {QKeySequence::Copy, "copy"},
                    {QKeySequence::Paste, "paste"},
                    {QKeySequence::Cut, "cut"}};
    for (const auto& entry : standard)
        if (event->matches(entry.sequence))
            return emitKey(QLatin1String(entry.word));
    if (event->modifiers() == Qt::ControlModifier && key == Qt::Key_BracketRight)
        return emitKey(QStringLiteral("layerUp"));
    if (event->modifiers() == Qt::ControlModifier && key == Qt::Key_BracketLeft)
        return emitKey(QStringLiteral("layerDown"));
    if (key == Qt::Key_Left)
        return emitKey(QStringLiteral("left"));
    if (key == Qt::Key_Right)
        return emitKey(QStringLiteral("right"));
    const bool letterOrDigit = (key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9);
    if (letterOrDigit) {
        if (!text.isEmpty())
            emit sig_mergeType(QStringLiteral("inputText"), QString::fromStdWString(text.toStdWString()));
        return;
    }
    if (text.size() == 1)
        emit sig_mergeType(QStringLiteral("inputText"), text);
}

// ---- Show, resize, mouse --------------------------------------------------------------------

void LayerCtrlFrame::resizeEvent(QResizeEvent* event)
{
    // The views took their new sizes first (see eventFilter).
    resetLayerItemWidth();
    if (m_warnDialog) {
        int y = m_warnDialog->y();
        if (y + m_warnDialog->height() > height())
            y = height() - m_warnDialog->height();
        m_warnDialog->move((width() - 1) / 2 - m_warnDialog->width() / 2, y);
    }
    if (m_mergeMenu->isVisible())
        m_mergeMenu->hide();
    QFrame::resizeEvent(event);
}

void LayerCtrlFrame::mouseReleaseEvent(QMouseEvent* event)
{
    m_scrollDirection = 1;
    m_scrollTimer->stop();
    QFrame::mouseReleaseEvent(event);
}
