// Mouse moves and the left release on the design canvas: panning, dragging,
// resizing and rotating the selection, character selection, the rubber
// band, previews of shapes being drawn, hover cursors, and the end of a
// gesture with its undo step.

#include "SVGDocument.h"
#include "SVGDocumentEditCommon.h"

#include "SVGElementDistort.h"
#include "SVGElementPath.h"
#include "SVGElementPolyline.h"
#include "SVGElementText.h"
#include "SVGGlobal.h"
#include "SVGPathSeg.h"

#include <QLineF>

#include <algorithm>
#include <cmath>

using namespace svgedit;

namespace {

constexpr double kArea = 14175.0;

CSVGPointF mapped(const CSVGMatrix& m, const QPoint& p)
{
    return CSVGPointF(static_cast<float>(p.x()), static_cast<float>(p.y())).matrixTransform(m);
}

int handleShape(int kind)
{
    switch (kind) {
    case FocusHandle::ResizeTopLeft:
    case FocusHandle::ResizeBottomRight: return 13;
    case FocusHandle::ResizeTopRight:
    case FocusHandle::ResizeBottomLeft: return 12;
    case FocusHandle::ResizeTop:
    case FocusHandle::ResizeBottom:
    case FocusHandle::ThinTop:
    case FocusHandle::ThinBottom: return 11;
    case FocusHandle::ResizeRight:
    case FocusHandle::ResizeLeft:
    case FocusHandle::ThinRight:
    case FocusHandle::ThinLeft: return 10;
    default: return FocusHandle::isRotationZone(kind) ? 9 : -1;
    }
}

bool isResizeHandle(int kind)
{
    return (kind >= FocusHandle::ResizeTopLeft && kind <= FocusHandle::ResizeLeft)
           || (kind >= FocusHandle::ThinTop && kind <= FocusHandle::ThinLeft);
}

QPointF endOf(CSVGPathSeg* s)
{
    switch (s->getType()) {
    case CSVGPathSeg::PATHSEG_MOVETO:
        return QPointF(static_cast<CSVGPathSegMoveto*>(s)->x, static_cast<CSVGPathSegMoveto*>(s)->y);
    case CSVGPathSeg::PATHSEG_LINETO:
        return QPointF(static_cast<CSVGPathSegLineto*>(s)->x, static_cast<CSVGPathSegLineto*>(s)->y);
    case CSVGPathSeg::PATHSEG_CURVETO_CUBIC:
        return QPointF(static_cast<CSVGPathSegCurvetoCubic*>(s)->x, static_cast<CSVGPathSegCurvetoCubic*>(s)->y);
    default: return QPointF();
    }
}

void setEnd(CSVGPathSeg* s, const QPointF& p)
{
    const float x = static_cast<float>(p.x()), y = static_cast<float>(p.y());
    switch (s->getType()) {
    case CSVGPathSeg::PATHSEG_MOVETO:
        static_cast<CSVGPathSegMoveto*>(s)->x = x;
        static_cast<CSVGPathSegMoveto*>(s)->y = y;
        break;
    case CSVGPathSeg::PATHSEG_LINETO:
        static_cast<CSVGPathSegLineto*>(s)->x = x;
        static_cast<CSVGPathSegLineto*>(s)->y = y;
        break;
    case CSVGPathSeg::PATHSEG_CURVETO_CUBIC:
        static_cast<CSVGPathSegCurvetoCubic*>(s)->x = x;
        static_cast<CSVGPathSegCurvetoCubic*>(s)->y = y;
        break;
    default: break;
    }
}

CSVGPathSegCurvetoCubic* cubic(CSVGPathSeg* s)
{
    return s && s->getType() == CSVGPathSeg::PATHSEG_CURVETO_CUBIC ? static_cast<CSVGPathSegCurvetoCubic*>(s) : nullptr;
}

}  // namespace

void CSVGDocument::reinsertMoved(CSVGElement* e)
{
    if (!e)
        return;
    CSVGElement* top = e->getTopParentShapeNode();
    CSVGElementShape* ts = shape(top);
    if (!ts || top == e || top == m_root) {
        ResettoAreaIfChange(e);
        return;
    }
    ts->setPathHasChanged(true);
    ts->resetPath();
    ResettoAreaIfChange(top);
}

