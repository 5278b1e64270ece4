// TEMPORARY MINIMAL STAND-IN. Placeholders for the members of the document's
// editing half (EditText, CopyByNode, CopyPaste) and of its operations half
// (getParentDistortElement, isCloseedPath, undoStatckEmpty) that the editing
// core calls, for the availability predicates the property report reads
// (CanSlice, CanMerge, CanAttach, CanFlat, CanDistort, IsParentHasMerge,
// IsChildHasImageElement: they offer no boolean operation, attach, flatten,
// slice or distortion, their hashes holding the report's keys with false and
// -1 for kinds and values) and for the corners of regular polygons
// (GetRegularPoints). Each does what its interface promises in the simplest
// way and nothing more.

#include "SVGDocument.h"
#include "SVGDocumentEditCommon.h"

#include "SVGElementDistort.h"
#include "SVGElementImage/SVGElementImage.h"
#include "SVGGlobal.h"

#include <algorithm>
#include <cmath>

using namespace svgedit;

CSVGElement* CSVGDocument::getParentDistortElement(CSVGElement* element)
{
    if (!element)
        return nullptr;
    CSVGElement* outer = nullptr;
    for (CSVGElement* p = element->getParentNode(); p && p != m_root && p != this; p = p->getParentNode())
        if (p->getNodeType() == SVGNode::Distort)
            outer = p;
    return outer;
}

bool CSVGDocument::isCloseedPath(const QPainterPath& path)
{
    for (const QPolygonF& sub : path.toSubpathPolygons()) {
        if (sub.isEmpty() || !(sub.first() == sub.last()))
            return false;
    }
    return true;
}

void CSVGDocument::EditText()
{
    if (refuseWhileBusy("EditText"))
        return;
    if (m_selection.size() != 1)
        return;
    CSVGElementShape* t = shape(m_selection.first());
    if (!t || t->getNodeType() != SVGNode::Text)
        return;
    t->setEditState(true);
    m_focusManager.ResetFocus(t, -1);
    ResettoAreaIfChange(t);
}

bool CSVGDocument::undoStatckEmpty() const
{
    return m_undoManager && m_undoManager->count() == 0;
}

namespace {

// What a plain clone leaves out of a document copy: the catalogue
// references, and for pictures the decoded picture with the tracing marked
// as done, so a copy is never traced again. Walks source and copy side by
// side while their child lists match.
void carryOverCopyState(CSVGElement* source, CSVGElement* copy)
{
    if (!source || !copy)
        return;
    copy->goodsInfo() = source->goodsInfo();
    copy->parentInfo() = source->parentInfo();
    copy->topicIds() = source->topicIds();
    if (source->getNodeType() == SVGNode::Image && copy->getNodeType() == SVGNode::Image) {
        auto* from = dynamic_cast<CSVGElementImage*>(source);
        auto* to = dynamic_cast<CSVGElementImage*>(copy);
        if (from && to) {
            if (!from->getImage().isNull())
                to->setImage(from->getImage());
            to->setLayerQueried(true);
        }
    }
    if (source->getChildCount() != copy->getChildCount())
        return;
    for (unsigned int i = 0; i < source->getChildCount(); ++i)
        carryOverCopyState(source->getChild(i), copy->getChild(i));
}

}  // namespace

CSVGElement* CSVGDocument::CopyByNode(CSVGElement* element)
{
    if (!element)
        return nullptr;
    CSVGElement* copy = element->cloneNode(true);
    carryOverCopyState(element, copy);
    return copy;
}

// ---------------------------------------------------------------------------
// Availability predicates of the property report

bool CSVGDocument::CanSlice()
{
    return false;
}

QHash<QString, QVariant> CSVGDocument::CanMerge()
{
    QHash<QString, QVariant> out;
    for (const char* key : {"merge", "weld", "unified", "sub", "intersect", "difference", "merge_undo", "merge_merge"})
        out.insert(QLatin1String(key), false);
    out.insert(QStringLiteral("merge_undo_type"), -1);
    return out;
}

QHash<QString, QVariant> CSVGDocument::CanAttach()
{
    return {{QStringLiteral("attach"), false}, {QStringLiteral("unattach"), false}};
}

