#include "FocusManager.h"

#include "SVGElement/SVGElement.h"
#include "SVGElement/SVGElementShape.h"
#include "SVGElementPolyline.h"
#include "SVGElementText.h"
#include "SVGGlobal.h"
#include "SVGMatrix.h"

#include <QPolygonF>
#include <QRectF>
#include <QTransform>

namespace {

const QColor kFrameColor(QStringLiteral("#558EF0"));

CSVGElementShape* asShape(CSVGElement* e)
{
    return e && e->IsShape() ? static_cast<CSVGElementShape*>(e) : nullptr;
}

// translate(c), rotate(angle), translate(-c) as a matrix of the model.
CSVGMatrix turnAbout(float cx, float cy, float angle)
{
    CSVGMatrix m;
    m.Translate(cx, cy);
    m.Rotate(angle);
    m.Translate(-cx, -cy);
    return m;
}

// The document's screen scale along x and y; a missing document counts as 1
// so that pixel sizes stay finite.
void screenScale(CSVGElement* e, float& sx, float& sy)
{
    const auto s = e->GetMatrixSxAndSy();
    sx = s.first != 0 ? static_cast<float>(s.first) : 1.0f;
    sy = s.second != 0 ? static_cast<float>(s.second) : 1.0f;
}

// The eight frame points of (x, y, w, h): NW, N, NE, E, SE, S, SW, W.
struct Frame {
    CSVGPointF p[8];
    Frame(float x, float y, float w, float h)
    {
        p[0] = CSVGPointF(x, y);
        p[1] = CSVGPointF(x + w / 2, y);
        p[2] = CSVGPointF(x + w, y);
        p[3] = CSVGPointF(x + w, y + h / 2);
        p[4] = CSVGPointF(x + w, y + h);
        p[5] = CSVGPointF(x + w / 2, y + h);
        p[6] = CSVGPointF(x, y + h);
        p[7] = CSVGPointF(x, y + h / 2);
    }
    void map(const CSVGMatrix& m)
    {
        for (CSVGPointF& q : p)
            q = q.matrixTransform(m);
    }
    const CSVGPointF& nw() const { return p[0]; }
    const CSVGPointF& ne() const { return p[2]; }
    const CSVGPointF& se() const { return p[4]; }
    const CSVGPointF& sw() const { return p[6]; }
};

}  // namespace

// ---------------------------------------------------------------------------
// CFocusForElement

CFocusForElement::CFocusForElement(CSVGElement* e, const QColor&) : element(e), color(Qt::white) {}

CFocusForElement::~CFocusForElement()
{
    delete flashFocus;
}

void CFocusForElement::addPoint(const CSVGPointF& p, int kind)
{
    FOCUS_POINT_INFO info;
    info.point = p;
    info.color = color;
    info.handleKind = kind;
    info.subIndex = -1;
    info.element = element;
    focusPoints.append(info);
}

void CFocusForElement::addLine(const CSVGPointF& a, const CSVGPointF& b, const QColor& lineColor)
{
    FOCUS_LINE_INFO info;
    info.line = CSVGLineF(a, b);
    info.width = 2;
    info.color = lineColor;
    info.penStyle = 1;
    focusLines.append(info);
}

void CFocusForElement::addBox(const CSVGPointF& nw, const CSVGPointF& ne, const CSVGPointF& se, const CSVGPointF& sw,
                              const QColor& lineColor)
{
    addLine(nw, ne, lineColor);
    addLine(ne, se, lineColor);
    addLine(se, sw, lineColor);
    addLine(nw, sw, lineColor);
}

void CFocusForElement::ResetFocus(int caret)
{
    if (!element)
        return;
    delete flashFocus;
    flashFocus = nullptr;
    focusPoints.clear();
    focusLines.clear();

    const unsigned short type = element->getNodeType();
    switch (type) {
    case SVGNode::Line: buildLine(caret); break;
    case SVGNode::Rect:
    case SVGNode::Image:
    case SVGNode::Circle:
    case SVGNode::Ellipse: buildFramed(type); break;
    case SVGNode::Polygon: buildPolygon(); break;
    case SVGNode::Polyline: buildPolyline(); break;
    case SVGNode::Path: buildRotatedFrame(false); break;
    case SVGNode::Text:
        if (element->getEditState())
            buildEditedText(caret);
        else
            buildRotatedFrame(false);
        break;
    case SVGNode::G:
    case SVGNode::Distort:
    case SVGNode::Use:
    case SVGNode::Merge: buildRotatedFrame(true); break;
    default: break;
    }
}

