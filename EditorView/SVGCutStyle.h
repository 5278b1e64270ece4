#pragma once
// The cut-style attributes: the attributes that make an element look like its
// cut type ("ctype", "stroke-dasharray", "stroke", "stroke-width",
// "stroke-opacity", "fill", "fill-opacity", "color-name", "style", "opacity",
// "class"). Results of the layer operations take them over from their
// source; attach groups keep the same list without "ctype" in line with
// their members.

#include <string>
#include <utility>
#include <vector>

class CSVGElement;

namespace SVGCutStyle {

// The whole list, "ctype" first.
const std::vector<std::wstring>& names();
// The list without "ctype" (the attach style names).
const std::vector<std::wstring>& attachNames();
bool isAttachName(const std::wstring& name);
// The attributes of `names` the element carries, with their values, in
// attribute-table order.
std::vector<std::pair<std::wstring, std::wstring>> carried(CSVGElement* element,
                                                           const std::vector<std::wstring>& names);

}  // namespace SVGCutStyle
