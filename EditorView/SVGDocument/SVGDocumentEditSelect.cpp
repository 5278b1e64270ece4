// Selection entry, the end of text editing and keeping elements in view.

#include "SVGDocument.h"
#include "SVGDocumentEditCommon.h"

#include "SVGGlobal.h"
#include "SVGNumbers.h"
#include "Undo/SVGElementLife.h"

#include <QGuiApplication>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace svgedit;

namespace {

constexpr double kArea = 14175.0;

}  // namespace

void CSVGDocument::AddToSelect(CSVGElement* element, const QColor& color, bool promote)
{
    if (m_editBatchDepth > 0) {
        // Placed once when the batch closes; a selection that shrinks in
        // between is placed from its final state all the same.
        if (enterSelection(element, promote, [] {})) {
            m_batchBoxColor = color;
            deferBoxStep(BoxStep::Place);
        }
        return;
    }
    if (enterSelection(element, promote, [] {}))
        placeSelectionBox(color);
}

CSVGDocument::EditBatch::EditBatch(CSVGDocument* document) : m_document(document)
{
    if (m_document)
        ++m_document->m_editBatchDepth;
}

CSVGDocument::EditBatch::~EditBatch()
{
    if (m_document && --m_document->m_editBatchDepth == 0)
        m_document->closeEditBatch();
}

bool CSVGDocument::deferRegistration(CSVGElement* element)
{
    // The parse worker registers the trees it builds as it goes.
    if (m_editBatchDepth == 0 || !element || !onDocumentThread())
        return false;
    // Kept in the order of the last insert under each parent.
    const auto same = [element](const std::pair<CSVGElement*, quint64>& entry) { return entry.first == element; };
    if (!m_batchRegistrations.empty() && m_batchRegistrations.back().first == element)
        return true;
    m_batchRegistrations.erase(std::remove_if(m_batchRegistrations.begin(), m_batchRegistrations.end(), same),
                               m_batchRegistrations.end());
    m_batchRegistrations.emplace_back(element, svgElementLife::serial(element));
    return true;
}

void CSVGDocument::deferBoxStep(BoxStep step)
{
    m_batchBoxSteps.erase(std::remove(m_batchBoxSteps.begin(), m_batchBoxSteps.end(), step), m_batchBoxSteps.end());
    m_batchBoxSteps.push_back(step);
}

void CSVGDocument::closeEditBatch()
{
    const std::vector<std::pair<CSVGElement*, quint64>> registrations = std::move(m_batchRegistrations);
    m_batchRegistrations.clear();
    for (const auto& [element, serial] : registrations)
        if (svgElementLife::isAlive(element, serial))
            element->resetElement();
    const std::vector<BoxStep> steps = std::move(m_batchBoxSteps);
    m_batchBoxSteps.clear();
    for (BoxStep step : steps) {
        if (step == BoxStep::Place)
            placeSelectionBox(m_batchBoxColor);
        else
            fitSelectionBox();
    }
}

void CSVGDocument::AddToSelect(const QVector<CSVGElement*>& elements, const QColor& color, bool promote)
{
    // The box around several entries is only placed for the last of them:
    // each placement replaces the one before, unless the selection shrinks
    // in between, when the pending one is placed first (as one at a time).
    bool pending = false;
    const auto placePending = [&] {
        if (pending)
            placeSelectionBox(color);
        pending = false;
    };
    for (CSVGElement* element : elements) {
        if (!enterSelection(element, promote, placePending))
            continue;
        if (m_selection.size() == 1) {
            // A single entry places the box from that entry alone.
            pending = false;
            placeSelectionBox(color);
        } else {
            pending = true;
        }
    }
    placePending();
}

