// The layer panel kept in step with changed elements without rebuilding its
// pages: the document reports the records of the elements it changed, the
// panel puts each into its row and into the copies the rows above it (and
// the top-level record list) hold of it, brings the colour page in line in
// place and refreshes only the rows that changed, with the warnings of
// their top-level rows.
//
// The colour page after a change stands as a plan made from the layer rows
// would place it (LayerCtrlFrame::planColourItem): the top-level rows by
// ascending id, the attach leaves of each in order, each colour group where
// its first leaf comes. Within a group, a leaf whose element index is at
// least that of every leaf before it (one that becomes the group's last by
// index) is placed right above the one that was; any other right above the
// group's last by index: the page lists the second kind as they came, then
// the first kind from the last one that came to the first. The colour index
// keeps the leaves in that order with their colours, so that a change of
// some leaves' colours moves only their rows and the groups they leave and
// join.

#include "LayerCtrlFrame.h"
#include "LayerPagePlan.h"
#include "LayerPageView.h"
#include "LayerRecords.h"

#include "JxFlowLayout.h"
#include "SVGElement/SVGElement.h"
#include "TurnQueue.h"
#include "DorvikLog.h"

#include <QDebug>

#include <algorithm>
#include <exception>

namespace {

using layerrecords::attr;
using layerrecords::colourKey;
using layerrecords::isEmptyText;

bool descendsByAttach(const STRUCT_ELEMENT_DATA& r)
{
    return r.nodeType == SVGNode::G || r.nodeType == SVGNode::Distort
           || (r.nodeType == SVGNode::Merge && r.mergeType == MERGE_ATTACH);
}

// The leaves getElementDataByAttach lists for `data`, in its order, as
// places in the records (nothing is copied).
void attachLeaves(const STRUCT_ELEMENT_DATA& data, QVector<const STRUCT_ELEMENT_DATA*>& out)
{
    if (!descendsByAttach(data) && data.nodeType != SVGNode::Svg) {
        out.append(&data);
        return;
    }
    for (const STRUCT_ELEMENT_DATA& child : data.children) {
        if (descendsByAttach(child))
            attachLeaves(child, out);
        else
            out.append(&child);
    }
}

bool sameContext(const LayerCtrlFrame::CutTypeContext& a, const LayerCtrlFrame::CutTypeContext& b)
{
    return a.specialToolWithoutRipple == b.specialToolWithoutRipple && a.rippleFills == b.rippleFills;
}

}  // namespace

struct LayerCtrlFrame::RecordPatch {
    // Rows whose records changed, in the order first reached.
    QList<LayerCtrlFrameItem*> changed;
    QSet<const LayerCtrlFrameItem*> reached;
    // The rows given a record of the report (or a record below theirs).
    QList<LayerCtrlFrameItem*> holders;
    // A reported record held children (a group's, a merge's record).
    bool containers = false;
    // The records the rows given a record of the report held before (their
    // checks are made again only where what they read changed), and the
    // rows above them whose checks read their members (attach and flatten
    // merges).
    QHash<const LayerCtrlFrameItem*, STRUCT_ELEMENT_DATA> before;
    QSet<const LayerCtrlFrameItem*> checkAgain;
    // Ids of the records changed (the elements' and those above them).
    QSet<QString> ids;
    // The places of the top-level records by id (made on first use).
    QHash<QString, int> tops;

    void note(LayerCtrlFrameItem* row)
    {
        if (reached.contains(row))
            return;
        reached.insert(row);
        changed.append(row);
        ids.insert(row->getItemID());
    }
};

void LayerCtrlFrame::updateElementData(QVector<STRUCT_ELEMENT_DATA> elements)
{
    completeShownPages();
    const CutTypeContext before = cutTypeContext();
    RecordPatch patch;
    for (const STRUCT_ELEMENT_DATA& record : qAsConst(elements))
        patchRecord(record, patch);
    carryRecordsUp(patch);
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
        colourPageChanged();
    } else {
        failed = !colourRowsMade([&] {
            if (!updateColourRowsInPlace(patch))
                updateColourRows(patch);
        });
    }
    if (!failed)
        everyRow ? resetLayerItem() : refreshChangedRows(patch);
    afterFirstSlice();
}