void CSVGDocument::selectByRubberBand()
{
    CSVGMatrix inverse = m_screenMatrix;
    inverse.Inverse();
    const CSVGRectF r = m_rubberBand.matrixTransform(inverse);
    ClearAllSelect();
    for (CSVGElement* e : GetDragingRectElement(r)) {
        CSVGElementShape* es = shape(e);
        if (!es || isHidden(e))
            continue;
        AddToSelect(e, QColor(Qt::green), true);
        emit sig_addSelectElement(es->getElementInfo(), true);
    }
    std::stable_sort(m_selection.begin(), m_selection.end(), SortElementByIndex);
}

void CSVGDocument::panByPixels(QPoint d, bool middle)
{
    m_screenMatrix.LTranslate(static_cast<float>(d.x()), static_cast<float>(d.y()));
    QPointF k;
    keepViewCovered(false, &k);
    const int dx = static_cast<int>(d.x() + k.x());
    const int dy = static_cast<int>(d.y() + k.y());
    if (dx != 0 || dy != 0)
        emit sig_canvasMove(dx, dy);
    if (middle)
        updateCanvasCurPos();
    m_redrawBackground = true;
    m_redrawForeground = true;
}

int CSVGDocument::OnMouseMove(QPoint point, bool command, bool alt, bool space)
{
    m_currentPoint = point;
    CSVGMatrix inverse = m_screenMatrix;
    inverse.Inverse();
    const CSVGPointF p = mapped(inverse, point);
    const CSVGPointF l = mapped(inverse, m_lastPoint);
    const CSVGPointF s = mapped(inverse, m_pressPoint);

    int result = 0;
    if (m_drawTool >= 1 && m_drawTool <= 9)
        result = 1;
    else if (m_drawTool == 14)
        result = 2;
    else if (m_drawTool == 15)
        result = 3;
    else if (m_drawTool == 16)
        result = m_leftButtonDown ? 7 : 5;

    if (m_drawTool == 16 && m_leftButtonDown) {
        panByHand(point);
        result = 7;
    } else if (m_middleButtonDown) {
        panByPixels(point - m_lastPoint, true);
    } else if (m_leftButtonDown && m_drawTool == 0) {
        if (!dragWithArrow(point, p, l, inverse, command, alt, space, result))
            return result;
    } else if (m_leftButtonDown && m_drawTool >= 1 && m_drawTool <= 4) {
        shapePreview(p, s, command);
    } else if (m_drawTool == 0) {
        result = hoverWithArrow(point, p, result);
    } else if (m_drawTool == 6 || m_drawTool == 8) {
        polyPreview(p, command, alt);
    } else if (m_drawTool == 10) {
        pathPreview(p);
    }

    m_lastPoint = point;
    m_middlePressPoint = point;
    dropCellImages();
    return result;
}

void CSVGDocument::panByHand(QPoint point)
{
    // Hand pan: a step that would uncover the view is refused.
    const QPoint d = point - m_lastPoint;
    const QTransform moved = global.SVGMatrixToQTransform(m_screenMatrix) * QTransform::fromTranslate(d.x(), d.y());
    const QRectF canvas = moved.mapRect(QRectF(0, 0, kArea, kArea));
    if (canvas.left() <= m_viewRect.left() && canvas.top() <= m_viewRect.top() && m_viewRect.right() <= canvas.right()
        && m_viewRect.bottom() <= canvas.bottom()) {
        m_screenMatrix.LTranslate(static_cast<float>(d.x()), static_cast<float>(d.y()));
        m_redrawBackground = true;
        m_redrawForeground = true;
        emit sig_canvasMove(d.x(), d.y());
    }
}

bool CSVGDocument::dragWithArrow(QPoint point, const CSVGPointF& p, const CSVGPointF& l, const CSVGMatrix& inverse,
                                 bool command, bool alt, bool space, int& result)
{
    if (refuseWhileBusy("OnMouseMove"))
        return false;
    if (m_focusPoint.handleKind >= 0)
        return dragHandle(p, l, command, result);
    const int n = m_selection.size();
    if (alt) {
        if (n == 1)
            return dragDuplicate(p, l);
    } else if (n > 0 && std::fabs(m_rubberBand.width) < 1.0f) {
        dragSelection(point, p, l, inverse);
        result = 6;
    } else if (space) {
        panByPixels(point - m_lastPoint, false);
    } else {
        m_rubberBand.width = static_cast<float>(point.x()) - m_rubberBand.x;
        m_rubberBand.height = static_cast<float>(point.y()) - m_rubberBand.y;
        m_redrawForeground = true;
        selectByRubberBand();
    }
    return true;
}

