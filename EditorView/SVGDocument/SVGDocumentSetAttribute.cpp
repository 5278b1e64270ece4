// One attribute written on elements named by id (the layer panel) or on a
// whole subtree, every write undoable, and the style sharing of the merge
// groups around an element whose attribute changed.

#include "SVGDocument.h"
#include "SVGDocumentAttributeStep.h"
#include "SVGDocumentEditCommon.h"

#include "SVGGlobal.h"
#include "Undo/SVGElementUndoCommand.h"

#include <QDebug>

#include <utility>
#include <vector>

using namespace svgedit;

namespace {

constexpr int kAttachMerge = 6;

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
        } else if (spreadsPaint(group)) {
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
        step.write(e, name, value, changed, changed);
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
    // A change of paint alone, like a name, leaves the groups above the
    // elements written as they were: their records are not told again (the
    // layer panel puts the records of the elements written into the ones it
    // keeps), and the canvas grid files again only what was painted.
    const bool paintOnly = attributePaintsOnly(name);
    const QVector<CSVGElement*> written = step.written();
    auto* composite = new UndoCommandComposite(this);
    step.finish(composite);
    updateParentElementRect(m_focusPointInfo, true);
    m_focusManager.ResetFocus(m_focusPointInfo, -1);
    m_redrawForeground = true;
    if (paintOnly)
        fileAgainWherePainted(written);
    else if (m_root && name != L"name")
        ResettoAreaIfChange(m_root);
    // One step for the call, also when no id was found. The push of a
    // change of paint or of a name does not write the values a second time
    // (each command holds the value written, and writing it does nothing
    // more).
    if (paintOnly || name == L"name")
        composite->keepDoneOnPush();
    if (m_undoManager)
        m_undoManager->addCommand(composite);
    else
        delete composite;
    if (!changed) {
        // The caller shows the change itself (a layer renamed in its row);
        // the design has changed all the same, and is saved as changed.
        emit sig_saveDoProject();
        return;
    }
    if (paintOnly) {
        emit sig_updateElement(recordsOf(written));
        return;
    }
    QVector<CSVGElement*> reported;
    for (CSVGElement* e : touched)
        if (e)
            reported.append(e);
    emit sig_updateElement(recordsOf(reported));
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
