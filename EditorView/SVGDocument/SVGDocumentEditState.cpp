// Editing state and selection: queries of the selection, opening and
// closing groups, select-all and selecting by id from the layer panel.

#include "SVGDocument.h"
#include "SVGDocumentEditCommon.h"

#include "SVGGlobal.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

using namespace svgedit;

namespace {

// For each id, the first element in document order that has it, as
// getElementById finds it (nullptr for an id nobody has), all found in one
// walk of the tree: a selection of many elements from the layer panel
// would walk it once per id.
std::vector<CSVGElement*> firstWithIds(CSVGElement* root, const QStringList& ids)
{
    std::unordered_map<std::wstring, CSVGElement*> wanted;
    for (const QString& id : ids)
        wanted.emplace(id.toStdWString(), nullptr);
    size_t left = wanted.size();
    std::vector<CSVGElement*> open{root};
    while (!open.empty() && left > 0) {
        CSVGElement* element = open.back();
        open.pop_back();
        if (!element)
            continue;
        const auto it = wanted.find(element->idText());
        if (it != wanted.end() && !it->second) {
            it->second = element;
            --left;
        }
        const std::vector<CSVGElement*>& children = element->childList();
        open.insert(open.end(), children.rbegin(), children.rend());
    }
    std::vector<CSVGElement*> found;
    found.reserve(size_t(ids.size()));
    for (const QString& id : ids)
        found.push_back(wanted[id.toStdWString()]);
    return found;
}

}  // namespace

CSVGElement* CSVGDocument::GetFirstSelectElement() const
{
    return m_selection.isEmpty() ? nullptr : m_selection.first();
}

QList<STRUCT_ELEMENT_DATA> CSVGDocument::getSelectElementData()
{
    return selectionData();
}

CSVGElement* CSVGDocument::GetAloneSelectElement(bool)
{
    return m_selection.size() == 1 ? m_selection.first() : nullptr;
}

CSVGElement* CSVGDocument::GetSelectChildElement(CSVGElement* group, float x, float y)
{
    if (!group)
        return nullptr;
    std::wstring first, second;
    for (int i = static_cast<int>(group->getChildCount()) - 1; i >= 0; --i) {
        CSVGElementShape* child = shape(group->getChild(static_cast<unsigned int>(i)));
        if (child && child->IsPtInShape(x, static_cast<int>(y), first, second))
            return child;
    }
    return nullptr;
}

void CSVGDocument::setParentDrawChild(CSVGElement* element, bool open)
{
    if (setParentGroupsDrawChild(element, open) && !open)
        setChildDrawChild(m_root, false);
}

bool CSVGDocument::setParentGroupsDrawChild(CSVGElement* element, bool open)
{
    bool reachesRoot = false;
    for (CSVGElement* p = element ? element->getParentNode() : nullptr; p; p = p->getParentNode()) {
        reachesRoot = reachesRoot || p == m_root;
        CSVGElementShape* ps = shape(p);
        if (!ps || !isGroupLike(p))
            break;
        ps->setDrawChild(open);
    }
    return reachesRoot;
}

void CSVGDocument::setChildDrawChild(CSVGElement* element, bool open)
{
    if (!shape(element))
        return;
    for (unsigned int i = 0; i < element->getChildCount(); ++i) {
        CSVGElement* child = element->getChild(i);
        CSVGElementShape* cs = shape(child);
        if (!cs || !isGroupLike(child))
            continue;
        cs->setDrawChild(open);
        setChildDrawChild(child, open);
    }
}

bool CSVGDocument::filingChanges(CSVGElement* element) const
{
    if (element->IsAttrChange())
        return true;
    if (isGroupLike(element) && static_cast<CSVGElementShape*>(element)->getDrawChild())
        return true;
    for (CSVGElement* child : element->childList())
        if (child && child->IsShape() && filingChanges(child))
            return true;
    return false;
}

void CSVGDocument::SelectAll()
{
    if (refuseWhileBusy("SelectAll"))
        return;
    CSVGElementShape* editing = m_selection.size() == 1 ? shape(m_selection.first()) : nullptr;
    if (editing && editing->getEditState() && editing->getNodeType() == SVGNode::Text) {
        const QRectF r = editing->getRect();
        m_dragRect = CSVGRectF(static_cast<float>(r.x()), static_cast<float>(r.y()), static_cast<float>(r.width()),
                               static_cast<float>(r.height()));
        if (CSVGTextServices* t = text(editing))
            t->updateSelectIndex(m_dragRect);
        ResettoAreaIfChange(editing);
    } else if (m_root) {
        // Only what selecting changes is filed again (an open group closes;
        // a pending change): the cells of the rest keep their pictures.
        std::vector<CSVGElement*> refile;
        for (CSVGElement* child : m_root->childList()) {
            if (CSVGElementShape* cs = shape(child)) {
                if (filingChanges(child))
                    refile.push_back(child);
                cs->setDrawChild(false);
                setChildDrawChild(child, false);
            }
        }
        ClearAllSelect();
        QList<STRUCT_ELEMENT_DATA> selected;
        {
            // The selection box is placed once, for all of them.
            const EditBatch batch(this);
            for (CSVGElement* child : m_root->childList()) {
                CSVGElementShape* cs = shape(child);
                if (!cs || !isVisibleOrUnset(child))
                    continue;
                AddToSelect(child, QColor(Qt::green), true);
                selected.append(cs->getElementInfo());
            }
        }
        // One report for the whole selection.
        if (!selected.isEmpty())
            emit sig_addSelectElements(selected);
        m_root->setAttrChange(false);
        for (CSVGElement* e : refile)
            ResettoAreaIfChange(e);
    }
    std::stable_sort(m_selection.begin(), m_selection.end(), SortElementByIndex);
    m_redrawForeground = true;
}

