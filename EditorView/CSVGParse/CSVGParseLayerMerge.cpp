// The boolean and grouping operations on the parse worker: weld, unify,
// subtract, intersect, difference, attach, flatten and merge.
//
// The worker computes on the detached copies the document lent it: leaves,
// outlines, styles and the new result elements (complete, outside any tree).
// The undo records that name elements of the design are made on the GUI
// thread, in one step the worker queues to the document just before its
// result, so they read and change live elements there; the document then
// pushes the filled composite, whose first redo performs the edit.

#include "CSVGParse.h"

#include "BuiltElement.h"

#include "SVGBooleanOps.h"
#include "SVGCutStyle.h"
#include "SVGDocument/SVGDocument.h"
#include "SVGDocument/SVGDocumentEditCommon.h"
#include "SVGDocument/SVGDocumentHost.h"
#include "SVGElement/SVGElementShape.h"
#include "SVGElementMerge.h"
#include "SVGGlobal.h"
#include "Undo/SVGElementUndoCommand.h"
#include "DorvikLog.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonObject>
#include <QThread>

#include <algorithm>
#include <memory>
#include <unordered_set>
#include <vector>

namespace {

CSVGElementShape* asShape(CSVGElement* e)
{
    return e && e->IsShape() ? static_cast<CSVGElementShape*>(e) : nullptr;
}

bool hiddenText(const std::wstring& v)
{
    return v == L"hidden" || v == L"none";
}

// Weld: a leaf takes part when its "visibility" is "visible" or empty.
bool weldVisible(CSVGElement* e)
{
    const std::wstring v = e->getAttribute(L"visibility");
    return v == L"visible" || v.empty();
}

// Every other kind: a leaf takes part unless it is "hidden" or "none".
bool shown(CSVGElement* e)
{
    return !hiddenText(e->getAttribute(L"visibility"));
}

// Where the result of a layer operation goes: into `parent`, right below
// `before` (on top of the parent's children when there is none).
struct Place {
    CSVGElement* parent = nullptr;
    CSVGElement* before = nullptr;
};

// The place of `element` among its siblings once the elements of `leaving`
// have left: in its parent (the nearest ancestor that stays, when its
// parent leaves too), right below the first sibling above it that stays.
// With `outOfDistortion` a distortion group is left as well: what goes there
// is drawn as distorted already and would be distorted twice inside it.
Place placeOf(CSVGElement* element, const std::unordered_set<const CSVGElement*>& leaving, bool outOfDistortion)
{
    CSVGElement* at = element;
    auto stays = [&](CSVGElement* parent) {
        return !leaving.count(parent) && !(outOfDistortion && parent->getNodeType() == SVGNode::Distort);
    };
    while (at && at->getParentNode() && at->getParentNode()->getParentNode() && !stays(at->getParentNode()))
        at = at->getParentNode();
    Place place;
    if (!at)
        return place;
    place.parent = at->getParentNode();
    for (CSVGElement* next = at->getNextSibling(); next; next = next->getNextSibling())
        if (!leaving.count(next)) {
            place.before = next;
            break;
        }
    return place;
}

// The groups that the elements leaving empty (a group without children is
// taken out of the design), the innermost first, but for those in `keep`:
// each one's removal is recorded, so that an undo puts the group back with
// its shapes in it.
std::vector<CSVGElement*> emptiedGroups(const std::vector<CSVGElement*>& elements,
                                        const std::unordered_set<const CSVGElement*>& keep)
{
    std::unordered_set<const CSVGElement*> leaving(elements.begin(), elements.end());
    std::vector<CSVGElement*> emptied;
    std::vector<CSVGElement*> candidates;
    for (CSVGElement* e : elements)
        if (e && e->getParentNode())
            candidates.push_back(e->getParentNode());
    while (!candidates.empty()) {
        CSVGElement* group = candidates.back();
        candidates.pop_back();
        if (!group || keep.count(group) || !group->getParentNode() || !svgedit::isGroupLike(group)
            || leaving.count(group) || group->getChildCount() == 0)
            continue;
        const std::vector<CSVGElement*>& children = group->childList();
        if (!std::all_of(children.begin(), children.end(), [&](CSVGElement* c) { return leaving.count(c) > 0; }))
            continue;
        leaving.insert(group);
        emptied.push_back(group);
        candidates.push_back(group->getParentNode());
    }
    return emptied;
}

// The element of `elements` that is drawn last (the highest in the drawing
// order), or null for none.
CSVGElement* highestOf(CSVGDocument* doc, const std::vector<CSVGElement*>& elements);

// A layer operation's new element takes the place of the highest of its
// elements (see placeOf): it stays in the group its shapes are in, with what
// lay above them still above it and what lay below or between them below
// it. No parent when none of them is in the tree (with `orOnTop` the root's
// top then). `emptied` are the other groups the elements leave empty, whose
// removal is recorded after they have left; `receiverEmptied` tells that
// they are all the children of the group the new element goes into, which
// must take the new element before they leave it.
struct Placement {
    Place place;
    std::vector<CSVGElement*> emptied;
    bool receiverEmptied = false;
};

Placement placementOf(CSVGDocument* doc, const std::vector<CSVGElement*>& elements, bool outOfDistortion, bool orOnTop)
{
    Placement p;
    const std::unordered_set<const CSVGElement*> leaving(elements.begin(), elements.end());
    p.place = placeOf(highestOf(doc, elements), leaving, outOfDistortion);
    if (!p.place.parent && orOnTop)
        p.place = {doc->GetRootSVGElement(), nullptr};
    std::unordered_set<const CSVGElement*> receivers;
    for (CSVGElement* e = p.place.parent; e; e = e->getParentNode())
        receivers.insert(e);
    p.emptied = emptiedGroups(elements, receivers);
    if (CSVGElement* receiver = p.place.parent) {
        const std::vector<CSVGElement*>& children = receiver->childList();
        p.receiverEmptied =
            receiver != doc->GetRootSVGElement() && !children.empty()
            && std::all_of(children.begin(), children.end(), [&](CSVGElement* c) { return leaving.count(c) > 0; });
    }
    return p;
}

void recordEmptied(CSVGDocument* doc, UndoCommandComposite* composite, const Placement& p)
{
    for (CSVGElement* group : p.emptied)
        composite->PushBack(new UndoCommandDelete(doc, group));
}

// The elements in the reverse of the drawing order (the topmost first). An
// undo puts deleted elements back in the order they were deleted, each next
// to the neighbours it had: deleted from the top down, they come back in
// their places, whatever order they were selected in.
std::vector<CSVGElement*> topDown(CSVGDocument* doc, const std::vector<CSVGElement*>& elements)
{
    const std::unordered_set<const CSVGElement*> wanted(elements.begin(), elements.end());
    std::vector<CSVGElement*> all;
    if (CSVGElement* root = doc->GetRootSVGElement())
        root->GetAllElementFlat(all, false);
    std::vector<CSVGElement*> ordered;
    std::unordered_set<const CSVGElement*> found;
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (wanted.count(*it) && found.insert(*it).second)
            ordered.push_back(*it);
    for (CSVGElement* e : elements)
        if (!found.count(e))
            ordered.push_back(e);
    return ordered;
}

CSVGElement* highestOf(CSVGDocument* doc, const std::vector<CSVGElement*>& elements)
{
    const std::vector<CSVGElement*> ordered = topDown(doc, elements);
    for (CSVGElement* e : ordered)
        if (e && e->getParentNode())
            return e;
    return nullptr;
}

// The live elements of a selection, those gone meanwhile left out.
std::vector<CSVGElement*> members(const QVector<CSVGElement*>& live)
{
    std::vector<CSVGElement*> out;
    for (CSVGElement* e : live)
        if (e)
            out.push_back(e);
    return out;
}

bool isFlattenGroup(CSVGElement* e)
{
    return e->getNodeType() == SVGNode::Merge && e->getMergeType() == MERGE_FLATTEN;
}

// The leaves of the boolean kinds: groups, distort groups and attach and
// flatten groups open up, every other shape is one leaf.
QList<CSVGElement*> booleanLeaves(const QVector<CSVGElement*>& selection)
{
    QList<CSVGElement*> leaves;
    for (CSVGElement* e : selection) {
        if (!asShape(e))
            continue;
        const unsigned short type = e->getNodeType();
        const bool opens =
            type == SVGNode::G || type == SVGNode::Distort
            || (type == SVGNode::Merge && (e->getMergeType() == MERGE_ATTACH || e->getMergeType() == MERGE_FLATTEN));
        if (opens)
            leaves += e->GetAllChildElement();
        else
            leaves.append(e);
    }
    return leaves;
}

QPainterPath outlineOf(CSVGElement* leaf)
{
    CSVGElementShape* s = asShape(leaf);
    return s ? s->GetPainterPath() : QPainterPath();
}

void copyStyle(CSVGElement* from, CSVGElement* to)
{
    for (const auto& attribute : SVGCutStyle::carried(from, SVGCutStyle::names()))
        to->setAttribute(attribute.first, attribute.second, true);
}

// The result attributes: path and box from the outline, then id and name.
// `withD` writes "d" too; `cutType` is written between the box and the id.
void writeResult(CSVGDocument* doc, CSVGElement* e, const QPainterPath& outline, const QString& name, bool withD,
                 const wchar_t* cutType = nullptr)
{
    auto* shape = static_cast<CSVGElementShape*>(e);
    if (withD)
        e->setAttribute(L"d", global.pathToString(outline), true);
    shape->setPath(outline);
    const QRectF r = outline.boundingRect();
    shape->setCenter(QPointF(r.x() + r.width() * 0.5, r.y() + r.height() * 0.5));
    shape->setRect(r);
    svgedit::writeRectAttributes(e, r);
    if (cutType)
        e->setAttribute(L"ctype", cutType, true);
    e->setAttribute(L"id", doc->GenerateId(e->getTagName()), false);
    e->setAttribute(L"name", name.toStdWString(), false);
}


}  // namespace

