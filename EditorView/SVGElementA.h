#pragma once
// CSVGElementA: the link element "a"; it behaves as a group in every
// operation.

#include "SVGElementG.h"

class CSVGElementA : public CSVGElementG {
public:
    explicit CSVGElementA(CSVGDocument* document) : CSVGElementG(document, L"a", SVGNode::A) {}
    ~CSVGElementA() override = default;
};
