// Translating and scaling elements: what is baked into outlines and what is
// kept as a matrix depends on the element's kind.

#include "SVGDocument.h"
#include "SVGDocumentEditCommon.h"

#include "SVGGlobal.h"

#include <QLineF>

#include <cmath>

using namespace svgedit;

namespace {

bool isAttachOrFlatten(CSVGElement* e)
{
    return e->getNodeType() == SVGNode::Merge
           && (e->getMergeType() == MERGE_ATTACH || e->getMergeType() == MERGE_FLATTEN);
}

bool isPlainContainer(CSVGElement* e)
{
    const unsigned short t = e->getNodeType();
    return t == SVGNode::G || t == SVGNode::Distort || isAttachOrFlatten(e);
}

void writeTransformText(CSVGElementShape* s, const CSVGMatrix& m)
{
    s->setAttribute(L"transform", m.getText(), true);
}

}  // namespace

void CSVGDocument::TranslateG(QTransform t, CSVGElement* element, bool record)
{
    CSVGElementShape* s = shape(element);
    if (!s)
        return;
    auto recordChild = [this](CSVGElement* child, bool on) {
        if (on && m_transformComposite && child)
            m_transformComposite->PushTransform(child);
    };
    auto moveRect = [&]() { refreshRect(s, t.map(s->getCenter()), t.mapRect(s->getRect())); };

    if (element == m_focusPointInfo) {
        const QVector<CSVGElement*> selection = m_selection;
        for (CSVGElement* selected : selection)
            TranslateG(t, selected, record);
        s->setCenter(t.map(s->getCenter()));
        s->setRect(t.mapRect(s->getRect()));
        m_focusManager.ResetFocus(s, -1);
        return;
    }
    const unsigned short type = element->getNodeType();
    if (isPlainContainer(element)) {
        for (unsigned int i = 0; i < element->getChildCount(); ++i) {
            CSVGElement* child = element->getChild(i);
            recordChild(child, record);
            TranslateG(t, child, record);
        }
        moveRect();
        return;
    }
    switch (type) {
    case SVGNode::Merge:
        for (unsigned int i = 0; i < element->getChildCount(); ++i) {
            CSVGElement* child = element->getChild(i);
            recordChild(child, m_recordTransform);
            TranslateG(t, child, m_recordTransform);
        }
        s->setPathHasChanged(false);
        s->updateTransfrom(t);
        moveRect();
        break;
    case SVGNode::Path:
        s->setPathHasChanged(false);
        s->updateTransfrom(t);
        moveRect();
        break;
    case SVGNode::Text: {
        if (s->getEditState())
            return;
        s->setTranslateMatrix(t);
        const QTransform m = s->getTotalQTransform();
        s->updateTransfrom(t);
        if (CSVGTextServices* text = svgedit::text(element)) {
            text->updateTextMat(t);
            text->updateMatForRect(m);
        }
        moveRect();
        writeTransformText(s, s->getTotalMatrix());
        break;
    }
    case SVGNode::Image: {
        const QTransform m = s->getTotalQTransform() * t;
        s->setPathHasChanged(false);
        s->updateTransfrom(t);
        moveRect();
        s->setTotalQTransform(m);
        writeTransformText(s, s->getTotalMatrix());
        break;
    }
    case SVGNode::Line: {
        const QPointF p1 = t.map(QPointF(element->getFloatAttribute(L"x1"), element->getFloatAttribute(L"y1")));
        const QPointF p2 = t.map(QPointF(element->getFloatAttribute(L"x2"), element->getFloatAttribute(L"y2")));
        moveRect();
        element->setFloatAttribute(L"x1", static_cast<float>(p1.x()), true);
        element->setFloatAttribute(L"y1", static_cast<float>(p1.y()), true);
        element->setFloatAttribute(L"x2", static_cast<float>(p2.x()), true);
        element->setFloatAttribute(L"y2", static_cast<float>(p2.y()), true);
        break;
    }
    default:
        moveRect();
        s->setTranslateMatrix(t);
        writeTransformText(s, s->getTotalMatrix());
        break;
    }
}

// R- . T . R+ as one transform (R- applied first); T alone without a turn.
// The turn is the reference's rotation about its centre (none without a
// reference or rotation). The boxes of containers and their paths are
// boxed again, or left to a fold above.
struct CSVGDocument::Sandwich {
    QTransform back, t, forth;
    bool turned = false;
    ContainerBoxes boxes;

