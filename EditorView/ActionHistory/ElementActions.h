#pragma once
// The element actions of the action history: one change of a document's
// element tree each (an element added, an attribute changed, a text value
// changed, an element deleted, an element moved in the layer order, a group
// made or dissolved), able to take it back (Undo) and do it again (Redo).
//
// Element pointers are not owned, except the element an action holds out of
// the tree (an added element after Undo, a deleted one after Redo, a group
// after its grouping was undone, a dissolved group). That element is
// destroyed with the action only while it is still alive and still out of
// the tree: an element put back by other means belongs to the tree again.
//
// Every Undo and Redo writes a debug line "====<Class>::Undo()====" (or
// Redo) and returns an empty string. GUI thread only.

#include "ActionHistory.h"

#include <QtGlobal>

#include <string>
#include <vector>

class CSVGDocument;
class CSVGElement;

// The element an action holds out of the tree, remembered with its
// liveness serial so a later element at the same address is never taken
// for it.
class CActionOwnedElement {
public:
    CActionOwnedElement() = default;
    ~CActionOwnedElement() { destroy(); }
    CActionOwnedElement(const CActionOwnedElement&) = delete;
    CActionOwnedElement& operator=(const CActionOwnedElement&) = delete;

    void set(CSVGElement* element);
    void clear() { set(nullptr); }
    CSVGElement* get() const { return m_element; }
    // Destroys the element when it is alive and has no parent; forgets it.
    void destroy();

private:
    CSVGElement* m_element = nullptr;
    quint64 m_serial = 0;
};

// Kind 2. Made after the element was added to `parent`.
class CActionAdd : public CActionBase {
public:
    CActionAdd(CSVGDocument* document, CSVGElement* parent, CSVGElement* element);
    std::wstring Undo() override;
    std::wstring Redo() override;
    void disownElements() override { m_toBeDeleted.clear(); }
    CSVGElement* toBeDeleted() const { return m_toBeDeleted.get(); }

private:
    CSVGElement* m_element;
    CSVGElement* m_parent;
    CActionOwnedElement m_toBeDeleted;
};

// A value of one element noted before the change (made then) and after it
// (EndValue); undo and redo write the one they go back or forth to.
class CActionElementValue : public CActionBase {
public:
    std::wstring Undo() override;
    std::wstring Redo() override;

    const std::wstring& oldValue() const { return m_old; }
    const std::wstring& newValue() const { return m_new; }

protected:
    // `className` names the step in the debug log.
    CActionElementValue(int kind, const char* className, CSVGDocument* document, CSVGElement* element);
    virtual void apply(const std::wstring& value) = 0;

    CSVGElement* m_element;
    std::wstring m_old;
    std::wstring m_new;

private:
    const char* m_className;
};

// Kind 4: an attribute.
class CActionAttr : public CActionElementValue {
public:
    CActionAttr(CSVGDocument* document, CSVGElement* element, const std::wstring& name);
    void EndValue() override;

    const std::wstring& name() const { return m_name; }

private:
    void apply(const std::wstring& value) override;

    std::wstring m_name;
};

// Kind 5: the node value of a text element.
class CActionValue : public CActionElementValue {
public:
    CActionValue(CSVGDocument* document, CSVGElement* element);
    void EndValue() override;

private:
    void apply(const std::wstring& value) override;
};

// Kind 6. Made while the element is still in the tree, just before it is
// taken out; owns the element from then on.
class CActionDel : public CActionBase {
public:
    CActionDel(CSVGDocument* document, CSVGElement* element);
    std::wstring Undo() override;
    std::wstring Redo() override;
    // One entry: the owned element (null while it is in the tree).
    std::vector<CSVGElement*> getToBeDeletedShapes() override;
    void disownElements() override { m_toBeDeleted.clear(); }

private:
    CSVGElement* m_previous = nullptr;
    CSVGElement* m_next = nullptr;
    CSVGElement* m_element;
    CSVGElement* m_parent = nullptr;
    CActionOwnedElement m_toBeDeleted;
};

// How a layer-order step moves the element among its siblings.
enum class LayerMove { Anywhere, Up, Down, Top, Bottom };

// Layer order (kind 0). Each notes the parent when made; EndValue, called
// after the move, notes sibling references in it. Undo and Redo put the
// element back into the noted parent and then note the parent it came from.
// The references each move notes are listed with the moves below.
class CActionLayerBase : public CActionBase {
public:
    CActionLayerBase(CSVGDocument* document, CSVGElement* element, LayerMove move);
    std::wstring Undo() override;
    std::wstring Redo() override;
    void EndValue() override;

private:
    const char* className() const;
    // Re-inserts the element into `parent`; `current` is its parent now.
    void insertUndo(CSVGElement* parent, CSVGElement* current);
    void insertRedo(CSVGElement* parent, CSVGElement* current);
    void insertBefore(CSVGElement* parent, CSVGElement* reference);
    void insertAfter(CSVGElement* parent, CSVGElement* reference);
    void run(bool undo);

    LayerMove m_move;
    CSVGElement* m_element;
    CSVGElement* m_parent = nullptr;
    CSVGElement* m_ref1 = nullptr;
    CSVGElement* m_ref2 = nullptr;
};

// The layer-order step of one move.
template <LayerMove Move>
class CActionLayerMove : public CActionLayerBase {
public:
    CActionLayerMove(CSVGDocument* document, CSVGElement* element) : CActionLayerBase(document, element, Move) {}
};

// Moved anywhere within its parent: before = previous sibling when made,
// after = previous sibling after the move.
using CActionLayer = CActionLayerMove<LayerMove::Anywhere>;
// One step up or down: next and previous sibling after the move.
using CActionLayerUp = CActionLayerMove<LayerMove::Up>;
using CActionLayerDown = CActionLayerMove<LayerMove::Down>;
// To the top: the next sibling when made, the previous sibling after.
using CActionLayerTop = CActionLayerMove<LayerMove::Top>;
// To the bottom: the previous sibling when made, the next sibling after.
using CActionLayerBottom = CActionLayerMove<LayerMove::Bottom>;

// Strict less-than of the document order index; false unless both exist.
bool CActionSortElementByIndex(CSVGElement* a, CSVGElement* b);

// Kind 0. Made after the group was made.
class CActionGroup : public CActionBase {
public:
    CActionGroup(CSVGDocument* document, CSVGElement* group);
    std::wstring Undo() override;
    std::wstring Redo() override;
    void disownElements() override { m_toBeDeleted.clear(); }
    CSVGElement* toBeDeleted() const { return m_toBeDeleted.get(); }

private:
    CSVGElement* m_group;
    CSVGElement* m_parent = nullptr;
    CActionOwnedElement m_toBeDeleted;
    std::vector<CSVGElement*> m_members;
};

// Kind 0. Made before the group is dissolved; owns the group from then on.
class CActionUnGroup : public CActionBase {
public:
    CActionUnGroup(CSVGDocument* document, CSVGElement* group);
    std::wstring Undo() override;
    std::wstring Redo() override;
    void disownElements() override { m_toBeDeleted.clear(); }
    CSVGElement* toBeDeleted() const { return m_toBeDeleted.get(); }

private:
    CSVGElement* m_group;
    CSVGElement* m_parent = nullptr;
    CSVGElement* m_next = nullptr;
    CActionOwnedElement m_toBeDeleted;
    std::vector<CSVGElement*> m_members;
};
