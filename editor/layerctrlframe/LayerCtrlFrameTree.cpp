// The two pages of the layer panel: the full rebuild from the canvas's
// element list, rows of single records on the layer page (groups followed
// by their members, a flattened merge by its companion row), the colour
// groups of the colour-sync page, keeping both pages in step with added,
// removed and changed elements, and the finishing passes (row refresh and
// warnings, widths, collapsed rows). The rows themselves are made, given
// back to their elements and placed by the page plans
// (LayerCtrlFramePlan.cpp).

#include "LayerCtrlFrame.h"
#include "LayerPagePlan.h"
#include "LayerPageView.h"
#include "LayerRecords.h"

#include "AppConstants.h"
#include "JxFlowLayout.h"
#include "SVGElement/SVGElement.h"
#include "DorvikLog.h"

#include <QDebug>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <QSet>

#include <algorithm>
#include <exception>
#include <limits>

namespace {

using layerrecords::attr;
using layerrecords::colourKey;
using layerrecords::hidden;
using layerrecords::isEmptyText;
using layerrecords::isMerge;

// How many records the list holds, the members at any depth included: the
// room a plan of them takes (a plan of ten thousand rows grown a row at a
// time copies its records over and over).
int recordsIn(const QList<STRUCT_ELEMENT_DATA>& records)
{
    int count = 0;
    for (const STRUCT_ELEMENT_DATA& record : records)
        count += 1 + recordsIn(record.children);
    return count;
}

void makeRoom(LayerPagePlan& plan, int rows)
{
    plan.rows.reserve(plan.rows.size() + rows);
    plan.order.reserve(plan.order.size() + rows);
}

}  // namespace

bool SortElementByIndex(LayerCtrlFrameItem* a, LayerCtrlFrameItem* b)
{
    return a->elementData().index < b->elementData().index;
}

// Pens, foils, guides, print-then-cut and the special tools are not cut
// along their fill colour.
static bool isExcludedCutType(const QString& ctype)
{
    static const QList<QString> excluded = {CTYPE_PC, CTYPE_YD, CTYPE_HB,  CTYPE_YW, CTYPE_CK,
                                            CTYPE_DK, CTYPE_WL, CTYPE_BZY, CTYPE_KH};
    return excluded.contains(ctype);
}

bool LayerCtrlFrame::isColourEligible(const STRUCT_ELEMENT_DATA& leaf)
{
    return !isExcludedCutType(attr(leaf, "ctype")) && leaf.mergeType != MERGE_FLATTEN;
}

bool LayerCtrlFrame::isColourListed(const STRUCT_ELEMENT_DATA& leaf)
{
    return !isExcludedCutType(attr(leaf, "ctype")) && !leaf.svgFont;
}

QList<LayerCtrlFrameItem*> LayerCtrlFrame::colourPageRows() const
{
    // (The rows of a plan left for later are those of the page as it was.)
    if (!m_colourPlan)
        return pageRows(1);
    QList<LayerCtrlFrameItem*> rows;
    for (int index : qAsConst(m_colourPlan->order))
        if (LayerCtrlFrameItem* row = m_colourPlan->rows.at(index).row)
            rows.append(row);
    return rows;
}

QList<LayerCtrlFrameItem*> LayerCtrlFrame::pageRows(int page) const
{
    // A colour page whose rows wait to be placed lists them as they will be.
    if (page == 1 && m_colourOrderWaits)
        return waitingColourOrder();
    Jxen::JxFlowLayout* layout = page == 0 ? m_layerLayout : m_colorLayout;
    QList<LayerCtrlFrameItem*> rows;
    for (int i = 0; i < layout->count(); ++i)
        if (auto* row = rowAt(layout, i))
            rows.append(row);
    return rows;
}

LayerCtrlFrameItem* LayerCtrlFrame::rowAt(Jxen::JxFlowLayout* layout, int index) const
{
    QLayoutItem* item = layout->itemAt(index);
    return item ? qobject_cast<LayerCtrlFrameItem*>(item->widget()) : nullptr;
}

// ---- Wiring ---------------------------------------------------------------------------------

