// TEMPORARY MINIMAL STAND-IN, to be replaced by the outline tracing
// component: tracing the picture's opaque area into the element's outline is
// not part of the model yet, so starting it changes nothing.

#include "SVGElementImage.h"

void CSVGElementImage::querySVGLayer(const std::wstring&) {}
