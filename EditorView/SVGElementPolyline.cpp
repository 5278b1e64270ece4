#include "SVGElementPolyline.h"

#include "SVGElementShapeKinds.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <vector>

CSVGElementPolyline::CSVGElementPolyline(CSVGDocument* document)
    : CSVGElementShape(document, L"polyline", SVGNode::Polyline)
{}

CSVGElementPolyline::CSVGElementPolyline(CSVGDocument* document, const std::wstring& tagName, unsigned short nodeType)
    : CSVGElementShape(document, tagName, nodeType)
{}

CSVGElementPolyline::~CSVGElementPolyline()
{
    m_points.clear();
}

void CSVGElementPolyline::setAttribute(const std::wstring& name, const std::wstring& value, bool notify)
{
    if (addorsetAttribute(name, value, notify))
        CSVGElement::setAttribute(name, value, notify);
    else
        CSVGElementStyleable::setAttribute(name, value, notify);
}

bool CSVGElementPolyline::addorsetAttribute(const std::wstring& name, const std::wstring& value, bool notify)
{
    if (name != L"points")
        return false;
    m_points.clear();
    QString text = QString::fromStdWString(value);
    for (const char* entity : {"&#xD;", "&#xA;", "&#x9;", "&#20;", "&#x20;"})
        text.replace(QLatin1String(entity), QStringLiteral(" "));
    m_points = LoadFrompoints(text.toStdWString());
    if (notify)
        pathHasChange();
    return true;
}

QList<CSVGPointF> CSVGElementPolyline::LoadFrompoints(const std::wstring& text)
{
    QString t = QString::fromStdWString(text);
    for (QChar c : {QChar('\t'), QChar('\n'), QChar('\r'), QChar(',')})
        t.replace(c, QChar(' '));
    const QStringList parts = t.split(QChar(' '), Qt::SkipEmptyParts);
    QList<CSVGPointF> points;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        points.append(CSVGPointF(parts[i].toFloat(), parts[i + 1].toFloat()));
    return points;
}

std::wstring CSVGElementPolyline::PointsToValue(const QList<CSVGPointF>& points)
{
    std::wstring out;
    for (const CSVGPointF& p : points) {
        if (!out.empty())
            out += L' ';
        out += global.ftostring(p.x) + L"," + global.ftostring(p.y);
    }
    return out;
}

void CSVGElementPolyline::buildRun()
{
    m_originalPath = QPainterPath();
    if (m_points.isEmpty())
        return;
    m_originalPath.moveTo(m_points.first().x, m_points.first().y);
    for (int i = 1; i < m_points.size(); ++i)
        m_originalPath.lineTo(m_points[i].x, m_points[i].y);
}

void CSVGElementPolyline::resetPath()
{
    if (!m_pathChange)
        return;
    buildRun();
    CSVGElementShape::resetPath();
}

void CSVGElementPolyline::calBBox()
{
    if (m_points.isEmpty()) {
        m_bbox.Empty();
        return;
    }
    float minX = m_points.first().x, maxX = minX, minY = m_points.first().y, maxY = minY;
    for (const CSVGPointF& p : m_points) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    m_bbox = CSVGRectF(minX, minY, maxX - minX, maxY - minY);
}

bool CSVGElementPolyline::pointHit(float x, int y, bool filledTest)
{
    const CSVGPointF p = svgshape::mapInverse(m_usedMatrix, x, static_cast<float>(y));
    if (filledTest)
        return global.PtInPolygonEx(m_points, p);
    const double band = global.atof_3(getUseStyle(L"stroke-width")) + 2.0;
    for (int i = 1; i < m_points.size(); ++i) {
        CSVGPointF a1, a2, b1, b2;
        global.GetparallelLine(m_points[i - 1], m_points[i], a1, a2, -band);
        global.GetparallelLine(m_points[i - 1], m_points[i], b1, b2, band);
        const std::vector<CSVGPointF> quad = {a1, a2, b2, b1};
        if (global.PtInPolygonEx(quad, p))
            return true;
    }
    return false;
}

bool CSVGElementPolyline::IsPtInShape(float x, int y, std::wstring&, std::wstring& second)
{
    const float fillOpacity = global.atof_3(getUseStyle(L"fill-opacity"));
    const bool hit = pointHit(x, y, fillOpacity > 0.1f);
    if (hit)
        second = getAttributeId();
    return hit;
}

bool CSVGElementPolyline::IsShapeInRect(const CSVGRectF& rect)
{
    for (const CSVGPointF& p : m_points)
        if (rect.PtInRect(p.matrixTransform(m_usedMatrix)))
            return true;
    return false;
}

int CSVGElementPolyline::HitTest(int x, int y, const CSVGMatrix* matrix)
{
    const CSVGPointF p = svgshape::handlePoint(matrix, m_usedMatrix, x, y);
    for (int i = 0; i < m_points.size(); ++i)
        if (svgshape::nearHandle(m_points[i].x, m_points[i].y, p))
            return i;
    return -1;
}

CSVGElement* CSVGElementPolyline::cloneNode(bool deep)
{
    return svgshape::reparseClone(this, CSVGElementStyleable::cloneNode(deep), {L"points"});
}
