// Group bounds and child maintenance: the cached rectangle, centre and rect
// attributes of containers, empty-group removal, group visibility and the
// selection box.

#include "SVGDocument.h"
#include "SVGDocumentEditCommon.h"

#include "SVGElement/SVGComplianceSource.h"
#include "SVGElement/SVGRecordPaint.h"
#include "SVGGlobal.h"

#include <algorithm>
#include <cmath>
#include <forward_list>
#include <vector>

using namespace svgedit;

QRectF svgedit::unitedBoundingRect(const std::vector<const QPainterPath*>& outlines)
{
    // The rectangle of a path is its least and greatest coordinates over
    // its elements, each element's share worked out from the element and
    // the one before it. Added paths keep their elements (but for an
    // empty path, left out, and a move ending a path, dropped when another
    // path follows): the sides of the whole are sides of the paths that
    // hold them, and the paths that hold no side can be left out. A
    // rectangle tells its left and top exactly; its right and bottom are
    // worked out again from the width and height, within a few units in
    // the last place, so every path near the greatest is kept.
    struct Entry {
        const QPainterPath* path;
        QRectF r;
    };
    std::vector<Entry> entries;
    entries.reserve(outlines.size());
    double left = 0, top = 0, right = 0, bottom = 0, scale = 1;
    bool whole = false;
    for (const QPainterPath* outline : outlines) {
        if (!outline || outline->isEmpty())
            continue;
        const int n = outline->elementCount();
        if (n > 1 && outline->elementAt(n - 1).isMoveTo())
            whole = true;
        const QRectF r = outline->boundingRect();
        if (!std::isfinite(r.x()) || !std::isfinite(r.y()) || !std::isfinite(r.width()) || !std::isfinite(r.height()))
            whole = true;
        if (entries.empty()) {
            left = r.x();
            top = r.y();
            right = r.x() + r.width();
            bottom = r.y() + r.height();
        } else {
            left = std::min(left, r.x());
            top = std::min(top, r.y());
            right = std::max(right, r.x() + r.width());
            bottom = std::max(bottom, r.y() + r.height());
        }
        scale = std::max(
            {scale, std::fabs(r.x()), std::fabs(r.y()), std::fabs(r.x() + r.width()), std::fabs(r.y() + r.height())});
        entries.push_back({outline, r});
    }
    const double near = scale * 1e-9;
    QPainterPath u;
    for (const Entry& e : entries) {
        const bool side = whole || e.r.x() == left || e.r.y() == top || e.r.x() + e.r.width() >= right - near
                          || e.r.y() + e.r.height() >= bottom - near;
        if (side)
            u.addPath(*e.path);
    }
    return u.boundingRect();
}