bool CSVGDocument::enterSelection(CSVGElement* element, bool promote, const std::function<void()>& beforeShrink)
{
    CSVGElementShape* s = shape(element);
    if (!s || element->IsLock() || element == m_focusPointInfo)
        return false;
    m_redrawForeground = true;

    // Nested entries give way to the element that holds them; a shape
    // without children holds none.
    if (element->childList().empty()) {
        if (m_selection.contains(element))
            return false;
    } else {
        const QVector<CSVGElement*> before = m_selection;
        for (CSVGElement* entry : before) {
            if (entry == element)
                return false;
            if (entry && element->containsElement(entry)) {
                beforeShrink();
                m_selection.removeAll(entry);
                if (CSVGElementShape* es = shape(entry))
                    es->setSelectState(false);
                m_focusManager.RemoveElement(entry);
            }
        }
    }
    s->setSelectState(true);
    // With Ctrl, a group whose shapes are all selected now takes their place.
    CSVGElement* parent = element->getParentNode();
    CSVGElementShape* ps = promote ? shape(parent) : nullptr;
    const bool toParent =
        ps && parent != m_root && ps->IsSelectAll() && (QGuiApplication::keyboardModifiers() & Qt::ControlModifier);
    if (toParent)
        beforeShrink();
    m_selection.append(element);

    if (toParent) {
        const QVector<CSVGElement*> copy = m_selection;
        for (CSVGElement* entry : copy) {
            if (!entry || !parent->containsElement(entry))
                continue;
            m_selection.removeAll(entry);
            CSVGElementShape* es = shape(entry);
            if (es)
                es->setSelectState(false);
            m_focusManager.RemoveElement(entry);
            if (es)
                emit sig_addSelectElement(es->getElementInfo(), false);
        }
        m_selection.append(parent);
        emit sig_addSelectElement(ps->getElementInfo(), true);
        ps->setDrawChild(false);
        // The entry of the selection carries the flag, with its shapes.
        ps->setSelectState(true);
    }
    return true;
}

void CSVGDocument::placeSelectionBox(const QColor& color)
{
    auto* box = static_cast<CSVGElementShape*>(m_focusPointInfo);
    if (box) {
        if (m_selection.size() != 1) {
            box->setLineType(0);
            box->setRotate(0);
            std::vector<const QPainterPath*> outlines;
            for (CSVGElement* selected : m_selection) {
                if (!shape(selected))
                    continue;
                for (CSVGElement* leaf : selected->GetAllChildElementByAttach()) {
                    CSVGElementShape* ls = shape(leaf);
                    if (!ls || isHidden(leaf))
                        continue;
                    const QPainterPath& outline = ls->GetPainterPath();
                    if (leaf->getNodeType() == SVGNode::Line && outline.elementCount() < 1)
                        continue;
                    outlines.push_back(&outline);
                }
            }
            const QRectF r = unitedBoundingRect(outlines);
            box->setRect(r);
            box->setCenter(r.center());
        } else if (CSVGElementShape* only = shape(m_selection.first())) {
            const std::wstring visibility = only->getAttribute(L"visibility");
            if (only->getEditState()) {
                box->setRect(QRectF(0, 0, 0, 0));
                box->setRotate(0);
                box->setCenter(QPointF(0, 0));
                box->setLineType(0);
            } else if (visibility.empty() || visibility == L"visible") {
                if (only->getNodeType() == SVGNode::Line) {
                    const qreal theta = only->getRotate();
                    QRectF r = rotationAbout(only->getCenter(), -theta).map(only->GetPainterPath()).boundingRect();
                    const LINE_TYPE lt = only->getLineType();
                    if (lt == 1)
                        r.setWidth(0);
                    else if (lt == 2)
                        r.setHeight(0);
                    box->SizeLock(only->GetSizeLock());
                    box->setRect(r);
                    box->setCenter(only->getCenter());
                    box->setRotate(static_cast<float>(theta));
                    box->setLineType(lt);
                } else {
                    box->SizeLock(only->GetSizeLock());
                    box->setRect(only->getRect());
                    box->setCenter(only->getCenter());
                    box->setRotate(only->getRotate());
                    box->setLineType(only->getLineType());
                }
            }
        }
        box->setAttribute(L"visibility", L"visible", true);
        AddElementToArea(box);
        m_focusManager.AddElement(box, color);
    }
}

void CSVGDocument::checkedCopyElement(CSVGElement* element)
{
    CSVGElementShape* s = shape(element);
    if (!s)
        return;
    QRectF r = s->getMatrixRect();
    if (r.height() == 0 && r.width() != 0)
        r.setHeight(1);
    else if (r.width() == 0 && r.height() != 0)
        r.setWidth(1);
    if (QRectF(0, 0, kArea, kArea).contains(r))
        return;
    double dx = r.left() < 0 ? 0 - r.left() : 0.0;
    if (r.right() > kArea)
        dx -= r.right() - kArea;
    double dy = r.top() < 0 ? 0 - r.top() : 0.0;
    if (r.bottom() > kArea)
        dy -= r.bottom() - kArea;
    if (dx != 0 || dy != 0) {
        m_placePoint += QPoint(20, 20);
        TranslateG(QTransform::fromTranslate(dx, dy), element, false);
    }
}