void LayerCtrlFrame::patchRecord(const STRUCT_ELEMENT_DATA& record, RecordPatch& patch)
{
    const QString id = attr(record, "id");
    patch.containers = patch.containers || !record.children.isEmpty();
    LayerCtrlFrameItem* row = m_layerItems.value(id);
    LayerCtrlFrameItem* holder = nullptr;
    if (row && row->getItemID() == id) {
        if (!patch.before.contains(row))
            patch.before.insert(row, row->elementData());
        row->updateElementData(record);
        holder = row;
    }
    if (LayerCtrlFrameItem* companion = m_layerItems.value(id + QStringLiteral("_child"))) {
        STRUCT_ELEMENT_DATA flattened = record;
        flattened.mergeType = MERGE_FLATTEN;
        companion->updateElementData(flattened);
        patch.note(companion);
    }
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
                if (above && above->getItemID() == way.at(i) && above->replaceRecordBelow(record)) {
                    holder = above;
                    patch.checkAgain.insert(above);
                }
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
    patch.holders.append(holder);
}

void LayerCtrlFrame::carryRecordsUp(RecordPatch& patch)
{
    // The deepest rows first: each row above takes the record of each row
    // below it once all of those are patched, so that a group of many
    // changed shapes copies its list of records once.
    QMap<int, QList<LayerCtrlFrameItem*>> byLevel;
    QSet<const LayerCtrlFrameItem*> queued;
    for (LayerCtrlFrameItem* row : qAsConst(patch.holders))
        if (!queued.contains(row)) {
            queued.insert(row);
            byLevel[row->getItemLevel()].append(row);
        }
    QHash<const LayerCtrlFrameItem*, QHash<QString, int>> places;
    QList<LayerCtrlFrameItem*> tops;
    while (!byLevel.isEmpty()) {
        const int level = byLevel.lastKey();
        const QList<LayerCtrlFrameItem*> rows = byLevel.take(level);
        for (LayerCtrlFrameItem* row : rows) {
            LayerCtrlFrameItem* up = row->getParentItem();
            if (!up) {
                tops.append(row);
                continue;
            }
            if (!up->replaceChildRecord(row->elementData(), &places[up])) {
                // A row that does not mirror the records above it: the
                // top-level record is found by its content.
                for (int i = 0; i < m_elementList.size(); ++i) {
                    const QVector<int> place = layerrecords::placeBelow(m_elementList.at(i), row->getItemID());
                    if (!place.isEmpty()) {
                        layerrecords::replaceAt(m_elementList[i], place, row->elementData());
                        break;
                    }
                }
                continue;
            }
            patch.note(up);
            if (layerrecords::isMerge(up->elementData(), MERGE_ATTACH)
                || layerrecords::isMerge(up->elementData(), MERGE_FLATTEN))
                patch.checkAgain.insert(up);
            if (!queued.contains(up)) {
                queued.insert(up);
                byLevel[up->getItemLevel() < level ? up->getItemLevel() : level - 1].append(up);
            }
        }
    }
    if (tops.isEmpty())
        return;
    if (patch.tops.isEmpty())
        for (int i = m_elementList.size() - 1; i >= 0; --i)
            patch.tops.insert(attr(m_elementList.at(i), "id"), i);
    for (LayerCtrlFrameItem* top : qAsConst(tops)) {
        const auto at = patch.tops.constFind(top->getItemID());
        if (at != patch.tops.constEnd())
            m_elementList[at.value()] = top->elementData();
    }
}

bool LayerCtrlFrame::checkedAlike(const STRUCT_ELEMENT_DATA& a, const STRUCT_ELEMENT_DATA& b) const
{
    const QLatin1String ctype("ctype");
    const QLatin1String visibility("visibility");
    if (a.nodeType != b.nodeType || a.mergeType != b.mergeType || a.rotate != b.rotate || a.center != b.center
        || a.rect != b.rect || a.attrs.view(ctype) != b.attrs.view(ctype)
        || a.attrs.view(visibility) != b.attrs.view(visibility) || !a.children.isEmpty() || !b.children.isEmpty()
        || a.path != b.path)
        return false;
    // The fill counts for a base cut of a ripple's colour alone.
    if (a.attrs.view(ctype) != QLatin1String("_ct_jc"))
        return true;
    const QSet<QString>& ripples = cutTypeContext().rippleFills;
    const QLatin1String fill("fill");
    return ripples.contains(a.attrs.view(fill).toString().toCaseFolded())
           == ripples.contains(b.attrs.view(fill).toString().toCaseFolded());
}

