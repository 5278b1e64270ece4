// Numeric setters of the selection: position offset, absolute angle, fixed
// size of each element, fitting into the cut size, and the size texts.

#include "SVGDocument.h"
#include "SVGDocumentEditCommon.h"

#include "SVGElement/SVGElementShape.h"
#include "SVGElementText.h"
#include "SVGGlobal.h"
#include "Undo/SVGElementUndoCommand.h"
#include "DorvikLog.h"

#include <QDebug>

#include <algorithm>

using namespace svgedit;

namespace {

// Rounds a size to two decimals the way the size texts show it.
qreal twoDecimals(qreal v)
{
    return QString::number(v, 'f', 2).toDouble();
}

// The uniform factor that fits w x h into the limits, 1 when it fits.
qreal fitFactor(qreal w, qreal h, const CUTSIZE& limit)
{
    if (w <= 0 || h <= 0 || (w <= limit.width && h <= limit.height))
        return 1.0;
    return std::min(limit.width / w, limit.height / h);
}

QTransform scaleAbout(const QPointF& p, qreal k)
{
    return QTransform().translate(p.x(), p.y()).scale(k, k).translate(-p.x(), -p.y());
}

}  // namespace

void CSVGDocument::UpdatePos(float dx, float dy)
{
    if (m_selection.isEmpty())
        return;
    qCDebug(lcDorvik) << "元素操作："
                      << "修改元素位置";
    const QTransform t = QTransform::fromTranslate(dx, dy);
    CSVGElement* alone = m_selection.size() == 1 ? m_selection.first() : nullptr;
    if (alone && alone->getEditState()) {
        // A text being edited moves directly, outside the undo history.
        if (CSVGElementShape* s = shape(alone)) {
            s->setTranslateMatrix(t);
            if (alone->getNodeType() == SVGNode::Text)
                static_cast<CSVGElementText*>(alone)->updateMat(t, true);
            const CSVGPointF tr = s->getTranslate();
            s->setTranslate(CSVGPointF(tr.x + dx, tr.y + dy));
            s->setCenter(s->getCenter() + QPointF(dx, dy));
            const QRectF r = t.mapRect(s->getRect());
            s->setRect(r);
            s->setFloatAttribute(L"rect-x", static_cast<float>(r.x()), false);
            s->setFloatAttribute(L"rect-y", static_cast<float>(r.y()), false);
            s->setFloatAttribute(L"rect-width", static_cast<float>(r.width()), false);
            s->setFloatAttribute(L"rect-height", static_cast<float>(r.height()), false);
            s->setAttribute(L"transform", s->getTotalMatrix().getText(), true);
            checkedElementPos({alone});
        }
    } else {
        BeginElementTransformAction();
        TranslateG(t, m_focusPointInfo, m_recordTransform);
        m_recordTransform = false;
        EndElementAttrAction();
    }
    updateParentElementRect(m_focusPointInfo, true);
    m_focusManager.ResetFocus(m_focusPointInfo, -1);
    m_redrawForeground = true;
    m_redrawAreas = true;
    ResetSelectElementToAreaIfChange();
}

void CSVGDocument::Rotate(float angle, bool)
{
    qCDebug(lcDorvik) << "元素操作："
                      << "元素旋转";
    if (m_selection.isEmpty())
        return;
    m_mouseOperation = 3;
    BeginElementTransformAction();
    CSVGElement* alone = m_selection.size() == 1 ? m_selection.first() : nullptr;
    if (alone && alone->getEditState()) {
        if (CSVGElementShape* s = shape(alone)) {
            const float a = angle - s->getRotate();
            const QPointF c = s->getCenter();
            RotateG(QTransform().translate(c.x(), c.y()).rotate(a).translate(-c.x(), -c.y()), s, a, m_recordTransform);
            checkedElementPos({alone});
        }
    } else {
        auto* box = shape(m_focusPointInfo);
        const float r = box->getRotate();
        m_selectRotate = r;
        const QPointF c = box->getCenter();
        const float a = angle - r;
        RotateG(QTransform().translate(c.x(), c.y()).rotate(a).translate(-c.x(), -c.y()), box, a, m_recordTransform);
        for (CSVGElement* e : m_selection)
            if (e && e->IsShape())
                updateParentElementRect(e, true);
        checkedElementPos(m_selection);
    }
    m_recordTransform = false;
    updateParentElementRect(m_focusPointInfo, true);
    m_focusManager.ResetFocus(m_focusPointInfo, -1);
    m_mouseOperation = 2;
    m_redrawForeground = true;
    m_redrawAreas = true;
    ResetSelectElementToAreaIfChange();
    EndElementAttrAction();
}