    Sandwich(const QTransform& scale, CSVGElement* reference, ContainerBoxes containerBoxes)
        : t(scale), boxes(containerBoxes)
    {
        if (CSVGElementShape* ref = shape(reference)) {
            const qreal theta = ref->getRotate();
            if (theta != 0) {
                turned = true;
                back = rotationAbout(ref->getCenter(), -theta);
                forth = rotationAbout(ref->getCenter(), theta);
            }
        }
    }

    void mapOutline(CSVGElementShape* s) const
    {
        if (turned)
            s->updateTransfrom(back);
        s->updateTransfrom(t);
        if (turned)
            s->updateTransfrom(forth);
    }
    void mapGlyphs(CSVGTextServices* text) const
    {
        if (!text)
            return;
        if (turned)
            text->updateTextMat(back);
        text->updateTextMat(t);
        if (turned)
            text->updateTextMat(forth);
    }
    // A text's outline and glyphs, and its whole transform: the one it had
    // before, mapped (returned).
    QTransform mapText(CSVGElement* element, CSVGElementShape* s) const
    {
        const QTransform m = s->getTotalQTransform() * combined();
        mapOutline(s);
        CSVGTextServices* text = svgedit::text(element);
        mapGlyphs(text);
        s->setTotalQTransform(m);
        if (text)
            text->updateMatForRect(m);
        return m;
    }
    QTransform combined() const { return turned ? back * t * forth : t; }
    QPointF map(const QPointF& p) const { return combined().map(p); }
    bool boxesContainers() const { return boxes == ContainerBoxes::Update; }
};

void CSVGDocument::ScaleG(QTransform t, CSVGElement* element, CSVGElement* reference, bool record, ContainerBoxes boxes)
{
    CSVGElementShape* s = shape(element);
    if (!s)
        return;
    if (s->getEditState()) {
        m_textEditIndex = -1;
        return;
    }
    if (element == m_focusPointInfo) {
        scaleSelection(t, record);
        return;
    }
    const Sandwich sw(t, reference, boxes);
    if (isPlainContainer(element)) {
        scaleContainer(sw, element, reference, record);
        return;
    }
    switch (element->getNodeType()) {
    case SVGNode::Merge:
        for (unsigned int i = 0; i < element->getChildCount(); ++i) {
            CSVGElement* child = element->getChild(i);
            recordScaled(child, record);
            ScaleG(t, child, reference, record, boxes);
        }
        scaleOutline(sw, element, s);
        break;
    case SVGNode::Path: scaleOutline(sw, element, s); break;
    case SVGNode::Text: scaleText(sw, element, s); break;
    case SVGNode::Image: scaleImage(sw, element, s); break;
    case SVGNode::Line: scaleLine(sw, element, s); break;
    default: break;
    }
}

void CSVGDocument::recordScaled(CSVGElement* element, bool record)
{
    if (record && m_transformComposite && element)
        m_transformComposite->PushTransform(element);
}

// The selection box: every selected element about the box, then the box;
// a selected text in editing ends the scaling.
void CSVGDocument::scaleSelection(const QTransform& t, bool record)
{
    const QVector<CSVGElement*> selection = m_selection;
    for (CSVGElement* selected : selection) {
        if (selected && selected->getEditState()) {
            m_textEditIndex = -1;
            return;
        }
        ScaleG(t, selected, m_focusPointInfo, record);
        updateParentElementRect(selected, true, nullptr);
    }
    updateParentElementRect(m_focusPointInfo, true, nullptr);
}

// A group, distortion, attach or flatten: each child by its kind, then the
// container's box; a child text in editing ends the scaling.
void CSVGDocument::scaleContainer(const Sandwich& sw, CSVGElement* element, CSVGElement* reference, bool record)
{
    for (unsigned int i = 0; i < element->getChildCount(); ++i) {
        CSVGElement* child = element->getChild(i);
        recordScaled(child, record);
        CSVGElementShape* cs = shape(child);
        if (!cs)
            continue;
        switch (child->getNodeType()) {
        case SVGNode::Path:
            // The baked outline must not be rebuilt from the old "d".
            cs->setPathHasChanged(false);
            sw.mapOutline(cs);
            if (sw.boxesContainers())
                updateParentElementRect(child, false, nullptr);
            break;
        case SVGNode::Text:
            if (cs->getEditState()) {
                m_textEditIndex = -1;
                return;
            }
            scaleChildText(sw, child, cs);
            break;
        case SVGNode::Image: {
            QTransform m = cs->getTotalQTransform();
            sw.mapOutline(cs);
            m *= sw.combined();
            cs->setTotalQTransform(m);
            updateParentElementRect(child, false, nullptr);
            writeTransformText(cs, global.QTransformToSVGMatrix(m));
            break;
        }
        case SVGNode::Line: scaleChildLine(sw, child, cs); break;
        case SVGNode::G:
        case SVGNode::Distort:
        case SVGNode::Merge: ScaleG(sw.t, child, reference, record, sw.boxes); break;
        default: break;
        }
    }
    if (sw.boxesContainers())
        updateParentElementRect(element, false, nullptr);
}

