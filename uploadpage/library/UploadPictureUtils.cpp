// The picture utilities of the file choice page.

#include "UploadPageView.h"
#include "FileUtil.h"
#include "ImageProcess.h"
#include "PictureFit.h"
#include "RIVadirerFiles.h"
#include "imgloader.h"
#include "DorvikLog.h"

#include <QImage>
#include <QtDebug>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cstring>

cv::Mat UploadPageView::QImage2Mat(const QImage& image)
{
    // Rows are copied as 4 bytes per pixel: any other depth is converted first.
    const QImage source = image.convertToFormat(QImage::Format_ARGB32);
    if (source.isNull())
        return cv::Mat();
    cv::Mat mat(source.height(), source.width(), CV_8UC4);
    const size_t rowBytes = std::min<size_t>(size_t(source.bytesPerLine()), mat.step[0]);
    for (int y = 0; y < source.height(); ++y)
        std::memcpy(mat.ptr(y), source.constScanLine(y), rowBytes);
    cv::cvtColor(mat, mat, cv::COLOR_BGRA2BGR);
    return mat;
}

QImage UploadPageView::Mat2QImage(const cv::Mat& mat)
{
    if (mat.empty() || mat.channels() != 3 || (mat.depth() != CV_8U && mat.depth() != CV_32F))
        return QImage();
    cv::Mat copy = mat.clone();
    if (copy.depth() == CV_32F)
        copy.convertTo(copy, CV_8UC3, 255.0, 0.0);
    cv::Mat bgra;
    cv::cvtColor(copy, bgra, cv::COLOR_BGR2BGRA);
    QImage image(bgra.cols, bgra.rows, QImage::Format_ARGB32);
    const size_t rowBytes = std::min<size_t>(size_t(image.bytesPerLine()), bgra.step[0]);
    for (int y = 0; y < bgra.rows; ++y)
        std::memcpy(image.scanLine(y), bgra.ptr(y), rowBytes);
    return image;
}

cv::Mat UploadPageView::loadAndResizeImage(const QString& source, const QString& pngPath, int maxWidth, int maxHeight,
                                           QString* why)
{
    QString told;
    const QImage picture = picturefit::read(source, maxWidth, maxHeight, &told);
    cv::Mat mat;
    if (!picture.isNull()) {
        // Read back only what this call wrote: a file left from before is
        // never taken for the picture.
        if (FileUtil::saveImage(picture, pngPath, "PNG"))
            mat = RIVadirer::Files::read(pngPath);
        else
            told = ImageProcess::tr("cut_LoadingImgFailed");
    }
    if (mat.data == nullptr || mat.empty()) {
        qCDebug(lcDorvik) << "loadAndResizeImage"
                          << "Failed to load the image.";
        if (why)
            *why = told.isEmpty() ? ImgLoader::refusalText(ImgLoader::Refusal::Unreadable) : told;
        return cv::Mat();
    }
    if (why)
        why->clear();
    double scale = 1.0;
    if (mat.cols > maxWidth || mat.rows > maxHeight)
        scale = std::min(double(maxWidth) / mat.cols, double(maxHeight) / mat.rows);
    cv::Mat resized;
    cv::resize(mat, resized, cv::Size(), scale, scale, cv::INTER_LINEAR);
    return resized;
}
