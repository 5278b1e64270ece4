// Boolean and grouping commands of the document: the commands that hand the
// selection to the worker for weld, unify, subtract, intersect, difference,
// attach, flatten and merge; the commands that take merge groups apart again
// (one undo step per call); the rule that keeps a merge group's cut style in
// line with its members; and the structure queries over merge, flatten and
// distort groups.

#include "SVGDocument.h"
#include "SVGDocumentEditCommon.h"

#include "SVGCutStyle.h"
#include "SVGElement/SVGElementShape.h"
#include "SVGGlobal.h"
#include "DorvikLog.h"

#include <QDebug>
#include <QLineF>

#include <algorithm>

using namespace svgedit;

namespace {

bool isMergeOfKind(const CSVGElement* e, int kind)
{
    return e && e->getNodeType() == SVGNode::Merge && e->getMergeType() == kind;
}

}  // namespace

// ---------------------------------------------------------------------------
// Starting commands

void CSVGDocument::startMerge(MERGE_TYPE type)
{
    auto* composite = new UndoCommandComposite(this);
    const QVector<CSVGElement*> copy = m_selection;
    requestLayerMerge(copy, composite, type);
}

void CSVGDocument::layerWeld()
{
    qCDebug(lcDorvik) << "合并操作：元素焊接";
    startMerge(MERGE_WELD);
}

void CSVGDocument::layerUnified()
{
    qCDebug(lcDorvik) << "合并操作：元素统一";
    startMerge(MERGE_UNIFY);
}

void CSVGDocument::layerSub()
{
    qCDebug(lcDorvik) << "合并操作：元素相减";
    startMerge(MERGE_SUBTRACT);
}

void CSVGDocument::layerIntersect()
{
    qCDebug(lcDorvik) << "合并操作：元素交集";
    startMerge(MERGE_INTERSECT);
}

void CSVGDocument::layerDifference()
{
    qCDebug(lcDorvik) << "合并操作：元素差集";
    startMerge(MERGE_DIFFERENCE);
}

void CSVGDocument::layerAttach()
{
    qCDebug(lcDorvik) << "元素操作："
                      << "元素附上";
    startMerge(MERGE_ATTACH);
}

void CSVGDocument::layerFlat()
{
    qCDebug(lcDorvik) << "元素操作："
                      << "元素压平";
    startMerge(MERGE_FLATTEN);
}

void CSVGDocument::layerMerge()
{
    qCDebug(lcDorvik) << "元素操作："
                      << "合并元素";
    startMerge(MERGE_MERGE);
}

// ---------------------------------------------------------------------------
// Dissolving commands

void CSVGDocument::dissolveMergeGroups(int kind)
{
    auto* composite = new UndoCommandComposite(this);
    const QVector<CSVGElement*> copy = m_selection;
    ClearAllSelect();
    for (int i = copy.size() - 1; i >= 0; --i) {
        CSVGElement* group = copy[i];
        if (!isMergeOfKind(group, kind))
            continue;
        if (kind == MERGE_ATTACH || kind == MERGE_FLATTEN)
            composite->PushBack(new UndoCommanUnGroup(this, group));
        else
            composite->PushBack(new UndoCommanUnMerge(this, group));
        if (kind != MERGE_FLATTEN)
            continue;
        // The leaves get back the cut type they had before the flatten.
        for (int c = static_cast<int>(group->getChildCount()) - 1; c >= 0; --c) {
            CSVGElement* child = group->getChild(static_cast<unsigned int>(c));
            if (!child || !child->IsShape())
                continue;
            for (CSVGElement* leaf : child->GetAllChildElementByAttach()) {
                if (!leaf || isMergeOfKind(leaf, MERGE_FLATTEN))
                    continue;
                const std::wstring before = leaf->getAttribute(L"pre-ctype");
                composite->PushBack(
                    new UndoCommandAttr(this, leaf, L"ctype", before.empty() ? std::wstring(L"_ct_pc") : before, true));
            }
        }
    }
    // A call that finds no group of its kind leaves no empty step behind.
    if (m_undoManager && composite->count() > 0)
        m_undoManager->addCommand(composite);
    else
        delete composite;
    renumber();
    // The groups were taken apart from the last selected to the first: the
    // new selection follows the document order again.
    std::stable_sort(m_selection.begin(), m_selection.end(), SortElementByIndex);
    m_redrawForeground = true;
    m_redrawAreas = true;
    ResetSelectElementToAreaIfChange();
    emitCanvasLists();
}