void LayerCtrlFrame::wireColourRow(LayerCtrlFrameItem* row)
{
    connect(row, &LayerCtrlFrameItem::signalOnDragItem, this, &LayerCtrlFrame::slot_OnDragItem);
    connect(row, &LayerCtrlFrameItem::sig_onDragPosItem, this, &LayerCtrlFrame::slot_OnDragPosItem);
    connect(row, &LayerCtrlFrameItem::signalOnClickedItem, this, &LayerCtrlFrame::slot_OnClickedItem);
    connect(row, &LayerCtrlFrameItem::sig_moveOver, this, &LayerCtrlFrame::slot_moveOver);
    connect(row, &LayerCtrlFrameItem::sig_showWarn, this, &LayerCtrlFrame::slot_showWarn);
    connect(row, &LayerCtrlFrameItem::sig_mergeType, this, &LayerCtrlFrame::sig_mergeType);
    connect(row, &LayerCtrlFrameItem::sig_updateItemPixmap, this, &LayerCtrlFrame::sig_updateItemPixmap);
}

void LayerCtrlFrame::wireLayerRow(LayerCtrlFrameItem* row, bool withVisibility)
{
    wireColourRow(row);
    connect(row, &LayerCtrlFrameItem::sig_scrollBarValueChange, this, &LayerCtrlFrame::slot_scrollBarValueChange);
    connect(row, &LayerCtrlFrameItem::sig_updateLayerName, this, &LayerCtrlFrame::slot_updateLayerName);
    connect(row, &LayerCtrlFrameItem::sig_changeLayerName, this, &LayerCtrlFrame::sig_changeLayerName);
    connect(row, &LayerCtrlFrameItem::sig_openChange, this, &LayerCtrlFrame::slot_openChange);
    if (withVisibility) {
        connect(row, &LayerCtrlFrameItem::sig_itemVisible, this, &LayerCtrlFrame::slot_OnItemVisible);
        connect(row, &LayerCtrlFrameItem::sig_updateLayer, this, &LayerCtrlFrame::sig_updateLayer);
    }
}

// ---- Full rebuild ---------------------------------------------------------------------------

void LayerCtrlFrame::addSvgRootElement(QList<STRUCT_ELEMENT_DATA> elements, std::wstring id,
                                       QList<STRUCT_ELEMENT_DATA> selected)
{
    // A rebuild replaces every report before it, and the canvas selections
    // still waiting (those reported after it wait for its rows).
    m_pendingReports.clear();
    m_waitingSelections.clear();
    if (recordsIn(elements) > m_recordsPlannedAtOnce) {
        PendingReport report;
        report.rebuild = true;
        report.elements = std::move(elements);
        report.id = std::move(id);
        report.selected = std::move(selected);
        m_pendingReports.append(report);
        scheduleWork();
        return;
    }
    rebuildNow(elements, id, selected);
}

void LayerCtrlFrame::settleReports()
{
    while (!m_pendingReports.isEmpty()) {
        const PendingReport report = m_pendingReports.takeFirst();
        if (report.rebuild)
            rebuildNow(report.elements, report.id, report.selected);
        else
            addElementsNow(QVector<STRUCT_ELEMENT_DATA>(report.elements.cbegin(), report.elements.cend()));
    }
}

