#include "SVGElementUndoCommand.h"

#include "SVGDocument/SVGDocument.h"
#include "SVGElement/SVGElementShape.h"
#include "SVGElementDistort.h"
#include "SVGElementTextServices.h"
#include "SVGGlobal.h"
#include "SVGElementLife.h"
#include "DorvikLog.h"

#include <QDebug>
#include <QHash>
#include <QSet>
#include <QUndoStack>

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <vector>

namespace {

QString qs(const std::wstring& s)
{
    return QString::fromStdWString(s);
}

CSVGElementShape* asShape(CSVGElement* e)
{
    return e && e->IsShape() ? static_cast<CSVGElementShape*>(e) : nullptr;
}

CSVGTextServices* asText(CSVGElement* e)
{
    return e && e->getNodeType() == SVGNode::Text ? dynamic_cast<CSVGTextServices*>(e) : nullptr;
}

const QColor kSelectColor(Qt::green);

// The attributes a text's glyphs are laid out by: a text whose value of one
// of them is put back is laid out again, so that what it draws (and what is
// cut) is what its attributes say.
bool laysOutText(const std::wstring& name)
{
    static const wchar_t* const names[] = {L"font-size",       L"letter-spacing", L"leading",     L"font-family",
                                           L"font-style",      L"font-weight",    L"font-id",     L"json-font-id",
                                           L"text-decoration", L"text-anchor",    L"writing-mode"};
    return std::any_of(std::begin(names), std::end(names), [&name](const wchar_t* n) { return name == n; });
}

// Put-back order: before the recorded next sibling while it is still a
// direct child, else after the recorded previous one, else last.
void putBack(CSVGElement* parent, CSVGElement* item, CSVGElement* previous, CSVGElement* next)
{
    if (!parent || !item)
        return;
    if (next && next != item && parent->hasChildElement(next))
        parent->insertBefore(item, next, true, true, false);
    else if (previous && previous != item && parent->hasChildElement(previous))
        parent->insertAfter(item, previous, true, false);
    else
        parent->addChild(item, true, true);
}

// Puts many elements back as putBack does, registering their ids once per
// parent at the end instead of the whole parent again at every element.
class PutBackBatch {
public:
    void put(CSVGElement* parent, CSVGElement* item, CSVGElement* previous, CSVGElement* next)
    {
        if (!parent || !item)
            return;
        int& slot = m_index[parent];
        if (slot == 0) {
            m_parents.push_back({parent, false, {}});
            slot = int(m_parents.size());
        }
        Parent& p = m_parents[size_t(slot - 1)];
        if (next && next != item && parent->hasChildElement(next)) {
            parent->insertBefore(item, next, false, true, false);
            p.whole = true;
            p.later.clear();
        } else if (previous && previous != item && parent->hasChildElement(previous)) {
            parent->insertAfter(item, previous, false, false);
            p.whole = true;
            p.later.clear();
        } else {
            parent->addChild(item, true, true);
            if (p.whole)
                p.later.push_back(item);
        }
    }

    // The ids, as the element-by-element put-back leaves them.
    void finish()
    {
        for (const Parent& p : m_parents) {
            if (!p.whole)
                continue;
            p.parent->resetElement();
            for (CSVGElement* item : p.later)
                item->resetElement();
        }
    }

    // The parents in the order they were first used.
    QVector<CSVGElement*> parents() const
    {
        QVector<CSVGElement*> out;
        for (const Parent& p : m_parents)
            out.append(p.parent);
        return out;
    }

private:
    struct Parent {
        CSVGElement* parent;
        // Whether a put-back re-registered the whole parent, and what was
        // registered on its own after the last of those.
        bool whole;
        std::vector<CSVGElement*> later;
    };
    std::vector<Parent> m_parents;
    QHash<CSVGElement*, int> m_index;
};

// A distort group recomputed from scratch.
void refreshDistort(CSVGElement* group)
{
    if (!group)
        return;
    group->resetChildDistortPath();
    if (group->getNodeType() == SVGNode::Distort)
        static_cast<CSVGElementDistort*>(group)->resetDistortPath(false);
}

bool isVisibleShape(CSVGElement* e)
{
    if (!e || !e->IsShape())
        return false;
    const std::wstring v = e->getAttribute(L"visibility");
    return v.empty() || v == L"visible";
}

}  // namespace

// ---------------------------------------------------------------------------
// Base

SVGElementUndoCommand::SVGElementUndoCommand() = default;

SVGElementUndoCommand::SVGElementUndoCommand(CSVGDocument* document, int kind) : m_kind(kind), m_document(document) {}

SVGElementUndoCommand::~SVGElementUndoCommand() = default;

void SVGElementUndoCommand::recordElement(CSVGElement* element)
{
    if (!element)
        return;
    m_name = element->getAttribute(L"name");
    m_tag = element->getTagName();
    m_id = element->getAttribute(L"id");
}

