#include "SVGElementSVG.h"

CSVGElementSVG::CSVGElementSVG(CSVGDocument* document) : CSVGElementShape(document, L"svg", SVGNode::Svg) {}

void CSVGElementSVG::setAttribute(const std::wstring& name, const std::wstring& value, bool notify)
{
    addAttribute(name, value, notify);
    ClearXML();
}

void CSVGElementSVG::addAttribute(const std::wstring& name, const std::wstring& value, bool notify)
{
    static const wchar_t* const plain[] = {L"width", L"height", L"x", L"y", L"xmlns", L"xmlns:xlink", L"viewBox"};
    for (const wchar_t* p : plain) {
        if (name == p) {
            CSVGElement::setAttribute(name, value, notify);
            return;
        }
    }
    CSVGElementStyleable::setAttribute(name, value, notify);
}
