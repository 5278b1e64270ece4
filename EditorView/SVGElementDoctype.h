#pragma once
// CSVGElementDoctype: a document type declaration. Its node value is the whole
// markup as read, written back unchanged (no indentation, no line feed) where
// it stands before the root.

#include "SVGElement/SVGElement.h"

class CSVGElementDoctype : public CSVGElement {
public:
    explicit CSVGElementDoctype(CSVGDocument* document) : CSVGElement(document, L"DOCTYPE", SVGNode::Doctype) {}
    ~CSVGElementDoctype() override = default;

    // Inside an element (a document type read inside the root) XML has
    // none: it is left out there.
    bool Toxml(std::wstring& out, int depth) override
    {
        if (depth == 0)
            out += m_nodeValue;
        return true;
    }
};