void CSVGDocument::layerUndoUnified()
{
    if (refuseWhileBusy("layerUndoUnified"))
        return;
    qCDebug(lcDorvik) << "合并操作：撤销统一";
    dissolveMergeGroups(MERGE_UNIFY);
}

void CSVGDocument::layerUndoSub()
{
    if (refuseWhileBusy("layerUndoSub"))
        return;
    qCDebug(lcDorvik) << "合并操作：撤销相减";
    dissolveMergeGroups(MERGE_SUBTRACT);
}

void CSVGDocument::layerUndoIntersect()
{
    if (refuseWhileBusy("layerUndoIntersect"))
        return;
    qCDebug(lcDorvik) << "合并操作：撤销交集";
    dissolveMergeGroups(MERGE_INTERSECT);
}

void CSVGDocument::layerUndoDifference()
{
    if (refuseWhileBusy("layerUndoDifference"))
        return;
    qCDebug(lcDorvik) << "合并操作：撤销差集";
    dissolveMergeGroups(MERGE_DIFFERENCE);
}

void CSVGDocument::layerUnAttach()
{
    if (refuseWhileBusy("layerUnAttach"))
        return;
    qCDebug(lcDorvik) << "元素操作："
                      << "撤销附上";
    dissolveMergeGroups(MERGE_ATTACH);
}

void CSVGDocument::layerUnFlat()
{
    if (refuseWhileBusy("layerUnFlat"))
        return;
    qCDebug(lcDorvik) << "元素操作："
                      << "撤销压平";
    dissolveMergeGroups(MERGE_FLATTEN);
}

// ---------------------------------------------------------------------------
// Cut style of merge groups

void CSVGDocument::setRecorded(UndoCommandComposite* composite, CSVGElement* target, const std::wstring& name,
                               const std::wstring& value)
{
    // A value already in place needs no record (and a record made after
    // the group handed it on would undo to the handed-on value).
    if (target->getAttribute(name) == value)
        return;
    // A unify, subtract, intersect or difference group hands its cut style
    // on to every operand leaf, and on undo it would hand on its old (often
    // empty) value. The leaves' own values are recorded before the change
    // and restored after the group's on undo.
    std::vector<SVGElementUndoCommand*> leaves;
    const int kind = target->getNodeType() == SVGNode::Merge ? target->getMergeType() : -1;
    if (kind >= MERGE_UNIFY && kind <= MERGE_DIFFERENCE && (name == L"ctype" || SVGCutStyle::isAttachName(name))) {
        for (CSVGElement* child : target->childList())
            if (child)
                for (CSVGElement* leaf : child->GetAllChildElement())
                    if (leaf && leaf != target)
                        leaves.push_back(new UndoCommandAttr(this, leaf, name, value, true));
    }
    auto* change = new UndoCommandAttr(this, target, name, value, true);
    composite->PushBack(change);
    change->redo();
    for (SVGElementUndoCommand* leaf : leaves) {
        composite->PushBack(leaf);
        leaf->redo();
    }
}

