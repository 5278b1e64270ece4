#include "ImageProcess.h"

#include "Common.h"
#include "FileUtil.h"
#include "JxAccountManager.h"
#include "JxConfigManager.h"
#include "JxHttp.h"
#include "PictureFit.h"
#include "PhotoHandle.h"
#include "RIVadirerAIProcess.h"
#include "RIVadirerFiles.h"
#include "WorkerThreadEnd.h"
#include "imgloader.h"
#include "DorvikLog.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QPainter>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <exception>

namespace {

const char kTaskIdQuery[] = "HTTP_REQUEST_IMAGE_AUTO_CUTOUT_TASKID_QUERY";
const char kDataQuery[] = "HTTP_REQUEST_IMAGE_AUTO_CUTOUT_DATA_QUERY";
const char kImageQuery[] = "HTTP_REQUEST_IMAGE_ID_QUERY";
const char kUploadRequest[] = "HTTP_REQUEST_IMAGE_UPLOAD";

// At most this much of a refused answer body goes to the log.
constexpr int kLoggedBodyBytes = 512;

QByteArray truncatedBody(const QByteArray& body)
{
    return body.size() <= kLoggedBodyBytes ? body : body.left(kLoggedBodyBytes) + "...";
}

QString textUpToNul(const QByteArray& bytes)
{
    const int nul = bytes.indexOf('\0');
    return QString::fromUtf8(nul < 0 ? bytes : bytes.left(nul));
}

// Any channel count and depth as 8-bit RGBA (red first in memory).
cv::Mat toRgba8(const cv::Mat& source)
{
    cv::Mat eight;
    switch (source.depth()) {
    case CV_8U: eight = source; break;
    case CV_8S: source.convertTo(eight, CV_8U, 1.0, 128.0); break;
    case CV_16U: source.convertTo(eight, CV_8U, 1.0 / 257.0); break;
    case CV_16S: source.convertTo(eight, CV_8U, 1.0 / 257.0, 128.0); break;
    case CV_32F:
    case CV_64F: source.convertTo(eight, CV_8U, 255.0); break;
    default: source.convertTo(eight, CV_8U); break;
    }
    cv::Mat rgba;
    switch (eight.channels()) {
    case 1: cv::cvtColor(eight, rgba, cv::COLOR_GRAY2RGBA); break;
    case 2: {
        std::vector<cv::Mat> planes;
        cv::split(eight, planes);
        cv::merge(std::vector<cv::Mat>{planes[0], planes[0], planes[0], planes[1]}, rgba);
        break;
    }
    case 3: cv::cvtColor(eight, rgba, cv::COLOR_BGR2RGBA); break;
    default: {
        cv::Mat four = eight;
        if (eight.channels() > 4) {
            std::vector<cv::Mat> planes;
            cv::split(eight, planes);
            planes.resize(4);
            cv::merge(planes, four);
        }
        cv::cvtColor(four, rgba, cv::COLOR_BGRA2RGBA);
        break;
    }
    }
    return rgba;
}

// An OpenCV picture encoded by the file's suffix and written as every file
// of the data folder is (FileUtil::writeToFile).
bool writeMat(const cv::Mat& mat, const QString& path)
{
    std::vector<uchar> bytes;
    try {
        if (!RIVadirer::Files::encode("." + QFileInfo(path).suffix().toStdString(), mat, bytes))
            return false;
    } catch (const cv::Exception& e) {
        qCWarning(lcDorvik) << "picture could not be encoded:" << e.what();
        return false;
    }
    return FileUtil::writeToFile(path, QByteArray(reinterpret_cast<const char*>(bytes.data()), int(bytes.size())));
}

bool saveImage(const QImage& image, const QString& path, const char* what)
{
    if (FileUtil::saveImage(image, path, "PNG"))
        return true;
    qCWarning(lcDorvik) << "save" << what << "failed!" << path;
    return false;
}

}  // namespace

ImageProcess::ImageProcess() : QObject(nullptr)
{
    auto* config = Jxen::JxConfigManager::instance();
    m_serviceBase =
        config->value(QStringLiteral("upload/segmentationHost"), QStringLiteral("https://segment.dorvik.example"))
            .toString();
    m_pollMs = config->value(QStringLiteral("upload/segmentationPollMs"), 500).toInt();
    m_deadlineMs = config->value(QStringLiteral("upload/segmentationDeadlineMs"), 30000).toInt();
}

ImageProcess::~ImageProcess() = default;

