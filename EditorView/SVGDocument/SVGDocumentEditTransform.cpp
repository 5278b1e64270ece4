// Resizing by handles, keeping elements on the canvas, rotation and the
// brackets that turn a transform gesture into one undo step.

#include "SVGDocument.h"
#include "SVGDocumentEditCommon.h"

#include "SVGElementDistort.h"
#include "SVGGlobal.h"

#include <QLineF>

#include <cmath>

using namespace svgedit;

namespace {

constexpr double kArea = 14175.0;
// Size limits of a resized selection, in document units.
constexpr float kMinSize = 4.2525f;
constexpr float kMaxSize = 14175.0f;

QPointF toDocument(const CSVGMatrix& screen, const QPoint& p)
{
    CSVGMatrix inverse = screen;
    inverse.Inverse();
    const CSVGPointF d = CSVGPointF(static_cast<float>(p.x()), static_cast<float>(p.y())).matrixTransform(inverse);
    return QPointF(d.x, d.y);
}

// The rotation advanced by `angle` and normalised into [0, 360); texts and
// images add in double precision, the other kinds in single precision.
float advancedRotation(CSVGElementShape* s, float angle)
{
    const unsigned short type = s->getNodeType();
    if (type == SVGNode::Text || type == SVGNode::Image) {
        double n = std::fmod(static_cast<double>(s->getRotate()) + angle, 360.0);
        if (n < 0)
            n += 360.0;
        return static_cast<float>(n);
    }
    float n = std::fmod(s->getRotate() + angle, 360.0f);
    if (n < 0)
        n += 360.0f;
    return n;
}

void advance(CSVGElementShape* s, float angle, bool writeAttribute = true)
{
    const float n = advancedRotation(s, angle);
    s->setRotate(n);
    if (writeAttribute)
        s->setFloatAttribute(L"angle", n, true);
}

void moveCentreAndRect(CSVGElementShape* s, const QTransform& t)
{
    const QPointF c0 = s->getCenter();
    const QPointF c1 = t.map(c0);
    s->setCenter(c1);
    s->setRect(s->getRect().translated(c1 - c0));
}

void writeTotalTransform(CSVGElementShape* s)
{
    s->setAttribute(L"transform", s->getTotalMatrix().getText(), true);
}

void mapLineEnds(CSVGElementShape* s, const QTransform& t, QPointF& p1, QPointF& p2)
{
    p1 = t.map(QPointF(s->getFloatAttribute(L"x1"), s->getFloatAttribute(L"y1")));
    p2 = t.map(QPointF(s->getFloatAttribute(L"x2"), s->getFloatAttribute(L"y2")));
}

void writeLineEnds(CSVGElementShape* s, const QPointF& p1, const QPointF& p2)
{
    s->setFloatAttribute(L"x1", static_cast<float>(p1.x()), true);
    s->setFloatAttribute(L"y1", static_cast<float>(p1.y()), true);
    s->setFloatAttribute(L"x2", static_cast<float>(p2.x()), true);
    s->setFloatAttribute(L"y2", static_cast<float>(p2.y()), true);
}

bool isPlainRotateContainer(CSVGElement* e)
{
    const unsigned short t = e->getNodeType();
    if (t == SVGNode::G || t == SVGNode::Distort)
        return true;
    return t == SVGNode::Merge && (e->getMergeType() == MERGE_ATTACH || e->getMergeType() == MERGE_FLATTEN);
}

}  // namespace

// ---------------------------------------------------------------------------
// Resizing

