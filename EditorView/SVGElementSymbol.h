#pragma once
// CSVGElementSymbol: "symbol", a group under another tag.

#include "SVGElementG.h"

class CSVGElementSymbol : public CSVGElementG {
public:
    explicit CSVGElementSymbol(CSVGDocument* document) : CSVGElementG(document, L"symbol", SVGNode::Symbol) {}
    ~CSVGElementSymbol() override = default;
};
