// The left button press on the design canvas: the end of text editing,
// handle picks, the text caret, selecting, the rubber band and the drawing
// tools; direction snapping and regular polygons for the drawing tools.

#include "SVGDocument.h"
#include "SVGDocumentEditCommon.h"

#include "SVGElementPath.h"
#include "SVGElementPolyline.h"
#include "SVGElementText.h"
#include "SVGGlobal.h"
#include "SVGPathSeg.h"

#include <cmath>

using namespace svgedit;

namespace {

// Cursor codes returned by the mouse handlers.
enum MouseShape : int {
    ShapeArrow = 0,
    ShapeDraw = 1,
    ShapeZoomIn = 2,
    ShapeZoomOut = 3,
    ShapePointHandle = 4,
    ShapeOverElement = 6,
    ShapePanDragging = 7,
    ShapeRotate = 9,
    ShapeResizeHorizontal = 10,
    ShapeResizeVertical = 11,
    ShapeResizeRising = 12,
    ShapeResizeFalling = 13,
};

int toolCursor(int tool)
{
    if (tool >= 1 && tool <= 9)
        return ShapeDraw;
    switch (tool) {
    case 14: return ShapeZoomIn;
    case 15: return ShapeZoomOut;
    case 16: return ShapePanDragging;
    default: return ShapeArrow;
    }
}

int handleCursor(int kind)
{
    switch (kind) {
    case FocusHandle::ResizeTopLeft:
    case FocusHandle::ResizeBottomRight: return ShapeResizeFalling;
    case FocusHandle::ResizeTop:
    case FocusHandle::ResizeBottom:
    case FocusHandle::ThinTop:
    case FocusHandle::ThinBottom: return ShapeResizeVertical;
    case FocusHandle::ResizeTopRight:
    case FocusHandle::ResizeBottomLeft: return ShapeResizeRising;
    case FocusHandle::ResizeRight:
    case FocusHandle::ResizeLeft:
    case FocusHandle::ThinRight:
    case FocusHandle::ThinLeft: return ShapeResizeHorizontal;
    default: return FocusHandle::isRotationZone(kind) ? ShapeRotate : ShapePointHandle;
    }
}

std::wstring pointText(const CSVGPointF& p)
{
    return global.ftostring(p.x) + L"," + global.ftostring(p.y);
}

float distance(const CSVGPointF& a, const CSVGPointF& b)
{
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
}

}  // namespace

void CSVGDocument::applyStyleDefaults(CSVGElement* element, bool fill)
{
    element->setAttribute(L"stroke", m_defaultStroke, true);
    element->setAttribute(L"stroke-width", m_defaultStrokeWidth, true);
    element->setAttribute(L"stroke-opacity", L"1", true);
    element->setAttribute(L"stroke-dasharray", m_defaultDashLine, true);
    if (fill) {
        element->setAttribute(L"fill", m_defaultFill, true);
        element->setAttribute(L"fill-opacity", m_defaultFillOpacity, true);
    }
}

int CSVGDocument::OnMouseLButtonDown(QPoint point, bool command, bool alt, bool shift)
{
    if (refuseWhileBusy("OnMouseLButtonDown"))
        return ShapeArrow;
    closeKeyboardStep();
    int result = toolCursor(m_drawTool);
    CSVGMatrix inverse = m_screenMatrix;
    inverse.Inverse();
    const CSVGPointF p =
        CSVGPointF(static_cast<float>(point.x()), static_cast<float>(point.y())).matrixTransform(inverse);
    m_pressPoint = point;
    m_lastPoint = point;
    m_leftButtonDown = true;
    m_focusPoint = FOCUS_POINT_INFO();

    endTextEditingAtPress(p, point);

    switch (m_drawTool) {
    case 0: result = selectToolPress(p, point, command, shift); break;
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 7:
    case 9: drawToolPress(p); break;
    case 6:
    case 8:
    case 10: continueShapePress(p, alt); break;
    default: break;
    }
    dropCellImages();
    return result;
}

