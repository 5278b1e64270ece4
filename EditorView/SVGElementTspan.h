#pragma once
// CSVGElementTspan: an SVG tspan (tag "tspan", node type 89) of an imported
// text. It keeps no glyphs or font of its own: its value lives in one text
// content child, it lays its text content children out at its own position
// ("x", "y" and the shifts "dx", "dy") and takes its box from theirs.

#include "SVGElement/SVGElementShape.h"

#include <string>

class CSVGElementTspan : public CSVGElementShape
{
public:
    explicit CSVGElementTspan(CSVGDocument* document);
    ~CSVGElementTspan() override;

    void setAttribute(const std::wstring& name, const std::wstring& value, bool notify) override;
    std::wstring getNodeValue() override;
    // In a file the tspan holds its characters, not its internal run.
    bool Toxml(std::wstring& out, int depth) override;
    void setNodeValue(const std::wstring& value, bool notify) override;
    void calBBox() override;

    // Takes "x", "y", "dx" and "dy" as written; false for any other name.
    bool addorsetAttribute(const std::wstring& name, const std::wstring& value, bool notify);
    // Lays the text content children out at the tspan's position.
    void resetTextPath(float x, float y);
    // The box of the only text content child, (0, 0, 0, 0) otherwise.
    CSVGRectF GetTextBox(const std::wstring& text, float x, float y);

    float getX() const { return x; }
    float getY() const { return y; }
    float getDx() const { return dx; }
    float getDy() const { return dy; }
    std::wstring getXText() const { return xText; }
    std::wstring getYText() const { return yText; }
    std::wstring getDxText() const { return dxText; }
    std::wstring getDyText() const { return dyText; }

private:
    float x = 0.0f;
    float y = 0.0f;
    float dx = 0.0f;
    float dy = 0.0f;
    std::wstring xText;
    std::wstring yText;
    std::wstring dxText;
    std::wstring dyText;
};
