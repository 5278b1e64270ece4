#include "SVGElementShape.h"
#include "SVGPrefetch.h"

#include "SVGElementKindServices.h"

#include "SVGDocument/SVGDocument.h"
#include "SVGElementMerge.h"
#include "SVGElementPath.h"
#include "SVGRecordAttributes.h"
#include "SVGGlobal.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

CSVGElementShape::CSVGElementShape(CSVGDocument* document, const std::wstring& tagName, unsigned short nodeType)
    : CSVGElementStyleable(document, tagName, nodeType)
{
    m_bbox.Empty();
}

void CSVGElementShape::prefetchFreedBlocks() const
{
    CSVGElementStyleable::prefetchFreedBlocks();
    svgPrefetchText(m_reportAttrs.pooledValues());
    svgPrefetchVector(m_areas);
}

CSVGElementShape::~CSVGElementShape()
{
    // Take this shape out of the grid cells still listing it, so no cell
    // keeps a pointer to a released element.
    if (m_ownerDocument)
        m_ownerDocument->forgetShapeInGrid(this);
    m_areas.clear();
}

QTransform CSVGElementShape::turnAbout(const QPointF& centre, qreal angle)
{
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.rotate(angle);
    t.translate(-centre.x(), -centre.y());
    return t;
}

std::set<std::wstring> CSVGElementShape::getAttrNames()
{
    std::set<std::wstring> names = CSVGElementStyleable::getAttrNames();
    names.insert(L"transform");
    return names;
}

// Draw and DoClipPath are in SVGElementShapeDraw.cpp.

void CSVGElementShape::resetpatternPath(int, int) {}

bool CSVGElementShape::IsPtInShape(float, int, std::wstring&, std::wstring&)
{
    return false;
}

bool CSVGElementShape::IsShapeInRect(const CSVGRectF& rect)
{
    if (m_ownerDocument && m_ownerDocument->GetRootSVGElement() == this)
        return false;
    const QRectF r(rect.x, rect.y, rect.width, rect.height);
    if (isThin(m_rect)) {
        QPainterPath box;
        box.addRect(r);
        return m_originalPath.intersects(box);
    }
    const QTransform t = turnAbout(m_center, m_rotate);
    QPolygonF polygon;
    polygon << t.map(m_rect.topLeft()) << t.map(m_rect.topRight()) << t.map(m_rect.bottomRight())
            << t.map(m_rect.bottomLeft()) << t.map(m_rect.topLeft());
    QPainterPath path;
    path.addPolygon(polygon);
    return path.intersects(r);
}

int CSVGElementShape::HitTest(int x, int y, const CSVGMatrix* matrix)
{
    const CSVGRectF b = getBBox();
    CSVGMatrix m = matrix ? *matrix : CSVGMatrix();
    m.Add(m_usedMatrix);
    m.Inverse();
    const CSVGPointF p = CSVGPointF(static_cast<float>(x), static_cast<float>(y)).matrixTransform(m);
    const int X = static_cast<int>(b.x);
    const int Y = static_cast<int>(b.y);
    const int W = static_cast<int>(b.width);
    const int H = static_cast<int>(b.height);
    auto near = [](int coordinate, float value) { return std::fabs(static_cast<float>(coordinate) - value) < 3.0f; };
    struct Handle {
        int x;
        int y;
        int code;
    };
    const Handle handles[] = {
        {X, Y, SVGHandle::TopLeft},
        {X + W, Y, SVGHandle::TopRight},
        {X, Y + H, SVGHandle::BottomLeft},
        {X + W, Y + H, SVGHandle::BottomRight},
        {X, Y + H / 2, SVGHandle::MiddleLeft},
        {X + W / 2, Y, SVGHandle::TopMiddle},
        {X + W, Y + H / 2, SVGHandle::MiddleRight},
        {X + W / 2, Y + H, SVGHandle::BottomMiddle},
        {X + W / 2, Y - 30, SVGHandle::Rotate},
    };
    for (const Handle& h : handles)
        if (near(h.x, p.x) && near(h.y, p.y))
            return h.code;
    return -1;
}

void CSVGElementShape::resetPath()
{
    m_pathChange = true;
}

void CSVGElementShape::calBBox()
{
    if (m_children.empty())
        return;
    m_bbox.Empty();
    for (CSVGElement* child : m_children) {
        if (!child || !child->IsShape())
            continue;
        auto* shape = static_cast<CSVGElementShape*>(child);
        CSVGRectF box = shape->getBBox();
        CSVGMatrix toParent = m_usedMatrix;
        toParent.Inverse();
        toParent.Add(shape->getUsedMatrix());
        if (!box.IsEmpty())
            box = box.matrixTransform(toParent);
        if (m_bbox.IsEmpty()) {
            m_bbox = box;
        } else {
            const float left = std::min(m_bbox.x, box.x);
            const float top = std::min(m_bbox.y, box.y);
            const float right = std::max(m_bbox.x + m_bbox.width, box.x + box.width);
            const float bottom = std::max(m_bbox.y + m_bbox.height, box.y + box.height);
            m_bbox = CSVGRectF(left, top, right - left, bottom - top);
        }
    }
}

