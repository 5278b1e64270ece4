// Avatar picture preparation: the chosen picture is handed to the crop page
// as it is when its longest side is at most 4096 px, otherwise decoded at
// the reduced size on the global thread pool and written to
// <appdata>/avatar/crop_source.jpg or .png.
#include "JxSetting.h"

#include "FileUtil.h"
#include "DorvikLog.h"
#include "imgloader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageWriter>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QUrl>
#include <QtConcurrent>

namespace {
constexpr int kLongestSide = 4096;
constexpr qint64 kLargestDecodedBytes = 134217728;
}  // namespace

void JxSetting::getAvatarUrl()
{
    QString path;
    if (avatarFilePicker) {
        path = avatarFilePicker();
    } else {
        path =
            QFileDialog::getOpenFileName(nullptr, QCoreApplication::translate("JxSetting", "cut_chooseimage"),
                                         QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
                                         QCoreApplication::translate("JxSetting", "Images (*.png *.jpeg *.jpg *.jpe)"));
    }
    if (path.isEmpty()) {
        emit startCropAvatar(QString());
        return;
    }
    prepareAvatarSourceIfNeededAsync(path);
}

void JxSetting::prepareAvatarSourceIfNeededAsync(const QString& path)
{
    if (path.isEmpty()) {
        emit startCropAvatar(QString());
        return;
    }
    if (avatarWatcher->isRunning()) {
        qCWarning(lcDorvik) << "avatar prepare task is already running";
        return;
    }
    emit compressImage(false);
    const QString copy = path;
    auto refusal = std::make_shared<QString>();
    m_avatarRefusal = refusal;
    avatarWatcher->setFuture(QtConcurrent::run([copy, refusal] { return prepareAvatarSource(copy, refusal.get()); }));
}

QString JxSetting::prepareAvatarSource(const QString& path, QString* refusal)
{
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile()) {
        qCWarning(lcDorvik) << "avatar source file not found:" << path;
        return QString();
    }
    // The format is told by the content and the size checked against the
    // picture cap before any reader runs.
    PictureReader picture(path);
    QImageReader& reader = picture.reader();
    reader.setAutoTransform(true);
    const QString format = QString::fromLatin1(picture.format()).toLower();
    const QSize source = reader.size();
    if (picture.refused() || !source.isValid()) {
        qCWarning(lcDorvik) << "failed to get avatar source size:" << path << "error =" << reader.errorString();
        if (refusal)
            *refusal = ImgLoader::refusalText(picture.refused() ? picture.refusal() : ImgLoader::Refusal::Unreadable);
        return QString();
    }
    QSize target = source;
    const int longer = qMax(source.width(), source.height());
    if (longer > kLongestSide) {
        if (source.width() >= source.height())
            target = QSize(kLongestSide, static_cast<int>(qint64(kLongestSide) * source.height() / source.width()));
        else
            target = QSize(static_cast<int>(qint64(kLongestSide) * source.width() / source.height()), kLongestSide);
    }
    if (target.width() <= 0 || target.height() <= 0) {
        qCWarning(lcDorvik) << "invalid target size for avatar:" << path << "sourceSize =" << source;
        return QString();
    }
    if (target == source)
        return path;
    reader.setScaledSize(target);
    const QImage image = picture.read();
    if (image.isNull()) {
        qCWarning(lcDorvik) << "failed to read avatar source:" << path;
        qCWarning(lcDorvik) << "error =" << reader.error();
        qCWarning(lcDorvik) << "errorString =" << reader.errorString();
        qCWarning(lcDorvik) << "sourceSize =" << source;
        qCWarning(lcDorvik) << "targetSize =" << target;
        qCWarning(lcDorvik) << "format =" << format;
        if (refusal)
            *refusal = ImgLoader::refusalText(ImgLoader::Refusal::Unreadable);
        return QString();
    }
    if (image.sizeInBytes() > kLargestDecodedBytes) {
        qCWarning(lcDorvik) << "decoded avatar still too large:" << image.size() << "bytes =" << image.sizeInBytes();
        return QString();
    }
    const QString folder = FileUtil::getAppdataDir() + QDir::separator() + QStringLiteral("avatar");
    const bool jpeg = format == QLatin1String("jpg") || format == QLatin1String("jpeg");
    const QString file =
        folder + QDir::separator() + (jpeg ? QStringLiteral("crop_source.jpg") : QStringLiteral("crop_source.png"));
    QImageWriter writer;
    writer.setFormat(jpeg ? "jpg" : "png");
    writer.setOptimizedWrite(true);
    if (jpeg)
        writer.setQuality(95);
    if (!FileUtil::saveImage(image, file, writer)) {
        qCWarning(lcDorvik) << "failed to write avatar crop source:" << file;
        return QString();
    }
    return file;
}

void JxSetting::onAvatarPrepared()
{
    emit compressImage(true);
    const QString result = avatarWatcher->result();
    const QString refusal = m_avatarRefusal ? *m_avatarRefusal : QString();
    m_avatarRefusal.reset();
    if (!result.isEmpty())
        emit startCropAvatar(QUrl::fromLocalFile(result).toString());
    else if (!refusal.isEmpty())
        emit avatarRefused(refusal);
}
