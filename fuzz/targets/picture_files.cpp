// Picture files as the program opens them: the image loader (from a file,
// by the suffix the first byte picks, from bytes, through a reader set up
// to a scaled size, and PNG bytes straight to a smaller size) with its size
// cap, then the tracers that make cut lines of
// a picture: the outline tracers of the photo library and the vertex
// detection of the retouch library.
//
// The cap is lowered to 2048 pixels per side and 4 megapixels, so that what
// passes traces quickly; no picture larger than the cap is ever decoded,
// and no drawing (SVG, SVGZ) is read as a picture. Under the sanitizers no
// allocation may exceed 64 MiB (the replay's ASAN_OPTIONS): nothing may be
// allocated for a size before the cap lets it through.

#include "FuzzSupport.h"

#include "PhotoHandle.h"
#include "RIVadirerAIProcess.h"
#include "imgloader.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <opencv2/core.hpp>

namespace {

const char* const kSuffixes[] = {"png", "jpg", "gif",  "bmp", "webp", "tif", "heic", "svg", "ico",
                                 "cur", "ani", "icns", "pcx", "rgb",  "pic", "xbm",  "tga", "svgz"};

// Content no raster reader reads: gzip'd bytes (SVGZ) and SVG drawings.
bool isDrawing(const QByteArray& bytes)
{
    return bytes.startsWith("\x1f\x8b") || bytes.left(4096).contains("<svg");
}

cv::Mat matOf(const QImage& image)
{
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    return cv::Mat(rgba.height(), rgba.width(), CV_8UC4, const_cast<uchar*>(rgba.constBits()),
                   size_t(rgba.bytesPerLine()))
        .clone();
}

void trace(const QImage& image)
{
    if (image.isNull())
        return;
    // Tracing is the slow part: small pictures only.
    const QImage small = image.width() > 96 || image.height() > 96 ? image.scaled(96, 96, Qt::KeepAspectRatio) : image;
    if (small.isNull())
        return;
    cv::Mat mat = matOf(small);
    (void)OCTTree::getImageSVG(mat, true);
    (void)OCTTree::getPrintThenCutSVG(mat);
    cv::Mat bgr;
    cv::Mat channels[4];
    cv::split(mat, channels);
    cv::merge(channels, 3, bgr);
    RIVadirer::AIProcess::Corners corners;
    RIVadirer::AIProcess::VertexDetect(bgr, corners);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    if (size > 512 * 1024)
        return 0;
    static const bool capped = (ImgLoader::setSizeCap(2048, 4LL * 1000 * 1000), true);
    (void)capped;
    fuzz::InputReader reader(data, size);
    const int suffix = reader.pick(int(sizeof kSuffixes / sizeof kSuffixes[0]));
    const QByteArray bytes = reader.rest();

    const QImage decoded = ImgLoader::decode(bytes);
    fuzz::check(decoded.isNull() || ImgLoader::fitsSizeCap(decoded.size()), "decoded above the size cap");
    fuzz::check(decoded.isNull() || !isDrawing(bytes), "a drawing decoded as a picture");
    // A reader that callers set up themselves, at a scaled size.
    {
        PictureReader picture(bytes);
        fuzz::check(picture.refused() || ImgLoader::fitsSizeCap(picture.size()), "a reader let through above the cap");
        if (!picture.refused())
            picture.reader().setScaledSize((picture.size() / 3).expandedTo(QSize(1, 1)));
        const QImage read = picture.read();
        fuzz::check(read.isNull() || !isDrawing(bytes), "a drawing read as a picture");
    }

    // PNG bytes decoded straight to a smaller size: the rows inflated in one
    // piece or, with an odd suffix byte, decoded row by row.
    static const qint64 wholeInflateLimit = ImgLoader::wholeInflateLimit();
    ImgLoader::setWholeInflateLimit((suffix & 1) ? 0 : wholeInflateLimit);
    const QSize smaller = decoded.isNull() ? QSize(1, 1) : (decoded.size() / 2).expandedTo(QSize(1, 1));
    const QImage shrunk = ImgLoader::decodePngScaled(bytes, smaller);
    fuzz::check(shrunk.isNull() || shrunk.size() == smaller, "decoded straight to another size");

    const QString path = QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
                             .filePath(QStringLiteral("dorvik-fuzz-picture.") + QLatin1String(kSuffixes[suffix]));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(bytes);
    }
    const QImage loaded = ImgLoader::load(path, (suffix & 1) ? 0 : 512);
    fuzz::check(loaded.isNull() || ImgLoader::fitsSizeCap(loaded.size()), "loaded above the size cap");
    fuzz::check(loaded.isNull() || !isDrawing(bytes), "a drawing loaded as a picture");
    trace(loaded.isNull() ? decoded : loaded);
    fuzz::settle();
    return 0;
}