bool CSVGDocument::dragHandle(const CSVGPointF& p, const CSVGPointF& l, bool command, int& result)
{
    const int kind = m_focusPoint.handleKind;
    if (isResizeHandle(kind)) {
        BeginElementTransformAction();
        if (!ElementSizeTo(p, command)) {
            m_leftButtonDown = false;
            result = 0;
            return false;
        }
        m_recordTransform = false;
        result = handleShape(kind);
    } else if (FocusHandle::isRotationZone(kind)) {
        rotateByHandle(p, l);
        result = 9;
    }
    return true;
}

void CSVGDocument::rotateByHandle(const CSVGPointF& p, const CSVGPointF& l)
{
    m_mouseOperation = 3;
    BeginElementTransformAction();
    CSVGElementShape* box = shape(m_focusPointInfo);
    const QPointF c = box->getCenter();
    const QPointF a(p.x, p.y), b(l.x, l.y);
    const qreal theta = QLineF(c, a).angleTo(QLineF(c, b));
    const QTransform t = QTransform().translate(c.x(), c.y()).rotate(theta).translate(-c.x(), -c.y());
    RotateG(t, box, static_cast<float>(theta), m_recordTransform);
    for (CSVGElement* e : m_selection) {
        CSVGElement* top = e ? e->getTopParentShapeNode() : nullptr;
        if (top && top != m_root)
            ResettoAreaIfChange(top);
    }
    m_focusManager.ResetFocus(m_focusPointInfo, 8);
    m_recordTransform = false;
    m_redrawForeground = true;
    m_redrawAreas = true;
}

bool CSVGDocument::dragDuplicate(const CSVGPointF& p, const CSVGPointF& l)
{
    if (m_altElements.isEmpty()) {
        // The duplicate comes back from the worker; the steps made meanwhile
        // are held back (the last point stays) and applied to it when it
        // arrives, and it becomes the moved selection.
        duplicate(PasteKind::DragDuplicate);
        return false;
    }
    const QVector<CSVGElement*> moved = m_selection;
    TranslateG(QTransform::fromTranslate(p.x - l.x, p.y - l.y), m_focusPointInfo, false);
    m_focusManager.ResetFocus(m_focusPointInfo, -1);
    for (CSVGElement* e : m_selection)
        reinsertMoved(e);
    m_redrawForeground = true;
    checkedElementPos(moved);
    return true;
}

void CSVGDocument::dragSelection(QPoint point, const CSVGPointF& p, const CSVGPointF& l, const CSVGMatrix& inverse)
{
    if (!m_moveStarted) {
        m_mouseOperation = 1;
        m_moveStarted = true;
    }
    const int n = m_selection.size();
    CSVGElement* alone = n == 1 ? m_selection.first() : nullptr;
    if (alone && alone->getEditState()) {
        m_dragRect.width = static_cast<float>(point.x() - m_pressPoint.x());
        m_dragRect.height = static_cast<float>(point.y() - m_pressPoint.y());
        m_redrawForeground = true;
        if (CSVGTextServices* t = text(alone))
            t->updateSelectIndex(m_dragRect.matrixTransform(inverse));
    } else {
        BeginElementTransformAction();
        TranslateG(QTransform::fromTranslate(p.x - l.x, p.y - l.y), m_focusPointInfo, m_recordTransform);
        m_recordTransform = false;
    }
    for (CSVGElement* e : m_selection)
        reinsertMoved(e);
    m_redrawForeground = true;
}

