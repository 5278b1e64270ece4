// The document's spatial grid: 284 x 284-unit cells keyed by MakeWord, each
// holding the shapes whose bounds touch it.

#include "SVGDocument.h"

#include "SVGElement/SVGElementKindServices.h"
#include "SVGElement/SVGElementShape.h"
#include "SVGGlobal.h"

#include <QMutexLocker>
#include <QReadLocker>
#include <QWriteLocker>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kCell = AreaManager::kCellSize;

int cellStart(double v)
{
    const int q = static_cast<int>(v / kCell);
    return (v < 0 ? q - 1 : q) * kCell;
}

bool isContainer(CSVGElement* e)
{
    switch (e->getNodeType()) {
    case SVGNode::G:
    case SVGNode::Distort:
    case SVGNode::Svg:
    case SVGNode::Symbol:
    case SVGNode::A:
        return true;
    case SVGNode::Merge:
        return e->getMergeType() == MERGE_ATTACH || e->getMergeType() == MERGE_FLATTEN;
    default:
        return false;
    }
}

}  // namespace

int64_t CSVGDocument::MakeWord(int x, int y)
{
    const uint64_t high = static_cast<uint64_t>(static_cast<int64_t>(x)) << 32;
    return static_cast<int64_t>(high | static_cast<uint32_t>(y));
}

CSVGLine CSVGDocument::FormatFloatToAreaInt(const CSVGLineF& line)
{
    // Rectangles divide in single precision.
    const float cell = static_cast<float>(kCell);
    auto start = [cell](float v) {
        const int q = static_cast<int>(v / cell);
        return (v < 0 ? q - 1 : q) * kCell;
    };
    auto end = [cell](float v) { return static_cast<int>(v / cell) * kCell + (v >= 0 ? kCell : 0); };
    return CSVGLine(start(line.startX), start(line.startY), end(line.endX), end(line.endY));
}

std::vector<AreaManager*> CSVGDocument::GetAreaManagerByRect(const CSVGRectF& rect)
{
    std::vector<AreaManager*> cells;
    const CSVGLineF corners = rect.ToLineF();
    // Bounds outside the int range (or not numbers) cannot be filed.
    for (float v : {corners.startX, corners.startY, corners.endX, corners.endY})
        if (!std::isfinite(v) || std::fabs(v) > 1.0e9f)
            return cells;
    const CSVGLine edges = FormatFloatToAreaInt(corners);
    QMutexLocker lock(&m_gridMutex);
    for (int x = edges.startX; x < edges.endX; x += kCell) {
        for (int y = edges.startY; y < edges.endY; y += kCell) {
            const int64_t key = MakeWord(x, y);
            auto it = m_areaMap.find(key);
            AreaManager* cell = nullptr;
            if (it == m_areaMap.end()) {
                cell = new AreaManager(key, static_cast<float>(x), static_cast<float>(y));
                m_areaList.push_back(cell);
                m_areaMap.emplace(key, cell);
            } else {
                cell = it->second;
            }
            cells.push_back(cell);
        }
    }
    return cells;
}

AreaManager* CSVGDocument::GetAreaManagerFromPoint(int x, int y)
{
    QMutexLocker lock(&m_gridMutex);
    if (m_areaMap.empty())
        return nullptr;
    const auto it = m_areaMap.find(MakeWord(cellStart(x), cellStart(y)));
    return it == m_areaMap.end() ? nullptr : it->second;
}

std::vector<AreaManager*> CSVGDocument::areaList() const
{
    QMutexLocker lock(&m_gridMutex);
    return std::vector<AreaManager*>(m_areaList.begin(), m_areaList.end());
}

AreaManager* CSVGDocument::areaByKey(int64_t key) const
{
    QMutexLocker lock(&m_gridMutex);
    const auto it = m_areaMap.find(key);
    return it == m_areaMap.end() ? nullptr : it->second;
}

