// The feedback dialog ("qrc:/ui/qml/FeedBack/FeedbackDialog.qml", bridge
// "feedbackBridge"), its pictures prepared on the thread pool, the picture
// upload and the report.

#include "JxUserInfoViewMgr.h"
#include "FileUtil.h"

#include "Common.h"
#include "JxAccountManager.h"
#include "JxHttp.h"
#include "JxPath.h"
#include "JxQuickWidget.h"
#include "JxWindowHost.h"
#include "jxmainwindow.h"
#include "DorvikLog.h"
#include "imgloader.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRandomGenerator>
#include <QThreadPool>
#include <QUrl>
#include <QUrlQuery>

#include <cmath>

namespace {

JxWindowHost* host()
{
    return JxWindowHost::instance();
}

QSize scaledBy(const QSize& size, double factor)
{
    return QSize(qMax(1, int(size.width() * factor)), qMax(1, int(size.height() * factor)));
}

}  // namespace

JxUserInfoViewMgr::FeedbackFunction JxUserInfoViewMgr::feedbackFunctionFromInt(int functionType) const
{
    if (functionType == 2)
        return FeedbackAiPicture;
    if (functionType == 3)
        return FeedbackPlain;
    return FeedbackCutting;
}

QVariantList JxUserInfoViewMgr::defaultFeedbackTagOptions(FeedbackFunction function) const
{
    if (function != FeedbackCutting)
        return {};
    static const QList<QPair<int, const char*>> tags{
        {1, QT_TRANSLATE_NOOP("I18n", "cut_cutMisaligned")},   {2, QT_TRANSLATE_NOOP("I18n", "cut_cutNotThrough")},
        {3, QT_TRANSLATE_NOOP("I18n", "cut_cutOverThrough")},  {4, QT_TRANSLATE_NOOP("I18n", "cut_MaterialTorn")},
        {5, QT_TRANSLATE_NOOP("I18n", "cut_DetailLoss")},      {6, QT_TRANSLATE_NOOP("I18n", "cut_printScalingIssus")},
        {7, QT_TRANSLATE_NOOP("I18n", "cut_printLocNotFull")}, {0, QT_TRANSLATE_NOOP("I18n", "cut_others1")}};
    QVariantList options;
    for (const auto& tag : tags)
        options << QVariantMap{{QStringLiteral("id"), tag.first},
                               {QStringLiteral("labelKey"), QString::fromLatin1(tag.second)}};
    return options;
}

void JxUserInfoViewMgr::showFeedBackView(FeedbackFunction function, const QVariantList& tagOptions)
{
    JxMainWindow* window = host()->mainWindow();
    if (!window)
        return;
    if (!m_feedbackDialog) {
        auto* dialog = new JxQuickWidget(window, true, true);
        m_feedbackDialog = dialog;
        dialog->engine()->rootContext()->setContextProperty(QStringLiteral("feedbackBridge"), this);
        dialog->setSource(QUrl(QStringLiteral("qrc:/ui/qml/FeedBack/FeedbackDialog.qml")));
        if (QQuickItem* root = dialog->rootObject())
            connect(root, SIGNAL(closeClicked()), dialog, SLOT(deleteLater()));
        connect(dialog, &QObject::destroyed, this, [this] { m_feedbackDialog.clear(); });
    }
    if (QQuickItem* root = m_feedbackDialog->rootObject())
        applyFeedbackDialogProperties(root, function, tagOptions);
    m_feedbackDialog->setGeometry(0, 0, window->width(), window->height());
    m_feedbackDialog->show();
    m_feedbackDialog->raise();
}

JxQuickWidget* JxUserInfoViewMgr::feedbackDialog() const
{
    return m_feedbackDialog.data();
}

void JxUserInfoViewMgr::applyFeedbackDialogProperties(QObject* root, FeedbackFunction function,
                                                      const QVariantList& tagOptions) const
{
    if (!root)
        return;
    root->setProperty("i18n", Common::Instance()->getI18nName());
    root->setProperty("feedbackFunction", int(function));
    root->setProperty("tagOptions", tagOptions.isEmpty() ? defaultFeedbackTagOptions(function) : tagOptions);
    QMetaObject::invokeMethod(root, "resetDialog");
}

// --- pictures ---

