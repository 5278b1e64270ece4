#pragma once
// The attribute writes of one undo step (internal to the document's
// attribute and text setters).

#include "SVGElement/SVGElement.h"
#include "Undo/SVGElementUndoCommand.h"

#include <QVector>
#include <QtAlgorithms>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

class CSVGDocument;

namespace svgedit {

// The style attributes the members of a merge group share; unify,
// subtract, intersect and difference groups share "ctype" too.
inline bool isSharedStyle(const std::wstring& name, bool withCutType)
{
    static const wchar_t* const names[] = {
        L"stroke-dasharray", L"stroke",     L"stroke-width", L"stroke-opacity", L"fill",
        L"fill-opacity",     L"color-name", L"style",        L"opacity",        L"class"};
    if (withCutType && name == L"ctype")
        return true;
    for (const wchar_t* n : names)
        if (name == n)
            return true;
    return false;
}

// Whether every name is one of attributePaintsOnly (and there is one).
template <typename Names>
bool allPaintOnly(const Names& names)
{
    for (const std::wstring& name : names)
        if (!attributePaintsOnly(name))
            return false;
    return !names.empty();
}

// Unify, subtract, intersect and difference groups hand every paint
// attribute written on them on to their members.
inline bool spreadsPaint(CSVGElement* e)
{
    return e->getNodeType() == SVGNode::Merge && e->getMergeType() >= MERGE_UNIFY
           && e->getMergeType() <= MERGE_DIFFERENCE;
}

inline int depthOf(CSVGElement* e)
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
class AttributeStep {
public:
    explicit AttributeStep(CSVGDocument* document) : m_document(document) {}
    ~AttributeStep() { qDeleteAll(m_commands); }
    AttributeStep(const AttributeStep&) = delete;
    AttributeStep& operator=(const AttributeStep&) = delete;

    // Writes with the change flag `modify`; the command carries `recordFlag`.
    void write(CSVGElement* e, const std::wstring& name, const std::wstring& value, bool recordFlag = true,
               bool modify = true)
    {
        remember(e, name, recordFlag);
        e->setAttribute(name, value, modify);
    }

    // The elements written so far, a group's members that take its paint
    // included, once each in the order first written.
    const QVector<CSVGElement*>& written() const { return m_written; }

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
        if (m_writtenOnce.insert(e).second)
            m_written.append(e);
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
    std::set<CSVGElement*> m_writtenOnce;
    QVector<CSVGElement*> m_written;
};

}  // namespace svgedit