int CSVGDocument::hoverWithArrow(QPoint point, const CSVGPointF& p, int result)
{
    std::wstring first, second;
    CSVGElementShape* box = shape(m_focusPointInfo);
    if (box && box->IsPtInShape(p.x, static_cast<int>(p.y), first, second) && !isHidden(box))
        result = 6;
    const FOCUS_POINT_INFO hit = m_focusManager.GetElementFocusPointInfo(
        m_focusPointInfo, CSVGPointF(static_cast<float>(point.x()), static_cast<float>(point.y())));
    const int over = handleShape(hit.handleKind);
    if (over >= 0)
        result = over;
    return result;
}

void CSVGDocument::shapePreview(const CSVGPointF& p, const CSVGPointF& s, bool command)
{
    static const unsigned short kinds[] = {0, SVGNode::Line, SVGNode::Rect, SVGNode::Circle, SVGNode::Ellipse};
    m_redrawAreas = true;
    CSVGElement* first = GetFirstSelectElement();
    const float dx = p.x - s.x, dy = p.y - s.y;
    if (first && first->getNodeType() == kinds[m_drawTool]) {
        switch (m_drawTool) {
        case 1: {
            CSVGPointF end = p;
            if (command)
                end = GetFormatPoint(CSVGPointF(first->getFloatAttribute(L"x1"), first->getFloatAttribute(L"y1")), p);
            first->setFloatAttribute(L"x2", end.x, true);
            first->setFloatAttribute(L"y2", end.y, true);
            break;
        }
        case 2:
            first->setFloatAttribute(L"width", dx, true);
            first->setFloatAttribute(L"height", command ? dx : dy, true);
            break;
        case 3: {
            const float r = std::max(dx * 0.5f, dy * 0.5f);
            first->setFloatAttribute(L"cx", s.x + r, true);
            first->setFloatAttribute(L"cy", s.y + r, true);
            first->setFloatAttribute(L"r", r, true);
            break;
        }
        case 4:
            first->setFloatAttribute(L"cx", s.x + dx * 0.5f, true);
            first->setFloatAttribute(L"cy", s.y + dy * 0.5f, true);
            first->setFloatAttribute(L"rx", dx * 0.5f, true);
            first->setFloatAttribute(L"ry", dy * 0.5f, true);
            break;
        default: break;
        }
    }
    AddToSelect(first, QColor(Qt::green), true);
}

void CSVGDocument::polyPreview(const CSVGPointF& p, bool command, bool alt)
{
    m_redrawAreas = true;
    CSVGElement* first = GetFirstSelectElement();
    const unsigned short kind = m_drawTool == 6 ? SVGNode::Polyline : SVGNode::Polygon;
    auto* poly = first && first->getNodeType() == kind ? dynamic_cast<CSVGElementPolyline*>(first) : nullptr;
    if (poly) {
        QList<CSVGPointF> points = poly->getPoints();
        if (!points.isEmpty())
            points.removeLast();
        CSVGMatrix inverse = first->getUsedMatrix();
        inverse.Inverse();
        CSVGPointF q = p.matrixTransform(inverse);
        if ((command || alt) && !points.isEmpty())
            q = GetFormatPoint(points.last(), q);
        points.append(q);
        if (alt && points.size() > 2)
            points = FormatToRegularPolygon(points);
        first->setAttribute(L"points", CSVGElementPolyline::PointsToValue(points), true);
    }
    AddToSelect(first, QColor(Qt::green), true);
}

