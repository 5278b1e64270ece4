#pragma once
// The cut-style attributes: the attributes that make an element look like its
// cut type ("ctype", "stroke-dasharray", "stroke", "stroke-width",
// "stroke-opacity", "fill", "fill-opacity", "color-name", "style", "opacity",
// "class"). Results of the layer operations take them over from their
// source; attach groups keep the same list without "ctype" in line with
// their members.

#include <string>
#include <vector>

namespace SVGCutStyle {

// The whole list, "ctype" first.
const std::vector<std::wstring>& names();
// The list without "ctype" (the attach style names).
const std::vector<std::wstring>& attachNames();
bool isAttachName(const std::wstring& name);

}  // namespace SVGCutStyle
