#pragma once
// CSVGElementRect: "rect" (x, y, width, height) with optional corner radii
// rx and ry; a single positive radius is copied to the other one.

#include "SVGElement/SVGElementShape.h"

class CSVGElementRect : public CSVGElementShape {
public:
    explicit CSVGElementRect(CSVGDocument* document);
    ~CSVGElementRect() override;

    // A copy with the attributes and the geometry read from them.
    CSVGElement* cloneNode(bool deep) override;

    void setAttribute(const std::wstring& name, const std::wstring& value, bool notify) override;
    std::set<std::wstring> getAttrNames() override;
    void resetpatternPath(int width, int height) override;
    bool IsPtInShape(float x, int y, std::wstring& first, std::wstring& second) override;
    void resetPath() override;
    void calBBox() override;

    bool addorsetAttribute(const std::wstring& name, const std::wstring& value, bool notify);

    float rx() const { return m_rx; }
    float ry() const { return m_ry; }

private:
    float m_x = 0.0f;
    float m_y = 0.0f;
    float m_rx = 0.0f;
    float m_ry = 0.0f;
    float m_width = 0.0f;
    float m_height = 0.0f;
};
