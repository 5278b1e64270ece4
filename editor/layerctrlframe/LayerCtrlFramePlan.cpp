// Bringing the two pages in line with a plan: planning the rows of records
// (layer tree order, colour groups), giving the rows of a rebuilt page back
// to their elements, making and placing rows a bounded number per turn of
// the event loop, bringing the page layouts in line in one pass, the
// selections that wait for their rows, and releasing rows a bounded number
// per turn.

#include "LayerCtrlFrame.h"
#include "LayerPagePlan.h"
#include "LayerPageView.h"
#include "LayerRecords.h"

#include "JxFlowLayout.h"
#include "SVGElement/SVGElement.h"
#include "TurnQueue.h"

#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace {

using layerrecords::attr;
using layerrecords::colourKey;
using layerrecords::hidden;

QPixmap headerSwatch(const QString& key)
{
    QPixmap swatch(25, 25);
    swatch.fill(QColor(255, 255, 255, 0));
    QPainter painter(&swatch);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    QColor colour;
    colour.setNamedColor(key);
    painter.setBrush(colour);
    painter.drawRoundedRect(QRectF(0, 0, 25, 25), 4, 4);
    return swatch;
}

PlannedRow::Kind kindOf(const LayerCtrlFrameItem* row)
{
    if (row->pageKind() == 0)
        return row->isFlatCompanion() ? PlannedRow::Companion : PlannedRow::Element;
    return row->getParentItem() || !row->getItemID().isEmpty() ? PlannedRow::Member : PlannedRow::Header;
}

PlanKey keyOf(const PlannedRow& planned)
{
    return planKey(planned.kind, planned.kind == PlannedRow::Header ? planned.colour : planned.id);
}

PlanKey keyOf(const LayerCtrlFrameItem* row)
{
    const PlannedRow::Kind kind = kindOf(row);
    return planKey(kind, kind == PlannedRow::Header ? row->getItemName() : row->getItemID());
}

// A page plan of the rows a page shows now, each staying as it is.
LayerPagePlan planOfPage(const QList<LayerCtrlFrameItem*>& rows)
{
    LayerPagePlan plan;
    QHash<const LayerCtrlFrameItem*, int>& indexOf = plan.indexOfPlaced;
    for (LayerCtrlFrameItem* row : rows) {
        PlannedRow planned;
        planned.kind = kindOf(row);
        planned.id = row->getItemID();
        planned.level = row->getItemLevel();
        planned.row = row;
        planned.placed = true;
        planned.renew = false;
        planned.underClosed = row->isFolded();
        if (planned.kind == PlannedRow::Member)
            planned.record = row->elementData();
        planned.parent = indexOf.value(row->getParentItem(), -1);
        indexOf.insert(row, plan.rows.size());
        plan.order.append(plan.rows.size());
        plan.maxLevel = qMax(plan.maxLevel, planned.level);
        plan.rows.append(planned);
    }
    // Child rows as the rows list them (not every row listed under a parent
    // need name it as its parent, nor the other way round).
    for (PlannedRow& planned : plan.rows)
        for (LayerCtrlFrameItem* child : planned.row->getChildNodes())
            if (indexOf.contains(child))
                planned.children.append(indexOf.value(child));
    return plan;
}

}  // namespace

// ---- Plans ----------------------------------------------------------------------------------

LayerPagePlan& LayerCtrlFrame::layerPlan()
{
    if (!m_layerPlan)
        m_layerPlan = std::make_unique<LayerPagePlan>(planOfPage(pageRows(0)));
    return *m_layerPlan;
}

