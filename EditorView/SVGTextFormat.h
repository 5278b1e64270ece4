#pragma once
// printf-style formatting into wide strings for the SVG model's number and
// segment texts. The text grows as needed, so every finite value is written
// in full, and numbers always use "." as decimal point whatever locale the
// application runs in (the model's texts are SVG and project data, not UI).

#include <string>

std::wstring svgFormat(const wchar_t* format, ...);
