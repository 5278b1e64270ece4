#include "SVGElementEllipse.h"

#include "SVGElementShapeKinds.h"

#include <cmath>

CSVGElementEllipse::CSVGElementEllipse(CSVGDocument* document)
    : CSVGElementShape(document, L"ellipse", SVGNode::Ellipse)
{}

CSVGElementEllipse::~CSVGElementEllipse() = default;

void CSVGElementEllipse::setAttribute(const std::wstring& name, const std::wstring& value, bool notify)
{
    if (addorsetAttribute(name, value, notify))
        CSVGElement::setAttribute(name, value, notify);
    else
        CSVGElementStyleable::setAttribute(name, value, notify);
}

bool CSVGElementEllipse::addorsetAttribute(const std::wstring& name, const std::wstring& value, bool notify)
{
    return svgshape::setNumberAttribute(*this, name, value, notify,
                                        {{L"cx", &m_cx}, {L"cy", &m_cy}, {L"rx", &m_rx}, {L"ry", &m_ry}});
}

bool CSVGElementEllipse::IsPtInShape(float x, int y, std::wstring&, std::wstring& second)
{
    const CSVGPointF p = svgshape::mapInverse(m_usedMatrix, x, static_cast<float>(y));
    const float w = global.atof_3(getUseStyle(L"stroke-width"));
    auto guard = [](float v) { return std::fabs(v) <= 0.0001f ? 0.0001f : v; };
    const float rx = guard(m_rx + w);
    const float ry = guard(m_ry + w);
    const float dx = (m_cx - p.x) / rx;
    const float dy = (m_cy - p.y) / ry;
    const bool hit = dx * dx + dy * dy <= 1.0f;
    if (hit)
        second = getAttributeId();
    return hit;
}

void CSVGElementEllipse::resetPath()
{
    m_originalPath = QPainterPath();
    m_originalPath.addEllipse(QRectF(m_cx - m_rx, m_cy - m_ry, 2.0 * m_rx, 2.0 * m_ry));
    CSVGElementShape::resetPath();
}

void CSVGElementEllipse::calBBox()
{
    m_bbox = CSVGRectF(m_cx - m_rx, m_cy - m_ry, 2 * m_rx, 2 * m_ry);
}

CSVGElement* CSVGElementEllipse::cloneNode(bool deep)
{
    return svgshape::reparseClone(this, CSVGElementStyleable::cloneNode(deep), {L"cx", L"cy", L"rx", L"ry"});
}