QPainterPath& CSVGElementShape::GetPainterPath()
{
    if (!m_distortPath.isEmpty())
        return m_distortPath;
    if (!m_curvedPath.isEmpty())
        return m_curvedPath;
    if (m_nodeType != SVGNode::Text)
        resetPath();
    return m_originalPath;
}

void CSVGElementShape::setCurvedPath(const QPainterPath& path)
{
    if (path != m_curvedPath)
        m_curvedPath = path;
}

QPainterPath CSVGElementShape::GetMergePath()
{
    if (m_nodeType == SVGNode::Merge)
        if (auto* merge = dynamic_cast<CSVGElementMerge*>(this))
            return merge->getMergePath();
    return QPainterPath();
}

QList<QPainterPath> CSVGElementShape::GetAllPath()
{
    QList<QPainterPath> paths;
    for (CSVGElement* child : m_children) {
        if (!child || !child->IsShape())
            continue;
        auto* shape = static_cast<CSVGElementShape*>(child);
        const unsigned short type = child->getNodeType();
        if (type == SVGNode::G || type == SVGNode::Distort
            || (type == SVGNode::Merge
                && (child->getMergeType() == MERGE_ATTACH || child->getMergeType() == MERGE_FLATTEN)))
            paths += shape->GetAllPath();
        else if (auto* text = type == SVGNode::Text ? dynamic_cast<CSVGTextShapeServices*>(child) : nullptr)
            paths += text->GetBasePaths();
        else
            paths.append(shape->GetPainterPath());
    }
    return paths;
}

bool CSVGElementShape::IsClosePath() const
{
    const int n = m_originalPath.elementCount();
    if (n < 2)
        return false;
    const QPainterPath::Element first = m_originalPath.elementAt(0);
    const QPainterPath::Element last = m_originalPath.elementAt(n - 1);
    return first.x == last.x && first.y == last.y;
}

namespace {

// What moveOutline does, for a transform of the kind given.
void moveOutlineOfType(QPainterPath& path, const QTransform& transform, QTransform::TransformationType type)
{
    // A move (every shape of a file read is moved once more) shifts the
    // outline where it is, as the mapping would, without a copy.
    if (type == QTransform::TxNone || path.isEmpty())
        return;
    if (type == QTransform::TxTranslate)
        path.translate(transform.dx(), transform.dy());
    else
        path = transform.map(path);
}

}  // namespace

void CSVGElementShape::moveOutline(QPainterPath& path, const QTransform& transform)
{
    moveOutlineOfType(path, transform, transform.type());
}

void CSVGElementShape::updateTransfrom(const QTransform& transform)
{
    // The kind of the transform is found once for both outlines.
    const QTransform::TransformationType type = transform.type();
    // A path keeps what its writer knows of the outline of "d" as it moves.
    if (m_nodeType != SVGNode::Path || !static_cast<CSVGElementPath*>(this)->moveOutlineOffData(transform, type))
        moveOutlineOfType(m_originalPath, transform, type);
    moveOutlineOfType(m_distortPath, transform, type);
}

void CSVGElementShape::writeRectAttributes(CSVGElement* e, const QRectF& rect)
{
    static const int indices[] = {global.getIndexByAttrName(L"rect-x"), global.getIndexByAttrName(L"rect-y"),
                                  global.getIndexByAttrName(L"rect-width"), global.getIndexByAttrName(L"rect-height")};
    const float values[] = {static_cast<float>(rect.x()), static_cast<float>(rect.y()),
                            static_cast<float>(rect.width()), static_cast<float>(rect.height())};
    if (e->IsShape())
        static_cast<CSVGElementShape*>(e)->m_rectAttributesPending = false;
    e->storeRectNumbers(indices, values);
}

CSVGRectF CSVGElementShape::getBBox()
{
    resetPath();
    const float w = global.atof_3(getUseStyle(L"stroke-width"));
    return m_bbox.Inflate(w, w);
}

QRectF CSVGElementShape::getMatrixRect() const
{
    return turnAbout(m_center, m_rotate).mapRect(m_rect);
}

CSVGRectF CSVGElementShape::getMatrixBBox() const
{
    const QRectF r = getMatrixRect();
    return CSVGRectF(static_cast<float>(r.x()), static_cast<float>(r.y()), static_cast<float>(r.width()),
                     static_cast<float>(r.height()));
}