void CFocusForElement::buildLine(int)
{
    CSVGElementShape* s = asShape(element);
    if (!s)
        return;
    float sx, sy;
    screenScale(element, sx, sy);
    const CSVGPointF p1(element->getFloatAttribute(L"x1"), element->getFloatAttribute(L"y1"));
    const CSVGPointF p2(element->getFloatAttribute(L"x2"), element->getFloatAttribute(L"y2"));
    const float angle = s->getRotate();
    const QPointF c = s->getCenter();
    addPoint(p1, 0);
    addPoint(p2, 1);
    const CSVGMatrix aboutP1 = turnAbout(p1.x, p1.y, angle);
    const CSVGMatrix aboutP2 = turnAbout(p2.x, p2.y, angle);
    if (s->getLineType() == 2) {
        const CSVGMatrix aboutC = turnAbout(static_cast<float>(c.x()), static_cast<float>(c.y()), angle);
        addPoint(CSVGPointF(p1.x - 5 / sx, p1.y).matrixTransform(aboutP1), FocusHandle::RotateTopLeft);
        addPoint(CSVGPointF(p2.x + 5 / sx, p2.y).matrixTransform(aboutP2), FocusHandle::RotateTopRight);
        addPoint(CSVGPointF(static_cast<float>(c.x()), static_cast<float>(c.y()) - 20 / sy).matrixTransform(aboutC),
                 FocusHandle::RotateKnob);
    } else {
        addPoint(CSVGPointF(p1.x, p1.y - 5 / sy).matrixTransform(aboutP1), FocusHandle::RotateTopLeft);
        addPoint(CSVGPointF(p2.x, p2.y + 5 / sy).matrixTransform(aboutP2), FocusHandle::RotateBottomRight);
        addPoint(CSVGPointF(p1.x, p1.y - 20 / sy).matrixTransform(aboutP1), FocusHandle::RotateKnob);
    }
}

void CFocusForElement::buildFramed(unsigned short type)
{
    float x = 0, y = 0, w = 0, h = 0;
    switch (type) {
    case SVGNode::Circle: {
        const float r = element->getFloatAttribute(L"r");
        x = element->getFloatAttribute(L"cx") - r;
        y = element->getFloatAttribute(L"cy") - r;
        w = h = 2 * r;
        break;
    }
    case SVGNode::Ellipse: {
        const float rx = element->getFloatAttribute(L"rx");
        const float ry = element->getFloatAttribute(L"ry");
        x = element->getFloatAttribute(L"cx") - rx;
        y = element->getFloatAttribute(L"cy") - ry;
        w = 2 * rx;
        h = 2 * ry;
        break;
    }
    default:
        x = element->getFloatAttribute(L"x");
        y = element->getFloatAttribute(L"y");
        w = element->getFloatAttribute(L"width");
        h = element->getFloatAttribute(L"height");
        break;
    }
    const CSVGMatrix u = element->getUsedMatrix();
    Frame f(x, y, w, h);
    f.map(u);
    for (int i = 0; i < 8; ++i)
        addPoint(f.p[i], FocusHandle::ResizeTopLeft + i);
    addPoint(CSVGPointF(x - 15, y - 15).matrixTransform(u), FocusHandle::RotateTopLeft);
    addPoint(CSVGPointF(x + w + 15, y - 15).matrixTransform(u), FocusHandle::RotateTopRight);
    addPoint(CSVGPointF(x + w + 15, y + h + 15).matrixTransform(u), FocusHandle::RotateBottomRight);
    addPoint(CSVGPointF(x - 15, y + h + 15).matrixTransform(u), FocusHandle::RotateBottomLeft);

    const QColor lineColor = (type == SVGNode::Circle || type == SVGNode::Ellipse) ? QColor(Qt::gray) : kFrameColor;
    addBox(f.nw(), f.ne(), f.se(), f.sw(), lineColor);
    const float cx = x + w / 2, cy = y + h / 2;
    addLine(CSVGPointF(cx - 20, cy).matrixTransform(u), CSVGPointF(cx + 20, cy).matrixTransform(u), lineColor);
    addLine(CSVGPointF(cx, cy - 20).matrixTransform(u), CSVGPointF(cx, cy + 20).matrixTransform(u), lineColor);
}