void LayerCtrlFrame::rebuildNow(const QList<STRUCT_ELEMENT_DATA>& elements, const std::wstring& id,
                                const QList<STRUCT_ELEMENT_DATA>& selected)
{
    QScrollBar* sideways = m_layerArea->horizontalScrollBar();
    disconnect(sideways, &QScrollBar::valueChanged, this, &LayerCtrlFrame::slot_updateItemOptPos);

    // The rows of both pages, those of an unfinished plan included.
    QList<LayerCtrlFrameItem*> layerRows;
    QList<LayerCtrlFrameItem*> colourRows;
    for (auto* rows : {&layerRows, &colourRows}) {
        const std::unique_ptr<LayerPagePlan>& old = rows == &layerRows ? m_layerPlan : m_colourPlan;
        if (old) {
            for (int index : qAsConst(old->order))
                if (LayerCtrlFrameItem* row = old->rows.at(index).row)
                    rows->append(row);
        } else {
            *rows = pageRows(rows == &layerRows ? 0 : 1);
        }
    }
    m_layerItems.clear();
    m_selectItems.clear();
    m_currId = id;
    closeWarn();
    m_colorItems.clear();
    colourPageChanged();
    if (elements.isEmpty())
        m_openStates.clear();
    m_elementList = elements;
    elementListChanged();

    // Both pages as they are to be: the topmost element first on the layer
    // page, colour groups in the order their first leaves come.
    const int records = recordsIn(elements);
    auto layer = std::make_unique<LayerPagePlan>();
    makeRoom(*layer, records);
    for (int i = elements.size() - 1; i >= 0; --i)
        if (!isEmptyText(elements.at(i)))
            planLayerRecord(*layer, elements.at(i), 0, -1);
    for (PlannedRow& planned : layer->rows)
        planned.rebuild = true;
    reuseRows(*layer, layerRows);
    m_layerPlan = std::move(layer);
    m_colourLater = ColourSource::None;
    if (colourPlanCanWait(records)) {
        // Its plan waits with the page; the page keeps its rows meanwhile.
        m_colourLater = ColourSource::Elements;
        m_colourLaterElements = elements;
    } else {
        std::unique_ptr<LayerPagePlan> colour = colourPlanOf(elements, records);
        reuseRows(*colour, colourRows);
        m_colourPlan = std::move(colour);
    }
    // Every layer row gets the width of the deepest planned row; the rows
    // are refreshed and widened slice by slice as they are placed.
    m_rowLevel = m_layerPlan->maxLevel;
    m_rowWidth = rowWidthFor(m_rowLevel);
    sideways->setValue(0);
    // A design that fits one slice is shown before the report returns; a
    // larger one starts on the next turn, so the report (often the end of a
    // long command) does not carry a slice of its own.
    if (planCost(*m_layerPlan) + (m_colourPlan ? planCost(*m_colourPlan) : 0) <= sliceBudget())
        buildSlice(sliceBudget());
    connect(sideways, &QScrollBar::valueChanged, this, &LayerCtrlFrame::slot_updateItemOptPos);
    afterFirstSlice();

    if (!selected.isEmpty())
        defer(DeferredStep::Reselection, kReselectDelayMs, [this, selected]() { addSelectItems(selected); });
}

void LayerCtrlFrame::addColourLeaves(const STRUCT_ELEMENT_DATA& record)
{
    for (const STRUCT_ELEMENT_DATA& leaf : getElementDataByAttach(record))
        if (isColourEligible(leaf))
            planColourItem(colourPlan(), leaf);
}

LayerCtrlFrameItem* LayerCtrlFrame::addLayerElement(STRUCT_ELEMENT_DATA data, int&, int level,
                                                    LayerCtrlFrameItem* parent)
{
    settleReports();
    LayerPagePlan& plan = layerPlan();
    int parentIndex = -1;
    for (int i = 0; parent && i < plan.rows.size(); ++i)
        if (plan.rows.at(i).row == parent)
            parentIndex = i;
    // At the top of the page, as every element's rows start.
    const int before = plan.order.size();
    const int first = plan.rows.size();
    planLayerRecord(plan, data, level, parentIndex);
    plan.order = plan.order.mid(before) + plan.order.mid(0, before);
    plan.scanFrom = 0;
    while (!plan.rows.at(first).placed)
        buildSlice(std::numeric_limits<int>::max());
    LayerCtrlFrameItem* row = plan.rows.at(first).row;
    finishPlans();
    return row;
}

void LayerCtrlFrame::addChildElement(STRUCT_ELEMENT_DATA data, int& index, int level, LayerCtrlFrameItem* parent)
{
    addLayerElement(data, index, level, parent);
}

// ---- Colour-sync page -----------------------------------------------------------------------

