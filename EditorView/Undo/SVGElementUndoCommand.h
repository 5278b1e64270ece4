#pragma once
// The undo commands of the design canvas. Every edit the user can take back
// is recorded on one QUndoStack per document, owned by the document's
// SVGElementUndoManager.
//
// Recording protocol followed by every caller:
//  1. build the command (or a composite and its sub-commands) before the
//     tree changes: constructors read the "before" state;
//  2. either let the command make the change, or make it by hand and call
//     EndValue (on a composite: it forwards) so the "after" state is read;
//  3. hand it to SVGElementUndoManager::addCommand; the push runs redo()
//     once, which performs the change or re-applies the "after" state;
//  4. an empty composite is never pushed: its maker deletes it.
//
// Commands point at elements without owning them, except the element a
// command holds detached from the tree (an added element after undo, a
// deleted one after redo, a wrapping container after undo, a dissolved
// container after redo). The destructor frees that element only while it is
// still alive and out of every tree (a delete command dropped before its
// first redo leaves its element in the document); liveness is tracked by
// element identity (SVGElementLife.h), the recorded id only feeds the log
// lines.
//
// GUI thread only for undo, redo, EndValue, pushes and destruction; the
// document's worker may build commands into a composite made by the GUI
// thread. No locks.

#include "SVGElement/SVGElement.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QTransform>
#include <QUndoCommand>
#include <QVector>

#include <functional>

#include <string>
#include <unordered_set>
#include <vector>

class CSVGDocument;
class QUndoStack;

class SVGElementUndoCommand : public QUndoCommand {
public:
    SVGElementUndoCommand();
    SVGElementUndoCommand(CSVGDocument* document, int kind);
    ~SVGElementUndoCommand() override;

    void undo() override {}
    void redo() override {}
    // Records the "after" state of an edit made by hand.
    virtual void EndValue() {}

    int kind() const { return m_kind; }
    CSVGDocument* document() const { return m_document; }

protected:
    // Reads name, tag and id of the principal element.
    void recordElement(CSVGElement* element);
    // Takes `element` as the detached element (null gives it up).
    void holdDetached(CSVGElement* element);
    CSVGElement* detached() const { return m_detached; }
    // Takes an added element back out: out of the selection, the grid and
    // its parent, kept as the detached element.
    void takeBackAdded(CSVGElement* element);
    // The release rule: log, check liveness, free the detached element.
    void releaseDetached(const char* className, bool logFound = false);

    int m_kind = 0;
    CSVGDocument* m_document = nullptr;
    std::wstring m_name;
    std::wstring m_tag;
    std::wstring m_id;

private:
    CSVGElement* m_detached = nullptr;
    quint64 m_detachedSerial = 0;
};

class UndoCommandComposite : public SVGElementUndoCommand {
public:
    explicit UndoCommandComposite(CSVGDocument* document);
    ~UndoCommandComposite() override;

    // Takes ownership and appends: the vector is in push order (oldest
    // first), so that a step of thousands of commands is built in linear
    // time.
    void PushBack(SVGElementUndoCommand* command);
    // Appends the transform command of `element` unless the step holds one
    // already: a later one would read again what the first read, or a state
    // the step itself made, which its undo would then go back to.
    void PushTransform(CSVGElement* element);
    QVector<SVGElementUndoCommand*>& GetActions() { return m_actions; }
    int count() const { return m_actions.size(); }

    // Both run the sub-commands in push order (oldest first).
    void undo() override;
    void redo() override;
    // Newest first.
    void EndValue() override;
    // A batched step runs its sub-commands inside one edit batch of the
    // document (CSVGDocument::EditBatch), for steps of many elements.
    void setBatched(bool batched) { m_batched = batched; }
    // The step's changes are in the document already, as its end read
    // them: the redo of its push leaves them as they are (a later redo,
    // after an undo, makes them again).
    void keepDoneOnPush() { m_doneOnPush = true; }

private:
    void run(bool undoing);
    // Whether the step is moves alone whose groups above can be boxed once
    // each after all of them (CSVGDocument::boxContainersOnce): those
    // groups, the deepest first, and whether a move would fit the box.
    bool boxesContainersOnce(bool undoing, std::vector<CSVGElement*>& deepestFirst, bool& refit) const;

