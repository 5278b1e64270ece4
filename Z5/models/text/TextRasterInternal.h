#pragma once
// Raster helpers shared by the distance-field encoding and the outline
// underlay; not part of the text library's interface.

#include <QImage>

#include <vector>

namespace TextRasterInternal {

// One flag per pixel (row major) of an 8-bit single-channel image: 1 on the
// zero pixels that a 4-connected path of zero pixels joins to the image
// edge, 0 elsewhere. Empty when the flags cannot be allocated.
std::vector<unsigned char> edgeConnectedZeros(const QImage& image);

}  // namespace TextRasterInternal
