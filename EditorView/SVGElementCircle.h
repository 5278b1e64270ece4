#pragma once
// CSVGElementCircle: "circle" with centre (cx, cy) and radius r. Hit inside
// the radius grown by the whole stroke width; its handles are the four
// corners of its box.

#include "SVGElement/SVGElementShape.h"

class CSVGElementCircle : public CSVGElementShape {
public:
    explicit CSVGElementCircle(CSVGDocument* document);
    ~CSVGElementCircle() override;

    // A copy with the attributes and the geometry read from them.
    CSVGElement* cloneNode(bool deep) override;

    void setAttribute(const std::wstring& name, const std::wstring& value, bool notify) override;
    std::set<std::wstring> getAttrNames() override;
    bool IsPtInShape(float x, int y, std::wstring& first, std::wstring& second) override;
    int HitTest(int x, int y, const CSVGMatrix* matrix) override;
    void resetPath() override;
    void calBBox() override;

    bool addorsetAttribute(const std::wstring& name, const std::wstring& value, bool notify);

    float cx() const { return m_cx; }
    float cy() const { return m_cy; }
    float r() const { return m_r; }

private:
    float m_cx = 0.0f;
    float m_cy = 0.0f;
    float m_r = 0.0f;
};