void SVGElementUndoCommand::holdDetached(CSVGElement* element)
{
    m_detached = element;
    m_detachedSerial = svgElementLife::serial(element);
}

void SVGElementUndoCommand::releaseDetached(const char* className, bool logFound)
{
    qCDebug(lcDorvik).noquote() << QStringLiteral("====~%1()====").arg(QLatin1String(className)) << qs(m_name)
                                << qs(m_tag) << qs(m_id);
    if (m_document && logFound)
        qCDebug(lcDorvik).noquote() << (m_document->idSetContains(m_id) ? "true" : "false");
    if (!m_detached)
        return;
    // Ids repeat (copies keep theirs), so the id lookup cannot tell whether
    // the element still exists; its identity can.
    if (!svgElementLife::isAlive(m_detached, m_detachedSerial)) {
        qCDebug(lcDorvik).noquote() << QStringLiteral("该节点已删除...");
        m_detached = nullptr;
        return;
    }
    CSVGElement* doomed = m_detached;
    m_detached = nullptr;
    // An element that is in a tree belongs to it: a command dropped before
    // its first redo took the element out (a delete command never pushed)
    // must not take it from the document.
    if (doomed->getParentNode())
        return;
    doomed->remove(true);
    delete doomed;
}

bool attributePaintsOnly(const std::wstring& name)
{
    static const wchar_t* const names[] = {L"fill",         L"fill-opacity",     L"stroke",     L"stroke-opacity",
                                           L"stroke-width", L"stroke-dasharray", L"color-name", L"opacity"};
    return std::any_of(std::begin(names), std::end(names), [&name](const wchar_t* n) { return name == n; });
}

// ---------------------------------------------------------------------------
// Composite

UndoCommandComposite::UndoCommandComposite(CSVGDocument* document) : SVGElementUndoCommand(document, 0) {}

UndoCommandComposite::~UndoCommandComposite()
{
    if (m_document)
        m_document->compositeDestroyed(this);
    // The newest first.
    for (int i = m_actions.size() - 1; i >= 0; --i) {
        SVGElementUndoCommand* command = m_actions[i];
        m_actions[i] = nullptr;
        delete command;
    }
    m_actions.clear();
}

void UndoCommandComposite::PushBack(SVGElementUndoCommand* command)
{
    if (command)
        m_actions.append(command);
}

void UndoCommandComposite::PushTransform(CSVGElement* element)
{
    if (element && m_transformed.insert(element).second)
        PushBack(new UndoCommandTransform(m_document, element));
}

void UndoCommandComposite::undo()
{
    run(true);
}

void UndoCommandComposite::redo()
{
    if (m_doneOnPush) {
        m_doneOnPush = false;
        return;
    }
    run(false);
}

void UndoCommandComposite::run(bool undoing)
{
    std::optional<CSVGDocument::EditBatch> batch;
    if (m_batched)
        batch.emplace(m_document);
    std::vector<CSVGElement*> containers;
    bool refit = false;
    const bool once =
        m_document && !m_document->boxContainersLater() && boxesContainersOnce(undoing, containers, refit);
    if (once)
        m_document->setBoxContainersLater(true);
    for (int i = 0; i < m_actions.size(); ++i) {
        if (!m_actions[i])
            continue;
        if (undoing)
            m_actions[i]->undo();
        else
            m_actions[i]->redo();
    }
    if (once) {
        m_document->setBoxContainersLater(false);
        m_document->boxContainersOnce(containers, refit);
    }
}