LayerPagePlan& LayerCtrlFrame::colourPlan()
{
    makeColourPlan();
    if (!m_colourPlan) {
        colourPageChanged();
        m_colourPlan = std::make_unique<LayerPagePlan>(planOfPage(pageRows(1)));
        LayerPagePlan& plan = *m_colourPlan;
        QHash<const LayerCtrlFrameItem*, int> indexOf;
        for (int i = 0; i < plan.rows.size(); ++i)
            indexOf.insert(plan.rows.at(i).row, i);
        for (auto it = m_colorItems.constBegin(); it != m_colorItems.constEnd(); ++it) {
            if (it.value().isEmpty() || !indexOf.contains(it.value().first()))
                continue;
            PlannedGroup group;
            group.header = indexOf.value(it.value().first());
            plan.rows[group.header].colour = it.key();
            for (int i = 1; i < it.value().size(); ++i) {
                const int member = indexOf.value(it.value().at(i), -1);
                if (member < 0)
                    continue;
                plan.rows[member].colour = it.key();
                group.members.append(member);
            }
            plan.groups.insert(it.key(), group);
        }
    }
    return *m_colourPlan;
}

void LayerCtrlFrame::planLayerRecord(LayerPagePlan& plan, const STRUCT_ELEMENT_DATA& record, int level, int parent)
{
    PlannedRow planned;
    planned.kind = PlannedRow::Element;
    planned.id = attr(record, "id");
    planned.record = record;
    planned.level = level;
    planned.parent = parent;
    const int index = plan.add(planned);
    plan.order.append(index);
    if (layerrecords::listsMembers(record)) {
        for (int i = record.children.size() - 1; i >= 0; --i)
            planLayerRecord(plan, record.children.at(i), level + 1, index);
    } else if (record.nodeType == SVGNode::Merge && record.mergeType == MERGE_FLATTEN) {
        PlannedRow companion;
        companion.kind = PlannedRow::Companion;
        companion.id = planned.id + QStringLiteral("_child");
        companion.record = record;
        companion.level = level + 1;
        companion.parent = index;
        plan.order.append(plan.add(companion));
    }
}

void LayerCtrlFrame::planColourItem(LayerPagePlan& plan, const STRUCT_ELEMENT_DATA& record)
{
    for (const STRUCT_ELEMENT_DATA& leaf : getElementDataByAttach(record)) {
        if (!isColourListed(leaf))
            continue;
        PlannedRow member;
        member.kind = PlannedRow::Member;
        member.id = attr(leaf, "id");
        member.colour = colourKey(leaf);
        member.record = leaf;
        member.level = 1;
        auto found = plan.groups.find(member.colour);
        if (found == plan.groups.end()) {
            // A new group: its header at the end of the page, the member below.
            PlannedRow header;
            header.kind = PlannedRow::Header;
            header.colour = member.colour;
            PlannedGroup group;
            group.header = plan.add(header);
            plan.order.append(group.header);
            member.parent = group.header;
            const int index = plan.add(member);
            plan.order.append(index);
            group.members.append(index);
            plan.groups.insert(member.colour, group);
            continue;
        }
        PlannedGroup& group = found.value();
        if (group.header < 0)
            continue;
        member.parent = group.header;
        // The new member goes where the last of the group's list stands;
        // the list itself stays ordered by element index.
        const int last = group.members.isEmpty() ? group.header : group.members.last();
        const int index = plan.add(member);
        plan.order.insert(plan.order.indexOf(last), index);
        plan.scanFrom = 0;
        const int elementIndex = leaf.index;
        const auto at =
            std::upper_bound(group.members.begin(), group.members.end(), elementIndex,
                             [&plan](int value, int planned) { return value < plan.rows.at(planned).record.index; });
        group.members.insert(at, index);
    }
}

void LayerCtrlFrame::reuseRows(LayerPagePlan& plan, const QList<LayerCtrlFrameItem*>& rows)
{
    QHash<PlanKey, QList<LayerCtrlFrameItem*>> byKey;
    QList<LayerCtrlFrameItem*> unused;
    for (LayerCtrlFrameItem* row : rows) {
        if (row->isReusable())
            byKey[keyOf(row)].append(row);
        else
            unused.append(row);
    }
    for (int index : qAsConst(plan.order)) {
        PlannedRow& planned = plan.rows[index];
        auto found = byKey.find(keyOf(planned));
        if (found == byKey.end() || found.value().isEmpty())
            continue;
        plan.giveRow(index, found.value().takeFirst());
        planned.reused = true;
        ++m_rowsReused;
    }
    for (const QList<LayerCtrlFrameItem*>& left : qAsConst(byKey))
        unused += left;
    // Taken out of the page when the plan is next placed.
    for (LayerCtrlFrameItem* row : qAsConst(unused))
        releaseRow(row);
}

