#pragma once
// A picture file read fitted within a box, for the upload pages' sizing
// helpers: read by the picture loader's rules (the format told by the
// content, never a drawing; the size its decoder allocates checked against
// the cap before any decoder runs) and shrunk while it is decoded, so a
// large picture is never held at full size. Any thread.

#include <QImage>
#include <QSize>
#include <QString>

namespace picturefit {

// The size fitted within maxWidth × maxHeight: the size itself when it fits,
// otherwise scaled by the smaller of maxWidth / width and maxHeight / height
// (never enlarged), each side rounded to the nearest pixel and at least 1.
// An empty size for a box with a side below 1.
QSize fitted(const QSize& size, int maxWidth, int maxHeight);

// The picture of the file fitted within maxWidth × maxHeight. Null when it
// is not read (no raster picture, past the size cap, damaged, a box with a
// side below 1), with what the user is told of it in `why`. `onFile` gets
// the size the file's picture has (invalid when it is not read).
QImage read(const QString& path, int maxWidth, int maxHeight, QString* why = nullptr, QSize* onFile = nullptr);

}  // namespace picturefit
