#include "ElementActions.h"

#include "SVGDocument/SVGDocument.h"
#include "SVGElement/SVGElement.h"
#include "SVGElement/SVGElementShape.h"
#include "SVGElementText.h"
#include "SVGElementTextServices.h"
#include "SVGGlobal.h"
#include "SVGMatrix.h"
#include "Undo/SVGElementLife.h"
#include "DorvikLog.h"

#include <QColor>
#include <QDebug>
#include <QPainterPath>
#include <QTransform>

#include <algorithm>

namespace {

void logStep(const char* className, const char* operation)
{
    qCDebug(lcDorvik).noquote()
        << QStringLiteral("====%1::%2()====").arg(QLatin1String(className), QLatin1String(operation));
}

CSVGElementShape* asShape(CSVGElement* e)
{
    return e && e->IsShape() ? static_cast<CSVGElementShape*>(e) : nullptr;
}

CSVGTextServices* asText(CSVGElement* e)
{
    return e && e->getNodeType() == SVGNode::Text ? dynamic_cast<CSVGTextServices*>(e) : nullptr;
}

// The rectangle without the rotation: a text's own bounding rectangle; for
// another shape, the bounding rectangle of its own outline turned back
// about that rectangle's centre.
QRectF unrotatedBoundingRect(CSVGElementShape* shape)
{
    if (shape->getNodeType() == SVGNode::Text)
        if (auto* text = dynamic_cast<CSVGElementText*>(shape))
            return text->getBoundingRect();
    QPainterPath path = shape->GetOriginalPath();
    const float rotate = shape->getRotate();
    if (rotate != 0) {
        const QPointF c = path.boundingRect().center();
        QTransform t;
        t.translate(c.x(), c.y());
        t.rotate(-rotate);
        t.translate(-c.x(), -c.y());
        path = t.map(path);
    }
    return path.boundingRect();
}

void updateRects(CSVGDocument* document, CSVGElement* element)
{
    if (document)
        document->updateParentElementRect(element, true, nullptr);
}

void select(CSVGDocument* document, CSVGElement* element)
{
    if (document)
        document->AddToSelect(element, QColor(Qt::green), true);
}

void unselect(CSVGDocument* document, CSVGElement* element)
{
    if (document)
        document->RemoveFromSelect(element);
}

void changed(CSVGDocument* document)
{
    if (document)
        document->SetContentHasChange();
}

void reindex(CSVGDocument* document)
{
    if (document)
        document->ReSetAllElementIndex();
}

}  // namespace

// ---------------------------------------------------------------------------
// Owned element

void CActionOwnedElement::set(CSVGElement* element)
{
    m_element = element;
    m_serial = svgElementLife::serial(element);
}

void CActionOwnedElement::destroy()
{
    CSVGElement* element = m_element;
    const quint64 serial = m_serial;
    m_element = nullptr;
    m_serial = 0;
    // Gone already, or back in a tree that owns it now.
    if (!svgElementLife::isAlive(element, serial) || element->getParentNode())
        return;
    delete element;
}

// ---------------------------------------------------------------------------
// Add

CActionAdd::CActionAdd(CSVGDocument* document, CSVGElement* parent, CSVGElement* element)
    : CActionBase(2, document), m_element(element), m_parent(parent)
{}

std::wstring CActionAdd::Undo()
{
    logStep("CActionAdd", "Undo");
    if (m_element) {
        unselect(m_document, m_element);
        changed(m_document);
        m_element->remove(true);
        m_toBeDeleted.set(m_element);
    }
    return std::wstring();
}

std::wstring CActionAdd::Redo()
{
    logStep("CActionAdd", "Redo");
    if (m_element) {
        if (m_parent)
            m_parent->addChild(m_element, true, true);
        select(m_document, m_element);
        changed(m_document);
        m_toBeDeleted.clear();
    }
    return std::wstring();
}

// ---------------------------------------------------------------------------
// Element value: attribute and node value

CActionElementValue::CActionElementValue(int kind, const char* className, CSVGDocument* document, CSVGElement* element)
    : CActionBase(kind, document), m_element(element), m_className(className)
{}