// ---- Making and placing rows ----------------------------------------------------------------

LayerCtrlFrameItem* LayerCtrlFrame::makeLayerRow(const PlannedRow& planned)
{
    auto* row = new LayerCtrlFrameItem(m_layerView->page(), nullptr, 0);
    // Shown by the page's view once in view.
    row->hide();
    row->setOwnerFrame(this);
    row->setObjectName(QStringLiteral("ITEM_WIDGET"));
    row->setItemID(planned.id);
    wireLayerRow(row, planned.kind == PlannedRow::Element);
    ++m_rowsMade;
    return row;
}

LayerCtrlFrameItem* LayerCtrlFrame::makeColourRow(const PlannedRow& planned)
{
    auto* row = new LayerCtrlFrameItem(m_colourView->page(), nullptr, 1);
    row->hide();
    row->setOwnerFrame(this);
    row->setObjectName(QStringLiteral("ITEM_WIDGET"));
    if (planned.kind == PlannedRow::Member)
        row->setItemID(planned.id);
    wireColourRow(row);
    ++m_rowsMade;
    return row;
}

void LayerCtrlFrame::setUpLayerRow(LayerPagePlan& plan, int index)
{
    PlannedRow& planned = plan.rows[index];
    LayerCtrlFrameItem* row = planned.row;
    LayerCtrlFrameItem* parent = planned.parent >= 0 ? plan.rows.at(planned.parent).row : nullptr;
    const STRUCT_ELEMENT_DATA& data = planned.record;
    const bool keepPicture = planned.reused && layerrecords::samePicture(row->elementData(), data);
    const bool fresh = !planned.reused;
    if (planned.reused)
        row->resetForReuse();
    const int level = planned.level;
    // A rebuild gives every row its final width afterwards; an addition
    // widens the rows as they come.
    if (!planned.rebuild) {
        m_rowLevel = qMax(m_rowLevel, level);
        m_rowWidth = rowWidthFor(m_rowLevel);
        row->setFixedWidth(m_rowWidth);
    }
    if (planned.kind == PlannedRow::Element) {
        row->setParentLink(parent);
        row->takeSVGElementData(data);
        row->setItemType(data.nodeType);
        row->setItemLevel(level);
        row->setItemName(attr(data, "name"));
        if (hidden(data))
            row->setItemVisible(false);
        // Groups and the attach and flatten merges show their kind's icon
        // (set by the row refresh); every other row its own picture.
        if (!keepPicture && !layerrecords::showsKindIcon(data))
            row->updateImage();
    } else {
        row->takeSVGElementData(data);
        row->setItemType(SVGNode::Path);
        row->setItemLevel(level);
        row->setItemName(LayerCtrlFrameItem::tr("cut_PrintThenCut"));
        row->setParentItem(parent);
        if (hidden(data))
            row->setItemVisible(false);
        addSelectItem(row);
        if (!keepPicture) {
            QPixmap picture(LayerCtrlFrameItem::kThumbnailSize, LayerCtrlFrameItem::kThumbnailSize);
            picture.fill(QColor(255, 255, 255, 0));
            QPainter painter(&picture);
            painter.setRenderHint(QPainter::Antialiasing);
            drawPixmap(data, &picture, &painter, QPainterPath());
            painter.end();
            row->setPixmap(picture);
        }
    }
    // Rows below a collapsed row are hidden.
    planned.underClosed = parent && (!parent->getOpenState() || plan.rows.at(planned.parent).underClosed);
    if (fresh ? planned.underClosed : planned.underClosed != row->isFolded()) {
        row->setFolded(planned.underClosed);
        m_foldsChanged = true;
    }
    if (planned.rebuild && !m_openStates.value(planned.id, true))
        row->updateOpenStatus();
}