bool UndoCommandComposite::boxesContainersOnce(bool undoing, std::vector<CSVGElement*>& deepestFirst, bool& refit) const
{
    // A move boxes the groups above its shape again, and a change of an
    // attribute of a shape without children, when redone, that shape and
    // the groups above it, each from its leaves' outlines; boxing each once after all of them gives what
    // the last of those boxings gave where the box is a function of the
    // outlines alone: plain shapes and groups that are not turned, nor
    // turned by a move of this step (a turned shape is boxed about its
    // centre, which each boxing moves). Anything else keeps a climb from
    // every command.
    std::unordered_map<CSVGElement*, const UndoCommandTransform*> moved;
    std::vector<CSVGElement*> starts;
    // The newest first: a shape moved twice in the step is judged by its
    // last move.
    for (auto it = m_actions.crbegin(); it != m_actions.crend(); ++it) {
        SVGElementUndoCommand* action = *it;
        if (const auto* move = dynamic_cast<const UndoCommandTransform*>(action)) {
            if (!move->element())
                return false;
            moved.emplace(move->element(), move);
            starts.push_back(move->element()->getParentNode());
            continue;
        }
        const auto* change = dynamic_cast<const UndoCommandAttr*>(action);
        CSVGElement* shape = change ? change->element() : nullptr;
        if (!shape || change->attribute() == L"transform" || change->attribute() == L"text-curvature")
            return false;
        // Boxes nothing (see UndoCommandAttr::apply).
        if (attributePaintsOnly(change->attribute()))
            continue;
        const unsigned short type = shape->getNodeType();
        if (!shape->IsShape() || type == SVGNode::Line || type == SVGNode::Text || type == SVGNode::Image
            || type == SVGNode::Merge || !shape->childList().empty())
            return false;
        if (!undoing)
            starts.push_back(shape);
    }
    if (starts.size() < 2)
        return false;
    CSVGElement* root = m_document->GetRootSVGElement();
    CSVGElement* box = m_document->getFocusPointInfo();
    std::unordered_map<CSVGElement*, int> depthOf;
    for (CSVGElement* start : starts) {
        std::vector<CSVGElement*> chain;
        for (CSVGElement* p = start; p; p = p->getParentNode()) {
            if (p == box) {
                refit = true;
                break;
            }
            if (p == root || !p->IsShape())
                break;
            const auto* shape = static_cast<const CSVGElementShape*>(p);
            const QPointF centre = shape->getCenter();
            const bool group = p->getNodeType() == SVGNode::G;
            if ((group ? p->getChildCount() == 0 : p != start) || shape->getRotate() != 0 || !std::isfinite(centre.x())
                || !std::isfinite(centre.y()))
                return false;
            const auto own = moved.find(p);
            if (own != moved.end() && own->second->rotateAfter(undoing) != 0)
                return false;
            chain.push_back(p);
        }
        // Depth counted from the top of the chain.
        for (size_t i = 0; i < chain.size(); ++i)
            depthOf.emplace(chain[i], int(chain.size() - i));
    }
    deepestFirst.reserve(depthOf.size());
    for (const auto& entry : depthOf)
        deepestFirst.push_back(entry.first);
    std::stable_sort(deepestFirst.begin(), deepestFirst.end(),
                     [&depthOf](CSVGElement* a, CSVGElement* b) { return depthOf.at(a) > depthOf.at(b); });
    return true;
}

void UndoCommandComposite::EndValue()
{
    for (int i = m_actions.size() - 1; i >= 0; --i)
        if (m_actions[i])
            m_actions[i]->EndValue();
}

// ---------------------------------------------------------------------------
// Manager

SVGElementUndoManager::SVGElementUndoManager(QObject* parent) : QObject(parent), m_stack(new QUndoStack(this)) {}

SVGElementUndoManager::~SVGElementUndoManager()
{
    // The stack is a Qt child; clear it first so the commands go while the
    // document they point at is still whole.
    if (m_stack)
        m_stack->clear();
}

void SVGElementUndoManager::addCommand(SVGElementUndoCommand* command)
{
    if (!m_stack || !command)
        return;
    if (m_beforePush)
        m_beforePush(command);
    m_stack->push(command);
}

void SVGElementUndoManager::undo()
{
    if (m_stack)
        m_stack->undo();
}

void SVGElementUndoManager::redo()
{
    if (m_stack)
        m_stack->redo();
}

bool SVGElementUndoManager::canUndo() const
{
    return m_stack && m_stack->canUndo();
}

bool SVGElementUndoManager::canRedo() const
{
    return m_stack && m_stack->canRedo();
}

int SVGElementUndoManager::count() const
{
    return m_stack ? m_stack->count() : 0;
}

void SVGElementUndoManager::clear()
{
    if (m_stack)
        m_stack->clear();
}

// ---------------------------------------------------------------------------
// Add

UndoCommandAdd::UndoCommandAdd(CSVGDocument* document, CSVGElement* parent, CSVGElement* element)
    : SVGElementUndoCommand(document, 2), m_element(element), m_parent(parent)
{
    recordElement(element);
}

UndoCommandAdd::UndoCommandAdd(CSVGDocument* document, CSVGElement* parent, CSVGElement* element, CSVGElement* before)
    : UndoCommandAdd(document, parent, element)
{
    m_before = before;
}

void SVGElementUndoCommand::takeBackAdded(CSVGElement* element)
{
    if (!element)
        return;
    if (m_document) {
        m_document->RemoveFromSelect(element);
        m_document->SetContentHasChange();
        if (CSVGElementShape* shape = asShape(element))
            m_document->ReMoveElementFromArea(shape);
    }
    element->remove(true);
    holdDetached(element);
}

UndoCommandAdd::~UndoCommandAdd()
{
    releaseDetached("UndoCommandAdd", true);
}

void UndoCommandAdd::undo()
{
    takeBackAdded(m_element);
}

void UndoCommandAdd::redo()
{
    if (!m_element)
        return;
    if (m_parent)
        putBack(m_parent, m_element, nullptr, m_before);
    if (m_document) {
        if (m_parent && m_parent != m_document->GetRootSVGElement())
            m_document->updateParentElementRect(m_parent, true, nullptr);
        m_document->AddToSelect(m_element, kSelectColor, true);
        m_document->SetContentHasChange();
    }
    holdDetached(nullptr);
}