namespace {

// Nesting of updateParentElementRect calls on this thread: the selection
// box is refreshed once, when the outermost call finishes.
thread_local int rectDepth = 0;

struct DepthGuard {
    DepthGuard() { ++rectDepth; }
    ~DepthGuard() { --rectDepth; }
};

// The box QPainterPath::boundingRect gives for the outline that adding
// `parts` in turn with addPath makes, found from the boxes of the parts
// (which a path keeps once it has computed them) instead of from a copy of
// every point of a group of thousands of leaves. addPath leaves out empty
// parts and drops a move that ends the outline it adds to: false when a
// part other than the last one added ends with a move, which the boxes
// cannot tell about. The parts are gone through once: a group's leaves
// are seldom in the cache, and each is touched once.
bool boxOfJoinedParts(const QPainterPath* const* parts, size_t count, QRectF& box)
{
    const QPainterPath* const* const end = parts + count;
    const QPainterPath* last = nullptr;
    qreal minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (const QPainterPath* const* it = parts; it != end; ++it) {
        const QPainterPath* part = *it;
        if (part->isEmpty())
            continue;
        const QRectF r = part->boundingRect();
        if (!last) {
            minX = r.left();
            minY = r.top();
            maxX = r.right();
            maxY = r.bottom();
        } else {
            if (last->elementAt(last->elementCount() - 1).type == QPainterPath::MoveToElement)
                return false;
            minX = std::min(minX, r.left());
            minY = std::min(minY, r.top());
            maxX = std::max(maxX, r.right());
            maxY = std::max(maxY, r.bottom());
        }
        last = part;
    }
    box = last ? QRectF(minX, minY, maxX - minX, maxY - minY) : QRectF();
    return true;
}

// What is left after an empty container has left the tree with the
// containers it leaves empty, up to the root: the container the climb goes
// on with (null for none), and whether the climb reached the selection box.
struct AfterEmpty {
    CSVGElement* next = nullptr;
    bool reachedBox = false;
};

AfterEmpty dropEmptyContainers(CSVGElement* empty, bool climb, const CSVGElement* root, const CSVGElement* box)
{
    AfterEmpty after;
    CSVGElement* p = empty->getParentNode();
    empty->remove(true);
    if (!climb)
        return after;
    while (p) {
        if (p == box) {
            after.reachedBox = true;
            break;
        }
        if (p == root || !p->IsShape())
            break;
        if (!isGroupLike(p) || p->getChildCount() > 0) {
            after.next = p;
            break;
        }
        CSVGElement* up = p->getParentNode();
        p->remove(true);
        p = up;
    }
    return after;
}

// The box of a shape's outlines where turning the shape back by `back`
// leaves them (`turnsBack`: it moves them), before the box is turned again.
// A line gets its outline in `line`, which it turns itself.
QRectF boxTurnedBack(CSVGElementShape* s, const QTransform& back, bool turnsBack, QPainterPath& line)
{
    CSVGElement* e = s;
    const unsigned short type = e->getNodeType();
    QRectF r;
    if (type == SVGNode::Merge) {
        s->setPathHasChanged(true);
        QPainterPath u;
        u.addRect(back.map(s->GetPainterPath()).boundingRect());
        return u.boundingRect();
    }
    if (!boxesItsLeaves(e) && type != SVGNode::Line) {
        // A leaf itself: its own outline (none when hidden), as the leaves
        // of a group are taken below.
        const QPainterPath* part = isHidden(e) ? nullptr : &s->GetPainterPath();
        QPainterPath mapped;
        if (part && turnsBack) {
            mapped = back.map(*part);
            part = &mapped;
        }
        boxOfJoinedParts(&part, part ? 1 : 0, r);
        return r;
    }
    // The leaves' outlines as they are where the turn back leaves them (a
    // shape that is not turned: a group of a file read), else mapped
    // copies. Mapped copies stay where they are made: the parts point at
    // them.
    std::forward_list<QPainterPath> mapped;
    std::vector<const QPainterPath*> parts;
    parts.reserve(e->getChildCount());
    auto take = [&](CSVGElement* leaf) {
        if (isHidden(leaf))
            return;
        const QPainterPath* part = &static_cast<CSVGElementShape*>(leaf)->GetPainterPath();
        if (turnsBack) {
            mapped.push_front(back.map(*part));
            part = &mapped.front();
        }
        if (leaf->getNodeType() == SVGNode::Line && part->elementCount() < 1)
            return;
        parts.push_back(part);
    };
    if (type == SVGNode::Line)
        take(e);
    else
        forEachLeaf(e, take);
    // A line turns its own outline: that one is made.
    if (type == SVGNode::Line || !boxOfJoinedParts(parts.data(), parts.size(), r)) {
        for (const QPainterPath* part : parts)
            line.addPath(*part);
        r = line.boundingRect();
    }
    return r;
}

// The rectangle a shape's outlines take, turned as the shape is: the box of
// its outlines turned back, centred where the turn puts its centre (a line:
// the box of its outline turned about the box's centre).
QRectF turnedRectOf(CSVGElementShape* s)
{
    const QPointF c = s->getCenter();
    const qreal theta = s->getRotate();
    // No turn about a centre of numbers maps nothing (the shapes of a file
    // read): neither the outlines nor the box are mapped.
    const bool upright = theta == 0 && std::isfinite(c.x()) && std::isfinite(c.y());
    const QTransform back = upright ? QTransform() : rotationAbout(c, -theta);
    const bool turnsBack = !upright && back.type() != QTransform::TxNone;
    QPainterPath line;
    QRectF r = boxTurnedBack(s, back, turnsBack, line);
    if (s->getNodeType() == SVGNode::Line) {
        if (theta != 0)
            r = rotationAbout(r.center(), theta).map(line).boundingRect();
    } else {
        const QPointF q = upright ? r.center() : rotationAbout(c, theta).map(r.center());
        r.translate(q - r.center());
    }
    return r;
}

}  // namespace