void LayerCtrlFrame::addColorItem(STRUCT_ELEMENT_DATA data)
{
    settleReports();
    planColourItem(colourPlan(), data);
    placeColourSlice();
    afterFirstSlice();
}

void LayerCtrlFrame::updateColorArea()
{
    completeShownPages();
    m_colourLater = ColourSource::None;
    m_colourLaterElements.clear();
    auto colour = std::make_unique<LayerPagePlan>();
    for (const STRUCT_ELEMENT_DATA& record : qAsConst(m_elementList))
        planColourItem(*colour, record);
    reuseRows(*colour, colourPageRows());
    m_colorItems.clear();
    colourPageChanged();
    m_colourPlan = std::move(colour);
    placeColourSlice();
    afterFirstSlice();
}

void LayerCtrlFrame::clearLayout(QLayout* layout, bool deleteWidgets)
{
    if (!layout)
        return;
    if (layout == m_colorLayout) {
        m_colourOrderWaits = false;
        dropSpareHeaders();
    }
    // From the end: no remaining row changes its place.
    while (QLayoutItem* item = layout->takeAt(layout->count() - 1)) {
        if (deleteWidgets && item->widget())
            item->widget()->deleteLater();
        delete item;
    }
}

// ---- Keeping the pages in step --------------------------------------------------------------

void LayerCtrlFrame::addElement(QVector<STRUCT_ELEMENT_DATA> elements)
{
    // Planned after the reports before it, in a turn of its own when large.
    const QList<STRUCT_ELEMENT_DATA> records(elements.cbegin(), elements.cend());
    if (!m_pendingReports.isEmpty() || recordsIn(records) > m_recordsPlannedAtOnce) {
        PendingReport report;
        report.elements = records;
        m_pendingReports.append(report);
        scheduleWork();
        return;
    }
    addElementsNow(elements);
}

void LayerCtrlFrame::addElementsNow(const QVector<STRUCT_ELEMENT_DATA>& elements)
{
    QList<const STRUCT_ELEMENT_DATA*> added;
    for (const STRUCT_ELEMENT_DATA& record : qAsConst(elements)) {
        if (isEmptyText(record))
            continue;
        m_elementList.append(record);
        added.append(&record);
    }
    elementListChanged();
    // Each element's rows go to the top of the page: the last one ends topmost.
    LayerPagePlan& layer = layerPlan();
    const int records = recordsIn(QList<STRUCT_ELEMENT_DATA>(elements.cbegin(), elements.cend()));
    makeRoom(layer, records);
    makeRoom(colourPlan(), 2 * records);
    const int before = layer.order.size();
    for (int i = added.size() - 1; i >= 0; --i)
        planLayerRecord(layer, *added.at(i), 0, -1);
    layer.order = layer.order.mid(before) + layer.order.mid(0, before);
    layer.scanFrom = 0;
    for (const STRUCT_ELEMENT_DATA* record : qAsConst(added))
        addColourLeaves(*record);
    placeFirstSlice();
    resetLayerItem();
    afterFirstSlice();
}

void LayerCtrlFrame::removeChildElement(STRUCT_ELEMENT_DATA element)
{
    removeChildElements({element});
}

void LayerCtrlFrame::removeChildElements(QVector<STRUCT_ELEMENT_DATA> elements)
{
    completeShownPages();
    QHash<QString, int> listRemovals;
    QList<LayerCtrlFrameItem*> released;
    for (const STRUCT_ELEMENT_DATA& element : qAsConst(elements))
        removeOneElement(element, listRemovals, released);

    // The element record list loses the first record of each id as often
    // as it was asked to (nested records match nothing).
    if (!listRemovals.isEmpty()) {
        QList<STRUCT_ELEMENT_DATA> kept;
        kept.reserve(m_elementList.size());
        for (const STRUCT_ELEMENT_DATA& record : qAsConst(m_elementList)) {
            auto it = listRemovals.find(attr(record, "id"));
            if (it != listRemovals.end() && it.value() > 0) {
                --it.value();
                continue;
            }
            kept.append(record);
        }
        if (kept.size() != m_elementList.size()) {
            m_elementList = kept;
            elementListChanged();
        }
    }
    if (released.isEmpty())
        return;
    // The pages lose the released rows in one pass each.
    const QSet<LayerCtrlFrameItem*> gone(released.begin(), released.end());
    for (int page : {0, 1}) {
        QList<LayerCtrlFrameItem*> staying = pageRows(page);
        staying.erase(std::remove_if(staying.begin(), staying.end(),
                                     [&gone](LayerCtrlFrameItem* row) { return gone.contains(row); }),
                      staying.end());
        syncLayout(page == 0 ? m_layerLayout : m_colorLayout, staying);
    }
    for (LayerCtrlFrameItem* row : qAsConst(released))
        releaseRow(row);
    releaseSome();
}

