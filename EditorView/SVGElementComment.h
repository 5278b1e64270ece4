#pragma once
// CSVGElementComment: a comment or processing instruction. Its node value is the whole
// markup as read, written back unchanged (no indentation, no line feed).

#include "SVGElement/SVGElement.h"

class CSVGElementComment : public CSVGElement {
public:
    explicit CSVGElementComment(CSVGDocument* document) : CSVGElement(document, L"comment", SVGNode::Comment) {}
    ~CSVGElementComment() override = default;

    bool Toxml(std::wstring& out, int) override
    {
        out += m_nodeValue;
        return true;
    }
};