void CSVGDocument::updateParentElementRect(CSVGElement* element, bool climb, CActionComposite*)
{
    if (!element)
        return;
    auto* box = static_cast<CSVGElementShape*>(m_focusPointInfo);
    bool refreshBox = element == m_focusPointInfo;
    if (!refreshBox) {
        if (element == m_root || !element->IsShape())
            return;
        DepthGuard guard;
        CSVGElement* e = element;
        if (isGroupLike(e) && e->getChildCount() == 0) {
            const AfterEmpty after = dropEmptyContainers(e, climb, m_root, m_focusPointInfo);
            if (!after.next && !after.reachedBox)
                return;
            e = after.next;
            refreshBox = after.reachedBox;
            climb = true;
        }
        if (e) {
            auto* s = static_cast<CSVGElementShape*>(e);
            const QRectF r = turnedRectOf(s);
            s->setRect(r);
            // A load writes the rectangle attributes once, where the shape
            // ends up (see LoadFromBuff).
            if (m_rectAttributesLater)
                s->deferRectAttributes(r);
            else
                writeRectAttributes(s, r);
            s->setCenter(r.center());

            CSVGElement* parent = e->getParentNode();
            const bool groupLike = isGroupLike(e);
            if (r.width() == 0 && r.height() == 0 && groupLike && e->getChildCount() == 0)
                e->remove(true);
            else if (groupLike)
                e->setAttribute(L"visibility", e->isAllHidden() ? L"hidden" : L"visible", true);
            if (climb && parent)
                updateParentElementRect(parent, true, nullptr);
            if (rectDepth > 1)
                return;
            refreshBox = true;
        }
    }
    // The selection box belongs to the GUI thread; the parse worker only
    // sizes the new elements it builds.
    if (!refreshBox || !box || !onDocumentThread())
        return;
    // A load fits the box once, when the design is in place.
    if (m_fileShapesLater) {
        m_boxFitLater = true;
        return;
    }
    refitSelectionBox();
}

void CSVGDocument::boxContainersOnce(const std::vector<CSVGElement*>& deepestFirst, bool refit)
{
    {
        // Inside a climb: no box fit for each of them.
        DepthGuard guard;
        for (CSVGElement* container : deepestFirst)
            updateParentElementRect(container, false);
    }
    if (refit || !deepestFirst.empty())
        updateParentElementRect(m_focusPointInfo, false);
}

void CSVGDocument::updateImportedElementRect(CSVGElement* element)
{
    // What the climb does otherwise (an empty group leaves the tree with
    // the groups it empties) it does here too.
    if (!element || element == m_root || element == m_focusPointInfo || !element->IsShape()
        || (isGroupLike(element) && element->getChildCount() == 0)) {
        updateParentElementRect(element, true);
        return;
    }
    // The steps of a climb, but for the bounds of the groups and
    // distortions above: the import of each writes them anew once its
    // content is in. A merge's outline is made from its operands as it
    // is. The box is fitted once, after the last step.
    // A mark the group has already (from the step of an earlier text or
    // picture) is left as it is: writing it flags the style of every child.
    static const int visibility = global.getIndexByAttrName(L"visibility");
    const bool outermost = rectDepth == 0;
    {
        DepthGuard guard;
        updateParentElementRect(element, false);
        for (CSVGElement* p = element->getParentNode(); p && p != m_root && p != m_focusPointInfo && p->IsShape();
             p = p->getParentNode()) {
            if (isGroupLike(p) && p->getNodeType() != SVGNode::Merge) {
                const wchar_t* mark = p->isAllHidden() ? L"hidden" : L"visible";
                if (p->attributeAt(visibility) != mark)
                    p->setAttribute(L"visibility", mark, true);
            } else {
                updateParentElementRect(p, false);
            }
        }
    }
    if (outermost)
        updateParentElementRect(m_focusPointInfo, false);
}

void CSVGDocument::refitSelectionBox()
{
    if (m_editBatchDepth > 0)
        deferBoxStep(BoxStep::Fit);
    else
        fitSelectionBox();
}

void CSVGDocument::fitSelectionBox()
{
    auto* box = static_cast<CSVGElementShape*>(m_focusPointInfo);
    if (!box)
        return;
    if (m_selection.size() != 1) {
        const qreal theta = box->getRotate();
        std::vector<const QPainterPath*> outlines;
        for (CSVGElement* selected : m_selection) {
            if (!selected || !selected->IsShape())
                continue;
            for (CSVGElement* leaf : selected->GetAllChildElementByGroup()) {
                CSVGElementShape* ls = shape(leaf);
                if (!ls || isHidden(leaf))
                    continue;
                const unsigned short type = leaf->getNodeType();
                if (type == SVGNode::Merge)
                    ls->setPathHasChanged(true);
                else if (type != SVGNode::Text)
                    ls->setPathHasChanged(false);
                const QPainterPath& outline = ls->GetPainterPath();
                if (type == SVGNode::Line && outline.elementCount() < 1)
                    continue;
                outlines.push_back(&outline);
            }
        }
        QRectF r = unitedBoundingRect(outlines);
        const QPointF c = r.center();
        if (theta != 0) {
            QPainterPath u;
            for (const QPainterPath* outline : outlines)
                u.addPath(*outline);
            r = rotationAbout(c, -theta).map(u).boundingRect();
        }
        box->setRect(r);
        box->setCenter(c);
    } else {
        CSVGElementShape* s = shape(m_selection.first());
        if (s) {
            if (isHidden(s)) {
                box->SizeLock(s->GetSizeLock());
                box->setRect(QRectF(0, 0, 0, 0));
                box->setCenter(QPointF(0, 0));
                box->setRotate(0);
            } else if (s->getNodeType() == SVGNode::Line) {
                const qreal theta = s->getRotate();
                box->SizeLock(s->GetSizeLock());
                box->setRect(rotationAbout(s->getCenter(), -theta).map(s->GetPainterPath()).boundingRect());
                box->setCenter(s->getCenter());
                box->setRotate(static_cast<float>(theta));
            } else if (s->getEditState()) {
                box->setRect(QRectF(0, 0, 0, 0));
                box->setRotate(0);
                box->setCenter(QPointF(0, 0));
                box->setLineType(0);
            } else {
                box->SizeLock(s->GetSizeLock());
                box->setRect(s->getRect());
                box->setCenter(s->getCenter());
                box->setRotate(s->getRotate());
            }
        }
    }
    box->setAttribute(L"visibility", L"visible", true);
    AddElementToArea(box);
    m_focusManager.AddElement(box, QColor(Qt::green));
    m_focusManager.ResetFocus(box, -1);
}