// ---------------------------------------------------------------------------
// Delete

UndoCommandDelete::UndoCommandDelete(CSVGDocument* document, CSVGElement* element)
    : SVGElementUndoCommand(document, 0), m_element(element)
{
    recordElement(element);
    if (element) {
        m_previous = element->getPreviousSibling();
        m_next = element->getNextSibling();
        m_parent = element->getParentNode();
    }
    holdDetached(element);
}

UndoCommandDelete::~UndoCommandDelete()
{
    releaseDetached("UndoCommandDelete");
}

void UndoCommandDelete::undo()
{
    if (!m_element)
        return;
    putBack(m_parent, m_element, m_previous, m_next);
    if (m_document) {
        m_document->ReSetAllElementIndex();
        m_document->AddToSelect(m_element, kSelectColor, true);
        m_document->ResetAllFocus();
        m_document->SetContentHasChange();
        m_document->updateParentElementRect(m_parent, true, nullptr);
    }
    holdDetached(nullptr);
}

void UndoCommandDelete::redo()
{
    if (!m_element)
        return;
    if (m_document)
        m_document->RemoveFromSelect(m_element);
    m_element->remove(true);
    if (m_document) {
        m_document->SetContentHasChange();
        m_document->ResetAllFocus();
    }
    holdDetached(m_element);
    if (m_document)
        m_document->updateParentElementRect(m_parent, true, nullptr);
}

// ---------------------------------------------------------------------------
// Attribute

UndoCommandAttr::UndoCommandAttr(CSVGDocument* document, CSVGElement* element, const std::wstring& attribute,
                                 const std::wstring& value, bool modify)
    : SVGElementUndoCommand(document, 4),
      m_element(element),
      m_attribute(attribute),
      m_newValue(value),
      m_modify(modify)
{
    if (element)
        m_oldValue = element->getAttribute(attribute);
}

void UndoCommandAttr::apply(const std::wstring& value, bool undoing)
{
    if (!m_element)
        return;
    m_element->setAttribute(m_attribute, value, m_modify);
    if (CSVGElementShape* shape = asShape(m_element)) {
        if (m_attribute == L"transform" && !value.empty()) {
            CSVGMatrix m;
            m.setText(value);
            shape->setTotalQTransform(global.SVGMatrixToQTransform(m));
        }
    }
    if (m_element->getNodeType() == SVGNode::Text && m_attribute == L"text-curvature") {
        if (CSVGTextServices* text = asText(m_element))
            text->setCurvature(global.atof_3(value));
        if (m_document) {
            if (undoing)
                m_document->updateParentElementRect(m_element, true, nullptr);
            else
                m_document->updateDistortElement(m_element, false);
        }
    }
    bool laidOut = false;
    if (laysOutText(m_attribute)) {
        if (CSVGTextServices* text = asText(m_element)) {
            text->resetPath(true);
            text->resetMatrix(true);
            laidOut = true;
        }
    }
    if (m_document) {
        if (global.IsCustomAttr(m_attribute) || laidOut)
            m_document->updateDistortElement(m_element, false);
        // A change of paint leaves every box as it is (a text's too: its
        // outline is laid out from its font, not its paint).
        const bool boxes = laidOut || (!undoing && !attributePaintsOnly(m_attribute));
        if (boxes && !m_document->boxContainersLater())
            m_document->updateParentElementRect(m_element, true, nullptr);
        m_document->SetContentHasChange();
    }
}

// ---------------------------------------------------------------------------
// Path caches

void SVGShapePathState::readText(CSVGElement* element)
{
    CSVGElementShape* shape = asShape(element);
    if (!shape)
        return;
    original = shape->GetOriginalPath();
    distort = shape->GetDistortPath();
    curved = shape->getCurvedPath();
    if (CSVGTextServices* text = asText(element)) {
        textPaths = text->GetTextPaths();
        distortList = text->GetDistortPaths();
        curvedList = text->GetCurvedPaths();
    }
}

void SVGShapePathState::applyText(CSVGElement* element) const
{
    CSVGElementShape* shape = asShape(element);
    if (!shape)
        return;
    shape->setPath(original);
    shape->setDistortPath(distort);
    if (CSVGTextServices* text = asText(element)) {
        text->setTextPaths(textPaths);
        text->setDistortPathList(distortList);
        text->setCurvedPathList(curvedList);
        // The distort list rebuilds the distorted outline from its glyphs;
        // the recorded outline is the one that was shown.
        shape->setDistortPath(distort);
    }
    shape->setCurvedPath(curved);
}

// ---------------------------------------------------------------------------
// Value