void LayerCtrlFrame::removeOneElement(const STRUCT_ELEMENT_DATA& element, QHash<QString, int>& listRemovals,
                                      QList<LayerCtrlFrameItem*>& released)
{
    const QString id = attr(element, "id");
    ++listRemovals[id];
    if (LayerCtrlFrameItem* row = m_layerItems.value(id)) {
        if (LayerCtrlFrameItem* parent = row->getParentItem())
            parent->removeChildItem(row);
        if (element.mergeType == MERGE_FLATTEN) {
            for (LayerCtrlFrameItem* companion : row->getChildNodes()) {
                m_layerItems.remove(companion->getItemID(), companion);
                m_selectItems.removeAll(companion);
                released.append(companion);
            }
        }
        m_layerItems.remove(id, row);
        m_selectItems.removeAll(row);
        released.append(row);
        for (const STRUCT_ELEMENT_DATA& child : element.children)
            removeOneElement(child, listRemovals, released);
    }

    const QString fill = colourKey(element);
    colourPageChanged();
    if (dropPlannedMember(fill, id, released))
        return;
    for (auto it = m_colorItems.begin(); it != m_colorItems.end(); ++it) {
        if (it.key().toUpper() != fill)
            continue;
        QList<LayerCtrlFrameItem*> group = it.value();
        for (int i = 1; i < group.size(); ++i) {
            LayerCtrlFrameItem* member = group.at(i);
            if (member->getItemID() != id)
                continue;
            group.removeAt(i);
            group.first()->removeChildItem(member);
            released.append(member);
            break;
        }
        if (group.size() == 1) {
            released.append(group.first());
            m_colorItems.erase(it);
        } else {
            it.value() = group;
        }
        break;
    }
}

bool LayerCtrlFrame::colourPlanCanWait(int rows) const
{
    return getCurrIndex() != 1 && rows > m_recordsPlannedAtOnce;
}

std::unique_ptr<LayerPagePlan> LayerCtrlFrame::colourPlanOf(const QList<STRUCT_ELEMENT_DATA>& elements, int records)
{
    auto colour = std::make_unique<LayerPagePlan>();
    makeRoom(*colour, 2 * records);
    for (const STRUCT_ELEMENT_DATA& record : elements) {
        if (isEmptyText(record))
            continue;
        for (const STRUCT_ELEMENT_DATA& leaf : getElementDataByAttach(record))
            if (isColourEligible(leaf))
                planColourItem(*colour, leaf);
    }
    for (PlannedRow& planned : colour->rows)
        planned.rebuild = true;
    return colour;
}

std::unique_ptr<LayerPagePlan> LayerCtrlFrame::colourPlanOfLayerRows(bool& failed)
{
    auto colour = std::make_unique<LayerPagePlan>();
    failed = !colourRowsMade([&] {
        for (auto it = m_layerItems.constBegin(); it != m_layerItems.constEnd(); ++it) {
            const LayerCtrlFrameItem* row = it.value();
            if (row->getItemLevel() != 0)
                continue;
            const STRUCT_ELEMENT_DATA& record = row->elementData();
            if (isEmptyText(record))
                continue;
            for (const STRUCT_ELEMENT_DATA& leaf : getElementDataByAttach(record))
                if (isColourEligible(leaf))
                    planColourItem(*colour, leaf);
        }
    });
    return colour;
}