bool CSVGDocument::ElementSizeTo(const CSVGPointF&, bool)
{
    CSVGElementShape* e = shape(m_focusPoint.element);
    if (!e)
        return false;
    m_mouseOperation = 2;
    const QRectF r = e->getRect();
    const qreal theta = e->getRotate();
    QPointF p = toDocument(m_screenMatrix, m_currentPoint);
    QPointF q = toDocument(m_screenMatrix, m_lastPoint);
    if (theta != 0) {
        const QTransform back = rotationAbout(e->getCenter(), -theta);
        p = back.map(p);
        q = back.map(q);
    }
    const qreal x = r.x(), y = r.y(), right = r.x() + r.width(), bottom = r.y() + r.height();
    const qreal cx = x + r.width() / 2, cy = y + r.height() / 2;
    const bool lock = e->GetSizeLock();
    const int k = m_focusPoint.handleKind;

    QPointF a;
    bool refused = false;
    bool corner = false;
    bool scaleX = true, scaleY = true;
    switch (k) {
    case FocusHandle::ResizeTopLeft:
        a = QPointF(right, bottom);
        refused = p.x() > right || p.y() > bottom;
        corner = true;
        break;
    case FocusHandle::ResizeTopRight:
        a = QPointF(x, bottom);
        refused = p.x() < x || p.y() > bottom;
        corner = true;
        break;
    case FocusHandle::ResizeBottomRight:
        a = QPointF(x, y);
        refused = p.x() < x || p.y() < y;
        corner = true;
        break;
    case FocusHandle::ResizeBottomLeft:
        a = QPointF(right, y);
        refused = p.x() > right || p.y() < y;
        corner = true;
        break;
    case FocusHandle::ResizeTop:
    case FocusHandle::ThinTop:
        a = QPointF(cx, bottom);
        refused = p.y() > bottom;
        scaleX = false;
        break;
    case FocusHandle::ResizeRight:
    case FocusHandle::ThinRight:
        a = QPointF(x, cy);
        refused = p.x() < x;
        scaleY = false;
        break;
    case FocusHandle::ResizeBottom:
    case FocusHandle::ThinBottom:
        a = QPointF(cx, y);
        refused = p.y() < y;
        scaleX = false;
        break;
    case FocusHandle::ResizeLeft:
    case FocusHandle::ThinLeft:
        a = QPointF(right, cy);
        refused = p.x() > right;
        scaleY = false;
        break;
    default: return false;
    }
    if (refused)
        return false;

    const qreal ap = QLineF(a, p).length();
    const qreal aq = QLineF(a, q).length();
    const bool noDistance = ap == 0 || aq == 0;
    const qreal d = noDistance ? 1.0 : ap / aq;
    qreal sx = 1, sy = 1;
    if (corner && !lock) {
        sx = p.x() != a.x() ? (p.x() - a.x()) / (q.x() - a.x()) : 0;
        sy = p.y() != a.y() ? (p.y() - a.y()) / (q.y() - a.y()) : 0;
    } else if (corner) {
        sx = sy = (k == FocusHandle::ResizeBottomLeft && noDistance) ? 0 : d;
    } else {
        sx = scaleX ? d : 1;
        sy = scaleY ? d : 1;
    }

    QTransform t;
    t.translate(a.x(), a.y());
    t.scale(sx, sy);
    t.translate(-a.x(), -a.y());

    const LINE_TYPE lineType = e->getLineType();
    if (lineType != 1 && lineType != 2) {
        const QRectF scaled = t.mapRect(r);
        const float w = static_cast<float>(scaled.width());
        const float h = static_cast<float>(scaled.height());
        if (!(w >= kMinSize && h >= kMinSize && w <= kMaxSize && h <= kMaxSize))
            return false;
    }

    ScaleG(t, e, e, m_recordTransform);
    for (CSVGElement* selected : m_selection) {
        if (!selected)
            continue;
        CSVGElement* top = selected->getTopParentShapeNode();
        if (top && top != m_root)
            ResettoAreaIfChange(top);
    }
    m_focusManager.ResetFocus(e, k);
    m_redrawForeground = true;
    return true;
}

void CSVGDocument::checkedElementPos(QVector<CSVGElement*> elements)
{
    const QRectF c(0, 0, kArea, kArea);
    for (CSVGElement* element : elements) {
        CSVGElementShape* s = shape(element);
        if (!s)
            continue;
        const QRectF r = s->getMatrixRect();
        if (!c.contains(r)) {
            const bool left = r.left() < c.left();
            const bool right = r.right() > c.right();
            const bool top = r.top() < c.top();
            const bool bottom = r.bottom() > c.bottom();
            QPointF t;
            if ((left || right) && (top || bottom))
                t = QPointF(static_cast<float>(c.left() - r.left()), static_cast<float>(c.top() - r.top()));
            else if (left || r.right() < c.left())
                t = QPointF(c.left() - r.left(), 0);
            else if (right || r.left() > c.right())
                t = QPointF(c.right() - r.right(), 0);
            else if (top || r.bottom() < c.top())
                t = QPointF(0, c.top() - r.top());
            else if (bottom || r.top() > c.bottom())
                t = QPointF(0, c.bottom() - r.bottom());
            if (left || right || top || bottom) {
                TranslateG(QTransform::fromTranslate(t.x(), t.y()), element, false);
            } else if (m_mouseOperation == 3) {
                const float angle = m_selectRotate - s->getRotate();
                RotateG(rotationAbout(s->getCenter(), angle), element, angle, false);
            }
        }
        m_selectRotate = 0;
    }
}

// ---------------------------------------------------------------------------
// The older attribute-action recording

void CSVGDocument::BeginElementSizeTo()
{
    if (m_elementAction || !m_focusPoint.element)
        return;
    m_elementAction = new CActionComposite(this);
    m_elementActionBorrowed = false;
}