void LayerCtrlFrame::setUpColourRow(LayerPagePlan& plan, int index)
{
    PlannedRow& planned = plan.rows[index];
    LayerCtrlFrameItem* row = planned.row;
    // A rebuild gives every row its final width afterwards.
    if (!planned.rebuild)
        row->setFixedWidth(m_colourRowWidth);
    if (planned.kind == PlannedRow::Header)
        setUpColourHeader(row, planned.colour, planned.reused);
    else
        setUpColourMember(row, plan.rows.at(planned.parent).row, planned.record, planned.reused);
}

void LayerCtrlFrame::setUpColourHeader(LayerCtrlFrameItem* row, const QString& colour, bool reused)
{
    if (reused)
        row->resetForReuse();
    row->setItemType(SVGNode::G);
    row->setItemLevel(0);
    row->setItemName(colour);
    row->installEventFilter(this);
    row->setHideButtonVisible(true);
    if (!reused)
        row->setPixmap(headerSwatch(colour));
}

void LayerCtrlFrame::setUpColourMember(LayerCtrlFrameItem* row, LayerCtrlFrameItem* header,
                                       const STRUCT_ELEMENT_DATA& leaf, bool reused)
{
    const bool keepPicture = reused && layerrecords::samePicture(row->elementData(), leaf);
    if (reused)
        row->resetForReuse();
    row->setParentItem(header);
    row->setItemLevel(1);
    row->setItemType(leaf.nodeType);
    row->setItemName(attr(leaf, "name"));
    row->installEventFilter(this);
    row->takeSVGElementData(leaf);
    row->setHideButtonVisible(true);
    // Painted when the row first shows: a page of thousands of colours
    // draws the pictures of the rows in view only.
    if (!keepPicture)
        row->setPixmapSource([this, row] { return drawLabelPixmap(row->elementData(), row->elementData().path); });
    const bool closed = !header->getOpenState();
    if (reused ? closed != row->isFolded() : closed) {
        row->setFolded(closed);
        m_foldsChanged = true;
    }
}

QList<int> LayerCtrlFrame::placeRows(LayerPagePlan& plan, int& budget)
{
    const bool layerPage = &plan == m_layerPlan.get();
    QList<int> placed;
    m_foldsChanged = false;
    // The rows before scanFrom are placed; it moves on past those placed now.
    bool prefixPlaced = true;
    for (int at = plan.scanFrom; at < plan.order.size() && budget > 0; ++at) {
        const int index = plan.order.at(at);
        PlannedRow& planned = plan.rows[index];
        if (!planned.placed) {
            if (planned.parent >= 0 && !plan.rows.at(planned.parent).placed) {
                prefixPlaced = false;
                continue;
            }
            if (!planned.row) {
                if (budget < kNewRowCost) {
                    prefixPlaced = false;
                    continue;
                }
                budget -= kNewRowCost;
                plan.giveRow(index, layerPage ? makeLayerRow(planned) : makeColourRow(planned));
            } else if (planned.renew) {
                // A row given back to its element is set up anew as well.
                --budget;
            }
            if (planned.renew) {
                if (layerPage)
                    setUpLayerRow(plan, index);
                else
                    setUpColourRow(plan, index);
            }
            plan.placed(index);
            placed.append(index);
        }
        if (prefixPlaced)
            plan.scanFrom = at + 1;
    }

    // Child rows of the parents that got new ones, in plan order.
    QSet<int> parents;
    for (int index : qAsConst(placed))
        if (plan.rows.at(index).parent >= 0)
            parents.insert(plan.rows.at(index).parent);
    for (int parent : qAsConst(parents)) {
        QList<LayerCtrlFrameItem*> children;
        for (int child : plan.rows.at(parent).children)
            if (plan.rows.at(child).placed)
                children.append(plan.rows.at(child).row);
        plan.rows[parent].row->setChildNodes(children);
    }

    if (layerPage) {
        for (int index : qAsConst(placed))
            m_layerItems.insert(plan.rows.at(index).id, plan.rows.at(index).row);
    } else {
        QSet<QString> colours;
        for (int index : qAsConst(placed))
            colours.insert(plan.rows.at(index).colour);
        for (const QString& colour : qAsConst(colours))
            listPlacedGroup(plan, colour);
    }
    QList<LayerCtrlFrameItem*> shown;
    // Rows given back to their element but not set up yet stay in their
    // new place as they were until their turn.
    for (int index : qAsConst(plan.order))
        if (LayerCtrlFrameItem* row = plan.rows.at(index).row)
            shown.append(row);
    syncLayout(layerPage ? m_layerLayout : m_colorLayout, shown);
    // Rows folded or unfolded on the way are left out or listed again.
    if (m_foldsChanged)
        pageView(layerPage ? 0 : 1)->place();
    return placed;
}

