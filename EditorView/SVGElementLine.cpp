#include "SVGElementLine.h"

#include "SVGElementPath.h"
#include "SVGElementShapeKinds.h"

#include <algorithm>

CSVGElementLine::CSVGElementLine(CSVGDocument* document) : CSVGElementShape(document, L"line", SVGNode::Line) {}

CSVGElementLine::~CSVGElementLine() = default;

void CSVGElementLine::setAttribute(const std::wstring& name, const std::wstring& value, bool notify)
{
    if (addorsetAttribute(name, value, notify))
        CSVGElement::setAttribute(name, value, notify);
    else
        CSVGElementStyleable::setAttribute(name, value, notify);
}

bool CSVGElementLine::addorsetAttribute(const std::wstring& name, const std::wstring& value, bool notify)
{
    return svgshape::setNumberAttribute(*this, name, value, notify,
                                        {{L"x1", &m_x1}, {L"y1", &m_y1}, {L"x2", &m_x2}, {L"y2", &m_y2}});
}

std::set<std::wstring> CSVGElementLine::getAttrNames()
{
    std::set<std::wstring> names = CSVGElementShape::getAttrNames();
    names.insert({L"y2", L"x2", L"y1", L"x1"});
    return names;
}

void CSVGElementLine::resetpatternPath(int width, int height)
{
    if (!m_pathChange)
        return;
    calBBox();
    m_pathChange = false;
    float sx = 1.0f, sy = 1.0f;
    if (!svgshape::patternScale(width, m_bbox.width, sx) || !svgshape::patternScale(height, m_bbox.height, sy))
        return;  // an empty box: no fit
    m_bbox = CSVGRectF(m_bbox.x * sx, m_bbox.y * sy, m_bbox.width * sx, m_bbox.height * sy);
    m_originalPath = QPainterPath();
    m_originalPath.moveTo(m_x1 * sx, m_y1 * sy);
    m_originalPath.lineTo(m_x2 * sx, m_y2 * sy);
}

bool CSVGElementLine::IsPtInShape(float x, int y, std::wstring&, std::wstring& second)
{
    const bool hit =
        svgRotatedRectHit(m_rect, m_center, m_rotate, nullptr, QPointF(static_cast<qreal>(x), static_cast<qreal>(y)));
    if (hit)
        second = getAttributeId();
    return hit;
}

int CSVGElementLine::HitTest(int x, int y, const CSVGMatrix* matrix)
{
    const CSVGPointF p = svgshape::handlePoint(matrix, m_usedMatrix, x, y);
    if (svgshape::nearHandle(m_x1, m_y1, p))
        return 0;
    if (svgshape::nearHandle(m_x2, m_y2, p))
        return 1;
    return -1;
}

void CSVGElementLine::resetPath()
{
    if (!m_pathChange)
        return;
    m_originalPath = QPainterPath();
    m_originalPath.moveTo(m_x1, m_y1);
    m_originalPath.lineTo(m_x2, m_y2);
    CSVGElementShape::resetPath();
}

void CSVGElementLine::calBBox()
{
    const float left = std::min(m_x1, m_x2), top = std::min(m_y1, m_y2);
    m_bbox = CSVGRectF(left, top, std::max(m_x1, m_x2) - left, std::max(m_y1, m_y2) - top);
}

bool CSVGElementLine::IsShapeInRectByValue(CSVGRectF rect)
{
    return getMatrixRect().intersects(QRectF(rect.x, rect.y, rect.width, rect.height));
}

CSVGElement* CSVGElementLine::cloneNode(bool deep)
{
    return svgshape::reparseClone(this, CSVGElementStyleable::cloneNode(deep), {L"x1", L"y1", L"x2", L"y2"});
}
