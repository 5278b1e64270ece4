#pragma once
// CSVGElementSwitch: "switch", a group under another tag.

#include "SVGElementG.h"

class CSVGElementSwitch : public CSVGElementG {
public:
    explicit CSVGElementSwitch(CSVGDocument* document) : CSVGElementG(document, L"switch", SVGNode::Switch) {}
    ~CSVGElementSwitch() override = default;
};