void LayerCtrlFrame::listPlacedGroup(const LayerPagePlan& plan, const QString& colour)
{
    const auto found = plan.groups.constFind(colour);
    if (found == plan.groups.constEnd() || found->header < 0 || !plan.rows.at(found->header).placed
        || !plan.rows.at(found->header).row) {
        m_colorItems.remove(colour);
        return;
    }
    QList<LayerCtrlFrameItem*> rows{plan.rows.at(found->header).row};
    for (int member : found->members)
        if (plan.rows.at(member).placed)
            rows.append(plan.rows.at(member).row);
    m_colorItems.insert(colour, rows);
}

void LayerCtrlFrame::dropPlanned(LayerPagePlan& plan, int index, QList<LayerCtrlFrameItem*>& released)
{
    PlannedRow& planned = plan.rows[index];
    plan.order.removeOne(index);
    plan.scanFrom = 0;
    if (planned.parent >= 0) {
        PlannedRow& parent = plan.rows[planned.parent];
        parent.children.removeOne(index);
        if (parent.placed && parent.row && planned.row)
            parent.row->removeChildItem(planned.row);
    }
    if (planned.placed)
        plan.indexOfPlaced.remove(planned.row);
    else
        plan.dropUnplaced(index);
    // Counts as done: nothing is left to make or place for it.
    planned.placed = true;
    if (planned.row)
        released.append(planned.row);
    planned.row = nullptr;
}

bool LayerCtrlFrame::dropPlannedMember(const QString& fill, const QString& id, QList<LayerCtrlFrameItem*>& released)
{
    makeColourPlan();
    if (!m_colourPlan)
        return false;
    // As on the finished page: the first member of the element's colour
    // group with its id leaves, and a group left empty goes with it.
    LayerPagePlan& plan = *m_colourPlan;
    for (auto it = plan.groups.begin(); it != plan.groups.end(); ++it) {
        if (it.key().toUpper() != fill)
            continue;
        PlannedGroup& group = it.value();
        for (int i = 0; i < group.members.size(); ++i) {
            const int member = group.members.at(i);
            if (plan.rows.at(member).id != id)
                continue;
            group.members.removeAt(i);
            dropPlanned(plan, member, released);
            break;
        }
        const QString colour = it.key();
        if (group.members.isEmpty()) {
            if (group.header >= 0)
                dropPlanned(plan, group.header, released);
            plan.groups.erase(it);
        }
        listPlacedGroup(plan, colour);
        break;
    }
    return true;
}

void LayerCtrlFrame::syncLayout(Jxen::JxFlowLayout* layout, const QList<LayerCtrlFrameItem*>& rows)
{
    // Items from the first one out of place on are taken out from the end
    // (no item before them moves) and put back in order: one pass, however
    // many rows changed.
    if (layout == m_colorLayout) {
        arrangeColourPage();
        colourPageChanged();
    }
    int same = 0;
    while (same < layout->count() && same < rows.size() && layout->itemAt(same)->widget() == rows.at(same))
        ++same;
    if (same == layout->count() && same == rows.size())
        return;
    // The items taken out by their places; a row taken out keeps its place
    // as its index, by which it is found again.
    const int count = layout->count();
    QVector<QLayoutItem*> taken(count - same, nullptr);
    while (layout->count() > same) {
        const int at = layout->count() - 1;
        taken[at - same] = layout->takeAt(at);
    }
    for (int i = same; i < rows.size(); ++i) {
        LayerCtrlFrameItem* row = rows.at(i);
        const int was = row->layoutIndex() - same;
        // Appended: the item takes its new place as its index.
        if (was >= 0 && was < taken.size() && taken.at(was) && taken.at(was)->widget() == row) {
            layout->addItem(taken.at(was));
            taken[was] = nullptr;
        } else {
            // Not among the items now (a new row, or one whose place is
            // another's: a header a group left, taken up by another): it
            // says so, and the layout does not look for it among the rest.
            row->setLayoutIndex(-1);
            layout->addWidget(row);
        }
    }
    layout->update();
    qDeleteAll(taken);
    (layout == m_layerLayout ? m_layerView : m_colourView)->place(same);
}