void CSVGDocument::pathPreview(const CSVGPointF& p)
{
    m_redrawForeground = true;
    m_redrawAreas = true;
    CSVGElement* first = GetFirstSelectElement();
    auto* path = first && first->getNodeType() == SVGNode::Path ? dynamic_cast<CSVGElementPath*>(first) : nullptr;
    if (!path)
        return;
    CSVGMatrix inverse = first->getUsedMatrix();
    inverse.Inverse();
    const CSVGPointF q = p.matrixTransform(inverse);
    const QPointF pt(q.x, q.y);
    auto rewrite = [&]() { first->setAttribute(L"d", path->pathToString(), true); };

    CSVGPathSeg* s0 = path->getLastSeg(0);
    if (!m_leftButtonDown) {
        if (s0) {
            CSVGPathSegCurvetoCubic* c0 = cubic(s0);
            CSVGPathSegCurvetoCubic* c1 = cubic(path->getLastSeg(1));
            if (!c0) {
                setEnd(s0, pt);
            } else if (c1) {
                c0->ctrl1X = 2 * c1->x - c1->ctrl2X;
                c0->ctrl1Y = 2 * c1->y - c1->ctrl2Y;
                setEnd(c0, pt);
                c0->ctrl2X = q.x;
                c0->ctrl2Y = q.y;
            }
            rewrite();
            m_focusManager.ResetFocus(path, -1);
        }
    } else {
        CSVGPathSeg* s1 = path->getLastSeg(1);
        if (s0 && s1 && s1->getType() == CSVGPathSeg::PATHSEG_LINETO) {
            const QPointF k = endOf(s1);
            path->removeSeg(s0);
            path->removeSeg(s1);
            for (int i = 0; i < 2; ++i)
                path->createSVGPathSegCurvetoCubic(q.x, q.y, q.x, q.y, static_cast<float>(k.x()),
                                                   static_cast<float>(k.y()));
        }
        CSVGPathSegCurvetoCubic* c1 = cubic(path->getLastSeg(1));
        CSVGPathSegCurvetoCubic* c0 = cubic(path->getLastSeg(0));
        if (c1 && c0) {
            CSVGPathSeg* s2 = path->getLastSeg(2);
            QPointF anchor;
            if (CSVGPathSegCurvetoCubic* c2 = cubic(s2))
                anchor = QPointF(2 * c2->x - c2->ctrl2X, 2 * c2->y - c2->ctrl2Y);
            else if (s2)
                anchor = endOf(s2);
            c1->ctrl1X = static_cast<float>(anchor.x());
            c1->ctrl1Y = static_cast<float>(anchor.y());
            c1->ctrl2X = 2 * c1->x - q.x;
            c1->ctrl2Y = 2 * c1->y - q.y;
            c0->ctrl1X = c0->ctrl2X = c0->x = c1->x;
            c0->ctrl1Y = c0->ctrl2Y = c0->y = c1->y;
            rewrite();
        }
        m_focusManager.ResetFocus(path, path->GetPathSegSize() - 2);
    }
    CSVGElementShape* ps = shape(first);
    const QRectF b = ps->GetPainterPath().boundingRect();
    ps->setRect(b);
    writeRectAttributes(ps, b);
    ps->setCenter(b.center());
}

void CSVGDocument::clearAltElement()
{
    if (!m_altElements.isEmpty())
        m_altElements.clear();
}

