#include "SVGElementPolygon.h"

#include "SVGGlobal.h"

CSVGElementPolygon::CSVGElementPolygon(CSVGDocument* document)
    : CSVGElementPolyline(document, L"polygon", SVGNode::Polygon)
{}

CSVGElementPolygon::~CSVGElementPolygon() = default;

bool CSVGElementPolygon::IsPtInShape(float x, int y, std::wstring&, std::wstring& second)
{
    const bool hit = pointHit(x, y, true);
    if (hit)
        second = getAttributeId();
    return hit;
}

void CSVGElementPolygon::resetPath()
{
    if (!m_pathChange)
        return;
    buildRun();
    CSVGElementShape::resetPath();
    if (m_points.size() > 2) {
        m_originalPath.closeSubpath();
        CSVGElementShape::resetPath();
    }
}