// ---- Turns ----------------------------------------------------------------------------------

void LayerCtrlFrame::finishPlaced(LayerPagePlan& plan, const QList<int>& placed)
{
    if (&plan == m_layerPlan.get()) {
        const QScrollBar* sideways = m_layerArea->horizontalScrollBar();
        const int offset = sideways->isVisible() ? sideways->value() : 0;
        QSet<LayerCtrlFrameItem*> done;
        QSet<LayerCtrlFrameItem*> tops;
        for (int index : placed) {
            const PlannedRow& planned = plan.rows.at(index);
            LayerCtrlFrameItem* row = planned.row;
            if (planned.rebuild) {
                row->setFixedWidth(m_rowWidth);
                row->updateItemOptPos(offset);
            }
            refreshLayerRow(row);
            done.insert(row);
            if (row->getParentItem())
                tops.insert(row->getTopParentLayerItem());
        }
        // A top-level row's warning covers the rows below it: refreshed
        // once its whole tree is placed.
        for (LayerCtrlFrameItem* top : qAsConst(tops))
            if (!done.contains(top))
                m_topsToRefresh.append(top);
        if (!plan.done())
            return;
        QSet<LayerCtrlFrameItem*> refreshed;
        for (const QPointer<LayerCtrlFrameItem>& top : qAsConst(m_topsToRefresh))
            if (top && !refreshed.contains(top) && m_layerItems.contains(top->getItemID())) {
                refreshed.insert(top);
                refreshLayerRow(top);
            }
        m_topsToRefresh.clear();
        return;
    }
    for (int index : placed) {
        const PlannedRow& planned = plan.rows.at(index);
        planned.row->resetLayerItem();
        if (planned.rebuild)
            planned.row->setFixedWidth(m_colourRowWidth);
    }
}

int LayerCtrlFrame::planCost(const LayerPagePlan& plan)
{
    return plan.unplacedNew * kNewRowCost + (plan.unplaced - plan.unplacedNew);
}

bool LayerCtrlFrame::colourPageWaits() const
{
    if (m_colourLater != ColourSource::None)
        return getCurrIndex() != 1;
    return m_colourPlan && !m_colourPlan->done() && getCurrIndex() != 1 && planCost(*m_colourPlan) > sliceBudget();
}

void LayerCtrlFrame::placeFirstSlice()
{
    int budget = sliceBudget();
    LayerPagePlan* pages[] = {m_layerPlan.get(), colourPageWaits() ? nullptr : m_colourPlan.get()};
    if (getCurrIndex() == 1)
        std::swap(pages[0], pages[1]);
    for (LayerPagePlan* plan : pages)
        if (plan)
            placeRows(*plan, budget);
}

void LayerCtrlFrame::placeColourSlice()
{
    if (!m_colourPlan || colourPageWaits())
        return;
    int budget = sliceBudget();
    placeRows(*m_colourPlan, budget);
}

void LayerCtrlFrame::buildSlice(int budget, bool withHiddenColourPage)
{
    LayerPagePlan* pages[] = {m_layerPlan.get(),
                              !withHiddenColourPage && colourPageWaits() ? nullptr : m_colourPlan.get()};
    if (getCurrIndex() == 1)
        std::swap(pages[0], pages[1]);
    for (LayerPagePlan* plan : pages) {
        // A plan with nothing left to make still brings its page in line
        // (a rebuild to an empty page, rows only given back).
        if (!plan)
            continue;
        const QList<int> placed = placeRows(*plan, budget);
        finishPlaced(*plan, placed);
    }
}

