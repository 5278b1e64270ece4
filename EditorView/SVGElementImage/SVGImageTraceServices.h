#pragma once
// TEMPORARY MINIMAL STAND-IN. Placeholders for:
// - OCTTree::getPrintThenCutSVG of the image-processing library, which
//   traces the opaque area of a picture (fourth channel at least 128) into
//   an SVG document. The placeholder traces nothing and returns an empty
//   list, so pictures keep their whole area and no outline; a test may
//   replace it with a double.
// - CSVGDocument::LoadImageBuff of the document's SVG reader: the placeholder
//   reads the shape elements of an SVG text into a temporary "g" of the
//   document through its element factory and returns their records.
//
// This header includes OpenCV; only the tracing code and its tests use it.

#include "SVGElement/SVGElementData.h"

#include <opencv2/core.hpp>

#include <functional>
#include <string>
#include <vector>

class CSVGDocument;

class OCTTree
{
public:
    // Two texts: an SVG document with the traced outline in the picture's
    // pixel coordinates, then a text the element model does not use. The
    // picture must have 3 or 4 channels of 8 bits.
    static std::vector<std::string> getPrintThenCutSVG(cv::Mat& srcImg);

    // Replaces the tracer (tests); an empty function restores the placeholder.
    using Tracer = std::function<std::vector<std::string>(cv::Mat&)>;
    static void setTracer(Tracer tracer);
};

namespace svgtrace {

// The element records of the shapes of an SVG text, read into a temporary
// group of the document; each record's path is in the text's coordinates.
QList<STRUCT_ELEMENT_DATA> LoadImageBuff(CSVGDocument* document, const std::wstring& svgText);

}  // namespace svgtrace