    QVector<SVGElementUndoCommand*> m_actions;
    std::unordered_set<const CSVGElement*> m_transformed;
    bool m_batched = false;
    bool m_doneOnPush = false;
};

class SVGElementUndoManager : public QObject {
public:
    explicit SVGElementUndoManager(QObject* parent);
    ~SVGElementUndoManager() override;

    void addCommand(SVGElementUndoCommand* command);
    // Called with each command before addCommand pushes it (the document
    // closes a pending step of its own there, so two edits never share one
    // undo entry).
    void setBeforePush(std::function<void(SVGElementUndoCommand*)> hook) { m_beforePush = std::move(hook); }
    void undo();
    void redo();
    bool canUndo() const;
    bool canRedo() const;
    int count() const;
    void clear();
    QUndoStack* stack() const { return m_stack; }

private:
    QUndoStack* m_stack = nullptr;
    std::function<void(SVGElementUndoCommand*)> m_beforePush;
};

// ---- Add, delete, attribute, value ---------------------------------------------

class UndoCommandAdd : public SVGElementUndoCommand {
public:
    UndoCommandAdd(CSVGDocument* document, CSVGElement* parent, CSVGElement* element);
    // Redo puts the element right below `before` when that is a child of
    // the parent then, and on top of the parent's children otherwise.
    UndoCommandAdd(CSVGDocument* document, CSVGElement* parent, CSVGElement* element, CSVGElement* before);
    ~UndoCommandAdd() override;
    void undo() override;
    void redo() override;

private:
    CSVGElement* m_element;
    CSVGElement* m_parent;
    CSVGElement* m_before = nullptr;
};

class UndoCommandDelete : public SVGElementUndoCommand {
public:
    UndoCommandDelete(CSVGDocument* document, CSVGElement* element);
    ~UndoCommandDelete() override;
    void undo() override;
    void redo() override;

private:
    CSVGElement* m_previous = nullptr;
    CSVGElement* m_next = nullptr;
    CSVGElement* m_element;
    CSVGElement* m_parent = nullptr;
};

// Attributes that change how a shape is painted and nothing else: not its
// outline, its box, its place in the canvas grid, its visibility or what
// the records of the groups above it say of themselves. Their commands box
// nothing again; a step that writes only these reports the elements it
// wrote, files only those again in the canvas grid and is taken back
// without the canvas lists.
bool attributePaintsOnly(const std::wstring& name);

class UndoCommandAttr : public SVGElementUndoCommand {
public:
    UndoCommandAttr(CSVGDocument* document, CSVGElement* element, const std::wstring& attribute,
                    const std::wstring& value, bool modify);
    void undo() override { apply(m_oldValue, true); }
    void redo() override { apply(m_newValue, false); }

    const std::wstring& oldValue() const { return m_oldValue; }
    const std::wstring& newValue() const { return m_newValue; }
    CSVGElement* element() const { return m_element; }
    const std::wstring& attribute() const { return m_attribute; }
    // Sets the value redo writes (a command built before its step wrote the
    // attribute takes the value the step left).
    void setNewValue(const std::wstring& value) { m_newValue = value; }

private:
    void apply(const std::wstring& value, bool undoing);

    CSVGElement* m_element;
    std::wstring m_attribute;
    std::wstring m_oldValue;
    std::wstring m_newValue;
    bool m_modify;
};

// The path caches of a text (or any shape) that value and transform
// commands save and restore.
struct SVGShapePathState {
    QPainterPath original;
    QPainterPath distort;
    QPainterPath curved;
    QMap<int, QPainterPath> textPaths;
    QList<QPainterPath> distortList;
    QList<QPainterPath> curvedList;

