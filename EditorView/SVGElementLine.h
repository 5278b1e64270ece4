#pragma once
// CSVGElementLine: "line" from (x1, y1) to (x2, y2). Hit inside its rotated
// rectangle (no widening); its handles are its two end points (0 and 1).

#include "SVGElement/SVGElementShape.h"

class CSVGElementLine : public CSVGElementShape {
public:
    explicit CSVGElementLine(CSVGDocument* document);
    ~CSVGElementLine() override;

    // A copy with the attributes and the geometry read from them.
    CSVGElement* cloneNode(bool deep) override;

    void setAttribute(const std::wstring& name, const std::wstring& value, bool notify) override;
    std::set<std::wstring> getAttrNames() override;
    void resetpatternPath(int width, int height) override;
    bool IsPtInShape(float x, int y, std::wstring& first, std::wstring& second) override;
    int HitTest(int x, int y, const CSVGMatrix* matrix) override;
    void resetPath() override;
    void calBBox() override;
    // True when the rotated rectangle meets the given rectangle (the
    // rectangle taken by value, like the group's; the base test stays).
    virtual bool IsShapeInRectByValue(CSVGRectF rect);

    bool addorsetAttribute(const std::wstring& name, const std::wstring& value, bool notify);

private:
    float m_x1 = 0.0f;
    float m_y1 = 0.0f;
    float m_x2 = 0.0f;
    float m_y2 = 0.0f;
};
