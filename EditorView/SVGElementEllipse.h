#pragma once
// CSVGElementEllipse: "ellipse" with radii (rx, ry) about (cx, cy). Its
// outline is rebuilt on every request.

#include "SVGElement/SVGElementShape.h"

class CSVGElementEllipse : public CSVGElementShape {
public:
    explicit CSVGElementEllipse(CSVGDocument* document);
    ~CSVGElementEllipse() override;

    // A copy with the attributes and the geometry read from them.
    CSVGElement* cloneNode(bool deep) override;

    void setAttribute(const std::wstring& name, const std::wstring& value, bool notify) override;
    bool IsPtInShape(float x, int y, std::wstring& first, std::wstring& second) override;
    void resetPath() override;
    void calBBox() override;

    bool addorsetAttribute(const std::wstring& name, const std::wstring& value, bool notify);

private:
    float m_rx = 0.0f;
    float m_ry = 0.0f;
    float m_cx = 0.0f;
    float m_cy = 0.0f;
};