    void readText(CSVGElement* text);
    void applyText(CSVGElement* text) const;
};

class UndoCommandValue : public SVGElementUndoCommand {
public:
    UndoCommandValue(CSVGDocument* document, CSVGElement* element, const std::wstring& value, int caret);
    void undo() override { apply(m_oldValue, m_oldCaret, m_old); }
    void redo() override { apply(m_newValue, m_newCaret, m_new); }
    void EndValue() override;

private:
    void apply(const std::wstring& value, int caret, const SVGShapePathState& paths);

    CSVGElement* m_element;
    std::wstring m_oldValue;
    std::wstring m_newValue;
    int m_oldCaret;
    int m_newCaret;
    SVGShapePathState m_old;
    SVGShapePathState m_new;
};

// ---- Layer order -----------------------------------------------------------------------

class UndoCommandLayer : public SVGElementUndoCommand {
public:
    UndoCommandLayer(CSVGDocument* document, CSVGElement* element);
    void undo() override { place(m_oldPrevious); }
    void redo() override { place(m_newPrevious); }
    void EndValue() override;

private:
    void place(CSVGElement* previous);

    CSVGElement* m_element;
    CSVGElement* m_parent = nullptr;
    CSVGElement* m_oldPrevious = nullptr;
    CSVGElement* m_newPrevious = nullptr;
};

// Shared by the after / before moves; `after` picks the redo placement.
class UndoCommandLayerMove : public SVGElementUndoCommand {
public:
    void undo() override;
    void redo() override;

protected:
    UndoCommandLayerMove(CSVGDocument* document, int kind, CSVGElement* newParent, CSVGElement* element,
                         CSVGElement* target, bool after);

private:
    CSVGElement* m_element;
    CSVGElement* m_oldParent = nullptr;
    CSVGElement* m_newParent;
    CSVGElement* m_oldPrevious = nullptr;
    CSVGElement* m_oldNext = nullptr;
    CSVGElement* m_target;
    bool m_after;
};

class UndoCommandLayerAfter : public UndoCommandLayerMove {
public:
    UndoCommandLayerAfter(CSVGDocument* document, CSVGElement* newParent, CSVGElement* element, CSVGElement* target)
        : UndoCommandLayerMove(document, 9, newParent, element, target, true)
    {}
};

class UndoCommandLayerBefore : public UndoCommandLayerMove {
public:
    UndoCommandLayerBefore(CSVGDocument* document, CSVGElement* newParent, CSVGElement* element, CSVGElement* target)
        : UndoCommandLayerMove(document, 10, newParent, element, target, false)
    {}
};

class UndoCommanLayerOffset : public SVGElementUndoCommand {
public:
    UndoCommanLayerOffset(CSVGDocument* document, CSVGElement* parent, CSVGElement* element, CSVGElement* anchor);
    ~UndoCommanLayerOffset() override;
    void undo() override;
    void redo() override;

private:
    CSVGElement* m_element;
    CSVGElement* m_anchor;
    CSVGElement* m_parent;
};

// ---- Group, merge, distort ---------------------------------------------------------------

// Wraps elements into a new container (group, merge group, distort group).
class UndoCommandWrap : public SVGElementUndoCommand {
public:
    enum Kind { Group, Merge, Distort };
    void undo() override;
    void redo() override;

protected:
    UndoCommandWrap(Kind kind, CSVGDocument* document, CSVGElement* parent, CSVGElement* container,
                    const QVector<CSVGElement*>& elements, CSVGElement* anchor);
    void release(const char* className) { releaseDetached(className); }

    Kind m_wrapKind;
    CSVGElement* m_container;
    CSVGElement* m_parent;
    CSVGElement* m_anchor;
    QVector<CSVGElement*> m_elements;
    QVector<CSVGElement*> m_parents;
    QVector<CSVGElement*> m_previous;
    QVector<CSVGElement*> m_next;
};

