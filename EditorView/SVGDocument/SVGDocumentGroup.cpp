// Grouping and ungrouping of the selection, and the paint copy used when
// children leave their group.

#include "SVGDocument.h"
#include "SVGDocumentEditCommon.h"

#include "SVGElement/SVGElementShape.h"
#include "Undo/SVGElementUndoCommand.h"
#include "DorvikLog.h"

#include <QDebug>

#include <algorithm>

using namespace svgedit;

void CSVGDocument::Group()
{
    qCDebug(lcDorvik) << "元素操作："
                      << "元素组合";
    if (m_selection.size() < 2 || !m_root)
        return;
    auto* composite = new UndoCommandComposite(this);
    CSVGElement* group = createElement(L"g");
    group->setAttribute(L"id", GenerateId(group->getTagName()), false);
    group->setAttribute(L"name", tr("cut_group").toStdWString(), false);

    // Members keep the selection order; the group takes the place of the
    // first selected element, in front of the first sibling after the run of
    // selected elements.
    QVector<CSVGElement*> members;
    CSVGElement* parent = m_root;
    CSVGElement* anchor = nullptr;
    for (int i = 0; i < m_selection.size(); ++i) {
        CSVGElement* e = m_selection.at(i);
        if (!e || !e->IsShape())
            continue;
        members.append(e);
        if (i == 0) {
            parent = e->getParentNode() ? e->getParentNode() : m_root;
            anchor = e->getNextSibling();
        } else if (e == anchor) {
            anchor = e->getNextSibling();
        }
    }
    if (parent->getNodeType() == SVGNode::Merge) {
        composite->PushBack(new UndoCommanGroup(this, m_root, group, members, nullptr));
    } else {
        composite->PushBack(new UndoCommanGroup(this, parent, group, members, anchor));
        if (parent != m_root && parent->IsShape())
            AddElementToArea(static_cast<CSVGElementShape*>(parent));
    }
    if (m_undoManager) {
        m_undoManager->addCommand(composite);
    } else {
        composite->redo();
        delete composite;
    }
    m_redrawForeground = true;
    m_redrawAreas = true;
    int counter = 0;
    ReSetChildElementIndex(m_root, counter);
    emit sig_svgRootElement(getCanvasELementData(), m_root->getAttribute(L"id"), {group->getElementInfo()});
    ClearAllSelect();
    AddToSelect(group, QColor(Qt::green), true);
}

void CSVGDocument::UnGroup()
{
    const auto isGroup = [](CSVGElement* e) { return e && e->getNodeType() == SVGNode::G; };
    if (std::none_of(m_selection.begin(), m_selection.end(), isGroup))
        return;
    qCDebug(lcDorvik) << "元素操作："
                      << "元素撤销组合";
    auto* composite = new UndoCommandComposite(this);
    const QVector<CSVGElement*> selected = m_selection;
    ClearAllSelect();
    for (int i = selected.size() - 1; i >= 0; --i)
        if (isGroup(selected.at(i)))
            composite->PushBack(new UndoCommanUnGroup(this, selected.at(i)));
    if (m_undoManager) {
        m_undoManager->addCommand(composite);
    } else {
        composite->redo();
        delete composite;
    }
    int counter = 0;
    if (m_root)
        ReSetChildElementIndex(m_root, counter);
    m_redrawForeground = true;
    m_redrawAreas = true;
    ResetSelectElementToAreaIfChange();
    emit sig_svgRootElement(getCanvasELementData(), m_root ? m_root->getAttribute(L"id") : std::wstring(),
                            getSelectElementData());
}

bool CSVGDocument::CanUnGroup()
{
    return std::any_of(m_selection.begin(), m_selection.end(),
                       [](CSVGElement* e) { return e && e->getNodeType() == SVGNode::G; });
}

void CSVGDocument::TrySetCSSFromElement(CActionComposite*, CSVGElement* source, CSVGElement* target)
{
    if (!source || !target)
        return;
    for (const wchar_t* name : {L"fill", L"fill-opacity", L"stroke", L"stroke-opacity", L"opacity"}) {
        const std::wstring value = source->getAttribute(name);
        if (!value.empty() && target->getAttribute(name).empty())
            target->setAttribute(name, value, true);
    }
}