UndoCommandValue::UndoCommandValue(CSVGDocument* document, CSVGElement* element, const std::wstring& value, int caret)
    : SVGElementUndoCommand(document, 5), m_element(element), m_newValue(value), m_oldCaret(caret), m_newCaret(caret)
{
    if (!element)
        return;
    m_oldValue = element->getNodeValue();
    if (element->getNodeType() == SVGNode::Text) {
        m_old.readText(element);
        m_new = m_old;
    }
}

void UndoCommandValue::EndValue()
{
    if (!m_element)
        return;
    m_newValue = m_element->getNodeValue();
    if (m_document)
        m_newCaret = m_document->getTextEditIndex();
    if (m_element->getNodeType() == SVGNode::Text)
        m_new.readText(m_element);
}

void UndoCommandValue::apply(const std::wstring& value, int caret, const SVGShapePathState& paths)
{
    if (!m_element)
        return;
    if (m_element->getNodeType() == SVGNode::Text) {
        m_element->setNodeValue(value, true);
        paths.applyText(m_element);
    }
    if (m_document) {
        m_document->setTextEditIndex(caret);
        m_document->updateDistortElement(m_element, false);
        m_document->updateParentElementRect(m_element, true, nullptr);
        m_document->SetContentHasChange();
    }
}

// ---------------------------------------------------------------------------
// Layer within one parent

UndoCommandLayer::UndoCommandLayer(CSVGDocument* document, CSVGElement* element)
    : SVGElementUndoCommand(document, 8), m_element(element)
{
    if (element) {
        m_parent = element->getParentNode();
        m_oldPrevious = element->getPreviousSibling();
    }
    m_newPrevious = m_oldPrevious;
}

void UndoCommandLayer::EndValue()
{
    if (!m_element)
        return;
    if (m_parent) {
        m_newPrevious = m_element->getParentNode() == m_parent ? m_element->getPreviousSibling() : nullptr;
        return;
    }
    m_parent = m_element->getParentNode();
    if (m_parent) {
        m_oldPrevious = m_element->getPreviousSibling();
        m_newPrevious = m_oldPrevious;
    }
}

void UndoCommandLayer::place(CSVGElement* previous)
{
    if (m_parent && m_element) {
        if (previous)
            m_parent->insertAfter(m_element, previous, true, false);
        else
            m_parent->insertBefore(m_element, nullptr, true, true, false);
    }
    if (m_document) {
        m_document->ReSetAllElementIndex();
        m_document->SetContentHasChange();
    }
}

// ---------------------------------------------------------------------------
// Layer after / before a sibling

UndoCommandLayerMove::UndoCommandLayerMove(CSVGDocument* document, int kind, CSVGElement* newParent,
                                           CSVGElement* element, CSVGElement* target, bool after)
    : SVGElementUndoCommand(document, kind),
      m_element(element),
      m_newParent(newParent),
      m_target(target),
      m_after(after)
{
    if (!element)
        return;
    m_oldParent = element->getParentNode();
    if (!m_oldParent) {
        // An element outside the tree: nothing to record, undo and redo do
        // nothing.
        m_newParent = nullptr;
        return;
    }
    m_oldPrevious = element->getPreviousSibling();
    m_oldNext = m_oldPrevious ? m_oldPrevious : element->getNextSibling();
}

void UndoCommandLayerMove::undo()
{
    if (m_oldParent && m_element && m_document) {
        CSVGElement* distort = m_document->getParentDistortElement(m_element);
        if (m_oldPrevious)
            m_oldParent->insertAfter(m_element, m_oldPrevious, true, false);
        else
            m_oldParent->insertBefore(m_element, m_oldNext, true, true, false);
        if (distort)
            refreshDistort(distort);
        if (CSVGElement* outer = m_document->getParentDistortElement(m_oldParent))
            refreshDistort(outer);
        else if (m_oldParent->getNodeType() == SVGNode::Distort)
            refreshDistort(m_oldParent);
        else if (CSVGElementShape* shape = asShape(m_element))
            shape->setDistortPath(QPainterPath());
    }
    if (m_document) {
        m_document->ReSetAllElementIndex();
        m_document->SetContentHasChange();
    }
}

void UndoCommandLayerMove::redo()
{
    if (m_newParent && m_element) {
        if (m_after)
            m_newParent->insertAfter(m_element, m_target, true, false);
        else
            m_newParent->insertBefore(m_element, m_target, true, true, false);
        if (m_document)
            refreshDistort(m_document->getParentDistortElement(m_element));
    }
    if (m_document) {
        m_document->ReSetAllElementIndex();
        m_document->SetContentHasChange();
    }
}

// ---------------------------------------------------------------------------
// Offset outline

UndoCommanLayerOffset::UndoCommanLayerOffset(CSVGDocument* document, CSVGElement* parent, CSVGElement* element,
                                             CSVGElement* anchor)
    : SVGElementUndoCommand(document, 11), m_element(element), m_anchor(anchor), m_parent(parent)
{
    recordElement(element);
}