void LayerCtrlFrame::refreshChangedRows(const RecordPatch& patch)
{
    closeWarn();
    QList<LayerCtrlFrameItem*> tops;
    QSet<const LayerCtrlFrameItem*> topsSeen;
    // Own results first: a top-level row's warning reads those of its rows.
    for (LayerCtrlFrameItem* row : patch.changed) {
        row->resetLayerItem();
        // A row whose checks read what they read before keeps their
        // results; so does one whose members changed but not what its own
        // checks read (a group's own outline and cut type).
        const auto old = patch.before.constFind(row);
        bool check = patch.checkAgain.contains(row) || old != patch.before.constEnd();
        if (old != patch.before.constEnd() && checkedAlike(old.value(), row->elementData())) {
            row->keepCompliance(old.value());
            check = false;
        }
        bool warningChanges = false;
        if (check) {
            const STRUCT_ELEMENT_DATA& was = old != patch.before.constEnd() ? old.value() : row->elementData();
            const bool cutType = was.cutTypeCompliant;
            const QString size = was.sizeCompliance;
            row->updateOwnWarn();
            const STRUCT_ELEMENT_DATA& now = row->elementData();
            // A failing row's cut type or box shows in the warning too.
            warningChanges = cutType != now.cutTypeCompliant || size != now.sizeCompliance || !now.cutTypeCompliant
                             || !now.sizeCompliance.isEmpty();
        }
        if (row->getParentItem()) {
            row->setWarnState(false);
            row->setWarnCutTypeList({});
            row->setWarnSize(QRectF());
            row->placeWhenInView();
        }
        // The warning of its top-level row is made again where the row's
        // results, or what the warning shows of them, may have changed.
        LayerCtrlFrameItem* top = row->getTopParentLayerItem();
        if (warningChanges && !topsSeen.contains(top) && m_layerItems.contains(top->getItemID())) {
            topsSeen.insert(top);
            tops.append(top);
        }
    }
    for (LayerCtrlFrameItem* top : qAsConst(tops)) {
        applyWarnState(top);
        top->placeWhenInView();
    }
}

// ---- The colour page --------------------------------------------------------------------------

std::unique_ptr<ColourPageIndex> LayerCtrlFrame::listColourLeaves() const
{
    auto index = std::make_unique<ColourPageIndex>();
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
                const int rank = index->leaves.size();
                ColourPageIndex::Leaf listed;
                listed.id = attr(*member, "id");
                listed.colour = colourKey(*member);
                listed.index = member->index;
                index->rankOf.insert(listed.id, rank);
                ColourPageIndex::Group& group = index->groups[listed.colour];
                if (group.ranks.isEmpty())
                    index->order.insert(rank, listed.colour);
                group.ranks.append(rank);
                index->leaves.append(listed);
            }
        }
    }
    for (ColourPageIndex::Group& group : index->groups)
        index->place(group, nullptr);
    return index;
}

void LayerCtrlFrame::indexColourPage()
{
    // A page waiting for its order takes it from the index it replaces.
    arrangeColourPage();
    if (m_colourLater != ColourSource::None || m_colourPlan) {
        m_colourIndex.reset();
        return;
    }
    // The leaves in their order, their rows found on the page as it stands;
    // a page that does not list them all is planned anew at its next change.
    std::unique_ptr<ColourPageIndex> index = listColourLeaves();
    if (index->groups.size() != m_colorItems.size()) {
        m_colourIndex.reset();
        return;
    }
    for (auto it = index->groups.begin(); it != index->groups.end(); ++it) {
        const QList<LayerCtrlFrameItem*> rows = m_colorItems.value(it.key());
        if (rows.size() != it.value().ranks.size() + 1) {
            m_colourIndex.reset();
            return;
        }
        it.value().header = rows.first();
        QHash<QString, QList<LayerCtrlFrameItem*>> byId;
        for (int i = 1; i < rows.size(); ++i)
            byId[rows.at(i)->getItemID()].append(rows.at(i));
        for (int rank : qAsConst(it.value().ranks)) {
            QList<LayerCtrlFrameItem*>& found = byId[index->leaves.at(rank).id];
            if (found.isEmpty()) {
                m_colourIndex.reset();
                return;
            }
            index->leaves[rank].row = found.takeFirst();
        }
    }
    // A page that stands as the index places it (a page built from the
    // layer rows, or one whose groups keep their document order) needs no
    // listing of every group at its first change.
    index->inOrder = colourPageInOrder(*index);
    index->version = m_colourPageVersion;
    m_colourIndex = std::move(index);
}

