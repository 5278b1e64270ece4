#pragma once
// CSVGElementG: the group element "g" and the base of the link, switch,
// symbol, merge and distortion containers. A group draws, boxes and reports
// through its children; it is hit anywhere inside its rotated rectangle.

#include "SVGElement/SVGElementShape.h"

class CSVGElementG : public CSVGElementShape {
public:
    explicit CSVGElementG(CSVGDocument* document);
    CSVGElementG(CSVGDocument* document, const std::wstring& tagName, unsigned short nodeType);
    ~CSVGElementG() override;

    void setAttribute(const std::wstring& name, const std::wstring& value, bool notify) override;
    // Sets each number as the styleable base sets an attribute, which is
    // what setAttribute does with these names (a design holds groups by the
    // thousand). A kind whose setAttribute does more with them stores them
    // its own way.
    void storeRectNumbers(const int* indices, const float* values) override;
    bool Toxml(std::wstring& out, int depth) override;
    bool IsGroup() override { return true; }
    bool IsPtInShape(float x, int y, std::wstring& first, std::wstring& second) override;
    void resetPath() override;

    // True when a shape child lies in the rectangle (the group's own
    // rectangle test stays the drawable base's).
    virtual bool IsShapeInRectByValue(CSVGRectF rect);
    // The leaf elements under the group, groups, distortions and merges
    // opened, in tree order.
    virtual QList<CSVGElement*> getChildPaths();
};
