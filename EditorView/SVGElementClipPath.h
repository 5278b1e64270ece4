#pragma once
// CSVGElementClipPath: "clipPath". Not a shape for its parent (never drawn,
// hit, boxed or reported); its outline is built once, on the first request,
// from its shape children's original paths and kept for its lifetime.

#include "SVGElement/SVGElementShape.h"

class CSVGElementClipPath : public CSVGElementShape {
public:
    explicit CSVGElementClipPath(CSVGDocument* document);
    ~CSVGElementClipPath() override = default;

    bool IsShape() override { return false; }
    void resetPath() override;
    bool isBuilt() const { return m_built; }

private:
    bool m_built = false;
};