bool LayerCtrlFrame::colourPageInOrder(ColourPageIndex& index) const
{
    const QList<LayerCtrlFrameItem*> shown = pageRows(1);
    int at = 0;
    for (const QString& colour : qAsConst(index.order)) {
        ColourPageIndex::Group& group = index.groups[colour];
        QVector<int> byIndex;
        index.place(group, &byIndex);
        const QList<LayerCtrlFrameItem*> listed = m_colorItems.value(colour);
        if (listed.size() != byIndex.size() + 1 || listed.first() != group.header)
            return false;
        for (int i = 0; i < byIndex.size(); ++i)
            if (listed.at(i + 1) != index.leaves.at(byIndex.at(i)).row)
                return false;
        QList<LayerCtrlFrameItem*> children;
        for (int rank : qAsConst(group.ranks))
            children.append(index.leaves.at(rank).row);
        if (group.header->getChildNodes() != children)
            return false;
        if (at >= shown.size() || shown.at(at++) != group.header)
            return false;
        for (int rank : qAsConst(group.page))
            if (at >= shown.size() || shown.at(at++) != index.leaves.at(rank).row)
                return false;
    }
    return at == shown.size();
}

void LayerCtrlFrame::scheduleColourIndex()
{
    // A turn of the GUI's turn queue of its own, whatever runs the panel's
    // building turns: it changes nothing the page shows.
    Jxen::TurnQueue::gui().queue(this, [this]() {
        if (!m_colourIndex || m_colourIndex->version != m_colourPageVersion)
            indexColourPage();
    });
}

bool LayerCtrlFrame::wouldBeListed(const LayerCtrlFrameItem* row) const
{
    const STRUCT_ELEMENT_DATA& record = row->elementData();
    if (row->isFlatCompanion() || descendsByAttach(record))
        return false;
    for (const LayerCtrlFrameItem* up = row; up; up = up->getParentItem()) {
        // A nested svg root opens what it holds: not followed here.
        if (up->elementData().nodeType == SVGNode::Svg)
            return true;
        if (up != row && !descendsByAttach(up->elementData()))
            return false;
    }
    return isColourEligible(record) && isColourListed(record);
}

