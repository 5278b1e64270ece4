#pragma once
// Loading picture files into QImages, shrunk while they are decoded.
//
// The way of loading follows the file's suffix, compared in lower case:
// "heic" through QImage::load at full size (Qt's HEIF plugin), "gif" as its
// first decodable frame at full size, any other suffix only when it names a
// format QImageReader can read (the format itself is then taken from the
// content, so a PNG named .jpg loads). With a size limit above 0 the longer
// side comes out at most the limit, scaled by the reader while decoding.
//
// Before any decoding the size the decoder will allocate is checked against
// a cap (by default 20000 pixels per side and 200 megapixels): larger files
// give a null image, since HEIC and GIF files and formats that cannot scale
// while decoding are held at full size in memory. That size is the one the
// file declares; for a GIF at least its logical screen, which Qt's decoder
// allocates for every frame (a side of 0 taken from the first frame, as the
// decoder takes it); for a TGA file, whose reader declares none, its
// header's. A file whose size cannot be known before decoding gives a null
// image too.
//
// No instances; any thread may call, several at once. Failures give a null
// image; only a failed decode and a refused size are logged (debug).

#include <QImage>
#include <QString>

class QImageReader;

class ImgLoader {
public:
    ImgLoader() = delete;

    static QImage load(const QString& path, int sizeLimit);
    // The first frame of the file that decodes, as a deep copy; null when
    // none does.
    static QImage loadGif(const QString& path);

    // The size cap on declared picture sizes (values below 1 keep the
    // current one); process-wide.
    static void setSizeCap(int maxSide, qint64 maxPixels);
    static int maxSide();
    static qint64 maxPixels();

    // The size the reader's decoder will allocate (see above); invalid when
    // it cannot be known before decoding. Leaves the reader where it was.
    static QSize allocationSize(QImageReader& reader);
    // True when the size is within the cap (an invalid size, not known
    // before decoding, is not).
    static bool fitsSizeCap(const QSize& size);
    // Encoded picture bytes of any format Qt reads (or of the given format
    // alone), at full size; null when they do not decode or are larger than
    // the cap.
    static QImage decode(const QByteArray& encoded, const char* format = nullptr);
    // PNG file bytes of an 8-bit RGB or RGBA picture (not interlaced, within
    // the cap) decoded straight to `size`, at most the picture's own in each
    // direction, averaging the area each pixel covers, without the full-size
    // picture: Format_ARGB32, or Format_RGB32 for a picture without
    // transparency, as Qt's reader gives them. Null for any other picture and
    // for damaged bytes; callers then read them with Qt. Rows of up to
    // wholeInflateLimit() bytes (filter bytes included) are inflated in one
    // piece by libdeflate and held while they shrink; larger pictures are
    // decoded by libspng row by row.
    static QImage decodePngScaled(const QByteArray& png, const QSize& size);
    // The bytes of PNG rows decodePngScaled inflates in one piece (by
    // default 128 MiB: 5,790 × 5,790 RGBA pixels); values below 0 keep the
    // current one; process-wide.
    static void setWholeInflateLimit(qint64 bytes);
    static qint64 wholeInflateLimit();
};