bool LayerCtrlFrame::colourRowsMade(const std::function<void()>& make)
{
    try {
        make();
        return true;
    } catch (const std::exception& e) {
        qCWarning(lcDorvik) << "color item create fail:" << e.what();
    } catch (...) {
        qCWarning(lcDorvik) << "Unknown exception in color item create!";
    }
    return false;
}

void LayerCtrlFrame::makeColourPlan()
{
    if (m_colourLater == ColourSource::None)
        return;
    const ColourSource source = m_colourLater;
    m_colourLater = ColourSource::None;
    const QList<STRUCT_ELEMENT_DATA> elements = std::move(m_colourLaterElements);
    m_colourLaterElements.clear();
    bool failed = false;
    std::unique_ptr<LayerPagePlan> colour =
        source == ColourSource::Elements ? colourPlanOf(elements, recordsIn(elements)) : colourPlanOfLayerRows(failed);
    reuseRows(*colour, colourPageRows());
    m_colorItems.clear();
    colourPageChanged();
    m_colourPlan = std::move(colour);
}

// ---- Record walks ---------------------------------------------------------------------------

QList<STRUCT_ELEMENT_DATA> LayerCtrlFrame::getElementDataByAttach(const STRUCT_ELEMENT_DATA& data) const
{
    const auto descends = [](const STRUCT_ELEMENT_DATA& r) {
        return r.nodeType == SVGNode::G || r.nodeType == SVGNode::Distort
               || (r.nodeType == SVGNode::Merge && r.mergeType == MERGE_ATTACH);
    };
    if (!descends(data) && data.nodeType != SVGNode::Svg)
        return {data};
    QList<STRUCT_ELEMENT_DATA> leaves;
    for (const STRUCT_ELEMENT_DATA& child : data.children) {
        if (descends(child))
            leaves += getElementDataByAttach(child);
        else
            leaves.append(child);
    }
    return leaves;
}

QList<STRUCT_ELEMENT_DATA> LayerCtrlFrame::getElementDataByMerge(STRUCT_ELEMENT_DATA data) const
{
    return LayerCtrlFrameItem::getElementDataByMerge(data);
}

QList<STRUCT_ELEMENT_DATA> LayerCtrlFrame::getAllElementData(STRUCT_ELEMENT_DATA data) const
{
    return LayerCtrlFrameItem::GetAllChildElementData(data);
}

// ---- Finishing passes -----------------------------------------------------------------------

void LayerCtrlFrame::resetLayerItem()
{
    settleReports();
    closeWarn();
    for (const QList<LayerCtrlFrameItem*>& group : qAsConst(m_colorItems))
        for (LayerCtrlFrameItem* row : group)
            row->resetLayerItem();
    for (LayerCtrlFrameItem* row : qAsConst(m_layerItems))
        refreshLayerRow(row);
}

void LayerCtrlFrame::refreshLayerRow(LayerCtrlFrameItem* row)
{
    row->resetLayerItem();
    if (row->getParentItem()) {
        row->setWarnState(false);
        row->setWarnCutTypeList({});
        row->setWarnSize(QRectF());
    } else {
        // updateWarn brings the whole row tree up to date; the collectors
        // then only read it.
        row->updateWarn();
        applyWarnState(row);
    }
    // A row out of sight is placed once it comes into view.
    row->placeWhenInView();
}

void LayerCtrlFrame::applyWarnState(LayerCtrlFrameItem* row)
{
    const QStringList codes = collectNonCompliantCutTypes(row);
    const QList<STRUCT_ELEMENT_DATA> oversized = hasComplianceSize(row);
    if (!oversized.isEmpty()) {
        float largest = 0;
        QRectF bounds;
        for (const STRUCT_ELEMENT_DATA& record : oversized) {
            const float side = float(qMax(record.rect.width(), record.rect.height()));
            if (side > largest) {
                largest = side;
                bounds = record.rect;
            }
        }
        row->setWarnState(true);
        row->setWarnSize(bounds);
        row->setWarnCutTypeList({});
    } else if (!codes.isEmpty()) {
        row->setWarnState(true);
        row->setWarnCutTypeList(codes);
        row->setWarnSize(QRectF());
    } else {
        row->setWarnState(false);
        row->setWarnCutTypeList({});
        row->setWarnSize(QRectF());
    }
}