QThread* makeImageProcessThread(ImageProcess*& worker, QObject* threadParent, Jxen::WorkerThreads* record)
{
    worker = nullptr;
    auto* thread = new QThread(threadParent);
    // Its owner may be kept to the program's end: the end then lets it go.
    // From the end on no worker is made.
    const bool named =
        record ? record->add(thread) : Jxen::endWithProgram(thread, lcDorvik, "upload: a picture worker");
    if (!named) {
        delete thread;
        return nullptr;
    }
    worker = new ImageProcess();
    worker->moveToThread(thread);
    registerImageDataMetaTypes();
    QObject::connect(thread, &QThread::finished, worker, &QObject::deleteLater);
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    return thread;
}

// ---------------------------------------------------------------- loading

void ImageProcess::slot_loadLocalImage(const QString& path)
{
    const QString dir = UploadWorkDir::ensure();
    const QString basePath = dir + QLatin1Char('/') + QLatin1String(UploadWorkDir::BaseImage);
    const QString curPath = dir + QLatin1Char('/') + QLatin1String(UploadWorkDir::CurImage);

    ImgLoader::Refusal why = ImgLoader::Refusal::None;
    const QImage image = ImgLoader::load(path, 2000, &why);
    if (image.isNull()) {
        qCWarning(lcDorvik) << "picture could not be read" << QFileInfo(path).fileName();
        // The user is told why: a drawing or another file, past the size
        // cap, or damaged.
        emit sig_queryError(ImgLoader::refusalText(why));
        return;
    }
    if (!FileUtil::saveImage(image, basePath)) {
        qCWarning(lcDorvik) << "save baseImage failed!";
        emit sig_queryError(tr("cut_LoadingImgFailed"));
        return;
    }
    if (!FileUtil::saveImage(image, curPath)) {
        qCWarning(lcDorvik) << "save curImage failed!";
        emit sig_queryError(tr("cut_LoadingImgFailed"));
        return;
    }
    const QFileInfo info(path);
    IMAGE_DATA data;
    data.name = info.completeBaseName();
    data.fileType = info.suffix();
    data.baseImagePath = basePath;
    data.curImagePath = curPath;
    data.baseImage = image;
    data.curImage = image;
    data.svgPath = QString();
    data.isSvg = false;
    qCInfo(lcDorvik) << "picture loaded" << info.fileName() << image.width() << image.height();
    emit sig_imageConverResult(data);
}

void ImageProcess::slot_loadLocalSVG(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCWarning(lcDorvik) << "SVG file could not be opened" << QFileInfo(path).fileName();
        emit sig_queryError(tr("cut_LoadingImgFailed"));
        return;
    }
    const QFileInfo info(path);
    IMAGE_DATA data;
    data.svgData = file.readAll();
    data.name = info.completeBaseName();
    data.fileType = info.suffix();

    const QImage image = renderSvgImage(data.svgData);
    const QString curPath = UploadWorkDir::ensure() + QLatin1Char('/') + QLatin1String(UploadWorkDir::CurImage);
    if (!image.isNull())
        saveImage(image, curPath, "curImage");
    data.curImagePath = curPath;
    data.svgPath = path;
    data.isSvg = true;
    data.baseImage = image;
    data.curImage = image;
    qCInfo(lcDorvik) << "SVG loaded" << info.fileName() << image.width() << image.height();
    emit sig_imageConverResult(data);
}

// ------------------------------------------------------- matrix helpers

cv::Mat ImageProcess::QImage2Mat(const QImage& image)
{
    QImage source = image;
    if (source.format() != QImage::Format_RGB32 && source.format() != QImage::Format_ARGB32
        && source.format() != QImage::Format_ARGB32_Premultiplied)
        source = source.convertToFormat(QImage::Format_ARGB32);
    if (source.isNull())
        return cv::Mat();
    const cv::Mat view(source.height(), source.width(), CV_8UC4, const_cast<uchar*>(source.constBits()),
                       static_cast<size_t>(source.bytesPerLine()));
    return view.clone();
}

