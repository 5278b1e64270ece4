#pragma once
// Text properties of imported SVG that the model keeps in its own terms:
// the "font" shorthand of style texts, becoming the longhands the text
// classes read; the offset of a "dominant-baseline" or "alignment-baseline"
// from the alphabetic baseline; the width "font-stretch" asks of a font.

#include <QFont>

#include <string>
#include <utility>
#include <vector>

namespace svgtext {

// Replaces every "font" declaration of a style text by the longhands it
// sets as CSS does ("font-style", "font-variant", "font-weight",
// "font-stretch", "font-size", "font-family"; the ones it does not name
// become "normal"), keeping the last declaration of each property where
// it stood. A "font" without size and family (or naming a system font) is
// invalid and dropped, which the log says. True when the text changed.
bool expandFontShorthand(std::wstring& style);

// How far the baseline a "dominant-baseline" / "alignment-baseline" value
// names lies above the alphabetic one in `font`, as the common browsers
// place it (x-height / 2 for "middle", halfway between ascent and descent
// for "central", 0.8 ascent for "hanging", half the ascent for
// "mathematical", the ascent for the top edges, the descent below for the
// bottom edges and "ideographic"); 0 for "auto", "alphabetic" and values
// it does not know.
qreal baselineOffset(const std::wstring& baseline, const QFont& font);

// A style text as SVG reads it back: its "font-style" and "font-weight"
// declarations (which hold the model's face name once the text took its
// face) say what `face` (the file's attribute values for the face, see
// svgOfFace) says, "normal" where that gives none. False when the style
// text names neither.
bool styleWithFace(std::wstring& style, const std::vector<std::pair<std::wstring, std::wstring>>& face);

// One family name as CSS's "font-family" writes it: as it stands where it
// is a sequence of identifiers ("DejaVu Sans"), else in single quotes
// ("'Mplus 1p'": "1p" is no identifier; a generic family's or a CSS-wide
// keyword's name is quoted too, so that it names the family).
std::wstring cssFamilyName(const std::wstring& family);
// A "font-family" list as CSS writes it: each quoted name written by
// cssFamilyName, the names written without quotes (generic families among
// them) as they stand, in their order, separated by ", ".
std::wstring cssFamilyList(const std::wstring& list);

// A style text whose declarations of `name` say `value`. False when it
// declares no `name`.
bool styleWithDeclaration(std::wstring& style, const std::wstring& name, const std::wstring& value);

// The QFont stretch factor of a "font-stretch" keyword or percentage; 0
// (any width) for "normal", an empty value and values it does not know.
int fontStretchOf(const std::wstring& stretch);

}  // namespace svgtext