int CSVGDocument::OnMouseLButtonUp(QPoint point, bool command, bool)
{
    m_moveStarted = false;
    clearAltElement();
    if (std::fabs(m_rubberBand.width) >= 1.0f || std::fabs(m_rubberBand.height) >= 1.0f) {
        m_rubberBand = CSVGRectF(0, 0, 0, 0);
        m_redrawForeground = true;
    }
    if (std::fabs(m_dragRect.width) >= 1.0f || std::fabs(m_dragRect.height) >= 1.0f) {
        m_dragRect = CSVGRectF(0, 0, 0, 0);
        m_redrawForeground = true;
    }
    CSVGMatrix inverse = m_screenMatrix;
    inverse.Inverse();
    const CSVGPointF p = mapped(inverse, point);
    m_focusPoint = FOCUS_POINT_INFO();

    int result = 0;
    if (m_drawTool >= 1 && m_drawTool <= 9)
        result = 1;
    else if (m_drawTool == 14)
        result = 2;
    else if (m_drawTool == 15)
        result = 3;
    else if (m_drawTool == 16)
        result = 5;

    if (m_drawTool == 0) {
        if (point == m_pressPoint && command) {
            CSVGElementShape* hit = getShapeByPoint(static_cast<int>(p.x), static_cast<int>(p.y));
            if (hit && m_selection.contains(hit) && m_deselectOnRelease)
                RemoveFromSelect(hit);
        }
    } else if (m_drawTool == 14 || m_drawTool == 15) {
        const float k = m_drawTool == 14 ? 1.2f : 0.8f;
        m_screenMatrix.LTranslate(static_cast<float>(-point.x()), static_cast<float>(-point.y()));
        m_screenMatrix.LScale(k, k);
        m_screenMatrix.LTranslate(static_cast<float>(point.x()), static_cast<float>(point.y()));
        m_redrawBackground = true;
        m_redrawForeground = true;
        dropCellImages();
    }
    m_leftButtonDown = false;

    if (m_clampOnRelease) {
        CSVGElementShape* box = shape(m_focusPointInfo);
        const QRectF r = box->getMatrixRect();
        const QRectF a(0, 0, kArea, kArea);
        if (!a.contains(r)) {
            QPointF t;
            const bool left = a.left() > r.left(), right = r.right() > a.right();
            const bool top = a.top() > r.top(), bottom = r.bottom() > a.bottom();
            auto single = [](double v) { return static_cast<double>(static_cast<float>(v)); };
            if (left && top)
                t = QPointF(single(a.left() - r.left()), single(a.top() - r.top()));
            else if (right && top)
                t = QPointF(single(a.right() - r.right()), single(a.top() - r.top()));
            else if (left && bottom)
                t = QPointF(single(a.left() - r.left()), single(a.bottom() - r.bottom()));
            else if (right && bottom)
                t = QPointF(single(a.right() - r.right()), single(a.bottom() - r.bottom()));
            else if (left || a.left() > r.right())
                t = QPointF(a.left() - r.left(), 0);
            else if (right || r.left() > a.right())
                t = QPointF(a.right() - r.right(), 0);
            else if (top || a.top() > r.bottom())
                t = QPointF(0, a.top() - r.top());
            else if (bottom || r.top() > a.bottom())
                t = QPointF(0, a.bottom() - r.bottom());
            if (left || right || top || bottom) {
                TranslateG(QTransform::fromTranslate(t.x(), t.y()), box, false);
            } else if (m_mouseOperation == 3) {
                const float angle = m_selectRotate - box->getRotate();
                RotateG(rotationAbout(box->getCenter(), angle), box, angle, false);
            }
            m_focusManager.ResetFocus(box, -1);
            m_selectRotate = 0;
        }
    }
    m_clampOnRelease = true;

    if (m_mouseOperation == 0) {
        for (CSVGElement* e : m_selection) {
            CSVGElementShape* parent = e ? shape(e->getParentNode()) : nullptr;
            if (parent && parent->getDrawChild())
                ResettoAreaIfChange(parent);
        }
        m_redrawForeground = true;
        return result;
    }
    m_redrawForeground = true;

    // Each element's record once (a layer's record holds the records of
    // all its shapes).
    ElementsOnce changed;
    for (CSVGElement* e : m_selection) {
        if (!e)
            continue;
        if (m_mouseOperation != 1) {
            changed.note(e);
            for (CSVGElement* member : e->GetAllChildElementByMerge())
                changed.note(member);
        }
        CSVGElement* outer = nullptr;
        for (CSVGElement* a = e->getParentNode(); a; a = a->getParentNode())
            if (a->getNodeType() == SVGNode::Distort)
                outer = a;
        if (auto* distort = dynamic_cast<CSVGElementDistort*>(outer)) {
            outer->resetChildDistortPath();
            distort->resetDistortPath(true);
        }
        for (CSVGElement* a = e->getParentNode(); a && a != m_root; a = a->getParentNode())
            changed.note(a);
    }

    if (m_transformComposite)
        EndElementAttrAction();
    if (!m_selection.isEmpty()) {
        updateParentElementRect(m_focusPointInfo, true);
        emit sig_saveDoProject();
        dropCellImages();
        ResetSelectElementToAreaIfChange();
    }
    QVector<STRUCT_ELEMENT_DATA> records;
    for (CSVGElement* e : changed.list())
        records.append(e->getElementInfo());
    updateParentElementRect(m_focusPointInfo, true);
    m_focusManager.ResetFocus(m_focusPointInfo, -1);
    emit sig_updateElement(records);
    m_mouseOperation = 0;
    return result;
}

// ---------------------------------------------------------------------------
// Other buttons, double click and wheel

