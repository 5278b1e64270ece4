#pragma once
// CSVGElementDoctype: a document type declaration. Its node value is the whole
// markup as read, written back unchanged (no indentation, no line feed).

#include "SVGElement/SVGElement.h"

class CSVGElementDoctype : public CSVGElement {
public:
    explicit CSVGElementDoctype(CSVGDocument* document) : CSVGElement(document, L"DOCTYPE", SVGNode::Doctype) {}
    ~CSVGElementDoctype() override = default;

    bool Toxml(std::wstring& out, int) override
    {
        out += m_nodeValue;
        return true;
    }
};