bool LayerCtrlFrame::updateColourRowsInPlace(const RecordPatch& patch)
{
    if (!m_colourIndex || m_colourIndex->version != m_colourPageVersion || patch.containers)
        return false;
    ColourPageIndex& index = *m_colourIndex;
    // The listed leaves that changed, and the groups they leave and join.
    QList<int> changed;
    QHash<int, const LayerCtrlFrameItem*> layerRowOf;
    QSet<QString> groupsChanged;
    for (LayerCtrlFrameItem* row : patch.changed) {
        const auto rank = index.rankOf.constFind(row->getItemID());
        if (rank == index.rankOf.constEnd()) {
            // An element that comes onto the page: planned anew.
            if (wouldBeListed(row))
                return false;
            continue;
        }
        const STRUCT_ELEMENT_DATA& record = row->elementData();
        const ColourPageIndex::Leaf& leaf = index.leaves.at(rank.value());
        // One that leaves it, or whose row is not the one listed.
        if (!isColourEligible(record) || !isColourListed(record) || !leaf.row || record.nodeType == SVGNode::Svg)
            return false;
        if (layerRowOf.contains(rank.value()))
            continue;
        changed.append(rank.value());
        layerRowOf.insert(rank.value(), row);
        const QString colour = colourKey(record);
        if (colour != leaf.colour || record.index != leaf.index) {
            groupsChanged.insert(leaf.colour);
            groupsChanged.insert(colour);
        }
    }
    if (changed.isEmpty() && index.inOrder)
        return true;

    // The leaves take their colours; their groups their members and places.
    QHash<QString, int> firstBefore;
    for (const QString& colour : qAsConst(groupsChanged)) {
        const auto group = index.groups.constFind(colour);
        firstBefore.insert(colour, group == index.groups.constEnd() ? -1 : group->ranks.first());
    }
    for (int rank : qAsConst(changed)) {
        ColourPageIndex::Leaf& leaf = index.leaves[rank];
        const STRUCT_ELEMENT_DATA& record = layerRowOf.value(rank)->elementData();
        const QString colour = colourKey(record);
        leaf.index = record.index;
        if (colour == leaf.colour)
            continue;
        QVector<int>& from = index.groups[leaf.colour].ranks;
        from.erase(std::lower_bound(from.begin(), from.end(), rank));
        QVector<int>& to = index.groups[colour].ranks;
        to.insert(std::lower_bound(to.begin(), to.end(), rank), rank);
        leaf.colour = colour;
    }
    m_foldsChanged = false;
    QList<LayerCtrlFrameItem*> setUp;
    // Where the groups stood first, where they stand then (a group's new
    // place may be where another stood).
    for (const QString& colour : qAsConst(groupsChanged)) {
        const int first = firstBefore.value(colour);
        if (first >= 0)
            index.order.remove(first);
    }
    for (const QString& colour : qAsConst(groupsChanged)) {
        auto group = index.groups.find(colour);
        if (group->ranks.isEmpty()) {
            spareColourHeader(group->header);
            m_colorItems.remove(colour);
            index.groups.erase(group);
        }
    }
    for (const QString& colour : qAsConst(groupsChanged)) {
        auto group = index.groups.find(colour);
        if (group == index.groups.end())
            continue;
        if (!group->header) {
            group->header = colourHeader(colour);
            setUp.append(group->header);
        }
        index.order.insert(group->ranks.first(), colour);
    }
    // Groups whose members or places changed (every group, on the page's
    // first change since it was built) are listed again.
    const auto list = [&](const QString& colour, ColourPageIndex::Group& group) {
        QVector<int> byIndex;
        index.place(group, &byIndex);
        QList<LayerCtrlFrameItem*> rows{group.header};
        for (int rank : qAsConst(byIndex))
            rows.append(index.leaves.at(rank).row);
        m_colorItems.insert(colour, rows);
        QList<LayerCtrlFrameItem*> children;
        for (int rank : qAsConst(group.ranks))
            children.append(index.leaves.at(rank).row);
        if (group.header->getChildNodes() != children)
            group.header->setChildNodes(children);
    };
    if (!index.inOrder) {
        for (auto it = index.groups.begin(); it != index.groups.end(); ++it)
            list(it.key(), it.value());
    } else {
        for (const QString& colour : qAsConst(groupsChanged)) {
            auto group = index.groups.find(colour);
            if (group != index.groups.end())
                list(colour, group.value());
        }
    }
    for (int rank : qAsConst(changed)) {
        const ColourPageIndex::Leaf& leaf = index.leaves.at(rank);
        LayerCtrlFrameItem* header = index.groups.value(leaf.colour).header;
        leaf.row->setFixedWidth(m_colourRowWidth);
        setUpColourMember(leaf.row, header, layerRowOf.value(rank)->elementData(), true);
        setUp.append(leaf.row);
    }
    if (!groupsChanged.isEmpty() || !index.inOrder) {
        arrangeColourPageLater(setUp, m_foldsChanged);
        colourPageChanged();
        index.version = m_colourPageVersion;
        index.inOrder = true;
        return true;
    }
    for (LayerCtrlFrameItem* row : qAsConst(setUp))
        row->resetLayerItem();
    if (m_foldsChanged)
        m_colourView->place();
    return true;
}