int CSVGDocument::OnMouseRButtonDown(QPoint point)
{
    m_mouseOperation = 1;
    CSVGMatrix inverse = m_screenMatrix;
    inverse.Inverse();
    const CSVGPointF p = mapped(inverse, point);
    m_pressPoint = point;
    m_lastPoint = point;
    resetTextFocus(false);
    m_rubberBand = CSVGRectF(static_cast<float>(point.x()), static_cast<float>(point.y()), 0, 0);
    m_dragRect = m_rubberBand;
    m_redrawBackground = true;
    m_redrawForeground = true;
    std::wstring first, second;
    CSVGElementShape* box = shape(m_focusPointInfo);
    if (box && box->IsPtInShape(p.x, static_cast<int>(p.y), first, second))
        return 0;
    if (!m_root)
        return 0;
    for (int i = static_cast<int>(m_root->getChildCount()) - 1; i >= 0; --i) {
        CSVGElementShape* cs = shape(m_root->getChild(static_cast<unsigned int>(i)));
        if (!cs || !cs->IsPtInShape(p.x, static_cast<int>(p.y), first, second) || cs->getNodeType() != SVGNode::Text)
            continue;
        ClearAllSelect();
        AddToSelect(cs, QColor(Qt::green), true);
        emit sig_addSelectElement(cs->getElementInfo(), true);
        return 6;
    }
    return 0;
}

int CSVGDocument::OnMouseRButtonUp(QPoint)
{
    m_leftButtonDown = false;
    m_mouseOperation = 1;
    return 0;
}

int CSVGDocument::OnMouseMButtonDown(QPoint point)
{
    m_middleButtonDown = true;
    m_middlePressPoint = point;
    m_mouseOperation = 1;
    return 0;
}

int CSVGDocument::OnMouseMButtonUp(QPoint)
{
    m_middleButtonDown = false;
    return 0;
}

void CSVGDocument::selectAloneAfterDoubleClick(CSVGElementShape* element, bool promote, bool announce)
{
    ClearAllSelect();
    AddToSelect(element, QColor(Qt::red), promote);
    if (announce)
        emit sig_addSelectElement(element->getElementInfo(), true);
    CSVGElement* parent = element->getParentNode();
    CSVGElementShape* ps = shape(parent);
    if (ps && parent != m_root && ps->getDrawChild())
        m_clampOnRelease = false;
    CSVGElement* top = element->getTopParentShapeNode();
    if (top)
        ResettoAreaIfChange(top);
    m_redrawForeground = true;
    dropCellImages();
}

int CSVGDocument::OnMouseLDBClick(QPoint point)
{
    if (refuseWhileBusy("OnMouseLDBClick"))
        return 0;
    CSVGMatrix inverse = m_screenMatrix;
    inverse.Inverse();
    const CSVGPointF p = mapped(inverse, point);
    CSVGElementShape* alone = m_selection.size() == 1 ? shape(m_selection.first()) : nullptr;
    // (A text on a path is not edited as a text of runs.)
    const auto* onPath = dynamic_cast<CSVGElementText*>(alone);
    if (alone && alone->getNodeType() == SVGNode::Text && !(onPath && onPath->textPathChild())) {
        if (alone->getEditState())
            return 0;
        alone->setEditState(true);
        auto* textElement = dynamic_cast<CSVGElementText*>(alone);
        if (CSVGTextServices* t = text(alone)) {
            t->resetPath(true);
            t->resetMatrix(true);
        }
        updateParentElementRect(alone, true);
        if (textElement) {
            const QRectF edit = textElement->getEditBoundingRect();
            textElement->updateSelectIndex(CSVGRectF(static_cast<float>(edit.x()), static_cast<float>(edit.y()),
                                                     static_cast<float>(edit.width()),
                                                     static_cast<float>(edit.height())));
        }
        AddElementToArea(alone);
        ClearAllSelect();
        AddToSelect(alone, QColor(Qt::green), true);
        m_focusManager.RemoveElement(m_focusPointInfo);
        const std::wstring value = alone->getNodeValue();
        m_textEditIndex = static_cast<int>(value.size());
        alone->setBaseNodeValue(value);
        m_showFlash = true;
        m_focusManager.ResetFocus(alone, m_textEditIndex);
        ResettoAreaIfChange(alone);
    } else if (alone) {
        m_moveStarted = false;
        m_leftButtonDown = true;
        if (alone->getAttribute(L"vqwidgettype").empty() && isGroupLike(alone)) {
            alone->setDrawChild(true);
            CSVGElementShape* child = shape(GetSelectChildElement(alone, p.x, p.y));
            if (child) {
                CSVGElement* parent = child->getParentNode();
                const bool split = (parent && parent != m_root && parent->getChildCount() >= 2)
                                   || child->GetAllChildElementByMerge().size() >= 2;
                selectAloneAfterDoubleClick(child, !split, split);
            }
        }
    } else if (!m_selection.isEmpty()) {
        QVector<CSVGElement*> ordered = m_selection;
        std::stable_sort(ordered.begin(), ordered.end(), SortElementByIndex);
        std::wstring first, second;
        for (int i = ordered.size() - 1; i >= 0; --i) {
            CSVGElementShape* s = shape(ordered[i]);
            if (!s || !s->IsPtInShape(p.x, static_cast<int>(p.y), first, second))
                continue;
            selectAloneAfterDoubleClick(s, false, true);
            m_focusManager.ResetFocus(s, -1);
            break;
        }
    }
    m_mouseOperation = 0;
    return 0;
}