std::wstring CActionElementValue::Undo()
{
    logStep(m_className, "Undo");
    apply(m_old);
    return std::wstring();
}

std::wstring CActionElementValue::Redo()
{
    logStep(m_className, "Redo");
    apply(m_new);
    return std::wstring();
}

CActionAttr::CActionAttr(CSVGDocument* document, CSVGElement* element, const std::wstring& name)
    : CActionElementValue(4, "CActionAttr", document, element), m_name(name)
{
    if (element)
        m_old = element->getAttribute(name);
    m_new = m_old;
}

void CActionAttr::apply(const std::wstring& value)
{
    if (m_element) {
        if (m_name == L"d") {
            if (m_element->getNodeType() == SVGNode::Path) {
                m_element->setPathHasChanged(true);
                m_element->setAttribute(L"d", value, true);
            }
        } else if (m_name == L"angle") {
            if (CSVGElementShape* shape = asShape(m_element)) {
                shape->setAttribute(L"angle", value, true);
                shape->setRotate(shape->getFloatAttribute(L"angle"));
            }
        } else {
            m_element->setAttribute(m_name, value, true);
        }
        if (m_element->getNodeType() == SVGNode::Text) {
            CSVGMatrix m;
            m.setText(m_element->getAttribute(L"transform"));
            if (CSVGElementShape* shape = asShape(m_element))
                shape->setTotalQTransform(global.SVGMatrixToQTransform(m));
            if (CSVGTextServices* text = asText(m_element)) {
                text->resetPath(true);
                text->resetMatrix(true);
            }
        }
    }
    updateRects(m_document, m_element);
}

void CActionAttr::EndValue()
{
    if (!m_element)
        return;
    m_new = m_element->getAttribute(m_name);
    // A fill cleared by the change still shows the fill the shape inherits:
    // redo writes that one explicitly.
    if (m_name == L"fill" && m_new.empty()) {
        if (CSVGElementShape* shape = asShape(m_element))
            m_new = shape->GetUseStyleVlaue(0);
    }
}

// ---------------------------------------------------------------------------
// Value

CActionValue::CActionValue(CSVGDocument* document, CSVGElement* element)
    : CActionElementValue(5, "CActionValue", document, element)
{
    if (element)
        m_old = element->getNodeValue();
    m_new = m_old;
}

void CActionValue::EndValue()
{
    if (m_element)
        m_new = m_element->getNodeValue();
}

void CActionValue::apply(const std::wstring& value)
{
    CSVGElementShape* shape = asShape(m_element);
    if (!shape)
        return;
    shape->setNodeValue(value, true);
    CSVGTextServices* text = asText(shape);
    if (text)
        text->resetPath(true);
    shape->resetUseMatrix(nullptr);
    if (text)
        text->resetMatrix(true);
    const QRectF r = unrotatedBoundingRect(shape);
    shape->setCenter(QPointF(r.x() + 0.5 * r.width(), r.y() + 0.5 * r.height()));
    shape->setRect(r);
    if (m_document) {
        m_document->AddElementToArea(shape);
        m_document->SetContentHasChange();
    }
}

// ---------------------------------------------------------------------------
// Delete

CActionDel::CActionDel(CSVGDocument* document, CSVGElement* element) : CActionBase(6, document), m_element(element)
{
    if (element) {
        m_parent = element->getParentNode();
        m_previous = element->getPreviousSibling();
        m_next = element->getNextSibling();
    }
    m_toBeDeleted.set(element);
}

std::vector<CSVGElement*> CActionDel::getToBeDeletedShapes()
{
    return {m_toBeDeleted.get()};
}

std::wstring CActionDel::Undo()
{
    logStep("CActionDel", "Undo");
    if (m_parent) {
        if (m_previous)
            m_parent->insertAfter(m_element, m_previous, true, true);
        else if (m_next)
            m_parent->insertBefore(m_element, m_next, true, true, true);
        else
            m_parent->insertAfter(m_element, nullptr, true, true);
    }
    updateRects(m_document, m_element);
    reindex(m_document);
    select(m_document, m_element);
    m_toBeDeleted.clear();
    return std::wstring();
}

