#pragma once
// CSVGElementDefs: the definitions element "defs", a plain node written by the base writer.

#include "SVGElement/SVGElement.h"

class CSVGElementDefs : public CSVGElement {
public:
    explicit CSVGElementDefs(CSVGDocument* document) : CSVGElement(document, L"defs", SVGNode::Defs) { SetShow(true); }
    ~CSVGElementDefs() override = default;
};