void CSVGDocument::closeElementAction()
{
    if (!m_elementAction)
        return;
    for (CActionBase* action : m_elementAction->GetActions())
        if (action && action->kind() == 4)
            action->EndValue();
    if (!m_elementActionBorrowed) {
        // The history keeps what was recorded; an empty record goes.
        if (m_elementAction->GetActions().empty())
            delete m_elementAction;
        else
            m_actionHistory.AddAction(m_elementAction);
    }
    m_elementAction = nullptr;
    m_elementActionBorrowed = false;
}

void CSVGDocument::BeginElementAction(CSVGElement* element, CActionComposite* composite)
{
    closeElementAction();
    if (composite) {
        m_elementAction = composite;
        m_elementActionBorrowed = true;
    } else {
        m_elementAction = new CActionComposite(this);
        m_elementActionBorrowed = false;
    }
    if (element)
        recordSizeAttributes(element);
}

void CSVGDocument::recordSizeAttributes(CSVGElement* element)
{
    if (!element || !m_elementAction)
        return;
    static const std::vector<std::wstring> frame = {L"rect-x", L"rect-y", L"rect-width", L"rect-height"};
    std::vector<std::wstring> names;
    switch (element->getNodeType()) {
    case SVGNode::G:
    case SVGNode::Distort:
    case SVGNode::Merge:
        names = {L"angle"};
        names.insert(names.end(), frame.begin(), frame.end());
        break;
    case SVGNode::Line:
        names = {L"x1", L"y1", L"x2", L"y2", L"angle"};
        names.insert(names.end(), frame.begin(), frame.end());
        break;
    case SVGNode::Rect: names = {L"x", L"y", L"width", L"height"}; break;
    case SVGNode::Image: names = {L"transform"}; break;
    case SVGNode::Circle: names = {L"cx", L"cy", L"r"}; break;
    case SVGNode::Ellipse: names = {L"cx", L"cy", L"rx", L"ry"}; break;
    case SVGNode::Polyline:
    case SVGNode::Polygon: names = {L"points"}; break;
    case SVGNode::Path:
        names = {L"d", L"angle"};
        names.insert(names.end(), frame.begin(), frame.end());
        break;
    case SVGNode::Text: names = {L"transform", L"angle"}; break;
    default: break;
    }
    for (const std::wstring& name : names)
        m_elementAction->PushBack(new CActionAttr(this, element, name));
    if (isGroupLike(element))
        for (unsigned int i = 0; i < element->getChildCount(); ++i)
            recordSizeAttributes(element->getChild(i));
}

void CSVGDocument::BeginGElementSizeTo(CSVGElement* group)
{
    if (!group || !m_elementAction)
        return;
    for (unsigned int i = 0; i < group->getChildCount(); ++i)
        recordSizeAttributes(group->getChild(i));
}

void CSVGDocument::EndElementAction()
{
    closeElementAction();
}

// ---------------------------------------------------------------------------
// Rotation

void CSVGDocument::rotateChild(QTransform transform, CSVGElementShape* c, float angle)
{
    switch (c->getNodeType()) {
    case SVGNode::Path:
        c->setPathHasChanged(false);
        c->updateTransfrom(transform);
        advance(c, angle);
        moveCentreAndRect(c, transform);
        break;
    case SVGNode::Text: {
        const QTransform total = c->getTotalQTransform() * transform;
        c->setTotalQTransform(total);
        c->setPath(transform.map(c->GetOriginalPath()));
        c->setDistortPath(transform.map(c->GetDistortPath()));
        if (CSVGTextServices* t = text(c)) {
            t->updateTextMat(transform);
            t->updateMatForRect(total);
        }
        advance(c, angle);
        writeTotalTransform(c);
        updateParentElementRect(c, false);
        break;
    }
    case SVGNode::Image:
        c->setTotalQTransform(c->getTotalQTransform() * transform);
        advance(c, angle, false);
        c->setPathHasChanged(false);
        c->updateTransfrom(transform);
        c->setFloatAttribute(L"angle", c->getRotate(), true);
        writeTotalTransform(c);
        updateParentElementRect(c, false);
        break;
    case SVGNode::Line: {
        moveCentreAndRect(c, transform);
        advance(c, angle);
        QPointF p1, p2;
        mapLineEnds(c, transform, p1, p2);
        writeLineEnds(c, p1, p2);
        c->resetPath();
        break;
    }
    default: break;
    }
}