QHash<QString, QVariant> CSVGDocument::CanFlat()
{
    return {{QStringLiteral("flat"), false}, {QStringLiteral("unflat"), false}};
}

QHash<QString, QVariant> CSVGDocument::CanDistort()
{
    return {{QStringLiteral("bDistort"), false},
            {QStringLiteral("bUnDistort"), false},
            {QStringLiteral("distortType"), -1},
            {QStringLiteral("distortValue"), -1}};
}

bool CSVGDocument::IsParentHasMerge(CSVGElement* element)
{
    if (!element)
        return false;
    for (CSVGElement* p = element->getParentNode(); p && p->IsShape(); p = p->getParentNode()) {
        const int kind = p->getMergeType();
        if (p->getNodeType() == SVGNode::Merge && kind >= 2 && kind <= 5)
            return true;
    }
    return false;
}

bool CSVGDocument::IsChildHasImageElement(CSVGElement* element)
{
    if (!element)
        return false;
    if (element->getNodeType() == SVGNode::Image)
        return true;
    for (unsigned int i = 0; i < element->getChildCount(); ++i)
        if (IsChildHasImageElement(element->getChild(i)))
            return true;
    return false;
}

QList<CSVGPointF> GetRegularPoints(CSVGPointF centre, CSVGPointF start, int n)
{
    QList<CSVGPointF> points{start};
    const float dx = start.x - centre.x;
    const float dy = start.y - centre.y;
    const float r = std::sqrt(dx * dx + dy * dy);
    const float phi = std::atan2(dy, dx);
    const double step = 2 * 3.141592653589793 / n;
    for (int i = 1; i < n; ++i) {
        const float a = phi + static_cast<float>(step * i);
        points.append(CSVGPointF(centre.x + r * std::cos(a), centre.y + r * std::sin(a)));
    }
    return points;
}

// ---------------------------------------------------------------------------
// Duplicate: the selection is copied at once in place (no paste offset, no
// worker), each copy with new ids, added as one undo step and selected.
// Characters of a text being edited are not handled; the answer is empty.

namespace {

void renewIds(CSVGDocument* document, CSVGElement* element)
{
    if (!element)
        return;
    if (!element->getAttribute(L"id").empty())
        element->setAttribute(L"id", document->GenerateId(element->getTagName()), false);
    for (unsigned int i = 0; i < element->getChildCount(); ++i)
        renewIds(document, element->getChild(i));
}

}  // namespace

std::wstring CSVGDocument::CopyPaste()
{
    if (refuseWhileBusy("CopyPaste") || !m_root)
        return {};
    if (m_selection.size() == 1 && m_selection.first() && m_selection.first()->getEditState())
        return {};
    QVector<CSVGElement*> sources = m_selection;
    std::stable_sort(sources.begin(), sources.end(), SortElementByIndex);
    QVector<CSVGElement*> copies;
    for (CSVGElement* source : sources) {
        CSVGElementShape* s = shape(source);
        if (!s)
            continue;
        CSVGElement* copy = CopyByNode(source);
        CSVGElementShape* cs = shape(copy);
        if (!cs) {
            delete copy;
            continue;
        }
        renewIds(this, copy);
        cs->setRect(s->getRect());
        cs->setCenter(s->getCenter());
        cs->setRotate(s->getRotate());
        copies.append(copy);
    }
    m_copyElements.clear();
    if (copies.isEmpty())
        return {};
    ClearAllSelect();
    auto* composite = new UndoCommandComposite(this);
    for (CSVGElement* copy : copies)
        composite->PushBack(new UndoCommandAdd(this, m_root, copy));
    if (m_undoManager) {
        m_undoManager->addCommand(composite);
    } else {
        delete composite;
        return {};
    }
    renumber();
    ResettoAreaIfChange(m_root);
    updateParentElementRect(m_focusPointInfo, true);
    m_focusManager.ResetFocus(m_focusPointInfo, -1);
    QVector<STRUCT_ELEMENT_DATA> added;
    for (CSVGElement* copy : copies)
        added.append(copy->getElementInfo());
    emit sig_addElement(added);
    m_redrawForeground = true;
    m_redrawAreas = true;
    return {};
}
