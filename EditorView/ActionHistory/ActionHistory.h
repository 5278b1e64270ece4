#pragma once
// The action history of a document: a second record of element edits beside
// the undo stack. Each action can undo and redo one change of the element
// tree; the history keeps them in order with a position that separates the
// done actions (below it) from the undone ones (the redo tail).
//
// Kind codes kept in every action: 0 layer order, group and ungroup; 1
// composite; 2 add; 3 XML snapshot; 4 attribute; 5 value; 6 delete.
//
// Ownership: the history owns its actions and a composite its children. An
// element action owns an element only while the action holds it out of the
// tree (see ElementActions.h). Clearing the history walks the owned
// elements first so that an element two actions claim is destroyed once.
//
// GUI thread only; no locks.

#include "XMLMakerNode/XMLMakerNode.h"

#include <QVector>

#include <string>
#include <vector>

class CSVGDocument;
class CSVGElement;

class CActionBase {
public:
    CActionBase() = default;
    CActionBase(int kind, CSVGDocument* document) : m_kind(kind), m_document(document) {}
    virtual ~CActionBase() = default;
    CActionBase(const CActionBase&) = delete;
    CActionBase& operator=(const CActionBase&) = delete;

    // The elements this action owns because it took them out of the tree.
    virtual std::vector<CSVGElement*> getToBeDeletedShapes() { return {}; }
    virtual std::wstring Undo() { return std::wstring(); }
    virtual std::wstring Redo() { return std::wstring(); }
    // Captures the state after the user's change.
    virtual void EndValue() {}

    int kind() const { return m_kind; }
    CSVGDocument* document() const { return m_document; }

    // Gives up every element this action owns without destroying it; used
    // when another action already answers for those elements.
    virtual void disownElements() {}

protected:
    int m_kind = 0;
    CSVGDocument* m_document = nullptr;
};

// The actions of one user operation. Undo runs the children last to first,
// Redo first to last.
class CActionComposite : public CActionBase {
public:
    explicit CActionComposite(CSVGDocument* document = nullptr);
    ~CActionComposite() override;

    void PushBack(CActionBase* action);
    std::vector<CActionBase*>& GetActions() { return m_actions; }
    const std::vector<CActionBase*>& actions() const { return m_actions; }

    std::wstring Undo() override;
    std::wstring Redo() override;
    // The lists of the delete actions among the children, in child order.
    std::vector<CSVGElement*> getToBeDeletedShapes() override;
    void disownElements() override;

private:
    std::vector<CActionBase*> m_actions;
};

// Snapshots of elements before and after a change as XML nodes. Each node
// names the changed properties of one element in its "property" attribute:
// entries separated by ";", name and value within an entry by "|".
class CActionXMLNode : public CActionBase {
public:
    CActionXMLNode();

    void AddAction(QVector<CXMLMakerNode>& undoNodes, QVector<CXMLMakerNode>& redoNodes);
    QVector<CXMLMakerNode> GetRedoData() const { return m_redoData; }
    QVector<CXMLMakerNode> GetUndoData() const { return m_undoData; }
    // Replaces the redo snapshots and makes every undo snapshot name each
    // property the redo snapshots set (missing ones as empty values).
    void ChangeRedoData(QVector<CXMLMakerNode>& redoNodes);
    // Appends the names and values of a packed property list.
    static void GetAttrValueFromParam(const std::wstring& param, std::vector<std::wstring>& names,
                                      std::vector<std::wstring>& values);

    // The snapshot text: an "svgsvg" root with empty "selectelementids" and
    // "editingfocusid" holding the undo (or redo) nodes.
    std::wstring Undo() override;
    std::wstring Redo() override;

private:
    static std::wstring snapshotText(const QVector<CXMLMakerNode>& nodes);

    QVector<CXMLMakerNode> m_redoData;
    QVector<CXMLMakerNode> m_undoData;
};

class CActionHistory {
public:
    CActionHistory() = default;
    ~CActionHistory();
    CActionHistory(const CActionHistory&) = delete;
    CActionHistory& operator=(const CActionHistory&) = delete;

    // Takes ownership; discards the redo tail first.
    void AddAction(CActionBase* action);
    // Destroys the redo tail.
    void ClearEnd();
    // Steps back one action and destroys it with the tail.
    void popback();
    std::wstring Undo();
    std::wstring Redo();
    bool CanUndo() const { return m_position > 0; }
    bool CanRedo() const { return m_position < m_actions.size(); }
    // The last action when it is a composite (kind 1), else null.
    CActionBase* back() const;
    // The last action when it is an XML snapshot (kind 3), else null.
    CActionBase* GetLastComposite() const;
    void ClearHistory();
    void ClearAll();

    size_t size() const { return m_actions.size(); }
    size_t position() const { return m_position; }
    CActionBase* at(size_t index) const { return index < m_actions.size() ? m_actions[index] : nullptr; }
    const QVector<CSVGElement*>& collectedShapes() const { return m_collectedShapes; }

private:
    void destroyFrom(size_t index);

    std::vector<CActionBase*> m_actions;
    QVector<CSVGElement*> m_collectedShapes;
    size_t m_position = 0;
};