void CSVGDocument::RotateG(QTransform transform, CSVGElement* element, float angle, bool record)
{
    CSVGElementShape* s = shape(element);
    if (!s)
        return;
    if (element == m_focusPointInfo) {
        advance(s, angle, false);
        const QVector<CSVGElement*> selection = m_selection;
        for (CSVGElement* selected : selection)
            RotateG(transform, selected, angle, false);
        return;
    }
    auto recordChild = [&](CSVGElement* child) {
        if (record && m_transformComposite && child)
            m_transformComposite->PushTransform(child);
    };
    const unsigned short type = element->getNodeType();
    if (isPlainRotateContainer(element)) {
        for (unsigned int i = 0; i < element->getChildCount(); ++i) {
            CSVGElement* child = element->getChild(i);
            recordChild(child);
            CSVGElementShape* cs = shape(child);
            if (!cs)
                continue;
            if (isGroupLike(child)) {
                RotateG(transform, child, angle, record);
                continue;
            }
            // A text being edited stops the whole turn here.
            if (child->getNodeType() == SVGNode::Text && cs->getEditState())
                return;
            rotateChild(transform, cs, angle);
        }
        advance(s, angle);
        moveCentreAndRect(s, transform);
        return;
    }
    switch (type) {
    case SVGNode::Merge:
        for (unsigned int i = 0; i < element->getChildCount(); ++i) {
            CSVGElement* child = element->getChild(i);
            recordChild(child);
            RotateG(transform, child, angle, record);
        }
        advance(s, angle);
        s->setPathHasChanged(false);
        s->updateTransfrom(transform);
        moveCentreAndRect(s, transform);
        break;
    case SVGNode::Path:
        s->updateTransfrom(transform);
        advance(s, angle, false);
        moveCentreAndRect(s, transform);
        s->setFloatAttribute(L"angle", s->getRotate(), true);
        s->setPathHasChanged(false);
        break;
    case SVGNode::Text: {
        if (s->getEditState())
            return;
        const QTransform total = s->getTotalQTransform() * transform;
        s->setTotalQTransform(total);
        s->updateTransfrom(transform);
        if (CSVGTextServices* t = text(s)) {
            t->updateTextMat(transform);
            t->updateMatForRect(total);
        }
        advance(s, angle, false);
        moveCentreAndRect(s, transform);
        s->setFloatAttribute(L"angle", s->getRotate(), true);
        writeTotalTransform(s);
        break;
    }
    case SVGNode::Image:
        s->setTotalQTransform(s->getTotalQTransform() * transform);
        advance(s, angle, false);
        moveCentreAndRect(s, transform);
        s->setFloatAttribute(L"angle", s->getRotate(), true);
        writeTotalTransform(s);
        s->setPathHasChanged(false);
        s->updateTransfrom(transform);
        break;
    case SVGNode::Line: {
        advance(s, angle);
        QPointF p1, p2;
        mapLineEnds(s, transform, p1, p2);
        moveCentreAndRect(s, transform);
        writeLineEnds(s, p1, p2);
        s->resetPath();
        break;
    }
    default: break;
    }
}

// ---------------------------------------------------------------------------
// Transform steps

void CSVGDocument::BeginElementTransformAction()
{
    // A keyboard move whose key release never arrived ends before another
    // gesture opens its own step.
    closeKeyboardStep();
    if (!m_transformComposite)
        m_transformComposite = new UndoCommandComposite(this);
    if (!m_recordTransform)
        return;
    for (CSVGElement* e : m_selection) {
        if (!e)
            continue;
        m_transformComposite->PushTransform(e);
        // A plain shape is its own merge leaf; it is recorded once.
        for (CSVGElement* member : e->GetAllChildElementByMerge())
            if (member && member != e)
                m_transformComposite->PushTransform(member);
    }
}

void CSVGDocument::EndElementAttrAction()
{
    if (!m_transformComposite)
        return;
    UndoCommandComposite* composite = m_transformComposite;
    m_transformComposite = nullptr;
    // The keys moved the selection as they went, each step in full: the
    // push does not move it all again.
    if (m_keyboardStep)
        composite->keepDoneOnPush();
    m_keyboardStep = false;
    composite->EndValue();
    // A step that recorded nothing leaves no empty entry on the stack.
    if (m_undoManager && composite->count() > 0)
        m_undoManager->addCommand(composite);
    else
        delete composite;
    m_recordTransform = true;
}

void CSVGDocument::closeKeyboardStep()
{
    if (m_keyboardStep)
        MoveOver();
}

void CSVGDocument::updateDistortElement(CSVGElement* element, bool deep)
{
    if (!element || !element->getParentNode())
        return;
    CSVGElement* outer = nullptr;
    for (CSVGElement* p = element->getParentNode(); p; p = p->getParentNode())
        if (p->getNodeType() == SVGNode::Distort)
            outer = p;
    auto* distort = dynamic_cast<CSVGElementDistort*>(outer);
    if (!distort)
        return;
    if (deep) {
        const QList<CSVGElement*> inner = outer->GetAllDistortElement();
        for (int i = inner.size() - 1; i >= 0; --i)
            if (auto* d = dynamic_cast<CSVGElementDistort*>(inner[i]))
                d->resetDistortPath(true);
    } else {
        outer->resetChildDistortPath();
    }
    distort->resetDistortPath(true);
}
