#pragma once
// A PNG encoder for large pictures that the program embeds in documents: the
// rows are filtered and deflated in bands on the thread pool, the bands
// joined into one zlib stream (each band primed with the 32 KB before it, as
// a single deflate would see them), so a picture of millions of pixels is
// written in a fraction of the time of Qt's writer. Any PNG reader reads the
// result; decoded, it gives the picture's pixels exactly (8-bit RGBA, or RGB
// for a picture without alpha; premultiplied colours are written straight,
// as Qt's writer does). The bytes depend only on the picture, not on the
// number of threads.

#include <QByteArray>

class QImage;

namespace Jxen {

// The picture as PNG file bytes; empty for a null picture. Pictures of more
// than 8 bits a channel go through Qt's writer, which keeps their depth.
QByteArray encodePng(const QImage& image);

}  // namespace Jxen
