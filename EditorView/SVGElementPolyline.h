#pragma once
// CSVGElementPolyline: "polyline", an open run through its point list. The
// pen tool edits the list directly (getPoints, PointsToValue). Filled (its
// fill-opacity above 0.1) it is hit inside its polygon, otherwise within a
// band of stroke width + 2 on each side of its segments.

#include "SVGElement/SVGElementShape.h"

#include <QList>

class CSVGElementPolyline : public CSVGElementShape {
public:
    explicit CSVGElementPolyline(CSVGDocument* document);
    CSVGElementPolyline(CSVGDocument* document, const std::wstring& tagName, unsigned short nodeType);
    ~CSVGElementPolyline() override;

    // A copy with the attributes and the geometry read from them.
    CSVGElement* cloneNode(bool deep) override;

    void setAttribute(const std::wstring& name, const std::wstring& value, bool notify) override;
    bool IsPtInShape(float x, int y, std::wstring& first, std::wstring& second) override;
    bool IsShapeInRect(const CSVGRectF& rect) override;
    int HitTest(int x, int y, const CSVGMatrix* matrix) override;
    void resetPath() override;
    void calBBox() override;

    bool addorsetAttribute(const std::wstring& name, const std::wstring& value, bool notify);

    // Points of a points text: separators are spaces, tabs, line breaks and
    // commas; parts are taken in pairs, a trailing odd part is ignored.
    static QList<CSVGPointF> LoadFrompoints(const std::wstring& text);
    // "x,y x,y ..." with numbers written by CSVGGlobal::ftostring.
    static std::wstring PointsToValue(const QList<CSVGPointF>& points);
    QList<CSVGPointF>& getPoints() { return m_points; }

protected:
    // The open run through the points (empty list: empty path).
    void buildRun();
    bool pointHit(float x, int y, bool filledTest);

    QList<CSVGPointF> m_points;
};