bool CSVGDocument::removeIfEmptyText(CSVGElementShape* t)
{
    if (!QString::fromStdWString(t->getNodeValue()).trimmed().isEmpty())
        return false;
    CSVGElement* parent = t->getParentNode();
    // Undo brings the text back as it was before the editing.
    const std::wstring base = t->getBaseNodeValue();
    t->setNodeValue(base, true);
    t->setAttribute(L"name", base, true);
    if (m_undoManager)
        m_undoManager->addCommand(new UndoCommandDelete(this, t));
    if (parent)
        updateParentElementRect(parent, true, nullptr);
    emit sig_svgRootElement(getCanvasELementData(), m_root ? m_root->getAttribute(L"id") : std::wstring(),
                            QList<STRUCT_ELEMENT_DATA>());
    m_redrawAreas = true;
    return true;
}

void CSVGDocument::resetTextFocus(bool)
{
    if (m_selection.size() != 1)
        return;
    CSVGElementShape* t = shape(m_selection.first());
    if (!t || !t->getEditState())
        return;
    t->setEditState(false);
    updateParentElementRect(t, true, nullptr);
    AddElementToArea(t);
    const std::wstring rootId = m_root ? m_root->getAttribute(L"id") : std::wstring();
    if (m_textEditIndex >= 0)
        emit sig_svgRootElement(getCanvasELementData(), rootId, QList<STRUCT_ELEMENT_DATA>());
    ClearAllSelect();
    const std::wstring visibility = t->getAttribute(L"visibility");
    if (visibility.empty() || visibility == L"visible") {
        m_textEditIndex = -1;
        removeIfEmptyText(t);
        if (CSVGTextServices* text = svgedit::text(t))
            text->updateSelectIndex(CSVGRectF());
    }
    m_redrawBackground = true;
    m_redrawForeground = true;
    ResettoAreaIfChange(m_root);
    dropCellImages();
}

void CSVGDocument::showElementInCanvas(CSVGElement* element)
{
    if (CSVGElementShape* s = shape(element))
        showAreaInCanvas(s->getMatrixRect());
}

void CSVGDocument::showAreaInCanvas(const QRectF& area)
{
    int dx = 0, dy = 0;
    panAreaIntoView(area, dx, dy);
    if (dx != 0 || dy != 0)
        emit sig_canvasMove(dx, dy);
}

void CSVGDocument::panIntoView(CSVGElement* element, int& offsetX, int& offsetY)
{
    if (CSVGElementShape* s = shape(element))
        panAreaIntoView(s->getMatrixRect(), offsetX, offsetY);
}

void CSVGDocument::panAreaIntoView(const QRectF& area, int& offsetX, int& offsetY)
{
    const QTransform q = global.SVGMatrixToQTransform(m_screenMatrix);
    const QRectF view = visibleCanvasArea();
    // What of the area lies on the canvas area (the rest cannot be shown);
    // a sliver of it at the view's edge is not in view: what fits is shown
    // whole.
    const QRectF onCanvas = q.mapRect(area) & q.mapRect(QRectF(0, 0, kArea, kArea));
    const QRectF r = onCanvas.isEmpty() ? q.mapRect(area) : onCanvas;
    const bool fits = r.width() <= view.width() && r.height() <= view.height();
    if (fits ? view.contains(r) : view.intersects(r))
        return;
    // By whole pixels: the canvas keeps the pictures of its cells, which a
    // shift by a fraction of a pixel would all paint again (the element
    // ends centred to within half a pixel).
    auto shiftView = [&](const QPointF& shift) {
        const QPointF d(std::round(shift.x()), std::round(shift.y()));
        m_screenMatrix.LTranslate(static_cast<float>(d.x()), static_cast<float>(d.y()));
        offsetX = svgToInt(offsetX + d.x());
        offsetY = svgToInt(offsetY + d.y());
    };
    shiftView(view.center() - r.center());

    // Then keep the view covered by the canvas area where it can be.
    const QRectF page = global.SVGMatrixToQTransform(m_screenMatrix).mapRect(QRectF(0, 0, kArea, kArea));
    const QPointF k = viewCoverShift(view, page);
    if (!k.isNull())
        shiftView(k);
}
