#include "ActionHistory.h"

#include "ElementActions.h"
#include "SVGElement/SVGElement.h"
#include "SVGGlobal.h"

#include <set>

// ---------------------------------------------------------------------------
// Composite

CActionComposite::CActionComposite(CSVGDocument* document) : CActionBase(1, document) {}

CActionComposite::~CActionComposite()
{
    for (CActionBase* action : m_actions)
        delete action;
    m_actions.clear();
}

void CActionComposite::PushBack(CActionBase* action)
{
    if (action)
        m_actions.push_back(action);
}

std::wstring CActionComposite::Undo()
{
    for (auto it = m_actions.rbegin(); it != m_actions.rend(); ++it)
        (*it)->Undo();
    return std::wstring();
}

std::wstring CActionComposite::Redo()
{
    for (CActionBase* action : m_actions)
        action->Redo();
    return std::wstring();
}

std::vector<CSVGElement*> CActionComposite::getToBeDeletedShapes()
{
    std::vector<CSVGElement*> shapes;
    for (CActionBase* action : m_actions) {
        if (auto* del = dynamic_cast<CActionDel*>(action)) {
            const std::vector<CSVGElement*> own = del->getToBeDeletedShapes();
            shapes.insert(shapes.end(), own.begin(), own.end());
        }
    }
    return shapes;
}

void CActionComposite::disownElements()
{
    for (CActionBase* action : m_actions)
        action->disownElements();
}

// ---------------------------------------------------------------------------
// XML snapshots

CActionXMLNode::CActionXMLNode() : CActionBase(3, nullptr) {}

void CActionXMLNode::AddAction(QVector<CXMLMakerNode>& undoNodes, QVector<CXMLMakerNode>& redoNodes)
{
    const QVector<CXMLMakerNode> undoCopy = undoNodes;
    const QVector<CXMLMakerNode> redoCopy = redoNodes;
    m_undoData.clear();
    m_redoData.clear();
    m_undoData = undoCopy;
    m_redoData = redoCopy;
}

void CActionXMLNode::GetAttrValueFromParam(const std::wstring& param, std::vector<std::wstring>& names,
                                           std::vector<std::wstring>& values)
{
    for (const std::wstring& entry : global.tokenize(param, L";")) {
        const std::vector<std::wstring> parts = global.tokenize(entry, L"|");
        if (parts.empty())
            continue;
        names.push_back(parts[0]);
        values.push_back(parts.size() > 1 ? parts[1] : std::wstring());
    }
}

void CActionXMLNode::ChangeRedoData(QVector<CXMLMakerNode>& redoNodes)
{
    if (&redoNodes != &m_redoData)
        m_redoData = redoNodes;

    std::set<std::wstring> redoNames;
    for (const CXMLMakerNode& node : m_redoData) {
        std::vector<std::wstring> names, values;
        GetAttrValueFromParam(node.GetAttribute(L"property"), names, values);
        redoNames.insert(names.begin(), names.end());
    }

    for (CXMLMakerNode& node : m_undoData) {
        std::wstring property = node.GetAttribute(L"property");
        std::vector<std::wstring> names, values;
        GetAttrValueFromParam(property, names, values);
        const std::set<std::wstring> own(names.begin(), names.end());
        for (const std::wstring& name : redoNames)
            if (!own.count(name))
                property += L";" + name + L"|";
        if (!property.empty())
            node.SetAttribute(L"property", property);
    }
}

std::wstring CActionXMLNode::snapshotText(const QVector<CXMLMakerNode>& nodes)
{
    CXMLMakerNode root(L"svgsvg");
    root.SetAttribute(L"selectelementids", L"");
    root.SetAttribute(L"editingfocusid", L"");
    root.setChildren(nodes);
    return root.GetXML();
}

std::wstring CActionXMLNode::Undo()
{
    return snapshotText(m_undoData);
}

std::wstring CActionXMLNode::Redo()
{
    return snapshotText(m_redoData);
}

// ---------------------------------------------------------------------------
// History

CActionHistory::~CActionHistory()
{
    ClearHistory();
    m_actions.clear();
    m_collectedShapes.clear();
}

void CActionHistory::destroyFrom(size_t index)
{
    // Taken out of the list first, so that nothing reached from a
    // destructor sees a half-destroyed action in it.
    std::vector<CActionBase*> doomed(m_actions.begin() + static_cast<std::ptrdiff_t>(index), m_actions.end());
    m_actions.resize(index);
    for (CActionBase* action : doomed)
        delete action;
}

void CActionHistory::AddAction(CActionBase* action)
{
    if (!action)
        return;
    if (m_position > m_actions.size())
        m_position = m_actions.size();
    destroyFrom(m_position);
    m_actions.push_back(action);
    m_position = m_actions.size();
}

void CActionHistory::ClearEnd()
{
    if (m_position < m_actions.size())
        destroyFrom(m_position);
}

void CActionHistory::popback()
{
    if (m_position == 0)
        return;
    --m_position;
    if (m_position < m_actions.size())
        destroyFrom(m_position);
}

std::wstring CActionHistory::Undo()
{
    if (m_position == 0)
        return std::wstring();
    if (m_position > m_actions.size())
        m_position = m_actions.size();
    --m_position;
    return m_actions[m_position]->Undo();
}

std::wstring CActionHistory::Redo()
{
    if (m_position >= m_actions.size())
        return std::wstring();
    std::wstring result = m_actions[m_position]->Redo();
    ++m_position;
    return result;
}

CActionBase* CActionHistory::back() const
{
    if (m_actions.empty() || m_actions.back()->kind() != 1)
        return nullptr;
    return m_actions.back();
}

CActionBase* CActionHistory::GetLastComposite() const
{
    if (m_actions.empty() || m_actions.back()->kind() != 3)
        return nullptr;
    return m_actions.back();
}

void CActionHistory::ClearHistory()
{
    std::vector<CActionBase*> actions;
    actions.swap(m_actions);
    m_position = 0;

    for (CActionBase* action : actions)
        if (auto* composite = dynamic_cast<CActionComposite*>(action))
            for (CSVGElement* shape : composite->getToBeDeletedShapes())
                if (shape)
                    shape->UpdateAllChildElementBeforeFilter();

    // An element claimed by an action handled earlier (or lying inside one)
    // is already answered for: the later action gives it up and goes
    // without destroying it.
    auto claim = [this](CActionBase* action, bool checkDescendants) {
        for (CSVGElement* shape : action->getToBeDeletedShapes()) {
            if (!shape)
                continue;
            if (m_collectedShapes.contains(shape))
                return false;
            if (checkDescendants) {
                const QList<CSVGElement*> below = shape->GetAllChildElementBeforeFilter();
                for (CSVGElement* collected : m_collectedShapes)
                    if (below.contains(collected))
                        return false;
            }
            m_collectedShapes.append(shape);
        }
        return true;
    };

    for (CActionBase* action : actions) {
        bool keepElements = true;
        if (action->kind() == 1 && dynamic_cast<CActionComposite*>(action))
            keepElements = claim(action, true);
        else if (action->kind() == 6)
            keepElements = claim(action, false);
        if (!keepElements)
            action->disownElements();
        delete action;
    }
}

void CActionHistory::ClearAll()
{
    ClearHistory();
    m_collectedShapes.clear();
}