void CSVGDocument::endTextEditingAtPress(const CSVGPointF& p, const QPoint& point)
{
    if (m_selection.size() != 1)
        return;
    CSVGElementShape* t = shape(m_selection.first());
    if (!t)
        return;
    if (!t->getEditState()) {
        ResettoAreaIfChange(t);
        return;
    }
    const std::wstring rootId = m_root ? m_root->getAttribute(L"id") : std::wstring();
    if (!t->IsContainsPt(p.x, static_cast<int>(p.y))) {
        t->setEditState(false);
        updateParentElementRect(t, true);
        AddElementToArea(t);
        if (m_textEditIndex >= 0)
            emit sig_svgRootElement(getCanvasELementData(), rootId, QList<STRUCT_ELEMENT_DATA>());
        m_focusManager.RemoveElement(t);
        m_textEditIndex = -1;
        ResettoAreaIfChange(t);
    }
    if (t->getEditState() && QString::fromStdWString(t->getNodeValue()).trimmed().isEmpty())
        t->setEditState(false);  // an emptied text leaves editing as it goes
    removeIfEmptyText(t);
    if (CSVGTextServices* services = text(t))
        services->updateSelectIndex(CSVGRectF());
    if (m_textEditIndex >= 0)
        m_dragRect = CSVGRectF(static_cast<float>(point.x()), static_cast<float>(point.y()), 0, 0);
    ResettoAreaIfChange(m_root);
}

CSVGElement* CSVGDocument::findPressedElement(float x, float y)
{
    std::wstring first, second;
    const QVector<CSVGElement*> selection = m_selection;
    for (CSVGElement* selected : selection) {
        CSVGElementShape* s = shape(selected);
        if (!s)
            continue;
        if (s->IsPtInShape(x, static_cast<int>(y), first, second))
            return selected;
        CSVGElementShape* parent = shape(selected->getParentNode());
        if (!parent)
            continue;
        if (CSVGElement* sibling = GetSelectChildElement(parent, x, y))
            return sibling;
        parent->setDrawChild(false);
        setParentDrawChild(parent, false);
    }
    if (!m_root)
        return nullptr;
    for (int i = static_cast<int>(m_root->getChildCount()) - 1; i >= 0; --i) {
        CSVGElement* child = m_root->getChild(static_cast<unsigned int>(i));
        CSVGElementShape* cs = shape(child);
        if (!cs || isHidden(child))
            continue;
        if (cs->IsPtInShape(x, static_cast<int>(y), first, second))
            return child;
    }
    return nullptr;
}

int CSVGDocument::selectToolPress(const CSVGPointF& p, const QPoint& point, bool command, bool shift)
{
    m_deselectOnRelease = false;
    m_clampOnRelease = true;
    m_redrawForeground = true;

    // A handle of the selection.
    m_focusPoint = m_focusManager.GetElementFocusPointInfo(
        m_focusPointInfo, CSVGPointF(static_cast<float>(point.x()), static_cast<float>(point.y())));
    if (m_focusPoint.handleKind >= 0) {
        if (FocusHandle::isRotationZone(m_focusPoint.handleKind))
            if (CSVGElementShape* box = shape(m_focusPointInfo))
                m_selectRotate = box->getRotate();
        return handleCursor(m_focusPoint.handleKind);
    }

    // The caret inside the text being edited.
    CSVGElementShape* alone = shape(GetAloneSelectElement(true));
    if (!command && alone && alone->getEditState() && alone->IsContainsPt(p.x, static_cast<int>(p.y))) {
        if (auto* t = dynamic_cast<CSVGElementText*>(alone)) {
            m_textEditIndex = t->GetTextPos(p.x, p.y);
            m_focusManager.ResetFocus(alone, m_textEditIndex);
            if (m_textEditIndex >= 0)
                return ShapeArrow;
        }
    }

    // Inside the selection: the move drags it.
    std::wstring first, second;
    CSVGElementShape* box = shape(m_focusPointInfo);
    if (box && !m_selection.isEmpty() && box->IsPtInShape(p.x, static_cast<int>(p.y), first, second))
        return ShapeArrow;

    CSVGElement* found = findPressedElement(p.x, p.y);
    if (found && !isHidden(found)) {
        CSVGElementShape* fs = shape(found);
        CSVGElement* parent = found->getParentNode();
        CSVGElementShape* ps = shape(parent);
        const bool insideOpenGroup = ps && parent != m_root && ps->getDrawChild();
        if (!command && !shift) {
            ClearAllSelect();
            AddToSelect(found, QColor(Qt::green), true);
            emit sig_addSelectElement(fs->getElementInfo(), true);
            if (insideOpenGroup)
                m_clampOnRelease = false;
            return ShapeOverElement;
        }
        if (m_selection.contains(found)) {
            m_deselectOnRelease = true;
            return ShapeOverElement;
        }
        const bool lone = (!parent || parent == m_root || parent->getChildCount() < 2)
                          && found->GetAllChildElementByMerge().size() < 2;
        AddToSelect(found, QColor(Qt::red), !lone);
        if (insideOpenGroup)
            m_clampOnRelease = false;
        emit sig_addSelectElement(fs->getElementInfo(), true);
        return ShapeOverElement;
    }

    // Empty canvas: close the groups, clear the selection, start the band.
    closeSelectedGroups();
    ResetSelectElementToAreaIfChange();
    ClearAllSelect();
    m_rubberBand = CSVGRectF(static_cast<float>(point.x()), static_cast<float>(point.y()), 0, 0);
    m_dragRect = m_rubberBand;
    return ShapeArrow;
}