bool CSVGParse::takesLent(const QVector<CSVGElement*>& elements, QVector<CSVGElement*>& accepted, const char* what)
{
    DocumentLink::Lease doc(m_link);
    accepted.clear();
    bool refused = false;
    for (CSVGElement* e : elements) {
        if (!e || (doc && doc->parseHandover().isLent(e))) {
            accepted.append(e);
        } else {
            refused = true;
        }
    }
    if (refused)
        qCWarning(lcDorvik) << "CSVGParse:" << what << "refused an element the document did not lend";
    return !refused;
}

QPainterPath CSVGParse::layeredSubtractPaths(const QList<QPainterPath>& paths, const StopCheck& stop)
{
    if (paths.isEmpty())
        return QPainterPath();
    if (paths.size() == 1)
        return paths.first();
    return batchUnionSubtract(paths, 0, paths.size() - 1, stop);
}

QPainterPath CSVGParse::batchUnionSubtract(const QList<QPainterPath>& paths, int lo, int hi, const StopCheck& stop)
{
    if (stop && stop())
        return QPainterPath();
    return CSVGElementMerge::batchUnionSubtract(paths, lo, hi);
}

void CSVGParse::finishMergeRequest(CSVGDocument* doc, UndoCommandComposite* composite)
{
    doc->parseHandover().sendCommand(composite);
    // No pause after the result: the document leaves its busy state as soon
    // as the result is in.
    emit sig_layerMergeResult(composite);
}

