#pragma once
// CSVGElementScript: the script element "script", a plain node written by the base writer.

#include "SVGElement/SVGElement.h"

class CSVGElementScript : public CSVGElement {
public:
    explicit CSVGElementScript(CSVGDocument* document) : CSVGElement(document, L"script", SVGNode::Script) {}
    ~CSVGElementScript() override = default;
};
