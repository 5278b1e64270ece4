// The document's spatial grid: 284 x 284-unit cells keyed by MakeWord, each
// holding the shapes whose bounds touch it, and the list of large shapes for
// the shapes that would touch too many cells (see AreaManager.h).

#include "SVGDocument.h"
#include "SVGDocumentEditCommon.h"

#include "SVGElement/SVGElementKindServices.h"
#include "SVGElement/SVGElementShape.h"
#include "SVGGlobal.h"
#include "SVGNumbers.h"

#include <QMutexLocker>
#include <QReadLocker>
#include <QWriteLocker>

#include <algorithm>
#include <cmath>
#include <limits>
#include <list>
#include <map>
#include <memory>

namespace {

constexpr int kCell = AreaManager::kCellSize;

int cellStart(double v)
{
    const int q = static_cast<int>(v / kCell);
    return (v < 0 ? q - 1 : q) * kCell;
}

// Bounds beyond this lie outside the int range of the cell keys.
constexpr double kGridLimit = 1.0e9;

// The area in which a point may hit a large shape, and whose cells show it:
// its bounds grown by one cell on every side (a shape filed in cells is
// tried for every point of the cells its bounds touch).
QRectF reach(const QRectF& bounds)
{
    return bounds.adjusted(-kCell, -kCell, kCell, kCell);
}

// How many cells a rectangle touches; -1 when its bounds are not numbers,
// more than any cap when they lie beyond the grid's range (an edge that
// overflows to infinity among them).
int64_t cellCount(const CSVGRectF& rect)
{
    const CSVGLineF corners = rect.ToLineF();
    for (float v : {corners.startX, corners.startY, corners.endX, corners.endY})
        if (std::isnan(v))
            return -1;
    for (float v : {corners.startX, corners.startY, corners.endX, corners.endY})
        if (std::fabs(v) > kGridLimit)
            return std::numeric_limits<int64_t>::max();
    const CSVGLine edges = CSVGDocument::FormatFloatToAreaInt(corners);
    const int64_t columns = (int64_t(edges.endX) - edges.startX) / kCell;
    const int64_t rows = (int64_t(edges.endY) - edges.startY) / kCell;
    return std::max<int64_t>(columns, 0) * std::max<int64_t>(rows, 0);
}

bool isContainer(CSVGElement* e)
{
    switch (e->getNodeType()) {
    case SVGNode::G:
    case SVGNode::Distort:
    case SVGNode::Svg:
    case SVGNode::Symbol:
    case SVGNode::A: return true;
    case SVGNode::Merge: return e->getMergeType() == MERGE_ATTACH || e->getMergeType() == MERGE_FLATTEN;
    default: return false;
    }
}

// Whether what `e` holds is drawn only where something refers to it (a
// pattern's tile, a clip, a symbol a use shows): none of it is filed in
// the canvas grid, which draws every shape filed in it.
bool holdsDefinitions(CSVGElement* e)
{
    switch (e->getNodeType()) {
    case SVGNode::Defs:
    case SVGNode::Pattern:
    case SVGNode::ClipPath:
    case SVGNode::LinearGradient:
    case SVGNode::RadialGradient: return true;
    default: return e->getTagName() == L"mask" || e->getTagName() == L"marker";
    }
}

// Files a shape under an id in a cell whose lock the caller holds for
// writing; a shape filed there under the same id before is replaced.
void fileInCell(AreaManager* cell, const std::wstring& id, CSVGElementShape* shape)
{
    auto& shapes = cell->m_shapes;
    const AreaShapeIdLess less;
    // Right after the entry filed last (a load files "path_1000",
    // "path_1001", ... one after another).
    const auto last = cell->m_lastFiled;
    if (last != shapes.end() && less(last->first, id)) {
        const auto next = std::next(last);
        if (next == shapes.end() || less(id, next->first)) {
            cell->m_lastFiled = shapes.emplace_hint(next, id, shape);
            return;
        }
    }
    const auto at = shapes.lower_bound(id);
    if (at != shapes.end() && at->first == id) {
        at->second = shape;
        cell->m_lastFiled = at;
    } else {
        cell->m_lastFiled = shapes.emplace_hint(at, id, shape);
    }
}

// Files a shape under its id in a cell (shown, so it is drawn there) and
// marks the cell to be drawn again.
void fileShownInCell(AreaManager* cell, const std::wstring& id, CSVGElementShape* shape)
{
    cell->m_dirty = true;
    QWriteLocker lock(&cell->m_lock);
    fileInCell(cell, id, shape);
}

// The cells of the `count` a rectangle touches, those not there yet made
// and added to the grid's map and list; the caller holds the grid mutex.
std::vector<AreaManager*> cellsTouching(const CSVGRectF& rect, int64_t count, std::map<int64_t, AreaManager*>& map,
                                        std::list<AreaManager*>& list)
{
    std::vector<AreaManager*> cells;
    const CSVGLine edges = CSVGDocument::FormatFloatToAreaInt(rect.ToLineF());
    cells.reserve(size_t(count));
    for (int x = edges.startX; x < edges.endX; x += kCell) {
        for (int y = edges.startY; y < edges.endY; y += kCell) {
            const int64_t key = CSVGDocument::MakeWord(x, y);
            auto it = map.find(key);
            AreaManager* cell = nullptr;
            if (it == map.end()) {
                cell = new AreaManager(key, static_cast<float>(x), static_cast<float>(y));
                list.push_back(cell);
                map.emplace(key, cell);
            } else {
                cell = it->second;
            }
            cells.push_back(cell);
        }
    }
    return cells;
}

// Takes an entry out of its cell.
AreaManager::ShapeTable::iterator takeFromCell(AreaManager* cell, AreaManager::ShapeTable::iterator entry)
{
    if (entry == cell->m_lastFiled)
        cell->m_lastFiled = cell->m_shapes.end();
    cell->m_afterTaken = cell->m_shapes.erase(entry);
    return cell->m_afterTaken;
}

// The entry of a shape filed in a cell under `id`, or end(); the caller
// holds the cell's lock.
AreaManager::ShapeTable::iterator filedEntry(AreaManager* cell, const std::wstring& id, CSVGElementShape* shape)
{
    const auto after = cell->m_afterTaken;
    if (after != cell->m_shapes.end() && after->second == shape && after->first == id)
        return after;
    const auto filed = cell->m_shapes.find(id);
    return filed != cell->m_shapes.end() && filed->second == shape ? filed : cell->m_shapes.end();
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
    // Bounds that are not numbers, or that would make more cells than a
    // shape or a view may have, make none.
    const int64_t count = cellCount(rect);
    if (count < 0 || count > std::max(AreaManager::kMaxCellsPerShape, kMaxVisibleCells))
        return {};
    QMutexLocker lock(&m_gridMutex);
    return cellsTouching(rect, count, m_areaMap, m_areaList);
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

size_t CSVGDocument::largeShapeCount() const
{
    QMutexLocker lock(&m_gridMutex);
    if (!m_largeShapes)
        return 0;
    QReadLocker cellLock(&m_largeShapes->m_lock);
    return m_largeShapes->m_bounds.size();
}

void CSVGDocument::markCellsNear(const QRectF& bounds)
{
    const QRectF area = reach(bounds);
    for (AreaManager* cell : m_areaList)
        if (area.intersects(QRectF(cell->m_rect.x, cell->m_rect.y, cell->m_rect.width, cell->m_rect.height)))
            cell->m_dirty = true;
}

void CSVGDocument::fileLargeShape(CSVGElementShape* shape, const QRectF& bounds)
{
    {
        QMutexLocker lock(&m_gridMutex);
        if (m_largeShapes && shape->areaList() == std::vector<AreaManager*>{m_largeShapes}) {
            QReadLocker cellLock(&m_largeShapes->m_lock);
            const auto filed = m_largeShapes->m_shapes.find(shape->idText());
            const auto at = m_largeShapes->m_bounds.find(shape);
            if (filed != m_largeShapes->m_shapes.end() && filed->second == shape && at != m_largeShapes->m_bounds.end()
                && at->second == bounds) {
                markCellsNear(bounds);
                return;
            }
        }
    }
    ReMoveElementFromArea(shape);
    if (!shape->IsShow())
        return;
    QMutexLocker lock(&m_gridMutex);
    if (!m_largeShapes)
        m_largeShapes = new AreaManager(std::numeric_limits<int64_t>::min(), 0.0f, 0.0f);
    shape->areaList() = {m_largeShapes};
    m_filedShapes.insert(shape);
    {
        QWriteLocker cellLock(&m_largeShapes->m_lock);
        fileInCell(m_largeShapes, shape->idText(), shape);
        m_largeShapes->m_bounds[shape] = bounds;
    }
    markCellsNear(bounds);
}

void CSVGDocument::AddElementToArea(CSVGElementShape* shape)
{
    if (!shape || m_fileShapesLater)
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
        if (global.strtoi(shape->getAttribute(L"text-curvature-circle")) != 0 && text->getCurvature() != 0
            && text->hasCurveGuideCircle())
            all.addPath(text->getCurveGuideCirclePath());
        bounds = all.boundingRect();
    } else {
        bounds = shape->GetPainterPath().boundingRect();
    }
    const bool finite = std::isfinite(bounds.x()) && std::isfinite(bounds.y()) && std::isfinite(bounds.width())
                        && std::isfinite(bounds.height());
    const auto toFloat = [](double v) { return static_cast<float>(svgFinite(v)); };
    const CSVGRectF rect =
        finite ? CSVGRectF(toFloat(bounds.x()), toFloat(bounds.y()), toFloat(bounds.width()), toFloat(bounds.height()))
               : CSVGRectF(NAN, NAN, NAN, NAN);
    const int64_t count = cellCount(rect);
    if (count > AreaManager::kMaxCellsPerShape) {
        fileLargeShape(shape, bounds);
        return;
    }
    // A shape filed nowhere (each shape of a file read) has nothing to take
    // out of the grid: only the list of filed shapes might name it. Merges
    // are taken out always: their removal also takes their children out.
    std::vector<AreaManager*> cells;
    bool filedNowhere = false;
    {
        QMutexLocker lock(&m_gridMutex);
        if (count >= 0)
            cells = cellsTouching(rect, count, m_areaMap, m_areaList);
        filedNowhere = type != SVGNode::Merge && shape->areaList().empty();
    }
    // Filing a shape again where it is filed already (a load or a reset
    // files every shape once per level of its group) only marks the cells.
    if (!filedNowhere && type != SVGNode::Merge && shape->IsShow() && filedInCells(shape, cells)) {
        for (AreaManager* cell : cells)
            cell->m_dirty = true;
        return;
    }
    if (!filedNowhere)
        ReMoveElementFromArea(shape);
    QMutexLocker lock(&m_gridMutex);
    // The shape keeps the list of its cells itself.
    std::vector<AreaManager*>& filed = shape->areaList();
    filed = std::move(cells);
    if (!filed.empty())
        m_filedShapes.insert(shape);
    else if (filedNowhere && !treeScope())
        m_filedShapes.erase(shape);
    if (!shape->IsShow())
        return;
    const std::wstring& id = shape->idText();
    for (AreaManager* cell : filed)
        if (cell)
            fileShownInCell(cell, id, shape);
}

void CSVGDocument::AddElementToArea(AreaManager* cell, CSVGElementShape* shape)
{
    if (!cell || !shape || !shape->IsShow())
        return;
    fileShownInCell(cell, shape->idText(), shape);
}

void CSVGDocument::removeShapeFromCells(CSVGElementShape* shape)
{
    // Called with the grid mutex held. Entries are matched by the shape
    // itself, so a shape renamed after it was filed leaves no entry behind
    // under its old id; entries of other elements are left alone.
    for (AreaManager* cell : shape->areaList()) {
        if (!cell || cell->m_marker != AreaManager::kAlive)
            continue;
        if (cell == m_largeShapes) {
            QRectF bounds;
            {
                QWriteLocker cellLock(&cell->m_lock);
                const auto at = cell->m_bounds.find(shape);
                if (at != cell->m_bounds.end()) {
                    bounds = at->second;
                    cell->m_bounds.erase(at);
                }
            }
            markCellsNear(bounds);
        }
        QWriteLocker cellLock(&cell->m_lock);
        // A shape is filed under its id; only a shape renamed since needs
        // the search through the whole cell.
        const auto filed = filedEntry(cell, shape->idText(), shape);
        if (filed != cell->m_shapes.end()) {
            takeFromCell(cell, filed);
            cell->m_dirty = true;
            continue;
        }
        for (auto it = cell->m_shapes.begin(); it != cell->m_shapes.end();) {
            if (it->second == shape) {
                it = takeFromCell(cell, it);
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
    const std::wstring& id = shape->idText();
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
    // A tree resolved in a tree scope was never filed, nor one being read
    // into the document.
    if (!shape || treeScope() || m_fileShapesLater || m_freeingTree)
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
    if (m_freeingTree) {
        // Its cells go with the grid once the tree is freed.
        m_filedShapes.erase(shape);
        return;
    }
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
    m_filedShapes.forEach([](CSVGElementShape* shape) { shape->areaList().clear(); });
    m_filedShapes.clear();
    for (AreaManager* cell : m_areaList)
        delete cell;
    m_areaList.clear();
    m_areaMap.clear();
    delete m_largeShapes;
    m_largeShapes = nullptr;
}

void CSVGDocument::dropCellImages()
{
    QMutexLocker lock(&m_gridMutex);
    for (AreaManager* cell : m_areaList) {
        cell->m_pbitmap = QImage();
        cell->m_previousBitmap = QImage();
        cell->m_look = cell->m_previousLook = AreaManager::Look();
    }
}

void CSVGDocument::ResettoAreaIfChange(CSVGElement* element)
{
    resetAreaBelow(element, false);
}

void CSVGDocument::resetAreaBelow(CSVGElement* element, bool filedByParent)
{
    if (!element)
        return;
    if (element->IsShape()) {
        element->setAttrChange(false);
        if (!filedByParent)
            AddElementToArea(static_cast<CSVGElementShape*>(element));
    }
    if (element->getNodeType() == SVGNode::Text || holdsDefinitions(element))
        return;
    const bool plainMerge = element->getNodeType() == SVGNode::Merge && element->getMergeType() != MERGE_ATTACH
                            && element->getMergeType() != MERGE_FLATTEN;
    // Filing a container filed its shown shape children (and theirs) just
    // now: filing them again on the way down would only find them where
    // they are, once per level of the tree. Nothing on the way changes
    // them, since the subtrees of the siblings before them are apart.
    // Merges are always filed again: filing one takes its children out.
    const bool filesChildren = !m_fileShapesLater && element->IsShape() && isContainer(element);
    for (CSVGElement* child : element->childList()) {
        if (!child)
            continue;
        if (!plainMerge) {
            resetAreaBelow(
                child, filesChildren && child->IsShape() && child->IsShow() && child->getNodeType() != SVGNode::Merge);
            continue;
        }
        const bool drawChildren = element->IsShape() && static_cast<CSVGElementShape*>(element)->getDrawChild();
        resetAreaBelow(child, false);
        if (!drawChildren && child->IsShape())
            ReMoveElementFromArea(static_cast<CSVGElementShape*>(child));
    }
}

void CSVGDocument::fileTopsOfSelectionAgain(bool includeOwnTop)
{
    // Filing a top again for every selected shape in it would file a layer
    // of thousands of shapes once per shape selected in it; filing it once
    // files what the last of those did.
    svgedit::ElementsOnce tops;
    for (CSVGElement* selected : m_selection) {
        if (!selected || (!includeOwnTop && !selected->IsShape()))
            continue;
        CSVGElement* top = selected->getTopParentShapeNode();
        if (top && !(includeOwnTop ? top == m_root : top == selected))
            tops.note(top);
    }
    for (CSVGElement* top : tops.list())
        ResettoAreaIfChange(top);
}

void CSVGDocument::fileAgainWherePainted(const QVector<CSVGElement*>& painted)
{
    // Where each one is filed from: plain groups file their shapes as the
    // shapes are, anything else above a shape (a merge, a distortion, a
    // text) draws it in its own way and is filed whole.
    std::unordered_set<const CSVGElement*> starts;
    QVector<CSVGElement*> order;
    for (CSVGElement* e : painted) {
        if (!e || !e->IsShape())
            continue;
        CSVGElement* start = e;
        for (CSVGElement* a = e->getParentNode(); a && a != m_root && a != this; a = a->getParentNode())
            if (a->getNodeType() != SVGNode::G)
                start = a;
        if (starts.insert(start).second)
            order.append(start);
    }
    // One filed from above files what is below it.
    for (CSVGElement* start : qAsConst(order)) {
        bool below = false;
        for (CSVGElement* a = start->getParentNode(); a && !below; a = a->getParentNode())
            below = starts.count(a) > 0;
        if (!below)
            ResettoAreaIfChange(start);
    }
    m_redrawAreas = true;
}

void CSVGDocument::ResetSelectElementToAreaIfChange()
{
    fileTopsOfSelectionAgain(true);
    m_redrawAreas = true;
    m_redrawBackground = true;
    m_redrawForeground = true;
}

std::vector<std::pair<std::wstring, CSVGElementShape*>> CSVGDocument::shapesNear(AreaManager* cell)
{
    std::vector<std::pair<std::wstring, CSVGElementShape*>> entries;
    AreaManager* large = nullptr;
    {
        QMutexLocker lock(&m_gridMutex);
        large = m_largeShapes;
    }
    if (cell && cell != large) {
        QReadLocker lock(&cell->m_lock);
        for (const auto& entry : cell->m_shapes) {
            if (!entry.second)
                continue;
            std::wstring id = entry.first.text();
            if (idSetContains(id))
                entries.emplace_back(std::move(id), entry.second);
        }
    }
    if (!large || !cell)
        return entries;
    const QRectF area(cell->m_rect.x, cell->m_rect.y, cell->m_rect.width, cell->m_rect.height);
    QReadLocker lock(&large->m_lock);
    for (const auto& entry : large->m_shapes) {
        const auto at = large->m_bounds.find(entry.second);
        if (!entry.second || at == large->m_bounds.end() || !reach(at->second).intersects(area))
            continue;
        std::wstring id = entry.first.text();
        if (idSetContains(id))
            entries.emplace_back(std::move(id), entry.second);
    }
    return entries;
}

CSVGElementShape* CSVGDocument::getShapeByPoint(int x, int y)
{
    // The cell of the point, as it stands or (when no shape made it) as a
    // stand-alone area for the large shapes; no cell is created.
    const int left = cellStart(static_cast<double>(x));
    const int top = cellStart(static_cast<double>(y));
    AreaManager* cell = nullptr;
    bool large = false;
    {
        QMutexLocker lock(&m_gridMutex);
        const auto it = m_areaMap.find(MakeWord(left, top));
        if (it != m_areaMap.end())
            cell = it->second;
        large = m_largeShapes != nullptr;
    }
    if (!cell && !large)
        return nullptr;
    std::unique_ptr<AreaManager> probe;
    if (!cell) {
        probe = std::make_unique<AreaManager>(MakeWord(left, top), float(left), float(top));
        cell = probe.get();
    }
    std::vector<std::pair<std::wstring, CSVGElementShape*>> entries = shapesNear(cell);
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
