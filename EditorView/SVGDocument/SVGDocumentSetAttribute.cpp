// One attribute written on elements named by id (the layer panel) or on a
// whole subtree, every write undoable, and the style sharing of the merge
// groups around an element whose attribute changed.

#include "SVGDocument.h"
#include "SVGDocumentEditCommon.h"

#include "SVGGlobal.h"
#include "Undo/SVGElementUndoCommand.h"

#include <QDebug>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

using namespace svgedit;

namespace {

constexpr int kUnifyMerge = 2;
constexpr int kDifferenceMerge = 5;
constexpr int kAttachMerge = 6;

// The style attributes the members of a merge group share; unify,
// subtract, intersect and difference groups share "ctype" too.
bool isSharedStyle(const std::wstring& name, bool withCutType)
{
    static const wchar_t* const names[] = {L"stroke-dasharray", L"stroke",     L"stroke-width", L"stroke-opacity",
                                           L"fill",             L"fill-opacity", L"color-name", L"style",
                                           L"opacity",          L"class"};
    if (withCutType && name == L"ctype")
        return true;
    for (const wchar_t* n : names)
        if (name == n)
            return true;
    return false;
}

// The element's shared style attributes by name, in attribute table order.
std::vector<std::pair<std::wstring, std::wstring>> sharedStyleOf(const CSVGElement* e, bool withCutType)
{
    std::vector<std::pair<std::wstring, std::wstring>> out;
    for (const auto& attribute : e->getMapAttrValue()) {
        std::wstring name = global.getAttrNameByIndex(attribute.first);
        if (isSharedStyle(name, withCutType))
            out.emplace_back(std::move(name), attribute.second);
    }
    return out;
}

bool isBaseOrRipple(const std::wstring& ctype)
{
    return ctype == L"_ct_jc" || ctype == L"_ct_bw";
}

// Unify, subtract, intersect and difference groups hand every paint
// attribute written on them on to their members.
bool spreadsPaint(CSVGElement* e)
{
    return e->getNodeType() == SVGNode::Merge && e->getMergeType() >= kUnifyMerge &&
           e->getMergeType() <= kDifferenceMerge;
}

int depthOf(CSVGElement* e)
{
    int depth = 0;
    for (CSVGElement* p = e->getParentNode(); p; p = p->getParentNode())
        ++depth;
    return depth;
}

// The attribute writes of one step. Sub-commands of a composite undo and
// redo in the order they were pushed, and a group of the kinds above passes
// its writes on to its members. So each written attribute gets one command,
// built before the first write (it keeps the value from before the step)
// and given the value the step left; groups come before what they hold, so
// undo and redo end with every element's own value.
class AttributeStep
{
public:
    explicit AttributeStep(CSVGDocument* document) : m_document(document) {}
    ~AttributeStep() { qDeleteAll(m_commands); }
    AttributeStep(const AttributeStep&) = delete;
    AttributeStep& operator=(const AttributeStep&) = delete;

    void write(CSVGElement* e, const std::wstring& name, const std::wstring& value, bool modify = true)
    {
        remember(e, name, modify);
        e->setAttribute(name, value, modify);
    }

    // Hands the commands to `composite` (dropped without one).
    void finish(UndoCommandComposite* composite)
    {
        std::stable_sort(m_commands.begin(), m_commands.end(), [](UndoCommandAttr* a, UndoCommandAttr* b) {
            return depthOf(a->element()) < depthOf(b->element());
        });
        for (UndoCommandAttr* c : m_commands) {
            c->setNewValue(c->element()->getAttribute(c->attribute()));
            if (composite)
                composite->PushBack(c);
            else
                delete c;
        }
        m_commands.clear();
    }

private:
    void remember(CSVGElement* e, const std::wstring& name, bool modify)
    {
        if (!m_seen.insert({e, name}).second)
            return;
        m_commands.push_back(new UndoCommandAttr(m_document, e, name, std::wstring(), modify));
        if (!spreadsPaint(e) || !isSharedStyle(name, true))
            return;
        for (unsigned int i = 0; i < e->getChildCount(); ++i)
            if (CSVGElement* child = e->getChild(i))
                for (CSVGElement* member : child->GetAllChildElement())
                    if (member && member != e)
                        remember(member, name, modify);
    }