QImage ImageProcess::Mat2QImage(const cv::Mat& mat)
{
    if (mat.empty())
        return QImage();
    if (mat.depth() != CV_8U && mat.depth() != CV_32F)
        return QImage();  // its rows would be copied as bytes they are not
    cv::Mat copy = mat.clone();
    if (copy.depth() == CV_32F)
        copy.convertTo(copy, CV_8U, 255.0);
    cv::Mat bgra;
    switch (copy.channels()) {
    case 1: cv::cvtColor(copy, bgra, cv::COLOR_GRAY2BGRA); break;
    case 3: cv::cvtColor(copy, bgra, cv::COLOR_BGR2BGRA); break;
    case 4: bgra = copy; break;
    default: return QImage();
    }
    QImage image(bgra.cols, bgra.rows, QImage::Format_ARGB32);
    const size_t rowBytes = std::min<size_t>(static_cast<size_t>(image.bytesPerLine()), bgra.cols * bgra.elemSize());
    for (int y = 0; y < bgra.rows; ++y)
        memcpy(image.scanLine(y), bgra.ptr(y), rowBytes);
    return image;
}

namespace {

// Ends a sizing helper that failed: `why` gets what the user is told.
template <typename Result>
Result sizingFailed(QString* why, const QString& told)
{
    if (why)
        *why = told.isEmpty() ? ImageProcess::tr("cut_LoadingImgFailed") : told;
    return Result();
}

}  // namespace

cv::Mat ImageProcess::loadAndResizeImage(const QString& source, const QString& target, int maxWidth, int maxHeight,
                                         QString* why)
{
    UploadWorkDir::ensure();
    const QString file = UploadWorkDir::writable(target);
    if (file.isEmpty()) {
        qCWarning(lcDorvik) << "loadAndResizeImage: refused target outside the work folder"
                            << QFileInfo(target).fileName();
        return sizingFailed<cv::Mat>(why, QString());
    }
    QString told;
    QSize onFile;
    const QImage picture = picturefit::read(source, maxWidth, maxHeight, &told, &onFile);
    if (picture.isNull()) {
        qCDebug(lcDorvik) << "loadAndResizeImage: the picture could not be read";
        return sizingFailed<cv::Mat>(why, told);
    }
    cv::Mat mat;
    if (picture.size() == onFile) {
        mat = QImage2Mat(picture);
        if (!writeMat(mat, file)) {
            qCWarning(lcDorvik) << "loadAndResizeImage: writing failed" << QFileInfo(file).fileName();
            return sizingFailed<cv::Mat>(why, QString());
        }
    } else {
        qCInfo(lcDorvik) << "loadAndResizeImage: shrunk from" << onFile.width() << onFile.height();
        if (!FileUtil::saveImage(picture, file, "PNG")) {
            qCWarning(lcDorvik) << "loadAndResizeImage: writing failed" << QFileInfo(file).fileName();
            return sizingFailed<cv::Mat>(why, QString());
        }
        mat = RIVadirer::Files::read(file);
        if (mat.empty())
            return sizingFailed<cv::Mat>(why, QString());
    }
    if (why)
        why->clear();
    return mat;
}

IMAGE_DATA ImageProcess::loadAndResizeImage(const QString& source, int width, int height, QString* why)
{
    Q_UNUSED(width)
    Q_UNUSED(height)
    PictureReader reader(source);
    QImage picture = reader.read();
    if (picture.isNull()) {
        qCDebug(lcDorvik) << "loadAndResizeImage: the picture could not be read";
        return sizingFailed<IMAGE_DATA>(why, ImgLoader::refusalText(reader.refusal()));
    }
    // The picture's own word for its format where it carries one, else the
    // format its content has: a PNG keeps its transparency and every pixel.
    const QString entry = picture.text(QStringLiteral("format"));
    const QString format = entry.isEmpty() ? QString::fromLatin1(reader.format()) : entry;
    UploadWorkDir::ensure();
    const QString baseJpg = UploadWorkDir::file(QLatin1String(UploadWorkDir::BaseImageJpg));
    if (format != QLatin1String("png")) {
        for (const char* name : {UploadWorkDir::BaseImageJpg, UploadWorkDir::CurImageJpg}) {
            QImageWriter writer;
            writer.setQuality(10);
            if (!FileUtil::saveImage(picture, UploadWorkDir::file(QLatin1String(name)), writer)) {
                qCWarning(lcDorvik, "Failed to save compressed JPEG: %s", qPrintable(writer.errorString()));
                return sizingFailed<IMAGE_DATA>(why, QString());
            }
        }
        picture = PictureReader(baseJpg).read();
        if (picture.isNull())
            return sizingFailed<IMAGE_DATA>(why, QString());
    }
    IMAGE_DATA data;
    const QString basePath = UploadWorkDir::file(QLatin1String(UploadWorkDir::BaseImage));
    const QString curPath = UploadWorkDir::file(QLatin1String(UploadWorkDir::CurImage));
    if (!saveImage(picture, basePath, "baseImage") || !saveImage(picture, curPath, "curImage"))
        return sizingFailed<IMAGE_DATA>(why, QString());
    data.baseImagePath = basePath;
    data.curImagePath = curPath;
    data.baseImage = picture;
    data.curImage = picture;
    qCInfo(lcDorvik) << "loadAndResizeImage: re-encoded" << format << picture.format();
    if (why)
        why->clear();
    return data;
}

