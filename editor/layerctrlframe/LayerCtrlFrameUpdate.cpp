// The layer panel kept in step with changed elements without rebuilding its
// pages: the document reports the records of the elements it changed, the
// panel puts each into its row and into the copies the rows above it (and
// the top-level record list) hold of it, brings the colour page in line in
// place and refreshes only the rows that changed, with the warnings of
// their top-level rows.

#include "LayerCtrlFrame.h"
#include "LayerPagePlan.h"
#include "LayerPageView.h"
#include "LayerRecords.h"

#include "JxFlowLayout.h"
#include "SVGElement/SVGElement.h"
#include "DorvikLog.h"

#include <QDebug>

#include <algorithm>
#include <exception>

namespace {

using layerrecords::attr;
using layerrecords::colourKey;
using layerrecords::isEmptyText;

// The leaves getElementDataByAttach lists for `data`, in its order, as
// places in the records (nothing is copied).
void attachLeaves(const STRUCT_ELEMENT_DATA& data, QVector<const STRUCT_ELEMENT_DATA*>& out)
{
    const auto descends = [](const STRUCT_ELEMENT_DATA& r) {
        return r.nodeType == SVGNode::G || r.nodeType == SVGNode::Distort
               || (r.nodeType == SVGNode::Merge && r.mergeType == MERGE_ATTACH);
    };
    if (!descends(data) && data.nodeType != SVGNode::Svg) {
        out.append(&data);
        return;
    }
    for (const STRUCT_ELEMENT_DATA& child : data.children) {
        if (descends(child))
            attachLeaves(child, out);
        else
            out.append(&child);
    }
}

bool sameContext(const LayerCtrlFrame::CutTypeContext& a, const LayerCtrlFrame::CutTypeContext& b)
{
    return a.specialToolWithoutRipple == b.specialToolWithoutRipple && a.rippleFills == b.rippleFills;
}

// One colour group of the colour page as a plan made from the layer rows
// places it (see LayerCtrlFrame::planColourItem): its members (indices
// into the leaves listed) as they came, by element index, and in page
// order.
struct ColourGroupPlace {
    QString colour;
    QVector<int> arrival;
    QVector<int> byIndex;
    QVector<int> page;
};

}  // namespace

struct LayerCtrlFrame::RecordPatch {
    // Rows whose records changed, in the order first reached.
    QList<LayerCtrlFrameItem*> changed;
    QSet<const LayerCtrlFrameItem*> reached;
    // Ids of the records changed (the elements' and those above them).
    QSet<QString> ids;
    // The places of a row's child records by id, made on first use.
    QHash<const LayerCtrlFrameItem*, QHash<QString, int>> places;
    // The places of the top-level records by id (made on first use).
    QHash<QString, int> tops;
    // The top-level rows whose records changed, by the place of their
    // record in the top-level list: it takes them once all are patched (a
    // record shared with the list would be copied again at each patch).
    QMap<int, LayerCtrlFrameItem*> topRows;

    void note(LayerCtrlFrameItem* row)
    {
        ids.insert(row->getItemID());
        if (!reached.contains(row)) {
            reached.insert(row);
            changed.append(row);
        }
    }
};

void LayerCtrlFrame::updateElementData(QVector<STRUCT_ELEMENT_DATA> elements)
{
    completeShownPages();
    const CutTypeContext before = cutTypeContext();
    RecordPatch patch;
    for (const STRUCT_ELEMENT_DATA& record : qAsConst(elements))
        patchRecord(record, patch);
    for (auto it = patch.topRows.constBegin(); it != patch.topRows.constEnd(); ++it)
        m_elementList[it.key()] = it.value()->elementData();
    elementListChanged();
    // A change of what the size checks ask of all top-level records (the
    // fills of ripples, a special tool) changes every row's warning.
    const bool everyRow = !sameContext(before, cutTypeContext());

    bool failed = false;
    if (m_colourLater != ColourSource::None || (m_colourPlan && !m_colourPlan->done())) {
        // A page still to be planned or still being built: planned anew
        // from the layer rows, groups in the order the top-level rows come
        // by ascending id. A page that waits to be shown makes that plan
        // when it is needed.
        m_colourLater = ColourSource::None;
        m_colourLaterElements.clear();
        if (colourPlanCanWait(m_layerItems.size())) {
            m_colourLater = ColourSource::LayerRows;
            m_colorItems.clear();
        } else {
            std::unique_ptr<LayerPagePlan> colour = colourPlanOfLayerRows(failed);
            // What was planned before a failure is shown.
            reuseRows(*colour, colourPageRows());
            m_colorItems.clear();
            m_colourPlan = std::move(colour);
            placeColourSlice();
        }
        if (!failed)
            everyRow ? resetLayerItem() : refreshChangedRows(patch);
        afterFirstSlice();
        return;
    }
    try {
        updateColourRows(patch);
    } catch (const std::exception& e) {
        qCWarning(lcDorvik) << "color item create fail:" << e.what();
        failed = true;
    } catch (...) {
        qCWarning(lcDorvik) << "Unknown exception in color item create!";
        failed = true;
    }
    if (!failed)
        everyRow ? resetLayerItem() : refreshChangedRows(patch);
    afterFirstSlice();
}