    CSVGDocument* m_document;
    std::vector<UndoCommandAttr*> m_commands;
    std::set<std::pair<CSVGElement*, std::wstring>> m_seen;
};

// The style sharing of the merge groups around `element`.
void shareMergeStyle(CSVGDocument* document, CSVGElement* element, AttributeStep& step)
{
    for (CSVGElement* group : element->GetAllMergeParentElement()) {
        const int kind = group->getMergeType();
        if (kind == kAttachMerge) {
            // Base and ripple leaves give their style to the group.
            const auto style = sharedStyleOf(element, false);
            for (CSVGElement* leaf : group->GetAllChildElementByAttach())
                if (leaf && isBaseOrRipple(leaf->getAttribute(L"ctype")))
                    for (const auto& [name, value] : style)
                        step.write(group, name, value);
            // The members take it by their cut type: base and ripple all of
            // it, print-then-cut none, the others the fill alone.
            const QList<CSVGElement*> members = group->GetChildElements();
            if (members.size() > 1) {
                for (CSVGElement* member : members) {
                    if (!member || member->getNodeType() == SVGNode::G)
                        continue;
                    const std::wstring ctype = member->getAttribute(L"ctype");
                    if (ctype == L"_ct_pc")
                        continue;
                    for (const auto& [name, value] : style)
                        if (isBaseOrRipple(ctype) || name == L"fill")
                            step.write(member, name, value);
                }
            }
            document->updateParentElementRect(group, true);
        } else if (kind >= kUnifyMerge && kind <= kDifferenceMerge) {
            // The first visible member gives its style to the group and the
            // group to every later visible member.
            bool first = true;
            for (CSVGElement* member : group->GetAllChildElementByMerge()) {
                if (!member || !member->IsShape() || isHidden(member))
                    continue;
                CSVGElement* from = first ? member : group;
                CSVGElement* to = first ? group : member;
                for (const auto& [name, value] : sharedStyleOf(from, true))
                    step.write(to, name, value);
                first = false;
            }
        }
    }
}

}  // namespace

void CSVGDocument::SetAttribute(QList<std::wstring> ids, std::wstring name, std::wstring value, bool changed)
{
    if (refuseWhileBusy("SetAttribute"))
        return;
    AttributeStep step(this);
    QVector<CSVGElement*> touched;
    for (const std::wstring& id : ids) {
        CSVGElement* e = m_root ? m_root->getElementById(id) : nullptr;
        if (!e || !e->IsShape())
            continue;
        step.write(e, name, value, changed);
        if (name == L"name") {
            // A renamed text keeps its name when its characters change.
            if (e->getNodeType() == SVGNode::Text)
                e->setEditNameEnable(false);
        } else {
            shareMergeStyle(this, e, step);
        }
        for (CSVGElement* a = e; a && a != m_root && a != this; a = a->getParentNode())
            touched.append(a);
    }
    auto* composite = new UndoCommandComposite(this);
    step.finish(composite);
    updateParentElementRect(m_focusPointInfo, true);
    m_focusManager.ResetFocus(m_focusPointInfo, -1);
    m_redrawForeground = true;
    if (m_root)
        ResettoAreaIfChange(m_root);
    // One step for the call, also when no id was found.
    if (m_undoManager)
        m_undoManager->addCommand(composite);
    else
        delete composite;
    if (!changed)
        return;
    QVector<STRUCT_ELEMENT_DATA> records;
    for (CSVGElement* e : touched)
        if (e)
            records.append(e->getElementInfo());
    emit sig_updateElement(records);
}

void CSVGDocument::setChildAttribute(UndoCommandComposite* composite, CSVGElement* element, const std::wstring& name,
                                     const std::wstring& value)
{
    if (!element || element->getNodeType() == SVGNode::Text || element->getChildCount() == 0)
        return;
    element->setChildAttribute(name, value, composite, true);
}

void CSVGDocument::resetMergeElementByAttrChanged(CSVGElement* element, UndoCommandComposite* composite)
{
    if (!element)
        return;
    AttributeStep step(this);
    shareMergeStyle(this, element, step);
    step.finish(composite);
}