void CSVGDocument::ZoomSizeFixValue(int width, int height, bool noAction)
{
    if (m_selection.isEmpty())
        return;
    if (!noAction)
        BeginElementTransformAction();
    for (CSVGElement* e : m_selection) {
        CSVGElementShape* s = shape(e);
        if (!s)
            continue;
        const CSVGRectF b = s->getMatrixBBox();
        if (b.width <= 0 || b.height <= 0)
            continue;
        // The scale about the rotated box's centre in page axes; scaling
        // through the document keeps the element's cached geometry in step
        // with its matrix.
        const float cx = b.x + b.width * 0.5f;
        const float cy = b.y + b.height * 0.5f;
        const float sx = static_cast<float>(static_cast<double>(width) / b.width);
        const float sy = static_cast<float>(static_cast<double>(height) / b.height);
        ScaleG(QTransform().translate(cx, cy).scale(sx, sy).translate(-cx, -cy), s, nullptr, m_recordTransform);
        updateParentElementRect(s, true);
        m_focusManager.AddElement(e, QColor(Qt::green));
    }
    m_redrawForeground = true;
    m_redrawAreas = true;
    EndElementAttrAction();
}

std::wstring CSVGDocument::GetSelectWidth()
{
    CSVGElementShape* s = m_selection.isEmpty() ? nullptr : shape(m_selection.first());
    return s ? global.ftostring(s->getMatrixBBox().width) : std::wstring();
}

std::wstring CSVGDocument::GetSelectHeight()
{
    CSVGElementShape* s = m_selection.isEmpty() ? nullptr : shape(m_selection.first());
    return s ? global.ftostring(s->getMatrixBBox().height) : std::wstring();
}

CSVGElement* CSVGDocument::GetTopParentElement(CSVGElement* element)
{
    for (CSVGElement* e = element; e; e = e->getParentNode())
        if (e->getParentNode() == m_root && m_root)
            return e;
    return nullptr;
}

void CSVGDocument::AutoSize(std::wstring id, QRectF rect, CUTSIZE limit)
{
    qCDebug(lcDorvik) << "元素操作："
                      << "自动调整元素尺寸" << rect;
    resetTextFocus(false);
    const qreal w = twoDecimals(rect.width());
    const qreal h = twoDecimals(rect.height());
    CSVGElement* e = getElementById(id);
    CSVGElementShape* es = shape(e);
    CSVGElement* top = GetTopParentElement(e);
    CSVGElementShape* a = shape(top);
    if (!es || !a)
        return;
    const QPointF p = es->getRect().topLeft();
    BeginElementTransformAction();
    // The fitted element need not be selected: its step records it too.
    if (m_transformComposite && m_recordTransform && !m_selection.contains(a)) {
        m_transformComposite->PushTransform(a);
        for (CSVGElement* member : a->GetAllChildElementByMerge())
            if (member && member != a)
                m_transformComposite->PushTransform(member);
    }
    if (const qreal k = fitFactor(w, h, limit); k != 1.0)
        ScaleG(scaleAbout(p, k), a, a, m_recordTransform);
    m_recordTransform = false;
    updateParentElementRect(a, true);
    if (a != es) {
        // A nested element: the whole top-level group fits, and keeps the
        // minimum size on its smaller side.
        const QRectF ar = a->getRect();
        if (const qreal k = fitFactor(ar.width(), ar.height(), limit); k != 1.0) {
            ScaleG(scaleAbout(p, k), a, a, false);
            updateParentElementRect(a, true);
        }
        const QRectF now = a->getRect();
        const float side =
            std::min(static_cast<float>(twoDecimals(now.width())), static_cast<float>(twoDecimals(now.height())));
        if (side > 0 && side < kMinimumElementSize) {
            ScaleG(scaleAbout(now.topLeft(), kMinimumElementSize / side), a, a, false);
            updateParentElementRect(a, true);
        }
    }
    checkedElementPos(m_selection);
    if (m_focusPointInfo)
        updateParentElementRect(m_focusPointInfo, true);
    EndElementAttrAction();
    m_focusManager.ResetAllFocus();
    m_redrawForeground = true;
    m_redrawAreas = true;
    if (m_root)
        ResettoAreaIfChange(m_root);
    emit sig_svgRootElement(getCanvasELementData(), m_root ? m_root->getAttribute(L"id") : std::wstring(),
                            getSelectElementData());
}