void CSVGParse::warnNoResult(CSVGDocument* doc, UndoCommandComposite* composite)
{
    emit sig_showWarnContent(tr("cut_group_noresult"));
    dropComposite(doc, composite);
}

void CSVGParse::slot_layerMerge(QVector<CSVGElement*> vcSelectShapes, UndoCommandComposite* pCompositeAction,
                                MERGE_TYPE mergeType)
{
    {
        DocumentLink::Lease doc(m_link);
        if (!doc || !pCompositeAction)
            return;
        QVector<CSVGElement*> selection;
        takesLent(vcSelectShapes, selection, "merge");
        switch (mergeType) {
        case MERGE_WELD: weld(doc, selection, pCompositeAction); break;
        case MERGE_UNIFY:
        case MERGE_SUBTRACT:
        case MERGE_INTERSECT:
        case MERGE_DIFFERENCE: combine(doc, selection, pCompositeAction, mergeType); break;
        case MERGE_ATTACH: attach(doc, selection, pCompositeAction); break;
        case MERGE_FLATTEN: flatten(doc, selection, pCompositeAction); break;
        case MERGE_MERGE: mergeEach(doc, selection, pCompositeAction); break;
        default: finishMergeRequest(doc.document(), pCompositeAction); break;
        }
    }
    finishBuildingRequest();
}