// A text of a container: outline and glyphs, its matrix with the angle
// it shows.
void CSVGDocument::scaleChildText(const Sandwich& sw, CSVGElement* child, CSVGElementShape* cs)
{
    const QTransform m = sw.mapText(child, cs);
    double angle = std::fmod(std::atan2(m.m12(), m.m11()) * 57.29577951308232, 360.0);
    if (angle < 0)
        angle += 360.0;
    cs->setRotate(static_cast<float>(angle));
    writeTransformText(cs, global.QTransformToSVGMatrix(m));
    updateParentElementRect(child, false, nullptr);
}

// A line of a container: its end points through the whole transform.
void CSVGDocument::scaleChildLine(const Sandwich& sw, CSVGElement* child, CSVGElementShape* cs)
{
    const QLineF line(sw.map(QPointF(child->getFloatAttribute(L"x1"), child->getFloatAttribute(L"y1"))),
                      sw.map(QPointF(child->getFloatAttribute(L"x2"), child->getFloatAttribute(L"y2"))));
    sw.mapOutline(cs);
    const QRectF b = cs->GetOriginalPath().boundingRect();
    refreshRect(cs, b.center(), b);
    child->setFloatAttribute(L"x1", static_cast<float>(line.x1()), true);
    child->setFloatAttribute(L"y1", static_cast<float>(line.y1()), true);
    child->setFloatAttribute(L"x2", static_cast<float>(line.x2()), true);
    child->setFloatAttribute(L"y2", static_cast<float>(line.y2()), true);
}

// A path, or a merge group after its children: the baked outline and the
// box it bounds.
void CSVGDocument::scaleOutline(const Sandwich& sw, CSVGElement* element, CSVGElementShape* s)
{
    s->setPathHasChanged(false);
    sw.mapOutline(s);
    const QRectF b = s->GetOriginalPath().boundingRect();
    refreshRect(s, b.center(), b);
    updateParentElementRect(element->getprenode(), true, nullptr);
}

void CSVGDocument::scaleText(const Sandwich& sw, CSVGElement* element, CSVGElementShape* s)
{
    sw.mapText(element, s);
    writeTransformText(s, s->getTotalMatrix());
}

void CSVGDocument::scaleImage(const Sandwich& sw, CSVGElement* element, CSVGElementShape* s)
{
    QTransform m = s->getTotalQTransform();
    sw.mapOutline(s);
    m *= sw.combined();
    s->setTotalQTransform(m);
    const QRectF r = sw.t.mapRect(s->getRect());
    refreshRect(s, r.center(), r);
    writeTransformText(s, s->getTotalMatrix());
    updateParentElementRect(element->getprenode(), true, nullptr);
}

// A line: its end points turned back, scaled and turned again, its box from
// the scaled points.
void CSVGDocument::scaleLine(const Sandwich& sw, CSVGElement* element, CSVGElementShape* s)
{
    QPointF p1(element->getFloatAttribute(L"x1"), element->getFloatAttribute(L"y1"));
    QPointF p2(element->getFloatAttribute(L"x2"), element->getFloatAttribute(L"y2"));
    if (sw.turned) {
        p1 = sw.back.map(p1);
        p2 = sw.back.map(p2);
    }
    p1 = sw.t.map(p1);
    p2 = sw.t.map(p2);
    QPainterPath path(p1);
    path.lineTo(p2);
    if (sw.turned) {
        p1 = sw.forth.map(p1);
        p2 = sw.forth.map(p2);
    }
    const QRectF b = path.boundingRect();
    refreshRect(s, b.center(), b);
    element->setFloatAttribute(L"x1", static_cast<float>(p1.x()), true);
    element->setFloatAttribute(L"y1", static_cast<float>(p1.y()), true);
    element->setFloatAttribute(L"x2", static_cast<float>(p2.x()), true);
    element->setFloatAttribute(L"y2", static_cast<float>(p2.y()), true);
}