void LayerCtrlFrame::patchRecord(const STRUCT_ELEMENT_DATA& record, RecordPatch& patch)
{
    const QString id = attr(record, "id");
    // The row whose record now holds the element's record.
    LayerCtrlFrameItem* holder = nullptr;
    LayerCtrlFrameItem* row = m_layerItems.value(id);
    if (row && row->getItemID() == id) {
        row->updateElementData(record);
        holder = row;
    }
    if (LayerCtrlFrameItem* companion = m_layerItems.value(id + QStringLiteral("_child"))) {
        STRUCT_ELEMENT_DATA flattened = record;
        flattened.mergeType = MERGE_FLATTEN;
        companion->updateElementData(flattened);
        patch.note(companion);
    }
    if (patch.tops.isEmpty())
        for (int i = m_elementList.size() - 1; i >= 0; --i)
            patch.tops.insert(attr(m_elementList.at(i), "id"), i);
    if (!holder) {
        // An element without a row of its own (a member of a weld, the
        // leaves of a flattened merge, an empty text): its record is held by
        // the nearest row above it, found through the top-level records.
        for (int top = 0; top < m_elementList.size() && !holder; ++top) {
            const STRUCT_ELEMENT_DATA& topRecord = m_elementList.at(top);
            if (attr(topRecord, "id") == id) {
                m_elementList[top] = record;
                return;
            }
            const QVector<int> place = layerrecords::placeBelow(topRecord, id);
            if (place.isEmpty())
                continue;
            // The ids of the records on the way down, the top first.
            QStringList way{attr(topRecord, "id")};
            const STRUCT_ELEMENT_DATA* at = &topRecord;
            for (int i = 0; i + 1 < place.size(); ++i) {
                at = &at->children.at(place.at(i));
                way.append(attr(*at, "id"));
            }
            for (int i = way.size() - 1; i >= 0 && !holder; --i) {
                LayerCtrlFrameItem* above = m_layerItems.value(way.at(i));
                if (above && above->getItemID() == way.at(i) && above->replaceRecordBelow(record))
                    holder = above;
            }
            if (!holder) {
                layerrecords::replaceAt(m_elementList[top], place, record);
                return;
            }
        }
        if (!holder)
            return;
    }
    patch.note(holder);
    // Up the rows: each row above holds the record of the one below it.
    LayerCtrlFrameItem* child = holder;
    for (LayerCtrlFrameItem* up = holder->getParentItem(); up; child = up, up = up->getParentItem()) {
        if (!up->replaceChildRecord(child->elementData(), &patch.places[up]))
            break;
        patch.note(up);
    }
    const auto top = patch.tops.constFind(child->getItemID());
    if (!child->getParentItem() && top != patch.tops.constEnd()) {
        patch.topRows.insert(top.value(), child);
        return;
    }
    // Rows that do not mirror the records above them: the top-level
    // record is found by its content.
    for (int i = 0; i < m_elementList.size(); ++i) {
        const QVector<int> place = layerrecords::placeBelow(m_elementList.at(i), child->getItemID());
        if (!place.isEmpty()) {
            layerrecords::replaceAt(m_elementList[i], place, child->elementData());
            return;
        }
    }
}

void LayerCtrlFrame::refreshChangedRows(const RecordPatch& patch)
{
    closeWarn();
    QList<LayerCtrlFrameItem*> tops;
    QSet<const LayerCtrlFrameItem*> topsSeen;
    // Own results first: a top-level row's warning reads those of its rows.
    for (LayerCtrlFrameItem* row : patch.changed) {
        row->resetLayerItem();
        row->updateOwnWarn();
        if (row->getParentItem()) {
            row->setWarnState(false);
            row->setWarnCutTypeList({});
            row->setWarnSize(QRectF());
            row->placeWhenInView();
        }
        LayerCtrlFrameItem* top = row->getTopParentLayerItem();
        if (!topsSeen.contains(top) && m_layerItems.contains(top->getItemID())) {
            topsSeen.insert(top);
            tops.append(top);
        }
    }
    for (LayerCtrlFrameItem* top : qAsConst(tops)) {
        applyWarnState(top);
        top->placeWhenInView();
    }
}