namespace {

bool shownByValue(CSVGElement* e)
{
    static const int visibilityAt = global.getIndexByAttrName(L"visibility");
    const std::wstring& visibility = e->attributeAt(visibilityAt);
    return visibility.empty() || visibility == L"visible";
}

QPainterPath visibleUnion(const QList<CSVGElement*>& elements)
{
    QPainterPath all;
    for (CSVGElement* e : elements)
        if (e && e->IsShape() && shownByValue(e))
            all.addPath(static_cast<CSVGElementShape*>(e)->GetPainterPath());
    return all;
}

// The top left corner of the bounding rectangle of visibleUnion(elements):
// the smallest coordinates of the outlines' own bounding rectangles
// (outlines without anything to draw add nothing, as to a path), without
// copying the outlines of a layer of thousands of shapes into one.
QPointF visibleCorner(const QList<CSVGElement*>& elements)
{
    bool any = false;
    qreal left = 0, top = 0;
    for (CSVGElement* e : elements) {
        if (!e || !e->IsShape() || !shownByValue(e))
            continue;
        const QPainterPath& outline = static_cast<CSVGElementShape*>(e)->GetPainterPath();
        if (outline.isEmpty())
            continue;
        // A path added to another loses a move it ends with.
        if (outline.elementAt(outline.elementCount() - 1).isMoveTo())
            return visibleUnion(elements).boundingRect().topLeft();
        const QRectF r = outline.boundingRect();
        left = any ? std::min(left, r.left()) : r.left();
        top = any ? std::min(top, r.top()) : r.top();
        any = true;
    }
    return QPointF(left, top);
}

}  // namespace

QRectF CSVGElementShape::getBoundingRect()
{
    return visibleUnion(GetAllChildElementByGroup()).boundingRect();
}

QPointF CSVGElementShape::getShapeCorner()
{
    return visibleCorner(GetAllChildElementByAttach());
}

QPointF CSVGElementShape::getShapePos()
{
    const QPointF corner = getShapeCorner();
    return QPointF(std::trunc(corner.x()), std::trunc(corner.y()));
}

void CSVGElementShape::applyTransformSetter(QTransform Transforms::*field, const wchar_t* attribute,
                                            const QTransform& t)
{
    Transforms& own = ownTransforms();
    own.*field *= t;
    setAttribute(attribute, global.QTransformToSVGMatrix(own.*field).getText(), true);
    own.total *= t;
    for (CSVGElement* child : m_children)
        if (child && child->IsShape())
            static_cast<CSVGElementShape*>(child)->applyTransformSetter(field, attribute, t);
}

void CSVGElementShape::setTranslateMatrix(const QTransform& t)
{
    applyTransformSetter(&Transforms::translate, L"translate-transform", t);
}

void CSVGElementShape::setScaleMatrix(const QTransform& t)
{
    applyTransformSetter(&Transforms::scale, L"scale-transform", t);
}

void CSVGElementShape::setRotateMatrix(const QTransform& t)
{
    applyTransformSetter(&Transforms::rotate, L"rotate-transform", t);
}

CSVGMatrix CSVGElementShape::getTotalMatrix() const
{
    return global.QTransformToSVGMatrix(transforms().total);
}

void CSVGElementShape::setTotalQTransform(const QTransform& t)
{
    if (m_transforms || !t.isIdentity())
        ownTransforms().total = t;
    for (CSVGElement* child : m_children)
        if (child && child->IsShape())
            static_cast<CSVGElementShape*>(child)->setTotalQTransform(t);
}

std::wstring CSVGElementShape::getUseStyle(const std::wstring& name)
{
    return CSVGElementStyleable::getUseStyle(global.getIndexByAttrName(name));
}

void CSVGElementShape::setSelectState(bool selected)
{
    m_selected = selected;
    for (CSVGElement* child : m_children)
        if (child && child->IsShape())
            static_cast<CSVGElementShape*>(child)->setSelectState(selected);
}

bool CSVGElementShape::IsSelectAll()
{
    if (m_children.empty())
        return false;
    for (CSVGElement* child : m_children)
        if (child && child->IsShape() && !static_cast<CSVGElementShape*>(child)->m_selected)
            return false;
    return true;
}

bool CSVGElementShape::IsContainsPt(float x, int y)
{
    const QPointF point(static_cast<qreal>(x), static_cast<qreal>(y));
    if (m_nodeType == SVGNode::Text && m_editState) {
        if (auto* text = dynamic_cast<CSVGTextShapeServices*>(this)) {
            // The editing rectangle, as wide as the unrotated outline plus 5.
            QRectF edit = text->getEditBoundingRect();
            QPainterPath outline = m_originalPath;
            if (m_rotate != 0)
                outline = turnAbout(m_center, -m_rotate).map(outline);
            edit.setWidth(outline.boundingRect().width() + 5);
            return edit.contains(point);
        }
    }
    return m_rect.contains(point);
}

void CSVGElementShape::updateFocusInfo(CActionComposite* composite, bool record)
{
    if (!composite)
        return;
    QPainterPath p = GetPainterPath();
    const QPointF c = p.boundingRect().center();
    p = turnAbout(c, -m_rotate).map(p);
    m_rect = p.boundingRect();
    m_center = m_rect.center();
    const std::pair<const wchar_t*, qreal> values[] = {
        {L"rect-x", m_rect.x()},
        {L"rect-y", m_rect.y()},
        {L"rect-width", m_rect.width()},
        {L"rect-height", m_rect.height()},
    };
    for (const auto& v : values) {
        CActionAttr* action = nullptr;
        if (record) {
            action = new CActionAttr(m_ownerDocument, this, v.first);
            composite->PushBack(action);
        }
        setFloatAttribute(v.first, static_cast<float>(v.second), true);
        if (action)
            action->EndValue();
    }
}
