#pragma once
// TEMPORARY MINIMAL STAND-IN. Placeholder for CSVGDocument::LoadImageBuff of
// the document's SVG reader: the placeholder reads the shape elements of an
// SVG text into a temporary "g" of the document through its element factory
// and returns their records.

#include "SVGElement/SVGElementData.h"

#include <string>

class CSVGDocument;

namespace svgtrace {

// The element records of the shapes of an SVG text, read into a temporary
// group of the document; each record's path is in the text's coordinates.
QList<STRUCT_ELEMENT_DATA> LoadImageBuff(CSVGDocument* document, const std::wstring& svgText);

}  // namespace svgtrace