QImage ImageProcess::compressJpegToSize(const QString& source, const QString& output, const QString& probe, int limitKb)
{
    UploadWorkDir::ensure();
    const QString outFile = UploadWorkDir::writable(output);
    const QString probeFile = UploadWorkDir::writable(probe);
    if (outFile.isEmpty() || probeFile.isEmpty()) {
        qCWarning(lcDorvik) << "compressJpegToSize: refused target outside the work folder";
        return QImage();
    }
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcDorvik) << "Failed to open file.";
        return QImage();
    }
    PictureReader reader(source);
    QImage picture = reader.read();
    if (picture.isNull()) {
        qCWarning(lcDorvik, "Failed to read image: %s", qPrintable(ImgLoader::refusalText(reader.refusal())));
        return QImage();
    }
    const qint64 limit = qint64(limitKb) * 1024;
    if (file.size() <= limit) {
        if (!FileUtil::saveImage(picture, probeFile) || !FileUtil::saveImage(picture, outFile))
            return QImage();
        return picture;
    }
    qCInfo(lcDorvik) << "source size KB" << file.size() / 1024;
    if (file.size() >= 2 * limit)
        picture =
            picture.scaled(picture.width() / 2, picture.height() / 2, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    int quality = 100;
    for (;;) {
        QImageWriter writer;
        writer.setQuality(quality);
        if (!FileUtil::saveImage(picture, probeFile, writer)) {
            qCWarning(lcDorvik, "Failed to save compressed JPEG: %s", qPrintable(writer.errorString()));
            return QImage();
        }
        const qint64 size = QFileInfo(probeFile).size();
        qCInfo(lcDorvik) << "probe KB" << size / 1024 << "limit KB" << limitKb << "quality" << quality;
        if (size <= limit)
            break;
        if (quality > 1) {
            --quality;
            continue;
        }
        qCInfo(lcDorvik) << "Could not compress image to desired size.";
        if (picture.width() < 2 || picture.height() < 2)
            return QImage();  // nothing left to halve
        picture =
            picture.scaled(picture.width() / 2, picture.height() / 2, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        quality = 100;
    }
    qCInfo(lcDorvik) << "JPEG image compressed to size successfully.";
    QImageWriter out;
    out.setQuality(quality);
    if (!FileUtil::saveImage(picture, outFile, out)) {
        qCWarning(lcDorvik, "Failed to save compressed JPEG: %s", qPrintable(out.errorString()));
        return QImage();
    }
    const QImage result = PictureReader(probeFile).read();
    if (result.isNull())
        qCWarning(lcDorvik) << "Failed to read the compressed image.";
    return result;
}

QImage ImageProcess::compressPngToSize(const QString& source, const QString& output, int limitKb)
{
    UploadWorkDir::ensure();
    const QString outFile = UploadWorkDir::writable(output);
    if (outFile.isEmpty()) {
        qCWarning(lcDorvik) << "compressPngToSize: refused target outside the work folder";
        return QImage();
    }
    const QImage picture = PictureReader(source).read();
    if (picture.isNull()) {
        qCWarning(lcDorvik) << "Failed to load image.";
        return QImage();
    }
    const qint64 limit = qint64(limitKb) * 1024;
    for (int level = 9; level >= 0; --level) {
        QImageWriter writer;
        // Qt's PNG writer takes its compression from 0 to 100 and gives zlib
        // level × 9 / 91 of it (truncated): the least value of each level.
        writer.setCompression((level * 91 + 8) / 9);
        if (!FileUtil::saveImage(picture, outFile, writer)) {
            qCWarning(lcDorvik, "Failed to save compressed PNG: %s", qPrintable(writer.errorString()));
            return QImage();
        }
        const qint64 size = QFileInfo(outFile).size();
        qCInfo(lcDorvik) << "PNG KB" << size / 1024 << "limit KB" << limitKb << "level" << level;
        if (size <= limit) {
            qCInfo(lcDorvik) << "PNG image compressed to size successfully.";
            return PictureReader(outFile).read();
        }
    }
    qCInfo(lcDorvik) << "Could not compress image to desired size.";
    return QImage();
}

// ------------------------------------------------------------ conversion

void ImageProcess::stopConverSVG()
{
    // Announced conversions that have not begun yet will not begin either.
    const quint64 announced = m_converAnnounced.load();
    quint64 stopped = m_converStoppedUpTo.load();
    while (stopped < announced && !m_converStoppedUpTo.compare_exchange_weak(stopped, announced)) {
    }
    converActive = false;
}

quint64 ImageProcess::announceConversion()
{
    return ++m_converAnnounced;
}

bool ImageProcess::isStopConverSVG() const
{
    return converActive;
}

bool ImageProcess::conversionWanted() const
{
    if (m_stopLookObserver)
        m_stopLookObserver();
    return converActive && !QThread::currentThread()->isInterruptionRequested();
}

IMAGE_DATA ImageProcess::parseMatLayerData(const std::vector<std::string>& result)
{
    QStringList list;
    for (const std::string& text : result)
        list << QString::fromStdString(text);
    return parseMatLayerData(list);
}

IMAGE_DATA ImageProcess::parseMatLayerData(const QStringList& result)
{
    IMAGE_DATA layer;
    if (result.size() < 2)
        return layer;
    layer.svgPath = UploadWorkDir::ensure() + QLatin1Char('/') + QLatin1String(UploadWorkDir::CurSvg);
    layer.svgData = result.at(0).toUtf8();
    layer.colors = result.at(1).isEmpty() ? QStringLiteral("#000000") : result.at(1);
    layer.curImage = renderSvgImage(layer.svgData);
    return layer;
}

void ImageProcess::slot_imageConverToSVG(const QString& path, int count, bool onePass)
{
    // An announced conversion (the window's) stopped before it began does
    // not begin; direct calls are not announced and always begin.
    const bool announced = m_converBegun.load() < m_converAnnounced.load();
    const quint64 ticket = announced ? ++m_converBegun : 0;
    if (announced && ticket <= m_converStoppedUpTo.load())
        return;
    converActive = true;
    emit sig_conversionBegun(ticket);
    // Each stage (reading, counting the colours, tracing, drawing the traced
    // layer) is followed by a look at the stop, and the long ones look at it
    // within as well (photohandle::StopCheck): a conversion no longer wanted,
    // its owner or the program gone, ends there without an answer.
    const photohandle::StopCheck stop = [this] { return !conversionWanted(); };
    if (!conversionWanted())
        return;
    QList<IMAGE_DATA> list;

    cv::Mat picture;
    try {
        const cv::Mat raw = RIVadirer::Files::read(path);
        if (!raw.empty())
            picture = toRgba8(raw);
    } catch (const std::exception& e) {
        qCWarning(lcDorvik) << "conversion: picture could not be prepared:" << e.what();
    }
    if (picture.empty()) {
        qCWarning(lcDorvik) << "conversion: loading the picture failed, verify the file path"
                            << QFileInfo(path).fileName();
        emit sig_queryError(tr("Conversion failed"));
        return;
    }
    if (!conversionWanted())
        return;

    // Runs the tracer; false (after reporting) when it failed, false without
    // a word when it stopped.
    const auto trace = [&](auto&& call, std::vector<std::string>& result, const char* what) {
        try {
            result = call();
        } catch (const std::exception& e) {
            qCWarning(lcDorvik) << "==================" << what << "error" << e.what();
            result.clear();
        }
        if (result.size() != 2) {
            if (conversionWanted())
                emit sig_queryError(tr("Conversion failed"));
            return false;
        }
        return true;
    };

    if (count <= 0) {
        cv::Mat copy = picture.clone();
        std::vector<std::string> result;
        if (!trace([&] { return OCTTree::getSingleLayerSvg(copy, 128, false, 1, 1, 1); }, result, "getSingleLayerSvg"))
            return;
        if (!conversionWanted())
            return;
        const IMAGE_DATA layer = parseMatLayerData(result);
        if (!conversionWanted())
            return;
        list << layer;
        emit sig_imageConverResult(layer);
        emit sig_imageToSVGResult(list);
        return;
    }

    // The colour layers leave the picture's plain ground out (it is not
    // cut), and every conversion knows how many colours the picture holds.
    int held = 0;
    try {
        held = OCTTree::heldColourCount(picture, count, stop);
    } catch (const std::exception& e) {
        qCWarning(lcDorvik) << "conversion: the colours of the picture could not be counted:" << e.what();
    }
    if (!conversionWanted())
        return;
    // No more layers than the picture holds colours: a conversion of more
    // colours would repeat the one of all of them (a picture without plain
    // colours, a photo, gets every count asked for).
    const int last = held > 0 ? std::min(count, held) : count;
    const int first = onePass ? last : 1;
    for (int colours = first; colours <= last; ++colours) {
        if (!conversionWanted())
            return;
        cv::Mat work = picture.clone();
        std::vector<std::string> result;
        if (!trace([&] { return OCTTree::getSubjectSvg(work, colours, 1, 1, 1, stop); }, result, "getSvg"))
            return;
        if (!conversionWanted())
            return;
        IMAGE_DATA layer = parseMatLayerData(result);
        layer.heldColours = held;
        if (!conversionWanted())
            return;
        list << layer;
        emit sig_imageConverResult(layer);
    }
    if (conversionWanted())
        emit sig_imageToSVGResult(list);
}

// --------------------------------------------------------- click cut-out

QImage ImageProcess::subtractImage(const QImage& a, const QImage& b)
{
    QImage result = a.convertToFormat(QImage::Format_ARGB32);
    const QImage other = b.convertToFormat(QImage::Format_ARGB32);
    const int rows = std::min(result.height(), other.height());
    const int cols = std::min(result.width(), other.width());
    for (int y = 0; y < rows; ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        const auto* ref = reinterpret_cast<const QRgb*>(other.constScanLine(y));
        for (int x = 0; x < cols; ++x) {
            if (line[x] == ref[x])
                line[x] = 0;
        }
    }
    return result;
}

void ImageProcess::slot_imageMatting(const QPoint& point, IMAGE_DATA data)
{
    const QImage current = data.curImage.format() == QImage::Format_ARGB32
                               ? data.curImage
                               : data.curImage.convertToFormat(QImage::Format_ARGB32);
    const QImage base = data.baseImage;
    const QString dir = UploadWorkDir::ensure();

    if (current.isNull()) {
        qCInfo(lcDorvik) << "===============mat empty";
        emit sig_imageConverResult(data);
        return;
    }
    const cv::Mat source(current.height(), current.width(), CV_8UC4, const_cast<uchar*>(current.constBits()),
                         static_cast<size_t>(current.bytesPerLine()));
    cv::Mat result;
    try {
        RIVadirer::AIProcess::ImageMatting(source, result, cv::Point(point.x(), point.y()), 20, 20, false);
    } catch (const std::exception& e) {
        qCWarning(lcDorvik) << "click cut-out failed:" << e.what();
        emit sig_imageConverResult(data);
        return;
    }

    const QString curPath = dir + QLatin1Char('/') + QLatin1String(UploadWorkDir::CurImage);
    QImage reloaded;
    if (writeMat(result, curPath)) {
        reloaded = PictureReader(curPath).read().convertToFormat(QImage::Format_ARGB32);
        saveImage(reloaded, curPath, "curImage");
    } else {
        qCWarning(lcDorvik) << "save curImage failed!";
    }
    if (reloaded.isNull())
        reloaded = Mat2QImage(result);  // the file could not be written: use the result in memory

    const QImage removed = subtractImage(base, reloaded);
    saveImage(removed, dir + QLatin1Char('/') + QLatin1String(UploadWorkDir::SubImage), "subImage");

    const QImage edited = subtractImage(current, removed);
    if (!data.curImagePath.isEmpty())
        saveImage(edited, data.curImagePath, "cut-out picture");
    data.curImage = edited;
    emit sig_imageConverResult(data);
}

// --------------------------------------------------- background removal

void ImageProcess::initAutoCutHttp()
{
    if (autoCutHttp)
        return;
    autoCutHttp = new JxHttp(this, false);
    connect(autoCutHttp, &JxHttp::signalReceiveResults, this, &ImageProcess::onAutoCutReply);
    connect(autoCutHttp, &JxHttp::signalHttpError, this, &ImageProcess::onAutoCutError);
}

void ImageProcess::stopAutoCutTimers()
{
    if (autoCutTimer)
        autoCutTimer->stop();
    if (autoCutPollTimer)
        autoCutPollTimer->stop();
}

void ImageProcess::announceAutoCut()
{
    ++m_announced;
}

void ImageProcess::queryAutoCutOutKey(const QString& filePath)
{
    // An announced request (the page's) that was stopped before it began
    // does not begin: stopRequest gave its answer. Direct calls are not
    // announced and always begin.
    if (m_begun.load() < m_announced.load() && ++m_begun <= m_stoppedUpTo.load())
        return;
    // An answer of an earlier request still on its way must not be taken for
    // this one's: that client is dropped with its request.
    if (autoCutHttp && m_awaitingAnswer) {
        autoCutHttp->disconnect(this);
        autoCutHttp->deleteLater();
        autoCutHttp = nullptr;
    }
    initAutoCutHttp();
    stopAutoCutTimers();
    autoCutTimedOut = false;
    autoCutActive = true;
    autoCutStage = 0;
    QJsonObject fields;
    fields.insert(QStringLiteral("image_file"), filePath);
    fields.insert(QStringLiteral("sync"), QStringLiteral("0"));
    m_awaitingAnswer = true;
    autoCutHttp->postImage(QLatin1String(kTaskIdQuery),
                           m_serviceBase + QStringLiteral("/api/tasks/visual/segmentation"), fields);
}

void ImageProcess::queryAutoCutOutData(const QString& taskId)
{
    if (!autoCutActive) {
        stopAutoCutTimers();
        return;
    }
    autoCutStage = 1;
    if (!autoCutTimer) {
        autoCutTimer = new QTimer(this);
        autoCutTimer->setSingleShot(true);
        connect(autoCutTimer, &QTimer::timeout, this, &ImageProcess::onAutoCutDeadline);
    }
    if (!autoCutTimer->isActive()) {
        autoCutTimer->setInterval(m_deadlineMs.load());
        autoCutTimer->start();
    }
    if (autoCutTimedOut)
        return;
    initAutoCutHttp();
    m_awaitingAnswer = true;
    autoCutHttp->getImage(QLatin1String(kDataQuery),
                          m_serviceBase + QStringLiteral("/api/tasks/visual/segmentation/") + taskId);
}

void ImageProcess::queryAutoCutOutImage(const QString& imgUrl)
{
    if (!autoCutActive)
        return;
    autoCutStage = 2;
    const QUrl url(imgUrl);
    const QString scheme = url.scheme().toLower();
    if (imgUrl.isEmpty() || !url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        || url.host().isEmpty()) {
        qCWarning(lcDorvik) << "queryAutoCutOutImage: refused result address";
        finishAutoCut(tr("cut_NetworkAbnormality"));
        return;
    }
    initAutoCutHttp();
    m_awaitingAnswer = true;
    autoCutHttp->get(QLatin1String(kImageQuery), imgUrl);
}

void ImageProcess::scheduleStatusQuery(const QString& taskId)
{
    m_pendingTaskId = taskId;
    if (!autoCutPollTimer) {
        autoCutPollTimer = new QTimer(this);
        autoCutPollTimer->setSingleShot(true);
        connect(autoCutPollTimer, &QTimer::timeout, this, [this] { queryAutoCutOutData(m_pendingTaskId); });
    }
    autoCutPollTimer->start(std::max(0, m_pollMs.load()));
}

void ImageProcess::finishAutoCut(const QString& error)
{
    stopAutoCutTimers();
    const bool wasActive = autoCutActive.exchange(false);
    if (wasActive)
        emit sig_queryError(error);
}

void ImageProcess::onAutoCutDeadline()
{
    if (!autoCutActive)
        return;
    qCWarning(lcDorvik) << "downloading the cut-out result timed out";
    autoCutTimedOut = true;
    finishAutoCut(tr("cut_NetworkAbnormality"));
}

void ImageProcess::onAutoCutError(const QString& error)
{
    m_awaitingAnswer = false;
    if (!autoCutActive)
        return;
    static const char* const names[] = {"queryAutoCutOutKey", "queryAutoCutOutData", "queryAutoCutOutImage"};
    qCWarning(lcDorvik) << names[qBound(0, autoCutStage, 2)] << error;
    finishAutoCut(tr("cut_NetworkAbnormality"));
}

void ImageProcess::onAutoCutReply(const QString& requestId, const QByteArray& body)
{
    m_awaitingAnswer = false;
    if (!autoCutActive) {
        stopAutoCutTimers();
        return;
    }
    if (autoCutStage == 2) {
        const QString path = UploadWorkDir::ensure() + QLatin1Char('/') + QLatin1String(UploadWorkDir::CurImage);
        const QImage picture = ImgLoader::decode(body);
        if (picture.isNull()) {
            qCWarning(lcDorvik) << "queryAutoCutOutImage: the answer is not a picture" << body.size() << "bytes";
            finishAutoCut(tr("cut_NetworkAbnormality"));
            return;
        }
        saveImage(picture, path, "curImage");
        stopAutoCutTimers();
        if (autoCutActive.exchange(false))
            emit sig_updateImageData(picture, path);
        return;
    }

    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError || !doc.isObject()) {
        qCWarning(lcDorvik) << requestId << "answer is not a JSON object:" << parseError.errorString()
                            << truncatedBody(body);
        finishAutoCut(tr("cut_NetworkAbnormality"));
        return;
    }
    const QJsonObject root = doc.object();
    const QJsonObject data = root.value(QStringLiteral("data")).toObject();
    const QString taskId = data.value(QStringLiteral("task_id")).toString();
    if (autoCutStage == 0) {
        queryAutoCutOutData(taskId);
        return;
    }

    qCInfo(lcDorvik) << "segmentation status" << root.value(QStringLiteral("status")).toBool()
                     << root.value(QStringLiteral("message")).toString()
                     << QJsonDocument(data).toJson(QJsonDocument::Compact);
    const int state = data.value(QStringLiteral("state")).toString().toInt();
    const QString image = data.value(QStringLiteral("image")).toString();
    if (state == 1 || !image.isEmpty()) {
        if (autoCutTimer)
            autoCutTimer->stop();
        queryAutoCutOutImage(image);
        return;
    }
    const char* meaning = nullptr;
    switch (state) {
    case -8: meaning = "the service's processing limit of 30 seconds was exceeded"; break;
    case -7: meaning = "the picture file is invalid"; break;
    case -5: meaning = "the picture is larger than the service's maximum of 15 MB"; break;
    case -3: meaning = "the service failed to fetch the source picture"; break;
    case -2: meaning = "the service failed to store the result picture"; break;
    case -1: meaning = "the task failed"; break;
    default: break;
    }
    if (meaning) {
        qCWarning(lcDorvik) << "segmentation failed:" << state << meaning;
        finishAutoCut(QString());
        return;
    }
    scheduleStatusQuery(taskId);
}

