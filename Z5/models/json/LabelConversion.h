#pragma once
// Pictures and colours as the canvas documents write them (the label document
// and the clipboard document).
//
// Pictures are PNG in standard Base64. Written pictures are at most 2000
// pixels on their longer side (larger ones are scaled down first). Pictures
// read from a document are untrusted: a PNG that declares more than 16384
// pixels on a side is refused before it is decoded, and gives a null picture.

#include <QColor>
#include <QImage>
#include <QString>

#include <string>

namespace CanvasJson {

// The largest side of a written picture, and of a picture that is read.
constexpr int kMaxSerializedSide = 2000;
constexpr int kMaxDecodedSide = 16384;

// "#rrggbb" (lower case) for a valid colour, empty for an invalid one.
QString colorToString(const QColor& color);
// Invalid for the empty string, otherwise what QColor::setNamedColor makes of it.
QColor colorFromString(const QString& text);

QImage downscaleForSerialization(const QImage& image);
// Empty for a null picture.
QString imageToBase64(const QImage& image);
// Null for empty text, text that is no PNG, or a PNG too large to decode.
QImage base64ToImage(const std::string& text);
// The same for PNG bytes.
QImage decodePng(const QByteArray& bytes);

}  // namespace CanvasJson