void CSVGDocument::MakeGroup()
{
    if (refuseWhileBusy("MakeGroup"))
        return;
    if (!m_root || m_root->getChildCount() < 2)
        return;
    QList<CSVGElement*> children;
    while (m_root->getChildCount() > 0) {
        CSVGElement* child = m_root->getChild(m_root->getChildCount() - 1);
        m_root->removeChildOnly(child);
        children.prepend(child);
    }
    auto* g = static_cast<CSVGElementShape*>(createElement(L"g"));
    for (CSVGElement* child : children)
        g->addChild(child, false, false);
    g->calBBox();
    const CSVGRectF b = g->getBBox();
    const QRectF r(b.x, b.y, b.width, b.height);
    g->setRect(r);
    writeRectAttributes(g, r);
    g->setCenter(QPointF(b.x + b.width * 0.5, b.y + b.height * 0.5));
    m_root->appendChild(g, true);
    const std::wstring cls = m_root->getAttribute(L"class");
    if (!cls.empty())
        g->setAttribute(L"class", cls, true);
}

void CSVGDocument::ChangeChildName(CSVGElement* parent, const QString& prefix)
{
    if (!parent)
        return;
    for (unsigned int i = 0; i < parent->getChildCount(); ++i) {
        CSVGElement* child = parent->getChild(i);
        if (!child)
            continue;
        // A text is named by its characters, its runs not at all.
        if (child->getNodeType() == SVGNode::Text)
            continue;
        const QString name = prefix + QStringLiteral("%1").arg(i + 1);
        child->setAttribute(L"name", name.toStdWString(), true);
        ChangeChildName(child, name + QStringLiteral("-"));
    }
}

QList<STRUCT_ELEMENT_DATA> CSVGDocument::getCanvasELementData()
{
    QList<STRUCT_ELEMENT_DATA> rows;
    if (!m_root)
        return rows;
    rows.reserve(m_root->getChildShapeCount());
    // One verdict scope for all the rows: the size limits are read once.
    const compliance::SizeVerdictScope sizeVerdicts;
    const RecordPaintScope paint(m_root);
    for (CSVGElement* child : m_root->childList()) {
        if (CSVGElementShape* s = shape(child)) {
            rows.append(STRUCT_ELEMENT_DATA());
            s->fillElementInfo(rows.last());
        }
    }
    return rows;
}

std::vector<CSVGElement*> CSVGDocument::GetAllElements()
{
    std::vector<CSVGElement*> all;
    if (m_root)
        GetChildElement(m_root, all);
    return all;
}

void CSVGDocument::ResetSize(CSVGElement* element, QPainterPath& path)
{
    if (!element)
        return;
    switch (element->getNodeType()) {
    case SVGNode::Circle:
    case SVGNode::ClipPath:
    case SVGNode::Ellipse:
    case SVGNode::Image:
    case SVGNode::Line:
    case SVGNode::Path:
    case SVGNode::Polygon:
    case SVGNode::Polyline:
    case SVGNode::Rect:
    case SVGNode::Text:
    case SVGNode::TextPath:
    case SVGNode::Tspan:
    case SVGNode::Use:
    case SVGNode::TextContent:
        if (CSVGElementShape* s = shape(element)) {
            s->resetPath();
            path += s->GetPainterPath();
            return;
        }
        break;
    default: break;
    }
    for (unsigned int i = 0; i < element->getChildCount(); ++i)
        ResetSize(element->getChild(i), path);
}
