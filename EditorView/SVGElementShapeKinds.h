#pragma once
// Small helpers shared by the basic shape kinds (internal).

#include "SVGElement/SVGElementShape.h"
#include "SVGGlobal.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

namespace svgshape {

template <typename T>
using AttributeFields = std::initializer_list<std::pair<const wchar_t*, T*>>;
using NumberFields = AttributeFields<float>;

// The field that holds the attribute `name`, or null.
template <typename T>
T* attributeField(const std::wstring& name, AttributeFields<T> fields)
{
    for (const auto& field : fields)
        if (name == field.first)
            return field.second;
    return nullptr;
}

inline float* numberField(const std::wstring& name, NumberFields fields)
{
    return attributeField<float>(name, fields);
}

// Reads a number attribute into its field and, when notified, marks the
// element's outline as changed; false when `name` is none of the fields.
inline bool setNumberAttribute(CSVGElement& element, const std::wstring& name, const std::wstring& value, bool notify,
                               NumberFields fields)
{
    float* field = numberField(name, fields);
    if (!field)
        return false;
    *field = global.atof_3(value);
    if (notify)
        element.pathHasChange();
    return true;
}

// The point mapped by the inverse of `m`.
inline CSVGPointF mapInverse(CSVGMatrix m, float x, float y)
{
    m.Inverse();
    return CSVGPointF(x, y).matrixTransform(m);
}

// The point of a handle test: the inverse of (view matrix x used matrix).
inline CSVGPointF handlePoint(const CSVGMatrix* view, const CSVGMatrix& used, int x, int y)
{
    CSVGMatrix m = view ? *view : CSVGMatrix();
    m.Add(used);
    return mapInverse(m, static_cast<float>(x), static_cast<float>(y));
}

inline bool nearHandle(float hx, float hy, const CSVGPointF& p)
{
    return std::fabs(hx - p.x) < 3.0f && std::fabs(hy - p.y) < 3.0f;
}

// x / extent + 0.00001 in double, kept in single precision; false for an
// empty extent, which would scale without end.
inline bool patternScale(int size, float extent, float& scale)
{
    if (std::fabs(extent) < 1e-6f)
        return false;
    scale = static_cast<float>(size / static_cast<double>(extent) + 0.00001);
    return true;
}

// Completes a clone made by the element base, which copies the attribute
// map without parsing it: the kind's own fields are read again from the
// copied values so the copy keeps its geometry.
template <typename T>
CSVGElement* reparseClone(T* source, CSVGElement* copy, std::initializer_list<const wchar_t*> names)
{
    if (auto* typed = dynamic_cast<T*>(copy)) {
        for (const wchar_t* name : names) {
            const std::wstring value = source->CSVGElement::getAttribute(name);
            if (!value.empty())
                typed->addorsetAttribute(name, value, false);
        }
    }
    return copy;
}

}  // namespace svgshape