void CSVGParse::weld(DocumentLink::Lease& lease, const QVector<CSVGElement*>& selection,
                     UndoCommandComposite* composite)
{
    CSVGDocument* doc = lease.document();
    QList<QPainterPath> outlines;
    CSVGElement* styleSource = nullptr;
    QVector<GoodsInfo> goods;
    QVector<QString> topics;
    bool any = false;
    for (CSVGElement* leaf : booleanLeaves(selection)) {
        if (stopping())
            return;
        if (!leaf || !weldVisible(leaf))
            continue;
        if (!styleSource)
            styleSource = leaf;
        goods += leaf->getGoodsInfo();
        topics += leaf->getTopicInfo();
        outlines.append(outlineOf(leaf));
        any = true;
    }
    // Nothing visible to weld: the inputs stay (deleting them would lose
    // them for an empty path).
    if (!any) {
        warnNoResult(doc, composite);
        return;
    }
    const QPainterPath outline = svgbool::unite(outlines);
    auto path = std::make_shared<BuiltElement>(doc->createElement(L"path"));
    copyStyle(styleSource, path->get());
    writeResult(doc, path->get(), outline, tr("cut_weldResult"), true);
    path->get()->setGoodsInfo(goods);
    path->get()->setTopicInfo(topics);
    doc->runOnDocumentThread([doc, composite, selection, path]() {
        std::vector<CSVGElement*> welded;
        for (CSVGElement* copy : selection)
            if (CSVGElement* live = doc->parseHandover().liveOf(copy))
                welded.push_back(live);
        const Placement placement = placementOf(doc, welded, true, true);
        // The path goes in first where its shapes are all its group holds:
        // the group, left empty, would leave the design.
        auto* add = new UndoCommandAdd(doc, placement.place.parent, path->take(), placement.place.before);
        if (placement.receiverEmptied)
            composite->PushBack(add);
        for (CSVGElement* live : topDown(doc, welded))
            composite->PushBack(new UndoCommandDelete(doc, live));
        recordEmptied(doc, composite, placement);
        if (!placement.receiverEmptied)
            composite->PushBack(add);
    });
    finishMergeRequest(doc, composite);
}