QRectF CSVGDocument::visibleCanvasArea() const
{
    return QRectF(20, 20, m_viewWidth - 20, m_viewHeight - 20);
}

void CSVGDocument::keepViewCovered(bool allowApart, QPointF* applied)
{
    const QRectF view = visibleCanvasArea();
    const QRectF canvas = global.SVGMatrixToQTransform(m_screenMatrix).mapRect(QRectF(0, 0, kArea, kArea));
    QPointF k;
    if (allowApart && !view.intersects(canvas))
        k = QPointF(view.left() - canvas.left(), view.top() - canvas.top());
    else
        k = viewCoverShift(view, canvas);
    if (!k.isNull())
        m_screenMatrix.LTranslate(static_cast<float>(k.x()), static_cast<float>(k.y()));
    if (applied)
        *applied = k;
}

int CSVGDocument::OnMouseWheel(QPoint point, bool command, bool shift, int deltaY, int)
{
    auto scaleAbout = [&](float k) {
        m_screenMatrix.LTranslate(static_cast<float>(-point.x()), static_cast<float>(-point.y()));
        m_screenMatrix.LScale(k, k);
        m_screenMatrix.LTranslate(static_cast<float>(point.x()), static_cast<float>(point.y()));
    };
    if (command) {
        if (deltaY > 0) {
            if (m_scale == kWheelMaxScale)
                return 0;
            scaleAbout(1.1f);
        } else if (deltaY < 0) {
            if (m_scale == kWheelMinScale)
                return 0;
            scaleAbout(0.9f);
            m_redrawBackground = true;
            m_redrawForeground = true;
        }
        const double s = global.SVGMatrixToQTransform(m_screenMatrix).mapRect(QRectF(0, 0, 300, 300)).width() / 300;
        if (s > kWheelMaxScale) {
            m_scale = kWheelMaxScale;
            scaleAbout(static_cast<float>(kWheelMaxScale / s));
        } else if (s < kWheelMinScale) {
            m_scale = kWheelMinScale;
            scaleAbout(static_cast<float>(kWheelMinScale / s));
        } else {
            m_scale = s;
        }
        finishZoom();
    } else if (deltaY != 0) {
        const int step = deltaY > 0 ? 50 : -50;
        const QPoint d = shift ? QPoint(step, 0) : QPoint(0, step);
        m_screenMatrix.LTranslate(static_cast<float>(d.x()), static_cast<float>(d.y()));
        QPointF k;
        keepViewCovered(false, &k);
        const int dx = static_cast<int>(d.x() + k.x());
        const int dy = static_cast<int>(d.y() + k.y());
        if (dx != 0 || dy != 0)
            emit sig_canvasMove(dx, dy);
        m_redrawBackground = true;
        m_redrawForeground = true;
        if (std::fabs(m_rubberBand.width) >= 1.0f && std::fabs(m_rubberBand.height) >= 1.0f) {
            if (shift) {
                m_rubberBand.x += static_cast<float>(dx);
                m_rubberBand.width -= static_cast<float>(dx);
            } else {
                m_rubberBand.y += static_cast<float>(dy);
                m_rubberBand.height -= static_cast<float>(dy);
            }
            selectByRubberBand();
        }
    }
    updateCanvasCurPos();
    return 0;
}