void LayerCtrlFrame::afterFirstSlice()
{
    finishPlans();
    // The rows a report released are deleted in the turns after it: by
    // then the plan's first slice has taken them out of the page (a row
    // deleted inside the page renumbers every row below it).
    if (isBuilding())
        scheduleWork();
}

void LayerCtrlFrame::scheduleWork()
{
    m_building = true;
    if (m_turnPending)
        return;
    m_turnPending = true;
    // A turn of the GUI's turn queue: it never joins the posted events
    // (paints, layouts, a command's own follow-ups) already waiting, nor the
    // turns of the window's other parts, in one stretch of the event loop.
    defer(DeferredStep::Turn, 0, [this]() { workTurn(); });
}

void LayerCtrlFrame::defer(DeferredStep kind, int delayMs, std::function<void()> step)
{
    if (!m_stepScheduler) {
        if (kind == DeferredStep::Turn)
            Jxen::TurnQueue::gui().queue(this, std::move(step));
        else
            QTimer::singleShot(delayMs, this, std::move(step));
        return;
    }
    m_stepScheduler(kind, [panel = QPointer<LayerCtrlFrame>(this), step = std::move(step)]() {
        if (panel)
            step();
    });
}

void LayerCtrlFrame::workTurn()
{
    // A turn asked for before the pages were done finds nothing to do.
    m_turnPending = false;
    // Reports waiting to be planned take this turn.
    if (!m_pendingReports.isEmpty()) {
        settleReports();
        if (isBuilding())
            scheduleWork();
        return;
    }
    buildSlice(sliceBudget());
    finishPlans();
    releaseSome();
    if (isBuilding()) {
        scheduleWork();
    } else if (m_building) {
        m_building = false;
        emit pagesComplete();
    }
}

void LayerCtrlFrame::completePages()
{
    completePlans(true);
}

void LayerCtrlFrame::completeShownPages()
{
    completePlans(false);
}

void LayerCtrlFrame::completePagesFor(int page)
{
    completePlans(page == 1);
}

void LayerCtrlFrame::completePlans(bool withHiddenColourPage)
{
    arrangeColourPage();
    settleReports();
    if (withHiddenColourPage)
        makeColourPlan();
    const auto colourLeft = [&] {
        return m_colourPlan && !m_colourPlan->done() && (withHiddenColourPage || !colourPageWaits());
    };
    while ((m_layerPlan && !m_layerPlan->done()) || colourLeft())
        buildSlice(std::numeric_limits<int>::max(), withHiddenColourPage);
    finishPlans();
    if (isBuilding())
        scheduleWork();
}

void LayerCtrlFrame::colourPageShown()
{
    makeColourPlan();
    if (!m_colourPlan || m_colourPlan->done())
        return;
    // The first slice before the page is first painted, the rest in turns.
    buildSlice(sliceBudget());
    afterFirstSlice();
}

bool LayerCtrlFrame::isBuilding() const
{
    return !m_pendingReports.isEmpty() || (m_layerPlan && !m_layerPlan->done())
           || (m_colourPlan && !m_colourPlan->done() && !colourPageWaits()) || !m_waitingSelections.isEmpty()
           || !m_released.isEmpty() || m_colourOrderWaits;
}

void LayerCtrlFrame::finishPlans()
{
    if (m_layerPlan && m_layerPlan->done()) {
        bool rebuilt = false;
        for (const PlannedRow& planned : qAsConst(m_layerPlan->rows))
            rebuilt = rebuilt || planned.rebuild;
        m_layerPlan.reset();
        // The open-state table keeps only collapsed rows that still exist.
        if (rebuilt) {
            for (auto it = m_openStates.begin(); it != m_openStates.end();) {
                if (it.value() || !m_layerItems.contains(it.key()))
                    it = m_openStates.erase(it);
                else
                    ++it;
            }
        }
    }
    if (m_colourPlan && m_colourPlan->done()) {
        m_colourPlan.reset();
        scheduleColourIndex();
    }
    applyWaitingSelections();
    if (!isBuilding() && m_building) {
        m_building = false;
        emit pagesComplete();
    }
}