std::wstring CActionDel::Redo()
{
    logStep("CActionDel", "Redo");
    unselect(m_document, m_element);
    if (m_element)
        m_element->remove(true);
    updateRects(m_document, m_parent);
    changed(m_document);
    m_toBeDeleted.set(m_element);
    return std::wstring();
}

// ---------------------------------------------------------------------------
// Layer order

CActionLayerBase::CActionLayerBase(CSVGDocument* document, CSVGElement* element, LayerMove move)
    : CActionBase(0, document), m_move(move), m_element(element)
{
    if (!element)
        return;
    m_parent = element->getParentNode();
    switch (m_move) {
    case LayerMove::Anywhere:
    case LayerMove::Bottom: m_ref1 = element->getPreviousSibling(); break;
    case LayerMove::Top: m_ref1 = element->getNextSibling(); break;
    case LayerMove::Up:
    case LayerMove::Down: break;
    }
}

const char* CActionLayerBase::className() const
{
    switch (m_move) {
    case LayerMove::Anywhere: return "CActionLayer";
    case LayerMove::Up: return "CActionLayerUp";
    case LayerMove::Down: return "CActionLayerDown";
    case LayerMove::Top: return "CActionLayerTop";
    case LayerMove::Bottom: return "CActionLayerBottom";
    }
    return "CActionLayer";
}

void CActionLayerBase::insertBefore(CSVGElement* parent, CSVGElement* reference)
{
    parent->insertBefore(m_element, reference, true, true);
}

void CActionLayerBase::insertAfter(CSVGElement* parent, CSVGElement* reference)
{
    parent->insertAfter(m_element, reference, true);
}

void CActionLayerBase::run(bool undo)
{
    logStep(className(), undo ? "Undo" : "Redo");
    if (!m_element)
        return;
    CSVGElement* current = m_element->getParentNode();
    if (m_parent) {
        if (undo)
            insertUndo(m_parent, current);
        else
            insertRedo(m_parent, current);
    }
    updateRects(m_document, current);
    updateRects(m_document, m_parent);
    m_parent = current;
    reindex(m_document);
}

std::wstring CActionLayerBase::Undo()
{
    run(true);
    return std::wstring();
}

std::wstring CActionLayerBase::Redo()
{
    run(false);
    return std::wstring();
}

// Anywhere and to the top: m_ref2 is the previous sibling after the move;
// up and down: m_ref1 the next, m_ref2 the previous sibling after the move;
// to the bottom: m_ref2 the next sibling after the move.
void CActionLayerBase::EndValue()
{
    if (!m_element)
        return;
    switch (m_move) {
    case LayerMove::Anywhere:
    case LayerMove::Top: m_ref2 = m_element->getPreviousSibling(); break;
    case LayerMove::Up:
    case LayerMove::Down:
        m_ref1 = m_element->getNextSibling();
        m_ref2 = m_element->getPreviousSibling();
        break;
    case LayerMove::Bottom: m_ref2 = m_element->getNextSibling(); break;
    }
}

void CActionLayerBase::insertUndo(CSVGElement* parent, CSVGElement* current)
{
    switch (m_move) {
    case LayerMove::Anywhere:
        if (m_ref1)
            insertAfter(parent, m_ref1);
        else
            insertBefore(parent, nullptr);
        break;
    case LayerMove::Up:
        if (m_ref2) {
            if (current == parent)
                insertBefore(parent, m_ref2);
            else
                insertAfter(parent, m_ref2);
        } else {
            insertBefore(parent, nullptr);
        }
        break;
    case LayerMove::Down:
        if (!m_ref1)
            insertAfter(parent, nullptr);
        else if (current == parent)
            insertAfter(parent, m_ref1);
        else
            insertBefore(parent, m_ref1);
        break;
    case LayerMove::Top: insertBefore(parent, m_ref1); break;
    case LayerMove::Bottom: insertAfter(parent, m_ref1); break;
    }
}

void CActionLayerBase::insertRedo(CSVGElement* parent, CSVGElement*)
{
    switch (m_move) {
    case LayerMove::Anywhere:
        if (m_ref2)
            insertAfter(parent, m_ref2);
        else
            insertBefore(parent, nullptr);
        break;
    case LayerMove::Up: insertAfter(parent, m_ref1 ? m_ref2 : nullptr); break;
    case LayerMove::Down: insertBefore(parent, m_ref2 ? m_ref1 : nullptr); break;
    case LayerMove::Top: insertAfter(parent, m_ref2); break;
    case LayerMove::Bottom: insertBefore(parent, m_ref2); break;
    }
}