void JxUserInfoViewMgr::chooseImages(int remainCount)
{
    if (remainCount < 1)
        return;
    const QStringList paths = imageFilePicker
                                  ? imageFilePicker()
                                  : QFileDialog::getOpenFileNames(nullptr, tr("cut_chooseimage"), QString(),
                                                                  tr("Images (*.png *.jpg *.jpeg *.bmp *.webp)"));
    if (paths.isEmpty())
        return;
    emit feedbackShowLoading();
    // The task holds no pointer it dereferences: it prepares the files with
    // the static preparation, stops when the manager is gone, and hands the
    // result to the GUI thread, where the guarded pointer is looked at.
    QPointer<JxUserInfoViewMgr> self(this);
    const std::shared_ptr<std::atomic<bool>> alive = m_alive;
    QThreadPool::globalInstance()->start([self, alive, paths, remainCount] {
        QStringList prepared;
        bool failed = false;
        QString refusal;  // of the first picture the loader refused
        for (const QString& path : paths) {
            if (!*alive)
                return;
            QString why;
            const QString out = prepareFeedbackImage(path, &why);
            if (out.isEmpty()) {
                failed = true;
                if (refusal.isEmpty())
                    refusal = why;
                continue;
            }
            prepared << out;
            if (prepared.size() >= remainCount)
                break;
        }
        QVariantList items;
        for (const QString& path : prepared)
            items << QVariantMap{{QStringLiteral("path"), path},
                                 {QStringLiteral("url"), QUrl::fromLocalFile(path).toString()}};
        QCoreApplication* app = QCoreApplication::instance();
        if (!app || !*alive)
            return;
        QMetaObject::invokeMethod(
            app,
            [self, failed, refusal, items] {
                if (!self)
                    return;
                if (failed && !refusal.isEmpty())
                    emit self->feedbackImageRefused(refusal);
                if (failed)
                    emit self->feedbackImageCompressFailed();
                if (!items.isEmpty())
                    emit self->imagesSelected(items);
            },
            Qt::QueuedConnection);
    });
}

QSize JxUserInfoViewMgr::feedbackDecodeSize(const QSize& source)
{
    const qint64 pixels = qint64(source.width()) * source.height();
    if (pixels <= kDecodeCapPixels)
        return source;
    return scaledBy(source, std::sqrt(double(kDecodeCapPixels) / double(pixels)));
}

QSize JxUserInfoViewMgr::feedbackScaledSize(const QSize& decoded)
{
    const qint64 pixels = qint64(decoded.width()) * decoded.height();
    if (pixels <= kScaleCapPixels)
        return decoded;
    return scaledBy(decoded, std::sqrt(double(kScaleCapPixels) / double(pixels)));
}

QString JxUserInfoViewMgr::compressFeedbackImage(const QString& filePath) const
{
    return prepareFeedbackImage(filePath);
}