void CFocusForElement::buildPolygon()
{
    CSVGElementShape* s = asShape(element);
    if (!s)
        return;
    float sx, sy;
    screenScale(element, sx, sy);
    const QRectF b = s->GetPainterPath().boundingRect();
    Frame f(static_cast<float>(b.x()), static_cast<float>(b.y()), static_cast<float>(b.width()),
            static_cast<float>(b.height()));
    f.map(element->getUsedMatrix());
    for (int i = 0; i < 8; ++i)
        addPoint(f.p[i], FocusHandle::ResizeTopLeft + i);
    addPoint(CSVGPointF(f.nw().x - 5 / sx, f.nw().y - 5 / sy), FocusHandle::RotateTopLeft);
    addPoint(CSVGPointF(f.ne().x + 5 / sx, f.ne().y - 5 / sy), FocusHandle::RotateTopRight);
    addPoint(CSVGPointF(f.se().x + 5 / sx, f.se().y + 5 / sy), FocusHandle::RotateBottomRight);
    addPoint(CSVGPointF(f.sw().x - 5 / sx, f.sw().y + 5 / sy), FocusHandle::RotateBottomLeft);
    addPoint(CSVGPointF(f.nw().x + (f.ne().x - f.nw().x) / 2, f.nw().y - 20 / sy), FocusHandle::RotateKnob);
    addBox(f.nw(), f.ne(), f.se(), f.sw(), QColor(Qt::gray));
}

void CFocusForElement::buildPolyline()
{
    auto* poly = dynamic_cast<CSVGElementPolyline*>(element);
    if (!poly)
        return;
    const CSVGMatrix u = element->getUsedMatrix();
    const QList<CSVGPointF>& points = poly->getPoints();
    for (int i = 0; i < points.size(); ++i)
        addPoint(points[i].matrixTransform(u), i);
}

void CFocusForElement::buildRotatedFrame(bool group)
{
    CSVGElementShape* s = asShape(element);
    if (!s)
        return;
    float sx, sy;
    screenScale(element, sx, sy);
    const QRectF r = s->getRect();
    const float x = static_cast<float>(r.x()), y = static_cast<float>(r.y());
    const float w = static_cast<float>(r.width()), h = static_cast<float>(r.height());
    if (group && (w <= 0 || h <= 0))
        return;
    const QPointF c = s->getCenter();
    const float cx = static_cast<float>(c.x()), cy = static_cast<float>(c.y());
    const CSVGMatrix m = turnAbout(cx, cy, s->getRotate());
    const CSVGPointF knob(x + w / 2, y - (group ? 30 : 20) / sy);
    Frame raw(x, y, w, h);
    Frame f = raw;
    f.map(m);
    auto cross = [&]() {
        addLine(CSVGPointF(cx - 20, cy).matrixTransform(m), CSVGPointF(cx + 20, cy).matrixTransform(m), kFrameColor);
        addLine(CSVGPointF(cx, cy - 20).matrixTransform(m), CSVGPointF(cx, cy + 20).matrixTransform(m), kFrameColor);
    };

    if (group && h < 1 && w > 1) {
        const CSVGPointF& e = raw.p[3];
        const CSVGPointF& west = raw.p[7];
        addPoint(e.matrixTransform(m), FocusHandle::ThinRight);
        addPoint(west.matrixTransform(m), FocusHandle::ThinLeft);
        addPoint(CSVGPointF(e.x + 10 / sx, e.y).matrixTransform(m), FocusHandle::ThinRotateRight);
        addPoint(CSVGPointF(west.x - 10 / sx, west.y).matrixTransform(m), FocusHandle::ThinRotateLeft);
        addPoint(knob.matrixTransform(m), FocusHandle::RotateKnob);
        addLine(f.p[3], f.p[7], kFrameColor);
        cross();
        return;
    }
    if (group && h > 1 && w < 1) {
        const CSVGPointF& n = raw.p[1];
        const CSVGPointF& south = raw.p[5];
        addPoint(n.matrixTransform(m), FocusHandle::ThinTop);
        addPoint(south.matrixTransform(m), FocusHandle::ThinBottom);
        addPoint(CSVGPointF(n.x, n.y - 10 / sy).matrixTransform(m), FocusHandle::ThinRotateTop);
        addPoint(CSVGPointF(south.x, south.y + 10 / sy).matrixTransform(m), FocusHandle::ThinRotateBottom);
        addPoint(knob.matrixTransform(m), FocusHandle::RotateKnob);
        addLine(f.p[1], f.p[5], kFrameColor);
        cross();
        return;
    }

    for (int i = 0; i < 8; ++i)
        addPoint(f.p[i], FocusHandle::ResizeTopLeft + i);
    if (group) {
        addPoint(f.nw(), FocusHandle::RotateTopLeft);
        addPoint(f.ne(), FocusHandle::RotateTopRight);
        addPoint(f.se(), FocusHandle::RotateBottomRight);
        addPoint(f.sw(), FocusHandle::RotateBottomLeft);
    } else {
        addPoint(CSVGPointF(x - 5 / sx, y - 5 / sy).matrixTransform(m), FocusHandle::RotateTopLeft);
        addPoint(CSVGPointF(x + w + 5 / sx, y - 5 / sy).matrixTransform(m), FocusHandle::RotateTopRight);
        addPoint(CSVGPointF(x + w + 5 / sx, y + h + 5 / sy).matrixTransform(m), FocusHandle::RotateBottomRight);
        addPoint(CSVGPointF(x - 5 / sx, y + h + 5 / sy).matrixTransform(m), FocusHandle::RotateBottomLeft);
    }
    addPoint(knob.matrixTransform(m), FocusHandle::RotateKnob);
    addBox(f.nw(), f.ne(), f.se(), f.sw(), kFrameColor);
    cross();
}