void CSVGDocument::drawToolPress(const CSVGPointF& p)
{
    static const wchar_t* const tags[] = {nullptr,     L"line", L"rect",    L"circle", L"ellipse",
                                          L"polyline", nullptr, L"polygon", nullptr,   L"path"};
    const wchar_t* tag = tags[m_drawTool];
    m_redrawAreas = true;
    CSVGElement* created = createElement(tag);
    CSVGElementShape* s = shape(created);
    if (!s) {
        delete created;
        return;
    }
    applyStyleDefaults(s, m_drawTool != 1);
    switch (m_drawTool) {
    case 1:
        s->setFloatAttribute(L"x1", p.x, true);
        s->setFloatAttribute(L"x2", p.x, true);
        s->setFloatAttribute(L"y1", p.y, true);
        s->setFloatAttribute(L"y2", p.y, true);
        break;
    case 2:
        s->setFloatAttribute(L"x", p.x, true);
        s->setFloatAttribute(L"y", p.y, true);
        s->setFloatAttribute(L"width", 0, true);
        s->setFloatAttribute(L"height", 0, true);
        break;
    case 3:
        s->setFloatAttribute(L"cx", p.x, true);
        s->setFloatAttribute(L"cy", p.y, true);
        s->setFloatAttribute(L"r", 0, true);
        break;
    case 4:
        s->setFloatAttribute(L"cx", p.x, true);
        s->setFloatAttribute(L"cy", p.y, true);
        s->setFloatAttribute(L"rx", 0, true);
        s->setFloatAttribute(L"ry", 0, true);
        break;
    case 5:
    case 7: s->setAttribute(L"points", pointText(p) + L" " + pointText(p), true); break;
    case 9: {
        auto* path = static_cast<CSVGElementPath*>(s);
        path->createSVGPathSegMoveto(p.x, p.y);
        path->createSVGPathSegLineto(p.x, p.y);
        s->setAttribute(L"d", path->pathToString(), true);
        const QRectF b = s->GetPainterPath().boundingRect();
        s->setRect(b);
        writeRectAttributes(s, b);
        s->setCenter(b.center());
        break;
    }
    default: break;
    }
    if (m_undoManager)
        m_undoManager->addCommand(new UndoCommandAdd(this, m_root, s));
    ClearAllSelect();
    AddToSelect(s, QColor(Qt::green), true);
    if (m_drawTool == 5 || m_drawTool == 7 || m_drawTool == 9)
        m_drawTool += 1;
}

