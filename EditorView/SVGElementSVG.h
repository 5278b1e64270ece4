#pragma once
// CSVGElementSVG: the "svg" element, the document's root (and any nested svg
// read from a file). Its size, position, namespace and view box attributes
// are plain attributes that never reach the style handling.

#include "SVGElement/SVGElementShape.h"

class CSVGElementSVG : public CSVGElementShape {
public:
    explicit CSVGElementSVG(CSVGDocument* document);
    ~CSVGElementSVG() override = default;

    void setAttribute(const std::wstring& name, const std::wstring& value, bool notify) override;
    void resetPath() override { CSVGElementShape::resetPath(); }
    virtual void addAttribute(const std::wstring& name, const std::wstring& value, bool notify);
    CSVGMatrix getOwnerMatrix() const { return m_ownerMatrix; }

private:
    CSVGMatrix m_ownerMatrix;
};