void LayerCtrlFrame::updateColourRows(const RecordPatch& patch)
{
    // The page as a plan made from the layer rows would place it.
    std::unique_ptr<ColourPageIndex> index = listColourLeaves();

    // The rows there are: headers by colour, members by id.
    QHash<QString, LayerCtrlFrameItem*> headers;
    QHash<QString, QList<LayerCtrlFrameItem*>> members;
    const QList<LayerCtrlFrameItem*> current = pageRows(1);
    for (LayerCtrlFrameItem* row : current) {
        if (!row->isReusable())
            continue;
        if (row->getParentItem() || !row->getItemID().isEmpty())
            members[row->getItemID()].append(row);
        else if (!headers.contains(row->getItemName()))
            headers.insert(row->getItemName(), row);
    }

    m_foldsChanged = false;
    QMap<QString, QList<LayerCtrlFrameItem*>> items;
    QSet<LayerCtrlFrameItem*> kept;
    QList<LayerCtrlFrameItem*> setUp;
    for (const QString& colour : qAsConst(index->order)) {
        ColourPageIndex::Group& group = index->groups[colour];
        group.header = headers.take(colour);
        if (!group.header) {
            group.header = colourHeader(colour);
            setUp.append(group.header);
        }
        kept.insert(group.header);
        // The member rows, each given to its element (a changed one or one
        // of another colour before set up anew).
        QList<LayerCtrlFrameItem*> children;
        for (int rank : qAsConst(group.ranks)) {
            ColourPageIndex::Leaf& leaf = index->leaves[rank];
            LayerCtrlFrameItem* row = nullptr;
            auto found = members.find(leaf.id);
            if (found != members.end() && !found.value().isEmpty())
                row = found.value().takeFirst();
            const bool reused = row != nullptr;
            if (!row) {
                PlannedRow planned;
                planned.kind = PlannedRow::Member;
                planned.id = leaf.id;
                row = makeColourRow(planned);
            }
            if (!reused || row->getParentItem() != group.header || patch.ids.contains(leaf.id)) {
                // The record of the leaf, from the row of its element or from
                // the records above it.
                const LayerCtrlFrameItem* own = m_layerItems.value(leaf.id);
                STRUCT_ELEMENT_DATA record;
                if (own && own->getItemID() == leaf.id) {
                    record = own->elementData();
                } else {
                    for (const STRUCT_ELEMENT_DATA& top : qAsConst(m_elementList)) {
                        const QVector<int> place = layerrecords::placeBelow(top, leaf.id);
                        if (place.isEmpty())
                            continue;
                        const STRUCT_ELEMENT_DATA* at = &top;
                        for (int i : place)
                            at = &at->children.at(i);
                        record = *at;
                        break;
                    }
                }
                row->setFixedWidth(m_colourRowWidth);
                setUpColourMember(row, group.header, record, reused);
                setUp.append(row);
            }
            kept.insert(row);
            leaf.row = row;
            children.append(row);
        }
        if (group.header->getChildNodes() != children)
            group.header->setChildNodes(children);
        QVector<int> byIndex;
        index->place(group, &byIndex);
        QList<LayerCtrlFrameItem*> listed{group.header};
        for (int rank : qAsConst(byIndex))
            listed.append(index->leaves.at(rank).row);
        items.insert(colour, listed);
    }
    m_colorItems = items;
    for (LayerCtrlFrameItem* row : current) {
        if (kept.contains(row))
            continue;
        if (!row->getParentItem() && row->getItemID().isEmpty())
            spareColourHeader(row);
        else
            releaseRow(row);
    }
    m_colourIndex = std::move(index);
    arrangeColourPageLater(setUp, m_foldsChanged);
    colourPageChanged();
    m_colourIndex->version = m_colourPageVersion;
    m_colourIndex->inOrder = true;
}

void LayerCtrlFrame::arrangeColourPageLater(const QList<LayerCtrlFrameItem*>& setUp, bool foldsChanged)
{
    // The order is the colour index's as it stands when the rows are
    // placed: a later change before then leaves its own, and the rows
    // still to be refreshed are kept.
    for (LayerCtrlFrameItem* row : setUp)
        m_colourRowsToRefresh.append(row);
    m_colourFoldsChanged = m_colourFoldsChanged || foldsChanged;
    if (m_colourOrderWaits)
        return;
    m_colourOrderWaits = true;
    defer(DeferredStep::Turn, 0, [this] { arrangeColourPage(); });
}

QList<LayerCtrlFrameItem*> LayerCtrlFrame::waitingColourOrder() const
{
    // Headers and members by the rank of each group's first leaf. The index
    // goes only after the page has taken its order (indexColourPage); the
    // page stays as it is without one.
    QList<LayerCtrlFrameItem*> page;
    if (!m_colourIndex) {
        for (int i = 0; i < m_colorLayout->count(); ++i)
            page.append(static_cast<LayerCtrlFrameItem*>(m_colorLayout->itemAt(i)->widget()));
        return page;
    }
    const ColourPageIndex& index = *m_colourIndex;
    page.reserve(index.leaves.size() + index.groups.size());
    for (const QString& colour : index.order) {
        const auto group = index.groups.constFind(colour);
        page.append(group->header);
        for (int rank : group->page)
            page.append(index.leaves.at(rank).row);
    }
    return page;
}

void LayerCtrlFrame::arrangeColourPage()
{
    if (!m_colourOrderWaits)
        return;
    const QList<LayerCtrlFrameItem*> rows = waitingColourOrder();
    m_colourOrderWaits = false;
    const QList<QPointer<LayerCtrlFrameItem>> refresh = std::move(m_colourRowsToRefresh);
    m_colourRowsToRefresh.clear();
    const bool folds = m_colourFoldsChanged;
    m_colourFoldsChanged = false;
    // The page's version stays: placing the rows changes nothing it lists.
    const int version = m_colourPageVersion;
    syncLayout(m_colorLayout, rows);
    m_colourPageVersion = version;
    for (const QPointer<LayerCtrlFrameItem>& row : refresh)
        if (row)
            row->resetLayerItem();
    if (folds)
        m_colourView->place();
}
