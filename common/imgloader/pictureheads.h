#pragma once
// What the first bytes of a picture say before any decoder runs: which of
// the raster formats the loader reads it is, and the size that format's
// decoder will allocate for it. Internal to the image loader.
//
// The format comes from the content alone, by each format's signature
// (TGA, which has none, by its header's fields): no Qt reader looks at the
// bytes to guess, so no reader that inflates, renders or parses a whole
// document (SVG and SVGZ, XBM) runs before the size is known. Content of
// any other kind, vector drawings included, has no format here.
//
// The size is the one the decoder allocates, which is not always the one
// Qt's reader declares: read from the headers for the formats whose readers
// declare none, 0 × 0 or a smaller one (TGA, PCX, SGI, PIC, XBM, HDR, ICO and CUR
// with PNG pictures inside, ANI, ICNS, HEIF and AVIF, GIF screens); for the
// largest of the pictures a container holds. Invalid when it cannot be
// known.

#include <QByteArray>
#include <QSize>

class QIODevice;

namespace pictureheads {

struct Head {
    // Qt's name of the format, for a reader made with it; empty when the
    // bytes are no picture the loader reads.
    QByteArray format;
    QSize size;
};

// The device is open and random access, the picture starting at its
// beginning; its position is kept. With `only` (a format name in any case,
// "jpg" and "jpeg" alike) the bytes must be of that format.
Head read(QIODevice& device, const QByteArray& only = QByteArray());

// The format alone, as read() gives it.
QByteArray formatOf(QIODevice& device);

// True for the formats whose files hold several pictures of their own
// sizes (icons, cursors), of which the reader gives one.
bool holdsSeveral(const QByteArray& format);

// Each suffix of the formats read() knows, in lower case.
const QList<QByteArray>& suffixes();

}  // namespace pictureheads