void CSVGDocument::continueShapePress(const CSVGPointF& p, bool alt)
{
    static const unsigned short kinds[] = {0, 0, 0, 0, 0, 0, SVGNode::Polyline, 0, SVGNode::Polygon, 0, SVGNode::Path};
    CSVGElement* element = GetFirstSelectElement();
    if (!element || element->getNodeType() != kinds[m_drawTool])
        return;
    CSVGMatrix inverse = element->getUsedMatrix();
    inverse.Inverse();
    const CSVGPointF q = p.matrixTransform(inverse);

    if (m_drawTool != 10) {
        auto* poly = dynamic_cast<CSVGElementPolyline*>(element);
        if (!poly)
            return;
        QList<CSVGPointF> points = poly->getPoints();
        points.append(q);
        if (alt)
            points = FormatToRegularPolygon(points);
        element->setAttribute(L"points", CSVGElementPolyline::PointsToValue(points), true);
        ClearAllSelect();
        AddToSelect(element, QColor(Qt::green), true);
        return;
    }

    auto* path = dynamic_cast<CSVGElementPath*>(element);
    if (!path)
        return;
    m_redrawAreas = true;
    if (CSVGPathSeg* dragged = path->getLastSeg(0))
        path->removeSeg(dragged);
    for (int i = 0; i < 2; ++i) {
        CSVGPathSeg* last = path->getLastSeg(0);
        auto* cubic = last && last->getType() == CSVGPathSeg::PATHSEG_CURVETO_CUBIC
                          ? static_cast<CSVGPathSegCurvetoCubic*>(last)
                          : nullptr;
        const bool flat = cubic && std::fabs(cubic->ctrl1X - cubic->ctrl2X) <= 0.001f
                          && std::fabs(cubic->ctrl1Y - cubic->ctrl2Y) <= 0.001f;
        if (!cubic || flat)
            path->createSVGPathSegLineto(q.x, q.y);
        else
            path->createSVGPathSegCurvetoCubic(2 * cubic->x - cubic->ctrl2X, 2 * cubic->y - cubic->ctrl2Y, q.x, q.y,
                                               q.x, q.y);
    }
    element->setAttribute(L"d", path->pathToString(), true);
    ClearAllSelect();
    AddToSelect(element, QColor(Qt::green), true);
    m_redrawAreas = true;
}

CSVGPointF CSVGDocument::GetFormatPoint(CSVGPointF anchor, CSVGPointF point)
{
    CSVGPointF result = point;
    const double dx = static_cast<double>(point.x) - anchor.x;
    const double dy = static_cast<double>(point.y) - anchor.y;
    const double divisor = std::fabs(dx) < 1e-9 ? 1e-9 : dx;
    const double s = dy / divisor;
    if (s >= 0) {
        if (s < 0.84)
            result.y = anchor.y;
        else if (s <= 1.2)
            result.y = static_cast<float>(anchor.y + dx);
        else
            result.x = anchor.x;
    } else {
        if (s < -1.2)
            result.x = anchor.x;
        else if (s <= -0.84)
            result.y = static_cast<float>(anchor.y - dx);
        else
            result.y = anchor.y;
    }
    return result;
}

QList<CSVGPointF> CSVGDocument::FormatToRegularPolygon(const QList<CSVGPointF>& points)
{
    const int n = points.size();
    if (n < 3)
        return points;
    const CSVGPointF a = points[0], b = points[1], c = points[2];
    const float side = distance(a, b);
    if (side == 0)
        return points;  // no side to build on
    const unsigned int count = static_cast<unsigned int>(n);
    const float halfAngle = static_cast<float>((90u * count - 180u) / count);
    const double t = std::tan(halfAngle * 3.141592653589793 / 180);
    const CSVGPointF m((a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f);
    const float h = static_cast<float>(t * (side * 0.5));
    const CSVGPointF d(a.x - m.x, a.y - m.y);
    const float dl = d.length();
    const float u = d.y * h / dl;
    const float v = d.x * h / dl;
    const CSVGPointF o1(m.x + u, m.y - v);
    const CSVGPointF o2(m.x - u, m.y + v);
    const CSVGPointF centre = distance(o1, c) > distance(o2, c) ? o2 : o1;
    const std::list<CSVGPointF> corners = GetRegularPoints(centre, a, n);
    return QList<CSVGPointF>(corners.begin(), corners.end());
}
