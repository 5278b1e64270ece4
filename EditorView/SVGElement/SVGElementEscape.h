#pragma once
// Character escaping of the SVG writer and reader. Attribute values are
// written with "&", "<" and '"' escaped, text content with "&", "<" and ">"
// escaped; the reader decodes the predefined entities and numeric character
// references. Raw markup nodes (comments, character data, document types)
// are written unchanged and never go through these helpers.

#include <string>

namespace SVGEscape {

// "&" -> "&amp;", "<" -> "&lt;", '"' -> "&quot;".
std::wstring attribute(const std::wstring& value);
// The same appended to `out`.
void appendAttribute(std::wstring& out, const std::wstring& value);
// "&" -> "&amp;", "<" -> "&lt;", ">" -> "&gt;".
std::wstring text(const std::wstring& value);
// Decodes "&amp;", "&lt;", "&gt;", "&quot;", "&apos;", "&#NNN;" and
// "&#xHH;". Anything else (an unknown name, a malformed or out-of-range
// reference, a "&" without ";") is kept as written.
std::wstring decode(const std::wstring& value);
// The same; a text without references is handed back without a copy.
std::wstring decode(std::wstring&& value);

}  // namespace SVGEscape