class UndoCommanGroup : public UndoCommandWrap {
public:
    UndoCommanGroup(CSVGDocument* document, CSVGElement* parent, CSVGElement* container,
                    const QVector<CSVGElement*>& elements, CSVGElement* anchor)
        : UndoCommandWrap(Group, document, parent, container, elements, anchor)
    {}
    ~UndoCommanGroup() override { release("UndoCommanGroup"); }
};

class UndoCommanMerge : public UndoCommandWrap {
public:
    UndoCommanMerge(CSVGDocument* document, CSVGElement* parent, CSVGElement* container,
                    const QVector<CSVGElement*>& elements, CSVGElement* anchor)
        : UndoCommandWrap(Merge, document, parent, container, elements, anchor)
    {}
    ~UndoCommanMerge() override { release("UndoCommanMerge"); }
};

class UndoCommanDistort : public UndoCommandWrap {
public:
    UndoCommanDistort(CSVGDocument* document, CSVGElement* parent, CSVGElement* container,
                      const QVector<CSVGElement*>& elements, CSVGElement* anchor);
    ~UndoCommanDistort() override { release("UndoCommanDistort"); }

private:
    int m_distortType = 0;
    int m_distortValue = 0;
};

// Dissolves a container, putting its children in its place.
class UndoCommandDissolve : public SVGElementUndoCommand {
public:
    enum Kind { Group, Merge, Distort };
    void undo() override;
    void redo() override;

protected:
    UndoCommandDissolve(Kind kind, CSVGDocument* document, CSVGElement* container);
    void release(const char* className) { releaseDetached(className); }

    Kind m_dissolveKind;
    CSVGElement* m_container;
    CSVGElement* m_parent = nullptr;
    CSVGElement* m_previous = nullptr;
    CSVGElement* m_next = nullptr;
    std::vector<CSVGElement*> m_children;
};

class UndoCommanUnGroup : public UndoCommandDissolve {
public:
    UndoCommanUnGroup(CSVGDocument* document, CSVGElement* container) : UndoCommandDissolve(Group, document, container)
    {}
    ~UndoCommanUnGroup() override { release("UndoCommanUnGroup"); }
};

class UndoCommanUnMerge : public UndoCommandDissolve {
public:
    UndoCommanUnMerge(CSVGDocument* document, CSVGElement* container) : UndoCommandDissolve(Merge, document, container)
    {}
    ~UndoCommanUnMerge() override { release("UndoCommanUnMerge"); }
};

class UndoCommanUnDistort : public UndoCommandDissolve {
public:
    UndoCommanUnDistort(CSVGDocument* document, CSVGElement* container)
        : UndoCommandDissolve(Distort, document, container)
    {}
    ~UndoCommanUnDistort() override { release("UndoCommanUnDistort"); }
};

// ---- Transform -----------------------------------------------------------------------------

class UndoCommandTransform : public SVGElementUndoCommand {
public:
    UndoCommandTransform(CSVGDocument* document, CSVGElement* element);
    void undo() override { apply(m_old, true); }
    void redo() override { apply(m_new, false); }
    void EndValue() override;
    CSVGElement* element() const { return m_element; }
    // The turn the element takes by an undo or by a redo.
    float rotateAfter(bool undoing) const { return (undoing ? m_old : m_new).rotate; }

private:
    struct State {
        SVGShapePathState paths;
        QPointF center;
        QRectF rect;
        float rotate = 0.0f;
        QTransform total;
        std::wstring transformText;
        float line[4] = {0, 0, 0, 0};
        // "rect-x", "rect-y", "rect-width", "rect-height" as they stood:
        // what a saved project and the unsaved mark read of the frame.
        std::wstring rectTexts[4];
    };
    void read(State& state, bool geometry);
    void apply(const State& state, bool undoing);

    CSVGElement* m_element;
    State m_old;
    State m_new;
};