void CSVGDocument::AddElementToArea(CSVGElementShape* shape)
{
    if (!shape)
        return;
    if (isContainer(shape)) {
        for (CSVGElement* child : shape->childList())
            if (child && child->IsShape() && child->IsShow())
                AddElementToArea(static_cast<CSVGElementShape*>(child));
        return;
    }
    QRectF bounds;
    const unsigned short type = shape->getNodeType();
    if ((type == SVGNode::Path || type == SVGNode::Image) && (shape->getLineType() == 1 || shape->getLineType() == 2)) {
        bounds = shape->getMatrixRect();
    } else if (auto* text = type == SVGNode::Text ? dynamic_cast<CSVGTextShapeServices*>(shape) : nullptr) {
        // A text being edited also covers its unrotated outline and its
        // editing frame; a curved text its guide circle.
        QPainterPath all = shape->GetPainterPath();
        if (shape->getEditState()) {
            const QPointF c = shape->getCenter();
            QTransform turn;
            turn.translate(c.x(), c.y());
            turn.rotate(-shape->getRotate(), Qt::ZAxis);
            turn.translate(-c.x(), -c.y());
            all.addPath(turn.map(shape->GetOriginalPath()));
            all.addRect(text->getEditBoundingRect());
        }
        if (global.strtoi(shape->getAttribute(L"text-curvature-circle")) != 0 && text->getCurvature() != 0 &&
            text->hasCurveGuideCircle())
            all.addPath(text->getCurveGuideCirclePath());
        bounds = all.boundingRect();
    } else {
        bounds = shape->GetPainterPath().boundingRect();
    }
    const CSVGRectF rect(static_cast<float>(bounds.x()), static_cast<float>(bounds.y()),
                         static_cast<float>(bounds.width()), static_cast<float>(bounds.height()));
    const std::vector<AreaManager*> cells = GetAreaManagerByRect(rect);
    // Filing a shape again where it is filed already (a load or a reset
    // files every shape once per level of its group) only marks the cells.
    // The removal of a merge also takes its children out: merges always
    // take the long way.
    if (type != SVGNode::Merge && shape->IsShow() && filedInCells(shape, cells)) {
        for (AreaManager* cell : cells)
            cell->m_dirty = true;
        return;
    }
    ReMoveElementFromArea(shape);
    QMutexLocker lock(&m_gridMutex);
    shape->areaList() = cells;
    if (!cells.empty())
        m_filedShapes.insert(shape);
    for (AreaManager* cell : cells)
        AddElementToArea(cell, shape);
}

void CSVGDocument::AddElementToArea(AreaManager* cell, CSVGElementShape* shape)
{
    if (!cell || !shape || !shape->IsShow())
        return;
    const std::wstring id = shape->getAttributeId();
    cell->m_dirty = true;
    QWriteLocker lock(&cell->m_lock);
    cell->m_shapes[id] = shape;
}

void CSVGDocument::removeShapeFromCells(CSVGElementShape* shape)
{
    // Called with the grid mutex held. Entries are matched by the shape
    // itself, so a shape renamed after it was filed leaves no entry behind
    // under its old id; entries of other elements are left alone.
    for (AreaManager* cell : shape->areaList()) {
        if (!cell || cell->m_marker != AreaManager::kAlive)
            continue;
        QWriteLocker cellLock(&cell->m_lock);
        // A shape is filed under its id; only a shape renamed since needs
        // the search through the whole cell.
        const auto filed = cell->m_shapes.find(shape->getAttributeId());
        if (filed != cell->m_shapes.end() && filed->second == shape) {
            cell->m_shapes.erase(filed);
            cell->m_dirty = true;
            continue;
        }
        for (auto it = cell->m_shapes.begin(); it != cell->m_shapes.end();) {
            if (it->second == shape) {
                it = cell->m_shapes.erase(it);
                cell->m_dirty = true;
            } else {
                ++it;
            }
        }
    }
    shape->areaList().clear();
    m_filedShapes.erase(shape);
}

bool CSVGDocument::filedInCells(CSVGElementShape* shape, const std::vector<AreaManager*>& cells)
{
    if (cells.empty())
        return false;
    QMutexLocker lock(&m_gridMutex);
    if (shape->areaList() != cells || !m_filedShapes.count(shape))
        return false;
    const std::wstring id = shape->getAttributeId();
    for (AreaManager* cell : cells) {
        if (!cell || cell->m_marker != AreaManager::kAlive)
            return false;
        QReadLocker cellLock(&cell->m_lock);
        const auto filed = cell->m_shapes.find(id);
        if (filed == cell->m_shapes.end() || filed->second != shape)
            return false;
    }
    return true;
}

void CSVGDocument::ReMoveElementFromArea(CSVGElementShape* shape)
{
    // A tree resolved in a tree scope was never filed.
    if (!shape || treeScope())
        return;
    {
        QMutexLocker lock(&m_gridMutex);
        removeShapeFromCells(shape);
    }
    const unsigned short type = shape->getNodeType();
    if (type == SVGNode::G || type == SVGNode::Distort || type == SVGNode::Svg || type == SVGNode::Merge) {
        for (CSVGElement* child : shape->childList())
            if (child && child->IsShape())
                ReMoveElementFromArea(static_cast<CSVGElementShape*>(child));
    }
}