void CSVGParse::combine(DocumentLink::Lease& lease, const QVector<CSVGElement*>& selection,
                        UndoCommandComposite* composite, MERGE_TYPE kind)
{
    CSVGDocument* doc = lease.document();
    const QList<CSVGElement*> leaves = booleanLeaves(selection);
    QList<QPainterPath> outlines;
    CSVGElement* styleSource = nullptr;
    for (CSVGElement* leaf : leaves) {
        if (stopping())
            return;
        if (!leaf || !shown(leaf))
            continue;
        if (!styleSource)
            styleSource = leaf;
        outlines.append(outlineOf(leaf));
    }
    const char* nameKey = QT_TR_NOOP("cut_Unify");
    if (kind == MERGE_SUBTRACT)
        nameKey = QT_TR_NOOP("cut_subtract");
    else if (kind == MERGE_INTERSECT)
        nameKey = QT_TR_NOOP("cut_intersect");
    else if (kind == MERGE_DIFFERENCE)
        nameKey = QT_TR_NOOP("cut_differenceSet");
    // All operands in one pass of the geometry library, read as the group
    // reads them when it draws (operands without an outline take no part).
    // It runs on values with the lease let go, so a document that goes
    // meanwhile does not wait for it.
    QList<QPainterPath> drawn;
    for (const QPainterPath& p : outlines)
        if (p.elementCount() > 0)
            drawn.append(p);
    QPainterPath outline;
    const bool still = lease.without([&] {
        if (!stopping())
            outline = CSVGElementMerge::combine(kind, drawn);
    });
    if (!still || stopping())
        return;
    // An empty result (nothing visible, or nothing left) changes nothing.
    if (outline.elementCount() == 0) {
        warnNoResult(doc, composite);
        return;
    }
    auto group = std::make_shared<BuiltElement>(doc->createElement(L"merge"));
    group->get()->setMergeType(kind);
    copyStyle(styleSource, group->get());
    writeResult(doc, group->get(), outline, tr(nameKey), false);
    // The group keeps this outline once its operands are in place: drawing
    // it on the GUI thread computes nothing again.
    static_cast<CSVGElementMerge*>(group->get())->keepOutline(drawn, outline);
    doc->runOnDocumentThread([doc, composite, selection, group]() {
        QVector<CSVGElement*> live;
        for (CSVGElement* copy : selection)
            live.append(doc->parseHandover().liveOf(copy));
        // The group takes the place of the highest operand; the operands
        // keep the order they were chosen in (the first one is what a
        // subtraction takes the others from).
        const Placement placement = placementOf(doc, members(live), false, false);
        if (!placement.place.parent)
            return;
        composite->PushBack(
            new UndoCommanMerge(doc, placement.place.parent, group->take(), live, placement.place.before));
        recordEmptied(doc, composite, placement);
    });
    finishMergeRequest(doc, composite);
}

void CSVGParse::attach(DocumentLink::Lease& lease, const QVector<CSVGElement*>& selection,
                       UndoCommandComposite* composite)
{
    CSVGDocument* doc = lease.document();
    auto group = std::make_shared<BuiltElement>(doc->createElement(L"merge"));
    CSVGElement* g = group->get();
    g->setMergeType(MERGE_ATTACH);
    QList<CSVGElement*> leaves;
    for (CSVGElement* e : selection)
        if (e)
            leaves += e->GetAllChildElementByAttach();

    QPainterPath outline;
    CSVGElement* base = nullptr;
    for (CSVGElement* leaf : leaves) {
        if (stopping())
            return;
        if (!asShape(leaf) || !shown(leaf))
            continue;
        outline.addPath(outlineOf(leaf));
        const std::wstring code = leaf->getAttribute(L"ctype");
        if (!base && (code == L"_ct_bw" || code == L"_ct_jc"))
            base = leaf;
    }
    // The group's style records are made now, before the result attributes
    // below: they run when the edit is performed, after them.
    auto groupRecords = std::make_shared<std::vector<std::unique_ptr<UndoCommandAttr>>>();
    std::vector<std::pair<std::wstring, std::wstring>> baseStyle;
    if (base) {
        baseStyle = SVGCutStyle::carried(base, SVGCutStyle::attachNames());
        for (const auto& attribute : baseStyle)
            groupRecords->emplace_back(new UndoCommandAttr(doc, g, attribute.first, attribute.second, true));
    } else if (!leaves.isEmpty() && leaves.first()) {
        // Without a base or ripple leaf the first leaf restyles the others,
        // and the group takes no records.
        baseStyle = SVGCutStyle::carried(leaves.first(), SVGCutStyle::attachNames());
    }
    // Per leaf (hidden ones too): which of the base's attributes it takes.
    struct LeafStyle {
        CSVGElement* copy;
        std::vector<std::pair<std::wstring, std::wstring>> attributes;
    };
    auto leafStyles = std::make_shared<std::vector<LeafStyle>>();
    for (CSVGElement* leaf : leaves) {
        if (!asShape(leaf))
            continue;
        const std::wstring code = leaf->getAttribute(L"ctype");
        if (code == L"_ct_pc" || isFlattenGroup(leaf))
            continue;
        const bool whole = code == L"_ct_bw" || code == L"_ct_jc";
        LeafStyle style{leaf, {}};
        for (const auto& attribute : baseStyle)
            if (whole || attribute.first == L"fill")
                style.attributes.push_back(attribute);
        if (!style.attributes.empty())
            leafStyles->push_back(style);
    }
    writeResult(doc, g, outline, tr("cut_attach"), false, L"_ct_jc");
    g->setAttribute(L"fill-opacity", L"1", true);

    doc->runOnDocumentThread([doc, composite, selection, group, groupRecords, leafStyles]() {
        for (auto& record : *groupRecords)
            composite->PushBack(record.release());
        for (const LeafStyle& style : *leafStyles) {
            CSVGElement* live = doc->parseHandover().liveOf(style.copy);
            if (!live)
                continue;
            for (const auto& attribute : style.attributes) {
                composite->PushBack(new UndoCommandAttr(doc, live, attribute.first, attribute.second, true));
                live->setChildAttribute(attribute.first, attribute.second, composite, true);
            }
        }
        QVector<CSVGElement*> live;
        for (CSVGElement* copy : selection)
            live.append(doc->parseHandover().liveOf(copy));
        const Placement placement = placementOf(doc, members(live), false, false);
        if (!placement.place.parent)
            return;
        composite->PushBack(
            new UndoCommanGroup(doc, placement.place.parent, group->take(), live, placement.place.before));
        recordEmptied(doc, composite, placement);
    });
    finishMergeRequest(doc, composite);
}