UndoCommanLayerOffset::~UndoCommanLayerOffset()
{
    releaseDetached("UndoCommanLayerOffset");
}

void UndoCommanLayerOffset::undo()
{
    takeBackAdded(m_element);
}

void UndoCommanLayerOffset::redo()
{
    if (!m_element)
        return;
    if (m_parent)
        m_parent->insertBefore(m_element, m_anchor, true, true, false);
    if (m_document) {
        m_document->AddToSelect(m_element, kSelectColor, true);
        m_document->SetContentHasChange();
    }
    holdDetached(nullptr);
}

// ---------------------------------------------------------------------------
// Wrapping

UndoCommandWrap::UndoCommandWrap(Kind kind, CSVGDocument* document, CSVGElement* parent, CSVGElement* container,
                                 const QVector<CSVGElement*>& elements, CSVGElement* anchor)
    : SVGElementUndoCommand(document, 0),
      m_wrapKind(kind),
      m_container(container),
      m_parent(parent),
      m_anchor(anchor),
      m_elements(elements)
{
    recordElement(container);
    for (CSVGElement* e : elements) {
        CSVGElement* p = e ? e->getParentNode() : nullptr;
        m_parents.append(p);
        m_previous.append(p ? e->getPreviousSibling() : nullptr);
        m_next.append(p ? e->getNextSibling() : nullptr);
    }
}

void UndoCommandWrap::redo()
{
    if (!m_container)
        return;
    if (m_parent) {
        if (m_anchor)
            m_parent->insertBefore(m_container, m_anchor, true, true, false);
        else
            m_parent->addChild(m_container, true, true);
    }
    // The elements leave each parent in one pass (one at a time, each
    // removal searched the parent's children again), then go into the
    // container in their order.
    QHash<CSVGElement*, QSet<CSVGElement*>> leaving;
    QVector<CSVGElement*> parents;
    for (int i = 0; i < m_elements.size(); ++i) {
        CSVGElement* e = m_elements[i];
        CSVGElement* p = m_parents[i];
        if (!e || !p)
            continue;
        if (m_document)
            m_document->RemoveFromSelect(e);
        auto found = leaving.find(p);
        if (found == leaving.end()) {
            found = leaving.insert(p, {});
            parents.append(p);
        }
        found.value().insert(e);
    }
    for (CSVGElement* p : qAsConst(parents)) {
        const QSet<CSVGElement*>& set = leaving[p];
        p->removeChildrenOnly([&set](CSVGElement* child) { return set.contains(child); });
    }
    for (int i = 0; i < m_elements.size(); ++i) {
        CSVGElement* e = m_elements[i];
        if (!e || !m_parents[i])
            continue;
        if (m_wrapKind == Distort)
            e->resetChildDistortPath();
        m_container->appendChild(e, false);
        if (m_wrapKind == Merge && m_document)
            if (CSVGElementShape* shape = asShape(e))
                m_document->ReMoveElementFromArea(shape);
    }
    // Each parent's bounds once, from the children it kept.
    if (m_document)
        for (CSVGElement* p : qAsConst(parents))
            m_document->updateParentElementRect(p, true, nullptr);
    CSVGElementShape* containerShape = asShape(m_container);
    if (m_document) {
        if (m_wrapKind == Distort) {
            refreshDistort(m_container);
            m_document->updateDistortElement(m_container, true);
            m_document->updateParentElementRect(m_container, true, nullptr);
            m_document->updateParentElementRect(m_parent, true, nullptr);
            if (containerShape)
                m_document->AddElementToArea(containerShape);
            m_document->AddToSelect(m_container, kSelectColor, true);
        } else {
            if (m_wrapKind == Group && containerShape)
                containerShape->resetPath();
            m_document->AddToSelect(m_container, kSelectColor, true);
            if (containerShape)
                m_document->AddElementToArea(containerShape);
            m_document->updateParentElementRect(m_container, true, nullptr);
            m_document->updateParentElementRect(m_parent, true, nullptr);
        }
    }
    holdDetached(nullptr);
}