void CFocusForElement::buildEditedText(int caret)
{
    CSVGElementShape* s = asShape(element);
    auto* text = dynamic_cast<CSVGElementText*>(element);
    if (!s || !text)
        return;
    const QRectF edit = text->getEditBoundingRect();
    double x = edit.x(), y = edit.y(), w = edit.width(), h = edit.height();
    const float angle = s->getRotate();
    const QPointF c = s->getCenter();
    QPainterPath outline = s->GetOriginalPath();
    QTransform back;
    if (angle != 0) {
        back.translate(c.x(), c.y());
        back.rotate(-angle);
        back.translate(-c.x(), -c.y());
        outline = back.map(outline);
    }
    w = outline.boundingRect().right() - x + 5;

    if (caret >= 0) {
        CSVGRectF box = text->GetLeftTextBox(caret);
        if (angle != 0) {
            const QPointF centre(box.x + box.width / 2.0, box.y + box.height / 2.0);
            const QPointF moved = back.map(centre);
            box.x = static_cast<float>(moved.x() - box.width / 2.0);
            box.y = static_cast<float>(moved.y() - box.height / 2.0);
        }
        flashFocus = new FLASH_FOCUS_INFO;
        const float cx = text->caretAtLeftOf(caret) ? box.x : box.x + box.width;
        flashFocus->line = CSVGLineF(cx, box.y, cx, box.y + box.height);
        if (cx > x + w)
            w = cx - x + 5;
    }
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    addBox(CSVGPointF(fx, fy), CSVGPointF(fx + fw, fy), CSVGPointF(fx + fw, fy + fh), CSVGPointF(fx, fy + fh),
           kFrameColor);
}

// ---------------------------------------------------------------------------
// CFocusManager

CFocusManager::~CFocusManager()
{
    ClearAll();
}

void CFocusManager::ClearAll()
{
    qDeleteAll(focusList);
    focusList.resize(0);
}

CFocusForElement* CFocusManager::find(CSVGElement* element) const
{
    for (CFocusForElement* focus : focusList)
        if (focus && focus->GetElement() == element)
            return focus;
    return nullptr;
}

CFocusForElement* CFocusManager::AddElement(CSVGElement* element, const QColor& color)
{
    CFocusForElement* focus = find(element);
    if (!focus) {
        focus = new CFocusForElement(element, color);
        focusList.append(focus);
    }
    focus->ResetFocus(-1);
    return focus;
}

CFocusForElement* CFocusManager::ResetFocus(CSVGElement* element, int caret)
{
    if (!element)
        return nullptr;
    CFocusForElement* focus = find(element);
    if (!focus) {
        focus = new CFocusForElement(element, QColor(Qt::green));
        focusList.append(focus);
    }
    focus->ResetFocus(caret);
    return focus;
}

void CFocusManager::ResetAllFocus()
{
    for (CFocusForElement* focus : focusList)
        if (focus)
            focus->ResetFocus(-1);
}

void CFocusManager::RemoveElement(CSVGElement* element)
{
    if (!element)
        return;
    for (int i = 0; i < focusList.size(); ++i) {
        if (focusList[i] && focusList[i]->GetElement() == element) {
            delete focusList.takeAt(i);
            return;
        }
    }
}