void CSVGParse::flatten(DocumentLink::Lease& lease, const QVector<CSVGElement*>& selection,
                        UndoCommandComposite* composite)
{
    CSVGDocument* doc = lease.document();
    // The usage event is sent by the GUI thread.
    doc->runOnDocumentThread([]() {
        SVGDocumentHost::callReportEvent(
            QStringLiteral("PCElementClick"),
            QJsonObject{{"page_code", "dorpc00006"}, {"page_name", "graphic"}, {"page_title", "画布"}},
            QJsonObject{{"element_type", "button"}, {"element_name", "flatten"}, {"element_title", "压平"}});
    });
    auto group = std::make_shared<BuiltElement>(doc->createElement(L"merge"));
    group->get()->setMergeType(MERGE_FLATTEN);
    QList<CSVGElement*> leaves;
    for (CSVGElement* e : selection)
        if (e)
            leaves += e->GetAllChildElementByAttach();

    struct LeafRecord {
        CSVGElement* copy;
        std::wstring previous;
        const wchar_t* strokeOpacity;
        const wchar_t* fillOpacity;
    };
    auto records = std::make_shared<std::vector<LeafRecord>>();
    QPainterPath outline;
    for (CSVGElement* leaf : leaves) {
        if (stopping())
            return;
        if (!asShape(leaf))
            continue;
        if (isFlattenGroup(leaf)) {
            outline.addPath(outlineOf(leaf));
            continue;
        }
        const std::wstring code = leaf->getAttribute(L"ctype");
        const float stroke = leaf->getFloatAttribute(L"stroke-opacity");
        const float fill = leaf->getFloatAttribute(L"fill-opacity");
        bool strokeOnly = code == L"_ct_hb";
        if (code != L"_ct_yd" && code != L"_ct_hb")
            strokeOnly = stroke != 0 && fill == 0;
        records->push_back({leaf, code, strokeOnly ? L"1" : L"0", strokeOnly ? L"0" : L"1"});
        if (shown(leaf))
            outline.addPath(outlineOf(leaf));
    }
    writeResult(doc, group->get(), outline, tr("cut_Flatten"), false, L"_ct_pc");

    doc->runOnDocumentThread([doc, composite, selection, group, records]() {
        for (const LeafRecord& record : *records) {
            CSVGElement* live = doc->parseHandover().liveOf(record.copy);
            if (!live)
                continue;
            composite->PushBack(new UndoCommandAttr(doc, live, L"pre-ctype", record.previous, true));
            composite->PushBack(new UndoCommandAttr(doc, live, L"ctype", L"_ct_pc", true));
            composite->PushBack(new UndoCommandAttr(doc, live, L"stroke-opacity", record.strokeOpacity, true));
            composite->PushBack(new UndoCommandAttr(doc, live, L"fill-opacity", record.fillOpacity, true));
        }
        QVector<CSVGElement*> live;
        for (CSVGElement* copy : selection)
            live.append(doc->parseHandover().liveOf(copy));
        const Placement placement = placementOf(doc, members(live), false, true);
        composite->PushBack(
            new UndoCommanGroup(doc, placement.place.parent, group->take(), live, placement.place.before));
        recordEmptied(doc, composite, placement);
    });
    finishMergeRequest(doc, composite);
}

