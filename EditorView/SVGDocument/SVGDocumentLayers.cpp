// Showing and hiding layers as one undo step, the corners of regular
// polygons, the report that follows a deletion, and small operations of the
// document's interface: moving and transforming elements through their
// attributes, group probes and attribute collections.

#include "SVGDocument.h"
#include "SVGDocumentEditCommon.h"

#include "SVGGlobal.h"
#include "DorvikLog.h"

#include <algorithm>
#include <QDebug>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>

#include <cmath>
#include <vector>

using namespace svgedit;

// ---------------------------------------------------------------------------
// Visibility

void CSVGDocument::layerVisible(QList<std::wstring> ids, std::wstring value)
{
    qCDebug(lcDorvik) << "图层操作："
                      << "设置图层显隐";
    resetTextFocus(false);
    ClearAllSelect();

    auto* composite = new UndoCommandComposite(this);
    QVector<CSVGElement*> noted;
    for (const std::wstring& id : ids) {
        CSVGElement* element = m_root ? m_root->getElementById(id) : nullptr;
        if (!element)
            continue;
        composite->PushBack(new UndoCommandAttr(this, element, L"visibility", value, true));
        element->setAttribute(L"visibility", value, true);
        // A flatten group shows or hides its whole content.
        if (element->getNodeType() == SVGNode::Merge && element->getMergeType() == MERGE_FLATTEN)
            element->setChildAttribute(L"visibility", value, composite, true);
        updateParentElementRect(element, true);
        noted.append(element);
        for (CSVGElement* p = element->getParentNode(); p && p != m_root && p != this; p = p->getParentNode()) {
            noted.append(p);
            if (CSVGElementShape* s = shape(p))
                s->resetPath();
        }
    }
    // Pushed even when nothing was found: its redo sets the same values again.
    if (m_undoManager)
        m_undoManager->addCommand(composite);
    else
        delete composite;

    QVector<STRUCT_ELEMENT_DATA> changed;
    for (CSVGElement* e : noted)
        changed.append(e->getElementInfo());

    if (m_root)
        checkedElementPos(QVector<CSVGElement*>(m_root->childList().begin(), m_root->childList().end()));
    updateParentElementRect(m_focusPointInfo, true);
    m_focusManager.ResetFocus(m_focusPointInfo, -1);
    ResettoAreaIfChange(m_root);
    m_redrawForeground = true;
    m_redrawAreas = true;
    emit sig_updateElement(changed);
    UpdatePropertyInfo(false);
}

// ---------------------------------------------------------------------------
// Regular polygons

std::list<CSVGPointF> GetRegularPoints(CSVGPointF centre, CSVGPointF start, int n)
{
    std::list<CSVGPointF> points{start};
    const float dx = start.x - centre.x;
    const float dy = start.y - centre.y;
    const float r = std::sqrt(dx * dx + dy * dy);
    constexpr double kFullCircle = 6.283185307179586;
    float phi = std::atan2(dy, dx);
    if (phi < 0)
        phi += static_cast<float>(kFullCircle);
    const float step = n > 0 ? static_cast<float>(kFullCircle / n) : 0.0f;
    for (int i = 1; i < n; ++i) {
        const float a = phi + static_cast<float>(i) * step;
        points.emplace_back(centre.x + r * std::cos(a), centre.y + r * std::sin(a));
    }
    return points;
}

// ---------------------------------------------------------------------------
// After a deletion

void CSVGDocument::reportRemovedElements(QVector<STRUCT_ELEMENT_DATA> removed)
{
    QTimer::singleShot(kRemovalReportDelayMs, this, [this, removed]() { emitRemovalsStillTrue(removed); });
}

void CSVGDocument::emitRemovalsStillTrue(QVector<STRUCT_ELEMENT_DATA> removed)
{
    // An element a step brought back within the delay (an undo of the
    // deletion, sent to the layer panel already) keeps its row.
    QSet<QString> shown;
    std::vector<CSVGElement*> open{m_root};
    while (!open.empty()) {
        CSVGElement* e = open.back();
        open.pop_back();
        if (!e)
            continue;
        shown.insert(QString::fromStdWString(e->getAttribute(L"id")));
        open.insert(open.end(), e->childList().begin(), e->childList().end());
    }
    const auto inTree = [&shown](const STRUCT_ELEMENT_DATA& record) {
        const QString id = record.attrs.value(QStringLiteral("id"));
        return !id.isEmpty() && shown.contains(id);
    };
    removed.erase(std::remove_if(removed.begin(), removed.end(), inTree), removed.end());
    if (!removed.isEmpty())
        emit sig_removeElement(removed);
}

// ---------------------------------------------------------------------------
// Moving and transforming through attributes

namespace {

void moveAttribute(CSVGElement* e, const wchar_t* name, qreal by)
{
    e->setFloatAttribute(name, static_cast<float>(e->getFloatAttribute(name) + by), true);
}

std::wstring movedPoints(const std::wstring& points, const QPointF& offset)
{
    const QStringList numbers =
        QString::fromStdWString(points).split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts);
    std::wstring out;
    for (int i = 0; i + 1 < numbers.size(); i += 2) {
        if (!out.empty())
            out += L' ';
        out += global.ftostring(static_cast<float>(numbers.at(i).toDouble() + offset.x()));
        out += L',';
        out += global.ftostring(static_cast<float>(numbers.at(i + 1).toDouble() + offset.y()));
    }
    return out;
}

}  // namespace