void ImageProcess::stopRequest()
{
    // Only a running request is answered: one that already ended has sent
    // its one answer.
    // A request announced but not begun yet is stopped too: it will not
    // begin, and this is its one answer.
    const quint64 announced = m_announced.load();
    quint64 stopped = m_stoppedUpTo.load();
    while (stopped < announced && !m_stoppedUpTo.compare_exchange_weak(stopped, announced)) {
    }
    const bool notBegun = announced > m_begun.load();
    if (autoCutActive.exchange(false) || notBegun)
        emit sig_queryError(QString());
}

// ----------------------------------------------------------- cloud upload

void ImageProcess::slot_uploadSVG(const QString& name, const QString& filePath)
{
    auto* http = new JxHttp(this, true);
    http->setLoginToken(Jxen::JxAccountManager::Instance()->getAccountToken());
    const QString url = Common::Instance()->getHost() + QStringLiteral("/user/image/upload?userUploadType=6&name=")
                        + QString::fromLatin1(QUrl::toPercentEncoding(name));
    connect(http, &JxHttp::signalReceiveResults, this, [this, http](const QString& requestId, const QByteArray& body) {
        http->deleteLater();
        QJsonParseError parseError;
        const QJsonDocument doc = QJsonDocument::fromJson(body, &parseError);
        if (parseError.error != QJsonParseError::NoError || !doc.isObject()) {
            qCWarning(lcDorvik) << requestId << "answer is not a JSON object:" << parseError.errorString()
                                << truncatedBody(body);
            emit sig_queryError(tr("cut_NetworkAbnormality"));
            return;
        }
        const QJsonObject root = doc.object();
        const QJsonValue okValue = root.value(QStringLiteral("ok"));
        const bool ok = okValue.isBool() && okValue.toBool();
        const QJsonObject data = root.value(QStringLiteral("data")).toObject();
        emit sig_uploadSvgDataSuccess(ok, data.value(QStringLiteral("id")).toString(),
                                      data.value(QStringLiteral("fileUrl")).toString(),
                                      data.value(QStringLiteral("imageFileKey")).toString(), textUpToNul(body));
        if (!ok)
            qCWarning(lcDorvik) << "upload refused:" << truncatedBody(body);
        qCInfo(lcDorvik) << "upload answered" << ok << root.value(QStringLiteral("msg")).toString();
    });
    connect(http, &JxHttp::signalHttpError, this, [this, http](const QString& error) {
        http->deleteLater();
        emit sig_queryError(tr("cut_NetworkAbnormality"));
        qCWarning(lcDorvik) << "upload failed:" << error;
    });
    http->uploadFile(QLatin1String(kUploadRequest), url, filePath);
}