void UndoCommandWrap::undo()
{
    if (!m_container)
        return;
    // The elements leave the container in one pass (one at a time, each
    // removal searched its children again).
    const QSet<CSVGElement*> wrapped(m_elements.cbegin(), m_elements.cend());
    m_container->removeChildrenOnly([&wrapped](CSVGElement* child) { return wrapped.contains(child); });
    QVector<CSVGElement*> restored;
    PutBackBatch batch;
    for (int i = m_elements.size() - 1; i >= 0; --i) {
        CSVGElement* e = m_elements[i];
        if (!e)
            continue;
        CSVGElement* p = m_parents[i];
        if (!p)
            continue;
        batch.put(p, e, m_previous[i], m_next[i]);
        if (m_wrapKind == Merge && m_document)
            if (CSVGElementShape* shape = asShape(e))
                m_document->AddElementToArea(shape);
        if (m_wrapKind == Distort) {
            e->resetChildDistortPath();
            if (e->getNodeType() == SVGNode::Distort)
                static_cast<CSVGElementDistort*>(e)->resetDistortPath(false);
        }
        restored.append(e);
    }
    batch.finish();
    std::reverse(restored.begin(), restored.end());
    // Each parent's bounds once, from all its children back in place.
    if (m_document) {
        for (CSVGElement* p : batch.parents())
            m_document->updateParentElementRect(p, true, nullptr);
        m_document->AddToSelect(restored, kSelectColor, true);
    }
    if (m_wrapKind == Distort && m_document)
        m_document->updateDistortElement(m_container, true);
    // A container out of the tree does not stay selected.
    if (m_document)
        m_document->RemoveFromSelect(m_container);
    holdDetached(m_container);
    m_container->remove(true);
    if (m_document) {
        m_document->updateParentElementRect(m_parent, true, nullptr);
        if (m_wrapKind == Merge)
            if (CSVGElementShape* shape = asShape(m_container))
                m_document->ReMoveElementFromArea(shape);
    }
}

UndoCommanDistort::UndoCommanDistort(CSVGDocument* document, CSVGElement* parent, CSVGElement* container,
                                     const QVector<CSVGElement*>& elements, CSVGElement* anchor)
    : UndoCommandWrap(Distort, document, parent, container, elements, anchor)
{
    if (container) {
        m_distortType = global.strtoi(container->getAttribute(L"distortType"));
        m_distortValue = global.strtoi(container->getAttribute(L"distortValue"));
    }
}

// ---------------------------------------------------------------------------
// Dissolving

UndoCommandDissolve::UndoCommandDissolve(Kind kind, CSVGDocument* document, CSVGElement* container)
    : SVGElementUndoCommand(document, 0), m_dissolveKind(kind), m_container(container)
{
    recordElement(container);
    if (!container)
        return;
    m_parent = container->getParentNode();
    if (!m_parent)
        return;  // a container outside the tree: nothing to dissolve
    m_previous = container->getPreviousSibling();
    m_next = container->getNextSibling();
    m_children = container->childList();
    holdDetached(container);
}

void UndoCommandDissolve::redo()
{
    if (!m_container || !m_parent)
        return;
    QVector<CSVGElement*> toSelect;
    for (int i = static_cast<int>(m_container->getChildCount()) - 1; i >= 0; --i) {
        CSVGElement* child = m_container->getChild(static_cast<unsigned int>(i));
        if (!child)
            continue;
        m_container->removeChildOnly(child);
        if (m_dissolveKind == Distort) {
            if (child->getNodeType() == SVGNode::Distort) {
                refreshDistort(child);
            } else if (CSVGTextServices* text = asText(child)) {
                text->setDistortPathList(QList<QPainterPath>());
            } else {
                if (CSVGElementShape* shape = asShape(child))
                    shape->setDistortPath(QPainterPath());
                child->resetChildDistortPath();
            }
        } else if (m_document) {
            m_document->updateParentElementRect(child, true, nullptr);
        }
        m_parent->insertAfter(child, m_container, false, false);
        if (m_document) {
            if (m_dissolveKind == Merge) {
                if (CSVGElementShape* shape = asShape(child))
                    m_document->AddElementToArea(shape);
            } else if (m_dissolveKind == Distort) {
                m_document->updateDistortElement(child, false);
                m_document->updateParentElementRect(child, true, nullptr);
            }
        }
        if (isVisibleShape(child))
            toSelect.append(child);
    }
    std::reverse(toSelect.begin(), toSelect.end());
    if (m_document)
        m_document->AddToSelect(toSelect, kSelectColor, true);
    if (m_document)
        m_document->RemoveFromSelect(m_container);
    m_parent->removeChildOnly(m_container);
    if (m_dissolveKind == Merge && m_document) {
        if (CSVGElementShape* shape = asShape(m_container))
            m_document->ReMoveElementFromArea(shape);
        m_document->updateParentElementRect(m_parent, true, nullptr);
    }
    holdDetached(m_container);
}

void UndoCommandDissolve::undo()
{
    if (!m_container || !m_parent)
        return;
    putBack(m_parent, m_container, m_previous, m_next);
    for (CSVGElement* child : m_children) {
        if (!child)
            continue;
        CSVGElement* q = child->getParentNode();
        if (q)
            q->removeChildOnly(child);
        m_container->appendChild(child, false);
        if (m_document) {
            m_document->updateParentElementRect(q, true, nullptr);
            if (m_dissolveKind == Merge)
                if (CSVGElementShape* shape = asShape(child))
                    m_document->ReMoveElementFromArea(shape);
        }
    }
    if (m_dissolveKind == Distort) {
        refreshDistort(m_container);
        if (m_document)
            m_document->updateDistortElement(m_container, false);
    }
    if (m_document) {
        m_document->updateParentElementRect(m_container, true, nullptr);
        m_document->AddToSelect(m_container, kSelectColor, true);
        if (m_dissolveKind == Merge) {
            if (CSVGElementShape* shape = asShape(m_container))
                m_document->AddElementToArea(shape);
            m_document->updateParentElementRect(m_parent, true, nullptr);
        }
    }
    holdDetached(nullptr);
}