void CSVGDocument::resetMergeElement(CSVGElement* element, UndoCommandComposite* composite)
{
    if (!element || !composite)
        return;
    for (CSVGElement* group : element->GetAllMergeParentElement()) {
        const int kind = group->getMergeType();
        if (kind == MERGE_ATTACH) {
            const QList<CSVGElement*> leaves = group->GetAllChildElementByAttach();
            // A group holding only empty groups has nothing to follow.
            if (leaves.isEmpty())
                continue;
            CSVGElement* reference = nullptr;
            for (CSVGElement* leaf : leaves) {
                const std::wstring ct = leaf->getAttribute(L"ctype");
                if (ct == L"_ct_bw" || ct == L"_ct_jc") {
                    reference = leaf;
                    break;
                }
            }
            if (reference) {
                for (const auto& style : SVGCutStyle::carried(reference, SVGCutStyle::attachNames()))
                    setRecorded(composite, group, style.first, style.second);
            } else {
                reference = leaves.first();
            }
            const QList<CSVGElement*> members = group->GetChildElements();
            if (members.size() >= 2) {
                for (CSVGElement* member : members) {
                    if (!member || member == reference || member->getNodeType() == SVGNode::G)
                        continue;
                    const std::wstring ct = member->getAttribute(L"ctype");
                    if (ct == L"_ct_pc")
                        continue;
                    const bool all = ct == L"_ct_bw" || ct == L"_ct_jc";
                    for (const auto& style : SVGCutStyle::carried(reference, SVGCutStyle::attachNames()))
                        if (all || style.first == L"fill")
                            setRecorded(composite, member, style.first, style.second);
                }
            }
            updateParentElementRect(group, true);
        } else if (kind >= MERGE_UNIFY && kind <= MERGE_DIFFERENCE) {
            bool first = true;
            for (CSVGElement* leaf : group->GetAllChildElementByMerge()) {
                if (!leaf || !leaf->IsShape() || isHidden(leaf))
                    continue;
                if (first) {
                    for (const auto& style : SVGCutStyle::carried(leaf, SVGCutStyle::names()))
                        setRecorded(composite, group, style.first, style.second);
                    first = false;
                    continue;
                }
                for (const auto& style : SVGCutStyle::carried(group, SVGCutStyle::names()))
                    setRecorded(composite, leaf, style.first, style.second);
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Structure queries

bool CSVGDocument::IsParentHasFlatElement(CSVGElement* element)
{
    for (CSVGElement* e = element; e && e->IsShape(); e = e->getParentNode())
        if (isMergeOfKind(e, MERGE_FLATTEN))
            return true;
    return false;
}

CSVGElement* CSVGDocument::getParentDistortElement(CSVGElement* element)
{
    if (!element)
        return nullptr;
    CSVGElement* outer = nullptr;
    for (CSVGElement* p = element->getParentNode(); p; p = p->getParentNode())
        if (p->getNodeType() == SVGNode::Distort)
            outer = p;
    return outer;
}

bool CSVGDocument::IsIntersecting(const QRectF& rect, const QLineF& line)
{
    const auto inside = [&rect](const QPointF& p) {
        return rect.x() <= p.x() && p.x() <= rect.x() + rect.width() && rect.y() <= p.y()
               && p.y() <= rect.y() + rect.height();
    };
    return inside(line.p1()) || inside(line.p2());
}

std::vector<CSVGElement*> CSVGDocument::getSortElementByIndex(std::vector<CSVGElement*> elements)
{
    std::sort(elements.begin(), elements.end(), SortElementByIndex);
    return elements;
}

void CSVGDocument::upfatGroupeElementMirrorRect(CSVGElement* element, CSVGElement* reference)
{
    if (!element || !reference || !isGroupLike(element))
        return;
    CSVGElementShape* ref = shape(reference);
    const float a = ref ? ref->getRotate() : 0.0f;
    for (CSVGElement* child : element->childList()) {
        CSVGElementShape* s = shape(child);
        if (!s)
            continue;
        const float b = s->getRotate();
        if (a == 0.0f) {
            s->setRotate((b > 180.0f ? 540.0f : 180.0f) - b);
        } else {
            const float d = b - a;
            s->setRotate((d > 180.0f ? 540.0f : 180.0f) - d + a);
        }
        const unsigned short t = child->getNodeType();
        if (t == SVGNode::G || t == SVGNode::Distort)
            upfatGroupeElementMirrorRect(child, reference);
    }
}

bool CSVGDocument::isCloseedPath(const QPainterPath& path)
{
    return CSVGParse::isCloseedPath(path);
}
