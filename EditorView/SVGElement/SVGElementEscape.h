#pragma once
// Character escaping of the SVG writer and reader. Attribute values are
// written with "&", "<" and '"' escaped, text content with "&", "<" and ">"
// escaped, and both without the characters XML 1.0 does not allow in a
// document (the controls below U+0020 but tab, line feed and carriage return,
// surrogates, U+FFFE and U+FFFF), which are left out: a text pasted or
// read from a project may hold them, and a file holding one opens nowhere.
// The reader decodes the predefined entities and numeric character
// references. Raw markup nodes (comments, character data, document types)
// are written unchanged and never go through these helpers.

#include <cstddef>
#include <string>

namespace SVGEscape {

// The characters an attribute value escapes.
inline constexpr wchar_t kAttributeEscaped[] = {L'&', L'<', L'"'};
// The same as bits, for a quick test (a character from 64 on would not
// make a constant).
constexpr unsigned long long attributeEscapedBits()
{
    unsigned long long bits = 0;
    for (const wchar_t escaped : kAttributeEscaped)
        bits |= 1ull << static_cast<unsigned>(escaped);
    return bits;
}
inline constexpr unsigned long long kAttributeEscapedBits = attributeEscapedBits();
// Whether an attribute value escapes `c`.
constexpr bool escapedInAttribute(wchar_t c)
{
    return static_cast<unsigned long>(c) < 64 && ((kAttributeEscapedBits >> static_cast<unsigned>(c)) & 1) != 0;
}
// The controls below U+0020 a document may hold: tab, line feed, carriage
// return.
inline constexpr unsigned long long kAllowedControlBits = (1ull << 9) | (1ull << 10) | (1ull << 13);
// Whether XML 1.0 allows `c` in a document.
constexpr bool allowedInXml(wchar_t c)
{
    const auto u = static_cast<unsigned long>(static_cast<char32_t>(c));
    if (u < 0x20)
        return ((kAllowedControlBits >> u) & 1) != 0;
    return u < 0xD800 || (u >= 0xE000 && u <= 0xFFFD) || (u >= 0x10000 && u <= 0x10FFFF);
}
// Whether the `length` characters at `value` hold none an attribute
// escapes or leaves out: the value is written as it stands.
bool plainAttribute(const wchar_t* value, size_t length);

// "&" -> "&amp;", "<" -> "&lt;", '"' -> "&quot;"; characters XML does not
// allow are left out.
std::wstring attribute(const std::wstring& value);
// The same appended to `out`.
void appendAttribute(std::wstring& out, const std::wstring& value);
// "&" -> "&amp;", "<" -> "&lt;", ">" -> "&gt;"; characters XML does not
// allow are left out.
std::wstring text(const std::wstring& value);
// `value` without the characters XML does not allow.
std::wstring keptInXml(const std::wstring& value);
// Decodes "&amp;", "&lt;", "&gt;", "&quot;", "&apos;", "&#NNN;" and
// "&#xHH;"; a reference to a character XML does not allow reads as
// nothing. Anything else (an unknown name, a malformed or out-of-range
// reference, a "&" without ";") is kept as written.
std::wstring decode(const std::wstring& value);
// The same; a text without references is handed back without a copy.
std::wstring decode(std::wstring&& value);

// Names XML with namespaces allows: a name of its own ("rect") or one with
// a prefix ("inkscape:label"), each part starting with a letter or "_" and
// going on with letters, digits, ".", "-" and "_" (of the letters, digits
// and marks beyond ASCII those of Unicode 2.0, which every XML reader
// takes). An element's prefix is never "xmlns"; an attribute named
// "xmlns:xml" or "xmlns:xmlns" would rebind a prefix XML reserves.
bool isElementName(const wchar_t* name, size_t length);
bool isAttributeName(const wchar_t* name, size_t length);
// The attribute name a start tag gives before its "=" at `eq`, read from
// `from` on: blanks around it left out and, of several words, the last one
// (the words before it would be attributes without a value, which XML does
// not have). Null when it is no attribute name; else `length` is its
// length.
const wchar_t* attributeNameBefore(const wchar_t* from, const wchar_t* eq, size_t& length);

// A comment, a processing instruction or a character data section as read
// (the whole markup), as XML allows it inside an element: characters XML
// does not allow left out, two hyphens in a row in a comment parted by a
// blank, a section's end inside a section parting it in two. Empty for a
// processing instruction XML refuses there (one without a target, one whose
// target has a colon or is "xml", any case) and for a comment or an
// instruction cut off.
std::wstring keptMarkup(const std::wstring& markup);

// The default namespace a start tag declares ("xmlns" among the attributes
// that follow its name at `attributes`, read up to the tag's end).
enum class Namespace { NotGiven, Svg, Other };
Namespace declaredNamespace(const wchar_t* attributes);

}  // namespace SVGEscape