// ---------------------------------------------------------------------------
// Transform

namespace {

const wchar_t* const kFrameNames[4] = {L"rect-x", L"rect-y", L"rect-width", L"rect-height"};

}  // namespace

UndoCommandTransform::UndoCommandTransform(CSVGDocument* document, CSVGElement* element)
    : SVGElementUndoCommand(document, 7), m_element(element)
{
    read(m_old, true);
    // The kind's members start equal; the new geometry waits for EndValue.
    m_new = m_old;
    m_new.center = QPointF();
    m_new.rect = QRectF();
    m_new.rotate = 0.0f;
}

void UndoCommandTransform::read(State& state, bool geometry)
{
    CSVGElementShape* shape = asShape(m_element);
    if (!shape)
        return;
    if (geometry) {
        state.center = shape->getCenter();
        state.rect = shape->getRect();
        state.rotate = shape->getRotate();
        for (int i = 0; i < 4; ++i)
            state.rectTexts[i] = m_element->getAttribute(kFrameNames[i]);
    }
    switch (m_element->getNodeType()) {
    case SVGNode::Path:
    case SVGNode::Merge:
        state.paths.original = shape->GetOriginalPath();
        state.paths.distort = shape->GetDistortPath();
        break;
    case SVGNode::Image:
    case SVGNode::Text:
        state.paths.original = shape->GetOriginalPath();
        state.paths.distort = shape->GetDistortPath();
        state.total = shape->getTotalQTransform();
        state.transformText = m_element->getAttribute(L"transform");
        if (CSVGTextServices* text = asText(m_element)) {
            state.paths.textPaths = text->GetTextPaths();
            state.paths.distortList = text->GetDistortPaths();
            state.paths.curvedList = text->GetCurvedPaths();
            state.paths.curved = shape->getCurvedPath();
        }
        break;
    case SVGNode::Line:
        state.line[0] = m_element->getFloatAttribute(L"x1");
        state.line[1] = m_element->getFloatAttribute(L"y1");
        state.line[2] = m_element->getFloatAttribute(L"x2");
        state.line[3] = m_element->getFloatAttribute(L"y2");
        break;
    default: break;
    }
}

void UndoCommandTransform::EndValue()
{
    read(m_new, true);
}

void UndoCommandTransform::apply(const State& state, bool undoing)
{
    CSVGElementShape* shape = asShape(m_element);
    if (!shape)
        return;
    shape->setCenter(state.center);
    shape->setRect(state.rect);
    shape->setRotate(state.rotate);
    // The frame's attributes with it, so that a move undone leaves the
    // element as it was (a design back where it was saved counts as saved).
    for (int i = 0; i < 4; ++i)
        if (m_element->getAttribute(kFrameNames[i]) != state.rectTexts[i])
            m_element->setAttribute(kFrameNames[i], state.rectTexts[i], false);
    switch (m_element->getNodeType()) {
    case SVGNode::Path:
    case SVGNode::Merge:
        shape->setPath(state.paths.original);
        shape->setDistortPath(state.paths.distort);
        break;
    case SVGNode::Image:
    case SVGNode::Text:
        shape->setPath(state.paths.original);
        shape->setDistortPath(state.paths.distort);
        shape->setTotalQTransform(state.total);
        m_element->setAttribute(L"transform", state.transformText, true);
        if (CSVGTextServices* text = asText(m_element)) {
            text->setTextPaths(state.paths.textPaths);
            text->setDistortPathList(state.paths.distortList);
            text->setCurvedPathList(state.paths.curvedList);
            shape->setDistortPath(state.paths.distort);
            shape->setCurvedPath(state.paths.curved);
            if (undoing && m_document)
                m_document->updateDistortElement(m_element, false);
        }
        break;
    case SVGNode::Line:
        m_element->setFloatAttribute(L"x1", state.line[0], true);
        m_element->setFloatAttribute(L"y1", state.line[1], true);
        m_element->setFloatAttribute(L"x2", state.line[2], true);
        m_element->setFloatAttribute(L"y2", state.line[3], true);
        break;
    default: break;
    }
    if (m_document) {
        if (!m_document->boxContainersLater())
            m_document->updateParentElementRect(m_element->getParentNode(), true, nullptr);
        m_document->ResetAllFocus();
        m_document->SetContentHasChange();
    }
}
