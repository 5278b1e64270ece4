#include "AiImageProcess.h"

#include "DorvikLog.h"
#include "PhotoHandle.h"
#include "PhotoSkeleton.h"
#include "RIVadirerFiles.h"
#include "imgloader.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>
#include <QUrl>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <exception>

namespace {

// Larger pictures than this are not converted.
constexpr int kMaxSide = 16384;

QByteArray latin1Of(const std::string& utf8)
{
    return QString::fromUtf8(utf8.data(), int(utf8.size())).toLatin1();
}

}  // namespace

AiImageProcess::AiImageProcess(QObject* parent) : QObject(parent) {}

cv::Mat AiImageProcess::QImage2Mat(const QImage& image)
{
    QImage source = image;
    const QImage::Format format = source.format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32
        && format != QImage::Format_ARGB32_Premultiplied)
        source = source.convertToFormat(QImage::Format_ARGB32);
    const size_t step = source.bytesPerLine() > 0 ? size_t(source.bytesPerLine()) : size_t(source.width()) * 4;
    const cv::Mat wrapped(source.height(), source.width(), CV_8UC4, const_cast<uchar*>(source.constBits()), step);
    return wrapped.clone();
}

QImage AiImageProcess::Mat2QImage(const cv::Mat& mat)
{
    cv::Mat work = mat.clone();
    if (work.depth() == CV_32F)
        work.convertTo(work, CV_8U, 255.0);
    cv::Mat bgra;
    cv::cvtColor(work, bgra, cv::COLOR_BGR2BGRA);
    QImage image(bgra.cols, bgra.rows, QImage::Format_ARGB32);
    const int bytes = qMin(image.bytesPerLine(), int(bgra.cols * bgra.elemSize()));
    for (int y = 0; y < bgra.rows; ++y)
        memcpy(image.scanLine(y), bgra.ptr(y), size_t(bytes));
    return image;
}

void AiImageProcess::slot_imageConverToSVG(QString imagePath, int type, qlonglong styleId)
{
    qCDebug(lcDorvik) << "====================添加AI素材到画布，素材路径为: " << imagePath;
    if (imagePath.startsWith(QLatin1String("file://")))
        imagePath = QUrl(imagePath).toLocalFile();
    bool ok = false;
    QByteArray svg;
    QString refusal;
    try {
        svg = convert(imagePath, type, &ok, &refusal);
    } catch (const cv::Exception& e) {
        qCWarning(lcDorvik) << "AI picture conversion failed:" << e.what();
        ok = false;
    } catch (const std::exception& e) {
        qCWarning(lcDorvik) << "AI picture conversion failed:" << e.what();
        ok = false;
    } catch (...) {
        qCWarning(lcDorvik) << "AI picture conversion failed";
        ok = false;
    }
    if (!ok)
        svg.clear();
    if (!ok && !refusal.isEmpty())
        emit sig_imageRefused(refusal);
    emit sig_imageToSVGResult(svg, ok, styleId);
}

QByteArray AiImageProcess::convert(const QString& path, int type, bool* ok, QString* refusal)
{
    *ok = false;
    if (type == 2) {
        // Its size is known before it is decoded.
        PictureReader file(path);
        const QSize size = file.size();
        QImage picture = size.width() > kMaxSide || size.height() > kMaxSide ? QImage() : file.read();
        if (picture.isNull()) {
            qCDebug(lcDorvik) << "load failed:" << path;
            if (file.refused())
                *refusal = ImgLoader::refusalText(file.refusal());
            return {};
        }
        cv::Mat mat = QImage2Mat(picture);
        const cv::Mat out = OCTTree::getAIPrintThenCutImage(mat);
        picture = Mat2QImage(out);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setSize(picture.size());
        generator.setViewBox(QRect(0, 0, picture.width(), picture.height()));
        QPainter painter;
        painter.begin(&generator);
        painter.drawImage(QPoint(0, 0), picture);
        painter.end();
        buffer.close();
        *ok = true;
        return bytes;
    }
    if (type != 0 && type != 1) {
        qCWarning(lcDorvik) << "AI picture conversion: unknown style type" << type;
        return {};
    }
    const cv::Mat mat = RIVadirer::Files::read(path);
    if (mat.empty() || mat.cols > kMaxSide || mat.rows > kMaxSide) {
        qCDebug(lcDorvik) << "图像加载失败，请检查文件路径";
        // Why the loader refused it (its headers, read again).
        const PictureReader check(path);
        if (mat.empty() && check.refused())
            *refusal = ImgLoader::refusalText(check.refusal());
        return {};
    }
    // The colour conversion takes three or four channels only: a grey or
    // two-channel picture is not converted.
    if (mat.channels() != 3 && mat.channels() != 4) {
        qCWarning(lcDorvik) << "AI picture conversion: unsupported channel count" << mat.channels();
        return {};
    }
    cv::Mat rgba;
    cv::cvtColor(mat, rgba, cv::COLOR_BGR2RGBA);
    if (type == 1) {
        *ok = true;
        return latin1Of(PhotoSkeleton::skeleton(rgba));
    }
    const std::vector<std::string> texts = OCTTree::getSingleLayerSvg(rgba, 200, false, 10, 1, 1);
    if (texts.size() != 2)
        return {};
    *ok = true;
    return latin1Of(texts.at(0));
}
