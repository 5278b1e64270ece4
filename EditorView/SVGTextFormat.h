#pragma once
// printf-style formatting into wide strings for the SVG model's number and
// segment texts. The text grows as needed, so every finite value is written
// in full, and numbers always use "." as decimal point whatever locale the
// application runs in (the model's texts are SVG and project data, not UI).

#include <string>

class QPainterPath;

std::wstring svgFormat(const wchar_t* format, ...);

// A number as SVG attributes and path data carry it: at most `decimals`
// decimals, no trailing zeros, "0" for a non-finite value.
std::wstring svgNumber(double value, int decimals = 3);
// The same appended to `out` (no text of its own is made).
void appendSvgNumber(std::wstring& out, double value, int decimals = 3);
// The texts of two numbers as appendSvgNumber writes them, with a blank
// between, appended to `out`.
void appendSvgPoint(std::wstring& out, double x, double y, int decimals = 3);
// Whether the text at `p` (up to `end`) starts with the text appendSvgNumber
// writes for `value`, read without writing it; `p` is moved past that text
// when it does.
bool takeSvgNumber(const wchar_t*& p, const wchar_t* end, double value, int decimals = 3);
// Whether CSVGGlobal::pathToSvgData writes `path` as `text`, a ";" in
// `text` taken for the blank CSVGGlobal::standardPathData makes of it:
// pathToSvgData(path) == standardPathData(text), found without writing.
bool svgPathDataIs(const QPainterPath& path, const std::wstring& text);
// What "%.<decimals>f" prints in the C locale, without a formatted print.
std::wstring svgFixed(double value, int decimals);
// The same appended to `out`.
void appendSvgFixed(std::wstring& out, double value, int decimals);
// appendSvgFixed, telling where it can the integer it wrote: true with
// `units` the text's digits read as one integer (the point and the sign
// left out: the value times 10^decimals, rounded); false where the text
// came from the exact conversion (`units` untouched).
bool appendSvgFixedUnits(std::wstring& out, double value, int decimals, long long& units);