void CSVGDocument::Translate(CSVGElement* element, const QPointF& offset)
{
    if (!element || !element->IsShape())
        return;
    switch (element->getNodeType()) {
    case SVGNode::G:
    case SVGNode::Distort:
        for (CSVGElement* child : std::vector<CSVGElement*>(element->childList()))
            Translate(child, offset);
        break;
    case SVGNode::Path: {
        const QPainterPath moved =
            QTransform::fromTranslate(offset.x(), offset.y()).map(global.StringToPath(element->getAttribute(L"d")));
        element->setAttribute(L"d", global.pathToString(moved), true);
        break;
    }
    case SVGNode::Circle:
    case SVGNode::Ellipse:
        moveAttribute(element, L"cx", offset.x());
        moveAttribute(element, L"cy", offset.y());
        break;
    case SVGNode::Rect:
    case SVGNode::Image:
    case SVGNode::Text:
        moveAttribute(element, L"x", offset.x());
        moveAttribute(element, L"y", offset.y());
        break;
    case SVGNode::Line:
        moveAttribute(element, L"x1", offset.x());
        moveAttribute(element, L"y1", offset.y());
        moveAttribute(element, L"x2", offset.x());
        moveAttribute(element, L"y2", offset.y());
        break;
    case SVGNode::Polygon:
    case SVGNode::Polyline:
        element->setAttribute(L"points", movedPoints(element->getAttribute(L"points"), offset), true);
        break;
    default: {
        // By the pointer's last movement, in document units.
        CSVGMatrix inverse = m_screenMatrix;
        inverse.Inverse();
        const QTransform toDocument = global.SVGMatrixToQTransform(inverse);
        const QPointF d = toDocument.map(QPointF(m_currentPoint)) - toDocument.map(QPointF(m_lastPoint));
        CSVGMatrix m = element->getMatrix();
        m.LTranslate(static_cast<float>(d.x()), static_cast<float>(d.y()));
        element->setAttribute(L"transform", m.getText(), true);
        break;
    }
    }
}

void CSVGDocument::Scale(QTransform transform, CSVGElement* element, QPoint, int, bool)
{
    if (!element)
        return;
    const std::wstring text = global.QTransformToSVGMatrix(transform).getText();
    const unsigned short type = element->getNodeType();
    if (type != SVGNode::G && type != SVGNode::Distort) {
        element->setAttribute(L"transform", text, true);
        return;
    }
    std::vector<CSVGElement*> below;
    for (CSVGElement* child : element->childList())
        GetChildElement(child, below);
    for (CSVGElement* e : below)
        if (e->IsShape())
            e->setAttribute(L"transform", text, true);
}

bool CSVGDocument::ChildHasGroup(CSVGElement* element)
{
    if (!element)
        return false;
    for (CSVGElement* child : element->childList()) {
        if (!child)
            continue;
        if (child->getNodeType() == SVGNode::G || child->getNodeType() == SVGNode::Distort || ChildHasGroup(child))
            return true;
    }
    return false;
}

// ---------------------------------------------------------------------------
// Attribute collections

void CSVGDocument::getChildElementAttr(CSVGElement* element, QMap<QString, QString>& attrs)
{
    if (!element)
        return;
    for (CSVGElement* child : element->childList()) {
        if (!child)
            continue;
        if (isGroupLike(child)) {
            getChildElementAttr(child, attrs);
            continue;
        }
        const SVGAttributeMap values = child->getMapAttrValue();
        for (const auto& entry : values)
            attrs.insert(QString::fromStdWString(global.getAttrNameByIndex(entry.first)),
                         QString::fromStdWString(entry.second));
    }
}

QList<QMap<QString, QString>> CSVGDocument::getSelectElementAttr()
{
    QList<QMap<QString, QString>> out;
    for (CSVGElement* e : m_selection) {
        CSVGElementShape* s = shape(e);
        if (!s)
            continue;
        if (e->getNodeType() == SVGNode::G || e->getNodeType() == SVGNode::Distort) {
            out += e->getChildElementAttr();
            continue;
        }
        QMap<QString, QString> entry;
        entry.insert(QStringLiteral("fill"), QString::fromStdWString(s->GetUseStyleVlaue(0)));
        entry.insert(QStringLiteral("ctype"), QString::fromStdWString(e->getAttribute(L"ctype")));
        out.append(entry);
    }
    return out;
}

void CSVGDocument::AddGroupActionAttrs(CSVGElement* element)
{
    if (!element || !m_elementAction)
        return;
    for (CSVGElement* child : element->childList()) {
        if (!child)
            continue;
        switch (child->getNodeType()) {
        case SVGNode::Path: m_elementAction->PushBack(new CActionAttr(this, child, L"d")); break;
        case SVGNode::Text: m_elementAction->PushBack(new CActionAttr(this, child, L"transform")); break;
        case SVGNode::G:
        case SVGNode::Distort:
        case SVGNode::Merge: AddGroupActionAttrs(child); break;
        default: break;
        }
    }
}