void CSVGParse::mergeEach(DocumentLink::Lease& lease, const QVector<CSVGElement*>& selection,
                          UndoCommandComposite* composite)
{
    CSVGDocument* doc = lease.document();
    struct Replacement {
        CSVGElement* copy;
        std::shared_ptr<BuiltElement> path;
    };
    auto replacements = std::make_shared<std::vector<Replacement>>();
    for (CSVGElement* e : selection) {
        if (stopping())
            return;
        CSVGElementShape* source = asShape(e);
        if (!source)
            continue;
        const QList<CSVGElement*> leaves = e->GetAllChildElementByMerge();
        const std::wstring visibility = e->getAttribute(L"visibility");
        auto built = std::make_shared<BuiltElement>(doc->createElement(L"path"));
        CSVGElement* path = built->get();
        const QPainterPath outline = e->getNodeType() == SVGNode::Merge && hiddenText(visibility)
                                         ? static_cast<CSVGElementMerge*>(e)->getMergePath()
                                         : source->GetPainterPath();
        path->setAttribute(L"d", global.pathToString(outline), true);
        static_cast<CSVGElementShape*>(path)->setPath(outline);
        path->setAttribute(L"id", doc->GenerateId(L"path"), false);
        path->setAttribute(L"name", tr("cut_merge").toStdWString(), false);
        path->setAttribute(L"visibility", visibility, true);
        copyStyle(e, path);
        QVector<GoodsInfo> goods;
        QVector<QString> topics;
        for (CSVGElement* leaf : leaves) {
            for (const GoodsInfo& g : leaf->getGoodsInfo())
                if (std::none_of(goods.begin(), goods.end(), [&](const GoodsInfo& have) { return have.id == g.id; }))
                    goods.append(g);
            for (const QString& topic : leaf->getTopicInfo())
                if (!topics.contains(topic))
                    topics.append(topic);
        }
        const QRectF r = source->getRect();
        auto* pathShape = static_cast<CSVGElementShape*>(path);
        pathShape->setRect(r);
        svgedit::writeRectAttributes(path, r);
        pathShape->setCenter(r.center());
        path->setGoodsInfo(goods);
        path->setTopicInfo(topics);
        replacements->push_back({e, built});
    }
    doc->runOnDocumentThread([doc, composite, replacements]() {
        for (const Replacement& r : *replacements) {
            CSVGElement* live = doc->parseHandover().liveOf(r.copy);
            if (!live)
                continue;
            // Each path takes the place of its element.
            const Place place = placeOf(live, {live}, true);
            composite->PushBack(new UndoCommandAdd(doc, place.parent ? place.parent : doc->GetRootSVGElement(),
                                                   r.path->take(), place.before));
            composite->PushBack(new UndoCommandDelete(doc, live));
            doc->updateParentElementRect(live->getParentNode(), true, nullptr);
        }
    });
    finishMergeRequest(doc, composite);
}
