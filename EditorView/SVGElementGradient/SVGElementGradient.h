#pragma once
// Paint servers: the linear and radial gradients with their stops, and the
// pattern. They are never drawn; a shape whose fill names one with
// "url(#id)" is filled with the brush it builds for the shape's box.
//
// Stop colours are packed like the model's colours: red in the lowest byte,
// then green, blue, and alpha in the highest byte. The stop list is a cache
// rebuilt on the first brush and whenever an attribute changed with notify.
//
// Pictures rasterised for radial gradients and patterns are capped at
// kMaxBrushSide pixels per side; a larger box gets a smaller picture and a
// texture transform scaled to match.

#include "SVGElement/SVGElementStyleable.h"
#include "SVGRectF.h"

#include <QBrush>

#include <cstdint>
#include <vector>

class CSVGElementGradient : public CSVGElement {
public:
    CSVGElementGradient(CSVGDocument* document, const std::wstring& tagName, unsigned short nodeType);
    ~CSVGElementGradient() override;

    void setAttribute(const std::wstring& name, const std::wstring& value, bool notify) override;
    // Written only while a shape refers to its id.
    bool Toxml(std::wstring& out, int depth) override;
    virtual void BuildFromStopElement();

    // Copies "gradientTransform", "xlink:href" and "gradientUnits" into
    // their fields; true for those three names.
    bool addorsetAttribute(const std::wstring& name, const std::wstring& value, bool notify);
    void Sort();
    CSVGMatrix GetGradientMatrix() const;

    int getEntryCount() const { return m_count; }
    const std::vector<uint32_t>& getColors() const { return m_colors; }
    const std::vector<float>& getOffsets() const { return m_offsets; }
    const std::wstring& getUnits() const { return m_units; }

    static constexpr int kMaxBrushSide = 4096;

protected:
    // The stops as Qt gradient stops, offsets clamped to 0..1 (Qt drops
    // stops outside that range), alpha multiplied by `opacity`.
    QGradientStops qtStops(float opacity, bool applyOpacity) const;

    std::vector<uint32_t> m_colors;
    std::vector<float> m_offsets;
    int m_count = 0;
    std::wstring m_units;
    std::wstring m_reference;
    std::wstring m_transform;
};

class CSVGElementLinearGradient : public CSVGElementGradient {
public:
    explicit CSVGElementLinearGradient(CSVGDocument* document);
    ~CSVGElementLinearGradient() override;
    CSVGElement* cloneNode(bool deep) override;

    void setAttribute(const std::wstring& name, const std::wstring& value, bool notify) override;
    bool addorsetAttribute(const std::wstring& name, const std::wstring& value, bool notify);
    void reBuildBrush() { BuildFromStopElement(); }
    QBrush getBrush(const CSVGRectF& box, float opacity);

    // Start and final stop of the gradient for a box (bounding-box units)
    // or in user space ("userSpaceOnUse").
    void endPoints(const CSVGRectF& box, QPointF& start, QPointF& finalStop) const;

private:
    float m_x1 = 0.0f;
    float m_y1 = 0.0f;
    float m_x2 = 0.0f;
    float m_y2 = 0.0f;
};

class CSVGElementRadialGradient : public CSVGElementGradient {
public:
    explicit CSVGElementRadialGradient(CSVGDocument* document);
    ~CSVGElementRadialGradient() override;
    CSVGElement* cloneNode(bool deep) override;

    void setAttribute(const std::wstring& name, const std::wstring& value, bool notify) override;
    bool addorsetAttribute(const std::wstring& name, const std::wstring& value, bool notify);
    // The stop list, then the defaults: cx, cy and r "0.5", fx and fy those of cx and cy.
    void reBuildBrush();
    // A texture of the gradient rendered for the box (opacity not used).
    QBrush getBrush(const CSVGRectF& box, float opacity);
    uint32_t getOutColor() const;

private:
    std::wstring m_cx;
    std::wstring m_cy;
    std::wstring m_r;
    std::wstring m_fx;
    std::wstring m_fy;
};

class CSVGElementStop : public CSVGElementStyleable {
public:
    explicit CSVGElementStop(CSVGDocument* document);
    ~CSVGElementStop() override;
    CSVGElement* cloneNode(bool deep) override;

    void setAttribute(const std::wstring& name, const std::wstring& value, bool notify) override;
    const std::wstring& attributeAt(int index) override;
    bool addorsetAttribute(const std::wstring& name, const std::wstring& value, bool notify);

    // The number of the offset text ("50%" is 0.5); not clamped.
    float getOffset() const;
    std::wstring getStopColor();
    std::wstring getOpacity();

private:
    std::wstring m_offset;
};

class CSVGElementPattern : public CSVGElementStyleable {
public:
    explicit CSVGElementPattern(CSVGDocument* document);
    ~CSVGElementPattern() override;
    CSVGElement* cloneNode(bool deep) override;

    void setAttribute(const std::wstring& name, const std::wstring& value, bool notify) override;
    bool Toxml(std::wstring& out, int depth) override;
    bool addorsetAttribute(const std::wstring& name, const std::wstring& value, bool notify);

    // A tile of the pattern's shapes repeated from the box's top-left corner.
    QBrush getBrush(const CSVGRectF& box);

private:
    float m_x = 0.0f;
    float m_y = 0.0f;
    float m_width = 0.0f;
    float m_height = 0.0f;
    std::wstring m_contentUnits;
};

// A paint server's attribute: its own, else that of the server it names by
// "xlink:href" or "href" (of its kind, followed as far as the names lead,
// each server once).
std::wstring paintServerValue(CSVGDocument* doc, CSVGElement* server, const wchar_t* name);

// The server and those it names in turn, each once: a name that leads back
// to one of them ends the chain.
std::vector<CSVGElement*> paintServerChain(CSVGDocument* doc, CSVGElement* server);

// The brush of a paint server (a gradient or a pattern) for a shape whose
// box is `box`; no brush for anything else (or null).
QBrush paintServerBrush(CSVGElement* server, const CSVGRectF& box, float opacity);
