// Align, distribute and same-size commands of the selection. Each command
// that changes something is one undo step (one transform composite). Boxes
// are the rotated boxes of the elements; targets, steps and offsets are
// worked out in double and rounded to single precision before the moves.

#include "SVGDocument.h"
#include "SVGDocumentEditCommon.h"

#include "SVGElement/SVGElementShape.h"
#include "DorvikLog.h"

#include <QDebug>
#include <QPainterPath>

#include <algorithm>
#include <utility>
#include <vector>

using namespace svgedit;

namespace {

// Edges of a rotated box: 0 left, 1 top, 2 right, 3 bottom.
qreal edgeOf(const QRectF& r, int edge)
{
    switch (edge) {
    case 0: return r.x();
    case 1: return r.y();
    case 2: return r.x() + r.width();
    default: return r.y() + r.height();
    }
}

// Left and top edges win when smaller, right and bottom edges when larger.
bool beyond(qreal candidate, qreal reference, int edge)
{
    return edge < 2 ? candidate < reference : candidate > reference;
}

QPointF centreOf(CSVGElement* e)
{
    return shape(e)->getCenter();
}

qreal axis(const QPointF& p, bool alongX)
{
    return alongX ? p.x() : p.y();
}

QTransform moveBy(float d, bool alongX)
{
    return alongX ? QTransform::fromTranslate(d, 0) : QTransform::fromTranslate(0, d);
}

}  // namespace

void CSVGDocument::closeArrangeStep()
{
    EndElementAttrAction();
    m_redrawForeground = true;
    m_redrawAreas = true;
}

void CSVGDocument::alignEdges(int edge, const char* words)
{
    if (m_selection.size() < 2)
        return;
    qCDebug(lcDorvik) << "元素操作：" << words;
    CSVGElement* reference = m_selection.first();
    for (CSVGElement* e : m_selection) {
        CSVGElementShape* s = shape(e);
        if (!s || e == reference)
            continue;
        CSVGElementShape* r = shape(reference);
        if (!r || beyond(edgeOf(s->getMatrixRect(), edge), edgeOf(r->getMatrixRect(), edge), edge))
            reference = e;
    }
    BeginElementTransformAction();
    if (CSVGElementShape* r = shape(reference)) {
        const float target = static_cast<float>(edgeOf(r->getMatrixRect(), edge));
        const bool alongX = edge == 0 || edge == 2;
        for (CSVGElement* e : m_selection)
            if (CSVGElementShape* s = shape(e)) {
                const float d = static_cast<float>(target - edgeOf(s->getMatrixRect(), edge));
                TranslateG(moveBy(d, alongX), e, m_recordTransform);
            }
    }
    updateParentElementRect(m_focusPointInfo, true);
    m_focusManager.ResetFocus(m_focusPointInfo, -1);
    closeArrangeStep();
}

void CSVGDocument::alignCentres(bool alongX, bool alongY, const char* words)
{
    if (m_selection.size() < 2)
        return;
    qCDebug(lcDorvik) << "元素操作：" << words;
    QPainterPath all;
    for (CSVGElement* e : m_selection)
        if (CSVGElementShape* s = shape(e))
            all.addRect(s->getMatrixRect());
    const QRectF u = all.boundingRect();
    BeginElementTransformAction();
    const float x = static_cast<float>(u.x() + u.width() * 0.5);
    const float y = static_cast<float>(u.y() + u.height() * 0.5);
    for (CSVGElement* e : m_selection) {
        if (!shape(e))
            continue;
        const QPointF c = centreOf(e);
        const float dx = alongX ? static_cast<float>(x - c.x()) : 0.0f;
        const float dy = alongY ? static_cast<float>(y - c.y()) : 0.0f;
        TranslateG(QTransform::fromTranslate(dx, dy), e, m_recordTransform);
    }
    updateParentElementRect(m_focusPointInfo, true);
    m_focusManager.ResetFocus(m_focusPointInfo, -1);
    closeArrangeStep();
}

void CSVGDocument::distributeCentres(bool alongX, const char* words)
{
    const int n = m_selection.size();
    if (n < 3)
        return;
    qCDebug(lcDorvik) << "元素操作：" << words;
    BeginElementTransformAction();
    // The outermost elements stay; the selection keeps the far-edge order.
    std::stable_sort(m_selection.begin(), m_selection.end(), alongX ? SortElementByPosX : SortElementByPosY);
    CSVGElement* first = m_selection.first();
    std::stable_sort(m_selection.begin(), m_selection.end(), alongX ? SortElementByRight : SortElementByBottom);
    CSVGElement* last = m_selection.last();
    std::vector<CSVGElement*> middle;
    for (CSVGElement* e : m_selection)
        if (e != first && e != last && shape(e))
            middle.push_back(e);
    std::stable_sort(middle.begin(), middle.end(), alongX ? SortElementByCenterX : SortElementByCenterY);
    if (shape(first) && shape(last)) {
        const float start = static_cast<float>(axis(centreOf(last), alongX));
        const float step = static_cast<float>((axis(centreOf(first), alongX) - axis(centreOf(last), alongX)) / (n - 1));
        int k = 1;
        for (CSVGElement* m : middle) {
            const float target = static_cast<float>(k++) * step + start;
            const float d = static_cast<float>(target - axis(centreOf(m), alongX));
            TranslateG(moveBy(d, alongX), m, m_recordTransform);
        }
    }
    updateParentElementRect(m_focusPointInfo, true);
    m_focusManager.ResetFocus(m_focusPointInfo, -1);
    closeArrangeStep();
}