FLASH_FOCUS_INFO* CFocusManager::GetFlashFocus() const
{
    for (CFocusForElement* focus : focusList)
        if (focus && focus->GetFlashFocus())
            return focus->GetFlashFocus();
    return nullptr;
}

namespace {

// Hit areas in widget pixels relative to the handle: outer rectangle and,
// for a ring, the inner one that does not count.
struct HitArea {
    QRectF outer;
    QRectF inner;
    bool ring = false;
};

bool areaFor(int kind, HitArea& area)
{
    const QRectF square(-10, -10, 20, 20);
    const QRectF smallInner(-5, -5, 10, 10);
    switch (kind) {
    case FocusHandle::ResizeTopLeft:
    case FocusHandle::ResizeTopRight:
    case FocusHandle::ResizeBottomRight:
    case FocusHandle::ResizeBottomLeft:
    case FocusHandle::ThinTop:
    case FocusHandle::ThinRight:
    case FocusHandle::ThinBottom:
    case FocusHandle::ThinLeft: area.outer = square; return true;
    case FocusHandle::ResizeTop:
    case FocusHandle::ResizeBottom: area.outer = QRectF(-10, -3, 32, 6); return true;
    case FocusHandle::ResizeRight:
    case FocusHandle::ResizeLeft: area.outer = QRectF(-3, -10, 6, 32); return true;
    case FocusHandle::RotateTopLeft: area = {QRectF(-30, -30, 40, 40), square, true}; return true;
    case FocusHandle::RotateTopRight: area = {QRectF(-10, -30, 40, 40), square, true}; return true;
    case FocusHandle::RotateBottomRight: area = {QRectF(-10, -10, 40, 40), square, true}; return true;
    case FocusHandle::RotateBottomLeft: area = {QRectF(-30, -10, 40, 40), square, true}; return true;
    case FocusHandle::ThinRotateTop: area = {QRectF(-15, -20, 30, 30), smallInner, true}; return true;
    case FocusHandle::ThinRotateRight: area = {QRectF(-10, -15, 30, 30), smallInner, true}; return true;
    case FocusHandle::ThinRotateBottom: area = {QRectF(-15, -10, 30, 30), smallInner, true}; return true;
    case FocusHandle::ThinRotateLeft: area = {QRectF(-20, -15, 30, 30), smallInner, true}; return true;
    default: return false;
    }
}

bool isEdgeHandle(int kind)
{
    return kind == FocusHandle::ResizeTop || kind == FocusHandle::ResizeRight || kind == FocusHandle::ResizeBottom
           || kind == FocusHandle::ResizeLeft;
}

bool polygonContains(const QTransform& t, const QRectF& r, const QPointF& point)
{
    return t.map(QPolygonF(r)).containsPoint(point, Qt::WindingFill);
}

}  // namespace

FOCUS_POINT_INFO CFocusManager::GetElementFocusPointInfo(CSVGElement* element, const CSVGPointF& point) const
{
    const QPointF at(point.x, point.y);
    for (CFocusForElement* focus : focusList) {
        if (!focus || focus->GetElement() != element || !element)
            continue;
        CSVGElementShape* s = asShape(element);
        const QTransform screen = global.SVGMatrixToQTransform(element->getScreenMatrix());
        const qreal angle = s ? s->getRotate() : 0.0;
        const bool isLine = element->getNodeType() == SVGNode::Line;
        const QVector<FOCUS_POINT_INFO> points = focus->GetFocusPoints();
        for (const FOCUS_POINT_INFO& info : points) {
            const QPointF p = screen.map(QPointF(info.point.x, info.point.y));
            if (isLine) {
                // Line handles: a square about the handle in widget pixels,
                // 10 wide for the ends and 20 for the rotation handles.
                if (info.handleKind == FocusHandle::RotateKnob)
                    continue;
                const qreal half = (info.handleKind == 0 || info.handleKind == 1) ? 5.0 : 10.0;
                if (QRectF(p.x() - half, p.y() - half, 2 * half, 2 * half).contains(at))
                    return info;
                continue;
            }
            if (isEdgeHandle(info.handleKind) && element->GetSizeLock())
                continue;
            HitArea area;
            if (!areaFor(info.handleKind, area))
                continue;
            QTransform t;
            t.translate(p.x(), p.y());
            if (angle != 0)
                t.rotate(angle);
            const bool inOuter = polygonContains(t, area.outer, at);
            if (!inOuter)
                continue;
            if (area.ring && polygonContains(t, area.inner, at))
                continue;
            return info;
        }
    }
    return FOCUS_POINT_INFO();
}