QString JxUserInfoViewMgr::prepareFeedbackImage(const QString& filePath, QString* refusal)
{
    // The format is told by the content and the size checked against the
    // picture cap before any reader runs.
    PictureReader picture(filePath);
    QImageReader& reader = picture.reader();
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (!picture.refused() && size.width() >= 0 && size.height() >= 0) {
        qCDebug(lcDorvik) << "origin image size:" << size << "pixels:" << qint64(size.width()) * size.height();
        const QSize decode = feedbackDecodeSize(size);
        if (decode != size)
            reader.setScaledSize(decode);
    }
    QImage image = picture.read();
    if (image.isNull()) {
        qCWarning(lcDorvik) << "read image failed:" << filePath << reader.errorString();
        if (refusal)
            *refusal = ImgLoader::refusalText(picture.refusal());
        return QString();
    }
    const QSize scaled = feedbackScaledSize(image.size());
    if (scaled != image.size()) {
        image = image.scaled(scaled, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        qCDebug(lcDorvik) << "final image:" << image.size() << double(image.sizeInBytes()) / 1024 / 1024 << "MB";
        if (image.isNull()) {
            qCWarning(lcDorvik) << "read image failed:" << filePath << reader.errorString();
            return QString();
        }
    }
    const QString folder = Jxen::JxPath::getAppCachePath() + QStringLiteral("/feedback");
    if (!FileUtil::createDir(folder)) {
        qCWarning(lcDorvik) << "create cache dir failed";
        return QString();
    }
    const QString output = QStringLiteral("%1/%2_%3.jpg")
                               .arg(folder)
                               .arg(QDateTime::currentMSecsSinceEpoch())
                               .arg(QRandomGenerator::global()->generate());
    QImage work = image;
    for (int attempt = 0; attempt < 8; ++attempt) {
        QByteArray best;
        int low = 20;
        int high = 100;
        while (low <= high) {
            const int quality = (low + high) / 2;
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            if (!work.save(&buffer, "jpg", quality))
                break;
            if (bytes.size() > kMaxFeedbackBytes) {
                high = quality - 1;
            } else {
                best = bytes;
                low = quality + 1;
            }
        }
        if (!best.isEmpty()) {
            QFile file(output);
            if (!FileUtil::openPrivate(file, QIODevice::WriteOnly)) {
                qCWarning(lcDorvik) << "compress feedback image failed: open output failed" << output
                                    << file.errorString();
                return QString();
            }
            if (file.write(best) < best.size()) {
                qCWarning(lcDorvik) << "compress feedback image failed: write output failed" << output
                                    << file.errorString();
                file.close();
                file.remove();
                return QString();
            }
            qCDebug(lcDorvik) << "compress success:" << output << "size:" << double(best.size()) / 1024 / 1024;
            return output;
        }
        const QSize smaller(qMax(1, work.width() * 7 / 10), qMax(1, work.height() * 7 / 10));
        qCDebug(lcDorvik) << "downscale image:" << work.size() << "->" << smaller;
        work = work.scaled(smaller, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    qCWarning(lcDorvik) << "compress failed:" << filePath;
    return QString();
}

// --- upload and report ---

void JxUserInfoViewMgr::uploadFeedbackImages(QStringList paths, const QString& contact, const QString& content,
                                             QList<int> types, int function)
{
    const FeedbackFunction normalised = feedbackFunctionFromInt(function);
    QUrl url(Common::Instance()->getHost() + QStringLiteral("/feedback/image/upload"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("userUploadType"), QStringLiteral("3"));
    url.setQuery(query);
    auto* http = new JxHttp(this, true);
    connect(http, &JxHttp::signalReceiveResults, this,
            [this, http, contact, content, types, normalised](const QString&, const QByteArray& reply) {
                uploadFeedbackImagesResult(reply, contact, content, types, normalised);
                http->deleteLater();
            });
    connect(http, &JxHttp::signalHttpError, this, [this, http](const QString& text) {
        qCWarning(lcDorvik) << "/feedback/image/upload:" << text;
        emit feedbackNetworkError();
        http->deleteLater();
    });
    http->setLoginToken(Jxen::JxAccountManager::Instance()->getAccountToken());
    http->uploadMultiFiles(QStringLiteral("HTTP_REQUEST_FEEDBACK_IMAGE_UPLOAD"), url.toString(), paths);
}

void JxUserInfoViewMgr::uploadFeedbackImagesResult(const QByteArray& reply, const QString& contact,
                                                   const QString& content, QList<int> types, FeedbackFunction function)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(reply, &error);
    if (error.error != QJsonParseError::NoError) {
        emit feedbackResult(false);
        qCWarning(lcDorvik) << "uploadFeedbackImagesResult parse json failed:" << error.errorString();
        return;
    }
    if (!document.isObject()) {
        emit feedbackResult(false);
        qCWarning(lcDorvik) << "uploadFeedbackImagesResult: response is not object";
        return;
    }
    const QJsonObject object = document.object();
    if (!object.value(QStringLiteral("ok")).toBool(false)) {
        emit feedbackResult(false);
        qCWarning(lcDorvik) << "uploadFeedbackImagesResult failed, response:" << reply;
        return;
    }
    QStringList keys;
    for (const QJsonValue& value : object.value(QStringLiteral("data")).toArray()) {
        const QString key = value.toObject().value(QStringLiteral("fileKey")).toString();
        if (!key.isEmpty())
            keys << key;
    }
    submitFeedbackContent(keys, contact, content, types, int(function));
}

void JxUserInfoViewMgr::submitFeedbackContent(QStringList fileKeys, const QString& contact, const QString& content,
                                              QList<int> types, int function)
{
    if (types.isEmpty()) {
        qCWarning(lcDorvik) << "submit feedback aborted: feedback types are empty";
        emit feedbackResult(false);
        return;
    }
    QJsonArray typeArray;
    for (int type : types)
        typeArray.append(type);
    const QJsonObject body{{QStringLiteral("content"), content},
                           {QStringLiteral("feedbackFunction"), int(feedbackFunctionFromInt(function))},
                           {QStringLiteral("contact"), contact},
                           {QStringLiteral("type"), typeArray},
                           {QStringLiteral("imageFileKeyList"), QJsonArray::fromStringList(fileKeys)}};
    auto* http = new JxHttp(this, true);
    http->setLoginToken(Jxen::JxAccountManager::Instance()->getAccountToken());
    http->setHttpRequestTimeOut(3000);
    connect(http, &JxHttp::signalReceiveResults, this, [this, http](const QString& id, const QByteArray& reply) {
        if (id != QLatin1String("HTTP_REQUEST_FEEDBACK_REPORT"))
            return;
        submitFeedbackContentResult(reply);
        http->deleteLater();
    });
    connect(http, &JxHttp::signalHttpError, this, [this, http](const QString& text) {
        qCWarning(lcDorvik) << "/feedback/report:" << text;
        emit feedbackNetworkError();
        http->deleteLater();
    });
    http->post(QStringLiteral("HTTP_REQUEST_FEEDBACK_REPORT"),
               Common::Instance()->getHost() + QStringLiteral("/feedback/report"), body);
}

void JxUserInfoViewMgr::submitFeedbackContentResult(const QByteArray& reply)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(reply, &error);
    if (error.error != QJsonParseError::NoError) {
        qCWarning(lcDorvik) << "submit feedback: reply is not JSON:" << error.errorString();
        emit feedbackResult(false);
        return;
    }
    if (!document.isObject() || !document.object().value(QStringLiteral("ok")).toBool(false)) {
        qCWarning(lcDorvik) << "submit feedback failed, response:" << reply;
        emit feedbackResult(false);
        return;
    }
    emit feedbackResult(true);
}
