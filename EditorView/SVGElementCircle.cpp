#include "SVGElementCircle.h"

#include "SVGElementShapeKinds.h"

#include <cmath>

CSVGElementCircle::CSVGElementCircle(CSVGDocument* document) : CSVGElementShape(document, L"circle", SVGNode::Circle) {}

CSVGElementCircle::~CSVGElementCircle() = default;

void CSVGElementCircle::setAttribute(const std::wstring& name, const std::wstring& value, bool notify)
{
    if (addorsetAttribute(name, value, notify))
        CSVGElement::setAttribute(name, value, notify);
    else
        CSVGElementStyleable::setAttribute(name, value, notify);
}

bool CSVGElementCircle::addorsetAttribute(const std::wstring& name, const std::wstring& value, bool notify)
{
    return svgshape::setNumberAttribute(*this, name, value, notify, {{L"cx", &m_cx}, {L"cy", &m_cy}, {L"r", &m_r}});
}

std::set<std::wstring> CSVGElementCircle::getAttrNames()
{
    std::set<std::wstring> names = CSVGElementShape::getAttrNames();
    names.insert({L"r", L"cy", L"cx"});
    return names;
}

bool CSVGElementCircle::IsPtInShape(float x, int y, std::wstring&, std::wstring& second)
{
    const CSVGPointF p = svgshape::mapInverse(m_usedMatrix, x, static_cast<float>(y));
    const float w = global.atof_3(getUseStyle(L"stroke-width"));
    float rho = m_r + w;
    if (std::fabs(rho) <= 0.0001f)
        rho = 0.0001f;
    const float dx = m_cx - p.x;
    const float dy = m_cy - p.y;
    const bool hit = (dx * dx + dy * dy) / (rho * rho) <= 1.0f;
    if (hit)
        second = getAttributeId();
    return hit;
}

int CSVGElementCircle::HitTest(int x, int y, const CSVGMatrix* matrix)
{
    const CSVGPointF p = svgshape::handlePoint(matrix, m_usedMatrix, x, y);
    const float X = std::trunc(m_bbox.x), Y = std::trunc(m_bbox.y);
    const float W = std::trunc(m_bbox.width), H = std::trunc(m_bbox.height);
    if (svgshape::nearHandle(X, Y, p))
        return SVGHandle::TopLeft;
    if (svgshape::nearHandle(X + W, Y, p))
        return SVGHandle::TopRight;
    if (svgshape::nearHandle(X, Y + H, p))
        return SVGHandle::BottomLeft;
    if (svgshape::nearHandle(X + W, Y + H, p))
        return SVGHandle::BottomRight;
    return -1;
}

void CSVGElementCircle::resetPath()
{
    if (!m_pathChange)
        return;
    m_originalPath = QPainterPath();
    m_originalPath.addEllipse(QRectF(m_cx - m_r, m_cy - m_r, 2.0 * m_r, 2.0 * m_r));
    CSVGElementShape::resetPath();
}

void CSVGElementCircle::calBBox()
{
    m_bbox = CSVGRectF(m_cx - m_r, m_cy - m_r, 2 * m_r, 2 * m_r);
}

CSVGElement* CSVGElementCircle::cloneNode(bool deep)
{
    return svgshape::reparseClone(this, CSVGElementStyleable::cloneNode(deep), {L"cx", L"cy", L"r"});
}