void CSVGDocument::distributeGaps(bool alongX)
{
    const int n = m_selection.size();
    if (n < 3)
        return;
    // Each element is paired with its own rotated box, so the order of the
    // boxes and of the elements is one and the same.
    std::vector<std::pair<CSVGElement*, CSVGRectF>> items;
    for (CSVGElement* e : m_selection)
        if (CSVGElementShape* s = shape(e))
            items.emplace_back(e, s->getMatrixBBox());
    if (static_cast<int>(items.size()) != n)
        return;
    BeginElementTransformAction();
    std::stable_sort(items.begin(), items.end(), [alongX](const auto& a, const auto& b) {
        return alongX ? IsXSmall(a.second, b.second) : IsYSmall(a.second, b.second);
    });
    for (int k = 0; k < n; ++k)
        m_selection[k] = items[static_cast<size_t>(k)].first;
    auto lead = [alongX](const CSVGRectF& r) { return alongX ? r.x : r.y; };
    auto extent = [alongX](const CSVGRectF& r) { return alongX ? r.width : r.height; };
    float total = 0;
    for (size_t k = 1; k < items.size(); ++k)
        total += lead(items[k].second) - (lead(items[k - 1].second) + extent(items[k - 1].second));
    const float gap = total / static_cast<float>(n - 1);
    float pos = lead(items[0].second) + extent(items[0].second);
    for (size_t k = 1; k < items.size(); ++k) {
        pos += gap;
        const float d = pos - lead(items[k].second);
        TranslateG(moveBy(d, alongX), items[k].first, m_recordTransform);
        updateParentElementRect(items[k].first, true);
        m_focusManager.AddElement(items[k].first, QColor(Qt::green));
        pos += extent(items[k].second);
    }
    EndElementAttrAction();
    m_focusManager.ResetAllFocus();
    m_redrawForeground = true;
    m_redrawAreas = true;
}

void CSVGDocument::equaliseSizes(bool width, bool height)
{
    if (m_selection.size() < 2)
        return;
    CSVGElementShape* first = shape(m_selection.first());
    const CSVGRectF ref = first ? first->getMatrixBBox() : CSVGRectF();
    if ((width && !(ref.width > 0)) || (height && !(ref.height > 0)))
        return;
    BeginElementTransformAction();
    for (int i = 1; i < m_selection.size(); ++i) {
        CSVGElementShape* s = shape(m_selection[i]);
        if (!s)
            continue;
        const CSVGRectF b = s->getMatrixBBox();
        if ((width && !(b.width > 0)) || (height && !(b.height > 0)))
            continue;
        const float sx = width ? ref.width / b.width : 1.0f;
        const float sy = height ? ref.height / b.height : 1.0f;
        // In page axes about the top-left corner of the rotated box.
        ScaleG(QTransform().translate(b.x, b.y).scale(sx, sy).translate(-b.x, -b.y), s, nullptr, m_recordTransform);
        updateParentElementRect(s, true);
        m_focusManager.AddElement(s, QColor(Qt::green));
    }
    closeArrangeStep();
}

void CSVGDocument::LeftAlign()
{
    alignEdges(0, "图层左对齐");
}

void CSVGDocument::TopAlign()
{
    alignEdges(1, "图层顶部对齐");
}

void CSVGDocument::RightAlign()
{
    alignEdges(2, "图层右对齐");
}

void CSVGDocument::BottomAlign()
{
    alignEdges(3, "图层底部对齐");
}

void CSVGDocument::VerLineAlign()
{
    alignCentres(true, false, "图层水平居中对齐");
}

void CSVGDocument::HorLineAlign()
{
    alignCentres(false, true, "图层垂直居中对齐");
}

void CSVGDocument::CenterAlign()
{
    alignCentres(true, true, "图层居中对齐");
}

void CSVGDocument::VerticalAlign()
{
    distributeCentres(true, "图层水平分发对齐");
}

void CSVGDocument::HorizontalAlign()
{
    distributeCentres(false, "图层垂直分发对齐");
}

void CSVGDocument::HorSpaceAlign()
{
    distributeGaps(true);
}

void CSVGDocument::VerSpaceAlign()
{
    distributeGaps(false);
}

void CSVGDocument::SameWidthAlign()
{
    equaliseSizes(true, false);
}

void CSVGDocument::SameHeightAlign()
{
    equaliseSizes(false, true);
}

void CSVGDocument::SameSizeAlign()
{
    equaliseSizes(true, true);
}
