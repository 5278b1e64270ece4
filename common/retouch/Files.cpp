#include "RIVadirerFiles.h"

#include "PngWriter.h"
#include "imgloader.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

#include <opencv2/imgproc.hpp>

namespace RIVadirer {

namespace {

// A view of the picture's pixels (kept alive by the caller).
cv::Mat view(const QImage& image, int type)
{
    return cv::Mat(image.height(), image.width(), type, const_cast<uchar*>(image.constBits()),
                   size_t(image.bytesPerLine()));
}

bool greyFormat(const QImage& image)
{
    switch (image.format()) {
    case QImage::Format_Grayscale8:
    case QImage::Format_Grayscale16: return true;
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB: return image.isGrayscale() && !image.hasAlphaChannel();
    default: return false;
    }
}

bool deepFormat(const QImage& image)
{
    switch (image.format()) {
    case QImage::Format_Grayscale16:
    case QImage::Format_RGBX64:
    case QImage::Format_RGBA64:
    case QImage::Format_RGBA64_Premultiplied: return true;
    default: return false;
    }
}

cv::Mat unchanged(const QImage& image)
{
    cv::Mat out;
    if (greyFormat(image)) {
        const bool deep = image.format() == QImage::Format_Grayscale16;
        const QImage grey = image.convertToFormat(deep ? QImage::Format_Grayscale16 : QImage::Format_Grayscale8);
        view(grey, deep ? CV_16UC1 : CV_8UC1).copyTo(out);
    } else if (deepFormat(image)) {
        const bool alpha = image.hasAlphaChannel();
        const QImage rgba = image.convertToFormat(alpha ? QImage::Format_RGBA64 : QImage::Format_RGBX64);
        cv::cvtColor(view(rgba, CV_16UC4), out, alpha ? cv::COLOR_RGBA2BGRA : cv::COLOR_RGBA2BGR);
    } else if (image.hasAlphaChannel()) {
        // Little-endian ARGB32 is blue, green, red, alpha in memory.
        view(image.convertToFormat(QImage::Format_ARGB32), CV_8UC4).copyTo(out);
    } else {
        view(image.convertToFormat(QImage::Format_BGR888), CV_8UC3).copyTo(out);
    }
    return out;
}

cv::Mat fromReader(PictureReader& picture, int flags)
{
    // Like OpenCV's codecs: the orientation tag is followed unless the
    // picture is read unchanged.
    picture.reader().setAutoTransform(flags != Files::Unchanged);
    const QImage image = picture.read();
    if (image.isNull())
        return cv::Mat();
    if (flags == Files::Unchanged)
        return unchanged(image);
    cv::Mat colour;
    if (deepFormat(image)) {
        // 16-bit levels keep their high byte, as OpenCV's codecs keep it
        // (Qt's conversion rounds).
        cv::Mat eight;
        unchanged(image).convertTo(eight, CV_8U, 1.0 / 256.0, -0.499);
        if (eight.channels() == 1)
            cv::cvtColor(eight, colour, cv::COLOR_GRAY2BGR);
        else if (eight.channels() == 4)
            cv::cvtColor(eight, colour, cv::COLOR_BGRA2BGR);
        else
            colour = eight;
    } else {
        view(image.convertToFormat(QImage::Format_BGR888), CV_8UC3).copyTo(colour);
    }
    if (flags != Files::Grey)
        return colour;
    cv::Mat grey;
    cv::cvtColor(colour, grey, cv::COLOR_BGR2GRAY);
    return grey;
}

// The matrix as a picture Qt writes; null for a kind it cannot be.
QImage toImage(const cv::Mat& picture)
{
    // A copy of the rows as a picture of this format (rows keep their step).
    const auto copied = [](const cv::Mat& rows, QImage::Format format) {
        return QImage(rows.data, rows.cols, rows.rows, int(rows.step[0]), format).copy();
    };
    cv::Mat converted;
    switch (picture.type()) {
    case CV_8UC1: return copied(picture, QImage::Format_Grayscale8);
    case CV_8UC3: return copied(picture, QImage::Format_BGR888);
    case CV_8UC4: return copied(picture, QImage::Format_ARGB32);
    case CV_16UC1: return copied(picture, QImage::Format_Grayscale16);
    case CV_16UC3:
        cv::cvtColor(picture, converted, cv::COLOR_BGR2RGBA);
        return copied(converted, QImage::Format_RGBX64);
    case CV_16UC4:
        cv::cvtColor(picture, converted, cv::COLOR_BGRA2RGBA);
        return copied(converted, QImage::Format_RGBA64);
    default: return QImage();
    }
}

}  // namespace

cv::Mat Files::read(const QString& path, int flags)
{
    PictureReader picture(path);
    return fromReader(picture, flags);
}

cv::Mat Files::decode(const QByteArray& bytes, int flags)
{
    PictureReader picture(bytes);
    return fromReader(picture, flags);
}

bool Files::encode(const std::string& extension, const cv::Mat& picture, std::vector<uchar>& bytes)
{
    if (picture.empty() || picture.dims != 2)
        return false;
    QByteArray format = QByteArray::fromStdString(extension).toLower();
    if (format.startsWith('.'))
        format.remove(0, 1);
    if (format == "jpeg" || format == "jpe")
        format = "jpg";
    if (format == "tiff")
        format = "tif";
    if (format.isEmpty() || !QImageWriter::supportedImageFormats().contains(format))
        return false;
    const QImage image = toImage(picture);
    if (image.isNull())
        return false;
    QByteArray written;
    if (format == "png" && image.format() != QImage::Format_Grayscale8
        && image.format() != QImage::Format_Grayscale16) {
        written = Jxen::encodePng(image);
    } else {
        QBuffer buffer(&written);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, format);
        // OpenCV's quality for JPEG and WebP.
        if (format == "jpg" || format == "webp")
            writer.setQuality(95);
        if (!writer.write(image))
            return false;
    }
    if (written.isEmpty())
        return false;
    bytes.assign(written.cbegin(), written.cend());
    return true;
}

}  // namespace RIVadirer
