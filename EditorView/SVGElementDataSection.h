#pragma once
// CSVGElementDataSection: a character data section. Its node value is the whole
// markup as read, written back unchanged (no indentation, no line feed).

#include "SVGElement/SVGElement.h"

class CSVGElementDataSection : public CSVGElement {
public:
    explicit CSVGElementDataSection(CSVGDocument* document) : CSVGElement(document, L"[CDATA[", SVGNode::DataSection) {}
    ~CSVGElementDataSection() override = default;

    bool Toxml(std::wstring& out, int) override
    {
        out += m_nodeValue;
        return true;
    }
};