// ---------------------------------------------------------------------------
// Group

bool CActionSortElementByIndex(CSVGElement* a, CSVGElement* b)
{
    return a && b && a->getIndex() < b->getIndex();
}

CActionGroup::CActionGroup(CSVGDocument* document, CSVGElement* group) : CActionBase(0, document), m_group(group)
{
    if (group)
        m_parent = group->getParentNode();
}

std::wstring CActionGroup::Undo()
{
    logStep("CActionGroup", "Undo");
    unselect(m_document, m_group);
    if (m_group) {
        for (unsigned int i = 0; i < m_group->getChildCount(); ++i)
            m_members.push_back(m_group->getChild(i));
        std::stable_sort(m_members.begin(), m_members.end(), CActionSortElementByIndex);
        for (CSVGElement* member : m_members) {
            if (!member)
                continue;
            m_group->removeChildOnly(member);
            if (m_parent)
                m_parent->addChild(member, true, true);
            updateRects(m_document, member);
            if (m_document)
                m_document->AddElementToArea(asShape(member));
        }
        m_toBeDeleted.set(m_group);
        m_group->remove(true);
    }
    return std::wstring();
}

std::wstring CActionGroup::Redo()
{
    logStep("CActionGroup", "Redo");
    if (m_group) {
        for (CSVGElement* member : m_members) {
            if (!member)
                continue;
            unselect(m_document, member);
            member->remove(true);
            m_group->addChild(member, true, true);
        }
        if (m_parent)
            m_parent->appendChild(m_group, true);
        updateRects(m_document, m_group);
        updateRects(m_document, m_parent);
        select(m_document, m_group);
        m_members.clear();
        m_toBeDeleted.clear();
    }
    return std::wstring();
}

// ---------------------------------------------------------------------------
// Ungroup

CActionUnGroup::CActionUnGroup(CSVGDocument* document, CSVGElement* group) : CActionBase(0, document), m_group(group)
{
    if (group) {
        m_parent = group->getParentNode();
        m_next = group->getNextSibling();
        for (unsigned int i = 0; i < group->getChildCount(); ++i)
            m_members.push_back(group->getChild(i));
    }
    m_toBeDeleted.set(group);
}

std::wstring CActionUnGroup::Undo()
{
    logStep("CActionUnGroup", "Undo");
    if (m_parent && m_group) {
        m_parent->insertBefore(m_group, m_next, false, true, false);
        for (CSVGElement* member : m_members) {
            if (!member)
                continue;
            m_parent->removeChildOnly(member);
            m_group->appendChild(member, false);
            if (member->IsShape()) {
                CSVGMatrix m = m_group->getMatrix();
                m.Inverse();
                m.Add(member->getMatrix());
                member->setAttribute(L"transform", m.getText(), true);
                member->resetUseMatrix(nullptr);
            }
        }
        updateRects(m_document, m_group);
        updateRects(m_document, m_parent);
        m_toBeDeleted.clear();
    }
    return std::wstring();
}

std::wstring CActionUnGroup::Redo()
{
    logStep("CActionUnGroup", "Redo");
    if (m_parent && m_group && m_parent->hasChildElement(m_group)) {
        CSVGElement* reference = m_group;
        for (auto it = m_members.rbegin(); it != m_members.rend(); ++it) {
            CSVGElement* member = *it;
            if (!member || !member->IsShape() || !m_parent->IsShape())
                continue;
            member->remove(true);
            CSVGMatrix m = m_group->getMatrix();
            m.Add(member->getMatrix());
            member->setAttribute(L"transform", m.getText(), true);
            member->resetUseMatrix(nullptr);
            m_parent->insertBefore(member, reference, false, true, false);
            reference = member;
        }
        m_group->remove(true);
        m_toBeDeleted.set(m_group);
        updateRects(m_document, m_parent);
    }
    return std::wstring();
}
