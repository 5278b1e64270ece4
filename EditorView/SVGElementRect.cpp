#include "SVGElementRect.h"

#include "SVGElementShapeKinds.h"

#include <algorithm>
#include <cmath>

CSVGElementRect::CSVGElementRect(CSVGDocument* document) : CSVGElementShape(document, L"rect", SVGNode::Rect) {}

CSVGElementRect::~CSVGElementRect() = default;

void CSVGElementRect::setAttribute(const std::wstring& name, const std::wstring& value, bool notify)
{
    if (addorsetAttribute(name, value, notify))
        CSVGElement::setAttribute(name, value, notify);
    else
        CSVGElementStyleable::setAttribute(name, value, notify);
}

bool CSVGElementRect::addorsetAttribute(const std::wstring& name, const std::wstring& value, bool notify)
{
    return svgshape::setNumberAttribute(
        *this, name, value, notify,
        {{L"x", &m_x}, {L"y", &m_y}, {L"rx", &m_rx}, {L"ry", &m_ry}, {L"width", &m_width}, {L"height", &m_height}});
}

std::set<std::wstring> CSVGElementRect::getAttrNames()
{
    std::set<std::wstring> names = CSVGElementShape::getAttrNames();
    names.insert({L"height", L"width", L"y", L"x", L"rx", L"ry"});
    return names;
}

void CSVGElementRect::resetpatternPath(int width, int height)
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
    const QRectF r(m_x * sx, m_y * sy, m_width * sx, m_height * sy);
    if (m_rx > 0 || m_ry > 0)
        m_originalPath.addRoundedRect(r, m_rx * sx, m_ry * sy, Qt::AbsoluteSize);
    else
        m_originalPath.addRect(r);
}

bool CSVGElementRect::IsPtInShape(float x, int y, std::wstring&, std::wstring& second)
{
    const CSVGPointF p = svgshape::mapInverse(m_usedMatrix, x, static_cast<float>(y));
    const float w = global.atof_3(getUseStyle(L"stroke-width"));
    const float left = std::min(m_x, m_x + m_width) - w;
    const float top = std::min(m_y, m_y + m_height) - w;
    const float right = left + std::fabs(m_width) + 2 * w;
    const float bottom = top + std::fabs(m_height) + 2 * w;
    const bool hit = p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
    if (hit)
        second = getAttributeId();
    return hit;
}

void CSVGElementRect::resetPath()
{
    if (!m_pathChange)
        return;
    m_originalPath = QPainterPath();
    const QRectF r(m_x, m_y, m_width, m_height);
    if (m_rx > 0 || m_ry > 0) {
        if (m_rx == 0.0f && m_ry != 0.0f)
            m_rx = m_ry;
        if (m_ry == 0.0f && m_rx != 0.0f)
            m_ry = m_rx;
        m_originalPath.addRoundedRect(r, m_rx, m_ry, Qt::AbsoluteSize);
    } else {
        m_originalPath.addRect(r);
    }
    CSVGElementShape::resetPath();
}

void CSVGElementRect::calBBox()
{
    m_bbox = CSVGRectF(m_x, m_y, m_width, m_height);
}

CSVGElement* CSVGElementRect::cloneNode(bool deep)
{
    return svgshape::reparseClone(this, CSVGElementStyleable::cloneNode(deep),
                                  {L"x", L"y", L"rx", L"ry", L"width", L"height"});
}
