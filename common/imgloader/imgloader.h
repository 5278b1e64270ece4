#pragma once
// Loading picture files into QImages, shrunk while they are decoded.
//
// Only raster pictures are read, each by the reader of its format alone,
// the format taken from the content (a PNG named .jpg loads; a drawing such
// as SVG or SVGZ content, under whatever name, is not read at all, nor
// inflated): PNG, JPEG, GIF, BMP, TIFF, WebP, TGA, PCX, SGI, PIC, ICO, CUR,
// ANI, ICNS, PBM, PGM, PPM, XPM, XBM, HEIF and AVIF. A file is read only
// when its suffix, compared in lower case, names one of them; "heic" files
// load at full size, "gif" files as their first decodable frame at full
// size. With a size limit above 0 the longer side comes out at most the
// limit, scaled by the reader while decoding (of an icon or cursor file the
// picture read, once read).
//
// Before any reader runs, the size its decoder will allocate is checked
// against a cap (by default 20000 pixels per side and 200 megapixels):
// larger pictures give a null image, since HEIC and GIF files and formats
// that cannot scale while decoding are held at full size in memory. That
// size is read from the file's headers where the reader declares none, 0 ×
// 0 or a smaller one: a GIF's logical screen, which Qt's decoder allocates
// for every frame (a side of 0 taken from the first frame, as the decoder
// takes it); the header's size of a TGA, PCX, SGI, PIC or XBM file; the
// largest picture an ICO, CUR, ANI or ICNS file holds (a PNG inside
// decoded at its own size); the largest extent a HEIF or AVIF file's items
// declare. A picture whose size cannot be known before decoding, or is 0,
// gives a null image too.
//
// No instances; any thread may call, several at once. Failures give a null
// image, and the reason when asked for (`why`); only a failed decode and a
// refused picture are logged (debug). Every reading of a picture from
// outside (a file the user chose or dropped, bytes from a server, a picture
// inside a file) goes through here: the loader's calls, or PictureReader
// where the caller sets Qt's reader up itself.

#include <QImage>
#include <QImageReader>
#include <QString>

#include <memory>

class QIODevice;

class ImgLoader {
public:
    ImgLoader() = delete;

    // Why a picture was not read.
    enum class Refusal {
        None,         // it was read
        NotAPicture,  // no raster picture the loader reads (a drawing such as SVG or SVGZ, text, another file)
        TooLarge,     // larger than the size cap
        Unreadable,   // it cannot be opened, its size is 0 or not known before decoding, or it does not decode
    };

    static QImage load(const QString& path, int sizeLimit, Refusal* why = nullptr);
    // The first frame of the file that decodes, as a deep copy; null when
    // none does.
    static QImage loadGif(const QString& path, Refusal* why = nullptr);

    // The size cap on declared picture sizes (values below 1 keep the
    // current one); process-wide.
    static void setSizeCap(int maxSide, qint64 maxPixels);
    static int maxSide();
    static qint64 maxPixels();

    // The size the decoder of the picture on the device (open, random
    // access, the picture at its start) will allocate (see above); invalid
    // when it cannot be known before decoding or the bytes are no picture
    // the loader reads. The device's position is kept.
    static QSize allocationSize(QIODevice& device);
    // The raster format of the encoded picture as the loader tells it by
    // its content (Qt's name of it: "png", "jpeg", "ico", ...); empty for
    // any other bytes, drawings included. A reader made with it reads them
    // without asking every image plugin whether it does.
    static QByteArray formatOf(const QByteArray& encoded);
    // True when the size is within the cap (an invalid size, not known
    // before decoding, and one with a side of 0 are not).
    static bool fitsSizeCap(const QSize& size);
    // Encoded picture bytes of any format the loader reads (or of the given
    // format alone, "jpg" and "jpeg" alike), at full size; null when they do
    // not decode or are larger than the cap.
    static QImage decode(const QByteArray& encoded, const char* format = nullptr, Refusal* why = nullptr);

    // What the user is told of a picture refused for `why`, in the
    // program's language (the cap's figures in the language's digits);
    // empty for Refusal::None.
    static QString refusalText(Refusal why);
    // What the user is told once when pictures inside a file that opened
    // (a design, a project) were refused.
    static QString refusedInFileText();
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

// Counts the pictures refused on this thread while it lives (by the
// loader's calls and PictureReader: not a picture, past the cap, of no
// size, not decoding; empty bytes are no picture and not counted), so that
// a caller reading a whole file (a design, a project) can tell the user
// once (ImgLoader::refusedInFileText) that pictures inside it were left
// out. Tallies nest; each counts what is refused while it lives.
class PictureRefusalTally {
public:
    PictureRefusalTally();
    ~PictureRefusalTally();
    PictureRefusalTally(const PictureRefusalTally&) = delete;
    PictureRefusalTally& operator=(const PictureRefusalTally&) = delete;

    int count() const { return m_count; }
    // Counts a refusal in every tally of this thread.
    static void note();

private:
    PictureRefusalTally* m_outer;
    int m_count = 0;
};

// A picture from a file or from encoded bytes, read by Qt's reader of its
// format alone as the loader tells it by its content, after the size its
// decoder allocates was checked against the cap: for callers that set the
// reader up themselves (a scaled size, the orientation tag followed). A
// refused picture is not given to the reader at all. One thread at a time.
class PictureReader {
public:
    // The file at the path, whatever its name.
    explicit PictureReader(const QString& path);
    // The bytes (of the given format alone, "jpg" and "jpeg" alike, when
    // one is given).
    explicit PictureReader(const QByteArray& encoded, const QByteArray& only = QByteArray());
    ~PictureReader();
    PictureReader(const PictureReader&) = delete;
    PictureReader& operator=(const PictureReader&) = delete;

    // Why the picture is not read (None while it may be); Unreadable too
    // after read() failed.
    ImgLoader::Refusal refusal() const { return m_refusal; }
    bool refused() const { return m_refusal != ImgLoader::Refusal::None; }
    // The size the decoder allocates; invalid when refused.
    QSize size() const { return m_size; }
    // Qt's name of the format; empty when refused.
    QByteArray format() const { return m_format; }
    // Qt's reader of the picture, for its settings; it reads nothing of a
    // refused picture.
    QImageReader& reader() { return m_reader; }
    // The picture as the reader's settings give it; null when refused or
    // when it does not decode.
    QImage read();

private:
    void check(const QByteArray& only, const QString& what);

    std::unique_ptr<QIODevice> m_device;
    QImageReader m_reader;
    ImgLoader::Refusal m_refusal = ImgLoader::Refusal::Unreadable;
    QSize m_size;
    QByteArray m_format;
};
