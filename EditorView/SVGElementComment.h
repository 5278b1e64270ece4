#pragma once
// CSVGElementComment: a comment or processing instruction. Its node value is the whole
// markup as read, written back as XML allows it inside an element
// (SVGEscape::keptMarkup), with no indentation and no line feed.

#include "SVGElement/SVGElement.h"
#include "SVGElement/SVGElementEscape.h"

class CSVGElementComment : public CSVGElement {
public:
    explicit CSVGElementComment(CSVGDocument* document) : CSVGElement(document, L"comment", SVGNode::Comment) {}
    ~CSVGElementComment() override = default;

    bool Toxml(std::wstring& out, int) override
    {
        out += SVGEscape::keptMarkup(m_nodeValue);
        return true;
    }
};