void LayerCtrlFrame::updateColourRows(const RecordPatch& patch)
{
    // The page as a plan made from the layer rows would place it: the
    // top-level rows by ascending id, the attach leaves of each.
    QVector<const STRUCT_ELEMENT_DATA*> listed;
    QVector<ColourGroupPlace> groups;
    QHash<QString, int> groupOf;
    QVector<const STRUCT_ELEMENT_DATA*> leaves;
    QVector<const STRUCT_ELEMENT_DATA*> inner;
    for (auto it = m_layerItems.constBegin(); it != m_layerItems.constEnd(); ++it) {
        const LayerCtrlFrameItem* row = it.value();
        if (row->getItemLevel() != 0 || isEmptyText(row->elementData()))
            continue;
        leaves.clear();
        attachLeaves(row->elementData(), leaves);
        for (const STRUCT_ELEMENT_DATA* leaf : qAsConst(leaves)) {
            if (!isColourEligible(*leaf))
                continue;
            inner.clear();
            attachLeaves(*leaf, inner);
            for (const STRUCT_ELEMENT_DATA* member : qAsConst(inner)) {
                if (!isColourListed(*member))
                    continue;
                const int at = listed.size();
                listed.append(member);
                const QString colour = colourKey(*member);
                const auto found = groupOf.constFind(colour);
                if (found == groupOf.constEnd()) {
                    groupOf.insert(colour, groups.size());
                    ColourGroupPlace group;
                    group.colour = colour;
                    group.arrival = group.byIndex = group.page = {at};
                    groups.append(group);
                    continue;
                }
                ColourGroupPlace& group = groups[found.value()];
                // Where the last of the group's members by index stands.
                group.page.insert(group.page.indexOf(group.byIndex.last()), at);
                const int index = member->index;
                group.byIndex.insert(
                    std::upper_bound(group.byIndex.begin(), group.byIndex.end(), index,
                                     [&listed](int value, int m) { return value < listed.at(m)->index; }),
                    at);
                group.arrival.append(at);
            }
        }
    }

    // The rows there are: headers by colour, members by id, in page order.
    QHash<QString, LayerCtrlFrameItem*> headers;
    QHash<QString, QList<LayerCtrlFrameItem*>> members;
    QHash<const LayerCtrlFrameItem*, LayerCtrlFrameItem*> headerOfMember;
    const QList<LayerCtrlFrameItem*> current = pageRows(1);
    for (LayerCtrlFrameItem* row : current) {
        if (!row->isReusable())
            continue;
        if (row->getParentItem() || !row->getItemID().isEmpty()) {
            members[row->getItemID()].append(row);
            headerOfMember.insert(row, row->getParentItem());
        } else if (!headers.contains(row->getItemName())) {
            headers.insert(row->getItemName(), row);
        }
    }

    m_foldsChanged = false;
    QList<LayerCtrlFrameItem*> page;
    page.reserve(current.size());
    QMap<QString, QList<LayerCtrlFrameItem*>> items;
    QSet<LayerCtrlFrameItem*> kept;
    QList<LayerCtrlFrameItem*> setUp;
    for (const ColourGroupPlace& group : qAsConst(groups)) {
        LayerCtrlFrameItem* header = headers.take(group.colour);
        if (!header) {
            PlannedRow planned;
            planned.kind = PlannedRow::Header;
            planned.colour = group.colour;
            header = makeColourRow(planned);
            header->setFixedWidth(m_colourRowWidth);
            setUpColourHeader(header, group.colour, false);
            setUp.append(header);
        }
        kept.insert(header);
        // The member rows, each given to its element (a changed one or one
        // of another colour before set up anew).
        QHash<int, LayerCtrlFrameItem*> rowOf;
        for (int at : group.arrival) {
            const STRUCT_ELEMENT_DATA& leaf = *listed.at(at);
            const QString id = attr(leaf, "id");
            LayerCtrlFrameItem* row = nullptr;
            auto found = members.find(id);
            if (found != members.end() && !found.value().isEmpty())
                row = found.value().takeFirst();
            const bool reused = row != nullptr;
            if (!row) {
                PlannedRow planned;
                planned.kind = PlannedRow::Member;
                planned.id = id;
                row = makeColourRow(planned);
            }
            if (!reused || headerOfMember.value(row) != header || patch.ids.contains(id)) {
                row->setFixedWidth(m_colourRowWidth);
                setUpColourMember(row, header, leaf, reused);
                setUp.append(row);
            }
            kept.insert(row);
            rowOf.insert(at, row);
        }
        QList<LayerCtrlFrameItem*> children;
        for (int at : group.arrival)
            children.append(rowOf.value(at));
        if (header->getChildNodes() != children)
            header->setChildNodes(children);
        QList<LayerCtrlFrameItem*> listedRows{header};
        for (int at : group.byIndex)
            listedRows.append(rowOf.value(at));
        items.insert(group.colour, listedRows);
        page.append(header);
        for (int at : group.page)
            page.append(rowOf.value(at));
    }
    m_colorItems = items;
    syncLayout(m_colorLayout, page);
    for (LayerCtrlFrameItem* row : current)
        if (!kept.contains(row))
            releaseRow(row);
    for (LayerCtrlFrameItem* row : qAsConst(setUp))
        row->resetLayerItem();
    if (m_foldsChanged)
        m_colourView->place();
}