std::unordered_set<const CSVGElement*> CSVGDocument::mergesDrawingMembers() const
{
    std::unordered_set<const CSVGElement*> drawing;
    if (!m_root)
        return drawing;
    std::vector<const CSVGElement*> open{m_root};
    while (!open.empty()) {
        const CSVGElement* e = open.back();
        open.pop_back();
        const bool plainMerge = e->getNodeType() == SVGNode::Merge && e->getMergeType() != MERGE_ATTACH
                                && e->getMergeType() != MERGE_FLATTEN;
        if (plainMerge && static_cast<const CSVGElementShape*>(e)->getDrawChild())
            drawing.insert(e);
        if (e->getNodeType() == SVGNode::Text)
            continue;
        for (CSVGElement* child : e->childList())
            if (child && child->IsShape())
                open.push_back(child);
    }
    return drawing;
}

bool CSVGDocument::filingPending(const CSVGElement* element) const
{
    if (element->IsAttrChange())
        return true;
    for (CSVGElement* child : element->childList())
        if (child && child->IsShape() && filingPending(child))
            return true;
    return false;
}

void CSVGDocument::refileWhereSelecting(const std::unordered_set<const CSVGElement*>& drawingBefore,
                                        const QVector<CSVGElement*>& tops)
{
    const auto topOf = [this](CSVGElement* e) -> CSVGElement* {
        CSVGElement* top = e ? e->getTopParentShapeNode() : nullptr;
        return top && top != m_root ? top : (e && e->getParentNode() == m_root ? e : nullptr);
    };
    svgedit::ElementsOnce refile;
    const std::unordered_set<const CSVGElement*> drawingNow = mergesDrawingMembers();
    for (const auto* set : {&drawingBefore, &drawingNow}) {
        const auto& other = set == &drawingBefore ? drawingNow : drawingBefore;
        for (const CSVGElement* merge : *set)
            if (!other.count(merge))
                refile.note(topOf(const_cast<CSVGElement*>(merge)));
    }
    // Each top looked at once, however many selected shapes it holds.
    svgedit::ElementsOnce holding;
    for (CSVGElement* e : tops)
        holding.note(topOf(e));
    for (CSVGElement* top : holding.list())
        if (filingPending(top))
            refile.note(top);
    for (CSVGElement* top : refile.list())
        ResettoAreaIfChange(top);
}

void CSVGDocument::closeSelectedGroups()
{
    // The groups opened for the selection close. Only what that changes in
    // the grid is filed again: a merge drawing its members that closes, or
    // a change waiting to be filed in a top that holds the selection.
    // A chain of groups up to the root closes every group of the document
    // (see setParentDrawChild): that is done once, not once per shape.
    const std::unordered_set<const CSVGElement*> drawingBefore = mergesDrawingMembers();
    bool closeAll = false;
    for (CSVGElement* selected : m_selection) {
        CSVGElementShape* s = shape(selected);
        if (!s)
            continue;
        if (isGroupLike(selected))
            s->setDrawChild(false);
        closeAll = setParentGroupsDrawChild(selected, false) || closeAll;
    }
    if (closeAll)
        setChildDrawChild(m_root, false);
    refileWhereSelecting(drawingBefore, m_selection);
}

void CSVGDocument::AddToSelects(QStringList ids)
{
    if (refuseWhileBusy("AddToSelects"))
        return;
    resetTextFocus(false);
    closeSelectedGroups();
    ClearAllSelect();
    if (!m_root)
        return;
    const std::unordered_set<const CSVGElement*> drawingBefore = mergesDrawingMembers();

    int offsetX = 0, offsetY = 0;
    {
        // The selection box is placed once, around all of them, rather than
        // around each new selection on the way.
        const EditBatch batch(this);
        for (CSVGElement* element : firstWithIds(m_root, ids)) {
            if (!shape(element))
                continue;
            AddToSelect(element, QColor(Qt::green), true);
            for (CSVGElement* p = element->getParentNode(); p && p != m_root; p = p->getParentNode()) {
                CSVGElementShape* ps = shape(p);
                if (!ps || !isGroupLike(p))
                    break;
                ps->setDrawChild(true);
            }
            panIntoView(element, offsetX, offsetY);
        }
    }
    updateParentElementRect(m_focusPointInfo, true);
    m_focusManager.ResetFocus(m_focusPointInfo, -1);
    // The merges the selection opened, and changes waiting in the tops that
    // hold it, are filed: the cells of the rest keep their pictures.
    refileWhereSelecting(drawingBefore, m_selection);
    if (offsetX != 0 || offsetY != 0)
        emit sig_canvasMove(offsetX, offsetY);
    m_redrawBackground = true;
    m_redrawForeground = true;
    m_redrawAreas = true;
}

void CSVGDocument::ResetAllFocus()
{
    m_focusManager.ResetAllFocus();
    m_redrawForeground = true;
}