int LayerCtrlFrame::rowWidthFor(int level) const
{
    return qMax(m_baseRowWidth, level * LayerCtrlFrameItem::kIndentStep + qMin(m_baseRowWidth, kBaseRowWidth));
}

void LayerCtrlFrame::resetLayerItemWidth()
{
    int deepest = 0;
    for (LayerCtrlFrameItem* row : qAsConst(m_layerItems))
        deepest = qMax(deepest, row->getItemLevel());
    // Rows still to come count as well: they get the same width.
    if (m_layerPlan)
        deepest = qMax(deepest, m_layerPlan->maxLevel);
    m_rowLevel = deepest;
    m_rowWidth = rowWidthFor(deepest);
    for (LayerCtrlFrameItem* row : qAsConst(m_layerItems))
        row->setFixedWidth(m_rowWidth);
    for (const QList<LayerCtrlFrameItem*>& group : qAsConst(m_colorItems))
        for (LayerCtrlFrameItem* row : group)
            row->setFixedWidth(m_colourRowWidth);
    const QScrollBar* sideways = m_layerArea->horizontalScrollBar();
    const int offset = sideways->isVisible() ? sideways->value() : 0;
    for (LayerCtrlFrameItem* row : qAsConst(m_layerItems))
        row->updateItemOptPos(offset);
    m_layerView->place();
    m_colourView->place();
}

void LayerCtrlFrame::resetOpenItem()
{
    const QHash<QString, bool> states = m_openStates;
    for (auto it = states.constBegin(); it != states.constEnd(); ++it) {
        LayerCtrlFrameItem* row = m_layerItems.value(it.key());
        if (!row || it.value()) {
            m_openStates.remove(it.key());
            continue;
        }
        row->updateOpenStatus();
    }
}

void LayerCtrlFrame::slot_openChange(QString id, bool bOpen)
{
    if (bOpen && m_openStates.contains(id))
        m_openStates.remove(id);
    else
        m_openStates.insert(id, bOpen);
}

// ---- Row helpers without callers in the program ---------------------------------------------

void LayerCtrlFrame::resetChildItemLevel(LayerCtrlFrameItem* item, int level)
{
    completeShownPages();
    if (!item)
        return;
    for (LayerCtrlFrameItem* child : item->getChildNodes()) {
        child->setItemLevel(level + 1);
        resetChildItemLevel(child, level + 1);
    }
}

QList<QLayoutItem*> LayerCtrlFrame::takeParentItems(LayerCtrlFrameItem* item)
{
    QList<QLayoutItem*> taken;
    completeShownPages();
    if (!item)
        return taken;
    const QList<LayerCtrlFrameItem*> children = item->getChildNodes();
    for (int i = children.size() - 1; i >= 0; --i) {
        taken += takeParentItems(children.at(i));
        if (QLayoutItem* own = m_layerLayout->takeAt(m_layerLayout->indexOf(children.at(i))))
            taken.append(own);
    }
    m_layerView->place();
    return taken;
}

void LayerCtrlFrame::deleteChildItem(LayerCtrlFrameItem* item)
{
    completeShownPages();
    if (!item)
        return;
    for (LayerCtrlFrameItem* child : item->getChildNodes()) {
        deleteChildItem(child);
        item->removeChildItem(child);
        m_layerItems.remove(child->getItemID(), child);
        m_selectItems.removeAll(child);
        m_layerLayout->removeWidget(child);
        child->deleteLater();
    }
    m_layerView->place();
}

void LayerCtrlFrame::rowsFolded(int page)
{
    if (page == 1)
        arrangeColourPage();
    pageView(page)->place();
}

void LayerCtrlFrame::slot_image(std::wstring id, QPixmap pixmap)
{
    if (LayerCtrlFrameItem* row = m_layerItems.value(QString::fromStdWString(id)))
        row->setPixmap(pixmap);
}