// ---- Selections waiting for their rows ------------------------------------------------------

bool LayerCtrlFrame::waitForRow(const STRUCT_ELEMENT_DATA& data, const QString& checked)
{
    // Acting at once on a row whose tree is whole ends as on a page built
    // at once; so does acting later, once the tree is whole and the
    // selections reported before have acted.
    if (m_waitingSelections.isEmpty() && m_pendingReports.isEmpty()
        && rowTreeComplete(data.attrs.value(QStringLiteral("id"))))
        return false;
    m_waitingSelections.append(qMakePair(data, checked));
    scheduleWork();
    return true;
}

bool LayerCtrlFrame::rowTreeComplete(const QString& id) const
{
    if (!m_layerPlan)
        return true;
    if (m_layerPlan->isComing(id))
        return false;
    // No row and none to come: the selection finds none, as on a finished page.
    LayerCtrlFrameItem* row = m_layerItems.value(id);
    if (!row)
        return true;
    const auto placed = m_layerPlan->indexOfPlaced.constFind(row);
    return placed == m_layerPlan->indexOfPlaced.constEnd() || m_layerPlan->treePlaced(placed.value());
}

void LayerCtrlFrame::applyWaitingSelections()
{
    QList<QPair<STRUCT_ELEMENT_DATA, QString>> ready;
    while (m_pendingReports.isEmpty() && !m_waitingSelections.isEmpty()
           && rowTreeComplete(m_waitingSelections.first().first.attrs.value(QStringLiteral("id"))))
        ready.append(m_waitingSelections.takeFirst());
    if (ready.isEmpty())
        return;
    selectRows(ready);
}

// ---- Releasing rows -------------------------------------------------------------------------

void LayerCtrlFrame::releaseRow(LayerCtrlFrameItem* row)
{
    row->hide();
    m_released.append(row);
}

LayerCtrlFrameItem* LayerCtrlFrame::colourHeader(const QString& colour)
{
    while (!m_spareHeaders.isEmpty()) {
        LayerCtrlFrameItem* row = m_spareHeaders.takeLast();
        if (!row)
            continue;
        if (!row->isReusable()) {
            releaseRow(row);
            continue;
        }
        // Its swatch follows its new name when it is refreshed.
        row->setFixedWidth(m_colourRowWidth);
        setUpColourHeader(row, colour, true);
        return row;
    }
    PlannedRow planned;
    planned.kind = PlannedRow::Header;
    planned.colour = colour;
    LayerCtrlFrameItem* row = makeColourRow(planned);
    row->setFixedWidth(m_colourRowWidth);
    setUpColourHeader(row, colour, false);
    return row;
}

void LayerCtrlFrame::spareColourHeader(LayerCtrlFrameItem* header)
{
    // A selected row is let go as before: the selection holds it.
    if (m_spareHeaders.size() >= kSpareHeaders || !header->isReusable() || m_selectItems.contains(header)) {
        releaseRow(header);
        return;
    }
    header->hide();
    m_spareHeaders.append(header);
}

void LayerCtrlFrame::dropSpareHeaders()
{
    // Out of the page's order already: nothing places them first.
    for (const QPointer<LayerCtrlFrameItem>& row : qAsConst(m_spareHeaders))
        if (row)
            row->deleteLater();
    m_spareHeaders.clear();
}

void LayerCtrlFrame::releaseSome()
{
    // Deleted later: a removal may run inside a signal of the very row.
    // They leave the colour page's order first (a row deleted inside the
    // page renumbers every row below it).
    arrangeColourPage();
    for (int i = 0; i < kReleasesPerSlice && !m_released.isEmpty(); ++i)
        if (LayerCtrlFrameItem* row = m_released.takeFirst())
            row->deleteLater();
    if (!m_released.isEmpty())
        scheduleWork();
}
