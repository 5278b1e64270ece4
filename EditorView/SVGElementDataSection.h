#pragma once
// CSVGElementDataSection: a character data section. Its node value is the whole
// markup as read, written back as XML allows it (SVGEscape::keptMarkup),
// with no indentation and no line feed.

#include "SVGElement/SVGElement.h"
#include "SVGElement/SVGElementEscape.h"

class CSVGElementDataSection : public CSVGElement {
public:
    explicit CSVGElementDataSection(CSVGDocument* document) : CSVGElement(document, L"[CDATA[", SVGNode::DataSection) {}
    ~CSVGElementDataSection() override = default;

    bool Toxml(std::wstring& out, int) override
    {
        out += SVGEscape::keptMarkup(m_nodeValue);
        return true;
    }
};
