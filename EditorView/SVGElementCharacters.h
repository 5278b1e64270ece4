#pragma once
// CSVGElementCharacters: a run of characters of an element kept as the file
// wrote it (one of another namespace, or one the program does not draw)
// that came after an element or other markup inside it. Its node value is
// the run, written escaped where it stands among the element's children,
// so mixed content keeps its order.

#include "SVGElement/SVGElement.h"
#include "SVGElement/SVGElementEscape.h"

class CSVGElementCharacters : public CSVGElement {
public:
    explicit CSVGElementCharacters(CSVGDocument* document) : CSVGElement(document, L"text_node", SVGNode::Characters) {}
    ~CSVGElementCharacters() override = default;

    bool Toxml(std::wstring& out, int) override
    {
        out += SVGEscape::text(m_nodeValue);
        return true;
    }
};