void CSVGDocument::forgetShapeInGrid(CSVGElementShape* shape)
{
    QMutexLocker lock(&m_gridMutex);
    if (!m_filedShapes.count(shape)) {
        shape->areaList().clear();
        return;
    }
    removeShapeFromCells(shape);
}

void CSVGDocument::destroyGrid()
{
    QMutexLocker lock(&m_gridMutex);
    // Shapes that outlive the grid (copies, undo records) must not keep
    // pointers to released cells.
    for (CSVGElementShape* shape : m_filedShapes)
        shape->areaList().clear();
    m_filedShapes.clear();
    for (AreaManager* cell : m_areaList)
        delete cell;
    m_areaList.clear();
    m_areaMap.clear();
}

void CSVGDocument::dropCellImages()
{
    QMutexLocker lock(&m_gridMutex);
    for (AreaManager* cell : m_areaList)
        cell->m_pbitmap = QImage();
}

void CSVGDocument::ResettoAreaIfChange(CSVGElement* element)
{
    if (!element)
        return;
    if (element->IsShape()) {
        element->setAttrChange(false);
        AddElementToArea(static_cast<CSVGElementShape*>(element));
    }
    if (element->getNodeType() == SVGNode::Text)
        return;
    const bool plainMerge = element->getNodeType() == SVGNode::Merge && element->getMergeType() != MERGE_ATTACH &&
                            element->getMergeType() != MERGE_FLATTEN;
    for (CSVGElement* child : element->childList()) {
        if (!child)
            continue;
        if (!plainMerge) {
            ResettoAreaIfChange(child);
            continue;
        }
        const bool drawChildren = element->IsShape() && static_cast<CSVGElementShape*>(element)->getDrawChild();
        ResettoAreaIfChange(child);
        if (!drawChildren && child->IsShape())
            ReMoveElementFromArea(static_cast<CSVGElementShape*>(child));
    }
}

void CSVGDocument::ResetSelectElementToAreaIfChange()
{
    for (CSVGElement* e : m_selection) {
        if (!e)
            continue;
        CSVGElement* top = e->getTopParentShapeNode();
        if (top && top != m_root)
            ResettoAreaIfChange(top);
    }
    m_redrawAreas = true;
    m_redrawBackground = true;
    m_redrawForeground = true;
}

CSVGElementShape* CSVGDocument::getShapeByPoint(int x, int y)
{
    AreaManager* cell = nullptr;
    {
        QMutexLocker lock(&m_gridMutex);
        if (m_areaMap.empty())
            return nullptr;
        const auto it = m_areaMap.find(MakeWord(cellStart(static_cast<double>(x)), cellStart(static_cast<double>(y))));
        if (it == m_areaMap.end() || !it->second)
            return nullptr;
        cell = it->second;
    }
    std::vector<std::pair<std::wstring, CSVGElementShape*>> entries;
    {
        QReadLocker lock(&cell->m_lock);
        for (const auto& entry : cell->m_shapes)
            if (entry.second && idSetContains(entry.first))
                entries.emplace_back(entry.first, entry.second);
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.second->getIndex() < b.second->getIndex(); });
    CSVGElementShape* hit = nullptr;
    for (auto it = entries.rbegin(); it != entries.rend() && !hit; ++it) {
        if (getElementById(it->first) != it->second)
            continue;
        getShapeShape(it->second, static_cast<float>(x), static_cast<float>(y), hit);
    }
    return hit;
}

void CSVGDocument::getShapeShape(CSVGElementShape* shape, float x, float y, CSVGElementShape*& hit)
{
    if (!shape)
        return;
    std::wstring first;
    std::wstring second;
    if (!shape->IsLock() && shape->IsPtInShape(x, static_cast<int>(y), first, second)) {
        hit = shape;
        return;
    }
    const auto& children = shape->childList();
    for (auto it = children.rbegin(); it != children.rend() && !hit; ++it)
        if (*it && (*it)->IsShape())
            getShapeShape(static_cast<CSVGElementShape*>(*it), x, y, hit);
}

std::vector<CSVGElement*> CSVGDocument::GetDragingRectElement(const CSVGRectF& rect)
{
    std::vector<CSVGElement*> found;
    if (!m_root)
        return found;
    const auto& children = m_root->childList();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (*it && (*it)->IsShape() && static_cast<CSVGElementShape*>(*it)->IsShapeInRect(rect))
            found.push_back(*it);
    return found;
}
