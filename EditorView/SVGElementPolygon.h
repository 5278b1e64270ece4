#pragma once
// CSVGElementPolygon: "polygon", the polyline's run closed when it has more
// than two points. Hit inside its polygon; stroke and fill play no part.

#include "SVGElementPolyline.h"

class CSVGElementPolygon : public CSVGElementPolyline {
public:
    explicit CSVGElementPolygon(CSVGDocument* document);
    ~CSVGElementPolygon() override;

    bool IsPtInShape(float x, int y, std::wstring& first, std::wstring& second) override;
    void resetPath() override;

    virtual bool isValidShape() { return m_points.size() > 2; }
};
