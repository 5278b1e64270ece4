#pragma once
// CSVGElementUse: the "use" element. It shows another element of the same
// document, named by id in "xlink:href" or "href", shifted by its own x and
// y. The referenced element (the target) is not kept: it is looked up by id
// on every call, so a target that is replaced or removed is followed at once.
// Drawing is done by the drawable base, which draws the target; this class
// prepares the target's used matrix and used style, and answers the box and
// the point hit test from the target's box.
//
// A target that is this element, or one of its ancestors (a group holding
// the use), is treated like a missing one: following it would make the use
// part of its own content.

#include "SVGElement/SVGElementShape.h"

#include <string>

class CSVGElementUse : public CSVGElementShape {
public:
    explicit CSVGElementUse(CSVGDocument* document);
    ~CSVGElementUse() override;

    // A copy that keeps the reference and the offsets (the copied attribute
    // map alone would leave them unset).
    CSVGElement* cloneNode(bool deep) override;

    // "x" and "y" set the offsets, "xlink:href" and "href" the reference (the
    // later of the two wins); these are stored plainly. Everything else goes
    // through the style layer.
    void setAttribute(const std::wstring& name, const std::wstring& value, bool notify) override;

    // Matrix of the target from this element's, then the target's used
    // style with this element as the source; then the base's resetPath.
    void resetPath() override;
    // The target's box (stroke included) moved by (x, y); the empty box at
    // (x, y) without a usable target.
    void calBBox() override;
    // True when the point, taken back through the used matrix, lies in the
    // box widened by the stroke width; second receives this element's id.
    bool IsPtInShape(float x, int y, std::wstring& first, std::wstring& second) override;

    // The element the reference names, as found (null for an empty reference
    // or an unknown id).
    CSVGElement* getUseElement() const;

    std::wstring getHref() const { return m_href; }
    float getX() const { return m_x; }
    float getY() const { return m_y; }

private:
    // The target when it can be followed: a shape that is neither this
    // element nor one of its ancestors; null otherwise.
    CSVGElementShape* usableTarget() const;

    std::wstring m_href;
    float m_x = 0.0f;
    float m_y = 0.0f;
};
